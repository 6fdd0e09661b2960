#include "app/ui/frmpesquisar.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"
#include "app/shared/mensagens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::app {

QString vTipoCampoPesquisa;

namespace {

bool campoInteiro(const DsField& f)
{
    return f.scale == 0
           && (f.type == fb::SqlType::SmallInt || f.type == fb::SqlType::Integer || f.type == fb::SqlType::BigInt);
}

// The row key, a foreign key and the partition are the program's own: a user never picks by them.
bool colunaInterna(const QString& nome)
{
    const QString n = nome.toUpper();
    return n == QLatin1String("DB") || n.startsWith(QLatin1String("PK_")) || n.startsWith(QLatin1String("FK_"));
}

// A column without a title of its caller's: its name in words ("NOME_FANTASIA" -> "Nome
// Fantasia"), the usual abbreviations kept in capitals.
QString tituloLegivel(const QString& nome)
{
    static const QStringList siglas
        = {QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CEP"), QStringLiteral("UF"),
           QStringLiteral("TCE"),  QStringLiteral("PPA"), QStringLiteral("LDO"), QStringLiteral("LOA"),
           QStringLiteral("RPPS"), QStringLiteral("ID"),  QStringLiteral("PDF"), QStringLiteral("XML")};
    QStringList palavras;
    for (const QString& p : nome.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        const QString maiuscula = p.toUpper();
        palavras << (siglas.contains(maiuscula) ? maiuscula : maiuscula.left(1) + p.mid(1).toLower());
    }
    return palavras.isEmpty() ? nome : palavras.join(QLatin1Char(' '));
}

} // namespace

TFrmPesquisar::TFrmPesquisar(QWidget* parent, TFDConnection* conexao)
    : TFrmPesquisarBase(QStringLiteral("Pesquisar "), QStringLiteral("Confirmar"), QStringLiteral("Cancelar"), true, parent)
{
    setObjectName(QStringLiteral("FrmPesquisar"));
    LabTitulo = tituloLabel();
    grade()->setSelectionBehavior(QAbstractItemView::SelectItems);

    auto* instrucao = new QLabel(
        QStringLiteral(
            "Digite abaixo para Filtrar... (Para pesquisar outras colunas basta clicar na coluna desejada e digitar)"),
        this);
    instrucao->setWordWrap(true);
    EdtFiltro = new QLineEdit(this);
    EdtFiltro->setObjectName(QStringLiteral("EdtFiltro"));
    meio()->insertWidget(0, instrucao);
    meio()->insertWidget(1, EdtFiltro);
    LabCampo = new QLabel(this);
    LabCampo->setObjectName(QStringLiteral("LabCampo"));
    rodape()->insertWidget(0, LabCampo);

    TFDConnection* c = conexao ? conexao : (DM ? &DM->Conexao : nullptr);
    m_query = std::make_unique<TFDQuery>(c);
    CdsPesquisa = new TClientDataSet(QStringLiteral("CdsPesquisa"), this);
    CdsPesquisa->setProvider(m_query.get());
    ligaDataSet(CdsPesquisa);

    connect(EdtFiltro, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Typed in upper case, as the filter edit of the original.
        const QString maiusculo = t.toUpper();
        if (maiusculo != t) {
            const int pos = EdtFiltro->cursorPosition();
            EdtFiltro->setText(maiusculo);
            EdtFiltro->setCursorPosition(pos);
        }
        EdtFiltroChange();
    });
}

TFrmPesquisar::~TFrmPesquisar() = default;

void TFrmPesquisar::showEvent(QShowEvent* e)
{
    TFrmPesquisarBase::showEvent(e);
    if (!CdsPesquisa->active())
        abre();
}

void TFrmPesquisar::abre()
{
    CdsPesquisa->close();
    CdsPesquisa->setCommandText(VarPesqSQL);
    CdsPesquisa->open();
    // a search over a whole table shows the columns a user knows, under readable titles
    // (the caller gave no titles: the grid holds every field under its name)
    bool semTitulos = true;
    if (modelo())
        for (const DataSetColumn& c : modelo()->columns())
            semTitulos = semTitulos && c.title.isEmpty();
    if (modelo() && (semTitulos || m_colunasProprias)) {
        QList<DataSetColumn> colunas;
        for (int i = 0; i < CdsPesquisa->fieldCount(); ++i)
            if (!colunaInterna(CdsPesquisa->field(i).name))
                colunas.append({CdsPesquisa->field(i).name, tituloLegivel(CdsPesquisa->field(i).name), {}, false});
        if (!colunas.isEmpty()) {
            modelo()->setColumns(colunas);
            m_colunasProprias = true;
        }
    } else if (modelo()) {
        // columns a caller chose keep their titles; a key or the partition among them is not shown
        QList<DataSetColumn> colunas = modelo()->columns();
        const qsizetype antes = colunas.size();
        colunas.removeIf([](const DataSetColumn& c) { return colunaInterna(c.field); });
        if (colunas.size() != antes && !colunas.isEmpty())
            modelo()->setColumns(colunas);
    }
    if (modelo() && modelo()->rowCount() > 0 && modelo()->columnCount() > 0)
        grade()->setCurrentIndex(modelo()->index(0, 0));
}

void TFrmPesquisar::celulaAtual(const QModelIndex& atual)
{
    TFrmPesquisarBase::celulaAtual(atual);
    if (!atual.isValid() || !modelo())
        return;
    const int campo = modelo()->columns().isEmpty() ? atual.column()
                                                    : CdsPesquisa->fieldIndex(modelo()->columns().at(atual.column()).field);
    if (campo < 0 || campo >= CdsPesquisa->fieldCount())
        return;
    const DsField& f = CdsPesquisa->field(campo);
    VarCampoFiltro = f.name;
    vTipoCampoPesquisa = campoInteiro(f) ? QStringLiteral("I") : QStringLiteral("S");
    LabCampo->setText(QStringLiteral("Pesquisando por ") + VarCampoFiltro);
}

void TFrmPesquisar::EdtFiltroChange()
{
    CdsPesquisa->setFiltered(false);
    const QString texto = EdtFiltro->text();
    if (texto.trimmed().isEmpty())
        return;
    const QString campo = VarCampoFiltro;
    const bool textoLivre = vTipoCampoPesquisa == QLatin1String("S");
    const int indice = CdsPesquisa->fieldIndex(campo);
    bool valido = indice >= 0;
    std::function<bool(const DsRowView&)> filtro;
    if (valido && textoLivre) {
        filtro = [campo, texto](const DsRowView& r) {
            return r.value(campo).toStringOrEmpty().contains(texto, Qt::CaseInsensitive);
        };
    } else if (valido && vTipoCampoPesquisa == QLatin1String("I")) {
        bool numero = false;
        const qint64 n = texto.trimmed().toLongLong(&numero);
        valido = numero;
        filtro = [campo, n](const DsRowView& r) {
            const fb::Value v = r.value(campo);
            return !v.isNull() && v.toString().toLongLong() == n;
        };
    } else if (valido) {
        filtro = [campo, texto](const DsRowView& r) {
            return r.value(campo).toStringOrEmpty().compare(texto, Qt::CaseInsensitive) == 0;
        };
    }
    if (!valido) {
        if (textoLivre)
            MostraCaixa(QStringLiteral(
                            "Erro na pesquisa de campos\rCertifique de indicar um campo válido na grid e repetir a pesquisa !"),
                        QStringLiteral("Atenção"), MsgTipo::Aviso);
        else
            MostraCaixa(
                QStringLiteral(
                    "Atenção ! Certifique da coluna que indicou para a pesquisa !\rQuando indicado coluna de códigos, apenas números são permitidos para pesquisa!"),
                QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    CdsPesquisa->setFilter(filtro);
    CdsPesquisa->setFiltered(true);
}

} // namespace orvek::app
