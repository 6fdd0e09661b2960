// The look-up read once per file: a row found by its key columns, the first row of
// a repeated key kept, and a key with a NULL in it finding nothing, as in SQL.
#include "support/basememoriateste.h"
#include "support/servicosescritateste.h"
#include "generation/framework/consultaunica.h"

#include <QDate>

#include <stdexcept>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_consultaunica {

namespace {

TEST(ReadOnceLookup, KeysAsTheQueryGivesThem)
{
    TBaseMemoria base;
    TResultadoConsulta r;
    r.colunas = {"PKEMP", "NUMSUB", "ANO"};
    r.linhas = {{qint64(1), qint64(1), qint64(2025)},
                {qint64(1), qint64(2), qint64(2026)},
                {qint64(1), qint64(2), qint64(2024)},  // the same key again: the first row counts
                {qint64(2), QVariant(), qint64(2023)}, // a NULL in the key: never found
                {QStringLiteral("A"), QDate(2026, 3, 1), qint64(1)}};
    base.Responder(QStringLiteral("FROM VIEWLIQ"), r);
    TConsultaUnica consulta;
    consulta.Carregar(base, QStringLiteral("SELECT PKEMP, NUMSUB, ANO FROM VIEWLIQ WHERE DB = ?"), {3}, 2);
    ASSERT_EQ(base.consultas.size(), 1);
    EXPECT_EQ(base.consultas.first().parametros, QVariantList{3});
    EXPECT_EQ(consulta.Tamanho(), 3);

    struct Caso
    {
        QVariantList chave;
        QVariant ano;
    } casos[] = {
        {{qint64(1), qint64(1)}, qint64(2025)},
        {{qint64(1), qint64(2)}, qint64(2026)},
        {{1, 2}, qint64(2026)}, // an int and a 64-bit int of one value are one key
        {{qint64(2), QVariant()}, QVariant()},
        {{qint64(2), qint64(0)}, QVariant()},
        {{QVariant(), qint64(1)}, QVariant()},
        {{QStringLiteral("A"), QDate(2026, 3, 1)}, qint64(1)},
        {{QStringLiteral("a"), QDate(2026, 3, 1)}, QVariant()},
        {{QStringLiteral("A  "), QDate(2026, 3, 1)}, qint64(1)}, // trailing blanks do not count
        {{QStringLiteral(" A"), QDate(2026, 3, 1)}, QVariant()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave.size());
        EXPECT_EQ(consulta.Valor(c.chave, 2), c.ano);
        EXPECT_EQ(consulta.Linha(c.chave) != nullptr, !c.ano.isNull());
    }
    // Read again for the next file: nothing of the last one is left.
    base.Responder(QStringLiteral("FROM VIEWLIQ"), TResultadoConsulta{r.colunas, {}});
    consulta.Carregar(base, QStringLiteral("SELECT PKEMP, NUMSUB, ANO FROM VIEWLIQ"), {}, 2);
    EXPECT_EQ(consulta.Linha({qint64(1), qint64(1)}), nullptr);
}

// A database whose reads of one table can be made to fail, inside the run's transaction or
// outside it.
class TBaseQueFalha : public TBaseMemoria
{
public:
    QString falharAoLer;
    bool emRodada = true;
    bool EmTransacaoRodada() const override { return emRodada; }
    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        const TResultadoConsulta r = TBaseMemoria::Consultar(sql, parametros);
        if (!falharAoLer.isEmpty() && sql.contains(falharAoLer))
            throw std::runtime_error("leitura recusada");
        return r;
    }
};

// The services of a run without a module: the files and the runs begin as the
// test says.
class TServicosDaRodada : public fbtest::TServicosEscritaTeste<TServicosEscrita>
{
public:
    TBaseQueFalha base;

    // The file in hand ends (it ran) and the next one begins.
    void novoArquivo()
    {
        EsquecerArquivo();
        TerminarArquivoDasLidas();
    }
    void novaRodada()
    {
        EsquecerArquivo();
        EsquecerReferencias();
    }

    const TContextoRodada& Rodada() const override { return m_rodada; }
    TContextoArquivo& Arquivo() override { return m_arquivo; }
    const TContextoArquivo& Arquivo() const override { return m_arquivo; }
    IBaseGeracao& Base() const override { return const_cast<TBaseQueFalha&>(base); }
    void RegistrarOcorrencia(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&,
                             int) override
    {
    }
    void CarregarTabelaAplic(const QString&) override {}
    QString LocalizarReceita(const QString&) override { return {}; }
    void AnalisarDeducoesReceita() override {}
    void AnalisarTotalReceita() override {}
    QString TabelaEspecificacaoReceita() const override { return {}; }

private:
    TContextoRodada m_rodada;
    TContextoArquivo m_arquivo;
};

TResultadoConsulta lotes(const QList<QList<QVariant>>& linhas)
{
    return TResultadoConsulta{{QStringLiteral("NUMLIC"), QStringLiteral("LOTELIC")}, linhas};
}

// A look-up of a table no file of the run writes is read by the first file that asks for
// it and found by the later files of that run as it was read; the next run reads the table
// again and finds what changed in between. A file that ran asking for others but not for it
// lets it go (a later file reads it again); one that asked for none keeps them all. A read
// that fails is kept by no file. Outside the run's transaction (a writer called on its own)
// every file reads again.
TEST(RunLookup, ReadByTheFirstFileFoundByTheLaterOnesAndReadAgainByTheNextRun)
{
    TServicosDaRodada m;
    m.base.Responder(QStringLiteral("FROM CADPROLIC"), lotes({{qint64(10), QStringLiteral("1")},
                                                              {qint64(10), QStringLiteral("2")}, // not the first row
                                                              {qint64(11), QStringLiteral("3")}}));
    m.base.Responder(QStringLiteral("FROM DOCUMENTOS_RTF"), lotes({{qint64(10), QStringLiteral("S")}}));
    int montagens = 0;
    const auto sqlLotes = [&montagens] {
        ++montagens;
        return QStringLiteral("SELECT H.NUMLIC, H.LOTELIC FROM CADPROLIC H");
    };
    const auto lote = [&](qint64 numlic) {
        return TextoDoValor(ConsultaUnicaDaRodada(m, QStringLiteral("Lotes"), sqlLotes).Valor({numlic}, 1));
    };
    const auto situacao = [&m] {
        return TextoDoValor(ConsultaUnicaDaRodada(m, QStringLiteral("Situacoes"), [] {
                                return QStringLiteral("SELECT NUMLIC, SITUACAO FROM DOCUMENTOS_RTF");
                            }).Valor({qint64(10)}, 1));
    };

    m.novaRodada();
    EXPECT_EQ(lote(10), QStringLiteral("1"));
    EXPECT_EQ(lote(11), QStringLiteral("3"));
    EXPECT_EQ(lote(12), QString());
    // Another look-up of the same run is read on its own.
    EXPECT_EQ(situacao(), QStringLiteral("S"));
    ASSERT_EQ(m.base.consultas.size(), 2);

    // The run's next file: the same rows, no read.
    m.novoArquivo();
    m.base.Responder(QStringLiteral("FROM CADPROLIC"), lotes({{qint64(10), QStringLiteral("7")}}));
    m.base.Responder(QStringLiteral("FROM DOCUMENTOS_RTF"), lotes({{qint64(10), QStringLiteral("T")}}));
    EXPECT_EQ(lote(10), QStringLiteral("1"));
    EXPECT_EQ(lote(11), QStringLiteral("3"));
    EXPECT_EQ(m.base.consultas.size(), 2);
    EXPECT_EQ(montagens, 1);

    // That file did without the situations: the next one reads them again, and still finds
    // the lots as read.
    m.novoArquivo();
    EXPECT_EQ(situacao(), QStringLiteral("T"));
    EXPECT_EQ(lote(10), QStringLiteral("1"));
    EXPECT_EQ(m.base.consultas.size(), 3);
    // A file that asks for none keeps them for the file after it.
    m.novoArquivo();
    m.novoArquivo();
    EXPECT_EQ(lote(10), QStringLiteral("1"));
    EXPECT_EQ(situacao(), QStringLiteral("T"));
    EXPECT_EQ(m.base.consultas.size(), 3);

    // The next run reads the table as it is now.
    m.novaRodada();
    EXPECT_EQ(lote(10), QStringLiteral("7"));
    EXPECT_EQ(lote(11), QString());
    EXPECT_EQ(m.base.consultas.size(), 4);

    // A read that fails: the file in hand finds nothing, and the next file reads again.
    m.novaRodada();
    m.base.falharAoLer = QStringLiteral("FROM CADPROLIC");
    EXPECT_THROW(lote(10), std::runtime_error);
    EXPECT_EQ(lote(10), QString());
    EXPECT_EQ(m.base.consultas.size(), 5);
    m.novoArquivo();
    m.base.falharAoLer.clear();
    EXPECT_EQ(lote(10), QStringLiteral("7"));
    EXPECT_EQ(m.base.consultas.size(), 6);

    // Outside the run's transaction: read once for the file's rows, again by the next file.
    m.novaRodada();
    m.base.emRodada = false;
    EXPECT_EQ(lote(10), QStringLiteral("7"));
    EXPECT_EQ(lote(10), QStringLiteral("7"));
    EXPECT_EQ(m.base.consultas.size(), 7);
    m.novoArquivo();
    m.base.Responder(QStringLiteral("FROM CADPROLIC"), lotes({{qint64(10), QStringLiteral("8")}}));
    EXPECT_EQ(lote(10), QStringLiteral("8"));
    EXPECT_EQ(m.base.consultas.size(), 8);
}

} // namespace

} // namespace teste_consultaunica
