# The fields of the plan files (name and width, 'i' an integer) as the layouts from 2022 on
# lay them out, for the years' plan goldens; an older year's golden takes the same list where
# its layout has the file alike.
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
# PROGRAMA_CATEGORIA_ECONOMICA: a programme's economic categories.
CATEGORIA = [('PRG_Codigo', 4), ('CTEC_Codigo', 1), ('PRGCTEC_AnoReferenciaInicio', 4),
             ('PRGCTEC_AnoReferenciaFim', 4), ('PRGCTEC_Valor', 17)]
# PPA: an action's financial and physical goal in each year of the plan, under the plan's law.
PPA = [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PPA_Exercicio', 4), ('PRAT_NUMERO', 5),
       ('PPA_ValorMetaFinanceira', 17), ('PPA_ValorMetaFisica', 17), ('LEI_Numero', 10)]
# LDO: an action's goals of the year, under the guidelines' law.
LDO = [('PRG_Codigo', 4), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRAT_Numero', 5),
       ('LDO_ValorMetaFinanceira', 17), ('LDO_ValorMetaFisica', 17), ('LEI_Numero', 10)]
# LDO_AMF_META_FISCAL: the guidelines' fiscal goals.
META_FISCAL = [('LEI_Numero', 10), ('TMF_Codigo', 'i'), ('TVMF_Codigo', 'i'), ('LAMF_Valor', 17)]
# PLANO_ESTRAT_INDIC_ACOMPANHAM: an indicator's follow-up in the month of competence.
INDIC_ACOMP = [('PRG_Codigo', 4), ('IND_Codigo', 4), ('PEIA_MesCompetencia', 'i'), ('PEIA_IndiceAtual', 17)]
# PROGRAMA: a programme of the plan.
PROGRAMA = [('PRG_Codigo', 4), ('PRG_Descricao', 120), ('PRG_Objetivo', 255), ('PRG_ValorFinanceiro', 17),
            ('TPRG_Codigo', 'i'), ('LEI_Numero', 10)]
