// The demo on the user's database as the accounting product made it: db/schema without the
// program's own schema files (db/schema/9xx_programa_*.sql), without the publications' hour, a
// column the program reads only where a database has it, and with every surrogate key whose
// name "PK_" + table passes the engine's 31 characters cut otherwise than db/schema cuts it.
// Every load type of the city hall runs on it with every file ticked, through the headless tool,
// and writes the files the same load writes on the full demo, byte for byte, the PDFs beside
// them too; the program adds on the way what it owns.
#include "support/bancodousuarioteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/cargasdemoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/geracaolinhacomando.h"
#include "generation/partidageracao.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_bancodousuario {

namespace {

struct CargaDoUsuario
{
    int ano;
    QString tipo;
    QString mes;
};

void PrintTo(const CargaDoUsuario& c, std::ostream* os)
{
    *os << c.ano << " " << c.tipo.toStdString() << " " << c.mes.toStdString();
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether `tabela` has `coluna`.
bool temColuna(const fb::ConnectParams& banco, const char* tabela, const char* coluna)
{
    fb::Attachment att(banco);
    fb::Transaction tr(att);
    return !tr.queryValue(
                  QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                  {fb::Value(QString::fromLatin1(tabela)), fb::Value(QString::fromLatin1(coluna))})
                .isNull();
}

bool temTabela(const fb::ConnectParams& banco, const char* tabela)
{
    fb::Attachment att(banco);
    fb::Transaction tr(att);
    return !tr.queryValue(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                          {fb::Value(QString::fromLatin1(tabela))})
                .isNull();
}

// The XML files of a run's folder (the hash file aside), each with its row count.
QMap<QString, int> arquivosDaPasta(const QString& pasta)
{
    QMap<QString, int> r;
    for (const QString& n : QDir(pasta).entryList({QStringLiteral("*.XML")}, QDir::Files, QDir::Name))
        r.insert(n, int(ler(QDir(pasta).filePath(n)).count("<ROW ")));
    return r;
}

QString descreve(const QMap<QString, int>& arquivos)
{
    QStringList linhas;
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it)
        linhas << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return linhas.join(QLatin1Char('\n'));
}

class DemoNoBancoDoUsuario : public ::testing::TestWithParam<CargaDoUsuario>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        const int ano = GetParam().ano;
        // The exercise's data folder as the demo installation fills it (scripts/demo-db.sh).
        const QDir modelos(ORVEK_FONTE("/db/demo/dados"));
        ASSERT_TRUE(QDir().mkpath(dados()));
        for (const QString& n : modelos.entryList({QStringLiteral("*.XML")}, QDir::Files)) {
            QFile f(QDir(dados()).filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ler(modelos.filePath(n)).replace("@ANO@", QByteArray::number(ano)));
        }
        ASSERT_TRUE(QDir(dados()).mkdir(QStringLiteral("Notas")));
        for (const QString& n : QDir(modelos.filePath(QStringLiteral("Notas"))).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(modelos.filePath(QStringLiteral("Notas/") + n), dados() + QStringLiteral("/Notas/") + n));
        cargasdemo::AplicarDemo(completo, ano);
        cargasdemo::AplicarDemo(usuario, ano);
        {
            fb::Attachment att(usuario.params());
            fb::runScript(att, QStringLiteral("ALTER TABLE PUBLICLIC DROP HORAPUB; COMMIT;"));
        }
        cortes = bancodousuario::CortaChavesLongasDeOutroModo(usuario.params());
    }

    QString dados() const { return pasta.filePath(QStringLiteral("dados")); }

    // The load through the headless tool on `banco`, into `saida`: its exit code and text.
    int rodar(const fbtest::TempDatabase& banco, const QString& saida, QString& texto)
    {
        const CargaDoUsuario& c = GetParam();
        QStringList args = {"--banco",    banco.file(),
                            "--ano",      QString::number(c.ano),
                            "--tipo",     c.tipo,
                            "--entidade", "1",
                            "--mes",      c.mes,
                            "--saida",    saida,
                            "--particao", "1",
                            "--opcao",    "GerarSemRegistros=S",
                            "--aplic",    ORVEK_FONTE("/db/demo/aplic"),
                            "--dados",    dados(),
                            "--todos"};
        if (c.tipo == TiposCarga::EnvioImediato)
            args << "--dtemp" << QStringLiteral("10.03.%1").arg(c.ano);
        texto.clear();
        QTextStream s(&texto);
        const int codigo = ExecutarGeracaoLinhaComando(args, s);
        s.flush();
        return codigo;
    }

    fbtest::TempDatabase completo;
    fbtest::TempDatabase usuario{bancodousuario::OpcoesDoUsuario()};
    QMap<QString, QString> cortes;
    QTemporaryDir pasta;
};

TEST_P(DemoNoBancoDoUsuario, WritesTheFilesOfTheFullDemo)
{
    // the user's database holds none of the program's own objects
    EXPECT_FALSE(temColuna(usuario.params(), "CONDIA_TCE", "SEQ_SAGRES_ENVIADO"));
    EXPECT_FALSE(temColuna(usuario.params(), "ZOVEV_ANX_VII", "DB"));
    EXPECT_FALSE(temColuna(usuario.params(), "PUBLICLIC", "HORAPUB"));
    EXPECT_FALSE(temTabela(usuario.params(), "ZOVEV_GERACAO_TRAVA"));
    // the long keys by names of the user's database's own: the four tables whose key names pass
    // 31 characters, none left under db/schema's name
    const QMap<QString, QString> chaves{
        {QStringLiteral("ZOVEV_PROC_LICIT_PLANEJAMENTO"), QStringLiteral("PK_ZOVEV_PROC_LICIT_PLANEJAMENT")},
        {QStringLiteral("ZOVEV_PROC_LICIT_PLAN_DOCUMENTO"), QStringLiteral("PK_ZOVEV_PROC_LICIT_PLAN_DOCUME")},
        {QStringLiteral("ZOVEV_PROC_LICIT_PLAN_SITUACAO"), QStringLiteral("PK_ZOVEV_PROC_LICIT_PLAN_SITUAC")},
        {QStringLiteral("ZOVEV_RPPS_RESULTADO_ATUARIAL"), QStringLiteral("PK_ZOVEV_RPPS_RESULTADO_ATUARI")}};
    EXPECT_EQ(cortes, chaves);
    for (const auto& [tabela, coluna] : {std::pair{"ZOVEV_PROC_LICIT_PLANEJAMENTO", "PK_ZOVEV_PROC_LICIT_PLANEJAMEN"},
                                         std::pair{"ZOVEV_PROC_LICIT_PLAN_DOCUMENTO", "PK_ZOVEV_PROC_LICIT_PLAN_DOC"},
                                         std::pair{"ZOVEV_PROC_LICIT_PLAN_SITUACAO", "PK_ZOVEV_PROC_LICIT_PLAN_SIT"},
                                         std::pair{"ZOVEV_RPPS_RESULTADO_ATUARIAL", "PK_ZOVEV_RPPS_RESULTADO_ATUARIA"}}) {
        EXPECT_TRUE(temColuna(completo.params(), tabela, coluna)) << coluna;
        EXPECT_FALSE(temColuna(usuario.params(), tabela, coluna)) << coluna;
        EXPECT_TRUE(temColuna(usuario.params(), tabela, chaves.value(QLatin1String(tabela)).toLatin1().constData())) << tabela;
    }

    QString textoCompleto, textoUsuario;
    const QString saidaCompleto = pasta.filePath(QStringLiteral("completo"));
    const QString saidaUsuario = pasta.filePath(QStringLiteral("usuario"));
    const int codigoCompleto = rodar(completo, saidaCompleto, textoCompleto);
    const int codigoUsuario = rodar(usuario, saidaUsuario, textoUsuario);
    // the full demo's run is the measure: finished, its findings allowed
    ASSERT_LE(codigoCompleto, 1) << textoCompleto.toStdString();
    EXPECT_EQ(codigoUsuario, codigoCompleto) << textoUsuario.toStdString();
    EXPECT_FALSE(textoUsuario.contains(QStringLiteral("FALHA"))) << textoUsuario.toStdString();
    const QMap<QString, int> esperados = arquivosDaPasta(saidaCompleto);
    ASSERT_FALSE(esperados.isEmpty()) << textoCompleto.toStdString();
    EXPECT_EQ(descreve(arquivosDaPasta(saidaUsuario)).toStdString(), descreve(esperados).toStdString())
        << textoUsuario.toStdString();
    // every file of the folder, the PDFs beside the XML files too, byte for byte
    const QStringList todos = QDir(saidaCompleto).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(QDir(saidaUsuario).entryList(QDir::Files, QDir::Name), todos) << textoUsuario.toStdString();
    for (const QString& n : todos)
        EXPECT_EQ(ler(QDir(saidaUsuario).filePath(n)).toStdString(), ler(QDir(saidaCompleto).filePath(n)).toStdString())
            << n.toStdString();

    // what the run owns, it added on the way: its lock table and the ledger's sent number
    EXPECT_TRUE(temTabela(usuario.params(), "ZOVEV_GERACAO_TRAVA"));
    EXPECT_TRUE(temColuna(usuario.params(), "CONDIA_TCE", "SEQ_SAGRES_ENVIADO"));
}

// Every load type of the year's demo for the city hall: the monthly load in January, March,
// June and December, the other loads of a month in March (the assets load in April), the rest
// in the one month they take.
std::vector<CargaDoUsuario> Cargas()
{
    std::vector<CargaDoUsuario> r;
    for (int ano : {2026, 2024})
        for (const TTipoCarga& t : TiposCarga::Todos()) {
            const QStringList doTipo = PartidaGeracao::MesesDoTipo(t.texto);
            if (t.texto == TiposCarga::CargaMensal) {
                for (const char* m : {"01", "03", "06", "12"})
                    r.push_back({ano, t.texto, QString::fromLatin1(m)});
            } else if (doTipo.size() == 1) {
                r.push_back({ano, t.texto, doTipo.first()});
            } else {
                r.push_back({ano, t.texto, t.texto == TiposCarga::Patrimonio ? QStringLiteral("04") : QStringLiteral("03")});
            }
        }
    return r;
}

INSTANTIATE_TEST_SUITE_P(Cargas, DemoNoBancoDoUsuario, ::testing::ValuesIn(Cargas()),
                         [](const ::testing::TestParamInfo<CargaDoUsuario>& i) {
                             return QString(QString::number(i.param.ano) + TiposCarga::Prefixo(i.param.tipo) + i.param.mes)
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace

} // namespace teste_bancodousuario
