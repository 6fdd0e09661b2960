// The follow-up of the month's contracts: their publications, follow-up reports
// and stoppages or rescissions.
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"

namespace contratos {

// ---- Contract follow-up ------------------------------------------------------------

namespace {

// The nature of a publication or follow-up row: an amendment when its number
// is set and not zeros.
QString naturezaPeloAditivo(const TServicosEscrita& m)
{
    // Only the first five characters decide, so the rest of the number, such as a year, has no
    // say: "00000000000/2024" gives "00000" and nature "1", while "00012/24" gives "00012" and
    // nature "2". A number that is blank in those five places counts as no amendment.
    const QString cinco = texto(m, "CONT_NUMADITIVO").left(5);
    return (cinco.trimmed().isEmpty() || cinco == QLatin1String("00000")) ? QStringLiteral("1") : QStringLiteral("2");
}

// The contract fields of a publication or follow-up row, by the nature its
// amendment number gives.
int linhaAcompanhamento(TServicosEscrita& m, DataPacket& saida)
{
    // This runs before linhaContrato, which is handed only m and the packet and so gets no number
    // or nature as an argument. Both publications and follow-up reports pass through here, so a
    // change touches the contract fields of both files.
    FormatarNumeroContrato(m, naturezaPeloAditivo(m), true);
    // The index of the row comes back so that the caller can add its own fields to the same row.
    return linhaContrato(m, saida);
}

// Publications: the number comes from the contract code's year and digits, or
// from the contract and the amendment term; `peloNumeroDoDocumento`, from the
// contract's number alone, or from the amendment's term alone.
QList<TDocumentoContrato> documentosPublicacao(TServicosEscrita& m, bool peloNumeroDoDocumento)
{
    // The values gathered here carry no names, so they must be appended in the order in which
    // their places appear in the finished SQL. Each helper that takes p therefore has to be called
    // in the order its text is joined.
    QVariantList p;
    const QString codigos = QStringLiteral("'4', '5', '6', '7'");
    // For a contract code "0123/24" the first form gives "0123", and the second gives the year and
    // the last three digits, "24123". Only the first form replaces a missing code with a fixed
    // word.
    const QString numeroProprio
        = peloNumeroDoDocumento ? QStringLiteral("COALESCE(SUBSTRING(A.CODIGO FROM 1 FOR 4), 'INEXISTENTE')")
                                : QStringLiteral("SUBSTRING(A.CODIGO FROM 6 FOR 2) || SUBSTRING(A.CODIGO FROM 2 FOR 3)");
    // With contract code "0123/24" and term "00012/24", the first form gives "00012" and the
    // second joins "123" and "12" into "12312". A NULL term becomes the fixed word in the first
    // form; in the second it makes the whole number NULL, as SQL concatenation does.
    const QString numeroAditivo = peloNumeroDoDocumento
                                      ? QStringLiteral("COALESCE(SUBSTRING(D.TERMO FROM 1 FOR 5), 'INEXISTENTE')")
                                      : QStringLiteral("SUBSTRING(A.CODIGO FROM 2 FOR 3) || SUBSTRING(D.TERMO FROM 4 FOR 2)");
    QString sql = QStringLiteral("SELECT B.ID_DOC, B.TPARQDIGITAL, ") + numeroProprio
                  + QStringLiteral(" AS NUMDOC, SUBSTRING(A.CODIGO FROM 6 FOR 2) AS ANODOC, B.CHAVE ");
    sql += documentosDoMes(m.Rodada(), p, codigos);
    // The two halves test the same expression with opposite operators, so a document falls into
    // exactly one of them. Both must select the same five columns in the same order for the UNION
    // to hold.
    sql += QStringLiteral(" AND COALESCE(B.TERMO, '') = '' UNION SELECT B.ID_DOC, B.TPARQDIGITAL, ") + numeroAditivo
           + QStringLiteral(" AS NUMDOC, SUBSTRING(D.TERMO FROM 7 FOR 2) AS ANODOC, B.CHAVE ");
    // Built after the first half has added its values and before the second half adds its own,
    // because this join's text stands ahead of the second half's conditions.
    const QString aditivos = aditivosDosDocumentos(m.Rodada(), {QStringLiteral("TERMO")}, p);
    sql += documentosDoMes(m.Rodada(), p, codigos, aditivos);
    // A UNION is sorted by column position: 5 is the contract key and 1 the document id. Adding or
    // moving a selected column means revising these numbers.
    sql += QStringLiteral(" AND COALESCE(B.TERMO, '') <> '' ORDER BY 5, 1");
    return lerDocumentos(m, sql, p);
}

// " INNER JOIN ... PA ON ...": PA.DESCR the vehicle of the amendment D of contract A, the
// first of its publications (TIPO 'A', CODADIT the amendment's key) by their key, as
// "SELECT FIRST 1 P.DESCR ... ORDER BY P.PK_CONTRATOS_PUBLICACOES" found it per row;
// NULL when there is none. Read once: a look-up per row walked the publications' key
// whole, whatever index the contract code has.
QString veiculoDoAditivo(const TContextoRodada& rod, QVariantList& p)
{
    // These names serve as the key columns of both subqueries below and are matched by position
    // with A.CODIGO, D.CODIGO and A.DB in the join. A change of order here has to be made there
    // too.
    const QStringList chaves = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_ADITIVO"), QStringLiteral("CH_DB")};
    // One row is kept for each contract, amendment and partition: if publications 10 and 12 belong
    // to the same amendment, the vehicle is that of 10. Rows with a NULL key are left out, since
    // equality could not match them to an amendment.
    const QString linhas = PrimeiroDeCada(
        {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_ADITIVO"), QStringLiteral("CH_DB"), QStringLiteral("DESCR")},
        QStringLiteral("P.CONTRATO AS CH_CONTRATO, P.CODADIT AS CH_ADITIVO, P.DB AS CH_DB, P.DESCR"),
        QStringLiteral("P.CONTRATO, P.CODADIT, P.DB"), QStringLiteral("P.PK_CONTRATOS_PUBLICACOES"),
        QStringLiteral("FROM CONTRATOS_PUBLICACOES P WHERE P.TIPO = 'A' AND P.CONTRATO IS NOT NULL "
                       "AND P.CODADIT IS NOT NULL AND P.DB IS NOT NULL")
            + rod.FiltraDB(QStringLiteral("P")));
    // The rows' contract is their amendment's (A.CODIGO = B.CHAVE = D.CONTRATO, one partition).
    const QString aditivos = QStringLiteral("SELECT D0.CONTRATO AS CH_CONTRATO, D0.CODIGO AS CH_ADITIVO, D0.DB AS CH_DB "
                                            "FROM CONTRATOSADITAMENTO D0")
                             + rod.FiltraDB(QStringLiteral("D0"), QStringLiteral("WHERE"));
    // The join can be INNER because the amendments listed in `aditivos` supply a row with a NULL
    // vehicle where no publication exists. Without that list, an amendment with no publication
    // would drop its document from the file.
    return QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, {QStringLiteral("DESCR")}, linhas, {}, aditivos, {}, p)
           + QStringLiteral(" PA ON ")
           + JuncaoLinhasOuNulas(QStringLiteral("PA"), chaves,
                                 {QStringLiteral("A.CODIGO"), QStringLiteral("D.CODIGO"), QStringLiteral("A.DB")});
}

// " INNER JOIN ... P ON ...": P.DESCR the vehicles of the contract A's own publications
// (TIPO 'C') as "LEFT JOIN CONTRATOS_PUBLICACOES P ON P.CONTRATO = A.CODIGO AND P.TIPO =
// 'C' AND P.DB = A.DB" gives them, a row for each, the publications read once.
QString veiculosDoContrato(const TContextoRodada& rod, QVariantList& p)
{
    const QStringList chaves = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB")};
    // Unlike the amendments' vehicle, nothing here picks a first row: a contract with two
    // publications joins twice, and its document comes out once for each different vehicle. The
    // DISTINCT of the outer query merges only rows that are equal in every column.
    const QString linhas = QStringLiteral("SELECT P0.CONTRATO AS CH_CONTRATO, P0.DB AS CH_DB, P0.DESCR "
                                          "FROM CONTRATOS_PUBLICACOES P0 WHERE P0.TIPO = 'C' "
                                          "AND P0.CONTRATO IS NOT NULL AND P0.DB IS NOT NULL")
                           + rod.FiltraDB(QStringLiteral("P0"));
    // The full list of contracts keeps those without a publication of their own, with a NULL
    // vehicle. The query has no WHERE yet, so the filter is told to open with that word.
    const QString contratos = QStringLiteral("SELECT CT0.CODIGO AS CH_CONTRATO, CT0.DB AS CH_DB FROM CONTRATOS CT0")
                              + rod.FiltraDB(QStringLiteral("CT0"), QStringLiteral("WHERE"));
    return QStringLiteral("INNER JOIN ") + LinhasOuNulas(chaves, {QStringLiteral("DESCR")}, linhas, {}, contratos, {}, p)
           + QStringLiteral(" P ON ")
           + JuncaoLinhasOuNulas(QStringLiteral("P"), chaves, {QStringLiteral("A.CODIGO"), QStringLiteral("A.DB")});
}

} // namespace

// The first flag chooses where the vehicle is read and how the month's documents are listed; the
// second chooses how the document number is formed. The second still controls the filling to five
// digits when the first is set, although the list then no longer depends on it. The callbacks
// capture the flags by value because they run after this function has returned.
TDescricaoArquivo DescricaoPublicacaoContrato(bool peloVeiculoDoContrato, bool peloNumeroDoDocumento)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PUBLICACAO_CONTRATO"), LayoutPublicacaoContrato());
    definirConsulta(
        e, [peloVeiculoDoContrato](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            // The vehicle is the contract's own VEICPUB here, so no publications are read and a
            // single SELECT is enough. The LEFT JOIN keeps a document whose term matches no
            // amendment, with NULL amendment columns. Of the four model codes let through, '5' and
            // '6' become type '3', '7' becomes '2', and '4' falls to the ELSE as '1'.
            if (peloVeiculoDoContrato) {
                // Each publication document once, with the amendment of its term when there is one.
                QString sql = QStringLiteral(
                    "SELECT DISTINCT A.EMPRESA, A.CONTRATONUM AS CONTRATO_XML, A.CODIGO AS CONT_NUMERO, A.ANO AS CONT_ANO, "
                    "CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO, CASE WHEN C.CODIGO_TCE IN ('5', '6') THEN '3' "
                    "WHEN C.CODIGO_TCE = '7' THEN '2' ELSE '1' END AS PCONT_TIPO, A.VEICPUB AS PCONT_VEICCOMUNICACAO, "
                    "D.TERMO AS CONT_NUMADITIVO, D.CODTCE AS ADITIVO_XML, B.DATADOC AS PCONT_DATAPUBL, "
                    "B.NOME_ARQDIGITAL_TCE AS PCONT_NOMEARQPDF "
                    "FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
                    "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
                    "LEFT JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO AND D.DB = B.DB "
                    "WHERE C.CODIGO_TCE IN ('4', '5', '6', '7') AND ");
                sql += condicaoMes(rod, QStringLiteral("B.DATADOC"), p);
                // The positions are contract code, amendment term, publication date, PDF name and
                // vehicle. The split query below sorts by the same numbers, so the column order of
                // the two must stay equal.
                return sql + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 3, 8, 10, 11, 7");
            }
            auto parte = [&rod, &arq, &p](bool aditivo) -> QString {
                QString sql = QStringLiteral(
                    "SELECT DISTINCT A.EMPRESA, A.CONTRATONUM AS CONTRATO_XML, A.CODIGO AS CONT_NUMERO, A.ANO AS CONT_ANO, "
                    "CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO, CASE WHEN C.CODIGO_TCE IN ('5', '6') THEN '3' "
                    "WHEN C.CODIGO_TCE = '7' THEN '2' ELSE '1' END AS PCONT_TIPO, ");
                // Both variants must fill columns 7 to 9 in the same order. The casts give the
                // contract's half typed columns to set against D.TERMO and D.CODTCE in the UNION.
                if (aditivo)
                    sql += QStringLiteral("PA.DESCR AS PCONT_VEICCOMUNICACAO, "
                                          "D.TERMO AS CONT_NUMADITIVO, D.CODTCE AS ADITIVO_XML, ");
                else
                    sql += QStringLiteral("P.DESCR AS PCONT_VEICCOMUNICACAO, CAST('' AS VARCHAR(20)) AS CONT_NUMADITIVO, "
                                          "CAST('' AS VARCHAR(16)) AS ADITIVO_XML, ");
                sql += QStringLiteral("B.DATADOC AS PCONT_DATAPUBL, B.NOME_ARQDIGITAL_TCE AS PCONT_NOMEARQPDF "
                                      "FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
                                      "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ");
                // The INNER JOIN means that a document with a term appears in this half only if
                // the contract has an amendment with that same term and partition. Either vehicle
                // helper adds its values to p here, ahead of the month's, as the joins precede the
                // WHERE.
                if (aditivo)
                    sql += QStringLiteral("INNER JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO "
                                          "AND D.DB = B.DB")
                           + veiculoDoAditivo(rod, p);
                else
                    sql += veiculosDoContrato(rod, p);
                sql += QLatin1Char(' ');
                sql += QStringLiteral("WHERE C.CODIGO_TCE IN ('4', '5', '6', '7') AND ");
                sql += aditivo ? QStringLiteral("COALESCE(B.TERMO, '') <> '' AND ")
                               : QStringLiteral("COALESCE(B.TERMO, '') = '' AND ");
                sql += condicaoMes(rod, QStringLiteral("B.DATADOC"), p);
                return sql + rod.FiltraDB(QStringLiteral("A"));
            };
            // The halves are appended in separate statements because each call also adds to p. C++
            // does not fix which operand of a + is evaluated first, so joining both calls in one
            // expression could put the values in the opposite order to the text.
            QString sql = parte(false);
            sql += QStringLiteral(" UNION ");
            sql += parte(true);
            return sql + QStringLiteral(" ORDER BY 3, 8, 10, 11, 7");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& mod, DataPacket& saida) {
        arq.arqPdf = texto(mod, "PCONT_NOMEARQPDF");
        const int r = linhaAcompanhamento(mod, saida);
        Definir(saida, r, "PCONT_Data", D(texto(mod, "PCONT_DATAPUBL")));
        Definir(saida, r, "PCONT_Tipo", texto(mod, "PCONT_TIPO"));
        Definir(saida, r, "PCONT_VeicComunicacao", texto(mod, "PCONT_VEICCOMUNICACAO"));
        Definir(saida, r, "PCONT_NomeArqPDF", arq.arqPdf);
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("PCONT_");
    numeracao.tabelaContador = QStringLiteral("Publicacao_Contrato.xml");
    // A number taken from the contract alone, such as "0123", becomes "00123"; the composed form,
    // such as "24123", has five characters already and passes unchanged.
    numeracao.sequenciaDerivada = [peloNumeroDoDocumento](const TServicosEscrita&, const TDocumentoContrato& d) -> QString {
        // The document's own number is left-filled to five.
        return peloNumeroDoDocumento ? ZerosAEsquerda(d.numeroDocumento, 5) : d.numeroDocumento;
    };
    if (peloVeiculoDoContrato)
        // The number of every document of the month is the contract code's (its characters 1 to 4).
        return DescricaoComDocumentos(e, numeracao, [](TServicosEscrita& mod) {
            return documentosPorContrato(mod, QStringLiteral("'4', '5', '6', '7'"), QString(), {});
        });
    else
        return DescricaoComDocumentos(e, numeracao, [peloNumeroDoDocumento](TServicosEscrita& mod) {
            return documentosPublicacao(mod, peloNumeroDoDocumento);
        });
}

TDescricaoArquivo DescricaoContratoAcompanhamento()
{
    // Follow-up reports are the documents whose model code is '3'. The same code must be used in
    // the row query and in the document list at the end, so that rows and files speak of the same
    // documents.
    TEscritorTabela e = escritorTabela(QStringLiteral("CONTRATO_ACOMPANHAMENTO"), LayoutContratoAcompanhamento());
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        QString sql
            = QStringLiteral("SELECT A.EMPRESA, A.CONTRATONUM AS CONTRATO_XML, A.CODIGO AS CONT_NUMERO, A.ANO AS CONT_ANO, "
                             "CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO, D.TERMO AS CONT_NUMADITIVO, D.CODTCE AS ADITIVO_XML, "
                             "B.DATADOC AS CONTAC_DATARELATORIO, B.NOME_ARQDIGITAL_TCE AS CONTAC_NOMEARQPDF "
                             "FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
                             "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB");
        // The columns asked for must cover those of D that the SELECT names, here TERMO and
        // CODTCE. The call comes before the month's condition to keep the values in the order of
        // the text.
        sql += aditivosDosDocumentos(rod, {QStringLiteral("TERMO"), QStringLiteral("CODTCE")}, p);
        // The cast compares types as numbers, so "02" and "2" both match 2. A NULL type matches
        // nothing, and a text that is not a number makes the query fail.
        sql += QStringLiteral(" WHERE C.CODIGO_TCE = '3' AND CAST(A.TIPOCO AS INTEGER) IN "
                              "(2, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 21) AND ");
        sql += condicaoMes(rod, QStringLiteral("B.DATADOC"), p);
        // Sorting by B.ID_DOC, which is not selected, is possible because this is a plain SELECT;
        // a UNION would accept only its output columns.
        return sql + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 3, 6, B.ID_DOC");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& mod, DataPacket& saida) {
        const int r = linhaAcompanhamento(mod, saida);
        Definir(saida, r, "CONTAC_DataRelatorio", D(texto(mod, "CONTAC_DATARELATORIO")));
        Definir(saida, r, "CONTAC_NomeArqPDF", texto(mod, "CONTAC_NOMEARQPDF"));
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONTAC_");
    numeracao.tabelaContador = QStringLiteral("Contrato_Acompanhamento.xml");
    return DescricaoComDocumentos(e, numeracao, [](TServicosEscrita& mod) {
        return documentosPorContrato(mod, QStringLiteral("'3'"), QString(), {});
    });
}

// ---- PARALISACAO_RESCISAO_CONTRATO -----------------------------------------------

TEscritorTabela EscritorParalisacaoRescisao()
{
    // This returns the table writer itself, with no numbering or document list, as its rows name
    // no PDF.
    TEscritorTabela e = escritorTabela(QStringLiteral("PARALISACAO_RESCISAO_CONTRATO"), LayoutParalisacaoRescisaoContrato());
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // The month is that of the annulment date. Annulment types '1' and '2' become '2', and
        // anything else, NULL included, becomes '1', the type that requires a term below. The
        // amendment number is always zeros plus the year, for example "00000000000/2024".
        return QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CONTRATONUM AS CONTRATO_XML, CT.CODIGO AS CONT_NUMERO, "
                              "CT.ANO AS CONT_ANO, '00000000000/' || CT.ANO AS CONT_NUMADITIVO, "
                              "CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, CT.DTANULA AS PRCONT_DATA, "
                              "SUBSTRING(CT.MOTIANU FROM 1 FOR 120) AS PRCONT_MOTIVO, "
                              "CASE WHEN CT.TIPOANU IN ('1', '2') THEN '2' ELSE '1' END AS PRCONT_TIPO, "
                              "CT.DTPUBANU AS PRCONT_PRAZO FROM CONTRATOS CT WHERE ")
               + condicaoMes(rod, QStringLiteral("CT.DTANULA"), p) + rod.FiltraDB(QStringLiteral("CT"))
               + QStringLiteral(" ORDER BY CT.CODIGO");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // Both branches aim at sixteen characters. Without own numbering, code "0123/24" of year
        // 2024 gives seven zeros, "0123", a slash and the year: "00000000123/2024". The number is
        // set first because the findings below quote it.
        arq.contNumero = numeracaoPropria(rod) ? ZerosAEsquerdaTexto(texto(m, "CONTRATO_XML"), 16)
                                               : QString(QStringLiteral("0000000") + texto(m, "CONT_NUMERO").left(4)
                                                         + QLatin1Char('/') + texto(m, "CONT_ANO"));
        arq.contNumAdit = texto(m, "CONT_NUMADITIVO");
        const QString tipo = texto(m, "PRCONT_TIPO");
        QString prazo;
        // Only type "1" carries a term; for type "2" `prazo` stays empty and a blank date raises
        // no finding. The padding is just for this comparison, and the row receives the type as it
        // was read.
        if (ZerosAEsquerda(tipo.trimmed(), 2) == QLatin1String("01")) {
            if (EmBranco(texto(m, "PRCONT_PRAZO")))
                RegistrarAchado(m, Achados(), "PARALISACAO_RESCISAO_CONTRATO.00002",
                                QStringLiteral("Prazo do Contrato não pode ser vazia (Contrato: ") + arq.contNumero
                                    + QLatin1Char(')'),
                                m.Geral().RecNo());
            prazo = D(texto(m, "PRCONT_PRAZO"));
        }
        // The reason is required for both types. Like the missing term, a blank one is recorded
        // against the current record and the code carries on, so the row is still written.
        if (EmBranco(texto(m, "PRCONT_MOTIVO")))
            RegistrarAchado(m, Achados(), "PARALISACAO_RESCISAO_CONTRATO.00003",
                            QStringLiteral("Motivo de Rescisão/Paralisação do Contrato não pode ser vazio (Contrato: ")
                                + arq.contNumero + QLatin1Char(')'),
                            m.Geral().RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, "CONT_Numero", arq.contNumero);
        Definir(saida, r, "CONT_NumAditivo", arq.contNumAdit);
        Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
        Definir(saida, r, "PRCONT_Data", D(texto(m, "PRCONT_DATA")));
        Definir(saida, r, "PRCONT_Tipo", tipo);
        Definir(saida, r, "PRCONT_Motivo", texto(m, "PRCONT_MOTIVO"));
        Definir(saida, r, "PRCONT_Prazo", prazo);
    };
    return e;
}

} // namespace contratos
