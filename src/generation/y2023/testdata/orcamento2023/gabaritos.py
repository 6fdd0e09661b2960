# Expected packets of the 2023 layout over orcamento2023.sql (the modality fixture of the
# budget with the 2023 rows; entity 1 of partition 3), typed by hand from the court's 2023 field
# tables and the fixture rows.
from pacote import packet
import orcamento_anos as o

# ---- January ----
# LRF_META_ARRECADACAO. The revenue (line 1, source 1 500, no destination) at its prefixes of
# 1, 2, 3, 4, 7 and 11 characters (9 adds nothing: its ninth character is "0"), each read by
# bimester: 100.00 + 50.00 in bimester 1, March's -30.00 in bimester 2, written negative (the
# warning says so); the bimesters 3 to 6, whose months hold no forecast (the sums empty, not
# "0"), are rows of 0.00. Then the deductions of type 01, their
# forecasts those of line 2 (also of type 01) under their line: line 3 (COD_TCE 1112.50.0.1)
# -60.00 - 40.00 in bimester 1, line 4 (COD_TCE 1721.50) May's -10.00 in bimester 3, written
# positive; the source (1, 500) of the forecasts' line 2, the destination of the deduction's
# own line: 1500001 for line 3, none for line 4. The deductions' first query reads the
# prefixes of 1 to 4 characters, the second those of 7 to 14 (line 3's 1112.50 and 1112.50.0.1,
# line 4's 1721.50), each by type, prefix and destination.
receita = dict(TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='1', DRESP_Codigo='500',
               DESTREC_CODIGO='0000000')
linhas = []
for c in o.NIVEIS:
    linhas.append(dict(receita, ESPRC_Codigo=c, LRFMA_BimestreReferencia='1', LRFMA_Valor='150.00'))
    linhas.append(dict(receita, ESPRC_Codigo=c, LRFMA_BimestreReferencia='2', LRFMA_Valor='-30.00'))
    for b in range(3, 7):
        linhas.append(dict(receita, ESPRC_Codigo=c, LRFMA_BimestreReferencia=str(b), LRFMA_Valor='0.00'))
linhas += o.deducoes_modalidade([
    (4, '1.0.0.0.00.0.0.00.00.00'), (3, '1.0.0.0.00.0.0.00.00.00'), (3, '1.1.0.0.00.0.0.00.00.00'),
    (3, '1.1.1.0.00.0.0.00.00.00'), (3, '1.1.1.2.00.0.0.00.00.00'), (4, '1.7.0.0.00.0.0.00.00.00'),
    (4, '1.7.2.0.00.0.0.00.00.00'), (4, '1.7.2.1.00.0.0.00.00.00'), (3, '1.1.1.2.50.0.0.00.00.00'),
    (3, '1.1.1.2.50.0.1.00.00.00'), (4, '1.7.2.1.50.0.0.00.00.00')])
packet('janeiro', 'LRF_META_ARRECADACAO', o.META_MODALIDADE, linhas)

# ---- March ----
# ALTERACAO_LOA: the movements reach their decree by DECRETO and their budget line by FICHA (the
# fixture's FK_ columns are empty). Line 1 (organ 02, unit 001, action 20001 from 2001, 3.3.90,
# element and sub-element 00 at the modality level, 04.122.0001, source 1 500, no destination):
# D1's supplementary credit; D2's special credit and its transposition out (type 10) and in
# (type 9), every one on its decree's law 40 of 2023; D2 has no number: 00000 and the year of
# its date. Partition 4's D1 is not the run's.
packet('marco', 'ALTERACAO_LOA', o.ALT_MODALIDADE,
       o.alteracoes_modalidade(2023, o.linha1_alteracao_modalidade(2023), '00040/2023'))
