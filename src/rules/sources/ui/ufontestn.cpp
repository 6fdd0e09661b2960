/*
 * Builds a search dialog over the FONTE_STN table, with results in CDSFonteSTN shown through the
 * base class's grid. BtnlocalizaClick turns the two search boxes into SQL, and a row filter in
 * memory then hides codes by exercise and by validity. The exercise in m_ano, read once from the
 * validator, decides the filter rule, the row colours, the legend and the memo. valido serves both
 * the filter and the painting delegate, so the two agree on which codes are invalid. The memo
 * follows the dataset's current record through mostraFuncao.
 */
#include "rules/sources/ui/ufontestn.h"

#include "rules/chart/ipcasp.h"
#include "rules/sources/verificacoescadastro.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace orvek::rules {

namespace {

// The delegate and the legend both use these three colours, so changing one here keeps the grid
// and its key in step.
const QColor corCorrente(204, 255, 204);
const QColor corAnteriores(166, 210, 255);
const QColor corCondicionados(255, 207, 159);

// Rows by record number, valid codes from 2022 by their kind of resource, invalid ones white on
// red, the selected cell yellow.
class PinturaFonteSTN : public QStyledItemDelegate
{
public:
    PinturaFonteSTN(TFrmFonteSTN* dlg) : QStyledItemDelegate(dlg), m_dlg(dlg) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        // Rows alternate between two shades as the default: row 0 gives 1 % 2 == 1 and takes the
        // first, row 1 takes the second. The tests below replace this colour where a rule applies.
        QColor fundo = (index.row() + 1) % 2 == 1 ? QColor(239, 239, 230) : QColor(247, 247, 239);
        QColor texto = Qt::black;
        const app::TClientDataSet* ds = m_dlg->CDSFonteSTN;
        const int campo = ds->fieldIndex(QStringLiteral("FONTE_STN"));
        // The grid row is used directly as the dataset row. The bounds test leaves the plain
        // stripe when the field is missing or the grid is ahead of the dataset.
        if (campo >= 0 && index.row() < ds->recordCount()) {
            const QString codigo = ds->valueAt(index.row(), campo).toStringOrEmpty();
            if (m_dlg->valido(codigo)) {
                // Before 2022 a valid code keeps its stripe. From 2022 the first digit chooses the
                // colour, and a valid code starting with another digit still keeps the stripe.
                if (m_dlg->exercicio() >= 2022) {
                    if (codigo.startsWith(QLatin1Char('1')))
                        fundo = corCorrente;
                    else if (codigo.startsWith(QLatin1Char('2')))
                        fundo = corAnteriores;
                    else if (codigo.startsWith(QLatin1Char('9')))
                        fundo = corCondicionados;
                }
            } else {
                fundo = QColor(255, 0, 0);
                texto = Qt::white;
            }
        }
        // Tested last so that the selected cell is yellow even when its code is invalid, with
        // black text instead of white.
        if (o.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
            fundo = QColor(255, 255, 0);
            texto = Qt::black;
        }
        p->fillRect(o.rect, fundo);
        // With these flags left on, the style would paint its own highlight and focus frame over
        // the colour just filled.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        o.backgroundBrush = fundo;
        // Both text roles get the same colour, so the text does not depend on which of them the
        // style picks.
        o.palette.setColor(QPalette::Text, texto);
        o.palette.setColor(QPalette::HighlightedText, texto);
        QStyledItemDelegate::paint(p, o, index);
    }

private:
    TFrmFonteSTN* m_dlg;
};

// Makes one legend entry, a coloured square and its caption, owned by dono through Qt's parent
// chain.
QWidget* amostra(const QColor& cor, const QString& texto, QWidget* dono)
{
    auto* w = new QWidget(dono);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 8, 0);
    auto* cx = new QLabel(w);
    cx->setFixedSize(14, 14);
    // A label does not paint its Window colour by default; without this the square would show no
    // colour.
    cx->setAutoFillBackground(true);
    QPalette pal = cx->palette();
    pal.setColor(QPalette::Window, cor);
    cx->setPalette(pal);
    l->addWidget(cx);
    l->addWidget(new QLabel(texto, w));
    return w;
}

} // namespace

// Applies an SQL LIKE pattern to text in memory. % becomes .* and _ becomes a single dot, while
// other characters are escaped. So _.86% accepts 1.860 and refuses 11.860, since the whole text
// must match and the point is literal. Case matters.
bool ComoLike(const QString& texto, const QString& padrao)
{
    QString re;
    for (const QChar c : padrao) {
        if (c == QLatin1Char('%'))
            re += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            re += QLatin1Char('.');
        else
            re += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression r(QRegularExpression::anchoredPattern(re), QRegularExpression::DotMatchesEverythingOption);
    return r.match(texto).hasMatch();
}

QString TFrmFonteSTN::MascaraDoExercicio(int ano)
{
    // 2021 gives the long mask and 2022 the short one. An unknown year, held as 0, also gives the
    // short one.
    return ano >= 2019 && ano <= 2021 ? QStringLiteral("9.999.9999;1;") : QStringLiteral("9.999;1;");
}

TFrmFonteSTN::TFrmFonteSTN(QWidget* parent, app::TFDConnection* conexao, TVerificacoesCadastro* validador)
    : TFrmPesquisarBase(QStringLiteral("   PESQUISA TABELA DE FONTE DE RECURSO STN"), QStringLiteral("&Confirmar"),
                        QStringLiteral("Cancela&r"), true, parent)
{
    setObjectName(QStringLiteral("FrmFonteSTN"));
    setWindowTitle(QStringLiteral("FrmFonteSTN"));
    PnTitulo = tituloLabel();
    BtnOk = botaoConfirmar();
    btncancel = botaoCancelar();
    m_validador = validador;
    if (!m_validador && app::DM)
        m_validador = qobject_cast<TVerificacoesCadastro*>(app::DM->clVerificacoesCadastro());
    // toInt gives 0 for empty or non-numeric text, so a missing validator or year is handled like
    // an exercise before 2022.
    m_ano = m_validador ? m_validador->GetMexer().trimmed().toInt() : 0;

    auto* localizar = new QWidget(this);
    auto* g = new QGridLayout(localizar);
    g->addWidget(new QLabel(QStringLiteral("Localizar por"), localizar), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Código"), localizar), 1, 0);
    editcodigo = new QLineEdit(localizar);
    editcodigo->setObjectName(QStringLiteral("editcodigo"));
    g->addWidget(editcodigo, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), localizar), 1, 1);
    Editnome = new QLineEdit(localizar);
    Editnome->setObjectName(QStringLiteral("Editnome"));
    Editnome->setToolTip(QStringLiteral("Digite ; (ponto e vírgula) antes de uma palavra para encontrá-la em "
                                        "qualquer parte da descrição"));
    g->addWidget(Editnome, 2, 1);
    Btnlocaliza = new QPushButton(QStringLiteral("&Localizar"), localizar);
    Btnlocaliza->setObjectName(QStringLiteral("Btnlocaliza"));
    g->addWidget(Btnlocaliza, 2, 2);
    ckValido = new QCheckBox(QStringLiteral("Listar apenas as Fontes Válidas"), localizar);
    ckValido->setObjectName(QStringLiteral("ckValido"));
    ckValido->setChecked(true);
    g->addWidget(ckValido, 3, 0, 1, 3);
    g->setColumnStretch(1, 1);
    meio()->insertWidget(0, localizar);
    aplicaMascara(QStringLiteral("9.999;1;"));

    pnlegenda = new QWidget(this);
    pnlegenda->setObjectName(QStringLiteral("pnlegenda"));
    auto* leg = new QHBoxLayout(pnlegenda);
    leg->setContentsMargins(0, 0, 0, 0);
    leg->addWidget(amostra(corCorrente, QStringLiteral("Recursos do Exercício Corrente"), pnlegenda));
    leg->addWidget(amostra(corAnteriores, QStringLiteral("Recursos de Exercícios Anteriores"), pnlegenda));
    leg->addWidget(amostra(corCondicionados, QStringLiteral("Recursos Condicionados"), pnlegenda));
    leg->addStretch(1);
    meio()->addWidget(pnlegenda);
    MemoFonteSTN = new QPlainTextEdit(this);
    MemoFonteSTN->setObjectName(QStringLiteral("MemoFonteSTN"));
    MemoFonteSTN->setReadOnly(true);
    MemoFonteSTN->setMaximumHeight(70);
    meio()->addWidget(MemoFonteSTN);
    MemoFonteSTN->setVisible(m_ano >= 2022);

    app::TFDConnection* c = conexao ? conexao : (app::DM ? &app::DM->Conexao : nullptr);
    qrFonteSTN = std::make_unique<app::TFDQuery>(c);
    CDSFonteSTN = new app::TClientDataSet(QStringLiteral("CDSFonteSTN"), this);
    CDSFonteSTN->setProvider(qrFonteSTN.get());
    // The predicate reads m_ano and the checkbox at the moment a row is tested, so it is installed
    // once and never rebuilt. A row must pass the 86 rule whatever the box says; the validity test
    // applies only while the box is ticked.
    CDSFonteSTN->setFilter([this](const app::DsRowView& r) {
        const QString codigo = r.value(QStringLiteral("FONTE_STN")).toStringOrEmpty();
        // From 2022 the pattern drops codes with one character or more before .86 and at least two
        // after it. Earlier exercises drop just the two codes named here.
        const bool sem86 = m_ano >= 2022 ? !ComoLike(codigo, QStringLiteral("%_.86__%"))
                                         : codigo != QLatin1String("1.970.0000") && codigo != QLatin1String("2.970.0000");
        return sem86 && (!ckValido->isChecked() || valido(codigo));
    });
    ligaDataSet(CDSFonteSTN);
    grade()->setItemDelegate(new PinturaFonteSTN(this));
    modelo()->setColumns({{QStringLiteral("FONTE_STN"), QStringLiteral("Fonte STN"), {}, false},
                          {QStringLiteral("NOME"), QStringLiteral("Descrição"), {}, false}});

    connect(Btnlocaliza, &QPushButton::clicked, this, &TFrmFonteSTN::BtnlocalizaClick);
    // Return goes through the button's click, so keyboard and mouse searches take the same path.
    connect(editcodigo, &QLineEdit::returnPressed, Btnlocaliza, &QPushButton::click);
    connect(Editnome, &QLineEdit::returnPressed, Btnlocaliza, &QPushButton::click);
    connect(ckValido, &QCheckBox::clicked, this, &TFrmFonteSTN::AplicaFiltroValidas);
    // The clicked section is looked up in the model's column list to find the field to sort by.
    // The dataset must be open, and the range test covers a section with no column behind it.
    connect(grade()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        const auto& cols = modelo()->columns();
        if (coluna >= 0 && coluna < cols.size() && CDSFonteSTN->active())
            CDSFonteSTN->sortBy(cols.at(coluna).field);
    });
}

TFrmFonteSTN::~TFrmFonteSTN() = default;

bool TFrmFonteSTN::valido(const QString& fonteStn) const
{
    // Without a validator no code is valid: the ticked box then empties the list, and with the box
    // unticked the rows are painted as invalid.
    return m_validador && m_validador->VALIDA_FONTESTN(fonteStn);
}

void TFrmFonteSTN::aplicaMascara(const QString& mascara)
{
    // The court's mask keeps its literals and leaves blanks in the positions not typed.
    const QString parte = mascara.section(QLatin1Char(';'), 0, 0);
    // In a Qt input mask 9 demands a digit and 0 merely allows one, so the swap lets a partial
    // code be typed. The mask 9.999;1; is cut at its first semicolon and becomes 0.000, with a
    // space as the blank character.
    QString qt = parte;
    qt.replace(QLatin1Char('9'), QLatin1Char('0'));
    editcodigo->setInputMask(qt + QStringLiteral("; "));
    editcodigo->setMaxLength(int(parte.size()));
}

void TFrmFonteSTN::showEvent(QShowEvent* e)
{
    TFrmPesquisarBase::showEvent(e);
    // The search waits for the first showing, so a filtro_complementar set after construction is
    // included. Showing the dialog again does not repeat it.
    if (m_mostrado)
        return;
    m_mostrado = true;
    BtnlocalizaClick();
    // The chart rules give the mask when loaded; without them the exercise's rule does.
    QString mascara = MascaraDoExercicio(m_ano);
    // The mask from the exercise stays in force when PCASP_OBJ is null or does not implement
    // IPCASP.
    if (app::DM && app::DM->PCASP_OBJ)
        if (auto* regras = dynamic_cast<IPCASP*>(app::DM->PCASP_OBJ))
            mascara = regras->MascaraFonteSTN();
    aplicaMascara(mascara);
    pnlegenda->setVisible(m_ano >= 2022);
}

void TFrmFonteSTN::AplicaFiltroValidas()
{
    // No new query is needed, because the row filter reads the checkbox itself. The memo is
    // refreshed since the current record may have been filtered out.
    CDSFonteSTN->setFiltered(true);
    mostraFuncao();
}

void TFrmFonteSTN::BtnlocalizaClick()
{
    QStringList condicoes;
    // Values are collected here and handed to the dataset only after it has been closed, just
    // before the new command text.
    QList<QPair<QString, fb::Value>> valores;
    const QString codigo = editcodigo->text();
    const QString codigoAparado = codigo.trimmed();
    if (codigoAparado != QLatin1String(".") && codigoAparado != QLatin1String(".   .") && !codigoAparado.isEmpty()) {
        QString c = codigo;
        c.replace(QLatin1Char(' '), QLatin1Char('_'));
        condicoes << QStringLiteral("FONTE_STN like :CODIGO");
        // The trailing % makes this a prefix search: 1.500 becomes 1.500%, which also finds longer
        // codes that begin that way.
        valores.append({QStringLiteral("CODIGO"), fb::Value(QString(c.trimmed() + QLatin1Char('%')))});
    }
    const QString nome = Editnome->text().trimmed();
    if (!nome.isEmpty()) {
        // Trimming decides only whether the box counts as empty; the pattern keeps inner and outer
        // spaces as typed. Both sides are upper-cased, so case does not matter.
        const QString maiusculo = Editnome->text().toUpper();
        valores.append({QStringLiteral("NOME"), fb::Value(QString(QLatin1Char('%') + maiusculo + QLatin1Char('%')))});
        if (!maiusculo.contains(QLatin1String("EXTRA")))
            condicoes << QStringLiteral("(UPPER(NOME) LIKE :NOME)");
        else
            condicoes << QStringLiteral("((UPPER(NOME) LIKE :NOME) OR (FONTE_STN LIKE '_.86%'))");
    }
    // This goes into the statement as SQL text, joined with AND and without parentheses of its
    // own, so a condition containing OR has to bring them.
    if (!filtro_complementar.trimmed().isEmpty())
        condicoes << filtro_complementar;
    QString onde = condicoes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    CDSFonteSTN->close();
    for (const auto& v : valores)
        CDSFonteSTN->setParam(v.first, v.second);
    CDSFonteSTN->setCommandText(QStringLiteral("SELECT * FROM FONTE_STN ") + onde
                                + QStringLiteral(" ORDER BY FONTE_STN ASCENDING "));
    CDSFonteSTN->setFiltered(true);
    CDSFonteSTN->open();
    // The count is taken from the model after filtering, so the first visible row becomes current.
    // With no visible rows nothing is selected.
    if (modelo()->rowCount() > 0)
        grade()->setCurrentIndex(modelo()->index(0, 0));
    mostraFuncao();
}

void TFrmFonteSTN::celulaAtual(const QModelIndex& atual)
{
    // The base class handles the new cell first, because mostraFuncao reads the dataset's current
    // record and not the index passed here.
    TFrmPesquisarBase::celulaAtual(atual);
    mostraFuncao();
}

void TFrmFonteSTN::mostraFuncao()
{
    // The query selects all columns, so FUNCAO is looked up before it is read. A closed or empty
    // dataset, no current record or a missing column clears the memo, so no text from an earlier
    // row stays behind.
    const bool linha = CDSFonteSTN->active() && CDSFonteSTN->recNo() >= 0 && !CDSFonteSTN->isEmpty()
                       && CDSFonteSTN->fieldIndex(QStringLiteral("FUNCAO")) >= 0;
    MemoFonteSTN->setPlainText(linha ? CDSFonteSTN->value(QStringLiteral("FUNCAO")).toStringOrEmpty() : QString());
}

} // namespace orvek::rules
