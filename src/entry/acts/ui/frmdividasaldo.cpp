/*
 * Edits the outstanding balances of the public debt and refuses a second balance for the same debt
 * and date. Entering edit mode takes a snapshot of the row's key; on confirm, verificaUnica
 * compares the current key with that snapshot and queries the table only when the key is new or
 * has changed. The debt code can be typed, which checks it against the debt register, or picked in
 * pesquisaDivida, which writes the chosen code into the dataset. The registration at the end
 * supplies the factories that join this screen and the LDO risk screen to the application's data
 * module.
 */
#include "entry/acts/ui/frmdividasaldo.h"

#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frmldorisco.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace orvek::entry {

using namespace orvek::app;

TFrmDividaSaldo::TFrmDividaSaldo(TClientDataSet& cds, TFDConnection& conn, std::function<bool()> dividaIntegrada,
                                 QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent), m_integrada(std::move(dividaIntegrada))
{
    setObjectName(QStringLiteral("FrmDividaSaldo"));
    setTitulo(QStringLiteral("Lançamento de Saldo da Dívida Pública"));
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns({{QStringLiteral("CODDIVIDA"), QStringLiteral("Cod. Dívida"), {}, false},
                          {QStringLiteral("DATAREF"), QStringLiteral("Data Ref."), {}, false},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), QStringLiteral("###,###,##0.00"), false},
                          {QStringLiteral("QTDPARCELA"), QStringLiteral("Qtde.Parcela"), {}, false}});
    auto* form = new QFormLayout(painelRegistro());
    auto* linha = new QWidget(painelRegistro());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    m_divida = new QLineEdit(linha);
    m_divida->setObjectName(QStringLiteral("DBEdit4"));
    m_vinculo->texto(m_divida, QStringLiteral("CODDIVIDA"));
    auto* loc = new QToolButton(linha);
    loc->setObjectName(QStringLiteral("Locempresa"));
    loc->setText(QStringLiteral("..."));
    h->addWidget(m_divida);
    h->addWidget(loc);
    form->addRow(QStringLiteral("Dívida"), linha);
    m_data = new QLineEdit(painelRegistro());
    m_data->setObjectName(QStringLiteral("DataRef"));
    m_vinculo->data(m_data, QStringLiteral("DATAREF"));
    form->addRow(QStringLiteral("Data de Ref."), m_data);
    m_valor = new QLineEdit(painelRegistro());
    m_valor->setObjectName(QStringLiteral("DbValor"));
    m_vinculo->texto(m_valor, QStringLiteral("VALOR"));
    form->addRow(QStringLiteral("Valor"), m_valor);
    m_parcelas = new QLineEdit(painelRegistro());
    m_parcelas->setObjectName(QStringLiteral("DbQtdParcela"));
    m_vinculo->texto(m_parcelas, QStringLiteral("QTDPARCELA"));
    form->addRow(QStringLiteral("Qtd.Parcela"), m_parcelas);
    for (QWidget* w : {static_cast<QWidget*>(m_divida), static_cast<QWidget*>(m_data), static_cast<QWidget*>(m_valor),
                       static_cast<QWidget*>(m_parcelas)})
        registraControle(w);

    adicionaObrigatorio(QStringLiteral("CODDIVIDA"), QStringLiteral("Dívida"), m_divida);
    adicionaObrigatorio(QStringLiteral("DATAREF"), QStringLiteral("Data de Referencia"), m_data);
    adicionaObrigatorio(QStringLiteral("VALOR"), QStringLiteral("Valor"), m_valor);
    adicionaObrigatorio(QStringLiteral("QTDPARCELA"), QStringLiteral("Quantidade"), m_parcelas);
    // Runs on confirm; a false result keeps the row from being saved and leaves the user in the
    // edit.
    validacoes = [this] { return verificaUnica(); };
    // The snapshot has to be taken here, before the user types. An insert clears both parts, so
    // nothing is left from an earlier edit. The date is kept as the field's text because
    // verificaUnica compares it with that same text: debt 7 at the end of 2025 gives "7" and
    // "31/12/2025".
    aoEntrarEdicao = [this](bool novo) {
        m_incluindo = novo;
        m_cod = novo ? QString() : dataSet()->value(QStringLiteral("CODDIVIDA")).toStringOrEmpty();
        m_dt = novo ? QString() : m_data->text();
        m_divida->setFocus();
    };
    connect(loc, &QToolButton::clicked, this, [this] { protegido([this] { pesquisaDivida(); }); });
    // The typed code is bound as a parameter, and the debt counts as known when the register holds
    // a row with it. The same lookup as the button's is passed along with this check.
    auto existe = [this](const QString& codigo) {
        return existeNaConsulta(QStringLiteral("SELECT CODIGO FROM ZOVEV_DIVIDAPUBLICA WHERE CODIGO = :CODIGO"),
                                QStringLiteral("CODIGO"), codigo);
    };
    adicionaCodigoDaLista(m_divida, QStringLiteral("Dívida"), existe, [this] { pesquisaDivida(); });
}

QString TFrmDividaSaldo::AvisoDividaIntegrada()
{
    return QStringLiteral("Atenção!\r\rConfigurado nos parâmetros gerais a opção: \r"
                          "Integração do Cadastro da Dívida com a Execução Orçamentária = SIM\r\r"
                          "A partir de 2025, a geração dos dados para as tabelas: \r"
                          "DIVIDA_PUBLICA.XML, DIVIDA_PUBLICA_SALDO.XML e MOVIMENTO_DIVIDA_PUBLICA.XML \r"
                          "serão geradas a partir do Dadire > Cad.Divida !");
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored, and do not repeat the notice; a show by the program does. The function is tested first
// because calling an empty std::function throws. The parameter is read at show time, not when the
// screen is built.
void TFrmDividaSaldo::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    if (!e->spontaneous() && m_integrada && m_integrada())
        CaixaMensagem(AvisoDividaIntegrada(), MsgTipo::Personalizado, MsgBotao::OK);
}

// Returns true when the row may be saved. If a balance of 900.00 is altered to 875.00 with its key
// untouched, the early return is needed: the query would find the row itself and refuse it. Once
// the key differs, the stored row still has the old key, so a hit means another balance.
bool TFrmDividaSaldo::verificaUnica()
{
    TClientDataSet& c = *dataSet();
    const QString cod = c.value(QStringLiteral("CODDIVIDA")).toStringOrEmpty();
    if (!m_incluindo && cod == m_cod && m_data->text() == m_dt)
        return true; // only the value or the instalments changed
    TFDQuery q(conexao());
    q.setSQL(QStringLiteral(
        "SELECT FIRST 1 CODDIVIDA FROM ZOVEV_DIVIDASALDO WHERE CODDIVIDA = :CODDIVIDA AND DATAREF = :DATAREF"));
    // The values come from the dataset, so the date travels as a typed value and not as the text
    // shown in the field.
    q.setParam(QStringLiteral("CODDIVIDA"), c.value(QStringLiteral("CODDIVIDA")));
    q.setParam(QStringLiteral("DATAREF"), c.value(QStringLiteral("DATAREF")));
    q.open();
    if (q.eof())
        return true;
    MensagemOK(QStringLiteral("Dívida já Cadatrada na data de ") + m_data->text() + QStringLiteral("!!!"), MsgTipo::Aviso);
    m_divida->setFocus();
    return false;
}

void TFrmDividaSaldo::pesquisaDivida()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Divida");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_DIVIDAPUBLICA ORDER BY CODIGO");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    // An empty result means that nothing was chosen, and the row is then left as it was.
    if (linha) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("CODDIVIDA"), linha->value(QStringLiteral("CODIGO")));
    }
    // The focus goes back to the debt whether or not a row was chosen, unless the field is
    // disabled and cannot take it.
    if (m_divida->isEnabled())
        m_divida->setFocus();
}

// Hands over factories, so no screen is built at registration. DM is read when a factory runs and
// must be set by then.
void RegistraTelasDividaPublica()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmDividaSaldo"), [](QWidget* dono) -> QWidget* {
        return new TFrmDividaSaldo(
            DM->Cadeias().cds(QStringLiteral("CdsSaldoDivida")), DM->Conexao,
            [] {
                // Exactly "S" turns the notice on; an empty or different value leaves it off.
                return DM->RETORNA_PARAMETRO(QStringLiteral("DADIRE"), QStringLiteral("DIVIDA_INTEG")) == QLatin1String("S");
            },
            dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TFrmLdoRisco"), [](QWidget* dono) -> QWidget* {
        // The folder function itself is passed, not its result, so the screen asks for the folder
        // when it needs it.
        return new TFrmLdoRisco(DM->Cadeias().cds(QStringLiteral("CdsRisco")), DM->Conexao, PastaAplicDoPrograma, dono);
    });
}

} // namespace orvek::entry
