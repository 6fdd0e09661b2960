-- The public debt of the 2024 layout (partition 3, exercise 2024, entity 1), as the debt
-- fixtures have it, with its client and entities.
SET NAMES UTF8;

INPUT 'tests/support/testdata/contabil/prefeituras.sql';
INPUT 'tests/support/testdata/contabil/dividas.sql';
