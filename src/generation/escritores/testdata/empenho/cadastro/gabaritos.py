# Writes the expected packets of the registry fixture (cadastro.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

CG = [('CG_Identificacao',20),('CG_TipoPessoa',1),('CG_TipoEmpresa','i'),('CG_Nacionalidade',1),('CG_Nome',60),('CG_Endereco',50),('CG_Complemento',20),('CG_Bairro',30),('CG_CEP',9),('CG_Fone',20),('CG_CelFone',20),('CG_Email',70),('CG_MicroPequenaEmpresa','i'),('CG_OptanteSimplesNacional',1),('CG_CodMunicipio',6),('CG_InscricaoMunicipal',20),('CG_InscricaoEstadual',20)]
CGS = [('CG_Identificacao',20),('CGS_Identificacao',20),('CGS_DataJuntaComercial',10),('CGS_Nome',50),('CGS_Nacionalidade',1)]
NP = 'NÃO POSSUI'
packet('marco', 'CADASTRO_GERAL', CG, [
    dict(CG_Identificacao='123.456.789-09', CG_TipoPessoa='1', CG_Nacionalidade='1', CG_Nome='JOAO DA SILVA', CG_Endereco='RUA A,10', CG_Bairro='CENTRO', CG_CEP='78000-000', CG_Fone='(65)99988-7766', CG_CelFone='(65)99988-7766', CG_Email='joao@x.com', CG_CodMunicipio='510340'),
    dict(CG_Identificacao='123.456.789-08', CG_TipoPessoa='1', CG_Nacionalidade='1', CG_Nome='MARIA SOUZA', CG_Endereco='RUA B,', CG_Bairro='PORTO', CG_CEP='7800000', CG_Fone='(65)3321-1234', CG_CodMunicipio='510002'),
    dict(CG_Identificacao='11.222.333/0001-81', CG_TipoPessoa='2', CG_TipoEmpresa='2', CG_Nacionalidade='2', CG_Nome='COMERCIO LTDA', CG_Endereco='AV C,100', CG_Complemento='SALA 1', CG_Bairro='CENTRO', CG_CEP='78000-000', CG_Fone='(65)3321-1234', CG_Email='c@c.com', CG_MicroPequenaEmpresa='1', CG_OptanteSimplesNacional='S', CG_CodMunicipio='510340', CG_InscricaoMunicipal=NP, CG_InscricaoEstadual=NP),
    dict(CG_Identificacao='11.222.333/0001-82', CG_TipoPessoa='2', CG_TipoEmpresa='5', CG_Nacionalidade='1', CG_Endereco=',', CG_InscricaoMunicipal='123', CG_InscricaoEstadual=NP),
    dict(CG_Nacionalidade='1', CG_Nome='SEM DOCUMENTO', CG_Endereco='RUA E,5', CG_Bairro='B', CG_CEP='78000-000', CG_CodMunicipio='999999'),
    dict(CG_Identificacao='12.345.67890-12', CG_Nacionalidade='1', CG_Nome='DOZE DIGITOS', CG_Endereco='RUA F,6', CG_Bairro='B', CG_CEP='78000-000', CG_Fone='(65)3321-1234', CG_CodMunicipio='510340'),
    dict(CG_Identificacao='11.222.333/0001-81', CG_TipoPessoa='2', CG_TipoEmpresa='1', CG_Nacionalidade='1', CG_Nome='EMPRESA SETE', CG_Endereco='RUA G,7', CG_Bairro='B', CG_CEP='78000-000', CG_Fone='(65)3321-1234', CG_MicroPequenaEmpresa='3', CG_CodMunicipio='510001', CG_InscricaoMunicipal='IM7', CG_InscricaoEstadual='IE7'),
])
packet('imediato', 'CADASTRO_GERAL_SOCIO', CGS, [
    dict(CG_Identificacao='20.000.000/0001-20', CGS_Identificacao='123.456.789-09', CGS_DataJuntaComercial='01/06/2015', CGS_Nome='SOCIO UM', CGS_Nacionalidade='1'),
    dict(CG_Identificacao='20.000.000/0001-20', CGS_Identificacao='111.444.777-35', CGS_DataJuntaComercial='02/07/2016', CGS_Nome='SOCIO DOIS', CGS_Nacionalidade='2'),
    dict(CG_Identificacao='21.000.000/0001-21', CGS_Nacionalidade='1'),
])
