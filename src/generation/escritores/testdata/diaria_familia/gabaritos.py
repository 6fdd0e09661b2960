# Writes the expected packets of the per-diem fixture (diaria.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

DIA = [('SOLIC_NumProcesso',16),('DIAR_IdentificBeneficiado',20),('DIAR_IdentificTipo','i'),('DIAR_CidadeOrigem',50),('DIAR_DataSaida',10),('DIAR_Destino',50),('DIAR_DataRetorno',10),('DIAR_DataLiquidacao',10),('DIAR_Objetivo',120),('DIAR_QtdeDiaria',6),('DIAR_Valor',17),('CFPESS_Codigo',7),('CFPESSUG_Codigo',10),('CFPESSUG_JornadaTrabalho',2),('CFPESSD_NaturezaDiaria',2),('CFPESSD_TipoDiaria',1),('CFPESSD_DataDocumentoDiaria',10),('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11)]
AE = [('SOLIC_NumProcesso',16),('DIAR_IdentificBeneficiado',20),('AEDIAR_Data',10),('AEDIAR_Valor',17),('AEDIAR_Motivo',120)]
u = dict(ORG_Codigo='02', UNOR_Codigo='001')
CG = 'CHAPADA DOS GUIMARÃES'
packet('maio', 'DIARIA', DIA, [
    dict(u, SOLIC_NumProcesso='00000000060/2026', DIAR_IdentificBeneficiado='0000012345', DIAR_IdentificTipo='1', DIAR_CidadeOrigem=CG, DIAR_DataSaida='20/04/2026', DIAR_Destino=CG, DIAR_DataRetorno='22/04/2026', DIAR_DataLiquidacao='25/04/2026', DIAR_Objetivo='CURSO EM CUIABÁ', DIAR_QtdeDiaria='2.5', DIAR_Valor='375.00', CFPESS_Codigo='1234.56', CFPESSUG_Codigo='1234', CFPESSUG_JornadaTrabalho='40', CFPESSD_NaturezaDiaria='01', CFPESSD_TipoDiaria='2', CFPESSD_DataDocumentoDiaria='15/01/2020', EMP_Numero='000060/2026'),
    dict(u, SOLIC_NumProcesso='00000000061/2026', DIAR_IdentificBeneficiado='123.456.789-09', DIAR_IdentificTipo='2', DIAR_CidadeOrigem=CG, DIAR_DataSaida='10/05/2026', DIAR_Destino='RONDONÓPOLIS', DIAR_DataRetorno='08/05/2026', DIAR_DataLiquidacao='11/05/2026', DIAR_QtdeDiaria='3.0', DIAR_Valor='450.00', EMP_Numero='000061/2026'),
    dict(u, SOLIC_NumProcesso='00000000062/2026', DIAR_IdentificBeneficiado='0000000777', DIAR_IdentificTipo='1', DIAR_DataSaida='00/00/0000', DIAR_DataRetorno='00/00/0000', DIAR_DataLiquidacao='15/05/2026', DIAR_Objetivo='REUNIÃO', DIAR_QtdeDiaria='0.00', DIAR_Valor='0.00', CFPESS_Codigo='9999.99', CFPESSD_NaturezaDiaria='00', CFPESSD_DataDocumentoDiaria='00/00/0000', EMP_Numero='000062/2026'),
    dict(u, SOLIC_NumProcesso='00000000063/2026', DIAR_IdentificTipo='2', DIAR_CidadeOrigem=CG, DIAR_DataSaida='12/05/2026', DIAR_Destino='CUIABÁ', DIAR_DataRetorno='13/05/2026', DIAR_DataLiquidacao='16/05/2026', DIAR_Objetivo='TREINAMENTO', DIAR_QtdeDiaria='1.0', DIAR_Valor='200.00', EMP_Numero='000063/2026'),
    dict(u, SOLIC_NumProcesso='00000000066/2026', DIAR_IdentificBeneficiado='0000000888', DIAR_IdentificTipo='1', DIAR_CidadeOrigem=CG, DIAR_DataSaida='18/05/2026', DIAR_Destino='CUIABÁ', DIAR_DataRetorno='19/05/2026', DIAR_DataLiquidacao='21/05/2026', DIAR_Objetivo='VISITA TÉCNICA', DIAR_QtdeDiaria='1.0', DIAR_Valor='100.00', CFPESSD_NaturezaDiaria='00', CFPESSD_DataDocumentoDiaria='00/00/0000', EMP_Numero='000066/2026'),
])
packet('maio', 'ANULACAO_ESTORNO_DIARIA', AE, [
    dict(SOLIC_NumProcesso='00000000061/2026', DIAR_IdentificBeneficiado='123.456.789-09', AEDIAR_Data='20/05/2026', AEDIAR_Valor='300.00', AEDIAR_Motivo='ESTORNO - VIAGEM CANCELADA'),
])
