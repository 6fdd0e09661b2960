# Expected packets of the 2021 journal, account movements and balances, typed by hand from
# the 2021 field tables over contabil2021.sql with the ledger of each case (partition 3,
# entity 1 unless said, detail level "M", reallocations counted before May, options all
# "N", generator of the entry numbers at 900, so the first number drawn is 901). No
# account of these cases has a current-account tag.
from pacote import packet
from razao_campos import DIARIO, MOVIMENTO, SALDO

CAIXA = '11111190100'


def entrada(numero, data, tipo, linhas):
    # linhas: (account, history, debit, credit); the line counter restarts at 1 per entry.
    return [[conta, numero, str(i + 1), data, tipo, '', historico, credito, debito]
            for i, (conta, historico, debito, credito) in enumerate(linhas)]


# ---- the initial load (inicial2021.sql) ----
# Classes 0 and 1 and the class-2 opening event 0.I.0001 (entry 5), type 1, dated the
# cut-off 01/01/2021. Pass 5 gives the unbalanced control entries 7 (01.01) and 8 (02.01)
# 901 and 902; the control balance merge joins 902 to 901 (one source, 1|00|000000). The
# initial load is not renumbered: 3, 5 and 901 stay.
packet('inicial', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('3', '01/01/2021', '1', [(CAIXA, 'SALDO ANTERIOR', '500.00', '0.00'),
                                        (CAIXA, 'SALDO ANTERIOR', '0.00', '500.00')])
       + entrada('5', '01/01/2021', '1', [(CAIXA, 'ABERTURA', '75.00', '0.00'), (CAIXA, 'ABERTURA', '0.00', '75.00')])
       + entrada('901', '01/01/2021', '1', [('72111000000', 'CONTROLE DA FONTE', '40.00', '0.00'),
                                            ('82111010000', 'CONTROLE DA FONTE', '0.00', '40.00')]))

# ---- December (dezembro2021.sql) ----
# The closing events 8.14.02 (of entry 810) and 8.13-22 (entry 811), class 4 for the run,
# leave their entries and take one new number for 31.12, 901, type 3; the adjustment keeps
# 810. The reallocation 10.R.009 (820) stays out; the lines without event (830) stay in.
packet('dezembro', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('801', '15/12/2021', '2', [(CAIXA, 'DEZEMBRO', '10.00', '0.00'), (CAIXA, 'DEZEMBRO', '0.00', '10.00')])
       + entrada('810', '31/12/2021', '2', [(CAIXA, 'AJUSTE', '12.00', '0.00'), (CAIXA, 'AJUSTE', '0.00', '12.00')])
       + entrada('830', '11/12/2021', '2', [(CAIXA, 'SEM EVENTO', '3.00', '0.00'),
                                            (CAIXA, 'SEM EVENTO', '0.00', '3.00')])
       + entrada('901', '31/12/2021', '3', [(CAIXA, 'TRANSFERENCIA DE SALDOS', '30.00', '0.00'),
                                            (CAIXA, 'TRANSFERENCIA DE SALDOS', '0.00', '30.00'),
                                            (CAIXA, 'APURACAO', '8.00', '0.00'),
                                            (CAIXA, 'APURACAO', '0.00', '8.00')]))

# ---- the closing load (encerramento2021.sql) ----
# Classes 30 and above without the closing events: 850 and 855 (the 62213 account kept);
# the 9.14-03 change 852 of decree 12 (a supplement) is left out; the gap is closed, 855
# becomes 851. Type 4, dated 31/12/2021.
packet('encerramento', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('850', '31/12/2021', '4', [(CAIXA, 'ENCERRAMENTO', '50.00', '0.00'),
                                          (CAIXA, 'ENCERRAMENTO', '0.00', '50.00')])
       + entrada('851', '31/12/2021', '4', [('62213010000', 'CONTROLE 62213', '20.00', '0.00'),
                                            (CAIXA, 'CONTROLE 62213', '0.00', '20.00')]))

# ---- MOVIMENTO_CONTA_CONTABIL_ZOVEV ----
# The cash account's eight level codes, its last two the same (written once).
NIVEIS_CAIXA = ['10000000000', '11000000000', '11100000000', '11110000000', '11111000000', '11111190000',
                '11111190100']
NIVEIS_62213 = ['60000000000', '62000000000', '62200000000', '62210000000', '62213000000', '62213010000']
# December (dezembro2021.sql): by date, code and type. 11.12 the lines without event; 15.12
# entry 801; 31.12 the adjustment (type 2) and the two closing events (type 3, 30 + 8); the
# reallocation of 10.12 is left out.
packet('dezembro', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '11/12/2021', '2', '3.00', '3.00'] for c in NIVEIS_CAIXA]
       + [[c, '15/12/2021', '2', '10.00', '10.00'] for c in NIVEIS_CAIXA]
       + [r for c in NIVEIS_CAIXA for r in ([c, '31/12/2021', '2', '12.00', '12.00'],
                                           [c, '31/12/2021', '3', '38.00', '38.00'])])
# December for entity 0 (every entity): every entity's closing events take class 4 for the
# run, as each entity's own run gives them, and go with type 3 on 31.12: entity 1's 30 + 8
# and entity 2's transfer of 2.00 added to entity 1's row, 40.00; on 15.12 entity 2's entry
# 70 adds 1.00 to entity 1's row.
packet('todas', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '11/12/2021', '2', '3.00', '3.00'] for c in NIVEIS_CAIXA]
       + [[c, '15/12/2021', '2', '11.00', '11.00'] for c in NIVEIS_CAIXA]
       + [r for c in NIVEIS_CAIXA for r in ([c, '31/12/2021', '2', '12.00', '12.00'],
                                           [c, '31/12/2021', '3', '40.00', '40.00'])])
# The closing load (encerramento2021.sql), type 4 on 31.12: the cash account's debit 50 and
# credits 50 + 20; the 62213 account's debit 20. The 9.14-03 change is marked XML = 1 and
# left out, the transfer 8.14.02 too.
packet('encerramento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '31/12/2021', '4', '50.00', '70.00'] for c in NIVEIS_CAIXA]
       + [[c, '31/12/2021', '4', '20.00', '0.00'] for c in NIVEIS_62213])

# ---- SALDO_CONTA_CONTABIL_ZOVEV (saldo2021.sql) ----
# The line of 10.02.2020 (debit 500) is of another exercise and counts in none of them.
# January: the lines of classes 0 to 2 of January, the reallocation of 05.01 (month 1,
# before May) included: 100 + 4 of debit, 40 of credit.
packet('janeiro', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '01', '104.00', '40.00'] for c in NIVEIS_CAIXA])
# March: January and February, both reallocations before May: 100 + 4 + 7 + 11 of debit,
# 40 + 3 of credit.
packet('marco', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '03', '122.00', '43.00'] for c in NIVEIS_CAIXA])
# March for entity 0: entity 2's opening debit 1000 added (not partition 4's).
packet('todas', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '03', '1122.00', '43.00'] for c in NIVEIS_CAIXA])
# Month 13: the year below class 30 and the transfer 8.14.02 of class 33 (credit 9), not
# the closing entry of class 32 nor the reallocation of June: debit 100 + 4 + 7 + 11 + 2,
# credit 40 + 3 + 1 + 9.
packet('encerramento', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '13', '124.00', '53.00'] for c in NIVEIS_CAIXA])
