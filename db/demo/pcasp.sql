-- Demo chart-of-accounts database: its version row (the chart's own tables come with the
-- subsystems that read them).
SET NAMES UTF8;
INSERT INTO VERSAO (VERSAO, NROSCRIPT, NROVERSAO, NROVERSAOEVENTO) VALUES ('8.0.18', 18700, 1, 1);
COMMIT;
