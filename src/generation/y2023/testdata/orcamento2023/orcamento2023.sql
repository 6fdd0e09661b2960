-- The 2023 layout's own rows over the 2022 budget of y2022/testdata/orcamento2022 moved a
-- year on (its rows linked by natural key only: the FK_ columns stay empty). The deduction
-- forecasts' revenue line 2 is a court deduction of type 01 ("951"), as the deduction lines
-- 3 and 4 that take its forecasts: 2023 matches a forecast to its deduction line by both.
UPDATE RECORC SET CODRE = '95112.50.0.1.00.00.00.01' WHERE DB = 3 AND FICHA = 2;
