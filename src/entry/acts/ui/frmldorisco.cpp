/*
 * Edits the contingent liabilities and risks of the LDO in a list with a bound form, and can fill
 * it from the planning module's table LDO_RISCOS. The constructor binds the fields with an empty
 * type list, and showing the screen fills that list from a packet file when there is one. The
 * import turns each risk name into a type code, adds the types not yet stored to the same data set
 * the form edits, and saves them together. If that fails, the pending rows are dropped.
 */
#include "entry/acts/ui/frmldorisco.h"

#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/salvar.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/shared/mensagens.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Upper case for the letters a to z only: accented letters stay as they are.
QString maiusculasAscii(const QString& s)
{
    QString r = s;
    // The loop changes r in place, a copy of the argument. The two cases lie 32 apart: a is 97 and
    // A is 65.
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

// Gives the type code for a risk name, or nullopt when the name is not in the table. The whole
// name must match apart from the case of a to z: "demandas judiciais" gives 3, while a stray space
// or an accented letter in another case gives nothing.
std::optional<int> TFrmLdoRisco::TipoDoRisco(const QString& risco)
{
    static const std::pair<const char*, int> tabela[] = {
        {"Demandas Judiciais", 3},     {"Avais e Garantias Concedidas", 5},  {"Frustração de Arrecadação", 7},
        {"Assistências Diversas", 11}, {"Outros Passivos Contingentes", 99},
    };
    const QString r = maiusculasAscii(risco);
    for (const auto& [nome, tipo] : tabela)
        if (r == maiusculasAscii(QString::fromUtf8(nome)))
            return tipo;
    return std::nullopt;
}

// The data set and the connection are passed by reference and used as long as the screen lives, so
// the caller must keep both.
TFrmLdoRisco::TFrmLdoRisco(TClientDataSet& cds, TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent), m_pastaAplic(std::move(pastaAplic))
{
    setObjectName(QStringLiteral("FrmLdoRisco"));
    setTitulo(QStringLiteral("LDO Passivo/Riscos"));
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns({{QStringLiteral("TIPO"), QStringLiteral("Tipo"), {}, false},
                          {QStringLiteral("PASSIVO"), QStringLiteral("Descrição Passivo"), {}, false},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), QStringLiteral("###,###,##0.00"), false},
                          {QStringLiteral("PROVIDENCIA"), QStringLiteral("Descrição Providência"), {}, false}});
    auto* form = new QFormLayout(painelRegistro());
    m_tipo = new QComboBox(painelRegistro());
    m_tipo->setObjectName(QStringLiteral("CbTipo"));
    // Binds the combo with no items yet; showEvent() binds it again once the types are read.
    m_vinculo->lista(m_tipo, QStringLiteral("TIPO"), {}, {});
    form->addRow(QStringLiteral("Tipo"), m_tipo);
    // Makes one text row of the form and binds it to its field. A max of 0 means no length limit,
    // as for the amount.
    auto edit = [&](const QString& rotulo, const QString& nome, const QString& campo, int max) {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(nome);
        if (max > 0)
            ed->setMaxLength(max);
        m_vinculo->texto(ed, campo);
        form->addRow(rotulo, ed);
    };
    edit(QStringLiteral("Descrição Passivo"), QStringLiteral("DbPassivo"), QStringLiteral("PASSIVO"), 255);
    edit(QStringLiteral("Valor"), QStringLiteral("DbValor"), QStringLiteral("VALOR"), 0);
    edit(QStringLiteral("Descrição Providências"), QStringLiteral("DbProvidencia"), QStringLiteral("PROVIDENCIA"), 255);
    m_importar = new QPushButton(QStringLiteral("Importar"), this);
    m_importar->setObjectName(QStringLiteral("BtnImportar"));
    // In a dialog, Enter in a text box could otherwise press this button and start an import.
    m_importar->setAutoDefault(false);
    // Places the button beside the delete button, in the layout of that button's parent.
    if (auto* l = btnExcluir()->parentWidget()->layout())
        l->addWidget(m_importar);
    connect(m_importar, &QPushButton::clicked, this, [this] { protegido([this] { importar(); }); });
    // The argument is ignored: editing starts in the type box however it was entered.
    aoEntrarEdicao = [this](bool) { m_tipo->setFocus(); };
    aposGravar = [this] { dataSet()->refresh(); };
}

void TFrmLdoRisco::showEvent(QShowEvent* e)
{
    // The list opens locked even without the court program's folder; the type list then
    // stays empty and a type can only come from an import.
    TFrmCadastroPrev::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. The list is already loaded then, and sorting again is not needed.
    if (e->spontaneous())
        return;
    // The folder must end with a separator, because the file name is appended directly to it.
    const QString pasta = m_pastaAplic ? m_pastaAplic() : QString();
    const QString arquivo = pasta + QStringLiteral("TIPO_PASSIVO_CONTINGENTE.XML");
    if (!pasta.isEmpty() && QFile::exists(arquivo)) {
        protegido([&] {
            TClientDataSet xml;
            xml.loadFromPacket(loadPacketFile(arquivo));
            if (!xml.active())
                xml.open();
            QStringList itens, valores;
            for (xml.first(); !xml.eof(); xml.next()) {
                itens << xml.value(QStringLiteral("TPC_DESCRICAO")).toStringOrEmpty();
                // the code is a floating number in the court file: stored as the integer it is
                const fb::Value c = xml.value(QStringLiteral("TPC_CODIGO"));
                // A code read as 5.0 becomes "5". A null code becomes an empty text rather than
                // being skipped, so that itens and valores keep the same length and order.
                valores << (c.isNull() ? QString() : QString::number(qRound64(c.toDouble())));
            }
            // The two lists run in parallel: the description is what the user sees, the code at
            // the same position is what goes into TIPO.
            m_vinculo->lista(m_tipo, QStringLiteral("TIPO"), itens, valores);
            m_vinculo->atualiza();
        });
    }
    dataSet()->setSort(QStringLiteral("TIPO"), Qt::AscendingOrder);
}

// Reads the source rows in order and collects the new ones in the data set; nothing is written
// until Grava() at the end. Rows with a type already stored are left alone, so repeating the
// import does not overwrite what the user has edited.
void TFrmLdoRisco::importar()
{
    // Anything other than an explicit yes leaves without touching the data.
    if (CaixaMensagem(QStringLiteral("Deseja Importar Dados do Módulo PPA/LDO ?"), MsgTipo::Personalizado,
                      MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"),
                      {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, MsgResultado::Nao)
        != MsgResultado::Sim)
        return;
    TFDConnection& conn = *conexao();
    TClientDataSet& cds = *dataSet();
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT DESC1 AS RISCO, VANO1 AS VLR_RISCO, DESC2 AS PROVIDENCIA FROM LDO_RISCOS ORDER BY COD"));
    q.open();
    int incluidos = 0;
    ResultadoGravacao resultado;
    // Set beforehand so that an import with nothing to add, which never calls Grava(), ends with
    // the "nothing imported" message and not as an error.
    resultado.ok = true;
    try {
        for (q.first(); !q.eof(); q.next()) {
            const QString risco = q.value(QStringLiteral("RISCO")).toStringOrEmpty();
            const fb::Value valor = q.value(QStringLiteral("VLR_RISCO"));
            const std::optional<int> tipo = TipoDoRisco(risco);
            if (!tipo) {
                const QString nome = maiusculasAscii(risco);
                // Null is tested before the value is converted. Unknown names are reported only
                // with an amount above zero, and total lines never: "Subtotal" is skipped in
                // silence, an unknown risk of 100,00 gets the warning. Neither is imported.
                const bool positivo = !valor.isNull() && valor.toDecimal() > Decimal();
                if (positivo && nome != QLatin1String("TOTAL") && nome != QLatin1String("SUBTOTAL"))
                    MensagemOK(QStringLiteral("Item da LDO Não importado: ") + risco
                                   + QStringLiteral("\rNão encontrado código correspondente com a TI.TIPO_PASSIVO_CONTINGENTE !"
                                                    "\rCompletar a informação manualmente !"),
                               MsgTipo::Aviso);
                continue;
            }
            TFDQuery existe(&conn);
            existe.setSQL(QStringLiteral("SELECT FIRST 1 CODIGO FROM ZOVEV_LDORISCO WHERE TIPO = :TIPO"));
            existe.setParam(QStringLiteral("TIPO"), *tipo);
            existe.open();
            if (!existe.eof())
                continue;
            cds.append();
            cds.setValue(QStringLiteral("TIPO"), *tipo);
            // Cut to 255 characters, the same limit the form's text boxes have.
            cds.setValue(QStringLiteral("PASSIVO"), risco.left(255));
            cds.setValue(QStringLiteral("VALOR"), valor);
            cds.setValue(QStringLiteral("PROVIDENCIA"), q.value(QStringLiteral("PROVIDENCIA")).toStringOrEmpty().left(255));
            cds.post();
            ++incluidos;
        }
        if (incluidos > 0)
            resultado = Grava(conn, {&cds}, {.tolerancia = -1});
    } catch (const std::exception& e) {
        // Replaces the result that was set to ok above, so an exception while reading or adding
        // rows takes the same way out as a refused save.
        resultado = ResultadoGravacao();
        resultado.erros = 1;
        resultado.motivo = QString::fromUtf8(e.what());
    }
    if (!resultado.ok) {
        // nothing of a refused import stays pending for a later save
        if (cds.state() == DsState::Insert)
            cds.cancel();
        // Discards the rows already posted to the data set. A row still being inserted is not
        // among them, which is why it is cancelled first.
        cds.cancelUpdates();
        // the engine's reason, then the screen's own words
        MostraMotivoGravacao(resultado);
        MensagemOK(QStringLiteral("Erro ao Importar Dados !!!"), MsgTipo::Erro);
        return;
    }
    if (incluidos > 0)
        MensagemOK(QString::number(incluidos) + QStringLiteral(" registros importados com sucesso !!!"), MsgTipo::Informacao);
    else
        MensagemOK(QStringLiteral("Nenhum dado importado !"), MsgTipo::Informacao);
}

} // namespace orvek::entry
