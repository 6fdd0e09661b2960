# The expected packets the bank and debt fixtures of the years share
# (tests/support/testdata/contabil: bancos.sql, dividas.sql), typed by hand from the court's
# field tables and the fixture rows, the exercise a parameter: a year's gabaritos.py writes
# them for its year and adds its own. Partition 3, entity 1, options all "N".
from pacote import packet

# ---- bank accounts (bancos.sql) ----
CONTA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CB_ContaUG', 1),
         ('CG_Identificacao', 20), ('CCBCO_DataAbertura', 10), ('ECTCE_Codigo', 11)]


def conta_bancaria(ano):
    """The initial load runs with month "00": no account is opened in it. March: account 11,
    opened on 5 March (13 was opened in March of the year before, 902 is the cash account,
    ledger 3111); the branch 0099 by its court code 1234; no class and ledger 3114: type "1";
    the entity's CNPJ punctuated."""
    packet('inicial', 'CONTA_BANCARIA', CONTA, [])
    packet('mensal', 'CONTA_BANCARIA', CONTA, [
        ['104', '1234', '600123-9', '1', 'S', '15.024.018/0001-09', '05/03/%d' % ano, '11111190200'],
    ])


CONCILIACAO = [('CNBCO_Sequencial', 'i'), ('CNBCO_Data', 10), ('CNBCO_TipoOcorrencia', 1), ('BCO_Codigo', 3),
               ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CNBCO_Descricao', 50),
               ('CNBCO_TipoDocumento', 1), ('CNBCO_NumeroDocumento', 20), ('CNBCO_Valor', 17),
               ('CNBCO_NomeArqPDFExtrato', 22), ('CNBCO_NomeArqPDFConciliacao', 22)]


def conciliacao_dezembro(ano):
    """Account 7 (bank 001, branch court code 1234, class 2), ordered by account, occurrence
    type and date; the sequence is the row's position followed by the month "0012". Type 1
    (group 0, its balance) dated the month's last day, with the statement's court name
    (document 900 holds its PDF); type 2 (group 1, the open cheque of 20/12: document type 1,
    CREDI - DEBIT); type 6 (group 5, the reconciled balance): document 901 holds no PDF, so no
    name."""
    c7 = dict(BCO_Codigo='001', AGN_Codigo='1234', CCBCO_Numero='12345-6', CCBCO_Tipo='2')
    packet('dezembro', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
        dict(c7, CNBCO_Sequencial='10012', CNBCO_Data='31/12/%d' % ano, CNBCO_TipoOcorrencia='1',
             CNBCO_Descricao='SALDO EXTRATO', CNBCO_Valor='800.00', CNBCO_NomeArqPDFExtrato='EXTRATO_7_%d.PDF' % ano),
        dict(c7, CNBCO_Sequencial='20012', CNBCO_Data='20/12/%d' % ano, CNBCO_TipoOcorrencia='2',
             CNBCO_Descricao='CHEQUE 850123 FORNECEDOR', CNBCO_TipoDocumento='1', CNBCO_NumeroDocumento='850123',
             CNBCO_Valor='200.00'),
        dict(c7, CNBCO_Sequencial='30012', CNBCO_Data='31/12/%d' % ano, CNBCO_TipoOcorrencia='6',
             CNBCO_Descricao='SALDO CONCILIADO', CNBCO_Valor='600.00'),
    ])


# ---- public debt (dividas.sql), from the court module's tables ----
DIVIDA = [('DVPB_NumSequencial', 'i'), ('TDVPB_Codigo', 'i'), ('DVPB_Data', 10), ('DVPB_DataPrimeiraParcela', 10),
          ('DVPB_QtdeParcela', 'i'), ('TMO_Codigo', 1), ('DVPB_ValorContratado', 17), ('DVPB_ValorParcela', 17),
          ('DVPB_ValorAutorizadoLei', 17), ('DVPB_NumDocumento', 20), ('DVPB_SeqInscricao', 'i'),
          ('DVPB_ContratoTitulo', 1), ('CONT_Tipo', 'i'), ('CONT_Numero', 16), ('CONT_NumAditivo', 16),
          ('BCO_Codigo', 3), ('CG_Identificacao', 20), ('LEI_Numero', 10), ('TDVPB_Outro', 50)]
SALDO = [('DVPB_NumSequencial', 'i'), ('DVPBS_Saldo', 17), ('DVPBS_QtdeParcelasRestantes', 'i')]


def dividas_marco(ano):
    """The debts 1 to 3 inscribed in March, by code:
    1, type 1 (01): document, authorised value, bank and the law 45 of the year before; its
      precatory sequence is not sent; not a contract (title 2);
    2, type 11: no law nor authorised value; document, inscription sequence and the creditor's
      CPF punctuated; title "0" goes empty;
    3, type 1 without law nor authorised value: the value written "0.00", no law, no sequence."""
    return [
        dict(DVPB_NumSequencial='1', TDVPB_Codigo='1', DVPB_Data='10/03/%d' % ano,
             DVPB_DataPrimeiraParcela='10/04/%d' % ano, DVPB_QtdeParcela='60', TMO_Codigo='1',
             DVPB_ValorContratado='450000.00', DVPB_ValorParcela='7500.00', DVPB_ValorAutorizadoLei='500000.00',
             DVPB_NumDocumento='TC-%d/01' % ano, DVPB_ContratoTitulo='2', BCO_Codigo='104',
             LEI_Numero='00045/%d' % (ano - 1)),
        dict(DVPB_NumSequencial='2', TDVPB_Codigo='11', DVPB_Data='15/03/%d' % ano,
             DVPB_DataPrimeiraParcela='30/06/%d' % ano, DVPB_QtdeParcela='1', TMO_Codigo='1',
             DVPB_ValorContratado='12000.00', DVPB_ValorParcela='12000.00', DVPB_NumDocumento='PREC-88',
             DVPB_SeqInscricao='7', CG_Identificacao='123.456.789-09'),
        dict(DVPB_NumSequencial='3', TDVPB_Codigo='1', DVPB_Data='20/03/%d' % ano,
             DVPB_DataPrimeiraParcela='20/04/%d' % ano, DVPB_QtdeParcela='10', TMO_Codigo='1',
             DVPB_ValorContratado='1000.00', DVPB_ValorParcela='100.00', DVPB_ValorAutorizadoLei='0.00',
             DVPB_NumDocumento='TC-%d/03' % ano, DVPB_ContratoTitulo='2', BCO_Codigo='001'),
    ]


def saldos_divida():
    """The monthly load sends no balance; the initial load the balances dated before 1 January,
    debt 6's of 31 December of the year before (not that of 1 January, nor the integrated
    debt's, nor partition 4's)."""
    packet('mensal', 'DIVIDA_PUBLICA_SALDO', SALDO, [])
    packet('inicial', 'DIVIDA_PUBLICA_SALDO', SALDO, [
        dict(DVPB_NumSequencial='6', DVPBS_Saldo='300000.00', DVPBS_QtdeParcelasRestantes='12'),
    ])


MOVIMENTO = [('DVPB_NumSequencial', 'i'), ('MDVPB_Data', 10), ('MDVPB_Tipo', 'i'), ('MDVPB_NumSequencial', 'i'),
             ('MDVPB_Valor', 17), ('MDVPB_NumParcela', 'i'), ('MDVPB_DataVencimento', 10), ('ORG_Codigo', 2),
             ('UNOR_Codigo', 3), ('EMP_Numero', 11)]


def movimentos_divida1(ano):
    """March's movements of debt 1 (commitment 77 of element 71, without FK_DESPES nor
    FK_DESDIS): its liquidation of 05/03 (type 6) and its payment of 12/03 (type 4) with
    instalment 1, the liquidation's due date, organ 02 and unit "0" + "01" of budget line 40
    of partition 3."""
    return [
        dict(DVPB_NumSequencial='1', MDVPB_Data='05/03/%d' % ano, MDVPB_Tipo='6', MDVPB_NumSequencial='1',
             MDVPB_Valor='7500.00'),
        dict(DVPB_NumSequencial='1', MDVPB_Data='12/03/%d' % ano, MDVPB_Tipo='4', MDVPB_NumSequencial='2',
             MDVPB_Valor='7500.00', MDVPB_NumParcela='1', MDVPB_DataVencimento='10/03/%d' % ano, ORG_Codigo='02',
             UNOR_Codigo='001', EMP_Numero='000077/%d' % ano),
    ]
