# Expected bid packets of the immediate-send load of 10/03/2026 (partition 3, entity 1): every
# file of envio/, each over licitacao.sql and the fixtures its section names. Fields typed from
# the court's layouts, rows walked by hand over the fixture rows.
from pacote import packet
import licitacao_campos

PROCESSO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('CG_IdentificAutorProjeto', 20),
            ('PLIC_NUMPMIMPI', 16), ('PLIC_NUMLICITACAO', 16), ('PLIC_MODALIDADE', 2), ('PLIC_NUMATA', 16),
            ('PLIC_TipoParticipacao', 'i'), ('PLIC_CodigoTCEUGCarona', 7), ('PLIC_NumeroPlanejamento', 16),
            ('MLIC_CodigoPlanejamento', 2), ('PLICP_Data', 10), ('PLIC_SituacaoPlanejamento', 'i'),
            ('PLIC_IdPNCP', 28), ('PLIC_AmparoLegal', 'i')]
COMISSAO = [('CMPLIC_NumPortaria', 16), ('CMPLIC_DataPortaria', 10), ('CMPLIC_NomeArqPDF', 23)]
MEMBRO = [('CMPLIC_NumPortaria', 16), ('MCMPLIC_Tipo', 1), ('MCMPLIC_NumSequencial', 'i'), ('MCMPLIC_Funcao', 1),
          ('CG_Identificacao', 20)]

CNPJ = '12.345.678/0001-90'  # entity 1's CADCLI.CGC of partition 3
# The run's bids of entity 1 (15 was sent, 16 has another date, 17 is entity 2's, 18 partition
# 4's). A bid is its number and modality: 13 shares 10's number under modality 06 and has a
# record of its own; 14 repeats 10's number and modality and has none. The PNCP control number:
# the CNPJ's digits, the kind (1; 3 for the inexigibility without public call; 1 for the dispensa
# with one), the portal sequence (000000 without a portal row) and DATAE's year (0000 without).
packet('envio', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_IdentificAutorProjeto=CNPJ,
         PLIC_IdPNCP='12345678000190-1-000015/2026', PLIC_AmparoLegal='3'),
    # the adhesion (17): the managing organ, its process, modality and minute, participation 2
    # (CARONA "S"); the organ has no court unit code (a finding, the field empty)
    dict(PLIC_Numero='00000000011/2026', MLIC_Codigo='17', CG_Identificacao='98.765.432/0001-10',
         CG_IdentificAutorProjeto=CNPJ, PLIC_NUMLICITACAO='00000000045/2025', PLIC_MODALIDADE='05',
         PLIC_NUMATA='00000000007/2025', PLIC_TipoParticipacao='2', PLIC_IdPNCP='12345678000190-1-000000/2026',
         PLIC_AmparoLegal='1'),
    # the competition of plan 4/2026 (modality 5, published 01/02, situation 1)
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', CG_IdentificAutorProjeto=CNPJ,
         PLIC_NUMPMIMPI='0000000000000003', PLIC_NumeroPlanejamento='000000004/2026', MLIC_CodigoPlanejamento='05',
         PLICP_Data='01/02/2026', PLIC_SituacaoPlanejamento='1', PLIC_IdPNCP='12345678000190-1-000003/2026',
         PLIC_AmparoLegal='2'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', CG_IdentificAutorProjeto=CNPJ,
         PLIC_IdPNCP='12345678000190-1-000000/0000', PLIC_AmparoLegal='0'),
    # a planned modality (63) without plan nor PMI number; legal basis of its portal row
    dict(PLIC_Numero='00000000019/2026', MLIC_Codigo='63', CG_IdentificAutorProjeto=CNPJ,
         PLIC_NUMPMIMPI='0000000000000000', MLIC_CodigoPlanejamento='00', PLICP_Data='00/00/0000',
         PLIC_SituacaoPlanejamento='0', PLIC_IdPNCP='12345678000190-3-000007/2026', PLIC_AmparoLegal='5'),
])
# Commissions of the run's bids: 1 (bids 10 and 11, one record; "Port. 012/2026" keeps its
# digits 0122026, the year's too) and 2 ("S/N" has no digit: 0, with a finding instead of a
# stopped run). Commission 3 runs only the sent bid 15 and entity 2's bid 17.
packet('envio', 'COMISSAO_PROC_LICIT', COMISSAO, [
    dict(CMPLIC_NumPortaria='00000122026/2026', CMPLIC_DataPortaria='05/01/2026',
         CMPLIC_NomeArqPDF='CMPLIC_202603_00001.PDF'),
    dict(CMPLIC_NumPortaria='00000000000/2026', CMPLIC_DataPortaria='10/02/2026'),
])
# Their members by code: roles "PRESIDENTE" 2, "SECRETÁRIO" 3, the lower-case "presidente" 1
# (the test is case-sensitive), "PREGOEIRO" 2; CPFs punctuated whether stored so or not.
packet('envio', 'MEMBRO_COMISSAO_PROC_LICIT', MEMBRO, [
    dict(CMPLIC_NumPortaria='00000122026/2026', MCMPLIC_Tipo='1', MCMPLIC_NumSequencial='1', MCMPLIC_Funcao='2',
         CG_Identificacao='123.456.789-09'),
    dict(CMPLIC_NumPortaria='00000122026/2026', MCMPLIC_Tipo='1', MCMPLIC_NumSequencial='2', MCMPLIC_Funcao='3',
         CG_Identificacao='987.654.321-00'),
    dict(CMPLIC_NumPortaria='00000122026/2026', MCMPLIC_Tipo='1', MCMPLIC_NumSequencial='3', MCMPLIC_Funcao='1',
         CG_Identificacao='111.222.333-44'),
    dict(CMPLIC_NumPortaria='00000000000/2026', MCMPLIC_Tipo='1', MCMPLIC_NumSequencial='4', MCMPLIC_Funcao='2',
         CG_Identificacao='555.666.777-88'),
])

# ---- the bids' budget (items of licitacao.sql) ----
DOTACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('DOT_CodigoResumido', 51)]
ORGAO_DEMANDANTE = [('ORG_CODIGO', 2), ('MLIC_Codigo', 2), ('PLIC_Numero', 16)]
# Allocation code: organ, "0" + unit, function, subfunction, programme, action (2001 without
# court number: 20001; 2005's 20099), category, group, modality, element, the request item's
# sub-element, fund group, source (3 digits) and destination (7), joined by ".". Bid 10's items
# fall on lines 1 (twice: one record) and 2; bid 13 (number 10, modality 06) on line 2. Bid 11's
# item names a request that does not exist: every part empty but the unit's "0" and the padded
# source and destination (a finding, the record written).
LINHA1 = '02.001.04.122.0001.20001.3.3.90.30.01.1.500.1001000'
LINHA2 = '03.002.12.361.0002.20099.4.4.90.52.00.1.540.1500000'
packet('envio', 'PROCESSO_LICITATORIO_DOTACAO', DOTACAO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', DOT_CodigoResumido=LINHA1),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', DOT_CodigoResumido=LINHA2),
    dict(PLIC_Numero='00000000011/2026', MLIC_Codigo='17', DOT_CodigoResumido='.0...........000.0000000'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', DOT_CodigoResumido=LINHA2),
])
# The organs of those lines, once per bid; bid 11's line has none.
packet('envio', 'PROC_LICIT_ORGAO_DEMANDANTE', ORGAO_DEMANDANTE, [
    dict(ORG_CODIGO='02', MLIC_Codigo='13', PLIC_Numero='00000000010/2026'),
    dict(ORG_CODIGO='03', MLIC_Codigo='13', PLIC_Numero='00000000010/2026'),
    dict(MLIC_Codigo='17', PLIC_Numero='00000000011/2026'),
    dict(ORG_CODIGO='03', MLIC_Codigo='06', PLIC_Numero='00000000010/2026'),
])

# ---- situations (licitacao.sql + situacao.sql) ----
SITUACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
            ('PLIC_DataJulgamentoProposta', 10), ('PLIC_DataAdjudicacao', 10), ('PLIC_ValTotalHomologado', 17)]
# The situation of each bid's latest document with a situation and the first publication date
# of its latest published one. 10: homologated (document 110 of 09/03, published that day),
# judged 08/03, adjudicated 09/03, VALOR1. 11: an extension (4) of an adhesion, sent as 12; no
# published document with a situation (00/00/0000); a public call without final results: 0.00.
# 13 (number 10, modality 06): homologated on 07/03, no judging date, its public-call total
# from the last session's final results: 250.255 -> 250.26 (public-call value), 120.50 (the quota
# of item 2's cost centre 1; not the 79.50 of cost centre 2), 80.00 (quoted) = 450.76. 19: revoked (10) on 09/03. 12 is still at its opening; 14 has no
# document.
packet('envio', 'PROCESSO_LICITATORIO_SITUACAO', SITUACAO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', PLIC_Situacao='5', PLIC_DataSituacao='09/03/2026',
         PLIC_DataJulgamentoProposta='08/03/2026', PLIC_DataAdjudicacao='09/03/2026',
         PLIC_ValTotalHomologado='1500.50'),
    dict(PLIC_Numero='00000000011/2026', MLIC_Codigo='17', PLIC_Situacao='12', PLIC_DataSituacao='00/00/0000',
         PLIC_ValTotalHomologado='0.00'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', PLIC_Situacao='5', PLIC_DataSituacao='07/03/2026',
         PLIC_DataJulgamentoProposta='00/00/0000', PLIC_DataAdjudicacao='07/03/2026',
         PLIC_ValTotalHomologado='450.76'),
    dict(PLIC_Numero='00000000019/2026', MLIC_Codigo='63', PLIC_Situacao='10', PLIC_DataSituacao='09/03/2026'),
])

# ---- items, lots and decisions (licitacao.sql + itens.sql) ----
ITEM = licitacao_campos.ITEM
ITEM_SITUACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
                 ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('MFRAC_Codigo', 'i'),
                 ('IPLICS_Motivo', 255), ('PLIC_SituacaoPLS', 'i'), ('PLIC_DataSituacaoPLS', 10),
                 ('IPLICS_NomeArqPDF', 23)]
CANC_ITEM = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
             ('IPLIC_NumeroItem', 'i'), ('PLICLOTE_NumeroLote', 'i'), ('CILIC_Data', 10), ('CILIC_Motivo', 255)]
LOTE = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
        ('PLICLOTE_NumeroLote', 'i'), ('PLICLOTE_DescricaoLote', 255), ('PLICLOTE_QuantidadeItem', 13),
        ('PLICLOTE_ValEstimado', 17), ('PLICLOTE_LoteMicroEmpresa', 1)]
CANC_LOTE = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
             ('PLICLOTE_NumeroLote', 'i'), ('CLLIC_Data', 10), ('CLLIC_Motivo', 255)]

b10 = dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1',
           PLICLOTE_NumeroLote='0')
# bid 13: number 10, modality 06, no DATAE, by lot ("GLOBAL"), opened (its notice's situation 1)
b13 = dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', PLIC_Data='00/00/0000', PLIC_Situacao='1')
# Items in process-number order. Bid 10 (13: product type and supplier unit, digits of "12A"
# -> 12; price registration without maximum of adhesions: 5 per unit, plus 1 for the manager):
# 3 x 33.3333 = 99.9999 -> 100.00, unit price 33.3333; 7000 x 0.0001 = 0.70, unit 0.0001; 1 x 1.
# Bid 13 (06: elements, description and unit): item 1 of quantity 0 (unit price and total 0),
# item 2 without sub-element (00: unit 99), item 3 in lot 2; no small-business flag in a lot.
# Bid 12 (50), rectified on 07/03: situation 2 and that date. Bid 19 (63: description and unit
# only) without any situation document: 1.
packet('envio', 'ITEM_PROC_LICIT', ITEM, [
    dict(b10, IPLIC_NumeroItem='1', TIPL_CODIGO='123456', IPLIC_Quantidade='3.00',
         IPLIC_ValorUnitarioEstimado='33.3333', IPLIC_ValEstimado='100.00', IPLIC_QtdeGerenciadorParticip='16',
         IPLIC_QtdeCarona='15', IPLIC_ItemMicroEmpresa='S', UNDFRN_CODIGO='12'),
    dict(b10, IPLIC_NumeroItem='2', TIPL_CODIGO='654321', IPLIC_Quantidade='7000.00',
         IPLIC_ValorUnitarioEstimado='0.0001', IPLIC_ValEstimado='0.70', IPLIC_QtdeGerenciadorParticip='35001',
         IPLIC_QtdeCarona='35000', IPLIC_ItemMicroEmpresa='N', UNDFRN_CODIGO='12'),
    dict(b10, IPLIC_NumeroItem='3', TIPL_CODIGO='123456', IPLIC_Quantidade='1.00', IPLIC_ValorUnitarioEstimado='1.0000',
         IPLIC_ValEstimado='1.00', IPLIC_QtdeGerenciadorParticip='6', IPLIC_QtdeCarona='5', IPLIC_ItemMicroEmpresa='N',
         UNDFRN_CODIGO='12'),
    dict(b13, PLICLOTE_NumeroLote='1', IPLIC_NumeroItem='1', ELDE_Codigo='51', SELDE_Codigo='91', DELDE_Codigo='01',
         IPLIC_DescricaoItem='PAPEL A4', IPLIC_Quantidade='0.00', IPLIC_UnidadeMedida='05',
         IPLIC_ValorUnitarioEstimado='0.0000', IPLIC_ValEstimado='0.00'),
    dict(b13, PLICLOTE_NumeroLote='1', IPLIC_NumeroItem='2', ELDE_Codigo='51', SELDE_Codigo='91', DELDE_Codigo='00',
         IPLIC_DescricaoItem='PAPEL A4', IPLIC_Quantidade='2.00', IPLIC_UnidadeMedida='99',
         IPLIC_ValorUnitarioEstimado='10.5000', IPLIC_ValEstimado='21.00'),
    dict(b13, PLICLOTE_NumeroLote='2', IPLIC_NumeroItem='3', ELDE_Codigo='51', SELDE_Codigo='91', DELDE_Codigo='01',
         IPLIC_DescricaoItem='PAPEL A4', IPLIC_Quantidade='1.00', IPLIC_UnidadeMedida='05',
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
# Decisions of the last sessions. Bid 10 (by item, homologated on 09/03: later situation 5):
# item 1 deserted (D: 1); item 2 undecided with only a disqualified supplier's bid (2); item 3
# undecided without bids (no record). Bid 13 (by lot): lot 1 annulled (A: 3) for its two items,
# lot 2 undecided (2). Bid 12: item 1 failed (F: 2), rectified: situation 2 and later 6 on 07/03.
packet('envio', 'ITEM_PROC_LICIT_SITUACAO', ITEM_SITUACAO, [
    dict(b10, IPLIC_NumeroItem='1', MFRAC_Codigo='1', PLIC_SituacaoPLS='5', PLIC_DataSituacaoPLS='09/03/2026'),
    dict(b10, IPLIC_NumeroItem='2', MFRAC_Codigo='2', PLIC_SituacaoPLS='5', PLIC_DataSituacaoPLS='09/03/2026'),
    dict(b13, PLICLOTE_NumeroLote='1', IPLIC_NumeroItem='1', MFRAC_Codigo='3', PLIC_SituacaoPLS='0'),
    dict(b13, PLICLOTE_NumeroLote='1', IPLIC_NumeroItem='2', MFRAC_Codigo='3', PLIC_SituacaoPLS='0'),
    dict(b13, PLICLOTE_NumeroLote='2', IPLIC_NumeroItem='3', MFRAC_Codigo='2', PLIC_SituacaoPLS='0'),
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', PLIC_Data='07/03/2026', PLIC_Situacao='2',
         PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1', MFRAC_Codigo='2', PLIC_SituacaoPLS='6',
         PLIC_DataSituacaoPLS='07/03/2026'),
])
# Items of bids ended without contract: 13 revoked (phase 7), 19 deserted (phase 5; no situation
# document: 0). Bid 12 is in phase 3.
packet('envio', 'CANCELAMENTO_ITEM_PROC_LICIT', CANC_ITEM, [
    dict(b13, IPLIC_NumeroItem='1', PLICLOTE_NumeroLote='1', CILIC_Data='00/00/0000', CILIC_Motivo='REVOGADA'),
    dict(b13, IPLIC_NumeroItem='2', PLICLOTE_NumeroLote='1', CILIC_Data='00/00/0000', CILIC_Motivo='REVOGADA'),
    dict(b13, IPLIC_NumeroItem='3', PLICLOTE_NumeroLote='2', CILIC_Data='00/00/0000', CILIC_Motivo='REVOGADA'),
    dict(PLIC_Numero='00000000019/2026', MLIC_Codigo='63', PLIC_Data='07/03/2026', PLIC_Situacao='0',
         IPLIC_NumeroItem='1', PLICLOTE_NumeroLote='0', CILIC_Data='07/03/2026', CILIC_Motivo='DESERTA'),
])
# Bid 13's lots: the count of their items and the sum of quantity x price (0 x 10 + 2 x 10.50;
# 1 x 5); lot 2 without description.
packet('envio', 'PROC_LICIT_LOTE', LOTE, [
    dict(b13, PLICLOTE_NumeroLote='1', PLICLOTE_DescricaoLote='LOTE DE PAPEL', PLICLOTE_QuantidadeItem='2.00',
         PLICLOTE_ValEstimado='21.00', PLICLOTE_LoteMicroEmpresa='S'),
    dict(b13, PLICLOTE_NumeroLote='2', PLICLOTE_QuantidadeItem='1.00', PLICLOTE_ValEstimado='5.00',
         PLICLOTE_LoteMicroEmpresa='N'),
])
packet('envio', 'CANCELAMENTO_PROC_LICIT_LOTE', CANC_LOTE, [
    dict(b13, PLICLOTE_NumeroLote='1', CLLIC_Data='00/00/0000', CLLIC_Motivo='REVOGADA'),
    dict(b13, PLICLOTE_NumeroLote='2', CLLIC_Data='00/00/0000', CLLIC_Motivo='REVOGADA'),
])

# ---- bidding plans (licitacao.sql + planejamento.sql) ----
PLANO = [('PLIC_NUMERO', 16), ('MLIC_CODIGO', 2), ('PLICP_DATA', 10), ('PLIC_SITUACAO', 'i'), ('PLICP_TIPO', 'i'),
         ('PLICP_OBJETO', 255), ('PLICP_VALOR', 17), ('PLICP_NOMEARQPDF', 22)]
PLANO_DOC = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLICP_Data', 10), ('PLIC_Situacao', 'i'),
             ('PLICPS_DataSituacao', 10), ('PLICPS_Situacao', 'i'), ('PLICPDOC_TipoDocumento', 'i'),
             ('PLICPDOC_NumeroDocumento', 20), ('PLICPDOC_VeicComunicacao', 255), ('PLICPDOC_NomeArqPDF', 25)]
PLANO_SIT = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLICP_Data', 10), ('PLIC_Situacao', 'i'),
             ('PLICPS_DataSituacao', 10), ('PLICPS_Situacao', 'i'), ('PLICPS_ContratacaoViavel', 1), ('EE_Codigo', 'i'),
             ('ME_Codigo', 'i'), ('PLICPS_NomeArqPDF', 23)]
# The plans tied to the run's bids: 4/2026 (bids 10 and 12: reported once, as two equal records
# would report the same plan twice) and 7/2026 (bid 19); entity 2's plan 9 is not. The plan's
# modality as stored (not padded); 7/2026's object of 9 characters is written all the same.
p4 = dict(PLIC_Numero='00000000004/2026', MLIC_Codigo='5', PLICP_Data='01/02/2026', PLIC_Situacao='1')
p7 = dict(PLIC_Numero='00000000007/2026', MLIC_Codigo='6', PLICP_Data='01/03/2026', PLIC_Situacao='1')
packet('envio', 'PROC_LICIT_PLANEJAMENTO', PLANO, [
    dict(PLIC_NUMERO='00000000004/2026', MLIC_CODIGO='5', PLICP_DATA='01/02/2026', PLIC_SITUACAO='1', PLICP_TIPO='2',
         PLICP_OBJETO='AQUISIÇÃO DE MERENDA ESCOLAR', PLICP_VALOR='15000.50', PLICP_NOMEARQPDF='PLICP_202603_00001.PDF'),
    dict(PLIC_NUMERO='00000000007/2026', MLIC_CODIGO='6', PLICP_DATA='01/03/2026', PLIC_SITUACAO='1', PLICP_TIPO='1',
         PLICP_OBJETO='123456789', PLICP_VALOR='0.00', PLICP_NOMEARQPDF='PLICP_202603_00002.PDF'),
])
# Their situations' documents: 4/2026's of situation 18 (20/02) and 7/2026's of situation 1.
packet('envio', 'PROC_LICIT_PLANEJAMENTO_DOCUMENTO', PLANO_DOC, [
    dict(p4, PLICPS_DataSituacao='20/02/2026', PLICPS_Situacao='18', PLICPDOC_TipoDocumento='2',
         PLICPDOC_NumeroDocumento='DOC-1', PLICPDOC_VeicComunicacao='DIÁRIO OFICIAL',
         PLICPDOC_NomeArqPDF='PLICPDOC_202603_00001.PDF'),
    dict(p7, PLICPS_DataSituacao='02/03/2026', PLICPS_Situacao='1', PLICPDOC_TipoDocumento='1',
         PLICPDOC_NumeroDocumento='DOC-7', PLICPDOC_VeicComunicacao='MURAL',
         PLICPDOC_NomeArqPDF='PLICPDOC_202603_00002.PDF'),
])
# Their situations: 15 carries only the viability mark (not marked: N), 18 only the event (3),
# 20 only the reason (not filled in: 0); situation 1 none of them.
packet('envio', 'PROC_LICIT_PLANEJAMENTO_SITUACAO', PLANO_SIT, [
    dict(p4, PLICPS_DataSituacao='10/02/2026', PLICPS_Situacao='15', PLICPS_ContratacaoViavel='N',
         PLICPS_NomeArqPDF='PLICPS_202603_00001.PDF'),
    dict(p4, PLICPS_DataSituacao='20/02/2026', PLICPS_Situacao='18', EE_Codigo='3',
         PLICPS_NomeArqPDF='PLICPS_202603_00002.PDF'),
    dict(p4, PLICPS_DataSituacao='25/02/2026', PLICPS_Situacao='20', ME_Codigo='0'),
    dict(p7, PLICPS_DataSituacao='02/03/2026', PLICPS_Situacao='1'),
])

# ---- participants and subcontracting (licitacao.sql + itens.sql + participantes.sql) ----
PARTICIPANTE = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('PTPLIC_Tipo', 1),
                ('PPLIC_NumDAMCustoCopiaEdital', 16)]
SUBCONTRATACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
                  ('PLICLOTE_NumeroLote', 'i'), ('CG_Identificacao', 20), ('IPLIC_NumeroItem', 'i'),
                  ('SPLI_IdentifSubcontratado', 20), ('SPLI_ValorSubcontratacao', 17),
                  ('SPLI_PercentualSubcontratacao', 6)]
# The suppliers of each bid's latest session, once each: bid 10's session 2 (800, and 802 listed
# twice; 801 was only in session 1), bid 12's session 1 (801).
packet('envio', 'PARTICIPANTE_PROC_LICIT', PARTICIPANTE, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_Identificacao='11.222.333/0001-44', PTPLIC_Tipo='2'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_Identificacao='99.888.777/0001-66', PTPLIC_Tipo='2'),
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', CG_Identificacao='123.456.789-01', PTPLIC_Tipo='2'),
])
# The run entity's awarded results with a value: 802 on bid 10's item 1 (0.004: at least 0.01;
# no lots, so percentage 0.00) and 801 on bid 13's item 3 in lot 2 (120.50 and 12.5 %). 802's
# item 3 reads 0 and 800 was not awarded (sub-item 0). The subcontracted party is the supplier's
# document unpunctuated.
packet('envio', 'SUBCONTRATACAO_PROC_LICIT', SUBCONTRATACAO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1',
         PLICLOTE_NumeroLote='0', CG_Identificacao='99.888.777/0001-66', IPLIC_NumeroItem='1',
         SPLI_IdentifSubcontratado='99888777000166', SPLI_ValorSubcontratacao='0.01',
         SPLI_PercentualSubcontratacao='0.00'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', PLIC_Data='00/00/0000', PLIC_Situacao='1',
         PLICLOTE_NumeroLote='2', CG_Identificacao='123.456.789-01', IPLIC_NumeroItem='3',
         SPLI_IdentifSubcontratado='12345678901', SPLI_ValorSubcontratacao='120.50',
         SPLI_PercentualSubcontratacao='12.50'),
])

# ---- bids by item and lot, and the homologated items (licitacao.sql + participacao.sql) ----
PARTICIPACAO_ITEM = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
                     ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('PLIC_SituacaoPLS', 'i'),
                     ('PLIC_DataSituacaoPLS', 10), ('CG_Identificacao', 20), ('PCPLIC_Vencedor', 1),
                     ('PCPLIC_Habilitado', 1), ('PCPLIC_TipoParticipacao', 1), ('PCPLIC_DataProposta', 10),
                     ('PCPLIC_QuantidadeCotada', 13), ('PCPLIC_TipoValor', 1), ('PCPLIC_ValorUnitarioCotado', 19),
                     ('PCPLIC_ValorCotado', 17), ('PCPLIC_ValorPropostaOriginal', 17),
                     ('PCPLIC_PercentualPropostaOrig', 6), ('PCPLIC_Percentual', 6),
                     ('PCPLIC_PrefereMicroempresa', 1), ('PCPLIC_SaneamMicroempresa', 1)]
PARTICIPACAO_LOTE = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
                     ('CG_Identificacao', 20), ('PLICLOTE_NumeroLote', 'i'), ('PCPLICLOTE_Vencedor', 1),
                     ('PLIC_DataSituacaoPLS', 10), ('PLIC_SituacaoPLS', 'i'), ('PCPLICLOTE_DataProposta', 10),
                     ('PCPLICLOTE_TipoValor', 1), ('PCPLICLOTE_Percentual', 6), ('PCPLICLOTE_ValorCotado', 17),
                     ('PCPLICLOTE_TipoParticipacao', 1), ('PCPLICLOTE_Habilitado', 1),
                     ('PCPLICLOTE_SaneamMicroEmpresa', 1), ('PCPLICLOTE_PrefereMicroEmpresa', 1),
                     ('PCPLICLOTE_ValorPropostaOrig', 17), ('PCPLICLOTE_PercPropostaOrig', 6)]
HOMOLOG = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
           ('PLICLOTE_NumeroLote', 'i'), ('PLIC_SituacaoPLS', 'i'), ('PLIC_DataSituacaoPLS', 10),
           ('CG_Identificacao', 20), ('PCPLICLOTE_Vencedor', 1), ('IPLIC_NumeroItem', 'i'),
           ('PLICLOTEIH_Quantidade', 13), ('PLICLOTEIH_ValorUnitario', 19), ('PLICLOTEIH_ValorTotal', 17)]
ALFA, BETA, GAMA = '11.111.111/0001-11', '22.222.222/0001-22', '33.333.333/0001-33'

# Bids 30, 31 and 32 are not judged by global price. None has bids in the last session, so every
# supplier starts qualified. The proposals carry no lot (0). Participation type 1 only for the
# small-business product P31.
b30 = dict(PLIC_Numero='00000000030/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1',
           PLICLOTE_NumeroLote='0', PLIC_SituacaoPLS='5', PLIC_DataSituacaoPLS='09/03/2026',
           PCPLIC_DataProposta='03/03/2026', PCPLIC_TipoValor='1', PCPLIC_SaneamMicroempresa='N')
b32 = dict(PLIC_Numero='00000000032/2026', MLIC_Codigo='08', PLIC_Data='03/03/2026', PLIC_Situacao='1',
           PLICLOTE_NumeroLote='0', PLIC_SituacaoPLS='5', PLIC_DataSituacaoPLS='08/03/2026',
           PCPLIC_DataProposta='04/03/2026', PCPLIC_TipoValor='1', PCPLIC_SaneamMicroempresa='S',
           PCPLIC_TipoParticipacao='2', PCPLIC_Vencedor='S', PCPLIC_Habilitado='S', PCPLIC_PrefereMicroempresa='N')
packet('envio', 'PARTICIPACAO_PROC_LICIT_ITEM', PARTICIPACAO_ITEM, [
    # 30/1: the winner at 1500 for 3 (unit 500); the other quotes 0 and so is not qualified,
    # without values, though its quantity stays.
    dict(b30, IPLIC_NumeroItem='1', CG_Identificacao=ALFA, PCPLIC_Vencedor='S', PCPLIC_Habilitado='S',
         PCPLIC_TipoParticipacao='2', PCPLIC_QuantidadeCotada='3.00', PCPLIC_ValorUnitarioCotado='500.0000',
         PCPLIC_ValorCotado='1500.00', PCPLIC_ValorPropostaOriginal='1500.00', PCPLIC_PrefereMicroempresa='N'),
    dict(b30, IPLIC_NumeroItem='1', CG_Identificacao=BETA, PCPLIC_Vencedor='N', PCPLIC_Habilitado='N',
         PCPLIC_TipoParticipacao='2', PCPLIC_QuantidadeCotada='3.00'),
    # 30/2 revoked: neither mark, no values. 30/3 failed: no record.
    dict(b30, IPLIC_NumeroItem='2', CG_Identificacao=GAMA, PCPLIC_Vencedor='N', PCPLIC_Habilitado='N',
         PCPLIC_TipoParticipacao='1'),
    # 31 rectified on 07/03 (situation 2, that date), phase 7 (6, no homologation date), by
    # percentage: the final 12.5 % also stands for the proposal's 0; no values.
    dict(PLIC_Numero='00000000031/2026', MLIC_Codigo='13', PLIC_Data='07/03/2026', PLIC_Situacao='2',
         PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1', PLIC_SituacaoPLS='6', PLIC_DataSituacaoPLS='00/00/0000',
         CG_Identificacao=ALFA, PCPLIC_Vencedor='S', PCPLIC_Habilitado='S', PCPLIC_TipoParticipacao='2',
         PCPLIC_DataProposta='02/03/2026', PCPLIC_TipoValor='2', PCPLIC_PercentualPropostaOrig='12.50',
         PCPLIC_Percentual='12.50', PCPLIC_PrefereMicroempresa='N', PCPLIC_SaneamMicroempresa='A'),
    # 32, a public call of DIS1: every confirmed result wins. Item 1 valued by the supplier's share
    # (20 for 2), the proposal's value 10 kept as the original; item 2 has no share and takes the
    # quota of its cost centre 1 (60 for 6; not cost centre 2's 40 for 4), original 55. 902's
    # unconfirmed result: no record.
    dict(b32, IPLIC_NumeroItem='1', CG_Identificacao=BETA, PCPLIC_QuantidadeCotada='2.00',
         PCPLIC_ValorUnitarioCotado='10.0000', PCPLIC_ValorCotado='20.00', PCPLIC_ValorPropostaOriginal='10.00'),
    dict(b32, IPLIC_NumeroItem='2', CG_Identificacao=ALFA, PCPLIC_QuantidadeCotada='6.00',
         PCPLIC_ValorUnitarioCotado='10.0000', PCPLIC_ValorCotado='60.00', PCPLIC_ValorPropostaOriginal='55.00'),
])

# Bid 33, judged by global price: lot 1's results summed per supplier (900: 300 at 2 %; 901: 90
# at 0 %, so not qualified and without values), lot 2's winner 902 not qualified in its session.
b33 = dict(PLIC_Numero='00000000033/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1',
           PLIC_DataSituacaoPLS='09/03/2026', PLIC_SituacaoPLS='5', PCPLICLOTE_DataProposta='03/03/2026',
           PCPLICLOTE_TipoValor='1', PCPLICLOTE_TipoParticipacao='2', PCPLICLOTE_SaneamMicroEmpresa='S')
packet('envio', 'PARTICIPACAO_PROC_LICIT_LOTE', PARTICIPACAO_LOTE, [
    dict(b33, CG_Identificacao=ALFA, PLICLOTE_NumeroLote='1', PCPLICLOTE_Vencedor='S', PCPLICLOTE_ValorCotado='300.00',
         PCPLICLOTE_Habilitado='S', PCPLICLOTE_PrefereMicroEmpresa='N', PCPLICLOTE_ValorPropostaOrig='300.00'),
    dict(b33, CG_Identificacao=BETA, PLICLOTE_NumeroLote='1', PCPLICLOTE_Vencedor='N', PCPLICLOTE_Habilitado='N'),
    dict(b33, CG_Identificacao=GAMA, PLICLOTE_NumeroLote='2', PCPLICLOTE_Vencedor='S', PCPLICLOTE_ValorCotado='40.00',
         PCPLICLOTE_Habilitado='N', PCPLICLOTE_PrefereMicroEmpresa='N', PCPLICLOTE_ValorPropostaOrig='40.00'),
])

# Bid 33's homologated quantities, by the bid item its detail lines point to: 900's lines 1 (1 at
# 40) and 2 (2 at 30) both on item 1 of lot 1, 3 for 100; 902's item 3 of lot 2 with no quantity.
# 901 did not win.
h33 = dict(PLIC_Numero='00000000033/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1',
           PLIC_SituacaoPLS='5', PLIC_DataSituacaoPLS='09/03/2026', PCPLICLOTE_Vencedor='S')
packet('envio', 'PROC_LICIT_LOTE_ITEM_HOMOLOG', HOMOLOG, [
    dict(h33, PLICLOTE_NumeroLote='1', CG_Identificacao=ALFA, IPLIC_NumeroItem='1', PLICLOTEIH_Quantidade='3.00',
         PLICLOTEIH_ValorUnitario='33.3333', PLICLOTEIH_ValorTotal='100.00'),
    dict(h33, PLICLOTE_NumeroLote='2', CG_Identificacao=GAMA, IPLIC_NumeroItem='3', PLICLOTEIH_Quantidade='0.00',
         PLICLOTEIH_ValorUnitario='0.0000', PLICLOTEIH_ValorTotal='0.00'),
])

# ---- invitations and certificates (licitacao.sql + itens.sql + participantes.sql + certidoes.sql) ----
CONVIDADO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('CVLIC_DataRecConvite', 10),
             ('CVLIC_NomeArqPDF', 22)]
CERTIDAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('CERTP_Numero', 25),
            ('TCERT_Codigo', 2), ('CERTP_DataEmissao', 10), ('CERTP_DataValidade', 10), ('CERTP_NomeArqPDF', 22)]
PAPELARIA, NORTE, SILVA = '11.222.333/0001-44', '99.888.777/0001-66', '123.456.789-01'  # 800, 802, 801
# The invitations of entity 1's bids, by bid and supplier code: 303 to 800 has neither file nor
# name (empty: the error); 301 to 802 is exported under March's first invitation number (partition
# 3 has only February's counter); 302 to 801 keeps the name an earlier run stored.
packet('envio', 'CONVIDADO_PROC_LICIT', CONVIDADO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_Identificacao=PAPELARIA, CVLIC_DataRecConvite='04/03/2026'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_Identificacao=NORTE, CVLIC_DataRecConvite='05/03/2026',
         CVLIC_NomeArqPDF='CVLIC_202603_00001.PDF'),
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', CG_Identificacao=SILVA, CVLIC_DataRecConvite='06/03/2026',
         CVLIC_NomeArqPDF='CVLIC_202602_00004.PDF'),
])
# The certificates shown in each bid's latest session: 802's CRC 1 ("123" left-filled to 25,
# with its PDF: the year's first certificate number of partition 3) and CRC 2 (blank number,
# no type, no expiry, no file); 801's CRC 3 in bid 12 (its 30 digits cut to 25; type "PDF "
# trimmed; the second number). 801's CRC 1 in bid 10's earlier session is not reported.
packet('envio', 'PARTICIPANTE_PROC_LICIT_CERTID', CERTIDAO, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_Identificacao=NORTE,
         CERTP_Numero='0000000000000000000000123', TCERT_Codigo='01', CERTP_DataEmissao='10/01/2026',
         CERTP_DataValidade='31/12/2026', CERTP_NomeArqPDF='CERTP_202603_00001.PDF'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_Identificacao=NORTE, CERTP_DataEmissao='01/02/2026',
         CERTP_DataValidade='00/00/0000'),
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', CG_Identificacao=SILVA,
         CERTP_Numero='1234567890123456789012345', TCERT_Codigo='02', CERTP_DataEmissao='01/03/2026',
         CERTP_DataValidade='28/02/2027', CERTP_NomeArqPDF='CERTP_202603_00002.PDF'),
])

# ---- the bids' published documents (licitacao.sql, court table aplic/PROC_LICIT_TIPO_DOCUMENTO.xml) ----
DOCUMENTO = [('MLIC_Codigo', 2), ('PLIC_DataSituacao', 10), ('PLIC_Numero', 16), ('PLIC_Situacao', 'i'),
             ('PLICDOC_TipoDocumento', 'i'), ('PLICDOC_NumeroDocumento', 20), ('PLICDOC_NomeArqPDF', 24),
             ('PLICDOC_NOMEARQRTF', 24), ('PLICDOC_VeicComunicacao', 255)]
# The run's published documents in document-date order, numbered on from the last counter before
# the send date (05/03: 7), so 8 to 11; 108 was never published. Each is dated by its first
# publication link. 102 (homologation, RTF, exported as PLICDOC_202603_00008.RTF) needs no outlet;
# 101 (the notice, exported as a PDF) shows publication 201's; 103 has no situation (0) and court
# type 0 and keeps its old name; 104 is of rectified bid 12, so situation 2 on 07/03, and of a
# type the court's table lacks (no outlet).
packet('envio', 'PROCESSO_LICITATORIO_DOCUMENTO', DOCUMENTO, [
    dict(MLIC_Codigo='13', PLIC_DataSituacao='02/03/2026', PLIC_Numero='00000000010/2026', PLIC_Situacao='5',
         PLICDOC_TipoDocumento='13', PLICDOC_NumeroDocumento='8', PLICDOC_NOMEARQRTF='PLICDOC_202603_00008.RTF'),
    dict(MLIC_Codigo='13', PLIC_DataSituacao='04/03/2026', PLIC_Numero='00000000010/2026', PLIC_Situacao='1',
         PLICDOC_TipoDocumento='7', PLICDOC_NumeroDocumento='9', PLICDOC_NomeArqPDF='PLICDOC_202603_00009.PDF',
         PLICDOC_VeicComunicacao='DIÁRIO OFICIAL DE CONTAS'),
    dict(MLIC_Codigo='17', PLIC_DataSituacao='06/03/2026', PLIC_Numero='00000000011/2026', PLIC_Situacao='0',
         PLICDOC_TipoDocumento='0', PLICDOC_NumeroDocumento='10', PLICDOC_NomeArqPDF='PLICDOC_202602_00001.PDF'),
    dict(MLIC_Codigo='50', PLIC_DataSituacao='07/03/2026', PLIC_Numero='00000000012/2026', PLIC_Situacao='2',
         PLICDOC_TipoDocumento='99', PLICDOC_NumeroDocumento='11'),
])

# ---- price-registration minutes, adhesions and quotations (licitacao.sql + atas.sql) ----
ATA = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
       ('PLICATA_NumAta', 16), ('PLICATA_DataAssinatura', 10), ('PLICATA_DataInicialVigencia', 10),
       ('PLICATA_DataFimVigencia', 10), ('PLICATA_NomeArqPDF', 24)]
ATA_ITEM = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
            ('PLICATA_NumAta', 16), ('PLIC_SituacaoItem', 'i'), ('PLIC_DataSituacaoItem', 10),
            ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('PLICATAI_QtdeGerencParticip', 17),
            ('PLICATAI_QtdeMaxAdesoes', 17)]
ATA_PARTICIPANTE = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
                    ('PLICATA_NumAta', 16), ('PLIC_SituacaoItem', 'i'), ('PLIC_DataSituacaoItem', 10),
                    ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('PLICATAI_TipoParticipacao', 'i'),
                    ('PLICATAI_CNPJParticipante', 20), ('PLICATAI_Quantidade', 17)]
ADESAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
          ('IPLA_NumeroItem', 'i'), ('TIPL_Codigo', 12), ('UNDFRN_Codigo', 'i'), ('IPLA_Quantidade', 13),
          ('IPLA_ValorUnitario', 19), ('IPLA_ValorTotal', 17), ('CG_Identificacao', 20)]
COTACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20)]
# The run's homologated price-registration bids: 40 (situation 5 of its minute document published
# on 10/03), 41 (no document: situation 0) and 42 (5 on 09/03); 43 is not homologated.
a40 = dict(PLIC_Numero='00000000040/2026', MLIC_Codigo='13', PLIC_Situacao='5', PLIC_DataSituacao='10/03/2026')
a42 = dict(PLIC_Numero='00000000042/2026', MLIC_Codigo='13', PLIC_Situacao='5', PLIC_DataSituacao='09/03/2026')
# 40's own minute, sequence 00123, ending on its latest price registration (one record, though
# it has two registrations and two commission acts). 41's "123/2026" is rebuilt from its digits
# (1232026 left-filled to 11, no year digits), sequence 00000; without a registration it ends a
# year after the signature, and 29/02 has no 2025 counterpart: 28/02/2025. 42's minutes are its
# suppliers', one record each, ending on its registration.
packet('envio', 'PROC_LICIT_ATA_REGISTRO_PRECO', ATA, [
    dict(a40, PLICATA_NumAta='00000000123/2026', PLICATA_DataAssinatura='15/03/2026',
         PLICATA_DataInicialVigencia='15/03/2026', PLICATA_DataFimVigencia='15/03/2027',
         PLICATA_NomeArqPDF='PLICATA_202603_00123.PDF'),
    dict(PLIC_Numero='00000000041/2026', MLIC_Codigo='13', PLIC_Situacao='0', PLIC_DataSituacao='00/00/0000',
         PLICATA_NumAta='00001232026/0000', PLICATA_DataAssinatura='29/02/2024',
         PLICATA_DataInicialVigencia='29/02/2024', PLICATA_DataFimVigencia='28/02/2025',
         PLICATA_NomeArqPDF='PLICATA_202603_00000.PDF'),
    dict(a42, PLICATA_NumAta='00000000201/2026', PLICATA_DataAssinatura='12/03/2026',
         PLICATA_DataInicialVigencia='12/03/2026', PLICATA_DataFimVigencia='12/03/2027',
         PLICATA_NomeArqPDF='PLICATA_202603_00201.PDF'),
    dict(a42, PLICATA_NumAta='00000000202/2026', PLICATA_DataAssinatura='12/03/2026',
         PLICATA_DataInicialVigencia='12/03/2026', PLICATA_DataFimVigencia='12/03/2027',
         PLICATA_NomeArqPDF='PLICATA_202603_00202.PDF'),
])
# The minutes' items (41 has none), no situation 1 or 2 (item situation 1), dated by the bid date,
# no lots; the adhesion ceiling is five times the quantity. 42's item 1 only under 900's minute
# (901 lost it), item 2 only under 901's.
i40 = dict(a40, PLICATA_NumAta='00000000123/2026', PLIC_SituacaoItem='1', PLIC_DataSituacaoItem='02/03/2026',
           PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1')
i42 = dict(a42, PLIC_SituacaoItem='1', PLIC_DataSituacaoItem='04/03/2026', PLICLOTE_NumeroLote='0')
packet('envio', 'PROC_LICIT_ATA_REG_PRECO_ITEM', ATA_ITEM, [
    dict(i40, PLICATAI_QtdeGerencParticip='10.00', PLICATAI_QtdeMaxAdesoes='50.00'),
    dict(i42, PLICATA_NumAta='00000000201/2026', IPLIC_NumeroItem='1', PLICATAI_QtdeGerencParticip='3.00',
         PLICATAI_QtdeMaxAdesoes='15.00'),
    dict(i42, PLICATA_NumAta='00000000202/2026', IPLIC_NumeroItem='2', PLICATAI_QtdeGerencParticip='7.00',
         PLICATAI_QtdeMaxAdesoes='35.00'),
])
# Each item's winner with the item's quantity and its document as stored (901's is punctuated).
packet('envio', 'PARTICIP_ATA_REG_PRECO_ITEM', ATA_PARTICIPANTE, [
    dict(i40, PLICATAI_TipoParticipacao='1', PLICATAI_CNPJParticipante='11111111000111', PLICATAI_Quantidade='10.00'),
    dict(i42, PLICATA_NumAta='00000000201/2026', IPLIC_NumeroItem='1', PLICATAI_TipoParticipacao='1',
         PLICATAI_CNPJParticipante='11111111000111', PLICATAI_Quantidade='3.00'),
    dict(i42, PLICATA_NumAta='00000000202/2026', IPLIC_NumeroItem='2', PLICATAI_TipoParticipacao='1',
         PLICATAI_CNPJParticipante='22.222.222/0001-22', PLICATAI_Quantidade='7.00'),
])
# Bid 43 adheres (modality 17: situation 12; dated by its document's publication of 07/03): 4 of
# P1 at 2.5 from 900. 41's adhesion item has no situation: no record.
packet('envio', 'ITEM_PROC_LICIT_ADESAO', ADESAO, [
    dict(PLIC_Numero='00000000043/2026', MLIC_Codigo='17', PLIC_Situacao='12', PLIC_DataSituacao='07/03/2026',
         IPLA_NumeroItem='1', TIPL_Codigo='123456', UNDFRN_Codigo='12', IPLA_Quantidade='4.00',
         IPLA_ValorUnitario='2.5000', IPLA_ValorTotal='10.00', CG_Identificacao='11.111.111/0001-11'),
])
# Bid 40's released survey consulted 900 and 901 (901 keyed punctuated: its digits punctuated
# again); 41's was not released.
packet('envio', 'PROC_LICIT_FORNECEDOR_COTACAO', COTACAO, [
    dict(PLIC_Numero='00000000040/2026', MLIC_Codigo='13', CG_Identificacao='11.111.111/0001-11'),
    dict(PLIC_Numero='00000000040/2026', MLIC_Codigo='13', CG_Identificacao='22.222.222/0001-22'),
])

# ---- opening notices (licitacao.sql + itens.sql + abertura.sql) ----
ABERTURA = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'), ('PLIC_Tipo', 2),
            ('PLIC_LoteItem', 1), ('PLIC_DataAberturaSessaoPublica', 10), ('PLIC_DataLimEntrProposta', 10),
            ('PLIC_RegistroPreco', 1), ('PLIC_NomeRespJuridico', 50), ('PLIC_NumOAB', 10), ('PLIC_ValorEstimado', 17),
            ('PLIC_Objeto', 255), ('CMPLIC_NumPortaria', 16), ('PLIC_ParaMicroEmpresa', 'i'),
            ('PLIC_ExistePrevisaoAdesao', 1), ('PLIC_ExistePrevisaoParticipant', 1),
            ('PLIC_ValidadeRegistroPreco', 3), ('PLIC_DivulgadaNoPNCP', 1), ('PLIC_Internacional', 1),
            ('MD_Codigo', 'i'), ('RE_Codigo', 'i')]
PORTARIA_1 = '00000122026/2026'  # commission 1's act "Port. 012/2026" of 2026
SEM_COMISSAO = '00000000000/'
# Every bid of the run, each in a phase of 0 to 7 (10: 1, 11: "02", 12: 3, 13: 7, 14: 0, 19: 5), by process number. The
# opening situation comes only from documents of situation 1 or 2; the session date is the latest
# session's, else the bid date. The estimate sums each item's quantity times its price, rounded to
# 3 places: 10 is 3 x 33.3333 (100.000) + 7000 x 0.0001 + 1 x 1, 13 is 0 + 21 + 5, 12 is 2, 19 is 10.
packet('envio', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    # 10: by item, deadline 09/03, price registration ending 30/11 against its homologation in
    # March (8 months); the lawyer's opinion of its last session (kind " o "; bar number's digits);
    # Law 14.133 with open-and-closed dispute: mode 3.
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', PLIC_Data='02/03/2026', PLIC_Situacao='1', PLIC_Tipo='1',
         PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='06/03/2026', PLIC_DataLimEntrProposta='09/03/2026',
         PLIC_RegistroPreco='S', PLIC_NomeRespJuridico='ADVOGADO FULANO', PLIC_NumOAB='0000012345',
         PLIC_ValorEstimado='101.70', PLIC_Objeto='AQUISIÇÃO DE MATERIAL DE EXPEDIENTE',
         CMPLIC_NumPortaria=PORTARIA_1, PLIC_ParaMicroEmpresa='1', PLIC_ExistePrevisaoAdesao='S',
         PLIC_ExistePrevisaoParticipant='S', PLIC_ValidadeRegistroPreco='08', PLIC_DivulgadaNoPNCP='S',
         PLIC_Internacional='N', MD_Codigo='3'),
    # 13: no date, by lot, no deadline (error), no commission, no portal record.
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', PLIC_Data='00/00/0000', PLIC_Situacao='1', PLIC_Tipo='1',
         PLIC_LoteItem='1', PLIC_DataAberturaSessaoPublica='05/03/2026', PLIC_ValorEstimado='26.00',
         CMPLIC_NumPortaria=SEM_COMISSAO, PLIC_ParaMicroEmpresa='0', PLIC_DivulgadaNoPNCP='N', PLIC_Internacional='N',
         MD_Codigo='0'),
    # 14: no document (situation 0), no items, no session.
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', PLIC_Data='08/03/2026', PLIC_Situacao='0', PLIC_Tipo='1',
         PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='08/03/2026', PLIC_ValorEstimado='0.00',
         CMPLIC_NumPortaria=SEM_COMISSAO, PLIC_ParaMicroEmpresa='0', PLIC_DivulgadaNoPNCP='N', PLIC_Internacional='N',
         MD_Codigo='0'),
    # 11: its only document has no situation.
    dict(PLIC_Numero='00000000011/2026', MLIC_Codigo='17', PLIC_Data='05/03/2026', PLIC_Situacao='0', PLIC_Tipo='1',
         PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='05/03/2026', PLIC_ValorEstimado='0.00',
         CMPLIC_NumPortaria=PORTARIA_1, PLIC_ParaMicroEmpresa='0', PLIC_DivulgadaNoPNCP='N', PLIC_Internacional='N',
         MD_Codigo='0'),
    # 12: rectified on 07/03 (situation 2), technique and price (3), commission act "S/N" (no
    # digits), price registration without end: its term of 6 months; "14133" with open dispute
    # (mode 1); regime " 2".
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', PLIC_Data='07/03/2026', PLIC_Situacao='2', PLIC_Tipo='3',
         PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='08/03/2026', PLIC_DataLimEntrProposta='12/03/2026',
         PLIC_RegistroPreco='S', PLIC_ValorEstimado='2.00', PLIC_Objeto='CONSTRUÇÃO DA ESCOLA',
         CMPLIC_NumPortaria='00000000000/2026', PLIC_ParaMicroEmpresa='0', PLIC_ExistePrevisaoAdesao='N',
         PLIC_ExistePrevisaoParticipant='N', PLIC_ValidadeRegistroPreco='06', PLIC_DivulgadaNoPNCP='S',
         PLIC_Internacional='N', MD_Codigo='1', RE_Codigo='2'),
    # 19: no document, no session, portal record 7.
    dict(PLIC_Numero='00000000019/2026', MLIC_Codigo='63', PLIC_Data='07/03/2026', PLIC_Situacao='0', PLIC_Tipo='1',
         PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='07/03/2026', PLIC_ValorEstimado='10.00',
         CMPLIC_NumPortaria=SEM_COMISSAO, PLIC_ParaMicroEmpresa='0', PLIC_DivulgadaNoPNCP='S', PLIC_Internacional='N',
         MD_Codigo='0'),
])
