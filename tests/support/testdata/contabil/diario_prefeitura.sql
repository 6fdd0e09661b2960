-- The court-ledger fixtures' client, the city hall (entity 1, court code 1111111) of partition 3
-- and partition 4's, and the court chart's accounts 8.9999 (controls, no tag), 5.2219.01 (special
-- additional credit, tag 83) and 1.2311.01 (movable assets, tag 21) of partition 3.
INPUT 'tests/support/testdata/contabil/cliente_diario.sql';
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, COD_TCE, TIPO) VALUES (3, 1, 'PREFEITURA MUNICIPAL', '1111111', 1);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, COD_TCE, TIPO) VALUES (4, 1, 'OUTRA PREFEITURA', '4444444', 1);
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '89999000000', 'CONTROLES DIVERSOS', NULL);
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '52219010000', 'CRÉDITO ADICIONAL ESPECIAL', '83');
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '12311010000', 'BENS MÓVEIS', '21');
