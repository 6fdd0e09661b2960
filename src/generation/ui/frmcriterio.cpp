/*
 * Loads one layout file's criteria text into an editable dialog and writes it back on request. The
 * constructor fills the editor through the static LerCriterio and connects the buttons; Alterar
 * asks for confirmation and hands the editor's current content to the static GravarCriterio. The
 * dialog keeps a reference to the database, which therefore has to outlive it.
 */
#include "generation/ui/frmcriterio.h"

#include "app/shared/mensagens.h"
#include "generation/framework/textoajuda.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

TFrmCriterio::TFrmCriterio(IBaseGeracao& base, const QString& arquivo, QWidget* parent)
    : QDialog(parent), m_base(base), m_arquivo(arquivo)
{
    setWindowTitle(QStringLiteral("Critérios para ") + arquivo);
    resize(640, 420);
    auto* v = new QVBoxLayout(this);
    LbTitulo = new QLabel(QStringLiteral("Critérios para ") + arquivo);
    QFont f = LbTitulo->font();
    f.setBold(true);
    LbTitulo->setFont(f);
    v->addWidget(LbTitulo);
    MmObservacoes = new QPlainTextEdit;
    MmObservacoes->setPlainText(LerCriterio(base, arquivo));
    v->addWidget(MmObservacoes, 1);
    auto* barra = new QHBoxLayout;
    auto* contador = new QLabel;
    barra->addWidget(contador);
    barra->addStretch(1);
    auto* alterar = new QPushButton(QStringLiteral("Alterar"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"));
    barra->addWidget(alterar);
    barra->addWidget(fechar);
    v->addLayout(barra);
    const auto conta = [this, contador] {
        contador->setText(QStringLiteral("%1 caracteres").arg(MmObservacoes->toPlainText().size()));
    };
    // Run once by hand because the text was loaded before textChanged was connected; otherwise the
    // counter would stay blank until the first edit.
    conta();
    connect(MmObservacoes, &QPlainTextEdit::textChanged, this, conta);
    connect(alterar, &QPushButton::clicked, this, [this] { Alterar(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFrmCriterio::LerCriterio(IBaseGeracao& base, const QString& arquivo)
{
    // A failed query is logged and gives the same empty result as a file without a row, so callers
    // can't tell the two apart.
    try {
        const TResultadoConsulta r = base.Consultar(
            QStringLiteral("SELECT FIRST 1 AJUDA FROM TCE_AJUDA WHERE UF = 'MT' AND COALESCE(TIPO, '') = '' "
                           "AND ARQUIVO = ?"),
            {arquivo});
        if (!r.linhas.isEmpty())
            return TextoDoValor(r.linhas.first().first());
    } catch (const std::exception& e) {
        qWarning("TCE_AJUDA: %s", e.what());
    }
    return {};
}

void TFrmCriterio::GravarCriterio(IBaseGeracao& base, const QString& arquivo, const QString& texto)
{
    GravarTextoAjuda(base, arquivo, texto, QDate::currentDate());
}

void TFrmCriterio::Alterar()
{
    if (!Confirma(QStringLiteral("Confirma Alteração da Observação ?")))
        return;
    try {
        GravarCriterio(m_base, m_arquivo, MmObservacoes->toPlainText());
    } catch (const std::exception&) {
        // Neither outcome closes the dialog: after an error the edited text is still in the editor
        // and can be saved again.
        MostraCaixa(QStringLiteral("Erro ao Gravar o Registro!"), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}
