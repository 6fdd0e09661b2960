-- What the budget files of the 2023 layout read beyond the exercise's budget: an
-- approved line without allocation (the planning load's DOTACAO sends it at
-- "0.00"), and the LRF impact estimates, one made in 2022 with its PDF in the
-- row (sent by the planning load beside the file) and one of March.
INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, DOTAC)
VALUES (1, 1, 91, 1, '02', '01', '12', '365', '0002', '1001', 0);
INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, CODIGO, DATA, TIPO, DECLARACAO, ATO, NOMEARQ, ARQDIGITAL)
VALUES (1, 1, 7, '2022-10-20', 1, 'S', 'LEI 1102/2022 - REAJUSTE DO PISO DO MAGISTÉRIO', 'ESTIMATIVA_07.PDF',
        x'255044462D312E340A2520455354494D41544956412030370A25454F460A');
INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, CODIGO, DATA, TIPO, DECLARACAO, ATO)
VALUES (1, 1, 8, '2023-03-14', 2, 'N', 'DECRETO 9/2023 - AMPLIAÇÃO DA COLETA SELETIVA');

-- The 2023 layout finds a budget change's decree by its natural key (DESALD.DECRETO =
-- CADDECRETO.DECRETO, the line by FICHA): the demo's decrees and their movements carry it
-- beside the surrogate link, as the product keeps both.
UPDATE CADDECRETO SET DECRETO = 31 WHERE DB = 1 AND DECRETONUM = '31' AND DECRETO IS NULL;
UPDATE DESALD D SET DECRETO = (SELECT C.DECRETO FROM CADDECRETO C WHERE C.PK_CADDECRETO = D.FK_DECRETO)
 WHERE D.DB = 1 AND D.FK_DECRETO IS NOT NULL AND D.DECRETO IS NULL;
