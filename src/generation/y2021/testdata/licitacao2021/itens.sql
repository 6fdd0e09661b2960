-- Two bids of modalities the 2021 item lists leave out, on top of licitacao.sql:
--  58 modality 30 (the newer layouts send its unit and description) and 59 modality
--     50 (the newer layouts send its element codes, unit and description); each one
--     item of 2 reams at 10.00, element 30, sub-element 01, detail 01.
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, ESPECIETCE, DATAE, DTENVIO_TCE, COMP)
VALUES (58, 3, 1, '000058/21', 'CREDENCIAMENTO', '30', '2021-03-04', '2021-03-15', '1');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, ESPECIETCE, DATAE, DTENVIO_TCE, COMP)
VALUES (59, 3, 1, '000059/21', 'CONCORRÊNCIA', '50', '2021-03-04', '2021-03-15', '1');
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, SUBDESDOBRO)
VALUES (3, 58, 0, 1, 'P1', 2, 10, '30', '01', '01');
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, SUBDESDOBRO)
VALUES (3, 59, 0, 1, 'P1', 2, 10, '30', '01', '01');

COMMIT;
