# Writes the expected packets of the council fixture (conselhos.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

MEMBRO = [('TCMUNIC_Codigo',2),('CMUNIC_DataInicio',10),('CMUNIC_NaturezaCodigo',2),('MCMUNIC_CPF',14),('MCMUNIC_NumDocumento',16),('MCMUNIC_TipoDocumento',1),('MCMUNIC_DataDocumento',10),('MCMUNIC_DataVigencia',10),('MCMUNIC_IdentificTipo','i'),('MCMUNIC_Tipo',1),('MCMUNIC_Representatividade',120),('MCMUNIC_NomeArqPDF',24),('MCMUNIC_PossuiCertificacao',1),('MCMUNIC_CNPJEntidadeCertifica',20),('MCMUNIC_DataValidadeCertifica',10),('MCMUNIC_NomeArqPDFCertificado',24)]
REUNIAO = [('TCMUNIC_Codigo',2),('CMUNIC_NaturezaCodigo',2),('CMUNIC_DataInicio',10),('RCMUNIC_Data',10),('RCMUNIC_TipoReuniao',1),('RCMUNIC_NomeArqPDF',24),('RCMUNIC_NumSequencial','i')]
c = dict(TCMUNIC_Codigo='01', CMUNIC_NaturezaCodigo='02')
packet('marco', 'MEMBRO_CONSELHO_MUNICIPAL', MEMBRO, [
    dict(c, CMUNIC_DataInicio='05/03/2026', MCMUNIC_CPF='0000004321', MCMUNIC_NumDocumento='12/2026', MCMUNIC_TipoDocumento='1', MCMUNIC_DataDocumento='01/03/2026', MCMUNIC_DataVigencia='05/03/2027', MCMUNIC_IdentificTipo='1', MCMUNIC_Tipo='T', MCMUNIC_Representatividade='GOVERNO', MCMUNIC_NomeArqPDF='MCMUNIC_202603_00001.PDF', MCMUNIC_PossuiCertificacao='S', MCMUNIC_CNPJEntidadeCertifica='11.222.333/0001-81', MCMUNIC_DataValidadeCertifica='31/01/2028', MCMUNIC_NomeArqPDFCertificado='CERT_202603_00001.PDF'),
    dict(c, CMUNIC_DataInicio='06/03/2026', MCMUNIC_CPF='012.345.678-90', MCMUNIC_NumDocumento='13/2026', MCMUNIC_TipoDocumento='2', MCMUNIC_DataDocumento='00/00/0000', MCMUNIC_IdentificTipo='2', MCMUNIC_Tipo='S', MCMUNIC_Representatividade='SOCIEDADE CIVIL', MCMUNIC_NomeArqPDF=' ', MCMUNIC_PossuiCertificacao='N'),
    dict(c, CMUNIC_DataInicio='07/03/2026', MCMUNIC_CPF='111.444.777-35', MCMUNIC_NumDocumento='30/2026', MCMUNIC_TipoDocumento='1', MCMUNIC_DataDocumento='00/00/0000', MCMUNIC_IdentificTipo='2', MCMUNIC_Tipo='T', MCMUNIC_NomeArqPDF='MCMUNIC_202603_00003.PDF', MCMUNIC_PossuiCertificacao='S', MCMUNIC_NomeArqPDFCertificado='CERT3.PDF'),
    dict(c, CMUNIC_DataInicio='08/03/2026', MCMUNIC_CPF='123.456.789-09', MCMUNIC_NumDocumento='40/2026', MCMUNIC_TipoDocumento='1', MCMUNIC_DataDocumento='00/00/0000', MCMUNIC_IdentificTipo='2', MCMUNIC_Tipo='T', MCMUNIC_NomeArqPDF='MCMUNIC_202603_00004.PDF', MCMUNIC_PossuiCertificacao='S', MCMUNIC_NomeArqPDFCertificado='CERT4.PDF'),
])
r = dict(c, CMUNIC_DataInicio='10/01/2025')
packet('marco', 'REUNIAO_CONSELHO_MUNICIPAL', REUNIAO, [
    dict(r, RCMUNIC_Data='10/03/2026', RCMUNIC_TipoReuniao='O', RCMUNIC_NomeArqPDF='RCMUNIC_202603_00001.PDF', RCMUNIC_NumSequencial='1'),
    dict(r, RCMUNIC_Data='10/03/2026', RCMUNIC_TipoReuniao='E', RCMUNIC_NomeArqPDF='ATA_MARCO.PDF', RCMUNIC_NumSequencial='2'),
    dict(r, RCMUNIC_Data='20/03/2026', RCMUNIC_TipoReuniao='O', RCMUNIC_NomeArqPDF=' ', RCMUNIC_NumSequencial='0'),
    dict(r, RCMUNIC_Data='25/03/2026', RCMUNIC_TipoReuniao='O', RCMUNIC_NomeArqPDF='RCMUNIC_202603_00004.PDF', RCMUNIC_NumSequencial='4'),
])
