#pragma once
// The generator interface every layout year implements. The generation form
// fills the option record, gets a module from TDmGeracaoFactory, calls
// Gera_Arquivos and then reads the two counters.
#include "generation/framework/opcoesgeracao.h"

class IDmGeracao
{
public:
    virtual ~IDmGeracao() = default;

    // Runs one generation with the option record. Raises ErroGeracao (or lets a
    // database error through) when the run stops; the counters stay readable.
    virtual bool Gera_Arquivos(const TOpcoesGeracao& Dados) = 0;
    // Errors recorded in the run.
    virtual int GetQuantidadeErrosGeral() const = 0;
    // Warnings recorded in the run.
    virtual int GetQuantidadeAdvertenciasGeral() const = 0;
    // After the run, also a failed one: its folder holds exactly a vouched packet and may be
    // sent as it is.
    virtual bool PastaProntaParaEnvio() const { return false; }
};
