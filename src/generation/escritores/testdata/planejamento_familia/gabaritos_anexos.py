# Writes the expected packets of the LDO annexes of the planning fixture
# (planejamento.sql, partition 3, entity 1). Fields typed by hand from the
# court's layouts, rows walked by hand over the fixture rows:
from pacote import packet

LEI = '00011/2025'
# Goal types 1..5 from the lines 1, 8, 20 (absent: zeros), 25, 24; value types
# 1..6 = VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC.
metas = [
    (1, ['100.00', '95.50', '110.00', '100.00', '120.00', '105.00']),
    (2, ['10.00', '9.00', '11.00', '10.00', '12.00', '11.00']),
    (3, ['0.00'] * 6),
    (4, ['1000.00', '950.00', '1100.00', '1000.00', '1200.00', '1050.00']),
    (5, ['50.00', '48.00', '40.00', '38.00', '30.00', '29.00']),
]
linhas = []
for meta, valores in metas:
    for i, v in enumerate(valores):
        linhas.append(dict(LEI_Numero=LEI, TMF_Codigo=str(meta), TVMF_Codigo=str(i + 1), LAMF_Valor=v))
# Compared goals (line 8): 7 = VANO3 3000, 8 = VANO2 2000, 9 = VANO1 1000 under each goal type.
for meta in range(1, 6):
    linhas.append(dict(LEI_Numero=LEI, TMF_Codigo=str(meta), TVMF_Codigo='7', LAMF_Valor='3000.00'))
    linhas.append(dict(LEI_Numero=LEI, TMF_Codigo=str(meta), TVMF_Codigo='8', LAMF_Valor='2000.00'))
    linhas.append(dict(LEI_Numero=LEI, TMF_Codigo=str(meta), TVMF_Codigo='9', LAMF_Valor='1000.00'))
packet('planejamento', 'LDO_AMF_META_FISCAL',
       [('LEI_Numero', 10), ('TMF_Codigo', 'i'), ('TVMF_Codigo', 'i'), ('LAMF_Valor', 17)], linhas)

# Waivers by sequence (3, then 5), then the expense increase with no information.
packet('planejamento', 'LDO_AMF_RENUNCIA_REC_AUMEN_DES',
       [('LEI_Numero', 10), ('LAMFRRAD_Tipo', 'i'), ('LAMFRRAD_NumSequencial', 'i'), ('LAMFRRAD_Valor', 17), ('LAMFRRAD_Descricao', 255)], [
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='1', LAMFRRAD_NumSequencial='3', LAMFRRAD_Valor='150.00', LAMFRRAD_Descricao='IPTU - REMISSÃO'),
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='1', LAMFRRAD_NumSequencial='5', LAMFRRAD_Valor='80.50', LAMFRRAD_Descricao='ISS - ISENÇÃO'),
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='2', LAMFRRAD_NumSequencial='1', LAMFRRAD_Valor='0.00', LAMFRRAD_Descricao='SEM INFORMAÇÃO'),
])

# Compensations: sequence 3 with 150.00; sequence 5 without an amount (0.00).
packet('planejamento', 'LDO_AMF_COMPENSACAO',
       [('LEI_Numero', 10), ('LAMFRRAD_Tipo', 'i'), ('LAMFRRAD_NumSequencial', 'i'), ('LAMFC_NumSequencial', 'i'), ('LAMFC_Valor', 17), ('LAMFC_Descricao', 255)], [
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='1', LAMFRRAD_NumSequencial='3', LAMFC_NumSequencial='3', LAMFC_Valor='150.00', LAMFC_Descricao='AUMENTO DA BASE DE CÁLCULO'),
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='1', LAMFRRAD_NumSequencial='5', LAMFC_NumSequencial='5', LAMFC_Valor='0.00', LAMFC_Descricao='REVISÃO DE ALÍQUOTAS'),
])

# Risks of both entities of partition 3 by type (the one without type first).
R = [('LEI_Numero', 10), ('TPC_Codigo', 'i'), ('LARFPR_DescricaoPassivo', 255), ('LARFPR_Valor', 17), ('LARFPR_DescricaoProvidencias', 255)]
packet('planejamento', 'LDO_ARF_PASSIVO_RISCOS', R, [
    dict(LEI_Numero=LEI, LARFPR_DescricaoPassivo='RISCO SEM TIPO', LARFPR_Valor='0.00', LARFPR_DescricaoProvidencias='A CLASSIFICAR'),
    dict(LEI_Numero=LEI, TPC_Codigo='2', LARFPR_DescricaoPassivo='DÍVIDAS EM RECONHECIMENTO', LARFPR_Valor='2000.00', LARFPR_DescricaoProvidencias='RESERVA DE CONTINGÊNCIA'),
    dict(LEI_Numero=LEI, TPC_Codigo='3', LARFPR_DescricaoPassivo='DEMANDAS JUDICIAIS', LARFPR_Valor='3000.50', LARFPR_DescricaoProvidencias='RESERVA DE CONTINGÊNCIA'),
    dict(LEI_Numero=LEI, TPC_Codigo='4', LARFPR_DescricaoPassivo='AVAIS', LARFPR_Valor='0.00', LARFPR_DescricaoProvidencias='NENHUMA'),
    dict(LEI_Numero=LEI, TPC_Codigo='5', LARFPR_DescricaoPassivo='GARANTIAS', LARFPR_Valor='5000.00', LARFPR_DescricaoProvidencias='LIMITAÇÃO DE EMPENHO'),
    dict(LEI_Numero=LEI, TPC_Codigo='6', LARFPR_DescricaoPassivo='ASSUNÇÃO DE PASSIVOS', LARFPR_Valor='6000.00', LARFPR_DescricaoProvidencias='LIMITAÇÃO DE EMPENHO'),
    dict(LEI_Numero=LEI, TPC_Codigo='7', LARFPR_DescricaoPassivo='FRUSTRAÇÃO DE ARRECADAÇÃO', LARFPR_Valor='7000.00', LARFPR_DescricaoProvidencias='LIMITAÇÃO DE EMPENHO'),
    dict(LEI_Numero=LEI, TPC_Codigo='8', LARFPR_DescricaoPassivo='RESTITUIÇÃO DE TRIBUTOS', LARFPR_Valor='8000.00', LARFPR_DescricaoProvidencias='RESERVA DE CONTINGÊNCIA'),
    dict(LEI_Numero=LEI, TPC_Codigo='18', LARFPR_DescricaoPassivo='PASSIVO DA CÂMARA', LARFPR_Valor='1800.00', LARFPR_DescricaoProvidencias='DEVOLUÇÃO DE DUODÉCIMO'),
])
