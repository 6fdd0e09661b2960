# Writes the expected packets of the advance fixture (adiantamento.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

ADTO = [('SOLIC_NumProcesso',16),('PESS_Matricula',10),('ADTO_Tipo',1),('ADTO_Data',10),('ADTO_DataLimite',10),('ADTO_Valor',17),('ADTO_Objetivo',120),('LEI_Numero',10),('DECR_Numero',10),('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11)]
DEV = [('SOLIC_NumProcesso',16),('PESS_Matricula',10),('ADTO_Tipo',1),('DVADTO_Data',10),('DVADTO_TipoDocumento',1),('DVADTO_NumDocumento',10),('DVADTO_Valor',17)]
packet('abril', 'ADIANTAMENTO', ADTO, [
    dict(SOLIC_NumProcesso='00000000123/2026', PESS_Matricula='0000001523', ADTO_Tipo='1', ADTO_Data='02/04/2026', ADTO_DataLimite='30/04/2026', ADTO_Valor='800.00', ADTO_Objetivo='MATERIAL PARA EVENTO', LEI_Numero='00015/2020', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000123/2026'),
    dict(SOLIC_NumProcesso='00000000124/2026', PESS_Matricula='0000000777', ADTO_Tipo='2', ADTO_Data='05/04/2026', ADTO_DataLimite='30/04/2026', ADTO_Valor='500.00', LEI_Numero='00015/2020', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000124/2026'),
])
packet('abril', 'DEVOLUCAO_ADIANTAMENTO', DEV, [
    dict(SOLIC_NumProcesso='00000000123/2026', PESS_Matricula='0000001523', ADTO_Tipo='1', DVADTO_Data='20/04/2026', DVADTO_TipoDocumento='2', DVADTO_NumDocumento='127', DVADTO_Valor='150.00'),
    dict(SOLIC_NumProcesso='00000000124/2026', PESS_Matricula='0000000042', ADTO_Tipo='2', DVADTO_Data='25/04/2026', DVADTO_TipoDocumento='2', DVADTO_NumDocumento='128', DVADTO_Valor='50.00'),
    dict(SOLIC_NumProcesso='00000000124/2026', PESS_Matricula='0000000777', ADTO_Tipo='2', DVADTO_Data='28/04/2026', DVADTO_TipoDocumento='2', DVADTO_NumDocumento='129', DVADTO_Valor='10.00'),
])
