# Writes the expected packets of the pension-fund fixture (previdencia.sql): the
# March monthly load and the initial load of the fund (entity 3, partition 3).
# Fields and rows typed by hand from the court's layouts and the fixture rows.
from pacote import linha as row, packet


M = 'mensal'
I = 'inicial'

# ---- contributions ----
DEV = [('TCONTRIB_CODIGO','i'),('UG_CODIGO',7),('CPD_ExercicioContribuicao',4),('CPD_MESCOMPETENCIA',2),('CPD_VALOR',17),('CPD_ContribuicaoComplementar',1),('CPD_Justificativa',255)]
packet(M, 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '1111111', '2026', '03', '1250.50', 'S', 'Diferença de fevereiro'),
    row(DEV, '2', '2222222', '2026', '03', '300.00', 'N', None),
    row(DEV, '1', '3333333', '2026', '02', '80.00', 'S', 'Competência anterior'),
    row(DEV, '1', '4', '2026', '03', '40.40', 'N', None),
])
ATU = [('TCONTRIB_Codigo','i'),('UG_Codigo',7),('CPD_ExercicioContribuicao',4),('CPD_MesCompetencia',2),('CPAM_MesAtualizacao',2),('CPAM_ValorMulta',17),('CPAM_ValorJuros',17)]
packet(M, 'RPPS_CONTRIB_PREVID_ATUAL_MULT', ATU, [
    row(ATU, '1', '1111111', '2026', '03', '03', '12.50', '6.25'),
    row(ATU, '1', '3333333', '2026', '02', '03', '1.00', '0.50'),
])
ANU = [('TCONTRIB_Codigo','i'),('UG_Codigo',7),('CPD_ExercicioContribuicao',4),('CPD_MesCompetencia',2),('LEI_Numero',10),('PARC_Numero',10),('UG_Codigo_Parcelamento',7),('CPDA_Data',10),('CPDA_Motivo',255),('CPDA_Valor',17)]
packet(M, 'RPPS_CONTRIB_PREVID_DEVID_ANUL', ANU, [
    row(ANU, '1', '1111111', '2026', '01', '00012/2025', '0007', '1111111', '10/03/2026', 'Lançamento em duplicidade', '100.00'),
    row(ANU, '1', '1111111', '2026', '01', '00012/2025', '0008', '1111111', '20/03/2026', 'Revisão', '50.00'),
    row(ANU, '2', '2222222', '2026', '02', '00000/', '0000', '2222222', '05/03/2026', 'Erro de cálculo', '30.00'),
])
PAG = [('TCONTRIB_CODIGO','i'),('UG_CODIGO',7),('CPD_EXERCICIOCONTRIBUICAO',4),('CPD_MESCOMPETENCIA',2),('CPP_VALORMULTA',17),('CPP_VALORJUROS',17),('CPP_VALORPRINCIPAL',17),('CPP_DataPagamento',10)]
packet(M, 'RPPS_CONTRIB_PREVID_PAGO', PAG, [
    row(PAG, '1', '1111111', '2026', '02', '2.20', '1.10', '600.00', '10/03/2026'),
    row(PAG, '1', '1111111', '2026', '02', '0.00', '0.00', '50.00', '25/03/2026'),
    row(PAG, '1', '4', '2026', '03', '0.00', '0.00', '40.40', '31/03/2026'),
])

# ---- investments ----
INV = [('TINV_Codigo','i'),('INVS_NumInvestimento',10),('INVS_CNPJFundoInstituicao',20),('INVS_CNPJInstituicaoFinan',20),('INVS_PossuiTaxaIngresso','i'),('INVS_TaxaIngresso',17),('INVS_PossuiTaxaSaida','i'),('INVS_TaxaSaida',17),('INVS_PossuiTaxaPerformance','i'),('INVS_TaxaPerformance',17),('INVS_TipoTaxaAdministracao','i'),('INVS_TaxaAdministracao',17),('INVS_AtivoExterior',1),('INVS_InvestidoresQualificados',1),('INVS_PossuiPrazoCarencia',1),('INVS_PrazoCarencia','i'),('INVS_ObservacaoCarencia',100),('INVS_PossuiPrazoCotizacao',1),('INVS_PrazoCotizacao','i'),('INVS_ObservacaoCotizacao',100)]
packet(M, 'RPPS_INVESTIMENTO', INV, [
    row(INV, '7', 'INV-001', '11.111.111/0001-11', '22.222.222/0001-22', '3', None, '1', '0.25', '2', '0.00', '1', '0.80', 'N', 'S', 'N', None, None, 'S', '2', 'D+2'),
])
IDOC = [('INVS_NumInvestimento',10),('TINV_Codigo','i'),('TDD_Codigo','i'),('INVDOC_Data',10),('INVDOC_NomeArqPDF',23)]
packet(M, 'RPPS_INVESTIMENTO_DOCUMENTO', IDOC, [
    row(IDOC, 'INV-001', '7', '1', '05/03/2026', 'INVDOC_202603_001.PDF'),
    row(IDOC, 'INV-002', '4', '2', '12/03/2026', None),
])
RT = [('INVRENTT_Exercicio',4),('INVRENTT_PercMetaPolExercAnt',6),('INVRENTT_PercMetaPolExercCorr',6),('INVRENTT_PercRentabilidadeReal',6)]
for p in (M, I):
    packet(p, 'RPPS_INVESTIMENTO_RENTABTOTAL', RT, [row(RT, '2026', '5.50', '6.25', '7.10')])
POL = [('PAINV_ExercicioReferencia',4),('PAINV_TipoDocumento','i'),('PAINV_DataDocumento',10),('PAINV_NomeArqPDF',22)]
packet(M, 'RPPS_POLITICA_ANUAL_INVEST', POL, [row(POL, '2026', '2', '02/03/2026', 'PAI_2026_02.PDF')])
packet(I, 'RPPS_POLITICA_ANUAL_INVEST', POL, [row(POL, '2026', '1', '15/01/2026', 'PAI_2026_01.PDF')])
MOV = [('INVS_NumInvestimento',10),('TINV_Codigo','i'),('INVAR_TipoOperacao','i'),('INVAR_Data',10),('INVAR_NumAPR',10),('INVAR_QtdeQuota',25),('INVAR_ValorQuota',25),('INVAR_ValorTotal',17),('INVAR_ValorPatrimLiqdoFundo',17)]
packet(M, 'RPPS_INVESTIMENTO_MOVIMENTACAO', MOV, [
    row(MOV, 'INV-001', '7', '1', '04/03/2026', 'APR-10', '1234.5678', '2.123456', '2621.50', '1000000.00'),
    row(MOV, 'INV-002', '4', '2', '18/03/2026', 'APR-11', '100', '1.5', '0.00', '0.00'),
])
REN = [('TINV_Codigo','i'),('INVS_NumInvestimento',10),('INVRENT_PercRentabilidade',6)]
packet(I, 'RPPS_INVESTIMENTO_RENTABILIDAD', REN, [row(REN, '7', 'INV-001', '4.25'), row(REN, '4', 'INV-002', '-1.50')])
CUS = [('TPUBS_NumAPRCompraTitulo',10),('TTPUB_Codigo','i'),('TPUBSCUST_CNPJ',20),('TPUBSCUST_DataInicio',10),('TPUBSCUST_NomeArqPDF',26)]
packet(M, 'RPPS_TITULOS_PUBL_CUSTODIANTE', CUS, [row(CUS, 'APR-0001', '5', '33.333.333/0001-33', '03/03/2026', 'CUST_202603_001.PDF')])
RES = [('RESP_IdentificResponsavel',20),('RESPINV_PossuiCertificacao',1),('RESPINV_CNPJEntidadeCertifica',20),('RESPINV_DataValidadeCertifica',10),('RESPINV_NomeArqPDF',24)]
packet(M, 'RPPS_RESPONSAVEL_INVESTIMENTO', RES, [row(RES, '1234567890', 'S', '33.333.333/0001-33', '30/06/2027', 'RESP_202603_001.PDF')])
AVA = [('RAINV_ExercicioReferencia',4),('RAINV_TipoPeriodo','i'),('RAINV_PeriodoReferencia','i'),('RAINV_NomeArqPDF',22)]
packet(M, 'RPPS_REL_AVALIACAO_INVEST', AVA, [row(AVA, '2026', '1', '2', 'AVAL_202603_01.PDF')])
RSV = [('RESC_Exercicio',4),('RESC_NumAta',16),('RESC_Valor',17),('RESC_NomeArqPDF',21)]
packet(I, 'RPPS_RESERVAS_CONSTITUIDAS', RSV, [row(RSV, '2026', 'ATA-01/2026', '150000.50', 'RES_2026_01.PDF'), row(RSV, '2026', 'ATA-02/2026', '2000.00', None)])

# ---- public bonds ----
TIT = [('TPUBS_NumAPRCompraTitulo',10),('TTPUB_Codigo','i'),('TPUBS_CNPJIntermediaria',20),('TPUBS_FormaRealizacaoOperacao','i'),('TPUBS_DataEmissao',10),('TPUBS_DataNegociacao',10),('TPUBS_DataVencimento',10),('TPUBS_PUReferenciaMercado',25),('TPUBS_PUCompra',25),('TPUBS_PUAtual',25),('TPUBS_QuantidadeCompra','i'),('TPUBS_TaxaJuros',6),('TPUBS_TaxaJurosOperacao',6)]
packet(M, 'RPPS_TITULOS_PUBLICOS', TIT, [row(TIT, 'APR-0001', '5', '22.222.222/0001-22', '2', '01/01/2020', '03/03/2026', '15/05/2030', '999.5000000000', '1000.1234567890', '1001.2500000000', '100', '6.50', '6.75')])
TDOC = [('TPUBS_NumAPRCompraTitulo',10),('TTPUB_Codigo','i'),('TDD_Codigo','i'),('TPUBSDOC_Data',10),('TPUBSDOC_NomeArqPDF',25)]
packet(M, 'RPPS_TITULOS_PUBL_DOCUMENTO', TDOC, [row(TDOC, 'APR-0001', '5', '3', '03/03/2026', 'TPDOC_202603_001.PDF'), row(TDOC, 'APR-0002', '6', '4', '20/03/2026', None)])
TMOV = [('TPUBS_NumAPRCompraTitulo',10),('TTPUB_Codigo','i'),('TPARES_NumAPR',10),('TPARES_TipoOperacao','i'),('TPARES_DataOperacao',10),('TPARES_FormaRealizacaoOperacao','i'),('TPARES_NumNotaNegociacaoTitulo',20),('TPARES_PUOperacao',25),('TPARES_PUReferenciaMercado',17),('TPARES_Quantidade','i'),('TPARES_TaxaJurosOperacao',7),('TPARES_ValorTotalOperacao',17)]
packet(M, 'RPPS_TITULOS_PUBL_MOVIMENTACAO', TMOV, [
    row(TMOV, 'APR-0001', '5', '00000/2026', '1', '03/03/2026', None, None, '1000.1234567890', None, '100', None, None),
    row(TMOV, 'APR-0001', '5', '00013/2026', '2', '10/03/2026', '2', 'NN-2', '1002.5000000000', '1001.75', '10', '6.60', None),
    row(TMOV, 'APR-0002', '6', '00014/2026', '3', '15/03/2026', None, 'NN-3', '998.0000000000', None, '5', None, None),
    row(TMOV, 'APR-0002', '6', '00000/2026', '4', '31/03/2026', None, None, None, None, None, None, '1234.50'),
])

# ---- administration ----
DA = [('BCDA_CODIGO','i'),('DA_EXERCICIO',4),('DA_VALOR',17),('DA_MESCOMPETENCIA',2),('DA_PercentualTaxaAdministracao',6),('DA_NomeArqPDF',19)]
packet(M, 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [row(DA, '1', '2026', '5000.00', '3', '1.75', 'DA_202603_01.PDF')])
packet(I, 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [row(DA, '2', '2026', '300.00', '1', '2', None), row(DA, '1', '2026', '5000.00', '3', '1.75', 'DA_202603_01.PDF')])
LTA = [('LTA_Exercicio',4),('TBTA_Codigo','i'),('PTA_Codigo','i'),('LEI_Numero',10),('LTA_PercentualTaxaPrevista',6),('LTA_ValorBaseDeCalculo',17),('LTA_ValorReservasConstituidas',17)]
packet(I, 'RPPS_LIMITE_TAXA_ADMINISTRACAO', LTA, [row(LTA, '2026', '1', '2', '00045/2025', '2.00', '1000000.00', '50000.00')])
FOL = [('DAFP_ExercicioReferencia',4),('DAFP_ValorServidoresEstaduais',17),('DAFP_ValorServidoresPrefeitura',17),('DAFP_ValorServidoresCamara',17),('DAFP_ValorServidoresRPPSAtivos',17),('DAFP_ValorDemaisServidores',17),('DAFP_ValorAposentaReformaPensao',17)]
packet(I, 'RPPS_RN122020_DA_FOLHAPAGAMENTO', FOL, [row(FOL, '2025', '1000.00', '2000.00', '3000.00', '4000.00', '5000.00', '6000.50')])

# ---- instalments, periodic contributions, actuarial result ----
PARC = [('LEI_Numero',10),('PARC_NUMERO',10),('UG_Codigo',7),('PARC_DataInicio',10),('PARC_DataFim',10),('PARC_ValPrincipalDevido',17),('PARC_ValEncargosDevido',17),('PARC_TotalDevido',17),('PARC_QtdeParcelas','i'),('PARC_NomeArqPDF',21)]
packet(M, 'RPPS_PARCELAMENTO', PARC, [row(PARC, '00030/2026', '0001', '3333333', '01/03/2026', '28/02/2031', '60000.00', '6000.00', '66000.00', '60', 'PARC_2026_0001.PDF')])
PA = [('LEI_Numero',10),('PARC_Numero',10),('UG_Codigo',7),('PARCA_Data',10),('PARCA_Motivo',255),('PARCA_Valor',17),('Lei_Numero_Parcelamento',10),('PARC_Numero_Parcelamento',10)]
packet(M, 'RPPS_PARCELAMENTO_ANULACAO', PA, [row(PA, '123456/202', '0002', '4', '25/03/2026', 'Quitação antecipada', '1200.00', '00030/2026', '0001')])
PM = [('LEI_Numero',10),('PARC_Numero',10),('UG_Codigo',7),('PARCMOV_NumParcela','i'),('PARCMOV_DataPagamento',10),('PARCMOV_ValParcelaDevida',17),('PARCMOV_ValAtualizacaoDevida',17),('PARCMOV_ValMultaJurosDevido',17),('PARCMOV_ValPago',17),('PARCMOV_ValAtualizacaoPago',17),('PARCMOV_ValMultaJurosPago',17)]
packet(M, 'RPPS_PARCELAMENTO_MOVIMENTACAO', PM, [
    row(PM, '00031/2026', '0003', '1111111', '2', '10/03/2026', '500.00', '0.00', '0.00', '500.00', '0.00', '0.00'),
    row(PM, '00030/2026', '0001', '3333333', '1', '30/03/2026', '1100.00', '10.00', '5.00', '1115.00', '10.00', '5.00'),
])
API = [('RAPI_Tipo','i'),('RAPI_Exercicio',4),('RAPI_Competencia',2),('RAPI_Valor',17)]
packet(M, 'RPPS_APORTE_PERIODICO_INSCRIC', API, [row(API, '1', '2026', '03', '10000.00')])
APP = [('RAPI_Tipo','i'),('RAPI_Exercicio',4),('RAPI_Competencia',2),('RAPP_Data',10),('RAPP_Valor',17)]
packet(M, 'RPPS_APORTE_PERIODICO_PGTO', APP, [row(APP, '1', '2026', '02', '05/03/2026', '10000.00')])
RA = [('RATUA_Exercicio',4),('RATUA_MesReferencia',2),('RATUA_ValorExercicio',17),('RATUA_ValorExercicioAnt_01',17),('RATUA_ValorExercicioAnt_02',17),('RATUA_NomeArqPDFAvaliacao',22),('RATUA_NomeArqPDFNotaTecnica',22),('RATUA_NomeArqPDFAvaliacaoAtuarial',22),('RATUA_NomeArqPDFViabilidadeCusteio',22)]
packet(M, 'RPPS_RESULTADO_ATUARIAL', RA, [row(RA, '2026', '03', '1000000.00', '900000.00', '800000.00', 'RATUA_AVAL_2026.PDF', None, 'RATUA_ATUA_2026.PDF', None)])
