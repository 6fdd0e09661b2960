-- An active-debt inscription keeps its write-offs and collections: deleting one that still has
-- any is refused, so that no write-off or collection is left pointing at a missing inscription
-- (the submission files would carry them). The link is CODINSC = CODIGO, as the screens show it.
-- A trigger rather than a foreign key: inscription codes are not unique across stored data
-- (rows copied from other years and partitions), which a foreign key would require.
CREATE EXCEPTION E_INSCDIV_COM_LANCAMENTOS 'A inscrição possui baixas ou execuções lançadas e não pode ser excluída.';

SET TERM ^ ;
CREATE TRIGGER TBD_ZOVEV_INSCDIVTRIB FOR ZOVEV_INSCDIVTRIB ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM ZOVEV_BXDIVTRIB B WHERE B.CODINSC = OLD.CODIGO)
      OR EXISTS (SELECT 1 FROM ZOVEV_EXECDIVTRIB E WHERE E.CODINSC = OLD.CODIGO)) THEN
    EXCEPTION E_INSCDIV_COM_LANCAMENTOS;
END^

CREATE TRIGGER TBD_ZOVEV_INSCDIVNTRIB FOR ZOVEV_INSCDIVNTRIB ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM ZOVEV_BXDIVNTRIB B WHERE B.CODINSC = OLD.CODIGO)
      OR EXISTS (SELECT 1 FROM ZOVEV_EXECDIVNTRIB E WHERE E.CODINSC = OLD.CODIGO)) THEN
    EXCEPTION E_INSCDIV_COM_LANCAMENTOS;
END^
SET TERM ; ^
