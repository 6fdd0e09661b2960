#pragma once
// Municipal councils (ZOVEV_CONSMUNIC), their members and meetings without widgets: the next
// council code, the court's council types, the member's act number and person check, and the
// meeting's sequence.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include "app/shared/mensagens.h"
#include "entry/acts/nomepdf.h"
#include "platform/fb/value.h"

#include <optional>

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

namespace orvek::entry {

// The code of a new council: the highest CODIGO of the whole table, every partition's (the
// database keeps the code unique over all of them), plus 1 (1 when none or 0).
int ProximoCodigoConselho(app::TFDConnection& conn);

// TIPO_CONSELHO_MUNICIPAL.XML of the court program's folder: code -> description; empty when
// the folder is unknown or the file is not there.
QHash<QString, QString> TiposConselho(const QString& pastaAplic);
// The council type's code as the court file takes it from the stored text: its first two
// characters ("04 - EDUCAÇÃO" gives "04").
QString CodigoTipoConselho(const QString& tipo);

// "Tipo Conselho: ... - Natureza: ... - Data Inicio: dd/mm/yyyy" of the council with that code
// (any entity); empty when the code is blank or names no council.
QString RotuloConselho(app::TFDConnection& conn, const QString& codigo);

// The member's act number as 11 digits, "/", 4-digit year: the text before the first "/" and
// the text after it are filled on the left with "0" (the whole text is the year when there is
// no "/"); a longer part is never shortened.
QString NormalizaDocumentoMembro(const QString& texto);

// The member search's filters (blank ones are left out) and its statement over
// ZOVEV_CONSMEMBRO: one condition per filled filter, joined by "and", every value bound.
struct FiltroMembros
{
    QString empresa;
    QString conselho;
    QString cpf;
    QString tipoMembro;
    QString nome; // contained in the name, case aside
};
QString SqlFiltroMembros(const FiltroMembros& f, QHash<QString, fb::Value>* params);

// A DESFOR row whose INSMF is that text exactly (mask characters included).
bool PessoaCadastrada(app::TFDConnection& conn, const QString& insmf);

// The next sequence number of a council's meetings on one date: the highest of the meetings of
// that entity, council and date plus 1; 1 when there is none; semDados when the entity, the
// council or the date is missing. semNumeroContaUm: a meeting without a number counts as 1
// (the combined screen), else it does not count (the meetings screen).
int ProximaSequenciaReuniao(app::TFDConnection& conn, const QString& empresa, const QString& conselho, const QDate& data,
                            int semDados, bool semNumeroContaUm);

// The fixed choices of members and meetings (the whole item is stored).
QStringList TiposMembro();
QStringList TiposDocumentoMembro();
QStringList TiposReuniao();

// A check of a record that failed: its message, the field whose control gets the focus and the
// kind of box the member and councils screens show it in.
struct FalhaCampo
{
    QString texto;
    QString campo;
    MsgTipo tipo = MsgTipo::Aviso;
};

// The member's checks after its document number, in their order (CPF of a non-servant, name,
// member type, end of term, term order, representation, act type, act date and, when the servant
// list shows "NÃO SERVIDOR", the person in DESFOR by the CPF as typed): the first that fails.
std::optional<FalhaCampo> VerificaMembro(const app::TClientDataSet& membro, app::TFDConnection& conn, bool naoServidorNaLista);

// Blank, or only the CPF mask's dots and dash.
bool CpfVazio(const QString& texto);

// The court file name of a council document: prefix + year and month of the date as typed
// ("dd/mm/yyyy"; "0000" and "00" when blank) + "_" + the sequence in five digits ("00000" when
// blank) + ".PDF".
QString NomeArquivoConselho(const QString& prefixo, const QString& dataTexto, const QString& sequencia);

// Where one load of an entity finds its meetings' and members' PDF names (the files of both are
// generated per entity and month, and every PDF of a load goes into one folder).
OrigemNomePdf OrigemNomeReuniao(const fb::Value& empresa);
OrigemNomePdf OrigemNomeMembro(const fb::Value& empresa);

// The name the screens propose for a meeting's minutes or a member's document: the name above,
// or, when another row of the entity already carries it (the first meetings of two councils in
// one month, the act and the certificate of members of one month), the same prefix and month
// with the next number the names of that month leave free. `outroNome` is a name the row
// itself carries in another column.
QString NomeArquivoConselhoLivre(app::TFDConnection& conn, const OrigemNomePdf& origem, const fb::Value& chavePropria,
                                 const QString& prefixo, const QString& dataTexto, const QString& sequencia,
                                 const QString& outroNome = QString());

// Another meeting (not the row with that key) of that entity and council on that date with
// that sequence number.
bool ReuniaoDuplicada(app::TFDConnection& conn, int empresa, int conselho, const QDate& data, int sequencia,
                      const fb::Value& chavePropria);

} // namespace orvek::entry
