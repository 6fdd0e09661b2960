-- Scaled demo exercise (scripts/demo-db.sh --escala N): the movements of the base demo
-- copied N-1 times, so that a year's files hold about N times the rows. What has one row
-- per month by nature (the pension contributions due and paid, the bank reconciliation's
-- statement and reconciled balances) and the registers (bank accounts, suppliers) stay
-- as they are; bids and contracts are copied with their trees (030). Applied after
-- db/demo/exercicio; the builder sets @ANO@ and @ESCALA@ (N).
--
-- Each copy K gets new keys and numbers (keys + K*100000, commitment numbers + K*1000,
-- payment orders + K*10000, journal entries + K*1000), its dates moved a few days inside
-- their month (so each month keeps its share of the year), and its amounts multiplied
-- by 1 to 4.
-- Everything that hangs on one commitment (its liquidations, invoices, payments,
-- deductions, payment orders, withholdings paid over) moves by the same days
-- and takes the same factor, so the chain stays in order and its amounts add up;
-- the lines of one journal date do the same, so every entry stays balanced. Dates of
-- other exercises (commitments carried from the previous year) and the year's opening,
-- planning and closing entries are left as they are.
--
-- The copy runs inside Firebird: one INSERT ... SELECT per table and copy, its column
-- list read from the table's own definition, so a column added to the schema later is
-- copied as it is without touching this file.
SET NAMES UTF8;

CREATE EXCEPTION ESCALA_SEM_TABELA 'Tabela não encontrada.';
CREATE TABLE ESCALA_REGRA (
    TABELA VARCHAR(63) NOT NULL,
    COLUNA VARCHAR(63) NOT NULL,
    EXPR   VARCHAR(4000) NOT NULL
);
COMMIT;

SET TERM ^ ;
-- The date of copy K of a row hanging on ANCORA: moved a few days (-3 to +3) and kept
-- inside its own month, so that every month's files hold N times the rows of the base
-- month. For one anchor and copy every date moves by the same days, and the clamp to
-- the month never swaps two dates, so their order stays.
CREATE FUNCTION ESCALA_DATA (D DATE, ANCORA BIGINT, K INTEGER) RETURNS DATE
AS
DECLARE NOVA DATE;
DECLARE INICIO DATE;
DECLARE FIM DATE;
BEGIN
  IF (D IS NULL OR EXTRACT(YEAR FROM D) <> @ANO@) THEN
    RETURN D;
  NOVA = DATEADD((MOD(COALESCE(ANCORA, 0) * 3 + K * 5, 7) - 3) DAY TO D);
  INICIO = DATEADD(1 - EXTRACT(DAY FROM D) DAY TO D);
  FIM = DATEADD(-1 DAY TO DATEADD(1 MONTH TO INICIO));
  IF (NOVA < INICIO) THEN
    NOVA = INICIO;
  IF (NOVA > FIM) THEN
    NOVA = FIM;
  RETURN NOVA;
END^

CREATE FUNCTION ESCALA_MOMENTO (D TIMESTAMP, ANCORA BIGINT, K INTEGER) RETURNS TIMESTAMP
AS
BEGIN
  IF (D IS NULL) THEN
    RETURN D;
  RETURN CAST(ESCALA_DATA(CAST(D AS DATE), ANCORA, K) AS TIMESTAMP) + (D - CAST(CAST(D AS DATE) AS TIMESTAMP));
END^

-- The amount factor (1 to 4) of copy K of a row hanging on ANCORA: whole numbers, so
-- that sums and balances stay exact.
CREATE FUNCTION ESCALA_FATOR (ANCORA BIGINT, K INTEGER) RETURNS INTEGER
AS
BEGIN
  RETURN 1 + MOD(COALESCE(ANCORA, 0) + K, 4);
END^

-- A number kept as text, moved by DESLOCAMENTO when it is all digits (same width).
CREATE FUNCTION ESCALA_NUMERO (T VARCHAR(40), DESLOCAMENTO BIGINT) RETURNS VARCHAR(40)
AS
DECLARE NOVO VARCHAR(40);
BEGIN
  IF (T IS NULL OR NOT (T SIMILAR TO '[0-9]+')) THEN
    RETURN T;
  NOVO = CAST(CAST(T AS BIGINT) + DESLOCAMENTO AS VARCHAR(40));
  RETURN LPAD(NOVO, MAXVALUE(CHAR_LENGTH(T), CHAR_LENGTH(NOVO)), '0');
END^

-- Copies the rows of TABELA that ORIGEM (the table as S, with any join) and FILTRO
-- give, COPIAS - 1 times. A column takes its rule's expression (":K" stands for the copy
-- number), an identity key its value + K*100000, any other column its own value.
CREATE PROCEDURE ESCALA_COPIAR (TABELA VARCHAR(63), ORIGEM VARCHAR(1000), FILTRO VARCHAR(2000), COPIAS INTEGER)
AS
DECLARE COLUNA VARCHAR(63);
DECLARE IDENTIDADE SMALLINT;
DECLARE EXPR VARCHAR(4000);
DECLARE LISTA VARCHAR(8000) = '';
DECLARE VALORES VARCHAR(32000) = '';
DECLARE K INTEGER = 1;
BEGIN
  FOR SELECT TRIM(F.RDB$FIELD_NAME), F.RDB$IDENTITY_TYPE
        FROM RDB$RELATION_FIELDS F
        JOIN RDB$FIELDS D ON D.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE
       WHERE F.RDB$RELATION_NAME = :TABELA AND D.RDB$COMPUTED_BLR IS NULL
       ORDER BY F.RDB$FIELD_POSITION
        INTO COLUNA, IDENTIDADE DO
  BEGIN
    EXPR = NULL;
    SELECT FIRST 1 R.EXPR FROM ESCALA_REGRA R WHERE R.TABELA = :TABELA AND R.COLUNA = :COLUNA INTO EXPR;
    IF (EXPR IS NULL AND IDENTIDADE IS NOT NULL) THEN
      EXPR = 'S."' || COLUNA || '" + :K * 100000';
    IF (EXPR IS NULL) THEN
      EXPR = 'S."' || COLUNA || '"';
    LISTA = LISTA || IIF(LISTA = '', '', ', ') || '"' || COLUNA || '"';
    VALORES = VALORES || IIF(VALORES = '', '', ', ') || EXPR;
  END
  IF (LISTA = '') THEN
    EXCEPTION ESCALA_SEM_TABELA 'Tabela ' || TABELA || ' não encontrada.';
  WHILE (K < COPIAS) DO
  BEGIN
    EXECUTE STATEMENT 'INSERT INTO ' || TABELA || ' (' || LISTA || ') SELECT ' || REPLACE(VALORES, ':K', K)
                      || ' FROM ' || ORIGEM || ' WHERE ' || FILTRO;
    K = K + 1;
  END
END^

-- After the copies: identity keys and the journal's entry generator continue above the
-- highest value now in use, so rows added later by the program do not collide.
CREATE PROCEDURE ESCALA_AJUSTAR_CHAVES
AS
DECLARE TABELA VARCHAR(63);
DECLARE COLUNA VARCHAR(63);
DECLARE MAIOR BIGINT;
BEGIN
  FOR SELECT DISTINCT TRIM(R.TABELA) FROM ESCALA_REGRA R INTO TABELA DO
    FOR SELECT TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS F
         WHERE F.RDB$RELATION_NAME = :TABELA AND F.RDB$IDENTITY_TYPE IS NOT NULL INTO COLUNA DO
    BEGIN
      EXECUTE STATEMENT 'SELECT COALESCE(MAX("' || COLUNA || '"), 0) FROM ' || TABELA INTO MAIOR;
      EXECUTE STATEMENT 'ALTER TABLE ' || TABELA || ' ALTER COLUMN "' || COLUNA || '" RESTART WITH ' || (MAIOR + 1);
    END
  SELECT COALESCE(MAX(CAST(SEQ_SAGRES AS INTEGER)), 0) FROM CONDIA_TCE
   WHERE SEQ_SAGRES SIMILAR TO '[0-9]+' INTO MAIOR;
  IF (MAIOR > GEN_ID(GEN_CONPLA_SAGRES_ID, 0)) THEN
    EXECUTE STATEMENT 'ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH ' || MAIOR;
END^
SET TERM ; ^
