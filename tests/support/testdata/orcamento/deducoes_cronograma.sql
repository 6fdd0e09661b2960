-- The deductions and the revenue schedule of the budget fixtures, over the budgeted revenue
-- lines 1 to 4 of entity 1 (line 1 the revenue, line 2 its deduction, lines 3 and 4 lines of
-- the court's deductions, type 01).
INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES (3, 3, '951125001000000', '951125001000000', '1112.50.0.1.00.00.00.00');
INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES (3, 4, '951721500000000', '951721500000000', '1721.50.0.0.00.00.00.00');

-- The schedule, linked by FICHARECORC alone: line 1's 1000.00 (January 100.00, February
-- 50.00, March -30.00); line 2's -100.00 of the deduction line 3 (January -60.00, February
-- -40.00) and its row of the deduction line 4 (May -10.00). Partition 4's.
INSERT INTO PREREC (DB, FICHARECORC, CODRE, TOTAL, VJANEIRO, VFEVEREIRO, VMARCO) VALUES (3, 1, '1112.50.0.1.00.00.00.01', 1000.00, 100.00, 50.00, -30.00);
INSERT INTO PREREC (DB, FICHARECORC, FICHADEDUZ, CODRE, TOTAL, VJANEIRO, VFEVEREIRO) VALUES (3, 2, 3, '91112.50.0.1.00.00.00.01', -100.00, -60.00, -40.00);
INSERT INTO PREREC (DB, FICHARECORC, FICHADEDUZ, CODRE, TOTAL, VMAIO) VALUES (3, 2, 4, '91112.50.0.1.00.00.00.01', 0, -10.00);
INSERT INTO PREREC (DB, FICHARECORC, CODRE, TOTAL, VJANEIRO) VALUES (4, 1, '1112.50.0.1.00.00.00.01', 9000.00, 9000.00);
