#pragma once
// The file-service download of a generation run (TAmbienteGeracao::baixarArquivo)
// over the integration module's document-flow facade.
#include <QByteArray>

#include <optional>

// The file's bytes, or nothing when the service has none; raises with the
// facade's message when the download fails or the integration was not started.
std::optional<QByteArray> BaixarArquivoFluxo(qint64 idArquivo);
