# Expected packets of the 2021 layout over orcamento.sql (entity 1 of partition 3), typed by
# hand from the court's 2021 field tables and the fixture rows: the budget fixtures' shared
# packets for 2021 (tests/support/gabaritos/orcamento_anos.py). The source of resources of
# 2021: the use indicator DRIDS (FONINDUSO) before the group, the source code DRESP in two
# characters, the destination in six and, where the layout has it, the description of the
# destination 999999.
from pacote import packet
import orcamento_anos as o

ANO = 2021
# The project/activity 2001 gives 20001, 1001 its court number 11001.
ACAO1, ACAO3 = '20001', '11001'

# ---- planning load ----
# The totals of partition 3: the lines' 100.00 + 0.00 + 200.00.
o.loa(ANO, despesa='300.00')
o.dotacao(ACAO1, ACAO3)
o.previsao_receita()

# ---- March ----
# ALTERACAO_LOA: line 1 (action 20001) in the order of date, law, decree and indicator:
# D1's supplementary credit under law 40 and its change of source (type 6) under the budget
# law 1150 of 2020; D2's special credit and its transposition, in (type 9) and out (type 10),
# all three under D2's law 40, D2 without number (00000 and the year of its date); D3's
# additional credit under law 41.
d1, d2, d3 = o.alteracoes_decretos(ANO, o.linha1_alteracao(ANO, ACAO1))
packet('marco', 'ALTERACAO_LOA', o.ALT, d1 + d2 + d3)

# ---- January ----
# The disbursement schedule, its source all of it the register's line (the fixture's groups
# are the approved line's too); the revenue goals of the bimesters with a value, and the
# bimesters 3 to 6 of the revenue, whose months hold no forecast (SUM + SUM empty, not "0"),
# as 0.00; the deductions' months are counted 0, their zero bimesters no row.
o.cronograma_desembolso(ACAO1, ACAO3)
o.meta_arrecadacao(sem_previsao=True)
