/*
 * Fetches a file by its number through the global integration module, and throws ErroGeracao while
 * that is unset.
 */
#include "generation/baixaarquivofluxo.h"

#include "docflow/udmintegra.h"
#include "generation/framework/errogeracao.h"

std::optional<QByteArray> BaixarArquivoFluxo(qint64 idArquivo)
{
    if (!dmIntegra)
        throw ErroGeracao(QStringLiteral("A integração com o servidor de arquivos não foi iniciada."));
    return dmIntegra->FluxoZEVAObrigatorio()->DownloadArquivo(idArquivo);
}
