-- The public debt of the 2024 layout (partition 3, exercise 2024, entity 1), as the debt
-- fixtures have it, with its client and entities.
SET NAMES UTF8;

INSERT INTO CADCLI (DB, EST, MEXER) VALUES (3, 'MT', '2024');
INSERT INTO CADCLI (DB, EST, MEXER) VALUES (4, 'MT', '2024');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, TIPO) VALUES (3, 1, 'PREFEITURA MUNICIPAL', '15024018000109', 1);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, TIPO) VALUES (4, 1, 'PREFEITURA MUNICIPAL', '11111111000111', 1);
INPUT 'tests/support/testdata/contabil/dividas.sql';
