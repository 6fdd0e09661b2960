/*
 * Edits a municipal council together with its members and meetings in one tabbed window. The
 * council is the master row; the two detail data sets are shared with other screens, so their
 * queries are narrowed to the council's key here and put back by the destructor. Whenever the
 * current council changes, carregaDetalhes reopens both lists. A member or meeting goes through
 * abreDetalhe, then gravaDetalhe or cancelaDetalhe, and back to its list; these steps serve both
 * kinds and tell them apart by the address of the data set. Showing and hiding tabs limits what
 * the user can reach at each moment.
 */
#include "entry/acts/ui/frmconselhomunicipal.h"

#include "entry/acts/conselho.h"
#include "entry/acts/ui/frmconselho.h"
#include "entry/acts/ui/frmconselhomembro.h"
#include "entry/acts/ui/saidacampo.h"
#include "entry/pension/ui/anexosrn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/dataset/salvar.h"
#include "app/shared/mensagens.h"
#include "docflow/anexodigital.h"
#include "docflow/udmintegra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The council's key and the column by which members and meetings point to it. The second name is
// also the parameter in both detail queries, so the column and the parameter have to keep the same
// name.
const QString kChave = QStringLiteral("PK_ZOVEV_CONSMUNIC");
const QString kVinculo = QStringLiteral("FK_ZOVEV_CONSMUNIC");

// Auto-default is turned off because in a dialog Enter would otherwise press one of these buttons
// while the user is still filling in fields.
QPushButton* botao(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// True while a row is being inserted or edited. The handlers that write to a detail row ask this
// first, and carregaDetalhes uses it to leave an open row alone.
bool editando(const TClientDataSet& cds)
{
    return cds.state() == DsState::Insert || cds.state() == DsState::Edit;
}

// A null and a text of blanks both come out empty, so the mandatory checks can simply ask
// isEmpty().
QString texto(const TClientDataSet& c, const char* campo)
{
    return c.value(QLatin1String(campo)).toStringOrEmpty().trimmed();
}

// A list page: its grid above, its buttons and the court layout it feeds below.
QWidget* paginaDeLista(QTableView* grade, const QList<QPushButton*>& botoes, const QString& layout)
{
    // The page is made without a parent because addTab takes it over. The grid and the buttons
    // come in as children of the window and are moved to the page here, so they live and die with
    // it.
    auto* pg = new QWidget;
    auto* v = new QVBoxLayout(pg);
    grade->setParent(pg);
    v->addWidget(grade, 1);
    auto* h = new QHBoxLayout;
    for (QPushButton* b : botoes) {
        b->setParent(pg);
        h->addWidget(b);
    }
    h->addStretch();
    auto* rotulo = new QLabel(layout, pg);
    rotulo->setEnabled(false);
    h->addWidget(rotulo);
    v->addLayout(h);
    return pg;
}

} // namespace

// Builds the pages in the order of their tab positions, then the wiring, then the hooks the frame
// calls on edit, save and cancel. The detail chains, the attachments and the field bindings have
// to exist before the controls that are bound to them.
TFrmConselhoMunicipal::TFrmConselhoMunicipal(TClientDataSet& CdsConselho, TClientDataSet& CdsMembro,
                                             TClientDataSet& CdsReuniao, TFDConnection& conn, QWidget* parent,
                                             TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::B, &CdsConselho, &conn, parent), m_conn(conn), m_membro(CdsMembro),
      m_reuniao(CdsReuniao)
{
    setObjectName(QStringLiteral("TFrmConselhoMunicipal"));
    setTitulo(QStringLiteral("Conselho Municipal"));
    setSizeGripEnabled(false);
    pastaAplic = [] { return QString(); };
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("TIPO_CONSELHO"), QStringLiteral("Tipo do Conselho"), {}, false},
                          {QStringLiteral("NATUREZA"), QStringLiteral("Natureza do Conselho"), {}, false},
                          {QStringLiteral("DATAINICIO"), QStringLiteral("Data do Início"), {}, false},
                          {QStringLiteral("LEI_NUMERO"), QStringLiteral("Nro.Lei"), {}, false},
                          {QStringLiteral("ANOLEI"), QStringLiteral("Ano Lei"), {}, false}});
    m_registro = new RegistroConselho(*this, conn,
                                      {.mostraCodigo = false,
                                       .verificaEntidade = false,
                                       .sqlLeis = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY LEI_NUMERO"),
                                       .notaOpcionais = QStringLiteral("(*) Não Obrigatórios para o APLIC")});
    // The folder function is looked up at each call instead of being copied, so one assigned to
    // the window after construction still reaches the council's own attachment.
    m_registro->pastaAplic = [this] { return pastaAplic ? pastaAplic() : QString(); };
    if (auto* l = qobject_cast<QVBoxLayout*>(TFrmCadastroPrev::paginaLista()->layout())) {
        auto* rotulo = new QLabel(QStringLiteral("CONSELHO_MUNICIPAL.XML"), TFrmCadastroPrev::paginaLista());
        rotulo->setEnabled(false);
        l->addWidget(rotulo, 0, Qt::AlignRight);
    }

    // The detail chains list the current council's rows only, by its key; what they listed
    // before comes back when the screen closes.
    m_sqlMembro = CdsMembro.provider()->sql();
    // Both the provider's SQL and the command text are kept, since the destructor puts back both.
    // They have to be read before setCommandText below replaces them.
    m_textoMembro = CdsMembro.commandText();
    m_sqlReuniao = CdsReuniao.provider()->sql();
    m_textoReuniao = CdsReuniao.commandText();
    CdsMembro.close();
    // The query is changed with the chain closed and is not opened here: its parameter has no
    // value until carregaDetalhes sets one.
    CdsMembro.setCommandText(QStringLiteral("SELECT * FROM ZOVEV_CONSMEMBRO WHERE FK_ZOVEV_CONSMUNIC = :FK_ZOVEV_CONSMUNIC "
                                            "ORDER BY PK_ZOVEV_CONSMEMBRO"));
    CdsReuniao.close();
    CdsReuniao.setCommandText(QStringLiteral("SELECT * FROM ZOVEV_CONSREUNIAO WHERE FK_ZOVEV_CONSMUNIC = :FK_ZOVEV_CONSMUNIC "
                                             "ORDER BY DATAREUNIAO, NUMSEQUENCIAL, PK_ZOVEV_CONSREUNIAO"));

    // A service handed in by the caller comes before the shared dmIntegra, and the same one serves
    // the attachments of members and meetings.
    TdmIntegra* servico = integra ? integra : dmIntegra;
    m_anexosMembro = new AnexosRN(this, CdsMembro, conn, servico);
    m_anexosReuniao = new AnexosRN(this, CdsReuniao, conn, servico);
    m_vMembro = new VinculoCampos(CdsMembro, this);
    m_vReuniao = new VinculoCampos(CdsReuniao, this);

    // --- members -------------------------------------------------------------------------
    m_gradeMembros = gradeDetalhe(CdsMembro, this,
                                  {{QStringLiteral("CPF"), QStringLiteral("Matricula/CPF"), {}, false},
                                   {QStringLiteral("NUMDOCUMENTO"), QStringLiteral("Num.Docto"), {}, false},
                                   {QStringLiteral("TIPODOCUMENTO"), QStringLiteral("Tipo Docto"), {}, false},
                                   {QStringLiteral("DATAVIGENCIAINICIO"), QStringLiteral("Data Docto"), {}, false},
                                   {QStringLiteral("DATAVIGENCIA"), QStringLiteral("Data Vigência"), {}, false},
                                   {QStringLiteral("TIPO_MEMBRO"), QStringLiteral("Tipo Membro"), {}, false},
                                   {QStringLiteral("SERVIDOR"), QStringLiteral("Tipo Partic"), {}, false},
                                   {QStringLiteral("REPRESENTATIVIDADE"), QStringLiteral("Representatividade"), {}, false}});
    QPushButton* incluirMembro = botao(QStringLiteral("BtnIncluirMembro"), QStringLiteral("Incluir Membro"), this);
    QPushButton* alterarMembro = botao(QStringLiteral("BtnAlterarMembro"), QStringLiteral("Alterar Membro"), this);
    QPushButton* excluirMembro = botao(QStringLiteral("BtnExcluirMembro"), QStringLiteral("Excluir Membro"), this);
    paginas()->addTab(paginaDeLista(m_gradeMembros, {incluirMembro, alterarMembro, excluirMembro},
                                    QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL.XML")),
                      QStringLiteral("Lista Membros"));

    auto* pgMembro = new QWidget;
    auto* formMembro = new QFormLayout(pgMembro);
    // Makes an edit bound to one column, as a date or as plain text, and registers it with the
    // frame. The binding passed in decides whether it shows the member or the meeting.
    auto edicao
        = [this](QWidget* pai, VinculoCampos* v, const QString& campo, const char* nome, bool ehData = false) -> QLineEdit* {
        auto* ed = new QLineEdit(pai);
        ed->setObjectName(QLatin1String(nome));
        if (ehData)
            v->data(ed, campo);
        else
            v->texto(ed, campo);
        registraControle(ed);
        return ed;
    };
    // The shown items and the stored values run in parallel: choosing "NÃO SERVIDOR", index 1,
    // stores "2". The two lists must keep the same length and order, and the code that reads
    // currentIndex() of the servant combo depends on that order.
    auto lista = [this](QWidget* pai, VinculoCampos* v, const QString& campo, const char* nome, const QStringList& itens,
                        const QStringList& valores) {
        auto* cb = new QComboBox(pai);
        cb->setObjectName(QLatin1String(nome));
        v->lista(cb, campo, itens, valores);
        registraControle(cb);
        return cb;
    };
    // an edit with its buttons on one line
    auto comBotoes = [](QWidget* pai, QWidget* campo, const QList<QPushButton*>& botoes) {
        auto* linha = new QWidget(pai);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        campo->setParent(linha);
        h->addWidget(campo);
        for (QPushButton* b : botoes) {
            b->setParent(linha);
            h->addWidget(b);
        }
        return linha;
    };
    QLineEdit* documento = edicao(pgMembro, m_vMembro, QStringLiteral("NUMDOCUMENTO"), "DbNumDocumento");
    documento->setToolTip(QStringLiteral("Exemplo formatação exigida: 00000000001/2019"));
    formMembro->addRow(QStringLiteral("Documento"), documento);
    m_servidor
        = lista(pgMembro, m_vMembro, QStringLiteral("SERVIDOR"), "CbServidor",
                {QStringLiteral("SERVIDOR"), QStringLiteral("NÃO SERVIDOR")}, {QStringLiteral("1"), QStringLiteral("2")});
    formMembro->addRow(QStringLiteral("Servidor/Não Servidor"), m_servidor);
    m_cpf = edicao(pgMembro, m_vMembro, QStringLiteral("CPF"), "DbCPF");
    QPushButton* locPessoa = botao(QStringLiteral("LocPessoa"), QStringLiteral("..."), pgMembro);
    m_lblServidor = new QLabel(QStringLiteral("Matrícula/CPF"), pgMembro);
    m_lblServidor->setObjectName(QStringLiteral("lblservidor"));
    formMembro->addRow(m_lblServidor, comBotoes(pgMembro, m_cpf, {locPessoa}));
    formMembro->addRow(QStringLiteral("Nome"), edicao(pgMembro, m_vMembro, QStringLiteral("NOME"), "DbNome"));
    formMembro->addRow(QStringLiteral("Tipo de Membro"), lista(pgMembro, m_vMembro, QStringLiteral("TIPO_MEMBRO"),
                                                               "DbTipoMembro", TiposMembro(), TiposMembro()));
    formMembro->addRow(QStringLiteral("Data Inicial Vigência"),
                       edicao(pgMembro, m_vMembro, QStringLiteral("DATAVIGENCIAINICIO"), "DbDataVigenciaInicio", true));
    formMembro->addRow(QStringLiteral("Data Final Vigência"),
                       edicao(pgMembro, m_vMembro, QStringLiteral("DATAVIGENCIA"), "DbDataVigencia", true));
    formMembro->addRow(QStringLiteral("E-mail"), edicao(pgMembro, m_vMembro, QStringLiteral("EMAIL"), "DbEmail"));
    formMembro->addRow(QStringLiteral("Endereço"), edicao(pgMembro, m_vMembro, QStringLiteral("ENDERECO"), "DbEndereco"));
    formMembro->addRow(QStringLiteral("Telefone"), edicao(pgMembro, m_vMembro, QStringLiteral("TELEFONE"), "DbTelefone"));
    formMembro->addRow(QStringLiteral("Representatividade"),
                       edicao(pgMembro, m_vMembro, QStringLiteral("REPRESENTATIVIDADE"), "DbRepresentatividade"));
    formMembro->addRow(QStringLiteral("Tipo Documento"),
                       lista(pgMembro, m_vMembro, QStringLiteral("TIPODOCUMENTO"), "DbTipoDocumento", TiposDocumentoMembro(),
                             TiposDocumentoMembro()));
    QLineEdit* dataDocumento = edicao(pgMembro, m_vMembro, QStringLiteral("DATADOCUMENTO"), "DbDataDocumento", true);
    formMembro->addRow(QStringLiteral("Data Documento"), dataDocumento);
    formMembro->addRow(QStringLiteral("Data de Cadastro"),
                       edicao(pgMembro, m_vMembro, QStringLiteral("DATACADASTRO"), "DbDataCadastro", true));

    // the act that appointed the members and the member's certificate: court file names from
    // their dates, both in the APLIC folder of the file service, up to 20 MB each
    auto anexoMembro = [&](const char* sufixo, const char* colunaNome, const char* rotulo, const char* nomeEdicao,
                           const char* escolhe, const char* ver, QLineEdit* edData) -> TAnexoDigital& {
        QLineEdit* nome = edicao(pgMembro, m_vMembro, QLatin1String(colunaNome), nomeEdicao);
        QPushButton* bEscolhe = botao(QLatin1String(escolhe), QStringLiteral("..."), pgMembro);
        QPushButton* bVer = botao(QLatin1String(ver), QStringLiteral("Ver"), pgMembro);
        formMembro->addRow(QString::fromUtf8(rotulo), comBotoes(pgMembro, nome, {bEscolhe, bVer}));
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_APLIC");
        c.limitaTamanho = true;
        c.perguntaSubstituir = false;
        c.colunaNome = QLatin1String(colunaNome);
        c.colunaArquivo = QStringLiteral("ARQDIGITAL_") + QLatin1String(sufixo);
        c.colunaTipo = QStringLiteral("TPARQDIGITAL_") + QLatin1String(sufixo);
        c.colunaId = QStringLiteral("ID_FX_ARQUIVO_") + QLatin1String(sufixo);
        // the act and the certificate of the members of one month each get a name of their own
        const QString outraColuna = QLatin1String(colunaNome) == QLatin1String("NOMEARQPDFMEMBRO")
                                        ? QStringLiteral("NOMEARQPDFCERTIFICADO")
                                        : QStringLiteral("NOMEARQPDFMEMBRO");
        // The name is worked out when the attachment asks for it, from the date shown at that
        // moment and the name in the other column. This function outlives the constructor, so it
        // copies the edit's pointer and the column name instead of referring to local variables.
        TAnexoDigital& a = m_anexosMembro->adiciona(c, nome, bEscolhe, bVer, [this, edData, outraColuna]() -> QString {
            return NomeArquivoConselhoLivre(m_conn, OrigemNomeMembro(dataSet()->value(QStringLiteral("EMPRESA"))),
                                            m_membro.value(QStringLiteral("PK_ZOVEV_CONSMEMBRO")), QStringLiteral("MCMUNIC_"),
                                            edData->displayText(), QString(), m_membro.value(outraColuna).toStringOrEmpty());
        });
        // The attachment writes to the row, not to the edits, so the fields are read again from
        // the row to show the new name.
        a.atualizaTela = [this] { m_vMembro->atualiza(); };
        return a;
    };
    // The act is added first and the certificate second, further down. anexoAto and
    // anexoCertificado find them by these positions, 0 and 1, so the two calls must not change
    // places.
    anexoMembro("MEMB", "NOMEARQPDFMEMBRO",
                "texto do ato que nomeou os membros do conselho ( Exemplo: \"MCMUNIC_AAAAMM_99999.PDF\" )",
                "DbNomeArqPdfMembro", "sbARQDIGITAL_MEMB", "sbVerARQDIGITAL_MEMB", dataDocumento);
    formMembro->addRow(QStringLiteral("Possui Certificação ?"),
                       lista(pgMembro, m_vMembro, QStringLiteral("POSSUICERTIFICACAO"), "DbPossuiCertificacao",
                             {QStringLiteral("S"), QStringLiteral("N")}, {QStringLiteral("S"), QStringLiteral("N")}));
    QLineEdit* cnpj = edicao(pgMembro, m_vMembro, QStringLiteral("CNPJENTIDADECERTIFICA"), "DbCnpjCertificadora");
    QPushButton* locCnpj = botao(QStringLiteral("LocCNPJ"), QStringLiteral("..."), pgMembro);
    formMembro->addRow(QStringLiteral("CNPJ da Entidade Certificadora"), comBotoes(pgMembro, cnpj, {locCnpj}));
    QLineEdit* dataCertificado
        = edicao(pgMembro, m_vMembro, QStringLiteral("DATAVALIDADECERTIFICA"), "DbDataCertificacao", true);
    formMembro->addRow(QStringLiteral("Data da Certificação"), dataCertificado);
    anexoMembro("CERT", "NOMEARQPDFCERTIFICADO", "Nome do Arquivo para o TCE ( Exemplo: \"MCMUNIC_AAAAMM_99999.PDF\" )",
                "DbNomeArqPdfCertificado", "sbARQDIGITAL_CERT", "sbVerARQDIGITAL_CERT", dataCertificado);
    m_confirmaMembro = botao(QStringLiteral("BtnConfirmaMembro"), QStringLiteral("Confirmar"), pgMembro);
    m_cancelarMembro = botao(QStringLiteral("BtnCancelarMembro"), QStringLiteral("Fechar"), pgMembro);
    {
        auto* h = new QHBoxLayout;
        h->addStretch();
        h->addWidget(m_confirmaMembro);
        h->addWidget(m_cancelarMembro);
        formMembro->addRow(h);
    }
    // Stays disabled until abreDetalhe opens a member, and fechaDetalhe disables it again, so
    // there is an open row whenever it can be pressed.
    m_confirmaMembro->setEnabled(false);
    paginas()->addTab(pgMembro, QStringLiteral("Membros"));

    // --- meetings ------------------------------------------------------------------------
    m_gradeReunioes = gradeDetalhe(CdsReuniao, this,
                                   {{QStringLiteral("DATAREUNIAO"), QStringLiteral("Data Reunião"), {}, false},
                                    {QStringLiteral("TIPOREUNIAO"), QStringLiteral("Tipo"), {}, false},
                                    {QStringLiteral("NUMSEQUENCIAL"), QStringLiteral("Sequencial"), {}, false},
                                    {QStringLiteral("HORAREUNIAO"), QStringLiteral("Hora"), {}, false},
                                    {QStringLiteral("LOCALREUNIAO"), QStringLiteral("Local"), {}, false},
                                    {QStringLiteral("NOME_ARQDIGITAL_TCE"), QStringLiteral("Nome Arq"), {}, false}});
    QPushButton* incluirReuniao = botao(QStringLiteral("BtnIncluirReuniao"), QStringLiteral("Incluir Reunião"), this);
    QPushButton* alterarReuniao = botao(QStringLiteral("BtnAlterarReuniao"), QStringLiteral("Alterar Reunião"), this);
    QPushButton* excluirReuniao = botao(QStringLiteral("BtnExcluirReuniao"), QStringLiteral("Excluir Reunião"), this);
    paginas()->addTab(paginaDeLista(m_gradeReunioes, {incluirReuniao, alterarReuniao, excluirReuniao},
                                    QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL.XML")),
                      QStringLiteral("Lista Reuniões"));

    auto* pgReuniao = new QWidget;
    auto* formReuniao = new QFormLayout(pgReuniao);
    QLineEdit* dataReuniao = edicao(pgReuniao, m_vReuniao, QStringLiteral("DATAREUNIAO"), "DbDataReuniao", true);
    formReuniao->addRow(QStringLiteral("Data da Reunião"), dataReuniao);
    formReuniao->addRow(QStringLiteral("Hora da Reunião (*)"),
                        edicao(pgReuniao, m_vReuniao, QStringLiteral("HORAREUNIAO"), "DbHoraReuniao"));
    formReuniao->addRow(QStringLiteral("Local da Reunião (*)"),
                        edicao(pgReuniao, m_vReuniao, QStringLiteral("LOCALREUNIAO"), "DbLocalReuniao"));
    formReuniao->addRow(QStringLiteral("Tipo Reunião"), lista(pgReuniao, m_vReuniao, QStringLiteral("TIPOREUNIAO"),
                                                              "DbTipoReuniao", TiposReuniao(), TiposReuniao()));
    m_sequencial = botao(QStringLiteral("spGeraSequencial"), QStringLiteral("..."), pgReuniao);
    m_sequencial->setToolTip(QStringLiteral("Gera Sequencial"));
    // Shown for a new meeting only; BtnIncluirReuniaoClick shows it and fechaDetalhe hides it
    // again.
    m_sequencial->setVisible(false);
    formReuniao->addRow(QStringLiteral("Nº Sequencial da Reunião"),
                        comBotoes(pgReuniao, edicao(pgReuniao, m_vReuniao, QStringLiteral("NUMSEQUENCIAL"), "DbNumSequencial"),
                                  {m_sequencial}));
    {
        QLineEdit* nome = edicao(pgReuniao, m_vReuniao, QStringLiteral("NOME_ARQDIGITAL_TCE"), "DBNOME_ARQDIGITAL_TCE");
        QPushButton* escolhe = botao(QStringLiteral("sbArqDigital"), QStringLiteral("..."), pgReuniao);
        QPushButton* ver = botao(QStringLiteral("sbVerArqDigital"), QStringLiteral("Ver"), pgReuniao);
        formReuniao->addRow(QStringLiteral("Nome do Arquivo para o TCE ( Exemplo: \"RCMUNIC_AAAAMM_99999.PDF\" )"),
                            comBotoes(pgReuniao, nome, {escolhe, ver}));
        // Unlike the members' files, a meeting's file goes to another folder and has no size limit
        // set.
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_PDF");
        c.limitaTamanho = false;
        TAnexoDigital& a = m_anexosReuniao->adiciona(c, nome, escolhe, ver, [this, dataReuniao]() -> QString {
            return NomeArquivoConselhoLivre(m_conn, OrigemNomeReuniao(dataSet()->value(QStringLiteral("EMPRESA"))),
                                            m_reuniao.value(QStringLiteral("PK_ZOVEV_CONSREUNIAO")),
                                            QStringLiteral("RCMUNIC_"), dataReuniao->displayText(),
                                            m_reuniao.value(QStringLiteral("NUMSEQUENCIAL")).toStringOrEmpty());
        });
        a.atualizaTela = [this] { m_vReuniao->atualiza(); };
    }
    formReuniao->addRow(new QLabel(QStringLiteral("(*) Não Obrigatórios para o APLIC"), pgReuniao));
    m_confirmaReuniao = botao(QStringLiteral("BtnConfirmaReuniao"), QStringLiteral("Confirmar"), pgReuniao);
    m_cancelarReuniao = botao(QStringLiteral("BtnCancelarReuniao"), QStringLiteral("Fechar"), pgReuniao);
    {
        auto* h = new QHBoxLayout;
        h->addStretch();
        h->addWidget(m_confirmaReuniao);
        h->addWidget(m_cancelarReuniao);
        formReuniao->addRow(h);
    }
    m_confirmaReuniao->setEnabled(false);
    paginas()->addTab(pgReuniao, QStringLiteral("Reuniões"));

    // --- wiring --------------------------------------------------------------------------
    auto liga = [this](QPushButton* b, auto f) {
        // Runs a handler of this class through protegido on each click. The result of handlers
        // that return bool is dropped here; it serves callers that invoke them directly.
        connect(b, &QPushButton::clicked, this, [this, f] { protegido([this, f] { (this->*f)(); }); });
    };
    // the council's Excluir looks for its members and meetings first
    disconnect(btnExcluir(), &QPushButton::clicked, this, nullptr);
    liga(btnExcluir(), &TFrmConselhoMunicipal::BtnExcluirClick);
    liga(incluirMembro, &TFrmConselhoMunicipal::BtnIncluirMembroClick);
    liga(alterarMembro, &TFrmConselhoMunicipal::BtnAlterarMembroClick);
    liga(excluirMembro, &TFrmConselhoMunicipal::BtnExcluirMembroClick);
    liga(m_confirmaMembro, &TFrmConselhoMunicipal::BtnConfirmaMembroClick);
    liga(m_cancelarMembro, &TFrmConselhoMunicipal::BtnCancelarMembroClick);
    liga(incluirReuniao, &TFrmConselhoMunicipal::BtnIncluirReuniaoClick);
    liga(alterarReuniao, &TFrmConselhoMunicipal::BtnAlterarReuniaoClick);
    liga(excluirReuniao, &TFrmConselhoMunicipal::BtnExcluirReuniaoClick);
    liga(m_confirmaReuniao, &TFrmConselhoMunicipal::BtnConfirmaReuniaoClick);
    liga(m_cancelarReuniao, &TFrmConselhoMunicipal::BtnCancelarReuniaoClick);
    liga(locPessoa, &TFrmConselhoMunicipal::LocPessoaClick);
    liga(locCnpj, &TFrmConselhoMunicipal::LocCNPJClick);
    liga(m_sequencial, &TFrmConselhoMunicipal::spGeraSequencialClick);
    // A double click does the same as the Alterar button, including its message when the list is
    // empty.
    connect(m_gradeMembros, &QTableView::doubleClicked, this, [this] { protegido([this] { BtnAlterarMembroClick(); }); });
    connect(m_gradeReunioes, &QTableView::doubleClicked, this, [this] { protegido([this] { BtnAlterarReuniaoClick(); }); });
    connect(grade(), &QTableView::clicked, this, [this] { protegido([this] { DBGrid1CellClick(); }); });
    new SaidaCampo(m_servidor, [this] { protegido([this] { CbServidorExit(); }); });
    // The detail lists follow the current council however it became current, so that a member
    // or meeting is never saved under a council other than the one whose lists are shown.
    connect(&CdsConselho, &TClientDataSet::currentChanged, this, [this] { protegido([this] { carregaDetalhes(); }); });

    // For a new council the four detail pages are hidden. For an existing one the two lists
    // appear, while the record pages stay hidden until a member or meeting is opened from its
    // list.
    aoEntrarEdicao = [this](bool novo) {
        m_registro->vinculo().atualiza();
        m_anexosMembro->iniciaEdicao();
        if (novo) {
            // a council not yet stored has no members or meetings to show
            m_registro->LabTipoConselho()->clear();
            for (Pagina p : {ListaMembros, Membros, ListaReunioes, Reunioes})
                paginas()->setTabVisible(p, false);
        } else {
            carregaDetalhes();
            for (Pagina p : {ListaMembros, ListaReunioes})
                paginas()->setTabVisible(p, true);
            for (Pagina p : {Membros, Reunioes})
                paginas()->setTabVisible(p, false);
            paginas()->setCurrentIndex(Cadastro);
        }
        m_registro->entidade()->setFocus();
    };
    // Returning false stops the save with the focus on the field at fault. The numbering runs
    // last, so a council that fails a check is not given a number by that attempt.
    validacoes = [this] {
        if (const std::optional<FalhaCampo> f = m_registro->verifica()) {
            ExibeMensagem(f->texto, MsgTipo::Informacao);
            m_registro->foca(f->campo);
            return false;
        }
        m_registro->numeraSeNovo();
        return true;
    };
    aposGravar = [this] {
        // The list is read again for what other stations stored, and the saved council stays
        // the current one (its key came back from the database when it was stored).
        const fb::Value chave = dataSet()->value(kChave);
        // Reading the list again may leave another row current, which is why the key is taken
        // before and looked up after. The detail lists reload below for the row found here.
        dataSet()->refresh();
        if (!chave.isNull())
            dataSet()->locate(kChave, chave);
        for (Pagina p : {Cadastro, ListaMembros, Membros, ListaReunioes, Reunioes})
            paginas()->setTabVisible(p, false);
        m_anexosMembro->iniciaEdicao();
        carregaDetalhes();
    };
    // When the cancel does not end in the list, the council list and both detail lists stay
    // reachable. When it does, the pages other than Lista are hidden. Either way the details are
    // read again for the council that is now current.
    aposCancelar = [this](bool naLista) {
        if (!naLista) {
            for (Pagina p : {Lista, ListaMembros, ListaReunioes})
                paginas()->setTabVisible(p, true);
            for (Pagina p : {Membros, Reunioes})
                paginas()->setTabVisible(p, false);
        } else {
            for (Pagina p : {Cadastro, ListaMembros, Membros, ListaReunioes, Reunioes})
                paginas()->setTabVisible(p, false);
        }
        carregaDetalhes();
    };
}

TFrmConselhoMunicipal::~TFrmConselhoMunicipal()
{
    // Cut first, because a change of the current council from here on would make carregaDetalhes
    // reopen the very chains that are being put back.
    disconnect(dataSet(), nullptr, this, nullptr);
    // the chains go back to what the other screens list
    for (auto [cds, sql, textoComando] :
         {std::tuple{&m_membro, m_sqlMembro, m_textoMembro}, std::tuple{&m_reuniao, m_sqlReuniao, m_textoReuniao}}) {
        // The open row is cancelled before the pending changes are dropped, and both before
        // closing, so that nothing typed here is left in a chain another screen will use. done()
        // does the same when the window is closed; this covers a window destroyed without it.
        if (editando(*cds))
            cds->cancel();
        if (cds->active() && cds->hasChanges())
            cds->cancelUpdates();
        cds->close();
        // Both texts go back while the chain is closed, and it is left closed for the next screen
        // to open with its own query.
        cds->setCommandText(textoComando);
        cds->provider()->setSQL(sql);
    }
}

QTableView* TFrmConselhoMunicipal::gradeDetalhe(TClientDataSet& cds, QWidget* pai, const QList<DataSetColumn>& colunas)
{
    // The model is a child of its grid and so is destroyed with it, while the row painter is
    // borrowed from the council grid and stays owned there.
    auto* g = new QTableView(pai);
    auto* m = new DataSetModel(&cds, g);
    m->setColumns(colunas);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setItemDelegate(grade()->itemDelegate()); // the frame's row colours
    // one current row; a record being edited stays current until it is saved or cancelled
    m->ligaSelecao(g->selectionModel(), EdicaoAoMudarLinha::Mantem);
    return g;
}

QWidget* TFrmConselhoMunicipal::controle(const QString& campo) const
{
    return m_registro->controle(campo);
}

QWidget* TFrmConselhoMunicipal::controleMembro(const QString& campo) const
{
    return m_vMembro->controle(campo);
}

QWidget* TFrmConselhoMunicipal::controleReuniao(const QString& campo) const
{
    return m_vReuniao->controle(campo);
}

QLabel* TFrmConselhoMunicipal::LabTipoConselho() const
{
    return m_registro->LabTipoConselho();
}

TAnexoDigital& TFrmConselhoMunicipal::anexoAto() const
{
    // Position 0 is the act because the constructor adds it before the certificate.
    return m_anexosMembro->anexo(0);
}

TAnexoDigital& TFrmConselhoMunicipal::anexoCertificado() const
{
    return m_anexosMembro->anexo(1);
}

TAnexoDigital& TFrmConselhoMunicipal::anexoReuniao() const
{
    return m_anexosReuniao->anexo(0);
}

void TFrmConselhoMunicipal::setPastaTemporaria(const QString& pasta)
{
    m_anexosMembro->setPastaTemporaria(pasta);
    m_anexosReuniao->setPastaTemporaria(pasta);
}

void TFrmConselhoMunicipal::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running the set-up again then would hide the page of a member or meeting that is
    // still being edited.
    if (e->spontaneous())
        return;
    protegido([this] {
        m_anexosMembro->mostraIntegracao();
        m_anexosReuniao->defineIntegracao();
        m_registro->carregaTipos();
        carregaDetalhes();
    });
    // The window starts with the council list alone; choosing a council in it brings up the pages
    // of members and meetings.
    for (Pagina p : {Cadastro, ListaMembros, Membros, ListaReunioes, Reunioes})
        paginas()->setTabVisible(p, false);
    paginas()->setCurrentIndex(Lista);
}

// Runs when the dialog closes by any button. The pending detail changes are dropped before the
// frame's own closing steps, in the same order as in the destructor: first the open row, then the
// cached changes.
void TFrmConselhoMunicipal::done(int r)
{
    // nothing of an open member or meeting stays pending in the shared chains
    for (TClientDataSet* cds : {&m_membro, &m_reuniao}) {
        if (editando(*cds))
            cds->cancel();
        if (cds->active() && cds->hasChanges())
            cds->cancelUpdates();
    }
    TFrmCadastroPrev::done(r);
}

// Null when the list is closed, when it is empty and while a new council is being inserted, since
// that one has no stored key for a detail to point to. A council being altered still gives its
// key.
fb::Value TFrmConselhoMunicipal::chaveConselho() const
{
    const TClientDataSet& c = *dataSet();
    if (!c.active() || c.isEmpty() || c.state() == DsState::Insert)
        return fb::Value();
    return c.value(kChave);
}

// Shows its own message when there is no stored council, so callers simply return on false.
bool TFrmConselhoMunicipal::conselhoGravado() const
{
    // a member or meeting names a stored council only
    if (!chaveConselho().isNull())
        return true;
    ExibeMensagem(QStringLiteral("Selecione na Lista um Conselho gravado!"), MsgTipo::Informacao);
    return false;
}

// Councils, members and meetings are deleted with the same options, and just the question differs.
// True means the row was deleted, which callers wait for before they touch files or reload lists.
bool TFrmConselhoMunicipal::exclui(TClientDataSet& cds, const QString& pergunta)
{
    const OpcoesExcluir o{
        .familia = FamiliaMensagens::Exibe, .tolerancia = 1, .padraoNao = true, .descartaRecusada = true, .pergunta = pergunta};
    return ExcluiRegistro(cds, m_conn, o);
}

void TFrmConselhoMunicipal::carregaDetalhes()
{
    // an open member or meeting keeps its list as it is
    if (editando(m_membro) || editando(m_reuniao))
        return;
    // With council 12 current, both lists are opened with 12 as the link; with no council they are
    // opened with -1 and come back empty but open, so isEmpty() can be asked of them without a
    // special case.
    const fb::Value chave = chaveConselho();
    for (TClientDataSet* cds : {&m_membro, &m_reuniao}) {
        // Changes left in the cache belong to the council shown before, so they are dropped before
        // the chain closes and takes the key of the new one.
        if (cds->active() && cds->hasChanges())
            cds->cancelUpdates();
        cds->close();
        // no council: a key no row has
        cds->setParam(kVinculo, chave.isNull() ? fb::Value(qint64(-1)) : fb::Value(chave.toInt64()));
        cds->open();
    }
}

// A click on a council brings its two detail lists into reach and hides the record pages, but
// stays on the council list; the user moves to the details by their tabs.
void TFrmConselhoMunicipal::DBGrid1CellClick()
{
    carregaDetalhes();
    for (Pagina p : {ListaMembros, ListaReunioes})
        paginas()->setTabVisible(p, true);
    for (Pagina p : {Membros, Reunioes})
        paginas()->setTabVisible(p, false);
    paginas()->setCurrentIndex(Lista);
}

void TFrmConselhoMunicipal::BtnExcluirClick()
{
    if (dataSet()->isEmpty()) {
        ExibeMensagem(QStringLiteral("Não há Registros para Excluir!"), MsgTipo::Informacao);
        return;
    }
    // The details are read again from the database just before the check, so members or meetings
    // stored since the lists were loaded also stop the deletion.
    carregaDetalhes();
    if (!m_membro.isEmpty()) {
        ExibeMensagem(QStringLiteral("Ainda existem membros registradas para esse registro! Verifique!"), MsgTipo::Informacao);
        return;
    }
    if (!m_reuniao.isEmpty()) {
        ExibeMensagem(QStringLiteral("Ainda existem reuniões registradas para esse registro! Verifique!"),
                      MsgTipo::Informacao);
        return;
    }
    const bool excluiu = exclui(*dataSet(), QStringLiteral("Deseja realmente Excluir o Registro ?"));
    // After a deletion another council is current, or none, and the lists have to follow it.
    if (excluiu)
        carregaDetalhes();
}

// The detail row must be in insert or edit. The council's CODIGO goes into the detail's
// COD_CONSELHO, and its key into the link column the lists are filtered by; without the link a
// saved member would not come back in the list.
void TFrmConselhoMunicipal::tomaConselho(TClientDataSet& detalhe)
{
    const TClientDataSet& c = *dataSet();
    detalhe.setValue(kVinculo, c.value(kChave));
    detalhe.setValue(QStringLiteral("EMPRESA"), c.value(QStringLiteral("EMPRESA")));
    detalhe.setValue(QStringLiteral("COD_CONSELHO"), c.value(QStringLiteral("CODIGO")));
}

// Returns false in each case, so a check can end with "return aviso(...)" and refuse the save in
// one line. The page is made visible and current before the focus is set, so the message leads to
// the field; a null field just skips the focus.
bool TFrmConselhoMunicipal::aviso(const QString& texto, QWidget* foco, Pagina pagina)
{
    ExibeMensagem(texto, MsgTipo::Informacao);
    paginas()->setTabVisible(pagina, true);
    paginas()->setCurrentIndex(pagina);
    if (foco)
        foco->setFocus();
    return false;
}

void TFrmConselhoMunicipal::abreDetalhe(TClientDataSet& cds, bool novo)
{
    // The address of the data set tells a member from a meeting, so callers have to pass m_membro
    // or m_reuniao themselves, not a copy or another chain.
    const bool membro = &cds == &m_membro;
    const Pagina lista = membro ? ListaMembros : ListaReunioes;
    const Pagina registro = membro ? Membros : Reunioes;
    // The row enters insert or edit first; the attachments and the fields are then reset from that
    // row, not from the one shown before.
    if (novo)
        cds.append();
    else
        cds.edit();
    (membro ? m_anexosMembro : m_anexosReuniao)->iniciaEdicao();
    (membro ? m_vMembro : m_vReuniao)->atualiza();
    paginas()->setTabVisible(Cadastro, true);
    paginas()->setTabVisible(registro, true);
    // The record page becomes current before the lists are hidden, because hiding the current tab
    // makes Qt pick another one itself. With the council list hidden, the user cannot click
    // another council while this row is open.
    paginas()->setCurrentIndex(registro);
    paginas()->setTabVisible(Lista, false);
    paginas()->setTabVisible(lista, false);
    QPushButton* confirma = membro ? m_confirmaMembro : m_confirmaReuniao;
    confirma->setEnabled(true);
    (membro ? m_cancelarMembro : m_cancelarReuniao)->setText(QStringLiteral("Cancelar"));
}

// The caption of the button tells the two cases apart: "Cancelar" is set by abreDetalhe and means
// a record was open, so it is closed properly; "Fechar" means there is nothing to close and the
// window just returns to the list.
void TFrmConselhoMunicipal::cancelaDetalhe(TClientDataSet& cds)
{
    const bool membro = &cds == &m_membro;
    if (editando(cds))
        cds.cancel();
    // Cancelling ends the open row alone. A row already posted to the cache by a save that then
    // failed would stay pending, so the cached changes are dropped as well.
    if (cds.hasChanges())
        cds.cancelUpdates();
    QPushButton* cancelar = membro ? m_cancelarMembro : m_cancelarReuniao;
    if (cancelar->text() != QLatin1String("Fechar"))
        fechaDetalhe(cds);
    else
        voltaParaLista(cds);
    (membro ? m_vMembro : m_vReuniao)->atualiza();
}

// The common end of a successful save and of a cancel: it undoes what abreDetalhe set on the
// buttons and the attachments, then returns to the list. The caption "Fechar" must be back by
// then, as the next cancel reads it.
void TFrmConselhoMunicipal::fechaDetalhe(TClientDataSet& cds)
{
    const bool membro = &cds == &m_membro;
    (membro ? m_confirmaMembro : m_confirmaReuniao)->setEnabled(false);
    (membro ? m_cancelarMembro : m_cancelarReuniao)->setText(QStringLiteral("Fechar"));
    (membro ? m_anexosMembro : m_anexosReuniao)->iniciaEdicao();
    if (!membro)
        m_sequencial->setVisible(false);
    voltaParaLista(cds);
}

// The list page is shown and made current before the record page is hidden, so the window lands on
// it and not on a tab Qt would choose.
void TFrmConselhoMunicipal::voltaParaLista(TClientDataSet& cds)
{
    const bool membro = &cds == &m_membro;
    const Pagina lista = membro ? ListaMembros : ListaReunioes;
    paginas()->setTabVisible(Cadastro, true);
    paginas()->setTabVisible(lista, true);
    paginas()->setCurrentIndex(lista);
    paginas()->setTabVisible(Lista, false);
    paginas()->setTabVisible(membro ? Membros : Reunioes, false);
}

// Saves the open member or meeting with the checks passed in, and returns true once it is stored
// and its page closed. When no row is open it returns false silently; when the council is not
// stored, conselhoGravado gives the message.
bool TFrmConselhoMunicipal::gravaDetalhe(TClientDataSet& cds, const std::function<bool()>& verifica)
{
    if (!editando(cds) || !conselhoGravado())
        return false;
    AnexosRN* anexos = &cds == &m_membro ? m_anexosMembro : m_anexosReuniao;
    OpcoesSalvar o;
    o.familia = FamiliaMensagens::Exibe;
    o.tolerancia = 1;
    // The council's values are written before the checks because these read EMPRESA and
    // COD_CONSELHO from the detail row, which a new row does not have yet. A failed check stops at
    // the && and no file is sent.
    o.validacoes = [&] {
        // the detail names the current council by its key, entity and code
        tomaConselho(cds);
        // the chosen files go up after the checks, into one folder; those they replace leave
        // the service after the commit
        return verifica() && anexos->envia();
    };
    // Starts as false so that a save that does not run to its end counts as not saved. The row is
    // then put back in edit if it was already posted to the cache, and its page stays open with
    // what was typed.
    bool gravou = false;
    protegido([&] { gravou = anexos->grava([&] { return SalvaRegistro(cds, m_conn, o); }); });
    if (!gravou) {
        // the row stays open for a correction (or a cancel, which discards it)
        if (cds.state() == DsState::Browse && cds.hasChanges())
            cds.edit();
        return false;
    }
    fechaDetalhe(cds);
    return true;
}

// --- members ---------------------------------------------------------------------------------

void TFrmConselhoMunicipal::BtnIncluirMembroClick()
{
    // Asked before the row is appended, so a refusal leaves no empty member open.
    if (!conselhoGravado())
        return;
    abreDetalhe(m_membro, true);
    // no choice made yet: the registration of a servant, without the CPF mask
    AjustaServidorMembro(m_lblServidor, m_cpf, true);
    if (QWidget* w = controleMembro(QStringLiteral("NUMDOCUMENTO")))
        w->setFocus();
}

void TFrmConselhoMunicipal::BtnAlterarMembroClick()
{
    if (m_membro.isEmpty()) {
        ExibeMensagem(QStringLiteral("Não há Movimentação para Alterar!"), MsgTipo::Informacao);
        return;
    }
    abreDetalhe(m_membro, false);
    // Just "2" means a non-servant; a blank SERVIDOR counts as a servant and gets no CPF mask.
    AjustaServidorMembro(m_lblServidor, m_cpf, texto(m_membro, "SERVIDOR") != QLatin1String("2"));
    // abreDetalhe has already filled the fields, but under the mask of the member shown before.
    // They are filled again now that the mask suits this one.
    m_vMembro->atualiza();
    if (QWidget* w = controleMembro(QStringLiteral("NUMDOCUMENTO")))
        w->setFocus();
}

void TFrmConselhoMunicipal::CbServidorExit()
{
    if (!editando(m_membro))
        return;
    // Index 0 is SERVIDOR, stored as "1", and takes the registration without a mask; index 1,
    // stored as "2", takes the CPF mask. The fields are then read again so that the number is
    // shown under the new mask.
    AjustaServidorMembro(m_lblServidor, m_cpf, m_servidor->currentIndex() == 0);
    m_vMembro->atualiza();
}

void TFrmConselhoMunicipal::LocPessoaClick()
{
    if (!editando(m_membro))
        return;
    // The search writes the person's data into the row, which must be in insert or edit, hence the
    // test above. The fields are refreshed afterwards to show it, and the focus goes to the number
    // for the user to check.
    PesquisaPessoaMembro(m_membro, this);
    m_vMembro->atualiza();
    m_cpf->setFocus();
}

void TFrmConselhoMunicipal::LocCNPJClick()
{
    if (!editando(m_membro))
        return;
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar CNPJ ");
    p.sql = QStringLiteral(
        "SELECT d.NOME, d.insmf AS CNPJ, d.ender AS ENDERECO, d.email_pessoal AS EMAIL, COALESCE(d.telef, d.celular) "
        "AS TELEFONE FROM desfor d WHERE codtip = '01' AND INSMF IS NOT NULL ORDER BY 1 ");
    // A cancelled search gives nothing and leaves the row as it was. Of the columns listed, the
    // CNPJ alone is copied into the member; the others help the user recognise the entity. The
    // focus returns to the field in both cases.
    if (const LinhaPesquisa l = PesquisaCadastro()(p, this)) {
        m_membro.setValue(QStringLiteral("CNPJENTIDADECERTIFICA"), l->value(QStringLiteral("CNPJ")));
        m_vMembro->atualiza();
    }
    if (QWidget* w = controleMembro(QStringLiteral("CNPJENTIDADECERTIFICA")))
        w->setFocus();
}

bool TFrmConselhoMunicipal::BtnConfirmaMembroClick()
{
    // The checks run in order and the first failure ends the save, so the user sees one message at
    // a time. The act number is checked here, before the checks of VerificaMembro.
    const bool gravou = gravaDetalhe(m_membro, [this] {
        if (texto(m_membro, "NUMDOCUMENTO").isEmpty())
            return aviso(QStringLiteral("Campo Documento Obrigatório!!!"), controleMembro(QStringLiteral("NUMDOCUMENTO")),
                         Membros);
        // The last argument says that the member is not a servant, taken from the second item of
        // the combo.
        if (const std::optional<FalhaCampo> f = VerificaMembro(m_membro, m_conn, m_servidor->currentIndex() == 1))
            return aviso(f->texto, controleMembro(f->campo), Membros);
        // a file marked as chosen always has its name; the certificate says which one is missing
        const struct
        {
            TAnexoDigital& anexo;
            const char* mensagem;
            const char* campo;
        } anexos[] = {{anexoAto(), "Arquivo PDF Obrigatório !", "NOMEARQPDFMEMBRO"},
                      {anexoCertificado(), "Arquivo PDF Certificado Obrigatório !", "NOMEARQPDFCERTIFICADO"}};
        // The name can be erased after a file was chosen, which would leave a file to send without
        // a name for it.
        for (const auto& a : anexos)
            if (a.anexo.temEnvio() && a.anexo.arquivoEscolhido().trimmed().isEmpty())
                return aviso(QString::fromUtf8(a.mensagem), controleMembro(QLatin1String(a.campo)), Membros);
        // the run sends every PDF of the entity's month into one folder: each name must be free there
        const OrigemNomePdf origem = OrigemNomeMembro(m_membro.value(QStringLiteral("EMPRESA")));
        const QSet<QString> usados = NomesPdfUsados(m_conn, origem, m_membro.value(QStringLiteral("PK_ZOVEV_CONSMEMBRO")));
        const QString ato = texto(m_membro, "NOMEARQPDFMEMBRO");
        const QString certificado = texto(m_membro, "NOMEARQPDFCERTIFICADO");
        // The act is checked before the certificate, each against the names already taken, and the
        // refusal puts the focus on the name at fault.
        if (const std::optional<QString> p = ProblemaNomePdf(ato, usados, origem.outro))
            return aviso(*p, controleMembro(QStringLiteral("NOMEARQPDFMEMBRO")), Membros);
        if (const std::optional<QString> p = ProblemaNomePdf(certificado, usados, origem.outro))
            return aviso(*p, controleMembro(QStringLiteral("NOMEARQPDFCERTIFICADO")), Membros);
        // Two names of the same member may both be free among the others and still clash with each
        // other: "x.pdf" and "X.PDF" count as equal. Two empty names do not clash. The refusal
        // text comes from ProblemaNomePdf, given the certificate's own name as one already taken.
        if (!ato.isEmpty() && ato.compare(certificado, Qt::CaseInsensitive) == 0)
            return aviso(*ProblemaNomePdf(certificado, {certificado.toUpper()}, QStringLiteral("o texto do ato deste membro")),
                         controleMembro(QStringLiteral("NOMEARQPDFCERTIFICADO")), Membros);
        return true;
    });
    // The mask is taken off once the member is stored; opening a member sets it again through
    // AjustaServidorMembro. After a refused save it stays, as the row is still open.
    if (gravou)
        m_cpf->setInputMask(QString());
    return gravou;
}

void TFrmConselhoMunicipal::BtnCancelarMembroClick()
{
    cancelaDetalhe(m_membro);
}

void TFrmConselhoMunicipal::BtnExcluirMembroClick()
{
    excluiDetalhe(m_membro, QStringLiteral("Não há Registros de Membros para Excluir!"),
                  QStringLiteral("Deseja realmente Excluir o Registro do Membro ?"));
}

// Shared by members and meetings: an empty list ends with its own message, before a question is
// asked or file ids are read.
void TFrmConselhoMunicipal::excluiDetalhe(TClientDataSet& cds, const QString& semRegistro, const QString& pergunta)
{
    if (cds.isEmpty()) {
        ExibeMensagem(semRegistro, MsgTipo::Informacao);
        return;
    }
    AnexosRN* anexos = &cds == &m_membro ? m_anexosMembro : m_anexosReuniao;
    const QList<qint64> ids = anexos->idsDoRegistro(); // read before the row leaves the list
    // the files leave the service only once the deletion is committed
    if (exclui(cds, pergunta))
        anexos->removeAposExclusao(ids);
}

// --- meetings --------------------------------------------------------------------------------

void TFrmConselhoMunicipal::BtnIncluirReuniaoClick()
{
    if (!conselhoGravado())
        return;
    // The row is appended before the rest: the sequence button shown below works on a meeting in
    // insert and does nothing otherwise.
    abreDetalhe(m_reuniao, true);
    m_reuniaoAberta.clear(); // a new meeting is always looked for among the others
    m_sequencial->setVisible(true);
    if (QWidget* w = controleReuniao(QStringLiteral("DATAREUNIAO")))
        w->setFocus();
}

void TFrmConselhoMunicipal::BtnAlterarReuniaoClick()
{
    if (m_reuniao.isEmpty()) {
        ExibeMensagem(QStringLiteral("Não há Reunião para Alterar!"), MsgTipo::Informacao);
        return;
    }
    abreDetalhe(m_reuniao, false);
    // Keeps what identifies the meeting as it was when opened. BtnConfirmaReuniaoClick builds its
    // list from the same four columns in the same order; a change in one place must be made in the
    // other, or an unaltered meeting would look altered.
    m_reuniaoAberta.clear();
    for (const char* c : {"EMPRESA", "COD_CONSELHO", "DATAREUNIAO", "NUMSEQUENCIAL"})
        m_reuniaoAberta << m_reuniao.value(QLatin1String(c));
    if (QWidget* w = controleReuniao(QStringLiteral("DATAREUNIAO")))
        w->setFocus();
}

void TFrmConselhoMunicipal::spGeraSequencialClick()
{
    // A meeting already stored keeps its number; the next one is worked out for a new meeting
    // only.
    if (m_reuniao.state() != DsState::Insert)
        return;
    const fb::Value dataReuniao = m_reuniao.value(QStringLiteral("DATAREUNIAO"));
    // The entity and the code come from the council row, because the new meeting receives them
    // only when it is saved, in gravaDetalhe. A meeting without a date passes an invalid QDate.
    m_reuniao.setValue(QStringLiteral("NUMSEQUENCIAL"),
                       ProximaSequenciaReuniao(m_conn, texto(*dataSet(), "EMPRESA"), texto(*dataSet(), "CODIGO"),
                                               dataReuniao.isNull() ? QDate() : dataReuniao.toDate(), 1, true));
    m_vReuniao->atualiza();
}

bool TFrmConselhoMunicipal::BtnConfirmaReuniaoClick()
{
    return gravaDetalhe(m_reuniao, [this] {
        if (m_reuniao.value(QStringLiteral("DATAREUNIAO")).isNull())
            return aviso(QStringLiteral("Campo Data da Reunião Obrigatório!!!"),
                         controleReuniao(QStringLiteral("DATAREUNIAO")), Reunioes);
        if (texto(m_reuniao, "TIPOREUNIAO").isEmpty())
            return aviso(QStringLiteral("Campo Tipo da Reunião Obrigatório!!!"),
                         controleReuniao(QStringLiteral("TIPOREUNIAO")), Reunioes);
        const fb::Value seq = m_reuniao.value(QStringLiteral("NUMSEQUENCIAL"));
        // A zero counts as missing, just like a null, so the sequence has to be filled in or
        // generated before the save.
        if (seq.isNull() || seq.toInt() == 0)
            return aviso(QStringLiteral("Número sequencial da Reunião é Obrigatório!!!"),
                         controleReuniao(QStringLiteral("NUMSEQUENCIAL")), Reunioes);
        QList<fb::Value> atuais;
        for (const char* c : {"EMPRESA", "COD_CONSELHO", "DATAREUNIAO", "NUMSEQUENCIAL"})
            atuais << m_reuniao.value(QLatin1String(c));
        // The position follows the column list above: 0 is the entity, 1 the council, 2 the date
        // and 3 the sequence. The date is known to be filled, since the first check refuses a
        // null.
        const QDate dataReuniao = atuais.at(2).toDate();
        // If just the hour of a stored meeting changes, the four values equal those kept on
        // opening and no search is made; moving its date makes them differ and the search runs.
        // For a new meeting the kept list is empty, so the search is made each time.
        if (atuais != m_reuniaoAberta
            && ReuniaoDuplicada(m_conn, atuais.at(0).toInt(), atuais.at(1).toInt(), dataReuniao, seq.toInt(),
                                m_reuniao.value(QStringLiteral("PK_ZOVEV_CONSREUNIAO")))) {
            // The message repeats the date as the field shows it, and falls back to the row's
            // value in the same day/month/year form when there is no such edit.
            auto* ed = qobject_cast<QLineEdit*>(controleReuniao(QStringLiteral("DATAREUNIAO")));
            const QString digitada = ed ? ed->displayText() : dataReuniao.toString(QStringLiteral("dd/MM/yyyy"));
            const QString msg = QStringLiteral("Já existe um registro com estas informações : \r\rEntidade : ")
                                + atuais.at(0).toStringOrEmpty() + QStringLiteral("\rCódigo do Conselho Municipal : ")
                                + atuais.at(1).toStringOrEmpty() + QStringLiteral("\rData da Reunião : ") + digitada
                                + QStringLiteral("\rNº Sequencial da Reunião : ") + seq.toStringOrEmpty();
            return aviso(msg, controleReuniao(QStringLiteral("DATAREUNIAO")), Reunioes);
        }
        // the run sends every PDF of the entity's month into one folder: the name must be free there
        const OrigemNomePdf origem = OrigemNomeReuniao(atuais.at(0));
        // Checked last, after the meeting is known to be complete and no duplicate. The file
        // itself is sent only after this passes, as gravaDetalhe calls envia() after the checks.
        if (const std::optional<QString> p = ProblemaNomePdf(
                texto(m_reuniao, "NOME_ARQDIGITAL_TCE"),
                NomesPdfUsados(m_conn, origem, m_reuniao.value(QStringLiteral("PK_ZOVEV_CONSREUNIAO"))), origem.outro))
            return aviso(*p, controleReuniao(QStringLiteral("NOME_ARQDIGITAL_TCE")), Reunioes);
        return true;
    });
}

void TFrmConselhoMunicipal::BtnCancelarReuniaoClick()
{
    cancelaDetalhe(m_reuniao);
}

void TFrmConselhoMunicipal::BtnExcluirReuniaoClick()
{
    excluiDetalhe(m_reuniao, QStringLiteral("Não há Registros de Reunião para Excluir!"),
                  QStringLiteral("Deseja realmente Excluir o Registro da Reunião ?"));
}

} // namespace orvek::entry
