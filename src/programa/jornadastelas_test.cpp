// The data-entry screens walked one by one through the program's own start and its manual-entry
// list, on a database with two partitions (the demo's, 1, and Nobres', 2; the session works in
// 2 unless a case says otherwise): each screen reads and writes its own table whatever screen
// sharing its data module was opened before it; what is typed that no field may hold is refused
// naming the field and nothing of it is stored; a stored row saved unchanged stays byte for
// byte; an agreement typed on its screen reaches the fund's court file.
#include "support/acoesjornadateste.h"
#include "support/sessaoprogramateste.h"

#include "support/mensagensteste.h"
#include "support/modalteste.h"
#include "support/qstringprintteste.h"

#include "annexes/ui/uanexos.h"
#include "annexes/ui/udiganexo.h"
#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/packet/packetreader.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/modoformulario.h"
#include "docflow/ui/anexoui.h"
#include "entry/acts/ppaexecucao.h"
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frminscdiv_locreceita.h"
#include "entry/acts/ui/frmppaexecucao.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmgeraaplic.h"
#include "platform/fb/statement.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadastelas {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// The table the dataset's columns come from (the one its saves write).
QString tabelaDe(const TClientDataSet& ds)
{
    // Only fields of kind Data that carry a relation count, so a field computed on the client
    // never decides the answer. The name comes back in capitals, which is why the tables of the
    // cases are written in capitals too.
    for (const DsField& f : ds.fields())
        if (f.kind == DsFieldKind::Data && !f.relation.isEmpty())
            return f.relation.toUpper();
    // A dataset with no stored column gives an empty name, which matches no table of the cases and
    // so fails the comparison.
    return QString();
}

// The class is not a gtest fixture itself: each suite below joins it with ::testing::Test or with
// TestWithParam of its own case type, so the same helpers serve both kinds. Deriving it from
// ::testing::Test would give the parameterised suites two copies of that base.
class JornadaTelas : protected fbtest::AcoesDeJornada
{
protected:
    // Gives null when the dialog is of another class, so callers check the result before they
    // reach for its buttons or its dataset.
    static TFrmCadastroPrev* cadastro(QDialog& t) { return qobject_cast<TFrmCadastroPrev*>(&t); }
    // The dataset the screen's list shows.
    static TClientDataSet* lista(QDialog& t)
    {
        // Null travels through both casts: a screen of another class, or a grid whose model is not
        // a DataSetModel, ends as a null dataset instead of a crash. The caller asserts on that
        // one result.
        TFrmCadastroPrev* p = cadastro(t);
        auto* m = p ? qobject_cast<DataSetModel*>(p->grade()->model()) : nullptr;
        return m ? m->dataSet() : nullptr;
    }
    // The edit of the window bound to the field.
    static QLineEdit* campo(QWidget& t, const char* nome)
    {
        // The search goes by the field name kept in a property of the edit, not by the object
        // name, and it covers nested children as well. The comparison is exact, so the name must
        // be written in the same case as the binding; the first edit that matches wins.
        for (QLineEdit* ed : t.findChildren<QLineEdit*>())
            if (ed->property(kPropriedadeCampo).toString() == QLatin1String(nome))
                return ed;
        // No edit bound to the field: the caller gets null, which the cases that look up a single
        // field assert on before typing.
        return nullptr;
    }

    // The generation form from the main menu, run for the entity and month: the run's folder.
    QString gera(TFrmPrincipalOV8& principal, const QString& entidade, int mes, const QStringList& arquivos)
    {
        // The menu item leaves the form as the main window's current child, and the cast confirms
        // that it is the generation form. A plain EXPECT is followed by a return because this
        // method gives back a value, and gtest's ASSERT macros work only in functions that return
        // void.
        principal.executaItem(QStringLiteral("Gerar XML"));
        auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
        EXPECT_TRUE(f);
        if (!f)
            return QString();
        // The folder chooser is replaced by one that answers with an empty path, so no dialog can
        // hold up the run; the output folder is written straight into EdtLocal further down.
        f->escolherPasta = [](const QString&) { return QString(); };
        f->ComboTIPO->setCurrentText(TiposCarga::CargaMensal);
        // Months are counted from 1 by the callers and from 0 by the combo: March, 3, is index 2.
        f->CbMes->setCurrentIndex(mes - 1);
        // The entity is found by the start of its text. The " - " after the code belongs to the
        // prefix, so "0003" finds "0003 - ..." and not a longer code that begins with the same
        // digits.
        f->Cbent->setCurrentIndex(f->Cbent->findText(entidade + QStringLiteral(" - "), Qt::MatchStartsWith));
        f->EdtLocal->setText(inst->saida);
        // Every option gets an explicit state, checked or unchecked, so whatever the form ticks
        // when it opens does not add files to the run. The names in arquivos must equal the option
        // texts exactly.
        for (int i = 0; i < f->lstOpcoes->count(); ++i)
            f->lstOpcoes->item(i)->setCheckState(arquivos.contains(f->lstOpcoes->item(i)->text()) ? Qt::Checked
                                                                                                  : Qt::Unchecked);
        // Messages from earlier steps are dropped here, so the last one read below belongs to this
        // generation.
        rec.limpa();
        f->BtnConfirmaClick();
        EXPECT_FALSE(rec.vazio());
        // ultima() is read only when something was recorded. A run that ended in silence is
        // already a failure through the EXPECT above.
        if (!rec.vazio()) {
            EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")))
                << rec.textos().join(" | ").toStdString();
        }
        // Callers append the file name directly to this path, so they count on it ending in a
        // separator.
        return f->Pasta;
    }

    // Created inside each test body and not in a constructor, because the suites start from
    // different options: some on the default partition, others on the demo's.
    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    // Gathers the texts of the program's messages. Tests clear it just before the click they are
    // judging, so that a count or a last message refers to that click alone.
    MensagemRecorder rec;
};

// ---- each screen on its own table --------------------------------------------------------------

struct CasoTabela
{
    const char* nome;
    const char* classe;
    // Compared with the result of tabelaDe, hence in capitals.
    const char* tabela;
    int grupo;            // the screens of a group share datasets of the main data module
    // Entries that name the same table must agree on this number, since the table is seeded once,
    // from the first entry that names it. ZOVEV_CONSMUNIC appears twice, with 2 both times.
    int linhas;           // rows seeded in partition 2, a count of the table's own
    const char* distinta; // a column that tells the seeded rows apart ("" for none), and its value
    // Written as an SQL literal, quotes included: for row 1, '0000%1/2026' becomes '00001/2026',
    // and 990%1 gives 9901 and then 9902.
    const char* valor;    // %1: the row's number
};

// gtest finds this overload through the argument's namespace and prints the case's name in its
// reports, in place of a dump of the struct's bytes.
void PrintTo(const CasoTabela& c, std::ostream* os)
{
    *os << c.nome;
}

// The table serves twice: as the list of test parameters and, inside the test, as the plan for
// seeding and for choosing the screens opened first. In group 1 the row counts are 1, 2, 3 and 4,
// so a screen left showing a neighbour's rows is caught by the count as well as by the table name.
const CasoTabela kTabelas[] = {
    // 18.17, 18.18, 18.23 and 18.24 share one provider
    {"Parcelamentos", "TFrmRPPSParc", "ZOVEV_RPPS_PARC", 1, 1, "PARC_NUMERO", "'0000%1/2026'"},
    {"ParcelamentosPagos", "TFrmRPPSParcMov", "ZOVEV_RPPS_PARC_MOV", 1, 2, "NUMPARCELA", "%1"},
    {"LimiteTaxaAdministracao", "TFrmRPPSTaxa", "ZOVEV_RPPS_LIM_TAXA_ADM", 1, 3, "", ""},
    {"FolhaPagamento", "TFrmRPPSFolha", "ZOVEV_FOLHAPAGAMENTO", 1, 4, "", ""},
    // the councils' screens share the councils and their members
    {"Conselhos", "TFrmConselho", "ZOVEV_CONSMUNIC", 2, 2, "CODIGO", "990%1"},
    {"MembrosConselho", "TFrmConselhoMembro", "ZOVEV_CONSMEMBRO", 2, 3, "", ""},
    {"ConselhoMunicipal", "TFrmConselhoMunicipal", "ZOVEV_CONSMUNIC", 2, 2, "CODIGO", "990%1"},
};

class JornadaTabelaPropria : public JornadaTelas, public ::testing::TestWithParam<CasoTabela>
{};

// The tables of both groups are seeded before the program starts. Then, in a single session,
// screens of the same group are opened and closed one at a time, and the screen under test is
// opened after each and asked which table it lists and how many rows.
TEST_P(JornadaTabelaPropria, ATelaListaSuaTabelaDepoisDeCadaOutraDoModulo)
{
    const CasoTabela& c = GetParam();
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    // Without this set ZOVEV_CONSMUNIC, named by two entries, would be seeded twice, which would
    // double its rows and repeat the codes 9901 and 9902.
    QSet<QString> semeadas;
    for (const CasoTabela& t : kTabelas)
        if (!semeadas.contains(QLatin1String(t.tabela))) {
            semeadas.insert(QLatin1String(t.tabela));
            for (int i = 1; i <= t.linhas; ++i)
                inst->executa(*t.distinta ? QStringLiteral("INSERT INTO %1 (DB, %2) VALUES (2, %3)")
                                                .arg(QLatin1String(t.tabela), QLatin1String(t.distinta),
                                                     QString::fromLatin1(t.valor).arg(i))
                                          : QStringLiteral("INSERT INTO %1 (DB) VALUES (2)").arg(QLatin1String(t.tabela)));
        }
    // An ASSERT that fails inside this lambda returns from the lambda only: the session still
    // comes to its end, and the checks after it still run. The other sessions of these tests
    // behave the same way.
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        for (const CasoTabela& antes : kTabelas) {
            if (antes.grupo != c.grupo || &antes == &c)
                continue;
            SCOPED_TRACE(std::string("after ") + antes.nome);
            // The earlier screen is destroyed on this same line, before the next one opens. What
            // the test looks for is state that it leaves behind in the shared data module, not two
            // screens open together.
            tela(principal, antes.classe).reset();
            auto t = tela(principal, c.classe);
            ASSERT_TRUE(t);
            TClientDataSet* l = lista(*t);
            ASSERT_TRUE(l);
            // Checked before the count, so that a list that was never opened is reported as such
            // and not as a wrong number of rows.
            ASSERT_TRUE(l->active());
            EXPECT_EQ(tabelaDe(*l), QLatin1String(c.tabela));
            EXPECT_EQ(l->recordCount(), c.linhas);
        }
    });
    EXPECT_EQ(codigo, 0);
}

// The case's name becomes part of the test's name, so gtest needs it to be unique within the suite
// and made of ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Telas, JornadaTabelaPropria, ::testing::ValuesIn(kTabelas),
                         [](const ::testing::TestParamInfo<CasoTabela>& i) { return std::string(i.param.nome); });

// ---- 18.17 after 18.18: the agreement reaches its table and the fund's file ------------------

class JornadaParcelamento : public JornadaTelas, public ::testing::Test
{
protected:
    // The file chooser is a hook shared by the whole process, so its current value is kept before
    // it is replaced. The replacement reads arquivoEscolhido at the moment it is called, which
    // lets the test fill in the path after SetUp has run.
    void SetUp() override
    {
        escolhaSalva = anexoEscolheArquivo;
        anexoEscolheArquivo = [this](QWidget*) { return arquivoEscolhido; };
    }
    // The replacement holds a pointer to this fixture, so it must be taken out before the fixture
    // is destroyed; left in place, a later test that attached a file would call into a dead
    // object.
    void TearDown() override { anexoEscolheArquivo = escolhaSalva; }

    // QTemporaryDir removes the folder with its contents when the fixture goes away.
    QTemporaryDir pasta;
    QString arquivoEscolhido;
    std::function<QString(QWidget*)> escolhaSalva;
};

TEST_F(JornadaParcelamento, AcordoDigitadoDepoisDosPagamentosChegaATabelaEAoArquivo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    arquivoEscolhido = pasta.filePath(QStringLiteral("termo.pdf"));
    {
        // The inner block matters: the QFile closes at its end, so the bytes are on disk before
        // the screen is asked to attach the file.
        QFile f(arquivoEscolhido);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n% termo de parcelamento de Nobres\n%%EOF\n");
    }
    QString pastaRodada;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        // the payments' screen first, which shares its provider with the agreements'
        tela(principal, "TFrmRPPSParcMov").reset();
        auto t = tela(principal, "TFrmRPPSParc");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        clica(p->btnIncluir());
        // Texts as a user would type them, in this order. Dates go in as bare digits, so 15032026
        // must be stored as 2026-03-15. The number 8/2026 is expected back as 00008/2026, and the
        // amount 12000,00 as 12000.00.
        const std::pair<const char*, const char*> campos[] = {
            {"EMPRESA", "3"},
            {"LEI_NUMERO", "31"},
            {"PARC_NUMERO", "8/2026"},
            {"PARC_DATAINICIO", "15032026"},
            {"PARC_DATAFIM", "15032027"},
            {"PARC_VALPRINCIPALDEVIDO", "12000,00"},
            {"PARC_QTDEPARCELAS", "12"},
            {"LEI_ANO", "2026"},
            {"PARC_VALENCARGOSDEVIDO", "0,00"},
            {"PARC_TOTALDEVIDO", "12000,00"},
        };
        for (const auto& [nome, texto] : campos)
            digita(campo(*t, nome), QString::fromUtf8(texto));
        // Typing the fields may have left messages. Clearing them lets the assertion below speak
        // only of the attachment, which must succeed without a word.
        rec.limpa();
        clica(t->findChild<QPushButton*>(QStringLiteral("sbArqDigital")));
        ASSERT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        clica(p->btnConfirma());
        // Exactly one message is expected, so a warning shown ahead of the success text would stop
        // the test here, with the texts printed.
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
        // The agreement's screen is closed before the generation form is opened from the same main
        // window.
        t.reset();
        // the institute's agreement, in its file of the month the agreement began
        pastaRodada = gera(principal, QStringLiteral("0003"), 3, {QStringLiteral("RPPS_PARCELAMENTO")});
    });
    EXPECT_EQ(codigo, 0);
    // The query spans partition 2 with no other filter, so the single expected line also proves
    // that the agreement was stored once.
    EXPECT_EQ(inst->linhas(QStringLiteral("SELECT EMPRESA, TRIM(LEI_NUMERO), TRIM(LEI_ANO), PARC_NUMERO, PARC_DATAINICIO, "
                                          "PARC_DATAFIM, PARC_VALPRINCIPALDEVIDO, PARC_QTDEPARCELAS, PARC_TOTALDEVIDO "
                                          "FROM ZOVEV_RPPS_PARC WHERE DB = 2")),
              QStringList{QStringLiteral("3|31|2026|00008/2026|2026-03-15|2027-03-15|12000.00|12|12000.00")});
    // The payments' screen was the first to use the shared provider. Its table must still be
    // empty, or the agreement was written to the wrong one.
    EXPECT_EQ(inst->linhas(QStringLiteral("SELECT * FROM ZOVEV_RPPS_PARC_MOV WHERE DB = 2")), QStringList());
    const QString arquivo = pastaRodada + QStringLiteral("RPPS_PARCELAMENTO.XML");
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    // The file is read back as a packet and compared by field name, so neither the order of the
    // attributes nor the layout of the XML matters.
    const DataPacket pacote = loadPacketFile(arquivo);
    ASSERT_EQ(pacote.rowCount(), 1);
    // The court's form differs from the stored one: the law typed as 31 and 2026 in two fields
    // leaves as 00031/2026, and dates leave as dd/mm/yyyy.
    const std::pair<const char*, const char*> esperado[] = {
        {"LEI_Numero", "00031/2026"},      {"PARC_Numero", "00008/2026"},  {"UG_Codigo", "5555555"},
        {"PARC_DataInicio", "15/03/2026"}, {"PARC_DataFim", "15/03/2027"}, {"PARC_ValPrincipalDevido", "12000.00"},
        {"PARC_TotalDevido", "12000.00"},  {"PARC_QtdeParcelas", "12"},
    };
    for (const auto& [nome, valor] : esperado)
        EXPECT_EQ(pacote.value(0, QLatin1String(nome)).toString(), QLatin1String(valor)) << nome;
}

// ---- what no field may hold is refused by its name ---------------------------------------------

struct CasoRecusa
{
    const char* nome;
    const char* classe;
    const char* tabela;
    // Column list and values are pasted as they are into an INSERT that supplies DB itself. The
    // two must match in number and order, with text values quoted here.
    const char* colunas; // a row of partition 2 the screen lists, after DB
    const char* valores;
    // Used both to find the bound edit and as the column in the closing SELECT, so it has to be
    // the name of the column too.
    const char* campo; // typed over on Alterar
    const char* errado;
    // Compared whole, punctuation included: some screens end the sentence with one exclamation
    // mark and others with three.
    const char* mensagem; // Confirmar's refusal
    const char* certo;    // then typed and stored
    // The column's value turned to text, so the scale shows: 1.234,5 is kept as 1234.50, and 87,5
    // as 87.5000.
    const char* guardado; // the column as stored
};

void PrintTo(const CasoRecusa& c, std::ostream* os)
{
    *os << c.nome;
}

// Each case pairs a refused text with an accepted one for the same box. The same entry can be kept
// differently: 04 becomes 4 in ZOVEV_RPPS_RN_CONTRIBPREV and stays 04 in ZOVEV_REMRESP. TFrmSci
// refuses month 13 yet takes 99. In 2O26 the second character is the letter O, not a zero.
const CasoRecusa kRecusas[] = {
    {"MesReferenciaAtuarial", "TFrmRPPSAtuarial", "ZOVEV_RPPS_RESULTADO_ATUARIAL", "EMPRESA, EXERCICIO, MESREFERENCIA",
     "3, '2026', '03'", "MESREFERENCIA", "13", "Campo Mês de Referência: 13 não é um mês de 01 a 12!", "12", "12"},
    {"ValorAtuarialComLetra", "TFrmRPPSAtuarial", "ZOVEV_RPPS_RESULTADO_ATUARIAL",
     "EMPRESA, EXERCICIO, MESREFERENCIA, VALOREXERCICIO", "3, '2026', '03', 100.00", "VALOREXERCICIO", "1a2,3",
     "Campo Valor Resultado do Exercício da Carga: 1a2,3 não é um número válido!", "1.234,5", "1234.50"},
    {"MesInicioAliquotas", "TFrmRPPS_RN_Aliq", "ZOVEV_RPPS_RN_ALIQUOTAS", "EMPRESA, EXERCICIO, MES, PERCALIQSERV",
     "3, 2026, 3, 14", "MES", "13", "Campo Mês de Início: 13 não é um mês de 01 a 12!", "1", "1"},
    {"MesContribuicoesDevidas", "TFrmRPPS_RN_Contrib", "ZOVEV_RPPS_RN_CONTRIBPREV",
     "EXERCICIO, EMPRESA, TCONTRIB_CODIGO, RNCP_MESCOMPETENCIA, RNCP_DATAPAGAMENTOS", "2026, 3, 1, 3, DATE '2026-03-10'",
     "RNCP_MESCOMPETENCIA", "13", "Campo Mês de Competência: 13 não é um mês de 01 a 12!", "04", "4"},
    {"ExercicioDespesaComLetraO", "TFrmRPPS_RN_Despesa", "ZOVEV_RPPS_RN_DESPESA",
     "EXERCICIO, EMPRESA, FK_DESDIS, TCDA_CODIGO, RNDA_VALORTOTAL", "2025, 3, 1, 1, 50.00", "EXERCICIO", "2O26",
     "Campo Exercício de Referência: 2O26 não é um ano de quatro dígitos!", "2026", "2026"},
    {"ExercicioFolhaComLetras", "TFrmRPPSFolha", "ZOVEV_FOLHAPAGAMENTO", "EMPRESA, EXERCICIO", "3, '2025'", "EXERCICIO",
     "ab26", "Campo Exercício de Referência: ab26 não é um ano de quatro dígitos!", "2026", "2026"},
    {"MesSistemaControleInterno", "TFrmSci", "ZOVEV_SCI", "EMPRESA, CODIGO, MES, ANO, IMPLANTADO",
     "1, 901, '03', '2026', 'NÃO'", "MES", "13", "Campo Mês: 13 não é um mês de 01 a 12!!!", "99", "99"},
    {"PercentualPlanoComLetras", "TFrmCiPlano", "ZOVEV_CIPLANO", "EMPRESA, CODIGO, SADM, MES, ANO, PERC",
     "1, 901, 1, '03', '2026', 50", "PERC", "1a5b0", "Campo Perc. Conclusão: 1a5b0 não é um número válido!!!", "87,5",
     "87.5000"},
    {"MesRemuneracao", "TFrmRemResp", "ZOVEV_REMRESP", "EMPRESA, CODIGO, VALOR, TIPO, MES, ANO, LEI, DTLEI, DTVIG",
     "1, 901, 5000.00, '1', '03', '2026', '31', DATE '2026-01-20', DATE '2026-02-01'", "MES", "13",
     "Campo Mês: 13 não é um mês de 01 a 12!!!", "04", "04"},
    {"ValorRemuneracaoComLetras", "TFrmRemResp", "ZOVEV_REMRESP", "EMPRESA, CODIGO, VALOR, TIPO, MES, ANO, LEI, DTLEI, DTVIG",
     "1, 901, 5000.00, '1', '03', '2026', '31', DATE '2026-01-20', DATE '2026-02-01'", "VALOR", "1a2b3",
     "Campo Valor: 1a2b3 não é um número válido!!!", "5.250,75", "5250.75"},
};

class JornadaRecusa : public JornadaTelas, public ::testing::TestWithParam<CasoRecusa>
{};

// Refusal and correction happen in one edit of one row. The wrong text must be refused with the
// row untouched in the database, and then the right text, typed in the same box without pressing
// Alterar again, must be stored.
TEST_P(JornadaRecusa, OValorQueOCampoNaoGuardaERecusadoPeloNomeENadaSeGrava)
{
    const CasoRecusa& c = GetParam();
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const QString tabela = QLatin1String(c.tabela);
    inst->executa(QStringLiteral("INSERT INTO %1 (DB, %2) VALUES (2, %3)")
                      .arg(tabela, QLatin1String(c.colunas), QString::fromUtf8(c.valores)));
    const QString daLinha = QStringLiteral("SELECT * FROM %1 WHERE DB = 2").arg(tabela);
    const QStringList antes = inst->linhas(daLinha);
    // The partition must hold just the seeded row: the comparison after the refusal and the
    // closing SELECT both read the table by DB = 2 alone.
    ASSERT_EQ(antes.size(), 1);
    QStringList depoisDaRecusa;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, c.classe);
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        // Puts the list on the seeded row, so that Alterar edits it and not whichever row the
        // screen opened on.
        ASSERT_TRUE(p->dataSet()->locate(QStringLiteral("DB"), fb::Value(2)));
        clica(p->btnAlterar());
        QLineEdit* ed = campo(*t, c.campo);
        ASSERT_TRUE(ed) << c.campo;
        digita(ed, QString::fromUtf8(c.errado));
        EXPECT_EQ(ed->text(), QString::fromUtf8(c.errado)) << "what was typed stays as typed";
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.mensagem));
        // After the refusal the cursor must be back in the offending box, where the correction is
        // typed further down.
        EXPECT_EQ(QApplication::focusWidget(), ed);
        EXPECT_TRUE(p->btnConfirma()->isEnabled()) << "the row stays in edit to be corrected";
        // Read from the database between the refusal and the correction, since after the second
        // Confirmar the row is meant to differ. It is compared once the session has ended.
        depoisDaRecusa = inst->linhas(daLinha);
        digita(ed, QString::fromUtf8(c.certo));
        rec.limpa();
        clica(p->btnConfirma());
        // Confirmar goes disabled once the row leaves edit, so this is the sign that the corrected
        // value was accepted. The recorded messages are printed if it was not.
        EXPECT_FALSE(p->btnConfirma()->isEnabled()) << rec.textos().join(" | ").toStdString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(depoisDaRecusa, antes) << "nothing of the refused value is stored";
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT %1 FROM %2 WHERE DB = 2").arg(QLatin1String(c.campo), tabela)).toString(),
              QString::fromUtf8(c.guardado));
}

INSTANTIATE_TEST_SUITE_P(Campos, JornadaRecusa, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

// ---- a stored row saved unchanged stays as it was ----------------------------------------------

struct CasoInalterado
{
    const char* nome;
    const char* classe;
    const char* tabela;
    // Serves two lookups: the SQL filter, where the value goes in quotes even for numeric columns,
    // and the dataset's locate, which receives it as text.
    const char* marca; // the column and value that find the demo's row
    const char* valorMarca;
    // An empty string switches the check off: the test looks at the first character, so these
    // pointers must never be null.
    const char* exibido; // a field the screen shows for the row, and its text ("" for none)
    const char* textoExibido;
    const char* colunaGrade; // a list column and its text for the row ("" for none)
    const char* textoGrade;
};

void PrintTo(const CasoInalterado& c, std::ostream* os)
{
    *os << c.nome;
}

const CasoInalterado kInalterados[] = {
    {"DividaPublica", "TFrmDividaPublica", "ZOVEV_DIVIDAPUBLICA", "CODIGO", "3521", "", "", "", ""},
    {"EstimativaImpacto", "TFrmEstimativa", "ZOVEV_LRF_ESTIMATIVA", "CODIGO", "1", "", "", "", ""},
    {"PeriodoAtividade", "TFrmRespAtiv", "ZOVEV_RESPATIV", "PESS_MATRICULA", "1001", "", "", "", ""},
    // the allocation of the institute's expense, shown by its code whatever part it lacks
    {"DespesaAdministrativaRN", "TFrmRPPS_RN_Despesa", "ZOVEV_RPPS_RN_DESPESA", "EMPRESA", "3", "DOTACAO",
     "06.010.09.122.0006.20301.3.3.90.39.00.1.802.0000000", "", ""},
    // the fee rate of March as it is stored, not rounded to units
    {"DespesasAdministrativas", "TFrmRPPSAdm", "ZOVEV_RPPS_DESPESAS_ADM", "MES", "3", "", "", "TAXAADM", "1,6"},
};

class JornadaInalterado : public JornadaTelas, public ::testing::TestWithParam<CasoInalterado>
{};

// Alterar followed by Confirmar with no typing in between. Since SELECT * is compared before and
// after, a value that the screen rounds, pads or blanks while loading its edits shows up as a
// difference, even in a column that the screen does not display.
TEST_P(JornadaInalterado, AlterarEConfirmarSemMudarDeixaALinhaComoEstava)
{
    const CasoInalterado& c = GetParam();
    // the demo's own partition
    inst = std::make_unique<fbtest::InstalacaoPrograma>(fbtest::OpcoesInstalacao{true, QStringLiteral("1")});
    const QString daLinha = QStringLiteral("SELECT * FROM %1 WHERE DB = 1 AND %2 = '%3'")
                                .arg(QLatin1String(c.tabela), QLatin1String(c.marca), QLatin1String(c.valorMarca));
    const QStringList antes = inst->linhas(daLinha);
    ASSERT_EQ(antes.size(), 1);
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, c.classe);
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        TClientDataSet* ds = p->dataSet();
        ASSERT_TRUE(ds->locate(QLatin1String(c.marca), fb::Value(QLatin1String(c.valorMarca))));
        if (*c.colunaGrade) {
            auto* m = qobject_cast<DataSetModel*>(p->grade()->model());
            ASSERT_TRUE(m);
            // Stays at -1 when the list has no column for the field, which the assertion below
            // turns into a failure before the model is indexed.
            int coluna = -1;
            for (int i = 0; i < m->columnCount(); ++i)
                if (m->columns().value(i).field == QLatin1String(c.colunaGrade))
                    coluna = i;
            ASSERT_GE(coluna, 0);
            // The dataset's record number is used unchanged as the model's row, so this reads the
            // row that locate has just found. The text is the displayed one: 1,6 with a comma.
            EXPECT_EQ(m->data(m->index(ds->recNo(), coluna)).toString(), QString::fromUtf8(c.textoGrade));
        }
        clica(p->btnAlterar());
        if (*c.exibido) {
            QLineEdit* ed = campo(*t, c.exibido);
            ASSERT_TRUE(ed);
            EXPECT_EQ(ed->text(), QString::fromUtf8(c.textoExibido));
        }
        rec.limpa();
        clica(p->btnConfirma());
        EXPECT_FALSE(p->btnConfirma()->isEnabled()) << rec.textos().join(" | ").toStdString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->linhas(daLinha), antes);
}

INSTANTIATE_TEST_SUITE_P(Demo, JornadaInalterado, ::testing::ValuesIn(kInalterados),
                         [](const ::testing::TestParamInfo<CasoInalterado>& i) { return std::string(i.param.nome); });

// ---- 09.01 and 09.02: an inscription saved unchanged keeps its revenue code ------------------

struct CasoInscricaoInalterada
{
    const char* nome;
    const char* classe;
    const char* tabela;
    // A number, unlike the text marks of the cases above, because it goes to locate as an integer
    // value.
    int codigo;
    const char* antes;   // what the row is given before the session ("" for the demo's own row)
    const char* receita; // the revenue box's text once Alterar began
    // The two screens name the button differently, BtnGrava and BtnGravar, so the name comes with
    // the case.
    const char* gravar;  // the inscription's Gravar button
};

void PrintTo(const CasoInscricaoInalterada& c, std::ostream* os)
{
    *os << c.nome;
}

// There are two kinds of case for each of the two screens: a code that fits the mask, and one
// written straight into the table in a dotted form that does not. Both kinds must be shown as
// stored and survive a save.
const CasoInscricaoInalterada kInscricoesInalteradas[] = {
    // the demo's property tax inscription, of the analytic active-debt revenue
    {"DemoTributaria", "TFrmInscDivTrib", "ZOVEV_INSCDIVTRIB", 3511, "", "1112.50.0.3.00.00.00.00", "BtnGrava"},
    // the demo's fine, of the revenue table's fines of specific legislation
    {"DemoNaoTributaria", "TFrmInscDivNTrib", "ZOVEV_INSCDIVNTRIB", 3501, "", "1911.01.1.1.00.00.00.00", "BtnGravar"},
    // a code kept in a form the mask cannot show, and which the revenue table lacks: shown as it is
    {"TributariaForaDaMascara", "TFrmInscDivTrib", "ZOVEV_INSCDIVTRIB", 3512,
     "UPDATE ZOVEV_INSCDIVTRIB SET CODRE = '1.1.1.2.50.1.1' WHERE DB = 1 AND CODIGO = 3512", "1.1.1.2.50.1.1", "BtnGrava"},
    {"NaoTributariaForaDaMascara", "TFrmInscDivNTrib", "ZOVEV_INSCDIVNTRIB", 3501,
     "UPDATE ZOVEV_INSCDIVNTRIB SET CODRE = '1.9.1.1.01.1.1' WHERE DB = 1 AND CODIGO = 3501", "1.9.1.1.01.1.1", "BtnGravar"},
};

class JornadaInscricaoInalterada : public JornadaTelas, public ::testing::TestWithParam<CasoInscricaoInalterada>
{};

TEST_P(JornadaInscricaoInalterada, AlterarEGravarSemMudarDeixaALinhaComoEstava)
{
    const CasoInscricaoInalterada& c = GetParam();
    inst = std::make_unique<fbtest::InstalacaoPrograma>(fbtest::OpcoesInstalacao{true, QStringLiteral("1")});
    // Runs before the snapshot below, so the row is compared with its prepared state and not with
    // the demo's original.
    if (*c.antes)
        inst->executa(QLatin1String(c.antes));
    const QString daLinha
        = QStringLiteral("SELECT * FROM %1 WHERE DB = 1 AND CODIGO = %2").arg(QLatin1String(c.tabela)).arg(c.codigo);
    const QStringList antes = inst->linhas(daLinha);
    ASSERT_EQ(antes.size(), 1);
    int modais = 0;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, c.classe);
        ASSERT_TRUE(t);
        auto* insc = qobject_cast<TFrmInscDiv*>(t.get());
        ASSERT_TRUE(insc);
        ASSERT_TRUE(insc->inscricoes().locate(QStringLiteral("CODIGO"), fb::Value(c.codigo)));
        // a lookup that opened would be a refusal of the stored code
        QTimer vigia;
        // A modal lookup would keep the click from returning. The timer goes on firing inside the
        // modal's own event loop, so it can count the window and close it, and the test fails on
        // the count instead of hanging. The screen under test is left out of the search.
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != t.get()) {
                ++modais;
                m->close();
            }
        });
        vigia.start();
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnAlterar")));
        QLineEdit* receita = insc->edit(QStringLiteral("CodRec"));
        ASSERT_TRUE(receita);
        EXPECT_TRUE(receita->isEnabled());
        // Both readings are compared because they differ under an input mask: text() leaves out
        // the blanks of the mask, displayText() shows them. Equality in both means that the box
        // holds the complete code with no unfilled positions.
        EXPECT_EQ(receita->text(), QLatin1String(c.receita));
        EXPECT_EQ(receita->displayText(), QLatin1String(c.receita));
        rec.limpa();
        clica(t->findChild<QPushButton*>(QLatin1String(c.gravar)));
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        EXPECT_EQ(insc->btnFechar()->text(), QStringLiteral("Fecha&r"));
    });
    EXPECT_EQ(codigo, 0);
    // Checked after the session, so it covers windows that opened on Alterar as well as on Gravar.
    EXPECT_EQ(modais, 0);
    EXPECT_EQ(inst->linhas(daLinha), antes);
}

INSTANTIATE_TEST_SUITE_P(Demo, JornadaInscricaoInalterada, ::testing::ValuesIn(kInscricoesInalteradas),
                         [](const ::testing::TestParamInfo<CasoInscricaoInalterada>& i) { return std::string(i.param.nome); });

// A stored code the mask cannot show, typed over: the box takes the mask again and the typed code
// is the one stored.
class JornadaReceitaForaDaMascara : public JornadaTelas, public ::testing::Test
{};

TEST_F(JornadaReceitaForaDaMascara, DigitadaPorCimaVoltaAMascaraEGravaOCodigoDigitado)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>(fbtest::OpcoesInstalacao{true, QStringLiteral("1")});
    inst->executa(QStringLiteral("UPDATE ZOVEV_INSCDIVTRIB SET CODRE = '1.1.1.2.50.1.1' WHERE DB = 1 AND CODIGO = 3512"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmInscDivTrib");
        ASSERT_TRUE(t);
        auto* insc = qobject_cast<TFrmInscDiv*>(t.get());
        ASSERT_TRUE(insc);
        ASSERT_TRUE(insc->inscricoes().locate(QStringLiteral("CODIGO"), fb::Value(3512)));
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnAlterar")));
        QLineEdit* receita = insc->edit(QStringLiteral("CodRec"));
        ASSERT_TRUE(receita);
        EXPECT_EQ(receita->text(), QStringLiteral("1.1.1.2.50.1.1"));
        receita->setFocus();
        // Only the sixteen digits are typed and the dots come from the mask, so the text expected
        // next, 1112.50.0.3.00.00.00.00, shows that the mask is back in force.
        QTest::keyClicks(receita, QStringLiteral("1112500300000000"));
        EXPECT_EQ(receita->text(), QStringLiteral("1112.50.0.3.00.00.00.00"));
        // The dataset must already hold the typed code here, before Tab leaves the box.
        EXPECT_EQ(insc->inscricoes().value(QStringLiteral("CODRE")).toStringOrEmpty(),
                  QStringLiteral("1112.50.0.3.00.00.00.00"));
        QTest::keyClick(receita, Qt::Key_Tab);
        rec.limpa();
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnGrava")));
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->linhas(QStringLiteral("SELECT CODRE FROM ZOVEV_INSCDIVTRIB WHERE DB = 1 AND CODIGO = 3512")),
              QStringList{QStringLiteral("1112.50.0.3.00.00.00.00")});
}

// ---- 17.01: the demo's execution file, the altered row and its whole percentages --------------

class JornadaPPA : public JornadaTelas, public ::testing::Test
{};

// The test writes a known file where the screen looks for it, alters one row through the screen,
// saves again without a change, and then reads the file from disk to see that nothing but the
// altered percentage moved.
TEST_F(JornadaPPA, ALinhaDestacadaEAAlteradaEOPercentualNaoSeArredonda)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QString arquivo;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        // the demo's file of December, as the demo's set-up puts it in the data folder, with a
        // financial share that has more digits than the grid shows
        arquivo = ArquivoPPAExecucao();
        QFile demo(ORVEK_FONTE("/db/demo/dados/PPAExecucao.XML"));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        // The replacement finds the row by its old share, 87.2, and gives it a value with far more
        // digits than two decimals can show. If the screen wrote back what it displays, those
        // digits would be lost.
        QByteArray texto
            = demo.readAll()
                  .replace("@ANO@", "2026")
                  .replace("PPAEX_PercMetaFinanceira=\"87.2\"", "PPAEX_PercMetaFinanceira=\"0.09821428571428573\"");
        // Opening a file for writing does not create its folder, so the path is made first.
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
        // Closed by hand because the screen opens the file within the same block; bytes still in
        // the buffer would be missing from what it reads.
        f.close();

        rec.limpa();
        auto t = tela(principal, "TFrmPPAExecucao");
        ASSERT_TRUE(t);
        auto& ppa = static_cast<TFrmPPAExecucao&>(*t);
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        ppa.Entidade()->setText(QStringLiteral("1"));
        ppa.ComboPERI()->setCurrentIndex(2); // 12 - DEZEMBRO
        ppa.ComboPERIChange();
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        ASSERT_EQ(ppa.DBGrid1()->rowCount(), 4);
        // the second row by the file's order: 10/301/0003/2002
        ppa.DBGrid1()->setCurrentCell(1, 0);
        ASSERT_EQ(ppa.edicao(3)->text(), QStringLiteral("2002"));
        EXPECT_EQ(ppa.edicao(4)->text(), QStringLiteral("2.800.000,00"));
        ppa.BtnAlteraClick();
        // One value in three forms: typed as 91,5, shown as 91,50 after Confirmar, and kept in the
        // file as 91.5.
        ppa.edicao(7)->setText(QStringLiteral("91,5"));
        ppa.BtnConfirmaClick();
        // the altered row stays highlighted, and the edits show it
        EXPECT_EQ(ppa.DBGrid1()->currentRow(), 1);
        EXPECT_EQ(ppa.edicao(3)->text(), QStringLiteral("2002"));
        EXPECT_EQ(ppa.edicao(7)->text(), QStringLiteral("91,50"));
        // Alterar and Confirmar with nothing changed writes nothing else
        ppa.BtnAlteraClick();
        // This second save also passes over the long financial share, so a loss of digits on
        // rewriting would show in the file even if the first save had kept them.
        ppa.BtnConfirmaClick();
        EXPECT_EQ(ppa.DBGrid1()->currentRow(), 1);
    });
    EXPECT_EQ(codigo, 0);
    const DataPacket p = loadPacketFile(arquivo);
    // The shares are printed with 17 significant digits, enough to tell any two doubles apart;
    // that is why 91.47 is expected as 91.469999999999999. The altered row must keep
    // 0.098214285714285726 in full, although only its physical percentage was typed.
    QStringList acoes;
    for (int r = 0; r < p.rowCount(); ++r)
        acoes << QStringList{p.value(r, QStringLiteral("FN_Codigo")).toString(),
                             p.value(r, QStringLiteral("PRAT_Numero")).toString(),
                             QString::number(p.value(r, QStringLiteral("PPA_VALOR")).toDouble(), 'f', 2),
                             QString::number(p.value(r, QStringLiteral("PPAEX_PercMetaFinanceira")).toDouble(), 'g', 17),
                             QString::number(p.value(r, QStringLiteral("PPAEX_PercMetaFisica")).toDouble(), 'g', 17)}
                     .join(QLatin1Char('|'));
    // Sorted so that the comparison does not depend on the order in which the rows were saved.
    acoes.sort();
    EXPECT_EQ(acoes, (QStringList{QStringLiteral("04|2001|1200000.00|91.469999999999999|95"),
                                  QStringLiteral("10|2002|2800000.00|0.098214285714285726|91.5"),
                                  QStringLiteral("12|1001|3500000.00|64.049999999999997|50"),
                                  QStringLiteral("15|2004|150000.00|78.329999999999998|80")}));
}

// ---- annex entry: the first field takes what is typed, a refused CPF is never stored ----------

class JornadaAnexo : public JornadaTelas, public ::testing::Test
{};

TEST_F(JornadaAnexo, CpfRecusadoNaoSeGravaEOPrimeiroCampoRecebeODigitado)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        principal.executaItem(QStringLiteral("Anexos"));
        auto* anexos = qobject_cast<TFrmAnexos*>(principal.filhoAtual());
        ASSERT_TRUE(anexos);
        // Finds an annex by the start of its text. The prefixes used below include the dash, so
        // "Anexo XXX -" does not also match an annex whose numeral merely begins with XXX. A
        // missing annex gives -1.
        const auto item = [anexos](const char* inicio) {
            for (int i = 0; i < anexos->CheckAnexos->count(); ++i)
                if (anexos->CheckAnexos->item(i)->text().startsWith(QLatin1String(inicio)))
                    return i;
            return -1;
        };
        const auto digitaNoAnexo = [&](const char* inicio, const std::function<void(TFrmDigAnexo&)>& preenche) {
            const int i = item(inicio);
            ASSERT_GE(i, 0) << inicio;
            anexos->SelecionaItem(i);
            bool aberta = false;
            // The handler is set up before the click, because the click does not return while the
            // modal entry screen is open; whatever is done in that screen has to be done from
            // here.
            QuandoAbrirModal([&](QWidget* w) {
                auto* t = qobject_cast<TFrmDigAnexo*>(w);
                aberta = t != nullptr;
                if (t) {
                    t->activateWindow();
                    // Keyboard focus is reported only for an active window, so the focus checks
                    // and the typing wait for the activation.
                    EXPECT_TRUE(QTest::qWaitForWindowActive(t));
                    preenche(*t);
                }
                // Closes whatever window opened, even one of the wrong class, so that the click
                // can return and the flag below can report the failure.
                if (w)
                    w->close();
            });
            clica(anexos->btnDigita);
            EXPECT_TRUE(aberta) << inicio;
        };
        digitaNoAnexo("Anexo XXIV -", [&](TFrmDigAnexo& t) {
            clica(t.btnIncluir());
            // Read straight after Incluir with no click in between: the focus has to be put there
            // by the screen itself.
            QWidget* foco = QApplication::focusWidget();
            EXPECT_EQ(foco, t.edit(QStringLiteral("ENTIDADE"))) << (foco ? foco->objectName().toStdString() : "");
        });
        digitaNoAnexo("Anexo XXX -", [&](TFrmDigAnexo& t) {
            clica(t.btnIncluir());
            digita(t.edit(QStringLiteral("MES")), QStringLiteral("03"));
            digita(t.edit(QStringLiteral("ENTIDADE")), QStringLiteral("1"));
            digita(t.edit(QStringLiteral("PROCESSO")), QStringLiteral("123/2026"));
            digita(t.edit(QStringLiteral("PERIODO")), QStringLiteral("2025"));
            digita(t.edit(QStringLiteral("RESPONSAVEL")), QStringLiteral("ANA LÚCIA REIS"));
            QLineEdit* cpf = t.edit(QStringLiteral("CPF"));
            rec.limpa();
            // The check digits for 123456789 are 09, so a number ending in 00 is refused. The
            // message comes while typing the field, before Confirmar is pressed.
            digita(cpf, QStringLiteral("12345678900"));
            ASSERT_EQ(rec.quantidade(), 1);
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("CPF do responsável Inválido!"));
            // the focus stayed: what the user meant for the address lands in the CPF
            ASSERT_EQ(QApplication::focusWidget(), cpf);
            QTest::keyClicks(cpf, QStringLiteral("GUI"));
            rec.limpa();
            clica(t.btnConfirma());
            // At least one message is required, and the first is the one compared, so the refusal
            // of the CPF must come ahead of whatever else the screen may report.
            ASSERT_GE(rec.quantidade(), 1);
            EXPECT_EQ(rec.at(0).texto, QStringLiteral("CPF do responsável Inválido!"));
            EXPECT_EQ(QApplication::focusWidget(), cpf);
            // The number that replaces it ends in 09, the check digits that 168995350 calls for.
            digita(cpf, QStringLiteral("16899535009"));
            digita(t.edit(QStringLiteral("ENDRESP")), QStringLiteral("RUA CUIABÁ, 10"));
            rec.limpa();
            clica(t.btnConfirma());
            // Unlike the agreement's screen, this one confirms a stored row without a message, so
            // silence is the expected result.
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        });
    });
    EXPECT_EQ(codigo, 0);
    // One row with the accepted CPF: neither the refused number nor the letters typed into the box
    // reached the table.
    EXPECT_EQ(inst->linhas(QStringLiteral("SELECT TRIM(CPF), ENDRESP FROM ZOVEV_ANX_XXX WHERE DB = 2")),
              QStringList{QStringLiteral("16899535009|RUA CUIABÁ, 10")});
}

// ---- the demo's rows as the screens would have stored them ---------------------------------------

// The first row a screen adds gets a number past the demo's own codes, and the active debt's
// revenue lookup opens on the demo's analytic active-debt revenue.
TEST(DemoComoAsTelasGravam, GeradoresAlemDosCodigosEReceitaDaDividaAtiva)
{
    // No session is started here: the checks query the installed database directly.
    fbtest::InstalacaoPrograma inst;
    const std::pair<const char*, const char*> geradores[] = {
        {"ZOVEV_LRF_ESTIMATIVA", "GEN_ZOVEV_LRF_ESTIMATIVA"},
        {"ZOVEV_LDORISCO", "GEN_ZOVEV_LDORISCO"},
        {"ZOVEV_INSCDIVTRIB", "GEN_ZOVEV_INSCDIVTRIB"},
        {"ZOVEV_INSCDIVNTRIB", "GEN_ZOVEV_INSCDIVNTRIB"},
        {"ZOVEV_DIVIDAPUBLICA", "GEN_ZOVEV_DIVIDAPUBLICA"},
        {"ZOVEV_INVEST", "GEN_ZOVEV_INVEST"},
        {"ZOVEV_LEI", "GEN_ZOVEV_LEI"},
        {"ZOVEV_RPPS_TITULO", "GEN_ZOVEV_RPPS_TITULO"},
    };
    for (const auto& [tabela, gerador] : geradores) {
        // COALESCE turns the null maximum of an empty table into 0, which the assertion below
        // rejects. Otherwise a table without rows would pass the comparison without having tested
        // anything.
        const qint64 maior
            = inst.valor(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM %1").arg(QLatin1String(tabela))).toInt64();
        ASSERT_GT(maior, 0) << tabela;
        // GEN_ID with a step of 0 reads the generator without moving it. Equality is enough, as
        // the next number is one higher: with 3512 as the highest code, a generator at 3512 hands
        // out 3513.
        EXPECT_GE(inst.valor(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(gerador))).toInt64(), maior)
            << tabela;
    }
    // the estimate of the demo names its entity in both columns, as the screen keeps them
    EXPECT_EQ(inst.linhas(QStringLiteral("SELECT EMPRESA, ENTIDADE FROM ZOVEV_LRF_ESTIMATIVA WHERE DB = 1")),
              QStringList{QStringLiteral("1|1")});
    QStringList receitas;
    // The lookup's own opening query is run, and each row comes as text joined by bars; section 2,
    // counted from 0, is the third column, where the revenue code is expected.
    for (const QString& l : inst.linhas(TFrmLocReceita::SqlInicial()))
        receitas << l.section(QLatin1Char('|'), 2, 2);
    EXPECT_TRUE(receitas.contains(QStringLiteral("1112.50.0.3.00.00.00.00"))) << receitas.join(u',').toStdString();
}

} // namespace
} // namespace teste_jornadastelas
