-- The items of bid 34's minute, on top of licitacao.sql and ata.sql: the product P1 and two
-- items without a decision in any session, no bids keyed:
--  item 1, the bid's first item, without lot, 10 units;
--  item 2 under lot 3, 4 units.
-- The cases change item 1's lot (to 1) and item 2's (to none) before the run.
INSERT INTO CADEST (DB, CADPRO, DISC1, UNID1, CADPROTCE, UNIDTCEFORNEC) VALUES (3, 'P1', 'PAPEL A4', 'UN', '123456', '12');
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1) VALUES (3, 34, NULL, 1, 'P1', 10, 5);
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1) VALUES (3, 34, 3, 2, 'P1', 4, 5);

COMMIT;
