// The contribution screens reach the manual-entry list and the start-up order.
#include "entry/pension/ui/telascontribuicoes.h"

#include "app/ordemcriacao.h"
#include "app/ui/frmlancmanualtelas.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_telascontribuicoes {

using namespace orvek::app;

TEST(TelasContribuicoesRPPS, ListaManualEOrdemDeCriacao)
{
    orvek::entry::RegistraTelasContribuicoesRPPS();
    for (const char* c : {"TFrmRPPSDevidoPago", "TFrmRPPSParc", "TFrmRPPSParcMov", "TfrmRPPSAporte", "TfrmRPPSAportePago",
                          "TfrmRPPSDevidoAnulado", "TFrmRPPSTaxa", "TFrmRPPSFolha", "TFrmRPPSAtuarial"})
        EXPECT_TRUE(bool(ui::FabricaTelaManual(QLatin1String(c)))) << c;
    orvek::entry::registraInstanciasContribuicoesRPPS();
    int posicao = 14;
    for (const char* c :
         {"TfrmRPPSAporte", "TfrmRPPSAportePago", "TfrmLocAporte", "TfrmRPPSDevidoAnulado", "TfrmLocRPPSDevido"}) {
        EXPECT_EQ(OrdemCriacao::posicao(QLatin1String(c)), posicao++) << c;
        EXPECT_TRUE(OrdemCriacao::instancia().registrado(QLatin1String(c))) << c;
    }
}

} // namespace teste_telascontribuicoes
