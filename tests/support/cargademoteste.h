#pragma once
// The demo of the 2025 exercise, as scripts/demo-db.sh --ano 2025 builds it (the
// exercise's rows for 2025, then the rows of that exercise alone), shared by the
// tests that run a load on it: one database per test suite, a load per case.
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "app/packet/packetreader.h"
#include "support/demo2025teste.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace demo2025 {

using fbtest::ler;

// A load type and its month.
struct Carga
{
    QString tipo;
    const char* mes;
    // The entity the load runs for.
    const char* entidade = "1";
};

inline void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.tipo.toStdString() << " " << c.mes << " " << c.entidade;
}

// The packet written is read back with as many rows by our reader and by the
// independent one; its row count.
inline qsizetype ConferirLeitura(const QString& caminho)
{
    const qsizetype linhas = ler(caminho).count("<ROW ");
    EXPECT_EQ(loadPacketFile(caminho).rowCount(), linhas);
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(caminho);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(linhas))) << l.saida.toStdString();
    return linhas;
}

// The run wrote `arquivo` (the file's name with its extension): it has its progress line, not
// one of "ARQUIVO NÃO GERADO!" (call it under ASSERT_NO_FATAL_FAILURE).
inline void ConferirGerado(const fbtest::RodadaGeracao& rodada, const QString& arquivo)
{
    const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
    ASSERT_NE(linha, nullptr);
    EXPECT_NE(linha->dados.status, TDmArqs::StatusArquivoNaoGerado);
}

class TesteDemo : public ::testing::TestWithParam<Carga>
{
protected:
    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fbtest::AplicarDemo2025(*db);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    // The load on the demo for entity 1 of partition 1 with the files ticked, every
    // one written even without rows, signed, into `pasta` (the send date of the
    // immediate-send load being the demo bids').
    static void Rodar(fbtest::RodadaGeracao& rodada, const Carga& carga, const QStringList& tags, const QString& pasta)
    {
        rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
        fbtest::PedidoGeracao p{carga.tipo, QStringLiteral("1"), QString::fromLatin1(carga.mes), tags};
        p.ano = QStringLiteral("2025");
        p.dia = QStringLiteral("31");
        p.particao = 1;
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        p.valores.insert(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
        if (carga.tipo == TiposCarga::EnvioImediato)
            p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2025"));
        rodada.rodar<TAnoDoValor<Ano2025>>(db->params(), p, pasta);
    }
    // The files of the load's list that `tags` names, in the list's order.
    static QStringList ArquivosDaCarga(const Carga& carga, const QStringList& tags)
    {
        QStringList daCarga;
        for (const TItemDespacho& i : Ano2025().despacho.value(carga.tipo))
            if (tags.contains(i.tag))
                daCarga << i.tag;
        return daCarga;
    }
    static inline fbtest::TempDatabase* db = nullptr;
};

} // namespace demo2025
