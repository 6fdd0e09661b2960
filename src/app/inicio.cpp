#include "app/inicio.h"

#include "app/dataset/datasetcontext.h"
#include "app/linhacomando.h"
#include "app/objetosproprios.h"
#include "app/ordemcriacao.h"
#include "app/shared/excecao.h"
#include "app/shared/ini.h"
#include "app/shared/ini_programa.h"
#include "app/shared/mensagens.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QTimer>

namespace orvek::app {

namespace {

struct Termino
{
    bool solicitado = false;
    int codigo = 0;
};

Termino& termino()
{
    static Termino t;
    return t;
}

// A failure of the start (the exercise database read by the start-up objects and the main
// window's checks) told to the user: a login that may not read the tables in the words the
// headless tool uses, anything else as the application's handler tells it. The program then ends.
void falhaNoInicio(std::exception_ptr falha)
{
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& e) {
        const QString semLeitura = MensagemSemDireitoDeLer(e, ini::configuracaoPrograma().usuarioBanco);
        if (!semLeitura.isEmpty()) {
            MostraCaixa(semLeitura, QStringLiteral("Erro na Base de Dados"), MsgTipo::Erro);
            return;
        }
        TrataExcecao(falha);
    } catch (...) {
        TrataExcecao(falha);
    }
}

} // namespace

void solicitaTermino(int codigoSaida)
{
    Termino& t = termino();
    if (!t.solicitado) {
        t.solicitado = true;
        t.codigo = codigoSaida;
    }
    if (QCoreApplication::instance())
        QCoreApplication::exit(t.codigo);
}

bool terminoSolicitado()
{
    return termino().solicitado;
}

int codigoTermino()
{
    return termino().codigo;
}

void limpaTermino()
{
    termino() = Termino();
}

void finalizaPrograma(const QString& mensagem, const QString& titulo)
{
    MostraCaixa(mensagem, titulo.isEmpty() ? QStringLiteral("Erro na Base de Dados") : titulo, MsgTipo::Erro);
    solicitaTermino(1);
    throw InicioInterrompido(codigoTermino());
}

int executaPrograma(const QStringList& argumentos)
{
    limpaTermino();
    ini::recarregaConfiguracaoPrograma();
    // The program's own settings file, when it is there, must be readable: read as empty it would
    // start without its login and developer word, and the start would end telling another reason.
    if (ini::IniFile configuracao(ini::arquivoConfiguracaoPrograma()); !configuracao.load()) {
        MostraCaixa(QStringLiteral("Não foi possível ler o arquivo de configuração %1: %2 !!!\r\rO Sistema será finalizado.")
                        .arg(QString::fromUtf16(ini::kArquivoConfiguracao), ini::arquivoConfiguracaoPrograma()),
                    QStringLiteral("Erro na Base de Dados"), MsgTipo::Erro);
        return 1;
    }
    defineLinhaComando(argumentos, ini::configuracaoPrograma().palavraDesenvolvedor);
    // The interposers read developer mode from the dataset context; the partition follows
    // with the hand-over.
    DatasetContext& contexto = DatasetContext::instance();
    contexto.developerMode = vAbreDesenv();
    contexto.ignoraPk = vIgnoraPK();
    contexto.developerWord = palavraDesenvolvedor();

    OrdemCriacao& ordem = OrdemCriacao::instancia();
    int codigo = 0;
    bool completo = false;
    try {
        completo = ordem.criaTodos(&codigo);
    } catch (...) {
        falhaNoInicio(std::current_exception());
        ordem.destroiTodos();
        return 1;
    }
    if (!completo) {
        ordem.destroiTodos();
        return codigo != 0 ? codigo : 1;
    }

    int resultado = 0;
    // The logic knows no widget classes: the main window is shown through its slot.
    QObject* principal = ordem.formularioPrincipal();
    if (principal) {
        // The main window is shown even after a termination request, so that its show
        // handler runs; the loop then ends with the first message it handles.
        try {
            QMetaObject::invokeMethod(principal, "show");
        } catch (...) {
            // its show handler's checks read the database: a failure there ends the start
            falhaNoInicio(std::current_exception());
            solicitaTermino(1);
        }
        if (terminoSolicitado())
            QTimer::singleShot(0, [] { QCoreApplication::exit(codigoTermino()); });
        resultado = QCoreApplication::exec();
    }
    if (terminoSolicitado())
        resultado = codigoTermino();
    else if (!principal)
        qInfo().noquote() << QStringLiteral("ORVEK9: início concluído (%1).").arg(ordem.criados().join(QStringLiteral(", ")));
    ordem.destroiTodos();
    return resultado;
}

} // namespace orvek::app
