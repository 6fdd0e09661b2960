# Expected packets of the 2022 layout over orcamento.sql (entity 1 of partition 3), typed by
# hand from the court's 2022 field tables and the fixture rows, with the budget fixtures'
# shared packets (tests/support/gabaritos/orcamento_anos.py).
from pacote import packet
import orcamento_anos as o

# ---- planning load ----
# The budget law 1150 of 2021 (registered with nature 05); its 15% of supplementary credit;
# the totals of partition 3: line 1's 2000.00, the revenue lines 1000.00 - 100.00 + 0 + 0.
o.loa(2022, despesa='2000.00')

# PREVISAO_RECEITA: the revenue 1112.50.0.1.00.00.00.01 at the levels 1, 2, 3, 4, 5 and 7
# (6, 8, 9 and 10 repeat the level above), 1000.00 each, source (1, 500); level 11 is not
# sent. Then its deduction (line 2, "911": type 10) at the same levels, 100.00.
PRV = [('DRGRP_Codigo', 1), ('DRESP_Codigo', 3), ('DESTREC_Codigo', 7), ('TOPR_Codigo', 2), ('ESPRC_Codigo', 23),
       ('PVRC_MesReferencia', 2), ('PVRC_TipoPrevisao', 'i'), ('PVRC_Valor', 17)]
niveis = o.NIVEIS
linhas = []
for tipo, valor in (('00', '1000.00'), ('10', '100.00')):
    for c in niveis:
        linhas.append(dict(DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_Codigo='0000000', TOPR_Codigo=tipo,
                           ESPRC_Codigo=c, PVRC_MesReferencia='00', PVRC_TipoPrevisao='1', PVRC_Valor=valor))
packet('planejamento', 'PREVISAO_RECEITA', PRV, linhas)

# ---- March ----
# ALTERACAO_LOA: line 1 (organ 02, unit 001, action 20001, 3.3.90, element 00, 04.122.0001,
# source 1 500) in the order of date, decree and movement type: D1's supplementary credit
# under law 40; D2's special credit under law 40; its transposition out (type 10) and in
# (type 9) under the budget law 1150 of 2021. D2 has no number: 00000 and the year of its date.
packet('marco', 'ALTERACAO_LOA', o.ALT_MODALIDADE,
       o.alteracoes_modalidade(2022, o.linha1_alteracao_modalidade(2022), '01150/2021'))

# ---- January ----
# LRF_META_ARRECADACAO. The revenue (line 1, source 1 500) at the prefixes of 1, 2, 3, 4, 7
# and 11 characters, month 00: bimester 1 100.00 + 50.00, bimester 2 -30.00 written 30.00,
# the bimesters 3 to 6 without any forecast in their months (SUM + SUM empty, not "0") 0.00.
# Then the deductions (type 01), ordered by code: line 3 (COD_TCE 1112.50.0.1) with the
# forecast of line 2 (-60.00 - 40.00 in bimester 1), destination 1500001, its own; line 4
# (COD_TCE 1721.50) with May's -10.00 (bimester 3), destination 0000000; source 1 500 of
# the forecast's line 2. The first query reads the prefixes up to 9 characters, the
# second 1112.50.0.1.
receita = niveis[:5] + ['1.1.1.2.50.0.1.00.00.00']
linhas = []
for c in receita:
    linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='1',
                       DRESP_Codigo='500', DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia='1',
                       LRFMA_Valor='150.00'))
    linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='1',
                       DRESP_Codigo='500', DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia='2',
                       LRFMA_Valor='30.00'))
    for b in range(3, 7):
        linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='1',
                           DRESP_Codigo='500', DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia=str(b),
                           LRFMA_Valor='0.00'))
linhas += o.deducoes_modalidade()
packet('janeiro', 'LRF_META_ARRECADACAO', o.META_MODALIDADE, linhas)
