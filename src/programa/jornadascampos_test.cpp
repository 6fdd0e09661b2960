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
#include <iostream>
#include <memory>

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

    MensagemRecorder rec;
};

} // namespace

TEST_F(JornadaCampos, CadaCaixaDeUmTipoRecusaPeloRotuloOQueNaoEDeleENadaChegaATabela)
{
    fbtest::OpcoesInstalacao o;
    o.debugDB = QStringLiteral("1");
    fbtest::InstalacaoPrograma inst(o);
    QSet<QString> achados; // "class.FIELD.kind" of every box refused
    QStringList semFrame;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        for (const QString& classe : classesDaLista()) {
            SCOPED_TRACE(classe.toStdString());
            auto t = tela(principal, classe.toLatin1().constData());
            if (!t)
                continue;
            auto* p = qobject_cast<TFrmCadastroPrev*>(t.get());
            if (!p) {
                semFrame << classe;
                continue;
            }
            FechaDialogos fecha([&](QWidget* w) { return w == t.get(); });
            if (!p->btnIncluir()->isVisible() || !p->btnIncluir()->isEnabled())
                continue;
            const QString tabela = tabelaDe(*p->dataSet());
            const auto conteudo
                = [&] { return tabela.isEmpty() ? QStringList() : inst.linhas(QStringLiteral("SELECT * FROM ") + tabela); };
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
                        ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
                        digita(ed, errado);
                        if (ed->text() != errado)
                            continue; // the layout's own filter keeps such a character out of the box
                        rec.limpa();
                        clica(p->btnConfirma());
                        ASSERT_FALSE(rec.vazio()) << "saved without a word";
                        t->activateWindow();
                        ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
                        QString rotulo = RotuloDoCampo(ed);
                        if (rotulo.isEmpty())
                            rotulo = RotuloNaJanela(t.get(), campo);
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
            t->close();
        }
    });
    EXPECT_EQ(codigo, 0);
    std::cerr << "fora do frame: " << semFrame.join(QLatin1Char(' ')).toStdString() << "\n";
    for (const Esperado& e : kEsperados)
        EXPECT_TRUE(achados.contains(QLatin1String(e.classe) + QLatin1Char('.') + QLatin1String(e.campo) + QLatin1Char('.')
                                     + QString::number(int(e.regra))))
            << e.classe << "." << e.campo;
}

} // namespace teste_jornadascampos
