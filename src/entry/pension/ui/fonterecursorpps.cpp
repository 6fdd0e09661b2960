/*
 * Builds the fund-source page of a record and keeps its codes, descriptions and STN complement in
 * step. Leaving an edit runs sai(), which looks the value up, fills the description label and,
 * when the value is unknown, may open pesquisa(); the buttons open the same search. A chosen row
 * is copied into the dataset by column name and then shown through the field binder. The STN
 * source has a further step, as its validity and the exercise decide whether the complement combo
 * is shown. The edit and label maps are filled once in the constructor and are keyed by column
 * name.
 */
#include "entry/pension/ui/fonterecursorpps.h"

#include "entry/pension/devido.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "app/ui/modoformulario.h"
#include "rules/chart/listas.h"
#include "rules/sources/ui/localizavinculo.h"
#include "rules/sources/ui/ufontestn.h"
#include "rules/sources/ui/upesquisafon.h"

#include <QComboBox>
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
// FONCODIGO as a column is both the key and the table's name, as in the other rows. The table
// lives for the whole program, so pointers and references to its rows may be kept in handlers.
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
    // Null marks a field without a catalogue of its own (VINGRUPO, VINCODIGO, FONTE_STN); sai()
    // and pesquisa() branch on it.
    return nullptr;
}

// The description of a value in its table, by a bound parameter; nothing when absent.
std::optional<QString> le(TFDConnection& conn, const QString& sql, const QList<fb::Value>& valores)
{
    TFDQuery q(&conn);
    q.setSQL(sql);
    // Parameters are named by position, so the first value fills :P0 and the second :P1; the
    // statement must use those names.
    for (int i = 0; i < valores.size(); ++i)
        q.setParam(QStringLiteral("P%1").arg(i), valores.at(i));
    q.open();
    // Only a missing row gives no value. A row whose description is null gives an empty text and
    // still counts as found.
    if (q.eof() || q.fields().isEmpty())
        return std::nullopt;
    // the one column the statement reads (by its name: the query has no positional access)
    return q.value(q.fields().constFirst().name).toStringOrEmpty();
}

QString tresDigitos(const QString& t)
{
    // "7" becomes "007" and "1234" stays as it is. Blank or non-numeric text raises the conversion
    // error, so callers that accept blanks must test for them first.
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'") + t + QStringLiteral("' não é um valor inteiro válido"));
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

std::optional<QString> DescricaoCatalogo(TFDConnection& conn, const Catalogo& c, const QString& t)
{
    // Table and column names come from kCatalogos; the typed value is only ever bound as :P0.
    return le(conn,
              QStringLiteral("SELECT ") + QLatin1String(c.descricao) + QStringLiteral(" FROM ") + QLatin1String(c.tabela)
                  + QStringLiteral(" WHERE ") + QLatin1String(c.campo) + QStringLiteral(" = :P0"),
              {fb::Value(t)});
}

// The name of an application-code group, or of a code within the group typed beside it.
std::optional<QString> DescricaoVinculo(TFDConnection& conn, const QString& campo, const QString& grupo, const QString& n)
{
    // A code is identified by group and code together, so the same code may exist under another
    // group. For VINGRUPO the grupo argument is not used.
    return campo == QLatin1String("VINGRUPO")
               ? le(conn, QStringLiteral("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = :P0"), {fb::Value(n)})
               : le(conn, QStringLiteral("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = :P0 AND VINCODIGO = :P1"),
                    {fb::Value(grupo), fb::Value(n)});
}

} // namespace

FonteRecursoRPPS::FonteRecursoRPPS(TFrmCadastroPrev* tela, TClientDataSet& cds, TFDConnection& conn, VinculoCampos& vinculo,
                                   bool abreLookupSemLinha)
    : QObject(tela), m_tela(tela), m_cds(cds), m_conn(conn), m_vinculo(vinculo), m_abreLookup(abreLookupSemLinha)
{
    m_pagina = new QWidget;
    m_pagina->setObjectName(QStringLiteral("PgFonte"));
    auto* v = new QVBoxLayout(m_pagina);
    // Makes one line of the page: edit, optional button and description label. It captures locals
    // by reference and is used only inside this constructor, while the handlers it connects copy
    // campo because they run later.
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
        // Goes through protegido like the button, since tresDigitos() in sai() can raise on text
        // that is no number.
        connect(ed, &QLineEdit::editingFinished, this, [this, campo] { m_tela->protegido([&] { sai(campo); }); });
        f->addRow(rotulo, w);
    };
    auto* gFonte = new QGroupBox(QStringLiteral("Fonte de Recurso"), m_pagina);
    auto* fFonte = new QFormLayout(gFonte);
    // A part or an application code that its lookup's list lacks is refused by Confirmar, where
    // leaving the field opens the lookup (the fund-source code then names it by its group).
    auto rotulo = [](const QString& grupo, const char* r) -> QString {
        // Drops the colon of the form label, so "Grupo:" yields "Fonte de Recurso - Grupo".
        QString t = QString::fromUtf8(r);
        t.chop(1);
        return grupo + QStringLiteral(" - ") + t;
    };
    for (const Catalogo& c : kCatalogos) {
        linha(fFonte, QLatin1String(c.campo), QString::fromUtf8(c.rotulo), true);
        // The check follows the same flag as the automatic lookup in sai(): without it, an unknown
        // part is neither refused nor searched for. Capturing c by reference holds because it
        // refers to a row of the static table.
        if (m_abreLookup)
            m_tela->adicionaCodigoDaLista(
                m_eds.value(QLatin1String(c.campo)), rotulo(QStringLiteral("Fonte de Recurso"), c.rotulo),
                [this, &c](const QString& t) { return DescricaoCatalogo(m_conn, c, t).has_value(); });
    }
    v->addWidget(gFonte);
    auto* gVinc = new QGroupBox(QStringLiteral("Codigo de Aplicação (Especificação da Fonte de Recurso)"), m_pagina);
    auto* fVinc = new QFormLayout(gVinc);
    linha(fVinc, QStringLiteral("VINGRUPO"), QStringLiteral("Grupo:"), true);
    linha(fVinc, QStringLiteral("VINCODIGO"), QStringLiteral("Código:"), false);
    // These two are checked whatever the flag says, as sai() also opens their lookup
    // unconditionally.
    for (const auto& [campo, r] : {std::pair{"VINGRUPO", "Grupo:"}, std::pair{"VINCODIGO", "Código:"}})
        m_tela->adicionaCodigoDaLista(
            m_eds.value(QLatin1String(campo)), rotulo(QStringLiteral("Código de Aplicação"), r),
            [this, c = QString::fromLatin1(campo)](const QString& t) {
                // The group is read from its edit when the check runs, not when it is registered.
                // The typed value is padded first, so "5" is tested as "005", the form sai()
                // stores.
                return DescricaoVinculo(m_conn, c, m_eds.value(QStringLiteral("VINGRUPO"))->text().trimmed(), tresDigitos(t))
                    .has_value();
            });
    v->addWidget(gVinc);
    auto* gStn = new QGroupBox(QStringLiteral("Fonte de Recurso STN (MSC)"), m_pagina);
    auto* fStn = new QFormLayout(gStn);
    linha(fStn, QStringLiteral("FONTE_STN"), QStringLiteral("Código STN:"), true);
    m_eds.value(QStringLiteral("FONTE_STN"))
        ->setToolTip(QStringLiteral("Fonte de Recurso STN p/ preenchimento da Matriz de Saldos Contábeis (MSC)"));
    m_rotComplemento = new QLabel(QStringLiteral("Complemento:"), gStn);
    m_complemento = new QComboBox(gStn);
    m_complemento->setObjectName(QStringLiteral("EdtCompFR_STN"));
    // Bound with empty lists; passoComplemento() supplies the items once a source is known.
    m_vinculo.lista(m_complemento, QStringLiteral("COMPFR_STN"), {}, {});
    fStn->addRow(m_rotComplemento, m_complemento);
    // Label and combo start hidden and are switched together by passoComplemento().
    m_rotComplemento->setVisible(false);
    m_complemento->setVisible(false);
    v->addWidget(gStn);
    v->addStretch();
}

void FonteRecursoRPPS::limpaDescricoes()
{
    // Clears the labels only; edits and record fields keep their values.
    for (QLabel* l : std::as_const(m_desc))
        l->clear();
}

void FonteRecursoRPPS::gravaCampo(const QString& campo, const QString& valor)
{
    // Outside insert and edit nothing is written, but the refresh still runs and returns the edits
    // to the record's values. Blank text is stored as null, not as an empty string.
    if (m_cds.state() == DsState::Insert || m_cds.state() == DsState::Edit)
        m_cds.setValue(campo, valor.isEmpty() ? fb::Value() : fb::Value(valor));
    m_vinculo.atualiza();
}

void FonteRecursoRPPS::sai(const QString& campo)
{
    QLineEdit* e = m_eds.value(campo);
    const QString t = e->text().trimmed();
    // A blank edit is no error: no lookup opens and nothing is validated.
    if (t.isEmpty())
        return;
    if (const Catalogo* c = catalogo(campo)) {
        const auto d = DescricaoCatalogo(m_conn, *c, t);
        m_desc.value(campo)->setText(d.value_or(QString()));
        // Returning here keeps the APLIC check below from running on the unknown text that the
        // search may just have replaced. Without the flag an unknown FONCODIGO does reach that
        // check.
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
        // Padded before both the write and the lookup, so the record and the key searched for
        // agree: "12" is stored and sought as "012".
        const QString n = tresDigitos(t);
        gravaCampo(campo, n);
        const auto d = DescricaoVinculo(m_conn, campo, m_eds.value(QStringLiteral("VINGRUPO"))->text().trimmed(), n);
        m_desc.value(campo)->setText(d.value_or(QString()));
        // Either field opens the one combined search, whose choice fills group and code together.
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
    const auto d
        = le(m_conn, QStringLiteral("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = :P0"), {fb::Value(e->text().trimmed())});
    // An unknown source is emptied before the search opens, so cancelling leaves no unknown code
    // in the edited record.
    if (!d) {
        gravaCampo(QStringLiteral("FONTE_STN"), QString());
        pesquisa(QStringLiteral("FONTE_STN"));
        e->setFocus();
    } else {
        m_desc.value(QStringLiteral("FONTE_STN"))->setText(*d);
    }
    // Reads the record again rather than the typed text, because the search may have put another
    // source there. A chosen source thus passes the same validity test as a typed one, and after a
    // cancelled search the blank skips it.
    const QString stn = m_cds.value(QStringLiteral("FONTE_STN")).toStringOrEmpty().trimmed();
    if (!stn.isEmpty() && !ValidacaoFontes().fonteSTN(stn)) {
        MostraCaixa(QStringLiteral("Fonte STN inválida!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        gravaCampo(QStringLiteral("FONTE_STN"), QString());
        e->setFocus();
        return;
    }
    passoComplemento();
}

bool FonteRecursoRPPS::complementoVisivel() const
{
    // Relative to the page, so the answer is right even while the page itself is not on screen;
    // isVisible() would then be false.
    return m_complemento->isVisibleTo(m_pagina);
}

void FonteRecursoRPPS::passoComplemento()
{

    bool mostra = false;
    // Before exercise 2022 the complement is hidden whatever the source is: 2021 leaves mostra
    // false, 2022 goes on to ask the rules.
    if (ValidacaoFontes().exercicio() >= 2022) {
        const QString stn = m_cds.active() ? m_cds.value(QStringLiteral("FONTE_STN")).toStringOrEmpty().trimmed() : QString();
        // a blank source has no complement and leaves the combo as it was
        if (!stn.isEmpty()) {
            rules::ComboComplemento alvo;
            // tipoEntidade is an optional callback, and 0 is passed when it is not set. The call
            // fills alvo, whose texts and values then replace the combo's items.
            mostra = ValidacaoFontes().complementoSTN(&alvo, stn, tipoEntidade ? tipoEntidade() : 0);
            m_vinculo.trocaItens(m_complemento, alvo.itens, alvo.valores);
        }
    }
    m_rotComplemento->setVisible(mostra);
    m_complemento->setVisible(mostra);
}

void FonteRecursoRPPS::pesquisa(const QString& campo)
{
    // Each branch below only describes the search: title, statement, columns to copy back and the
    // dialog to run. Running it and storing the choice are common to all of them at the end.
    PedidoPesquisa p;
    QStringList copia;
    if (const Catalogo* c = catalogo(campo)) {
        p.titulo = QStringLiteral("Pesquisar");
        p.sql = QStringLiteral("select * from ") + QString::fromLatin1(c->tabela).toLower();
        copia = {campo};
        // the catalogue search of the rules layer, which marks the codes valid for the exercise
        p.dialogo = [this, c, sql = p.sql](QWidget* dono) {
            rules::Tfrmpesquisa d(dono, &m_conn, ValidacaoFontes().validador());
            // The query is closed before its text is replaced and reopened, so the dialog starts
            // on this catalogue's rows.
            d.query1->close();
            d.query1->setCommandText(sql);
            d.query1->open();
            d.TABELA = QLatin1String(c->tabela);
            d.CAMPO = QLatin1String(c->descricao);
            const int r = d.exec();
            // The row is taken while d still exists, since its query ends with this function.
            return LinhaEscolhida(r, *d.query1);
        };
    } else if (campo == QLatin1String("VINGRUPO") || campo == QLatin1String("VINCODIGO")) {
        p.titulo = QStringLiteral("Pesquisar Vínculos");
        p.sql = QStringLiteral("SELECT A.VINGRUPO, A.VINCODIGO, A.VINCODIGONOME, B.VINGRUPONOME FROM VINCODIGO A "
                               "LEFT JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO ORDER BY A.VINGRUPO, A.VINCODIGO");
        // Both columns are copied, so a choice cannot leave a code beside the group of another.
        copia = {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")};
        p.dialogo = [this](QWidget* dono) -> LinhaPesquisa {
            rules::TFrmPesquisaVinculo d(dono, &m_conn, ValidacaoFontes().validador());
            d.FILTRO_RECEITA.clear();
            const int r = d.exec();
            // a group row is no choice
            if (!d.temLinhaAtual())
                return std::nullopt;
            return LinhaEscolhida(r, *d.cdsLocVinculo);
        };
        // the application code is written even when the row was not being edited
        if (m_cds.state() != DsState::Insert && m_cds.state() != DsState::Edit)
            m_cds.edit();
    } else {
        p.titulo = QStringLiteral("Pesquisar Fonte STN");
        // the exercise's list comes from the rules layer's own table, not from the user
        p.sql = QStringLiteral("SELECT * FROM FONTE_STN  WHERE FONTE_STN IN (") + ValidacaoFontes().listaFonteSTN()
                + QStringLiteral(") ");
        // the session's partition's sources (the dataset layer keeps the list to them)
        p.sql += QStringLiteral(" ORDER BY FONTE_STN ASCENDING ");
        copia = {QStringLiteral("FONTE_STN")};
        p.dialogo = [this, sql = p.sql, par = p.parametros](QWidget* dono) {
            rules::TFrmFonteSTN d(dono, &m_conn, ValidacaoFontes().validador());
            d.CDSFonteSTN->close();
            d.CDSFonteSTN->setCommandText(sql);
            for (auto it = par.cbegin(); it != par.cend(); ++it)
                d.CDSFonteSTN->setParam(it.key(), it.value());
            d.CDSFonteSTN->open();
            const int r = d.exec();
            return LinhaEscolhida(r, *d.CDSFonteSTN);
        };
    }
    // Without a choice no field is written and no edit is refreshed.
    const LinhaPesquisa linha = PesquisaCadastro()(p, m_tela);
    if (!linha)
        return;
    // Comes before the writes below, which need the record in an editing state.
    m_tela->exigeEdicao();
    // The same name is used to read the chosen row and to write the record, so a search must
    // return its columns under the record's field names.
    for (const QString& c : copia)
        m_cds.setValue(c, linha->value(c));
    m_vinculo.atualiza();
    // The first copied column gets the focus, so a search started from VINCODIGO ends on VINGRUPO.
    if (QLineEdit* e = m_eds.value(copia.first()); e && e->isEnabled())
        e->setFocus();
}

} // namespace orvek::entry
