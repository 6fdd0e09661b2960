/*
 * Builds the entry screen for impact estimates on top of TFrmCadastroPrev. The constructor lays
 * out the fields, ties them to dataset columns through m_vinculo and hands the PDF row to
 * m_anexos. The hooks aoEntrarEdicao and validacoes then prepare a record for editing and complete
 * it before it is saved. The list of types is read in showEvent, not in the constructor, so
 * pastaAplic has to be set between construction and the first show.
 */
#include "entry/acts/ui/frmestimativa.h"

#include "entry/acts/estimativa.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "docflow/udmintegra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

TFrmEstimativa::TFrmEstimativa(TClientDataSet& CdsEstimativa, TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsEstimativa, &conn, parent), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmEstimativa"));
    setTitulo(QStringLiteral("Lançamento de Estimativa de Impacto"));
    // Until a caller replaces it, the folder is empty and showEvent asks for the types with an
    // empty path.
    pastaAplic = [] { return QString(); };
    m_vinculo = new VinculoCampos(CdsEstimativa, this);
    // A null integra falls back to the global dmIntegra; a caller with its own file service passes
    // it in.
    m_anexos = new AnexosRN(this, CdsEstimativa, conn, integra ? integra : dmIntegra);
    modelo()->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("ENTIDADE"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("DATA"), QStringLiteral("Data"), {}, false},
                          {QStringLiteral("TIPO"), QStringLiteral("Tipo"), {}, false},
                          {QStringLiteral("ATO"), QStringLiteral("Ato"), {}, false}});

    auto* form = new QFormLayout(painelRegistro());
    QLineEdit* entidade = nullptr;
    QPushButton* loc = nullptr;
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &entidade, &loc));
    entidade->setObjectName(QStringLiteral("DBEdit4"));
    // the writers read EMPRESA; ENTIDADE keeps the same entity for this screen's list
    m_vinculo->texto(entidade, QStringLiteral("EMPRESA"));
    registraControle(entidade);
    adicionaEntidade(entidade, loc, true);
    adicionaObrigatorio(QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), entidade);
    auto* edData = new QLineEdit(painelRegistro());
    edData->setObjectName(QStringLiteral("DbData"));
    m_vinculo->data(edData, QStringLiteral("DATA"));
    registraControle(edData);
    form->addRow(QStringLiteral("Data"), edData);
    adicionaObrigatorio(QStringLiteral("DATA"), QStringLiteral("Data"), edData);
    m_tipo = new QComboBox(painelRegistro());
    m_tipo->setObjectName(QStringLiteral("DBLookupComboBox1"));
    form->addRow(QStringLiteral("Tipo de Impacto"), m_tipo);
    // the type is optional: a row may be saved without it (and must, without the court's list)
    m_declaracao = new QCheckBox(QStringLiteral("Existe declaração do Ordenador"), painelRegistro());
    m_declaracao->setObjectName(QStringLiteral("DBCheckBox1"));
    form->addRow(QString(), m_declaracao);
    // clicked answers the user alone. setChecked in mostraDeclaracao does not emit it, so showing
    // a record never writes to that record.
    connect(m_declaracao, &QCheckBox::clicked, this, [this](bool marcado) {
        // In Browse state the click changes nothing in the dataset.
        if (dataSet()->active() && dataSet()->state() != DsState::Browse)
            dataSet()->setValue(QStringLiteral("DECLARACAO"), marcado ? QStringLiteral("S") : QStringLiteral("N"));
    });
    // Null, blank and any value other than "S" show as an empty box, as does a closed dataset.
    auto mostraDeclaracao = [this] {
        m_declaracao->setChecked(dataSet()->active()
                                 && dataSet()->value(QStringLiteral("DECLARACAO")).toStringOrEmpty().trimmed()
                                        == QLatin1String("S"));
    };
    connect(dataSet(), &TClientDataSet::currentChanged, this, mostraDeclaracao);
    connect(dataSet(), &TClientDataSet::stateChanged, this, mostraDeclaracao);
    auto* ato = new QLineEdit(painelRegistro());
    ato->setObjectName(QStringLiteral("DBEdit1"));
    m_vinculo->texto(ato, QStringLiteral("ATO"));
    form->addRow(QStringLiteral("Informar o(s) ato(s) administrativo(s)"), ato);
    adicionaObrigatorio(QStringLiteral("ATO"), QStringLiteral("Ato Administrativo"), ato);
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* nome = new QLineEdit(linha);
        nome->setObjectName(QStringLiteral("DBNomeArq"));
        m_vinculo->texto(nome, QStringLiteral("NOMEARQ"));
        auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
        escolhe->setObjectName(QStringLiteral("sbArqDigital"));
        escolhe->setAutoDefault(false);
        auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
        ver->setObjectName(QStringLiteral("vsArqDigital"));
        ver->setAutoDefault(false);
        h->addWidget(nome);
        h->addWidget(escolhe);
        h->addWidget(ver);
        form->addRow(QStringLiteral("Documento ( LRFEI_AAAAMM_99999.PDF ) "), linha);
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_PDF");
        c.colunaNome = QStringLiteral("NOMEARQ");
        c.limitaTamanho = false;
        c.perguntaSubstituir = false;
        c.msgSemAnexo = QStringLiteral("Não existe anexo para visualizar!");
        // The name is computed when the attachment asks for it, from the date typed by then: with
        // 41 as the highest stored number, 05/08/2025 gives LRFEI_202508_00042.PDF.
        TAnexoDigital& a = m_anexos->adiciona(c, nome, escolhe, ver,
                                              [this, edData] { return NomeArquivoEstimativa(m_conn, edData->text()); });
        a.atualizaTela = [this] { m_vinculo->atualiza(); };
    }

    aoEntrarEdicao = [this, entidade](bool novo) {
        m_anexos->iniciaEdicao();
        // A new record starts as "N", so the column is filled even if the box is never clicked; an
        // existing record keeps its value. This precedes atualiza, which shows the record.
        if (novo)
            dataSet()->setValue(QStringLiteral("DECLARACAO"), QStringLiteral("N"));
        m_vinculo->atualiza();
        entidade->setFocus();
    };
    validacoes = [this] {
        // ENTIDADE has no control of its own, so it is copied at each validation and follows any
        // change of EMPRESA. The outcome of envia then becomes that of the validation.
        dataSet()->setValue(QStringLiteral("ENTIDADE"), dataSet()->value(QStringLiteral("EMPRESA")));
        return m_anexos->envia();
    };
    m_anexos->instalaNaTela();
}

// Knows the controls bound through m_vinculo: "TIPO" is there after the first showing, and the
// declaration box is reached by cbDeclaracao instead.
QWidget* TFrmEstimativa::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

void TFrmEstimativa::showEvent(QShowEvent* e)
{
    // Spontaneous events come from the window system, as when a minimised window is restored; the
    // types are not read again for those.
    if (!e->spontaneous()) {
        m_anexos->mostraIntegracao();
        QStringList itens, valores;
        // without the court folder the screen still opens, locked, with its list and no types
        protegido([&] {
            for (const auto& [codigo, descricao] : TiposImpactoLRF(pastaAplic ? pastaAplic() : QString())) {
                // Both lists grow together, so one index serves code and description: code 2 at
                // index 1 has its text at index 1.
                valores << codigo;
                itens << descricao;
            }
        });
        // bound once; a later showing only reads the court's types again
        if (m_vinculo->controle(QStringLiteral("TIPO")))
            m_vinculo->trocaItens(m_tipo, itens, valores);
        else
            m_vinculo->lista(m_tipo, QStringLiteral("TIPO"), itens, valores);
    }
    TFrmCadastroPrev::showEvent(e);
    // The type list has its items by now, so this refresh can show the type of the current record.
    m_vinculo->atualiza();
}

} // namespace orvek::entry
