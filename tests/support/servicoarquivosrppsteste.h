#pragma once
// The file service of the pension-fund screen tests, played by the HTTP stand-in: the entity's
// integration switched on in the test database, the attachment registration 40 with its
// folder 41 and TdmIntegra logged in over it. The test adds its uploads and removals.
#include "support/configfluxoteste.h"
#include "docflow/udmintegra.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"
#include "support/servidorhttpteste.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

struct ServicoArquivosRpps
{
    void liga(fb::Attachment& att, const fbtest::TempDatabase& db)
    {
        ReiniciaConfigFluxo();
        stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{}));
        stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 900}, {"cod_pas", 901}}));
        {
            fb::Transaction tr(att);
            const char* campos[][2] = {{"INTEGRADO", nullptr}, {"URL_API", ""}, {"URL_BASE", ""}};
            for (const auto& c : campos)
                tr.execute(
                    QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES ('DB_ANEXOS', ?, ?, -1)"),
                    {fb::Value(QLatin1String(c[0])), c[1] ? fb::Value(stub.baseUrl()) : fb::Value(QStringLiteral("S"))});
            tr.commit();
        }
        TIntegraEntradas e;
        const auto params = db.params();
        e.entrada = [params] {
            TFluxoZEVAEntrada r;
            r.conexao = params;
            r.login = QStringLiteral("maria");
            r.senha = QStringLiteral("segredo");
            return r;
        };
        e.exercicio = [] { return QStringLiteral("2026"); };
        integra = std::make_unique<TdmIntegra>(e);
        stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_cad", 40}}}));
        stub.on("GET", "/api/files/cadastros/40/pastas",
                HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 41}}}));
    }
    void desliga()
    {
        if (integra)
            integra->aguardaSegundoPlano();
        integra.reset();
    }

    HttpStub stub;
    std::unique_ptr<TdmIntegra> integra;
};
