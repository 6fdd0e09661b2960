-- The 2023 budget: the modality fixture of the budget (as 2022 has it) with the 2023
-- layout's own rows. The deduction forecasts' revenue line 2 is a court deduction of type
-- 01 ("951"), as the deduction lines 3 and 4 that take its forecasts: 2023 matches a
-- forecast to its deduction line by both.
INPUT 'tests/support/testdata/orcamento/orcamento_modalidade.sql';

UPDATE RECORC SET CODRE = '95112.50.0.1.00.00.00.01' WHERE DB = 3 AND FICHA = 2;
