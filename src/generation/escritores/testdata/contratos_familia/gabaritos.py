# Expected packets of the contracts-and-agreements load of March 2026 over contratos.sql
# (partition 3, entity 1; partition 3 has no "Contrato.xml", "Publicacao_Contrato.xml" nor
# "Contrato_Acompanhamento.xml" counter, so those documents take names derived from the contract
# code). Fields typed from the court's layouts, rows walked by hand over the fixture rows.
from pacote import packet

CONT = [('CONT_Numero', 16), ('CONT_NumAditivo', 16), ('CONT_Tipo', 'i')]
CONTRATADO = CONT + [('CG_Identificacao', 20)]
CONTRATO = [('CONT_Tipo', 'i'), ('CONT_Numero', 16), ('CONT_NumAditivo', 16), ('CONT_Natureza', 1),
            ('CONT_Objetivo', 255), ('TMO_Codigo', 1), ('CONT_Valor', 17), ('CONT_PercCaucao', 6),
            ('CONT_DataAssinatura', 10), ('CONT_PossuiDataVencimento', 1), ('CONT_DataVencimento', 10),
            ('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('PLIC_Numero', 16), ('MLIC_Codigo', 2),
            ('CONT_NomeArqPDFFundamento', 21), ('CONT_NomeArqRTF', 21)]
ACOMPANHAMENTO = CONT + [('CONTAC_DataRelatorio', 10), ('CONTAC_NomeArqPDF', 23)]
APOSTILAMENTO = CONT + [('CONTA_Numero', 16), ('CONTA_Data', 10), ('CONTA_NomeArqPDF', 22), ('CONTA_Valor', 17)]
DOTACAO = CONT + [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
                  ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
                  ('SELDE_Codigo', 2), ('CONTD_NaturezaValor', 1), ('CONTD_Valor', 17), ('DRGRP_Codigo', 1),
                  ('DRESP_Codigo', 3), ('DESTREC_CODIGO', 7)]
EMPENHO = CONT + [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('EMP_Numero', 11)]
FISCAL = CONT + [('CG_Identificacao', 20), ('CONTF_TipoPeriodo', 'i'), ('CONTF_Data', 10), ('CONTF_NOMEARQPDF', 22)]
CONVENIO = [('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('CONV_Natureza', 1), ('CONV_Tipo', 1),
            ('CONV_Modalidade', 1), ('CONV_ParticFederal', 6), ('CONV_ParticEstadual', 6), ('CONV_ParticMunicipal', 6),
            ('CONV_ParticNaoGovernamental', 6), ('TMO_Codigo', 1), ('CONV_DataAssinatura', 10),
            ('CONV_DataVencimento', 10), ('CONV_Objetivo', 255), ('CONV_DataPublicacao', 10),
            ('CONV_TipoAditivoValor', 1), ('CONV_Valor', 17), ('CONV_NumParcela', 'i'),
            ('CONV_TipoPrestacaoZiduze', 2), ('CONV_NomeArqPDF', 21), ('BCO_Codigo', 3), ('AGN_Codigo', 10),
            ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('LEI_Numero', 10), ('CONV_Obra', 1), ('CONV_AreaAplicacao', 2)]
PARALISACAO = CONT + [('PRCONT_Data', 10), ('PRCONT_Tipo', 1), ('PRCONT_Motivo', 120), ('PRCONT_Prazo', 10)]
PARTICIPANTE = [('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('CG_Identificacao', 20), ('PCONV_PercParticip', 6),
                ('PCONV_ValorParticip', 17)]
PUB_CONTRATO = CONT + [('PCONT_Data', 10), ('PCONT_Tipo', 1), ('PCONT_VeicComunicacao', 255), ('PCONT_NomeArqPDF', 22)]
PUB_CONVENIO = [('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('PCONV_Data', 10), ('PCONV_Tipo', 1),
                ('PCONV_VeicComunicacao', 255)]
RESC_CONVENIO = [('CONV_NUMERO', 16), ('CONV_NUMADITIVO', 16), ('RCONV_DATA', 10), ('RCONV_MOTIVO', 120),
                 ('RCONV_DATAPUBLICACAO', 10)]

# Contract numbers (no court numbering "D"): the code's four digits padded to 11, "/20" and its
# two-digit year; amendments the term's five digits padded to 11, "/20" and its year.
C12 = '00000000012/2026'
C20 = '00000000020/2026'
C1234 = '00000001234/2025'
SEM_ADITIVO_26 = '00000000000/2026'
SEM_ADITIVO_25 = '00000000000/2025'
AD1_26 = '00000000001/2026'  # 0012/26's amendment 00001/26
AD3_26 = '00000000003/2026'  # 1234/25's amendment 00003/26
JOSE = '111.222.333-44'
OFICINA = '98.765.432/0001-10'
AUTO_PECAS = '12.345.678/0001-95'
CONV3 = '00000000003/2026'
CONV7 = '00000000007/2026'

# Contracts signed in March (0012/26: its first contractor in force, José from 05/03; 0020/26
# without type nor identified supplier) and amendments registered in March (0012/26's, whose
# contractor in force when it opened on 20/03 is the one of 10/03, Oficina; 1234/25's third with
# its own contractor José; the second was registered in February). Entity 2's 0005/26 is not sent.
packet('mensal', 'CONTRATADO', CONTRATADO, [
    dict(CONT_Numero=C12, CONT_NumAditivo=SEM_ADITIVO_26, CONT_Tipo='1', CG_Identificacao=JOSE),
    dict(CONT_Numero=C12, CONT_NumAditivo=AD1_26, CONT_Tipo='1', CG_Identificacao=OFICINA),
    dict(CONT_Numero=C20, CONT_NumAditivo=SEM_ADITIVO_26, CONT_Tipo='0'),
    dict(CONT_Numero=C1234, CONT_NumAditivo=AD3_26, CONT_Tipo='2', CG_Identificacao=JOSE),
])
# Contracts signed and amendments launched in March. Documents named first: 0012/26's text
# CONT_202603_00012.RTF (its year is the exercise's: the code's number padded to 5) and the
# opinion of its amendment CONT_202603_01201.PDF (012 + the term's 01); 1234/25's text is
# named 25234 but is no "RTF" of the month's contract rows; amendment 00003/26 keeps its stored
# name (no file). Value by nature: 1 the contract value, 2 the amendment value, 6 negated, other
# natures 0.00; nature 2 sends no due date. Agreement 3/2026 names contract 0012/26; bid 000004/26
# of a presencial auction (12); inexigibility 09; no modality 08.
base12 = dict(CONT_Tipo='1', CONT_Numero=C12, CONT_Objetivo='MANUTENÇÃO DE VEÍCULOS', TMO_Codigo='1',
              CONT_PercCaucao='0.00', CONT_PossuiDataVencimento='S', CONT_DataVencimento='31/12/2026',
              CONV_Numero=CONV3, CONV_NumAditivo=SEM_ADITIVO_26, PLIC_Numero='00000000004/2026', MLIC_Codigo='12',
              CONT_NomeArqPDFFundamento='CONT_202603_01201.PDF')
base1234 = dict(CONT_Tipo='2', CONT_Numero=C1234, CONT_Objetivo='LIMPEZA URBANA', TMO_Codigo='1',
                CONT_PercCaucao='0.00', MLIC_Codigo='09')
packet('mensal', 'CONTRATO', CONTRATO, [
    dict(base12, CONT_NumAditivo=SEM_ADITIVO_26, CONT_Natureza='1', CONT_Valor='15000.00',
         CONT_DataAssinatura='05/03/2026', CONT_NomeArqRTF='CONT_202603_00012.RTF'),
    dict(base12, CONT_NumAditivo=AD1_26, CONT_Natureza='6', CONT_Valor='-1500.50', CONT_DataAssinatura='20/03/2026'),
    dict(CONT_Tipo='0', CONT_Numero=C20, CONT_NumAditivo=SEM_ADITIVO_26, CONT_Natureza='1', TMO_Codigo='1',
         CONT_Valor='0.00', CONT_PercCaucao='0.00', CONT_DataAssinatura='28/03/2026', CONT_PossuiDataVencimento='S',
         CONT_DataVencimento='00/00/0000', MLIC_Codigo='08'),
    # history "X - OUTROS" is nature 99, written 9
    dict(base1234, CONT_NumAditivo='00000000002/2026', CONT_Natureza='9', CONT_Valor='0.00',
         CONT_DataAssinatura='02/03/2026', CONT_PossuiDataVencimento='S', CONT_DataVencimento='30/06/2026'),
    dict(base1234, CONT_NumAditivo=AD3_26, CONT_Natureza='2', CONT_Valor='300.00', CONT_DataAssinatura='25/03/2026',
         CONT_PossuiDataVencimento='N', CONT_NomeArqRTF='CONT_202603_99999.RTF'),
])
# Follow-up reports of March of the listed contract types: 1234/25 (type 2), named CONTAC_ +
# 202603 + _ + 25 (its year) + 234; 0012/26's report (type 1) is exported but not listed.
packet('mensal', 'CONTRATO_ACOMPANHAMENTO', ACOMPANHAMENTO, [
    dict(CONT_Numero=C1234, CONT_NumAditivo=SEM_ADITIVO_25, CONT_Tipo='2', CONTAC_DataRelatorio='27/03/2026',
         CONTAC_NomeArqPDF='CONTAC_202603_25234.PDF'),
])
# Apostilles of March with their documents; each contract's amendment in force in March
# (0012/26: 00001/26; 1234/25: the latest, 00003/26). -250.00 is sent as 250.00; 1234/25's
# document has no stored file, so no name.
packet('mensal', 'CONTRATO_APOSTILAMENTO', APOSTILAMENTO, [
    dict(CONT_Numero=C12, CONT_NumAditivo=AD1_26, CONT_Tipo='1', CONTA_Numero='00000000001/2026',
         CONTA_Data='18/03/2026', CONTA_NomeArqPDF='CONTA_202603_00012.PDF', CONTA_Valor='250.00'),
    dict(CONT_Numero=C1234, CONT_NumAditivo=AD3_26, CONT_Tipo='2', CONTA_Numero='00000000001/2026',
         CONTA_Data='22/03/2026', CONTA_Valor='100.00'),
])
# 0012/26's allocation (line 1) for the contract signed in March and again for its amendment of
# March; 1234/25 is stopped, so its amendments bring none. Organ and unit from CODLO 010201,
# function to action from CFPRO (action 2001's court number 20099), category 3.3.90.39.00 (the
# detail level is not "M": element 39), sources from the line.
dot12 = dict(CONT_Numero=C12, CONT_Tipo='1', ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122',
             PRG_Codigo='0001', PRAT_Numero='20099', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90',
             ELDE_Codigo='39', SELDE_Codigo='00', CONTD_NaturezaValor='1', CONTD_Valor='15000.00', DRGRP_Codigo='1',
             DRESP_Codigo='500', DESTREC_CODIGO='1500000')
packet('mensal', 'CONTRATO_DOTACAO', DOTACAO, [
    dict(dot12, CONT_NumAditivo=SEM_ADITIVO_26),
    dict(dot12, CONT_NumAditivo=AD1_26),
])
# Commitments of March of contracts with allocations: 12 (OR) and 14 (GL); 13 is an annulment,
# 15's contract 0020/26 has no allocation.
packet('mensal', 'CONTRATO_EMPENHO', EMPENHO, [
    dict(CONT_Numero=C12, CONT_NumAditivo=AD1_26, CONT_Tipo='1', ORG_Codigo='02', UNOR_Codigo='001',
         EMP_Numero='000012/2026'),
    dict(CONT_Numero=C1234, CONT_NumAditivo=AD3_26, CONT_Tipo='2', ORG_Codigo='03', UNOR_Codigo='005',
         EMP_Numero='000014/2026'),
])
# Inspectors: José of 0012/26, start and end in March (two rows); 1234/25's from 10/03, without
# supplier row nor CPFLEG. The appointments take partition 3's inspector counter 00007 on:
# 00008 and 00009.
packet('mensal', 'CONTRATO_FISCAL', FISCAL, [
    dict(CONT_Numero=C12, CONT_NumAditivo=AD1_26, CONT_Tipo='1', CG_Identificacao=JOSE, CONTF_TipoPeriodo='1',
         CONTF_Data='05/03/2026', CONTF_NOMEARQPDF='CONTF_202603_00008.PDF'),
    dict(CONT_Numero=C12, CONT_NumAditivo=AD1_26, CONT_Tipo='1', CG_Identificacao=JOSE, CONTF_TipoPeriodo='2',
         CONTF_Data='31/03/2026', CONTF_NOMEARQPDF='CONTF_202603_00008.PDF'),
    dict(CONT_Numero=C1234, CONT_NumAditivo=AD3_26, CONT_Tipo='2', CONTF_TipoPeriodo='1', CONTF_Data='10/03/2026',
         CONTF_NOMEARQPDF='CONTF_202603_00009.PDF'),
])
# Agreement 3/2026 signed in March: received (type "2"), federal grantor 60 %, municipal
# beneficiary 40 %, account 1001 (branch court code 1234-5, no class and ledger 3114: type 1),
# law text "123" without year (no law). Agreement 7/2026's amendment of 10/03: value and a closing
# date after the due date (nature 4), modality 2 (no instalments), no account, law 45-2025.
packet('mensal', 'CONVENIO', CONVENIO, [
    dict(CONV_Numero=CONV3, CONV_NumAditivo=SEM_ADITIVO_26, CONV_Natureza='1', CONV_Tipo='2', CONV_Modalidade='1',
         CONV_ParticFederal='60.00', CONV_ParticEstadual='0.00', CONV_ParticMunicipal='40.00',
         CONV_ParticNaoGovernamental='0.00', TMO_Codigo='1', CONV_DataAssinatura='01/03/2026',
         CONV_DataVencimento='31/12/2026', CONV_Objetivo='CONSTRUÇÃO DE CRECHE', CONV_DataPublicacao='04/03/2026',
         CONV_Valor='10000.00', CONV_NumParcela='4', CONV_TipoPrestacaoZiduze='01',
         CONV_NomeArqPDF='CONV_202603_00001.PDF', BCO_Codigo='001', AGN_Codigo='1234-5', CCBCO_Numero='56789-0',
         CCBCO_Tipo='1', CONV_Obra='N', CONV_AreaAplicacao='12'),
    dict(CONV_Numero=CONV7, CONV_NumAditivo='00000000001/2026', CONV_Natureza='4', CONV_Tipo='1', CONV_Modalidade='2',
         CONV_ParticFederal='0.00', CONV_ParticEstadual='0.00', CONV_ParticMunicipal='100.00',
         CONV_ParticNaoGovernamental='0.00', TMO_Codigo='1', CONV_DataAssinatura='10/03/2026',
         CONV_DataVencimento='31/12/2026', CONV_Objetivo='PRORROGAÇÃO E ACRÉSCIMO', CONV_DataPublicacao='10/03/2026',
         CONV_TipoAditivoValor='1', CONV_Valor='500.00', CONV_NomeArqPDF='CONV_202603_00002.PDF',
         LEI_Numero='00045/2025', CONV_Obra='N'),
])
# Annulled in March: 0020/26 rescinded (TIPOANU 1: type 2, no deadline, no reason); 1234/25
# stopped (type 1) without a deadline date.
packet('mensal', 'PARALISACAO_RESCISAO_CONTRATO', PARALISACAO, [
    dict(CONT_Numero=C20, CONT_NumAditivo=SEM_ADITIVO_26, CONT_Tipo='0', PRCONT_Data='31/03/2026', PRCONT_Tipo='2'),
    dict(CONT_Numero=C1234, CONT_NumAditivo=SEM_ADITIVO_25, CONT_Tipo='2', PRCONT_Data='15/03/2026', PRCONT_Tipo='1',
         PRCONT_Motivo='PARALISAÇÃO POR FALTA DE RECURSOS', PRCONT_Prazo='00/00/0000'),
])
# Participants of agreements signed or amended in March, the grantors first: 3/2026's grantor
# (60 % of 10000.00); then the beneficiaries, 3/2026's (40 %) and 7/2026's (modality 2: no share
# nor amount; no grantor).
packet('mensal', 'PARTICIPANTE_CONVENIO', PARTICIPANTE, [
    dict(CONV_Numero=CONV3, CONV_NumAditivo=SEM_ADITIVO_26, CG_Identificacao=OFICINA, PCONV_PercParticip='60.00',
         PCONV_ValorParticip='6000.00'),
    dict(CONV_Numero=CONV3, CONV_NumAditivo=SEM_ADITIVO_26, CG_Identificacao=AUTO_PECAS, PCONV_PercParticip='40.00',
         PCONV_ValorParticip='4000.00'),
    dict(CONV_Numero=CONV7, CONV_NumAditivo='00000000001/2026', CG_Identificacao=JOSE),
])
# Publications of March: of 0012/26's amendment (model code 7: type 2, its own vehicle, named
# PCONT_ + 202603 + _ + 012 + 01) and of 1234/25 (code 4: type 1, one row per vehicle, named 25 +
# 234).
packet('mensal', 'PUBLICACAO_CONTRATO', PUB_CONTRATO, [
    dict(CONT_Numero=C12, CONT_NumAditivo=AD1_26, CONT_Tipo='1', PCONT_Data='21/03/2026', PCONT_Tipo='2',
         PCONT_VeicComunicacao='DIÁRIO OFICIAL DO MUNICÍPIO', PCONT_NomeArqPDF='PCONT_202603_01201.PDF'),
    dict(CONT_Numero=C1234, CONT_NumAditivo=SEM_ADITIVO_25, CONT_Tipo='2', PCONT_Data='03/03/2026', PCONT_Tipo='1',
         PCONT_VeicComunicacao='DIÁRIO OFICIAL DO ESTADO', PCONT_NomeArqPDF='PCONT_202603_25234.PDF'),
    dict(CONT_Numero=C1234, CONT_NumAditivo=SEM_ADITIVO_25, CONT_Tipo='2', PCONT_Data='03/03/2026', PCONT_Tipo='1',
         PCONT_VeicComunicacao='JORNAL DA CIDADE', PCONT_NomeArqPDF='PCONT_202603_25234.PDF'),
])
# Agreement 3/2026 published on 04/03 without vehicle.
packet('mensal', 'PUBLICACAO_CONVENIO', PUB_CONVENIO, [
    dict(CONV_Numero=CONV3, CONV_NumAditivo=SEM_ADITIVO_26, PCONV_Data='04/03/2026', PCONV_Tipo='1',
         PCONV_VeicComunicacao='NÃO CONSTA'),
])
# Agreement 7/2026 annulled on 30/03 (its amendment in force numbers it), no publication date.
packet('mensal', 'RESCISAO_CONVENIO', RESC_CONVENIO, [
    dict(CONV_NUMERO=CONV7, CONV_NUMADITIVO='00000000001/2026', RCONV_DATA='30/03/2026',
         RCONV_MOTIVO='DESISTÊNCIA DO CONVENENTE', RCONV_DATAPUBLICACAO='00/00/0000'),
])
