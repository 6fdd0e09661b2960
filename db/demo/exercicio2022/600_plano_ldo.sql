-- What the LDO and plan follow-up files of the 2022 layout read beyond the plan
-- 2022-2025 of the 2024 exercise's scripts (110-130): the plan module's
-- parameters (the LDO sends the actions with their values), and each goal's
-- value for the plan's four years (December's follow-ups send the first, 2022's).
INSERT INTO PPA_PARAMETRO (DB, LDO_ZERO) VALUES (1, 'N');

UPDATE PPA_METAS SET ANO1 = INDICER, ANO2 = (INDICER + INDICEF) / 2, ANO3 = INDICEF, ANO4 = INDICEF WHERE DB = 1;
