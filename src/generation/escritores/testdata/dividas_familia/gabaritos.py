# Expected packets of the debt fixture (dividas.sql, publica.sql, movimento.sql; partition 3,
# entity 1): active debt of March and of the initial load, public debt of the court module in
# March and in the initial load, and March's debt movements of the court module and of the
# integrated tables (parameter DIVIDA_INTEG "S", option ZeroADireitaNaUnidade "S"). Fields typed
# from the court's layouts, rows walked by hand over the fixture.
from pacote import packet

INSC_NT = [('CG_Identificacao', 20), ('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('IDVATN_AnoInscricao', 4),
           ('IDVATN_AnoReferencia', 4), ('IDVATN_MesInscricao', 2), ('IDVATN_NumSequencial', 'i'),
           ('IDVATN_Descricao', 100), ('IDVATN_NumProcessoTCE', 14), ('IDVATN_Valor', 17)]
INSC_T = [('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('IDVAT_AnoInscricao', 4), ('IDVAT_AnoReferencia', 4),
          ('IDVAT_MesInscricao', 2), ('IDVAT_TipoInscricao', 1), ('IDVAT_Valor', 17)]
EXEC_NT = [('CG_Identificacao', 20), ('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('IDVATN_AnoInscricao', 4),
           ('IDVATN_AnoReferencia', 4), ('IDVATN_MesInscricao', 2), ('IDVATN_NumSequencial', 'i'),
           ('EDANT_NumProtocolo', 16), ('EDANT_Data', 10), ('EDANT_Situacao', 1), ('EDANT_Valor', 17)]
EXEC_T = [('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('IDVAT_AnoInscricao', 4), ('IDVAT_AnoReferencia', 4),
          ('IDVAT_MesInscricao', 2), ('IDVAT_TipoInscricao', 1), ('CG_Identificacao', 20), ('EDAT_NumProtocolo', 16),
          ('EDAT_Data', 10), ('EDAT_Situacao', 1), ('EDAT_Valor', 17)]
DIVIDA = [('DVPB_NumSequencial', 'i'), ('TDVPB_Codigo', 'i'), ('DVPB_Data', 10), ('DVPB_DataPrimeiraParcela', 10),
          ('DVPB_QtdeParcela', 'i'), ('TMO_Codigo', 1), ('DVPB_ValorContratado', 17), ('DVPB_ValorParcela', 17),
          ('DVPB_ValorAutorizadoLei', 17), ('DVPB_NumDocumento', 20), ('DVPB_SeqInscricao', 'i'),
          ('DVPB_ContratoTitulo', 1), ('CONT_Tipo', 'i'), ('CONT_Numero', 16), ('CONT_NumAditivo', 16),
          ('BCO_Codigo', 3), ('CG_Identificacao', 20), ('LEI_Numero', 10), ('TDVPB_Outro', 50)]
SALDO = [('DVPB_NumSequencial', 'i'), ('DVPBS_Saldo', 17), ('DVPBS_QtdeParcelasRestantes', 'i')]
MOV = [('DVPB_NumSequencial', 'i'), ('MDVPB_Data', 10), ('MDVPB_Tipo', 'i'), ('MDVPB_NumSequencial', 'i'),
       ('MDVPB_Valor', 17), ('MDVPB_NumParcela', 'i'), ('MDVPB_DataVencimento', 10), ('ORG_Codigo', 2),
       ('UNOR_Codigo', 3), ('EMP_Numero', 11)]

# Revenue 4.1.1.1.2.50 is sent as the court code of its origin 1.1.1.3.03.1.1; 1.1.1.2.50.1.1 has
# no origin and is completed to 23 characters; both are analytic in the court's revenue catalogue.
ORIGEM_15 = '1.1.1.3.03.1.1.00.00.00'
IPTU = '1.1.1.2.50.1.1.00.00.00'

# ---- active debt, March ----
# Registered in March: 11 twice (100.00 + 50.25), 12 (revenue of the process number, which goes
# cut to 14; its debtor has no document and its description is blank); 13 (synthetic revenue) and
# 14 (revenue unknown to the catalogue) are left out. Operation type "00" when null.
packet('mensal', 'INSCRICAO_DIV_ATIVA_NAO_TRIBUT', INSC_NT, [
    dict(CG_Identificacao='123.456.789-09', ESPRC_Codigo=IPTU, TOPR_Codigo='00', IDVATN_AnoInscricao='2026',
         IDVATN_AnoReferencia='2025', IDVATN_MesInscricao='02', IDVATN_NumSequencial='11',
         IDVATN_Descricao='MULTA DE TRÂNSITO', IDVATN_Valor='150.25'),
    dict(ESPRC_Codigo='1.9.2.1.06.5.1.00.00.00', TOPR_Codigo='01', IDVATN_AnoInscricao='2026',
         IDVATN_AnoReferencia='2026', IDVATN_MesInscricao='03', IDVATN_NumSequencial='12',
         IDVATN_NumProcessoTCE='12345678901234', IDVATN_Valor='300.00'),
])
# Tax inscriptions 21 and 22 of one group (registered in March): 1000 + 500.
packet('mensal', 'INSCRICAO_DIV_ATIVA_TRIBUT', INSC_T, [
    dict(ESPRC_Codigo=IPTU, TOPR_Codigo='02', IDVAT_AnoInscricao='2026', IDVAT_AnoReferencia='2025',
         IDVAT_MesInscricao='01', IDVAT_TipoInscricao='1', IDVAT_Valor='1500.00'),
])
# March's collection of inscription 15 (February's is not the month's; 13's revenue is synthetic);
# the debtor's document as stored.
packet('mensal', 'EXECUCAO_DIV_ATIVA_NAO_TRIBUT', EXEC_NT, [
    dict(CG_Identificacao='12345678909', ESPRC_Codigo=ORIGEM_15, TOPR_Codigo='00', IDVATN_AnoInscricao='2025',
         IDVATN_AnoReferencia='2025', IDVATN_MesInscricao='11', IDVATN_NumSequencial='15',
         EDANT_NumProtocolo='PROT-001', EDANT_Data='12/03/2026', EDANT_Situacao='1', EDANT_Valor='40.00'),
])
# Inscription 23 (of 2019) collected twice on TRIB-77 (350 + 150); 24's revenue is unknown.
packet('mensal', 'EXECUCAO_DIV_ATIVA_TRIBUTARIA', EXEC_T, [
    dict(ESPRC_Codigo=ORIGEM_15, TOPR_Codigo='00', IDVAT_AnoInscricao='2019', IDVAT_AnoReferencia='2019',
         IDVAT_MesInscricao='05', IDVAT_TipoInscricao='2', CG_Identificacao='15024018000109',
         EDAT_NumProtocolo='TRIB-77', EDAT_Data='20/03/2026', EDAT_Situacao='2', EDAT_Valor='500.00'),
])

# ---- active debt, initial load: inscriptions registered before 2026 ----
packet('inicial', 'INSCRICAO_DIV_ATIVA_NAO_TRIBUT', INSC_NT, [
    dict(CG_Identificacao='123.456.789-09', ESPRC_Codigo=ORIGEM_15, TOPR_Codigo='00', IDVATN_AnoInscricao='2025',
         IDVATN_AnoReferencia='2025', IDVATN_MesInscricao='11', IDVATN_NumSequencial='15',
         IDVATN_Descricao='TAXA DE OCUPAÇÃO DE SOLO', IDVATN_Valor='80.00'),
])
packet('inicial', 'INSCRICAO_DIV_ATIVA_TRIBUT', INSC_T, [  # 24 (2018) has an unknown revenue
    dict(ESPRC_Codigo=ORIGEM_15, TOPR_Codigo='00', IDVAT_AnoInscricao='2019', IDVAT_AnoReferencia='2019',
         IDVAT_MesInscricao='05', IDVAT_TipoInscricao='2', IDVAT_Valor='700.00'),
])

# ---- public debt of the court module, March ----
packet('publica_mensal', 'DIVIDA_PUBLICA', DIVIDA, [
    # type 01: document, authorised value, bank and law; not a contract (title 2)
    dict(DVPB_NumSequencial='1', TDVPB_Codigo='1', DVPB_Data='10/03/2026', DVPB_DataPrimeiraParcela='10/04/2026',
         DVPB_QtdeParcela='60', TMO_Codigo='1', DVPB_ValorContratado='450000.00', DVPB_ValorParcela='7500.00',
         DVPB_ValorAutorizadoLei='500000.00', DVPB_NumDocumento='TC-2026/01', DVPB_ContratoTitulo='2',
         BCO_Codigo='104', LEI_Numero='00045/2025'),
    # type 11: no law nor authorised value; document, inscription sequence and the creditor's
    # CPF punctuated; title "0" goes empty
    dict(DVPB_NumSequencial='2', TDVPB_Codigo='11', DVPB_Data='15/03/2026', DVPB_DataPrimeiraParcela='30/06/2026',
         DVPB_QtdeParcela='1', TMO_Codigo='1', DVPB_ValorContratado='12000.00', DVPB_ValorParcela='12000.00',
         DVPB_NumDocumento='PREC-88', DVPB_SeqInscricao='7', CG_Identificacao='123.456.789-09'),
    # type 99 without description; authorised value 0 still written; contract 9 of 2026 without
    # amendment (its type 0 goes empty); law 46 of 2026 not registered, its number written
    dict(DVPB_NumSequencial='3', TDVPB_Codigo='99', DVPB_Data='20/03/2026', DVPB_DataPrimeiraParcela='20/04/2026',
         DVPB_QtdeParcela='10', TMO_Codigo='1', DVPB_ValorContratado='1000.00', DVPB_ValorParcela='100.00',
         DVPB_ValorAutorizadoLei='0.00', DVPB_ContratoTitulo='1', CONT_Numero='00000000009/2026',
         CONT_NumAditivo='00000000000/2026', LEI_Numero='00046/2026'),
    # type 02 without law and with a creditor without document
    dict(DVPB_NumSequencial='4', TDVPB_Codigo='2', DVPB_Data='25/03/2026', DVPB_DataPrimeiraParcela='01/05/2026',
         DVPB_QtdeParcela='4', TMO_Codigo='1', DVPB_ValorContratado='2000.00', DVPB_ValorParcela='500.00',
         DVPB_ValorAutorizadoLei='2000.00'),
])
packet('publica_mensal', 'DIVIDA_PUBLICA_SALDO', SALDO, [
    dict(DVPB_NumSequencial='1', DVPBS_Saldo='442500.00', DVPBS_QtdeParcelasRestantes='59'),
])

# ---- public debt of the court module, initial load ----
# Inscribed by 1 January: debt 6, an ARO (type 08: document and bank, the bank "0" as typed).
packet('publica_inicial', 'DIVIDA_PUBLICA', DIVIDA, [
    dict(DVPB_NumSequencial='6', TDVPB_Codigo='8', DVPB_Data='01/12/2025', DVPB_DataPrimeiraParcela='31/01/2026',
         DVPB_QtdeParcela='12', TMO_Codigo='1', DVPB_ValorContratado='300000.00', DVPB_ValorParcela='25000.00',
         DVPB_ValorAutorizadoLei='300000.00', DVPB_NumDocumento='ARO-1', DVPB_ContratoTitulo='2', BCO_Codigo='0',
         LEI_Numero='00045/2025'),
])
# Balances dated strictly before 1 January: debt 6's of 31/12/2025 (not that of 01/01/2026).
packet('publica_inicial', 'DIVIDA_PUBLICA_SALDO', SALDO, [
    dict(DVPB_NumSequencial='6', DVPBS_Saldo='300000.00', DVPBS_QtdeParcelasRestantes='12'),
])

# ---- movements of the court module, March, in date order, numbered by row ----
# Liquidations of element 71 of debt 1 (7500; -500 sent as 500 of type 8; the March of 2025 is
# not this exercise's), one of a commitment naming no debt (125: empty debt); the payment of
# debt 1's instalment 3 (4000 + 3500, organ 05, unit 0 + 01); the interest payment of
# 3.2.90.21 as type 3 and again as type 4, its sub-commitment without instalment.
packet('movimento_mensal', 'MOVIMENTO_DIVIDA_PUBLICA', MOV, [
    dict(DVPB_NumSequencial='1', MDVPB_Data='05/03/2026', MDVPB_Tipo='6', MDVPB_NumSequencial='1', MDVPB_Valor='7500.00'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='06/03/2026', MDVPB_Tipo='8', MDVPB_NumSequencial='2', MDVPB_Valor='500.00'),
    dict(MDVPB_Data='08/03/2026', MDVPB_Tipo='6', MDVPB_NumSequencial='3', MDVPB_Valor='200.00'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='12/03/2026', MDVPB_Tipo='4', MDVPB_NumSequencial='4', MDVPB_Valor='7500.00',
         MDVPB_NumParcela='3', MDVPB_DataVencimento='10/03/2026', ORG_Codigo='05', UNOR_Codigo='001',
         EMP_Numero='000123/2026'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='14/03/2026', MDVPB_Tipo='3', MDVPB_NumSequencial='5', MDVPB_Valor='100.00'),
    dict(DVPB_NumSequencial='1', MDVPB_Data='14/03/2026', MDVPB_Tipo='4', MDVPB_NumSequencial='6', MDVPB_Valor='100.00',
         MDVPB_DataVencimento='15/03/2026', ORG_Codigo='05', UNOR_Codigo='001', EMP_Numero='000124/2026'),
])

# ---- movements of the integrated tables, March, in date order ----
# Debt 15 (court sequence 15, number 7), instalment 2: TIPO_LAN 18 of 20/03 as type 7 twice (-50
# and 50; the 18 of 2025 is not this exercise's), TIPO_LAN 2 as type 1, the paid liquidation as
# type 6 and the payment (TIPO_LAN 4) as type 4 with the negated value, the liquidation's due
# date, organ 05 and unit 01 + "0" (option zero on the right).
packet('movimento_integrado', 'MOVIMENTO_DIVIDA_PUBLICA', MOV, [
    dict(DVPB_NumSequencial='15', MDVPB_Data='20/03/2026', MDVPB_Tipo='7', MDVPB_NumSequencial='1', MDVPB_Valor='-50.00'),
    dict(DVPB_NumSequencial='15', MDVPB_Data='20/03/2026', MDVPB_Tipo='7', MDVPB_NumSequencial='2', MDVPB_Valor='50.00'),
    dict(DVPB_NumSequencial='15', MDVPB_Data='21/03/2026', MDVPB_Tipo='1', MDVPB_NumSequencial='3', MDVPB_Valor='1000.00'),
    dict(DVPB_NumSequencial='15', MDVPB_Data='24/03/2026', MDVPB_Tipo='6', MDVPB_NumSequencial='4', MDVPB_Valor='300000.00'),
    dict(DVPB_NumSequencial='15', MDVPB_Data='25/03/2026', MDVPB_Tipo='4', MDVPB_NumSequencial='5', MDVPB_Valor='-300000.00',
         MDVPB_NumParcela='2', MDVPB_DataVencimento='01/03/2026', ORG_Codigo='05', UNOR_Codigo='010',
         EMP_Numero='000130/2026'),
])
