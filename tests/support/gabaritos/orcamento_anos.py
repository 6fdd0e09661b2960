# The expected packets the budget fixtures of the years share (tests/support/testdata/orcamento),
# typed by hand from the court's field tables and the fixture rows, the exercise a parameter: a
# year's gabaritos.py writes them for its year and adds its own.
#
# The element-level fixture (orcamento.sql): the budget lines 1 to 3, the revenue line 1 with its
# deduction line 2, the court's deduction lines 3 and 4. The source of resources as the layouts
# of that fixture have it: the use indicator DRIDS (FONINDUSO) before the group, the source code
# DRESP in two characters, the destination in six.
from pacote import packet

# The revenue's court codes at the prefixes of 1, 2, 3, 4, 7 and 11 characters.
NIVEIS = ['1.0.0.0.00.0.0.00.00.00', '1.1.0.0.00.0.0.00.00.00', '1.1.1.0.00.0.0.00.00.00', '1.1.1.2.00.0.0.00.00.00',
          '1.1.1.2.50.0.0.00.00.00', '1.1.1.2.50.0.1.00.00.00']

# The deductions of type 01 by court code, ordered by code: line 3 (COD_TCE 1112.50.0.1) under
# the codes of 1112, line 4 (COD_TCE 1721.50) under those of 1721. The first query reads the
# prefixes up to 9 characters, the second 1112.50.0.1.
ORDEM_DEDUCOES = [(4, '1.0.0.0.00.0.0.00.00.00'), (3, '1.0.0.0.00.0.0.00.00.00'), (3, '1.1.0.0.00.0.0.00.00.00'),
                  (3, '1.1.1.0.00.0.0.00.00.00'), (3, '1.1.1.2.00.0.0.00.00.00'), (3, '1.1.1.2.50.0.0.00.00.00'),
                  (4, '1.7.0.0.00.0.0.00.00.00'), (4, '1.7.2.0.00.0.0.00.00.00'), (4, '1.7.2.1.00.0.0.00.00.00'),
                  (4, '1.7.2.1.50.0.0.00.00.00'), (3, '1.1.1.2.50.0.1.00.00.00')]


def deducoes(linha3, linha4, ordem=ORDEM_DEDUCOES):
    """The deductions' rows in `ordem`, each the row (or rows) `linha3` or `linha4` gives for a code."""
    linhas = []
    for linha, c in ordem:
        linhas += (linha3 if linha == 3 else linha4)(c)
    return linhas


def loa(ano, despesa):
    """LOA of the planning load: the budget law 1150 of the year before, 15% of supplementary
    credit; the budget lines' total and the revenue lines' 1000.00 - 100.00 + 0 + 0."""
    packet('planejamento', 'LOA', [('LOA_AnoExercicio', 4), ('LEI_Numero', 10), ('LOA_PercARO', 6),
                                   ('LOA_PercCredSup', 6), ('LOA_TOTALDESPESA', 17), ('LOA_TOTALRECEITA', 17)], [
        dict(LOA_AnoExercicio=str(ano), LEI_Numero='01150/%d' % (ano - 1), LOA_PercARO='0.00', LOA_PercCredSup='15.00',
             LOA_TOTALDESPESA=despesa, LOA_TOTALRECEITA='900.00'),
    ])


# ---- the element-level fixture ----

# DOTACAO: the three lines of the approved budget, line 2 (element 30) before line 1
# (element 39), then line 3 of organ 03; line 2 without allocation too. The summary code
# ends with the line's unfolding, FONINDUSO, FONGRUPO, FONCODIGO as stored (line 2's "5",
# where DRESP_Codigo is "05") and the six-character destination. Detail level "E": element as it is, level 2. `acao1` is the action of lines 1
# and 2 (project/activity 2001), `acao3` line 3's (1001, court number 11001), as the year
# builds them.
DOT = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
       ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
       ('SELDE_Codigo', 2), ('DOT_MesCriacao', 2), ('DOT_ValorOrcado', 17), ('DOT_CodigoResumido', 51),
       ('DOT_NivelDetalhamento', 'i'), ('DRIDS_Codigo', 1), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2),
       ('DESTREC_CODIGO', 6), ('DESTREC_OUTRO', 60)]


def dotacao(acao1, acao3):
    orgao2 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001',
                  PRAT_Numero=acao1, CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', SELDE_Codigo='00',
                  DOT_MesCriacao='00', DOT_NivelDetalhamento='2')
    packet('planejamento', 'DOTACAO', DOT, [
        dict(orgao2, ELDE_Codigo='30', DOT_ValorOrcado='0.00',
             DOT_CodigoResumido='02.001.04.122.0001.%s.3.3.90.30.01.2.1.5.999999' % acao1, DRIDS_Codigo='2',
             DRGRP_Codigo='1', DRESP_Codigo='05', DESTREC_CODIGO='999999', DESTREC_OUTRO='CONVENIO ESTADUAL'),
        dict(orgao2, ELDE_Codigo='39', DOT_ValorOrcado='100.00',
             DOT_CodigoResumido='02.001.04.122.0001.%s.3.3.90.39.00.1.1.00.000100' % acao1, DRIDS_Codigo='1',
             DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_CODIGO='000100'),
        dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0002',
             PRAT_Numero=acao3, CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='52',
             SELDE_Codigo='00', DOT_MesCriacao='00', DOT_ValorOrcado='200.00',
             DOT_CodigoResumido='03.002.10.301.0002.%s.4.4.90.52.00.1.2.01.015000' % acao3, DOT_NivelDetalhamento='2',
             DRIDS_Codigo='1', DRGRP_Codigo='2', DRESP_Codigo='01', DESTREC_CODIGO='015000'),
    ])


# PREVISAO_RECEITA: the revenue 1112.50.0.1.00.00.00.01 at the levels 1, 2, 3, 4, 5 and 7
# (6, 8, 9 and 10 repeat the level above), 1000.00 each, source 1 1 00 999999 with its
# description; level 11 is not read: its court code is level 7's, where it would add the
# same 1000.00 a second time.
# Then its deduction (line 2, "911": type 10, source 2 1 00 000100) at the same levels, 100.00.
PRV = [('DRIDS_Codigo', 1), ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_Codigo', 6), ('TOPR_Codigo', 2),
       ('ESPRC_Codigo', 23), ('PVRC_MesReferencia', 2), ('DESTREC_OUTRO', 60), ('PVRC_TipoPrevisao', 'i'),
       ('PVRC_Valor', 17)]


def previsao_receita():
    linhas = []
    for c in NIVEIS:
        linhas.append(dict(DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_Codigo='999999',
                           TOPR_Codigo='00', ESPRC_Codigo=c, PVRC_MesReferencia='00', DESTREC_OUTRO='CONVENIO ESTADUAL',
                           PVRC_TipoPrevisao='1', PVRC_Valor='1000.00'))
    for c in NIVEIS:
        linhas.append(dict(DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_Codigo='000100',
                           TOPR_Codigo='10', ESPRC_Codigo=c, PVRC_MesReferencia='00', PVRC_TipoPrevisao='1',
                           PVRC_Valor='100.00'))
    packet('planejamento', 'PREVISAO_RECEITA', PRV, linhas)


# ALTERACAO_LOA's fields and the codes of line 1 (organ 02, unit 001, 3.3.90.39 unfolding 00,
# 04.122.0001, source 1 1 00 000100) with its action.
ALT = [('LOA_AnoExercicio', 4), ('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('PRAT_Numero', 5), ('CTEC_Codigo', 1),
       ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2), ('FN_Codigo', 2),
       ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('AORC_Data', 10), ('LEI_Numero', 10), ('DECR_Numero', 10),
       ('ALTLOA_TipoAlteracao', 'i'), ('ALTLOA_TipoRecursos', 1), ('ALTLOA_Valor', 17), ('DRIDS_CODIGO', 1),
       ('DRGRP_CODIGO', 1), ('DRESP_CODIGO', 2), ('DESTREC_CODIGO', 6)]


def alteracao(linha, data, lei, decreto, tipo, recursos, valor):
    """A row of ALTERACAO_LOA: the line's codes `linha` (linha1_alteracao, linha1_alteracao_modalidade),
    the date, law, decree, kind of alteration, kind of resources and value; None keeps what `linha`
    has (or leaves the field out)."""
    proprios = dict(AORC_Data=data, LEI_Numero=lei, DECR_Numero=decreto, ALTLOA_TipoAlteracao=tipo,
                    ALTLOA_TipoRecursos=recursos, ALTLOA_Valor=valor)
    return dict(linha, **{n: v for n, v in proprios.items() if v is not None})


def alteracoes_decretos(ano, linha1):
    """ALTERACAO_LOA's rows of line 1 over the element-level fixture's March decrees, each decree's in
    its order: D1 of 10/03 (law 40), the supplementary credit of 500.00 and the change of source
    (type 6) of 30.00 under the budget law 1150 of the year before; D2 of 15/03 without number (00000
    and the year of its date), under law 40, the special credit of 50.00 and the transposition of
    80.00, in (type 9) and out (type 10); D3 of 20/03, the additional credit of 20.00 under law 41.
    The three decrees' rows, for the year to put in its layout's order among its own."""
    a, antes = str(ano), str(ano - 1)
    d1 = [alteracao(linha1, '10/03/' + a, '00040/' + a, '00040/' + a, '4', '2', '500.00'),
          alteracao(linha1, '10/03/' + a, '01150/' + antes, '00040/' + a, '6', '1', '30.00')]
    d2 = [alteracao(linha1, '15/03/' + a, '00040/' + a, '00000/' + a, tipo, recursos, valor)
          for tipo, recursos, valor in (('2', '4', '50.00'), ('9', '1', '80.00'), ('10', '1', '80.00'))]
    d3 = [alteracao(linha1, '20/03/' + a, '00041/' + a, '00041/' + a, '1', '2', '20.00')]
    return d1, d2, d3


def linha1_alteracao(ano, acao1):
    return dict(LOA_AnoExercicio=str(ano), ORG_Codigo='02', UNOR_Codigo='001', PRAT_Numero=acao1, CTEC_Codigo='3',
                NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='39', SELDE_Codigo='00', FN_Codigo='04',
                SFN_Codigo='122', PRG_Codigo='0001', DRIDS_CODIGO='1', DRGRP_CODIGO='1', DRESP_CODIGO='00',
                DESTREC_CODIGO='000100')


# LRF_CRONOGRAMA_DESEMBOLSO: twelve months of each line, in the order of its codes: line 2
# (0.00 every month), line 1 (100.00: 8.33 from January to November, 8.37 in December),
# line 3 (200.00: 16.66 and 16.74). The source after the month's value.
CRON = [('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4),
        ('PRAT_Numero', 5), ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2),
        ('SELDE_Codigo', 2), ('LRFCD_MesReferencia', 2), ('LRFCD_Valor', 17), ('DRIDS_Codigo', 1),
        ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_CODIGO', 6)]


def cronograma_desembolso(acao1, acao3):
    codigos2 = dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001',
                    PRAT_Numero=acao1, CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90')
    cronograma = [
        (dict(codigos2, ELDE_Codigo='30', SELDE_Codigo='01', DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='05',
              DESTREC_CODIGO='999999'), '0.00', '0.00'),
        (dict(codigos2, ELDE_Codigo='39', SELDE_Codigo='00', DRIDS_Codigo='1', DRGRP_Codigo='1', DRESP_Codigo='00',
              DESTREC_CODIGO='000100'), '8.33', '8.37'),
        (dict(ORG_Codigo='03', UNOR_Codigo='002', FN_Codigo='10', SFN_Codigo='301', PRG_Codigo='0002',
              PRAT_Numero=acao3, CTEC_Codigo='4', NDESP_Codigo='4', MDAP_Codigo='90', ELDE_Codigo='52',
              SELDE_Codigo='00', DRIDS_Codigo='1', DRGRP_Codigo='2', DRESP_Codigo='01', DESTREC_CODIGO='015000'),
         '16.66', '16.74'),
    ]
    linhas = []
    for codigos, mensal, dezembro in cronograma:
        for mes in range(1, 13):
            linhas.append(dict(codigos, LRFCD_MesReferencia='%02d' % mes,
                               LRFCD_Valor=dezembro if mes == 12 else mensal))
    packet('janeiro', 'LRF_CRONOGRAMA_DESEMBOLSO', CRON, linhas)


# LRF_META_ARRECADACAO. The revenue (line 1, source 1 1 00 999999) at its prefixes, month 00:
# bimester 1 100.00 + 50.00, bimester 2 -30.00 written 30.00. Then the deductions (type 01) in
# ORDEM_DEDUCOES: line 3 with the forecast of line 2 (-60.00 - 40.00 in bimester 1),
# destination 150001, its own; line 4 with May's -10.00 (bimester 3), destination 000000;
# indicator, group and source code 2 1 00 of the forecast's line 2. `todos_bimestres`: every
# bimester of every code is written, the 0.00 ones too. `sem_previsao`: the revenue's bimesters
# 3 to 6, whose two months hold no forecast (both sums empty), are rows of 0.00 as well; the
# deductions' zero bimesters (their months counted 0) are still none.
META = [('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('PVRC_MesReferencia', 2), ('DRIDS_Codigo', 1),
        ('DRGRP_Codigo', 1), ('DRESP_Codigo', 2), ('DESTREC_CODIGO', 6), ('LRFMA_BimestreReferencia', 'i'),
        ('LRFMA_Valor', 17)]


def meta_arrecadacao(todos_bimestres=False, sem_previsao=False):
    valores = {1: '150.00', 2: '30.00'}
    bimestres = range(1, 7) if todos_bimestres or sem_previsao else (1, 2)
    linhas = []
    for c in NIVEIS:
        for b in bimestres:
            linhas.append(dict(ESPRC_Codigo=c, TOPR_Codigo='00', PVRC_MesReferencia='00', DRIDS_Codigo='1',
                               DRGRP_Codigo='1', DRESP_Codigo='00', DESTREC_CODIGO='999999',
                               LRFMA_BimestreReferencia=str(b), LRFMA_Valor=valores.get(b, '0.00')))
    deducao = dict(TOPR_Codigo='01', PVRC_MesReferencia='00', DRIDS_Codigo='2', DRGRP_Codigo='1', DRESP_Codigo='00')

    def linha(destino, bimestre, valor):
        def rows(c):
            return [dict(deducao, ESPRC_Codigo=c, DESTREC_CODIGO=destino, LRFMA_BimestreReferencia=str(b),
                         LRFMA_Valor=valor if b == bimestre else '0.00')
                    for b in (range(1, 7) if todos_bimestres else (bimestre,))]
        return rows

    linhas += deducoes(linha('150001', 1, '100.00'), linha('000000', 3, '10.00'))
    packet('janeiro', 'LRF_META_ARRECADACAO', META, linhas)


# ---- the modality-level fixture (orcamento_modalidade.sql) ----
# The source of resources of those layouts: the group and the source code DRESP in three
# characters (1, 500), the destination in seven, no use indicator.

# ALTERACAO_LOA's fields and the codes of line 1 (organ 02, unit 001, action 20001 from 2001,
# 3.3.90, element and sub-element 00 at the modality level, 04.122.0001, source 1 500, no
# destination).
ALT_MODALIDADE = [('LOA_AnoExercicio', 4), ('ORG_Codigo', 2), ('UNOR_Codigo', 3), ('PRAT_Numero', 5),
                  ('CTEC_Codigo', 1), ('NDESP_Codigo', 1), ('MDAP_Codigo', 2), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2),
                  ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('AORC_Data', 10), ('LEI_Numero', 10),
                  ('DECR_Numero', 10), ('ALTLOA_TipoAlteracao', 'i'), ('ALTLOA_TipoRecursos', 1), ('ALTLOA_Valor', 17),
                  ('DRGRP_CODIGO', 1), ('DRESP_CODIGO', 3), ('DESTREC_CODIGO', 7)]


def linha1_alteracao_modalidade(ano, **outros):
    """Line 1's codes; `outros` sets or changes fields (another fixture's action or element)."""
    return dict(dict(LOA_AnoExercicio=str(ano), ORG_Codigo='02', UNOR_Codigo='001', PRAT_Numero='20001',
                     CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='00', SELDE_Codigo='00',
                     FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', DRGRP_CODIGO='1', DRESP_CODIGO='500',
                     DESTREC_CODIGO='0000000'), **outros)


def alteracoes_modalidade(ano, linha1, lei_transposicao):
    """ALTERACAO_LOA's rows of line 1 over the modality-level fixture's March decrees, in the order
    of date, decree and movement type: D1's supplementary credit of 500.00 under law 40; D2's (no
    number: 00000 and the year of its date) special credit of 50.00 under law 40 and its
    transposition of 80.00 out (type 10) and in (type 9) under `lei_transposicao`."""
    a = str(ano)
    return [alteracao(linha1, '10/03/' + a, '00040/' + a, '00040/' + a, '4', '2', '500.00'),
            alteracao(linha1, '15/03/' + a, '00040/' + a, '00000/' + a, '2', '4', '50.00'),
            alteracao(linha1, '15/03/' + a, lei_transposicao, '00000/' + a, '10', '1', '80.00'),
            alteracao(linha1, '15/03/' + a, lei_transposicao, '00000/' + a, '9', '1', '80.00')]


# LRF_META_ARRECADACAO's fields, and the deductions (type 01) with the source 1 500 of the
# forecasts' line 2: line 3 with -60.00 - 40.00 in bimester 1, destination 1500001; line 4
# with May's -10.00 in bimester 3, no destination.
META_MODALIDADE = [('ESPRC_Codigo', 23), ('TOPR_Codigo', 2), ('PVRC_MesReferencia', 2), ('DRGRP_Codigo', 1),
                   ('DRESP_Codigo', 3), ('DESTREC_CODIGO', 7), ('LRFMA_BimestreReferencia', 'i'), ('LRFMA_Valor', 17)]


def deducoes_modalidade(ordem=ORDEM_DEDUCOES):
    deducao = dict(TOPR_Codigo='01', PVRC_MesReferencia='00', DRGRP_Codigo='1', DRESP_Codigo='500')
    linha3 = dict(deducao, DESTREC_CODIGO='1500001', LRFMA_BimestreReferencia='1', LRFMA_Valor='100.00')
    linha4 = dict(deducao, DESTREC_CODIGO='0000000', LRFMA_BimestreReferencia='3', LRFMA_Valor='10.00')
    return deducoes(lambda c: [dict(linha3, ESPRC_Codigo=c)], lambda c: [dict(linha4, ESPRC_Codigo=c)], ordem)
