// The layout year's value as its fields' lists give it: every field of the value,
// changed alone in the 2026 value, is named by DiferencasAnoLayout and only it;
// the names keep the value's paths; and every parameter the READMEs name in
// backticks is a field of the lists.
#include "generation/escritores/anolayout.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"
#include "support/caminhosteste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anolayout {

namespace {

// One change of each kind of field the lists hold.
void mudar(bool& v)
{
    v = !v;
}
void mudar(int& v)
{
    v += 1;
}
void mudar(qint64& v)
{
    v += 1;
}
void mudar(QString& v)
{
    v += QStringLiteral("X");
}
void mudar(QStringList& v)
{
    v << QStringLiteral("X");
}
void mudar(QList<int>& v)
{
    v << 999;
}
void mudar(QList<PacketField>& v)
{
    v << PacketField(QStringLiteral("X_Novo"), PacketFieldType::String, 1);
}
void mudar(QList<TItemDespacho>& v)
{
    v << TItemDespacho{QStringLiteral("X"), false};
}
void mudar(QSet<QString>& v)
{
    v.insert(QStringLiteral("X"));
}
void mudar(QMap<QString, TEscritor>& v)
{
    v.insert(QStringLiteral("X"), [](TServicosEscrita&) { return TDescricaoArquivo(); });
}
void mudar(TFonteRecurso& v)
{
    v.indicadorUso = !v.indicadorUso;
}
template <class E>
requires std::is_enum_v<E>
void mudar(E& v)
{
    v = static_cast<E>(static_cast<std::underlying_type_t<E>>(v) + 1);
}
template <class K, class E>
void mudar(QMap<K, E>& v)
{
    v.insert(K(999), E{});
}
template <class F>
requires std::is_function_v<F>
void mudar(F*& v)
{
    ASSERT_NE(v, nullptr) << "a year's function is set";
    v = nullptr;
}

template <class M>
struct EhPorTipo : std::false_type
{
};
template <class V>
struct EhPorTipo<QHash<QString, V>> : std::true_type
{
};

struct Caso
{
    QString nome;
    std::function<void(TAnoLayout&)> mudar;
};

// A case for each field of the lists below `T` (reached from the value by `acesso`).
template <class T, class Acesso>
void casos(const QString& prefixo, Acesso acesso, QList<Caso>& saida)
{
    T::Campos([&](const char* nome, auto membro) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*membro)>;
        auto campo = [acesso, membro](TAnoLayout& v) -> M& { return acesso(v).*membro; };
        const QString caminho = prefixo + QLatin1String(nome);
        if constexpr (ComCampos<M>) {
            casos<M>(caminho + QLatin1Char('.'), campo, saida);
        } else if constexpr (EhPorTipo<M>::value) {
            // A list per load type is named with the load type changed.
            const QString tipo = TiposCarga::CargaMensal;
            saida << Caso{caminho + QLatin1Char('[') + tipo + QLatin1Char(']'),
                          [campo, tipo](TAnoLayout& v) { mudar(campo(v)[tipo]); }};
        } else {
            saida << Caso{caminho, [campo](TAnoLayout& v) { mudar(campo(v)); }};
        }
    });
}

QList<Caso> casosDoValor()
{
    QList<Caso> saida;
    casos<TAnoLayout>(
        QString(), [](TAnoLayout& v) -> TAnoLayout& { return v; }, saida);
    return saida;
}

TEST(AnoLayoutCampos, EveryFieldChangedAloneIsNamedAndOnlyIt)
{
    const TAnoLayout& base = Ano2026();
    ASSERT_TRUE(DiferencasAnoLayout(base, base).isEmpty());
    const QList<Caso> lista = casosDoValor();
    // Each field of the lists once: no field is left out of the walk.
    EXPECT_EQ(lista.size(), NomesCampos<TAnoLayout>().size());
    for (const Caso& c : lista) {
        TAnoLayout v = base;
        c.mudar(v);
        EXPECT_EQ(DiferencasAnoLayout(base, v), QStringList{c.nome}) << c.nome.toStdString();
    }
}

TEST(AnoLayoutCampos, TheNamesAreTheValuesPaths)
{
    const QStringList nomes = NomesCampos<TAnoLayout>();
    QStringList unicos = nomes;
    EXPECT_EQ(unicos.removeDuplicates(), 0);
    // As the year tests and the READMEs write them.
    for (const char* n : {"politica.ano", "politica.verificacaoLei.cortaNumero", "politica.fonteRecurso", "despacho",
                          "anoInicialPlano", "familias.empenho.layoutEmpenho", "familias.licitacao.modalidadesItem.tipo",
                          "familias.contabil.contaCorrente.localEmpenho", "familias.atos.pdfDecretoMensal",
                          "arquivosOferecidos", "naoEscritos", "escritoresProprios"})
        EXPECT_TRUE(nomes.contains(QString::fromLatin1(n))) << n;
}

// A README names a parameter by its path in the value ("familias.empenho.layoutEmpenho",
// "politica.fontePlano"), from its family ("licitacao.layoutProcesso", "f.bancos.x") or from
// the journal's current account ("contaCorrente.localEmpenho"); a path that is no field
// (renamed, or gone) is a stale line.
TEST(AnoLayoutCampos, EveryParameterAReadmeNamesIsAField)
{
    const QStringList nomes = NomesCampos<TAnoLayout>();
    QSet<QString> conhecidos;
    QSet<QString> raizes;
    for (const QString& n : nomes) {
        QString caminho = n;
        while (true) {
            conhecidos.insert(caminho);
            if (caminho.startsWith(QLatin1String("familias.")))
                conhecidos.insert(caminho.mid(9));
            const int ponto = caminho.lastIndexOf(QLatin1Char('.'));
            if (ponto < 0)
                break;
            caminho.truncate(ponto);
        }
        const int i = n.indexOf(QLatin1String("contaCorrente."));
        if (i >= 0)
            conhecidos.insert(n.mid(i));
    }
    for (const QString& c : conhecidos)
        raizes.insert(c.section(QLatin1Char('.'), 0, 0));
    raizes.remove(QStringLiteral("despacho"));

    const QRegularExpression citado(QStringLiteral("`((?:f\\.)?[a-zA-Z]+(?:\\.[a-zA-Z0-9]+)+)`"));
    QStringList desconhecidos;
    int lidos = 0;
    QDirIterator it(ORVEK_FONTE("/src/generation"), {QStringLiteral("README.md")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        ++lidos;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = citado.globalMatch(texto); m.hasNext();) {
            QString nome = m.next().captured(1);
            static const QStringList extensoes = {"cpp", "h", "md", "txt", "sql", "py", "json", "xml", "XML", "pas"};
            if (extensoes.contains(nome.section(QLatin1Char('.'), -1)))
                continue;
            if (nome.startsWith(QLatin1String("f.")))
                nome = nome.mid(2);
            if (raizes.contains(nome.section(QLatin1Char('.'), 0, 0)) && !conhecidos.contains(nome))
                desconhecidos << QDir(ORVEK_FONTE("")).relativeFilePath(arquivo) + QStringLiteral(": ") + nome;
        }
    }
    EXPECT_GE(lidos, 8) << "the generation README and the years' READMEs are read";
    EXPECT_TRUE(desconhecidos.isEmpty()) << desconhecidos.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// The printout of a value: a change of any one field alone shows, on that field's lines and
// no other's, so the printout of a year is the whole of what the walk compares.
TEST(AnoLayoutTexto, EveryFieldChangedAloneShowsOnItsOwnLines)
{
    const TAnoLayout& base = Ano2026();
    const QStringList antes = TextoAnoLayout(base);
    const QSet<QString> conjuntoAntes(antes.begin(), antes.end());
    EXPECT_EQ(conjuntoAntes.size(), antes.size()) << "every line names its field";
    for (const QString& l : antes)
        EXPECT_FALSE(l.contains(QLatin1String("(valor sem texto)"))) << l.toStdString();
    for (const Caso& c : casosDoValor()) {
        SCOPED_TRACE(c.nome.toStdString());
        TAnoLayout v = base;
        c.mudar(v);
        const QStringList depois = TextoAnoLayout(v);
        const QSet<QString> conjuntoDepois(depois.begin(), depois.end());
        QStringList mudadas;
        for (const QString& l : depois)
            if (!conjuntoAntes.contains(l))
                mudadas << l;
        for (const QString& l : antes)
            if (!conjuntoDepois.contains(l))
                mudadas << l;
        EXPECT_FALSE(mudadas.isEmpty());
        for (const QString& l : mudadas)
            EXPECT_TRUE(l.startsWith(c.nome + QLatin1String(" = ")) || l.startsWith(c.nome + QLatin1Char('[')))
                << l.toStdString();
    }
}

} // namespace teste_anolayout
