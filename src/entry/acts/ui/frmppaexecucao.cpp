/*
 * Computes, lists and corrects the four-monthly PPA execution figures of one entity, kept in a
 * packet file. Choosing a period runs ApuraPeriodoPPA on the file, loads it into m_pacote and
 * lists the matching rows. m_visiveis ties each grid line to its packet row, and filtering,
 * sorting, editing and deleting all go through it. Changes are logged in m_pacote, then salva
 * writes the file, reads it again and restores the current line. m_editando and the enabled state
 * of the confirm button mark edit mode, which BtnAlteraClick enters and FinalizaEdicao leaves.
 */
#include "entry/acts/ui/frmppaexecucao.h"

#include "entry/acts/aplicacao.h"
#include "entry/acts/ppaexecucao.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The grid's and the edits' fields, in screen order, with their titles.
const char* const kCampos[]
    = {"FN_Codigo",           "SFN_Codigo", "PRG_Codigo", "PRAT_Numero", "PPA_VALOR", "PPA_META", "PPAEX_PercMetaFinanceira",
       "PPAEX_PercMetaFisica"};
// Runs parallel to kCampos, so both lists must keep the same length and order. The position also
// decides the treatment elsewhere: 0 to 3 are codes handled as text, 4 to 7 are numbers shown with
// two decimals. The loops and the grid count on eight entries.
const char* const kTitulos[]
    = {"Função",           "Sub-Função", "Programa", "Proj. Atividade", "Valor do PPA", "Meta", "Perc. Meta Financeira",
       "Perc. Meta Fisica"};

// The file's index: Empresa;FN_Codigo;SFN_Codigo;PRG_Codigo;PRAT_Numero;PPA_Exercicio;PPA_Competencia.
const char* const kIndice[]
    = {"Empresa", "FN_Codigo", "SFN_Codigo", "PRG_Codigo", "PRAT_Numero", "PPA_Exercicio", "PPA_Competencia"};

// Numbers by value, texts by their characters; an empty value first.
bool menor(const QVariant& a, const QVariant& b)
{
    // Two empty values are equal: neither comes before the other, as a sort comparison requires.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    // Values that QVariant cannot order against each other are compared as strings, character by
    // character, so there "10" comes before "9".
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Unordered)
        return a.toString() < b.toString();
    return o == QPartialOrdering::Less;
}

// Brazilian format with two decimals: 1234.567 becomes "1.234,57". An empty value gives an empty
// text, not "0,00". BtnConfirmaClick compares the edits with this output to detect untouched
// numbers, so the display and that check must share this function.
QString formataNumero(const QVariant& v)
{
    if (v.isNull())
        return QString();
    // "#,0.00;-#,0.00"
    QString t = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
    return t;
}

} // namespace

TFrmPPAExecucao::~TFrmPPAExecucao()
{
    // The fields lose the focus once more while the dialog itself is destroyed, when this screen
    // above its QDialog part is gone: their exit handlers must not run then.
    for (QObject* filho : findChildren<QObject*>())
        disconnect(filho, nullptr, this, nullptr);
}

TFrmPPAExecucao::TFrmPPAExecucao(TFDConnection& conn, QWidget* parent) : QDialog(parent), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmPPAExecucao"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    // A replaceable function, not a fixed path: it is called again each time the file is needed.
    arquivo = [] { return ArquivoPPAExecucao(); };
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Lançamento de PPA Execução (Quadrimestral)"), this));
    auto* topo = new QHBoxLayout;
    m_entidade = new QLineEdit(this);
    m_entidade->setObjectName(QStringLiteral("Entidade"));
    m_locEmpresa = new QPushButton(QStringLiteral("..."), this);
    m_locEmpresa->setFocusPolicy(Qt::NoFocus); // for the mouse: Tab goes from the entity to the next field
    m_locEmpresa->setObjectName(QStringLiteral("locempresa"));
    m_locEmpresa->setAutoDefault(false);
    m_periodo = new QComboBox(this);
    m_periodo->setObjectName(QStringLiteral("ComboPERI"));
    m_periodo->addItems({QStringLiteral("04 - ABRIL"), QStringLiteral("08 - AGOSTO"), QStringLiteral("12 - DEZEMBRO")});
    // Starts with no period chosen, so the first pick is a deliberate one.
    m_periodo->setCurrentIndex(-1);
    topo->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    topo->addWidget(m_entidade);
    topo->addWidget(m_locEmpresa);
    topo->addWidget(m_periodo);
    raiz->addLayout(topo);
    m_refaz = new QCheckBox(QStringLiteral("Refazer os Calculos do Periodo Selecionado"), this);
    m_refaz->setObjectName(QStringLiteral("CheckRefaz"));
    m_criterio = new QCheckBox(QStringLiteral("Verificar critérios de cálculo"), this);
    m_criterio->setObjectName(QStringLiteral("CheckCriterio"));
    raiz->addWidget(m_refaz);
    raiz->addWidget(m_criterio);
    auto* edicoes = new QHBoxLayout;
    for (const char* c : kCampos) {
        auto* ed = new QLineEdit(this);
        ed->setObjectName(QStringLiteral("db") + QLatin1String(c));
        // The edits mirror the current grid line and accept typing only between BtnAlteraClick and
        // FinalizaEdicao.
        ed->setEnabled(false);
        edicoes->addWidget(ed);
        m_edicoes.append(ed);
    }
    raiz->addLayout(edicoes);
    m_grade = new QTableWidget(0, 8, this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    QStringList titulos;
    for (const char* t : kTitulos)
        titulos << QString::fromUtf8(t);
    m_grade->setHorizontalHeaderLabels(titulos);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    {
        // the selected row as the other lists paint it: $9CDEF7 on black text
        QPalette pal = m_grade->palette();
        pal.setColor(QPalette::Highlight, CorListaLinha(0, true));
        pal.setColor(QPalette::HighlightedText, Qt::black);
        m_grade->setPalette(pal);
    }
    connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { protegido([this, c] { DBGrid1TitleClick(c); }); });
    raiz->addWidget(m_grade, 1);
    auto* botoes = new QHBoxLayout;
    m_excluir = new QPushButton(QStringLiteral("Excluir"), this);
    m_altera = new QPushButton(QStringLiteral("Alterar"), this);
    m_confirma = new QPushButton(QStringLiteral("Confirmar"), this);
    m_fechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    for (QPushButton* b : {m_excluir, m_altera, m_confirma, m_fechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    m_excluir->setObjectName(QStringLiteral("BtnExcluir"));
    m_altera->setObjectName(QStringLiteral("BtnAltera"));
    m_confirma->setObjectName(QStringLiteral("BtnConfirma"));
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    m_confirma->setEnabled(false);
    raiz->addLayout(botoes);

    // activated fires on a user's choice, also when the same period is picked again, and not on
    // setCurrentIndex. Resetting the combo in showEvent therefore starts no computation, and a
    // repeated pick runs it anew.
    connect(m_periodo, &QComboBox::activated, this, [this] { protegido([this] { ComboPERIChange(); }); });
    connect(m_criterio, &QCheckBox::clicked, this, [this] { protegido([this] { CheckCriterioClick(); }); });
    connect(m_altera, &QPushButton::clicked, this, [this] { protegido([this] { BtnAlteraClick(); }); });
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { protegido([this] { BtnAlteraClick(); }); });
    connect(m_confirma, &QPushButton::clicked, this, [this] { protegido([this] { BtnConfirmaClick(); }); });
    connect(m_excluir, &QPushButton::clicked, this, [this] { protegido([this] { BtnExcluirClick(); }); });
    connect(m_fechar, &QPushButton::clicked, this, [this] { BtnFecharClick(); });
    // Moving through the grid refreshes the edits, except in edit mode, where that would overwrite
    // what the user is typing.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (!m_editando)
            mostraEdicoes(linha);
    });
    // Shared by the lookup button and the entity's exit check. The focus returns to the entity box
    // even when nothing was chosen.
    auto pesquisa = [this] {
        PedidoPesquisa p;
        p.titulo = QStringLiteral("Pesquisar Entidades");
        p.sql = QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
        p.locEmpresa = true;
        if (const LinhaPesquisa l = PesquisaCadastro()(p, this))
            m_entidade->setText(l->value(QStringLiteral("EMPRESA")).toStringOrEmpty());
        m_entidade->setFocus();
    };
    connect(m_locEmpresa, &QPushButton::clicked, this, [this, pesquisa] { protegido(pesquisa); });
    // Runs on Enter or when the box loses the focus. An empty box is accepted here, so the user
    // can leave it; ComboPERIChange asks for the entity later. An entity that TABEMPRESA does not
    // hold opens the lookup.
    connect(m_entidade, &QLineEdit::editingFinished, this, [this, pesquisa] {
        const QString t = m_entidade->text().trimmed();
        if (t.isEmpty())
            return;
        protegido([&] {
            TFDQuery q(&m_conn);
            q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
            bool ok = false;
            const int n = t.toInt(&ok);
            // Text that reads as a whole number is bound as an integer, so "007" searches for 7;
            // other text is bound as typed.
            q.setParam(QStringLiteral("EMPRESA"), ok ? fb::Value(n) : fb::Value(t));
            q.open();
            if (q.isEmpty())
                pesquisa();
        });
    });
}

// The common wrapper for the event handlers, so that an exception raised in one goes through
// ExecutaProtegido.
bool TFrmPPAExecucao::protegido(const std::function<void()>& f)
{
    return ExecutaProtegido(f);
}

void TFrmPPAExecucao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window, and must not wipe the chosen entity and period.
    if (e->spontaneous())
        return;
    m_entidade->clear();
    m_periodo->setCurrentIndex(-1);
    // the file exists from the first opening on, empty when nothing was computed
    protegido([this] { VerificaArquivoPPA(arquivo()); });
}

// Choosing a period is what starts the computation; there is no separate button for it. Without an
// entity it stops before anything is touched.
void TFrmPPAExecucao::ComboPERIChange()
{
    const QString entidade = m_entidade->text().trimmed();
    if (entidade.isEmpty()) {
        MensagemOK(QStringLiteral("Escolha a Entidade!"), MsgTipo::Personalizado);
        m_entidade->setFocus();
        return;
    }
    // The removal takes the whole file, with the rows of other entities and periods too, hence the
    // question. Any answer but yes keeps the file and still goes on to the computation.
    if (m_refaz->isChecked()
        && CaixaMensagem(QStringLiteral("Deseja Realmente Eliminar \"TODOS\" os Registros deste XML?"), MsgTipo::Confirmacao,
                         MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"),
                         {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, MsgResultado::Nao)
               == MsgResultado::Sim) {
        QFile::remove(arquivo());
        VerificaArquivoPPA(arquivo());
    }
    if (m_periodo->currentIndex() < 0)
        return;
    // The first two characters are the key stored in PPA_Competencia: "08 - AGOSTO" gives "08".
    // mostraLinhas cuts the text the same way, and the two must agree or the computed rows would
    // not be listed.
    const QString periodo = m_periodo->currentText().left(2);
    const ApuracaoPPA r = ApuraPeriodoPPA(m_conn, arquivo(), entidade.toInt(), periodo, ExercicioPPA(m_conn));
    if (r == ApuracaoPPA::Vazia)
        MensagemOK(
            QStringLiteral(
                "Nenhum informação apurada na entidade e período indicados !\rAcione a opção: Verificar critérios de cálculo !"),
            MsgTipo::Personalizado);
    // The computation is given the file and not m_pacote, so the packet is loaded afterwards. This
    // happens for an empty result too, and the list then shows whatever the file holds for the
    // selection.
    m_pacote = loadPacketFile(arquivo());
    mostraLinhas();
}

void TFrmPPAExecucao::mostraLinhas()
{
    m_visiveis.clear();
    const int entidade = m_entidade->text().trimmed().toInt();
    const QString periodo = m_periodo->currentText().left(2);
    for (int r = 0; r < m_pacote.rowCount(); ++r)
        if (m_pacote.value(r, QStringLiteral("Empresa")).toInt() == entidade
            && m_pacote.value(r, QStringLiteral("PPA_Competencia")).toString().trimmed() == periodo)
            m_visiveis.append(r);
    // A clicked title sorts by that one field; a negative m_ordem means none was clicked, and the
    // file's index decides, field by field.
    QStringList ordem;
    if (m_ordem >= 0)
        ordem << QLatin1String(kCampos[m_ordem]);
    else
        for (const char* c : kIndice)
            ordem << QLatin1String(c);
    // Packet row numbers are sorted, not the rows themselves. The next field counts only when the
    // earlier ones are equal, and the stable sort leaves full ties in file order.
    std::stable_sort(m_visiveis.begin(), m_visiveis.end(), [this, &ordem](int a, int b) {
        for (const QString& campo : std::as_const(ordem)) {
            const QVariant va = m_pacote.value(a, campo), vb = m_pacote.value(b, campo);
            if (menor(va, vb))
                return true;
            if (menor(vb, va))
                return false;
        }
        return false;
    });
    m_grade->setRowCount(int(m_visiveis.size()));
    for (int l = 0; l < m_visiveis.size(); ++l)
        for (int c = 0; c < 8; ++c) {
            const QVariant v = m_pacote.value(m_visiveis.at(l), QLatin1String(kCampos[c]));
            auto* item = new QTableWidgetItem(c < 4 ? v.toString() : formataNumero(v));
            item->setBackground(CorListaLinha(l, false));
            item->setForeground(Qt::black);
            m_grade->setItem(l, c, item);
        }
    if (!m_visiveis.isEmpty()) {
        m_grade->setCurrentCell(0, 0);
        // the first row may already have been current before the rows changed
        mostraEdicoes(0);
    }
}

// Fills the edits from the packet row behind a grid line. The range check matters because the grid
// reports line -1 when it has no current cell.
void TFrmPPAExecucao::mostraEdicoes(int linha)
{
    if (linha < 0 || linha >= m_visiveis.size())
        return;
    for (int i = 0; i < 8; ++i) {
        const QVariant v = m_pacote.value(m_visiveis.at(linha), QLatin1String(kCampos[i]));
        m_edicoes.at(i)->setText(i < 4 ? v.toString() : formataNumero(v));
    }
}

// Ignored in edit mode, since relisting would replace the typed texts. The chosen column stays in
// m_ordem, so later listings, after a save or another period, keep the order.
void TFrmPPAExecucao::DBGrid1TitleClick(int coluna)
{
    if (m_editando || coluna < 0 || coluna >= 8)
        return;
    QCoreApplication::processEvents();
    m_ordem = coluna;
    mostraLinhas();
}

// Translates the grid's current line into a row number of m_pacote, or -1 when there is none.
// Callers must use this number with the packet, because after filtering and sorting it differs
// from the grid line.
int TFrmPPAExecucao::linhaAtual() const
{
    const int l = m_grade->currentRow();
    return l >= 0 && l < m_visiveis.size() ? m_visiveis.at(l) : -1;
}

// Shows the criteria on each click, whether the box was just ticked or cleared.
void TFrmPPAExecucao::CheckCriterioClick()
{
    MensagemOK(CriteriosPPA(m_conn), MsgTipo::Personalizado);
}

void TFrmPPAExecucao::BtnAlteraClick()
{
    if (linhaAtual() < 0) {
        MostraCaixa(QStringLiteral("Não existem registros para alterar!!!"), QStringLiteral("Informação"),
                    MsgTipo::Informacao);
        return;
    }
    // From here on the grid no longer refreshes the edits. The enabled confirm button is also what
    // BtnFecharClick looks at to cancel the edit instead of closing the screen.
    m_editando = true;
    for (QLineEdit* ed : std::as_const(m_edicoes))
        ed->setEnabled(true);
    m_confirma->setEnabled(true);
    m_altera->setEnabled(false);
    m_excluir->setEnabled(false);
    m_fechar->setText(QStringLiteral("Cancela&r"));
    // Position 6 is PPAEX_PercMetaFinanceira, the first of the two percentages.
    m_edicoes.at(6)->setFocus();
}

// Takes the edits over into the packet row, saves and leaves edit mode. A text that is not a
// number stops it with the focus on that field, before anything is written to the file.
void TFrmPPAExecucao::BtnConfirmaClick()
{
    const int r = linhaAtual();
    if (r < 0)
        return;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < 8; ++i) {
        const QString t = m_edicoes.at(i)->text().trimmed();
        QVariant v;
        // The four codes are kept as text, and an emptied box becomes a null value.
        if (i < 4) {
            v = t.isEmpty() ? QVariant() : QVariant(t);
        } else if (t == formataNumero(m_pacote.value(r, QLatin1String(kCampos[i])))) {
            continue; // shown with two decimals and left as shown: the stored number stays whole
        } else if (!t.isEmpty()) {
            // The Brazilian reading comes first: "1.234,56" is 1234.56 and "1.234" is 1234. A text
            // it rejects, such as "12.5", is tried with a decimal point.
            bool ok = false;
            double d = br.toDouble(t, &ok);
            if (!ok)
                d = t.toDouble(&ok);
            if (!ok) {
                MensagemOK(
                    QStringLiteral("Campo \"%1\": '%2' não é um valor numérico válido!").arg(QString::fromUtf8(kTitulos[i]), t),
                    MsgTipo::Personalizado);
                m_edicoes.at(i)->setFocus();
                return;
            }
            v = d;
        }
        // Unchanged fields are skipped, so the change log holds real changes.
        const int f = m_pacote.fieldIndex(QLatin1String(kCampos[i]));
        if (m_pacote.value(r, f) != v)
            m_pacote.setValueLogged(r, f, v);
    }
    // Saving comes before FinalizaEdicao, while m_editando still keeps the grid from refreshing
    // the edits; salva therefore fills them itself.
    salva();
    MensagemOK(QStringLiteral("Gravação efetuada com Sucesso!"), MsgTipo::Personalizado);
    FinalizaEdicao();
}

void TFrmPPAExecucao::BtnExcluirClick()
{
    const int r = linhaAtual();
    if (r < 0)
        throw ErroBancoDados(QStringLiteral("Não há registro para excluir."));
    if (CaixaMensagem(QStringLiteral("Confirma Excluir registro indicado ?"), MsgTipo::Confirmacao,
                      MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"),
                      {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, MsgResultado::Sim)
        != MsgResultado::Sim)
        return;
    m_pacote.deleteRowLogged(r);
    // The deleted row can no longer be found by its key, so salva is told to place the cursor by
    // position.
    salva(false);
}

// Writes m_pacote to the file, loads it back and lists it again. Packet row numbers may change on
// the way, so with linhaFica the row is found again by its index fields, otherwise by its former
// grid position.
void TFrmPPAExecucao::salva(bool linhaFica)
{
    // the row the user acted on, by the file's index, to stay current after the file is read again
    const int r = linhaFica ? linhaAtual() : -1;
    // The key is read after the edits reached the packet, so a row whose code was changed is found
    // under its new code.
    QVariantList chave;
    if (r >= 0)
        for (const char* c : kIndice)
            chave << m_pacote.value(r, QLatin1String(c));
    // Must be read before mostraLinhas, which moves the cursor to the first line.
    const int atual = m_grade->currentRow();
    savePacketFile(m_pacote, arquivo(), PacketForm::Utf8);
    m_pacote = loadPacketFile(arquivo());
    mostraLinhas();
    int linha = -1;
    for (int l = 0; l < m_visiveis.size() && linha < 0 && !chave.isEmpty(); ++l) {
        bool igual = true;
        for (int i = 0; i < chave.size() && igual; ++i)
            igual = m_pacote.value(m_visiveis.at(l), QLatin1String(kIndice[i])) == chave.at(i);
        if (igual)
            linha = l;
    }
    if (linha < 0) // deleted: the row that took its place, or the last one
        linha = std::min(atual, int(m_grade->rowCount()) - 1);
    if (linha >= 0) {
        m_grade->setCurrentCell(linha, 0);
        mostraEdicoes(linha); // the edits show the highlighted row, whether the grid moved or not
    }
}

// Returns the buttons and edits to browsing, both after a save and after a cancel. It does not
// touch the texts in the edits; the callers see to those.
void TFrmPPAExecucao::FinalizaEdicao()
{
    m_editando = false;
    for (QLineEdit* ed : std::as_const(m_edicoes))
        ed->setEnabled(false);
    m_confirma->setEnabled(false);
    m_altera->setEnabled(true);
    m_excluir->setEnabled(true);
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Fecha&r"));
    // the check boxes stay off until the screen is opened again
    m_refaz->setEnabled(false);
    m_criterio->setEnabled(false);
}

// One button with two roles: in edit mode it cancels the edit and the screen stays open, otherwise
// it closes the dialog. FinalizaEdicao comes first, so the relisting already runs in browsing mode
// and refills the edits from m_pacote.
void TFrmPPAExecucao::BtnFecharClick()
{
    if (m_confirma->isEnabled()) {
        FinalizaEdicao();
        mostraLinhas(); // what was typed is dropped
        return;
    }
    reject();
}

} // namespace orvek::entry
