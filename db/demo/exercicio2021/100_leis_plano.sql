-- Rows of the 2021 exercise only, applied after db/demo/exercicio/*.sql: the
-- approved LDO of 2021 (voted in 2020) in the plan module's register, and the
-- court's law register with that law and its nature 06, so the LDO and its
-- annexes name a checked law.
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '980', '2020-09-17', '2020-09-17', '2021');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA,
                       LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ARQDIGITAL, PUBLICAR)
VALUES (1, 1, '00980', '2020', '3-Municipal', '06-Diretrizes Orçamentárias', '2020-09-17', '2020-09-23', 'N', '2020-09-18',
        'DIÁRIO OFICIAL DE CONTAS DO TCE-MT', 'LEI_202009_00980.PDF', 'PDF', '%PDF-1.4 Lei 00980/2020 - diretrizes orcamentarias', 'N');
