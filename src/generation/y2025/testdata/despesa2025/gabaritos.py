# Writes the expected packets of the 2025 expenditure fixture (despesa.sql).
# Rows typed by hand from the 2025 layouts' field tables and the fixture rows.
from pacote import packet
from empenho_anos import EMP, NF

alocacao = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='1500000', CG_Identificacao='12.345.678/0001-95', EMP_InstrumentoContrato='3')
packet('marco', 'EMPENHO', EMP, [
    # basis 3 asks for the process flag: a waiver gives S; the consortium's number and type
    dict(alocacao, EMP_Numero='000045/2025', ELDE_Codigo='30', SELDE_Codigo='01', EMP_Data='12/03/2025', EMP_Descricao='AQUISIÇÃO DE MATERIAL', EMP_Tipo='3', EMP_Valor='100.50', EMP_FundamentoCompraDireta='3', EMP_CompraDiretaProcesso='S', CONC_Numero='000012/2025', CONC_Tipo='2'),
    # element 39, subelement 16: the engineering type; basis 2: no flag; no consortium
    dict(alocacao, EMP_Numero='000046/2025', ELDE_Codigo='39', SELDE_Codigo='16', EMP_Data='20/03/2025', EMP_Descricao='SERVIÇO DE REFORMA', EMP_Tipo='1', EMP_Valor='250.00', EMP_TipoServicoEngenharia='2', EMP_FundamentoCompraDireta='2'),
])

nota = dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000045/2025', CG_Identificacao='12.345.678/0001-95', NTFSC_DataNota='13/03/2025', NTFSC_ValorDesconto='0.00', NTFSC_Objeto='AQUISIÇÃO DE MATERIAL')
packet('marco', 'NOTA_FISCAL', NF, [
    # twelve characters: the last ten
    dict(nota, LIQ_Numero='000001/2025', NTFSC_Serie='1', NTFSC_Numero='0000012345', NTFSC_Modelo='55', NTFSC_NumeroNFE='51250312345678000195550010000000451123456786', NTFSC_NumComprovanteSEFAZMT='987654321', NTFSC_ValorNota='50.00', NTFSC_ValorLiquido='50.00'),
    # a short number as stored
    dict(nota, LIQ_Numero='000002/2025', NTFSC_Serie='NC', NTFSC_Numero='123', NTFSC_Modelo='2', NTFSC_ValorNota='20.00', NTFSC_ValorLiquido='20.00', NTFSC_CodVerificacaoNFISS='AB12', NTFSC_NomeArqPDF='NTFS0001.pdf'),
    # the national service invoice is a paper one in 2025: no verification code
    dict(nota, LIQ_Numero='000003/2025', NTFSC_Serie='2', NTFSC_Numero='456', NTFSC_Modelo='1', NTFSC_ValorNota='15.00', NTFSC_ValorLiquido='15.00', NTFSC_NomeArqPDF='NTFS0003.pdf'),
    # a key of blanks is no key
    dict(nota, LIQ_Numero='000004/2025', NTFSC_Serie='1', NTFSC_Numero='789', NTFSC_Modelo='55', NTFSC_ValorNota='15.50', NTFSC_ValorLiquido='15.50'),
    # leading blanks do not shift the last ten characters
    dict(nota, LIQ_Numero='000005/2025', NTFSC_Serie='1', NTFSC_Numero='0000067890', NTFSC_Modelo='55', NTFSC_NumeroNFE='51250312345678000195550010000000451123456786', NTFSC_ValorNota='12.00', NTFSC_ValorLiquido='12.00'),
])
