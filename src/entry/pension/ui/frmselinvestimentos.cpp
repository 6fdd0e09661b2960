/*
 * Asks for the limits of the investments report and hands them to the data module, which does the
 * printing. AbreRelacaoInvestimentos picks the module and runs the dialog; the constructor builds
 * the edits and buttons; pesquisaNumero fills a number edit from a search, and imprimir passes on
 * what the edits show. Nothing here checks the limits: an incomplete number or date goes to the
 * module as text with spaces in it. The dialog keeps only a reference to the module, which must
 * therefore outlive it.
 */
#include "entry/pension/ui/frmselinvestimentos.h"

#include "entry/pension/dminvestimentos.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "components/ui/evfocus.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace orvek::entry {

namespace {

// What the edit shows, its blank positions as spaces ("     /    " when empty).
QString mostrado(const QLineEdit* ed)
{
    // displayText keeps the mask's blanks, which text() would drop, so the characters hold their
    // columns: "12___/2024" becomes "12   /2024".
    QString t = ed->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

} // namespace

TFrmSelInvestimentos::TFrmSelInvestimentos(TDmInvestimentos& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("TFrmSelInvestimentos"));
    setWindowTitle(QStringLiteral("Relação de Investimentos"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Builds one row, a masked number edit with its search button, and returns the edit for the
    // caller to keep.
    auto numero = [&](const QString& rotulo, const QString& nome) {
        auto* linha = new QWidget(this);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* ed = new QLineEdit(linha);
        ed->setObjectName(nome);
        ed->setInputMask(QStringLiteral("99999/9999;_"));
        auto* loc = new QPushButton(QStringLiteral("..."), linha);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit
        // could then press one of them.
        loc->setAutoDefault(false);
        // ed is captured by value because the slot runs long after this local is gone; each button
        // thus fills the edit of its own row.
        connect(loc, &QPushButton::clicked, this, [this, ed] { pesquisaNumero(ed); });
        h->addWidget(ed);
        h->addWidget(loc);
        form->addRow(rotulo, linha);
        return ed;
    };
    auto edicaoData = [&](const QString& rotulo, const QString& nome) {
        auto* ed = new QLineEdit(this);
        ed->setObjectName(nome);
        ed->setInputMask(QStringLiteral("99/99/9999;_"));
        EvFocus::followDateEntryRules(ed);
        form->addRow(rotulo, ed);
        return ed;
    };
    m_numDe = numero(QStringLiteral("Nro do Invest. de:"), QStringLiteral("edNumDe"));
    m_numAte = numero(QStringLiteral("Nro do Invest. até:"), QStringLiteral("edNumAte"));
    m_datDe = edicaoData(QStringLiteral("Período de: "), QStringLiteral("edDatDe"));
    m_datAte = edicaoData(QStringLiteral("Período até: "), QStringLiteral("edDatAte"));
    raiz->addLayout(form);
    auto* listagem = new QRadioButton(QStringLiteral("Listagem dos Investimentos"), this);
    // Both radio buttons share one parent and so exclude each other. With this one checked at the
    // start, m_resumo alone tells which report is wanted.
    listagem->setChecked(true);
    m_resumo = new QRadioButton(QStringLiteral("Resumo dos Investimentos"), this);
    raiz->addWidget(listagem);
    raiz->addWidget(m_resumo);
    auto* h = new QHBoxLayout;
    h->addStretch();
    auto* imprime = new QPushButton(QStringLiteral("Imprimir"), this);
    imprime->setObjectName(QStringLiteral("BtnImprimir"));
    imprime->setAutoDefault(false);
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("BtnFechar"));
    fecha->setAutoDefault(false);
    h->addWidget(imprime);
    h->addWidget(fecha);
    raiz->addLayout(h);
    connect(imprime, &QPushButton::clicked, this, &TFrmSelInvestimentos::imprimir);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSelInvestimentos::imprimir()
{
    try {
        // Without a report viewer set in the module there is nothing to show, so the user gets a
        // notice and the dialog stays open.
        if (!m_dm.mostraRelatorio) {
            MostraCaixa(QStringLiteral("A impressão do relatório de investimentos não está disponível nesta versão."),
                        QStringLiteral("Atenção"), MsgTipo::Informacao);
            return;
        }
        // The period goes before the number range, the reverse of the order on screen. All four
        // are strings, so the compiler would not notice a swap.
        m_dm.Imprimir(mostrado(m_datDe), mostrado(m_datAte), mostrado(m_numDe), mostrado(m_numAte),
                      m_resumo->isChecked() ? QStringLiteral("R") : QStringLiteral("L"));
    } catch (...) {
        // as the application's handler shows what escapes an event handler
        const DecisaoExcecao d = DecideExcecao(ClassificaExcecao(std::current_exception()));
        for (const CaixaErro& c : d.caixas)
            MostraCaixa(c.texto, c.titulo, c.tipo, MsgBotao::OK, c.semDono);
    }
}

void TFrmSelInvestimentos::pesquisaNumero(QLineEdit* destino)
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Investimentos");
    // The inner join leaves out an investment whose fund has no row in desfor.
    p.sql = QStringLiteral("SELECT Num_Invest,Tipo,desfor.insmf,desfor.nome FROM ZOVEV_INVEST INNER JOIN desfor ON "
                           "desfor.pk_desfor = zovev_invest.fk_codif_fundo ORDER BY Num_Invest");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    // A search that brings no row leaves the edit as it was.
    if (linha)
        destino->setText(linha->value(QStringLiteral("NUM_INVEST")).toStringOrEmpty().trimmed());
}

void AbreRelacaoInvestimentos(app::TFDConnection* conn, QWidget* dono)
{
    // Stays empty when the shared module exists; otherwise it owns the substitute. Declared before
    // the dialog, it is destroyed after it. conn serves only this substitute.
    std::unique_ptr<TDmInvestimentos> proprio;
    TDmInvestimentos* dm = DmInvestimentos;
    if (!dm) {
        proprio = std::make_unique<TDmInvestimentos>(conn);
        dm = proprio.get();
    }
    TFrmSelInvestimentos d(*dm, dono);
    d.exec();
}

} // namespace orvek::entry
