/*
 * Builds a monthly report from five client datasets, a fixed page layout and callbacks that run
 * while the pages are laid out. The constructor wires queries, datasets, layout and hooks
 * together; Imprimir then checks its input, fills the datasets for the chosen year and period,
 * writes the year-dependent labels into the layout and has the report prepared, shown and
 * published. CdsPrograma drives the print, one row per programme and action. Before an action
 * header prints, CdsProgramaAfterScroll narrows the three figure datasets to that row and
 * recomputes TotalMes and Restante, which later hooks read, so the action header hook has to run
 * before the detail and summary hooks.
 */
#include "annexes/acompanhamento.h"

#include "annexes/layoutanexo.h"
#include "app/relatorio/formato.h"
#include "components/everror.h"
#include "platform/fb/error.h"

#include <exception>

using orvek::app::TClientDataSet;
using namespace orvek::relatorio;

namespace orvek::anexos {

// The place in the plan picks both column names, so they come from the same plan year. The outputs
// are written only on success; on false the caller's strings keep what they held.
bool ColunasMetaDoAno(int ano, QString* quantidade, QString* valor)
{
    // The bounds cover two whole plans of four years. They also keep the subtraction below from
    // going negative, where % would give a place under 1.
    if (ano < 2022 || ano > 2029)
        return false;
    // 2025 gives 3 % 4 + 1 = 4 and so META4_FINAL and ANO4_FINAL; 2026 gives 4 % 4 + 1 = 1 and
    // starts again at META1_FINAL.
    const int lugar = (ano - 2022) % 4 + 1;
    *quantidade = QStringLiteral("META%1_FINAL").arg(lugar);
    *valor = QStringLiteral("ANO%1_FINAL").arg(lugar);
    return true;
}

} // namespace orvek::anexos

namespace {

// The second section of the picture formats negative numbers. Restante needs it once the
// commitments of the year exceed the target.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kSemDespesa = QStringLiteral("Não foram executadas despesas na ação durante o mês corrente.");

// Builds one layout element with position and size in millimetres. The meaning of t depends on the
// type: a label or page number prints it as text, while for the other types it is the name of the
// dataset field to read.
Elemento texto(TipoElemento tipo, const QString& t, double x, double y, double largura, double altura = 4, double pt = 8,
               bool negrito = false)
{
    Elemento e;
    e.tipo = tipo;
    if (tipo == TipoElemento::Rotulo || tipo == TipoElemento::NumeroPagina)
        e.texto = t;
    else
        e.campo = t;
    e.x = x;
    e.y = y;
    e.largura = largura;
    e.altura = altura;
    e.fonte.tamanho = pt;
    e.fonte.negrito = negrito;
    return e;
}

// Takes the element by value and returns the changed copy, so calls can be nested inside a <<
// chain. The name is the key by which the constructor's hooks and Imprimir find the element, so
// renaming it here means renaming it there too.
Elemento nomeado(Elemento e, const QString& nome)
{
    e.nome = nome;
    return e;
}

// Binds an element to a dataset other than the layout's main pipeline. The name has to match one
// given to definePipeline in the constructor.
Elemento noPipeline(Elemento e, const QString& pipeline)
{
    e.pipeline = pipeline;
    return e;
}

// Describes the whole page as data: page header, programme group, action group and a detail band
// holding the sub-report of commitments. Nothing is read from the database here; labels that
// depend on the year, the period or the totals are created with an empty text and a name, and are
// filled by Imprimir or by the hooks.
LayoutRelatorio layoutAcompanhamento()
{
    LayoutRelatorio l;
    l.nome = QStringLiteral("relatorio");
    l.pagina.tamanho = QPageSize::Letter;
    l.pagina.orientacao = QPageLayout::Portrait;
    l.pipeline = QStringLiteral("CdsPrograma");
    // Letter paper is 215.9 mm wide, so with 6.35 mm off each side 203.2 mm remain. Right-hand
    // widths are derived from this value, while the columns of the commitments have fixed
    // positions that must fit in it.
    const double largura = l.tamanhoPaginaMm().width() - 2 * 6.35;
    const QString cab = QString::fromLatin1(orvek::anexos::kPipelineCabecalho);

    Banda h{TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 36};
    Elemento logo = noPipeline(texto(TipoElemento::Imagem, QStringLiteral("LOGO"), 0, 0, 22, 22), QStringLiteral("cdsLOGO"));
    h.elementos << logo;
    h.elementos << noPipeline(texto(TipoElemento::Campo, QStringLiteral("NOME_ENTIDADE"), 25, 0, largura - 60, 5, 10, true),
                              cab)
                << texto(TipoElemento::Rotulo, QStringLiteral("Estado do Mato Grosso"), 25, 5, largura - 60)
                << noPipeline(texto(TipoElemento::Campo, QStringLiteral("ENDERECO_ENTIDADE"), 25, 9, largura - 60), cab)
                << texto(TipoElemento::Rotulo, QStringLiteral("Exercício:"), 25, 13, 16)
                << nomeado(texto(TipoElemento::Rotulo, QString(), 41, 13, 20), QStringLiteral("ppExercicio"))
                << noPipeline(texto(TipoElemento::Campo, QStringLiteral("CNPJ_ENTIDADE"), 65, 13, 60), cab)
                << texto(TipoElemento::Rotulo, QStringLiteral("Relatório Mensal de Acompanhamento dos Programas e Ações"), 0,
                         24, largura, 5, 10, true)
                << texto(TipoElemento::NumeroPagina, QStringLiteral("Página: {N}"), largura - 30, 0, 30)
                << texto(TipoElemento::Rotulo, QStringLiteral("Período:"), 0, 30, 14)
                << nomeado(texto(TipoElemento::Rotulo, QString(), 14, 30, 20), QStringLiteral("ppPeriodo1"))
                << texto(TipoElemento::Rotulo, QStringLiteral(" à "), 34, 30, 6)
                << nomeado(texto(TipoElemento::Rotulo, QString(), 40, 30, 20), QStringLiteral("ppPeriodo2"));
    // Elements are addressed by their order in the chain above, counting the logo as 0: 7 is the
    // report title and 8 the page number. Inserting an element before them shifts these indices.
    h.elementos[7].alinhamento = Qt::AlignHCenter | Qt::AlignVCenter;
    h.elementos[8].alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    l.bandas << h;

    // each programme on a new page, its actions under it
    Grupo programa;
    // This group is added before the action group, which makes it the outer one. Its breaks rely
    // on CdsPrograma being ordered by programme and then action.
    programa.nome = QStringLiteral("ppGroupPrograma");
    programa.campo = QStringLiteral("PROGRAMA");
    programa.novaPagina = true;
    programa.cabecalho.nome = QStringLiteral("ppGroupHeaderPrograma");
    programa.cabecalho.altura = 10;
    // OBJETIVO can hold up to 4000 characters, far more than a 4 mm line takes, hence the estica
    // flag. It sits on the last line of the band, with no element below it to run into.
    Elemento objetivo = texto(TipoElemento::Memo, QStringLiteral("OBJETIVO"), 22, 5, largura - 22);
    objetivo.estica = true;
    programa.cabecalho.elementos << texto(TipoElemento::Rotulo, QStringLiteral("PROGRAMA :"), 0, 0.5, 22, 4, 8, true)
                                 << texto(TipoElemento::Campo, QStringLiteral("PROGRAMA"), 22, 0.5, 12, 4, 8, true)
                                 << texto(TipoElemento::Campo, QStringLiteral("NOME_PROGRAMA"), 35, 0.5, largura - 35, 4, 8,
                                          true)
                                 << texto(TipoElemento::Rotulo, QStringLiteral("Descrição:"), 0, 5, 22) << objetivo;
    l.grupos << programa;

    Grupo acao;
    acao.nome = QStringLiteral("ppGroupAcao");
    acao.campo = QStringLiteral("PROJATIV");
    acao.cabecalho.nome = QStringLiteral("ppGroupHeaderAcao");
    acao.cabecalho.altura = 22;
    Elemento descricao = texto(TipoElemento::Memo, QStringLiteral("DESC_ACAO"), 30, 9, largura - 30);
    descricao.estica = true;
    // QTD_ANO and VALOR_ANO come from CDSValor, while the other fields of this band come from
    // CdsPrograma. They show the right action only because the hook on ppGroupHeaderAcao filters
    // CDSValor before the band prints.
    Elemento qtd = noPipeline(texto(TipoElemento::Campo, QStringLiteral("QTD_ANO"), 55, 13.5, 40), QStringLiteral("CDSValor"));
    qtd.formato = kValor;
    Elemento valor
        = noPipeline(texto(TipoElemento::Campo, QStringLiteral("VALOR_ANO"), 62, 17.5, 40), QStringLiteral("CDSValor"));
    valor.formato = kValor;
    acao.cabecalho.elementos << texto(TipoElemento::Rotulo, QStringLiteral("AÇÃO :"), 4, 0.5, 18, 4, 8, true)
                             << texto(TipoElemento::Campo, QStringLiteral("PROJATIV"), 22, 0.5, 12, 4, 8, true)
                             << texto(TipoElemento::Campo, QStringLiteral("NOME_ACAO"), 35, 0.5, largura - 35, 4, 8, true)
                             << texto(TipoElemento::Rotulo, QStringLiteral("Unidade de Medida :"), 4, 4.5, 30)
                             << texto(TipoElemento::Campo, QStringLiteral("MEDIDA"), 34, 4.5, largura - 34)
                             << texto(TipoElemento::Rotulo, QStringLiteral("Descrição:"), 4, 9, 26) << descricao
                             << nomeado(texto(TipoElemento::Rotulo, QString(), 4, 13.5, 50), QStringLiteral("ppQtdAno")) << qtd
                             << nomeado(texto(TipoElemento::Rotulo, QString(), 4, 17.5, 50), QStringLiteral("ppValorAno"))
                             << texto(TipoElemento::Rotulo, QStringLiteral("R$"), 55, 17.5, 7) << valor;
    l.grupos << acao;

    // the month's commitments of the action, or the message when there are none
    Banda d{TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 6};
    d.elementos << nomeado(texto(TipoElemento::Rotulo, kSemDespesa, 4, 1, largura - 4, 4, 8, true),
                           QStringLiteral("ppMensagem"));
    // The sub-report has its own pipeline and repeats its detail band over the rows of CDSEmpenho
    // that pass the current filter. The shared pointer stored in the element keeps this layout
    // alive after the function returns.
    auto sub = std::make_shared<LayoutRelatorio>();
    sub->pipeline = QStringLiteral("CDSEmpenho");
    // The last column starts at 166 and is 33 wide, ending at 199, just inside the sub-report's
    // width of 203.2 - 4 = 199.2 mm. The detail and summary bands reuse the same column edges, so
    // a moved column has to move in all three.
    Banda t{TipoBanda::Titulo, QStringLiteral("ppTitleEmpenho"), 10};
    t.elementos << texto(TipoElemento::Rotulo,
                         QStringLiteral("Foram executadas as seguintes despesas na ação durante o mês corrente"), 0, 0.5,
                         largura - 4, 4, 8, true)
                << texto(TipoElemento::Rotulo, QStringLiteral("Descrição da Despesa"), 0, 5, 120, 4, 7, true)
                << texto(TipoElemento::Rotulo, QStringLiteral("Data"), 122, 5, 20, 4, 7, true)
                << texto(TipoElemento::Rotulo, QStringLiteral("Empenho"), 144, 5, 20, 4, 7, true)
                << texto(TipoElemento::Rotulo, QStringLiteral("Valor R$"), 166, 5, 33, 4, 7, true);
    t.elementos.last().alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    sub->bandas << t;
    Banda sd{TipoBanda::Detalhe, QStringLiteral("ppDetailEmpenho"), 4.5};
    Elemento desc = texto(TipoElemento::Memo, QStringLiteral("DESC_DESPESA"), 0, 0.5, 120, 3.5, 7);
    desc.estica = true;
    Elemento data = texto(TipoElemento::Campo, QStringLiteral("DATAE"), 122, 0.5, 20, 3.5, 7);
    data.formato = QStringLiteral("dd/mm/yyyy");
    Elemento nempg = texto(TipoElemento::Campo, QStringLiteral("NEMPG"), 144, 0.5, 20, 3.5, 7);
    Elemento vadem = texto(TipoElemento::Campo, QStringLiteral("VADEM"), 166, 0.5, 33, 3.5, 7);
    vadem.formato = kValor;
    vadem.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    sd.elementos << desc << data << nempg << vadem;
    sub->bandas << sd;
    // The two amounts are empty labels, not sums made by the report engine. Their hooks format
    // TotalMes and Restante, which belong to the action whose header was printed last.
    Banda ss{TipoBanda::Sumario, QStringLiteral("ppSummaryEmpenho"), 10};
    ss.elementos << texto(TipoElemento::Rotulo, QStringLiteral("Total executado na ação no mês R$:"), 80, 1, 84, 4, 8, true)
                 << nomeado(texto(TipoElemento::Rotulo, QString(), 166, 1, 33, 4, 8, true), QStringLiteral("ppTotalMes"))
                 << texto(TipoElemento::Rotulo, QStringLiteral("Total restante para empenhar no proximo mês/período R$:"),
                          80, 5.5, 84, 4, 8, true)
                 << nomeado(texto(TipoElemento::Rotulo, QString(), 166, 5.5, 33, 4, 8, true), QStringLiteral("ppRestante"));
    // Indices 0 and 2 are the captions, 1 and 3 the amounts; all four are right-aligned so that
    // each caption ends close to its figure.
    ss.elementos[0].alinhamento = ss.elementos[2].alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    ss.elementos[1].alinhamento = ss.elementos[3].alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    sub->bandas << ss;
    Elemento s;
    s.tipo = TipoElemento::SubRelatorio;
    s.nome = QStringLiteral("ppSubEmpenho");
    s.x = 4;
    s.y = 1;
    s.largura = largura - 4;
    s.sub = sub;
    d.elementos << s;
    l.bandas << d;
    return l;
}

// The rows of one programme and action.
void filtraAcao(TClientDataSet& ds, const fb::Value& programa, const fb::Value& acao)
{
    // The filter outlives this call, so the lambda holds copies of both values instead of
    // references. Both sides are trimmed, since a blank-padded code would otherwise not match the
    // VARCHAR(4) one of CdsPrograma, and a null compares as an empty text.
    ds.setFilter([programa, acao](const orvek::app::DsRowView& r) {
        return r.value(QStringLiteral("PROGRAMA")).toStringOrEmpty().trimmed() == programa.toStringOrEmpty().trimmed()
               && r.value(QStringLiteral("PROJATIV")).toStringOrEmpty().trimmed() == acao.toStringOrEmpty().trimmed();
    });
    ds.setFiltered(true);
    // The filter can leave the cursor on a row of another action. Going to the first row makes the
    // header fields read the current action's targets.
    ds.first();
}

// Adds up one column over the rows the dataset currently exposes, so the filter has to be set
// first. It reads by row index and leaves the cursor where it is. Null amounts are skipped, and
// with no rows the result is a default Decimal.
Decimal soma(TClientDataSet& ds, const QString& campo)
{
    Decimal r;
    const int f = ds.fieldIndex(campo);
    for (int i = 0; i < ds.recordCount(); ++i) {
        const fb::Value v = ds.valueAt(i, f);
        if (!v.isNull())
            r = r + v.toDecimal();
    }
    return r;
}

} // namespace

// The parameter is moved into m_ctx, so the queries take the connection from m_ctx and not from
// contexto. This works because m_ctx is declared before the queries in the class and members are
// initialised in declaration order.
TdmAcompProgAcao::TdmAcompProgAcao(orvek::anexos::ContextoAcompanhamento contexto, QObject* parent)
    : QObject(parent), m_ctx(std::move(contexto)), m_qrPrograma(m_ctx.conexao), m_qrValor(m_ctx.conexao),
      m_qrTot(m_ctx.conexao), m_qrEmpenho(m_ctx.conexao), m_qrLogo(m_ctx.conexao)
{
    setObjectName(QStringLiteral("dmAcompProgAcao"));
    CdsPrograma.setProvider(&m_qrPrograma);
    CDSValor.setProvider(&m_qrValor);
    CDSTotProxPeriodo.setProvider(&m_qrTot);
    CDSEmpenho.setProvider(&m_qrEmpenho);
    m_qrLogo.setSQL(QStringLiteral("SELECT LOGO, MOSTRA FROM LOGO"));
    cdsLOGO.setProvider(&m_qrLogo);
    // The report is given pointers to the datasets of this object. It is the last member declared,
    // so it is destroyed before the datasets it points to.
    m_relatorio = std::make_unique<TRelatorio>(QStringLiteral("relatorio"), layoutAcompanhamento());
    m_relatorio->definePipeline(QStringLiteral("CdsPrograma"), &CdsPrograma);
    m_relatorio->definePipeline(QStringLiteral("CDSValor"), &CDSValor);
    m_relatorio->definePipeline(QStringLiteral("CDSEmpenho"), &CDSEmpenho);
    m_relatorio->definePipeline(QStringLiteral("cdsLOGO"), &cdsLOGO);
    m_relatorio->definePipeline(QString::fromLatin1(orvek::anexos::kPipelineCabecalho), &m_cabecalho);
    // Runs before the action header prints, when CdsPrograma stands on the new action. The hooks
    // below depend on what it sets: the visibility of message and sub-report, and the two totals.
    m_relatorio->antesImprimirBanda(QStringLiteral("ppGroupHeaderAcao"),
                                    [this](ImpressaoBanda&) { CdsProgramaAfterScroll(); });
    m_relatorio->antesImprimirElemento(QStringLiteral("ppMensagem"),
                                       [this](ImpressaoElemento& e) { e.visivel = CDSEmpenho.isEmpty(); });
    m_relatorio->antesImprimirElemento(QStringLiteral("ppSubEmpenho"),
                                       [this](ImpressaoElemento& e) { e.visivel = !CDSEmpenho.isEmpty(); });
    // The text is formatted at the moment of printing, because TotalMes changes from action to
    // action. Setting it once in the layout would repeat one action's figure on all of them.
    m_relatorio->antesImprimirElemento(QStringLiteral("ppTotalMes"),
                                       [this](ImpressaoElemento& e) { e.texto = FormataNumeroPicture(kValor, TotalMes); });
    m_relatorio->antesImprimirElemento(QStringLiteral("ppRestante"),
                                       [this](ImpressaoElemento& e) { e.texto = FormataNumeroPicture(kValor, Restante); });
}

TdmAcompProgAcao::~TdmAcompProgAcao() = default;

// Takes the keys from the current row of CdsPrograma, so it has to be called again after each move
// of that cursor. The filters come first because both totals are summed over the filtered rows.
void TdmAcompProgAcao::CdsProgramaAfterScroll()
{
    const fb::Value programa = CdsPrograma.value(QStringLiteral("PROGRAMA"));
    const fb::Value acao = CdsPrograma.value(QStringLiteral("PROJATIV"));
    for (TClientDataSet* ds : {&CDSEmpenho, &CDSTotProxPeriodo, &CDSValor})
        filtraAcao(*ds, programa, acao);
    // each action's own total: the month's commitments of this action only
    TotalMes = soma(CDSEmpenho, QStringLiteral("VADEM"));
    // The year's target less what was committed from 1 January to the end of the period. With a
    // target of 60,000.00 and 4,000.00 committed so far, 56,000.00 is left, whatever part of it
    // fell in the printed month.
    Restante = soma(CDSValor, QStringLiteral("VALOR_ANO")) - soma(CDSTotProxPeriodo, QStringLiteral("SOMA_VADEM_GERAL"));
}

void TdmAcompProgAcao::Imprimir()
{
    // Without an exercicio callback the text is empty, the conversion fails and the year is
    // refused with the same warning as one outside the plan.
    const QString Y = m_ctx.exercicio ? m_ctx.exercicio() : QString();
    bool ok = false;
    const int ano = Y.toInt(&ok);
    QString quantidade, valor;
    // the plan's target columns exist for these exercises only
    if (!ok || !orvek::anexos::ColunasMetaDoAno(ano, &quantidade, &valor)) {
        if (m_ctx.aviso)
            m_ctx.aviso(QStringLiteral("O Relatório de Acompanhamento dos Programas e Ações abrange os exercícios de 2022 a 2029 "
                                       "(exercício aberto: \"%1\").")
                            .arg(Y));
        return;
    }
    // A bad period or entity throws here, outside the try block further down, so it reaches the
    // caller as an exception and not as a warning. At this point no dataset has been closed or
    // reopened.
    const QDate dt1 = QDate::fromString(_DT1, QStringLiteral("dd.MM.yyyy"));
    const QDate dt2 = QDate::fromString(_DT2, QStringLiteral("dd.MM.yyyy"));
    if (!dt1.isValid() || !dt2.isValid())
        throw EEvError(QStringLiteral("Período inválido: \"%1\" a \"%2\".").arg(_DT1, _DT2));
    bool okEnt = false;
    // An empty code counts as 0, which means all entities. " 1 " is trimmed to 1, and a text that
    // is not a number raises the error below instead of silently printing all entities.
    const int entidade = _CodEmp.trimmed().isEmpty() ? 0 : _CodEmp.trimmed().toInt(&okEnt);
    if (!_CodEmp.trimmed().isEmpty() && !okEnt)
        throw EEvError(QStringLiteral("Entidade inválida: \"%1\".").arg(_CodEmp));
    // Exercises from 2026 on read the PLA_ tables of the plan, earlier ones the PPA_ tables. The
    // same flag picks the list procedure, the plan query and the source of the action's
    // description.
    const bool plano2026 = ano >= 2026;

    // the year's targets from the plan's action list
    const QString lista = plano2026 ? QStringLiteral("PLA_PPA_LISTA_ACOES") : QStringLiteral("PPA_LISTA_ACOES");
    CDSValor.close();
    // Column and procedure names cannot be bound as parameters, so they are joined into the text;
    // they come from ColunasMetaDoAno and the two constants above. The grouping gives one row per
    // programme and action, with 0 where the targets are null.
    CDSValor.setCommandText(QStringLiteral("SELECT P.PROGRAMA, P.PROJATIV, CAST(COALESCE(SUM(P.") + quantidade
                            + QStringLiteral("), 0) AS NUMERIC(18, 2)) AS QTD_ANO, CAST(COALESCE(SUM(P.") + valor
                            + QStringLiteral("), 0) AS NUMERIC(18, 2)) AS VALOR_ANO FROM ") + lista
                            + QStringLiteral("('A', :DT2TXT) P GROUP BY 1, 2"));
    // The procedure receives the period's end as text in the DD.MM.YYYY form, not as a date.
    CDSValor.setParam(QStringLiteral("DT2TXT"), fb::Value(_DT2));
    CDSValor.open();

    // For entity 0 the condition is left out altogether, which sums the commitments of all
    // entities. The joins and conditions are shared by the two queries below, so the month's list
    // and the year's sum choose their commitments by the same rules and differ only in the dates.
    const QString entidadeCond = entidade != 0 ? QStringLiteral(" AND D.EMPRESA = :EMPRESA") : QString();
    const QString empenhos = QStringLiteral(" FROM DESPES E JOIN TABCATEC T ON T.PK_TABCATEC = E.FK_TABCATEC "
                                            "JOIN DESDIS D ON D.PK_DESDIS = E.FK_DESDIS "
                                            "WHERE (D.EXTRA = 'N' OR D.EXTRA IS NULL) AND E.DATAE BETWEEN :INICIO AND :FIM")
                             + entidadeCond;
    CDSTotProxPeriodo.close();
    CDSTotProxPeriodo.setCommandText(
        QStringLiteral("SELECT CAST(SUM(E.VADEM) AS NUMERIC(18, 2)) AS SOMA_VADEM_GERAL, D.PROGRAMA, D.PROJATIV") + empenhos
        + QStringLiteral(" GROUP BY 2, 3"));
    // The range starts on 1 January and not on the period's first day: for March 2026 it runs from
    // 01.01.2026 to 31.03.2026. Restante subtracts this sum from the whole year's target.
    CDSTotProxPeriodo.setParam(QStringLiteral("INICIO"), fb::Value(QDate(ano, 1, 1)));
    CDSTotProxPeriodo.setParam(QStringLiteral("FIM"), fb::Value(dt2));
    CDSTotProxPeriodo.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
    CDSTotProxPeriodo.open();

    CDSEmpenho.close();
    // Only the period itself is read here. The order by programme, action, date and commitment
    // number is the order in which the lines print.
    CDSEmpenho.setCommandText(
        QStringLiteral("SELECT D.PROGRAMA, D.PROJATIV, CAST(T.NOME AS VARCHAR(60)) AS NOME, E.DATAE, E.NEMPG, E.VADEM, "
                       "CAST(SUBSTRING(E.PRODU FROM 1 FOR 600) AS VARCHAR(600)) AS DESC_DESPESA, "
                       "CAST(SUM(E.VADEM) AS NUMERIC(18, 2)) AS SOMA_VADEM")
        + empenhos + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 4, 5"));
    CDSEmpenho.setParam(QStringLiteral("INICIO"), fb::Value(dt1));
    CDSEmpenho.setParam(QStringLiteral("FIM"), fb::Value(dt2));
    CDSEmpenho.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
    CDSEmpenho.open();

    // the plan's actions and the allocations' programmes and actions, one row each
    QString plano;
    // Both variants return the same seven columns in the same order, because the result is joined
    // by UNION with the allocations, which matches columns by position. The aliases given here
    // name the columns for the outer SELECT. The older tables are joined by code together with DB,
    // and IS NOT DISTINCT FROM lets a null DB match a null one.
    if (plano2026)
        plano = QStringLiteral(
            "SELECT P.PROGRAMA, J.PROJATIV, P.NOME AS NOME_PROGRAMA, J.NOME AS NOME_ACAO, "
            "CAST(SUBSTRING(J.DESCRICAO_DET FROM 1 FOR 4000) AS VARCHAR(4000)) AS DESC_ACAO, "
            "CAST(U.DESCRICAO AS VARCHAR(100)) AS MEDIDA, CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 4000) AS VARCHAR(4000)) AS OBJETIVO "
            "FROM PLA_PPAACOES A "
            "JOIN PLA_PPAPROG G ON G.PK_PLA_PPAPROG = A.FK_PLA_PPAPROG "
            "JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = G.FK_TABPROGRAMA "
            "JOIN TABPROJATIV J ON J.PK_TABPROJATIV = A.FK_TABPROJATIV "
            "LEFT JOIN PPA_CADUNIMEDIDA U ON U.PK_PPA_CADUNIMEDIDA = A.FK_TABUNIDADE");
    else
        plano = QStringLiteral("SELECT P.PROGRAMA, J.PROJATIV, P.NOME AS NOME_PROGRAMA, J.NOME AS NOME_ACAO, "
                               "CAST(J.DESCR AS VARCHAR(4000)) AS DESC_ACAO, CAST(U.DESCRICAO AS VARCHAR(100)) AS MEDIDA, "
                               "CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 4000) AS VARCHAR(4000)) AS OBJETIVO "
                               "FROM PPA_ACOES A "
                               "JOIN PPA_PROGRAMA G ON G.CODPROG = A.CODPROG AND G.DB IS NOT DISTINCT FROM A.DB "
                               "JOIN TABPROGRAMA P ON P.PROGRAMA = G.PROGRAMA AND P.DB IS NOT DISTINCT FROM A.DB "
                               "JOIN TABPROJATIV J ON J.PROJATIV = A.PROJATIV AND J.DB IS NOT DISTINCT FROM A.DB "
                               "LEFT JOIN PPA_CADUNIMEDIDA U ON U.PK_PPA_CADUNIMEDIDA = A.CODCADUNIMEDIDA");
    const QString descricaoAlocacao
        = plano2026 ? QStringLiteral("CAST(SUBSTRING(J.DESCRICAO_DET FROM 1 FOR 4000) AS VARCHAR(4000))")
                    : QStringLiteral("CAST(J.DESCR AS VARCHAR(4000))");
    // Brings in actions that have a budget allocation but no entry in the plan. The unit is a
    // typed null, so it keeps the column's place and type in the UNION.
    const QString alocacoes
        = QStringLiteral("SELECT P.PROGRAMA, J.PROJATIV, P.NOME, J.NOME, ") + descricaoAlocacao
          + QStringLiteral(", CAST(NULL AS VARCHAR(100)), CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 4000) AS VARCHAR(4000)) "
                           "FROM DESDIS D "
                           "JOIN TABPROGRAMA P ON P.PROGRAMA = D.PROGRAMA AND P.DB IS NOT DISTINCT FROM D.DB "
                           "JOIN TABPROJATIV J ON J.PROJATIV = D.PROJATIV AND J.DB IS NOT DISTINCT FROM D.DB "
                           "WHERE D.EXTRA = 'N'");
    // an action in both sources prints once, with the plan's unit ("UNIDADE" without one)
    CdsPrograma.close();
    // UNION alone leaves two rows for an action whose texts differ between the sources. Grouping
    // by the two codes merges them, and MAX ignores nulls: "FAMÍLIA ATENDIDA" and null give
    // "FAMÍLIA ATENDIDA", null alone gives "UNIDADE". The final order keeps the actions of a
    // programme together, as the page groups need.
    CdsPrograma.setCommandText(
        QStringLiteral(
            "SELECT CAST(PROGRAMA AS VARCHAR(4)) AS PROGRAMA, CAST(PROJATIV AS VARCHAR(4)) AS PROJATIV, "
            "CAST(MAX(NOME_PROGRAMA) AS VARCHAR(120)) AS NOME_PROGRAMA, CAST(MAX(NOME_ACAO) AS VARCHAR(120)) AS NOME_ACAO, "
            "MAX(DESC_ACAO) AS DESC_ACAO, CAST(COALESCE(MAX(MEDIDA), 'UNIDADE') AS VARCHAR(100)) AS MEDIDA, "
            "MAX(OBJETIVO) AS OBJETIVO FROM (")
        + plano + QStringLiteral(" UNION ") + alocacoes + QStringLiteral(") GROUP BY 1, 2 ORDER BY 1, 2"));
    CdsPrograma.open();

    // The labels have to be set before prepara builds the pages. replace works on a copy, because
    // _DT1 and _DT2 must keep their dots for GerarPortal: "01.03.2026" prints as "01/03/2026".
    if (Elemento* e = m_relatorio->layout().elemento(QStringLiteral("ppPeriodo1")))
        e->texto = QString(_DT1).replace(u'.', u'/');
    if (Elemento* e = m_relatorio->layout().elemento(QStringLiteral("ppPeriodo2")))
        e->texto = QString(_DT2).replace(u'.', u'/');
    if (Elemento* e = m_relatorio->layout().elemento(QStringLiteral("ppExercicio")))
        e->texto = Y;
    if (Elemento* e = m_relatorio->layout().elemento(QStringLiteral("ppQtdAno")))
        e->texto = QStringLiteral("Quantidade para o ano de ") + Y + QStringLiteral(" :");
    if (Elemento* e = m_relatorio->layout().elemento(QStringLiteral("ppValorAno")))
        e->texto = QStringLiteral("Valor para o ano de ") + Y + QStringLiteral(" :");

    // From here on a failure ends in a warning instead of an exception. The steps run in sequence,
    // so if preparing or showing the report throws, nothing is published.
    try {
        // Without the callback an empty header is used and the report still prints. Entity 0 is
        // passed on as it is, so the callback decides which header stands for all entities.
        const orvek::app::CabecalhoEntidade c
            = m_ctx.retornaEntidade ? m_ctx.retornaEntidade(entidade) : orvek::app::CabecalhoEntidade{};
        orvek::anexos::PreencheCabecalho(m_cabecalho, c);
        m_relatorio->relogio = m_ctx.agora;
        m_relatorio->prepara();
        if (m_ctx.visualizar)
            m_ctx.visualizar(*m_relatorio);
        GerarPortal();
    } catch (const EEvError& e) {
        if (m_ctx.aviso)
            m_ctx.aviso(QStringLiteral("Erro ao gerar o relatório de acompanhamento de Programas e Ações: ") + e.message());
    } catch (const fb::Error& e) {
        // Handlers are tried in order, so the two types that offer message() stand before the
        // general one, whose what() is read as UTF-8.
        if (m_ctx.aviso)
            m_ctx.aviso(QStringLiteral("Erro ao gerar o relatório de acompanhamento de Programas e Ações: ") + e.message());
    } catch (const std::exception& e) {
        if (m_ctx.aviso)
            m_ctx.aviso(QStringLiteral("Erro ao gerar o relatório de acompanhamento de Programas e Ações: ")
                        + QString::fromUtf8(e.what()));
    }
}

// Hands the prepared report to the salvaWeb callback and does nothing when there is none. The
// pointer is only lent, as m_relatorio keeps ownership. Imprimir calls this after prepara; the
// period goes out with its dots, as in "01.03.2026 A 31.03.2026".
void TdmAcompProgAcao::GerarPortal()
{
    if (m_ctx.salvaWeb)
        m_ctx.salvaWeb(_CodEmp, QStringLiteral("PROGACAO"), m_relatorio.get(), _DT1 + QStringLiteral(" A ") + _DT2,
                       QStringLiteral("Acompanhamento Programas e Acoes"), QStringLiteral("12527_PRPJ"));
}
