-- A March of the court ledger for the 2024 journal (partition 3, exercise 2024,
-- entity 1): three lines without entry number (SEQ_SAGRES 0); entry 7 with a
-- line of a tag-83 account (budget change 55, whose type TIPO_MS is "11", the
-- line itself of type "3") and a line of a tag-21 account (a movable asset
-- without group, plate 000123); entry 8 with a tag-10 and a tag-40 line of the
-- same budget change and two tag-70 lines that carry their own act (one of
-- decree type 9, one of a budget-law type 6). Partition 4 holds a line and a
-- budget change with the same keys.
SET NAMES UTF8;

INPUT 'tests/support/testdata/contabil/diario_prefeitura.sql';
-- The budget law of the exercise: law 900 of 15/12/2023.
INSERT INTO PARAMORC (DB, LEI, DTLEI) VALUES (3, '900', DATE '2023-12-15');

INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '52212010000', 'CRÉDITO SUPLEMENTAR', '10');
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '52213010000', 'ANULAÇÃO DE DOTAÇÃO', '40');
INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '52214010000', 'REMANEJAMENTO', '70');

-- Budget change 55 and its decree 12 under law 1500 of 20/12/2023; partition 4's change 55 is of type 3.
INPUT 'tests/support/testdata/contabil/alteracao55.sql';

-- The entry without number: an adjustment on the control account in three lines, balanced.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, MES)
VALUES (3, 1, 2001, '0', '2024-03-04', '5', '7.R.020', '89999000000', 10, 0, 'AJUSTE SEM NÚMERO', '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, MES)
VALUES (3, 1, 2002, '0', '2024-03-04', '5', '7.R.020', '89999000000', 0, 4, 'AJUSTE SEM NÚMERO', '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, MES)
VALUES (3, 1, 2003, '0', '2024-03-04', '5', '7.R.020', '89999000000', 0, 6, 'AJUSTE SEM NÚMERO', '03');
-- Entry 7: the special credit of decree 12 (allocation 02.001.04.122.0001, project/activity
-- 2001, category 3.3.90.39.00, source 1/500, destination 1500) and the asset.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, CODLO,
                        CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FONCODIGO, FONRO, DESALD,
                        TIPO_ALTERACAO_LOA, MES)
VALUES (3, 1, 2004, '7', '2024-03-05', '5', '9.R.001', '52219010000', 1000, 0, 'CRÉDITO ESPECIAL DECRETO 12',
        '01020100', '04', '122', '0001', '2001', '3.3.90.39.00', '1', '500', '1500', 55, '3', '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI,
                        GRUPO_PAT, CHAPA_PAT, MES)
VALUES (3, 1, 2005, '7', '2024-03-05', '5', '9.R.001', '12311010000', 0, 1000, 'BEM MÓVEL SEM GRUPO',
        '', '000123', '03');
-- Entry 8: the same allocation, change 55 on a tag-10 and a tag-40 line (no act on the
-- line), and two tag-70 lines with their own act: law 1234/2024, decree 15 of 08/03/2024,
-- resource type 2.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, CODLO,
                        CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FONCODIGO, FONRO, DESALD, MES)
VALUES (3, 1, 2006, '8', '2024-03-08', '5', '9.R.002', '52212010000', 100, 0, 'SUPLEMENTAÇÃO DECRETO 12',
        '01020100', '04', '122', '0001', '2001', '3.3.90.39.00', '1', '500', '1500', 55, '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, CODLO,
                        CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FONCODIGO, FONRO, DESALD, MES)
VALUES (3, 1, 2007, '8', '2024-03-08', '5', '9.R.002', '52213010000', 0, 100, 'ANULAÇÃO DECRETO 12',
        '01020100', '04', '122', '0001', '2001', '3.3.90.39.00', '1', '500', '1500', 55, '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, CODLO,
                        CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FONCODIGO, FONRO,
                        NUMEROATO, DECRETO, DECRETO_DATA, TIPO_ALTERACAO_LOA, TIPO_RECURSO, DECRETO_TIPOALT, MES)
VALUES (3, 1, 2008, '8', '2024-03-08', '5', '9.R.003', '52214010000', 50, 0, 'REMANEJAMENTO DECRETO 15',
        '01020100', '04', '122', '0001', '2001', '3.3.90.39.00', '1', '500', '1500',
        '1234/2024', '15', '2024-03-08', '1', '2', '9', '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, CODLO,
                        CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FONCODIGO, FONRO,
                        NUMEROATO, DECRETO, DECRETO_DATA, TIPO_ALTERACAO_LOA, TIPO_RECURSO, DECRETO_TIPOALT, MES)
VALUES (3, 1, 2009, '8', '2024-03-08', '5', '9.R.003', '52214010000', 0, 50, 'REMANEJAMENTO DECRETO 15',
        '01020100', '04', '122', '0001', '2001', '3.3.90.39.00', '1', '500', '1500',
        '1234/2024', '15', '2024-03-08', '6', '2', NULL, '03');

-- Partition 4.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, DESALD, MES)
VALUES (4, 1, 2004, '7', '2024-03-05', '5', '9.R.001', '52219010000', 1000, 0, 'OUTRA PARTIÇÃO', 55, '03');

COMMIT;
