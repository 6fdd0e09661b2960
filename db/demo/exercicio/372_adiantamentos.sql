-- An advance of April (partition 1, the city hall) to the servant José Ribeiro da
-- Costa for the school fair's materials, under the municipal advances law of 2021,
-- and the return of what he did not spend. Loaded after the suppliers of March (320)
-- and the allocations (100); the builder sets the exercise year in @ANO@.
SET NAMES UTF8;

INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA,
                       LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
VALUES (1, 1, '00027', '2021', '3-Municipal', '09-Adiantamentos e Diárias', '2021-02-20', '2021-02-22', 'N', '2021-03-01',
        'DIÁRIO OFICIAL DE CONTAS');

INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, CODIF, CATEC,
                    CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)
VALUES (3721, 3721, 1, (SELECT PK_DESDIS FROM DESDIS WHERE DB = 1 AND FICHA = 2), 2, 372, 'AD', '@ANO@-04-06', 'N', 1200.00,
        'ADIANTAMENTO PARA AQUISIÇÃO DE MATERIAIS DA FEIRA DE CIÊNCIAS DAS ESCOLAS MUNICIPAIS', 1002, '3.3.90.30.01', '3', '3',
        '90', '30', '01');
INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, CODIF, CATEC,
                    CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)
VALUES (3722, 3722, 3721, 1, (SELECT PK_DESDIS FROM DESDIS WHERE DB = 1 AND FICHA = 2), 2, 373, 'DA', '@ANO@-04-28', 'N', -135.40,
        'DEVOLUÇÃO DO SALDO NÃO UTILIZADO DO ADIANTAMENTO 372', 1002, '3.3.90.30.01', '3', '3', '90', '30', '01');
