# Expected packets of the 2023 layout's bank and public-debt files, typed by hand from the
# court's 2023 field tables over the fixtures of y2024/testdata/contabil2024 (bancos.sql,
# dividas.sql) moved a year back (every year of their dates and texts one less: exercise
# 2023) and contabil2023.sql of this folder; partition 3, entity 1, options all "N".
from pacote import packet

# ---- CONTA_BANCARIA ----
CONTA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CB_ContaUG', 1),
         ('CG_Identificacao', 20), ('CCBCO_DataAbertura', 10), ('ECTCE_Codigo', 11)]
# The initial load runs with month "00": no account is opened in it.
packet('inicial', 'CONTA_BANCARIA', CONTA, [])
# March: account 11, opened on 05/03/2023. Not 13 (March of 2022), not 902 (the cash
# account, ledger 3111), not 12 (registered on 01.01.2009), not partition 4's. Branch 0099
# by its court code 1234; no class and ledger 3114: type "1"; the entity's CNPJ punctuated.
packet('mensal', 'CONTA_BANCARIA', CONTA, [
    ['104', '1234', '600123-9', '1', 'S', '15.024.018/0001-09', '05/03/2023', '11111190200'],
])

# ---- accounts closed in March ----
CHAVE = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1)]
c14 = ['001', '1234', '70707-0', '1']
packet('mensal', 'CONTA_BANCARIA_INATIVA', CHAVE + [
    ('CCBCOI_DataInativacao', 10), ('CCBCOI_MotivoInativacao', 120), ('MENC_Codigo', 'i')], [
    c14 + ['20/03/2023', 'CONTA DESATIVADA', '1'],
])
# Three rows, types 131, 132 and 133: the first two have no court name and take the default
# "CCBCOID_" + year + month + "_" + the account code's digits filled to five; the term its own.
packet('mensal', 'CONTA_BANCARIA_INAT_DOCUMENTO', CHAVE + [('TDD_Codigo', 'i'), ('CCBCOID_NomeArqPDF', 24)], [
    c14 + ['131', 'CCBCOID_202303_00014.PDF'],
    c14 + ['132', 'CCBCOID_202303_00014.PDF'],
    c14 + ['133', 'CCBCOID_14_TERMO.PDF'],
])

# ---- CONCILIACAO_BANCARIA, December ----
CONCILIACAO = [('CNBCO_Sequencial', 'i'), ('CNBCO_Data', 10), ('CNBCO_TipoOcorrencia', 1), ('BCO_Codigo', 3),
               ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1), ('CNBCO_Descricao', 50),
               ('CNBCO_TipoDocumento', 1), ('CNBCO_NumeroDocumento', 20), ('CNBCO_Valor', 17),
               ('CNBCO_NomeArqPDFExtrato', 22), ('CNBCO_NomeArqPDFConciliacao', 22)]
c7 = dict(BCO_Codigo='001', AGN_Codigo='1234', CCBCO_Numero='12345-6', CCBCO_Tipo='2')
# Account 7 (class 2), ordered by account, occurrence type and date; the sequence is the
# row's position followed by the month "0012". Type 1 (group 0, its balance) dated the
# month's last day, with the statement's court name (document 900 holds its PDF); type 2
# (group 1, the cheque: document type 1, CREDI - DEBIT); type 6 (group 5, its balance):
# document 901 holds no PDF, so no name.
packet('dezembro', 'CONCILIACAO_BANCARIA', CONCILIACAO, [
    dict(c7, CNBCO_Sequencial='10012', CNBCO_Data='31/12/2023', CNBCO_TipoOcorrencia='1',
         CNBCO_Descricao='SALDO EXTRATO', CNBCO_Valor='800.00', CNBCO_NomeArqPDFExtrato='EXTRATO_7_2023.PDF'),
    dict(c7, CNBCO_Sequencial='20012', CNBCO_Data='20/12/2023', CNBCO_TipoOcorrencia='2',
         CNBCO_Descricao='CHEQUE 850123 FORNECEDOR', CNBCO_TipoDocumento='1', CNBCO_NumeroDocumento='850123',
         CNBCO_Valor='200.00'),
    dict(c7, CNBCO_Sequencial='30012', CNBCO_Data='31/12/2023', CNBCO_TipoOcorrencia='6',
         CNBCO_Descricao='SALDO CONCILIADO', CNBCO_Valor='600.00'),
])

# ---- public debt, from the court module's tables ----
DIVIDA = [('DVPB_NumSequencial', 'i'), ('TDVPB_Codigo', 'i'), ('DVPB_Data', 10), ('DVPB_DataPrimeiraParcela', 10),
          ('DVPB_QtdeParcela', 'i'), ('TMO_Codigo', 1), ('DVPB_ValorContratado', 17), ('DVPB_ValorParcela', 17),
          ('DVPB_ValorAutorizadoLei', 17), ('DVPB_NumDocumento', 20), ('DVPB_SeqInscricao', 'i'),
          ('DVPB_ContratoTitulo', 1), ('CONT_Tipo', 'i'), ('CONT_Numero', 16), ('CONT_NumAditivo', 16),
          ('BCO_Codigo', 3), ('CG_Identificacao', 20), ('LEI_Numero', 10), ('TDVPB_Outro', 50)]
# March 2023: the four debts inscribed in the month, by code. Only the whole type 11 is a
# precatory (no law, no authorised value, its sequence sent); the types "1" and "01" are
# credit operations (padded "01": document and bank) with their law and authorised value.
packet('mensal', 'DIVIDA_PUBLICA', DIVIDA, [
    dict(DVPB_NumSequencial='1', TDVPB_Codigo='1', DVPB_Data='10/03/2023', DVPB_DataPrimeiraParcela='10/04/2023',
         DVPB_QtdeParcela='60', TMO_Codigo='1', DVPB_ValorContratado='450000.00', DVPB_ValorParcela='7500.00',
         DVPB_ValorAutorizadoLei='500000.00', DVPB_NumDocumento='TC-2023/01', DVPB_ContratoTitulo='2',
         BCO_Codigo='104', LEI_Numero='00045/2022'),
    dict(DVPB_NumSequencial='2', TDVPB_Codigo='11', DVPB_Data='15/03/2023', DVPB_DataPrimeiraParcela='30/06/2023',
         DVPB_QtdeParcela='1', TMO_Codigo='1', DVPB_ValorContratado='12000.00', DVPB_ValorParcela='12000.00',
         DVPB_NumDocumento='PREC-88', DVPB_SeqInscricao='7', CG_Identificacao='123.456.789-09'),
    # no law nor authorised value: the value "0.00", no law (both reported)
    dict(DVPB_NumSequencial='3', TDVPB_Codigo='1', DVPB_Data='20/03/2023', DVPB_DataPrimeiraParcela='20/04/2023',
         DVPB_QtdeParcela='10', TMO_Codigo='1', DVPB_ValorContratado='1000.00', DVPB_ValorParcela='100.00',
         DVPB_ValorAutorizadoLei='0.00', DVPB_NumDocumento='TC-2023/03', DVPB_ContratoTitulo='2', BCO_Codigo='001'),
    dict(DVPB_NumSequencial='4', TDVPB_Codigo='1', DVPB_Data='25/03/2023', DVPB_DataPrimeiraParcela='25/05/2023',
         DVPB_QtdeParcela='16', TMO_Codigo='1', DVPB_ValorContratado='80000.00', DVPB_ValorParcela='5000.00',
         DVPB_ValorAutorizadoLei='90000.00', DVPB_NumDocumento='TC-2023/04', DVPB_ContratoTitulo='2',
         BCO_Codigo='104', LEI_Numero='00045/2022'),
])
SALDO = [('DVPB_NumSequencial', 'i'), ('DVPBS_Saldo', 17), ('DVPBS_QtdeParcelasRestantes', 'i')]
# Rows only in the initial load: the balances dated before 01/01/2023 (debt 6's of
# 31/12/2022; not its balance of 01/01/2023, nor partition 4's).
packet('inicial', 'DIVIDA_PUBLICA_SALDO', SALDO, [
    dict(DVPB_NumSequencial='6', DVPBS_Saldo='300000.00', DVPBS_QtdeParcelasRestantes='12'),
])
packet('mensal', 'DIVIDA_PUBLICA_SALDO', SALDO, [])
# March 2023, in date order: debt 1's movements of the 2024 fixture's commitment 77, which has
# neither FK_DESPES nor FK_DESDIS (its liquidation of 05/03, type 6; its payment of 12/03,
# type 4, instalment 1, due 10/03, organ 02 and unit "0" + "01" of budget line 40 of
# partition 3), then the liquidation of 14/03/2023 of this folder's commitment (type 6); the
# one of March 2022 is of another year.
packet('mensal', 'MOVIMENTO_DIVIDA_PUBLICA', [
    ('DVPB_NumSequencial', 'i'), ('MDVPB_Data', 10), ('MDVPB_Tipo', 'i'), ('MDVPB_NumSequencial', 'i'),
    ('MDVPB_Valor', 17), ('MDVPB_NumParcela', 'i'), ('MDVPB_DataVencimento', 10), ('ORG_Codigo', 2),
    ('UNOR_Codigo', 3), ('EMP_Numero', 11)], [
    dict(DVPB_NumSequencial='1', MDVPB_Data='05/03/2023', MDVPB_Tipo='6', MDVPB_NumSequencial='1',
         MDVPB_Valor='7500.00'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='12/03/2023', MDVPB_Tipo='4', MDVPB_NumSequencial='2',
         MDVPB_Valor='7500.00', MDVPB_NumParcela='1', MDVPB_DataVencimento='10/03/2023', ORG_Codigo='02',
         UNOR_Codigo='001', EMP_Numero='000077/2023'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='14/03/2023', MDVPB_Tipo='6', MDVPB_NumSequencial='3',
         MDVPB_Valor='7500.00'),
])

# ---- MOVIMENTO_CONTA_CONTABIL_ZOVEV, March (movimento2023.sql) ----
MOVIMENTO = [('ECTCE_CODIGO', 11), ('MCC_DATA', 10), ('TMC_CODIGO', 1), ('MCC_VALORDEBITO', 17),
             ('MCC_VALORCREDITO', 17)]
# Entity 1's March lines of account 21881010100 summed per level code, date and type, debit
# before credit, ordered by date, code and type. Level 4 (21880000000) is not on the court's
# 2023 list of accounts: left out without a finding; level 8 repeats level 7 (it ends in "00").
# February, entity 2 and partition 4 are not read.
NIVEIS = ['20000000000', '21000000000', '21800000000', '21881000000', '21881010000', '21881010100']
packet('movimento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '10/03/2023', '2', '100.00', '40.50'] for c in NIVEIS]
       + [[c, '15/03/2023', '6', '0.00', '25.00'] for c in NIVEIS])
