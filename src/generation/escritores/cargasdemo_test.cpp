// Every load type of the 2026 layout on the demo exercise with every file ticked:
// the checks the generation form makes before a run pass on the demo (no message),
// each dispatched file is written (or, a placeholder, only advances the progress),
// none is reported "not produced" except the few whose writers are still being
// built; the files are read back by our reader and by the independent one, the run
// log is saved and read back, and the hash file lists each file with its MD5.
#include "support/fbtestdb.h"
#include "support/leitorindependente.h"
#include "support/rodadageracao.h"
#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens_recorder.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "generation/partidageracao.h"
#include "generation/y2026/dmarqs2026.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Files of the layout without a writer: the run reports them "not produced" (and the
// test fails once one is written, so that its line leaves the table). Every file of the
// 2026 layout has its writer now, so the table is empty.
const QSet<QString>& AindaNaoGerados()
{
    static const QSet<QString> tabela;
    return tabela;
}

struct Carga {
    QString tipo;
    const char* mes;
};

void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.tipo.toStdString() << " " << c.mes;
}

// The checks of the generation form before a run of the city hall, in the form's order
// and for the same load types (TFrmGeraAplic::verificar): false at the first that stops.
bool PassaNasVerificacoesDoFormulario(IBaseGeracao& base, const Carga& carga)
{
    using namespace PartidaGeracao;
    const TAmbientePartida amb{&base, [](const QString& alias, const QString& conectivo) -> QString {
                                   return QStringLiteral(" %1 %2.DB = 1 ").arg(conectivo, alias);
                               }};
    const QString codigo = QStringLiteral("0001");
    const TParametrosCliente cliente = LerParametrosCliente(amb);
    if (!cliente.encontrado || cliente.nivelDetalha.isEmpty())
        return false;
    const QString ano = cliente.mexer;
    if (!VerificarDeducoes(amb, codigo))
        return false;
    if (carga.tipo == TiposCarga::CargaMensal && !VerificarRestosAPagar(amb, codigo))
        return false;
    if ((carga.tipo == TiposCarga::PecasPlanejamento || carga.tipo == TiposCarga::CargaInicial)
        && cliente.verificaReceitaDespesa == QLatin1String("N")) {
        const QString primeiroDia = QStringLiteral("01.01.") + ano;
        if (!ConferirReceitasDiario(amb, QStringLiteral("1"), primeiroDia, primeiroDia)
            || !ConferirDespesasDiario(amb, QStringLiteral("1"), primeiroDia, primeiroDia))
            return false;
    }
    if (TipoMensal(carga.tipo)) {
        const QString mes = QString::fromLatin1(carga.mes);
        return VerificarPagamentos(amb, codigo, QStringLiteral("01.") + mes + QLatin1Char('.') + ano,
                                   UltimoDiaMesTexto(mes, ano) + QLatin1Char('.') + mes + QLatin1Char('.') + ano);
    }
    return true;
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CargasDemo2026 : public ::testing::TestWithParam<Carga> {
protected:
    // Loads run one after the other on one demo database, as an accountant would.
    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fb::Attachment att(db->params());
        fbtest::applyDemoScripts(att, 2026);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static fbtest::TempDatabase* db;
};

fbtest::TempDatabase* CargasDemo2026::db = nullptr;

TEST_P(CargasDemo2026, EveryTickedFileIsWrittenAndReadBack)
{
    const Carga carga = GetParam();
    const QList<TItemDespacho> itens = TDmArqs_2026::Despacho2026().value(carga.tipo);
    ASSERT_FALSE(itens.isEmpty());
    QStringList tags;
    for (const TItemDespacho& i : itens)
        tags << i.tag;

    {
        // the form would stop before the run, with its message
        MensagemRecorder mensagens;
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        EXPECT_TRUE(PassaNasVerificacoesDoFormulario(base, carga));
        EXPECT_EQ(mensagens.textos().join(QStringLiteral("\n---\n")).toStdString(), "");
    }

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    // The court's reference tables, as the installation keeps them beside the program.
    rodada.ambiente.pathAplic = QStringLiteral(ORVEK_SOURCE_DIR "/db/demo/aplic/");
    fbtest::PedidoGeracao p{carga.tipo, QStringLiteral("1"), QString::fromLatin1(carga.mes), tags};
    p.particao = 1;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    p.valores.insert(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
    if (carga.tipo == TiposCarga::EnvioImediato)
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
    rodada.rodar<TDmArqs_2026>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    QSet<QString> escritos, naoGerados, esperadosNaoGerados;
    for (const TItemDespacho& i : itens)
        if (AindaNaoGerados().contains(i.tag))
            esperadosNaoGerados << i.tag;
    for (const TItemDespacho& i : itens) {
        SCOPED_TRACE(i.tag.toStdString());
        const QString arquivo = i.tag + QStringLiteral(".XML");
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
        if (i.marcador) {
            EXPECT_EQ(linha, nullptr);
            EXPECT_FALSE(QFile::exists(rodada.saida + arquivo));
            continue;
        }
        ASSERT_NE(linha, nullptr);
        EXPECT_TRUE(linha->concluida);
        if (linha->dados.status == TDmArqs::StatusArquivoNaoGerado) {
            naoGerados << i.tag;
            continue;
        }
        const QByteArray bytes = ler(rodada.saida + arquivo);
        ASSERT_FALSE(bytes.isEmpty());
        escritos << arquivo;
        const qsizetype linhas = bytes.count("<ROW ");
        EXPECT_EQ(loadPacketFile(rodada.saida + arquivo).rowCount(), linhas);
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(linhas))) << l.saida.toStdString();
    }
    // Each dispatched file moves the whole run's bar once; a placeholder does nothing else.
    EXPECT_EQ(rodada.progresso.totalFeito, itens.size());
    EXPECT_TRUE(rodada.progresso.totalConcluido);
    QStringList obtidos = naoGerados.values(), esperados = esperadosNaoGerados.values();
    obtidos.sort();
    esperados.sort();
    EXPECT_EQ(obtidos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == TDmArqs::CodigoArquivoNaoGerado)
            EXPECT_TRUE(AindaNaoGerados().contains(r.Arquivo)) << r.problema.toStdString();

    // The hash file: one line per written file, the MD5 of its bytes.
    QSet<QString> comHash;
    const QList<QByteArray> linhasHash = ler(rodada.saida + NomeArquivoHash).split('\n');
    for (const QByteArray& bruta : linhasHash) {
        if (bruta.isEmpty())
            continue;
        ASSERT_TRUE(bruta.endsWith('\r'));
        const QList<QByteArray> partes = bruta.chopped(1).split(';');
        ASSERT_EQ(partes.size(), 2) << bruta.toStdString();
        const QString nome = QString::fromUtf8(partes.at(0));
        EXPECT_EQ(partes.at(1), QCryptographicHash::hash(ler(rodada.saida + nome), QCryptographicHash::Md5).toHex().toUpper())
            << nome.toStdString();
        comHash << nome;
    }
    QSet<QString> xmls;
    for (const QString& n : QDir(rodada.saida).entryList({QStringLiteral("*.XML")}, QDir::Files))
        xmls << n;
    EXPECT_EQ(comHash, xmls);
    EXPECT_TRUE(escritos.subtract(xmls).isEmpty());

    // The run log, saved and read back record by record.
    const QString caminhoLog = pasta.filePath(QStringLiteral("log.json"));
    rodada.log.Salvar(caminhoLog);
    const QJsonArray lidos = QJsonDocument::fromJson(ler(caminhoLog)).array();
    const QList<TRegistroLog>& registros = rodada.log.Registros();
    ASSERT_EQ(lidos.size(), registros.size());
    for (int i = 0; i < registros.size(); ++i) {
        const QJsonObject o = lidos.at(i).toObject();
        EXPECT_EQ(o.value(QStringLiteral("erro")).toString(), registros.at(i).erro);
        EXPECT_EQ(o.value(QStringLiteral("Arquivo")).toString(), registros.at(i).Arquivo);
        EXPECT_EQ(o.value(QStringLiteral("linha")).toInt(), registros.at(i).linha);
        EXPECT_EQ(o.value(QStringLiteral("problema")).toString(), registros.at(i).problema);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TodasAsCargas, CargasDemo2026,
    ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"}, Carga{TiposCarga::CargaInicial, "01"},
                      Carga{TiposCarga::CargaMensal, "01"}, Carga{TiposCarga::CargaMensal, "03"},
                      Carga{TiposCarga::CargaMensal, "06"}, Carga{TiposCarga::CargaMensal, "12"},
                      Carga{TiposCarga::DecretoLegislativo, "00"},
                      Carga{TiposCarga::EspecialGoverno, "00"}, Carga{TiposCarga::EspecialPpa, "00"},
                      Carga{TiposCarga::EspecialLdo, "00"}, Carga{TiposCarga::EspecialLoa, "00"},
                      Carga{TiposCarga::EnvioImediato, "03"}, Carga{TiposCarga::ContratoConvenio, "03"},
                      Carga{TiposCarga::Patrimonio, "04"}, Carga{TiposCarga::Encerramento, "13"}),
    [](const ::testing::TestParamInfo<Carga>& i) {
        // the monthly load runs in several months: the month tells its cases apart
        const std::string prefixo = TiposCarga::Prefixo(i.param.tipo).chopped(1).toStdString();
        return i.param.tipo == TiposCarga::CargaMensal ? prefixo + "_" + i.param.mes : prefixo;
    });

} // namespace
