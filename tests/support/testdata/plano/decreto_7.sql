-- The budget law's parameters of partitions 3 and 4 (law 5 and 77 of December of the year
-- before), the alteration law 20 of the exercise in the court's register without a court name
-- (nature 99), and March's decree 7 of 05/03 (key 100, code 1) under law 20 of 01/03.
INSERT INTO PARAMORC (DB, LEI, DTLEI, LOCAL_PUBLICACAO) VALUES (3, '5', DATE '@ANO_ANTERIOR@-12-10', 'DIÁRIO OFICIAL DO MUNICÍPIO');
INSERT INTO PARAMORC (DB, LEI, DTLEI, LOCAL_PUBLICACAO) VALUES (4, '77', DATE '@ANO_ANTERIOR@-12-01', 'OUTRA');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (3, 1, '00020', '@ANO@', '99');
INSERT INTO CADDECRETO (PK_CADDECRETO, DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI) VALUES (1, 3, '100', '7', DATE '@ANO@-03-05', '20', DATE '@ANO@-03-01');
