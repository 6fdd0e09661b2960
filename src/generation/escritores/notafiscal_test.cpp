// The invoices of the 2026 layout: the NF-e key check as a table of keys, and the
// March fixture end to end on a real database (hand-written golden read back by
// the independent reader, the PDFs copied byte for byte from the data folder's
// notes folder, the findings of each invoice).
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/empenho.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_notafiscal {

namespace {

// Ends in a slash because the cases append file and folder names to it without a separator.
const QString Pasta = ORVEK_DADOS_TESTE("/empenho/notas/");
// A key of 44 digits that breaks no rule: state 51, year and month 2603, model 55 at positions 21
// and 22, check digit 6 last. With weights 2 to 9 repeated from the right, the first 43 digits sum
// to 643, which leaves 5 modulo 11, and 11 - 5 = 6.
const QString Chave = QStringLiteral("51260312345678000195550010000001231123456786");

using familiabase::Ler;

struct CasoChave
{
    // Shown for the case by PrintTo; two cases must not share it.
    const char* nome;
    QString chave;
    // The day the key is judged on, passed in so that the result does not hang on the machine's
    // clock.
    QDate hoje;
    // The whole text expected, line breaks included; empty for a key that passes.
    QString esperado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoChave; without it a failing case would be printed as raw bytes.
void PrintTo(const CasoChave& c, std::ostream* os)
{
    *os << c.nome;
}

class ChaveNFe : public ::testing::TestWithParam<CasoChave>
{};

TEST_P(ChaveNFe, GivesTheTextOfTheFirstRuleItBreaks)
{
    const CasoChave& c = GetParam();
    EXPECT_EQ(ValidarChaveNFe2(c.chave, c.hoje).toStdString(), c.esperado.toStdString());
}

// Fixed late in 2026, so that the key's March 2026 lies in the past and January 2027 still ahead.
const QDate Hoje(2026, 12, 16);
// Also the start of the problem expected of row 4 in the golden run below.
const QString Digito = QStringLiteral("O Digito Verificador da Chave NF-e é inválido.");

// The cases are mostly cut from the valid key by replacing one piece. Changing the state, month or
// model also makes the old check digit wrong, so their expected texts show that those rules are
// judged before the digit. A letter or a blank inside the key keeps the length at 44 and ends in
// the digit's text.
INSTANTIATE_TEST_SUITE_P(
    Chaves, ChaveNFe,
    ::testing::Values(CasoChave{"valid", Chave, Hoje, QString()},
                      CasoChave{"length43", Chave.left(43), Hoje,
                                QStringLiteral("Chave da NF-e precisa conter 44 caracteres. \rEsta Contem: '43'")},
                      CasoChave{"state99", QStringLiteral("99") + Chave.mid(2), Hoje,
                                QStringLiteral("O Código UF informado na chave de acesso é inválido.\rCódigo: '99'")},
                      CasoChave{"month13", Chave.left(4) + QStringLiteral("13") + Chave.mid(6), Hoje,
                                QStringLiteral("A Data de Emissão informada na chave de acesso é inválida.\rCódigo: '2613'")},
                      // Issued in 2027 (check digit right): refused in 2026, accepted in 2027.
                      CasoChave{"laterYear", QStringLiteral("51270112345678000195550010000001241876543211"), Hoje,
                                QStringLiteral("A Data de Emissão informada na chave de acesso é inválida.\rCódigo: '2701'")},
                      CasoChave{"laterYearReached", QStringLiteral("51270112345678000195550010000001241876543211"),
                                QDate(2027, 1, 5), QString()},
                      CasoChave{"model65", Chave.left(20) + QStringLiteral("65") + Chave.mid(22), Hoje,
                                QStringLiteral("O Modelo da Nota Fiscal é inválida.\rCódigo: '65'")},
                      CasoChave{"wrongDigit", Chave.left(43) + QStringLiteral("7"), Hoje, Digito},
                      CasoChave{"letter", Chave.left(30) + QStringLiteral("A") + Chave.mid(31), Hoje, Digito},
                      CasoChave{"blank", Chave.left(30) + QStringLiteral(" ") + Chave.mid(31), Hoje, Digito}),
    familiabase::PeloNome());

class NotaFiscal2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no case works on a missing
        // temporary folder.
        ASSERT_TRUE(pasta.isValid());
        carregar(Pasta + QStringLiteral("notas.sql"));
        // The root of the data folder; the PDFs are looked for in Notas below it.
        rodada.ambiente.pastaDados = Pasta + QStringLiteral("dados/");
    }

    void rodar(const char* nome)
    {
        // The call is qualified because this method hides the base's of the same name. `nome` also
        // names the run's folder under `pasta`, which the blocked-copy case relies on.
        Familia2026::rodar(nome, TiposCarga::CargaMensal, "1", "03", {QStringLiteral("NOTA_FISCAL")});
    }
};

TEST_F(NotaFiscal2026, WritesTheGoldenFileAndCopiesThePdfs)
{
    rodar("marco");
    const QString notas = Pasta + QStringLiteral("dados/Notas/");
    const QString sufixo = QStringLiteral("|A|NOTA_FISCAL|");
    // One line per finding: code, type (E or A), file, row, problem. Rows 1 to 3 give none, and
    // the order of the list is the order in which the run must record them, since the joined texts
    // are compared as one.
    const QStringList esperados
        = {QStringLiteral("NOTA_FISCAL.00005") + sufixo + QStringLiteral("4|") + Digito
               + QStringLiteral(" (Empenho n.º 15/Liq: 4)"),
           QStringLiteral("NOTA_FISCAL.00001|E|NOTA_FISCAL|5|Número da NF-e não pode ser vazio (Empenho n.º 15/Liq: 5)"),
           QStringLiteral("NOTA_FISCAL.00002") + sufixo
               + QStringLiteral("6|Arquivo PDF da Nota Fiscal não foi informado (Empenho/Liq/Nº da NF: 15/6/606)"),
           QStringLiteral("NOTA_FISCAL.00003") + sufixo
               + QStringLiteral("7|Nome do Arquivo PDF da Nota Fiscal não esta de acordo com o Layout do TCE-MT "
                                "(Empenho/Nº da NF: 15/707)"),
           QStringLiteral("NOTA_FISCAL.00007|E|NOTA_FISCAL|8|Nome do Arquivo PDF da Nota Fiscal \"NTFS/../../x.pdf\" "
                          "recusado: o nome contém pasta ou caminho (Empenho/Nº da NF: 15/808)"),
           QStringLiteral("NOTA_FISCAL.00004") + sufixo + QStringLiteral("9|Não foi encontrado no Caminho \"") + notas
               + QStringLiteral("NTFS0009.pdf\" o Arquivo PDF da Nota Fiscal. (Empenho/Nº da NF: 15/909)"),
           QStringLiteral("NOTA_FISCAL.00005") + sufixo
               + QStringLiteral("10|Data da Nota Fiscal não pode ser vazia (Empenho n.º 15)")};
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    // The two warnings of code .00005 keep their own titles and hints.
    QStringList titulos;
    // The lines compared above carry neither title nor hint, so those are read from the log's
    // records.
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("NOTA_FISCAL.00005"))
            titulos << r.descricao + QLatin1Char('|') + r.solucao;
    EXPECT_EQ(titulos.join(QLatin1Char('\n')).toStdString(),
              "Número da NF-e|Módulo Dadire > Liquidação \n"
              "Data da Nota Fiscal|Módulo Dadire > Despesa > Liquidação > Numero das Notas Fiscais");

    const QByteArray gabarito = Ler(Pasta + QStringLiteral("marco/NOTA_FISCAL.XML"));
    // Stops here when the golden file could not be read; otherwise two empty contents would
    // compare equal.
    ASSERT_FALSE(gabarito.isEmpty());
    EXPECT_EQ(rodada.arquivo(QStringLiteral("NOTA_FISCAL.XML")).toStdString(), gabarito.toStdString());
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + QStringLiteral("NOTA_FISCAL.XML"));
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    // Ten rows, although rows 4 to 10 have findings: a finding does not take its invoice out of
    // the file.
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS 10"))) << l.saida.toStdString();

    // The PDFs found (the second in other letter case) go beside the file under the
    // names the file gives; nothing else is copied, nothing outside the run's folder.
    const QByteArray pdf1 = Ler(notas + QStringLiteral("NTFS0001.pdf"));
    // Lower case on disk while the record asks for NTFS0002.PDF, so on a case-sensitive file
    // system the copy depends on a search that ignores case.
    const QByteArray pdf2 = Ler(notas + QStringLiteral("ntfs0002.pdf"));
    ASSERT_FALSE(pdf1.isEmpty());
    ASSERT_FALSE(pdf2.isEmpty());
    EXPECT_EQ(rodada.arquivo(QStringLiteral("NTFS0001.pdf")), pdf1);
    EXPECT_EQ(rodada.arquivo(QStringLiteral("NTFS0002.PDF")), pdf2);
    QStringList escritos = QDir(rodada.saida).entryList(QDir::Files, QDir::Name);
    // Taken out so that what remains is the list of copied PDFs alone.
    escritos.removeAll(QStringLiteral("NOTA_FISCAL.XML"));
    EXPECT_EQ(escritos.join(QLatin1Char(' ')).toStdString(), "NTFS0001.pdf NTFS0002.PDF");
    // Looks at the folder above the run's own, where a copy that climbed one level would land.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 0);
}

// A PDF name that leads into another folder or out of the notes folder is an error
// of its row, and the row carries no name: the run copies no file under it, and the
// file names no PDF the run did not write. The other rows are as before.
TEST_F(NotaFiscal2026, APdfNameWithAFolderOrAPathIsAnErrorAndIsNotSent)
{
    // One climbs with dots, one is absolute, and two use backslashes. A backslash is an ordinary
    // character in a Linux path, so the last two can be refused there only by looking at the text
    // of the name.
    const QStringList nomes = {QStringLiteral("../NTFS0001.pdf"), QStringLiteral("/home/orvek/NOTAS/NTFS0001.pdf"),
                               QStringLiteral("C:\\ZEVA\\NOTAS\\NTFS0001.pdf"), QStringLiteral("NTFS..\\NTFS0001.pdf")};
    for (int i = 0; i < nomes.size(); ++i) {
        {
            // The block closes the attachment before the run starts, and the commit comes first
            // because a transaction destroyed without one would leave the old name for the run to
            // read.
            fb::Attachment att(db.params());
            fb::Transaction tr(att);
            tr.execute(QStringLiteral("UPDATE NOTA SET NOTAFISCAL_PDF = ? WHERE NUMSUB = 1"), {fb::Value(nomes.at(i))});
            tr.commit();
        }
        // Each name gets a folder of its own (caso0 to caso3), so files of the pass before cannot
        // be mistaken for this one's.
        rodar(QStringLiteral("caso%1").arg(i).toLatin1().constData());
        // Keeps row 1 alone; the fixture's other rows go on giving the findings of the golden run.
        QStringList linha1;
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.linha == 1)
                linha1 << r.erro + QLatin1Char('|') + r.tipo + QLatin1Char('|') + r.descricao + QLatin1Char('|') + r.problema;
        EXPECT_EQ(linha1.join(QLatin1Char('\n')),
                  QStringLiteral("NOTA_FISCAL.00007|E|Arquivo PDF|Nome do Arquivo PDF da Nota Fiscal \"") + nomes.at(i)
                      + QStringLiteral("\" recusado: o nome contém pasta ou caminho (Empenho/Nº da NF: 15/123)"));
        const QByteArray xml = rodada.arquivo(QStringLiteral("NOTA_FISCAL.XML"));
        // The first row, as the golden file has it, without its name.
        EXPECT_TRUE(xml.contains("<ROW CG_Identificacao=\"12.345.678/0001-95\" ORG_Codigo=\"02\" UNOR_Codigo=\"001\" "
                                 "EMP_Numero=\"000015/2026\" LIQ_Numero=\"000001/2026\" NTFSC_Numero=\"0000000000123\" "
                                 "NTFSC_Serie=\"1\" NTFSC_Modelo=\"2\" NTFSC_NumComprovanteSEFAZMT=\"123456789\" "
                                 "NTFSC_CodVerificacaoNFISS=\"NÃO POSSUI\" NTFSC_DataNota=\"09/03/2026\" "
                                 "NTFSC_Objeto=\"AQUISIÇÃO DE MATERIAL\" NTFSC_ValorDesconto=\"0.00\" "
                                 "NTFSC_ValorNota=\"100.00\" NTFSC_ValorLiquido=\"100.00\"/>"))
            << nomes.at(i).toStdString() << "\n"
            << xml.toStdString();
        EXPECT_FALSE(xml.contains("NTFS0001")) << nomes.at(i).toStdString();
        // The refused name the fixture itself holds, in row 8, must stay out of the file too.
        EXPECT_FALSE(xml.contains("x.pdf"));
        QStringList escritos = QDir(rodada.saida).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(escritos.join(QLatin1Char(' ')).toStdString(), "NOTA_FISCAL.XML NTFS0002.PDF") << nomes.at(i).toStdString();
        EXPECT_GE(rodada.erros, 2) << "this row's error and the NF-e without a key";
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 0) << "nothing beside the run folders";
}

TEST_F(NotaFiscal2026, APdfThatCannotBeCopiedIsAnError)
{
    // A folder where the copy must go.
    ASSERT_TRUE(QDir().mkpath(pasta.path() + QStringLiteral("/bloqueada/NTFS0001.pdf")));
    // Must be the same name as the folder made above, since the run writes into it and meets a
    // directory where the PDF should go.
    rodar("bloqueada");
    QStringList erros;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("NOTA_FISCAL.00006"))
            erros << r.tipo + QLatin1Char('|') + QString::number(r.linha) + QLatin1Char('|') + r.problema;
    // Built after the run, because `rodada.saida` is the folder of the latest run; it ends in a
    // slash, so the name follows directly.
    const QString esperado = QStringLiteral("E|1|Não foi possível copiar o Arquivo PDF da Nota Fiscal \"") + Pasta
                             + QStringLiteral("dados/Notas/NTFS0001.pdf\" para \"") + rodada.saida
                             + QStringLiteral("NTFS0001.pdf\". (Empenho/Nº da NF: 15/123)");
    EXPECT_EQ(erros.join(QLatin1Char('\n')).toStdString(), esperado.toStdString());
    // One failed copy does not stop the run: the second invoice's PDF is still delivered.
    EXPECT_EQ(rodada.arquivo(QStringLiteral("NTFS0002.PDF")), Ler(Pasta + QStringLiteral("dados/Notas/ntfs0002.pdf")));
}

} // namespace

} // namespace teste_notafiscal
