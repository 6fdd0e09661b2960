-- Bid 36 of licitacao.sql a price registration without end of validity, its term "6 " months
-- (a blank keyed after the digit).
UPDATE CADLIC SET REGISTROPRECO = 'S', DISCR10 = NULL, PRAZOEXTP = 'M', PRAZOEX = '6 ' WHERE NUMLIC = 36;

COMMIT;
