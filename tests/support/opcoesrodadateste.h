#pragma once
// The options and the environment of a module's run in the framework's tests (header-only):
// what the form gives every run of a load, the files left for the case to select, and the
// environment over the case's own base, progress, log, hash list and registry.
#include "generation/framework/ambientegeracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/framework/opcoesgeracao.h"

#include <QString>

namespace rodadateste {

// A run of `tipo` for entity 1 into the folder `pasta` (with its trailing separator), on day
// `dia` of month `mes` of 2026, every situation off.
inline TOpcoesGeracao OpcoesDaRodada(const QString& tipo, const QString& pasta, const QString& dia, const QString& mes)
{
    TOpcoesGeracao o;
    o.SetValor(QStringLiteral("TIPOARQ"), tipo);
    o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    o.SetValor(QStringLiteral("PATHXML"), pasta);
    o.SetValor(QStringLiteral("DIA"), dia);
    o.SetValor(QStringLiteral("MES"), mes);
    o.SetValor(QStringLiteral("ANO"), QStringLiteral("2026"));
    o.SetValor(QStringLiteral("Situacoes"), QStringLiteral("0000000000000"));
    return o;
}

// The same, signed, with files of no rows written or not (`semRegistros` "S" or "N"), and every
// file of the load unselected.
inline TOpcoesGeracao OpcoesSemArquivos(const QString& tipo, const QString& pasta, const QString& dia, const QString& mes,
                                        const QString& semRegistros)
{
    TOpcoesGeracao o = OpcoesDaRodada(tipo, pasta, dia, mes);
    o.SetValor(QStringLiteral("GerarSemRegistros"), semRegistros);
    o.SetValor(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
    const QString prefixo = TiposCarga::Prefixo(tipo);
    for (const QString& f : TOpcoesGeracao::NomesFlags())
        if (f.startsWith(prefixo))
            o.SetFlag(f, false);
    return o;
}

// `ambiente` over the run's own objects.
inline void LigarAmbiente(TAmbienteGeracao& ambiente, IBaseGeracao& base, IProgressoGeracao& progresso, TLogGeracao& log,
                          TListaHash& hash, TRegistroEscritores& registro)
{
    ambiente.base = &base;
    ambiente.progresso = &progresso;
    ambiente.log = &log;
    ambiente.hash = &hash;
    ambiente.registro = &registro;
}

// The partition condition of every query of a run in partition 3.
inline QString FiltroDaParticao3(const QString& alias, const QString& conectivo)
{
    return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
}

} // namespace rodadateste
