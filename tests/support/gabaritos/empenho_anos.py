# The commitment (EMPENHO) fields as the layouts of 2023 and 2024 have them, for the goldens
# of the years' commitment fixtures: the source of resources as group, revenue item in three
# and destination in seven, then the supplier and the commitment's own fields.
EMP = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('EMP_Numero', 11), ('FN_Codigo', 2), ('SFN_Codigo', 3),
       ('PRG_Codigo', 4), ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2),
       ('ELDE_Codigo', 2), ('SELDE_Codigo', 2), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 3), ('DESTREC_CODIGO', 7),
       ('CG_Identificacao', 20), ('EMP_Data', 10), ('EMP_Descricao', 255), ('EMP_Tipo', 1), ('EMP_Valor', 17),
       ('EMP_BenefAssistenciaSocial', 1), ('EMP_InstrumentoContrato', 'i'), ('EMP_TipoServicoEngenharia', 'i'),
       ('EMP_TipoDespesaRPPS', 'i'), ('EMP_FundamentoCompraDireta', 'i'), ('EMP_CompraDiretaProcesso', 1),
       ('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CONC_Numero', 16), ('CONC_Tipo', 'i'), ('CONV_Numero', 16),
       ('CONV_NumAditivo', 16)]
# LIQUIDACAO_EMPENHO: a commitment's liquidation.
LIQ = [('EMP_Numero', 11), ('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('LIQ_Numero', 11), ('PESS_Matricula', 10),
       ('LIQ_Data', 10), ('LIQ_DataAtesto', 10), ('LIQ_Valor', 17), ('PESS_MatriculaRespAtesto', 10),
       ('CONV_NumAditivo', 16), ('CONV_Numero', 16), ('LIQ_DataExigibilidade', 10), ('LIQ_TipoDocumentoHabil', 'i')]
# NOTA_FISCAL: a liquidation's invoice.
NF = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('EMP_Numero', 11), ('LIQ_Numero', 11), ('CG_Identificacao', 20),
      ('NTFSC_Serie', 3), ('NTFSC_Numero', 10), ('NTFSC_Modelo', 'i'), ('NTFSC_NumeroNFE', 44),
      ('NTFSC_NumComprovanteSEFAZMT', 9), ('NTFSC_DataNota', 10), ('NTFSC_ValorNota', 17), ('NTFSC_ValorLiquido', 17),
      ('NTFSC_ValorDesconto', 17), ('NTFSC_Objeto', 255), ('NTFSC_CodVerificacaoNFISS', 20), ('NTFSC_NomeArqPDF', 22)]
