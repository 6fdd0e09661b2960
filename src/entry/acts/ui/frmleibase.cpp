/*
 * Runs the list page and the record page that the law and decree screens share. The constructor
 * sets the hooks the frame uses for entering edit and for saving; the derived screen then adds its
 * rows through the builders and fills verifica, antesDoPost, aposCommit and aoEditar. Rows flow
 * from Qr through Cds to the controls, which VinculoCampos ties to fields and controle() finds by
 * field name. A save goes from gravacao through the attachments' grava into salvaAto, and
 * aposCommit follows only when that succeeds. The key marks set by chavePorCodigo belong to the
 * open dataset, so the search sets them again after reopening it.
 */
#include "entry/acts/ui/frmleibase.h"

#include "entry/acts/aplicacao.h"

#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"
#include "app/ui/modoformulario.h"

#include "app/basedados.h"
#include "app/dataset/caracteresgravaveis.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/mensagens.h"
#include "docflow/classefluxozeva.h"
#include "docflow/udmintegra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Only the ASCII digits pass, so "12.345/A" gives "12345" and text without digits gives an empty
// string. QChar::isDigit would also let through the digits of other scripts.
QString digitos(const QString& t)
{
    QString s;
    for (QChar c : t)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            s += c;
    return s;
}

// Table, filter column and order are joined in as text, so they must come from the screen's fixed
// configuration; what the user types travels only as the :FILTRO parameter. c.ordem is glued on
// directly and needs its leading space.
QString sqlLista(const ConfigAtoManual& c, bool filtrado)
{
    QString s = QStringLiteral("SELECT * FROM ") + c.tabela + QStringLiteral(" WHERE CODIGO > 0");
    if (filtrado)
        s += QStringLiteral(" AND ") + c.colunaFiltro + QStringLiteral(" = :FILTRO");
    return s + c.ordem;
}

} // namespace

// The chain is created here, ahead of the delegated constructor, because the frame's base
// constructor already needs the address of its Cds.
TFrmLeiDecretoBase::TFrmLeiDecretoBase(const ConfigAtoManual& config, TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmLeiDecretoBase(config, conn, parent, integra, std::make_unique<CadeiaAtoManual>(conn))
{
}

// The base and the references Qr and Cds are initialised from `cadeia` before m_cadeia takes it
// over. This depends on the declaration order in the class, with m_cadeia after both references.
// The move changes the owner and not the address of the chain, so the references stay valid.
TFrmLeiDecretoBase::TFrmLeiDecretoBase(const ConfigAtoManual& config, TFDConnection& conn, QWidget* parent,
                                       TdmIntegra* integra, std::unique_ptr<CadeiaAtoManual> cadeia)
    : TFrmCadastroPrev(FamiliaCadastro::E, &cadeia->Cds, &conn, parent), Qr(cadeia->Qr), Cds(cadeia->Cds), m_conn(conn),
      m_config(config), m_cadeia(std::move(cadeia))
{
    setObjectName(config.classe);
    setTitulo(config.titulo);
    Cds.setObjectName(QStringLiteral("Cds") + config.tabela.mid(6)); // CdsLei, CdsDecreto
    Qr.setSQL(sqlLista(config, false));
    ProviderOptions opcoes;
    // Updates find their row by the key fields alone, which is why chavePorCodigo has to mark the
    // right ones.
    opcoes.updateMode = UpdateMode::WhereKeyOnly;
    Cds.setProvider(&Qr, opcoes);
    // A new row carries 0 until the database's code comes back, a value that the list's CODIGO > 0
    // leaves out.
    Cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("CODIGO"), fb::Value(0)); };
    // DM is looked up at each call and not when the screen is built; without it the user is an
    // empty string.
    usuario = [] { return DM ? DM->GET_USUARIO() : QString(); };
    // The integration passed in wins over the global one. The choice is made once, so a later
    // change of dmIntegra does not reach this screen.
    TdmIntegra* servico = integra ? integra : dmIntegra;
    baixaArquivo = [servico](qint64 id) -> std::optional<QByteArray> {
        // The missing service is reported when a download is asked for, so the screen can still be
        // built without it.
        if (!servico)
            throw std::runtime_error("A integração com o servidor de arquivos não foi iniciada.");
        return servico->FluxoZEVAObrigatorio()->DownloadArquivo(id);
    };
    m_vinculo = new VinculoCampos(Cds, this);
    m_anexos = new AnexosRN(this, Cds, conn, servico);
    setDuploCliqueAltera(true);
    modelo()->setColumns(config.colunas);

    // above the list: the number filter and "Localizar"; below it "Importar"
    if (auto* l = qobject_cast<QVBoxLayout*>(paginaLista()->layout())) {
        auto* filtro = new QHBoxLayout;
        filtro->addWidget(new QLabel(config.rotuloFiltro, paginaLista()));
        m_edCodigo = new QLineEdit(paginaLista());
        m_edCodigo->setObjectName(QStringLiteral("EdCodigo"));
        filtro->addWidget(m_edCodigo);
        m_btnPesquisa = new QPushButton(QStringLiteral("Localizar"), paginaLista());
        m_btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
        // In a dialog, an auto-default button could be pressed by Enter typed in the filter edit.
        m_btnPesquisa->setAutoDefault(false);
        filtro->addWidget(m_btnPesquisa);
        filtro->addStretch();
        l->insertLayout(0, filtro);
        m_btnImportar = new QPushButton(QStringLiteral("Importar"), paginaLista());
        m_btnImportar->setObjectName(QStringLiteral("BtnImportar"));
        m_btnImportar->setAutoDefault(false);
        l->addWidget(m_btnImportar);
    }
    connect(m_btnPesquisa, &QPushButton::clicked, this, [this] { protegido([this] { btnPesquisaClick(); }); });
    // Back on the list after a save or a cancel, the controls locked with the record's: the
    // filter, "Localizar" and "Importar" are usable again, as when the screen opens.
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 0)
            liberaPesquisa();
    });

    m_form = new QFormLayout(painelRegistro());
    m_anexos->instalaNaTela();
    // The screen's aoEditar runs before the bound controls are refreshed, so what it changes in
    // the record is there for the refresh. The focus is moved last, and only for a stored act.
    aoEntrarEdicao = [this](bool novo) {
        m_anexos->iniciaEdicao();
        if (m_empresa)
            m_empresa->setEnabled(novo); // the entity of a stored act does not change
        if (aoEditar)
            aoEditar(novo);
        m_vinculo->atualiza();
        if (!novo)
            if (QWidget* w = controle(m_config.campoCadastro))
                w->setFocus();
    };
    // The frame's own save is replaced: the acts' checks have their own texts and order.
    gravacao = [this](const std::function<bool()>&) {
        if (!m_anexos->grava([this] { return salvaAto(); }))
            return false;
        if (aposCommit)
            aposCommit();
        return true;
    };
}

TFrmLeiDecretoBase::~TFrmLeiDecretoBase()
{
    // what holds the chain goes before the chain itself
    delete m_anexos;
    delete m_vinculo;
}

// The screen's own controls are looked up first and hide a bound control of the same field name.
// Callers test the result for null before they use it or cast it with qobject_cast.
QWidget* TFrmLeiDecretoBase::controle(const QString& campo) const
{
    if (QWidget* w = m_extras.value(campo))
        return w;
    return m_vinculo->controle(campo);
}

// A second control under the same field name replaces the first in the lookup.
void TFrmLeiDecretoBase::registraExtra(const QString& campo, QWidget* w)
{
    m_extras.insert(campo, w);
    registraControle(w);
}

// Creates the edit, binds it to the field, registers it with the frame and appends its row, so the
// order of the calls is the order on the screen. The object name is "db" plus the field: LEI_ANO
// gives dbLEI_ANO.
QLineEdit* TFrmLeiDecretoBase::texto(const QString& rotulo, const QString& campo)
{
    auto* ed = new QLineEdit(painelRegistro());
    ed->setObjectName(QStringLiteral("db") + campo);
    m_vinculo->texto(ed, campo);
    registraControle(ed);
    m_form->addRow(rotulo, ed);
    return ed;
}

QLineEdit* TFrmLeiDecretoBase::data(const QString& rotulo, const QString& campo)
{
    auto* ed = new QLineEdit(painelRegistro());
    ed->setObjectName(QStringLiteral("db") + campo);
    m_vinculo->data(ed, campo);
    registraControle(ed);
    m_form->addRow(rotulo, ed);
    return ed;
}

// `itens` and `valores` run in parallel; a screen that stores the shown text passes the same list
// twice.
QComboBox* TFrmLeiDecretoBase::lista(const QString& rotulo, const QString& campo, const QStringList& itens,
                                     const QStringList& valores)
{
    auto* cb = new QComboBox(painelRegistro());
    cb->setObjectName(QStringLiteral("db") + campo);
    m_vinculo->lista(cb, campo, itens, valores);
    registraControle(cb);
    m_form->addRow(rotulo, cb);
    return cb;
}

QLineEdit* TFrmLeiDecretoBase::entidade()
{
    QPushButton* loc = nullptr;
    // LinhaEntidade hands back the edit and its search button through the two pointers. The edit
    // is kept in m_empresa so that entering edit can lock it.
    m_form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &m_empresa, &loc));
    m_vinculo->texto(m_empresa, QStringLiteral("EMPRESA"));
    registraControle(m_empresa);
    adicionaEntidade(m_empresa, loc, true);
    return m_empresa;
}

// An ordinary text row with a clean-up on leaving: "1.234" becomes "1234" in both the edit and the
// field, and an edit left without digits stores null. Nothing is written while the dataset is only
// browsing.
QLineEdit* TFrmLeiDecretoBase::numero(const QString& rotulo, const QString& campo)
{
    QLineEdit* ed = texto(rotulo, campo);
    connect(ed, &QLineEdit::editingFinished, this, [this, ed, campo] {
        const QString d = digitos(ed->text());
        if (d != ed->text() && Cds.active() && Cds.state() != DsState::Browse) {
            ed->setText(d);
            Cds.setValue(campo, d.isEmpty() ? fb::Value() : fb::Value(d));
        }
    });
    return ed;
}

// The altered year's edit is looked up when `ano` is left, so its row may be built after this
// call. With "98" it becomes "0098"; "2020" is already four long and is not written again.
void TFrmLeiDecretoBase::completaAno(QLineEdit* ano, const QString& campoAlt)
{
    connect(ano, &QLineEdit::editingFinished, this, [this, campoAlt] {
        auto* alt = qobject_cast<QLineEdit*>(controle(campoAlt));
        if (!alt || !Cds.active() || Cds.state() == DsState::Browse)
            return;
        const QString t = alt->text().trimmed();
        const QString novo = t.isEmpty() ? QStringLiteral("0000") : t.rightJustified(4, QLatin1Char('0'));
        if (novo != alt->text()) {
            alt->setText(novo);
            Cds.setValue(campoAlt, novo);
        }
    });
}

void TFrmLeiDecretoBase::adicionaAnexo(std::function<QString()> formaNome)
{
    auto* linha = new QWidget(painelRegistro());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* nome = new QLineEdit(linha);
    nome->setObjectName(QStringLiteral("dbNOME_ARQDIGITAL_TCE"));
    // The name edit is bound like a text row but is not registered with the frame here; it goes to
    // the attachments together with its two buttons.
    m_vinculo->texto(nome, QStringLiteral("NOME_ARQDIGITAL_TCE"));
    auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
    escolhe->setObjectName(QStringLiteral("sbArqDigital"));
    escolhe->setAutoDefault(false);
    auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
    ver->setObjectName(QStringLiteral("SpeedButton1"));
    ver->setAutoDefault(false);
    // a small button of the edit, as "...": usable while the act is edited
    ver->setProperty("tag", orvek::app::kTagInverso);
    h->addWidget(nome);
    h->addWidget(escolhe);
    h->addWidget(ver);
    m_form->addRow(QStringLiteral("Nome do Arquivo para o TCE ( Exemplo: \"") + m_config.exemploNome + QStringLiteral("\" )"),
                   linha);
    TAnexoConfig c;
    c.pasta = m_config.pastaAnexo;
    c.msgSemAnexo = QStringLiteral("Não existe anexo para visualizar!");
    TAnexoDigital& a = m_anexos->adiciona(c, nome, escolhe, ver, std::move(formaNome));
    // Gives the attachment a way to refresh the bound controls.
    a.atualizaTela = [this] { m_vinculo->atualiza(); };
}

// The box has no field binding: the derived screen must load it on entering edit and copy it to
// the record before the post.
QCheckBox* TFrmLeiDecretoBase::adicionaPublicar()
{
    m_publicar = new QCheckBox(QStringLiteral(" Publicar no Portal Transparência"), painelRegistro());
    m_publicar->setObjectName(QStringLiteral("cbPublicar"));
    m_form->addRow(QString(), m_publicar);
    return m_publicar;
}

// Needs an open dataset, since a column that fieldIndex does not find is skipped without notice.
// For ZOVEV_LEI, PK_ZOVEV_LEI leaves the key and CODIGO enters it.
void TFrmLeiDecretoBase::chavePorCodigo()
{
    // the row is located by CODIGO alone, not by the surrogate key
    const QString pk = QStringLiteral("PK_") + m_config.tabela;
    for (const QString& n : {pk, QStringLiteral("CODIGO")})
        if (Cds.fieldIndex(n) >= 0)
            Cds.fieldDef(n).inKey = n == QLatin1String("CODIGO");
    for (const QString& n : std::as_const(m_config.exigidos))
        if (Cds.fieldIndex(n) >= 0)
            Cds.fieldDef(n).required = true;
}

void TFrmLeiDecretoBase::showEvent(QShowEvent* e)
{
    // Spontaneous shows come from the window system, as when a minimised window is restored. The
    // flag is therefore true for each show made by the program, not just the first.
    const bool primeiro = !e->spontaneous();
    if (primeiro)
        m_anexos->mostraIntegracao();
    TFrmCadastroPrev::showEvent(e);
    if (primeiro) {
        // The filter is compared with its column: it takes no more than the column holds.
        if (const int i = Cds.fieldIndex(m_config.colunaFiltro); i >= 0 && Cds.field(i).size > 0)
            m_edCodigo->setMaxLength(Cds.field(i).size);
        chavePorCodigo();
        liberaPesquisa();
    }
    m_vinculo->atualiza();
}

void TFrmLeiDecretoBase::liberaPesquisa()
{
    m_edCodigo->setEnabled(true);
    m_btnPesquisa->setEnabled(true);
    m_btnImportar->setEnabled(true);
}

// The filter is an equality, so "12" does not find "123"; an empty or blank edit lists everything.
// The parameter is set after the SQL that declares it and before the open. The import handler also
// calls this to reload the list.
void TFrmLeiDecretoBase::btnPesquisaClick()
{
    const QString filtro = m_edCodigo->text().trimmed();
    Cds.close();
    Qr.setSQL(sqlLista(m_config, !filtro.isEmpty()));
    if (!filtro.isEmpty())
        Cds.setParam(QStringLiteral("FILTRO"), filtro);
    Cds.open();
    chavePorCodigo();
}

// Each step that fails returns false and stops the rest. The upload comes before the post, so a
// failed upload leaves the act in edit, and antesDoPost runs only once the checks have passed.
bool TFrmLeiDecretoBase::salvaAto()
{
    if (verifica)
        if (const std::optional<FaltaCadastro> falta = verifica()) {
            MensagemOK(falta->mensagem, MsgTipo::Aviso);
            if (QWidget* w = controle(falta->campo))
                w->setFocus();
            return false;
        }
    if (antesDoPost)
        antesDoPost();
    // A character the database cannot store is named before anything is sent or posted:
    // the act stays on the screen as typed.
    if (Cds.active() && Cds.state() != DsState::Browse)
        Cds.updateRecord();
    const auto rotulo = [this](const QString& campo) {
        // The label of the field's row on the screen, without its closing colon.
        QWidget* w = controle(campo);
        // labelForField knows only the widget placed in the row. A control nested deeper, such as
        // the PDF name inside its line widget, is climbed from until its parent is the record
        // panel. Without a label the result is an empty string.
        while (w && w->parentWidget() != painelRegistro())
            w = w->parentWidget();
        auto* l = w ? qobject_cast<QLabel*>(m_form->labelForField(w)) : nullptr;
        return l ? l->text().remove(QLatin1Char('&')).trimmed() : QString();
    };
    if (const QString c = CaractereNaoGravavelNoRegistro(Cds, rotulo); !c.isEmpty()) {
        MensagemOK(c, MsgTipo::Aviso);
        return false;
    }
    if (!m_anexos->envia())
        return false;
    // After a refused apply the act may already be posted; a second attempt then skips this and
    // goes on to the apply.
    if (Cds.state() == DsState::Edit || Cds.state() == DsState::Insert)
        Cds.post();
    if (!AplicaPendentes(m_conn, Cds)) {
        MensagemOK(m_config.erroGravar, MsgTipo::Erro);
        return false;
    }
    return true;
}

} // namespace orvek::entry
