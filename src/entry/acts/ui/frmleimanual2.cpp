#include "entry/acts/ui/frmleimanual2.h"

#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "entry/pension/ui/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/ordemcriacao.h"
#include "app/ui/frmprincipal.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "docflow/classefluxozeva.h"
#include "docflow/udmintegra.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const QString kSqlLista = QStringLiteral("SELECT * FROM ZOVEV_LEI WHERE CODIGO > 0");
const QString kOrdem = QStringLiteral(" ORDER BY EMPRESA, LEI_ANO, LEI_NUMERO");

QString digitos(const QString& t)
{
    QString s;
    for (QChar c : t)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            s += c;
    return s;
}

} // namespace

CadeiaLeiManual::CadeiaLeiManual(TFDConnection& conn) : QrLei(&conn), CdsLei(QStringLiteral("CdsLei"))
{
    QrLei.setSQL(kSqlLista + kOrdem);
    CdsLei.setProvider(&QrLei, ProviderOptions{.updateMode = UpdateMode::WhereKeyOnly});
    CdsLei.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("CODIGO"), fb::Value(0)); };
}

TFrmLeiManual2::TFrmLeiManual2(TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmLeiManual2(conn, parent, integra, std::make_unique<CadeiaLeiManual>(conn))
{
}

TFrmLeiManual2::TFrmLeiManual2(TFDConnection& conn, QWidget* parent, TdmIntegra* integra, std::unique_ptr<CadeiaLeiManual> cadeia)
    : TFrmCadastroPrev(FamiliaCadastro::E, &cadeia->CdsLei, &conn, parent), m_cadeia(std::move(cadeia)), QrLei(m_cadeia->QrLei),
      CdsLei(m_cadeia->CdsLei), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmLeiManual2"));
    setTitulo(QStringLiteral("Lançamento Manual de Leis"));
    pastaAplic = [] { return QString(); };
    usuario = [] { return DM ? DM->GET_USUARIO() : QString(); };
    TdmIntegra* servico = integra ? integra : dmIntegra;
    baixaArquivo = [servico](qint64 id) -> std::optional<QByteArray> {
        if (!servico)
            throw std::runtime_error("A integração com o servidor de arquivos não foi iniciada.");
        return servico->FluxoZEVAObrigatorio()->DownloadArquivo(id);
    };
    m_vinculo = new VinculoCampos(CdsLei, this);
    m_anexos = new AnexosRN(this, CdsLei, conn, servico);
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei"), {}, false},
                          {QStringLiteral("LEI_ANO"), QStringLiteral("Ano Lei"), {}, false},
                          {QStringLiteral("ESFERA"), QStringLiteral("Esfera"), {}, false},
                          {QStringLiteral("NATUREZA"), QStringLiteral("Natureza"), {}, false},
                          {QStringLiteral("DATAAPROVACAO"), QStringLiteral("Data Aprovação"), {}, false},
                          {QStringLiteral("LEI_ALTERA"), QStringLiteral("Altera Lei ?"), {}, false},
                          {QStringLiteral("LEI_NUMEROALT"), QStringLiteral("Lei Alterada"), {}, false},
                          {QStringLiteral("LEI_ANOALT"), QStringLiteral("Ano Lei Alt."), {}, false},
                          {QStringLiteral("LEI_TIPOALTERA"), QStringLiteral("Tipo Alteração"), {}, false}});

    // above the list: the number filter and "Localizar"; below it "Importar"
    if (auto* l = qobject_cast<QVBoxLayout*>(paginaLista()->layout())) {
        auto* filtro = new QHBoxLayout;
        filtro->addWidget(new QLabel(QStringLiteral("Lei:"), paginaLista()));
        m_edCodigo = new QLineEdit(paginaLista());
        m_edCodigo->setObjectName(QStringLiteral("EdCodigo"));
        filtro->addWidget(m_edCodigo);
        m_btnPesquisa = new QPushButton(QStringLiteral("Localizar"), paginaLista());
        m_btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
        m_btnPesquisa->setAutoDefault(false);
        filtro->addWidget(m_btnPesquisa);
        filtro->addStretch();
        l->insertLayout(0, filtro);
        m_btnImportar = new QPushButton(QStringLiteral("Importar"), paginaLista());
        m_btnImportar->setObjectName(QStringLiteral("BtnImportar"));
        m_btnImportar->setAutoDefault(false);
        l->addWidget(m_btnImportar);
    }
    connect(m_btnPesquisa, &QPushButton::clicked, this, [this] { protegido([this] { btnPesquisaClick(); }); });
    connect(m_btnImportar, &QPushButton::clicked, this, [this] { protegido([this] { BtnImportarClick(); }); });

    auto* acao = new QAction(QStringLiteral("Atualizar Sequência Interna da Tabela de Leis"), this);
    acao->setObjectName(QStringLiteral("AtualizarSequnciadoArquivo1"));
    connect(acao, &QAction::triggered, this, [this] { protegido([this] { AtualizarSequnciadoArquivo1Click(); }); });
    addAction(acao);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* form = new QFormLayout(painelRegistro());
    auto texto = [&](const QString& rotulo, const QString& campo) -> QLineEdit* {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->texto(ed, campo);
        registraControle(ed);
        form->addRow(rotulo, ed);
        return ed;
    };
    auto data = [&](const QString& rotulo, const QString& campo) -> QLineEdit* {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->data(ed, campo);
        registraControle(ed);
        form->addRow(rotulo, ed);
        return ed;
    };
    auto lista = [&](const QString& rotulo, const QString& campo, const QStringList& itens) -> QComboBox* {
        auto* cb = new QComboBox(painelRegistro());
        cb->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->lista(cb, campo, itens, itens); // the item text is stored
        registraControle(cb);
        form->addRow(rotulo, cb);
        return cb;
    };

    QLineEdit* empresa = nullptr;
    QPushButton* loc = nullptr;
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &empresa, &loc));
    m_vinculo->texto(empresa, QStringLiteral("EMPRESA"));
    registraControle(empresa);
    adicionaEntidade(empresa, loc, true);
    QLineEdit* lei = texto(QStringLiteral("Lei"), QStringLiteral("LEI_NUMERO"));
    connect(lei, &QLineEdit::editingFinished, this, [this, lei] {
        const QString d = digitos(lei->text());
        if (d != lei->text() && CdsLei.active() && CdsLei.state() != DsState::Browse) {
            lei->setText(d);
            CdsLei.setValue(QStringLiteral("LEI_NUMERO"), d.isEmpty() ? fb::Value() : fb::Value(d));
        }
    });
    QLineEdit* ano = texto(QStringLiteral("Ano Lei"), QStringLiteral("LEI_ANO"));
    connect(ano, &QLineEdit::editingFinished, this, [this] { protegido([this] { dbLEI_ANOExit(); }); });
    lista(QStringLiteral("Esfera"), QStringLiteral("ESFERA"),
          {QStringLiteral("1-Federal"), QStringLiteral("2-Estadual"), QStringLiteral("3-Municipal")});
    // "Natureza": its items come from the court table on show
    m_natureza = new QComboBox(painelRegistro());
    m_natureza->setObjectName(QStringLiteral("dbNATUREZA"));
    registraControle(m_natureza);
    form->addRow(QStringLiteral("Natureza"), m_natureza);
    connect(m_natureza, &QComboBox::activated, this, [this](int i) {
        if (CdsLei.active() && i >= 0)
            CdsLei.setValue(QStringLiteral("NATUREZA"), m_natureza->itemText(i));
    });
    auto mostraNatureza = [this] {
        const QString v = CdsLei.active() ? CdsLei.value(QStringLiteral("NATUREZA")).toStringOrEmpty() : QString();
        m_natureza->setCurrentIndex(m_natureza->findText(v));
    };
    connect(&CdsLei, &TClientDataSet::currentChanged, this, mostraNatureza);
    connect(&CdsLei, &TClientDataSet::stateChanged, this, mostraNatureza);
    data(QStringLiteral("Dt da Lei/Aprovação"), QStringLiteral("DATAAPROVACAO"));
    lista(QStringLiteral("Altera Lei"), QStringLiteral("LEI_ALTERA"), {QStringLiteral("S"), QStringLiteral("N")});
    texto(QStringLiteral("Lei Alterada"), QStringLiteral("LEI_NUMEROALT"));
    QLineEdit* anoAlt = texto(QStringLiteral("Lei Ano Alt."), QStringLiteral("LEI_ANOALT"));
    connect(anoAlt, &QLineEdit::editingFinished, this, [this] { protegido([this] { dbLEI_ANOALTExit(); }); });
    lista(QStringLiteral("Tipo Alteração"), QStringLiteral("LEI_TIPOALTERA"), {QStringLiteral("1-Revogada"), QStringLiteral("2-Alterada")});
    data(QStringLiteral("Data de Publicação"), QStringLiteral("LEI_DATAPUBLICACAO"));
    texto(QStringLiteral("Local de Publicação"), QStringLiteral("LEI_VEICCOMUNICACAO"));
    data(QStringLiteral("Data do Cadastro"), QStringLiteral("DATACADASTRO"));
    texto(QStringLiteral("Limites de Licitação para Lei Específica do município ou à Lei 8.666/93"), QStringLiteral("LIMLIC_COD"));
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* nome = new QLineEdit(linha);
        nome->setObjectName(QStringLiteral("dbNOME_ARQDIGITAL_TCE"));
        m_vinculo->texto(nome, QStringLiteral("NOME_ARQDIGITAL_TCE"));
        auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
        escolhe->setObjectName(QStringLiteral("sbArqDigital"));
        escolhe->setAutoDefault(false);
        auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
        ver->setObjectName(QStringLiteral("SpeedButton1"));
        ver->setAutoDefault(false);
        h->addWidget(nome);
        h->addWidget(escolhe);
        h->addWidget(ver);
        form->addRow(QStringLiteral("Nome do Arquivo para o TCE ( Exemplo: \"LEI_AAAAMM_99999.PDF\" )"), linha);
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_LEI");
        c.msgSemAnexo = QStringLiteral("Não existe anexo para visualizar!");
        TAnexoDigital& a = m_anexos->adiciona(c, nome, escolhe, ver, [this] {
            return NomeArquivoLei(controle(QStringLiteral("LEI_ANO")) ? static_cast<QLineEdit*>(controle(QStringLiteral("LEI_ANO")))->text() : QString(),
                                  static_cast<QLineEdit*>(controle(QStringLiteral("DATAAPROVACAO")))->text(),
                                  static_cast<QLineEdit*>(controle(QStringLiteral("LEI_NUMERO")))->text());
        });
        a.atualizaTela = [this] { m_vinculo->atualiza(); };
    }
    m_publicar = new QCheckBox(QStringLiteral(" Publicar no Portal Transparência"), painelRegistro());
    m_publicar->setObjectName(QStringLiteral("cbPublicar"));
    form->addRow(QString(), m_publicar);
    texto(QStringLiteral("Descrição Resumida para Apresentar no Portal de Transparência"), QStringLiteral("RESUMO_PUBLICACAO"));

    m_anexos->instalaNaTela();
    aoEntrarEdicao = [this, empresa](bool novo) {
        m_anexos->iniciaEdicao();
        empresa->setEnabled(novo); // the entity of a stored law does not change
        if (novo)
            m_publicar->setChecked(false);
        else
            Ajuste_Publicacao();
        m_vinculo->atualiza();
        if (!novo)
            if (QWidget* w = controle(QStringLiteral("DATACADASTRO")))
                w->setFocus();
    };
    // The laws' save: the checks in the screen's order, the attachment, the apply with the
    // sequence hint on failure, then the publication.
    gravacao = [this](const std::function<bool()>&) {
        if (!m_anexos->grava([this] { return salvaLei(); }))
            return false;
        if (m_publicar->isChecked()) {
            PublicarLei(m_conn, CdsLei, usuario ? usuario() : QString(), baixaArquivo);
            m_publicar->setChecked(false);
        }
        return true;
    };
}

TFrmLeiManual2::~TFrmLeiManual2()
{
    // what holds the chain goes before the chain itself
    delete m_anexos;
    delete m_vinculo;
}

QWidget* TFrmLeiManual2::controle(const QString& campo) const
{
    if (campo == QLatin1String("NATUREZA"))
        return m_natureza;
    return m_vinculo->controle(campo);
}

void TFrmLeiManual2::chavePorCodigo()
{
    // the row is located by CODIGO alone (saved and deleted by it), not by the surrogate key
    for (const QString& n : {QStringLiteral("PK_ZOVEV_LEI"), QStringLiteral("CODIGO")}) {
        if (CdsLei.fieldIndex(n) >= 0)
            CdsLei.fieldDef(n).inKey = n == QLatin1String("CODIGO");
    }
}

void TFrmLeiManual2::showEvent(QShowEvent* e)
{
    const bool primeiro = !e->spontaneous();
    if (primeiro) {
        m_anexos->mostraIntegracao();
        protegido([this] {
            const QString pasta = pastaAplic ? pastaAplic() : QString();
            m_itensNatureza = pasta.isEmpty() ? QStringList() : ItensNatureza(pasta);
        });
        m_natureza->clear();
        m_natureza->addItems(m_itensNatureza);
    }
    TFrmCadastroPrev::showEvent(e);
    if (primeiro) {
        chavePorCodigo();
        m_edCodigo->setEnabled(true);
        m_btnPesquisa->setEnabled(true);
        m_btnImportar->setEnabled(true);
    }
    m_vinculo->atualiza();
}

void TFrmLeiManual2::btnPesquisaClick()
{
    const QString filtro = m_edCodigo->text().trimmed();
    CdsLei.close();
    if (filtro.isEmpty()) {
        QrLei.setSQL(kSqlLista + kOrdem);
    } else {
        QrLei.setSQL(kSqlLista + QStringLiteral(" AND LEI_NUMERO = :LEI_NUMERO") + kOrdem);
        CdsLei.setParam(QStringLiteral("LEI_NUMERO"), filtro);
    }
    CdsLei.open();
    chavePorCodigo();
}

void TFrmLeiManual2::BtnImportarClick()
{
    if (ImportarLeis(m_conn, ItemNaturezaOutros(m_itensNatureza)) > 0)
        btnPesquisaClick();
}

void TFrmLeiManual2::AtualizarSequnciadoArquivo1Click()
{
    AtualizarSequenciaLeis(m_conn);
}

void TFrmLeiManual2::dbLEI_ANOExit()
{
    auto* alt = qobject_cast<QLineEdit*>(controle(QStringLiteral("LEI_ANOALT")));
    if (!alt || !CdsLei.active() || CdsLei.state() == DsState::Browse)
        return;
    const QString t = alt->text().trimmed();
    const QString novo = t.isEmpty() ? QStringLiteral("0000") : t.rightJustified(4, QLatin1Char('0'));
    if (novo != alt->text()) {
        alt->setText(novo);
        CdsLei.setValue(QStringLiteral("LEI_ANOALT"), novo);
    }
}

void TFrmLeiManual2::dbLEI_ANOALTExit()
{
    auto* alt = qobject_cast<QLineEdit*>(controle(QStringLiteral("LEI_ANOALT")));
    if (!alt || !CdsLei.active() || CdsLei.state() == DsState::Browse)
        return;
    auto txt = [this](const char* c) { return static_cast<QLineEdit*>(controle(QLatin1String(c)))->text(); };
    const std::optional<QString> msg = VerificaLeiAlterada(m_conn, txt("LEI_NUMERO"), txt("LEI_ANO"), txt("LEI_NUMEROALT"), alt->text());
    if (!msg)
        return;
    MensagemOK(*msg, MsgTipo::Personalizado);
    alt->clear();
    CdsLei.setValue(QStringLiteral("LEI_ANOALT"), fb::Value());
    if (QWidget* w = controle(QStringLiteral("LEI_NUMEROALT")))
        w->setFocus();
}

void TFrmLeiManual2::Ajuste_Publicacao()
{
    m_publicar->setChecked(CdsLei.value(QStringLiteral("PUBLICAR")).toStringOrEmpty().trimmed() == QLatin1String("S"));
}

bool TFrmLeiManual2::salvaLei()
{
    const bool publicar = m_publicar->isChecked();
    if (const std::optional<FaltaCadastro> falta = VerificaLei(CdsLei, publicar)) {
        MensagemOK(falta->mensagem, MsgTipo::Aviso);
        if (QWidget* w = controle(falta->campo))
            w->setFocus();
        return false;
    }
    CdsLei.setValue(QStringLiteral("PUBLICAR"), publicar ? QStringLiteral("S") : QStringLiteral("N"));
    if (!m_anexos->envia())
        return false;
    if (CdsLei.state() == DsState::Edit || CdsLei.state() == DsState::Insert)
        CdsLei.post();
    const bool propria = !m_conn.inTransaction();
    if (propria)
        m_conn.startTransaction();
    int erros = 0;
    try {
        if (CdsLei.hasChanges())
            erros = CdsLei.applyUpdates(-1);
    } catch (...) {
        erros = 1;
    }
    if (erros != 0) {
        m_conn.rollback();
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro!!!\rClique com o botão direito do mouse e \rAtualizar Sequência "
                                  "Interna da Tabela de Leis !\rApós, refaça a operação !"),
                   MsgTipo::Erro);
        return false;
    }
    if (m_conn.inTransaction())
        m_conn.commit();
    return true;
}

void RegistraTelasAtos()
{
    using ui::RegistraTelaManual;
    RegistraTelaManual(QStringLiteral("TFrmLeiManual2"), [](QWidget* dono) -> QWidget* {
        auto* t = new TFrmLeiManual2(DM->Conexao, dono);
        t->pastaAplic = []() -> QString {
            auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
            return f ? f->VerSeTemProgAplic() : QString();
        };
        return t;
    });
}

} // namespace orvek::entry
