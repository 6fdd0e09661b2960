-- The court journal of the copied movements: every copy of a commitment, liquidation,
-- payment and revenue entry gets its own entry of six lines (three debit and credit
-- pairs of the event's amount on accounts of the demo's chart), dated on the event's
-- day, in class 5 and in the entity of its budget line, so that a month's journal is as
-- thick per event as the accounting product's. Each entry is balanced. The base rows
-- and their own journal lines are left as they are.
-- Each line carries what the court's current account of its account reads, taken from
-- its own event as the base journal's lines of the same events have it: the budget
-- line's allocation and fund source and the commitment's document (dotation and
-- commitment accounts), the commitment's supplier, its kind and document (supplier and
-- bank accounts), the commitment's contract, year and kind (contract control accounts)
-- and the revenue entry's code (revenue accounts). A pair whose account asks for a link
-- the event has not (a commitment without contract or supplier, a revenue entry without
-- code) is booked instead on accounts without a current account (52111990000 and
-- 62111990000), so that no line names a contract, supplier or code it does not have.
-- Entry numbers: 10000000 + 500000000 * kind (0 commitment, 1 liquidation, 2 payment,
-- 3 revenue) + the event's key; line numbers from 1300000000 on (above the copies of
-- the base lines).
SET NAMES UTF8;

CREATE SEQUENCE ESCALA_LINHA;
-- CASO: which events take the pair: 'T' every one, 'C' / 'c' those with / without a
-- contract, 'F' / 'f' with / without a supplier, 'R' / 'r' with / without a revenue code.
CREATE TABLE ESCALA_MODELO (
    TIPO     SMALLINT NOT NULL,
    LINHA    SMALLINT NOT NULL,
    CASO     CHAR(1) NOT NULL,
    EVENTO   VARCHAR(10) NOT NULL,
    BALCO    VARCHAR(20) NOT NULL,
    DEBITO   SMALLINT NOT NULL,
    TIPO_MOV VARCHAR(3),
    PRIMARY KEY (TIPO, LINHA, CASO)
);
COMMIT;
ALTER SEQUENCE ESCALA_LINHA RESTART WITH 1299999999;
-- identity keys continue above the copies before these lines take theirs
EXECUTE PROCEDURE ESCALA_AJUSTAR_CHAVES;

-- commitment: the allocation committed, the contract's control
INSERT INTO ESCALA_MODELO VALUES (0, 1, 'T', '9.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (0, 2, 'T', '9.R.001', '62111990000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (0, 3, 'T', '9.R.001', '52212010000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (0, 4, 'T', '9.R.001', '62213010000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (0, 5, 'C', '8.R.001', '81110010000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (0, 6, 'C', '8.R.001', '81210010000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (0, 5, 'c', '8.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (0, 6, 'c', '8.R.001', '62111990000', 0, NULL);
-- liquidation: the commitment liquidated, owed to its supplier, the contract's control
INSERT INTO ESCALA_MODELO VALUES (1, 1, 'T', '6.R.001', '62213010000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 2, 'T', '6.R.001', '52212010000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 3, 'F', '6.R.001', '11111190200', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 4, 'F', '6.R.001', '21311010000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 3, 'f', '6.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 4, 'f', '6.R.001', '62111990000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 5, 'C', '8.R.001', '81110010000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 6, 'C', '8.R.001', '81210010000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 5, 'c', '8.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (1, 6, 'c', '8.R.001', '62111990000', 0, NULL);
-- payment: the supplier paid from the bank (a payment's bank movement: the bank and the
-- supplier's account come back to where the liquidation took them), the contract's control
INSERT INTO ESCALA_MODELO VALUES (2, 1, 'F', '6.R.001', '21311010000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 2, 'F', '6.R.001', '11111190200', 0, '201');
INSERT INTO ESCALA_MODELO VALUES (2, 1, 'f', '6.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 2, 'f', '6.R.001', '62111990000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 3, 'T', '7.R.010', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 4, 'T', '7.R.010', '62111990000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 5, 'C', '8.R.001', '81110010000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 6, 'C', '8.R.001', '81210010000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 5, 'c', '8.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (2, 6, 'c', '8.R.001', '62111990000', 0, NULL);
-- revenue entry: the cash received, the revenue realised and its fund source
INSERT INTO ESCALA_MODELO VALUES (3, 1, 'T', '4.01-01', '11111010100', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (3, 2, 'T', '4.01-01', '41121010100', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (3, 3, 'R', '4.R.001', '82111010000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (3, 4, 'R', '4.R.001', '62120000000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (3, 3, 'r', '4.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (3, 4, 'r', '4.R.001', '62111990000', 0, NULL);
INSERT INTO ESCALA_MODELO VALUES (3, 5, 'T', '8.R.001', '52111990000', 1, NULL);
INSERT INTO ESCALA_MODELO VALUES (3, 6, 'T', '8.R.001', '62111990000', 0, NULL);
COMMIT;

-- A commitment's links: its budget line's allocation and fund source, its supplier (the
-- kind by the document's digits: 14 a company, 11 a person) and its contract.
CREATE VIEW ESCALA_EMPENHO (PK_DESPES, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC,
                            FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FORN_IDENT, CONTRATO, ANO_CONTRATO,
                            CONTRATO_TIPO, ANO_DOC) AS
  SELECT C.PK_DESPES, COALESCE(C.CODLO_TCE, I.CODLO), I.FUNCAO, I.SUBFUNCAO, I.PROGRAMA, I.PROJATIV,
         COALESCE(C.CATEC, I.CATEC), I.FONINDUSO, I.FONGRUPO, I.FONCODIGO, COALESCE(C.FONRO, I.FONRO),
         (SELECT FIRST 1 REPLACE(REPLACE(REPLACE(REPLACE(F.INSMF, '.', ''), '/', ''), '-', ''), ' ', '')
            FROM DESFOR F WHERE F.CODIF = C.CODIF AND F.DB = C.DB ORDER BY F.PK_DESFOR),
         T.CODIGO, CAST(T.ANO AS VARCHAR(4)), LPAD(T.TIPOCO, 2, '0'), CAST(EXTRACT(YEAR FROM C.DATAE) AS VARCHAR(4))
    FROM DESPES C JOIN DESDIS I ON I.PK_DESDIS = C.FK_DESDIS
    LEFT JOIN CONTRATOS T ON C.CONTRATO IS NOT NULL AND T.CODIGO = C.CONTRATO AND T.DB = C.DB;

-- One event a row: its kind, partition, entity, day, amount (positive), key, document,
-- commitment and revenue code.
CREATE VIEW ESCALA_EVENTO (TIPO, DB, UG, DATAE, VALOR, CHAVE, PKEMP, NDOC, PK_DESPES, CODRE, RECEITA_GRUPO,
                           RECEITA_CODIGO, RECEITA_RO) AS
  SELECT 0, C.DB, I.EMPRESA, C.DATAE, ABS(C.VADEM), C.PK_DESPES, C.PKEMP, CAST(C.NEMPG AS VARCHAR(20)), C.PK_DESPES,
         CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(3)), CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(10))
    FROM DESPES C JOIN DESDIS I ON I.PK_DESDIS = C.FK_DESDIS
   WHERE C.PK_DESPES >= 100000 AND EXTRACT(YEAR FROM C.DATAE) = @ANO@
  UNION ALL
  SELECT 1, L.DB, I.EMPRESA, L.DATAE, ABS(L.VADEM), L.PK_VIEWLIQ, L.PKEMP, CAST(C.NEMPG AS VARCHAR(20)), C.PK_DESPES,
         NULL, NULL, NULL, NULL
    FROM VIEWLIQ L JOIN DESPES C ON C.PK_DESPES = L.FK_DESPES JOIN DESDIS I ON I.PK_DESDIS = C.FK_DESDIS
   WHERE L.PK_VIEWLIQ >= 100000 AND EXTRACT(YEAR FROM L.DATAE) = @ANO@
  UNION ALL
  SELECT 2, P.DB, I.EMPRESA, P.DTPAG, ABS(L.VADEM), P.PK_DESSUB, P.PKEMP, CAST(C.NEMPG AS VARCHAR(20)), C.PK_DESPES,
         NULL, NULL, NULL, NULL
    FROM DESSUB P JOIN VIEWLIQ L ON L.PKEMP = P.PKEMP AND L.NUMSUB = P.NUMLIQ AND L.DB = P.DB
    JOIN DESPES C ON C.PK_DESPES = L.FK_DESPES
    JOIN DESDIS I ON I.PK_DESDIS = C.FK_DESDIS
   WHERE P.PK_DESSUB >= 100000 AND EXTRACT(YEAR FROM P.DTPAG) = @ANO@
  UNION ALL
  SELECT 3, R.DB, 1, R.DTLAN, ABS(R.VAREC), R.PK_RECEIT, R.PKEMP, CAST(R.NLANC AS VARCHAR(20)), NULL,
         S.CODRE, S.FONGRUPO, S.FONCODIGO, S.FONRO
    FROM RECEIT R
    LEFT JOIN RECDIS S ON S.PK_RECDIS = (SELECT FIRST 1 X.PK_RECDIS FROM RECDIS X
                                          WHERE X.FICHA = R.FICHA AND X.DB = R.DB ORDER BY X.PK_RECDIS)
   WHERE R.PK_RECEIT >= 100000 AND EXTRACT(YEAR FROM R.DTLAN) = @ANO@;
COMMIT;

-- The supplier and contract columns only on the lines of the accounts that read them;
-- every line of an event carries its budget line's fund source and its document.
INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, DEBIT, CREDI, SEQUENCIA, SEQ_SAGRES, EVENTO, DISCRI, PKEMP, NDOC,
                        ANO_DOC, MES, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONINDUSO,
                        FONGRUPO, FONCODIGO, FONRO, FORN_TIPO, FORN_IDENT, CONTRATO, ANO_CONTRATO, CONTRATO_TIPO,
                        CODRE, TIPO_MOV)
  SELECT E.DB, E.UG, E.DATAE, M.BALCO, '5', IIF(M.DEBITO = 1, E.VALOR, 0), IIF(M.DEBITO = 1, 0, E.VALOR),
         GEN_ID(ESCALA_LINHA, 1), CAST(10000000 + 500000000 * E.TIPO + E.CHAVE AS VARCHAR(10)), M.EVENTO,
         'LANÇAMENTO DA DEMONSTRAÇÃO EM ESCALA', E.PKEMP, E.NDOC,
         COALESCE(K.ANO_DOC, CAST(EXTRACT(YEAR FROM E.DATAE) AS VARCHAR(4))), LPAD(EXTRACT(MONTH FROM E.DATAE), 2, '0'),
         K.CODLO, K.CDFUNCAO, K.CDSUBFUNCAO, K.CDPROGRAMA, K.CDPROJATIV, K.CDCATEC, K.FONINDUSO,
         COALESCE(K.FONGRUPO, E.RECEITA_GRUPO), COALESCE(K.FONCODIGO, E.RECEITA_CODIGO), COALESCE(K.FONRO, E.RECEITA_RO),
         IIF(M.CASO = 'F', IIF(CHAR_LENGTH(K.FORN_IDENT) = 14, '1', '2'), NULL), IIF(M.CASO = 'F', K.FORN_IDENT, NULL),
         IIF(M.CASO = 'C', K.CONTRATO, NULL), IIF(M.CASO = 'C', K.ANO_CONTRATO, NULL),
         IIF(M.CASO = 'C', K.CONTRATO_TIPO, NULL), IIF(M.CASO = 'R', E.CODRE, NULL), M.TIPO_MOV
    FROM ESCALA_EVENTO E
    LEFT JOIN ESCALA_EMPENHO K ON K.PK_DESPES = E.PK_DESPES
    JOIN ESCALA_MODELO M ON M.TIPO = E.TIPO AND (M.CASO = 'T'
      OR M.CASO = IIF(K.CONTRATO IS NOT NULL, 'C', 'c')
      OR M.CASO = IIF(CHAR_LENGTH(K.FORN_IDENT) IN (11, 14), 'F', 'f')
      OR M.CASO = IIF(E.CODRE IS NOT NULL, 'R', 'r'))
   WHERE E.VALOR IS NOT NULL AND E.VALOR > 0 AND E.UG IS NOT NULL;
COMMIT;

DROP VIEW ESCALA_EVENTO;
DROP VIEW ESCALA_EMPENHO;
DROP TABLE ESCALA_MODELO;
DROP SEQUENCE ESCALA_LINHA;
COMMIT;
