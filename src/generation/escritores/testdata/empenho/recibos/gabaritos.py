# Writes the expected packets of the receipt fixture (recibos.sql).
# Rows typed by hand from the court's layouts and the fixture rows.
from pacote import packet

REC = [('RPGPS_Numero',10),('CG_Identificacao',20),('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('LIQ_Numero',11),('RCPGTOEV_DataEmissao',10),('RCPGTOEV_Descricao',120),('RCPGTOEV_ValorBruto',17),('RCPGTOEV_ValorLiquido',17)]
DREC = [('CG_Identificacao',20),('RPGPS_Numero',10),('TDBG_Codigo','i'),('TDBG_Outro',50),('DRPGPS_Valor',17)]
cpf = '111.444.777-35'
u = dict(CG_Identificacao=cpf, ORG_Codigo='02', UNOR_Codigo='001')
# monthly load of March, entity 1
packet('marco', 'RECIBO_PAGTO_EVENTUAL', REC, [
    dict(u, RPGPS_Numero='0000000101', EMP_Numero='000020/2026', LIQ_Numero='000001/2026', RCPGTOEV_DataEmissao='10/03/2026', RCPGTOEV_Descricao='SERVIÇOS DE PESSOA FÍSICA', RCPGTOEV_ValorBruto='500.00', RCPGTOEV_ValorLiquido='500.00'),
    dict(u, RPGPS_Numero='0000000102', EMP_Numero='000020/2026', LIQ_Numero='000002/2026', RCPGTOEV_DataEmissao='28/12/2025', RCPGTOEV_Descricao='SERVIÇOS DE PESSOA FÍSICA', RCPGTOEV_ValorBruto='300.00', RCPGTOEV_ValorLiquido='300.00'),
    dict(u, RPGPS_Numero='0000000201', EMP_Numero='000021/2026', LIQ_Numero='000001/2026', RCPGTOEV_DataEmissao='00/00/0000', RCPGTOEV_Descricao='OUTRAS DESPESAS DE PESSOAL', RCPGTOEV_ValorBruto='800.00', RCPGTOEV_ValorLiquido='800.00'),
    dict(u, RPGPS_Numero='0000000202', EMP_Numero='000021/2026', LIQ_Numero='000001/2026', RCPGTOEV_DataEmissao='15/03/2026', RCPGTOEV_Descricao='OUTRAS DESPESAS DE PESSOAL', RCPGTOEV_ValorBruto='100.00', RCPGTOEV_ValorLiquido='100.00'),
])
packet('marco', 'DESCONTO_RECIBO_PAGTO_EVENTUAL', DREC, [
    dict(CG_Identificacao=cpf, RPGPS_Numero='0000000201', TDBG_Codigo='98', TDBG_Outro='INSS RETIDO', DRPGPS_Valor='88.00'),
    dict(CG_Identificacao=cpf, RPGPS_Numero='0000000201', TDBG_Codigo='12', DRPGPS_Valor='40.00'),
])
