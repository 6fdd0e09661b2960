-- The city hall's assets of April (partition 1), for the assets load of the 2020 layout:
-- a set of school desks bought in April with its invoice, and the school bus's first
-- depreciation, dated on the last day of April and booked in May (the 2020 movement file
-- takes a movement by its own date). The builder sets the exercise year in @ANO@.
SET NAMES UTF8;

INSERT INTO PT_CADPAT (DB, CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT, CODIGO_TIP_PAT, DATAE_PAT, ORIG_PAT, VALAQU_PAT,
                       VALRES_PAT, NOTA_PAT, DT_CONTABIL, CODIGO_CPL_PAT, DISCR_PAT, EMPRESA_PAT)
VALUES (1, 8001, '061', '008001', '1', '@ANO@-04-14', 'C', 18600.00, 1860.00, '004417', '@ANO@-04-14', '12311020100',
        'CONJUNTO DE 60 CARTEIRAS ESCOLARES', 1);

INSERT INTO PT_MOVBEM (DB, FK_PT_CADPAT, CODIGO_PAT_MOV, CODIGO_MOV, DATA_MOV, DT_CONTABIL, TIPO_MOV, VALOR_MOV, CODIGO_CPL_MOV)
VALUES (1, (SELECT PK_PT_CADPAT FROM PT_CADPAT WHERE DB = 1 AND CODIGO_PAT = 8001), 8001, 1, '@ANO@-04-14', '@ANO@-04-14', 'A',
        18600.00, '12311020100');
INSERT INTO PT_MOVBEM (DB, FK_PT_CADPAT, CODIGO_PAT_MOV, CODIGO_MOV, DATA_MOV, DT_CONTABIL, TIPO_MOV, VALOR_MOV,
                       DEPRECIACAO_MOV, CODIGO_CPL_MOV)
VALUES (1, (SELECT PK_PT_CADPAT FROM PT_CADPAT WHERE DB = 1 AND CODIGO_PAT = 3711), 3711, 2, '@ANO@-04-30', '@ANO@-05-04', 'R',
        -2887.50, 'S', '12311030100');
