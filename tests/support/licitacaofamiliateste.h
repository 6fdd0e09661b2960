#pragma once
// For the bid family's tests of the 2026 layout (header-only; the libraries do not use it):
// the reader of a written file, the process files, and the fixture over a fresh database of
// the family's script (testdata/licitacao_familia) that runs the immediate-send load of
// 10/03/2026 on partition 3 and compares a file with its hand-written golden of envio/.
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace licitacaofamilia {

inline const QStringList ArquivosProcesso = {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("COMISSAO_PROC_LICIT"),
                                             QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT")};

class Licitacao2026 : public ::testing::Test
{
protected:
    // A written file's bytes, empty when it cannot be read. A member, so that the fixture's
    // tests find it before any other file's reader of the same name in a unity batch.
    static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/licitacao_familia/licitacao.sql"));
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    QStringList coluna(const QString& sql)
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        QStringList l;
        for (const QList<QVariant>& linha : base.Consultar(sql).linhas)
            l << TextoDoValor(linha.value(0));
        return l;
    }

    // The immediate-send load of 10/03/2026 on partition 3.
    void rodar(const char* nome, const QStringList& arquivos, const char* entidade = "1", const char* dataEnvio = "10.03.2026")
    {
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QString::fromLatin1(entidade), QStringLiteral("03"), arquivos};
        p.valores.insert(QStringLiteral("DTEMP"), QString::fromLatin1(dataEnvio));
        p.particao = 3;
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
        saida = rodada.saida;
    }

    // Loads one more fixture of the family's folder.
    void carregar(const char* script)
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/licitacao_familia/") + QString::fromLatin1(script));
    }

    // The run's file is its hand-written golden byte for byte, and the independent
    // reader reads every record of it.
    void conferirGabarito(const QString& tag) const
    {
        SCOPED_TRACE(tag.toStdString());
        const QString nome = tag + QStringLiteral(".XML");
        const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao_familia/envio/") + nome);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + nome);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }

    QByteArray arquivo(const char* tag) const { return ler(saida + QString::fromLatin1(tag) + QStringLiteral(".XML")); }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    QString saida;
    fbtest::RodadaGeracao rodada;
};

} // namespace licitacaofamilia
