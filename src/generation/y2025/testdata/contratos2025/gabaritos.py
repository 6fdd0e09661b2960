# Expected packets of the 2025 contracts load of March 2025 over contratos.sql (partition 3,
# entity 1; no "Contrato.xml" counter in partition 3): the files whose 2025 layout differs from
# 2026's. Fields typed from the court's 2025 layouts, rows walked by hand over the fixture rows.
from pacote import packet
import contratos_campos

CONTRATO = contratos_campos.CONTRATO
CONTRATADO_CERTIDAO = [('CONT_Numero', 16), ('CONT_NumAditivo', 16), ('CONT_Tipo', 'i'), ('CG_Identificacao', 20),
                       ('CCERT_Numero', 25), ('TCERT_Codigo', 2), ('CCERT_DataEmissao', 10),
                       ('CCERT_DataValidade', 10)]
PARTICIPANTE_CERTIDAO = [('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('CG_Identificacao', 20),
                         ('PCONVC_Numero', 25), ('TCERT_Codigo', 2), ('PCONVC_DataEmissao', 10),
                         ('PCONVC_DataValidade', 10)]
PRESTACAO = [('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('PCCONV_NumParcela', 'i'), ('PCCONV_Data', 10),
             ('PCCONV_OrigemRecurso', 1), ('PCCONV_NumProtocolo', 16), ('PCCONV_NumOficioEncamin', 16),
             ('PCCONV_DataOficioEncamin', 10), ('PCCONV_Valor', 17), ('PCCONV_Aprovada', 1),
             ('PCCONV_MotivoNaoAprovacao', 250), ('PCCONV_Providencias', 250), ('PCCONV_RendimentoAplicacao', 17)]

AUTO_PECAS = '12.345.678/0001-95'
OFICINA = '98.765.432/0001-10'

# Amendment 00005/25 of 0007/24 (launched in March, nature 6: the value negated), the opinion
# of bid 1 signed by a lawyer (kind "o", upper-cased "O": the bid's author and the digits of her
# bar number), bid 000004/24 of kind 12; contract 0012/25 signed in March without bid (modality
# 08), the author found by its CPFLEG among the suppliers and the digits of RESPON_DOC, its text
# named CONT_ + 202503 + _ + 00012 (the code's year is the exercise's).
packet('marco', 'CONTRATO', CONTRATO, [
    dict(CONT_Tipo='2', CONT_Numero='00000000007/2024', CONT_NumAditivo='00000000005/2025', CONT_Natureza='6',
         CONT_Objetivo='LIMPEZA URBANA', TMO_Codigo='1', CONT_Valor='-1500.00', CONT_PercCaucao='0.00',
         CONT_DataAssinatura='20/03/2025', CONT_PossuiDataVencimento='S', CONT_DataVencimento='31/12/2025',
         CONT_NomeRespJuridico='MARIA ADVOGADA', CONT_NumOAB='0000009876', PLIC_Numero='00000000004/2024',
         MLIC_Codigo='12'),
    dict(CONT_Tipo='1', CONT_Numero='00000000012/2025', CONT_NumAditivo='00000000000/2025', CONT_Natureza='1',
         CONT_Objetivo='MANUTENÇÃO DE VEÍCULOS', TMO_Codigo='1', CONT_Valor='15000.00', CONT_PercCaucao='0.00',
         CONT_DataAssinatura='05/03/2025', CONT_PossuiDataVencimento='S', CONT_DataVencimento='31/12/2025',
         CONT_NomeRespJuridico='JOSÉ DA SILVA', CONT_NumOAB='0000012345', MLIC_Codigo='08',
         CONT_NomeArqRTF='CONT_202503_00012.RTF'),
])
# Certificates registered for the court in March of the contractors of contracts signed or
# amended in March: 0007/24 (its amendment 00005/25 in force) with CND-77; 0012/25 with the
# certificate without number, type or dates and CRF-123 valid before its issue; the second
# CRF-123 repeats the key and is left out (CRF-100 was registered in February).
packet('marco', 'CONTRATADO_CERTIDAO', CONTRATADO_CERTIDAO, [
    dict(CONT_Numero='00000000007/2024', CONT_NumAditivo='00000000005/2025', CONT_Tipo='2', CG_Identificacao=OFICINA,
         CCERT_Numero='CND-77', TCERT_Codigo='01', CCERT_DataEmissao='15/03/2025', CCERT_DataValidade='15/09/2025'),
    dict(CONT_Numero='00000000012/2025', CONT_NumAditivo='00000000000/2025', CONT_Tipo='1',
         CG_Identificacao=AUTO_PECAS, CCERT_DataEmissao='00/00/0000', CCERT_DataValidade='00/00/0000'),
    dict(CONT_Numero='00000000012/2025', CONT_NumAditivo='00000000000/2025', CONT_Tipo='1',
         CG_Identificacao=AUTO_PECAS, CCERT_Numero='CRF-123', TCERT_Codigo='05', CCERT_DataEmissao='01/03/2025',
         CCERT_DataValidade='01/02/2025'),
])
# Agreement 3/2025 signed in March: every certificate of its grantor (11) and of its beneficiary
# (10), whatever their date.
c3 = dict(CONV_Numero='00000000003/2025', CONV_NumAditivo='00000000000/2025')
packet('marco', 'PARTICIPANTE_CONVENIO_CERTIDAO', PARTICIPANTE_CERTIDAO, [
    dict(c3, CG_Identificacao=OFICINA, PCONVC_Numero='CND-77', TCERT_Codigo='01', PCONVC_DataEmissao='15/03/2025',
         PCONVC_DataValidade='15/09/2025'),
    dict(c3, CG_Identificacao=AUTO_PECAS, PCONVC_DataEmissao='00/00/0000', PCONVC_DataValidade='00/00/0000'),
    dict(c3, CG_Identificacao=AUTO_PECAS, PCONVC_Numero='CRF-100', TCERT_Codigo='05', PCONVC_DataEmissao='05/01/2025',
         PCONVC_DataValidade='05/07/2025'),
    dict(c3, CG_Identificacao=AUTO_PECAS, PCONVC_Numero='CRF-123', TCERT_Codigo='05', PCONVC_DataEmissao='01/03/2025',
         PCONVC_DataValidade='01/02/2025'),
    dict(c3, CG_Identificacao=AUTO_PECAS, PCONVC_Numero='CRF-123', TCERT_Codigo='05', PCONVC_DataEmissao='03/03/2025',
         PCONVC_DataValidade='30/06/2025'),
])
# The renderings of March of commitment 45's instalments: the first's origin not informed (3),
# the second's blank (left empty); the protocol is the document's digits padded to 11 and the
# agreement's year. April's rendering is not the month's.
fixos = dict(PCCONV_DataOficioEncamin='00/00/0000', PCCONV_Aprovada='S', PCCONV_RendimentoAplicacao='0.00')
packet('marco', 'PRESTACAO_ZIDUZE_CONVENIO', PRESTACAO, [
    dict(c3, **fixos, PCCONV_NumParcela='1', PCCONV_Data='10/03/2025', PCCONV_OrigemRecurso='3',
         PCCONV_NumProtocolo='00000001234/2025', PCCONV_Valor='2500.50'),
    dict(c3, **fixos, PCCONV_NumParcela='2', PCCONV_Data='25/03/2025', PCCONV_NumProtocolo='00000000077/2025',
         PCCONV_Valor='100.00'),
])
