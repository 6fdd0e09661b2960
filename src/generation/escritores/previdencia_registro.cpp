// The pension-fund files of a layout year, each with its writer, and their
// registration under the year.
#include "generation/escritores/previdencia_comum.h"

#include "generation/escritores/comum.h"

#include "generation/framework/errogeracao.h"

namespace previdencia {

namespace {

using TFabrica = TEscritorTabela (*)(const TParametrosPrevidencia&);

// A writer the layouts agree on.
template <TEscritorTabela (*F)()>
TEscritorTabela comum(const TParametrosPrevidencia&)
{
    // F is a template argument, not a captured value, so each instantiation is an ordinary
    // function whose address fits TFabrica; the parameters are dropped here.
    return F();
}

// The listing, the lookup by tag and the registration all walk this one table, so an entry added
// here reaches all three. An entry whose writer takes no parameters must go through comum to have
// the TFabrica signature.
const QList<QPair<QString, TFabrica>>& fabricas()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A list of pairs keeps the written order, which a map sorted by tag would lose.
    static const QList<QPair<QString, TFabrica>> f = {
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), &escritorDevido},
        {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), &escritorAtualMulta},
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"), &escritorAnulacaoDevido},
        {QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"), &escritorPago},
        {QStringLiteral("RPPS_INVESTIMENTO"), &escritorInvestimento},
        {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), &escritorInvestimentoDocumento},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"), &escritorRentabilidadeTotal},
        {QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"), &escritorPolitica},
        {QStringLiteral("RPPS_TITULOS_PUBLICOS"), &escritorTitulos},
        {QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"), &escritorTitulosDocumento},
        {QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"), &escritorTitulosMovimentacao},
        {QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), &escritorDespesasAdministrativas},
        {QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), &comum<&escritorLimiteTaxa>},
        {QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"), &comum<&escritorFolha>},
        {QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"), &escritorInvestimentoMovimentacao},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), &escritorRentabilidade},
        {QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"), &escritorCustodiante},
        {QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"), &escritorResponsavel},
        {QStringLiteral("RPPS_REL_AVALIACAO_INVEST"), &escritorAvaliacao},
        {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), &escritorReservas},
        {QStringLiteral("RPPS_PARCELAMENTO"), &comum<&escritorParcelamento>},
        {QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"), &escritorParcelamentoAnulacao},
        {QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"), &comum<&escritorParcelamentoMovimentacao>},
        {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), &escritorAporteInscricao},
        {QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"), &comum<&escritorAportePagamento>},
        {QStringLiteral("RPPS_RESULTADO_ATUARIAL"), &comum<&escritorResultadoAtuarial>},
    };
    return f;
}

// The one-file periodic contributions: the layout is the court's, but nothing
// keeps its data, so the file goes without rows (written only when the run asks
// for files without rows).
TDescricaoArquivo descricaoAporteUnico()
{
    return DescricaoSemRegistros(TagAporteUnico, LayoutPrevidencia(TagAporteUnico));
}

} // namespace

} // namespace previdencia

using previdencia::descricaoAporteUnico;
using previdencia::fabricas;
using previdencia::TagAporteUnico;
using previdencia::TFabrica;

// Gives the tags in table order, with TagAporteUnico last because it has a description instead of
// a factory and so stands outside the table.
QStringList ArquivosPrevidencia()
{
    QStringList tags;
    for (const auto& f : fabricas())
        tags << f.first;
    return tags << TagAporteUnico;
}

// Builds the writer of one tag straight from the table, without a registry. TagAporteUnico is not
// looked up here, since it has no TEscritorTabela to return.
TEscritorTabela EscritorPrevidencia(const TContextoRodada& rod, const QString& tag, const TParametrosPrevidencia& parametros)
{
    // Whole tags are compared, case included: "RPPS_PARCELAMENTO" does not stop at
    // "RPPS_PARCELAMENTO_ANULACAO".
    for (const auto& f : fabricas())
        if (f.first == tag)
            return f.second(parametros);
    throw ErroGeracao(QStringLiteral("O arquivo \"%1\" não pertence aos arquivos do RPPS.").arg(tag));
}

void RegistrarEscritoresPrevidencia(TRegistroEscritores& registro, const TParametrosPrevidencia& parametros)
{
    for (const auto& f : fabricas()) {
        const TFabrica fabrica = f.second;
        // The factory runs when the registered function is called, not now. Both captures are
        // copies, because the function may be called after the caller's parametros is gone;
        // capturing by reference would leave it dangling.
        registro.Registrar(f.first, [fabrica, parametros](TServicosEscrita&) { return fabrica(parametros); });
    }
    // Registered apart from the loop because it yields a TDescricaoArquivo; it captures nothing,
    // as its layout does not depend on parametros.
    registro.Registrar(TagAporteUnico, [](TServicosEscrita&) { return descricaoAporteUnico(); });
}
