#pragma once
// A file's writer as data: its tag and name, its layout, the hooks of the file
// and its queries in order, each with its values, its entity filter, its hook on
// opening and its row mapping. The framework alone runs the file cycle over it
// (GerarArquivo), through the cycle of ICicloArquivo: the generator module
// implements it, a test a stand-in with no module.
#include "app/packet/datapacket.h"
#include "generation/framework/contextoarquivo.h"
#include "generation/framework/contextorodada.h"
#include "generation/framework/servicosescrita.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

// The file cycle over the writing services: what starts, opens and ends a file.
// The framework's runner calls it; a writer's callables see the services alone.
class ICicloArquivo : public TServicosEscrita
{
public:
    // Is the file selected for the running load type? Makes the file's context
    // afresh (tag `tag`, the name Arquivo().nomeXml was given).
    virtual bool PrepararArquivo(const QString& tag) = 0;
    // Runs the file's query into Geral() (values bound as parameters); with the
    // entity filter, keeps only the rows of the run's entity unless it is "0".
    virtual void AbrirConsultaGeral(const QString& sql, bool filtroEntidade, const QVariantList& parametros = {}) = 0;
    // The file of `saida` is written as its rows are made (DespejarLinhas hands
    // the rows made so far to it).
    virtual void GravarAosPoucos(DataPacket& saida) = 0;
    virtual void DespejarLinhas(DataPacket& saida) = 0;
    // Saves the output packet (unless empty and empty files are not wanted).
    virtual void FinalizarArquivo(int registros, DataPacket& saida) = 0;
    // A selected file its writer refuses: no file, its list row not generated.
    virtual void DescartarArquivo() = 0;
    // A selected file the run has no place for: no file, a file without records.
    virtual void ArquivoSemLugarNaRodada() = 0;
};

// How a file goes on after a hook of its description.
enum class TSeguimentoArquivo {
    Seguir,    // the next step of the description
    Concluir,  // the file is saved now with the rows it has (none before the queries)
    Descartar, // the writer refuses the file (a finding says why): DescartarArquivo
    SemLugar,  // the run has no place for the file: ArquivoSemLugarNaRodada
};

// A file-level hook: it reads the contexts and the services and may write rows.
using TGanchoArquivo
    = std::function<TSeguimentoArquivo(const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&)>;
// What the cycle of a selected file runs inside: it calls `arquivo` (the rest of
// the file's cycle) once, and undoes what it did when that raises.
using TEnvoltorioArquivo = std::function<void(TServicosEscrita&, const std::function<void()>& arquivo)>;
// The file's layout built from the run and the year's policy.
using TLeiauteArquivo = std::function<QList<PacketField>(const TContextoRodada&, const TPoliticaAno&)>;

// One query of a file, run in the file's order into the general query.
struct TConsultaArquivo
{
    // Called before the query is built (the look-ups the query reads).
    TGanchoEscritor preparar;
    TConsultaEscritor sql;
    TParametrosEscritor parametros;
    bool filtroEntidade = true;
    // Called once the query is open, before its rows (a check of the query's rows).
    TGanchoArquivo aoAbrir;
    // Called on every row of the query; none: the query's rows are not walked.
    TMapeamentoEscritor mapear;
};

// A query built together with its bound values (the values it binds come from
// the same building); the second form reads the database or the reference tables
// while it is built, once the file is selected.
TConsultaArquivo ConsultaMontada(TMontagemConsulta montar, bool filtroEntidade = true);
TConsultaArquivo ConsultaMontada(TMontagemConsultaComLeitura montar, bool filtroEntidade = true);

struct TEscritorTabela;

struct TDescricaoArquivo
{
    TDescricaoArquivo() = default;
    // The one-query form (a table writer).
    TDescricaoArquivo(const TEscritorTabela& tabela); // NOLINT(google-explicit-constructor)

    QString tag;
    // The file's name; empty: the tag and ".XML".
    QString nomeXml;
    // The layout, fixed, or built from the run and the policy when `leiaute` is set.
    QList<PacketField> campos;
    TLeiauteArquivo leiaute;
    // Runs the selected file's cycle inside it, from the hook before the queries
    // to the file saved (a transaction the file's database writes and exported
    // documents land in together with the file, or not at all).
    TEnvoltorioArquivo envoltorio;
    // Called when the file is selected, before its queries: it may end the file
    // there (a load type that writes the file empty, a file the run refuses).
    TGanchoArquivo antes;
    QList<TConsultaArquivo> consultas;
    // The mappings read or change rows they made before (a duplicate check, a sum
    // into an earlier row): the file's rows are then held until it is saved.
    // Otherwise they go to the file as they are made, from the first query on.
    bool revisaLinhasGravadas = false;
    // Called after the last query, before the file is saved: Seguir or Concluir
    // save it, Descartar and SemLugar end it without a file.
    TGanchoArquivo depois;
};

// A writer as data: the file's output layout, its query and its row mapping,
// run through the standard cycle. The query and its values are built from the
// run's and the file's contexts; `mapear` reads the current row of Geral()
// through the services, records its findings and appends zero or more output rows.
struct TEscritorTabela
{
    QString tag;
    QList<PacketField> campos;
    // Called when the file is selected, before its query is built: the look-ups
    // a query reads (definirConsulta with the services).
    TGanchoEscritor preparar;
    TConsultaEscritor sql;
    TParametrosEscritor parametros;
    bool filtroEntidade = true;
    // Called once the query is open, before its rows (a file-level check).
    TGanchoEscritor aoAbrir;
    TMapeamentoEscritor mapear;
    // The mapping reads or changes rows it made before (a duplicate check, a sum
    // into an earlier row): the file's rows are then held until it is saved.
    // Otherwise they go to the file as they are made.
    bool revisaLinhasGravadas = false;
    // Called after the last row, before the file is saved (a file-level notice).
    TGanchoEscritor aoTerminar;
};

// Runs the file's cycle over its description: the file's name, the selection,
// the hook before the queries, each query opened and its rows mapped, the hook
// after the last query, and the file saved (or ended as a hook says).
void GerarArquivo(ICicloArquivo& ciclo, const TDescricaoArquivo& descricao);
void GerarArquivoTabela(ICicloArquivo& ciclo, const TEscritorTabela& escritor);
