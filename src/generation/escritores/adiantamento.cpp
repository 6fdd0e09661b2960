/*
 * Builds two tables of the generated output, the advances paid to servants and the refunds of
 * those advances. For either one, a TEscritorTabela pairs a function that composes the SQL and its
 * bind values with a mapear function that turns the current row into one output row. Composing the
 * SQL also stores the end of the month in the file context's datFim, which the advance's mapping
 * reads back, so the query must be built before rows are mapped. Blank registrations or histories
 * are recorded as findings, yet the row is still sent.
 */
#include "generation/escritores/adiantamento.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/cadastrolido.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"

#include <QDate>

namespace {

using T = PacketFieldType;

// Serves at once as table tag, registry key and finding code, so changing the text changes all
// three.
const QString TagAdiantamento = QStringLiteral("ADIANTAMENTO");
const QString TagDevolucao = QStringLiteral("DEVOLUCAO_ADIANTAMENTO");
const QString TituloMatricula = QStringLiteral("Matrícula do Servidor");
const QString DicaMatricula
    = QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matrícula");

// The bare code "ADIANTAMENTO" serves two checks, told apart by their titles.
const QList<TAchadoEscritor>& achados()
{
    // Built on the first call and kept for the whole run. The code and title pairs here have to
    // match what the mappings pass to RegistrarAchadoDeTitulo; the refund's code carries the
    // suffix ".00001", which its mapping appends in the same way.
    static const QList<TAchadoEscritor> tabela = {
        {TagAdiantamento, QStringLiteral("Histórico do Empenho"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesa > 1 - Empenho")},
        {TagAdiantamento, TituloMatricula, QStringLiteral("E"), DicaMatricula},
        {TagDevolucao + QStringLiteral(".00001"), TituloMatricula, QStringLiteral("E"), DicaMatricula},
    };
    return tabela;
}

// The last day of the run's month; DatFim keeps it as the module's other files read it.
QDate fimDoMes(const TContextoRodada& rod, TContextoArquivo& arq)
{
    const QDate fim = DiasDoMesDaRodada(rod).second;
    // EscritorAdiantamento parses this text back with the same "dd.MM.yyyy" pattern. If the two
    // patterns differed, QDate::fromString would give an invalid date and the limit date would go
    // out empty.
    arq.datFim = fim.toString(QStringLiteral("dd.MM.yyyy"));
    return fim;
}

// The servant's registration: the supplier's, else an error of the row; the history's
// number for the end of the month wins either way.
QString matricula(TServicosEscrita& m, const QString& codigo, const QString& titulo, const QString& empenho)
{
    // Stays empty when both the supplier and the history lack a number; the callers send the row
    // with that empty registration.
    QString r;
    if (EmBranco(texto(m, "MATRICULA")))
        RegistrarAchadoDeTitulo(m, achados(), codigo, titulo,
                                QStringLiteral("Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º ") + empenho
                                    + QLatin1Char(')'),
                                m.Geral().RecNo());
    else
        r = ZerosAEsquerda(texto(m, "MATRICULA").trimmed(), 10);
    // Tested apart from the supplier's number, so a servant with only a historical number still
    // gets the finding above, and the number is sent as well. The cut to ten is made here because
    // the subquery returns the whole column, whereas the supplier's number was already cut by
    // SUBSTRING in the SQL.
    if (!EmBranco(texto(m, "MATRICULA_HIST")))
        r = ZerosAEsquerda(texto(m, "MATRICULA_HIST").trimmed().left(10), 10);
    return r;
}

// Both queries expose NEMPG and ANO, and in the refund query these belong to the original
// commitment, so an advance and its refund get the same process number.
QString processo(const TServicosEscrita& m)
{
    return ProcessoSolicitacao(texto(m, "NEMPG"), texto(m, "ANO"));
}

// The history's number for the end of the month as MATRICULA_HIST; without the history,
// an empty column of that name (DatFim is kept all the same).
QString matriculaHistorica(TServicosEscrita& m, bool historica, QVariantList& p)
{
    if (historica)
        return SqlMatriculaHistorica(m.Rodada(), m.Arquivo(), QStringLiteral("E"), p);
    fimDoMes(m.Rodada(), m.Arquivo());
    // The column must exist even without the history: matricula() reads it by name, and the
    // advance query groups by position, where it is number 5. Being NULL, it leaves the supplier's
    // number in place.
    return QStringLiteral("CAST(NULL AS VARCHAR(20)) AS MATRICULA_HIST");
}

// Every supplier code and partition an advance's commitment can present.
QString codigosDosAdiantamentos(const TContextoRodada& rod)
{
    // Uses the outer query's 'AD' test and partition filter but not its month, so it covers the
    // codes of other months too. It has no placeholder and therefore adds nothing to the bind
    // values.
    return QStringLiteral("SELECT B0.CODIF AS CH_CODIGO, B0.DB AS CH_DB FROM DESPES B0 WHERE B0.TPEM = 'AD'")
           + rod.FiltraDB(QStringLiteral("B0"));
}

} // namespace

// Returns a scalar subquery for a SELECT list and appends one date to p. The caller must place the
// text so that its placeholder comes in the same order as that value, and desfor must be an alias
// that exposes PK_DESFOR. As a side effect it sets arq.datFim.
QString SqlMatriculaHistorica(const TContextoRodada& rod, TContextoArquivo& arq, const QString& desfor, QVariantList& p)
{
    p << fimDoMes(rod, arq);
    // Takes the period that ends soonest on or after the last day of the month. With periods
    // ending 10/03, 30/06 and 31/12, a March run compares with 31/03 and picks the one ending
    // 30/06. The primary key settles equal end dates, so repeated runs choose the same row; with
    // no such period the result is NULL.
    return QStringLiteral("(SELECT FIRST 1 MD.MATRICULA FROM MATRICULA_DESFOR MD WHERE MD.FK_DESFOR = %1.PK_DESFOR "
                          "AND MD.DT_FINAL >= ?")
               .arg(desfor)
           + rod.FiltraDB(QStringLiteral("MD"))
           + QStringLiteral(" ORDER BY MD.DT_FINAL, MD.PK_MATRICULA_DESFOR) AS MATRICULA_HIST");
}

// Field names must match the strings given to Definir in EscritorAdiantamento. The widths 10 of
// PESS_Matricula and 120 of ADTO_Objetivo equal the SUBSTRING lengths in its query, so they change
// together.
const QList<PacketField>& LayoutAdiantamento()
{
    static const QList<PacketField> c = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
                                         {QStringLiteral("PESS_Matricula"), T::String, 10},
                                         {QStringLiteral("ADTO_Tipo"), T::String, 1},
                                         CampoData("ADTO_Data"),
                                         CampoData("ADTO_DataLimite"),
                                         CampoValor("ADTO_Valor"),
                                         {QStringLiteral("ADTO_Objetivo"), T::String, 120},
                                         {QStringLiteral("LEI_Numero"), T::String, 10},
                                         {QStringLiteral("DECR_Numero"), T::String, 10},
                                         {QStringLiteral("ORG_Codigo"), T::String, 2},
                                         {QStringLiteral("UNOR_Codigo"), T::String, 3},
                                         {QStringLiteral("EMP_Numero"), T::String, 11}};
    return c;
}

// The first three fields repeat those of the advance, so a refund carries the same process,
// registration and type columns as the advance it belongs to.
const QList<PacketField>& LayoutDevolucaoAdiantamento()
{
    static const QList<PacketField> c = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
                                         {QStringLiteral("PESS_Matricula"), T::String, 10},
                                         {QStringLiteral("ADTO_Tipo"), T::String, 1},
                                         CampoData("DVADTO_Data"),
                                         {QStringLiteral("DVADTO_TipoDocumento"), T::String, 1},
                                         {QStringLiteral("DVADTO_NumDocumento"), T::String, 10},
                                         CampoValor("DVADTO_Valor")};
    return c;
}

TEscritorTabela EscritorAdiantamento(const TContextoRodada& rodada, const TParametrosDiaria& parametros)
{
    TEscritorTabela e = escritorTabela(TagAdiantamento, LayoutAdiantamento());
    // Copied out of parametros because the query function is stored in the writer and runs later,
    // when the referenced object may be gone.
    const QStringList desdobrosDiaria36 = parametros.desdobrosDiaria36;
    const bool historica = parametros.adiantamentoMatriculaHistorica;
    // The outer GROUP BY and ORDER BY use positions: 1 to 14 are the columns sent or read, 15 is
    // MIN(PK_DESFOR). A column added to the outer SELECT shifts them. PK_DESPES is among the
    // grouped columns, so two advances with equal data are never merged. MATRICULA_HIST is grouped
    // too, so double registrations with different historical numbers stay as separate rows.
    definirConsulta(
        e,
        [desdobrosDiaria36, historica](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                       QVariantList& p) -> QString {
            // Grouped by every column sent: a servant registered twice under the code with one
            // registration is one person, the advance once (its amount not twice); different
            // registrations still give a row each, in the register's order.
            QString sql = QStringLiteral("SELECT X.EMPRESA, X.NEMPG, X.ANO, X.MATRICULA, X.MATRICULA_HIST, X.ADTO_TIPO, "
                                         "X.DATAE, X.VADEM, X.PRODU, X.LEI_NUMERO, X.LEI_ANO, X.ORGAO, X.UNIDADE, "
                                         "X.PK_DESPES, MIN(X.PK_DESFOR) AS PK_DESFOR FROM (SELECT C.EMPRESA, B.NEMPG, "
                                         "EXTRACT(YEAR FROM B.DATAE) AS ANO, "
                                         "SUBSTRING(E.MATRICULA FROM 1 FOR 10) AS MATRICULA, ");
            // Holds the first placeholder of the text when the history is on, so its date must
            // enter p before the values of the join and the month.
            sql += matriculaHistorica(m, historica, p);
            sql += QStringLiteral(", ") + SqlTipoAdiantamento(QStringLiteral("B.CATEC"))
                   + QStringLiteral(", B.DATAE, B.VADEM, SUBSTRING(B.PRODU FROM 1 FOR 120) AS PRODU, ");
            // The advances law in force on the commitment's date: the earliest published.
            const QString lei = QStringLiteral("(SELECT FIRST 1 T.%1 FROM ZOVEV_LEI T WHERE "
                                               "LPAD(SUBSTRING(T.NATUREZA FROM 1 FOR 2), 2, '0') = '09' "
                                               "AND T.LEI_DATAPUBLICACAO <= B.DATAE");
            // Number and year come from separate subqueries, but the same filter and order, with
            // CODIGO settling equal dates, make both read the same law. For laws published in 2005
            // and 2015 and a commitment of 2020, both give the 2005 one. The padding lets a
            // NATUREZA of '9' match '09'.
            for (const char* c : {"LEI_NUMERO", "LEI_ANO"})
                sql += lei.arg(QString::fromLatin1(c)) + rod.FiltraDB(QStringLiteral("T"))
                       + QStringLiteral(" ORDER BY T.LEI_DATAPUBLICACAO, T.CODIGO) AS %1, ").arg(QString::fromLatin1(c));
            // The supplier as "LEFT JOIN DESFOR E ON E.CODIF = B.CODIF AND E.DB = B.DB" gives it,
            // the register read once (it has no index on the code).
            sql += QStringLiteral("C.ORGAO, C.UNIDADE, B.PK_DESPES, E.PK_DESFOR FROM DESPES B")
                   + JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"),
                                    {QStringLiteral("PK_DESFOR"), QStringLiteral("MATRICULA")}, QStringLiteral("E"),
                                    QStringLiteral("B.CODIF"), QStringLiteral("B.DB"), true, codigosDosAdiantamentos(rod),
                                    {}, p)
                   + QStringLiteral(" INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                                    "WHERE B.TPEM = 'AD' AND NOT ")
                   + CondicaoEmpenhoDiaria(QStringLiteral("B"), desdobrosDiaria36) + QStringLiteral(" AND ")
                   + condicaoMes(rod, QStringLiteral("B.DATAE"), p) + rod.FiltraDB(QStringLiteral("B"))
                   + QStringLiteral(") X GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 "
                                    "ORDER BY X.DATAE, X.NEMPG, X.PK_DESPES, 15");
            return sql;
        });
    // Runs with the row already current in m, and reads its columns by the names given in the
    // query.
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString empenho = texto(m, "NEMPG").trimmed();
        // Only records the finding; the mapping goes on and the row is sent with the blank
        // history.
        if (EmBranco(texto(m, "PRODU")))
            RegistrarAchadoDeTitulo(m, achados(), TagAdiantamento, QStringLiteral("Histórico do Empenho"),
                                    QStringLiteral("Histórico do Empenho não pode ser vazia (Empenho n.º ") + empenho
                                        + QLatin1Char(')'),
                                    m.Geral().RecNo());
        const QString servidor = matricula(m, TagAdiantamento, TituloMatricula, empenho);
        // The "09" is the same value the query compares NATUREZA with, so the two must be changed
        // together. The number returned by the check, not the column itself, is what LEI_Numero
        // receives.
        arq.leiNumero = m.VerificarLei(QStringLiteral("LEI"), texto(m, "LEI_NUMERO"), texto(m, "LEI_ANO"),
                                       texto(m, "EMPRESA"), QStringLiteral("09"), true);
        // The limit date is the same for all rows of a run: the end of the month, not a date
        // counted from the advance. A datFim of "31.03.2024" goes out as "31/03/2024".
        const QDate fim = QDate::fromString(arq.datFim, QStringLiteral("dd.MM.yyyy"));
        const int r = saida.appendRow();
        Definir(saida, r, "SOLIC_NumProcesso", processo(m));
        Definir(saida, r, "PESS_Matricula", servidor);
        Definir(saida, r, "ADTO_Tipo", texto(m, "ADTO_TIPO"));
        Definir(saida, r, "ADTO_Data", formatado(QStringLiteral("D"), texto(m, "DATAE"), 0));
        Definir(saida, r, "ADTO_DataLimite", fim.toString(QStringLiteral("dd/MM/yyyy")));
        Definir(saida, r, "ADTO_Valor", formatado(QStringLiteral("V"), texto(m, "VADEM").trimmed(), 2));
        Definir(saida, r, "ADTO_Objetivo", texto(m, "PRODU"));
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
        Definir(saida, r, "ORG_Codigo", texto(m, "ORGAO"));
        Definir(saida, r, "UNOR_Codigo", UnidadeDaDotacao(rod, arq, texto(m, "UNIDADE")));
        // Number 123 of 2024 becomes "000123/2024": six digits, the slash and the year fill the 11
        // characters of EMP_Numero.
        Definir(saida, r, "EMP_Numero", ZerosAEsquerda(empenho, 6) + QLatin1Char('/') + texto(m, "ANO").trimmed());
    };
    return e;
}

// Same pairing as the advance's writer, but with no law, history text or budget unit to send, so
// the only finding its mapping records is the blank registration.
TEscritorTabela EscritorDevolucaoAdiantamento(const TContextoRodada& rodada, const TParametrosDiaria& parametros)
{
    const bool historica = parametros.adiantamentoMatriculaHistorica;
    TEscritorTabela e = escritorTabela(TagDevolucao, LayoutDevolucaoAdiantamento());
    definirConsulta(e,
                    [historica](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                QVariantList& p) -> QString {
                        // Each fragment that binds a value is appended on its own, so the values
                        // follow the text's order.
                        // DISTINCT: a servant registered twice under the code with one registration
                        // is one person, the refund sent once (its amount not twice).
                        QString sql = QStringLiteral("SELECT DISTINCT D.EMPRESA, C.NEMPG, EXTRACT(YEAR FROM C.DATAE) AS ANO, "
                                                     "SUBSTRING(E.MATRICULA FROM 1 FOR 10) AS MATRICULA, ");
                        sql += matriculaHistorica(m, historica, p);
                        // B is the refund and C the commitment it returns money to, found by
                        // PKEMPA within the same partition; C supplies just the number and year.
                        // The inner joins drop a refund that lacks its commitment, supplier or
                        // budget line, while an advance without a supplier is kept. PK_DESPES
                        // keeps two equal refunds apart under DISTINCT, and ABS sends -150.00 as
                        // 150.00.
                        sql += QStringLiteral(", ") + SqlTipoAdiantamento(QStringLiteral("B.CATEC"))
                               + QStringLiteral(", B.NEMPG AS DVADTO_NUMDOCUMENTO, '2' AS DVADTO_TIPODOCUMENTO, B.DATAE, "
                                                "ABS(B.VADEM) AS DVADTO_VALOR, B.PK_DESPES FROM DESPES B "
                                                "INNER JOIN DESPES C ON C.PKEMP = B.PKEMPA AND C.DB = B.DB "
                                                "INNER JOIN DESFOR E ON E.CODIF = B.CODIF AND E.DB = B.DB "
                                                "INNER JOIN DESDIS D ON D.FICHA = B.FICHA AND D.DB = B.DB "
                                                "WHERE B.TPEM = 'DA' AND ");
                        // The month is tested on the refund's date, so an April refund of a March
                        // advance belongs to April's run. With DISTINCT, the ORDER BY columns must
                        // also be in the SELECT list.
                        sql += condicaoMes(rod, QStringLiteral("B.DATAE"), p) + rod.FiltraDB(QStringLiteral("B"))
                               + QStringLiteral(" ORDER BY B.DATAE, B.NEMPG, B.PK_DESPES");
                        return sql;
                    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The refund's own date, not the commitment's, is left in the shared file context.
        arq.dataLanc = texto(m, "DATAE");
        const QString servidor = matricula(m, TagDevolucao + QStringLiteral(".00001"), QString(), texto(m, "NEMPG").trimmed());
        const int r = saida.appendRow();
        Definir(saida, r, "SOLIC_NumProcesso", processo(m));
        Definir(saida, r, "PESS_Matricula", servidor);
        Definir(saida, r, "ADTO_Tipo", texto(m, "ADTO_TIPO"));
        Definir(saida, r, "DVADTO_Data", formatado(QStringLiteral("D"), texto(m, "DATAE"), 0));
        Definir(saida, r, "DVADTO_TipoDocumento", texto(m, "DVADTO_TIPODOCUMENTO"));
        // This is the number of the refund entry itself, while the process number above comes from
        // the original commitment.
        Definir(saida, r, "DVADTO_NumDocumento", texto(m, "DVADTO_NUMDOCUMENTO").trimmed());
        Definir(saida, r, "DVADTO_Valor", formatado(QStringLiteral("V"), texto(m, "DVADTO_VALOR").trimmed(), 2));
    };
    return e;
}

// Stores factories, not finished writers: each writer is built when its factory is called with the
// services of a run. The parameters are captured by value, so the caller's object need not outlive
// this call.
void RegistrarEscritoresAdiantamento(TRegistroEscritores& registro, const TParametrosDiaria& parametros)
{
    registro.Registrar(TagAdiantamento,
                       [parametros](TServicosEscrita& m) { return EscritorAdiantamento(m.Rodada(), parametros); });
    registro.Registrar(TagDevolucao,
                       [parametros](TServicosEscrita& m) { return EscritorDevolucaoAdiantamento(m.Rodada(), parametros); });
}
