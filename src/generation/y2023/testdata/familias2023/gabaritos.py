# Expected packets of the 2023 layout over the fixtures of this folder, typed by hand
# from the court's 2023 layouts and the fixture rows.
from pacote import linha as row, packet
import contratos_campos
import empenho_anos
from previdencia_campos import DEV, API
from licitacao_campos import ABERTURA_2023 as ABERTURA, PROCESSO_2023 as PROCESSO, DOCUMENTO
from cadastro_campos import CG

# ---- commitments (despesa.sql: March 2023, entity 1 of partition 3) ----
EMP = empenho_anos.EMP
# Allocation 10: organ 02, unit 01 ("0" before it), project 2001 without court code (2, 0, 001);
# the supplier's CNPJ punctuated; no contract (instrument 3), no agreement, no consortium.
alocacao = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001',
                PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='30',
                SELDE_Codigo='01', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='1500000',
                CG_Identificacao='12.345.678/0001-95', EMP_InstrumentoContrato='3')
packet('mensal', 'EMPENHO', EMP, [
    # ground 3 asks for the process flag: a waiver gives S
    dict(alocacao, EMP_Numero='000045/2023', EMP_Data='12/03/2023', EMP_Descricao='AQUISIÇÃO DE MATERIAL',
         EMP_Tipo='3', EMP_Valor='100.50', EMP_FundamentoCompraDireta='3', EMP_CompraDiretaProcesso='S'),
    # an estimate (1); element 39, subelement 78 is no engineering service; ground 2: no flag
    dict(alocacao, EMP_Numero='000046/2023', SELDE_Codigo='78', ELDE_Codigo='39', EMP_Data='20/03/2023',
         EMP_Descricao='SERVIÇO DE LIMPEZA', EMP_Tipo='1', EMP_Valor='250.00', EMP_FundamentoCompraDireta='2'),
    # ground 1 without bid: written all the same (the warning DES35)
    dict(alocacao, EMP_Numero='000048/2023', EMP_Data='15/03/2023', EMP_Descricao='COMPRA SEM LICITAÇÃO',
         EMP_Tipo='3', EMP_Valor='300.00', EMP_FundamentoCompraDireta='1'),
    # under process 000030/23: the first six characters to 11, "20" and the process's year; the
    # trading session's text gives 13
    dict(alocacao, EMP_Numero='000049/2023', EMP_Data='16/03/2023', EMP_Descricao='COMPRA DO PREGÃO',
         EMP_Tipo='3', EMP_Valor='410.00', EMP_FundamentoCompraDireta='1', PLIC_Numero='00000000030/2023',
         MLIC_Codigo='13'),
    # the positive row of 50 (its reversal of -60 is no commitment); each row its own value
    dict(alocacao, EMP_Numero='000050/2023', EMP_Data='17/03/2023', EMP_Descricao='EMPENHO ESTORNADO',
         EMP_Tipo='3', EMP_Valor='60.00', EMP_FundamentoCompraDireta='2'),
])

# ---- pension fund (previdencia.sql: entity 3 of partition 3) ----
# The initial load sends the dues of month 00 of 2023, summed; complement and justification
# from the group's first row (key 1).
packet('inicial', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV,
       [row(DEV, '1', '3333333', '2023', '00', '150.25', 'S', 'Saldo de dezembro de 2022')])
# March: the dues of month 3 of 2023 only; February's, accounted in March, is not March's;
# 2022's and partition 4's are not the run's. Type 3 is no complementary contribution
# (MESANTERIOR "N"): its justification is not sent.
packet('mensal', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '3333333', '2023', '03', '40.40', None, None),
    row(DEV, '2', '3333333', '2023', '03', '80.00', 'S', 'Competência anterior'),
    row(DEV, '3', '3333333', '2023', '03', '25.00', 'N', None),
])
# The initial load: what the earlier exercises inscribed, oldest first, the month as stored.
packet('inicial', 'RPPS_APORTE_PERIODICO_INSCRIC', API, [
    row(API, '2', '2021', '12', '2000.50'),
    row(API, '1', '2022', '5', '1000.00'),
])

# ---- bids (licitacao.sql: the immediate-send load of 10/03/2023, entity 1 of partition 3) ----
# The retified bid 30: situation 2 on its retification date (DATAE without the notice's date);
# lowest price (1), no items (lot-or-item 1, estimate 0.00), the copy's cost always 0.00, the
# session on DATAE, the proposals until DTENV, no commission, no portal record, dispute mode 0.
packet('envio', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    dict(PLIC_Numero='00000000030/2023', MLIC_Codigo='13', PLIC_Data='06/03/2023', PLIC_Situacao='2',
         PLIC_Tipo='1', PLIC_LoteItem='1', PLIC_DataAberturaSessaoPublica='02/03/2023',
         PLIC_DataLimEntrProposta='09/03/2023', PLIC_ValorEstimado='0.00', PLIC_ValorCustoCopia='0.00',
         PLIC_Objeto='MATERIAL ESCOLAR', CMPLIC_NumPortaria='00000000000/', PLIC_ParaMicroEmpresa='0',
         PLIC_DivulgadaNoPNCP='N', PLIC_Internacional='N', MD_Codigo='0'),
])
# Bid 30 only (31 is sent, 32 partition 4's): under Law 14.133, the project's author the entity
# (CADCLI.CGC); no PNCP row: sequence 000000 and no legal basis; a trading session has no plan.
packet('envio', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(PLIC_Numero='00000000030/2023', MLIC_Codigo='13', CG_IdentificAutorProjeto='12.345.678/0001-90',
         PLIC_Lei14133='S', PLIC_IdPNCP='12345678000190-1-000000/2023', PLIC_AmparoLegal='0'),
])
# The plans of bid 30, numbered as PROCESSO_LICITATORIO numbers them: the number to nine, "/",
# the year; the modality as stored. Plan 14 has no modality: its link matches nothing.
PLANO = [('PLIC_NUMERO', 16), ('MLIC_CODIGO', 2), ('PLICP_DATA', 10), ('PLIC_SITUACAO', 'i'), ('PLICP_TIPO', 'i'),
         ('PLICP_OBJETO', 255), ('PLICP_VALOR', 17), ('PLICP_NOMEARQPDF', 22)]
packet('envio', 'PROC_LICIT_PLANEJAMENTO', PLANO, [
    row(PLANO, '000000012/2023', '5', '01/02/2023', '1', '2', 'MERENDA 9', '1500.50', 'PLICP_12_2023.PDF'),
    row(PLANO, '000000013/2023', '5', '02/02/2023', '1', '1', 'MERENDA 10', '100.00', None),
])
SITUACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLICP_Data', 10), ('PLIC_Situacao', 'i'),
            ('PLICPS_DataSituacao', 10), ('PLICPS_Situacao', 'i'), ('PLICPS_ContratacaoViavel', 1), ('EE_Codigo', 'i'),
            ('ME_Codigo', 'i'), ('PLICPS_NomeArqPDF', 23)]
# Phase 15: the feasibility flag, no event nor motive.
packet('envio', 'PROC_LICIT_PLANEJAMENTO_SITUACAO', SITUACAO, [
    row(SITUACAO, '000000012/2023', '5', '01/02/2023', '1', '10/02/2023', '15', 'S', None, None, 'PLICPS_12_2023.PDF'),
])
# The feasibility field is always empty here; the document's PDF under the situation's field name.
packet('envio', 'PROC_LICIT_PLANEJAMENTO_DOCUMENTO', DOCUMENTO, [
    row(DOCUMENTO, '000000012/2023', '5', '01/02/2023', '1', '10/02/2023', '15', None, '3', 'ETP 7/2023',
        'DIÁRIO OFICIAL DO MUNICÍPIO', 'PLICPDOC_12_2023.PDF'),
])

# ---- the families' shared samples under the 2023 layout (amostra/; escritores/testdata, the
# March 2026 rows of partition 3, entity 1) ----
# contratos_familia/contratos.sql, the contracts load of March: the 2023 CONTRATO adds the legal
# officer (no CPFLEG and no opinion type "O": RESPON, empty, and the digits of RESPON_DOC,
# none, left-filled to 10) and the consortium (none) after the due date.
CONTRATO23 = contratos_campos.CONTRATO
# 0012/26 (bid 000004/26 of a presencial auction, agreement 3/2026) and its amendment 00001/26
# (nature 6, negated); 0020/26 without due date nor modality (08); 1234/25's amendments 00002/26
# (nature 99, written 9) and 00003/26 (nature 2, no due date, its stored name).
c12 = dict(CONT_Tipo='1', CONT_Numero='00000000012/2026', CONT_Objetivo='MANUTENÇÃO DE VEÍCULOS', TMO_Codigo='1',
           CONT_PercCaucao='0.00', CONT_PossuiDataVencimento='S', CONT_DataVencimento='31/12/2026',
           CONT_NumOAB='0000000000', CONV_Numero='00000000003/2026', CONV_NumAditivo='00000000000/2026',
           PLIC_Numero='00000000004/2026', MLIC_Codigo='12', CONT_NomeArqPDFFundamento='CONT_202603_01201.PDF')
c1234 = dict(CONT_Tipo='2', CONT_Numero='00000001234/2025', CONT_Objetivo='LIMPEZA URBANA', TMO_Codigo='1',
             CONT_PercCaucao='0.00', CONT_NumOAB='0000000000', MLIC_Codigo='09')
packet('amostra', 'CONTRATO', CONTRATO23, [
    dict(c12, CONT_NumAditivo='00000000000/2026', CONT_Natureza='1', CONT_Valor='15000.00',
         CONT_DataAssinatura='05/03/2026', CONT_NomeArqRTF='CONT_202603_00012.RTF'),
    dict(c12, CONT_NumAditivo='00000000001/2026', CONT_Natureza='6', CONT_Valor='-1500.50',
         CONT_DataAssinatura='20/03/2026'),
    dict(CONT_Tipo='0', CONT_Numero='00000000020/2026', CONT_NumAditivo='00000000000/2026', CONT_Natureza='1',
         TMO_Codigo='1', CONT_Valor='0.00', CONT_PercCaucao='0.00', CONT_DataAssinatura='28/03/2026',
         CONT_PossuiDataVencimento='S', CONT_DataVencimento='00/00/0000', CONT_NumOAB='0000000000', MLIC_Codigo='08'),
    dict(c1234, CONT_NumAditivo='00000000002/2026', CONT_Natureza='9', CONT_Valor='0.00',
         CONT_DataAssinatura='02/03/2026', CONT_PossuiDataVencimento='S', CONT_DataVencimento='30/06/2026'),
    dict(c1234, CONT_NumAditivo='00000000003/2026', CONT_Natureza='2', CONT_Valor='300.00',
         CONT_DataAssinatura='25/03/2026', CONT_PossuiDataVencimento='N', CONT_NomeArqRTF='CONT_202603_99999.RTF'),
])
# licitacao_familia/licitacao.sql, the immediate-send load of 10/03/2026: the 2023 fields with
# PLIC_Lei14133 "N" (no ARTIGO_INCISO names law 14.133).
cnpj1 = '12.345.678/0001-90'
packet('amostra', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_IdentificAutorProjeto=cnpj1, PLIC_Lei14133='N',
         PLIC_IdPNCP='12345678000190-1-000015/2026', PLIC_AmparoLegal='3'),
    # the adhesion (17): the managing organ without court unit code, participation 2
    dict(PLIC_Numero='00000000011/2026', MLIC_Codigo='17', CG_Identificacao='98.765.432/0001-10',
         CG_IdentificAutorProjeto=cnpj1, PLIC_NUMLICITACAO='00000000045/2025', PLIC_MODALIDADE='05',
         PLIC_NUMATA='00000000007/2025', PLIC_TipoParticipacao='2', PLIC_Lei14133='N',
         PLIC_IdPNCP='12345678000190-1-000000/2026', PLIC_AmparoLegal='1'),
    # the competition of plan 4/2026
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', CG_IdentificAutorProjeto=cnpj1,
         PLIC_NUMPMIMPI='0000000000000003', PLIC_NumeroPlanejamento='000000004/2026', MLIC_CodigoPlanejamento='05',
         PLICP_Data='01/02/2026', PLIC_SituacaoPlanejamento='1', PLIC_Lei14133='N',
         PLIC_IdPNCP='12345678000190-1-000003/2026', PLIC_AmparoLegal='2'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', CG_IdentificAutorProjeto=cnpj1, PLIC_Lei14133='N',
         PLIC_IdPNCP='12345678000190-1-000000/0000', PLIC_AmparoLegal='0'),
    # a planned modality (63) without plan nor PMI number
    dict(PLIC_Numero='00000000019/2026', MLIC_Codigo='63', CG_IdentificAutorProjeto=cnpj1,
         PLIC_NUMPMIMPI='0000000000000000', MLIC_CodigoPlanejamento='00', PLICP_Data='00/00/0000',
         PLIC_SituacaoPlanejamento='0', PLIC_Lei14133='N', PLIC_IdPNCP='12345678000190-3-000007/2026',
         PLIC_AmparoLegal='5'),
])

# ---- general registry (cadastro.sql, partition 3) ----
# The immediate-send load of 10/03/2023: the bidder 20 only (a company of type 2, no person
# kind stored: the CNPJ makes it "2"; no size: "3" and no Simples option; no registrations);
# the quotation's supplier 41 is not one of the 2023 selections.
packet('envio', 'CADASTRO_GERAL', CG, [
    dict(CG_Identificacao='20.000.000/0001-20', CG_TipoPessoa='2', CG_TipoEmpresa='2', CG_Nacionalidade='1',
         CG_Nome='LIMITADA VINTE', CG_Endereco='RUA C,30', CG_Bairro='CENTRO', CG_CEP='78000-000',
         CG_Fone='(65)3321-2222', CG_MicroPequenaEmpresa='3', CG_CodMunicipio='510340',
         CG_InscricaoMunicipal='NÃO POSSUI', CG_InscricaoEstadual='NÃO POSSUI'),
])

# licitacao_familia/licitacao.sql + itens.sql, the immediate-send load of 10/03/2026: the statuses
# D, F and A of each bid's last session only. Bid 10 (by item; homologated on 09/03: later
# situation 5): item 1 deserted (D: 1); items 2 and 3 undecided, not sent. Bid 13 (by lot, no
# DATAE): lot 1 annulled (A: 3) for its items 1 and 2; lot 2 undecided, not sent. Bid 12
# (rectified on 07/03: situation 2 and later 6 on that date): item 1 failed (F: 2).
ITEM_SITUACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
                 ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('MFRAC_Codigo', 'i'),
                 ('IPLICS_Motivo', 255), ('PLIC_SituacaoPLS', 'i'), ('PLIC_DataSituacaoPLS', 10),
                 ('IPLICS_NomeArqPDF', 23)]
b13 = dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', PLIC_Data='00/00/0000', PLIC_Situacao='1',
           PLICLOTE_NumeroLote='1', MFRAC_Codigo='3', PLIC_SituacaoPLS='0')
packet('amostra', 'ITEM_PROC_LICIT_SITUACAO', ITEM_SITUACAO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1',
         PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1', MFRAC_Codigo='1', PLIC_SituacaoPLS='5',
         PLIC_DataSituacaoPLS='09/03/2026'),
    dict(b13, IPLIC_NumeroItem='1'),
    dict(b13, IPLIC_NumeroItem='2'),
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', PLIC_Data='07/03/2026', PLIC_Situacao='2',
         PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1', MFRAC_Codigo='2', PLIC_SituacaoPLS='6',
         PLIC_DataSituacaoPLS='07/03/2026'),
])
