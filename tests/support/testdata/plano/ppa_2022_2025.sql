-- The plan 2022-2025 of the plan fixtures from 2022 on: law 1050 of 2021 (code 1), in force
-- from 2022, on partition 3 and on partition 4, and the law in the court's register of
-- partition 3 (nature 07).
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, ANOINI, ANOFIM) VALUES (3, 'PPA', 'NV', 1, '1050', '2021-12-15', '2022', '2099');
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, ANOINI, ANOFIM) VALUES (4, 'PPA', 'NV', 1, '1050', '2021-12-15', '2022', '2099');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (3, 1, '01050', '2021', '07');
