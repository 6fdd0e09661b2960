-- Rows of the 2022 exercise only, applied after db/demo/exercicio/*.sql: the
-- approved LDO of 2022 (voted in 2021) in the plan module's register, and the
-- court's law register with that law and its nature 06. The plan 2022-2025
-- itself (its law 1050/2021, programmes, actions and goals), in its first year,
-- is the one of the 2024 exercise: scripts/demo-db.sh applies db/demo/exercicio2024's
-- plan scripts to 2022 too (incluir.txt).
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '1045', '2021-09-16', '2021-09-16', '2022');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA,
                       LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ARQDIGITAL, PUBLICAR)
VALUES (1, 1, '01045', '2021', '3-Municipal', '06-Diretrizes Orçamentárias', '2021-09-16', '2021-09-22', 'N', '2021-09-17',
        'DIÁRIO OFICIAL DE CONTAS DO TCE-MT', 'LEI_202109_01045.PDF', 'PDF', '%PDF-1.4 Lei 01045/2021 - diretrizes orcamentarias', 'N');
