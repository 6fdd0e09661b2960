-- Material requisitions of the prefecture waiting for the commitment that pays them
-- (manual entry 24.00).
INSERT INTO REQUI (DB, EMPRESA, REQUI, DATAE) VALUES (1, 1, '000001/26', '@ANO@-03-02 09:00:00');
INSERT INTO REQUI (DB, EMPRESA, REQUI, DATAE) VALUES (1, 1, '000002/26', '@ANO@-03-16 14:30:00');
-- Asset write-off types (manual entry 20.00): the sale is used by the December write-off of
-- the printer and has no court type yet; the donation type is used by no movement.
INSERT INTO PT_CADBAI (DB, CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (1, 1, 'ALIENAÇÃO POR LEILÃO', NULL);
INSERT INTO PT_CADBAI (DB, CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (1, 2, 'DOAÇÃO A OUTRO ÓRGÃO', 2);
INSERT INTO PT_MOVBEM (DB, FK_PT_CADPAT, CODIGO_PAT_MOV, CODIGO_MOV, DATA_MOV, DT_CONTABIL, TIPO_MOV, VALOR_MOV,
                       CODIGO_CPL_MOV, CODIGO_BAI_MOV)
VALUES (1, (SELECT PK_PT_CADPAT FROM PT_CADPAT WHERE DB = 1 AND CODIGO_PAT = 3712), 3712, 2, '@ANO@-12-10', '@ANO@-12-10', 'B',
        4200.00, '12311020100', 1);
