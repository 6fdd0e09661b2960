// The checks of a run against outside truth: the court's reference tables
// (found whatever their letter case, UTF-8 or plain, and refused with a clear
// message when missing or malformed), the parent files of the run's folder, the
// law register, the revenue deductions and totals, and the cut-off date.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/tipocarga.h"
#include "app/packet/packetwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_verificacoes {

namespace {

// The result ends with a slash, which callers rely on: file names are appended to it directly, and
// the backslash case of the table load cuts exactly that last character. The name goes through
// fromLatin1, so keep folder names plain.
QString pastaTeste(const char* nome)
{
    return ORVEK_DADOS_TESTE("/") + QString::fromLatin1(nome) + QLatin1Char('/');
}

// Sets the year and leaves the rest of the policy at its defaults. With 2026 the reference tables
// are looked for under names ending in _2026, which the files under testdata must match.
TPoliticaAno politica2026()
{
    TPoliticaAno p;
    p.ano = 2026;
    return p;
}

// A module set up as a writer finds it mid-run: file in hand, run folder, entity.
struct Modulo
{
    // Without arguments there is no database, no program folder and no partition filter, which is
    // enough for checks that work on the run's folder. Tests that need one of these pass it in.
    explicit Modulo(IBaseGeracao* base = nullptr, const QString& aplic = QString(),
                    std::function<QString(const QString&, const QString&)> filtraDB = {})
    {
        // The environment keeps the addresses of this object's own log and register. A Modulo must
        // therefore stay where it was built: moved elsewhere, its environment would still point
        // into the old object.
        ambiente.base = base;
        ambiente.log = &log;
        ambiente.registro = &registro;
        ambiente.pathAplic = aplic;
        ambiente.filtraDB = std::move(filtraDB);
        m = std::make_unique<TDmArqs>(politica2026(), TTabelaDespacho{}, ambiente);
        // These values come back in the findings: the tag is the file name a log entry carries,
        // and the XML name is quoted as the child in the parent key messages. Changing them breaks
        // the expected texts below.
        m->Arquivo().tag = QStringLiteral("FILHO");
        m->Arquivo().nomeXml = QStringLiteral("FILHO.XML");
        // Entity 1 is the default of the run. Tests that want every entity set this text to "0".
        m->RodadaParaTestes().entidadeTexto = QStringLiteral("1");
    }
    // The order of these members matters: the module is declared last, so it is destroyed first,
    // while the log, the register and the environment it was given still exist.
    TLogGeracao log;
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    std::unique_ptr<TDmArqs> m;
};

// ---- reference tables ----------------------------------------------------------

struct CasoTabela
{
    // Becomes the suffix of the test's name through the lambda of the instantiation, so it must be
    // unique and made of letters and digits.
    const char* nome;
    const char* pasta;   // under testdata; the court's folder setting as given
    bool barraInvertida; // the setting ends with "\" as the Windows programs keep it
    // Number of rows the table in that folder holds; it also tells the folders apart, 3 rows in
    // the one and 1 in the other.
    int linhas;
};

// Carries no state. The plain TESTs below may share this suite name because the parameterised
// cases run under the instance prefix, as Forms/ReferenceTableLoad, and so count as another suite.
class ReferenceTableLoad : public ::testing::TestWithParam<CasoTabela>
{};

TEST_P(ReferenceTableLoad, FoundWhateverItsLetterCaseAndPacketForm)
{
    const CasoTabela c = GetParam();
    QString pasta = pastaTeste(c.pasta);
    // Swaps the final slash for a backslash, so "aplic_utf8/" becomes "aplic_utf8\". The load has
    // to accept that ending and still find the same file with its 3 rows.
    if (c.barraInvertida)
        pasta.chop(1), pasta += QLatin1Char('\\');
    Modulo x(nullptr, pasta);
    x.m->CarregarTabelaAplic(x.m->TabelaEspecificacaoReceita());
    // The table is loaded by the name the module works out but fetched here by a literal one, so a
    // change in how the name is built shows up as a table that is not open.
    const TTabelaReferencia& t = x.m->Referencia(QStringLiteral("ESPECIFICACAO_RECEITA_2026"));
    ASSERT_TRUE(t.Aberta());
    EXPECT_EQ(t.Nome(), QStringLiteral("ESPECIFICACAO_RECEITA_2026"));
    EXPECT_EQ(t.Dados().rowCount(), c.linhas);
    // Localizar answers with a row index, so 0 means the first row and is a hit. The code is given
    // in its full form, with all trailing zero groups, as the table holds it.
    EXPECT_EQ(t.Localizar({QStringLiteral("ESPRC_CODIGO")}, {QStringLiteral("1.1.1.2.50.1.1.00.00.00")}), 0);
}

// The first and third case read the same folder and differ in the ending of the setting alone, so
// both expect 3 rows.
INSTANTIATE_TEST_SUITE_P(Forms, ReferenceTableLoad,
                         ::testing::Values(CasoTabela{"Utf8UpperCaseName", "aplic_utf8", false, 3},
                                           CasoTabela{"PlainLowerCaseName", "aplic_plano", false, 1},
                                           CasoTabela{"SettingEndingWithBackslash", "aplic_utf8", true, 3}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Three ways to fail, each with its own message: no folder set, a folder without the table, and a
// file that cannot be read as a table. The user is told which one applies, so the texts must stay
// distinct.
TEST(ReferenceTableLoad, MissingOrMalformedTableStopsTheRunWithItsMessage)
{
    struct
    {
        QString pasta;
        const char* trecho;
    } casos[] = {
        {QString(), "A pasta do programa do APLIC não foi informada"},
        {pastaTeste("nao_existe"), "não encontrada na pasta do programa do APLIC"},
        {pastaTeste("aplic_ruim"), "Não foi possível ler a tabela"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.trecho);
        Modulo x(nullptr, c.pasta);
        try {
            x.m->CarregarTabelaAplic(x.m->TabelaEspecificacaoReceita());
            // ADD_FAILURE records the failure but does not leave the test, so the check after the
            // catch and the remaining cases still run.
            ADD_FAILURE() << "the load must fail";
        } catch (const ErroGeracao& e) {
            // The fragments hold accented letters as UTF-8 bytes, hence fromUtf8; fromLatin1 would
            // turn each accent into two characters and nothing would match.
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.trecho))) << e.what();
        }
        // Asking for a table whose load failed does not raise; it gives a table that is not open.
        // Callers can therefore use Aberta() as the test for whether there is anything to check
        // against.
        EXPECT_FALSE(x.m->Referencia(x.m->TabelaEspecificacaoReceita()).Aberta());
    }
}

// Each table is kept under its own name for the run: a table loaded after the revenue
// catalogue does not take its place (the revenue check still reads the catalogue), a
// failed load closes only its own table, and a table is read from its file once.
TEST(ReferenceTableLoad, EachTableKeptByItsNameAndReadOnceARun)
{
    // Works on copies in a temporary folder because the catalogue is deleted later in the test;
    // the shared test data must not be touched.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString receitas = pasta.filePath(QStringLiteral("ESPECIFICACAO_RECEITA_2026.XML"));
    ASSERT_TRUE(QFile::copy(pastaTeste("aplic_utf8") + QStringLiteral("ESPECIFICACAO_RECEITA_2026.XML"), receitas));
    // The content does not matter here, just that it is a readable packet file: any such file can
    // play the bank table. The lower-case name again leaves the letter case to the lookup.
    ASSERT_TRUE(QFile::copy(ORVEK_DADOS_TESTE("/ORGAO.XML"), pasta.filePath(QStringLiteral("banco.xml"))));
    Modulo x(nullptr, pasta.path() + QLatin1Char('/'));

    x.m->CarregarTabelaAplic(x.m->TabelaEspecificacaoReceita());
    x.m->CarregarTabelaAplic(TabelasAplic::Banco);
    // The folder has no file for this table, so the load raises. The checks that follow show that
    // the two tables loaded before are left open.
    EXPECT_THROW(x.m->CarregarTabelaAplic(TabelasAplic::Municipio), ErroGeracao);

    EXPECT_TRUE(x.m->Referencia(TabelasAplic::Banco).Aberta());
    EXPECT_FALSE(x.m->Referencia(TabelasAplic::Municipio).Aberta());
    EXPECT_EQ(x.m->LocalizarReceita(QStringLiteral("1.1.1.2.50.1.1")), QStringLiteral("1.1.1.2.50.1.1.00.00.00"));
    // The catalogue lacks this code, so the answer is empty and a warning is logged. Had the later
    // loads displaced the catalogue, this would fail: with no catalogue open a code is returned
    // without a check.
    EXPECT_EQ(x.m->LocalizarReceita(QStringLiteral("1.1.1.2.99")), QString());
    // The single entry comes from the absent code above; the failed load raised its error without
    // adding a log entry.
    EXPECT_EQ(x.log.Quantidade(), 1);

    // Gone from the folder after the first read: the run keeps what it read.
    ASSERT_TRUE(QFile::remove(receitas));
    // With the file deleted, a second read from disk would raise as for a missing table. That this
    // passes and the 3 rows are still there shows the table came from memory.
    x.m->CarregarTabelaAplic(x.m->TabelaEspecificacaoReceita());
    EXPECT_EQ(x.m->Referencia(x.m->TabelaEspecificacaoReceita()).Dados().rowCount(), 3);
}

// The reference year falls back to the policy's own year when it is not set: 2026 gives names
// ending in _2026. Once set it wins, so year 2020 with reference year 2019 gives _2019.
TEST(ReferenceTableLoad, TableNamesCarryTheReferenceYearOfThePolicy)
{
    TLogGeracao log;
    TAmbienteGeracao amb;
    amb.log = &log;
    TPoliticaAno p = politica2026();
    EXPECT_EQ(TDmArqs(p, {}, amb).TabelaElenco(), QStringLiteral("ELENCO_ZIDUZE_ZOVEV_2026"));
    p.ano = 2020;
    p.anoTabelasReferencia = 2019;
    EXPECT_EQ(TDmArqs(p, {}, amb).TabelaEspecificacaoReceita(), QStringLiteral("ESPECIFICACAO_RECEITA_2019"));
}

// ---- revenue codes ---------------------------------------------------------------

TEST(LocalizarReceita, CourtFormCheckedAgainstTheCatalogueWhenLoaded)
{
    // A folder is set but nothing is read from it until a load is asked for. Until then
    // LocalizarReceita just brings the code to the court's form, filling the missing groups with
    // zeros.
    Modulo x(nullptr, pastaTeste("aplic_utf8"));
    // no table loaded: no check
    EXPECT_EQ(x.m->LocalizarReceita(QStringLiteral("1.1.1.2.99")), QStringLiteral("1.1.1.2.99.0.0.00.00.00"));
    EXPECT_EQ(x.log.Quantidade(), 0);

    x.m->CarregarTabelaAplic(x.m->TabelaEspecificacaoReceita());
    EXPECT_EQ(x.m->LocalizarReceita(QStringLiteral("1.1.1.2.50.1.1")), QStringLiteral("1.1.1.2.50.1.1.00.00.00"));
    // A code without points is cut into groups of 1, 1, 1, 1, 2, 1, 1, 2, 2 and 2 digits:
    // 1718011100 gives 1.7.1.8.01.1.1.00, and the two last groups are filled with zeros.
    EXPECT_EQ(x.m->LocalizarReceita(QStringLiteral("1718011100")), QStringLiteral("1.7.1.8.01.1.1.00.00.00"));
    EXPECT_EQ(x.log.Quantidade(), 0);

    struct
    {
        QString codigo;
        // How the message names the code: as the caller gave it, not in the zero-filled form, or
        // as VAZIO for an empty code and for one that begins with 0.
        QString exibido;
    } ausentes[] = {{QStringLiteral("1.1.1.2.99"), QStringLiteral("1.1.1.2.99")},
                    {QString(), QStringLiteral("VAZIO")},
                    {QStringLiteral("0.1.1"), QStringLiteral("VAZIO")}};
    for (const auto& a : ausentes) {
        // Empties the log so that each code can be checked for exactly one entry. The module's own
        // counters are not reset by this, as the totals after the loop show.
        x.log.Recriar();
        EXPECT_EQ(x.m->LocalizarReceita(a.codigo), QString());
        ASSERT_EQ(x.log.Quantidade(), 1);
        const TRegistroLog& r = x.log.Registros().first();
        EXPECT_EQ(r.erro, QStringLiteral("RECEITA"));
        EXPECT_EQ(r.descricao, QStringLiteral("Localizar Receita"));
        EXPECT_EQ(r.tipo, QStringLiteral("A"));
        EXPECT_EQ(r.Arquivo, QStringLiteral("FILHO"));
        // No general query is loaded in this test, so there is no row to name and the entry
        // carries 0.
        EXPECT_EQ(r.linha, 0);
        EXPECT_EQ(r.problema, QStringLiteral("Cód. Receita \"") + a.exibido
                                  + QStringLiteral("\"  não foi parametrizado ou não é valido de acordo com os "
                                                   "padrões do APLIC."));
        EXPECT_EQ(r.solucao, QStringLiteral("Tente parametriza-la em Configurações > Receitas > Aba Deduções. "
                                            "Verifique as ziduze de dedução desta tela, ou verifique o código de "
                                            "receita no ziduze."));
    }
    // One warning for each of the three codes, summed over the whole run although the log was
    // emptied between them. An absent code is a warning and does not add to the errors.
    EXPECT_EQ(x.m->GetQuantidadeAdvertenciasGeral(), 3);
    EXPECT_EQ(x.m->GetQuantidadeErrosGeral(), 0);
}

// The load itself succeeds, since it does not ask for particular columns, and so it stands outside
// the try. The missing column comes to light at the first lookup, as an error that names it.
TEST(LocalizarReceita, ACatalogueWithoutTheCodeColumnIsReported)
{
    Modulo x(nullptr, pastaTeste("aplic_semcampo"));
    x.m->CarregarTabelaAplic(x.m->TabelaEspecificacaoReceita());
    try {
        x.m->LocalizarReceita(QStringLiteral("1.1.1.2.50"));
        FAIL() << "must raise";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("ESPRC_CODIGO"))) << e.what();
    }
}

// ---- parent files ----------------------------------------------------------------

class ParentKeyCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The trailing slash is needed because file names are appended to this folder as they are,
        // here and in the tests.
        x.m->RodadaParaTestes().pastaSaida = QDir(pasta.path()).absolutePath() + QLatin1Char('/');
        // the row in hand is the second of the general query
        x.m->Geral().Carregar({{QStringLiteral("EMPRESA")}, {{1}, {1}}});
        x.m->Geral().Proximo();
    }

    // Writes a parent with two rows, 01/002/2026 without a name and 02/001/2025 named Ensino. The
    // caller gives the whole file name, so a test can choose its letter case.
    void gravarPai(const QString& nomeArquivo)
    {
        DataPacket pai({{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                        {QStringLiteral("UNOR_Codigo"), PacketFieldType::String, 3},
                        {QStringLiteral("LEI_Ano"), PacketFieldType::Integer},
                        {QStringLiteral("UNOR_Nome"), PacketFieldType::String, 20}});
        // The name of this first row is deliberately not set: a later test looks for the empty
        // value in it.
        int r = pai.appendRow();
        pai.setValue(r, 0, QStringLiteral("01"));
        pai.setValue(r, 1, QStringLiteral("002"));
        pai.setValue(r, 2, 2026);
        r = pai.appendRow();
        // The codes are crossed with those of the first row, so 01 and 001 both occur in the file
        // but never in the same row. A search that ignored rows would wrongly find that pair.
        pai.setValue(r, 0, QStringLiteral("02"));
        pai.setValue(r, 1, QStringLiteral("001"));
        pai.setValue(r, 2, 2025);
        pai.setValue(r, 3, QStringLiteral("Ensino"));
        savePacketFile(pai, x.m->Rodada().pastaSaida + nomeArquivo);
    }

    // Declared before the module, so the folder is still there while the module is destroyed.
    QTemporaryDir pasta;
    Modulo x;
};

TEST_F(ParentKeyCheck, MissingParentFileIsAWarningOfTheRow)
{
    x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("ORG_Codigo"), QStringLiteral("01"));
    ASSERT_EQ(x.log.Quantidade(), 1);
    const TRegistroLog& r = x.log.Registros().first();
    EXPECT_EQ(r.erro, QStringLiteral("VALIDA_CHAVE.00001"));
    EXPECT_EQ(r.descricao, QStringLiteral("Arquivo XML"));
    EXPECT_EQ(r.tipo, QStringLiteral("A"));
    EXPECT_EQ(r.linha, 2);
    // The parent is named by its table, without an extension, and the child by its XML file name;
    // that is how the two parts of the message are filled.
    EXPECT_EQ(r.problema, QStringLiteral("Arquivo XML \"UNIDADE_ORCAMENTARIA\" não encontrado e é necessário para "
                                         "validar a integridade dos dados deste XML Filho \"FILHO.XML\""));
    EXPECT_EQ(r.solucao, QStringLiteral("Execute a rotina por completo para gerar os xmls necessários para validação."));
}

// An older parent file this run leaves without rows stays in the folder until the run's
// files are put in place, but it is no parent of this run's files.
TEST_F(ParentKeyCheck, AnOlderParentTheRunDropsIsMissing)
{
    gravarPai(QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    // The removal is noted for the run and leaves the disk alone: the file still exists, yet
    // ExisteNaSaida says no. Parent checks must follow the run's view, otherwise rows would be
    // matched against a file about to go.
    ASSERT_TRUE(x.m->RemoverDaSaida(x.m->Rodada().pastaSaida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML")));
    EXPECT_TRUE(QFileInfo::exists(x.m->Rodada().pastaSaida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML")));
    EXPECT_FALSE(x.m->ExisteNaSaida(x.m->Rodada().pastaSaida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML")));
    x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("ORG_Codigo"), QStringLiteral("01"));
    ASSERT_EQ(x.log.Quantidade(), 1);
    EXPECT_EQ(x.log.Registros().first().erro, QStringLiteral("VALIDA_CHAVE.00001"));
}

TEST_F(ParentKeyCheck, AMissingParentWarnsOnEveryRowAndIsLookedForAgainByTheNextFile)
{
    // three rows of one file: a warning each, each naming its row
    for (int i = 0; i < 3; ++i)
        x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("ORG_Codigo"), QStringLiteral("01"));
    ASSERT_EQ(x.log.Quantidade(), 3);
    for (const TRegistroLog& r : x.log.Registros()) {
        EXPECT_EQ(r.erro, QStringLiteral("VALIDA_CHAVE.00001"));
        // The general query does not advance in the loop, so all three warnings name the same row.
        // What counts is that none is left out as a repeat.
        EXPECT_EQ(r.linha, 2);
    }
    // the parent put in the folder before the next file starts is read by that file
    gravarPai(QStringLiteral("Unidade_Orcamentaria.xml"));
    x.m->RodadaParaTestes().prefixo = TiposCarga::Prefixo(TiposCarga::EnvioImediato);
    EXPECT_FALSE(x.m->PrepararArquivo(QStringLiteral("PROCESSO_LICITATORIO"))); // not ticked: the next file all the same
    // Drops the three warnings of the previous file, so the counts below belong to the parent that
    // has now been read.
    x.log.Recriar();
    x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("ORG_Codigo;UNOR_Codigo;LEI_Ano"),
                            QStringLiteral("01|002|2026"));
    EXPECT_EQ(x.log.Quantidade(), 0);
    // Both codes exist in the parent, but in different rows. The finding is now 00002, row not
    // found, instead of 00001, file not found, which proves the file was read.
    x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("ORG_Codigo;UNOR_Codigo;LEI_Ano"),
                            QStringLiteral("01|001|2026"));
    ASSERT_EQ(x.log.Quantidade(), 1);
    EXPECT_EQ(x.log.Registros().first().erro, QStringLiteral("VALIDA_CHAVE.00002"));
}

TEST_F(ParentKeyCheck, RowsAreFoundByExactTextsPositionByPosition)
{
    gravarPai(QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    // Fields are separated by semicolons and values by vertical bars; the first value belongs to
    // the first field and so on.
    const QString campos = QStringLiteral("ORG_Codigo;UNOR_Codigo;LEI_Ano");
    struct
    {
        const char* valores;
        bool encontrado;
    } casos[] = {
        {"01|002|2026", true}, {"02|001|2025", true}, {"01|001|2026", false}, // a field of another row
        {"01|02|2026", false},                                                // no padding is added
        {"1|002|2026", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valores);
        // Needed on every pass, and it also leaves just the last case's finding in the log, which
        // the checks after the loop read. The last case must therefore stay one that is not found.
        x.log.Recriar();
        x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), campos, QString::fromLatin1(c.valores));
        EXPECT_EQ(x.log.Quantidade(), c.encontrado ? 0 : 1);
    }
    const TRegistroLog& r = x.log.Registros().first();
    EXPECT_EQ(r.erro, QStringLiteral("VALIDA_CHAVE.00002"));
    EXPECT_EQ(r.tipo, QStringLiteral("A"));
    EXPECT_EQ(r.linha, 2);
    // The bars between the values come out as semicolons: 1|002|2026 is reported as 1;002;2026.
    EXPECT_EQ(r.problema, QStringLiteral("Advertência de Integridade Referencial - Lançamento feito no XML "
                                         "\"FILHO.XML\" não encontrado no XML Pai \"UNIDADE_ORCAMENTARIA\". Campos: "
                                         "\"ORG_Codigo;UNOR_Codigo;LEI_Ano\" - Resultado Procurado: \"1;002;2026\""));
    EXPECT_EQ(r.solucao, QStringLiteral("Esta é uma ocorrencia de verificação da existencia do registro em outras "
                                        "tabelas. Se houver problemas de envio referente a este registro, verificar "
                                        "tais registros nos arquivos sendo enviado ou ja enviado."));
}

TEST_F(ParentKeyCheck, CaseOfTheFileNameEmptyValuesAndTooManyValues)
{
    gravarPai(QStringLiteral("unidade_orcamentaria.xml"));
    // an empty value matches a field that holds no value
    x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("ORG_Codigo;UNOR_Nome"),
                            QStringLiteral("01|"));
    // Found in the first row, 01, whose name was never set. An empty last value still counts as a
    // value, so the two fields and two values pair up.
    EXPECT_EQ(x.log.Quantidade(), 0);
    // letter case of the values counts
    x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("UNOR_Nome"), QStringLiteral("ENSINO"));
    // The file holds Ensino, so ENSINO is not found, although the letter case of the file's own
    // name made no difference.
    EXPECT_EQ(x.log.Quantidade(), 1);
    // more than ten values are not checked
    x.log.Recriar();
    // Eleven values against a single field: the check returns without a finding and without
    // raising.
    x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("ORG_Codigo"),
                            QStringLiteral("a|b|c|d|e|f|g|h|i|j|k"));
    EXPECT_EQ(x.log.Quantidade(), 0);
    // a key field the parent does not have is a fault of the writer, not a finding
    EXPECT_THROW(x.m->ValidarChaveXmlPai(QStringLiteral("UNIDADE_ORCAMENTARIA"), QStringLiteral("XYZ"), QStringLiteral("01")),
                 ErroGeracao);
}

TEST_F(ParentKeyCheck, AMalformedParentFileStopsTheRun)
{
    QFile f(x.m->Rodada().pastaSaida + QStringLiteral("ORGAO.XML"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The opening tag is never finished, so the XML parser must fail. The file is closed before
    // the check so that its content is on disk when it is read.
    f.write("<?xml version=\"1.0\"?><DATAPACKET");
    f.close();
    try {
        // A file that is there but unreadable raises, unlike one that is missing, which is logged
        // as a warning and lets the run go on.
        x.m->ValidarChaveXmlPai(QStringLiteral("ORGAO"), QStringLiteral("ORG_Codigo"), QStringLiteral("01"));
        FAIL() << "must raise";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Não foi possível ler o arquivo XML"))) << e.what();
    }
}

// ---- database registers ------------------------------------------------------------

class RegisterChecks : public ::testing::Test
{
protected:
    // The steps depend on each other: the connection needs the database's parameters, the base
    // needs the connection, and the module needs the base.
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        base = std::make_unique<TBaseGeracaoFb>(*att);
        fb::Transaction tr(*att);
        // The same nature is stored in different ways on purpose: "6" has to answer to 06 and "07
        // - PPA" to 07. The rows of partition 4 and of entity 2 are there to be left out.
        const char* leis[][5] = {
            // DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA
            {"3", "1", "00123", "2026", "05"}, {"3", "1", "00045", "2025", "6"},  {"3", "1", "00077", "1998", "07 - PPA"},
            {"4", "1", "00200", "2026", "05"}, {"3", "2", "00300", "2026", "05"},
        };
        for (const auto& l : leis)
            tr.execute(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {QString::fromLatin1(l[0]).toInt(), QString::fromLatin1(l[1]).toInt(), l[2], l[3], l[4]});
        // Queries made outside this transaction do not see its rows until it is committed.
        tr.commit();
        // Stands for the partition filter of a run: given an alias and a connective, for example L
        // and AND, it yields " AND L.DB = 3 ". Rows with another DB must then stay out of every
        // result.
        x = std::make_unique<Modulo>(base.get(), QString(), [](const QString& alias, const QString& conectivo) {
            return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
        });
    }

    // Each statement has its own committed transaction, so its rows are visible to the next check
    // of the module.
    void executar(const QString& sql, const QList<fb::Value>& valores = {})
    {
        fb::Transaction tr(*att);
        tr.execute(sql, valores);
        tr.commit();
    }

    // Destroyed in reverse order: the module goes before the base, the base before the connection,
    // and the connection before the temporary database it is open on.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    std::unique_ptr<Modulo> x;
};

TEST_F(RegisterChecks, LawReferenceIsFormedAndLookedUp)
{
    struct
    {
        const char* origem;
        const char* numero;
        const char* ano;
        const char* entidade;
        // Accepted natures, given bare, in single quotes or as one double-quoted list; empty means
        // any nature. Whatever the form, the message shows them normalised, so '06, 07' appears as
        // '06','07'.
        const char* naturezas;
        // The number filled with zeros to five digits and the year to four: 123 and 26 give
        // 00123/2026, and 98 gives 1998.
        const char* resultado;
        bool registrada;
        const char* problema; // of the warning when not registered
    } casos[] = {
        {"LEI", "123", "26", "1", "", "00123/2026", true, ""},
        {"LEI", "123", "2026", "2", "", "00123/2026", false, "Lei Não Registrada: 123 Ano: 2026 Tipo: "},
        {"LEI", "LEI 0045/2025", "2025", "1", "", "/2025/2025", false, "Lei Não Registrada: /2025 Ano: 2025 Tipo: "},
        {"LEI", "45", "2025", "1", "'06'", "00045/2025", true, ""},
        {"LDO", "45", "2025", "1", "\"05,06\"", "00045/2025", true, ""},
        {"LOA", "123", "2026", "1", "'06, 07'", "00123/2026", false, "Lei Não Registrada: 123 Ano: 2026 Tipo: '06','07'"},
        {"PATRIMONIO", "123", "2026", "1", "'07'", "00123/2026", true, ""}, // natures ignored
        {"PPA", "77", "98", "1", "07", "00077/1998", true, ""},
        {"LEI", "200", "2026", "1", "", "00200/2026", false, "Lei Não Registrada: 200 Ano: 2026 Tipo: "}, // partition 4
        {"LEI", "300", "2026", "", "", "00300/2026", true, ""}, // no entity: any entity of the partition
        {"LEI", "200", "2026", "", "", "00200/2026", false, "Lei Não Registrada: 200 Ano: 2026 Tipo: "}, // partition 4
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " " + c.numero + "/" + c.ano + " " + c.naturezas);
        x->log.Recriar();
        const QString r
            = x->m->VerificarLei(QString::fromLatin1(c.origem), QString::fromLatin1(c.numero), QString::fromLatin1(c.ano),
                                 QString::fromLatin1(c.entidade), QString::fromLatin1(c.naturezas), true);
        // The reference is returned whether or not the law is registered; the register decides
        // about the warning alone.
        EXPECT_EQ(r, QString::fromLatin1(c.resultado));
        if (c.registrada) {
            EXPECT_EQ(x->log.Quantidade(), 0);
            continue;
        }
        ASSERT_EQ(x->log.Quantidade(), 1);
        const TRegistroLog& l = x->log.Registros().first();
        EXPECT_EQ(l.erro, QStringLiteral("VERIF.LEI.00011"));
        EXPECT_EQ(l.descricao, QStringLiteral("Verificar Lei"));
        EXPECT_EQ(l.tipo, QStringLiteral("A"));
        EXPECT_EQ(l.linha, 0);
        EXPECT_EQ(l.problema, QString::fromUtf8(c.problema));
        EXPECT_EQ(l.solucao, QStringLiteral("Configurações > Lançamento Manual > Lei (Verifique tambem a natureza da "
                                            "lei. Exemplo: 05 = LOA, 06 = LDO, 07 = PPA)"));
    }
    // without findings nothing is recorded
    x->log.Recriar();
    // Law 9 is not in the register, so with the last argument true this call would log a warning.
    // With false it is silent, and the reference is formed all the same.
    EXPECT_EQ(x->m->VerificarLei(QStringLiteral("LEI"), QStringLiteral("9"), QStringLiteral("2026"), QStringLiteral("1"),
                                 QString(), false),
              QStringLiteral("00009/2026"));
    EXPECT_EQ(x->log.Quantidade(), 0);
}

TEST_F(RegisterChecks, MissingLawNumberOrYearGivesTheOriginsFinding)
{
    x->m->Geral().Carregar({{QStringLiteral("EMPRESA")}, {{1}}});
    struct
    {
        const char* origem;
        const char* numero;
        const char* ano;
        const char* codigo; // nullptr: no finding
        const char* solucao;
    } casos[] = {
        {"LDO", "12", "", "VERIF.LEI.00003", "LDO > Lei da LDO > Campo Lei e Data da Lei"},
        {"ORCAMENTO", "", "2026", "VERIF.LEI.00001", "Orçamento > Parâmetros > Orçamentário"},
        {"LEI", "000", "2026", "VERIF.LEI.00004", "LANÇTO MANUAL > 01.00 - Lei > Cadastre a Lei por completo"},
        {"PATRIMONIO", "12", "0", "VERIF.LEI.00011", "PATRIMONIO > Cadastro > Aba Origem > Numero e data do Docto."},
        {"DIVIDAPUBLICA", "", "", "VERIF.LEI.00010",
         "LANÇTO MANUAL > 12.00 - Divida Publica > 12.01 Inscrição > Campo Lei e Ano"},
        {"DADIRE DOTACAO", "", "2026", nullptr, ""},
        {"OUTRA", "", "2026", nullptr, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.origem);
        x->log.Recriar();
        // In all these cases the answer is empty, also for the origins that log nothing, so a
        // caller cannot tell from the log alone that the reference is missing.
        EXPECT_EQ(x->m->VerificarLei(QString::fromLatin1(c.origem), QString::fromLatin1(c.numero),
                                     QString::fromLatin1(c.ano), QStringLiteral("1"), QString(), true),
                  QString());
        if (!c.codigo) {
            EXPECT_EQ(x->log.Quantidade(), 0);
            continue;
        }
        ASSERT_EQ(x->log.Quantidade(), 1);
        const TRegistroLog& l = x->log.Registros().first();
        // The code and the hint depend on the origin. PATRIMONIO shares VERIF.LEI.00011 with the
        // warning for an unregistered law; the type, E here and A there, tells them apart.
        EXPECT_EQ(l.erro, QString::fromLatin1(c.codigo));
        EXPECT_EQ(l.tipo, QStringLiteral("E"));
        EXPECT_EQ(l.descricao, QStringLiteral("Verificar Lei"));
        EXPECT_EQ(l.linha, 1);
        EXPECT_EQ(l.problema, QStringLiteral("Lei/Ano não pode ser vazio"));
        EXPECT_EQ(l.solucao, QString::fromUtf8(c.solucao));
    }
}

TEST_F(RegisterChecks, RevenueDeductionsWithoutCourtCode)
{
    // Deductions are recognised by this prefix, so the row 1.9.1 / 19100 inserted below is not
    // one.
    x->m->RodadaParaTestes().codigoDeducao1 = QStringLiteral("9");
    x->m->AnalisarDeducoesReceita();
    EXPECT_EQ(x->log.Quantidade(), 0);

    // A deduction row carries no entity of its own; it gets it through its FICHA, 10 for entity 1
    // and 11 for entity 2.
    executar(QStringLiteral("INSERT INTO RECORC (DB, EMPRESA, FICHA, CODRE, TOTOR) VALUES (3, 1, 10, '1.1.1', 100)"));
    executar(QStringLiteral("INSERT INTO RECORC (DB, EMPRESA, FICHA, CODRE, TOTOR) VALUES (3, 2, 11, '1.1.2', 100)"));
    // linked to a court code, of another entity, or not a deduction: nothing to report
    executar(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES "
                            "(3, 10, '9.5.1.1', '95111', '9.5.1.1.00')"));
    executar(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF) VALUES (3, 11, '9.5.1.2', '95112')"));
    executar(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF) VALUES (3, 10, '1.9.1', '19100')"));
    // the same entity's deduction without court code in another partition: another municipality's
    executar(QStringLiteral("INSERT INTO RECORC (DB, EMPRESA, FICHA, CODRE, TOTOR) VALUES (4, 1, 10, '1.1.1', 100)"));
    // Partition 4 reuses FICHA 10 and entity 1, so a link by FICHA alone would pull this row into
    // the run. The partition has to match as well.
    executar(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF) VALUES (4, 10, '9.5.1.9', '95119')"));
    x->m->AnalisarDeducoesReceita();
    EXPECT_EQ(x->log.Quantidade(), 0);

    // a run for every entity checks entity 2's deduction too, never another partition's
    x->m->RodadaParaTestes().entidadeTexto = QStringLiteral("0");
    x->m->AnalisarDeducoesReceita();
    ASSERT_EQ(x->log.Quantidade(), 1);
    EXPECT_EQ(x->log.Registros().first().problema,
              QStringLiteral("A Receita de Deduções \"9.5.1.2\" está sem parametrização e é necessário."));
    x->log.Recriar();
    // Emptying the log does not reset the error counter, which already holds the finding just
    // made; the later check therefore compares against this value and not against zero.
    const int errosAntes = x->m->GetQuantidadeErrosGeral();
    x->m->RodadaParaTestes().entidadeTexto = QStringLiteral("1");

    executar(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF) VALUES (3, 10, '9.5.1.3', '95113')"));
    executar(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF) VALUES (3, 10, '9.5.1.4', '95114')"));
    x->m->AnalisarDeducoesReceita();
    ASSERT_EQ(x->log.Quantidade(), 1); // one finding however many rows
    const TRegistroLog& l = x->log.Registros().first();
    EXPECT_EQ(l.erro, QStringLiteral("ANÁLISE.00001"));
    EXPECT_EQ(l.descricao, QStringLiteral("Análise Dedução"));
    EXPECT_EQ(l.tipo, QStringLiteral("E"));
    EXPECT_EQ(l.linha, 0);
    EXPECT_EQ(l.problema, QStringLiteral("A Receita de Deduções \"9.5.1.3\" está sem parametrização e é necessário."));
    EXPECT_EQ(l.solucao, QStringLiteral("Configurações > Receitas > Aba Receitas de Dedução"));
    EXPECT_EQ(x->m->GetQuantidadeErrosGeral(), errosAntes + 1);

    // a second prefix narrows the search
    x->log.Recriar();
    x->m->RodadaParaTestes().codigoDeducao2 = QStringLiteral("952");
    // No deduction begins with 952, so nothing is reported, even though the first prefix, 9, would
    // still match 9.5.1.3.
    x->m->AnalisarDeducoesReceita();
    EXPECT_EQ(x->log.Quantidade(), 0);
}

TEST_F(RegisterChecks, RevenueScheduleTotalAgainstTheBudget)
{
    executar(QStringLiteral("INSERT INTO RECORC (PK_RECORC, DB, EMPRESA, FICHA, TOTOR) VALUES (1, 3, 1, 10, 1000.50)"));
    executar(QStringLiteral("INSERT INTO RECORC (PK_RECORC, DB, EMPRESA, FICHA, TOTOR) VALUES (2, 3, 1, 11, 500)"));
    executar(QStringLiteral("INSERT INTO RECORC (PK_RECORC, DB, EMPRESA, FICHA, TOTOR) VALUES (3, 3, 2, 12, 99)"));
    // Schedule rows point to the key PK_RECORC, not to FICHA, and reach their entity through it.
    executar(QStringLiteral("INSERT INTO PREREC (DB, FK_FICHARECORC, TOTAL) VALUES (3, 1, 1000.50)"));
    executar(QStringLiteral("INSERT INTO PREREC (DB, FK_FICHARECORC, TOTAL) VALUES (3, 2, 250)"));
    executar(QStringLiteral("INSERT INTO PREREC (DB, FK_FICHARECORC, TOTAL) VALUES (3, 3, 7)"));
    // Another partition's budget of the same entity counts in neither total.
    executar(QStringLiteral("INSERT INTO RECORC (PK_RECORC, DB, EMPRESA, FICHA, TOTOR) VALUES (4, 4, 1, 10, 800)"));
    executar(QStringLiteral("INSERT INTO PREREC (DB, FK_FICHARECORC, TOTAL) VALUES (4, 4, 300)"));
    x->m->AnalisarTotalReceita();
    ASSERT_EQ(x->log.Quantidade(), 1);
    const TRegistroLog& l = x->log.Registros().first();
    EXPECT_EQ(l.erro, QStringLiteral("ANÁLISE.00002"));
    EXPECT_EQ(l.descricao, QStringLiteral("Análise Total Receita"));
    EXPECT_EQ(l.tipo, QStringLiteral("E"));
    // The budget of entity 1 is 1000.50 + 500 = 1500.50 and its schedule 1000.50 + 250 = 1250.50.
    // Both are written with a point and two decimals.
    EXPECT_EQ(l.problema, QStringLiteral("O Total da Receita do Cronograma: \"1250.50\" está diferente que do "
                                         "Orçamento: 1500.50"));
    EXPECT_EQ(l.solucao, QStringLiteral("Recalcular o Cronograma de Receita"));

    // A second schedule row for the same budget line raises the schedule to 1500.50, so the totals
    // agree and nothing is logged. Rows are summed per budget line, not replaced.
    executar(QStringLiteral("INSERT INTO PREREC (DB, FK_FICHARECORC, TOTAL) VALUES (3, 2, 250)"));
    x->log.Recriar();
    x->m->AnalisarTotalReceita();
    EXPECT_EQ(x->log.Quantidade(), 0);

    // a run for every entity adds entity 2's budget (99) and schedule (7) to both totals, and
    // still no other partition's
    x->m->RodadaParaTestes().entidadeTexto = QStringLiteral("0");
    x->m->AnalisarTotalReceita();
    // Budget 1500.50 + 99 = 1599.50 against schedule 1500.50 + 7 = 1507.50. The 800 and 300 of
    // partition 4 appear in neither.
    ASSERT_EQ(x->log.Quantidade(), 1);
    EXPECT_EQ(x->log.Registros().first().problema,
              QStringLiteral("O Total da Receita do Cronograma: \"1507.50\" está diferente que do Orçamento: 1599.50"));
}

// ---- cut-off date -----------------------------------------------------------------

TEST(DefinirDataCorteCarga, ByLoadTypeAndTheDataMovementSetting)
{
    struct
    {
        const QString& tipo;
        const char* dataMovDiario;
        // The quotes belong to the expected value: the date is kept as a piece of SQL text in the
        // form day.month.year. For 2026, INICIAL gives the first day of the year and FINAL the day
        // before it, while PecasPlanejamento takes the first day whatever the setting.
        const char* esperado;
    } casos[] = {
        {TiposCarga::CargaInicial, "INICIAL", "'01.01.2026'"},
        {TiposCarga::CargaInicial, "FINAL", "'31.12.2025'"},
        {TiposCarga::PecasPlanejamento, "FINAL", "'01.01.2026'"},
        {TiposCarga::CargaMensal, "INICIAL", "'15.02.2026'"}, // left as it was
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.dataMovDiario);
        TLogGeracao log;
        TAmbienteGeracao amb;
        amb.log = &log;
        amb.dataMovDiario = QString::fromLatin1(c.dataMovDiario);
        TDmArqs m(politica2026(), {}, amb);
        m.RodadaParaTestes().tipoCarga = c.tipo;
        m.RodadaParaTestes().anoTexto = QStringLiteral("2026");
        // Set before the cut-off is worked out, to a date that no rule produces. That way a load
        // type that leaves the date alone can be told from one that sets it.
        m.DefinirDataMovimento(QStringLiteral("'15.02.2026'"));
        m.DefinirDataCorteCarga();
        EXPECT_EQ(m.DataMovimento(), QString::fromLatin1(c.esperado));
    }
    // the year is written into SQL text: anything but a four-digit number is refused
    for (const char* ano : {"2026' OR '1'='1", "", "26", "20260"}) {
        SCOPED_TRACE(ano);
        // These are the two load types that build the date from the year, so both have to refuse a
        // bad one.
        for (const QString& tipo : {TiposCarga::CargaInicial, TiposCarga::PecasPlanejamento}) {
            TLogGeracao log;
            TAmbienteGeracao amb;
            amb.log = &log;
            amb.dataMovDiario = QStringLiteral("INICIAL");
            TDmArqs m(politica2026(), {}, amb);
            m.RodadaParaTestes().tipoCarga = tipo;
            m.RodadaParaTestes().anoTexto = QString::fromLatin1(ano);
            // The whole text must be the number: the first case begins with 2026 and is still
            // refused, as are the empty text, two digits and five digits.
            EXPECT_THROW(m.DefinirDataCorteCarga(), ErroGeracao);
        }
    }
}

} // namespace

} // namespace teste_verificacoes
