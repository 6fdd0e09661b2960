# Expected packets of the 2021 layout over the fixtures of this folder (registry, contract
# allocations, requests and per diems), typed by hand from the court's 2021 layouts and the
# fixture rows.
from pacote import packet
import diaria_anos
from cadastro_campos import CG, SOCIO as CGS

# ---- general registry (cadastro.sql, partition 3) ----
# March: 1, a person without telephone, writes its mobile in both phone fields; 2, a micro
# company (type 2 from its kind "01") opting for the Simples, in 510452 written as 510002,
# its registrations missing; 3, a person whose type comes from the CPF, with its complement.
# 7 (already sent) and 8 (February) are not there.
packet('mensal', 'CADASTRO_GERAL', CG, [
    dict(CG_Identificacao='529.982.247-25', CG_TipoPessoa='1', CG_Nacionalidade='1', CG_Nome='JOAO DA SILVA',
         CG_Endereco='RUA A,10', CG_Bairro='CENTRO', CG_CEP='78000-000', CG_Fone='(65)99988-7766',
         CG_CelFone='(65)99988-7766', CG_Email='joao@exemplo.com', CG_CodMunicipio='510340'),
    dict(CG_Identificacao='11.222.333/0001-81', CG_TipoPessoa='2', CG_TipoEmpresa='2', CG_Nacionalidade='1',
         CG_Nome='MERCADO BOM', CG_Endereco='RUA B,20', CG_Bairro='CENTRO', CG_CEP='78110-000',
         CG_Fone='(65)3321-0000', CG_Email='mercado@exemplo.com', CG_MicroPequenaEmpresa='1',
         CG_OptanteSimplesNacional='S', CG_CodMunicipio='510002', CG_InscricaoMunicipal='NÃO POSSUI',
         CG_InscricaoEstadual='NÃO POSSUI'),
    dict(CG_Identificacao='123.456.789-09', CG_TipoPessoa='1', CG_Nacionalidade='1', CG_Nome='ANA SOUZA',
         CG_Endereco='RUA C,30', CG_Complemento='CASA 2', CG_Bairro='PORTO', CG_CEP='78000-100',
         CG_Fone='(65)3321-1234', CG_CodMunicipio='510340'),
])
# The immediate send of 10/03/2021: bid 50's bidder only (bid 51 was sent); a company of type 7
# has no size nor Simples option, its registrations as typed.
packet('envio', 'CADASTRO_GERAL', CG, [
    dict(CG_Identificacao='11.444.777/0001-61', CG_TipoPessoa='2', CG_TipoEmpresa='7', CG_Nacionalidade='1',
         CG_Nome='LIMITADA VINTE', CG_Endereco='RUA H,30', CG_Bairro='CENTRO', CG_CEP='78000-000',
         CG_Fone='(65)3321-2222', CG_Email='vinte@exemplo.com', CG_CodMunicipio='510340',
         CG_InscricaoMunicipal='4455', CG_InscricaoEstadual='13.123.456-7'),
])
# Bidder 20's partners not yet sent: 30 (foreign) and 32, without identification, date or name
# (nationality 1 when none); 31 was sent.
packet('envio', 'CADASTRO_GERAL_SOCIO', CGS, [
    dict(CG_Identificacao='11.444.777/0001-61', CGS_Identificacao='123.456.789-09',
         CGS_DataJuntaComercial='01/06/2015', CGS_Nome='SOCIO UM', CGS_Nacionalidade='2'),
    dict(CG_Identificacao='11.444.777/0001-61', CGS_Nacionalidade='1'),
])

# ---- contract allocations (contratos.sql: March 2021, entity 1 of partition 3) ----
DOTACAO = [('CONT_Numero', 16), ('CONT_NumAditivo', 16), ('CONT_Tipo', 'i'), ('ORG_Codigo', 2),
           ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PRAT_Numero', 5),
           ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2),
           ('CONTD_NaturezaValor', 1), ('CONTD_Valor', 17), ('DRIDS_Codigo', 1), ('DRGRP_Codigo', 1),
           ('DRESP_Codigo', 2), ('DESTREC_CODIGO', 6)]
# The two lines of 0012/21 for the contract and again for its amendment 00001/21, line 2
# (action 1005, court number 10005) before line 1 (2001, 20001). Line 2 has no use indicator
# (0) and the all-nines destination; the source code is two digits, the destination six.
linha = dict(CONT_Numero='00000000012/2021', CONT_Tipo='1', ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='15',
             SFN_Codigo='451', PRG_Codigo='0003', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90',
             ELDE_Codigo='51', SELDE_Codigo='00', CONTD_NaturezaValor='1')
linha2 = dict(linha, PRAT_Numero='10005', CONTD_Valor='20000.00', DRIDS_Codigo='0', DRGRP_Codigo='2',
              DRESP_Codigo='05', DESTREC_CODIGO='999999')
linha1 = dict(linha, PRAT_Numero='20001', CONTD_Valor='30000.00', DRIDS_Codigo='1', DRGRP_Codigo='1',
              DRESP_Codigo='01', DESTREC_CODIGO='000100')
packet('contratos', 'CONTRATO_DOTACAO', DOTACAO, [
    dict(linha2, CONT_NumAditivo='00000000000/2021'),
    dict(linha1, CONT_NumAditivo='00000000000/2021'),
    dict(linha2, CONT_NumAditivo='00000000001/2021'),
    dict(linha1, CONT_NumAditivo='00000000001/2021'),
])

# ---- requests and per diems (diaria.sql: March 2021, entity 1 of partition 3) ----
SOLIC = [('SOLIC_NumProcesso', 16), ('SOLIC_Tipo', 'i'), ('SOLIC_DataProcesso', 10), ('SOLIC_Descricao', 255),
         ('PESS_Matricula', 10)]
# Per diems (1): 60 of element 14 and 61 of 36/46. Advances (2): 63 of 36/02, which is no per
# diem in 2021, and 64. 62, of 36/02 and no advance, is neither.
packet('patrimonio', 'SOLICITACAO', SOLIC, [
    ['00000000060/2021', '1', '01/03/2021', 'DIARIAS DO CURSO', '0000012345'],
    ['00000000061/2021', '1', '02/03/2021', 'DIARIAS DE COLABORADOR', '0000000777'],
    ['00000000063/2021', '2', '04/03/2021', 'ADIANTAMENTO DE SERVICO', '0000000888'],
    ['00000000064/2021', '2', '05/03/2021', 'ADIANTAMENTO DE PASSAGENS', '0000012345'],
])
DIARIA = diaria_anos.DIARIA
# 60: a servant by his registration's digits, with the post's fields; 61 (element 36/46): a
# registration without digits names the beneficiary by the supplier's CPF, without post fields.
# 62's request (element 36/02) is no per diem.
packet('patrimonio', 'DIARIA', DIARIA, [
    diaria_anos.diaria60(2021),
    diaria_anos.diaria61(2021, '16/03/2021', '17/03/2021'),
])
