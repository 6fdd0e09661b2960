/*
 * Lets the user narrow down council members with five search fields and pick one from a grid. The
 * fields go to SqlFiltroMembros, whose statement and parameters run through m_qr into CdsMembro,
 * and a DataSetModel shows the result. Selecting a grid row moves the dataset's record, so the
 * choice is left as the current record of CdsMembro rather than returned by a method. The entity
 * and council boxes can also be filled from lookup dialogs opened by the small buttons beside
 * them.
 */
#include "entry/acts/ui/frmlocconselhomembro.h"

#include "entry/acts/conselho.h"
#include "entry/acts/ui/frmconselhomembro.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace orvek::entry {

using namespace orvek::app;

TFrmLocConselhoMembro::TFrmLocConselhoMembro(TFDConnection& conn, QWidget* parent)
    : QDialog(parent), m_qr(&conn), CdsMembro(QStringLiteral("CdsMembro"))
{
    setObjectName(QStringLiteral("TFrmLocConselhoMembro"));
    setWindowTitle(QStringLiteral("TCE -MT"));
    CdsMembro.setProvider(&m_qr);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Pesquisa de Membros do Conselho"), this));
    auto* form = new QFormLayout;
    // Builds one form row of an edit plus a "..." button. The edit goes back through the pointer
    // argument into the class member, while the button is returned because its click is connected
    // further down, once the whole screen exists.
    auto comBotao = [this, form](const QString& rotulo, QLineEdit** ed, const char* nome, const char* nomeBotao) {
        auto* linha = new QWidget(this);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        *ed = new QLineEdit(linha);
        (*ed)->setObjectName(QLatin1String(nome));
        auto* b = new QPushButton(QStringLiteral("..."), linha);
        b->setObjectName(QLatin1String(nomeBotao));
        // QDialog gives its push buttons autoDefault, so Enter in a search box would click one of
        // them. It is turned off on each button here, and Enter presses none.
        b->setAutoDefault(false);
        h->addWidget(*ed);
        h->addWidget(b);
        form->addRow(rotulo, linha);
        return b;
    };
    QPushButton* locEmpresa = comBotao(QStringLiteral("Empresa"), &EdEmpresa, "EdEmpresa", "locempresa");
    QPushButton* locConselho
        = comBotao(QStringLiteral("Código do Conselho Municipal"), &EdCod_Conselho, "EdCod_Conselho", "Loctipo");
    EdCpf = new QLineEdit(this);
    EdCpf->setObjectName(QStringLiteral("EdCpf"));
    form->addRow(QStringLiteral("Matrícula/CPF"), EdCpf);
    CbTipo_Membro = new QComboBox(this);
    CbTipo_Membro->setObjectName(QStringLiteral("CbTipo_Membro"));
    // The empty first item is the initial state and stands for no type chosen. BtnFiltrarClick
    // passes the item's whole text, such as "3-Presidente", so these texts are input to
    // SqlFiltroMembros and not just labels.
    CbTipo_Membro->addItems({QString(), QStringLiteral("1-Membro Designado"), QStringLiteral("2-Membro Representante"),
                             QStringLiteral("3-Presidente")});
    form->addRow(QStringLiteral("Tipo Membro"), CbTipo_Membro);
    EdNome = new QLineEdit(this);
    EdNome->setObjectName(QStringLiteral("EdNome"));
    form->addRow(QStringLiteral("Nome Membro"), EdNome);
    raiz->addLayout(form);
    // The text boxes are compared with their columns: none takes more than its column
    // holds (a longer text would fail the search with a truncation).
    try {
        // The condition matches no row: the query is opened for its column descriptions, not for
        // data.
        TFDQuery colunas(&conn);
        colunas.setSQL(QStringLiteral("SELECT CPF, NOME FROM ZOVEV_CONSMEMBRO WHERE 1 = 0"));
        colunas.open();
        // A column that is not found, or that reports no size, leaves its box without a limit.
        // With a NOME column of size 60, EdNome would stop at 60 characters.
        for (const auto& [ed, campo] : {std::pair{EdCpf, "CPF"}, std::pair{EdNome, "NOME"}})
            if (const int i = colunas.fieldIndex(QLatin1String(campo)); i >= 0 && colunas.fields().at(i).size > 0)
                ed->setMaxLength(colunas.fields().at(i).size);
    } catch (const std::exception& e) {
        qWarning("%s", e.what()); // without the table's description the boxes keep no limit
    }
    auto* filtrar = new QPushButton(QStringLiteral("Filtrar"), this);
    filtrar->setObjectName(QStringLiteral("BtnFiltrar"));
    filtrar->setAutoDefault(false);
    raiz->addWidget(filtrar);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* modelo = new DataSetModel(&CdsMembro, DBGrid1);
    modelo->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), {}, false},
                        {QStringLiteral("COD_CONSELHO"), QStringLiteral("Cód.Conselho"), {}, false},
                        {QStringLiteral("NUMDOCUMENTO"), QStringLiteral("No.Documento"), {}, false},
                        {QStringLiteral("CPF"), QStringLiteral("Matrícula/CPF"), {}, false},
                        {QStringLiteral("NOME"), QStringLiteral("Nome do Membro"), {}, false},
                        {QStringLiteral("TIPO_MEMBRO"), QStringLiteral("Tipo Membro"), {}, false}});
    // setModel gives the view a new selection model, so it has to come before ligaSelecao, which
    // is handed that selection model.
    DBGrid1->setModel(modelo);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // a row chosen by a click or the arrow keys is the one confirmed
    modelo->ligaSelecao(DBGrid1->selectionModel());
    // The grid's row number is used directly as the record number, so the model must keep the
    // dataset's order. The record is set before accept, so that the caller finds it current.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        CdsMembro.setRecNo(i.row());
        accept();
    });
    raiz->addWidget(DBGrid1, 1);
    auto* hb = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Confirmar"), this);
    ok->setObjectName(QStringLiteral("BtnConfirma"));
    auto* cancela = new QPushButton(QStringLiteral("Cancelar"), this);
    cancela->setObjectName(QStringLiteral("BtnCancela"));
    ok->setAutoDefault(false);
    cancela->setAutoDefault(false);
    hb->addStretch();
    hb->addWidget(ok);
    hb->addWidget(cancela);
    raiz->addLayout(hb);

    connect(filtrar, &QPushButton::clicked, this, [this] { BtnFiltrarClick(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    // An empty result means nothing was chosen, and the box keeps its text.
    connect(locConselho, &QPushButton::clicked, this, [this] {
        if (const std::optional<int> c = PesquisaConselho(this))
            EdCod_Conselho->setText(QString::number(*c));
    });
    // The lookup gets its statement in the request and answers with a row by field name, or with
    // nothing, in which case the entity box stays as it was.
    connect(locEmpresa, &QPushButton::clicked, this, [this] {
        PedidoPesquisa p;
        p.titulo = QStringLiteral("Pesquisar Entidades");
        p.sql = QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
        p.locEmpresa = true;
        if (const LinhaPesquisa l = PesquisaCadastro()(p, this))
            EdEmpresa->setText(l->value(QStringLiteral("EMPRESA")).toStringOrEmpty());
    });
}

// Runs the search again from the present contents of the fields. SqlFiltroMembros returns the
// statement and fills params with the values that belong to it, so the loop can bind exactly
// those, after setSQL. The dataset is closed first because the query that feeds it is about to
// change.
void TFrmLocConselhoMembro::BtnFiltrarClick()
{
    FiltroMembros f{EdEmpresa->text(), EdCod_Conselho->text(), EdCpf->text(), CbTipo_Membro->currentText(), EdNome->text()};
    QHash<QString, fb::Value> params;
    CdsMembro.close();
    m_qr.setSQL(SqlFiltroMembros(f, &params));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        CdsMembro.setParam(it.key(), it.value());
    CdsMembro.open();
}

} // namespace orvek::entry
