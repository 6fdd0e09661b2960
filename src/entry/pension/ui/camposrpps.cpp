/*
 * Builds the bound edits, lookup buttons and panels for pension screens and carries their blank
 * test and warning. An edit is named "db" plus its column, bound through VinculoCampos and, in the
 * field and entity builders, registered with the screen. A lookup choice goes the other way: it is
 * written to the dataset, then atualiza() brings it to the edits. The account handlers run inside
 * the screen's protegido and keep references to the binder and the dataset, so both must live as
 * long as the screen's connections.
 */
#include "entry/pension/ui/camposrpps.h"

#include "app/ui/cadastro/frmcadastroprev.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/fdquery.h"
#include "app/shared/mensagens.h"
#include "app/ui/modoformulario.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orvek::entry {

using namespace orvek::app;

bool EmBrancoRPPS(QLineEdit* ed)
{
    QString t = ed->text();
    // A date mask starting 99/99 reads "  /  /    " when empty, which becomes blanks here and
    // trims to nothing. Without such a mask a lone "/" still counts as text.
    if (ed->inputMask().startsWith(QLatin1String("99/99")))
        t.remove(QLatin1Char('/')); // the empty date mask shows only its separators
    return t.trimmed().isEmpty();
}

bool PedeCampoRPPS(const QString& mensagem, QWidget* foco)
{
    MensagemOK(mensagem, MsgTipo::Aviso);
    if (foco && foco->isEnabled())
        foco->setFocus();
    return false;
}

QPushButton* BotaoRPPS(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setProperty("tag", kTagInverso); // usable while the row is edited
    return b;
}

QLineEdit* CampoRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, const QString& rotulo,
                     const QString& nome, bool data, QWidget* linha)
{
    // With linha the edit becomes a child of that row widget, and the form receives the whole row
    // instead of the edit.
    auto* ed = new QLineEdit(linha ? linha : pai);
    ed->setObjectName(QStringLiteral("db") + nome);
    if (data)
        v.data(ed, nome);
    else
        v.texto(ed, nome);
    tela->registraControle(ed);
    // A null form adds no row; the caller then places the edit itself, as CampoComBotaoRPPS does.
    if (f)
        f->addRow(rotulo, linha ? linha : ed);
    return ed;
}

QLineEdit* CampoComBotaoRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, const QString& rotulo,
                             const QString& nome, QPushButton** b, const QString& nomeBotao)
{
    auto* linha = new QWidget(pai);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    // The null form keeps CampoRPPS from adding the row, so the label is added once, below, after
    // edit and button share the line.
    QLineEdit* ed = CampoRPPS(tela, v, nullptr, pai, rotulo, nome, false, linha);
    *b = BotaoRPPS(nomeBotao, QStringLiteral("..."), linha);
    h->addWidget(ed);
    h->addWidget(*b);
    f->addRow(rotulo, linha);
    return ed;
}

QLineEdit* EntidadeRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, bool verificaSaida)
{
    QLineEdit* empresa = nullptr;
    QPushButton* loc = nullptr;
    f->addRow(QStringLiteral("Entidade"), LinhaEntidade(pai, &empresa, &loc));
    empresa->setObjectName(QStringLiteral("dbEMPRESA"));
    loc->setObjectName(QStringLiteral("locempresa"));
    loc->setProperty("tag", kTagInverso);
    v.texto(empresa, QStringLiteral("EMPRESA"));
    tela->registraControle(empresa);
    tela->adicionaEntidade(empresa, loc, verificaSaida);
    return empresa;
}

QWidget* PainelControleRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QWidget* pai, bool verificaConta)
{
    auto* painel = new QGroupBox(pai);
    painel->setObjectName(QStringLiteral("pnControleRpps"));
    auto* f = new QFormLayout(painel);
    auto* dt = new QLineEdit(painel);
    dt->setObjectName(QStringLiteral("dbDT_INSCRICAO"));
    v.data(dt, QStringLiteral("DT_INSCRICAO"));
    f->addRow(QStringLiteral("Data de Inscrição"), dt);
    TClientDataSet& d = *tela->dataSet();
    // Debit comes first, then credit. The names derive from the column: CD_DEBITO gives
    // dbCD_DEBITO and BtnCD_DEBITO.
    for (const bool debito : {true, false}) {
        const QString c = debito ? QStringLiteral("CD_DEBITO") : QStringLiteral("CD_CREDITO");
        auto* linha = new QWidget(painel);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* ed = new QLineEdit(linha);
        ed->setObjectName(QStringLiteral("db") + c);
        v.texto(ed, c);
        auto* b = BotaoRPPS(QStringLiteral("Btn") + c, QStringLiteral("..."), linha);
        h->addWidget(ed);
        h->addWidget(b);
        f->addRow(debito ? QStringLiteral("Débito") : QStringLiteral("Crédito"), linha);
        // c and debito are copied because they end with this pass of the loop; v and d are
        // references to objects that outlive it.
        QObject::connect(b, &QPushButton::clicked, tela, [tela, &v, &d, debito, c] {
            tela->protegido([&] {
                PedidoPesquisa p;
                p.titulo = debito ? QStringLiteral("Pesquisar Conta Débito ") : QStringLiteral("Pesquisar Conta Crédito ");
                p.sql = debito ? QStringLiteral(
                            "SELECT BALCO,TITCO FROM conpla_tce WHERE balco LIKE '1136%' AND TIPO = 'A' ORDER BY 1")
                               : QStringLiteral(
                                   "SELECT BALCO,TITCO FROM conpla_tce WHERE balco LIKE '4211%' AND TIPO = 'A' ORDER BY 1");
                // A cancelled lookup gives no row, and neither the record's state nor its value is
                // touched.
                if (const LinhaPesquisa l = PesquisaCadastro()(p, tela)) {
                    tela->exigeEdicao();
                    d.setValue(c, l->value(QStringLiteral("BALCO")));
                    v.atualiza();
                }
            });
        });
        // The lookup above exists either way; only the test on leaving the edit depends on
        // verificaConta.
        if (!verificaConta)
            continue;
        QObject::connect(ed, &QLineEdit::editingFinished, tela, [tela, &v, &d, ed, c] {
            const QString t = ed->text().trimmed();
            if (t.isEmpty())
                return;
            tela->protegido([&] {
                TFDQuery q(tela->conexao());
                // Tests existence only. The 1136/4211 prefix and TIPO = 'A' narrow the lookup's
                // list, not a typed account.
                q.setSQL(QStringLiteral("SELECT BALCO FROM CONPLA_TCE WHERE BALCO = :BALCO"));
                q.setParam(QStringLiteral("BALCO"), fb::Value(t));
                q.open();
                if (!q.eof())
                    return;
                MensagemOK(QStringLiteral("Conta Não Cadastrada !"), MsgTipo::Personalizado);
                // The unknown account is cleared only while the row is being edited. The refresh
                // below runs in either state, so the edit shows the field's value again instead of
                // the rejected text.
                if (d.state() == DsState::Insert || d.state() == DsState::Edit)
                    d.setValue(c, fb::Value());
                v.atualiza();
            });
        });
    }
    return painel;
}

} // namespace orvek::entry
