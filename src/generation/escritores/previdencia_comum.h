#pragma once
// What the pension-fund files share: the family's findings, the values and query
// fragments of the run, the export of a record's PDF, a new writer of a file and
// each file's writer. The writers of the family include this header; the family's
// registration is in previdencia_registro.cpp.
#include "generation/escritores/previdencia.h"
#include "generation/framework/achados.h"
#include "generation/framework/registroescritores.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace previdencia {

// ---- findings -----------------------------------------------------------------

// A unit of an entity without court code (RPPS_CONTRIB_PREVID_DEVIDO, a notice).
extern const QString CodigoCodigoTce;

const TTabelaAchados& achados();

// ---- values -----------------------------------------------------------------

// An integer field ("I": "0" when empty). A stored text that is no integer is
// the row's error and leaves the field empty, as the other files do.
QVariant inteiro(TServicosEscrita& m, const QString& valor, const char* coluna);
QVariant I(TServicosEscrita& m, const char* coluna);

// A law as "NNNNN/AAAA"; no law, no value.
QString lei(const TServicosEscrita& m, const char* numero, const char* ano);

// ---- query fragments ----------------------------------------------------------

// The run's entity as a number (0 for every entity).
QVariant entidade(const TServicosEscrita& m);
int mesNumero(const TContextoRodada& rod);
// The run's month as the entry screens keep it in text columns ("03").
QString mesTexto(const TContextoRodada& rod);
QString anoTexto(const TContextoRodada& rod);
int anoNumero(const TContextoRodada& rod);

// Rows only for a pension-fund run: the run's entity is of type 8 in the partition.
QString somenteFundo(TServicosEscrita& m, QVariantList& p);
// The run's entity in `coluna` ("coluna = ?", the entity bound in `p`); with
// `todas`, a run for every entity ("0") takes the rows of each.
QString daEntidade(const TServicosEscrita& m, QVariantList& p, const QString& coluna, bool todas);
// A date column in the given month of the run's exercise.
QString noMes(const QString& coluna, int mes, const TContextoRodada& rod, QVariantList& p);

// ---- attachments --------------------------------------------------------------

// Where a file's PDFs are and how their failures read.
struct TDocumentoPdf
{
    QString tabela;                           // table of the BLOB, looked up by `chave`
    const char* nome;                         // column of the court file name
    const char* rotulo;                       // column whose raw value names the record in the texts
    QString semArquivo;                       // "API. Não retornou o pdf do ... n.º "
    QString sufixo;                           // " ... n.º "
    int tamanho;                              // width of the record's name field
    QString chave = QStringLiteral("CODIGO"); // the table's key, the row's CODIGO column
};

// A file whose records carry a PDF: the notice is the file's own, once.
void comDocumentos(TEscritorTabela& e, const TDocumentoPdf& d, TMapeamentoEscritor registro);

// ---- layouts ------------------------------------------------------------------

// The periodic contributions in one file, the court's layout without data behind it.
extern const QString TagAporteUnico;

// The updating file's month of the update, and its name after the contribution's fields.
extern const char* const CampoMesAtualizacao;
extern const char* const CampoMesAtualizacaoContribuicao;

// A writer of the file with its newest layout; `filtroEntidade`, the rows are the run's entity's.
TEscritorTabela novo(const QString& tag, bool filtroEntidade);

// ---- the files' writers -------------------------------------------------------

// The contributions and the instalment agreements (previdencia_contribuicoes.cpp).
TEscritorTabela escritorDevido(const TParametrosPrevidencia& par);
TEscritorTabela escritorAtualMulta(const TParametrosPrevidencia& par);
TEscritorTabela escritorAnulacaoDevido(const TParametrosPrevidencia& par);
TEscritorTabela escritorPago(const TParametrosPrevidencia& par);
TEscritorTabela escritorParcelamento();
TEscritorTabela escritorParcelamentoAnulacao(const TParametrosPrevidencia& par);
TEscritorTabela escritorParcelamentoMovimentacao();

// The investments and the public bonds (previdencia_investimentos.cpp).
TEscritorTabela escritorInvestimento(const TParametrosPrevidencia& par);
TEscritorTabela escritorInvestimentoDocumento(const TParametrosPrevidencia& par);
TEscritorTabela escritorRentabilidadeTotal(const TParametrosPrevidencia& par);
TEscritorTabela escritorPolitica(const TParametrosPrevidencia& par);
TEscritorTabela escritorInvestimentoMovimentacao(const TParametrosPrevidencia& par);
TEscritorTabela escritorRentabilidade(const TParametrosPrevidencia& par);
TEscritorTabela escritorCustodiante(const TParametrosPrevidencia& par);
TEscritorTabela escritorResponsavel(const TParametrosPrevidencia& par);
TEscritorTabela escritorAvaliacao(const TParametrosPrevidencia& par);
TEscritorTabela escritorReservas(const TParametrosPrevidencia& par);
TEscritorTabela escritorTitulos(const TParametrosPrevidencia& par);
TEscritorTabela escritorTitulosDocumento(const TParametrosPrevidencia& par);
TEscritorTabela escritorTitulosMovimentacao(const TParametrosPrevidencia& par);

// The administration (previdencia_administracao.cpp).
TEscritorTabela escritorDespesasAdministrativas(const TParametrosPrevidencia& par);
TEscritorTabela escritorLimiteTaxa();
TEscritorTabela escritorFolha();

// The periodic contributions and the actuarial result (previdencia_atuarial.cpp).
TEscritorTabela escritorAporteInscricao(const TParametrosPrevidencia& par);
TEscritorTabela escritorAportePagamento();
TEscritorTabela escritorResultadoAtuarial();

} // namespace previdencia
