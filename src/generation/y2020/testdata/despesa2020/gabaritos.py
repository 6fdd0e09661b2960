# Writes the expected packets of the March and April 2020 fixture (despesa2020.sql):
# the 2020 layouts of the commitments, the outstanding commitments and the advances,
# fields and rows typed by hand from the layouts and the fixture rows.
from pacote import packet
from diaria_anos import DIARIA as DIA

cnpj = '12.345.678/0001-95'

# EMPENHO: the 2021 fields without the MDE/ASPS type; the source of resources last
# (33 fields)
EMP = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('PRAT_Numero',5),('CTEC_Codigo',1),('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('EMP_BenefAssistenciaSocial',1),('EMP_Data',10),('EMP_Tipo',1),('EMP_Valor',17),('EMP_Descricao',255),('EMP_CompraDiretaProcesso',1),('CG_Identificacao',20),('PLIC_Numero',16),('MLIC_Codigo',2),('EMP_InstrumentoContrato','i'),('CONC_Numero',16),('CONC_Tipo','i'),('CONV_Numero',16),('CONV_NumAditivo',16),('EMP_TipoDespesaRPPS','i'),('EMP_TipoServicoEngenharia','i'),('EMP_FundamentoCompraDireta','i'),('DRIDS_Codigo',1),('DRGRP_Codigo',1),('DRESP_Codigo',2),('DESTREC_CODIGO',6)]
packet('mensal', 'EMPENHO', EMP, [
    # ground 60 carries no process flag
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000031/2020', FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0010', PRAT_Numero='02001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='30', SELDE_Codigo='01', EMP_Data='04/03/2020', EMP_Tipo='3', EMP_Valor='150.00', EMP_Descricao='MERENDA ESCOLAR', CG_Identificacao=cnpj, EMP_InstrumentoContrato='3', EMP_FundamentoCompraDireta='60', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='01', DESTREC_CODIGO='000100'),
    # ground 30 keeps its flag; engineering 39.05
    dict(ORG_Codigo='03', UNOR_Codigo='002', EMP_Numero='000032/2020', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0020', PRAT_Numero='01002', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='05', EMP_Data='10/03/2020', EMP_Tipo='1', EMP_Valor='250.50', EMP_Descricao='CONSULTAS MEDICAS', EMP_CompraDiretaProcesso='S', CG_Identificacao=cnpj, EMP_InstrumentoContrato='3', EMP_TipoServicoEngenharia='2', EMP_FundamentoCompraDireta='30', DRIDS_Codigo='2', DRGRP_Codigo='2', DRESP_Codigo='02', DESTREC_CODIGO='999999'),
])

# INSCRICAO_RESTO_PAGAR: number and type, then the fields in alphabetical order
# (22 fields, no sub-element)
IRP = [('EMP_Numero',11),('IRP_Tipo',1),('ORG_Codigo',2),('UNOR_Codigo',3),('CG_Identificacao',20),('CONV_NumAditivo',16),('CONV_Numero',16),('CTEC_CODIGO',1),('DESTREC_Codigo',6),('DESTREC_OUTRO',60),('DRESP_Codigo',2),('DRGRP_Codigo',1),('DRIDS_Codigo',1),('ELDE_CODIGO',2),('FN_Codigo',2),('IRP_Data',10),('IRP_DataExigibilidade',10),('IRP_DescricaoEmpenho',255),('IRP_Valor',17),('MDAP_CODIGO',2),('NDESP_CODIGO',1),('SFN_Codigo',3)]
packet('inicial', 'INSCRICAO_RESTO_PAGAR', IRP, [
    # 2017 is before the inscription year 2018 (none set): its own date; no use indicator
    dict(EMP_Numero='000006/2017', IRP_Tipo='1', ORG_Codigo='03', UNOR_Codigo='002', CG_Identificacao=cnpj, CTEC_CODIGO='3', DESTREC_Codigo='000100', DRESP_Codigo='01', DRGRP_Codigo='1', DRIDS_Codigo='0', ELDE_CODIGO='39', FN_Codigo='04', IRP_Data='20/08/2017', IRP_Valor='120.00', MDAP_CODIGO='90', NDESP_CODIGO='3', SFN_Codigo='122'),
    # 2019 is not: 31 December of its year; processed, but nothing of it left to pay
    # on a budget line, so no due date
    dict(EMP_Numero='000005/2019', IRP_Tipo='2', ORG_Codigo='02', UNOR_Codigo='001', CG_Identificacao=cnpj, CTEC_CODIGO='3', DESTREC_Codigo='999999', DESTREC_OUTRO='OUTROS RECURSOS VINCULADOS', DRESP_Codigo='02', DRGRP_Codigo='1', DRIDS_Codigo='1', ELDE_CODIGO='30', FN_Codigo='12', IRP_Data='31/12/2019', IRP_Valor='300.00', MDAP_CODIGO='90', NDESP_CODIGO='3', SFN_Codigo='361'),
])
packet('dezembro', 'INSCRICAO_RESTO_PAGAR', IRP, [
    # 31 with both balances: the processed one due at its earliest liquidation (5 March)
    dict(EMP_Numero='000031/2020', IRP_Tipo='2', ORG_Codigo='02', UNOR_Codigo='001', CG_Identificacao=cnpj, CTEC_CODIGO='3', DESTREC_Codigo='000100', DRESP_Codigo='01', DRGRP_Codigo='1', DRIDS_Codigo='1', ELDE_CODIGO='30', FN_Codigo='12', IRP_Data='31/12/2020', IRP_DataExigibilidade='05/03/2020', IRP_Valor='50.00', MDAP_CODIGO='90', NDESP_CODIGO='3', SFN_Codigo='361'),
    dict(EMP_Numero='000031/2020', IRP_Tipo='1', ORG_Codigo='02', UNOR_Codigo='001', CG_Identificacao=cnpj, CTEC_CODIGO='3', DESTREC_Codigo='000100', DRESP_Codigo='01', DRGRP_Codigo='1', DRIDS_Codigo='1', ELDE_CODIGO='30', FN_Codigo='12', IRP_Data='31/12/2020', IRP_Valor='30.00', MDAP_CODIGO='90', NDESP_CODIGO='3', SFN_Codigo='361'),
    # the line's destination of all nines with its description
    dict(EMP_Numero='000032/2020', IRP_Tipo='1', ORG_Codigo='03', UNOR_Codigo='002', CG_Identificacao=cnpj, CTEC_CODIGO='3', DESTREC_Codigo='999999', DESTREC_OUTRO='OUTROS RECURSOS VINCULADOS', DRESP_Codigo='02', DRGRP_Codigo='2', DRIDS_Codigo='2', ELDE_CODIGO='39', FN_Codigo='10', IRP_Data='31/12/2020', IRP_Valor='20.00', MDAP_CODIGO='90', NDESP_CODIGO='3', SFN_Codigo='301'),
])

# ADIANTAMENTO of April: 123 and 125 (element 36 detail 02 is no per diem in 2020);
# 124 (36/46) and 126 (element 14) are per diems
ADTO = [('SOLIC_NumProcesso',16),('PESS_Matricula',10),('ADTO_Tipo',1),('ADTO_Data',10),('ADTO_DataLimite',10),('ADTO_Valor',17),('ADTO_Objetivo',120),('LEI_Numero',10),('DECR_Numero',10),('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11)]
packet('abril', 'ADIANTAMENTO', ADTO, [
    dict(SOLIC_NumProcesso='00000000123/2020', PESS_Matricula='0000001523', ADTO_Tipo='1', ADTO_Data='02/04/2020', ADTO_DataLimite='30/04/2020', ADTO_Valor='800.00', ADTO_Objetivo='MATERIAL PARA EVENTO', LEI_Numero='00015/2019', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000123/2020'),
    dict(SOLIC_NumProcesso='00000000125/2020', PESS_Matricula='0000001523', ADTO_Tipo='2', ADTO_Data='08/04/2020', ADTO_DataLimite='30/04/2020', ADTO_Valor='200.00', ADTO_Objetivo='SERVIÇOS DE COLABORADOR', LEI_Numero='00015/2019', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000125/2020'),
])

# DIARIA of April: the 19 fields without working hours; 124 by the supplier's CPF (no
# payroll number), no post fields for a type 2; 125 (36/02) is no per diem
packet('abril', 'DIARIA', DIA, [
    dict(SOLIC_NumProcesso='00000000124/2020', DIAR_IdentificBeneficiado='111.444.777-35', DIAR_IdentificTipo='2', DIAR_DataSaida='13/04/2020', DIAR_DataRetorno='15/04/2020', DIAR_Valor='300.00', DIAR_QtdeDiaria='2.0', DIAR_CidadeOrigem='CHAPADA DOS GUIMARÃES', DIAR_Destino='CUIABÁ', DIAR_Objetivo='CURSO EM CUIABÁ', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000124/2020', DIAR_DataLiquidacao='10/04/2020'),
])
