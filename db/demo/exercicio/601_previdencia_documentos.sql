-- The investment documents of the demo pension fund as their screens keep them: the period,
-- the document number and the file type the policy, evaluation and reserve rows were entered
-- with (their court names were given before the document numbers were kept).
UPDATE ZOVEV_RPPS_POL SET MES = '01', NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_POL SET MES = '03', NUMDOC = '2', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3602;
UPDATE ZOVEV_RPPS_AVAL SET NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_RESERVA SET ANO = '@ANO@', MES = '01', NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
-- The fund's manager (the servant 1523) among the responsible officials, the custodian as the
-- certifying institution's kind of supplier, and the certificate's number.
INSERT INTO ZOVEV_RESP (DB, EMPRESA, NOME, PESS_MATRICULA) VALUES (1, 3, 'JOSÉ RIBEIRO DA COSTA', '1523');
UPDATE DESFOR SET CODTIP = '01' WHERE DB = 1 AND CODIF = 3603;
UPDATE ZOVEV_RPPS_RESP SET NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_INVEST_DOC SET NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
