# Writes the expected journal of the 2025 layout for the fixture diario.sql
# (monthly load of March 2025, partition 3, entity 1, options all "N", detail
# level "E"). Fields typed by hand from the 2025 journal table, rows walked by
# hand in the ledger order (entry number, then SEQUENCIA):
from pacote import packet

CAMPOS = [('ECTCE_Codigo', 11), ('LCDTCE_NUMLANCAMENTO', 'i'), ('LCDTCE_NumSequencial', 'i'), ('MCC_Data', 10),
          ('TMC_Codigo', 1), ('LCDTCE_ContaCorrente', 255), ('LCDTCE_Historico', 255), ('LCDTCE_ValorCredito', 17),
          ('LCDTCE_ValorDebito', 17)]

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
