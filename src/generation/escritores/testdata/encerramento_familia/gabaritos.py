# Writes the expected packets of the year-end fixture (encerramento.sql) into
# "exercicio/". Rows typed by hand from the court's layouts and the fixture rows
# of the fund (entity 5, partition 3, exercise 2026).
from pacote import packet

def p(nome, campos, linhas):
    packet('exercicio', nome, campos, linhas)

p('RPPS_RN122020_ALIQUOTASCONTRIBPREVID',
  [('ACP_MesInicio',2),('ACP_PercAliquotaServidor',6),('ACP_PercAliquotaPatronal',6),('ACP_PercAliquotaSuplementar',6)], [
    dict(ACP_MesInicio='01', ACP_PercAliquotaServidor='14.00', ACP_PercAliquotaPatronal='16.50', ACP_PercAliquotaSuplementar='3.20'),
    dict(ACP_MesInicio='07', ACP_PercAliquotaServidor='14.01', ACP_PercAliquotaPatronal='18.00', ACP_PercAliquotaSuplementar='0.00'),
])
p('RPPS_RN122020_APORTESPREVISTOS', [('APPREV_Data',10),('APPREV_ValorAporte',17)], [
    dict(APPREV_Data='10/03/2026', APPREV_ValorAporte='150000.00')])
p('RPPS_RN122020_APORTESREALIZADOS', [('APREAL_Data',10),('APREAL_ValorAporte',17)], [
    dict(APREAL_Data='30/06/2026', APREAL_ValorAporte='75000.50')])
p('RPPS_RN122020_CAPITALIZACAORECURSOS',
  [('CAPREC_Exercicio',4),('CAPREC_SaldoAnterior',17),('CAPREC_SaldoAtual',17),('CAPREC_Manifestacao',255),('CAPREC_OutrosAspectos',255)], [
    dict(CAPREC_Exercicio='2026', CAPREC_SaldoAnterior='1200000.00', CAPREC_SaldoAtual='1350000.50',
         CAPREC_Manifestacao='RECURSOS CAPITALIZADOS CONFORME A POLÍTICA & O PLANO')])
p('RPPS_RN122020_CENSORECADPROVAVIDA',
  [('CRP_Exercicio',4),('CRP_DataCenso',10),('CRP_DataRecadastramento',10),('CRP_DataProvaVida',10),('CRP_NomeArqPDF',21)], [
    dict(CRP_Exercicio='2026', CRP_DataCenso='15/04/2026', CRP_DataRecadastramento='02/05/2026', CRP_NomeArqPDF='CRP_2026_00001.PDF')])
p('RPPS_RN122020_CERTREGULARIDADEPREV',
  [('CRP_Exercicio',4),('CRP_Situacao','i'),('CRP_Tipo','i'),('CRP_DataVigencia',10),('CRP_Irregularidades',255),('CRP_Providencias',255)], [
    dict(CRP_Exercicio='2026', CRP_Situacao='1', CRP_Tipo='2', CRP_DataVigencia='30/09/2026', CRP_Providencias='NENHUMA')])
p('RPPS_RN122020_COMPENSACAOPREV', [('PESS_Matricula',10),('RCPREV_DataRequerimento',10)], [
    dict(PESS_Matricula='0001523', RCPREV_DataRequerimento='20/02/2026')])
p('RPPS_RN122020_CONSULTORIA', [('CG_Identificacao',20),('CONSULT_DescricaoServico',255),('CONSULT_ValorPago',17)], [
    dict(CG_Identificacao='11.222.333/0001-81', CONSULT_DescricaoServico='ASSESSORIA DE INVESTIMENTOS', CONSULT_ValorPago='18000.00')])
p('RPPS_RN122020_CONTABANCARIA',
  [('BCO_Codigo',3),('AGN_Codigo',10),('CCBCO_Numero',16),('CCBCO_Tipo',1),('RNCB_SaldoAnterior',17),('RNCB_SaldoAtual',17)], [
    dict(BCO_Codigo='001', AGN_Codigo='2301-0', CCBCO_Numero='45012-3', CCBCO_Tipo='1', RNCB_SaldoAnterior='1000.00', RNCB_SaldoAtual='2000.00'),
    dict(BCO_Codigo='104', AGN_Codigo='0581', CCBCO_Numero='600123-9', CCBCO_Tipo='4', RNCB_SaldoAnterior='0.00', RNCB_SaldoAtual='50.50'),
    dict(BCO_Codigo='748', AGN_Codigo='0812', CCBCO_Numero='0000123456789012', CCBCO_Tipo='3', RNCB_SaldoAnterior='0.00', RNCB_SaldoAtual='10.00'),
])
p('RPPS_RN122020_CONTRIB_PREVIDENCIARIAS',
  [('TCONTRIB_Codigo','i'),('RNCP_MesCompetencia',2),('RNCP_DataPagamentos',10),('RNCP_ValorBaseCalculo',17),('RNCP_ValorDevido',17),
   ('RNCP_ValorPago',17),('RNCP_ValorMultaJurosDevidos',17),('RNCP_ValorMultaJurosPagos',17),('RNCP_ValorSaldoDevedor',17)], [
    dict(TCONTRIB_Codigo='1', RNCP_MesCompetencia='03', RNCP_DataPagamentos='20/04/2026', RNCP_ValorBaseCalculo='100000.00',
         RNCP_ValorDevido='14000.00', RNCP_ValorPago='13000.00', RNCP_ValorMultaJurosDevidos='150.00',
         RNCP_ValorMultaJurosPagos='0.00', RNCP_ValorSaldoDevedor='1150.00')])
p('RPPS_RN122020_DEBITOSRPPS', [('UG_Codigo',7),('RND_MesCompetencia',2),('RND_Exercicio',4),('RND_ValorDevido',17)], [
    dict(UG_Codigo='1111111', RND_MesCompetencia='12', RND_Exercicio='2026', RND_ValorDevido='2500.75')])
DESP = [('ORG_Codigo',2),('UNOR_Codigo',3),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('PRAT_Numero',5),('CTEC_Codigo',1),
        ('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('DRGRP_Codigo',1),('DRESP_Codigo',3),
        ('DESTREC_Codigo',7),('TCDA_Codigo','i'),('RNDA_ValorTotal',17)]
p('RPPS_RN122020_DESPESAS_ADMINISTRATIVAS', DESP, [
    dict(ORG_Codigo='05', UNOR_Codigo='001', FN_Codigo='09', SFN_Codigo='272', PRG_Codigo='0002', PRAT_Numero='20001',
         CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='00', SELDE_Codigo='00', DRGRP_Codigo='1',
         DRESP_Codigo='802', DESTREC_Codigo='1000000', TCDA_Codigo='1', RNDA_ValorTotal='35000.00'),
    dict(ORG_Codigo='05', UNOR_Codigo='002', FN_Codigo='09', SFN_Codigo='122', PRG_Codigo='0002', PRAT_Numero='20002',
         CTEC_Codigo='3', NDESP_Codigo='1', MDAP_Codigo='90', ELDE_Codigo='00', SELDE_Codigo='00', DRGRP_Codigo='0',
         DRESP_Codigo='000', DESTREC_Codigo='0000042', TCDA_Codigo='2', RNDA_ValorTotal='1200.40'),
])
p('RPPS_RN122020_LOTACIONOGRAMA',
  [('LOT_Exercicio',4),('TENTL_Codigo','i'),('LOT_QtdeServidorEfetivo','i'),('LOT_QtdeComissionado','i'),('LOT_QtdeContratoTemporario','i')], [
    dict(LOT_Exercicio='2026', TENTL_Codigo='2', LOT_QtdeServidorEfetivo='412', LOT_QtdeComissionado='38', LOT_QtdeContratoTemporario='0')])
p('RPPS_RN122020_MANIFESTACAO', [('TMNF_Codigo','i'),('MNF_Manifestacao',255)], [
    dict(TMNF_Codigo='1', MNF_Manifestacao='O QUADRO ATENDE ÀS NECESSIDADES "DO INSTITUTO" <2026>')])
p('RPPS_RN122020_PARCELAMENTOSVIGENTES',
  [('UG_Codigo',7),('LEI_Numero',10),('RP_PeriodoInicial',7),('RP_PeriodoFinal',7),('RP_ValorPrincipal',17),('RP_ValorMultaJuros',17),
   ('RP_ValorTotalParcelado',17),('RP_QtdeParcelas','i'),('RP_NomeArqPDFTermo',19),('RP_NomeArqPDFDemonstrativo',19)], [
    dict(UG_Codigo='8888888', LEI_Numero='00012/2021', RP_PeriodoInicial='2019/01', RP_PeriodoFinal='2020/12',
         RP_ValorPrincipal='480000.00', RP_ValorMultaJuros='36500.00', RP_ValorTotalParcelado='516500.00', RP_QtdeParcelas='60',
         RP_NomeArqPDFTermo='TERMO_2026_001.PDF', RP_NomeArqPDFDemonstrativo='DEMONST_2026_01.PDF'),
    dict(UG_Codigo='1111111', LEI_Numero='00012/2021', RP_PeriodoInicial='2021/01', RP_PeriodoFinal='2021/06',
         RP_ValorPrincipal='1000.00', RP_ValorMultaJuros='0.00', RP_ValorTotalParcelado='1000.00', RP_QtdeParcelas='6'),
])
MOV = dict(UG_Codigo='8888888', LEI_Numero='00012/2021', RP_PeriodoInicial='2019/01', RP_PeriodoFinal='2020/12')
p('RPPS_RN122020_PARCELAMENTOSVIGENTESMOV',
  [('UG_Codigo',7),('LEI_Numero',10),('RP_PeriodoInicial',7),('RP_PeriodoFinal',7),('RPM_NumeroParcela','i'),
   ('RPM_ValorMontanteParcelado',17),('RPM_DataPagamento',10),('RPM_ValorDevidoParcela',17),('RPM_ValorPagoParcela',17),
   ('RPM_ValorMultaJurosDevidos',17),('RPM_ValorMultaJurosPagos',17)], [
    dict(MOV, RPM_NumeroParcela='1', RPM_DataPagamento='30/01/2026', RPM_ValorDevidoParcela='8608.33', RPM_ValorPagoParcela='8608.33',
         RPM_ValorMultaJurosDevidos='0.00', RPM_ValorMultaJurosPagos='0.00'),
    dict(MOV, RPM_NumeroParcela='2', RPM_DataPagamento='27/02/2026', RPM_ValorDevidoParcela='8608.33', RPM_ValorPagoParcela='8000.00',
         RPM_ValorMultaJurosDevidos='12.50', RPM_ValorMultaJurosPagos='0.00'),
])
p('RPPS_RN122020_PLANOFINANCEIRO',
  [('PLFINAN_Exercicio',4),('PLFINAN_QtdeAposentaPensao','i'),('PLFINAN_ValorReceitaContrib',17),('PLFINAN_ValorDespesaBneFPrevid',17),
   ('PLFINAN_ValorCobertura',17)], [
    dict(PLFINAN_Exercicio='2026', PLFINAN_QtdeAposentaPensao='120', PLFINAN_ValorReceitaContrib='980000.00',
         PLFINAN_ValorDespesaBneFPrevid='1100000.00', PLFINAN_ValorCobertura='120000.00')])
p('RPPS_RN122020_PLANOPREVIDENCIARIO',
  [('PLPREVID_Exercicio',4),('PLPREVID_QtdeAposentaPensao','i'),('PLPREVID_ValorReceitaContrib',17),('PLPREVID_ValorDespesaBnefPrevid',17),
   ('PLPREVID_ValorCobertura',17)], [
    dict(PLPREVID_Exercicio='2026', PLPREVID_QtdeAposentaPensao='35', PLPREVID_ValorReceitaContrib='450000.25',
         PLPREVID_ValorDespesaBnefPrevid='300000.00', PLPREVID_ValorCobertura='0.00')])
p('RPPS_RN122020_POLITICAINVESTIMENTO',
  [('PINVEST_Exercicio',4),('PINVEST_IndiceUtilizado',30),('PINVEST_MetaPrevista',30),('PINVEST_PercRentabilidadeBruta',6),
   ('PINVEST_OutrosAspectos',255)], [
    dict(PINVEST_Exercicio='2026', PINVEST_IndiceUtilizado='IPCA', PINVEST_MetaPrevista='IPCA + 5,00% A.A.',
         PINVEST_PercRentabilidadeBruta='9.88', PINVEST_OutrosAspectos='SEM DESENQUADRAMENTOS')])
p('RPPS_RN122020_QUESTIONARIO',
  [('QEST_Exercicio',4),('QP_codigo','i'),('QR_Codigo','i'),('QEST_ProvidenciasAdotadas',255),('QEST_ProvidenciasControleInterno',255),
   ('QEST_ObsContribParcelamento',255),('QEST_ManifestacaoEstudoViabilidade',255),('QEST_ManifestacaoAliquota',255),
   ('QEST_NomeArqPDFNotificParcel',22),('QEST_NomeArqPDFNotificContrib',22),('QEST_NomeArqPDFAtoNormativo',22),
   ('QEST_NomeArqPDFEstudo',22),('QEST_NomeArqPDFLeiAlteraRemuneracao',22),('QEST_NomeArqPDFLeiPlanoAmortiza',22),
   ('QEST_NomeArqPDFEstudoViabilidade',22)], [
    dict(QEST_Exercicio='2026', QP_codigo='5', QR_Codigo='3', QEST_ProvidenciasAdotadas='NÃO HOUVE INADIMPLÊNCIA.',
         QEST_ManifestacaoAliquota='ALÍQUOTA CONFORME A AVALIAÇÃO ATUARIAL', QEST_NomeArqPDFNotificParcel='QEST_PARCEL_01.PDF',
         QEST_NomeArqPDFAtoNormativo='QEST_NORMAT_01.PDF', QEST_NomeArqPDFEstudoViabilidade='QEST_VIAB_01.PDF'),
    dict(QEST_Exercicio='2026', QP_codigo='7', QR_Codigo='1'),
])
p('RPPS_RN122020_RESULTADOS',
  [('RF_Exercicio',4),('TRF_Codigo','i'),('RF_ValorExercicioAnterior',17),('RF_ValorExercicioAtual',17),('RF_Manifestacao',255)], [
    dict(RF_Exercicio='2026', TRF_Codigo='1', RF_ValorExercicioAnterior='2350000.00', RF_ValorExercicioAtual='2518400.75',
         RF_Manifestacao='RESULTADO FINANCEIRO POSITIVO.')])
# The two files the court receives empty (written when empty files are asked for).
p('DEMONSTRATIVO_COMPLEMENTAR_INVESTIMENTOS',
  [('TDC_Codigo','i'),('DAINV_ValorRendaFixa',17),('DAINV_ValorRendaVariavel',17),('DAINV_ValorImoveis',17)], [])
p('RPPS_RN122020_DECISOESTCE',
  [('DTCE_NumeroAcordaoTCE',20),('DTCE_Determinacao',255),('DTCE_Recomendacao',255),('DTCE_Providencias',255)], [])
