#pragma once
// What the court ledger's steps share (contabil_livro.cpp, contabil_reparos.cpp,
// contabil_passagens.cpp, contabil_mesdolivro.cpp, contabil_linhasguardadas.cpp): the ledger's
// texts compared and read as the engine compares and reads them, the lines written by their
// keys, and the fund-group accounts of the five passes.
#include "generation/escritores/contabil.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace contabil::livro {

// A journal number as the engine compares VARCHAR: without its trailing blanks.
QString semBrancosFinais(const QString& texto);

// Texts compared as the engine compares VARCHAR of a single-byte character set: the shorter
// padded with blanks, character by character (plain ASCII only, see semOrdemPropria).
int compararTexto(const QString& a, const QString& b);

// A text whose order the engine may give otherwise than compararTexto: a character outside
// printable ASCII (the collation's order of the others, or of the blanks it pads with).
bool semOrdemPropria(const QString& t);

// An UPDATE of the journal lines of `chaves` (their keys): `comando` (up to the SET, its
// values bound) and `condicao` (further conditions after the key), each line found by its
// key, the keys handed to a block as one text.
void escreverPorChaves(IBaseGeracao& base, const TComandoSql& comando, const QList<qint64>& chaves,
                       const TComandoSql& condicao);

// Gives `numero` to the journal lines of `linhas` (their keys).
void numerarLinhas(IBaseGeracao& base, const QString& particao, const QString& numero, const QList<qint64>& linhas);

// An entry number as SeqSagresNumerico reads it, for a text of digits between blanks (or
// blanks alone, or none: 0); none for any other text, which only the engine's conversion
// reads as it does ("+12", "1e2" and "12.4" are 12, 100 and 12; others it refuses).
std::optional<qint64> numeroDeDigitos(const QVariant& valor);

// The accounts of the fund groups, numbered per date and fund group, as a condition on the line.
extern const QString ContasGrupoFonte;

// Whether a line of the entity's month is of a monthly load's W (the class cast to a number,
// 3 to 29) and of pass 4 (class 13, fund group '1' or '3'); none for a class only the engine
// reads as a number, or refuses.
enum class TSelecaoPassagem { Fora, Selecao, SelecaoEClasse13 };
std::optional<TSelecaoPassagem> selecaoDaPassagem(const QVariant& classe, const QVariant& grupo);

// Whether the line's account is a fund group's (1) or not (0), as ContasGrupoFonte asks it;
// none without account.
QVariant contaDeGrupoFonte(const QVariant& conta);

} // namespace contabil::livro
