// The loads of the 2022 layout on the demo built for the 2022 exercise
// (scripts/demo-db.sh --ano 2022: the exercise's rows, then db/demo/exercicio2022
// with the plan 2022-2025 its incluir.txt names), one database for the suite and
// the loads one after the other, every file of the load ticked, through the
// years' one body of checks (tests/support/cargasdemoteste.h); in March the journal's
// lines carry the entry numbers the ledger's numbering gives them. And a court reference
// table missing from the court program's folder, or unreadable, ends the 2022 run
// naming table and folder, where the newer layouts warn and go on.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/y2022/dmarqs2022.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"
#include "app/packet/packetreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasdemo2022 {

namespace {

using demo2025::Carga;

class CargasDemo2022 : public cargasdemo::TesteDemoDoAno<2022>
{};

// The plan, guidelines and budget files the demo gives rows in the load: the plan
// 2022-2025 in its first year, the LDO of 2022, the budget; December's goal
// follow-ups (the goals' 2022 values).
const std::vector<cargasdemo::TLinhasDaCarga> Linhas2022 = {
    {"Pla", "PPA PROGRAMA PROJETO_ATIVIDADE LDO DOTACAO LOA ORGAO UNIDADE_ORCAMENTARIA PREVISAO_RECEITA "
            "PLANO_ESTRATEGICO_META PLANO_ESTRATEGICO_INDICADOR"},
    {"Mes12", "PLANO_ESTRAT_META_ACOMPANHAM LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV"},
    {"Ini", "LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV"},
};

// A journal line of the demo (its text and account) with the entry number it must
// carry, as the count of numbers the run drew up to it, and its place in the entry.
struct LinhaNumerada
{
    const char* historico;
    const char* conta;
    int numeroSorteado;
    int sequencial;
};

// The March ledger of the 2022 demo (db/demo/exercicio2022/426_diario_numeracao.sql
// beside the March entries of the other exercises' scripts), numbered in this
// order: the unnumbered lines per date (03.03 the 1st number, 04.03 the 2nd, the
// class-10 group of 15.03 the 3rd); the unnumbered fund-group lines of 03.03, group
// 1 the 4th and group 2 the 5th; the unbalanced entries per date (7400 and 7401 of
// 08.03 together the 6th, 25.03 the 7th, 27.03 the 8th); the class-13 fund-group
// lines of 09.03 under one entry, group 1 the 9th and group 3 the 10th; the
// unbalanced fund-group entries per date and group (7420 and 7421 of 11.03 the
// 11th, 25.03 the 12th, 27.03 the 13th); the month's entries still unbalanced then
// (the 7th, 8th, 12th and 13th) balance together and become the 14th.
QList<LinhaNumerada> NumeracaoDoDiario(const Carga& c)
{
    if (c.tipo != TiposCarga::CargaMensal || QLatin1String(c.mes) != QLatin1String("03"))
        return {};
    return {
        {"ARRECADACAO DE IPTU - COTA UNICA", "11111010100", 1, 1},
        {"ARRECADACAO DE IPTU - COTA UNICA", "41121010100", 1, 2},
        {"ARRECADACAO DE IPTU - DIVIDA ATIVA", "11111010100", 1, 3},
        {"ARRECADACAO DE IPTU - DIVIDA ATIVA", "41121010100", 1, 4},
        {"RECOLHIMENTO DAS CONSIGNACOES RETIDAS - FEVEREIRO", "21881010100", 2, 1},
        {"RECOLHIMENTO DAS CONSIGNACOES RETIDAS - FEVEREIRO", "11111010100", 2, 2},
        {"ARRECADACAO DIARIA DE TAXAS", "11111010100", 3, 1},
        {"ARRECADACAO DIARIA DE TAXAS", "41121010100", 3, 2},
        {"CONTROLE DA FONTE - IPTU COTA UNICA", "72111010000", 4, 1},
        {"CONTROLE DA FONTE - IPTU COTA UNICA", "82111010000", 4, 2},
        {"CONTROLE DA FONTE - IPTU DIVIDA ATIVA", "72111010000", 5, 1},
        {"CONTROLE DA FONTE - IPTU DIVIDA ATIVA", "82111010000", 5, 2},
        {"ARRECADACAO DE IPTU - PARCELAS", "11111010100", 6, 1},
        {"ARRECADACAO DE IPTU - PARCELAS", "41121010100", 6, 2},
        {"ARRECADACAO DE IPTU - PARCELAS (COMPLEMENTO)", "41121010100", 6, 3},
        {"CONTROLE DAS FONTES - REPASSES DO ESTADO", "72111010000", 9, 1},
        {"CONTROLE DAS FONTES - REPASSES DO ESTADO", "82111010000", 9, 2},
        {"CONTROLE DAS FONTES - REPASSES DO ESTADO", "72111010000", 10, 1},
        {"CONTROLE DAS FONTES - REPASSES DO ESTADO", "82111010000", 10, 2},
        {"CONTROLE DA FONTE - ISSQN", "72111010000", 11, 1},
        {"CONTROLE DA FONTE - ISSQN", "82111010000", 11, 2},
        {"FOLHA DE PAGAMENTO - MARCO", "33111010100", 14, 1},
        {"FOLHA DE PAGAMENTO - MARCO", "11111010100", 14, 2},
        {"ARRECADAÇÃO DE IPTU DO MÊS", "62120000000", 14, 3},
        {"ARRECADAÇÃO DE IPTU DO MÊS", "82111010000", 14, 4},
        {"DEVOLUÇÃO DE TARIFA BANCÁRIA", "11111190100", 14, 5},
        {"DEVOLUÇÃO DE TARIFA BANCÁRIA", "82111010000", 14, 6},
    };
}

// The journal's lines as "text|account|number|place in the entry", in file order.
QStringList LinhasDoDiario(const QString& arquivo)
{
    const DataPacket p = loadPacketFile(arquivo);
    QStringList linhas;
    for (int r = 0; r < p.rowCount(); ++r)
        linhas << QStringList{p.value(r, "LCDTCE_Historico").toString(), p.value(r, "ECTCE_Codigo").toString(),
                              p.value(r, "LCDTCE_NUMLANCAMENTO").toString(), p.value(r, "LCDTCE_NumSequencial").toString()}
                      .join(QLatin1Char('|'));
    return linhas;
}

TEST_P(CargasDemo2022, EveryTickedFileIsWrittenReadBackAndHashed)
{
    const Carga carga = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const qint64 geradorAntes
        = fbtest::LinhasDaConsulta(db->params(), QStringLiteral("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 0) FROM RDB$DATABASE"))
              .value(0)
              .toLongLong();
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(cargasdemo::RodarCargaDoAno<TAnoDoValor<Ano2022>>(
        rodada, pasta.path(), db->params(), 2022, carga, cargasdemo::ComLinhasDaTabela(Linhas2022, carga)));

    const QList<LinhaNumerada> numeracao = NumeracaoDoDiario(carga);
    if (numeracao.isEmpty())
        return;
    const QStringList diario = LinhasDoDiario(rodada.saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
    QMap<qint64, int> linhasPorNumero;
    for (const LinhaNumerada& l : numeracao) {
        const qint64 numero = geradorAntes + l.numeroSorteado;
        ++linhasPorNumero[numero];
        const QString linha = QStringList{QString::fromUtf8(l.historico), QString::fromLatin1(l.conta),
                                          QString::number(numero), QString::number(l.sequencial)}
                                  .join(QLatin1Char('|'));
        EXPECT_EQ(diario.count(linha), 1) << linha.toStdString() << "\n" << diario.join(QLatin1Char('\n')).toStdString();
    }
    // No other line of the month shares these numbers.
    for (auto it = linhasPorNumero.cbegin(); it != linhasPorNumero.cend(); ++it) {
        const QString numero = QLatin1Char('|') + QString::number(it.key()) + QLatin1Char('|');
        EXPECT_EQ(std::count_if(diario.cbegin(), diario.cend(), [&](const QString& l) { return l.contains(numero); }), it.value())
            << it.key();
    }
}

// Every load type of the layout, the monthly load in January, March, June and
// December, in this order.
INSTANTIATE_TEST_SUITE_P(Cargas2022, CargasDemo2022,
                         ::testing::ValuesIn(cargasdemo::Cargas("Pla00 Ini00 Mes01 Mes03 Mes06 Mes12 "
                                                                "Dec00 Ppa00 Ldo00 Loa00 Gov00 Ime00 Con03 Pat04 Enc13")),
                         cargasdemo::NomeDaCarga);

// The 2022 value with the newer layouts' handling of a missing reference table:
// each file that reads it warns and goes on.
struct Modulo2022TabelaAusenteAvisa
{
    static TAnoLayout Ano()
    {
        TAnoLayout v = Ano2022();
        v.politica.tabelaAusenteEncerraRodada = false;
        return v;
    }
};

// A court reference table and a file of a load that reads it.
struct TabelaDoArquivo
{
    const char* tabela;
    QString tipo;
    const char* mes;
    const char* arquivo;
};

void PrintTo(const TabelaDoArquivo& t, std::ostream* os)
{
    *os << t.tabela << " " << t.arquivo;
}

class TabelaAusente2022 : public cargasdemo::TesteDemoDoAno<2022, TabelaDoArquivo>
{};

// The court's folder of the demo without one table (`sem`), or with it unreadable
// (`corrompida`), in `pasta`.
QString PastaDoTribunal(const QTemporaryDir& pasta, const QString& tabela, bool corrompida)
{
    const QDir demo(ORVEK_FONTE("/db/demo/aplic"));
    for (const QString& n : demo.entryList({QStringLiteral("*.XML")}, QDir::Files)) {
        if (QFileInfo(n).completeBaseName().compare(tabela, Qt::CaseInsensitive) == 0) {
            if (corrompida) {
                QFile f(pasta.filePath(n));
                EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIE");
            }
            continue;
        }
        EXPECT_TRUE(QFile::copy(demo.filePath(n), pasta.filePath(n))) << n.toStdString();
    }
    return pasta.path() + QLatin1Char('/');
}

TEST_P(TabelaAusente2022, EndsTheRunNamingTableAndFolderAndWithTheSwitchOffTheFileWarns)
{
    const TabelaDoArquivo caso = GetParam();
    const QString tabela = QString::fromLatin1(caso.tabela);
    const QString arquivo = QString::fromLatin1(caso.arquivo);
    cargasdemo::TOpcoesCarga opcoes{2022, {}};
    if (caso.tipo == TiposCarga::EnvioImediato)
        opcoes.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2022"));
    for (const bool corrompida : {false, true}) {
        SCOPED_TRACE(corrompida ? "unreadable" : "missing");
        QTemporaryDir saida, tribunal;
        ASSERT_TRUE(saida.isValid() && tribunal.isValid());
        const QString pastaTribunal = PastaDoTribunal(tribunal, tabela, corrompida);
        const Carga carga{caso.tipo, caso.mes};
        {
            fbtest::RodadaGeracao rodada;
            rodada.ambiente.pathAplic = pastaTribunal;
            try {
                cargasdemo::RodarCarga<TAnoDoValor<Ano2022>>(rodada, db->params(), carga, {arquivo}, opcoes,
                                                             saida.filePath(QStringLiteral("ligada")));
                ADD_FAILURE() << "the run went on without " << caso.tabela;
            } catch (const ErroGeracao& e) {
                // The message names the table and the folder it was looked for in.
                const QString m = e.mensagem();
                EXPECT_TRUE(m.contains(tabela + QStringLiteral(".xml"), Qt::CaseInsensitive)) << m.toStdString();
                EXPECT_TRUE(m.contains(pastaTribunal)) << m.toStdString();
            }
            EXPECT_FALSE(QFileInfo::exists(saida.filePath(QStringLiteral("ligada/") + arquivo + QStringLiteral(".XML"))));
        }
        {
            // Switched off, the file records its ".0000" warning and is written.
            fbtest::RodadaGeracao rodada;
            rodada.ambiente.pathAplic = pastaTribunal;
            ASSERT_TRUE(cargasdemo::RodarCarga<Modulo2022TabelaAusenteAvisa>(rodada, db->params(), carga, {arquivo}, opcoes,
                                                                             saida.filePath(QStringLiteral("desligada"))));
            EXPECT_EQ(rodada.achados().filter(arquivo + QStringLiteral(".0000|A|")).size(), 1)
                << rodada.achados().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(QFileInfo::exists(rodada.saida + arquivo + QStringLiteral(".XML")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelas, TabelaAusente2022,
    ::testing::Values(
        TabelaDoArquivo{"BANCO", TiposCarga::CargaMensal, "03", "AGENCIA"},
        TabelaDoArquivo{"ESPECIFICACAO_RECEITA_2022", TiposCarga::PecasPlanejamento, "00", "PREVISAO_RECEITA"},
        TabelaDoArquivo{"ELENCO_ZIDUZE_ZOVEV_2022", TiposCarga::CargaMensal, "03", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"},
        TabelaDoArquivo{"SUBELEMENTO_DESPESA", TiposCarga::CargaMensal, "03", "ITEM_LIQUIDACAO_EMPENHO"},
        TabelaDoArquivo{"MUNICIPIO", TiposCarga::CargaMensal, "03", "CADASTRO_GERAL"},
        TabelaDoArquivo{"CARGO_FUNCAO_PESSOAL", TiposCarga::Patrimonio, "04", "DIARIA"},
        TabelaDoArquivo{"PROC_LICIT_TIPO_DOCUMENTO", TiposCarga::EnvioImediato, "00", "PROCESSO_LICITATORIO_DOCUMENTO"}),
    [](const ::testing::TestParamInfo<TabelaDoArquivo>& i) { return std::string(i.param.arquivo); });

} // namespace

} // namespace teste_cargasdemo2022
