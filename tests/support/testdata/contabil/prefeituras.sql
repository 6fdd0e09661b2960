-- The client of the exercise and the city hall (entity 1, with its CNPJ) of partition 3, the
-- run's, and of partition 4, another database that must never show.
INSERT INTO CADCLI (DB, EST, MEXER) VALUES (3, 'MT', '@ANO@');
INSERT INTO CADCLI (DB, EST, MEXER) VALUES (4, 'MT', '@ANO@');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, TIPO) VALUES (3, 1, 'PREFEITURA MUNICIPAL', '15024018000109', 1);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, TIPO) VALUES (4, 1, 'PREFEITURA MUNICIPAL', '11111111000111', 1);
