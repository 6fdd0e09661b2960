-- runs first: the table the second file builds on
CREATE TABLE ENTIDADE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));
INSERT INTO ENTIDADE VALUES (1, 'Prefeitura Municipal de Cáceres');
