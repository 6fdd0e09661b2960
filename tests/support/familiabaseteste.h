#pragma once
// The base of a family's tests on a real database (header-only; the libraries do not use
// it): a fresh database for each case, that the case's SetUp fills with the family's fixture,
// statements run on it, and runs of the 2026 module into a folder of the case's own, their
// files read from `saida`.
#include "support/fbtestdb.h"
#include "support/rodadageracao.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace familiabase {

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
        rodada.rodar<TDmArqs_2026>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
        saida = rodada.saida;
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    QString saida;
    fbtest::RodadaGeracao rodada;
};

} // namespace familiabase
