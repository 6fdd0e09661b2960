# Expected packets of the 2020 journal, account movements and balances, typed by hand from
# the 2020 field tables over contabil2020.sql with the ledger of each case (partition 3,
# entity 1 unless said, detail level "M", reallocations counted before May, options all
# "N", the project/activity by the run's option, generator of the entry numbers at 900).
from pacote import packet
from razao_campos import DIARIO, SALDO

CAIXA = '11111190100'
EMPENHO = '62213010000'


def entrada(numero, data, linhas):
    # linhas: (account, current account, history, debit, credit); type 2 (class 5, no
    # closing event, no reversal); the line counter restarts at 1 per entry.
    return [[conta, numero, str(i + 1), data, '2', cc, historico, credito, debito]
            for i, (conta, cc, historico, debito, credito) in enumerate(linhas)]


# The allocation key: organ 02 and unit 001 of CODLO 01020100, function 04, sub-function 122,
# programme 0001, the project/activity 2001 zero-filled to 02001 (option "N"), the nature, the
# use 1, group 1, the source code, then the destination 100 zero-filled to six.
def alocacao(natureza, especificacao):
    return '02.001.04.122.0001.02001.' + natureza + '.1.1.' + especificacao + '.000100'


# Tag 24: organ, unit, the commitment 45 (or 46) of its year, the allocation, the supplier's
# CNPJ and DESPESA_MDE_ASPS: 'ED' 1, 'SD' 2, else the source code 01 1, 02 2, else 0 (the
# 2019 commitment without type by its source code as well).
def tag24(documento, especificacao, mde):
    return '|'.join(['02', '001', documento, alocacao('3.3.90.39.05', especificacao), '12.345.678/0001-95', mde])


# Tags 30 and 40: the allocation (tag 40's nature cut to its element at detail "M"), the law
# 15 of 2019 and decree 8 of 2020 of budget change 501, its type "1-" as 1 and its resource
# "3-" as 3 (not the act the lines carry: 12/2020, decree 7, type 2, resource 4).
ATO = '|00015/2019|00008/2020|1|3'

# ---- March (marco2020.sql) ----
# Entries 10, 11 and 14 of entity 1 become 10, 11 and 12 (entity 2's 13 is not the run's);
# the reallocation is left out, the lines without event stay; tag 66 has no rule (empty).
packet('marco', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO,
       entrada('10', '05/03/2020', [(EMPENHO, tag24('000045/2020', '00', '1'), 'EMPENHO ED', '10.00', '0.00'),
                                    (EMPENHO, tag24('000045/2020', '00', '2'), 'EMPENHO SD', '20.00', '0.00'),
                                    (CAIXA, '', 'EMPENHOS', '0.00', '30.00')])
       + entrada('11', '06/03/2020', [(EMPENHO, tag24('000045/2020', '01', '1'), 'FONTE 01', '40.00', '0.00'),
                                      (EMPENHO, tag24('000045/2020', '02', '2'), 'FONTE 02', '50.00', '0.00'),
                                      (EMPENHO, tag24('000045/2020', '00', '0'), 'FONTE 00', '60.00', '0.00'),
                                      (EMPENHO, tag24('000046/2019', '01', '1'), 'RESTO 2019', '70.00', '0.00'),
                                      (CAIXA, '', 'EMPENHOS', '0.00', '220.00')])
       + entrada('12', '07/03/2020', [('52212010000', alocacao('3.3.90.39.05', '00') + ATO, 'SUPLEMENTACAO', '80.00',
                                       '0.00'),
                                      ('52212020000', alocacao('3.3.90.00.00', '00') + ATO, 'SUPLEMENTACAO', '0.00',
                                       '80.00'),
                                      ('21881010000', '', 'TAG SEM REGRA', '5.00', '0.00'),
                                      (CAIXA, '', 'TAG SEM REGRA', '0.00', '5.00'),
                                      (CAIXA, '', 'SEM EVENTO', '3.00', '0.00'),
                                      (CAIXA, '', 'SEM EVENTO', '0.00', '3.00')]))

# ---- MOVIMENTO_CONTA_CONTABIL_ZOVEV (movimento2020.sql), the 2020 names ----
MOVIMENTO = [('ECTCE_Codigo', 11), ('MCC_Data', 10), ('TMC_Codigo', 1), ('MCC_ValorDebito', 17),
             ('MCC_ValorCredito', 17)]
# The cash account's eight level codes, its last two the same (written once).
NIVEIS_CAIXA = ['10000000000', '11000000000', '11100000000', '11110000000', '11111000000', '11111190000',
                '11111190100']
# Entity 1: 10.03 entry 30 and the lines without event (10 + 3), the reallocation left out;
# 12.03 the reversal, type 6.
packet('marco', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '10/03/2020', '2', '13.00', '13.00'] for c in NIVEIS_CAIXA]
       + [[c, '12/03/2020', '6', '4.00', '4.00'] for c in NIVEIS_CAIXA])
# Entity 0 (every entity): entity 2's debit 1 of 10.03 added to entity 1's rows; partition 4 not.
packet('todas', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '10/03/2020', '2', '14.00', '13.00'] for c in NIVEIS_CAIXA]
       + [[c, '12/03/2020', '6', '4.00', '4.00'] for c in NIVEIS_CAIXA])

# ---- SALDO_CONTA_CONTABIL_ZOVEV (movimento2020.sql), month 04 ----
# Every line of March, the reallocation of March included (before May): 10 + 3 + 7 + 4.
packet('abril', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '04', '24.00', '24.00'] for c in NIVEIS_CAIXA])
# Entity 0: entity 2's debit 1 too.
packet('todas', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO, [[c, '04', '25.00', '24.00'] for c in NIVEIS_CAIXA])
