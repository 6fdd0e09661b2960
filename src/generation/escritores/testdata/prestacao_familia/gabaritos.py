# Writes the expected packets of the accountability fixture (prestacao.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

DOC = [('SOLIC_NumProcesso',16),('PESS_Matricula',10),('PCADDOC_NumDocumento',44),('PCADDOC_TipoDocumento','i'),('ADTO_Tipo',1),('PCAD_Data',10),('PCADDOC_CPF_CNPJ',20),('PCADDOC_Credor',80),('PCADDOC_ObjetoDespesa',255),('PCADDOC_Valor',17)]
ADT = [('SOLIC_NumProcesso',16),('PESS_Matricula',10),('ADTO_Tipo',1),('PCAD_Data',10),('PCAD_Aprovada',1),('PCAD_MotivoNaoAprovacao',250),('PCAD_Providencias',250)]
DIA = [('SOLIC_NumProcesso',16),('DIAR_IdentificBeneficiado',20),('PCDIARIA_Data',10),('PCDIARIA_Valor',17),('PCDIARIA_Aprovada',1),('PCDIARIA_MotivoNaoAprovacao',250),('PCDIARIA_Providencias',250)]
packet('junho', 'PRESTACAO_ZIDUZE_ADIANT_DOC', DOC, [
    dict(SOLIC_NumProcesso='00000000080/2026', PESS_Matricula='0000001523', PCADDOC_NumDocumento='4521', PCADDOC_TipoDocumento='1', ADTO_Tipo='1', PCAD_Data='10/06/2026', PCADDOC_CPF_CNPJ='12.345.678/0001-95', PCADDOC_ObjetoDespesa='RESMAS DE PAPEL A4', PCADDOC_Valor='250.00'),
    dict(SOLIC_NumProcesso='00000000080/2026', PESS_Matricula='0000001523', PCADDOC_NumDocumento='17', PCADDOC_TipoDocumento='2', ADTO_Tipo='1', PCAD_Data='10/06/2026', PCADDOC_Credor='JOÃO DA SILVA', PCADDOC_ObjetoDespesa='FRETE DO MATERIAL', PCADDOC_Valor='40.50'),
    dict(SOLIC_NumProcesso='00000000081/2026', PESS_Matricula='0000000000', PCADDOC_NumDocumento='000123', PCADDOC_TipoDocumento='3', ADTO_Tipo='2', PCAD_Data='15/06/2026', PCADDOC_Credor='POSTO BOA VIAGEM', PCADDOC_ObjetoDespesa='COMBUSTÍVEL', PCADDOC_Valor='120.00'),
    dict(SOLIC_NumProcesso='00000000081/2026', PESS_Matricula='0000000000', PCADDOC_NumDocumento='OS-9', PCADDOC_TipoDocumento='9', ADTO_Tipo='2', PCAD_Data='15/06/2026', PCADDOC_Credor='OFICINA SÃO JORGE', PCADDOC_ObjetoDespesa='CONSERTO DO PNEU', PCADDOC_Valor='35.00'),
    dict(SOLIC_NumProcesso='00000000084/2026', PESS_Matricula='0000000000', PCADDOC_NumDocumento='55', PCADDOC_TipoDocumento='2', ADTO_Tipo='2', PCAD_Data='25/06/2026', PCADDOC_Credor='TÁXI CENTRAL', PCADDOC_ObjetoDespesa='CORRIDA ATÉ A RODOVIÁRIA', PCADDOC_Valor='28.00'),
])
packet('junho', 'PRESTACAO_ZIDUZE_ADIANTAMENTO', ADT, [
    dict(SOLIC_NumProcesso='00000000080/2026', PESS_Matricula='0000001523', ADTO_Tipo='1', PCAD_Data='10/06/2026', PCAD_Aprovada='S'),
    dict(SOLIC_NumProcesso='00000000081/2026', ADTO_Tipo='2', PCAD_Data='15/06/2026', PCAD_Aprovada='N', PCAD_MotivoNaoAprovacao='NOTAS SEM ATESTO DO RECEBIMENTO', PCAD_Providencias='DEVOLUÇÃO DO VALOR AO TESOURO'),
    dict(SOLIC_NumProcesso='00000000080/2026', PESS_Matricula='0000001523', ADTO_Tipo='1', PCAD_Data='20/06/2026', PCAD_Aprovada='S'),
    dict(SOLIC_NumProcesso='00000000084/2026', ADTO_Tipo='2', PCAD_Data='25/06/2026', PCAD_Aprovada='S'),
])
packet('junho', 'PRESTACAO_ZIDUZE_DIARIA', DIA, [
    dict(SOLIC_NumProcesso='00000000300/2025', DIAR_IdentificBeneficiado='111.444.777-35', PCDIARIA_Data='25/06/2026', PCDIARIA_Valor='200.00', PCDIARIA_Aprovada='S'),
    dict(SOLIC_NumProcesso='00000000090/2026', DIAR_IdentificBeneficiado='0000000123', PCDIARIA_Data='05/06/2026', PCDIARIA_Valor='300.00', PCDIARIA_Aprovada='S'),
    dict(SOLIC_NumProcesso='00000000090/2026', DIAR_IdentificBeneficiado='0000000123', PCDIARIA_Data='05/06/2026', PCDIARIA_Valor='300.00', PCDIARIA_Aprovada='N', PCDIARIA_MotivoNaoAprovacao='FALTA O CERTIFICADO DO CURSO', PCDIARIA_Providencias='FALTA O CERTIFICADO DO CURSO'),
    dict(SOLIC_NumProcesso='00000000091/2026', DIAR_IdentificBeneficiado='123.456.789-09', PCDIARIA_Data='08/06/2026', PCDIARIA_Valor='300.00', PCDIARIA_Aprovada='N'),
    dict(SOLIC_NumProcesso='00000000093/2026', PCDIARIA_Data='30/06/2026', PCDIARIA_Valor='150.00', PCDIARIA_Aprovada='S'),
])
