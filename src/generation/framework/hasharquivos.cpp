#include "generation/framework/hasharquivos.h"

#include "generation/framework/errogeracao.h"
#include "platform/gravacaoarquivo.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

QString CalcularHashArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroGeracao(
            QStringLiteral("Não foi possível ler o arquivo %1 para calcular o seu hash: %2").arg(arquivo, f.errorString()));
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (!md5.addData(&f))
        throw ErroGeracao(
            QStringLiteral("Não foi possível ler o arquivo %1 para calcular o seu hash: %2").arg(arquivo, f.errorString()));
    return QString::fromLatin1(md5.result().toHex().toUpper());
}

QByteArray ConteudoHashArquivos(const TListaHash& lista)
{
    QStringList linhas = lista.Linhas();
    // Ordinal order of the texts: file names are upper case, so a point sorts
    // before an underscore ("LEI.XML" before "LEI_ALTERADA.XML").
    std::sort(linhas.begin(), linhas.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    QByteArray conteudo;
    for (const QString& l : linhas)
        conteudo += l.toUtf8() + "\r\n";
    return conteudo;
}

void PrepararHashArquivos(const QString& pasta, const TListaHash& lista, bool assinatura, gravacao::LoteGravacao& lote)
{
    if (!assinatura)
        return;
    const QString caminho = pasta + NomeArquivoHash;
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw ErroGeracao(QStringLiteral("Não foi possível excluir o arquivo %1.").arg(caminho));
    QString erro;
    if (!lote.Gravar(caminho, ConteudoHashArquivos(lista), &erro))
        throw ErroGeracao(erro);
}

void GravarHashArquivos(const QString& pasta, const TListaHash& lista, bool assinatura)
{
    gravacao::LoteGravacao lote;
    PrepararHashArquivos(pasta, lista, assinatura, lote);
    QString erro;
    if (!lote.Publicar(&erro))
        throw ErroGeracao(erro);
}
