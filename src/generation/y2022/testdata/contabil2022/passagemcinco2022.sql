-- March 2022 of entity 1: entry 800 of 25.03 on the fund-group accounts (class 5):
--   3091 without a fund group, a debit of 30.00 alone;
--   3092 and 3093 of the empty group '' (5.00 each side);
--   3094 and 3095 of group '1' (7.00 each side).
-- The fifth pass finds one unbalanced group, the one of no fund group: it draws a number,
-- which the lines of the empty group take ("FONGRUPO = ''"), though they balance; the line
-- without a group and group '1' keep 800.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 1, 3091, '800', '2022-03-25', '5', '6.R.001', '72111010000', 30, 0, NULL, 'SEM GRUPO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 1, 3092, '800', '2022-03-25', '5', '6.R.001', '72111010000', 5, 0, '', 'GRUPO VAZIO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 1, 3093, '800', '2022-03-25', '5', '6.R.001', '82111010100', 0, 5, '', 'GRUPO VAZIO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 1, 3094, '800', '2022-03-25', '5', '6.R.001', '72111010000', 7, 0, '1', 'GRUPO 1');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 1, 3095, '800', '2022-03-25', '5', '6.R.001', '82111010100', 0, 7, '1', 'GRUPO 1');

COMMIT;
