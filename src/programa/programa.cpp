#include "programa/programa.h"

#include "annexes/udmanexos.h"
#include "annexes/ui/uanexos.h"
#include "annexes/ui/uselveracidade.h"
#include "annexes/ui/uobservacoes.h"
#include "app/ui/visualizarelatorio.h"
#include "app/basedados.h"
#include "app/inicio.h"
#include "app/classecadcli.h"
#include "app/ordemcriacao.h"
#include "app/ui/excecaoapp.h"
#include "app/ui/frmconfiggeral.h"
#include "app/ui/frmempresa.h"
#include "app/ui/frmlancmanual.h"
#include "app/ui/frmprincipal.h"
#include "app/dataset/datasetcontext.h"
#include "app/logging/dados_log.h"
#include "app/shared/pastas.h"
#include "app/telemetry/googleanalytics.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/caracteresgravacao.h"
#include "app/ui/tamanhotela.h"
#include "app/ui/traducoesqt.h"
#include "components/ui/efoccol.h"
#include "components/ui/expstyle.h"
#include "docflow/udmintegra.h"
#include "entry/pension/dminvestimentos.h"
#include "entry/pension/tdmrn.h"
#include "entry/pension/ui/frmprev.h"
#include "entry/pension/ui/frmrppsdocumento.h"
#include "entry/pension/ui/frmrppsimportar.h"
#include "entry/pension/ui/frmrppsinvestimento.h"
#include "entry/pension/ui/telascontribuicoes.h"
#include "entry/acts/ui/frmdividapublica.h"
#include "entry/acts/ui/frmdividasaldo.h"
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frmimportarqor.h"
#include "entry/acts/ui/frmdocumentosdiversos.h"
#include "entry/acts/ui/frmproclicitplan.h"
#include "entry/acts/ui/frmremresp.h"
#include "entry/acts/ui/frmresp.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "entry/acts/ui/frmleimanual2.h"
#include "docflow/ui/filecontrol.h"
#include "docflow/ui/frmrelacionapdf.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/criterios.h"
#include "generation/ui/frmgeraaplic.h"
#include "generation/y2020/dmarqs2020.h"
#include "platform/fb/motor.h"
#include "platform/fb/sinais.h"
#include "rules/chart/udmpcasp.h"
#include "rules/sources/verificacoescadastro.h"
#include "tools/ui/frmajustes.h"
#include "tools/ui/correlacoes.h"
#include "tools/ui/editorescodigo.h"
#include "tools/ui/editoresmodo.h"
#include "tools/ui/frmcontratoinicial.h"
#include "tools/ui/frmlrf2020.h"
#include "tools/ui/frmmatricula.h"
#include "tools/ui/frmnoticias.h"
#include "tools/ui/frmconfigreceita.h"
#include "tools/ui/frmrelacionarbaixa.h"
#include "tools/ui/frmrequisicao.h"
#include "tools/ui/frmvalidachavenfe.h"
#include "tools/ui/frmimportaxls.h"
#include "tools/ui/frmvisualiza.h"

#include <QApplication>

#include <memory>

namespace {

// The creation order keeps QObjects; the data modules that are plain classes ride in one.
template <typename T>
class ModuloInicial : public QObject
{
public:
    explicit ModuloInicial(std::unique_ptr<T> modulo) : m_modulo(std::move(modulo)) {}

private:
    std::unique_ptr<T> m_modulo;
};

// The audit log follows the session user and the partition structure of the main data module
// (the partition itself is the unit of work the apply hands it).
QObject* criaTdmLog()
{
    auto log = std::make_unique<TdmLog>();
    ContextoLog& c = log->contexto();
    c.nomeUsuarioSessao = orvek::app::vZEVA_Usuario;
    c.estruturaDB = [] { return orvek::app::DM && orvek::app::DM->CadCli() && orvek::app::DM->CadCli()->EstruturaDB(); };

    // Page views start once the settings file is known and the session user is set; the
    // endpoint and the measurement ID are settings of its [analytics] section (none: nothing sent).
    AnalyticsContexto a;
    a.config.iniPath = orvek::pastas::LocalizaArquivoINI(QStringLiteral("ZEVA.INI"));
    a.appVersion = QApplication::applicationVersion();
    a.login = [] { return orvek::app::vZEVA_Login; };
    ConfiguraAnalytics(a);
    orvek::app::DatasetContext::instance().pageView = AnalyticsPageView;
    return new ModuloInicial<TdmLog>(std::move(log));
}

} // namespace

namespace orvek::programa {

std::function<void(orvek::relatorio::TRelatorio&)>& DestinoDasImpressoes()
{
    static std::function<void(orvek::relatorio::TRelatorio&)> destino;
    return destino;
}

} // namespace orvek::programa

namespace {

// A prepared report to its destination: the preview over the main form, unless a session's
// test takes it.
void mostraImpressao(orvek::relatorio::TRelatorio& relatorio)
{
    if (const auto& destino = orvek::programa::DestinoDasImpressoes()) {
        destino(relatorio);
        return;
    }
    VisualizaRelatorio(relatorio, true, qobject_cast<QWidget*>(orvek::app::OrdemCriacao::instancia().formularioPrincipal()));
}

} // namespace

// Every subsystem joins the start-up creation order here, where all of them are linked; the
// order itself is fixed by the table of app/ordemcriacao.h, whatever the order of these calls.
static void registraObjetosDeInicio()
{
    using orvek::app::OrdemCriacao;
    orvek::app::registraTDM();
    orvek::rules::registraTdmPCASP();
    // The fund-source validator the main data module makes on first use.
    orvek::rules::InstalaVerificacoesCadastro();
    orvek::app::registraTFrmPrincipalOV8();
    // The RN 12/2020 pension-fund data (position 11, after the main form).
    orvek::entry::registraTDMRN();
    // The bidding-plan modules (positions 20 to 22).
    orvek::entry::registraModulosProcLicitPlan();
    // The periodic-contribution and annulled-due screens with their pickers (positions 14-18).
    orvek::entry::registraInstanciasContribuicoesRPPS();
    orvek::entry::registraTDmInvestimentos(mostraImpressao);
    OrdemCriacao::instancia().registra(QStringLiteral("TdmLog"), criaTdmLog);
    // The report layouts and the annexes; their prints open the report preview over the main form.
    RegistraModulosAnexos(mostraImpressao);
    // The 2019-2020 generator made at start-up serves the criteria display of every exercise
    // (no run uses it: each run makes its own module); its window is the annexes' one.
    OrdemCriacao::instancia().registra(QStringLiteral("TDmArqs_2020"), [] { return new TDmArqs_2020(TAmbienteGeracao{}); });
    criterios::InstalarJanela([](const criterios::TJanela& j) { MostrarCriterios(j, QApplication::activeWindow()); });
    OrdemCriacao::instancia().registra(QStringLiteral("TdmIntegra"),
                                       [] { return new ModuloInicial<TdmIntegra>(std::make_unique<TdmIntegra>()); });
}

// The screens the manual-entry list opens by class name.
static void registraTelasManuais()
{
    orvek::app::ui::RegistraTelaManual(QStringLiteral("TFrmRelacionarPDF"),
                                       [](QWidget* dono) -> QWidget* { return new TFrmRelacionarPDF(dono); });
    orvek::tools::RegistraContratoInicial();
    // The court-code editors (the manual-entry list and the "Cad.Geral" and "Materiais" items).
    orvek::tools::RegistraEditoresCodigo();
    // "Dados Padrões" of 14.01 opens the observation window with its lines (no file named, so
    // "Alterar" stays offered as the screen has it).
    orvek::tools::InstalaObservacao([](QWidget* dono, const QString& titulo, const QStringList& linhas) {
        TFrmObservacoes f(dono);
        f.LbTitulo->setText(titulo);
        for (const QString& l : linhas)
            f.AdicionaLinha(l);
        f.exec();
    });
    orvek::tools::RegistraValidaChaveNFe();
    orvek::tools::RegistraEditoresModo();
    orvek::tools::RegistraRequisicaoEmpenho();
    orvek::tools::RegistraMatriculaFornecedor();
    orvek::tools::RegistraRelacionarBaixa();
    orvek::tools::RegistraConfigReceita();
    // The pension fund's monthly data (06.01-06.05) and the RN 12/2020 screens (30.01-30.15).
    orvek::entry::RegistraTelasPrev();
    orvek::entry::RegistraTelasRN();
    orvek::entry::RegistraTelasDocumentoRPPS();
    orvek::entry::RegistraTelasInvestimentoRPPS();
    orvek::entry::RegistraTelasImportarRPPS();
    orvek::entry::RegistraTelasContribuicoesRPPS();
    orvek::entry::RegistraTelasAtos();
    // Active debt (09.01, 09.02), public-debt balances and LDO risks (12.02, 13.00).
    orvek::entry::RegistraTelasDivida();
    orvek::entry::RegistraTelasImportarQOR();
    orvek::entry::RegistraTelasDividaPublica();
    orvek::entry::RegistraTelaDividaPublica();
    // Responsible officials, their remuneration and debt balances (11.01, 11.02, 11.05).
    orvek::entry::RegistraTelasResp();
    orvek::entry::RegistraTelasRemResp();
    orvek::entry::RegistraTelasProcLicitPlan();
    orvek::entry::RegistraTelaDocumentosDiversos();
    // The annex screen ("Anexos") and the justifications of documents not sent (15.04).
    RegistraTelasAnexos();
    RegistraTelasVeracidade();
}

// The criteria of a layout file, for every exercise, through the start-up generator module and
// over the exercise database of the main data module.
static void DemonstrarCriterioDoPrograma(const QString& arquivo)
{
    auto* modulo = qobject_cast<TDmArqs_2020*>(orvek::app::OrdemCriacao::instancia().objeto(QStringLiteral("TDmArqs_2020")));
    if (!modulo || !orvek::app::DM)
        throw ErroGeracao(QStringLiteral("A base de dados do exercício não está aberta."));
    TBaseGeracaoFb base(orvek::app::DM->Conexao.attachment());
    modulo->DemonstrarCriterio(arquivo, &base);
}

// The screens of the later layers that the main form's menu opens.
static void registraAcoesMenu()
{
    using namespace orvek::app;
    AcoesMenuPrincipal::registraFilho(QStringLiteral("Gerar XML"), [](QWidget* pai) -> QWidget* {
        return CriaGeracaoAplicDoPrograma(
            DM,
            []() -> QString {
                auto* f
                    = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
                return f ? f->VerSeTemProgAplic() : QString();
            },
            pai, DemonstrarCriterioDoPrograma);
    });
    AcoesMenuPrincipal::registraFilho(
        QStringLiteral("Entidades"), [](QWidget* pai) -> QWidget* { return ui::CriaFrmEntidade({}, pai); }, true);
    AcoesMenuPrincipal::registraFilho(QStringLiteral("Lançamento Manual"), [](QWidget* pai) -> QWidget* {
        ui::ContextoListaManual c;
        c.verSeTemProgAplic = [] {
            auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
            return f ? f->VerSeTemProgAplic() : QString();
        };
        return ui::CriaFrmListaManual(c, pai);
    });
    AcoesMenuPrincipal::registraFilho(QStringLiteral("LRF Cidadão"), [](QWidget* pai) -> QWidget* {
        return orvek::tools::CriaLRFCidadaoDoPrograma(DM, pai);
    });
    AcoesMenuPrincipal::registraModal(QStringLiteral("Atualizar Lcto Contábil"),
                                      [](QWidget* pai) { orvek::tools::AbreAjustesDoPrograma(DM, pai); });
    // The correlation screens of the "Configurações" group.
    orvek::tools::RegistraCorrelacoes();
    orvek::tools::RegistraNoticias();
    orvek::tools::RegistraVisualiza();
    orvek::tools::RegistraImportaXls();
    AcoesMenuPrincipal::registraModal(QStringLiteral("Configurações Gerais"),
                                      [](QWidget* pai) { ui::AbreConfiguracoesGerais(pai); });
}

namespace orvek::programa {

void RegistraPrograma()
{
    // every window opens on the screen, its grids' columns whole
    orvek::app::InstalaAjusteDasJanelas();
    // a character the database cannot store is named by the field's label on the screen
    orvek::app::InstalaRotulosDasTelas();
    InstalaFileManagerUi();
    registraObjetosDeInicio();
    registraAcoesMenu();
    registraTelasManuais();
}

} // namespace orvek::programa
