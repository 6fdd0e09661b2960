#include "rules/sources/ui/upesquisafon.h"

#include "rules/sources/verificacoescadastro.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoesdb.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

namespace orvek::rules {

namespace {

// The frame's alternating rows; an invalid row in red while the valid-only box is offered.
class PinturaPesquisa : public QStyledItemDelegate
{
public:
    PinturaPesquisa(Tfrmpesquisa* dlg, std::function<bool(int)> invalida)
        : QStyledItemDelegate(dlg), m_invalida(std::move(invalida))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool destaque = o.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const QColor fundo = destaque ? QColor(247, 222, 156)
                                      : ((index.row() + 1) % 2 == 1 ? QColor(239, 239, 230) : QColor(247, 247, 239));
        const QColor texto = m_invalida(index.row()) ? QColor(255, 0, 0) : QColor(Qt::black);
        p->fillRect(o.rect, fundo);
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        o.backgroundBrush = fundo;
        o.palette.setColor(QPalette::Text, texto);
        o.palette.setColor(QPalette::HighlightedText, texto);
        QStyledItemDelegate::paint(p, o, index);
    }

private:
    std::function<bool(int)> m_invalida;
};

// The SQL in lower case on one line, as the setup reads it.
QString normalizado(const QString& sql)
{
    QString t = sql.toLower();
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

// The word after the first "from".
QString tabelaDe(const QString& trabalho)
{
    const int i = trabalho.indexOf(QLatin1String("from"));
    if (i < 0)
        return QString();
    const QString resto = trabalho.mid(i + 5);
    const int fim = resto.indexOf(QLatin1Char(' '));
    return fim < 0 ? resto : resto.left(fim);
}

} // namespace

Tfrmpesquisa::Tfrmpesquisa(QWidget* parent, app::TFDConnection* conexao, TVerificacoesCadastro* validador)
    : TFrmPesquisarBase(QStringLiteral("   PESQUISA..."), QStringLiteral("&Confirmar"), QStringLiteral("Cancela&r"), true,
                        parent)
{
    setObjectName(QStringLiteral("frmpesquisa"));
    setWindowTitle(QStringLiteral("Pesquisa..."));
    PnTitulo = tituloLabel();
    BtnOk = botaoConfirmar();
    btncancel = botaoCancelar();
    m_validador = validador;
    if (!m_validador && app::DM)
        m_validador = qobject_cast<TVerificacoesCadastro*>(app::DM->clVerificacoesCadastro());
    FTabelasComValidacaoArray = {QStringLiteral("foninduso"), QStringLiteral("fongrupo"), QStringLiteral("foncodigo"),
                                 QStringLiteral("fonro"), QStringLiteral("fonte_stn")};

    auto* busca = new QWidget(this);
    auto* g = new QGridLayout(busca);
    g->addWidget(
        new QLabel(QStringLiteral("Descrição (Pesquisa avançada digite ponto e virgula antes da palavra \";\")"), busca), 0,
        0);
    editNome = new QLineEdit(busca);
    editNome->setObjectName(QStringLiteral("editNome"));
    editNome->setToolTip(QStringLiteral("Digite ; (ponto e vírgula) antes de uma palavra para encontrá-la em qualquer "
                                        "parte da descrição"));
    g->addWidget(editNome, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Código"), busca), 0, 1);
    editCodigo = new QLineEdit(busca);
    editCodigo->setObjectName(QStringLiteral("editCodigo"));
    g->addWidget(editCodigo, 1, 1);
    btnProcura = new QPushButton(QStringLiteral("&Pesquisar"), busca);
    btnProcura->setObjectName(QStringLiteral("btnProcura"));
    g->addWidget(btnProcura, 1, 2);
    CkValidos = new QCheckBox(QStringLiteral("Somente Válidos"), busca);
    CkValidos->setObjectName(QStringLiteral("CkValidos"));
    g->addWidget(CkValidos, 2, 0, 1, 3);
    g->setColumnStretch(0, 1);
    meio()->insertWidget(0, busca);

    app::TFDConnection* c = conexao ? conexao : (app::DM ? &app::DM->Conexao : nullptr);
    m_query = std::make_unique<app::TFDQuery>(c);
    query1 = new app::TClientDataSet(QStringLiteral("query1"), this);
    query1->setProvider(m_query.get());
    query1->setCommandText(QStringLiteral("select EMPRESA, NOME from TABEMPRESA order by NOME"));
    ligaDataSet(query1);
    grade()->setItemDelegate(new PinturaPesquisa(this, [this](int linha) {
        if (!CkValidos->isVisible() || !FConfigurouCampoVirtual || linha >= query1->recordCount())
            return false;
        const int i = query1->fieldIndex(colunaValidada());
        if (i < 0)
            return false;
        const auto it = m_marcas.constFind(query1->valueAt(linha, i).toStringOrEmpty());
        return it != m_marcas.constEnd() && !*it;
    }));

    // Only a valid row is confirmed by a double click or Enter in the list.
    disconnect(grade(), &QTableView::doubleClicked, this, nullptr);
    connect(grade(), &QTableView::doubleClicked, this, &Tfrmpesquisa::confirmaSePuder);
    grade()->installEventFilter(this);
    connect(btnProcura, &QPushButton::clicked, this, &Tfrmpesquisa::btnProcuraClick);
    connect(editNome, &QLineEdit::returnPressed, this, &Tfrmpesquisa::btnProcuraClick);
    connect(editCodigo, &QLineEdit::editingFinished, this, [this] {
        if (isVisible() && !editCodigo->hasFocus())
            btnProcuraClick();
    });
    connect(CkValidos, &QCheckBox::toggled, this, &Tfrmpesquisa::CkValidosClick);
}

Tfrmpesquisa::~Tfrmpesquisa() = default;

QString Tfrmpesquisa::colunaValidada() const
{
    const QString coluna = TABELA.toUpper();
    if (query1->fieldIndex(coluna) >= 0)
        return coluna;
    return query1->fieldCount() > 0 ? query1->field(0).name : QString();
}

QString Tfrmpesquisa::marcaDe(const app::DsRowView& r) const
{
    const QString coluna = colunaValidada();
    if (coluna.isEmpty())
        return QString();
    const auto it = m_marcas.constFind(r.value(coluna).toStringOrEmpty());
    return it == m_marcas.constEnd() ? QString() : (*it ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Tfrmpesquisa::valido() const
{
    if (!query1->active() || query1->isEmpty() || query1->recNo() < 0)
        return QString();
    const QString coluna = colunaValidada();
    if (coluna.isEmpty())
        return QString();
    const auto it = m_marcas.constFind(query1->value(coluna).toStringOrEmpty());
    return it == m_marcas.constEnd() ? QString() : (*it ? QStringLiteral("1") : QStringLiteral("0"));
}

void Tfrmpesquisa::showEvent(QShowEvent* e)
{
    TFrmPesquisarBase::showEvent(e);
    FirstExec = true;
    if (!FConfigurouCampoVirtual && !FCampoDataAtribuido)
        ConfiguraCampoVirtual();
    const QString t = PnTitulo->text();
    if (t.isEmpty() || t == QLatin1String("   PESQUISA...")) {
        static const QHash<QString, QString> titulos = {
            {QStringLiteral("foninduso"), QStringLiteral("  PESQUISA FONTE DE RECURSO: INDICADOR DE USO")},
            {QStringLiteral("fongrupo"), QStringLiteral("  PESQUISA FONTE DE RECURSO: GRUPO")},
            {QStringLiteral("foncodigo"), QStringLiteral("  PESQUISA FONTE DE RECURSO: CODIGO")},
            {QStringLiteral("fonro"), QStringLiteral("  PESQUISA FONTE DE RECURSO: DETALHAMENTO")},
            {QStringLiteral("tabcatec"), QStringLiteral("  PESQUISA DE CATEGORIAS")},
            {QStringLiteral("tabunidade"), QStringLiteral("  PESQUISA LOCAIS")},
        };
        if (titulos.contains(TABELA))
            PnTitulo->setText(titulos.value(TABELA));
        if (TABELA == QLatin1String("tabunidade"))
            CarregaLocais();
    }
    static const QStringList comValidos
        = {QStringLiteral("MT"), QStringLiteral("MA"), QStringLiteral("RR"), QStringLiteral("PB")};
    const QString uf = m_validador ? m_validador->GetUF() : QString();
    CkValidos->setVisible(comValidos.contains(uf.toUpper()));
    {
        const QSignalBlocker b(CkValidos);
        if (uf.toUpper() != QLatin1String("RS"))
            CkValidos->setChecked(true);
    }
    if (CkValidos->isVisible()) {
        CkValidosClick();
    } else {
        query1->setFiltered(false);
        AtualizaBotaoConfirmar();
    }
}

void Tfrmpesquisa::ConfiguraCampoVirtual()
{
    FConfigurouCampoVirtual = false;
    m_alias = QStringLiteral("t");
    const QString lembrada = TABELA;
    if (!TABELA.trimmed().isEmpty() && !CAMPO.trimmed().isEmpty()) {
        if (!MostraCampos.trimmed().isEmpty())
            query1->setCommandText(QStringLiteral("SELECT ") + MostraCampos + QStringLiteral(" FROM ") + TABELA);
        else if (!query1->commandText().toLower().contains(TABELA.toLower()))
            query1->setCommandText(QStringLiteral("SELECT * FROM ") + TABELA);
    }
    const QString salva = query1->commandText();
    TABELA.clear();
    const QString trabalho = normalizado(salva);
    TABELA = tabelaDe(trabalho);

    bool aliasProprio = false;
    const QString comTabela = QStringLiteral("from ") + TABELA + QLatin1Char(' ');
    const int p = trabalho.indexOf(comTabela);
    if (p >= 0) {
        QString palavra = trabalho.mid(p + comTabela.size()).section(QLatin1Char(' '), 0, 0);
        static const QStringList reservadas = {QStringLiteral("where"), QStringLiteral("order"), QStringLiteral("group"),
                                               QStringLiteral("inner"), QStringLiteral("left"),  QStringLiteral("join")};
        if (!palavra.isEmpty() && !reservadas.contains(palavra) && trabalho.contains(palavra + QLatin1Char('.'))) {
            m_alias = palavra;
            aliasProprio = true;
        }
    }
    if (trabalho.contains(QLatin1String("group by"))) {
        FComandoSQLBase = trabalho;
    } else {
        QString base = trabalho;
        const int estrela = base.indexOf(QLatin1Char('*'));
        if (estrela >= 0)
            base.replace(estrela, 1, m_alias + QStringLiteral(".*"));
        const QString de = QStringLiteral(" from ") + TABELA;
        const int d = base.indexOf(de);
        if (d >= 0)
            base.replace(d, de.size(),
                         QStringLiteral(" from ") + TABELA + (aliasProprio ? QString() : QLatin1Char(' ') + m_alias));
        base.replace(TABELA + QLatin1Char('.'), m_alias + QLatin1Char('.'));
        FComandoSQLBase = base;
    }
    if (TABELA.trimmed().isEmpty() || !FTabelasComValidacaoArray.contains(TABELA)) {
        query1->close();
        query1->setCommandText(salva);
        if (!lembrada.isEmpty())
            TABELA = lembrada;
        query1->open();
        primeiraLinha();
        return;
    }
    QString sql = FComandoSQLBase + QLatin1Char('\n');
    if (!Filtro.trimmed().isEmpty()) {
        QString f = Filtro.toLower();
        f.replace(TABELA + QLatin1Char('.'), m_alias + QLatin1Char('.'));
        sql += QStringLiteral(" WHERE ") + f + QStringLiteral(" \n");
    }
    if (!FComandoSQLBase.contains(QLatin1String("order by"))) {
        QString c = CAMPO.toLower();
        c.replace(TABELA + QLatin1Char('.'), m_alias + QLatin1Char('.'));
        sql += CAMPO.trimmed().isEmpty() ? QStringLiteral(" ORDER BY 2 \n")
                                         : QStringLiteral(" ORDER BY ") + c + QLatin1Char('\n');
    }
    query1->close();
    query1->setCommandText(sql);
    query1->open();
    ValidaRegistros();
}

void Tfrmpesquisa::ValidaRegistros()
{
    if (!query1->active() || query1->isEmpty())
        return;
    const QString coluna = colunaValidada();
    const int i = query1->fieldIndex(coluna);
    using Regra = bool (TVerificacoesCadastro::*)(const QString&) const;
    Regra regra = nullptr;
    if (TABELA == QLatin1String("foninduso"))
        regra = &TVerificacoesCadastro::VALIDA_IDUSO_FR;
    else if (TABELA == QLatin1String("fongrupo"))
        regra = &TVerificacoesCadastro::VALIDA_GRUPO_FR;
    else if (TABELA == QLatin1String("foncodigo"))
        regra = &TVerificacoesCadastro::VALIDA_CODIGO_FR;
    else if (TABELA == QLatin1String("fonro"))
        regra = &TVerificacoesCadastro::VALIDA_FONRO_FR;
    const bool filtrado = query1->filtered();
    query1->setFiltered(false);
    for (int r = 0; r < query1->recordCount(); ++r) {
        const QString codigo = query1->valueAt(r, i).toStringOrEmpty();
        try {
            m_marcas.insert(codigo, !regra || (m_validador && (m_validador->*regra)(codigo)));
        } catch (const std::exception&) {
            // a row whose check fails stays unmarked; the others are still marked
        }
    }
    query1->setFiltered(filtrado);
    FConfigurouCampoVirtual = true;
    primeiraLinha();
}

void Tfrmpesquisa::primeiraLinha()
{
    if (modelo() && modelo()->rowCount() > 0)
        grade()->setCurrentIndex(modelo()->index(0, 0));
    else if (query1->active() && !query1->isEmpty())
        query1->first();
    AtualizaBotaoConfirmar();
}

void Tfrmpesquisa::AtualizaBotaoConfirmar()
{
    if (FConfigurouCampoVirtual && query1->active())
        BtnOk->setEnabled(valido() == QLatin1String("1"));
}

void Tfrmpesquisa::celulaAtual(const QModelIndex& atual)
{
    TFrmPesquisarBase::celulaAtual(atual);
    AtualizaBotaoConfirmar();
}

void Tfrmpesquisa::CkValidosClick()
{
    query1->setFiltered(false);
    if (CkValidos->isChecked() && query1->active()) {
        if (FConfigurouCampoVirtual && FTabelasComValidacaoArray.contains(TABELA)) {
            query1->setFilter([this](const app::DsRowView& r) { return marcaDe(r) == QLatin1String("1"); });
            query1->setFiltered(true);
        } else if (const int i = query1->fieldIndex(QStringLiteral("VALIDO")); i >= 0) {
            const bool texto = query1->field(i).type == fb::SqlType::VarChar || query1->field(i).type == fb::SqlType::Char;
            query1->setFilter([texto](const app::DsRowView& r) {
                const fb::Value v = r.value(QStringLiteral("VALIDO"));
                return texto ? v.toStringOrEmpty() == QLatin1String("S") : (!v.isNull() && v.toBool());
            });
            query1->setFiltered(true);
        }
    }
    primeiraLinha();
}

QString Tfrmpesquisa::campoDescricao() const
{
    for (int i = 0; i < query1->fieldCount(); ++i) {
        const QString n = query1->field(i).name.toUpper();
        if (n.contains(QLatin1String("NOME")) || n.contains(QLatin1String("DESC")))
            return query1->field(i).name;
    }
    return QString();
}

void Tfrmpesquisa::btnProcuraClick()
{
    if (TABELA == QLatin1String("tabunidade")) {
        query1->close();
        query1->setCommandText(getSQLLocal());
        query1->open();
        grade()->setColumnHidden(0, true);
        grade()->setFocus();
        primeiraLinha();
        return;
    }
    if (FConfigurouCampoVirtual) {
        PesquisaCampoVirtual();
        return;
    }
    const QString extra = Filtro.isEmpty() ? QString() : QStringLiteral(" AND ") + Filtro;
    if (TABELA.isEmpty())
        TABELA = query1->commandText().toUpper().section(QStringLiteral("FROM "), 1).section(QLatin1Char(' '), 0, 0);
    if (CAMPO.isEmpty() && query1->active())
        CAMPO = campoDescricao();
    const QString sqlAtual = query1->commandText();
    query1->close();
    if (FirstExec) {
        vSQL = sqlAtual;
        FirstExec = false;
    }
    if (!editNome->text().trimmed().isEmpty()) {
        if (!MostraCampos.trimmed().isEmpty()) {
            const FiltroLike f = MontaFiltroLikeParametros(CAMPO, editNome->text().trimmed().toUpper());
            query1->setCommandText(QStringLiteral("select ") + MostraCampos + QStringLiteral(" from ") + TABELA
                                   + QStringLiteral(" where ") + f.sql + extra);
            for (const auto& p : f.parametros)
                query1->setParam(p.first, p.second);
        }
        if (!CAMPO.isEmpty()) {
            query1->setParam(QStringLiteral("NOME"),
                             fb::Value(QString(QLatin1Char('%') + editNome->text() + QLatin1Char('%'))));
            query1->setCommandText(vSQL + QStringLiteral(" where ") + CAMPO + QStringLiteral(" like :NOME")
                                   + (TABELA == QLatin1String("EVENTO") ? extra : QString()) + QStringLiteral(" order by ")
                                   + CAMPO);
        }
    } else {
        if (!MostraCampos.trimmed().isEmpty())
            query1->setCommandText(QStringLiteral("select ") + MostraCampos + QStringLiteral(" from ") + TABELA
                                   + (Filtro.isEmpty() ? QString() : QStringLiteral(" where ") + Filtro));
        else if (!CAMPO.isEmpty())
            query1->setCommandText(vSQL);
    }
    query1->open();
    grade()->setFocus();
    primeiraLinha();
}

void Tfrmpesquisa::PesquisaCampoVirtual()
{
    {
        const QSignalBlocker b(CkValidos);
        CkValidos->setChecked(false);
    }
    query1->setFiltered(false);
    if ((CAMPO.trimmed().isEmpty() || CAMPO.contains(QLatin1Char(','))) && query1->active())
        CAMPO = campoDescricao();
    query1->close();
    const int ordem = FComandoSQLBase.toUpper().indexOf(QLatin1String("ORDER BY"));
    if (ordem >= 0)
        FComandoSQLBase = FComandoSQLBase.left(ordem);
    QString sql = FComandoSQLBase + QLatin1Char('\n');
    if (!sql.toUpper().contains(QLatin1String("WHERE")) && !Filtro.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + Filtro + QStringLiteral(" \n");
    const QString ordenacao = CAMPO.trimmed().isEmpty() ? QStringLiteral(" ORDER BY 2") : QStringLiteral(" ORDER BY ") + CAMPO;
    const QString ligacao = [&]() -> QString {
        return sql.toUpper().contains(QLatin1String("WHERE")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    }();
    QString codigo = editCodigo->text();
    if (!editNome->text().trimmed().isEmpty()) {
        query1->setParam(QStringLiteral("NOME"),
                         fb::Value(QString(QLatin1Char('%') + editNome->text().toUpper() + QLatin1Char('%'))));
        sql += ligacao + QStringLiteral("UPPER(") + CAMPO + QStringLiteral(") LIKE :NOME\n") + ordenacao;
    } else if (!QString(codigo).remove(QLatin1Char('.')).trimmed().isEmpty()) {
        query1->setParam(QStringLiteral("CODIGO"), fb::Value(QString(QLatin1Char('%') + codigo + QLatin1Char('%'))));
        sql += ligacao + TABELA + QStringLiteral(" LIKE :CODIGO\n") + ordenacao;
    }
    query1->setCommandText(sql);
    query1->open();
    ValidaRegistros();
    CkValidos->setChecked(true);
    CkValidosClick();
    grade()->setFocus();
}

QString Tfrmpesquisa::getSQLLocal()
{
    QString sql = QStringLiteral("SELECT CODLO, PODER, ORGAO, UNIDADE, NOME, CODLO AS CODIGO, NOME AS DESCRICAO FROM "
                                 "TABUNIDADE WHERE 1 = 1");
    const QString codigo = editCodigo->text().trimmed();
    const QString nome = editNome->text().trimmed();
    if (!codigo.isEmpty())
        query1->setParam(QStringLiteral("CODLO"), fb::Value(QString(codigo + QLatin1Char('%'))));
    if (!nome.isEmpty())
        query1->setParam(QStringLiteral("NOMELO"), fb::Value(QString(QLatin1Char('%') + nome + QLatin1Char('%'))));
    // the partition (the dataset layer's) applies to both conditions
    if (!codigo.isEmpty() && !nome.isEmpty())
        sql += QStringLiteral(" AND ((CODLO LIKE :CODLO) or (NOME LIKE :NOMELO))");
    else if (!codigo.isEmpty())
        sql += QStringLiteral(" AND (CODLO LIKE :CODLO)");
    else if (!nome.isEmpty())
        sql += QStringLiteral(" AND (NOME LIKE :NOMELO)");
    return sql + QStringLiteral(" ORDER BY CODLO");
}

void Tfrmpesquisa::CarregaLocais()
{
    if (FControleUser)
        return;
    query1->close();
    query1->setCommandText(QStringLiteral("SELECT DISTINCT A.CODLO, A.NOME AS NOME_UNIDADE,A.NOME  FROM TABUNIDADE A "));
    query1->open();
    primeiraLinha();
}

void Tfrmpesquisa::confirmaSePuder()
{
    if (query1->active() && FConfigurouCampoVirtual && valido() == QLatin1String("1"))
        BtnOk->click();
}

bool Tfrmpesquisa::eventFilter(QObject* o, QEvent* e)
{
    if (o == grade() && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            confirmaSePuder();
            return true;
        }
    }
    return TFrmPesquisarBase::eventFilter(o, e);
}

void Tfrmpesquisa::limpa()
{
    TABELA.clear();
    CAMPO.clear();
    MostraCampos.clear();
    Filtro.clear();
    editNome->clear();
    PnTitulo->setText(QStringLiteral("   PESQUISA..."));
}

void Tfrmpesquisa::closeEvent(QCloseEvent* e)
{
    TFrmPesquisarBase::closeEvent(e);
}

void Tfrmpesquisa::done(int r)
{
    // The caller reads query1's current row after the dialog closes; only the search settings go.
    TFrmPesquisarBase::done(r);
    limpa();
}

} // namespace orvek::rules
