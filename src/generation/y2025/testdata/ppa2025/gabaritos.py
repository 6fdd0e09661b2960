# Expected PPA and LDO packets of the 2025 layout over ppa.sql (partition 3, entity 1): the
# planning load and December's monthly load. Fields typed from the court's layouts, rows walked
# by hand over the fixture rows.
from pacote import packet
from plano_campos import PPA, LDO


# Planning load of 2025 (not 2014/2018/2022: only the plan registration ending in 2099, law
# 1050 of 2021, first year 2022). Entity 1's new actions of the PPA programme 0001: actions 1
# and 2 share their key (04.122, 2001 with court code 12345) and are summed per plan year.
# 2023 has no financial goal (0 + 0): left out with a warning.
a = dict(FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_NUMERO='12345', LEI_Numero='01050/2021')
packet('planejamento', 'PPA', PPA, [
    dict(a, PPA_Exercicio='2022', PPA_ValorMetaFinanceira='150.00', PPA_ValorMetaFisica='10.00'),  # 100 + 50
    dict(a, PPA_Exercicio='2024', PPA_ValorMetaFinanceira='300.50', PPA_ValorMetaFisica='30.00'),
    dict(a, PPA_Exercicio='2025', PPA_ValorMetaFinanceira='425.00', PPA_ValorMetaFisica='40.00'),  # 400 + 25
])
# The LDO year 2025 is the plan's fourth (first year 2022): ANO4 / META4 of the new actions of
# LDO programmes, whatever plan law they carry; actions 1 and 2 merge on their key, action 3
# (ended plan's law, 1001 without court code: 10001) stays apart. LDO law 1180 of 2024.
packet('planejamento', 'LDO', LDO, [
    dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='12345', LDO_ValorMetaFinanceira='425.00',
         LDO_ValorMetaFisica='40.00', LEI_Numero='01180/2024'),
    dict(PRG_Codigo='0001', FN_Codigo='12', SFN_Codigo='361', PRAT_Numero='10001', LDO_ValorMetaFinanceira='7.00',
         LDO_ValorMetaFisica='7.00', LEI_Numero='01180/2024'),
])

# December: the actions included (TIPO_LANC 'IN') by laws dated in December 2025, the law's
# year as plan year, zero goals, ordered by function: action 10 (law 1300), 9 (law 1210; its
# exclusion does not matter to this file) and 5 (law 1210).
z = dict(PRG_Codigo='0002', PPA_Exercicio='2025', PPA_ValorMetaFinanceira='0.00', PPA_ValorMetaFisica='0.00')
packet('dezembro', 'PPA', PPA, [
    dict(z, FN_Codigo='08', SFN_Codigo='243', PRAT_NUMERO='10001', LEI_Numero='01300/2025'),
    dict(z, FN_Codigo='10', SFN_Codigo='302', PRAT_NUMERO='12345', LEI_Numero='01210/2025'),
    dict(z, FN_Codigo='12', SFN_Codigo='361', PRAT_NUMERO='10001', LEI_Numero='01210/2025'),
])
# December: included and altered actions of LDO programmes up to 31/12/2025, in law-key order:
# the alteration 8 (law key 1) and the inclusion 5 (law 1210 in force on 05/12); inclusion 9
# was excluded again, inclusion 10 is in force only from January. Values "0.00".
packet('dezembro', 'LDO', LDO, [
    dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='12345', LDO_ValorMetaFinanceira='0.00',
         LDO_ValorMetaFisica='0.00', LEI_Numero='01180/2024'),
    dict(PRG_Codigo='0002', FN_Codigo='12', SFN_Codigo='361', PRAT_Numero='10001', LDO_ValorMetaFinanceira='0.00',
         LDO_ValorMetaFisica='0.00', LEI_Numero='01180/2024'),
])
