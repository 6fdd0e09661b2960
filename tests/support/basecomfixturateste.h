#pragma once
// A case on a fresh database of its own that holds one fixture script, with a folder of its own
// for what the case's runs write (header-only).
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fbtest {

class BaseComFixtura : public ::testing::Test
{
protected:
    // Runs the script `fixtura` on the case's database; the case's folder is there.
    void carregarFixtura(const QString& fixtura)
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, fixtura);
    }

    TempDatabase db;
    QTemporaryDir pasta;
};

} // namespace fbtest
