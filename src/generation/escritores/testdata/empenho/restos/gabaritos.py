# Writes the expected packets of the outstanding-commitment fixture (restos.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

IRP = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('IRP_Tipo',1),('CG_Identificacao',20),('FN_Codigo',2),('SFN_Codigo',3),('CTEC_CODIGO',1),('NDESP_CODIGO',1),('MDAP_CODIGO',2),('ELDE_CODIGO',2),('SELDE_Codigo',2),('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_Codigo',7),('IRP_Data',10),('IRP_DataExigibilidade',10),('IRP_Valor',17),('IRP_DescricaoEmpenho',255),('CONV_Numero',16),('CONV_NumAditivo',16)]
ITEM = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('IRP_Tipo',1),('MOVRP_Data',10),('TMOVRP_ModalidadeMovimento','i'),('ELDE_Codigo',2),('SELDE_Codigo',2),('DELDE_Codigo',2),('IRP_Quantidade',13),('IRP_UnidadeMedida',2),('IRP_Valor',17)]
cnpj = '12.345.678/0001-95'
cpf = '111.444.777-35'

# initial load, entity 1, ZOVEV_ANOINSCRICAO empty: every inscription on 31/12 of its year
packet('inicial', 'INSCRICAO_RESTO_PAGAR', IRP, [
    dict(ORG_Codigo='02', UNOR_Codigo='003', EMP_Numero='000045/2019', IRP_Tipo='2', CG_Identificacao=cnpj, FN_Codigo='08', SFN_Codigo='244', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='02', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_Codigo='0015000', IRP_Data='31/12/2019', IRP_DataExigibilidade='30/04/2019', IRP_Valor='300.00', CONV_Numero='00000000042/2025', CONV_NumAditivo='00000000000/2025'),
    dict(ORG_Codigo='02', UNOR_Codigo='004', EMP_Numero='000047/2020', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='04', SFN_Codigo='122', CTEC_CODIGO='3', NDESP_CODIGO='1', MDAP_CODIGO='90', ELDE_CODIGO='11', SELDE_Codigo='01', DRGRP_Codigo='0', DRESP_Codigo='000', DESTREC_Codigo='0000000', IRP_Data='31/12/2020', IRP_Valor='150.75'),
    dict(ORG_Codigo='02', UNOR_Codigo='003', EMP_Numero='000046/2021', IRP_Tipo='2', CG_Identificacao=cpf, FN_Codigo='12', SFN_Codigo='361', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='39', SELDE_Codigo='05', DRGRP_Codigo='2', DRESP_Codigo='701', DESTREC_Codigo='1701000', IRP_Data='31/12/2021', IRP_Valor='200.00'),
])

# monthly load of December, entity 1: the balances still to pay on 31/12/2026
packet('dezembro', 'INSCRICAO_RESTO_PAGAR', IRP, [
    dict(ORG_Codigo='03', UNOR_Codigo='001', EMP_Numero='000030/2026', IRP_Tipo='2', CG_Identificacao=cnpj, FN_Codigo='10', SFN_Codigo='301', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='02', DRGRP_Codigo='1', DRESP_Codigo='600', DESTREC_Codigo='1600000', IRP_Data='31/12/2026', IRP_DataExigibilidade='15/09/2026', IRP_Valor='120.00'),
    dict(ORG_Codigo='03', UNOR_Codigo='001', EMP_Numero='000030/2026', IRP_Tipo='1', CG_Identificacao=cnpj, FN_Codigo='10', SFN_Codigo='301', CTEC_CODIGO='3', NDESP_CODIGO='3', MDAP_CODIGO='90', ELDE_CODIGO='30', SELDE_Codigo='02', DRGRP_Codigo='1', DRESP_Codigo='600', DESTREC_Codigo='1600000', IRP_Data='31/12/2026', IRP_Valor='80.00'),
    dict(ORG_Codigo='04', UNOR_Codigo='002', EMP_Numero='000031/2026', IRP_Tipo='2', CG_Identificacao=cpf, FN_Codigo='15', SFN_Codigo='451', CTEC_CODIGO='4', NDESP_CODIGO='4', MDAP_CODIGO='90', ELDE_CODIGO='51', SELDE_Codigo='91', DRGRP_Codigo='2', DRESP_Codigo='750', DESTREC_Codigo='1750000', IRP_Data='31/12/2026', IRP_Valor='50.00'),
])

# monthly load of January, entity 1: the month's liquidation movements
packet('janeiro', 'ITEM_RESTO_PAGAR_NAO_PROCESSAD', ITEM, [
    dict(ORG_Codigo='02', UNOR_Codigo='003', EMP_Numero='000045/2019', IRP_Tipo='2', MOVRP_Data='10/01/2026', TMOVRP_ModalidadeMovimento='4', ELDE_Codigo='30', SELDE_Codigo='01', DELDE_Codigo='00', IRP_UnidadeMedida='99', IRP_Valor='150.00'),
    dict(ORG_Codigo='02', UNOR_Codigo='004', EMP_Numero='000047/2020', IRP_Tipo='1', MOVRP_Data='20/01/2026', TMOVRP_ModalidadeMovimento='4', ELDE_Codigo='11', SELDE_Codigo='01', DELDE_Codigo='00', IRP_UnidadeMedida='99', IRP_Valor='30.00'),
    dict(UNOR_Codigo='0', EMP_Numero='000049/2024', IRP_Tipo='1', MOVRP_Data='25/01/2026', TMOVRP_ModalidadeMovimento='4', ELDE_Codigo='36', SELDE_Codigo='06', DELDE_Codigo='00', IRP_UnidadeMedida='99', IRP_Valor='40.00'),
])

MOV = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('IRP_Tipo',1),('MOVRP_Data',10),('TMOVRP_ModalidadeMovimento','i'),('MOVRP_Valor',17),('MOVRP_MotivoCancelamento',120),('MOVRP_JustificativaForaOrdem',255),('LEI_Numero',10),('DECR_Numero',10)]
e45 = dict(ORG_Codigo='02', UNOR_Codigo='003', EMP_Numero='000045/2019', IRP_Tipo='2')
e47 = dict(ORG_Codigo='02', UNOR_Codigo='004', EMP_Numero='000047/2020', IRP_Tipo='1')
# monthly load of March, entity 1: one record per commitment, modality and day
packet('marco', 'MOVIMENTO_RESTO_PAGAR', MOV, [
    dict(e47, MOVRP_Data='05/03/2026', TMOVRP_ModalidadeMovimento='1', MOVRP_Valor='20.00', MOVRP_MotivoCancelamento='CANCELAMENTO POR PRESCRIÇÃO'),
    dict(e45, MOVRP_Data='10/03/2026', TMOVRP_ModalidadeMovimento='2', MOVRP_Valor='50.00', MOVRP_JustificativaForaOrdem='MATERIAL DE CONSUMO'),
    dict(e45, MOVRP_Data='12/03/2026', TMOVRP_ModalidadeMovimento='3', MOVRP_Valor='10.00', MOVRP_JustificativaForaOrdem='MATERIAL DE CONSUMO'),
    dict(e45, MOVRP_Data='15/03/2026', TMOVRP_ModalidadeMovimento='5', MOVRP_Valor='5.00'),
    dict(e45, MOVRP_Data='18/03/2026', TMOVRP_ModalidadeMovimento='7', MOVRP_Valor='8.00'),
    dict(e45, MOVRP_Data='19/03/2026', TMOVRP_ModalidadeMovimento='11', MOVRP_Valor='2.00'),
    dict(e47, MOVRP_Data='20/03/2026', TMOVRP_ModalidadeMovimento='4', MOVRP_Valor='40.00'),
    dict(e47, MOVRP_Data='22/03/2026', TMOVRP_ModalidadeMovimento='9', MOVRP_Valor='10.00'),
    dict(e47, MOVRP_Data='25/03/2026', TMOVRP_ModalidadeMovimento='1', MOVRP_Valor='5.00', MOVRP_MotivoCancelamento='SALDO CANCELADO'),
    dict(UNOR_Codigo='0', EMP_Numero='000049/2024', IRP_Tipo='1', MOVRP_Data='28/03/2026', TMOVRP_ModalidadeMovimento='4', MOVRP_Valor='12.00'),
])
