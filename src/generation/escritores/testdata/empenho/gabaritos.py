# Writes the expected packets of the March 2026 fixture. Fields and rows typed by hand
# from the court's layouts and the fixture rows.
from pacote import packet

EMP = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('PRAT_Numero',5),('CTEC_Codigo',1),('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_CODIGO',7),('CG_Identificacao',20),('EMP_Data',10),('EMP_Descricao',255),('EMP_Tipo',1),('EMP_Valor',17),('EMP_BenefAssistenciaSocial',1),('EMP_InstrumentoContrato','i'),('EMP_TipoServicoEngenharia','i'),('EMP_TipoDespesaRPPS','i'),('EMP_FundamentoCompraDireta','i'),('EMP_CompraDiretaProcesso',1),('PLIC_Numero',16),('MLIC_Codigo',2),('CONV_Numero',16),('CONV_NumAditivo',16)]
cnpj = '12.345.678/0001-95'
f10 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='8', SFN_Codigo='244', PRG_Codigo='0010', PRAT_Numero='20001', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000001', CG_Identificacao=cnpj)
f11 = dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0020', PRAT_Numero='10020', DRGRP_Codigo='0', DRESP_Codigo='000', DESTREC_CODIGO='0000000', CG_Identificacao=cnpj)
e15 = dict(f10, EMP_Numero='000015/2026', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='30', SELDE_Codigo='01', EMP_Descricao='AQUISIÇÃO DE CESTAS BÁSICAS', EMP_Tipo='3', EMP_BenefAssistenciaSocial='1', EMP_InstrumentoContrato='1', EMP_FundamentoCompraDireta='1', PLIC_Numero='00000000012/2026', MLIC_Codigo='13')
packet('mensal', 'EMPENHO', EMP, [
    dict(e15, EMP_Data='05/03/2026', EMP_Valor='1000.00'),
    dict(e15, EMP_Data='20/03/2026', EMP_Valor='500.00'),
    dict(f11, EMP_Numero='000016/2026', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='22', EMP_Data='10/03/2026', EMP_Tipo='1', EMP_Valor='250.50', EMP_InstrumentoContrato='3', EMP_TipoDespesaRPPS='3', EMP_FundamentoCompraDireta='30', EMP_CompraDiretaProcesso='S', CONV_Numero='00000000042/2025', CONV_NumAditivo='00000000001/2026'),
    dict(f10, EMP_Numero='000017/2026', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='51', SELDE_Codigo='91', EMP_Data='12/03/2026', EMP_Descricao='MANUTENÇÃO DE VIAS', EMP_Tipo='2', EMP_Valor='80.00', EMP_InstrumentoContrato='3', EMP_TipoServicoEngenharia='4', EMP_FundamentoCompraDireta='0'),
    dict(f11, EMP_Numero='123456/2026', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='36', SELDE_Codigo='06', EMP_Data='15/03/2026', EMP_Descricao='SERVIÇOS DE REFORMA', EMP_Tipo='3', EMP_Valor='10.00', EMP_InstrumentoContrato='3', EMP_FundamentoCompraDireta='2'),
])
packet('mensal', 'ANULACAO_EMPENHO', [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('ANUL_NumNotaAnulacao',11),('ANUL_Data',10),('ANUL_Valor',17),('ANUL_Motivo',120),('ANUL_CodigoMotivo','i'),('ANUL_NumProcessoTCE',14)], [
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000015/2026', ANUL_NumNotaAnulacao='000009/2026', ANUL_Data='25/03/2026', ANUL_Valor='150.50', ANUL_Motivo='ANULAÇÃO PARCIAL', ANUL_CodigoMotivo='5'),
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000016/2026', ANUL_NumNotaAnulacao='000010/2026', ANUL_Data='26/03/2026', ANUL_Valor='50.00', ANUL_CodigoMotivo='5'),
])
packet('mensal', 'EMPENHO_OBRA_PROJETO', [('EMPOP_Tipo','i'),('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('EMPOP_Codigo',20)], [
    dict(EMPOP_Tipo='2', ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000016/2026', EMPOP_Codigo='GEO-0001'),
    dict(EMPOP_Tipo='1', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000017/2026'),
])
LIQ = [('EMP_Numero',11),('ORG_Codigo',2),('UNOR_Codigo',3),('LIQ_Numero',11),('PESS_Matricula',10),('LIQ_Data',10),('LIQ_DataAtesto',10),('LIQ_Valor',17),('PESS_MatriculaRespAtesto',10),('CONV_NumAditivo',16),('CONV_Numero',16),('LIQ_DataExigibilidade',10),('LIQ_TipoDocumentoHabil','i')]
packet('mensal', 'LIQUIDACAO_EMPENHO', LIQ, [
    dict(EMP_Numero='000015/2026', ORG_Codigo='02', UNOR_Codigo='001', LIQ_Numero='000001/2026', PESS_Matricula='0000000777', LIQ_Data='06/03/2026', LIQ_DataAtesto='06/03/2026', LIQ_Valor='600.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='1'),
    dict(EMP_Numero='000016/2026', ORG_Codigo='03', UNOR_Codigo='002', LIQ_Numero='000001/2026', PESS_Matricula='0000000000', LIQ_Data='11/03/2026', LIQ_DataAtesto='00/00/0000', LIQ_Valor='250.50', PESS_MatriculaRespAtesto='0000000000', CONV_NumAditivo='00000000001/2026', CONV_Numero='00000000042/2025', LIQ_TipoDocumentoHabil='2'),
    dict(EMP_Numero='000017/2026', ORG_Codigo='02', UNOR_Codigo='001', LIQ_Numero='000001/2026', PESS_Matricula='0000000777', LIQ_Data='13/03/2026', LIQ_DataAtesto='13/03/2026', LIQ_Valor='80.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='1'),
    dict(EMP_Numero='123456/2026', ORG_Codigo='03', UNOR_Codigo='002', LIQ_Numero='000001/2026', PESS_Matricula='0000000000', LIQ_Data='16/03/2026', LIQ_DataAtesto='16/03/2026', LIQ_Valor='10.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='1'),
    dict(EMP_Numero='000015/2026', ORG_Codigo='02', UNOR_Codigo='001', LIQ_Numero='000002/2026', PESS_Matricula='0000000777', LIQ_Data='21/03/2026', LIQ_DataAtesto='21/03/2026', LIQ_Valor='200.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='2'),
])
ITEM = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('LIQ_Numero',11),('ELDE_Codigo',2),('SELDE_Codigo',2),('DELDE_Codigo',2),('ILIQ_TipoLancamento',1),('ILIQ_Data',10),('ILIQ_Quantidade',13),('ILIQ_UnidadeMedida',2),('ILIQ_Valor',17),('ILIQ_TipoServicoEngenharia','i')]
i15 = dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000015/2026', ELDE_Codigo='30', SELDE_Codigo='01', DELDE_Codigo='05', ILIQ_Quantidade='1.00', ILIQ_UnidadeMedida='09')
i16 = dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000016/2026', LIQ_Numero='000001/2026', ELDE_Codigo='39', SELDE_Codigo='22', DELDE_Codigo='00', ILIQ_UnidadeMedida='99')
packet('mensal', 'ITEM_LIQUIDACAO_EMPENHO', ITEM, [
    dict(i15, LIQ_Numero='000001/2026', ILIQ_TipoLancamento='2', ILIQ_Data='06/03/2026', ILIQ_Valor='600.00'),
    dict(i15, LIQ_Numero='000001/2026', ILIQ_TipoLancamento='1', ILIQ_Data='22/03/2026', ILIQ_Valor='50.00'),
    dict(i15, LIQ_Numero='000002/2026', ILIQ_TipoLancamento='2', ILIQ_Data='21/03/2026', ILIQ_Valor='200.00'),
    dict(i16, ILIQ_TipoLancamento='2', ILIQ_Data='11/03/2026', ILIQ_Valor='250.50'),
    dict(i16, ILIQ_TipoLancamento='1', ILIQ_Data='27/03/2026', ILIQ_Valor='10.00'),
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000017/2026', LIQ_Numero='000001/2026', ELDE_Codigo='51', SELDE_Codigo='91', DELDE_Codigo='01', ILIQ_TipoLancamento='2', ILIQ_Data='13/03/2026', ILIQ_Quantidade='1.00', ILIQ_UnidadeMedida='09', ILIQ_Valor='80.00', ILIQ_TipoServicoEngenharia='4'),
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='123456/2026', LIQ_Numero='000001/2026', ELDE_Codigo='36', SELDE_Codigo='06', DELDE_Codigo='00', ILIQ_TipoLancamento='2', ILIQ_Data='16/03/2026', ILIQ_UnidadeMedida='99', ILIQ_Valor='10.00'),
])
packet('mensal', 'ANULACAO_LIQUIDACAO_EMPENHO', [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('LIQ_Numero',11),('ANUL_NumNotaAnulacao',11),('ANUL_Data',10),('ANUL_Valor',17),('ANUL_Motivo',120)], [
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000015/2026', LIQ_Numero='000001/2026', ANUL_NumNotaAnulacao='000003/2026', ANUL_Data='22/03/2026', ANUL_Valor='50.00', ANUL_Motivo='ESTORNO'),
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000016/2026', LIQ_Numero='000001/2026', ANUL_NumNotaAnulacao='000002/2026', ANUL_Data='27/03/2026', ANUL_Valor='10.00'),
])
d15 = dict(EMP_Numero='000015/2026', LIQ_Numero='000001/2026', ORG_Codigo='02', UNOR_Codigo='001', DLIQ_OrigemDesconto='5')
packet('mensal', 'DESCONTO_LIQUIDADO', [('EMP_Numero',11),('LIQ_Numero',11),('ORG_Codigo',2),('UNOR_Codigo',3),('TDBG_Codigo','i'),('DLIQ_OrigemDesconto',1),('DLIQ_Valor',17),('TDBG_Outro',255)], [
    dict(d15, TDBG_Codigo='5', DLIQ_Valor='20.00'),
    dict(d15, TDBG_Codigo='98', DLIQ_Valor='30.00', TDBG_Outro='DESCONTO DE EMPENHO'),
])
packet('mensal', 'ANULACAO_ESTORNO_DESC_LIQUIDAD', [('DLIQ_OrigemDesconto',1),('EMP_Numero',11),('LIQ_Numero',11),('ORG_Codigo',2),('TDBG_Codigo','i'),('UNOR_Codigo',3),('AEDLIQ_Motivo',255),('AEDLIQ_Valor',17)], [
    dict(d15, TDBG_Codigo='5', AEDLIQ_Motivo='ANULAÇÃO DE PAGAMENTO', AEDLIQ_Valor='5.00'),
])
packet('mensal', 'DESCONTO_LIQUIDADO_PAGO', [('DLIQ_OrigemDesconto',1),('EMP_Numero',11),('LIQ_Numero',11),('ORG_Codigo',2),('TDBG_Codigo','i'),('UNOR_Codigo',3),('DLP_NumSequencial','i'),('DLP_Data',10),('DLP_ExercicioReferencia',4),('DLP_MesReferencia',2),('DLP_TipoDocumento',1),('DLP_Valor',17),('AGN_Codigo',10),('BCO_Codigo',3),('CCBCO_Numero',16),('CCBCO_Tipo',1)], [
    dict(d15, TDBG_Codigo='5', DLP_NumSequencial='2', DLP_Data='08/03/2026', DLP_ExercicioReferencia='2026', DLP_MesReferencia='03', DLP_TipoDocumento='3', DLP_Valor='20.00'),
    dict(d15, TDBG_Codigo='98', DLP_NumSequencial='1', DLP_Data='08/03/2026', DLP_ExercicioReferencia='2026', DLP_MesReferencia='03', DLP_TipoDocumento='5', DLP_Valor='30.00', AGN_Codigo='0012', BCO_Codigo='001', CCBCO_Numero='12345-6', CCBCO_Tipo='3'),
])
packet('mensal', 'ANULACAO_ESTORNO_DESC_LIQ_PAGO', [('DLIQ_OrigemDesconto',1),('DLP_NumSequencial','i'),('EMP_Numero',11),('LIQ_Numero',11),('ORG_Codigo',2),('TDBG_Codigo','i'),('UNOR_Codigo',3),('AEDLP_Motivo',255),('AEDLP_Valor',17)], [
    dict(d15, DLP_NumSequencial='2', TDBG_Codigo='5', AEDLP_Motivo='ANULAÇÃO DE PAGAMENTO', AEDLP_Valor='5.00'),
])
packet('mensal', 'ANULACAO_PAGAMENTO_EMPENHO', [('PGTO_Numero',16),('ANUL_NumNotaAnulacao',11),('ANUL_Data',10),('ANUL_Valor',17),('ANUL_Motivo',120)], [
    dict(PGTO_Numero='00000000032/2026', ANUL_NumNotaAnulacao='000504/2026', ANUL_Data='24/03/2026', ANUL_Valor='50.00', ANUL_Motivo='ANULAÇÃO DE PAGAMENTO'),
])
packet('mensal', 'PAGAMENTO_EMPENHO', [('PGTO_Numero',16),('PGTO_Data',10),('PGTO_Valor',17),('CONV_Numero',16),('CONV_NumAditivo',16)], [
    dict(PGTO_Numero='00000000031/2026', PGTO_Data='08/03/2026', PGTO_Valor='600.05'),
    dict(PGTO_Numero='00000000032/2026', PGTO_Data='23/03/2026', PGTO_Valor='200.00'),
    dict(PGTO_Numero='00000000033/2026', PGTO_Data='14/03/2026', PGTO_Valor='0.00'),
])
packet('mensal', 'PAGAMENTO_EMPENHO_DOCUMENTO', [('PGTODOC_NumDocumento',20),('PGTODOC_TipoDocumento',1),('PGTO_Numero',16),('PGTODOC_Valor',17),('BCO_Codigo',3),('AGN_Codigo',10),('CCBCO_Numero',16),('CCBCO_Tipo',1),('BCO_CodigoCredor',3),('AGN_CodigoCredor',10),('CCBCO_NumeroCredor',16),('CCBCO_TipoCredor',1)], [
    dict(PGTODOC_NumDocumento='000123', PGTODOC_TipoDocumento='1', PGTO_Numero='00000000031/2026', PGTODOC_Valor='600.05', BCO_Codigo='001', AGN_Codigo='0012', CCBCO_Numero='12345-6', CCBCO_Tipo='3'),
    dict(PGTODOC_NumDocumento='502', PGTODOC_TipoDocumento='5', PGTO_Numero='00000000032/2026', PGTODOC_Valor='200.00', BCO_Codigo='001', AGN_Codigo='0012', CCBCO_Numero='12345-6', CCBCO_Tipo='1'),
    dict(PGTODOC_NumDocumento='DINHEIRO', PGTODOC_TipoDocumento='3', PGTO_Numero='00000000033/2026', PGTODOC_Valor='0.00'),
])
packet('mensal', 'PAGAMENTO_EMPENHO_LIQUIDACAO', [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('LIQ_Numero',11),('PGTO_Numero',16),('PGTO_JustificativaForaOrdem',255)], [
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000015/2026', LIQ_Numero='000001/2026', PGTO_Numero='00000000031/2026'),
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000015/2026', LIQ_Numero='000002/2026', PGTO_Numero='00000000032/2026', PGTO_JustificativaForaOrdem='PAGAMENTO FORA DA ORDEM POR URGÊNCIA'),
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000017/2026', LIQ_Numero='000001/2026', PGTO_Numero='00000000033/2026'),
])
