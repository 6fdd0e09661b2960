# Expected bid packets of the 2025 immediate-send load of 10/03/2025 over licitacao.sql
# (partition 3, entity 1): the run's bids 20, 21 and 22 (23 was already sent, 24 is entity 2's,
# 25 partition 4's). Fields typed from the court's 2025 layouts, rows walked by hand over the
# fixture rows.
from pacote import packet
from licitacao_campos import PROCESSO_2023 as PROCESSO, ABERTURA_2023 as ABERTURA

# The 2025 opening layout still carries PLIC_ValorCustoCopia ("0.00") after the estimated value.

CNPJ = '12.345.678/0001-90'  # CADCLI.CGC of entity 1
# Numbers from the process's six digits and its year; modality 13 from the text "PREGÃO
# ELETRÔNICO", 10 and 50 from the court codes. The PNCP control number: the entity's CNPJ
# digits, kind 1, the PNCP sequence (000000 without a PNCP row) and the year of DATAE.
packet('envio', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(PLIC_Numero='00000000020/2025', MLIC_Codigo='13', CG_IdentificAutorProjeto=CNPJ, PLIC_Lei14133='S',
         PLIC_IdPNCP='12345678000190-1-000015/2025', PLIC_AmparoLegal='3'),  # "14.133"; legal basis of its PNCP row
    dict(PLIC_Numero='00000000021/2025', MLIC_Codigo='10', CG_IdentificAutorProjeto=CNPJ, PLIC_Lei14133='S',
         PLIC_IdPNCP='12345678000190-1-000000/2025', PLIC_AmparoLegal='0'),  # "14133"; no legal basis at all
    # modality 50 carries the PMI number and the planning fields, here of no plan
    dict(PLIC_Numero='00000000022/2025', MLIC_Codigo='50', CG_IdentificAutorProjeto=CNPJ,
         PLIC_NUMPMIMPI='0000000000000003', MLIC_CodigoPlanejamento='00', PLICP_Data='00/00/0000',
         PLIC_SituacaoPlanejamento='0', PLIC_Lei14133='N', PLIC_IdPNCP='12345678000190-1-000000/2025',
         PLIC_AmparoLegal='2'),
])
# Openings: 20 at situation 1 (its published notice's model), 21 and 22 without a situation
# document (0). Lowest-price judgement (1); no items: lot-or-item 1 and estimate 0.00; no
# session: the public session on DATAE; proposals' deadline DTENV for modalities 13 and 10 (22 has
# none); no commission: the act number "00000000000/". Dispute mode 0 (no MODO_DISPUTA_PE).
abertura = dict(PLIC_Tipo='1', PLIC_LoteItem='1', PLIC_ValorEstimado='0.00', PLIC_ValorCustoCopia='0.00',
                CMPLIC_NumPortaria='00000000000/', PLIC_ParaMicroEmpresa='0', PLIC_Internacional='N', MD_Codigo='0')
packet('envio', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    dict(abertura, PLIC_Numero='00000000020/2025', MLIC_Codigo='13', PLIC_Data='02/03/2025', PLIC_Situacao='1',
         PLIC_DataAberturaSessaoPublica='02/03/2025', PLIC_DataLimEntrProposta='09/03/2025',
         PLIC_Objeto='MATERIAL DE LIMPEZA', PLIC_DivulgadaNoPNCP='S'),
    dict(abertura, PLIC_Numero='00000000021/2025', MLIC_Codigo='10', PLIC_Data='03/03/2025', PLIC_Situacao='0',
         PLIC_DataAberturaSessaoPublica='03/03/2025', PLIC_DataLimEntrProposta='08/03/2025',
         PLIC_Objeto='PROJETO DA PRAÇA', PLIC_DivulgadaNoPNCP='N'),
    dict(abertura, PLIC_Numero='00000000022/2025', MLIC_Codigo='50', PLIC_Data='04/03/2025', PLIC_Situacao='0',
         PLIC_DataAberturaSessaoPublica='04/03/2025', PLIC_DivulgadaNoPNCP='N'),
])
