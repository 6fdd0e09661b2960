# The fields of the budget acts' files (name and width, 'i' an integer) that more than one
# layout year lays out alike, for the years' goldens.
# DECRETO: a budget decree with its law, PDF, publication and additional credit.
DECRETO = [('DECR_Numero', 10), ('LEI_Numero', 10), ('DECR_Data', 10), ('DECR_Tipo', 1), ('DECR_NomeArqPDF', 21),
           ('LEI_NumeroDecrAlterado', 10), ('DECR_NumeroAlterado', 10), ('DECR_DataPublicacao', 10),
           ('DECR_VeicComunicacao', 255), ('DECR_AdicionaCreditoOrcamento', 1), ('DECR_ValorCreditoAdicional', 17)]
# LEI: a law with its sphere, nature, dates, PDF and publication.
LEI = [('LEI_Numero', 10), ('LEI_EsferaOrigem', 1), ('LEI_Natureza', 'i'), ('LEI_DataAprovacao', 10),
       ('LEI_Altera', 1), ('LEI_NomeArqPDF', 20), ('LEI_DataPublicacao', 10), ('LEI_VeicComunicacao', 255)]
