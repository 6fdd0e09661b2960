# Expected packets of the 2022 layout over plano.sql (entity 1 of partition 3), typed by hand
# from the court's 2022 layouts and the fixture rows.
from pacote import packet
from plano_campos import META_ACOMP, LDO, META_FISCAL, PPA, CATEGORIA
from atos_campos import DECRETO
from contabil_anos import CONTA
import plano_anos

# ---- LDO ----
LEI_LDO = '01110/2021'
acao = plano_anos.acoes_ldo_1110(2022)
acao5 = dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='20005', LEI_Numero=LEI_LDO)
acao9 = dict(PRG_Codigo='0001', FN_Codigo='01', SFN_Codigo='031', PRAT_Numero='20009', LEI_Numero=LEI_LDO)
zero = plano_anos.LDO_ZERO

# The LDO of 2022 is the plan's first year (ANO1, META1) of the plan in force (2022-2025, not the
# former one registered first): in the planning load action 1 of the plan law of the city hall
# with 100.00 and 1; the LDO with zero values and January's as every year of that plan.
plano_anos.ldo_1110(2022, '100.00', '1.00')
# A run for all entities: the council's action 9 as well.
packet('todas', 'LDO', LDO, [
    dict(acao[1], LDO_ValorMetaFinanceira='100.00', LDO_ValorMetaFisica='1.00'),
    dict(acao[8], LDO_ValorMetaFinanceira='80.00', LDO_ValorMetaFisica='8.00'),
    dict(acao9, LDO_ValorMetaFinanceira='90.00', LDO_ValorMetaFisica='9.00'),
])
# March: the included and altered actions in force on 31/03, each once: 5 (altered, law 1)
# and 3 (included, law 20); 6 has nothing left in 2022 after its alteration.
packet('marco', 'LDO', LDO, [dict(acao5, **zero), dict(acao[3], **zero)])

# ---- LDO_AMF_META_FISCAL ----
# The law 1110 of 2021 in five digits.
packet('planejamento', 'LDO_AMF_META_FISCAL', META_FISCAL, plano_anos.metas_fiscais(LEI_LDO))
# The largest law the field holds, 99999.
packet('lei99999', 'LDO_AMF_META_FISCAL', META_FISCAL, plano_anos.metas_fiscais('99999/2021'))

# ---- PPA ----
# The actions of the plan law of the city hall, one row per plan year 2022-2025; action 2's
# 2022 (no value, no goal) left out with its warning.
LEI_PPA = '01050/2021'
packet('planejamento', 'PPA', PPA, [
    ['04', '122', '0001', '2022', '12345', '100.00', '1.00', LEI_PPA],
    ['04', '122', '0001', '2023', '12345', '200.00', '2.00', LEI_PPA],
    ['04', '122', '0001', '2024', '12345', '300.00', '3.00', LEI_PPA],
    ['04', '122', '0001', '2025', '12345', '400.00', '4.00', LEI_PPA],
    ['12', '361', '0002', '2023', '20002', '60.00', '6.00', LEI_PPA],
    ['12', '361', '0002', '2024', '20002', '70.00', '7.00', LEI_PPA],
    ['12', '361', '0002', '2025', '20002', '80.00', '8.00', LEI_PPA],
    ['12', '361', '0002', '2022', '20008', '80.00', '8.00', LEI_PPA],
    ['12', '361', '0002', '2023', '20008', '10.00', '1.00', LEI_PPA],
    ['12', '361', '0002', '2024', '20008', '20.00', '2.00', LEI_PPA],
    ['12', '361', '0002', '2025', '20008', '30.00', '3.00', LEI_PPA],
])

# ---- ORGAO ----
# The organs of every entity's approved budget, their names without accents and in upper
# case; 03 (extra-budgetary) and 04 (court type 24, for a city hall) left out.
packet('planejamento', 'ORGAO', [('ORG_Codigo', 2), ('ORG_Nome', 120)], [
    ['02', 'SECRETARIA DE EDUCACAO'],
    ['05', 'CAMARA MUNICIPAL'],
])

# ---- DECRETO ----
# March's decrees by date, found through their alterations' natural keys. 7: a supplementary
# credit of 1500.50; its court-module row has the PDF and no name: the record's default name
# by its position. 9: no additional credit, no court-module row: the default name, no PDF.
# The place of publication from the budget parameters.
packet('marco', 'DECRETO', DECRETO, [
    dict(DECR_Numero='00007/2022', LEI_Numero='00020/2022', DECR_Data='05/03/2022',
         DECR_NomeArqPDF='DECR_202203_00001.PDF', DECR_DataPublicacao='05/03/2022',
         DECR_VeicComunicacao='DIÁRIO OFICIAL DO MUNICÍPIO', DECR_AdicionaCreditoOrcamento='S',
         DECR_ValorCreditoAdicional='1500.50'),
    dict(DECR_Numero='00009/2022', LEI_Numero='00020/2022', DECR_Data='20/03/2022',
         DECR_NomeArqPDF='DECR_202203_00002.PDF', DECR_DataPublicacao='20/03/2022',
         DECR_VeicComunicacao='DIÁRIO OFICIAL DO MUNICÍPIO', DECR_AdicionaCreditoOrcamento='N'),
])

# ---- PROGRAMA_CATEGORIA_ECONOMICA ----
# March: programme 4, brought in by law 21 of March with a line outside the budget: its
# action's 2022 value (ANO1, the plan's first year), not the third year's.
packet('marco', 'PROGRAMA_CATEGORIA_ECONOMICA', CATEGORIA, [
    ['0004', '3', '2022', '2022', '40.00'],
])

# ---- CONTA_BANCARIA ----
# March: account 11, opened on 05/03/2022; not 13 (March of 2021), not 902 (the cash account),
# not 12 (01.01.2009), not partition 4's. Branch 0099 by its court code 1234; class 1 and
# ledger 3114: type "1"; the entity's CNPJ punctuated.
packet('marco', 'CONTA_BANCARIA', CONTA, [
    ['104', '1234', '600123-9', '1', 'S', '15.024.018/0001-09', '05/03/2022', '11111190200'],
])
# The initial load runs with month "00": no account is opened in it.
packet('inicial', 'CONTA_BANCARIA', CONTA, [])

# ---- PLANO_ESTRAT_META_ACOMPANHAM ----
# December: the goals of the programmes with a line of 2022 whose 2022 value (ANO1) is above 0
# (goal 2's is 0).
packet('dezembro', 'PLANO_ESTRAT_META_ACOMPANHAM', META_ACOMP, [
    dict(OBJ_Codigo='1', META_Codigo='1', PEMA_MesCompetencia='12', PEMA_QtdeAtual='50.00'),
    dict(OBJ_Codigo='2', META_Codigo='3', PEMA_MesCompetencia='12', PEMA_QtdeAtual='5200.00'),
])
