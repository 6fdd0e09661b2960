# Expected programme, action and product packets of the 2025 layout over plano.sql (partition 3,
# entity 1, the plan 2022-2025): the planning load and December's monthly load. Fields typed
# from the court's 2025 layouts, rows walked by hand over the fixture rows. (The strategic plan
# and plan alteration files of these folders are still to be typed.)
from pacote import packet

PRODUTO = [('PRUM_Codigo', 10), ('UNMED_Codigo', 2), ('PRUM_DescricaoProduto', 255)]
PROGRAMA = [('PRG_Codigo', 4), ('PRG_Descricao', 120), ('PRG_Objetivo', 255), ('PRG_ValorFinanceiro', 17),
            ('TPRG_Codigo', 'i'), ('LEI_Numero', 10)]
CATEGORIA = [('PRG_Codigo', 4), ('CTEC_Codigo', 1), ('PRGCTEC_AnoReferenciaInicio', 4),
             ('PRGCTEC_AnoReferenciaFim', 4), ('PRGCTEC_Valor', 17)]
PROJATIV = [('PRAT_Numero', 5), ('PRG_Codigo', 4), ('ORG_Codigo', 2), ('PRAT_Descricao', 120),
            ('PRAT_Objetivo', 255), ('PRUM_Codigo', 10), ('TPRAT_Codigo', 1)]

# ---- planning load ----
# The products of entity 1's plan actions, in court action number order (1001 -> 10001, 2001
# with its court code 12345): 1001's unit M2 has no court code and it has no indicator.
packet('planejamento', 'PRODUTO_UNIDADE_MEDIDA', PRODUTO, [
    dict(PRUM_Codigo='1001'),
    dict(PRUM_Codigo='2001', UNMED_Codigo='01', PRUM_DescricaoProduto='Atos publicados'),
    dict(PRUM_Codigo='2002', UNMED_Codigo='01', PRUM_DescricaoProduto='Alunos transportados'),
    dict(PRUM_Codigo='2003', UNMED_Codigo='05', PRUM_DescricaoProduto='Refeições'),
])
# The approved budget per programme (0001: lines 1 and 2, 500 + 300), the plan law of each
# programme (0003 came with the December law 1210 of 2025); 0002 has no objective.
packet('planejamento', 'PROGRAMA', PROGRAMA, [
    dict(PRG_Codigo='0001', PRG_Descricao='Gestão Administrativa', PRG_Objetivo='Manter a administração',
         PRG_ValorFinanceiro='800.00', TPRG_Codigo='2', LEI_Numero='01050/2021'),
    dict(PRG_Codigo='0002', PRG_Descricao='Educação', PRG_ValorFinanceiro='1000.00', TPRG_Codigo='1',
         LEI_Numero='01050/2021'),
    dict(PRG_Codigo='0003', PRG_Descricao='Saúde', PRG_Objetivo='Atender', PRG_ValorFinanceiro='400.00',
         TPRG_Codigo='1', LEI_Numero='01210/2025'),
])
# Per programme and category the plan's four years summed, as the plan's action list gives
# them (the values as included, the alterations not applied): 0001/3 actions 1 (1000) and 6
# (60), 0001/4 action 2 (100), 0002/3 action 5 (80), 0002/4 action 3 (1500), 0003/3 action 8
# (95); 0003/4 (action 9) sums 0 and is left out, the consortium (type 11) too. Years: the plan's
# first and last, 2022 and 2025.
anos = dict(PRGCTEC_AnoReferenciaInicio='2022', PRGCTEC_AnoReferenciaFim='2025')
packet('planejamento', 'PROGRAMA_CATEGORIA_ECONOMICA', CATEGORIA, [
    dict(anos, PRG_Codigo='0001', CTEC_Codigo='3', PRGCTEC_Valor='1060.00'),
    dict(anos, PRG_Codigo='0001', CTEC_Codigo='4', PRGCTEC_Valor='100.00'),
    dict(anos, PRG_Codigo='0002', CTEC_Codigo='3', PRGCTEC_Valor='80.00'),
    dict(anos, PRG_Codigo='0002', CTEC_Codigo='4', PRGCTEC_Valor='1500.00'),
    dict(anos, PRG_Codigo='0003', CTEC_Codigo='3', PRGCTEC_Valor='95.00'),
])
# Entity 1's plan actions, once per court number and programme, the organ of the action's first
# plan row; kind 3 is written 9.
packet('planejamento', 'PROJETO_ATIVIDADE', PROJATIV, [
    dict(PRAT_Numero='10001', PRG_Codigo='0002', ORG_Codigo='02', PRAT_Descricao='Construção de escola',
         PRAT_Objetivo='Construção de escola', PRUM_Codigo='1001', TPRAT_Codigo='1'),
    dict(PRAT_Numero='12345', PRG_Codigo='0001', ORG_Codigo='01', PRAT_Descricao='Manutenção do gabinete',
         PRAT_Objetivo='Manutenção do gabinete', PRUM_Codigo='2001', TPRAT_Codigo='2'),
    dict(PRAT_Numero='20002', PRG_Codigo='0003', ORG_Codigo='03', PRAT_Descricao='Transporte escolar',
         PRAT_Objetivo='Transporte escolar', PRUM_Codigo='2002', TPRAT_Codigo='2'),
    dict(PRAT_Numero='20003', PRG_Codigo='0002', ORG_Codigo='02', PRAT_Descricao='Merenda', PRAT_Objetivo='Merenda',
         PRUM_Codigo='2003', TPRAT_Codigo='9'),
])

# ---- December ----
# Actions of lines created in the year (4 to 7) registered in December: 2002 and 2003.
packet('dezembro', 'PRODUTO_UNIDADE_MEDIDA', PRODUTO, [
    dict(PRUM_Codigo='2002', UNMED_Codigo='01', PRUM_DescricaoProduto='Alunos transportados'),
    dict(PRUM_Codigo='2003', UNMED_Codigo='05', PRUM_DescricaoProduto='Refeições'),
])
# The programme of the December law 1210 whose lines changed in December: 0003, its approved
# budget 400 (counted once, however many of its lines changed) plus the changes of lines 6 (700 +
# 300) and 7 (200).
packet('dezembro', 'PROGRAMA', PROGRAMA, [
    dict(PRG_Codigo='0003', PRG_Descricao='Saúde', PRG_Objetivo='Atender', PRG_ValorFinanceiro='1600.00',
         TPRG_Codigo='1', LEI_Numero='01210/2025'),
])
# The December inclusions of programme 0003 by category, both years 2025 and the value of
# 2025, the plan's fourth year: action 8 (90; its third-year 5 is 2024's); action 9's 0 is left out.
packet('dezembro', 'PROGRAMA_CATEGORIA_ECONOMICA', CATEGORIA, [
    dict(PRG_Codigo='0003', CTEC_Codigo='3', PRGCTEC_AnoReferenciaInicio='2025', PRGCTEC_AnoReferenciaFim='2025',
         PRGCTEC_Valor='90.00'),
])
# The actions of those lines by programme and organ: 2002 and 2003 of 0002 (lines 4, 5), 2002 of
# 0003 (lines 6, 7).
packet('dezembro', 'PROJETO_ATIVIDADE', PROJATIV, [
    dict(PRAT_Numero='20002', PRG_Codigo='0002', ORG_Codigo='02', PRAT_Descricao='Transporte escolar',
         PRAT_Objetivo='Transporte escolar', PRUM_Codigo='2002', TPRAT_Codigo='2'),
    dict(PRAT_Numero='20003', PRG_Codigo='0002', ORG_Codigo='02', PRAT_Descricao='Merenda', PRAT_Objetivo='Merenda',
         PRUM_Codigo='2003', TPRAT_Codigo='9'),
    dict(PRAT_Numero='20002', PRG_Codigo='0003', ORG_Codigo='03', PRAT_Descricao='Transporte escolar',
         PRAT_Objetivo='Transporte escolar', PRUM_Codigo='2002', TPRAT_Codigo='2'),
])
