# The contract (CONTRATO) fields as the layouts from 2022 on have them (the legal officer and
# the consortium among them), for the goldens of the years' contract fixtures.
CONTRATO = [('CONT_Tipo', 'i'), ('CONT_Numero', 16), ('CONT_NumAditivo', 16), ('CONT_Natureza', 1),
            ('CONT_Objetivo', 255), ('TMO_Codigo', 1), ('CONT_Valor', 17), ('CONT_PercCaucao', 6),
            ('CONT_DataAssinatura', 10), ('CONT_PossuiDataVencimento', 1), ('CONT_DataVencimento', 10),
            ('CONT_NomeRespJuridico', 50), ('CONT_NumOAB', 10), ('CONC_Numero', 16), ('CONC_Tipo', 'i'),
            ('CONV_Numero', 16), ('CONV_NumAditivo', 16), ('PLIC_Numero', 16), ('MLIC_Codigo', 2),
            ('CONT_NomeArqPDFFundamento', 21), ('CONT_NomeArqRTF', 21)]
