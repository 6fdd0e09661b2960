/*
 * Builds four data-entry screens for public bidding plans (plans, their situations, the documents
 * of a situation and the bids that came from a plan) on one shared base that ties edits and lists
 * to dataset columns. A constructor lays out the fields, then fills the hooks aoEntrarEdicao,
 * which prepares the controls for a record, and validacoes, which accepts or refuses a save. User
 * input goes through the binding into the current dataset row, and the checks read that row rather
 * than the controls, so pending input must be written before they run. Attachments are handled by
 * a group object created with the first file field, and sending them is the last step of a
 * validation. Handlers that may raise an error run inside protegido, whose result tells whether
 * the work went through.
 */
#include "entry/acts/ui/frmproclicitplan.h"

#include "entry/acts/aplicacao.h"
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frmlocplanejamento.h"
#include "entry/acts/ui/saidacampo.h"
#include "entry/pension/ui/anexosrn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "docflow/udmintegra.h"
#include "docflow/ui/anexoui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const QString kAtencao = QStringLiteral("Atenção");

} // namespace

// --- shared -------------------------------------------------------------------------------------

TFrmCadastroCampos::TFrmCadastroCampos(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent)
{
    setWindowTitle(QStringLiteral("ZOV - EV"));
    // Has to exist before the first campoTexto or campoLista call, since both bind through it. The
    // situation-exit handlers also look for bindings with findChildren, which is how they reach
    // this one.
    m_vinculo = new VinculoCampos(cds, this);
    // The layout installs itself on the record panel. Derived constructors fetch it back with
    // layout() and a static_cast to QFormLayout, so another layout type here would make those
    // casts invalid.
    new QFormLayout(painelRegistro());
}

// Creates an edit, binds it to the column as text or as date, and files it under the column name
// for edit(). With a null f the edit gets no row of its own; the caller must then place it, as
// botaoLateral and montaArquivo do.
QLineEdit* TFrmCadastroCampos::campoTexto(QFormLayout* f, const QString& campo, const QString& rotulo, bool ehData)
{
    auto* ed = new QLineEdit(painelRegistro());
    // The two-letter prefix is part of a rule: montaChavePlano recovers the column name from the
    // object name by dropping its first two characters.
    ed->setObjectName(QStringLiteral("db") + campo);
    if (ehData)
        m_vinculo->data(ed, campo);
    else
        m_vinculo->texto(ed, campo);
    registraControle(ed);
    m_edits.insert(campo, ed);
    if (f)
        f->addRow(rotulo, ed);
    return ed;
}

// List counterpart of campoTexto. Texts and stored codes are paired by position, so both lists
// need the same length and order: in CONTRATOVIAVEL the text "Sim" goes with the code "S". Unlike
// campoTexto it needs a layout, because the row is added without a check for null.
QComboBox* TFrmCadastroCampos::campoLista(QFormLayout* f, const QString& campo, const QString& rotulo,
                                          const ListaCodigos& lista)
{
    auto* cb = new QComboBox(painelRegistro());
    cb->setObjectName(QStringLiteral("Combo") + campo);
    m_vinculo->lista(cb, campo, lista.itens, lista.valores);
    registraControle(cb);
    m_combos.insert(campo, cb);
    f->addRow(rotulo, cb);
    return cb;
}

// Puts an existing edit and a "..." button side by side in one form row. The edit should come from
// campoTexto with a null layout, or it would already have a row. The button does nothing until the
// caller connects it, through the returned pointer or later by its name.
QAbstractButton* TFrmCadastroCampos::botaoLateral(QFormLayout* f, QLineEdit* ed, const QString& rotulo, const QString& nome)
{
    auto* linha = new QWidget(painelRegistro());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    // The edit was created directly on the record panel and has to move into the row widget, so
    // that it is laid out and shown with the button.
    ed->setParent(linha);
    h->addWidget(ed);
    auto* b = new QToolButton(linha);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    h->addWidget(b);
    f->addRow(rotulo, linha);
    m_botoes.insert(nome, b);
    return b;
}

// Adds the six fields that identify a plan, shared by the plan, situation and bid screens.
// comPesquisaPlano only adds the search button beside the year; the constructor that asks for it
// must connect it to pesquisaPlano.
void TFrmCadastroCampos::montaChavePlano(QFormLayout* f, bool comPesquisaPlano, const QString& rotuloSituacao)
{
    QLineEdit* empresa = campoTexto(nullptr, QStringLiteral("EMPRESA"), {});
    QAbstractButton* loc = botaoLateral(f, empresa, QStringLiteral("Entidade"), QStringLiteral("locempresa"));
    adicionaEntidade(empresa, nullptr, true);
    connect(loc, &QAbstractButton::clicked, this, [this] { protegido([this] { pesquisaEntidade(); }); });
    QLineEdit* numero = campoTexto(f, QStringLiteral("NUMERO"), QStringLiteral("Número"));
    QLineEdit* ano = campoTexto(nullptr, QStringLiteral("ANO"), {});
    if (comPesquisaPlano)
        botaoLateral(f, ano, QStringLiteral("Ano"), QStringLiteral("locplanejamento"));
    else
        f->addRow(QStringLiteral("Ano"), ano);
    // number and year keep only their digits
    for (QLineEdit* ed : {numero, ano})
        connect(ed, &QLineEdit::editingFinished, this, [this, ed] {
            // Leaving the edit in view mode, or when the key is locked on an existing row, must
            // not write to the dataset.
            if (!ed->isEnabled() || dataSet()->state() == DsState::Browse)
                return;
            const QString d = ApenasDigitos(ed->text());
            // Text that is already clean causes no write and no refresh. "2026" stops here, while
            // "2026/A" goes on and becomes "2026".
            if (d == ed->text())
                return;
            protegido([&] {
                // The column comes from the object name: "dbNUMERO" gives NUMERO. Input without a
                // single digit is stored as null, so checaChavePlano later reports the field as
                // missing.
                dataSet()->setValue(ed->objectName().mid(2), d.isEmpty() ? fb::Value() : fb::Value(d));
                m_vinculo->atualiza();
            });
        });
    QComboBox* modalidade
        = campoLista(f, QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), ModalidadesPlanejamento());
    QLineEdit* publicacao = campoTexto(f, QStringLiteral("DTPUBLIC"), QStringLiteral("Data Publicação"), true);
    QComboBox* situacao = campoLista(f, QStringLiteral("SITUACAO"), rotuloSituacao, SituacoesPlanejamento());
    // The order must match the steps in checaChavePlano, which finds the control to focus by its
    // index here. The same list says which controls are locked when an existing row is edited.
    m_chaves = {empresa, numero, ano, modalidade, publicacao, situacao};
}

// Attachment settings shared by the plan, situation and document screens. usaServico is the one
// that differs: it also decides, through m_comServico, whether showEvent asks for the integration
// state to be shown.
TAnexoConfig TFrmCadastroCampos::anexoPlano(bool usaServico)
{
    TAnexoConfig c;
    c.pasta = QStringLiteral("ZOVEV_PDF");
    c.usaServico = usaServico;
    c.limitaTamanho = false;
    c.colunaNome = QStringLiteral("NOMEARQ");
    c.perguntaSubstituir = false;
    c.msgSemAnexo = QStringLiteral("Não existe anexo para visualizar!");
    return c;
}

// File row for the plan and situation screens, which differ only in the name's prefix. A null
// integra falls back to the global dmIntegra, so a caller that wants no integration must use
// montaArquivo directly, as the document screen does.
TAnexoDigital& TFrmCadastroCampos::montaArquivoPlano(QFormLayout* f, const QString& prefixo, TdmIntegra* integra)
{
    return montaArquivo(f, QStringLiteral("Nome do Arquivo ( Exemplo: \"") + prefixo + QStringLiteral("AAAAMM_99999.PDF\" )"),
                        integra ? integra : dmIntegra, anexoPlano(true), [this, prefixo] {
                            // Runs when a name is requested, not when the screen is built, so it
                            // uses what the edits hold at that moment. The date is taken as
                            // displayed in its edit.
                            return NomeArquivoPlano(prefixo, edit(QStringLiteral("ANO"))->text(),
                                                    edit(QStringLiteral("DTPUBLIC"))->displayText(),
                                                    edit(QStringLiteral("NUMERO"))->text());
                        });
}

void TFrmCadastroCampos::iniciaTela(const QString& nome, const QString& titulo, bool duploCliqueAltera,
                                    const QList<DataSetColumn>& colunas)
{
    setObjectName(nome);
    setTitulo(titulo);
    setDuploCliqueAltera(duploCliqueAltera);
    modelo()->setColumns(colunas);
}

// Prepares the controls for a screen whose record is identified by a plan key. An existing row has
// its key locked so that editing cannot turn it into another plan's row; a new one starts at the
// entity. This method only disables and never enables a key control again.
void TFrmCadastroCampos::entraEdicaoChave(bool novoRegistro)
{
    m_vinculo->atualiza();
    if (!novoRegistro)
        for (QWidget* w : m_chaves)
            w->setEnabled(false);
    else
        edit(QStringLiteral("EMPRESA"))->setFocus();
}

// Builds the row with the file name, the choose button and the view button, and registers it with
// the attachment group. The returned reference lets the caller replace single behaviours
// afterwards, as the document screen does with escolheArquivo and focaCampoNome.
TAnexoDigital& TFrmCadastroCampos::montaArquivo(QFormLayout* f, const QString& rotulo, TdmIntegra* integra,
                                                const TAnexoConfig& config, std::function<QString()> formaNome,
                                                const QString& botaoEscolhe, const QString& botaoVer)
{
    auto* linha = new QWidget(painelRegistro());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    QLineEdit* nome = campoTexto(nullptr, config.colunaNome, {});
    nome->setParent(linha);
    auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
    escolhe->setObjectName(botaoEscolhe);
    // In a dialog Qt makes push buttons auto-default, and Enter pressed in an edit could then
    // trigger one of them and open a file choice unasked.
    escolhe->setAutoDefault(false);
    auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
    ver->setObjectName(botaoVer);
    ver->setAutoDefault(false);
    h->addWidget(nome);
    h->addWidget(escolhe);
    h->addWidget(ver);
    f->addRow(rotulo, linha);
    m_botoes.insert(botaoEscolhe, escolhe);
    m_botoes.insert(botaoVer, ver);

    // One group serves the whole screen. Only the first call creates it and fixes integra and
    // m_comServico; a later call on the same screen adds its field, but its own values for those
    // two are not used.
    if (!m_anexos) {
        m_anexos = new AnexosRN(this, *dataSet(), *conexao(), integra);
        m_anexos->instalaNaTela();
        m_comServico = config.usaServico;
    }
    TAnexoDigital& a = m_anexos->adiciona(config, nome, escolhe, ver, std::move(formaNome));
    // Lets the attachment have the bound controls redrawn after it has changed the row, for
    // instance its file name.
    a.atualizaTela = [this] { m_vinculo->atualiza(); };
    return a;
}

// Spontaneous show events come from the window system, such as when a minimised window is
// restored, and must not repeat the opening work. The binding is refreshed after the base class
// has run, so the controls match whichever row is current by then.
void TFrmCadastroCampos::showEvent(QShowEvent* e)
{
    if (!e->spontaneous() && m_anexos && m_comServico)
        m_anexos->mostraIntegracao();
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

// Shows a warning, then moves the focus to the field concerned if it can take it. The result is
// always false, so that a validation can warn and refuse in a single return statement.
bool TFrmCadastroCampos::recusa(const QString& texto, QWidget* foco)
{
    MostraCaixa(texto, kAtencao, MsgTipo::Aviso);
    if (foco && foco->isEnabled())
        foco->setFocus();
    return false;
}

// Null, empty and blank-only values count as empty; a zero does not. The value comes from the
// dataset row, so text typed but not yet written by the binding is not seen.
bool TFrmCadastroCampos::vazio(const QString& campo) const
{
    const fb::Value v = dataSet()->value(campo);
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Checks the row's file name against the names already used in the table. ProblemaNomePdf gives a
// text only when there is something to object to; recusa shows it and its false becomes the
// result. Without a problem the expression ends at !p, and no message appears.
bool TFrmCadastroCampos::nomePdfAceito(const QString& tabela)
{
    // the row's key under the name this database gives it (the dataset found it among the columns)
    const QString chave = dataSet()->keyFieldName();
    const OrigemNomePdf origem = OrigemNomePlano(tabela, chave);
    const std::optional<QString> p
        = ProblemaNomePdf(dataSet()->value(QStringLiteral("NOMEARQ")).toStringOrEmpty(),
                          NomesPdfUsados(*conexao(), origem, dataSet()->value(chave)), origem.outro);
    return !p || recusa(*p, edit(QStringLiteral("NOMEARQ")));
}

// The duplicate checks depend on this: an existing row would find itself in the database and be
// refused as its own duplicate.
bool TFrmCadastroCampos::novo() const
{
    return dataSet()->state() == DsState::Insert;
}

// Requires the six key columns in order and stops at the first blank one, so the user gets one
// message at a time. It checks presence only; whether the plan exists is the work of PlanoExiste.
bool TFrmCadastroCampos::checaChavePlano()
{
    const struct
    {
        const char* campo;
        const char* mensagem;
    } passos[] = {
        {"EMPRESA", "Campo Entidade Obrigatório!!!"},
        {"NUMERO", "Campo Número do Planejamento Obrigatório!!!"},
        {"ANO", "Campo Ano do Planejamento Obrigatório!!!"},
        {"MODALIDADE", "Campo Modalidade Obrigatório!!!"},
        {"DTPUBLIC", "Campo Data da Publicação Obrigatório !!!"},
        {"SITUACAO", "Campo Situação Obrigatório!!!"},
    };
    // The index links message and control. With entity and number filled and ANO blank, the loop
    // stops at i = 2 and the focus goes to m_chaves[2], the year's edit. value() gives a null
    // pointer beyond the list's end, which recusa accepts.
    for (int i = 0; i < int(std::size(passos)); ++i)
        if (vazio(QLatin1String(passos[i].campo)))
            return recusa(QString::fromUtf8(passos[i].mensagem), m_chaves.value(i));
    return true;
}

// Rejects a new record whose key is already taken: the typed row is discarded and a fresh one is
// opened in its place. Since the old row is gone afterwards, callers must not go on saving.
void TFrmCadastroCampos::recusaDuplicado(QWidget* foco)
{
    // No focus is passed here, because the row is about to be replaced; the requested control gets
    // it at the end, after the refresh.
    recusa(QStringLiteral("Lançamento duplicado!!!"), nullptr);
    dataSet()->cancel();
    dataSet()->append();
    // The attachment state still belongs to the cancelled row and has to start again for the new
    // one. The group exists only on screens that called montaArquivo.
    if (m_anexos)
        m_anexos->iniciaEdicao();
    m_vinculo->atualiza();
    if (foco && foco->isEnabled())
        foco->setFocus();
}

// Lets the user pick a plan and copies its key into the current row. A cancelled search leaves the
// row as it was, yet the focus moves on in both cases. Callers wrap it in protegido, because the
// search and the writes may fail.
void TFrmCadastroCampos::pesquisaPlano(QWidget* focoDepois)
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Planejamento");
    p.sql = SqlPesquisaPlanejamento(edit(QStringLiteral("EMPRESA"))->text(), p.parametros);
    const LinhaPesquisa l = PesquisaPlanejamento()(p, this);
    if (l) {
        exigeEdicao();
        // The key is copied as a whole. Taking only some columns could leave a mix of two plans
        // that matches neither of them.
        for (const char* c : {"EMPRESA", "NUMERO", "ANO", "MODALIDADE", "DTPUBLIC", "SITUACAO"})
            dataSet()->setValue(QLatin1String(c), l->value(QLatin1String(c)));
        m_vinculo->atualiza();
    }
    if (focoDepois && focoDepois->isEnabled())
        focoDepois->setFocus();
}

// Warns when the key in the row belongs to no stored plan. It runs once a situation is chosen, the
// last key field on the form, and does nothing in view mode or when the key is locked. The warning
// leaves the typed values in place and sends the user back to the entity.
void TFrmCadastroCampos::testaPlano()
{
    QComboBox* situacao = combo(QStringLiteral("SITUACAO"));
    if (dataSet()->state() == DsState::Browse || !situacao->isEnabled() || situacao->currentIndex() < 0)
        return;
    protegido([&] {
        if (!PlanoExiste(*conexao(), ChavePlano::daLinha(*dataSet())))
            recusa(QStringLiteral("Planejamento não localizado!!!"), edit(QStringLiteral("EMPRESA")));
    });
}

// --- 14.03 plans ----------------------------------------------------------------------------------

TfrmProcLicitPlan::TfrmProcLicitPlan(TdmProcLicitPlan& dm, TFDConnection& conn, TdmIntegra* integra, QWidget* parent)
    : TFrmCadastroCampos(dm.CdsProcLicPlan, conn, parent)
{
    iniciaTela(QStringLiteral("frmProcLicitPlan"), QStringLiteral("Processo Licitatório - Planejamento"), true,
               {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), {}, false},
                {QStringLiteral("NUMERO"), QStringLiteral("Número"), {}, false},
                {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), {}, false},
                {QStringLiteral("DTPUBLIC"), QStringLiteral("Publicação"), {}, false},
                {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), {}, false},
                {QStringLiteral("TPPLANEJAMENTO"), QStringLiteral("Tipo"), {}, false},
                {QStringLiteral("VALOR"), QStringLiteral("Valor"), QStringLiteral("###,###,##0.00"), false},
                {QStringLiteral("NOMEARQ"), QStringLiteral("Nome do Arq. PDF"), {}, false},
                {QStringLiteral("OBJETO"), QStringLiteral("Objeto"), {}, false}});
    auto* f = static_cast<QFormLayout*>(painelRegistro()->layout());
    montaChavePlano(f, false, QStringLiteral("Situação"));
    campoLista(f, QStringLiteral("TPPLANEJAMENTO"), QStringLiteral("Tipo de Planejamento"), TiposPlanejamento());
    campoTexto(f, QStringLiteral("VALOR"), QStringLiteral("Valor"));
    campoTexto(f, QStringLiteral("OBJETO"), QStringLiteral("Descrição do Objeto"))->setMaxLength(255);
    montaArquivoPlano(f, QStringLiteral("PLICP_"), integra);
    // combo() finds the list created by montaChavePlano, so this has to follow that call. Leaving
    // the situation completes the key, which makes it the earliest moment to look for a duplicate.
    new SaidaCampo(combo(QStringLiteral("SITUACAO")), [this] { ComboSituacaoExit(); });

    aoEntrarEdicao = [this](bool novoRegistro) {
        m_anexos->iniciaEdicao();
        entraEdicaoChave(novoRegistro);
    };
    // Runs on saving, from the cheapest checks to the costliest: blank key fields, then the
    // database lookup for a duplicate, then the remaining fields, and the file last. Returning
    // false refuses the save.
    validacoes = [this] {
        if (!checaChavePlano())
            return false;
        // a second plan with the same key is refused at the save too, not only when the
        // situation is left
        if (novo() && duplicado()) {
            recusaDuplicado(combo(QStringLiteral("SITUACAO")));
            return false;
        }
        // A blank type is not refused but filled with code 1, and the refresh shows the user what
        // will be stored.
        if (vazio(QStringLiteral("TPPLANEJAMENTO"))) {
            dataSet()->setValue(QStringLiteral("TPPLANEJAMENTO"), 1);
            m_vinculo->atualiza();
        }
        if (vazio(QStringLiteral("VALOR")))
            return recusa(QStringLiteral("Campo Valor Obrigatório!!!"), edit(QStringLiteral("VALOR")));
        if (vazio(QStringLiteral("NOMEARQ")))
            return recusa(QStringLiteral("Arquivo Digital Obrigatório!!!"), edit(QStringLiteral("NOMEARQ")));
        // Sending comes last, so that no file leaves for a record that a field check would still
        // refuse. Its result decides the save.
        return m_anexos->envia();
    };
}

// Looks for a stored plan with the key held in the row. It is meaningful only for a new record,
// and both callers test novo() first.
bool TfrmProcLicitPlan::duplicado()
{
    return PlanoExiste(*conexao(), ChavePlano::daLinha(*dataSet()));
}

// Early duplicate check, made when the situation is left instead of waiting for the save. The
// lookup reads DTPUBLIC from the row, so the dates have to be written first; if that fails,
// protegido returns false and the lookup is skipped.
void TfrmProcLicitPlan::ComboSituacaoExit()
{
    // the dates as typed, though their edits were not left
    if (!protegido([this] {
            for (VinculoCampos* v : findChildren<VinculoCampos*>())
                v->gravaDatas();
        }))
        return;
    QComboBox* situacao = combo(QStringLiteral("SITUACAO"));
    // Only a new record with a chosen situation has a complete key worth looking up. On an
    // existing row the list is disabled and the key cannot have changed.
    if (!novo() || !situacao->isEnabled() || situacao->currentIndex() < 0)
        return;
    protegido([&] {
        if (duplicado())
            recusaDuplicado(situacao);
    });
}

// --- 14.04 situations -----------------------------------------------------------------------------

TfrmProcLicitPlanSituacao::TfrmProcLicitPlanSituacao(TdmProcLicitPlanSituacao& dm, TFDConnection& conn, TdmIntegra* integra,
                                                     QWidget* parent)
    : TFrmCadastroCampos(dm.CdsProcLicPlanSit, conn, parent)
{
    iniciaTela(QStringLiteral("frmProcLicitPlanSituacao"), QStringLiteral("Processo Licitatório - Situação do Planejamento"),
               true,
               {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                {QStringLiteral("NUMERO"), QStringLiteral("Número"), {}, false},
                {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), {}, false},
                {QStringLiteral("DTPUBLIC"), QStringLiteral("Data Publicação"), {}, false},
                {QStringLiteral("SITUACAO"), QStringLiteral("Situação - Inicial"), {}, false},
                {QStringLiteral("DTPUBLICSIT"), QStringLiteral("Data Sit."), {}, false},
                {QStringLiteral("SITUACAOFASE"), QStringLiteral("Situação - Atual"), {}, false},
                {QStringLiteral("CONTRATOVIAVEL"), QStringLiteral("Contratação Viável"), {}, false},
                {QStringLiteral("EVENTO"), QStringLiteral("Evento Excepcional"), {}, false},
                {QStringLiteral("MOTIVO"), QStringLiteral("Motivo da Extinção"), {}, false},
                {QStringLiteral("NOMEARQ"), QStringLiteral("Nome Arq. PDF"), {}, false}});
    auto* f = static_cast<QFormLayout*>(painelRegistro()->layout());
    montaChavePlano(f, true, QStringLiteral("Situação - Inicial"));
    QLineEdit* dataSit = campoTexto(f, QStringLiteral("DTPUBLICSIT"), QStringLiteral("Data Situação"), true);
    QComboBox* fase = campoLista(f, QStringLiteral("SITUACAOFASE"), QStringLiteral("Situação - Atual"), SituacoesFase());
    // These codes are shown exactly as they are stored, so one list serves as both texts and
    // values.
    const QStringList quatro = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    campoLista(f, QStringLiteral("CONTRATOVIAVEL"), QStringLiteral("Contratação Viável (15)"),
               {{QStringLiteral("Sim"), QStringLiteral("Não")}, {QStringLiteral("S"), QStringLiteral("N")}});
    campoLista(f, QStringLiteral("EVENTO"), QStringLiteral("Evento Excepcional ( Qdo Situação 18 )"), {quatro, quatro});
    campoLista(f, QStringLiteral("MOTIVO"), QStringLiteral("Motivo da Extinção ( Qdo Situação 20 )"), {quatro, quatro});
    montaArquivoPlano(f, QStringLiteral("PLICPS_"), integra);
    // The search button was created by montaChavePlano but left unconnected. After the search the
    // focus goes to the situation's date, the first field not filled by the chosen plan.
    connect(botao(QStringLiteral("locplanejamento")), &QAbstractButton::clicked, this,
            [this, dataSit] { protegido([&] { pesquisaPlano(dataSit); }); });
    new SaidaCampo(combo(QStringLiteral("SITUACAO")), [this] { ComboSituacaoExit(); });
    new SaidaCampo(fase, [this] { ComboSitPlanejamentoExit(); });
    // the field a situation requires opens as soon as the situation is chosen (the binding has
    // written it by now), not only once the list is left
    connect(fase, &QComboBox::activated, this, [this] {
        // activated fires for a choice by the user, not when the binding sets the list from a row.
        // The argument false keeps the focus where it is, so stepping through the list with the
        // arrow keys is not interrupted.
        if (dataSet()->active() && dataSet()->state() != DsState::Browse)
            dependentes(false);
    });

    aoEntrarEdicao = [this, dataSit, fase](bool novoRegistro) {
        m_anexos->iniciaEdicao();
        m_vinculo->atualiza();
        if (novoRegistro) {
            // A new row has no current situation yet, so none of the three dependent lists applies
            // until one is chosen.
            for (const char* c : {"CONTRATOVIAVEL", "EVENTO", "MOTIVO"})
                combo(QLatin1String(c))->setEnabled(false);
            edit(QStringLiteral("EMPRESA"))->setFocus();
        } else {
            // On an existing row the plan key, the situation's date and the situation itself
            // identify the record and stay locked. What remains open is the file and the one list
            // that the stored situation asks for.
            for (QWidget* w : m_chaves)
                w->setEnabled(false);
            dataSit->setEnabled(false);
            fase->setEnabled(false);
            dependentes(false);
        }
    };
    validacoes = [this, dataSit, fase] {
        if (!checaChavePlano())
            return false;
        if (vazio(QStringLiteral("DTPUBLICSIT")))
            return recusa(QStringLiteral("Campo Data da Publicação da Situação Obrigatório !!!"), dataSit);
        // The situation may be published on the plan's own day but not before it: for a plan of 10
        // March, 9 March is refused and 10 March passes.
        if (dataSet()->value(QStringLiteral("DTPUBLICSIT")).toDate() < dataSet()->value(QStringLiteral("DTPUBLIC")).toDate())
            return recusa(QStringLiteral("Campo Data da Publicação da Situação Inválido !!!"), dataSit);
        if (vazio(QStringLiteral("SITUACAOFASE")))
            return recusa(QStringLiteral("Campo Situação Atual Obrigatório!!!"), fase);
        const int atual = dataSet()->value(QStringLiteral("SITUACAOFASE")).toInt();
        // the field asked for below is open to take the answer
        dependentes(false);
        // The codes 15, 18 and 20 repeat the table in dependentes and must be changed together
        // with it; otherwise a field could be demanded while its list is closed. With 18 only
        // EVENTO is demanded, and with a code outside the three nothing is.
        if (atual == 15 && vazio(QStringLiteral("CONTRATOVIAVEL")))
            return recusa(QStringLiteral("Campo Contratação Viável Obrigatório!!!"), combo(QStringLiteral("CONTRATOVIAVEL")));
        if (atual == 18 && vazio(QStringLiteral("EVENTO")))
            return recusa(QStringLiteral("Campo Evento Excepcional Obrigatório!!!"), combo(QStringLiteral("EVENTO")));
        if (atual == 20 && vazio(QStringLiteral("MOTIVO")))
            return recusa(QStringLiteral("Campo Motivo Extinção Viável Obrigatório!!!"), combo(QStringLiteral("MOTIVO")));
        if (vazio(QStringLiteral("NOMEARQ")))
            return recusa(QStringLiteral("Arquivo Digital Obrigatório!!!"), edit(QStringLiteral("NOMEARQ")));
        // the same situation twice is refused at the save too
        if (novo() && duplicado()) {
            recusaDuplicado(fase);
            // recusaDuplicado has opened a fresh row, so the lists opened for the refused
            // situation must be set again from the new one.
            dependentes(false);
            return false;
        }
        return m_anexos->envia();
    };
}

// A situation is identified by the plan key together with its date and its code. The same plan may
// therefore have many situations, and even the same code again on another date.
bool TfrmProcLicitPlanSituacao::duplicado()
{
    return SituacaoExiste(*conexao(), ChavePlano::daLinha(*dataSet()), dataSet()->value(QStringLiteral("DTPUBLICSIT")),
                          dataSet()->value(QStringLiteral("SITUACAOFASE")));
}

// Opposite test to the plan screen's handler of the same name: there a stored plan with this key
// is an error, here its absence is. The dates are written first for the same reason, as the lookup
// takes its key from the row.
void TfrmProcLicitPlanSituacao::ComboSituacaoExit()
{
    // the dates as typed, though their edits were not left
    if (!protegido([this] {
            for (VinculoCampos* v : findChildren<VinculoCampos*>())
                v->gravaDatas();
        }))
        return;
    testaPlano();
}

// Opens the list that the current situation requires and closes the other two. It reads the row,
// not the list on screen, so the binding must have written the choice already. focaAtivo also
// moves the focus to the opened list, which is wanted only when the user leaves the situation.
void TfrmProcLicitPlanSituacao::dependentes(bool focaAtivo)
{
    // Zero stands for no situation and matches no rule, so a blank value closes the three lists.
    // With 20, MOTIVO opens while CONTRATOVIAVEL and EVENTO close.
    const int atual = vazio(QStringLiteral("SITUACAOFASE")) ? 0 : dataSet()->value(QStringLiteral("SITUACAOFASE")).toInt();
    const struct
    {
        const char* campo;
        int situacao;
    } regras[] = {{"CONTRATOVIAVEL", 15}, {"EVENTO", 18}, {"MOTIVO", 20}};
    for (const auto& r : regras) {
        QComboBox* cb = combo(QLatin1String(r.campo));
        cb->setEnabled(atual == r.situacao);
        if (focaAtivo && atual == r.situacao)
            cb->setFocus();
    }
}

// Runs when the current situation is left. A duplicate replaces the row first, so the dependent
// lists are set afterwards, from whichever row is then current.
void TfrmProcLicitPlanSituacao::ComboSitPlanejamentoExit()
{
    QComboBox* fase = combo(QStringLiteral("SITUACAOFASE"));
    if (dataSet()->state() == DsState::Browse || !fase->isEnabled())
        return;
    protegido([&] {
        if (novo() && fase->currentIndex() >= 0 && duplicado())
            recusaDuplicado(fase);
    });
    dependentes(true);
}

// --- 14.05 documents ------------------------------------------------------------------------------

TfrmProcLicitPlanDocumento::TfrmProcLicitPlanDocumento(TdmProcLicitPlanSituacao& dm, TFDConnection& conn,
                                                       std::function<QString()> pastaAplic, QWidget* parent)
    : TFrmCadastroCampos(dm.CdsProcLicPlanDoc, conn, parent), m_dm(dm), m_pastaAplicFn(std::move(pastaAplic))
{
    iniciaTela(QStringLiteral("frmProcLicitPlanDocumento"),
               QStringLiteral("Processo Licitatório - Documentos da Situação do Planejamento"), true,
               {{QStringLiteral("TIPODOCUMENTO"), QStringLiteral("Tipo Doc TCE"), {}, false},
                {QStringLiteral("NRODOCUMENTO"), QStringLiteral("Número Doc"), {}, false},
                {QStringLiteral("VEICCOUMUNIC"), QStringLiteral("Local da Publicação"), {}, false},
                {QStringLiteral("NOMEARQ"), QStringLiteral("Nome Arquivo"), {}, false}});
    setWindowTitle(QStringLiteral("ZOV - EV -  [ PROC_LICIT_PLANEJAMENTO_DOCUMENTO ]"));
    auto* f = static_cast<QFormLayout*>(painelRegistro()->layout());
    f->addRow(new QLabel(QStringLiteral("Indique abaixo a situação registrada:"), painelRegistro()));
    m_gradeSit = new QTableView(painelRegistro());
    m_gradeSit->setObjectName(QStringLiteral("DBGrid2"));
    // The upper grid works directly on the module's situations dataset, not on a copy. Its current
    // row is therefore the one the file name is built from, and moving the selection moves that
    // dataset.
    auto* mSit = new DataSetModel(&dm.CdsProcLicPlanSit, m_gradeSit);
    mSit->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                      {QStringLiteral("NUMERO"), QStringLiteral("Número"), {}, false},
                      {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                      {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), {}, false},
                      {QStringLiteral("DTPUBLIC"), QStringLiteral("Data Public Planej"), {}, false},
                      {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), {}, false},
                      {QStringLiteral("SITUACAOFASE"), QStringLiteral("Fase"), {}, false},
                      {QStringLiteral("DTPUBLICSIT"), QStringLiteral("Data Public Situação Fase"), {}, false},
                      {QStringLiteral("CONTRATOVIAVEL"), QStringLiteral("Viável"), {}, false},
                      {QStringLiteral("EVENTO"), QStringLiteral("Evento"), {}, false},
                      {QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), {}, false},
                      {QStringLiteral("NOMEARQ"), QStringLiteral("Nome Arquivo"), {}, false}});
    m_gradeSit->setModel(mSit);
    m_gradeSit->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gradeSit->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gradeSit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the document belongs to the situation the user sees selected, by click or by the arrows
    mSit->ligaSelecao(m_gradeSit->selectionModel());
    // The model's row number is used as the record number, so the grid has to show the dataset in
    // its own order. The refresh follows because the document fields may now show another row.
    connect(m_gradeSit, &QTableView::clicked, this, [this](const QModelIndex& i) {
        m_dm.CdsProcLicPlanSit.setRecNo(i.row());
        mostraTipo();
    });
    f->addRow(m_gradeSit);

    // Created by hand instead of through campoLista, since its items come from a file that is read
    // when the screen opens. carregaTipos binds it then; until that has run the list is empty.
    m_tipo = new QComboBox(painelRegistro());
    m_tipo->setObjectName(QStringLiteral("ComboTipoDoc"));
    registraControle(m_tipo);
    f->addRow(QStringLiteral("Tipo do Documento do TCE"), m_tipo);
    QLineEdit* numero = campoTexto(f, QStringLiteral("NRODOCUMENTO"), QStringLiteral("Número do Documento"));
    numero->setMaxLength(20);
    QLineEdit* local = campoTexto(f, QStringLiteral("VEICCOUMUNIC"), QStringLiteral("Local da Publicação"));
    local->setMaxLength(255);
    // Calls montaArquivo directly because montaArquivoPlano would replace the null integra with
    // dmIntegra. With usaServico false, showEvent leaves out the integration state.
    TAnexoDigital& a = montaArquivo(
        f, QStringLiteral("Nome do Arquivo ( Exemplo: \"PLICPDOC_AAAAMM_99999.PDF\" )"), nullptr, anexoPlano(false),
        [this, numero] {
            // The date comes from the situation selected above, not from the document row. Without
            // an open, non-empty situations dataset an invalid date is passed on instead of
            // reading a row that is not there.
            const QString nome
                = NomeArquivoDocumentoPlano(m_dm.CdsProcLicPlanSit.active() && !m_dm.CdsProcLicPlanSit.isEmpty()
                                                ? m_dm.CdsProcLicPlanSit.value(QStringLiteral("DTPUBLIC")).toDate()
                                                : QDate(),
                                            numero->text());
            // a name another document already carries gets the month's next free number
            const QString chave = dataSet()->keyFieldName();
            const QSet<QString> usados
                = NomesPdfUsados(*conexao(), OrigemNomePlano(QStringLiteral("ZOVEV_PROC_LICIT_PLAN_DOCUMENTO"), chave),
                                 dataSet()->value(chave));
            // Used names are compared in upper case. The first 16 characters are the prefix with
            // year and month: "PLICPDOC_202603_00012.PDF" gives "PLICPDOC_202603_", and
            // NomePdfLivre supplies the number from there. A name not yet used is kept unchanged.
            return usados.contains(nome.toUpper()) ? NomePdfLivre(nome.left(16), 0, usados) : nome;
        });
    QLineEdit* nome = edit(QStringLiteral("NOMEARQ"));
    // The hook is looked up at the moment of choosing, so it may be set after the constructor has
    // run. Without one the result is an empty name.
    a.escolheArquivo = [this] { return anexoEscolheArquivo ? anexoEscolheArquivo(this) : QString(); };
    // in view mode the name cannot take the focus, and nothing is chosen
    a.focaCampoNome = [nome] {
        if (!nome->isEnabled())
            return false;
        nome->setFocus();
        return true;
    };
    // Tab goes from the file name to type, number and place, which differs from the order in which
    // the rows appear on the form.
    setTabOrder(nome, m_tipo);
    setTabOrder(m_tipo, numero);
    setTabOrder(numero, local);
    connect(grade(), &QTableView::clicked, this, [this] { mostraTipo(); });

    // New and existing documents are prepared alike: this screen never calls montaChavePlano, so
    // it has no key controls to lock.
    aoEntrarEdicao = [this](bool) {
        m_anexos->iniciaEdicao();
        m_vinculo->atualiza();
        m_tipo->setFocus();
    };
    validacoes = [this, numero] {
        // a document belongs to a situation: none chosen above, nothing to attach it to
        if (vazio(QStringLiteral("EMPRESA")) || vazio(QStringLiteral("DTPUBLICSIT")))
            return recusa(QStringLiteral("Indique a situação registrada do planejamento!!!"), m_gradeSit);
        // Tests the list's index instead of the stored value, because the first entry, code 0, is
        // a valid choice and differs from choosing nothing.
        if (m_tipo->currentIndex() < 0)
            return recusa(QStringLiteral("Campo Tipo de Documento Obrigatório!!!"), m_tipo);
        if (vazio(QStringLiteral("NRODOCUMENTO")))
            return recusa(QStringLiteral("Campo Número do Documento Obrigatório!!!"), numero);
        if (vazio(QStringLiteral("NOMEARQ")))
            return recusa(QStringLiteral("Arquivo Digital Obrigatório!!!"), edit(QStringLiteral("NOMEARQ")));
        // The name offered by the screen avoids used ones, but the user may have changed it or
        // another document may have taken it since, so it is checked again before the file is
        // sent.
        if (!nomePdfAceito(QStringLiteral("ZOVEV_PROC_LICIT_PLAN_DOCUMENTO")))
            return false;
        return m_anexos->envia();
    };
    aposGravar = [this] { mostraTipo(); };
}

// Fills the type list from the court's XML and binds it to TIPODOCUMENTO. It runs at each opening
// of the screen, so a changed file is picked up without a restart. If reading fails, the error
// leaves this method before the binding is made.
void TfrmProcLicitPlanDocumento::carregaTipos()
{
    QStringList itens{QStringLiteral("00 - Nenhum (Deixar vazio)")};
    QStringList valores{QStringLiteral("0")};
    // The folder is joined to the file name as it is, so it must already end in a separator.
    const QString pasta = m_pastaAplicFn ? m_pastaAplicFn() : QString();
    // a missing court file is the platform's file error, which the handler shows
    TClientDataSet xml(QStringLiteral("CDSXML"));
    xml.loadFromPacket(loadPacketFile(pasta + QStringLiteral("PROC_LICIT_TIPO_DOCUMENTO.XML")));
    for (xml.first(); !xml.eof(); xml.next()) {
        const QString codigo = xml.value(QStringLiteral("PLICTDOC_CODIGO")).toStringOrEmpty().trimmed();
        bool ok = false;
        const int n = codigo.toInt(&ok);
        // An entry whose code is not a whole number cannot be stored and is left out of both
        // lists, which keeps them aligned.
        if (!ok)
            continue;
        // each item keeps its court code: the file's order does not decide what is stored
        itens << ZerosAEsquerda(codigo, 2) + QStringLiteral(" - ")
                     + xml.value(QStringLiteral("PLICTDOC_DESCRICAO")).toStringOrEmpty().trimmed();
        // The code is stored as a plain number while the text shows it padded: "7" and "07" both
        // appear as "07 - ..." and are stored as "7". Storing the padded form would not match a
        // row's numeric value.
        valores << QString::number(n);
    }
    // bound to the row: it shows the current row's type however the row became current, and
    // writes only what the user picks
    m_vinculo->lista(m_tipo, QStringLiteral("TIPODOCUMENTO"), itens, valores);
}

// Refreshes the whole binding, not just the type, so number, place and file name follow the
// current document as well.
void TfrmProcLicitPlanDocumento::mostraTipo()
{
    m_vinculo->atualiza();
}

// The situations are closed and reopened before the base class shows the screen, so that records
// added on the situations screen appear. The types are bound only after the base class has
// refreshed the controls, which is why a further refresh has to end the method.
void TfrmProcLicitPlanDocumento::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        m_dm.CdsProcLicPlanSit.close();
        m_dm.CdsProcLicPlanSit.open();
    }
    TFrmCadastroCampos::showEvent(e);
    if (!e->spontaneous())
        protegido([this] { carregaTipos(); });
    mostraTipo();
}

// --- 14.06 bids of a plan -------------------------------------------------------------------------

TfrmProcLicitPlanCadLic::TfrmProcLicitPlanCadLic(TdmProcLicitPlanCadLic& dm, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroCampos(dm.CdsProcLicPlanCadLic, conn, parent)
{
    iniciaTela(QStringLiteral("frmProcLicitPlanCadLic"),
               QStringLiteral("Licitações Resultantes do Planejamento Licitatório"), false,
               {{QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA"), {}, false},
                {QStringLiteral("NUMERO"), QStringLiteral("NUMERO"), {}, false},
                {QStringLiteral("ANO"), QStringLiteral("ANO"), {}, false},
                {QStringLiteral("MODALIDADE"), QStringLiteral("MODALIDADE"), {}, false},
                {QStringLiteral("DTPUBLIC"), QStringLiteral("DTPUBLIC"), {}, false},
                {QStringLiteral("SITUACAO"), QStringLiteral("SITUACAO"), {}, false},
                {QStringLiteral("NUMLIC"), QStringLiteral("NUMLIC"), {}, false}});
    auto* f = static_cast<QFormLayout*>(painelRegistro()->layout());
    montaChavePlano(f, true, QStringLiteral("Situação - Inicial"));
    QLineEdit* numLic = campoTexto(nullptr, QStringLiteral("NUMLIC"), {});
    QAbstractButton* locLic
        = botaoLateral(f, numLic, QStringLiteral("Código da Licitação"), QStringLiteral("RzRapidFireButton1"));
    m_licitacao = new QLabel(painelRegistro());
    m_licitacao->setObjectName(QStringLiteral("pnLicitacao"));
    m_licitacao->setFrameShape(QFrame::Box);
    f->addRow(QString(), m_licitacao);
    connect(botao(QStringLiteral("locplanejamento")), &QAbstractButton::clicked, this,
            [this, numLic] { protegido([&] { pesquisaPlano(numLic); }); });
    connect(locLic, &QAbstractButton::clicked, this, [this] { protegido([this] { pesquisaLicitacao(); }); });
    connect(numLic, &QLineEdit::editingFinished, this, [this] { dbNumLicExit(); });
    // Order matters: dbNumLicExit reads the edit's text, so the binding must first put the clicked
    // row's number there.
    connect(grade(), &QTableView::clicked, this, [this] {
        m_vinculo->atualiza();
        dbNumLicExit();
    });
    new SaidaCampo(combo(QStringLiteral("SITUACAO")), [this] { ComboSituacaoExit(); });
    // a bid the database does not hold is refused on Confirmar too: no court file would carry it
    adicionaCodigoDaLista(numLic, QStringLiteral("Código da Licitação"), [this](const QString& codigo) {
        // Only the existence of a row counts, so the query asks for at most one and returns a
        // constant instead of data.
        return existeNaConsulta(QStringLiteral("SELECT FIRST 1 1 FROM CADLIC WHERE NUMLIC = :NUMLIC"),
                                QStringLiteral("NUMLIC"), codigo);
    });

    // This screen has no attachment, so only the key needs preparing. On an existing row the bid
    // number stays open and can be changed.
    aoEntrarEdicao = [this](bool novoRegistro) { entraEdicaoChave(novoRegistro); };
    validacoes = [this, numLic] {
        if (!checaChavePlano())
            return false;
        if (vazio(QStringLiteral("NUMLIC")))
            return recusa(QStringLiteral("Campo Número da Licitação Obrigatório !!!"), numLic);
        return true;
    };
}

// Fills the bid's description for the row that is current on opening; the base call comes first
// because it puts the number into the edit.
void TfrmProcLicitPlanCadLic::showEvent(QShowEvent* e)
{
    TFrmCadastroCampos::showEvent(e);
    if (!e->spontaneous())
        dbNumLicExit();
}

void TfrmProcLicitPlanCadLic::ComboSituacaoExit()
{
    testaPlano();
}

// Shows process number and description of the bid whose code is in the edit. A blank edit just
// clears the label without a message, since a row may not have its bid yet.
void TfrmProcLicitPlanCadLic::dbNumLicExit()
{
    QLineEdit* ed = edit(QStringLiteral("NUMLIC"));
    const QString t = ed->text().trimmed();
    if (t.isEmpty()) {
        m_licitacao->clear();
        return;
    }
    protegido([&] {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // Text that is not a whole number skips the query and counts as not found: "12A" sets ok
        // to false, gives an empty list and ends in the same message as an unknown number.
        const QList<QList<fb::Value>> linhas
            = ok ? LinhasConsulta(*conexao(), QStringLiteral("SELECT FIRST 1 PROCLIC, DISCR FROM CADLIC WHERE NUMLIC = ?"),
                                  {fb::Value(n)})
                 : QList<QList<fb::Value>>();
        if (linhas.isEmpty()) {
            m_licitacao->clear(); // the bid shown before is not this one
            recusa(QStringLiteral("Licitação não localizada!!!"), ed);
            return;
        }
        m_licitacao->setText(QStringLiteral("   ") + linhas.first().at(0).toStringOrEmpty() + QStringLiteral(" - ")
                             + linhas.first().at(1).toStringOrEmpty());
    });
}

// Lets the user pick a bid, highest number first, and stores its NUMLIC in the row. Cancelling
// changes nothing. Only the number is written here; the description beside it is the work of
// dbNumLicExit.
void TfrmProcLicitPlanCadLic::pesquisaLicitacao()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Listagem de Licitações");
    p.sql = QStringLiteral("SELECT A.PROCLIC, A.LICIT, A.DATAE, A.discr, a.numlic FROM CADLIC A ORDER BY A.NUMLIC DESC");
    const LinhaPesquisa l = PesquisaLicitacao()(p, this);
    QLineEdit* ed = edit(QStringLiteral("NUMLIC"));
    if (l) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("NUMLIC"), l->value(QStringLiteral("NUMLIC")));
        m_vinculo->atualiza();
    }
    if (ed->isEnabled())
        ed->setFocus();
}

// Registers a factory for each of the four screens under its class name. The data modules are
// dereferenced when a screen is opened, not here, so registration may run before they exist, but
// opening may not.
void RegistraTelasProcLicitPlan()
{
    ui::RegistraTelaManual(QStringLiteral("TfrmProcLicitPlan"), [](QWidget* dono) -> QWidget* {
        return new TfrmProcLicitPlan(*dmProcLicitPlan, DM->Conexao, dmIntegra, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TfrmProcLicitPlanSituacao"), [](QWidget* dono) -> QWidget* {
        return new TfrmProcLicitPlanSituacao(*dmProcLicitPlanSituacao, DM->Conexao, dmIntegra, dono);
    });
    // The document screen receives the same module as the situations screen, so both work on one
    // situations dataset, and the reopening in showEvent acts on that shared dataset.
    ui::RegistraTelaManual(QStringLiteral("TfrmProcLicitPlanDocumento"), [](QWidget* dono) -> QWidget* {
        return new TfrmProcLicitPlanDocumento(*dmProcLicitPlanSituacao, DM->Conexao, PastaAplicDoPrograma, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TfrmProcLicitPlanCadLic"), [](QWidget* dono) -> QWidget* {
        return new TfrmProcLicitPlanCadLic(*dmProcLicitPlanCadLic, DM->Conexao, dono);
    });
}

} // namespace orvek::entry
