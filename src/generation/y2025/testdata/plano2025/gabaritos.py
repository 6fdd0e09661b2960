# Expected programme, action, product, strategic plan and plan alteration packets of the 2025
# layout over plano.sql (partition 3, entity 1, the plan 2022-2025): the planning load and
# December's monthly load. Fields typed from the court's 2025 layouts, rows walked by hand over
# the fixture rows.
from pacote import packet
from plano_campos import META_ACOMP, PROGRAMA, CATEGORIA, INDIC_ACOMP, PPA_LEI, OBJETIVO, OBJ_ORGAO, \
    INICIATIVA, INIC_PRAT, META, INDICADOR, INDIC_INIC, ALT_LDO, ALT_PPA
import plano_anos

PRODUTO = [('PRUM_Codigo', 10), ('UNMED_Codigo', 2), ('PRUM_DescricaoProduto', 255)]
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
# programme (0003 came with the December law 1210 of 2025); 0002 has no objective; 0001's
# objective keeps the line break it was typed with.
packet('planejamento', 'PROGRAMA', PROGRAMA, [
    dict(PRG_Codigo='0001', PRG_Descricao='Gestão Administrativa', PRG_Objetivo='Manter a\r\nadministração',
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

# ---- strategic plan ----
# A plan programme is an objective (its CODPROG), a plan action an initiative (its CODACAO),
# a programme goal both a goal and an indicator (its CODMETA).

# Goals of programme 1 (1, 2) and 3 (3); the plan 2022-2025 ends on 31/12/2025.
meta1 = dict(OBJ_Codigo='1', META_Codigo='1', META_Descricao='Processos digitalizados', META_DataFinal='31/12/2025',
             META_UnidadeMedida='PERCENTUAL', META_Quantidade='90.00')
meta2 = dict(OBJ_Codigo='1', META_Codigo='2', META_Descricao='Atos publicados no prazo', META_DataFinal='31/12/2025',
             META_UnidadeMedida='PERCENTUAL', META_Quantidade='100.00')
meta3 = dict(OBJ_Codigo='3', META_Codigo='3', META_Descricao='Consultas realizadas', META_DataFinal='31/12/2025',
             META_UnidadeMedida='CONSULTA', META_Quantidade='1500.00')
ind1 = dict(PRG_Codigo='0001', IND_Codigo='1', IND_Descricao='Processos digitalizados', IND_UnidadeMedida='PERCENTUAL',
            IND_IndiceInicial='40.00', IND_IndiceDesejado='90.00')
ind2 = dict(PRG_Codigo='0001', IND_Codigo='2', IND_Descricao='Atos publicados no prazo',
            IND_UnidadeMedida='PERCENTUAL', IND_IndiceInicial='70.00', IND_IndiceDesejado='100.00')
ind3 = dict(PRG_Codigo='0003', IND_Codigo='3', IND_Descricao='Consultas realizadas', IND_UnidadeMedida='CONSULTA',
            IND_IndiceInicial='0.00', IND_IndiceDesejado='1500.00')
# The initiatives take their programme's objective as typed, on its two lines.
ADMIN = 'Manter a\r\nadministração'

# Planning load: the plan law 1050 of 2021 (entity 1's row; the consortium's is filtered out).
packet('planejamento', 'PLANO_ESTRATEGICO_PPA', PPA_LEI, [dict(LEI_Numero='01050/2021', PLNEPPA_Tipo='2')])
# The programmes of the approved budget of entity 1, with the organ of their budget lines.
packet('planejamento', 'PLANO_ESTRATEGICO_OBJETIVO', OBJETIVO, [
    dict(OBJ_Codigo='1', OBJ_Descricao='Gestão Administrativa', PRG_Codigo='0001'),
    dict(OBJ_Codigo='2', OBJ_Descricao='Educação', PRG_Codigo='0002'),
    dict(OBJ_Codigo='3', OBJ_Descricao='Saúde', PRG_Codigo='0003'),
])
packet('planejamento', 'PLANO_ESTRAT_OBJET_ORGAO', OBJ_ORGAO, [
    dict(OBJ_Codigo='1', ORG_Codigo='01'), dict(OBJ_Codigo='2', ORG_Codigo='02'), dict(OBJ_Codigo='3', ORG_Codigo='03'),
])
# Entity 1's plan actions by objective and action, described by the programme's objective
# text (programme 0002 has none); the responsible registration is always empty.
packet('planejamento', 'PLANO_ESTRATEGICO_INICIATIVA', INICIATIVA, [
    dict(OBJ_Codigo='1', INIC_Codigo='1', INIC_Descricao=ADMIN),
    dict(OBJ_Codigo='1', INIC_Codigo='2', INIC_Descricao=ADMIN),
    dict(OBJ_Codigo='1', INIC_Codigo='6', INIC_Descricao=ADMIN),
    dict(OBJ_Codigo='2', INIC_Codigo='3'),
    dict(OBJ_Codigo='2', INIC_Codigo='5'),
    dict(OBJ_Codigo='3', INIC_Codigo='8', INIC_Descricao='Atender'),
    dict(OBJ_Codigo='3', INIC_Codigo='9', INIC_Descricao='Atender'),
])
packet('planejamento', 'INICIATIVA_PROJETO_ATIVIDADE', INIC_PRAT, [
    dict(PRAT_Numero='12345', PRG_Codigo='0001', OBJ_Codigo='1', INIC_Codigo='1'),
    dict(PRAT_Numero='12345', PRG_Codigo='0001', OBJ_Codigo='1', INIC_Codigo='2'),
    dict(PRAT_Numero='12345', PRG_Codigo='0001', OBJ_Codigo='1', INIC_Codigo='6'),
    dict(PRAT_Numero='10001', PRG_Codigo='0002', OBJ_Codigo='2', INIC_Codigo='3'),
    dict(PRAT_Numero='20003', PRG_Codigo='0002', OBJ_Codigo='2', INIC_Codigo='5'),
    dict(PRAT_Numero='20002', PRG_Codigo='0003', OBJ_Codigo='3', INIC_Codigo='8'),
    dict(PRAT_Numero='20002', PRG_Codigo='0003', OBJ_Codigo='3', INIC_Codigo='9'),
])
packet('planejamento', 'PLANO_ESTRATEGICO_META', META, [meta1, meta2, meta3])
packet('planejamento', 'PLANO_ESTRATEGICO_INDICADOR', INDICADOR, [ind1, ind2, ind3])
# Every goal of a programme with every one of its actions, by objective and action.
packet('planejamento', 'PLANO_ESTRAT_INDIC_INIC', INDIC_INIC, [
    dict(PRG_Codigo='0001', IND_Codigo=i, OBJ_Codigo='1', INIC_Codigo=a) for a in ('1', '2', '6') for i in ('1', '2')
] + [
    dict(PRG_Codigo='0003', IND_Codigo='3', OBJ_Codigo='3', INIC_Codigo=a) for a in ('8', '9')
])

# December: the programme of the December law 1210 with lines created in the year (0003, lines
# 6 and 7), the inclusions starting on 05/12 (actions 5, 8 and 9; action 6's law started in
# November).
packet('dezembro', 'PLANO_ESTRATEGICO_OBJETIVO', OBJETIVO, [dict(OBJ_Codigo='3', OBJ_Descricao='Saúde', PRG_Codigo='0003')])
packet('dezembro', 'PLANO_ESTRAT_OBJET_ORGAO', OBJ_ORGAO, [dict(OBJ_Codigo='3', ORG_Codigo='03')])
packet('dezembro', 'PLANO_ESTRATEGICO_INICIATIVA', INICIATIVA, [
    dict(OBJ_Codigo='2', INIC_Codigo='5'),
    dict(OBJ_Codigo='3', INIC_Codigo='8', INIC_Descricao='Atender'),
    dict(OBJ_Codigo='3', INIC_Codigo='9', INIC_Descricao='Atender'),
])
packet('dezembro', 'INICIATIVA_PROJETO_ATIVIDADE', INIC_PRAT, [
    dict(PRAT_Numero='20003', PRG_Codigo='0002', OBJ_Codigo='2', INIC_Codigo='5'),
    dict(PRAT_Numero='20002', PRG_Codigo='0003', OBJ_Codigo='3', INIC_Codigo='8'),
    dict(PRAT_Numero='20002', PRG_Codigo='0003', OBJ_Codigo='3', INIC_Codigo='9'),
])
packet('dezembro', 'PLANO_ESTRATEGICO_META', META, [meta3])
packet('dezembro', 'PLANO_ESTRATEGICO_INDICADOR', INDICADOR, [ind3])
packet('dezembro', 'PLANO_ESTRAT_INDIC_INIC', INDIC_INIC, [
    dict(PRG_Codigo='0003', IND_Codigo='3', OBJ_Codigo='3', INIC_Codigo=a) for a in ('8', '9')
])
# December's follow-ups (month 12) of the programmes with lines registered in 2025 (0001 by
# line 1, 0003 by line 6): goal 1 reached 75 (goal 3's 0 is left out); each objective's
# document named PEOA_ + 202512 + _ + the objective padded to 5; the indicators' current
# indices above 0 (40 and 70; indicator 3's is 0).
packet('dezembro', 'PLANO_ESTRAT_META_ACOMPANHAM', META_ACOMP, [
    dict(OBJ_Codigo='1', META_Codigo='1', PEMA_MesCompetencia='12', PEMA_QtdeAtual='75.00'),
])
plano_anos.objetivos_acompanhados(2025, ['1', '3'])
packet('dezembro', 'PLANO_ESTRAT_INDIC_ACOMPANHAM', INDIC_ACOMP, [
    dict(PRG_Codigo='0001', IND_Codigo='1', PEIA_MesCompetencia='12', PEIA_IndiceAtual='40.00'),
    dict(PRG_Codigo='0001', IND_Codigo='2', PEIA_MesCompetencia='12', PEIA_IndiceAtual='70.00'),
])

# ---- plan alterations of December (changes starting on 05/12, law 1210 of 2025) ----
alt = dict(ALTPPA_Data='05/12/2025', LEI_Numero='01210/2025')
# Inclusions by a law other than the plan's own (types 4), of plan year 2024 (actions 8 + 9:
# 5 and 0) and 2025 (90 and 3; action 5 of 0002: 80 and 5); the alteration of the school (action
# 3) in 2025: -1500 is type 2 sent as 1500, +2 type 1. Years without change are left out; the
# exclusion of action 1 is passed over.
packet('dezembro', 'ALTERACAO_PPA', ALT_PPA, [
    dict(alt, FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0003', PPA_Exercicio='2024', PRAT_Numero='20002',
         ALTPPA_TipoMetaFinanceira='4', ALTPPA_TipoMetaFisica='4', ALTPPA_ValorMetaFinanceira='5.00',
         ALTPPA_ValorMetaFisica='0.00'),
    dict(alt, FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0003', PPA_Exercicio='2025', PRAT_Numero='20002',
         ALTPPA_TipoMetaFinanceira='4', ALTPPA_TipoMetaFisica='4', ALTPPA_ValorMetaFinanceira='90.00',
         ALTPPA_ValorMetaFisica='3.00'),
    dict(alt, FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', PPA_Exercicio='2025', PRAT_Numero='10001',
         ALTPPA_TipoMetaFinanceira='2', ALTPPA_TipoMetaFisica='1', ALTPPA_ValorMetaFinanceira='1500.00',
         ALTPPA_ValorMetaFisica='2.00'),
    dict(alt, FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', PPA_Exercicio='2025', PRAT_Numero='20003',
         ALTPPA_TipoMetaFinanceira='4', ALTPPA_TipoMetaFisica='4', ALTPPA_ValorMetaFinanceira='80.00',
         ALTPPA_ValorMetaFisica='5.00'),
])
# The LDO's programmes only (0002 is not one): the inclusions of 0003 in the LDO year 2025 (the
# file has no year field, so only the exercise's year of the plan is sent), types 4 (1210 is not
# the LDO's own law 1180).
packet('dezembro', 'ALTERACAO_LDO', ALT_LDO, [
    dict(FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0003', PRAT_Numero='20002', ALTLDO_Data='05/12/2025',
         ALTLDO_TipoMetaFinanceira='4', ALTLDO_TipoMetaFisica='4', ALTLDO_ValorMetaFinanceira='90.00',
         ALTLDO_ValorMetaFisica='3.00', LEI_Numero='01210/2025'),
])
