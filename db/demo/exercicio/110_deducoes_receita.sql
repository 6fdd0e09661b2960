-- Demo revenue deductions of the city hall (partition 1): the FUNDEB deductions (codes
-- starting with 95) with the revenue each one reduces and its court code, which the
-- generation form requires before a run of a city hall. Loaded after exercicio.sql.
SET NAMES UTF8;

INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE)
VALUES (1, 901, '9517180121', '17180121', '1.7.1.8.01.2.1.00.00.00');
INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE)
VALUES (1, 902, '9517280111', '17280111', '1.7.2.8.01.1.1.00.00.00');

COMMIT;
