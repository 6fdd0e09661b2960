// A virtual folder to create in the document-flow file service.
#pragma once

#include <QJsonObject>
#include <QString>

class TTramovaFilesPasta
{
public:
    // Descricao starts as the current date and time ("dd/MM/yyyy - hh:mm:ss").
    TTramovaFilesPasta();

    QString Descricao;                     // "descr_pas"
    qint64 Cadastro = 0;                   // "cod_cad_pas"
    QString Raiz = QStringLiteral("N");    // "raiz_pas"
    QString Alterar = QStringLiteral("S"); // "alterar_pas"
    QString Excluir = QStringLiteral("S"); // "excluir_pas"
    QString Abrir = QStringLiteral("S");   // "abrir_pas"
    QString Criar = QStringLiteral("S");   // "criar_pas"
    QString Upload = QStringLiteral("S");  // "upload_pas"

    QJsonObject toJson() const;
};
