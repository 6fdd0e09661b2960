// A lookup that fills a grid cell fills the row the user chose in the grid: for every court-code
// editor with a key lookup, a row other than the first is chosen (a click, or the arrow keys),
// the key's lookup answers, the screen saves, and the table read back shows only that row
// changed.
#include "tools/ui/editoresmodo.h"
#include "tools/ui/frmconfigreceita.h"
#include "tools/ui/frmrelacionarbaixa.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"
#include "support/qstringprintteste.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_lookupnalinha {

using namespace orvek;

namespace {

// How the row is chosen in the grid.
enum class Escolha { Clique, Setas };

struct Caso
{
    const char* nome;
    Escolha escolha;
    int linha;            // the grid row chosen (never the first)
    int tecla;            // the key that opens the lookup
    QStringList antes;    // rows inserted before the screen opens
    const char* leitura;  // the table read back, one text per row
    const char* esperado; // after the save
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

class LookupNaLinha : public ::testing::TestWithParam<Caso>
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conexao = std::make_unique<app::TFDConnection>(*att);
        cadeias = std::make_unique<app::CadeiasTDM>(conexao.get());
        ctx.conexao = conexao.get();
        for (const QString& c : GetParam().antes) {
            fb::Transaction tr(*att);
            tr.execute(c);
            tr.commit();
        }
    }

    QString leitura(const char* consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QString::fromUtf8(consulta)).toStringOrEmpty();
    }

    // The row chosen as the user chooses it; the grid has the focus afterwards.
    static void escolhe(QTableView* v, Escolha e, int linha)
    {
        ASSERT_TRUE(v && v->model());
        ASSERT_LT(linha, v->model()->rowCount());
        v->setFocus();
        if (e == Escolha::Clique) {
            const QModelIndex i = v->model()->index(linha, 0);
            v->scrollTo(i);
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
        } else {
            const int de = v->currentIndex().isValid() ? v->currentIndex().row() : 0;
            for (int r = de; r < linha; ++r)
                QTest::keyClick(v, Qt::Key_Down);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(v->currentIndex().row(), linha);
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    std::unique_ptr<app::CadeiasTDM> cadeias;
    tools::ContextoGrade ctx;
    MensagemRecorder mensagens;
};

// One INSERT into the table and columns given for each row of values.
QStringList insercoes(const char* tabela, std::initializer_list<const char*> linhas)
{
    QStringList r;
    for (const char* valores : linhas)
        r << QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(QLatin1String(tabela), QString::fromUtf8(valores));
    return r;
}

const QStringList Orgaos
    = insercoes("TABORGAO (PODER, ORGAO, NOME, CODAUDESP)", {"'01', '001', 'CAMARA', 10", "'02', '002', 'PREFEITURA', 2",
                                                             "'02', '003', 'SAUDE', 3", "'02', '005', 'EDUCACAO', 4"});
const char* LeituraOrgaos
    = "SELECT LIST(ORGAO || ':' || CODAUDESP, ' ') FROM (SELECT ORGAO, CODAUDESP FROM TABORGAO ORDER BY ORGAO)";

const QStringList Baixas = insercoes("PT_CADBAI (DB, CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI)",
                                     {"1, 1, 'VENDA', 1", "1, 2, 'DOACAO', NULL", "1, 3, 'PERDA', NULL"})
                           + insercoes("PT_MOVBEM (DB, TIPO_MOV, CODIGO_BAI_MOV)", {"1, 'B', 1", "1, 'B', 2", "1, 'B', 3"});
const char* LeituraBaixas = "SELECT LIST(CODIGO_BAI || ':' || COALESCE(CODIGO_TCE_BAI, '-'), ' ') FROM "
                            "(SELECT CODIGO_BAI, CODIGO_TCE_BAI FROM PT_CADBAI ORDER BY CODIGO_BAI)";

const QStringList Receitas
    = insercoes("RECTAB (DB, CODRE, NOMRE, TIPO, VALIDO)",
                {"1, '1.1.1.2.50.0.1', 'IPTU', 'A', 'S'", "1, '1.1.1.3.00.0.1', 'ISS', 'A', 'S'",
                 "1, '9.1.7.2.01', 'DEDUCAO FPM', 'A', 'S'"})
      + insercoes("RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF)",
                  {"1, 20, '9.1.7.2.01', '17.1.8.01'", "1, 21, '9.1.7.2.02', '17.1.8.02'", "1, 22, '9.1.7.2.03', '17.1.8.03'"})
      + insercoes("RECDIS (DB, FICHA, CODRE, EXTRA)", {"1, 10, '1.1.1.2.50.0.1', 'N'"})
      + insercoes("DESCON (DB, CONTA)", {"1, '1001'"})
      + insercoes("RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN, DTREC)",
                  {"1, 500, 10, '1001', -50, '2026-03-10', '2026-03-10 00:00:00'",
                   "1, 501, 10, '1001', -60, '2026-03-11', '2026-03-11 00:00:00'",
                   "1, 502, 10, '1001', -70, '2026-03-12', '2026-03-12 00:00:00'"});

TEST_P(LookupNaLinha, OnlyTheChosenRowChanges)
{
    const Caso& c = GetParam();
    const QString nome = QString::fromLatin1(c.nome);
    std::unique_ptr<QDialog> tela;
    QTableView* grade = nullptr;
    std::function<bool()> grava;
    int pedidos = 0;
    if (nome.startsWith(QLatin1String("TipoOrgao"))) {
        auto f
            = std::make_unique<tools::TFrmTipoOrgao>(&cadeias->cds(QStringLiteral("CdsTipoOrgao")), conexao.get(), QString());
        f->nomes = &cadeias->cds(QStringLiteral("CdsOrgaoNome"));
        f->escolheTipo = [&pedidos](QWidget*) -> std::optional<qint64> {
            ++pedidos;
            return 7;
        };
        f->show();
        f->BtnAlteraClick();
        grade = f->DBGrid1;
        grava = [p = f.get()] { return p->BtnConfirmaClick(); };
        tela = std::move(f);
    } else if (nome.startsWith(QLatin1String("TipoBaixa"))) {
        auto escolha = [&pedidos](const QString&, const QString&) -> std::optional<QString> {
            ++pedidos;
            return QStringLiteral("4");
        };
        auto f = std::make_unique<tools::TFrmEditorGrade>(tools::DescricaoRelacionarBaixa(QString(), escolha), ctx);
        f->show();
        grade = f->Dbxml;
        grava = [p = f.get()] { return p->BtnConfirmaClick(); };
        tela = std::move(f);
    } else {
        tools::PesquisasReceita p;
        p.receitaTribunal = [&pedidos](const QString&) -> std::optional<QString> {
            ++pedidos;
            return QStringLiteral("1112500100");
        };
        p.arrecadacao = [&pedidos]() -> std::optional<int> {
            ++pedidos;
            return 400;
        };
        auto f = std::make_unique<tools::TFrmConfigReceita>(ctx, p);
        f->show();
        const int pagina = nome.endsWith(QLatin1String("Deducoes")) ? 0 : nome.endsWith(QLatin1String("Receitas")) ? 1 : 2;
        f->Paginas->setCurrentIndex(pagina);
        grade = f->Grade(pagina);
        grava = [p = f.get()] { return p->BtnConfirmarClick(); };
        tela = std::move(f);
    }
    ASSERT_TRUE(grade);
    QCoreApplication::processEvents();
    escolhe(grade, c.escolha, c.linha);
    QTest::keyClick(grade, Qt::Key(c.tecla));
    EXPECT_EQ(pedidos, 1);
    mensagens.limpa();
    EXPECT_TRUE(grava()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(leitura(c.leitura), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Editores, LookupNaLinha,
    ::testing::Values(
        // "Tipo de Órgão": F3 in edit mode, the organ of the fourth row (organ 005) gets the type
        Caso{"TipoOrgaoClique", Escolha::Clique, 3, Qt::Key_F3, Orgaos, LeituraOrgaos, "001:10 002:2 003:3 005:7"},
        Caso{"TipoOrgaoSetas", Escolha::Setas, 2, Qt::Key_F3, Orgaos, LeituraOrgaos, "001:10 002:2 003:7 005:4"},
        // "20.00 - Tipo de Baixa": F2 through the court's chooser
        Caso{"TipoBaixaClique", Escolha::Clique, 1, Qt::Key_F2, Baixas, LeituraBaixas, "1:1 2:4 3:-"},
        Caso{"TipoBaixaSetas", Escolha::Setas, 2, Qt::Key_F2, Baixas, LeituraBaixas, "1:1 2:- 3:4"},
        // the revenue configuration: F3 on the deductions and on the revenues, F4 on the annulments
        Caso{"ReceitaDeducoes", Escolha::Clique, 1, Qt::Key_F3, Receitas,
             "SELECT LIST(FICHA || ':' || COALESCE(COD_TCE, '-'), ' ') FROM "
             "(SELECT FICHA, COD_TCE FROM RECORC_DEDUCOES ORDER BY FICHA)",
             "20:- 21:1112.50.0.1.00.00.00.00 22:-"},
        Caso{"ReceitaReceitas", Escolha::Setas, 1, Qt::Key_F3, Receitas,
             "SELECT LIST(CODRE || ':' || COALESCE(CODRE_ORIGEM, '-'), ' ') FROM "
             "(SELECT CODRE, CODRE_ORIGEM FROM RECTAB ORDER BY CODRE)",
             "1.1.1.2.50.0.1:- 1.1.1.3.00.0.1:1112.50.0.1.00.00.00.00 9.1.7.2.01:-"},
        Caso{"ReceitaAnulacoes", Escolha::Clique, 2, Qt::Key_F4, Receitas,
             "SELECT LIST(NLANC || ':' || COALESCE(NLANC_ANULA, '-'), ' ') FROM "
             "(SELECT NLANC, NLANC_ANULA FROM RECEIT ORDER BY NLANC)",
             "500:- 501:- 502:400"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_lookupnalinha
