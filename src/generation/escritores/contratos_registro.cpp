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

void RegistrarEscritoresContratos(TRegistroEscritores& registro, int ano, const TParametrosContratos& parametros)
{
    auto simples = [&registro, ano](const char* tag, TEscritorTabela (*fabrica)()) {
        registro.Registrar(ano, QString::fromLatin1(tag), [fabrica](TDmArqs& m) { GerarArquivoTabela(m, fabrica()); });
    };
    registro.Registrar(ano, QStringLiteral("CONTRATADO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorContratado(parametros)); });
    registro.Registrar(ano, QStringLiteral("CONTRATO"), [parametros](TDmArqs& m) { Gera_CONTRATO(m, parametros); });
    registro.Registrar(ano, QStringLiteral("CONTRATO_APOSTILAMENTO"), &Gera_CONTRATO_APOSTILAMENTO);
    const bool dotacaoDeContratoAnulado = parametros.dotacaoDeAditivoDeContratoAnulado;
    registro.Registrar(ano, QStringLiteral("CONTRATO_DOTACAO"), [dotacaoDeContratoAnulado](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorContratoDotacao(m.Rodada(), dotacaoDeContratoAnulado));
    });
    const bool comEstimativos = parametros.empenhosEstimativosNoContrato;
    registro.Registrar(ano, QStringLiteral("CONTRATO_EMPENHO"),
                       [comEstimativos](TDmArqs& m) { GerarArquivoTabela(m, EscritorContratoEmpenho(comEstimativos)); });
    const bool fiscalDoContratoAssinado = parametros.fiscalDoContratoAssinado;
    registro.Registrar(ano, QStringLiteral("CONTRATO_FISCAL"),
                       [fiscalDoContratoAssinado](TDmArqs& m) { Gera_CONTRATO_FISCAL(m, fiscalDoContratoAssinado); });
    const bool peloVeiculoDoContrato = parametros.publicacaoContratoPeloVeiculoDoContrato;
    const bool peloNumeroDoDocumento = parametros.publicacaoPeloNumeroDoDocumento;
    registro.Registrar(ano, QStringLiteral("PUBLICACAO_CONTRATO"), [peloVeiculoDoContrato, peloNumeroDoDocumento](TDmArqs& m) {
        Gera_PUBLICACAO_CONTRATO(m, peloVeiculoDoContrato, peloNumeroDoDocumento);
    });
    registro.Registrar(ano, QStringLiteral("CONTRATO_ACOMPANHAMENTO"), &Gera_CONTRATO_ACOMPANHAMENTO);
    registro.Registrar(ano, QStringLiteral("CONVENIO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorConvenio(parametros)); });
    simples("PARALISACAO_RESCISAO_CONTRATO", &EscritorParalisacaoRescisao);
    simples("PARTICIPANTE_CONVENIO", &EscritorParticipanteConvenio);
    registro.Registrar(ano, QStringLiteral("PUBLICACAO_CONVENIO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorPublicacaoConvenio(parametros)); });
    simples("RESCISAO_CONVENIO", &EscritorRescisaoConvenio);
    if (parametros.certidoesEPrestacaoConvenio)
        RegistrarCertidoesEPrestacaoConvenio(registro, ano);
}
