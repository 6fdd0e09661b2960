// The contracts-load files of a layout year, each with its writer, and their
// registration under the year.
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/comum.h"

using contratos::DescricaoContrato;
using contratos::DescricaoContratoAcompanhamento;
using contratos::DescricaoContratoApostilamento;
using contratos::DescricaoContratoFiscal;
using contratos::DescricaoPublicacaoContrato;
using contratos::EscritorContratado;
using contratos::EscritorContratoDotacao;
using contratos::EscritorContratoEmpenho;
using contratos::EscritorConvenio;
using contratos::EscritorParalisacaoRescisao;
using contratos::EscritorParticipanteConvenio;
using contratos::EscritorPublicacaoConvenio;
using contratos::EscritorRescisaoConvenio;

// Nothing is built here: each tag is paired with a factory that makes its writer when called with
// the run's services. The factories keep copies of what they need from parametros, so they stay
// valid after the caller's object is gone.
void RegistrarEscritoresContratos(TRegistroEscritores& registro, const TParametrosContratos& parametros)
{
    // Takes only factories without arguments that return exactly TEscritorTabela, since a function
    // pointer does not convert its return type. Holding registro by reference is enough because
    // simples is used only within this call.
    auto simples = [&registro](const char* tag, TEscritorTabela (*fabrica)()) {
        // The stored lambda copies the function pointer alone, not simples or tag, which it may
        // outlive.
        registro.Registrar(QString::fromLatin1(tag), [fabrica](TServicosEscrita&) { return fabrica(); });
    };
    registro.Registrar(QStringLiteral("CONTRATADO"),
                       [parametros](TServicosEscrita&) { return EscritorContratado(parametros); });
    registro.Registrar(QStringLiteral("CONTRATO"), [parametros](TServicosEscrita&) { return DescricaoContrato(parametros); });
    registro.Registrar(QStringLiteral("CONTRATO_APOSTILAMENTO"),
                       [](TServicosEscrita&) { return DescricaoContratoApostilamento(); });
    // Copied to a local so that the lambda captures one bool instead of the whole parameter set.
    const bool dotacaoDeContratoAnulado = parametros.dotacaoDeAditivoDeContratoAnulado;
    registro.Registrar(QStringLiteral("CONTRATO_DOTACAO"), [dotacaoDeContratoAnulado](TServicosEscrita& m) {
        // The run is asked for when the factory is called, not at registration; this is the one
        // factory here that uses its services argument.
        return EscritorContratoDotacao(m.Rodada(), dotacaoDeContratoAnulado);
    });
    const bool comEstimativos = parametros.empenhosEstimativosNoContrato;
    registro.Registrar(QStringLiteral("CONTRATO_EMPENHO"),
                       [comEstimativos](TServicosEscrita&) { return EscritorContratoEmpenho(comEstimativos); });
    const bool fiscalDoContratoAssinado = parametros.fiscalDoContratoAssinado;
    registro.Registrar(QStringLiteral("CONTRATO_FISCAL"), [fiscalDoContratoAssinado](TServicosEscrita&) {
        return DescricaoContratoFiscal(fiscalDoContratoAssinado);
    });
    const bool peloVeiculoDoContrato = parametros.publicacaoContratoPeloVeiculoDoContrato;
    const bool peloNumeroDoDocumento = parametros.publicacaoPeloNumeroDoDocumento;
    registro.Registrar(QStringLiteral("PUBLICACAO_CONTRATO"),
                       [peloVeiculoDoContrato, peloNumeroDoDocumento](TServicosEscrita&) {
                           // Both arguments are bool, so swapping them would still compile: the
                           // vehicle choice goes first, the document number choice second.
                           return DescricaoPublicacaoContrato(peloVeiculoDoContrato, peloNumeroDoDocumento);
                       });
    registro.Registrar(QStringLiteral("CONTRATO_ACOMPANHAMENTO"),
                       [](TServicosEscrita&) { return DescricaoContratoAcompanhamento(); });
    registro.Registrar(QStringLiteral("CONVENIO"), [parametros](TServicosEscrita&) { return EscritorConvenio(parametros); });
    simples("PARALISACAO_RESCISAO_CONTRATO", &EscritorParalisacaoRescisao);
    simples("PARTICIPANTE_CONVENIO", &EscritorParticipanteConvenio);
    registro.Registrar(QStringLiteral("PUBLICACAO_CONVENIO"),
                       [parametros](TServicosEscrita&) { return EscritorPublicacaoConvenio(parametros); });
    simples("RESCISAO_CONVENIO", &EscritorRescisaoConvenio);
    // Decided once, at registration: changing the flag afterwards adds nothing to this registro.
    // The thirteen tags above are registered whatever its value.
    if (parametros.certidoesEPrestacaoConvenio)
        RegistrarCertidoesEPrestacaoConvenio(registro);
}
