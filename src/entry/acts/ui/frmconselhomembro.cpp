/*
 * Builds the record panel of a council member, binds each edit and list to a column of the member
 * dataset, and checks the fields both as they are left and before the save. The SERVIDOR column
 * steers much of it: "2" stands for a non-servant, whose CPF column holds a masked CPF, while
 * other values make the same column hold a registration number. Handlers work on the dataset row
 * first and then call the binding's atualiza so that the edits show what the row holds. Lookups
 * write into that row too, so it has to be in edit before they do.
 */
#include "entry/acts/ui/frmconselhomembro.h"

#include "entry/acts/conselho.h"
#include "entry/acts/ui/frmlocconselhomembro.h"
#include "entry/acts/ui/saidacampo.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "components/echkcpf.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// A 0 in a Qt mask permits a digit without requiring it, so the field can be left partly filled or
// empty. The points and the dash stay in text() even then, which is why emptiness is tested with
// CpfVazio and not with isEmpty.
const QString kMascaraCPF = QStringLiteral("000.000.000-00;_");

// Trimmed, so a column holding only blanks counts as empty in the checks below and padding does
// not spoil the comparison of SERVIDOR with "2".
QString texto(const TClientDataSet& c, const char* campo)
{
    return c.value(QLatin1String(campo)).toStringOrEmpty().trimmed();
}

} // namespace

// Gives the CODIGO of the chosen council, or nullopt when the search returns no row. The statement
// has no entity filter, so councils of every entity are offered.
std::optional<int> PesquisaConselho(QWidget* dono)
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisa Conselhos Municipais Cadastrados");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_CONSMUNIC ORDER BY codigo");
    if (const LinhaPesquisa l = PesquisaCadastro()(p, dono))
        return l->value(QStringLiteral("CODIGO")).toInt();
    return std::nullopt;
}

TFrmConselhoMembro::TFrmConselhoMembro(TClientDataSet& CdsMembro, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsMembro, &conn, parent), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmConselhoMembro"));
    setTitulo(QStringLiteral("Lançamento de Membros do Conselho Municipal"));
    // Has to exist before the edicao and lista helpers run, since both bind their controls through
    // it.
    m_vinculo = new VinculoCampos(CdsMembro, this);
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("COD_CONSELHO"), QStringLiteral("Cód.Conselho"), {}, false},
                          {QStringLiteral("NUMDOCUMENTO"), QStringLiteral("Documento"), {}, false},
                          {QStringLiteral("CPF"), QStringLiteral("Matrícula/CPF"), {}, false},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, false},
                          {QStringLiteral("TIPO_MEMBRO"), QStringLiteral("Tipo Membro"), {}, false},
                          {QStringLiteral("DATAVIGENCIAINICIO"), QStringLiteral("Data Vig Inicio"), {}, false},
                          {QStringLiteral("DATAVIGENCIA"), QStringLiteral("Data Vig Fim"), {}, false},
                          {QStringLiteral("REPRESENTATIVIDADE"), QStringLiteral("Represent."), {}, false},
                          {QStringLiteral("TIPODOCUMENTO"), QStringLiteral("Tipo Doc"), {}, false},
                          {QStringLiteral("DATADOCUMENTO"), QStringLiteral("Data Cadastro"), {}, false}});

    // the fourth button of the top row
    auto* localizar = new QPushButton(QStringLiteral("Localizar"), this);
    localizar->setObjectName(QStringLiteral("btnLocalizar"));
    localizar->setAutoDefault(false);
    // The row is found by looking for the layout that holds btnExcluir, as indexOf gives -1 in the
    // others. With btnExcluir at position 2, the new button goes in at 3.
    for (QHBoxLayout* l : layout()->findChildren<QHBoxLayout*>())
        if (const int i = l->indexOf(btnExcluir()); i >= 0)
            l->insertWidget(i + 1, localizar);
    connect(localizar, &QPushButton::clicked, this, [this] { protegido([this] { btnLocalizarClick(); }); });
    // Held in a replaceable function, so the key can come from something other than the dialog.
    // The four values must keep this order: btnLocalizarClick pairs them by position with its own
    // list of columns.
    localiza = [this](QWidget* dono) -> std::optional<QList<fb::Value>> {
        TFrmLocConselhoMembro dlg(m_conn, dono);
        if (dlg.exec() != QDialog::Accepted || !dlg.CdsMembro.active() || dlg.CdsMembro.isEmpty())
            return std::nullopt;
        QList<fb::Value> chave;
        for (const char* c : {"EMPRESA", "COD_CONSELHO", "NUMDOCUMENTO", "CPF"})
            chave << dlg.CdsMembro.value(QLatin1String(c));
        return chave;
    };

    auto* form = new QFormLayout(painelRegistro());
    // Puts a field, its "..." button and an optional label side by side. The field is moved from
    // the record panel into the row widget, the button is handed back through botao, and a null
    // rotulo means a row without a label.
    auto linhaCom
        = [this](QWidget* campo, QPushButton** botao, const char* nomeBotao, QLabel** rotulo, const char* nomeRotulo) {
              auto* linha = new QWidget(painelRegistro());
              auto* h = new QHBoxLayout(linha);
              h->setContentsMargins(0, 0, 0, 0);
              campo->setParent(linha);
              h->addWidget(campo);
              *botao = new QPushButton(QStringLiteral("..."), linha);
              (*botao)->setObjectName(QLatin1String(nomeBotao));
              (*botao)->setAutoDefault(false);
              h->addWidget(*botao);
              if (rotulo) {
                  *rotulo = new QLabel(linha);
                  (*rotulo)->setObjectName(QLatin1String(nomeRotulo));
                  h->addWidget(*rotulo, 1);
              }
              return linha;
          };
    // The binding differs by kind: a date column goes through data, the others through texto. The
    // edit starts as a child of the record panel, and a layout or linhaCom places it afterwards.
    auto edicao = [this](const QString& campo, const char* nome, bool ehData = false) -> QLineEdit* {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QLatin1String(nome));
        if (ehData)
            m_vinculo->data(ed, campo);
        else
            m_vinculo->texto(ed, campo);
        registraControle(ed);
        return ed;
    };
    // itens are the texts shown and valores the values stored, paired by position, so both lists
    // need the same length and order.
    auto lista = [this](const QString& campo, const char* nome, const QStringList& itens, const QStringList& valores) {
        auto* cb = new QComboBox(painelRegistro());
        cb->setObjectName(QLatin1String(nome));
        m_vinculo->lista(cb, campo, itens, valores);
        registraControle(cb);
        return cb;
    };

    QLineEdit* empresa = nullptr;
    QPushButton* locEmpresa = nullptr;
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &empresa, &locEmpresa));
    empresa->setObjectName(QStringLiteral("DBEdit4"));
    m_vinculo->texto(empresa, QStringLiteral("EMPRESA"));
    registraControle(empresa);
    adicionaEntidade(empresa, locEmpresa, true);
    adicionaObrigatorio(QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), empresa);

    QLineEdit* conselho = edicao(QStringLiteral("COD_CONSELHO"), "TipoConselho");
    conselho->setMaxLength(2); // a longer code comes only from the lookup
    QPushButton* locConselho = nullptr;
    form->addRow(QStringLiteral("Código do Conselho Municipal"),
                 linhaCom(conselho, &locConselho, "Loctipo", &m_labConselho, "LabTipoConselho"));
    adicionaObrigatorio(QStringLiteral("COD_CONSELHO"), QStringLiteral("Código do Conselho"), conselho);
    // A code is accepted when RotuloConselho gives it a label, the same test that TipoConselhoExit
    // applies on leaving the field.
    adicionaCodigoDaLista(conselho, QStringLiteral("Código do Conselho"),
                          [this](const QString& t) { return !RotuloConselho(m_conn, t).isEmpty(); });

    QLineEdit* documento = edicao(QStringLiteral("NUMDOCUMENTO"), "DbNumDocumento");
    documento->setToolTip(QStringLiteral("Exemplo formatação exigida: 00000000001/2019"));
    form->addRow(QStringLiteral("Documento ( 00000000000/AAAA)"), documento);
    adicionaObrigatorio(QStringLiteral("NUMDOCUMENTO"), QStringLiteral("Documento"), documento);

    // The order of the items is relied on elsewhere: CbServidorExit takes index 0 as a servant and
    // validacoes takes index 1 as a non-servant. Reordering them means changing both.
    m_servidor = lista(QStringLiteral("SERVIDOR"), "CbServidor", {QStringLiteral("SERVIDOR"), QStringLiteral("NÃO SERVIDOR")},
                       {QStringLiteral("1"), QStringLiteral("2")});
    form->addRow(QStringLiteral("Servidor/Não Servidor"), m_servidor);

    m_cpf = edicao(QStringLiteral("CPF"), "DbCPF");
    QPushButton* locPessoa = nullptr;
    // This caption covers both cases until ajustaServidor replaces it with the one that fits the
    // row.
    m_lblServidor = new QLabel(QStringLiteral("Matrícula/CPF"), painelRegistro());
    m_lblServidor->setObjectName(QStringLiteral("lblservidor"));
    form->addRow(m_lblServidor, linhaCom(m_cpf, &locPessoa, "LocPessoa", nullptr, nullptr));

    form->addRow(QStringLiteral("Nome"), edicao(QStringLiteral("NOME"), "DbNome"));
    form->addRow(QStringLiteral("Tipo de Membro"),
                 lista(QStringLiteral("TIPO_MEMBRO"), "DbTipoMembro", TiposMembro(), TiposMembro()));
    form->addRow(QStringLiteral("Data Inicial Vigência"),
                 edicao(QStringLiteral("DATAVIGENCIAINICIO"), "DbDataVigenciaInicio", true));
    form->addRow(QStringLiteral("Data Final Vigência"), edicao(QStringLiteral("DATAVIGENCIA"), "DbDataVigencia", true));
    form->addRow(QStringLiteral("Endereço"), edicao(QStringLiteral("ENDERECO"), "DbEndereco"));
    form->addRow(QStringLiteral("Telefone"), edicao(QStringLiteral("TELEFONE"), "DbTelefone"));
    form->addRow(QStringLiteral("E-mail"), edicao(QStringLiteral("EMAIL"), "DbEmail"));
    form->addRow(QStringLiteral("Representatividade"), edicao(QStringLiteral("REPRESENTATIVIDADE"), "DbRepresentatividade"));
    const QStringList tiposDoc = TiposDocumentoMembro();
    form->addRow(QStringLiteral("Tipo Documento"),
                 lista(QStringLiteral("TIPODOCUMENTO"), "DbTipoDocumento", tiposDoc, tiposDoc));
    form->addRow(QStringLiteral("Data Documento"), edicao(QStringLiteral("DATADOCUMENTO"), "DbDataDocumento", true));
    QLineEdit* cadastro = edicao(QStringLiteral("DATACADASTRO"), "DbDataCadastro", true);
    cadastro->setToolTip(QStringLiteral("Data utilizada no critério para geração do APLIC"));
    form->addRow(QStringLiteral("Data de Cadastro"), cadastro);

    new SaidaCampo(conselho, [this] { protegido([this] { TipoConselhoExit(); }); });
    new SaidaCampo(documento, [this] { protegido([this] { DbNumDocumentoExit(); }); });
    new SaidaCampo(m_servidor, [this] { protegido([this] { CbServidorExit(); }); });
    new SaidaCampo(m_cpf, [this] { protegido([this] { DbCPFExit(); }); });
    connect(locConselho, &QPushButton::clicked, this, [this] { protegido([this] { LoctipoClick(); }); });
    connect(locPessoa, &QPushButton::clicked, this, [this] { protegido([this] { LocPessoaClick(); }); });
    // the label follows the current row, without a lookup for a code that names no council
    connect(dataSet(), &TClientDataSet::currentChanged, this, [this] { protegido([this] { mostraConselho(); }); });

    // The steps depend on each other. The default "1" is stored first, so a new row is then read
    // as a servant and gets the "Matricula" label without a mask. Changing a mask can alter the
    // edit's text, so atualiza comes after it to bring back the row's value.
    aoEntrarEdicao = [this, empresa](bool novo) {
        if (novo)
            dataSet()->setValue(QStringLiteral("SERVIDOR"), QStringLiteral("1"));
        // an opened row shows the label and mask of its own choice
        ajustaServidor(texto(*dataSet(), "SERVIDOR") != QLatin1String("2"));
        m_vinculo->atualiza();
        empresa->setFocus();
    };
    // VerificaMembro gives one failure or none; a failure is shown by falta, whose false result
    // refuses the save.
    validacoes = [this] {
        if (const std::optional<FalhaCampo> f = VerificaMembro(*dataSet(), m_conn, m_servidor->currentIndex() == 1))
            return falta(f->texto, f->campo, f->tipo);
        // Reached only when the checks have passed, so a refused save leaves the CPF mask in place
        // for the correction.
        m_cpf->setInputMask(QString());
        return true;
    };
}

QWidget* TFrmConselhoMembro::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// The result is false in every case, so a check can return this call directly. A column without a
// control still gets its message, but the focus does not move.
bool TFrmConselhoMembro::falta(const QString& texto, const QString& campo, MsgTipo tipo)
{
    MensagemOK(texto, tipo);
    if (QWidget* w = controle(campo))
        w->setFocus();
    return false;
}

void TFrmConselhoMembro::mostraConselho()
{
    // Cleared before the early return, so a row without an entity does not keep the previous row's
    // label. The entity only decides whether a label is shown; the lookup itself goes by the code
    // alone.
    m_labConselho->clear();
    if (!dataSet()->active() || texto(*dataSet(), "EMPRESA").isEmpty())
        return;
    m_labConselho->setText(RotuloConselho(m_conn, texto(*dataSet(), "COD_CONSELHO")));
}

// The label is refreshed even while browsing, but the lookup is offered only for a row in edit
// with both entity and code filled.
void TFrmConselhoMembro::TipoConselhoExit()
{
    mostraConselho();
    if (dataSet()->state() == DsState::Browse || texto(*dataSet(), "EMPRESA").isEmpty()
        || texto(*dataSet(), "COD_CONSELHO").isEmpty())
        return;
    // mostraConselho has just run, so an empty label here means that the code names no council.
    if (m_labConselho->text().isEmpty())
        pesquisaNaSaida(qobject_cast<QLineEdit*>(controle(QStringLiteral("COD_CONSELHO"))), [this] { LoctipoClick(); });
}

void TFrmConselhoMembro::LoctipoClick()
{
    if (const std::optional<int> codigo = PesquisaConselho(this)) {
        // Asked for only after a choice, so a cancelled search neither needs a row in edit nor
        // changes one.
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("COD_CONSELHO"), *codigo);
        m_vinculo->atualiza();
        mostraConselho();
    }
    // Done after a cancelled search as well; a disabled control could not take the focus.
    if (QWidget* w = controle(QStringLiteral("COD_CONSELHO")); w && w->isEnabled())
        w->setFocus();
}

// Rewrites the typed number in its normalized form in the row, then shows it. While browsing
// nothing may be written, hence the early return.
void TFrmConselhoMembro::DbNumDocumentoExit()
{
    if (dataSet()->state() == DsState::Browse)
        return;
    dataSet()->setValue(QStringLiteral("NUMDOCUMENTO"),
                        NormalizaDocumentoMembro(dataSet()->value(QStringLiteral("NUMDOCUMENTO")).toStringOrEmpty()));
    m_vinculo->atualiza();
}

// Takes its widgets as arguments and touches no dataset, so the caller has to refresh the edit
// after the mask changes.
void AjustaServidorMembro(QLabel* rotulo, QLineEdit* cpf, bool servidor)
{
    rotulo->setText(servidor ? QStringLiteral("Matricula") : QStringLiteral("CPF"));
    cpf->setInputMask(servidor ? QString() : kMascaraCPF);
}

void TFrmConselhoMembro::ajustaServidor(bool servidor)
{
    AjustaServidorMembro(m_lblServidor, m_cpf, servidor);
}

void TFrmConselhoMembro::CbServidorExit()
{
    if (dataSet()->state() == DsState::Browse)
        return;
    // Goes by the position in the list: SERVIDOR at index 0 removes the mask, NÃO SERVIDOR at
    // index 1 sets it.
    ajustaServidor(m_servidor->currentIndex() == 0);
    m_vinculo->atualiza();
}

void TFrmConselhoMembro::DbCPFExit()
{
    // A servant's field holds a registration number, which would fail a CPF check.
    if (dataSet()->state() == DsState::Browse || texto(*dataSet(), "SERVIDOR") != QLatin1String("2"))
        return;
    // The text still carries the mask's separators, so the all-zero number below is compared in
    // its formatted form.
    const QString cpf = m_cpf->text();
    // an empty field and the all-zero number are left to the save's checks
    if (CpfVazio(cpf) || cpf == QLatin1String("000.000.000-00"))
        return;
    // An invalid number brings a message and returns the focus; the row's value is not changed
    // here.
    if (!TEvCheckCPF().IsValid(cpf)) {
        MensagemOK(QStringLiteral("CPF Inválido!!!"), MsgTipo::Personalizado);
        m_cpf->setInputMask(kMascaraCPF);
        m_cpf->setFocus();
    }
}

// A cancelled search and an unset localiza both end here without effect. A member that locate does
// not find leaves the screen as it is, and one that is found opens for editing.
void TFrmConselhoMembro::btnLocalizarClick()
{
    const std::optional<QList<fb::Value>> chave = localiza ? localiza(this) : std::nullopt;
    if (!chave)
        return;
    // the dataset sorts by one field only: the member is found by its four values wherever it is
    if (dataSet()->locate({QStringLiteral("EMPRESA"), QStringLiteral("COD_CONSELHO"), QStringLiteral("NUMDOCUMENTO"),
                           QStringLiteral("CPF")},
                          *chave))
        alterar();
}

// The row must already be in edit, because it is written to even before the search opens. The
// member's SERVIDOR selects the statement: "2" searches for non-servants, anything else, an empty
// value included, for servants.
void PesquisaPessoaMembro(TClientDataSet& membro, QWidget* dono)
{
    const bool servidor = membro.value(QStringLiteral("SERVIDOR")).toStringOrEmpty().trimmed() != QLatin1String("2");
    PedidoPesquisa p;
    if (servidor) {
        p.titulo = QStringLiteral("Pesquisar Servidor ");
        // The aliases have to match the member's column names, since the loop below copies by the
        // same name on both sides. TELEFONE falls back to celular when telef is null, and rows
        // without a MATRICULA are left out because that value becomes the member's key.
        p.sql = QStringLiteral(
            "select d.NOME, d.MATRICULA, d.insmf as CPF, d.ender as ENDERECO, d.email_pessoal as EMAIL, "
            "coalesce(d.telef,d.celular) as TELEFONE from desfor d where codtip = '02' AND MATRICULA IS NOT NULL ORDER BY 1");
    } else {
        p.titulo = QStringLiteral("Pesquisar Não Servidor ");
        p.sql = QStringLiteral("select d.NOME, d.insmf as CPF, d.ender as ENDERECO, d.email_pessoal as EMAIL, "
                               "coalesce(d.telef,d.celular) as TELEFONE from desfor d where codtip = '02' ORDER BY 1");
    }
    // Emptied before the search, so closing it without a choice leaves the member without a name
    // while the other columns keep their values.
    membro.setValue(QStringLiteral("NOME"), fb::Value());
    if (const LinhaPesquisa l = PesquisaCadastro()(p, dono)) {
        // The CPF column serves both kinds of member: a servant's MATRICULA is stored in it, a
        // non-servant's CPF otherwise.
        membro.setValue(QStringLiteral("CPF"), l->value(servidor ? QStringLiteral("MATRICULA") : QStringLiteral("CPF")));
        for (const char* c : {"NOME", "ENDERECO", "TELEFONE", "EMAIL"})
            membro.setValue(QLatin1String(c), l->value(QLatin1String(c)));
    }
}

void TFrmConselhoMembro::LocPessoaClick()
{
    // Comes before the search, unlike in LoctipoClick, because PesquisaPessoaMembro empties NOME
    // even when nothing is chosen.
    exigeEdicao();
    PesquisaPessoaMembro(*dataSet(), this);
    m_vinculo->atualiza();
    m_cpf->setFocus();
}

} // namespace orvek::entry
