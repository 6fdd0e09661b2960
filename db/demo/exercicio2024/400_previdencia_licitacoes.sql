-- Rows of the 2024 exercise only, for what the 2024 layout sends otherwise: the
-- periodic contributions the fund (entity 3) inscribed in 2023, which the initial
-- load sends; the contributions due of the initial load (month 00), the first
-- without complement, the second with one and its justification; and the
-- tomada de preços of 10/03 (bid 2) retified on 05/03, whose bid date is then the
-- retification's (the 2024 layout takes no notice date).
SET NAMES UTF8;

INSERT INTO ZOVEV_RPPS_APORTE (DB, EMPRESA, EXERCICIO, MES, TIPO_APORTE, VALOR) VALUES (1, 3, '2023', '11', 1, 30000.00);
INSERT INTO ZOVEV_RPPS_APORTE (DB, EMPRESA, EXERCICIO, MES, TIPO_APORTE, VALOR) VALUES (1, 3, '2023', '12', 2, 12000.00);

INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALOR, MESANTERIOR, JUSTIFICATIVA, MESCONTABILIZACAO)
VALUES (1, 1, 2024, 0, 1, 47100.00, NULL, NULL, 0);
INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALOR, MESANTERIOR, JUSTIFICATIVA, MESCONTABILIZACAO)
VALUES (1, 1, 2024, 0, 1, 1150.00, 'S', 'Diferença da folha de dezembro de 2023', 0);

UPDATE CADLIC SET HOUVE_RETIF = 'S', DTRETIF = '2024-03-05' WHERE DB = 1 AND NUMLIC = 2;
