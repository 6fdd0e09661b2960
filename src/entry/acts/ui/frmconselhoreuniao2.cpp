/*
 * Shows the meetings of one council, chosen by entity and council code, and edits one of them at a
 * time together with its PDF. The list dataset feeds the grid. Alterar and Excluir take the key
 * from its current row and reopen that meeting in CdsReuniao, while Incluir appends to an empty
 * CdsReuniao. The bound controls write to CdsReuniao, and Confirmar validates, uploads and saves
 * it before reading the list again. Whether Confirmar is enabled doubles as the mode flag: Fechar
 * cancels the edit while it is enabled and closes the dialog otherwise.
 */
#include "entry/acts/ui/frmconselhoreuniao2.h"

#include "entry/acts/aplicacao.h"
#include "entry/acts/conselho.h"
#include "entry/acts/ui/frmconselhomembro.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/salvar.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "docflow/anexodigital.h"
#include "docflow/udmintegra.h"
#include "docflow/ui/anexoui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Buttons inside a QDialog are auto-default unless told otherwise, so pressing Enter in one of the
// edits would click one of them; setAutoDefault(false) prevents that.
QPushButton* botao(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The connection is kept by reference and both queries point at it, so it must outlive the dialog.
// A null integra falls back to the global dmIntegra, which may be null as well.
TFrmConselhoReuniao2::TFrmConselhoReuniao2(TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : QDialog(parent), m_conn(conn), QrListaReu(&conn), QrReuniao(&conn), CdsListaReu(QStringLiteral("CdsListaReu")),
      CdsReuniao(QStringLiteral("CdsReuniao"))
{
    setObjectName(QStringLiteral("TFrmConselhoReuniao2"));
    m_legenda = QStringLiteral("ZOV - EV ");
    setWindowTitle(m_legenda);
    // the list and the one meeting edited, both by bound values
    QrListaReu.setSQL(QStringLiteral("SELECT PK_ZOVEV_CONSREUNIAO, EMPRESA, COD_CONSELHO, DATAREUNIAO, HORAREUNIAO, TIPOREUNIAO, "
                                     "LOCALREUNIAO, NOME_ARQDIGITAL_TCE FROM ZOVEV_CONSREUNIAO "
                                     "WHERE EMPRESA = :EMPRESA AND COD_CONSELHO = :COD_CONSELHO "
                                     "ORDER BY EMPRESA, COD_CONSELHO, DATAREUNIAO, HORAREUNIAO"));
    CdsListaReu.setProvider(&QrListaReu);
    QrReuniao.setSQL(QStringLiteral("SELECT *  FROM ZOVEV_CONSREUNIAO WHERE PK_ZOVEV_CONSREUNIAO = :PK_ZOVEV_CONSREUNIAO"));
    // Only this dataset is written back, so only it names an update table; the list dataset is
    // just read and reopened.
    CdsReuniao.setProvider(&QrReuniao, ProviderOptions{.updateTable = QStringLiteral("ZOVEV_CONSREUNIAO")});

    // the screen's creation starts the file-service integration
    TdmIntegra* servico = integra ? integra : dmIntegra;
    // With no service at all the integration is skipped, and m_anexo still gets the null pointer
    // and works with the row alone.
    if (servico)
        servico->Integrar_File_Server();
    TAnexoConfig c;
    c.pasta = QStringLiteral("ZOVEV_PDF");
    c.limitaTamanho = false;
    m_anexo = std::make_unique<TAnexoDigital>(CdsReuniao, conn, servico, c);
    // Both hooks run when a file is chosen, not now, so they see the controls and the row as they
    // are at that moment. If no chooser is installed, the path comes back empty.
    m_anexo->escolheArquivo = [this] { return anexoEscolheArquivo ? anexoEscolheArquivo(this) : QString(); };
    m_anexo->formaNome = [this] { return nomeArquivo(); };

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Lançamento de Reunião de Conselho"), this));

    auto* pnlEntidade = new QWidget(this);
    pnlEntidade->setObjectName(QStringLiteral("PnlEntidade"));
    auto* he = new QHBoxLayout(pnlEntidade);
    he->addWidget(new QLabel(QStringLiteral("Entidade"), pnlEntidade));
    m_cbent = new QComboBox(pnlEntidade);
    m_cbent->setObjectName(QStringLiteral("cbent"));
    he->addWidget(m_cbent, 1);

    auto* pnlConselho = new QWidget(this);
    pnlConselho->setObjectName(QStringLiteral("PnlConselho"));
    auto* hc = new QHBoxLayout(pnlConselho);
    hc->addWidget(new QLabel(QStringLiteral("Código do Conselho Municipal"), pnlConselho));
    m_codConselho = new QLineEdit(pnlConselho);
    m_codConselho->setObjectName(QStringLiteral("EdCodConselho"));
    QPushButton* loc = botao(QStringLiteral("Loctipo"), QStringLiteral("..."), pnlConselho);
    loc->setFocusPolicy(Qt::NoFocus); // for the mouse: Tab goes from the council to the next field
    m_labConselho = new QLabel(pnlConselho);
    m_labConselho->setObjectName(QStringLiteral("LabTipoConselho"));
    QPushButton* buscar = botao(QStringLiteral("btBuscar"), QStringLiteral("Buscar"), pnlConselho);
    hc->addWidget(m_codConselho);
    hc->addWidget(loc);
    hc->addWidget(m_labConselho, 1);
    hc->addWidget(buscar);

    auto* pnlOperacoes = new QWidget(this);
    pnlOperacoes->setObjectName(QStringLiteral("PnlOperacoes"));
    auto* ho = new QHBoxLayout(pnlOperacoes);
    QPushButton* incluir = botao(QStringLiteral("btIncluir"), QStringLiteral("Incluir"), pnlOperacoes);
    QPushButton* alterar = botao(QStringLiteral("btAlterar"), QStringLiteral("Alterar"), pnlOperacoes);
    QPushButton* excluir = botao(QStringLiteral("btExcluir"), QStringLiteral("Excluir"), pnlOperacoes);
    ho->addWidget(incluir);
    ho->addWidget(alterar);
    ho->addWidget(excluir);
    ho->addStretch();
    // These three panels are enabled and disabled as a group by modoLista and modoRegistro.
    m_paineis = {pnlEntidade, pnlConselho, pnlOperacoes};
    for (QWidget* p : std::as_const(m_paineis))
        raiz->addWidget(p);

    // The list must be added first and the record second: the mode methods and the button handlers
    // address the pages by index 0 and 1.
    m_paginas = new QTabWidget(this);
    m_pgLista = new QWidget;
    auto* vl = new QVBoxLayout(m_pgLista);
    m_grade = new QTableView(m_pgLista);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    auto* modelo = new DataSetModel(&CdsListaReu, m_grade);
    modelo->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                        {QStringLiteral("COD_CONSELHO"), QStringLiteral("Conselho"), {}, false},
                        {QStringLiteral("DATAREUNIAO"), QStringLiteral("Data"), {}, false},
                        {QStringLiteral("HORAREUNIAO"), QStringLiteral("Hora"), {}, false},
                        {QStringLiteral("TIPOREUNIAO"), QStringLiteral("Tipo"), {}, false},
                        {QStringLiteral("LOCALREUNIAO"), QStringLiteral("Local"), {}, false},
                        {QStringLiteral("NOME_ARQDIGITAL_TCE"), QStringLiteral("Arquivo"), {}, false}});
    m_grade->setModel(modelo);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This has to follow setModel, which gives the view a new selection model. Alterar and Excluir
    // read the key from the dataset's current row and never ask the grid, so the two must be tied
    // together.
    modelo->ligaSelecao(m_grade->selectionModel());
    vl->addWidget(m_grade);
    m_paginas->addTab(m_pgLista, QStringLiteral("Listagem"));

    m_pgCadastro = new QWidget;
    auto* form = new QFormLayout(m_pgCadastro);
    m_vinculo = new VinculoCampos(CdsReuniao, this);
    // Builds an edit and binds it to its field in one step, so controle() can later find it by
    // field name. Date fields take the date binding, which spGeraSequencialClick flushes through
    // gravaDatas.
    auto edicao = [this](const QString& campo, const char* nome, bool ehData = false) -> QLineEdit* {
        auto* ed = new QLineEdit(m_pgCadastro);
        ed->setObjectName(QLatin1String(nome));
        if (ehData)
            m_vinculo->data(ed, campo);
        else
            m_vinculo->texto(ed, campo);
        return ed;
    };
    form->addRow(QStringLiteral("Data da Reunião"), edicao(QStringLiteral("DATAREUNIAO"), "DbDataReuniao", true));
    form->addRow(QStringLiteral("Hora da Reunião"), edicao(QStringLiteral("HORAREUNIAO"), "DbHoraReuniao"));
    form->addRow(QStringLiteral("Local da Reunião"), edicao(QStringLiteral("LOCALREUNIAO"), "DbLocalReuniao"));
    auto* tipo = new QComboBox(m_pgCadastro);
    tipo->setObjectName(QStringLiteral("DbTipoReuniao"));
    const QStringList tipos = TiposReuniao();
    // The same list is given twice, so the text shown is also the text stored, for example
    // '2-Ordinárias'.
    m_vinculo->lista(tipo, QStringLiteral("TIPOREUNIAO"), tipos, tipos);
    form->addRow(QStringLiteral("Tipo Reunião"), tipo);
    {
        auto* linha = new QWidget(m_pgCadastro);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        QLineEdit* seq = edicao(QStringLiteral("NUMSEQUENCIAL"), "DbNumSequencial");
        seq->setParent(linha);
        m_sequencial = botao(QStringLiteral("spGeraSequencial"), QStringLiteral("..."), linha);
        m_sequencial->setToolTip(QStringLiteral("Gera Sequencial"));
        // Shown by btIncluirClick only, because a number is generated just for a row being
        // inserted; saving or cancelling hides it again.
        m_sequencial->setVisible(false);
        h->addWidget(seq);
        h->addWidget(m_sequencial);
        form->addRow(QStringLiteral("Nº Sequencial da Reunião"), linha);
    }
    {
        auto* linha = new QWidget(m_pgCadastro);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        QLineEdit* nome = edicao(QStringLiteral("NOME_ARQDIGITAL_TCE"), "DBNOME_ARQDIGITAL_TCE");
        nome->setParent(linha);
        QPushButton* escolhe = botao(QStringLiteral("sbArqDigital"), QStringLiteral("..."), linha);
        QPushButton* ver = botao(QStringLiteral("BtVisualiza"), QStringLiteral("Ver"), linha);
        ver->setToolTip(QStringLiteral("Visualizar o arquivo PDF"));
        h->addWidget(nome);
        h->addWidget(escolhe);
        h->addWidget(ver);
        form->addRow(QStringLiteral("Nome do Arquivo para o TCE ( Exemplo: \"RCMUNIC_AAAAMM_99999.PDF\" )"), linha);
        // Choosing a file writes the name into CdsReuniao behind the controls' back; this lets the
        // attachment object have them read the row again.
        m_anexo->atualizaTela = [this] { m_vinculo->atualiza(); };
        connect(escolhe, &QPushButton::clicked, this, [this] { protegido([this] { m_anexo->EscolherArquivo(); }); });
        connect(ver, &QPushButton::clicked, this, [this] { protegido([this] { m_anexo->Visualizar(); }); });
    }
    m_paginas->addTab(m_pgCadastro, QStringLiteral("Cadastro"));
    raiz->addWidget(m_paginas, 1);

    auto* hb = new QHBoxLayout;
    m_confirma = botao(QStringLiteral("BtnConfirma"), QStringLiteral("Confirmar"), this);
    m_fechar = botao(QStringLiteral("BtnFechar"), QStringLiteral("Fecha&r"), this);
    hb->addStretch();
    hb->addWidget(m_confirma);
    hb->addWidget(m_fechar);
    raiz->addLayout(hb);

    // Each handler runs inside protegido because Qt does not support exceptions leaving a slot.
    // The handlers below can therefore throw or rethrow freely.
    connect(buscar, &QPushButton::clicked, this, [this] { protegido([this] { btBuscarClick(); }); });
    connect(loc, &QPushButton::clicked, this, [this] { protegido([this] { LoctipoClick(); }); });
    connect(m_codConselho, &QLineEdit::editingFinished, this, [this] { protegido([this] { EdCodConselhoExit(); }); });
    connect(incluir, &QPushButton::clicked, this, [this] { protegido([this] { btIncluirClick(); }); });
    connect(alterar, &QPushButton::clicked, this, [this] { protegido([this] { btAlterarClick(); }); });
    connect(m_grade, &QTableView::doubleClicked, this, [this] { protegido([this] { btAlterarClick(); }); });
    connect(excluir, &QPushButton::clicked, this, [this] { protegido([this] { btExcluirClick(); }); });
    connect(m_sequencial, &QPushButton::clicked, this, [this] { protegido([this] { spGeraSequencialClick(); }); });
    connect(m_confirma, &QPushButton::clicked, this, [this] { protegido([this] { BtnConfirmaClick(); }); });
    connect(m_fechar, &QPushButton::clicked, this, [this] { protegido([this] { BtnFecharClick(); }); });
}

// Defined here because the header only forward-declares TAnexoDigital, and unique_ptr needs the
// complete type to delete it.
TFrmConselhoReuniao2::~TFrmConselhoReuniao2() = default;

QWidget* TFrmConselhoReuniao2::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// The result tells whether f ran through, which lets a handler stop after a failed step, as
// spGeraSequencialClick does.
bool TFrmConselhoReuniao2::protegido(const std::function<void()>& f)
{
    return ExecutaProtegido(f);
}

void TFrmConselhoReuniao2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when the window is restored.
    // Going on would rebuild the entity list and lose the user's choice.
    if (e->spontaneous())
        return;
    protegido([this] {
        // The title is rebuilt from m_legenda rather than from the current title, so showing the
        // dialog again does not append the suffix twice.
        setWindowTitle(m_legenda + m_anexo->DefineIntegracao());
        m_cbent->clear();
        TFDQuery q(&m_conn);
        q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY NOME "));
        q.open();
        // Code 1 named "Prefeitura" becomes "0001 - PREFEITURA". The four-digit padding matters:
        // entidade() takes the code back from the first four characters.
        for (const auto& r : q.rows())
            m_cbent->addItem((QString::number(r.value(0).toInt()).rightJustified(4, QLatin1Char('0')) + QStringLiteral(" - ")
                              + r.value(1).toStringOrEmpty().trimmed())
                                 .toUpper());
        if (m_cbent->count() > 0)
            m_cbent->setCurrentIndex(0);
    });
    // Outside protegido, so the pages and buttons reach their list state even when loading the
    // entities failed.
    modoLista();
}

// "0001 - PREFEITURA" gives "0001", which callers turn into 1 with toInt. With nothing selected
// the result is empty, and callers treat that as no entity.
QString TFrmConselhoReuniao2::entidade() const
{
    return m_cbent->currentText().left(4).trimmed();
}

void TFrmConselhoReuniao2::modoLista()
{
    // The page to show is made visible before the other is hidden, so the tab widget always has a
    // visible page to be current.
    m_paginas->setTabVisible(0, true);
    m_paginas->setTabVisible(1, false);
    m_paginas->setCurrentIndex(0);
    for (QWidget* p : std::as_const(m_paineis))
        p->setEnabled(true);
    // BtnFecharClick reads this flag to know that no record is being edited.
    m_confirma->setEnabled(false);
    m_fechar->setText(QStringLiteral("Fecha&r"));
}

// Used for altering. Disabling the panels freezes entity and council while the row is open, and it
// also makes m_codConselho report itself disabled, which the validation in BtnConfirmaClick relies
// on.
void TFrmConselhoReuniao2::modoRegistro()
{
    m_paginas->setTabVisible(1, true);
    m_paginas->setTabVisible(0, false);
    m_paginas->setCurrentIndex(1);
    for (QWidget* p : std::as_const(m_paineis))
        p->setEnabled(false);
    m_confirma->setEnabled(true);
    m_fechar->setText(QStringLiteral("Cancela&r"));
}

void TFrmConselhoReuniao2::abreRegistro(const fb::Value& chave)
{
    // The dataset is closed first so that open() runs the query with the new key. Whatever was
    // pending for the earlier row is not carried over.
    CdsReuniao.close();
    CdsReuniao.setParam(QStringLiteral("PK_ZOVEV_CONSREUNIAO"), chave);
    CdsReuniao.open();
}

void TFrmConselhoReuniao2::EdCodConselhoExit()
{
    // Cleared before anything else, so a description from the previous code never stays beside a
    // new or empty one. A code that yields no description opens the lookup.
    m_labConselho->clear();
    if (entidade().isEmpty() || m_codConselho->text().trimmed().isEmpty())
        return;
    m_labConselho->setText(RotuloConselho(m_conn, m_codConselho->text()));
    if (m_labConselho->text().isEmpty())
        LoctipoClick();
}

void TFrmConselhoReuniao2::LoctipoClick()
{
    // Leaving the lookup without a choice keeps the code and label as they were; the focus returns
    // to the code in both cases.
    if (const std::optional<int> codigo = PesquisaConselho(this)) {
        m_codConselho->setText(QString::number(*codigo));
        m_labConselho->setText(RotuloConselho(m_conn, m_codConselho->text()));
    }
    m_codConselho->setFocus();
}

void TFrmConselhoReuniao2::btBuscarClick()
{
    bool okEmpresa = false, okConselho = false;
    const int empresa = entidade().toInt(&okEmpresa);
    const int conselho = m_codConselho->text().trimmed().toInt(&okConselho);
    // An empty or non-numeric council fails toInt, and the list then stays as it is without a
    // message. This method is also how the list is refreshed after a save or a deletion.
    if (!okEmpresa || !okConselho)
        return;
    CdsListaReu.close();
    CdsListaReu.setParam(QStringLiteral("EMPRESA"), fb::Value(empresa));
    CdsListaReu.setParam(QStringLiteral("COD_CONSELHO"), fb::Value(conselho));
    CdsListaReu.open();
}

void TFrmConselhoReuniao2::btIncluirClick()
{
    // The key -1 is meant to match no row: the query opens empty but with its columns, which is
    // what append needs.
    abreRegistro(fb::Value(qint64(-1)));
    CdsReuniao.append();
    // Called once the dataset stands on the row to be edited, here after append and in
    // btAlterarClick after edit.
    m_anexo->IniciaEdicao();
    m_vinculo->atualiza();
    m_sequencial->setVisible(true);
    // the selection above stays usable while a meeting is included
    m_paginas->setTabVisible(1, true);
    // modoRegistro is not used here, as it would disable the panels. Entity and council can
    // therefore still change, so the row receives them only in the validations of
    // BtnConfirmaClick.
    m_paginas->setCurrentIndex(1);
    m_confirma->setEnabled(true);
    m_fechar->setText(QStringLiteral("Cancela&r"));
    if (QWidget* w = controle(QStringLiteral("DATAREUNIAO")))
        w->setFocus();
}

void TFrmConselhoReuniao2::btAlterarClick()
{
    if (!CdsListaReu.active() || CdsListaReu.isEmpty())
        return;
    abreRegistro(CdsListaReu.value(QStringLiteral("PK_ZOVEV_CONSREUNIAO")));
    // The list may be older than the table: if the meeting has been deleted since, the query finds
    // nothing and the screen stays on the list.
    if (CdsReuniao.isEmpty())
        return;
    CdsReuniao.edit();
    m_anexo->IniciaEdicao();
    m_vinculo->atualiza();
    modoRegistro();
    if (QWidget* w = controle(QStringLiteral("DATAREUNIAO")))
        w->setFocus();
}

void TFrmConselhoReuniao2::spGeraSequencialClick()
{
    // An existing meeting keeps its number; only a row being inserted may be given a new one.
    if (CdsReuniao.state() != DsState::Insert)
        return;
    // the meeting date as typed, though the edit was not left
    if (!protegido([this] { m_vinculo->gravaDatas(); }))
        return;
    // Without a date an invalid QDate is passed and the answer is 0, which Confirmar refuses. With
    // council 7 already holding number 1 on 15/03/2024, another meeting on that date gets 2.
    const fb::Value dataReuniao = CdsReuniao.value(QStringLiteral("DATAREUNIAO"));
    CdsReuniao.setValue(QStringLiteral("NUMSEQUENCIAL"),
                        ProximaSequenciaReuniao(m_conn, entidade(), m_codConselho->text(),
                                                dataReuniao.isNull() ? QDate() : dataReuniao.toDate(), 0, false));
    m_vinculo->atualiza();
}

QString TFrmConselhoReuniao2::nomeArquivo() const
{
    // the entity chosen above the pages: the row takes it on Confirmar
    const QString e = entidade();
    // The month comes from the date edit's text and the number from the row: 15/03/2024 with
    // number 2 gives RCMUNIC_202403_00002.PDF. If another meeting of the entity already holds the
    // name, a free one is returned instead.
    return NomeArquivoConselhoLivre(m_conn, OrigemNomeReuniao(fb::Value(e.toInt())),
                                    CdsReuniao.value(QStringLiteral("PK_ZOVEV_CONSREUNIAO")), QStringLiteral("RCMUNIC_"),
                                    qobject_cast<QLineEdit*>(controle(QStringLiteral("DATAREUNIAO")))->text(),
                                    CdsReuniao.value(QStringLiteral("NUMSEQUENCIAL")).toStringOrEmpty());
}

// Always returns false, so a validation can report, move the focus and refuse in one return
// statement. The control may be null, and then only the message appears.
bool TFrmConselhoReuniao2::falta(const QString& texto, QWidget* foco)
{
    MensagemOK(texto, MsgTipo::Aviso);
    if (foco)
        foco->setFocus();
    return false;
}

void TFrmConselhoReuniao2::BtnConfirmaClick()
{
    // No edit is open, so there is nothing to save. A refused save can also leave the row in this
    // state, which is why the end of this method reopens it.
    if (CdsReuniao.state() == DsState::Browse)
        return;
    OpcoesSalvar o;
    o.familia = FamiliaMensagens::DialogoPadrao;
    o.tolerancia = -1;
    // SalvaRegistro runs this before writing; the first false stops the save. The upload comes
    // last on purpose, so a field refused above it never sends a file.
    o.validacoes = [this] {
        const QString e = entidade();
        // Code 0 is padded to "0000" in the list and counts as no entity chosen.
        if (e.isEmpty() || e == QLatin1String("0000"))
            return falta(QStringLiteral("Campo Entidade Obrigatório!!!"), m_cbent);
        CdsReuniao.setValue(QStringLiteral("EMPRESA"), e.toInt());
        // The lookup check is made only while the edit is enabled, that is, when including. When
        // altering, the panel is disabled, so a meeting whose council has since left the list can
        // still be saved.
        const QString conselho = m_codConselho->text().trimmed();
        if (conselho.isEmpty())
            return falta(QStringLiteral("Campo Código do Conselho Obrigatório!!!"), m_codConselho);
        // a council its lookup's list lacks (in the partition) names no meeting the court receives
        if (m_codConselho->isEnabled() && RotuloConselho(m_conn, conselho).isEmpty())
            return falta(TextoCodigoForaDaLista(QStringLiteral("Código do Conselho"), conselho, true), m_codConselho);
        CdsReuniao.setValue(QStringLiteral("COD_CONSELHO"), conselho.toInt());
        if (CdsReuniao.value(QStringLiteral("DATAREUNIAO")).isNull())
            return falta(QStringLiteral("Campo Data da Reunião Obrigatório!!!"), controle(QStringLiteral("DATAREUNIAO")));
        if (CdsReuniao.value(QStringLiteral("TIPOREUNIAO")).toStringOrEmpty().trimmed().isEmpty())
            return falta(QStringLiteral("Campo Tipo da Reunião Obrigatório!!!"), controle(QStringLiteral("TIPOREUNIAO")));
        // Zero is refused like null: it is what the generator returns when the date or the council
        // is empty.
        const fb::Value seq = CdsReuniao.value(QStringLiteral("NUMSEQUENCIAL"));
        if (seq.isNull() || seq.toInt() == 0)
            return falta(QStringLiteral("Número sequencial da Reunião é Obrigatório!!!"),
                         controle(QStringLiteral("NUMSEQUENCIAL")));
        // the run sends every PDF of the entity's month into one folder: the name must be free there
        const OrigemNomePdf origem = OrigemNomeReuniao(fb::Value(e.toInt()));
        // An empty optional means the name is accepted. Otherwise it holds the text to show, for a
        // name already used in the same load or one with characters not allowed in file names.
        if (const std::optional<QString> p = ProblemaNomePdf(
                CdsReuniao.value(QStringLiteral("NOME_ARQDIGITAL_TCE")).toStringOrEmpty(),
                NomesPdfUsados(m_conn, origem, CdsReuniao.value(QStringLiteral("PK_ZOVEV_CONSREUNIAO"))), origem.outro))
            return falta(*p, controle(QStringLiteral("NOME_ARQDIGITAL_TCE")));
        // a new PDF goes up now; the file it replaces leaves the service after the commit
        if (m_anexo->temEnvio()) {
            if (m_anexo->arquivoEscolhido().trimmed().isEmpty())
                return falta(QStringLiteral("Arquivo PDF Obrigatório !"), controle(QStringLiteral("NOME_ARQDIGITAL_TCE")));
            qint64 pasta = 0;
            m_anexo->EnviaArquivo(&pasta);
        }
        return true;
    };
    bool gravou = false;
    try {
        gravou = SalvaRegistro(CdsReuniao, m_conn, o);
    } catch (...) {
        // The row was not saved, so a PDF sent by the validations would belong to no meeting. It
        // is taken back before the exception goes on to protegido.
        m_anexo->DesfazEnvio();
        throw;
    }
    if (!gravou) {
        // Reached after a refused validation too, possibly before anything was sent.
        m_anexo->DesfazEnvio();
        // The row may have been posted to the dataset and then refused by the database, which
        // leaves it in Browse with pending changes. Reopening the edit lets the user correct it;
        // otherwise the check at the top would ignore the next Confirmar.
        if (CdsReuniao.state() == DsState::Browse && CdsReuniao.hasChanges())
            CdsReuniao.edit();
        return;
    }
    // Only now is the save certain, so only now may the replaced file be given up.
    m_anexo->ConcluiGravacao();
    m_sequencial->setVisible(false);
    m_anexo->IniciaEdicao();
    modoLista();
    btBuscarClick();
}

void TFrmConselhoReuniao2::btExcluirClick()
{
    // The listed row takes precedence. With no listed row, a meeting still open in CdsReuniao is
    // the one offered for deletion.
    if (CdsListaReu.active() && !CdsListaReu.isEmpty())
        abreRegistro(CdsListaReu.value(QStringLiteral("PK_ZOVEV_CONSREUNIAO")));
    if (!CdsReuniao.active() || CdsReuniao.isEmpty()) {
        MensagemOK(QStringLiteral("Não existem registros para excluir!!!"), MsgTipo::Personalizado);
        return;
    }
    // Brings the record into view, so the user sees which meeting the confirmation question is
    // about.
    m_paginas->setTabVisible(1, true);
    m_paginas->setCurrentIndex(1);
    m_vinculo->atualiza();
    // Read before the deletion, because the row can no longer be asked afterwards. An id of zero
    // or less means there is no file to remove from the service.
    const qint64 id = m_anexo->idArquivo();
    bool excluiu = false;
    const OpcoesExcluir o{
        .familia = FamiliaMensagens::DialogoPadrao, .tolerancia = -1, .padraoNao = true, .descartaRecusada = true};
    try {
        excluiu = ExcluiRegistro(CdsReuniao, m_conn, o);
    } catch (...) {
        // The record page was opened above, so the list state is restored before the exception
        // leaves.
        modoLista();
        throw;
    }
    // the minutes leave the service only once the deletion is committed
    if (excluiu && id > 0)
        m_anexo->RemoveAposExclusao(id);
    // Runs for a declined or refused deletion as well, so the screen always ends on a freshly read
    // list.
    modoLista();
    btBuscarClick();
}

void TFrmConselhoReuniao2::BtnFecharClick()
{
    m_paginas->setCurrentIndex(0);
    // Confirmar disabled means no record is being edited, and the button then closes the dialog.
    // Otherwise it only abandons the edit.
    if (!m_confirma->isEnabled()) {
        reject();
        return;
    }
    // Two levels are undone in order: cancel() drops what is still being typed, then
    // cancelUpdates() drops a row posted to the dataset but never applied, as a refused save can
    // leave.
    if (CdsReuniao.state() != DsState::Browse)
        CdsReuniao.cancel();
    if (CdsReuniao.hasChanges())
        CdsReuniao.cancelUpdates();
    m_sequencial->setVisible(false);
    modoLista();
}

} // namespace orvek::entry
