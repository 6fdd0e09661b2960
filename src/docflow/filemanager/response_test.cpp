/*
 * Checks how a response gathers messages, how it is filled from an HTTP answer and how the handler
 * presents it. The first two cases build responses directly, with resposta() giving the finished
 * exchange. The last one passes responses to a handler whose screen is Dono, which notes every
 * focus request, while MensagemRecorder takes the dialogs. Its steps share both recorders, so
 * their order matters to the counts and to last().
 */
#include "docflow/filemanager/memtable.h"
#include "docflow/filemanager/response.h"
#include "docflow/filemanager/responsehandler.h"

#include "docflow/tramova/tramovahttp.h"

#include "support/mensagensteste.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_response {

namespace {

TTramovaHttpResposta resposta(int status, const QByteArray& corpo, const QByteArray& tipo = "application/json")
{
    TTramovaHttpResposta r;
    r.status = status;
    r.corpo = corpo;
    r.tipoConteudo = tipo;
    return r;
}

TEST(Response, MensagensTipoEFoco)
{
    IResponse r = TResponse::New();
    r->AddError(QStringLiteral("   "));
    EXPECT_EQ(r->GetTipo(), TResponseType::Error);
    EXPECT_TRUE(r->GetMensagem().isEmpty());

    IResponse c = TResponse::New();
    c->AddError(QStringLiteral(""), TCampoFoco{QStringLiteral("NOME")});
    EXPECT_TRUE(c->IsSuccess());
    EXPECT_TRUE(c->GetFieldFocus().isEmpty());

    IResponse d = TResponse::New();
    d->AddError(QStringLiteral("primeiro"), QStringLiteral("edtA")).AddError(QStringLiteral("segundo"), QStringLiteral("edtB"));
    EXPECT_EQ(d->GetMensagem(), QStringLiteral("primeiro\r\nsegundo"));
    EXPECT_EQ(d->GetComponenteFocus(), QStringLiteral("edtA"));
    d->AddInfo(QStringLiteral("nota"));
    EXPECT_EQ(d->GetTipo(), TResponseType::Info);
    EXPECT_EQ(d->GetMensagem(), QStringLiteral("primeiro\r\nsegundo\r\nnota"));
}

TEST(Response, LoadFromResponse)
{
    {
        // The row carries an error, yet status 404 must neither report it nor leave it in the
        // table.
        TMemTable t(QStringList{"error", "field"});
        t.append(QJsonObject{{"error", "x"}});
        IResponse r = TResponse::New();
        r->LoadFromResponse(resposta(404, "{}"), &t);
        EXPECT_TRUE(r->IsSuccess());
        EXPECT_TRUE(t.isEmpty());
    }
    {
        TMemTable vazia(QStringList{"error"});
        IResponse r = TResponse::New();
        r->LoadFromResponse(resposta(500, "[]"), &vazia);
        EXPECT_TRUE(r->IsSuccess());
    }
    {
        IResponse r = TResponse::New();
        r->LoadFromResponse(resposta(400, R"([{"error":"um"},{"error":"dois"}])"), nullptr);
        EXPECT_EQ(r->GetMensagem(), QStringLiteral("um\r\ndois"));
    }
    {
        TMemTable t(QStringList{"error", "field"});
        // The table has an error column but neither warning nor info, so each missing column adds
        // its fixed line after "falhou". The kind stays Error all the same.
        t.append(QJsonObject{{"error", "falhou"}});
        IResponse r = TResponse::New();
        r->LoadFromResponse(resposta(500, "{}"), &t);
        EXPECT_EQ(r->GetTipo(), TResponseType::Error);
        EXPECT_EQ(r->GetMensagem(),
                  QStringLiteral("falhou\r\nAn warning happened, but the warning field is not declared in the dataset!\r\n"
                                 "An info happened, but the info field is not declared in the dataset!"));
    }
    {
        IResponse r = TResponse::New();
        r->LoadFromResponse(resposta(502, "<html>fora</html>", "text/html"), nullptr);
        EXPECT_EQ(r->GetMensagem(), QStringLiteral("Erro ao realizar a requisição!\r\n<html>fora</html>"));
    }
}

class Dono : public IResponseOwner
{
public:
    // Knows one field only, in whatever case: "NOME" gives edtNome, and another name gives an
    // empty string, as for a field with no control.
    QString componenteDoCampo(const QString& c) override
    {
        return c.compare(QLatin1String("nome"), Qt::CaseInsensitive) == 0 ? QStringLiteral("edtNome") : QString();
    }
    void focaComponente(const QString& n) override { focados.append(n); }
    void focaPrimeiroEditavel() override { focados.append(QStringLiteral("<primeiro>")); }
    QStringList focados;
};

TEST(ResponseHandler, MostraEFoca)
{
    MensagemRecorder rec;
    Dono dono;
    IResponseHandler h = TResponseHandler::New(&dono);

    IResponse ok = TResponse::New();
    ok->AddMensagem(QStringLiteral("gravado")).SetShowMessageOnSucess(false);
    EXPECT_TRUE(h->HandleResponse(ok));
    EXPECT_TRUE(rec.vazio());

    IResponse info = TResponse::New();
    // The info comes last, so one dialog of the information kind carries both texts, and the
    // outcome is still false.
    info->AddError(QStringLiteral("erro 1")).AddInfo(QStringLiteral("nota"));
    EXPECT_FALSE(h->HandleResponse(info));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Informacao);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("erro 1\r\nnota"));

    // No control is named here, only a field: the handler must turn NOME into edtNome through the
    // owner, focus it and write the name back into the response.
    IResponse campo = TResponse::New();
    campo->AddError(QStringLiteral("Campo Nome Obrigatório!!!"), TCampoFoco{QStringLiteral("NOME")});
    EXPECT_FALSE(h->HandleResponse(campo));
    EXPECT_EQ(dono.focados.last(), QStringLiteral("edtNome"));
    EXPECT_EQ(campo->GetComponenteFocus(), QStringLiteral("edtNome"));

    IResponse mudo = TResponse::New();
    // A kind with no text: there is nothing to show or focus, but the result must still be false.
    mudo->SetWarning();
    EXPECT_FALSE(h->HandleResponse(mudo));
}

} // namespace

} // namespace teste_response
