-- Each earmark code points at its group, so that the earmark search shows the group's name.
UPDATE VINCODIGO C SET C.FK_VINGRUPO = (SELECT FIRST 1 G.PK_VINGRUPO FROM VINGRUPO G
                                        WHERE G.VINGRUPO = C.VINGRUPO AND G.DB = C.DB)
WHERE C.FK_VINGRUPO IS NULL;
