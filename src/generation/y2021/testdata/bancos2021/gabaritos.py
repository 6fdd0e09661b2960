# Expected packets of the 2021 layout over bancos.sql (entity 1 of partition 3, March),
# typed by hand from the court's 2021 field table of CONTA_BANCARIA: the opening date after
# the type, then the entity's CNPJ, the constant "S", the nature of the account's resources
# from its court ledger account and that account.
from pacote import packet

CONTA = [('BCO_Codigo', 3), ('AGN_Codigo', 10), ('CCBCO_Numero', 16), ('CCBCO_Tipo', 1),
         ('CCBCO_DataAbertura', 10), ('CG_Identificacao', 20), ('CB_ContaUG', 1),
         ('CCBCO_NaturezaRecurso', 'i'), ('ECTCE_Codigo', 11)]
CNPJ = '15.024.018/0001-09'
# Opened in March, by account code: 123 (branch 0099 under its court code 1234, class 2,
# 11112010102: nature 7) and 7 (branch 0123-4, no class and ledger 3114: type 1,
# 11112030301: nature 1); the cash account 902 and February's 40 do not go.
packet('marco', 'CONTA_BANCARIA', CONTA, [
    dict(BCO_Codigo='001', AGN_Codigo='1234', CCBCO_Numero='12345-6', CCBCO_Tipo='2', CCBCO_DataAbertura='20/03/2021',
         CG_Identificacao=CNPJ, CB_ContaUG='S', CCBCO_NaturezaRecurso='7', ECTCE_Codigo='11112010102'),
    dict(BCO_Codigo='104', AGN_Codigo='0123-4', CCBCO_Numero='600123-9', CCBCO_Tipo='1',
         CCBCO_DataAbertura='05/03/2021', CG_Identificacao=CNPJ, CB_ContaUG='S', CCBCO_NaturezaRecurso='1',
         ECTCE_Codigo='11112030301'),
])
