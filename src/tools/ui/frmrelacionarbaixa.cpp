/*
 * Describes the write-off types screen as data and lambdas for the grid editor TFrmEditorGrade,
 * and supplies the dialog that F2 opens to choose a court code. RegistraRelacionarBaixa registers
 * a factory that finds the folders and hands the description and the chooser to the editor.
 * Loading the rows reads the court's reference once; a row change then looks its code up there for
 * the label. A chosen code travels back as text, becomes a number and is posted to the data set,
 * where it waits for the save.
 */
#include "tools/ui/frmrelacionarbaixa.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"
#include "app/ui/frmprincipalfundo.h"
#include "tools/ui/coresgrade.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace orvek::tools {

namespace {

const QString ArquivoReferencia = QStringLiteral("TCEPR_TIPO_BAIXA_BENS.XML");

// The court's write-off types by code, read once when the screen opens.
struct ReferenciaBaixas
{
    bool lida = false;
    QList<QPair<QString, QString>> tipos; // CODIGO, DESCRICAO in code order

    // Compares the digits of the code as text and as numbers, so the column's 3 finds the court's
    // "03". Returns the first match in list order, or an empty string when the code has no digits
    // or no type matches.
    QString descricao(const QString& codigoTce) const
    {
        QString digitos;
        for (QChar c : codigoTce)
            if (c.isDigit())
                digitos += c;
        if (digitos.isEmpty())
            return {};
        // The court writes its codes as text ("01" or "1"); the column keeps a number.
        bool numero = false;
        // Digits too long for qlonglong leave numero false, and then only an exact text match
        // counts.
        const qlonglong n = digitos.toLongLong(&numero);
        for (const auto& [codigo, texto] : tipos) {
            bool ok = false;
            const qlonglong c = codigo.trimmed().toLongLong(&ok);
            if (codigo.trimmed() == digitos || (ok && numero && c == n))
                return texto;
        }
        return {};
    }
};

void LeReferencia(ReferenciaBaixas& r, const QString& pasta)
{
    // Set before the file is looked for, so a missing or unreadable table is reported once and not
    // again at the reload that follows a save.
    r.lida = true;
    const QString arquivo = ArquivoDaPasta(pasta, ArquivoReferencia);
    if (!QFileInfo(arquivo).isFile()) {
        MostraCaixa(QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\r"
                                   "Arquivos Auxiliares (Tabdef)\r\rInstale a Atualização "),
                    QStringLiteral("ATENÇÃO"), MsgTipo::Informacao);
        return;
    }
    try {
        const DataPacket p = loadPacketFile(arquivo);
        const int codigo = p.requireField(QStringLiteral("CODIGO"));
        const int descricao = p.requireField(QStringLiteral("DESCRICAO"));
        for (int i = 0; i < p.rowCount(); ++i)
            r.tipos.append({p.value(i, codigo).toString(), p.value(i, descricao).toString()});
        // The order is that of text: "03" comes before "1", and "01" before "1", so of two
        // spellings of one number descricao returns the zero-padded one. Equal codes keep the
        // file's order.
        std::stable_sort(r.tipos.begin(), r.tipos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    } catch (...) {
        TrataExcecao(std::current_exception()); // the screen stays usable without the label
    }
}

QString PastaAplic()
{
    auto* f = qobject_cast<app::TFrmPrincipalOV8*>(app::OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
    return f ? f->VerSeTemProgAplic() : QString();
}

} // namespace

TFrmListaZiduze::TFrmListaZiduze(QString pastaAplic, QWidget* parent) : QDialog(parent), m_pasta(std::move(pastaAplic))
{
    setObjectName(QStringLiteral("TFrmListaZiduze"));
    setWindowTitle(QStringLiteral("LISTA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* raiz = new QVBoxLayout(this);
    LabTitulo = new QLabel(this);
    LabTitulo->setObjectName(QStringLiteral("LabTitulo"));
    QFont fonte = LabTitulo->font();
    fonte.setBold(true);
    LabTitulo->setFont(fonte);
    raiz->addWidget(LabTitulo);
    LabStatus = new QLabel(this);
    LabStatus->setObjectName(QStringLiteral("LabStatus"));
    raiz->addWidget(LabStatus);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Tipo de Bens"), this));
    ComboBens = new QComboBox(this);
    ComboBens->setObjectName(QStringLiteral("ComboBens"));
    ComboBens->addItems({QStringLiteral("Móveis"), QStringLiteral("Imóveis")});
    ComboBens->setCurrentIndex(0);
    linha->addWidget(ComboBens);
    linha->addStretch();
    raiz->addLayout(linha);

    m_cds = std::make_unique<app::TClientDataSet>(QStringLiteral("CdsLista"));
    m_modelo = std::make_unique<app::DataSetModel>(m_cds.get());
    auto* cores = new LinhasAlternadas(this, 0xC5DADA, 0xF7F9F9);
    cores->setSourceModel(m_modelo.get());
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(cores);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    CorSelecao(DBGrid1, 0x6CB6FF);
    DBGrid1->installEventFilter(this);
    raiz->addWidget(DBGrid1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    botoes->addWidget(ok);
    botoes->addWidget(voltar);
    raiz->addLayout(botoes);

    // Until the first show a change of kind loads nothing; FormShow then reads the list of
    // whatever kind is selected.
    connect(ComboBens, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrado)
            ComboBensChange();
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmListaZiduze::Escolhe);
    // Has to follow setModel, which gives the view a new selection model. The link makes the
    // grid's current row the data set's current record, which Escolhe reads.
    m_modelo->ligaSelecao(DBGrid1->selectionModel());
    connect(ok, &QPushButton::clicked, this, &TFrmListaZiduze::Escolhe);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    resize(700, 450);
}

TFrmListaZiduze::~TFrmListaZiduze()
{
    m_modelo.reset();
}

void TFrmListaZiduze::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

// Enter on the grid chooses the current row. Returning true consumes the key, so it does not also
// reach the dialog and its default button.
bool TFrmListaZiduze::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == DBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Escolhe();
            return true;
        }
    }
    return QDialog::eventFilter(alvo, e);
}

// The two court lists name their code column differently. This index test has to agree with the
// one in ComboBensChange, or the field sought is not in the file loaded.
QString TFrmListaZiduze::campoCodigo() const
{
    return ComboBens->currentIndex() == 1 ? QStringLiteral("MBXIMOV_CODIGO") : QStringLiteral("MBXMOV_CODIGO");
}

void TFrmListaZiduze::FormShow()
{
    ComboBensChange();
}

void TFrmListaZiduze::ComboBensChange()
{
    const QString arquivo = ComboBens->currentIndex() == 1 ? QStringLiteral("MODALIDADE_BAIXA_BENS_IMOVEIS.xml")
                                                           : QStringLiteral("MODALIDADE_BAIXA_BENS_MOVEIS.xml");
    // Closed before the load so that, when the file cannot be read, the rows of the other kind are
    // gone and listaVazia answers true.
    m_cds->close();
    try {
        m_cds->loadFromPacket(loadPacketFile(ArquivoDaPasta(m_pasta, arquivo)));
        if (m_cds->fieldIndex(campoCodigo()) >= 0)
            m_cds->setSort(campoCodigo(), Qt::AscendingOrder);
        if (m_cds->recordCount() > 0) {
            m_cds->first();
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
        }
    } catch (...) {
        // A missing or unreadable court list: the program's error message, an empty list.
        TrataExcecao(std::current_exception());
    }
}

bool TFrmListaZiduze::listaVazia() const
{
    return !m_cds->active() || m_cds->recordCount() == 0;
}

// Accepts even with an empty list, leaving CODIGO_BAIXA as it was, so a caller has to check the
// list and the code besides the dialog result, as EscolhaPelaLista does.
void TFrmListaZiduze::Escolhe()
{
    if (!listaVazia() && m_cds->fieldIndex(campoCodigo()) >= 0)
        CODIGO_BAIXA = m_cds->value(campoCodigo()).toStringOrEmpty().trimmed();
    accept();
}

// The returned function holds its own copy of the folder and builds a new dialog at each call, so
// nothing chosen earlier carries over.
EscolheModalidadeBaixa EscolhaPelaLista(const QString& pastaAplic)
{
    return [pastaAplic](const QString& titulo, const QString& status) -> std::optional<QString> {
        QPointer<TFrmListaZiduze> lista = new TFrmListaZiduze(pastaAplic);
        lista->LabTitulo->setText(titulo);
        lista->LabStatus->setText(status);
        const int r = app::ExibeModalComFundo(lista);
        std::optional<QString> codigo;
        // lista is tested first: it is null when the dialog was already freed, and the other tests
        // read from it. The code is copied out before the delete.
        if (lista && r == QDialog::Accepted && !lista->listaVazia() && !lista->CODIGO_BAIXA.isEmpty())
            codigo = lista->CODIGO_BAIXA;
        delete lista.data(); // the background frees a cancelled chooser itself
        return codigo;
    };
}

DescricaoGrade DescricaoRelacionarBaixa(const QString& pastaTabelas, EscolheModalidadeBaixa escolhe)
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmRelacionarBaixa");
    d.legenda = QStringLiteral("Relacionamento dos Tipos de Dadire de Baixas Patrimoniais");
    d.titulo = QStringLiteral("Relação de Tipo de Baixas");
    d.dica = QStringLiteral("Setas de Direção = Navegação        F2 - para Localizar Vinculo");
    d.cores = CoresGrade::LinhasVerdes;
    d.textoGravar = QStringLiteral("&Salvar");
    d.textoFechar = QStringLiteral("&Voltar");
    d.sucesso = QStringLiteral("Alteração Salva Com Sucesso!");
    d.tipoSucesso = MsgTipo::Personalizado;
    // Every refused row is collected; nothing of the save is kept when one is refused.
    d.coletaErros = true;
    d.principal.nome = QStringLiteral("CdsBAI");
    d.principal.tabela = QStringLiteral("PT_CADBAI");
    // The type's code within its partition.
    d.principal.chaves = {QStringLiteral("CODIGO_BAI"), QStringLiteral("DB")};
    d.principal.ordenaPorTitulo = false;
    d.principal.colunas = {{QStringLiteral("CODIGO_TCE_BAI"), QStringLiteral("Código TCE"), true},
                           {QStringLiteral("CODIGO_BAI"), QStringLiteral("Código")},
                           {QStringLiteral("DESCRICAO_BAI"), QStringLiteral("Descrição")}};
    d.principal.consulta = [](const EstadoGrade&) {
        ConsultaGrade q;
        // EXISTS lists a type once however many movements use it, and IS NOT DISTINCT FROM also
        // pairs a null partition with a null one, which = would not. DB has no column in the grid
        // but is selected because it is half of the row's key.
        q.sql = QStringLiteral("SELECT B.CODIGO_TCE_BAI, B.CODIGO_BAI, B.DESCRICAO_BAI, B.DB FROM PT_CADBAI B "
                               "WHERE EXISTS (SELECT 1 FROM PT_MOVBEM M WHERE M.CODIGO_BAI_MOV = B.CODIGO_BAI "
                               "AND M.DB IS NOT DISTINCT FROM B.DB) ORDER BY B.CODIGO_BAI");
        return q;
    };

    auto referencia = std::make_shared<ReferenciaBaixas>();
    d.aposCarregar = [referencia, pastaTabelas](TFrmEditorGrade&) {
        if (!referencia->lida)
            LeReferencia(*referencia, pastaTabelas);
    };
    d.aoMudarLinha = [referencia](TFrmEditorGrade& f) {
        app::TClientDataSet* c = f.Cds();
        QString texto;
        if (c->active() && c->recordCount() > 0)
            texto = referencia->descricao(c->value(QStringLiteral("CODIGO_TCE_BAI")).toStringOrEmpty());
        f.LabInfo->setText(QStringLiteral("TCE-MT: ") + texto);
    };
    // Only the court code column is coloured here: red while blank, the palette's base colour
    // otherwise. nullopt names no colour for the other columns.
    d.fundo = [](const app::TClientDataSet& c, int linha, const QString& campo) -> std::optional<QColor> {
        if (campo != QLatin1String("CODIGO_TCE_BAI"))
            return std::nullopt;
        const bool vazio = c.valueAt(linha, c.fieldIndex(campo)).toStringOrEmpty().trimmed().isEmpty();
        return vazio ? QColor(Qt::red) : QPalette().color(QPalette::Base);
    };
    // Returns true for a key dealt with here and false for one left to the grid. F2 is consumed
    // even when there is no row, no chooser or no usable answer.
    d.tecla = [escolhe](TFrmEditorGrade& f, QKeyEvent* e) {
        if (e->key() != Qt::Key_F2)
            return false;
        app::TClientDataSet* c = f.Cds();
        if (!c->active() || c->recordCount() == 0 || !escolhe)
            return true;
        const QString status = c->value(QStringLiteral("CODIGO_BAI")).toStringOrEmpty() + QStringLiteral(" - ")
                               + c->value(QStringLiteral("DESCRICAO_BAI")).toStringOrEmpty();
        const std::optional<QString> codigo = escolhe(QStringLiteral("Tipos de Baixas de Bens"), status);
        if (!codigo)
            return true;
        bool ok = false;
        // The chooser answers with text and the column keeps a number: "01" becomes 1, and text
        // that is not a whole number changes nothing.
        const int n = codigo->toInt(&ok);
        if (!ok)
            return true;
        try {
            if (c->state() == app::DsState::Browse)
                c->edit();
            c->setValue(QStringLiteral("CODIGO_TCE_BAI"), fb::Value(n));
            c->post(); // pending until "&Salvar"
        } catch (...) {
            TrataExcecao(std::current_exception());
        }
        // The choice does not move to another row, so the label is refreshed by hand and the grid
        // repainted to show the new code and drop the red. The hook is taken from f because the
        // local d no longer exists when a key arrives.
        if (f.descricao().aoMudarLinha)
            f.descricao().aoMudarLinha(f);
        f.Dbxml->viewport()->update();
        return true;
    };
    return d;
}

void RegistraRelacionarBaixa()
{
    app::ui::RegistraTelaManual(QStringLiteral("TFrmRelacionarBaixa"), [](QWidget* dono) -> QWidget* {
        ContextoGrade c;
        if (!ContextoDoPrograma(c))
            return nullptr;
        // Stays empty when the folder lookup fails: the error is shown and the screen opens all
        // the same.
        QString tabelas;
        try {
            tabelas = pastas::RetornaDiretorio(QStringLiteral("TD"));
        } catch (...) {
            TrataExcecao(std::current_exception());
        }
        // Both folders are looked up at each opening and not at registration, when the main form
        // that PastaAplic needs may not exist yet.
        return new TFrmEditorGrade(DescricaoRelacionarBaixa(tabelas, EscolhaPelaLista(PastaAplic())), c, dono);
    });
}

} // namespace orvek::tools
