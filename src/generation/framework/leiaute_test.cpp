// Layout tables: an older layout derived from a newer one step by step, the
// blocks composed, the names a derivation or a mapping gets wrong raising
// instead of leaving a field out or empty, and an amount or a date too long for
// its field refused where a text is cut.
#include "generation/framework/errogeracao.h"
#include "generation/framework/leiaute.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_leiaute {

namespace {

// "NAME:text 10" / "NAME:integer", in packet order.
QStringList descrever(const TLeiaute& l)
{
    QStringList r;
    for (const PacketField& f : l)
        r << f.name
                 + (f.type == PacketFieldType::Integer ? QStringLiteral(":integer") : QStringLiteral(":text %1").arg(f.width));
    return r;
}

const TLeiaute Base = {CampoTexto("A_Codigo", 2), CampoTexto("B_Nome", 60), CampoInteiro("C_Tipo"), CampoTexto("D_Valor", 17)};

TEST(DerivacaoLeiaute, EachStepChangesOnlyWhatItNames)
{
    struct Caso
    {
        const char* nome;
        std::function<TLeiaute()> derivar;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"insertAfter",
         [] {
             return TDerivacaoLeiaute(Base)
                 .InserirApos(QStringLiteral("b_nome"), {CampoTexto("X_Novo", 5), CampoInteiro("Y_Outro")})
                 .Leiaute();
         },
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
         [] {
             return Compor({{CampoTexto("K_Um", 16), CampoTexto("K_Dois", 2)}, Base});
         },
         {"K_Um:text 16", "K_Dois:text 2", "A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer", "D_Valor:text 17"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(descrever(c.derivar()), c.esperado) << c.nome;
    // the base is left as it was
    EXPECT_EQ(descrever(Base), (QStringList{"A_Codigo:text 2", "B_Nome:text 60", "C_Tipo:integer", "D_Valor:text 17"}));
}

TEST(DerivacaoLeiaute, ANameTheLayoutLacksOrAFieldTwiceRaises)
{
    struct Caso
    {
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
        {"composeTwice",
         [] {
             Compor({Base, {CampoTexto("A_Codigo", 2)}});
         },
         repetido.arg(QStringLiteral("A_Codigo"))},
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

// Amounts and dates are texts of the packet, but the layout tells them apart: a
// free text is cut to its width, an amount or a date that does not fit is an
// error naming the field (and, from the dispatch, the file), the row untouched.
TEST(DefinirCampo, CutsAFreeTextButRefusesAnAmountOrADateTooLongForItsField)
{
    const TLeiaute l = {CampoTexto("T_Nome", 5), CampoValor("V_Valor", 8), CampoData("D_Data")};
    EXPECT_EQ(CampoDoLeiaute(l, QStringLiteral("V_Valor")).type, PacketFieldType::String);
    EXPECT_EQ(CampoDoLeiaute(l, QStringLiteral("V_Valor")).width, 8);
    EXPECT_EQ(CampoDoLeiaute(l, QStringLiteral("D_Data")).width, 10);
    DataPacket saida(l);
    const int r = saida.appendRow();
    Definir(saida, r, "T_Nome", QStringLiteral("SECRETARIA"));
    Definir(saida, r, "V_Valor", QStringLiteral("12345.67"));
    Definir(saida, r, "D_Data", QStringLiteral("31/12/2023"));
    EXPECT_EQ(saida.value(r, 0), QVariant(QStringLiteral("SECRE")));
    EXPECT_EQ(saida.value(r, 1), QVariant(QStringLiteral("12345.67")));
    EXPECT_EQ(saida.value(r, 2), QVariant(QStringLiteral("31/12/2023")));

    const struct
    {
        const char* campo;
        QString valor;
        QString mensagem;
        QString noArquivo;
    } casos[] = {
        {"V_Valor", QStringLiteral("123456.78"),
         QStringLiteral("O valor \"123456.78\" do campo V_Valor tem 9 caracteres e não cabe nos 8 do leiaute; "
                        "um valor não pode ser cortado."),
         QStringLiteral("O valor \"123456.78\" do campo V_Valor do arquivo X.XML tem 9 caracteres e não cabe nos 8 "
                        "do leiaute; um valor não pode ser cortado.")},
        {"D_Data", QStringLiteral("31/12/20233"),
         QStringLiteral("A data \"31/12/20233\" do campo D_Data tem 11 caracteres e não cabe nos 10 do leiaute; "
                        "uma data não pode ser cortada."),
         QStringLiteral("A data \"31/12/20233\" do campo D_Data do arquivo X.XML tem 11 caracteres e não cabe nos 10 "
                        "do leiaute; uma data não pode ser cortada.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        try {
            Definir(saida, r, c.campo, c.valor);
            ADD_FAILURE() << "no error";
        } catch (const ErroValorLeiaute& e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
            EXPECT_EQ(e.NoArquivo(QStringLiteral("X.XML")).mensagem(), c.noArquivo);
        }
    }
    // the row is as it was
    EXPECT_EQ(saida.value(r, 1), QVariant(QStringLiteral("12345.67")));
    EXPECT_EQ(saida.value(r, 2), QVariant(QStringLiteral("31/12/2023")));
}

// A field one derived layout has and another lacks: the layout and the packet both
// answer whether it is there (its name in any case), and DefinirSeHouver sets it
// there and leaves a packet without it untouched, a value given as a function
// computed only where the field is.
TEST(DefinirSeHouver, SetsTheFieldWhereTheLayoutHasItAndComputesNothingWhereItLacksIt)
{
    const TLeiaute com = {CampoTexto("A_Codigo", 2), CampoTexto("X_Opcional", 3)};
    const TLeiaute sem = {CampoTexto("A_Codigo", 2)};
    EXPECT_TRUE(TemCampo(com, QStringLiteral("X_Opcional")));
    EXPECT_TRUE(TemCampo(com, QStringLiteral("x_opcional")));
    EXPECT_FALSE(TemCampo(sem, QStringLiteral("X_Opcional")));
    EXPECT_FALSE(TemCampo(TLeiaute{}, QStringLiteral("A_Codigo")));

    DataPacket comCampo(com), semCampo(sem);
    EXPECT_TRUE(TemCampo(comCampo, QStringLiteral("X_OPCIONAL")));
    EXPECT_FALSE(TemCampo(semCampo, QStringLiteral("X_Opcional")));
    const int r = comCampo.appendRow();
    const int s = semCampo.appendRow();
    int calculos = 0;
    const auto valor = [&calculos] {
        ++calculos;
        return QStringLiteral("ABCDE");
    };
    DefinirSeHouver(comCampo, r, "X_Opcional", valor);
    DefinirSeHouver(semCampo, s, "X_Opcional", valor);
    EXPECT_EQ(calculos, 1);
    // Set as Definir sets it: cut to the layout's width.
    EXPECT_EQ(comCampo.value(r, 1), QVariant(QStringLiteral("ABC")));
    DefinirSeHouver(semCampo, s, "X_Opcional", QStringLiteral("Z"));
    EXPECT_EQ(semCampo.value(s, 0), QVariant());
}

} // namespace

} // namespace teste_leiaute
