-- The court-ledger fixtures' client with the entities beside the run's city hall: the council
-- (entity 2, court code 2222222) of partition 3 and partition 4's city hall (court code
-- 4444444). The fixture adds partition 3's city hall with the ledger lock of its own case.
INPUT 'tests/support/testdata/contabil/cliente_diario.sql';
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, COD_TCE, TIPO) VALUES (3, 2, 'CAMARA MUNICIPAL', '2222222', 2);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, COD_TCE, TIPO) VALUES (4, 1, 'OUTRA PREFEITURA', '4444444', 1);
