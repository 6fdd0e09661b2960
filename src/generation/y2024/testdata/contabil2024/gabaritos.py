# Expected packets of the 2024 layout over the fixtures of this folder (diario.sql,
# bancos.sql, dividas.sql; partition 3, entity 1, options all "N"), typed by hand from the
# court's 2024 layouts and the fixture rows.
from pacote import linha as row, packet

# ---- the journal (diario.sql: March 2024, detail level "E") ----
CAMPOS = [('ECTCE_Codigo', 11), ('LCDTCE_NUMLANCAMENTO', 'i'), ('LCDTCE_NumSequencial', 'i'), ('MCC_Data', 10),
          ('TMC_Codigo', 1), ('LCDTCE_ContaCorrente', 255), ('LCDTCE_Historico', 255), ('LCDTCE_ValorCredito', 17),
          ('LCDTCE_ValorDebito', 17)]
# The allocation of every budget line: organ 02, unit "0" + "01", function 04, subfunction 122,
# programme 0001, action 2 0 001, category 3.3.90.39.00 (the tags 10, 40, 70 and 83 of level "E"
# keep its first ten characters and "00"), source group 1, source 500, destination 1500 filled
# to seven.
ALOCACAO = '02.001.04.122.0001.20001.3.3.90.39.00.1.500.0001500'
packet('mensal', 'LANCAMENTO_CONTABIL_DIARIO_TCE', CAMPOS, [
    # Entry 0, lines 1 to 3; the account has no tag: no current account. Movement type 2.
    ['89999000000', '0', '1', '04/03/2024', '2', '', 'AJUSTE SEM NÚMERO', '0.00', '10.00'],
    ['89999000000', '0', '2', '04/03/2024', '2', '', 'AJUSTE SEM NÚMERO', '4.00', '0.00'],
    ['89999000000', '0', '3', '04/03/2024', '2', '', 'AJUSTE SEM NÚMERO', '6.00', '0.00'],
    # Entry 7 counts on from the lines without number: 4 and 5. Tag 83: the change type of
    # change 55 alone (the line's own "3" is not read): "11" is not "10", its first digit "1".
    ['52219010000', '7', '4', '05/03/2024', '2', ALOCACAO + '|1', 'CRÉDITO ESPECIAL DECRETO 12', '0.00', '1000.00'],
    # Tag 21 without the asset-number option and without group: MOV_NUMRP
    # (GRUPO_PAT || CHAPA_PAT = "000123").
    ['12311010000', '7', '5', '05/03/2024', '2', '000123', 'BEM MÓVEL SEM GRUPO', '1000.00', '0.00'],
    # Entry 8 starts at 1. Tag 10: change 55's type "11" gives "1".
    ['52212010000', '8', '1', '08/03/2024', '2', ALOCACAO + '|1', 'SUPLEMENTAÇÃO DECRETO 12', '0.00', '100.00'],
    # Tag 40 without an act on the line: from change 55, law 1500 of 2023, decree 12 of 2024, the
    # type "11" mapped as for tag 10 ("1", not a budget-law type) and the resource type's first
    # character "1".
    ['52213010000', '8', '2', '08/03/2024', '2', ALOCACAO + '|01500/2023|00012/2024|1|1', 'ANULAÇÃO DECRETO 12',
     '100.00', '0.00'],
    # Tag 70 with its act on the line, read as 30 and 40 read theirs: the act number filled to
    # ten, decree 15 of 2024, the line's type ("1"; its decree type 9 is not read) and resource
    # type 2; the budget-law type 6 keeps the line's law (not the budget law 900/2023).
    ['52214010000', '8', '3', '08/03/2024', '2', ALOCACAO + '|01234/2024|00015/2024|1|2', 'REMANEJAMENTO DECRETO 15',
     '0.00', '50.00'],
    ['52214010000', '8', '4', '08/03/2024', '2', ALOCACAO + '|01234/2024|00015/2024|6|2', 'REMANEJAMENTO DECRETO 15',
     '50.00', '0.00'],
])

# ---- bank accounts (bancos.sql) ----
CONTA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CB_ContaUG', 1),
         ('CG_Identificacao', 20), ('CCBCO_DataAbertura', 10), ('ECTCE_Codigo', 11)]
# The initial load's month is "00": no account was opened in it.
packet('inicial', 'CONTA_BANCARIA', CONTA, [])
# March: account 11 opened on 5 March 2024 (13 was opened in March of 2023, 902 is the cash
# account); the branch's court code 1234; type 1 (no class, ledger 3114); the entity's CNPJ
# punctuated.
packet('mensal', 'CONTA_BANCARIA', CONTA, [
    ['104', '1234', '600123-9', '1', 'S', '15.024.018/0001-09', '05/03/2024', '11111190200'],
])

CONCILIACAO = [('CNBCO_Sequencial', 'i'), ('CNBCO_Data', 10), ('CNBCO_TipoOcorrencia', 1), ('BCO_Codigo', 3),
               ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CNBCO_Descricao', 50),
               ('CNBCO_TipoDocumento', 1), ('CNBCO_NumeroDocumento', 20), ('CNBCO_Valor', 17),
               ('CNBCO_NomeArqPDFExtrato', 22), ('CNBCO_NomeArqPDFConciliacao', 22)]
# Account 7: bank 001, branch court code 1234, class 2.
c7 = dict(BCO_Codigo='001', AGN_Codigo='1234', CCBCO_Numero='12345-6', CCBCO_Tipo='2')
# December, by occurrence type: the statement balance (row 1 of month 12: 10012) on the month's
# last day with the statement's PDF name; the open cheque of 20/12 (a cheque: document type 1,
# CREDI - DEBIT); the reconciled balance, whose document has no PDF: no name.
packet('dezembro', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
    dict(c7, CNBCO_Sequencial='10012', CNBCO_Data='31/12/2024', CNBCO_TipoOcorrencia='1',
         CNBCO_Descricao='SALDO EXTRATO', CNBCO_Valor='800.00', CNBCO_NomeArqPDFExtrato='EXTRATO_7_2024.PDF'),
    dict(c7, CNBCO_Sequencial='20012', CNBCO_Data='20/12/2024', CNBCO_TipoOcorrencia='2',
         CNBCO_Descricao='CHEQUE 850123 FORNECEDOR', CNBCO_TipoDocumento='1', CNBCO_NumeroDocumento='850123',
         CNBCO_Valor='200.00'),
    dict(c7, CNBCO_Sequencial='30012', CNBCO_Data='31/12/2024', CNBCO_TipoOcorrencia='6',
         CNBCO_Descricao='SALDO CONCILIADO', CNBCO_Valor='600.00'),
])

# ---- public debt (dividas.sql), from the court module's tables ----
DIVIDA = [('DVPB_NumSequencial', 'i'), ('TDVPB_Codigo', 'i'), ('DVPB_Data', 10), ('DVPB_DataPrimeiraParcela', 10),
          ('DVPB_QtdeParcela', 'i'), ('TMO_Codigo', 1), ('DVPB_ValorContratado', 17), ('DVPB_ValorParcela', 17),
          ('DVPB_ValorAutorizadoLei', 17), ('DVPB_NumDocumento', 20), ('DVPB_SeqInscricao', 'i'),
          ('DVPB_ContratoTitulo', 1), ('CONT_Tipo', 'i'), ('CONT_Numero', 16), ('CONT_NumAditivo', 16),
          ('BCO_Codigo', 3), ('CG_Identificacao', 20), ('LEI_Numero', 10), ('TDVPB_Outro', 50)]
SALDO = [('DVPB_NumSequencial', 'i'), ('DVPBS_Saldo', 17), ('DVPBS_QtdeParcelasRestantes', 'i')]
# March: the three debts inscribed in the month (the integrated debt 7 is not read).
packet('mensal', 'DIVIDA_PUBLICA', DIVIDA, [
    # type 1 (01): document, authorised value, bank and the law 45 of 2023; its precatory
    # sequence is not sent; not a contract (title 2)
    dict(DVPB_NumSequencial='1', TDVPB_Codigo='1', DVPB_Data='10/03/2024', DVPB_DataPrimeiraParcela='10/04/2024',
         DVPB_QtdeParcela='60', TMO_Codigo='1', DVPB_ValorContratado='450000.00', DVPB_ValorParcela='7500.00',
         DVPB_ValorAutorizadoLei='500000.00', DVPB_NumDocumento='TC-2024/01', DVPB_ContratoTitulo='2',
         BCO_Codigo='104', LEI_Numero='00045/2023'),
    # type 11: no law nor authorised value; document, inscription sequence and the creditor's
    # CPF punctuated; title "0" goes empty
    dict(DVPB_NumSequencial='2', TDVPB_Codigo='11', DVPB_Data='15/03/2024', DVPB_DataPrimeiraParcela='30/06/2024',
         DVPB_QtdeParcela='1', TMO_Codigo='1', DVPB_ValorContratado='12000.00', DVPB_ValorParcela='12000.00',
         DVPB_NumDocumento='PREC-88', DVPB_SeqInscricao='7', CG_Identificacao='123.456.789-09'),
    # type 1 without law nor authorised value: the value written "0.00", no law, no sequence
    dict(DVPB_NumSequencial='3', TDVPB_Codigo='1', DVPB_Data='20/03/2024', DVPB_DataPrimeiraParcela='20/04/2024',
         DVPB_QtdeParcela='10', TMO_Codigo='1', DVPB_ValorContratado='1000.00', DVPB_ValorParcela='100.00',
         DVPB_ValorAutorizadoLei='0.00', DVPB_NumDocumento='TC-2024/03', DVPB_ContratoTitulo='2', BCO_Codigo='001'),
])
# The monthly load sends no balance.
packet('mensal', 'DIVIDA_PUBLICA_SALDO', SALDO, [])
# The initial load: the balances dated before 1 January, debt 6's of 31/12/2023 (not that of
# 01/01/2024, nor the integrated debt 8's).
packet('inicial', 'DIVIDA_PUBLICA_SALDO', SALDO, [
    dict(DVPB_NumSequencial='6', DVPBS_Saldo='300000.00', DVPBS_QtdeParcelasRestantes='12'),
])

# March's movements of debt 1 (commitment 77 of element 71, without FK_DESPES nor FK_DESDIS):
# its liquidation of 05/03 (type 6) and its payment of 12/03 (type 4) with instalment 1, the
# liquidation's due date, organ 02 and unit "0" + "01" of budget line 40 of partition 3.
MOVIMENTO = [('DVPB_NumSequencial', 'i'), ('MDVPB_Data', 10), ('MDVPB_Tipo', 'i'), ('MDVPB_NumSequencial', 'i'),
             ('MDVPB_Valor', 17), ('MDVPB_NumParcela', 'i'), ('MDVPB_DataVencimento', 10), ('ORG_Codigo', 2),
             ('UNOR_Codigo', 3), ('EMP_Numero', 11)]
packet('mensal', 'MOVIMENTO_DIVIDA_PUBLICA', MOVIMENTO, [
    dict(DVPB_NumSequencial='1', MDVPB_Data='05/03/2024', MDVPB_Tipo='6', MDVPB_NumSequencial='1',
         MDVPB_Valor='7500.00'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='12/03/2024', MDVPB_Tipo='4', MDVPB_NumSequencial='2',
         MDVPB_Valor='7500.00', MDVPB_NumParcela='1', MDVPB_DataVencimento='10/03/2024', ORG_Codigo='02',
         UNOR_Codigo='001', EMP_Numero='000077/2024'),
])
