/*
 * Builds the contract and agreement tables of a monthly run and registers one generator per table
 * tag for an exercise. A writer joins a layout, a function that returns SQL while filling the list
 * of bound values, and a mapper that reads the current row of m.CdsGeral, records findings and
 * appends a row to the output packet. Formatted numbers and file names travel through fields of
 * the shared TDmArqs module, so a mapper must format them before it fills the row. Bound values
 * are matched by position, so SQL pieces have to be built in the order in which they appear in the
 * statement. Tables with attached documents also hand over a second query that lists the month's
 * documents.
 */
#include "generation/escritores/contratos.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/contratos.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/fonterecurso.h"
#include "generation/framework/formatacao.h"

#include <QFile>

#include <memory>

namespace {

// ---- Findings of the family ---------------------------------------------------

const char* const DicaContratos = "Módulo Dadire > Cadastros Auxiliares > 12 - Contratos";
const char* const DicaConvenios = "Módulo Dadire > Cadastros Auxiliares > 8 - Convênios";
const char* const DicaAnula = "Módulo Dadire > Cadastros Auxiliares > 12 - Contratos > Botão Anula";

// A hint "%1" is the row's own text.
const TTabelaAchados& Achados()
{
    // Built on first use and shared by the writers below. The codes are spelled here exactly as
    // the writers pass them, and the digits after the point vary: CONTRATO_FISCAL.0001 and
    // CONVENIO.0001 have four, CONTRATO.00001 has five. An entry whose last column is "%1" goes
    // with a call that passes a hint as its last argument, such as the contract number.
    static const TTabelaAchados tabela = {
        {"CONTRATADO.00001", "Tipo do Contrato", "E", DicaContratos},
        {"CONTRATADO.00002", "CPF/CNPJ", "E", DicaContratos},
        {"CONTRATO.00001", "ARQUIVO RTF", "A", "%1"},
        {"CONTRATO.00003", "ARQUIVO PDF", "A", "%1"},
        {"CONTRATO.00004", "ADITIVO DE CONTRATO", "A", "%1"},
        {"CONTRATO.00005", "ARQUIVOS RTF E PDF EM BRANCO", "A", "%1"},
        {"CONTRATO_APOSTILAMENTO.00001", "Criar ou Alterar Arquivo", "A", "%1"},
        {"CONTRATO_APOSTILAMENTO.00002", "Sem dados para a geração!", "A", ""},
        {"CONTRATO_FISCAL.0001", "CPF do Fiscal", "E", "%1"},
        {"CONVENIO.0001", "Ano da Lei", "E", DicaConvenios},
        {"CONVENIO.0002", "Data de Publicação Menor que Data da Assinatura do Convênio", "E", DicaConvenios},
        {"CONVENIO.00003", "Convenio", "E", "Configurações de Integrações"},
        {"CONVENIO.00007", "Convenio", "A", "Informativo"},
        {"PARALISACAO_RESCISAO_CONTRATO.00002", "Prazo do Contrato", "E", DicaAnula},
        {"PARALISACAO_RESCISAO_CONTRATO.00003", "Motivo de Rescisão", "E", DicaAnula},
    };
    return tabela;
}

// ---- Small pieces ---------------------------------------------------------------

QString V2(const QString& valor)
{
    // The shape of every amount written here with two decimals. It is also called with an empty
    // string where a layout has an amount field that the writer has no figure for, such as
    // CONT_PercCaucao.
    return formatado(QStringLiteral("V"), valor, 2);
}

// A value written with its sign changed ("0.00" stays "0.00").
QString negado(const QString& valor)
{
    // The value is formatted before its sign is looked at, so an amount that comes out as zero at
    // two decimals never turns into "-0.00". "150.00" becomes "-150.00", and an amount stored as
    // negative, "-20.00", comes back as "20.00".
    const QString v = V2(valor);
    if (v == QLatin1String("0.00"))
        return v;
    return v.startsWith(QLatin1Char('-')) ? v.mid(1) : QString(QLatin1Char('-') + v);
}

// A file of the run's folder.
bool naPasta(const TDmArqs& m, const QString& nome)
{
    // The tests run from left to right: a blank name is rejected first, then a name for which
    // ProblemaNomeArquivo returns a text, and only then is the path joined and looked up. A blank
    // name therefore counts as not in the folder; a caller that treats "no file named" differently
    // has to test for that itself.
    return !nome.trimmed().isEmpty() && ProblemaNomeArquivo(nome).isEmpty()
           && m.ExisteNaSaida(CaminhoNaPasta(m.PathXml_.trimmed(), nome.trimmed()));
}

// The month bound of a date column for a document dated in the run's month of
// the exercise given by the run (_Ano), as the contract query reads its documents.
QString mesDoAno(const TDmArqs& m, const QString& coluna, QVariantList& p)
{
    // The bounds go into p during the call, so the call must be made at the point where its text
    // enters the statement. Year and month are read with toInt, which gives 0 for text that is not
    // a number.
    return DentroDoMes(coluna, m.Ano_.trimmed().toInt(), m.Mes_.trimmed().toInt(), p);
}

// The run's entity as the document queries compare it with the contract's.
qint64 entidade(const TDmArqs& m)
{
    return m.Entidade_.trimmed().toLongLong();
}

// The option of a column of the partition's client row (ZOVEV_NUMLIC ...).
QString opcaoCliente(TDmArqs& m, const char* coluna)
{
    // The column name is pasted into the text because SQL cannot bind an identifier; callers pass
    // a literal. FiltraDB gets "WHERE" as its connector since no condition stands before it,
    // unlike the other calls, which extend an existing WHERE.
    const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 %1 FROM CADCLI CLI").arg(QLatin1String(coluna))
                                                    + m.FiltraDB(QStringLiteral("CLI"), QStringLiteral("WHERE")));
    // A partition without a client row gives an empty option, which callers treat like any other
    // value that is not the one they test for.
    return r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0)).trimmed();
}

// True when numbers kept with the records (CONTRATONUM, CODTCE) win over numbers built from the
// contract code and the amendment term. Every other option value, the empty one included, selects
// the built numbers.
bool numeracaoPropria(const TDmArqs& m)
{
    return m.vsZOVEV_Contrato.trimmed() == QLatin1String("D");
}

// The contract number as CONTRATADO writes it: with the court's own numbering
// the number kept with the contract, else "nnnn" of the code padded to eleven
// and its year.
QString numeroContratadoSql(const TDmArqs& m)
{
    // Code "0123/24" gives "00000000123/2024": four characters padded to eleven, "/20", then the
    // two characters from position 6. That makes sixteen characters, the width of CONT_Numero in
    // the layout.
    const QString montado = QStringLiteral("LPAD(SUBSTRING(CT.CODIGO FROM 1 FOR 4), 11, '0') || '/20' || "
                                           "SUBSTRING(CT.CODIGO FROM 6 FOR 2)");
    if (!numeracaoPropria(m))
        return montado;
    // The number kept with the contract is padded to the same sixteen characters as the built one.
    // COALESCE falls back to the built number when CONTRATONUM is null.
    return QStringLiteral("COALESCE(LPAD(CT.CONTRATONUM, 16, '0'), ") + montado + QLatin1Char(')');
}

// The contract-document query of a writer: ID_DOC, TPARQDIGITAL, NUMDOC, ANODOC.
QList<TDocumentoContrato> lerDocumentos(TDmArqs& m, const QString& sql, const QVariantList& p)
{
    // Columns are found by name, so a query may list them in another order and may carry more of
    // them, such as B.CHAVE, which some queries select for their ordering. The list keeps the
    // order of the query's rows.
    QList<TDocumentoContrato> l;
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    const int id = r.Indice(QStringLiteral("ID_DOC"));
    const int tipo = r.Indice(QStringLiteral("TPARQDIGITAL"));
    const int numero = r.Indice(QStringLiteral("NUMDOC"));
    const int ano = r.Indice(QStringLiteral("ANODOC"));
    for (const QList<QVariant>& linha : r.linhas)
        l.append({linha.value(id), TextoDoValor(linha.value(tipo)), TextoDoValor(linha.value(numero)),
                  TextoDoValor(linha.value(ano))});
    return l;
}

// The common joins of the document queries: contract A of the run's entity, its
// documents B of the month and their model C, all of the contract's partition.
QString documentosDoMes(TDmArqs& m, QVariantList& p, const QString& codigosTce, const QString& extraJoin = QString())
{
    // Returns the statement from FROM to the end of the WHERE conditions. The caller puts its
    // SELECT list in front and may add " AND ..." and ORDER BY behind. codigosTce is a ready list
    // of quoted codes. p receives the month's values first and the entity's after them, which is
    // also their order in the text.
    QString sql = QStringLiteral("FROM CONTRATOS A "
                                 "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
                                 "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ")
                  + extraJoin + QStringLiteral(" WHERE C.CODIGO_TCE IN (") + codigosTce + QStringLiteral(") AND ")
                  + condicaoMes(m, QStringLiteral("B.DATADOC"), p);
    // A run for every entity ("0") takes the documents of each entity's contracts,
    // as its contract file lists them.
    sql += CondicaoEntidadeDaRodada(m, QStringLiteral("A.EMPRESA"), p) + m.FiltraDB(QStringLiteral("A"));
    return sql;
}

// ---- CONTRATADO -------------------------------------------------------------------

TEscritorTabela EscritorContratado(const TParametrosContratos& parametros)
{
    // Two result sets are joined by UNION: contracts signed in the month and amendments entered in
    // the month. Each names a contractor, and both must give the same columns in the same order.
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTRATADO");
    e.campos = LayoutContratado();
    // Copied out of the parameters because the query function runs later, when the reference may
    // no longer be valid. The flag picks the supplier of the contract over the contractors listed
    // in CONTRATOS_DESFOR, in both halves of the query.
    const bool doFornecedor = parametros.contratadoDoFornecedorDoContrato;
    definirConsulta(e, [doFornecedor](TDmArqs& m, QVariantList& p) -> QString {
        const QString numero = numeroContratadoSql(m);
        // The contractor of the contract itself: the first in force, or the
        // contract's supplier.
        const QString doContrato = doFornecedor ? QStringLiteral("B.INSMF")
                                                : QStringLiteral(
                                                      "COALESCE((SELECT FIRST 1 F.INSMF FROM CONTRATOS_DESFOR CD "
                                                      "INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB "
                                                      "WHERE CD.CONTRATO = CT.CODIGO AND CD.DB = CT.DB AND "
                                                      "CD.IDADITIVO IS NULL ORDER BY CD.VIGENCIA NULLS LAST, "
                                                      "CD.PK_CONTRATOS_DESFOR), B.INSMF)");
        // The contract's own rows carry eleven zeros and the year as amendment number, for example
        // "00000000000/2024". The join to DESFOR is an inner one, so a contract whose supplier is
        // not registered gives no row in this half.
        QString sql = QStringLiteral("SELECT DISTINCT CT.EMPRESA, ") + numero
                      + QStringLiteral(" AS CONT_NUMERO, '00000000000/' || CT.ANO AS CONT_NUMADITIVO, "
                                       "CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ")
                      + doContrato
                      + QStringLiteral(" AS CG_IDENTIFICACAO "
                                       "FROM CONTRATOS CT INNER JOIN DESFOR B ON B.CODIF = CT.CODIF AND B.DB = CT.DB WHERE ")
                      + condicaoMes(m, QStringLiteral("CT.DTASSI"), p) + m.FiltraDB(QStringLiteral("CT"));
        // A term has five digits, a separator and a two-digit year: "00002/24" becomes
        // "00000000002/2024". The positions differ from those of a contract code, whose number has
        // four digits and whose year starts at position 6.
        const QString termo = QStringLiteral("LPAD(SUBSTRING(CAD.TERMO FROM 1 FOR 5), 11, '0') || '/20' || "
                                             "SUBSTRING(CAD.TERMO FROM 7 FOR 2)");
        // With the own numbering the amendment's CODTCE is used, padded to sixteen, and the number
        // built from the term stands in when CODTCE is null. This mirrors what numeroContratadoSql
        // does for the contract.
        const QString aditivo = numeracaoPropria(m)
                                    ? QString(QStringLiteral("COALESCE(LPAD(CAD.CODTCE, 16, '0'), ") + termo + QLatin1Char(')'))
                                    : termo;
        // An amendment's contractor: the supplier of its contract; or its own,
        // else the contract's in force when it opened (latest first, then the
        // highest amendment term), else the contract's supplier.
        const QString doAditivo =
            doFornecedor ? QStringLiteral("B.INSMF")
                         : QStringLiteral(
                               "COALESCE((SELECT FIRST 1 F.INSMF FROM DESFOR F WHERE F.CODIF = CAD.CODIF AND F.DB = CAD.DB), "
                               "(SELECT FIRST 1 F.INSMF FROM CONTRATOS_DESFOR CD "
                               "INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB "
                               "WHERE CD.CONTRATO = CT.CODIGO AND CD.DB = CT.DB "
                               "AND (CD.IDADITIVO IS NULL OR CD.IDADITIVO <> CAD.CODIGO) "
                               "AND CD.VIGENCIA <= CAD.DATAABERTURA "
                               "ORDER BY CD.VIGENCIA DESC, COALESCE((SELECT FIRST 1 X.TERMO FROM CONTRATOSADITAMENTO X "
                               "WHERE X.CODIGO = CD.IDADITIVO AND X.CONTRATO = CD.CONTRATO AND X.DB = CD.DB), "
                               "'00000/00') DESC, CD.PK_CONTRATOS_DESFOR DESC), "
                               "(SELECT FIRST 1 F.INSMF FROM DESFOR F WHERE F.CODIF = CT.CODIF AND F.DB = CT.DB))");
        // The month is bound a second time here, so this half has to be built after the first for
        // the values to match their marks. Amendments are selected by DATAINSC. The supplier join
        // is added only when B is used, because otherwise an amendment with no registered contract
        // supplier would be dropped for nothing. Sorting by position follows entity, contract and
        // amendment number.
        sql += QStringLiteral(" UNION SELECT DISTINCT CT.EMPRESA, ") + numero + QStringLiteral(" AS CONT_NUMERO, ") + aditivo
               + QStringLiteral(" AS CONT_NUMADITIVO, CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ") + doAditivo
               + QStringLiteral(" AS CG_IDENTIFICACAO FROM CONTRATOSADITAMENTO CAD "
                                "INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB ")
               + (doFornecedor ? QStringLiteral("INNER JOIN DESFOR B ON B.CODIF = CT.CODIF AND B.DB = CT.DB ") : QString())
               + QStringLiteral("WHERE ") + condicaoMes(m, QStringLiteral("CAD.DATAINSC"), p)
               + m.FiltraDB(QStringLiteral("CAD"))
               + QStringLiteral(" ORDER BY 1, 2, 3");
        return sql;
    });
    // A missing contract type or contractor is recorded as a finding and does not stop the row: it
    // is still written with that field blank, so the output keeps one row per row of the query.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString numero = texto(m, "CONT_NUMERO");
        if (EmBranco(texto(m, "CONT_TIPO")))
            RegistrarAchado(m, Achados(), "CONTRATADO.00001",
                      QStringLiteral("Tipo do Contrato n.º ") + numero + QStringLiteral(" não pode ser vazio"), m.CdsGeral.RecNo());
        m.VarCPFCNPJ = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        // Tested after formatting, so the check sees the same text that goes into
        // CG_Identificacao.
        if (EmBranco(m.VarCPFCNPJ))
            RegistrarAchado(m, Achados(), "CONTRATADO.00002",
                      QStringLiteral("CPF/CNPJ do Contratado Contrato n.º ") + numero + QStringLiteral(" não pode ser vazio"), m.CdsGeral.RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, "CONT_Numero", numero);
        Definir(saida, r, "CONT_NumAditivo", texto(m, "CONT_NUMADITIVO"));
        Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
        Definir(saida, r, "CG_Identificacao", m.VarCPFCNPJ);
    };
    return e;
}

// ---- CONTRATO -----------------------------------------------------------------------

// The month's contract texts, amendment texts and legal-basis opinions.
QList<TDocumentoContrato> documentosContrato(TDmArqs& m)
{
    // The amendment is joined with LEFT JOIN so that documents of the contract itself stay in the
    // list.
    QVariantList p;
    const QString de = documentosDoMes(
        m, p, QStringLiteral("'1', '2', '9'"),
        QStringLiteral("LEFT JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO AND D.DB = B.DB"));
    // NUMDOC and ANODOC depend on whether the document belongs to an amendment. Contract "0123/24"
    // alone gives "0123" and "24". With amendment term "00002/24" it gives "123" followed by "02",
    // so "12302", and the year comes from the term.
    const QString sql =
        QStringLiteral("SELECT B.ID_DOC, B.TPARQDIGITAL, "
                       "CASE WHEN D.PK_CONTRATOSADITAMENTO IS NOT NULL "
                       "THEN SUBSTRING(A.CODIGO FROM 2 FOR 3) || SUBSTRING(D.TERMO FROM 4 FOR 2) "
                       "ELSE COALESCE(SUBSTRING(A.CODIGO FROM 1 FOR 4), 'INEXISTENTE') END AS NUMDOC, "
                       "CASE WHEN D.PK_CONTRATOSADITAMENTO IS NOT NULL THEN SUBSTRING(D.TERMO FROM 7 FOR 2) "
                       "ELSE SUBSTRING(A.CODIGO FROM 6 FOR 2) END AS ANODOC ")
        + de + QStringLiteral(" ORDER BY B.CHAVE, B.ID_DOC");
    return lerDocumentos(m, sql, p);
}

// A document name of the contract (or of the amendment CAD) dated in the month:
// the text of the contract or amendment in RTF, or the legal-basis PDF.
QString documentoDoContrato(TDmArqs& m, QVariantList& p, bool aditivo, bool fundamento)
{
    // The model's code tells the kinds of document apart: '9' for the legal basis, '2' for an
    // amendment's text and '1' for the contract's text. Amendment documents must also carry the
    // amendment's term, and a contract text must have a blank one, so that it is not mixed up with
    // a text filed under an amendment.
    QString condicao;
    if (fundamento)
        condicao = aditivo ? QStringLiteral("MR.CODIGO_TCE = '9' AND DOC.TERMO = CAD.TERMO")
                           : QStringLiteral("MR.CODIGO_TCE = '9'");
    else
        condicao = aditivo ? QStringLiteral("MR.CODIGO_TCE = '2' AND DOC.TERMO = CAD.TERMO")
                           : QStringLiteral("MR.CODIGO_TCE = '1' AND COALESCE(DOC.TERMO, '') = ''");
    // A subselect for one column of a larger query, which must provide the alias CT, and CAD as
    // well when aditivo is true. Among several matching documents the lowest ID_DOC wins, which
    // keeps the result stable between runs. Its month values enter p here, ahead of those of the
    // outer WHERE.
    return QStringLiteral("(SELECT FIRST 1 DOC.NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF DOC "
                          "INNER JOIN MODELO_RTF MR ON MR.CODIGO = DOC.TIPO AND MR.DB = DOC.DB "
                          "WHERE DOC.CHAVE = CT.CODIGO AND ")
           + condicao + QStringLiteral(" AND UPPER(TRIM(DOC.TPARQDIGITAL)) = ")
           + (fundamento ? QStringLiteral("'PDF'") : QStringLiteral("'RTF'")) + QStringLiteral(" AND ")
           + mesDoAno(m, QStringLiteral("DOC.DATADOC"), p) + m.FiltraDB(QStringLiteral("DOC"))
           + QStringLiteral(" ORDER BY DOC.ID_DOC)");
}

// Contracts and amendments share one column list so that they can be joined by UNION. A column
// added to one half needs a counterpart of a matching type at the same place in the other.
QString consultaContrato(TDmArqs& m, QVariantList& p, bool responsavelJuridico)
{
    // Builds one half, and each call adds that half's bound values to p. The reference captures
    // are fine because the lambda is used only inside this function.
    auto selecao = [&m, &p, responsavelJuridico](bool aditivo) -> QString {
        // DISTINCT drops repeats that the outer joins further down may produce. The second and
        // fifth columns of this list are the keys of the final ORDER BY, so a column inserted
        // before them changes the sorting.
        QString sql = QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CODIGO AS CONT_NUMERO, CT.ANO AS CONT_ANO, "
                                     "CT.CONTRATONUM AS CONTRATO_XML, ");
        if (aditivo)
            sql += QStringLiteral("COALESCE(CAD.TERMO, '00000000000/' || CT.ANO) AS CONT_NUMADITIVO, "
                                  "COALESCE(CAD.CODTCE, '') AS ADITIVO_XML, "
                                  "CASE WHEN SUBSTRING(CAD.TIPOHIST FROM 1 FOR 1) IN ('2', '3', '4', '5', '6', '7') "
                                  "THEN SUBSTRING(CAD.TIPOHIST FROM 1 FOR 1) ELSE '99' END AS CONT_NATUREZA, "
                                  "CAD.DTLAN AS CONT_DATAASSINATURA, CAD.DATAENCERRAMENTO AS CONT_DATAVENCIMENTO, "
                                  "CAD.VALOR AS VALOR_ADITIVO, ");
        else
            sql += QStringLiteral("'00000000000/' || CT.ANO AS CONT_NUMADITIVO, CAST('' AS VARCHAR(16)) AS ADITIVO_XML, "
                                  "CAST('1' AS VARCHAR(2)) AS CONT_NATUREZA, CT.DTASSI AS CONT_DATAASSINATURA, "
                                  "CT.VIGENF AS CONT_DATAVENCIMENTO, CAST(0 AS NUMERIC(18, 2)) AS VALOR_ADITIVO, ");
        // One piece a statement: the bound values go in the order of their marks.
        sql += QStringLiteral("CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, CT.OBJETI AS CONT_OBJETIVO, "
                              "CT.VALCON AS CONT_VALOR, CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ");
        // This fragment ends with a comma and a space, as the next piece relies on: it starts
        // directly with a column name.
        sql += SqlChaveAditivoConvenio();
        sql += QStringLiteral("E.PROCLIC AS E_PROCLIC, E.ESPECIETCE_NRO, E.ESPECIETCE, CT.NUMLICMOD, "
                              "CT.PROCLIC AS CT_PROCLIC, CT.FLEGAL, CT.MODALI, ");
        // The author of the legal opinion: the supplier registered under the
        // contract's CPFLEG (its digits), else the one named with the contract,
        // or the bid's author when the bid names him by his bar number.
        if (responsavelJuridico)
            sql += QStringLiteral("CT.CPFLEG, (SELECT FIRST 1 F.NOME FROM DESFOR F WHERE F.INSMF = "
                                  "REPLACE(REPLACE(REPLACE(REPLACE(CT.CPFLEG, '.', ''), '-', ''), '/', ''), ' ', '') "
                                  "AND F.DB = CT.DB ORDER BY F.CODIF) AS NOME_CPFLEG, "
                                  "CT.RESPON AS CONT_NOMERESPJURIDICO, CT.RESPON_DOC, "
                                  "E.PARECERRESP AS CONT_NOMERESPJURIDICO1, E.PARECERRESPTPDOC AS TIPOOAB, "
                                  "E.PARECERRESPDOC AS CONT_NUMOAB, ");
        // Two subselects with month values of their own, first the text and then the legal basis.
        // Both come before the WHERE, so their values must reach p before the month condition of
        // the contract or amendment.
        sql += documentoDoContrato(m, p, aditivo, false);
        sql += QStringLiteral(" AS NOME_ARQDIGITAL_TCE, ");
        sql += documentoDoContrato(m, p, aditivo, true);
        sql += QStringLiteral(" AS PDFFUNDAMENTO_LEGAL ");
        // The amendment half starts from the amendments and reaches the contract through them, so
        // a contract appears there once for each amendment of the month, whatever the contract's
        // own signature date.
        if (aditivo)
            sql += QStringLiteral("FROM CONTRATOSADITAMENTO CAD "
                                  "INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB ");
        else
            sql += QStringLiteral("FROM CONTRATOS CT ");
        sql += QStringLiteral("LEFT JOIN CADLICITACAO I ON I.NLICITACAO = CT.NUMLIC AND I.DB = CT.DB "
                              "LEFT JOIN CADLIC E ON E.NUMLIC = I.NUMLIC AND E.DB = CT.DB "
                              "LEFT JOIN CADCONV CV ON CV.NUMERO = CT.CODIGO AND CV.DB = CT.DB WHERE ");
        // Amendments are dated by DTLAN. Term '00000/00' is left out. A null term passes the test,
        // because it is compared as an empty string, and gets the zero amendment number from the
        // COALESCE in the column list.
        if (aditivo)
            sql += condicaoMes(m, QStringLiteral("CAD.DTLAN"), p)
                   + QStringLiteral(" AND COALESCE(CAD.TERMO, '') <> '00000/00'") + m.FiltraDB(QStringLiteral("CAD"));
        else
            sql += condicaoMes(m, QStringLiteral("CT.DTASSI"), p) + m.FiltraDB(QStringLiteral("CT"));
        return sql;
    };
    // Contract by contract, the contract itself before its amendments, so that
    // a rerun writes the same file.
    QString sql = selecao(false);
    // Column 2 is the contract code and column 5 the amendment number. The contract's
    // "00000000000/2024" differs from a term such as "00001/24" at the fifth character, where '0'
    // sorts before '1', so the contract leads. The amendment half is built in its own statement,
    // after the first, to keep the bound values in order.
    sql += QStringLiteral(" UNION ") + selecao(true) + QStringLiteral(" ORDER BY 2, 5");
    return sql;
}

// The legal-opinion author and his document number, as the layouts that carry
// them want them.
QPair<QString, QString> responsavelJuridico(const TDmArqs& m)
{
    // The name found under CPFLEG counts only when CPFLEG is filled. The columns read in this
    // function exist only when consultaContrato was asked for them.
    const QString nomeCpf = EmBranco(texto(m, "CPFLEG")) ? QString() : texto(m, "NOME_CPFLEG");
    // Type "O" takes name and number from the bidding process, and then the name found through
    // CPFLEG plays no part. The number is reduced to its digits and padded to ten: "12345" becomes
    // "0000012345", the width of CONT_NumOAB.
    if (RemoveEspacos(texto(m, "TIPOOAB")).toUpper() == QLatin1String("O"))
        return {texto(m, "CONT_NOMERESPJURIDICO1").left(50),
                ZerosAEsquerda(SomenteNumeros(texto(m, "CONT_NUMOAB")), 10)};
    // Otherwise the supplier's name comes first and the name written with the contract is the
    // fallback. The document number is RESPON_DOC in both cases.
    return {EmBranco(nomeCpf) ? texto(m, "CONT_NOMERESPJURIDICO").left(50) : nomeCpf,
            ZerosAEsquerda(SomenteNumeros(texto(m, "RESPON_DOC")), 10)};
}

// The court's code of the bidding modality of the contract in hand.
QString modalidadeLicitacao(const TDmArqs& m)
{
    // The sources are tried in order: the code kept with the bidding process, then the legal
    // ground of a contract made without bidding, then the modality text. The first one that
    // answers ends the search.
    const QString especie = texto(m, "ESPECIETCE").trimmed();
    if (!especie.isEmpty())
        return especie;
    const QString legal = texto(m, "FLEGAL").trimmed().toUpper();
    if (legal.startsWith(QLatin1String("DISPENSA")))
        return QStringLiteral("08");
    if (legal.startsWith(QLatin1String("INEXIGIBILIDADE")))
        return QStringLiteral("09");
    // Entries are compared as beginnings of the text, so "PREGÃO ELETRÔNICO 12/2024" gives "13".
    // No entry is the beginning of another, so their order does not matter. New entries must be in
    // capitals, because the text is upper-cased before the comparison.
    static const QList<QPair<QString, QString>> modalidades = {
        {QStringLiteral("MAT / SERV - CONVITE"), QStringLiteral("01")},
        {QStringLiteral("OBRA CONVITE"), QStringLiteral("02")},
        {QStringLiteral("MAT / SERV - TOMADA"), QStringLiteral("03")},
        {QStringLiteral("OBRA TOMADA"), QStringLiteral("04")},
        {QStringLiteral("MAT / SERV - CONCORRENCIA"), QStringLiteral("05")},
        {QStringLiteral("OBRA CONCORRENCIA"), QStringLiteral("06")},
        {QStringLiteral("PREGÃO PRESENCIAL"), QStringLiteral("12")},
        {QStringLiteral("PREGÃO ELETRÔNICO"), QStringLiteral("13")},
    };
    const QString modali = texto(m, "MODALI").trimmed().toUpper();
    for (const auto& [inicio, codigo] : modalidades)
        if (modali.startsWith(inicio))
            return codigo;
    // A text that matches nothing gets the same code as a ground that starts with DISPENSA.
    return QStringLiteral("08");
}

// The bidding process of the contract in hand, "nnnnnnnnnnn/aaaa"; empty without one.
QString processoLicitacao(const TDmArqs& m, const QString& numeracaoLicitacao)
{
    // Both parts stay empty when the contract has no process in CADLIC. They are then padded to
    // "00000000000/0000", which the last line turns into an empty result.
    QString numero, ano;
    if (!EmBranco(texto(m, "E_PROCLIC"))) {
        // With option "M" the number comes from the bid's modality numbering: NUMLICMOD "0012/24"
        // gives "0012" and "2024", written as "00000000012/2024". Any other option reads
        // CT_PROCLIC, where the number has six characters: "000123/24" gives "00000000123/2024".
        if (numeracaoLicitacao == QLatin1String("M")) {
            const QString mod = texto(m, "NUMLICMOD");
            const QString especie = texto(m, "ESPECIETCE_NRO");
            // The null test goes to the field itself, because once turned into text a null value
            // looks like an empty one. A null ESPECIETCE_NRO falls back to the first four
            // characters of NUMLICMOD; an empty text that is not null is kept as it is.
            numero = m.CdsGeral.Valor(QStringLiteral("ESPECIETCE_NRO")).isNull() ? mod.left(4) : especie;
            ano = QStringLiteral("20") + mod.mid(5, 2);
        } else {
            const QString proc = texto(m, "CT_PROCLIC");
            numero = proc.left(6);
            ano = QStringLiteral("20") + proc.mid(7, 2);
        }
    }
    const QString r = ZerosAEsquerda(numero.trimmed(), 11) + QLatin1Char('/') + ZerosAEsquerda(ano.trimmed(), 4);
    return r == QLatin1String("00000000000/0000") ? QString() : r;
}

// Maps one contract or amendment. The findings on files and numbers come before the row is
// appended, but none of them prevents it.
void mapearContrato(TDmArqs& m, DataPacket& saida, const QString& numeracaoLicitacao,
                    const TAditivosVigentes& aditivos)
{
    const QString natureza = texto(m, "CONT_NATUREZA").trimmed();
    const QString contrato = texto(m, "CONT_NUMERO");
    const QString dicaContrato = QStringLiteral("Contrato n.º ") + contrato;
    // Must come before the checks and the row: both read VarContNumero and VarContNumAdit from the
    // module, and this is the step that prepares them from the current record.
    FormatarNumeroContrato(m, natureza, true);
    // The returned text is the agreement's amendment number; the agreement number itself is read
    // from m.VarConvNumero when the row is filled, so this call may not be moved below it.
    m.VarConvNumAditivo = FormatarNumeroConvenio(m, aditivos.Convenio(m), false);

    // Natures 2 and 5 carry no due date even when the amendment has an end date. The empty text
    // also decides CONT_PossuiDataVencimento below, so the flag and the date cannot disagree.
    const QString nat2 = ZerosAEsquerda(natureza, 2);
    const QString vencimento = (nat2 != QLatin1String("02") && nat2 != QLatin1String("05"))
                                   ? D(texto(m, "CONT_DATAVENCIMENTO"))
                                   : QString();
    // An empty name means that no document is related to the contract, which is a separate case
    // handled further down. This finding is for a name that is given but has no file in the run's
    // folder, and the name is written to the row all the same.
    const QString rtf = texto(m, "NOME_ARQDIGITAL_TCE").trimmed();
    if (!rtf.isEmpty() && !naPasta(m, rtf))
        RegistrarAchado(m, Achados(), "CONTRATO.00001",
                  QStringLiteral("Arquivo RTF Não Encontrado\rCriar e relacionar ao Contrato, o Arquivo ") + rtf
                      + QStringLiteral(" confome solicitado pelo Aplic"), m.CdsGeral.RecNo(),
                  dicaContrato);
    const QString pdf = texto(m, "PDFFUNDAMENTO_LEGAL").trimmed();
    if (!pdf.isEmpty() && !naPasta(m, pdf))
        RegistrarAchado(m, Achados(), "CONTRATO.00003",
                  QStringLiteral("Arquivo PDF Não Encontrado, para o Fundamento Legal\rCriar e relacionar ao Contrato, "
                                 "o Arquivo ")
                      + pdf + QStringLiteral(" confome solicitado pelo Aplic"), m.CdsGeral.RecNo(),
                  dicaContrato);

    // The amount depends on the nature: 1 takes the contract's value, 2 and 4 the amendment's, and
    // 6 and 7 the amendment's with its sign changed, so a stored 1500.00 is written as "-1500.00".
    // Other natures, such as 3, 5 and 99, are written without an amount of their own.
    QString valor;
    if (natureza == QLatin1String("1"))
        valor = V2(texto(m, "CONT_VALOR"));
    else if (natureza == QLatin1String("2") || natureza == QLatin1String("4"))
        valor = V2(texto(m, "VALOR_ADITIVO"));
    else if (natureza == QLatin1String("6") || natureza == QLatin1String("7"))
        valor = negado(texto(m, "VALOR_ADITIVO"));
    else
        valor = V2(QString());

    const QString licitacao = processoLicitacao(m, numeracaoLicitacao);
    // Eleven leading zeros mark the contract itself; anything else is an amendment, for which the
    // legal-basis PDF is required. This tests that no PDF is named, while CONTRATO.00003 is about
    // a named PDF that is not found.
    if (m.VarContNumAdit.left(11) != QLatin1String("00000000000") && pdf.isEmpty())
        RegistrarAchado(m, Achados(), "CONTRATO.00004", QStringLiteral("Arquivo Fundamento Técnico/Jurídico Não Definido."), m.CdsGeral.RecNo(),
                  QStringLiteral("Quando envolver Aditivo de Contrato, é obrigatório relacionar Arquivo PDF Fundamento "
                                 "Legal. \rVerificar Contrato n.º ")
                      + m.VarContNumero);
    // Independent of the check above, so an amendment with neither file named receives both
    // findings.
    if (pdf.isEmpty() && rtf.isEmpty())
        RegistrarAchado(m, Achados(), "CONTRATO.00005",
                  QStringLiteral("Para Contratos e Aditivos: Certifique de ter relacionado arquivo do tipo RTF\rPara "
                                 "Fundamento Legal: Certifique de ter relacionado arquivo do tipo PDF"), m.CdsGeral.RecNo(),
                  dicaContrato);

    // From here on only values already prepared are copied. The row index is kept because each
    // field is set by row and name.
    const int r = saida.appendRow();
    Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
    Definir(saida, r, "CONT_Numero", m.VarContNumero);
    Definir(saida, r, "CONT_NumAditivo", m.VarContNumAdit);
    Definir(saida, r, "CONT_Natureza", natureza);
    Definir(saida, r, "CONT_Objetivo", texto(m, "CONT_OBJETIVO"));
    Definir(saida, r, "TMO_Codigo", QStringLiteral("1"));
    Definir(saida, r, "CONT_Valor", valor);
    Definir(saida, r, "CONT_PercCaucao", V2(QString()));
    Definir(saida, r, "CONT_DataAssinatura", D(texto(m, "CONT_DATAASSINATURA")));
    Definir(saida, r, "CONT_PossuiDataVencimento", vencimento.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    Definir(saida, r, "CONT_DataVencimento", vencimento);
    // The competition fields of the layout that has them stay empty: CONC_Numero empty, CONC_Tipo without value.
    DefinirSeHouver(saida, r, "CONT_NomeRespJuridico", [&m] { return responsavelJuridico(m).first; });
    // The name and the number are passed as functions so that they are worked out only if the
    // layout has the field. The query selects the columns behind them under the same condition, so
    // an eager call would ask for columns that are not there.
    DefinirSeHouver(saida, r, "CONT_NumOAB", [&m] { return responsavelJuridico(m).second; });
    Definir(saida, r, "CONV_Numero", m.VarConvNumero);
    Definir(saida, r, "CONV_NumAditivo", m.VarConvNumAditivo);
    Definir(saida, r, "PLIC_Numero", licitacao);
    Definir(saida, r, "MLIC_Codigo", ZerosAEsquerda(modalidadeLicitacao(m), 2));
    Definir(saida, r, "CONT_NomeArqPDFFundamento", pdf);
    Definir(saida, r, "CONT_NomeArqRTF", rtf);
}

// An empty layout stands for the default one. The exercise's layout reaches this point through
// RegistrarEscritoresContratos.
void Gera_CONTRATO(TDmArqs& m, const QList<PacketField>& layout)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTRATO");
    e.campos = layout.isEmpty() ? LayoutContrato() : layout;
    // The opinion author's columns are read only for the layout that names him.
    const bool comResponsavel = TemCampo(e.campos, QStringLiteral("CONT_NomeRespJuridico"));
    // Both objects are filled when the query is built and read when the rows are mapped. They are
    // held by shared pointers because the two functions are stored in the writer and each needs
    // the same instance after this scope's names are captured.
    auto numeracaoLicitacao = std::make_shared<QString>();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    // Building the query also loads the numbering option and the agreement amendments, so the
    // mapper depends on this function having run first in the same generation.
    definirConsulta(e, [numeracaoLicitacao, aditivos, comResponsavel](TDmArqs& mod, QVariantList& p) -> QString {
        *numeracaoLicitacao = opcaoCliente(mod, "ZOVEV_NUMLIC");
        aditivos->CarregarConvenios(mod);
        return consultaContrato(mod, p, comResponsavel);
    });
    e.mapear = [numeracaoLicitacao, aditivos](TDmArqs& mod, DataPacket& saida) {
        mapearContrato(mod, saida, *numeracaoLicitacao, *aditivos);
    };
    // Settings for the document side of the table; the list itself comes from documentosContrato,
    // whose numbers follow the same contract and amendment rule as the rows.
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONT_");
    numeracao.tabelaContador = QStringLiteral("Contrato.xml");
    numeracao.mostrarProgresso = true;
    GerarArquivoComDocumentos(m, e, numeracao, &documentosContrato);
}

// ---- Contract details ------------------------------------------------------------

// The contract columns every detail file reads, the keys of the amendment in force
// of the reference month among them (seven columns); reads the amendments once.
QString colunasContrato(TDmArqs& m, TAditivosVigentes& aditivos)
{
    // Loading belongs here because the mappers of these tables look up the amendment in force in
    // the same object. The returned list ends with a comma, ready for the caller's own columns.
    // Those start at position 8, and the callers' ORDER BY numbers count on it: a column more or
    // less here would shift their sorting.
    aditivos.CarregarContratos(m);
    return QStringLiteral("CT.EMPRESA, CT.CODIGO AS CONT_NUMERO, CT.ANO AS CONT_ANO, CT.CONTRATONUM AS CONTRATO_XML, "
                          "CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ")
           + SqlChaveAditivoContrato();
}

// The contract fields that open every detail row.
int linhaContrato(TDmArqs& m, DataPacket& saida)
{
    // Reads the numbers from the module, so FormatarNumeroContrato must already have run for the
    // current record; otherwise the numbers of an earlier row would be written again. The returned
    // index lets the caller add its own fields to the same row.
    const int r = saida.appendRow();
    Definir(saida, r, "CONT_Numero", m.VarContNumero);
    Definir(saida, r, "CONT_NumAditivo", m.VarContNumAdit);
    Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
    return r;
}

// The unit as the allocation and commitment files write it.
QString unidade(TDmArqs& m, const QString& codigo)
{
    // The two-character code is widened to the three characters of the layout. Code "05" becomes
    // "050" when the run's option is "S" and "005" otherwise. The result is kept in the module as
    // well as returned.
    m.VarUNOR_Codigo = m.CkZeroADireitaNaUnidade == QLatin1String("S") ? QString(codigo + QLatin1Char('0'))
                                                                       : QString(QLatin1Char('0') + codigo);
    return m.VarUNOR_Codigo;
}

// Documents of the month whose number is the contract's ("nnnn") and whose year
// is the code's: apostilles, inspector appointments, follow-up reports.
QList<TDocumentoContrato> documentosPorContrato(TDmArqs& m, const QString& codigosTce, const QString& condicaoExtra,
                                                QVariantList p)
{
    // The base query's values are gathered in q and the caller's are added behind them, because
    // condicaoExtra stands after the base conditions in the text. For that reason p is taken by
    // value and must hold only the values of condicaoExtra, which may use the aliases A, B and C.
    QVariantList q;
    QString sql = QStringLiteral("SELECT DISTINCT B.ID_DOC, B.TPARQDIGITAL, "
                                 "COALESCE(SUBSTRING(A.CODIGO FROM 1 FOR 4), 'INEXISTENTE') AS NUMDOC, "
                                 "SUBSTRING(A.CODIGO FROM 6 FOR 2) AS ANODOC, B.CHAVE ");
    sql += documentosDoMes(m, q, codigosTce);
    sql += condicaoExtra + QStringLiteral(" ORDER BY B.CHAVE, B.ID_DOC");
    q += p;
    return lerDocumentos(m, sql, q);
}

// The nature of a publication or follow-up row: an amendment when its number
// is set and not zeros.
QString naturezaPeloAditivo(const TDmArqs& m)
{
    // "00002/24" gives "2", while "00000/24", a blank or a null amendment number gives "1". Only
    // the first five characters are looked at, so the year has no influence.
    const QString cinco = texto(m, "CONT_NUMADITIVO").left(5);
    return (cinco.trimmed().isEmpty() || cinco == QLatin1String("00000")) ? QStringLiteral("1") : QStringLiteral("2");
}

// Writes the apostilles launched in the month together with the PDF filed for them. The rows need
// both an apostille and a document of the month, and the document list is restricted in the same
// sense.
void Gera_CONTRATO_APOSTILAMENTO(TDmArqs& m)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTRATO_APOSTILAMENTO");
    e.campos = LayoutContratoApostilamento();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(e, [aditivos](TDmArqs& mod, QVariantList& p) -> QString {
        QString sql = QStringLiteral("SELECT DISTINCT ");
        sql += colunasContrato(mod, *aditivos);
        // Term "00001/24" launched in 2024 gives "00000000001/2024": six fixed zeros, the five
        // digits of the term and the year of the launch date, sixteen characters in all. The join
        // to the documents goes by contract, so a contract's apostilles are paired with its
        // documents of code '10' in the month.
        sql += QStringLiteral("'000000' || SUBSTRING(A.TERMO FROM 1 FOR 5) || '/' || EXTRACT(YEAR FROM A.DTLAN) AS "
                              "CONTA_NUMERO, A.DTLAN AS CONTA_DATA, A.VALOR AS CONTA_VALOR, "
                              "B.NOME_ARQDIGITAL_TCE AS CONTA_NOMEARQPDF "
                              "FROM CONTRATOSAPOSTILAMENTO A "
                              "INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO AND CT.DB = A.DB "
                              "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = CT.CODIGO AND B.DB = A.DB "
                              "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = A.DB WHERE C.CODIGO_TCE = '10' AND ");
        // The condition on the launch date is also left in the module's FILTRO. Its values enter p
        // before those of the document date, in the order in which the two conditions are written.
        mod.FILTRO = condicaoMes(mod, QStringLiteral("A.DTLAN"), p);
        sql += mod.FILTRO + QStringLiteral(" AND ");
        sql += condicaoMes(mod, QStringLiteral("B.DATADOC"), p);
        // Position 2 is the contract, 8 the apostille number and 9 its date, counted after the
        // seven columns of colunasContrato.
        return sql + mod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2, 8, 9");
    });
    // Without rows the mapper is never called, so the empty result has to be reported on opening.
    // The text lists the two usual causes: no PDF related in the period, or a model without the
    // apostille code.
    e.aoAbrir = [](TDmArqs& mod) {
        if (mod.CdsGeral.Vazia())
            RegistrarAchado(mod, Achados(), "CONTRATO_APOSTILAMENTO.00002",
                      QStringLiteral("Certifique: \r1) Relacionar o arquivo PDF ao contrato, referente o Apostilamento, "
                                     "confirmar a data do documento estar no período da geração\r2) Quelmar-MT > "
                                     "Configurações > Lacto Manual > 15-Documentos > 15.02-Parametrização para "
                                     "Contrato\rIndicar ao modelo referente Apostilamento, o Código TCE = "
                                     "10-Apostilamento"), mod.CdsGeral.RecNo());
    };
    e.mapear = [aditivos](TDmArqs& mod, DataPacket& saida) {
        // The amendment in force is looked up for the current record and decides which amendment
        // number the row carries.
        FormatarNumeroContrato(mod, aditivos->Contrato(mod), true);
        mod.VarArqPDF = texto(mod, "CONTA_NOMEARQPDF");
        // A blank name is reported too, because naPasta is false for it. This differs from the
        // contract table, where a blank name leads to other findings.
        if (!naPasta(mod, mod.VarArqPDF))
            RegistrarAchado(mod, Achados(), "CONTRATO_APOSTILAMENTO.00001",
                      QStringLiteral("Indicativo: Crie ou altere Arquivo ") + mod.VarArqPDF
                          + QStringLiteral(" confome solicitado pelo Aplic"), mod.CdsGeral.RecNo(),
                      QStringLiteral("Contrato n.º ") + texto(mod, "CONT_NUMERO"));
        // The amount is written without its sign: "-250.00" becomes "250.00". It is formatted
        // first, so the sign can only be the first character.
        QString valor = V2(texto(mod, "CONTA_VALOR"));
        if (valor.startsWith(QLatin1Char('-')))
            valor.remove(0, 1);
        const int r = linhaContrato(mod, saida);
        Definir(saida, r, "CONTA_Numero", texto(mod, "CONTA_NUMERO"));
        Definir(saida, r, "CONTA_Data", D(texto(mod, "CONTA_DATA")));
        Definir(saida, r, "CONTA_NomeArqPDF", mod.VarArqPDF);
        Definir(saida, r, "CONTA_Valor", valor);
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONTA_");
    // A document of a contract with an apostille launched in the month, once
    // however many apostilles it has.
    GerarArquivoComDocumentos(m, e, numeracao, [](TDmArqs& mod) {
        // Values of the extra condition only; documentosPorContrato places them behind its own.
        // Inside EXISTS the alias E is the apostille and A the contract of the outer query. EXISTS
        // rather than a join is what keeps a document from being repeated for each apostille.
        QVariantList p;
        const QString existe = QStringLiteral(" AND EXISTS (SELECT 1 FROM CONTRATOSAPOSTILAMENTO E WHERE "
                                              "E.CONTRATO = A.CODIGO AND E.DB = A.DB AND ")
                               + condicaoMes(mod, QStringLiteral("E.DTLAN"), p) + QLatin1Char(')');
        return documentosPorContrato(mod, QStringLiteral("'10'"), existe, p);
    });
}

// The module is needed already while the writer is being built, because the fields of the layout
// depend on the exercise's policy for the source of resources.
TEscritorTabela EscritorContratoDotacao(const TDmArqs& modulo)
{
    // The allocation's source of resources as the year writes it, last in the layout.
    const TFonteRecurso fonte = modulo.Politica().fonteRecurso;
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTRATO_DOTACAO");
    e.campos = LayoutContratoDotacao(fonte);
    definirConsulta(e, [fonte](TDmArqs& m, QVariantList& p) -> QString {
        // Builds the half for contracts or the half for amendments. Values are added to p in text
        // order: the exercise for the client join, then the month.
        auto parte = [&m, &p, &fonte](bool aditivo) -> QString {
            QString sql = QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CODIGO AS CONT_NUMERO, CT.ANO AS CONT_ANO, "
                                         "CT.CONTRATONUM AS CONTRATO_XML, CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ");
            // The empty amendment number and the nature '1' of the contract half are cast so that
            // their types fit the columns of the other half. The nature is later passed on to
            // FormatarNumeroContrato.
            sql += aditivo ? QStringLiteral("COALESCE(CAD.TERMO, '') AS CONT_NUMADITIVO, COALESCE(CAD.CODTCE, '') AS "
                                            "ADITIVO_XML, SUBSTRING(CAD.TIPOHIST FROM 1 FOR 1) AS CONT_NATUREZA, ")
                           : QStringLiteral("CAST('' AS VARCHAR(20)) AS CONT_NUMADITIVO, CAST('' AS VARCHAR(16)) AS "
                                            "ADITIVO_XML, CAST('1' AS VARCHAR(1)) AS CONT_NATUREZA, ");
            // CFPRO is cut by fixed positions: "12.361.0012.2034" gives function 12, subfunction
            // 361 and programme 0012. The separators themselves are skipped, so the code depends
            // on the length of each part.
            sql += QStringLiteral(
                "SUBSTRING(A.CODLO FROM 3 FOR 2) AS ORG_CODIGO, SUBSTRING(A.CODLO FROM 5 FOR 2) AS UNOR_CODIGO, "
                "SUBSTRING(A.CFPRO FROM 1 FOR 2) AS FN_CODIGO, SUBSTRING(A.CFPRO FROM 4 FOR 3) AS SFN_CODIGO, "
                "SUBSTRING(A.CFPRO FROM 8 FOR 4) AS PRG_CODIGO, ");
            // The project/activity: the court's number kept for it, or built by the run's option.
            sql += m.Politica().projetoAtividadePelaOpcao
                       ? SqlProjetoAtividadePelaOpcao(QStringLiteral("SUBSTRING(A.CFPRO FROM 13 FOR 4)"),
                                                      m.CkZeroADireitaNoProjetoAtividade)
                       : QStringLiteral("COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(A.CFPRO FROM 13 FOR 1) || '0' || "
                                        "SUBSTRING(A.CFPRO FROM 14 FOR 3))");
            // CATEC is cut in the same way: "3.3.90.39.05" gives 3, 3, 90, 39 and 05. With detail
            // level 'M' the element is written as "00". If the client row is missing, the
            // comparison is not true and the element is taken from CATEC.
            sql += QStringLiteral(
                " AS PRAT_NUMERO, "
                "SUBSTRING(A.CATEC FROM 1 FOR 1) AS CTEC_CODIGO, SUBSTRING(A.CATEC FROM 3 FOR 1) AS NDESP_CODIGO, "
                "SUBSTRING(A.CATEC FROM 5 FOR 2) AS MDAP_CODIGO, CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' "
                "ELSE SUBSTRING(A.CATEC FROM 8 FOR 2) END AS ELDE_CODIGO, SUBSTRING(A.CATEC FROM 11 FOR 2) AS "
                "SELDE_CODIGO, C.FONGRUPO AS DRGRP_CODIGO, ");
            // The source columns are produced by the helpers for the same fonte that shaped the
            // layout, so query, layout and mapper must always receive the same one.
            sql += fonterecurso::SqlEspecificacao(fonte, QStringLiteral("C.FONCODIGO"))
                   + QStringLiteral(" AS DRESP_CODIGO, ")
                   + fonterecurso::SqlDestinacao(fonte, QStringLiteral("C.FONRO"))
                   + QStringLiteral(" AS DESTREC_CODIGO, COALESCE(A.VALOR, 0) AS CONTD_VALOR ");
            // After the value, so that the columns before it keep their places in the ordering.
            if (fonte.indicadorUso)
                sql += QStringLiteral(", ") + fonterecurso::SqlIndicadorUso(QStringLiteral("C.FONINDUSO"))
                       + QStringLiteral(" AS DRIDS_CODIGO ");
            // An amendment has no link to single allocations here: the join goes by contract, so
            // the contract's allocations are listed under the amendment's number.
            if (aditivo)
                sql += QStringLiteral("FROM CONTRATOSADITAMENTO CAD "
                                      "INNER JOIN CONTRATOS_DOTACAO A ON A.CONTRATO = CAD.CONTRATO AND A.DB = CAD.DB "
                                      "INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB ");
            else
                sql += QStringLiteral("FROM CONTRATOS_DOTACAO A "
                                      "INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO AND CT.DB = A.DB ");
            sql += QStringLiteral("INNER JOIN DESDIS C ON C.FICHA = A.FICHA AND C.DB = A.DB "
                                  "LEFT JOIN CADCLI CLI ON CLI.MEXER = ? AND CLI.DB = A.DB "
                                  "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = C.PROJATIV AND PRJ.DB = C.DB WHERE ");
            // The mark of the client join stands before the WHERE, so the exercise must be added
            // before the month condition is built.
            p << m.Ano_.trimmed();
            if (aditivo) {
                sql += condicaoMes(m, QStringLiteral("CAD.DTLAN"), p);
                // Two conditions apply to amendments only: the allocation must belong to the
                // exercise, and the contract must have no annulment type.
                sql += QStringLiteral(" AND A.ANO_FICHA = ") + exercicio(m)
                       + QStringLiteral(" AND COALESCE(CT.TIPOANU, '') = ''") + m.FiltraDB(QStringLiteral("CAD"));
            } else {
                sql += condicaoMes(m, QStringLiteral("CT.DTASSI"), p) + m.FiltraDB(QStringLiteral("A"));
            }
            return sql;
        };
        // The halves are built in separate statements because each adds to p; inside one
        // expression the order of the two calls would not be guaranteed.
        QString sql = parte(false);
        sql += QStringLiteral(" UNION ");
        sql += parte(true);
        // The positions cover contract, amendment, the budget classification from 9 to 19 and the
        // value at 23. Position 24 exists only when the use indicator is selected, hence the
        // condition; naming it without the column would make the statement invalid.
        return sql + QStringLiteral(" ORDER BY 2, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23")
               + (fonte.indicadorUso ? QStringLiteral(", 24") : QString());
    });
    e.mapear = [fonte](TDmArqs& m, DataPacket& saida) {
        // The nature comes from the row itself, since the query already tells contracts and
        // amendments apart. The other detail tables use the amendment in force instead.
        FormatarNumeroContrato(m, texto(m, "CONT_NATUREZA"), true);
        const int r = linhaContrato(m, saida);
        Definir(saida, r, "ORG_Codigo", texto(m, "ORG_CODIGO"));
        Definir(saida, r, "UNOR_Codigo", unidade(m, texto(m, "UNOR_CODIGO")));
        Definir(saida, r, "FN_Codigo", texto(m, "FN_CODIGO"));
        Definir(saida, r, "SFN_Codigo", texto(m, "SFN_CODIGO"));
        Definir(saida, r, "PRG_Codigo", texto(m, "PRG_CODIGO"));
        Definir(saida, r, "PRAT_Numero", texto(m, "PRAT_NUMERO"));
        Definir(saida, r, "CTEC_Codigo", texto(m, "CTEC_CODIGO"));
        Definir(saida, r, "NDESP_Codigo", texto(m, "NDESP_CODIGO"));
        Definir(saida, r, "MDAP_Codigo", texto(m, "MDAP_CODIGO"));
        Definir(saida, r, "ELDE_Codigo", texto(m, "ELDE_CODIGO"));
        Definir(saida, r, "SELDE_Codigo", texto(m, "SELDE_CODIGO"));
        Definir(saida, r, "CONTD_NaturezaValor", QStringLiteral("1"));
        Definir(saida, r, "CONTD_Valor", V2(texto(m, "CONTD_VALOR")));
        // Set under the same flag that adds the column to the query, so texto is not asked for a
        // column that was not selected.
        if (fonte.indicadorUso)
            Definir(saida, r, "DRIDS_Codigo", fonterecurso::Indicador(texto(m, "DRIDS_CODIGO")));
        Definir(saida, r, "DRGRP_Codigo", fonterecurso::Grupo(texto(m, "DRGRP_CODIGO")));
        Definir(saida, r, "DRESP_Codigo", fonterecurso::Especificacao(fonte, texto(m, "DRESP_CODIGO")));
        Definir(saida, r, "DESTREC_CODIGO", fonterecurso::Destinacao(fonte, texto(m, "DESTREC_CODIGO")));
    };
    return e;
}

TEscritorTabela EscritorContratoEmpenho(bool comEstimativos)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTRATO_EMPENHO");
    e.campos = LayoutContratoEmpenho();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    // The commitment types to include; 'ES' is added only if the exercise asks for it. The text is
    // a constant of the code and is pasted into the IN list.
    const QString tipos = comEstimativos ? QStringLiteral("('OR', 'GL', 'ES')") : QStringLiteral("('OR', 'GL')");
    definirConsulta(e, [aditivos, tipos](TDmArqs& m, QVariantList& p) -> QString {
        QString sql = QStringLiteral("SELECT DISTINCT ");
        sql += colunasContrato(m, *aditivos);
        // The month is that of the commitment, so a contract signed earlier is listed whenever a
        // commitment of it falls in the month. A contract without any allocation is left out by
        // the EXISTS test.
        sql += QStringLiteral("DD.ORGAO AS ORG_CODIGO, DD.UNIDADE AS UNOR_CODIGO, DP.NEMPG AS EMP_NUMERO, "
                              "EXTRACT(YEAR FROM DP.DATAE) AS ANOEMPENHO FROM CONTRATOS CT "
                              "INNER JOIN DESPES DP ON DP.CONTRATO = CT.CODIGO AND DP.DB = CT.DB "
                              "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB "
                              "WHERE EXISTS (SELECT 1 FROM CONTRATOS_DOTACAO CD WHERE CD.CONTRATO = CT.CODIGO "
                              "AND CD.DB = CT.DB) AND DP.TPEM IN ")
               + tipos + QStringLiteral(" AND ");
        sql += condicaoMes(m, QStringLiteral("DP.DATAE"), p);
        // Contract, commitment number and commitment year; organ and unit take positions 8 and 9.
        return sql + m.FiltraDB(QStringLiteral("CT")) + QStringLiteral(" ORDER BY 2, 10, 11");
    });
    e.mapear = [aditivos](TDmArqs& m, DataPacket& saida) {
        FormatarNumeroContrato(m, aditivos->Contrato(m), true);
        const int r = linhaContrato(m, saida);
        Definir(saida, r, "ORG_Codigo", texto(m, "ORG_CODIGO"));
        Definir(saida, r, "UNOR_Codigo", unidade(m, texto(m, "UNOR_CODIGO")));
        // Commitment "123" of 2024 is written as "000123/2024".
        Definir(saida, r, "EMP_Numero",
                ZerosAEsquerda(texto(m, "EMP_NUMERO").trimmed(), 6) + QLatin1Char('/') + texto(m, "ANOEMPENHO"));
    };
    return e;
}

// Writes the start and the end of an inspector's period as separate rows, tied to the appointment
// PDF of the month.
void Gera_CONTRATO_FISCAL(TDmArqs& m)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTRATO_FISCAL");
    e.campos = LayoutContratoFiscal();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(e, [aditivos](TDmArqs& mod, QVariantList& p) -> QString {
        // False builds the rows for a period that starts, true those for one that ends. An
        // inspector whose start and end both fall in the month therefore gets two rows, with types
        // 1 and 2.
        auto parte = [&mod, &p, &aditivos](bool fim) -> QString {
            QString sql = QStringLiteral("SELECT DISTINCT ");
            sql += colunasContrato(mod, *aditivos);
            sql += fim ? QStringLiteral("2 AS CONTF_TIPOPERIODO, CR.DATAFIM AS CONTF_DATA, ")
                       : QStringLiteral("1 AS CONTF_TIPOPERIODO, COALESCE(CR.DATAINI, CT.DTASSI) AS CONTF_DATA, ");
            // The inspector is identified by the supplier record and, failing that, by the
            // contract's CPFLEG; if both are null, the mapper records a finding. The inner join to
            // the documents means that an inspector without an appointment document in the month
            // gives no row.
            sql += QStringLiteral("COALESCE(F.INSMF, CT.CPFLEG) AS CG_IDENTIFICACAO, B.NOME_ARQDIGITAL_TCE AS "
                                  "CONTF_NOMEARQPDF FROM CONTRATOS CT "
                                  "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = CT.CODIGO AND B.DB = CT.DB "
                                  "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
                                  "INNER JOIN CONTRATOS_RESPONSAVEL CR ON CR.NUMERO = CT.CODIGO AND CR.DB = CT.DB "
                                  "LEFT JOIN DESFOR F ON F.CODIF = CR.CODIF AND F.DB = CR.DB "
                                  "WHERE CR.TIPO = 'F' AND C.CODIGO_TCE = '8' AND ");
            sql += condicaoMes(mod, QStringLiteral("B.DATADOC"), p);
            if (fim) {
                sql += QStringLiteral(" AND ");
                sql += condicaoMes(mod, QStringLiteral("CR.DATAFIM"), p);
            } else {
                // A start counts when the contract was signed in the month or when the period
                // began in it. The outer parentheses keep the OR from taking over the conditions
                // before it. The date written is DATAINI, or the signature date when DATAINI is
                // null.
                sql += QStringLiteral(" AND ((");
                sql += condicaoMes(mod, QStringLiteral("CT.DTASSI"), p);
                sql += QStringLiteral(") OR (");
                sql += condicaoMes(mod, QStringLiteral("CR.DATAINI"), p);
                sql += QStringLiteral("))");
            }
            return sql + mod.FiltraDB(QStringLiteral("CT"));
        };
        QString sql = parte(false);
        sql += QStringLiteral(" UNION ");
        sql += parte(true);
        // Contract first, then the person, then the period type, so that a start precedes the end
        // of the same inspector.
        return sql + QStringLiteral(" ORDER BY 2, 10, 8, 9");
    });
    e.mapear = [aditivos](TDmArqs& mod, DataPacket& saida) {
        mod.VarArqPDF = texto(mod, "CONTF_NOMEARQPDF");
        FormatarNumeroContrato(mod, aditivos->Contrato(mod), true);
        const QString cpf = texto(mod, "CG_IDENTIFICACAO");
        // The row is written even without an identification; the hint carries the contract code so
        // that the record can be found.
        if (EmBranco(cpf))
            RegistrarAchado(mod, Achados(), "CONTRATO_FISCAL.0001", QStringLiteral("CPF do Fiscal do Contrato não informado."), mod.CdsGeral.RecNo(),
                      QStringLiteral("Complete para o contrato: ") + texto(mod, "CONT_NUMERO"));
        const int r = linhaContrato(mod, saida);
        Definir(saida, r, "CG_Identificacao", FormatarCnpjCpf(ApenasDigitos(cpf)));
        Definir(saida, r, "CONTF_TipoPeriodo", InteiroDoCampo(texto(mod, "CONTF_TIPOPERIODO")));
        // DD/MM/YYYY whatever the machine's settings; empty without a date.
        Definir(saida, r, "CONTF_Data", texto(mod, "CONTF_DATA"));
        Definir(saida, r, "CONTF_NOMEARQPDF", mod.VarArqPDF);
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONTF_");
    numeracao.tabelaContador = QStringLiteral("Contrato_Fiscal.xml");
    // Documents of code '8', the same that the rows are joined to, with no extra condition and
    // therefore no extra values.
    GerarArquivoComDocumentos(m, e, numeracao, [](TDmArqs& mod) {
        return documentosPorContrato(mod, QStringLiteral("'8'"), QString(), {});
    });
}

// ---- Contract follow-up ------------------------------------------------------------

// The contract fields of a publication or follow-up row, by the nature its
// amendment number gives.
int linhaAcompanhamento(TDmArqs& m, DataPacket& saida)
{
    // The nature has to be derived because these queries have no column for it. The formatting
    // must come before linhaContrato, which reads its result from the module.
    FormatarNumeroContrato(m, naturezaPeloAditivo(m), true);
    return linhaContrato(m, saida);
}

// Publications: the number comes from the contract code's year and digits, or
// from the contract and the amendment term.
QList<TDocumentoContrato> documentosPublicacao(TDmArqs& m)
{
    // Two selects share p: documents with a blank term and documents filed under a term. Keeping
    // them apart lets each use its own numbering.
    QVariantList p;
    const QString codigos = QStringLiteral("'4', '5', '6', '7'");
    // Contract "0123/24" gives "24123": the year, then the last three digits of the number. The
    // year in front differs from the numbering in documentosContrato.
    QString sql = QStringLiteral("SELECT B.ID_DOC, B.TPARQDIGITAL, SUBSTRING(A.CODIGO FROM 6 FOR 2) || "
                                 "SUBSTRING(A.CODIGO FROM 2 FOR 3) AS NUMDOC, SUBSTRING(A.CODIGO FROM 6 FOR 2) AS ANODOC, "
                                 "B.CHAVE ");
    sql += documentosDoMes(m, p, codigos);
    // For an amendment with term "00002/24" the number is "12302" and the year is the term's. The
    // month and entity values are added again for this second select, after those of the first.
    sql += QStringLiteral(" AND COALESCE(B.TERMO, '') = '' UNION SELECT B.ID_DOC, B.TPARQDIGITAL, "
                          "SUBSTRING(A.CODIGO FROM 2 FOR 3) || SUBSTRING(D.TERMO FROM 4 FOR 2) AS NUMDOC, "
                          "SUBSTRING(D.TERMO FROM 7 FOR 2) AS ANODOC, B.CHAVE ");
    sql += documentosDoMes(m, p, codigos,
                           QStringLiteral("LEFT JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO "
                                          "AND D.DB = B.DB"));
    // Position 5 is B.CHAVE, which is selected for this purpose, and position 1 the document key.
    sql += QStringLiteral(" AND COALESCE(B.TERMO, '') <> '' ORDER BY 5, 1");
    return lerDocumentos(m, sql, p);
}

void Gera_PUBLICACAO_CONTRATO(TDmArqs& m)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PUBLICACAO_CONTRATO");
    e.campos = LayoutPublicacaoContrato();
    definirConsulta(e, [](TDmArqs& mod, QVariantList& p) -> QString {
        auto parte = [&mod, &p](bool aditivo) -> QString {
            // The publication type follows from the model's code: '5' and '6' give 3, '7' gives 2
            // and the remaining code '4' gives 1.
            QString sql = QStringLiteral(
                "SELECT DISTINCT A.EMPRESA, A.CONTRATONUM AS CONTRATO_XML, A.CODIGO AS CONT_NUMERO, A.ANO AS CONT_ANO, "
                "CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO, CASE WHEN C.CODIGO_TCE IN ('5', '6') THEN '3' "
                "WHEN C.CODIGO_TCE = '7' THEN '2' ELSE '1' END AS PCONT_TIPO, ");
            if (aditivo)
                sql += QStringLiteral("(SELECT FIRST 1 P.DESCR FROM CONTRATOS_PUBLICACOES P WHERE P.CONTRATO = A.CODIGO "
                                      "AND P.TIPO = 'A' AND P.CODADIT = D.CODIGO AND P.DB = A.DB "
                                      "ORDER BY P.PK_CONTRATOS_PUBLICACOES) AS PCONT_VEICCOMUNICACAO, "
                                      "D.TERMO AS CONT_NUMADITIVO, D.CODTCE AS ADITIVO_XML, ");
            else
                sql += QStringLiteral("P.DESCR AS PCONT_VEICCOMUNICACAO, CAST('' AS VARCHAR(20)) AS CONT_NUMADITIVO, "
                                      "CAST('' AS VARCHAR(16)) AS ADITIVO_XML, ");
            sql += QStringLiteral("B.DATADOC AS PCONT_DATAPUBL, B.NOME_ARQDIGITAL_TCE AS PCONT_NOMEARQPDF "
                                  "FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
                                  "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ");
            // The contract half joins its publications, so a contract with several gives a row for
            // each different medium. The amendment half takes only the first medium, through the
            // subselect above, and needs the amendment to exist.
            sql += aditivo ? QStringLiteral("INNER JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO "
                                            "AND D.DB = B.DB ")
                           : QStringLiteral("LEFT JOIN CONTRATOS_PUBLICACOES P ON P.CONTRATO = A.CODIGO AND P.TIPO = 'C' "
                                            "AND P.DB = A.DB ");
            sql += QStringLiteral("WHERE C.CODIGO_TCE IN ('4', '5', '6', '7') AND ");
            // The term separates the halves, so a document cannot appear in both.
            sql += aditivo ? QStringLiteral("COALESCE(B.TERMO, '') <> '' AND ") : QStringLiteral("COALESCE(B.TERMO, '') = '' AND ");
            sql += condicaoMes(mod, QStringLiteral("B.DATADOC"), p);
            return sql + mod.FiltraDB(QStringLiteral("A"));
        };
        QString sql = parte(false);
        sql += QStringLiteral(" UNION ");
        sql += parte(true);
        // Contract, amendment number, date, file and medium. The contract half has an empty
        // amendment number, so its rows come before those of the amendments.
        return sql + QStringLiteral(" ORDER BY 3, 8, 10, 11, 7");
    });
    e.mapear = [](TDmArqs& mod, DataPacket& saida) {
        mod.VarArqPDF = texto(mod, "PCONT_NOMEARQPDF");
        // No file check is made for this table; the PDF name is passed on as the document row
        // gives it.
        const int r = linhaAcompanhamento(mod, saida);
        Definir(saida, r, "PCONT_Data", D(texto(mod, "PCONT_DATAPUBL")));
        Definir(saida, r, "PCONT_Tipo", texto(mod, "PCONT_TIPO"));
        Definir(saida, r, "PCONT_VeicComunicacao", texto(mod, "PCONT_VEICCOMUNICACAO"));
        Definir(saida, r, "PCONT_NomeArqPDF", mod.VarArqPDF);
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("PCONT_");
    numeracao.tabelaContador = QStringLiteral("Publicacao_Contrato.xml");
    // The sequence of a document is the number already put together by documentosPublicacao, such
    // as "24123".
    numeracao.sequenciaDerivada = [](const TDmArqs&, const TDocumentoContrato& d) -> QString {
        return d.numeroDocumento;
    };
    GerarArquivoComDocumentos(m, e, numeracao, &documentosPublicacao);
}

void Gera_CONTRATO_ACOMPANHAMENTO(TDmArqs& m)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTRATO_ACOMPANHAMENTO");
    e.campos = LayoutContratoAcompanhamento();
    definirConsulta(e, [](TDmArqs& mod, QVariantList& p) -> QString {
        // The amendment is optional here, and its null term makes naturezaPeloAditivo answer "1".
        // The list of contract types limits the table to those for which a follow-up report is
        // written.
        QString sql = QStringLiteral(
            "SELECT A.EMPRESA, A.CONTRATONUM AS CONTRATO_XML, A.CODIGO AS CONT_NUMERO, A.ANO AS CONT_ANO, "
            "CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO, D.TERMO AS CONT_NUMADITIVO, D.CODTCE AS ADITIVO_XML, "
            "B.DATADOC AS CONTAC_DATARELATORIO, B.NOME_ARQDIGITAL_TCE AS CONTAC_NOMEARQPDF "
            "FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
            "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
            "LEFT JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO AND D.DB = B.DB "
            "WHERE C.CODIGO_TCE = '3' AND CAST(A.TIPOCO AS INTEGER) IN "
            "(2, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 21) AND ");
        sql += condicaoMes(mod, QStringLiteral("B.DATADOC"), p);
        return sql + mod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 3, 6, B.ID_DOC");
    });
    e.mapear = [](TDmArqs& mod, DataPacket& saida) {
        const int r = linhaAcompanhamento(mod, saida);
        Definir(saida, r, "CONTAC_DataRelatorio", D(texto(mod, "CONTAC_DATARELATORIO")));
        Definir(saida, r, "CONTAC_NomeArqPDF", texto(mod, "CONTAC_NOMEARQPDF"));
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONTAC_");
    numeracao.tabelaContador = QStringLiteral("Contrato_Acompanhamento.xml");
    // Uses document code '3', the same as the row query.
    GerarArquivoComDocumentos(m, e, numeracao, [](TDmArqs& mod) {
        return documentosPorContrato(mod, QStringLiteral("'3'"), QString(), {});
    });
}

// ---- PARALISACAO_RESCISAO_CONTRATO -----------------------------------------------

TEscritorTabela EscritorParalisacaoRescisao()
{
    // A contract enters by the date of its annulment, not by its signature, and always with the
    // zero amendment number of the contract itself.
    TEscritorTabela e;
    e.tag = QStringLiteral("PARALISACAO_RESCISAO_CONTRATO");
    e.campos = LayoutParalisacaoRescisaoContrato();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // TIPOANU '1' and '2' become type 2; every other value, null included, becomes type 1. The
        // reason is cut to 120 characters, the width of PRCONT_Motivo.
        return QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CONTRATONUM AS CONTRATO_XML, CT.CODIGO AS CONT_NUMERO, "
                              "CT.ANO AS CONT_ANO, '00000000000/' || CT.ANO AS CONT_NUMADITIVO, "
                              "CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, CT.DTANULA AS PRCONT_DATA, "
                              "SUBSTRING(CT.MOTIANU FROM 1 FOR 120) AS PRCONT_MOTIVO, "
                              "CASE WHEN CT.TIPOANU IN ('1', '2') THEN '2' ELSE '1' END AS PRCONT_TIPO, "
                              "CT.DTPUBANU AS PRCONT_PRAZO FROM CONTRATOS CT WHERE ")
               + condicaoMes(m, QStringLiteral("CT.DTANULA"), p) + m.FiltraDB(QStringLiteral("CT"))
               + QStringLiteral(" ORDER BY CT.CODIGO");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        // The number is put together here without the shared formatter. With the own numbering it
        // is CONTRATO_XML padded to sixteen; otherwise code "0123/24" of year 2024 gives
        // "00000000123/2024", seven zeros before the four digits.
        m.VarContNumero = numeracaoPropria(m) ? ZerosAEsquerdaTexto(texto(m, "CONTRATO_XML"), 16)
                                              : QString(QStringLiteral("0000000") + texto(m, "CONT_NUMERO").left(4)
                                                        + QLatin1Char('/') + texto(m, "CONT_ANO"));
        m.VarContNumAdit = texto(m, "CONT_NUMADITIVO");
        const QString tipo = texto(m, "PRCONT_TIPO");
        QString prazo;
        // Only type 1 has a deadline, taken from DTPUBANU. For type 2 the field stays empty and
        // its absence is no finding.
        if (ZerosAEsquerda(tipo.trimmed(), 2) == QLatin1String("01")) {
            if (EmBranco(texto(m, "PRCONT_PRAZO")))
                RegistrarAchado(m, Achados(), "PARALISACAO_RESCISAO_CONTRATO.00002",
                          QStringLiteral("Prazo do Contrato não pode ser vazia (Contrato: ") + m.VarContNumero
                              + QLatin1Char(')'), m.CdsGeral.RecNo());
            prazo = D(texto(m, "PRCONT_PRAZO"));
        }
        // Required for both types. As with the deadline, the finding does not keep the row from
        // being written.
        if (EmBranco(texto(m, "PRCONT_MOTIVO")))
            RegistrarAchado(m, Achados(), "PARALISACAO_RESCISAO_CONTRATO.00003",
                      QStringLiteral("Motivo de Rescisão/Paralisação do Contrato não pode ser vazio (Contrato: ")
                          + m.VarContNumero + QLatin1Char(')'), m.CdsGeral.RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, "CONT_Numero", m.VarContNumero);
        Definir(saida, r, "CONT_NumAditivo", m.VarContNumAdit);
        Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
        Definir(saida, r, "PRCONT_Data", D(texto(m, "PRCONT_DATA")));
        Definir(saida, r, "PRCONT_Tipo", tipo);
        Definir(saida, r, "PRCONT_Motivo", texto(m, "PRCONT_MOTIVO"));
        Definir(saida, r, "PRCONT_Prazo", prazo);
    };
    return e;
}

// ---- CONVENIO ------------------------------------------------------------------------

QString consultaConvenio(TDmArqs& m, QVariantList& p)
{
    // One half lists the agreements signed in the month, the other the amendments launched in it.
    // Both must keep the same columns in the same order.
    auto parte = [&m, &p](bool aditivo) -> QString {
        QString sql = QStringLiteral("SELECT DISTINCT CV.CONVENIO, CV.EMPRESA, CV.NUMCONV AS CONV_NUMERO, "
                                     "CV.ANO AS ANOCONVENIO, ");
        // The text in TIPO has two uses: mapearConvenio recognises the agreement by its beginning,
        // and the descending sort on it puts "CONVENIO PRINCIPAL" before "ADITIVOS DO CONVENIO".
        // Changing either text affects both.
        if (aditivo) {
            sql += QStringLiteral("'ADITIVOS DO CONVENIO ' || CV.CONVENIO AS TIPO, ");
            // The value type is '1' for an increase and '2' for a decrease; a value of zero or
            // null leaves it null. An amendment without a publication date takes its launch date.
            // PK_ADITIVO is needed later to find the row that holds the PDF.
            sql += QStringLiteral(
                "C.DTLAN AS CONV_DATAASSINATURA, C.DATAENCERRAMENTO AS CONV_DATAVENCIMENTO, "
                "SUBSTRING(C.DESCRICAO FROM 1 FOR 255) AS CONV_OBJETIVO, COALESCE(C.DTPUBL, C.DTLAN) AS "
                "CONV_DATAPUBLICACAO, CASE WHEN C.VALOR > 0 THEN '1' WHEN C.VALOR < 0 THEN '2' END AS "
                "CONV_TIPOADITIVOVALOR, C.VALOR AS CONV_VALOR, C.PK_CADCONVADITAMENTO AS PK_ADITIVO, "
                "C.NOME_ARQDIGITAL_TCE, CAST(NULL AS BIGINT) AS ID_FX_ARQUIVO, ");
        } else {
            // Columns that only the other half can fill are given as typed nulls, which keeps the
            // two column lists compatible.
            sql += QStringLiteral(
                "'CONVENIO PRINCIPAL ' || CV.CONVENIO AS TIPO, CV.DATA AS CONV_DATAASSINATURA, CV.DTVENC AS "
                "CONV_DATAVENCIMENTO, SUBSTRING(CV.ESPECIF FROM 1 FOR 255) AS CONV_OBJETIVO, CV.DTPUB AS "
                "CONV_DATAPUBLICACAO, CAST(NULL AS VARCHAR(1)) AS CONV_TIPOADITIVOVALOR, CV.VALOR AS CONV_VALOR, "
                "CAST(NULL AS INTEGER) AS PK_ADITIVO, CV.NOME_ARQDIGITAL_TCE, CV.ID_FX_ARQUIVO, ");
        }
        // Columns that come from the agreement in both halves, so an amendment's row repeats its
        // bank account, law and party shares. CCBCO_TIPO joins CLASSPI, or '0' when that is null,
        // with the first four characters of BALCO; TipoContaBancaria interprets the result.
        sql += QStringLiteral(
            "CASE WHEN SUBSTRING(CV.TIPO FROM 1 FOR 1) IN ('1', '2', '3') THEN '2' ELSE '1' END AS CONV_TIPO, "
            "SUBSTRING(CV.MODALIDADE FROM 1 FOR 1) AS CONV_MODALIDADE, CV.TIPOFAVOREC, CV.TIPOCONC, CV.PARTICFAVOR, "
            "CV.PARTICCONC, CASE WHEN COALESCE(SUBSTRING(CV.MODALIDADE FROM 1 FOR 1), '') <> '2' THEN CV.NUMPARCELA "
            "END AS CONV_NUMPARCELA, SUBSTRING(CV.TIPOPRES FROM 1 FOR 2) AS CONV_TIPOPRESTACAOZIDUZE, "
            "B.BANCO AS BCO_CODIGO, B.AGENCIA AS AGN_CODIGO, G.AGENCIA_XML, B.CONTAC AS CCBCO_NUMERO, "
            "COALESCE(B.CLASSPI, '0') || '-' || SUBSTRING(B.BALCO FROM 1 FOR 4) AS CCBCO_TIPO, "
            "CV.LEGISLACAONUM AS LEI_NUMERO, CASE WHEN CV.NUMOBRA IS NULL THEN 'N' ELSE 'S' END AS CONV_OBRA, "
            "CV.FUNCAO AS CONV_AREAAPLICACAO, ");
        // The amendment's keys last; the agreement itself has no amendment, the
        // principal's number and nature.
        if (aditivo)
            sql += SqlChaveAditivoConvenio();
        else
            sql += SqlChaveConvenioPrincipal();
        // The key fragment ends with a comma and a space because it is usually followed by more
        // columns. Here it is the end of the list, so those two characters must go before FROM.
        sql.chop(2);
        sql += QStringLiteral(" FROM CADCONV CV ");
        if (aditivo)
            sql += QStringLiteral("INNER JOIN CADCONVADITAMENTO C ON C.CONVENIO = CV.CONVENIO AND C.DB = CV.DB ");
        sql += QStringLiteral("LEFT JOIN DESCON B ON B.CONTA = CV.CONTA AND B.DB = CV.DB "
                              "LEFT JOIN AGENCIA G ON G.AGENCIA = B.AGENCIA AND G.DB = B.DB WHERE ");
        // The date column follows the half: the launch of the amendment or the signature of the
        // agreement.
        sql += condicaoMes(m, aditivo ? QStringLiteral("C.DTLAN") : QStringLiteral("CV.DATA"), p);
        return sql + m.FiltraDB(QStringLiteral("CV"));
    };
    // UNION ALL is enough because the TIPO texts keep rows of the two halves from being equal. The
    // halves are built one after the other for the sake of p.
    QString sql = parte(false);
    sql += QStringLiteral(" UNION ALL ");
    sql += parte(true);
    // Agreement by agreement, the agreement itself before its amendments.
    return sql + QStringLiteral(" ORDER BY 4, 3, 5 DESC, 6");
}

// An amount in ten-thousandths, exactly (an empty value is zero).
qint64 decimosMilesimos(const QString& valor)
{
    if (valor.trimmed().isEmpty())
        return 0;
    // With the point removed, four decimals turn into whole ten-thousandths: "12.5000" becomes
    // 125000. Sums made on these integers carry no binary rounding error.
    QString t = FormatarDecimalTexto(valor, 4);
    t.remove(QLatin1Char('.'));
    return t.toLongLong();
}

// The share of a party kind: the shares of the parties whose kind begins with it.
QString participacao(const TDmArqs& m, QChar tipo)
{
    // A party contributes only if its kind begins with the character asked for; a blank kind
    // matches none, and its share is then not counted anywhere.
    auto parte = [&m, tipo](const char* genero, const char* valor) -> qint64 {
        return texto(m, genero).trimmed().startsWith(tipo) ? decimosMilesimos(texto(m, valor)) : 0;
    };
    // When both parties are of the same kind their shares add up: 60.25 and 39.75 give 602500 +
    // 397500 = 1000000, which becomes "100.0000" and is then written with two decimals.
    const qint64 soma = parte("TIPOFAVOREC", "PARTICFAVOR") + parte("TIPOCONC", "PARTICCONC");
    // The sign is handled apart because integer division drops it for small amounts: -5000 / 10000
    // is 0, and the text would lose its minus. The remainder is padded to four digits, so 5
    // becomes "0005" and not "5".
    const qint64 absoluto = soma < 0 ? -soma : soma;
    const QString texto4 = (soma < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 10000)
                           + QLatin1Char('.') + QStringLiteral("%1").arg(absoluto % 10000, 4, 10, QLatin1Char('0'));
    return V2(texto4);
}

// Maps an agreement or one of its amendments. Besides filling the row it exports the PDF and looks
// up the law, and both results must be in the module before the fields are set.
void mapearConvenio(TDmArqs& m, DataPacket& saida, const TParametrosContratos& parametros,
                    const TAditivosVigentes& aditivos)
{
    const QString numero = texto(m, "CONV_NUMERO");
    const QString convenio = numero + QLatin1Char('/') + texto(m, "ANOCONVENIO");
    m.VarCCBCO_TIPO = TipoContaBancaria(texto(m, "CCBCO_TIPO"));

    // A blank law is replaced by "0-0", so it passes both checks below with number 0 and year 0.
    const QString lei = EmBranco(texto(m, "LEI_NUMERO")) ? QStringLiteral("0-0") : texto(m, "LEI_NUMERO");
    // The text is split at the first hyphen: "1234-2010" gives number "1234" and year "2010".
    // Without a hyphen the whole text is the number and the year stays empty.
    const QString leiNumero = lei.section(QLatin1Char('-'), 0, 0);
    const QString leiAno = lei.contains(QLatin1Char('-')) ? lei.section(QLatin1Char('-'), 1) : QString();
    // An empty number, as in "-2010", is a finding only in exercises that refuse it. The missing
    // hyphen below is reported in all of them, under the same code.
    if (parametros.leiConvenioSemNumeroRecusada && EmBranco(leiNumero))
        RegistrarAchado(m, Achados(), "CONVENIO.0001",
                  QStringLiteral("Numero da lei está inválida. (Convênio n.º ") + convenio + QLatin1Char(')'), m.CdsGeral.RecNo());
    if (!lei.contains(QLatin1Char('-')))
        RegistrarAchado(m, Achados(), "CONVENIO.0001",
                  QStringLiteral("Ano da lei está inválida. (Convênio n.º ") + convenio + QLatin1Char(')'), m.CdsGeral.RecNo());

    // Amendments skip the date check that follows and take their PDF from another table.
    const bool principal = texto(m, "TIPO").startsWith(QLatin1String("CONVENIO PRINCIPAL"));
    // Read as values and not as text, so that null can be told from a date and the comparison is
    // made between dates.
    const QVariant publicacao = m.CdsGeral.Valor(QStringLiteral("CONV_DATAPUBLICACAO"));
    const QVariant assinatura = m.CdsGeral.Valor(QStringLiteral("CONV_DATAASSINATURA"));
    const bool publicacaoAntes = !publicacao.isNull() && publicacao.toDate() < assinatura.toDate();
    const bool semPublicacao = parametros.publicacaoConvenioObrigatoria && publicacao.isNull();
    // A finding needs a signature date, and then either a publication earlier than it or, where
    // the exercise requires one, no publication at all. Publication on the day of signature is
    // accepted.
    if (principal && !assinatura.isNull() && (publicacaoAntes || semPublicacao))
        RegistrarAchado(m, Achados(), "CONVENIO.0002",
                  QStringLiteral("Data de Publicação ") + TextoDoValor(publicacao)
                      + QStringLiteral(" ou de Assinatura ( Data Início ) ") + TextoDoValor(assinatura)
                      + QStringLiteral(" inválida. (Convênio n.º ") + convenio + QLatin1Char(')'), m.CdsGeral.RecNo());

    // A local copy, so that the nature can be trimmed without touching the loaded list. The same
    // trimmed nature is given to the formatter, written to the row and used to decide on the due
    // date.
    TAditivoVigente aditivo = aditivos.Convenio(m);
    aditivo.natureza = aditivo.natureza.trimmed();
    const QString natureza = aditivo.natureza;
    m.VarConvNumAditivo = FormatarNumeroConvenio(m, aditivo, true);

    // The PDF: the agreement's from the file service or its row; an amendment's
    // from its own row, found by its key.
    m.VarArqPDF = texto(m, "NOME_ARQDIGITAL_TCE").trimmed();
    // The request for the attachment: file name, length limit and the texts for a finding. The
    // limit of 21 equals the width of CONV_NomeArqPDF in the layout.
    TAnexo anexo;
    anexo.nomeArquivo = m.VarArqPDF;
    anexo.tamanhoMaximo = 21;
    anexo.codigoErro = QStringLiteral("CONVENIO.00003");
    anexo.titulo = QStringLiteral("Convenio");
    anexo.textoSemArquivo = QStringLiteral("API. Não retornou o pdf do convênio n.º ") + numero;
    anexo.sufixo = QStringLiteral(" Convênio n.º ") + numero;
    // The record holding the file depends on the kind of row. Only an agreement passes a
    // file-service key; for an amendment that key is left unset and the table row is identified by
    // its primary key.
    if (principal) {
        anexo.tabela = QStringLiteral("CADCONV");
        anexo.condicaoChave = QStringLiteral("CONVENIO = ?");
        anexo.chave = {m.CdsGeral.Valor(QStringLiteral("CONVENIO"))};
        anexo.idArquivo = m.CdsGeral.Valor(QStringLiteral("ID_FX_ARQUIVO"));
    } else {
        anexo.tabela = QStringLiteral("CADCONVADITAMENTO");
        anexo.condicaoChave = QStringLiteral("PK_CADCONVADITAMENTO = ?");
        anexo.chave = {m.CdsGeral.Valor(QStringLiteral("PK_ADITIVO"))};
    }
    // A PDF the file service did not give is not named in the file.
    if (ExportarAnexo(m, anexo) == TResultadoAnexo::Falha && parametros.semNomeDoAnexoQueFalhou)
        m.VarArqPDF.clear();

    // The number is padded to nine and its last five characters are kept: "1234" becomes
    // "000001234" and then "01234". A longer "1234567" becomes "001234567" and then "34567".
    const QString numeroLei = ZerosAEsquerda(leiNumero.trimmed(), 9).mid(4, 5);
    m.VarLeiNumero = m.VerificarLei(QStringLiteral("LEI"), numeroLei, leiAno, texto(m, "EMPRESA"),
                                    QStringLiteral("23"), false);

    // Modality 2 has no instalments, so CONV_NumParcela is left without a value below.
    const bool modalidade2 = texto(m, "CONV_MODALIDADE").trimmed() == QLatin1String("2");
    QString agencia, conta;
    // Unless the option is "S", bank data are written as registered, and the branch code kept for
    // the file is preferred over the plain one.
    if (m.CkZeroAEsquerdaNaContaBancaria != QLatin1String("S")) {
        agencia = EmBranco(texto(m, "AGENCIA_XML")) ? texto(m, "AGN_CODIGO") : texto(m, "AGENCIA_XML");
        conta = texto(m, "CCBCO_NUMERO");
    } else {
        // With the option on, the branch is padded to ten characters and the plain code is used.
        // The account is padded to sixteen, then its first character gives way to a hyphen before
        // the last: "0000000000123456" becomes "00000000012345-6", still sixteen long.
        agencia = ZerosAEsquerdaAlfanumerico(texto(m, "AGN_CODIGO"), 10);
        const QString c = ZerosAEsquerdaAlfanumerico(texto(m, "CCBCO_NUMERO"), 16);
        conta = c.mid(1, 14) + QLatin1Char('-') + c.mid(15, 1);
    }

    // Appended only now, after the export and the law lookup have left their results in the
    // module.
    const int r = saida.appendRow();
    Definir(saida, r, "CONV_Numero", m.VarConvNumero);
    Definir(saida, r, "CONV_NumAditivo", m.VarConvNumAditivo);
    Definir(saida, r, "CONV_Natureza", natureza);
    Definir(saida, r, "CONV_Tipo", texto(m, "CONV_TIPO"));
    Definir(saida, r, "CONV_Modalidade", texto(m, "CONV_MODALIDADE"));
    // Four shares, one for each party kind from '1' to '4'. A kind that neither party has is
    // written as zero.
    Definir(saida, r, "CONV_ParticFederal", participacao(m, QLatin1Char('1')));
    Definir(saida, r, "CONV_ParticEstadual", participacao(m, QLatin1Char('2')));
    Definir(saida, r, "CONV_ParticMunicipal", participacao(m, QLatin1Char('3')));
    Definir(saida, r, "CONV_ParticNaoGovernamental", participacao(m, QLatin1Char('4')));
    Definir(saida, r, "TMO_Codigo", QStringLiteral("1"));
    Definir(saida, r, "CONV_DataAssinatura", D(texto(m, "CONV_DATAASSINATURA")));
    // Natures 1, 3 and 4 have a due date; the others leave the field unset. The emptiness test is
    // needed because contains finds an empty text in any string.
    if (!natureza.isEmpty() && QStringLiteral("1,3,4").contains(natureza))
        Definir(saida, r, "CONV_DataVencimento", D(texto(m, "CONV_DATAVENCIMENTO")));
    Definir(saida, r, "CONV_Objetivo", texto(m, "CONV_OBJETIVO"));
    Definir(saida, r, "CONV_DataPublicacao", D(texto(m, "CONV_DATAPUBLICACAO")));
    Definir(saida, r, "CONV_TipoAditivoValor", texto(m, "CONV_TIPOADITIVOVALOR"));
    Definir(saida, r, "CONV_Valor", V2(texto(m, "CONV_VALOR")));
    if (!modalidade2)
        Definir(saida, r, "CONV_NumParcela", InteiroDoCampo(texto(m, "CONV_NUMPARCELA")));
    Definir(saida, r, "CONV_TipoPrestacaoZiduze", texto(m, "CONV_TIPOPRESTACAOZIDUZE"));
    Definir(saida, r, "CONV_NomeArqPDF", m.VarArqPDF);
    Definir(saida, r, "BCO_Codigo", texto(m, "BCO_CODIGO"));
    Definir(saida, r, "AGN_Codigo", agencia);
    Definir(saida, r, "CCBCO_Numero", conta);
    Definir(saida, r, "CCBCO_Tipo", m.VarCCBCO_TIPO);
    Definir(saida, r, "LEI_Numero", m.VarLeiNumero);
    Definir(saida, r, "CONV_Obra", texto(m, "CONV_OBRA"));
    Definir(saida, r, "CONV_AreaAplicacao", texto(m, "CONV_AREAAPLICACAO"));
}

// The parameters and the loaded amendments are captured by the mapper, which runs after this
// function has returned.
TEscritorTabela EscritorConvenio(const TParametrosContratos& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONVENIO");
    e.campos = LayoutConvenio();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    // The amendments are loaded while the query is built, so they are ready for the first mapped
    // row and are read again in each generation.
    definirConsulta(e, [aditivos](TDmArqs& m, QVariantList& p) {
        aditivos->CarregarConvenios(m);
        return consultaConvenio(m, p);
    });
    // Cleared on opening so that the notice given at the end, under CONVENIO.00007, covers only
    // the attachments of this table.
    e.aoAbrir = [](TDmArqs& m) { m.LogInformaFileServer.clear(); };
    e.mapear = [parametros, aditivos](TDmArqs& m, DataPacket& saida) { mapearConvenio(m, saida, parametros, *aditivos); };
    e.aoTerminar = [](TDmArqs& m) {
        InformarServidorArquivos(m, QStringLiteral("CONVENIO.00007"), QStringLiteral("Convenio"));
    };
    return e;
}

// ---- Agreement follow-up ----------------------------------------------------------

// The agreement's numbers of the row in hand (no finding of the writer's own).
void numerosConvenio(TDmArqs& m, const TAditivosVigentes& aditivos)
{
    // Call it before reading VarConvNumero as well: the callers take the agreement number from the
    // module right after this.
    m.VarConvNumAditivo = FormatarNumeroConvenio(m, aditivos.Convenio(m), true);
}

// Lists the two parties of each agreement, the grantor side and the favoured side, with their
// percentage and the amount it stands for.
TEscritorTabela EscritorParticipanteConvenio()
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PARTICIPANTE_CONVENIO");
    e.campos = LayoutParticipanteConvenio();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(e, [aditivos](TDmArqs& m, QVariantList& p) -> QString {
        aditivos->CarregarConvenios(m);
        // The two arguments name a party's key column and the column of its share in CADCONV; they
        // must belong to the same party.
        auto parte = [&m, &p](const char* codif, const char* particip) -> QString {
            // The arg call applies to the last literal only, which holds the %1 and %2 marks. The
            // amount is the agreement's value times the share: 200000 at 12.5 gives 25000. An
            // agreement without a value gives 0. A party not registered in DESFOR yields no row.
            QString sql = QStringLiteral("SELECT DISTINCT CV.EMPRESA, SUBSTRING(CV.MODALIDADE FROM 1 FOR 1) AS MODALIDADE, "
                                         "CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ")
                          + SqlChaveAditivoConvenio()
                          + QStringLiteral("DF.INSMF AS CG_IDENTIFICACAO, COALESCE(CV.%2, 0) AS PCONV_PERCPARTICIP, "
                                           "CASE WHEN COALESCE(CV.VALOR, 0) <> 0 THEN CAST(CV.VALOR * CV.%2 / 100 AS "
                                           "NUMERIC(18, 4)) ELSE 0 END AS PCONV_VALORPARTICIP "
                                           "FROM CADCONV CV "
                                           "INNER JOIN DESFOR DF ON DF.CODIF = CV.%1 AND DF.DB = CV.DB WHERE (")
                                .arg(QLatin1String(codif), QLatin1String(particip));
            // Signed in the month, or with an amendment of the partition dated in it.
            sql += condicaoMes(m, QStringLiteral("CV.DATA"), p);
            // The parenthesis opened after WHERE closes behind this EXISTS, so that the partition
            // filter applies to both alternatives and not just to the second.
            sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM CADCONVADITAMENTO C WHERE C.CONVENIO = CV.CONVENIO "
                                  "AND C.DB = CV.DB AND ");
            sql += condicaoMes(m, QStringLiteral("C.DTLAN"), p);
            sql += QStringLiteral("))") + m.FiltraDB(QStringLiteral("CV"));
            return sql;
        };
        // UNION ALL keeps both rows when the same person stands on both sides with the same share.
        // Both halves bind the same month for the same two conditions.
        return parte("CODIF_CONC", "PARTICCONC") + QStringLiteral(" UNION ALL ") + parte("CODIF", "PARTICFAVOR")
               + QStringLiteral(" ORDER BY 4, 3, 8");
    });
    e.mapear = [aditivos](TDmArqs& m, DataPacket& saida) {
        m.VarCPFCNPJ = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        // Fills the module's agreement numbers, which the row reads just below; it must run for
        // every record.
        numerosConvenio(m, *aditivos);
        const bool modalidade2 = texto(m, "MODALIDADE").trimmed() == QLatin1String("2");
        const int r = saida.appendRow();
        Definir(saida, r, "CONV_Numero", m.VarConvNumero);
        Definir(saida, r, "CONV_NumAditivo", m.VarConvNumAditivo);
        Definir(saida, r, "CG_Identificacao", m.VarCPFCNPJ);
        // For modality 2 share and amount are written empty instead of as zero, although the query
        // does return figures.
        Definir(saida, r, "PCONV_PercParticip", modalidade2 ? QString() : V2(texto(m, "PCONV_PERCPARTICIP")));
        Definir(saida, r, "PCONV_ValorParticip", modalidade2 ? QString() : V2(texto(m, "PCONV_VALORPARTICIP")));
    };
    return e;
}

// A file of one row per agreement whose date column falls in the month: the
// agreement's numbers, then the file's own fields.
TEscritorTabela escritorDoConvenio(const char* tag, const QList<PacketField>& campos, const char* colunas,
                                   const char* colunaMes, std::function<void(TDmArqs&, DataPacket&, int)> preencher)
{
    // Shared by the publication and the rescission of agreements. The caller brings the extra
    // columns, the date column and a function that fills them in.
    TEscritorTabela e;
    e.tag = QString::fromLatin1(tag);
    e.campos = campos;
    auto aditivos = std::make_shared<TAditivosVigentes>();
    // The two column texts are captured as plain pointers and read only when the query is built,
    // so callers must pass string literals, which live as long as the program.
    definirConsulta(e, [colunas, colunaMes, aditivos](TDmArqs& m, QVariantList& p) -> QString {
        aditivos->CarregarConvenios(m);
        QString sql = QStringLiteral("SELECT CV.EMPRESA, CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ");
        sql += SqlChaveAditivoConvenio();
        // Decoded as UTF-8 because the extra columns may hold accented text, such as 'NÃO CONSTA'.
        // The list must not end with a comma, since FROM follows at once.
        sql += QString::fromUtf8(colunas) + QStringLiteral(" FROM CADCONV CV WHERE ");
        return sql + condicaoMes(m, QString::fromLatin1(colunaMes), p) + m.FiltraDB(QStringLiteral("CV"))
               + QStringLiteral(" ORDER BY CV.ANO, CV.NUMCONV");
    });
    // The callback receives the row index after the two agreement numbers are set, so it has only
    // its own fields to fill.
    e.mapear = [preencher, aditivos](TDmArqs& m, DataPacket& saida) {
        numerosConvenio(m, *aditivos);
        const int r = saida.appendRow();
        Definir(saida, r, "CONV_Numero", m.VarConvNumero);
        Definir(saida, r, "CONV_NumAditivo", m.VarConvNumAditivo);
        preencher(m, saida, r);
    };
    return e;
}

TEscritorTabela EscritorPublicacaoConvenio(const TParametrosContratos& parametros)
{
    // Selected by the publication date, so an agreement not yet published gives no row. The medium
    // is the fixed text 'NÃO CONSTA' in exercises without one, and otherwise the registered name,
    // with the same text when that is null.
    return escritorDoConvenio("PUBLICACAO_CONVENIO", LayoutPublicacaoConvenio(),
                              parametros.publicacaoConvenioSemVeiculo
                                  ? "CV.DTPUB AS PCONV_DATA, 'NÃO CONSTA' AS PCONV_VEICCOMUNICACAO"
                                  : "CV.DTPUB AS PCONV_DATA, COALESCE(CV.NOMEVEICPUB, 'NÃO CONSTA') AS "
                                    "PCONV_VEICCOMUNICACAO",
                              "CV.DTPUB", [](TDmArqs& m, DataPacket& saida, int r) {
                                  Definir(saida, r, "PCONV_Data", D(texto(m, "PCONV_DATA")));
                                  Definir(saida, r, "PCONV_Tipo", QStringLiteral("1"));
                                  Definir(saida, r, "PCONV_VeicComunicacao", texto(m, "PCONV_VEICCOMUNICACAO"));
                              });
}

TEscritorTabela EscritorRescisaoConvenio()
{
    // Selected by the annulment date. The publication date of the annulment is only written out
    // and has no part in the selection.
    return escritorDoConvenio("RESCISAO_CONVENIO", LayoutRescisaoConvenio(),
                              "CV.DATA_ANU AS RCONV_DATA, CV.MOTIVO_ANU AS RCONV_MOTIVO, "
                              "CV.DATA_PUBL_ANU AS RCONV_DATAPUBLICACAO",
                              "CV.DATA_ANU", [](TDmArqs& m, DataPacket& saida, int r) {
                                  Definir(saida, r, "RCONV_DATA", D(texto(m, "RCONV_DATA")));
                                  Definir(saida, r, "RCONV_MOTIVO", texto(m, "RCONV_MOTIVO"));
                                  Definir(saida, r, "RCONV_DATAPUBLICACAO", D(texto(m, "RCONV_DATAPUBLICACAO")));
                              });
}

} // namespace

// ---- Layouts ------------------------------------------------------------------------

const QList<PacketField>& LayoutContratado()
{
    // As in the other layouts below, the list is built once and returned by reference, so callers
    // may keep the reference. Names, order and widths are what the mappers and the produced file
    // rely on: a field set by a mapper has to be listed here.
    static const QList<PacketField> c = {
        CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
        CampoTexto("CG_Identificacao", 20)};
    return c;
}

// The default for the contract table and the base of the variant with the legal author. A change
// here passes on to that variant.
const QList<PacketField>& LayoutContrato()
{
    static const QList<PacketField> c = {
        CampoInteiro("CONT_Tipo"), CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16),
        CampoTexto("CONT_Natureza", 1), CampoTexto("CONT_Objetivo", 255), CampoTexto("TMO_Codigo", 1),
        CampoValor("CONT_Valor"), CampoValor("CONT_PercCaucao", 6), CampoData("CONT_DataAssinatura"),
        CampoTexto("CONT_PossuiDataVencimento", 1), CampoData("CONT_DataVencimento"),
        CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16), CampoTexto("PLIC_Numero", 16),
        CampoTexto("MLIC_Codigo", 2), CampoTexto("CONT_NomeArqPDFFundamento", 21), CampoTexto("CONT_NomeArqRTF", 21)};
    return c;
}

const QList<PacketField>& LayoutContratoComResponsavelJuridico()
{
    // Derived by insertion after CONT_DataVencimento, so that field must stay in the base layout.
    // The presence of CONT_NomeRespJuridico is also what makes Gera_CONTRATO read the author's
    // columns.
    static const QList<PacketField> c = TDerivacaoLeiaute(LayoutContrato()).InserirApos(
        "CONT_DataVencimento", {CampoTexto("CONT_NomeRespJuridico", 50), CampoTexto("CONT_NumOAB", 10),
                                CampoTexto("CONC_Numero", 16), CampoInteiro("CONC_Tipo")});
    return c;
}

const QList<PacketField>& LayoutContratoApostilamento()
{
    static const QList<PacketField> c = {
        CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
        CampoTexto("CONTA_Numero", 16), CampoData("CONTA_Data"), CampoTexto("CONTA_NomeArqPDF", 22),
        CampoValor("CONTA_Valor")};
    return c;
}

const QList<PacketField>& LayoutContratoDotacao()
{
    // The layout for a default source policy. Exercises with another policy get theirs from the
    // overload below, which the writer itself uses.
    static const QList<PacketField> c = LayoutContratoDotacao(TFonteRecurso{});
    return c;
}

// Returned by value because the closing fields depend on fonte, so a single static list would not
// do. The fields up to the value are common to all policies.
QList<PacketField> LayoutContratoDotacao(const TFonteRecurso& fonte)
{
    return Compor({{CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
                    CampoTexto("ORG_Codigo", 2), CampoTexto("UNOR_Codigo", 3), CampoTexto("FN_Codigo", 2),
                    CampoTexto("SFN_Codigo", 3), CampoTexto("PRG_Codigo", 4), CampoTexto("PRAT_Numero", 5),
                    CampoTexto("CTEC_Codigo", 1), CampoTexto("NDESP_Codigo", 1), CampoTexto("MDAP_Codigo", 2),
                    CampoTexto("ELDE_Codigo", 2), CampoTexto("SELDE_Codigo", 2), CampoTexto("CONTD_NaturezaValor", 1),
                    CampoValor("CONTD_Valor")},
                   fonterecurso::Campos(fonte)});
}

const QList<PacketField>& LayoutContratoEmpenho()
{
    // The contract keys followed by the shared commitment key, so organ, unit and commitment
    // number are defined in one place for the tables that use them.
    static const QList<PacketField> c =
        Compor({{CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo")},
                CamposChaveEmpenho()});
    return c;
}

const QList<PacketField>& LayoutContratoFiscal()
{
    static const QList<PacketField> c = {
        CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
        CampoTexto("CG_Identificacao", 20), CampoInteiro("CONTF_TipoPeriodo"), CampoData("CONTF_Data"),
        CampoTexto("CONTF_NOMEARQPDF", 22)};
    return c;
}

const QList<PacketField>& LayoutConvenio()
{
    // The party shares are text fields of six characters, enough for "100.00", and therefore
    // receive the text from participacao directly.
    static const QList<PacketField> c = {
        CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16), CampoTexto("CONV_Natureza", 1),
        CampoTexto("CONV_Tipo", 1), CampoTexto("CONV_Modalidade", 1), CampoTexto("CONV_ParticFederal", 6),
        CampoTexto("CONV_ParticEstadual", 6), CampoTexto("CONV_ParticMunicipal", 6),
        CampoTexto("CONV_ParticNaoGovernamental", 6), CampoTexto("TMO_Codigo", 1),
        CampoData("CONV_DataAssinatura"), CampoData("CONV_DataVencimento"),
        CampoTexto("CONV_Objetivo", 255), CampoData("CONV_DataPublicacao"),
        CampoTexto("CONV_TipoAditivoValor", 1), CampoValor("CONV_Valor"), CampoInteiro("CONV_NumParcela"),
        CampoTexto("CONV_TipoPrestacaoZiduze", 2), CampoTexto("CONV_NomeArqPDF", 21), CampoTexto("BCO_Codigo", 3),
        CampoTexto("AGN_Codigo", 10), CampoTexto("CCBCO_Numero", 16), CampoTexto("CCBCO_Tipo", 1),
        CampoTexto("LEI_Numero", 10), CampoTexto("CONV_Obra", 1), CampoTexto("CONV_AreaAplicacao", 2)};
    return c;
}

const QList<PacketField>& LayoutPublicacaoContrato()
{
    static const QList<PacketField> c = {
        CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
        CampoData("PCONT_Data"), CampoTexto("PCONT_Tipo", 1), CampoTexto("PCONT_VeicComunicacao", 255),
        CampoTexto("PCONT_NomeArqPDF", 22)};
    return c;
}

const QList<PacketField>& LayoutContratoAcompanhamento()
{
    static const QList<PacketField> c = {
        CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
        CampoData("CONTAC_DataRelatorio"), CampoTexto("CONTAC_NomeArqPDF", 23)};
    return c;
}

const QList<PacketField>& LayoutParalisacaoRescisaoContrato()
{
    // PRCONT_Prazo is a text field of ten characters and not a date field, unlike PRCONT_Data.
    static const QList<PacketField> c = {
        CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
        CampoData("PRCONT_Data"), CampoTexto("PRCONT_Tipo", 1), CampoTexto("PRCONT_Motivo", 120),
        CampoTexto("PRCONT_Prazo", 10)};
    return c;
}

const QList<PacketField>& LayoutParticipanteConvenio()
{
    static const QList<PacketField> c = {
        CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16), CampoTexto("CG_Identificacao", 20),
        CampoValor("PCONV_PercParticip", 6), CampoValor("PCONV_ValorParticip")};
    return c;
}

const QList<PacketField>& LayoutPublicacaoConvenio()
{
    static const QList<PacketField> c = {
        CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16), CampoData("PCONV_Data"),
        CampoTexto("PCONV_Tipo", 1), CampoTexto("PCONV_VeicComunicacao", 255)};
    return c;
}

const QList<PacketField>& LayoutRescisaoConvenio()
{
    static const QList<PacketField> c = {
        CampoTexto("CONV_NUMERO", 16), CampoTexto("CONV_NUMADITIVO", 16), CampoData("RCONV_DATA"),
        CampoTexto("RCONV_MOTIVO", 120), CampoData("RCONV_DATAPUBLICACAO")};
    return c;
}

// Registers the writers for one exercise. The stored functions run later, so they hold copies of
// the parameters they need and no reference to parametros.
void RegistrarEscritoresContratos(TRegistroEscritores& registro, int ano, const TParametrosContratos& parametros)
{
    // For factories that need no parameters. The stored function keeps only the factory pointer
    // and builds a new writer on each run, so loaded amendments do not carry over from one
    // generation to the next. The reference to registro is used only during this call.
    auto simples = [&registro, ano](const char* tag, TEscritorTabela (*fabrica)()) {
        registro.Registrar(ano, QString::fromLatin1(tag), [fabrica](TDmArqs& m) { GerarArquivoTabela(m, fabrica()); });
    };
    registro.Registrar(ano, QStringLiteral("CONTRATADO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorContratado(parametros)); });
    // Copied so that the stored function owns the layout; an empty one makes Gera_CONTRATO use the
    // default.
    const QList<PacketField> layoutContrato = parametros.layoutContrato;
    registro.Registrar(ano, QStringLiteral("CONTRATO"),
                       [layoutContrato](TDmArqs& m) { Gera_CONTRATO(m, layoutContrato); });
    // Tables with documents are registered as functions that drive the whole generation; the
    // others wrap a writer in GerarArquivoTabela.
    registro.Registrar(ano, QStringLiteral("CONTRATO_APOSTILAMENTO"), &Gera_CONTRATO_APOSTILAMENTO);
    // The writer is built inside the function because its layout depends on the policy of the
    // module it is run with.
    registro.Registrar(ano, QStringLiteral("CONTRATO_DOTACAO"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorContratoDotacao(m)); });
    const bool comEstimativos = parametros.empenhosEstimativosNoContrato;
    registro.Registrar(ano, QStringLiteral("CONTRATO_EMPENHO"),
                       [comEstimativos](TDmArqs& m) { GerarArquivoTabela(m, EscritorContratoEmpenho(comEstimativos)); });
    registro.Registrar(ano, QStringLiteral("CONTRATO_FISCAL"), &Gera_CONTRATO_FISCAL);
    registro.Registrar(ano, QStringLiteral("PUBLICACAO_CONTRATO"), &Gera_PUBLICACAO_CONTRATO);
    registro.Registrar(ano, QStringLiteral("CONTRATO_ACOMPANHAMENTO"), &Gera_CONTRATO_ACOMPANHAMENTO);
    registro.Registrar(ano, QStringLiteral("CONVENIO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorConvenio(parametros)); });
    simples("PARALISACAO_RESCISAO_CONTRATO", &EscritorParalisacaoRescisao);
    simples("PARTICIPANTE_CONVENIO", &EscritorParticipanteConvenio);
    registro.Registrar(ano, QStringLiteral("PUBLICACAO_CONVENIO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorPublicacaoConvenio(parametros)); });
    simples("RESCISAO_CONVENIO", &EscritorRescisaoConvenio);
    // These further agreement tables are registered only for exercises that have them; otherwise
    // their tags stay unregistered by this function.
    if (parametros.certidoesEPrestacaoConvenio)
        RegistrarCertidoesEPrestacaoConvenio(registro, ano);
}
