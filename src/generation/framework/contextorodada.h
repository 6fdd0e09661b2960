#pragma once
// The run's inputs as the writers read them: the load type, entity, output
// folder, reference day, month and year, the send date, the date window, the
// options of the option record as booleans, the bid situations' condition and
// the partition condition. Built once at the start of a run
// (MontarContextoRodada) and handed to the writers read-only.
//
// The record's texts are kept exactly as it gives them (the queries, the file
// names and the findings take them so); the typed accessors read them.
#include "generation/framework/condicoesrun.h"

#include <QDate>
#include <QString>

#include <functional>

class TOpcoesGeracao;
struct TPoliticaAno;
struct TAmbienteGeracao;

struct TContextoRodada
{
    // TIPOARQ (TiposCarga::CargaMensal, ...) and the prefix of its files' selection
    // flags ("Mes-"; empty for a load type the program does not know).
    QString tipoCarga;
    QString prefixo;
    // ENTIDADE; "0" (every entity) when the record leaves it blank.
    QString entidadeTexto;
    // PATHXML, the output folder, ending with a separator as the form gives it.
    QString pastaSaida;
    // DIA, MES and ANO; the special loads (TTipoCarga::dia / mes) run with their
    // own day and month.
    QString diaTexto;
    QString mesTexto;
    QString anoTexto;
    // DTEMP, the send date of an immediate-send load ("dd.MM.yyyy").
    QString dataEnvioTexto;
    // The date window of the record's month and year ("dd.MM.yyyy" texts).
    TJanelaDatas janela;

    // The options ("S" exactly, as the form writes it).
    bool tratarEmpenhoGlobal = false;
    bool orcamentoPorModalidadeDeAplicacao = false;
    bool zeroADireitaNaUnidade = false;
    bool zeroAEsquerdaNaContaBancaria = false;
    bool autorizacaoDaLiquidacaoPorPeriodo = false;
    bool zeroADireitaNoProjetoAtividade = false;
    bool numeroAditivoDiferenciado = false;
    bool numeroBemMovelDiferenciado = false;
    bool gerarSemRegistros = false; // files without records are written too
    bool gerarAssinatura = false;   // the hash file is written
    // The bids' date from the notice's publication (DtEdital; never where the
    // year does not read it).
    bool dataEdital = false;
    // The bid situations chosen, as a condition on A.SITUACAO ("" when none).
    QString condicaoSituacoes;

    // What the run reads from the database at its start, before the first file:
    // CADCLI.ZOVEV_CONTRATO of the open partition ("D": the entity numbers its
    // contracts itself), and whether the attachments come from the file service.
    QString numeracaoContrato;
    bool servidorArquivos = false;

    // The deduction revenues' codes (AnalisarDeducoesReceita): "9" and none in a run.
    QString codigoDeducao1;
    QString codigoDeducao2;

    // The partition condition for a table alias; unset when the run does not
    // restrict by partition.
    std::function<QString(const QString& alias, const QString& conectivo)> particao;

    // The year's policy the run follows (the module's; a test that builds a
    // context without a module points it at its own).
    const TPoliticaAno* politica = nullptr;
    // That policy; ErroGeracao when the context has none.
    const TPoliticaAno& Politica() const;

    // The partition condition for an alias (" AND X.DB = 3 "), "" without one.
    QString FiltraDB(const QString& alias, const QString& conectivo = QStringLiteral("AND")) const;

    // Typed views of the texts above (0 or a null date when a text is not one).
    int Ano() const { return anoTexto.trimmed().toInt(); }
    int Mes() const { return mesTexto.trimmed().toInt(); }
    qint64 Entidade() const { return entidadeTexto.trimmed().toLongLong(); }
    QDate DataEnvio() const { return QDate::fromString(dataEnvioTexto.trimmed(), QStringLiteral("dd.MM.yyyy")); }
    QDate Inicio() const { return QDate::fromString(janela.inicio.trimmed(), QStringLiteral("d.M.yyyy")); }
    QDate Fim() const { return QDate::fromString(janela.fim.trimmed(), QStringLiteral("d.M.yyyy")); }
};

// An entity's code as a number: a blank code is 0 (every entity); a text that is not a
// number stops the run (ErroGeracao naming it).
qint64 NumeroDaEntidade(const QString& codigo);

// The run context of an option record for a year and an environment (nothing
// read from the database: numeracaoContrato and servidorArquivos stay unset).
// Raises ErroGeracao when the month or the year is not a number.
TContextoRodada MontarContextoRodada(const TOpcoesGeracao& opcoes, const TPoliticaAno& politica,
                                     const TAmbienteGeracao& ambiente);

// "S" or "N": an option as the helpers that take the record's text read it.
inline QString SimNao(bool opcao)
{
    return opcao ? QStringLiteral("S") : QStringLiteral("N");
}
