-- The opening notices of the run's bids, on top of the family's and the items'
-- fixtures:
--  10 price registration homologated on 09/03 with validity to 30/11 (8 months),
--     proposals until 09/03, a technical and then a legal opinion in its last
--     session (signed by a lawyer: bar number "MT-12.345"), an open-and-closed
--     electronic dispute under Law 14.133, small-business code 1;
--  12 technique and price, proposals until 12/03, price registration without end of
--     validity and a term of 6 months, no adhesions, open dispute under "14133",
--     execution regime 2;
--  11, 14 and 19 have no opening document; 13 and 14 no commission.
-- The phases of 10, 11 and 14 are given (1, "02" and 0): a bid without a phase is no
-- opening.
UPDATE CADLIC SET DTENV = '2026-03-09', DISCR10 = '30/11/2026', DISCR = 'AQUISIÇÃO DE MATERIAL DE EXPEDIENTE',
                  MICROEMPRESA = '1', EXISTEPREVISAOPARTICIPANT = 'S', ARTIGO_INCISO = 'ART. 28, I, LEI 14.133/2021',
                  MODO_DISPUTA_PE = '1', COMP = '1' WHERE NUMLIC = 10;
UPDATE CADLIC SET COMP = '02' WHERE NUMLIC = 11;
UPDATE CADLIC SET COMP = '0' WHERE NUMLIC = 14;
UPDATE CADLIC SET DTENV = '2026-03-12', DISCR7 = 'TECNICA E PRECO', DISCR = 'CONSTRUÇÃO DA ESCOLA',
                  REGISTROPRECO = 'S', PRAZOEXTP = 'M', PRAZOEX = '6', EXISTEPREVISAOADESAO = 'N',
                  ARTIGO_INCISO = '14133', MODO_DISPUTA_PE = '0', EXECUCAO_OBRA = ' 2' WHERE NUMLIC = 12;

INSERT INTO PARECERLIC (DB, NUMLIC, SESSAO, CODPARECER, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC)
VALUES (3, 10, 1, 0, 'J', 'PARECERISTA DA PRIMEIRA SESSÃO', 'O', '999');
INSERT INTO PARECERLIC (DB, NUMLIC, SESSAO, CODPARECER, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC)
VALUES (3, 10, 2, 1, 'T', 'ENGENHEIRO CICLANO', 'C', '555');
INSERT INTO PARECERLIC (DB, NUMLIC, SESSAO, CODPARECER, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC)
VALUES (3, 10, 2, 2, 'J', 'ADVOGADO FULANO', ' o ', 'MT-12.345');

COMMIT;
