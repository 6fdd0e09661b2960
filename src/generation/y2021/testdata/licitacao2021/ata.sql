-- A price registration whose minute comes from its document, on top of licitacao.sql:
--  57 a trading session (12) of process 000057/21 homologated on 09/03/2021, signed on
--     11/03/2021, without its own minute number ("/") nor price registration (end one
--     year after the signature); its supplier 901's row carries the minute
--     00000000020/2021, its minute document addressed to 901 (model 20, a DOC file)
--     carries 00000000016/2021; published on 12/03/2021; judged by two committees (1 of
--     licitacao.sql and 3), whose join must not send its minute twice.
INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 901, 'BETA LTDA', '22222222000122');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, COMP, REGISTROPRECO, DTHOM, DTENC,
                    CONTROLE_ATA_RP)
VALUES (57, 3, 1, '000057/21', 'PREGÃO PRESENCIAL', '2021-03-02', '2021-03-15', '3', 'S', '2021-03-09', '2021-03-11', '/');
INSERT INTO PROLIC (DB, NUMLIC, CODIF, CONTROLE_ATA_RP) VALUES (3, 57, 901, '00000000020/2021');
INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMLIC, TIPO, NUMERO, CHAVE, CODIF, DATADOC, TPARQDIGITAL, ARQDIGITAL,
                            CONTROLE_ATA_RP)
VALUES (3, 571, 57, 20, 3, '57', 901, '2021-03-11', 'DOC', x'D0CF11E0617461', '00000000016/2021');
INSERT INTO PUBLICLIC (CODPUBL, DB, NUMLIC, DTPUB, NOMPUBL) VALUES (571, 3, 57, '2021-03-12', 'DIÁRIO OFICIAL');
INSERT INTO DOCUMENTOS_RTF_PUBLICLIC (DB, CODIGO, ID_DOC, NUMLIC, CODPUBL) VALUES (3, 3, 571, 57, 571);
INSERT INTO COMISSAO (PK_COMISSAO, DB, CODCOMISS, PORTARIA, DATA) VALUES (3, 3, 3, 'Portaria 9', '2021-02-01');
INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, FK_COMISSAO) VALUES (3, 57, 1, 1);
INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, FK_COMISSAO) VALUES (3, 57, 3, 3);

COMMIT;
