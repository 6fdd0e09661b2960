-- The minutes' items, on top of licitacao.sql and ata.sql: bid 57 (its minute from its
-- supplier-bound minute document) buys 6 of P1 and 4 of P2, none in a lot, without a session
-- yet. Neither bid has its winners recorded (CADPRO_FINAL).
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1) VALUES (3, 57, 0, 1, 'P1', 6, 2.5);
INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1) VALUES (3, 57, 0, 2, 'P2', 4, 10);
COMMIT;
