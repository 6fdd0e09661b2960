# Writes the expected packets of the March 2025 fixture (diversos2025.sql).
# Rows typed by hand from the 2025 layouts and the fixture rows.
from pacote import packet
from patrimonio_campos import RBP

DIARIA = [('SOLIC_NumProcesso',16),('DIAR_IdentificBeneficiado',20),('DIAR_IdentificTipo','i'),('DIAR_CidadeOrigem',50),('DIAR_DataSaida',10),('DIAR_Destino',50),('DIAR_DataRetorno',10),('DIAR_DataLiquidacao',10),('DIAR_Objetivo',120),('DIAR_QtdeDiaria',6),('DIAR_Valor',17),('CFPESS_Codigo',7),('CFPESSUG_Codigo',10),('CFPESSUG_JornadaTrabalho',2),('CFPESSD_NaturezaDiaria',2),('CFPESSD_TipoDiaria',1),('CFPESSD_DataDocumentoDiaria',10),('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11)]
ANULACAO = [('SOLIC_NumProcesso',16),('DIAR_IdentificBeneficiado',20),('AEDIAR_Data',10),('AEDIAR_Valor',17),('AEDIAR_Motivo',120)]
MEMBRO = [('TCMUNIC_Codigo',2),('CMUNIC_DataInicio',10),('CMUNIC_NaturezaCodigo',2),('MCMUNIC_CPF',14),('MCMUNIC_NumDocumento',16),('MCMUNIC_TipoDocumento',1),('MCMUNIC_DataDocumento',10),('MCMUNIC_DataVigencia',10),('MCMUNIC_IdentificTipo','i'),('MCMUNIC_Tipo',1),('MCMUNIC_Representatividade',120),('MCMUNIC_NomeArqPDF',24)]

# The assets incorporated in March at their acquisition value: 6 (no account of
# reference), then by the level-6 account: 1 and 7 (its transfer, booked last), 2.
packet('marco', 'RELACAO_BENS_PATRIMONIAIS', RBP, [
    dict(RBP_Codigo='00000000000000006600', RBP_TipoAquisicao='1', RBP_DataAquisicao='15/03/2025', RBP_Descricao='BEM DE OUTRA ORIGEM', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='250.00', RBP_ValResidual='25.00', RBP_ValLiquidoContabil='250.00'),
    dict(RBP_Codigo='00000000000001000123', RBP_TipoAquisicao='1', RBP_DataAquisicao='05/03/2025', RBP_Descricao='COMPUTADOR DESKTOP', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='1000.00', RBP_ValResidual='100.00', RBP_ValLiquidoContabil='1000.00', RBP_NumNF='4512'),
    dict(RBP_Codigo='00000000000000007700', RBP_TipoAquisicao='8', RBP_DataAquisicao='02/03/2025', RBP_Descricao='BEM TRANSFERIDO', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='800.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='800.00'),
    dict(RBP_Codigo='00000000000000000055', RBP_TipoAquisicao='2', RBP_DataAquisicao='20/01/2025', RBP_Descricao='SOFTWARE DE GESTÃO', RBP_TipoBemPatrimonial='2', RBP_ValAquisicao='500.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='500.00'),
])
# A registration of letters only names the beneficiary by the CPF (type 2, no post).
packet('marco', 'DIARIA', DIARIA, [
    dict(SOLIC_NumProcesso='00000000070/2025', DIAR_IdentificBeneficiado='111.444.777-35', DIAR_IdentificTipo='2', DIAR_CidadeOrigem='CUIABÁ', DIAR_DataSaida='10/03/2025', DIAR_Destino='SINOP', DIAR_DataRetorno='12/03/2025', DIAR_DataLiquidacao='15/03/2025', DIAR_Objetivo='TREINAMENTO', DIAR_QtdeDiaria='2.0', DIAR_Valor='200.00', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000070/2025'),
    dict(SOLIC_NumProcesso='00000000071/2025', DIAR_IdentificTipo='2', DIAR_CidadeOrigem='CUIABÁ', DIAR_DataSaida='11/03/2025', DIAR_Destino='CÁCERES', DIAR_DataRetorno='11/03/2025', DIAR_DataLiquidacao='16/03/2025', DIAR_Objetivo='VISITA TÉCNICA', DIAR_QtdeDiaria='1.0', DIAR_Valor='100.00', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000071/2025'),
])
packet('marco', 'ANULACAO_ESTORNO_DIARIA', ANULACAO, [
    dict(SOLIC_NumProcesso='00000000070/2025', DIAR_IdentificBeneficiado='111.444.777-35', AEDIAR_Data='20/03/2025', AEDIAR_Valor='50.00', AEDIAR_Motivo='ESTORNO PARCIAL'),
])
# The member's record ends at the PDF name, left empty.
packet('marco', 'MEMBRO_CONSELHO_MUNICIPAL', MEMBRO, [
    dict(TCMUNIC_Codigo='01', CMUNIC_DataInicio='05/03/2025', CMUNIC_NaturezaCodigo='02', MCMUNIC_CPF='0000004321', MCMUNIC_NumDocumento='12/2025', MCMUNIC_TipoDocumento='1', MCMUNIC_DataDocumento='01/03/2025', MCMUNIC_DataVigencia='05/03/2026', MCMUNIC_IdentificTipo='1', MCMUNIC_Tipo='T', MCMUNIC_Representatividade='GOVERNO'),
])
