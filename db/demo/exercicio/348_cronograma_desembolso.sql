-- The budget lines of the demo are kept without breakdown: sub-element "00",
-- as the disbursement schedule sends it.
UPDATE DESORC SET DESDOBRO = '00' WHERE DB = 1 AND DESDOBRO IS NULL;

COMMIT;
