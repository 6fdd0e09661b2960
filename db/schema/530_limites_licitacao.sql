-- The accounting product's bidding-limit sets (one row per set, key COD), which a law
-- of the court's law register points at (ZOVEV_LEI.LIMLIC_COD) and the monthly load
-- reports. The limits are amounts: dispensa (DSP), convite (CNV), tomada de preços
-- (TMD) and concorrência (CNC), for purchases and services (COM) and for works and
-- engineering services (OBR); NUMEROLEI names the law or decree that set them.
CREATE TABLE LIMLIC (
    COD       VARCHAR(5) NOT NULL PRIMARY KEY,
    DSPCOM    NUMERIC(15, 2),
    CNVCOM    NUMERIC(15, 2),
    TMDCOM    NUMERIC(15, 2),
    CNCCOM    NUMERIC(15, 2),
    DSPOBR    NUMERIC(15, 2),
    CNVOBR    NUMERIC(15, 2),
    TMDOBR    NUMERIC(15, 2),
    CNCOBR    NUMERIC(15, 2),
    NUMEROLEI VARCHAR(100)
);

-- The limit set a law adopts (a municipal law or Law 8.666/93).
ALTER TABLE ZOVEV_LEI ADD LIMLIC_COD VARCHAR(5);
