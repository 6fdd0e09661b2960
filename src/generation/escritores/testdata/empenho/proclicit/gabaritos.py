# Writes the expected packet of the bid-item fixture (proclicit.sql).
# Rows typed by hand from the court's layout and the fixture rows.
from pacote import packet

ILPL = [('ORG_Codigo',2),('UNOR_Codigo',3),('EMP_Numero',11),('LIQ_Numero',11),('ELDE_Codigo',2),('SELDE_Codigo',2),('DELDE_Codigo',2),('ILIQ_Data',10),('ILIQ_TipoLancamento',1),('ILIQPLIC_NumSequencial','i'),('PLIC_Numero',16),('MLIC_Codigo',2),('PLICLOTE_NumeroLote','i'),('IPLIC_NumeroItem','i'),('TIPL_Codigo',12),('UNDFRN_Codigo','i'),('ILIQPLIC_Quantidade',15),('ILIQPLIC_ValorUnitario',19),('ILIQPLIC_ValorTotal',17)]
e30 = dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000030/2026', LIQ_Numero='000001/2026', ELDE_Codigo='30', SELDE_Codigo='01', DELDE_Codigo='00', ILIQ_Data='10/03/2026', ILIQ_TipoLancamento='2', PLIC_Numero='00000000123/2026', MLIC_Codigo='12')
packet('marco', 'ITEM_LIQUIDACAO_PROC_LICIT', ILPL, [
    # P1 twice under item 1: 3 units, 10.00; batch 007; the bid's published item 1
    dict(e30, ILIQPLIC_NumSequencial='1', PLICLOTE_NumeroLote='7', IPLIC_NumeroItem='1', TIPL_Codigo='1234', UNDFRN_Codigo='1', ILIQPLIC_Quantidade='3.0000', ILIQPLIC_ValorUnitario='3.3333', ILIQPLIC_ValorTotal='10.00'),
    # P2: no bid item, unit "UN", quantity 0
    dict(e30, ILIQPLIC_NumSequencial='2', PLICLOTE_NumeroLote='0', TIPL_Codigo='2222', ILIQPLIC_Quantidade='0.0000', ILIQPLIC_ValorUnitario='0.0000', ILIQPLIC_ValorTotal='5.00'),
    # P3: batch L7; minute item 0, the commitment's bid gives 8
    dict(e30, ILIQPLIC_NumSequencial='3', PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='8', TIPL_Codigo='3333', UNDFRN_Codigo='3', ILIQPLIC_Quantidade='2.0000', ILIQPLIC_ValorUnitario='1.5000', ILIQPLIC_ValorTotal='3.00'),
    # P4: no court codes; minute item 0 and nothing else
    dict(e30, ILIQPLIC_NumSequencial='4', PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='0', ILIQPLIC_Quantidade='1.0000', ILIQPLIC_ValorUnitario='1.0000', ILIQPLIC_ValorTotal='1.00'),
    # P5: blank batch; the register's item 12
    dict(e30, ILIQPLIC_NumSequencial='5', PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='12', TIPL_Codigo='5555', UNDFRN_Codigo='5', ILIQPLIC_Quantidade='1.0000', ILIQPLIC_ValorUnitario='2.5000', ILIQPLIC_ValorTotal='2.50'),
    # P6: batch beyond the integer range
    dict(e30, ILIQPLIC_NumSequencial='6', PLICLOTE_NumeroLote='0', IPLIC_NumeroItem='6', TIPL_Codigo='6666', UNDFRN_Codigo='6', ILIQPLIC_Quantidade='1.0000', ILIQPLIC_ValorUnitario='1.0000', ILIQPLIC_ValorTotal='1.00'),
    # P7: the purchase order's item 33 (the bid's first P7 is 44)
    dict(e30, ILIQPLIC_NumSequencial='7', PLICLOTE_NumeroLote='1', IPLIC_NumeroItem='33', TIPL_Codigo='7777', UNDFRN_Codigo='7', ILIQPLIC_Quantidade='3.0000', ILIQPLIC_ValorUnitario='3.3333', ILIQPLIC_ValorTotal='10.00'),
    # 33/2026: bid not imported, batch 0, no item
    dict(ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000033/2026', LIQ_Numero='000001/2026', ELDE_Codigo='39', SELDE_Codigo='05', DELDE_Codigo='01', ILIQ_Data='15/03/2026', ILIQ_TipoLancamento='2', ILIQPLIC_NumSequencial='1', PLIC_Numero='00000000125/2018', MLIC_Codigo='08', PLICLOTE_NumeroLote='0', TIPL_Codigo='1234', UNDFRN_Codigo='1', ILIQPLIC_Quantidade='2.0000', ILIQPLIC_ValorUnitario='3.5000', ILIQPLIC_ValorTotal='7.00'),
])
