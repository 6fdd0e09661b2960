#pragma once
// One generation run without a window, from command-line arguments: the
// database, the exercise, the load type, entity, month, output folder and
// options. Used by the orvek_gerar tool and by end-to-end tests.
//
//   orvek_gerar --banco ARQUIVO.FDB|host[/porta]:caminho --ano 2026
//               --tipo "CARGA MENSAL" --entidade 1 --mes 03
//               --saida PASTA [--log LOG.json] [--dtemp DD.MM.AAAA]
//               [--situacoes 0000000000000] [--particao N]
//               [--opcao CAMPO=VALOR ...] (--arquivo TAG ... | --todos)
//               [--consultas ARQUIVO] [--aplic PASTA] [--dados PASTA]
// --consultas keeps the main query of each file, with its values, in ARQUIVO,
// for timing them again alone (consultasregistradas.h).
//   orvek_gerar --planos ARQUIVO --banco ARQUIVO.FDB checks the plans of those
// queries instead of running a generation (planosconsultas.h).
// --aplic is the court program's folder (its reference tables, as the form's
// general settings give it); --dados the folder of the files the exercise's
// screens keep beside its database (the PPA execution). Both must exist.
// The database user comes from --usuario (SYSDBA for the embedded engine when
// empty) and its password from the environment variable ORVEK_FB_PASSWORD, never
// from the command line.
//
// The choices become the option record as the form's do (PartidaGeracao::PreencherOpcoes):
// --saida is the run's folder (the form's output folder and the run's subfolder); the day
// is the month's last for the monthly loads; --opcao takes only what the form lets the user
// choose (GerarSemRegistros, GerarAssinatura and DtEdital, S or N; Situacoes, as
// --situacoes, thirteen 0s and 1s); the other options are the form's constants; every file
// the form lists for the load is sent ticked or not.
//
// --ano is a year of four digits; --arquivo a file the load offers in that
// exercise's layout; --dtemp, for the immediate-send load, a real date. A failure
// of the database or the system is said in Portuguese, its own text after it.
//
// Exit codes: 0 finished without errors (warnings allowed), 1 finished with
// errors, 2 the run failed, 3 bad arguments (nothing written).
#include "generation/framework/opcoesgeracao.h"

#include <QStringList>

class QTextStream;

// --help (or -h), anywhere among the arguments, prints TextoAjudaLinhaComando and returns 0.
int ExecutarGeracaoLinhaComando(const QStringList& argumentos, QTextStream& saida);

// The tool's usage, every form of it, in Portuguese.
QString TextoAjudaLinhaComando();

// The option record a run with these arguments hands to the generator. Raises
// ErroGeracao with the reason for arguments refused before the database is opened.
TOpcoesGeracao OpcoesDaLinhaComando(const QStringList& argumentos);
