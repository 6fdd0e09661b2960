-- What the annexes of bids, contracts, assets and bank accounts need on top of the demo's own
-- rows, so that each prints for the city hall (entity 1) in March: the direct purchase of March
-- adjudicated and homologated with two winners (never sent to the court), the contract's
-- supplier, the amendment's contract and reason, the assets' sector and department with the
-- bus's commitment, the tractor's write-off, the bank balances of the reconciled lines and the
-- commitments' expense categories of the programme follow-up. Loaded after 402 (bank entries)
-- and 371 (assets); the builder sets the exercise year in @ANO@.
SET NAMES UTF8;

-- the direct purchase of March (never sent to the court) adjudicated and homologated with two
-- winners
UPDATE CADLIC SET DTADJ = '@ANO@-03-17', DTHOM = '@ANO@-03-18' WHERE DB = 1 AND NUMLIC = 3;
INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, SUBEM, QUAN1, VAUN1, FK_CADEST)
SELECT 1, 3, 1001, CADPRO, 1, 1, 300, 23.90, PK_CADEST FROM CADEST WHERE DB = 1 AND CADPRO = '000.001.0001';
INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, SUBEM, QUAN1, VAUN1, FK_CADEST)
SELECT 1, 3, 1002, CADPRO, 2, 1, 120, 8.75, PK_CADEST FROM CADEST WHERE DB = 1 AND CADPRO = '000.001.0001';

-- the school contract's supplier (its DESFOR key) and the amendment's contract and reason
UPDATE CONTRATOS C SET FK_CODIF = (SELECT FIRST 1 F.PK_DESFOR FROM DESFOR F WHERE F.DB = C.DB AND F.CODIF = C.CODIF)
WHERE C.DB = 1;
UPDATE CONTRATOSADITAMENTO A
SET FK_CONTRATOS = (SELECT FIRST 1 C.PK_CONTRATOS FROM CONTRATOS C WHERE C.DB = A.DB AND C.CODIGO = A.CONTRATO),
    DESCRICAO = 'ACRÉSCIMO DE SERVIÇOS DE PINTURA DAS SALAS DE AULA'
WHERE A.DB = 1 AND A.CONTRATO = '0003/' || SUBSTRING('@ANO@' FROM 3 FOR 2);

-- the assets' present sector, in the education department of entity 1
INSERT INTO PT_CADPATD (DB, CODIGO_DES, EMPRESA_DES) VALUES (1, 1, 1);
INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET) VALUES (1, 1, 1);
UPDATE PT_CADPAT SET CODIGO_SET_ATU_PAT = 1 WHERE DB = 1 AND CODIGO_PAT IN (3711, 3712, 3713);
UPDATE PT_CADPAT SET NEMPG_PAT = 18, PROCLIC_PAT = '000001/' || SUBSTRING('@ANO@' FROM 3 FOR 2) WHERE DB = 1 AND CODIGO_PAT = 3711;
INSERT INTO PT_CADPAT_EMPEN (DB, CODIGO_PAT_PTE, NEMPG_PTE, VADEM_PTE) VALUES (1, 3711, 18, 385000.00);
-- the tractor given to another organ at the end of March
INSERT INTO PT_MOVBEM (DB, FK_PT_CADPAT, CODIGO_PAT_MOV, CODIGO_MOV, DATA_MOV, DT_CONTABIL, TIPO_MOV, VALOR_MOV, CODIGO_BAI_MOV,
                       CODIGO_CPL_MOV)
VALUES (1, (SELECT PK_PT_CADPAT FROM PT_CADPAT WHERE DB = 1 AND CODIGO_PAT = 3713), 3713, 4, '@ANO@-03-30', '@ANO@-03-30', 'B',
        220425.00, 2, '12311030100');

-- bank annex: the accounts' short names, the bank account's funding source and the bank
-- balances of the reconciled lines (the bank's own figure is the line's balance)
UPDATE DESCON SET RECUR = 'MOVIMENTO GERAL' WHERE DB = 1 AND CONTA = '4022';
UPDATE DESCON SET RECUR = 'CÂMARA' WHERE DB = 1 AND CONTA = '4023';
UPDATE DESCON_DETALHE SET FONINDUSO = '1', FONGRUPO = '500', FONCODIGO = '0000', FONRO = '0'
WHERE DB = 1 AND CONTA IN ('4022', '4023');
UPDATE CONCILIA_LINHA SET SALDOBANCO = SALDO WHERE GRUPO = 5;

-- follow-up of programmes and actions: each commitment's expense category
UPDATE DESPES D SET FK_TABCATEC = (SELECT FIRST 1 T.PK_TABCATEC FROM TABCATEC T WHERE T.DB = D.DB AND T.CATEC = D.CATEC)
WHERE D.DB = 1;
