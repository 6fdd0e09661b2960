-- Rows of the 2025 exercise only, applied after db/demo/exercicio/*.sql: in the
-- exercises before 2026 the plan module registers its laws in PPA_CADASTRO
-- (the approved LDO of 2025, voted in 2024), and the court's law register
-- holds that law with its nature 06, so the LDO annexes name a checked law.
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '1180', '2024-09-12', '2024-09-12', '2025');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA,
                       LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ARQDIGITAL, PUBLICAR)
VALUES (1, 1, '01180', '2024', '3-Municipal', '06-Diretrizes Orçamentárias', '2024-09-12', '2024-09-18', 'N', '2024-09-13',
        'DIÁRIO OFICIAL DE CONTAS DO TCE-MT', 'LEI_202409_01180.PDF', 'PDF', '%PDF-1.4 Lei 01180/2024 - diretrizes orcamentarias', 'N');
