# Expected packets of the 2022 layout over previdencia2022.sql, typed by hand from the court's
# 2022 field tables and the fixture rows (the fund's runs: entity 3 of partition 3).
from pacote import linha as row, packet
from previdencia_campos import DEV, API, DA, MOV, TDOC

# The initial load: the dues of month 00 of 2022 of every entity, each group summed (the city
# hall's two identical rows are 200.00, not merged into one of 100.00); the city hall's
# contribution is no complement ("N"), so its justification stays out; 2021's and partition
# 4's are not the run's. The city hall's complement of the same type and month is a record of
# its own, with its flag and justification (the 2022 layout sends each distinct row).
packet('inicial', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '1111111', '2022', '00', '200.00', 'N', None),
    row(DEV, '1', '1111111', '2022', '00', '30.00', 'S', 'Complemento de novembro'),
    row(DEV, '2', '3333333', '2022', '00', '75.50', 'S', 'Complemento de 2021'),
])
# March: the dues whose month is 3; February's, accounted in March, is February's.
packet('mensal', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '3333333', '2022', '03', '40.40', None, None),
])

AM = [('TCONTRIB_Codigo', 'i'), ('UG_Codigo', 7), ('CPD_ExercicioContribuicao', 4), ('CPD_MesCompetencia', 2),
      ('CPD_MesAtualizacao', 2), ('CPAM_ValorMulta', 17), ('CPAM_ValorJuros', 17)]
# The updates made in March whose contribution is due (the city hall's once, though two due
# rows stand behind it); the fund's February one from its two March updates, 1.50 and 0.50 of
# fine, 0.75 and 0.25 of interest, added up; the one without a due contribution and April's are
# left out.
packet('mensal', 'RPPS_CONTRIB_PREVID_ATUAL_MULT', AM, [
    row(AM, '1', '1111111', '2022', '00', '03', '4.00', '2.00'),
    row(AM, '1', '3333333', '2022', '02', '03', '2.00', '1.00'),
])

# The initial load: the inscriptions of the exercises before 2022 (not 2022's month 00).
packet('inicial', 'RPPS_APORTE_PERIODICO_INSCRIC', API, [
    row(API, '2', '2021', '12', '2000.50'),
])

INV = [('TINV_Codigo', 'i'), ('INVS_NumInvestimento', 10), ('INVS_CNPJFundoInstituicao', 20),
       ('INVS_CNPJInstituicaoFinan', 20), ('INVS_PossuiTaxaIngresso', 'i'), ('INVS_TaxaIngresso', 17),
       ('INVS_PossuiTaxaSaida', 'i'), ('INVS_TaxaSaida', 17), ('INVS_PossuiTaxaPerformance', 'i'),
       ('INVS_TaxaPerformance', 17), ('INVS_TipoTaxaAdministracao', 'i'), ('INVS_TaxaAdministracao', 17),
       ('INVS_AtivoExterior', 1), ('INVS_InvestidoresQualificados', 1), ('INVS_PossuiPrazoCarencia', 1),
       ('INVS_PrazoCarencia', 'i'), ('INVS_ObservacaoCarencia', 100), ('INVS_PossuiPrazoCotizacao', 1),
       ('INVS_PrazoCotizacao', 'i'), ('INVS_ObservacaoCotizacao', 100)]
# The fund's investment of March: no entry fee (indicator 3), the performance fee without a
# value (0.00), no grace period (N) whatever is stored.
fundo = row(INV, '7', 'INV-001', '11.111.111/0001-11', '22.222.222/0001-22', '3', None, '1', '0.25', '2', '0.00',
            '1', '0.80', 'N', 'S', 'N', None, None, 'S', '2', 'D+2')
packet('mensal', 'RPPS_INVESTIMENTO', INV, [fundo])
# A run for every entity: the fund's and the city hall's (no exit or performance fee, no
# quota period), by number; partition 4's is not the run's.
packet('todas', 'RPPS_INVESTIMENTO', INV, [
    fundo,
    row(INV, '1', 'INV-100', '11.111.111/0001-11', '22.222.222/0001-22', '1', '0.50', '3', None, '3', None,
        '2', '1.00', 'N', 'N', 'S', '90', 'Noventa dias', 'N', None, None),
])

# March: the month's expense of 2022 alone (not January's, not 2021's), the month as stored,
# the rate with a point; the PDF only named.
packet('mensal', 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [
    row(DA, '1', '2022', '5000.00', '3', '2.5', 'DA_202203_01.PDF'),
])

# March's operations of the fund's bond, the one without date first: the redemption (type 4)
# with only its key, an empty date (the column's text, no date) and its total; the purchase
# (type 1) "00000/" and the authorisation's year, its date, unit price and quantity.
# February's sale is not the month's.
packet('mensal', 'RPPS_TITULOS_PUBL_MOVIMENTACAO', MOV, [
    row(MOV, 'NTNB-01', '5', '00000/2022', '4', None, None, None, None, None, None, None, '500.00'),
    row(MOV, 'NTNB-01', '5', '00000/2022', '1', '10/03/2022', None, None, '1234.5000000000', None, '3'),
])

# March: the documents of the bond registered in March 2022 (NTNB-01), its February document
# included; the March document of February's bond LTN-02 is not the month's.
packet('mensal', 'RPPS_TITULOS_PUBL_DOCUMENTO', TDOC, [
    row(TDOC, 'NTNB-01', '5', '2', '20/02/2022', 'TPDOC_202203_01.PDF'),
])
