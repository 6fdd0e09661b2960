/*
 * Turns a chosen workbook into a reference table in the destination folder, or merges the tables
 * of a chosen target. The first show fills the destination from a parameter packet and proposes a
 * source path; picking a target then replaces that path. An import reads source, target and
 * destination back from the widgets and passes them to the importer, which reports through
 * callbacks to the label, the status bar and the progress bar. The merge uses just the target and
 * the destination. Both run on the window's own thread, so the dialog is busy until they end.
 */
#include "tools/ui/frmimportaxls.h"

#include "app/packet/packetreader.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "app/ui/frmprincipal.h"
#include "tools/importaxls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

void Simples(const QString& texto)
{
    MensagemOK(texto, MsgTipo::Personalizado);
}

// Used by the hint text and by the proposed path, so the two always name the same workbook.
const QString Planilhao = QStringLiteral("Plano_de_Ziduze_PCASP_MT.xls");

} // namespace

TfrmImportaXLS::TfrmImportaXLS(ContextoImportaXls contexto, QWidget* parent) : QDialog(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("TfrmImportaXLS"));
    setWindowTitle(QStringLiteral("Importador XLS para XML"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* caminho = new QHBoxLayout;
    edCaminho = new QLineEdit(this);
    caminho->addWidget(edCaminho, 1);
    auto* localizar = new QPushButton(QStringLiteral("..."), this);
    caminho->addWidget(localizar);
    form->addRow(QStringLiteral("Selecione o Arquivo XLS"), caminho);
    edSalvar = new QLineEdit(this);
    // Disabling stops typing but not setText(), so the destination comes solely from the parameter
    // packet read in FormShow().
    edSalvar->setEnabled(false);
    form->addRow(QStringLiteral("Salvar Arquivo em: "), edSalvar);
    CbSelecao = new QComboBox(this);
    CbSelecao->setEditable(true);
    CbSelecao->addItems(AlvosImportacao());
    // Adding items to an empty combo box makes Qt select the first one. Index -1 and an empty text
    // undo that, so no target looks chosen before the user picks one.
    CbSelecao->setCurrentIndex(-1);
    CbSelecao->setEditText(QString());
    form->addRow(QString(), CbSelecao);
    raiz->addLayout(form);
    auto* dica = new QLabel(
        QStringLiteral("Para ajustar a importação com novos dados do exercicio será necessário acessar o site do tce e "
                       "copiar as informações de \"DESTINACAO_RECURSO\", \"DESTINACAO_RECURSO_IDUSO\" e "
                       "\"DESTINACAO_RECURSO_GRUPO\" e inserir no xls \"")
            + Planilhao
            + QStringLiteral("\" que se encontra no caminho acima descrito. Haverá 4 abas para inserir estas informações "
                             "separadamente. Feito isso, salve e importe o XLS para o sistema incluir as novas informações."),
        this);
    dica->setWordWrap(true);
    raiz->addWidget(dica);
    RzProgressBar1 = new QProgressBar(this);
    raiz->addWidget(RzProgressBar1);
    LabStatus = new QLabel(this);
    raiz->addWidget(LabStatus);
    auto* botoes = new QHBoxLayout;
    auto* criar = new QPushButton(QStringLiteral("Criar XML Unificado"), this);
    auto* gerar = new QPushButton(QStringLiteral("Gerar Arquivos XML"), this);
    auto* sair = new QPushButton(QStringLiteral("Sai&r"), this);
    botoes->addWidget(criar);
    botoes->addStretch();
    botoes->addWidget(gerar);
    botoes->addWidget(sair);
    raiz->addLayout(botoes);
    StatusBar1 = new QStatusBar(this);
    raiz->addWidget(StatusBar1);

    connect(localizar, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QString(), edCaminho->text(),
                                                       QStringLiteral("Arquivos do Excel (*.xlsx *.xls)"));
        if (!f.isEmpty()) {
            edCaminho->setText(QDir::toNativeSeparators(f));
            edCaminho->setFocus();
        }
    });
    // Two signals are needed: editingFinished covers a typed target, on Enter or on leaving the
    // field, and activated covers a pick from the list. Either one overwrites the source path, so
    // a path of the user's own is set after the target.
    connect(CbSelecao->lineEdit(), &QLineEdit::editingFinished, this, &TfrmImportaXLS::CbSelecaoExit);
    connect(CbSelecao, &QComboBox::activated, this, &TfrmImportaXLS::CbSelecaoExit);
    connect(gerar, &QPushButton::clicked, this, [this] { BitAgisClick(); });
    connect(criar, &QPushButton::clicked, this, &TfrmImportaXLS::BitCriarClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 320);
}

void TfrmImportaXLS::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event each time a hidden dialog is shown again. Without this guard,
    // FormShow() would replace the paths entered meanwhile.
    if (m_mostrado)
        return;
    // Set before FormShow(), which may open a message box and so handle further events before it
    // returns.
    m_mostrado = true;
    FormShow();
}

void TfrmImportaXLS::FormShow()
{
    try {
        const DataPacket p = loadPacketFile(QDir(m_ctx.pastaExecutavel).filePath(QStringLiteral("PARAM_ZOVEV_PCASP.XML")));
        // A packet without rows leaves the destination empty. A failed read is reported, and the
        // source path below is still filled in.
        edSalvar->setText(p.rowCount() > 0 ? p.value(0, p.requireField(QStringLiteral("LOCAL_APLIC"))).toString() : QString());
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
    // Plain concatenation, so pastaDefinicoes must end with a separator ("TD/" gives
    // "TD/Plano_de_Ziduze_PCASP_MT.xls"). If it is empty, the bare file name remains.
    edCaminho->setText(m_ctx.pastaDefinicoes + Planilhao);
}

// With no target the path becomes the temporary folder itself, which BitAgisClick() refuses
// because it is not a file.
void TfrmImportaXLS::CbSelecaoExit()
{
    // The system's temporary folder stands where a fixed C:\TEMP\ would not exist.
    edCaminho->setText(QDir(m_ctx.pastaTemporaria).filePath(CbSelecao->currentText()));
}

// Returns true only after the importer has finished without an exception. The other returns have
// each shown a message first, so a caller need not add one.
bool TfrmImportaXLS::BitAgisClick()
{
    if (!QFileInfo(edCaminho->text()).isFile()) {
        Simples(QStringLiteral("Arquivo Não Localizado, Importação Cancelada!!!"));
        return false;
    }
    const QString alvo = CbSelecao->currentText();
    const TabelaReferencia& tabela = TabelaDoAlvo(alvo);
    ProgressoImportacao p;
    p.status = [this](const QString& s) {
        LabStatus->setText(s);
        // The import blocks the event loop, so the label repaints only if events are handled here.
        // User input is held back, or a click could start a second import or close the dialog in
        // the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    p.linha = [this](const QString& s) { StatusBar1->showMessage(s); };
    p.barra = [this](int feito, int total) {
        RzProgressBar1->setRange(0, total);
        RzProgressBar1->setValue(feito);
    };
    try {
        const auto planilha = Planilha::Abrir(edCaminho->text());
        // A starting range from the used rows, for example 0 to 4 for three rows. The importer's
        // first call to p.barra replaces it with its own total.
        RzProgressBar1->setRange(0, planilha->linhasUsadas() + 1);
        RzProgressBar1->setValue(0);
        ImportarTabela(*planilha, tabela, edSalvar->text(), p);
    } catch (const ErroPlanilha& e) {
        // Decided by the output file of the table and not by the text in the combo box. This table
        // gets a fixed text, while the others show the message carried by the exception.
        if (tabela.arquivo == QLatin1String("ESPECIFICACAO_RECEITA_2026.XML"))
            Simples(QStringLiteral("Erro ao abrir o arquivo XLS.\rPossíveis causas: \ra) Arquivo XLS corrompido;\r"
                                   "b) Cópia do Office não está ativada. "));
        else
            MostraCaixa(e.mensagem(), QStringLiteral("Erro"), MsgTipo::Erro);
        LabStatus->clear();
        return false;
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        LabStatus->clear();
        return false;
    }
    Simples(QStringLiteral("Arquivos Gerados Com Sucesso!"));
    LabStatus->clear();
    return true;
}

// Needs no workbook, so the source path is not checked. The closing message means that no
// exception was raised, not that a file was written.
void TfrmImportaXLS::BitCriarClick()
{
    ProgressoImportacao p;
    p.status = [this](const QString& s) { LabStatus->setText(s); };
    try {
        CriarTabelaUnificada(CbSelecao->currentText(), edSalvar->text(), p);
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    Simples(QStringLiteral("Processo Efetuado !"));
}

void RegistraImportaXls()
{
    app::AcoesMenuPrincipal::registraModal(QStringLiteral("Importar XLS"), [](QWidget* pai) {
        ContextoImportaXls c;
        c.pastaExecutavel = QCoreApplication::applicationDirPath();
        c.pastaTemporaria = QDir::tempPath();
        // An unresolved definitions folder is not fatal: the path stays empty and the dialog still
        // opens, so the user can browse for the workbook.
        try {
            c.pastaDefinicoes = pastas::RetornaDiretorio(QStringLiteral("TD"));
        } catch (const std::exception&) {
        }
        TfrmImportaXLS f(c, pai);
        f.exec();
    });
}

} // namespace orvek::tools
