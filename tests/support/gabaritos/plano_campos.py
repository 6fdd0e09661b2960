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
# ALTERACAO_PPA: an action's change in one plan year, its kinds and amounts, under the altering law.
ALT_PPA = [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PPA_Exercicio', 4), ('PRAT_Numero', 5),
           ('ALTPPA_Data', 10), ('ALTPPA_TipoMetaFinanceira', 1), ('ALTPPA_TipoMetaFisica', 1),
           ('ALTPPA_ValorMetaFinanceira', 17), ('ALTPPA_ValorMetaFisica', 17), ('LEI_Numero', 10)]
# ALTERACAO_LDO: an action's change in the guidelines (no plan year), under the altering law.
ALT_LDO = [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PRAT_Numero', 5), ('ALTLDO_Data', 10),
           ('ALTLDO_TipoMetaFinanceira', 1), ('ALTLDO_TipoMetaFisica', 1), ('ALTLDO_ValorMetaFinanceira', 17),
           ('ALTLDO_ValorMetaFisica', 17), ('LEI_Numero', 10)]
# The strategic plan: PLANO_ESTRATEGICO_PPA (the plan's law), PLANO_ESTRATEGICO_OBJETIVO (a plan
# programme as an objective), PLANO_ESTRAT_OBJET_ORGAO, PLANO_ESTRATEGICO_INICIATIVA (a plan action
# as an initiative), INICIATIVA_PROJETO_ATIVIDADE, PLANO_ESTRATEGICO_META and
# PLANO_ESTRATEGICO_INDICADOR (a programme goal as both), PLANO_ESTRAT_INDIC_INIC.
PPA_LEI = [('LEI_Numero', 10), ('PLNEPPA_Tipo', 'i')]
OBJETIVO = [('OBJ_Codigo', 4), ('OBJ_Descricao', 255), ('PRG_Codigo', 4)]
OBJ_ORGAO = [('OBJ_Codigo', 4), ('ORG_Codigo', 2)]
INICIATIVA = [('OBJ_Codigo', 4), ('INIC_Codigo', 4), ('INIC_Descricao', 255), ('PESS_Matricula', 10)]
INIC_PRAT = [('PRAT_Numero', 5), ('PRG_Codigo', 4), ('OBJ_Codigo', 4), ('INIC_Codigo', 4)]
META = [('OBJ_Codigo', 4), ('META_Codigo', 4), ('META_Descricao', 255), ('META_DataFinal', 10),
        ('META_UnidadeMedida', 60), ('META_Quantidade', 17), ('PESS_Matricula', 10)]
INDICADOR = [('PRG_Codigo', 4), ('IND_Codigo', 4), ('IND_Descricao', 255), ('IND_UnidadeMedida', 60),
             ('IND_IndiceInicial', 17), ('IND_IndiceDesejado', 17)]
INDIC_INIC = [('PRG_Codigo', 4), ('IND_Codigo', 4), ('OBJ_Codigo', 4), ('INIC_Codigo', 4)]
# LDO_AMF_RENUNCIA_REC_AUMEN_DES: a revenue waiver or an expense increase of the fiscal annex.
RENUNCIA = [('LEI_Numero', 10), ('LAMFRRAD_Tipo', 'i'), ('LAMFRRAD_NumSequencial', 'i'), ('LAMFRRAD_Valor', 17),
            ('LAMFRRAD_Descricao', 255)]
# LDO_AMF_COMPENSACAO: a compensation of a waiver or increase.
COMPENSACAO = [('LEI_Numero', 10), ('LAMFRRAD_Tipo', 'i'), ('LAMFRRAD_NumSequencial', 'i'),
               ('LAMFC_NumSequencial', 'i'), ('LAMFC_Valor', 17), ('LAMFC_Descricao', 255)]
