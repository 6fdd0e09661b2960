# Expected packets of the run tests (dmarqs_test.cpp), typed from the layouts the tests give
# their writers and the rows the test's base answers.
from pacote import packet

# The table writer's ORGAO over the answered rows of entity 1 (the run's entity): the row of
# entity 2 is filtered out. Code left-padded with zeros to 2; the name as it stands (the writer
# neither upper-cases nor strips accents; the XML escapes & and <>); the value with two
# decimals ("1234.5" -> 1234.50, null -> 0.00); the quantity as an integer (null -> 0).
packet('.', 'ORGAO', [('ORG_Codigo', 2), ('ORG_Nome', 60), ('ORG_Valor', 16), ('ORG_Qtde', 'i')], [
    dict(ORG_Codigo='01', ORG_Nome='SECRETARIA DE SAÚDE & <BEM>', ORG_Valor='1234.50', ORG_Qtde='5'),
    dict(ORG_Codigo='03', ORG_Valor='0.00', ORG_Qtde='0'),
])
# A file of the scripted writer that had no row and is kept ("GerarSemRegistros"): the layout
# and no row.
packet('.', 'ORGAO_TIPO_VAZIO', [('OTP_Codigo', 2), ('OTP_Descricao', 20)], [])
