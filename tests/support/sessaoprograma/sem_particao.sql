-- The demo as a database of the accounting product before partitions came (script level
-- 15343): its DB columns are there but no query is restricted by them.
UPDATE VERSAO SET NROSCRIPT = 15343;
COMMIT;
-- Entity 0: the runs of every entity.
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 0, 'TODAS AS ENTIDADES', 1);
COMMIT;
