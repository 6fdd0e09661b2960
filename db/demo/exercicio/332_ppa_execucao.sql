-- Demo PPA execution (partition 1): the plan's programmes take part in the plan, so that the
-- execution screen computes their actions against the liquidations of the month.
UPDATE PLA_PPAPROG SET PPA = 'S' WHERE DB = 1;
