#include "app/inicio.h"

#include "app/dataset/datasetcontext.h"
#include "app/linhacomando.h"
#include "app/ordemcriacao.h"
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
    defineLinhaComando(argumentos, ini::configuracaoPrograma().palavraDesenvolvedor);
    // The interposers read developer mode from the dataset context; the partition follows
    // with the hand-over.
    DatasetContext& contexto = DatasetContext::instance();
    contexto.developerMode = vAbreDesenv();
    contexto.ignoraPk = vIgnoraPK();
    contexto.developerWord = palavraDesenvolvedor();

    OrdemCriacao& ordem = OrdemCriacao::instancia();
    int codigo = 0;
    const bool completo = ordem.criaTodos(&codigo);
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
        QMetaObject::invokeMethod(principal, "show");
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
