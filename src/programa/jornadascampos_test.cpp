// Every screen of the manual-entry list, opened through the program's own start: each box of a
// kind (a month, a year, a whole number, an amount, a date) refuses on Confirmar what is none of
// its kind, naming the field by its label, and nothing reaches the table; the row a user reaches
// by the arrow keys or by a click is the one Alterar edits, and saved unchanged it stays as read.
// The session works in the demo's partition (1), whose rows the screens list.
#include "support/acoesjornadateste.h"
#include "support/sessaoprogramateste.h"

#include "support/mensagensteste.h"
#include "support/qstringprintteste.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/settings/listamanual.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/caracteresgravacao.h"
#include "app/ui/frmpesquisarbase.h"
#include "app/ui/modoformulario.h"
#include "tools/ui/editorgrade.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadascampos {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Every screen class the manual-entry list opens, in the list's order.
QStringList classesDaLista()
{
    QStringList r;
    std::function<void(const QList<ItemListaManual>&)> percorre = [&](const QList<ItemListaManual>& itens) {
        for (const ItemListaManual& i : itens) {
            if (!i.classe.isEmpty() && !r.contains(i.classe))
                r << i.classe;
            percorre(i.filhos);
        }
    };
    percorre(ItensListaManual());
    return r;
}

// The table a dataset's columns come from (the one its saves write).
QString tabelaDe(const TClientDataSet& ds)
{
    for (const DsField& f : ds.fields())
        if (f.kind == DsFieldKind::Data && !f.relation.isEmpty())
            return f.relation.toUpper();
    return QString();
}

// Closes whatever dialog opens over the screens while the sweep types (a lookup opened by a
// field's exit, a picker), as the user's Escape does, and counts them.
class FechaDialogos
{
public:
    explicit FechaDialogos(std::function<bool(QWidget*)> daTela) : m_daTela(std::move(daTela))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && !m_daTela(d)) {
                ++m_fechados;
                d->reject();
            }
        });
        m_timer.start();
    }

private:
    std::function<bool(QWidget*)> m_daTela;
    QTimer m_timer;
    int m_fechados = 0;
};

// A kind, the texts none of it, and the words of the refusal after "Campo <label>: <text> ".
struct Tipo
{
    RegraValor regra;
    QStringList errados;
    const char* motivo;
};

const Tipo kTipos[] = {
    {RegraValor::Mes, {QStringLiteral("13"), QStringLiteral("ab")}, "não é um mês de 01 a 12"},
    {RegraValor::Ano, {QStringLiteral("2O26"), QStringLiteral("226")}, "não é um ano de quatro dígitos"},
    {RegraValor::Inteiro, {QStringLiteral("12a")}, "não é um número inteiro"},
    {RegraValor::Valor, {QStringLiteral("12a34,56")}, "não é um número válido"},
};

// Boxes of the list's screens that must be among those the sweep finds of their kind (the
// layouts' own fields: a sweep that found none of them would prove nothing).
struct Esperado
{
    const char* classe;
    const char* campo;
    RegraValor regra;
};

const Esperado kEsperados[] = {
    {"TFrmRPPSReserva", "MES", RegraValor::Mes},
    {"TFrmRPPSReserva", "ANO", RegraValor::Ano},
    {"TFrmRPPSReserva", "VALORRESERVA", RegraValor::Valor},
    {"TFrmRPPSAval", "ANO", RegraValor::Ano},
    {"TFrmRPPSTitulo_Doc", "ANO", RegraValor::Ano},
    {"TFrmRPPSTitulo_Custodiante", "ANO", RegraValor::Ano},
    {"TFrmRPPSInvestRentab", "PERCRENTAB", RegraValor::Valor},
    {"TFrmRPPSAtuarial", "MESREFERENCIA", RegraValor::Mes},
    {"TFrmSci", "ANO", RegraValor::Ano},
    {"TFrmRemResp", "VALOR", RegraValor::Valor},
};

class JornadaCampos : public ::testing::Test, protected fbtest::AcoesDeJornada
{
protected:
    static void apaga(QLineEdit* ed)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
    }
    // The boxes of the record panel a user types into, with the field each writes.
    static QList<QLineEdit*> caixas(TFrmCadastroPrev& p)
    {
        QList<QLineEdit*> r;
        for (QLineEdit* ed : p.findChildren<QLineEdit*>()) {
            const QString campo = ed->property(kPropriedadeCampo).toString();
            if (campo.isEmpty() || !ed->isEnabled() || ed->isReadOnly() || !ed->isVisibleTo(&p))
                continue;
            const int i = p.dataSet()->fieldIndex(campo);
            if (i < 0 || p.dataSet()->field(i).kind != DsFieldKind::Data)
                continue;
            r << ed;
        }
        return r;
    }

    // Runs f on every screen of the manual-entry list, each opened as the list opens it in a session
    // of the demo's partition (1), with any dialog over it closed as the user's Escape closes it.
    void percorreLista(const std::function<void(const QString& classe, QDialog& t)>& f)
    {
        fbtest::OpcoesInstalacao o;
        o.debugDB = QStringLiteral("1");
        inst = std::make_unique<fbtest::InstalacaoPrograma>(o);
        const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
            for (const QString& classe : classesDaLista()) {
                SCOPED_TRACE(classe.toStdString());
                auto t = tela(principal, classe.toLatin1().constData());
                if (!t)
                    continue;
                FechaDialogos fecha([&](QWidget* w) { return w == t.get(); });
                f(classe, *t);
                t->close();
            }
        });
        EXPECT_EQ(codigo, 0);
    }
    QStringList linhas(const QString& tabela) const
    {
        return tabela.isEmpty() ? QStringList() : inst->linhas(QStringLiteral("SELECT * FROM ") + tabela);
    }

    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    MensagemRecorder rec;
};

} // namespace

TEST_F(JornadaCampos, CadaCaixaDeUmTipoRecusaPeloRotuloOQueNaoEDeleENadaChegaATabela)
{
    QSet<QString> achados; // "class.FIELD.kind" of every box refused
    percorreLista([&](const QString& classe, QDialog& tela) {
        QDialog* t = &tela;
        auto* p = qobject_cast<TFrmCadastroPrev*>(t);
        if (!p || !p->btnIncluir()->isVisible() || !p->btnIncluir()->isEnabled())
            return;
        const QString tabela = tabelaDe(*p->dataSet());
        const auto conteudo = [&] { return linhas(tabela); };
        clica(p->btnIncluir());
        for (QLineEdit* ed : caixas(*p)) {
            const QString campo = ed->property(kPropriedadeCampo).toString();
            const DsField& f = p->dataSet()->field(p->dataSet()->fieldIndex(campo));
            const RegraValor regra = RegraDoCampo(ed, f);
            for (const Tipo& k : kTipos) {
                if (k.regra != regra)
                    continue;
                for (const QString& errado : k.errados) {
                    // a value the binding declares the box takes ("13" of the year's end)
                    if (ed->property("regraValorEspeciais").toStringList().contains(errado))
                        continue;
                    SCOPED_TRACE(QString(campo + QStringLiteral(" = ") + errado).toStdString());
                    const QStringList antes = conteudo();
                    // a dialog closed over the screen leaves it active again, as the window manager does
                    t->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
                    digita(ed, errado);
                    if (ed->text() != errado)
                        continue; // the layout's own filter keeps such a character out of the box
                    rec.limpa();
                    clica(p->btnConfirma());
                    ASSERT_FALSE(rec.vazio()) << "saved without a word";
                    t->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
                    QString rotulo = RotuloDoCampo(ed);
                    if (rotulo.isEmpty())
                        rotulo = RotuloNaJanela(t, campo);
                    const QString texto = rec.ultima().texto;
                    // the frame's words, or the layout's own for this box
                    const QString proprias = ed->property("regraValorMensagem").toString();
                    EXPECT_TRUE(texto.startsWith(QStringLiteral("Campo ") + rotulo + QStringLiteral(": ") + errado
                                                 + QLatin1Char(' ') + QString::fromUtf8(k.motivo))
                                || (!proprias.isEmpty() && texto == proprias))
                        << texto.toStdString();
                    EXPECT_FALSE(texto.contains(QStringLiteral("Obrigatório")) && texto.contains(rotulo))
                        << "a box holding a text is no missing field: " << texto.toStdString();
                    EXPECT_EQ(QApplication::focusWidget(), ed) << texto.toStdString();
                    EXPECT_TRUE(p->btnConfirma()->isEnabled()) << "the row stays in edit to be corrected";
                    EXPECT_EQ(conteudo(), antes) << "nothing of the refused text is stored";
                    achados.insert(classe + QLatin1Char('.') + campo + QLatin1Char('.') + QString::number(int(regra)));
                    apaga(ed);
                    if (!p->btnConfirma()->isEnabled())
                        break;
                }
            }
        }
        if (p->btnConfirma()->isEnabled())
            p->fechar();
    });
    for (const Esperado& e : kEsperados)
        EXPECT_TRUE(achados.contains(QLatin1String(e.classe) + QLatin1Char('.') + QLatin1String(e.campo) + QLatin1Char('.')
                                     + QString::number(int(e.regra))))
            << e.classe << "." << e.campo;
}

// Cells of the grid editors that must be among those the sweep types into, with their kind.
const Esperado kCelulas[] = {
    {"TFrmCadastroLicitacao", "QTDEMAXADESOES", RegraValor::Inteiro},
};

// Every grid editor of the list: a cell of a whole number, an amount, a month or a year refuses
// with a word what is none of its kind and keeps its value; "Gravar" then stores nothing of it,
// and "Fechar" closes the screen.
TEST_F(JornadaCampos, CadaCelulaDeUmTipoRecusaComUmaPalavraEGuardaSeuValor)
{
    QSet<QString> achados;
    percorreLista([&](const QString& classe, QDialog& tela) {
        QDialog* t = &tela;
        auto* g = qobject_cast<orvek::tools::TFrmEditorGrade*>(t);
        if (!g || !g->Dbxml || !g->Cds() || g->Cds()->isEmpty())
            return;
        const QString tabela = g->descricao().principal.tabela;
        const auto conteudo = [&] { return linhas(tabela); };
        const QStringList antes = conteudo();
        QTableView* v = g->Dbxml;
        const QAbstractItemModel* vista = v->model();
        const QAbstractItemModel* fonte = vista;
        while (auto* p = qobject_cast<const QAbstractProxyModel*>(fonte))
            fonte = p->sourceModel();
        auto* m = qobject_cast<const DataSetModel*>(fonte);
        ASSERT_TRUE(m);
        for (int c = 0; c < m->columnCount(); ++c) {
            if (!(m->flags(m->index(0, c)) & Qt::ItemIsEditable))
                continue;
            const QString campo = m->columns().at(c).field;
            const int i = g->Cds()->fieldIndex(campo);
            if (i < 0)
                continue;
            // the kind the screen declares for the column, else its type's
            RegraValor regra = RegraDaColuna(g->Cds()->field(i));
            for (const orvek::tools::ColunaGrade& cg : g->descricao().principal.colunas)
                if (cg.campo.compare(campo, Qt::CaseInsensitive) == 0 && cg.regra)
                    regra = *cg.regra;
            for (const Tipo& k : kTipos) {
                if (k.regra != regra)
                    continue;
                for (const QString& errado : k.errados) {
                    SCOPED_TRACE(QString(campo + QStringLiteral(" = ") + errado).toStdString());
                    const QVariant valor = m->data(m->index(0, c), Qt::EditRole);
                    const QModelIndex vi = m->indiceEm(vista, 0, c);
                    t->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
                    v->setCurrentIndex(vi);
                    v->edit(vi);
                    // the cell's editor has the focus once it opens
                    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    if (!e || !v->viewport()->isAncestorOf(e))
                        continue; // a pick list
                    e->selectAll();
                    QTest::keyClicks(e, errado);
                    if (e->text() != errado) {
                        QTest::keyClick(e, Qt::Key_Escape);
                        continue; // the column's mask keeps such a character out
                    }
                    rec.limpa();
                    QTest::keyClick(e, Qt::Key_Return);
                    // the cell is committed once the key is through, as the view does it
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !v->indexWidget(vi); }));
                    ASSERT_FALSE(rec.vazio()) << "dropped without a word";
                    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo ") + m->headerData(c, Qt::Horizontal).toString()
                                                      + QStringLiteral(": ") + errado + QLatin1Char(' ')
                                                      + QString::fromUtf8(k.motivo) + QLatin1Char('!'));
                    EXPECT_EQ(m->data(m->index(0, c), Qt::EditRole), valor) << "the cell keeps its value";
                    achados.insert(classe + QLatin1Char('.') + campo + QLatin1Char('.') + QString::number(int(regra)));
                }
            }
        }
        rec.limpa();
        clica(g->BtnConfirma);
        EXPECT_EQ(conteudo(), antes) << rec.textos().join(" | ").toStdString();
        t->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t));
        clica(g->BtnFechar);
        EXPECT_FALSE(t->isVisible()) << "Fechar closes the screen after Gravar";
    });
    for (const Esperado& e : kCelulas)
        EXPECT_TRUE(achados.contains(QLatin1String(e.classe) + QLatin1Char('.') + QLatin1String(e.campo) + QLatin1Char('.')
                                     + QString::number(int(e.regra))))
            << e.classe << "." << e.campo;
}

// Every screen of the list on the frame that lists a row: each row reached by the arrow keys, and
// the first and last reached by a click, is the one Alterar edits and the boxes show; confirmed
// with nothing changed, the table stays as it was. Every demo row the screens list is so saved.
TEST_F(JornadaCampos, ALinhaAlcancadaPorTeclasOuCliqueEAQueSeGravaSemMudar)
{
    QStringList percorridas;
    percorreLista([&](const QString& classe, QDialog& tela) {
        QDialog* t = &tela;
        auto* p = qobject_cast<TFrmCadastroPrev*>(t);
        if (!p || !p->btnAlterar()->isVisible() || !p->dataSet()->active() || p->dataSet()->recordCount() == 0)
            return;
        const QString tabela = tabelaDe(*p->dataSet());
        const QStringList antes = linhas(tabela);
        QTableView* g = p->grade();
        const int n = p->dataSet()->recordCount();
        // (row, by a click): every row after the first by the keys, the first and the last by a click
        QList<std::pair<int, bool>> alvos;
        for (int r = 1; r < n; ++r)
            alvos.append({r, false});
        alvos.append({0, true});
        if (n > 1)
            alvos.append({n - 1, true});
        for (const auto& [alvo, porClique] : alvos) {
            SCOPED_TRACE((porClique ? "click on row " : "keys to row ") + std::to_string(alvo));
            t->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(t));
            if (p->paginas() && p->paginas()->isTabVisible(0))
                p->paginas()->setCurrentIndex(0);
            if (porClique) {
                const QModelIndex i = g->model()->index(alvo, 0);
                g->scrollTo(i);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
            } else {
                g->setFocus();
                g->setCurrentIndex(g->model()->index(0, 0));
                for (int r = 0; r < alvo; ++r)
                    QTest::keyClick(g, Qt::Key_Down);
            }
            QCoreApplication::processEvents();
            ASSERT_EQ(g->currentIndex().row(), alvo);
            rec.limpa();
            clica(p->btnAlterar());
            // the record Alterar edits is the one the list shows as current
            EXPECT_EQ(p->dataSet()->recNo(), alvo);
            clica(p->btnConfirma());
            EXPECT_FALSE(p->btnConfirma()->isEnabled()) << rec.textos().join(" | ").toStdString();
            if (p->btnConfirma()->isEnabled())
                p->fechar();
            // the rows that changed, as they were and as they are (a table's BLOBs make the whole long)
            const QStringList depois = linhas(tabela);
            QStringList mudadas;
            for (const QString& l : antes)
                if (!depois.contains(l))
                    mudadas << QStringLiteral("- ") + l.left(400);
            for (const QString& l : depois)
                if (!antes.contains(l))
                    mudadas << QStringLiteral("+ ") + l.left(400);
            EXPECT_TRUE(depois == antes) << "saved unchanged:\n" << mudadas.join(u'\n').toStdString();
        }
        percorridas << classe;
        p->fechar();
    });
    // screens the demo gives rows, several or one: a sweep that reached none of them proves nothing
    for (const char* c : {"TFrmConselho", "TFrmConselhoMembro", "TFrmDividaPublica", "TFrmLdoRisco", "TFrmRPPSPol",
                          "TFrmRPPSParc", "TFrmRPPS_RN_Aliq", "TFrmLeiManual2", "TFrmCadResp", "TFrmDocumentosDiversos",
                          "TFrmRPPSDevidoPago", "TfrmRPPSDevidoAnulado", "TFrmRPPSParcMov", "TFrmRPPSAdm"})
        EXPECT_TRUE(percorridas.contains(QLatin1String(c))) << c;
}

} // namespace teste_jornadascampos
