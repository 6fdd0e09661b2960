-- The 2021 budget of the city hall (entity 1) on partition 3 beside a partition 4: the budget
-- fixtures' base, detailed down to the element, as it stands.
INPUT 'tests/support/testdata/orcamento/orcamento.sql';
