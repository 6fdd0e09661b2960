-- March 2022, entity 1, for the classes and fund groups the passes tell from the line itself:
--   4101 and 4102 of class 13 on 15.03, without number, on a fund-group account (9.00 each
--        way), 4101's fund group kept as '1 ' (with a trailing blank), 4102's as '1';
--   4103 and 4104 on 05.03, without number, outside the fund groups (10.00 each way), 4103's
--        class kept as ' 5' (the engine casts it to 5), 4104's as '5'.
-- Pass 1 gives 4103 and 4104 one number (901); pass 2 gives the fund group of 15.03 the next
-- (902), and pass 4, the class-13 lines of group 1 holding one number, another (903).
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 1, 4101, NULL, '2022-03-15', '13', '6.R.013', '72111010000', 9, 0, '1 ', 'CLASSE TREZE GRUPO COM BRANCO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, FONGRUPO, DISCRI) VALUES (3, 1, 4102, NULL, '2022-03-15', '13', '6.R.013', '72111010000', 0, 9, '1', 'CLASSE TREZE');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4103, NULL, '2022-03-05', ' 5', '7.R.020', '89999000000', 10, 0, 'CLASSE COM BRANCO');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 4104, NULL, '2022-03-05', '5', '7.R.020', '89999000000', 0, 10, 'CLASSE CINCO');

COMMIT;
