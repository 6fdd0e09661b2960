-- The reading floor of a monthly load (scripts/bench.sh): every row the city hall's load of a
-- month reads, read once, and the writes it makes to the database as set-based statements,
-- run by isql on a throw-away copy of the exercise (the bytes of the run's files are written
-- by the script beside it). Not what the program sends: what the load cannot do without.
--   the month's journal lines of the entity with their chart and entity rows (the journal and
--     the account movements), and its lines of the months before summed by account (the
--     balances' year to date);
--   the month's commitments with their budget lines, liquidations with their commitments,
--     items and invoices, payments with their payment orders, apportionments, deductions
--     and withholdings, and revenue entries;
--   the registers the files join, whole: budget lines, bank accounts, branches, projects,
--     the chart of accounts, the revenue table and the suppliers;
--   the writes: the numbers sent marked on the month's lines in one UPDATE, and the closing
--     events moved to class '4' and back to '33' (the December load's two class changes).
-- Each read returns one row (a count and sums over what it read), so that isql's own
-- printing costs nothing. @ENTIDADE@, @INICIO@ and @FIM@ (the month), @INICIO_ANO@ and
-- @ANTES@ (the day before the month) are replaced by the script.
SET HEADING OFF;
SET BAIL ON;

-- The month's journal lines, with the chart row and the entity row each joins.
SELECT COUNT(*), SUM(A.DEBIT), SUM(A.CREDI), MAX(A.DISCRI), MAX(B.TAG), MAX(C.COD_TCE)
  FROM CONDIA_TCE A
  INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB
  LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB
 WHERE A.UG = @ENTIDADE@ AND A.DATAE BETWEEN '@INICIO@' AND '@FIM@';

-- The lines of the months before it, summed by account: the balances' year to date.
SELECT COUNT(*), SUM(S.DEBITO), SUM(S.CREDITO) FROM (
  SELECT A.BALCO, SUM(A.DEBIT) AS DEBITO, SUM(A.CREDI) AS CREDITO
    FROM CONDIA_TCE A
   WHERE A.UG = @ENTIDADE@ AND A.DATAE BETWEEN '@INICIO_ANO@' AND '@ANTES@'
   GROUP BY A.BALCO) S;

-- Commitments of the month with their budget lines.
SELECT COUNT(*), SUM(E.VADEM), MAX(D.EMPRESA)
  FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA AND D.DB = E.DB
 WHERE E.DATAE BETWEEN '@INICIO@' AND '@FIM@';

-- Liquidations of the month with their commitments, their items and their invoices.
SELECT COUNT(*), SUM(L.VADEM), MAX(E.NEMPG)
  FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP AND E.DB = L.DB
 WHERE L.DATAE BETWEEN '@INICIO@' AND '@FIM@';
SELECT COUNT(*) FROM VIEWLIQ_ITEM I
 INNER JOIN VIEWLIQ L ON L.PKEMP = I.PKEMP AND L.NUMSUB = I.NUMLIQ AND L.DB = I.DB
 WHERE L.DATAE BETWEEN '@INICIO@' AND '@FIM@';
SELECT COUNT(*), SUM(N.VALOR) FROM NOTA N WHERE N.DTLAN BETWEEN '@INICIO@' AND '@FIM@';

-- Payments of the month with their payment orders, apportionments, deductions and withholdings.
SELECT COUNT(*), MAX(O.ORDPG)
  FROM DESSUB P
  INNER JOIN SUBORD S ON S.PKEMP = P.PKEMP AND S.NUMSUB = P.NUMSUB AND S.DB = P.DB
  INNER JOIN ORDPAG O ON O.ORDPG = S.ORDPG AND O.DB = S.DB
 WHERE P.DTPAG BETWEEN '@INICIO@' AND '@FIM@';
SELECT COUNT(*), SUM(R.VALOR) FROM RATEIO_PAGAMENTO R WHERE R.DTLAN BETWEEN '@INICIO@' AND '@FIM@';
SELECT COUNT(*), SUM(X.VALOR) FROM DESCSUB X
 INNER JOIN DESSUB P ON P.PKEMP = X.PKEMP AND P.NUMSUB = X.NUMSUB AND P.DB = X.DB
 WHERE P.DTPAG BETWEEN '@INICIO@' AND '@FIM@';
SELECT COUNT(*), SUM(X.VALOR) FROM DESSUB_RETENCAO X
 INNER JOIN DESSUB P ON P.PKEMP = X.PKEMP AND P.NUMSUB = X.NUMSUB AND P.DB = X.DB
 WHERE P.DTPAG BETWEEN '@INICIO@' AND '@FIM@';

-- Revenue entries of the month.
SELECT COUNT(*), SUM(R.VAREC) FROM RECEIT R WHERE R.DTLAN BETWEEN '@INICIO@' AND '@FIM@';

-- The registers the files join, whole.
SELECT COUNT(*) FROM DESDIS;
SELECT COUNT(*) FROM DESCON;
SELECT COUNT(*) FROM AGENCIA;
SELECT COUNT(*) FROM TABPROJATIV;
SELECT COUNT(*) FROM CONPLA_TCE;
SELECT COUNT(*) FROM RECTAB;
SELECT COUNT(*) FROM DESFOR;

-- The writes, each one statement: the closing events to class '4', the numbers sent marked
-- on the month's lines, the closing events back to class '33'.
UPDATE CONDIA_TCE A SET A.IE = '4'
 WHERE A.EVENTO IN ('8.13-22', '8.13-23', '8.13-24') AND A.UG = @ENTIDADE@;
UPDATE CONDIA_TCE A SET A.SEQ_SAGRES_ENVIADO = A.SEQ_SAGRES
 WHERE A.UG = @ENTIDADE@ AND A.DATAE BETWEEN '@INICIO@' AND '@FIM@'
   AND A.SEQ_SAGRES_ENVIADO IS DISTINCT FROM A.SEQ_SAGRES;
UPDATE CONDIA_TCE A SET A.IE = '33'
 WHERE A.EVENTO IN ('8.13-22', '8.13-23', '8.13-24') AND A.UG = @ENTIDADE@;
COMMIT;
