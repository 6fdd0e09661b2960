# Writes the expected packets of the budget fixture (orcamento.sql). Fields typed
# by hand from the court's layouts, rows walked by hand over the fixture rows:
from pacote import packet

# ---- planning load, entity 1, partition 3 ----
# LOA: the law 1300/2025 (registered, nature 05); 20%; expense 1000 + 250.50 + 100
# + 3000 + 0 + 500 (the council's line too) = 4850.50; revenue 1200 + 300 + 500 - 200.
packet('planejamento', 'LOA', [('LOA_AnoExercicio',4),('LEI_Numero',10),('LOA_PercARO',6),('LOA_PercCredSup',6),('LOA_TOTALDESPESA',17),('LOA_TOTALRECEITA',17)], [
    dict(LOA_AnoExercicio='2026', LEI_Numero='01300/2025', LOA_PercARO='0.00', LOA_PercCredSup='20.00', LOA_TOTALDESPESA='4850.50', LOA_TOTALRECEITA='1800.00'),
])
# LOA_UG_DETALHE: every entity of partition 3 in code order, its own totals.
packet('planejamento', 'LOA_UG_DETALHE', [('LOA_AnoExercicio',4),('UG_CODIGO',7),('ORCINI_VALORDESPESA',17),('ORCINI_VALORRECEITA',17)], [
    dict(LOA_AnoExercicio='2026', UG_CODIGO='1111101', ORCINI_VALORDESPESA='4350.50', ORCINI_VALORRECEITA='1800.00'),
    dict(LOA_AnoExercicio='2026', UG_CODIGO='1111102', ORCINI_VALORDESPESA='500.00', ORCINI_VALORRECEITA='0.00'),
    dict(LOA_AnoExercicio='2026', UG_CODIGO='1111105', ORCINI_VALORDESPESA='0.00', ORCINI_VALORRECEITA='0.00'),
])
DOT = [('ORG_Codigo',2),('UNOR_Codigo',3),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('PRAT_Numero',5),('CTEC_Codigo',1),('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('DOT_MesCriacao',2),('DOT_ValorOrcado',17),('DOT_CodigoResumido',51),('DOT_NivelDetalhamento','i'),('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_CODIGO',7)]
# Lines 1+2 (indicator 1), line 3 (indicator 2, same codes), line 4; line 5 has no
# allocation, line 6 is entity 2's.
l1 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0004', PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='00', DOT_MesCriacao='00', DOT_CodigoResumido='02.001.04.122.0004.20001.3.3.90.39.00.1.500.0000000', DOT_NivelDetalhamento='2', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000')
packet('planejamento', 'DOTACAO', DOT, [
    dict(l1, DOT_ValorOrcado='1250.50'),
    dict(l1, DOT_ValorOrcado='100.00'),
    dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', PRAT_Numero='20099', CTEC_Codigo='3', NDESP_Codigo='1', MDAP_Codigo='90', ELDE_Codigo='11', SELDE_Codigo='00', DOT_MesCriacao='00', DOT_ValorOrcado='3000.00', DOT_CodigoResumido='02.001.12.361.0002.20099.3.1.90.11.00.1.005.1500001', DOT_NivelDetalhamento='2', DRGRP_Codigo='1', DRESP_Codigo='005', DESTREC_CODIGO='1500001'),
])
# PREVISAO_RECEITA: levels 1, 2, 3, 4, 5 and 7 of 1112.50.0.1 for source (1, 500)
# (lines 1 and 2 merged: 1200 + 300) and source (2, 005, 1500001) (500); then the
# deduction (911: type 10) at the same levels, 200.00.
niveis = ['1.0.0.0.00.0.0.00.00.00', '1.1.0.0.00.0.0.00.00.00', '1.1.1.0.00.0.0.00.00.00', '1.1.1.2.00.0.0.00.00.00', '1.1.1.2.50.0.0.00.00.00', '1.1.1.2.50.0.1.00.00.00']
PRV = [('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_Codigo',7),('TOPR_Codigo',2),('ESPRC_Codigo',23),('PVRC_MesReferencia',2),('PVRC_TipoPrevisao','i'),('PVRC_Valor',17)]
linhas = []
for c in niveis:
    linhas.append(dict(DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_Codigo='0000000', TOPR_Codigo='00', ESPRC_Codigo=c, PVRC_MesReferencia='00', PVRC_TipoPrevisao='1', PVRC_Valor='1500.00'))
    linhas.append(dict(DRGRP_Codigo='2', DRESP_Codigo='005', DESTREC_Codigo='1500001', TOPR_Codigo='00', ESPRC_Codigo=c, PVRC_MesReferencia='00', PVRC_TipoPrevisao='1', PVRC_Valor='500.00'))
for c in niveis:
    linhas.append(dict(DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_Codigo='0000000', TOPR_Codigo='10', ESPRC_Codigo=c, PVRC_MesReferencia='00', PVRC_TipoPrevisao='1', PVRC_Valor='200.00'))
packet('planejamento', 'PREVISAO_RECEITA', PRV, linhas)

# ---- monthly load of March, entity 1, partition 3 (level E) ----
# DOTACAO: line 10 only (11 extra-budgetary, 12 first moved in February, 2 in the budget).
packet('mensal', 'DOTACAO', DOT, [
    dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0004', PRAT_Numero='20001', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='52', SELDE_Codigo='00', DOT_MesCriacao='03', DOT_ValorOrcado='0.00', DOT_CodigoResumido='02.001.04.122.0004.20001.4.4.90.52.03.1.500.0000000', DOT_NivelDetalhamento='2', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000'),
])
ALT = [('LOA_AnoExercicio',4),('ORG_Codigo',2),('UNOR_Codigo',3),('PRAT_Numero',5),('CTEC_Codigo',1),('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('AORC_Data',10),('LEI_Numero',10),('DECR_Numero',10),('ALTLOA_TipoAlteracao','i'),('ALTLOA_TipoRecursos',1),('ALTLOA_Valor',17),('DRGRP_CODIGO',1),('DRESP_CODIGO',3),('DESTREC_CODIGO',7)]
d1 = dict(LOA_AnoExercicio='2026', ORG_Codigo='02', UNOR_Codigo='001', PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='01', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0004', DRGRP_CODIGO='1', DRESP_CODIGO='500', DESTREC_CODIGO='0000000')
d2 = dict(LOA_AnoExercicio='2026', ORG_Codigo='02', UNOR_Codigo='001', PRAT_Numero='20099', CTEC_Codigo='3', NDESP_Codigo='1', MDAP_Codigo='90', ELDE_Codigo='11', SELDE_Codigo='00', FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', DRGRP_CODIGO='1', DRESP_CODIGO='005', DESTREC_CODIGO='1500001')
# Line 1: movements 1+2 and 3 (1000 + 50) under decree 31; its half of the
# transposition (type 5: the budget law). Line 10's rows are left out (no resource
# type; unknown type). Line 4: the reduction without law, its half of the transposition.
packet('mensal', 'ALTERACAO_LOA', ALT, [
    dict(d1, AORC_Data='10/03/2026', LEI_Numero='00031/2026', DECR_Numero='00031/2026', ALTLOA_TipoAlteracao='1', ALTLOA_TipoRecursos='1', ALTLOA_Valor='1050.00'),
    dict(d1, AORC_Data='15/03/2026', LEI_Numero='01300/2025', DECR_Numero='00033/2026', ALTLOA_TipoAlteracao='5', ALTLOA_TipoRecursos='2', ALTLOA_Valor='500.00'),
    dict(d2, AORC_Data='12/03/2026', LEI_Numero='00000/0000', DECR_Numero='00032/2026', ALTLOA_TipoAlteracao='4', ALTLOA_TipoRecursos='3', ALTLOA_Valor='1200.40'),
    dict(d2, AORC_Data='15/03/2026', LEI_Numero='01300/2025', DECR_Numero='00033/2026', ALTLOA_TipoAlteracao='5', ALTLOA_TipoRecursos='2', ALTLOA_Valor='500.00'),
])

# ---- PRODUTO_UNIDADE_MEDIDA ----
PRUM = [('PRUM_Codigo',10),('UNMED_Codigo',2),('PRUM_DescricaoProduto',255)]
# Planning: 2001 (actions 1 and 3, one row), 2005 without the unit's court code.
packet('planejamento', 'PRODUTO_UNIDADE_MEDIDA', PRUM, [
    dict(PRUM_Codigo='2001', UNMED_Codigo='UN', PRUM_DescricaoProduto='MANUTENÇÃO DA SEDE'),
    dict(PRUM_Codigo='2005', PRUM_DescricaoProduto='MANUTENÇÃO DAS ESCOLAS'),
])
# March: 2001, registered in March, of lines 10, 11 and 12 (none in the budget).
packet('mensal', 'PRODUTO_UNIDADE_MEDIDA', PRUM, [
    dict(PRUM_Codigo='2001', UNMED_Codigo='UN', PRUM_DescricaoProduto='MANUTENÇÃO DA SEDE'),
])

# ---- LRF_ESTIMATIVA_IMPACTO ----
LRF = [('LRFEI_NumSequencial','i'),('LRFEI_Data',10),('TIMPLRF_Codigo','i'),('LRFEI_ExisteDeclaracao',1),('LRFEI_NomeArqPDF',22),('LRFEI_Ato',255)]
# Planning: the estimate of 2025 of entity 1 (3 is the council's, 4 partition 4's).
packet('planejamento', 'LRF_ESTIMATIVA_IMPACTO', LRF, [
    dict(LRFEI_NumSequencial='1', LRFEI_Data='10/11/2025', TIMPLRF_Codigo='1', LRFEI_ExisteDeclaracao='S', LRFEI_NomeArqPDF='ESTIMATIVA_01.PDF', LRFEI_Ato='DECRETO 10/2025'),
])
# March: 2 (its name cut to the field's 22 characters) and 5.
packet('mensal', 'LRF_ESTIMATIVA_IMPACTO', LRF, [
    dict(LRFEI_NumSequencial='2', LRFEI_Data='05/03/2026', TIMPLRF_Codigo='2', LRFEI_ExisteDeclaracao='N', LRFEI_NomeArqPDF='ESTIMATIVA_IMPACTO_MAR', LRFEI_Ato='LEI 45/2026'),
    dict(LRFEI_NumSequencial='5', LRFEI_Data='20/03/2026', TIMPLRF_Codigo='3', LRFEI_ExisteDeclaracao='S', LRFEI_NomeArqPDF='EST_05.PDF', LRFEI_Ato='PORTARIA 7/2026'),
])

# ---- PROGRAMA_CATEGORIA_ECONOMICA ----
PCE = [('PRG_Codigo',4),('CTEC_Codigo',1),('PRGCTEC_AnoReferenciaInicio',4),('PRGCTEC_AnoReferenciaFim',4),('PRGCTEC_Valor',17)]
# Planning, entity 1: 0002 sums zero (left out); 0004 category 3: (100 + 10 + 0) x 4;
# 0004 category 4: 50; 0007: 200 x 4. Every programme has rows in the four years.
packet('planejamento', 'PROGRAMA_CATEGORIA_ECONOMICA', PCE, [
    dict(PRG_Codigo='0004', CTEC_Codigo='3', PRGCTEC_AnoReferenciaInicio='2026', PRGCTEC_AnoReferenciaFim='2029', PRGCTEC_Valor='440.00'),
    dict(PRG_Codigo='0004', CTEC_Codigo='4', PRGCTEC_AnoReferenciaInicio='2026', PRGCTEC_AnoReferenciaFim='2029', PRGCTEC_Valor='50.00'),
    dict(PRG_Codigo='0007', CTEC_Codigo='4', PRGCTEC_AnoReferenciaInicio='2026', PRGCTEC_AnoReferenciaFim='2029', PRGCTEC_Valor='800.00'),
])
# March: 0007 brought by the alteration 46/2026, its current first-year value once.
packet('mensal', 'PROGRAMA_CATEGORIA_ECONOMICA', PCE, [
    dict(PRG_Codigo='0007', CTEC_Codigo='4', PRGCTEC_AnoReferenciaInicio='2026', PRGCTEC_AnoReferenciaFim='2026', PRGCTEC_Valor='250.00'),
])
# ---- TRANSFERENCIA_FINANCEIRA_PRVST ----
packet('planejamento', 'TRANSFERENCIA_FINANCEIRA_PRVST', [('TTRF_Tipo',1),('TRFPREV_Cod_Entidade',7),('TRFPREV_Valor',17)], [
    dict(TTRF_Tipo='1', TRFPREV_Cod_Entidade='1111102', TRFPREV_Valor='400.00'),
    dict(TTRF_Tipo='2', TRFPREV_Cod_Entidade='1111101', TRFPREV_Valor='300.00'),
])
