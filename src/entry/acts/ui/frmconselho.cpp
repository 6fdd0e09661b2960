/*
 * Edits municipal councils in two layers. RegistroConselho builds and binds the fields on a given
 * registration screen and holds the searches, the checks and the numbering; TFrmConselho supplies
 * the grid, the options and the moments at which these run. The council types come from a court
 * table read when the screen is shown, and the label beside the type is looked up in that copy. On
 * confirming, the checks run first and a new row gets its code last.
 */
#include "entry/acts/ui/frmconselho.h"

#include "entry/pension/ui/frmprev.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/shared/mensagens.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

// Becomes a child of the screen, so it is deleted with it, and keeps references to the screen and
// the connection, which must both outlive it. The screen needs its dataset before this runs, since
// the fields are bound here.
RegistroConselho::RegistroConselho(TFrmCadastroPrev& tela, TFDConnection& conn, const Opcoes& opcoes)
    : QObject(&tela), m_tela(tela), m_conn(conn), m_opcoes(opcoes)
{
    // An empty folder until the owner puts its own function here.
    pastaAplic = [] { return QString(); };
    TClientDataSet& cds = *tela.dataSet();
    m_vinculo = new VinculoCampos(cds, this);
    QWidget* painel = tela.painelRegistro();
    auto* form = new QFormLayout(painel);
    // The star is added to the optional fields' labels only when there is a note to explain it;
    // without a note both are left out.
    const QString opcional = opcoes.notaOpcionais.isEmpty() ? QString() : QStringLiteral(" (*)");
    // Creates, binds and registers a field and adds its row, so the order of the calls is the
    // order on the form. The field is returned for callers that go on to adjust it, as the code
    // does.
    auto texto = [&](const QString& rotulo, const QString& campo, const char* nome) -> QLineEdit* {
        auto* ed = new QLineEdit(painel);
        ed->setObjectName(QLatin1String(nome));
        m_vinculo->texto(ed, campo);
        tela.registraControle(ed);
        form->addRow(rotulo, ed);
        return ed;
    };
    auto linha = [painel] {
        auto* l = new QWidget(painel);
        auto* h = new QHBoxLayout(l);
        h->setContentsMargins(0, 0, 0, 0);
        return std::pair{l, h};
    };
    if (opcoes.mostraCodigo) {
        QLineEdit* codigo = texto(QStringLiteral("Código"), QStringLiteral("CODIGO"), "DbCodigo");
        codigo->setProperty("tag", 99); // never editable
        codigo->setReadOnly(true);
    }
    QPushButton* loc = nullptr;
    // Fills m_empresa and the button pointer; the binding and registration below depend on it
    // having run.
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painel, &m_empresa, &loc));
    m_vinculo->texto(m_empresa, QStringLiteral("EMPRESA"));
    tela.registraControle(m_empresa);
    tela.adicionaEntidade(m_empresa, loc, opcoes.verificaEntidade);
    {
        auto [l, h] = linha();
        auto* tipo = new QLineEdit(l);
        tipo->setObjectName(QStringLiteral("DbTipoConselho"));
        m_vinculo->texto(tipo, QStringLiteral("TIPO_CONSELHO"));
        tela.registraControle(tipo);
        auto* locTipo = new QPushButton(QStringLiteral("..."), l);
        locTipo->setObjectName(QStringLiteral("Loctipo"));
        locTipo->setAutoDefault(false);
        m_labTipo = new QLabel(l);
        m_labTipo->setObjectName(QStringLiteral("LabTipoConselho"));
        h->addWidget(tipo);
        h->addWidget(locTipo);
        h->addWidget(m_labTipo, 1);
        form->addRow(QStringLiteral("Tipo de Conselho"), l);
        // The label follows the type while it is typed; the search for an unknown code waits until
        // editing is finished.
        connect(tipo, &QLineEdit::textChanged, this, [this] { mostraTipo(); });
        connect(tipo, &QLineEdit::editingFinished, this, [this] { m_tela.protegido([this] { DbTipoConselhoExit(); }); });
        tela.adicionaCodigoDaLista(tipo, QStringLiteral("Tipo de Conselho"),
                                   [this](const QString& t) { return tipoNaLista(t); });
        connect(locTipo, &QPushButton::clicked, this, [this] { m_tela.protegido([this] { LoctipoClick(); }); });
    }
    texto(QStringLiteral("Nome do Conselho") + opcional, QStringLiteral("NOME_CONSELHO"), "DbNomeConselho");
    auto* natureza = new QComboBox(painel);
    natureza->setObjectName(QStringLiteral("DbNatureza"));
    const QStringList naturezas{QStringLiteral("01-Fiscal"), QStringLiteral("02-Curador"), QStringLiteral("03-Administrativo"),
                                QStringLiteral("04-Deliberativo"), QStringLiteral("05-Consultivo")};
    m_vinculo->lista(natureza, QStringLiteral("NATUREZA"), naturezas, naturezas);
    tela.registraControle(natureza);
    form->addRow(QStringLiteral("Natureza"), natureza);
    texto(QStringLiteral("Lei Número"), QStringLiteral("LEI_NUMERO"), "DbLei_Numero");
    {
        auto [l, h] = linha();
        auto* ano = new QLineEdit(l);
        ano->setObjectName(QStringLiteral("DbAnoLei"));
        ano->setMaxLength(4);
        m_vinculo->texto(ano, QStringLiteral("ANOLEI"));
        tela.registraControle(ano);
        auto* locLei = new QPushButton(QStringLiteral("..."), l);
        locLei->setObjectName(QStringLiteral("LocLEI"));
        locLei->setAutoDefault(false);
        h->addWidget(ano);
        h->addWidget(locLei);
        form->addRow(QStringLiteral("Ano Lei"), l);
        connect(locLei, &QPushButton::clicked, this, [this] { m_tela.protegido([this] { LocLEIClick(); }); });
    }
    // The labels may hold accents and are read as UTF-8; column and object names are plain ASCII,
    // for which Latin-1 is enough. These two are bound as dates, not as text.
    for (const auto& [rotulo, campo, nome] : {std::tuple{"Data Inicio", "DATAINICIO", "DbDataInicio"},
                                              std::tuple{"Data Vigência", "DATA_VIGENCIA", "DbDataVigencia"}}) {
        auto* ed = new QLineEdit(painel);
        ed->setObjectName(QLatin1String(nome));
        m_vinculo->data(ed, QLatin1String(campo));
        tela.registraControle(ed);
        form->addRow(QString::fromUtf8(rotulo), ed);
    }
    texto(QStringLiteral("Telefone do Conselho") + opcional, QStringLiteral("TELEFONE"), "DbTelefone");
    texto(QStringLiteral("Celular do Conselho") + opcional, QStringLiteral("CELULAR"), "DbCelular");
    texto(QStringLiteral("Email do Conselho") + opcional, QStringLiteral("EMAIL"), "DbEmail");
    if (!opcoes.notaOpcionais.isEmpty())
        form->addRow(new QLabel(opcoes.notaOpcionais, painel));

    // The label follows the current row (the court table is read once, on show).
    connect(&cds, &TClientDataSet::currentChanged, this, [this] { mostraTipo(); });
}

QWidget* RegistroConselho::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// Has to run after the folder function is set. The table is read before the label is refreshed,
// because the label takes its text from it.
void RegistroConselho::carregaTipos()
{
    // If the reading throws, the assignment does not happen and the earlier table stays. The test
    // of pastaAplic covers a function that was set to empty, which could not be called.
    m_tela.protegido([this] { m_tipos = TiposConselho(pastaAplic ? pastaAplic() : QString()); });
    m_vinculo->atualiza();
    mostraTipo();
}

// Shows the text for the type held by the current row. A closed dataset or an empty code gives a
// blank label.
void RegistroConselho::mostraTipo()
{
    TClientDataSet& c = *m_tela.dataSet();
    const QString codigo = c.active() ? c.value(QStringLiteral("TIPO_CONSELHO")).toStringOrEmpty().trimmed() : QString();
    // A code the table does not have also ends in a blank label, because value() returns an empty
    // text for an unknown key. The code goes through CodigoTipoConselho here as in the other
    // lookups, so that all use the same form of key.
    m_labTipo->setText(codigo.isEmpty() ? QString() : m_tipos.value(CodigoTipoConselho(codigo)));
}

// Copies number and year of the picked law into the row. Which laws are offered is decided by the
// owner's SQL in the options. Cancelling changes nothing but the focus.
void RegistroConselho::LocLEIClick()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = m_opcoes.sqlLeis;
    if (const LinhaPesquisa l = PesquisaCadastro()(p, &m_tela)) {
        m_tela.exigeEdicao();
        m_tela.dataSet()->setValue(QStringLiteral("LEI_NUMERO"), l->value(QStringLiteral("LEI_NUMERO")));
        m_tela.dataSet()->setValue(QStringLiteral("ANOLEI"), l->value(QStringLiteral("LEI_ANO")));
        m_vinculo->atualiza();
    }
    if (QWidget* w = controle(QStringLiteral("LEI_NUMERO")); w && w->isEnabled())
        w->setFocus();
}

// Has three outcomes for a code being edited: one in the table gets its text, one that tipoNaLista
// accepts is left alone, and any other leads to the type search through pesquisaNaSaida.
void RegistroConselho::DbTipoConselhoExit()
{
    m_labTipo->clear();
    TClientDataSet& c = *m_tela.dataSet();
    const QString codigo = c.active() ? c.value(QStringLiteral("TIPO_CONSELHO")).toStringOrEmpty().trimmed() : QString();
    // In Browse the user is merely passing through the field, so no search may open.
    if (codigo.isEmpty() || c.state() == DsState::Browse)
        return;
    // a court table that could not be read offers nothing to choose from: no lookup then
    if (m_tipos.contains(CodigoTipoConselho(codigo)))
        m_labTipo->setText(m_tipos.value(CodigoTipoConselho(codigo)));
    else if (!tipoNaLista(codigo))
        m_tela.pesquisaNaSaida(qobject_cast<QLineEdit*>(controle(QStringLiteral("TIPO_CONSELHO"))),
                               [this] { LoctipoClick(); });
}

void RegistroConselho::LoctipoClick()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("T.I. TIPO CONSELHO MUNICIPAL");
    // Folder and file name are joined with no separator, so the folder has to end in one, as
    // "aplic/" does. An empty folder leaves the bare file name.
    p.arquivoXml = (pastaAplic ? pastaAplic() : QString()) + QStringLiteral("TIPO_CONSELHO_MUNICIPAL.XML");
    if (const LinhaPesquisa l = PesquisaCadastro()(p, &m_tela)) {
        m_tela.exigeEdicao();
        // Stored without surrounding blanks, the same form in which the code is read back for the
        // label.
        m_tela.dataSet()->setValue(QStringLiteral("TIPO_CONSELHO"),
                                   l->value(QStringLiteral("TCMUNIC_CODIGO")).toStringOrEmpty().trimmed());
        m_vinculo->atualiza();
        // Comes after the write, since the label reads the dataset and not the field.
        mostraTipo();
    }
    if (QWidget* w = controle(QStringLiteral("TIPO_CONSELHO")); w && w->isEnabled())
        w->setFocus();
}

// Reports the first failure, with its text, column and kind of message, and neither shows it nor
// moves the focus; that is left to the caller. The law is looked up only after all mandatory
// fields are found filled in.
std::optional<FalhaCampo> RegistroConselho::verifica() const
{
    const TClientDataSet& c = *m_tela.dataSet();
    auto vazio = [&c](const char* campo) { return c.value(QLatin1String(campo)).toStringOrEmpty().trimmed().isEmpty(); };
    // The order here is the order of the questions, and it is not that of the form: the start date
    // is asked for before the law. With just the entity filled in, the result is "Campo Tipo de
    // Conselho Obrigatório!!!".
    const struct
    {
        const char* campo;
        const char* rotulo;
    } obrigatorios[] = {{"EMPRESA", "Entidade"},       {"TIPO_CONSELHO", "Tipo de Conselho"}, {"NATUREZA", "Natureza"},
                        {"DATAINICIO", "Data Início"}, {"LEI_NUMERO", "Lei Número"},          {"ANOLEI", "Ano Lei"}};
    for (const auto& o : obrigatorios)
        if (vazio(o.campo))
            return FalhaCampo{QStringLiteral("Campo ") + QString::fromUtf8(o.rotulo) + QStringLiteral(" Obrigatório!!!"),
                              QLatin1String(o.campo), MsgTipo::Aviso};
    // any entity's law of that number and year (the register compares them as numbers)
    if (!LeiCadastrada(m_conn, c.value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty(),
                       c.value(QStringLiteral("ANOLEI")).toStringOrEmpty()))
        return FalhaCampo{QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"),
                          QStringLiteral("LEI_NUMERO"), MsgTipo::Erro};
    // No value means the row may be saved.
    return std::nullopt;
}

void RegistroConselho::foca(const QString& campo) const
{
    // A column without a control on the form is passed over.
    if (QWidget* w = controle(campo))
        w->setFocus();
}

// Gives a new row the next code and leaves a stored row's code alone. It asks for a number at each
// call, so confirming again after a refused save does not insist on the same one.
void RegistroConselho::numeraSeNovo() const
{
    TClientDataSet& c = *m_tela.dataSet();
    // New means still being inserted, or already posted to the dataset but kept there as an
    // inserted row; the state alone would miss the second case.
    if (c.state() == DsState::Insert || c.updateStatus() == RowStatus::Inserted)
        c.setValue(QStringLiteral("CODIGO"), ProximoCodigoConselho(m_conn));
}

TFrmConselho::TFrmConselho(TClientDataSet& CdsConselho, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsConselho, &conn, parent), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmConselho"));
    setTitulo(QStringLiteral("Lançamento de Conselhos Municipais"));
    // Starts out as an empty folder; the owner of the screen sets the real one before showing it,
    // because the types are read on show.
    pastaAplic = [] { return QString(); };
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("TIPO_CONSELHO"), QStringLiteral("Tipo"), {}, false},
                          {QStringLiteral("NATUREZA"), QStringLiteral("Natureza"), {}, false},
                          {QStringLiteral("DATAINICIO"), QStringLiteral("Data de Inicio"), {}, false},
                          {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei"), {}, false},
                          {QStringLiteral("ANOLEI"), QStringLiteral("Ano da Lei"), {}, false}});
    m_registro
        = new RegistroConselho(*this, conn,
                               {.mostraCodigo = true,
                                .verificaEntidade = true,
                                .sqlLeis = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA,lei_ano, LEI_NUMERO"),
                                .notaOpcionais = QString()});
    // Forwards to the screen's own function at the time of the call, so a folder set after the
    // constructor is still used; a copy taken here would keep the empty one.
    m_registro->pastaAplic = [this] { return pastaAplic ? pastaAplic() : QString(); };

    aoEntrarEdicao = [this](bool novo) {
        m_registro->vinculo().atualiza();
        // A new row has no type yet, so the text of the row that was current before must not stay
        // beside it.
        if (novo)
            m_registro->LabTipoConselho()->clear();
        // The entity is the first field that can be typed in, as the code is read-only.
        m_registro->entidade()->setFocus();
    };
    // Combines the parts: look for a failure, show it, put the focus on its field, and refuse. The
    // code is assigned only once nothing failed, so a rejected row does not ask for a number.
    validacoes = [this] {
        if (const std::optional<FalhaCampo> f = m_registro->verifica()) {
            MensagemOK(f->texto, f->tipo);
            m_registro->foca(f->campo);
            return false;
        }
        // the unique key refuses a code another station took
        m_registro->numeraSeNovo();
        return true;
    };
}

void TFrmConselho::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. The table is read when the program itself shows the screen; otherwise refreshing
    // the label is enough.
    if (!e->spontaneous())
        m_registro->carregaTipos();
    else
        m_registro->mostraTipo();
}

} // namespace orvek::entry
