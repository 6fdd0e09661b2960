-- An item without court unit, on top of licitacao.sql: 60, a works invitation (02, whose
-- items carry unit and description) of 04/03/2021 sent on 15/03/2021, one item of P1,
-- which has no unit in the units' register.
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, COMP)
VALUES (60, 3, 1, '000060/21', 'OBRA CONVITE', '2021-03-04', '2021-03-15', '1');
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, SUBDESDOBRO)
VALUES (3, 60, 0, 1, 'P1', 2, 10, '30', '01', '01');

COMMIT;
