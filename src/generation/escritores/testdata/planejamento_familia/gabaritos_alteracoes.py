# Writes the expected packets of the plan alterations of the planning fixture
# (planejamento.sql, partition 3, entity 1, monthly load of March). Fields typed
# by hand from the court's layouts, rows walked by hand over the fixture rows:
from pacote import packet

LEI = '00020/2026'
A1 = dict(FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_Numero='10001')
A3 = dict(FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', PRAT_Numero='20099')

# First plan year: action 1 (1000), action 3 (100 + 50), then action 3 again as
# included (type 4), each with movement 1's physical changes (5 + 2). Movement 2
# cancels out and sends nothing.
def ldo(acao, tf, tp, vf, vp):
    d = dict(acao, ALTLDO_Data='12/03/2026', ALTLDO_TipoMetaFinanceira=tf, ALTLDO_TipoMetaFisica=tp, LEI_Numero=LEI)
    if vf is not None: d['ALTLDO_ValorMetaFinanceira'] = vf
    if vp is not None: d['ALTLDO_ValorMetaFisica'] = vp
    return d
packet('mensal', 'ALTERACAO_LDO',
       [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PRAT_Numero', 5), ('ALTLDO_Data', 10),
        ('ALTLDO_TipoMetaFinanceira', 1), ('ALTLDO_TipoMetaFisica', 1), ('ALTLDO_ValorMetaFinanceira', 17),
        ('ALTLDO_ValorMetaFisica', 17), ('LEI_Numero', 10)], [
    ldo(A1, '1', '1', '1000.00', '7.00'),
    ldo(A3, '1', '1', '150.00', '7.00'),
    ldo(A3, '4', '4', '150.00', '7.00'),
])

# Four plan years: the changes by year (2027: action 1 lowered by 250.50; 2029:
# action 3 raised by 40), then the inclusions of action 3 (2026 and 2029).
def ppa(acao, ano, tf, tp, vf, vp):
    return dict(acao, PPA_Exercicio=ano, ALTPPA_Data='12/03/2026', ALTPPA_TipoMetaFinanceira=tf,
                ALTPPA_TipoMetaFisica=tp, ALTPPA_ValorMetaFinanceira=vf, ALTPPA_ValorMetaFisica=vp, LEI_Numero=LEI)
packet('mensal', 'ALTERACAO_PPA',
       [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PPA_Exercicio', 4), ('PRAT_Numero', 5),
        ('ALTPPA_Data', 10), ('ALTPPA_TipoMetaFinanceira', 1), ('ALTPPA_TipoMetaFisica', 1),
        ('ALTPPA_ValorMetaFinanceira', 17), ('ALTPPA_ValorMetaFisica', 17), ('LEI_Numero', 10)], [
    ppa(A1, '2026', '1', '1', '1000.00', '7.00'),
    ppa(A3, '2026', '1', '1', '150.00', '7.00'),
    ppa(A1, '2027', '2', '0', '250.50', '0.00'),
    ppa(A3, '2029', '1', '0', '40.00', '0.00'),
    ppa(A3, '2026', '4', '4', '150.00', '7.00'),
    ppa(A3, '2029', '4', '4', '40.00', '0.00'),
])
