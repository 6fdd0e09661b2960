-- The municipality's fund-source catalogues (partition 1, Mato Grosso): a few parts as the
-- court lists them and, as users leave them behind, an old code the court no longer accepts;
-- the federal STN codes with one left from an old layout; the city's coordinate ranges.

INSERT INTO FONINDUSO (PK_FONINDUSO, DB, FONINDUSO, DESCRICAO) VALUES (-1, 1, '1', 'Recursos não destinados à contrapartida');
INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONTIPO, FONGRUPODESC) VALUES (-1, 1, '1', NULL, 'Recursos do exercício corrente');
INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONTIPO, FONGRUPODESC) VALUES (-1, 1, '2', NULL, 'Recursos de exercícios anteriores');
INSERT INTO FONCODIGO (PK_FONCODIGO, DB, FONCODIGO, TIPO, FONCODIGODESC, VINCULADO)
VALUES (-1, 1, '500', 'P', 'Recursos não vinculados de impostos', 'N');
INSERT INTO FONCODIGO (PK_FONCODIGO, DB, FONCODIGO, TIPO, FONCODIGODESC, VINCULADO)
VALUES (-1, 1, '12', 'P', 'Recursos destinados à manutenção e desenvolvimento do ensino', 'S');
INSERT INTO FONRO (PK_FONRO, DB, FONRO, DESCRICAO) VALUES (-1, 1, 0, 'Sem detalhamento');
INSERT INTO VINGRUPO (PK_VINGRUPO, DB, VINGRUPO, VINGRUPONOME) VALUES (-1, 1, '100', 'Recursos ordinários');
INSERT INTO VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, VINCODIGONOME, DETALHAMENTO, PADRAO)
VALUES (-1, 1, '100', '000', 'Recursos ordinários', 'Recursos ordinários', 'S');

INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME) VALUES (-1, 1, '1.500', 'Recursos não Vinculados de Impostos');
INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME)
VALUES (-1, 1, '1.863', 'Recursos de Contribuição para o Custeio do Serviço de Iluminação Pública');
INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME) VALUES (-1, 1, '1.86', 'Código incompleto de leiaute antigo');

INSERT INTO TABMUNICIPIO (CODIGO, NOME, UF, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, LONGITUDE_MAXIMA)
VALUES ('5103007', 'CHAPADA DOS GUIMARÃES', 'MT', -15.98000000, -14.45000000, -56.18000000, -54.85000000);
