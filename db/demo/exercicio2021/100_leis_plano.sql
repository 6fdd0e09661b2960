-- Rows of the 2021 exercise only, applied after db/demo/exercicio/*.sql: the
-- approved LDO of 2021 (voted in 2020) in the plan module's register, and the
-- court's law register with that law and its nature 06, so the LDO and its
-- annexes name a checked law.
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV, ANOINI)
VALUES (1, 'LDO', 'NV', '980', '2020-09-17', '2020-09-17', '2021');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '00980', '2020', '06');
