# Expected packets of the 2023 layout's bank and public-debt files, typed by hand from the
# court's 2023 field tables over contabil2023.sql of this folder: the bank and debt fixtures
# (tests/support/testdata/contabil, as 2024 has them) for the exercise 2023 and the 2023
# rows; partition 3, entity 1, options all "N". The packets of the fixtures' base are the
# shared ones (tests/support/gabaritos/contabil_anos.py) for 2023.
from pacote import packet
import contabil_anos as c
from razao_campos import MOVIMENTO

# ---- CONTA_BANCARIA ----
# March: account 11 only; not 12 either (registered on 01.01.2009).
c.conta_bancaria(2023)
CHAVE = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1)]

# ---- accounts closed in March ----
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
c.conciliacao_dezembro(2023)

# ---- public debt, from the court module's tables ----
# March 2023: the four debts inscribed in the month, by code. Only the whole type 11 is a
# precatory (no law, no authorised value, its sequence sent); the types "1" and "01" are
# credit operations (padded "01": document and bank) with their law and authorised value.
packet('mensal', 'DIVIDA_PUBLICA', c.DIVIDA, c.dividas_marco(2023) + [
    dict(DVPB_NumSequencial='4', TDVPB_Codigo='1', DVPB_Data='25/03/2023', DVPB_DataPrimeiraParcela='25/05/2023',
         DVPB_QtdeParcela='16', TMO_Codigo='1', DVPB_ValorContratado='80000.00', DVPB_ValorParcela='5000.00',
         DVPB_ValorAutorizadoLei='90000.00', DVPB_NumDocumento='TC-2023/04', DVPB_ContratoTitulo='2',
         BCO_Codigo='104', LEI_Numero='00045/2022'),
])
c.saldos_divida()
# March 2023, in date order: debt 1's movements of the debt fixtures' commitment 77, which has
# neither FK_DESPES nor FK_DESDIS (its liquidation of 05/03, type 6; its payment of 12/03,
# type 4, instalment 1, due 10/03, organ 02 and unit "0" + "01" of budget line 40 of
# partition 3), then the liquidation of 14/03/2023 of this folder's commitment (type 6); the
# one of March 2022 is of another year.
packet('mensal', 'MOVIMENTO_DIVIDA_PUBLICA', c.MOVIMENTO, c.movimentos_divida1(2023) + [
    dict(DVPB_NumSequencial='1', MDVPB_Data='14/03/2023', MDVPB_Tipo='6', MDVPB_NumSequencial='3',
         MDVPB_Valor='7500.00'),
])

# ---- MOVIMENTO_CONTA_CONTABIL_ZOVEV, March (movimento2023.sql) ----
# Entity 1's March lines of account 21881010100 summed per level code, date and type, debit
# before credit, ordered by date, code and type. Level 4 (21880000000) is not on the court's
# 2023 list of accounts: left out without a finding; level 8 repeats level 7 (it ends in "00").
# February, entity 2 and partition 4 are not read.
NIVEIS = ['20000000000', '21000000000', '21800000000', '21881000000', '21881010000', '21881010100']
packet('movimento', 'MOVIMENTO_CONTA_CONTABIL_ZOVEV', MOVIMENTO,
       [[c, '10/03/2023', '2', '100.00', '40.50'] for c in NIVEIS]
       + [[c, '15/03/2023', '6', '0.00', '25.00'] for c in NIVEIS])
