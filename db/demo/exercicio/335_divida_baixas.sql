-- Demo write-offs of partition 1's active debt (inscriptions of 350_dividas.sql, linked by their
-- numbers, which the write-offs carry): part of the older property tax paid in March and the
-- remainder remitted by law; the older non-tax fine written off by prescription. And the fiscal
-- risks of the PPA/LDO module that the LDO screen imports.
INSERT INTO ZOVEV_BXDIVTRIB (DB, CODINSC, EMPRESA, MODALIDADE, VLRPRINCIPAL, VLRENCARGOS, DTBAIXA, LEI_NUMERO, ANOLEI, MOTIVO, DTINSC, ANOREF, CODRE, TIPO)
VALUES (1, 3511, 1, '5', 6000.00, 412.37, DATE '@ANO@-03-12', NULL, NULL, NULL, DATE '2025-01-10', '2024', '1112.50.0.3.00.00.00.00', '1');
INSERT INTO ZOVEV_BXDIVTRIB (DB, CODINSC, EMPRESA, MODALIDADE, VLRPRINCIPAL, VLRENCARGOS, DTBAIXA, LEI_NUMERO, ANOLEI, MOTIVO, DTINSC, ANOREF, CODRE, TIPO)
VALUES (1, 3511, 1, '2', 1250.00, 0.00, DATE '@ANO@-03-20', 12, '2021', 'REMISSÃO DE DÉBITOS DE PEQUENO VALOR', DATE '2025-01-10', '2024', '1112.50.0.3.00.00.00.00', '1');
INSERT INTO ZOVEV_BXDIVNTRIB (DB, CODINSC, EMPRESA, MODALIDADE, VLRPRINCIPAL, VLRENCARGOS, DTBAIXA, LEI_NUMERO, ANOLEI, MOTIVO, DTINSC, ANOREF, CODRE)
VALUES (1, 3502, 1, '7', 3400.00, 0.00, DATE '@ANO@-03-27', NULL, NULL, 'PRESCRIÇÃO QUINQUENAL', DATE '2024-06-14', '2023', '1911.01.1.1.00.00.00.00');

INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (1, 1, 'Demandas Judiciais', 350000.00, 'Abertura de créditos adicionais a partir da reserva de contingência');
INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (1, 2, 'Frustração de Arrecadação', 420000.00, 'Limitação de empenho e movimentação financeira');
INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (1, 3, 'Total', 770000.00, NULL);
