-- The client of the court-ledger fixtures at the detail level "E" with contracts by
-- period ("P"), on partition 3, the run's, and on partition 4.
INSERT INTO CADCLI (DB, MEXER, CGC, ZOVEV_NIVELDETALHA, ZOVEV_CONTRATO) VALUES (3, '@ANO@', '15024018/0001-09', 'E', 'P');
INSERT INTO CADCLI (DB, MEXER, CGC, ZOVEV_NIVELDETALHA, ZOVEV_CONTRATO) VALUES (4, '@ANO@', '99999999/0001-99', 'E', 'P');
