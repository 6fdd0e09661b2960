# Expected packets of the 2020 layout over familias.sql (entity 1 of partition 3, exercise 2020),
# typed by hand from the court's 2020 field tables of the bank, debt, organ and law files.
from pacote import packet
from contabil_anos import DIVIDA, MOVIMENTO
from atos_campos import DECRETO, LEI

# ---- Banks ----------------------------------------------------------------------------------

# The 2020 reconciliation: the date first, no statement or reconciliation document.
CONCILIACAO = [('CNBCO_Data', 10), ('CNBCO_Sequencial', 'i'), ('CNBCO_TipoOcorrencia', 1),
               ('CNBCO_TipoDocumento', 1), ('CNBCO_NumeroDocumento', 20), ('CNBCO_Valor', 17),
               ('CNBCO_Descricao', 50), ('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16),
               ('CCBCO_Tipo', 1)]
# Account 123: bank 001, branch 0099 under its court code 1234, class 2.
C123 = ['001', '1234', '12345-6', '2']
# Account 55: bank 104, branch 0123-4 (no court code), class 1.
C55 = ['104', '0123-4', '555-5', '1']
# Account 7: no class, ledger 3114: type 1.
C7 = ['104', '0123-4', '600123-9', '1']
# Account 61: no class, ledger 3121: type 4.
C61 = ['104', '0123-4', '6161-1', '4']

# 31 March, the rows by account number, occurrence type and date; the sequence is the row's
# number followed by month 0003. 123: the statement balance of the 15th (debit 50 - credit 20 =
# 30, the row's first line) and of the 31st (1000) in one row of 1030.00 dated the month's last
# day; the December cheque dated 01/03; the debit of 10 reversed by a credit of 30 goes as a
# pending credit (type 2) of 20.00; the fee of group 3 (type 5) with document number "0"; the
# reconciled balance. 55, closed on the 25th: its balance. 7, opened in March: its balances
# and the deposit without number (type 3, 0.00). 60 (closed December 2019) and 61 (closed in
# February) are out, the cash account and partition 4 too.
packet('mensal', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
    ['31/03/2020', '10003', '1', '', '', '1030.00', 'SALDO EXTRATO'] + C123,
    ['01/03/2020', '30003', '2', '1', '850123', '200.00', 'CHEQUE 850123 FORNECEDOR'] + C123,
    ['10/03/2020', '40003', '2', '1', '77', '20.00', 'ESTORNO TARIFA'] + C123,
    ['12/03/2020', '50003', '5', '1', '0', '15.50', 'TARIFA BANCARIA'] + C123,
    ['31/03/2020', '60003', '6', '', '', '1214.50', 'SALDO CONCILIADO'] + C123,
    ['31/03/2020', '70003', '1', '', '', '0.00', 'SALDO EXTRATO'] + C55,
    ['31/03/2020', '80003', '1', '', '', '500.00', 'SALDO EXTRATO'] + C7,
    ['20/03/2020', '90003', '3', '1', '', '0.00', 'DEPOSITO A CREDITAR'] + C7,
    ['31/03/2020', '100003', '6', '', '', '500.00', 'SALDO CONCILIADO'] + C7,
])

# 1 January, the rows by the branch's court code (61's none first), type and date; the month is
# "00". The balances dated 01/01/2020, the others their own date; in this load the reversed
# debit stays type 4 with -20.00. 61 (closed in February) is in; 60 (closed in December 2019)
# and 7 (opened in March) are not.
packet('inicial', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
    ['30/12/2019', '10000', '2', '1', '6', '5.00', 'CHEQUE CONTA 61'] + C61,
    ['01/01/2020', '20000', '1', '', '', '900.00', 'SALDO EXTRATO'] + C123,
    ['28/12/2019', '30000', '4', '1', '78', '-20.00', 'ESTORNO TARIFA'] + C123,
    ['01/01/2020', '40000', '6', '', '', '700.00', 'SALDO CONCILIADO'] + C123,
])

# Account 55, closed in March: the three documents, each under the default name of the month and
# account, the stored name of its type 131 not used.
INAT_DOCUMENTO = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1),
                  ('TDD_Codigo', 'i'), ('CCBCOID_NomeArqPDF', 24)]
packet('mensal', 'CONTA_BANCARIA_INAT_DOCUMENTO', INAT_DOCUMENTO, [
    C55 + ['131', 'CCBCOID_202003_00055.PDF'],
    C55 + ['132', 'CCBCOID_202003_00055.PDF'],
    C55 + ['133', 'CCBCOID_202003_00055.PDF'],
])

# The branches registered in March that accounts use: 0099 under its court code, 7777 of bank 341.
AGENCIA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('AGN_Nome', 50)]
packet('mensal', 'AGENCIA', AGENCIA, [
    ['001', '1234', 'CENTRO CUIABÁ'],
    ['341', '7777', 'RONDONÓPOLIS'],
])

# ---- Public debt ----------------------------------------------------------------------------

# 1: type 1, its law 45/2019, document and bank. 2: the precatory, no law or authorised value,
# its sequence and the creditor's CPF. 3: type 99 without description, authorised 0.00, law
# 46/2020 not registered, the contract A12/20 whose number is no number (no contract numbers).
packet('mensal', 'DIVIDA_PUBLICA', DIVIDA, [
    dict(DVPB_NumSequencial='1', TDVPB_Codigo='1', DVPB_Data='10/03/2020', DVPB_DataPrimeiraParcela='10/04/2020',
         DVPB_QtdeParcela='60', TMO_Codigo='1', DVPB_ValorContratado='450000.00', DVPB_ValorParcela='7500.00',
         DVPB_ValorAutorizadoLei='500000.00', DVPB_NumDocumento='TC-2020/01', DVPB_ContratoTitulo='2',
         BCO_Codigo='104', LEI_Numero='00045/2019'),
    dict(DVPB_NumSequencial='2', TDVPB_Codigo='11', DVPB_Data='15/03/2020', DVPB_DataPrimeiraParcela='30/06/2020',
         DVPB_QtdeParcela='1', TMO_Codigo='1', DVPB_ValorContratado='12000.00', DVPB_ValorParcela='12000.00',
         DVPB_NumDocumento='PREC-88', DVPB_SeqInscricao='7', CG_Identificacao='123.456.789-09'),
    dict(DVPB_NumSequencial='3', TDVPB_Codigo='99', DVPB_Data='20/03/2020', DVPB_DataPrimeiraParcela='20/04/2020',
         DVPB_QtdeParcela='10', TMO_Codigo='1', DVPB_ValorContratado='1000.00', DVPB_ValorParcela='100.00',
         DVPB_ValorAutorizadoLei='0.00', DVPB_ContratoTitulo='1', LEI_Numero='00046/2020'),
])

# Debt 1's liquidation of the 5th (type 6) and its payment of the 12th in instalment 3 (type 4,
# organ 05, unit 001, commitment 000123/2020); the interest commitment's payment does not go.
packet('mensal', 'MOVIMENTO_DIVIDA_PUBLICA', MOVIMENTO, [
    ['1', '05/03/2020', '6', '1', '7500.00', '', '', '', '', ''],
    ['1', '12/03/2020', '4', '2', '4000.00', '3', '10/03/2020', '05', '001', '000123/2020'],
])

# ---- Laws and decrees -----------------------------------------------------------------------

# 12/2020 of the municipality, nature "5" sent 5, under the name of its place (first) in March;
# 13/2020, federal: no nature, dates or vehicle, its stored name.
packet('mensal', 'LEI', LEI, [
    ['00012/2020', '3', '5', '02/03/2020', 'N', 'LEI_202003_00001.PDF', '04/03/2020', 'DIÁRIO OFICIAL DO MUNICÍPIO'],
    dict(LEI_Numero='00013/2020', LEI_EsferaOrigem='1', LEI_Altera='S', LEI_NomeArqPDF='LEI13.PDF'),
])

# Decree 7 under the budget law 12/2020 of the budget parameters, named by its place, published
# where the budget parameters say, with its two supplementary credits; decree 8 (a transposition
# only) does not go at the modality's detail level.
packet('mensal', 'DECRETO', DECRETO, [
    dict(DECR_Numero='00007/2020', LEI_Numero='00012/2020', DECR_Data='15/03/2020',
         DECR_NomeArqPDF='DECR_202003_00001.PDF', DECR_DataPublicacao='15/03/2020',
         DECR_VeicComunicacao='MURAL DA PREFEITURA', DECR_AdicionaCreditoOrcamento='S',
         DECR_ValorCreditoAdicional='1500.00'),
])

# ---- Organs ---------------------------------------------------------------------------------

# The planning load: the approved budget's organs but the council's (court type 24, a city hall's
# run) and the extra-budgetary one; the names with a to z in capitals, then without accents
# (an accented letter keeps its case: "Educação" is EDUCAcaO).
ORGAO = [('ORG_Codigo', 2), ('ORG_Nome', 120)]
packet('planejamento', 'ORGAO', ORGAO, [
    ['01', 'GABINETE DO PREFEITO'],
    ['02', 'SECRETARIA DE EDUCAcaO'],
])
