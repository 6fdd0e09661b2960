-- The month's public-debt movements of the 2025 layout (partition 3, exercise 2025,
-- entity 1): the court module's tables (no DIVIDA_INTEG parameter), debt 1 paid by
-- commitment 77 of element 71, registered without the surrogate links (its
-- liquidation's FK_DESPES and its own FK_DESDIS empty), liquidated on 05/03 and paid on
-- 12/03 (instalment 1, due on 10/03); partition 4 has a budget line of the same FICHA.
SET NAMES UTF8;

INPUT 'tests/support/testdata/contabil/prefeituras.sql';

INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, ORGAO, UNIDADE) VALUES (9501, 3, 1, 40, '02', '01');
INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, ORGAO, UNIDADE) VALUES (9502, 4, 1, 40, '09', '09');
INSERT INTO DESPES (PK_DESPES, DB, FK_DESDIS, FICHA, NEMPG, DATAE, PKEMP, ELEMENTO, CATEC, ZOVEV_DIVIDA)
VALUES (8501, 3, NULL, 40, 77, DATE '2025-02-01', 7501, '71', '4.6.90.71', 1);
INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, DATAE, VADEM, VENCI) VALUES (3, 7501, NULL, 1, DATE '2025-03-05', 7500.00, DATE '2025-03-10');
INSERT INTO DESSUB (DB, PKEMP, NUMSUB, NUMLIQ, PARCELA_DIVIDA) VALUES (3, 7501, 11, 1, 1);
INSERT INTO RATEIO_PAGAMENTO (DB, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA) VALUES (3, 7501, 11, DATE '2025-03-12', 7500.00, 1);

COMMIT;
