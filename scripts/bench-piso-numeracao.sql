-- The reading floor's write of the month's entry numbers (scripts/bench.sh puts it in
-- scripts/bench-piso-leitura.sql for the layouts whose monthly load closes the gaps in the
-- month's numbers, 2020): every line of the entity's month that joins a chart row takes a new
-- number, the rank of its own among the month's numbers, in one set-based statement. The
-- numbers are not the program's (the passes before it are not made here); the writing is:
-- each line of the month written once with a number worked out by the engine in one sort.
MERGE INTO CONDIA_TCE T USING (
  SELECT A.PK_CONDIA_TCE AS CHAVE,
         DENSE_RANK() OVER (ORDER BY CAST(COALESCE(NULLIF(TRIM(A.SEQ_SAGRES), ''), '0') AS BIGINT)) AS NOVO
    FROM CONDIA_TCE A
   WHERE A.UG = @ENTIDADE@ AND A.DATAE BETWEEN '@INICIO@' AND '@FIM@'
     AND EXISTS (SELECT 1 FROM CONPLA_TCE B WHERE B.BALCO = A.BALCO AND B.DB = A.DB)) S
  ON T.PK_CONDIA_TCE = S.CHAVE
 WHEN MATCHED THEN UPDATE SET T.SEQ_SAGRES = CAST(S.NOVO AS VARCHAR(20));
