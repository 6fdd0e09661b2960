#include "entry/acts/ui/frmremresp.h"

#include "entry/acts/ui/frminscdiv.h"
#include "entry/pension/ui/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/ui/frmlancmanualtelas.h"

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

struct CampoTela
{
    const char* campo;
    const char* rotulo;   // on the screen
    const char* exigido;  // label of the required-field message
    const char* mascara;  // edit mask, "data" for a date edit
    const char* lupa;     // lookup button name
};

// Builds the edits of a screen bound to their fields, in screen order, and declares them required.
QHash<QString, QLineEdit*> montaCampos(TFrmCadastroPrev& tela, VinculoCampos& v, std::initializer_list<CampoTela> campos,
                                       QHash<QString, QToolButton*>& lupas)
{
    QHash<QString, QLineEdit*> edits;
    auto* form = new QFormLayout(tela.painelRegistro());
    for (const CampoTela& c : campos) {
        const QString campo = QLatin1String(c.campo);
        auto* ed = new QLineEdit(tela.painelRegistro());
        ed->setObjectName(QStringLiteral("db") + campo);
        if (c.mascara && QLatin1String(c.mascara) == QLatin1String("data")) {
            v.data(ed, campo);
        } else {
            if (c.mascara)
                ed->setInputMask(QLatin1String(c.mascara));
            v.texto(ed, campo);
        }
        tela.registraControle(ed);
        edits.insert(campo, ed);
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
            lupas.insert(campo, b);
        }
        form->addRow(QString::fromUtf8(c.rotulo), linha);
        if (c.exigido)
            tela.adicionaObrigatorio(campo, QString::fromUtf8(c.exigido), ed);
    }
    return edits;
}

} // namespace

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
    if (auto* l = qobject_cast<QFormLayout*>(painelRegistro()->layout())) {
        l->addRow(new QLabel(QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)"), painelRegistro()));
        l->addRow(new QLabel(QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)"), painelRegistro()));
    }
    adicionaEntidade(edit(QStringLiteral("EMPRESA")), nullptr, true);
    connect(lupas.value(QStringLiteral("EMPRESA")), &QToolButton::clicked, this, [this] { protegido([this] { pesquisaEntidade(); }); });
    connect(lupas.value(QStringLiteral("TIPO")), &QToolButton::clicked, this, [this] { protegido([this] { pesquisaTipo(); }); });
    connect(edit(QStringLiteral("TIPO")), &QLineEdit::editingFinished, this, [this] {
        QLineEdit* ed = edit(QStringLiteral("TIPO"));
        const QString t = ed->text().trimmed();
        if (t.isEmpty() || !ed->isEnabled())
            return;
        protegido([&] {
            // a missing court file raises the platform's file error, which the handler shows
            TClientDataSet xml;
            xml.loadFromPacket(loadPacketFile(m_pastaAplic + QStringLiteral("TIPO_RESPONSAVEL.XML")));
            if (!xml.active())
                xml.open();
            if (!xml.locate(QStringLiteral("TRESP_CODIGO"), fb::Value(t)))
                pesquisaTipo();
        });
    });
    aoEntrarEdicao = [this](bool) { edit(QStringLiteral("EMPRESA"))->setFocus(); };
}

void TFrmRemResp::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    if (!e->spontaneous())
        m_pastaAplic = m_pastaAplicFn ? m_pastaAplicFn() : QString();
}

void TFrmRemResp::pesquisaTipo()
{
    const LinhaPesquisa l =
        PesquisaInternaDivida()(QStringLiteral("T.I. TIPO RESPONSÁVEL"), m_pastaAplic + QStringLiteral("TIPO_RESPONSAVEL.XML"), this);
    if (l) {
        if (dataSet()->state() == DsState::Browse)
            dataSet()->edit();
        dataSet()->setValue(QStringLiteral("TIPO"), l->value(QStringLiteral("TRESP_CODIGO")).toStringOrEmpty());
    }
    if (edit(QStringLiteral("TIPO"))->isEnabled())
        edit(QStringLiteral("TIPO"))->setFocus();
}

TFrmRespDiv::TFrmRespDiv(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent)
{
    setObjectName(QStringLiteral("FrmRespDiv"));
    setTitulo(QStringLiteral("Responsável Saldo Dívida"));
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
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
    connect(lupas.value(QStringLiteral("CODATIV")), &QToolButton::clicked, this, [this] { protegido([this] { pesquisaAtividade(); }); });
    connect(edit(QStringLiteral("CODATIV")), &QLineEdit::editingFinished, this, [this] {
        QLineEdit* ed = edit(QStringLiteral("CODATIV"));
        const QString t = ed->text().trimmed();
        if (t.isEmpty() || !ed->isEnabled())
            return;
        protegido([&] {
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            TFDQuery q(conexao());
            q.setSQL(QStringLiteral("SELECT CODIGO FROM ZOVEV_RESPATIV WHERE CODIGO = :CODIGO"));
            q.setParam(QStringLiteral("CODIGO"), ok ? fb::Value(n) : fb::Value(t));
            q.open();
            if (q.eof())
                pesquisaAtividade();
        });
    });
    aoEntrarEdicao = [this](bool) { edit(QStringLiteral("CODATIV"))->setFocus(); };
}

void TFrmRespDiv::pesquisaAtividade()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisa Responsável Período Atividade");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_RESPATIV ORDER BY CODIGO");
    const LinhaPesquisa l = PesquisaCadastro()(p, this);
    if (l) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("CODATIV"), l->value(QStringLiteral("CODIGO")));
    }
    if (edit(QStringLiteral("CODATIV"))->isEnabled())
        edit(QStringLiteral("CODATIV"))->setFocus();
}

void RegistraTelasRemResp()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmRemResp"), [](QWidget* dono) -> QWidget* {
        return new TFrmRemResp(DM->Cadeias().cds(QStringLiteral("CdsRem")), DM->Conexao, PastaAplicDoPrograma, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TFrmRespDiv"), [](QWidget* dono) -> QWidget* {
        return new TFrmRespDiv(DM->Cadeias().cds(QStringLiteral("CdsRespDiv")), DM->Conexao, dono);
    });
}

} // namespace orvek::entry
