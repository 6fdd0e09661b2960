#include "entry/acts/ui/frmdividapublica.h"

#include "entry/acts/ui/frmdividasaldo.h"
#include "entry/acts/ui/frminscdiv.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/modoformulario.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const QString kMoeda = QStringLiteral("###,###,##0.00");

LinhaPesquisa contratoPadrao(QWidget* dono)
{
    if (!DM)
        return std::nullopt;
    TFrmLocContrato dlg(DM->Conexao, dono);
    dlg.TipoPesqContrato = 1;
    dlg.abre();
    if (dlg.exec() != QDialog::Accepted || dlg.CdsContratos->isEmpty())
        return std::nullopt;
    QHash<QString, fb::Value> linha;
    for (int i = 0; i < dlg.CdsContratos->fieldCount(); ++i)
        linha.insert(dlg.CdsContratos->field(i).name.toUpper(), dlg.CdsContratos->value(i));
    return linha;
}

bool contem(const fb::Value& v, const QString& texto)
{
    return v.toStringOrEmpty().contains(texto, Qt::CaseInsensitive);
}

} // namespace

// --- TFrmLocContrato ---------------------------------------------------------------------------

TFrmLocContrato::TFrmLocContrato(TFDConnection& conn, QWidget* parent)
    : TFrmPesquisarBase(QStringLiteral("Pesquisa Contratos"), QStringLiteral("Confirmar"), QStringLiteral("Cancelar"), true,
                        parent)
{
    setObjectName(QStringLiteral("FrmLocContrato"));
    m_query = std::make_unique<TFDQuery>(&conn);
    CdsContratos = new TClientDataSet(QStringLiteral("CdsContratos"), this);
    CdsContratos->setProvider(m_query.get());
    EdPesquisa = new QLineEdit(this);
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    EdPesquisa->setPlaceholderText(QStringLiteral("Pesquise por Código ou Objeto"));
    meio()->insertWidget(0, new QLabel(QStringLiteral("Pesquise por Código ou Objeto"), this));
    meio()->insertWidget(1, EdPesquisa);
    ligaDataSet(CdsContratos);
    connect(EdPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString m = t.toUpper();
        if (m != t) {
            const int pos = EdPesquisa->cursorPosition();
            EdPesquisa->setText(m);
            EdPesquisa->setCursorPosition(pos);
        }
        filtra(m);
    });
}

TFrmLocContrato::~TFrmLocContrato() = default;

void TFrmLocContrato::abre()
{
    CdsContratos->setFiltered(false); // a filter of the other mode names other columns
    CdsContratos->close();
    if (TipoPesqContrato == 1) {
        CdsContratos->setCommandText(QStringLiteral("SELECT * FROM CONTRATOS ORDER BY CODIGO DESC"));
    } else {
        // the contract's code is a value of the statement, never part of it
        CdsContratos->setCommandText(
            QStringLiteral("SELECT * FROM CONTRATOSADITAMENTO WHERE CONTRATO = :CONTRATO ORDER BY termo"));
        CdsContratos->setParam(QStringLiteral("CONTRATO"), fb::Value(CodPesqContrato));
    }
    CdsContratos->open();
}

void TFrmLocContrato::filtra(const QString& texto)
{
    // The typed text is matched as a value (a quote or a "%" is just a character of it).
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        CdsContratos->setFiltered(false);
        return;
    }
    const bool contratos = TipoPesqContrato == 1;
    const QString objeto
        = CdsContratos->fieldIndex(QStringLiteral("OBJETO")) >= 0 ? QStringLiteral("OBJETO") : QStringLiteral("OBJETI");
    CdsContratos->setFilter([contratos, objeto, t](const DsRowView& r) {
        return contratos ? contem(r.value(QStringLiteral("CODIGO")), t) || contem(r.value(objeto), t)
                         : contem(r.value(QStringLiteral("TERMO")), t) || contem(r.value(QStringLiteral("DESCRICAO")), t);
    });
    CdsContratos->setFiltered(true);
}

FuncaoPesquisaContrato& PesquisaContratoDivida()
{
    static FuncaoPesquisaContrato f = contratoPadrao;
    return f;
}

// --- TFrmDividaPublica -------------------------------------------------------------------------

QString TFrmDividaPublica::TipoSemEspacos(const QString& tipo)
{
    QString t = tipo;
    t.remove(QLatin1Char(' '));
    return t;
}

QString TFrmDividaPublica::TipoComZeros(const QString& tipo)
{
    return tipo.rightJustified(2, QLatin1Char('0'));
}

TFrmDividaPublica::TFrmDividaPublica(TClientDataSet& cds, TFDConnection& conn, std::function<QString()> pastaAplic,
                                     std::function<bool()> dividaIntegrada, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent), m_pastaAplicFn(std::move(pastaAplic)),
      m_integrada(std::move(dividaIntegrada))
{
    setObjectName(QStringLiteral("FrmDividaPublica"));
    setTitulo(QStringLiteral("Lançamento de Inscrição da Dívida Pública"));
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("LEI"), QStringLiteral("Lei"), {}, false},
                          {QStringLiteral("DTLEI"), QStringLiteral("Data Lei"), {}, false},
                          {QStringLiteral("TIPO"), QStringLiteral("Tipo Dívida"), {}, false},
                          {QStringLiteral("OUTRO_TIPO"), QStringLiteral("Descrição de Outro Tipo"), {}, false},
                          {QStringLiteral("NUMDOCUMENTO"), QStringLiteral("Num. Documento"), {}, false},
                          {QStringLiteral("TIPOMOEDA"), QStringLiteral("Tipo Moeda"), {}, false},
                          {QStringLiteral("VALORAUTORIZADO"), QStringLiteral("Vlr.Autorizado Lei"), kMoeda, false},
                          {QStringLiteral("VALORCONTRATADO"), QStringLiteral("Vlr. Contratado"), kMoeda, false},
                          {QStringLiteral("QTDPARCELA"), QStringLiteral("Qtd.Parcela"), {}, false},
                          {QStringLiteral("VALORPARCELA"), QStringLiteral("Vlr.Parcela"), kMoeda, false},
                          {QStringLiteral("DTPRIMEIRAPARCELA"), QStringLiteral("1ª Parcela"), {}, false},
                          {QStringLiteral("BANCO"), QStringLiteral("Banco"), {}, false},
                          {QStringLiteral("CODIF"), QStringLiteral("Credor"), {}, false},
                          {QStringLiteral("CONTRATOTITULO"), QStringLiteral("Contrato/Titulo"), {}, false},
                          {QStringLiteral("CONTRATO"), QStringLiteral("Contrato"), {}, false},
                          {QStringLiteral("NUMINICIAL"), QStringLiteral("Num.Inicial"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false}});

    auto* g = new QGridLayout(painelRegistro());
    int linha = 0;
    struct Campo
    {
        const char* campo;
        const char* rotulo;
        const char* lupa; // lookup button name, or nullptr
        bool data;
        int max;
    };
    const Campo campos[] = {
        {"EMPRESA", "Entidade", "Locempresa", false, 0},
        {"TIPO", "Tipo Dívida", "RzRapidFireButton1", false, 2},
        {"LEI", "Lei", nullptr, false, 10},
        {"DTLEI", "Data da Lei", nullptr, true, 0},
        {"OUTRO_TIPO", "Outro Tipo de Dívida", nullptr, false, 50},
        {"NUMDOCUMENTO", "Núm. Documento", nullptr, false, 20},
        {"TIPOMOEDA", "Tipo Moeda", "RzRapidFireButton2", false, 1},
        {"VALORAUTORIZADO", "Valor Autorizado Lei", nullptr, false, 0},
        {"VALORCONTRATADO", "Valor Contratado", nullptr, false, 0},
        {"QTDPARCELA", "Qtd.Parcela", nullptr, false, 0},
        {"VALORPARCELA", "Valor Parcela", nullptr, false, 0},
        {"DTPRIMEIRAPARCELA", "Data 1ª Parcela", nullptr, true, 0},
        {"CODIF", "Credor", "BtnFornec", false, 0},
        {"BANCO", "Banco", "BtnBanco", false, 3},
        {"CONTRATO", "Contrato", "BtnContrato", false, 0},
        {"NUMINICIAL", "Num.Inicial", nullptr, false, 0},
        {"DATAINSC", "Data Inscr/Liber.", nullptr, true, 0},
        {"SEQPRECATORIO", "Seq.Insc.Precatório", nullptr, false, 0},
    };
    for (const Campo& c : campos) {
        const QString campo = QLatin1String(c.campo);
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QStringLiteral("db") + campo);
        if (c.data)
            m_vinculo->data(ed, campo);
        else if (campo == QLatin1String("CONTRATO"))
            ed->setInputMask(QStringLiteral("9999/99;_"));
        if (!c.data)
            m_vinculo->texto(ed, campo);
        if (c.max > 0)
            ed->setMaxLength(c.max);
        registraControle(ed);
        m_edits.insert(campo, ed);
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), painelRegistro()), linha, 0);
        g->addWidget(ed, linha, 1);
        if (c.lupa) {
            auto* b = new QToolButton(painelRegistro());
            b->setObjectName(QLatin1String(c.lupa));
            b->setText(QStringLiteral("..."));
            g->addWidget(b, linha, 2);
            m_lupas.insert(campo, b);
        }
        ++linha;
    }
    m_grupo = new QGroupBox(QStringLiteral("Contrato/Título"), painelRegistro());
    m_grupo->setObjectName(QStringLiteral("Rztipo"));
    auto* gl = new QVBoxLayout(m_grupo);
    const std::pair<const char*, const char*> opcoes[]
        = {{"1", "1 - Contrato"}, {"2", "2 - Titulo da Dívida ou Letra do Tesouro"}, {"0", "0 - Nenhum"}};
    for (const auto& [valor, texto] : opcoes) {
        auto* r = new QRadioButton(QString::fromUtf8(texto), m_grupo);
        const QString v = QLatin1String(valor);
        m_opcoes.insert(v, r);
        gl->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this, v] {
            protegido([&] {
                exigeEdicao();
                dataSet()->setValue(QStringLiteral("CONTRATOTITULO"), v);
                aplicaRegrasContrapartida();
            });
        });
    }
    g->addWidget(m_grupo, linha, 0, 1, 3);
    auto mostraOpcao = [this] {
        const QString v
            = dataSet()->active() ? dataSet()->value(QStringLiteral("CONTRATOTITULO")).toStringOrEmpty() : QString();
        for (auto it = m_opcoes.cbegin(); it != m_opcoes.cend(); ++it) {
            it.value()->setAutoExclusive(false);
            it.value()->setChecked(it.key() == v);
            it.value()->setAutoExclusive(true);
        }
    };
    connect(&cds, &TClientDataSet::currentChanged, this, mostraOpcao);
    connect(&cds, &TClientDataSet::dataReset, this, mostraOpcao);
    connect(&cds, &TClientDataSet::stateChanged, this, mostraOpcao);

    QLineEdit* empresa = m_edits.value(QStringLiteral("EMPRESA"));
    adicionaEntidade(empresa, nullptr, true);
    connect(m_lupas.value(QStringLiteral("EMPRESA")), &QToolButton::clicked, this,
            [this] { protegido([this] { pesquisaEntidade(); }); });
    connect(edit(QStringLiteral("TIPO")), &QLineEdit::editingFinished, this, [this] { protegido([this] { saidaTipo(); }); });
    adicionaCodigoDaLista(edit(QStringLiteral("TIPO")), QStringLiteral("Tipo Dívida"),
                          interna(QStringLiteral("TIPO_DIVIDA_PUBLICA.XML"), QStringLiteral("TDVPB_CODIGO")));
    auto tipoDivida = [this] {
        pesquisaInterna(QStringLiteral("T.I. TIPO DA DÍVIDA PÚBLICA"), QStringLiteral("TIPO_DIVIDA_PUBLICA.XML"),
                        QStringLiteral("TDVPB_CODIGO"), QStringLiteral("TIPO"));
    };
    connect(m_lupas.value(QStringLiteral("TIPO")), &QToolButton::clicked, this, [this, tipoDivida] { protegido(tipoDivida); });
    auto moeda = [this] {
        pesquisaInterna(QStringLiteral("T.I. TIPO DA MOEDA"), QStringLiteral("TIPO_MOEDA.XML"), QStringLiteral("TMO_CODIGO"),
                        QStringLiteral("TIPOMOEDA"));
    };
    connect(m_lupas.value(QStringLiteral("TIPOMOEDA")), &QToolButton::clicked, this, [this, moeda] { protegido(moeda); });
    adicionaCodigoDaLista(edit(QStringLiteral("TIPOMOEDA")), QStringLiteral("Tipo Moeda"),
                          interna(QStringLiteral("TIPO_MOEDA.XML"), QStringLiteral("TMO_CODIGO")), moeda);
    auto banco = [this] {
        pesquisaInterna(QStringLiteral("T.I. BANCO"), QStringLiteral("BANCO.XML"), QStringLiteral("BCO_CODIGO"),
                        QStringLiteral("BANCO"));
    };
    connect(m_lupas.value(QStringLiteral("BANCO")), &QToolButton::clicked, this, [this, banco] { protegido(banco); });
    adicionaCodigoDaLista(edit(QStringLiteral("BANCO")), QStringLiteral("Banco"),
                          interna(QStringLiteral("BANCO.XML"), QStringLiteral("BCO_CODIGO")), banco);
    auto credor = [this] {
        PedidoPesquisa p;
        p.titulo = QStringLiteral("Pesquisar Fornecedor ");
        p.sql = QStringLiteral("SELECT * FROM DESFOR ORDER BY CODIF");
        const LinhaPesquisa l = PesquisaCadastro()(p, this);
        if (l) {
            exigeEdicao();
            dataSet()->setValue(QStringLiteral("CODIF"), l->value(QStringLiteral("CODIF")));
        }
        if (edit(QStringLiteral("CODIF"))->isEnabled())
            edit(QStringLiteral("CODIF"))->setFocus();
    };
    connect(m_lupas.value(QStringLiteral("CODIF")), &QToolButton::clicked, this, [this, credor] { protegido(credor); });
    adicionaCodigoDaLista(
        edit(QStringLiteral("CODIF")), QStringLiteral("Credor"),
        [this](const QString& t) {
            return existeNaConsulta(QStringLiteral("SELECT CODIF FROM DESFOR WHERE CODIF = :VALOR"), QStringLiteral("VALOR"),
                                    t);
        },
        credor);
    auto contrato = [this] {
        const LinhaPesquisa l = PesquisaContratoDivida()(this);
        if (l) {
            exigeEdicao();
            dataSet()->setValue(QStringLiteral("CONTRATO"), l->value(QStringLiteral("CODIGO")).toStringOrEmpty());
        }
        if (edit(QStringLiteral("CONTRATO"))->isEnabled())
            edit(QStringLiteral("CONTRATO"))->setFocus();
    };
    connect(m_lupas.value(QStringLiteral("CONTRATO")), &QToolButton::clicked, this, [this, contrato] { protegido(contrato); });
    // the mask's blanks with no digit are an empty contract
    adicionaCodigoDaLista(
        edit(QStringLiteral("CONTRATO")), QStringLiteral("Contrato"),
        [this](const QString& t) {
            return TFrmInscDiv::ReceitaEmBranco(t)
                   || existeNaConsulta(QStringLiteral("SELECT CODIGO FROM CONTRATOS WHERE CODIGO = :VALOR"),
                                       QStringLiteral("VALOR"), t);
        },
        contrato);

    validacoes = [this] { return verifica(); };
    aoEntrarEdicao = [this](bool novo) {
        m_grupo->setEnabled(true);
        const bool comContrato
            = !novo && dataSet()->value(QStringLiteral("CONTRATOTITULO")).toStringOrEmpty() == QLatin1String("1");
        habilita(QStringLiteral("CONTRATO"), comContrato, false);
        edit(QStringLiteral("TIPO"))->setFocus();
    };
    aposCancelar = [this](bool) { m_grupo->setEnabled(false); };
}

QRadioButton* TFrmDividaPublica::opcaoContrato(const QString& valor) const
{
    return m_opcoes.value(valor);
}

void TFrmDividaPublica::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    if (e->spontaneous())
        return;
    m_grupo->setEnabled(false);
    m_pastaAplic = m_pastaAplicFn ? m_pastaAplicFn() : QString();
    if (m_integrada && m_integrada())
        CaixaMensagem(TFrmDividaSaldo::AvisoDividaIntegrada(), MsgTipo::Personalizado, MsgBotao::OK);
}

void TFrmDividaPublica::habilita(const QString& campo, bool sim, bool esvazia)
{
    QLineEdit* ed = edit(campo);
    ed->setEnabled(sim);
    QPalette p = ed->palette();
    p.setColor(QPalette::Base, sim ? CorJanela() : CorBotao());
    ed->setPalette(p);
    if (QToolButton* b = m_lupas.value(campo))
        b->setEnabled(sim);
    if (!sim && esvazia && dataSet()->state() != DsState::Browse && !dataSet()->value(campo).isNull())
        dataSet()->setValue(campo, fb::Value());
}

void TFrmDividaPublica::aplicaRegrasTipo()
{
    const QString tipo = dataSet()->value(QStringLiteral("TIPO")).toStringOrEmpty();
    const QString s = TipoSemEspacos(tipo);
    const QString z = TipoComZeros(tipo);
    auto em = [&](std::initializer_list<const char*> lista) {
        for (const char* c : lista)
            if (z == QLatin1String(c))
                return true;
        return false;
    };
    // the fields a type does not take are emptied when the user gives the row another type; a
    // stored row whose type is left as it is keeps what it holds
    const bool esvazia = dataSet()->value(QStringLiteral("TIPO")).toStringOrEmpty()
                         != dataSet()->storedValue(QStringLiteral("TIPO")).toStringOrEmpty();
    habilita(QStringLiteral("OUTRO_TIPO"), s == QLatin1String("99"), esvazia);
    const bool precatorio = s == QLatin1String("11");
    for (const char* c : {"LEI", "VALORAUTORIZADO", "DTLEI"})
        habilita(QLatin1String(c), !precatorio, esvazia);
    habilita(QStringLiteral("SEQPRECATORIO"), precatorio, false);
    habilita(QStringLiteral("NUMDOCUMENTO"), em({"01", "06", "07", "08", "09", "10", "11", "12"}), esvazia);
    habilita(QStringLiteral("CODIF"), em({"02", "11", "16", "17"}), esvazia);
    habilita(QStringLiteral("BANCO"), em({"01", "08", "09"}), esvazia);
}

void TFrmDividaPublica::aplicaRegrasContrapartida()
{
    const QString v = dataSet()->value(QStringLiteral("CONTRATOTITULO")).toStringOrEmpty();
    habilita(QStringLiteral("CONTRATO"), v == QLatin1String("1"), true);
    habilita(QStringLiteral("NUMINICIAL"), v == QLatin1String("2"), false);
}

void TFrmDividaPublica::saidaTipo()
{
    QLineEdit* ed = edit(QStringLiteral("TIPO"));
    if (!ed->isEnabled())
        return;
    const QString t = ed->text().trimmed();
    if (!t.isEmpty() && !interna(QStringLiteral("TIPO_DIVIDA_PUBLICA.XML"), QStringLiteral("TDVPB_CODIGO"))(t))
        pesquisaInterna(QStringLiteral("T.I. TIPO DA DÍVIDA PÚBLICA"), QStringLiteral("TIPO_DIVIDA_PUBLICA.XML"),
                        QStringLiteral("TDVPB_CODIGO"), QStringLiteral("TIPO"));
    aplicaRegrasTipo();
}

void TFrmDividaPublica::pesquisaInterna(const QString& titulo, const QString& arquivo, const QString& coluna,
                                        const QString& campo)
{
    const LinhaPesquisa l = PesquisaInternaDivida()(titulo, m_pastaAplic + arquivo, this);
    if (l) {
        if (dataSet()->state() == DsState::Browse)
            dataSet()->edit();
        dataSet()->setValue(campo, l->value(coluna).toStringOrEmpty());
    }
    if (edit(campo)->isEnabled())
        edit(campo)->setFocus();
}

std::function<bool(const QString&)> TFrmDividaPublica::interna(const QString& arquivo, const QString& coluna) const
{
    // a missing court file raises the platform's file error, which the handler shows
    return [this, arquivo, coluna](const QString& t) { return existeNoXml(m_pastaAplic + arquivo, coluna, t); };
}

bool TFrmDividaPublica::verifica()
{
    TClientDataSet& c = *dataSet();
    auto vazio = [&](const char* campo) { return c.value(QLatin1String(campo)).toStringOrEmpty().trimmed().isEmpty(); };
    const QString tipo = c.value(QStringLiteral("TIPO")).toStringOrEmpty();
    const QString s = TipoSemEspacos(tipo);
    const QString z = TipoComZeros(tipo);
    auto em = [&](std::initializer_list<const char*> lista) {
        for (const char* x : lista)
            if (z == QLatin1String(x))
                return true;
        return false;
    };
    const QString contrapartida = c.value(QStringLiteral("CONTRATOTITULO")).toStringOrEmpty();
    struct Regra
    {
        bool falha;
        const char* texto;
        const char* foco;
    };
    const Regra regras[] = {
        {vazio("EMPRESA"), "Campo Entidade Obrigatório!!!", "EMPRESA"},
        {vazio("TIPO"), "Campo Tipo da Dívida Obrigatório!!!", "TIPO"},
        {s != QLatin1String("11") && vazio("LEI"), "Campo \"Lei\" Obrigatório!!!", "LEI"},
        {s != QLatin1String("11") && vazio("DTLEI"), "Campo \"Data da Lei\" Obrigatório!!!", "DTLEI"},
        {s == QLatin1String("99") && vazio("OUTRO_TIPO"), "Campo \"Outro Tipo da Dívida\" Obrigatório!!!", "OUTRO_TIPO"},
        {em({"01", "06", "07", "08", "09", "10", "11", "12"}) && vazio("NUMDOCUMENTO"),
         "Campo \"Num.Documento\" Obrigatório!!!", "NUMDOCUMENTO"},
        {vazio("TIPOMOEDA"), "Campo \"Tipo Moeda\" Obrigatório!!!", "TIPOMOEDA"},
        {s != QLatin1String("11") && vazio("VALORAUTORIZADO"), "Campo \"Valor Autorizado Lei\" Obrigatório!!!",
         "VALORAUTORIZADO"},
        {s == QLatin1String("11") && vazio("SEQPRECATORIO"), "Campo \"Sequência de Inscrição do Precatório\" Obrigatório!!!",
         "SEQPRECATORIO"},
        {vazio("VALORCONTRATADO"), "Campo \"Valor Contratado\" Obrigatório!!!", "VALORCONTRATADO"},
        {vazio("QTDPARCELA"), "Campo \"Qtd.Parcela\" Obrigatório!!!", "QTDPARCELA"},
        {vazio("VALORPARCELA"), "Campo \"Valor Parcela\" Obrigatório!!!", "VALORPARCELA"},
        {vazio("DTPRIMEIRAPARCELA"), "Campo \"Data da 1ª Parcela\" Obrigatório!!!", "DTPRIMEIRAPARCELA"},
        {em({"02", "11", "16", "17"}) && vazio("CODIF"), "Campo \"Credor\" Obrigatório!!!", "CODIF"},
        {em({"01", "08", "09"}) && vazio("BANCO"), "Campo \"Banco\" Obrigatório!!!", "BANCO"},
        {contrapartida.trimmed().isEmpty(), "Campo \"Tipo Contrato/Titulo\" Obrigatório!!!", nullptr},
        {contrapartida == QLatin1String("1")
             && TFrmInscDiv::ReceitaEmBranco(c.value(QStringLiteral("CONTRATO")).toStringOrEmpty()),
         "Campo \"Contrato\" Obrigatório!!!", "CONTRATO"},
        {contrapartida == QLatin1String("2") && vazio("NUMINICIAL"), "Campo \"Num.Inicial\" Obrigatório!!!", "NUMINICIAL"},
        {vazio("DATAINSC"), "Campo \"Data da Inscrição\" Obrigatório!!!", "DATAINSC"},
    };
    for (const Regra& r : regras) {
        if (!r.falha)
            continue;
        MensagemOK(QString::fromUtf8(r.texto), MsgTipo::Aviso);
        if (r.foco && edit(QLatin1String(r.foco)))
            edit(QLatin1String(r.foco))->setFocus();
        return false;
    }
    return true;
}

void RegistraTelaDividaPublica()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmDividaPublica"), [](QWidget* dono) -> QWidget* {
        return new TFrmDividaPublica(
            DM->Cadeias().cds(QStringLiteral("CdsDividaPublica")), DM->Conexao, PastaAplicDoPrograma,
            [] {
                return DM->RETORNA_PARAMETRO(QStringLiteral("DADIRE"), QStringLiteral("DIVIDA_INTEG")) == QLatin1String("S");
            },
            dono);
    });
}

} // namespace orvek::entry
