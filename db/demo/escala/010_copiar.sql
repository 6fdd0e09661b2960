-- Scaled demo exercise (scripts/demo-db.sh --escala N): the movements of the base demo
-- copied N-1 times, so that a year's files hold about N times the rows. What has one row
-- per month by nature (the pension contributions due and paid, the bank reconciliation's
-- statement and reconciled balances) and the bank accounts stay as they are; bids and
-- contracts are copied with their trees (030); the supplier register and the product
-- catalogue grow by rows of their own (050). Applied after db/demo/exercicio; the
-- builder sets @ANO@ and @ESCALA@ (N).
--
-- Each copy K gets new keys (keys + K*100000) and numbers of its own, its dates moved
-- (ESCALA_DATA: a chain of movements to another month of January to November, so that
-- every month holds its share of the copies and December N times its own; bids and
-- contracts a few days inside their month) and its amounts multiplied by 1 to 4. A
-- number the court sees keeps its width at any N up to 4000: it is numbered densely
-- (ESCALA_DENSO: the copies of a series come after its highest base number, each copy
-- taking as many numbers as the base has).
-- Everything that hangs on one commitment (its liquidations, invoices, payments,
-- deductions, payment orders, withholdings paid over) moves by the same months and
-- days and takes the same factor, so the chain stays in order and its amounts add up;
-- the lines of one journal date do the same, so every entry stays balanced. Dates of
-- other exercises (commitments carried from the previous year) and the year's opening,
-- planning and closing entries are left as they are.
--
-- The copy runs inside Firebird: one INSERT ... SELECT per table over the copy numbers
-- (ESCALA_COPIA), its column list read from the table's own definition, so a column
-- added to the schema later is copied as it is without touching this file.
SET NAMES UTF8;

CREATE EXCEPTION ESCALA_SEM_TABELA 'Tabela não encontrada.';
CREATE TABLE ESCALA_REGRA (
    TABELA VARCHAR(63) NOT NULL,
    COLUNA VARCHAR(63) NOT NULL,
    EXPR   VARCHAR(4000) NOT NULL
);
-- The copy numbers 1 to N-1.
CREATE TABLE ESCALA_COPIA (K INTEGER NOT NULL PRIMARY KEY);
-- The parts a copied journal line is split into (020_movimentos.sql).
CREATE TABLE ESCALA_PARTE (P INTEGER NOT NULL PRIMARY KEY);
INSERT INTO ESCALA_PARTE (P) VALUES (0);
INSERT INTO ESCALA_PARTE (P) VALUES (1);
INSERT INTO ESCALA_PARTE (P) VALUES (2);
-- The dense series: each base number of a series and its place among them (ORDEM from
-- 1), and per series its highest base number and how many there are.
CREATE TABLE ESCALA_SERIE (
    SERIE VARCHAR(31) NOT NULL,
    VALOR BIGINT NOT NULL,
    ORDEM INTEGER NOT NULL,
    PRIMARY KEY (SERIE, VALOR)
);
CREATE TABLE ESCALA_SERIE_TOPO (
    SERIE VARCHAR(31) NOT NULL PRIMARY KEY,
    TOPO  BIGINT NOT NULL,
    QTD   INTEGER NOT NULL
);
-- The months a base chain of movements spans in the exercise (020_movimentos.sql fills
-- it): ESPACO names the kind of anchor ('E' a commitment's PKEMP, 'R' a revenue entry's
-- NLANC), PRIMEIRO and ULTIMO its first and last month, PISO the first month a copy may
-- start in (after the month the commitment's bid was awarded or its contract signed).
CREATE TABLE ESCALA_MESES (
    ESPACO   CHAR(1) NOT NULL,
    ANCORA   BIGINT NOT NULL,
    PRIMEIRO SMALLINT NOT NULL,
    ULTIMO   SMALLINT NOT NULL,
    PISO     SMALLINT NOT NULL,
    PRIMARY KEY (ESPACO, ANCORA)
);
COMMIT;

SET TERM ^ ;
-- The date of copy K of a row hanging on ANCORA. With ESPACO null (bids, contracts,
-- investment movements) the date stays in its month, moved a few days (-3 to +3).
-- With ESPACO (the movements) copy K of a chain first moves by whole months, every date
-- of the chain by the same months, so that the copies of a chain spread over January
-- (or its PISO) to November: a chain whose months in the exercise are PRIMEIRO to ULTIMO
-- (ESCALA_MESES; a date of an anchor not there, a journal line 'D', is a chain of its own
-- month, PISO 1) starts, in copy K, in month
-- PISO + MOD(PRIMEIRO - PISO + K, 12 - PISO - (ULTIMO - PRIMEIRO)), so it ends by
-- November; a chain that reaches December stays where it is, so December keeps N times
-- its own movements. Then the days: for one anchor and copy every date moves by the same
-- days, and the clamp to the month never swaps two dates, so their order stays. Dates of
-- other exercises are left as they are.
CREATE FUNCTION ESCALA_DATA (D DATE, ESPACO CHAR(1), ANCORA BIGINT, K INTEGER) RETURNS DATE
AS
DECLARE NOVA DATE;
DECLARE INICIO DATE;
DECLARE FIM DATE;
DECLARE PRIMEIRO INTEGER;
DECLARE ULTIMO INTEGER;
DECLARE PISO INTEGER = 1;
BEGIN
  IF (D IS NULL OR EXTRACT(YEAR FROM D) <> @ANO@) THEN
    RETURN D;
  IF (ESPACO IS NOT NULL) THEN
  BEGIN
    IF (ESPACO <> 'D') THEN
      SELECT M.PRIMEIRO, M.ULTIMO, M.PISO FROM ESCALA_MESES M WHERE M.ESPACO = :ESPACO AND M.ANCORA = :ANCORA
        INTO PRIMEIRO, ULTIMO, PISO;
    IF (PRIMEIRO IS NULL) THEN
    BEGIN
      PRIMEIRO = EXTRACT(MONTH FROM D);
      ULTIMO = PRIMEIRO;
    END
    IF (ULTIMO < 12) THEN
      D = DATEADD(PISO + MOD(PRIMEIRO - PISO + K, 12 - PISO - (ULTIMO - PRIMEIRO)) - PRIMEIRO MONTH TO D);
  END
  NOVA = DATEADD((MOD(COALESCE(ANCORA, 0) * 3 + K * 5, 7) - 3) DAY TO D);
  INICIO = DATEADD(1 - EXTRACT(DAY FROM D) DAY TO D);
  FIM = DATEADD(-1 DAY TO DATEADD(1 MONTH TO INICIO));
  IF (NOVA < INICIO) THEN
    NOVA = INICIO;
  IF (NOVA > FIM) THEN
    NOVA = FIM;
  RETURN NOVA;
END^

CREATE FUNCTION ESCALA_MOMENTO (D TIMESTAMP, ESPACO CHAR(1), ANCORA BIGINT, K INTEGER) RETURNS TIMESTAMP
AS
BEGIN
  IF (D IS NULL) THEN
    RETURN D;
  RETURN CAST(ESCALA_DATA(CAST(D AS DATE), ESPACO, ANCORA, K) AS TIMESTAMP) + (D - CAST(CAST(D AS DATE) AS TIMESTAMP));
END^

-- The amount factor (1 to 4) of copy K of a row hanging on ANCORA: whole numbers, so
-- that sums and balances stay exact.
CREATE FUNCTION ESCALA_FATOR (ANCORA BIGINT, K INTEGER) RETURNS INTEGER
AS
BEGIN
  RETURN 1 + MOD(COALESCE(ANCORA, 0) + K, 4);
END^

-- The copy numbers, and the series of the numbers the court sees (one SELECT of the
-- base numbers each, read before any copy exists).
CREATE PROCEDURE ESCALA_PREPARAR (COPIAS INTEGER)
AS
DECLARE K INTEGER = 1;
BEGIN
  WHILE (K < COPIAS) DO
  BEGIN
    INSERT INTO ESCALA_COPIA (K) VALUES (:K);
    K = K + 1;
  END
END^

CREATE PROCEDURE ESCALA_NUMERAR (SERIE VARCHAR(31), CONSULTA VARCHAR(2000))
AS
DECLARE VALOR BIGINT;
DECLARE ORDEM INTEGER = 0;
BEGIN
  FOR EXECUTE STATEMENT 'SELECT DISTINCT V FROM (' || CONSULTA || ') X(V) WHERE V IS NOT NULL ORDER BY 1' INTO VALOR DO
  BEGIN
    ORDEM = ORDEM + 1;
    INSERT INTO ESCALA_SERIE (SERIE, VALOR, ORDEM) VALUES (:SERIE, :VALOR, :ORDEM);
  END
  INSERT INTO ESCALA_SERIE_TOPO (SERIE, TOPO, QTD)
    SELECT :SERIE, COALESCE(MAX(VALOR), 0), COUNT(*) FROM ESCALA_SERIE WHERE SERIE = :SERIE;
END^

-- Base number VALOR of SERIE in copy K: after the series' highest base number, copy K
-- takes the K-th run of as many numbers as the base has, in the base's order. A number
-- outside the series stays as it is.
CREATE FUNCTION ESCALA_DENSO (SERIE VARCHAR(31), VALOR BIGINT, K INTEGER) RETURNS BIGINT
AS
DECLARE ORDEM INTEGER;
DECLARE TOPO BIGINT;
DECLARE QTD INTEGER;
BEGIN
  IF (VALOR IS NULL) THEN
    RETURN NULL;
  SELECT S.ORDEM, T.TOPO, T.QTD FROM ESCALA_SERIE S JOIN ESCALA_SERIE_TOPO T ON T.SERIE = S.SERIE
   WHERE S.SERIE = :SERIE AND S.VALOR = :VALOR INTO ORDEM, TOPO, QTD;
  IF (ORDEM IS NULL) THEN
    RETURN VALOR;
  RETURN TOPO + (K - 1) * QTD + ORDEM;
END^

-- The same for a number kept as text: all digits, it is renumbered and keeps at least
-- its width; anything else stays as it is.
CREATE FUNCTION ESCALA_DENSO_TEXTO (SERIE VARCHAR(31), T VARCHAR(40), K INTEGER) RETURNS VARCHAR(40)
AS
DECLARE NOVO VARCHAR(40);
BEGIN
  IF (T IS NULL OR NOT (T SIMILAR TO '[0-9]+') OR CHAR_LENGTH(T) > 18) THEN
    RETURN T;
  NOVO = CAST(ESCALA_DENSO(SERIE, CAST(T AS BIGINT), K) AS VARCHAR(40));
  RETURN LPAD(NOVO, MAXVALUE(CHAR_LENGTH(T), CHAR_LENGTH(NOVO)), '0');
END^

-- An invoice number: letters, then digits ("RP0000000031", "000000004512"); the digits
-- are renumbered in the series and keep their width, the letters stay. Anything else
-- stays as it is.
CREATE FUNCTION ESCALA_DENSO_NOTA (SERIE VARCHAR(31), T VARCHAR(40), K INTEGER) RETURNS VARCHAR(40)
AS
DECLARE I INTEGER = 1;
BEGIN
  IF (T IS NULL OR NOT (T SIMILAR TO '[A-Za-z]*[0-9]+')) THEN
    RETURN T;
  WHILE (SUBSTRING(T FROM I FOR 1) NOT SIMILAR TO '[0-9]') DO
    I = I + 1;
  RETURN SUBSTRING(T FROM 1 FOR I - 1) || ESCALA_DENSO_TEXTO(SERIE, SUBSTRING(T FROM I), K);
END^

-- How many copies a series' numbers allow within LIMITE (the court's width), at most COPIAS.
CREATE FUNCTION ESCALA_COPIAS_ATE (SERIE VARCHAR(31), LIMITE BIGINT, COPIAS INTEGER) RETURNS INTEGER
AS
DECLARE TOPO BIGINT;
DECLARE QTD INTEGER;
BEGIN
  SELECT TOPO, QTD FROM ESCALA_SERIE_TOPO WHERE SERIE = :SERIE INTO TOPO, QTD;
  IF (QTD IS NULL OR QTD = 0) THEN
    RETURN COPIAS;
  RETURN MINVALUE(COPIAS, (LIMITE - TOPO) / QTD + 1);
END^

-- Part P (0 to PARTES - 1) of the amount V split in PARTES: the parts add up to V
-- exactly, the last one taking what the rounding of the others left.
CREATE FUNCTION ESCALA_PARCELA (V NUMERIC(18, 2), P INTEGER, PARTES INTEGER) RETURNS NUMERIC(18, 2)
AS
DECLARE PARTE NUMERIC(18, 2);
BEGIN
  IF (V IS NULL) THEN
    RETURN NULL;
  PARTE = CAST(V / PARTES AS NUMERIC(18, 2));
  IF (P < PARTES - 1) THEN
    RETURN PARTE;
  RETURN V - PARTE * (PARTES - 1);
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
-- give, COPIAS - 1 times, in one statement over the copy numbers. A column takes its
-- rule's expression (":K" stands for the copy number), an identity key its value +
-- K*100000, any other column its own value.
CREATE PROCEDURE ESCALA_COPIAR (TABELA VARCHAR(63), ORIGEM VARCHAR(1000), FILTRO VARCHAR(2000), COPIAS INTEGER)
AS
DECLARE COLUNA VARCHAR(63);
DECLARE IDENTIDADE SMALLINT;
DECLARE EXPR VARCHAR(4000);
DECLARE LISTA VARCHAR(8000) = '';
DECLARE VALORES VARCHAR(32000) = '';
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
  IF (COPIAS > 1) THEN
    EXECUTE STATEMENT 'INSERT INTO ' || TABELA || ' (' || LISTA || ') SELECT ' || REPLACE(VALORES, ':K', 'ESCALA_K.K')
                      || ' FROM ' || ORIGEM || ' CROSS JOIN ESCALA_COPIA ESCALA_K WHERE (' || FILTRO
                      || ') AND ESCALA_K.K < ' || COPIAS;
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
EXECUTE PROCEDURE ESCALA_PREPARAR(@ESCALA@);
COMMIT;
