-- An item without court unit, on top of licitacao.sql: 44, an auction (07 from "LEILÃO",
-- whose items carry unit and description) of 09/03/2022 sent on 10/03/2022, one item of
-- the box of pens P3, whose unit "CX" has no row in the units' register.
INSERT INTO CADEST (DB, CADPRO, DISC1, UNID1, CADPROTCE, UNIDTCEFORNEC) VALUES (3, 'P3', 'CANETA AZUL', 'CX', '654321', '7');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, COMP)
VALUES (44, 3, 1, '000044/22', 'LEILÃO', '2022-03-09', '2022-03-10', '1');
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, SUBDESDOBRO, MICROEMPRESA)
VALUES (3, 44, 0, 1, 'P3', 4, 2, '30', '01', '01', 'N');

COMMIT;
