# Expected packets of the 2024 layout over plano.sql (entity 1 of partition 3), typed by hand
# from the court's 2024 layouts and the fixture rows.
from pacote import packet
from plano_campos import DOTACAO, LRFEI, META_ACOMP, PPA, LDO, INDIC_ACOMP
import orcamento_anos
import plano_anos

# ---- planning load ----
acao = dict(FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_NUMERO='12345', LEI_Numero='01050/2021')
# The plan's years 2022 to 2024 of the action; 2025 has no value and is left out.
packet('planejamento', 'PPA', PPA, [
    dict(acao, PPA_Exercicio='2022', PPA_ValorMetaFinanceira='100.00', PPA_ValorMetaFisica='1.00'),
    dict(acao, PPA_Exercicio='2023', PPA_ValorMetaFinanceira='200.00', PPA_ValorMetaFisica='2.00'),
    dict(acao, PPA_Exercicio='2024', PPA_ValorMetaFinanceira='300.00', PPA_ValorMetaFisica='3.00'),
])
# The LDO of 2024 is the plan's third year: ANO3 and META3; its law 1140 of 2023.
packet('planejamento', 'LDO', LDO, [
    dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='12345', LDO_ValorMetaFinanceira='300.00',
         LDO_ValorMetaFisica='3.00', LEI_Numero='01140/2023'),
])
# The approved line 1 at element level: unit "0" + 01, sub-element 00, no fund detail (0000000).
packet('planejamento', 'DOTACAO', DOTACAO, [
    dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_Numero='12345',
         CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='00', DOT_MesCriacao='00',
         DOT_ValorOrcado='1000.00', DOT_CodigoResumido='02.001.04.122.0001.12345.3.3.90.39.00.1.500.0000000',
         DOT_NivelDetalhamento='2', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000'),
])
UG = [('LOA_AnoExercicio', 4), ('UG_CODIGO', 7), ('ORCINI_VALORDESPESA', 17), ('ORCINI_VALORRECEITA', 17)]
# Every entity of the partition (partition 4's is not one), its approved expense; no revenue budget.
packet('planejamento', 'LOA_UG_DETALHE', UG, [
    dict(LOA_AnoExercicio='2024', UG_CODIGO='1111101', ORCINI_VALORDESPESA='1000.00', ORCINI_VALORRECEITA='0.00'),
])
# The estimates made before the exercise, their PDF named with the month 00.
packet('planejamento', 'LRF_ESTIMATIVA_IMPACTO', LRFEI, [
    dict(LRFEI_NumSequencial='1', LRFEI_Data='10/11/2023', TIMPLRF_Codigo='1', LRFEI_ExisteDeclaracao='S',
         LRFEI_NomeArqPDF='LRFEI_202400_00001.PDF', LRFEI_Ato='DECRETO 10/2023'),
])

# ---- March ----
packet('marco', 'LRF_ESTIMATIVA_IMPACTO', LRFEI, [
    dict(LRFEI_NumSequencial='2', LRFEI_Data='05/03/2024', TIMPLRF_Codigo='2', LRFEI_ExisteDeclaracao='N',
         LRFEI_NomeArqPDF='LRFEI_202403_00002.PDF', LRFEI_Ato='LEI 45/2024'),
    dict(LRFEI_NumSequencial='12', LRFEI_Data='20/03/2024', TIMPLRF_Codigo='3', LRFEI_ExisteDeclaracao='S',
         LRFEI_NomeArqPDF='LRFEI_202403_00012.PDF', LRFEI_Ato='PORTARIA 7/2024'),
])
# The fields of the budget's alterations and line 1's codes as the budget fixtures at the
# modality level have them (tests/support/gabaritos/orcamento_anos.py), with this line's action.
ALTLOA = orcamento_anos.ALT_MODALIDADE
linha1 = orcamento_anos.linha1_alteracao_modalidade(2024, PRAT_Numero='12345', ELDE_Codigo='39', SELDE_Codigo='01')
# Element level. 10/03: types "1-" and "11" are both type 1, one record of 700 + 300. 12/03: the
# decree "S/N" (00S/N/2024, reported). 15/03: the transposition (type 5) on the budget law
# 1300 of 2023. 20/03: the credit without indicator is kept. 25/03: the reallocation of
# indicator 9 keeps its type 6 and the budget law. One line, so the rows go by the decree's
# law (the layout's column 18): decrees 31 and S/N of law 31 by date, then decree 33 of law 45.
packet('marco', 'ALTERACAO_LOA', ALTLOA, [
    orcamento_anos.alteracao(linha1, '10/03/2024', '00031/2024', '00031/2024', '1', '1', '1000.00'),
    orcamento_anos.alteracao(linha1, '12/03/2024', '00031/2024', '00S/N/2024', '2', '1', '250.00'),
    orcamento_anos.alteracao(linha1, '20/03/2024', '00031/2024', '00031/2024', '1', '1', '40.00'),
    orcamento_anos.alteracao(linha1, '25/03/2024', '01300/2023', '00031/2024', '6', '1', '60.00'),
    orcamento_anos.alteracao(linha1, '15/03/2024', '01300/2023', '00033/2024', '5', '2', '500.00'),
])

# ---- December's follow-ups (competence 12) ----
# The programmes with a budget line created in 2024 (1 by line 1, 2 by line 2; programme 3's
# line is of 2023): the goals whose 2024 value (ANO3) is above 0, with that value (goal 2's is
# 0), as the plan registered them, not the execution table's 75.
packet('dezembro', 'PLANO_ESTRAT_META_ACOMPANHAM', META_ACOMP, [
    dict(OBJ_Codigo='1', META_Codigo='1', PEMA_MesCompetencia='12', PEMA_QtdeAtual='70.00'),
    dict(OBJ_Codigo='2', META_Codigo='3', PEMA_MesCompetencia='12', PEMA_QtdeAtual='5600.00'),
])
# Each objective's report named PEOA_ + 202412 + _ + the objective padded to 5.
plano_anos.objetivos_acompanhados(2024, ['1', '2'])
# The indicators whose reference index is above 0 (goal 2's is 0).
packet('dezembro', 'PLANO_ESTRAT_INDIC_ACOMPANHAM', INDIC_ACOMP, [
    dict(PRG_Codigo='0001', IND_Codigo='1', PEIA_MesCompetencia='12', PEIA_IndiceAtual='40.00'),
    dict(PRG_Codigo='0002', IND_Codigo='3', PEIA_MesCompetencia='12', PEIA_IndiceAtual='5000.00'),
])
