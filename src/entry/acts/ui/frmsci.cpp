/*
 * Builds three data-entry forms for internal control: the SCI record with its law and central
 * organ, and the norms and plan records, which share an entity row and a coded administrative
 * system. The constructors give the base form its columns, controls and required fields, while
 * VinculoCampos ties each edit to a dataset field. The base then drives the forms through
 * callbacks set here for entering an edit, validating, saving and cancelling. Lookups write to the
 * dataset first and refresh the bound edits afterwards. The organ buttons are not bound that way,
 * so TFrmSci keeps them in step with the dataset itself.
 */
#include "entry/acts/ui/frmsci.h"

#include "entry/acts/sci.h"
#include "entry/acts/ui/saidacampo.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/shared/mensagens.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The edit starts as a child of the record panel, so a caller that wants it beside a button moves
// it to the row widget afterwards. The field name does more than bind: MES and ANO also receive
// their value rules here, in whichever form they appear.
QLineEdit* novaEdicao(TFrmCadastroPrev* tela, VinculoCampos* v, const QString& campo, const char* nome, bool data = false,
                      const QString& mascara = QString())
{
    auto* ed = new QLineEdit(tela->painelRegistro());
    ed->setObjectName(QLatin1String(nome));
    // An empty mask means free typing. The plan form leaves it out for the same MES and ANO fields
    // that the SCI form masks, and there the value rules still apply.
    if (!mascara.isEmpty())
        ed->setInputMask(mascara);
    if (data)
        v->data(ed, campo);
    else
        v->texto(ed, campo);
    // "99" is the month of the initial load (the note below the fields)
    if (campo == QLatin1String("MES"))
        DefineRegraValor(ed, RegraValor::Mes, {QStringLiteral("99")});
    else if (campo == QLatin1String("ANO"))
        DefineRegraValor(ed, RegraValor::Ano);
    // Registered with the form for every edit, so callers must not register it a second time.
    tela->registraControle(ed);
    return ed;
}

// Adds the entity row shared by the three forms and returns its edit, which receives the focus
// when an edit begins. It expects the form layout to be on the panel already.
QLineEdit* linhaEntidade(TFrmCadastroPrev* tela, VinculoCampos* v, QFormLayout* form)
{
    QLineEdit* empresa = nullptr;
    QPushButton* loc = nullptr;
    // LinhaEntidade creates both widgets and hands them back through the pointers, which are used
    // straight away below.
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(tela->painelRegistro(), &empresa, &loc));
    empresa->setObjectName(QStringLiteral("DBEdit4"));
    v->texto(empresa, QStringLiteral("EMPRESA"));
    tela->registraControle(empresa);
    tela->adicionaEntidade(empresa, loc, true);
    tela->adicionaObrigatorio(QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), empresa);
    return empresa;
}

// Null and blank text both come back as an empty string, so callers can test a missing value with
// isEmpty() alone, and spaces around a stored value do not spoil a comparison.
QString texto(const TClientDataSet& c, const char* campo)
{
    return c.value(QLatin1String(campo)).toStringOrEmpty().trimmed();
}

} // namespace

// ---- TFrmSci ---------------------------------------------------------------------------------

TFrmSci::TFrmSci(TClientDataSet& CdsSci, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsSci, &conn, parent), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmSci"));
    setTitulo(QStringLiteral("Controle Interno SCI"));
    // Must exist before the first helper call, since each edit is bound through it as it is
    // created.
    m_vinculo = new VinculoCampos(CdsSci, this);
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("IMPLANTADO"), QStringLiteral("Implant."), {}, false},
                          {QStringLiteral("MES"), QStringLiteral("Mês"), {}, false},
                          {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                          {QStringLiteral("ORGAO"), QStringLiteral("Orgão"), {}, false},
                          {QStringLiteral("LEI"), QStringLiteral("Lei"), {}, false},
                          {QStringLiteral("DTLEI"), QStringLiteral("Dt.Lei"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false}});
    auto* form = new QFormLayout(painelRegistro());
    QLineEdit* empresa = linhaEntidade(this, m_vinculo, form);
    // The mask takes two digits and shows an underscore for an empty place. It does not limit the
    // number; the rule set in novaEdicao does that and lets 99 through.
    QLineEdit* mes = novaEdicao(this, m_vinculo, QStringLiteral("MES"), "DBEdit2", false, QStringLiteral("99;_"));
    form->addRow(QStringLiteral("Mês"), mes);
    adicionaObrigatorio(QStringLiteral("MES"), QStringLiteral("Mês"), mes);
    QLineEdit* ano = novaEdicao(this, m_vinculo, QStringLiteral("ANO"), "DBEdit3", false, QStringLiteral("9999;_"));
    form->addRow(QStringLiteral("Ano"), ano);
    adicionaObrigatorio(QStringLiteral("ANO"), QStringLiteral("Ano"), ano);
    auto* implantado = new QComboBox(painelRegistro());
    implantado->setObjectName(QStringLiteral("DBComboBox1"));
    m_vinculo->lista(implantado, QStringLiteral("IMPLANTADO"), {QStringLiteral("SIM"), QStringLiteral("NÃO")},
                     {QStringLiteral("SIM"), QStringLiteral("NÃO")});
    registraControle(implantado);
    form->addRow(QStringLiteral("Implantado"), implantado);
    adicionaObrigatorio(QStringLiteral("IMPLANTADO"), QStringLiteral("Implantado"), implantado);

    m_grupo = new QGroupBox(QStringLiteral("Orgão Central"), painelRegistro());
    m_grupo->setObjectName(QStringLiteral("RadioOrgao"));
    auto* vg = new QVBoxLayout(m_grupo);
    m_orgao = new QButtonGroup(this);
    const char* const orgaos[] = {"1 - Poder Executivo", "2 - Poder Legislativo (sem subordinação às normas)",
                                  "3 - Poder Legislativo (com subordinação às normas)"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(orgaos[i]), m_grupo);
        // The button id is the code stored in ORGAO and the digit that opens the caption: the
        // third button, i = 2, has id 3 and stores "3". Reordering the captions would change the
        // meaning of saved rows.
        m_orgao->addButton(r, i + 1);
        vg->addWidget(r);
    }
    form->addRow(m_grupo);
    // idClicked answers to clicks and not to setChecked, so mostraOrgao can tick buttons without
    // writing back to the dataset. While browsing there is no open row to write to.
    connect(m_orgao, &QButtonGroup::idClicked, this, [this](int id) {
        if (dataSet()->state() != DsState::Browse)
            dataSet()->setValue(QStringLiteral("ORGAO"), QString::number(id));
    });
    // The buttons have no binding of their own, so they follow the dataset through these two
    // signals: one for moving to another row, the other for a change of state.
    connect(dataSet(), &TClientDataSet::currentChanged, this, [this] { mostraOrgao(); });
    connect(dataSet(), &TClientDataSet::stateChanged, this, [this] { mostraOrgao(); });

    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        QLineEdit* lei = novaEdicao(this, m_vinculo, QStringLiteral("LEI"), "DBEdit5");
        // novaEdicao put the edit on the panel; it moves to the row widget to share a line with
        // its lookup button.
        lei->setParent(linha);
        auto* locLei = new QPushButton(QStringLiteral("..."), linha);
        locLei->setObjectName(QStringLiteral("LocLEI"));
        // Keeps Enter in a dialog from pressing the lookup button.
        locLei->setAutoDefault(false);
        h->addWidget(lei);
        h->addWidget(locLei);
        form->addRow(QStringLiteral("Lei"), linha);
        connect(locLei, &QPushButton::clicked, this, [this] { protegido([this] { LocLEIClick(); }); });
    }
    form->addRow(QStringLiteral("Data Lei"), novaEdicao(this, m_vinculo, QStringLiteral("DTLEI"), "DBDateEdit1", true));
    form->addRow(new QLabel(QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)\nMês/Ano: MÊS/ANO (Mensal)"), painelRegistro()));
    // After a pick by the mouse this runs again when the list is left. The handler may be
    // repeated, since it sets the same organ and the same lock both times.
    new SaidaCampo(implantado, [this] { protegido([this] { DBComboBox1Exit(); }); });
    // a pick by the mouse frees or locks the organs at once, not only when the list is left
    // (the binding has written the value picked by then: it was connected first)
    connect(implantado, &QComboBox::activated, this, [this] { protegido([this] { DBComboBox1Exit(); }); });
    // The form opens in browsing, where the organ is shown but cannot be chosen.
    m_grupo->setEnabled(false);

    // For a new row the organ has to be set before mostraOrgao, so that the first button already
    // appears ticked. An existing row keeps its stored organ.
    aoEntrarEdicao = [this, empresa](bool novo) {
        if (novo)
            dataSet()->setValue(QStringLiteral("ORGAO"), QStringLiteral("1"));
        m_vinculo->atualiza();
        mostraOrgao();
        m_grupo->setEnabled(true);
        empresa->setFocus();
    };
    // Saving and cancelling both end the edit, so each locks the organs again.
    aposGravar = [this] { m_grupo->setEnabled(false); };
    aposCancelar = [this](bool) { m_grupo->setEnabled(false); };
    // Runs before a save, and false stops it. The law is demanded only when IMPLANTADO is SIM:
    // first its number, then its date, then the pair in the register of laws, so that the database
    // is asked only once both are filled in.
    validacoes = [this] {
        TClientDataSet& c = *dataSet();
        // Repeats the clearing done by the list's handler, so the saved row has no organ even if
        // that handler did not run. The law fields are neither checked nor cleared on this path.
        if (texto(c, "IMPLANTADO") == QStringLiteral("NÃO")) {
            // no system, no organ
            c.setValue(QStringLiteral("ORGAO"), fb::Value());
            return true;
        }
        // An empty value also leaves here; it falls to the required field registered in the
        // constructor.
        if (texto(c, "IMPLANTADO") != QLatin1String("SIM"))
            return true;
        // Shows the message, moves the focus to the field at fault and returns false, so that each
        // check can end in a single return.
        auto falta = [this](const QString& msg, const char* campo, MsgTipo tipo) {
            MensagemOK(msg, tipo);
            if (QWidget* w = controle(QLatin1String(campo)))
                w->setFocus();
            return false;
        };
        if (texto(c, "LEI").isEmpty())
            return falta(QStringLiteral("Campo Lei Obrigatório!!!"), "LEI", MsgTipo::Aviso);
        const fb::Value dataLei = c.value(QStringLiteral("DTLEI"));
        // Tested for null before toDate(), so the search in the register always gets a real date.
        if (dataLei.isNull())
            return falta(QStringLiteral("Campo Data da Lei Obrigatório!!!"), "DTLEI", MsgTipo::Aviso);
        // The number and the date can be typed by hand without the lookup, so nothing earlier
        // guarantees that such a law exists.
        if (!LeiSciCadastrada(m_conn, texto(c, "LEI"), dataLei.toDate()))
            return falta(QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"), "LEI", MsgTipo::Erro);
        return true;
    };
}

// Finds an edit by its field name and not by its object name: "LEI", not "DBEdit5". Callers test
// the result for null before using it.
QWidget* TFrmSci::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// Ticks the button whose id equals the stored text: "2" ticks the second. A null organ or a closed
// dataset gives an empty text that matches no id, so all three end up clear.
void TFrmSci::mostraOrgao()
{
    const QString v = dataSet()->active() ? texto(*dataSet(), "ORGAO") : QString();
    // no organ shows no button ticked
    m_orgao->setExclusive(false);
    // The group is not exclusive during this loop because an exclusive one refuses to untick its
    // current button, and the old choice would stay on screen for a row without an organ.
    for (QAbstractButton* b : m_orgao->buttons())
        b->setChecked(QString::number(m_orgao->id(b)) == v);
    // Back to exclusive, so that the user's clicks again leave one button ticked.
    m_orgao->setExclusive(true);
}

// Ties the organ to the list: NÃO empties and locks it, and any other value unlocks it.
void TFrmSci::DBComboBox1Exit()
{
    // Leaving the list while browsing must neither write to the row nor unlock the group.
    if (dataSet()->state() == DsState::Browse)
        return;
    if (texto(*dataSet(), "IMPLANTADO") == QStringLiteral("NÃO")) {
        dataSet()->setValue(QStringLiteral("ORGAO"), fb::Value());
        // The new value was written straight to the dataset, so the buttons are brought into line
        // with it here.
        mostraOrgao();
        m_grupo->setEnabled(false);
    } else {
        m_grupo->setEnabled(true);
    }
}

// Number and date are taken from the same row of the register, which gives the pair that the
// validation later searches for. The column names differ: LEI_NUMERO fills LEI, and DATAAPROVACAO
// fills DTLEI.
void TFrmSci::LocLEIClick()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA, lei_ano,LEI_NUMERO");
    // An empty result, when nothing was picked, skips the block and leaves the record and its
    // state as they were.
    if (const LinhaPesquisa l = PesquisaCadastro()(p, this)) {
        // Comes before the first setValue, because the button may be pressed when no edit is open.
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("LEI"), l->value(QStringLiteral("LEI_NUMERO")));
        dataSet()->setValue(QStringLiteral("DTLEI"), l->value(QStringLiteral("DATAAPROVACAO")));
        m_vinculo->atualiza();
    }
    // Done whether or not a law was picked, so the user is back at the field. A disabled edit is
    // passed over, as it cannot take the focus.
    if (QWidget* w = controle(QStringLiteral("LEI")); w && w->isEnabled())
        w->setFocus();
}

void TFrmSci::resizeEvent(QResizeEvent* e)
{
    TFrmCadastroPrev::resizeEvent(e);
    // as the original form did on resize, while browsing only: an open row keeps its choice
    if (dataSet()->state() == DsState::Browse)
        m_grupo->setEnabled(false);
}

// ---- norms and plan ---------------------------------------------------------------------------

TFrmCiSistema::TFrmCiSistema(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent)
{
    // The folder starts empty, so the table's file name has no path until the owner of the form
    // supplies one. Its text is put directly before the file name and must therefore end in a
    // separator. Set it before the form is shown, as showEvent reads the table.
    pastaAplic = [] { return QString(); };
    m_vinculo = new VinculoCampos(cds, this);
    setDuploCliqueAltera(true);
}

QWidget* TFrmCiSistema::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// Call it after the derived constructor has placed a QFormLayout on the panel: the layout is
// fetched from there, and the cast gives null without it. It adds the entity row and the edit
// callback; the system row is added separately by linhaSistema.
void TFrmCiSistema::montaEntidadeESistema()
{
    auto* form = qobject_cast<QFormLayout*>(painelRegistro()->layout());
    QLineEdit* empresa = linhaEntidade(this, m_vinculo, form);
    // New and existing rows are treated alike, as these forms have no default to fill in.
    aoEntrarEdicao = [this, empresa](bool) {
        m_vinculo->atualiza();
        empresa->setFocus();
    };
}

void TFrmCiSistema::showEvent(QShowEvent* e)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them avoids reading the table again each time, while a show made by the
    // program picks up a changed file or folder.
    if (!e->spontaneous())
        protegido([this] { m_sistemas = SistemasAdministrativos(pastaAplic ? pastaAplic() : QString()); });
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

// The choice comes from the XML table and not from a query, and only its code is kept:
// SADMIN_CODIGO goes to SADM.
void TFrmCiSistema::RzRapidFireButton1Click()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("T.I. SISTEMA ADMINISTRATIVO");
    p.arquivoXml = (pastaAplic ? pastaAplic() : QString()) + QStringLiteral("SISTEMA_ADMINISTRATIVO.XML");
    if (const LinhaPesquisa l = PesquisaCadastro()(p, this)) {
        // Only browsing needs a new edit; a row already being inserted or changed goes on in its
        // present state.
        if (dataSet()->state() == DsState::Browse)
            dataSet()->edit();
        dataSet()->setValue(QStringLiteral("SADM"), l->value(QStringLiteral("SADMIN_CODIGO")));
        m_vinculo->atualiza();
    }
    if (QWidget* w = controle(QStringLiteral("SADM")); w && w->isEnabled())
        w->setFocus();
}

// Opens the lookup when the edit is left with a code that is not in the list. An empty code passes
// without one, so the user can move through the form and meet the required-field check on saving.
void TFrmCiSistema::DBEdit1Exit()
{
    if (dataSet()->state() == DsState::Browse)
        return;
    const QString codigo = texto(*dataSet(), "SADM");
    // a court table that could not be read offers nothing to choose from: no lookup then
    if (!codigo.isEmpty() && !sistemaNaLista(codigo))
        pesquisaNaSaida(qobject_cast<QLineEdit*>(controle(QStringLiteral("SADM"))), [this] { RzRapidFireButton1Click(); });
}

namespace {

// The administrative-system edit with its lookup button.
QLineEdit* linhaSistema(TFrmCiSistema* tela, VinculoCampos* v, QFormLayout* form)
{
    // The edit and the button share this widget so that they take up one row of the form.
    auto* linha = new QWidget(tela->painelRegistro());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    QLineEdit* sadm = novaEdicao(tela, v, QStringLiteral("SADM"), "DBEdit1");
    sadm->setParent(linha);
    auto* loc = new QPushButton(QStringLiteral("..."), linha);
    loc->setObjectName(QStringLiteral("RzRapidFireButton1"));
    loc->setAutoDefault(false);
    h->addWidget(sadm);
    h->addWidget(loc);
    form->addRow(QStringLiteral("Sist.Administ."), linha);
    QObject::connect(loc, &QPushButton::clicked, tela,
                     [tela] { tela->protegido([tela] { tela->RzRapidFireButton1Click(); }); });
    // Leaving the edit and pressing the button end in the same lookup, but only the first compares
    // the typed code with the list beforehand.
    new SaidaCampo(sadm, [tela] { tela->protegido([tela] { tela->DBEdit1Exit(); }); });
    tela->adicionaObrigatorio(QStringLiteral("SADM"), QStringLiteral("Sistema Administrativo"), sadm);
    // Passed as a function because the list is still empty here: it is loaded when the form is
    // shown, after the constructor has finished.
    tela->adicionaCodigoDaLista(sadm, QStringLiteral("Sistema Administrativo"),
                                [tela](const QString& t) { return tela->sistemaNaLista(t); });
    return sadm;
}

} // namespace

// The helpers are called in the order in which the fields should stand: entity, date, system,
// subject. Moving a call changes the panel and the order in which required fields are registered.
TFrmCiNormas::TFrmCiNormas(TClientDataSet& CdsCiNormas, TFDConnection& conn, QWidget* parent)
    : TFrmCiSistema(CdsCiNormas, conn, parent)
{
    setObjectName(QStringLiteral("TFrmCiNormas"));
    setTitulo(QStringLiteral("Cadatro de Controle Interno Normas"));
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("SADM"), QStringLiteral("Sist.Adm."), {}, false},
                          {QStringLiteral("ASSUNTO"), QStringLiteral("Assunto"), {}, false},
                          {QStringLiteral("DATA_CADASTRO"), QStringLiteral("Dt.Cadastro"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false}});
    // Has to come before montaEntidadeESistema, which takes the layout back from the panel.
    auto* form = new QFormLayout(painelRegistro());
    montaEntidadeESistema();
    // the date comes before the system on this panel and in the checks
    QLineEdit* edCadastro = novaEdicao(this, m_vinculo, QStringLiteral("DATA_CADASTRO"), "DBDateEdit1", true);
    // Row 0 is the entity added just above, so row 1 puts the date right under it, and
    // linhaSistema then appends the system below.
    form->insertRow(1, QStringLiteral("Data Referência"), edCadastro);
    adicionaObrigatorio(QStringLiteral("DATA_CADASTRO"), QStringLiteral("Data de Cadastro"), edCadastro);
    linhaSistema(this, m_vinculo, form);
    QLineEdit* assunto = novaEdicao(this, m_vinculo, QStringLiteral("ASSUNTO"), "DBEdit2");
    form->addRow(QStringLiteral("Assunto/Norma"), assunto);
    adicionaObrigatorio(QStringLiteral("ASSUNTO"), QStringLiteral("Assunto/Norma"), assunto);
    form->addRow(new QLabel(QStringLiteral("Se Informar a Data em 01/01 o registro\nserá enviado na Carga Inicial"),
                            painelRegistro()));
}

// Shares the entity and system rows with the norms form but identifies a record by month and year,
// with the percentage completed in place of a subject and a date.
TFrmCiPlano::TFrmCiPlano(TClientDataSet& CdsCiPlano, TFDConnection& conn, QWidget* parent)
    : TFrmCiSistema(CdsCiPlano, conn, parent)
{
    setObjectName(QStringLiteral("TFrmCiPlano"));
    setTitulo(QStringLiteral("Controle Interno Plano"));
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("SADM"), QStringLiteral("Sist.Adm."), {}, false},
                          {QStringLiteral("MES"), QStringLiteral("Mês"), {}, false},
                          {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                          {QStringLiteral("PERC"), QStringLiteral("Perc."), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false}});
    auto* form = new QFormLayout(painelRegistro());
    montaEntidadeESistema();
    linhaSistema(this, m_vinculo, form);
    // The label and the name used for the required field are kept apart because they differ for
    // PERC, which is shortened on the panel and written out in full for the check.
    const struct
    {
        const char* campo;
        const char* nome;
        const char* rotulo;
        const char* obrigatorio;
    } campos[] = {{"MES", "DBEdit2", "Mês", "Mês"},
                  {"ANO", "DBEdit3", "Ano", "Ano"},
                  {"PERC", "DBEdit5", "Perc. Conclusão", "Percentual Conclusão"}};
    for (const auto& c : campos) {
        // MES and ANO get their value rules inside novaEdicao through their field names, so 99 is
        // accepted as a month here too. PERC has no such rule and is only required.
        QLineEdit* ed = novaEdicao(this, m_vinculo, QLatin1String(c.campo), c.nome);
        form->addRow(QString::fromUtf8(c.rotulo), ed);
        adicionaObrigatorio(QLatin1String(c.campo), QString::fromUtf8(c.obrigatorio), ed);
    }
    form->addRow(new QLabel(QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)\nMês/Ano: MÊS/ANO (Mensal)"), painelRegistro()));
}

} // namespace orvek::entry
