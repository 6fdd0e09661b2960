-- Rows of the 2022 exercise only, applied after db/demo/exercicio/*.sql: the
-- approved LDO of 2022 (voted in 2021) in the plan module's register, and the
-- court's law register with that law and its nature 06. The plan 2022-2025
-- itself (its law 1050/2021, programmes, actions and goals), in its first year,
-- is the one of the 2024 exercise: scripts/demo-db.sh applies db/demo/exercicio2024's
-- plan scripts to 2022 too (incluir.txt).
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '1045', '2021-09-16', '2021-09-16', '2022');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '01045', '2021', '06');
