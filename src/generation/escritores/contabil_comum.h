#pragma once
// What the accounting files share: the files' names and findings, the load's entity,
// exercise and detail level, the ledger conditions of the loads, and how a writer's
// ledger changes are committed with its file. The files of the family include this
// header; the family's registration is in contabil_registro.cpp.
#include "generation/escritores/contabil.h"

#include "generation/escritores/comum.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/achados.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <exception>

namespace contabil {

// The files of the family.
extern const QString ArquivoDiario;
extern const QString ArquivoMovimento;
extern const QString ArquivoSaldo;

// The chart row (B) and the entity row (C) of each journal line A, as inner joins: the
// journal's declared joins (LeituraDiario, contabil_linhasguardadas.h). The entity's is for
// a selection that names the entity on C and the partition on both.
extern const QString JuncaoPlanoDaLinha;
extern const QString JuncaoEntidadeDaLinha;

// Texts as an SQL list: "('8.13-22','8.13-23')".
QString listaSql(const QStringList& textos);

// The element changes of the budget left out at detail level "M" (event 10.R.009).
extern const QString ForaAlteracaoElemento;
// The reallocations the detail level "M" leaves out of the journal and the movements.
const QString& foraRemanejamentos(const TParametrosDiarioTce& par);
// The initial load's classes.
QString classesCargaInicial(const TParametrosDiarioTce& par);
// The closing load's accounts left out ("" where the year keeps them).
QString foraContasEncerramento(const TParametrosDiarioTce& par);

// The titles that tell apart the journal's findings of one code.
extern const QString TituloOrc6710;
extern const QString TituloRec1703;
extern const QString TituloRec1701;
// Every finding of the family once.
TTabelaAchados achados(const TParametrosContabil& par);

// Cents of an amount with two decimals ("-12.50" -> -1250).
qint64 centavos(const QString& valor);

// The first column of the first row ("" without rows).
QString primeiroTexto(IBaseGeracao& base, const TComandoSql& c);
// The run's entity as a number (blank: 0, all entities); anything else stops the run.
qint64 entidadeDaCarga(const TContextoRodada& rod);
// The run's exercise; one that is not a number stops the run.
int exercicioDaCarga(const TContextoRodada& rod);
// A "dd.MM.yyyy" date of the run (quotes ignored); an invalid one stops the run.
QDate dataDoTexto(const QString& texto);
// December and the closing month "13".
bool mesDeEncerramento(const TContextoRodada& rod);
// CADCLI.ZOVEV_NIVELDETALHA of the open partition.
QString nivelDetalha(TServicosEscrita& m);
// A reference table of the court, or the warning of the file that it cannot be read.
void carregarOuAvisar(TServicosEscrita& m, const TParametrosContabil& par, const QString& tabela, const QString& codigo,
                      const QString& titulo);
// Commits the writer's ledger changes once its file is saved (the file goes when it fails).
void confirmarComArquivo(TServicosEscrita& m, TTransacaoGeracao& transacao);
// The file's cycle inside one transaction of the writer's ledger changes, committed once
// the file is saved (confirmarComArquivo); a failure before undoes them.
TEnvoltorioArquivo naTransacaoDoArquivo();

// A database step of the journal: its failure ends the run with the step's text
// followed by the error's, a blank between them.
template <typename F>
void passo(const QString& mensagem, F&& corpo)
{
    try {
        corpo();
    } catch (const std::exception& e) {
        const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
        const QString texto = eg ? eg->mensagem() : QString::fromUtf8(e.what());
        // "... Verifique! A tabela ...": a blank between the step's text and the error's.
        const bool junto = mensagem.isEmpty() || texto.isEmpty() || mensagem.back().isSpace() || texto.front().isSpace();
        throw ErroGeracao(mensagem + (junto ? QString() : QStringLiteral(" ")) + texto);
    }
}

// The text of the journal's numbered failures.
QString erroDiario(int numero);

// Whether the journal reads the month's lines once, before the repairs, and keeps its file's
// rows from that read. Off where the environment has ORVEK_DIARIO_SO_CONSULTAS=1: the repairs
// and the file then read the ledger through their own queries alone, which the tests run the
// same files and ledger through to compare both ways.
bool leituraUnicaDoMes();

} // namespace contabil
