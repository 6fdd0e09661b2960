-- Rows of the 2024 exercise only, applied after db/demo/exercicio/*.sql: in the
-- exercises before 2026 the plan module registers its laws in PPA_CADASTRO
-- (the approved LDO of 2024, voted in 2023), and the court's law register
-- holds that law with its nature 06, so the LDO annexes name a checked law.
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '1140', '2023-09-14', '2023-09-14', '2024');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '01140', '2023', '06');
