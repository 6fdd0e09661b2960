-- The 2022 budget of the city hall (entity 1) on partition 3 beside a partition 4, at the
-- level of the modality, as the modality fixture of the budget has it.
INPUT 'tests/support/testdata/orcamento/orcamento_modalidade.sql';
