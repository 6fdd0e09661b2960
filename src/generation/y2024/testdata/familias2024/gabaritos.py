# Expected packets of the 2024 layout over the fixtures of this folder, typed by hand
# from the court's 2024 layouts and the fixture rows.
from pacote import linha as row, packet
import licitacao_campos
import empenho_anos
from previdencia_campos import DEV, API, DA
from cadastro_campos import SOCIO
from licitacao_campos import PARTICIPANTE_ATA as PARTICIPANTE

# ---- pension fund (previdencia.sql: entity 3 of partition 3) ----
# The initial load sends the dues of month 00; complement and justification come from the
# group's first row (key 1), which has neither: both empty, no "N".
packet('inicial', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [row(DEV, '1', '3333333', '2024', '00', '150.25', None, None)])
# March: type 1 has no complement (empty), type 2 its own "S" and justification.
packet('mensal', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '3333333', '2024', '03', '40.40', None, None),
    row(DEV, '2', '3333333', '2024', '03', '80.00', 'S', 'Competência anterior'),
])
# The initial load: what the earlier exercises inscribed, oldest first.
packet('inicial', 'RPPS_APORTE_PERIODICO_INSCRIC', API, [
    row(API, '1', '2022', '05', '1000.00'),
    row(API, '2', '2023', '12', '2000.50'),
])
packet('mensal', 'RPPS_APORTE_PERIODICO_INSCRIC', API, [row(API, '1', '2024', '03', '500.00')])
PARC = [('LEI_Numero', 10), ('PARC_NUMERO', 10), ('UG_Codigo', 7), ('PARC_DataInicio', 10), ('PARC_DataFim', 10),
        ('PARC_ValPrincipalDevido', 17), ('PARC_ValEncargosDevido', 17), ('PARC_TotalDevido', 17),
        ('PARC_QtdeParcelas', 'i'), ('PARC_NomeArqPDF', 21)]
# As in 2025: the agreement of March of the exercise (2023's is not sent).
packet('mensal', 'RPPS_PARCELAMENTO', PARC, [row(PARC, '00031/2024', '0001', '3333333', '01/03/2024', '28/02/2029',
                                                 '48000.00', '4800.00', '52800.00', '60', 'PARC_2024_0001.PDF')])
# March's expense names its PDF, which is not exported.
packet('mensal', 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [row(DA, '1', '2024', '5000.00', '3', '1.75', 'DA_202403_01.PDF')])

# ---- bids (licitacao.sql: the immediate-send load of 10/03/2024, entity 1 of partition 3) ----
# Typed from the 2024 opening layout: name and width ('i' an integer), in packet order.
ABERTURA = [(c.split(':')[0], c.split(':')[1] if c.split(':')[1] == 'i' else int(c.split(':')[1])) for c in (
    'PLIC_Numero:16 MLIC_Codigo:2 PLIC_Data:10 PLIC_Situacao:i PLIC_Tipo:2 PLIC_LoteItem:1 '
    'PLIC_DataAberturaSessaoPublica:10 PLIC_DataLimEntrProposta:10 PLIC_RegistroPreco:1 PLIC_NomeRespJuridico:50 '
    'PLIC_NumOAB:10 PLIC_ValorEstimado:17 PLIC_ValorCustoCopia:17 PLIC_Objeto:255 CMPLIC_NumPortaria:16 '
    'PLIC_ParaMicroEmpresa:i PLIC_ExistePrevisaoAdesao:1 PLIC_ExistePrevisaoParticipant:1 '
    'PLIC_ValidadeRegistroPreco:3 PLIC_DivulgadaNoPNCP:1 PLIC_Internacional:1 MD_Codigo:i RE_Codigo:i').split()]
# The bid's date is DATAE even though the run asks for the notice's date (no notice date in
# 2024); the retified bid 21 is at situation 2 on its retification date. Lowest price (1), no
# items (lot-or-item 1, estimate 0.00), the copy's cost always 0.00, no session (the session on
# DATAE), no commission, no portal record; dispute mode 0.
abertura = dict(PLIC_Tipo='1', PLIC_LoteItem='1', PLIC_ValorEstimado='0.00', PLIC_ValorCustoCopia='0.00',
                CMPLIC_NumPortaria='00000000000/', PLIC_ParaMicroEmpresa='0', PLIC_DivulgadaNoPNCP='N',
                PLIC_Internacional='N', MD_Codigo='0')
packet('envio', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    dict(abertura, PLIC_Numero='00000000020/2024', MLIC_Codigo='13', PLIC_Data='02/03/2024', PLIC_Situacao='1',
         PLIC_DataAberturaSessaoPublica='02/03/2024', PLIC_DataLimEntrProposta='09/03/2024',
         PLIC_Objeto='MATERIAL DE LIMPEZA'),
    dict(abertura, PLIC_Numero='00000000021/2024', MLIC_Codigo='10', PLIC_Data='06/03/2024', PLIC_Situacao='2',
         PLIC_DataAberturaSessaoPublica='03/03/2024', PLIC_DataLimEntrProposta='08/03/2024',
         PLIC_Objeto='PROJETO DA PRAÇA'),
])

# ---- registry (cadastro.sql) ----
# The limited company's only partner is sent: the rule ER011 is not the 2024 layout's.
packet('envio', 'CADASTRO_GERAL_SOCIO', SOCIO,
       [row(SOCIO, '20.000.000/0001-20', '123.456.789-09', '01/06/2015', 'SOCIO UM', '1')])

# As in 2025: the process of each bid of the run, under Law 14.133 ("14.133", "14133"); the
# project's author the entity (CADCLI.CGC); no PNCP row: sequence 000000 and no legal basis.
PROCESSO = [(n, 'i' if n in ('PLIC_TipoParticipacao', 'PLIC_SituacaoPlanejamento', 'PLIC_AmparoLegal') else w)
            for n, w in [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20),
                         ('CG_IdentificAutorProjeto', 20), ('PLIC_NUMPMIMPI', 16), ('PLIC_NUMLICITACAO', 16),
                         ('PLIC_MODALIDADE', 2), ('PLIC_NUMATA', 16), ('PLIC_TipoParticipacao', 0),
                         ('PLIC_CodigoTCEUGCarona', 7), ('PLIC_NumeroPlanejamento', 16),
                         ('MLIC_CodigoPlanejamento', 2), ('PLICP_Data', 10), ('PLIC_SituacaoPlanejamento', 0),
                         ('PLIC_Lei14133', 1), ('PLIC_IdPNCP', 28), ('PLIC_AmparoLegal', 0)]]
processo = dict(CG_IdentificAutorProjeto='12.345.678/0001-90', PLIC_Lei14133='S', PLIC_AmparoLegal='0')
packet('envio', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(processo, PLIC_Numero='00000000020/2024', MLIC_Codigo='13', PLIC_IdPNCP='12345678000190-1-000000/2024'),
    dict(processo, PLIC_Numero='00000000021/2024', MLIC_Codigo='10', PLIC_IdPNCP='12345678000190-1-000000/2024'),
])

# ---- the families' shared bid sample under the 2024 module (escritores/testdata/licitacao_familia:
# licitacao.sql + atas.sql, the immediate-send load of 10/03/2026, entity 1 of partition 3) ----
# The participant of every minute's item is the client entity itself (entity 1's CADCLI.CGC,
# 12.345.678/0001-90), not the item's winner. Bid 40 (situation 5 published on 10/03, dated
# 02/03) under its own minute 123: item 1, 10 units. Bid 42 (situation 5 of 09/03, dated 04/03)
# with one minute per supplier: item 1 (3 units) under 900's minute 201, item 2 (7 units) under
# 901's 202. No lots; item situation 1.
participante = dict(MLIC_Codigo='13', PLIC_Situacao='5', PLIC_SituacaoItem='1', PLICLOTE_NumeroLote='0',
                    PLICATAI_TipoParticipacao='1', PLICATAI_CNPJParticipante='12.345.678/0001-90')
packet('amostra', 'PARTICIP_ATA_REG_PRECO_ITEM', PARTICIPANTE, [
    dict(participante, PLIC_Numero='00000000040/2026', PLIC_DataSituacao='10/03/2026', PLICATA_NumAta='00000000123/2026',
         PLIC_DataSituacaoItem='02/03/2026', IPLIC_NumeroItem='1', PLICATAI_Quantidade='10.00'),
    dict(participante, PLIC_Numero='00000000042/2026', PLIC_DataSituacao='09/03/2026', PLICATA_NumAta='00000000201/2026',
         PLIC_DataSituacaoItem='04/03/2026', IPLIC_NumeroItem='1', PLICATAI_Quantidade='3.00'),
    dict(participante, PLIC_Numero='00000000042/2026', PLIC_DataSituacao='09/03/2026', PLICATA_NumAta='00000000202/2026',
         PLIC_DataSituacaoItem='04/03/2026', IPLIC_NumeroItem='2', PLICATAI_Quantidade='7.00'),
])

# ---- the same sample's items and lots (licitacao.sql + itens.sql, bid 13 dated 03/03/2026), run
# with the option DtEdital "S": every bid date is CADLIC.DATAE, never its notice's publication
# (bid 10 dated 02/03, its notice published on 04/03; bid 13's notice of 04/03); the rectified
# bid 12 keeps its rectification date 07/03 ----
ITEM = licitacao_campos.ITEM
LOTE = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
        ('PLICLOTE_NumeroLote', 'i'), ('PLICLOTE_DescricaoLote', 255), ('PLICLOTE_QuantidadeItem', 13),
        ('PLICLOTE_ValEstimado', 17), ('PLICLOTE_LoteMicroEmpresa', 1)]
# Bid 10 (13, catalogue: court code and supplier unit, the digits of "12A" -> 12; price
# registration without maximum: 5 adhesions per unit, plus 1): 3 x 33.3333 = 99.9999 -> 100.00;
# 7000 x 0.0001 = 0.70; 1 x 1. Bid 13 (06, works and description: element, breakdown,
# sub-breakdown, "00" when null with unit 99, else RESMA's court unit 5 -> 05): lot 1 items 1
# (quantity 0: price and total 0) and 2 (2 x 10.50), lot 2 item 3 (1 x 5); a lot's item has no
# small-business flag. Bid 12 (50): rectified, situation 2; no sub-breakdown: unit 99. Bid 19
# (63, description only): 4 x 2.50, small business blank -> N. Situations: bid 10's and 13's
# published notice (model situation 1), bid 19 without a document (1).
b10 = dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1',
           PLICLOTE_NumeroLote='0')
b13 = dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', PLIC_Data='03/03/2026', PLIC_Situacao='1')
packet('amostra', 'ITEM_PROC_LICIT', ITEM, [
    dict(b10, IPLIC_NumeroItem='1', TIPL_CODIGO='123456', IPLIC_Quantidade='3.00',
         IPLIC_ValorUnitarioEstimado='33.3333', IPLIC_ValEstimado='100.00', IPLIC_QtdeGerenciadorParticip='16',
         IPLIC_QtdeCarona='15', IPLIC_ItemMicroEmpresa='S', UNDFRN_CODIGO='12'),
    dict(b10, IPLIC_NumeroItem='2', TIPL_CODIGO='654321', IPLIC_Quantidade='7000.00',
         IPLIC_ValorUnitarioEstimado='0.0001', IPLIC_ValEstimado='0.70', IPLIC_QtdeGerenciadorParticip='35001',
         IPLIC_QtdeCarona='35000', IPLIC_ItemMicroEmpresa='N', UNDFRN_CODIGO='12'),
    dict(b10, IPLIC_NumeroItem='3', TIPL_CODIGO='123456', IPLIC_Quantidade='1.00',
         IPLIC_ValorUnitarioEstimado='1.0000', IPLIC_ValEstimado='1.00', IPLIC_QtdeGerenciadorParticip='6',
         IPLIC_QtdeCarona='5', IPLIC_ItemMicroEmpresa='N', UNDFRN_CODIGO='12'),
    dict(b13, PLICLOTE_NumeroLote='1', IPLIC_NumeroItem='1', ELDE_Codigo='51', SELDE_Codigo='91',
         DELDE_Codigo='01', IPLIC_DescricaoItem='PAPEL A4', IPLIC_Quantidade='0.00', IPLIC_UnidadeMedida='05',
         IPLIC_ValorUnitarioEstimado='0.0000', IPLIC_ValEstimado='0.00'),
    dict(b13, PLICLOTE_NumeroLote='1', IPLIC_NumeroItem='2', ELDE_Codigo='51', SELDE_Codigo='91',
         DELDE_Codigo='00', IPLIC_DescricaoItem='PAPEL A4', IPLIC_Quantidade='2.00', IPLIC_UnidadeMedida='99',
         IPLIC_ValorUnitarioEstimado='10.5000', IPLIC_ValEstimado='21.00'),
    dict(b13, PLICLOTE_NumeroLote='2', IPLIC_NumeroItem='3', ELDE_Codigo='51', SELDE_Codigo='91',
         DELDE_Codigo='01', IPLIC_DescricaoItem='PAPEL A4', IPLIC_Quantidade='1.00', IPLIC_UnidadeMedida='05',
         IPLIC_ValorUnitarioEstimado='5.0000', IPLIC_ValEstimado='5.00'),
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', PLIC_Data='07/03/2026', PLIC_Situacao='2',
         PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1', ELDE_Codigo='39', SELDE_Codigo='16', DELDE_Codigo='00',
         IPLIC_DescricaoItem='CANETA', IPLIC_Quantidade='1.00', IPLIC_UnidadeMedida='99',
         IPLIC_ValorUnitarioEstimado='2.0000', IPLIC_ValEstimado='2.00', IPLIC_ItemMicroEmpresa='S'),
    dict(PLIC_Numero='00000000019/2026', MLIC_Codigo='63', PLIC_Data='07/03/2026', PLIC_Situacao='1',
         PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1', IPLIC_DescricaoItem='PAPEL A4', IPLIC_Quantidade='4.00',
         IPLIC_UnidadeMedida='05', IPLIC_ValorUnitarioEstimado='2.5000', IPLIC_ValEstimado='10.00',
         IPLIC_ItemMicroEmpresa='N'),
])
# Bid 13's lots: the count of their item rows and the sum of quantity x price (0 x 10 + 2 x 10.50;
# 1 x 5); lot 2 without description.
packet('amostra', 'PROC_LICIT_LOTE', LOTE, [
    dict(b13, PLICLOTE_NumeroLote='1', PLICLOTE_DescricaoLote='LOTE DE PAPEL', PLICLOTE_QuantidadeItem='2.00',
         PLICLOTE_ValEstimado='21.00', PLICLOTE_LoteMicroEmpresa='S'),
    dict(b13, PLICLOTE_NumeroLote='2', PLICLOTE_QuantidadeItem='1.00', PLICLOTE_ValEstimado='5.00',
         PLICLOTE_LoteMicroEmpresa='N'),
])

# ---- the families' commitment sample (escritores/testdata/empenho/mes.sql, March 2026, entity 1
# of partition 3) under the 2024 module, commitment 1234567 (ground 2, inexigibility) put under
# bid 7 (process 000012/26, electronic trading session 13) ----
EMP = empenho_anos.EMP
# Allocation 10: organ 02, unit 01 -> 001, function 8, project 2001 without court code (2, 0, 001),
# source group 1, revenue item 500, destination 1 -> 0000001. Allocation 11: project 1002's
# court code 10020, no source (0, 000, 0000000). The supplier's CNPJ punctuated.
f10 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='8', SFN_Codigo='244', PRG_Codigo='0010',
           PRAT_Numero='20001', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000001',
           CG_Identificacao='12.345.678/0001-95')
f11 = dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0020',
           PRAT_Numero='10020', DRGRP_Codigo='0', DRESP_Codigo='000', DESTREC_CODIGO='0000000',
           CG_Identificacao='12.345.678/0001-95')
# 15 (ordinary, two rows in the month, each its own amount): social assistance 1 on function 08,
# contract 15/2026 (instrument 1), ground derived 1 (no process flag) and bid 000012/26 kept.
e15 = dict(f10, EMP_Numero='000015/2026', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='30',
           SELDE_Codigo='01', EMP_Descricao='AQUISIÇÃO DE CESTAS BÁSICAS', EMP_Tipo='3',
           EMP_BenefAssistenciaSocial='1', EMP_InstrumentoContrato='1', EMP_FundamentoCompraDireta='1',
           PLIC_Numero='00000000012/2026', MLIC_Codigo='13')
packet('amostra', 'EMPENHO', EMP, [
    dict(e15, EMP_Data='05/03/2026', EMP_Valor='1000.00'),
    dict(e15, EMP_Data='20/03/2026', EMP_Valor='500.00'),
    # 16, an estimate (1) without history, of function 10 (no beneficiary); ground 30 with the
    # waiver's process flag S; agreement 0042/2025 with its amendment 00001/26
    dict(f11, EMP_Numero='000016/2026', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39',
         SELDE_Codigo='22', EMP_Data='10/03/2026', EMP_Tipo='1', EMP_Valor='250.50', EMP_InstrumentoContrato='3',
         EMP_TipoDespesaRPPS='3', EMP_FundamentoCompraDireta='30', EMP_CompraDiretaProcesso='S',
         CONV_Numero='00000000042/2025', CONV_NumAditivo='00000000001/2026'),
    # 17, global (2), element 51: work 2's engineering type 4; function 08 without assistance type
    # (empty); blank contract (3); ground 0
    dict(f10, EMP_Numero='000017/2026', CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='51',
         SELDE_Codigo='91', EMP_Data='12/03/2026', EMP_Descricao='MANUTENÇÃO DE VIAS', EMP_Tipo='2',
         EMP_Valor='80.00', EMP_InstrumentoContrato='3', EMP_TipoServicoEngenharia='4',
         EMP_FundamentoCompraDireta='0'),
    # 1234567 (the family's cut to six digits), ground 2: no bid number nor modality, though the
    # commitment names bid 7; element 3606 with an empty engineering type
    dict(f11, EMP_Numero='123456/2026', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='36',
         SELDE_Codigo='06', EMP_Data='15/03/2026', EMP_Descricao='SERVIÇOS DE REFORMA', EMP_Tipo='3',
         EMP_Valor='10.00', EMP_InstrumentoContrato='3', EMP_FundamentoCompraDireta='2'),
])
