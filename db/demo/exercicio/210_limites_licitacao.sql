-- Bidding-limit sets of the demo exercise: the values of Law 8.666/93 as Law 9.648/98
-- left them, the values updated by Decree 9.412/2018 (in force), and the doubled values
-- of a public consortium of up to three bodies (art. 23, § 8º). Dispensa is 10% of the
-- convite limit (20% for a consortium); concorrência holds the amount above which it is
-- required.
SET NAMES UTF8;

INSERT INTO LIMLIC (COD, DSPCOM, CNVCOM, TMDCOM, CNCCOM, DSPOBR, CNVOBR, TMDOBR, CNCOBR, NUMEROLEI)
VALUES ('001', 8000.00, 80000.00, 650000.00, 650000.00, 15000.00, 150000.00, 1500000.00, 1500000.00,
        'Lei Federal nº 8.666/1993, art. 23, com a redação da Lei nº 9.648/1998');
INSERT INTO LIMLIC (COD, DSPCOM, CNVCOM, TMDCOM, CNCCOM, DSPOBR, CNVOBR, TMDOBR, CNCOBR, NUMEROLEI)
VALUES ('002', 17600.00, 176000.00, 1430000.00, 1430000.00, 33000.00, 330000.00, 3300000.00, 3300000.00,
        'Decreto Federal nº 9.412/2018 (atualiza os valores da Lei nº 8.666/1993)');
INSERT INTO LIMLIC (COD, DSPCOM, CNVCOM, TMDCOM, CNCCOM, DSPOBR, CNVOBR, TMDOBR, CNCOBR, NUMEROLEI)
VALUES ('003', 35200.00, 352000.00, 2860000.00, 2860000.00, 66000.00, 660000.00, 6600000.00, 6600000.00,
        'Decreto Federal nº 9.412/2018 - consórcio público de até três entes (art. 23, § 8º)');

COMMIT;
