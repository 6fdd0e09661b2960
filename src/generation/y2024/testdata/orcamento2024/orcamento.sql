-- The 2024 revenue targets over the budget fixture of the older layouts: revenue line 1
-- (1112.50.0.1.00.00.00.01) forecast 100.00 in January, 50.00 in February and -30.00 in
-- March, no other month keyed (null), with its deductions; partition 4's forecast beside it.
INPUT 'tests/support/testdata/orcamento/orcamento_modalidade.sql';
