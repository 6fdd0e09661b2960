-- Applied over the shared schema by the tests of the immediate-send marking: the
-- bids' two lock triggers are made to refuse every change (so a marking made with
-- them active fails), and a third trigger fails on purpose for the bid whose
-- process number is 'FALHA'.
CREATE EXCEPTION E_CADLIC_BLOQUEADA 'Licitação bloqueada para alteração';

SET TERM ^ ;
CREATE OR ALTER TRIGGER TBU_CADLIC_BLOQUEIO FOR CADLIC ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  EXCEPTION E_CADLIC_BLOQUEADA;
END^
CREATE OR ALTER TRIGGER TBU_CADLIC_BLOQUEIO_ENTIDADE FOR CADLIC ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  EXCEPTION E_CADLIC_BLOQUEADA;
END^
CREATE TRIGGER TBU_CADLIC_FALHA_TESTE FOR CADLIC ACTIVE BEFORE UPDATE POSITION 2 AS
BEGIN
  IF (NEW.PROCLIC = 'FALHA') THEN
    EXCEPTION E_CADLIC_BLOQUEADA 'Falha de teste na licitação';
END^
SET TERM ; ^
