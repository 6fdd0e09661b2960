# Expected budget-structure packets of the 2026 layout over estrutura_planejamento.sql,
# estrutura_mensal.sql (loaded on top of it) and estrutura_falhas.sql: partition 3, entity 1
# (a city hall, TABEMPRESA.TIPO 1). Fields typed from the court's layout, rows walked by hand
# over the fixture rows.
from pacote import packet
from plano_campos import PROGRAMA

ORGAO = [('ORG_Codigo', 2), ('ORG_Nome', 120)]
ORGAO_TIPO = [('ORG_Codigo', 2), ('ORG_Tipo', 'i')]
UNIDADE = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('UNOR_Nome', 120), ('LEI_Numero', 10)]
PROJATIV = [('PRG_Codigo', 4), ('PRAT_Numero', 5), ('ORG_Codigo', 2), ('TPRAT_Codigo', 1), ('PRUM_Codigo', 10),
            ('PRAT_Descricao', 120), ('PRAT_Objetivo', 255)]

# ---- planning load ----
# The organs of the whole partition's budget (no entity filter): 03 is left out (court type 24
# and the run's entity is a city hall), 04 (name starts with "Extra") and 09 (power 99) too.
# Names upper-cased without accents.
packet('planejamento', 'ORGAO', ORGAO, [
    dict(ORG_Codigo='01', ORG_Nome='GABINETE DO PREFEITO'),
    dict(ORG_Codigo='02', ORG_Nome='SECRETARIA DE EDUCACAO'),
    dict(ORG_Codigo='06', ORG_Nome='SECRETARIA DE SAUDE'),  # the health fund's organ: no entity filter
])
# The same organs without the "Extra" exclusion: 04 is back.
packet('planejamento', 'ORGAO_TIPO', ORGAO_TIPO, [
    dict(ORG_Codigo='01', ORG_Tipo='10'),
    dict(ORG_Codigo='02', ORG_Tipo='12'),
    dict(ORG_Codigo='04', ORG_Tipo='30'),
    dict(ORG_Codigo='06', ORG_Tipo='12'),
])
# Entity 1's budget units whose unit row is not of power 99 (09.01 out); unit "0" + code; the
# law of the unit's latest DT_LEI (01.01 has 00012 of March and 00015 of June 2025).
packet('planejamento', 'UNIDADE_ORCAMENTARIA', UNIDADE, [
    dict(ORG_Codigo='01', UNOR_Codigo='001', UNOR_Nome='Gabinete', LEI_Numero='00015/2025'),
    dict(ORG_Codigo='02', UNOR_Codigo='001', UNOR_Nome='Departamento de Ensino', LEI_Numero='00012/2025'),
    dict(ORG_Codigo='04', UNOR_Codigo='001', UNOR_Nome='Reserva de Contingência', LEI_Numero='00012/2025'),
])
# The plan's programmes of entity 1; the value is the sum of the actions' first-year values
# (exercise 2026: VLR1_INI); the law is the approved PPA law 1200 of 2025 (the draft 1100 does
# not count), registered for entity 1. Type 1 when CLASSIF is '1', else 2.
packet('planejamento', 'PROGRAMA', PROGRAMA, [
    dict(PRG_Codigo='0001', PRG_Descricao='Gestão Administrativa', PRG_Objetivo='Manter a administração municipal',
         PRG_ValorFinanceiro='50000.00', TPRG_Codigo='2', LEI_Numero='01200/2025'),  # action 4 is entity 2's
    dict(PRG_Codigo='0002', PRG_Descricao='Educação Básica', PRG_Objetivo='Ampliar o acesso ao ensino fundamental',
         PRG_ValorFinanceiro='150000.75', TPRG_Codigo='1', LEI_Numero='01200/2025'),  # 120000.50 + 30000.25
])
# Entity 1's actions, in court-number order. Court number: PROJATIV_TCE, else the first digit,
# "0" and the other three (1001 -> 10001). Objective: DESCRICAO_DET, else the name (null for
# 1001; empty text for 2002, whose court number 20099 is typed).
packet('planejamento', 'PROJETO_ATIVIDADE', PROJATIV, [
    dict(PRG_Codigo='0002', PRAT_Numero='10001', ORG_Codigo='02', TPRAT_Codigo='1', PRUM_Codigo='1001',
         PRAT_Descricao='Construção de Escola', PRAT_Objetivo='Construção de Escola'),
    dict(PRG_Codigo='0001', PRAT_Numero='20001', ORG_Codigo='01', TPRAT_Codigo='2', PRUM_Codigo='2001',
         PRAT_Descricao='Manutenção do Gabinete', PRAT_Objetivo='Manter as atividades do gabinete do prefeito'),
    dict(PRG_Codigo='0002', PRAT_Numero='20099', ORG_Codigo='02', TPRAT_Codigo='2', PRUM_Codigo='2002',
         PRAT_Descricao='Transporte Escolar', PRAT_Objetivo='Transporte Escolar'),
])

# ---- monthly load of March ----
# Lines outside the initial budget (DOTAC 0) moved in March: line 10 (organ 08, new) and 11
# (organ 02, already budgeted); line 12 moved only in February, line 13 is the council's.
packet('mensal', 'ORGAO', ORGAO, [dict(ORG_Codigo='08', ORG_Nome='SECRETARIA DE OBRAS')])
packet('mensal', 'ORGAO_TIPO', ORGAO_TIPO, [dict(ORG_Codigo='08', ORG_Tipo='15')])
# Units whose organ and unit are not budgeted: 02.03 and 08.02, with their laws' year from the
# law register.
packet('mensal', 'UNIDADE_ORCAMENTARIA', UNIDADE, [
    dict(ORG_Codigo='02', UNOR_Codigo='003', UNOR_Nome='Coordenação de Transporte', LEI_Numero='00021/2026'),
    dict(ORG_Codigo='08', UNOR_Codigo='002', UNOR_Nome='Departamento de Pavimentação', LEI_Numero='00020/2026'),
])
# Programme 0008 of the March budget law 30 (LOA): no initial budget (0) plus the month's
# alteration of its line 10 (5000.00). The line's programme is matched on the line's PROGRAMA.
packet('mensal', 'PROGRAMA', PROGRAMA, [
    dict(PRG_Codigo='0008', PRG_Descricao='Infraestrutura Urbana', PRG_Objetivo='Pavimentar as vias urbanas',
         PRG_ValorFinanceiro='5000.00', TPRG_Codigo='1', LEI_Numero='00030/2026'),
])
# Actions inserted in March on lines outside the budget: 2010 is the plan's (20010 with 0008),
# so only 2011 (20011 with programme 0002) is new; 2012 was inserted in February.
packet('mensal', 'PROJETO_ATIVIDADE', PROJATIV, [
    dict(PRG_Codigo='0002', PRAT_Numero='20011', ORG_Codigo='02', TPRAT_Codigo='2', PRUM_Codigo='2011',
         PRAT_Descricao='Transporte de Alunos', PRAT_Objetivo='Transporte de Alunos'),
])

# ---- planning load of the faulty budget ----
# Organ codes cut to 2: 123 becomes a second 12 (and "ORGAO.00003"); 05 has no name.
packet('falhas', 'ORGAO', ORGAO, [
    dict(ORG_Codigo='05'),
    dict(ORG_Codigo='12', ORG_Nome='SECRETARIA DE FINANCAS'),
    dict(ORG_Codigo='12', ORG_Nome='SECRETARIA DE PLANEJAMENTO'),  # organ 123
])
packet('falhas', 'ORGAO_TIPO', ORGAO_TIPO, [
    dict(ORG_Codigo='05', ORG_Tipo='0'),  # no court type: "0"
    dict(ORG_Codigo='12', ORG_Tipo='11'),
    dict(ORG_Codigo='12', ORG_Tipo='11'),
])
# 05.02's law 00041 is not registered (a warning, the reference stays); 05.03 has an empty
# name; 12.01 has a law without date (no year: no reference); 123.01 has no law.
packet('falhas', 'UNIDADE_ORCAMENTARIA', UNIDADE, [
    dict(ORG_Codigo='05', UNOR_Codigo='001', UNOR_Nome='Gabinete da Secretaria', LEI_Numero='00042/2025'),
    dict(ORG_Codigo='05', UNOR_Codigo='002', UNOR_Nome='Almoxarifado', LEI_Numero='00041/2025'),
    dict(ORG_Codigo='05', UNOR_Codigo='003', LEI_Numero='00042/2025'),
    dict(ORG_Codigo='12', UNOR_Codigo='001', UNOR_Nome='Finanças'),
    dict(ORG_Codigo='12', UNOR_Codigo='001', UNOR_Nome='Planejamento'),  # unit of organ 123
])
# No objective, no approved PPA law.
packet('falhas', 'PROGRAMA', PROGRAMA, [
    dict(PRG_Codigo='0001', PRG_Descricao='Gestão', PRG_ValorFinanceiro='10.00', TPRG_Codigo='2'),
])
