/*
 * Works out how far each plan action of one entity was carried out in a period and stores the
 * result as rows of an XML packet file. ApuraPeriodoPPA drives it: the file is made if missing and
 * loaded, a period already there ends the work, otherwise one SQL statement is assembled from
 * three pieces, its rows are appended and the file is saved. An exercise below "2026", compared as
 * text, reads one set of plan tables and a later one reads another. CriteriosPPA makes the same
 * split to report what the plan tables hold, but takes the exercise from CADCLI and not from its
 * caller. The database is only read.
 */
#include "entry/acts/ppaexecucao.h"

#include "entry/acts/aplicacao.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"
#include "app/shared/funcoes.h"
#include "app/shared/pastas.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QFileInfo>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The width is only declared here, as the WIDTH attribute beside SUBTYPE="FixedChar" in the XML.
// ApuraPeriodoPPA cuts its codes to size before storing them.
PacketField texto(const char* nome, int largura)
{
    PacketField f(QLatin1String(nome), PacketFieldType::String, largura);
    f.subtype = QStringLiteral("FixedChar");
    return f;
}

// Written to the file as fieldtype "r8".
PacketField real(const char* nome)
{
    return PacketField(QLatin1String(nome), PacketFieldType::Float);
}

// Keeps a null sum as an empty field instead of 0, so a plan year without a value can be told from
// a planned value of zero.
QVariant numero(const fb::Value& v)
{
    return v.isNull() ? QVariant() : QVariant(v.toDouble());
}

// The bound values every variant starts with: exercise and cut-off date. Every table is kept
// to the session's partition by the dataset layer.
const char* kParametros = "WITH PR AS (SELECT CAST(? AS INTEGER) AS EXERC, CAST(? AS DATE) AS CORTE FROM RDB$DATABASE), ";

// The outer part shared by both variants over the actions' CTE `X`.
const char* kExterna
    = " SELECT X.EMPRESA, X.FUNCAO, X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV, SUM(X.VALOR) AS VALOR, SUM(X.META) AS META, "
      "COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L CROSS JOIN PR "
      "INNER JOIN DESPES E ON E.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
      "WHERE L.DATAE <= PR.CORTE AND D.EMPRESA = X.EMPRESA AND D.FUNCAO = X.FUNCAO AND D.SUBFUNCAO = X.SUBFUNCAO "
      "AND D.PROGRAMA = X.PROGRAMA AND D.PROJATIV = X.PROJATIV), 0) AS LIQUIDADO "
      "FROM X GROUP BY X.EMPRESA, X.FUNCAO, X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV ORDER BY 1, 2, 3, 4";

// Before 2026: the plan's actions of the plan laws in force at the cut-off, 'NV' values of the
// plan year the exercise is, 'IN' with none.
const char* kAte2025
    = "X AS (SELECT A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, P.PROGRAMA, A.PROJATIV, A.TIPO_LANC, C.ANOINI, "
      "SUM(CASE WHEN A.TIPO_LANC <> 'NV' THEN 0 WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) THEN A.ANO1 "
      "WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) + 1 THEN A.ANO2 WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) + 2 THEN A.ANO3 "
      "WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) + 3 THEN A.ANO4 ELSE 0 END) AS VALOR, "
      "SUM(CASE WHEN A.TIPO_LANC <> 'NV' THEN 0 WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) THEN A.META1 "
      "WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) + 1 THEN A.META2 WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) + 2 THEN A.META3 "
      "WHEN PR.EXERC = CAST(C.ANOINI AS INTEGER) + 3 THEN A.META4 ELSE 0 END) AS META "
      "FROM PPA_ACOES A CROSS JOIN PR INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG "
      "INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI "
      "WHERE P.PPA = 'S' AND C.DTLEI <= PR.CORTE AND A.TIPO_LANC IN ('IN', 'NV') AND A.EMPRESA = ? "
      "GROUP BY A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, P.PROGRAMA, A.PROJATIV, A.TIPO_LANC, C.ANOINI)";

// From 2026: the plan's current values of the plan year the exercise is (2026..2029), none after.
const char* kDesde2026 = "X AS (SELECT A.EMPRESA, F.FUNCAO, S.SUBFUNCAO, G.PROGRAMA, J.PROJATIV, "
                         "SUM(CASE PR.EXERC WHEN 2026 THEN A.VLR1_ATU WHEN 2027 THEN A.VLR2_ATU WHEN 2028 THEN A.VLR3_ATU "
                         "WHEN 2029 THEN A.VLR4_ATU END) AS VALOR, "
                         "SUM(CASE PR.EXERC WHEN 2026 THEN A.META1_ATU WHEN 2027 THEN A.META2_ATU WHEN 2028 THEN A.META3_ATU "
                         "WHEN 2029 THEN A.META4_ATU END) AS META "
                         "FROM PLA_PPAACOES A CROSS JOIN PR INNER JOIN TABFUNCAO F ON F.PK_TABFUNCAO = A.FK_TABFUNCAO "
                         "INNER JOIN TABSUBFUNCAO S ON S.PK_TABSUBFUNCAO = A.FK_TABSUBFUNCAO "
                         "INNER JOIN PLA_PPAPROG P ON P.PK_PLA_PPAPROG = A.FK_PLA_PPAPROG "
                         "INNER JOIN TABPROGRAMA G ON G.PK_TABPROGRAMA = P.FK_TABPROGRAMA "
                         "INNER JOIN TABPROJATIV J ON J.PK_TABPROJATIV = A.FK_TABPROJATIV "
                         "WHERE P.PPA = 'S' AND A.EMPRESA = ? "
                         "GROUP BY A.EMPRESA, F.FUNCAO, S.SUBFUNCAO, G.PROGRAMA, J.PROJATIV)";

// Only the presence of a row counts, which is why the callers select FIRST 1 and a constant.
bool existe(TFDConnection& conn, const QString& sql, const QList<fb::Value>& params = {})
{
    return !LinhasConsulta(conn, sql, params).isEmpty();
}

} // namespace

// The text widths (2, 3, 4, 5) are repeated in the calls of `corta` in ApuraPeriodoPPA, so a
// change here has to be made there as well. Readers that take a row by position depend on the
// order: the value is at index 7, the goal at 8 and the two percentages at 9 and 10.
DataPacket PacotePPAExecucao()
{
    return DataPacket({PacketField(QStringLiteral("Empresa"), PacketFieldType::Integer), texto("FN_Codigo", 2),
                       texto("SFN_Codigo", 3), texto("PRG_Codigo", 4), texto("PRAT_Numero", 5), texto("PPA_Exercicio", 4),
                       texto("PPA_Competencia", 2), real("PPA_VALOR"), real("PPA_META"), real("PPAEX_PercMetaFinanceira"),
                       real("PPAEX_PercMetaFisica")});
}

// Folder and name are joined with nothing between them, so the path is right only when
// RetornaDiretorio ends its result with a separator.
QString ArquivoPPAExecucao()
{
    return pastas::RetornaDiretorio(QStringLiteral("D")) + QStringLiteral("PPAExecucao.XML");
}

// Looks only at whether the file exists, not at its contents. Writing unconditionally would wipe
// the periods already stored.
void VerificaArquivoPPA(const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        savePacketFile(PacotePPAExecucao(), arquivo, PacketForm::Utf8);
}

// The day comes from the month's length: "04" of "2026" gives 30 and so 2026-04-30, "08" gives
// 2026-08-31. Text that is no number turns into 0, which makes the QDate invalid.
QDate CortePPA(const QString& periodo, const QString& exercicio)
{
    const int dia = UltimoDiaMesTexto(periodo, exercicio).toInt();
    return QDate(exercicio.toInt(), periodo.toInt(), dia);
}

// A null, zero or negative value gives 0, which also keeps the division from running on zero. The
// result has no ceiling: 250 liquidated of 1000 gives 25, and 1500 of 1000 gives 150.
double PercentualFinanceiroPPA(const QVariant& valor, double liquidado)
{
    const double v = valor.isNull() ? 0.0 : valor.toDouble();
    return v > 0 ? liquidado / v * 100.0 : 0.0;
}

// An empty CADCLI gives an empty text. That sorts below "2026", so CriteriosPPA then takes its
// older branch.
QString ExercicioPPA(TFDConnection& conn)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"));
    q.open();
    return q.isEmpty() ? QString() : q.row(0).value(0).toStringOrEmpty().trimmed();
}

// The period is compared and stored as text, so it has to come with its leading zero: "4" would
// not match rows stored as "04".
ApuracaoPPA ApuraPeriodoPPA(TFDConnection& conn, const QString& arquivo, int entidade, const QString& periodo,
                            const QString& exercicio)
{
    // Has to come before the load, which needs a file to read. When the run then finds no action,
    // the newly created empty file stays.
    VerificaArquivoPPA(arquivo);
    DataPacket p = loadPacketFile(arquivo);
    // The two positions are looked up once, ahead of the loop, and not by name for each row.
    const int fEmpresa = p.requireField(QStringLiteral("Empresa"));
    const int fCompetencia = p.requireField(QStringLiteral("PPA_Competencia"));
    // the rows read are the current ones: deleted rows and prior images are not data
    for (int r = 0; r < p.rowCount(); ++r)
        if (p.value(r, fEmpresa).toInt() == entidade && p.value(r, fCompetencia).toString().trimmed() == periodo)
            return ApuracaoPPA::Existente;

    // The order of the pieces is fixed: the first opens the WITH and defines PR, the second
    // defines X using PR, and the last selects from both. Comparing the exercise as text orders
    // four-digit years as numbers would: "2025" takes the older tables, "2026" the newer.
    const QString sql = QLatin1String(kParametros) + QLatin1String(exercicio < QLatin1String("2026") ? kAte2025 : kDesde2026)
                        + QLatin1String(kExterna);
    // Bound in the order of the question marks in the joined text: exercise and cut-off in PR,
    // then the entity inside X. Either variant of X has exactly one mark, so the same list serves
    // both.
    const QList<fb::Value> params{fb::Value(exercicio.toInt()), fb::Value(CortePPA(periodo, exercicio)), fb::Value(entidade)};
    const QList<QList<fb::Value>> linhas = LinhasConsulta(conn, sql, params);
    // Leaves before the save, so the file keeps what it had.
    if (linhas.isEmpty())
        return ApuracaoPPA::Vazia;
    // Columns 0 to 4 are the entity and the four codes, 5 the value, 6 the goal and 7 the amount
    // liquidated up to the cut-off.
    for (const auto& l : std::as_const(linhas)) {
        // The insert goes in as a logged change, so the saved file tells the row's state and not
        // only its values.
        const int r = p.insertRowLogged();
        p.setValue(r, QStringLiteral("Empresa"), l.value(0).toInt());
        // a code longer than its field is cut to the width
        auto corta = [&](int coluna, int largura) -> QVariant {
            // Trimming comes before the cut, so padding takes none of the width, and a blank code
            // becomes an empty field. The cut follows the SQL grouping: project codes "200111" and
            // "200112" stay two rows although both are stored as "20011".
            const QString t = l.value(coluna).toStringOrEmpty().trimmed().left(largura);
            return t.isEmpty() ? QVariant() : QVariant(t);
        };
        p.setValue(r, QStringLiteral("FN_Codigo"), corta(1, 2));
        p.setValue(r, QStringLiteral("SFN_Codigo"), corta(2, 3));
        p.setValue(r, QStringLiteral("PRG_Codigo"), corta(3, 4));
        p.setValue(r, QStringLiteral("PRAT_Numero"), corta(4, 5));
        p.setValue(r, QStringLiteral("PPA_Exercicio"), exercicio.left(4));
        p.setValue(r, QStringLiteral("PPA_Competencia"), periodo);
        // Kept in a variable because the percentage below needs the same value, null included.
        const QVariant valor = numero(l.value(5));
        p.setValue(r, QStringLiteral("PPA_VALOR"), valor);
        p.setValue(r, QStringLiteral("PPA_META"), numero(l.value(6)));
        // With a value of 1000 and 250 liquidated this stores 25; with a null value it stores 0,
        // not an empty field.
        p.setValue(r, QStringLiteral("PPAEX_PercMetaFinanceira"), PercentualFinanceiroPPA(valor, l.value(7).toDouble()));
        // The physical percentage is not calculated, as the text of CriteriosPPA tells the user;
        // the field is filled with 0 and not left empty.
        p.setValue(r, QStringLiteral("PPAEX_PercMetaFisica"), 0.0);
    }
    // Saved once, after the last row, so a failure in the query or the loop leaves the file on
    // disk as it was.
    savePacketFile(p, arquivo, PacketForm::Utf8);
    return ApuracaoPPA::Calculada;
}

// The checks look at neither the entity nor the cut-off date. A list full of "OK" lines can
// therefore still be followed by a run that finds no action for one entity and period.
QString CriteriosPPA(TFDConnection& conn)
{
    const QString exercicio = ExercicioPPA(conn);
    QString t = QStringLiteral("Critérios para Cálculo das Informações\r\r");
    // Adds to `t` through the reference capture and ends each line with a carriage return alone,
    // the separator used throughout this text.
    auto linha = [&](bool ok, const QString& sim, const QString& nao) { t += (ok ? sim : nao) + QLatin1Char('\r'); };
    if (exercicio < QLatin1String("2026")) {
        linha(existe(conn, QStringLiteral("SELECT FIRST 1 1 FROM PPA_CADASTRO WHERE MODULO = 'PPA'")),
              QStringLiteral("OK - Módulo do PPA"), QStringLiteral("X - Módulo do PPA Não encontrado !"));
        linha(existe(conn, QStringLiteral("SELECT FIRST 1 1 FROM PPA_PROGRAMA WHERE PPA = 'S'")),
              QStringLiteral("OK - Programas do PPA"), QStringLiteral("X - Nenhum Programa do PPA encontrado !"));
        // The same joins and filters as the older variant of the calculation, less its date and
        // entity conditions: an action without its programme or law row does not count.
        linha(existe(conn, QStringLiteral("SELECT FIRST 1 1 FROM PPA_ACOES A INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG "
                                          "INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI "
                                          "WHERE P.PPA = 'S' AND A.TIPO_LANC IN ('IN', 'NV')")),
              QStringLiteral("OK - Ações do PPA"), QStringLiteral("X - Nenhuma Ação dos programas do PPA encontrado !"));
        // The table is joined to itself by CODLEI: A finds a row of the 'PPA' module, B supplies
        // the law number and date under that code.
        TFDQuery q(&conn);
        q.setSQL(QStringLiteral(
            "SELECT FIRST 1 B.LEI, B.DTLEI FROM PPA_CADASTRO A INNER JOIN PPA_CADASTRO B ON B.CODLEI = A.CODLEI "
            "WHERE A.MODULO = 'PPA'"));
        q.open();
        const QString lei = q.isEmpty() ? QString() : q.row(0).value(0).toStringOrEmpty().trimmed();
        const QDate data = q.isEmpty() ? QDate() : q.row(0).value(1).toDate();
        // "OK" needs both the number and a valid date. The next line prints whatever was found, so
        // a missing one shows as a blank after its label.
        t += (!lei.isEmpty() && data.isValid() ? QStringLiteral("OK - Nro/Data da Lei do PPA registrados: ")
                                               : QStringLiteral("X - Nro/Data da Lei do PPA NÃO encontrado: "))
             + QLatin1Char('\r');
        t += QStringLiteral("LEI: ") + lei + QStringLiteral(" / Data da Lei: ")
             + (data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()) + QLatin1Char('\r');
        // The older calculation keeps only laws with DTLEI up to the cut-off. A null date fails
        // that comparison just as a later one does, and the law's actions drop out without a
        // message.
        t += QStringLiteral("Certificar que a data da lei do PPA NÃO esteja em branco e \r");
        t += QStringLiteral("NÃO seja maior que do período indicado ! \r");
        t += QStringLiteral("Obs: O Percentual da Meta Física Não é Calculado !\r");
        return t;
    }
    // The newer calculation does not filter by a law's date, so this branch prints no law number
    // or date.
    linha(existe(conn, QStringLiteral("SELECT FIRST 1 1 FROM AUTORCAM A WHERE A.TIPOLEI = 'PPA' AND A.FASE = 'Aprovada'")),
          QStringLiteral("OK - Módulo do PPA"), QStringLiteral("X - Módulo do PPA Não Encontrado !"));
    linha(existe(conn, QStringLiteral("SELECT FIRST 1 1 FROM PLA_PPAPROG WHERE PPA = 'S'")),
          QStringLiteral("OK - Programas do PPA"), QStringLiteral("X - Nenhum Programa do PPA encontrado !"));
    // Repeats the inner joins of the newer calculation, so an action that lacks its function,
    // subfunction, programme or project row counts as absent in both places.
    linha(existe(conn, QStringLiteral(
                           "SELECT FIRST 1 1 FROM PLA_PPAACOES A INNER JOIN TABFUNCAO F ON F.PK_TABFUNCAO = A.FK_TABFUNCAO "
                           "INNER JOIN TABSUBFUNCAO S ON S.PK_TABSUBFUNCAO = A.FK_TABSUBFUNCAO "
                           "INNER JOIN PLA_PPAPROG P ON P.PK_PLA_PPAPROG = A.FK_PLA_PPAPROG "
                           "INNER JOIN TABPROGRAMA G ON G.PK_TABPROGRAMA = P.FK_TABPROGRAMA "
                           "INNER JOIN TABPROJATIV J ON J.PK_TABPROJATIV = A.FK_TABPROJATIV WHERE P.PPA = 'S'")),
          QStringLiteral("OK - Ações do PPA"), QStringLiteral("X - Nenhuma Ação dos programas do PPA encontrado !"));
    return t;
}

} // namespace orvek::entry
