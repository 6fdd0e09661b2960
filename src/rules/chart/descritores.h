#pragma once
// Current-account descriptors held as data: per state, tables by year band whose entries give,
// per information type and kind, the key names or the select/group texts (literal texts or
// rule tokens). One engine reads the tables and applies the standard select rule and the
// shared items; the state tables themselves are texts (descritores_*.cpp).
//
// Table text, one statement a line ('#' starts a comment):
//   %NOME = "text"                 a variable; {NOME} in any text is replaced by its value
//   $item = "expr" "suffix" [semgrupo] [grupo "expr"]
//                                  a shared select item: its expression, its alias part (" AS X"),
//                                  whether a group expression leaves it out and its group form
//   [BANDA condition]              starts a year band; conditions: *, texto=2015, texto!=2015,
//                                  ano<=2020, ano>=2023, ano=2018, ano=2021..2022
//   padrao COL=$item ...           in this band, std puts these items in place of those keys
//   moldura KIND "before" "after"  in this band, KIND texts built from items are framed so
//   vazio                          in this band, an absent entry or kind answers an empty text
//   continua                       in this band, an absent entry or kind is sought in the next bands
//   herda BANDA t t t ...          these types answer as in that (earlier) band
//   t = u                          type t answers as type u of this band
//   t KIND spec                    an entry: type t, kind (A, AP, S, G, TCES, TCEG, L, ...; a kind
//                                  beginning with '_' is a working list that is never answered);
//                                  type * answers for every type without an entry of its own
// Specs of the key kinds (A, AP): the names, blank-separated ('' is an empty name).
// Specs of the text kinds:
//   "text"                         exactly that text (variables replaced)
//   std [mods]                     the entry's A names as CONDIA_TCE.<name> items, with the
//                                  band's defaults; mods: -COL (leave out), COL=ITEM (in its place),
//                                  COL+ITEM (after it), cat / catna / isf / uso (shared items of
//                                  the standard rule for CDCATEC[+SUBDESDOBRO] / ISF / FONINDUSO)
//   lista ITEM ITEM ...            these items; ITEM: COL (CONDIA_TCE.COL), @COL (COL alone),
//                                  $item, or "text" (an item without alias)
//   ~KIND [mods]                   the items of that kind of the same entry, without aliases (of a
//                                  literal text: the text without its " AS name" outside parentheses)
//   #KIND                          their group forms (items marked semgrupo left out)
//   =KIND                          the very text of that kind
// Items are joined with ", ".

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace orvek::rules {

struct ContextoDescritor
{
    QString exercicio;                 // the exercise text
    QHash<QString, QString> variaveis; // values of the object (FF, JR, ...) for {NOME}
};

// The answer of a state's tables for one information type and kind: an invalid QVariant when
// there is none, a QStringList for the key kinds, a text otherwise. A non-numeric exercise
// raises ::ErroConversao where a band compares it as a number.
QVariant ResolveDescritor(const QString& tabela, int tipo, const QString& kind, const ContextoDescritor& ctx);

// The names of the tables ("MT", "MSC", "MSC2022", ...) and a check that one parses (throws
// std::runtime_error naming the line at fault).
QStringList TabelasDescritores();
void ValidaTabelaDescritores(const QString& nome);

// The table texts, one per data file.
extern const char* const kDescritoresMT;
extern const char* const kDescritoresPadrao;
extern const char* const kDescritoresMSC;
extern const char* const kDescritoresMSC2022;
extern const char* const kDescritoresMS;
extern const char* const kDescritoresAC;
extern const char* const kDescritoresBA;
extern const char* const kDescritoresAM;
extern const char* const kDescritoresMG;
extern const char* const kDescritoresPA;
extern const char* const kDescritoresPB;
extern const char* const kDescritoresPE;
extern const char* const kDescritoresPI;
extern const char* const kDescritoresPR;
extern const char* const kDescritoresRO;
extern const char* const kDescritoresRR;
extern const char* const kDescritoresSE;
extern const char* const kDescritoresSPGO;

} // namespace orvek::rules
