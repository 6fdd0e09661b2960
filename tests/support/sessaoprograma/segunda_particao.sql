-- A second partition beside the demo's (partition 1) in the same exercise database: the
-- neighbouring municipality of Nobres, whose client row and entities look like the demo's
-- (the same entity codes, exercise and options), so that a query that forgets the partition
-- mixes the two.
SET NAMES UTF8;

INSERT INTO TABDB (DB, NOME) VALUES (2, 'NOBRES');

INSERT INTO CADCLI (DB, EST, MEXER, CGC, CLNT1, CID, CIDADE_IBGE, ENDERE, EMPRESA, SEMXML, PCASP,
                    CARREGA_XML, CONTROLE_RESERVA, CICLO_PPA, ORDCRE, ZOVEV_NIVELDETALHA, ZOVEV_CONTRATO,
                    ZOVEV_NUMLIC, ZOVEV_COM_REGISTRO, ZOVEV_COM_ASSINATURA, ZOVEV_VERIFICA_RECEITA_DESPESA,
                    ZOVEV_CONTA, ZOVEV_ANOINSCRICAO)
VALUES (2, 'MT', '2026', '03507548/0001-10', 'MUNICÍPIO DE NOBRES', 'NOBRES', '5105903', 'RUA CUIABÁ, 10 - CENTRO',
        1, 'N', 'S', 'N', 'S', 2026, 'N', 'E', 'P', 'S', 'N', 'N', 'N', 'C', '2026');

INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, COD_TCE, TIPO, MNOME,
                        NOME_AUTORID, CPF_AUTORID, CARGO_AUTORID, INIMANDATO_AUTORID, FIMMANDATO_AUTORID,
                        NOME_CONT, CPF_CONT, CRC_CONT, UF_CRC_CONT)
VALUES (2, 1, 'PREFEITURA MUNICIPAL DE NOBRES', '03.507.548/0001-10', 'RUA CUIABÁ, 10', 'CENTRO', '78460-000',
        '(65)3376-1100', '3333333', 1, 'N', 'PEDRO ALVES NUNES', '390.533.447-05', 'PREFEITO MUNICIPAL', '2025',
        '2028', 'ANA LÚCIA REIS', '168.995.350-09', 'MT-054321/O-2', 'MT');

INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, COD_TCE, TIPO, MNOME,
                        NOME_AUTORID, CPF_AUTORID, CARGO_AUTORID, INIMANDATO_AUTORID, FIMMANDATO_AUTORID)
VALUES (2, 2, 'CÂMARA MUNICIPAL DE NOBRES', '03.507.549/0001-64', 'RUA CUIABÁ, 20', 'CENTRO', '78460-000',
        '(65)3376-2200', '4444444', 2, 'T', 'LUÍS CARLOS BRAGA', '111.444.777-35', 'PRESIDENTE DA CÂMARA', '2025',
        '2026');

-- Nobres' pension fund, of the same code as the demo's.
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, COD_TCE, TIPO, MNOME)
VALUES (2, 3, 'INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES DE NOBRES', '03.507.550/0001-90', 'RUA CUIABÁ, 30', 'CENTRO',
        '78460-000', '(65)3376-3300', '5555555', 8, 'N');

-- Entity 0: the runs of every entity of the municipality.
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (2, 0, 'TODAS AS ENTIDADES DE NOBRES', 1);

-- Nobres' FUNDEB deductions with their court codes, which the generation form requires of a
-- city hall before a run.
INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE)
VALUES (2, 901, '9517180121', '17180121', '1.7.1.8.01.2.1.00.00.00');

INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'DADIRE', 'CONTROLE_EXTRA', 'N');
INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'DADIRE', 'HABIL_FONRO', 'S');
INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'DADIRE', 'RECEITA_DETALHE', 'S');

COMMIT;

-- What Nobres' screens look up: the law that created its councils (the demo's council law has
-- the same number) and a person of its register, a council member.
INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA)
VALUES (2, 1, '00031', '2026', '3-Municipal', '01-Ordinária', '2026-01-20', '2026-01-21', 'N');
INSERT INTO DESFOR (DB, CODIF, CODTIP, NOME, INSMF) VALUES (2, 10, '02', 'Ana Reis', '529.982.247-25');
COMMIT;

-- A branch of the bank the demo also uses, with the demo's branch number, registered in March
-- (as the demo's) without its court code, and the city hall's account in it.
INSERT INTO AGENCIA (DB, AGENCIA, BANCO, NOME, NOMEAGENCIA, DT_INSERIR, AGENCIA_XML)
VALUES (2, '3401', '104', 'Nobres', 'AGÊNCIA NOBRES', DATE '2026-03-05', NULL);
INSERT INTO DESCON (DB, CONTA, NOME, EMPRESA, BANCO, AGENCIA, CONTAC, CLASSPI, BALCO, BALCO_TCE, DTLAN, DATA_ENCERRA)
VALUES (2, '2002', 'APLICAÇÃO FUNDEB - CAIXA', 1, '104', '3401', '4455-1', '2', '311401', '11111190102', DATE '2025-06-02', NULL);
COMMIT;

-- Nobres' tomada de preços of March, marked for the immediate-send load of 10/03 like the
-- demo's bids of that day, not yet sent.
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DISCR, DATAE, DTPUB, COMP, DTENVIO_TCE)
VALUES (21, 2, 1, '000001/26', 'TOMADA DE PREÇOS', 'CONSTRUÇÃO DA QUADRA DA ESCOLA', '2026-03-02', '2026-03-04', '1',
        '2026-03-10');
INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, LICITACAO, DTENVIO_TCE) VALUES (21, 2, 1, 'TP 001/2026', '2026-03-10');
COMMIT;
