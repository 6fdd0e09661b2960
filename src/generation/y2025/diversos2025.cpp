#include "generation/y2025/grupos2025.h"

#include "generation/escritores/adiantamento.h"
#include "generation/escritores/conselhos.h"
#include "generation/escritores/diaria.h"
#include "generation/escritores/licitacao.h"
#include "generation/escritores/patrimonio.h"
#include "generation/escritores/prestacao.h"
#include "generation/framework/registroescritores.h"

void RegistrarDiversos2025(TRegistroEscritores& familias, QStringList& tags)
{
    // Advances and their accounts are written as in 2026.
    RegistrarEscritoresAdiantamento(familias, 2025);
    RegistrarEscritoresPrestacao(familias, 2025);
    // A payroll number without digits names the per-diem beneficiary by the CPF.
    TParametrosDiaria diaria;
    diaria.cpfSemDigitos = true;
    RegistrarEscritoresDiaria(familias, 2025, diaria);
    // The members' record ends at the PDF name, empty; no document goes beside it.
    TParametrosConselhos conselhos;
    conselhos.membroComAnexos = false;
    RegistrarEscritoresConselhos(familias, 2025, conselhos);
    // The assets incorporated in the month, at their acquisition value.
    TParametrosPatrimonio patrimonio;
    patrimonio.bensIncorporadosNoMes = true;
    RegistrarEscritoresPatrimonio(familias, 2025, patrimonio);
    // The bid family holds the planning files; 2025 takes only those from here.
    RegistrarEscritoresLicitacao(familias, 2025);
    // CONSELHO_MUNICIPAL, DOCUMENTO_DIVERSO, DOCUMENTO_DIVERSO_PUBLICACAO and
    // PROCESSO_LICITATORIO_LIMITES come from the acts family, registered for the year.
    tags << QStringLiteral("ADIANTAMENTO") << QStringLiteral("DEVOLUCAO_ADIANTAMENTO")
         << QStringLiteral("PRESTACAO_ZIDUZE_ADIANTAMENTO") << QStringLiteral("PRESTACAO_ZIDUZE_ADIANT_DOC")
         << QStringLiteral("DIARIA") << QStringLiteral("ANULACAO_ESTORNO_DIARIA")
         << QStringLiteral("PRESTACAO_ZIDUZE_DIARIA") << QStringLiteral("CONSELHO_MUNICIPAL")
         << QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL") << QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL")
         << QStringLiteral("DOCUMENTO_DIVERSO") << QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")
         << QStringLiteral("PROCESSO_LICITATORIO_LIMITES") << QStringLiteral("PROC_LICIT_PLANEJAMENTO")
         << QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO") << QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO")
         << QStringLiteral("RELACAO_BENS_PATRIMONIAIS") << QStringLiteral("RELACAO_BENS_MOVIMENTACAO")
         << QStringLiteral("SOLICITACAO");
}
