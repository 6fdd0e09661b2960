# Writes the expected disbursement schedule of January (partition 3, entity 1)
# over the allocations the schedule test puts in place of the fixture's: line 1
# 1000.05 (sub-element 01), line 4 -100.00, line 5 0.00 (no distributed line:
# source 000, destination 0000000). Each total's twelfth cut to the cent, the
# rest in December. Fields typed by hand from the court's layout:
from pacote import packet
campos = [('ORG_Codigo',2),('UNOR_Codigo',3),('FN_Codigo',2),('SFN_Codigo',3),('PRG_Codigo',4),('PRAT_Numero',5),('CTEC_Codigo',1),('NDESP_Codigo',1),('MDAP_Codigo',2),('ELDE_Codigo',2),('SELDE_Codigo',2),('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_CODIGO',7),('LRFCD_MesReferencia',2),('LRFCD_Valor',17)]
l1 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0004', PRAT_Numero='20001', CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='01', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000')
l4 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', PRAT_Numero='20099', CTEC_Codigo='3', NDESP_Codigo='1', MDAP_Codigo='90', ELDE_Codigo='11', SELDE_Codigo='00', DRGRP_Codigo='1', DRESP_Codigo='005', DESTREC_CODIGO='1500001')
l5 = dict(l4, ELDE_Codigo='13', DRESP_Codigo='000', DESTREC_CODIGO='0000000')
linhas = []
for linha, mensal, dezembro in [(l1, '83.33', '83.42'), (l4, '-8.33', '-8.37'), (l5, '0.00', '0.00')]:
    for mes in range(1, 13):
        linhas.append(dict(linha, LRFCD_MesReferencia='%02d' % mes, LRFCD_Valor=dezembro if mes == 12 else mensal))
packet('janeiro', 'LRF_CRONOGRAMA_DESEMBOLSO', campos, linhas)
