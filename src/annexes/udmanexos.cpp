/*
 * Prints the month's annexes: each print member here fills a Moldura with a report, its element
 * names and a closure that loads the rows, and hands it to imprime. That function loads a stored
 * layout if the Moldura allows it, checks month, year and entity, sets the labels, runs the
 * closure, fills the header and prepares the report, in that order. Closures may therefore count
 * on checked arguments and may still change texts in the layout. The header dataset m_cabecalho is
 * shared by the reports and refilled for each print. Five reports are built in the constructor;
 * those kept by Roman numeral and the veracity statement are built on first use and kept
 * afterwards.
 */
#include "annexes/udmanexos.h"

#include "annexes/anexoscontabeis.h"
#include "annexes/anexosperiodo.h"
#include "annexes/anexoxxxi.h"
#include "annexes/detalhamento.h"
#include "annexes/layoutanexo.h"
#include "annexes/anexosprevidencia.h"
#include "annexes/justificativa.h"
#include "annexes/membrosdigitacao.h"
#include "annexes/termo.h"
#include "annexes/udmrelatorios.h"
#include "annexes/veracidade.h"
#include "app/relatorio/formato.h"
#include "app/classecadcli.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/fdconnection.h"
#include "app/ordemcriacao.h"
#include "app/shared/funcoes.h"
#include "components/everror.h"
#include "platform/fb/error.h"

#include <exception>

using orvek::anexos::ColunaAnexo;
using orvek::anexos::ContextoAnexos;
using orvek::anexos::NomesAnexo;
using orvek::app::TClientDataSet;
using orvek::relatorio::TRelatorio;

namespace {

// Indexed by month number less one, so 3 gives "Marco" and 13 the last entry; MesExtenso checks
// the range 1 to 13 before it reads. The entries are read with fromLatin1, so an accented letter
// saved here in UTF-8 would come out as two characters.
const char* const kMesExtenso[] = {"Janeiro", "Fevereiro", "Marco",   "Abril",    "Maio",     "Junho",    "Julho",
                                   "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro", "Dec.Terc."};

// The same names go to LayoutAnexo, which builds the elements, and into the Moldura, through which
// imprime finds them again. Using different names in the two places would leave the month line,
// the dates and the signature regions unset.
const NomesAnexo kNomesXX{QStringLiteral("XX"), 20};

// The column widths add up to 22 + 18 + 40 + 40 + 70 + 30 + 24 + 18 + 22.3 = 284.3, which is what
// a 297 mm wide page leaves after two margins of 6.35. A wider column has to take its space from
// another one.
orvek::relatorio::LayoutRelatorio layoutAnexoXX()
{
    const Qt::Alignment esq = Qt::AlignLeft;
    const Qt::Alignment dir = Qt::AlignRight;
    const Qt::Alignment cen = Qt::AlignHCenter;
    const QString data = QStringLiteral("dd/mm/yyyy");
    // The second value of each column is a field name and must equal a column or alias of the
    // SELECT in ImprimirAnexoXX. The last argument is the pipeline name, which the constructor
    // repeats when it attaches m_cdsAnexoXX.
    return orvek::anexos::LayoutAnexo(
        kNomesXX, {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Convênios")},
        {
            ColunaAnexo{QStringLiteral("Nº Convênio"), QStringLiteral("NUMCONV"), 22, QStringLiteral("#000000"), cen, false},
            ColunaAnexo{QStringLiteral("Data"), QStringLiteral("DATA"), 18, data, cen, false},
            ColunaAnexo{QStringLiteral("Convenente"), QStringLiteral("CONVENENTE"), 40, {}, esq, true},
            ColunaAnexo{QStringLiteral("Concedente"), QStringLiteral("CONCEDENTE"), 40, {}, esq, true},
            ColunaAnexo{QStringLiteral("Objeto"), QStringLiteral("OBJETO"), 70, {}, esq, true},
            ColunaAnexo{QStringLiteral("Área de Aplicação"), QStringLiteral("AREA"), 30, {}, esq, true},
            ColunaAnexo{QStringLiteral("Valor Total R$"), QStringLiteral("VALOR"), 24, QStringLiteral("#,0.00;-#,0.00"), dir,
                        false},
            ColunaAnexo{QStringLiteral("Dt. Vigência"), QStringLiteral("VIGENCIA"), 18, data, cen, false},
            ColunaAnexo{QStringLiteral("Prazo Prestação\nDadire"), QStringLiteral("PRAZO"), 22.3, {}, esq, true},
        },
        QStringLiteral("anexoXX"));
}

// A field of a dataset built in memory (numbers with two decimals).
orvek::app::DsField campoMemoria(const char* nome, fb::SqlType tipo, int tamanho = 0)
{
    orvek::app::DsField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.size = tamanho;
    // An Integer field such as TAG or SEQ keeps scale 0; a Numeric one gets 2 whatever the caller
    // passes as tamanho, which goes to the size alone.
    f.scale = tipo == fb::SqlType::Numeric ? 2 : 0;
    return f;
}

// The first part is a word here and not a numeral, so the default error text would read "Anexo
// Termo"; ImprimirTermo sets descricao to avoid that.
const NomesAnexo kNomesTermo{QStringLiteral("Termo"), 40};

// Portrait, the statement in the detail band; the closing line with the city over the
// treasurer's note and the signatures.
orvek::relatorio::LayoutRelatorio layoutTermo()
{
    using namespace orvek::relatorio;
    // No columns are passed below, because the statement is running text: the detail band gets a
    // single memo in place of column fields.
    orvek::anexos::OpcoesLayoutAnexo o;
    o.orientacao = QPageLayout::Portrait;
    o.linhaAnexo = false;
    LayoutRelatorio l = orvek::anexos::LayoutAnexo(kNomesTermo, {QStringLiteral("Termo de Verificação de Saldo")}, {},
                                                   QStringLiteral("cdsTermo"), o);
    l.nome = QStringLiteral("RelTermo");
    // The width between the margins, 6.35 on either side; on an A4 portrait page this is 210 -
    // 12.7 = 197.3. The positions in the closing lines below are derived from it.
    const double largura = l.tamanhoPaginaMm().width() - 2 * 6.35;
    // Builds a text block over the full width, 12 high and aligned to the top; the caller gives
    // its name, its text and its distance from the top of the band.
    auto memo = [&](const QString& nome, const QString& texto, double y) {
        Elemento e;
        e.tipo = TipoElemento::Memo;
        e.nome = nome;
        e.x = 0;
        e.y = y;
        e.largura = largura;
        e.altura = 12;
        e.texto = texto;
        e.fonte.tamanho = 10;
        e.alinhamento = Qt::AlignLeft | Qt::AlignTop;
        return e;
    };
    Banda* d = l.banda(TipoBanda::Detalhe);
    // The assignment replaces whatever the band held. The text keeps its tags, and the name
    // ppMemo1 is the one the constructor's print hook is registered for: renaming it here alone
    // would print the raw tags.
    d->elementos = {memo(QStringLiteral("ppMemo1"), orvek::anexos::ModeloTermo(), 2)};
    // Tags become longer text when printed, <saldocaixa> for instance a figure followed by its
    // words, so this block must be able to outgrow its height of 12. The treasurer's memo below
    // does not get this setting.
    d->elementos.first().estica = true;
    // The memo starts at 2 and is 12 high, so it ends at 14 and 2 remain below it.
    d->altura = 16;

    // The summary band has to take three more lines above the signatures: the closing sentence at
    // 3, the city and date at 12, and the treasurer's note at 22.
    Banda* s = l.banda(TipoBanda::Sumario);
    for (Elemento& e : s->elementos) {
        if (e.tipo == TipoElemento::Regiao) {
            // The signature blocks move down by 24, the same amount by which the band's height
            // grows at the end; the two numbers must change together or the blocks no longer fit
            // as before.
            e.y += 24;
        } else if (e.nome == kNomesTermo.dataHoje() || e.nome == kNomesTermo.ultimoDia()) {
            // Today's date and the month's last day are put on the same spot, which works because
            // imprime shows one and hides the other. With a width of 197.3 they start at 78.65 and
            // run to the right margin.
            e.y = 12;
            e.x = largura / 2 - 20;
            e.largura = largura / 2 + 20;
            e.alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
            e.fonte.tamanho = 10;
        }
    }
    Elemento verdade;
    verdade.texto = QStringLiteral("Por ser verdade, firmamos o presente.");
    verdade.x = 0;
    verdade.y = 3;
    verdade.largura = largura;
    verdade.altura = 5;
    verdade.fonte.tamanho = 10;
    // Copying the closing sentence takes over its height and font size; the name, text, position,
    // width and alignment are then set anew.
    Elemento cidade = verdade;
    cidade.nome = QStringLiteral("ppCidadeTermo");
    // Empty until ImprimirTermo writes the city and a comma into the element of this name.
    cidade.texto.clear();
    cidade.y = 12;
    // The city is right-aligned and ends 1 mm before the date begins, at 77.65 against 78.65 on a
    // width of 197.3, so the two elements read as one line, "city, date".
    cidade.largura = largura / 2 - 21;
    cidade.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    s->elementos << verdade << cidade << memo(QStringLiteral("ppMemo2"), orvek::anexos::ModeloTermoTesoureiro(), 22);
    s->altura += 24;
    return l;
}

const NomesAnexo kNomesXXXI{QStringLiteral("XXXI"), 31};

// The amount columns of annex XXXI, in print order.
const char* const kValoresXXXI[] = {"ORC1", "ARR1", "DIFMAIS1", "DIFMENOS1", "ORC2", "ARR2", "DIFMAIS2", "DIFMENOS2"};

// The element mesAno() is renamed to ppBimestre31 in here, which puts it out of reach of imprime:
// its "Mês/Ano" text finds no element, and the query of ImprimirAnexo10 writes the period line.
// The pipeline, the dataset and the report carry the number 10 although the annex is XXXI; the
// constructor must pass the same pipeline name, "anexo10".
orvek::relatorio::LayoutRelatorio layoutAnexoXXXI()
{
    using namespace orvek::relatorio;
    const QString valor = QStringLiteral("#,0.00;-#,0.00");
    // Paired by index with kValoresXXXI: four columns for the bimester, then the same four for the
    // year. Moving a title without its field would label the wrong amount.
    const char* const titulos[]
        = {"Orçada\nno Bim",   "Arrecadada\nno Bim",   "Diferença\npara Mais", "Diferença\npara Menos",
           "Orçada\nno Exerc", "Arrecadada\nno Exerc", "Diferença\npara Mais", "Diferença\npara Menos"};
    QList<ColunaAnexo> colunas{{QStringLiteral("Código"), QStringLiteral("CODRE"), 42, {}, Qt::AlignLeft, false},
                               {QStringLiteral("T I T U L O S"), QStringLiteral("NOME"), 82, {}, Qt::AlignLeft, true}};
    // The grid is 42 + 82 + 8 × 20 = 284 wide. The total cells further down repeat these three
    // widths, so a change here must be made there too.
    for (int i = 0; i < 8; ++i)
        colunas.append({QString::fromUtf8(titulos[i]), QString::fromLatin1(kValoresXXXI[i]), 20, valor, Qt::AlignRight, false});
    orvek::anexos::OpcoesLayoutAnexo o;
    // Switched off since the titles passed below already bring their own annex line.
    o.linhaAnexo = false;
    LayoutRelatorio l = orvek::anexos::LayoutAnexo(
        kNomesXXXI, {QStringLiteral("A N E X O   XXXI"), QStringLiteral("COMPARATIVO DA RECEITA ORCADA COM A ARRECADADA")},
        colunas, QStringLiteral("anexo10"), o);
    // the period line says the exercise and the bimester
    if (Elemento* e = l.elemento(kNomesXXXI.mesAno()))
        e->nome = QStringLiteral("ppBimestre31");

    // What the summary already holds moves down by 6 to free a strip for the grand totals, and the
    // band grows by the same 6 at the end.
    Banda* s = l.banda(TipoBanda::Sumario);
    for (Elemento& e : s->elementos)
        e.y += 6;
    // Serves twice: as the label that spans the first two columns, and as the pattern from which
    // the eight amount cells are copied. The inset of 0.7 on either side gives a width of 124 -
    // 1.4 = 122.6.
    Elemento total;
    total.texto = QStringLiteral("T O T A L  G E R A L");
    total.x = 0.7;
    total.y = 0.8;
    total.largura = 42 + 82 - 1.4;
    total.altura = 4;
    total.fonte.tamanho = 7;
    total.fonte.negrito = true;
    s->elementos << total;
    // Each cell sits under its amount column: the first starts at 124.7, the last at 264.7, and
    // both are 18.6 wide.
    for (int i = 0; i < 8; ++i) {
        Elemento t = total;
        t.texto.clear();
        // The name is "ppTot" plus the field, as in ppTotORC1. ImprimirAnexo10 builds the names by
        // the same rule to write the totals in as text, for the report does no summing here.
        t.nome = QStringLiteral("ppTot") + QString::fromLatin1(kValoresXXXI[i]);
        t.x = 42 + 82 + i * 20 + 0.7;
        t.largura = 20 - 1.4;
        t.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
        s->elementos << t;
    }
    s->altura += 6;
    return l;
}

const NomesAnexo kNomesI{QStringLiteral("I"), 1};

// Annex I: a framed block of labelled lines per person.
orvek::relatorio::LayoutRelatorio layoutAnexoI()
{
    using namespace orvek::relatorio;
    // No columns are given, as a person prints as a block of nine lines one below the other and
    // not as a table row.
    LayoutRelatorio l
        = orvek::anexos::LayoutAnexo(kNomesI, {QStringLiteral("Cadastro dos Responsáveis")}, {}, QStringLiteral("anexoI"));
    const double largura = l.tamanhoPaginaMm().width() - 2 * 6.35;
    // Pairs of printed label and field name. The label may have accents and is read as UTF-8; the
    // field is plain ASCII and must match an alias of the SELECT in ImprimirAnexoI, as with
    // "FILIAÇÃO" and FILIACAO.
    const char* const linhas[][2] = {{"NOME", "NOME"},
                                     {"CARGO", "CARGO"},
                                     {"RG", "RG"},
                                     {"CPF", "CPF"},
                                     {"ENDERECO", "ENDERECO"},
                                     {"TELEFONE", "TELEFONE"},
                                     {"FILIAÇÃO", "FILIACAO"},
                                     {"PERÍODO CARGO/MANDATO", "PERIODO"},
                                     {"E-MAIL", "EMAIL"}};
    Banda* d = l.banda(TipoBanda::Detalhe);
    d->elementos.clear();
    const double altura = 4.5;
    Elemento moldura;
    moldura.tipo = TipoElemento::Moldura;
    moldura.y = 1;
    moldura.largura = largura;
    // Nine lines of 4.5 plus 1 make 41.5, so the frame runs from 1 to 42.5. The last line starts
    // at 1.5 + 8 × 4.5 = 37.5 and ends at 41.5, inside it. A tenth line needs this 9 and the
    // loop's 9 raised together.
    moldura.altura = altura * 9 + 1;
    d->elementos << moldura;
    for (int i = 0; i < 9; ++i) {
        Elemento r;
        r.texto = QString::fromUtf8(linhas[i][0]);
        r.x = 2;
        r.y = 1.5 + i * altura;
        r.largura = 45;
        r.altura = altura - 0.5;
        r.fonte.tamanho = 8;
        r.fonte.negrito = true;
        // The value copies the label's row position, height and font size, then drops the bold. It
        // starts at 48, one past the label's end at 47, and ends 2 before the right edge, matching
        // the 2 on the left.
        Elemento c = r;
        c.tipo = TipoElemento::Campo;
        c.texto.clear();
        c.campo = QString::fromLatin1(linhas[i][1]);
        // Gives names such as ppNOMEI, by which a single value can be found in the layout.
        c.nome = QStringLiteral("pp") + c.campo + QStringLiteral("I");
        c.x = 48;
        c.largura = largura - 50;
        c.fonte.negrito = false;
        d->elementos << r << c;
    }
    // The 3 added to the frame's height is the 1 above the frame and 2 below it, which keeps two
    // persons' frames apart.
    d->altura = moldura.altura + 3;
    return l;
}

const NomesAnexo kNomesDetalha{QStringLiteral("Detalha"), 32};
// These names serve as the column fields, as the fields of the group sums and as the Numeric
// fields of the dataset built in ImprimirDetalhamento, so a change here carries through the three;
// the titles below and the setValue calls do not follow by themselves.
const char* const kValoresDetalha[] = {"INICIAL", "DEBITO", "CREDITO", "FINAL"};

// One group per account: its code, title, nature and surplus flag over its current accounts,
// the four sums under them.
orvek::relatorio::LayoutRelatorio layoutDetalha()
{
    using namespace orvek::relatorio;
    const QString valor = QStringLiteral("#,0.00;-#,0.00");
    // Widths: 32 + 148 = 180 for the two text columns, then four amounts of 26, 284 in total. The
    // group sums below start from the same 180.
    QList<ColunaAnexo> colunas{
        {QStringLiteral("Conta Contábil"), QStringLiteral("BALCO"), 32, {}, Qt::AlignLeft, false},
        {QStringLiteral("Conta Corrente"), QStringLiteral("CONTACORRENTE"), 148, {}, Qt::AlignLeft, true}};
    const char* const titulos[] = {"Inicial", "Débito", "Crédito", "Final"};
    for (int i = 0; i < 4; ++i)
        colunas.append(
            {QString::fromUtf8(titulos[i]), QString::fromLatin1(kValoresDetalha[i]), 26, valor, Qt::AlignRight, false});
    orvek::anexos::OpcoesLayoutAnexo o;
    o.linhaAnexo = false;
    LayoutRelatorio l = orvek::anexos::LayoutAnexo(kNomesDetalha, {QStringLiteral("DETALHAMENTO DA CONTA CONTABIL ")},
                                                   colunas, QStringLiteral("CdsDetalha"), o);
    l.nome = QStringLiteral("RelDetalha");
    // Renamed so that imprime, which looks for mesAno(), leaves this line alone;
    // ImprimirDetalhamento fills it with the year, the month in words and the kind of load.
    if (Elemento* e = l.elemento(kNomesDetalha.mesAno()))
        e->nome = QStringLiteral("ppPeriodoDetalha");
    // One helper for labels, fields and sums: the string goes into both texto and campo, and the
    // element's type decides which of them counts.
    auto texto = [](TipoElemento tipo, const QString& t, double x, double largura, bool negrito) {
        Elemento e;
        e.tipo = tipo;
        e.texto = t;
        e.campo = t;
        e.x = x;
        e.y = 0.5;
        e.largura = largura;
        e.altura = 4;
        e.fonte.tamanho = 7;
        e.fonte.negrito = negrito;
        return e;
    };
    // A change of BALCO starts a new group. The title, D_C and the surplus flag of the header are
    // not looked up separately: ImprimirDetalhamento writes them into each row of the account.
    Grupo g;
    g.nome = QStringLiteral("ppGroupBALCO");
    g.campo = QStringLiteral("BALCO");
    g.manterJunto = true;
    g.cabecalho.altura = 5;
    g.cabecalho.elementos << texto(TipoElemento::Campo, QStringLiteral("BALCO"), 0.7, 30, true)
                          << texto(TipoElemento::Campo, QStringLiteral("TITCO"), 33, 150, true)
                          << texto(TipoElemento::Rotulo, QStringLiteral("D/C: "), 186, 9, true)
                          << texto(TipoElemento::Campo, QStringLiteral("D_C"), 195, 8, false)
                          << texto(TipoElemento::Rotulo, QStringLiteral("F/P: "), 206, 9, true)
                          << texto(TipoElemento::Campo, QStringLiteral("IDENTIFICADOR_SUP_FINAN"), 215, 8, false);
    g.rodape.altura = 5;
    for (int i = 0; i < 4; ++i) {
        // Places the sum under its column: 180 + i × 26 + 0.7, so 180.7 for INICIAL and 258.7 for
        // FINAL, with 0.7 left free on both sides.
        Elemento s = texto(TipoElemento::Soma, QString::fromLatin1(kValoresDetalha[i]), 180 + i * 26 + 0.7, 26 - 1.4, true);
        // The helper also put the field name into texto; it is cleared so that a sum carries no
        // leftover caption.
        s.texto.clear();
        // With the group as scope, and g.nome naming which one, the four sums belong to one
        // account and do not run on over the report.
        s.escopo = EscopoSoma::Grupo;
        s.grupo = g.nome;
        s.formato = valor;
        s.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
        g.rodape.elementos << s;
    }
    l.grupos << g;
    return l;
}

} // namespace

namespace orvek::anexos {

// Ties the annexes to the application's data module. The callbacks read DM when they are called
// and not now, so a change of client or year is picked up by the next print. The connection and
// the signature dataset are passed as pointers that DM keeps owning, so DM has to outlive the
// context. The visualizar callback is not set here; RegistraModulosAnexos adds it.
ContextoAnexos ContextoDoTDM(TdmRelatorios* relatorios)
{
    using app::DM;
    ContextoAnexos c;
    c.conexao = &DM->Conexao;
    // Closing and reopening CdsCliente rereads the client row for each call, so a year changed
    // since the last print is seen. This is also the call that leaves the dataset open for the two
    // callbacks below.
    c.exercicio = [] {
        TClientDataSet& cliente = DM->Cadeias().cds(QStringLiteral("CdsCliente"));
        cliente.close();
        cliente.open();
        return cliente.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
    };
    // Reads CdsCliente as it stands, without opening it. That works in a print because imprime
    // asks for the year before it runs the query, and the queries are where this callback and
    // cidade are used.
    c.opcaoContrato = [] {
        return DM->Cadeias().cds(QStringLiteral("CdsCliente")).value(QStringLiteral("ZOVEV_CONTRATO")).toStringOrEmpty().trimmed();
    };
    c.cidade = [] {
        return DM->Cadeias().cds(QStringLiteral("CdsCliente")).value(QStringLiteral("CID")).toStringOrEmpty().trimmed();
    };
    // Cabecalho takes no argument, so the entity has to be selected by the call before it;
    // swapping the two would return a header not chosen for this entity.
    c.retornaEntidade = [](int entidade) {
        DM->Retorna_Entidade(entidade);
        return DM->Cabecalho();
    };
    c.assinatura = &DM->CdsAssinatura;
    c.relatorios = relatorios;
    return c;
}

} // namespace orvek::anexos

// What a print member tells imprime: the report, the element names, how errors are reported,
// whether a stored layout applies, and the query. It lives on the member's stack for the length of
// one print.
struct TdmAnexos::Moldura
{
    // Not owned, and it must be set: imprime dereferences it straight away, outside the block that
    // adds the error prefix.
    TRelatorio* relatorio = nullptr;
    NomesAnexo nomes;
    // When true, an error leaves imprime as an EEvError with a text in front that says what was
    // being printed; when false, the exception passes through untouched.
    bool envolveErros = true;
    // What an error message names ("Anexo " and the number when empty).
    QString descricao;
    // Whether a stored default layout may replace the built-in one.
    bool layoutGravado = true;
    // The member's own query (steps of the entity and partition conditions): month number, year
    // and entity (0 = all).
    std::function<void(int mes, int ano, int entidade)> consulta;
};

// A dataset for data entry with the query that feeds it. The query is declared first, so it is
// destroyed last and outlives the dataset that uses it as provider.
struct TdmAnexos::CadeiaDigitacao
{
    explicit CadeiaDigitacao(orvek::app::TFDConnection* conn, const QString& nome) : query(conn), cds(nome) {}
    orvek::app::TFDQuery query;
    TClientDataSet cds;
};

// Keeps the tag values between two moments: the query of ImprimirTermo fills them, and the hook on
// ppMemo1 reads them later, while the report prints.
struct TdmAnexos::DadosTermo
{
    orvek::anexos::TagsTermo tags;
};

// Builds a report with three data sources: the member's rows, the shared header and the
// signatures. The pipeline name must equal the one given to the layout, or its fields have no rows
// behind them. The datasets are passed as pointers, so they must live as long as the report, which
// the caller owns.
std::unique_ptr<TRelatorio> TdmAnexos::relatorioComCabecalho(const QString& nome, orvek::relatorio::LayoutRelatorio layout,
                                                             const QString& pipeline, TClientDataSet* dados)
{
    auto r = std::make_unique<TRelatorio>(nome, std::move(layout));
    r->definePipeline(pipeline, dados);
    r->definePipeline(QString::fromLatin1(orvek::anexos::kPipelineCabecalho), &m_cabecalho);
    r->definePipeline(QString::fromLatin1(orvek::anexos::kPipelineAssinatura), m_ctx.assinatura);
    return r;
}

TdmAnexos::TdmAnexos(ContextoAnexos contexto, QObject* parent)
    : QObject(parent), m_ctx(std::move(contexto)), m_qrAnexoXX(m_ctx.conexao), m_qrAnexoI(m_ctx.conexao)
{
    setObjectName(QStringLiteral("dmAnexos"));
    m_cdsAnexoXX.setProvider(&m_qrAnexoXX);
    m_relAnexoXX
        = relatorioComCabecalho(QStringLiteral("RelAnexoXX"), layoutAnexoXX(), QStringLiteral("anexoXX"), &m_cdsAnexoXX);

    m_relAnexo10
        = relatorioComCabecalho(QStringLiteral("relatorio10"), layoutAnexoXXXI(), QStringLiteral("anexo10"), &m_cdsAnexo10);

    m_cdsAnexoI.setProvider(&m_qrAnexoI);
    m_relAnexoI = relatorioComCabecalho(QStringLiteral("RelAnexoI"), layoutAnexoI(), QStringLiteral("anexoI"), &m_cdsAnexoI);

    m_relDetalha
        = relatorioComCabecalho(QStringLiteral("RelDetalha"), layoutDetalha(), QStringLiteral("CdsDetalha"), &m_cdsDetalha);

    // Created before the hook below can run, as the hook dereferences m_termo. It captures this
    // and not the values, so each print sees the tags its own query has just stored.
    m_termo = std::make_unique<DadosTermo>();
    m_relTermo = relatorioComCabecalho(QStringLiteral("RelTermo"), layoutTermo(), QStringLiteral("cdsTermo"), &m_cdsTermo);
    // the tags are replaced for this print only: the template stays in the layout
    m_relTermo->antesImprimirElemento(QStringLiteral("ppMemo1"), [this](orvek::relatorio::ImpressaoElemento& e) {
        e.texto = orvek::anexos::SubstituiTagsTermo(e.elemento.texto, m_termo->tags);
    });
}

// Defined here and not in the class, because deleting m_termo needs the complete type DadosTermo,
// which exists in this source file.
TdmAnexos::~TdmAnexos() = default;

// Prints annex XXXI, the comparison of budgeted and collected revenue. MontaAnexoXXXI receives
// month and year alone, so Entidade does not limit the rows; it is still checked by imprime and
// picks the header.
void TdmAnexos::ImprimirAnexo10(const QString& MesAtual, const QString& Entidade)
{
    Moldura m;
    m.relatorio = m_relAnexo10.get();
    m.nomes = kNomesXXXI;
    // built in: no stored layout replaces it
    m.layoutGravado = false;
    m.consulta = [this](int mes, int ano, int) {
        const orvek::anexos::AnexoXXXI a = orvek::anexos::MontaAnexoXXXI(*m_ctx.conexao, mes, ano);
        // Taken inside the query, which imprime runs before prepara, so the period line and the
        // totals written through it are part of this print.
        orvek::relatorio::LayoutRelatorio& l = m_relAnexo10->layout();
        if (orvek::relatorio::Elemento* e = l.elemento(QStringLiteral("ppBimestre31")))
            e->texto = QStringLiteral("Exercício: ") + QString::number(ano) + QStringLiteral("     ")
                       + QString::number(a.bimestre.numero) + QStringLiteral("º. Bimestre - ");
        QList<orvek::app::DsField> campos{campoMemoria("CODRE", fb::SqlType::Char, 23),
                                          campoMemoria("NOME", fb::SqlType::Char, 100)};
        for (const char* v : kValoresXXXI)
            campos << campoMemoria(v, fb::SqlType::Numeric);
        // The same dataset serves one print after another; closing it and creating it anew drops
        // the rows of the last one.
        m_cdsAnexo10.close();
        m_cdsAnexo10.createDataSet(campos);
        for (const orvek::anexos::LinhaAnexoXXXI& linha : a.linhas) {
            m_cdsAnexo10.append();
            m_cdsAnexo10.setValue(QStringLiteral("CODRE"), fb::Value(linha.codre));
            m_cdsAnexo10.setValue(QStringLiteral("NOME"), fb::Value(linha.nome));
            // Same order as kValoresXXXI, which supplies the field name for each index; a swap
            // here would put amounts under the wrong title without any error.
            const Decimal valores[] = {linha.orc1, linha.arr1, linha.difMais1, linha.difMenos1,
                                       linha.orc2, linha.arr2, linha.difMais2, linha.difMenos2};
            for (int i = 0; i < 8; ++i)
                m_cdsAnexo10.setValue(QString::fromLatin1(kValoresXXXI[i]), fb::Value(valores[i]));
            m_cdsAnexo10.post();
        }
        // Takes the appended rows into the base data, so they no longer count as pending changes;
        // the cursor then goes back to the first row, having been left on the last.
        m_cdsAnexo10.mergeChangeLog();
        m_cdsAnexo10.first();
        // the differences of the totals, one side or the other
        const Decimal totais[] = {a.totOrc1,
                                  a.totArr1,
                                  a.totOrc1 > a.totArr1 ? Decimal() : a.totArr1 - a.totOrc1,
                                  a.totOrc1 > a.totArr1 ? a.totOrc1 - a.totArr1 : Decimal(),
                                  a.totOrc2,
                                  a.totArr2,
                                  a.totOrc2 > a.totArr2 ? Decimal() : a.totArr2 - a.totOrc2,
                                  a.totOrc2 > a.totArr2 ? a.totOrc2 - a.totArr2 : Decimal()};
        // The differences come from the totals and are not sums of the rows' differences. With
        // 1.000 budgeted and 1.200 collected, DIFMAIS1 shows 200 and DIFMENOS1 zero, while rows of
        // +300 and -100 added up by column would show 300 and 100. Equal totals give zero on both
        // sides.
        for (int i = 0; i < 8; ++i)
            if (orvek::relatorio::Elemento* e = l.elemento(QStringLiteral("ppTot") + QString::fromLatin1(kValoresXXXI[i])))
                e->texto = FormataValorMascara(QStringLiteral("###.###.###.##0,00"), totais[i]).trimmed();
    };
    imprime(m, MesAtual, Entidade);
}

// Prints the register of persons in charge, read from TABEMPRESA. The query ignores month and
// year, yet imprime still demands a valid month and uses it for the "Mês/Ano" line.
void TdmAnexos::ImprimirAnexoI(const QString& MesAtual, const QString& Entidade)
{
    Moldura m;
    m.relatorio = m_relAnexoI.get();
    m.nomes = kNomesI;
    m.consulta = [this](int, int, int entidade) {
        // five groups of columns, each where its name is filled; the same person twice prints once
        const char* const grupos[][2]
            = {{"AUTORID", nullptr}, {"CONT", "CONTADOR"}, {"TESOU", nullptr}, {"ORDENA", nullptr}, {"FINAN", nullptr}};
        QStringList partes;
        // Each group is a suffix shared by its columns: AUTORID leads to T.NOME_AUTORID,
        // T.CARGO_AUTORID, T.RG_AUTORID and so on, and gives one SELECT.
        for (const auto& g : grupos) {
            const QString s = QString::fromLatin1(g[0]);
            auto col = [&s](const char* prefixo) -> QString { return QStringLiteral("T.") + QLatin1String(prefixo) + s; };
            // The post is read from the group's own column, cut to 45 characters. A second entry
            // in the pair replaces it with a fixed text, as for CONT, whose post is the literal
            // 'CONTADOR'.
            QString cargo = QStringLiteral("SUBSTRING(") + col("CARGO_") + QStringLiteral(" FROM 1 FOR 45)");
            if (g[1])
                cargo = QStringLiteral("'") + QLatin1String(g[1]) + u'\'';
            // The casts give a column the same type and length in the five SELECTs, so the UNION
            // compares like with like. In PERIODO, "Mandato " takes 8 of the 20 characters and
            // leaves 12 for start, slash and end; a NULL start or end makes the whole text NULL,
            // as joining with NULL does in SQL.
            QString p = QStringLiteral("SELECT T.EMPRESA, CAST(") + col("NOME_")
                        + QStringLiteral(" AS VARCHAR(100)) AS NOME, CAST(") + cargo
                        + QStringLiteral(" AS VARCHAR(45)) AS CARGO, CAST(") + col("RG_")
                        + QStringLiteral(" AS VARCHAR(30)) AS RG, CAST(") + col("CPF_")
                        + QStringLiteral(" AS VARCHAR(20)) AS CPF, CAST(") + col("END_")
                        + QStringLiteral(" AS VARCHAR(150)) AS ENDERECO, CAST(") + col("FONE_")
                        + QStringLiteral(" AS VARCHAR(30)) AS TELEFONE, CAST(") + col("FILIACAO_")
                        + QStringLiteral(" AS VARCHAR(150)) AS FILIACAO, SUBSTRING('Mandato ' || ") + col("INIMANDATO_")
                        + QStringLiteral(" || '/' || ") + col("FIMMANDATO_")
                        + QStringLiteral(" FROM 1 FOR 20) AS PERIODO, CAST(") + col("EMAIL_")
                        + QStringLiteral(" AS VARCHAR(100)) AS EMAIL FROM TABEMPRESA T WHERE ") + col("NOME_")
                        + QStringLiteral(" IS NOT NULL");
            // The condition is added to each SELECT, since a WHERE covers its own part of the
            // UNION and not the others. Entity 0 leaves it out and lists the persons of each
            // entity.
            if (entidade != 0)
                p += QStringLiteral(" AND T.EMPRESA = :EMPRESA");
            partes << p;
        }
        m_cdsAnexoI.close();
        // UNION drops rows that are equal in every column, CARGO and EMPRESA included, so a person
        // with two different posts still prints twice. ORDER BY 1 sorts by EMPRESA; the order
        // within one entity is left open.
        m_cdsAnexoI.setCommandText(partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1"));
        m_cdsAnexoI.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
        m_cdsAnexoI.open();
    };
    imprime(m, MesAtual, Entidade);
}

// Prints the current accounts of a range of ledger accounts, grouped by account. The query
// captures the arguments by reference, which holds because imprime runs it before it returns; it
// must not be stored for later use.
void TdmAnexos::ImprimirDetalhamento(const QString& TipoCarga, const QString& MesAtual, const QString& Entidade,
                                     const QString& ContaDe, const QString& ContaAte)
{
    Moldura m;
    m.relatorio = m_relDetalha.get();
    m.nomes = kNomesDetalha;
    m.descricao = QStringLiteral("Detalhamento da Conta Corrente");
    m.layoutGravado = false;
    m.consulta = [&](int mes, int ano, int entidade) {
        orvek::anexos::PedidoDetalhamento p;
        p.tipoCarga = TipoCarga;
        p.mes = mes;
        p.ano = ano;
        p.entidade = entidade;
        p.contaDe = ContaDe;
        p.contaAte = ContaAte;
        // True when a callback exists and the client's option reads "D"; without the callback it
        // is false. The option comes from the client row that imprime opened when it asked for the
        // year.
        p.contratoD = m_ctx.opcaoContrato && m_ctx.opcaoContrato() == QLatin1String("D");
        const QList<orvek::anexos::LinhaDetalhamento> linhas = orvek::anexos::MontaDetalhamento(*m_ctx.conexao, p);
        // Must name each field set in the loop below; the four amounts are added from
        // kValoresDetalha. The names follow the members of LinhaDetalhamento.
        QList<orvek::app::DsField> campos{campoMemoria("BALCO", fb::SqlType::VarChar, 21),
                                          campoMemoria("TAG", fb::SqlType::Integer, 0),
                                          campoMemoria("TITCO", fb::SqlType::VarChar, 90),
                                          campoMemoria("D_C", fb::SqlType::VarChar, 1),
                                          campoMemoria("IDENTIFICADOR_SUP_FINAN", fb::SqlType::VarChar, 1),
                                          campoMemoria("CONTACORRENTE", fb::SqlType::VarChar, 255)};
        for (const char* v : kValoresDetalha)
            campos << campoMemoria(v, fb::SqlType::Numeric);
        m_cdsDetalha.close();
        m_cdsDetalha.createDataSet(campos);
        for (const orvek::anexos::LinhaDetalhamento& d : linhas) {
            m_cdsDetalha.append();
            m_cdsDetalha.setValue(QStringLiteral("BALCO"), fb::Value(d.BALCO));
            m_cdsDetalha.setValue(QStringLiteral("TAG"), fb::Value(d.TAG));
            m_cdsDetalha.setValue(QStringLiteral("TITCO"), fb::Value(d.TITCO));
            m_cdsDetalha.setValue(QStringLiteral("D_C"), fb::Value(d.D_C));
            m_cdsDetalha.setValue(QStringLiteral("IDENTIFICADOR_SUP_FINAN"), fb::Value(d.IDENTIFICADOR_SUP_FINAN));
            m_cdsDetalha.setValue(QStringLiteral("CONTACORRENTE"), fb::Value(d.CONTACORRENTE));
            m_cdsDetalha.setValue(QStringLiteral("INICIAL"), fb::Value(d.INICIAL));
            m_cdsDetalha.setValue(QStringLiteral("DEBITO"), fb::Value(d.DEBITO));
            m_cdsDetalha.setValue(QStringLiteral("CREDITO"), fb::Value(d.CREDITO));
            // The closing balance is a method of the row, worked out when asked for, whereas the
            // other three amounts are stored members.
            m_cdsDetalha.setValue(QStringLiteral("FINAL"), fb::Value(d.FINAL()));
            m_cdsDetalha.post();
        }
        m_cdsDetalha.mergeChangeLog();
        m_cdsDetalha.first();
        if (orvek::relatorio::Elemento* e = m_relDetalha->layout().elemento(QStringLiteral("ppPeriodoDetalha")))
            e->texto = QStringLiteral("Exercício: ") + QString::number(ano) + QStringLiteral("     ")
                       + MesExtenso(QString::number(mes)) + QStringLiteral(" - ( ") + TipoCarga + QStringLiteral(" )");
    };
    // The caller may pass more than the number: the first two characters count, so "03/2024"
    // prints March. A blank month becomes "01" instead of the error imprime would raise. Month 13
    // is still refused there.
    imprime(m, MesAtual.trimmed().isEmpty() ? QStringLiteral("01") : MesAtual.left(2), Entidade);
}

// Prints the balance verification term. Unlike the detail and annex XXXI, it lets a stored layout
// replace the built-in one, so the elements it writes to are looked up first and skipped when the
// layout lacks them.
void TdmAnexos::ImprimirTermo(const QString& MesAtual, const QString& Entidade)
{
    // Set before the month is checked, so it holds the text as given even when the print then
    // fails.
    IMPRIMIR_MES = MesAtual;
    Moldura m;
    m.relatorio = m_relTermo.get();
    m.nomes = kNomesTermo;
    m.descricao = QStringLiteral("Relatório do Termo");
    m.consulta = [this](int mes, int ano, int entidade) {
        // The month's last day: the first, one month on, one day back. For February 2024 that is 1
        // March less a day, the 29th; December passes into the next year and comes back to the
        // 31st.
        const QDate ate = QDate(ano, mes, 1).addMonths(1).addDays(-1);
        // A reference to the stored tags and not a copy: what is assigned through it is what the
        // hook on ppMemo1 puts into the text.
        orvek::anexos::TagsTermo& t = m_termo->tags;
        t.saldos = orvek::anexos::LerSaldosTermo(*m_ctx.conexao, ate, entidade);
        t.ano = QString::number(ano);
        t.mes = MesExtenso(QString::number(mes));
        m_cdsTermo.close();
        // One row is enough: the statement stands in the detail band, so the single row makes it
        // print once. The balances in the text come from the tags and not from these fields.
        m_cdsTermo.createDataSet({campoMemoria("SALDOCAIXA", fb::SqlType::Numeric),
                                  campoMemoria("SALDOCORRENTE", fb::SqlType::Numeric),
                                  campoMemoria("SALDOTOTAL", fb::SqlType::Numeric)});
        m_cdsTermo.append();
        m_cdsTermo.setValue(QStringLiteral("SALDOCAIXA"), fb::Value(t.saldos.caixa));
        m_cdsTermo.setValue(QStringLiteral("SALDOCORRENTE"), fb::Value(t.saldos.corrente));
        m_cdsTermo.setValue(QStringLiteral("SALDOTOTAL"), fb::Value(t.saldos.total()));
        m_cdsTermo.post();
        // The comma closes the city, and the date element stands right after it on the same line.
        // Without a city callback the comma is written alone.
        if (orvek::relatorio::Elemento* e = m_relTermo->layout().elemento(QStringLiteral("ppCidadeTermo")))
            e->texto = (m_ctx.cidade ? m_ctx.cidade() : QString()) + u',';
    };
    imprime(m, MesAtual, Entidade);
}

// Returns the data entry dataset of an annex, built on the first call and the same object from
// then on. It is handed over without being opened. The reference stays valid while the entry is in
// m_digitacao, as the object lives on the heap behind a unique_ptr. A numeral without data entry
// raises an EEvError.
TClientDataSet& TdmAnexos::CdsDigitacao(const QString& romano)
{
    auto it = m_digitacao.find(romano);
    if (it != m_digitacao.end())
        return it->second->cds;
    // Two sources for the table: the list of entry members gives table and sort order, while VII
    // and VIII, when not in that list, take the table from TabelaAnexoPrev and sort by CODIGO.
    const orvek::anexos::MembroDigitacao* m = orvek::anexos::MembroDigitacaoDe(romano);
    const bool previdencia = romano == QLatin1String("VII") || romano == QLatin1String("VIII");
    if (!m && !previdencia)
        throw EEvError(QStringLiteral("O Anexo ") + romano + QStringLiteral(" não tem digitação."));
    const QString tabela = m ? m->tabela : orvek::anexos::TabelaAnexoPrev(romano);
    auto c = std::make_unique<CadeiaDigitacao>(m_ctx.conexao, QStringLiteral("Cds") + romano);
    // the list, and so what its edits reach, is the session's municipality's: every entity and
    // year of its partition (a database without partitions: every row)
    c->query.setSQL(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" ORDER BY ")
                    + (m ? m->ordem : QStringLiteral("CODIGO ASC")));
    // Edits are written back to the annex's table. With WhereKeyOnly, the update finds its row by
    // the key alone, so a value someone else changed meanwhile does not stop the save and is
    // overwritten if that column is sent.
    orvek::app::ProviderOptions o;
    o.updateTable = tabela;
    o.updateMode = orvek::app::UpdateMode::WhereKeyOnly;
    c->cds.setProvider(&c->query, o);
    // Taken before the move below, which leaves c empty; the object itself stays where it is on
    // the heap.
    TClientDataSet& cds = c->cds;
    m_digitacao.emplace(romano, std::move(c));
    return cds;
}

// Turns "3", "03" or " 3 " into the month's name and 13 into "Dec.Terc."; text that is no number,
// 0 and 14 upwards give an empty string and no error.
QString TdmAnexos::MesExtenso(const QString& Mes)
{
    bool ok = false;
    const int m = Mes.trimmed().toInt(&ok);
    return ok && m >= 1 && m <= 13 ? QString::fromLatin1(kMesExtenso[m - 1]) : QString();
}

// The common path of a print. The stored layout comes first, since it replaces the elements the
// later steps write to; the query runs before prepara, so that rows and texts are in place. A
// failure in between leaves the print undone and reaches the caller as an exception.
void TdmAnexos::imprime(const Moldura& m, const QString& MesAtual, const QString& Entidade)
{
    TRelatorio& rel = *m.relatorio;
    // Kept as a closure so the same steps can run bare or inside the try block below, depending on
    // envolveErros.
    auto corpo = [&] {
        if (m_ctx.relatorios && m.layoutGravado)
            m_ctx.relatorios->CarregarLayoutPadrao(QStringLiteral("FrmAnexos"), rel);
        // Fetched after the stored layout was loaded, so the changes below act on the layout that
        // will print.
        orvek::relatorio::LayoutRelatorio& l = rel.layout();
        // a stored layout without one of the regions prints without that block
        l.defineVisivel(m.nomes.regiao("ESQ"), MostraAssinaturaESQ);
        l.defineVisivel(m.nomes.regiao("CEN"), MostraAssinaturaCEN);
        l.defineVisivel(m.nomes.regiao("DIR"), MostraAssinaturaDIR);

        // Asked for early on purpose: besides giving the year, the callback reopens the client row
        // that the option and city callbacks read during the query.
        const QString Y = m_ctx.exercicio ? m_ctx.exercicio() : QString();
        bool okMes = false;
        // Accepts 1 to 12, with or without a leading zero; text that is no number fails through
        // okMes. The thirteenth month is refused, so ImprimirVeracidade passes 12 in its place.
        const int mes = MesAtual.trimmed().toInt(&okMes);
        if (!okMes || mes < 1 || mes > 12)
            throw EEvError(QStringLiteral("Mês inválido: \"%1\".").arg(MesAtual));
        const QString MM = QString::number(mes).rightJustified(2, u'0');
        bool okAno = false;
        const int ano = Y.toInt(&okAno);
        if (!okAno)
            throw EEvError(QStringLiteral("Exercício inválido: \"%1\".").arg(Y));
        bool okEnt = false;
        // An empty entity means 0, that is all of them. In that case okEnt stays false, which is
        // why the check below tests for empty text before it looks at okEnt. A negative number or
        // other text is an error.
        const int entidade = Entidade.trimmed().isEmpty() ? 0 : Entidade.trimmed().toInt(&okEnt);
        if (!Entidade.trimmed().isEmpty() && (!okEnt || entidade < 0))
            throw EEvError(QStringLiteral("Entidade inválida: \"%1\".").arg(Entidade));

        if (orvek::relatorio::Elemento* e = l.elemento(m.nomes.mesAno()))
            e->texto = QStringLiteral("Mês/Ano: ") + MM + u'/' + Y;

        // Of the two date elements one is shown and the other hidden, so they may share a place in
        // the layout. Without the callback today's date is used.
        const bool ultimoDia = m_ctx.imprimirUltimoDia && m_ctx.imprimirUltimoDia();
        l.defineVisivel(m.nomes.dataHoje(), !ultimoDia);
        l.defineVisivel(m.nomes.ultimoDia(), ultimoDia);
        if (ultimoDia) {
            // Stores the number of days in viDia and reuses it as the day: for April 2024 the
            // argument is "01/04/2024", and a result of 30 leads to the date "30/04/2024" being
            // written in words.
            viDia = DiasDoMes(QStringLiteral("01/") + MM + u'/' + Y);
            if (orvek::relatorio::Elemento* e = l.elemento(m.nomes.ultimoDia()))
                e->texto = DataPorExtenso(QString::number(viDia) + u'/' + MM + u'/' + Y);
        }

        // From here on the values are checked: month 1 to 12, a numeric year, entity 0 or more.
        // The query may overwrite the labels set above, as those come first.
        m.consulta(mes, ano, entidade);

        // Without a callback an empty header is filled in, which also clears the one left by the
        // last print in the shared dataset.
        const orvek::app::CabecalhoEntidade c
            = m_ctx.retornaEntidade ? m_ctx.retornaEntidade(entidade) : orvek::app::CabecalhoEntidade{};
        orvek::anexos::PreencheCabecalho(m_cabecalho, c);

        rel.relogio = m_ctx.agora;
        rel.prepara();
        // A context without this callback ends with a prepared report that nothing displays; the
        // caller can still reach it through the report accessors.
        if (m_ctx.visualizar)
            m_ctx.visualizar(rel);
    };
    if (!m.envolveErros) {
        corpo();
        return;
    }
    // With an empty descricao the text is built from the numeral: "Ocorreu um erro durante a
    // impressão do Anexo XX.", then the cause after "Erro: ". A given descricao replaces "Anexo"
    // and the numeral.
    const QString prefixo = QStringLiteral("Ocorreu um erro durante a impressão do ")
                            + (m.descricao.isEmpty() ? QStringLiteral("Anexo ") + m.nomes.romano : m.descricao)
                            + QStringLiteral(".\rErro: ");
    // The two specific types are caught first so that their own message() is used; a handler for
    // std::exception placed above would take them if they derive from it. The three end as an
    // EEvError, so callers handle one type but no longer see the original one.
    try {
        corpo();
    } catch (const EEvError& e) {
        throw EEvError(prefixo + e.message());
    } catch (const fb::Error& e) {
        throw EEvError(prefixo + e.message());
    } catch (const std::exception& e) {
        throw EEvError(prefixo + QString::fromUtf8(e.what()));
    }
}

// Prints the agreements dated in the month. The SQL is put together for each print, because the
// entity condition depends on the argument.
void TdmAnexos::ImprimirAnexoXX(const QString& MesAtual, const QString& Entidade)
{
    Moldura m;
    m.relatorio = m_relAnexoXX.get();
    m.nomes = kNomesXX;
    m.consulta = [this](int mes, int ano, int entidade) {
        // DESFOR is joined twice, once for the granting party and once for the receiving one. With
        // LEFT JOIN an agreement without one of them still prints, with that name empty. PRAZO
        // skips the first four characters of TIPOPRES and keeps up to 20 of the rest.
        QString sql
            = QStringLiteral("SELECT A.NUMCONV, A.DATA, C.NOME AS CONVENENTE, B.NOME AS CONCEDENTE, A.ESPECIF AS OBJETO, "
                             "A.NOME AS AREA, A.VALOR, A.DATA AS VIGENCIA, SUBSTRING(A.TIPOPRES FROM 5 FOR 20) AS PRAZO "
                             "FROM CADCONV A "
                             "LEFT JOIN DESFOR B ON B.PK_DESFOR = A.FK_CODIF_CONC "
                             "LEFT JOIN DESFOR C ON C.PK_DESFOR = A.FK_CODIF "
                             "WHERE EXTRACT(MONTH FROM A.DATA) = :MES AND EXTRACT(YEAR FROM A.DATA) = :ANO");
        // The space before AND matters: the text is appended directly after the year's marker.
        if (entidade != 0)
            sql += QStringLiteral(" AND A.EMPRESA = :EMPRESA");
        sql += QStringLiteral(" ORDER BY A.DATA, A.NUMCONV");
        m_cdsAnexoXX.close();
        m_cdsAnexoXX.setCommandText(sql);
        // The three values are set for each print, although :EMPRESA stands in the SQL only when
        // an entity was chosen.
        m_cdsAnexoXX.setParam(QStringLiteral("MES"), fb::Value(mes));
        m_cdsAnexoXX.setParam(QStringLiteral("ANO"), fb::Value(ano));
        m_cdsAnexoXX.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
        m_cdsAnexoXX.open();
    };
    imprime(m, MesAtual, Entidade);
}

namespace {

// What a member prints: its title lines, how its rows are chosen for the month, its columns.
struct ImpressaoMembro
{
    // The numeral in here is the key impressaoMembro searches by, and the same numeral completes
    // the table name ZOVEV_ANX_ for the modes that read such a table.
    NomesAnexo nomes;
    QStringList titulo;
    // The rows of the month: by MES and ANO, or by the month and year of DATA.
    enum class Mes { MesAno, Data, NaoEnvio, Previdencia } mes = Mes::MesAno;
    // For MesAno and Data the rows come from a SELECT *, so the field names here must be real
    // columns of the table; for the other two modes they are aliases built in
    // ImprimirAnexoDigitado.
    QList<ColunaAnexo> colunas;
};

// Annexes VII and VIII: one line per group under "SEGURADOS", the employer's values under
// "PATRONAL" and the employees' under "SERVIDORES".
QList<ColunaAnexo> colunasPrevidencia(bool)
{
    const QString valor = QStringLiteral("#,0.00;-#,0.00");
    // Matched by position with V1 to V8, the sums ImprimirAnexoDigitado selects: the first four
    // are the employer's, the last four the employees'. The table is 40 + 8 × 30 = 280 wide.
    const char* const titulos[8]
        = {"PATRONAL\nSaldo Anterior\nnão Transferido", "PATRONAL\nLiquidado no\nMês R$",
           "PATRONAL\nTransferido no\nMês R$",          "PATRONAL\nSaldo Devedor\npara o Mês\nSeguinte",
           "SERVIDORES\nSaldo Anterior\nnão recolhido", "SERVIDORES\nRetido no Mês R$",
           "SERVIDORES\nRecolhido\nno Mês R$",          "SERVIDORES\nSaldo Devedor\npara o Mês\nSeguinte"};
    QList<ColunaAnexo> c{{QStringLiteral("SEGURADOS"), QStringLiteral("GRUPO"), 40, {}, Qt::AlignLeft, false}};
    for (int n = 0; n < 8; ++n)
        c.append(
            {QString::fromUtf8(titulos[n]), QStringLiteral("V") + QString::number(n + 1), 30, valor, Qt::AlignRight, false});
    return c;
}

// The list is static, so it is built on the first call and then stays in place; the pointers
// impressaoMembro returns into it remain valid until the program ends.
const QList<ImpressaoMembro>& impressoesMembros()
{
    const Qt::Alignment esq = Qt::AlignLeft;
    const Qt::Alignment dir = Qt::AlignRight;
    const Qt::Alignment cen = Qt::AlignHCenter;
    const QString valor = QStringLiteral("#,0.00;-#,0.00");
    const QString data = QStringLiteral("dd/mm/yyyy");
    // Shortens the entries below. Titles may have accents and are read as UTF-8, field names are
    // plain ASCII; a column left without the last argument is no memo.
    auto col = [](const char* t, const char* c, double l, const QString& f, Qt::Alignment a, bool memo = false) {
        return ColunaAnexo{QString::fromUtf8(t), QString::fromLatin1(c), l, f, a, memo};
    };
    using M = ImpressaoMembro::Mes;
    // An entry needs the numeral, the titles, the way its month is stored and its columns. The
    // mode must fit the table: MesAno expects text columns MES and ANO, Data a date column DATA.
    static const QList<ImpressaoMembro> lista = {
        {{QStringLiteral("VII"), 7},
         {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas às Contribuições Previdenciárias"),
          QStringLiteral("ao Regime Próprio de Previdência Social (RPPS)")},
         M::Previdencia,
         colunasPrevidencia(false)},
        {{QStringLiteral("VIII"), 8},
         {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas às Contribuições Previdenciárias"),
          QStringLiteral("ao Regime Geral de Previdência Social (RGPS - INSS)")},
         M::Previdencia,
         colunasPrevidencia(true)},
        {{QStringLiteral("XXIII"), 23},
         {QStringLiteral("Demonstrativo Analítico das Execuções Fiscais Iniciadas no Exercício")},
         M::MesAno,
         {col("Número Processo", "PROCESSO", 40, {}, esq), col("Nome do Executado", "EXCECUTADO", 110, {}, esq, true),
          col("Valor R$", "VALOR", 35, valor, dir),
          col("Situação (Judicial ou\nExtraJudicial)", "SITUACAO", 90, {}, esq, true)}},
        {{QStringLiteral("XXIV"), 24},
         {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Benefícios Fiscais Concedidos")},
         M::Data,
         {col("Nº Lei", "LEI", 28, {}, esq), col("Data", "DATA", 20, data, cen), col("Segmento", "SEGMENTO", 60, {}, esq, true),
          col("Vigência", "VIGENCIA", 20, data, cen), col("Valor", "VALOR", 30, valor, dir),
          col("Tipo Benefício", "TIPOBENEFICIO", 45, {}, esq, true), col("Finalidade", "FINALIDADE", 70, {}, esq, true)}},
        {{QStringLiteral("XXV"), 25},
         {QStringLiteral("Demonstrativo Analítico do Cadastro de Beneficiários de Benefícios Fiscais")},
         M::Data,
         {col("N.º Lei", "LEI", 35, {}, esq), col("Data", "DATA", 25, data, cen),
          col("Empresa Cadastrada", "EMPRESA", 170, {}, esq, true), col("Data de\nVigência", "VIGENCIA", 30, data, cen)}},
        {{QStringLiteral("XXIX"), 29},
         {QStringLiteral("Demonstrativo dos Processos de Tomadas de Dadire Especiais Iniciados no Mês")},
         M::Data,
         {col("Data de Abertura\ndo Processo", "DATA", 32, data, cen), col("N.º Processo\nna UG", "PROCESSO", 35, {}, esq),
          col("Motivo", "MOTIVO", 130, {}, esq, true),
          col("Responsável pelas\nziduze Tomadas", "RESPONSAVEL", 80, {}, esq, true)}},
        {{QStringLiteral("XXX"), 30},
         {QStringLiteral("Demonstrativo dos Processos de Tomadas de Dadire Especiais Concluídos no Mês")},
         M::MesAno,
         {col("N.º PROCESSO\nNA UNIDADE\nGESTORA", "PROCESSO", 25, {}, esq),
          col("PERÍODO DAS\nDADIRE\nTOMADAS", "PERIODO", 25, {}, esq, true),
          col("MOTIVO DA\nTOMADA DE\nDADIRE", "MOTIVO", 35, {}, esq, true),
          col("RESPONSÁVEL\nPELAS DADIRE\nTOMADAS", "RESPONSAVEL", 35, {}, esq, true),
          col("CPF DO\nRESPONSÁVEL PELAS\nDADIRE TOMADAS", "CPF", 28, {}, esq),
          col("ENDEREÇO DO\nRESPONSÁVEL PELAS\nDADIRE TOMADAS", "ENDRESP", 35, {}, esq, true),
          col("CONCLUSÃO", "CONCLUSAO", 45, {}, esq, true), col("VALOR R$ DO\nDANO AO\nERÁRIO", "VALOR", 24, valor, dir),
          col("N.º PROCESSO\nDO TCE", "PROCESSO_TCE", 22, {}, esq)}},
        {{QStringLiteral("XXXII"), 32},
         {QStringLiteral("Demonstrativo Analítico da Utilização dos Recursos")},
         M::MesAno,
         {col("PROVENTOS E PENSÕES\nVALOR R$", "VL_PROV", 60, valor, dir),
          col("OUTROS BENEFÍCIOS\nPREVIDENCIÁRIOS\nVALOR R$", "VL_OUTR", 60, valor, dir),
          col("DESPESAS ADMINISTRATIVAS (art.17, § 3º, Portaria n.º 4.992/99 MAPS e\nAcórdão n.º 21/2005 - TCE/MT);\nVALOR R$",
              "VL_DADM", 80, valor, dir),
          col("DESPESAS COM APLICAÇÕES FINANCEIRAS (art. 17, § 4º, Portaria n.º\n4.992/99 MAPS e Acórdão n.º 21/2005 - TCE/MT)\nVALOR R$",
              "VL_DAPL", 80, valor, dir)}},
        {{QStringLiteral("XXXIII"), 33},
         {QStringLiteral(
             "Demonstrativo do Valor Total da Remuneração Utilizada como Base de Cálculo da Contribuição Previdenciária")},
         M::MesAno,
         {col("SERVIDORES DA PREFEITURA\nVALOR R$", "VL_PREF", 60, valor, dir),
          col("SERVIDORES DA CÂMARA\nVALOR R$", "VL_CAMA", 60, valor, dir),
          col("SERVIDORES DA ADMINISTRAÇÃO\nINDIRETA\nVALOR R$", "VL_ADMI", 70, valor, dir),
          col("INATIVOS E PENSIONISTAS ACIMA DO LIMENTE DO RGPS (arts. 22 e 25\nda ON n.º 03/2004 do MAPS)\nVALOR R$",
              "VL_INAT", 90, valor, dir)}},
        {{QStringLiteral("XXXIV"), 34},
         {QStringLiteral("Demonstratívo das Alíquotas de Contribuição ao RPPS")},
         M::MesAno,
         {col("Contribuição  Patronal\nALÍQUOTA", "AL_PATRONAL", 22, valor, dir),
          col("FUNDAMENTO LEGAL", "FU_PATRONAL", 48, {}, esq, true),
          col("Contribuição Servidores\nALÍQUOTA", "AL_SERVIDOR", 22, valor, dir),
          col("FUNDAMENTO LEGAL", "FU_SERVIDOR", 48, {}, esq, true),
          col("Contribuição Inativos\nALÍQUOTA", "AL_INATIVOS", 22, valor, dir),
          col("FUNDAMENTO LEGAL", "FU_INATIVOS", 48, {}, esq, true),
          col("Contribuição Pensionistas\nALÍQUOTA", "AL_PENSIONI", 22, valor, dir),
          col("FUNDAMENTO LEGAL", "FU_PENSIONI", 48, {}, esq, true)}},
        {{QStringLiteral("XLI"), 41},
         {QStringLiteral("Demonstrativo das Despesas com Manutenção do RPPS no Exercício"),
          QStringLiteral("(nos termos do art. 17, caput e parágrafos, da Portaria n.º 4.992/99")},
         M::MesAno,
         {col("Identificação da Despesas", "DESCRICAO", 200, {}, esq, true), col("Valor R$", "VALOR", 50, valor, dir)}},
        {{QStringLiteral("XLV"), 45},
         {QStringLiteral("Justificativas para o não-envio dos Documentos/Informações")},
         M::NaoEnvio,
         {col("N.º do Item", "ITEM", 25, {}, cen), col("Documento/Informação Ausente", "DESCRICAO", 110, {}, esq, true),
          col("Motivo da Ausência", "MOTIVO", 130, {}, esq, true)}},
    };
    return lista;
}

// Compares the numeral exactly, so "xxv" finds nothing. A null result means the annex is not
// printed from data entry, which impressaoDigitada turns into an error.
const ImpressaoMembro* impressaoMembro(const QString& romano)
{
    for (const ImpressaoMembro& m : impressoesMembros())
        if (m.nomes.romano == romano)
            return &m;
    return nullptr;
}

} // namespace

// The dataset, query and report of one annex printed from data entry. The order of the members
// counts: they are destroyed from the last to the first, so the report goes before the dataset it
// reads, and that before its query.
struct TdmAnexos::ImpressaoDigitada
{
    ImpressaoDigitada(orvek::app::TFDConnection* conn, const QString& romano)
        : query(conn), cds(QStringLiteral("cdsAnexo") + romano)
    {
    }
    orvek::app::TFDQuery query;
    TClientDataSet cds;
    std::unique_ptr<TRelatorio> relatorio;
};

// Builds the print chain of an annex on first use and returns the same one afterwards, so layout
// changes made through RelAnexoDigitado hold for later prints. An unknown numeral is refused
// before anything is stored in the map.
TdmAnexos::ImpressaoDigitada& TdmAnexos::impressaoDigitada(const QString& romano)
{
    auto it = m_impressoes.find(romano);
    if (it != m_impressoes.end())
        return *it->second;
    const ImpressaoMembro* m = impressaoMembro(romano);
    if (!m)
        throw EEvError(QStringLiteral("O Anexo ") + romano + QStringLiteral(" não é impresso da digitação."));
    auto imp = std::make_unique<ImpressaoDigitada>(m_ctx.conexao, romano);
    imp->cds.setProvider(&imp->query);
    // One string for both the layout and the report, which keeps the layout's fields attached to
    // this dataset.
    const QString pipeline = QStringLiteral("anexo") + romano;
    imp->relatorio
        = relatorioComCabecalho(QStringLiteral("RelAnexo") + romano,
                                orvek::anexos::LayoutAnexo(m->nomes, m->titulo, m->colunas, pipeline), pipeline, &imp->cds);
    // The reference is taken before the pointer moves into the map; the object does not move with
    // it.
    ImpressaoDigitada& r = *imp;
    m_impressoes.emplace(romano, std::move(imp));
    return r;
}

// Gives access to the report without printing, and builds it if it does not exist yet.
TRelatorio& TdmAnexos::RelAnexoDigitado(const QString& romano)
{
    return *impressaoDigitada(romano).relatorio;
}

// Prints an annex from the rows typed in by users. An unknown numeral fails in the first line,
// outside imprime, so that message has no prefix.
void TdmAnexos::ImprimirAnexoDigitado(const QString& romano, const QString& MesAtual, const QString& Entidade)
{
    ImpressaoDigitada& imp = impressaoDigitada(romano);
    // The dereference holds because impressaoDigitada has just raised an error for a numeral that
    // is not in the list.
    const ImpressaoMembro& membro = *impressaoMembro(romano);
    Moldura m;
    m.relatorio = imp.relatorio.get();
    m.nomes = membro.nomes;
    // Both references outlive the call: imp lives in the map and membro in the static list. The
    // numeral is copied.
    m.consulta = [this, &imp, &membro, romano](int mes, int ano, int entidade) {
        using M = ImpressaoMembro::Mes;
        QString sql;
        // The tables of typed annexes name the entity ENTIDADE; the NaoEnvio mode changes this to
        // EMPRESA.
        QString colunaEntidade = QStringLiteral("ENTIDADE");
        switch (membro.mes) {
        case M::MesAno:
            // Month and year are text in these tables, hence the markers MESTXT and ANOTXT: March
            // 2024 is looked up as '03' and '2024', and a plain '3' would not match.
            sql = QStringLiteral("SELECT * FROM ZOVEV_ANX_") + romano
                  + QStringLiteral(" A WHERE A.MES = :MESTXT AND A.ANO = :ANOTXT");
            break;
        case M::Data:
            // Here the month is taken from the row's own date, so the numeric markers MES and ANO
            // are used.
            sql = QStringLiteral("SELECT * FROM ZOVEV_ANX_") + romano
                  + QStringLiteral(" A WHERE EXTRACT(MONTH FROM A.DATA) = :MES AND EXTRACT(YEAR FROM A.DATA) = :ANO");
            break;
        case M::Previdencia: {
            // the month's sums of each group (0 when no row), one line per group
            const char* const grupos[4][2]
                = {{"ED", "Educação"}, {"SA", "Saúde"}, {"FU", nullptr}, {"DE", "Demais Segurados"}};
            QStringList partes;
            // A SELECT with SUM and no GROUP BY returns one row even when nothing matches, so the
            // annex shows its four groups in any month. The number in ORDEM fixes their order,
            // since a UNION ALL promises none.
            for (int g = 0; g < 4; ++g) {
                // The third group has no fixed name: it prints as "Fundef 60%" in annex VIII and
                // as "Fundeb 60%" in VII.
                const QString nome = grupos[g][1] ? QString::fromUtf8(grupos[g][1])
                                                  : (romano == QLatin1String("VIII") ? QStringLiteral("Fundef 60%")
                                                                                     : QStringLiteral("Fundeb 60%"));
                QString p = QStringLiteral("SELECT ") + QString::number(g + 1) + QStringLiteral(" AS ORDEM, CAST('") + nome
                            + QStringLiteral("' AS VARCHAR(20)) AS GRUPO");
                // For the first group and n = 1 this adds COALESCE(SUM(A.ED_VALOR1), 0) AS V1; the
                // alias is what ties the sum to its column in the layout.
                for (int n = 1; n <= 8; ++n)
                    p += QStringLiteral(", COALESCE(SUM(A.") + QLatin1String(grupos[g][0]) + QStringLiteral("_VALOR")
                         + QString::number(n) + QStringLiteral("), 0) AS V") + QString::number(n);
                p += QStringLiteral(" FROM ZOVEV_ANX_") + romano
                     + QStringLiteral(" A WHERE A.MES = :MESTXT AND A.ANO = :ANOTXT");
                // Added inside each part, because a condition after the UNION would reach the last
                // SELECT alone. For the same reason the common condition below leaves this mode
                // out.
                if (entidade != 0)
                    p += QStringLiteral(" AND A.ENTIDADE = :EMPRESA");
                partes << p;
            }
            sql = partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1");
            break;
        }
        case M::NaoEnvio:
            // the description comes from the court's list once the rows are read
            sql = QStringLiteral("SELECT A.EMPRESA, A.ANO, A.MES, A.ITEM, CAST('' AS VARCHAR(255)) AS DESCRICAO, A.MOTIVO "
                                 "FROM ZOVEV_NAOENVIO_ITEM A WHERE A.MES = :MES AND A.ANO = :ANO");
            // This table holds month and year as numbers and the entity under another name, so the
            // shared condition below needs this change.
            colunaEntidade = QStringLiteral("EMPRESA");
            break;
        }
        // The other three modes have a single SELECT, so the entity and the order can simply be
        // appended. NaoEnvio sorts by its own columns, as its SELECT has no CODIGO.
        if (membro.mes != M::Previdencia) {
            if (entidade != 0)
                sql += QStringLiteral(" AND A.") + colunaEntidade + QStringLiteral(" = :EMPRESA");
            sql += membro.mes == M::NaoEnvio ? QStringLiteral(" ORDER BY A.EMPRESA, A.ANO, A.MES, A.ITEM")
                                             : QStringLiteral(" ORDER BY A.ENTIDADE, A.CODIGO");
        }
        imp.cds.close();
        imp.cds.setCommandText(sql);
        // The five values are set whatever the mode; a given SQL uses some of them, the text pair
        // or the numeric pair for the month and year.
        imp.cds.setParam(QStringLiteral("MES"), fb::Value(mes));
        imp.cds.setParam(QStringLiteral("ANO"), fb::Value(ano));
        imp.cds.setParam(QStringLiteral("MESTXT"), fb::Value(QString::number(mes).rightJustified(2, u'0')));
        imp.cds.setParam(QStringLiteral("ANOTXT"), fb::Value(QString::number(ano)));
        imp.cds.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
        imp.cds.open();
        if (membro.mes == M::NaoEnvio && !imp.cds.isEmpty()) {
            QHash<int, QString> descricoes;
            for (const auto& t : orvek::anexos::LerTiposDocumentoDiverso(m_ctx.pastaAplic ? m_ctx.pastaAplic() : QString()))
                descricoes.insert(t.codigo, t.descricao);
            // Writes the description into the opened rows, where the SELECT left a 255-character
            // column for it. An item whose number is not in the list gets an empty text.
            for (int i = 0; i < imp.cds.recordCount(); ++i) {
                imp.cds.setRecNo(i);
                imp.cds.edit();
                imp.cds.setValue(QStringLiteral("DESCRICAO"),
                                 fb::Value(descricoes.value(imp.cds.value(QStringLiteral("ITEM")).toInt())));
                imp.cds.post();
            }
            // The descriptions become part of the base data and do not stay behind as changes
            // waiting to be saved.
            imp.cds.mergeChangeLog();
            imp.cds.first();
        }
    };
    imprime(m, MesAtual, Entidade);
}

// --- annexes over the accounting tables ---------------------------------------------------------

struct TdmAnexos::ImpressaoContabil
{
    // The dataset is named after the annex, as in cdsAnexoIV. As in ImpressaoDigitada, the members
    // stand in the order query, dataset, report, so each is destroyed before what it depends on.
    ImpressaoContabil(orvek::app::TFDConnection* conn, const QString& romano)
        : query(conn), cds(QStringLiteral("cdsAnexo") + romano)
    {
    }
    orvek::app::TFDQuery query;
    TClientDataSet cds;
    std::unique_ptr<TRelatorio> relatorio;
};

// The counterpart of impressaoDigitada for annexes over the accounting tables: built once per
// numeral and kept. The layout comes from the member's own function, and its pipeline must be
// called "anexo" plus the numeral, the name attached here.
TdmAnexos::ImpressaoContabil& TdmAnexos::impressaoContabil(const QString& romano)
{
    auto it = m_contabeis.find(romano);
    if (it != m_contabeis.end())
        return *it->second;
    const orvek::anexos::MembroContabil* m = orvek::anexos::MembroContabilDe(romano);
    if (!m)
        throw EEvError(QStringLiteral("O Anexo ") + romano + QStringLiteral(" não é impresso dos dados contábeis."));
    auto imp = std::make_unique<ImpressaoContabil>(m_ctx.conexao, romano);
    imp->cds.setProvider(&imp->query);
    imp->relatorio = relatorioComCabecalho(QStringLiteral("RelAnexo") + romano, m->layout(),
                                           QStringLiteral("anexo") + romano, &imp->cds);
    ImpressaoContabil& r = *imp;
    m_contabeis.emplace(romano, std::move(imp));
    return r;
}

TRelatorio& TdmAnexos::RelAnexoContabil(const QString& romano)
{
    return *impressaoContabil(romano).relatorio;
}

// The dataset the report itself reads: after a print it holds the printed rows, and before the
// first one it is not yet open.
TClientDataSet& TdmAnexos::cdsAnexoContabil(const QString& romano)
{
    return impressaoContabil(romano).cds;
}

// The shared path of the accounting annexes. Annexes II and III are trial balances and also fill
// the module's eight Tot members, which keep their values after the print for the caller to read.
void TdmAnexos::imprimeContabil(const QString& romano, const QString& MesAtual, const QString& Entidade, bool analiticas)
{
    ImpressaoContabil& imp = impressaoContabil(romano);
    const orvek::anexos::MembroContabil& membro = *orvek::anexos::MembroContabilDe(romano);
    const bool balancete = romano == QLatin1String("II") || romano == QLatin1String("III");
    // The loop in the query adds to these members, so without the reset a second print would
    // double them. It happens before the month is checked, so a refused print leaves zeros and not
    // the old totals.
    if (balancete)
        TotAntDeb = TotAntCre = TotMovDebMes = TotMovDebAte = TotMovCreAte = TotMovCreMes = TotSalCre = TotSalDeb = 0;
    Moldura m;
    m.relatorio = imp.relatorio.get();
    m.nomes = membro.nomes;
    m.envolveErros = membro.envolveErros;
    m.consulta = [this, &imp, romano, analiticas, balancete](int mes, int ano, int entidade) {
        orvek::anexos::PedidoContabil p;
        p.entidade = entidade;
        // The flag counts for annex II alone; for another numeral it is dropped here, whatever the
        // caller passed.
        p.analiticas = analiticas && romano == QLatin1String("II");
        imp.cds.close();
        imp.cds.setCommandText(orvek::anexos::ConsultaContabil(romano, p));
        imp.cds.setParam(QStringLiteral("MES"), fb::Value(mes));
        imp.cds.setParam(QStringLiteral("ANO"), fb::Value(ano));
        imp.cds.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
        // The month's last day as text, day first: for February 2023 the value is "28/02/2023".
        imp.cds.setParam(QStringLiteral("PRAZO"),
                         fb::Value(QDate(ano, mes, 1).addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
        imp.cds.open();
        if (!balancete)
            return;
        // Must come before the loop: it is given the opened rows, and the TOT fields are read
        // afterwards.
        orvek::anexos::MarcaTotaisBalancete(imp.cds, p.analiticas);
        // the module's totals, as the summary prints them
        double* totais[]
            = {&TotAntDeb, &TotAntCre, &TotMovDebMes, &TotMovDebAte, &TotMovCreMes, &TotMovCreAte, &TotSalDeb, &TotSalCre};
        // Adds up the TOT fields over the rows. The array above must follow the order of
        // kValoresBalancete, since index t picks both the field and the member that receives it.
        for (int i = 0; i < imp.cds.recordCount(); ++i) {
            imp.cds.setRecNo(i);
            for (int t = 0; t < 8; ++t) {
                // A NULL means the row does not count towards that total, so a total is not simply
                // the sum of its printed column. The amount passes through text to become a
                // double, the type the Tot members add in.
                const fb::Value v = imp.cds.value(QStringLiteral("TOT") + QLatin1String(orvek::anexos::kValoresBalancete[t]));
                if (!v.isNull())
                    *totais[t] += v.toDecimal().toString().toDouble();
            }
        }
        if (imp.cds.recordCount() > 0)
            imp.cds.first();
    };
    imprime(m, MesAtual, Entidade);
}

// The one member that passes the choice of analytic accounts on; the rest of this family pass
// false.
void TdmAnexos::ImprimirAnexoII(const QString& MesAtual, const QString& Entidade, bool Analiticas)
{
    imprimeContabil(QStringLiteral("II"), MesAtual, Entidade, Analiticas);
}
// This and the members down to ImprimirAnexoXXII differ in the numeral they pass. Whatever sets
// one annex apart, its layout, SQL and error handling, is found through that numeral in
// imprimeContabil.
void TdmAnexos::ImprimirAnexoIII(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("III"), MesAtual, Entidade, false);
}
void TdmAnexos::ImprimirAnexoIV(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("IV"), MesAtual, Entidade, false);
}
void TdmAnexos::ImprimirAnexoV(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("V"), MesAtual, Entidade, false);
}
void TdmAnexos::ImprimirAnexoVI(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("VI"), MesAtual, Entidade, false);
}
void TdmAnexos::ImprimirAnexoIX(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("IX"), MesAtual, Entidade, false);
}
void TdmAnexos::ImprimirAnexoX(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("X"), MesAtual, Entidade, false);
}
void TdmAnexos::ImprimirAnexoXXI(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("XXI"), MesAtual, Entidade, false);
}
void TdmAnexos::ImprimirAnexoXXII(const QString& MesAtual, const QString& Entidade)
{
    imprimeContabil(QStringLiteral("XXII"), MesAtual, Entidade, false);
}

// Two datasets under one report, for the current rows and those of earlier periods. There is no
// query: ImprimirVeracidade fills both in memory. The report stands last, so it is destroyed
// before the datasets it points to.
struct TdmAnexos::ImpressaoVeracidade
{
    TClientDataSet atuais{QStringLiteral("cdsVeracidadeNew")};
    TClientDataSet anteriores{QStringLiteral("CdsVeracidade2")};
    std::unique_ptr<TRelatorio> relatorio;
};

// Built on first use. The report's main rows are the current ones; the earlier ones are attached
// as a further pipeline, whose name the layout has to use as well.
TdmAnexos::ImpressaoVeracidade& TdmAnexos::impressaoVeracidade()
{
    if (!m_veracidade) {
        m_veracidade = std::make_unique<ImpressaoVeracidade>();
        m_veracidade->relatorio = relatorioComCabecalho(QStringLiteral("RelVeracidade"), orvek::anexos::LayoutVeracidade(),
                                                        QStringLiteral("cdsVeracidadeNew"), &m_veracidade->atuais);
        m_veracidade->relatorio->definePipeline(QStringLiteral("CdsVeracidade2"), &m_veracidade->anteriores);
    }
    return *m_veracidade;
}

// This and the two accessors below create the statement's report and datasets if needed, so they
// can be called before the first print.
TRelatorio& TdmAnexos::RelVeracidade()
{
    return *impressaoVeracidade().relatorio;
}
TClientDataSet& TdmAnexos::cdsVeracidadeNew()
{
    return impressaoVeracidade().atuais;
}
TClientDataSet& TdmAnexos::CdsVeracidade2()
{
    return impressaoVeracidade().anteriores;
}

// Prints the veracity statement. It checks the month itself, since it allows 13, and takes the
// entity from the client row and not from the caller. The signer's data and the date are printed
// as given.
void TdmAnexos::ImprimirVeracidade(const QString& MesAtual, const QString& DataAssinatura, const QString& Nome,
                                   const QString& Cpf, const QString& Gestao, bool Decimo)
{
    using orvek::app::DsField;
    ImpressaoVeracidade& v = impressaoVeracidade();
    bool ok = false;
    // A blank month means 1. In that case ok stays false, so the check below looks at the text
    // before it trusts the flag.
    const int mes = MesAtual.trimmed().isEmpty() ? 1 : MesAtual.trimmed().toInt(&ok);
    if (!MesAtual.trimmed().isEmpty() && (!ok || mes < 1 || mes > 13))
        throw EEvError(QStringLiteral("Mês inválido: \"%1\".").arg(MesAtual));
    // the client row: the city, the CNPJ and the client's own entity for the header
    QString cidade, cgc, empresa = QStringLiteral("0");
    {
        // The block ends the query's life before the print starts. When CADCLI has no row, city
        // and CNPJ stay empty and the entity remains "0"; a NULL EMPRESA gives 0 as well.
        orvek::app::TFDQuery q(m_ctx.conexao);
        q.setSQL(QStringLiteral("SELECT FIRST 1 CID, CGC, EMPRESA FROM CADCLI"));
        q.open();
        if (!q.eof()) {
            cidade = q.value(QStringLiteral("CID")).toStringOrEmpty().trimmed();
            cgc = q.value(QStringLiteral("CGC")).toStringOrEmpty().trimmed();
            empresa = QString::number(
                q.value(QStringLiteral("EMPRESA")).isNull() ? 0 : q.value(QStringLiteral("EMPRESA")).toInt64());
        }
    }
    Moldura m;
    m.relatorio = v.relatorio.get();
    m.nomes = {QStringLiteral("Veracidade"), 0};
    // Errors reach the caller in their own words, without the prefix.
    m.envolveErros = false;
    m.layoutGravado = false;
    // The month parameter is left unnamed on purpose: it is 12 when the statement is for the
    // thirteenth month. The query uses the outer mes, captured by reference, which stays alive
    // because imprime runs the closure before it returns.
    m.consulta = [&](int, int ano, int) {
        orvek::anexos::PedidoVeracidade p;
        p.mes = mes;
        p.ano = ano;
        p.decimo = Decimo;
        const orvek::anexos::Veracidade dados = orvek::anexos::MontaVeracidade(*m_ctx.conexao, p);
        auto f = [](const char* nome, fb::SqlType tipo, int tamanho = 0) { return campoMemoria(nome, tipo, tamanho); };
        // A missing amount becomes NULL and not zero, which keeps "not given" apart from a real
        // 0,00. The helper below does the same for an invalid date.
        auto opcional = [](const std::optional<Decimal>& d) { return d ? fb::Value(*d) : fb::Value(); };
        auto data = [](const QDate& d) { return d.isValid() ? fb::Value(d) : fb::Value(); };
        // the fields both lists carry
        auto poeComuns = [&](TClientDataSet& cds, const auto& l) {
            // Works for both row types, as the parameter is generic: LinhaVeracidade and
            // LinhaVeracidadeAnterior need these members under the same names.
            cds.setValue(QStringLiteral("EMPRESA"), fb::Value(l.EMPRESA));
            cds.setValue(QStringLiteral("EXERCICIO"), fb::Value(l.EXERCICIO));
            cds.setValue(QStringLiteral("MES"), fb::Value(l.MES));
            cds.setValue(QStringLiteral("TIPO_CONTRIBUICAO"), fb::Value(l.TIPO_CONTRIBUICAO));
            cds.setValue(QStringLiteral("MESEXTENSO"), fb::Value(l.MESEXTENSO));
            cds.setValue(QStringLiteral("TIPOCONTRIB"), fb::Value(l.TIPOCONTRIB));
            cds.setValue(QStringLiteral("VALOR_DEVIDO"), fb::Value(l.VALOR_DEVIDO));
            cds.setValue(QStringLiteral("VALOR_PAGO"), opcional(l.VALOR_PAGO));
            cds.setValue(QStringLiteral("DATAPAGTO"), data(l.DATAPAGTO));
            cds.setValue(QStringLiteral("MULTAJUROS_DEVIDO"), fb::Value(l.MULTAJUROS_DEVIDO));
            cds.setValue(QStringLiteral("MULTAJUROS_PAGO"), fb::Value(l.MULTAJUROS_PAGO));
            cds.setValue(QStringLiteral("SALDO"), fb::Value(l.SALDO));
            cds.setValue(QStringLiteral("NOME_EMPRESA"), fb::Value(l.NOME_EMPRESA));
            cds.setValue(QStringLiteral("TIPO"), fb::Value(l.TIPO));
        };
        // Must name each field the helper above sets. Both datasets are built from it, each with
        // its own extra fields in front.
        const QList<DsField> comuns{f("EMPRESA", fb::SqlType::Integer),
                                    f("EXERCICIO", fb::SqlType::Integer),
                                    f("MES", fb::SqlType::Integer),
                                    f("TIPO_CONTRIBUICAO", fb::SqlType::Integer),
                                    f("MESEXTENSO", fb::SqlType::VarChar, 30),
                                    f("TIPOCONTRIB", fb::SqlType::VarChar, 11),
                                    f("VALOR_DEVIDO", fb::SqlType::Numeric),
                                    f("VALOR_PAGO", fb::SqlType::Numeric),
                                    f("DATAPAGTO", fb::SqlType::Date),
                                    f("MULTAJUROS_DEVIDO", fb::SqlType::Numeric),
                                    f("MULTAJUROS_PAGO", fb::SqlType::Numeric),
                                    f("SALDO", fb::SqlType::Numeric),
                                    f("NOME_EMPRESA", fb::SqlType::VarChar, 119),
                                    f("TIPO", fb::SqlType::Integer)};
        v.atuais.close();
        v.atuais.createDataSet(QList<DsField>{f("ORDEMRELATORIO", fb::SqlType::VarChar, 1), f("SEQ", fb::SqlType::Integer),
                                              f("VALOR_BASE_CALCULO", fb::SqlType::Numeric)}
                               + comuns);
        for (const orvek::anexos::LinhaVeracidade& l : dados.atuais) {
            v.atuais.append();
            poeComuns(v.atuais, l);
            // The same value for each row; what differs from row to row is SEQ.
            v.atuais.setValue(QStringLiteral("ORDEMRELATORIO"), fb::Value(QStringLiteral("1")));
            v.atuais.setValue(QStringLiteral("SEQ"), fb::Value(l.SEQ));
            v.atuais.setValue(QStringLiteral("VALOR_BASE_CALCULO"), opcional(l.VALOR_BASE_CALCULO));
            v.atuais.post();
        }
        v.atuais.mergeChangeLog();
        if (v.atuais.recordCount() > 0)
            v.atuais.first();

        v.anteriores.close();
        v.anteriores.createDataSet(QList<DsField>{f("VALOR_DEVIDO_UNICO", fb::SqlType::Numeric)} + comuns);
        // Totals of the earlier rows, added up while these are loaded and written to the layout as
        // text further down.
        Decimal devido, pago;
        for (const orvek::anexos::LinhaVeracidadeAnterior& l : dados.anteriores) {
            v.anteriores.append();
            poeComuns(v.anteriores, l);
            v.anteriores.setValue(QStringLiteral("VALOR_DEVIDO_UNICO"), fb::Value(l.VALOR_DEVIDO_UNICO));
            v.anteriores.post();
            // The total due adds VALOR_DEVIDO_UNICO and not VALOR_DEVIDO, the field both lists
            // share; a row without a payment adds zero to the total paid.
            devido += l.VALOR_DEVIDO_UNICO;
            pago += l.VALOR_PAGO.value_or(Decimal());
        }
        v.anteriores.mergeChangeLog();
        if (v.anteriores.recordCount() > 0)
            v.anteriores.first();

        orvek::relatorio::LayoutRelatorio& l = v.relatorio->layout();
        // An element the layout does not have is skipped without an error.
        auto poe = [&l](const char* nome, const QString& texto) {
            if (orvek::relatorio::Elemento* e = l.elemento(QString::fromLatin1(nome)))
                e->texto = texto;
        };
        const QString picture = QStringLiteral("###,###,###,##0.00");
        poe("ppTotAnteriorVALOR_DEVIDO_UNICO", orvek::relatorio::FormataNumeroPicture(picture, devido));
        poe("ppTotAnteriorVALOR_PAGO", orvek::relatorio::FormataNumeroPicture(picture, pago));
        // Adds the two dots: "12345678/9012-34" becomes "12.345678/9012-34" and then
        // "12.345.678/9012-34". The second position, 6, already counts the first dot. The size
        // checks matter because QString::insert past the end pads with blanks, so a short or empty
        // number would gain stray characters.
        QString cnpj = cgc.left(16);
        if (cnpj.size() >= 2)
            cnpj.insert(2, u'.');
        if (cnpj.size() >= 6)
            cnpj.insert(6, u'.');
        poe("ppCNPJVeracidade", QStringLiteral("CNPJ: ") + cnpj);
        poe("ppExercicioVeracidade", QString::number(ano));
        poe("ppLocalDataVeracidade", cidade + QStringLiteral(", ") + DataAssinatura);
        poe("ppNomeVeracidade", Nome);
        poe("ppCPFVeracidade", Cpf);
        poe("ppGestaoVeracidade", Gestao);
    };
    // the frame's own month serves only its labels, which this statement does not have: the
    // thirteenth month travels in the query above
    imprime(m, mes == 13 ? QStringLiteral("12") : QString::number(mes), empresa);
}

// --- members of annexes XVI to XIX, XXVI to XXVIII (anexosperiodo.cpp) ------------------------

void TdmAnexos::imprimeMembro(TRelatorio* relatorio, const QString& romano, int numero, bool envolveErros,
                              std::function<void(int, int, int)> consulta, const QString& MesAtual, const QString& Entidade)
{
    // Lets members defined in another source file use imprime without knowing Moldura, which is
    // completed in this one. The fields not set here keep their defaults: a stored layout may
    // apply, and error texts say "Anexo" and the numeral.
    Moldura m;
    m.relatorio = relatorio;
    m.nomes = NomesAnexo{romano, numero};
    m.envolveErros = envolveErros;
    m.consulta = std::move(consulta);
    imprime(m, MesAtual, Entidade);
}

// Registers how the two modules are made and creates neither itself. The callback that shows a
// finished report is handed on to TdmAnexos.
void RegistraModulosAnexos(std::function<void(TRelatorio&)> visualizar)
{
    using orvek::app::OrdemCriacao;
    // Both modules live until the program ends; the creation order owns them.
    OrdemCriacao::instancia().registra(QStringLiteral("TdmRelatorios"),
                                       [] { return new TdmRelatorios(&orvek::app::DM->Conexao); });
    // Captures visualizar by value, as the factory may run after this function has returned. It
    // fetches TdmRelatorios by name from the same registry, so the two names must agree.
    OrdemCriacao::instancia().registra(QStringLiteral("TdmAnexos"), [visualizar] {
        // The cast gives null when no such object is found; imprime then skips the stored layouts
        // and prints the built-in ones.
        auto* relatorios = qobject_cast<TdmRelatorios*>(OrdemCriacao::instancia().objeto(QStringLiteral("TdmRelatorios")));
        ContextoAnexos c = orvek::anexos::ContextoDoTDM(relatorios);
        c.visualizar = visualizar;
        return new TdmAnexos(std::move(c));
    });
}
