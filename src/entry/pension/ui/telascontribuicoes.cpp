/*
 * Ties the pension contribution screens to the two places that create them: the manual-entry list
 * and the start-up creation order. Both registrations store factories under class names and build
 * no screen themselves. A factory looks up its dataset and connection through DM when it runs, so
 * DM and its chains must exist by then, not at registration. A screen opened from the list gets
 * the caller's widget as parent, while the start-up ones get none.
 */
#include "entry/pension/ui/telascontribuicoes.h"

#include "entry/pension/ui/frmlocrpps.h"
#include "entry/pension/ui/frmrppsaporte.h"
#include "entry/pension/ui/frmrppsatuarial.h"
#include "entry/pension/ui/frmrppsdevidoanulado.h"
#include "entry/pension/ui/frmrppsdevidopago.h"
#include "entry/pension/ui/frmrppsparc.h"
#include "entry/pension/ui/frmrppstaxa.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/ordemcriacao.h"
#include "app/ui/frmlancmanualtelas.h"

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Finds a dataset of the main module's chains by name. The reference belongs to the chains, so a
// screen built on it must not outlive them.
TClientDataSet& cds(const char* nome)
{
    return DM->Cadeias().cds(QLatin1String(nome));
}

} // namespace

void RegistraTelasContribuicoesRPPS()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmRPPSDevidoPago"), [](QWidget* dono) -> QWidget* {
        // The only screen of this list that works on three datasets; the others take one each.
        return new TFrmRPPSDevidoPago(cds("CDSRPPSDevido"), cds("CDSRPPSPago"), cds("CDSRPPSDevidoAtual"), DM->Conexao, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TFrmRPPSParc"),
                           [](QWidget* dono) -> QWidget* { return new TFrmRPPSParc(cds("CdsRppsParc"), DM->Conexao, dono); });
    ui::RegistraTelaManual(QStringLiteral("TFrmRPPSParcMov"), [](QWidget* dono) -> QWidget* {
        return new TFrmRPPSParcMov(cds("CdsRppsParcMov"), DM->Conexao, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TfrmRPPSAporte"), [](QWidget* dono) -> QWidget* {
        return new TfrmRPPSAporte(cds("CdsRPPSAporte"), DM->Conexao, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TfrmRPPSAportePago"), [](QWidget* dono) -> QWidget* {
        return new TfrmRPPSAportePago(cds("CdsRPPSAportePago"), DM->Conexao, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TfrmRPPSDevidoAnulado"), [](QWidget* dono) -> QWidget* {
        return new TfrmRPPSDevidoAnulado(cds("CDSRPPSDevidoAnul"), DM->Conexao, dono);
    });
    for (const TelaTaxa& t : TelasTaxaFolha()) {
        // The factory keeps its own copy of the class name and finds the row again when it runs,
        // so it holds no reference to the loop variable.
        const QString classe = t.classe;
        ui::RegistraTelaManual(classe, [classe](QWidget* dono) -> QWidget* {
            for (const TelaTaxa& tela : TelasTaxaFolha())
                if (tela.classe == classe)
                    return new TFrmRPPSTaxa(tela, DM->Cadeias().cds(tela.cds), DM->Conexao, dono);
            // Reached only if no row carries the class any more; the caller then gets null instead
            // of a screen.
            return nullptr;
        });
    }
    ui::RegistraTelaManual(QStringLiteral("TFrmRPPSAtuarial"), [](QWidget* dono) -> QWidget* {
        return new TFrmRPPSAtuarial(cds("CDSRPPSAtuarial"), DM->Conexao, dono);
    });
}

void registraInstanciasContribuicoesRPPS()
{
    // The calls follow the creation order, positions 14 to 18. The two pickers take just the
    // connection, by address, and no dataset.
    OrdemCriacao& o = OrdemCriacao::instancia();
    o.registra(QStringLiteral("TfrmRPPSAporte"), [] { return new TfrmRPPSAporte(cds("CdsRPPSAporte"), DM->Conexao); });
    o.registra(QStringLiteral("TfrmRPPSAportePago"),
               [] { return new TfrmRPPSAportePago(cds("CdsRPPSAportePago"), DM->Conexao); });
    o.registra(QStringLiteral("TfrmLocAporte"), [] { return new TfrmLocAporte(&DM->Conexao); });
    o.registra(QStringLiteral("TfrmRPPSDevidoAnulado"),
               [] { return new TfrmRPPSDevidoAnulado(cds("CDSRPPSDevidoAnul"), DM->Conexao); });
    o.registra(QStringLiteral("TfrmLocRPPSDevido"), [] { return new TfrmLocRPPSDevido(&DM->Conexao); });
}

} // namespace orvek::entry
