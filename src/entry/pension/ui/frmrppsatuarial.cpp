/*
 * Edits the actuarial result of a pension fund: a yearly record with three amounts and four PDF
 * documents. The constructor does nearly all the work: it binds the fields to the dataset through
 * m_vinculo, then builds one row and one TAnexoDigital per document from a small table. The
 * attachment objects work on the same dataset as the fields and call back into the screen for
 * messages, file choice, naming and refresh. m_anexos keeps them alive for the button handlers,
 * and entering edit mode restarts all of them.
 */
#include "entry/pension/ui/frmrppsatuarial.h"

#include "entry/pension/ui/camposrpps.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmvisualizaanexo.h"
#include "app/ui/modoformulario.h"
#include "docflow/anexodigital.h"
#include "docflow/ui/anexoui.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

// Both parts are trimmed and padded with zeros to a fixed width, so exercise 2024 and month 3 give
// RATUA_202403_00000.PDF.
QString NomeArquivoAtuarial(const QString& exercicio, const QString& mes)
{
    return QStringLiteral("RATUA_") + ZerosAEsquerda(exercicio.trimmed(), 4) + ZerosAEsquerda(mes.trimmed(), 2)
           + QStringLiteral("_00000.PDF");
}

TFrmRPPSAtuarial::TFrmRPPSAtuarial(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::C, &cds, &conn, parent)
{
    setObjectName(QStringLiteral("TFrmRPPSAtuarial"));
    setTitulo(QStringLiteral("Digitação do RPPS Resultado Atuarial "));
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Emp"), {}, false},
                          {QStringLiteral("EXERCICIO"), QStringLiteral("Exerc"), {}, false},
                          {QStringLiteral("VALOREXERCICIO"), QStringLiteral("Valor Exerc"), {}, false},
                          {QStringLiteral("VALOREXERCICIOANT_01"), QStringLiteral("Valor Exerc -1"), {}, false},
                          {QStringLiteral("VALOREXERCICIOANT_02"), QStringLiteral("Valor Exerc -2"), {}, false},
                          {QStringLiteral("NOMEARQPDFAVALIACAO"), QStringLiteral("Nome Arq Avaliação"), {}, false},
                          {QStringLiteral("NOMEARQPDFNOTATECNICA"), QStringLiteral("Nome Arq Nota Técnica"), {}, false},
                          {QStringLiteral("NOMEARQPDFCUSTEIO"), QStringLiteral("Nome Arq Plano Custeio"), {}, false},
                          {QStringLiteral("NOMEARQPDFATUARIAL"), QStringLiteral("Nome Arq Avaliação Atuarial"), {}, false}});
    setDuploCliqueAltera(true);
    QWidget* pg = painelRegistro();
    auto* form = new QFormLayout(pg);
    EntidadeRPPS(this, *m_vinculo, form, pg, false);
    QLineEdit* exercicio
        = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Exercício da carga"), QStringLiteral("EXERCICIO"));
    QLineEdit* mes
        = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Mês de Referência"), QStringLiteral("MESREFERENCIA"));
    // Typing rules for the two fields that also make up the document name: a year and a month.
    DefineRegraValor(exercicio, RegraValor::Ano);
    DefineRegraValor(mes, RegraValor::Mes);
    // Completes a one-digit month on leaving the field, so "3" is stored as "03". It writes only
    // during insertion or alteration, since leaving the field while browsing must not touch the
    // record; the refresh then shows the padded value.
    connect(mes, &QLineEdit::editingFinished, this, [this, mes] {
        const QString t = mes->text().trimmed();
        if (!t.isEmpty() && t.size() < 2 && (dataSet()->state() == DsState::Insert || dataSet()->state() == DsState::Edit)) {
            dataSet()->setValue(QStringLiteral("MESREFERENCIA"), ZerosAEsquerda(t, 2));
            m_vinculo->atualiza();
        }
    });
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Resultado do Exercício da Carga"),
              QStringLiteral("VALOREXERCICIO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Resultado do Exercício Anterior"),
              QStringLiteral("VALOREXERCICIOANT_01"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Resultado do Segundo Exercício Anterior"),
              QStringLiteral("VALOREXERCICIOANT_02"));

    // One entry per document: the column holding the file name, the suffix shared by its other
    // columns and its buttons, and the label. A further document needs only an entry here,
    // provided the dataset has the matching columns.
    const struct
    {
        const char* nome;
        const char* sufixo;
        const char* rotulo;
    } documentos[] = {
        {"NOMEARQPDFAVALIACAO", "AVAL", "Nome do Arquivo PDF da Avaliação Atuarial ( RATUA_AAAAMM_99999 )"},
        {"NOMEARQPDFNOTATECNICA", "TECN", "Nome do Arquivo PDF da Nota Técnica Atuarial"},
        {"NOMEARQPDFCUSTEIO", "CUST", "Nome do Arquivo PDF de Demonstrativo de Viabilidade"},
        {"NOMEARQPDFATUARIAL", "ATUA", "Nome do Arquivo PDF de Avaliação Atuarial"},
    };
    for (const auto& d : documentos) {
        const QString suf = QLatin1String(d.sufixo);
        auto* linha = new QWidget(pg);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        // No form layout is passed, because the edit shares its row with the two buttons and the
        // row is added as a whole below.
        QLineEdit* nome = CampoRPPS(this, *m_vinculo, nullptr, pg, QString(), QLatin1String(d.nome), false, linha);
        auto* escolhe = BotaoRPPS(QStringLiteral("sbArqDigital_") + suf, QStringLiteral("..."), linha);
        auto* ver = BotaoRPPS(QStringLiteral("vsArqDigital_") + suf, QStringLiteral("Ver"), linha);
        h->addWidget(nome);
        h->addWidget(escolhe);
        h->addWidget(ver);
        form->addRow(QString::fromUtf8(d.rotulo), linha);
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_APLIC");
        // always in the database: this screen uploads nothing, so a flag left on by another
        // screen must not make a chosen document go nowhere
        c.usaServico = false;
        c.perguntaSubstituir = false;
        c.colunaNome = QLatin1String(d.nome);
        // The suffix completes the column names: AVAL gives ARQDIGITAL_AVAL, TPARQDIGITAL_AVAL and
        // ID_FX_ARQUIVO_AVAL.
        c.colunaArquivo = QStringLiteral("ARQDIGITAL_") + suf;
        c.colunaTipo = QStringLiteral("TPARQDIGITAL_") + suf;
        c.colunaId = QStringLiteral("ID_FX_ARQUIVO_") + suf;
        auto a = std::make_unique<TAnexoDigital>(cds, conn, nullptr, c);
        a->exibeMensagem = [](const QString& t) { MensagemOK(t, MsgTipo::Personalizado); };
        // The file chooser is a replaceable function; while none is set the path comes back empty.
        a->escolheArquivo = [this] { return anexoEscolheArquivo ? anexoEscolheArquivo(this) : QString(); };
        // The name field may be disabled, in which case the focus stays where it is; the callback
        // reports true either way.
        a->focaCampoNome = [nome] {
            if (nome->isEnabled())
                nome->setFocus();
            return true;
        };
        // The edits are read when a name is needed, not now, so the name follows the exercise and
        // month on screen at that moment.
        a->formaNome = [exercicio, mes] { return NomeArquivoAtuarial(exercicio->text(), mes->text()); };
        // The attachment works on the dataset, so the bound fields have to be reloaded to show
        // what it wrote.
        a->atualizaTela = [this] { m_vinculo->atualiza(); };
        a->mostraAnexo = [this](const QString& caminho) {
            TfrmVisualizarAnexo v(this);
            v.URL = caminho;
            v.exec();
        };
        // The handlers keep a plain pointer, taken before the move below empties a. It stays valid
        // because moving the owner into m_anexos does not move the object itself.
        TAnexoDigital* p = a.get();
        connect(escolhe, &QPushButton::clicked, this, [this, p] { protegido([p] { p->EscolherArquivo(); }); });
        connect(ver, &QPushButton::clicked, this, [this, p] { protegido([p] { p->Visualizar(); }); });
        m_anexos.push_back(std::move(a));
    }
    // Insertion and alteration are treated alike, so the flag is ignored: all four attachments
    // start afresh and carry nothing over from the record edited before.
    aoEntrarEdicao = [this](bool) {
        for (auto& a : m_anexos)
            a->IniciaEdicao();
    };
}

// Defined here, where TAnexoDigital is a complete type, as deleting the elements of m_anexos
// requires.
TFrmRPPSAtuarial::~TFrmRPPSAtuarial() = default;

// Looks the edit up by object name, so "EXERCICIO" finds dbEXERCICIO, including those nested in
// the document rows. An unknown column gives null.
QLineEdit* TFrmRPPSAtuarial::ed(const QString& campo) const
{
    return findChild<QLineEdit*>(QStringLiteral("db") + campo);
}

// Reloads the fields from the current record each time the screen is shown, after the base class
// has handled the event.
void TFrmRPPSAtuarial::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

} // namespace orvek::entry
