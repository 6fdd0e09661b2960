# The fields of the ledger's files (name and width, 'i' an integer) that more than one layout
# year lays out alike, for the years' goldens.
# LANCAMENTO_CONTABIL_DIARIO_TCE: a journal line.
DIARIO = [('ECTCE_Codigo', 11), ('LCDTCE_NUMLANCAMENTO', 'i'), ('LCDTCE_NumSequencial', 'i'), ('MCC_Data', 10),
          ('TMC_Codigo', 1), ('LCDTCE_ContaCorrente', 255), ('LCDTCE_Historico', 255), ('LCDTCE_ValorCredito', 17),
          ('LCDTCE_ValorDebito', 17)]
# MOVIMENTO_CONTA_CONTABIL_ZOVEV: an account's movement of a day and kind.
MOVIMENTO = [('ECTCE_CODIGO', 11), ('MCC_DATA', 10), ('TMC_CODIGO', 1), ('MCC_VALORDEBITO', 17),
             ('MCC_VALORCREDITO', 17)]
# SALDO_CONTA_CONTABIL_ZOVEV: an account's balance of the month.
SALDO = [('ECTCE_CODIGO', 11), ('SCC_MESCOMPETENCIA', 2), ('SCC_VALORDEBITO', 17), ('SCC_VALORCREDITO', 17)]
