/*
 * Edits contributions and their payments on two screens that share one key block: entity,
 * exercise, month and type. The base constructor creates and binds those controls but leaves
 * m_tipo for the derived constructor to place. The derived screens then fill hooks such as
 * validacoes and aoEntrarEdicao for the inherited editing flow, and choosing a type runs their
 * saiTipo, which looks the key up in the database. saiTipo and testa read the key from the
 * controls through chave, so values written straight to the dataset need m_vinculo->atualiza()
 * before such a lookup.
 */
#include "entry/pension/ui/frmrppsaporte.h"

#include "entry/pension/aporte.h"
#include "entry/pension/ui/camposrpps.h"
#include "entry/pension/ui/frmlocrpps.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/mensagens.h"
#include "app/ui/modoformulario.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Format of the grid's money columns, with thousands grouped; the amount label uses valorTexto
// instead, which does not group.
const QString kMoeda = QStringLiteral(",#0.00");

// The result is false in every case, so a check can warn, move the focus and fail in one return
// statement. A null foco gives the warning alone, and a disabled control is skipped because it
// cannot take the focus.
bool atencao(const QString& texto, QWidget* foco)
{
    MostraCaixa(texto, QStringLiteral("Atenção"), MsgTipo::Aviso);
    if (foco && foco->isEnabled())
        foco->setFocus();
    return false;
}

// "#0.00" with the decimal comma.
QString valorTexto(const Decimal& d)
{
    // 1234.5 becomes "1234,50": two decimals and no thousands separator.
    return d.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

TFrmRPPSAporteBase::TFrmRPPSAporteBase(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::C, &cds, &conn, parent)
{
    m_vinculo = new VinculoCampos(cds, this);
    // A double click on a list row opens it for alteration.
    setDuploCliqueAltera(true);
    QWidget* pg = painelRegistro();
    // The layout is installed on the panel here; the derived constructors fetch it again through
    // painelRegistro()->layout() and append their rows below these.
    auto* form = new QFormLayout(pg);
    EntidadeRPPS(this, *m_vinculo, form, pg, true);
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Exercício de Contribuição"), QStringLiteral("EXERCICIO"));
    m_mes = new QComboBox(pg);
    m_mes->setObjectName(QStringLiteral("dbMES"));
    // The same list serves as shown text and stored value, so March is "03" in both. The order
    // matters too: chave takes the month from the index.
    QStringList meses;
    for (int m = 1; m <= 12; ++m)
        meses << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    // the month is kept as its two digits, as the submission reads it
    m_vinculo->lista(m_mes, QStringLiteral("MES"), meses, meses);
    registraControle(m_mes);
    form->addRow(QStringLiteral("Mês de Competência"), m_mes);
    m_tipo = new QComboBox(pg);
    m_tipo->setObjectName(QStringLiteral("dbTIPO_APORTE"));
    // Texts and codes are paired by position, and type n must stay at index n - 1 because chave
    // computes the type from the index instead of reading the code.
    m_vinculo->lista(
        m_tipo, QStringLiteral("TIPO_APORTE"),
        {TipoAporteTexto(1, false), TipoAporteTexto(2, false), TipoAporteTexto(3, false), TipoAporteTexto(4, false)},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    registraControle(m_tipo);
}

// Finds an edit by its object name, "db" plus the column, at any depth below the form. The result
// is null when there is no such line edit, as for MES and TIPO_APORTE, which are combo boxes.
QLineEdit* TFrmRPPSAporteBase::ed(const QString& campo) const
{
    return findChild<QLineEdit*>(QStringLiteral("db") + campo);
}

void TFrmRPPSAporteBase::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

// Reads the controls, not the dataset. A blank or non-numeric entity or exercise fails toInt, and
// a combo with nothing chosen has index -1, which becomes 0; with March chosen, index 2 gives 3.
// The outputs are written even when the result is false, so callers must test it before using
// them.
bool TFrmRPPSAporteBase::chave(int& empresa, int& exercicio, int& mes, int& tipo) const
{
    bool o1 = false;
    bool o2 = false;
    empresa = ed(QStringLiteral("EMPRESA"))->text().trimmed().toInt(&o1);
    exercicio = ed(QStringLiteral("EXERCICIO"))->text().trimmed().toInt(&o2);
    mes = m_mes->currentIndex() + 1;
    tipo = m_tipo->currentIndex() + 1;
    return o1 && o2 && mes > 0 && tipo > 0;
}

// Stops at the first blank part, in screen order, so the user gets one message at a time with the
// focus on the field to fill.
bool TFrmRPPSAporteBase::testaChave()
{
    if (EmBrancoRPPS(ed(QStringLiteral("EMPRESA"))))
        return atencao(QStringLiteral("Campo Entidade Obrigatório!"), ed(QStringLiteral("EMPRESA")));
    if (EmBrancoRPPS(ed(QStringLiteral("EXERCICIO"))))
        return atencao(QStringLiteral("Campo Exercício de Contribuição Obrigatório!"), ed(QStringLiteral("EXERCICIO")));
    if (m_mes->currentIndex() < 0)
        return atencao(QStringLiteral("Campo Mês de Competência Obrigatório!"), m_mes);
    if (m_tipo->currentIndex() < 0)
        return atencao(QStringLiteral("Campo Tipo de Aporte Obrigatório!"), m_tipo);
    return true;
}

// ---- 18.19 ------------------------------------------------------------------------------

TfrmRPPSAporte::TfrmRPPSAporte(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmRPPSAporteBase(cds, conn, parent)
{
    setObjectName(QStringLiteral("TfrmRPPSAporte"));
    setTitulo(QStringLiteral("RPPS - Inscrição de Aporte Periódico"));
    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("EXERCICIO"), QStringLiteral("Exercício"), {}, false},
                          {QStringLiteral("MES"), QStringLiteral("Competência"), {}, false},
                          {QStringLiteral("TIPO_APORTE"), QStringLiteral("Tipo"), {}, false},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), kMoeda, false}});
    auto* form = qobject_cast<QFormLayout*>(painelRegistro()->layout());
    form->addRow(QStringLiteral("Tipo de Aporte"), m_tipo);
    CampoRPPS(this, *m_vinculo, form, painelRegistro(), QStringLiteral("Valor do Aporte"), QStringLiteral("VALOR"));
    // activated fires for a choice made by the user, not when code changes the index, so
    // refreshing the combo from the dataset does not start the lookup.
    connect(m_tipo, &QComboBox::activated, this, [this] { protegido([this] { saiTipo(); }); });

    validacoes = [this] { return testaChave(); };
    // The key can be typed only on a new row. Payments refer to a contribution by these four
    // values, so changing them on a saved row would leave its payments pointing at nothing; the
    // amount stays open.
    aoEntrarEdicao = [this](bool novo) {
        for (QWidget* w :
             {static_cast<QWidget*>(ed(QStringLiteral("EMPRESA"))), static_cast<QWidget*>(ed(QStringLiteral("EXERCICIO"))),
              static_cast<QWidget*>(m_mes), static_cast<QWidget*>(m_tipo)})
            w->setEnabled(novo);
        if (!novo)
            ed(QStringLiteral("VALOR"))->setFocus();
    };
    antesExcluir = [this] {
        // payments name their contribution by its four values, in the session's partition
        TClientDataSet& d = *dataSet();
        TFDQuery q(conexao());
        // Only existence matters, so one constant row is enough. The text columns are trimmed on
        // both sides of the comparison, otherwise padding in either table would hide a payment.
        q.setSQL(QStringLiteral("SELECT FIRST 1 1 FROM ZOVEV_RPPS_APORTE_PAGO WHERE EMPRESA = :EMPRESA AND "
                                "TRIM(EXERCICIO) = :EXERCICIO AND TRIM(MES) = :MES AND TIPO_APORTE = :TIPO"));
        q.setParam(QStringLiteral("EMPRESA"), d.value(QStringLiteral("EMPRESA")));
        q.setParam(QStringLiteral("EXERCICIO"), fb::Value(d.value(QStringLiteral("EXERCICIO")).toStringOrEmpty().trimmed()));
        q.setParam(QStringLiteral("MES"), fb::Value(d.value(QStringLiteral("MES")).toStringOrEmpty().trimmed()));
        q.setParam(QStringLiteral("TIPO"), d.value(QStringLiteral("TIPO_APORTE")));
        q.open();
        // No payment found: true lets the deletion go on, while false below stops it.
        if (q.eof())
            return true;
        atencao(QStringLiteral("Exclua antes os pagamentos envolvidos para excluir o principal !"), nullptr);
        return false;
    };
}

// Warns about a duplicate as soon as the key is complete, before the amount is typed. It is
// limited to Insert because a row under alteration is already in the table and would match itself.
void TfrmRPPSAporte::saiTipo()
{
    int empresa = 0, exercicio = 0, mes = 0, tipo = 0;
    // with entity, exercise or month still missing there is nothing to compare: Confirmar asks for them
    if (!chave(empresa, exercicio, mes, tipo) || dataSet()->state() != DsState::Insert)
        return;
    if (!AporteCadastrado(*conexao(), empresa, exercicio, mes, tipo))
        return;
    MensagemOK(QStringLiteral("Lançamento duplicado!!!"), MsgTipo::Aviso);
    // the new row is dropped and the screen goes back to browsing: no field stays open over
    // the list's row
    fechar();
}

// ---- 18.20 ------------------------------------------------------------------------------

TfrmRPPSAportePago::TfrmRPPSAportePago(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmRPPSAporteBase(cds, conn, parent)
{
    setObjectName(QStringLiteral("TfrmRPPSAportePago"));
    setTitulo(QStringLiteral("RPPS - Pagamento de Aporte Periódico"));
    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("EXERCICIO"), QStringLiteral("Exercício"), {}, false},
                          {QStringLiteral("MES"), QStringLiteral("Competência"), {}, false},
                          {QStringLiteral("TIPO_APORTE"), QStringLiteral("Tipo de Aporte"), {}, false},
                          {QStringLiteral("DATAPAGAMENTO"), QStringLiteral("Data de Pagamento"), {}, false},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor Pago"), kMoeda, false}});
    auto* form = qobject_cast<QFormLayout*>(painelRegistro()->layout());
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        // The base made the combo a child of the panel; here it moves into a row of its own with
        // the search button and the amount label. ed still finds nested edits, since findChild
        // searches recursively.
        m_tipo->setParent(linha);
        h->addWidget(m_tipo, 1);
        auto* loc = BotaoRPPS(QStringLiteral("locAporte"), QStringLiteral("..."), linha);
        h->addWidget(loc);
        h->addWidget(new QLabel(QStringLiteral("Valor do Aporte"), linha));
        // This label is not bound to the dataset, so it has to be set by hand whenever the key is
        // looked up, a row is opened or saved, or the close button is clicked.
        m_valorAporte = new QLabel(QStringLiteral("0,00"), linha);
        m_valorAporte->setObjectName(QStringLiteral("lbValorAporte"));
        h->addWidget(m_valorAporte);
        form->addRow(QStringLiteral("Tipo de Aporte"), linha);
        connect(loc, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaAporte(); }); });
    }
    CampoRPPS(this, *m_vinculo, form, painelRegistro(), QStringLiteral("Data Pagamento"), QStringLiteral("DATAPAGAMENTO"),
              true);
    CampoRPPS(this, *m_vinculo, form, painelRegistro(), QStringLiteral("Valor do Pagamento"), QStringLiteral("VALOR"));
    connect(m_tipo, &QComboBox::activated, this, [this] { protegido([this] { saiTipo(); }); });

    validacoes = [this] { return testa(); };
    // For a saved payment only the amount can be changed; its key and date are locked.
    aoEntrarEdicao = [this](bool novo) {
        for (QWidget* w : {static_cast<QWidget*>(ed(QStringLiteral("EMPRESA"))),
                           static_cast<QWidget*>(ed(QStringLiteral("EXERCICIO"))), static_cast<QWidget*>(m_mes),
                           static_cast<QWidget*>(m_tipo), static_cast<QWidget*>(ed(QStringLiteral("DATAPAGAMENTO")))})
            w->setEnabled(novo);
        // Cleared before the lookup so that the amount of the previously opened row does not
        // remain when this one is new or has an incomplete key.
        m_valorAporte->setText(QStringLiteral("0,00"));
        int empresa = 0, exercicio = 0, mes = 0, tipo = 0;
        if (!novo && chave(empresa, exercicio, mes, tipo))
            m_valorAporte->setText(
                valorTexto(ValorAporte(*conexao(), empresa, exercicio, mes, tipo).value_or(Decimal::fromInt(0))));
        if (!novo)
            ed(QStringLiteral("VALOR"))->setFocus();
    };
    aposGravar = [this] { m_valorAporte->setText(QStringLiteral("0,00")); };
    connect(btnFechar(), &QPushButton::clicked, this, [this] { m_valorAporte->setText(QStringLiteral("0,00")); });
}

// Shows the amount of the contribution the key points to, in any dataset state. An incomplete key
// leaves the label alone.
void TfrmRPPSAportePago::saiTipo()
{
    int empresa = 0, exercicio = 0, mes = 0, tipo = 0;
    if (!chave(empresa, exercicio, mes, tipo))
        return;
    const auto valor = ValorAporte(*conexao(), empresa, exercicio, mes, tipo);
    // A contribution of zero counts as found and shows "0,00"; a missing or negative one gets the
    // warning.
    if (valor && *valor >= Decimal::fromInt(0)) {
        m_valorAporte->setText(valorTexto(*valor));
        return;
    }
    MensagemOK(QStringLiteral("Aporte não localizado!!!"), MsgTipo::Aviso);
    ed(QStringLiteral("EMPRESA"))->setFocus();
}

void TfrmRPPSAportePago::pesquisaAporte()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar RPPS Aporte Periódico");
    const QString empresa = ed(QStringLiteral("EMPRESA"))->text().trimmed();
    p.sql = QStringLiteral("SELECT EMPRESA, EXERCICIO, MES, TIPO_APORTE, VALOR, PAGO FROM ZOVEV_RPPS_APORTE");
    // With the entity blank no parameter is added, and the search is not narrowed by entity.
    if (!empresa.isEmpty())
        p.parametros.insert(QStringLiteral("EMPRESA"), fb::Value(empresa));
    // empresa is captured by value, so the dialog opens with the entity as it was typed when the
    // search began.
    p.dialogo = [this, empresa](QWidget* dono) {
        TfrmLocAporte dlg(conexao(), dono);
        dlg.abre(empresa);
        return dlg.escolhe();
    };
    // An empty result means no row was chosen, and the record is left untouched.
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (!linha)
        return;
    // Has to come before the setValue calls, which write into the current record.
    exigeEdicao();
    for (const char* c : {"EMPRESA", "EXERCICIO", "MES", "TIPO_APORTE"})
        dataSet()->setValue(QLatin1String(c), linha->value(QLatin1String(c)));
    // The controls must show the new key first, because saiTipo reads it from them. saiTipo is
    // called directly since setting values in code does not raise activated.
    m_vinculo->atualiza();
    saiTipo();
    if (m_tipo->isEnabled())
        m_tipo->setFocus();
}

// Checks run from the key to the date to the amount, because the later ones depend on the earlier:
// the date is compared with the exercise and month, and the amount with the contribution found by
// the whole key.
bool TfrmRPPSAportePago::testa()
{
    if (!testaChave())
        return false;
    QLineEdit* edPagamento = ed(QStringLiteral("DATAPAGAMENTO"));
    if (EmBrancoRPPS(edPagamento))
        return PedeCampoRPPS(QStringLiteral("Campo Data Pagamento Obrigatório !!!"), edPagamento);
    int empresa = 0, exercicio = 0, mes = 0, tipo = 0;
    chave(empresa, exercicio, mes, tipo);
    // An impossible date such as 31/02/2024 parses as invalid and is refused before the
    // comparison. For competence 03/2024, 29/02/2024 is refused and 01/03/2024 accepted.
    const QDate pagamento = QDate::fromString(edPagamento->text(), QStringLiteral("dd/MM/yyyy"));
    if (!pagamento.isValid() || PagamentoAntesDaCompetencia(pagamento, exercicio, mes))
        return PedeCampoRPPS(QStringLiteral("Campo Data Pagamento Inválido !!!"), edPagamento);
    QLineEdit* valor = ed(QStringLiteral("VALOR"));
    if (EmBrancoRPPS(valor))
        return atencao(QStringLiteral("Campo do Pagamento Obrigatório!"), valor);
    // only this payment against the contribution, in exact amounts; no contribution is 0
    const Decimal aporte = ValorAporte(*conexao(), empresa, exercicio, mes, tipo).value_or(Decimal::fromInt(0));
    // Paying the exact amount is allowed: against 500.00, 500.00 passes and 500.01 fails. Without
    // a contribution the limit is 0, so a positive payment is refused.
    if (dataSet()->value(QStringLiteral("VALOR")).toDecimal() > aporte)
        return atencao(QStringLiteral("Campo Valor do Pagamento inválido!"), valor);
    return true;
}

} // namespace orvek::entry
