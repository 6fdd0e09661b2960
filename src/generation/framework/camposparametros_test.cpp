// The parameter sets' field lists: the member count that keeps a list complete, the
// comparison that walks the lists (a nested set field by field, a layout by its
// fields' shape, a list per load type by key) and a row added to a list showing in
// the comparison with no other change.
#include "generation/framework/camposparametros.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_camposparametros {

namespace {

enum class TModo { Um, Dois };

struct TInterno
{
    bool ligado = false;
    QString texto;

    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("ligado", &TInterno::ligado);
        v("texto", &TInterno::texto);
    }
    bool operator==(const TInterno&) const = default;
};

// Every kind of member the real sets hold.
struct TConjunto
{
    bool opcao = false;
    int numero = 0;
    TModo modo = TModo::Um;
    QString (*funcao)(const QString&) = nullptr;
    QStringList lista;
    QList<PacketField> layout;
    TInterno interno;
    QHash<QString, QStringList> porTipo;
    QMap<QString, std::function<void(int)>> escritores;
    QSet<QString> conjunto;

    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("opcao", &TConjunto::opcao);
        v("numero", &TConjunto::numero);
        v("modo", &TConjunto::modo);
        v("funcao", &TConjunto::funcao);
        v("lista", &TConjunto::lista);
        v("layout", &TConjunto::layout);
        v("interno", &TConjunto::interno);
        v("porTipo", &TConjunto::porTipo);
        v("escritores", &TConjunto::escritores);
        v("conjunto", &TConjunto::conjunto);
    }
};

// The same set with a member its list forgot.
struct TIncompleto
{
    bool opcao = false;
    QString esquecido;
    QList<PacketField> layout;

    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("opcao", &TIncompleto::opcao);
        v("layout", &TIncompleto::layout);
    }
};

static_assert(camposparametros::ContarMembros<TInterno>() == 2);
static_assert(camposparametros::ContarMembros<TConjunto>() == 10);
static_assert(CamposCompletos<TConjunto>());
static_assert(!CamposCompletos<TIncompleto>(), "a member missing from the list is seen");
static_assert(ComCampos<TInterno> && !ComCampos<QString>);

QString maiusculas(const QString& s)
{
    return s.toUpper();
}

TEST(CamposParametros, EachMemberChangedAloneIsNamedByItsPath)
{
    struct Caso
    {
        const char* nome;
        std::function<void(TConjunto&)> mudar;
    };
    const QList<Caso> casos = {
        {"opcao", [](TConjunto& c) { c.opcao = true; }},
        {"numero", [](TConjunto& c) { c.numero = 7; }},
        {"modo", [](TConjunto& c) { c.modo = TModo::Dois; }},
        {"funcao", [](TConjunto& c) { c.funcao = &maiusculas; }},
        {"lista", [](TConjunto& c) { c.lista << QStringLiteral("A"); }},
        {"layout", [](TConjunto& c) { c.layout[0].width = 11; }},
        {"interno.ligado", [](TConjunto& c) { c.interno.ligado = true; }},
        {"interno.texto", [](TConjunto& c) { c.interno.texto = QStringLiteral("x"); }},
        {"porTipo[CARGA MENSAL]", [](TConjunto& c) { c.porTipo[QStringLiteral("CARGA MENSAL")] << QStringLiteral("B"); }},
        {"porTipo[OUTRA]", [](TConjunto& c) { c.porTipo.insert(QStringLiteral("OUTRA"), {}); }},
        {"escritores", [](TConjunto& c) { c.escritores.insert(QStringLiteral("LOA"), [](int) {}); }},
        {"conjunto", [](TConjunto& c) { c.conjunto.insert(QStringLiteral("LDO")); }},
    };
    TConjunto base;
    base.layout = {PacketField(QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2)};
    base.porTipo.insert(QStringLiteral("CARGA MENSAL"), {QStringLiteral("ORGAO")});
    EXPECT_TRUE(DiferencasCampos(base, base).isEmpty());
    for (const Caso& c : casos) {
        TConjunto outro = base;
        c.mudar(outro);
        EXPECT_EQ(DiferencasCampos(base, outro, QStringLiteral("p.")), QStringList{QStringLiteral("p.") + c.nome}) << c.nome;
    }
}

TEST(CamposParametros, ALayoutIsComparedByItsFieldsShapeOnly)
{
    TConjunto a;
    a.layout = {PacketField(QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2)};
    TConjunto b = a;
    // What the program fills in (requirement, reading hints) is no part of the court's layout.
    b.layout[0].required = true;
    EXPECT_TRUE(DiferencasCampos(a, b).isEmpty());
    b.layout[0].decimals = 2;
    EXPECT_EQ(DiferencasCampos(a, b), QStringList{QStringLiteral("layout")});
    b = a;
    b.layout[0].type = PacketFieldType::Integer;
    EXPECT_EQ(DiferencasCampos(a, b), QStringList{QStringLiteral("layout")});
}

// A parameter added to a set is one row of its list: the comparison and the names
// take it with no other change.
struct TInternoMaisUm
{
    bool ligado = false;
    QString texto;
    int novo = 0;

    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("ligado", &TInternoMaisUm::ligado);
        v("texto", &TInternoMaisUm::texto);
        v("novo", &TInternoMaisUm::novo);
    }
};

struct TComNovo
{
    TInternoMaisUm interno;

    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("interno", &TComNovo::interno);
    }
};

TEST(CamposParametros, ARowAddedToAListShowsInTheComparisonAndTheNames)
{
    TComNovo a;
    TComNovo b;
    b.interno.novo = 1;
    EXPECT_EQ(DiferencasCampos(a, b, QStringLiteral("familias.")), QStringList{QStringLiteral("familias.interno.novo")});
    EXPECT_EQ(NomesCampos<TComNovo>(), QStringList({"interno.ligado", "interno.texto", "interno.novo"}));
}

TEST(CamposParametros, TheNamesFollowTheListsNestedSetsFieldByField)
{
    EXPECT_EQ(NomesCampos<TConjunto>(QStringLiteral("v.")),
              QStringList({"v.opcao", "v.numero", "v.modo", "v.funcao", "v.lista", "v.layout", "v.interno.ligado",
                           "v.interno.texto", "v.porTipo", "v.escritores", "v.conjunto"}));
}

} // namespace

} // namespace teste_camposparametros
