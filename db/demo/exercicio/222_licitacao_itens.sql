-- The tomada de preços' opening notice and item for the immediate-send load: its
-- object and proposal deadline (20/03), and 200 packs of paper at an average quoted
-- price of 24.90, bought on sub-element 16 of consumables; the pack is the court's
-- unit 12 and the supplier delivers in unit 12.
SET NAMES UTF8;

UPDATE CADLIC SET DTENV = '@ANO@-03-20', DISCR = 'AQUISIÇÃO DE PAPEL SULFITE PARA AS SECRETARIAS'
 WHERE NUMLIC = 2 AND DB = 1;

INSERT INTO CADUNIMEDIDA (DB, SIGLA, DESCRICAO, ZOVEV_COD) VALUES (1, 'PCT', 'PACOTE', '12');
UPDATE CADEST SET UNID1 = 'PCT', CADPROTCE = '000000123456', UNIDTCEFORNEC = '12'
 WHERE DB = 1 AND CADPRO = '000.001.0001';
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, SUBDESDOBRO, MICROEMPRESA)
VALUES (1, 2, 0, 1, '000.001.0001', 200, 24.90, '30', '16', '01', 'N');

COMMIT;
