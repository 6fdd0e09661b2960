#include "generation/y2025/grupos2025.h"

#include "generation/escritores/cadastro.h"
#include "generation/escritores/contratos.h"
#include "generation/framework/registroescritores.h"

// The registry, contract and agreement files of 2025 are the shared families'
// with the layout's differences as parameters: the general registry asks for the
// company type, nationality and a natural person's mobile; the contract names the
// legal-opinion author; an agreement must have its publication date; and the load
// also sends the certificates of contractors and participants and the agreements'
// rendering of accounts.
void RegistrarContratos2025(TRegistroEscritores& familias, QStringList& tags)
{
    TParametrosCadastro cadastro;
    cadastro.exigeEmpresaNacionalidadeCelular = true;
    RegistrarEscritoresCadastro(familias, 2025, cadastro);
    TParametrosContratos contratos;
    contratos.responsavelJuridico = true;
    contratos.publicacaoConvenioObrigatoria = true;
    contratos.semNomeDoAnexoQueFalhou = true;
    contratos.certidoesEPrestacaoConvenio = true;
    RegistrarEscritoresContratos(familias, 2025, contratos);
    tags << QStringLiteral("CADASTRO_GERAL") << QStringLiteral("CADASTRO_GERAL_SOCIO")
         // contractors, contracts and their details
         << QStringLiteral("CONTRATADO") << QStringLiteral("CONTRATADO_CERTIDAO") << QStringLiteral("CONTRATO")
         << QStringLiteral("CONTRATO_ACOMPANHAMENTO") << QStringLiteral("CONTRATO_APOSTILAMENTO")
         << QStringLiteral("CONTRATO_DOTACAO") << QStringLiteral("CONTRATO_EMPENHO") << QStringLiteral("CONTRATO_FISCAL")
         << QStringLiteral("PARALISACAO_RESCISAO_CONTRATO") << QStringLiteral("PUBLICACAO_CONTRATO")
         // agreements
         << QStringLiteral("CONVENIO") << QStringLiteral("PARTICIPANTE_CONVENIO")
         << QStringLiteral("PARTICIPANTE_CONVENIO_CERTIDAO") << QStringLiteral("PRESTACAO_ZIDUZE_CONVENIO")
         << QStringLiteral("PUBLICACAO_CONVENIO") << QStringLiteral("RESCISAO_CONVENIO");
}
