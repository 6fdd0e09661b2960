# Writes the expected packets of the March 2021 fixture (despesa2021.sql): the 2021
# layouts of the expenditure files, fields and rows typed by hand from the layouts
# and the fixture rows.
from pacote import packet
from empenho_anos import LIQ, NF

cnpj = '12.345.678/0001-95'

# EMPENHO: the 2022 fields with the use indicator before the group, a source code
# of two and a destination of six characters (34 fields)
EMP = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('PRAT_Numero',5),('CTEC_Codigo',1),('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('EMP_BenefAssistenciaSocial',1),('EMP_Data',10),('EMP_Tipo',1),('EMP_Valor',17),('EMP_Descricao',255),('EMP_CompraDiretaProcesso',1),('CG_Identificacao',20),('PLIC_Numero',16),('MLIC_Codigo',2),('EMP_InstrumentoContrato','i'),('CONC_Numero',16),('CONC_Tipo','i'),('CONV_Numero',16),('CONV_NumAditivo',16),('EMP_TipoDespesaRPPS','i'),('EMP_TipoServicoEngenharia','i'),('EMP_FundamentoCompraDireta','i'),('DRIDS_Codigo',1),('DRGRP_Codigo',1),('DRESP_Codigo',2),('DESTREC_CODIGO',6),('EMP_MDE_ASPS','i')]
packet('mensal', 'EMPENHO', EMP, [
    # ground 60 carries no process flag in 2021; education line: 1
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000031/2021', FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0010', PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='30', SELDE_Codigo='01', EMP_Data='04/03/2021', EMP_Tipo='3', EMP_Valor='150.00', EMP_Descricao='MERENDA ESCOLAR', CG_Identificacao=cnpj, EMP_InstrumentoContrato='3', EMP_FundamentoCompraDireta='60', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='01', DESTREC_CODIGO='000100', EMP_MDE_ASPS='1'),
    # ground 30 keeps its flag; engineering 39.05; health by the source 02
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000032/2021', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0020', PRAT_Numero='10002', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='05', EMP_Data='10/03/2021', EMP_Tipo='1', EMP_Valor='250.50', EMP_Descricao='CONSULTAS MEDICAS', EMP_CompraDiretaProcesso='S', CG_Identificacao=cnpj, EMP_InstrumentoContrato='3', EMP_TipoServicoEngenharia='2', EMP_FundamentoCompraDireta='30', DRIDS_Codigo='2', DRGRP_Codigo='2', DRESP_Codigo='02', DESTREC_CODIGO='999999', EMP_MDE_ASPS='2'),
])

packet('mensal', 'LIQUIDACAO_EMPENHO', LIQ, [
    dict(EMP_Numero='000031/2021', ORG_Codigo='02', UNOR_Codigo='001', LIQ_Numero='000001/2021', PESS_Matricula='0000000777', LIQ_Data='05/03/2021', LIQ_DataAtesto='05/03/2021', LIQ_Valor='100.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='1'),
    # the receipt, paid
    dict(EMP_Numero='000032/2021', ORG_Codigo='03', UNOR_Codigo='002', LIQ_Numero='000001/2021', PESS_Matricula='0000000888', LIQ_Data='11/03/2021', LIQ_DataAtesto='11/03/2021', LIQ_Valor='250.50', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='2'),
    # neither invoice nor receipt: 4
    dict(EMP_Numero='000031/2021', ORG_Codigo='02', UNOR_Codigo='001', LIQ_Numero='000002/2021', PESS_Matricula='0000000777', LIQ_Data='25/03/2021', LIQ_DataAtesto='25/03/2021', LIQ_Valor='50.00', PESS_MatriculaRespAtesto='0000000123', LIQ_TipoDocumentoHabil='4'),
])

nf = dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000031/2021', LIQ_Numero='000001/2021', CG_Identificacao=cnpj, NTFSC_DataNota='05/03/2021', NTFSC_ValorDesconto='0.00', NTFSC_Objeto='MERENDA ESCOLAR')
packet('mensal', 'NOTA_FISCAL', NF, [
    # the key goes as stored, unchecked; no PDF for an NF-e
    dict(nf, NTFSC_Serie='1', NTFSC_Numero='0000000123', NTFSC_Modelo='55', NTFSC_NumeroNFE='51210312345678000195550010000001231000001230', NTFSC_ValorNota='100.00', NTFSC_ValorLiquido='100.00'),
    # a service invoice without series, verification code or PDF
    dict(nf, NTFSC_Serie='NC', NTFSC_Numero='0000000456', NTFSC_Modelo='2', NTFSC_ValorNota='40.00', NTFSC_ValorLiquido='40.00', NTFSC_CodVerificacaoNFISS='NÃO POSSUI'),
])

# the liquidation of 6/2020, by the unit it was inscribed with
packet('mensal', 'ITEM_RESTO_PAGAR_NAO_PROCESSAD', [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('IRP_Tipo',1),('MOVRP_Data',10),('TMOVRP_ModalidadeMovimento','i'),('ELDE_Codigo',2),('SELDE_Codigo',2),('DELDE_Codigo',2),('IRP_Quantidade',13),('IRP_UnidadeMedida',2),('IRP_Valor',17)], [
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000006/2020', IRP_Tipo='1', MOVRP_Data='15/03/2021', TMOVRP_ModalidadeMovimento='4', ELDE_Codigo='39', SELDE_Codigo='05', DELDE_Codigo='00', IRP_UnidadeMedida='99', IRP_Valor='120.00'),
])
packet('mensal', 'MOVIMENTO_RESTO_PAGAR', [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('IRP_Tipo',1),('MOVRP_Data',10),('TMOVRP_ModalidadeMovimento','i'),('MOVRP_Valor',17),('MOVRP_MotivoCancelamento',120),('MOVRP_JustificativaForaOrdem',255),('LEI_Numero',10),('DECR_Numero',10)], [
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000006/2020', IRP_Tipo='1', MOVRP_Data='15/03/2021', TMOVRP_ModalidadeMovimento='4', MOVRP_Valor='120.00'),
])

# INSCRICAO_RESTO_PAGAR: the 22 fields of 2022 with the use indicator and the
# description of the all-nines destination (24 fields)
IRP = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('IRP_Tipo',1),('CG_Identificacao',20),('FN_Codigo',2),('SFN_Codigo',3),('CTEC_CODIGO',1),('NDESP_CODIGO',1),('MDAP_CODIGO',2),('ELDE_CODIGO',2),('SELDE_Codigo',2),('DRIDS_Codigo',1),('DRGRP_Codigo',1),('DRESP_Codigo',2),('DESTREC_Codigo',6),('DESTREC_OUTRO',60),('IRP_Data',10),('IRP_DataExigibilidade',10),('IRP_Valor',17),('IRP_DescricaoEmpenho',255),('CONV_Numero',16),('CONV_NumAditivo',16),('EMP_MDE_ASPS','i')]
packet('inicial', 'INSCRICAO_RESTO_PAGAR', IRP, [
    # processed, by the inscription's coding; no liquidation of it is left to pay at
    # the end of 2021 on a budget line, so no due date; its own date (no inscription
    # year set: the exercise's)
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000005/2019', IRP_Tipo='2', CG_Identificacao=cnpj, FN_Codigo='12', SFN_Codigo='361', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='01', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='02', DESTREC_Codigo='999999', DESTREC_OUTRO='OUTROS RECURSOS VINCULADOS', IRP_Data='10/06/2019', IRP_Valor='300.00', EMP_MDE_ASPS='2'),
    # not processed; no use indicator: 0
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000006/2020', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='04', SFN_Codigo='122', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='39', SELDE_Codigo='05', DRIDS_Codigo='0', DRGRP_Codigo='1', DRESP_Codigo='01', DESTREC_Codigo='000100', IRP_Data='20/08/2020', IRP_Valor='120.00', EMP_MDE_ASPS='0'),
])
packet('dezembro', 'INSCRICAO_RESTO_PAGAR', IRP, [
    # 31 with both balances: the processed one due at its latest liquidation
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000031/2021', IRP_Tipo='2', CG_Identificacao=cnpj, FN_Codigo='12', SFN_Codigo='361', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='01', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='01', DESTREC_Codigo='000100', IRP_Data='31/12/2021', IRP_DataExigibilidade='25/03/2021', IRP_Valor='50.00', EMP_MDE_ASPS='1'),
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000031/2021', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='12', SFN_Codigo='361', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='01', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='01', DESTREC_Codigo='000100', IRP_Data='31/12/2021', IRP_Valor='30.00', EMP_MDE_ASPS='1'),
    # the line's destination of all nines with its description
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000032/2021', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='10', SFN_Codigo='301', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='39', SELDE_Codigo='05', DRIDS_Codigo='2', DRGRP_Codigo='2', DRESP_Codigo='02', DESTREC_Codigo='999999', DESTREC_OUTRO='OUTROS RECURSOS VINCULADOS', IRP_Data='31/12/2021', IRP_Valor='20.00', EMP_MDE_ASPS='2'),
])
