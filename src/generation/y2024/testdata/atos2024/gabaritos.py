# Expected DECRETO.XML of the 2024 layout over atos2024.sql (partition 3, entity 1, March 2024),
# typed by hand from the 2024 decree layout and the fixture rows.
from pacote import packet
from atos_campos import DECRETO


# Monthly load: decree 7 (05/03, law 20/2024, a supplementary credit of 1500.50) takes the name
# of the court-module row with its number and law; decree 8 (12/03, the budget law 5/2023) has
# no such row and is named by its position, the second. The place of publication is the linked
# row's (decree 8), else the budget parameters' (decree 7).
decreto7 = dict(DECR_Numero='00007/2024', LEI_Numero='00020/2024', DECR_Data='05/03/2024',
                DECR_DataPublicacao='05/03/2024', DECR_VeicComunicacao='DIÁRIO OFICIAL DO MUNICÍPIO',
                DECR_AdicionaCreditoOrcamento='S', DECR_ValorCreditoAdicional='1500.50')
decreto8 = dict(DECR_Numero='00008/2024', LEI_Numero='00005/2023', DECR_Data='12/03/2024',
                DECR_DataPublicacao='12/03/2024', DECR_VeicComunicacao='GAZETA DO MUNICÍPIO',
                DECR_AdicionaCreditoOrcamento='N')
packet('mensal', 'DECRETO', DECRETO, [
    dict(decreto7, DECR_NomeArqPDF='DECRETO_7_2024.PDF'),
    dict(decreto8, DECR_NomeArqPDF='DECR_202403_00002.PDF'),
])

# The same run with the newer layouts' rule: the linked row's name (decree 8); a decree no row
# links by the row of its number and law (decree 7).
packet('mensal_2025', 'DECRETO', DECRETO, [
    dict(decreto7, DECR_NomeArqPDF='DECRETO_7_2024.PDF'),
    dict(decreto8, DECR_NomeArqPDF='DECR_8_VINCULADO.PDF'),
])

# Assets load: the court-module decree registered in March, altering decree 7 of law 20/2024.
packet('patrimonio', 'DECRETO', DECRETO, [
    dict(DECR_Numero='00015/2024', LEI_Numero='00020/2024', DECR_Data='08/03/2024', DECR_Tipo='2',
         DECR_NomeArqPDF='DECR_15_2024.PDF', LEI_NumeroDecrAlterado='00020/2024', DECR_NumeroAlterado='00007/2024',
         DECR_DataPublicacao='09/03/2024', DECR_VeicComunicacao='DIÁRIO OFICIAL DE CONTAS',
         DECR_AdicionaCreditoOrcamento='N'),
])
