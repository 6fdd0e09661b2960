# Expected packets of the 2021 layout over orcamento.sql (entity 1 of partition 3), typed by
# hand from the court's 2021 field tables and the fixture rows. The source of resources of
# 2021: the use indicator DRIDS (FONINDUSO) before the group, the source code DRESP in two
# characters, the destination in six and, where the layout has it, the description of the
# destination 999999.
from pacote import packet

# ---- planning load ----
# The budget law 1150 of 10/12/2020 (nature 05), 15% of supplementary credit; the totals of
# partition 3: the lines' 100.00 + 0.00 + 200.00, the revenue lines 1000.00 - 100.00 + 0 + 0.
packet('planejamento', 'LOA', [('LOA_AnoExercicio', 4), ('LEI_Numero', 10), ('LOA_PercARO', 6),
                               ('LOA_PercCredSup', 6), ('LOA_TOTALDESPESA', 17), ('LOA_TOTALRECEITA', 17)], [
    dict(LOA_AnoExercicio='2021', LEI_Numero='01150/2020', LOA_PercARO='0.00', LOA_PercCredSup='15.00',
         LOA_TOTALDESPESA='300.00', LOA_TOTALRECEITA='900.00'),
])

# DOTACAO: the three lines of the approved budget, line 2 (element 30) before line 1
# (element 39), then line 3 of organ 03; line 2 without allocation too. The summary code
# ends with the line's unfolding, FONINDUSO, FONGRUPO, FONCODIGO and the six-character
# destination: line 1 is the court's example. Detail level "E": element as it is, level 2.
DOT = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
       ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
       ('SELDE_Codigo', 2), ('DOT_MesCriacao', 2), ('DOT_ValorOrcado', 17), ('DOT_CodigoResumido', 51),
       ('DOT_NivelDetalhamento', 'i'), ('DRIDS_Codigo', 1), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2),
       ('DESTREC_CODIGO', 6), ('DESTREC_OUTRO', 60)]
orgao2 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001',
              PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', SELDE_Codigo='00',
              DOT_MesCriacao='00', DOT_NivelDetalhamento='2')
packet('planejamento', 'DOTACAO', DOT, [
    dict(orgao2, ELDE_Codigo='30', DOT_ValorOrcado='0.00',
         DOT_CodigoResumido='02.001.04.122.0001.20001.3.3.90.30.01.2.1.05.999999', DRIDS_Codigo='2',
         DRGRP_Codigo='1', DRESP_Codigo='05', DESTREC_CODIGO='999999', DESTREC_OUTRO='CONVENIO ESTADUAL'),
    dict(orgao2, ELDE_Codigo='39', DOT_ValorOrcado='100.00',
         DOT_CodigoResumido='02.001.04.122.0001.20001.3.3.90.39.00.1.1.00.000100', DRIDS_Codigo='1',
         DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_CODIGO='000100'),
    dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0002',
         PRAT_Numero='11001', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='52',
         SELDE_Codigo='00', DOT_MesCriacao='00', DOT_ValorOrcado='200.00',
         DOT_CodigoResumido='03.002.10.301.0002.11001.4.4.90.52.00.1.2.01.015000', DOT_NivelDetalhamento='2',
         DRIDS_Codigo='1', DRGRP_Codigo='2', DRESP_Codigo='01', DESTREC_CODIGO='015000'),
])

# PREVISAO_RECEITA: the revenue 1112.50.0.1.00.00.00.01 at the levels 1, 2, 3, 4, 5 and 7
# (6, 8, 9 and 10 repeat the level above), 1000.00 each, source 1 1 00 999999 with its
# description; level 11 falls on the court code of level 7 and adds its 1000.00 there.
# Then its deduction (line 2, "911": type 10, source 2 1 00 000100) at the same levels, 100.00.
PRV = [('DRIDS_Codigo', 1), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_Codigo', 6), ('TOPR_Codigo', 2),
       ('ESPRC_Codigo', 23), ('PVRC_MesReferencia', 2), ('DESTREC_OUTRO', 60), ('PVRC_TipoPrevisao', 'i'),
       ('PVRC_Valor', 17)]
niveis = ['1.0.0.0.00.0.0.00.00.00', '1.1.0.0.00.0.0.00.00.00', '1.1.1.0.00.0.0.00.00.00', '1.1.1.2.00.0.0.00.00.00',
          '1.1.1.2.50.0.0.00.00.00', '1.1.1.2.50.0.1.00.00.00']
linhas = []
for c in niveis:
    linhas.append(dict(DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_Codigo='999999',
                       TOPR_Codigo='00', ESPRC_Codigo=c, PVRC_MesReferencia='00', DESTREC_OUTRO='CONVENIO ESTADUAL',
                       PVRC_TipoPrevisao='1', PVRC_Valor='2000.00' if c == niveis[-1] else '1000.00'))
for c in niveis:
    linhas.append(dict(DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_Codigo='000100',
                       TOPR_Codigo='10', ESPRC_Codigo=c, PVRC_MesReferencia='00', PVRC_TipoPrevisao='1',
                       PVRC_Valor='100.00'))
packet('planejamento', 'PREVISAO_RECEITA', PRV, linhas)

# ---- March ----
# ALTERACAO_LOA: line 1 (organ 02, unit 001, action 20001, 3.3.90.39 unfolding 00,
# 04.122.0001, source 1 1 00 000100) in the order of date, law, decree and indicator:
# D1's supplementary credit under law 40 and its change of source (type 6) under the budget
# law 1150 of 2020; D2's special credit and its transposition, in (type 9) and out (type 10),
# all three under D2's law 40, D2 without number (00000 and the year of its date); D3's
# additional credit under law 41.
ALT = [('LOA_AnoExercicio', 4), ('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('PRAT_Numero', 5), ('CTEC_Codigo', 1),
       ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2), ('FN_Codigo', 2),
       ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('AORC_Data', 10), ('LEI_Numero', 10), ('DECR_Numero', 10),
       ('ALTLOA_TipoAlteracao', 'i'), ('ALTLOA_TipoRecursos', 1), ('ALTLOA_Valor', 17), ('DRIDS_CODIGO', 1),
       ('DRGRP_CODIGO', 1), ('DRESP_CODIGO', 2), ('DESTREC_CODIGO', 6)]
linha1 = dict(LOA_AnoExercicio='2021', ORG_Codigo='02', UNOR_Codigo='001', PRAT_Numero='20001', CTEC_Codigo='3',
              NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='00', FN_Codigo='04',
              SFN_Codigo='122', PRG_Codigo='0001', DRIDS_CODIGO='1', DRGRP_CODIGO='1', DRESP_CODIGO='00',
              DESTREC_CODIGO='000100')
packet('marco', 'ALTERACAO_LOA', ALT, [
    dict(linha1, AORC_Data='10/03/2021', LEI_Numero='00040/2021', DECR_Numero='00040/2021', ALTLOA_TipoAlteracao='4',
         ALTLOA_TipoRecursos='2', ALTLOA_Valor='500.00'),
    dict(linha1, AORC_Data='10/03/2021', LEI_Numero='01150/2020', DECR_Numero='00040/2021', ALTLOA_TipoAlteracao='6',
         ALTLOA_TipoRecursos='1', ALTLOA_Valor='30.00'),
    dict(linha1, AORC_Data='15/03/2021', LEI_Numero='00040/2021', DECR_Numero='00000/2021', ALTLOA_TipoAlteracao='2',
         ALTLOA_TipoRecursos='4', ALTLOA_Valor='50.00'),
    dict(linha1, AORC_Data='15/03/2021', LEI_Numero='00040/2021', DECR_Numero='00000/2021', ALTLOA_TipoAlteracao='9',
         ALTLOA_TipoRecursos='1', ALTLOA_Valor='80.00'),
    dict(linha1, AORC_Data='15/03/2021', LEI_Numero='00040/2021', DECR_Numero='00000/2021', ALTLOA_TipoAlteracao='10',
         ALTLOA_TipoRecursos='1', ALTLOA_Valor='80.00'),
    dict(linha1, AORC_Data='20/03/2021', LEI_Numero='00041/2021', DECR_Numero='00041/2021', ALTLOA_TipoAlteracao='1',
         ALTLOA_TipoRecursos='2', ALTLOA_Valor='20.00'),
])

# ---- January ----
# LRF_CRONOGRAMA_DESEMBOLSO: twelve months of each line, in the order of its codes: line 2
# (0.00 every month), line 1 (100.00: 8.33 from January to November, 8.37 in December),
# line 3 (200.00: 16.66 and 16.74). The source after the month's value, all of it the
# register's line (the fixture's groups are the approved line's too).
CRON = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
        ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
        ('SELDE_Codigo', 2), ('LRFCD_MesReferencia', 2), ('LRFCD_Valor', 17), ('DRIDS_Codigo', 1),
        ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_CODIGO', 6)]
codigos2 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001',
                PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90')
cronograma = [
    (dict(codigos2, ELDE_Codigo='30', SELDE_Codigo='01', DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='05',
          DESTREC_CODIGO='999999'), '0.00', '0.00'),
    (dict(codigos2, ELDE_Codigo='39', SELDE_Codigo='00', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='00',
          DESTREC_CODIGO='000100'), '8.33', '8.37'),
    (dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0002',
          PRAT_Numero='11001', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='52',
          SELDE_Codigo='00', DRIDS_Codigo='1', DRGRP_Codigo='2', DRESP_Codigo='01', DESTREC_CODIGO='015000'),
     '16.66', '16.74'),
]
linhas = []
for codigos, mensal, dezembro in cronograma:
    for mes in range(1, 13):
        linhas.append(dict(codigos, LRFCD_MesReferencia='%02d' % mes, LRFCD_Valor=dezembro if mes == 12 else mensal))
packet('janeiro', 'LRF_CRONOGRAMA_DESEMBOLSO', CRON, linhas)

# LRF_META_ARRECADACAO. The revenue (line 1, source 1 1 00 999999) at the prefixes of 1, 2,
# 3, 4, 7 and 11 characters, month 00: bimester 1 100.00 + 50.00, bimester 2 -30.00 written
# 30.00. Then the deductions (type 01), ordered by code: line 3 (COD_TCE 1112.50.0.1) with
# the forecast of line 2 (-60.00 - 40.00 in bimester 1), destination 150001, its own; line
# 4 (COD_TCE 1721.50) with May's -10.00 (bimester 3), destination 000000; indicator, group
# and source code 2 1 00 of the forecast's line 2. The first query reads the prefixes up
# to 9 characters, the second 1112.50.0.1.
META = [('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('PVRC_MesReferencia', 2), ('DRIDS_Codigo', 1),
        ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_CODIGO', 6), ('LRFMA_BimestreReferencia', 'i'),
        ('LRFMA_Valor', 17)]
linhas = []
for c in niveis:
    for bimestre, valor in (('1', '150.00'), ('2', '30.00')):
        linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRIDS_Codigo='1',
                           DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_CODIGO='999999',
                           LRFMA_BimestreReferencia=bimestre, LRFMA_Valor=valor))
deducao = dict(TOPR_Codigo='01', PVRC_MesReferencia='00', DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='00')
linha3 = dict(deducao, DESTREC_CODIGO='150001', LRFMA_BimestreReferencia='1', LRFMA_Valor='100.00')
linha4 = dict(deducao, DESTREC_CODIGO='000000', LRFMA_BimestreReferencia='3', LRFMA_Valor='10.00')
linhas += [
    dict(linha4, ESPRC_Codigo='1.0.0.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.0.0.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.0.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.0.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.2.00.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.2.50.0.0.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.0.0.00.0.0.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.2.0.00.0.0.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.2.1.00.0.0.00.00.00'),
    dict(linha4, ESPRC_Codigo='1.7.2.1.50.0.0.00.00.00'),
    dict(linha3, ESPRC_Codigo='1.1.1.2.50.0.1.00.00.00'),
]
packet('janeiro', 'LRF_META_ARRECADACAO', META, linhas)
