# Expected packets of the 2022 journal, account movements and balances, typed by hand from
# the 2022 field tables over contabil2022.sql with the ledger of each case (partition 3,
# entity 1, options all "N", generator of the entry numbers at 900, so the first number
# drawn is 901). No account of these fixtures has a current-account tag.
from pacote import packet
from razao_campos import DIARIO, MOVIMENTO, SALDO

CONTROLE = '89999000000'
FONTE_D = '72111010000'
FONTE_C = '82111010100'
CAIXA = '11111190100'


def entrada(numero, data, tipo, linhas):
    # linhas: (account, history, debit, credit); the line counter restarts at 1 per entry.
    return [[conta, numero, str(i + 1), data, tipo, '', historico, credito, debito]
            for i, (conta, historico, debito, credito) in enumerate(linhas)]


# ---- March (passagens2022.sql), after the five passes ----
# Pass 1: the ten lines of 05/03 take 901, the four of 07/03 take 902; pass 2: the fund
# group 1 of 06/03 takes 903, group 2 904; pass 3: entries 500 and 501 of 10/03 take 905
# together, 502 of 11/03 alone draws 906; pass 4: the class-13 lines of 15/03 (one number,
# 600) take 907 (group 1) and 908 (group 3); pass 5, by date and group: entry 701 of group 1
# alone draws 909, the entries 700 and 702 of group 2 of 20/03 take 910 together (701's
# number between them does not part them). No file sent 502 nor 701 before, so they go with
# the numbers the passes drew; the balanced 7 and 12 keep theirs; by number 7, 12, then the
# new ones.
cinco = [(CONTROLE, 'DIA CINCO', '10.00', '0.00'), (CONTROLE, 'DIA CINCO', '0.00', '10.00')] * 5
sete = [(CONTROLE, 'DIA SETE', '20.00', '0.00'), (CONTROLE, 'DIA SETE', '0.00', '20.00')] * 2
packet('mensal', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('7', '08/03/2022', '2', [(CONTROLE, 'LANCAMENTO SETE', '5.00', '0.00'),
                                        (CONTROLE, 'LANCAMENTO SETE', '0.00', '5.00')])
       + entrada('12', '09/03/2022', '2', [(CONTROLE, 'LANCAMENTO DOZE', '6.00', '0.00'),
                                           (CONTROLE, 'LANCAMENTO DOZE', '0.00', '6.00')])
       + entrada('901', '05/03/2022', '2', cinco)
       + entrada('902', '07/03/2022', '2', sete)
       + entrada('903', '06/03/2022', '2', [(FONTE_D, 'FONTE GRUPO 1', '50.00', '0.00'),
                                            (FONTE_C, 'FONTE GRUPO 1', '0.00', '50.00')])
       + entrada('904', '06/03/2022', '2', [(FONTE_D, 'FONTE GRUPO 2', '30.00', '0.00'),
                                            (FONTE_C, 'FONTE GRUPO 2', '0.00', '30.00')])
       + entrada('905', '10/03/2022', '2', [(CONTROLE, 'LANCAMENTO QUINHENTOS', '100.00', '0.00'),
                                            (CONTROLE, 'LANCAMENTO QUINHENTOS', '0.00', '60.00'),
                                            (CONTROLE, 'LANCAMENTO QUINHENTOS E UM', '0.00', '40.00')])
       + entrada('906', '11/03/2022', '2', [(CONTROLE, 'LANCAMENTO QUINHENTOS E DOIS', '15.00', '0.00'),
                                            (CONTROLE, 'LANCAMENTO QUINHENTOS E DOIS', '0.00', '5.00')])
       + entrada('907', '15/03/2022', '2', [(FONTE_D, 'CLASSE TREZE GRUPO 1', '70.00', '0.00'),
                                            (FONTE_C, 'CLASSE TREZE GRUPO 1', '0.00', '70.00')])
       + entrada('908', '15/03/2022', '2', [(FONTE_D, 'CLASSE TREZE GRUPO 3', '20.00', '0.00'),
                                            (FONTE_C, 'CLASSE TREZE GRUPO 3', '0.00', '20.00')])
       + entrada('909', '20/03/2022', '2', [(FONTE_D, 'FONTE SETECENTOS E UM', '4.00', '0.00')])
       + entrada('910', '20/03/2022', '2', [(FONTE_D, 'FONTE SETECENTOS', '10.00', '0.00'),
                                            (FONTE_C, 'FONTE SETECENTOS E DOIS', '0.00', '10.00')]))

# ---- the initial load (inicial2022.sql) ----
# Classes 0 and 1, type 1, dated the cut-off 01/01/2022 (DATAMOVDIARIO "INICIAL"). Pass 1
# gives the opening lines 901; the gap closing then makes 3 and 901 into 3 and 4.
packet('inicial', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('3', '01/01/2022', '1', [(CAIXA, 'SALDO ANTERIOR', '500.00', '0.00'),
                                        (CAIXA, 'SALDO ANTERIOR', '0.00', '500.00')])
       + entrada('4', '01/01/2022', '1', [(CAIXA, 'ABERTURA', '75.00', '0.00'), (CAIXA, 'ABERTURA', '0.00', '75.00')]))

# ---- December (encerramento2022.sql) ----
# The closing events 8.14.02 (entry 800) and 8.13-22 (805) are marked class 4 for the run:
# they are December's, of type 3; entry 801 of type 2.
packet('dezembro', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('800', '31/12/2022', '3', [(CAIXA, 'TRANSFERENCIA DE SALDOS', '30.00', '0.00'),
                                          (CAIXA, 'TRANSFERENCIA DE SALDOS', '0.00', '30.00')])
       + entrada('801', '15/12/2022', '2', [(CAIXA, 'DEZEMBRO', '10.00', '0.00'), (CAIXA, 'DEZEMBRO', '0.00', '10.00')])
       + entrada('805', '31/12/2022', '3', [(CAIXA, 'APURACAO', '8.00', '0.00'), (CAIXA, 'APURACAO', '0.00', '8.00')]))

# ---- the closing load (encerramento2022.sql) ----
# Classes 30 and above without the closing events (8.14.02 among them): the closing entry
# without number takes 901 in pass 1, type 4, dated 31/12/2022; the element change 815
# (9.14-03 of decree 12, found by its number) is left out, so no gap is left to close.
packet('encerramento', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('901', '31/12/2022', '4', [(CAIXA, 'ENCERRAMENTO', '50.00', '0.00'),
                                          (CAIXA, 'ENCERRAMENTO', '0.00', '50.00')]))

# ---- MOVIMENTO_CONTA_CONTABIL_ZOVEV ----
# The cash account's levels 1 to 7 (level 8 repeats level 7, which ends in 00); the court's
# 2022 list of accounts lacks 11111000000 (level 5), which is left out without a finding.
NIVEIS = ['10000000000', '11000000000', '11100000000', '11110000000', '11111190000', '11111190100']
# March (movimento2022.sql): 10/03 type 2, 15/03 the reversal type 6, 20/03 the transfer
# 8.14.02 type 3; by date, code and type. February, entity 2 and partition 4 are not read.
packet('movimento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '10/03/2022', '2', '100.00', '40.50'] for c in NIVEIS]
       + [[c, '15/03/2022', '6', '0.00', '25.00'] for c in NIVEIS]
       + [[c, '20/03/2022', '3', '5.00', '0.00'] for c in NIVEIS])
# The closing load (encerramento2022.sql): the closing entry of class 32, type 4; the
# element change 9.14-03 is marked XML = 1 and left out, the closing events too.
packet('encerramento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '31/12/2022', '4', '50.00', '50.00'] for c in NIVEIS])

# ---- SALDO_CONTA_CONTABIL_ZOVEV ----
# Every level code (no list filters the balances; levels 7 and 8 are one code).
CODIGOS = ['10000000000', '11000000000', '11100000000', '11110000000', '11111000000', '11111190000',
           '11111190100']
# April (movimento2022.sql): entity 1's lines of January to March, 5.00 + 7.00 + 100.00 of
# debit, 40.50 + 25.00 of credit.
packet('abril', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '04', '112.00', '65.50'] for c in CODIGOS])
# Month 13 (encerramento2022.sql): the year below class 30 (entry 801) and the closing
# events of any class, 8.14.02 (entry 800) and 8.13-22 (805); not the closing entry nor
# the element change of class 32.
packet('encerramento', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '13', '48.00', '48.00'] for c in CODIGOS])
