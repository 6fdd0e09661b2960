# Expected packets of the 2020 layout over orcamento.sql (entity 1 of partition 3), typed by
# hand from the court's 2020 field tables and the fixture rows. The source of resources as
# in 2021 (DRIDS before the group, DRESP in two characters, the destination in six). The
# project/activity is built from the run's option, here not given: the four-character code
# left-filled with "0" (2001 gives 02001, 1001 gives 01001 whatever its court number).
from pacote import packet

# ---- planning load ----
# The budget law 1150 of 10/12/2019, 15% of supplementary credit; the totals of partition 3:
# the lines' 100.00 + 0.00 + 200.00, the revenue lines 1000.00 - 100.00 + 0 + 0.
packet('planejamento', 'LOA', [('LOA_AnoExercicio', 4), ('LEI_Numero', 10), ('LOA_PercARO', 6),
                               ('LOA_PercCredSup', 6), ('LOA_TOTALDESPESA', 17), ('LOA_TOTALRECEITA', 17)], [
    dict(LOA_AnoExercicio='2020', LEI_Numero='01150/2019', LOA_PercARO='0.00', LOA_PercCredSup='15.00',
         LOA_TOTALDESPESA='300.00', LOA_TOTALRECEITA='900.00'),
])

# DOTACAO: every line of the approved budget, line 2 (element 30, no allocation) before
# line 1 (element 39), then line 3 of organ 03. Summary code: organ, ".0" and unit,
# function, sub-function, programme, "0" and the project/activity, category, group,
# modality, element, unfolding, FONINDUSO, FONGRUPO, FONCODIGO, the destination in six.
DOT = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
       ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
       ('SELDE_Codigo', 2), ('DOT_MesCriacao', 2), ('DOT_ValorOrcado', 17), ('DOT_CodigoResumido', 51),
       ('DOT_NivelDetalhamento', 'i'), ('DRIDS_Codigo', 1), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2),
       ('DESTREC_CODIGO', 6), ('DESTREC_OUTRO', 60)]
orgao2 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001',
              PRAT_Numero='02001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', SELDE_Codigo='00',
              DOT_MesCriacao='00', DOT_NivelDetalhamento='2')
packet('planejamento', 'DOTACAO', DOT, [
    dict(orgao2, ELDE_Codigo='30', DOT_ValorOrcado='0.00',
         DOT_CodigoResumido='02.001.04.122.0001.02001.3.3.90.30.01.2.1.05.999999', DRIDS_Codigo='2',
         DRGRP_Codigo='1', DRESP_Codigo='05', DESTREC_CODIGO='999999', DESTREC_OUTRO='CONVENIO ESTADUAL'),
    dict(orgao2, ELDE_Codigo='39', DOT_ValorOrcado='100.00',
         DOT_CodigoResumido='02.001.04.122.0001.02001.3.3.90.39.00.1.1.00.000100', DRIDS_Codigo='1',
         DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_CODIGO='000100'),
    dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0002',
         PRAT_Numero='01001', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='52',
         SELDE_Codigo='00', DOT_MesCriacao='00', DOT_ValorOrcado='200.00',
         DOT_CodigoResumido='03.002.10.301.0002.01001.4.4.90.52.00.1.2.01.015000', DOT_NivelDetalhamento='2',
         DRIDS_Codigo='1', DRGRP_Codigo='2', DRESP_Codigo='01', DESTREC_CODIGO='015000'),
])

# PREVISAO_RECEITA: eleven levels of the revenue 1112.50.0.1.00.00.00.01; the levels 1, 2, 3,
# 4, 5 and 7 have a row each (6, 8, 9 and 10 repeat the code above), 1000.00, source 1 1 00
# 999999 with its description; level 11 reaches the court code of level 7 and adds its
# 1000.00 there. The deduction (line 2, "911": type 10, source 2 1 00 000100) at its eight
# levels, 100.00 each on the same six court codes.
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

# LRF_ESTIMATIVA_IMPACTO of the planning load: the estimate 3 made in 2019, its PDF named
# after the run (exercise, month "00") and the estimate's number.
EST = [('LRFEI_NumSequencial', 'i'), ('LRFEI_Data', 10), ('TIMPLRF_Codigo', 'i'), ('LRFEI_ExisteDeclaracao', 1),
       ('LRFEI_NomeArqPDF', 22), ('LRFEI_Ato', 255)]
packet('planejamento', 'LRF_ESTIMATIVA_IMPACTO', EST, [
    dict(LRFEI_NumSequencial='3', LRFEI_Data='20/11/2019', TIMPLRF_Codigo='1', LRFEI_ExisteDeclaracao='S',
         LRFEI_NomeArqPDF='LRFEI_202000_00003.PDF', LRFEI_Ato='DECRETO 98/2019 - REAJUSTE'),
])

# ---- March ----
# ALTERACAO_LOA: line 1 (organ 02, unit 001, action 02001, 3.3.90.39 unfolding 00,
# 04.122.0001, source 1 1 00 000100) in the order of the decree's law (the layout's column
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
ALT = [('LOA_AnoExercicio', 4), ('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('PRAT_Numero', 5), ('CTEC_Codigo', 1),
       ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2), ('FN_Codigo', 2),
       ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('AORC_Data', 10), ('LEI_Numero', 10), ('DECR_Numero', 10),
       ('ALTLOA_TipoAlteracao', 'i'), ('ALTLOA_TipoRecursos', 1), ('ALTLOA_Valor', 17), ('DRIDS_CODIGO', 1),
       ('DRGRP_CODIGO', 1), ('DRESP_CODIGO', 2), ('DESTREC_CODIGO', 6)]
linha1 = dict(LOA_AnoExercicio='2020', ORG_Codigo='02', UNOR_Codigo='001', PRAT_Numero='02001', CTEC_Codigo='3',
              NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='00', FN_Codigo='04',
              SFN_Codigo='122', PRG_Codigo='0001', DRIDS_CODIGO='1', DRGRP_CODIGO='1', DRESP_CODIGO='00',
              DESTREC_CODIGO='000100')
packet('marco', 'ALTERACAO_LOA', ALT, [
    dict(linha1, AORC_Data='10/03/2020', LEI_Numero='00040/2020', DECR_Numero='00040/2020', ALTLOA_TipoAlteracao='4',
         ALTLOA_TipoRecursos='2', ALTLOA_Valor='500.00'),
    dict(linha1, AORC_Data='10/03/2020', LEI_Numero='00000/0000', ALTLOA_TipoRecursos='2', ALTLOA_Valor='12.00'),
    dict(linha1, AORC_Data='10/03/2020', LEI_Numero='00040/2020', DECR_Numero='00040/2020', ALTLOA_TipoAlteracao='4',
         ALTLOA_Valor='7.00'),
    dict(linha1, AORC_Data='10/03/2020', LEI_Numero='01150/2019', DECR_Numero='00040/2020', ALTLOA_TipoAlteracao='6',
         ALTLOA_TipoRecursos='1', ALTLOA_Valor='30.00'),
    dict(linha1, AORC_Data='15/03/2020', LEI_Numero='00040/2020', DECR_Numero='00000/2020', ALTLOA_TipoAlteracao='2',
         ALTLOA_TipoRecursos='4', ALTLOA_Valor='50.00'),
    dict(linha1, AORC_Data='15/03/2020', LEI_Numero='00040/2020', DECR_Numero='00000/2020', ALTLOA_TipoAlteracao='9',
         ALTLOA_TipoRecursos='1', ALTLOA_Valor='80.00'),
    dict(linha1, AORC_Data='15/03/2020', LEI_Numero='00040/2020', DECR_Numero='00000/2020', ALTLOA_TipoAlteracao='10',
         ALTLOA_TipoRecursos='1', ALTLOA_Valor='80.00'),
    dict(linha1, AORC_Data='25/03/2020', LEI_Numero='00040/2020', DECR_Numero='00S/N/2020', ALTLOA_TipoAlteracao='3',
         ALTLOA_TipoRecursos='2', ALTLOA_Valor='15.00'),
    dict(linha1, AORC_Data='20/03/2020', LEI_Numero='00041/2020', DECR_Numero='00041/2020', ALTLOA_TipoAlteracao='1',
         ALTLOA_TipoRecursos='2', ALTLOA_Valor='20.00'),
])

# ---- January ----
# LRF_CRONOGRAMA_DESEMBOLSO: twelve months of each line in the order of its codes: line 2
# (0.00 every month), line 1 (100.00: 8.33 from January to November, 8.37 in December),
# line 3 (200.00: 16.66 and 16.74); the source after the month's value.
CRON = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
        ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
        ('SELDE_Codigo', 2), ('LRFCD_MesReferencia', 2), ('LRFCD_Valor', 17), ('DRIDS_Codigo', 1),
        ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_CODIGO', 6)]
codigos2 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001',
                PRAT_Numero='02001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90')
cronograma = [
    (dict(codigos2, ELDE_Codigo='30', SELDE_Codigo='01', DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='05',
          DESTREC_CODIGO='999999'), '0.00', '0.00'),
    (dict(codigos2, ELDE_Codigo='39', SELDE_Codigo='00', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='00',
          DESTREC_CODIGO='000100'), '8.33', '8.37'),
    (dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0002',
          PRAT_Numero='01001', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='52',
          SELDE_Codigo='00', DRIDS_Codigo='1', DRGRP_Codigo='2', DRESP_Codigo='01', DESTREC_CODIGO='015000'),
     '16.66', '16.74'),
]
linhas = []
for codigos, mensal, dezembro in cronograma:
    for mes in range(1, 13):
        linhas.append(dict(codigos, LRFCD_MesReferencia='%02d' % mes, LRFCD_Valor=dezembro if mes == 12 else mensal))
packet('janeiro', 'LRF_CRONOGRAMA_DESEMBOLSO', CRON, linhas)

# LRF_META_ARRECADACAO: every bimester of every level is written, 0.00 ones too. The revenue
# (line 1, source 1 1 00 999999) at its levels of 1, 2, 3, 4, 7 and 11 characters, month 00:
# bimester 1 100.00 + 50.00, bimester 2 -30.00 written 30.00, bimesters 3 to 6 0.00. Then the
# deductions (type 01), ordered by their level code, source and bimester: line 3 (COD_TCE
# 1112.50.0.1) with the forecast of line 2 (-60.00 - 40.00 in bimester 1), destination
# 150001, its own; line 4 (COD_TCE 1721.50) with May's -10.00 (bimester 3), destination
# 000000; indicator, group and source code 2 1 00 of the forecast's line 2. The first query
# of the deductions reads the levels up to 9 characters, the second 1112.50.0.1.
META = [('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('PVRC_MesReferencia', 2), ('DRIDS_Codigo', 1),
        ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_CODIGO', 6), ('LRFMA_BimestreReferencia', 'i'),
        ('LRFMA_Valor', 17)]
linhas = []
for c in niveis:
    for bimestre, valor in (('1', '150.00'), ('2', '30.00'), ('3', '0.00'), ('4', '0.00'), ('5', '0.00'),
                            ('6', '0.00')):
        linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRIDS_Codigo='1',
                           DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_CODIGO='999999',
                           LRFMA_BimestreReferencia=bimestre, LRFMA_Valor=valor))
deducao = dict(TOPR_Codigo='01', PVRC_MesReferencia='00', DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='00')


def linha3(c):
    return [dict(deducao, ESPRC_Codigo=c, DESTREC_CODIGO='150001', LRFMA_BimestreReferencia=str(b),
                 LRFMA_Valor='100.00' if b == 1 else '0.00') for b in range(1, 7)]


def linha4(c):
    return [dict(deducao, ESPRC_Codigo=c, DESTREC_CODIGO='000000', LRFMA_BimestreReferencia=str(b),
                 LRFMA_Valor='10.00' if b == 3 else '0.00') for b in range(1, 7)]


linhas += (linha4('1.0.0.0.00.0.0.00.00.00') + linha3('1.0.0.0.00.0.0.00.00.00') + linha3('1.1.0.0.00.0.0.00.00.00')
           + linha3('1.1.1.0.00.0.0.00.00.00') + linha3('1.1.1.2.00.0.0.00.00.00') + linha3('1.1.1.2.50.0.0.00.00.00')
           + linha4('1.7.0.0.00.0.0.00.00.00') + linha4('1.7.2.0.00.0.0.00.00.00') + linha4('1.7.2.1.00.0.0.00.00.00')
           + linha4('1.7.2.1.50.0.0.00.00.00') + linha3('1.1.1.2.50.0.1.00.00.00'))
packet('janeiro', 'LRF_META_ARRECADACAO', META, linhas)

# LRF_ESTIMATIVA_IMPACTO of January: the estimate 7 of 15/01/2020, its PDF named after the
# run and the estimate; partition 4's is not sent.
packet('janeiro', 'LRF_ESTIMATIVA_IMPACTO', EST, [
    dict(LRFEI_NumSequencial='7', LRFEI_Data='15/01/2020', TIMPLRF_Codigo='2', LRFEI_ExisteDeclaracao='N',
         LRFEI_NomeArqPDF='LRFEI_202001_00007.PDF', LRFEI_Ato='LEI 12/2020 - PISO DO MAGISTÉRIO'),
])
