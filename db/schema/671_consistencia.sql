-- The commitment situation at a date, as the consistency report reads it: one row per
-- commitment of the exercise dated up to that day, with its committed, liquidated and paid
-- amounts. The commitments' table is created by a later script, hence the dynamic statement.
SET TERM ^ ;
CREATE PROCEDURE CALCULA_SITUACAO (DATA DATE)
RETURNS (PKEMP INTEGER, NEMPG INTEGER, TPEM VARCHAR(2), FICHA INTEGER, DB INTEGER,
         VADEM NUMERIC(18, 2), VALIQ NUMERIC(18, 2), VAPAG NUMERIC(18, 2))
AS
BEGIN
    FOR EXECUTE STATEMENT ('SELECT PKEMP, NEMPG, TPEM, FICHA, DB, VADEM, VALIQ, VAPAG FROM DESPES WHERE DATAE <= ?')
        (:DATA)
        INTO :PKEMP, :NEMPG, :TPEM, :FICHA, :DB, :VADEM, :VALIQ, :VAPAG
    DO SUSPEND;
END^
SET TERM ; ^
