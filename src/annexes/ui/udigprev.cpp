/*
 * Runs the entry screen of annexes VII and VIII and the dialog that keeps the extra accounts their
 * automatic fill counts. The main screen binds eight values per group to the columns named by
 * ColunaAnexoPrev; leaving a value recomputes a closing balance, and a save has the module roll
 * the balances on and reads the list again. The fill button hands entity and month to
 * MontaDadosAnexos and reopens the same dataset on that entity's rows. Both dialogs derive their
 * table from m_tipo and use the module's connection and exercise.
 */
#include "annexes/ui/comumanexos.h"
#include "annexes/ui/udigprev.h"

#include "annexes/anexosprevidencia.h"
#include "annexes/membrosdigitacao.h"
#include "annexes/ui/uobservacoes.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmaguarde.h"
#include "app/ui/cadastro/vinculocampos.h"
#include "platform/fb/transaction.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using orvek::anexos::ColunaAnexoPrev;
using orvek::anexos::kGruposPrev;
using orvek::app::DsState;
using orvek::app::TClientDataSet;

namespace {

// A group index g points into this array, into kSufixos and into ColunaAnexoPrev, so the three
// must keep one order; ValorExit also relies on index 3 being "Demais Segurados". The accents are
// why these names are read with fromUtf8.
const char* const kPaginas[kGruposPrev] = {"Educação", "Saúde", "Fundef 60%", "Demais Segurados"};
const char* const kSufixos[kGruposPrev] = {"(Edu)", "(Sau)", "(Fun)", "(Dem)"};
// Entry n - 1 labels value n: 1 to 4 are the "Patronal" box and 5 to 8 the "Servidores" box, each
// ordered as opening balance, amount added, amount taken off and closing balance. ValorExit
// computes by these same positions.
const char* const kRotulos[8]
    = {"Saldo Anterior não Transferido", "Liquidado no Mês", "Transferido no Mês", "Saldo Devedor p/Mês seguinte",
       "Saldo Anterior não Recolhido",   "Retido no Mês",    "Recolhido no Mês",   "Saldo Devedor p/Mês seguinte"};
// Same positions as kRotulos, but with the part in the title, since a grid column has no group box
// around it.
const char* const kTitulosLista[8] = {"Saldo Ant. Patronal", "Liquidado Patronal", "Pago Patronal", "Saldo Dev. Patronal",
                                      "Saldo Ant. Servidor", "Liquidado Servidor", "Pago Servidor", "Saldo Dev. Servidor"};

// An empty column counts as zero, so a balance can be computed while the group is only partly
// filled: null + 50.00 - null gives 50.00.
Decimal decimalDe(const fb::Value& v)
{
    return v.isNull() ? Decimal() : v.toDecimal();
}

} // namespace

// Any type but "VII" is laid out as VIII, so the caller must pass one of the two. The module is
// kept as a plain pointer and owns the dataset shown here, so it has to outlive the screen.
TFrmDigPrev::TFrmDigPrev(const QString& tipo, TdmAnexos* anexos, QWidget* parent)
    : TFrmCadastroPrev(orvek::entry::FamiliaCadastro::C, &anexos->CdsDigitacao(tipo), anexos->contexto().conexao, parent),
      m_tipo(tipo), m_anexos(anexos)
{
    const bool vii = tipo == QLatin1String("VII");
    setObjectName(QStringLiteral("FrmDig") + tipo);
    setTitulo(vii ? QStringLiteral("Digitação do Anexo VII - RPPS") : QStringLiteral("Digitação do Anexo VIII - RGPS INSS"));
    setDuploCliqueAltera(true);
    TClientDataSet& cds = *dataSet();
    m_vinculo = new orvek::entry::VinculoCampos(cds, this);

    auto* raiz = new QVBoxLayout(painelRegistro());
    auto* botoes = new QHBoxLayout;
    btnPreencheAuto = new QPushButton(QStringLiteral("Preencher Valores Automaticamente"));
    btnPreencheAuto->setObjectName(QStringLiteral("btnPreencheAuto"));
    btnConfig = new QPushButton(QStringLiteral("Configurar"));
    btnConfig->setObjectName(QStringLiteral("btnConfig"));
    RzBitBtn1 = new QPushButton(QStringLiteral("?"));
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    for (QPushButton* b : {btnPreencheAuto, btnConfig, RzBitBtn1}) {
        // Without a focus policy a click leaves the focus in the edit being typed, so that edit's
        // editingFinished does not run ahead of the button's action; it also keeps the buttons out
        // of the Tab order.
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    raiz->addLayout(botoes);

    auto* cab = new QHBoxLayout;
    DBMES = new QLineEdit;
    DBMES->setObjectName(QStringLiteral("DBMES"));
    DBMES->setMaxLength(2);
    // Limits only the shape; "13" can be typed here and is refused by verificaMes on Confirmar.
    DBMES->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), DBMES));
    DBEdit2 = new QLineEdit;
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    LABELEMPRESA = new QLabel(QStringLiteral("???"));
    m_vinculo->texto(DBMES, QStringLiteral("MES"));
    m_vinculo->texto(DBEdit2, QStringLiteral("ENTIDADE"));
    registraControle(DBMES);
    registraControle(DBEdit2);
    cab->addWidget(new QLabel(QStringLiteral("Mês")));
    cab->addWidget(DBMES);
    cab->addWidget(new QLabel(QStringLiteral("Entidade")));
    cab->addWidget(DBEdit2);
    cab->addWidget(LABELEMPRESA, 1);
    raiz->addLayout(cab);

    auto* paginas = new QTabWidget;
    for (int g = 0; g < kGruposPrev; ++g) {
        auto* pagina = new QWidget;
        auto* l = new QHBoxLayout(pagina);
        for (int parte = 0; parte < 2; ++parte) {
            auto* caixa = new QGroupBox(parte == 0 ? QStringLiteral("Patronal") : QStringLiteral("Servidores"));
            auto* f = new QFormLayout(caixa);
            // parte 0 gives n from 1 to 4 and parte 1 gives 5 to 8, which is where the labels
            // change from one box to the other.
            for (int n = parte * 4 + 1; n <= parte * 4 + 4; ++n) {
                const QString coluna = ColunaAnexoPrev(g, n);
                auto* ed = new QLineEdit;
                ed->setObjectName(coluna);
                // Linked before ValorExit is connected below: that method reads the dataset and
                // not the edit, and Qt calls the slots of a signal in the order they were
                // connected.
                m_vinculo->texto(ed, coluna);
                registraControle(ed);
                // annex VIII keeps values 4 and 8 open in both modes
                if (!vii && (n == 4 || n == 8))
                    ed->setProperty("tag", 99);
                m_valores.insert(coluna, ed);
                f->addRow(QString::fromUtf8(kRotulos[n - 1]), ed);
                // g and n are captured by value because the loop variables are gone when the
                // signal comes.
                connect(ed, &QLineEdit::editingFinished, this, [this, g, n] { ValorExit(g, n); });
            }
            l->addWidget(caixa);
        }
        paginas->addTab(pagina, QString::fromUtf8(kPaginas[g]));
    }
    raiz->addWidget(paginas);

    // Three key columns are followed by eight for each group. Group 1 with n = 5, for example,
    // gets the title "Saldo Ant. Servidor (Sau)".
    QList<orvek::app::DataSetColumn> colunas{{QStringLiteral("ENTIDADE"), QStringLiteral("Entidade"), {}, false},
                                             {QStringLiteral("MES"), QStringLiteral("Mês"), {}, false},
                                             {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false}};
    for (int g = 0; g < kGruposPrev; ++g)
        for (int n = 1; n <= 8; ++n)
            colunas.append({ColunaAnexoPrev(g, n),
                            QString::fromUtf8(kTitulosLista[n - 1]) + u' ' + QString::fromLatin1(kSufixos[g]),
                            QStringLiteral("#,0.00"), false});
    modelo()->setColumns(colunas);

    adicionaObrigatorio(QStringLiteral("MES"), QStringLiteral("Mês"), DBMES);
    adicionaObrigatorio(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade"), DBEdit2);
    // The link of DBMES carries no month rule, unlike the one in TFrmDigAnexo, so the refusal of a
    // bad month has to come from verificaMes itself.
    validacoes = [this] { return verificaMes(); };
    aposGravar = [this] { rolaSaldos(); };
    // Starting to edit a row emits no editingFinished, so DBMESExit is called here; otherwise the
    // opening balances would stay open or closed as the previous row left them.
    aoEntrarEdicao = [this](bool) {
        btnPreencheAuto->setEnabled(true);
        DBMES->setFocus();
        DBMESExit();
    };
    cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("CODIGO"), fb::Value(0)); };

    connect(DBMES, &QLineEdit::editingFinished, this, [this] { DBMESExit(); });
    connect(DBEdit2, &QLineEdit::editingFinished, this, [this] { protegido([this] { entidadeSaida(); }); });
    connect(btnPreencheAuto, &QPushButton::clicked, this, [this] { protegido([this] { btnPreencheAutoClick(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(btnConfig, &QPushButton::clicked, this, [this] { btnConfigClick(); });
}

// Runs on Confirmar. "7" goes into the row as "07", while a month such as "13" gives no value,
// shows the message and stops the save with MES and ANO unchanged. ANO has no edit on this screen;
// it is written here from the open exercise, or empty when there is no exercise function.
bool TFrmDigPrev::verificaMes()
{
    TClientDataSet& cds = *dataSet();
    const std::optional<QString> mes = orvek::anexos::MesDigitado(cds.value(QStringLiteral("MES")).toStringOrEmpty());
    if (!mes) {
        MostraCaixa(orvek::anexos::MensagemMesInvalido(), QStringLiteral("Atenção"), MsgTipo::Aviso);
        DBMES->setFocus();
        return false;
    }
    cds.setValue(QStringLiteral("MES"), fb::Value(*mes));
    const auto& ex = m_anexos->contexto().exercicio;
    cds.setValue(QStringLiteral("ANO"), fb::Value(ex ? ex().trimmed() : QString()));
    return true;
}

// Opens or closes values 1 and 5, the opening balances of the two parts, in each group. The month
// is compared at two digits, so "1" counts as January too. Outside Insert and Edit they are closed
// whatever the month.
void TFrmDigPrev::DBMESExit()
{
    const QString mes = ZerosAEsquerda(DBMES->text().trimmed(), 2);
    const bool janeiro = mes == QLatin1String("01");
    const bool edicao = dataSet()->state() == DsState::Insert || dataSet()->state() == DsState::Edit;
    // the opening balances are typed in January only; later months receive them
    for (int g = 0; g < kGruposPrev; ++g)
        for (int n : {1, 5})
            valor(ColunaAnexoPrev(g, n))->setEnabled(edicao && janeiro);
}

// Recomputes a closing balance as opening plus added minus taken off, rounded to two places: with
// 100.00, 50.00 and 30.00 in values 1 to 3, value 4 becomes 120.00. Values 5 to 7 feed value 8 in
// the same way.
void TFrmDigPrev::ValorExit(int grupo, int n)
{
    TClientDataSet& cds = *dataSet();
    // Moving the focus over a row that is only being viewed also ends here, and writing a value
    // then would need an edit state.
    if (cds.state() != DsState::Insert && cds.state() != DsState::Edit)
        return;
    auto v = [&](int i) { return decimalDe(cds.value(ColunaAnexoPrev(grupo, i))); };
    // In the last group of annex VIII, leaving value 4 recomputes it as well. In the other cases
    // leaving value 4 or 8 computes nothing, so what was typed there stands until one of the
    // values it depends on is left.
    const bool demaisVIII = m_tipo == QLatin1String("VIII") && grupo == 3 && n == 4;
    if ((n >= 1 && n <= 3) || demaisVIII)
        cds.setValue(ColunaAnexoPrev(grupo, 4), fb::Value((v(1) + v(2) - v(3)).rescaled(2)));
    else if (n >= 5 && n <= 7)
        cds.setValue(ColunaAnexoPrev(grupo, 8), fb::Value((v(5) + v(6) - v(7)).rescaled(2)));
    m_vinculo->atualiza();
}

// Shows the name of a known entity, or opens the lookup for one that TABEMPRESA lacks. An empty
// edit is left to the required test.
void TFrmDigPrev::entidadeSaida()
{
    const QString t = DBEdit2->text().trimmed();
    if (t.isEmpty())
        return;
    bool ok = false;
    const int codigo = t.toInt(&ok);
    orvek::app::TFDQuery q(conexao());
    q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    // Text that is no int is asked for as -1, so that it takes the same road to the lookup as an
    // unknown number.
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(ok ? codigo : -1));
    q.open();
    if (!q.eof()) {
        LABELEMPRESA->setText(q.value(QStringLiteral("NOME")).toStringOrEmpty());
        return;
    }
    const orvek::entry::LinhaPesquisa linha = PesquisaEntidadeAnexos(this);
    // The choice is written only while a row is being entered or altered; in a row that is merely
    // shown it is dropped, label included.
    if (linha && (dataSet()->state() == DsState::Insert || dataSet()->state() == DsState::Edit)) {
        dataSet()->setValue(QStringLiteral("ENTIDADE"), linha->value(QStringLiteral("EMPRESA")));
        LABELEMPRESA->setText(linha->value(QStringLiteral("NOME")).toStringOrEmpty());
        m_vinculo->atualiza();
    }
}

// Runs after the row is stored. It has the module carry the balances of this entity and year
// forward and then reads the list again, because rows other than the saved one may have changed.
void TFrmDigPrev::rolaSaldos()
{
    TClientDataSet& cds = *dataSet();
    // Both keys are read before the dataset is closed below, while the saved row is still the
    // current one.
    const QString entidade = cds.value(QStringLiteral("ENTIDADE")).toStringOrEmpty();
    const QString ano = cds.value(QStringLiteral("ANO")).toStringOrEmpty();
    // the saved row stays; a roll-forward the database refuses is undone without a message
    try {
        m_anexos->AtualizarSaldoAnterior_Atual(m_tipo, entidade, ano);
    } catch (const std::exception&) {
    }
    cds.close();
    cds.open();
}

// Reads entity and month from the edits and not from the dataset, lets the module compute the rows
// and then shows them. What was typed in the current row is given up, so only these two texts are
// carried over.
void TFrmDigPrev::btnPreencheAutoClick()
{
    if (EmBranco(DBEdit2->text()) || EmBranco(DBMES->text())) {
        MensagemOK(QStringLiteral("É Necessário informar Empresa e Período antes de Prosseguir!"), MsgTipo::Personalizado);
        // a row already being entered stays as typed; a second append would post it half-filled
        if (dataSet()->state() == DsState::Browse)
            incluir();
        return;
    }
    // Copied before the cancel below, which may put the row's former values back into the linked
    // edits.
    const QString mes = DBMES->text().left(2);
    const QString entidade = DBEdit2->text().trimmed();
    {
        // The enclosing block ends the life of the waiting window before the screen goes on to
        // alterar() or fechar().
        auto aguarde = std::make_unique<orvek::app::TfrmAguardeVista>();
        aguarde->mostra();
        TClientDataSet& cds = *dataSet();
        // what was typed in the current row gives way to the fill
        if (cds.state() == DsState::Insert || cds.state() == DsState::Edit)
            cds.cancel();
        m_anexos->MontaDadosAnexos(m_tipo, entidade, mes);
        // from now on the list holds the filled entity's rows, those of the session's partition
        // that the fill rolled, in year and month order
        cds.close();
        const QString tabela = orvek::anexos::TabelaAnexoPrev(m_tipo);
        // The command text is replaced in the module's dataset itself, so later reopenings, such
        // as the one in rolaSaldos, keep this filter. The table name comes from m_tipo, and the
        // typed entity goes in as a parameter.
        cds.setCommandText(QStringLiteral("SELECT * FROM ") + tabela
                           + QStringLiteral(" WHERE ENTIDADE = :ENTIDADE ORDER BY ANO, MES"));
        cds.setParam(QStringLiteral("ENTIDADE"), fb::Value(entidade.toInt()));
        cds.open();
        // Puts the copies back, since the reopened list may stand on a row of another month.
        DBMES->setText(mes);
        DBEdit2->setText(entidade);
    }
    // Annex VIII goes straight into altering the current row after the fill.
    if (m_tipo == QLatin1String("VIII")) {
        alterar();
        return;
    }
    // For VII the screen is to end in the list: with Incluir enabled it is already there,
    // otherwise fechar() is called to leave the entry.
    if (btnIncluir()->isEnabled())
        return;
    fechar();
}

// Text for the help window only; the fill is done by MontaDadosAnexos and does not read these
// lines, so a change of criteria there has to be repeated here by hand.
QStringList TFrmDigPrev::LinhasCriterios() const
{
    QStringList l = {
        QStringLiteral("Parte Patronal"),
        QStringLiteral("=============="),
        QString(),
        QStringLiteral("EDUCAÇÃO"),
        QString(),
        QStringLiteral("1. Categoria da Despesa 3.1.91.13;"),
        QStringLiteral("2. Ficha da Despesa com Função 12 - Educação;"),
        QStringLiteral("3. Campo FONTE STN com _.001% ou _.111% ou _.120% ou _.121% ou _.122% ou _.123% ou _.124% ou _.125% ou "
                       "_.130% ou .140% ou _.150% ou _.190%"),
        QString(),
        QStringLiteral("SAÚDE"),
        QString(),
        QStringLiteral("1. Categoria da Despesa 3.1.91.13;"),
        QStringLiteral("2. Ficha da Despesa com Função 10 - Saúde;"),
        QString(),
        QStringLiteral("FUNDEB 60%"),
        QString(),
        QStringLiteral("1. Categoria da Despesa 3.1.91.13;"),
        QStringLiteral("2. Ficha da Despesa com Função 12 - Educação;"),
        QStringLiteral("3. Campo FONTE STN com _.112% ou _.114% ou _.116.0060 ou _.117.0060"),
        QString(),
        QStringLiteral("DEMAIS SEGURADOS"),
        QString(),
        QStringLiteral("1. Categoria da Despesa 3.1.91.13;"),
        QStringLiteral("2. Ficha da Despesa com Função diferente que 10 - Saúde ou 12 - Educação;"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Parte Servidor"),
        QStringLiteral("=============="),
        QString(),
        QStringLiteral("1. Configurar Fichas Extras referente à EDUCAÇÃO,SAÚDE,FUNDEB 60% e DEMAIS SEGURADOS"),
        QStringLiteral("2. Os montantes de valor retido e recolhido, é obtido pelas fichas configuradas no item anterior."),
        QStringLiteral("   Para detalhes desses valores, emitir o razão da ficha extra, no período relacionado"),
    };
    if (m_tipo == QLatin1String("VIII"))
        for (QString& s : l)
            s.replace(QStringLiteral("1. Categoria da Despesa 3.1.91.13;"),
                      QStringLiteral("1. Categoria da Despesa 3.1.90.13;"));
    return l;
}

void TFrmDigPrev::RzBitBtn1Click()
{
    TFrmObservacoes janela(this);
    // Hidden because the window is borrowed here to show text, and its exec() result is not used.
    janela.Button2->hide();
    janela.LbTitulo->setText(m_tipo == QLatin1String("VII") ? QStringLiteral("Critérios dos Cálculos Automáticos")
                                                            : QStringLiteral("Critérios dos Cálculos Automáticos - RGPS"));
    for (const QString& l : LinhasCriterios())
        janela.AdicionaLinha(l);
    janela.exec();
}

void TFrmDigPrev::btnConfigClick()
{
    TFrmDigPrevConfig janela(m_tipo, m_anexos, this);
    janela.exec();
}

// --- configuration -----------------------------------------------------------------------------

struct TFrmDigPrevConfig::Cadeia
{
    explicit Cadeia(orvek::app::TFDConnection* c) : query(c), cds(QStringLiteral("CdsConfig")) {}
    // Declared before cds and so destroyed after it: the dataset holds a pointer to this query as
    // its provider.
    orvek::app::TFDQuery query;
    TClientDataSet cds;
};

// Opens with its list loaded: FormShow runs at the end of the constructor, when the controls it
// clears and the provider it opens exist.
TFrmDigPrevConfig::TFrmDigPrevConfig(const QString& tipo, TdmAnexos* anexos, QWidget* parent)
    : QDialog(parent), m_tipo(tipo), m_anexos(anexos), m_cadeia(std::make_unique<Cadeia>(anexos->contexto().conexao))
{
    const bool vii = tipo == QLatin1String("VII");
    const QString tabela = orvek::anexos::TabelaAnexoPrev(tipo) + QStringLiteral("_CONFIG");
    // every exercise and entity of the session's municipality: the accounts the fill counts, and
    // the ones a repeated account is checked against
    m_cadeia->query.setSQL(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" ORDER BY EMPRESA,TIPO,FICHA"));
    // Changes to the rows are written to this same table, named from the annex table plus
    // "_CONFIG"; VII and VIII therefore keep separate accounts.
    m_cadeia->cds.setProvider(&m_cadeia->query, {.updateTable = tabela});
    setWindowTitle(QStringLiteral("ZOV - EV - Config"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(vii ? QStringLiteral("Configuração do Anexo VII - RPPS")
                                   : QStringLiteral("Configuração do Anexo VIII - RGPS")));
    auto* f = new QFormLayout;
    EdEntidade = new QLineEdit;
    LbEntidade = new QLabel;
    LocEntidade = new QPushButton(QStringLiteral("..."));
    LocEntidade->setObjectName(QStringLiteral("LocEntidade"));
    auto* le = new QHBoxLayout;
    le->addWidget(EdEntidade);
    le->addWidget(LocEntidade);
    le->addWidget(LbEntidade, 1);
    f->addRow(QStringLiteral("Entidade:"), le);
    CbTipo = new QComboBox;
    CbTipo->addItems({QStringLiteral("1-Educação"), QStringLiteral("2-Saúde"), QStringLiteral("3-Fundeb 60%"),
                      QStringLiteral("4-Demais Segurados")});
    f->addRow(QStringLiteral("Tipo: "), CbTipo);
    EdExtra = new QLineEdit;
    LbExtra = new QLabel;
    LocExtra = new QPushButton(QStringLiteral("..."));
    LocExtra->setObjectName(QStringLiteral("LocExtra"));
    auto* lx = new QHBoxLayout;
    lx->addWidget(EdExtra);
    lx->addWidget(LocExtra);
    lx->addWidget(LbExtra, 1);
    f->addRow(QStringLiteral("Ficha Extra: "), lx);
    raiz->addLayout(f);
    // Nine digits at most, so toInt() cannot overflow: 999999999 is below 2147483647.
    for (QLineEdit* ed : {EdEntidade, EdExtra})
        ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), ed));
    BtnConfirma = new QPushButton(QStringLiteral("Confirmar"));
    raiz->addWidget(BtnConfirma);
    DBGrid1 = new QTableView;
    auto* m = new orvek::app::DataSetModel(&m_cadeia->cds, DBGrid1);
    DBGrid1->setModel(m);
    // The grid's key presses go through eventFilter below, which is where Ctrl+Delete is caught.
    DBGrid1->installEventFilter(this);
    raiz->addWidget(DBGrid1, 1);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"));
    raiz->addWidget(BtnFechar);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmDigPrevConfig::BtnConfirmaClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(EdEntidade, &QLineEdit::editingFinished, this, &TFrmDigPrevConfig::EdEntidadeExit);
    connect(LocEntidade, &QPushButton::clicked, this, &TFrmDigPrevConfig::LocEntidadeClick);
    connect(EdExtra, &QLineEdit::editingFinished, this, &TFrmDigPrevConfig::EdExtraExit);
    connect(LocExtra, &QPushButton::clicked, this, &TFrmDigPrevConfig::LocExtraClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmDigPrevConfig::DBGrid1DblClick);
    FormShow();
}

// Defined here because the unique_ptr needs the complete Cadeia to delete it, and Cadeia is
// defined in this source file.
TFrmDigPrevConfig::~TFrmDigPrevConfig() = default;

TClientDataSet& TFrmDigPrevConfig::dataSet()
{
    return m_cadeia->cds;
}

// Brings the dialog back to its starting state and reads the accounts again. clear() does not emit
// editingFinished, so no exit check or lookup runs.
void TFrmDigPrevConfig::FormShow()
{
    EdEntidade->clear();
    EdExtra->clear();
    LbEntidade->clear();
    LbExtra->clear();
    CbTipo->setCurrentIndex(0);
    m_cadeia->cds.close();
    m_cadeia->cds.open();
}

// The name label follows the number: it is set when the entity is found and cleared before the
// lookup when it is not, so it never shows the name of another entity beside an unknown number.
void TFrmDigPrevConfig::EdEntidadeExit()
{
    if (EdEntidade->text().trimmed().isEmpty())
        return;
    orvek::app::TFDQuery q(m_anexos->contexto().conexao);
    q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(EdEntidade->text().toInt()));
    q.open();
    if (!q.eof()) {
        LbEntidade->setText(q.value(QStringLiteral("NOME")).toStringOrEmpty());
        return;
    }
    LbEntidade->clear();
    LocEntidadeClick();
}

// With nothing chosen, number and label stay as they were. The focus goes back to the edit either
// way, so leaving it checks the entity again.
void TFrmDigPrevConfig::LocEntidadeClick()
{
    const orvek::entry::LinhaPesquisa linha = PesquisaEntidadeAnexos(this);
    if (linha) {
        EdEntidade->setText(linha->value(QStringLiteral("EMPRESA")).toStringOrEmpty());
        LbEntidade->setText(linha->value(QStringLiteral("NOME")).toStringOrEmpty());
    }
    EdEntidade->setFocus();
}

// An account number is looked up within an entity, so the entity is asked for first, even when the
// account edit is empty.
void TFrmDigPrevConfig::EdExtraExit()
{
    if (EdEntidade->text().trimmed().isEmpty()) {
        MensagemOK(QStringLiteral("Informe a Entidade para Pesquisa!"), MsgTipo::Personalizado);
        EdEntidade->setFocus();
        return;
    }
    if (EdExtra->text().trimmed().isEmpty())
        return;
    orvek::app::TFDQuery q(m_anexos->contexto().conexao);
    q.setSQL(
        QStringLiteral("SELECT EMPRESA, EXTRA, BALCO_TCE, DESCRICAO FROM EXTRA WHERE EXTRA = :EXTRA AND EMPRESA = :EMPRESA"));
    q.setParam(QStringLiteral("EXTRA"), fb::Value(EdExtra->text().toInt()));
    // EXTRA alone does not settle the account: the same number may exist for another entity with
    // another description.
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(EdEntidade->text().toInt()));
    q.open();
    if (!q.eof()) {
        LbExtra->setText(q.value(QStringLiteral("DESCRICAO")).toStringOrEmpty());
        return;
    }
    LbExtra->clear();
    LocExtraClick();
}

// Also reached straight from its button, without passing through EdExtraExit, so it makes its own
// test for the entity.
void TFrmDigPrevConfig::LocExtraClick()
{
    if (EdEntidade->text().trimmed().isEmpty()) {
        MensagemOK(QStringLiteral("Informe a Entidade para Pesquisa!"), MsgTipo::Personalizado);
        EdEntidade->setFocus();
        return;
    }
    orvek::entry::PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Ficha Extra");
    // BETWEEN takes in both ends, so 9000 and 9999 are offered as well. EdExtraExit has no such
    // range and accepts an existing account of the entity by its number.
    p.sql = QStringLiteral("SELECT EMPRESA, EXTRA, BALCO_TCE, DESCRICAO FROM EXTRA WHERE EMPRESA = :EMPRESA "
                           "AND EXTRA BETWEEN 9000 AND 9999 ORDER BY EXTRA");
    p.parametros.insert(QStringLiteral("EMPRESA"), fb::Value(EdEntidade->text().toInt()));
    const orvek::entry::LinhaPesquisa linha = orvek::entry::PesquisaCadastro()(p, this);
    if (linha) {
        EdExtra->setText(linha->value(QStringLiteral("EXTRA")).toStringOrEmpty());
        LbExtra->setText(linha->value(QStringLiteral("DESCRICAO")).toStringOrEmpty());
    }
    EdExtra->setFocus();
}

// Copies the chosen row into the edits above as a starting point. The row itself is not put into
// edit, and BtnConfirmaClick appends, so confirming after a change adds an account and leaves this
// one.
void TFrmDigPrevConfig::DBGrid1DblClick()
{
    TClientDataSet& cds = m_cadeia->cds;
    // The values below come from the dataset's current record, so that is first moved to the
    // grid's row.
    if (DBGrid1->currentIndex().isValid())
        cds.setRecNo(DBGrid1->currentIndex().row());
    if (cds.isEmpty())
        return;
    EdEntidade->setText(cds.value(QStringLiteral("EMPRESA")).toStringOrEmpty());
    // setText does not emit editingFinished, so the exit method is called to fetch the name; an
    // entity missing from TABEMPRESA opens the lookup here too.
    EdEntidadeExit();
    const int tipo = cds.value(QStringLiteral("TIPO")).toStringOrEmpty().toInt();
    // TIPO counts from 1 and the combo from 0, so type 3 selects index 2, "3-Fundeb 60%". A value
    // outside the list leaves the choice as it was.
    if (tipo >= 1 && tipo <= CbTipo->count())
        CbTipo->setCurrentIndex(tipo - 1);
    EdExtra->setText(cds.value(QStringLiteral("FICHA")).toStringOrEmpty());
    EdExtraExit();
}

// Adds one account to the configuration: both numbers must be filled and the account new for this
// entity and type. The row is then posted locally, sent to the database and the list read again.
void TFrmDigPrevConfig::BtnConfirmaClick()
{
    if (EdEntidade->text().trimmed().isEmpty()) {
        MensagemOK(QStringLiteral("Informe a Entidade para Gravação !"), MsgTipo::Personalizado);
        EdEntidade->setFocus();
        return;
    }
    if (EdExtra->text().trimmed().isEmpty()) {
        MensagemOK(QStringLiteral("Informe a Ficha Extra para Gravação !"), MsgTipo::Personalizado);
        EdExtra->setFocus();
        return;
    }
    TClientDataSet& cds = m_cadeia->cds;
    const int empresa = EdEntidade->text().toInt();
    // The digit in front of each item is the stored type: "4-Demais Segurados" gives 4. New items
    // must keep a single leading digit.
    const int tipo = CbTipo->currentText().left(1).toInt();
    const int ficha = EdExtra->text().toInt();
    // an account counted twice for a group would double its withholdings in the fill
    if (cds.locate({QStringLiteral("EMPRESA"), QStringLiteral("TIPO"), QStringLiteral("FICHA")},
                   {fb::Value(empresa), fb::Value(tipo), fb::Value(ficha)})) {
        // The search leaves EXERCICIO out, so an account set up in one exercise is refused in
        // another as well.
        MensagemOK(QStringLiteral("Ficha Extra já configurada para esta Entidade e Tipo!"), MsgTipo::Personalizado);
        return;
    }
    const auto& ex = m_anexos->contexto().exercicio;
    cds.append();
    cds.setValue(QStringLiteral("EXERCICIO"), fb::Value(ex ? ex().trimmed() : QString()));
    cds.setValue(QStringLiteral("EMPRESA"), fb::Value(empresa));
    cds.setValue(QStringLiteral("TIPO"), fb::Value(tipo));
    cds.setValue(QStringLiteral("FICHA"), fb::Value(ficha));
    cds.post();
    // post() only puts the row into the local dataset; this call sends it. After a failure
    // cancelUpdates takes the row out again, or it would go along with the next change.
    if (!AplicaAlteracoes(cds, *m_anexos->contexto().conexao)) {
        cds.cancelUpdates();
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro!"), MsgTipo::Personalizado);
        return;
    }
    // Read again so that the new row takes its place in the order of entity, type and account.
    cds.close();
    cds.open();
}

// Deletes the current record, so the caller moves to the wanted row first. With an empty list it
// does nothing.
void TFrmDigPrevConfig::ExcluiLinha()
{
    TClientDataSet& cds = m_cadeia->cds;
    if (cds.isEmpty())
        return;
    cds.deleteRecord();
    if (!AplicaAlteracoes(cds, *m_anexos->contexto().conexao)) {
        // Brings the row back into the list, as the database still has it. After a success no new
        // read is needed, since the row has already left the local dataset.
        cds.cancelUpdates();
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro!"), MsgTipo::Personalizado);
        return;
    }
}

// Ctrl+Delete on the grid asks and then deletes; everything else goes on to QDialog.
bool TFrmDigPrevConfig::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            // Done before the question, so that a Sim deletes the row selected in the grid and not
            // the one the dataset last stood on.
            if (DBGrid1->currentIndex().isValid())
                m_cadeia->cds.setRecNo(DBGrid1->currentIndex().row());
            if (MostraCaixa(QStringLiteral("Excluir o registro?"), QStringLiteral("Confirmação"), MsgTipo::Confirmacao,
                            MsgBotao::Sim | MsgBotao::Nao, false, MsgResultado::Nao)
                == MsgResultado::Sim)
                ExcluiLinha();
            // The key is consumed after a Não as well, so the grid does not act on it a second
            // time.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
