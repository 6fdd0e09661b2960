// The loads of the 2023 layout on the demo built for the 2023 exercise
// (scripts/demo-db.sh --ano 2023: the exercise's rows, then db/demo/exercicio2023
// with the scripts its incluir.txt names), one database for the suite and the
// loads one after the other, every file of the load ticked: each file is
// written, read back by both readers and hashed, the hash file names exactly the
// files written, nothing is "not generated", and the journal, account, bank and
// debt files have rows where the demo gives them. In March the closed account
// whose two documents share the default name sends the first one's PDF and
// reports the second; December names only the statement whose PDF is stored.
#include "support/fbtestdb.h"
#include "support/caminhos.h"
#include "support/rodadageracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/cargasdemoteste.h"
#include "generation/y2025/demo2025_test.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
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

// The files of the journal, account, bank and debt layouts that the demo gives rows in each load.
QStringList ComLinhas(const Carga& c)
{
    QStringList l = {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV")};
    const QLatin1String mes(c.mes);
    if (c.tipo == TiposCarga::Encerramento || mes == QLatin1String("12"))
        l << QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV");
    if (c.tipo == TiposCarga::CargaInicial)
        l << QStringLiteral("CONCILIACAO_BANCARIA") << QStringLiteral("DIVIDA_PUBLICA")
          << QStringLiteral("DIVIDA_PUBLICA_SALDO") << QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT")
          << QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT");
    if (mes == QLatin1String("03"))
        l << QStringLiteral("AGENCIA") << QStringLiteral("CONTA_BANCARIA") << QStringLiteral("CONTA_BANCARIA_INATIVA")
          << QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO") << QStringLiteral("CONCILIACAO_BANCARIA")
          << QStringLiteral("DIVIDA_PUBLICA") << QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT")
          << QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT") << QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT")
          << QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA") << QStringLiteral("DECRETO");
    if (mes == QLatin1String("12"))
        l << QStringLiteral("CONCILIACAO_BANCARIA") << QStringLiteral("DIVIDA_PUBLICA")
          << QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA");
    return l;
}

TEST_P(CargasDemo2023, EveryTickedFileIsWrittenReadBackAndHashed)
{
    const Carga carga = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    ASSERT_TRUE(cargasdemo::RodarCargaComTudo<TDmArqs_2023>(rodada, db->params(), TDmArqs_2023::Despacho2023(), carga,
                                                            {2023, {}}, pasta.path()));
    for (const QString& tag : ComLinhas(carga))
        EXPECT_GT(cargasdemo::LinhasDoArquivo(rodada, tag), 0) << tag.toStdString();

    if (carga.tipo == TiposCarga::CargaInicial) {
        // No account is opened in month "00"; debt 3521's balance at the end of 2022 is the
        // only one dated before the exercise.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("CONTA_BANCARIA")), 0);
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("DIVIDA_PUBLICA_SALDO")), 1);
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("DIVIDA_PUBLICA_SALDO.XML"))
                        .contains(R"(DVPB_NumSequencial="3521" DVPBS_Saldo="1750000.00" DVPBS_QtdeParcelasRestantes="70")"));
    } else if (carga.tipo == TiposCarga::CargaMensal) {
        // The monthly loads send no debt balance.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("DIVIDA_PUBLICA_SALDO")), 0);
    }
    if (QLatin1String(carga.mes) == QLatin1String("12")) {
        // The precatory of December; debt 3521's liquidation of the month, not the one of
        // December 2022; account 2001's statement named and beside the file, its
        // reconciliation report (no PDF stored) not named.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("DIVIDA_PUBLICA")), 1);
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")), 1);
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML")).contains(R"(MDVPB_Data="11/12/2023")"));
        const QByteArray conciliacao = rodada.arquivo(QStringLiteral("CONCILIACAO_BANCARIA.XML"));
        EXPECT_TRUE(conciliacao.contains(R"(CNBCO_NomeArqPDFExtrato="EXTRATO_2001_1223.PDF")")) << conciliacao.toStdString();
        EXPECT_FALSE(conciliacao.contains("CONCIL_2001_1223")) << conciliacao.toStdString();
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("EXTRATO_2001_1223.PDF")).contains("DEZEMBRO 2023"));
    }
    if (QLatin1String(carga.mes) == QLatin1String("03")) {
        // The account opened in March is sent; the one registered on 01.01.2009 never is.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("CONTA_BANCARIA")), 1);
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("CONTA_BANCARIA.XML")).contains(R"(CCBCO_DataAbertura="04/03/2023")"));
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

// The initial load, the monthly load in January, March and December, and the closing load.
INSTANTIATE_TEST_SUITE_P(Cargas2023, CargasDemo2023,
                         ::testing::Values(Carga{TiposCarga::CargaInicial, "00"}, Carga{TiposCarga::CargaMensal, "01"},
                                           Carga{TiposCarga::CargaMensal, "03"}, Carga{TiposCarga::CargaMensal, "12"},
                                           Carga{TiposCarga::Encerramento, "13"}),
                         [](const ::testing::TestParamInfo<Carga>& i) {
                             return QString(TiposCarga::Prefixo(i.param.tipo) + QLatin1String(i.param.mes))
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace
