# Expected packets of the 2020 layout over plano.sql (entity 1 of partition 3), typed by hand
# from the court's 2020 layouts, the fixture rows and the waivers' packet the tests put in the
# run's folder (plano2020_test.cpp).
from pacote import packet
from plano_campos import LDO, META_ACOMP, INDIC_ACOMP, OBJET_ACOMP, ALT_PPA, ALT_LDO, INIC_PRAT, RENUNCIA, \
    COMPENSACAO, INICIATIVA, INDIC_INIC, META, INDICADOR
import plano_anos

LEI_PPA = '00800/2017'
LEI_LDO = '00980/2019'

# ---- PPA ----
# The actions of the plan law in force (800 of 2017) of the city hall, one row per plan year
# 2018-2021; the project/activity by the run's option (not "S": the code zero-filled to five),
# not the court code 12345 of project 2001; action 2's 2021 (no value, no goal) left out.
plano_anos.ppa_acoes_2018_2021('02001', '02002', LEI_PPA)

# ---- LDO ----
# The guidelines' actions of the first-enacted programmes with LDO 'S', each with its value and
# goal of 2020, the plan's third year (ANO3, META3), and the LDO law 980 of 2019.
packet('planejamento', 'LDO', LDO, [
    ['0001', '04', '122', '02001', '300.00', '3.00', LEI_LDO],
    ['0002', '12', '361', '02002', '30.00', '3.00', LEI_LDO],
])
# LDO_ZERO 'S' in the partition's parameters: the same actions, every value zero.
packet('ldozero', 'LDO', LDO, [
    ['0001', '04', '122', '02001', '0.00', '0.00', LEI_LDO],
    ['0002', '12', '361', '02002', '0.00', '0.00', LEI_LDO],
])
# January: the first-enacted actions (March's inclusion is not in force yet) with their 2020
# value and goal on 31/01: action 1's 300.00 raised by January's alteration law 1120 to 320.00.
packet('janeiro', 'LDO', LDO, [
    ['0001', '04', '122', '02001', '320.00', '3.00', LEI_LDO],
    ['0002', '12', '361', '02002', '30.00', '3.00', LEI_LDO],
])
# January with action 2's 2020 value and goal set to 0: it is left out in the monthly load too.
packet('janeiro_zero', 'LDO', LDO, [
    ['0001', '04', '122', '02001', '320.00', '3.00', LEI_LDO],
])

# ---- the alterations of March ----
# Law 1110 includes action 4 (project 1004, by the run's option 01004): it is not the plan's nor
# the guidelines' own law, so both kinds are "4"; the plan file sends its 2020 and 2021 values
# (2018 and 2019 are zero), the guidelines' file, without a year field, the exercise's 2020 only.
packet('marco', 'ALTERACAO_PPA', ALT_PPA, [
           ['04', '122', '0001', '2020', '01004', '15/03/2020', '4', '4', '99.00', '9.00', '01110/2020'],
           ['04', '122', '0001', '2021', '01004', '15/03/2020', '4', '4', '77.00', '7.00', '01110/2020'],
       ])
packet('marco', 'ALTERACAO_LDO', ALT_LDO, [
           ['04', '122', '0001', '01004', '15/03/2020', '4', '4', '99.00', '9.00', '01110/2020'],
       ])

# ---- the initiatives' projects of March ----
# The actions included by the laws whose changes start in March: action 4 (law 1110, project
# 1004) and action 5 (law 1130, project 2005), by the run's option 01004 and 02005, ordered by
# programme key and action; action 6, which law 1130 registered as an alteration ('AL') in the
# programme it included, is no included action and is left out.
packet('marco_iniciativas', 'INICIATIVA_PROJETO_ATIVIDADE', INIC_PRAT, [
           ['01004', '0001', '1', '4'],
           ['02005', '0004', '4', '5'],
       ])

# ---- the waivers and their compensations, from LDORENUNCIA.XML ----
# Five waivers in the packet's order, numbered 1 to 5, with the packet's amount and tax, then the
# one row of kind 2; the partition's table LDO_RENUNCIA (999.00) is not read.
packet('planejamento', 'LDO_AMF_RENUNCIA_REC_AUMEN_DES', RENUNCIA, [
           [LEI_LDO, '1', '1', '1200.50', 'Isenção de IPTU para aposentados'],
           [LEI_LDO, '1', '2', '300.00', 'Redução de ISS'],
           [LEI_LDO, '1', '3', '80.00', 'Remissão de taxas'],
           [LEI_LDO, '1', '4', '45.00', 'Anistia de multas'],
           [LEI_LDO, '1', '5', '10.00', 'Desconto do IPTU à vista'],
           [LEI_LDO, '2', '1', '0.00', 'SEM INFORMAÇÃO'],
       ])
# Each waiver's compensation, its COMPE read as a Brazilian amount: "1.500,00" is 1500.00,
# "R$ 250,5" 250.50, "2.000" 2000.00, "1500.50" 1500.50; "a definir" has no amount: 0.00 (and
# the error .00001). The description is the waiver's tax.
packet('planejamento', 'LDO_AMF_COMPENSACAO', COMPENSACAO, [
           [LEI_LDO, '1', '1', '1', '1500.00', 'Isenção de IPTU para aposentados'],
           [LEI_LDO, '1', '2', '2', '0.00', 'Redução de ISS'],
           [LEI_LDO, '1', '3', '3', '250.50', 'Remissão de taxas'],
           [LEI_LDO, '1', '4', '4', '2000.00', 'Anistia de multas'],
           [LEI_LDO, '1', '5', '5', '1500.50', 'Desconto do IPTU à vista'],
       ])

# ---- the follow-ups of December ----
# Every goal of a programme with a budget line of the city hall (line 1 of 0001 registered in
# 2019 too), with its 2020 quantity (ANO3): goal 2's 0 is still sent.
packet('dezembro', 'PLANO_ESTRAT_META_ACOMPANHAM', META_ACOMP, [
           ['1', '1', '12', '70.00'],
           ['1', '2', '12', '0.00'],
           ['2', '3', '12', '5600.00'],
           ['4', '5', '12', '10.00'],
       ])
# The indicators above 0 of programmes with a line registered in 2020: only 0002's goal 3
# (0001's line is of 2019).
packet('dezembro', 'PLANO_ESTRAT_INDIC_ACOMPANHAM', INDIC_ACOMP, [
           ['0002', '3', '12', '5000.00'],
       ])
# Every plan programme with a line, its report under the court name it keeps: programmes 1 and
# 4 have none (empty), programme 2 its PEOA_PROG2.PDF.
packet('dezembro', 'PLANO_ESTRAT_OBJET_ACOMPANHAM', OBJET_ACOMP, [
           dict(OBJ_Codigo='1', PEOA_MesCompetencia='12'),
           ['2', '12', 'PEOA_PROG2.PDF'],
           dict(OBJ_Codigo='4', PEOA_MesCompetencia='12'),
       ])

# ---- the initiatives of February ----
# Law 1130 of February included programme 4, which has a new line: its action 5 is an initiative
# of the month (described by the programme's objective), paired with the programme's goal 5.
packet('fevereiro', 'PLANO_ESTRATEGICO_INICIATIVA', INICIATIVA, [
           dict(OBJ_Codigo='4', INIC_Codigo='5', INIC_Descricao='Construir'),
       ])
packet('fevereiro', 'PLANO_ESTRAT_INDIC_INIC', INDIC_INIC, [
           ['0004', '5', '4', '5'],
       ])

# ---- the goals and indicators of February ----
# With the test's goal 6 of programme 4 brought by March's law 1110 and goal 1 of programme 1
# given February's law 1130: only goal 5, whose own law 1130 is of February and whose programme 4
# has a new line; goal 6's law is of March, programme 1 has no line outside the budget. The goal
# ends on the plan's last day (ANOINI 2018 + 3) with its final index; the indicator is programme
# 0004's, from index 0 to 4.
packet('fevereiro_metas', 'PLANO_ESTRATEGICO_META', META, [
           dict(OBJ_Codigo='4', META_Codigo='5', META_Descricao='Obras concluídas', META_DataFinal='31/12/2021',
                META_UnidadeMedida='UNIDADE', META_Quantidade='4.00'),
       ])
packet('fevereiro_metas', 'PLANO_ESTRATEGICO_INDICADOR', INDICADOR, [
           ['0004', '5', 'Obras concluídas', 'UNIDADE', '0.00', '4.00'],
       ])
