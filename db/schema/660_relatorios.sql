-- Report layouts kept in the exercise database, so that a changed layout reaches every
-- workstation. PASTA 0 holds the annex layouts; FORMULARIO and COMPONENTE are the owner and the
-- report in upper case; PADRAO 'S' marks the default of a pair. MODIFICADO and EXCLUIDO are
-- date-times kept as floating day counts (days since 30/12/1899). A new row comes with CODIGO 0
-- and gets its key here.
CREATE SEQUENCE GEN_RB_RELATORIOS_ID;

CREATE TABLE RB_RELATORIOS (
    PASTA          INTEGER NOT NULL,
    CODIGO         INTEGER NOT NULL,
    NOME           VARCHAR(60) NOT NULL,
    TAMANHO        INTEGER,
    TIPO           INTEGER NOT NULL,
    MODIFICADO     DOUBLE PRECISION NOT NULL,
    EXCLUIDO       DOUBLE PRECISION,
    LAYOUT         BLOB SUB_TYPE 0,
    FORMULARIO     VARCHAR(100),
    PADRAO         VARCHAR(1),
    COMPONENTE     VARCHAR(100),
    CHAVE_NORVALIS INTEGER,
    CONSTRAINT PK_RB_RELATORIOS PRIMARY KEY (CODIGO)
);

SET TERM ^ ;
CREATE TRIGGER RB_RELATORIOS_BI FOR RB_RELATORIOS ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
    NEW.CODIGO = NEXT VALUE FOR GEN_RB_RELATORIOS_ID;
END^
SET TERM ; ^
