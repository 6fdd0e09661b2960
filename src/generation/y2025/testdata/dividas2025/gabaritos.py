# Writes the expected MOVIMENTO_DIVIDA_PUBLICA packet of the 2025 layout for the fixture
# dividas.sql (partition 3, entity 1, March 2025). Fields typed by hand from the 2025 field
# table, rows walked by hand:
from pacote import packet
from contabil_anos import MOVIMENTO

# March's movements of debt 1 (commitment 77 of element 71, without FK_DESPES nor FK_DESDIS),
# in date order: its liquidation of 05/03 (type 6, fields 6 to 10 empty) and its payment of
# 12/03 (type 4) with instalment 1, the liquidation's due date, organ 02 and unit "0" + "01"
# of budget line 40 of partition 3, commitment 77 of 2025.
packet('mensal', 'MOVIMENTO_DIVIDA_PUBLICA', MOVIMENTO, [
    dict(DVPB_NumSequencial='1', MDVPB_Data='05/03/2025', MDVPB_Tipo='6', MDVPB_NumSequencial='1',
         MDVPB_Valor='7500.00'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='12/03/2025', MDVPB_Tipo='4', MDVPB_NumSequencial='2',
         MDVPB_Valor='7500.00', MDVPB_NumParcela='1', MDVPB_DataVencimento='10/03/2025', ORG_Codigo='02',
         UNOR_Codigo='001', EMP_Numero='000077/2025'),
])
