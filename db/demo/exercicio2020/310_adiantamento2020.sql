-- The 2020 demo's advance of element 36 detail 02 (partition 1, the city hall): an
-- April advance to the servant of the school fair's advance for a lecturer's
-- services, an advance and not a per diem in the 2020 layout. Loaded after the
-- shared exercise scripts; the builder sets @ANO@.
SET NAMES UTF8;

INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, CODIF, CATEC,
                    CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)
VALUES (3101, 3101, 1, (SELECT PK_DESDIS FROM DESDIS WHERE DB = 1 AND FICHA = 2), 2, 310, 'AD', '@ANO@-04-14', 'N', 450.00,
        'ADIANTAMENTO PARA PAGAMENTO DE PALESTRANTE DA FEIRA DE CIÊNCIAS', 1002, '3.3.90.36.02', '3', '3', '90', '36', '02');
