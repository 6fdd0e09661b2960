#pragma once
// The base of a family's tests on a real database (header-only; the libraries do not use
// it): a fresh database for each case, that the case's SetUp fills with the family's fixture
// (or the demo exercise), statements run on it, and runs of the 2026 module into a folder of
// the case's own, their files read from `saida`; the shapes of the cases most families share
// (a load against goldens, a variant of the fixture for one file) with their checks.
#include "support/arquivoteste.h"
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace familiabase {

// The bytes of a file (empty when it cannot be read).
inline QByteArray Ler(const QString& caminho)
{
    return fbtest::ler(caminho);
}

// Each file of `arquivos` ("TAG") in the folder `saida` is, to the byte, its golden
// `gabaritos` + "TAG.XML", which exists and is not empty, and (with `lidos`) the independent
// reader reads it with the golden's rows.
inline void ConferirGabaritos(const QString& saida, const QString& gabaritos, const QStringList& arquivos, bool lidos = true)
{
    for (const QString& a : arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QString arquivo = a + QStringLiteral(".XML");
        const QByteArray gabarito = Ler(gabaritos + arquivo);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(Ler(saida + arquivo).toStdString(), gabarito.toStdString());
        if (!lidos)
            continue;
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + arquivo);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }
}

// Each of `arquivos` (name -> bytes) is in the folder `saida` with those bytes, and the folder
// holds those and `outros`, nothing else (no hidden file either).
inline void ConferirPasta(const QString& saida, const QMap<QString, QByteArray>& arquivos, QStringList outros)
{
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it) {
        EXPECT_EQ(Ler(saida + it.key()), it.value()) << it.key().toStdString();
        outros << it.key();
    }
    QStringList presentes = QDir(saida).entryList(QDir::Files | QDir::Hidden);
    presentes.sort();
    outros.sort();
    EXPECT_EQ(presentes.join(QLatin1Char(' ')).toStdString(), outros.join(QLatin1Char(' ')).toStdString());
}

// A load of the family's fixture whose files are compared with the goldens of the folder `nome`.
struct Carga
{
    const char* nome; // test name and golden folder
    QString tipo;
    const char* mes;
    QStringList arquivos;
    QStringList achados; // "code|kind|file|line|problem", in run order
};

inline void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.nome;
}

// A variant of the fixture, run for one file, and what the file holds (rows counted, rows it
// must hold).
struct VarianteArquivo
{
    const char* nome;
    const char* sql; // change to the fixture before the run (or nullptr)
    QString tipo;
    const char* entidade;
    const char* mes;
    const char* arquivo;
    int linhas;         // rows in the file (-1: no file)
    QStringList contem; // rows the file holds
};

inline void PrintTo(const VarianteArquivo& v, std::ostream* os)
{
    *os << v.nome;
}

// The same with the codes of the run's findings, in order.
struct Variante : VarianteArquivo
{
    QStringList codigos;
};

// The name of a parameterised case: its `nome`.
struct PeloNome
{
    template <class Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& i) const
    {
        return std::string(i.param.nome);
    }
};

class Familia2026 : public ::testing::Test
{
protected:
    // Runs the script file on the case's database.
    void carregar(const QString& script)
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, script);
    }

    // The demo exercise of 2026 on the case's database.
    void carregarDemo()
    {
        fb::Attachment att(db.params());
        fbtest::applyDemoScripts(att, 2026);
    }

    // One statement, committed.
    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    // A case's change to the fixture before its run, one statement; none when `sql` is nullptr.
    void alterar(const char* sql)
    {
        if (sql)
            executar(QString::fromUtf8(sql));
    }

    // Statements separated by ";", each committed on its own.
    void executarCada(const QString& sql)
    {
        for (const QString& s : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            executar(s);
    }

    // A run of the 2026 module with `arquivos` selected, into the subfolder `nome`.
    void rodar(const char* nome, const QString& tipo, const char* entidade, const char* mes, const QStringList& arquivos,
               const QMap<QString, QString>& valores = {})
    {
        fbtest::PedidoGeracao p{tipo, QString::fromLatin1(entidade), QString::fromLatin1(mes), arquivos};
        p.valores = valores;
        rodarPedido(nome, p);
    }

    void rodarPedido(const char* nome, const fbtest::PedidoGeracao& p)
    {
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
        saida = rodada.saida;
    }

    // The bytes of the file "TAG.XML" of the last run (empty when it wrote none).
    QByteArray conteudo(const QString& tag) const { return Ler(saida + tag + QStringLiteral(".XML")); }

    // The file `tag` of the last run has `linhas` rows (-1: the run wrote no such file) and
    // holds each of `contem`.
    void conferirArquivo(const QString& tag, int linhas, const QStringList& contem) const
    {
        const QByteArray c = conteudo(tag);
        if (linhas < 0)
            EXPECT_FALSE(QFile::exists(saida + tag + QStringLiteral(".XML"))) << tag.toStdString();
        else
            EXPECT_EQ(c.count("<ROW "), linhas) << c.toStdString();
        for (const QString& linha : contem)
            EXPECT_TRUE(c.contains(linha.toUtf8())) << linha.toStdString() << "\n" << c.toStdString();
    }

    // Each of `trechos` ("TAG|text") is in the file "TAG.XML" of the last run.
    void conferirTrechos(const QStringList& trechos) const
    {
        for (const QString& t : trechos) {
            const QString trecho = t.section(QLatin1Char('|'), 1);
            const QByteArray c = conteudo(t.section(QLatin1Char('|'), 0, 0));
            EXPECT_TRUE(c.contains(trecho.toUtf8())) << t.toStdString() << "\n" << c.toStdString();
        }
    }

    // The last run's findings are `esperados` ("code|kind|file|line|problem"), in that order.
    void conferirAchados(const QStringList& esperados) const
    {
        EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    }

    // The codes of the last run's findings are `esperados`, in that order.
    void conferirCodigos(const QStringList& esperados) const
    {
        QStringList codigos;
        for (const TRegistroLog& r : rodada.log.Registros())
            codigos << r.erro;
        EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
    }

    // After the run of a load: its findings, and its files against the goldens of `dados` + its name.
    void conferirCarga(const Carga& c, const QString& dados) const
    {
        conferirAchados(c.achados);
        ConferirGabaritos(saida, dados + QString::fromLatin1(c.nome) + QLatin1Char('/'), c.arquivos);
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    QString saida;
    fbtest::RodadaGeracao rodada;
};

// A case on the demo exercise of 2026.
class Demo2026 : public Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregarDemo();
    }

    // A request of the demo's partition.
    static fbtest::PedidoGeracao pedido(const QString& tipo, const char* entidade, const char* mes, const QStringList& arquivos)
    {
        fbtest::PedidoGeracao p{tipo, QString::fromLatin1(entidade), QString::fromLatin1(mes), arquivos};
        p.particao = 1;
        return p;
    }
};

} // namespace familiabase
