#include "entry/acts/ui/frminscdiv_locreceita.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

TFrmLocReceita::TFrmLocReceita(TFDConnection& conn, QWidget* parent)
    : TFrmPesquisarBase(QStringLiteral("Pesquisa Código da Receita"), QStringLiteral("Confirmar"),
                        QStringLiteral("Cancelar"), true, parent)
{
    setObjectName(QStringLiteral("FrmLocReceita"));
    setWindowTitle(QStringLiteral("TCE -MT"));
    m_query = std::make_unique<TFDQuery>(&conn);
    CdsLoc = new TClientDataSet(QStringLiteral("CdsLoc"), this);
    CdsLoc->setProvider(m_query.get());
    auto* rotulo = new QLabel(QStringLiteral("Digite para Pesquisar"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    meio()->insertWidget(0, rotulo);
    meio()->insertWidget(1, Edit1);
    ligaDataSet(CdsLoc);
    modelo()->setColumns({{QStringLiteral("CODRE"), QStringLiteral("Receita"), {}, false},
                          {QStringLiteral("NOMRE"), QStringLiteral("Descrição"), {}, false}});
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_modoReceita)
            pesquisa(t);
    });
    connect(this, &QDialog::finished, this, [this] { m_modoReceita = false; });
}

TFrmLocReceita::~TFrmLocReceita() = default;

QString TFrmLocReceita::SqlInicial()
{
    return QStringLiteral("SELECT A.* FROM RECTAB A WHERE ( substring(A.codrenumero from 8 for 1) in ('3','4','7','8') ) "
                          "AND ( tipo = 'A' ) ORDER BY A.CODRE");
}

void TFrmLocReceita::abreInicial()
{
    CdsLoc->close();
    m_modoReceita = true;
    CdsLoc->setCommandText(SqlInicial());
    CdsLoc->open();
}

void TFrmLocReceita::pesquisa(const QString& texto)
{
    CdsLoc->close();
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        CdsLoc->setCommandText(QStringLiteral("SELECT   B.* FROM   RECTAB B Order by b.codre "));
    } else {
        // The typed text is a value, never part of the statement.
        CdsLoc->setCommandText(QStringLiteral("SELECT B.* FROM RECTAB B WHERE B.TIPO = 'A' AND "
                                              "(B.CODRE CONTAINING :TEXTO OR B.NOMRE CONTAINING :TEXTO) ORDER BY B.CODRE"));
        CdsLoc->setParam(QStringLiteral("TEXTO"), fb::Value(t));
    }
    CdsLoc->open();
}

} // namespace orvek::entry
