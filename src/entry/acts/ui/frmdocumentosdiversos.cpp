/*
 * Edits the register of sundry documents, where a row describes a PDF, its type and period, and
 * its publication with a second PDF as proof. Most fields are bound to the dataset, but the
 * document type, publication place and publication type combos are not: a user's choice is written
 * by their handlers and mostraListas sets them from the current row. Showing the screen fills the
 * two court lists, which must happen before a row's codes can be selected. Entering edit mode
 * decides which fields are open, and confirm runs the checks in order and sends the attachments
 * last.
 */
#include "entry/acts/ui/frmdocumentosdiversos.h"

#include "entry/acts/documentosdiversos.h"
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/saidacampo.h"
#include "entry/pension/ui/anexosrn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/modoformulario.h"
#include "docflow/udmintegra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Compared with the text of the load-type combo and with the stored TIPO, so it must equal the
// list's wording letter for letter for DATA_TEMP to open.
const QString kCargaImediata = QStringLiteral("CARGA DE ENVIO IMEDIATO");

// A court table of the program's folder in the file's order: code and description.
QList<QPair<QString, QString>> tabelaOrdenada(const QString& caminho, const QString& codigo, const QString& descricao)
{
    // a missing file is the platform's file error, which the handler shows
    TClientDataSet xml(QStringLiteral("CDSXML"));
    xml.loadFromPacket(loadPacketFile(caminho));
    QList<QPair<QString, QString>> linhas;
    // Null cells become empty text. The callers convert the code with toInt, which turns an empty
    // or non-numeric code into 0.
    for (xml.first(); !xml.eof(); xml.next())
        linhas.append({xml.value(codigo).toStringOrEmpty().trimmed(), xml.value(descricao).toStringOrEmpty().trimmed()});
    return linhas;
}

// Selects by number, so "007" and "7" both find the item whose data is 7. Null, text that is not a
// number and a code missing from the list all end with no selection, instead of leaving the
// previous row's item showing.
void selecionaPorCodigo(QComboBox* cb, const fb::Value& v)
{
    bool ok = false;
    const int codigo = v.isNull() ? 0 : v.toString().trimmed().toInt(&ok);
    cb->setCurrentIndex(ok ? cb->findData(codigo) : -1);
}

} // namespace

// Builds the fields in the order they appear, then connects the handlers and installs the edit and
// confirm hooks. The integra pointer may be null, in which case the attachments use the global
// dmIntegra.
TFrmDocumentosDiversos::TFrmDocumentosDiversos(TClientDataSet& cds, TFDConnection& conn, std::function<QString()> pastaAplic,
                                               TdmIntegra* integra, QWidget* parent)
    : TFrmCadastroCampos(cds, conn, parent), m_pastaAplicFn(std::move(pastaAplic))
{
    setObjectName(QStringLiteral("FrmDocumentosDiversos"));
    setTitulo(QStringLiteral("Documentos Diversos"));
    setDuploCliqueAltera(true);
    // The cast is unchecked: it relies on the base class having given the record panel a
    // QFormLayout.
    auto* f = static_cast<QFormLayout*>(painelRegistro()->layout());
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), {}, false},
                          {QStringLiteral("DD_NUMERO"), QStringLiteral("Nº Sequencial Doc."), {}, false},
                          {QStringLiteral("DD_EXERCICIO"), QStringLiteral("Exercicio"), {}, false},
                          {QStringLiteral("DD_MESCOMPETENCIA"), QStringLiteral("Mês Compet."), {}, false},
                          {QStringLiteral("TDD_CODIGO"), QStringLiteral("Tipo de Docto."), {}, false},
                          {QStringLiteral("DD_NOMEARQPDF"), QStringLiteral("Nome do Arquivo PDF"), {}, false},
                          {QStringLiteral("TPARQDIGITAL"), QStringLiteral("Tipo"), {}, false},
                          {QStringLiteral("TIPO"), QStringLiteral("Tipo Gerado"), {}, false},
                          {QStringLiteral("DATA_TEMP"), QStringLiteral("Dt Temp."), {}, false},
                          {QStringLiteral("LCPUBL_CODIGO"), QStringLiteral("Cód.Loc.Publ."), {}, false},
                          {QStringLiteral("DDP_LOCALPUBLICACAO"), QStringLiteral("Local"), {}, false},
                          {QStringLiteral("DDP_DATAPUBLIC"), QStringLiteral("Dt.Publ."), {}, false},
                          {QStringLiteral("DDP_NOMEARQPDF"), QStringLiteral("Nome Arquivo PDF"), {}, false},
                          {QStringLiteral("TPARQDIGITAL2"), QStringLiteral("Tipo"), {}, false}});
    // a click on a column title sorts by it, the next one the other way
    connect(grade()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        QHeaderView* h = grade()->horizontalHeader();
        // The header's indicator is the only memory of the last sort. A first click on column 2
        // sorts it ascending, a second descending, a third ascending again; moving to another
        // column starts at ascending.
        const bool sobe = !(h->sortIndicatorSection() == coluna && h->sortIndicatorOrder() == Qt::AscendingOrder);
        h->setSortIndicatorShown(true);
        h->setSortIndicator(coluna, sobe ? Qt::AscendingOrder : Qt::DescendingOrder);
        modelo()->sort(coluna, sobe ? Qt::AscendingOrder : Qt::DescendingOrder);
    });

    auto* codigo = new QLineEdit(painelRegistro());
    codigo->setObjectName(QStringLiteral("dbCODIGO"));
    m_vinculo->exibe(codigo, QStringLiteral("CODIGO"));
    m_edits.insert(QStringLiteral("CODIGO"), codigo);
    f->addRow(QStringLiteral("Código"), codigo);
    QLineEdit* numero
        = campoTexto(f, QStringLiteral("DD_NUMERO"), QStringLiteral("N.º Sequencial Docum: ( Exemplo: 00000000001/2018 )"));
    // Sixteen characters fit the example in the label: 11 digits, the slash and 4 digits of the
    // year.
    numero->setMaxLength(16);
    // The text shown is also the text stored, which lets kCargaImediata be compared with the combo
    // and with the column alike.
    campoLista(f, QStringLiteral("TIPO"), QStringLiteral("Tipo Gerado"), {TiposGeradoDocumento(), TiposGeradoDocumento()});
    campoTexto(f, QStringLiteral("DD_EXERCICIO"), QStringLiteral("Exercicio"))->setMaxLength(4);
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        // No form is passed because the field shares its row with the help button; the row is
        // added to the form further down.
        QLineEdit* mes = campoTexto(nullptr, QStringLiteral("DD_MESCOMPETENCIA"), {});
        mes->setParent(linha);
        mes->setMaxLength(2);
        auto* ajuda = new QToolButton(linha);
        ajuda->setObjectName(QStringLiteral("Label20"));
        ajuda->setText(QStringLiteral("?"));
        ajuda->setProperty("tag", kTagIgnorar);
        h->addWidget(mes);
        h->addWidget(ajuda);
        f->addRow(QStringLiteral("Mês Compet."), linha);
        connect(ajuda, &QToolButton::clicked, this, [this] { Label20Click(); });
    }
    m_tipoDoc = new QComboBox(painelRegistro());
    m_tipoDoc->setObjectName(QStringLiteral("ComboTipoDoc"));
    registraControle(m_tipoDoc);
    f->addRow(QStringLiteral("Tipo de Documento"), m_tipoDoc);

    TAnexoConfig base;
    // Settings common to both attachments; the lambda below copies them and fills in the columns
    // of one.
    base.pasta = QStringLiteral("ZOVEV_DOC");
    base.perguntaSubstituir = false;
    base.msgSemAnexo = QStringLiteral("Não existe anexo para visualizar!");
    // Runs only inside the constructor, so it may capture locals by reference. The name function
    // it passes on is called later and therefore captures the prefix by value.
    auto anexo = [&](const QString& prefixo, const QString& rotulo, const QString& nome, const QString& arquivo,
                     const QString& tipo, const QString& id, const QString& botaoEscolhe, const QString& botaoVer) {
        TAnexoConfig c = base;
        c.colunaNome = nome;
        c.colunaArquivo = arquivo;
        c.colunaTipo = tipo;
        c.colunaId = id;
        montaArquivo(
            f, rotulo, integra ? integra : dmIntegra, c,
            [this, prefixo]() -> QString {
                // The name is worked out when it is asked for, from what the fields hold at that
                // moment. With no document type chosen, an empty text is passed instead of "-1".
                const int tipoDoc = codigoTipoDocumento();
                return NomeArquivoDocumentoDiverso(prefixo, edit(QStringLiteral("DD_EXERCICIO"))->text(),
                                                   edit(QStringLiteral("DD_MESCOMPETENCIA"))->text(),
                                                   tipoDoc < 0 ? QString() : QString::number(tipoDoc));
            },
            botaoEscolhe, botaoVer);
    };
    anexo(QStringLiteral("DD_"), QStringLiteral("Nome do Arquivo PDF ( DD_AAAAMM_99999.PDF )"),
          QStringLiteral("DD_NOMEARQPDF"), QStringLiteral("ARQDIGITAL"), QStringLiteral("TPARQDIGITAL"),
          QStringLiteral("ID_FX_ARQUIVO1"), QStringLiteral("sbArqDigital"), QStringLiteral("SpeedButton1"));
    campoTexto(f, QStringLiteral("DATA_TEMP"), QStringLiteral("Data Tempestivo"), true);
    const QStringList periodos = {QString(), QStringLiteral("Bim"), QStringLiteral("Qua"), QStringLiteral("Sem")};
    campoLista(f, QStringLiteral("TIPO_PERIODO"), QStringLiteral("Tipo de Período"), {periodos, periodos});
    const QStringList nros = {QString(),           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    campoLista(f, QStringLiteral("NRO_PERIODO"), QStringLiteral("Nro do Período"), {nros, nros});
    m_tipoLocal = new QComboBox(painelRegistro());
    m_tipoLocal->setObjectName(QStringLiteral("ComboTipoLocalPub"));
    registraControle(m_tipoLocal);
    f->addRow(QStringLiteral("Tipo de Local de Publicação"), m_tipoLocal);
    campoTexto(f, QStringLiteral("DDP_LOCALPUBLICACAO"), QStringLiteral("Local da Publicação"))->setMaxLength(255);
    campoTexto(f, QStringLiteral("DDP_DATAPUBLIC"), QStringLiteral("Data da Publicação"), true);
    // The proof of publication has its own name, file, type and id columns, so the two attachments
    // of a row do not overwrite each other.
    anexo(QStringLiteral("DDP_"), QStringLiteral("Nome do Arquivo PDF ( DDP_AAAAMM_99999.PDF ) (Comprovante de Publicação)"),
          QStringLiteral("DDP_NOMEARQPDF"), QStringLiteral("ARQDIGITAL2"), QStringLiteral("TPARQDIGITAL2"),
          QStringLiteral("ID_FX_ARQUIVO2"), QStringLiteral("sbArqDigital2"), QStringLiteral("SpeedButton3"));
    m_tipoPublic = new QComboBox(painelRegistro());
    m_tipoPublic->setObjectName(QStringLiteral("ComboTipoPublic"));
    // The item's data is its position, and that number is what DDP_TIPOPUBLICACAO stores.
    // Reordering TiposPublicacao would change the meaning of rows already saved.
    for (int i = 0; i < TiposPublicacao().size(); ++i)
        m_tipoPublic->addItem(TiposPublicacao().at(i), i);
    registraControle(m_tipoPublic);
    f->addRow(QStringLiteral("Tipo de Publicação"), m_tipoPublic);
    campoTexto(f, QStringLiteral("DDP_NUMDIARIO"), QStringLiteral("Número do diário/jornal"))->setMaxLength(10);
    campoTexto(f, QStringLiteral("DDP_PAGINA"), QStringLiteral("Número da Página"));

    // The combos use activated, which Qt emits for a user's choice and not for setCurrentIndex.
    // Selecting items in mostraListas therefore writes nothing back to the dataset.
    connect(combo(QStringLiteral("TIPO")), &QComboBox::activated, this, [this] { ComboTipoChange(); });
    connect(m_tipoDoc, &QComboBox::activated, this, [this] {
        protegido([this] {
            const int c = codigoTipoDocumento();
            // The court code is stored as text without leading zeros, and no selection is stored
            // as null.
            dataSet()->setValue(QStringLiteral("TDD_CODIGO"), c < 0 ? fb::Value() : fb::Value(QString::number(c)));
        });
    });
    connect(m_tipoLocal, &QComboBox::activated, this, [this] {
        protegido([this] {
            // the item's whole code: "10 - ..." is 10, not 1
            dataSet()->setValue(QStringLiteral("LCPUBL_CODIGO"),
                                m_tipoLocal->currentIndex() < 0 ? fb::Value() : fb::Value(m_tipoLocal->currentData().toInt()));
        });
    });
    connect(m_tipoPublic, &QComboBox::activated, this, [this] { ComboTipoPublicChange(); });
    connect(numero, &QLineEdit::editingFinished, this, [this] { DBEdit3Exit(); });
    connect(grade(), &QTableView::clicked, this, [this] { mostraListas(); });

    // Prepares the screen for an insert or a change. Dataset values are set before the bound
    // fields are refreshed at the end, so the new code or a converted date shows at once.
    aoEntrarEdicao = [this, numero](bool novo) {
        m_anexos->iniciaEdicao();
        // The load type can be chosen while inserting; on an existing row it is fixed.
        combo(QStringLiteral("TIPO"))->setEnabled(novo);
        if (novo) {
            protegido([this] { dataSet()->setValue(QStringLiteral("CODIGO"), ProximoCodigoDocumento(*conexao())); });
            // These combos are not bound, so they would still show the previous row's items.
            // Clearing them also makes the confirm ask for a document type and a publication
            // place.
            for (QComboBox* cb : {m_tipoDoc, m_tipoLocal, m_tipoPublic})
                cb->setCurrentIndex(-1);
            // before a load type or a publication type is chosen, their fields stay open
            for (const char* c : {"DATA_TEMP", "DDP_NUMDIARIO", "DDP_PAGINA"})
                edit(QLatin1String(c))->setEnabled(true);
        } else {
            // Has to come before ComboTipoPublicChange below, which reads the combo's index and
            // not the stored code.
            mostraListas();
            // older rows keep the publication date as text: only a real dd/mm/yyyy becomes the date
            const fb::Value texto = dataSet()->value(QStringLiteral("DDP_DATAPUBLICACAO"));
            // A date already in DDP_DATAPUBLIC wins over the old text. "05/03/2018" becomes 5
            // March 2018, while "31/02/2018" is no valid date and leaves the column null.
            if (!texto.isNull() && dataSet()->value(QStringLiteral("DDP_DATAPUBLIC")).isNull()) {
                const QDate d = QDate::fromString(texto.toString().trimmed(), QStringLiteral("dd/MM/yyyy"));
                if (d.isValid())
                    dataSet()->setValue(QStringLiteral("DDP_DATAPUBLIC"), d);
            }
            // Applies the DATA_TEMP rule directly instead of calling ComboTipoChange, which could
            // also replace the stored month with the one of the load type.
            edit(QStringLiteral("DATA_TEMP"))
                ->setEnabled(dataSet()->value(QStringLiteral("TIPO")).toStringOrEmpty() == kCargaImediata);
            ComboTipoPublicChange();
        }
        m_vinculo->atualiza();
        numero->setFocus();
    };
    // Checks run from top to bottom and the first failure ends them, showing its message and
    // naming the field at fault. Bound fields are judged by the dataset's value, the unbound
    // combos by their index.
    validacoes = [this, numero] {
        const struct
        {
            const char* campo;
            const char* mensagem;
        } textos[] = {
            {"DD_NOMEARQPDF", "Campo \"Nome do Arquivo PDF\" Obrigatório!!!"},
            {"DD_NUMERO", "Campo \"Nº Sequencial do Documento\" Obrigatório!!!"},
        };
        // Values are trimmed first, so a field holding only blanks counts as empty.
        for (const auto& t : textos)
            if (dataSet()->value(QLatin1String(t.campo)).toStringOrEmpty().trimmed().isEmpty())
                return recusa(QString::fromUtf8(t.mensagem), edit(QLatin1String(t.campo)));
        if (m_tipoDoc->currentIndex() < 0)
            return recusa(QStringLiteral("Campo \"Tipo de Documento\" Obrigatório!!!"), m_tipoDoc);
        if (m_tipoLocal->currentIndex() < 0)
            return recusa(QStringLiteral("Campo \"Tipo de Documento de Publicação\" Obrigatório!!!"), m_tipoLocal);
        auto vazio = [this](const char* campo) {
            return dataSet()->value(QLatin1String(campo)).toStringOrEmpty().trimmed().isEmpty();
        };
        // Only publication type 3 requires the number and the page. ComboTipoPublicChange opens
        // both fields for types 1 to 4, so for 1, 2 and 4 they are optional.
        if (m_tipoPublic->currentIndex() == 3) {
            if (vazio("DDP_NUMDIARIO"))
                return recusa(QStringLiteral("Campo \"Numero do Diário/Jornal\" Obrigatório!!!"),
                              edit(QStringLiteral("DDP_NUMDIARIO")));
            if (vazio("DDP_PAGINA"))
                return recusa(QStringLiteral("Campo \"Número da Página\" Obrigatório!!!"), edit(QStringLiteral("DDP_PAGINA")));
        }
        if (vazio("DD_EXERCICIO"))
            return recusa(QStringLiteral("Campo \"Exercicio\" Obrigatório!!!"), edit(QStringLiteral("DD_EXERCICIO")));
        if (vazio("DD_MESCOMPETENCIA"))
            return recusa(QStringLiteral("Campo \"Mes Competência\" Obrigatório!!!"),
                          edit(QStringLiteral("DD_MESCOMPETENCIA")));
        // the generators pick the documents by their load type: one without it would never be sent
        if (vazio("TIPO"))
            return recusa(QStringLiteral("Campo \"Tipo Gerado\" Obrigatório!!!"), combo(QStringLiteral("TIPO")));
        // The document type is known to be chosen by now, as it was checked above. The result
        // tells whether the period's number or its type is wrong, which decides the combo that is
        // pointed out.
        if (const auto falha
            = VerificaPeriodo(codigoTipoDocumento(), dataSet()->value(QStringLiteral("TIPO_PERIODO")).toStringOrEmpty(),
                              dataSet()->value(QStringLiteral("NRO_PERIODO")).toStringOrEmpty()))
            return recusa(falha->mensagem,
                          combo(falha->noNumero ? QStringLiteral("NRO_PERIODO") : QStringLiteral("TIPO_PERIODO")));
        Q_UNUSED(numero);
        // Sending comes last so that no file goes out for a row one of the checks refuses. Its
        // result is the answer to the confirm, so a false here refuses the row too.
        return m_anexos->envia();
    };
}

// Gives the number kept as the item's data, not the padded text: an item shown as "012 - ..."
// returns 12. With no selection it returns -1, which callers turn into an empty text or null.
int TFrmDocumentosDiversos::codigoTipoDocumento() const
{
    return m_tipoDoc->currentIndex() < 0 ? -1 : m_tipoDoc->currentData().toInt();
}

// Both lists are emptied before either file is read, so showing the screen again does not double
// the items, and a failure on the first file leaves both empty. The folder is joined to the file
// name as it is and must end with its separator.
void TFrmDocumentosDiversos::carregaListas()
{
    const QString pasta = m_pastaAplicFn ? m_pastaAplicFn() : QString();
    m_tipoDoc->clear();
    m_tipoLocal->clear();
    // The code is padded to three places for display only; the data keeps the plain number, so 7
    // shows as 007 and is still found by selecionaPorCodigo.
    for (const auto& [codigo, descricao] : tabelaOrdenada(pasta + QStringLiteral("TIPO_DOCUMENTO_DIVERSO.XML"),
                                                          QStringLiteral("TDD_CODIGO"), QStringLiteral("TDD_DESCRICAO")))
        m_tipoDoc->addItem(ZerosAEsquerda(codigo, 3) + QStringLiteral(" - ") + descricao, codigo.toInt());
    for (const auto& [codigo, descricao] : tabelaOrdenada(pasta + QStringLiteral("LOCAL_PUBLICACAO.XML"),
                                                          QStringLiteral("LCPUBL_CODIGO"), QStringLiteral("LCPUBL_DESCRICAO")))
        m_tipoLocal->addItem(codigo + QStringLiteral(" - ") + descricao, codigo.toInt());
}

// Brings the three unbound combos in line with the current row. A closed or empty dataset clears
// them. It must follow carregaListas, because Qt selects the first item added to an empty combo,
// which would look like a choice.
void TFrmDocumentosDiversos::mostraListas()
{
    TClientDataSet* d = dataSet();
    const bool linha = d->active() && !d->isEmpty();
    selecionaPorCodigo(m_tipoDoc, linha ? d->value(QStringLiteral("TDD_CODIGO")) : fb::Value());
    selecionaPorCodigo(m_tipoLocal, linha ? d->value(QStringLiteral("LCPUBL_CODIGO")) : fb::Value());
    const fb::Value pub = linha ? d->value(QStringLiteral("DDP_TIPOPUBLICACAO")) : fb::Value();
    // code 0 ("Sem informação") shows no selection
    m_tipoPublic->setCurrentIndex(pub.isNull() || pub.toInt() == 0 ? -1 : m_tipoPublic->findData(pub.toInt()));
}

// Does nothing while browsing, when there is no open edit to receive the month.
void TFrmDocumentosDiversos::ComboTipoChange()
{
    if (dataSet()->state() == DsState::Browse)
        return;
    const QString tipo = combo(QStringLiteral("TIPO"))->currentText();
    edit(QStringLiteral("DATA_TEMP"))->setEnabled(tipo == kCargaImediata);
    // Some load types imply a month and replace what was typed; for the others the month stays as
    // it is.
    if (const std::optional<int> mes = MesCompetenciaDaCarga(tipo))
        protegido([&] { dataSet()->setValue(QStringLiteral("DD_MESCOMPETENCIA"), QString::number(*mes)); });
    m_vinculo->atualiza();
}

void TFrmDocumentosDiversos::ComboTipoPublicChange()
{
    if (dataSet()->state() == DsState::Browse)
        return;
    const int i = m_tipoPublic->currentIndex();
    // With no selection and no focus nothing is written. A stored 0 is shown as no selection, so
    // this keeps merely opening such a row for a change from turning the 0 into null.
    if (m_tipoPublic->hasFocus() || i >= 0)
        protegido([&] { dataSet()->setValue(QStringLiteral("DDP_TIPOPUBLICACAO"), i < 0 ? fb::Value() : fb::Value(i)); });
    // Positions 1 to 4 open the number and the page; 0 and no selection close them. Closing a
    // field does not empty it, so what was typed stays in the row.
    const bool numerado = i >= 1 && i <= 4;
    edit(QStringLiteral("DDP_NUMDIARIO"))->setEnabled(numerado);
    edit(QStringLiteral("DDP_PAGINA"))->setEnabled(numerado);
}

// Rewrites the document number in its normal form when the field is left. An empty field is left
// to the confirm to refuse, and a number already in that form is not written again.
void TFrmDocumentosDiversos::DBEdit3Exit()
{
    QLineEdit* ed = edit(QStringLiteral("DD_NUMERO"));
    if (dataSet()->state() == DsState::Browse || ed->text().trimmed().isEmpty())
        return;
    const QString n = NormalizaNumeroDocumento(ed->text());
    if (n == ed->text())
        return;
    protegido([&] {
        dataSet()->setValue(QStringLiteral("DD_NUMERO"), n);
        m_vinculo->atualiza();
    });
}

void TFrmDocumentosDiversos::Label20Click()
{
    MostraCaixa(AjudaMesCompetencia(), QStringLiteral("Informação"), MsgTipo::Informacao);
}

// The base runs first, as the combos are then set from the dataset's current row. The files are
// read again when the program shows the screen, but not when the window system does, as on
// restoring a minimised window. The selection is set in both cases.
void TFrmDocumentosDiversos::showEvent(QShowEvent* e)
{
    TFrmCadastroCampos::showEvent(e);
    if (!e->spontaneous())
        protegido([this] { carregaListas(); });
    mostraListas();
}

// The dataset, the connection and dmIntegra are read when the screen is created, not at
// registration, so they must exist by then.
void RegistraTelaDocumentosDiversos()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmDocumentosDiversos"), [](QWidget* dono) -> QWidget* {
        return new TFrmDocumentosDiversos(DM->Cadeias().cds(QStringLiteral("CdsDocDiv")), DM->Conexao, PastaAplicDoPrograma,
                                          dmIntegra, dono);
    });
}

} // namespace orvek::entry
