# The expected per-diem rows the years' per-diem fixtures share (diaria.sql of the years that
# have one: a servant's trip 60 and a collaborator's 61 of March), typed by hand from the
# court's field tables, the exercise a parameter.

DIARIA = [('SOLIC_NumProcesso', 16), ('DIAR_IdentificBeneficiado', 20), ('DIAR_IdentificTipo', 'i'),
          ('DIAR_DataSaida', 10), ('DIAR_DataRetorno', 10), ('DIAR_Valor', 17), ('DIAR_QtdeDiaria', 6),
          ('CFPESSD_TipoDiaria', 1), ('CFPESSD_NaturezaDiaria', 2), ('CFPESS_Codigo', 7),
          ('CFPESSD_DataDocumentoDiaria', 10), ('CFPESSUG_Codigo', 10), ('DIAR_CidadeOrigem', 50),
          ('DIAR_Destino', 50), ('DIAR_Objetivo', 120), ('ORG_Codigo', 2), ('UNOR_Codigo', 3),
          ('EMP_Numero', 11), ('DIAR_DataLiquidacao', 10)]


def diaria60(ano):
    """60: a servant by his registration's digits, with the post's fields (its document of
    15/01/2020), from 07/03 to 09/03, liquidated on 10/03."""
    return dict(SOLIC_NumProcesso='00000000060/%d' % ano, DIAR_IdentificBeneficiado='0000012345',
                DIAR_IdentificTipo='1', DIAR_DataSaida='07/03/%d' % ano, DIAR_DataRetorno='09/03/%d' % ano,
                DIAR_Valor='375.00', DIAR_QtdeDiaria='2.5', CFPESSD_TipoDiaria='2', CFPESSD_NaturezaDiaria='01',
                CFPESS_Codigo='1234.56', CFPESSD_DataDocumentoDiaria='15/01/2020', CFPESSUG_Codigo='1234',
                DIAR_CidadeOrigem='CUIABÁ', DIAR_Destino='SINOP', DIAR_Objetivo='CURSO EM CUIABÁ', ORG_Codigo='02',
                UNOR_Codigo='001', EMP_Numero='000060/%d' % ano, DIAR_DataLiquidacao='10/03/%d' % ano)


def diaria61(ano, retorno, liquidacao):
    """61: a registration without digits names the beneficiary by the supplier's CPF, without
    post fields; it leaves on 15/03 and returns on `retorno`."""
    return dict(SOLIC_NumProcesso='00000000061/%d' % ano, DIAR_IdentificBeneficiado='123.456.789-09',
                DIAR_IdentificTipo='2', DIAR_DataSaida='15/03/%d' % ano, DIAR_DataRetorno=retorno,
                DIAR_Valor='150.00', DIAR_QtdeDiaria='1.0', DIAR_CidadeOrigem='SINOP', DIAR_Destino='CUIABÁ',
                DIAR_Objetivo='TREINAMENTO', ORG_Codigo='02', UNOR_Codigo='001', EMP_Numero='000061/%d' % ano,
                DIAR_DataLiquidacao=liquidacao)
