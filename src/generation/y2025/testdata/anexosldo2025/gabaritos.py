# Writes the expected packets of the LDO annexes of the 2025 layout for the
# fixture anexos.sql (planning load, partition 3, entity 1, exercise 2025).
# Fields typed by hand from the 2025 field tables, rows walked by hand over the
# fixture rows:
from pacote import packet
from plano_campos import META_FISCAL, RENUNCIA, COMPENSACAO

# The LDO law 123456 of 2025 (the 'NV' row of MODULO 'LDO' of partition 3).
# The fiscal goals take its digits as a number of five: the last five.
LEI_META = '23456/2025'
# The other annexes take it zero-filled to five, not cut ('123456'), then
# '/2025': eleven characters, of which the 10-character field keeps ten.
LEI = '123456/202'

# Goal types 1..5 all from line 1 of 2025; value types 1..6 = VCRRA, VCSTA,
# VCRRB, VCSTB, VCRRC, VCSTC; then the compared goals of line 1: 7 = VANO3,
# 8 = VANO2, 9 = VANO1, under each goal type.
linha1 = ['1000.00', '950.50', '1100.00', '1000.00', '1200.00', '1050.00']
linhas = []
for meta in range(1, 6):
    for i, v in enumerate(linha1):
        linhas.append(dict(LEI_Numero=LEI_META, TMF_Codigo=str(meta), TVMF_Codigo=str(i + 1), LAMF_Valor=v))
for meta in range(1, 6):
    linhas.append(dict(LEI_Numero=LEI_META, TMF_Codigo=str(meta), TVMF_Codigo='7', LAMF_Valor='300.00'))
    linhas.append(dict(LEI_Numero=LEI_META, TMF_Codigo=str(meta), TVMF_Codigo='8', LAMF_Valor='200.00'))
    linhas.append(dict(LEI_Numero=LEI_META, TMF_Codigo=str(meta), TVMF_Codigo='9', LAMF_Valor='100.00'))
packet('planejamento', 'LDO_AMF_META_FISCAL', META_FISCAL, linhas)

# The waiver of sequence 2, then the expense increase with no information.
packet('planejamento', 'LDO_AMF_RENUNCIA_REC_AUMEN_DES', RENUNCIA, [
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='1', LAMFRRAD_NumSequencial='2', LAMFRRAD_Valor='150.00', LAMFRRAD_Descricao='IPTU - REMISSÃO'),
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='2', LAMFRRAD_NumSequencial='1', LAMFRRAD_Valor='0.00', LAMFRRAD_Descricao='SEM INFORMAÇÃO'),
])

# Its compensation, found in the waiver file under the same (cut) reference.
packet('planejamento', 'LDO_AMF_COMPENSACAO', COMPENSACAO, [
    dict(LEI_Numero=LEI, LAMFRRAD_Tipo='1', LAMFRRAD_NumSequencial='2', LAMFC_NumSequencial='2', LAMFC_Valor='150.00', LAMFC_Descricao='AUMENTO DA BASE DE CÁLCULO'),
])

# The risks of partition 3 by type.
riscos = [
    ('1', 'DÍVIDAS EM DISCUSSÃO', '100.00', 'RESERVA DE CONTINGÊNCIA'),
    ('2', 'DÍVIDAS EM RECONHECIMENTO', '200.00', 'RESERVA DE CONTINGÊNCIA'),
    ('3', 'DEMANDAS JUDICIAIS', '300.00', 'RESERVA DE CONTINGÊNCIA'),
    ('4', 'AVAIS', '400.00', 'NENHUMA'),
    ('5', 'GARANTIAS', '500.00', 'LIMITAÇÃO DE EMPENHO'),
    ('6', 'ASSUNÇÃO DE PASSIVOS', '600.00', 'LIMITAÇÃO DE EMPENHO'),
    ('7', 'FRUSTRAÇÃO DE ARRECADAÇÃO', '700.00', 'LIMITAÇÃO DE EMPENHO'),
    ('8', 'RESTITUIÇÃO DE TRIBUTOS', '800.00', 'RESERVA DE CONTINGÊNCIA'),
    ('99', 'OUTROS RISCOS', '990.00', 'RESERVA DE CONTINGÊNCIA'),
]
packet('planejamento', 'LDO_ARF_PASSIVO_RISCOS',
       [('LEI_Numero', 10), ('TPC_Codigo', 'i'), ('LARFPR_DescricaoPassivo', 255), ('LARFPR_Valor', 17), ('LARFPR_DescricaoProvidencias', 255)],
       [dict(LEI_Numero=LEI, TPC_Codigo=t, LARFPR_DescricaoPassivo=p, LARFPR_Valor=v, LARFPR_DescricaoProvidencias=r)
        for t, p, v, r in riscos])
