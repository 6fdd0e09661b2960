// Whether a database of a folder opens with the suite's login (kept apart from the folder
// rules, which need no database).
#include "app/shared/pastas.h"

#include "app/shared/ini_programa.h"

#include "platform/fb/attachment.h"

namespace orvek::pastas {

bool TestaConexaoBanco(const QString& Arquivo, const QString& CodigoDiretorio)
{
    try {
        QString codigo = CodigoDiretorio;
        const qsizetype d = codigo.indexOf(u'D', 0, Qt::CaseInsensitive);
        if (d >= 0)
            codigo[d] = u'B';
        const ini::ConfiguracaoPrograma& cfg = ini::configuracaoPrograma();
        fb::ConnectParams p;
        p.database = RetornaDiretorio(codigo) + Arquivo;
        p.user = cfg.usuarioBanco;
        p.password = cfg.senhaBanco;
        p.role = QStringLiteral("RoleName");
        p.dialect = 3;
        fb::Attachment a(p);
        a.detach();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace orvek::pastas
