-- Material requisitions of the prefecture waiting for the commitment that pays them
-- (manual entry 24.00).
INSERT INTO REQUI (DB, EMPRESA, REQUI, DATAE) VALUES (1, 1, '000001/26', '@ANO@-03-02 09:00:00');
INSERT INTO REQUI (DB, EMPRESA, REQUI, DATAE) VALUES (1, 1, '000002/26', '@ANO@-03-16 14:30:00');
