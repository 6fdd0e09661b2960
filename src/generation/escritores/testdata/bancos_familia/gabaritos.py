# Expected packets of the bank fixture (bancos.sql + conciliacao.sql, partition 3, entity 1,
# option ZeroAEsquerdaNaContaBancaria off): March's monthly load, December's reconciliation and
# the initial load. Fields typed from the court's layouts, rows walked by hand over the fixture.
from pacote import packet

AGENCIA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('AGN_Nome', 50)]
CONTA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CB_ContaUG', 1),
         ('CG_Identificacao', 20), ('CCBCO_DataAbertura', 10), ('ECTCE_Codigo', 11)]
INATIVA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1),
           ('CCBCOI_DataInativacao', 10), ('CCBCOI_MotivoInativacao', 120), ('MENC_Codigo', 'i')]
INAT_DOC = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('TDD_Codigo', 'i'),
            ('CCBCOID_NomeArqPDF', 24)]
REATIVADA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1),
             ('CCBCOI_DataInativacao', 10), ('CCBCOR_DataReativacao', 10), ('CCBCOR_NomeArqPDF', 23)]
CONCILIACAO = [('CNBCO_Sequencial', 'i'), ('CNBCO_Data', 10), ('CNBCO_TipoOcorrencia', 1), ('BCO_Codigo', 3),
               ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CNBCO_Descricao', 50),
               ('CNBCO_TipoDocumento', 1), ('CNBCO_NumeroDocumento', 20), ('CNBCO_Valor', 17),
               ('CNBCO_NomeArqPDFExtrato', 22), ('CNBCO_NomeArqPDFConciliacao', 22)]

CNPJ = '15.024.018/0001-09'  # entity 1's CGC 15024018000109
# The accounts as the files write them, the option off: the branch's court code when it has
# one (0099 -> 1234, 5555 -> 5555-X), else the branch; the account number as stored. Type: the
# class when not 0, else by the ledger's first four digits (3114 -> 1, 3112 -> 3).
c123 = dict(BCO_Codigo='001', AGN_Codigo='1234', CCBCO_Numero='12345-6', CCBCO_Tipo='2')
c7 = dict(BCO_Codigo='104', AGN_Codigo='0123-4', CCBCO_Numero='600123-9', CCBCO_Tipo='1')  # no class, 3114
c60 = dict(BCO_Codigo='999', AGN_Codigo='7777', CCBCO_Numero='4321', CCBCO_Tipo='1')  # class 1
c4567890 = dict(BCO_Codigo='237', AGN_Codigo='5555-X', CCBCO_Numero='777-7', CCBCO_Tipo='3')  # class 0, 3112

# ---- March ----
# Branches registered in March that an account uses: 7777 only (8888 has bank 000, 6666 no
# account, the blank branch is the council's).
packet('mensal', 'AGENCIA', AGENCIA, [dict(BCO_Codigo='999', AGN_Codigo='7777', AGN_Nome='AGENCIA MARÇO')])
# Accounts opened in March, in the order the database returns them (no order is asked): 60 and
# 7; the cash account 902 never goes.
packet('mensal', 'CONTA_BANCARIA', CONTA, [
    dict(c60, CB_ContaUG='S', CG_Identificacao=CNPJ, CCBCO_DataAbertura='18/03/2026', ECTCE_Codigo='11111190300'),
    dict(c7, CB_ContaUG='S', CG_Identificacao=CNPJ, CCBCO_DataAbertura='05/03/2026', ECTCE_Codigo='11111190200'),
])
# Closed in March: 123 (902 is cash). Reason and closing code are constants.
packet('mensal', 'CONTA_BANCARIA_INATIVA', INATIVA, [
    dict(c123, CCBCOI_DataInativacao='20/03/2026', CCBCOI_MotivoInativacao='CONTA DESATIVADA', MENC_Codigo='1'),
])
# Account 123's three documents: 131 has no registered name and 133 no row, so both take the
# default name CCBCOID_ + 202603 + _ + 00123; 132 takes the first registered name.
packet('mensal', 'CONTA_BANCARIA_INAT_DOCUMENTO', INAT_DOC, [
    dict(c123, TDD_Codigo='131', CCBCOID_NomeArqPDF='CCBCOID_202603_00123.PDF'),
    dict(c123, TDD_Codigo='132', CCBCOID_NomeArqPDF='EXTRATO_ENC_123.PDF'),
    dict(c123, TDD_Codigo='133', CCBCOID_NomeArqPDF='CCBCOID_202603_00123.PDF'),
])
# Account 4567890's two reactivation documents of March (February's does not count).
packet('mensal', 'CONTA_BANCARIA_REATIVADA', REATIVADA, [
    dict(c4567890, CCBCOI_DataInativacao='31/12/2025', CCBCOR_DataReativacao='15/03/2026', CCBCOR_NomeArqPDF='REATIV_A.PDF'),
    dict(c4567890, CCBCOI_DataInativacao='31/12/2025', CCBCOR_DataReativacao='28/03/2026', CCBCOR_NomeArqPDF='REATIV_B.PDF'),
])
# Reconciliation of 31 March, the summed query rows ordered by account number, occurrence type
# and date; the sequence is the row number followed by 0003. Account 123 (closed on the 20th,
# still sent): row 1 is the statement line with movement of 15/03 (50 - 20 + 0 = 30), row 2 the
# balance 1000 of 31/03, folded into row 1 (1030.00, dated the month's last day); the December
# cheque (row 3) is dated 01/03; the fee without number (row 4) goes with document "0"; the two
# reconciled balances (rows 5, 6) fold into 1214.50 + 100 = 1314.50. Account 7, opened in March,
# sends every line: statement 500 (row 7), the deposit without number and movement (row 8:
# empty number, value 0.00) and the reconciled balance 500 (row 9). The deposit of account 123
# without movement, the closed account 4567890 and the cash account 902 are not sent.
packet('mensal', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
    dict(c123, CNBCO_Sequencial='10003', CNBCO_Data='31/03/2026', CNBCO_TipoOcorrencia='1',
         CNBCO_Descricao='SALDO EXTRATO', CNBCO_Valor='1030.00'),
    dict(c123, CNBCO_Sequencial='30003', CNBCO_Data='01/03/2026', CNBCO_TipoOcorrencia='2',
         CNBCO_Descricao='CHEQUE 850123 FORNECEDOR', CNBCO_TipoDocumento='1', CNBCO_NumeroDocumento='850123',
         CNBCO_Valor='200.00'),
    dict(c123, CNBCO_Sequencial='40003', CNBCO_Data='10/03/2026', CNBCO_TipoOcorrencia='5',
         CNBCO_Descricao='TARIFA BANCARIA', CNBCO_TipoDocumento='1', CNBCO_NumeroDocumento='0', CNBCO_Valor='15.50'),
    dict(c123, CNBCO_Sequencial='50003', CNBCO_Data='31/03/2026', CNBCO_TipoOcorrencia='6',
         CNBCO_Descricao='SALDO CONCILIADO', CNBCO_Valor='1314.50'),
    dict(c7, CNBCO_Sequencial='70003', CNBCO_Data='31/03/2026', CNBCO_TipoOcorrencia='1',
         CNBCO_Descricao='SALDO EXTRATO', CNBCO_Valor='500.00'),
    dict(c7, CNBCO_Sequencial='80003', CNBCO_Data='20/03/2026', CNBCO_TipoOcorrencia='3',
         CNBCO_Descricao='DEPOSITO A CREDITAR', CNBCO_TipoDocumento='1', CNBCO_Valor='0.00'),
    dict(c7, CNBCO_Sequencial='90003', CNBCO_Data='31/03/2026', CNBCO_TipoOcorrencia='6',
         CNBCO_Descricao='SALDO CONCILIADO', CNBCO_Valor='500.00'),
])

# ---- December ----
# Only account 7 (123 closed in March), its two balances of 31/12 with the names of its own
# statement (900) and reconciliation (901) documents; the look-alike account 70 of entity 2,
# with the same bank number and a statement registered first, is not taken for it.
packet('dezembro', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
    dict(c7, CNBCO_Sequencial='10012', CNBCO_Data='31/12/2026', CNBCO_TipoOcorrencia='1',
         CNBCO_Descricao='SALDO EXTRATO', CNBCO_Valor='800.00', CNBCO_NomeArqPDFExtrato='EXTRATO_7_2026.PDF'),
    dict(c7, CNBCO_Sequencial='20012', CNBCO_Data='31/12/2026', CNBCO_TipoOcorrencia='6',
         CNBCO_Descricao='SALDO CONCILIADO', CNBCO_Valor='800.00', CNBCO_NomeArqPDFConciliacao='CONCIL_7_2026.PDF'),
])

# ---- initial load ----
# Branches registered by 1 January (or without date) that accounts use: 0099 (court code 1234)
# and 0123-4; 5555 was registered on 2 January.
packet('inicial', 'AGENCIA', AGENCIA, [
    dict(BCO_Codigo='001', AGN_Codigo='1234', AGN_Nome='CENTRO CUIABÁ'),
    dict(BCO_Codigo='104', AGN_Codigo='0123-4', AGN_Nome='VÁRZEA GRANDE'),
])
# The accounts open on 1 January: 123 only (4567890 closed on 31/12/2025, the others opened later).
packet('inicial', 'CONTA_BANCARIA', CONTA, [
    dict(c123, CB_ContaUG='S', CG_Identificacao=CNPJ, CCBCO_DataAbertura='10/06/2025', ECTCE_Codigo='11111190100'),
])
# Reconciliation of 1 January, rows by branch code, type and date, sequence row number + 0000:
# row 1 the statement line with movement (10 - 0), rows 2 and 3 the balances 900 and 0 folded
# in (910.00, dated 01/01); row 4 the open cheque with its own date; row 5 the reconciled 700.
packet('inicial', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
    dict(c123, CNBCO_Sequencial='10000', CNBCO_Data='01/01/2026', CNBCO_TipoOcorrencia='1',
         CNBCO_Descricao='SALDO EXTRATO', CNBCO_Valor='910.00'),
    dict(c123, CNBCO_Sequencial='40000', CNBCO_Data='20/12/2025', CNBCO_TipoOcorrencia='2',
         CNBCO_Descricao='CHEQUE 850123 FORNECEDOR', CNBCO_TipoDocumento='1', CNBCO_NumeroDocumento='850123',
         CNBCO_Valor='200.00'),
    dict(c123, CNBCO_Sequencial='50000', CNBCO_Data='01/01/2026', CNBCO_TipoOcorrencia='6',
         CNBCO_Descricao='SALDO CONCILIADO', CNBCO_Valor='700.00'),
])
