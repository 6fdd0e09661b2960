// The contractors of the month's contracts and amendments (CONTRATADO) and the
// contracts and amendments themselves with their texts and legal basis (CONTRATO).
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/modalidadeslicitacao.h"

#include "app/shared/funcoes.h"
#include "generation/framework/consultaunica.h"
#include "generation/framework/formatacao.h"

#include <QHash>

#include <memory>

namespace contratos {

namespace {

// A value written with its sign changed ("0.00" stays "0.00").
QString negado(const QString& valor)
{
    const QString v = V2(valor);
    if (v == QLatin1String("0.00"))
        return v;
    return v.startsWith(QLatin1Char('-')) ? v.mid(1) : QString(QLatin1Char('-') + v);
}

// The month bound of a date column for a document dated in the run's month of
// the exercise given by the run (_Ano), as the contract query reads its documents.
QString mesDoAno(const TContextoRodada& rod, const QString& coluna, QVariantList& p)
{
    return DentroDoMes(coluna, rod.Ano(), rod.Mes(), p);
}

// The option of a column of the partition's client row (ZOVEV_NUMLIC ...).
QString opcaoCliente(TServicosEscrita& m, const char* coluna)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 %1 FROM CADCLI CLI").arg(QLatin1String(coluna))
                             + m.Rodada().FiltraDB(QStringLiteral("CLI"), QStringLiteral("WHERE")));
    return r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0)).trimmed();
}

// The contract number as CONTRATADO writes it: with the court's own numbering
// the number kept with the contract, else "nnnn" of the code padded to eleven
// and its year.
QString numeroContratadoSql(const TContextoRodada& rod)
{
    const QString montado = QStringLiteral("LPAD(SUBSTRING(CT.CODIGO FROM 1 FOR 4), 11, '0') || '/20' || "
                                           "SUBSTRING(CT.CODIGO FROM 6 FOR 2)");
    if (!numeracaoPropria(rod))
        return montado;
    return QStringLiteral("COALESCE(LPAD(CT.CONTRATONUM, 16, '0'), ") + montado + QLatin1Char(')');
}

// " INNER JOIN ... <alias> ON ...": <alias>.INSMF the tax number of the first supplier,
// by the register's key, of code <codigo> in partition <db>, as "SELECT FIRST 1 F.INSMF
// FROM DESFOR F WHERE F.CODIF = <codigo> AND F.DB = <db>" found it, NULL when there is
// none. The register has no index on the code and is read once, not once per row.
// `codigos` selects, as CH_CODIGO and CH_DB, every code and partition the rows present.
QString fornecedorDoCodigo(const TContextoRodada& rod, const QString& alias, const QString& codigo, const QString& db,
                           const QString& codigos, QVariantList& p)
{
    const QStringList chaves = {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB")};
    const QString linhas = PrimeiroDeCada({QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB"), QStringLiteral("INSMF")},
                                          QStringLiteral("F.CODIF AS CH_CODIGO, F.DB AS CH_DB, F.INSMF"),
                                          QStringLiteral("F.CODIF, F.DB"), QStringLiteral("F.PK_DESFOR"),
                                          QStringLiteral("FROM DESFOR F WHERE F.CODIF IS NOT NULL AND F.DB IS NOT NULL")
                                              + rod.FiltraDB(QStringLiteral("F")));
    return QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, {QStringLiteral("INSMF")}, linhas, {}, codigos, {}, p)
           + QLatin1Char(' ') + alias + QStringLiteral(" ON ") + JuncaoLinhasOuNulas(alias, chaves, {codigo, db});
}

// " INNER JOIN ... VC ON ...": VC.INSMF the contractor in force of the contract CT (its
// first supplier link without an amendment by start of validity, one without it last,
// then by the link's key), NULL when there is none. Links and suppliers are read once.
QString contratadoVigente(const TContextoRodada& rod, QVariantList& p)
{
    const QStringList chaves = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB")};
    const QString linhas = PrimeiroDeCada(
        {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB"), QStringLiteral("INSMF")},
        QStringLiteral("CD.CONTRATO AS CH_CONTRATO, CD.DB AS CH_DB, F.INSMF"), QStringLiteral("CD.CONTRATO, CD.DB"),
        QStringLiteral("CD.VIGENCIA NULLS LAST, CD.PK_CONTRATOS_DESFOR, F.PK_DESFOR"),
        QStringLiteral("FROM CONTRATOS_DESFOR CD INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB "
                       "WHERE CD.IDADITIVO IS NULL AND CD.CONTRATO IS NOT NULL AND CD.DB IS NOT NULL")
            + rod.FiltraDB(QStringLiteral("CD")));
    const QString contratos = QStringLiteral("SELECT CT0.CODIGO AS CH_CONTRATO, CT0.DB AS CH_DB FROM CONTRATOS CT0")
                              + rod.FiltraDB(QStringLiteral("CT0"), QStringLiteral("WHERE"));
    return QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, {QStringLiteral("INSMF")}, linhas, {}, contratos, {}, p)
           + QStringLiteral(" VC ON ")
           + JuncaoLinhasOuNulas(QStringLiteral("VC"), chaves, {QStringLiteral("CT.CODIGO"), QStringLiteral("CT.DB")});
}

// The joins of an amendment CAD of contract CT that give its contractor's candidates:
// FA.INSMF its own supplier's; VA.INSMF the contract's supplier link in force when the
// amendment opened (not the amendment's own link; the latest start first, then the
// highest term of the link's amendment, "00000/00" without one, then the highest link
// key); FC.INSMF the contract's supplier's. Each NULL when there is none; amendments,
// links and suppliers read once, not once per row.
QString contratadoDoAditivo(const TContextoRodada& rod, QVariantList& p)
{
    // The term of a link's amendment: the first amendment by key of the code, contract
    // and partition.
    const QStringList chavesTermo = {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB")};
    const QString termos = PrimeiroDeCada(
        {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB"), QStringLiteral("TERMO")},
        QStringLiteral("X.CODIGO AS CH_CODIGO, X.CONTRATO AS CH_CONTRATO, X.DB AS CH_DB, X.TERMO"),
        QStringLiteral("X.CODIGO, X.CONTRATO, X.DB"), QStringLiteral("X.PK_CONTRATOSADITAMENTO"),
        QStringLiteral("FROM CONTRATOSADITAMENTO X WHERE X.CODIGO IS NOT NULL AND X.CONTRATO IS NOT NULL "
                       "AND X.DB IS NOT NULL")
            + rod.FiltraDB(QStringLiteral("X")));
    const QString ligacoes = QStringLiteral("SELECT CD0.IDADITIVO AS CH_CODIGO, CD0.CONTRATO AS CH_CONTRATO, CD0.DB AS CH_DB "
                                            "FROM CONTRATOS_DESFOR CD0")
                             + rod.FiltraDB(QStringLiteral("CD0"), QStringLiteral("WHERE"));
    QVariantList pVigente;
    const QString termo
        = QStringLiteral(" INNER JOIN ")
          + LinhasOuNulas(chavesTermo, {QStringLiteral("TERMO")}, termos, {}, ligacoes, {}, pVigente)
          + QStringLiteral(" T ON ")
          + JuncaoLinhasOuNulas(QStringLiteral("T"), chavesTermo,
                                {QStringLiteral("CD.IDADITIVO"), QStringLiteral("CD.CONTRATO"), QStringLiteral("CD.DB")});
    const QStringList chaves = {QStringLiteral("CH_CHAVE")};
    const QString vigentes = PrimeiroDeCada(
        {QStringLiteral("CH_CHAVE"), QStringLiteral("INSMF")},
        QStringLiteral("A2.PK_CONTRATOSADITAMENTO AS CH_CHAVE, F.INSMF"), QStringLiteral("A2.PK_CONTRATOSADITAMENTO"),
        QStringLiteral("CD.VIGENCIA DESC, COALESCE(T.TERMO, '00000/00') DESC, CD.PK_CONTRATOS_DESFOR DESC, "
                       "F.PK_DESFOR"),
        QStringLiteral("FROM CONTRATOSADITAMENTO A2 "
                       "INNER JOIN CONTRATOS_DESFOR CD ON CD.CONTRATO = A2.CONTRATO AND CD.DB = A2.DB "
                       "INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB")
            + termo
            + QStringLiteral(" WHERE (CD.IDADITIVO IS NULL OR CD.IDADITIVO <> A2.CODIGO) "
                             "AND CD.VIGENCIA <= A2.DATAABERTURA")
            + rod.FiltraDB(QStringLiteral("A2")) + rod.FiltraDB(QStringLiteral("CD")));
    const QString aditivos = QStringLiteral("SELECT CAD0.PK_CONTRATOSADITAMENTO AS CH_CHAVE FROM CONTRATOSADITAMENTO CAD0")
                             + rod.FiltraDB(QStringLiteral("CAD0"), QStringLiteral("WHERE"));
    QString sql = fornecedorDoCodigo(rod, QStringLiteral("FA"), QStringLiteral("CAD.CODIF"), QStringLiteral("CAD.DB"),
                                     QStringLiteral("SELECT CAD1.CODIF AS CH_CODIGO, CAD1.DB AS CH_DB "
                                                    "FROM CONTRATOSADITAMENTO CAD1")
                                         + rod.FiltraDB(QStringLiteral("CAD1"), QStringLiteral("WHERE")),
                                     p);
    sql += QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, {QStringLiteral("INSMF")}, vigentes, {}, aditivos, {}, p)
           + QStringLiteral(" VA ON ")
           + JuncaoLinhasOuNulas(QStringLiteral("VA"), chaves, {QStringLiteral("CAD.PK_CONTRATOSADITAMENTO + 0")});
    sql += fornecedorDoCodigo(rod, QStringLiteral("FC"), QStringLiteral("CT.CODIF"), QStringLiteral("CT.DB"),
                              QStringLiteral("SELECT CT1.CODIF AS CH_CODIGO, CT1.DB AS CH_DB FROM CONTRATOS CT1")
                                  + rod.FiltraDB(QStringLiteral("CT1"), QStringLiteral("WHERE")),
                              p);
    return sql;
}

} // namespace

// ---- CONTRATADO -------------------------------------------------------------------

TEscritorTabela EscritorContratado(const TParametrosContratos& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("CONTRATADO"), LayoutContratado());
    const bool doFornecedor = parametros.contratadoDoFornecedorDoContrato;
    definirConsulta(e, [doFornecedor](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        const QString numero = numeroContratadoSql(rod);
        // The contractor of the contract itself: the first in force, or the
        // contract's supplier.
        QString juncaoContrato;
        if (!doFornecedor)
            juncaoContrato = contratadoVigente(rod, p);
        const QString doContrato = doFornecedor ? QStringLiteral("B.INSMF") : QStringLiteral("COALESCE(VC.INSMF, B.INSMF)");
        QString sql = QStringLiteral("SELECT DISTINCT CT.EMPRESA, ") + numero
                      + QStringLiteral(" AS CONT_NUMERO, '00000000000/' || CT.ANO AS CONT_NUMADITIVO, "
                                       "CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ")
                      + doContrato
                      + QStringLiteral(" AS CG_IDENTIFICACAO "
                                       "FROM CONTRATOS CT INNER JOIN DESFOR B ON B.CODIF = CT.CODIF AND B.DB = CT.DB")
                      + juncaoContrato + QStringLiteral(" WHERE ") + condicaoMes(rod, QStringLiteral("CT.DTASSI"), p)
                      + rod.FiltraDB(QStringLiteral("CT"));
        const QString termo = QStringLiteral("LPAD(SUBSTRING(CAD.TERMO FROM 1 FOR 5), 11, '0') || '/20' || "
                                             "SUBSTRING(CAD.TERMO FROM 7 FOR 2)");
        const QString aditivo
            = numeracaoPropria(rod)
                  ? QString(QStringLiteral("COALESCE(LPAD(CAD.CODTCE, 16, '0'), ") + termo + QLatin1Char(')'))
                  : termo;
        // An amendment's contractor: the supplier of its contract; or its own,
        // else the contract's in force when it opened (latest first, then the
        // highest amendment term), else the contract's supplier.
        QString juncaoAditivo;
        if (!doFornecedor)
            juncaoAditivo = contratadoDoAditivo(rod, p);
        const QString doAditivo
            = doFornecedor ? QStringLiteral("B.INSMF") : QStringLiteral("COALESCE(FA.INSMF, VA.INSMF, FC.INSMF)");
        sql += QStringLiteral(" UNION SELECT DISTINCT CT.EMPRESA, ") + numero + QStringLiteral(" AS CONT_NUMERO, ") + aditivo
               + QStringLiteral(" AS CONT_NUMADITIVO, CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ") + doAditivo
               + QStringLiteral(" AS CG_IDENTIFICACAO FROM CONTRATOSADITAMENTO CAD "
                                "INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB ")
               + (doFornecedor ? QStringLiteral("INNER JOIN DESFOR B ON B.CODIF = CT.CODIF AND B.DB = CT.DB ") : QString())
               + juncaoAditivo + QStringLiteral(" WHERE ") + condicaoMes(rod, QStringLiteral("CAD.DATAINSC"), p)
               + rod.FiltraDB(QStringLiteral("CAD")) + QStringLiteral(" ORDER BY 1, 2, 3");
        return sql;
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString numero = texto(m, "CONT_NUMERO");
        if (EmBranco(texto(m, "CONT_TIPO")))
            RegistrarAchado(m, Achados(), "CONTRATADO.00001",
                            QStringLiteral("Tipo do Contrato n.º ") + numero + QStringLiteral(" não pode ser vazio"),
                            m.Geral().RecNo());
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        if (EmBranco(arq.cpfCnpj))
            RegistrarAchado(m, Achados(), "CONTRATADO.00002",
                            QStringLiteral("CPF/CNPJ do Contratado Contrato n.º ") + numero
                                + QStringLiteral(" não pode ser vazio"),
                            m.Geral().RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, "CONT_Numero", numero);
        Definir(saida, r, "CONT_NumAditivo", texto(m, "CONT_NUMADITIVO"));
        Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
    };
    return e;
}

// ---- CONTRATO -----------------------------------------------------------------------

namespace {

// The month's contract texts, amendment texts and legal-basis opinions.
QList<TDocumentoContrato> documentosContrato(TServicosEscrita& m)
{
    QVariantList p;
    const QString aditivos
        = aditivosDosDocumentos(m.Rodada(), {QStringLiteral("PK_CONTRATOSADITAMENTO"), QStringLiteral("TERMO")}, p);
    const QString de = documentosDoMes(m.Rodada(), p, QStringLiteral("'1', '2', '9'"), aditivos);
    const QString sql = QStringLiteral("SELECT B.ID_DOC, B.TPARQDIGITAL, "
                                       "CASE WHEN D.PK_CONTRATOSADITAMENTO IS NOT NULL "
                                       "THEN SUBSTRING(A.CODIGO FROM 2 FOR 3) || SUBSTRING(D.TERMO FROM 4 FOR 2) "
                                       "ELSE COALESCE(SUBSTRING(A.CODIGO FROM 1 FOR 4), 'INEXISTENTE') END AS NUMDOC, "
                                       "CASE WHEN D.PK_CONTRATOSADITAMENTO IS NOT NULL THEN SUBSTRING(D.TERMO FROM 7 FOR 2) "
                                       "ELSE SUBSTRING(A.CODIGO FROM 6 FOR 2) END AS ANODOC ")
                        + de + QStringLiteral(" ORDER BY B.CHAVE, B.ID_DOC");
    return lerDocumentos(m, sql, p);
}

// The month's texts and legal-basis PDFs of the contracts and amendments, read once
// for the file: DOCUMENTOS_RTF keeps no index on the contract code that every
// database has, and a sub-query per row and document kind read it whole four times
// per contract. Each row gets what those sub-queries gave it: the name of the first
// document by ID_DOC (then by its key) of the run's partition whose key is the
// contract's code, for a contract its text (model '1' without a term, RTF) and its
// legal basis (model '9', PDF), for an amendment its text (model '2') and legal basis
// ('9') of its term.
class TDocumentosDoMes
{
public:
    void Carregar(TServicosEscrita& m)
    {
        m_porContrato.clear();
        QVariantList p;
        const QString sql
            = QStringLiteral("SELECT DOC.CHAVE, MR.CODIGO_TCE, DOC.TERMO, UPPER(TRIM(DOC.TPARQDIGITAL)), "
                             "DOC.NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF DOC "
                             "INNER JOIN MODELO_RTF MR ON MR.CODIGO = DOC.TIPO AND MR.DB = DOC.DB "
                             "WHERE DOC.CHAVE IS NOT NULL AND UPPER(TRIM(DOC.TPARQDIGITAL)) IN ('RTF', 'PDF') AND ")
              + mesDoAno(m.Rodada(), QStringLiteral("DOC.DATADOC"), p) + m.Rodada().FiltraDB(QStringLiteral("DOC"))
              + QStringLiteral(" ORDER BY DOC.ID_DOC, DOC.PK_DOCUMENTOS_RTF");
        const TResultadoConsulta r = m.Base().Consultar(sql, p);
        for (const QList<QVariant>& l : r.linhas)
            m_porContrato[semBrancosAoFim(l.at(0))].append({semBrancosAoFim(l.at(1)), l.at(2), TextoDoValor(l.at(3)), l.at(4)});
    }

    // The name for the row's contract code and, for an amendment, its term;
    // `fundamento` the legal basis, else the text. NULL when there is none.
    QVariant Nome(const QVariant& contrato, bool aditivo, const QVariant& termo, bool fundamento) const
    {
        if (contrato.isNull())
            return {};
        const auto it = m_porContrato.constFind(semBrancosAoFim(contrato));
        if (it == m_porContrato.cend())
            return {};
        const QString modelo = fundamento ? QStringLiteral("9") : aditivo ? QStringLiteral("2") : QStringLiteral("1");
        const QString tipo = fundamento ? QStringLiteral("PDF") : QStringLiteral("RTF");
        for (const Documento& d : *it) {
            if (d.modelo != modelo || d.tipo != tipo)
                continue;
            if (aditivo) {
                // DOC.TERMO = CAD.TERMO: NULL matches nothing, trailing blanks do not count.
                if (d.termo.isNull() || termo.isNull() || semBrancosAoFim(d.termo) != semBrancosAoFim(termo))
                    continue;
            } else if (!fundamento && !semBrancosAoFim(d.termo).isEmpty()) {
                continue; // COALESCE(DOC.TERMO, '') = ''
            }
            return d.nome;
        }
        return {};
    }

private:
    static QString semBrancosAoFim(const QVariant& v)
    {
        QString t = TextoDoValor(v);
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    }

    struct Documento
    {
        QString modelo;
        QVariant termo;
        QString tipo;
        QVariant nome;
    };
    QHash<QString, QList<Documento>> m_porContrato; // by code without trailing blanks, in ID_DOC order
};

QString consultaContrato(const TContextoRodada& rod, QVariantList& p, bool responsavelJuridico, bool semAditivoDeAnulado)
{
    auto selecao = [&rod, &p, responsavelJuridico, semAditivoDeAnulado](bool aditivo) -> QString {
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
        sql += SqlChaveAditivoConvenio();
        sql += QStringLiteral("E.PROCLIC AS E_PROCLIC, E.ESPECIETCE_NRO, E.ESPECIETCE, CT.NUMLICMOD, "
                              "CT.PROCLIC AS CT_PROCLIC, CT.FLEGAL, CT.MODALI, ");
        // The author of the legal opinion: the supplier registered under the
        // contract's CPFLEG (its digits, or the text as stored where the layout
        // compares that), else the one named with the contract, or the bid's author
        // when the bid names him by his bar number. The supplier's name is found in
        // memory (NOME_CPFLEG, after the query's columns).
        if (responsavelJuridico)
            sql += QStringLiteral("CT.CPFLEG, CT.DB AS CPFLEG_DB, CT.RESPON AS CONT_NOMERESPJURIDICO, CT.RESPON_DOC, "
                                  "E.PARECERRESP AS CONT_NOMERESPJURIDICO1, E.PARECERRESPTPDOC AS TIPOOAB, "
                                  "E.PARECERRESPDOC AS CONT_NUMOAB, ");
        // What the documents are found by in memory (completarContrato): the
        // amendment and its term.
        sql += aditivo ? QStringLiteral("'S' AS DOC_ADITIVO, CAD.TERMO AS DOC_TERMO ")
                       : QStringLiteral("'N' AS DOC_ADITIVO, CAST(NULL AS VARCHAR(20)) AS DOC_TERMO ");
        if (aditivo)
            sql += QStringLiteral("FROM CONTRATOSADITAMENTO CAD "
                                  "INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB ");
        else
            sql += QStringLiteral("FROM CONTRATOS CT ");
        // The contract's bid rows as "LEFT JOIN CADLICITACAO I ON I.NLICITACAO = CT.NUMLIC
        // AND I.DB = CT.DB" gives them, read once (no index on the bid number we can count on).
        sql += JuncaoCadastro(QStringLiteral("CADLICITACAO"), QStringLiteral("NLICITACAO"), {QStringLiteral("NUMLIC")},
                              QStringLiteral("I"), QStringLiteral("CT.NUMLIC"), QStringLiteral("CT.DB"), true,
                              QStringLiteral("SELECT CT0.NUMLIC AS CH_CODIGO, CT0.DB AS CH_DB FROM CONTRATOS CT0")
                                  + rod.FiltraDB(QStringLiteral("CT0"), QStringLiteral("WHERE")),
                              {}, p);
        sql += QStringLiteral(" LEFT JOIN CADLIC E ON E.NUMLIC = I.NUMLIC AND E.DB = CT.DB");
        // The agreements of the contract as "LEFT JOIN CADCONV CV ON CV.NUMERO = CT.CODIGO
        // AND CV.DB = CT.DB" gives them, read once (no index on the contract number).
        sql += JuncaoCadastro(
            QStringLiteral("CADCONV"), QStringLiteral("NUMERO"),
            {QStringLiteral("NUMCONV"), QStringLiteral("ANO"), QStringLiteral("CONVENIO"), QStringLiteral("DTVENC")},
            QStringLiteral("CV"), QStringLiteral("CT.CODIGO"), QStringLiteral("CT.DB"), true,
            QStringLiteral("SELECT CT0.CODIGO AS CH_CODIGO, CT0.DB AS CH_DB FROM CONTRATOS CT0")
                + rod.FiltraDB(QStringLiteral("CT0"), QStringLiteral("WHERE")),
            {}, p);
        sql += QStringLiteral(" WHERE ");
        if (aditivo) {
            sql += condicaoMes(rod, QStringLiteral("CAD.DTLAN"), p) + QStringLiteral(" AND CAD.TERMO <> '00000/00'")
                   + rod.FiltraDB(QStringLiteral("CAD"));
            // The amendments of a contract annulled in another month stay out.
            if (semAditivoDeAnulado)
                sql += QStringLiteral(" AND (CT.DTANULA IS NULL OR ") + condicaoMes(rod, QStringLiteral("CT.DTANULA"), p)
                       + QLatin1Char(')');
        } else
            sql += condicaoMes(rod, QStringLiteral("CT.DTASSI"), p) + rod.FiltraDB(QStringLiteral("CT"));
        return sql;
    };
    // Contract by contract, the contract itself before its amendments, so that
    // a rerun writes the same file.
    QString sql = selecao(false);
    sql += QStringLiteral(" UNION ") + selecao(true) + QStringLiteral(" ORDER BY 2, 5");
    return sql;
}

// The columns the contract query leaves to memory, after its own: the documents'
// names (NOME_ARQDIGITAL_TCE, PDFFUNDAMENTO_LEGAL) and, for the layout that names the
// opinion author, his name by the contract's CPF (NOME_CPFLEG). The suppliers are
// read once for the file by tax number and partition (the register has no index on
// the tax number, and a sub-query per row read it whole each time); of the suppliers
// of one number the first by code counts (one without a code first, as the engine
// sorts NULL), then by the register's key.
void completarContrato(TServicosEscrita& m, bool comResponsavel, bool cpfComoGravado)
{
    auto documentos = std::make_shared<TDocumentosDoMes>();
    documentos->Carregar(m);
    auto fornecedores = std::make_shared<TConsultaUnica>();
    QStringList novas = {QStringLiteral("NOME_ARQDIGITAL_TCE"), QStringLiteral("PDFFUNDAMENTO_LEGAL")};
    if (comResponsavel) {
        fornecedores->Carregar(m.Base(),
                               QStringLiteral("SELECT F.INSMF, F.DB, F.NOME FROM DESFOR F WHERE F.INSMF IS NOT NULL")
                                   + m.Rodada().FiltraDB(QStringLiteral("F"))
                                   + QStringLiteral(" ORDER BY F.CODIF NULLS FIRST, F.PK_DESFOR"),
                               {}, 2);
        novas << QStringLiteral("NOME_CPFLEG");
    }
    m.CompletarConsultaGeral([documentos, fornecedores, novas, comResponsavel,
                              cpfComoGravado](std::unique_ptr<ICursorConsulta> cursor) {
        return CursorCompletado(
            std::move(cursor), novas,
            [documentos, fornecedores, comResponsavel, cpfComoGravado](const QStringList& colunas, QList<QVariant>& linha) {
                auto valor
                    = [&colunas, &linha](const char* coluna) { return linha.at(colunas.indexOf(QLatin1String(coluna))); };
                const qsizetype primeira = linha.size() - (comResponsavel ? 3 : 2);
                const QVariant contrato = valor("CONT_NUMERO");
                const bool aditivo = TextoDoValor(valor("DOC_ADITIVO")) == QLatin1String("S");
                const QVariant termo = valor("DOC_TERMO");
                linha[primeira] = documentos->Nome(contrato, aditivo, termo, false);
                linha[primeira + 1] = documentos->Nome(contrato, aditivo, termo, true);
                if (!comResponsavel)
                    return true;
                const QVariant cpf = valor("CPFLEG");
                if (cpf.isNull())
                    return true;
                // The supplier registered under the CPF as the contract stores it, and
                // no other: a CPF typed with points that the register keeps as digits
                // names no supplier, and the contract's own RESPON goes.
                if (cpfComoGravado) {
                    linha[primeira + 2] = fornecedores->Valor({cpf, valor("CPFLEG_DB")}, 2);
                    return true;
                }
                // The digits as the contract's CPF is compared: without points,
                // dashes, slashes and blanks.
                QString digitos = TextoDoValor(cpf);
                for (const QChar c : {QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('/'), QLatin1Char(' ')})
                    digitos.remove(c);
                linha[primeira + 2] = fornecedores->Valor({digitos, valor("CPFLEG_DB")}, 2);
                return true;
            });
    });
}

// The legal-opinion author and his document number, as the layouts that carry
// them want them.
QPair<QString, QString> responsavelJuridico(const TServicosEscrita& m, bool comDocumento)
{
    const QString nomeCpf = EmBranco(texto(m, "CPFLEG")) ? QString() : texto(m, "NOME_CPFLEG");
    if (RemoveEspacos(texto(m, "TIPOOAB")).toUpper() == QLatin1String("O"))
        return {texto(m, "CONT_NOMERESPJURIDICO1").left(50), ZerosAEsquerda(SomenteNumeros(texto(m, "CONT_NUMOAB")), 10)};
    return {EmBranco(nomeCpf) ? texto(m, "CONT_NOMERESPJURIDICO").left(50) : nomeCpf,
            comDocumento ? ZerosAEsquerda(SomenteNumeros(texto(m, "RESPON_DOC")), 10) : QString()};
}

// The court's code of the bidding modality of the contract in hand.
QString modalidadeLicitacao(const TServicosEscrita& m)
{
    return ModalidadeContrato(texto(m, "ESPECIETCE"), texto(m, "FLEGAL"), texto(m, "MODALI"));
}

// The bidding process of the contract in hand, "nnnnnnnnnnn/aaaa"; empty without one.
QString processoLicitacao(const TServicosEscrita& m, const QString& numeracaoLicitacao)
{
    QString numero, ano;
    if (!EmBranco(texto(m, "E_PROCLIC"))) {
        if (numeracaoLicitacao == QLatin1String("M")) {
            const QString mod = texto(m, "NUMLICMOD");
            const QString especie = texto(m, "ESPECIETCE_NRO");
            numero = m.Geral().Valor(QStringLiteral("ESPECIETCE_NRO")).isNull() ? mod.left(4) : especie;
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

void mapearContrato(TServicosEscrita& m, DataPacket& saida, const QString& numeracaoLicitacao,
                    const TAditivosVigentes& aditivos, const TParametrosContratos& parametros)
{
    const QString natureza = texto(m, "CONT_NATUREZA").trimmed();
    const QString contrato = texto(m, "CONT_NUMERO");
    const QString dicaContrato = QStringLiteral("Contrato n.º ") + contrato;
    FormatarNumeroContrato(m, natureza, true);
    m.Arquivo().convNumAditivo = FormatarNumeroConvenio(m, aditivos.Convenio(m), false);

    const QString nat2 = ZerosAEsquerda(natureza, 2);
    const QString vencimento
        = (nat2 != QLatin1String("02") && nat2 != QLatin1String("05")) ? D(texto(m, "CONT_DATAVENCIMENTO")) : QString();
    const QString rtf = texto(m, "NOME_ARQDIGITAL_TCE").trimmed();
    if (!rtf.isEmpty() && !naPasta(m, rtf))
        RegistrarAchado(m, Achados(), "CONTRATO.00001",
                        QStringLiteral("Arquivo RTF Não Encontrado\rCriar e relacionar ao Contrato, o Arquivo ") + rtf
                            + QStringLiteral(" confome solicitado pelo Aplic"),
                        m.Geral().RecNo(), dicaContrato);
    const QString pdf = texto(m, "PDFFUNDAMENTO_LEGAL").trimmed();
    if (!pdf.isEmpty() && !naPasta(m, pdf))
        RegistrarAchado(m, Achados(), "CONTRATO.00003",
                        QStringLiteral("Arquivo PDF Não Encontrado, para o Fundamento Legal\rCriar e relacionar ao Contrato, "
                                       "o Arquivo ")
                            + pdf + QStringLiteral(" confome solicitado pelo Aplic"),
                        m.Geral().RecNo(), dicaContrato);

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
    if (m.Arquivo().contNumAdit.left(11) != QLatin1String("00000000000") && pdf.isEmpty())
        RegistrarAchado(m, Achados(), "CONTRATO.00004", QStringLiteral("Arquivo Fundamento Técnico/Jurídico Não Definido."),
                        m.Geral().RecNo(),
                        QStringLiteral("Quando envolver Aditivo de Contrato, é obrigatório relacionar Arquivo PDF Fundamento "
                                       "Legal. \rVerificar Contrato n.º ")
                            + m.Arquivo().contNumero);
    if (parametros.contratoSemArquivosAchado && pdf.isEmpty() && rtf.isEmpty())
        RegistrarAchado(m, Achados(), "CONTRATO.00005",
                        QStringLiteral("Para Contratos e Aditivos: Certifique de ter relacionado arquivo do tipo RTF\rPara "
                                       "Fundamento Legal: Certifique de ter relacionado arquivo do tipo PDF"),
                        m.Geral().RecNo(), dicaContrato);

    const int r = saida.appendRow();
    Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
    Definir(saida, r, "CONT_Numero", m.Arquivo().contNumero);
    Definir(saida, r, "CONT_NumAditivo", m.Arquivo().contNumAdit);
    Definir(saida, r, "CONT_Natureza", natureza);
    Definir(saida, r, "CONT_Objetivo", texto(m, "CONT_OBJETIVO"));
    Definir(saida, r, "TMO_Codigo", QStringLiteral("1"));
    Definir(saida, r, "CONT_Valor", valor);
    Definir(saida, r, "CONT_PercCaucao", V2(QString()));
    Definir(saida, r, "CONT_DataAssinatura", D(texto(m, "CONT_DATAASSINATURA")));
    Definir(saida, r, "CONT_PossuiDataVencimento", vencimento.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    Definir(saida, r, "CONT_DataVencimento", vencimento);
    // The competition fields of the layout that has them stay empty: CONC_Numero empty, CONC_Tipo without value.
    const bool comDocumento = parametros.responsavelJuridicoComDocumento;
    DefinirSeHouver(saida, r, "CONT_NomeRespJuridico",
                    [&m, comDocumento] { return responsavelJuridico(m, comDocumento).first; });
    DefinirSeHouver(saida, r, "CONT_NumOAB", [&m, comDocumento] { return responsavelJuridico(m, comDocumento).second; });
    Definir(saida, r, "CONV_Numero", m.Arquivo().convNumero);
    Definir(saida, r, "CONV_NumAditivo", m.Arquivo().convNumAditivo);
    Definir(saida, r, "PLIC_Numero", licitacao);
    Definir(saida, r, "MLIC_Codigo", ZerosAEsquerda(modalidadeLicitacao(m), 2));
    Definir(saida, r, "CONT_NomeArqPDFFundamento", pdf);
    Definir(saida, r, "CONT_NomeArqRTF", rtf);
}

} // namespace

QString ModalidadeContrato(const QString& especieTce, const QString& fundamentoLegal, const QString& modalidade)
{
    const QString especie = especieTce.trimmed();
    if (!especie.isEmpty())
        return especie;
    // The beginnings as the text is stored (LIKE 'DISPENSA%'): another case or a
    // leading blank begins with none of them. The legal basis first, then the
    // material/works and trading texts of the modality.
    for (const QString& codigo :
         {CodigoModalidadePor(fundamentoLegal, {"08", "09"}, false, false),
          CodigoModalidadePor(modalidade, {"01", "02", "03", "04", "05", "06", "12", "13"}, false, false)})
        if (!codigo.isEmpty())
            return codigo;
    return QStringLiteral("08");
}

TDescricaoArquivo DescricaoContrato(const TParametrosContratos& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("CONTRATO"),
                                       parametros.layoutContrato.isEmpty() ? LayoutContrato() : parametros.layoutContrato);
    // The opinion author's columns are read only for the layout that names him.
    const bool comResponsavel = TemCampo(e.campos, QStringLiteral("CONT_NomeRespJuridico"));
    auto numeracaoLicitacao = std::make_shared<QString>();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    const bool semAditivoDeAnulado = parametros.aditivoDeContratoAnuladoFora;
    const bool cpfComoGravado = parametros.responsavelPeloCpfComoGravado;
    definirConsulta(e,
                    [numeracaoLicitacao, aditivos, comResponsavel, semAditivoDeAnulado,
                     cpfComoGravado](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& mod,
                                     QVariantList& p) -> QString {
                        *numeracaoLicitacao = opcaoCliente(mod, "ZOVEV_NUMLIC");
                        aditivos->CarregarConvenios(mod);
                        completarContrato(mod, comResponsavel, cpfComoGravado);
                        return consultaContrato(rod, p, comResponsavel, semAditivoDeAnulado);
                    });
    e.mapear = [numeracaoLicitacao, aditivos, parametros](const TContextoRodada& rod, TContextoArquivo& arq,
                                                          TServicosEscrita& mod, DataPacket& saida) {
        mapearContrato(mod, saida, *numeracaoLicitacao, *aditivos, parametros);
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONT_");
    numeracao.tabelaContador = QStringLiteral("Contrato.xml");
    numeracao.mostrarProgresso = true;
    return DescricaoComDocumentos(e, numeracao, &documentosContrato);
}

} // namespace contratos
