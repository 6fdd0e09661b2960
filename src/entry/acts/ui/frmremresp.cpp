/*
 * Builds three registration screens over client datasets: the responsible's pay, the responsible
 * for a debt balance, and the responsible's period of activity. A shared helper creates the edits
 * from a table of fields, binds them to the dataset through VinculoCampos and hands back the
 * lookup buttons, which each constructor wires to its search method. A search writes the chosen
 * code into the current row; a typed code is checked against an XML list or a query. Screens that
 * use the XML list refresh its folder when shown. The activity screen also keeps radio buttons in
 * step with the row and manages a PDF attachment.
 */
#include "entry/acts/ui/frmremresp.h"

#include "entry/acts/ui/frminscdiv.h"
#include "entry/pension/ui/anexosrn.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "entry/acts/aplicacao.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ui/frmlancmanualtelas.h"
#include "docflow/udmintegra.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// One row of a screen's field table. A null exigido leaves the field optional, a null mascara
// gives a free text edit, and a null lupa means no lookup button.
struct CampoTela
{
    // Dataset field name; it is also the key under which the edit and its lookup button are
    // returned, and it gives the edit its object name, so MES becomes dbMES.
    const char* campo;
    const char* rotulo;  // on the screen
    const char* exigido; // label of the required-field message
    const char* mascara; // edit mask, "data" for a date edit
    const char* lupa;    // lookup button name
};

// Builds the edits of a screen bound to their fields, in screen order, and declares them required.
QHash<QString, QLineEdit*> montaCampos(TFrmCadastroPrev& tela, VinculoCampos& v, std::initializer_list<CampoTela> campos,
                                       QHash<QString, QToolButton*>& lupas)
{
    QHash<QString, QLineEdit*> edits;
    // This becomes the panel's layout, and the constructors fetch it back with
    // painelRegistro()->layout() to append rows of their own. A widget holds one layout, so the
    // helper must run once per screen and before those additions.
    auto* form = new QFormLayout(tela.painelRegistro());
    for (const CampoTela& c : campos) {
        const QString campo = QLatin1String(c.campo);
        auto* ed = new QLineEdit(tela.painelRegistro());
        ed->setObjectName(QStringLiteral("db") + campo);
        // "data" is a marker, not a real input mask: it sends the field to the date binding and
        // never reaches setInputMask.
        if (c.mascara && QLatin1String(c.mascara) == QLatin1String("data")) {
            v.data(ed, campo);
        } else {
            if (c.mascara)
                ed->setInputMask(QLatin1String(c.mascara));
            v.texto(ed, campo);
            // "99" is the month of the initial load (the note below the fields)
            if (campo == QLatin1String("MES"))
                DefineRegraValor(ed, RegraValor::Mes, {QStringLiteral("99")});
            else if (campo == QLatin1String("ANO"))
                DefineRegraValor(ed, RegraValor::Ano);
        }
        tela.registraControle(ed);
        edits.insert(campo, ed);
        // The form row holds the edit itself, unless a lookup button is wanted; then a container
        // takes its place and shows edit and button side by side.
        QWidget* linha = ed;
        if (c.lupa) {
            linha = new QWidget(tela.painelRegistro());
            auto* h = new QHBoxLayout(linha);
            h->setContentsMargins(0, 0, 0, 0);
            ed->setParent(linha);
            h->addWidget(ed);
            auto* b = new QToolButton(linha);
            b->setObjectName(QLatin1String(c.lupa));
            b->setText(QStringLiteral("..."));
            h->addWidget(b);
            // Keyed by field name, not by the button's object name, so callers ask for EMPRESA and
            // not for locempresa. A field without a lookup gets no entry, and value() on it would
            // give a null button.
            lupas.insert(campo, b);
        }
        // Labels carry accents and are decoded as UTF-8; reading them as Latin-1, as is done for
        // the plain ASCII names above, would garble them.
        form->addRow(QString::fromUtf8(c.rotulo), linha);
        if (c.exigido)
            tela.adicionaObrigatorio(campo, QString::fromUtf8(c.exigido), ed);
    }
    return edits;
}

// Whether the court's responsible types (TIPO_RESPONSAVEL.XML of the court program's folder, as
// the screen read it on show) hold a code; a missing file raises its error, which the handler shows.
std::function<bool(const QString&)> tipoNaLista(const QString& pastaAplic)
{
    // The folder is captured by reference on purpose. The check is built in the constructor, while
    // the folder is still empty, and must see the value that showEvent stores later. The string
    // passed in therefore has to be a member that outlives the returned function, never a
    // temporary.
    return [&pastaAplic](const QString& t) {
        return TFrmCadastroPrev::existeNoXml(pastaAplic + QStringLiteral("TIPO_RESPONSAVEL.XML"),
                                             QStringLiteral("TRESP_CODIGO"), t);
    };
}

} // namespace

// Keeps the folder as a function instead of a text, so that it is evaluated when the screen is
// shown and not when it is built.
TFrmRemResp::TFrmRemResp(TClientDataSet& cds, TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent), m_pastaAplicFn(std::move(pastaAplic))
{
    setObjectName(QStringLiteral("FrmRemResp"));
    setTitulo(QStringLiteral("Remuneração Responsável"));
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("MES"), QStringLiteral("Mês"), {}, false},
                          {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                          {QStringLiteral("LEI"), QStringLiteral("Lei"), {}, false},
                          {QStringLiteral("DTLEI"), QStringLiteral("Data Lei"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), {}, false},
                          {QStringLiteral("TIPO"), QStringLiteral("Tipo"), {}, false},
                          {QStringLiteral("DTVIG"), QStringLiteral("Vigência"), {}, false},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), QStringLiteral("###,###,##0.00"), false}});
    QHash<QString, QToolButton*> lupas;
    // In the masks each 9 takes a digit, and the underscore after the semicolon is the character
    // drawn in unfilled positions. The keys used with lupas further down must match the rows here
    // that name a lookup button.
    m_edits = montaCampos(*this, *m_vinculo,
                          {{"EMPRESA", "Entidade", "Entidade", nullptr, "locempresa"},
                           {"TIPO", "Tipo Resp.", "Tipo do Responsável", nullptr, "RzRapidFireButton1"},
                           {"MES", "Mês", "Mês", "99;_", nullptr},
                           {"ANO", "Ano", "Ano", "9999;_", nullptr},
                           {"LEI", "Lei", "Lei", nullptr, nullptr},
                           {"DTLEI", "Data Lei", "Data da Lei", "data", nullptr},
                           {"DTVIG", "Vig.Subsidio", "Data da Vigência", "data", nullptr},
                           {"VALOR", "Valor", "Valor", nullptr, nullptr}},
                          lupas);
    edit(QStringLiteral("TIPO"))->setMaxLength(2);
    edit(QStringLiteral("LEI"))->setMaxLength(10);
    // Takes the form that montaCampos installed on the panel and adds the two notes on month and
    // year under the last field. Month 99 with a year marks the initial load, and an ordinary
    // month marks a monthly entry.
    if (auto* l = qobject_cast<QFormLayout*>(painelRegistro()->layout())) {
        l->addRow(new QLabel(QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)"), painelRegistro()));
        l->addRow(new QLabel(QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)"), painelRegistro()));
    }
    adicionaEntidade(edit(QStringLiteral("EMPRESA")), nullptr, true);
    connect(lupas.value(QStringLiteral("EMPRESA")), &QToolButton::clicked, this,
            [this] { protegido([this] { pesquisaEntidade(); }); });
    connect(lupas.value(QStringLiteral("TIPO")), &QToolButton::clicked, this,
            [this] { protegido([this] { pesquisaTipo(); }); });
    // m_pastaAplic itself is passed, still empty at this point; the check reads it only when a
    // code is tested.
    adicionaCodigoDaLista(edit(QStringLiteral("TIPO")), QStringLiteral("Tipo do Responsável"), tipoNaLista(m_pastaAplic),
                          [this] { pesquisaTipo(); });
    // The flag passed in is ignored, so the focus goes to the entity whichever value it has.
    aoEntrarEdicao = [this](bool) { edit(QStringLiteral("EMPRESA"))->setFocus(); };
}

void TFrmRemResp::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // keeps the folder already read. A show asked for by the program reads it again, and without a
    // function the folder becomes empty.
    if (!e->spontaneous())
        m_pastaAplic = m_pastaAplicFn ? m_pastaAplicFn() : QString();
}

// Searches the same XML file and the same TRESP_CODIGO column that the typed-code check uses, so a
// code picked here also passes that check as long as the file is unchanged.
void TFrmRemResp::pesquisaTipo()
{
    const LinhaPesquisa l = PesquisaInternaDivida()(QStringLiteral("T.I. TIPO RESPONSÁVEL"),
                                                    m_pastaAplic + QStringLiteral("TIPO_RESPONSAVEL.XML"), this);
    if (l) {
        // Only a browsing dataset is switched to editing; a row already being included or altered
        // goes on in its present state. The switch must come before setValue, which writes into
        // that row.
        if (dataSet()->state() == DsState::Browse)
            dataSet()->edit();
        dataSet()->setValue(QStringLiteral("TIPO"), l->value(QStringLiteral("TRESP_CODIGO")).toStringOrEmpty());
    }
    // Runs with or without a choice, so the user returns to the type field. A disabled widget
    // cannot take the focus, hence the test.
    if (edit(QStringLiteral("TIPO"))->isEnabled())
        edit(QStringLiteral("TIPO"))->setFocus();
}

// Needs no folder function, unlike the other two screens, because its one lookup code is checked
// in the database and not in an XML file.
TFrmRespDiv::TFrmRespDiv(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent)
{
    setObjectName(QStringLiteral("FrmRespDiv"));
    setTitulo(QStringLiteral("Responsável Saldo Dívida"));
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
    // The column titles are left empty here; only VALOR gets a display format.
    modelo()->setColumns({{QStringLiteral("CODIGO"), {}, {}, false},
                          {QStringLiteral("CODATIV"), {}, {}, false},
                          {QStringLiteral("DATASALDO"), {}, {}, false},
                          {QStringLiteral("ORIGEM_DIVIDA"), {}, {}, false},
                          {QStringLiteral("VALOR"), {}, QStringLiteral("###,###,##0.00"), false}});
    QHash<QString, QToolButton*> lupas;
    // the field names stand between double quotes in this screen's messages
    m_edits = montaCampos(*this, *m_vinculo,
                          {{"CODATIV", "Resp.Ativ.", "\"Resp.Ativ.\"", nullptr, "locempresa"},
                           {"DATASALDO", "Data Saldo", "\"Data Saldo\"", "data", nullptr},
                           {"ORIGEM_DIVIDA", "Descrição da Origem da Dívida", "\"Origem da Dívida\"", nullptr, nullptr},
                           {"VALOR", "Valor", "\"Valor\"", nullptr, nullptr}},
                          lupas);
    edit(QStringLiteral("ORIGEM_DIVIDA"))->setMaxLength(256);
    connect(lupas.value(QStringLiteral("CODATIV")), &QToolButton::clicked, this,
            [this] { protegido([this] { pesquisaAtividade(); }); });
    // A typed activity code is looked up in ZOVEV_RESPATIV, the table that pesquisaAtividade
    // lists. If the two sources diverged, a code chosen in the search could be rejected on leaving
    // the field.
    adicionaCodigoDaLista(
        edit(QStringLiteral("CODATIV")), QStringLiteral("\"Resp.Ativ.\""),
        [this](const QString& t) {
            return existeNaConsulta(QStringLiteral("SELECT CODIGO FROM ZOVEV_RESPATIV WHERE CODIGO = :CODIGO"),
                                    QStringLiteral("CODIGO"), t);
        },
        [this] { pesquisaAtividade(); });
    aoEntrarEdicao = [this](bool) { edit(QStringLiteral("CODATIV"))->setFocus(); };
}

// Stores the CODIGO of the chosen activity period in CODATIV. With no choice the row is left
// untouched and exigeEdicao is not called.
void TFrmRespDiv::pesquisaAtividade()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisa Responsável Período Atividade");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_RESPATIV ORDER BY CODIGO");
    const LinhaPesquisa l = PesquisaCadastro()(p, this);
    if (l) {
        // Called before the value is set, and only once there is something to write.
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("CODATIV"), l->value(QStringLiteral("CODIGO")));
    }
    if (edit(QStringLiteral("CODATIV"))->isEnabled())
        edit(QStringLiteral("CODATIV"))->setFocus();
}

// Proposes the attachment's file name from the reference date alone, without touching the dataset.
// It relies on day, month and year standing at fixed positions, so the caller must pass the text
// with its separators and blanks in place.
QString TFrmRespAtiv::NomeArquivo(const QString& dataDigitada)
{
    // Characters 7 to 10 and 4 to 5 of the date as the edit shows it ("15/03/2026"); the
    // mask's blanks count as nothing.
    auto digitos = [](const QString& t) -> QString {
        QString r;
        for (QChar c : t)
            if (c.isDigit())
                r += c;
        return r;
    };
    const QString ano = digitos(dataDigitada.mid(6, 4));
    const QString mes = digitos(dataDigitada.mid(3, 2));
    // Zeros are added on the left to keep the parts at four and two digits. "15/03/2026" gives
    // RESPPA_202603_00000.PDF, a month typed as a lone 3 becomes 03, and an empty date gives
    // RESPPA_000000_00000.PDF.
    return QStringLiteral("RESPPA_") + ano.rightJustified(4, QLatin1Char('0')) + mes.rightJustified(2, QLatin1Char('0'))
           + QStringLiteral("_00000.PDF");
}

// The order of construction matters: the bindings and m_anexos come first, montaCampos then
// creates the form, and the type group, the combo and the file row are appended to it. The
// handlers set at the end use all of these.
TFrmRespAtiv::TFrmRespAtiv(TClientDataSet& cds, TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent,
                           TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent), m_pastaAplicFn(std::move(pastaAplic))
{
    setObjectName(QStringLiteral("TFrmRespAtiv"));
    setTitulo(QStringLiteral("Responsável Período Atividade - [ RESPONSAVEL_PERIODO_ATIVIDADE.XML ]"));
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
    // A caller may supply its own integration module; with null, the global dmIntegra serves.
    m_anexos = new AnexosRN(this, cds, conn, integra ? integra : dmIntegra);
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("PESS_MATRICULA"), QStringLiteral("Matricula"), {}, false},
                          {QStringLiteral("TIPO_RESP"), QStringLiteral("Tipo Resp."), {}, false},
                          {QStringLiteral("TIPO_ATIV"), QStringLiteral("Tipo Ativ."), {}, false},
                          {QStringLiteral("DATA_REF"), QStringLiteral("Data Inicio/Fim"), {}, false},
                          {QStringLiteral("ORG_CODIGO"), QStringLiteral("Orgão"), {}, false},
                          {QStringLiteral("ORDENADOR"), QStringLiteral("Ordenador"), {}, false},
                          {QStringLiteral("NOME_ARQDIGITAL_TCE"), QStringLiteral("Arquivo para o TCE"), {}, false},
                          {QStringLiteral("TPARQDIGITAL"), QStringLiteral("Tipo Arq."), {}, false}});
    QHash<QString, QToolButton*> lupas;
    // The field names stand between double quotes in this screen's messages.
    m_edits = montaCampos(*this, *m_vinculo,
                          {{"PESS_MATRICULA", "Responsável", "\"Responsável\"", nullptr, "locempresa"},
                           {"TIPO_RESP", "Tipo Resp.", "\"Tipo Responsável\"", nullptr, "Loctipo"},
                           {"DATA_REF", "Data Inicio/Fim", "\"Data Inicio/Fim\"", "data", nullptr},
                           {"ORG_CODIGO", "Orgão", "\"Orgão\"", nullptr, "LocOrgao"}},
                          lupas);
    edit(QStringLiteral("PESS_MATRICULA"))->setMaxLength(10);
    edit(QStringLiteral("TIPO_RESP"))->setMaxLength(2);
    edit(QStringLiteral("ORG_CODIGO"))->setMaxLength(2);
    // The form created by montaCampos; the rows that the field table cannot describe are added to
    // it below.
    auto* form = qobject_cast<QFormLayout*>(painelRegistro()->layout());

    m_grupo = new QGroupBox(QStringLiteral("Tipo de Atividade"), painelRegistro());
    m_grupo->setObjectName(QStringLiteral("RgTipoAtiv"));
    auto* lg = new QHBoxLayout(m_grupo);
    auto* botoes = new QButtonGroup(m_grupo);
    const QStringList rotulos = {QStringLiteral("Início"), QStringLiteral("Fim"), QStringLiteral("Permanece")};
    for (int i = 0; i < rotulos.size(); ++i) {
        auto* r = new QRadioButton(rotulos.at(i), m_grupo);
        // Button ids start at 1 because they are the codes stored in TIPO_ATIV: 1 for Início, 2
        // for Fim, 3 for Permanece. mostraTipo uses the same i + 1 rule, so reordering the labels
        // would change the meaning of stored rows.
        botoes->addButton(r, i + 1);
        lg->addWidget(r);
        m_tipos.append(r);
    }
    // The group starts disabled, and the stateChanged handler enables it once the dataset leaves
    // browsing.
    m_grupo->setEnabled(false);
    form->addRow(QString(), m_grupo);
    // idClicked answers clicks and not setChecked, so mostraTipo can mark a button without writing
    // the value back to the row.
    connect(botoes, &QButtonGroup::idClicked, this, [this](int id) {
        // A click is stored only in an open dataset that is not browsing; otherwise the row stays
        // as it is.
        if (dataSet()->active() && dataSet()->state() != DsState::Browse)
            dataSet()->setValue(QStringLiteral("TIPO_ATIV"), QString::number(id));
    });
    // The radio buttons are not bound through VinculoCampos, so the screen follows the dataset
    // itself: a change of current row, a reset of the data and a change within a row each refresh
    // them.
    connect(dataSet(), &TClientDataSet::currentChanged, this, [this] { mostraTipo(); });
    connect(dataSet(), &TClientDataSet::dataReset, this, [this] { mostraTipo(); });
    connect(dataSet(), &TClientDataSet::rowChanged, this, [this] { mostraTipo(); });
    // Enabled only while a row is being included or altered.
    connect(dataSet(), &TClientDataSet::stateChanged, this, [this] {
        m_grupo->setEnabled(dataSet()->state() != DsState::Browse);
        mostraTipo();
    });

    m_ordenador = new QComboBox(painelRegistro());
    m_ordenador->setObjectName(QStringLiteral("DBComboBox1"));
    // Both lists hold the same two texts, so what the user sees is what the field keeps. They must
    // go on matching the NÃO that onNewRecord sets.
    m_vinculo->lista(m_ordenador, QStringLiteral("ORDENADOR"), {QStringLiteral("SIM"), QStringLiteral("NÃO")},
                     {QStringLiteral("SIM"), QStringLiteral("NÃO")});
    registraControle(m_ordenador);
    form->addRow(QStringLiteral("Ordenador"), m_ordenador);

    auto* linha = new QWidget(painelRegistro());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* nome = new QLineEdit(linha);
    nome->setObjectName(QStringLiteral("DBEdit5"));
    nome->setMaxLength(50);
    m_vinculo->texto(nome, QStringLiteral("NOME_ARQDIGITAL_TCE"));
    // Added by hand because montaCampos did not create this edit, whose row carries two buttons
    // instead of one lookup.
    m_edits.insert(QStringLiteral("NOME_ARQDIGITAL_TCE"), nome);
    auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
    escolhe->setObjectName(QStringLiteral("sbArqDigital"));
    // Inside a dialog a push button is auto-default, and Enter in a field could then press it;
    // this turns that off here and for the view button.
    escolhe->setAutoDefault(false);
    auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
    ver->setObjectName(QStringLiteral("SpeedButton1"));
    ver->setAutoDefault(false);
    h->addWidget(nome);
    h->addWidget(escolhe);
    h->addWidget(ver);
    form->addRow(QStringLiteral("Nome do Arquivo para o TCE ( Exemplo: \"RESPPA_AAAAMM_99999.PDF\" )"), linha);
    TAnexoConfig c;
    c.pasta = QStringLiteral("ZOVEV_PDF");
    c.limitaTamanho = false;
    c.msgSemAnexo = QStringLiteral("Não existe anexo para visualizar!");
    QLineEdit* edReferencia = edit(QStringLiteral("DATA_REF"));
    // The name is worked out when it is asked for, from the date shown at that moment. displayText
    // keeps the mask's blanks, while text() drops them and would shift the positions NomeArquivo
    // reads in a half-typed date.
    TAnexoDigital& a
        = m_anexos->adiciona(c, nome, escolhe, ver, [edReferencia] { return NomeArquivo(edReferencia->displayText()); });
    // Lets the attachment code refresh the bound edits after it has changed the row.
    a.atualizaTela = [this] { m_vinculo->atualiza(); };

    // New rows start as Início and not ordenador. The handler sits on the dataset, not on the
    // screen, and captures nothing, so it works only with the row set it is handed.
    cds.onNewRecord = [](TClientDataSet& r) {
        r.setValue(QStringLiteral("TIPO_ATIV"), QStringLiteral("1"));
        r.setValue(QStringLiteral("ORDENADOR"), QStringLiteral("NÃO"));
    };
    connect(lupas.value(QStringLiteral("PESS_MATRICULA")), &QToolButton::clicked, this,
            [this] { protegido([this] { pesquisaResponsavel(); }); });
    connect(lupas.value(QStringLiteral("TIPO_RESP")), &QToolButton::clicked, this,
            [this] { protegido([this] { pesquisaTipo(); }); });
    connect(lupas.value(QStringLiteral("ORG_CODIGO")), &QToolButton::clicked, this,
            [this] { protegido([this] { pesquisaOrgao(); }); });
    // Leaving a code that is not registered opens its lookup (the codes are texts).
    auto naTabela = [this](const QString& sql) {
        // The query text is copied into the check, since the argument of naTabela is a temporary
        // that is gone by the time a code is tested. this is kept for the connection.
        return [this, sql](const QString& t) {
            TFDQuery q(conexao());
            q.setSQL(sql);
            // The typed code goes in as a parameter and as text, so quotes in it cannot alter the
            // statement and leading zeros are kept.
            q.setParam(QStringLiteral("V"), fb::Value(t));
            q.open();
            // Right after opening, not being at the end means at least one row matched; FIRST 1 in
            // the statements stops the search there.
            return !q.eof();
        };
    };
    adicionaCodigoDaLista(edit(QStringLiteral("PESS_MATRICULA")), QStringLiteral("\"Responsável\""),
                          naTabela(QStringLiteral("SELECT FIRST 1 PESS_MATRICULA FROM ZOVEV_RESP WHERE PESS_MATRICULA = :V")),
                          [this] { pesquisaResponsavel(); });
    adicionaCodigoDaLista(edit(QStringLiteral("ORG_CODIGO")), QStringLiteral("\"Orgão\""),
                          naTabela(QStringLiteral("SELECT FIRST 1 ORGAO FROM TABORGAO WHERE ORGAO = :V")),
                          [this] { pesquisaOrgao(); });
    // The type is the one code on this screen checked against the XML list, through the folder
    // member that showEvent fills.
    adicionaCodigoDaLista(edit(QStringLiteral("TIPO_RESP")), QStringLiteral("\"Tipo Responsável\""),
                          tipoNaLista(m_pastaAplic), [this] { pesquisaTipo(); });
    // The attachment state is started before the fields are refreshed, and the focus goes last to
    // the first field.
    aoEntrarEdicao = [this](bool) {
        m_anexos->iniciaEdicao();
        m_vinculo->atualiza();
        edit(QStringLiteral("PESS_MATRICULA"))->setFocus();
    };
    // Completes the row's entity and then sends the attachment; the result of envia is the result
    // of the whole validation.
    validacoes = [this] {
        // the period belongs to the responsible's entity (the client's own when the responsible
        // names none), as the stored periods do; an entity already kept stays
        TClientDataSet& periodo = *dataSet();
        // Does nothing when the dataset has no EMPRESA column or the entity is already filled, so
        // altering an old period does not move it to another entity.
        if (periodo.fieldIndex(QStringLiteral("EMPRESA")) >= 0 && periodo.isNull(QStringLiteral("EMPRESA"))) {
            QList<QList<fb::Value>> l = LinhasConsulta(
                *conexao(),
                QStringLiteral("SELECT FIRST 1 EMPRESA FROM ZOVEV_RESP WHERE PESS_MATRICULA = ? AND EMPRESA IS NOT NULL"),
                {periodo.value(QStringLiteral("PESS_MATRICULA"))});
            // Second choice, used when the responsible is unknown or has no entity: the first
            // entity found in CADCLI.
            if (l.isEmpty())
                l = LinhasConsulta(*conexao(),
                                   QStringLiteral("SELECT FIRST 1 EMPRESA FROM CADCLI WHERE EMPRESA IS NOT NULL"), {});
            // If neither query finds an entity, EMPRESA stays null and the validation still goes
            // on to the attachment.
            if (!l.isEmpty())
                periodo.setValue(QStringLiteral("EMPRESA"), l.first().value(0));
        }
        return m_anexos->envia();
    };
    m_anexos->instalaNaTela();
}

// The folder is read before the base class handles the event, and the fields and radio buttons are
// refreshed after it. Those refreshes also run for spontaneous shows, while the folder, the
// integration display and the disabling of the group belong to shows made by the program.
void TFrmRespAtiv::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        m_anexos->mostraIntegracao();
        m_pastaAplic = m_pastaAplicFn ? m_pastaAplicFn() : QString();
        m_grupo->setEnabled(false);
    }
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
    mostraTipo();
}

// Reads TIPO_ATIV from the current row and marks the matching radio button; it only changes the
// display, never the dataset.
void TFrmRespAtiv::mostraTipo()
{
    // A closed or empty dataset gives 0, and so does a blank or non-numeric text, since toInt
    // returns 0 on failure. No button stands for 0.
    const int tipo = dataSet()->active() && !dataSet()->isEmpty()
                         ? dataSet()->value(QStringLiteral("TIPO_ATIV")).toStringOrEmpty().toInt()
                         : 0;
    for (int i = 0; i < m_tipos.size(); ++i) {
        // Holds back this button's signals until the end of the pass, so that showing a row is not
        // taken for a change by the user.
        QSignalBlocker b(m_tipos.at(i));
        m_tipos.at(i)->setAutoExclusive(false);
        // Position i stands for code i + 1: with "3" stored, the button at index 2, Permanece, is
        // checked.
        m_tipos.at(i)->setChecked(tipo == i + 1);
        m_tipos.at(i)->setAutoExclusive(true);
    }
}

// Lists ZOVEV_RESP by name but stores the PESS_MATRICULA, the column that the typed-code check
// queries in the same table. The focus returns to the field even when nothing was chosen.
void TFrmRespAtiv::pesquisaResponsavel()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisa Responsáveis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_RESP ORDER BY NOME");
    const LinhaPesquisa l = PesquisaCadastro()(p, this);
    if (l) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("PESS_MATRICULA"), l->value(QStringLiteral("PESS_MATRICULA")));
    }
    if (edit(QStringLiteral("PESS_MATRICULA"))->isEnabled())
        edit(QStringLiteral("PESS_MATRICULA"))->setFocus();
}

// Uses the same XML file as the check on TIPO_RESP and stores the code as text, empty if the
// chosen line has none. Unlike pesquisaResponsavel, it does not move the focus.
void TFrmRespAtiv::pesquisaTipo()
{
    const LinhaPesquisa l = PesquisaInternaDivida()(QStringLiteral("T.I. TIPO DE RESPONSÁVEL"),
                                                    m_pastaAplic + QStringLiteral("TIPO_RESPONSAVEL.XML"), this);
    if (l) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("TIPO_RESP"), l->value(QStringLiteral("TRESP_CODIGO")).toStringOrEmpty());
    }
}

void TFrmRespAtiv::pesquisaOrgao()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisa Orgão");
    // DISTINCT merges repeated pairs of code and name; a code recorded under two names still shows
    // twice, and either line stores the same ORGAO.
    p.sql = QStringLiteral("SELECT DISTINCT ORGAO, NOME FROM TABORGAO ORDER BY ORGAO");
    const LinhaPesquisa l = PesquisaCadastro()(p, this);
    if (l) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("ORG_CODIGO"), l->value(QStringLiteral("ORGAO")));
    }
}

// Registers a factory under each screen's class name. DM is used only when a factory runs, so the
// data module must exist by the time a screen is opened, not at registration.
void RegistraTelasRemResp()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmRemResp"), [](QWidget* dono) -> QWidget* {
        // PastaAplicDoPrograma is passed as a function, without calling it, which lets the screen
        // ask for the folder again each time the program shows it. dono becomes the Qt parent,
        // which deletes the screen with itself.
        return new TFrmRemResp(DM->Cadeias().cds(QStringLiteral("CdsRem")), DM->Conexao, PastaAplicDoPrograma, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TFrmRespAtiv"), [](QWidget* dono) -> QWidget* {
        // The integration module is left to its default argument here.
        return new TFrmRespAtiv(DM->Cadeias().cds(QStringLiteral("CdsRespAtiv")), DM->Conexao, PastaAplicDoPrograma, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TFrmRespDiv"), [](QWidget* dono) -> QWidget* {
        return new TFrmRespDiv(DM->Cadeias().cds(QStringLiteral("CdsRespDiv")), DM->Conexao, dono);
    });
}

} // namespace orvek::entry
