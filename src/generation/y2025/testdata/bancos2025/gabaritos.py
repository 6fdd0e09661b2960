# Writes the expected CONTA_BANCARIA packets of the 2025 layout for the fixture
# bancos.sql (partition 3, entity 1, exercise 2025, option ZeroAEsquerdaNaContaBancaria
# "N"). Fields typed by hand from the 2025 field table, rows walked by hand:
from pacote import packet
from contabil_anos import CONTA as CAMPOS


# The initial load's month is "00": no account was opened in it (the file, written
# only when files without rows are asked for, holds its fields alone).
packet('inicial', 'CONTA_BANCARIA', CAMPOS, [])

# March: the accounts 11 and 14 (by account code), opened in March 2025; the
# branch's court code 1234; type 1 (no class, ledger 3114) and 3 (class 3);
# the entity's CNPJ punctuated.
packet('mensal', 'CONTA_BANCARIA', CAMPOS, [
    ['104', '1234', '600123-9', '1', 'S', '15.024.018/0001-09', '05/03/2025', '11111190200'],
    ['001', '1234', '777-0', '3', 'S', '15.024.018/0001-09', '20/03/2025', '11111190300'],
])
