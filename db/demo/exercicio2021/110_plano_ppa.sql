-- The multi-year plan 2018-2021 in the plan module's register, 2021 its fourth
-- year: the plan law (in force, ANOFIM '2099'), one plan programme per budget
-- programme (all taken up by the LDO) and one plan action per approved budget
-- line of partition 1, with the line's function, subfunction, action, organ
-- and economic category (345_orcamento.sql sets it); each year's financial goal is the line's approved
-- allocation and its physical goal 10 a year, but the planning of ficha 3 left
-- 2021 without a financial goal (that year is not sent).
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTAPROV, ANOINI, ANOFIM)
VALUES (1, 'PPA', 'NV', 1, '870', '2017-12-14', '2017-12-14', '2018', '2099');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA,
                       LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ARQDIGITAL, PUBLICAR)
VALUES (1, 1, '00870', '2017', '3-Municipal', '07-Plano Plurianual e Créditos', '2017-12-14', '2017-12-19', 'N', '2017-12-15',
        'DIÁRIO OFICIAL DE CONTAS DO TCE-MT', 'LEI_201712_00870.PDF', 'PDF', '%PDF-1.4 Lei 00870/2017 - plano plurianual', 'N');
INSERT INTO PPA_PARAMETRO (DB, LDO_ZERO) VALUES (1, 'N');
INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA, PPA, LDO, TIPO_LANC, CODLEI)
  SELECT DISTINCT DB, CAST(PROGRAMA AS INTEGER), PROGRAMA, 'S', 'S', 'NV', 1 FROM DESORC WHERE DB = 1;
INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, CODLEI,
                       ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA)
  SELECT DB, FICHA, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, 'NV', CAST(PROGRAMA AS INTEGER), 1,
         DOTAC, DOTAC, DOTAC, CASE WHEN FICHA = 3 THEN 0 ELSE DOTAC END, 10, 10, 10, 10, ORGAO,
         CATEGORIA
  FROM DESORC WHERE DB = 1;
