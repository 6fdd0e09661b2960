# The expected packets the plan fixtures of the years share (tests/support/testdata/plano), typed
# by hand from the court's field tables and the fixture rows; a year's gabaritos.py writes them
# with its own codes.
from pacote import packet
from plano_campos import OBJET_ACOMP, PPA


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
