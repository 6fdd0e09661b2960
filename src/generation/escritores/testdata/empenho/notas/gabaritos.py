# Writes the expected packets of the invoice fixture (notas.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

NF = [('CG_Identificacao',20),('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('LIQ_Numero',11),('NTFSC_Numero',13),('NTFSC_Serie',3),('NTFSC_Modelo','i'),('NTFSC_NumeroNFE',44),('NTFSC_NumComprovanteSEFAZMT',9),('NTFSC_CodVerificacaoNFISS',20),('NTFSC_DataNota',10),('NTFSC_Objeto',255),('NTFSC_ValorDesconto',17),('NTFSC_ValorNota',17),('NTFSC_ValorLiquido',17),('NTFSC_NomeArqPDF',22)]
chave = '51260312345678000195550010000001231123456786'
base = dict(CG_Identificacao='12.345.678/0001-95', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000015/2026', NTFSC_Serie='1', NTFSC_DataNota='09/03/2026', NTFSC_Objeto='AQUISIÇÃO DE MATERIAL', NTFSC_ValorDesconto='0.00', NTFSC_ValorNota='10.00', NTFSC_ValorLiquido='10.00')
# monthly load of March, entity 1
packet('marco', 'NOTA_FISCAL', NF, [
    dict(base, LIQ_Numero='000001/2026', NTFSC_Numero='0000000000123', NTFSC_Modelo='2', NTFSC_NumComprovanteSEFAZMT='123456789', NTFSC_CodVerificacaoNFISS='NÃO POSSUI', NTFSC_ValorNota='100.00', NTFSC_ValorLiquido='100.00', NTFSC_NomeArqPDF='NTFS0001.pdf'),
    dict(base, LIQ_Numero='000002/2026', NTFSC_Numero='3456789012345', NTFSC_Serie='NC', NTFSC_Modelo='1', NTFSC_ValorNota='250.50', NTFSC_ValorLiquido='250.50', NTFSC_NomeArqPDF='NTFS0002.PDF'),
    dict(base, LIQ_Numero='000003/2026', NTFSC_Numero='0000000000303', NTFSC_Modelo='55', NTFSC_NumeroNFE=chave),
    dict(base, LIQ_Numero='000004/2026', NTFSC_Numero='0000000000404', NTFSC_Modelo='55', NTFSC_NumeroNFE='512603123456780001955500100000A1231123456786'),
    dict(base, LIQ_Numero='000005/2026', NTFSC_Numero='0000000000505', NTFSC_Modelo='55'),
    dict(base, LIQ_Numero='000006/2026', NTFSC_Numero='0000000000606', NTFSC_Modelo='1'),
    dict(base, LIQ_Numero='000007/2026', NTFSC_Numero='0000000000707', NTFSC_Modelo='1', NTFSC_NomeArqPDF='NOTA7.pdf'),
    # 'NTFS/../../x.pdf' is refused (no plain file name): the row carries no name
    dict(base, LIQ_Numero='000008/2026', NTFSC_Numero='0000000000808', NTFSC_Modelo='1'),
    dict(base, LIQ_Numero='000009/2026', NTFSC_Numero='0000000000909', NTFSC_Modelo='1', NTFSC_NomeArqPDF='NTFS0009.pdf'),
    dict(base, LIQ_Numero='000010/2026', NTFSC_Numero='0000000001010', NTFSC_Modelo='55', NTFSC_NumeroNFE=chave, NTFSC_DataNota='00/00/0000', NTFSC_NomeArqPDF='NTFS0010.pdf'),
])
