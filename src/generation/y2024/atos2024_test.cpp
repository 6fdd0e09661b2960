// The decrees file of the 2024 layout on a real database (testdata/atos2024): the
// monthly and assets loads against hand-written goldens, the PDFs beside them byte
// for byte and nothing else; the monthly run with the newer layouts' rule, which
// names and exports the decrees otherwise; and what a court-module name that does
// not fit, a name without PDF and a name two decrees share give.
#include "support/atosteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "support/rodadafixtureteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_atos2024 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/atos2024/");

using teste2024::Modulo2024Alterado;

const auto pdf = atosteste::Pdf;

// A fresh database with the fixture (and the case's change), and its runs of DECRETO of
// March 2024 for entity 1 of partition 3, in the load given.
class Rodada2024 : public atosteste::Rodada
{
public:
    explicit Rodada2024(const char* mudanca = nullptr) : Rodada(2024, Pasta + QStringLiteral("atos2024.sql"), mudanca) {}
};

TEST(Decreto2024, MonthlyAndAssetsLoadsWriteTheGoldensAndTheirPdfs)
{
    struct Caso
    {
        QString tipo;
        const char* subpasta;
        const char* pdf;         // the only PDF beside the file
        const char* conteudoPdf; // the line naming the decree in its bytes
    };
    const QList<Caso> casos = {
        // Monthly: decree 7's court-module row of its number and law (not partition 4's, stored
        // first) gives name and PDF; decree 8 has none (its linked row has another law).
        {TiposCarga::CargaMensal, "mensal", "DECRETO_7_2024.PDF", "DECRETO 7/2024"},
        // Assets: the decree registered in March, its PDF under its court name.
        {TiposCarga::Patrimonio, "patrimonio", "DECR_15_2024.PDF", "DECRETO 15/2024"},
    };
    Rodada2024 r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.subpasta);
        r.rodar<TAnoDoValor<Ano2024>>(c.tipo, QString::fromLatin1(c.subpasta));
        ASSERT_TRUE(r.rodada.resultado);
        teste2024::ConferirGabarito(r.rodada, Pasta, QString::fromLatin1(c.subpasta), QStringLiteral("DECRETO"));
        EXPECT_EQ(r.escritos(), QStringList({QStringLiteral("DECRETO.XML"), QString::fromLatin1(c.pdf)}));
        EXPECT_EQ(r.rodada.arquivo(QString::fromLatin1(c.pdf)), pdf(c.conteudoPdf));
        EXPECT_EQ(r.rodada.achados(), QStringList());
    }
}

// Decree 8 linked by a second court-module row (the council's, entity 2, the same place of
// publication): the layout's DISTINCT over its columns gives the decree once; the month's
// file is the golden, decree 8 (and its amount) not twice.
TEST(Decreto2024, ADecreeLinkedByTwoCourtModuleRowsIsSentOnce)
{
    Rodada2024 r("INSERT INTO ZOVEV_DECRETO (DB, CODIGO, EMPRESA, DECRETO, DECR_NUMERO, DECR_ANO, LEI_NUMERO, "
                 "LEI_ANO, DECR_DATA, DECR_DATAPUBLICACAO, DECR_VEICCOMUNICACAO, DECR_DATACADASTRO, DECR_ALTERA) "
                 "VALUES (3, 53, 2, 101, '8', '2024', '6', '2023', DATE '2024-03-12', DATE '2024-03-12', "
                 "'GAZETA DO MUNICÍPIO', DATE '2024-02-22', 'N')");
    r.rodar<TAnoDoValor<Ano2024>>(TiposCarga::CargaMensal, QStringLiteral("mensal"));
    ASSERT_TRUE(r.rodada.resultado);
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("mensal"), QStringLiteral("DECRETO"));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECRETO.XML")).count("DECR_Numero=\"00008/2024\""), 1);
}

// With the newer layouts' rule decree 8 is named by its linked row, whose PDF goes beside the
// file; decree 7, which no court-module row links, by the row of its number and law (7/2024,
// law 20/2024), its stored name and PDF: the 2024 value is what makes the difference.
TEST(Decreto2024, TheNewerLayoutsRuleNamesAndExportsOtherwise)
{
    Rodada2024 r;
    Modulo2024Alterado::mudanca
        = [](TAnoLayout& v) { v.familias.atos.pdfDecretoMensal = TPdfDecretoMensal::DecretoVinculado; };
    r.rodar<Modulo2024Alterado>(TiposCarga::CargaMensal, QStringLiteral("mensal_2025"));
    Modulo2024Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado);
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("mensal_2025"), QStringLiteral("DECRETO"));
    EXPECT_EQ(r.escritos(), QStringList({"DECRETO.XML", "DECRETO_7_2024.PDF", "DECR_8_VINCULADO.PDF"}));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_8_VINCULADO.PDF")), pdf("DECRETO 8/2024 VINCULADO"));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECRETO_7_2024.PDF")), pdf("DECRETO 7/2024"));
}

// The newer layouts' rule with decree 8 linked by a second court-module row of the same name
// and place of publication (the council's, entity 2, without PDF): the statement's DISTINCT
// over the linked rows' name and identifier gives decree 8 once, its amount once, and the PDF
// of the first linked row beside the file.
TEST(Decreto2024, UnderTheNewerRuleADecreeLinkedTwiceWithOneNameIsSentOnce)
{
    Rodada2024 r("INSERT INTO ZOVEV_DECRETO (DB, CODIGO, EMPRESA, DECRETO, DECR_NUMERO, DECR_ANO, LEI_NUMERO, "
                 "LEI_ANO, DECR_DATA, DECR_DATAPUBLICACAO, DECR_VEICCOMUNICACAO, DECR_DATACADASTRO, DECR_ALTERA, "
                 "NOME_ARQDIGITAL_TCE) VALUES (3, 53, 2, 101, '8', '2024', '6', '2023', DATE '2024-03-12', "
                 "DATE '2024-03-12', 'GAZETA DO MUNICÍPIO', DATE '2024-02-22', 'N', 'DECR_8_VINCULADO.PDF')");
    Modulo2024Alterado::mudanca
        = [](TAnoLayout& v) { v.familias.atos.pdfDecretoMensal = TPdfDecretoMensal::DecretoVinculado; };
    r.rodar<Modulo2024Alterado>(TiposCarga::CargaMensal, QStringLiteral("mensal_2025"));
    Modulo2024Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado);
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("mensal_2025"), QStringLiteral("DECRETO"));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECRETO.XML")).count("DECR_Numero=\"00008/2024\""), 1);
    EXPECT_EQ(r.escritos(), QStringList({"DECRETO.XML", "DECRETO_7_2024.PDF", "DECR_8_VINCULADO.PDF"}));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_8_VINCULADO.PDF")), pdf("DECRETO 8/2024 VINCULADO"));
}

// The court-module row's name and PDF in the monthly load, case by case: the record's name,
// the files beside it and the run's findings.
TEST(Decreto2024, TheCourtModuleRowsNameAndPdf)
{
    struct Caso
    {
        const char* nome;
        const char* sql;
        QStringList nomesNoArquivo; // DECR_NomeArqPDF of the two decrees (a refused name is absent)
        QStringList arquivos;       // the run's folder
        QStringList achados;
    };
    const QList<Caso> casos = {
        // A name longer than the field is refused: the record carries no name (a cut one
        // would name a file the run did not write), and no file is written.
        {"nome_longo",
         "UPDATE ZOVEV_DECRETO SET NOME_ARQDIGITAL_TCE = 'DECRETO_7_2024_SUPLEMENTACAO.PDF' WHERE DB = 3 AND CODIGO = 50",
         {"DECR_202403_00002.PDF"},
         {"DECRETO.XML"},
         {"DECRETO.00004|E|DECRETO|1|O nome do arquivo PDF \"DECRETO_7_2024_SUPLEMENTACAO.PDF\" tem mais de 21 "
          "caracteres e não cabe no arquivo. Decreto n.º 7"}},
        // A name without PDF names the record and writes nothing.
        {"sem_pdf",
         "UPDATE ZOVEV_DECRETO SET ARQDIGITAL = NULL WHERE DB = 3 AND CODIGO = 50",
         {"DECRETO_7_2024.PDF", "DECR_202403_00002.PDF"},
         {"DECRETO.XML"},
         {}},
        // A PDF without name: the default name, and the PDF under it, so that the record never
        // names a file that is not there.
        {"sem_nome",
         "UPDATE ZOVEV_DECRETO SET NOME_ARQDIGITAL_TCE = NULL WHERE DB = 3 AND CODIGO = 50",
         {"DECR_202403_00001.PDF", "DECR_202403_00002.PDF"},
         {"DECRETO.XML", "DECR_202403_00001.PDF"},
         {}},
        // Decree 8 finds a row of its number and law under decree 7's name with another PDF:
        // the first PDF stays, decree 8 is asked for its own name and its record names none
        // (the file of that name is decree 7's).
        {"nome_repetido",
         "UPDATE ZOVEV_DECRETO SET LEI_NUMERO = '5', NOME_ARQDIGITAL_TCE = 'DECRETO_7_2024.PDF' "
         "WHERE DB = 3 AND CODIGO = 51",
         {"DECRETO_7_2024.PDF"},
         {"DECRETO.XML", "DECRETO_7_2024.PDF"},
         {"DECRETO.00004|E|DECRETO|2|O arquivo PDF \"DECRETO_7_2024.PDF\" já foi gravado nesta geração com outro "
          "documento e não foi substituído: informe o nome do arquivo PDF do Tribunal deste documento. Decreto n.º 8"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada2024 r(c.sql);
        r.rodar<TAnoDoValor<Ano2024>>(TiposCarga::CargaMensal, QString::fromLatin1(c.nome));
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("DECRETO.XML"));
        QStringList nomes;
        for (qsizetype i = xml.indexOf("DECR_NomeArqPDF=\""); i >= 0; i = xml.indexOf("DECR_NomeArqPDF=\"", i + 1)) {
            const qsizetype inicio = i + qsizetype(sizeof("DECR_NomeArqPDF=\"")) - 1;
            nomes << QString::fromUtf8(xml.mid(inicio, xml.indexOf('"', inicio) - inicio));
        }
        EXPECT_EQ(nomes, c.nomesNoArquivo);
        EXPECT_EQ(r.escritos(), c.arquivos);
        EXPECT_EQ(r.rodada.achados(), c.achados);
        for (const QString& nome : {QStringLiteral("DECRETO_7_2024.PDF"), QStringLiteral("DECR_202403_00001.PDF")})
            if (c.arquivos.contains(nome)) {
                EXPECT_EQ(r.rodada.arquivo(nome), pdf("DECRETO 7/2024")) << nome.toStdString();
            }
    }
}

// A court name of 36 characters, beyond the 21 of DECR_NomeArqPDF, refused alike by this year
// and by 2025 (the value this one derives from), in the assets load (decree 15's row) and in the
// monthly one (decree 7's row of its number and law, which both years read for a decree no row
// links): the record goes without a name, since a cut one would name a file the folder does not
// hold, no PDF is written, and the error has the code of its own, DECRETO.00004 (DECRETO.00002
// is a download the file service did not give).
TEST(Decreto2024, A36CharacterNameIsRefusedAlikeInEveryYear)
{
    const char* assets = "UPDATE ZOVEV_DECRETO SET NOME_ARQDIGITAL_TCE = 'DECRETO_15_2024_REMANEJAMENTO_01.PDF' "
                         "WHERE DB = 3 AND CODIGO = 52";
    const char* mensal = "UPDATE ZOVEV_DECRETO SET NOME_ARQDIGITAL_TCE = 'DECRETO_07_2024_SUPLEMENTACAO_01.PDF' "
                         "WHERE DB = 3 AND CODIGO = 50";
    struct Caso
    {
        const char* nome;
        int ano;
        const char* sql;
        QString tipo;
        const char* registro;
        QStringList arquivos;
        const char* achado;
    };
    const QList<Caso> casos = {
        {"assets 2024",
         2024,
         assets,
         TiposCarga::Patrimonio,
         "<ROW DECR_Numero=\"00015/2024\" LEI_Numero=\"00020/2024\" DECR_Data=\"08/03/2024\" DECR_Tipo=\"2\" "
         "LEI_NumeroDecrAlterado=\"00020/2024\" DECR_NumeroAlterado=\"00007/2024\" DECR_DataPublicacao=\"09/03/2024\" "
         "DECR_VeicComunicacao=\"DIÁRIO OFICIAL DE CONTAS\" DECR_AdicionaCreditoOrcamento=\"N\"/>",
         {"DECRETO.XML"},
         "DECRETO.00004|E|DECRETO|1|O nome do arquivo PDF \"DECRETO_15_2024_REMANEJAMENTO_01.PDF\" tem mais de 21 "
         "caracteres e não cabe no arquivo. Decreto n.º 15"},
        {"assets 2025",
         2025,
         assets,
         TiposCarga::Patrimonio,
         "<ROW DECR_Numero=\"00015/2024\" LEI_Numero=\"00020/2024\" DECR_Data=\"08/03/2024\" DECR_Tipo=\"2\" "
         "LEI_NumeroDecrAlterado=\"00020/2024\" DECR_NumeroAlterado=\"00007/2024\" DECR_DataPublicacao=\"09/03/2024\" "
         "DECR_VeicComunicacao=\"DIÁRIO OFICIAL DE CONTAS\" DECR_AdicionaCreditoOrcamento=\"N\"/>",
         {"DECRETO.XML"},
         "DECRETO.00004|E|DECRETO|1|O nome do arquivo PDF \"DECRETO_15_2024_REMANEJAMENTO_01.PDF\" tem mais de 21 "
         "caracteres e não cabe no arquivo. Decreto n.º 15"},
        {"monthly 2024",
         2024,
         mensal,
         TiposCarga::CargaMensal,
         "<ROW DECR_Numero=\"00007/2024\" LEI_Numero=\"00020/2024\" DECR_Data=\"05/03/2024\" "
         "DECR_DataPublicacao=\"05/03/2024\" DECR_VeicComunicacao=\"DIÁRIO OFICIAL DO MUNICÍPIO\" "
         "DECR_AdicionaCreditoOrcamento=\"S\" DECR_ValorCreditoAdicional=\"1500.50\"/>",
         {"DECRETO.XML"},
         "DECRETO.00004|E|DECRETO|1|O nome do arquivo PDF \"DECRETO_07_2024_SUPLEMENTACAO_01.PDF\" tem mais de 21 "
         "caracteres e não cabe no arquivo. Decreto n.º 7"},
        // decree 8 by its linked row in 2025, its PDF beside the file
        {"monthly 2025",
         2025,
         mensal,
         TiposCarga::CargaMensal,
         "<ROW DECR_Numero=\"00007/2024\" LEI_Numero=\"00020/2024\" DECR_Data=\"05/03/2024\" "
         "DECR_DataPublicacao=\"05/03/2024\" DECR_VeicComunicacao=\"DIÁRIO OFICIAL DO MUNICÍPIO\" "
         "DECR_AdicionaCreditoOrcamento=\"S\" DECR_ValorCreditoAdicional=\"1500.50\"/>",
         {"DECRETO.XML", "DECR_8_VINCULADO.PDF"},
         "DECRETO.00004|E|DECRETO|1|O nome do arquivo PDF \"DECRETO_07_2024_SUPLEMENTACAO_01.PDF\" tem mais de 21 "
         "caracteres e não cabe no arquivo. Decreto n.º 7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada2024 r(c.sql);
        if (c.ano == 2024)
            r.rodar<TAnoDoValor<Ano2024>>(c.tipo, QString::fromLatin1(c.nome));
        else
            r.rodar<TAnoDoValor<Ano2025>>(c.tipo, QString::fromLatin1(c.nome));
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("DECRETO.XML"));
        const QByteArray registro(c.registro);
        const qsizetype inicio = xml.indexOf(registro.left(registro.indexOf(" LEI_Numero")));
        ASSERT_GE(inicio, 0) << xml.toStdString();
        EXPECT_EQ(xml.mid(inicio, xml.indexOf("/>", inicio) + 2 - inicio).toStdString(), registro.toStdString());
        EXPECT_EQ(r.escritos(), c.arquivos);
        EXPECT_EQ(r.rodada.achados(), QStringList({QString::fromUtf8(c.achado)}));
    }
}

} // namespace

} // namespace teste_atos2024
