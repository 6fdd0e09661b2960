/*
 * Holds the command line and its flags in one process-wide state, which defineLinhaComando
 * replaces and the other functions read. Until it is called, texts are empty and flags false.
 */
#include "app/linhacomando.h"

namespace orvek::app {

namespace {

struct Estado
{
    QStringList argumentos;
    QString palavra;
    bool abreDesenv = false;
    bool ignoraPK = false;
};

Estado& estado()
{
    static Estado e;
    return e;
}

} // namespace

void defineLinhaComando(const QStringList& argumentos, const QString& palavraDesenvolvedor)
{
    Estado& e = estado();
    // Stored before the flags are computed, because ParamStr reads this state.
    e.argumentos = argumentos;
    e.palavra = palavraDesenvolvedor;
    e.abreDesenv = !palavraDesenvolvedor.isEmpty() && ParamStr(2) == palavraDesenvolvedor;
    e.ignoraPK = ParamStr(3) == QLatin1String("ignorapk");
}

QString ParamStr(int posicao)
{
    const QStringList& a = estado().argumentos;
    return posicao >= 0 && posicao < a.size() ? a.at(posicao) : QString();
}

int ParamCount()
{
    // The executable is not counted; an empty list gives 0, not -1.
    return qMax(0, int(estado().argumentos.size()) - 1);
}

bool vAbreDesenv()
{
    return estado().abreDesenv;
}

bool vIgnoraPK()
{
    return estado().ignoraPK;
}

QString palavraDesenvolvedor()
{
    return estado().palavra;
}

} // namespace orvek::app
