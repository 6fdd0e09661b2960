# The fields of the pension fund's files (name and width, 'i' an integer) that more than one
# layout year lays out alike, for the years' goldens.
# RPPS_PARCELAMENTO_ANULACAO: an instalment agreement's annulment.
PA = [('LEI_Numero', 10), ('PARC_Numero', 10), ('UG_Codigo', 7), ('PARCA_Data', 10), ('PARCA_Motivo', 255)]
# RPPS_TITULOS_PUBL_DOCUMENTO: a public bond purchase's document.
TDOC = [('TPUBS_NumAPRCompraTitulo', 10), ('TTPUB_Codigo', 'i'), ('TDD_Codigo', 'i'), ('TPUBSDOC_Data', 10),
        ('TPUBSDOC_NomeArqPDF', 25)]
# RPPS_TITULOS_PUBL_MOVIMENTACAO: a public bond's operation.
MOV = [('TPUBS_NumAPRCompraTitulo', 10), ('TTPUB_Codigo', 'i'), ('TPARES_NumAPR', 10), ('TPARES_TipoOperacao', 'i'),
       ('TPARES_DataOperacao', 10), ('TPARES_FormaRealizacaoOperacao', 'i'), ('TPARES_NumNotaNegociacaoTitulo', 20),
       ('TPARES_PUOperacao', 25), ('TPARES_PUReferenciaMercado', 17), ('TPARES_Quantidade', 'i'),
       ('TPARES_TaxaJurosOperacao', 7), ('TPARES_ValorTotalOperacao', 17)]
# RPPS_CONTRIB_PREVID_DEVIDO: a contribution due of a competence.
DEV = [('TCONTRIB_CODIGO', 'i'), ('UG_CODIGO', 7), ('CPD_ExercicioContribuicao', 4), ('CPD_MESCOMPETENCIA', 2),
       ('CPD_VALOR', 17), ('CPD_ContribuicaoComplementar', 1), ('CPD_Justificativa', 255)]
# RPPS_APORTE_PERIODICO_INSCRIC: a periodic contribution's inscription.
API = [('RAPI_Tipo', 'i'), ('RAPI_Exercicio', 4), ('RAPI_Competencia', 2), ('RAPI_Valor', 17)]
# RPPS_DESPESAS_ADMINISTRATIVAS: the fund's administrative expenses of a month.
DA = [('BCDA_CODIGO', 'i'), ('DA_EXERCICIO', 4), ('DA_VALOR', 17), ('DA_MESCOMPETENCIA', 2),
      ('DA_PercentualTaxaAdministracao', 6), ('DA_NomeArqPDF', 19)]
# RPPS_APORTE_PERIODICO: a periodic contribution of the fund's sponsor.
AP = [('AP_Tipo', 'i'), ('AP_Data', 10), ('AP_Valor', 17)]
