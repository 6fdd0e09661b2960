-- The investment documents of the demo pension fund as their screens keep them: the period,
-- the document number and the file type the policy, evaluation and reserve rows were entered
-- with (their court names were given before the document numbers were kept).
UPDATE ZOVEV_RPPS_POL SET MES = '01', NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_POL SET MES = '03', NUMDOC = '2', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3602;
UPDATE ZOVEV_RPPS_AVAL SET NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_RESERVA SET ANO = '@ANO@', MES = '01', NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
