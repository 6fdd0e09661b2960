/*
 * Swaps two process-wide settings, the dataset context and the search function, for test versions
 * before a case and puts the old ones back after it. Each search request a screen makes is added
 * to pedidos and answered with whatever resposta holds at that moment, so a case fills resposta
 * before it triggers the search. Data is written through the shared attachment and read back
 * through a separate one, while the static helpers drive widgets as a user would.
 */
#pragma once
// The fixture of the data-entry screen tests: a fresh exercise database (partition 4), a
// connection over it and the search dialogs answered by the test. Header only: the test
// executables that include it link the layers it names.
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class BaseCadastro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = orvek::app::DatasetContext::instance();
        orvek::app::DatasetContext::instance() = orvek::app::DatasetContext{};
        orvek::app::DatasetContext::instance().particaoSessao = [] { return 4; };
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<orvek::app::TFDConnection>(*att);
        pesquisaSalva = orvek::entry::PesquisaCadastro();
        // The function captures this fixture, so it must not stay installed once the case ends;
        // TearDown replaces it first.
        orvek::entry::PesquisaCadastro() = [this](const orvek::entry::PedidoPesquisa& p, QWidget*) {
            pedidos.append(p);
            return resposta;
        };
    }
    void TearDown() override
    {
        orvek::entry::PesquisaCadastro() = pesquisaSalva;
        // conn was built on *att, so it goes before the attachment.
        conn.reset();
        att.reset();
        orvek::app::DatasetContext::instance() = saved;
    }
    void exec(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Transaction tr(*att);
        tr.execute(sql, params);
        tr.commit();
    }
    // Read through a connection of its own: only what was committed.
    fb::Value valor(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Attachment other(db.params());
        fb::Transaction tr(other);
        return tr.queryValue(sql, params);
    }
    qint64 conta(const QString& sql, const QList<fb::Value>& params = {}) { return valor(sql, params).toInt64(); }
    static void digita(QLineEdit* ed, const QString& texto)
    {
        ed->setFocus();
        ed->selectAll();
        // Typing an empty text sends no keys and would leave the old content, so the selected text
        // is deleted instead.
        if (texto.isEmpty())
            QTest::keyClick(ed, Qt::Key_Delete);
        else
            QTest::keyClicks(ed, texto);
    }
    static void escolhe(QComboBox* cb, int i)
    {
        cb->setCurrentIndex(i);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so it is
        // emitted by hand for the slots that listen to it.
        Q_EMIT cb->activated(i);
    }
    static void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<orvek::app::TFDConnection> conn;
    orvek::app::DatasetContext saved;
    orvek::entry::FuncaoPesquisa pesquisaSalva;
    QList<orvek::entry::PedidoPesquisa> pedidos;
    orvek::entry::LinhaPesquisa resposta;
};
