-- The multi-year plan 2022-2025 in the plan module of the exercises before
-- 2026: the plan law (in force, ANOFIM '2099'), one plan programme per budget
-- programme (all taken up by the LDO), and one plan action per approved budget line of partition 1 with
-- the line's function, subfunction and action; each year's financial goal is
-- the line's approved allocation and its physical goal 10 a year, but the
-- planning of ficha 3 left 2023 without a financial goal (that year is not sent).
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTAPROV, ANOINI, ANOFIM)
VALUES (1, 'PPA', 'NV', 1, '1050', '2021-12-15', '2021-12-15', '2022', '2099');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA,
                       LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ARQDIGITAL, PUBLICAR)
VALUES (1, 1, '01050', '2021', '3-Municipal', '07-Plano Plurianual e Créditos', '2021-12-15', '2021-12-20', 'N', '2021-12-16',
        'DIÁRIO OFICIAL DE CONTAS DO TCE-MT', 'LEI_202112_01050.PDF', 'PDF', '%PDF-1.4 Lei 01050/2021 - plano plurianual', 'N');
INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA, PPA, LDO, TIPO_LANC)
  SELECT DISTINCT DB, CAST(PROGRAMA AS INTEGER), PROGRAMA, 'S', 'S', 'NV' FROM DESORC WHERE DB = 1;
INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, CODLEI,
                       ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  SELECT DB, FICHA, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, 'NV', CAST(PROGRAMA AS INTEGER), 1,
         DOTAC, CASE WHEN FICHA = 3 THEN 0 ELSE DOTAC END, DOTAC, DOTAC, 10, 10, 10, 10
  FROM DESORC WHERE DB = 1;
