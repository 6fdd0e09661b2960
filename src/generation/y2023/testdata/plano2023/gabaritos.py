# Expected packets of the 2023 layout over plano.sql (entity 1 of partition 3), typed by hand
# from the court's 2023 layouts and the fixture rows.
from pacote import packet
from plano_campos import DOTACAO, LRFEI, META_ACOMP, LDO, META_FISCAL, CATEGORIA as PRGCTEC, ALT_LDO
import orcamento_anos
import plano_anos

LEI_LDO = '01110/2022'
zero = plano_anos.LDO_ZERO

# ---- planning load ----
# The LDO of 2023 is the plan's second year (ANO2, META2): action 1 of the plan law with 200.00
# and 2; the LDO with zero values and January's (4 and 7 not in force yet) as every year of the
# plan 2022-2025.
plano_anos.ldo_1110(2023, '200.00', '2.00')
# Every approved line, line 5 without allocation too, at the level of the modality (element 00, level 1).
packet('planejamento', 'DOTACAO', DOTACAO, [
    dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='04', SFN_Codigo='122', PRG_Codigo='0001', PRAT_Numero='12345',
         CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='00', SELDE_Codigo='00', DOT_MesCriacao='00',
         DOT_ValorOrcado='1000.00', DOT_CodigoResumido='02.001.04.122.0001.12345.3.3.90.00.00.1.500.0000000',
         DOT_NivelDetalhamento='1', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000'),
    dict(ORG_Codigo='02', UNOR_Codigo='001', FN_Codigo='12', SFN_Codigo='361', PRG_Codigo='0002', PRAT_Numero='20002',
         CTEC_Codigo='3', NDESP_Codigo='3', MDAP_Codigo='90', ELDE_Codigo='00', SELDE_Codigo='00', DOT_MesCriacao='00',
         DOT_ValorOrcado='0.00', DOT_CodigoResumido='02.001.12.361.0002.20002.3.3.90.00.00.1.500.0000000',
         DOT_NivelDetalhamento='1', DRGRP_Codigo='1', DRESP_Codigo='500', DESTREC_CODIGO='0000000'),
])
# The estimate made before the exercise, its PDF named with the month 00 and the code padded to 5.
packet('planejamento', 'LRF_ESTIMATIVA_IMPACTO', LRFEI, [
    dict(LRFEI_NumSequencial='7', LRFEI_Data='10/11/2022', TIMPLRF_Codigo='1', LRFEI_ExisteDeclaracao='S',
         LRFEI_NomeArqPDF='LRFEI_202300_00007.PDF', LRFEI_Ato='DECRETO 10/2022'),
])
# The law 123456 of the LDO: its last five digits.
packet('metafiscal', 'LDO_AMF_META_FISCAL', META_FISCAL, plano_anos.metas_fiscais('23456/2022'))

# ---- March ----
# The included and altered actions in force on 31/03, each once: 5 (altered), 3 and 4
# (included); 6 has nothing left in 2023 after its alteration, 7's law is in force in April.
packet('marco', 'LDO', LDO, [
    dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='20005', LEI_Numero=LEI_LDO, **zero),
    dict(PRG_Codigo='0001', FN_Codigo='04', SFN_Codigo='122', PRAT_Numero='10003', LEI_Numero=LEI_LDO, **zero),
    dict(PRG_Codigo='0004', FN_Codigo='12', SFN_Codigo='361', PRAT_Numero='10004', LEI_Numero=LEI_LDO, **zero),
])
# Programme 4, included by law 21 of March with a line outside the budget: its action's 2023
# value (ANO2), not the 2024 one.
packet('marco', 'PROGRAMA_CATEGORIA_ECONOMICA', PRGCTEC, [
    dict(PRG_Codigo='0004', CTEC_Codigo='3', PRGCTEC_AnoReferenciaInicio='2023', PRGCTEC_AnoReferenciaFim='2023',
         PRGCTEC_Valor='40.00'),
])
# The fields of the budget's alterations and line 1's codes as the budget fixtures at the
# modality level have them (tests/support/gabaritos/orcamento_anos.py), with this line's action.
ALTLOA = orcamento_anos.ALT_MODALIDADE
linha1 = orcamento_anos.linha1_alteracao_modalidade(2023, PRAT_Numero='12345')
# The level of the modality, which takes a movement by the first two characters of its type.
# 10/03: "1-" of 700; "11" is none of them, and D1's 300 is not sent.
# 12/03: the decree without number (reported). 25/03: the reallocation of indicator 9 keeps
# its type 6 and stands on the budget law 1200 of 2022.
packet('marco', 'ALTERACAO_LOA', ALTLOA, [
    orcamento_anos.alteracao(linha1, '10/03/2023', '00031/2023', '00031/2023', '1', '1', '700.00'),
    orcamento_anos.alteracao(linha1, '12/03/2023', '00031/2023', '00000/2023', '2', '1', '250.00'),
    orcamento_anos.alteracao(linha1, '25/03/2023', '01200/2022', '00031/2023', '6', '1', '60.00'),
])

# The guidelines' changes starting in March, of the exercise's plan year (ANO2, META2) only,
# each under the law that makes it (law 1210 of 2023, in force from 15/03): action 5 raised by 10
# and 1, action 6 lowered by 90 and 9 (kinds "2", the amounts positive), action 4 included by that
# law, which is not the LDO's own (kinds "4"); by function, subfunction and programme. Law 20's
# exclusion of action 8 starts in January and is never written.
def alt_ldo(fn, sfn, prg, prat, tf, tp, vf, vp):
    return dict(FN_Codigo=fn, SFN_Codigo=sfn, PRG_Codigo=prg, PRAT_Numero=prat, ALTLDO_Data='15/03/2023',
                ALTLDO_TipoMetaFinanceira=tf, ALTLDO_TipoMetaFisica=tp, ALTLDO_ValorMetaFinanceira=vf,
                ALTLDO_ValorMetaFisica=vp, LEI_Numero='01210/2023')
packet('marco', 'ALTERACAO_LDO', ALT_LDO, [
    alt_ldo('04', '122', '0001', '20005', '1', '1', '10.00', '1.00'),
    alt_ldo('12', '361', '0002', '20006', '2', '2', '90.00', '9.00'),
    alt_ldo('12', '361', '0004', '10004', '4', '4', '40.00', '4.00'),
])

# ---- December ----
# The goals of the programmes with a line of 2023 whose 2023 value (ANO2) is above 0 (goal 2's is 0).
packet('dezembro', 'PLANO_ESTRAT_META_ACOMPANHAM', META_ACOMP, [
    dict(OBJ_Codigo='1', META_Codigo='1', PEMA_MesCompetencia='12', PEMA_QtdeAtual='60.00'),
    dict(OBJ_Codigo='2', META_Codigo='3', PEMA_MesCompetencia='12', PEMA_QtdeAtual='5400.00'),
])
