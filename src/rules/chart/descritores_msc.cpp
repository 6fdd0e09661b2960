// Balance-matrix (MSC) descriptors by exercise: CamposMSC and CamposMSCDesde2022. The L kind
// is the join text that the select list needs; {JR} is the revenue join, which depends on the
// revenue-code length and the state and is worked out by the rules object.
#include "rules/chart/descritores.h"

namespace orvek::rules {

// Bands for 2018 to 2021 match the exercise text, and OUTROS takes every other exercise, so it
// must stay last. No band has an A kind, so asking for keys gives an invalid QVariant. {JR} is not
// defined here and must be in the caller's variables, or it stays in the text as written. %JE, %JF
// and %J18 join only C, D and E; the aliases A, B and X have to come from the surrounding query.
// E2021 inherits entries alone, hence its own moldura lines. Items marked semgrupo are selected
// but left out of G.
const char* const kDescritoresMSC = R"TAB(
%JE = " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG "
%JF = "{JE} LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO "
%J18 = "{JE} LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC  LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO "
$po = "C.CONTA_MATRIZ" " AS PO"
$fp = "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end" " FP"
$dc0 = "'0'" " DC" semgrupo
$dc0as = "'0'" " AS DC" semgrupo
$dcb = "case when B.CONTA_MATRIZ like '21%' THEN '1' when B.CONTA_MATRIZ like '22%' AND coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end" " DC"
$dcr = "case when exists (select first 1 x.balco from stn_sql x where x.ANEXO = 'RGF02' AND x.ITEM <=19 AND x.BALCO LIKE '2%' AND x.EXERCICIO=(select first 1 cadcli.mexer from cadcli) and x.balco = a.balco) then null else 1 end" " DC" semgrupo
$fr = "A.FONTE_STN" " FR"
$fras = "A.FONTE_STN" " AS FR"
$cf = "CASE WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL ELSE A.COMPFR_STN END" " CF"
$nr = "D.CONTA_MATRIZ" " AS NR"
$nrre = "COALESCE(D.CONTA_MATRIZ, RE.CONTA_MATRIZ)" " AS NR"
$fs = "E.CONTA_MATRIZ" " AS FS"
$nd18 = "SUBSTRING(D.CONTA_MATRIZ FROM 1 FOR 8)" " AS ND"
$nd = "A.CDCATEC_STN" " AS ND"
$es = "CASE WHEN A.TIPO_MSC = 'ED' THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END" " AS ES"
$ai = "A.ANO_DOC" " AS AI"

[E2018 texto=2018]
moldura S " " ", "
moldura G "," ""
0 S ""
0 L ""
0 G ""
1 S lista $po
1 G #S
1 L "{JE}"
2 S lista $po $fp
2 G #S
2 L "{JE}"
3 S lista $po $fp $dc0
3 G #S
3 L "{JE}"
4 S lista $po $fp $fr
4 G #S
4 L "{JE}"
5 S lista $po $fr
5 G #S
5 L "{JE}"
6 S lista $po $fr $nr
6 G #S
6 L "{JR}"
7 S lista $po $fs $fras $nd18
7 G #S
7 L "{J18}"
8 S lista $po $fp $dc0as $fras
8 G #S
8 L "{JE}"
[E2019 texto=2019]
moldura S " " ", "
moldura G "," ""
0 S ""
0 L ""
0 G ""
1 S lista $po
1 G #S
1 L "{JE}"
2 S lista $po $fp
2 G #S
2 L "{JE}"
3 S lista $po $fp $dc0
3 G #S
3 L "{JE}"
4 S lista $po $fp $fr
4 G #S
4 L "{JE}"
5 S lista $po $fr
5 G #S
5 L "{JE}"
6 S lista $po $fr $nr
6 G #S
6 L "{JR}"
7 S lista $po $fs $fras $nd $es
7 G #S
7 L "{JF}"
8 S lista $po $fp $fras $dcb
8 G #S
8 L "{JE}"
9 S lista $po $fs $fras $nd $es $ai
9 G #S
9 L "{JF}"
[E2020 texto=2020]
moldura S " " ", "
moldura G "," ""
0 S ""
0 L ""
0 G ""
1 S lista $po
1 G #S
1 L "{JE}"
2 S lista $po $fp
2 G #S
2 L "{JE}"
3 S lista $po $fp $dc0
3 G #S
3 L "{JE}"
4 S lista $po $fp $fr
4 G #S
4 L "{JE}"
5 S lista $po $fr
5 G #S
5 L "{JE}"
6 S lista $po $fr $cf $nr
6 G #S
6 L "{JR}"
7 S lista $po $fs $fras $cf $nd $es
7 G #S
7 L "{JF}"
8 S lista $po $fp $fras $dcb
8 G #S
8 L "{JE}"
9 S lista $po $fs $fras $cf $nd $es $ai
9 G #S
9 L "{JF}"
[E2021 texto=2021]
moldura S " " ", "
moldura G "," ""
herda E2020 0 1 2 3 4 5 6 7 8 9
[OUTROS *]
moldura S " " ", "
moldura G "," ""
0 S ""
0 L ""
0 G ""
1 S lista $po
1 G #S
1 L "{JE}"
2 S lista $po $fp
2 G #S
2 L "{JE}"
3 S lista $po $fp $dcr
3 G #S
3 L "{JE}"
4 S lista $po $fp $fr $cf
4 G #S
4 L "{JE}"
5 S lista $po $fr $cf
5 G #S
5 L "{JE}"
6 S lista $po $fr $cf $nrre
6 G #S
6 L "{JR}"
7 S lista $po $fs $fras $cf $nd
7 G #S
7 L "{JF}"
8 S lista $po $fp $fras $dcr
8 G #S
8 L "{JE}"
9 S lista $po $fs $fras $cf $nd $ai
9 G #S
9 L "{JF}"
)TAB";

// An exercise before 2022 matches no band. FONRO is split by position: '15001001' gives FR '1500'
// and CO '1001', while '15000000', a blank tail or a null gives a null CO. $fs selects the two
// function columns joined together but groups by them separately. %JE brings in C alone, so A and
// B must come from the surrounding query. D2025 repeats the moldura lines because herda copies
// entries only, and writes types 2 and 3 out in full because nothing is merged from D2022;
// dropping one of their lines would leave that kind without an answer.
const char* const kDescritoresMSC2022 = R"TAB(
%JE = " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG "
$po = "CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END" " AS PO"
$po6 = "CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END" " PO"
$fp = "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end" " FP"
$dc0 = "'0'" " DC" semgrupo
$dca = "case when A.BALCO like '21%' THEN '1' when A.BALCO like '22%' AND coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end" " DC"
$fr = "SUBSTRING(A.FONRO FROM 1 FOR 4)" " FR"
$co = "CASE WHEN CAST(COALESCE(NULLIF(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)), ''), '0') AS INTEGER) = 0 THEN NULL ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END" " CO"
$nr = "SUBSTRING(A.CODRE FROM 1 FOR 8)" " AS NR"
$fs = "A.CDFUNCAO||A.CDSUBFUNCAO" " AS FS" grupo "A.CDFUNCAO, A.CDSUBFUNCAO"
$nd = "A.CDCATEC" " AS ND"
$ai = "A.ANO_DOC" " AS AI"

[D2022 ano=2022..2024]
moldura S " " ", "
moldura G "," ""
0 S ""
0 L ""
0 G ""
1 S lista $po
1 G #S
1 L "{JE}"
2 S lista $po $fp
2 G #S
2 L "{JE}"
3 S lista $po $fp $dc0
3 G #S
3 L "{JE}"
4 S lista $po $fp $fr $co
4 G #S
4 L "{JE}"
5 S lista $po $fr $co
5 G #S
5 L "{JE}"
6 S lista $po6 $fr $co $nr
6 G #S
6 L "{JE}"
7 S lista $po $fs $fr $co $nd
7 G #S
7 L "{JE}"
8 S lista $po $fp $fr $dca
8 G #S
8 L "{JE}"
9 S lista $po $fs $fr $co $nd $ai
9 G #S
9 L "{JE}"
0 A UG BALCO
1 A UG BALCO
2 A UG BALCO ISF
3 A UG BALCO ISF
4 A UG BALCO ISF FONRO
5 A UG BALCO FONRO
6 A UG BALCO CODRE FONRO
7 A UG BALCO CDCATEC CDFUNCAO CDSUBFUNCAO FONRO
8 A UG BALCO ISF FONRO
9 A UG BALCO CDCATEC CDFUNCAO CDSUBFUNCAO FONRO ANO_DOC NDOC
[D2025 ano>=2025]
moldura S " " ", "
moldura G "," ""
herda D2022 0 1 4 5 6 7 8 9
2 S lista $po $fp $fr $co
2 G #S
2 L "{JE}"
3 S lista $po $fp $dc0 $fr $co
3 G #S
3 L "{JE}"
2 A UG BALCO ISF
3 A UG BALCO ISF
)TAB";

} // namespace orvek::rules
