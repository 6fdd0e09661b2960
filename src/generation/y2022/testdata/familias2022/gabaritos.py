# Expected packets of the 2022 layout over the fixtures of this folder, typed by hand
# from the court's 2022 layouts and the fixture rows.
from pacote import packet
import contratos_campos
import diaria_anos
from cadastro_campos import CG, SOCIO as CGS
from patrimonio_campos import RBP

# ---- general registry (cadastro.sql, partition 3) ----
endereco = dict(CG_Nacionalidade='1', CG_Bairro='CENTRO', CG_CEP='78000-000', CG_CodMunicipio='510340')
# A company without size: no Simples option; its missing registrations say so.
empresa = dict(endereco, CG_TipoPessoa='2', CG_TipoEmpresa='2', CG_MicroPequenaEmpresa='3',
               CG_InscricaoMunicipal='NÃO POSSUI', CG_InscricaoEstadual='NÃO POSSUI')
# March: the person (no company fields; ten digits punctuated by the mask, no mobile) and the
# company (the phone typed with parentheses loses its blank).
packet('mensal', 'CADASTRO_GERAL', CG, [
    dict(endereco, CG_Identificacao='529.982.247-25', CG_TipoPessoa='1', CG_Nome='JOAO DA SILVA',
         CG_Endereco='RUA A,10', CG_Fone='(65)3321-1234'),
    dict(empresa, CG_Identificacao='11.222.333/0001-81', CG_Nome='EMPRESA SEM TIPO', CG_Endereco='RUA B,20',
         CG_Fone='(65)3321-0000'),
])
# The immediate-send load of 10/03/2022: the bidder only; the quotation's supplier 41 is not
# one of the 2022 selections.
packet('envio', 'CADASTRO_GERAL', CG, [
    dict(empresa, CG_Identificacao='11.444.777/0001-61', CG_Nome='LIMITADA VINTE', CG_Endereco='RUA C,30',
         CG_Fone='(65)3321-2222'),
])
packet('envio', 'CADASTRO_GERAL_SOCIO', CGS, [
    dict(CG_Identificacao='11.444.777/0001-61', CGS_Identificacao='123.456.789-09',
         CGS_DataJuntaComercial='01/06/2015', CGS_Nome='SOCIO UM', CGS_Nacionalidade='1'),
])

# ---- per diems (diaria.sql: March 2022, entity 1 of partition 3) ----
DIARIA = diaria_anos.DIARIA
# 60: a servant by his registration, with the post's fields; 61: a registration without
# digits names the beneficiary by the supplier's CPF, without post fields.
packet('patrimonio', 'DIARIA', DIARIA, [
    diaria_anos.diaria60(2022),
    diaria_anos.diaria61(2022, '14/03/2022', '16/03/2022'),
])

# ---- shared files (amostra.sql: March 2022, entity 1 of partition 3) ----
CONTRATO = contratos_campos.CONTRATO
# No bid, a waiver (08); the author typed with the contract and the digits of his document;
# the text named from the contract code (no counter row, the exercise's year: 0007 to five).
packet('contratos', 'CONTRATO', CONTRATO, [
    dict(CONT_Tipo='1', CONT_Numero='00000000007/2022', CONT_NumAditivo='00000000000/2022', CONT_Natureza='1',
         CONT_Objetivo='REFORMA DA ESCOLA', TMO_Codigo='1', CONT_Valor='25000.00', CONT_PercCaucao='0.00',
         CONT_DataAssinatura='10/03/2022', CONT_PossuiDataVencimento='S', CONT_DataVencimento='31/12/2022',
         CONT_NomeRespJuridico='MARIA ADVOGADA', CONT_NumOAB='0000004321', MLIC_Codigo='08',
         CONT_NomeArqRTF='CONT_202203_00007.RTF'),
])
CONVENIO = [('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('CONV_Natureza', 1), ('CONV_Tipo', 1),
            ('CONV_Modalidade', 1), ('CONV_ParticFederal', 6), ('CONV_ParticEstadual', 6), ('CONV_ParticMunicipal', 6),
            ('CONV_ParticNaoGovernamental', 6), ('TMO_Codigo', 1), ('CONV_DataAssinatura', 10),
            ('CONV_DataVencimento', 10), ('CONV_Objetivo', 255), ('CONV_DataPublicacao', 10),
            ('CONV_TipoAditivoValor', 1), ('CONV_Valor', 17), ('CONV_NumParcela', 'i'),
            ('CONV_TipoPrestacaoZiduze', 2), ('CONV_NomeArqPDF', 21), ('BCO_Codigo', 3), ('AGN_Codigo', 10),
            ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('LEI_Numero', 10), ('CONV_Obra', 1), ('CONV_AreaAplicacao', 2)]
# Federal grantor 70, municipal beneficiary 30; no type (1), modality 1 with its instalments;
# no account, law or work.
packet('contratos', 'CONVENIO', CONVENIO, [
    dict(CONV_Numero='00000000005/2022', CONV_NumAditivo='00000000000/2022', CONV_Natureza='1', CONV_Tipo='1',
         CONV_Modalidade='1', CONV_ParticFederal='70.00', CONV_ParticEstadual='0.00', CONV_ParticMunicipal='30.00',
         CONV_ParticNaoGovernamental='0.00', TMO_Codigo='1', CONV_DataAssinatura='04/03/2022',
         CONV_DataVencimento='31/12/2022', CONV_Objetivo='CONSTRUÇÃO DE QUADRA', CONV_DataPublicacao='08/03/2022',
         CONV_Valor='20000.00', CONV_NumParcela='2', CONV_TipoPrestacaoZiduze='01', CONV_Obra='N',
         CONV_AreaAplicacao='27'),
])
# The assets incorporated in March at their acquisition value. Asset 1's kind is its movement's
# account (1231...), found by the asset's code; asset 3 is written without its invoice.
packet('patrimonio', 'RELACAO_BENS_PATRIMONIAIS', RBP, [
    dict(RBP_Codigo='00000000000001000123', RBP_TipoAquisicao='1', RBP_DataAquisicao='05/03/2022',
         RBP_Descricao='COMPUTADOR DESKTOP', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='1000.00',
         RBP_ValResidual='100.00', RBP_ValLiquidoContabil='1000.00', RBP_NumNF='4512'),
    dict(RBP_Codigo='00000000000000003300', RBP_TipoAquisicao='1', RBP_DataAquisicao='12/03/2022',
         RBP_Descricao='MESA DE ESCRITÓRIO', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='300.00',
         RBP_ValResidual='0.00', RBP_ValLiquidoContabil='300.00'),
])
