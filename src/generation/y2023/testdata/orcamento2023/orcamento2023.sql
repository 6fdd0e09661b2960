-- The 2023 budget: the modality fixture of the budget (as 2022 has it) with the 2023
-- layout's own rows. The deduction forecasts' revenue line 2 is a court deduction of type
-- 01 ("951"), as the deduction lines 3 and 4 that take its forecasts: 2023 matches a
-- forecast to its deduction line by both.
INPUT 'tests/support/testdata/orcamento/orcamento_modalidade.sql';

UPDATE RECORC SET CODRE = '95112.50.0.1.00.00.00.01' WHERE DB = 3 AND FICHA = 2;

-- A supplementary credit of D1 keyed in without the hyphen after its type ("4 Crédito
-- Suplementar"): at the modality level 2023 takes a movement by the first two characters of
-- its type, "4 " is none of them, and D1's row keeps its 500.00.
INSERT INTO DESALD (DB, EMPRESA, FICHA, DECRETO, DTLAN, VALOR, IE, TIPO_MS, TIPO_RECURSO) VALUES (3, 1, 1, 'D1', DATE '2023-03-10', 30.00, '1', '4 Crédito Suplementar', '2-Excesso de Arrecadação');
