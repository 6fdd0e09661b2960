-- The client and entities of the 2021 accounting tests (partition 3, exercise 2021,
-- detail level "M", budget reallocations counted before May): entity 1 locked on
-- 30.06.2021, entity 2 of the same partition locked on 31.05.2021, entity 1 of
-- partition 4; the court chart with every account's eight levels (the cash account
-- 11111190100, the control balances 72111000000 and 82111010000, the account
-- 62213010000 and the active-debt account 11251010100 of tag 51); the generator of the
-- entry numbers at 900.
SET NAMES UTF8;

INPUT 'tests/support/testdata/contabil/razao_entidades.sql';

INPUT 'tests/support/testdata/contabil/conta_caixa.sql';
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG, N1, N2, N3, N4, N5, N6, N7, N8)
VALUES (3, '72111000000', 'RECURSOS A RECEBER POR FONTE', NULL, '70000000000', '72000000000', '72100000000', '72110000000',
        '72111000000', '72111000000', '72111000000', '72111000000');
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG, N1, N2, N3, N4, N5, N6, N7, N8)
VALUES (3, '82111010000', 'DISPONIBILIDADE POR FONTE', NULL, '80000000000', '82000000000', '82100000000', '82110000000',
        '82111000000', '82111010000', '82111010000', '82111010000');
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG, N1, N2, N3, N4, N5, N6, N7, N8)
VALUES (3, '62213010000', 'CREDITO EMPENHADO A LIQUIDAR', NULL, '60000000000', '62000000000', '62200000000', '62210000000',
        '62213000000', '62213010000', '62213010000', '62213010000');
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG, N1, N2, N3, N4, N5, N6, N7, N8)
VALUES (3, '11251010100', 'DIVIDA ATIVA NAO TRIBUTARIA', '51', '10000000000', '11000000000', '11200000000', '11250000000',
        '11251000000', '11251010000', '11251010100', '11251010100');

SET GENERATOR GEN_CONPLA_SAGRES_ID TO 900;

COMMIT;
