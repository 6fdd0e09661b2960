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

# Request 7 only (request 8's commitment is of 2021): 2 approved days at the 150.00 of the type its
# line reaches by IDDIAVLR and IDDIATIPO.
PCDIARIA = [('SOLIC_NumProcesso', 16), ('DIAR_IdentificBeneficiado', 20), ('PCDIARIA_Data', 10),
            ('PCDIARIA_Valor', 17), ('PCDIARIA_Aprovada', 1), ('PCDIARIA_MotivoNaoAprovacao', 250),
            ('PCDIARIA_Providencias', 250)]
packet('patrimonio', 'PRESTACAO_ZIDUZE_DIARIA', PCDIARIA, [
    dict(SOLIC_NumProcesso='00000000070/2022', DIAR_IdentificBeneficiado='0000012345', PCDIARIA_Data='20/03/2022',
         PCDIARIA_Valor='300.00', PCDIARIA_Aprovada='S'),
])
