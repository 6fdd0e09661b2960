# The fields of the plan files (name and width, 'i' an integer) as the layouts from 2022 on
# lay them out, for the years' plan goldens.
# DOTACAO: a budget line with its month of creation, value and resource codes.
DOTACAO = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
           ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
           ('SELDE_Codigo', 2), ('DOT_MesCriacao', 2), ('DOT_ValorOrcado', 17), ('DOT_CodigoResumido', 51),
           ('DOT_NivelDetalhamento', 'i'), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 3), ('DESTREC_CODIGO', 7)]
# LRF_ESTIMATIVA_IMPACTO: an impact estimate with its PDF and act.
LRFEI = [('LRFEI_NumSequencial', 'i'), ('LRFEI_Data', 10), ('TIMPLRF_Codigo', 'i'), ('LRFEI_ExisteDeclaracao', 1),
         ('LRFEI_NomeArqPDF', 22), ('LRFEI_Ato', 255)]
# PLANO_ESTRAT_META_ACOMPANHAM: a goal's follow-up in the month of competence.
META_ACOMP = [('OBJ_Codigo', 4), ('META_Codigo', 4), ('PEMA_MesCompetencia', 'i'), ('PEMA_QtdeAtual', 17)]
# PLANO_ESTRAT_OBJET_ACOMPANHAM: an objective's report.
OBJET_ACOMP = [('OBJ_Codigo', 4), ('PEOA_MesCompetencia', 'i'), ('PEOA_NomeArqPDF', 21)]
