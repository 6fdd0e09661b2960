#pragma once
// A parameter set (a family's parameters, the year policy, a layout year's value)
// lists its fields once, in a static Campos that hands each field's name and
// member to a visitor:
//
//   struct TParametrosExemplo {
//       bool umaOpcao = false;
//       QList<PacketField> layoutArquivo;
//
//       template <class V> static constexpr void Campos(V&& v)
//       {
//           v("umaOpcao", &TParametrosExemplo::umaOpcao);
//           v("layoutArquivo", &TParametrosExemplo::layoutArquivo);
//       }
//   };
//
// The comparison of two values (DiferencasCampos, and through it DiferencasAnoLayout),
// the tests that change each field alone and the READMEs' checks walk that list; none
// of them names a field. A member whose type has a list of its own is walked field by
// field ("contaCorrente.localEmpenho"); any other is compared whole, a layout by its
// fields' names, types, widths and decimals.
//
// The same walk prints a value whole (TextoCampos): one line per field, "path = value",
// a list per load type one line per load type, a layout one line per field as the packet
// describes it.
//
// A set whose list lacks one of its members does not compile: the walk compares the
// list's length with the number of members of the aggregate (CamposCompletos).
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"
#include "generation/framework/condicoesrun.h"
#include "generation/framework/despacho.h"
#include "generation/framework/fonterecurso.h"
#include "generation/framework/tipocarga.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace camposparametros {

// Converts to any member type: an aggregate takes as many of these in braces as it
// has members, and no more.
struct TQualquer
{
    template <class U>
    constexpr operator U() const noexcept;
};

template <class T, class... A>
constexpr std::size_t ContarMembros()
{
    if constexpr (requires { T{A{}..., TQualquer{}}; })
        return ContarMembros<T, A..., TQualquer>();
    else
        return sizeof...(A);
}

struct TVisitanteNulo
{
    template <class M>
    constexpr void operator()(const char*, M) const
    {
    }
};

} // namespace camposparametros

// The type lists its fields (a static Campos(visitor)).
template <class T>
concept ComCampos = requires
{
    T::Campos(camposparametros::TVisitanteNulo{});
};

// How many fields the type's list names.
template <class T>
constexpr std::size_t ContarCampos()
{
    std::size_t n = 0;
    T::Campos([&n](const char*, auto) { ++n; });
    return n;
}

// The list names as many fields as the aggregate has members.
template <class T>
constexpr bool CamposCompletos()
{
    return ContarCampos<T>() == camposparametros::ContarMembros<T>();
}

// Calls f(name, member of a, member of b) for each field of the list, in its order.
template <class T, class F>
void ParaCadaCampo(const T& a, const T& b, F&& f)
{
    static_assert(CamposCompletos<T>(), "A member of this parameter set is missing from its Campos list (or listed twice).");
    T::Campos([&](const char* nome, auto membro) { f(QLatin1String(nome), a.*membro, b.*membro); });
}

namespace camposparametros {

inline bool Iguais(const QList<PacketField>& a, const QList<PacketField>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PacketField& x, const PacketField& y) {
        return x.name == y.name && x.type == y.type && x.width == y.width && x.decimals == y.decimals;
    });
}

// Writers by tag: the same tags (a writer is code, not a value).
template <class K, class F>
bool Iguais(const QMap<K, std::function<F>>& a, const QMap<K, std::function<F>>& b)
{
    return a.keys() == b.keys();
}

template <class M>
bool Iguais(const M& a, const M& b)
{
    return a == b;
}

template <class T>
void Diferencas(const QString& prefixo, const T& a, const T& b, QStringList& saida);

template <class M>
void DiferencasCampo(const QString& nome, const M& a, const M& b, QStringList& saida)
{
    if constexpr (ComCampos<M>)
        Diferencas(nome + QLatin1Char('.'), a, b, saida);
    else if (!Iguais(a, b))
        saida << nome;
}

// A list per load type ("despacho[CARGA MENSAL]"): the load types in the program's
// order, then any other key.
template <class V>
void DiferencasCampo(const QString& nome, const QHash<QString, V>& a, const QHash<QString, V>& b, QStringList& saida)
{
    QStringList tipos;
    for (const TTipoCarga& t : TiposCarga::Todos())
        tipos << t.texto;
    for (const QString& k : a.keys() + b.keys())
        if (!tipos.contains(k))
            tipos << k;
    for (const QString& t : tipos)
        if (a.contains(t) != b.contains(t) || !Iguais(a.value(t), b.value(t)))
            saida << nome + QLatin1Char('[') + t + QLatin1Char(']');
}

template <class T>
void Diferencas(const QString& prefixo, const T& a, const T& b, QStringList& saida)
{
    ParaCadaCampo(a, b,
                  [&](QLatin1String nome, const auto& x, const auto& y) { DiferencasCampo(prefixo + nome, x, y, saida); });
}

} // namespace camposparametros

// The fields of two values that differ, each named by its path in the lists
// (prefix + "licitacao.layoutProcesso", "contaCorrente.localEmpenho", ...), in the lists' order.
template <class T>
QStringList DiferencasCampos(const T& a, const T& b, const QString& prefixo = QString())
{
    QStringList saida;
    camposparametros::Diferencas(prefixo, a, b, saida);
    return saida;
}

namespace camposparametros {

template <class>
struct EhLista : std::false_type
{
};
template <class X>
struct EhLista<QList<X>> : std::true_type
{
};

template <class>
struct EhConjunto : std::false_type
{
};
template <class X>
struct EhConjunto<QSet<X>> : std::true_type
{
};

template <class>
struct EhTabelaDeCodigo : std::false_type
{
};
template <class K, class F>
struct EhTabelaDeCodigo<QMap<K, std::function<F>>> : std::true_type
{
};

template <class>
struct EhMapa : std::false_type
{
};
template <class K, class V>
struct EhMapa<QMap<K, V>> : std::true_type
{
};

// A function of the policy by its name, for the ones the years choose between; another
// function prints as one, without a name.
inline QString NomeFuncao(decltype(&MontarJanelaDatas) f)
{
    return f == &MontarJanelaDatas ? QStringLiteral("MontarJanelaDatas")
           : f                     ? QStringLiteral("(função)")
                                   : QStringLiteral("(nenhuma)");
}
inline QString NomeFuncao(decltype(&DataCorteCarga) f)
{
    if (f == &DataCorteCarga)
        return QStringLiteral("DataCorteCarga");
    if (f == &DataCorteCargaFimAnoAnterior)
        return QStringLiteral("DataCorteCargaFimAnoAnterior");
    return f ? QStringLiteral("(função)") : QStringLiteral("(nenhuma)");
}
template <class F>
QString NomeFuncao(F* f)
{
    return f ? QStringLiteral("(função)") : QStringLiteral("(nenhuma)");
}

// A value that is not a list of fields, as one line's text. A type this walk does not know
// prints as such, so a new kind of field is seen in the printout instead of stopping the build.
template <class M>
QString TextoValor(const M& v)
{
    if constexpr (std::is_same_v<M, bool>)
        return v ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_enum_v<M>)
        return QStringLiteral("#%1").arg(static_cast<long long>(v));
    else if constexpr (std::is_integral_v<M>)
        return QString::number(v);
    else if constexpr (std::is_same_v<M, QString>)
        return QLatin1Char('"')
               + QString(v)
                     .replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                     .replace(QLatin1Char('"'), QLatin1String("\\\""))
                     .replace(QLatin1Char('\n'), QLatin1String("\\n"))
                     .replace(QLatin1Char('\r'), QLatin1String("\\r"))
               + QLatin1Char('"');
    else if constexpr (std::is_same_v<M, PacketField>)
        return packetFieldElement(v);
    else if constexpr (std::is_same_v<M, TItemDespacho>)
        return v.marcador ? QStringLiteral("(%1)").arg(v.tag) : v.tag;
    else if constexpr (std::is_same_v<M, TFonteRecurso>)
        return QStringLiteral("{indicadorUso: %1, larguraEspecificacao: %2, larguraDestinacao: %3, destinacaoOutro: %4}")
            .arg(TextoValor(v.indicadorUso), TextoValor(v.larguraEspecificacao), TextoValor(v.larguraDestinacao),
                 TextoValor(v.destinacaoOutro));
    else if constexpr (std::is_pointer_v<M> && std::is_function_v<std::remove_pointer_t<M>>)
        return NomeFuncao(v);
    else if constexpr (EhLista<M>::value || EhConjunto<M>::value) {
        QStringList itens;
        for (const auto& x : v)
            itens << TextoValor(x);
        if constexpr (EhConjunto<M>::value)
            itens.sort();
        return QLatin1Char('[') + itens.join(QLatin1String(", ")) + QLatin1Char(']');
    } else if constexpr (EhTabelaDeCodigo<M>::value) {
        // writers are code: their tags
        QStringList chaves;
        for (auto it = v.constBegin(); it != v.constEnd(); ++it)
            chaves << TextoValor(it.key());
        return QStringLiteral("(código de [") + chaves.join(QLatin1String(", ")) + QLatin1String("])");
    } else if constexpr (EhMapa<M>::value) {
        QStringList pares;
        for (auto it = v.constBegin(); it != v.constEnd(); ++it)
            pares << TextoValor(it.key()) + QLatin1String(": ") + TextoValor(it.value());
        return QLatin1Char('{') + pares.join(QLatin1String(", ")) + QLatin1Char('}');
    } else
        return QStringLiteral("(valor sem texto)");
}

template <class T>
void Linhas(const QString& prefixo, const T& a, QStringList& saida);

template <class M>
void LinhasCampo(const QString& nome, const M& v, QStringList& saida)
{
    if constexpr (ComCampos<M>)
        Linhas(nome + QLatin1Char('.'), v, saida);
    else if constexpr (std::is_same_v<M, QList<PacketField>>) {
        // a layout, one line per field in the file's order
        if (v.isEmpty())
            saida << nome + QLatin1String(" = []");
        for (int i = 0; i < v.size(); ++i)
            saida << nome + QLatin1Char('[') + QString::number(i + 1) + QLatin1String("] = ") + TextoValor(v.at(i));
    } else
        saida << nome + QLatin1String(" = ") + TextoValor(v);
}

// A list per load type: one line per load type, in the program's order, then any other key.
template <class V>
void LinhasCampo(const QString& nome, const QHash<QString, V>& v, QStringList& saida)
{
    QStringList tipos;
    for (const TTipoCarga& t : TiposCarga::Todos())
        if (v.contains(t.texto))
            tipos << t.texto;
    QStringList outras;
    for (auto it = v.constBegin(); it != v.constEnd(); ++it)
        if (!tipos.contains(it.key()))
            outras << it.key();
    outras.sort();
    for (const QString& t : tipos + outras)
        saida << nome + QLatin1Char('[') + t + QLatin1String("] = ") + TextoValor(v.value(t));
}

template <class T>
void Linhas(const QString& prefixo, const T& a, QStringList& saida)
{
    static_assert(CamposCompletos<T>(), "A member of this parameter set is missing from its Campos list (or listed twice).");
    T::Campos([&](const char* nome, auto membro) { LinhasCampo(prefixo + QLatin1String(nome), a.*membro, saida); });
}

} // namespace camposparametros

// The value whole, one line per field ("path = value"), in the lists' order.
template <class T>
QStringList TextoCampos(const T& valor, const QString& prefixo = QString())
{
    QStringList saida;
    camposparametros::Linhas(prefixo, valor, saida);
    return saida;
}

// Every field's path in the lists, in their order (a field with a list of its own
// gives its fields).
template <class T>
QStringList NomesCampos(const QString& prefixo = QString())
{
    QStringList nomes;
    T::Campos([&](const char* nome, auto membro) {
        using M = std::remove_cvref_t<decltype(std::declval<T>().*membro)>;
        const QString caminho = prefixo + QLatin1String(nome);
        if constexpr (ComCampos<M>)
            nomes << NomesCampos<M>(caminho + QLatin1Char('.'));
        else
            nomes << caminho;
    });
    return nomes;
}
