/*
 * Builds three table writers for the accounts rendered on advances and per diems: the documents of
 * an advance, the advance's account itself and the per-diem account. Each writer pairs a lambda
 * that composes the SQL with a mapper that turns the current row into one output row of its
 * layout. The two advance writers share one query builder and differ in extra columns, join and
 * order, while the per-diem writer composes its own query from one or two selections. Mappers read
 * columns by name, so aliases in the SQL, the names passed beside it and the layout fields have to
 * change together. The registration function at the end ties each writer to its tag and gives it
 * its own copy of the parameters.
 */
#include "generation/escritores/prestacao.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/cadastrolido.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"

#include <QtMath>

namespace {

using T = PacketFieldType;

// The tags serve twice, as the key under which a writer is registered and as the prefix of its
// finding codes. These strings are built during static initialisation, so the functions that use
// them must not be called from another source file's static initialiser, where they might still be
// unconstructed.
const QString TagDoc = QStringLiteral("PRESTACAO_ZIDUZE_ADIANT_DOC");
const QString TagAdiantamento = QStringLiteral("PRESTACAO_ZIDUZE_ADIANTAMENTO");
const QString TagDiaria = QStringLiteral("PRESTACAO_ZIDUZE_DIARIA");
const QString DicaDiarias = QStringLiteral("Módulo Dadire > Liquidação > Diárias");

// Codes are the tag plus a five-digit suffix and must match the ones the mappers pass to
// RegistrarAchado. The document writer records no findings and so has no entry here.
const QList<TAchadoEscritor>& achados()
{
    // Built on the first call and shared afterwards. Only the last hint holds a %1, and only its
    // call passes an extra argument, the commitment number.
    static const QList<TAchadoEscritor> tabela = {
        {TagAdiantamento + QStringLiteral(".00001"), QStringLiteral("Matrícula do Servidor"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matricula")},
        {TagDiaria + QStringLiteral(".00002"), QStringLiteral("Matrícula do Funcionário"), QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00003"), QStringLiteral("Conteúdo de Campo"), QStringLiteral("E"),
         DicaDiarias + QStringLiteral(" (Nº Empenho: %1)")},
    };
    return tabela;
}

// Needs the row to expose NEMPG and ANO under exactly these names, which is why the
// earlier-commitments selection of the per diems renames its own columns to them.
QString processo(const TServicosEscrita& m)
{
    return ProcessoSolicitacao(texto(m, "NEMPG"), texto(m, "ANO"));
}

// The advance's accounts of the month: ADIANT_PREST P of the advance A whose
// commitment D (DESPES, with its supplier F and allocation C) is an advance and not
// a per diem, with any further join; the accounts' month is the exercise's.
QString origemPrestacaoAdiantamento(const TContextoRodada& rod, QVariantList& p, const QStringList& desdobros36,
                                    const QString& juncao = QString())
{
    // The supplier F as "LEFT JOIN DESFOR F ON F.CODIF = D.CODIF AND F.DB = D.DB" gives
    // it, the register read once (it has no index on the code): the codes are those of
    // the partition's advance commitments.
    const QString codigos = QStringLiteral("SELECT D0.CODIF AS CH_CODIGO, D0.DB AS CH_DB FROM DESPES D0 WHERE D0.TPEM = 'AD'")
                            + rod.FiltraDB(QStringLiteral("D0"));
    // The inner joins drop an account that lacks its advance, commitment or allocation, but a
    // missing supplier leaves the row with a null registration for the mapper to deal with. Every
    // join matches DB as well as the key, so filtering P at the end is enough to restrict the
    // joined tables too. The extra join comes after the others and may therefore refer to any of
    // their aliases.
    return QStringLiteral(" FROM ADIANT_PREST P INNER JOIN ADIANTAMENTO A ON A.IDADIANT = P.IDADIANT AND A.DB = P.DB "
                          "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP AND D.DB = A.DB")
           + JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"),
                            {QStringLiteral("PK_DESFOR"), QStringLiteral("MATRICULA")}, QStringLiteral("F"),
                            QStringLiteral("D.CODIF"), QStringLiteral("D.DB"), true, codigos, {}, p)
           + QStringLiteral(" INNER JOIN DESDIS C ON C.FICHA = D.FICHA AND C.DB = D.DB ") + juncao + QStringLiteral(" WHERE ")
           + condicaoMes(rod, QStringLiteral("P.DTPREST"), p) + QStringLiteral(" AND D.TPEM = 'AD' AND NOT ")
           + CondicaoEmpenhoDiaria(QStringLiteral("D"), desdobros36) + rod.FiltraDB(QStringLiteral("P"));
}

// The account rows `consulta` gives (its columns `colunas`, then F.PK_DESFOR last), grouped by
// every column sent: a servant registered twice under the code with one registration is one
// person, each account and document once; different registrations still give a row each, in
// the register's order after `ordem`.
QString umaVezPorServidor(const QString& consulta, const QStringList& colunas, const QString& ordem)
{
    // Grouping goes by column position, 1 to n, so the list needs no expressions repeated. With
    // the seven common columns and the four of the advance file it yields 1 to 11.
    QStringList grupos;
    for (int i = 1; i <= colunas.size(); ++i)
        grupos << QString::number(i);
    // The outer SELECT picks the inner columns by name, so the place of PK_DESFOR inside
    // `consulta` is irrelevant, but each name in `colunas` must exist there as an alias. MIN keeps
    // the lowest register key of the merged rows and lands one position after the grouped columns,
    // hence size + 1: position 12 for the advance file, 15 for the documents. Sorting by it last
    // makes the order of servants with different registrations repeatable.
    return QStringLiteral("SELECT X.") + colunas.join(QStringLiteral(", X."))
           + QStringLiteral(", MIN(X.PK_DESFOR) AS PK_DESFOR FROM (") + consulta + QStringLiteral(") X GROUP BY ")
           + grupos.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + ordem + QStringLiteral(", ")
           + QString::number(colunas.size() + 1);
}

// Names under which the outer query picks up the columns selected below; a column added in one
// place must be added in the other. IDPREST is among them so that two accounts of the same
// commitment and date are not merged by the grouping.
const QStringList ColunasPrestacaoAdiantamento
    = {QStringLiteral("EMPRESA"),   QStringLiteral("NEMPG"),   QStringLiteral("ANO"),    QStringLiteral("MATRICULA"),
       QStringLiteral("ADTO_TIPO"), QStringLiteral("DTPREST"), QStringLiteral("IDPREST")};

QString colunasPrestacaoAdiantamento()
{
    // The year is that of the commitment's date, not of the account, because it goes with NEMPG to
    // form the process number. The registration is cut to the 10 characters its output field
    // holds.
    return QStringLiteral("SELECT C.EMPRESA, D.NEMPG, EXTRACT(YEAR FROM D.DATAE) AS ANO, "
                          "SUBSTRING(F.MATRICULA FROM 1 FOR 10) AS MATRICULA, ")
           + SqlTipoAdiantamento(QStringLiteral("D.CATEC")) + QStringLiteral(", P.DTPREST, P.IDPREST, F.PK_DESFOR");
}

// The query of an advance's accountability file: the common columns and `colunas` (named
// `nomes`) of the month's accounts, over `juncao` when given, once per servant, in `ordem`.
void definirConsultaAdiantamento(TEscritorTabela& e, const QStringList& desdobros, const QString& colunas,
                                 const QStringList& nomes, const QString& ordem, const QString& juncao = QString())
{
    // Captures by value because the parameters are references, some of them to temporaries in the
    // caller, and the lambda can run after this function has returned. The rows depend on the run
    // given at that moment, not on the one known when the writer was built.
    definirConsulta(e, [=](const TContextoRodada& rod, const TContextoArquivo&, QVariantList& p) -> QString {
        return umaVezPorServidor(colunasPrestacaoAdiantamento() + colunas
                                     + origemPrestacaoAdiantamento(rod, p, desdobros, juncao),
                                 ColunasPrestacaoAdiantamento + nomes, ordem);
    });
}

// Decimal text as an integer number of 1/10^casas units (empty: 0).
qint64 escalado(const QString& valor, int casas)
{
    return qRound64(valor.trimmed().toDouble() * qPow(10.0, casas));
}

// One per-diem account selection over the month's (request, situation) pairs X and
// the request A: `origem` joins the commitment and supplier D and gives EMPRESA,
// NEMPG and ANO; `solicitada` and `valor` differ between this exercise's requests
// and those paid by commitments of earlier exercises. Renderings are taken in date
// order, then by key, wherever the first one counts.
QString selecaoPrestacaoDiaria(const QString& colunas, const QString& solicitada, const QString& valor,
                               const QString& origem, const QString& liquidacao)
{
    // The %1 becomes = for approved days and <> for the others. The sum covers all accounts of the
    // request, whatever their month, because the month only decides which requests are selected.
    // With no matching document it is NULL rather than zero, and ValorPrestacaoDiaria relies on
    // that to tell "nothing approved recorded" from an approved quantity of 0.
    const QString quantidade
        = QStringLiteral("(SELECT SUM(PD.QTDDIARIACOMP) FROM DIARIA_PRESTACAO PP INNER JOIN DIARIA_PRESTDOC PD "
                         "ON PD.IDDIAPREST = PP.IDDIAPREST AND PD.DB = PP.DB WHERE PP.IDSOLIC = A.IDSOLIC AND PP.DB = A.DB "
                         "AND PP.SITUACAO %1 'A')");
    // Column positions matter here: `colunas` must supply exactly three, which puts IDSOLIC at 6,
    // SITUACAO at 7 and DATALIQUIDACAO at 14. The caller sorts by those numbers and may join two
    // such selections with UNION, so inserting or moving a column means revising its ORDER BY. The
    // reason for refusal is the first non-null one among the request's unapproved accounts, and an
    // approved situation gets an empty text of the same type.
    return QStringLiteral("SELECT DISTINCT ") + colunas
           + QStringLiteral(", D.INSMF AS CPF, A.MATRICULAFOLHA AS MATRICULA, A.IDSOLIC, X.SITUACAO, "
                            "(SELECT FIRST 1 PP.DATAPREST FROM DIARIA_PRESTACAO PP WHERE PP.IDSOLIC = A.IDSOLIC "
                            "AND PP.DB = A.DB ORDER BY PP.DATAPREST, PP.IDDIAPREST, PP.PK_DIARIA_PRESTACAO) "
                            "AS PCDIARIA_DATA, ")
           + solicitada + QStringLiteral(" AS QTDDIARIA_SOLICITADA, ") + quantidade.arg(QLatin1Char('='))
           + QStringLiteral(" AS QTDDIARIA_APROVADA, ") + quantidade.arg(QStringLiteral("<>"))
           + QStringLiteral(" AS QTDDIARIA_NAOAPROVADA, CASE WHEN X.SITUACAO <> 'A' THEN "
                            "(SELECT FIRST 1 CAST(SUBSTRING(PP.OBS FROM 1 FOR 250) AS VARCHAR(250)) "
                            "FROM DIARIA_PRESTACAO PP WHERE PP.IDSOLIC = A.IDSOLIC AND PP.DB = A.DB "
                            "AND PP.SITUACAO <> 'A' AND PP.OBS IS NOT NULL "
                            "ORDER BY PP.DATAPREST, PP.IDDIAPREST, PP.PK_DIARIA_PRESTACAO) "
                            "ELSE CAST('' AS VARCHAR(250)) END AS MOTIVONAOAPROVACAO, ")
           + valor + QStringLiteral(" AS VALORDIARIA, ") + liquidacao
           + QStringLiteral(" AS DATALIQUIDACAO FROM TABAUX X INNER JOIN ADIANT_SOLICITACAO A ON A.IDSOLIC = X.IDSOLIC "
                            "AND A.DB = X.DB ")
           + origem;
}

} // namespace

// Case and surrounding spaces are ignored, so " nf " gives 1. An empty or unlisted code falls to
// 9. The document mapper also uses the result to decide which field identifies the issuer.
int TipoDocumentoPrestacao(const QString& tipoDoc)
{
    const QString t = tipoDoc.trimmed().toUpper();
    if (t == QLatin1String("NF"))
        return 1;
    if (t == QLatin1String("RE"))
        return 2;
    if (t == QLatin1String("CF"))
        return 3;
    return 9;
}

// Keeps only the identifier of what BeneficiarioDiaria returns. An empty result is what the
// per-diem mapper reports as finding .00002.
QString BeneficiarioPrestacaoDiaria(const QString& matriculaFolha, const QString& cpf, bool cpfSemDigitos)
{
    return BeneficiarioDiaria(matriculaFolha, cpf, cpfSemDigitos).identificador;
}

// Returns the amount as text with a point and two decimals. The requested days stand in only when
// the approved quantity is blank; an approved "0" is kept as zero. For approved "2", unapproved
// "0.5" and a daily value of "150.25", the days are 25000 and the value 15025.
QString ValorPrestacaoDiaria(const QString& aprovada, const QString& solicitada, const QString& naoAprovada,
                             const QString& valorDiaria)
{
    // Days in 1/10000, the value in cents: the product in 1/10^6, rounded to cents.
    const qint64 dias = escalado(aprovada.trimmed().isEmpty() ? solicitada : aprovada, 4) + escalado(naoAprovada, 4);
    // Continuing those numbers, 25000 * 15025 = 375625000, which is 375.625 in units of 1/10^6.
    const qint64 produto = dias * escalado(valorDiaria, 2);
    // Integer division truncates toward zero, so half a cent is added away from zero first, with
    // the sign of the product. 375625000 + 5000 divided by 10000 gives 37563 cents, returned as
    // "375.63".
    const qint64 centavos = (produto >= 0 ? produto + 5000 : produto - 5000) / 10000;
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    // The sign is written apart from the digits because an amount such as -5 cents has a whole
    // part of 0 and would otherwise lose it; this way it becomes "-0.05".
    return (centavos < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// The list is built once and returned by reference, valid for the rest of the program. Its field
// names are the ones the mapper passes to Definir, and the 255 of the expense description is the
// length at which the query cuts it.
const QList<PacketField>& LayoutPrestacaoAdiantDoc()
{
    static const QList<PacketField> c = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
                                         {QStringLiteral("PESS_Matricula"), T::String, 10},
                                         {QStringLiteral("PCADDOC_NumDocumento"), T::String, 44},
                                         {QStringLiteral("PCADDOC_TipoDocumento"), T::Integer},
                                         {QStringLiteral("ADTO_Tipo"), T::String, 1},
                                         CampoData("PCAD_Data"),
                                         {QStringLiteral("PCADDOC_CPF_CNPJ"), T::String, 20},
                                         {QStringLiteral("PCADDOC_Credor"), T::String, 80},
                                         {QStringLiteral("PCADDOC_ObjetoDespesa"), T::String, 255},
                                         CampoValor("PCADDOC_Valor")};
    return c;
}

// The two 250-character texts match the SUBSTRING lengths in this writer's query, so widening a
// field here has no effect until the query is widened as well.
const QList<PacketField>& LayoutPrestacaoAdiantamento()
{
    static const QList<PacketField> c
        = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16}, {QStringLiteral("PESS_Matricula"), T::String, 10},
           {QStringLiteral("ADTO_Tipo"), T::String, 1},          CampoData("PCAD_Data"),
           {QStringLiteral("PCAD_Aprovada"), T::String, 1},      {QStringLiteral("PCAD_MotivoNaoAprovacao"), T::String, 250},
           {QStringLiteral("PCAD_Providencias"), T::String, 250}};
    return c;
}

// The beneficiary field is wider than a registration because it may carry a CPF instead. The
// reason's 250 characters repeat the length of the CAST in selecaoPrestacaoDiaria.
const QList<PacketField>& LayoutPrestacaoDiaria()
{
    static const QList<PacketField> c = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
                                         {QStringLiteral("DIAR_IdentificBeneficiado"), T::String, 20},
                                         CampoData("PCDIARIA_Data"),
                                         CampoValor("PCDIARIA_Valor"),
                                         {QStringLiteral("PCDIARIA_Aprovada"), T::String, 1},
                                         {QStringLiteral("PCDIARIA_MotivoNaoAprovacao"), T::String, 250},
                                         {QStringLiteral("PCDIARIA_Providencias"), T::String, 250}};
    return c;
}

TEscritorTabela EscritorPrestacaoAdiantDoc(const TContextoRodada& rodada, const TParametrosDiaria& parametros)
{
    TEscritorTabela e = escritorTabela(TagDoc, LayoutPrestacaoAdiantDoc());
    // The inner join gives one row per document, so an account without documents does not appear
    // in this file. PK_ADIANT_PRESTDOC is selected, though not written, so that two documents with
    // identical contents survive the grouping as two rows; it also closes the sort order. The
    // names listed must follow the aliases of the columns, one for one.
    definirConsultaAdiantamento(
        e, parametros.desdobrosDiaria36,
        QStringLiteral(", G.NUMERODOC, G.TIPODOC, G.CPF_CNPJ, G.EMITENTE, "
                       "SUBSTRING(G.DESCRICAO FROM 1 FOR 255) AS DESCRICAO, G.VALORTOTAL, G.PK_ADIANT_PRESTDOC"),
        {QStringLiteral("NUMERODOC"), QStringLiteral("TIPODOC"), QStringLiteral("CPF_CNPJ"), QStringLiteral("EMITENTE"),
         QStringLiteral("DESCRICAO"), QStringLiteral("VALORTOTAL"), QStringLiteral("PK_ADIANT_PRESTDOC")},
        QStringLiteral("X.DTPREST, X.NEMPG, X.IDPREST, X.PK_ADIANT_PRESTDOC"),
        QStringLiteral("INNER JOIN ADIANT_PRESTDOC G ON G.IDPREST = P.IDPREST AND G.DB = P.DB"));
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // Worked out once, since it is both written as the type and used below to choose between
        // the issuer's number and name.
        const int tipo = TipoDocumentoPrestacao(texto(m, "TIPODOC"));
        const int r = saida.appendRow();
        Definir(saida, r, "SOLIC_NumProcesso", processo(m));
        Definir(saida, r, "PESS_Matricula", ZerosAEsquerda(texto(m, "MATRICULA").trimmed(), 10));
        Definir(saida, r, "PCADDOC_NumDocumento", texto(m, "NUMERODOC"));
        Definir(saida, r, "PCADDOC_TipoDocumento", tipo);
        Definir(saida, r, "ADTO_Tipo", texto(m, "ADTO_TIPO"));
        Definir(saida, r, "PCAD_Data", D(texto(m, "DTPREST")));
        // An invoice names its issuer by CPF or CNPJ, any other document by name.
        if (tipo == 1)
            Definir(saida, r, "PCADDOC_CPF_CNPJ", FormatarCnpjCpf(texto(m, "CPF_CNPJ")));
        else
            Definir(saida, r, "PCADDOC_Credor", texto(m, "EMITENTE"));
        Definir(saida, r, "PCADDOC_ObjetoDespesa", texto(m, "DESCRICAO"));
        Definir(saida, r, "PCADDOC_Valor", V(texto(m, "VALORTOTAL")));
    };
    return e;
}

TEscritorTabela EscritorPrestacaoAdiantamento(const TContextoRodada& rodada, const TParametrosDiaria& parametros)
{
    TEscritorTabela e = escritorTabela(TagAdiantamento, LayoutPrestacaoAdiantamento());
    // Only the situations AP and AR count as approved; any other, a null one included, takes the
    // ELSE branch and gives N. The order ends with IDPREST, which separates accounts of the same
    // commitment on the same day.
    definirConsultaAdiantamento(e, parametros.desdobrosDiaria36,
                                QStringLiteral(", P.SITUACAO, CASE WHEN P.SITUACAO IN ('AP', 'AR') THEN 'S' ELSE 'N' END "
                                               "AS PCAD_APROVADA, SUBSTRING(P.MOTIVO_NAPRO FROM 1 FOR 250) AS MOTIVO_NAPRO, "
                                               "SUBSTRING(P.PROVIDENCIAS FROM 1 FOR 250) AS PROVIDENCIAS"),
                                {QStringLiteral("SITUACAO"), QStringLiteral("PCAD_APROVADA"), QStringLiteral("MOTIVO_NAPRO"),
                                 QStringLiteral("PROVIDENCIAS")},
                                QStringLiteral("X.DTPREST, X.NEMPG, X.IDPREST"));
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // Stays empty when the registration is blank. The finding is recorded and the row is still
        // written, so the account is not lost from the file.
        QString matricula;
        if (EmBranco(texto(m, "MATRICULA")))
            RegistrarAchado(m, achados(), TagAdiantamento + QStringLiteral(".00001"),
                            QStringLiteral("Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º ")
                                + texto(m, "NEMPG") + QLatin1Char(')'),
                            m.Geral().RecNo());
        else
            matricula = ZerosAEsquerda(texto(m, "MATRICULA").trimmed(), 10);
        const QString aprovada = texto(m, "PCAD_APROVADA");
        const int r = saida.appendRow();
        Definir(saida, r, "SOLIC_NumProcesso", processo(m));
        Definir(saida, r, "PESS_Matricula", matricula);
        Definir(saida, r, "ADTO_Tipo", texto(m, "ADTO_TIPO"));
        Definir(saida, r, "PCAD_Data", D(texto(m, "DTPREST")));
        Definir(saida, r, "PCAD_Aprovada", aprovada);
        // The reason and the measures are set only for an unapproved account, even if the database
        // holds text for an approved one.
        if (aprovada == QLatin1String("N")) {
            Definir(saida, r, "PCAD_MotivoNaoAprovacao", texto(m, "MOTIVO_NAPRO"));
            Definir(saida, r, "PCAD_Providencias", texto(m, "PROVIDENCIAS"));
        }
    };
    return e;
}

TEscritorTabela EscritorPrestacaoDiaria(const TContextoRodada& rodada, const TParametrosDiaria& parametros)
{
    TEscritorTabela e = escritorTabela(TagDiaria, LayoutPrestacaoDiaria());
    // The options are copied into locals so that the lambdas own their values; `parametros` is
    // only a reference and need not outlive this call.
    const bool anteriores = parametros.prestacaoEmpenhosAnteriores;
    const bool peloEmpenho = parametros.prestacaoPeloEmpenho;
    const QStringList desdobros = parametros.desdobrosDiaria36;
    const bool motivoExigido = parametros.prestacaoMotivoNaoAprovacaoExigido;
    const bool cpfSemDigitos = parametros.prestacaoCpfSemDigitos;
    // The common table expression reduces the month's accounts to distinct pairs of request and
    // situation. Two approved accounts of one request give one pair, while an approved and an
    // unapproved one give two, hence two output rows. It is written once at the head and serves
    // both selections when there are two.
    definirConsulta(
        e,
        [anteriores, peloEmpenho, desdobros](const TContextoRodada& rod, const TContextoArquivo& arq,
                                             QVariantList& p) -> QString {
            // The month is the run's own (month and year of the request), not the exercise's.
            QString sql = QStringLiteral("WITH TABAUX AS (SELECT DISTINCT P.DB, P.IDSOLIC, P.SITUACAO FROM DIARIA_PRESTACAO P "
                                         "WHERE ")
                          + DentroDoMes(QStringLiteral("P.DATAPREST"), rod.Ano(), rod.Mes(), p)
                          + rod.FiltraDB(QStringLiteral("P")) + QStringLiteral(") ");
            // The %1 sits directly before WHERE, so whatever fills it must end in a space, and an
            // empty string leaves a plain read of the expenses. It is completed four times below,
            // with the joins each subquery needs.
            const QString despesas
                = QStringLiteral("FROM ADIANT_SOLIC_DESPESA Y %1WHERE Y.IDSOLIC = A.IDSOLIC AND Y.DB = A.DB");
            const QString valores = QStringLiteral("INNER JOIN DIARIA_VALOR DV ON ")
                                    + CondicaoJuncao(juncao::ValorDiaria, QStringLiteral("Y"), QStringLiteral("DV"))
                                    + QLatin1Char(' ');
            // For this exercise the requested days come from the request's first expense by key,
            // as the tabled quantity times the expense's own, while the daily value adds up the
            // types of all its expenses. The inner joins keep only requests with a liquidation on
            // a per-diem commitment whose allocation and supplier exist.
            sql += selecaoPrestacaoDiaria(
                QStringLiteral("C.EMPRESA, B.NEMPG, EXTRACT(YEAR FROM B.DATAE) AS ANO"),
                QStringLiteral("(SELECT FIRST 1 DV.QUANTIDADE * Y.QUANT ") + despesas.arg(valores)
                    + QStringLiteral(" ORDER BY Y.PK_ADIANT_SOLIC_DESPESA)"),
                QStringLiteral("(SELECT SUM(DT.VALOR) ")
                    + despesas.arg(valores + QStringLiteral("INNER JOIN DIARIA_TIPO DT ON ")
                                   + CondicaoJuncao(juncao::TipoDiaria, QStringLiteral("DV"), QStringLiteral("DT"))
                                   + QLatin1Char(' '))
                    + QLatin1Char(')'),
                // A request liquidated twice on its commitment is one account (of its first liquidation).
                QStringLiteral("INNER JOIN (SELECT L.IDSOLIC, L.DB, L.PKEMP, MIN(L.DATAE) AS DATAE FROM VIEWLIQ L "
                               "WHERE L.IDSOLIC IS NOT NULL")
                    + rod.FiltraDB(QStringLiteral("L"))
                    + QStringLiteral(" GROUP BY L.IDSOLIC, L.DB, L.PKEMP) V ON V.IDSOLIC = A.IDSOLIC AND V.DB = A.DB "
                                     "INNER JOIN DESPES B ON B.PKEMP = V.PKEMP AND B.DB = V.DB "
                                     "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                                     "INNER JOIN DESFOR D ON D.CODIF = B.CODIF AND D.DB = B.DB WHERE ")
                    + CondicaoEmpenhoDiaria(QStringLiteral("B"), desdobros),
                QStringLiteral("V.DATAE"));
            // Adds the requests linked to commitments of earlier exercises, whose number and year
            // are stored in DIARIA_EMPANT. Here the quantity and the released value are read
            // straight from the expenses. There is no liquidation to date them by, so a typed NULL
            // fills column 14 and keeps both sides of the UNION alike; the column names come from
            // the first selection.
            if (anteriores)
                sql += QStringLiteral(" UNION ")
                       + selecaoPrestacaoDiaria(
                           QStringLiteral("DE.EMPRESA, DE.NEMPG_ANT AS NEMPG, DE.NEMPG_ANO_ANT AS ANO"),
                           QStringLiteral("(SELECT FIRST 1 Y.QUANT ") + despesas.arg(QString())
                               + QStringLiteral(" ORDER BY Y.PK_ADIANT_SOLIC_DESPESA)"),
                           QStringLiteral("(SELECT SUM(Y.VLRLIBER) ") + despesas.arg(QString()) + QLatin1Char(')'),
                           QStringLiteral(
                               "INNER JOIN DIARIA_EMPANT DE ON DE.FK_ADIANT_SOLICITACAO = A.PK_ADIANT_SOLICITACAO "
                               "AND DE.DB = A.DB INNER JOIN DESFOR D ON D.PK_DESFOR = DE.FK_DESFOR AND D.DB = DE.DB"),
                           QStringLiteral("CAST(NULL AS DATE)"));
            // Year and number (or the liquidation's date first), then request and situation, so
            // that a run writes the same file twice.
            return sql + (peloEmpenho ? QStringLiteral(" ORDER BY 3, 2, 6, 7") : QStringLiteral(" ORDER BY 14, 3, 2, 6, 7"));
        });
    // Findings do not stop the row: a missing beneficiary or reason is recorded and the line is
    // still written with what there is.
    e.mapear = [motivoExigido, cpfSemDigitos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                              DataPacket& saida) {
        const QString empenho = texto(m, "NEMPG");
        const QString beneficiario = BeneficiarioPrestacaoDiaria(texto(m, "MATRICULA"), texto(m, "CPF"), cpfSemDigitos);
        if (beneficiario.isEmpty())
            RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00002"),
                            QStringLiteral("A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: ") + texto(m, "CPF")
                                + QStringLiteral(") Nº Empenho: ") + empenho,
                            m.Geral().RecNo());
        const bool aprovada = texto(m, "SITUACAO").trimmed() == QLatin1String("A");
        const QString motivo = texto(m, "MOTIVONAOAPROVACAO");
        // The reason is demanded only when the parameter says so and the situation is not A. The
        // query already returns an empty text for approved rows, so the test on the situation is
        // what keeps them from being reported.
        if (motivoExigido && !aprovada && motivo.isEmpty())
            RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00003"),
                            QStringLiteral("O conteúdo do campo \"PCDIARIA_MotivoNaoAprovacao\" (\"\") é obrigatório e deve "
                                           "estar preenchido com um valor válido"),
                            m.Geral().RecNo(), empenho.trimmed());
        const int r = saida.appendRow();
        Definir(saida, r, "SOLIC_NumProcesso", processo(m));
        Definir(saida, r, "DIAR_IdentificBeneficiado", beneficiario);
        Definir(saida, r, "PCDIARIA_Data", D(texto(m, "PCDIARIA_DATA")));
        // The four quantities go in as text, because a blank approved quantity has a meaning of
        // its own that a number would hide.
        Definir(saida, r, "PCDIARIA_Valor",
                V(ValorPrestacaoDiaria(texto(m, "QTDDIARIA_APROVADA"), texto(m, "QTDDIARIA_SOLICITADA"),
                                       texto(m, "QTDDIARIA_NAOAPROVADA"), texto(m, "VALORDIARIA"))));
        Definir(saida, r, "PCDIARIA_Aprovada", aprovada ? QStringLiteral("S") : QStringLiteral("N"));
        // The query brings a single text, which fills both the reason and the measures. When it is
        // empty neither field is set.
        if (!aprovada && !motivo.isEmpty()) {
            Definir(saida, r, "PCDIARIA_MotivoNaoAprovacao", motivo);
            Definir(saida, r, "PCDIARIA_Providencias", motivo);
        }
    };
    return e;
}

void RegistrarEscritoresPrestacao(TRegistroEscritores& registro, const TParametrosDiaria& parametros)
{
    // Each factory lambda holds its own copy of the parameters, so the registry can build writers
    // after the caller's object is gone. The tag given here must be the same one the writer passes
    // to escritorTabela.
    registro.Registrar(TagDoc,
                       [parametros](TServicosEscrita& m) { return EscritorPrestacaoAdiantDoc(m.Rodada(), parametros); });
    registro.Registrar(TagAdiantamento,
                       [parametros](TServicosEscrita& m) { return EscritorPrestacaoAdiantamento(m.Rodada(), parametros); });
    registro.Registrar(TagDiaria,
                       [parametros](TServicosEscrita& m) { return EscritorPrestacaoDiaria(m.Rodada(), parametros); });
}
