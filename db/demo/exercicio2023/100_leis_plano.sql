-- Rows of the 2023 exercise only, applied after db/demo/exercicio/*.sql: the
-- approved LDO of 2023 (voted in 2022) in the plan module's register, and the
-- court's law register with that law and its nature 06. The plan 2022-2025
-- itself (its programmes, actions and goals) is the one of the 2024 exercise:
-- scripts/demo-db.sh applies db/demo/exercicio2024's plan scripts to 2023 too.
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '1110', '2022-09-15', '2022-09-15', '2023');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA,
                       LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ARQDIGITAL, PUBLICAR)
VALUES (1, 1, '01110', '2022', '3-Municipal', '06-Diretrizes Orçamentárias', '2022-09-15', '2022-09-21', 'N', '2022-09-16',
        'DIÁRIO OFICIAL DE CONTAS DO TCE-MT', 'LEI_202209_01110.PDF', 'PDF', '%PDF-1.4 Lei 01110/2022 - diretrizes orcamentarias', 'N');
