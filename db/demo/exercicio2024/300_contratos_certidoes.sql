-- Rows of the 2024 exercise only, for the files the 2024 contracts load has and
-- 2026 lacks: the registration certificate that the contractor of 0003/25 presented
-- in March, the certificates of the parties of an agreement signed in March, and
-- the rendering of accounts of a transfer of agreement 230 (its commitment of
-- February, paid in one instalment).
SET NAMES UTF8;

INSERT INTO DESFORCRC (DB, CODCRC, CODIF, DOCNUMCRC, TIPOCERT_TCE, DATAEMICRC, DATAFIM, DATA_TCE)
VALUES (1, 2301, 2301, 'CRC 2301/2024', '01', '2024-03-01', '2024-08-31', '2024-03-02');
INSERT INTO DESFORCRC (DB, CODCRC, CODIF, DOCNUMCRC, TIPOCERT_TCE, DATAEMICRC, DATAFIM, DATA_TCE)
VALUES (1, 2303, 2303, 'CND 2303/2024', '02', '2024-03-03', '2024-09-03', '2024-03-04');

-- Agreement 232: school meals with the state, signed and published in March.
INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTVENC, DTPUB, NOMEVEICPUB, NOME, ESPECIF, VALOR, TIPO,
                     MODALIDADE, TIPOCONC, PARTICCONC, CODIF_CONC, TIPOFAVOREC, PARTICFAVOR, CODIF, TIPOPRES, NUMPARCELA,
                     CONTA, LEGISLACAONUM, FUNCAO)
VALUES (1, 1, 232, '000232', 2024, '2024-03-05', '2024-12-31', '2024-03-06', 'DIÁRIO OFICIAL DO MUNICÍPIO',
        'MERENDA ESCOLAR', 'Complementação da merenda escolar da rede municipal.', 24000.00, '1 - RECEBIDO',
        '1 - REPASSE', '2 - ESTADUAL', 75, 2303, '3 - MUNICIPAL', 25, 2305, '01 - PARCIAL', 2, '2301', '31-2024', '12');

INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, CODIF, CONVENIO)
VALUES (2301, 2301, 1, (SELECT PK_DESDIS FROM DESDIS WHERE DB = 1 AND FICHA = 2), 2, 2301, 'OR', '2024-02-14', 'N',
        20000.00, 'TRANSPORTE ESCOLAR - PRIMEIRA PARCELA DO CONVÊNIO 230', 2305, 230);
INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, DTPAG) VALUES (2301, 1, 2301, 1, 1, '2024-02-20');
INSERT INTO DESPESPRESTACAO (DB, PRESTACAO, PKEMP, NUMSUB, DTPRESTACAO) VALUES (1, 2301, 2301, 1, '2024-03-28');
INSERT INTO DESPESPRESTACAODOC (DB, PRESTACAO, ORIGEM, DOCUM, TOTAL) VALUES (1, 2301, '2', 'OFÍCIO 12/2024', 20000.00);

-- The 2024 layout refuses an agreement signed without publication date: the
-- health and social-assistance agreements of March were published in the month.
UPDATE CADCONV SET DTPUB = '2024-03-07' WHERE DB = 1 AND CONVENIO = 1;
UPDATE CADCONV SET DTPUB = '2024-03-20' WHERE DB = 1 AND CONVENIO = 2;
