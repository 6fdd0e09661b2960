# Expected bid packets of the immediate-send load of 10/03/2026 over licitacao.sql (partition 3,
# entity 1): the process, commission and member files. Fields typed from the court's layouts,
# rows walked by hand over the fixture rows. (The other files of envio/ are still to be typed.)
from pacote import packet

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
