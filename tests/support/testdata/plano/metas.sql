-- The goals of the plan fixtures: 1 and 2 of programme 1 (2 reached nothing and
-- started at 0, and has no value in the plan's first year), 3 of programme 2;
-- partition 4's.
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (3, 1, 1, 'Processos digitalizados', 'PERCENTUAL', 40, 90, 50, 60, 70, 90);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (3, 2, 1, 'Atos publicados no prazo', 'PERCENTUAL', 0, 100, 0, 80, 90, 100);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (3, 3, 2, 'Alunos matriculados', 'ALUNO', 5000, 6000, 5200, 5400, 5600, 6000);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (4, 4, 1, 'Outra partição', 'UNIDADE', 9, 9, 9, 9, 9, 9);
