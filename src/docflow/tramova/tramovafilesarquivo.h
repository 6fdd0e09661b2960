// Description of a file sent to the document-flow file service.
#pragma once

#include <QJsonObject>
#include <QString>

class TTramovaFilesArquivo
{
public:
    QString Download = QStringLiteral("S");                  // "download_arq"
    QString Alterar = QStringLiteral("S");                   // "alterar_arq"
    QString Excluir = QStringLiteral("S");                   // "excluir_arq"
    qint16 Status = 0;                                       // "status_arq"
    QString ContentType = QStringLiteral("application/pdf"); // "content_type_arq"
    qint64 Pasta = 0;                                        // "cod_pas_arq": the target folder
    QString Descricao;                                       // "descricao_arq"
    QString Ocerizar = QStringLiteral("S");                  // "ocerizar_arq"
    QString Assinar = QStringLiteral("N");                   // "assinar_arq"
    qint64 Id = 0;                                           // "id_arq": set when replacing a stored file

    // The local path of the file (not sent as JSON). Setting it also sets ContentType to the MIME
    // type of the path's extension.
    QString Arquivo() const { return FArquivo; }
    void setArquivo(const QString& caminho);

    QJsonObject toJson() const;

private:
    QString FArquivo;
};
