# Expected packets of the 2021 layout over previdencia2021.sql, typed by hand from the court's
# 2021 field tables and the fixture rows (the fund's runs: entity 3 of partition 3, exercise
# 2021; "todas" a March run for every entity, "todas_inicial" an initial load for every entity).
from pacote import linha as row, packet
from previdencia_campos import AP, PA, TDOC, MOV as TMOV

DEV = [('TCONTRIB_CODIGO', 'i'), ('UG_CODIGO', 7), ('CPD_ExercicioContribuicao', 4), ('CPD_MESCOMPETENCIA', 2),
       ('CPD_VALOR', 17)]
# The initial load: the dues of month 00 of 2021 of every entity, each group summed (the city
# hall's two identical rows are 200.00); no complement or justification in this layout; 2020's
# and partition 4's are not the run's.
packet('inicial', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '1111111', '2021', '00', '200.00'),
    row(DEV, '2', '3333333', '2021', '00', '75.50'),
])
# March: the dues of month 3 of 2021, the consortium under its entity code; February's,
# accounted in March, is February's; 2020's March is not the run's.
packet('mensal', 'RPPS_CONTRIB_PREVID_DEVIDO', DEV, [
    row(DEV, '1', '1111111', '2021', '03', '48250.37'),
    row(DEV, '1', '5', '2021', '03', '812.40'),
])

ANUL = [('TCONTRIB_Codigo', 'i'), ('UG_Codigo', 7), ('CPD_ExercicioContribuicao', 4), ('CPD_MesCompetencia', 2),
        ('CPDA_Data', 10), ('CPDA_Motivo', 255)]
# March: the dues annulled in March 2021, the city hall's two identical rows as one annulment;
# the consortium's (April), 2020's (March 2020) and partition 4's are left out.
packet('mensal', 'RPPS_CONTRIB_PREVID_DEVID_ANUL', ANUL, [
    row(ANUL, '1', '1111111', '2021', '00', '15/03/2021', 'Folha cancelada'),
    row(ANUL, '1', '3333333', '2021', '02', '20/03/2021', 'Lançamento em duplicidade'),
])

PAGO = [('TCONTRIB_CODIGO', 'i'), ('UG_CODIGO', 7), ('CPD_EXERCICIOCONTRIBUICAO', 4), ('CPD_MESCOMPETENCIA', 2),
        ('CPP_MESPAGAMENTO', 2), ('CPP_VALORMULTA', 17), ('CPP_VALORJUROS', 17), ('CPP_VALORPRINCIPAL', 17)]
# March: the payments of March 2021 by month of payment, the city hall's two parts added up
# (3.00 fine, 1.50 interest, 47980.15 + 270.22); the chamber's; March 2020's, April's and
# partition 4's are left out.
packet('mensal', 'RPPS_CONTRIB_PREVID_PAGO', PAGO, [
    row(PAGO, '1', '1111111', '2021', '02', '03', '3.00', '1.50', '48250.37'),
    row(PAGO, '1', '2222222', '2021', '02', '03', '0.00', '0.00', '4120.00'),
])

DA = [('BCDA_CODIGO', 'i'), ('DA_EXERCICIO', 4), ('DA_VALOR', 17)]
# The fund's expenses of 2021: the initial load all of the exercise's, by month; March its
# month's; 2020's and the city hall's never in the fund's run; no PDF in this layout.
packet('inicial', 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [
    row(DA, '2', '2021', '300.00'),
    row(DA, '1', '2021', '5000.00'),
])
packet('mensal', 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [
    row(DA, '1', '2021', '5000.00'),
])
# A run for every entity: March's expenses of every entity of the partition, by month, base and
# key: the fund's 5000.00 and the city hall's 800.00 (both base 1).
packet('todas', 'RPPS_DESPESAS_ADMINISTRATIVAS', DA, [
    row(DA, '1', '2021', '5000.00'),
    row(DA, '1', '2021', '800.00'),
])

# March: the fund's agreement annulled in March 2021, ending at its reason; the city hall's of
# 2020 and partition 4's are left out.
packet('mensal', 'RPPS_PARCELAMENTO_ANULACAO', PA, [
    row(PA, '00012/2019', '001', '3333333', '18/03/2021', 'Substituído pelo acordo 002'),
])

# The periodic contributions in one file: always without rows.
packet('mensal', 'RPPS_APORTE_PERIODICO', AP, [])

REN = [('TINV_Codigo', 'i'), ('INVS_NumInvestimento', 10), ('INVRENT_PercRentabilidade', 6)]
# An initial load for every entity: the yields of every entity's investments, by number;
# partition 4's is not the run's.
packet('todas_inicial', 'RPPS_INVESTIMENTO_RENTABILIDAD', REN, [
    row(REN, '7', 'INV-001', '10.87'),
    row(REN, '1', 'INV-100', '4.50'),
])

# March: the documents of the bond registered in March 2021 (NTNB-03), its May document
# included; February's bond's March document is not the month's; partition 4's is not the run's.
packet('mensal', 'RPPS_TITULOS_PUBL_DOCUMENTO', TDOC, [
    row(TDOC, 'NTNB-03', '3', '2', '10/05/2021', 'TPDOC_202103_01.PDF'),
])

# March: the operations of the bond registered in March 2021, its April purchase (type 1:
# "00000/" and the authorisation's year, unit price of ten decimals and quantity); the March
# redemption of February's bond is not the month's; partition 4's is not the run's.
packet('mensal', 'RPPS_TITULOS_PUBL_MOVIMENTACAO', TMOV, [
    row(TMOV, 'NTNB-03', '3', '00000/2021', '1', '06/04/2021', None, None, '12.5000000000', None, '10'),
])
