// The investment and authorisation numbers, the stored quota form and the list search.
#include "entry/pension/investimento.h"

#include "app/dataset/clientdataset.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_investimento {

using namespace orvek::entry;

namespace {

struct CasoNumero
{
    const char* texto;
    bool aceitaZeros;
    NumeroInvest::Estado estado;
    // Empty for both refusals, which also checks that a refused text leaves no half-built number
    // behind.
    const char* numero;
};

} // namespace

// The zero number appears with both flags, since aceitaZeros alone decides it. With "_____/2024"
// the flag is true and the text is still refused: accepting zeros does not mean accepting a
// missing part.
TEST(NumeroInvestimento, NormalizaOuRecusa)
{
    const CasoNumero casos[] = {
        // the edit's ten positions, blanks shown as "_"
        {"123__/2024", false, NumeroInvest::Valido, "00123/2024"},
        {"00123/2024", false, NumeroInvest::Valido, "00123/2024"},
        {"1____/24__", false, NumeroInvest::Valido, "00001/0024"},
        {"00000/2024", false, NumeroInvest::Invalido, ""},
        {"00000/2024", true, NumeroInvest::Valido, "00000/2024"},
        {"_____/2024", true, NumeroInvest::Invalido, ""},
        {"12345/____", false, NumeroInvest::Invalido, ""},
        {"123/2024", false, NumeroInvest::Invalido, ""}, // not the ten positions
        {"_____/____", false, NumeroInvest::SemDigitos, ""},
        {"", true, NumeroInvest::SemDigitos, ""},
    };
    for (const CasoNumero& c : casos) {
        // Names the failing text in the output; the two "00000/2024" cases share it and differ by
        // the expected state.
        SCOPED_TRACE(c.texto);
        const NumeroInvest n = ValidaNumeroInvest(QLatin1String(c.texto), c.aceitaZeros);
        EXPECT_EQ(n.estado, c.estado);
        EXPECT_EQ(n.numero, QLatin1String(c.numero));
    }
}

// Whatever the user's settings, one stored form: ten decimals, a comma, no grouping.
TEST(QuotaInvestimento, UmaFormaGuardadaEmQualquerLocal)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Caso
    {
        QLocale local;
        const char* digitado;
        // Separates the two empty outcomes: QString() for a blank quota, nullopt for a refused
        // one.
        std::optional<QString> guardado;
    };
    // "0,00000000005" is half of the tenth decimal, so the case pins the rounding as well as the
    // layout: it must end in 1, not 0.
    const Caso casos[] = {
        {br, "1234,5", QStringLiteral("1234,5000000000")},
        {us, "1234.5", QStringLiteral("1234,5000000000")},
        {br, "1.234,5", QStringLiteral("1234,5000000000")},
        {us, "1,234.5", QStringLiteral("1234,5000000000")},
        {br, "152347,8821", QStringLiteral("152347,8821000000")},
        {br, "3,2821543219", QStringLiteral("3,2821543219")},
        {br, "0,00000000005", QStringLiteral("0,0000000001")},
        {br, "", QString()},
        {us, "   ", QString()},
        {br, "abc", std::nullopt},
        // the other convention's separator is refused, never read as grouping
        {br, "1234.5", std::nullopt},
        // the stored form, shown again for an edit, under either convention
        {us, "1234,5000000000", QStringLiteral("1234,5000000000")},
        {br, "1234,5000000000", QStringLiteral("1234,5000000000")},
    };
    for (const Caso& c : casos) {
        // The locale is part of the trace because the same text is tried under both.
        SCOPED_TRACE(std::string(c.digitado) + " " + c.local.name().toStdString());
        EXPECT_EQ(FormataQuota(QLatin1String(c.digitado), c.local), c.guardado);
    }
    // Exact comparison is fine here: 1234.5 has an exact binary form.
    EXPECT_EQ(QuotaNumero(QStringLiteral("1234,5000000000")), 1234.5);
    EXPECT_EQ(QuotaNumero(QStringLiteral("1.234,5")), 1234.5); // older rows kept the grouping
    EXPECT_EQ(QuotaNumero(QString()), std::nullopt);
}

// Filters an in-memory dataset, so no database is needed, and counts the rows left visible by each
// search.
TEST(PesquisaInvestimentos, ValorComparadoNuncaInterpretado)
{
    orvek::app::TClientDataSet cds;
    const auto campo = [](const char* nome, fb::SqlType tipo, int tamanho = 0) {
        orvek::app::DsField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        f.size = tamanho;
        return f;
    };
    cds.createDataSet({campo("ENTIDADE", fb::SqlType::Integer), campo("TIPO", fb::SqlType::Integer),
                       campo("NOME_FUNDO", fb::SqlType::VarChar, 50)});
    // Two rows belong to entity 3 and one to entity 8. The last repeats the type and fund of the
    // first, so a search that ignored the entity would count 2 where 1 is expected.
    const QList<QList<fb::Value>> linhas{
        {fb::Value(qint64(3)), fb::Value(qint64(7)), fb::Value(QStringLiteral("FUNDO D'OURO RF"))},
        {fb::Value(qint64(3)), fb::Value(qint64(3)), fb::Value(QStringLiteral("CAIXA 100% RF"))},
        {fb::Value(qint64(8)), fb::Value(qint64(7)), fb::Value(QStringLiteral("FUNDO D'OURO RF"))}};
    for (const auto& l : linhas) {
        cds.append();
        // Values go in by position, so each row must follow the column order given to
        // createDataSet.
        for (int i = 0; i < l.size(); ++i)
            cds.setValue(i, l.at(i));
        cds.post();
    }
    struct Caso
    {
        const char* campo;
        const char* tipo;
        const char* valor;
        int linhas;
    };
    // As a wildcard "%" would match both rows of entity 3; as a plain character it finds just
    // "CAIXA 100% RF". "7'" is no integer and gives 0, while the empty value drops the column
    // condition and gives both rows of the entity.
    const Caso casos[] = {
        {"NOME_FUNDO", "S", "d'ouro", 1},
        {"NOME_FUNDO", "S", "100%", 1},
        {"NOME_FUNDO", "S", "%", 1},
        {"NOME_FUNDO", "S", "' OR 1=1 --", 0},
        {"TIPO", "I", "7", 1},
        {"TIPO", "I", "7'", 0},
        {"TIPO", "I", "", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // Each case replaces the filter of the one before on the same dataset, so the counts do
        // not build on each other.
        cds.setFilter(FiltroInvestimentos(3, QLatin1String(c.campo), QLatin1String(c.tipo), QString::fromUtf8(c.valor)));
        cds.setFiltered(true);
        EXPECT_EQ(cds.recordCount(), c.linhas);
    }
}

} // namespace teste_investimento
