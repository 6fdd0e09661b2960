-- The client and entities of the 2020 accounting tests (partition 3, exercise 2020,
-- detail level "M", budget reallocations counted before May): entity 1 locked on
-- 30.06.2020, entity 2 of the same partition locked on 31.05.2020, entity 1 of
-- partition 4 without lock; the court chart's cash account with its eight levels in
-- both partitions; the generator of the entry numbers at 900.
SET NAMES UTF8;

INPUT 'tests/support/testdata/contabil/razao_entidades.sql';

INPUT 'tests/support/testdata/contabil/conta_caixa.sql';

SET GENERATOR GEN_CONPLA_SAGRES_ID TO 900;

COMMIT;
