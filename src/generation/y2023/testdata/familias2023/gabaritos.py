# Expected packets of the 2023 layout over the fixtures of this folder, typed by hand
# from the court's 2023 layouts and the fixture rows.
from pacote import linha as row, packet

# ---- commitments (despesa.sql: March 2023, entity 1 of partition 3) ----
EMP = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('EMP_Numero', 11), ('FN_Codigo', 2), ('SFN_Codigo', 3),
       ('PRG_Codigo', 4), ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2),
       ('ELDE_Codigo', 2), ('SELDE_Codigo', 2), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 3), ('DESTREC_CODIGO', 7),
       ('CG_Identificacao', 20), ('EMP_Data', 10), ('EMP_Descricao', 255), ('EMP_Tipo', 1), ('EMP_Valor', 17),
       ('EMP_BenefAssistenciaSocial', 1), ('EMP_InstrumentoContrato', 'i'), ('EMP_TipoServicoEngenharia', 'i'),
       ('EMP_TipoDespesaRPPS', 'i'), ('EMP_FundamentoCompraDireta', 'i'), ('EMP_CompraDiretaProcesso', 1),
       ('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CONC_Numero', 16), ('CONC_Tipo', 'i'), ('CONV_Numero', 16),
       ('CONV_NumAditivo', 16)]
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
DEV = [('TCONTRIB_CODIGO', 'i'), ('UG_CODIGO', 7), ('CPD_ExercicioContribuicao', 4), ('CPD_MESCOMPETENCIA', 2),
       ('CPD_VALOR', 17), ('CPD_ContribuicaoComplementar', 1), ('CPD_Justificativa', 255)]
# The initial load sends the dues of month 00 of 2023, summed; complement and justification
# from the group's first row (key 1).
packet('inicial', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV,
       [row(DEV, '1', '3333333', '2023', '00', '150.25', 'S', 'Saldo de dezembro de 2022')])
# March: the dues of month 3 of 2023 only; February's, accounted in March, is not March's;
# 2022's and partition 4's are not the run's.
packet('mensal', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '3333333', '2023', '03', '40.40', None, None),
    row(DEV, '2', '3333333', '2023', '03', '80.00', 'S', 'Competência anterior'),
])
API = [('RAPI_Tipo', 'i'), ('RAPI_Exercicio', 4), ('RAPI_Competencia', 2), ('RAPI_Valor', 17)]
# The initial load: what the earlier exercises inscribed, oldest first, the month as stored.
packet('inicial', 'RPPS_APORTE_PERIODICO_INSCRIC', API, [
    row(API, '2', '2021', '12', '2000.50'),
    row(API, '1', '2022', '5', '1000.00'),
])

# ---- bids (licitacao.sql: the immediate-send load of 10/03/2023, entity 1 of partition 3) ----
ABERTURA = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'), ('PLIC_Tipo', 2),
            ('PLIC_LoteItem', 1), ('PLIC_DataAberturaSessaoPublica', 10), ('PLIC_DataLimEntrProposta', 10),
            ('PLIC_RegistroPreco', 1), ('PLIC_NomeRespJuridico', 50), ('PLIC_NumOAB', 10),
            ('PLIC_ValorEstimado', 17), ('PLIC_ValorCustoCopia', 17), ('PLIC_Objeto', 255),
            ('CMPLIC_NumPortaria', 16), ('PLIC_ParaMicroEmpresa', 'i'), ('PLIC_ExistePrevisaoAdesao', 1),
            ('PLIC_ExistePrevisaoParticipant', 1), ('PLIC_ValidadeRegistroPreco', 3), ('PLIC_DivulgadaNoPNCP', 1),
            ('PLIC_Internacional', 1), ('MD_Codigo', 'i'), ('RE_Codigo', 'i')]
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
PROCESSO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('CG_IdentificAutorProjeto', 20),
            ('PLIC_NUMPMIMPI', 16), ('PLIC_NUMLICITACAO', 16), ('PLIC_MODALIDADE', 2), ('PLIC_NUMATA', 16),
            ('PLIC_TipoParticipacao', 'i'), ('PLIC_CodigoTCEUGCarona', 7), ('PLIC_NumeroPlanejamento', 16),
            ('MLIC_CodigoPlanejamento', 2), ('PLICP_Data', 10), ('PLIC_SituacaoPlanejamento', 'i'),
            ('PLIC_Lei14133', 1), ('PLIC_IdPNCP', 28), ('PLIC_AmparoLegal', 'i')]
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
DOCUMENTO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLICP_Data', 10), ('PLIC_Situacao', 'i'),
             ('PLICPS_DataSituacao', 10), ('PLICPS_Situacao', 'i'), ('PLICPS_ContratacaoViavel', 1),
             ('PLICPDOC_TipoDocumento', 'i'), ('PLICPDOC_NumeroDocumento', 20), ('PLICPDOC_VeicComunicacao', 255),
             ('PLICPS_NomeArqPDF', 25)]
# The feasibility field is always empty here; the document's PDF under the situation's field name.
packet('envio', 'PROC_LICIT_PLANEJAMENTO_DOCUMENTO', DOCUMENTO, [
    row(DOCUMENTO, '000000012/2023', '5', '01/02/2023', '1', '10/02/2023', '15', None, '3', 'ETP 7/2023',
        'DIÁRIO OFICIAL DO MUNICÍPIO', 'PLICPDOC_12_2023.PDF'),
])
