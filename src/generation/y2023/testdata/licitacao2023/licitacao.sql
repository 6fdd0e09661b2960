-- The 2023 bid files' lot lookup: the immediate-send load of 10/03/2023 for entity 1 in
-- partition 3, exercise 2023.
--  40 a dispensation (08 from its text) of 08/03/2023 judged by global price, whose lot 2
--     "LOTE DE MOVEIS" is registered and which has no item yet;
-- Partition 4 holds an item row under the key 40 without lot: another partition's row,
-- which does not make partition 3's bid one judged item by item.
INSERT INTO CADCLI (DB, EST, MEXER, EMPRESA, CGC) VALUES (3, 'MT', '2023', 1, '12.345.678/0001-90');
INSERT INTO CADCLI (DB, EST, MEXER, EMPRESA, CGC) VALUES (4, 'MT', '2023', 1, '11.111.111/0001-11');

INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, DISCR7, COMP)
VALUES (40, 3, 1, '000040/23', 'DISPENSA DE LICITAÇÃO', '2023-03-08', '2023-03-10', 'MENOR PRECO GLOBAL', '1');
INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR, MICROEMPRESA) VALUES (3, 40, 2, 'LOTE DE MOVEIS', 'S');

INSERT INTO CADEST (DB, CADPRO, DISC1, UNID1, CADPROTCE, UNIDTCEFORNEC) VALUES (4, 'M1', 'MESA', 'UN', '111', '1');
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, SUBDESDOBRO, MICROEMPRESA)
VALUES (4, 40, 0, 1, 'M1', 1, 100, '30', '01', '01', 'N');

COMMIT;
