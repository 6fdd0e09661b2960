# Expected packets of the 2023 layout over the 2022 budget fixture moved a year on and
# orcamento2023.sql (entity 1 of partition 3), typed by hand from the court's 2023 field
# tables and the fixture rows.
from pacote import packet

# ---- January ----
# LRF_META_ARRECADACAO. The revenue (line 1, source 1 500, no destination) at its prefixes of
# 1, 2, 3, 4, 7 and 11 characters (9 adds nothing: its ninth character is "0"), each read by
# bimester: 100.00 + 50.00 in bimester 1, March's -30.00 in bimester 2, written negative (the
# warning says so); the other bimesters add nothing. Then the deductions of type 01, their
# forecasts those of line 2 (also of type 01) under their line: line 3 (COD_TCE 1112.50.0.1)
# -60.00 - 40.00 in bimester 1, line 4 (COD_TCE 1721.50) May's -10.00 in bimester 3, written
# positive; the source (1, 500) of the forecasts' line 2, the destination of the deduction's
# own line: 1500001 for line 3, none for line 4. The deductions' first query reads the
# prefixes of 1 to 4 characters, the second those of 7 to 14 (line 3's 1112.50 and 1112.50.0.1,
# line 4's 1721.50), each by type, prefix and destination.
META = [('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('PVRC_MesReferencia', 2), ('DRGRP_Codigo', 1),
        ('DRESP_Codigo', 3), ('DESTREC_CODIGO', 7), ('LRFMA_BimestreReferencia', 'i'), ('LRFMA_Valor', 17)]
receita = dict(TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='1', DRESP_Codigo='500',
               DESTREC_CODIGO='0000000')
linhas = []
for c in ['1.0.0.0.00.0.0.00.00.00', '1.1.0.0.00.0.0.00.00.00', '1.1.1.0.00.0.0.00.00.00',
          '1.1.1.2.00.0.0.00.00.00', '1.1.1.2.50.0.0.00.00.00', '1.1.1.2.50.0.1.00.00.00']:
    linhas.append(dict(receita, ESPRC_Codigo=c, LRFMA_BimestreReferencia='1', LRFMA_Valor='150.00'))
    linhas.append(dict(receita, ESPRC_Codigo=c, LRFMA_BimestreReferencia='2', LRFMA_Valor='-30.00'))
deducao = dict(TOPR_Codigo='01', PVRC_MesReferencia='00', DRGRP_Codigo='1', DRESP_Codigo='500')
linha3 = dict(deducao, DESTREC_CODIGO='1500001', LRFMA_BimestreReferencia='1', LRFMA_Valor='100.00')
linha4 = dict(deducao, DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia='3', LRFMA_Valor='10.00')
linhas += [
    dict(linha4, ESPRC_Codigo='1.0.0.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.0.0.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.0.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.2.00.0.0.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.0.0.00.0.0.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.2.0.00.0.0.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.2.1.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.2.50.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.2.50.0.1.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.2.1.50.0.0.00.00.00'),
]
packet('janeiro', 'LRF_META_ARRECADACAO', META, linhas)

# ---- March ----
# ALTERACAO_LOA: the movements reach their decree by DECRETO and their budget line by FICHA (the
# fixture's FK_ columns are empty). Line 1 (organ 02, unit 001, action 20001 from 2001, 3.3.90,
# element and sub-element 00 at the modality level, 04.122.0001, source 1 500, no destination):
# D1's supplementary credit; D2's special credit and its transposition out (type 10) and in
# (type 9), every one on its decree's law 40 of 2023; D2 has no number: 00000 and the year of
# its date. Partition 4's D1 is not the run's.
ALT = [('LOA_AnoExercicio', 4), ('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('PRAT_Numero', 5), ('CTEC_Codigo', 1),
       ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2), ('FN_Codigo', 2),
       ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('AORC_Data', 10), ('LEI_Numero', 10), ('DECR_Numero', 10),
       ('ALTLOA_TipoAlteracao', 'i'), ('ALTLOA_TipoRecursos', 1), ('ALTLOA_Valor', 17), ('DRGRP_CODIGO', 1),
       ('DRESP_CODIGO', 3), ('DESTREC_CODIGO', 7)]
linha1 = dict(LOA_AnoExercicio='2023', ORG_Codigo='02', UNOR_Codigo='001', PRAT_Numero='20001', CTEC_Codigo='3',
              NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='00', SELDE_Codigo='00', FN_Codigo='04',
              SFN_Codigo='122', PRG_Codigo='0001', LEI_Numero='00040/2023', DRGRP_CODIGO='1', DRESP_CODIGO='500',
              DESTREC_CODIGO='0000000')
packet('marco', 'ALTERACAO_LOA', ALT, [
    dict(linha1, AORC_Data='10/03/2023', DECR_Numero='00040/2023', ALTLOA_TipoAlteracao='4', ALTLOA_TipoRecursos='2',
         ALTLOA_Valor='500.00'),
    dict(linha1, AORC_Data='15/03/2023', DECR_Numero='00000/2023', ALTLOA_TipoAlteracao='2', ALTLOA_TipoRecursos='4',
         ALTLOA_Valor='50.00'),
    dict(linha1, AORC_Data='15/03/2023', DECR_Numero='00000/2023', ALTLOA_TipoAlteracao='10', ALTLOA_TipoRecursos='1',
         ALTLOA_Valor='80.00'),
    dict(linha1, AORC_Data='15/03/2023', DECR_Numero='00000/2023', ALTLOA_TipoAlteracao='9', ALTLOA_TipoRecursos='1',
         ALTLOA_Valor='80.00'),
])
