# Expected packets of the 2023 layout over diaria.sql (the assets load of March 2023),
# typed by hand from the court's 2023 layouts and the fixture rows.
from pacote import packet

# The accounts of the exercise's commitments only (request 8's, paid by 55/2022, is not sent),
# in the order of each request's first liquidation: 71 (the 5th, once though liquidated twice),
# then 70 (the 18th). 2 and 1 approved days at 150.00.
PCDIARIA = [('SOLIC_NumProcesso', 16), ('DIAR_IdentificBeneficiado', 20), ('PCDIARIA_Data', 10),
            ('PCDIARIA_Valor', 17), ('PCDIARIA_Aprovada', 1), ('PCDIARIA_MotivoNaoAprovacao', 250),
            ('PCDIARIA_Providencias', 250)]
packet('patrimonio', 'PRESTACAO_ZIDUZE_DIARIA', PCDIARIA, [
    dict(SOLIC_NumProcesso='00000000071/2023', DIAR_IdentificBeneficiado='0000012345', PCDIARIA_Data='20/03/2023',
         PCDIARIA_Valor='300.00', PCDIARIA_Aprovada='S'),
    dict(SOLIC_NumProcesso='00000000070/2023', DIAR_IdentificBeneficiado='0000000777', PCDIARIA_Data='21/03/2023',
         PCDIARIA_Valor='150.00', PCDIARIA_Aprovada='S'),
])
