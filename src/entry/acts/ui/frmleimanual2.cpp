/*
 * Implements the manual entry screen for laws and registers this and the other act screens by
 * class name. The constructor hands the configuration to the shared base, adds the record rows in
 * screen order and sets the hooks the base calls while editing and saving. The Natureza list and
 * the portal box are not bound to fields, so code here moves their values to and from Cds.
 * RegistraTelasAtos stores factories that build a screen on request and, where it needs one, give
 * it the court program's folder.
 */
#include "entry/acts/ui/frmleimanual2.h"

#include "entry/acts/ui/frmbconoficial.h"
#include "entry/acts/ui/frmconselho.h"
#include "entry/acts/ui/frmconselhomembro.h"
#include "entry/acts/ui/frmconselhomunicipal.h"
#include "entry/acts/ui/frmconselhoreuniao2.h"
#include "entry/acts/ui/frmconsorcio.h"
#include "entry/acts/ui/frmdecretolegislativo.h"
#include "entry/acts/ui/frmdecretomanual2.h"
#include "entry/acts/ui/frmestimativa.h"
#include "entry/acts/ui/frmppaexecucao.h"
#include "entry/acts/ui/frmsci.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/ordemcriacao.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The table name also serves the base for the list's SQL and for the name of the surrogate key,
// PK_ZOVEV_LEI. `exigidos` stays empty, so the base marks no column as required and missing values
// are left to the checks in `verifica`.
ConfigAtoManual configLei()
{
    ConfigAtoManual c;
    c.classe = QStringLiteral("TFrmLeiManual2");
    c.titulo = QStringLiteral("Lançamento Manual de Leis");
    c.tabela = QStringLiteral("ZOVEV_LEI");
    c.colunaFiltro = QStringLiteral("LEI_NUMERO");
    c.ordem = QStringLiteral(" ORDER BY EMPRESA, LEI_ANO, LEI_NUMERO");
    c.rotuloFiltro = QStringLiteral("Lei:");
    c.pastaAnexo = QStringLiteral("ZOVEV_LEI");
    c.exemploNome = QStringLiteral("LEI_AAAAMM_99999.PDF");
    // a failed insert is most often the sequence lagging behind the stored codes
    c.erroGravar = QStringLiteral("Erro ao Gravar o Registro!!!\rClique com o botão direito do mouse e \rAtualizar Sequência "
                                  "Interna da Tabela de Leis !\rApós, refaça a operação !");
    c.campoCadastro = QStringLiteral("DATACADASTRO");
    c.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                 {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei"), {}, false},
                 {QStringLiteral("LEI_ANO"), QStringLiteral("Ano Lei"), {}, false},
                 {QStringLiteral("ESFERA"), QStringLiteral("Esfera"), {}, false},
                 {QStringLiteral("NATUREZA"), QStringLiteral("Natureza"), {}, false},
                 {QStringLiteral("DATAAPROVACAO"), QStringLiteral("Data Aprovação"), {}, false},
                 {QStringLiteral("LEI_ALTERA"), QStringLiteral("Altera Lei ?"), {}, false},
                 {QStringLiteral("LEI_NUMEROALT"), QStringLiteral("Lei Alterada"), {}, false},
                 {QStringLiteral("LEI_ANOALT"), QStringLiteral("Ano Lei Alt."), {}, false},
                 {QStringLiteral("LEI_TIPOALTERA"), QStringLiteral("Tipo Alteração"), {}, false}};
    return c;
}

} // namespace

TFrmLeiManual2::TFrmLeiManual2(TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmLeiDecretoBase(configLei(), conn, parent, integra)
{
    // Until the factory replaces this, the folder is empty and Natureza is shown without items.
    pastaAplic = [] { return QString(); };
    connect(btnImportar(), &QPushButton::clicked, this, [this] { protegido([this] { BtnImportarClick(); }); });

    auto* acao = new QAction(QStringLiteral("Atualizar Sequência Interna da Tabela de Leis"), this);
    acao->setObjectName(QStringLiteral("AtualizarSequnciadoArquivo1"));
    connect(acao, &QAction::triggered, this, [this] { protegido([this] { AtualizarSequnciadoArquivo1Click(); }); });
    addAction(acao);
    // With this policy a right click lists the widget's actions, which is how the user reaches the
    // sequence update that the save's error message asks for.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    entidade();
    numero(QStringLiteral("Lei"), QStringLiteral("LEI_NUMERO"));
    // The LEI_ANOALT edit is built further down; completaAno only keeps its name. Leaving the
    // law's year with the altered year empty writes "0000" there, even for a law that alters no
    // other.
    completaAno(texto(QStringLiteral("Ano Lei"), QStringLiteral("LEI_ANO")), QStringLiteral("LEI_ANOALT"));
    const QStringList esferas{QStringLiteral("1-Federal"), QStringLiteral("2-Estadual"), QStringLiteral("3-Municipal")};
    lista(QStringLiteral("Esfera"), QStringLiteral("ESFERA"), esferas, esferas); // the item text is stored
    // "Natureza": its items come from the court table on show
    m_natureza = new QComboBox(painelRegistro());
    m_natureza->setObjectName(QStringLiteral("dbNATUREZA"));
    registraExtra(QStringLiteral("NATUREZA"), m_natureza);
    formulario()->addRow(QStringLiteral("Natureza"), m_natureza);
    // `activated` comes only from the user's choice, not from setCurrentIndex, so showing a
    // record's value in mostraNatureza never writes back to the dataset.
    connect(m_natureza, &QComboBox::activated, this, [this](int i) {
        if (Cds.active() && i >= 0)
            Cds.setValue(QStringLiteral("NATUREZA"), m_natureza->itemText(i));
    });
    auto mostraNatureza = [this] {
        const QString v = Cds.active() ? Cds.value(QStringLiteral("NATUREZA")).toStringOrEmpty() : QString();
        // findText gives -1 for a text that is not among the items. The combo then shows nothing
        // selected, while the stored value stays in the record until the user picks another.
        m_natureza->setCurrentIndex(m_natureza->findText(v));
    };
    // Both signals are needed: one follows the move to another row, the other a change of state on
    // the same row, such as entering or leaving edit.
    connect(&Cds, &TClientDataSet::currentChanged, this, mostraNatureza);
    connect(&Cds, &TClientDataSet::stateChanged, this, mostraNatureza);
    data(QStringLiteral("Dt da Lei/Aprovação"), QStringLiteral("DATAAPROVACAO"));
    const QStringList sn{QStringLiteral("S"), QStringLiteral("N")};
    lista(QStringLiteral("Altera Lei"), QStringLiteral("LEI_ALTERA"), sn, sn);
    texto(QStringLiteral("Lei Alterada"), QStringLiteral("LEI_NUMEROALT"));
    QLineEdit* anoAlt = texto(QStringLiteral("Lei Ano Alt."), QStringLiteral("LEI_ANOALT"));
    connect(anoAlt, &QLineEdit::editingFinished, this, [this] { protegido([this] { dbLEI_ANOALTExit(); }); });
    const QStringList tipos{QStringLiteral("1-Revogada"), QStringLiteral("2-Alterada")};
    lista(QStringLiteral("Tipo Alteração"), QStringLiteral("LEI_TIPOALTERA"), tipos, tipos);
    data(QStringLiteral("Data de Publicação"), QStringLiteral("LEI_DATAPUBLICACAO"));
    texto(QStringLiteral("Local de Publicação"), QStringLiteral("LEI_VEICCOMUNICACAO"));
    data(QStringLiteral("Data do Cadastro"), QStringLiteral("DATACADASTRO"));
    texto(QStringLiteral("Limites de Licitação para Lei Específica do município ou à Lei 8.666/93"),
          QStringLiteral("LIMLIC_COD"));
    // The name is formed when the attachment asks for it, from the text on the screen at that
    // moment and not from the dataset. The static_cast relies on these three rows being built as
    // line edits; giving one of them another kind of control means changing this too.
    adicionaAnexo([this]() -> QString {
        auto txt = [this](const char* c) { return static_cast<QLineEdit*>(controle(QLatin1String(c)))->text(); };
        return NomeArquivoLei(txt("LEI_ANO"), txt("DATAAPROVACAO"), txt("LEI_NUMERO"));
    });
    adicionaPublicar();
    texto(QStringLiteral("Descrição Resumida para Apresentar no Portal de Transparência"),
          QStringLiteral("RESUMO_PUBLICACAO"));

    aoEditar = [this](bool novo) {
        if (novo)
            cbPublicar()->setChecked(false);
        else
            Ajuste_Publicacao();
    };
    // The first fault found is the one shown. The search for a repeated law comes second and so
    // runs only for a record that has passed VerificaLei, whose result also depends on the portal
    // box.
    verifica = [this]() -> std::optional<FaltaCadastro> {
        if (std::optional<FaltaCadastro> falta = VerificaLei(Cds, cbPublicar()->isChecked()))
            return falta;
        return VerificaLeiRepetida(m_conn, Cds);
    };
    // The row must still be in edit here. An unticked box stores "N", not null.
    antesDoPost = [this] {
        Cds.setValue(QStringLiteral("PUBLICAR"), cbPublicar()->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    };
    // The act is already committed when this runs, so an error in PublicarLei does not undo the
    // save, and the box then stays ticked. With the box unticked nothing is sent and nothing
    // already published is withdrawn here.
    aposCommit = [this] {
        if (!cbPublicar()->isChecked())
            return;
        PublicarLei(m_conn, Cds, usuario ? usuario() : QString(), baixaArquivo);
        cbPublicar()->setChecked(false);
    };
}

// The items are read again on each show made by the program, and the combo is cleared first so
// that they are not doubled. They are filled before the base's part of the show, which refreshes
// the bound controls. An error while reading leaves m_itensNatureza with its former content.
void TFrmLeiManual2::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        protegido([this] {
            const QString pasta = pastaAplic ? pastaAplic() : QString();
            m_itensNatureza = pasta.isEmpty() ? QStringList() : ItensNatureza(pasta);
        });
        m_natureza->clear();
        m_natureza->addItems(m_itensNatureza);
    }
    TFrmLeiDecretoBase::showEvent(e);
}

void TFrmLeiManual2::BtnImportarClick()
{
    // The import takes its "Outros" item from the list loaded on show. The list page is reloaded
    // only if the returned value is above zero, and with whatever filter is in the edit at that
    // time.
    if (ImportarLeis(m_conn, ItemNaturezaOutros(m_itensNatureza)) > 0)
        btnPesquisaClick();
}

void TFrmLeiManual2::AtualizarSequnciadoArquivo1Click()
{
    AtualizarSequenciaLeis(m_conn);
}

// Checks the altered law against the law being entered, using the texts on the screen. A refusal
// clears only the year, in the edit and in the field, and sends the focus back to the altered
// law's number, which keeps its text. While browsing it does nothing, since there is no edit to
// correct.
void TFrmLeiManual2::dbLEI_ANOALTExit()
{
    auto* alt = qobject_cast<QLineEdit*>(controle(QStringLiteral("LEI_ANOALT")));
    if (!alt || !Cds.active() || Cds.state() == DsState::Browse)
        return;
    auto txt = [this](const char* c) { return static_cast<QLineEdit*>(controle(QLatin1String(c)))->text(); };
    // An empty optional means the altered law is accepted; otherwise it holds the message to show.
    const std::optional<QString> msg
        = VerificaLeiAlterada(m_conn, txt("LEI_NUMERO"), txt("LEI_ANO"), txt("LEI_NUMEROALT"), alt->text());
    if (!msg)
        return;
    MensagemOK(*msg, MsgTipo::Personalizado);
    alt->clear();
    Cds.setValue(QStringLiteral("LEI_ANOALT"), fb::Value());
    if (QWidget* w = controle(QStringLiteral("LEI_NUMEROALT")))
        w->setFocus();
}

// Blanks around the stored value are ignored but case is not: "S " ticks the box, while "s", "N"
// and null leave it unticked.
void TFrmLeiManual2::Ajuste_Publicacao()
{
    cbPublicar()->setChecked(Cds.value(QStringLiteral("PUBLICAR")).toStringOrEmpty().trimmed() == QLatin1String("S"));
}

namespace {

// The main form's check of the court program's folder (it shows its own warnings).
QString pastaDoPrograma()
{
    // The main form is found by its class name in the creation registry. If it is absent or of
    // another type, the folder is empty, just as with the screen's default.
    auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
    return f ? f->VerSeTemProgAplic() : QString();
}

} // namespace

// Each factory reads DM when its screen is opened, not at registration, so DM must exist by then.
// The name given is the key under which the screen is registered and has to match what the caller
// asks for.
void RegistraTelasAtos()
{
    using ui::RegistraTelaManual;
    // This screen gets only the connection, because its base builds a record chain of its own.
    RegistraTelaManual(QStringLiteral("TFrmLeiManual2"), [](QWidget* dono) -> QWidget* {
        auto* t = new TFrmLeiManual2(DM->Conexao, dono);
        t->pastaAplic = pastaDoPrograma;
        return t;
    });
    RegistraTelaManual(QStringLiteral("TFrmDecretoManual2"),
                       [](QWidget* dono) -> QWidget* { return new TFrmDecretoManual2(DM->Conexao, dono); });
    // Here the dataset comes from the data module's chains by name, so a renamed chain has to be
    // renamed here as well.
    RegistraTelaManual(QStringLiteral("TFrmEstimativa"), [](QWidget* dono) -> QWidget* {
        auto* t = new TFrmEstimativa(DM->Cadeias().cds(QStringLiteral("CdsEstimativa")), DM->Conexao, dono);
        t->pastaAplic = pastaDoPrograma;
        return t;
    });
    RegistraTelaManual(QStringLiteral("TFrmPPAExecucao"),
                       [](QWidget* dono) -> QWidget* { return new TFrmPPAExecucao(DM->Conexao, dono); });
    RegistraTelaManual(QStringLiteral("TFrmConselho"), [](QWidget* dono) -> QWidget* {
        auto* t = new TFrmConselho(DM->Cadeias().cds(QStringLiteral("CdsConselho")), DM->Conexao, dono);
        t->pastaAplic = pastaDoPrograma;
        return t;
    });
    RegistraTelaManual(QStringLiteral("TFrmConselhoMembro"), [](QWidget* dono) -> QWidget* {
        return new TFrmConselhoMembro(DM->Cadeias().cds(QStringLiteral("CdsMembro")), DM->Conexao, dono);
    });
    RegistraTelaManual(QStringLiteral("TFrmConselhoReuniao2"),
                       [](QWidget* dono) -> QWidget* { return new TFrmConselhoReuniao2(DM->Conexao, dono); });
    // This screen asks for the same CdsConselho and CdsMembro names as the separate council and
    // member screens, so a change to those chains concerns all three.
    RegistraTelaManual(QStringLiteral("TFrmConselhoMunicipal"), [](QWidget* dono) -> QWidget* {
        auto* t = new TFrmConselhoMunicipal(DM->Cadeias().cds(QStringLiteral("CdsConselho")),
                                            DM->Cadeias().cds(QStringLiteral("CdsMembro")),
                                            DM->Cadeias().cds(QStringLiteral("CdsReuniao")), DM->Conexao, dono);
        t->pastaAplic = pastaDoPrograma;
        return t;
    });
    RegistraTelaManual(QStringLiteral("TFrmConsorcio"), [](QWidget* dono) -> QWidget* {
        return new TFrmConsorcio(DM->Cadeias().cds(QStringLiteral("CdsConsorcio")), DM->Conexao, dono);
    });
    RegistraTelaManual(QStringLiteral("TFrmBcoNOficial"), [](QWidget* dono) -> QWidget* {
        return new TFrmBcoNOficial(DM->Cadeias().cds(QStringLiteral("CdsBco")), DM->Conexao, dono);
    });
    RegistraTelaManual(QStringLiteral("TFrmSci"), [](QWidget* dono) -> QWidget* {
        return new TFrmSci(DM->Cadeias().cds(QStringLiteral("CdsSci")), DM->Conexao, dono);
    });
    RegistraTelaManual(QStringLiteral("TFrmCiNormas"), [](QWidget* dono) -> QWidget* {
        auto* t = new TFrmCiNormas(DM->Cadeias().cds(QStringLiteral("CdsCiNormas")), DM->Conexao, dono);
        t->pastaAplic = pastaDoPrograma;
        return t;
    });
    RegistraTelaManual(QStringLiteral("TFrmCiPlano"), [](QWidget* dono) -> QWidget* {
        auto* t = new TFrmCiPlano(DM->Cadeias().cds(QStringLiteral("CdsCiPlano")), DM->Conexao, dono);
        t->pastaAplic = pastaDoPrograma;
        return t;
    });
    RegistraTelaManual(QStringLiteral("TFrmDecretoLegislativo"), [](QWidget* dono) -> QWidget* {
        return new TFrmDecretoLegislativo(DM->Cadeias().cds(QStringLiteral("CdsDecLeg")), DM->Conexao, dono);
    });
}

} // namespace orvek::entry
