/*
 * Converts files, folders and registers to and from the JSON objects of the file service, and
 * normalises file names. Small helpers carry the shared rules: writers drop empty texts and
 * invalid dates, readers fall back to a default when a value is missing or has another type. The
 * readers start from a default-constructed object, whose initial values, such as "S" for the
 * permission texts, serve as those defaults.
 */
#include "models.h"

#include <QFileInfo>
#include <QJsonArray>

namespace {

// Empty texts are left out; dates go in UTC as ISO 8601 (unset dates are left out).
void texto(QJsonObject& o, const char* k, const QString& v)
{
    if (!v.isEmpty())
        o.insert(QLatin1String(k), v);
}
void data(QJsonObject& o, const char* k, const QDateTime& v)
{
    // A local time of 10:00 at UTC-3 is written as 13:00 with a final Z.
    if (v.isValid())
        o.insert(QLatin1String(k), v.toUTC().toString(Qt::ISODateWithMs));
}
QString lTexto(const QJsonObject& o, const char* k, const QString& padrao)
{
    const QJsonValue v = o.value(QLatin1String(k));
    // An empty string that is present is returned as it is; the default is for a missing key, null
    // or another type.
    return v.isString() ? v.toString() : padrao;
}
qint64 lInteiro(const QJsonObject& o, const char* k, qint64 padrao = 0)
{
    const QJsonValue v = o.value(QLatin1String(k));
    if (v.isDouble())
        return v.toInteger();
    // Numbers may also arrive as text: "42" gives 42, while "4x" does not convert and gives the
    // default.
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? n : padrao;
    }
    return padrao;
}
QDateTime lData(const QJsonObject& o, const char* k)
{
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isString() ? QDateTime::fromString(v.toString(), Qt::ISODateWithMs) : QDateTime();
}

// Extension of a file name with its point ("" when none).
QString extensao(const QString& nome)
{
    const int barra = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    const int ponto = nome.lastIndexOf(QLatin1Char('.'));
    // The point must come after the last separator: "a.b/c" gives "", while "x.tar.gz" gives
    // ".gz". With neither mark present both positions are -1 and the result is empty.
    return ponto > barra ? nome.mid(ponto) : QString();
}

} // namespace

QString TGrArquivo::FormatFileName(const QString& AName)
{
    // The decomposition splits "ó" into "o" and a combining accent, so the loop can drop the
    // accent and keep the letter. "Relatório Nº 1.PDF" ends as "relatorio_no_1.pdf".
    const QString decomposto = AName.toLower().normalized(QString::NormalizationForm_KD);
    QString r;
    r.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        r += c.unicode() < 128 ? c : QLatin1Char('?');
    }
    for (const char c : {' ', '\\', '/', ':', ',', '%', '+', '-'})
        r.replace(QLatin1Char(c), QLatin1Char('_'));
    return r;
}

void TGrArquivo::setNome(const QString& valor)
{
    FNome = FormatFileName(valor);
    // Taken from the name as given, so its case is kept: "Foto Um.JPG" gives the name
    // "foto_um.jpg" and the extension ".JPG".
    const QString ext = extensao(valor);
    // A new name without an extension keeps the earlier one: after ".JPG", "contrato" becomes
    // "contrato.JPG". A different extension in the new name replaces it.
    if (FExtension.trimmed().isEmpty() || (!ext.trimmed().isEmpty() && ext != FExtension))
        FExtension = ext;
    if (!FNome.endsWith(FExtension, Qt::CaseInsensitive))
        FNome += FExtension;
}

QJsonObject TGrArquivo::toJson() const
{
    QJsonObject o;
    // Numbers go out even when 0, unlike empty texts. Path and the bytes in memory are not
    // written.
    o.insert(QStringLiteral("cod_arq"), Id);
    o.insert(QStringLiteral("cod_pas_arq"), IdPasta);
    texto(o, "content_type_arq", ContentType);
    texto(o, "nome_arq", FNome);
    texto(o, "descricao_arq", Descricao);
    o.insert(QStringLiteral("tamanho_arq"), Tamanho);
    texto(o, "download_arq", Download);
    texto(o, "alterar_arq", Alterar);
    texto(o, "excluir_arq", Excluir);
    data(o, "dta_inc_arq", DataInclusao);
    o.insert(QStringLiteral("status_arq"), Status);
    texto(o, "ocerizar_arq", Ocerizar);
    texto(o, "ocerizado_arq", Ocerizado);
    texto(o, "assinar_arq", Assinar);
    o.insert(QStringLiteral("validar_duplicado_arq"), ValidarDuplicado);
    texto(o, "oculto_arq", Oculto);
    o.insert(QStringLiteral("cod_prc_arq"), Processo);
    o.insert(QStringLiteral("ordem_arq"), Ordem);
    texto(o, "temporario_arq", Temporario);
    data(o, "data_expiracao_arq", DataExpiracao);
    texto(o, "assinar_vertical_arq", AssinarVertical);
    texto(o, "eh_pades_arq", EhPades);
    return o;
}

TGrArquivo TGrArquivo::fromJson(const QJsonObject& o)
{
    TGrArquivo a;
    a.Id = lInteiro(o, "cod_arq");
    a.IdPasta = lInteiro(o, "cod_pas_arq");
    a.ContentType = lTexto(o, "content_type_arq", QString());
    // Stored directly, not through setNome, so the name keeps the spelling it came with; the
    // extension therefore has to be derived here.
    a.FNome = lTexto(o, "nome_arq", QString());
    a.FExtension = extensao(a.FNome);
    a.Descricao = lTexto(o, "descricao_arq", QString());
    a.Tamanho = lInteiro(o, "tamanho_arq");
    // A missing key keeps the initial "S". As toJson leaves out empty texts, a flag that was
    // emptied also comes back as "S" when that output is read again.
    a.Download = lTexto(o, "download_arq", a.Download);
    a.Alterar = lTexto(o, "alterar_arq", a.Alterar);
    a.Excluir = lTexto(o, "excluir_arq", a.Excluir);
    a.DataInclusao = lData(o, "dta_inc_arq");
    a.Status = int(lInteiro(o, "status_arq"));
    a.Ocerizar = lTexto(o, "ocerizar_arq", a.Ocerizar);
    a.Ocerizado = lTexto(o, "ocerizado_arq", a.Ocerizado);
    a.Assinar = lTexto(o, "assinar_arq", a.Assinar);
    // Only a JSON boolean changes the initial true; a text or number is ignored.
    if (o.value(QStringLiteral("validar_duplicado_arq")).isBool())
        a.ValidarDuplicado = o.value(QStringLiteral("validar_duplicado_arq")).toBool();
    a.Oculto = lTexto(o, "oculto_arq", a.Oculto);
    a.Processo = lInteiro(o, "cod_prc_arq");
    a.Ordem = int(lInteiro(o, "ordem_arq"));
    a.Temporario = lTexto(o, "temporario_arq", QString());
    a.DataExpiracao = lData(o, "data_expiracao_arq");
    a.AssinarVertical = lTexto(o, "assinar_vertical_arq", a.AssinarVertical);
    a.EhPades = lTexto(o, "eh_pades_arq", a.EhPades);
    return a;
}

QJsonObject TGrPasta::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("cod_pas"), Id);
    texto(o, "descr_pas", Descricao);
    o.insert(QStringLiteral("cod_cad_pas"), IdCadastro);
    texto(o, "raiz_pas", Raiz);
    texto(o, "alterar_pas", Alterar);
    texto(o, "excluir_pas", Excluir);
    texto(o, "abrir_pas", Abrir);
    texto(o, "criar_pas", Criar);
    texto(o, "upload_pas", Upload);
    o.insert(QStringLiteral("file_size_pas"), MaxFileSize);
    data(o, "dta_inc_pas", DataInclusao);
    texto(o, "oculto_pas", Oculto);
    return o;
}

TGrPasta TGrPasta::fromJson(const QJsonObject& o)
{
    TGrPasta p;
    p.Id = lInteiro(o, "cod_pas");
    p.Descricao = lTexto(o, "descr_pas", QString());
    p.IdCadastro = lInteiro(o, "cod_cad_pas");
    p.Raiz = lTexto(o, "raiz_pas", p.Raiz);
    p.Alterar = lTexto(o, "alterar_pas", p.Alterar);
    p.Excluir = lTexto(o, "excluir_pas", p.Excluir);
    p.Abrir = lTexto(o, "abrir_pas", p.Abrir);
    p.Criar = lTexto(o, "criar_pas", p.Criar);
    p.Upload = lTexto(o, "upload_pas", p.Upload);
    p.MaxFileSize = int(lInteiro(o, "file_size_pas"));
    p.DataInclusao = lData(o, "dta_inc_pas");
    p.Oculto = lTexto(o, "oculto_pas", p.Oculto);
    return p;
}

QJsonObject TGrCadastro::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("cod_cad"), Id);
    texto(o, "tabela_cad", Tabela);
    texto(o, "sistema_cad", Sistema);
    texto(o, "origem_cad", Origem);
    texto(o, "descr_pas", DescricaoPasta);
    // Nested even when the folder still has its initial values; its "cod_pas" is then 0.
    o.insert(QStringLiteral("pasta"), MainFolder.toJson());
    if (!FatherRegisters.isEmpty())
        o.insert(QStringLiteral("pais"), QJsonArray::fromStringList(FatherRegisters));
    return o;
}

TGrCadastro TGrCadastro::fromJson(const QJsonObject& o)
{
    TGrCadastro c;
    c.Id = lInteiro(o, "cod_cad");
    c.Tabela = lTexto(o, "tabela_cad", QString());
    c.Sistema = lTexto(o, "sistema_cad", QString());
    c.Origem = lTexto(o, "origem_cad", QString());
    c.DescricaoPasta = lTexto(o, "descr_pas", QString());
    // The folder is read from the top level of the object, whereas toJson nests it under "pasta".
    // Only its id and description are filled, and the parents are not read.
    c.MainFolder.Id = lInteiro(o, "cod_pas");
    c.MainFolder.Descricao = c.DescricaoPasta;
    return c;
}
