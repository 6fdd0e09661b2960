# Expected packets of the 2024 layout over the fixtures of this folder (diario.sql,
# bancos.sql, dividas.sql; partition 3, entity 1, options all "N"), typed by hand from the
# court's 2024 layouts and the fixture rows.
from pacote import linha as row, packet
import contabil_anos as c
from razao_campos import DIARIO as CAMPOS

# ---- the journal (diario.sql: March 2024, detail level "E") ----
# The allocation of every budget line: organ 02, unit "0" + "01", function 04, subfunction 122,
# programme 0001, action 2 0 001, category 3.3.90.39.00 (the tags 10, 40, 70 and 83 of level "E"
# keep its first ten characters and "00"), source group 1, source 500, destination 1500 filled
# to seven.
ALOCACAO = '02.001.04.122.0001.20001.3.3.90.39.00.1.500.0001500'
packet('mensal', 'LANCAMENTO_CONTABIL_DIARIO_TCE', CAMPOS, [
    # Entry 0, lines 1 to 3; the account has no tag: no current account. Movement type 2.
    ['89999000000', '0', '1', '04/03/2024', '2', '', 'AJUSTE SEM NÚMERO', '0.00', '10.00'],
    ['89999000000', '0', '2', '04/03/2024', '2', '', 'AJUSTE SEM NÚMERO', '4.00', '0.00'],
    ['89999000000', '0', '3', '04/03/2024', '2', '', 'AJUSTE SEM NÚMERO', '6.00', '0.00'],
    # Entry 7 counts on from the lines without number: 4 and 5. Tag 83: the change type of
    # change 55 alone (the line's own "3" is not read): "11" is not "10", its first digit "1".
    ['52219010000', '7', '4', '05/03/2024', '2', ALOCACAO + '|1', 'CRÉDITO ESPECIAL DECRETO 12', '0.00', '1000.00'],
    # Tag 21 without the asset-number option and without group: MOV_NUMRP
    # (GRUPO_PAT || CHAPA_PAT = "000123").
    ['12311010000', '7', '5', '05/03/2024', '2', '000123', 'BEM MÓVEL SEM GRUPO', '1000.00', '0.00'],
    # Entry 8 starts at 1. Tag 10: change 55's type "11" gives "1".
    ['52212010000', '8', '1', '08/03/2024', '2', ALOCACAO + '|1', 'SUPLEMENTAÇÃO DECRETO 12', '0.00', '100.00'],
    # Tag 40 without an act on the line: from change 55, law 1500 of 2023, decree 12 of 2024, the
    # type "11" mapped as for tag 10 ("1", not a budget-law type) and the resource type's first
    # character "1".
    ['52213010000', '8', '2', '08/03/2024', '2', ALOCACAO + '|01500/2023|00012/2024|1|1', 'ANULAÇÃO DECRETO 12',
     '100.00', '0.00'],
    # Tag 70 with its act on the line, read as 30 and 40 read theirs: the act number filled to
    # ten, decree 15 of 2024, the line's type ("1"; its decree type 9 is not read) and resource
    # type 2; the budget-law type 6 keeps the line's law (not the budget law 900/2023).
    ['52214010000', '8', '3', '08/03/2024', '2', ALOCACAO + '|01234/2024|00015/2024|1|2', 'REMANEJAMENTO DECRETO 15',
     '0.00', '50.00'],
    ['52214010000', '8', '4', '08/03/2024', '2', ALOCACAO + '|01234/2024|00015/2024|6|2', 'REMANEJAMENTO DECRETO 15',
     '50.00', '0.00'],
])

# ---- bank accounts (bancos.sql, the bank fixtures' base) ----
c.conta_bancaria(2024)
c.conciliacao_dezembro(2024)

# ---- public debt (dividas.sql, the debt fixtures' base), from the court module's tables ----
# March: the three debts inscribed in the month (the integrated debt 7 is not read).
packet('mensal', 'DIVIDA_PUBLICA', c.DIVIDA, c.dividas_marco(2024))
c.saldos_divida()
packet('mensal', 'MOVIMENTO_DIVIDA_PUBLICA', c.MOVIMENTO, c.movimentos_divida1(2024))
