/*
 * Builds modal search windows whose list comes from a query of their own. The shared base wires
 * query, client dataset and grid model together, while a derived window supplies the SQL and the
 * function that turns the type code into text. Call abre first to fill the list, for one entity or
 * the whole table, then escolhe to show the window and get the chosen row.
 */
#include "entry/pension/ui/frmlocrpps.h"

#include "entry/pension/aporte.h"
#include "entry/pension/devido.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QLabel>
#include <QTableView>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The type column: the frame's row colours and the type's text (nothing for another value).
class PinturaTipo : public TDelegateLinhasAlternadas
{
public:
    PinturaTipo(std::function<QString(int)> texto, QObject* parent)
        : TDelegateLinhasAlternadas(parent), m_texto(std::move(texto))
    {
    }
    QString displayText(const QVariant& v, const QLocale&) const override
    {
        // Blanks around the code are dropped, so "2 " becomes 2; empty or non-numeric text fails
        // the conversion and shows as an empty cell.
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        return ok ? m_texto(n) : QString();
    }

private:
    std::function<QString(int)> m_texto;
};

} // namespace

TFrmLocRPPS::TFrmLocRPPS(const QString& nomeDataSet, const QString& titulo, const QString& colunaTipo,
                         std::function<QString(int)> textoTipo, TFDConnection* conexao, QWidget* parent)
    : TFrmPesquisarBase(titulo, QStringLiteral("Confirmar"), QStringLiteral("Cancelar"), true, parent)
{
    // Without a connection from the caller the data module's is used; with no data module either,
    // the query gets null.
    TFDConnection* c = conexao ? conexao : (DM ? &DM->Conexao : nullptr);
    m_query = std::make_unique<TFDQuery>(c);
    m_cds = new TClientDataSet(nomeDataSet, this);
    m_cds->setProvider(m_query.get());
    ligaDataSet(m_cds);
    auto* pintura = new PinturaTipo(std::move(textoTipo), grade());
    // A reset may bring the type column at another position, so the painter is first taken off
    // wherever it was and then set by field name.
    connect(modelo(), &QAbstractItemModel::modelReset, this, [this, pintura, colunaTipo] {
        for (int coluna = 0; coluna < modelo()->columnCount(); ++coluna)
            if (grade()->itemDelegateForColumn(coluna) == pintura)
                grade()->setItemDelegateForColumn(coluna, nullptr);
        if (m_cds->active() && m_cds->fieldIndex(colunaTipo) >= 0)
            grade()->setItemDelegateForColumn(m_cds->fieldIndex(colunaTipo), pintura);
    });
}

// Defined here, where TFDQuery is a complete type, because the header only declares the class its
// unique_ptr holds.
TFrmLocRPPS::~TFrmLocRPPS() = default;

void TFrmLocRPPS::abre(const QString& empresa)
{
    // One flag decides both the WHERE clause and the binding, so the parameter is set only when
    // the SQL has it: " 8 " filters by 8, blanks list the whole table.
    const bool porEmpresa = !empresa.trimmed().isEmpty();
    m_cds->close();
    m_cds->setCommandText(sql(porEmpresa));
    if (porEmpresa)
        m_cds->setParam(QStringLiteral("EMPRESA"), fb::Value(empresa.trimmed().toLongLong()));
    m_cds->open();
    if (modelo()->rowCount() > 0)
        grade()->setCurrentIndex(modelo()->index(0, 0));
}

std::optional<QHash<QString, fb::Value>> TFrmLocRPPS::escolhe()
{
    const int r = exec();
    return LinhaEscolhida(r, *m_cds);
}

TfrmLocRPPSDevido::TfrmLocRPPSDevido(TFDConnection* conexao, QWidget* parent)
    : TFrmLocRPPS(
        QStringLiteral("CdsLocDevido"), QStringLiteral("Pesquisar Contribuição Devida ao RPPS"),
        QStringLiteral("TIPO_CONTRIBUICAO"), [](int t) { return TipoContribuicaoTexto(t, true); }, conexao, parent)
{
    setObjectName(QStringLiteral("TfrmLocRPPSDevido"));
}

QString TfrmLocRPPSDevido::sql(bool porEmpresa) const
{
    return QStringLiteral("SELECT EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALOR FROM ZOVEV_RPPS_DEVIDO ")
           + (porEmpresa ? QStringLiteral("WHERE EMPRESA = :EMPRESA ") : QString())
           + QStringLiteral("ORDER BY EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO");
}

TfrmLocAporte::TfrmLocAporte(TFDConnection* conexao, QWidget* parent)
    : TFrmLocRPPS(
        QStringLiteral("CdsLocAporte"), QStringLiteral("Pesquisar RPPS Aporte Periódico"), QStringLiteral("TIPO_APORTE"),
        [](int t) { return TipoAporteTexto(t, true); }, conexao, parent)
{
    setObjectName(QStringLiteral("TfrmLocAporte"));
}

QString TfrmLocAporte::sql(bool porEmpresa) const
{
    // Payments are summed in a subquery matched on entity, year, month and type, so a contribution
    // stays one row however many payments it has: 100 and 50 give PAGO 150, none gives 0.
    return QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_APORTE, A.VALOR, "
                          "COALESCE((SELECT SUM(B.VALOR) FROM ZOVEV_RPPS_APORTE_PAGO B WHERE B.EMPRESA = A.EMPRESA AND "
                          "B.EXERCICIO = A.EXERCICIO AND B.MES = A.MES AND B.TIPO_APORTE = A.TIPO_APORTE), 0) AS PAGO "
                          "FROM ZOVEV_RPPS_APORTE A ")
           + (porEmpresa ? QStringLiteral("WHERE A.EMPRESA = :EMPRESA ") : QString())
           + QStringLiteral("ORDER BY A.EMPRESA, A.EXERCICIO, A.MES");
}

} // namespace orvek::entry
