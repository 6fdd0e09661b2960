#pragma once
// What a layout year takes for the annexes of the guidelines law (anexosldo.h):
// where their law comes from, where the revenue waivers come from, and how the
// goal lines are read.
#include <QtGlobal>

// Where the annexes of the guidelines law take their law from.
enum class TLeiAnexosLdo {
    // Checked against the court's register (VERIF.LEI findings).
    Verificada,
    // As the plan register keeps it, unchecked: the fiscal goals take its digits
    // as a number of five (the last five), refusing a law without digits
    // (LDO_AMF_META_FISCAL.00002) or above the layout's limit
    // (`limiteLeiMetaFiscal`; .00001, its text naming 999999), no file and the
    // run goes on; the other annexes take the number zero-filled to five, never
    // cut.
    DoCadastro,
    // The same, the .00001 text naming 99999.
    DoCadastroAvisoCincoNoves,
};

// Where the revenue waivers and their compensations come from.
enum class TFonteRenunciaLdo {
    // The plan module's annex table LDO_RENUNCIA of the exercise (COD, VANO1,
    // TRIBUTO, VALCOMPE, COMPE).
    Tabela,
    // The packet LDORENUNCIA.XML the user puts in the run's folder: one waiver a
    // row, numbered by its position (vano1, TRIBUTO, COMPE); the compensation's
    // amount is the COMPE text read as a Brazilian decimal.
    PacoteDaPasta,
};

// How the annexes of the guidelines law read their goal lines and their law.
struct TParametrosAnexosLdo
{
    // Every goal type takes the annex's line 1 (LDO_META and LDO_COMPARADA of
    // COD 1), its amounts under each goal type 1 to 5; off: each goal type its
    // own line (1, 8, 20, 25, 24) and the compared goals line 8.
    bool metasDaLinhaUm = false;
    TLeiAnexosLdo lei = TLeiAnexosLdo::Verificada;
    // The largest law number the fiscal goals send (the law as the register
    // keeps it): 999999 keeps the last five digits of a six-digit law; 99999
    // refuses every law that does not fit the five digits of the field.
    qint64 limiteLeiMetaFiscal = 999999;
    TFonteRenunciaLdo fonteRenuncia = TFonteRenunciaLdo::Tabela;
    // The compensation findings (LDO_AMF_COMPENSACAO.00001 and .00002) name the LDO
    // law's row of the law query (1; 0 without a law), the waivers being read
    // beside it; off, the waiver's position among the year's waivers.
    bool compensacaoNaLinhaDaLei = false;
    // LDO_AMF_COMPENSACAO.00002 names the waiver as law + "/1" + its sequence, the
    // type and the sequence without a separator; off, law + "/1/" + sequence.
    bool compensacaoSequenciaColadaAoTipo = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("metasDaLinhaUm", &TParametrosAnexosLdo::metasDaLinhaUm);
        v("lei", &TParametrosAnexosLdo::lei);
        v("limiteLeiMetaFiscal", &TParametrosAnexosLdo::limiteLeiMetaFiscal);
        v("fonteRenuncia", &TParametrosAnexosLdo::fonteRenuncia);
        v("compensacaoNaLinhaDaLei", &TParametrosAnexosLdo::compensacaoNaLinhaDaLei);
        v("compensacaoSequenciaColadaAoTipo", &TParametrosAnexosLdo::compensacaoSequenciaColadaAoTipo);
    }

    bool operator==(const TParametrosAnexosLdo&) const = default;
};
