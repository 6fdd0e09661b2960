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

namespace {

using demo2025::Carga;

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

// The files that the demo gives rows in each load: the guidelines, budget, revenue and
// plan files, the journal and the bank accounts.
QStringList ComLinhas(const Carga& c)
{
    const auto lista = [](const char* nomes) { return QString::fromLatin1(nomes).split(QLatin1Char(' ')); };
    if (c.tipo == TiposCarga::PecasPlanejamento)
        return lista("LDO LDO_AMF_META_FISCAL LDO_AMF_RENUNCIA_REC_AUMEN_DES LDO_AMF_COMPENSACAO LDO_ARF_PASSIVO_RISCOS "
                     "DOTACAO LRF_ESTIMATIVA_IMPACTO LEI LEI_ALTERADA LOA LOA_UG_DETALHE ORGAO ORGAO_TIPO "
                     "UNIDADE_ORCAMENTARIA PREVISAO_RECEITA TRANSFERENCIA_FINANCEIRA_PRVST PPA PROGRAMA "
                     "PROGRAMA_CATEGORIA_ECONOMICA PLANO_ESTRATEGICO_PPA PLANO_ESTRATEGICO_OBJETIVO "
                     "PLANO_ESTRAT_OBJET_ORGAO PLANO_ESTRATEGICO_META PLANO_ESTRATEGICO_INDICADOR "
                     "PLANO_ESTRATEGICO_INICIATIVA PLANO_ESTRAT_INDIC_INIC");
    QStringList l = {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV")};
    if (c.tipo == TiposCarga::CargaMensal)
        l << QStringLiteral("LDO");
    if (QLatin1String(c.mes) == QLatin1String("01"))
        l << lista("ALTERACAO_LDO ALTERACAO_PPA LEI LRF_CRONOGRAMA_DESEMBOLSO LRF_META_ARRECADACAO PPA "
                   "PROGRAMA_CATEGORIA_ECONOMICA PLANO_ESTRATEGICO_OBJETIVO PLANO_ESTRAT_OBJET_ORGAO "
                   "PLANO_ESTRATEGICO_INICIATIVA");
    if (c.tipo == TiposCarga::CargaMensal && QLatin1String(c.mes) == QLatin1String("12"))
        l << lista("PLANO_ESTRAT_META_ACOMPANHAM PLANO_ESTRAT_OBJET_ACOMPANHAM PLANO_ESTRAT_INDIC_ACOMPANHAM PPA_EXECUCAO");
    if (c.tipo == TiposCarga::Encerramento || QLatin1String(c.mes) == QLatin1String("12"))
        l << QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV");
    if (QLatin1String(c.mes) == QLatin1String("03"))
        l << lista("ALTERACAO_LDO ALTERACAO_PPA ALTERACAO_LOA DOTACAO LRF_ESTIMATIVA_IMPACTO LEI LEI_ALTERADA ORGAO "
                   "ORGAO_TIPO UNIDADE_ORCAMENTARIA AGENCIA CONTA_BANCARIA_INATIVA CONTA_BANCARIA_INAT_DOCUMENTO");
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
    // The data folder with the PPA execution the exercise's screen keeps there.
    QTemporaryDir dados;
    ASSERT_TRUE(dados.isValid());
    {
        QFile execucao(dados.path() + QStringLiteral("/PPAExecucao.XML"));
        ASSERT_TRUE(execucao.open(QIODevice::WriteOnly));
        execucao.write(demo2025::ler(ORVEK_FONTE("/db/demo/dados/PPAExecucao.XML")).replace("@ANO@", "2023"));
    }
    rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{carga.tipo, QStringLiteral("1"), QString::fromLatin1(carga.mes),
                            ListasDoDespacho(TDmArqs_2023::Despacho2023()).value(carga.tipo)};
    p.ano = QStringLiteral("2023");
    p.particao = 1;
    const int mes = p.mes.toInt();
    if (mes >= 1 && mes <= 12)
        p.dia = QString::number(QDate(2023, mes, 1).daysInMonth());
    p.valores = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")},
                 {QStringLiteral("GerarAssinatura"), QStringLiteral("S")}};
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

    // The planning load's impact estimate of 2022 sends its own PDF under the run's name.
    if (carga.tipo == TiposCarga::PecasPlanejamento)
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("LRFEI_202300_00007.PDF")).contains("ESTIMATIVA 07"));

    if (QLatin1String(carga.mes) == QLatin1String("03")) {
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

// The planning and initial loads, the monthly load in January, March and December, and the closing load.
INSTANTIATE_TEST_SUITE_P(Cargas2023, CargasDemo2023,
                         ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"},
                                           Carga{TiposCarga::CargaInicial, "00"}, Carga{TiposCarga::CargaMensal, "01"},
                                           Carga{TiposCarga::CargaMensal, "03"}, Carga{TiposCarga::CargaMensal, "12"},
                                           Carga{TiposCarga::Encerramento, "13"}),
                         [](const ::testing::TestParamInfo<Carga>& i) {
                             return QString(TiposCarga::Prefixo(i.param.tipo) + QLatin1String(i.param.mes))
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace
