/*
 * Browses a folder of XML data packets and lets the user filter, sort, sum, edit, save and hash
 * one file at a time. The folder in edtLocal feeds ListaPasta, and a click in the list goes to
 * ListaClick, which loads the packet into the single dataset behind the grid and decides whether
 * it may be edited. That decision depends on VERSAO.XML being in the folder, with
 * MOVIMENTO_MATERIAL.XML as the exception. The name of the open file is kept in m_nome, which is
 * empty while nothing is open; saving and hashing build their path from it.
 */
#include "tools/ui/frmvisualiza.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"
#include "app/shared/funcoes.h"
#include "app/shared/ini.h"
#include "app/shared/mensagens.h"
#include "app/shared/ordenacao.h"
#include "app/shared/pastas.h"
#include "app/ui/frmprincipal.h"
#include "platform/decimal.h"
#include "platform/gravacaoarquivo.h"
#include "tools/filtropacote.h"
#include "tools/ui/coresgrade.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace orvek::tools {

namespace {

// This file can be edited in any folder and is the one for which the signature button appears.
const QString MovimentoMaterial = QStringLiteral("MOVIMENTO_MATERIAL.XML");
const QString ArquivoHash = QStringLiteral("HASH_ARQUIVOS_XMLS_MANUAL.TXT");

void Aviso(const QString& texto)
{
    MostraCaixa(texto, TituloPadraoDoTipo(MsgTipo::Aviso), MsgTipo::Aviso, MsgBotao::Sim);
}

void Simples(const QString& texto)
{
    MensagemOK(texto, MsgTipo::Personalizado);
}

// A packet in the platform's binary form: its first byte is not the start of an XML text.
bool PacoteBinario(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened is reported as not binary, so the normal load goes on to meet
    // the failure and show its message.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The first 64 bytes are enough to judge by. A UTF-8 byte order mark and leading blanks are
    // dropped first, since XML may begin with either; an empty file is not called binary.
    QByteArray inicio = f.read(64);
    if (inicio.startsWith("\xEF\xBB\xBF"))
        inicio.remove(0, 3);
    inicio = inicio.trimmed();
    return !inicio.isEmpty() && inicio.at(0) != '<';
}

} // namespace

// Builds the window and its connections without touching the folder or any file; FormShow does
// that on the first show.
TFrmVisualiza::TFrmVisualiza(ContextoVisualiza contexto, QWidget* parent) : QDialog(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("TFrmVisualiza"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Edição dos Arquivos Padrões do APLIC"), this);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    raiz->addWidget(cabecalho);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Tipo de Local"), this));
    ComboTIPO = new QComboBox(this);
    ComboTIPO->addItems({QStringLiteral("ARQUIVOS PADRÕES"), QStringLiteral("GERAÇÃO DOS ARQUIVOS")});
    linha->addWidget(ComboTIPO);
    linha->addWidget(new QLabel(QStringLiteral("Local da pasta dos arquivos XML"), this));
    edtLocal = new QLineEdit(this);
    linha->addWidget(edtLocal, 1);
    auto* sb = new QPushButton(QStringLiteral("..."), this);
    linha->addWidget(sb);
    raiz->addLayout(linha);

    auto* meio = new QHBoxLayout;
    Lista = new QListWidget(this);
    Lista->setMaximumWidth(280);
    meio->addWidget(Lista);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel(QStringLiteral("Consulta SQL (Filtrar pela coluna)"), this));
    auto* filtro = new QHBoxLayout;
    memoFiltro = new QPlainTextEdit(this);
    memoFiltro->setMaximumHeight(70);
    filtro->addWidget(memoFiltro, 1);
    BtnFiltrar = new QPushButton(QStringLiteral("Filtrar"), this);
    filtro->addWidget(BtnFiltrar);
    direita->addLayout(filtro);

    m_cds = std::make_unique<app::TClientDataSet>(QStringLiteral("Cds"));
    m_modelo = std::make_unique<app::DataSetModel>(m_cds.get());
    auto* cores = new LinhasAlternadas(this);
    // The grid sees the dataset through two layers, the model and then the colouring proxy, so the
    // selection model linked below works with proxy indexes.
    cores->setSourceModel(m_modelo.get());
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(cores);
    // Excluir, Inserir and a typed cell act on the row the user sees: the selected row is the
    // dataset's current record
    m_modelo->ligaSelecao(DBGrid1->selectionModel());
    CorSelecao(DBGrid1);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    direita->addWidget(DBGrid1, 1);
    meio->addLayout(direita, 1);
    raiz->addLayout(meio, 1);

    auto* barra = new QHBoxLayout;
    BtnExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    BtnInserir = new QPushButton(QStringLiteral("Inserir"), this);
    BtnAssinar = new QPushButton(QStringLiteral("Gerar Assinatura"), this);
    LabAviso = new QLabel(
        QStringLiteral("Não é possivel a edição destes arquivos de geração devido a sua assinatura digital criada."), this);
    LabAviso->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    BtnConfirma = new QPushButton(QStringLiteral("Salvar"), this);
    RzBitBtn1 = new QPushButton(QStringLiteral("Fechar"), this);
    for (QWidget* w : {static_cast<QWidget*>(BtnExcluir), static_cast<QWidget*>(BtnInserir),
                       static_cast<QWidget*>(BtnAssinar), static_cast<QWidget*>(LabAviso)})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(BtnConfirma);
    barra->addWidget(RzBitBtn1);
    raiz->addLayout(barra);
    auto* status = new QStatusBar(this);
    // Iterates by reference to the pointer, so that each new label is stored in the array and can
    // be updated later.
    for (QLabel*& l : Painel) {
        l = new QLabel(this);
        status->addWidget(l, 1);
    }
    raiz->addWidget(status);
    BtnAssinar->setVisible(false);
    LabAviso->setVisible(false);

    // Ignored until the first show has finished; before that FormShow is the one to choose the
    // folder.
    connect(ComboTIPO, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrado)
            ComboTIPOChange();
    });
    connect(sb, &QPushButton::clicked, this, [this] {
        const QString escolhida = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Selecione onde o Arquivo será Gerado"), edtLocal->text());
        // The trailing separator is required, because file paths are made by joining this text and
        // the file name directly. Cancelling the choice leaves the folder as it was.
        if (!escolhida.isEmpty())
            edtLocal->setText(QDir::toNativeSeparators(escolhida) + QDir::separator());
        ListaPasta();
        if (!EmBranco(edtLocal->text()))
            ini::writeIniString(QDir(m_ctx.pastaDados).filePath(QStringLiteral("TCEMTPARAM.INI")), QStringLiteral("ZOVEV"),
                                QStringLiteral("CAMINHOVISUAL"), edtLocal->text());
    });
    connect(edtLocal, &QLineEdit::editingFinished, this, &TFrmVisualiza::edtLocalExit);
    // Clearing a list reports row -1, which is not a file and is ignored.
    connect(Lista, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            ListaClick(r);
    });
    connect(BtnFiltrar, &QPushButton::clicked, this, &TFrmVisualiza::BtnFiltrarClick);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmVisualiza::TituloClick);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The column summed is that of the current cell, not the one under the mouse. With no
        // current cell -1 is passed, which SomarColuna rejects.
        QMenu menu(this);
        QAction* somar = menu.addAction(QStringLiteral("Somar Coluna"));
        if (menu.exec(DBGrid1->viewport()->mapToGlobal(pos)) == somar)
            SomarColuna(DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : -1);
    });
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmVisualiza::BtnConfirmaClick);
    connect(BtnAssinar, &QPushButton::clicked, this, &TFrmVisualiza::BtnAssinarClick);
    connect(BtnInserir, &QPushButton::clicked, this, &TFrmVisualiza::BtnInserirClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmVisualiza::BtnExcluirClick);
    connect(RzBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // The dataset counts records from 0 and the status bar from 1, so record 0 appears as 000001.
    connect(m_cds.get(), &app::TClientDataSet::currentChanged, this, [this](int r) {
        Painel[2]->setText(QStringLiteral(" Nº da Linha Atual: ") + QString::number(r + 1).rightJustified(6, QLatin1Char('0')));
    });
    resize(1100, 700);
}

TFrmVisualiza::~TFrmVisualiza()
{
    // Released while the dataset it points to is still alive; the grid and proxy, being children
    // of the dialog, go later.
    m_modelo.reset();
}

void TFrmVisualiza::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    FormShow();
    // Set only after FormShow, which keeps the combo box handler quiet during the initial load.
    m_mostrado = true;
}

// Remembers that Ctrl was pressed. TituloClick consumes the mark, so one press serves one title
// click.
void TFrmVisualiza::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control)
        m_controle = true;
    QDialog::keyPressEvent(e);
}

QString TFrmVisualiza::pasta() const
{
    return edtLocal->text();
}

// Empty when no file is open, which the save and the signature take as a reason to stop. The
// folder text must already end in a separator, as none is added here.
QString TFrmVisualiza::arquivoAtual() const
{
    return m_nome.isEmpty() ? QString() : pasta() + m_nome;
}

// The first field can answer for the file because ListaClick gives every field the same read-only
// state. A closed dataset counts as read-only.
bool TFrmVisualiza::somenteLeitura() const
{
    return !m_cds->active() || (m_cds->fieldCount() > 0 && m_cds->field(0).readOnly);
}

// Takes the folder from the LOCAL_APLIC column of the first row of the parameter packet, or blanks
// it when the packet has no rows. If the file cannot be read, or lacks the column, the error is
// shown and the folder text stays as it was.
void TFrmVisualiza::carregaPastaAplic()
{
    try {
        const DataPacket p = loadPacketFile(QDir(m_ctx.pastaExecutavel).filePath(QStringLiteral("PARAM_ZOVEV_PCASP.XML")));
        edtLocal->setText(p.rowCount() > 0 ? p.value(0, p.requireField(QStringLiteral("LOCAL_APLIC"))).toString() : QString());
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

// Starts with every action disabled; ListaClick enables them once a file is loaded and its
// editability is known.
void TFrmVisualiza::FormShow()
{
    carregaPastaAplic();
    m_editavel = false;
    BtnConfirma->setEnabled(false);
    BtnExcluir->setEnabled(false);
    BtnInserir->setEnabled(false);
    BtnFiltrar->setEnabled(false);
    BtnAssinar->setVisible(false);
    // A blank path is not listed, since QDir would take it to mean the current folder.
    if (!EmBranco(edtLocal->text()))
        ListaPasta();
}

// The second entry reads the last generation folder from the INI file, the other goes back to the
// standard folder. A blank result leaves the list untouched.
void TFrmVisualiza::ComboTIPOChange()
{
    if (ComboTIPO->currentIndex() == 1)
        edtLocal->setText(ini::readIniString(QDir(m_ctx.pastaDados).filePath(QStringLiteral("TCEMTPARAM.INI")),
                                             QStringLiteral("ZOVEV"), QStringLiteral("ULTIMOCAMINHOGERADO")));
    else
        carregaPastaAplic();
    if (!EmBranco(edtLocal->text()))
        ListaPasta();
}

void TFrmVisualiza::edtLocalExit()
{
    if (EmBranco(edtLocal->text()))
        return;
    // An existing folder is listed again even if its text did not change, which also picks up
    // files added or removed meanwhile.
    if (QFileInfo(pasta()).isDir()) {
        ListaPasta();
        return;
    }
    // For a folder that does not exist, the list and the open file are dropped and the buttons
    // disabled, so nothing can be saved to a path made from the new text and the old file name.
    BtnConfirma->setEnabled(false);
    BtnExcluir->setEnabled(false);
    BtnInserir->setEnabled(false);
    BtnFiltrar->setEnabled(false);
    Lista->clear();
    fechaArquivo();
    Aviso(QStringLiteral("Pasta não Encontrada. Verifique!"));
}

// Returns to the state with no open file. The filter goes before the close because it holds the
// column names of the file being left, which the next one may not have.
void TFrmVisualiza::fechaArquivo()
{
    m_cds->setFiltered(false);
    m_cds->setFilter({});
    m_cds->close();
    m_nome.clear();
}

// Fills the list from the folder and decides whether its files may be edited. It opens no file.
void TFrmVisualiza::ListaPasta()
{
    // Blocks currentRowChanged while the list is emptied and refilled; otherwise a change of
    // current row would load a file nobody clicked.
    const QSignalBlocker bloqueio(Lista);
    Lista->clear();
    QDir d(pasta());
    // QDir matches name patterns without regard to case by default, so .xml is found as well.
    // Hidden and system files are included.
    const QStringList nomes
        = d.entryList({QStringLiteral("*.XML")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    Lista->addItems(nomes);
    // The mere presence of this file makes the folder's files editable; its content is not read.
    m_editavel = QFileInfo(d.filePath(QStringLiteral("VERSAO.XML"))).isFile();
    const int n = int(nomes.size());
    // Padded to three digits: 7 files appear as 007.
    Painel[0]->setText(QStringLiteral("   Foi encontrado ") + QString::number(n).rightJustified(3, QLatin1Char('0'))
                       + QStringLiteral(" Arquivo(s)"));
}

// Opens the chosen file, replacing the one before. Unsaved changes in the previous file are
// discarded without a question.
void TFrmVisualiza::ListaClick(int linha)
{
    if (Lista->count() == 0 || linha < 0 || linha >= Lista->count())
        return;
    memoFiltro->clear();
    // Closed before the load is tried, so after a failure m_nome is empty and Salvar finds no file
    // to write.
    fechaArquivo();
    const QString nome = Lista->item(linha)->text();
    const QString caminho = pasta() + nome;
    try {
        if (PacoteBinario(caminho))
            throw PacketError(QStringLiteral("O arquivo \"%1\" está gravado no formato binário de pacote de dados, que "
                                             "este programa não lê. Salve-o em XML no programa que o gerou.")
                                  .arg(nome));
        m_cds->loadFromPacket(loadPacketFile(caminho));
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    // Recorded only once the packet has loaded, so the name never refers to a file that failed to
    // open.
    m_nome = nome;
    const bool material = nome == MovimentoMaterial;
    const bool editavel = material || m_editavel;
    // Set on every field in both directions, so somenteLeitura can judge by the first one. The
    // columns below repeat the decision for the grid's cells.
    for (int i = 0; i < m_cds->fieldCount(); ++i)
        m_cds->fieldDef(m_cds->field(i).name).readOnly = !editavel;
    // One grid column per column of the packet, editable as the file is.
    QList<app::DataSetColumn> colunas;
    for (int i = 0; i < m_cds->fieldCount(); ++i) {
        const app::DsField& f = m_cds->field(i);
        if (f.visible)
            colunas.append({f.name, QString(), QString(), editavel && f.kind == app::DsFieldKind::Data});
    }
    m_modelo->setColumns(colunas);
    LabAviso->setVisible(!editavel);
    BtnConfirma->setEnabled(editavel);
    BtnExcluir->setEnabled(editavel);
    BtnInserir->setEnabled(editavel);
    BtnAssinar->setVisible(material);
    if (!material)
        BtnFiltrar->setEnabled(true);
    Painel[1]->setText(QStringLiteral("   Foi encontrado ")
                       + QString::number(m_cds->recordCount()).rightJustified(6, QLatin1Char('0'))
                       + QStringLiteral(" Registro(s)"));
}

// Applies the text of the memo as a row filter on the open file. Blank conditions turn filtering
// off, showing all rows again.
void TFrmVisualiza::BtnFiltrarClick()
{
    if (!m_cds->active())
        return;
    const QString texto = memoFiltro->toPlainText();
    QStringList colunas;
    for (int i = 0; i < m_cds->fieldCount(); ++i)
        colunas << m_cds->field(i).name;
    try {
        // Built before the dataset is touched, so text refused at this point leaves the filter
        // already in force unchanged. It is shared because the dataset keeps the function, and
        // with it this object, after the method returns.
        auto filtro = std::make_shared<FiltroPacote>(texto, colunas);
        if (filtro->vazio()) {
            m_cds->setFiltered(false);
            m_cds->setFilter({});
        } else {
            // The filter asks for values by position in the column list it was built with, so the
            // same list is captured to turn a position back into a name. A null field is passed as
            // an invalid QVariant, distinct from an empty text.
            m_cds->setFilter([filtro, colunas](const app::DsRowView& r) {
                return filtro->aceita([&](int c) -> QVariant {
                    const fb::Value v = r.value(colunas.at(c));
                    return v.isNull() ? QVariant() : QVariant(v.toString());
                });
            });
            m_cds->setFiltered(true);
        }
    } catch (const ErroFiltro& e) {
        MostraCaixa(e.mensagem(), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

// A click on a title sorts by that column. After Ctrl it also adds the column's label, or its name
// when there is no label, to the filter memo, which saves typing it.
void TFrmVisualiza::TituloClick(int coluna)
{
    if (!m_cds->active() || coluna < 0 || coluna >= m_cds->fieldCount())
        return;
    const app::DsField& f = m_cds->field(coluna);
    if (m_controle) {
        m_controle = false;
        memoFiltro->appendPlainText(f.label.isEmpty() ? f.name : f.label);
    }
    // Only stored fields that are not blobs are sorted.
    if (f.kind == app::DsFieldKind::Data && !f.isBlob())
        OrdenaColunaGrid(m_cds.get(), f.name);
}

// Adds up one column with exact decimal arithmetic and shows the total. The first value that is
// not a number stops the sum with an error, so no partial total is ever shown.
void TFrmVisualiza::SomarColuna(int coluna)
{
    if (!m_cds->active() || coluna < 0 || coluna >= m_cds->fieldCount())
        return;
    const QString campo = m_cds->field(coluna).name;
    Decimal total;
    try {
        for (int r = 0; r < m_cds->recordCount(); ++r) {
            // The packet writes the point; the sum reads the comma.
            QString texto = m_cds->valueAt(r, coluna).toStringOrEmpty();
            // Both separators become commas so that they can be counted together. 1234.56 has one
            // and is accepted; 1.234,56 becomes 1,234,56, with two, and is refused, so a thousands
            // separator is never read as a decimal one.
            texto.replace(QLatin1Char('.'), QLatin1Char(','));
            const auto valor = Decimal::parse(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')));
            if (texto.count(QLatin1Char(',')) > 1 || !valor)
                throw std::runtime_error(QStringLiteral("'%1' não é um valor numérico válido.")
                                             .arg(m_cds->valueAt(r, coluna).toStringOrEmpty())
                                             .toStdString());
            total = total + *valor;
        }
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    // The sum reads rows by number without moving the cursor; this step then puts the user on the
    // first record.
    if (m_cds->recordCount() > 0)
        m_cds->first();
    // The spaces are removed so that the number follows the label directly.
    const QString soma = RemoveEspacos(FormataValorMascara(QStringLiteral("###.###.###.##0,000"), total));
    Simples(QStringLiteral("Soma: ") + soma
            + QStringLiteral("\r\rObservação: Para colunas de valores cuja a decimal for maior que 2 casas em nosso sistema\r"
                             "esta soma não será precisa, pois os campos no XML do layout do APLIC tem no maximo 2 casas."));
}

// Writes the dataset back over the file it was loaded from. The file must still exist, so one
// deleted meanwhile is not created again.
void TFrmVisualiza::BtnConfirmaClick()
{
    const QString caminho = arquivoAtual();
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) {
        Aviso(QStringLiteral("Arquivo ou Pasta não Encontrada ou não foi Selecionada."));
        return;
    }
    try {
        // A cell still being edited belongs to an open record; without this post its value would
        // be missing from the packet.
        if (m_cds->state() == app::DsState::Edit || m_cds->state() == app::DsState::Insert)
            m_cds->post();
        // Rows keep their states: the change log is written, not merged.
        savePacketFile(m_cds->toPacket(), caminho, PacketForm::Utf8);
    } catch (const std::exception&) {
        MostraCaixa(QStringLiteral("Erro ao salvar o Arquivo. Processo Cancelado!"), TituloPadraoDoTipo(MsgTipo::Erro),
                    MsgTipo::Erro, MsgBotao::Sim);
        return;
    }
    Simples(QStringLiteral("Arquivo Salvo com Sucesso!"));
}

// Writes a one-line text file beside the packet: the file name, a semicolon, the hash and a
// Windows line end. The hash is taken from the file on disk, so changes in the grid count only
// after Salvar.
void TFrmVisualiza::BtnAssinarClick()
{
    const QString caminho = arquivoAtual();
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return;
    const QString hash = pasta() + ArquivoHash;
    const QByteArray linha = (m_nome + QLatin1Char(';') + MD5Arquivo(caminho)).toLatin1() + "\r\n";
    // Only the last file hashed stays in it.
    QFile::remove(hash);
    QString erro;
    // The old hash file is already gone here, so a failed write leaves the folder without one, and
    // the reason is shown.
    if (!gravacao::GravarArquivo(hash, linha, &erro)) {
        MostraCaixa(erro, QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    Simples(QStringLiteral("Assinatura do Arquivo \"") + m_nome + QStringLiteral("\" foi gerada com Sucesso!\r\rLocal: ")
            + hash);
}

// The new record is not in the file yet: it is stored in the dataset by a post and reaches the
// disk with Salvar.
void TFrmVisualiza::BtnInserirClick()
{
    if (!m_cds->active())
        return;
    try {
        m_cds->insert();
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

void TFrmVisualiza::BtnExcluirClick()
{
    // With no rows there is no current record to delete.
    if (!m_cds->active() || m_cds->recordCount() == 0)
        return;
    try {
        m_cds->deleteRecord();
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

// Adds the menu entry. The folders are worked out each time it is chosen, and the dialog lives
// only for that modal run.
void RegistraVisualiza()
{
    app::AcoesMenuPrincipal::registraModal(QStringLiteral("Arquivos Padrão APLIC"), [](QWidget* pai) {
        ContextoVisualiza c;
        // the program's own folder, where its court-module parameter file lies
        c.pastaExecutavel = pastas::ambiente().pastaExecutavel;
        // A failure here leaves pastaDados empty and still opens the window, because the standard
        // folder is read from pastaExecutavel instead.
        try {
            c.pastaDados = pastas::RetornaDiretorio(QStringLiteral("D"));
        } catch (const std::exception&) {
            // Without the data folder the last generation folder is simply not known.
        }
        TFrmVisualiza f(c, pai);
        f.setWindowState(Qt::WindowMaximized);
        f.exec();
    });
}

} // namespace orvek::tools
