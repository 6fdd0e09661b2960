#include "tramovafilespasta.h"

#include <QDateTime>

TTramovaFilesPasta::TTramovaFilesPasta()
{
    const QDateTime agora = QDateTime::currentDateTime();
    Descricao
        = agora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + agora.toString(QStringLiteral("hh:mm:ss"));
}

QJsonObject TTramovaFilesPasta::toJson() const
{
    return QJsonObject{
        {QStringLiteral("descr_pas"), Descricao}, {QStringLiteral("cod_cad_pas"), Cadastro},
        {QStringLiteral("raiz_pas"), Raiz},       {QStringLiteral("alterar_pas"), Alterar},
        {QStringLiteral("excluir_pas"), Excluir}, {QStringLiteral("abrir_pas"), Abrir},
        {QStringLiteral("criar_pas"), Criar},     {QStringLiteral("upload_pas"), Upload},
    };
}
