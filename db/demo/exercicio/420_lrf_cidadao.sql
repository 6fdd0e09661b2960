-- What the LRF Cidadão export reads beyond the other files: the expense category of each
-- budget sheet (taken from its first commitment), the budgeted revenue of each revenue
-- sheet (deductions negative) and one change of the revenue forecast in March.
UPDATE DESDIS D SET D.CATEC = (SELECT FIRST 1 E.CATEC FROM DESPES E
                               WHERE E.DB = D.DB AND E.FICHA = D.FICHA AND E.CATEC IS NOT NULL ORDER BY E.PKEMP)
 WHERE D.CATEC IS NULL;
UPDATE RECDIS SET TOTOR = -24000.00 WHERE TOTOR IS NULL AND CODRE STARTING WITH '9';
UPDATE RECDIS SET TOTOR = 120000.00 WHERE TOTOR IS NULL;
INSERT INTO RECALP (DB, FICHA, DTLAN, VALOR)
  SELECT FIRST 1 DB, FICHA, DATE '@ANO@-03-15', 5000.00 FROM RECDIS WHERE DB = 1 AND NOT (CODRE STARTING WITH '9') ORDER BY FICHA;
