-- A bid judged by lot whose lot has no items yet, on top of licitacao.sql: 43, a
-- dispensation (08) of 09/03/2021 sent on 15/03/2021, judged by global price, with its
-- lot 3 "LOTE DE PAPEL" registered and no item row.
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, DISCR7, COMP)
VALUES (43, 3, 1, '000043/21', 'DISPENSA DE LICITAÇÃO', '2021-03-09', '2021-03-15', 'MENOR PRECO GLOBAL', '1');
INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR, MICROEMPRESA) VALUES (3, 43, 3, 'LOTE DE PAPEL', 'N');

COMMIT;
