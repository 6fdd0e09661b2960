-- The goals of the plan 2018-2021 (each a goal of the programme's objective and
-- an indicator of the programme), with each plan year's value; December's
-- follow-ups send what ANO1 holds and the current index (INDICER) of every goal
-- of a programme with a budget line, the sports goal's 0 too. The
-- administration programme keeps its evaluation report, sent beside the files.
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (1, 1, 1, 'Processos administrativos digitalizados', 'PERCENTUAL', 40, 90, 75, 55, 70, 90);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (1, 2, 2, 'Alunos matriculados no ensino fundamental', 'ALUNO', 5000, 6000, 5600, 5300, 5600, 6000);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (1, 3, 3, 'Consultas de atenção básica', 'CONSULTA', 10000, 15000, 12500, 11000, 13000, 15000);
INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (1, 4, 4, 'Praças esportivas mantidas', 'UNIDADE', 0, 5, 0, 2, 4, 5);
UPDATE PPA_PROGRAMA SET ARQDIGITAL = x'255044462D312E340A252052454C41544F52494F204445204156414C4941C7C34F202D2047455354C34F0A2525454F460A'
 WHERE DB = 1 AND CODPROG = 1;
