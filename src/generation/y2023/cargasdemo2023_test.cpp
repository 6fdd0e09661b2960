// The loads of the 2023 layout on the demo built for the 2023 exercise
// (scripts/demo-db.sh --ano 2023: the exercise's rows, then db/demo/exercicio2023
// with the scripts its incluir.txt names), one database for the suite and the
// loads one after the other, every file of the load ticked: each file is
// written, read back by both readers and hashed, the hash file names exactly the
// files written, nothing is "not generated", and the journal and account files
// have rows. In March the closed account whose two documents share the default
// name sends the first one's PDF and reports the second.
#include "support/fbtestdb.h"
#include "support/caminhos.h"
#include "support/rodadageracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2025/demo2025_test.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// A load type, its month and the entity it runs for.
struct Carga {
    QString tipo;
    const char* mes;
    const char* entidade = "1";
};

void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.tipo.toStdString() << " " << c.mes << " " << c.entidade;
}

// The 2023 exercise's own scripts and those of other exercises its incluir.txt
// names, in the order of their file names (as scripts/demo-db.sh runs them).
QStringList ScriptsDoExercicio2023()
{
    const QString demo = ORVEK_FONTE("/db/demo");
    QStringList scripts;
    for (const QFileInfo& f : QDir(demo + QStringLiteral("/exercicio2023"))
                                  .entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        scripts << f.filePath();
    QFile lista(demo + QStringLiteral("/exercicio2023/incluir.txt"));
    EXPECT_TRUE(lista.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& linha : QString::fromUtf8(lista.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString caminho = demo + QLatin1Char('/') + linha.trimmed();
        EXPECT_TRUE(QFileInfo::exists(caminho)) << caminho.toStdString();
        scripts << caminho;
    }
    std::sort(scripts.begin(), scripts.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
    return scripts;
}

class CargasDemo2023 : public ::testing::TestWithParam<Carga> {
protected:
    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fb::Attachment att(db->params());
        fbtest::applyDemoScripts(att, 2023);
        for (const QString& f : ScriptsDoExercicio2023()) {
            QFile arquivo(f);
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            fb::runScript(att, QString::fromUtf8(arquivo.readAll()).replace(QStringLiteral("@ANO@"), QStringLiteral("2023")),
                          QFileInfo(f).fileName());
        }
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static inline fbtest::TempDatabase* db = nullptr;
};

// The hash file as name -> MD5, and the same computed from the XML files of the folder.
QPair<QMap<QString, QByteArray>, QMap<QString, QByteArray>> HashLidoECalculado(const QString& pasta)
{
    QMap<QString, QByteArray> lido, calculado;
    for (const QByteArray& linha : demo2025::ler(pasta + NomeArquivoHash).split('\n'))
        if (const qsizetype p = linha.indexOf(';'); p > 0)
            lido.insert(QString::fromUtf8(linha.left(p)), linha.mid(p + 1).trimmed());
    for (const QString& nome : QDir(pasta).entryList({QStringLiteral("*.XML")}, QDir::Files))
        calculado.insert(nome, QCryptographicHash::hash(demo2025::ler(pasta + nome), QCryptographicHash::Md5).toHex().toUpper());
    return {lido, calculado};
}

// The files of the journal and the bank accounts that the demo gives rows in each load,
// and those of the expenditure, bids, contracts and the pension fund.
QStringList ComLinhas(const Carga& c)
{
    if (QLatin1String(c.entidade) == QLatin1String("3")) {
        QStringList l = {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")};
        if (c.tipo == TiposCarga::CargaInicial)
            l << QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC");
        return l;
    }
    if (c.tipo == TiposCarga::EnvioImediato)
        return {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"),
                QStringLiteral("PROC_LICIT_PLANEJAMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"),
                QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"), QStringLiteral("CADASTRO_GERAL")};
    if (c.tipo == TiposCarga::ContratoConvenio)
        return {QStringLiteral("CONTRATO"), QStringLiteral("CONTRATADO")};
    if (c.tipo != TiposCarga::CargaInicial && c.tipo != TiposCarga::CargaMensal && c.tipo != TiposCarga::Encerramento)
        return {};
    // The demo's journal has entries in the initial load, January, March, December and the closing.
    QStringList l;
    if (QStringList{QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("12"),
                    QStringLiteral("13")}
            .contains(QLatin1String(c.mes)))
        l << QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE") << QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV");
    if (c.tipo == TiposCarga::Encerramento || QLatin1String(c.mes) == QLatin1String("12"))
        l << QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV");
    if (QLatin1String(c.mes) == QLatin1String("03"))
        l << QStringLiteral("AGENCIA") << QStringLiteral("CONTA_BANCARIA_INATIVA")
          << QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO") << QStringLiteral("EMPENHO") << QStringLiteral("CADASTRO_GERAL");
    return l;
}

TEST_P(CargasDemo2023, EveryTickedFileIsWrittenReadBackAndHashed)
{
    const Carga carga = GetParam();
    const QList<TItemDespacho>& itens = TDmArqs_2023::Despacho2023().value(carga.tipo);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    fbtest::PedidoGeracao p{carga.tipo, QString::fromLatin1(carga.entidade), QString::fromLatin1(carga.mes),
                            ListasDoDespacho(TDmArqs_2023::Despacho2023()).value(carga.tipo)};
    p.ano = QStringLiteral("2023");
    p.particao = 1;
    const int mes = p.mes.toInt();
    if (mes >= 1 && mes <= 12)
        p.dia = QString::number(QDate(2023, mes, 1).daysInMonth());
    p.valores = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")},
                 {QStringLiteral("GerarAssinatura"), QStringLiteral("S")}};
    if (carga.tipo == TiposCarga::EnvioImediato)
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2023"));
    rodada.rodar<TDmArqs_2023>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    QStringList escritos;
    for (const TItemDespacho& i : itens) {
        const QString arquivo = i.tag + QStringLiteral(".XML");
        if (i.marcador) {
            EXPECT_FALSE(QFileInfo::exists(rodada.saida + arquivo)) << i.tag.toStdString();
            continue;
        }
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
        ASSERT_NE(linha, nullptr) << i.tag.toStdString();
        EXPECT_NE(linha->dados.status, TDmArqs::StatusArquivoNaoGerado) << i.tag.toStdString();
        if (QFileInfo::exists(rodada.saida + arquivo) && !escritos.contains(arquivo)) {
            escritos << arquivo;
            demo2025::ConferirLeitura(rodada.saida + arquivo);
        }
    }
    for (const QString& tag : ComLinhas(carga)) {
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(tag + QStringLiteral(".XML"));
        ASSERT_NE(linha, nullptr) << tag.toStdString();
        EXPECT_GT(linha->dados.registros.toInt(), 0) << tag.toStdString();
    }
    EXPECT_TRUE(rodada.achados().filter(TDmArqs::CodigoArquivoNaoGerado).isEmpty());
    const auto [lido, calculado] = HashLidoECalculado(rodada.saida);
    EXPECT_EQ(lido, calculado);
    escritos.sort();
    EXPECT_EQ(escritos, QStringList(calculado.keys()));

    if (carga.tipo == TiposCarga::CargaMensal && QLatin1String(carga.mes) == QLatin1String("03")
        && QLatin1String(carga.entidade) == QLatin1String("1")) {
        // The commitment bought without bid on ground 1 gets the warning DES35, and the person
        // without a mobile number is reported.
        QStringList des35;
        for (const TRegistroLog& l : rodada.log.Registros())
            if (l.erro == QLatin1String("EMPENHO.00004") && l.solucao.contains(QLatin1String("Verificar Empenho: 231/2023)")))
                des35 << l.descricao;
        EXPECT_EQ(des35, QStringList{QStringLiteral("Validação DES35")})
            << rodada.achados().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rodada.achados().filter(QStringLiteral("CADASTRO_GERAL.00018|E|")).size(), 1);
    }
    if (carga.tipo == TiposCarga::EnvioImediato) {
        // The retified bid at situation 2 on its retification date; the run's bids marked sent.
        const QByteArray abertura = demo2025::ler(rodada.saida + QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.XML"));
        EXPECT_TRUE(abertura.contains(R"(PLIC_Numero="00000000023/2023" MLIC_Codigo="13" PLIC_Data="08/03/2023" )"
                                      R"(PLIC_Situacao="2")"))
            << abertura.toStdString();
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO.XML"))
                        .contains(R"(PLIC_Numero="000000012/2023")"));
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        const TResultadoConsulta r =
            base.Consultar(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE DB = 1 AND NUMLIC = 23 AND ENVIOTCE = 'S'"));
        EXPECT_EQ(r.linhas.value(0).value(0).toInt(), 1);
    }
    if (carga.tipo == TiposCarga::ContratoConvenio) {
        // Without a counter of the contract documents the two texts of 0007/23 take one name:
        // the first is in the folder, the second is reported.
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("CONT_202303_00007.RTF")).contains("Contrato 0007}"));
        EXPECT_EQ(rodada.achados().filter(QStringLiteral("SEQUENCIA_DOCUMENTOS.00003|E|CONTRATO|")).size(), 1)
            << rodada.achados().join(QLatin1Char('\n')).toStdString();
    }
    if (carga.tipo == TiposCarga::CargaMensal && QLatin1String(carga.mes) == QLatin1String("03")
        && QLatin1String(carga.entidade) == QLatin1String("1")) {
        // Account 2306: its request (131) and statement (132) both take the default name;
        // the request's PDF is the one in the folder, the statement is reported.
        const QString padrao = QStringLiteral("CCBCOID_202303_02306.PDF");
        EXPECT_TRUE(demo2025::ler(rodada.saida + padrao).contains("CONTA 2306 - SOLICITACAO"));
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("CCBCOID_2306_TERMO.PDF")).contains("TERMO"));
        const QStringList repetido = rodada.achados().filter(QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00005|E|"));
        ASSERT_EQ(repetido.size(), 1) << rodada.achados().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(repetido.first().contains(padrao)) << repetido.first().toStdString();
        const QByteArray inat = demo2025::ler(rodada.saida + QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.XML"));
        EXPECT_EQ(inat.count(padrao.toUtf8()), 2) << inat.toStdString();
        // Entry 0 of March, by SEQUENCIA: the daily fees of the routine ARREC-0315 (lines
        // 1 and 2), the adjustment (3 and 4) and the routine 88 (5 and 6); both routines'
        // lines keep their missing number in the ledger.
        const QByteArray diario = demo2025::ler(rodada.saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
        for (const char* n : {"1", "2", "5", "6"}) {
            const QByteArray linha = QByteArray(R"(LCDTCE_NUMLANCAMENTO="0" LCDTCE_NumSequencial=")") + n
                                     + QByteArray(R"(" MCC_Data="15/03/2023")");
            EXPECT_TRUE(diario.contains(linha)) << n;
        }
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        const TResultadoConsulta r = base.Consultar(
            QStringLiteral("SELECT COALESCE(SEQ_SAGRES, '0') FROM CONDIA_TCE WHERE DB = 1 AND SEQUENCIA IN (1014, 1015, 7303, 7304)"));
        ASSERT_EQ(r.linhas.size(), 4);
        for (const QVariantList& l : r.linhas)
            EXPECT_EQ(l.value(0).toString().trimmed(), QStringLiteral("0"));
    }
}

// Every load type of the layout for the city hall (the monthly load in January, March,
// April, June and December), and the initial and March loads of the pension institute.
INSTANTIATE_TEST_SUITE_P(Cargas2023, CargasDemo2023,
                         ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"}, Carga{TiposCarga::CargaInicial, "00"},
                                           Carga{TiposCarga::CargaMensal, "01"}, Carga{TiposCarga::CargaMensal, "03"},
                                           Carga{TiposCarga::CargaMensal, "04"}, Carga{TiposCarga::CargaMensal, "06"},
                                           Carga{TiposCarga::CargaMensal, "12"}, Carga{TiposCarga::DecretoLegislativo, "00"},
                                           Carga{TiposCarga::EspecialPpa, "00"}, Carga{TiposCarga::EspecialLdo, "00"},
                                           Carga{TiposCarga::EspecialLoa, "00"}, Carga{TiposCarga::EspecialGoverno, "00"},
                                           Carga{TiposCarga::EnvioImediato, "00"}, Carga{TiposCarga::ContratoConvenio, "03"},
                                           Carga{TiposCarga::Patrimonio, "04"}, Carga{TiposCarga::Encerramento, "13"},
                                           Carga{TiposCarga::CargaInicial, "00", "3"}, Carga{TiposCarga::CargaMensal, "03", "3"}),
                         [](const ::testing::TestParamInfo<Carga>& i) {
                             return QString(TiposCarga::Prefixo(i.param.tipo) + QLatin1String(i.param.mes)
                                            + (QLatin1String(i.param.entidade) == QLatin1String("1")
                                                   ? QString()
                                                   : QStringLiteral("Entidade") + QLatin1String(i.param.entidade)))
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace
