/*
 * Collects the outcome of an operation: one kind, a text, and the field or component to focus. The
 * message methods end in two shared routes, adiciona and adicionaCampo, and return the object
 * itself so that calls can be chained. LoadFromResponse feeds a failed HTTP answer into the same
 * routes. Texts accumulate, the latest call that takes effect decides the kind, and the first
 * focus is kept.
 */
#include "response.h"

#include "memtable.h"

#include "docflow/tramova/tramovahttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

IResponse TResponse::New()
{
    return std::make_shared<TResponse>();
}

IResponseContract& TResponse::ErrorIf(bool c, const QString& m)
{
    return c ? AddError(m) : *this;
}
IResponseContract& TResponse::ErrorIfNot(bool c, const QString& m)
{
    return c ? *this : AddError(m);
}
IResponseContract& TResponse::ErrorIfAssigned(const void* o, const QString& m)
{
    return o ? AddError(m) : *this;
}
IResponseContract& TResponse::ErrorIfNotAssigned(const void* o, const QString& m)
{
    return o ? *this : AddError(m);
}
IResponseContract& TResponse::ErrorIfEmpty(const QString& v, const QString& m)
{
    // Blanks count as empty here and in ErrorIfNotEmpty, so a text of two spaces adds the error
    // here.
    return v.trimmed().isEmpty() ? AddError(m) : *this;
}
IResponseContract& TResponse::ErrorIfNotEmpty(const QString& v, const QString& m)
{
    return v.trimmed().isEmpty() ? *this : AddError(m);
}

IResponseContract& TResponse::adiciona(TResponseType tipo, const QString& msg, const QString& componente)
{
    // The kind changes even for a blank message: callers use it to mark a failure without text.
    FTipo = tipo;
    // The component is recorded only together with a text, so a blank message does not claim the
    // focus.
    if (!msg.trimmed().isEmpty()) {
        AddMensagem(msg);
        SetComponenteFocus(componente);
    }
    return *this;
}

IResponseContract& TResponse::adicionaCampo(TResponseType tipo, const QString& msg, const TCampoFoco& campo)
{
    // Unlike in adiciona, a blank message changes nothing here, so a row with a field and an empty
    // "warning" column leaves an earlier error kind in place.
    if (msg.trimmed().isEmpty())
        return *this;
    FTipo = tipo;
    AddMensagem(msg);
    SetFieldFocus(campo);
    return *this;
}

IResponseContract& TResponse::AddError(const QString& m, const QString& c)
{
    return adiciona(TResponseType::Error, m, c);
}
IResponseContract& TResponse::AddError(const QString& m, const TCampoFoco& f)
{
    return adicionaCampo(TResponseType::Error, m, f);
}
IResponseContract& TResponse::SetError()
{
    FTipo = TResponseType::Error;
    return *this;
}
IResponseContract& TResponse::AddWarning(const QString& m, const QString& c)
{
    return adiciona(TResponseType::Warning, m, c);
}
IResponseContract& TResponse::AddWarning(const QString& m, const TCampoFoco& f)
{
    return adicionaCampo(TResponseType::Warning, m, f);
}
IResponseContract& TResponse::SetWarning()
{
    FTipo = TResponseType::Warning;
    return *this;
}
IResponseContract& TResponse::AddInfo(const QString& m, const QString& c)
{
    return adiciona(TResponseType::Info, m, c);
}
IResponseContract& TResponse::AddInfo(const QString& m, const TCampoFoco& f)
{
    return adicionaCampo(TResponseType::Info, m, f);
}
IResponseContract& TResponse::SetInfo()
{
    FTipo = TResponseType::Info;
    return *this;
}

IResponseContract& TResponse::SetShowMessageOnSucess(bool v)
{
    FShowMessageOnSucess = v;
    return *this;
}
IResponseContract& TResponse::SetIniciouTransacao(bool v)
{
    FIniciouTransacao = v;
    return *this;
}

IResponseContract& TResponse::AddMensagem(const QString& t)
{
    // "A" followed by "B" gives "A\r\nB"; a blank text so far is replaced, which avoids a leading
    // line break.
    if (FMensagem.trimmed().isEmpty())
        FMensagem = t;
    else
        FMensagem += QStringLiteral("\r\n") + t;
    return *this;
}

IResponseContract& TResponse::SetFieldFocus(const TCampoFoco& f)
{
    // A flag, not the name, records that a field was set, so the first one holds even if its name
    // is empty.
    if (!FTemFieldFocus) {
        FTemFieldFocus = true;
        FFieldFocus = f.nome;
    }
    return *this;
}

IResponseContract& TResponse::SetComponenteFocus(const QString& n)
{
    // Here the name itself is the test: a blank one leaves the place free for a later call.
    if (FComponenteFocus.trimmed().isEmpty())
        FComponenteFocus = n;
    return *this;
}

IResponseContract& TResponse::LoadFromResponse(const TTramovaHttpResposta& r, TMemTable* ds)
{
    const int s = r.status;
    // Success returns before the table or the body is looked at, so data rows stay in place.
    if (s == 200 || s == 201 || s == 202 || s == 204)
        return *this;
    // With a table given, the messages come from its rows and the body is not read. The caller
    // gets the table back empty.
    if (ds) {
        // From the last row to the first; every row goes, error rows of a 404 without a message.
        while (!ds->isEmpty()) {
            // Taking the last row also reverses the texts: rows "A" and "B" give "B" first.
            const int i = ds->recordCount() - 1;
            if (s != 404) {
                // A blank or undeclared "field" leaves this empty, and the row's texts are then
                // added without a focus.
                const QString campo
                    = ds->hasField(QStringLiteral("field")) ? ds->texto(i, QStringLiteral("field")).trimmed() : QString();
                struct Tipo
                {
                    const char* coluna;
                    TResponseType tipo;
                    const char* semColuna;
                };
                static const Tipo tipos[] = {
                    {"error", TResponseType::Error, "An error happened, but the error field is not declared in the dataset!"},
                    {"warning", TResponseType::Warning,
                     "An warning happened, but the warning field is not declared in the dataset!"},
                    {"info", TResponseType::Info, "An info happened, but the info field is not declared in the dataset!"},
                };
                for (const Tipo& t : tipos) {
                    const QString coluna = QString::fromLatin1(t.coluna);
                    if (ds->hasField(coluna)) {
                        const QString texto = ds->texto(i, coluna);
                        if (!campo.isEmpty())
                            adicionaCampo(t.tipo, texto, TCampoFoco{campo});
                        else
                            adiciona(t.tipo, texto, QString());
                    } else {
                        AddError(QString::fromLatin1(t.semColuna));
                    }
                }
            }
            ds->removeAt(i);
        }
        return *this;
    }
    // Testing with contains lets "application/json; charset=utf-8" pass. For another type the body
    // is shown as text under a general message.
    if (!r.tipoConteudo.toLower().contains("application/json")) {
        AddError(QStringLiteral("Erro ao realizar a requisição!") + QStringLiteral("\r\n") + QString::fromUtf8(r.corpo));
        return *this;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(r.corpo);
    auto porObjeto = [this](const QJsonObject& o, const char* chave, TResponseType tipo) {
        const QString k = QString::fromLatin1(chave);
        // Null, a number or a nested object under the key is skipped. An empty string still sets
        // the kind, through adiciona.
        if (o.contains(k) && o.value(k).isString())
            adiciona(tipo, o.value(k).toString(), QString());
    };
    if (doc.isObject()) {
        porObjeto(doc.object(), "error", TResponseType::Error);
        porObjeto(doc.object(), "warning", TResponseType::Warning);
        porObjeto(doc.object(), "info", TResponseType::Info);
    } else if (doc.isArray()) {
        const QJsonArray a = doc.array();
        // With the kinds in the outer loop, errors come first whatever the order of the elements:
        // [{"info":"I"},{"error":"E"}] gives "E\r\nI".
        for (const char* chave : {"error", "warning", "info"}) {
            const TResponseType tipo = QByteArray(chave) == "error"     ? TResponseType::Error
                                       : QByteArray(chave) == "warning" ? TResponseType::Warning
                                                                        : TResponseType::Info;
            // An element that is not an object turns into an empty one and adds nothing.
            for (const QJsonValue& v : a)
                porObjeto(v.toObject(), chave, tipo);
        }
    }
    return *this;
}
