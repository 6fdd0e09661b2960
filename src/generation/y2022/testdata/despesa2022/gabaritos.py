# Writes the expected packets of the March 2022 fixture (despesa2022.sql): the 2022
# layouts of the expenditure files, fields and rows typed by hand from the layouts
# and the fixture rows.
from pacote import packet
from empenho_anos import LIQ, NF

cnpj = '12.345.678/0001-95'

EMP = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('PRAT_Numero',5),('CTEC_Codigo',1),('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('EMP_BenefAssistenciaSocial',1),('EMP_Data',10),('EMP_Tipo',1),('EMP_Valor',17),('EMP_Descricao',255),('EMP_CompraDiretaProcesso',1),('CG_Identificacao',20),('PLIC_Numero',16),('MLIC_Codigo',2),('EMP_InstrumentoContrato','i'),('CONC_Numero',16),('CONC_Tipo','i'),('CONV_Numero',16),('CONV_NumAditivo',16),('EMP_TipoDespesaRPPS','i'),('EMP_TipoServicoEngenharia','i'),('EMP_FundamentoCompraDireta','i'),('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_CODIGO',7),('EMP_MDE_ASPS','i')]
packet('mensal', 'EMPENHO', EMP, [
    # education line (MSC type ED before its source 02): 1
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000021/2022', FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0010', PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='30', SELDE_Codigo='01', EMP_Data='04/03/2022', EMP_Tipo='3', EMP_Valor='100.00', EMP_Descricao='MERENDA ESCOLAR', CG_Identificacao=cnpj, PLIC_Numero='00000000012/2022', MLIC_Codigo='13', EMP_InstrumentoContrato='3', CONC_Numero='7', CONC_Tipo='2', EMP_FundamentoCompraDireta='1', DRGRP_Codigo='1', DRESP_Codigo='002', DESTREC_CODIGO='0000001', EMP_MDE_ASPS='1'),
    # health by its source 02: 2
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000022/2022', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0020', PRAT_Numero='10002', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='05', EMP_Data='10/03/2022', EMP_Tipo='1', EMP_Valor='250.50', EMP_Descricao='CONSULTAS MEDICAS', EMP_CompraDiretaProcesso='S', CG_Identificacao=cnpj, EMP_InstrumentoContrato='3', EMP_TipoServicoEngenharia='2', EMP_FundamentoCompraDireta='30', DRGRP_Codigo='1', DRESP_Codigo='002', DESTREC_CODIGO='0000002', EMP_MDE_ASPS='2'),
    # neither: 0
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000023/2022', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0030', PRAT_Numero='20003', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='30', SELDE_Codigo='16', EMP_Data='15/03/2022', EMP_Tipo='2', EMP_Valor='80.00', EMP_Descricao='MATERIAL DE EXPEDIENTE', CG_Identificacao=cnpj, EMP_InstrumentoContrato='3', EMP_FundamentoCompraDireta='2', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000003', EMP_MDE_ASPS='0'),
])

packet('mensal', 'LIQUIDACAO_EMPENHO', LIQ, [
    dict(EMP_Numero='000021/2022', ORG_Codigo='02', UNOR_Codigo='001', LIQ_Numero='000001/2022', PESS_Matricula='0000000777', LIQ_Data='05/03/2022', LIQ_DataAtesto='05/03/2022', LIQ_Valor='100.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='1'),
    dict(EMP_Numero='000022/2022', ORG_Codigo='03', UNOR_Codigo='002', LIQ_Numero='000001/2022', PESS_Matricula='0000000888', LIQ_Data='11/03/2022', LIQ_DataAtesto='11/03/2022', LIQ_Valor='250.50', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='2'),
    # the document names neither an invoice nor a receipt
    dict(EMP_Numero='000023/2022', ORG_Codigo='02', UNOR_Codigo='001', LIQ_Numero='000001/2022', PESS_Matricula='0000000777', LIQ_Data='16/03/2022', LIQ_DataAtesto='16/03/2022', LIQ_Valor='80.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='4'),
])

nf = dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000021/2022', LIQ_Numero='000001/2022', CG_Identificacao=cnpj, NTFSC_Serie='1', NTFSC_Modelo='55', NTFSC_DataNota='05/03/2022', NTFSC_ValorDesconto='0.00', NTFSC_Objeto='MERENDA ESCOLAR')
packet('mensal', 'NOTA_FISCAL', NF, [
    # a blank key is no key
    dict(nf, NTFSC_Numero='0000000123', NTFSC_ValorNota='60.00', NTFSC_ValorLiquido='60.00'),
    # a key that is there goes as stored, unchecked
    dict(nf, NTFSC_Numero='0000000124', NTFSC_NumeroNFE='1234', NTFSC_ValorNota='40.00', NTFSC_ValorLiquido='40.00'),
])

PL = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('LIQ_Numero',11),('ELDE_Codigo',2),('SELDE_Codigo',2),('DELDE_Codigo',2),('ILIQ_Data',10),('ILIQ_TipoLancamento',1),('PLIC_Numero',16),('MLIC_Codigo',2),('PLICLOTE_NumeroLote','i'),('IPLIC_NumeroItem','i'),('TIPL_Codigo',12),('UNDFRN_Codigo','i'),('ILIQPLIC_Quantidade',15),('ILIQPLIC_ValorUnitario',19),('ILIQPLIC_ValorTotal',17)]
pl = dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000021/2022', LIQ_Numero='000001/2022', ELDE_Codigo='30', SELDE_Codigo='01', DELDE_Codigo='00', PLIC_Numero='00000000012/2022', MLIC_Codigo='13', PLICLOTE_NumeroLote='0')
packet('mensal', 'ITEM_LIQUIDACAO_PROC_LICIT', PL, [
    # the two lines of P1 in one row; the bid is not judged by batch
    dict(pl, ILIQ_Data='05/03/2022', ILIQ_TipoLancamento='2', IPLIC_NumeroItem='1', TIPL_Codigo='123456', UNDFRN_Codigo='1', ILIQPLIC_Quantidade='5.0000', ILIQPLIC_ValorUnitario='10.0000', ILIQPLIC_ValorTotal='50.00'),
    # the reversal of P2, of liquidation 1
    dict(pl, ILIQ_Data='20/03/2022', ILIQ_TipoLancamento='1', IPLIC_NumeroItem='2', TIPL_Codigo='654321', UNDFRN_Codigo='2', ILIQPLIC_Quantidade='1.0000', ILIQPLIC_ValorUnitario='10.0000', ILIQPLIC_ValorTotal='10.00'),
])

packet('mensal', 'PAGAMENTO_EMPENHO', [('PGTO_Numero',16),('PGTO_Data',10),('PGTO_Valor',17),('CONV_Numero',16),('CONV_NumAditivo',16)], [
    dict(PGTO_Numero='00000000040/2022', PGTO_Data='12/03/2022', PGTO_Valor='250.50'),
])
packet('mensal', 'DESCONTO_LIQUIDADO', [('EMP_Numero',11),('LIQ_Numero',11),('ORG_Codigo',2),('UNOR_Codigo',3),('TDBG_Codigo','i'),('DLIQ_OrigemDesconto',1),('DLIQ_Valor',17),('TDBG_Outro',255)], [
    dict(EMP_Numero='000022/2022', LIQ_Numero='000001/2022', ORG_Codigo='03', UNOR_Codigo='002', TDBG_Codigo='5', DLIQ_OrigemDesconto='5', DLIQ_Valor='25.05'),
])

IRP = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('IRP_Tipo',1),('CG_Identificacao',20),('FN_Codigo',2),('SFN_Codigo',3),('CTEC_CODIGO',1),('NDESP_CODIGO',1),('MDAP_CODIGO',2),('ELDE_CODIGO',2),('SELDE_Codigo',2),('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_Codigo',7),('IRP_Data',10),('IRP_DataExigibilidade',10),('IRP_Valor',17),('IRP_DescricaoEmpenho',255),('CONV_Numero',16),('CONV_NumAditivo',16),('EMP_MDE_ASPS','i')]
packet('inicial', 'INSCRICAO_RESTO_PAGAR', IRP, [
    # the carried commitment's own MSC type SD: 2
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000005/2021', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='12', SFN_Codigo='361', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='01', DRGRP_Codigo='1', DRESP_Codigo='002', DESTREC_Codigo='0000001', IRP_Data='31/12/2021', IRP_Valor='300.00', EMP_MDE_ASPS='2'),
    # no MSC type: 0, whatever its source (01)
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000006/2021', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='04', SFN_Codigo='122', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='39', SELDE_Codigo='05', DRGRP_Codigo='1', DRESP_Codigo='001', DESTREC_Codigo='0000003', IRP_Data='31/12/2021', IRP_Valor='120.00', EMP_MDE_ASPS='0'),
])
packet('dezembro', 'INSCRICAO_RESTO_PAGAR', IRP, [
    # processed: due at its latest liquidation movement (the reversal of 20/03)
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000021/2022', IRP_Tipo='2', CG_Identificacao=cnpj, FN_Codigo='12', SFN_Codigo='361', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='01', DRGRP_Codigo='1', DRESP_Codigo='002', DESTREC_Codigo='0000001', IRP_Data='31/12/2022', IRP_DataExigibilidade='20/03/2022', IRP_Valor='40.00', EMP_MDE_ASPS='1'),
    # not processed, health by the line's source
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000022/2022', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='10', SFN_Codigo='301', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='39', SELDE_Codigo='05', DRGRP_Codigo='1', DRESP_Codigo='002', DESTREC_Codigo='0000002', IRP_Data='31/12/2022', IRP_Valor='50.00', EMP_MDE_ASPS='2'),
])
