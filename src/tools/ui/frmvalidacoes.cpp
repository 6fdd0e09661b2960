/*
 * Shows the result of one rule check as lines in a read-only memo. The caller sets the public
 * rule, period and entity fields and then shows the dialog; the first show turns them into a
 * request and CalcularRegra delivers its lines through a callback.
 */
#include "tools/ui/frmvalidacoes.h"

#include "app/dataset/forminterposer.h"
#include "app/shared/mensagens.h"
#include "tools/validacoesdiario.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

// The base is held by reference, so it must outlive the dialog; the partition function is moved
// in.
TFrmValidacoes::TFrmValidacoes(IBaseGeracao& base, std::function<QString(const QString&)> particao, QWidget* parent)
    : QDialog(parent), m_base(base), m_particao(std::move(particao))
{
    setObjectName(QStringLiteral("TFrmValidacoes"));
    setWindowTitle(QStringLiteral("Vadev UR - Validações"));
    auto* raiz = new QVBoxLayout(this);
    LbEntidade = new QLabel(this);
    LbPeriodo = new QLabel(this);
    LbValidacao = new QLabel(this);
    LbValidacao->setWordWrap(true);
    mmResultado = new QPlainTextEdit(this);
    mmResultado->setReadOnly(true);
    mmResultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QWidget* w :
         {static_cast<QWidget*>(LbEntidade), static_cast<QWidget*>(LbPeriodo), static_cast<QWidget*>(LbValidacao)})
        raiz->addWidget(w);
    raiz->addWidget(mmResultado, 1);
    resize(900, 500);
}

void TFrmValidacoes::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    // Set first, so a repeated show event does not calculate the rule again.
    m_mostrado = true;
    FormShow();
    app::formShown(this, QStringLiteral("TFrmValidacoes"));
}

void TFrmValidacoes::FormShow()
{
    LbEntidade->setText(_DescricaoEntidade);
    // A rule without text is not calculated: the window keeps only the entity's description.
    const QString texto = TextoDaRegra(_Regra);
    if (texto.isEmpty())
        return;
    LbValidacao->setText(texto);
    LbPeriodo->setText(_DtInicial + QStringLiteral(" a ") + _DtFinal);
    mmResultado->clear();
    PedidoValidacao p;
    p.regra = _Regra;
    // The pattern must match the text exactly, as in 31.03.2026; other forms give an invalid date.
    p.inicio = QDate::fromString(_DtInicial, QStringLiteral("dd.MM.yyyy"));
    p.fim = QDate::fromString(_DtFinal, QStringLiteral("dd.MM.yyyy"));
    p.entidade = _Entidade.trimmed().toLongLong();
    // Taken from the default locale, a comma under Brazilian settings.
    p.separadorDecimal = QLocale().decimalPoint().at(0);
    try {
        CalcularRegra(m_base, p, m_particao, [this](const QString& l) { mmResultado->appendPlainText(l); });
    } catch (const std::exception& e) {
        // The lines worked out so far stay in the memo.
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

} // namespace orvek::tools
