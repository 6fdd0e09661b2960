# The expected packets the plan fixtures of the years share (tests/support/testdata/plano), typed
# by hand from the court's field tables and the fixture rows; a year's gabaritos.py writes them
# with its own codes.
from pacote import packet
from plano_campos import LDO, OBJET_ACOMP, PPA


def ppa_acoes_2018_2021(prat1, prat2, lei):
    """PPA of the planning load over acoes_2018_2021.sql: one row per plan year of each action of
    the plan law `lei`, action 1 (04.122, programme 0001, project/activity number `prat1`) with
    100.00 to 400.00 and 1 to 4 in 2018 to 2021, action 2 (12.361, programme 0002, `prat2`) with
    10.00 to 30.00 and 1 to 3 in 2018 to 2020 (its 2021, no value and no goal, left out)."""
    packet('planejamento', 'PPA', PPA, [
        ['04', '122', '0001', '2018', prat1, '100.00', '1.00', lei],
        ['04', '122', '0001', '2019', prat1, '200.00', '2.00', lei],
        ['04', '122', '0001', '2020', prat1, '300.00', '3.00', lei],
        ['04', '122', '0001', '2021', prat1, '400.00', '4.00', lei],
        ['12', '361', '0002', '2018', prat2, '10.00', '1.00', lei],
        ['12', '361', '0002', '2019', prat2, '20.00', '2.00', lei],
        ['12', '361', '0002', '2020', prat2, '30.00', '3.00', lei],
    ])


def objetivos_acompanhados(ano, objetivos):
    """December's PLANO_ESTRAT_OBJET_ACOMPANHAM of the objectives `objetivos` (their codes, in the
    file's order) whose report has no name of its own: each named PEOA_ + the exercise `ano` and
    month 12 + _ + the objective's code padded to 5 (objective 3 of 2025: PEOA_202512_00003.PDF)."""
    packet('dezembro', 'PLANO_ESTRAT_OBJET_ACOMPANHAM', OBJET_ACOMP, [
        dict(OBJ_Codigo=o, PEOA_MesCompetencia='12', PEOA_NomeArqPDF='PEOA_%d12_%05d.PDF' % (ano, int(o)))
        for o in objetivos
    ])


# A value and goal of 0 (the LDO with LDO_ZERO "S", an action included or altered during the year).
LDO_ZERO = dict(LDO_ValorMetaFinanceira='0.00', LDO_ValorMetaFisica='0.00')


def acoes_ldo_1110(ano):
    """The keys in the LDO file of the plan 2022-2025 fixtures' actions under the LDO law 1110 of
    the year before `ano` (ldo_1110_alteracoes.sql): 1 (04.122, programme 0001, court number
    12345), 2 (12.361, programme 0002, 20002) and 8 (12.361, programme 0002, 20008) of the plan
    law, 3 (04.122, programme 0001, 10003) included by law 20."""
    lei = '01110/%d' % (ano - 1)
    return {
        1: dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='12345', LEI_Numero=lei),
        2: dict(PRG_Codigo='0002', FN_Codigo='12', SFN_Codigo='361', PRAT_Numero='20002', LEI_Numero=lei),
        3: dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='10003', LEI_Numero=lei),
        8: dict(PRG_Codigo='0002', FN_Codigo='12', SFN_Codigo='361', PRAT_Numero='20008', LEI_Numero=lei),
    }


def ldo_1110(ano, financeira1, fisica1):
    """The LDO of the exercise `ano` over ldo_1110_alteracoes.sql with the plan law's actions 1,
    2 and 8 (acoes_ldo_1110), 2 with nothing in the exercise, 8 with 80.00 and 8 in it and
    excluded by law 20 (in force from 10/01) only from January on. The planning load: 1 with
    `financeira1` and `fisica1` (its value and goal of the exercise's plan year), and 8; with
    LDO_ZERO "S" every action of the plan law, 2 too, with zero values; January: 1 and 3 (included
    by law 20) with zero values, 8 excluded and 2 left out."""
    a = acoes_ldo_1110(ano)
    packet('planejamento', 'LDO', LDO, [
        dict(a[1], LDO_ValorMetaFinanceira=financeira1, LDO_ValorMetaFisica=fisica1),
        dict(a[8], LDO_ValorMetaFinanceira='80.00', LDO_ValorMetaFisica='8.00'),
    ])
    packet('ldozero', 'LDO', LDO, [dict(a[1], **LDO_ZERO), dict(a[2], **LDO_ZERO), dict(a[8], **LDO_ZERO)])
    packet('janeiro', 'LDO', LDO, [dict(a[1], **LDO_ZERO), dict(a[3], **LDO_ZERO)])


def metas_fiscais(lei):
    """LDO_AMF_META_FISCAL over ldo_metas.sql under the LDO law `lei` (its number as the field
    holds it): the fiscal goals' line 1 (1.00 to 6.00) under every goal type 1 to 5, then for each
    goal type the compared goals' line 1, 9.00 the third year back (7), 8.00 (8), 7.00 the first (9)."""
    metas = []
    for meta in range(1, 6):
        for tipo, v in enumerate(['1.00', '2.00', '3.00', '4.00', '5.00', '6.00'], start=1):
            metas.append(dict(LEI_Numero=lei, TMF_Codigo=str(meta), TVMF_Codigo=str(tipo), LAMF_Valor=v))
    for meta in range(1, 6):
        for tipo, v in ((7, '9.00'), (8, '8.00'), (9, '7.00')):
            metas.append(dict(LEI_Numero=lei, TMF_Codigo=str(meta), TVMF_Codigo=str(tipo), LAMF_Valor=v))
    return metas
