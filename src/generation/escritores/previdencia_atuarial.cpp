// The fund's actuarial plan: the periodic contributions inscribed and paid, and the
// actuarial result with its four documents.
#include "generation/escritores/previdencia_comum.h"

#include "generation/escritores/comum.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

namespace previdencia {

namespace {

// Shared by the contributions inscribed and those paid, so both queries must select TIPO_APORTE,
// EXERCICIO and MES under these names. A payment therefore carries the exercise and month of its
// contribution; its own date goes in RAPP_Data.
void escreverChaveAporte(TServicosEscrita& m, DataPacket& saida, int r)
{
    Definir(saida, r, "RAPI_Tipo", I(m, "TIPO_APORTE"));
    Definir(saida, r, "RAPI_Exercicio", texto(m, "EXERCICIO"));
    Definir(saida, r, "RAPI_Competencia", texto(m, "MES"));
}

} // namespace

// The load type decides which contributions are sent: the month's own, or everything from earlier
// exercises when the parameters ask for it in the initial load.
TEscritorTabela escritorAporteInscricao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), true);
    const bool anteriores = par.aporteInicialExerciciosAnteriores;
    definirConsulta(
        e,
        [anteriores](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // A run for every entity ("0") sends each entity's contributions.
            QString sql
                = QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_APORTE, A.VALOR FROM ZOVEV_RPPS_APORTE A "
                                 "WHERE ")
                  + daEntidade(m, p, QStringLiteral("A.EMPRESA"), true) + QStringLiteral(" AND ");
            // Bound for both branches below, since each has the exercise as its next question mark
            // after the entity's. Only the second branch adds a month.
            p << anoTexto(rod);
            // The initial load: what the earlier exercises inscribed.
            if (anteriores && rod.tipoCarga == TiposCarga::CargaInicial) {
                // An initial load of 2026 takes 2025 and every exercise before it, whatever the
                // month. Without the parameter the initial load falls to the other branch and
                // sends only the run's month.
                sql += QStringLiteral("A.EXERCICIO < ?");
            } else {
                sql += QStringLiteral("A.EXERCICIO = ? AND A.MES = ?");
                // The month is bound as two-digit text, "03" for March.
                p << mesTexto(rod);
            }
            return sql + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(" ORDER BY A.EXERCICIO, A.MES, A.TIPO_APORTE, A.PK_ZOVEV_RPPS_APORTE");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveAporte(m, saida, r);
        Definir(saida, r, "RAPI_Valor", V(texto(m, "VALOR")));
    };
    return e;
}

// Payments are chosen by the date paid, not by the contribution's month: one of December 2025 paid
// in January 2026 goes in the January 2026 run, with 2025 as its RAPI_Exercicio.
TEscritorTabela escritorAportePagamento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"), true);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // A run for every entity ("0") sends each entity's payments.
            const QString daRodada = daEntidade(m, p, QStringLiteral("A.EMPRESA"), true);
            // The entity's condition is built in a statement of its own because C++ does not fix
            // the order in which the operands of + are evaluated. With daEntidade and noMes both
            // binding values inside this expression, the entity and the dates could be bound the
            // wrong way round.
            return QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_APORTE, A.DATAPAGAMENTO, A.VALOR "
                                  "FROM ZOVEV_RPPS_APORTE_PAGO A WHERE ")
                   + daRodada + QStringLiteral(" AND ") + noMes(QStringLiteral("A.DATAPAGAMENTO"), mesNumero(rod), rod, p)
                   + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(" ORDER BY A.DATAPAGAMENTO, A.TIPO_APORTE, A.PK_ZOVEV_RPPS_APORTE_PAGO");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveAporte(m, saida, r);
        Definir(saida, r, "RAPP_Data", D(texto(m, "DATAPAGAMENTO")));
        Definir(saida, r, "RAPP_Valor", V(texto(m, "VALOR")));
    };
    return e;
}

namespace {

// One of the four documents held in a single row of the actuarial result: the columns where it is
// found and the code of its finding.
struct TDocumentoAtuarial
{
    const char* nome;
    // Looked up in the table at export time, so the query does not select it, unlike the name and
    // the file id.
    const char* blob;
    const char* id;
    const char* codigo;
};

// The position of a document enters the number in its generated name, and the loop below runs to a
// fixed 4 and multiplies by 4. Another document needs both changed, along with its columns in the
// query.
const TDocumentoAtuarial DocumentosAtuariais[] = {
    {"NOMEARQPDFAVALIACAO", "ARQDIGITAL_AVAL", "ID_FX_ARQUIVO_AVAL", "RESULTADO_ATUARIAL.00001"},
    {"NOMEARQPDFNOTATECNICA", "ARQDIGITAL_TECN", "ID_FX_ARQUIVO_TECN", "RESULTADO_ATUARIAL.00002"},
    {"NOMEARQPDFCUSTEIO", "ARQDIGITAL_CUST", "ID_FX_ARQUIVO_CUST", "RESULTADO_ATUARIAL.00003"},
    {"NOMEARQPDFATUARIAL", "ARQDIGITAL_ATUA", "ID_FX_ARQUIVO_ATUA", "RESULTADO_ATUARIAL.00004"},
};

} // namespace

// Each record gives one row and up to four PDFs. The writer exports them itself because
// comDocumentos handles one document per record.
TEscritorTabela escritorResultadoAtuarial()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RESULTADO_ATUARIAL"), true);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // These are the first three of four values; somenteFundo binds the entity again
            // further on. Entity 12 in March 2026 gives 12, "2026", "03", 12.
            p << entidade(m) << anoTexto(rod) << mesTexto(rod);
            QString sql = QStringLiteral("SELECT A.DB, A.EMPRESA, A.EXERCICIO, A.MESREFERENCIA, A.VALOREXERCICIO, "
                                         "A.VALOREXERCICIOANT_01, A.VALOREXERCICIOANT_02, A.NOMEARQPDFAVALIACAO, "
                                         "A.NOMEARQPDFNOTATECNICA, A.NOMEARQPDFCUSTEIO, A.NOMEARQPDFATUARIAL, "
                                         "A.ID_FX_ARQUIVO_AVAL, A.ID_FX_ARQUIVO_TECN, "
                                         "A.ID_FX_ARQUIVO_CUST, A.ID_FX_ARQUIVO_ATUA FROM ZOVEV_RPPS_RESULTADO_ATUARIAL A "
                                         "WHERE A.EMPRESA = ? AND A.EXERCICIO = ? AND A.MESREFERENCIA = ?")
                          + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
            sql += somenteFundo(m, p);
            return sql + QStringLiteral(" ORDER BY A.DB");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "RATUA_Exercicio", texto(m, "EXERCICIO"));
        Definir(saida, r, "RATUA_MesReferencia", texto(m, "MESREFERENCIA"));
        Definir(saida, r, "RATUA_ValorExercicio", V(texto(m, "VALOREXERCICIO")));
        Definir(saida, r, "RATUA_ValorExercicioAnt_01", V(texto(m, "VALOREXERCICIOANT_01")));
        Definir(saida, r, "RATUA_ValorExercicioAnt_02", V(texto(m, "VALOREXERCICIOANT_02")));
        Definir(saida, r, "RATUA_NomeArqPDFAvaliacao", texto(m, "NOMEARQPDFAVALIACAO"));
        Definir(saida, r, "RATUA_NomeArqPDFNotaTecnica", texto(m, "NOMEARQPDFNOTATECNICA"));
        Definir(saida, r, "RATUA_NomeArqPDFAvaliacaoAtuarial", texto(m, "NOMEARQPDFATUARIAL"));
        Definir(saida, r, "RATUA_NomeArqPDFViabilidadeCusteio", texto(m, "NOMEARQPDFCUSTEIO"));
        // Names the record in the error texts, such as "2026/03".
        const QString periodo = texto(m, "EXERCICIO") + QLatin1Char('/') + texto(m, "MESREFERENCIA");
        for (int k = 0; k < 4; ++k) {
            const TDocumentoAtuarial& d = DocumentosAtuariais[k];
            // A new one for each document, so that no name, key or file id is carried over from
            // the one before.
            TAnexo a;
            // Trimmed so that a name of blanks counts as none. For a March 2026 run, the first
            // document of record 2 is then numbered (2 - 1) * 4 + 0 + 1 = 5 and named
            // RATUA_202603_00005.PDF.
            a.nomeArquivo = texto(m, d.nome).trimmed();
            // A document without a name gets one of its own: the row's four documents
            // numbered apart, so that none overwrites another.
            if (a.nomeArquivo.isEmpty())
                a.nomeArquivo = QStringLiteral("RATUA_") + rod.anoTexto.trimmed() + mesTexto(rod) + QLatin1Char('_')
                                + ZerosAEsquerdaNumero(5, qint64(m.Geral().RecNo() - 1) * 4 + k + 1) + QStringLiteral(".PDF");
            // A generated name fills this width exactly: 6 characters of prefix, 6 of year and
            // month, the underscore, 5 digits and the 4 of ".PDF".
            a.tamanhoMaximo = 22;
            a.tabela = QStringLiteral("ZOVEV_RPPS_RESULTADO_ATUARIAL");
            a.colunaBlob = QString::fromLatin1(d.blob);
            // The row found again by its entity, exercise and reference month in its partition (the
            // surrogate key's name passes the engine's 31 characters: each database cuts it its own way).
            a.guarda = !texto(m, "EMPRESA").trimmed().isEmpty() && !texto(m, "EXERCICIO").trimmed().isEmpty()
                       && !texto(m, "MESREFERENCIA").trimmed().isEmpty();
            // The call returns the condition and fills a.chave with its values, so the two keep
            // the same order. DB is part of the key, which is why the query selects it.
            a.condicaoChave = CondicaoChaveNatural(m,
                                                   {QStringLiteral("EMPRESA"), QStringLiteral("EXERCICIO"),
                                                    QStringLiteral("MESREFERENCIA"), QStringLiteral("DB")},
                                                   a.chave);
            // The id under which the file service is asked for the document, each of the four
            // having its own column.
            a.idArquivo = m.Geral().Valor(QString::fromLatin1(d.id));
            // A code for each document, so that a finding tells which of the four failed.
            a.codigoErro = QString::fromLatin1(d.codigo);
            a.titulo = QStringLiteral("Resultado Atuarial");
            a.textoSemArquivo = QStringLiteral("API. Não retornou o pdf do Resultado Atuarial: ") + periodo;
            a.sufixo = QStringLiteral(" Resultado Atuarial ") + periodo;
            ExportarAnexo(m, a);
        }
    };
    return e;
}

} // namespace previdencia
