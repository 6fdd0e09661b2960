/*
 * Stores and measures help texts on one normalised form, so the count and the saved text agree on
 * line breaks.
 */
#include "generation/framework/textoajuda.h"

namespace {

QString comCrLf(const QString& texto)
{
    QString t = texto;
    // Every break becomes a lone LF first; otherwise an existing CR LF would end up with a second
    // CR.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

} // namespace

QString TextoAjudaParaGravar(const QString& texto)
{
    // Cutting before trimming matters: a CR LF split at character 2000 leaves a CR, which the trim
    // removes.
    return comCrLf(texto).left(2000).trimmed();
}

int CaracteresAjuda(const QString& texto)
{
    return int(comCrLf(texto).size());
}

void GravarTextoAjuda(IBaseGeracao& base, const QString& arquivo, const QString& texto, const QDate& data)
{
    QList<TComandoSql> comandos{
        {QStringLiteral("DELETE FROM TCE_AJUDA WHERE UF = 'MT' AND COALESCE(TIPO, '') = '' AND ARQUIVO = ?"), {arquivo}}};
    if (!texto.isEmpty())
        comandos.append(
            {QStringLiteral("INSERT INTO TCE_AJUDA (UF, TIPO, ARQUIVO, AJUDA, DTALTERACAO) VALUES ('MT', '', ?, ?, ?)"),
             {arquivo, TextoAjudaParaGravar(texto), data}});
    base.ExecutarJuntos(comandos);
}
