-- The generation's run lock (one generation at a time per exercise database). Row 1
-- is the lock: a run updates it without committing for as long as it lasts, so a
-- second run gets a lock conflict at once, and the engine lets go of it with the
-- connection of a process that dies. Row 2 names the run that holds it (user,
-- machine, program, process, start, and TRANSACAO, the number of the transaction
-- that holds row 1) and is cleared when the run lets go: a refused run names the
-- holder only when TRANSACAO is the transaction its conflict met, and a run that
-- finds the row still set knows the run before it did not finish. The SELO_ columns
-- of row 2 are written in the run's own transaction with what its hash file will
-- vouch for (folder, the file's lines, every file it put in the folder with its MD5,
-- the PDFs too, the bids it marked sent) and cleared once that
-- file is in place: a run that died after its commit is known, and completed, by the
-- next. Row 3 holds, committed before a run's files replace anything in its folder,
-- where what they replace is kept aside (TRANSACAO, SELO_PASTA, SELO_ARQUIVOS); row 4
-- names, in TRANSACAO, the last run whose writes the database kept after that: a run
-- that died in between is known by the next, which puts its folder back. From ID 10 on,
-- one row per folder (SELO_PASTA) and load (SELO_CARGA: load type, entity, month or send
-- date, partition) keeps the packet the last signed run of that load there vouched for,
-- written in its transaction: every file with its MD5, a PDF with the XML that names it
-- (SELO_ARQUIVOS), and the hash file's content (SELO_HASH); a folder is ready to send for a
-- load only when it holds exactly that load's packet. The
-- program adds rows 1 to 4, and creates the table (or the columns it lacks) in a database
-- that lacks them.
CREATE TABLE ZOVEV_GERACAO_TRAVA (
    ID        INTEGER NOT NULL PRIMARY KEY,
    USUARIO   VARCHAR(63),
    MAQUINA   VARCHAR(255),
    PROGRAMA  VARCHAR(255),
    PID       INTEGER,
    INICIO    TIMESTAMP,
    TRANSACAO BIGINT,
    SELO_PASTA VARCHAR(2000) CHARACTER SET UTF8,
    SELO_HASH BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
    SELO_LICITACOES BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
    SELO_ARQUIVOS BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
    SELO_CARGA VARCHAR(1000) CHARACTER SET UTF8
);
