-- The 2020 budget of the city hall (entity 1) on partition 3 beside a partition 4: the budget
-- fixtures' base, detailed down to the element, with the 2020 cases added.
INPUT 'tests/support/testdata/orcamento/orcamento.sql';

-- D4 (numbered "S/N", of 25/03) under law 40.
INSERT INTO CADDECRETO (PK_CADDECRETO, DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (5, 3, 'D4', 'S/N', DATE '2020-03-25', '40', DATE '2020-03-01', 'S');
-- By D1 also 12.00 whose type begins with a letter and 7.00 (indicator 2) without kind of
-- resources; by D4 an extraordinary credit of 15.00 (type 3).
INSERT INTO DESALD (DB, EMPRESA, FICHA, DECRETO, DTLAN, VALOR, IE, TIPO_MS, TIPO_RECURSO) VALUES (3, 1, 1, 'D1', DATE '2020-03-10', 12.00, '1', 'Outros ajustes', '2-Excesso de Arrecadação');
INSERT INTO DESALD (DB, EMPRESA, FICHA, DECRETO, DTLAN, VALOR, IE, TIPO_MS, TIPO_RECURSO) VALUES (3, 1, 1, 'D1', DATE '2020-03-10', 7.00, '2', '4-Crédito Suplementar', NULL);
INSERT INTO DESALD (DB, EMPRESA, FICHA, DECRETO, DTLAN, VALOR, IE, TIPO_MS, TIPO_RECURSO) VALUES (3, 1, 1, 'D4', DATE '2020-03-25', 15.00, '1', '3-Crédito Extraordinário', '2-Excesso de Arrecadação');

-- LRF impact estimates of entity 1 with their PDFs: number 3 of 20/11/2019 (before the
-- exercise), number 7 of 15/01/2020; partition 4's of January.
INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, ENTIDADE, CODIGO, DATA, TIPO, DECLARACAO, ATO, NOMEARQ, ARQDIGITAL)
VALUES (3, 1, 1, 3, DATE '2019-11-20', 1, 'S', 'DECRETO 98/2019 - REAJUSTE', 'EST_3.PDF', x'255044462D312E340A2533');
INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, ENTIDADE, CODIGO, DATA, TIPO, DECLARACAO, ATO, NOMEARQ, ARQDIGITAL)
VALUES (3, 1, 1, 7, DATE '2020-01-15', 2, 'N', 'LEI 12/2020 - PISO DO MAGISTÉRIO', 'EST_7.PDF', x'255044462D312E340A2537');
INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, ENTIDADE, CODIGO, DATA, TIPO, DECLARACAO, ATO, NOMEARQ, ARQDIGITAL)
VALUES (4, 1, 1, 7, DATE '2020-01-15', 2, 'N', 'OUTRA PARTICAO', 'EST_P4.PDF', x'2550');
