-- The goals of the plan 2022-2025 (each a goal of the programme's objective and
-- an indicator of the programme), with what the first two reached by December.
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF) VALUES (1, 1, 1, 'Processos administrativos digitalizados', 'PERCENTUAL', 40, 90);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF) VALUES (1, 2, 2, 'Alunos matriculados no ensino fundamental', 'ALUNO', 5000, 6000);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF) VALUES (1, 3, 3, 'Consultas de atenção básica', 'CONSULTA', 10000, 15000);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF) VALUES (1, 4, 4, 'Praças esportivas mantidas', 'UNIDADE', 3, 5);
INSERT INTO PPA_METAS_EXEC (DB, CODMETA, INDICEDEZ) VALUES (1, 1, 75);
INSERT INTO PPA_METAS_EXEC (DB, CODMETA, INDICEDEZ) VALUES (1, 2, 5600);
