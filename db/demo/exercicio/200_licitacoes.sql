-- Bids of the demo exercise, all of the city hall (entity 1, partition 1): a
-- trading session already sent to the court and homologated, a tomada de preços whose
-- opening was published and which carries the send date 10/03 of the year for an
-- immediate-send load, and a direct purchase still being prepared. The builder sets
-- the exercise year in :ANO; the process number ends in its two last digits.
SET NAMES UTF8;

INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTPUB, DTHOM, COMP, DTENVIO_TCE, ENVIOTCE)
VALUES (1, 1, 1, '000001/' || SUBSTRING('@ANO@' FROM 3 FOR 2), 'PREGÃO PRESENCIAL', '@ANO@-01-12',
        '@ANO@-01-14', '@ANO@-02-09', '3', '@ANO@-02-20', 'S');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTPUB, COMP, DTENVIO_TCE)
VALUES (2, 1, 1, '000002/' || SUBSTRING('@ANO@' FROM 3 FOR 2), 'TOMADA DE PREÇOS', '@ANO@-03-02',
        '@ANO@-03-04', '1', '@ANO@-03-10');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, COMP)
VALUES (3, 1, 1, '000003/' || SUBSTRING('@ANO@' FROM 3 FOR 2), 'DISPENSA DE LICITAÇÃO', '@ANO@-03-16', '0');

INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, LICITACAO, DTENVIO_TCE, ENVIOU_TCE)
VALUES (1, 1, 1, 'PP 001/@ANO@', '@ANO@-02-20', 'S');
INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, LICITACAO, DTENVIO_TCE)
VALUES (2, 1, 1, 'TP 001/@ANO@', '@ANO@-03-10');
INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, LICITACAO)
VALUES (3, 1, 1, 'DL 001/@ANO@');

-- Opening (1) and homologation (5) of the trading session, opening of the tomada de preços.
INSERT INTO PUBLICLIC (DB, NUMLIC, DTPUB, HORAPUB, TIPOPUB) VALUES (1, 1, '@ANO@-01-14', '08:00', 1);
INSERT INTO PUBLICLIC (DB, NUMLIC, DTPUB, HORAPUB, TIPOPUB) VALUES (1, 1, '@ANO@-02-09', '09:30', 5);
INSERT INTO PUBLICLIC (DB, NUMLIC, DTPUB, HORAPUB, TIPOPUB) VALUES (1, 2, '@ANO@-03-04', '08:00', 1);

COMMIT;
