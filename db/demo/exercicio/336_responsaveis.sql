-- Demo responsible officials of partition 1: the mayor (a public servant) and the contracted
-- accountant, the mayor with an activity period.
INSERT INTO ZOVEV_RESP (DB, PESS_MATRICULA, NOME, CPF, RG, CASADO, CONJUGUE, ENDERECO, BAIRRO, CEP, CELULAR, EMAIL, TIPO)
VALUES (1, '1001', 'JOSÉ CARLOS DA SILVA', '529.982.247-25', '1234567/SSP-MT', 'SIM', 'MARIA DA SILVA', 'RUA DAS PALMEIRAS, 120', 'CENTRO', '78000-000', '(65)99999-0001', 'gabinete@prefeitura.mt.gov.br', '1 - SERVIDOR');
INSERT INTO ZOVEV_RESP (DB, PESS_MATRICULA, NOME, CPF, RG, CASADO, CRC, ENDERECO, BAIRRO, CEP, CELULAR, EMAIL, TIPO)
VALUES (1, '1002', 'ANA PAULA MORAES', '111.444.777-35', '7654321/SSP-MT', 'NÃO', 'MT-012345/O-8', 'AV. CUIABÁ, 45', 'JARDIM', '78000-100', '(65)99999-0002', 'contabilidade@prefeitura.mt.gov.br', '2 - NÃO SERVIDOR');
-- The mayor took office in the mayor's cabinet on the first day of the year and authorises
-- expenditure.
INSERT INTO ZOVEV_RESPATIV (DB, EMPRESA, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR, TPARQDIGITAL,
                            NOME_ARQDIGITAL_TCE, ARQDIGITAL)
VALUES (1, 1, '1001', '1', '1', '@ANO@-01-01', '01', 'SIM', 'PDF', 'RESPPA_' || '@ANO@' || '01_00000.PDF',
        x'255044462D312E340A25205445524D4F20444520504F5353450A2525454F460A');
