-- The investment documents of the demo pension fund as their screens keep them: the period,
-- the document number and the file type the policy, evaluation and reserve rows were entered
-- with (their court names were given before the document numbers were kept).
UPDATE ZOVEV_RPPS_POL SET MES = '01', NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_POL SET MES = '03', NUMDOC = '2', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3602;
UPDATE ZOVEV_RPPS_AVAL SET NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_RESERVA SET ANO = '@ANO@', MES = '01', NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
-- The fund's manager (the servant 1523) among the responsible officials, with the CPF and type
-- the register requires (his CPF's nine digits with their check digits, 023.456.789-92), the
-- custodian as the certifying institution's kind of supplier, and the certificate's number.
INSERT INTO ZOVEV_RESP (DB, EMPRESA, NOME, PESS_MATRICULA, CPF, TIPO)
VALUES (1, 3, 'JOSÉ RIBEIRO DA COSTA', '1523', '023.456.789-92', '1 - SERVIDOR');
UPDATE DESFOR SET CODTIP = '01' WHERE DB = 1 AND CODIF = 3603;
UPDATE ZOVEV_RPPS_RESP SET NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_INVEST_DOC SET NUMDOC = '1', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
-- The court names the screens give the documents (prefix, year and month, the document number
-- in five digits), the minutes number in its eleven digits and the bond's document of the
-- court's types for bonds, with its year and number.
UPDATE ZOVEV_RPPS_POL SET NOMEARQ = 'PAINV_@ANO@01_00001.PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_POL SET NOMEARQ = 'PAINV_@ANO@03_00002.PDF' WHERE CODIGO = 3602;
UPDATE ZOVEV_RPPS_AVAL SET NOMEARQ = 'RAINV_@ANO@03_00001.PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_RESERVA SET NOMEARQ = 'RESC_@ANO@01_00001.PDF', NUMATA = '00000000003/@ANO@' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_RESP SET NOMEARQ = 'RESPINV_@ANO@03_00001.PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_INVEST_DOC SET NOMEARQ = 'INVDOC_@ANO@03_00001.PDF' WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_TITULO_DOC SET TIPODOC = 120, ANO = '@ANO@', NUMDOC = '1', NOMEARQ = 'TPUBSDOC_@ANO@03_00001.PDF', TPARQDIGITAL = 'PDF'
 WHERE CODIGO = 3601;
UPDATE ZOVEV_RPPS_TITULO_CUSTO SET NUMDOC = '1', NOMEARQ = 'TPUBSCUST_@ANO@03_00001.PDF', TPARQDIGITAL = 'PDF' WHERE CODIGO = 3601;
