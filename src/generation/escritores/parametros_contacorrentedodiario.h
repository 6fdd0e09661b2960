#pragma once
// What the current account does differently by layout year (TParametrosContaCorrente),
// with the small types its fields take: how a budget change's type is sent and where a
// commitment's organ and unit are read from. The journal's parameters carry them
// (parametros_contabil.h) and hand them to the current account (contacorrentedodiario.h).
#include <QMap>
#include <QString>

// Where a commitment's organ and unit are read from.
enum class TLocalEmpenho {
    TceSenaoAnterior, // its court location CODLO_TCE, else its former one CODLO_ANT
    Anterior,         // its former location CODLO_ANT alone
};

// How a budget change's type (the first two characters of its TIPO_MS) is sent.
enum class TMapeamentoTipoAlteracao {
    AteDoze, // "10", "11" and "12" as they are, else the first digit 1-9, else "0"
    SoDez,   // "10" as it is, else the first digit 1-9, else "0"
};

// What differs by layout year in the current account.
struct TParametrosContaCorrente
{
    // The change-type mapping of each budget-change tag that takes the type from
    // the DESALD entry: 10 and 83, and 30, 40 and 70 when the line carries no act
    // of its own.
    QMap<int, TMapeamentoTipoAlteracao> tiposAlteracao = {{10, TMapeamentoTipoAlteracao::AteDoze},
                                                          {30, TMapeamentoTipoAlteracao::AteDoze},
                                                          {40, TMapeamentoTipoAlteracao::AteDoze},
                                                          {70, TMapeamentoTipoAlteracao::AteDoze},
                                                          {83, TMapeamentoTipoAlteracao::SoDez}};
    // Tag 83 sends the line's own TIPO_ALTERACAO_LOA when it has one, before the
    // DESALD entry's type (off: the entry's type alone).
    bool tag83TipoDaLinhaPrimeiro = true;
    // Tag 70 with its act on the line: the decree's type 9 or 10 replaces the
    // line's type, and a budget-law type (5 to 8) sends the budget law (off: tag
    // 70 reads its act as 30 and 40 do).
    bool tag70TipoDoDecretoELeiDaLoa = true;
    // Tag 21 without the asset-number option: a line without asset group or
    // plate sends its MOV_NUMRP (off: an empty key).
    bool bemMovelSemGrupoUsaNumRp = false;
    // The revenue codes are looked up for their CODRE_ORIGEM, and the commitments
    // of earlier years for their category, only when the run's own reads found a
    // code to translate or a category carried over (off: every line that asks
    // for it is looked up).
    bool atalhosDaCarga = true;
    // The highest tag with a rule: a line of a higher tag gets an empty key and
    // the warning of a tag without rule (2020-2021: 66, tag 67 included).
    int ultimaTagComRegra = 83;
    // Tags 45 (and 2) and 55 at IE 1 send the movement type movimentoIe1Codigo
    // whatever TIPO_MOV holds (off: below IE 4 they keep TIPO_MOV, tag 55 sends
    // that code only for an empty one).
    bool movimentoIe1Tipo102 = true;
    // The movement type of those lines ("102"; 2025: "101"), also tag 55's
    // below IE 4 for an empty TIPO_MOV.
    QString movimentoIe1Codigo = QStringLiteral("102");
    // Where tags 45 and 48 read the organ and unit of the line's commitment.
    TLocalEmpenho localEmpenho = TLocalEmpenho::TceSenaoAnterior;
    // A revenue code without origin in the revenue table gives the warning
    // "RECEITA EM BRANCO" naming the line's event (off: "RECEITA INVÁLIDA"
    // naming the line).
    bool receitaSemOrigemEmBranco = false;
    // Tag 44 looks its revenue code up in the revenue table too, though it sends
    // the court form of the stored code (off: no look-up and no warning of it).
    bool tag44ConsultaOrigemReceita = true;
    // Tag 16 reports a contract without number or type (.0016; off: no check).
    bool tag16VerificaContrato = true;
    // DESPESA_MDE_ASPS of the journal's query: a commitment of another year
    // without MDE/ASPS type is "0", else the type ("ED" 1, "SD" 2), else the
    // fund code FONCODIGO ("01" 1, "02" 2), else "0" (off: the type alone).
    bool mdeAspsPelaFonte = false;
    // With mdeAspsPelaFonte: a commitment of another year without MDE/ASPS type is
    // "0" before the fund code is read (off: the type, then the fund code,
    // whatever the commitment's year).
    bool mdeAspsOutroAnoSemTipoZero = true;
    // Tags 30 and 40 take the law, the decree, the change type and the resource type
    // from the DESALD entry alone, never from an act the line carries (off: the
    // line's act first when it has all of them).
    bool tags3040AtoSoDaAlteracao = false;
    // The source key takes the line's fund code (FONCODIGO) as the line keeps it (off:
    // zero-filled to the width of the year's source code).
    bool codigoFonteComoGravado = false;
    // The empty-revenue warning of tags 78 and 79 names the tags whose keys they share,
    // "(tag 41)" and "(tag 42)" (off: their own numbers).
    bool receitaTags7879ComoTags4142 = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("tiposAlteracao", &TParametrosContaCorrente::tiposAlteracao);
        v("tag83TipoDaLinhaPrimeiro", &TParametrosContaCorrente::tag83TipoDaLinhaPrimeiro);
        v("tag70TipoDoDecretoELeiDaLoa", &TParametrosContaCorrente::tag70TipoDoDecretoELeiDaLoa);
        v("bemMovelSemGrupoUsaNumRp", &TParametrosContaCorrente::bemMovelSemGrupoUsaNumRp);
        v("atalhosDaCarga", &TParametrosContaCorrente::atalhosDaCarga);
        v("ultimaTagComRegra", &TParametrosContaCorrente::ultimaTagComRegra);
        v("movimentoIe1Tipo102", &TParametrosContaCorrente::movimentoIe1Tipo102);
        v("movimentoIe1Codigo", &TParametrosContaCorrente::movimentoIe1Codigo);
        v("localEmpenho", &TParametrosContaCorrente::localEmpenho);
        v("receitaSemOrigemEmBranco", &TParametrosContaCorrente::receitaSemOrigemEmBranco);
        v("tag44ConsultaOrigemReceita", &TParametrosContaCorrente::tag44ConsultaOrigemReceita);
        v("tag16VerificaContrato", &TParametrosContaCorrente::tag16VerificaContrato);
        v("mdeAspsPelaFonte", &TParametrosContaCorrente::mdeAspsPelaFonte);
        v("mdeAspsOutroAnoSemTipoZero", &TParametrosContaCorrente::mdeAspsOutroAnoSemTipoZero);
        v("tags3040AtoSoDaAlteracao", &TParametrosContaCorrente::tags3040AtoSoDaAlteracao);
        v("receitaTags7879ComoTags4142", &TParametrosContaCorrente::receitaTags7879ComoTags4142);
        v("codigoFonteComoGravado", &TParametrosContaCorrente::codigoFonteComoGravado);
    }

    bool operator==(const TParametrosContaCorrente&) const = default;
};
