-- On top of retificada.sql: 960's initial proposal for bid 50's item 3 in session 1 was 5.00
-- (its CADPRO row); its final proposal won at 1.00.
INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, ULT_SESSAO, SUBEM, STATUS, QUAN1, VATO1)
VALUES (3, 50, 960, 'P3', 3, 3, 1, 1, 'C', 1, 5);

COMMIT;
