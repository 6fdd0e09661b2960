# Writes the expected journal of the 2023 layout for the fixture diario.sql
# (monthly load of March 2023, partition 3, entity 1, options all "N", detail
# level "E"). Fields typed by hand from the 2023 journal table, rows walked by
# hand in the ledger order (entry number as a number, then SEQUENCIA), after the
# ledger repairs of the load: the two unbalanced '5.R.006' halves of 25/03
# (entries 20 and 21) under the generator's next number, 501; the class-'10'
# lines of the routine 77 keep entry 0.
from pacote import packet
from razao_campos import DIARIO as CAMPOS


packet('mensal', 'LANCAMENTO_CONTABIL_DIARIO_TCE', CAMPOS, [
    # Entry 0: the adjustment and the routine's lines, 1 to 4; no tag, no current account.
    ['89999000000', '0', '1', '03/03/2023', '2', '', 'AJUSTE SEM NÚMERO', '0.00', '10.00'],
    ['89999000000', '0', '2', '03/03/2023', '2', '', 'AJUSTE SEM NÚMERO', '10.00', '0.00'],
    ['89999000000', '0', '3', '12/03/2023', '2', '', 'ROTINA AUTOMÁTICA', '0.00', '25.00'],
    ['89999000000', '0', '4', '12/03/2023', '2', '', 'ROTINA AUTOMÁTICA', '25.00', '0.00'],
    # Entry 7 starts at line 1 again. Tag 50: function | subfunction | programme |
    # the exercise (no EXERC_COMPET) | the act "ABC/XYZ", which has no digits: 00000/0000.
    ['52211010000', '7', '1', '05/03/2023', '2', '04|122|0001|2023|00000/0000', 'EMENDA SEM NÚMERO DE ATO', '0.00',
     '500.00'],
    # Tag 99 has no rule: no current account.
    ['79999000000', '7', '2', '05/03/2023', '2', '', 'CONTA SEM REGRA', '500.00', '0.00'],
    # Entry 12 after 7 (as a number).
    ['89999000000', '12', '1', '08/03/2023', '2', '', 'LANÇAMENTO DOZE', '0.00', '40.00'],
    ['89999000000', '12', '2', '08/03/2023', '2', '', 'LANÇAMENTO DOZE', '40.00', '0.00'],
    # The payroll, one entry.
    ['89999000000', '501', '1', '25/03/2023', '2', '', 'FOLHA DE MARÇO', '0.00', '100.00'],
    ['89999000000', '501', '2', '25/03/2023', '2', '', 'FOLHA DE MARÇO', '100.00', '0.00'],
])
