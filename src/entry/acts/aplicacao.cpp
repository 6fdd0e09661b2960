#include "entry/acts/aplicacao.h"

#include "app/dataset/escopogravacao.h"
#include "app/dataset/salvar.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QFileInfo>

namespace orvek::entry {

using namespace orvek::app;

QList<QList<fb::Value>> LinhasConsulta(TFDConnection& conn, const QString& sql, const QList<fb::Value>& params)
{
    // the screens' own reads keep to the session's partition, as their datasets do
    return conn.emTrabalho([&](UnidadeTrabalho& u) { return u.linhas(sql, params); });
}

bool AplicaPendentes(TFDConnection& conn, TClientDataSet& cds)
{
    return MostraMotivoGravacao(Grava(conn, {&cds}, {.tolerancia = -1}));
}

bool ExecutaProtegido(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (...) {
        const DecisaoExcecao d = DecideExcecao(ClassificaExcecao(std::current_exception()));
        for (const CaixaErro& c : d.caixas)
            MostraCaixa(c.texto, c.titulo, c.tipo, MsgBotao::OK, c.semDono);
        return false;
    }
}

QHash<QString, QString> TabelaTribunal(const QString& pastaAplic, const QString& arquivo, const QString& campoCodigo,
                                       const QString& campoDescricao)
{
    QHash<QString, QString> tabela;
    const QString caminho = pastaAplic + arquivo;
    if (pastaAplic.isEmpty() || !QFileInfo::exists(caminho))
        return tabela;
    TClientDataSet xml(QStringLiteral("CDSXML"));
    xml.loadFromPacket(loadPacketFile(caminho));
    const int descricao = xml.fieldIndex(campoDescricao); // a table without it still gives its codes
    for (xml.first(); !xml.eof(); xml.next())
        tabela.insert(xml.value(campoCodigo).toStringOrEmpty().trimmed(),
                      descricao < 0 ? QString() : xml.value(descricao).toStringOrEmpty().trimmed());
    return tabela;
}

} // namespace orvek::entry
