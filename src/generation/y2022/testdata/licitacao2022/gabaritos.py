# Expected bid packets of the 2022 immediate-send load of 10/03/2022 (partition 3, entity 1,
# exercise 2022) over licitacao.sql and, per file, the additions named below. Fields typed from
# the court's 2022 layouts, rows walked by hand over the fixture rows.
from pacote import packet
import licitacao_campos
from licitacao_campos import (ABERTURA_ATE_2022 as ABERTURA, ATA, DOCUMENTO as PLANO_DOCUMENTO, ITEM_ATA,
                              PARTICIPANTE_ATA)

CNPJ = '12.345.678/0001-90'  # CADCLI.CGC of entity 1

# The process ends at the planning situation (no Law 14.133 flag, portal number or legal basis).
PROCESSO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('CG_IdentificAutorProjeto', 20),
            ('PLIC_NUMPMIMPI', 16), ('PLIC_NUMLICITACAO', 16), ('PLIC_MODALIDADE', 2), ('PLIC_NUMATA', 16),
            ('PLIC_TipoParticipacao', 'i'), ('PLIC_CodigoTCEUGCarona', 7), ('PLIC_NumeroPlanejamento', 16),
            ('MLIC_CodigoPlanejamento', 2), ('PLICP_Data', 10), ('PLIC_SituacaoPlanejamento', 'i')]
# Bids 30 (08) and 36 (13) share the number 000030/22: one record each. Neither is an adhesion
# nor planned, so only the number, modality and the entity's CNPJ.
packet('envio', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(PLIC_Numero='00000000030/2022', MLIC_Codigo='08', CG_IdentificAutorProjeto=CNPJ),
    dict(PLIC_Numero='00000000030/2022', MLIC_Codigo='13', CG_IdentificAutorProjeto=CNPJ),
])

# The 2022 opening: criterion of one character, the cost of the copy after the estimate, the
# dispensation's reason after the object, none of the portal's fields.
# No items (lot-or-item 1, estimate 0.00), no session (the public session on DATAE), no price
# registration. Bid 30 (08): situation 1 of its notice, criterion 0, neither deadline nor
# price-registration flag, the object also as the reason; its act "Port. 015" of 2022. Bid 36
# (13): no situation document (0), lowest price (1), deadline DTENV and flag "N", no commission.
abertura = dict(PLIC_LoteItem='1', PLIC_ValorEstimado='0.00', PLIC_ValorCustoCopia='0.00', PLIC_ParaMicroEmpresa='0')
packet('envio', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    dict(abertura, PLIC_Numero='00000000030/2022', MLIC_Codigo='08', PLIC_Data='02/03/2022', PLIC_Situacao='1',
         PLIC_Tipo='0', PLIC_DataAberturaSessaoPublica='02/03/2022', PLIC_Objeto='COMPRA DIRETA DE PAPEL',
         PLIC_Motivo='COMPRA DIRETA DE PAPEL', CMPLIC_NumPortaria='00000000015/2022'),
    dict(abertura, PLIC_Numero='00000000030/2022', MLIC_Codigo='13', PLIC_Data='04/03/2022', PLIC_Situacao='0',
         PLIC_Tipo='1', PLIC_DataAberturaSessaoPublica='04/03/2022', PLIC_DataLimEntrProposta='08/03/2022',
         PLIC_RegistroPreco='N', PLIC_Objeto='MATERIAL DE LIMPEZA', CMPLIC_NumPortaria='00000000000/'),
])

# With ata.sql. The minute of bid 34 (process of 2021, 12 from its text): situation 5 of its
# document, dated by that document's publication; the name of the file sent beside the packet,
# of the run's exercise 2022, the send date's month, the minute's number 00012 and the
# document's own extension.
packet('envio', 'PROC_LICIT_ATA_REGISTRO_PRECO', ATA, [
    dict(PLIC_Numero='00000000034/2021', MLIC_Codigo='12', PLIC_Situacao='5', PLIC_DataSituacao='07/03/2022',
         PLICATA_NumAta='00000000012/2022', PLICATA_DataAssinatura='05/03/2022',
         PLICATA_DataInicialVigencia='05/03/2022', PLICATA_DataFimVigencia='05/03/2023',
         PLICATA_NomeArqPDF='PLICATA_202203_00012.DOC'),
])
# With ata.sql. The run's published documents numbered from 1 (no earlier counter): bid 30's
# notice (type 7, publication required: its vehicle) and bid 34's minute (type 20, not in the
# court's table: no vehicle); each number's year the year of DATAE (2021 for bid 34), each file
# named by the run's exercise 2022.
DOCUMENTO = [('MLIC_Codigo', 2), ('PLIC_DataSituacao', 10), ('PLIC_Numero', 16), ('PLIC_Situacao', 'i'),
             ('PLICDOC_TipoDocumento', 'i'), ('PLICDOC_NumeroDocumento', 20), ('PLICDOC_NomeArqPDF', 24),
             ('PLICDOC_NOMEARQRTF', 24), ('PLICDOC_VeicComunicacao', 255)]
packet('envio', 'PROCESSO_LICITATORIO_DOCUMENTO', DOCUMENTO, [
    dict(MLIC_Codigo='08', PLIC_DataSituacao='03/03/2022', PLIC_Numero='00000000030/2022', PLIC_Situacao='1',
         PLICDOC_TipoDocumento='7', PLICDOC_NumeroDocumento='1', PLICDOC_NomeArqPDF='PLICDOC_202203_00001.PDF',
         PLICDOC_VeicComunicacao='DIÁRIO OFICIAL'),
    dict(MLIC_Codigo='12', PLIC_DataSituacao='07/03/2022', PLIC_Numero='00000000034/2021', PLIC_Situacao='5',
         PLICDOC_TipoDocumento='20', PLICDOC_NumeroDocumento='2', PLICDOC_NomeArqPDF='PLICDOC_202203_00002.DOC'),
])

# With itens.sql. One item per bid, in process order: 2 x 10.00 (unit 10.0000, total 20.00),
# not by lot (lot 0, small-business flag "S"), no price registration; situation 1 (bid 30 by
# its notice, the others without an opening document), dated DATAE. By the 2022 lists: 08 the
# product type and supplier unit; 02 the element codes, description and unit 05; 07 the
# description and unit; 48 and 39 none.
ITEM = licitacao_campos.ITEM
item = dict(PLIC_Situacao='1', PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='1', IPLIC_Quantidade='2.00',
            IPLIC_ValorUnitarioEstimado='10.0000', IPLIC_ValEstimado='20.00', IPLIC_ItemMicroEmpresa='S')
packet('envio', 'ITEM_PROC_LICIT', ITEM, [
    dict(item, PLIC_Numero='00000000030/2022', MLIC_Codigo='08', PLIC_Data='02/03/2022', TIPL_CODIGO='123456',
         UNDFRN_CODIGO='12'),
    dict(item, PLIC_Numero='00000000031/2022', MLIC_Codigo='02', PLIC_Data='02/03/2022', ELDE_Codigo='30',
         SELDE_Codigo='01', DELDE_Codigo='01', IPLIC_DescricaoItem='PAPEL A4', IPLIC_UnidadeMedida='05'),
    dict(item, PLIC_Numero='00000000032/2022', MLIC_Codigo='07', PLIC_Data='03/03/2022',
         IPLIC_DescricaoItem='PAPEL A4', IPLIC_UnidadeMedida='05'),
    dict(item, PLIC_Numero='00000000033/2022', MLIC_Codigo='48', PLIC_Data='04/03/2022'),
    dict(item, PLIC_Numero='00000000038/2022', MLIC_Codigo='39', PLIC_Data='07/03/2022'),
])

# With plano.sql. Plan 15/2022 numbered to nine digits, its modality 5 as stored; the document
# of its situation 18, with no feasibility and its name in PLICPS_NomeArqPDF.
packet('envio', 'PROC_LICIT_PLANEJAMENTO_DOCUMENTO', PLANO_DOCUMENTO, [
    dict(PLIC_Numero='000000015/2022', MLIC_Codigo='5', PLICP_Data='01/02/2022', PLIC_Situacao='1',
         PLICPS_DataSituacao='10/02/2022', PLICPS_Situacao='18', PLICPDOC_TipoDocumento='2',
         PLICPDOC_NumeroDocumento='DOC-15', PLICPDOC_VeicComunicacao='DIÁRIO OFICIAL',
         PLICPS_NomeArqPDF='PLICPDOC_202203_00001.PDF'),
])

# With ata.sql and ataitens.sql. The items of bid 34's minute 00000000012/2022, in item order:
# the bid's situation 5 of its minute document, dated by its publication 07/03/2022; no
# document of situation 1 or 2, so the item situation 1, dated by the bid's DATAE 20/12/2021;
# the quantity and 5 times it for the adhesions (no QTDEMAXADESOES); the participant is the
# entity itself (type 1, its CNPJ) with the quantity. The lot is the lot lookup's: the bid's
# first item (item 1) has no lot, so the bid goes item by item and every item as lot 0
# ('ataitens'); with the item's own lot item 2 goes as lot 3 ('ataitens_lotedoitem'); with
# item 1 under lot 1 and item 2 without lot, lots 1 and 0 either way ('ataitens_lote1').
# 'ataitens' is also the run with a session 1 for bid 34 and a bid keyed there for item 1 without a
# dispute round (no valid bid): the 2022 layout leaves an item out by its session status alone.
item_ata = dict(PLIC_Numero='00000000034/2021', MLIC_Codigo='12', PLIC_Situacao='5', PLIC_DataSituacao='07/03/2022',
                PLICATA_NumAta='00000000012/2022', PLIC_SituacaoItem='1', PLIC_DataSituacaoItem='20/12/2021')
for pasta, lote1, lote2 in (('ataitens', '0', '0'), ('ataitens_lotedoitem', '0', '3'), ('ataitens_lote1', '1', '0')):
    packet(pasta, 'PROC_LICIT_ATA_REG_PRECO_ITEM', ITEM_ATA, [
        dict(item_ata, PLICLOTE_NumeroLote=lote1, IPLIC_NumeroItem='1', PLICATAI_QtdeGerencParticip='10.00',
             PLICATAI_QtdeMaxAdesoes='50.00'),
        dict(item_ata, PLICLOTE_NumeroLote=lote2, IPLIC_NumeroItem='2', PLICATAI_QtdeGerencParticip='4.00',
             PLICATAI_QtdeMaxAdesoes='20.00'),
    ])
    packet(pasta, 'PARTICIP_ATA_REG_PRECO_ITEM', PARTICIPANTE_ATA, [
        dict(item_ata, PLICLOTE_NumeroLote=lote1, IPLIC_NumeroItem='1', PLICATAI_TipoParticipacao='1',
             PLICATAI_CNPJParticipante=CNPJ, PLICATAI_Quantidade='10.00'),
        dict(item_ata, PLICLOTE_NumeroLote=lote2, IPLIC_NumeroItem='2', PLICATAI_TipoParticipacao='1',
             PLICATAI_CNPJParticipante=CNPJ, PLICATAI_Quantidade='4.00'),
    ])
