#pragma once
// The entity's permanent assets held at the end of the month with their values
// (RELACAO_BENS_PATRIMONIAIS), the month's asset movements by kind and type
// (RELACAO_BENS_MOVIMENTACAO), and the month's requests of advances and per
// diems (SOLICITACAO), for the assets load.
#include "generation/escritores/comum.h"
#include "generation/framework/dmarqs.h"

#include <QDate>
#include <QPair>

#include <optional>

const QList<PacketField>& LayoutRelacaoBensPatrimoniais();
const QList<PacketField>& LayoutRelacaoBensMovimentacao();
const QList<PacketField>& LayoutSolicitacao();

// The asset code as the court reads it. Without the option, the code zero-filled
// to 20; with it (CkNumeroBemMovelDiferenciado "S") ten zeros, the asset type's
// prefix (1: 103, 2: 104, 3: 101, 4: 102) and the code's last six digits
// zero-filled to seven; no code for another type.
std::optional<QString> CodigoBemPatrimonial(const QString& codigo, const QString& tipo, bool diferenciado);

// What a year's layout lists as its assets.
struct TParametrosPatrimonio {
    // The assets incorporated in the month (an acquisition movement booked in it,
    // acquired by its end), at their acquisition value, those worth nothing left
    // out unreported; otherwise the stock held at the end of the month, valued by
    // its movements.
    bool bensIncorporadosNoMes = false;
    // With the assets incorporated in the month: January first lists the opening
    // position, every asset acquired before the 1st and not written off before it,
    // valued by the sum of its acquisitions, transfers and revaluations booked before
    // it; a negative value is reported as .00005 "Valor Líquido Contábil".
    bool posicaoInicialEmJaneiro = false;
    // RELACAO_BENS_MOVIMENTACAO takes the movements dated in the month (DATA_MOV);
    // otherwise those booked in it (DT_CONTABIL).
    bool movimentacaoPelaDataDoMovimento = false;
    // RELACAO_BENS_MOVIMENTACAO also sends the assets of the accounts beginning 1232106
    // as immovable (kind 2), as every account beginning 1232 or 124; off, those are left out.
    bool movimentacaoComConta1232106 = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("bensIncorporadosNoMes", &TParametrosPatrimonio::bensIncorporadosNoMes);
        v("posicaoInicialEmJaneiro", &TParametrosPatrimonio::posicaoInicialEmJaneiro);
        v("movimentacaoPelaDataDoMovimento", &TParametrosPatrimonio::movimentacaoPelaDataDoMovimento);
        v("movimentacaoComConta1232106", &TParametrosPatrimonio::movimentacaoComConta1232106);
    }

    bool operator==(const TParametrosPatrimonio&) const = default;
};

TEscritorTabela EscritorRelacaoBensPatrimoniais(const TDmArqs& modulo, const TParametrosPatrimonio& parametros = {});
TEscritorTabela EscritorRelacaoBensMovimentacao(const TDmArqs& modulo, const TParametrosPatrimonio& parametros = {});
// `desdobrosDiaria36`: the details of element 36 that are per diems (type 1), not advances (type 2).
TEscritorTabela EscritorSolicitacao(const TDmArqs& modulo, const QStringList& desdobrosDiaria36 = DesdobrosDiariaPadrao());

void RegistrarEscritoresPatrimonio(TRegistroEscritores& registro, int ano, const TParametrosPatrimonio& parametros = {},
                                   const QStringList& desdobrosDiaria36 = DesdobrosDiariaPadrao());
