#include "generation/y2024/dmarqs2024.h"

#include "generation/framework/tipocarga.h"
#include "generation/y2025/dmarqs2025.h"

TDmArqs_2024::TDmArqs_2024(const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(Ano().politica, Ano().despacho, ambiente, owner)
{
    RegistrarEscritores(ambiente.registro ? *ambiente.registro : TRegistroEscritores::Global());
}

// The 2025 value with what the 2024 layout does otherwise, one difference a line.
const TAnoLayout& TDmArqs_2024::Ano()
{
    static const TAnoLayout valor = [] {
        TAnoLayout v = TDmArqs_2025::Ano();

        // Year policy.
        TPoliticaAno& p = v.politica;
        p.ano = 2024;
        // Attachments come from the database's BLOB columns only: neither integration row counts.
        p.anoMinimoDbAnexos.clear();
        p.anoMinimoFluxo.clear();
        // The bids' dates never come from the notice's publication.
        p.leDataEdital = false;

        // Dispatch: the 2025 lists, but for the initial load, which sends the contributions due
        // in place of their restatement, and the periodic contributions' inscriptions last.
        TTabelaDespacho& d = v.despacho;
        d[TiposCarga::CargaInicial] =
            ComArquivos(SemArquivos(d.value(TiposCarga::CargaInicial), {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT")}),
                        {{QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"), escritor("RPPS_CONTRIB_PREVID_DEVIDO")},
                         {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), escritor("RPPS_APORTE_PERIODICO_INSCRIC")}});

        // The form offers the files the 2024 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
        return v;
    }();
    return valor;
}
