-- Bid 50 of licitacao.sql without its end of validity, its term 6 months.
UPDATE CADLIC SET DISCR10 = NULL, PRAZOEXTP = 'M', PRAZOEX = '6' WHERE NUMLIC = 50;

COMMIT;
