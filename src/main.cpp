#include "app/basedados.h"
#include "app/inicio.h"
#include "app/classecadcli.h"
#include "app/ordemcriacao.h"
#include "app/ui/excecaoapp.h"
#include "app/ui/frmconfiggeral.h"
#include "app/ui/frmempresa.h"
#include "app/ui/frmlancmanual.h"
#include "app/ui/frmprincipal.h"
#include "generation/ui/frmgeraaplic.h"

// Every subsystem joins the start-up creation order here, where all of them are linked; the
// order itself is fixed by the table of app/ordemcriacao.h, whatever the order of these calls.
static void registraObjetosDeInicio()
{
    orvek::app::registraTDM();
    orvek::app::registraTFrmPrincipalOV8();
}

// The screens of the later layers that the main form's menu opens.
static void registraAcoesMenu()
{
    using namespace orvek::app;
    AcoesMenuPrincipal::registraFilho(QStringLiteral("Gerar XML"), [](QWidget* pai) -> QWidget* {
        if (!DM)
            return nullptr;
        TContextoFormGeracao c;
        c.conexao = &DM->Conexao.attachment();
        c.filtraDB = [](const QString& alias, const QString& conectivo) {
            return DM && DM->CadCli() ? DM->CadCli()->FiltraDB(alias, conectivo) : QString();
        };
        c.verSeTemProgAplic = [] {
            auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
            return f ? f->VerSeTemProgAplic() : QString();
        };
        return new TFrmGeraAplic(c, pai);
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
    AcoesMenuPrincipal::registraModal(QStringLiteral("Configurações Gerais"),
                                      [](QWidget* pai) { ui::AbreConfiguracoesGerais(pai); });
}

int main(int argc, char** argv)
{
    // The application object catches what an event handler lets escape; its handler is put in
    // force when the settings file is first located, before the first connection.
    TAplicacao app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(orvek::app::kTituloAplicacao));
    registraObjetosDeInicio();
    registraAcoesMenu();
    return orvek::app::executaPrograma(QApplication::arguments());
}
