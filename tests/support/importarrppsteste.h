#pragma once
// Fixture of the import from the previous exercise: two fresh exercise databases with the same
// schema (the previous and the current exercise), the main data module's chains over the
// current one and the open partition 1.
#include "app/dataset/cadeias.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

#include <memory>

class BaseImportacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = orvek::app::DatasetContext::instance();
        orvek::app::DatasetContext::instance() = orvek::app::DatasetContext{};
        orvek::app::DatasetContext::instance().particaoSessao = [] { return 1; };
        attAnterior = std::make_unique<fb::Attachment>(anterior.params());
        attAtual = std::make_unique<fb::Attachment>(atual.params());
        connAnterior = std::make_unique<orvek::app::TFDConnection>(*attAnterior);
        conn = std::make_unique<orvek::app::TFDConnection>(*attAtual);
        cadeias = std::make_unique<orvek::app::CadeiasTDM>(conn.get(), nullptr, connAnterior.get());
    }
    void TearDown() override
    {
        cadeias.reset();
        conn.reset();
        connAnterior.reset();
        attAtual.reset();
        attAnterior.reset();
        orvek::app::DatasetContext::instance() = saved;
    }
    static void exec(fb::Attachment& att, const QString& sql)
    {
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }
    void noAnterior(const QString& sql) { exec(*attAnterior, sql); }
    void noAtual(const QString& sql) { exec(*attAtual, sql); }
    // The rows of a query on the current database, read through a connection of its own (only
    // what was committed), each row's values joined by "|" (NULL as "-").
    QStringList linhas(const QString& sql)
    {
        fb::Attachment outra(atual.params());
        orvek::app::TFDConnection c(outra);
        orvek::app::TFDQuery q(&c);
        q.setSQL(sql);
        q.setTodasParticoes(orvek::app::EntreParticoes::CodigoUnico); // the test sees every partition's rows
        q.open();
        QStringList r;
        for (const auto& linha : q.rows()) {
            QStringList v;
            for (const fb::Value& x : linha)
                v << (x.isNull() ? QStringLiteral("-") : x.toString());
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }
    // The CODIGO the next row inserted without one receives.
    qint64 proximoCodigo(const QString& tabela, const QString& colunas, const QString& valores)
    {
        noAtual(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (DB, CODIGO, ") + colunas
                + QStringLiteral(") VALUES (1, 0, ") + valores + QStringLiteral(")"));
        fb::Transaction tr(*attAtual);
        return tr.queryValue(QStringLiteral("SELECT MAX(PK_") + tabela + QStringLiteral(") FROM ") + tabela).isNull()
                   ? -1
                   : tr.queryValue(QStringLiteral("SELECT CODIGO FROM ") + tabela + QStringLiteral(" WHERE PK_") + tabela
                                   + QStringLiteral(" = (SELECT MAX(PK_") + tabela + QStringLiteral(") FROM ") + tabela
                                   + QStringLiteral(")"))
                         .toInt64();
    }

    fbtest::TempDatabase anterior;
    fbtest::TempDatabase atual;
    std::unique_ptr<fb::Attachment> attAnterior;
    std::unique_ptr<fb::Attachment> attAtual;
    std::unique_ptr<orvek::app::TFDConnection> connAnterior;
    std::unique_ptr<orvek::app::TFDConnection> conn;
    std::unique_ptr<orvek::app::CadeiasTDM> cadeias;
    orvek::app::DatasetContext saved;
};
