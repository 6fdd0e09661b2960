-- The program's own columns in the user's tables: nothing the accounting product keeps, and no
-- user's database needs them before the program runs on it. The program adds each column itself
-- where a database lacks it (src/app/objetosproprios.cpp): the ledger's sent number before a
-- generation run, the annex tables' partition at start, filled with the session's partition
-- for the rows of an entity only that partition holds. The keys and unique rules below, that
-- name the partition, are this schema's: the program adds only the column (the accounting
-- product's annex XLII and annex XLV tables have no key of their own; a change of their rows
-- is sent by all its columns).

-- The ledger line's sent number: the entry number this line went to the court with in the
-- last journal file the program wrote for it (written in that run's transaction). A run
-- repeated on the ledger keeps the numbers already sent and renumbers only what was never sent.
ALTER TABLE CONDIA_TCE ADD SEQ_SAGRES_ENVIADO VARCHAR(10);
ALTER TABLE CONDIA_TCE ALTER COLUMN SEQ_SAGRES_ENVIADO POSITION 11;

-- The partition of each annex row (DB, -1 in a database without partitions): each municipality
-- of a partitioned database lists, prints and fills only its own rows. A pension month is one
-- row per partition, entity, year and month; a withholding account counted twice for a group
-- would double its withholdings, so a second row with the same partition, entity, group and
-- account is refused; the annex XLII item and the annex XLV header and item are keyed by their
-- partition too (two municipalities of one database each justify their own entity 1 of the
-- same month, and a change or deletion sent by the key reaches only the row's own).
ALTER TABLE ZOVEV_ANX_VII ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_VII ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_VII ADD CONSTRAINT UK_ZOVEV_ANX_VII UNIQUE (DB, ENTIDADE, ANO, MES);
ALTER TABLE ZOVEV_ANX_VIII ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_VIII ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_VIII ADD CONSTRAINT UK_ZOVEV_ANX_VIII UNIQUE (DB, ENTIDADE, ANO, MES);
ALTER TABLE ZOVEV_ANX_VII_CONFIG ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_VII_CONFIG ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_VII_CONFIG ADD CONSTRAINT UK_ZOVEV_ANX_VII_CONFIG UNIQUE (DB, EMPRESA, TIPO, FICHA);
ALTER TABLE ZOVEV_ANX_VIII_CONFIG ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_VIII_CONFIG ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_VIII_CONFIG ADD CONSTRAINT UK_ZOVEV_ANX_VIII_CONFIG UNIQUE (DB, EMPRESA, TIPO, FICHA);
ALTER TABLE ZOVEV_ANX_XXIII ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXIII ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XXIV ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXIV ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XXV ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXV ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XXIX ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXIX ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XXX ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXX ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XXXII ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXXII ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XXXIII ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXXIII ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XXXIV ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XXXIV ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XLI ADD DB INTEGER;
ALTER TABLE ZOVEV_ANX_XLI ALTER COLUMN DB POSITION 3;
ALTER TABLE ZOVEV_ANX_XLII ADD DB INTEGER DEFAULT -1 NOT NULL;
ALTER TABLE ZOVEV_ANX_XLII ALTER COLUMN DB POSITION 1;
ALTER TABLE ZOVEV_ANX_XLII ADD CONSTRAINT PK_ZOVEV_ANX_XLII PRIMARY KEY (DB, MES, ANO, ENTIDADE, N_ITEM);
ALTER TABLE ZOVEV_NAOENVIO ADD DB INTEGER DEFAULT -1 NOT NULL;
ALTER TABLE ZOVEV_NAOENVIO ALTER COLUMN DB POSITION 1;
ALTER TABLE ZOVEV_NAOENVIO ADD CONSTRAINT PK_ZOVEV_NAOENVIO PRIMARY KEY (DB, EMPRESA, ANO, MES);
ALTER TABLE ZOVEV_NAOENVIO_ITEM ADD DB INTEGER DEFAULT -1 NOT NULL;
ALTER TABLE ZOVEV_NAOENVIO_ITEM ALTER COLUMN DB POSITION 1;
ALTER TABLE ZOVEV_NAOENVIO_ITEM ADD CONSTRAINT PK_ZOVEV_NAOENVIO_ITEM PRIMARY KEY (DB, EMPRESA, ANO, MES, ITEM);
