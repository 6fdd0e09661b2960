-- A March of the court ledger for the 2025 journal (partition 3, exercise 2025,
-- entity 1): two lines without entry number (SEQ_SAGRES 0), then entry 7 with a
-- line of a tag-83 account (budget change 55, whose type TIPO_MS is "11") and a
-- line of a tag-21 account (a movable asset without group, plate 000123).
-- Partition 4 holds a line and a budget change with the same keys.
SET NAMES UTF8;

INPUT 'tests/support/testdata/contabil/diario_prefeitura.sql';

-- Budget change 55 and its decree; partition 4's change 55 is of type 3.
INPUT 'tests/support/testdata/contabil/alteracao55.sql';

-- The entry without number: an adjustment on the control account, balanced.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, MES)
VALUES (3, 1, 2001, '0', '2025-03-03', '5', '7.R.020', '89999000000', 10, 0, 'AJUSTE SEM NÚMERO', '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, MES)
VALUES (3, 1, 2002, '0', '2025-03-03', '5', '7.R.020', '89999000000', 0, 10, 'AJUSTE SEM NÚMERO', '03');
-- Entry 7: the special credit of decree 12 (allocation 02.001.04.122.0001, project/activity
-- 2001, category 3.3.90.39.00, source 1/500, destination 1500) and the asset.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, CODLO,
                        CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FONCODIGO, FONRO, DESALD, MES)
VALUES (3, 1, 2003, '7', '2025-03-05', '5', '9.R.001', '52219010000', 1000, 0, 'CRÉDITO ESPECIAL DECRETO 12',
        '01020100', '04', '122', '0001', '2001', '3.3.90.39.00', '1', '500', '1500', 55, '03');
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI,
                        GRUPO_PAT, CHAPA_PAT, MES)
VALUES (3, 1, 2004, '7', '2025-03-05', '5', '9.R.001', '12311010000', 0, 1000, 'BEM MÓVEL SEM GRUPO',
        '', '000123', '03');

-- Partition 4.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI, DESALD, MES)
VALUES (4, 1, 2003, '7', '2025-03-05', '5', '9.R.001', '52219010000', 1000, 0, 'OUTRA PARTIÇÃO', 55, '03');

COMMIT;
