-- March 2022 of entity 2 for a run repeated on the same ledger: a revenue of 25.03
-- (entry 800: 3250.40 credited to the control account, debited to a fund-group account of
-- group 1) and a bank fee given back on 27.03 (entry 801: 12.50 the other way round); each
-- entry balances, but its ordinary and its fund-group halves do not. Entity 2's line of
-- passagens2022.sql goes, so that the month's unbalanced halves balance together.
DELETE FROM CONDIA_TCE WHERE DB = 3 AND UG = 2;
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 2, 3081, '800', '2022-03-25', '5', '4.R.001', '89999000000', 0, 3250.40, NULL, 'RECEITA DO MES');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 2, 3082, '800', '2022-03-25', '5', '4.R.001', '82111010100', 3250.40, 0, '1', 'RECEITA DO MES');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 2, 3083, '801', '2022-03-27', '5', '7.R.020', '89999000000', 12.50, 0, NULL, 'TARIFA DEVOLVIDA');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 2, 3084, '801', '2022-03-27', '5', '7.R.020', '82111010100', 0, 12.50, '1', 'TARIFA DEVOLVIDA');

COMMIT;
