// Every load type of the 2025 layout on the demo built for the 2025 exercise,
// with every file of the load ticked: each file 2025 writes is saved, read back
// by our reader and by the independent one, and hashed; a placeholder only
// advances the progress; the files the 2025 build does not write yet (not in
// ArquivosEscritos of the 2025 value) are reported as not generated, and no
// other file is.
#include "support/fbtestdb.h"
#include "support/caminhos.h"
#include "support/leitorindependente.h"
#include "support/rodadageracao.h"
#include "app/packet/packetreader.h"
#include "generation/framework/hasharquivos.h"
#include "generation/y2025/demo2025_test.h"
#include "generation/y2025/demo2025teste.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using demo2025::Carga;
using demo2025::ler;

// The demo of the 2025 exercise, one database for the whole suite.
class CargasDemo2025 : public demo2025::TesteDemo {};

TEST_P(CargasDemo2025, EveryTickedFileIsWrittenAndReadBack)
{
    const Carga carga = GetParam();
    const QList<TItemDespacho> itens = TDmArqs_2025::Despacho2025().value(carga.tipo);
    ASSERT_FALSE(itens.isEmpty());
    QStringList tags;
    for (const TItemDespacho& i : itens)
        tags << i.tag;

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    fbtest::PedidoGeracao p{carga.tipo, QStringLiteral("1"), QString::fromLatin1(carga.mes), tags};
    p.ano = QStringLiteral("2025");
    // The monthly loads end on the month's last day, as the form sends it.
    const int mes = QString::fromLatin1(carga.mes).toInt();
    if (carga.tipo == TiposCarga::CargaMensal)
        p.dia = QString::number(QDate(2025, mes, 1).daysInMonth());
    p.particao = 1;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    p.valores.insert(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
    if (carga.tipo == TiposCarga::EnvioImediato)
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2025"));
    rodada.rodar<TDmArqs_2025>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    const QStringList registrados = ArquivosEscritos(TDmArqs_2025::Ano());
    QStringList naoGerados, esperadosNaoGerados;
    QSet<QString> escritos;
    for (const TItemDespacho& i : itens) {
        SCOPED_TRACE(i.tag.toStdString());
        const QString arquivo = i.tag + QStringLiteral(".XML");
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
        if (i.marcador) {
            EXPECT_EQ(linha, nullptr);
            EXPECT_FALSE(QFile::exists(rodada.saida + arquivo));
            continue;
        }
        if (!registrados.contains(i.tag))
            esperadosNaoGerados << i.tag;
        ASSERT_NE(linha, nullptr);
        EXPECT_TRUE(linha->concluida);
        if (linha->dados.status == TDmArqs::StatusArquivoNaoGerado) {
            naoGerados << i.tag;
            EXPECT_FALSE(QFile::exists(rodada.saida + arquivo));
            continue;
        }
        // A writer may leave a file out on purpose (PPA_EXECUCAO outside the
        // months that close a four-month period); any file it writes is read back.
        if (!QFile::exists(rodada.saida + arquivo))
            continue;
        ASSERT_FALSE(ler(rodada.saida + arquivo).isEmpty());
        escritos << arquivo;
        demo2025::ConferirLeitura(rodada.saida + arquivo);
    }
    // Each dispatched file moves the whole run's bar once.
    EXPECT_EQ(rodada.progresso.totalFeito, itens.size());
    EXPECT_TRUE(rodada.progresso.totalConcluido);
    naoGerados.sort();
    esperadosNaoGerados.sort();
    // Every file of the 2025 layout has its writer: none is left "not generated".
    EXPECT_TRUE(esperadosNaoGerados.isEmpty()) << esperadosNaoGerados.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(naoGerados.join(QLatin1Char(' ')).toStdString(), esperadosNaoGerados.join(QLatin1Char(' ')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == TDmArqs::CodigoArquivoNaoGerado) {
            EXPECT_FALSE(registrados.contains(r.Arquivo)) << r.problema.toStdString();
        }

    // The hash file: one line per file in the folder, the MD5 of its bytes.
    QSet<QString> comHash;
    for (const QByteArray& bruta : ler(rodada.saida + NomeArquivoHash).split('\n')) {
        if (bruta.isEmpty())
            continue;
        ASSERT_TRUE(bruta.endsWith('\r'));
        const QList<QByteArray> partes = bruta.chopped(1).split(';');
        ASSERT_EQ(partes.size(), 2) << bruta.toStdString();
        const QString nome = QString::fromUtf8(partes.at(0));
        EXPECT_EQ(partes.at(1),
                  QCryptographicHash::hash(ler(rodada.saida + nome), QCryptographicHash::Md5).toHex().toUpper())
            << nome.toStdString();
        comHash << nome;
    }
    QSet<QString> xmls;
    for (const QString& n : QDir(rodada.saida).entryList({QStringLiteral("*.XML")}, QDir::Files))
        xmls << n;
    EXPECT_EQ(comHash, xmls);
    EXPECT_TRUE(escritos.subtract(xmls).isEmpty());
}

// Loads run one after the other on one demo database, as an accountant would;
// the monthly load in January, June and December (the year's first month, one
// that closes no four-month period, the year's end).
INSTANTIATE_TEST_SUITE_P(
    TodasAsCargas, CargasDemo2025,
    ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"}, Carga{TiposCarga::CargaInicial, "01"},
                      Carga{TiposCarga::CargaMensal, "01"}, Carga{TiposCarga::CargaMensal, "06"},
                      Carga{TiposCarga::CargaMensal, "12"}, Carga{TiposCarga::DecretoLegislativo, "00"},
                      Carga{TiposCarga::EspecialGoverno, "00"}, Carga{TiposCarga::EspecialPpa, "00"},
                      Carga{TiposCarga::EspecialLdo, "00"}, Carga{TiposCarga::EspecialLoa, "00"},
                      Carga{TiposCarga::EnvioImediato, "03"}, Carga{TiposCarga::ContratoConvenio, "03"},
                      Carga{TiposCarga::Patrimonio, "04"}, Carga{TiposCarga::Encerramento, "13"}),
    [](const ::testing::TestParamInfo<Carga>& i) {
        return TiposCarga::Prefixo(i.param.tipo).chopped(1).toStdString() + "_" + i.param.mes;
    });

} // namespace
