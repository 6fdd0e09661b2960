// The pieces the strategic plan's files share (planoestrategico_comum.h): the
// family's findings, the monthly load, a row set by name and the follow-ups' month.
#include "generation/escritores/planoestrategico_comum.h"

#include "generation/framework/leiaute.h"
#include "generation/framework/tipocarga.h"

namespace planoestrategico {

// ---- Findings ---------------------------------------------------------------

const QString DicaPpaExecucao = QStringLiteral("Menu Aplic > Lançamento Manual > 17 - PPA > Percentual Atualizado");

const TTabelaAchados& AchadosPlano()
{
    static const TTabelaAchados tabela = {
        {QStringLiteral("PPA_EXECUCAO.00001"), QStringLiteral("ARQUIVO NÃO ENCONTRADO"), QStringLiteral("E"), DicaPpaExecucao},
        // The exchange file is there but cannot be read as a packet of its fields.
        {QStringLiteral("PPA_EXECUCAO.00002"), QStringLiteral("ARQUIVO INVÁLIDO"), QStringLiteral("E"), DicaPpaExecucao},
        {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM.00001"), QStringLiteral("Quantidade no mês"), QStringLiteral("A"),
         QStringLiteral("Verifique em Módulo PPA > Programa: %1 alterar quantidades da Meta: %2")},
        {QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001"), QStringLiteral("Nome do Arquivo PDF em branco"),
         QStringLiteral("A"), QStringLiteral("Completar em Configurações > Lançamentos Manuais > Relacionar PDF > Programas")},
    };
    return tabela;
}

bool cargaMensal(const TContextoRodada& rod)
{
    return rod.tipoCarga == TiposCarga::CargaMensal;
}

// One row, each field set by name.
void preencher(DataPacket& saida, std::initializer_list<std::pair<const char*, QString>> campos)
{
    const int r = saida.appendRow();
    for (const auto& [campo, valor] : campos)
        Definir(saida, r, campo, valor);
}

// The follow-ups are the exercise's: "12" in December, "99" otherwise. Their
// queries hold only in December; outside it the goals' and objectives' files
// are left out where the year says so (RegistrarEscritoresPlanoEstrategico),
// and the indicators' is finished without rows.
QString mesAcompanhamento(const TContextoRodada& rod)
{
    return rod.mesTexto.trimmed() == QLatin1String("12") ? QStringLiteral("12") : QStringLiteral("99");
}

} // namespace planoestrategico
