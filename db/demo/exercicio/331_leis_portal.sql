-- Demo laws screen data (partition 1): the budget law published on the transparency portal
-- with its summary, and the plan law of the PPA register that the import brings in (it is
-- not yet in the law register).
SET NAMES UTF8;

UPDATE ZOVEV_LEI SET PUBLICAR = 'S', TPARQDIGITAL = 'PDF',
       RESUMO_PUBLICACAO = 'Estima a receita e fixa a despesa do Município para o exercício de @ANO@'
 WHERE DB = 1 AND LEI_NUMERO = '00040' AND LEI_ANO = '@ANO@';
INSERT INTO TRANSP_ATOS_PUBLICACOES (ID_ATO, TIPO, NUMERO, DESCRICAO, DATA_PUBLICACAO, ARQUIVO, ARQUIVO_TIPO, EMPRESA, USUARIO)
SELECT NEXT VALUE FOR GEN_TRANSP_ATOS_PUBLICACOES, 'LEI', TRIM(L.LEI_NUMERO) || '/' || TRIM(L.LEI_ANO), L.RESUMO_PUBLICACAO,
       L.LEI_DATAPUBLICACAO, L.ARQDIGITAL, 'PDF', L.EMPRESA, 'MASTER'
  FROM ZOVEV_LEI L WHERE L.DB = 1 AND L.LEI_NUMERO = '00040' AND L.LEI_ANO = '@ANO@';

INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, DTAPROV) VALUES (1, '38/@ANO@', '@ANO@-01-02', '@ANO@-01-02');
