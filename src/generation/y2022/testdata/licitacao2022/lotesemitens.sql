-- A bid judged by lot whose lots have no items yet, on top of licitacao.sql: 43, a
-- dispensation (08) of 09/03/2022 sent on 10/03/2022, judged by global price, with its
-- lot 3 "LOTE DE PAPEL" registered and no item row.
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, DISCR7, COMP)
VALUES (43, 3, 1, '000043/22', 'DISPENSA DE LICITAÇÃO', '2022-03-09', '2022-03-10', 'MENOR PRECO GLOBAL', '1');
INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR, MICROEMPRESA) VALUES (3, 43, 3, 'LOTE DE PAPEL', 'N');

COMMIT;
