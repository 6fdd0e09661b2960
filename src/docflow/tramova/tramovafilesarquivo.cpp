#include "tramovafilesarquivo.h"

#include <QMimeDatabase>

void TTramovaFilesArquivo::setArquivo(const QString& caminho)
{
    FArquivo = caminho;
    ContentType = QMimeDatabase().mimeTypeForFile(caminho, QMimeDatabase::MatchExtension).name();
}

QJsonObject TTramovaFilesArquivo::toJson() const
{
    return QJsonObject{
        {QStringLiteral("download_arq"), Download},        {QStringLiteral("alterar_arq"), Alterar},
        {QStringLiteral("excluir_arq"), Excluir},          {QStringLiteral("status_arq"), int(Status)},
        {QStringLiteral("content_type_arq"), ContentType}, {QStringLiteral("cod_pas_arq"), Pasta},
        {QStringLiteral("descricao_arq"), Descricao},      {QStringLiteral("ocerizar_arq"), Ocerizar},
        {QStringLiteral("assinar_arq"), Assinar},          {QStringLiteral("id_arq"), Id},
    };
}
