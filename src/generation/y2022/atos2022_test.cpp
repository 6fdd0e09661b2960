// The monthly decrees of the 2022 layout on a real database (testdata/atos2022): the
// record's court name and the PDFs beside the file, a PDF without a court name of its
// own included.
#include "support/atosteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_atos2022 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/atos2022/");

const auto pdf = atosteste::Pdf;

class Rodada2022 : public atosteste::Rodada
{
public:
    Rodada2022() : Rodada(2022, Pasta + QStringLiteral("atos2022.sql")) {}

    // DECRETO of March 2022 for entity 1 of partition 3, monthly load.
    template <class Modulo>
    void rodar(const QString& subpasta)
    {
        Rodada::rodar<Modulo>(TiposCarga::CargaMensal, subpasta);
    }

    QStringList nomesNoArquivo() const
    {
        const QByteArray xml = rodada.arquivo(QStringLiteral("DECRETO.XML"));
        QStringList nomes;
        for (qsizetype i = xml.indexOf("DECR_NomeArqPDF=\""); i >= 0; i = xml.indexOf("DECR_NomeArqPDF=\"", i + 1)) {
            const qsizetype inicio = i + qsizetype(sizeof("DECR_NomeArqPDF=\"")) - 1;
            nomes << QString::fromUtf8(xml.mid(inicio, xml.indexOf('"', inicio) - inicio));
        }
        return nomes;
    }
};

// Decree 7's court-module row has a PDF and no name: the record carries the default name
// by its position (DECR_202203_00001.PDF) and that file is the row's PDF. Decree 9's row
// names its PDF DECR_9_2022.PDF, the record and the file under that name.
TEST(Decreto2022, APdfWithoutCourtNameGoesUnderTheRecordsDefaultName)
{
    Rodada2022 r;
    r.rodar<TAnoDoValor<Ano2022>>(QStringLiteral("mensal"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.nomesNoArquivo(), QStringList({"DECR_202203_00001.PDF", "DECR_9_2022.PDF"}));
    EXPECT_EQ(r.escritos(), QStringList({"DECRETO.XML", "DECR_202203_00001.PDF", "DECR_9_2022.PDF"}));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_202203_00001.PDF")), pdf("DECRETO 7/2022"));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_9_2022.PDF")), pdf("DECRETO 9/2022"));
    EXPECT_EQ(r.rodada.achados(), QStringList());
}

// The 2023 value, on the same data, sends decree 7's PDF under its record's name too: the
// rule comes with the 2024 value, which the older years derive from.
TEST(Decreto2022, The2023ValueSendsThatPdfAlike)
{
    Rodada2022 r;
    r.rodar<TAnoDoValor<Ano2023>>(QStringLiteral("mensal_2023"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.nomesNoArquivo(), QStringList({"DECR_202203_00001.PDF", "DECR_9_2022.PDF"}));
    EXPECT_EQ(r.escritos(), QStringList({"DECRETO.XML", "DECR_202203_00001.PDF", "DECR_9_2022.PDF"}));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_202203_00001.PDF")), pdf("DECRETO 7/2022"));
}

} // namespace

} // namespace teste_atos2022
