# Expected packets of the 2021 layout over plano.sql (entity 1 of partition 3), typed by hand
# from the court's 2021 layouts and the fixture rows.
from pacote import packet
from plano_campos import CATEGORIA, META_ACOMP, INDIC_ACOMP, OBJET_ACOMP, LDO, LRFEI, ALT_LDO
import plano_anos
from atos_campos import DECRETO, LEI

# ---- PROGRAMA_CATEGORIA_ECONOMICA ----
# Planning load: the approved budget of the city hall per programme and category, 2021 as both
# years. 0001: 1000.00 (category 3) and 250.00 (4), once although two plan programmes carry the
# budget programme 0001; 0002: 20.00 + 5.50 of category 3, its category 4 (0.00) left out; the
# council's line and partition 4's not here.
packet('planejamento', 'PROGRAMA_CATEGORIA_ECONOMICA', CATEGORIA, [
    ['0001', '3', '2021', '2021', '1000.00'],
    ['0001', '4', '2021', '2021', '250.00'],
    ['0002', '3', '2021', '2021', '25.50'],
])
# March: programme 0004, brought in by law 21 of March with line 7 outside the budget: its
# action's 2021 value (ANO4, the plan's fourth year), not the third year's 99.
packet('marco', 'PROGRAMA_CATEGORIA_ECONOMICA', CATEGORIA, [
    ['0004', '3', '2021', '2021', '77.00'],
])

# ---- the follow-ups of December ----
# Every goal of a programme with any budget line of the city hall (line 1 of 0001 registered in
# 2020 too), whatever it reached: goal 2's 0.
packet('dezembro', 'PLANO_ESTRAT_META_ACOMPANHAM', META_ACOMP, [
           ['1', '1', '12', '50.00'],
           ['1', '2', '12', '0.00'],
           ['2', '3', '12', '5200.00'],
       ])
# The same goals as indicators of their budget programmes, with their current index (goal 2's 0).
packet('dezembro', 'PLANO_ESTRAT_INDIC_ACOMPANHAM', INDIC_ACOMP, [
           ['0001', '1', '12', '40.00'],
           ['0001', '2', '12', '0.00'],
           ['0002', '3', '12', '5000.00'],
       ])
# Every plan programme with a line of the city hall, by its code (1, 2, 4 and 11), each report
# named by its place in the file; programme 2's court name is not the 2021 name.
packet('dezembro', 'PLANO_ESTRAT_OBJET_ACOMPANHAM', OBJET_ACOMP, [
           ['1', '12', 'PEOA_202112_00001.PDF'],
           ['2', '12', 'PEOA_202112_00002.PDF'],
           ['4', '12', 'PEOA_202112_00003.PDF'],
           ['11', '12', 'PEOA_202112_00004.PDF'],
       ])

# ---- DECRETO ----
# March's decree 7, found through its alteration's natural keys: a supplementary credit of
# 1500.50 on line 1; its court-module row has the PDF and no name: the default name by its
# position. The place of publication from the budget parameters.
packet('marco', 'DECRETO', DECRETO, [
    dict(DECR_Numero='00007/2021', LEI_Numero='00020/2021', DECR_Data='05/03/2021',
         DECR_NomeArqPDF='DECR_202103_00001.PDF', DECR_DataPublicacao='05/03/2021',
         DECR_VeicComunicacao='DIÁRIO OFICIAL DO MUNICÍPIO', DECR_AdicionaCreditoOrcamento='S',
         DECR_ValorCreditoAdicional='1500.50'),
])

# ---- PPA ----
# The actions of the plan law in force (800 of 2017, ANOFIM 2099) of the city hall, one row per
# plan year 2018-2021; action 2's 2021 (no value, no goal) left out with its warning; the
# included action 4 is not the plan law's.
LEI_PPA = '00800/2017'
plano_anos.ppa_acoes_2018_2021('12345', '20002', LEI_PPA)

# ---- LDO ----
# The guidelines' actions of the first-enacted programmes with LDO 'S' (1 and 2), the city
# hall's, each with its value and goal of 2021 (the plan's fourth year) and the LDO law 1010 of
# 2020 (nature 06 in the court's register); action 2 (0 and 0 in 2021) left out, LDO_ZERO 'N'.
packet('planejamento', 'LDO', LDO, [
    ['0001', '04', '122', '12345', '400.00', '4.00', '01010/2020'],
])

# January: the same first-enacted action (law 21's inclusion is in force only from 15/03), the
# monthly load sending no value or goal.
packet('janeiro', 'LDO', LDO, [
    ['0001', '04', '122', '12345', '0.00', '0.00', '01010/2020'],
])

# ---- ORGAO ----
# The organs of every entity's approved budget, their names without accents and in upper case;
# 03 (extra-budgetary) left out.
packet('planejamento', 'ORGAO', [('ORG_Codigo', 2), ('ORG_Nome', 120)], [
    ['02', 'SECRETARIA DE EDUCACAO'],
    ['05', 'CAMARA MUNICIPAL'],
])

# ---- ALTERACAO_LDO ----
# March: law 22 lowers action 1's 2021 value by 20 (kind "2", the amount positive) and leaves
# its goal (kind "0", no amount); its raise of the 2018 value is another plan year, which the
# guidelines' file, without a year field, does not send.
packet('marco', 'ALTERACAO_LDO', ALT_LDO, [
    dict(FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_Numero='12345', ALTLDO_Data='18/03/2021',
         ALTLDO_TipoMetaFinanceira='2', ALTLDO_TipoMetaFisica='0', ALTLDO_ValorMetaFinanceira='20.00',
         LEI_Numero='01120/2021'),
])

# ---- LRF_ESTIMATIVA_IMPACTO ----
# March: the city hall's estimate 12, its PDF named after the run's year and month and the
# estimate's code; the council's is not the run's entity's.
packet('marco', 'LRF_ESTIMATIVA_IMPACTO', LRFEI, [
    ['12', '09/03/2021', '1', 'S', 'LRFEI_202103_00012.PDF', 'LEI 1115/2021 - PISO DO MAGISTÉRIO'],
])

# ---- LEI ----
# The laws registered in January, by year and number: the budget law 5 of 2020 (municipal: its
# nature, dates and vehicle; its PDF under the default name by its place, the planning load's
# month "00"), the federal law 14133 (sphere 1: only its number, sphere, flag and name).
packet('planejamento', 'LEI', LEI, [
    ['00005/2020', '3', '5', '10/12/2020', 'N', 'LEI_202100_00001.PDF', '11/12/2020', 'DIÁRIO OFICIAL DO MUNICÍPIO'],
    dict(LEI_Numero='14133/2021', LEI_EsferaOrigem='1', LEI_Altera='N', LEI_NomeArqPDF='LEI_202100_00002.PDF'),
])
