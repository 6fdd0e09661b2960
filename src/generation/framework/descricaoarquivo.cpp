/*
 * Turns the description of a file into calls on the cycle object: GerarArquivo names the file,
 * asks whether it is selected and, if so, runs the hooks, queries and row mappings against one
 * output packet. A table writer is first converted to the same description with a single query, so
 * both forms share one path. ConsultaMontada makes queries whose SQL and bound values come from
 * one building call, handing the values over through a list their callables share.
 */
#include "generation/framework/descricaoarquivo.h"

#include <memory>

namespace {

// Ends the file as a hook said; false when the cycle goes on.
bool terminar(ICicloArquivo& c, TSeguimentoArquivo seguimento, DataPacket& saida)
{
    switch (seguimento) {
    case TSeguimentoArquivo::Seguir:
        return false;
    case TSeguimentoArquivo::Concluir:
        c.FinalizarArquivo(saida.rowCount(), saida);
        return true;
    case TSeguimentoArquivo::Descartar:
        c.DescartarArquivo();
        return true;
    case TSeguimentoArquivo::SemLugar:
        c.ArquivoSemLugarNaRodada();
        return true;
    }
    return false;
}

// The cycle of a selected file: the hook before the queries, the queries and
// their rows, the hook after them, the file saved.
void escreverArquivo(ICicloArquivo& c, const TDescricaoArquivo& d)
{
    DataPacket saida(d.leiaute ? d.leiaute(c.Rodada(), c.Politica()) : d.campos);
    if (d.antes && terminar(c, d.antes(c.Rodada(), c.Arquivo(), c, saida), saida))
        return;
    bool aosPoucos = false;
    for (const TConsultaArquivo& q : d.consultas) {
        // The query first: a writer may build its values with it.
        if (q.preparar)
            q.preparar(c.Rodada(), c.Arquivo(), c);
        // Its own statement, ahead of the values: a query from ConsultaMontada fills its value
        // list while the SQL is built, and the evaluation order of arguments within one call is
        // unspecified.
        const QString sql = q.sql(c.Rodada(), c.Arquivo());
        c.AbrirConsultaGeral(sql, q.filtroEntidade, q.parametros ? q.parametros(c.Rodada(), c.Arquivo()) : QVariantList());
        if (q.aoAbrir && terminar(c, q.aoAbrir(c.Rodada(), c.Arquivo(), c, saida), saida))
            return;
        // Started once, after the first query's opening hook, so a file ended by that hook never
        // enters this mode. With `revisaLinhasGravadas` it is not started at all.
        if (!d.revisaLinhasGravadas && !aosPoucos) {
            c.GravarAosPoucos(saida);
            aosPoucos = true;
        }
        if (!q.mapear)
            continue;
        while (!c.Geral().Eof()) {
            q.mapear(c.Rodada(), c.Arquivo(), c, saida);
            c.DespejarLinhas(saida);
            c.ProximoRegistro();
        }
    }
    if (d.depois) {
        const TSeguimentoArquivo s = d.depois(c.Rodada(), c.Arquivo(), c, saida);
        // Concluir needs no call here: like Seguir, it falls through to the one save below.
        if (s != TSeguimentoArquivo::Concluir && terminar(c, s, saida))
            return;
    }
    c.FinalizarArquivo(saida.rowCount(), saida);
}

} // namespace

TDescricaoArquivo::TDescricaoArquivo(const TEscritorTabela& e)
    : tag(e.tag), campos(e.campos), revisaLinhasGravadas(e.revisaLinhasGravadas)
{
    TConsultaArquivo q;
    q.preparar = e.preparar;
    q.sql = e.sql;
    q.parametros = e.parametros;
    q.filtroEntidade = e.filtroEntidade;
    // Tested first because a lambda around an empty function would itself count as set, and would
    // throw when called. The wrapper returns Seguir, so a table writer's hook cannot end the file
    // early.
    if (e.aoAbrir)
        q.aoAbrir = [f = e.aoAbrir](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& s, DataPacket&) {
            f(rod, arq, s);
            return TSeguimentoArquivo::Seguir;
        };
    q.mapear = e.mapear;
    consultas << q;
    if (e.aoTerminar)
        depois = [f = e.aoTerminar](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& s, DataPacket&) {
            f(rod, arq, s);
            return TSeguimentoArquivo::Seguir;
        };
}

TConsultaArquivo ConsultaMontada(TMontagemConsulta montar, bool filtroEntidade)
{
    // Shared by both lambdas and by copies of the query. `sql` must run before `parametros`, which
    // returns what the last build left here.
    auto parametros = std::make_shared<QVariantList>();
    TConsultaArquivo q;
    q.filtroEntidade = filtroEntidade;
    q.sql = [montar = std::move(montar), parametros](const TContextoRodada& rodada,
                                                     const TContextoArquivo& arquivo) -> QString {
        parametros->clear();
        return montar(rodada, arquivo, *parametros);
    };
    q.parametros = [parametros](const TContextoRodada&, const TContextoArquivo&) -> QVariantList { return *parametros; };
    return q;
}

TConsultaArquivo ConsultaMontada(TMontagemConsultaComLeitura montar, bool filtroEntidade)
{
    auto parametros = std::make_shared<QVariantList>();
    auto sql = std::make_shared<QString>();
    TConsultaArquivo q;
    q.filtroEntidade = filtroEntidade;
    // The building happens in this step because it is the one given the services; `sql` and
    // `parametros` then return the stored results.
    q.preparar = [montar = std::move(montar), parametros, sql](const TContextoRodada& rodada, TContextoArquivo& arquivo,
                                                               TServicosEscrita& servicos) {
        parametros->clear();
        *sql = montar(rodada, arquivo, servicos, *parametros);
    };
    q.sql = [sql](const TContextoRodada&, const TContextoArquivo&) -> QString { return *sql; };
    q.parametros = [parametros](const TContextoRodada&, const TContextoArquivo&) -> QVariantList { return *parametros; };
    return q;
}

void GerarArquivo(ICicloArquivo& c, const TDescricaoArquivo& d)
{
    // Set before the selection, which carries the name over into the file's new context.
    c.Arquivo().nomeXml = d.nomeXml.isEmpty() ? d.tag + QStringLiteral(".XML") : d.nomeXml;
    if (!c.PrepararArquivo(d.tag))
        return;
    if (d.envoltorio)
        d.envoltorio(c, [&c, &d] { escreverArquivo(c, d); });
    else
        escreverArquivo(c, d);
}

void GerarArquivoTabela(ICicloArquivo& c, const TEscritorTabela& e)
{
    GerarArquivo(c, TDescricaoArquivo(e));
}
