# Expected PPA and LDO packets of the planning fixture (planejamento.sql, partition 3,
# entity 1): the planning load and the monthly load of March. Fields typed from the court's
# layouts, rows walked by hand over the fixture rows.
from pacote import packet

PPA = [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PPA_Exercicio', 4), ('PRAT_NUMERO', 5),
       ('PPA_ValorMetaFinanceira', 17), ('PPA_ValorMetaFisica', 17), ('LEI_Numero', 10)]
LDO = [('PRG_Codigo', 4), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRAT_Numero', 5), ('LDO_ValorMetaFinanceira', 17),
       ('LDO_ValorMetaFisica', 17), ('LEI_Numero', 10)]

# The approved PPA law of partition 3 is 10 of 2025 (law 1 is partition 4's); the LDO law is
# "Lei 11" of 2025, its digits taken: 00011/2025.
LEI_PPA = '00010/2025'
LEI_LDO = '00011/2025'
# Entity 1's actions: 1 (1001 without court number: 10001; programme 0001, 04.122) and 3 (court
# number 20099; programme 0002, 12.361). Action 2 is entity 2's; 4 and 5 are partition 4's.
a1 = dict(FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_NUMERO='10001', LEI_Numero=LEI_PPA)
a3 = dict(FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', PRAT_NUMERO='20099', LEI_Numero=LEI_PPA)

# Planning load: one row per action and plan year 2026..2029 with the initial goals, ordered by
# function, subfunction, programme and action. Action 1's goals of 2028 are zero (written all
# the same, with a warning).
packet('planejamento', 'PPA', PPA, [
    dict(a1, PPA_Exercicio='2026', PPA_ValorMetaFinanceira='1000.00', PPA_ValorMetaFisica='10.00'),
    dict(a1, PPA_Exercicio='2027', PPA_ValorMetaFinanceira='2000.50', PPA_ValorMetaFisica='20.00'),
    dict(a1, PPA_Exercicio='2028', PPA_ValorMetaFinanceira='0.00', PPA_ValorMetaFisica='0.00'),
    dict(a1, PPA_Exercicio='2029', PPA_ValorMetaFinanceira='4000.00', PPA_ValorMetaFisica='40.00'),
    dict(a3, PPA_Exercicio='2026', PPA_ValorMetaFinanceira='100.00', PPA_ValorMetaFisica='1.00'),
    dict(a3, PPA_Exercicio='2027', PPA_ValorMetaFinanceira='100.00', PPA_ValorMetaFisica='1.00'),
    dict(a3, PPA_Exercicio='2028', PPA_ValorMetaFinanceira='100.00', PPA_ValorMetaFisica='1.00'),
    dict(a3, PPA_Exercicio='2029', PPA_ValorMetaFinanceira='100.00', PPA_ValorMetaFisica='1.00'),
])
# Planning load: the first-year goals VLR1_INI / META1_INI of the same actions.
packet('planejamento', 'LDO', LDO, [
    dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='10001', LDO_ValorMetaFinanceira='1000.00',
         LDO_ValorMetaFisica='10.00', LEI_Numero=LEI_LDO),
    dict(PRG_Codigo='0002', FN_Codigo='12', SFN_Codigo='361', PRAT_Numero='20099', LDO_ValorMetaFinanceira='100.00',
         LDO_ValorMetaFisica='1.00', LEI_Numero=LEI_LDO),
])

# March: action 3 came with the alteration law 20 of 10/03/2026 (its programme 0002 is not a
# PPA programme), zero goals, plan year 2026 and the alteration's own law. The law moved it
# three times: one row per movement, three identical rows (its movement of another kind is none,
# and partition 4's alteration of March stays in its own partition).
MOVIDA = dict(a3, PPA_Exercicio='2026', PPA_ValorMetaFinanceira='0.00', PPA_ValorMetaFisica='0.00',
              LEI_Numero='00020/2026')
packet('mensal', 'PPA', PPA, [MOVIDA, MOVIDA, MOVIDA])
# March: the action altered by the alteration law in force from 15/03, goals "0.00", the LDO law.
packet('mensal', 'LDO', LDO, [
    dict(PRG_Codigo='0002', FN_Codigo='12', SFN_Codigo='361', PRAT_Numero='20099', LDO_ValorMetaFinanceira='0.00',
         LDO_ValorMetaFisica='0.00', LEI_Numero=LEI_LDO),
])
