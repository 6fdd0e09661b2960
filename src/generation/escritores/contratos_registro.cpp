// The contracts-load files of a layout year, each with its writer, and their
// registration under the year.
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/comum.h"

using contratos::EscritorContratado;
using contratos::EscritorContratoDotacao;
using contratos::EscritorContratoEmpenho;
using contratos::EscritorConvenio;
using contratos::EscritorParalisacaoRescisao;
using contratos::EscritorParticipanteConvenio;
using contratos::EscritorPublicacaoConvenio;
using contratos::EscritorRescisaoConvenio;
using contratos::Gera_CONTRATO;
using contratos::Gera_CONTRATO_ACOMPANHAMENTO;
using contratos::Gera_CONTRATO_APOSTILAMENTO;
using contratos::Gera_CONTRATO_FISCAL;
using contratos::Gera_PUBLICACAO_CONTRATO;

void RegistrarEscritoresContratos(TRegistroEscritores& registro, const TParametrosContratos& parametros)
{
    auto simples = [&registro](const char* tag, TEscritorTabela (*fabrica)()) {
        registro.Registrar(QString::fromLatin1(tag), [fabrica](TServicosEscrita&) { return fabrica(); });
    };
    registro.Registrar(QStringLiteral("CONTRATADO"),
                       [parametros](TServicosEscrita&) { return EscritorContratado(parametros); });
    registro.Registrar(QStringLiteral("CONTRATO"),
                       CicloProprio([parametros](ICicloArquivo& m) { Gera_CONTRATO(m, parametros); }));
    registro.Registrar(QStringLiteral("CONTRATO_APOSTILAMENTO"), CicloProprio(&Gera_CONTRATO_APOSTILAMENTO));
    registro.Registrar(QStringLiteral("CONTRATO_DOTACAO"),
                       [](TServicosEscrita& m) { return EscritorContratoDotacao(m.Rodada()); });
    const bool comEstimativos = parametros.empenhosEstimativosNoContrato;
    registro.Registrar(QStringLiteral("CONTRATO_EMPENHO"),
                       [comEstimativos](TServicosEscrita&) { return EscritorContratoEmpenho(comEstimativos); });
    const bool fiscalDoContratoAssinado = parametros.fiscalDoContratoAssinado;
    registro.Registrar(QStringLiteral("CONTRATO_FISCAL"), CicloProprio([fiscalDoContratoAssinado](ICicloArquivo& m) {
                           Gera_CONTRATO_FISCAL(m, fiscalDoContratoAssinado);
                       }));
    const bool peloVeiculoDoContrato = parametros.publicacaoContratoPeloVeiculoDoContrato;
    const bool peloNumeroDoDocumento = parametros.publicacaoPeloNumeroDoDocumento;
    registro.Registrar(QStringLiteral("PUBLICACAO_CONTRATO"),
                       CicloProprio([peloVeiculoDoContrato, peloNumeroDoDocumento](ICicloArquivo& m) {
                           Gera_PUBLICACAO_CONTRATO(m, peloVeiculoDoContrato, peloNumeroDoDocumento);
                       }));
    registro.Registrar(QStringLiteral("CONTRATO_ACOMPANHAMENTO"), CicloProprio(&Gera_CONTRATO_ACOMPANHAMENTO));
    registro.Registrar(QStringLiteral("CONVENIO"), [parametros](TServicosEscrita&) { return EscritorConvenio(parametros); });
    simples("PARALISACAO_RESCISAO_CONTRATO", &EscritorParalisacaoRescisao);
    simples("PARTICIPANTE_CONVENIO", &EscritorParticipanteConvenio);
    registro.Registrar(QStringLiteral("PUBLICACAO_CONVENIO"),
                       [parametros](TServicosEscrita&) { return EscritorPublicacaoConvenio(parametros); });
    simples("RESCISAO_CONVENIO", &EscritorRescisaoConvenio);
    if (parametros.certidoesEPrestacaoConvenio)
        RegistrarCertidoesEPrestacaoConvenio(registro);
}
