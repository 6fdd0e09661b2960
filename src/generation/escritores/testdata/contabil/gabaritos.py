# Expected journal, movement and balance files of the exercise of exercicio.sql (entity 1,
# partition 3; partition 4 holds the same lines and must not be taken), one folder per load.
# The chart of base.sql: 11111010100 (bank account, tag 1), 21881010100 (third-party deposits,
# tag 2, written as the long bank-movement form) and 33111010100 (no tag: no current account).
from pacote import packet

DIARIO = [('ECTCE_Codigo', 11), ('LCDTCE_NUMLANCAMENTO', 'i'), ('LCDTCE_NumSequencial', 'i'), ('MCC_Data', 10),
          ('TMC_Codigo', 1), ('LCDTCE_ContaCorrente', 255), ('LCDTCE_Historico', 255),
          ('LCDTCE_ValorCredito', 17), ('LCDTCE_ValorDebito', 17)]
MOVIMENTO = [('ECTCE_CODIGO', 11), ('MCC_DATA', 10), ('TMC_CODIGO', 1), ('MCC_VALORDEBITO', 17),
             ('MCC_VALORCREDITO', 17)]
SALDO = [('ECTCE_CODIGO', 11), ('SCC_MESCOMPETENCIA', 2), ('SCC_VALORDEBITO', 17), ('SCC_VALORCREDITO', 17)]

BANCO = '|||'  # tag 1: no bank, agency, account nor account type on the lines


def deposito(tipo_mov):
    """Tag 2 as the long bank movement: empty bank, the fund source of a line without one (group
    empty, source 000, destination 0000000), the movement type, then the fixed tail."""
    return (BANCO + '|' + '|000|0000000' + '|' + tipo_mov + '|000|0000000000|0000000000000000|0|00.000.000/0000-00'
            '|00|000|000000/0000|000000/0000|00000000000/0000')


def diario(lancamento, data, tmc, linhas):
    """The records of one entry: (account, current account, history, credit, debit) by line."""
    return [dict(ECTCE_Codigo=conta, LCDTCE_NUMLANCAMENTO=str(lancamento), LCDTCE_NumSequencial=str(n), MCC_Data=data,
                 TMC_Codigo=tmc, LCDTCE_ContaCorrente=chave, LCDTCE_Historico=historico, LCDTCE_ValorCredito=credito,
                 LCDTCE_ValorDebito=debito)
            for n, (conta, chave, historico, credito, debito) in enumerate(linhas, 1)]


# The level codes of each account in the chart (N1 to N7; N8 repeats N7 and is sent once).
# 33100000000 is not in the court's list of accounts of 2026, so no movement carries it; the
# balance file does not consult the list.
NIVEIS_1 = ['10000000000', '11000000000', '11100000000', '11110000000', '11111000000', '11111010000', '11111010100']
NIVEIS_2 = ['20000000000', '21000000000', '21800000000', '21880000000', '21881000000', '21881010000', '21881010100']
NIVEIS_3 = ['30000000000', '33000000000', '33100000000', '33110000000', '33111000000', '33111010000', '33111010100']
NIVEIS_3_LISTA = [c for c in NIVEIS_3 if c != '33100000000']


def movimento(niveis, data, tmc, debito, credito):
    return [dict(ECTCE_CODIGO=c, MCC_DATA=data, TMC_CODIGO=tmc, MCC_VALORDEBITO=debito, MCC_VALORCREDITO=credito)
            for c in niveis]


def saldo(niveis, mes, debito, credito):
    return [dict(ECTCE_CODIGO=c, SCC_MESCOMPETENCIA=mes, SCC_VALORDEBITO=debito, SCC_VALORCREDITO=credito)
            for c in niveis]


# ---- planning load: entry 5 (class 2), dated 01/01, movement type 1 ----
packet('planejamento', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO, diario(5, '01/01/2026', '1', [
    ('11111010100', BANCO, 'PREVISAO DA RECEITA', '0.00', '300.00'),
    ('21881010100', deposito(''), 'PREVISAO DA RECEITA', '300.00', '0.00'),
]))
packet('planejamento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       movimento(NIVEIS_1, '01/01/2026', '1', '300.00', '0.00')
       + movimento(NIVEIS_2, '01/01/2026', '1', '0.00', '300.00'))

# ---- initial load: the opening entries 1 and 3, the gap closed (3 becomes 2); an opening
# line's deposit movement is type 102 ----
packet('inicial', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       diario(1, '01/01/2026', '1', [
           ('11111010100', BANCO, 'SALDO DE ABERTURA', '0.00', '1000.00'),
           ('21881010100', deposito('102'), 'SALDO DE ABERTURA', '1000.00', '0.00'),
       ]) + diario(2, '01/01/2026', '1', [
           ('11111010100', BANCO, 'TRANSFERENCIA INICIAL', '0.00', '200.00'),
           ('21881010100', deposito('102'), 'TRANSFERENCIA INICIAL', '200.00', '0.00'),
       ]))
packet('inicial', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       movimento(NIVEIS_1, '01/01/2026', '1', '1200.00', '0.00')
       + movimento(NIVEIS_2, '01/01/2026', '1', '0.00', '1200.00'))

# ---- monthly load of March: entries 20 and 21 (one line without history), type 2; the balance
# is that of January and February (opening and planning lines) ----
packet('mensal', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       diario(20, '10/03/2026', '2', [
           ('11111010100', BANCO, 'ARRECADACAO DE IPTU', '0.00', '100.00'),
           ('21881010100', deposito(''), 'ARRECADACAO DE IPTU', '100.00', '0.00'),
       ]) + diario(21, '10/03/2026', '2', [
           ('33111010100', '', 'FOLHA DE PAGAMENTO', '0.00', '30.00'),
           ('11111010100', BANCO, '', '30.00', '0.00'),
       ]))
packet('mensal', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       movimento(NIVEIS_1, '10/03/2026', '2', '100.00', '30.00')
       + movimento(NIVEIS_2, '10/03/2026', '2', '0.00', '100.00')
       + movimento(NIVEIS_3_LISTA, '10/03/2026', '2', '30.00', '0.00'))
packet('mensal', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO,
       saldo(NIVEIS_1, '03', '1500.00', '0.00') + saldo(NIVEIS_2, '03', '0.00', '1500.00'))

# ---- closing load: entries 40 (class 32: type 4) and 42 (class 31: type 2 in the movements),
# the gap closed (42 becomes 41), all of type 4 in the journal; the closing event 8.13-22 of
# entry 43 is not sent. The balance sums every line below class 30 and that event: 1000 + 200
# + 300 + 100 + 5 ----
packet('encerramento', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       diario(40, '31/12/2026', '4', [
           ('21881010100', deposito(''), 'ENCERRAMENTO DAS VPD', '0.00', '80.00'),
           ('33111010100', '', 'ENCERRAMENTO DAS VPD', '80.00', '0.00'),
       ]) + diario(41, '31/12/2026', '4', [
           ('11111010100', BANCO, 'APURACAO DO RESULTADO', '0.00', '10.00'),
           ('21881010100', deposito(''), 'APURACAO DO RESULTADO', '10.00', '0.00'),
       ]))
deposito_2 = movimento(NIVEIS_2, '31/12/2026', '2', '0.00', '10.00')
deposito_4 = movimento(NIVEIS_2, '31/12/2026', '4', '80.00', '0.00')
packet('encerramento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       movimento(NIVEIS_1, '31/12/2026', '2', '10.00', '0.00')
       + [r for par in zip(deposito_2, deposito_4) for r in par]
       + movimento(NIVEIS_3_LISTA, '31/12/2026', '4', '0.00', '80.00'))
packet('encerramento', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO,
       saldo(NIVEIS_1, '13', '1605.00', '30.00') + saldo(NIVEIS_2, '13', '0.00', '1605.00')
       + saldo(NIVEIS_3, '13', '30.00', '0.00'))
