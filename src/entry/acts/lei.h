#pragma once
// The law register (ZOVEV_LEI) as the laws screen keeps it, without widgets: the checks of
// Confirmar, the court file name of a law's PDF, the altered-law check, the import from the
// accounting product's tables, the sequence reset and the publication to the transparency
// portal (TRANSP_ATOS_PUBLICACOES, shared with the decrees).
#include "app/dataset/clientdataset.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// A failed check of Confirmar: the warning and the field whose control gets the focus.
struct FaltaCadastro
{
    QString mensagem;
    QString campo;
};

// The checks of the laws' Confirmar, in the screen's order, over the row being edited.
// publicar: the portal box is checked.
std::optional<FaltaCadastro> VerificaLei(const app::TClientDataSet& cds, bool publicar);

// Another law of the partition with the row's entity, number and year: the court files carry one
// law per entity, number and year (the lowest code), so the second would never reach them. A
// stored row keeping its entity, number and year is not refused.
std::optional<FaltaCadastro> VerificaLeiRepetida(app::TFDConnection& conn, const app::TClientDataSet& cds);

// "LEI_" + year (4) + month of the approval date (2) + "_" + number (5) + ".PDF".
// dataAprovacao is the edit's text, day/month/year.
QString NomeArquivoLei(const QString& anoLei, const QString& dataAprovacao, const QString& numero);
// The same rule with another prefix (the decrees' "DECR_").
QString NomeArquivoAto(const QString& prefixo, const QString& ano, const QString& data, const QString& numero);

// Leaving "Lei Ano Alt.": the message to show (ER121 when the law alters itself, or the altered
// law is not in the register, of any entity); nothing when the pair is fine or the year empty.
std::optional<QString> VerificaLeiAlterada(app::TFDConnection& conn, const QString& numero, const QString& ano,
                                           const QString& numeroAlt, const QString& anoAlt);

// The items of "Natureza" from the court table NATUREZA_LEI.XML of the court program's folder
// (ending in a separator): code as two digits, "-", the first 27 characters of the description.
QStringList ItensNatureza(const QString& pastaAplic);
// The item of code 5, for imported laws ("05-Outros" when the table lacks it).
QString ItemNaturezaOutros(const QStringList& itens);

// Import of the laws named by the plan, the decrees, the budget parameters and the budget units.
// Asks before importing; a law already in the register (number and year) or already taken in
// this run is skipped. naturezaOutros: the "Natureza" item of code 5 built from the court table
// ("05-Outros" when empty). Returns the number of laws stored.
int ImportarLeis(app::TFDConnection& conn, const QString& naturezaOutros = QString());

// "Atualizar Sequência Interna da Tabela de Leis": GEN_ZOVEV_LEI to the highest CODIGO (0 on an
// empty table). Shows its own messages.
void AtualizarSequenciaLeis(app::TFDConnection& conn);

// One act to publish on the transparency portal.
struct AtoPublicacao
{
    QString tipo;   // "LEI", "DECRETO"
    QString numero; // "12/2024"
    QString descricao;
    QDate dataPublicacao;
    QByteArray arquivo;   // the PDF kept in the row
    qint64 idArquivo = 0; // the PDF kept in the file service (then downloaded)
    QString arquivoTipo;
    fb::Value empresa;
    QString usuario;
};
// The file service's download of a file by id; nothing for an empty file; throws on failure.
using BaixaArquivo = std::function<std::optional<QByteArray>(qint64 id)>;

enum class ResultadoPublicacao { Publicado, JaPublicado, Falhou };
// Whether the portal already holds an act of that type and number (any entity).
bool AtoJaPublicado(app::TFDConnection& conn, const QString& tipo, const QString& numero);
// Writes the portal row in a transaction of its own (ID_ATO from GEN_TRANSP_ATOS_PUBLICACOES);
// umaVez: refused (JaPublicado) when the act is already there. A PDF kept in the file service
// is downloaded first: a failed download writes nothing and throws. No messages.
ResultadoPublicacao GravaPublicacao(app::TFDConnection& conn, const AtoPublicacao& ato, const BaixaArquivo& baixa,
                                    bool umaVez);
// The same with the portal's messages; jaPublicado: the refusal's text, empty when an act may
// be published any number of times.
ResultadoPublicacao PublicaAto(app::TFDConnection& conn, const AtoPublicacao& ato, const BaixaArquivo& baixa,
                               const QString& jaPublicado);
// The act of the current row of a laws or decrees dataset (number, year and publication-date
// columns named), with its PDF as kept there.
AtoPublicacao AtoDoRegistro(const app::TClientDataSet& cds, const QString& tipo, const QString& numero, const QString& ano,
                            const QString& descricao, const QString& dataPublicacao, const QString& usuario);

// The number of an act as the portal shows it: "12/2024", or "12" without a year.
QString NumeroAto(const QString& numero, const QString& ano);

// The laws' publication after a save, with its messages. The law is the current row of cds.
ResultadoPublicacao PublicarLei(app::TFDConnection& conn, const app::TClientDataSet& cds, const QString& usuario,
                                const BaixaArquivo& baixa);

} // namespace orvek::entry
