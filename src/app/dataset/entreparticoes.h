#pragma once
// The program's own work that reads or writes across the partitions, every piece of it named
// here and nowhere else. Everything else reaches the database through a unit of work or a
// dataset of the dataset layer, kept to the session's partition (unidadetrabalho.h); a query
// reads every partition only when it says which of these it is (TFDQuery::setTodasParticoes),
// and the test run fails on a raw statement outside the files listed here (the dataset layer,
// the writers' database layer and the platform aside).
//
// docs/database.md lists the same.
#include <QList>
#include <QString>

namespace orvek::app {

enum class EntreParticoes {
    // The partitions themselves (TABDB): developer mode checks the partition it was given.
    Particoes,
    // A code one generator numbers over every partition (ZOVEV_CONSMUNIC, ZOVEV_LEI,
    // ZOVEV_DOCDIVERSOS, the pension-fund tables an import copies): the next number, the codes
    // taken.
    CodigoUnico,
    // The migration that gives the rows written without a partition their partition, at start
    // (objetosproprios.cpp), on an attachment of its own.
    MigracaoDasLinhas,
    // The count of the rows still without a partition (DB = -1), shown at start
    // (linhassemparticao.cpp), on an attachment of its own.
    LinhasSemParticao,
    // The generation run's lock and the record of the packets it wrote (the writers' framework,
    // basegeracaofb_trava.cpp): one run at a time over the whole database.
    TravaDaGeracao,
    // The database maintenance utility (fdscriptsutils.cpp), on an attachment of its own: the
    // scripts it runs, the server's and the file's versions and the other machines connected
    // are the whole database's, not a partition's.
    ManutencaoDaBase,
};

struct ManutencaoEntreParticoes
{
    EntreParticoes motivo;
    const char* nome;
    // The source that does it, from the repository's root.
    const char* arquivo;
    // Work on an attachment of its own, with statements of its own (the only raw statements
    // outside the layers); else a query of the dataset layer that names it.
    bool naConexaoPropria = false;
};

inline const QList<ManutencaoEntreParticoes>& ManutencoesEntreParticoes()
{
    static const QList<ManutencaoEntreParticoes> l = {
        {EntreParticoes::Particoes, "as partições da base (modo desenvolvedor)", "src/app/desenvolvedor.cpp"},
        {EntreParticoes::CodigoUnico, "o próximo código dos conselhos", "src/entry/acts/conselho.cpp"},
        {EntreParticoes::CodigoUnico, "a sequência das leis", "src/entry/acts/lei.cpp"},
        {EntreParticoes::CodigoUnico, "o próximo código dos documentos diversos", "src/entry/acts/documentosdiversos.cpp"},
        {EntreParticoes::CodigoUnico, "os códigos das tabelas importadas do RPPS", "src/entry/pension/importarrpps.cpp"},
        {EntreParticoes::MigracaoDasLinhas, "a partição das linhas gravadas sem ela", "src/app/objetosproprios.cpp", true},
        {EntreParticoes::LinhasSemParticao, "as linhas ainda sem partição", "src/app/linhassemparticao.cpp", true},
        {EntreParticoes::TravaDaGeracao, "a trava da geração e o registro dos pacotes",
         "src/generation/framework/basegeracaofb_trava.cpp", true},
        {EntreParticoes::ManutencaoDaBase, "o utilitário de manutenção da base", "src/app/logging/fdscriptsutils.cpp", true},
    };
    return l;
}

} // namespace orvek::app
