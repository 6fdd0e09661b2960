# Expected bid packets of the 2021 immediate-send load of 15/03/2021 (partition 3, entity 1,
# exercise 2021) over licitacao.sql and, per file, the additions named below. Fields typed from
# the court's 2021 layouts, rows walked by hand over the fixture rows.
from pacote import packet
from licitacao_campos import (ATA, PARTICIPANTE_ATA as PARTICIPANTE, ITEM_ATA, PROCESSO_ATE_2021 as PROCESSO,
                              ABERTURA_ATE_2022 as ABERTURA)

CNPJ = '12.345.678/0001-90'  # CADCLI.CGC of entity 1
B50 = '00000000050/2021'
B51 = '00000000051/2021'

# The allocations of bid 50's items, in the order of their line's parts (an item without a
# budget line first): organ, "0" + unit, function, subfunction, programme, the action's court
# number (2001's PROJATIV_TCE 20009; 1005 has none: its first digit, "0", the rest), category,
# group, modality, element, the request item's sub-element (the client's
# detail by modality is not read), the use indicator, fund group, source code to 2 and
# destination to 6. Item 3's request does not exist: only the unit's "0" and the padded
# source code and destination (a finding, the record written). Bid 51 has no item lines.
DOTACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('DOT_CodigoResumido', 51)]
SEM_FICHA = '.'.join(['', '0', '', '', '', '', '', '', '', '', '', '', '', '00', '000000'])
LINHA1 = '02.001.04.122.0001.20009.3.3.90.30.01.1.1.01.001000'
LINHA2 = '03.002.12.361.0002.10005.4.4.90.52.02.2.1.42.999999'
packet('envio', 'PROCESSO_LICITATORIO_DOTACAO', DOTACAO, [
    dict(PLIC_Numero=B50, MLIC_Codigo='12', DOT_CodigoResumido=SEM_FICHA),
    dict(PLIC_Numero=B50, MLIC_Codigo='12', DOT_CodigoResumido=LINHA1),
    dict(PLIC_Numero=B50, MLIC_Codigo='12', DOT_CodigoResumido=LINHA2),
])

# Bid 50's items deserted (1) and failed (2) in its last session, the accepted item 3 left out;
# its notice's situation 1, dated DATAE, no lot. The layout ends at IPLICS_Motivo (empty).
ITEM_SITUACAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
                 ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('MFRAC_Codigo', 'i'),
                 ('IPLICS_Motivo', 255)]
situacao = dict(PLIC_Numero=B50, MLIC_Codigo='12', PLIC_Data='01/03/2021', PLIC_Situacao='1', PLICLOTE_NumeroLote='0')
packet('envio', 'ITEM_PROC_LICIT_SITUACAO', ITEM_SITUACAO, [
    dict(situacao, IPLIC_NumeroItem='1', MFRAC_Codigo='1'),
    dict(situacao, IPLIC_NumeroItem='2', MFRAC_Codigo='2'),
])

# With ata.sql. Bid 50's own minute 00000000012/2021: situation 5 of its minute document, dated
# by that document's publication, signed on 10/03/2021, valid to its registration's 10/03/2022,
# the PDF sent beside the packet. Bid 57 has no minute of its own ("/"): the number of its
# supplier-bound minute document, 00000000016/2021 (its supplier row's 00000000020/2021 is not
# read), no registration: the end one year after the signature; the DOC sent beside it.
packet('envio', 'PROC_LICIT_ATA_REGISTRO_PRECO', ATA, [
    dict(PLIC_Numero=B50, MLIC_Codigo='12', PLIC_Situacao='5', PLIC_DataSituacao='12/03/2021',
         PLICATA_NumAta='00000000012/2021', PLICATA_DataAssinatura='10/03/2021',
         PLICATA_DataInicialVigencia='10/03/2021', PLICATA_DataFimVigencia='10/03/2022',
         PLICATA_NomeArqPDF='PLICATA_202103_00012.PDF'),
    dict(PLIC_Numero='00000000057/2021', MLIC_Codigo='12', PLIC_Situacao='5', PLIC_DataSituacao='12/03/2021',
         PLICATA_NumAta='00000000016/2021', PLICATA_DataAssinatura='11/03/2021',
         PLICATA_DataInicialVigencia='11/03/2021', PLICATA_DataFimVigencia='11/03/2022',
         PLICATA_NomeArqPDF='PLICATA_202103_00016.DOC'),
])

# With ata.sql and participantes.sql. The entity itself as participant of every item its minutes
# register, as the item file selects them: bid 50's item 3 (items 1 and 2 deserted and failed in
# its last session), minute 00000000012/2021; bid 57's items 1 and 2, minute 00000000016/2021 of
# its minute document. The bid's situation 5 of the minute document, dated by its publication
# 12/03/2021; the item's situation that of the latest notice of situation 1 or 2 (bid 50's
# notice, 1; bid 57 has none: 1), dated by the bid's DATAE; no lots; the client's CNPJ; the
# item's quantity. No winner is recorded: the items are the minutes' all the same.
participante = dict(MLIC_Codigo='12', PLIC_Situacao='5', PLIC_DataSituacao='12/03/2021', PLIC_SituacaoItem='1',
                    PLICLOTE_NumeroLote='0', PLICATAI_TipoParticipacao='1', PLICATAI_CNPJParticipante=CNPJ)
packet('envio', 'PARTICIP_ATA_REG_PRECO_ITEM', PARTICIPANTE, [
    dict(participante, PLIC_Numero=B50, PLICATA_NumAta='00000000012/2021', PLIC_DataSituacaoItem='01/03/2021',
         IPLIC_NumeroItem='3', PLICATAI_Quantidade='1.00'),
    dict(participante, PLIC_Numero='00000000057/2021', PLICATA_NumAta='00000000016/2021',
         PLIC_DataSituacaoItem='02/03/2021', IPLIC_NumeroItem='1', PLICATAI_Quantidade='6.00'),
    dict(participante, PLIC_Numero='00000000057/2021', PLICATA_NumAta='00000000016/2021',
         PLIC_DataSituacaoItem='02/03/2021', IPLIC_NumeroItem='2', PLICATAI_Quantidade='4.00'),
])

# With ata.sql, participantes.sql and a bid keyed in bid 50's last session for its item 3 by a
# supplier without a dispute round (no valid bid). The minutes' items as the participants above:
# bid 50's item 3 stays (the 2021 layout leaves an item out by its session status alone), bid
# 57's items 1 and 2; the registered quantity and 5 times it for the adhesions (neither bid has
# QTDEMAXADESOES).
item_ata = dict(MLIC_Codigo='12', PLIC_Situacao='5', PLIC_DataSituacao='12/03/2021', PLIC_SituacaoItem='1',
                PLICLOTE_NumeroLote='0')
packet('envio', 'PROC_LICIT_ATA_REG_PRECO_ITEM', ITEM_ATA, [
    dict(item_ata, PLIC_Numero=B50, PLICATA_NumAta='00000000012/2021', PLIC_DataSituacaoItem='01/03/2021',
         IPLIC_NumeroItem='3', PLICATAI_QtdeGerencParticip='1.00', PLICATAI_QtdeMaxAdesoes='5.00'),
    dict(item_ata, PLIC_Numero='00000000057/2021', PLICATA_NumAta='00000000016/2021',
         PLIC_DataSituacaoItem='02/03/2021', IPLIC_NumeroItem='1', PLICATAI_QtdeGerencParticip='6.00',
         PLICATAI_QtdeMaxAdesoes='30.00'),
    dict(item_ata, PLIC_Numero='00000000057/2021', PLICATA_NumAta='00000000016/2021',
         PLIC_DataSituacaoItem='02/03/2021', IPLIC_NumeroItem='2', PLICATAI_QtdeGerencParticip='4.00',
         PLICATAI_QtdeMaxAdesoes='20.00'),
])

# With processo.sql. The process ends at the managing unit's court code. Every bid names the
# entity's CNPJ; 53 (22), an adhesion, its managing organ's document, bid, modality and minute,
# kind 2 and unit code; 54 (48) and 55 (49) nothing more in 2021; 56 (31) its PMI number.
packet('envio', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(PLIC_Numero=B50, MLIC_Codigo='12', CG_IdentificAutorProjeto=CNPJ),
    dict(PLIC_Numero=B51, MLIC_Codigo='08', CG_IdentificAutorProjeto=CNPJ),
    dict(PLIC_Numero='00000000053/2021', MLIC_Codigo='22', CG_Identificacao='11.111.111/0001-11',
         CG_IdentificAutorProjeto=CNPJ, PLIC_NUMLICITACAO='00000000015/2020', PLIC_MODALIDADE='05',
         PLIC_NUMATA='00000000007/2020', PLIC_TipoParticipacao='2', PLIC_CodigoTCEUGCarona='1111111'),
    dict(PLIC_Numero='00000000054/2021', MLIC_Codigo='48', CG_IdentificAutorProjeto=CNPJ),
    dict(PLIC_Numero='00000000055/2021', MLIC_Codigo='49', CG_IdentificAutorProjeto=CNPJ),
    dict(PLIC_Numero='00000000056/2021', MLIC_Codigo='31', CG_IdentificAutorProjeto=CNPJ,
         PLIC_NUMPMIMPI='0000000000000003'),
])

# The opening in the 20 fields of the 2021 layout. Bid 50 (12): its notice's situation 1, by
# item (no lot), public session on its session's 05/03/2021, deadline DTENV, a price
# registration (adhesions foreseen "S", participants "N" when not keyed, validity 31/12/2021
# against the homologation of March: 9 months), estimate 10 x 2.50 + 4 x 10.00 + 1 x 1.00,
# commission "Portaria 7" of 2021. Bid 51 (08): no situation document (0), no items (item by
# item, estimate 0.00), criterion 0, neither deadline nor registration flag, the object also as
# the reason, no commission.
packet('envio', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    dict(PLIC_Numero=B50, MLIC_Codigo='12', PLIC_Data='01/03/2021', PLIC_Situacao='1', PLIC_Tipo='1',
         PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='05/03/2021', PLIC_DataLimEntrProposta='04/03/2021',
         PLIC_RegistroPreco='S', PLIC_ValorEstimado='66.00', PLIC_ValorCustoCopia='0.00',
         PLIC_Objeto='MATERIAL DE EXPEDIENTE', CMPLIC_NumPortaria='00000000007/2021', PLIC_ParaMicroEmpresa='0',
         PLIC_ExistePrevisaoAdesao='S', PLIC_ExistePrevisaoParticipant='N', PLIC_ValidadeRegistroPreco='9'),
    dict(PLIC_Numero=B51, MLIC_Codigo='08', PLIC_Data='02/03/2021', PLIC_Situacao='0', PLIC_Tipo='0',
         PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='02/03/2021', PLIC_ValorEstimado='0.00',
         PLIC_ValorCustoCopia='0.00', PLIC_Objeto='COMPRA DIRETA DE CAFÉ', PLIC_Motivo='COMPRA DIRETA DE CAFÉ',
         CMPLIC_NumPortaria='00000000000/', PLIC_ParaMicroEmpresa='0'),
])

# With certidoes.sql: the certificate supplier 700 presented in bid 50's last session, its number
# filled with zeros to 25; the layout exports no certificate file, so CERTP_NomeArqPDF is empty.
CERTIDAO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('CERTP_Numero', 25),
            ('TCERT_Codigo', 2), ('CERTP_DataEmissao', 10), ('CERTP_DataValidade', 10), ('CERTP_NomeArqPDF', 22)]
packet('envio', 'PARTICIPANTE_PROC_LICIT_CERTID', CERTIDAO, [
    dict(PLIC_Numero=B50, MLIC_Codigo='12', CG_Identificacao='55.666.777/0001-88', CERTP_Numero='456'.rjust(25, '0'),
         TCERT_Codigo='01', CERTP_DataEmissao='10/01/2021', CERTP_DataValidade='31/12/2021'),
])
