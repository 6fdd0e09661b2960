// The integration module: holds the program's document-flow facade and starts the integration
// for a screen or a generation run. One instance for the whole run (global dmIntegra).
//
// The facade is published whole: Integrar_File_Server stores a complete facade built on the
// calling thread, and the background login stores its own only once it is fully built (and only
// when no later call has stored a newer one). Readers get a shared reference, so a replaced
// facade stays valid while a caller still uses it.
#pragma once

#include "classefluxozeva.h"

#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>

// Where a facade's inputs come from (the main data module and the session user by default).
struct TIntegraEntradas
{
    std::function<TFluxoZEVAEntrada()> entrada;
    std::function<QString()> exercicio; // ZEVA_EXERCICIO of the main data module
};

class TdmIntegra
{
public:
    TdmIntegra();
    explicit TdmIntegra(TIntegraEntradas entradas);
    ~TdmIntegra(); // waits for background logins still running
    TdmIntegra(const TdmIntegra&) = delete;
    TdmIntegra& operator=(const TdmIntegra&) = delete;

    // The current facade; null until the first integration start.
    std::shared_ptr<TFluxoZEVA> FluxoZEVA() const;
    // The current facade, or ETramova "A integração com o servidor de arquivos não foi iniciada."
    std::shared_ptr<TFluxoZEVA> FluxoZEVAObrigatorio() const;

    void Integrar_File_Server();
    void IniciaIntegracaoFluxo();
    QString DEMONSTRA_INTEGRACAO() const;
    void ExcluirPdf(qint64 ID_EXCLUIR);

    // Blocks until every background login started so far has ended (tests, program end).
    void aguardaSegundoPlano();

private:
    static std::shared_ptr<TFluxoZEVA> constroi(TFluxoZEVAEntrada e, bool naInterface);
    void publica(std::shared_ptr<TFluxoZEVA> f, quint64 geracao);

    TIntegraEntradas FEntradas;
    mutable QMutex FMutex;
    std::shared_ptr<TFluxoZEVA> FFluxoZEVA;
    quint64 FGeracao = 0;       // of the facade held
    quint64 FUltimaGeracao = 0; // of the last start
    QThreadPool FPool;
};

// The module's global instance (set while it exists).
extern TdmIntegra* dmIntegra;
