-- March 2022 for the lines the month's read holds beside those the passes take (05.03 unless said):
--   entity 1: 4001 without entry number on the control account (a debit of 10.00) and 4002
--             on an account the chart does not hold (a credit of 10.00), both of class 5;
--             4003 of class 2 (outside the load's classes) and 4004 of class 5 without
--             account, both without number; on 12.03 entry 8, balanced, its debit 4005 kept
--             as '+8' (the engine reads it as 8) and its credit 4006 as '8' (5.00 each);
--   entity 2: 4011 as 4001, and 4012 a class-13 fund-group line of group 1 on 15.03, both
--             without number.
-- Pass 1 gives 4001 and 4002 one number; entry 8 balances for the passes and keeps its texts;
-- the other lines are no pass's and stay as they are.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4001, NULL, '2022-03-05', '5', '7.R.020', '89999000000', 10, 0, 'NO PLANO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4002, NULL, '2022-03-05', '5', '7.R.020', '89999000099', 0, 10, 'FORA DO PLANO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4003, NULL, '2022-03-05', '2', '7.R.020', '89999000000', 7, 0, 'CLASSE DOIS');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4004, NULL, '2022-03-05', '5', '7.R.020', NULL, 3, 0, 'SEM CONTA');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4005, '+8', '2022-03-12', '5', '7.R.020', '89999000000', 5, 0, 'OITO COM SINAL');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4006, '8', '2022-03-12', '5', '7.R.020', '89999000000', 0, 5, 'OITO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 2, 4011, NULL, '2022-03-05', '5', '7.R.020', '89999000000', 10, 0, 'CAMARA');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 2, 4012, NULL, '2022-03-15', '13', '6.R.013', '72111010000', 9, 0, '1', 'CAMARA CLASSE TREZE');

COMMIT;
