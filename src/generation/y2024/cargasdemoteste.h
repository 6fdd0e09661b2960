#pragma once
// For the demo-load tests of the layout years (header-only; the libraries do not
// use it): one load on a year's demo with every file of its dispatch ticked, for
// the load's entity of partition 1, each file written even without rows and signed; then
// every dispatched file has its row in the form's list (none "not generated"),
// a placeholder leaves no file, each file written is read back by our reader and
// by the independent one, and the hash file names exactly the XML files of the
// folder, each with its MD5.
#include "support/caminhos.h"
#include "support/rodadageracao.h"
#include "generation/escritores/anolayout.h"
#include "generation/framework/hasharquivos.h"
#include "generation/y2025/demo2025_test.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

namespace cargasdemo {

// What a year's loads add to the common request (the year, options such as the
// notice date, the send date of the immediate-send load).
struct TOpcoesCarga {
    int ano = 0;
    QMap<QString, QString> valores;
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
// rows, signed; false (and a failure) when the run failed.
template <class Modulo>
bool RodarCarga(fbtest::RodadaGeracao& rodada, const fb::ConnectParams& banco, const demo2025::Carga& carga,
                const QStringList& tags, const TOpcoesCarga& opcoes, const QString& pasta)
{
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    fbtest::PedidoGeracao p{carga.tipo, QString::fromLatin1(carga.entidade), QString::fromLatin1(carga.mes), tags};
    p.ano = QString::number(opcoes.ano);
    p.particao = 1;
    const int mes = p.mes.toInt();
    if (mes >= 1 && mes <= 12)
        p.dia = QString::number(QDate(opcoes.ano, mes, 1).daysInMonth());
    p.valores = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")},
                 {QStringLiteral("GerarAssinatura"), QStringLiteral("S")}};
    p.valores.insert(opcoes.valores);
    rodada.rodar<Modulo>(banco, p, pasta);
    EXPECT_TRUE(rodada.resultado);
    return rodada.resultado;
}

// Runs `carga` with every file of `despacho` ticked and checks what every load must
// give (above); false when the run failed.
template <class Modulo>
bool RodarCargaComTudo(fbtest::RodadaGeracao& rodada, const fb::ConnectParams& banco, const TTabelaDespacho& despacho,
                       const demo2025::Carga& carga, const TOpcoesCarga& opcoes, const QString& pasta)
{
    if (!RodarCarga<Modulo>(rodada, banco, carga, ListasDoDespacho(despacho).value(carga.tipo), opcoes, pasta))
        return false;

    QStringList escritos;
    for (const TItemDespacho& i : despacho.value(carga.tipo)) {
        SCOPED_TRACE(i.tag.toStdString());
        const QString arquivo = i.tag + QStringLiteral(".XML");
        if (i.marcador) {
            EXPECT_FALSE(QFileInfo::exists(rodada.saida + arquivo));
            continue;
        }
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
        EXPECT_NE(linha, nullptr);
        if (linha) {
            EXPECT_NE(linha->dados.status, TDmArqs::StatusArquivoNaoGerado);
        }
        // A file may be written only in some months (PPA_EXECUCAO closes a four-month period).
        if (QFileInfo::exists(rodada.saida + arquivo) && !escritos.contains(arquivo)) {
            escritos << arquivo;
            demo2025::ConferirLeitura(rodada.saida + arquivo);
        }
    }
    EXPECT_TRUE(rodada.achados().filter(TDmArqs::CodigoArquivoNaoGerado).isEmpty());
    const QStringList naPasta = QDir(rodada.saida).entryList({QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
    EXPECT_EQ(NomesDoHash(rodada.saida), naPasta);
    escritos.sort();
    EXPECT_EQ(escritos, naPasta);
    return true;
}

// The rows of a written file (0 when it is missing).
inline qsizetype LinhasDoArquivo(const fbtest::RodadaGeracao& rodada, const QString& tag)
{
    return rodada.arquivo(tag + QStringLiteral(".XML")).count("<ROW ");
}

} // namespace cargasdemo
