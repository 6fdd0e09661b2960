-- What the LDO, plan-alteration and plan follow-up files of the 2023 layout read
-- beyond the plan 2022-2025 of the 2024 exercise's scripts (110-130): the plan
-- module's parameters (the LDO sends the actions with their values), a January
-- law that brings a new programme with one action for 2023 (the plan's second
-- year), a March law that raises the 2023 value of an altered action of the
-- school programme, and each goal's value for the plan's four years (December's
-- follow-ups send the second, 2023's). Ficha 3's action has nothing in 2023.
INSERT INTO PPA_PARAMETRO (DB, LDO_ZERO) VALUES (1, 'N');

INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTAPROV, DTINIALT, ANOINI, ANOFIM)
VALUES (1, 'PPA', 'IN', 3, '1115', '2023-01-12', '2023-01-12', '2023-01-12', '2022', '2099');
INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTAPROV, DTINIALT, ANOINI, ANOFIM)
VALUES (1, 'PPA', 'AL', 4, '1118', '2023-03-08', '2023-03-08', '2023-03-08', '2022', '2099');
-- Both laws in the court's register as alterations of the plan (14: ALTERACAO_PPA) and of
-- the guidelines (13: ALTERACAO_LDO); 1115, bringing a programme, also as a plan law (07:
-- the PPA file's inclusions).
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '01115', '2023', '07');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '01115', '2023', '13');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '01115', '2023', '14');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '01118', '2023', '13');
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) VALUES (1, 1, '01118', '2023', '14');

-- The programme of law 1115 (taken up by the LDO) and its action, with a line of
-- January outside the budget.
INSERT INTO TABPROGRAMA (DB, PROGRAMA, NOME, OBJETIVO, CLASSIF) VALUES (1, '0009', 'Defesa Civil', 'Prevenir e responder a desastres', '1');
INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA, PPA, LDO, TIPO_LANC, CODLEI) VALUES (1, 9, '0009', 'S', 'S', 'IN', 3);
INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, CODLEI,
                       ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA)
VALUES (1, 201, 1, '06', '182', '2009', 'IN', 9, 3, 0, 45000, 0, 0, 0, 3, 0, 0, '01', '3');
INSERT INTO DESDIS (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO,
                    MODALIDADE, ELEMENTO, DESDOBRO, EXTRA, DOTAC, DT_INSERIR)
VALUES (1, 1, 90, 1, '01', '01', '06', '182', '0009', '2009', '3', '3', '90', '39', '00', 'N', 0, '2023-01-16');

-- The school programme's action as law 1118 altered it, with the alteration.
INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, CODLEI,
                       ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA)
VALUES (1, 202, 1, '12', '361', '1001', 'AL', 2, 1, 0, 3500000, 0, 0, 0, 10, 0, 0, '02', '4');
INSERT INTO PPA_ACAOALT (DB, CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
VALUES (1, 202, 2, 4, 'AL', 0, 250000, 0, 0, 0, 2, 0, 0);

UPDATE PPA_METAS SET ANO1 = INDICER, ANO2 = (INDICER + INDICEF) / 2, ANO3 = INDICEF, ANO4 = INDICEF WHERE DB = 1;

-- Ficha 3's action without its physical goal of 2023 either: nothing in 2023, the LDO
-- leaves it out.
UPDATE PPA_ACOES SET META2 = 0 WHERE DB = 1 AND CODACAO = 3 AND TIPO_LANC = 'NV';
