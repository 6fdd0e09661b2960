#include "tools/exercicioanterior.h"

#include "app/dataset/fdconnection.h"
#include "components/everror.h"

#include <QRegularExpression>

namespace orvek::tools {

QString CaminhoExercicioAnterior(const QString& caminho, int ano)
{
    QString r = caminho;
    return r.replace(QString::number(ano), QString::number(ano - 1));
}

void PreparaConexaoExercicioAnterior(app::TFDConnection& anterior, app::TFDConnection& principal)
{
    // the session's partition's client row (the unit keeps the read to it): another
    // municipality's exercise would name another database
    const QString exercicio = principal.emTrabalho([](app::UnidadeTrabalho& u) {
        return u.valor(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI")).toStringOrEmpty().trimmed();
    });
    // an empty or broken year would turn every "0" of the path into "-1"
    static const QRegularExpression ano(QStringLiteral("^\\d{4}$"));
    if (!ano.match(exercicio).hasMatch())
        throw EEvError(QStringLiteral("O exercício \"%1\" dos parâmetros do cliente não é um ano válido.").arg(exercicio));
    // The same login as the main connection; the database keeps its WIN1252 and the connection
    // speaks UTF8, as every connection of the program does (the engine transliterates).
    fb::ConnectParams p = principal.params();
    p.dialect = 3;
    p.database = CaminhoExercicioAnterior(principal.params().database, exercicio.toInt());
    anterior.params() = p;
}

void InstalaConexaoExercicioAnterior(app::TFDConnection& anterior, app::TFDConnection& principal)
{
    anterior.setBeforeConnect([&principal](app::TFDConnection& c) { PreparaConexaoExercicioAnterior(c, principal); });
}

} // namespace orvek::tools
