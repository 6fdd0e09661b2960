// Every load type of the 2024 layout on the demo built for the 2024 exercise
// (scripts/demo-db.sh --ano 2024: the exercise's rows, then db/demo/exercicio2024),
// one database for the suite and the loads one after the other, every file of the
// load ticked: each file is written, read back by both readers and hashed, the hash
// file names exactly the files written, nothing is "not generated", and the
// immediate-send load marks only its own bids sent.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "support/tabelasausentesteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "support/cargasdemoteste.h"
#include "generation/y2024/dmarqs2024.h"
#include "support/cargademoteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasdemo2024 {

namespace {

using demo2025::Carga;

class CargasDemo2024 : public cargasdemo::TesteDemoDoAno<2024>
{};

// The bids as "numlic:sent", those of entity 1 sent on 10/03/2024 in partition 1
// (the run's) apart from the others.
QPair<QStringList, QStringList> Licitacoes(const fb::ConnectParams& params)
{
    fb::Attachment att(params);
    TBaseGeracaoFb base(att);
    const TResultadoConsulta r = base.Consultar(
        QStringLiteral("SELECT NUMLIC, DB, EMPRESA, DTENVIO_TCE, COALESCE(ENVIOTCE, '-') FROM CADLIC ORDER BY DB, NUMLIC"));
    QPair<QStringList, QStringList> bids;
    for (const QVariantList& l : r.linhas) {
        const bool daRodada = l.value(1).toInt() == 1 && l.value(2).toInt() == 1 && l.value(3).toDate() == QDate(2024, 3, 10);
        (daRodada ? bids.first : bids.second) << l.value(0).toString() + QLatin1Char(':') + l.value(4).toString().trimmed();
    }
    return bids;
}

// The plan's, budget's and follow-up files the demo gives rows in the load
// (planning load, January, December).
QStringList PlanoComLinhas(const Carga& carga)
{
    const QString mes = QString::fromLatin1(carga.mes);
    if (carga.tipo == TiposCarga::PecasPlanejamento)
        return {QStringLiteral("PPA"),
                QStringLiteral("LDO"),
                QStringLiteral("DOTACAO"),
                QStringLiteral("LOA"),
                QStringLiteral("LRF_ESTIMATIVA_IMPACTO"),
                QStringLiteral("PLANO_ESTRATEGICO_META"),
                QStringLiteral("PLANO_ESTRATEGICO_INDICADOR")};
    if (carga.tipo == TiposCarga::CargaMensal && mes == QLatin1String("01"))
        return {QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("ALTERACAO_LOA")};
    if (carga.tipo == TiposCarga::CargaMensal && mes == QLatin1String("12"))
        return {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"),
                QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
                QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"),
                QStringLiteral("LRF_ESTIMATIVA_IMPACTO"),
                QStringLiteral("ALTERACAO_LOA"),
                QStringLiteral("ALTERACAO_PPA"),
                QStringLiteral("ALTERACAO_LDO"),
                QStringLiteral("PPA"),
                QStringLiteral("LDO")};
    return {};
}

TEST_P(CargasDemo2024, EveryTickedFileIsWrittenReadBackAndHashed)
{
    const Carga carga = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    cargasdemo::TOpcoesCarga opcoes{2024, {{QStringLiteral("DtEdital"), QStringLiteral("S")}}};
    if (carga.tipo == TiposCarga::EnvioImediato)
        opcoes.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2024"));
    const QPair<QStringList, QStringList> antes = Licitacoes(db->params());
    ASSERT_TRUE(cargasdemo::RodarCargaComTudo<TAnoDoValor<Ano2024>>(rodada, db->params(), Ano2024().despacho, carga, opcoes,
                                                                    pasta.path()));
    for (const QString& tag : PlanoComLinhas(carga))
        EXPECT_GT(cargasdemo::LinhasDoArquivo(rodada, tag), 0) << tag.toStdString();

    // Only the immediate-send load marks bids, and only its own.
    const QPair<QStringList, QStringList> depois = Licitacoes(db->params());
    EXPECT_EQ(depois.second, antes.second);
    if (carga.tipo == TiposCarga::EnvioImediato) {
        // The bid dates of the items and lotes: the retified tomada de preços (bid 2) on its
        // retification's day, the trading session judged by lote (bid 4) on its DATAE, though
        // the run asked for the notice's date.
        const struct
        {
            const char* arquivo;
            const char* numero;
            const char* data;
        } datas[] = {{"ITEM_PROC_LICIT.XML", "00000000002/2024", "05/03/2024"},
                     {"PROC_LICIT_LOTE.XML", "00000000004/2024", "16/02/2024"}};
        for (const auto& d : datas) {
            const QString pacote = QString::fromUtf8(demo2025::ler(rodada.saida + QLatin1String(d.arquivo)));
            const QRegularExpression linha(
                QStringLiteral("<ROW [^>]*PLIC_Numero=\"%1\"[^>]*/>").arg(QRegularExpression::escape(QLatin1String(d.numero))));
            int linhas = 0;
            for (auto it = linha.globalMatch(pacote); it.hasNext(); ++linhas)
                EXPECT_TRUE(it.next().captured(0).contains(QStringLiteral("PLIC_Data=\"%1\"").arg(QLatin1String(d.data))))
                    << d.arquivo;
            EXPECT_GT(linhas, 0) << d.arquivo << " " << pacote.toStdString();
        }
        ASSERT_FALSE(depois.first.isEmpty());
        for (const QString& l : depois.first)
            EXPECT_TRUE(l.endsWith(QLatin1String(":S"))) << l.toStdString();
    } else {
        EXPECT_EQ(depois.first, antes.first);
    }
}

// Without the court's tables in the program's folder, each file that reads the revenue
// catalogue or the fund-source list says so once, naming the 2024 table, and the run goes on.
TEST(TabelasAusentes2024, EachFileWarnsOnceNamingThe2024TableAndTheRunGoesOn)
{
    fbtest::TempDatabase base;
    {
        fb::Attachment att(base.params());
        fbtest::applyDemoScripts(att, 2024);
    }
    anoteste::ConferirTabelasAusentes<TAnoDoValor<Ano2024>>(base.params(), 2024, 1,
                                                            QStringLiteral("Tabela de Especificação Receitas 2024"),
                                                            QStringLiteral("Tabela de Dadire TCE-MT 2024"));
}

// Every load type once, the monthly load in January, June and December (the year's
// first month, one that closes no four-month period, the year's end), the contracts
// load in March and the assets load in April; the loads run in this order.
QList<Carga> TodasAsCargas2024()
{
    QList<Carga> cargas;
    for (const TTipoCarga& t : TiposCarga::Todos()) {
        if (t.texto == TiposCarga::CargaMensal)
            cargas << Carga{t.texto, "01"} << Carga{t.texto, "06"} << Carga{t.texto, "12"};
        else
            cargas << Carga{t.texto, t.texto == TiposCarga::ContratoConvenio ? "03"
                                     : t.texto == TiposCarga::Patrimonio     ? "04"
                                     : t.texto == TiposCarga::Encerramento   ? "13"
                                                                             : "00"};
    }
    return cargas;
}

INSTANTIATE_TEST_SUITE_P(
    Cargas2024, CargasDemo2024, ::testing::ValuesIn(TodasAsCargas2024()), [](const ::testing::TestParamInfo<Carga>& i) {
        return QString(TiposCarga::Prefixo(i.param.tipo) + QLatin1String(i.param.mes)).remove(QLatin1Char('-')).toStdString();
    });

// The journal, bank and public-debt files on the same demo, each load with these files
// ticked: the rows each file writes (-1: at least one), and no finding of the bank or
// public-debt files.
class ArquivosDemo2024 : public CargasDemo2024
{};

TEST_F(ArquivosDemo2024, EachLoadWritesTheJournalBankAndDebtFilesWithRows)
{
    struct Esperado
    {
        const char* tag;
        int linhas;
    };
    struct CargaDemo
    {
        QString tipo;
        const char* mes;
        QList<Esperado> arquivos;
    };
    const QList<CargaDemo> cargas = {
        // The initial load: the balances before the exercise; no account opened in month "00".
        {TiposCarga::CargaInicial,
         "00",
         {{"CONCILIACAO_BANCARIA", -1},
          {"CONTA_BANCARIA", 0},
          {"DIVIDA_PUBLICA", -1},
          {"DIVIDA_PUBLICA_SALDO", 1},
          {"LANCAMENTO_CONTABIL_DIARIO_TCE", -1},
          {"MOVIMENTO_CONTA_CONTABIL_ZOVEV", -1}}},
        // January: the branch and the account opened in the month, the debt inscribed in it; no balances.
        {TiposCarga::CargaMensal,
         "01",
         {{"AGENCIA", 1},
          {"CONCILIACAO_BANCARIA", -1},
          {"CONTA_BANCARIA", 1},
          {"DIVIDA_PUBLICA", 1},
          {"DIVIDA_PUBLICA_SALDO", 0},
          {"LANCAMENTO_CONTABIL_DIARIO_TCE", 2},
          {"MOVIMENTO_CONTA_CONTABIL_ZOVEV", -1},
          {"SALDO_CONTA_CONTABIL_ZOVEV", -1}}},
        // December: the account closed in the month with its three documents, the precatory, the
        // liquidation of debt 3521.
        {TiposCarga::CargaMensal,
         "12",
         {{"CONCILIACAO_BANCARIA", 3},
          {"CONTA_BANCARIA_INATIVA", 1},
          {"CONTA_BANCARIA_INAT_DOCUMENTO", 3},
          {"DIVIDA_PUBLICA", 1},
          {"DIVIDA_PUBLICA_SALDO", 0},
          {"LANCAMENTO_CONTABIL_DIARIO_TCE", -1},
          {"MOVIMENTO_CONTA_CONTABIL_ZOVEV", -1},
          {"MOVIMENTO_DIVIDA_PUBLICA", 1},
          {"SALDO_CONTA_CONTABIL_ZOVEV", -1}}},
        {TiposCarga::Encerramento,
         "13",
         {{"LANCAMENTO_CONTABIL_DIARIO_TCE", -1}, {"MOVIMENTO_CONTA_CONTABIL_ZOVEV", -1}, {"SALDO_CONTA_CONTABIL_ZOVEV", -1}}},
    };
    for (const CargaDemo& c : cargas) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.mes);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        fbtest::RodadaGeracao rodada;
        QStringList tags;
        for (const Esperado& e : c.arquivos)
            tags << QString::fromLatin1(e.tag);
        ASSERT_TRUE(cargasdemo::RodarCarga<TAnoDoValor<Ano2024>>(rodada, db->params(), {c.tipo, c.mes}, tags, {2024, {}},
                                                                 pasta.path()));
        for (const Esperado& e : c.arquivos) {
            SCOPED_TRACE(e.tag);
            ASSERT_TRUE(QFileInfo::exists(rodada.saida + QString::fromLatin1(e.tag) + QStringLiteral(".XML")));
            const qsizetype linhas = cargasdemo::LinhasDoArquivo(rodada, QString::fromLatin1(e.tag));
            if (e.linhas < 0)
                EXPECT_GT(linhas, 0);
            else
                EXPECT_EQ(linhas, e.linhas);
        }
        for (const QString& a : rodada.achados())
            EXPECT_FALSE(a.startsWith(QLatin1String("CONCILIACAO")) || a.startsWith(QLatin1String("CONTA_BANCARIA"))
                         || a.startsWith(QLatin1String("DIVIDA_PUBLICA")) || a.startsWith(QLatin1String("AGENCIA")))
                << a.toStdString();
        if (QLatin1String(c.mes) == QLatin1String("12")) {
            // December's statement of account 2001 is named and goes beside the file.
            EXPECT_TRUE(rodada.arquivo(QStringLiteral("CONCILIACAO_BANCARIA.XML"))
                            .contains(R"(CNBCO_NomeArqPDFExtrato="EXTRATO_2001_1224.PDF")"));
            EXPECT_TRUE(QFileInfo::exists(rodada.saida + QStringLiteral("EXTRATO_2001_1224.PDF")));
        }
    }
}

} // namespace

} // namespace teste_cargasdemo2024
