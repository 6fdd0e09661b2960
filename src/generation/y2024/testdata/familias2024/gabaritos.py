# Expected packets of the 2024 layout over the fixtures of this folder, typed by hand
# from the court's 2024 layouts and the fixture rows.
from pacote import linha as row, packet

# ---- pension fund (previdencia.sql: entity 3 of partition 3) ----
DEV = [('TCONTRIB_CODIGO', 'i'), ('UG_CODIGO', 7), ('CPD_ExercicioContribuicao', 4), ('CPD_MESCOMPETENCIA', 2),
       ('CPD_VALOR', 17), ('CPD_ContribuicaoComplementar', 1), ('CPD_Justificativa', 255)]
# The initial load sends the dues of month 00; complement and justification come from the
# group's first row (key 1), which has neither: both empty, no "N".
packet('inicial', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [row(DEV, '1', '3333333', '2024', '00', '150.25', None, None)])
# March: type 1 has no complement (empty), type 2 its own "S" and justification.
packet('mensal', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '3333333', '2024', '03', '40.40', None, None),
    row(DEV, '2', '3333333', '2024', '03', '80.00', 'S', 'Competência anterior'),
])
API = [('RAPI_Tipo', 'i'), ('RAPI_Exercicio', 4), ('RAPI_Competencia', 2), ('RAPI_Valor', 17)]
# The initial load: what the earlier exercises inscribed, oldest first.
packet('inicial', 'RPPS_APORTE_PERIODICO_INSCRIC', API, [
    row(API, '1', '2022', '05', '1000.00'),
    row(API, '2', '2023', '12', '2000.50'),
])
packet('mensal', 'RPPS_APORTE_PERIODICO_INSCRIC', API, [row(API, '1', '2024', '03', '500.00')])
DA = [('BCDA_CODIGO', 'i'), ('DA_EXERCICIO', 4), ('DA_VALOR', 17), ('DA_MESCOMPETENCIA', 2),
      ('DA_PercentualTaxaAdministracao', 6), ('DA_NomeArqPDF', 19)]
PARC = [('LEI_Numero', 10), ('PARC_NUMERO', 10), ('UG_Codigo', 7), ('PARC_DataInicio', 10), ('PARC_DataFim', 10),
        ('PARC_ValPrincipalDevido', 17), ('PARC_ValEncargosDevido', 17), ('PARC_TotalDevido', 17),
        ('PARC_QtdeParcelas', 'i'), ('PARC_NomeArqPDF', 21)]
# As in 2025: the agreement of March of the exercise (2023's is not sent).
packet('mensal', 'RPPS_PARCELAMENTO', PARC, [row(PARC, '00031/2024', '0001', '3333333', '01/03/2024', '28/02/2029',
                                                 '48000.00', '4800.00', '52800.00', '60', 'PARC_2024_0001.PDF')])
# March's expense names its PDF, which is not exported.
packet('mensal', 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [row(DA, '1', '2024', '5000.00', '3', '1.75', 'DA_202403_01.PDF')])

# ---- bids (licitacao.sql: the immediate-send load of 10/03/2024, entity 1 of partition 3) ----
# Typed from the 2024 opening layout: name and width ('i' an integer), in packet order.
ABERTURA = [(c.split(':')[0], c.split(':')[1] if c.split(':')[1] == 'i' else int(c.split(':')[1])) for c in (
    'PLIC_Numero:16 MLIC_Codigo:2 PLIC_Data:10 PLIC_Situacao:i PLIC_Tipo:2 PLIC_LoteItem:1 '
    'PLIC_DataAberturaSessaoPublica:10 PLIC_DataLimEntrProposta:10 PLIC_RegistroPreco:1 PLIC_NomeRespJuridico:50 '
    'PLIC_NumOAB:10 PLIC_ValorEstimado:17 PLIC_ValorCustoCopia:17 PLIC_Objeto:255 CMPLIC_NumPortaria:16 '
    'PLIC_ParaMicroEmpresa:i PLIC_ExistePrevisaoAdesao:1 PLIC_ExistePrevisaoParticipant:1 '
    'PLIC_ValidadeRegistroPreco:3 PLIC_DivulgadaNoPNCP:1 PLIC_Internacional:1 MD_Codigo:i RE_Codigo:i').split()]
# The bid's date is DATAE even though the run asks for the notice's date (no notice date in
# 2024); the retified bid 21 is at situation 2 on its retification date. Lowest price (1), no
# items (lot-or-item 1, estimate 0.00), the copy's cost always 0.00, no session (the session on
# DATAE), no commission, no portal record; dispute mode 0.
abertura = dict(PLIC_Tipo='1', PLIC_LoteItem='1', PLIC_ValorEstimado='0.00', PLIC_ValorCustoCopia='0.00',
                CMPLIC_NumPortaria='00000000000/', PLIC_ParaMicroEmpresa='0', PLIC_DivulgadaNoPNCP='N',
                PLIC_Internacional='N', MD_Codigo='0')
packet('envio', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    dict(abertura, PLIC_Numero='00000000020/2024', MLIC_Codigo='13', PLIC_Data='02/03/2024', PLIC_Situacao='1',
         PLIC_DataAberturaSessaoPublica='02/03/2024', PLIC_DataLimEntrProposta='09/03/2024',
         PLIC_Objeto='MATERIAL DE LIMPEZA'),
    dict(abertura, PLIC_Numero='00000000021/2024', MLIC_Codigo='10', PLIC_Data='06/03/2024', PLIC_Situacao='2',
         PLIC_DataAberturaSessaoPublica='03/03/2024', PLIC_DataLimEntrProposta='08/03/2024',
         PLIC_Objeto='PROJETO DA PRAÇA'),
])

# ---- registry (cadastro.sql) ----
SOCIO = [('CG_Identificacao', 20), ('CGS_Identificacao', 20), ('CGS_DataJuntaComercial', 10), ('CGS_Nome', 50),
         ('CGS_Nacionalidade', 1)]
# The limited company's only partner is sent: the rule ER011 is not the 2024 layout's.
packet('envio', 'CADASTRO_GERAL_SOCIO', SOCIO,
       [row(SOCIO, '20.000.000/0001-20', '123.456.789-09', '01/06/2015', 'SOCIO UM', '1')])

# As in 2025: the process of each bid of the run, under Law 14.133 ("14.133", "14133"); the
# project's author the entity (CADCLI.CGC); no PNCP row: sequence 000000 and no legal basis.
PROCESSO = [(n, 'i' if n in ('PLIC_TipoParticipacao', 'PLIC_SituacaoPlanejamento', 'PLIC_AmparoLegal') else w)
            for n, w in [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20),
                         ('CG_IdentificAutorProjeto', 20), ('PLIC_NUMPMIMPI', 16), ('PLIC_NUMLICITACAO', 16),
                         ('PLIC_MODALIDADE', 2), ('PLIC_NUMATA', 16), ('PLIC_TipoParticipacao', 0),
                         ('PLIC_CodigoTCEUGCarona', 7), ('PLIC_NumeroPlanejamento', 16),
                         ('MLIC_CodigoPlanejamento', 2), ('PLICP_Data', 10), ('PLIC_SituacaoPlanejamento', 0),
                         ('PLIC_Lei14133', 1), ('PLIC_IdPNCP', 28), ('PLIC_AmparoLegal', 0)]]
processo = dict(CG_IdentificAutorProjeto='12.345.678/0001-90', PLIC_Lei14133='S', PLIC_AmparoLegal='0')
packet('envio', 'PROCESSO_LICITATORIO', PROCESSO, [
    dict(processo, PLIC_Numero='00000000020/2024', MLIC_Codigo='13', PLIC_IdPNCP='12345678000190-1-000000/2024'),
    dict(processo, PLIC_Numero='00000000021/2024', MLIC_Codigo='10', PLIC_IdPNCP='12345678000190-1-000000/2024'),
])
