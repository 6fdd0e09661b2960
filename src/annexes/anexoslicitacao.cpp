/*
 * Opens the data and builds the print layout for the bidding and contract annexes XVI to XIX. For
 * each annex, one function runs an SQL query over a date span into a client dataset, and its
 * partner lays out columns whose field names must match that query's column aliases. Each query
 * sorts first by the field its layout groups on, so the rows of one group arrive together. The
 * layouts start as flat tables, then have columns moved into a group header and second lines
 * stacked under existing fields. The small text functions turn periods, modality codes and the
 * combined XIX key into printable text.
 */
#include "annexes/anexoslicitacao.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/objetosproprios.h"
#include "components/everror.h"

#include <QHash>

namespace orvek::anexos {

using namespace relatorio;

namespace {

// The court's modality texts by ESPECIETCE (codes 11, 16 and 18 have none).
const QHash<int, QString>& textosModalidade()
{
    // Built once, on the first call, and kept for the life of the program, so callers may hold the
    // returned reference.
    static const QHash<int, QString> t = [] {
        const char* const textos[][2] = {
            {"0", "Planejamento de PPP/Concessão Comum (RN TCE/MT 10/2020, Art. 3º, §3º)"},
            {"1", "Convite para compras e serviços"},
            {"2", "Convite para obras, serviços de engenharia ou materiais para obras/manutenção"},
            {"3", "Tomada de preço para compras e serviços"},
            {"4", "Tomada de preço para obras, serviços de engenharia ou materiais para obras/manutenção"},
            {"5", "Concorrência para compras e serviços"},
            {"6", "Concorrência para obras, serviços de engenharia ou materiais para obras/manutenção"},
            {"7", "Leilão eletrônico"},
            {"8", "Dispensa de licitação"},
            {"9", "Inexigibilidade de Licitação"},
            {"10", "Concurso"},
            {"12", "Pregão presencial (Bens e serviços comuns)"},
            {"13", "Pregão eletrônico (Bens e serviços comuns)"},
            {"14", "Concorrência para Vendas/Concessão"},
            {"15", "Credenciamento"},
            {"17", "Adesão a registro de preços (não participante) ou participação em registro e preços de outros órgãos"},
            {"19", "Dispensa para Desincorporação de Bens"},
            {"20", "Dispensa de Licitação para Vendas/Concessão"},
            {"21", "Pregão para Vendas"},
            {"22", "Participação(carona) em Leilão de Outros Órgãos"},
            {"23", "Adesão à ata de registro de preço(carona) ou participação em pregões eletrônicos de outros órgãos"},
            {"24", "RDC - Regime diferenciado de Contratação"},
            {"25", "Adesão à ata de registro de preço(carona) ou participação em concorrência pública de outros órgãos"},
            {"26", "Pregão presencial para obras, serviços de engenharia ou materiais para obras/manutenção"},
            {"27", "Pregão eletrônico para obras, serviços de engenharia ou materiais para obras/manutenção"},
            {"28", "Chamamento público para parceria com organização da sociedade civil"},
            {"29", "Concurso de projetos para parceria com OSCIP"},
            {"30", "Manifestação de interesse"},
            {"31", "Concorrência para celebração de PPP - concessão patrocinada ou administrativa"},
            {"32", "Dispensa de licitação para obras, serviços de engenharia ou materiais para obras/manutenção"},
            {"33", "Licitação pública internacional para serviços e bens(BID/BIRD)"},
            {"34", "Licitação pública internacional para obras(BID/BIRD)"},
            {"35", "Licitação pública nacional para serviços e bens(BID/BIRD)"},
            {"36", "Licitação pública nacional para obras(BID/BIRD)"},
            {"37", "Comparação de preços para serviços e bens(BID/BIRD)"},
            {"38", "Comparação de preços para obras(BID/BIRD)"},
            {"39", "Contratação direta(BID/BIRD)"},
            {"40", "Seleção e contratação de consultoria(BID/BIRD)"},
            {"41", "Dispensa de chamamento público para parceria com organização da sociedade civil"},
            {"42", "Inexigibilidade de chamamento público para parceria com organização da sociedade civil"},
            {"43", "Dispensa de licitação para obras, serviços, bens e insumos para enfrentamento do COVID19"},
            {"44", "Inexigibilidade para obras, serviços, bens e insumos para enfrentamento do COVID19"},
            {"45", "Pregão eletrônico para obras, serviços, bens e insumos para enfrentamento do COVID19"},
            {"46", "Pregão presencial para obras, serviços, bens e insumos para enfrentamento do COVID19"},
            {"47", "Chamamento Público para obras, serviços, bens e insumos para enfrentamento do COVID19"},
            {"48",
             "Adesão à ata de registro de preço (carona) decorrente de licitação disciplinada pelo Regime Diferenciado de Contratação"},
            {"49", "Concorrência para Concessão Comum"},
            {"50", "Diálogo Competitivo para Concessão Comum"},
            {"51", "Diálogo competitivo (Contratação de PPP) Lei n. 11079/2004"},
            {"52", "Diálogo competitivo (Concessão de serviço público) Lei n. 8987/1995"},
            {"53", "Pregão presencial (Serviços comuns de engenharia)"},
            {"54", "Pregão eletrônico (Serviços comuns de engenharia)"},
            {"55", "Concorrência presencial (Obra)"},
            {"56", "Concorrência presencial (Serviços de engenharia)"},
            {"57", "Concorrência presencial (Concessão de serviço público) Lei n. 8987/1995"},
            {"58", "Concorrência presencial (Contratação de PPP) Lei n. 11079/2004"},
            {"59", "Concorrência eletrônica (Bens e serviços especiais)"},
            {"60", "Concorrência eletrônica (Obra)"},
            {"61", "Concorrência eletrônica (Serviços de engenharia)"},
            {"62", "Concorrência eletrônica (Concessão de serviço público) Lei n. 8987/1995"},
            {"63", "Concorrência eletrônica (Contratação de PPP) Lei n. 11079/2004"},
            {"64", "Concorrência presencial (Bens e serviços especiais)"},
            {"65", "Leilão presencial"},
            {"66", "Licitação Pública Presencial (Lei 13303/2016-Art 17)"},
            {"67", "Pré-qualificação permanente (Lei 13303/2016-Art 63)"},
            {"68", "Cadastramento (Lei 13303/2016-Art 63)"},
            {"69", "Sistema de registro de preços (Lei 13303/2016-Art 63)"},
            {"70", "Catálogo eletrônico de padronização (Lei 13303/2016-Art 63)"},
            {"71", "Dispensa de Licitação (Eletrônica)"},
            {"72", "Inexigibilidade (eletrônico)"},
        };
        // Codes become integers and texts are read as UTF-8 because they carry accents. A new row
        // needs a code not used above, as insert() replaces the text of a repeated one.
        QHash<int, QString> h;
        for (const auto& par : textos)
            h.insert(QString::fromLatin1(par[0]).toInt(), QString::fromUtf8(par[1]));
        return h;
    }();
    return t;
}

// The part after the semicolon formats negative amounts, which keep two decimals and a leading
// minus.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");
// The separator between the two halves of the XIX key. AbreAnexoXIX writes it into the SQL and
// TipoAlteracaoXIX and ContratoOriginalXIX search for it, so the three must keep using this one
// constant.
const QString kBrancosXIX = QString(31, u' ');

// Shorthand for one column; without the optional arguments it is unformatted, left-aligned and not
// a memo. In each of the four layouts below the widths add up to 284.3 (XVI: 85 + 26 + 55 +
// 118.3), so widening one column means narrowing another.
ColunaAnexo col(const char* titulo, const char* campo, double largura, const QString& formato = {},
                Qt::Alignment a = Qt::AlignLeft, bool memo = false)
{
    return ColunaAnexo{QString::fromUtf8(titulo), QString::fromLatin1(campo), largura, formato, a, memo};
}

// Completes the query with the entity condition (only when one is chosen), the partition and
// the grouping and order (fim), binds the span and the entity and opens.
void abre(app::TClientDataSet& cds, QString sql, const PedidoAnexoPeriodo& p, const QString& condicaoEntidade,
          const QString& fim)
{
    // Entity 0 means all entities. The condition is joined with AND, so the text passed in must
    // already end inside its WHERE clause, and the condition must name :EMPRESA itself.
    if (p.entidade != 0)
        sql += QStringLiteral(" AND ") + condicaoEntidade;
    // The blank keeps the ORDER BY or GROUP BY from running into the last word of the condition.
    sql += u' ' + fim;
    // The dataset may still hold an earlier run, so it is closed before its command and parameters
    // change.
    cds.close();
    cds.setCommandText(sql);
    cds.setParam(QStringLiteral("DE"), fb::Value(p.periodo.de));
    cds.setParam(QStringLiteral("ATE"), fb::Value(p.periodo.ate));
    cds.setParam(QStringLiteral("EMPRESA"), fb::Value(p.entidade));
    cds.open();
}

// The commitment as "number/year" (empty without one).
const char* const kEmpenhoAno = "CAST(B.NEMPG || '/' || EXTRACT(YEAR FROM B.DATAE) AS VARCHAR(20))";

} // namespace

// Turns a start month and a typed end month of the same year into a first and a last day, both
// included, as the queries use BETWEEN. Throws EEvError when the typed month is unusable or lies
// before the start month.
PeriodoAnexo PeriodoDoSpan(int ano, int mesAtual, const QString& MesAte)
{
    // Blanks around the number are accepted; an empty text, letters or a number outside 1 to 12
    // are refused with the typed text in the message.
    bool ok = false;
    const int ate = MesAte.trimmed().toInt(&ok);
    if (!ok || ate < 1 || ate > 12)
        throw EEvError(QStringLiteral("Mês até inválido: \"%1\".").arg(MesAte));
    if (ate < mesAtual)
        throw EEvError(QStringLiteral("O Mês até deve ser igual ou posterior ao Mês de."));
    // The last day is found by stepping to the first of the next month and one day back, which
    // covers leap years and December: 2024 with months 1 and "2" gives 01/01/2024 to 29/02/2024,
    // and "12" ends on 31/12.
    return {QDate(ano, mesAtual, 1), QDate(ano, ate, 1).addMonths(1).addDays(-1)};
}

// Gives "Mês/Ano: 03/2024" for a single month and "Mês/Ano: 01/2024 até Mês/Ano: 03/2024" for a
// longer span.
QString RotuloPeriodo(const PeriodoAnexo& p)
{
    auto mesAno = [](const QDate& d) -> QString {
        return QStringLiteral("Mês/Ano: ") + QString::number(d.month()).rightJustified(2, u'0') + u'/'
               + QString::number(d.year());
    };
    // Comparing the months alone is enough for periods from PeriodoDoSpan, which lie within one
    // year.
    if (p.de.month() == p.ate.month())
        return mesAno(p.de);
    return mesAno(p.de) + QStringLiteral(" até ") + mesAno(p.ate);
}

// Gives an empty text for a code that is not a number or is not in the table; AbreAnexoXVI relies
// on this to leave such rows unfilled. " 08 " is read as 8 and gives "Dispensa de licitação".
QString TextoModalidadeTCE(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    // The ok test matters because a failed toInt() yields 0, and 0 is a real code in the table: an
    // empty code would otherwise print the text of code 0.
    return ok ? textosModalidade().value(c) : QString();
}

// Takes the left half of the XIX key: "ADITAMENTO Nº 2", 31 blanks and "45/2023" give "ADITAMENTO
// Nº 2". A key without the blanks is returned whole, trimmed.
QString TipoAlteracaoXIX(const QString& chave)
{
    const qsizetype i = chave.indexOf(kBrancosXIX);
    return (i < 0 ? chave : chave.left(i)).trimmed();
}

// Takes the right half of the same key, "45/2023" in that example, or an empty text when the
// blanks are missing. Trimming also removes blanks left over when the run is longer than 31.
QString ContratoOriginalXIX(const QString& chave)
{
    const qsizetype i = chave.indexOf(kBrancosXIX);
    return i < 0 ? QString() : chave.mid(i + kBrancosXIX.size()).trimmed();
}

// Moves the detail elements that print one of camposCabecalho into a new group header and leaves
// the others in the detail band. With repetePrimeira the others are also copied into the header,
// so the group's first row can print there beside the key. The returned reference holds only until
// l.grupos changes again.
Grupo& AgrupaAnexo(LayoutRelatorio& l, const QString& nomeGrupo, const QString& campoGrupo,
                   const QStringList& camposCabecalho, bool repetePrimeira)
{
    // The layout must already have a detail band, since its height and elements are the source of
    // the group header.
    Banda* d = l.banda(TipoBanda::Detalhe);
    Grupo g;
    g.nome = nomeGrupo;
    g.campo = campoGrupo;
    g.cabecalho.nome = nomeGrupo;
    // The header starts as tall as the detail band because moved elements keep their positions.
    // Fields stacked later by EmpilhaCampo enlarge each band on its own.
    g.cabecalho.altura = d->altura;
    QList<Elemento> resto;
    for (const Elemento& e : std::as_const(d->elementos)) {
        if (camposCabecalho.contains(e.campo, Qt::CaseInsensitive)) {
            g.cabecalho.elementos << e;
            continue;
        }
        resto << e;
        if (repetePrimeira) {
            Elemento c = e;
            // The suffix keeps the copy's name apart from the detail element it came from, so the
            // two can be looked up separately.
            c.nome += u'G';
            g.cabecalho.elementos << c;
        }
    }
    // The band is replaced only after the loop, which is still reading the old list.
    d->elementos = resto;
    l.grupos << g;
    return l.grupos.last();
}

// Adds a second line under a field: wherever campoAcima prints, in bands and group headers alike,
// a copy printing campo is placed just below it. Position, width and font come from the upper
// element. Call it after AgrupaAnexo when the new field should follow the upper one into the
// header.
void EmpilhaCampo(LayoutRelatorio& l, const QString& campoAcima, const QString& campo, bool memo)
{
    auto empilha = [&](Banda& b) {
        // Copies are collected apart and appended after the loop, as growing b.elementos while
        // walking it would invalidate the iteration.
        QList<Elemento> novos;
        for (const Elemento& e : std::as_const(b.elementos)) {
            // Sums over the same field are skipped, so a total does not gain a second line.
            if (e.campo.compare(campoAcima, Qt::CaseInsensitive) != 0 || e.tipo == TipoElemento::Soma)
                continue;
            Elemento n = e;
            n.campo = campo;
            // Swaps the field part of the name and keeps what follows it: under DTPUB,
            // "ppDTPUBXVI" drops 2 + 5 characters, leaving "XVI", and becomes "ppDTREALXVI". A
            // trailing G from AgrupaAnexo survives the same way. Unnamed elements stay unnamed.
            n.nome = e.nome.isEmpty() ? QString() : QStringLiteral("pp") + campo + e.nome.mid(2 + campoAcima.size());
            // Leaves a gap of 0.5 between the lines: an element at 1 with height 4 puts the new
            // one at 5.5, and the band grows to at least 10.
            n.y = e.y + e.altura + 0.5;
            n.tipo = memo ? TipoElemento::Memo : TipoElemento::Campo;
            n.estica = memo;
            // The copied format belongs to the upper field and may not suit the new one; a caller
            // that needs a format sets it afterwards, as LayoutAnexoXVI does for DTREAL.
            n.formato.clear();
            // A memo keeps only the horizontal part of the alignment; the vertical part is
            // dropped.
            if (memo)
                n.alinhamento = e.alinhamento & Qt::AlignHorizontal_Mask;
            novos << n;
            b.altura = qMax(b.altura, n.y + n.altura + 0.5);
        }
        b.elementos << novos;
    };
    for (Banda& b : l.bandas)
        empilha(b);
    // Group headers live in l.grupos rather than l.bandas, so they need their own pass.
    for (Grupo& g : l.grupos)
        empilha(g.cabecalho);
}

namespace {

// One group per key: the header prints the key's columns beside the group's first row, the
// detail band (renamed, as the print frame counts its rows) only the further rows.
void AgrupaComPrimeiraLinha(LayoutRelatorio& l, const char* cabecalho, const char* detalhe, const QString& chave,
                            const QStringList& camposChave)
{
    // The rename comes second because AgrupaAnexo finds the detail band by its type and copies its
    // elements; the new name does not affect the group.
    AgrupaAnexo(l, QString::fromLatin1(cabecalho), chave, camposChave, true);
    l.banda(TipoBanda::Detalhe)->nome = QString::fromLatin1(detalhe);
}

} // namespace

// --- XVI: bids opened in the span ------------------------------------------------------------

namespace {

// The order of a bid's publications: by date and hour. The hour is read where the bids'
// publications keep one (PUBLICLIC.HORAPUB); without it, by date alone; the key orders a tie.
QString ordemPublicacoes(app::TClientDataSet& cds)
{
    // The dataset needs its provider set before this runs; without a provider or connection the
    // column cannot be checked and the order falls back to date and key.
    app::TFDConnection* conexao = cds.provider() ? cds.provider()->connection() : nullptr;
    const bool hora = conexao && app::TemColuna(conexao->attachment(), QStringLiteral("PUBLICLIC"), QStringLiteral("HORAPUB"));
    return hora ? QStringLiteral("P.DTPUB, P.HORAPUB, P.CODPUBL") : QStringLiteral("P.DTPUB, P.CODPUBL");
}

} // namespace

void AbreAnexoXVI(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p)
{
    // The same order goes into both publication subqueries, so DTPUB and TIPOPUBL come from the
    // same publication row.
    const QString ordem = ordemPublicacoes(cds);
    // COALESCE guards each part because joining with NULL makes the whole SQL text NULL, which
    // would blank the group key. With manual numbering, ESPECIETCE_NRO is preferred and NUMPRO is
    // the fallback, as in "Pregão - 12/2024 NRO:7".
    const QString modalidade = p.numeracaoManual
                                   ? QStringLiteral("COALESCE(A.LICIT, '') || ' - ' || COALESCE(A.PROCLIC, '') || ' NRO:' || "
                                                    "COALESCE(A.ESPECIETCE_NRO, CAST(A.NUMPRO AS VARCHAR(12)), '')")
                                   : QStringLiteral("COALESCE(A.LICIT, '') || ' - ' || COALESCE(A.PROCLIC, '')");
    // the earliest publication of the bid gives the notice date and the outlet
    QString sql
        = QStringLiteral("SELECT CAST(") + modalidade
          + QStringLiteral(
                " AS VARCHAR(100)) AS MODALIDADE, A.ESPECIETCE, CAST(NULL AS VARCHAR(200)) AS MODALIDADETCE, "
                "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = A.NUMLIC AND P.DB IS NOT DISTINCT FROM A.DB "
                "ORDER BY %1) AS DTPUB, "
                "(SELECT FIRST 1 P.NOMPUBL FROM PUBLICLIC P WHERE P.NUMLIC = A.NUMLIC AND P.DB IS NOT DISTINCT FROM A.DB "
                "ORDER BY %1) AS TIPOPUBL, "
                "A.DISCR, A.DTREAL, CAST(A.DATAE AS DATE) AS DATAE, A.NUMLIC "
                "FROM CADLIC A WHERE CAST(A.DATAE AS DATE) BETWEEN :DE AND :ATE")
                .arg(ordem);
    // bids without an entity belong to every entity
    abre(cds, sql, p, QStringLiteral("(A.EMPRESA = :EMPRESA OR A.EMPRESA IS NULL)"),
         QStringLiteral("ORDER BY 1, A.DATAE, A.NUMLIC"));
    // The query returns MODALIDADETCE as an empty VARCHAR(200) column, and this pass fills it from
    // the code in ESPECIETCE. Rows with an unknown code keep NULL.
    for (int i = 0; i < cds.recordCount(); ++i) {
        cds.setRecNo(i);
        const QString texto = TextoModalidadeTCE(cds.value(QStringLiteral("ESPECIETCE")).toStringOrEmpty());
        if (texto.isEmpty())
            continue;
        cds.edit();
        cds.setValue(QStringLiteral("MODALIDADETCE"), fb::Value(texto));
        cds.post();
    }
    // The posted texts become part of the loaded data instead of staying behind as pending
    // changes, and the cursor goes back to the first row for the reader.
    cds.mergeChangeLog();
    cds.first();
}

LayoutRelatorio LayoutAnexoXVI()
{
    LayoutRelatorio l = LayoutAnexo(
        {QStringLiteral("XVI"), 16},
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais relativas aos Procedimentos Licitatórios Abertos")},
        {col("Modalidade e Nº Procedimento", "MODALIDADE", 85),
         col("Data Publ. Edital\nData Realização", "DTPUB", 26, kData, Qt::AlignHCenter),
         col("Veículo Comunicação", "TIPOPUBL", 55, {}, Qt::AlignLeft, true),
         col("Objeto", "DISCR", 118.3, {}, Qt::AlignLeft, true)},
        QStringLiteral("anexoXVI"));
    // Only the modality moves to the header; dates, outlet and object stay in the detail band, one
    // row per bid.
    AgrupaAnexo(l, QStringLiteral("ppGroupHeaderBand1"), QStringLiteral("MODALIDADE"), {QStringLiteral("MODALIDADE")}, false);
    // MODALIDADE now sits in the group header, so the court's text is stacked there, as a memo
    // because it can be long, while DTREAL goes under DTPUB in the detail.
    EmpilhaCampo(l, QStringLiteral("MODALIDADE"), QStringLiteral("MODALIDADETCE"), true);
    EmpilhaCampo(l, QStringLiteral("DTPUB"), QStringLiteral("DTREAL"));
    // EmpilhaCampo cleared the format, so the date mask is set again here, using the name it
    // derived.
    if (Elemento* e = l.elemento(QStringLiteral("ppDTREALXVI")))
        e->formato = kData;
    // Sets the weight both ways: the bid's own label becomes bold and the court's text, which
    // copied its font, does not.
    for (Elemento& e : l.grupos.first().cabecalho.elementos)
        e.fonte.negrito = e.campo == QLatin1String("MODALIDADE");
    return l;
}

// --- XVII: bids homologated in the span, one group per bid with its winners -------------------

void AbreAnexoXVII(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p)
{
    // Yields one row per bid and winning supplier, summing that supplier's items: 10 at 5.00 and 2
    // at 3.50 give 57.00. SUBSTRING cuts the label to the 100 characters the cast allows. IS NOT
    // DISTINCT FROM lets rows join when DB is NULL on both sides, which a plain equals would drop.
    QString sql = QStringLiteral(
        "SELECT CAST(SUBSTRING(COALESCE(L.LICIT, '') || '-' || COALESCE(L.PROCLIC, '') || ' NRO:' || COALESCE(CAST(L.NUMPRO AS VARCHAR(12)), '') "
        "FROM 1 FOR 100) AS VARCHAR(100)) AS MODALIDADE, CAST(L.DTHOM AS DATE) AS DTHOM, L.DISCR AS OBJETO, F.INSMF, F.NOME, "
        "CAST('X' AS VARCHAR(1)) AS VENCEDOR, CAST(SUM(P.QUAN1 * P.VAUN1) AS NUMERIC(18, 2)) AS VALOR_VENCEDOR "
        "FROM CADPRO P "
        "JOIN CADEST E ON E.PK_CADEST = P.FK_CADEST "
        "JOIN DESFOR F ON F.CODIF = P.CODIF AND F.DB IS NOT DISTINCT FROM P.DB "
        "JOIN CADLIC L ON L.NUMLIC = P.NUMLIC AND L.DB IS NOT DISTINCT FROM P.DB "
        "WHERE P.SUBEM = 1 AND L.DTADJ IS NOT NULL AND CAST(L.DTHOM AS DATE) BETWEEN :DE AND :ATE");
    // The GROUP BY positions cover the six columns before the sum, so a new column in the SELECT
    // means renumbering here. Unlike in XVI, bids without an entity drop out once one is chosen.
    abre(cds, sql, p, QStringLiteral("L.EMPRESA = :EMPRESA"), QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 4, 2"));
}

LayoutRelatorio LayoutAnexoXVII()
{
    LayoutRelatorio l = LayoutAnexo(
        {QStringLiteral("XVII"), 17},
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas aos Procedimentos Licitatórios Homologados")},
        {col("Modalidade e N.º Procedimento", "MODALIDADE", 60, {}, Qt::AlignLeft, true),
         col("Data Homologação", "DTHOM", 22, kData, Qt::AlignHCenter), col("Objeto", "OBJETO", 82, {}, Qt::AlignLeft, true),
         col("CNPJ/Identificação Participantes", "INSMF", 64), col("Vencedor", "VENCEDOR", 16, {}, Qt::AlignHCenter),
         col("Valor Proposta Vencedora (R$)", "VALOR_VENCEDOR", 40.3, kValor, Qt::AlignRight)},
        QStringLiteral("anexoXVII"));
    // the bid and its first winner in the header, the further suppliers in the detail
    AgrupaComPrimeiraLinha(l, kCabecalhoGrupoXVII, kDetalheXVII, QStringLiteral("MODALIDADE"),
                           {QStringLiteral("MODALIDADE"), QStringLiteral("DTHOM"), QStringLiteral("OBJETO")});
    // INSMF is in the detail and, as a copy, in the header, so the supplier's name appears under
    // both.
    EmpilhaCampo(l, QStringLiteral("INSMF"), QStringLiteral("NOME"));
    return l;
}

// --- XVIII: contracts signed in the span with their commitments -------------------------------

void AbreAnexoXVIII(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p)
{
    // The left joins keep a contract that has no commitment, supplier or bid, with those columns
    // empty. A contract with several commitments gives one row for each, and the layout prints its
    // own data once. kEmpenhoAno refers to DESPES by the alias B, so that alias must stay.
    QString sql
        = QStringLiteral("SELECT DISTINCT A.CODIGO AS CONTRATO, A.DTASSI AS DATA_CONTRATO, C.NOME AS CREDOR, A.OBJETI AS OBJETO, "
                         "A.VALCON AS VALOR, A.VIGENF AS VIGENCIA, ")
          + QLatin1String(kEmpenhoAno)
          + QStringLiteral(" AS EMPENHO, B.VADEM AS VALOR_EMPENHO, D.PROCLIC AS NUMERO_LICITACAO, B.CONVENIO, B.NEMPG "
                           "FROM CONTRATOS A "
                           "LEFT JOIN DESPES B ON B.CONTRATO = A.CODIGO AND B.DB IS NOT DISTINCT FROM A.DB "
                           "LEFT JOIN DESFOR C ON C.CODIF = A.CODIF AND C.DB IS NOT DISTINCT FROM A.DB "
                           "LEFT JOIN CADLICITACAO D ON D.NUMLIC = A.FK_CADLICITACAO "
                           "WHERE A.DTASSI BETWEEN :DE AND :ATE");
    // Sorts by contract, then NEMPG, then the number/year text. NEMPG is not a column of the
    // layout; it is selected so that position 11 can sort on it.
    abre(cds, sql, p, QStringLiteral("A.EMPRESA = :EMPRESA"), QStringLiteral("ORDER BY 1, 11, 7"));
}

LayoutRelatorio LayoutAnexoXVIII()
{
    LayoutRelatorio l = LayoutAnexo(
        {QStringLiteral("XVIII"), 18},
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Contratos e Instrumentos Congêneres")},
        {col("Nº Contrato", "CONTRATO", 24), col("Data", "DATA_CONTRATO", 18, kData, Qt::AlignHCenter),
         col("Credor\nObjeto", "CREDOR", 84), col("Valor Contrato R$", "VALOR", 26, kValor, Qt::AlignRight),
         col("Data Vig.", "VIGENCIA", 18, kData, Qt::AlignHCenter), col("N.º NE/ANO", "EMPENHO", 24, {}, Qt::AlignHCenter),
         col("Valor NE (R$)", "VALOR_EMPENHO", 26, kValor, Qt::AlignRight),
         col("Proc. Licit.", "NUMERO_LICITACAO", 24, {}, Qt::AlignHCenter),
         col("Nº Convênio", "CONVENIO", 40.3, QStringLiteral("#000000"), Qt::AlignHCenter)},
        QStringLiteral("anexoXVIII"));
    // the contract and its first commitment in the header, the further commitments in the detail
    AgrupaComPrimeiraLinha(l, kCabecalhoGrupoXVIII, kDetalheXVIII, QStringLiteral("CONTRATO"),
                           {QStringLiteral("CONTRATO"), QStringLiteral("DATA_CONTRATO"), QStringLiteral("CREDOR"),
                            QStringLiteral("VALOR"), QStringLiteral("VIGENCIA")});
    // Stacked after grouping, OBJETO follows CREDOR into the header only. Stacked before, it would
    // have stayed in the detail, as it is not among the key columns, and repeated with each
    // further commitment.
    EmpilhaCampo(l, QStringLiteral("CREDOR"), QStringLiteral("OBJETO"), true);
    return l;
}

// --- XIX: contract amendments dated in the span -----------------------------------------------

void AbreAnexoXIX(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p)
{
    // CHAVE joins the amendment and contract numbers around the blank run. The fixed text takes 14
    // characters and the blanks 31, leaving 55 of the 100 for both numbers. An amendment must have
    // its contract to appear, while commitment and supplier may be absent. MOTIVO is cut at 4000
    // characters to fit its cast.
    QString sql
        = QStringLiteral("SELECT DISTINCT F.INSMF, F.NOME, "
                         "CAST('ADITAMENTO Nº ' || COALESCE(A.TERMO, '') || '")
          + kBrancosXIX
          + QStringLiteral("' || COALESCE(A.CONTRATO, '') AS VARCHAR(100)) AS CHAVE, "
                           "CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR 4000) AS VARCHAR(4000)) AS MOTIVO, A.DTLAN AS VIGENCIADE, "
                           "A.DATAENCERRAMENTO AS VIGENCIAATE, A.VALOR, ")
          + QLatin1String(kEmpenhoAno)
          + QStringLiteral(" AS EMPENHO, B.NEMPG "
                           "FROM CONTRATOSADITAMENTO A "
                           "JOIN CONTRATOS C ON C.PK_CONTRATOS = A.FK_CONTRATOS "
                           "LEFT JOIN DESPES B ON B.CONTRATO = A.CONTRATO AND B.DB IS NOT DISTINCT FROM A.DB "
                           "LEFT JOIN DESFOR F ON F.PK_DESFOR = C.FK_CODIF "
                           "WHERE A.DTLAN BETWEEN :DE AND :ATE");
    // The amendment's entity is that of its contract. Rows sort by key, start date and NEMPG,
    // which is selected for this order alone.
    abre(cds, sql, p, QStringLiteral("C.EMPRESA = :EMPRESA"), QStringLiteral("ORDER BY 3, 5, 9"));
}

LayoutRelatorio LayoutAnexoXIX()
{
    LayoutRelatorio l
        = LayoutAnexo({QStringLiteral("XIX"), 19},
                      {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Alterações Contratuais")},
                      {col("Tipo Alteração/N.º", "CHAVE", 40), col("N.º Contrato Original", "CHAVE", 28, {}, Qt::AlignHCenter),
                       col("Motivo Alteração", "MOTIVO", 70, {}, Qt::AlignLeft, true),
                       col("Vigência\nDe:", "VIGENCIADE", 19, kData, Qt::AlignHCenter),
                       col("Vigência\nAté:", "VIGENCIAATE", 19, kData, Qt::AlignHCenter),
                       col("Valor R$", "VALOR", 26, kValor, Qt::AlignRight), col("Fornecedor", "INSMF", 58.3),
                       col("N.º NE", "EMPENHO", 24, {}, Qt::AlignHCenter)},
                      QStringLiteral("anexoXIX"));
    // both key columns print CHAVE: each takes its half
    Banda* d = l.banda(TipoBanda::Detalhe);
    // Names go by column order, the first CHAVE column being the amendment and the next the
    // contract. This must happen before grouping, because AgrupaAnexo moves both elements out of
    // the detail band.
    int n = 0;
    for (Elemento& e : d->elementos)
        if (e.campo == QLatin1String("CHAVE"))
            e.nome = n++ == 0 ? QStringLiteral("ppTipoAlteracaoXIX") : QStringLiteral("ppContratoOriginalXIX");
    // Nothing is repeated in the header here, so the detail keeps only EMPENHO and lists all
    // commitments of the amendment, the first included.
    AgrupaAnexo(l, QStringLiteral("ppGroupHeaderBand9"), QStringLiteral("CHAVE"),
                {QStringLiteral("CHAVE"), QStringLiteral("MOTIVO"), QStringLiteral("VIGENCIADE"),
                 QStringLiteral("VIGENCIAATE"), QStringLiteral("VALOR"), QStringLiteral("INSMF")},
                false);
    // INSMF has moved to the header, so the supplier's name prints once per amendment.
    EmpilhaCampo(l, QStringLiteral("INSMF"), QStringLiteral("NOME"));
    return l;
}

} // namespace orvek::anexos
