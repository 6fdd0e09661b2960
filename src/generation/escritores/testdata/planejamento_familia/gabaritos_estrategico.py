# Writes the expected packets of the strategic plan files on the plan fixture
# (planejamento.sql + estrategico.sql, partition 3, entity 1). Fields typed by
# hand from the court's layouts, rows walked by hand over the fixture rows:
from pacote import packet

PPA = [('LEI_Numero', 10), ('PLNEPPA_Tipo', 'i')]
OBJ = [('OBJ_Codigo', 4), ('OBJ_Descricao', 255), ('PRG_Codigo', 4)]
ORG = [('OBJ_Codigo', 4), ('ORG_Codigo', 2)]
INIC = [('OBJ_Codigo', 4), ('INIC_Codigo', 4), ('INIC_Descricao', 255), ('PESS_Matricula', 10)]
IPA = [('PRAT_Numero', 5), ('PRG_Codigo', 4), ('OBJ_Codigo', 4), ('INIC_Codigo', 4)]
META = [('OBJ_Codigo', 4), ('META_Codigo', 4), ('META_Descricao', 255), ('META_DataFinal', 10),
        ('META_UnidadeMedida', 60), ('META_Quantidade', 17), ('PESS_Matricula', 10)]
IND = [('PRG_Codigo', 4), ('IND_Codigo', 4), ('IND_Descricao', 255), ('IND_UnidadeMedida', 60),
       ('IND_IndiceInicial', 17), ('IND_IndiceDesejado', 17)]
II = [('PRG_Codigo', 4), ('IND_Codigo', 4), ('OBJ_Codigo', 4), ('INIC_Codigo', 4)]

SEDE = 'Reforma e ampliaçãoda sede'  # the line break taken out
ESCOLAS = 'MANUTENÇÃO DAS ESCOLAS'   # no detailed description: the name

# Planning load: the plan of partition 3 for entity 1 (actions 1, 3 and 6 of
# programmes 0001, 0002 and 0003); PPA law 10/2025, registered.
P = 'estrategico_planejamento'
packet(P, 'PLANO_ESTRATEGICO_PPA', PPA, [['00010/2025', '2']])
packet(P, 'PLANO_ESTRATEGICO_OBJETIVO', OBJ, [['0001', 'GESTÃO', '0001'], ['0002', 'ESCOLA', '0002'],
                                               ['0003', 'SAÚDE ESCOLAR', '0003']])
packet(P, 'PLANO_ESTRAT_OBJET_ORGAO', ORG, [['0001', '02'], ['0002', '05'], ['0003', '02']])
packet(P, 'PLANO_ESTRATEGICO_INICIATIVA', INIC, [['0001', '1001', SEDE, ''], ['0002', '2005', ESCOLAS, ''],
                                                  ['0003', '1001', SEDE, '']])
packet(P, 'INICIATIVA_PROJETO_ATIVIDADE', IPA, [['10001', '0001', '0001', '1001'], ['20099', '0002', '0002', '2005'],
                                                 ['10001', '0003', '0003', '1001']])
# Goals 12345 -> "2345", 7 and 9; the 2026 column (INDICE1_INI).
packet(P, 'PLANO_ESTRATEGICO_META', META, [
    ['0001', '2345', 'UN - OBRAS', '31/12/2029', 'UN', '10.00', ''],
    ['0002', '7', 'UN - OBRAS', '31/12/2029', 'UN', '3.50', ''],
    ['0003', '9', 'UN - OBRAS', '31/12/2029', 'UN', '1.00', ''],
])
packet(P, 'PLANO_ESTRATEGICO_INDICADOR', IND, [
    ['0001', '1', 'OBRAS', 'UN', '5.00', '50.00'],
    ['0002', '1', 'OBRAS', 'UN', '0.00', '9.00'],
    ['0003', '1', 'OBRAS', 'UN', '1.00', '4.00'],
])
packet(P, 'PLANO_ESTRAT_INDIC_INIC', II, [['0001', '1', '0001', '1001'], ['0002', '1', '0002', '2005'],
                                          ['0003', '1', '0003', '1001']])

# January: the alteration 21/2026 brought programme 0003 with action 6.
J = 'estrategico_janeiro'
packet(J, 'PLANO_ESTRATEGICO_OBJETIVO', OBJ, [['0003', 'SAÚDE ESCOLAR', '0003']])
packet(J, 'PLANO_ESTRAT_OBJET_ORGAO', ORG, [['0003', '02']])
packet(J, 'PLANO_ESTRATEGICO_INICIATIVA', INIC, [['0003', '1001', SEDE, '']])
packet(J, 'INICIATIVA_PROJETO_ATIVIDADE', IPA, [['10001', '0003', '0003', '1001']])
packet(J, 'PLANO_ESTRATEGICO_META', META, [['0003', '9', 'UN - OBRAS', '31/12/2029', 'UN', '1.00', '']])
packet(J, 'PLANO_ESTRATEGICO_INDICADOR', IND, [['0003', '1', 'OBRAS', 'UN', '1.00', '4.00']])
packet(J, 'PLANO_ESTRAT_INDIC_INIC', II, [['0003', '1', '0003', '1001']])
# The same action in the month's PPA (law 21/2026) and LDO (in force on 20/01,
# the partition's LDO law 11/2025), with zero goals.
packet(J, 'PPA', [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PPA_Exercicio', 4), ('PRAT_NUMERO', 5),
                  ('PPA_ValorMetaFinanceira', 17), ('PPA_ValorMetaFisica', 17), ('LEI_Numero', 10)],
       [['12', '361', '0003', '2026', '10001', '0.00', '0.00', '00021/2026']])
packet(J, 'LDO', [('PRG_Codigo', 4), ('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRAT_Numero', 5),
                  ('LDO_ValorMetaFinanceira', 17), ('LDO_ValorMetaFisica', 17), ('LEI_Numero', 10)],
       [['0003', '12', '361', '10001', '0.00', '0.00', '00011/2025']])

# December: the follow-ups of entity 1 and the PPA execution of PPAExecucao.XML.
D = 'estrategico_dezembro'
# Action 1 executed 8 of goal 12345; action 3's 0 and action 6 without execution
# are left out; goal 7 (programme 0002) is not action 1's.
packet(D, 'PLANO_ESTRAT_META_ACOMPANHAM', [('OBJ_Codigo', 4), ('META_Codigo', 4), ('PEMA_MesCompetencia', 'i'),
                                           ('PEMA_QtdeAtual', 17)], [['0001', '2345', '12', '8.00']])
# Programmes with budget lines of 2026 (0003's is of 2025).
packet(D, 'PLANO_ESTRAT_OBJET_ACOMPANHAM', [('OBJ_Codigo', 4), ('PEOA_MesCompetencia', 'i'), ('PEOA_NomeArqPDF', 21)],
       [['0001', '12', 'PEOA_202612_00001.PDF'], ['0002', '12', 'AVALIACAO_ESCOLA.PDF']])
packet(D, 'PLANO_ESTRAT_INDIC_ACOMPANHAM', [('PRG_Codigo', 4), ('IND_Codigo', 4), ('PEIA_MesCompetencia', 'i'),
                                            ('PEIA_IndiceAtual', 17)],
       [['0001', '1', '12', '12.50'], ['0002', '1', '12', '0.00']])
# Entity 1's December rows of the exchange file, in its order: 45.555 -> 45.56,
# 2005 -> 20099 (its court number), 2001 is partition 4's project (no number).
packet(D, 'PPA_EXECUCAO', [('FN_Codigo', 2), ('SFN_Codigo', 3), ('PRG_Codigo', 4), ('PRAT_Numero', 5),
                           ('PPA_Exercicio', 4), ('PPAEX_Competencia', 'i'), ('PPAEX_PercMetaFinanceira', 6),
                           ('PPAEX_PercMetaFisica', 6)], [
    ['12', '361', '0001', '10001', '2026', '12', '45.56', '33.33'],
    ['04', '122', '0002', '20099', '2026', '12', '100.00', '100.00'],
    ['04', '122', '0001', '', '2026', '12', '0.00', '0.00'],
])
