-- The registers of the scaled demo exercise: a city N times the base demo's keeps more
-- than its movements. Its supplier register (DESFOR) and its product catalogue (CADEST)
-- grow with it, by 4 suppliers and 5 products for each copy beyond the base (at the
-- state capital's size, 1500x: 6,018 suppliers and 7,500 products; at 375x 1,518 and
-- 1,875), as an accounting database of a large city holds years of registrations.
-- The new suppliers were registered in earlier exercises and already sent to the
-- court (ENVIADO_TCE 'S'), each with a CNPJ of its own whose check digits are right;
-- the new products are codes of their own ('100.0001' on). The movements keep their
-- suppliers and products: the new rows are what a look-up into these registers reads
-- past, not what it finds. Applied after 040; the builder sets @ANO@ and @ESCALA@.
SET NAMES UTF8;

SET TERM ^ ;
-- The CNPJ of base number B (eight digits), branch 0001, as the register keeps it
-- ("NN.NNN.NNN/0001-DD").
CREATE FUNCTION ESCALA_CNPJ (B INTEGER) RETURNS VARCHAR(18)
AS
DECLARE RAIZ VARCHAR(14);
DECLARE I INTEGER;
DECLARE S INTEGER;
DECLARE DV1 INTEGER;
DECLARE DV2 INTEGER;
DECLARE PESOS VARCHAR(13) = '6543298765432';
BEGIN
  RAIZ = LPAD(B, 8, '0') || '0001';
  S = 0;
  I = 1;
  WHILE (I <= 12) DO
  BEGIN
    S = S + CAST(SUBSTRING(RAIZ FROM I FOR 1) AS INTEGER) * CAST(SUBSTRING(PESOS FROM I + 1 FOR 1) AS INTEGER);
    I = I + 1;
  END
  DV1 = IIF(MOD(S, 11) < 2, 0, 11 - MOD(S, 11));
  RAIZ = RAIZ || DV1;
  S = 0;
  I = 1;
  WHILE (I <= 13) DO
  BEGIN
    S = S + CAST(SUBSTRING(RAIZ FROM I FOR 1) AS INTEGER) * CAST(SUBSTRING(PESOS FROM I FOR 1) AS INTEGER);
    I = I + 1;
  END
  DV2 = IIF(MOD(S, 11) < 2, 0, 11 - MOD(S, 11));
  RETURN SUBSTRING(RAIZ FROM 1 FOR 2) || '.' || SUBSTRING(RAIZ FROM 3 FOR 3) || '.' || SUBSTRING(RAIZ FROM 6 FOR 3)
         || '/' || SUBSTRING(RAIZ FROM 9 FOR 4) || '-' || DV1 || DV2;
END^

EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
DECLARE FORNECEDORES INTEGER;
DECLARE PRODUTOS INTEGER;
DECLARE MAIOR INTEGER;
BEGIN
  FORNECEDORES = (@ESCALA@ - 1) * 4;
  PRODUTOS = (@ESCALA@ - 1) * 5;
  WHILE (I <= FORNECEDORES) DO
  BEGIN
    INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, INSMF, CODTIP, DTCAD, ENVIADO_TCE, TIPO_EMPRESA, UF)
    VALUES (1000000 + :I, 1, 100000 + :I,
            DECODE(MOD(:I, 5), 0, 'COMERCIAL', 1, 'DISTRIBUIDORA', 2, 'CONSTRUTORA', 3, 'SERVIÇOS', 'INDÚSTRIA')
              || ' CADASTRO ' || LPAD(:I, 5, '0') || ' LTDA',
            ESCALA_CNPJ(40000000 + :I), '01',
            DATEADD(-MOD(:I * 7, 3000) DAY TO CAST('@ANO@-01-01' AS DATE) - 1), 'S',
            DECODE(MOD(:I, 3), 0, 'ME', 1, 'EPP', NULL), 'MT');
    I = I + 1;
  END
  I = 1;
  WHILE (I <= PRODUTOS) DO
  BEGIN
    INSERT INTO CADEST (PK_CADEST, DB, CADPRO, DISC1, UNID1, CADPROTCE, UNIDTCEFORNEC, TIPOPRO)
    VALUES (1000000 + :I, 1, LPAD(100 + (:I - 1) / 1000, 3, '0') || '.' || LPAD(MOD(:I - 1, 1000) + 1, 4, '0'),
            'ITEM DO CATÁLOGO ' || LPAD(:I, 5, '0'), DECODE(MOD(:I, 5), 0, 'UN', 1, 'CX', 2, 'PCT', 3, 'KG', 'L'),
            '39' || LPAD(:I, 10, '0'), '1', IIF(MOD(:I, 10) = 0, 'S', NULL));
    I = I + 1;
  END
  -- Rows the program adds later take keys above these.
  SELECT COALESCE(MAX(PK_DESFOR), 0) FROM DESFOR INTO MAIOR;
  EXECUTE STATEMENT 'ALTER TABLE DESFOR ALTER COLUMN PK_DESFOR RESTART WITH ' || (MAIOR + 1);
  SELECT COALESCE(MAX(PK_CADEST), 0) FROM CADEST INTO MAIOR;
  EXECUTE STATEMENT 'ALTER TABLE CADEST ALTER COLUMN PK_CADEST RESTART WITH ' || (MAIOR + 1);
END^
SET TERM ; ^
COMMIT;
DROP FUNCTION ESCALA_CNPJ;
COMMIT;
