-- The program's own indexes in the user's tables: the accounting product keeps none of them,
-- and the program creates each one itself where a database has no index that begins with the
-- same columns (src/app/objetosproprios.cpp, at start). Without them the screens and tools
-- below still work, only slower: each statement reads the whole table once per row of another.
SET NAMES UTF8;

-- "Controle de Atas": the bids with a minutes document, a look-up of each bid's documents.
CREATE INDEX IX_ORVEK_DOCUMENTOS_RTF_NUMLIC ON DOCUMENTOS_RTF (NUMLIC);
-- "Código TCE para Carona": the suppliers named as the ordering body of a bid.
CREATE INDEX IX_ORVEK_CADLIC_CARONA ON CADLIC (CODIF_ORGAO_CARONA);
-- The ledger corrections: the lines of one entry of a date, by its number.
CREATE INDEX IX_ORVEK_CONDIA_TCE_SEQ_SAGRES ON CONDIA_TCE (SEQ_SAGRES, UG, DATAE);
COMMIT;
