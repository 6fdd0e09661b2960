-- The demo as a database of the accounting product before partitions came (script level
-- 15343): its DB columns are there but no query is restricted by them.
UPDATE VERSAO SET NROSCRIPT = 15343;
COMMIT;
