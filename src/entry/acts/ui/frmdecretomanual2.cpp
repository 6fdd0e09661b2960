/*
 * Sets up the shared acts screen for decrees: a configuration object names the table, grid and
 * search column, the constructor adds the rows in panel order, and three hooks tie the record's
 * life to this class. aoEditar resets the publication controls, verifica checks the record, and
 * aposCommit publishes it if the box is ticked. The rules themselves sit in free functions such as
 * VerificaDecreto and PublicarDecreto, which work on the dataset or the connection and not on the
 * window.
 */
#include "entry/acts/ui/frmdecretomanual2.h"

#include "entry/acts/decreto.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/shared/mensagens.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// A free function because its result is an argument to the base constructor, which runs before any
// member of the derived class exists.
ConfigAtoManual configDecreto()
{
    ConfigAtoManual c;
    c.classe = QStringLiteral("TFrmDecretoManual2");
    c.titulo = QStringLiteral("Lançamento Manual de Decretos");
    c.tabela = QStringLiteral("ZOVEV_DECRETO");
    c.colunaFiltro = QStringLiteral("DECR_NUMERO");
    c.ordem = QStringLiteral(" ORDER BY EMPRESA, DECR_ANO, DECR_NUMERO");
    c.rotuloFiltro = QStringLiteral("Decreto:");
    c.pastaAnexo = QStringLiteral("ZOVEV_DECRETO");
    c.exemploNome = QStringLiteral("DECR_AAAAMM_99999.PDF");
    c.erroGravar = QStringLiteral("Erro ao Gravar o Registro!!!");
    c.campoCadastro = QStringLiteral("DECR_DATACADASTRO");
    // VerificaDecreto accepts a record without these three columns, so this list covers what it
    // does not. A decree without LEI_NUMERO passes the check and is refused at the post, with a
    // message that names the column.
    c.exigidos = {QStringLiteral("LEI_NUMERO"), QStringLiteral("LEI_ANO"), QStringLiteral("DECR_DATA")};
    c.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                 {QStringLiteral("DECR_NUMERO"), QStringLiteral("Decreto"), {}, false},
                 {QStringLiteral("DECR_ANO"), QStringLiteral("Ano Decreto"), {}, false},
                 {QStringLiteral("DECR_DATAPUBLICACAO"), QStringLiteral("Data Publicação"), {}, false},
                 {QStringLiteral("DECR_VEICCOMUNICACAO"), QStringLiteral("Veic.Comunicação"), {}, false},
                 {QStringLiteral("NOME_ARQDIGITAL_TCE"), QStringLiteral("Nome do Arquivo"), {}, false},
                 {QStringLiteral("TPARQDIGITAL"), QStringLiteral("Tipo"), {}, false},
                 {QStringLiteral("DECR_DATACADASTRO"), QStringLiteral("Data de Cadastro"), {}, false}};
    return c;
}

} // namespace

TFrmDecretoManual2::TFrmDecretoManual2(TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmLeiDecretoBase(configDecreto(), conn, parent, integra)
{
    connect(btnImportar(), &QPushButton::clicked, this, [this] { protegido([this] { BtnImportarClick(); }); });

    entidade();
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* lei = new QLineEdit(linha);
        lei->setObjectName(QStringLiteral("dbLEI_NUMERO"));
        vinculo().texto(lei, QStringLiteral("LEI_NUMERO"));
        registraControle(lei);
        auto* loc = new QPushButton(QStringLiteral("..."), linha);
        loc->setObjectName(QStringLiteral("LocLEI"));
        // In a dialog, an auto-default button can be triggered by Enter typed in an edit;
        // switching it off keeps Enter from opening the law lookup.
        loc->setAutoDefault(false);
        h->addWidget(lei);
        h->addWidget(loc);
        formulario()->addRow(QStringLiteral("Lei Número"), linha);
        connect(loc, &QPushButton::clicked, this, [this] { protegido([this] { LocLEIClick(); }); });
    }
    texto(QStringLiteral("Ano Lei"), QStringLiteral("LEI_ANO"));
    numero(QStringLiteral("Decreto"), QStringLiteral("DECR_NUMERO"));
    completaAno(texto(QStringLiteral("Ano Decreto"), QStringLiteral("DECR_ANO")), QStringLiteral("DECR_ANOALT"));
    data(QStringLiteral("Data do Decreto"), QStringLiteral("DECR_DATA"));
    data(QStringLiteral("Data de Publicação"), QStringLiteral("DECR_DATAPUBLICACAO"));
    texto(QStringLiteral("Local de Publicação"), QStringLiteral("DECR_VEICCOMUNICACAO"));
    data(QStringLiteral("Data do Cadastro"), QStringLiteral("DECR_DATACADASTRO"));
    const QStringList sn{QStringLiteral("S"), QStringLiteral("N")};
    lista(QStringLiteral("Altera Decreto"), QStringLiteral("DECR_ALTERA"), sn, sn);
    // the item shows the code and its meaning, the column keeps the code
    lista(QStringLiteral("Tipo Alteração"), QStringLiteral("DECR_TIPO"),
          {QString(), QStringLiteral("1-Revogada"), QStringLiteral("2-Alterada")},
          {QString(), QStringLiteral("1"), QStringLiteral("2")});
    texto(QStringLiteral("Dec.Alterado"), QStringLiteral("DECR_NUMEROALT"));
    QLineEdit* anoAlt = texto(QStringLiteral("Ano Dec.Alt."), QStringLiteral("DECR_ANOALT"));
    connect(anoAlt, &QLineEdit::editingFinished, this, [this] { protegido([this] { dbDECR_ANOALTExit(); }); });
    texto(QStringLiteral("Lei.Alterada"), QStringLiteral("LEI_NUMEROALT"));
    texto(QStringLiteral("Ano Lei Alt."), QStringLiteral("LEI_ANOALT"));
    // The name is worked out when the callback runs, from the texts then on screen. Year 2025,
    // date 10/02/2025 and number 7 give DECR_202502_00007.PDF. The cast relies on all three
    // controls being line edits.
    adicionaAnexo([this]() -> QString {
        auto txt = [this](const char* c) { return static_cast<QLineEdit*>(controle(QLatin1String(c)))->text(); };
        return NomeArquivoDecreto(txt("DECR_ANO"), txt("DECR_DATA"), txt("DECR_NUMERO"));
    });
    adicionaPublicar();
    // This edit is not bound to a column: its text lives only in the widget until aposCommit
    // passes it on, hence the explicit clearing in both hooks.
    m_edPublicar = new QLineEdit(painelRegistro());
    m_edPublicar->setObjectName(QStringLiteral("EdPublicar"));
    m_edPublicar->setMaxLength(200);
    registraExtra(QStringLiteral("EdPublicar"), m_edPublicar);
    formulario()->addRow(QStringLiteral("Descrição Resumida para Apresentar no Portal de Transparência"), m_edPublicar);

    // Starts each edit with publication off, so a tick or summary left from another record cannot
    // publish this one.
    aoEditar = [this](bool) {
        cbPublicar()->setChecked(false);
        m_edPublicar->clear();
    };
    verifica = [this] { return VerificaDecreto(Cds); };
    // The tick and the summary are read before they are reset. Nothing here looks for an earlier
    // publication, so saving twice with the box ticked publishes twice. When no usuario callback
    // is set, an empty user name is passed.
    aposCommit = [this] {
        if (cbPublicar()->isChecked())
            PublicarDecreto(m_conn, Cds, m_edPublicar->text(), usuario ? usuario() : QString(), baixaArquivo);
        cbPublicar()->setChecked(false);
        m_edPublicar->clear();
    };
}

void TFrmDecretoManual2::BtnImportarClick()
{
    // The list is searched again only when at least one decree came in; otherwise the grid stays
    // as it was.
    if (ImportarDecretos(m_conn) > 0)
        btnPesquisaClick();
}

void TFrmDecretoManual2::LocLEIClick()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA,lei_ano, LEI_NUMERO");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    // Without a chosen row the record is left untouched. With one, exigeEdicao comes before the
    // first setValue, and number and year are copied together so that they name the same law.
    if (linha) {
        exigeEdicao();
        Cds.setValue(QStringLiteral("LEI_NUMERO"), linha->value(QStringLiteral("LEI_NUMERO")));
        Cds.setValue(QStringLiteral("LEI_ANO"), linha->value(QStringLiteral("LEI_ANO")));
        vinculo().atualiza();
    }
    if (QWidget* w = controle(QStringLiteral("LEI_NUMERO")); w && w->isEnabled())
        w->setFocus();
}

// Checks the altered decree's number and year when the user leaves the year. It does nothing while
// the dataset is closed or only being browsed, since there is then no edit to correct.
void TFrmDecretoManual2::dbDECR_ANOALTExit()
{
    auto* alt = qobject_cast<QLineEdit*>(controle(QStringLiteral("DECR_ANOALT")));
    if (!alt || !Cds.active() || Cds.state() == DsState::Browse)
        return;
    auto* num = qobject_cast<QLineEdit*>(controle(QStringLiteral("DECR_NUMEROALT")));
    const std::optional<QString> msg = VerificaDecretoAlterado(m_conn, num->text(), alt->text());
    // No text back means the pair was accepted.
    if (!msg)
        return;
    MensagemOK(*msg, MsgTipo::Personalizado);
    alt->clear();
    // The column is set to null as well as the edit cleared, so the refused year does not remain
    // in the record; the cursor then goes to the number, the other half of the pair.
    Cds.setValue(QStringLiteral("DECR_ANOALT"), fb::Value());
    num->setFocus();
}

} // namespace orvek::entry
