# Expected packets of the 2022 layout over revisao.sql (the assets load of March 2022),
# typed by hand from the court's 2022 layouts and the fixture rows.
from pacote import packet

# Only document 22 has a publication: place 0 is none.
DDP = [('DD_Exercicio', 4), ('DD_MesCompetencia', 'i'), ('DD_Numero', 16), ('LCPUBL_Codigo', 'i'),
       ('DDP_TipoPublicacao', 'i'), ('DDP_DataPublicacao', 10), ('DDP_LocalPublicacao', 255),
       ('DDP_NumDiario', 10), ('DDP_Pagina', 'i'), ('DDP_PaginaFinal', 'i'), ('DDP_NomeArqPDF', 20)]
packet('patrimonio', 'DOCUMENTO_DIVERSO_PUBLICACAO', DDP, [
    dict(DD_Exercicio='2022', DD_MesCompetencia='3', DD_Numero='22', LCPUBL_Codigo='3', DDP_TipoPublicacao='1',
         DDP_DataPublicacao='10/03/2022', DDP_LocalPublicacao='DIÁRIO OFICIAL', DDP_NumDiario='1234',
         DDP_Pagina='14', DDP_PaginaFinal='14'),
])

# 70: the per-diem type's code (3) and the value's nature (4, to two digits) reached by the
# line's IDDIAVLR and the value's IDDIATIPO.
DIARIA = [('SOLIC_NumProcesso', 16), ('DIAR_IdentificBeneficiado', 20), ('DIAR_IdentificTipo', 'i'),
          ('DIAR_DataSaida', 10), ('DIAR_DataRetorno', 10), ('DIAR_Valor', 17), ('DIAR_QtdeDiaria', 6),
          ('CFPESSD_TipoDiaria', 1), ('CFPESSD_NaturezaDiaria', 2), ('CFPESS_Codigo', 7),
          ('CFPESSD_DataDocumentoDiaria', 10), ('CFPESSUG_Codigo', 10), ('DIAR_CidadeOrigem', 50),
          ('DIAR_Destino', 50), ('DIAR_Objetivo', 120), ('ORG_Codigo', 2), ('UNOR_Codigo', 3),
          ('EMP_Numero', 11), ('DIAR_DataLiquidacao', 10)]
packet('patrimonio', 'DIARIA', DIARIA, [
    dict(SOLIC_NumProcesso='00000000070/2022', DIAR_IdentificBeneficiado='0000012345', DIAR_IdentificTipo='1',
         DIAR_DataSaida='07/03/2022', DIAR_DataRetorno='08/03/2022', DIAR_Valor='300.00', DIAR_QtdeDiaria='2.0',
         CFPESSD_TipoDiaria='3', CFPESSD_NaturezaDiaria='04', CFPESS_Codigo='1234.56',
         CFPESSD_DataDocumentoDiaria='15/01/2020', CFPESSUG_Codigo='1234', DIAR_CidadeOrigem='CUIABÁ',
         DIAR_Destino='SINOP', DIAR_Objetivo='CURSO EM CUIABÁ', ORG_Codigo='02', UNOR_Codigo='001',
         EMP_Numero='000070/2022', DIAR_DataLiquidacao='10/03/2022'),
])

# Request 7 only (request 8's commitment is of 2021): 2 approved days at the type's 150.00.
PCDIARIA = [('SOLIC_NumProcesso', 16), ('DIAR_IdentificBeneficiado', 20), ('PCDIARIA_Data', 10),
            ('PCDIARIA_Valor', 17), ('PCDIARIA_Aprovada', 1), ('PCDIARIA_MotivoNaoAprovacao', 250),
            ('PCDIARIA_Providencias', 250)]
packet('patrimonio', 'PRESTACAO_ZIDUZE_DIARIA', PCDIARIA, [
    dict(SOLIC_NumProcesso='00000000070/2022', DIAR_IdentificBeneficiado='0000012345', PCDIARIA_Data='20/03/2022',
         PCDIARIA_Valor='300.00', PCDIARIA_Aprovada='S'),
])
