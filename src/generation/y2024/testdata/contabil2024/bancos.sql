-- The bank accounts of the 2024 layout (exercise 2024), as the bank fixtures have them.
INPUT 'tests/support/testdata/contabil/bancos.sql';
