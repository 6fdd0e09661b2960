/*
 * Manages the stored layouts of one report: lists them, previews the selected one and lets the
 * user add, edit, copy, rename, delete, export, import or mark one as default. Rows live in the
 * client dataset m_cds, and list row i is record i, so a selection is turned into a record by
 * posiciona. Edits change the dataset first and reach the database through grava, which keeps them
 * pending when the save fails. Formulario and Relatorio have to be set before the window is shown,
 * because the first load filters by them.
 */
#include "annexes/ui/urelatorio.h"

#include "annexes/ui/udesenhalayout.h"

#include "app/relatorio/modelo.h"
#include "app/relatorio/motor.h"
#include "annexes/udmrelatorios.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "components/everror.h"
#include "platform/fb/error.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

using orvek::app::DsState;
using orvek::relatorio::ErroLayout;

namespace {

const QString kArquivoAjuda = QStringLiteral("ZEVA8_2007.chm");
const QString kTopicoAjuda = QStringLiteral("::/ENSINO/ENSINO_MA_QUADRO_1.htm");

// MODIFICADO is kept as days since 30/12/1899, a wall-clock date and time. The sum is made
// in UTC: on the machine's own zone it would take in the zone's offset of 1899 (local mean
// time in many zones, minutes off today's), and a report saved at 14:24 would list 14:27.
QString dataHora(const fb::Value& v)
{
    // A layout without a date gets an empty cell.
    if (v.isNull())
        return {};
    const double dias = v.toDouble();
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    // Rounded to the nearest millisecond, away from zero on a half, because the cast cuts off. A
    // product that fell just under 14:24 would otherwise be listed as 14:23. For example, 0.5 days
    // is 43200000 ms, noon of the base day.
    return base.addMSecs(qint64(dias * 86400000.0 + (dias >= 0 ? 0.5 : -0.5))).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString avisoCopiar()
{
    return QStringLiteral("Se Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\"");
}

// The designer, maximised and modal; the layout as the user left it.
orvek::relatorio::LayoutRelatorio desenhista(QWidget* dono, const QString& nome,
                                             const orvek::relatorio::LayoutRelatorio& layout)
{
    // However the designer is closed, its layout comes back. Whether it is stored is asked by
    // BtnAlterarClick.
    TFrmDesenhaLayout d(layout, nome, dono);
    d.setWindowState(d.windowState() | Qt::WindowMaximized);
    d.exec();
    return d.layout();
}

} // namespace

// The connection is borrowed and has to outlive the window. The printer is owned here and lent to
// the preview, which the destructor has to respect.
TFRelatorio::TFRelatorio(orvek::app::TFDConnection* conexao, QWidget* parent)
    : QDialog(parent), m_conexao(conexao), m_query(conexao), m_printer(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("FRelatorio"));
    setWindowTitle(QStringLiteral("Gerênciador de Relatórios - ZEVA 8.0"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1000, 700);

    // FORM and REPORT are filled by Carrega. The name order holds as of the last load: a rename
    // does not move its row.
    m_query.setSQL(QStringLiteral("SELECT * FROM RB_RELATORIOS WHERE PASTA = 0 AND FORMULARIO = :FORM AND COMPONENTE = :REPORT "
                                  "ORDER BY NOME"));
    orvek::app::ProviderOptions o;
    o.updateTable = QStringLiteral("RB_RELATORIOS");
    // With the key alone in the match, the old NOME or LAYOUT takes no part in finding the row to
    // update.
    o.updateMode = orvek::app::UpdateMode::WhereKeyOnly;
    m_cds.setProvider(&m_query, o);
    // Values for each appended row; novaLinha adds the rest. PASTA has to be 0, the folder the
    // query filters on, or the saved row would be absent from the next load.
    m_cds.onNewRecord = [](orvek::app::TClientDataSet& d) {
        d.setValue(QStringLiteral("CODIGO"), fb::Value(0));
        d.setValue(QStringLiteral("PASTA"), fb::Value(0));
        d.setValue(QStringLiteral("TIPO"), fb::Value(1));
        d.setValue(QStringLiteral("MODIFICADO"), fb::Value(DataHoraComoDias(QDateTime::currentDateTime())));
    };

    auto* raiz = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    LbSelecione = new QLabel(QStringLiteral("Selecione o Relatório Abaixo"), this);
    esquerda->addWidget(LbSelecione);
    Lista = new QTableWidget(0, 3, this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHorizontalHeaderLabels(
        {QStringLiteral("Nome do Relatório"), QStringLiteral("Data/Hora"), QStringLiteral("Padrão")});
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista->verticalHeader()->setVisible(false);
    Lista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    esquerda->addWidget(Lista, 1);
    corpo->addLayout(esquerda, 2);

    auto* direita = new QVBoxLayout;
    auto* zoom = new QHBoxLayout;
    BtnZoomMais = new QPushButton(QStringLiteral("+"), this);
    BtnZoomMenos = new QPushButton(QStringLiteral("-"), this);
    zoom->addWidget(BtnZoomMais);
    zoom->addWidget(BtnZoomMenos);
    zoom->addStretch();
    direita->addLayout(zoom);
    Visualizador = new QPrintPreviewWidget(m_printer, this);
    Visualizador->setObjectName(QStringLiteral("Visualizador"));
    direita->addWidget(Visualizador, 1);
    corpo->addLayout(direita, 3);
    raiz->addLayout(corpo, 1);

    auto* barra = new QHBoxLayout;
    auto botao = [&](const QString& texto) {
        auto* b = new QPushButton(texto, this);
        // Keeps an Enter pressed in the list from setting off one of these buttons.
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    BtnIncluir = botao(QStringLiteral("Incluir"));
    BtnAlterar = botao(QStringLiteral("Alterar"));
    BtnExcluir = botao(QStringLiteral("Excluir"));
    BtnOpcoes = botao(QStringLiteral("Opções"));
    BtnPadrao = botao(QStringLiteral("Padrão"));
    BtnOriginal = botao(QStringLiteral("Original"));
    BtnAjuda = botao(QStringLiteral("?"));
    BtnAjuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    barra->addStretch();
    BtnCancelar = botao(QStringLiteral("Cancelar"));
    BtnOk = botao(QStringLiteral("Ok"));
    BtnSair = botao(QStringLiteral("Sair"));
    raiz->addLayout(barra);
    Status = new QStatusBar(this);
    raiz->addWidget(Status);
    // "Ok" sends pending changes again, and at the start there are none. grava turns it on when a
    // save fails.
    BtnOk->setEnabled(false);

    MenuOpcoes = new QMenu(BtnOpcoes);
    connect(MenuOpcoes->addAction(QStringLiteral("Renomear")), &QAction::triggered, this, [this] { RenomearClick(); });
    connect(MenuOpcoes->addAction(QStringLiteral("Copiar")), &QAction::triggered, this, [this] { CopiarClick(); });
    connect(MenuOpcoes->addAction(QStringLiteral("Salvar em Arquivo")), &QAction::triggered, this,
            [this] { SalvarArquivoClick(); });
    connect(MenuOpcoes->addAction(QStringLiteral("Carregar de Arquivo")), &QAction::triggered, this,
            [this] { CarregarArquivoClick(); });
    connect(BtnOpcoes, &QPushButton::clicked, this,
            [this] { MenuOpcoes->popup(BtnOpcoes->mapToGlobal(QPoint(0, BtnOpcoes->height()))); });

    connect(BtnIncluir, &QPushButton::clicked, this, [this] { BtnIncluirClick(); });
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { BtnAlterarClick(); });
    connect(Lista, &QTableWidget::cellDoubleClicked, this, [this] { BtnAlterarClick(); });
    connect(BtnExcluir, &QPushButton::clicked, this, [this] { BtnExcluirClick(); });
    connect(BtnPadrao, &QPushButton::clicked, this, [this] { BtnPadraoClick(); });
    connect(BtnOriginal, &QPushButton::clicked, this, [this] { BtnOriginalClick(); });
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { BtnAjudaClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // A click and a keyboard move both arrive here. Code that changes the selection blocks this
    // signal and calls Seleciona, or clears the preview, itself.
    connect(Lista, &QTableWidget::itemSelectionChanged, this, [this] { Seleciona(selecionado()); });
    connect(BtnZoomMais, &QPushButton::clicked, this,
            [this] { Visualizador->setZoomFactor(Visualizador->zoomFactor() + 0.05); });
    connect(BtnZoomMenos, &QPushButton::clicked, this, [this] {
        // A step is 0.05 and is taken only above 0.1, so the factor cannot reach zero.
        if (Visualizador->zoomFactor() > 0.1)
            Visualizador->setZoomFactor(Visualizador->zoomFactor() - 0.05);
    });
    // Qt asks for the pages again at each preview update. Painting nothing while m_mostraPrevia is
    // false is what leaves the preview blank.
    connect(Visualizador, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        if (!m_mostraPrevia || !Relatorio)
            return;
        try {
            Relatorio->pinta(*p);
            Status->showMessage(QStringLiteral("%1 página(s)").arg(Relatorio->totalPaginas()));
        } catch (const EEvError& e) {
            Status->showMessage(e.message());
        } catch (const fb::Error& e) {
            Status->showMessage(e.message());
        }
    });

    // This and the following hooks hold the dialogs, so a caller can replace them and run the
    // window without a user. Cancel gives nullopt, which is distinct from an accepted empty text.
    pedeTexto
        = [this](const QString& titulo, const QString& rotulo, const QString& inicial, int maximo) -> std::optional<QString> {
        QInputDialog d(this);
        d.setWindowTitle(titulo);
        d.setLabelText(rotulo);
        d.setTextValue(inicial);
        // The limit is set on the dialog's inner line edit, because QInputDialog has no length
        // setting of its own.
        if (auto* ed = d.findChild<QLineEdit*>())
            ed->setMaxLength(maximo);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.textValue();
    };
    editaLayout = [this](const QString& nome, const orvek::relatorio::LayoutRelatorio& layout) {
        return desenhista(this, nome, layout);
    };
    arquivoParaSalvar = [this](const QString& proposto) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar em Arquivo"), proposto,
                                            QStringLiteral("Norvalis Relatorio (*.RTM)"));
    };
    arquivoParaAbrir = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Carregar de Arquivo"), QString(),
                                            QStringLiteral("Norvalis Relatórios (RTM) (*.RTM);;Todos (*.*) (*)"));
    };
    pastaAjuda = orvek::pastas::ambiente().pastaExecutavel;
    // The topic is passed to the hook, but this default opens the file without it.
    abreAjuda = [](const QString& arquivo, const QString&) { QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)); };
}

TFRelatorio::~TFRelatorio()
{
    // The preview draws through the printer. Left to the dialog as a child, it would be destroyed
    // after this body, when the printer is already gone.
    delete Visualizador;
    Visualizador = nullptr;
    delete m_printer;
}

void TFRelatorio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The load waits for the first show, because the caller sets Formulario and Relatorio after
    // construction and the preview needs its real width to fit. Later shows keep the list as it
    // is.
    if (!m_carregado) {
        m_carregado = true;
        Visualizador->fitToWidth();
        Carrega();
    }
}

void TFRelatorio::Carrega()
{
    // A load made before the window is shown is not repeated by showEvent.
    m_carregado = true;
    // The rows are read again from the database, so after the first load this is called only once
    // grava has returned true. A change still pending would not come back.
    m_cds.close();
    m_cds.setParam(QStringLiteral("FORM"), fb::Value(Formulario.trimmed().toUpper()));
    // Trimmed and in upper case, as novaLinha stores it. The two have to stay alike, or new rows
    // would not be found. Without a report the filter is empty text.
    m_cds.setParam(QStringLiteral("REPORT"), fb::Value(Relatorio ? Relatorio->nome().trimmed().toUpper() : QString()));
    m_cds.open();
    preencheLista();
}

void TFRelatorio::preencheLista()
{
    // Resizing and clearing would emit selection changes, and Seleciona would run over a
    // half-filled list.
    const QSignalBlocker b(Lista);
    Lista->clearSelection();
    Lista->setRowCount(m_cds.recordCount());
    const int nome = m_cds.fieldIndex(QStringLiteral("NOME"));
    const int modificado = m_cds.fieldIndex(QStringLiteral("MODIFICADO"));
    const int padrao = m_cds.fieldIndex(QStringLiteral("PADRAO"));
    // Filled in record order, so that a row number can be used as the record number everywhere
    // else.
    for (int i = 0; i < m_cds.recordCount(); ++i) {
        Lista->setItem(i, 0, new QTableWidgetItem(m_cds.valueAt(i, nome).toStringOrEmpty()));
        Lista->setItem(i, 1, new QTableWidgetItem(dataHora(m_cds.valueAt(i, modificado))));
        Lista->setItem(i, 2, new QTableWidgetItem(m_cds.valueAt(i, padrao).toStringOrEmpty()));
    }
    // Nothing is selected after a fill. The signal is blocked, so the preview is cleared by hand
    // below.
    Lista->setCurrentItem(nullptr);
    Lista->clearSelection();
    limpaVisualizacao();
}

int TFRelatorio::selecionado() const
{
    // The list takes one row at a time, so the first range is the whole selection. -1 means none,
    // and posiciona refuses it.
    const QList<QTableWidgetSelectionRange> r = Lista->selectedRanges();
    return r.isEmpty() ? -1 : r.first().topRow();
}

bool TFRelatorio::posiciona(int linha)
{
    if (linha < 0 || linha >= m_cds.recordCount())
        return false;
    // An open edit is posted before the record changes, so values already set stay with their own
    // row.
    if (m_cds.state() == DsState::Edit || m_cds.state() == DsState::Insert)
        m_cds.post();
    m_cds.setRecNo(linha);
    return true;
}

void TFRelatorio::Seleciona(int linha)
{
    // Runs both after a user's choice and when called with a row. The selection is touched only if
    // it differs, with signals blocked, so the method does not call itself again.
    if (linha != selecionado()) {
        const QSignalBlocker b(Lista);
        if (linha < 0)
            Lista->clearSelection();
        else
            Lista->selectRow(linha);
    }
    // the selected row shows its own icon
    for (int i = 0; i < Lista->rowCount(); ++i)
        if (QTableWidgetItem* it = Lista->item(i, 0))
            it->setIcon(i == linha ? style()->standardIcon(QStyle::SP_ArrowRight) : QIcon());
    if (!posiciona(linha) || !Relatorio) {
        limpaVisualizacao();
        return;
    }
    const fb::Value v = m_cds.value(QStringLiteral("LAYOUT"));
    try {
        Relatorio->carregaLayout(orvek::relatorio::LayoutDeBytes(v.isNull() ? QByteArray() : v.toBytes()));
    } catch (const ErroLayout& e) {
        // The report may still hold the layout of the row selected before. Going back to the
        // embedded one keeps that from being taken for this row's.
        Relatorio->restauraLayoutEmbutido();
        limpaVisualizacao(QStringLiteral("Layout inválido: %1.").arg(e.message()));
        return;
    }
    visualiza();
}

void TFRelatorio::limpaVisualizacao(const QString& status)
{
    // The flag changes first, because updatePreview leads to the paint handler, which reads it.
    m_mostraPrevia = false;
    Visualizador->updatePreview();
    if (status.isEmpty())
        Status->clearMessage();
    else
        Status->showMessage(status);
}

void TFRelatorio::visualiza()
{
    // only over data already loaded: the report's queries need the print's period and entity
    orvek::app::TClientDataSet* principal = Relatorio->pipeline(Relatorio->layout().pipeline);
    if (!principal || !principal->active()) {
        limpaVisualizacao();
        return;
    }
    m_mostraPrevia = true;
    Visualizador->updatePreview();
}

bool TFRelatorio::chaveSistema() const
{
    // Any value in the field marks the row, whatever it is. This reads the current record, so the
    // callers first go to the selected one through exigeSelecao.
    return !m_cds.value(QStringLiteral("CHAVE_NORVALIS")).isNull();
}

bool TFRelatorio::recusaComChave(const QString& primeiraLinha)
{
    // True means refused and already explained, so the caller just returns.
    if (!chaveSistema())
        return false;
    MensagemOK(primeiraLinha + u'\r' + avisoCopiar(), MsgTipo::Informacao);
    return true;
}

bool TFRelatorio::exigeSelecao()
{
    // More than a check: it moves the dataset to the selected row, and the m_cds.value calls that
    // follow in the callers depend on that.
    if (posiciona(selecionado()))
        return true;
    MostraCaixa(QStringLiteral("Selecione um Relatório"), QStringLiteral("Validação"), MsgTipo::Aviso);
    return false;
}

std::optional<QString> TFRelatorio::pedeNome(const QString& rotulo, const QString& inicial)
{
    // Asks until there is a usable name. A blank one gives a warning and the question again with
    // what was typed, cancel ends with nullopt, and an accepted name comes back trimmed, so "
    // Resumo " gives "Resumo".
    QString atual = inicial;
    for (;;) {
        const std::optional<QString> nome = pedeTexto(QStringLiteral("Gerador de Relatórios"), rotulo, atual, 60);
        if (!nome) {
            MostraCaixa(QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo"), QStringLiteral("Atenção"),
                        MsgTipo::Aviso);
            return std::nullopt;
        }
        if (!nome->trimmed().isEmpty())
            return nome->trimmed();
        MostraCaixa(QStringLiteral("Nome de Relatório Inválido"), QStringLiteral("Validação"), MsgTipo::Aviso);
        atual = *nome;
    }
}

// Posts the open edit and sends the pending changes. True means nothing is left to send, including
// when there was nothing to begin with. On false the user has been told and the changes are still
// in m_cds.
bool TFRelatorio::grava()
{
    if (m_cds.state() == DsState::Edit || m_cds.state() == DsState::Insert)
        m_cds.post();
    if (!m_cds.hasChanges()) {
        BtnOk->setEnabled(false);
        return true;
    }
    const orvek::app::ResultadoGravacao r = orvek::app::Grava(*m_conexao, {&m_cds});
    if (r.ok) {
        BtnOk->setEnabled(false);
        return true;
    }
    // the engine's or the dataset layer's own text; any other failure goes on to the handler
    QString motivo = r.motivo;
    // The stored exception is thrown again just to tell its type. These two types give their own
    // message; another one leaves grava from here, before "Ok" is enabled.
    if (r.excecao) {
        try {
            std::rethrow_exception(r.excecao);
        } catch (const fb::Error& e) {
            motivo = e.message();
        } catch (const EEvError& e) {
            motivo = e.message();
        }
    }
    TrataErroGravacao(motivo);
    // the change stays pending: "Ok" sends it again
    BtnOk->setEnabled(true);
    return false;
}

// Adds a row, saves it and selects it. It reads Relatorio without a check, so each caller returns
// early when there is none.
void TFRelatorio::novaLinha(const QString& nome, const QByteArray& layout)
{
    m_cds.append();
    m_cds.setValue(QStringLiteral("NOME"), fb::Value(nome));
    m_cds.setValue(QStringLiteral("LAYOUT"), fb::Value(layout));
    m_cds.setValue(QStringLiteral("FORMULARIO"), fb::Value(Formulario.trimmed().toUpper()));
    m_cds.setValue(QStringLiteral("COMPONENTE"), fb::Value(Relatorio->nome().trimmed().toUpper()));
    m_cds.setValue(QStringLiteral("PADRAO"), fb::Value(QStringLiteral("N")));
    m_cds.post();
    const bool gravou = grava();
    // Read after the save and before Carrega, which reopens the dataset and loses the current
    // record.
    const fb::Value codigo = m_cds.value(QStringLiteral("CODIGO"));
    // No reload after a failure, as it would drop the pending row. The list is filled from the
    // dataset, where the new row still stands.
    if (!gravou) {
        preencheLista();
        return;
    }
    Carrega();
    // The reload sorts by name, so the new row can be anywhere. It is found by its code, since
    // names may repeat.
    if (m_cds.locate(QStringLiteral("CODIGO"), codigo))
        Seleciona(m_cds.recNo());
    BtnOk->setEnabled(true);
}

void TFRelatorio::BtnIncluirClick()
{
    if (!Relatorio)
        return;
    QByteArray layout;
    try {
        // A new report starts from the embedded layout and not from the one being previewed. It is
        // converted before the name is asked, so a failure costs the user no typing.
        layout = orvek::relatorio::LayoutParaBytes(Relatorio->layoutEmbutido());
    } catch (const std::exception&) {
        MensagemOK(QStringLiteral("Falha ao Restaurar Layout Laser"), MsgTipo::Erro);
        return;
    }
    const std::optional<QString> nome = pedeNome(QStringLiteral("Nome do Relatório"), QString());
    if (!nome)
        return;
    novaLinha(*nome, layout);
}

void TFRelatorio::BtnAlterarClick()
{
    if (!exigeSelecao())
        return;
    if (recusaComChave(QStringLiteral("Esse Relatório não Pode Sofrer Alteração")))
        return;
    // Kept because the designer and the questions come in between; the row is positioned again
    // before it is written.
    const int linha = m_cds.recNo();
    const fb::Value v = m_cds.value(QStringLiteral("LAYOUT"));
    const QByteArray atual = v.isNull() ? QByteArray() : v.toBytes();
    orvek::relatorio::LayoutRelatorio editado;
    try {
        editado = orvek::relatorio::LayoutDeBytes(atual);
    } catch (const ErroLayout& e) {
        MostraCaixa(QStringLiteral("O layout gravado não pode ser aberto: %1.").arg(e.message()), QStringLiteral("Atenção"),
                    MsgTipo::Aviso);
        return;
    }
    const QString nome = m_cds.value(QStringLiteral("NOME")).toStringOrEmpty();
    // One pass is one visit to the designer. Only a layout that was refused leads to another;
    // "Não" and a save both leave the loop.
    for (;;) {
        editado = editaLayout(nome, editado);
        const MsgResultado r
            = MostraCaixa(QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?"),
                          QStringLiteral("Salvar alterações"), MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao);
        if (r != MsgResultado::Sim)
            break;
        // Stored only as the report layer reads it back: what its reader refuses never lands.
        QByteArray bytes;
        try {
            // Written and read back before the dataset is touched, so a refusal leaves the stored
            // layout as it was.
            bytes = orvek::relatorio::LayoutParaBytes(editado);
            orvek::relatorio::LayoutDeBytes(bytes);
        } catch (const ErroLayout& e) {
            // nothing is stored; the designer opens again with the layout as it was left
            MostraCaixa(QStringLiteral("O layout não foi salvo: %1.").arg(e.message()), QStringLiteral("Atenção"),
                        MsgTipo::Aviso);
            continue;
        }
        posiciona(linha);
        m_cds.setValue(QStringLiteral("LAYOUT"), fb::Value(bytes));
        m_cds.setValue(QStringLiteral("MODIFICADO"), fb::Value(DataHoraComoDias(QDateTime::currentDateTime())));
        // The result is not needed: after a failure grava has told the user and left the change
        // pending for "Ok".
        grava();
        break;
    }
    // Runs after "Não" too. It loads the row's layout into the report and redraws the preview,
    // whether or not it was changed.
    Seleciona(linha);
    if (linha < Lista->rowCount())
        Lista->item(linha, 1)->setText(dataHora(m_cds.value(QStringLiteral("MODIFICADO"))));
}

void TFRelatorio::BtnExcluirClick()
{
    if (!exigeSelecao())
        return;
    if (recusaComChave(QStringLiteral("Esse Relatório não Pode ser Excluído")))
        return;
    if (MostraCaixa(QStringLiteral("Confirma Exclusão do Relatório Selecionado?"), QStringLiteral("Excluir Relatório"),
                    MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao)
        != MsgResultado::Sim)
        return;
    // by its key: two layouts may share a name, and the one selected is the one to go
    const fb::Value codigo = m_cds.value(QStringLiteral("CODIGO"));
    // The code is looked up again just before the delete, after the confirmation. Without a code,
    // or without a match, nothing is deleted.
    if (codigo.isNull() || !m_cds.locate(QStringLiteral("CODIGO"), codigo)) {
        MostraCaixa(QStringLiteral("Falha ao Tentar Excluir Relatório"), QStringLiteral("Falha Excluir"), MsgTipo::Erro);
        return;
    }
    m_cds.deleteRecord();
    // After a refused delete the row is still pending in m_cds, so the list is filled from there
    // and "Ok" can try again.
    if (!grava()) {
        preencheLista();
        return;
    }
    // The report was showing the layout just deleted, so it goes back to the embedded one.
    if (Relatorio)
        Relatorio->restauraLayoutEmbutido();
    preencheLista();
}

// Writes every row, so at most one is left with "S". With three rows and `escolhido` 1 the result
// is N, S, N; with -1 all get N. Nothing is saved here, that is left to the caller's grava.
void TFRelatorio::marcaPadrao(int escolhido)
{
    if (m_cds.state() == DsState::Edit || m_cds.state() == DsState::Insert)
        m_cds.post();
    for (int i = 0; i < m_cds.recordCount(); ++i) {
        m_cds.setRecNo(i);
        m_cds.setValue(QStringLiteral("PADRAO"), fb::Value(QString::fromLatin1(i == escolhido ? "S" : "N")));
        m_cds.post();
    }
}

void TFRelatorio::BtnPadraoClick()
{
    marcaPadrao(selecionado());
    // The reload shows the stored marks and leaves no row selected.
    if (grava())
        Carrega();
}

void TFRelatorio::BtnOriginalClick()
{
    if (MostraCaixa(QStringLiteral("Tem certeza que deseja voltar o Layout Original ?"), QStringLiteral("Atenção"),
                    MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao)
        != MsgResultado::Sim)
        return;
    // With no default left, no stored layout stands in for the embedded one. The layouts
    // themselves stay in the list.
    marcaPadrao(-1);
    if (!grava())
        return;
    Carrega();
    // Done after Carrega, so the report in memory agrees with what was just stored.
    if (Relatorio)
        Relatorio->restauraLayoutEmbutido();
    MensagemOK(QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a Tela Anterior..."),
               MsgTipo::Informacao);
}

void TFRelatorio::RenomearClick()
{
    if (!exigeSelecao())
        return;
    if (recusaComChave(QStringLiteral("Esse Relatório não Pode Sofre Alteração")))
        return;
    const int linha = m_cds.recNo();
    const std::optional<QString> nome
        = pedeNome(QStringLiteral("Novo nome do Relatório"), m_cds.value(QStringLiteral("NOME")).toStringOrEmpty());
    if (!nome)
        return;
    // The name was asked in a dialog, so the dataset is put back on the row before it is changed.
    posiciona(linha);
    m_cds.setValue(QStringLiteral("NOME"), fb::Value(*nome));
    // Only the cell changes; the row keeps its place until the next load sorts by name. After a
    // failure the list still shows the old name.
    if (grava())
        Lista->item(linha, 0)->setText(*nome);
}

void TFRelatorio::CopiarClick()
{
    if (!exigeSelecao() || !Relatorio)
        return;
    // The stored bytes are copied without being read. There is no recusaComChave here, since
    // copying is the way offered for rows that cannot be altered.
    const fb::Value v = m_cds.value(QStringLiteral("LAYOUT"));
    const QByteArray layout = v.isNull() ? QByteArray() : v.toBytes();
    const std::optional<QString> nome = pedeNome(QStringLiteral("Nome do Relatório"), QString());
    if (!nome)
        return;
    novaLinha(*nome, layout);
}

// Drops the characters listed in `fora` and adds the extension: "Folha 01/2026 (resumo)" becomes
// "Folha 012026 resumo.RTM".
QString TFRelatorio::NomeArquivoProposto(const QString& nome)
{
    static const QString fora = QStringLiteral(",.:/*-´\"()[]{}|");
    QString r;
    for (QChar c : nome)
        if (!fora.contains(c))
            r += c;
    return r + QStringLiteral(".RTM");
}

void TFRelatorio::SalvarArquivoClick()
{
    if (!exigeSelecao())
        return;
    const QString arquivo = arquivoParaSalvar(NomeArquivoProposto(m_cds.value(QStringLiteral("NOME")).toStringOrEmpty()));
    // An empty path means the dialog was cancelled.
    if (arquivo.isEmpty())
        return;
    const fb::Value v = m_cds.value(QStringLiteral("LAYOUT"));
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was. A layout that is null gives an empty file.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(v.isNull() ? QByteArray() : v.toBytes()) < 0 || !f.commit())
        MostraCaixa(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()),
                    QStringLiteral("Erro"), MsgTipo::Erro);
}

void TFRelatorio::CarregarArquivoClick()
{
    if (!Relatorio)
        return;
    const QString arquivo = arquivoParaAbrir();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        MostraCaixa(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    // Reads at most one byte past the limit, which is enough to show that a file is too large
    // without loading all of it.
    const QByteArray bytes = f.read(orvek::relatorio::kTamanhoMaximoLayout + 1);
    f.close();
    orvek::relatorio::LayoutRelatorio lido;
    try {
        // Parsed before the name is asked, so an invalid file ends here and adds no row.
        lido = orvek::relatorio::LayoutDeBytes(bytes);
    } catch (const ErroLayout& e) {
        MostraCaixa(QStringLiteral("O arquivo de layout %1 é inválido: %2.").arg(QFileInfo(arquivo).fileName(), e.message()),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    const std::optional<QString> nome = pedeNome(QStringLiteral("Nome do Relatório"), QString());
    if (!nome)
        return;
    Relatorio->carregaLayout(lido);
    // The bytes go in as they were in the file, not written again from the parsed layout.
    novaLinha(*nome, bytes);
}

void TFRelatorio::BtnAjudaClick()
{
    // Joined without a separator, so pastaAjuda has to end with one.
    const QString arquivo = pastaAjuda + kArquivoAjuda;
    if (!QFileInfo::exists(arquivo)) {
        MostraCaixa(QStringLiteral("O Arquivo de Ajuda do ZEVA 8.0 (ZEVA8_2007.chm), \rNão foi Encontrado, uma Atualização do "
                                   "Item \"Arquivo de Ajuda do ZEVA 8.0\"."),
                    QStringLiteral("Arquivo de Ajuda"), MsgTipo::Aviso);
        return;
    }
    abreAjuda(arquivo, kTopicoAjuda);
}

void TFRelatorio::BtnCancelarClick()
{
    // Clears the preview alone: the selection and any pending change stay.
    limpaVisualizacao(QStringLiteral("Visualização Cancelada"));
}

void TFRelatorio::BtnOkClick()
{
    // A second failure skips the reload, so the changes remain pending for another try.
    if (grava())
        Carrega();
}

// `relatorio` is borrowed and has to outlive the call, which blocks until the window closes.
void AbreGerenciadorLayout(orvek::app::TFDConnection* conexao, const QString& formulario,
                           orvek::relatorio::TRelatorio& relatorio, QWidget* dono)
{
    TFRelatorio janela(conexao, dono);
    // Both are set before exec, because the first show loads the list with them.
    janela.Formulario = formulario.trimmed().toUpper();
    janela.Relatorio = &relatorio;
    janela.exec();
    // the print loads the stored default again; nothing chosen here lingers in the report
    relatorio.restauraLayoutEmbutido();
}
