-- What the programme, action and product files of the 2024 layout read from the
-- plan 2022-2025 of the plan module of the exercises before 2026: the plan law
-- that brought each plan programme, the organ and economic category of each plan
-- action (those of its budget line: projects are capital, activities current
-- expenditure), and the indicator of each project or activity with its unit of
-- measure, whose court code is in CADUNIMEDIDA.
UPDATE PPA_PROGRAMA SET CODLEI = 1 WHERE DB = 1 AND CODLEI IS NULL;
UPDATE PPA_ACOES A
   SET ORGAO = (SELECT FIRST 1 O.ORGAO FROM DESORC O WHERE O.DB = A.DB AND O.FICHA = A.CODACAO),
       CATEGORIA = CASE WHEN SUBSTRING(A.PROJATIV FROM 1 FOR 1) = '1' THEN '4' ELSE '3' END
 WHERE A.DB = 1;
INSERT INTO CADUNIMEDIDA (DB, SIGLA, DESCRICAO, ZOVEV_COD) VALUES (1, 'UN', 'UNIDADE', '01');
UPDATE TABPROJATIV SET UNIDADE = 'UN', INDICADOR = 'Ações realizadas: ' || NOME WHERE DB = 1;
-- A December law alters the plan: it includes a new action of the administration
-- programme for 2024 (year 3 of the plan) and lowers the 2024 value of the school
-- construction; the change is in force from the law's day.
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTAPROV, DTINIALT, ANOINI, ANOFIM)
VALUES (1, 'PPA', 'IN', 2, '1245', '2024-12-04', '2024-12-04', '2024-12-04', '2022', '2099');
INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, CODLEI,
                       ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA)
VALUES (1, 101, 1, '04', '122', '2001', 'IN', 1, 2, 0, 0, 50000, 0, 0, 0, 2, 0, '01', '3');
INSERT INTO PPA_ACAOALT (DB, CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
VALUES (1, 2, 2, 2, 'AL', 0, 0, -150000, 0, 0, 0, 0, 0);
