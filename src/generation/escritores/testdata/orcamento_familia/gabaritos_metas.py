# Writes the expected LRF revenue targets of January (partition 3, entity 1) over
# the monthly schedule the targets test adds to the fixture: line 1 (two rows)
# 100 + 50 in the first bimester, line 2 30 in May (June without value), both
# of source (1, 500); line 3 -40 in November (source 2, 005, 1500001); the
# deduction line 4 (type 10) -20 and -5 in the first bimester. The account
# 1112.50.0.1 reaches the levels 1 to 5 and 7. Fields typed by hand:
from pacote import packet
campos = [('ESPRC_Codigo',23),('TOPR_Codigo',2),('PVRC_MesReferencia',2),('DRGRP_Codigo',1),('DRESP_Codigo',3),('DESTREC_CODIGO',7),('LRFMA_BimestreReferencia','i'),('LRFMA_Valor',17)]
niveis = ['1.0.0.0.00.0.0.00.00.00', '1.1.0.0.00.0.0.00.00.00', '1.1.1.0.00.0.0.00.00.00', '1.1.1.2.00.0.0.00.00.00', '1.1.1.2.50.0.0.00.00.00', '1.1.1.2.50.0.1.00.00.00']
linhas = []
for c in niveis:
    linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia='1', LRFMA_Valor='300.00'))
    linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia='3', LRFMA_Valor='30.00'))
    linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRGRP_Codigo='2', DRESP_Codigo='005', DESTREC_CODIGO='1500001', LRFMA_BimestreReferencia='6', LRFMA_Valor='-40.00'))
for c in niveis:
    linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='10', PVRC_MesReferencia='00', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia='1', LRFMA_Valor='25.00'))
packet('janeiro', 'LRF_META_ARRECADACAO', campos, linhas)
