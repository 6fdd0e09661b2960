// Layout tables: an older layout derived from a newer one step by step, the
// blocks composed, and the names a derivation or a mapping gets wrong raising
// instead of leaving a field out or empty.
#include "generation/errogeracao.h"
#include "generation/framework/leiaute.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// "NAME:text 10" / "NAME:integer", in packet order.
QStringList descrever(const TLeiaute& l)
{
    QStringList r;
    for (const PacketField& f : l)
        r << f.name + (f.type == PacketFieldType::Integer ? QStringLiteral(":integer")
                                                          : QStringLiteral(":text %1").arg(f.width));
    return r;
}

const TLeiaute Base = {CampoTexto("A_Codigo", 2), CampoTexto("B_Nome", 60), CampoInteiro("C_Tipo"),
                       CampoTexto("D_Valor", 17)};

TEST(DerivacaoLeiaute, EachStepChangesOnlyWhatItNames)
{
    struct Caso {
        const char* nome;
        std::function<TLeiaute()> derivar;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"insertAfter",
         [] { return TDerivacaoLeiaute(Base).InserirApos(QStringLiteral("b_nome"), {CampoTexto("X_Novo", 5), CampoInteiro("Y_Outro")}).Leiaute(); },
         {"A_Codigo:text 2", "B_Nome:text 60", "X_Novo:text 5", "Y_Outro:integer", "C_Tipo:integer", "D_Valor:text 17"}},
        {"insertAfterTheLast",
         [] { return TDerivacaoLeiaute(Base).InserirApos(QStringLiteral("D_Valor"), {CampoTexto("X_Novo", 5)}).Leiaute(); },
         {"A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer", "D_Valor:text 17", "X_Novo:text 5"}},
        {"insertAtTheFront",
         [] { return TDerivacaoLeiaute(Base).InserirApos(QString(), {CampoInteiro("X_Novo")}).Leiaute(); },
         {"X_Novo:integer", "A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer", "D_Valor:text 17"}},
        {"insertBefore",
         [] { return TDerivacaoLeiaute(Base).InserirAntes(QStringLiteral("A_Codigo"), {CampoTexto("X_Novo", 5)}).Leiaute(); },
         {"X_Novo:text 5", "A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer", "D_Valor:text 17"}},
        {"remove",
         [] { return TDerivacaoLeiaute(Base).Remover(QStringLiteral("C_Tipo")).Leiaute(); },
         {"A_Codigo:text 2", "B_Nome:text 60", "D_Valor:text 17"}},
        // The name keeps the table's spelling; type and width are the new ones.
        {"change",
         [] { return TDerivacaoLeiaute(Base).Alterar(CampoTexto("b_NOME", 30)).Alterar(CampoTexto("C_Tipo", 1)).Leiaute(); },
         {"A_Codigo:text 2", "B_Nome:text 30", "C_Tipo:text 1", "D_Valor:text 17"}},
        {"moveAfter",
         [] { return TDerivacaoLeiaute(Base).MoverPara(QStringLiteral("A_Codigo"), QStringLiteral("C_Tipo")).Leiaute(); },
         {"B_Nome:text 60", "C_Tipo:integer", "A_Codigo:text 2", "D_Valor:text 17"}},
        {"moveToTheFront",
         [] { return TDerivacaoLeiaute(Base).MoverPara(QStringLiteral("D_Valor"), QString()).Leiaute(); },
         {"D_Valor:text 17", "A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer"}},
        {"compose",
         [] { return Compor({{CampoTexto("K_Um", 16), CampoTexto("K_Dois", 2)}, Base}); },
         {"K_Um:text 16", "K_Dois:text 2", "A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer", "D_Valor:text 17"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(descrever(c.derivar()), c.esperado) << c.nome;
    // the base is left as it was
    EXPECT_EQ(descrever(Base), (QStringList{"A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer", "D_Valor:text 17"}));
}

TEST(DerivacaoLeiaute, ANameTheLayoutLacksOrAFieldTwiceRaises)
{
    struct Caso {
        const char* nome;
        std::function<void()> derivar;
        QString mensagem;
    };
    const QString ausente = QStringLiteral("O campo %1 não faz parte do leiaute do arquivo.");
    const QString repetido = QStringLiteral("O campo %1 aparece duas vezes no leiaute do arquivo.");
    const QList<Caso> casos = {
        {"insertAfterUnknown", [] { TDerivacaoLeiaute(Base).InserirApos(QStringLiteral("Z_Nada"), {CampoInteiro("X")}); },
         ausente.arg(QStringLiteral("Z_Nada"))},
        {"insertBeforeUnknown", [] { TDerivacaoLeiaute(Base).InserirAntes(QStringLiteral("Z_Nada"), {CampoInteiro("X")}); },
         ausente.arg(QStringLiteral("Z_Nada"))},
        {"removeUnknown", [] { TDerivacaoLeiaute(Base).Remover(QStringLiteral("B_Nomes")); },
         ausente.arg(QStringLiteral("B_Nomes"))},
        {"changeUnknown", [] { TDerivacaoLeiaute(Base).Alterar(CampoTexto("Z_Nada", 3)); },
         ausente.arg(QStringLiteral("Z_Nada"))},
        {"moveUnknown", [] { TDerivacaoLeiaute(Base).MoverPara(QStringLiteral("Z_Nada"), QString()); },
         ausente.arg(QStringLiteral("Z_Nada"))},
        {"moveAfterUnknown", [] { TDerivacaoLeiaute(Base).MoverPara(QStringLiteral("A_Codigo"), QStringLiteral("Z_Nada")); },
         ausente.arg(QStringLiteral("Z_Nada"))},
        {"insertExisting", [] { TDerivacaoLeiaute(Base).InserirApos(QStringLiteral("A_Codigo"), {CampoInteiro("c_tipo")}); },
         repetido.arg(QStringLiteral("c_tipo"))},
        {"composeTwice", [] { Compor({Base, {CampoTexto("A_Codigo", 2)}}); }, repetido.arg(QStringLiteral("A_Codigo"))},
        {"fieldOfUnknown", [] { CampoDoLeiaute(Base, QStringLiteral("Z_Nada")); }, ausente.arg(QStringLiteral("Z_Nada"))},
    };
    for (const Caso& c : casos) {
        try {
            c.derivar();
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const ErroGeracao& e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.nome;
        }
    }
}

TEST(DefinirCampo, SetsByNameCutsTextsToTheLayoutWidthAndRefusesAnUnknownName)
{
    DataPacket saida(Base);
    const int r = saida.appendRow();
    Definir(saida, r, "a_codigo", QStringLiteral("12345"));
    Definir(saida, r, "B_Nome", QStringLiteral("SECRETARIA"));
    Definir(saida, r, "C_Tipo", 7);
    Definir(saida, r, "D_Valor", QString());
    EXPECT_EQ(saida.value(r, 0), QVariant(QStringLiteral("12")));
    EXPECT_EQ(saida.value(r, 1), QVariant(QStringLiteral("SECRETARIA")));
    EXPECT_EQ(saida.value(r, 2), QVariant(7));
    EXPECT_TRUE(saida.value(r, 3).isNull());
    try {
        Definir(saida, r, "B_Nomes", QStringLiteral("X"));
        ADD_FAILURE() << "no error";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O campo B_Nomes não faz parte do leiaute do arquivo."));
    }
    // the row is as it was
    EXPECT_EQ(saida.value(r, 1), QVariant(QStringLiteral("SECRETARIA")));
}

} // namespace
