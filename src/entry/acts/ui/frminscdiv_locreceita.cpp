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
    // The text is compared with the code and the name: the box takes no more than the
    // longer of the two columns holds, and the text is that long for both.
    m_tamanho = 0;
    for (const char* campo : {"CODRE", "NOMRE"})
        if (const int i = CdsLoc->fieldIndex(QLatin1String(campo)); i >= 0)
            m_tamanho = qMax(m_tamanho, CdsLoc->field(i).size);
    if (m_tamanho > 0)
        Edit1->setMaxLength(m_tamanho);
}

void TFrmLocReceita::pesquisa(const QString& texto)
{
    CdsLoc->close();
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        CdsLoc->setCommandText(QStringLiteral("SELECT   B.* FROM   RECTAB B Order by b.codre "));
    } else {
        // The typed text is a value, never part of the statement; a name longer than
        // the code column is still no truncation of the code's comparison.
        const QString parametro
            = m_tamanho > 0 ? QStringLiteral("CAST(:TEXTO AS VARCHAR(%1))").arg(m_tamanho) : QStringLiteral(":TEXTO");
        CdsLoc->setCommandText(QStringLiteral("SELECT B.* FROM RECTAB B WHERE B.TIPO = 'A' AND "
                                              "(B.CODRE CONTAINING %1 OR B.NOMRE CONTAINING %1) ORDER BY B.CODRE")
                                   .arg(parametro));
        CdsLoc->setParam(QStringLiteral("TEXTO"), fb::Value(t.left(m_tamanho > 0 ? m_tamanho : t.size())));
    }
    CdsLoc->open();
}

} // namespace orvek::entry
