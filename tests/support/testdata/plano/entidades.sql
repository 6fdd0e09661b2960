-- The client and entities of the plan fixtures: the city hall (entity 1) and the council
-- (entity 2) on partition 3, the run's, at the detail level "E", and partition 4's entity;
-- the guidelines of partition 3 send the actions with their values.
INSERT INTO CADCLI (DB, EST, MEXER, EMPRESA, ZOVEV_NIVELDETALHA) VALUES (3, 'MT', '@ANO@', 1, 'E');
INSERT INTO CADCLI (DB, EST, MEXER, EMPRESA, ZOVEV_NIVELDETALHA) VALUES (4, 'MT', '@ANO@', 1, 'E');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, COD_TCE, TIPO) VALUES (3, 1, 'PREFEITURA MUNICIPAL', '15024018000109', '1111101', 1);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, COD_TCE, TIPO) VALUES (3, 2, 'CÂMARA MUNICIPAL', NULL, '1111102', 2);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, COD_TCE, TIPO) VALUES (4, 9, 'OUTRA PARTIÇÃO', '11111111000111', '9999909', 1);
INSERT INTO PPA_PARAMETRO (DB, LDO_ZERO) VALUES (3, 'N');
