#include "entry/pension/ui/fonterecursorpps.h"

#include "entry/pension/devido.h"
#include "entry/pension/ui/frmcadastroprev.h"
#include "entry/pension/ui/vinculocampos.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "app/ui/modoformulario.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Catalogue of each part: table, key column, description column, lookup's SQL.
struct Catalogo
{
    const char* campo;
    const char* rotulo;
    const char* tabela;
    const char* descricao;
};
const Catalogo kCatalogos[] = {
    {"FONINDUSO", "Iduso:", "FONINDUSO", "DESCRICAO"},
    {"FONGRUPO", "Grupo:", "FONGRUPO", "FONGRUPODESC"},
    {"FONCODIGO", "Código:", "FONCODIGO", "FONCODIGODESC"},
    {"FONRO", "Detalh. RO:", "FONRO", "DESCRICAO"},
};

const Catalogo* catalogo(const QString& campo)
{
    for (const Catalogo& c : kCatalogos)
        if (campo == QLatin1String(c.campo))
            return &c;
    return nullptr;
}

// The description of a value in its table, by a bound parameter; nothing when absent.
std::optional<QString> le(TFDConnection& conn, const QString& sql, const QList<fb::Value>& valores)
{
    TFDQuery q(&conn);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i)
        q.setParam(QStringLiteral("P%1").arg(i), valores.at(i));
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.value(0).toStringOrEmpty();
}

QString tresDigitos(const QString& t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'") + t + QStringLiteral("' não é um valor inteiro válido"));
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

FonteRecursoRPPS::FonteRecursoRPPS(TFrmCadastroPrev* tela, TClientDataSet& cds, TFDConnection& conn, VinculoCampos& vinculo,
                                   bool abreLookupSemLinha)
    : QObject(tela), m_tela(tela), m_cds(cds), m_conn(conn), m_vinculo(vinculo), m_abreLookup(abreLookupSemLinha)
{
    m_pagina = new QWidget;
    m_pagina->setObjectName(QStringLiteral("PgFonte"));
    auto* v = new QVBoxLayout(m_pagina);
    auto linha = [&](QFormLayout* f, const QString& campo, const QString& rotulo, bool comBotao) {
        auto* w = new QWidget(m_pagina);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        auto* ed = new QLineEdit(w);
        ed->setObjectName(QStringLiteral("db") + campo);
        m_vinculo.texto(ed, campo);
        h->addWidget(ed);
        if (comBotao) {
            auto* b = new QPushButton(QStringLiteral("..."), w);
            b->setObjectName(QStringLiteral("btn") + campo);
            b->setAutoDefault(false);
            b->setProperty("tag", app::kTagInverso); // follows the record's edit state
            connect(b, &QPushButton::clicked, this, [this, campo] { m_tela->protegido([&] { pesquisa(campo); }); });
            h->addWidget(b);
        }
        auto* d = new QLabel(w);
        d->setObjectName(QStringLiteral("lb") + campo);
        h->addWidget(d, 1);
        m_eds.insert(campo, ed);
        m_desc.insert(campo, d);
        connect(ed, &QLineEdit::editingFinished, this, [this, campo] { m_tela->protegido([&] { sai(campo); }); });
        f->addRow(rotulo, w);
    };
    auto* gFonte = new QGroupBox(QStringLiteral("Fonte de Recurso"), m_pagina);
    auto* fFonte = new QFormLayout(gFonte);
    for (const Catalogo& c : kCatalogos)
        linha(fFonte, QLatin1String(c.campo), QString::fromUtf8(c.rotulo), true);
    v->addWidget(gFonte);
    auto* gVinc = new QGroupBox(QStringLiteral("Codigo de Aplicação (Especificação da Fonte de Recurso)"), m_pagina);
    auto* fVinc = new QFormLayout(gVinc);
    linha(fVinc, QStringLiteral("VINGRUPO"), QStringLiteral("Grupo:"), true);
    linha(fVinc, QStringLiteral("VINCODIGO"), QStringLiteral("Código:"), false);
    v->addWidget(gVinc);
    auto* gStn = new QGroupBox(QStringLiteral("Fonte de Recurso STN (MSC)"), m_pagina);
    auto* fStn = new QFormLayout(gStn);
    linha(fStn, QStringLiteral("FONTE_STN"), QStringLiteral("Código STN:"), true);
    m_eds.value(QStringLiteral("FONTE_STN"))
        ->setToolTip(QStringLiteral("Fonte de Recurso STN p/ preenchimento da Matriz de Saldos Contábeis (MSC)"));
    v->addWidget(gStn);
    v->addStretch();
}

void FonteRecursoRPPS::limpaDescricoes()
{
    for (QLabel* l : std::as_const(m_desc))
        l->clear();
}

void FonteRecursoRPPS::gravaCampo(const QString& campo, const QString& valor)
{
    if (m_cds.state() == DsState::Insert || m_cds.state() == DsState::Edit)
        m_cds.setValue(campo, valor.isEmpty() ? fb::Value() : fb::Value(valor));
    m_vinculo.atualiza();
}

void FonteRecursoRPPS::sai(const QString& campo)
{
    QLineEdit* e = m_eds.value(campo);
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return;
    if (const Catalogo* c = catalogo(campo)) {
        const auto d = le(m_conn,
                          QStringLiteral("SELECT ") + QLatin1String(c->descricao) + QStringLiteral(" FROM ") + QLatin1String(c->tabela)
                              + QStringLiteral(" WHERE ") + QLatin1String(c->campo) + QStringLiteral(" = :P0"),
                          {fb::Value(t)});
        m_desc.value(campo)->setText(d.value_or(QString()));
        if (!d && m_abreLookup) {
            pesquisa(campo);
            return;
        }
        if (campo == QLatin1String("FONCODIGO") && !ValidacaoFontes().codigoFR(t)) {
            MostraCaixa(QStringLiteral("Código da fonte inválido para APLIC!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
            e->setFocus();
        }
        return;
    }
    if (campo == QLatin1String("VINGRUPO") || campo == QLatin1String("VINCODIGO")) {
        const QString n = tresDigitos(t);
        gravaCampo(campo, n);
        const auto d = campo == QLatin1String("VINGRUPO")
                           ? le(m_conn, QStringLiteral("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = :P0"), {fb::Value(n)})
                           : le(m_conn, QStringLiteral("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = :P0 AND VINCODIGO = :P1"),
                                {fb::Value(m_eds.value(QStringLiteral("VINGRUPO"))->text().trimmed()), fb::Value(n)});
        m_desc.value(campo)->setText(d.value_or(QString()));
        if (!d)
            pesquisa(QStringLiteral("VINGRUPO"));
        return;
    }
    if (campo == QLatin1String("FONTE_STN"))
        saiSTN();
}

void FonteRecursoRPPS::saiSTN()
{
    QLineEdit* e = m_eds.value(QStringLiteral("FONTE_STN"));
    const int db = DatasetContext::instance().partition;
    const auto d = le(m_conn,
                      QStringLiteral("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = :P0 AND (CAST(:P1 AS INTEGER) < 0 OR DB = :P2)"),
                      {fb::Value(e->text().trimmed()), fb::Value(db), fb::Value(db)});
    if (!d) {
        gravaCampo(QStringLiteral("FONTE_STN"), QString());
        pesquisa(QStringLiteral("FONTE_STN"));
        e->setFocus();
    } else {
        m_desc.value(QStringLiteral("FONTE_STN"))->setText(*d);
    }
    const QString stn = m_cds.value(QStringLiteral("FONTE_STN")).toStringOrEmpty().trimmed();
    if (!stn.isEmpty() && !ValidacaoFontes().fonteSTN(stn)) {
        MostraCaixa(QStringLiteral("Fonte STN inválida!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        gravaCampo(QStringLiteral("FONTE_STN"), QString());
        e->setFocus();
    }
}

void FonteRecursoRPPS::pesquisa(const QString& campo)
{
    PedidoPesquisa p;
    QStringList copia;
    if (const Catalogo* c = catalogo(campo)) {
        p.titulo = QStringLiteral("Pesquisar");
        p.sql = QStringLiteral("select * from ") + QString::fromLatin1(c->tabela).toLower();
        copia = {campo};
    } else if (campo == QLatin1String("VINGRUPO") || campo == QLatin1String("VINCODIGO")) {
        p.titulo = QStringLiteral("Pesquisar Vínculos");
        p.sql = QStringLiteral("SELECT A.VINGRUPO, A.VINCODIGO, A.VINCODIGONOME, B.VINGRUPONOME FROM VINCODIGO A "
                               "LEFT JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO ORDER BY A.VINGRUPO, A.VINCODIGO");
        copia = {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")};
        // the application code is written even when the row was not being edited
        if (m_cds.state() != DsState::Insert && m_cds.state() != DsState::Edit)
            m_cds.edit();
    } else {
        p.titulo = QStringLiteral("Pesquisar Fonte STN");
        // the exercise's list comes from the rules layer's own table, not from the user
        p.sql = QStringLiteral("SELECT * FROM FONTE_STN  WHERE FONTE_STN IN (") + ValidacaoFontes().listaFonteSTN()
                + QStringLiteral(") ");
        const int db = DatasetContext::instance().partition;
        if (db >= 0) {
            p.sql += QStringLiteral(" AND FONTE_STN.DB = :DB ");
            p.parametros.insert(QStringLiteral("DB"), fb::Value(db));
        }
        p.sql += QStringLiteral(" ORDER BY FONTE_STN ASCENDING ");
        copia = {QStringLiteral("FONTE_STN")};
    }
    const LinhaPesquisa linha = PesquisaCadastro()(p, m_tela);
    if (!linha)
        return;
    m_tela->exigeEdicao();
    for (const QString& c : copia)
        m_cds.setValue(c, linha->value(c));
    m_vinculo.atualiza();
    if (QLineEdit* e = m_eds.value(copia.first()); e && e->isEnabled())
        e->setFocus();
}

} // namespace orvek::entry
