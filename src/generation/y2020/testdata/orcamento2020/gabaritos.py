# Expected packets of the 2020 layout over orcamento.sql (entity 1 of partition 3), typed by
# hand from the court's 2020 field tables and the fixture rows: the budget fixtures' shared
# packets for 2020 (tests/support/gabaritos/orcamento_anos.py) and the 2020 cases. The source
# of resources as in 2021 (DRIDS before the group, DRESP in two characters, the destination in
# six). The project/activity is built from the run's option, here not given: the
# four-character code left-filled with "0" (2001 gives 02001, 1001 gives 01001 whatever its
# court number).
from pacote import packet
import orcamento_anos as o
from plano_campos import LRFEI as EST

ANO = 2020
ACAO1, ACAO3 = '02001', '01001'

# ---- planning load ----
# The totals of partition 3: the lines' 100.00 + 0.00 + 200.00.
o.loa(ANO, despesa='300.00')
o.dotacao(ACAO1, ACAO3)
o.previsao_receita()

# LRF_ESTIMATIVA_IMPACTO of the planning load: the estimate 3 made in 2019, its PDF named
# after the run (exercise, month "00") and the estimate's number.
packet('planejamento', 'LRF_ESTIMATIVA_IMPACTO', EST, [
    dict(LRFEI_NumSequencial='3', LRFEI_Data='20/11/2019', TIMPLRF_Codigo='1', LRFEI_ExisteDeclaracao='S',
         LRFEI_NomeArqPDF='LRFEI_202000_00003.PDF', LRFEI_Ato='DECRETO 98/2019 - REAJUSTE'),
])

# ---- March ----
# ALTERACAO_LOA: line 1 (action 02001) in the order of the decree's law (the layout's column
# 18), then date, decree, indicator and type:
# 10/03, D1 (law 40): the supplementary credit; the 12.00 whose type begins with a letter,
#   written without type, law "00000/0000" and no decree; the 7.00 of indicator 2 without
#   kind of resources, written without it; the change of source (type 6) under the budget
#   law 1150 of 2019;
# 15/03, D2 without number (00000 and its year): the special credit and the transposition,
#   in (type 9) and out (type 10), under D2's law 40;
# 25/03, D4 numbered "S/N": the extraordinary credit (type 3) under law 40, its number
#   left-filled to five;
# 20/03, D3: the additional credit under law 41, after law 40's rows.
linha1 = o.linha1_alteracao(ANO, ACAO1)
d1, d2, d3 = o.alteracoes_decretos(ANO, linha1)
packet('marco', 'ALTERACAO_LOA', o.ALT, [
    d1[0],
    o.alteracao(linha1, '10/03/2020', '00000/0000', None, None, '2', '12.00'),
    o.alteracao(linha1, '10/03/2020', '00040/2020', '00040/2020', '4', None, '7.00'),
    d1[1],
] + d2 + [
    o.alteracao(linha1, '25/03/2020', '00040/2020', '00S/N/2020', '3', '2', '15.00'),
] + d3)

# ---- January ----
# The disbursement schedule; the revenue goals of every bimester of every code, 0.00 ones too
# (bimesters 3 to 6 of the revenue; the deductions ordered by their code, source and bimester).
o.cronograma_desembolso(ACAO1, ACAO3)
o.meta_arrecadacao(todos_bimestres=True)

# LRF_ESTIMATIVA_IMPACTO of January: the estimate 7 of 15/01/2020, its PDF named after the
# run and the estimate; partition 4's is not sent.
packet('janeiro', 'LRF_ESTIMATIVA_IMPACTO', EST, [
    dict(LRFEI_NumSequencial='7', LRFEI_Data='15/01/2020', TIMPLRF_Codigo='2', LRFEI_ExisteDeclaracao='N',
         LRFEI_NomeArqPDF='LRFEI_202001_00007.PDF', LRFEI_Ato='LEI 12/2020 - PISO DO MAGISTÉRIO'),
])
