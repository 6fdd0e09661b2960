/*
 * Builds the record page for an annulled contribution due, ties its controls to dataset fields and
 * checks the required ones before a save. The constructor gives the base form two callbacks: one
 * runs the checks, the other prepares the page when an insertion or alteration begins. Controls
 * and dataset meet in m_vinculo, so code here that writes several fields to the dataset calls
 * atualiza afterwards to bring the controls up to date. The search, the checks and the locking of
 * the keys find their edits by object name, through ed.
 */
#include "entry/pension/ui/frmrppsdevidoanulado.h"

#include "entry/pension/devido.h"
#include "entry/pension/ui/camposrpps.h"
#include "entry/pension/ui/frmlocrpps.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "entry/pension/ui/frmrppsparc.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/shared/funcoes.h"
#include "app/ui/modoformulario.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

TfrmRPPSDevidoAnulado::TfrmRPPSDevidoAnulado(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent)
{
    setObjectName(QStringLiteral("TfrmRPPSDevidoAnulado"));
    setTitulo(QStringLiteral("RPPS - Valor devidos anulados/reparcelados"));
    // Created before any control, since the field helpers below and CamposParcelamento take it by
    // reference.
    m_vinculo = new VinculoCampos(cds, this);
    m_campos = new CamposParcelamento(this, *m_vinculo);
    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("EXERCICIO"), QStringLiteral("Exercício"), {}, false},
                          {QStringLiteral("MES"), QStringLiteral("Competência"), {}, false},
                          {QStringLiteral("TIPO_CONTRIBUICAO"), QStringLiteral("Tipo de Contribuição"), {}, false},
                          {QStringLiteral("LEI_NUMERO_PARC"), QStringLiteral("Lei Parc."), {}, false},
                          {QStringLiteral("LEI_ANO_PARC"), QStringLiteral("Ano Lei"), {}, false},
                          {QStringLiteral("NUMERO_PARC"), QStringLiteral("Número Parc."), {}, false},
                          {QStringLiteral("DATAANULADO"), QStringLiteral("Data Anulação"), {}, false},
                          {QStringLiteral("VALORANULADO"), QStringLiteral("Valor Anulado"), {}, false},
                          {QStringLiteral("MOTIVO"), QStringLiteral("Justificativa"), {}, false}});
    setDuploCliqueAltera(true);

    QWidget* pg = painelRegistro();
    auto* form = new QFormLayout(pg);
    EntidadeRPPS(this, *m_vinculo, form, pg, true);
    QLineEdit* exercicio
        = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Exercício de Contribuição"), QStringLiteral("EXERCICIO"));
    // Strips whatever is not a digit when the field is left: "2025/" is stored as "2025". The
    // comparison avoids a write to the dataset when the text is already clean.
    connect(exercicio, &QLineEdit::editingFinished, this, [this, exercicio] {
        const QString d = ApenasDigitos(exercicio->text());
        if (d != exercicio->text())
            m_campos->grava(QStringLiteral("EXERCICIO"), d);
    });
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Mês de Competência"), QStringLiteral("MES"));
    {
        auto* linha = new QWidget(pg);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        m_tipo = new QComboBox(linha);
        m_tipo->setObjectName(QStringLiteral("dbTIPO_CONTRIBUICAO"));
        // The combo shows the three texts while the field receives the code at the same position:
        // index 1 stores "2". testa depends on index -1 meaning that nothing was chosen.
        m_vinculo->lista(m_tipo, QStringLiteral("TIPO_CONTRIBUICAO"),
                         {TipoContribuicaoTexto(1, false), TipoContribuicaoTexto(2, false), TipoContribuicaoTexto(3, false)},
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        registraControle(m_tipo);
        auto* loc = BotaoRPPS(QStringLiteral("locDevido"), QStringLiteral("..."), linha);
        h->addWidget(m_tipo, 1);
        h->addWidget(loc);
        form->addRow(QStringLiteral("Tipo de Contribuição"), linha);
        connect(loc, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaDevido(); }); });
    }
    QPushButton* sbLei = nullptr;
    QLineEdit* lei = CampoComBotaoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Lei"), QStringLiteral("LEI_NUMERO_PARC"),
                                       &sbLei, QStringLiteral("sbLei"));
    connect(sbLei, &QPushButton::clicked, this, [this, lei] {
        protegido([&] { m_campos->pesquisaLei(lei, QStringLiteral("LEI_NUMERO_PARC"), QStringLiteral("LEI_ANO_PARC")); });
    });
    QLineEdit* ano = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Ano Lei"), QStringLiteral("LEI_ANO_PARC"));
    QLineEdit* numero
        = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Nro Parcelamento (formato \"99999/AAAA\" (NRO/ANO))"),
                    QStringLiteral("NUMERO_PARC"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Data Anulação"), QStringLiteral("DATAANULADO"), true);
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("ValorAnulado"), QStringLiteral("VALORANULADO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Justificativa: "), QStringLiteral("MOTIVO"));
    // Both law edits must exist by now, because the link works on the pair of number and year.
    m_campos->ligaLei(lei, ano, QStringLiteral("LEI_NUMERO_PARC"), QStringLiteral("LEI_ANO_PARC"));
    m_campos->ligaNumero(numero, QStringLiteral("NUMERO_PARC"));

    validacoes = [this] { return testa(); };
    // Runs on entering the record page; novo is true for an insertion. A new row gets SEQ 0, a
    // field with no control on this page. The fields that identify the annulment can be typed
    // during an insertion and are locked in an alteration, which leaves date, amount and reason
    // open.
    aoEntrarEdicao = [this](bool novo) {
        if (novo)
            dataSet()->setValue(QStringLiteral("SEQ"), fb::Value(0));
        for (const char* c : {"EMPRESA", "EXERCICIO", "MES", "LEI_NUMERO_PARC", "LEI_ANO_PARC", "NUMERO_PARC"})
            ed(QLatin1String(c))->setEnabled(novo);
        m_tipo->setEnabled(novo);
        m_vinculo->atualiza();
    };
}

// Gives null when no edit carries the name. TIPO_CONTRIBUICAO is such a case, as its control is a
// combo, so callers go through m_tipo for that field.
QLineEdit* TfrmRPPSDevidoAnulado::ed(const QString& campo) const
{
    return findChild<QLineEdit*>(QStringLiteral("db") + campo);
}

void TfrmRPPSDevidoAnulado::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

// Lets the user pick an existing due and copies its entity, exercise, month and type into the
// annulment. The amount is part of the query but is not copied, so VALORANULADO is still typed by
// hand.
void TfrmRPPSDevidoAnulado::pesquisaDevido()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Contribuição Devida ao RPPS");
    const QString empresa = ed(QStringLiteral("EMPRESA"))->text().trimmed();
    p.sql = QStringLiteral("SELECT EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALOR FROM ZOVEV_RPPS_DEVIDO");
    // A blank entity adds no parameter, so the request then carries no entity restriction.
    if (!empresa.isEmpty())
        p.parametros.insert(QStringLiteral("EMPRESA"), fb::Value(empresa));
    // Captures the entity by value, so the dialog opens with the text read above even if the edit
    // changes meanwhile.
    p.dialogo = [this, empresa](QWidget* dono) {
        TfrmLocRPPSDevido dlg(conexao(), dono);
        dlg.abre(empresa);
        return dlg.escolhe();
    };
    // A null result means that no due was chosen; leaving here keeps the record untouched.
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (!linha)
        return;
    exigeEdicao();
    for (const char* c : {"EMPRESA", "EXERCICIO", "MES", "TIPO_CONTRIBUICAO"})
        dataSet()->setValue(QLatin1String(c), linha->value(QLatin1String(c)));
    m_vinculo->atualiza();
    // In an alteration the combo is locked and cannot take the focus.
    if (m_tipo->isEnabled())
        m_tipo->setFocus();
}

// Stops at the first blank field in table order, shows its message and returns the result of
// PedeCampoRPPS for that control. The order of the table is therefore the order in which the user
// is asked, and the tests depend on it: with number, date and reason all blank, the number is
// asked for first.
bool TfrmRPPSDevidoAnulado::testa()
{
    const struct
    {
        const char* campo;
        const char* mensagem;
    } obrigatorios[] = {
        {"EMPRESA", "Campo Entidade Obrigatório!!!"},
        {"EXERCICIO", "Campo Exercício de Contribuição Obrigatório!!!"},
        {"MES", "Campo Mês de Contribuição Obrigatório!!!"},
        {"TIPO_CONTRIBUICAO", "Campo Tipo de Contribuição Obrigatório!!!"},
        {"LEI_NUMERO_PARC", "Campo Lei Obrigatório!!!"},
        {"LEI_ANO_PARC", "Campo Ano da Lei Obrigatório!!!"},
        {"NUMERO_PARC", "Campo Número do Parcelamento Obrigatório!!!"},
        {"DATAANULADO", "Campo Data da Anulação Obrigatório !!!"},
        {"MOTIVO", "Campo Justificativa Obrigatório!!!"},
    };
    for (const auto& o : obrigatorios) {
        const QString c = QLatin1String(o.campo);
        // The type has no QLineEdit, so it is tested by the combo's index before the general
        // branch calls ed.
        if (c == QLatin1String("TIPO_CONTRIBUICAO")) {
            if (m_tipo->currentIndex() < 0)
                return PedeCampoRPPS(QString::fromUtf8(o.mensagem), m_tipo);
        } else if (EmBrancoRPPS(ed(c))) {
            return PedeCampoRPPS(QString::fromUtf8(o.mensagem), ed(c));
        }
    }
    return true;
}

} // namespace orvek::entry
