#pragma once
// For the demo-load tests of the layout years (header-only; the libraries do not
// use it): the one body of checks every year's end-to-end run goes through. A load
// on a year's demo with every file of its dispatch ticked, each file written even
// without rows and signed; then every dispatched file has its finished row in the
// form's list, none "not generated" but the files the year has no writer for yet, a
// placeholder leaves no row and no file, each file written is read back by our
// reader and by the independent one, every dispatched file moves the run's bar
// once, and the hash file names exactly the XML files of the folder, each with its
// MD5.
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/anolayout.h"
#include "generation/framework/hasharquivos.h"
#include "support/cargademoteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cargasdemo {

// What a year's loads add to the common request (the year, options such as the
// notice date, the send date of the immediate-send load), and the files of its
// dispatch the year has no writer for yet (the run reports them "not generated").
struct TOpcoesCarga
{
    TOpcoesCarga(int ano_, QMap<QString, QString> valores_ = {}, QStringList semEscritor_ = {})
        : ano(ano_), valores(std::move(valores_)), semEscritor(std::move(semEscritor_))
    {
    }
    int ano = 0;
    QMap<QString, QString> valores;
    QStringList semEscritor;
};

// The scripts of the demo of exercise `ano` beyond the exercise's rows
// (db/demo/exercicio): db/demo/exercicio<ano>'s own and those of other exercises
// its incluir.txt names, in the order of their file names, as scripts/demo-db.sh
// runs them.
inline QStringList ScriptsDoExercicio(int ano)
{
    const QString demo = ORVEK_FONTE("/db/demo");
    const QString pasta = demo + QStringLiteral("/exercicio%1").arg(ano);
    QStringList scripts;
    for (const QFileInfo& f : QDir(pasta).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        scripts << f.filePath();
    QFile lista(pasta + QStringLiteral("/incluir.txt"));
    if (lista.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString& linha : QString::fromUtf8(lista.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString caminho = demo + QLatin1Char('/') + linha.trimmed();
            EXPECT_TRUE(QFileInfo::exists(caminho)) << caminho.toStdString();
            scripts << caminho;
        }
    std::sort(scripts.begin(), scripts.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
    return scripts;
}

// The demo of exercise `ano` as scripts/demo-db.sh --ano builds it: the exercise's
// rows, then the scripts of ScriptsDoExercicio, the year put in.
inline void AplicarDemo(const fbtest::TempDatabase& db, int ano)
{
    fb::Attachment att(db.params());
    fbtest::applyDemoScripts(att, ano);
    for (const QString& f : ScriptsDoExercicio(ano)) {
        QFile arquivo(f);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString(u"cannot read " + f).toStdString());
        fb::runScript(att, QString::fromUtf8(arquivo.readAll()).replace(QStringLiteral("@ANO@"), QString::number(ano)),
                      QFileInfo(f).fileName());
    }
}

// The demo of exercise `Ano` (AplicarDemo), one database for each suite, its cases
// run one after the other on it.
template <int Ano, class Caso = demo2025::Carga>
class TesteDemoDoAno : public ::testing::TestWithParam<Caso>
{
protected:
    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        AplicarDemo(*db, Ano);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static inline fbtest::TempDatabase* db = nullptr;
};

// The hash file's names, each checked against the MD5 of the file it names.
inline QStringList NomesDoHash(const QString& pasta)
{
    QStringList nomes;
    for (const QByteArray& linha : demo2025::ler(pasta + NomeArquivoHash).split('\n')) {
        if (linha.isEmpty())
            continue;
        const qsizetype ponto = linha.indexOf(';');
        const QString nome = QString::fromUtf8(linha.left(ponto));
        EXPECT_EQ(linha.mid(ponto + 1),
                  QCryptographicHash::hash(demo2025::ler(pasta + nome), QCryptographicHash::Md5).toHex().toUpper() + '\r')
            << nome.toStdString();
        nomes << nome;
    }
    nomes.sort();
    return nomes;
}

// Runs `carga` on the demo with the files `tags` ticked, each written even without
// rows, signed, the demo's court folder unless the run names another; false (and a
// failure) when the run failed.
template <class Modulo>
bool RodarCarga(fbtest::RodadaGeracao& rodada, const fb::ConnectParams& banco, const demo2025::Carga& carga,
                const QStringList& tags, const TOpcoesCarga& opcoes, const QString& pasta)
{
    if (rodada.ambiente.pathAplic.isEmpty())
        rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    fbtest::PedidoGeracao p{carga.tipo, QString::fromLatin1(carga.entidade), QString::fromLatin1(carga.mes), tags};
    p.ano = QString::number(opcoes.ano);
    p.particao = 1;
    // The form sends the month's last day for the loads of a month, "00" otherwise.
    const int mes = p.mes.toInt();
    if ((carga.tipo == TiposCarga::CargaMensal || carga.tipo == TiposCarga::ContratoConvenio
         || carga.tipo == TiposCarga::Patrimonio)
        && mes >= 1 && mes <= 12)
        p.dia = QString::number(QDate(opcoes.ano, mes, 1).daysInMonth());
    p.valores = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")},
                 {QStringLiteral("GerarAssinatura"), QStringLiteral("S")}};
    p.valores.insert(opcoes.valores);
    rodada.rodar<Modulo>(banco, p, pasta);
    EXPECT_TRUE(rodada.resultado);
    return rodada.resultado;
}

// What a load gave: the files written (in the dispatch's order) and those of its
// list it left out on purpose (PPA_EXECUCAO outside the months that close a
// four-month period, and the other files a run has no place for).
struct TArquivosDaCarga
{
    QStringList escritos;
    QStringList semArquivo;
};

// The checks every load must pass (above), on the run `rodada` made of the files
// `itens` of its dispatch, `semEscritor` those without a writer yet.
inline TArquivosDaCarga ConferirCarga(const fbtest::RodadaGeracao& rodada, const QList<TItemDespacho>& itens,
                                      const QStringList& semEscritor = {})
{
    TArquivosDaCarga r;
    QStringList naoGerados, esperadosNaoGerados;
    for (const TItemDespacho& i : itens) {
        SCOPED_TRACE(i.tag.toStdString());
        const QString arquivo = i.tag + QStringLiteral(".XML");
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
        if (i.marcador) {
            EXPECT_EQ(linha, nullptr);
            EXPECT_FALSE(QFileInfo::exists(rodada.saida + arquivo));
            continue;
        }
        if (semEscritor.contains(i.tag) && !esperadosNaoGerados.contains(i.tag))
            esperadosNaoGerados << i.tag;
        EXPECT_NE(linha, nullptr);
        if (!linha)
            continue;
        EXPECT_TRUE(linha->concluida);
        if (linha->dados.status == TDmArqs::StatusArquivoNaoGerado) {
            // A file its writer refused reads "not generated" too, its error in
            // the run's log saying why; only the others stand for a missing writer.
            bool recusado = false;
            for (const TRegistroLog& l : rodada.log.Registros())
                recusado
                    = recusado
                      || (l.Arquivo == i.tag && l.tipo == QLatin1String("E") && l.erro != TDmArqs::CodigoArquivoNaoGerado);
            if (!recusado && !naoGerados.contains(i.tag))
                naoGerados << i.tag;
            EXPECT_FALSE(QFileInfo::exists(rodada.saida + arquivo));
            continue;
        }
        if (r.escritos.contains(arquivo) || r.semArquivo.contains(i.tag))
            continue;
        if (!QFileInfo::exists(rodada.saida + arquivo)) {
            r.semArquivo << i.tag;
            continue;
        }
        EXPECT_FALSE(demo2025::ler(rodada.saida + arquivo).isEmpty());
        r.escritos << arquivo;
        demo2025::ConferirLeitura(rodada.saida + arquivo);
    }
    // Each dispatched file moves the whole run's bar once, a placeholder too.
    EXPECT_EQ(rodada.progresso.totalFeito, itens.size());
    EXPECT_TRUE(rodada.progresso.totalConcluido);
    naoGerados.sort();
    esperadosNaoGerados.sort();
    EXPECT_EQ(naoGerados.join(QLatin1Char(' ')).toStdString(), esperadosNaoGerados.join(QLatin1Char(' ')).toStdString());
    for (const TRegistroLog& l : rodada.log.Registros())
        if (l.erro == TDmArqs::CodigoArquivoNaoGerado) {
            EXPECT_TRUE(semEscritor.contains(l.Arquivo)) << l.problema.toStdString();
        }
    const QStringList naPasta = QDir(rodada.saida).entryList({QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
    EXPECT_EQ(NomesDoHash(rodada.saida), naPasta);
    QStringList escritos = r.escritos;
    escritos.sort();
    EXPECT_EQ(escritos, naPasta);
    return r;
}

// Runs `carga` with every file of `despacho` ticked and checks what every load must
// give (ConferirCarga); false when the run failed.
template <class Modulo>
bool RodarCargaComTudo(fbtest::RodadaGeracao& rodada, const fb::ConnectParams& banco, const TTabelaDespacho& despacho,
                       const demo2025::Carga& carga, const TOpcoesCarga& opcoes, const QString& pasta)
{
    if (!RodarCarga<Modulo>(rodada, banco, carga, ListasDoDespacho(despacho).value(carga.tipo), opcoes, pasta))
        return false;
    ConferirCarga(rodada, despacho.value(carga.tipo), opcoes.semEscritor);
    return true;
}

// A load of the demo of the exercise `opcoes.ano` as the form starts it on the demo
// installation: the exercise's data folder holding the PPA execution its screen keeps
// there, the immediate-send load on the demo bids' send date (10 March); then
// RodarCargaComTudo.
template <class Modulo>
bool RodarCargaDaDemo(fbtest::RodadaGeracao& rodada, const fb::ConnectParams& banco, const TTabelaDespacho& despacho,
                      const demo2025::Carga& carga, TOpcoesCarga opcoes, const QString& pasta)
{
    QTemporaryDir dados;
    EXPECT_TRUE(dados.isValid());
    {
        QFile execucao(dados.path() + QStringLiteral("/PPAExecucao.XML"));
        EXPECT_TRUE(execucao.open(QIODevice::WriteOnly));
        execucao.write(
            demo2025::ler(ORVEK_FONTE("/db/demo/dados/PPAExecucao.XML")).replace("@ANO@", QByteArray::number(opcoes.ano)));
    }
    rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
    if (carga.tipo == TiposCarga::EnvioImediato && !opcoes.valores.contains(QStringLiteral("DTEMP")))
        opcoes.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.%1").arg(opcoes.ano));
    const bool ok = RodarCargaComTudo<Modulo>(rodada, banco, despacho, carga, opcoes, pasta);
    rodada.ambiente.pastaDados.clear();
    return ok;
}

// The rows of a written file (0 when it is missing).
inline qsizetype LinhasDoArquivo(const fbtest::RodadaGeracao& rodada, const QString& tag)
{
    return rodada.arquivo(tag + QStringLiteral(".XML")).count("<ROW ");
}

// A load of the demo of the exercise `ano` run into `pasta` by the module's own year value
// (RodarCargaDaDemo, every file ticked, only the files the year does not write yet reported
// without writer), then each file of `comLinhas` written with rows (call it under
// ASSERT_NO_FATAL_FAILURE).
template <class Modulo>
void RodarCargaDoAno(fbtest::RodadaGeracao& rodada, const QString& pasta, const fb::ConnectParams& banco, int ano,
                     const demo2025::Carga& carga, const QStringList& comLinhas)
{
    const TAnoLayout& v = Modulo::Ano();
    ASSERT_TRUE(RodarCargaDaDemo<Modulo>(rodada, banco, v.despacho, carga,
                                         {ano, {}, QStringList(v.naoEscritos.cbegin(), v.naoEscritos.cend())}, pasta))
        << rodada.achados().join(QLatin1Char('\n')).toStdString();
    for (const QString& tag : comLinhas)
        EXPECT_GT(LinhasDoArquivo(rodada, tag), 0) << tag.toStdString();
}

// The same in a folder of its own, the run left behind.
template <class Modulo>
void ConferirCargaDoAno(const fb::ConnectParams& banco, int ano, const demo2025::Carga& carga, const QStringList& comLinhas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    RodarCargaDoAno<Modulo>(rodada, pasta.path(), banco, ano, carga, comLinhas);
}

// A load's test name: its prefix and month ("Mes01", "Ini00"), and its entity when
// the run is not the city hall's ("Ini00Entidade3").
inline std::string NomeDaCarga(const ::testing::TestParamInfo<demo2025::Carga>& i)
{
    const QLatin1String entidade(i.param.entidade);
    return QString(TiposCarga::Prefixo(i.param.tipo) + QLatin1String(i.param.mes)
                   + (entidade == QLatin1String("1") ? QString() : QStringLiteral("Entidade") + entidade))
        .remove(QLatin1Char('-'))
        .toStdString();
}

// A row of the files a year's demo gives rows in: the loads, a space between, each as Cargas
// names it ("Mes01", "Ini00/3") or by its prefix alone for every month of the city hall's load
// ("Pla", "Mes"), and the files, a space between.
struct TLinhasDaCarga
{
    const char* cargas;
    const char* arquivos;
};

// The files of the rows of `tabela` that name the load `c`, in the table's order, each once.
inline QStringList ComLinhasDaTabela(const std::vector<TLinhasDaCarga>& tabela, const demo2025::Carga& c)
{
    const QString prefixo = TiposCarga::Prefixo(c.tipo);
    const QLatin1String mes(c.mes);
    const QLatin1String entidade(c.entidade);
    const auto nomeia = [&](const QString& carga) {
        const QString tipoMes = carga.section(QLatin1Char('/'), 0, 0);
        EXPECT_TRUE(std::any_of(TiposCarga::Todos().cbegin(), TiposCarga::Todos().cend(), [&](const TTipoCarga& t) {
            return t.prefixo == tipoMes.left(3) + QLatin1Char('-');
        })) << carga.toStdString();
        const QString daCarga = carga.section(QLatin1Char('/'), 1);
        return prefixo == tipoMes.left(3) + QLatin1Char('-') && (tipoMes.size() == 3 || tipoMes.mid(3) == mes)
               && (daCarga.isEmpty() ? entidade == QLatin1String("1") : daCarga == entidade);
    };
    QStringList l;
    for (const TLinhasDaCarga& linha : tabela) {
        const QStringList cargas = QString::fromLatin1(linha.cargas).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (std::any_of(cargas.cbegin(), cargas.cend(), nomeia))
            l << QString::fromLatin1(linha.arquivos).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    l.removeDuplicates();
    return l;
}

// The month "00" to "13" of a load.
inline const char* MesDaCarga(int mes)
{
    static const char* const meses[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13"};
    EXPECT_TRUE(mes >= 0 && mes <= 13) << mes;
    return meses[mes >= 0 && mes <= 13 ? mes : 0];
}

// The loads "Pla00 Ini00 Mes01 Ini00/3 ..." in that order: each load's prefix and
// month, and its entity after a slash when it is not entity 1.
inline std::vector<demo2025::Carga> Cargas(const char* cargas)
{
    static const char* const entidades[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::vector<demo2025::Carga> l;
    for (const QString& c : QString::fromLatin1(cargas).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString tipo;
        for (const TTipoCarga& t : TiposCarga::Todos())
            if (t.prefixo == c.left(3) + QLatin1Char('-'))
                tipo = t.texto;
        EXPECT_FALSE(tipo.isEmpty()) << c.toStdString();
        const int entidade = c.section(QLatin1Char('/'), 1).isEmpty() ? 1 : c.section(QLatin1Char('/'), 1).toInt();
        EXPECT_TRUE(entidade >= 0 && entidade <= 9) << c.toStdString();
        l.push_back(demo2025::Carga{tipo, MesDaCarga(c.mid(3, 2).toInt()),
                                    entidades[entidade >= 0 && entidade <= 9 ? entidade : 1]});
    }
    return l;
}

} // namespace cargasdemo
