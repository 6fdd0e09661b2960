#include "entry/acts/ui/frmconselho.h"

#include "entry/acts/conselho.h"
#include "entry/pension/ui/frmprev.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "entry/pension/ui/vinculocampos.h"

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

TFrmConselho::TFrmConselho(TClientDataSet& CdsConselho, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsConselho, &conn, parent), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmConselho"));
    setTitulo(QStringLiteral("Lançamento de Conselhos Municipais"));
    pastaAplic = [] { return QString(); };
    m_vinculo = new VinculoCampos(CdsConselho, this);
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("TIPO_CONSELHO"), QStringLiteral("Tipo"), {}, false},
                          {QStringLiteral("NATUREZA"), QStringLiteral("Natureza"), {}, false},
                          {QStringLiteral("DATAINICIO"), QStringLiteral("Data de Inicio"), {}, false},
                          {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei"), {}, false},
                          {QStringLiteral("ANOLEI"), QStringLiteral("Ano da Lei"), {}, false}});

    auto* form = new QFormLayout(painelRegistro());
    auto texto = [&](const QString& rotulo, const QString& campo, const char* nome) -> QLineEdit* {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QLatin1String(nome));
        m_vinculo->texto(ed, campo);
        registraControle(ed);
        form->addRow(rotulo, ed);
        return ed;
    };
    QLineEdit* codigo = texto(QStringLiteral("Código"), QStringLiteral("CODIGO"), "DbCodigo");
    codigo->setProperty("tag", 99); // never editable
    codigo->setReadOnly(true);
    QLineEdit* empresa = nullptr;
    QPushButton* loc = nullptr;
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &empresa, &loc));
    m_vinculo->texto(empresa, QStringLiteral("EMPRESA"));
    registraControle(empresa);
    adicionaEntidade(empresa, loc, true);
    adicionaObrigatorio(QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), empresa);
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* tipo = new QLineEdit(linha);
        tipo->setObjectName(QStringLiteral("DbTipoConselho"));
        m_vinculo->texto(tipo, QStringLiteral("TIPO_CONSELHO"));
        registraControle(tipo);
        auto* locTipo = new QPushButton(QStringLiteral("..."), linha);
        locTipo->setObjectName(QStringLiteral("Loctipo"));
        locTipo->setAutoDefault(false);
        m_labTipo = new QLabel(linha);
        m_labTipo->setObjectName(QStringLiteral("LabTipoConselho"));
        h->addWidget(tipo);
        h->addWidget(locTipo);
        h->addWidget(m_labTipo, 1);
        form->addRow(QStringLiteral("Tipo de Conselho"), linha);
        adicionaObrigatorio(QStringLiteral("TIPO_CONSELHO"), QStringLiteral("Tipo de Conselho"), tipo);
        connect(tipo, &QLineEdit::textChanged, this, [this] { mostraTipo(); });
        connect(tipo, &QLineEdit::editingFinished, this, [this] { protegido([this] { DbTipoConselhoExit(); }); });
        connect(locTipo, &QPushButton::clicked, this, [this] { protegido([this] { LoctipoClick(); }); });
    }
    texto(QStringLiteral("Nome do Conselho"), QStringLiteral("NOME_CONSELHO"), "DbNomeConselho");
    auto* natureza = new QComboBox(painelRegistro());
    natureza->setObjectName(QStringLiteral("DbNatureza"));
    const QStringList naturezas{QStringLiteral("01-Fiscal"), QStringLiteral("02-Curador"), QStringLiteral("03-Administrativo"),
                                QStringLiteral("04-Deliberativo"), QStringLiteral("05-Consultivo")};
    m_vinculo->lista(natureza, QStringLiteral("NATUREZA"), naturezas, naturezas);
    registraControle(natureza);
    form->addRow(QStringLiteral("Natureza"), natureza);
    adicionaObrigatorio(QStringLiteral("NATUREZA"), QStringLiteral("Natureza"), natureza);
    QLineEdit* lei = texto(QStringLiteral("Lei Número"), QStringLiteral("LEI_NUMERO"), "DbLei_Numero");
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* ano = new QLineEdit(linha);
        ano->setObjectName(QStringLiteral("DbAnoLei"));
        ano->setMaxLength(4);
        m_vinculo->texto(ano, QStringLiteral("ANOLEI"));
        registraControle(ano);
        auto* locLei = new QPushButton(QStringLiteral("..."), linha);
        locLei->setObjectName(QStringLiteral("LocLEI"));
        locLei->setAutoDefault(false);
        h->addWidget(ano);
        h->addWidget(locLei);
        form->addRow(QStringLiteral("Ano Lei"), linha);
        connect(locLei, &QPushButton::clicked, this, [this] { protegido([this] { LocLEIClick(); }); });
    }
    QLineEdit* inicio = nullptr;
    {
        inicio = new QLineEdit(painelRegistro());
        inicio->setObjectName(QStringLiteral("DbDataInicio"));
        m_vinculo->data(inicio, QStringLiteral("DATAINICIO"));
        registraControle(inicio);
        form->addRow(QStringLiteral("Data Inicio"), inicio);
    }
    // the checks' order differs from the tab order
    adicionaObrigatorio(QStringLiteral("DATAINICIO"), QStringLiteral("Data Início"), inicio);
    adicionaObrigatorio(QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei Número"), lei);
    adicionaObrigatorio(QStringLiteral("ANOLEI"), QStringLiteral("Ano Lei"), controle(QStringLiteral("ANOLEI")));
    auto* vigencia = new QLineEdit(painelRegistro());
    vigencia->setObjectName(QStringLiteral("DbDataVigencia"));
    m_vinculo->data(vigencia, QStringLiteral("DATA_VIGENCIA"));
    registraControle(vigencia);
    form->addRow(QStringLiteral("Data Vigência"), vigencia);
    texto(QStringLiteral("Telefone do Conselho"), QStringLiteral("TELEFONE"), "DbTelefone");
    texto(QStringLiteral("Celular do Conselho"), QStringLiteral("CELULAR"), "DbCelular");
    texto(QStringLiteral("Email do Conselho"), QStringLiteral("EMAIL"), "DbEmail");

    // The label follows the current row (read from the court table once, on show).
    connect(dataSet(), &TClientDataSet::currentChanged, this, [this] { mostraTipo(); });

    aoEntrarEdicao = [this, empresa](bool novo) {
        m_vinculo->atualiza();
        if (novo)
            m_labTipo->clear();
        empresa->setFocus();
    };
    validacoes = [this] {
        TClientDataSet& c = *dataSet();
        // any entity's law of that number and year (the register compares them as numbers)
        if (!LeiCadastrada(m_conn, c.value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty(), c.value(QStringLiteral("ANOLEI")).toStringOrEmpty())) {
            MensagemOK(QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"), MsgTipo::Erro);
            if (QWidget* w = controle(QStringLiteral("LEI_NUMERO")))
                w->setFocus();
            return false;
        }
        // only a new council is numbered; the unique key refuses a code another station took
        if (c.state() == DsState::Insert)
            c.setValue(QStringLiteral("CODIGO"), ProximoCodigoConselho(m_conn));
        return true;
    };
}

QWidget* TFrmConselho::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

void TFrmConselho::mostraTipo()
{
    const QString codigo = dataSet()->active() ? dataSet()->value(QStringLiteral("TIPO_CONSELHO")).toStringOrEmpty().trimmed() : QString();
    m_labTipo->setText(m_tipos.value(codigo));
}

void TFrmConselho::LocLEIClick()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA,lei_ano, LEI_NUMERO");
    if (const LinhaPesquisa l = PesquisaCadastro()(p, this)) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("LEI_NUMERO"), l->value(QStringLiteral("LEI_NUMERO")));
        dataSet()->setValue(QStringLiteral("ANOLEI"), l->value(QStringLiteral("LEI_ANO")));
        m_vinculo->atualiza();
    }
    if (QWidget* w = controle(QStringLiteral("LEI_NUMERO")); w && w->isEnabled())
        w->setFocus();
}

QString TFrmConselho::arquivoTipos() const
{
    return (pastaAplic ? pastaAplic() : QString()) + QStringLiteral("TIPO_CONSELHO_MUNICIPAL.XML");
}

void TFrmConselho::DbTipoConselhoExit()
{
    m_labTipo->clear();
    const QString codigo = dataSet()->active() ? dataSet()->value(QStringLiteral("TIPO_CONSELHO")).toStringOrEmpty().trimmed() : QString();
    if (codigo.isEmpty() || dataSet()->state() == DsState::Browse)
        return;
    // a court table that could not be read offers nothing to choose from: no lookup then
    if (m_tipos.contains(codigo))
        m_labTipo->setText(m_tipos.value(codigo));
    else if (!m_tipos.isEmpty())
        LoctipoClick();
}

void TFrmConselho::LoctipoClick()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("T.I. TIPO CONSELHO MUNICIPAL");
    p.arquivoXml = arquivoTipos();
    if (const LinhaPesquisa l = PesquisaCadastro()(p, this)) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("TIPO_CONSELHO"), l->value(QStringLiteral("TCMUNIC_CODIGO")).toStringOrEmpty().trimmed());
        m_vinculo->atualiza();
        mostraTipo();
    }
    if (QWidget* w = controle(QStringLiteral("TIPO_CONSELHO")); w && w->isEnabled())
        w->setFocus();
}

void TFrmConselho::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        protegido([this] { m_tipos = TiposConselho(pastaAplic ? pastaAplic() : QString()); });
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
    mostraTipo();
}

} // namespace orvek::entry
