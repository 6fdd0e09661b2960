// The HTTPS side of the tests' HTTP stub: its certificate and key, and that certificate trusted
// as an authority while a TConfiaNoStub lives (verification itself stays on).
#pragma once

#include <QFile>
#include "support/caminhosteste.h"
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

inline QString StubCertificado()
{
    return ORVEK_DADOS_TESTE("/stub-cert.pem");
}
inline QString StubChave()
{
    return ORVEK_DADOS_TESTE("/stub-key.pem");
}

class TConfiaNoStub
{
public:
    TConfiaNoStub() : FAntes(QSslConfiguration::defaultConfiguration())
    {
        QFile pem(StubCertificado());
        FLido = pem.open(QIODevice::ReadOnly);
        if (!FLido)
            return;
        QSslConfiguration confiando = FAntes;
        confiando.addCaCertificate(QSslCertificate(pem.readAll(), QSsl::Pem));
        QSslConfiguration::setDefaultConfiguration(confiando);
    }
    ~TConfiaNoStub() { QSslConfiguration::setDefaultConfiguration(FAntes); }
    TConfiaNoStub(const TConfiaNoStub&) = delete;
    TConfiaNoStub& operator=(const TConfiaNoStub&) = delete;

    // False when the certificate could not be read (nothing is trusted then).
    bool lido() const { return FLido; }

private:
    QSslConfiguration FAntes;
    bool FLido = false;
};
