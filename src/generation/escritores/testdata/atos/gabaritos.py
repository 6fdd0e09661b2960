# Expected packets of the acts fixture (atos.sql, partition 3, exercise 2026, detail level "M")
# for each load the acts test runs: the folder is the load. Fields typed from the court's
# layouts, rows walked by hand over the fixture rows.
from pacote import packet

LEI = [('LEI_Numero', 10), ('LEI_EsferaOrigem', 1), ('LEI_Natureza', 'i'), ('LEI_DataAprovacao', 10),
       ('LEI_Altera', 1), ('LEI_NomeArqPDF', 20), ('LEI_DataPublicacao', 10), ('LEI_VeicComunicacao', 255)]
LEI_ALTERADA = [('Lei_Numero', 10), ('Lei_NumeroAltera', 10), ('Lei_Tipo', 1)]
DECRETO = [('DECR_Numero', 10), ('LEI_Numero', 10), ('DECR_Data', 10), ('DECR_Tipo', 1), ('DECR_NomeArqPDF', 21),
           ('LEI_NumeroDecrAlterado', 10), ('DECR_NumeroAlterado', 10), ('DECR_DataPublicacao', 10),
           ('DECR_VeicComunicacao', 255), ('DECR_AdicionaCreditoOrcamento', 1), ('DECR_ValorCreditoAdicional', 17)]
DECRETO_LEGISLATIVO = [('DECRL_Exercicio', 4), ('DECRL_Data', 10), ('DECRL_DecisaoCamara', 'i'),
                       ('DECRL_JulgamentoLegislativo', 'i')]
CONSELHO = [('TCMUNIC_Codigo', 2), ('CMUNIC_NaturezaCodigo', 2), ('CMUNIC_DataInicio', 10), ('LEI_Numero', 10)]
DOC = [('DD_Exercicio', 4), ('DD_MesCompetencia', 'i'), ('DD_Numero', 16), ('DD_NomeArqPDF', 19),
       ('DD_TipoPeriodo', 'i'), ('TDD_Codigo', 'i')]
DOC_PUB = [('DD_Exercicio', 4), ('DD_MesCompetencia', 'i'), ('DD_Numero', 16), ('LCPUBL_Codigo', 'i'),
           ('DDP_TipoPublicacao', 'i'), ('DDP_DataPublicacao', 10), ('DDP_LocalPublicacao', 255),
           ('DDP_NumDiario', 10), ('DDP_Pagina', 'i'), ('DDP_PaginaFinal', 'i'), ('DDP_NomeArqPDF', 20)]
LIMITES = [('Lei_Numero', 10), ('PLICLIM_ObraConvite', 17), ('PLICLIM_ObraTomadaPreco', 17),
           ('PLICLIM_ObraConcorrencia', 17), ('PLICLIM_ComprasConvite', 17), ('PLICLIM_ComprasTomadaPreco', 17),
           ('PLICLIM_ComprasConcorrencia', 17)]
DOC_OFICIAL = 'DIÁRIO OFICIAL DE CONTAS'

# ---- planning load, every entity ("0") ----
# Laws registered in January 2026, one row per law (entity, number, year) in key order, with the
# values of the law's first row; PDF name LEI_ + 2026 + 00 (the load's month) + _ + row number
# unless the law has a court name. Nature: the first two characters without "-", as an integer.
packet('planejamento', 'LEI', LEI, [
    dict(LEI_Numero='00010/2026', LEI_EsferaOrigem='3', LEI_Natureza='7', LEI_DataAprovacao='20/12/2025',
         LEI_Altera='N', LEI_NomeArqPDF='LEI_202600_00001.PDF', LEI_DataPublicacao='22/12/2025',
         LEI_VeicComunicacao=DOC_OFICIAL),
    dict(LEI_Numero='00011/2026', LEI_EsferaOrigem='3', LEI_Natureza='6', LEI_DataAprovacao='20/12/2025',
         LEI_Altera='N', LEI_NomeArqPDF='LDO_2026.PDF', LEI_DataPublicacao='22/12/2025',
         LEI_VeicComunicacao=DOC_OFICIAL),
    # registered twice: the first row (CODIGO 4, of December) gives sphere, nature, dates, vehicle
    dict(LEI_Numero='00012/2026', LEI_EsferaOrigem='3', LEI_Natureza='5', LEI_DataAprovacao='28/11/2025',
         LEI_Altera='N', LEI_NomeArqPDF='LEI_202600_00003.PDF', LEI_DataPublicacao='30/11/2025',
         LEI_VeicComunicacao='JORNAL OFICIAL'),
    # sphere 1: no nature, dates or vehicle
    dict(LEI_Numero='00013/2026', LEI_EsferaOrigem='1', LEI_Altera='S', LEI_NomeArqPDF='LEI_202600_00004.PDF'),
    # the council's law 3 (two rows, one law): sphere 3 without dates nor vehicle
    dict(LEI_Numero='00003/2026', LEI_EsferaOrigem='3', LEI_Natureza='6', LEI_DataAprovacao='00/00/0000',
         LEI_Altera='N', LEI_NomeArqPDF='LEI_202600_00005.PDF', LEI_DataPublicacao='00/00/0000'),
])
# Altering laws registered in 2026: 13 alters 10/2026 (type 2), 23 alters 21/2026 (type 1).
# 10/2026 exists for the city hall and for the council; the pair is one alteration and is sent
# once, not once per law of that number.
packet('planejamento', 'LEI_ALTERADA', LEI_ALTERADA, [
    dict(Lei_Numero='00010/2026', Lei_NumeroAltera='00013/2026', Lei_Tipo='2'),
    dict(Lei_Numero='00021/2026', Lei_NumeroAltera='00023/2026', Lei_Tipo='1'),
])
# Documents of the planning load, competence "0" or "00", every entity; 202 has no PDF name and
# the period "Qua" (1).
packet('planejamento', 'DOCUMENTO_DIVERSO', DOC, [
    dict(DD_Exercicio='2026', DD_MesCompetencia='0', DD_Numero='001/2026', DD_NomeArqPDF='DOC_PLAN_001.PDF',
         TDD_Codigo='101'),
    dict(DD_Exercicio='2026', DD_MesCompetencia='0', DD_Numero='002/2026', DD_TipoPeriodo='1', TDD_Codigo='102'),
])

# ---- initial load, entity 1 ----
# Laws approved before 2026 whose nature is not 05, 06 or 07: 5/2024 (the council's 10/2026 is
# another entity's).
packet('inicial', 'LEI', LEI, [
    dict(LEI_Numero='00005/2024', LEI_EsferaOrigem='3', LEI_Natureza='1', LEI_DataAprovacao='10/03/2024',
         LEI_Altera='N', LEI_NomeArqPDF='LEI_5_2024.PDF', LEI_DataPublicacao='12/03/2024',
         LEI_VeicComunicacao='MURAL DA PREFEITURA'),
])
packet('inicial', 'DOCUMENTO_DIVERSO', DOC, [
    dict(DD_Exercicio='2026', DD_MesCompetencia='1', DD_Numero='INI-01', DD_NomeArqPDF='DOC_INI_01.PDF', TDD_Codigo='101'),
])

# ---- monthly load of March, entity 1 ----
# Laws registered in March, rows 1 to 4 named LEI_202603_0000n; nature "5-" is 5.
packet('mensal', 'LEI', LEI, [
    dict(LEI_Numero='00020/2026', LEI_EsferaOrigem='3', LEI_Natureza='5', LEI_DataAprovacao='02/03/2026',
         LEI_Altera='N', LEI_NomeArqPDF='LEI_202603_00001.PDF', LEI_DataPublicacao='04/03/2026',
         LEI_VeicComunicacao=DOC_OFICIAL),
    dict(LEI_Numero='00021/2026', LEI_EsferaOrigem='3', LEI_Natureza='1', LEI_DataAprovacao='09/03/2026',
         LEI_Altera='N', LEI_NomeArqPDF='LEI_202603_00002.PDF', LEI_DataPublicacao='11/03/2026',
         LEI_VeicComunicacao=DOC_OFICIAL),
    dict(LEI_Numero='00022/2026', LEI_EsferaOrigem='3', LEI_Natureza='1', LEI_DataAprovacao='19/03/2026',
         LEI_Altera='N', LEI_NomeArqPDF='LEI_202603_00003.PDF', LEI_DataPublicacao='20/03/2026',
         LEI_VeicComunicacao=DOC_OFICIAL),
    dict(LEI_Numero='00023/2026', LEI_EsferaOrigem='1', LEI_Altera='S', LEI_NomeArqPDF='LEI_202603_00004.PDF'),
])
packet('mensal', 'LEI_ALTERADA', LEI_ALTERADA, [
    dict(Lei_Numero='00021/2026', Lei_NumeroAltera='00023/2026', Lei_Tipo='1'),
])
# Budget decrees launched in March, in date order. 7: no law of its own, so the budget law 12 of
# 2025 of the parameters; no court decree row, so DECR_ + 202603 + _00007 and no vehicle; its
# supplementary line (indicator 2) adds 1500.50. 8: law 20/2026, its court row's PDF name and
# vehicle, a move (indicator 9) that adds nothing. 9 has only a "5-" movement of indicator 7
# (left out at level M); 10 is of February.
packet('mensal', 'DECRETO', DECRETO, [
    dict(DECR_Numero='00007/2026', LEI_Numero='00012/2025', DECR_Data='05/03/2026',
         DECR_NomeArqPDF='DECR_202603_00007.PDF', DECR_DataPublicacao='05/03/2026',
         DECR_AdicionaCreditoOrcamento='S', DECR_ValorCreditoAdicional='1500.50'),
    dict(DECR_Numero='00008/2026', LEI_Numero='00020/2026', DECR_Data='12/03/2026',
         DECR_NomeArqPDF='DECRETO_8_2026.PDF', DECR_DataPublicacao='12/03/2026',
         DECR_VeicComunicacao='JORNAL A GAZETA', DECR_AdicionaCreditoOrcamento='N'),
])
# Documents of the monthly load of March (month "3" or "03"), every entity: 108 carries its
# period number 1 as competence and "Sem" (2); the council's ATA-05 has no period.
packet('mensal', 'DOCUMENTO_DIVERSO', DOC, [
    dict(DD_Exercicio='2026', DD_MesCompetencia='1', DD_Numero='REL-108', DD_NomeArqPDF='REL_BIM_1_2026.PDF',
         DD_TipoPeriodo='2', TDD_Codigo='108'),
    dict(DD_Exercicio='2026', DD_MesCompetencia='3', DD_Numero='ATA-05', DD_NomeArqPDF='ATA_05_2026.PDF',
         TDD_Codigo='120'),
])
# Their publications: REL-108 in the official gazette (place 3: number, page and final page
# equal), dated by DDP_DataPublic; ATA-05 on the council's board, no date. ATA-05's month is
# stored "03": its publication goes with it, as the document itself does.
packet('mensal', 'DOCUMENTO_DIVERSO_PUBLICACAO', DOC_PUB, [
    dict(DD_Exercicio='2026', DD_MesCompetencia='1', DD_Numero='REL-108', LCPUBL_Codigo='3', DDP_TipoPublicacao='1',
         DDP_DataPublicacao='25/03/2026', DDP_LocalPublicacao='DIÁRIO OFICIAL DOS MUNICÍPIOS', DDP_NumDiario='4.321',
         DDP_Pagina='12', DDP_PaginaFinal='12', DDP_NomeArqPDF='PUB_REL_108.PDF'),
    dict(DD_Exercicio='2026', DD_MesCompetencia='3', DD_Numero='ATA-05', LCPUBL_Codigo='1', DDP_TipoPublicacao='2',
         DDP_LocalPublicacao='MURAL DA CÂMARA', DDP_NomeArqPDF='PUB_ATA_05.PDF'),
])
# The bid limits of entity 1's latest law with a limit set: 20/2026, set 002 (the council's
# law 10/2026 has set 003 and 5/2024 set 001).
packet('mensal', 'PROCESSO_LICITATORIO_LIMITES', LIMITES, [
    dict(Lei_Numero='00020/2026', PLICLIM_ObraConvite='330000.00', PLICLIM_ObraTomadaPreco='3300000.00',
         PLICLIM_ObraConcorrencia='3300000.01', PLICLIM_ComprasConvite='176000.00',
         PLICLIM_ComprasTomadaPreco='1430000.00', PLICLIM_ComprasConcorrencia='1430000.01'),
])

# ---- assets load of March, entity 1 ----
# Councils started in March: law 21/2026 registered; 14/2026 not registered (a warning, the
# number written); 15 without year (no reference). The April council is not the month's.
packet('patrimonio', 'CONSELHO_MUNICIPAL', CONSELHO, [
    dict(TCMUNIC_Codigo='03', CMUNIC_NaturezaCodigo='01', CMUNIC_DataInicio='02/03/2026', LEI_Numero='00021/2026'),
    dict(TCMUNIC_Codigo='05', CMUNIC_NaturezaCodigo='02', CMUNIC_DataInicio='16/03/2026', LEI_Numero='00014/2026'),
    dict(TCMUNIC_Codigo='07', CMUNIC_NaturezaCodigo='01', CMUNIC_DataInicio='20/03/2026'),
])
# Court-module decrees registered in March, by decree date: 15 alters decree 8 of law 20
# (type 2); 16 has no publication date nor vehicle, and its PDF name, longer than the
# field's 21 characters, is refused: the row carries no name.
packet('patrimonio', 'DECRETO', DECRETO, [
    dict(DECR_Numero='00015/2026', LEI_Numero='00020/2026', DECR_Data='08/03/2026', DECR_Tipo='2',
         DECR_NomeArqPDF='DECR_15_2026.PDF', LEI_NumeroDecrAlterado='00020/2026', DECR_NumeroAlterado='00008/2026',
         DECR_DataPublicacao='09/03/2026', DECR_VeicComunicacao=DOC_OFICIAL, DECR_AdicionaCreditoOrcamento='N'),
    dict(DECR_Numero='00016/2026', LEI_Numero='00012/2025', DECR_Data='15/03/2026',
         DECR_DataPublicacao='00/00/0000',
         DECR_AdicionaCreditoOrcamento='N'),
])
packet('patrimonio', 'DOCUMENTO_DIVERSO', DOC, [
    dict(DD_Exercicio='2026', DD_MesCompetencia='3', DD_Numero='INV-2026', DD_NomeArqPDF='INVENTARIO_2026.PDF',
         TDD_Codigo='130'),
])

# ---- special loads: the documents of the load type, competence set by the load ----
packet('ppa', 'DOCUMENTO_DIVERSO', DOC, [  # 21 of 2026 (PPA-2022 is of 2025)
    dict(DD_Exercicio='2026', DD_MesCompetencia='21', DD_Numero='PPA-2026', DD_NomeArqPDF='PPA_2026_2029.PDF',
         TDD_Codigo='110'),
])
packet('ldo', 'DOCUMENTO_DIVERSO', DOC, [
    dict(DD_Exercicio='2026', DD_MesCompetencia='22', DD_Numero='LDO-2027', DD_NomeArqPDF='LDO_2027.PDF',
         TDD_Codigo='111'),
])
packet('loa', 'DOCUMENTO_DIVERSO', DOC, [
    dict(DD_Exercicio='2026', DD_MesCompetencia='23', DD_Numero='LOA-2027', DD_NomeArqPDF='LOA_2027.PDF',
         DD_TipoPeriodo='2', TDD_Codigo='112'),
])
packet('governo', 'DOCUMENTO_DIVERSO', DOC, [  # the exercise alone selects
    dict(DD_Exercicio='2026', DD_MesCompetencia='20', DD_Numero='CG-2025', DD_NomeArqPDF='CONTAS_GOV_2025.PDF',
         TDD_Codigo='113'),
])
# The legislative-decree load: every legislative decree of entity 1, of every year (the 2025
# one without decision: 0), and the documents of competence 24 whatever their exercise.
packet('decreto_legislativo', 'DECRETO_LEGISLATIVO', DECRETO_LEGISLATIVO, [
    dict(DECRL_Exercicio='2024', DECRL_Data='10/06/2025', DECRL_DecisaoCamara='1', DECRL_JulgamentoLegislativo='2'),
    dict(DECRL_Exercicio='2025', DECRL_Data='20/05/2026', DECRL_DecisaoCamara='0', DECRL_JulgamentoLegislativo='1'),
])
packet('decreto_legislativo', 'DOCUMENTO_DIVERSO', DOC, [
    dict(DD_Exercicio='2025', DD_MesCompetencia='24', DD_Numero='DL-01/2025', DD_NomeArqPDF='DECLEG_01_2025.PDF',
         TDD_Codigo='114'),
])
