#pragma once
// The base of a family's tests on a real database (header-only; the libraries do not use
// it): a fresh database for each case, that the case's SetUp fills with the family's fixture,
// statements run on it, and runs of the 2026 module into a folder of the case's own, their
// files read from `saida`.
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace familiabase {

// Each file of `arquivos` ("TAG") in the folder `saida` is, to the byte, its golden
// `gabaritos` + "TAG.XML", which exists and is not empty, and the independent reader reads
// it with the golden's rows.
inline void ConferirGabaritos(const QString& saida, const QString& gabaritos, const QStringList& arquivos)
{
    const auto ler = [](const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const QString& a : arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QString arquivo = a + QStringLiteral(".XML");
        const QByteArray gabarito = ler(gabaritos + arquivo);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(ler(saida + arquivo).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + arquivo);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }
}

class Familia2026 : public ::testing::Test {
protected:
    // One statement, committed.
    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    // A run of the 2026 module with `arquivos` selected, into the subfolder `nome`.
    void rodar(const char* nome, const QString& tipo, const char* entidade, const char* mes,
               const QStringList& arquivos, const QMap<QString, QString>& valores = {})
    {
        fbtest::PedidoGeracao p{tipo, QString::fromLatin1(entidade), QString::fromLatin1(mes), arquivos};
        p.valores = valores;
        rodarPedido(nome, p);
    }

    void rodarPedido(const char* nome, const fbtest::PedidoGeracao& p)
    {
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
        saida = rodada.saida;
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    QString saida;
    fbtest::RodadaGeracao rodada;
};

} // namespace familiabase
