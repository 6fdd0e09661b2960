-- The demo's revenue schedule month by month: each forecast spread evenly, the
-- cents left over in December.
UPDATE PREREC SET
    VJANEIRO = CAST(TOTAL / 12 AS NUMERIC(18, 2)), VFEVEREIRO = CAST(TOTAL / 12 AS NUMERIC(18, 2)),
    VMARCO = CAST(TOTAL / 12 AS NUMERIC(18, 2)), VABRIL = CAST(TOTAL / 12 AS NUMERIC(18, 2)),
    VMAIO = CAST(TOTAL / 12 AS NUMERIC(18, 2)), VJUNHO = CAST(TOTAL / 12 AS NUMERIC(18, 2)),
    VJULHO = CAST(TOTAL / 12 AS NUMERIC(18, 2)), VAGOSTO = CAST(TOTAL / 12 AS NUMERIC(18, 2)),
    VSETEMBRO = CAST(TOTAL / 12 AS NUMERIC(18, 2)), VOUTUBRO = CAST(TOTAL / 12 AS NUMERIC(18, 2)),
    VNOVEMBRO = CAST(TOTAL / 12 AS NUMERIC(18, 2)), VDEZEMBRO = TOTAL - 11 * CAST(TOTAL / 12 AS NUMERIC(18, 2))
  WHERE DB = 1 AND TOTAL IS NOT NULL;

-- One budget-parameter row per exercise: the budget law 40 with the place where
-- decrees are published is the demo's; the earlier row of law "1.500" (never
-- registered) made the budget law file send two rows.
DELETE FROM PARAMORC WHERE DB = 1 AND LEI = '1.500';

COMMIT;
