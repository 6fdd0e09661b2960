-- The client and entities of the 2022 accounting tests (partition 3, exercise 2022):
-- entity 1 locked on 30.06.2022, entity 2 of the same partition and entity 1 of
-- partition 4; the court chart of the accounts the tests use (the control account
-- 89999000000, the fund-group accounts 72111010000 and 82111010100, the cash account
-- 11111190100 with its parents); the generator of the entry numbers at 900.
SET NAMES UTF8;

INPUT 'tests/support/testdata/contabil/diario_entidades.sql';
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, COD_TCE, TIPO, TRAVADIARIO) VALUES (3, 1, 'PREFEITURA MUNICIPAL', '1111111', 1, '2022-06-30');

INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '89999000000', 'CONTROLES DIVERSOS', NULL);
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '72111010000', 'RECURSOS DO GRUPO DE FONTES', NULL);
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '82111010100', 'DISPONIBILIDADE POR FONTE', NULL);
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (4, '89999000000', 'CONTROLES DIVERSOS', NULL);
INPUT 'tests/support/testdata/contabil/conta_caixa.sql';

SET GENERATOR GEN_CONPLA_SAGRES_ID TO 900;

COMMIT;
