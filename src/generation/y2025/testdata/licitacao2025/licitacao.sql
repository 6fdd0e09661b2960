-- The 2025 bid files: the immediate-send load of 10/03/2025 for entity 1 in
-- partition 3. Entity 2 and partition 4 hold bids of the same send date that the
-- run must neither report nor mark sent.
INSERT INTO CADCLI (DB, EST, MEXER, EMPRESA, CGC) VALUES (3, 'MT', '2025', 1, '12.345.678/0001-90');
INSERT INTO CADCLI (DB, EST, MEXER, EMPRESA, CGC) VALUES (3, 'MT', '2025', 2, '22.222.222/0001-22');
INSERT INTO CADCLI (DB, EST, MEXER, EMPRESA, CGC) VALUES (4, 'MT', '2025', 1, '11.111.111/0001-11');

-- The run's bids:
--  20 electronic trading session (13 from its text) under Law 14.133 ("14.133"),
--     with its portal record, at its opening (a published notice of situation 1);
--  21 modality 10 judged by lowest price, legal basis spelt "14133", no portal record;
--  22 planned modality 50 without a plan under the old law: the planning fields
--     take their empty values and the flag is "N".
-- Not in the run: 23 already sent, 24 entity 2, 25 partition 4.
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, ENVIOTCE, ESPECIETCE, ARTIGO_INCISO,
                    DISCR7, DTENV, DISCR, COMP)
VALUES (20, 3, 1, '000020/25', 'PREGÃO ELETRÔNICO', '2025-03-02', '2025-03-10', NULL, NULL,
        'Art. 28, I da Lei 14.133/2021', 'MENOR PRECO', '2025-03-09', 'MATERIAL DE LIMPEZA', '1');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, ENVIOTCE, ESPECIETCE, ARTIGO_INCISO,
                    DISCR7, DTENV, DISCR, COMP)
VALUES (21, 3, 1, '000021/25', 'CONCURSO', '2025-03-03', '2025-03-10', 'N', '10', 'LEI 14133', 'MENOR PRECO',
        '2025-03-08', 'PROJETO DA PRAÇA', '0');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, ESPECIETCE, ARTIGO_INCISO,
                    ESPECIETCE_NRO_ORGAO_CARONA, NATUREZATCE, COMP)
VALUES (22, 3, 1, '000022/25', 'CONCORRÊNCIA', '2025-03-04', '2025-03-10', '50', 'Lei 8.666/93', '3', 2, '0');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE, ENVIOTCE)
VALUES (23, 3, 1, '000023/25', 'PREGÃO PRESENCIAL', '2025-02-01', '2025-03-10', 'S');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE)
VALUES (24, 3, 2, '000024/25', 'PREGÃO PRESENCIAL', '2025-03-01', '2025-03-10');
INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE)
VALUES (25, 4, 1, '000025/25', 'PREGÃO PRESENCIAL', '2025-03-01', '2025-03-10');

INSERT INTO CADLIC_PNCP (DB, NUMLIC, SEQUENCIAL, AMPARO_LEGAL) VALUES (3, 20, 15, 3);

INPUT 'tests/support/testdata/licitacao/edital_20.sql';
