-- Rows of the 2020 exercise only, over the plan 2018-2021 the 2021 folder
-- registers (2020 its third year): the approved LDO of 2020 (voted in 2019)
-- with its court law of nature 06; a January law (990 of 2020, in force from
-- 15/01) that includes a plan action of programme 1 with its 2020 value and
-- goal and is the law of the programme's goal 1 (January's goal and
-- indicator), registered with the court under the natures of the plan (07) and
-- of the plan's and the guidelines' alterations (14 and 13); and the court name of the
-- administration programme's evaluation report, sent beside December's files.
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '960', '2019-09-12', '2019-09-12', '2020');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '00960', '2019', '06');

INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTINIALT)
VALUES (1, 'PPA', 'IN', 2, '990', '2020-01-10', '2020-01-15');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '00990', '2020', '07');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '00990', '2020', '14');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '00990', '2020', '13');
INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, CODLEI,
                       ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA)
  SELECT FIRST 1 DB, 900, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, 'IN', CAST(PROGRAMA AS INTEGER), 2,
         0, 0, 5000, 0, 0, 0, 2, 0, ORGAO, CATEGORIA
  FROM DESORC WHERE DB = 1 AND CAST(PROGRAMA AS INTEGER) = 1 ORDER BY FICHA;
UPDATE PPA_METAS SET CODLEI = 2 WHERE DB = 1 AND CODMETA = 1;

UPDATE PPA_PROGRAMA SET NOME_ARQDIGITAL_TCE = 'PEOA_202012_00001.PDF' WHERE DB = 1 AND CODPROG = 1;
