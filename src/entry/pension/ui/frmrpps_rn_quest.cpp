/*
 * Builds the screen on which one questionnaire answer is edited, with its texts and PDF
 * attachments. The constructor binds the controls to columns of the shared dataset CdsRppsRNQuest
 * through VinculoCampos and registers the attachment rows with AnexosRN. Both depend on list
 * order: a combo item is paired with its code by position, and an attachment with its label and
 * its name field by index. The dataset is opened in showEvent, before the bindings are refreshed.
 * Two handlers tie the attachments to the life of an edit: aoEntrarEdicao prepares them when it
 * starts, and validacoes returns the result of their upload when it is saved.
 */
#include "entry/pension/ui/frmrpps_rn_quest.h"

#include "entry/pension/tdmrn.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "docflow/udmintegra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

// Suffixes of the attachment columns, not display texts: PARCEL, for example, yields
// QEST_NOMEARQPDF_PARCEL and ID_FX_ARQUIVO_PARCEL. The position is also the index for edNome, for
// the labels in the constructor and for the attachments held by AnexosRN, so a change of order
// here has to be carried to all of them.
const QStringList& TFrmRPPS_RN_Quest::Anexos()
{
    // Built on the first call and kept until the program ends, which is why a reference can be
    // returned.
    static const QStringList a{QStringLiteral("PARCEL"), QStringLiteral("CONTRIB"), QStringLiteral("NORMAT"),
                               QStringLiteral("ESTUDO"), QStringLiteral("REMUN"),   QStringLiteral("AMORT"),
                               QStringLiteral("VIAB")};
    return a;
}

// Item i goes with the code i + 1. The number at the start of the text is for the reader; the
// codes come from codigos(18, 2), so a question added here needs that count raised as well.
const QStringList& TFrmRPPS_RN_Quest::Perguntas()
{
    static const QStringList p{
        QStringLiteral("01-Há contribuições previdenciárias do exercício em análise pendentes de pagamento?"),
        QStringLiteral("02-Há prestações de acordos de parcelamentos não pagas no exercício em análise?"),
        QStringLiteral("03-Houve atraso de contribuições previdenciárias da parte patronal durante o exercício?"),
        QStringLiteral("04-Houve atraso de contribuições previdenciárias da parte segurado durante o exercício?"),
        QStringLiteral("05-Nos casos de inadimplência de contribuições houve a notificação formal ao Chefe do Poder Executivo?"),
        QStringLiteral(
            "06-Nos casos de inadimplência de parcelamentos, houve a notificação formal ao Chefe do Poder Executivo?"),
        QStringLiteral("07-Nos casos de atraso no recolhimento das contribuições previdenciárias, houve o pagamento de encargos "
                       "(juros/multas) com recursos próprios de quem deu causa à irregularidade?"),
        QStringLiteral("08-Nos casos de recolhimento dos parcelamentos em atraso, houve o pagamento de encargos (juros/multas) com "
                       "recursos próprios de quem deu causa à irregularidade?"),
        QStringLiteral("09-Há comitê de investimentos instituído formalmente por meio de instrumento normativo?"),
        QStringLiteral(
            "10-A maioria dos membros do comitê de investimentos possui certificação organizada por entidade autônoma de "
            "reconhecida capacidade técnica e difusão no mercado brasileiro de capitais?"),
        QStringLiteral(
            "11-Houve notificação aos responsáveis para a correção das incompletudes/lacunas/informações em branco da base "
            "cadastral dos servidores ativos, após a devolutiva do atuário?"),
        QStringLiteral(
            "12-Foram adotadas medidas para a correção das incompletudes/lacunas/informações em branco da base cadastral "
            "dos aposentados e pensionistas, após a devolutiva do atuário?"),
        QStringLiteral("13-Houve alterações na remuneração dos servidores ativos durante o exercício?"),
        QStringLiteral("14-Houve estudo de impacto atuarial nos casos de alteração na remuneração dos servidores ativos durante o "
                       "exercício?"),
        QStringLiteral("15-As alíquotas praticadas estão em consonância com a última avaliação atuarial?"),
        QStringLiteral("16-Há conta específica destinada à capitalização dos recursos aportados no RPPS?"),
        QStringLiteral(
            "17-Houve estudo de viabilidade financeira, econômica, orçamentária e fiscal do Plano de amortização do Deficit "
            "Atuarial, inclusive dos Poderes vinculados ao RPPS?"),
        QStringLiteral(
            "18-O gestor do RPPS tomou conhecimento do parecer da Unidade de Controle Interno acerca das ziduze de gestão "
            "do exercício em análise?"),
    };
    return p;
}

// Runs parallel to codigos(9, 1) in the same way: "3-NÃO HOUVE INADIMPLÊNCIA" sits at index 2 and
// goes with the code "3".
const QStringList& TFrmRPPS_RN_Quest::Respostas()
{
    static const QStringList r{QStringLiteral("1-SIM"),
                               QStringLiteral("2-NÃO"),
                               QStringLiteral("3-NÃO HOUVE INADIMPLÊNCIA"),
                               QStringLiteral("4-NÃO HOUVE ATRASO"),
                               QStringLiteral("5-NÃO ALTERAÇÃO NA REMUNERAÇÃO"),
                               QStringLiteral("6-CONTRIBUIÇÃO SUPLEMENTAR"),
                               QStringLiteral("7-APORTE PERIÓDICO"),
                               QStringLiteral("8-APORTE DE BENS"),
                               QStringLiteral("9-SEGREGAÇÃO DE MASSA")};
    return r;
}

namespace {

// Codes 1 to n as decimal text, padded with zeros on the left: codigos(18, 2) runs from "01" to
// "18" and codigos(9, 1) from "1" to "9". The width is a minimum, so a longer number is not cut,
// and n = 0 gives an empty list.
QStringList codigos(int n, int largura)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("%1").arg(i, largura, 10, QLatin1Char('0'));
    return l;
}

} // namespace

// The dataset belongs to the data module and the form keeps a reference to that module, so rn must
// outlive the form.
TFrmRPPS_RN_Quest::TFrmRPPS_RN_Quest(TDMRN& rn, TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::B, &rn.cds(QStringLiteral("CdsRppsRNQuest")), &conn, parent), m_rn(rn)
{
    setObjectName(QStringLiteral("TFrmRPPS_RN_Quest"));
    setTitulo(QStringLiteral("RPPS - RN 12/2020 - Questionário"));
    TClientDataSet& cds = *dataSet();
    m_vinculo = new VinculoCampos(cds, this);
    // A caller may pass its own integration module, as the tests do; with null the global
    // dmIntegra serves.
    m_anexos = new AnexosRN(this, cds, conn, integra ? integra : dmIntegra);
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("EXERCICIO"), QStringLiteral("Exercício"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), {}, false},
                          {QStringLiteral("QP_CODIGO"), QStringLiteral("Pergunta"), {}, false},
                          {QStringLiteral("QR_CODIGO"), QStringLiteral("Resposta"), {}, false},
                          {QStringLiteral("QEST_PROVIDENCIAS_ADOT"), QStringLiteral("Providências"), {}, false},
                          {QStringLiteral("QEST_PROVIDENCIAS_INTERNO"), QStringLiteral("Providência (Interno)"), {}, false},
                          {QStringLiteral("QEST_OBS_CONTRIB"), QStringLiteral("Outras Info"), {}, false},
                          {QStringLiteral("QEST_MANIF_VIABILIDADE"), QStringLiteral("Viabilidade"), {}, false},
                          {QStringLiteral("QEST_MANIF_ALIQ"), QStringLiteral("Manif.Aliq."), {}, false}});
    // If the list page has another kind of layout, the cast gives null and the label is simply not
    // created.
    if (auto* l = qobject_cast<QVBoxLayout*>(paginaLista()->layout()))
        l->addWidget(new QLabel(QStringLiteral("RPPS_RN122020_QUESTIONARIO.XML"), paginaLista()));

    // The record page scrolls; Incluir and Alterar bring it back to the top.
    auto* raiz = new QVBoxLayout(painelRegistro());
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea(painelRegistro());
    rolagem->setObjectName(QStringLiteral("ScrollBox1"));
    // Lets the content widget follow the width of the visible area, so the fields stretch with the
    // window.
    rolagem->setWidgetResizable(true);
    auto* conteudo = new QWidget(rolagem);
    rolagem->setWidget(conteudo);
    raiz->addWidget(rolagem);
    auto* form = new QFormLayout(conteudo);

    QPushButton* loc = nullptr;
    // LinhaEntidade fills in both m_empresa and loc, so this call has to come before the two lines
    // that use them.
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(conteudo, &m_empresa, &loc));
    m_vinculo->texto(m_empresa, QStringLiteral("EMPRESA"));
    adicionaEntidade(m_empresa, loc, false);
    m_exercicio = new QLineEdit(conteudo);
    m_exercicio->setObjectName(QStringLiteral("dbExercicio"));
    m_vinculo->texto(m_exercicio, QStringLiteral("EXERCICIO"));
    form->addRow(QStringLiteral("Exercício de Referência"), m_exercicio);
    registraControle(m_exercicio); // the only control that moves the focus with Enter, Down and Up
    // Just the exercise is registered here as required. A row without an entity is stopped later
    // by the dataset, with its own message about EMPRESA.
    adicionaObrigatorio(QStringLiteral("EXERCICIO"), QStringLiteral("Exercício de Referência"), m_exercicio);

    m_pergunta = new QComboBox(conteudo);
    m_pergunta->setObjectName(QStringLiteral("dbQP_CODIGO"));
    // Texts and codes are matched by position: a row whose QP_CODIGO is 5 shows index 4, the item
    // that starts with "05-".
    m_vinculo->lista(m_pergunta, QStringLiteral("QP_CODIGO"), Perguntas(), codigos(18, 2));
    // the whole question reads in the tooltip
    connect(m_pergunta, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_pergunta->setToolTip(i >= 0 ? m_pergunta->itemText(i) : QString()); });
    form->addRow(QStringLiteral("Cód. da Pergunta"), m_pergunta);
    m_resposta = new QComboBox(conteudo);
    m_resposta->setObjectName(QStringLiteral("dbQR_CODIGO"));
    m_vinculo->lista(m_resposta, QStringLiteral("QR_CODIGO"), Respostas(), codigos(9, 1));
    form->addRow(QStringLiteral("Cód. da Resposta"), m_resposta);

    const QList<QPair<QString, QString>> memos{
        {QStringLiteral("QEST_PROVIDENCIAS_ADOT"), QStringLiteral("Providências Adotadas")},
        {QStringLiteral("QEST_PROVIDENCIAS_INTERNO"), QStringLiteral("Providências Adotadas ( Controle Interno )")},
        {QStringLiteral("QEST_OBS_CONTRIB"), QStringLiteral("Outras Informações e Observações")},
        {QStringLiteral("QEST_MANIF_VIABILIDADE"),
         QStringLiteral("Manifestação ( Estudo de Viabilidade Orçamentária e Financeira )")},
        {QStringLiteral("QEST_MANIF_ALIQ"),
         QStringLiteral("Manifestação ( Esclarecimento sobre a Alíquota Praticada na Avaliação Atuarial )")}};
    // The column name serves twice, for the binding and, after "db", for the object name.
    for (const auto& [campo, rotulo] : memos) {
        auto* mm = new QPlainTextEdit(conteudo);
        mm->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->memo(mm, campo, 255);
        form->addRow(rotulo, mm);
    }

    // Labels in the order of Anexos(): index 2 is NORMAT and takes "Ato Normativo do Comitê de
    // Investimento". The loop reads this list with at(i), so it needs an entry for every
    // attachment.
    const QStringList rotulos{QStringLiteral("Inadimplência de Parcelamentos"),
                              QStringLiteral("Inadimplência de Contribuições"),
                              QStringLiteral("Ato Normativo do Comitê de Investimento"),
                              QStringLiteral("Estudo de Impacto Atuarial"),
                              QStringLiteral("Lei Altera Remuneração"),
                              QStringLiteral("Plano de Amortização do Déficit Atuarial"),
                              QStringLiteral("Estudo de Viabilidade Financeira")};
    for (int i = 0; i < Anexos().size(); ++i) {
        const QString x = Anexos().at(i);
        // Used just for the button names, sbParcel and SbVisualizaParcel; the column names keep
        // the suffix in capitals.
        const QString nomeCurto = x.left(1) + x.mid(1).toLower(); // Parcel, Contrib ...
        auto* linha = new QWidget(conteudo);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* nome = new QLineEdit(linha);
        nome->setObjectName(QStringLiteral("dbQEST_NOMEARQPDF_") + x);
        nome->setPlaceholderText(QStringLiteral("QEST_AAAAMM_99999.PDF"));
        m_vinculo->texto(nome, QStringLiteral("QEST_NOMEARQPDF_") + x);
        auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
        escolhe->setObjectName(QStringLiteral("sb") + nomeCurto);
        // Inside a dialog a push button is auto-default, and Enter typed in a field could press it
        // and open the file choice.
        escolhe->setAutoDefault(false);
        auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
        ver->setObjectName(QStringLiteral("SbVisualiza") + nomeCurto);
        ver->setAutoDefault(false);
        h->addWidget(nome);
        h->addWidget(escolhe);
        h->addWidget(ver);
        form->addRow(rotulos.at(i) + QStringLiteral(" ( Exemplo: \"QEST_AAAAMM_99999.PDF\" )"), linha);
        // Appended in the order of Anexos(), which makes edNome(i) the name field of attachment i;
        // an index out of range gives null.
        m_nomes.append(nome);
        // Names the columns of the row that belong to this attachment. They differ between
        // attachments by the suffix alone, so a new one needs four columns that follow the same
        // pattern.
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_INFO");
        c.colunaNome = QStringLiteral("QEST_NOMEARQPDF_") + x;
        c.colunaArquivo = QStringLiteral("ARQDIGITAL_") + x;
        c.colunaTipo = QStringLiteral("TPARQDIGITAL_") + x;
        c.colunaId = QStringLiteral("ID_FX_ARQUIVO_") + x;
        // a fixed template: the user overwrites year, month and number by typing
        m_anexos->adiciona(c, nome, escolhe, ver, [] { return QStringLiteral("QEST_AAAAMM_00000.PDF"); });
    }

    // The flag is ignored, so both ways into an edit do the same. The captured scroll area is a
    // child of the record panel, not a local object, and still exists when the handler runs.
    aoEntrarEdicao = [this, rolagem](bool) {
        m_anexos->iniciaEdicao();
        rolagem->verticalScrollBar()->setValue(0);
    };
    // The files go up before the row is written, because the new ids have to be in the row that is
    // saved. The tooltip cleared here is set again at the next change of index.
    validacoes = [this] {
        m_pergunta->setToolTip(QString());
        return m_anexos->envia();
    };
    // Comes after the attachments are registered and both handlers are assigned.
    m_anexos->instalaNaTela();
}

void TFrmRPPS_RN_Quest::showEvent(QShowEvent* e)
{
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Opening the dataset again then could disturb an edit in progress.
    if (!e->spontaneous()) {
        m_anexos->mostraIntegracao();
        m_rn.abre(*dataSet());
    }
    TFrmCadastroPrev::showEvent(e);
    // Runs after the dataset is open, so that the controls show its current row.
    m_vinculo->atualiza();
}

} // namespace orvek::entry
