# Writes the expected journal of the 2025 layout for the fixture diario.sql
# (monthly load of March 2025, partition 3, entity 1, options all "N", detail
# level "E"). Fields typed by hand from the 2025 journal table, rows walked by
# hand in the ledger order (entry number, then SEQUENCIA):
from pacote import packet
from razao_campos import DIARIO as CAMPOS, MOVIMENTO, SALDO


packet('mensal', 'LANCAMENTO_CONTABIL_DIARIO_TCE', CAMPOS, [
    # Entry 0, lines 1 and 2; the account has no tag: no current account.
    ['89999000000', '0', '1', '03/03/2025', '2', '', 'AJUSTE SEM NÚMERO', '0.00', '10.00'],
    ['89999000000', '0', '2', '03/03/2025', '2', '', 'AJUSTE SEM NÚMERO', '10.00', '0.00'],
    # Entry 7 starts at line 1 again. Tag 83: the allocation (organ 02, unit "0"+"01",
    # 04.122.0001, action 2 0 001, category, source group 1, source 500) with the
    # destination 1500 filled to seven, then the change type of change 55: "11" kept.
    ['52219010000', '7', '1', '05/03/2025', '2', '02.001.04.122.0001.20001.3.3.90.39.00.1.500.0001500|11',
     'CRÉDITO ESPECIAL DECRETO 12', '0.00', '1000.00'],
    # Tag 21 without the asset-number option and without group: MOV_NUMRP
    # (GRUPO_PAT || CHAPA_PAT = "000123").
    ['12311010000', '7', '2', '05/03/2025', '2', '000123', 'BEM MÓVEL SEM GRUPO', '1000.00', '0.00'],
])

# ---- MOVIMENTO_CONTA_CONTABIL_ZOVEV and SALDO_CONTA_CONTABIL_ZOVEV, March (saldos.sql) ----
# The 2025 movement record: debit before credit. Entity 1's March lines of the entry types 3
# to 29, summed per level code, date and type, ordered by date, code and type. 21881010100
# (class 2): the levels 1 to 7 differ from the level above and end in the level's zeros;
# level 8 ends in "00" and is not sent; level 4 (21880000000) is not on the court's 2025
# list of accounts and is left out. 31111012200 (class 3): every level, its fourth digit not
# 0; levels 7 and 8 give the same row once. The reversal of 15/03 is type 6. The class-2
# line, entity 2 and partition 4 are not read.
DEPOSITOS = ['20000000000', '21000000000', '21800000000', '21881000000', '21881010000', '21881010100']
FOLHA = ['30000000000', '31000000000', '31100000000', '31110000000', '31111000000', '31111010000', '31111012200']
packet('movimento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '10/03/2025', '2', '100.00', '40.50'] for c in DEPOSITOS]
       + [[c, '15/03/2025', '6', '0.00', '25.00'] for c in DEPOSITOS]
       + [[c, '20/03/2025', '2', '70.00', '0.00'] for c in FOLHA])
# The balances before March: every line of January and February of the entity, of any entry
# type, summed per prefix of the account (1, 2, 3, 4, 5, 7 and 9 digits filled with zeros to
# eleven, and the account); the 9-digit prefix of both accounts is the account itself, one
# row. The month is the run's; no list of accounts filters them.
packet('movimento', 'SALDO_CONTA_CONTABIL_ZOVEV', SALDO,
       [[c, '03', '500.00', '20.00'] for c in ['20000000000', '21000000000', '21800000000', '21880000000',
                                               '21881000000', '21881010000', '21881010100']]
       + [[c, '03', '30.00', '0.00'] for c in FOLHA])
