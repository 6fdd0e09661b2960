-- For the failed March run (with marco2020.sql): a line without entry number (the first
-- pass numbers it) and a trigger that refuses the gap closing's new number 12.
INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) VALUES (3, 1, 2091, NULL, '2020-03-20', '5', '3.R.001', '11111190100', 0, 0, 'SEM NUMERO');
CREATE EXCEPTION E_NUMERO_RECUSADO 'Número recusado';
SET TERM ^ ;
CREATE TRIGGER TBU_CONDIA_SEQ FOR CONDIA_TCE ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  IF (NEW.SEQ_SAGRES = '12') THEN
    EXCEPTION E_NUMERO_RECUSADO;
END^
SET TERM ; ^
COMMIT;
