# Writes the expected packets of the asset fixture (patrimonio.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

RBP = [('RBP_Codigo',20),('RBP_TipoAquisicao','i'),('RBP_DataAquisicao',10),('RBP_Descricao',120),('RBP_TipoBemPatrimonial',1),('RBP_ValAquisicao',17),('RBP_ValResidual',17),('RBP_ValLiquidoContabil',17),('RBP_NumNF',10),('DVPB_NumSequencial','i')]
RBM = [('RBP_Codigo',20),('RBP_TipoBemPatrimonial',1),('RBM_MesCompetencia',2),('RBM_TipoMovimentacao','i'),('RBM_Valor',17)]
SOL = [('SOLIC_NumProcesso',16),('SOLIC_Tipo','i'),('SOLIC_DataProcesso',10),('SOLIC_Descricao',255),('PESS_Matricula',10)]
packet('marco', 'RELACAO_BENS_PATRIMONIAIS', RBP, [
    dict(RBP_Codigo='00000000000001000123', RBP_TipoAquisicao='1', RBP_DataAquisicao='05/03/2026', RBP_Descricao='COMPUTADOR DESKTOP', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='1000.00', RBP_ValResidual='100.00', RBP_ValLiquidoContabil='1120.00', RBP_NumNF='4512'),
    dict(RBP_Codigo='00000000000000003300', RBP_TipoAquisicao='1', RBP_DataAquisicao='12/03/2026', RBP_Descricao='MESA DE ESCRITÓRIO', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='300.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='300.00'),
    dict(RBP_Codigo='00000000000000111100', RBP_TipoAquisicao='8', RBP_DataAquisicao='15/03/2026', RBP_Descricao='BEM DE OUTRA ORIGEM', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='5000.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='5000.00'),
    dict(RBP_Codigo='00000000000000000055', RBP_TipoAquisicao='2', RBP_DataAquisicao='10/03/2026', RBP_Descricao='SOFTWARE DE GESTÃO', RBP_TipoBemPatrimonial='2', RBP_ValAquisicao='500.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='450.00'),
])
packet('janeiro', 'RELACAO_BENS_PATRIMONIAIS', RBP, [
    dict(RBP_Codigo='00000000000000008800', RBP_TipoAquisicao='1', RBP_DataAquisicao='10/01/2026', RBP_Descricao='IMPRESSORA BAIXADA', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='700.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='700.00', RBP_NumNF='88'),
    dict(RBP_Codigo='00000000000000101000', RBP_TipoAquisicao='1', RBP_DataAquisicao='01/05/2019', RBP_Descricao='ARMÁRIO DE AÇO', RBP_TipoBemPatrimonial='1', RBP_ValAquisicao='800.00', RBP_ValResidual='0.00', RBP_ValLiquidoContabil='800.00'),
])
packet('marco', 'RELACAO_BENS_MOVIMENTACAO', RBM, [
    dict(RBP_Codigo='00000000000001000123', RBP_TipoBemPatrimonial='1', RBM_MesCompetencia='03', RBM_TipoMovimentacao='3', RBM_Valor='120.00'),
    dict(RBP_Codigo='00000000000000004400', RBP_TipoBemPatrimonial='1', RBM_MesCompetencia='03', RBM_TipoMovimentacao='4', RBM_Valor='200.00'),
    dict(RBP_Codigo='00000000000000007700', RBP_TipoBemPatrimonial='1', RBM_MesCompetencia='03', RBM_TipoMovimentacao='4', RBM_Valor='150.00'),
    dict(RBP_Codigo='00000000000000008800', RBP_TipoBemPatrimonial='1', RBM_MesCompetencia='03', RBM_TipoMovimentacao='1', RBM_Valor='700.00'),
    dict(RBP_Codigo='00000000000000000055', RBP_TipoBemPatrimonial='2', RBM_MesCompetencia='03', RBM_TipoMovimentacao='2', RBM_Valor='50.00'),
])
packet('marco', 'SOLICITACAO', SOL, [
    dict(SOLIC_NumProcesso='00000000050/2026', SOLIC_Tipo='2', SOLIC_DataProcesso='03/03/2026', SOLIC_Descricao='ADIANTAMENTO PARA VIAGEM', PESS_Matricula='0000001523'),
    dict(SOLIC_NumProcesso='00000000051/2026', SOLIC_Tipo='1', SOLIC_DataProcesso='04/03/2026', SOLIC_Descricao='DIÁRIA DE VIAGEM A CUIABÁ'),
    dict(SOLIC_NumProcesso='00000000052/2026', SOLIC_Tipo='1', SOLIC_DataProcesso='05/03/2026', PESS_Matricula='0000001523'),
])
