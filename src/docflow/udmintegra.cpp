#include "udmintegra.h"

#include "docflow/tramova/tramovaerror.h"

#include "app/basedados.h"
#include "app/classecadcli.h"

#include <QCoreApplication>
#include <QMutexLocker>

TdmIntegra* dmIntegra = nullptr;

namespace {

TIntegraEntradas entradasDoPrograma()
{
    TIntegraEntradas e;
    e.entrada = [] {
        using namespace orvek::app;
        const QString banco = DM ? DM->Conexao.params().database : QString();
        TFluxoZEVAEntrada r = TFluxoZEVA::entradaDasConfiguracoes(banco, vZEVA_Login, vZEVA_Senha, QStringLiteral("-1"));
        if (DM) {
            // the same login as the main data module's exercise connection
            r.conexao.user = DM->Conexao.params().user;
            r.conexao.password = DM->Conexao.params().password;
            r.particao = DM->CadCli() ? DM->CadCli()->DB() : -1;
        }
        return r;
    };
    e.exercicio = [] { return orvek::app::DM ? orvek::app::DM->ZEVA_EXERCICIO : QString(); };
    return e;
}

} // namespace

TdmIntegra::TdmIntegra() : TdmIntegra(entradasDoPrograma()) {}

TdmIntegra::TdmIntegra(TIntegraEntradas entradas) : FEntradas(std::move(entradas))
{
    if (!dmIntegra)
        dmIntegra = this;
}

TdmIntegra::~TdmIntegra()
{
    aguardaSegundoPlano();
    if (dmIntegra == this)
        dmIntegra = nullptr;
}

std::shared_ptr<TFluxoZEVA> TdmIntegra::FluxoZEVA() const
{
    QMutexLocker t(&FMutex);
    return FFluxoZEVA;
}

std::shared_ptr<TFluxoZEVA> TdmIntegra::FluxoZEVAObrigatorio() const
{
    std::shared_ptr<TFluxoZEVA> f = FluxoZEVA();
    if (!f)
        throw ETramova(QStringLiteral("A integração com o servidor de arquivos não foi iniciada."));
    return f;
}

std::shared_ptr<TFluxoZEVA> TdmIntegra::constroi(TFluxoZEVAEntrada e, bool naInterface)
{
    e.idEmpresa = QStringLiteral("-1");
    e.mostraFalhaLogin = naInterface;
    return std::make_shared<TFluxoZEVA>(e);
}

void TdmIntegra::publica(std::shared_ptr<TFluxoZEVA> f, quint64 geracao)
{
    QMutexLocker t(&FMutex);
    // a login that ends after a newer start must not bring back an older state
    if (geracao < FGeracao)
        return;
    FFluxoZEVA = std::move(f);
    FGeracao = geracao;
}

void TdmIntegra::Integrar_File_Server()
{
    quint64 geracao;
    {
        QMutexLocker t(&FMutex);
        geracao = ++FUltimaGeracao;
    }
    // the inputs are read here, on the caller's thread, for both builds
    const TFluxoZEVAEntrada entrada = FEntradas.entrada();
    publica(constroi(entrada, true), geracao);
    FPool.start([this, geracao, entrada] {
        try {
            std::shared_ptr<TFluxoZEVA> f = constroi(entrada, false);
            f->setPermiteProcesso(true);
            publica(std::move(f), geracao);
        } catch (...) {
            // a failed background login leaves the facade of the call in place
        }
    });
    if (std::shared_ptr<TFluxoZEVA> f = FluxoZEVA())
        f->setPermiteProcesso(true);
}

void TdmIntegra::IniciaIntegracaoFluxo()
{
    quint64 geracao;
    {
        QMutexLocker t(&FMutex);
        geracao = ++FUltimaGeracao;
    }
    try {
        std::shared_ptr<TFluxoZEVA> f = constroi(FEntradas.entrada(), false);
        f->setPermiteProcesso(true);
        publica(std::move(f), geracao);
    } catch (...) {
    }
}

QString TdmIntegra::DEMONSTRA_INTEGRACAO() const
{
    const QString exercicio = FEntradas.exercicio ? FEntradas.exercicio() : QString();
    if (exercicio < QLatin1String("2025"))
        return QString();
    std::shared_ptr<TFluxoZEVA> f = FluxoZEVA();
    if (!f)
        return QString();
    if (f->Integrado())
        return QStringLiteral("(integrado ao Tramova)");
    if (f->IntegradoAPIArquivos())
        return QStringLiteral("(integrado com API de Arquivos)");
    return QString();
}

void TdmIntegra::ExcluirPdf(qint64 ID_EXCLUIR)
{
    QString msg;
    std::shared_ptr<TFluxoZEVA> f = FluxoZEVA();
    if (!f)
        msg = QStringLiteral("a integração com o servidor de arquivos não foi iniciada");
    else if (f->RemoverArquivo(msg, ID_EXCLUIR) || msg == QStringLiteral("Registro não encontrado"))
        return;
    throw ETramova(QStringLiteral("Tratamento de exceção reportou: arquivo de id %1 não foi excluído, erro interno: %2")
                       .arg(ID_EXCLUIR)
                       .arg(msg));
}

void TdmIntegra::aguardaSegundoPlano()
{
    // keep this thread's events flowing: a background login may wait on something served here
    while (!FPool.waitForDone(10))
        QCoreApplication::processEvents();
}
