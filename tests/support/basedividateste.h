#pragma once
// The fixture of the public-debt screen tests: the data-entry fixture with the screens' data
// modules, a folder for the code lists the lookups read and the internal lookup saved around each
// case (the case sets its own answer). Header only.
#include "entry/acts/ui/frmdividapublica.h"
#include "entry/acts/ui/frminscdiv.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

class BaseDivida : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        ASSERT_TRUE(pasta.isValid());
        cadeias = std::make_unique<orvek::app::CadeiasTDM>(conn.get());
        internaSalva = orvek::entry::PesquisaInternaDivida();
    }
    void TearDown() override
    {
        orvek::entry::PesquisaInternaDivida() = internaSalva;
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // A code list of the folder: the codes given, each with the description given (none when null).
    void tabela(const char* arquivo, const char* coluna, std::initializer_list<const char*> codigos,
                const char* descricao = nullptr)
    {
        using namespace orvek::app;
        DataPacket p({PacketField(coluna, PacketFieldType::String, 5), PacketField("DESCRICAO", PacketFieldType::String, 60)});
        for (const char* c : codigos) {
            const int r = p.appendRow();
            p.setValue(r, coluna, QString::fromLatin1(c));
            if (descricao)
                p.setValue(r, "DESCRICAO", QString::fromLatin1(descricao));
        }
        savePacketFile(p, pasta.path() + QLatin1Char('/') + QLatin1String(arquivo));
    }
    // The public-debt screen shown, its lists read from the folder.
    std::unique_ptr<orvek::entry::TFrmDividaPublica> abreDivida()
    {
        const QString p = pasta.path() + QLatin1Char('/');
        auto t = std::make_unique<orvek::entry::TFrmDividaPublica>(
            cadeias->cds(QStringLiteral("CdsDividaPublica")), *conn, [p] { return p; }, [] { return false; });
        t->show();
        return t;
    }

    QTemporaryDir pasta;
    std::unique_ptr<orvek::app::CadeiasTDM> cadeias;
    orvek::entry::FuncaoPesquisaInterna internaSalva;
};
