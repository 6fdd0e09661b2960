-- The annexes of the demo's guidelines law (LDO 1262): the fiscal goals of the
-- exercise and the three years compared, two revenue waivers with their
-- compensations and the fiscal risks of every type the court requires.
INSERT INTO LDO_META (DB, ANO, COD, DESCRICAO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC) VALUES (1, '@ANO@', 1, 'Receita Total', 48500000, 46650000, 50900000, 47100000, 53400000, 47550000);
INSERT INTO LDO_META (DB, ANO, COD, DESCRICAO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC) VALUES (1, '@ANO@', 8, 'Despesa Total', 48500000, 46650000, 50900000, 47100000, 53400000, 47550000);
INSERT INTO LDO_META (DB, ANO, COD, DESCRICAO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC) VALUES (1, '@ANO@', 20, 'Resultado Primário', 1250000, 1202000, 1300000, 1203000, 1350000, 1202500);
INSERT INTO LDO_META (DB, ANO, COD, DESCRICAO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC) VALUES (1, '@ANO@', 24, 'Dívida Consolidada', 6200000, 5963000, 5900000, 5460000, 5600000, 4990000);
INSERT INTO LDO_META (DB, ANO, COD, DESCRICAO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC) VALUES (1, '@ANO@', 25, 'Resultado Nominal', -300000, -288500, -300000, -277600, -300000, -267200);
INSERT INTO LDO_COMPARADA (DB, ANO, COD, DESCRICAO, VANO1, VANO2, VANO3) VALUES (1, '@ANO@', 8, 'Despesa Total', 44100000, 42300000, 40250000);

INSERT INTO LDO_RENUNCIA (DB, ANO, COD, TRIBUTO, VANO1, VALCOMPE, COMPE) VALUES (1, '@ANO@', 1, 'IPTU - Isenção a aposentados de baixa renda', 185000, 185000, 'Atualização da planta genérica de valores');
INSERT INTO LDO_RENUNCIA (DB, ANO, COD, TRIBUTO, VANO1, VALCOMPE, COMPE) VALUES (1, '@ANO@', 2, 'ISSQN - Incentivo a novas empresas', 92000, 92000, 'Intensificação da fiscalização do ISSQN');

INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 1, 1, 'Dívidas em processo de reconhecimento', 120000, 'Reserva de contingência');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 2, 2, 'Avais e garantias concedidas', 0, 'Sem providência: não há garantias concedidas');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 3, 3, 'Demandas judiciais', 350000, 'Reserva de contingência e limitação de empenho');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 4, 4, 'Assunção de passivos', 0, 'Sem providência');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 5, 5, 'Assistências diversas', 40000, 'Remanejamento de dotações');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 6, 6, 'Outros passivos contingentes', 25000, 'Reserva de contingência');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 7, 7, 'Frustração de arrecadação', 480000, 'Limitação de empenho');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 8, 8, 'Restituição de tributos a maior', 15000, 'Reserva de contingência');
INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, 1, 9, 99, 'Outros riscos fiscais', 10000, 'Reserva de contingência');

COMMIT;
