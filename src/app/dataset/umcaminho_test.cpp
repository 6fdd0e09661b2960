// The partition by construction: outside the dataset layer, the writers' database layer and the
// platform no source runs a statement of its own on a connection's transaction, binds the
// partition itself or writes a partition condition by hand; each such line fails the test with
// its file and line. The program's own work across the partitions is the list of
// entreparticoes.h: only the files it names query every partition, and only those of its work
// on an attachment of its own hold raw statements.
#include "app/dataset/entreparticoes.h"

#include "support/caminhosteste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_umcaminho {

using namespace orvek::app;

namespace {

// Folders whose code is a layer of its own: the dataset layer, the writers (their database
// layer, the writers and the generation's partition condition, FiltraDB) and the platform. The
// logs are not one: the audit log and the session log work through units of work like any
// other code, and the maintenance utility is named in entreparticoes.h.
const char* const kCamadas[] = {"src/app/dataset/", "src/generation/", "src/platform/"};
// Inside those, what is a screen like any other.
const char* const kForaDasCamadas[] = {"src/generation/ui/"};

struct Bruto
{
    QString arquivo; // from the root
    int linha = 0;
    QString texto;
};

bool naCamada(const QString& arquivo)
{
    for (const char* c : kForaDasCamadas)
        if (arquivo.startsWith(QLatin1String(c)))
            return false;
    for (const char* c : kCamadas)
        if (arquivo.startsWith(QLatin1String(c)))
            return true;
    for (const ManutencaoEntreParticoes& m : ManutencoesEntreParticoes())
        if (m.naConexaoPropria && arquivo == QLatin1String(m.arquivo))
            return true;
    return false;
}

// A query over every partition in a file the list does not name.
bool todasSemNome(const QString& arquivo, const QString& codigo)
{
    static const QRegularExpression todas(QStringLiteral("\\bsetTodasParticoes\\s*\\("));
    if (!todas.match(codigo).hasMatch())
        return false;
    for (const ManutencaoEntreParticoes& m : ManutencoesEntreParticoes())
        if (arquivo == QLatin1String(m.arquivo))
            return false;
    return true;
}

// The code of a line: without its comment (a "//" outside a literal).
QString codigo(const QString& linha)
{
    bool texto = false;
    for (qsizetype i = 0; i + 1 < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (c == u'\\' && texto) {
            ++i;
            continue;
        }
        if (c == u'"')
            texto = !texto;
        else if (!texto && c == u'/' && linha.at(i + 1) == u'/')
            return linha.left(i);
    }
    return linha;
}

// A raw statement on a transaction, the partition's pieces put together by hand, or a partition
// condition in a statement's text (DB compared with a parameter or a number; ":DB", the dataset
// layer's own parameter, is the layer's to bind).
const QList<QRegularExpression>& padroes()
{
    static const QList<QRegularExpression> p = {
        QRegularExpression(QStringLiteral("\\bfb::Statement\\b")),
        QRegularExpression(QStringLiteral("\\bfb::Transaction\\b(?!Options)")),
        QRegularExpression(QStringLiteral("\\b(workTransaction|emTransacao|finishWork)\\s*\\(")),
        QRegularExpression(QStringLiteral("\\b(SqlDaParticao|SqlNaParticao|ReescreveNaParticao|LigaParticao|LigaPosicionais)"
                                          "\\s*\\(")),
        QRegularExpression(QStringLiteral("\\.queryValue\\s*\\(")),
        QRegularExpression(QStringLiteral("\"[^\"]*\\bDB\\s*(=|<>)\\s*(\\?|:(?!DB\\b)[A-Za-z_]\\w*|-?\\d)"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(
            QStringLiteral("\"[^\"]*\\bDB\\s+IS\\s+(NOT\\s+)?DISTINCT\\s+FROM\\s+(\\?|:(?!DB\\b)[A-Za-z_]\\w*|-?\\d)"),
            QRegularExpression::CaseInsensitiveOption),
    };
    return p;
}

QList<Bruto> BrutosForaDasCamadas(const QString& raiz)
{
    QList<Bruto> r;
    QDirIterator it(raiz + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList arquivos;
    while (it.hasNext())
        arquivos << QDir(raiz).relativeFilePath(it.next());
    arquivos.sort();
    for (const QString& arquivo : std::as_const(arquivos)) {
        // tests and their data reach the database as they must to set a case up and check it
        if (arquivo.endsWith(QLatin1String("_test.cpp")) || arquivo.contains(QLatin1String("/testdata/")) || naCamada(arquivo))
            continue;
        QFile f(raiz + u'/' + arquivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int n = 0;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString linha = in.readLine();
            ++n;
            const QString c = codigo(linha);
            bool achou = todasSemNome(arquivo, c);
            for (const QRegularExpression& p : padroes())
                achou = achou || p.match(c).hasMatch();
            if (achou)
                r.append({arquivo, n, linha.trimmed()});
        }
    }
    return r;
}

QString lista(const QList<Bruto>& b)
{
    QStringList l;
    for (const Bruto& x : b)
        l << QStringLiteral("%1:%2: %3").arg(x.arquivo).arg(x.linha).arg(x.texto);
    return l.join(u'\n');
}

// Every source of the program.
TEST(UmCaminho, NenhumComandoBrutoForaDasCamadas)
{
    const QList<Bruto> b = BrutosForaDasCamadas(ORVEK_FONTE(""));
    EXPECT_TRUE(b.isEmpty()) << "comandos fora da unidade de trabalho:\n" << lista(b).toStdString();
}

// The check itself, on a small tree: each form it must catch is named with its file and line;
// comments, a layer's folder, a test, a named cross-partition work and the layer's own :DB pass.
TEST(UmCaminho, AVerificacaoNomeiaArquivoELinha)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const auto escreve = [&](const QString& arquivo, const QByteArray& texto) {
        const QString caminho = raiz.filePath(arquivo);
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    escreve(QStringLiteral("src/tools/ferramenta.cpp"),
            "// fb::Statement in a comment is no statement\n"
            "void f(TFDConnection& c)\n"
            "{\n"
            "    fb::Transaction tr(c.attachment());\n"
            "    const auto v = c.workTransaction().queryValue(\"SELECT 1 FROM RDB$DATABASE\");\n"
            "    q.setSQL(\"SELECT * FROM TABEMPRESA WHERE DB = :DB_PARTICAO\"); // by hand\n"
            "    q.setSQL(\"SELECT * FROM TABEMPRESA WHERE DB = :DB\"); // the layer's parameter\n"
            "    sql += QStringLiteral(\" AND A.DB = ?\");\n"
            "    u.executa(\"DELETE FROM ZOVEV_LEI WHERE DB = -1\");\n"
            "    const QString s = SqlDaParticao(c, sql);\n"
            "    q.setTodasParticoes(EntreParticoes::CodigoUnico);\n"
            "    u.executa(\"DELETE FROM T WHERE K = ? AND DB IS NOT DISTINCT FROM ?\", v);\n"
            "}\n");
    const std::pair<const char*, const char*> arquivos[] = {
        // a file the list names for a query over every partition holds no raw statement either
        {"src/entry/acts/conselho.cpp", "    q.setTodasParticoes(EntreParticoes::CodigoUnico);\n"
                                        "    fb::Statement st(tr, sql);\n"},
        {"src/entry/tela.h", "    void liga(fb::Statement& st); // the statement of a screen\n"},
        {"src/entry/tela_test.cpp", "    fb::Statement st(tr, sql);\n"},
        {"src/app/dataset/camada.cpp", "    fb::Statement st(tr, sql);\n"},
        {"src/generation/framework/base.cpp", "    fb::Transaction tr(att);\n"},
        {"src/generation/ui/tela.cpp", "    fb::Transaction tr(att);\n"},
        {"src/app/objetosproprios.cpp", "    fb::Transaction tr(conexao);\n"},
        // the logs are checked like any other folder, but for the utility the list names
        {"src/app/logging/dados_log.cpp", "    fb::Statement st(tr, m_sqlLog);\n"},
        {"src/app/logging/logdbclasse.h", "ILogDBPtr CriaLogDB(fb::Attachment* c, fb::Transaction* t);\n"},
        {"src/app/logging/fdscriptsutils.cpp", "    fb::Transaction tr(*_FDConnection);\n"},
    };
    for (const auto& [arquivo, texto] : arquivos)
        escreve(QLatin1String(arquivo), texto);
    const QList<Bruto> b = BrutosForaDasCamadas(raiz.path());
    QStringList achados;
    for (const Bruto& x : b)
        achados << QStringLiteral("%1:%2").arg(x.arquivo).arg(x.linha);
    EXPECT_EQ(achados,
              (QStringList{QStringLiteral("src/app/logging/dados_log.cpp:1"),
                           QStringLiteral("src/app/logging/logdbclasse.h:1"), QStringLiteral("src/entry/acts/conselho.cpp:2"),
                           QStringLiteral("src/entry/tela.h:1"), QStringLiteral("src/generation/ui/tela.cpp:1"),
                           QStringLiteral("src/tools/ferramenta.cpp:4"), QStringLiteral("src/tools/ferramenta.cpp:5"),
                           QStringLiteral("src/tools/ferramenta.cpp:6"), QStringLiteral("src/tools/ferramenta.cpp:8"),
                           QStringLiteral("src/tools/ferramenta.cpp:9"), QStringLiteral("src/tools/ferramenta.cpp:10"),
                           QStringLiteral("src/tools/ferramenta.cpp:11"), QStringLiteral("src/tools/ferramenta.cpp:12")}))
        << lista(b).toStdString();
}

// Every cross-partition work is named once, with a file that exists.
TEST(UmCaminho, AManutencaoEntreParticoesNomeiaArquivosQueExistem)
{
    for (const ManutencaoEntreParticoes& m : ManutencoesEntreParticoes())
        EXPECT_TRUE(QFile::exists(ORVEK_FONTE("/") + QLatin1String(m.arquivo))) << m.arquivo;
}

} // namespace
} // namespace teste_umcaminho
