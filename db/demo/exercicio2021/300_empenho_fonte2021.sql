-- Expenditure of the 2021 demo (partition 1, the city hall): a January commitment of
-- school meals on the education line (its source with the use indicator) left
-- unpaid at the end of December, and a commitment of 2019 carried into the
-- outstanding-commitment lines with a destination of all nines, liquidated in
-- January. Loaded after the shared exercise scripts; the builder sets @ANO@.
SET NAMES UTF8;

INSERT INTO FONRO (PK_FONRO, DB, FONRO, DESCRICAO) VALUES (3301, 1, 999999, 'OUTROS RECURSOS VINCULADOS À EDUCAÇÃO');

-- the not processed outstanding commitments of 2019
INSERT INTO DESDIS (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, EXTRA, BALCO, RPROC)
VALUES (1, 1, 3301, 1, '02', '01', 'S', '321120000', 'N');
INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, CODIF, FK_DESFOR,
                    CODLO_ANT, CFPRO_ANT, CATEC_ANT, FRI, FRG, FRC, FONRO, TIPO_MSC)
VALUES (3301, 3301, 1, (SELECT PK_DESDIS FROM DESDIS WHERE DB = 1 AND FICHA = 3301), 3301, 301, 'EX',
        DATEADD(-2 YEAR TO CAST('@ANO@-10-15' AS DATE)), 'S', 1800.00, 'REFORMA DA QUADRA DA ESCOLA MUNICIPAL', 1001,
        (SELECT PK_DESFOR FROM DESFOR WHERE DB = 1 AND CODIF = 1001), '0102010000', '12.361', '3.3.90.39.16', '2', '1', '01',
        '999999', 'ED');
INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, DATAE, VADEM, DOC, PRODU)
VALUES (1, 3301, 3301, 1, '@ANO@-01-20', 1800.00, 'NOTA FISCAL', 'REFORMA CONCLUÍDA');

-- January: school meals, not liquidated by the end of the year
INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, CODIF, FK_DESFOR, CATEC,
                    CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, LICIT, TIPO_FUNDMT)
VALUES (3302, 3302, 1, (SELECT PK_DESDIS FROM DESDIS WHERE DB = 1 AND FICHA = 2), 2, 302, 'ES', '@ANO@-01-11', 'N', 980.00,
        'GÊNEROS ALIMENTÍCIOS PARA A MERENDA ESCOLAR - JANEIRO', 1001,
        (SELECT PK_DESFOR FROM DESFOR WHERE DB = 1 AND CODIF = 1001), '3.3.90.30.07', '3', '3', '90', '30', '07',
        'DISPENSA DE LICITAÇÃO', '30');
INSERT INTO APAGAR_SALDO (DB, PKEMP, NEMPG, DATA, PROCESSADO, NPROCESSADO) VALUES (1, 3302, 302, '@ANO@-12-31', 0, 980.00);
