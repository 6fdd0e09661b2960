-- The dense series of the scaled demo exercise (010_copiar.sql's ESCALA_DENSO): the
-- numbers the court sees within a width, read from the base rows before any copy.
SET NAMES UTF8;

-- The series, read from the base rows before any copy: an annulment's numbers come
-- after every base commitment key, below the copies' keys (from 1000000).
EXECUTE PROCEDURE ESCALA_NUMERAR('NEMPG', 'SELECT NEMPG FROM DESPES WHERE PK_DESPES < 100000');
EXECUTE PROCEDURE ESCALA_NUMERAR('ANULACAO', 'SELECT PKEMP FROM DESPES WHERE PKEMPA IS NOT NULL AND PK_DESPES < 100000');
UPDATE ESCALA_SERIE_TOPO SET TOPO = (SELECT MAX(PKEMP) FROM DESPES WHERE PK_DESPES < 100000) WHERE SERIE = 'ANULACAO';
EXECUTE PROCEDURE ESCALA_NUMERAR('AUTORIZACAO',
  'SELECT CAST(SUBSTRING(NUMAUTORIZACAO FROM 1 FOR POSITION(''/'' IN NUMAUTORIZACAO) - 1) AS BIGINT) FROM ZOVEV_INVEST_MOV '
  || 'WHERE PK_ZOVEV_INVEST_MOV < 100000 AND NUMAUTORIZACAO SIMILAR TO ''[0-9]{1,9}/%''');

-- An invoice's number: its digits after any letters; "000000000000" (no invoice) is
-- none, so it stays as it is.
EXECUTE PROCEDURE ESCALA_NUMERAR('NOTA',
  'SELECT V FROM (SELECT CAST(SUBSTRING(NOTA SIMILAR ''[A-Za-z]*#"[0-9]+#"'' ESCAPE ''#'') AS BIGINT) FROM NOTA '
  || 'WHERE PK_NOTA < 100000 AND NOTA SIMILAR TO ''[A-Za-z]*[0-9]{1,18}'') N(V) WHERE V <> 0');

-- A bid's process number is the number the court sees, six digits before the bar: a
-- dense series of the base bids' numbers.
EXECUTE PROCEDURE ESCALA_NUMERAR('PROCLIC',
  'SELECT CAST(SUBSTRING(PROCLIC FROM 1 FOR POSITION(''/'' IN PROCLIC) - 1) AS BIGINT) FROM CADLIC '
  || 'WHERE NUMLIC < 1000 AND PROCLIC SIMILAR TO ''[0-9]{1,9}/%''');
-- A price survey's number ("5/2026", eleven characters at most).
EXECUTE PROCEDURE ESCALA_NUMERAR('NUMORC',
  'SELECT CAST(SUBSTRING(NUMORC FROM 1 FOR POSITION(''/'' IN NUMORC) - 1) AS BIGINT) FROM CADORC '
  || 'WHERE NUMLIC < 1000 AND NUMORC SIMILAR TO ''[0-9]{1,9}/%''');
COMMIT;
