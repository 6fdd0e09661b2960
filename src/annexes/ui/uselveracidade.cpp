/*
 * Collects the month, signature date and signatory of the statement and passes them to TdmAnexos
 * for printing. Changing the month rewrites the management period and the thirteenth-month option;
 * changing the role looks up the name and CPF in TABEMPRESA. The results land in editable fields,
 * and the print reads the fields, so what the user types afterwards wins until the next change of
 * month or role. The window also works without a TdmAnexos: lookup and print then do nothing.
 */
#include "annexes/ui/uselveracidade.h"

#include "annexes/udmanexos.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two-digit prefix is data: CbMesChange recognises the thirteenth entry by its 13, and the
// print receives only these two characters.
const char* const kMesesVeracidade[]
    = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",   "04 - ABRIL",    "05 - MAIO",     "06 - JUNHO",    "07 - JULHO",
       "08 - AGOSTO",  "09 - SETEMBRO",  "10 - OUTUBRO", "11 - NOVEMBRO", "12 - DEZEMBRO", "13 - DÉC.TERC."};

// The role's column suffix in TABEMPRESA.
QString sufixoDoCargo(const QString& cargo)
{
    // These texts have to match the items of ComboTipo exactly; a role renamed in one place only
    // would yield no suffix and leave the fields unchanged.
    if (cargo == QLatin1String("AUTORIDADE"))
        return QStringLiteral("AUTORID");
    if (cargo == QLatin1String("CONTADOR"))
        return QStringLiteral("CONT");
    if (cargo == QLatin1String("TESOUREIRO"))
        return QStringLiteral("TESOU");
    if (cargo == QLatin1String("AUTORIZADOR DE DESPESA"))
        return QStringLiteral("ORDENA");
    // The accented letter needs a UTF-16 literal; read as Latin-1, its UTF-8 bytes would not match
    // the combo text.
    if (cargo == QStringLiteral("SECRETÁRIO DE FINANÇAS"))
        return QStringLiteral("FINAN");
    // An empty suffix stands for the blank row and tells ComboTipoChange to skip the query.
    return {};
}

} // namespace

TFrmSelVeracidade::TFrmSelVeracidade(TdmAnexos* anexos, QWidget* parent) : QDialog(parent), m_anexos(anexos)
{
    setObjectName(QStringLiteral("FrmSelVeracidade"));
    setWindowTitle(QStringLiteral("Declaração de Veracidade"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    CbMes = new QComboBox;
    for (const char* m : kMesesVeracidade)
        CbMes->addItem(QString::fromUtf8(m));
    // Cleared before the signals are connected, so the management period stays empty until a month
    // is chosen.
    CbMes->setCurrentIndex(-1);
    f->addRow(QStringLiteral("Mês de Referência:"), CbMes);
    CkDecimo = new QCheckBox(QStringLiteral("Imprimir DÉC.TERC."));
    f->addRow(QString(), CkDecimo);
    EdDataAssinatura = new QDateEdit(QDate::currentDate());
    EdDataAssinatura->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    EdDataAssinatura->setCalendarPopup(true);
    f->addRow(QStringLiteral("Data de Assinatura:"), EdDataAssinatura);
    ComboTipo = new QComboBox;
    ComboTipo->addItems({QString(), QStringLiteral("AUTORIDADE"), QStringLiteral("CONTADOR"), QStringLiteral("TESOUREIRO"),
                         QStringLiteral("AUTORIZADOR DE DESPESA"), QStringLiteral("SECRETÁRIO DE FINANÇAS")});
    f->addRow(QString(), ComboTipo);
    EdNome = new QLineEdit;
    f->addRow(QStringLiteral("Gestor do RPPS:"), EdNome);
    EdCPF = new QLineEdit;
    f->addRow(QStringLiteral("CPF:"), EdCPF);
    EdGestao = new QLineEdit;
    f->addRow(QStringLiteral("Período de Gestão:"), EdGestao);
    raiz->addLayout(f);
    auto* botoes = new QHBoxLayout;
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    BtnFechar = new QPushButton(QStringLiteral("Fechar"));
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);
    connect(CbMes, &QComboBox::currentIndexChanged, this, [this] { CbMesChange(); });
    connect(ComboTipo, &QComboBox::currentIndexChanged, this, [this] { ComboTipoChange(); });
    connect(btnImprimir, &QPushButton::clicked, this, &TFrmSelVeracidade::btnImprimirClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSelVeracidade::CbMesChange()
{
    // Both the pointer and the callback may be missing, and calling an empty std::function would
    // throw; the year is then left blank.
    const QString ano = m_anexos && m_anexos->contexto().exercicio ? m_anexos->contexto().exercicio() : QString();
    // March of 2026 gives "(03 - MARÇO/2026)".
    EdGestao->setText(QStringLiteral("(") + CbMes->currentText() + u'/' + ano + u')');
    // This overrides a tick set by hand. To print March together with the thirteenth month, the
    // box is ticked after the month is chosen.
    CkDecimo->setChecked(CbMes->currentText().startsWith(QLatin1String("13")));
}

void TFrmSelVeracidade::ComboTipoChange()
{
    const QString sufixo = sufixoDoCargo(ComboTipo->currentText());
    // Returning early keeps the name and CPF already shown, including any typed by hand.
    if (sufixo.isEmpty() || !m_anexos)
        return;
    // the client's own entity, in the open partition
    const orvek::anexos::ContextoAnexos& c = m_anexos->contexto();
    orvek::app::TFDQuery q(c.conexao);
    // The suffix is one of the fixed post names of sufixoDoCargo, never the user's text.
    q.setSQL(QStringLiteral("SELECT T.NOME_%1 AS NOME, T.CPF_%1 AS CPF FROM TABEMPRESA T "
                            "WHERE T.EMPRESA = (SELECT FIRST 1 C.EMPRESA FROM CADCLI C)")
                 .arg(sufixo));
    q.open();
    // A missing row clears both fields, so the previous role's holder does not remain under the
    // new role.
    EdNome->setText(q.eof() ? QString() : q.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed());
    EdCPF->setText(q.eof() ? QString() : q.value(QStringLiteral("CPF")).toStringOrEmpty().trimmed());
}

void TFrmSelVeracidade::btnImprimirClick()
{
    if (!m_anexos)
        return;
    // The date goes out as displayed, in the dd/MM/yyyy form set in the constructor; without a
    // chosen month the first argument is empty.
    m_anexos->ImprimirVeracidade(CbMes->currentText().left(2), EdDataAssinatura->text(), EdNome->text(), EdCPF->text(),
                                 EdGestao->text(), CkDecimo->isChecked());
}

void RegistraTelasVeracidade()
{
    // The factory looks the data module up when it runs, not when it is registered, so
    // registration does not depend on the module existing yet.
    orvek::app::ui::RegistraTelaManual(QStringLiteral("TFrmSelVeracidade"), [](QWidget* dono) -> QWidget* {
        // If the lookup yields no TdmAnexos, the cast gives null, which the handlers of this
        // window check for.
        auto* anexos = qobject_cast<TdmAnexos*>(orvek::app::OrdemCriacao::instancia().objeto(QStringLiteral("TdmAnexos")));
        return new TFrmSelVeracidade(anexos, dono);
    });
}
