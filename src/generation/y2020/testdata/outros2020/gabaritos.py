# Expected packets of the 2020 layout over the fixtures of this folder, typed by hand from the
# court's 2020 layouts and the fixture rows.
from pacote import packet
from patrimonio_campos import RBP
from previdencia_campos import AP, PA

def codigo(c):
    return c.rjust(20, '0')

# ---- assets (patrimonio.sql, partition 3, entity 1) ----
RBM = [('RBP_Codigo', 20), ('RBP_TipoBemPatrimonial', 1), ('RBM_MesCompetencia', 2), ('RBM_TipoMovimentacao', 'i'),
       ('RBM_Valor', 17)]
# January: the opening position (1 at 1000.00 - 300.00; 4, written off on the 15th, at 800.00;
# 8 at its December acquisition, the January addition not yet counted; 2 worth nothing and 5
# below nothing left out), then the month's acquisitions at their acquisition value (6 without
# invoice number, 8 again for its addition booked in January).
packet('janeiro', 'RELACAO_BENS_PATRIMONIAIS', RBP, [
    dict(RBP_Codigo=codigo('0010001'), RBP_TipoAquisicao='1', RBP_DataAquisicao='10/05/2018', RBP_Descricao='TRATOR',
         RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='1000.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='700.00'),
    dict(RBP_Codigo=codigo('0040004'), RBP_TipoAquisicao='1', RBP_DataAquisicao='01/06/2019',
         RBP_Descricao='IMPRESSORA BAIXADA EM JANEIRO', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='800.00',
         RBP_ValResidual='0.00', RBP_ValLiquidoContabil='800.00'),
    dict(RBP_Codigo=codigo('0080008'), RBP_TipoAquisicao='1', RBP_DataAquisicao='20/12/2019', RBP_Descricao='ARMÁRIO',
         RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='400.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='400.00'),
    dict(RBP_Codigo=codigo('0060006'), RBP_TipoAquisicao='1', RBP_DataAquisicao='20/01/2020', RBP_Descricao='NOTEBOOK',
         RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='1200.00', RBP_ValResidual='0.00',
         RBP_ValLiquidoContabil='1200.00'),
    dict(RBP_Codigo=codigo('0080008'), RBP_TipoAquisicao='1', RBP_DataAquisicao='20/12/2019', RBP_Descricao='ARMÁRIO',
         RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='400.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='400.00'),
])
# March: the month's acquisitions only: the calculator with its invoice, then the software of
# another origin on an intangible account (kind 9, class 2, no invoice asked).
packet('marco', 'RELACAO_BENS_PATRIMONIAIS', RBP, [
    dict(RBP_Codigo=codigo('0110011'), RBP_TipoAquisicao='1', RBP_DataAquisicao='10/03/2020',
         RBP_Descricao='CALCULADORA', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='90.00', RBP_ValResidual='0.00',
         RBP_ValLiquidoContabil='90.00', RBP_NumNF='4512'),
    dict(RBP_Codigo=codigo('77'), RBP_TipoAquisicao='9', RBP_DataAquisicao='05/03/2020',
         RBP_Descricao='LICENÇA DE SOFTWARE', RBP_TipoBemPatrimonial='2', RBP_ValAquisicao='350.00',
         RBP_ValResidual='0.00', RBP_ValLiquidoContabil='350.00'),
])
# March's movements by their date: the building's write-off of the 20th (account 1232106, an
# immovable asset in this layout) and the software's depreciation of the 31st (booked in April);
# the tractor's of February, booked on 2 March, is not March's.
packet('marco', 'RELACAO_BENS_MOVIMENTACAO', RBM, [
    dict(RBP_Codigo=codigo('0120012'), RBP_TipoBemPatrimonial='2', RBM_MesCompetencia='03', RBM_TipoMovimentacao='1',
         RBM_Valor='60.00'),
    dict(RBP_Codigo=codigo('77'), RBP_TipoBemPatrimonial='2', RBM_MesCompetencia='03', RBM_TipoMovimentacao='2',
         RBM_Valor='20.00'),
])

# ---- pension fund: the periodic contributions, a file without rows ----
packet('previdencia', 'RPPS_APORTE_PERIODICO', AP, [])

# ---- pension fund: the agreements' annulments of the fund's March, of every entity ----
# The 2020 layout sends the annulments dated in the month of every entity's agreements (the
# selection has no entity condition), by unit code: the city hall's agreement 009 under law
# 45/2020 (unit 1111111, annulled 22/03/2021) and the fund's own 001 under law 12/2019 (unit
# 3333333, annulled 18/03/2021), ending at the reason.
packet('previdencia', 'RPPS_PARCELAMENTO_ANULACAO', PA, [
    dict(LEI_Numero='00045/2020', PARC_Numero='009', UG_Codigo='1111111', PARCA_Data='22/03/2021',
         PARCA_Motivo='Acordo da prefeitura'),
    dict(LEI_Numero='00012/2019', PARC_Numero='001', UG_Codigo='3333333', PARCA_Data='18/03/2021',
         PARCA_Motivo='Substituído pelo acordo 002'),
])
