/*
 * Builds the current-account text of a journal line: the line's tag picks a row of a table, and
 * the row's parts run in order and are joined with "|". TContaCorrente::Montar makes a new
 * Composicao per line, which first prepares the shared blocks (allocation, source, document, bank,
 * person, revenue base) and then runs the rule, so most parts just hand over a value that is
 * ready. Problems go to a sink instead of stopping the run. Lookups pass through an interface; the
 * database class at the end keeps its answers by key, so one object should serve a whole run.
 */
#include "generation/escritores/contacorrente.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"

#include <QSet>

#include <initializer_list>

namespace {

// Used between parts here and also inside parts that hold more than one field, such as convenio
// and obra.
const QString Separador = QStringLiteral("|");
const QString PessoaZerada = QStringLiteral("00.000.000/0000-00");
// Same four fields as a BancoLinha result (bank, branch, account, type), so the field count holds
// when the other side of a transfer is not found.
const QString ContrapartidaZerada = QStringLiteral("000|0000000000|0000000000000000|0");
// Six fields: person, organ, unit, document, liquidation and payment, in the order in which the
// 201/151 branch of movimentoBancarioLongo fills them.
const QString CaudaMovimento = QStringLiteral("00.000.000/0000-00|00|000|000000/0000|000000/0000|00000000000/0000");
// CaudaMovimento without its person field, because the rule of tag 46 puts pessoaMovimento just
// before it.
const QString CaudaTag46 = QStringLiteral("00|000|000000/0000|000000/0000|00000000000/0000");
// Sixteen characters, the same width as the number built by numeroContrato, which is why
// verificarContrato compares the first 16. It also stands for an absent payment number.
const QString ContratoZerado = QStringLiteral("00000000000/0000");

// Empty parts keep their place: {"a", "", "b"} gives "a||b". Dropping them would shift the fields
// that follow.
QString juntar(std::initializer_list<QString> partes)
{
    QString r;
    // A flag rather than a test for an empty result, since an empty first part must still be
    // followed by a separator: {"", "b"} gives "|b".
    bool primeiro = true;
    for (const QString& p : partes) {
        if (!primeiro)
            r += Separador;
        r += p;
        primeiro = false;
    }
    return r;
}

// ---- Findings ---------------------------------------------------------------

enum class Ocorrencia {
    TipoFornecedor,
    ReceitaInvalida,
    // Raised in the same situation as ReceitaInvalida; the run's parameters choose which of the
    // two wordings montarReceitaBase reports.
    ReceitaEmBranco,
    // This value and the next four share one code and title and differ in the text that tells the
    // user where to look, so the tag table picks the one that suits the tag.
    ReceitaVazia,
    ReceitaVaziaDividaTributaria,
    ReceitaVaziaDividaNaoTributaria,
    ReceitaVaziaBaixaTributaria,
    ReceitaVaziaBaixaNaoTributaria,
    ReceitaTag13,
    ReceitaTag14,
    ReceitaTag38,
    GeoObra,
    ObraInvalida,
    ObraNaoInformada,
    NumeroContratoZerado,
    TipoContratoZerado,
    CodigoTceEmBranco,
    NumeroAtoInvalido,
    TagSemFormatacao,
    // Marks a tag row without a revenue check. It has no row in Ocorrencias, so passing it to
    // registrar would report nothing.
    Nenhuma
};

// Plain literals, converted to QString when a finding is raised. Rows are found by id, so their
// order in the table is free.
struct TDefinicaoOcorrencia {
    Ocorrencia id;
    // Not unique: code .0016 serves both contract findings and "RECEITA" serves five. Use id to
    // tell findings apart.
    const char* codigo;
    const char* titulo;
    const char* tipo;
    bool registroDaLinha; // false: record number 0
    // %1, %2 ... are the values given when the finding is raised.
    const char* problema;
    // May skip numbers: ReceitaInvalida has %1 in the problem and %3 and %2 here, ReceitaEmBranco
    // has %4 and %2 here, both out of one four-value list.
    const char* solucao;
};

// These macros must expand to bare string literals, because the table joins them to neighbouring
// literals at compile time. They are undefined after the table so that the names do not reach the
// rest of the code.
#define CC_ARQ "LANCAMENTO_CONTABIL_DIARIO_TCE"
#define CC_RECEITA_NAO_INFORMADA "Cód. Receita Não Informada para Nro de Controle: %1"
#define CC_COMPLETAR_RECEITA                                                                                       \
    "Completar categoria de receita no Diário > Manutenção de Lançamentos ou Lançamentos Independentes"
#define CC_CAD_OBRAS "Módulo Dadire > Cad.Auxiliar > Cad de Obras"
#define CC_QUELMAR "Verifique no Quelmar > Configurações > Lancto Manual > "

// A new Ocorrencia value needs a row here: registrar searches this array and leaves without a word
// when no id matches.
const TDefinicaoOcorrencia Ocorrencias[] = {
    {Ocorrencia::TipoFornecedor, CC_ARQ ".0001", "Tipo de Fornecedor", "E", true,
     "Tipo de Fornecedor invalido ou não informado. Lançto Sequencial (Diário): \"%1\"",
     "Módulo Dadire > Fornecedores > Tipo de Fornecedor > Informe. (Obs.: Se for Carga Inicial, será preciso "
     "corrigir o fornecedor no ziduze e no diário informar o cnpj correto na geração dos lançamentos iniciais)"},
    {Ocorrencia::ReceitaInvalida, "RECEITA INVÁLIDA", "Verificar Receita", "A", false,
     "Cód. Receita inválida envolvendo a conta contábil: \"%1\" ",
     "Alterar sequencia %3 alterar receita: %2 para código válido !"},
    {Ocorrencia::ReceitaEmBranco, "RECEITA EM BRANCO", "Verificar Receita", "A", false,
     "Cód. Receita em branco envolvendo a conta contábil: \"%1\" ", "Analisar evento %4 ou de..para da receita: %2"},
    {Ocorrencia::ReceitaVazia, "RECEITA", "Localizar Receita", "A", false, "Cód. Receita está vazio (tag %1)",
     "Verifique lançamentos envolvendo conta contábil: %2"},
    {Ocorrencia::ReceitaVaziaDividaTributaria, "RECEITA", "Localizar Receita", "A", false,
     "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Tributária, ou nos lançamentos contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaVaziaDividaNaoTributaria, "RECEITA", "Localizar Receita", "A", false,
     "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Não Tributária, ou no Diario > Manut. de Dadire Iniciais ou nos lançamentos "
                "contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaVaziaBaixaTributaria, "RECEITA", "Localizar Receita", "A", false,
     "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Tributária (Baixa), ou nos lançamentos contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaVaziaBaixaNaoTributaria, "RECEITA", "Localizar Receita", "A", false,
     "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Não Tributária (Baixa), ou nos lançamentos contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaTag13, CC_ARQ ".0002", "Cód. Receita Não Informada (tag 13)", "A", true,
     CC_RECEITA_NAO_INFORMADA, CC_COMPLETAR_RECEITA},
    {Ocorrencia::ReceitaTag14, CC_ARQ ".0003", "Cód. Receita Não Informada (tag 14)", "A", true,
     CC_RECEITA_NAO_INFORMADA, CC_COMPLETAR_RECEITA},
    {Ocorrencia::ReceitaTag38, CC_ARQ ".0007", "Cód. Receita", "E", true, CC_RECEITA_NAO_INFORMADA,
     CC_COMPLETAR_RECEITA},
    {Ocorrencia::GeoObra, CC_ARQ ".0004", "Código da GeoObra", "E", true,
     "Código da GeoObra invalido ou não informado. Lançto. Sequencial (Diário): \"%1\" Numero/Ano da Obra: %2/%3",
     CC_CAD_OBRAS},
    {Ocorrencia::ObraInvalida, CC_ARQ ".0005", "Código da Obra", "E", true,
     "Código da Obra invalido. Lançto. Sequencial (Diário): \"%1\" Numero/Ano da Obra: %2/%3", CC_CAD_OBRAS},
    {Ocorrencia::ObraNaoInformada, CC_ARQ ".0006", "Código da Obra", "A", true,
     "Código da Obra não informado. Lançto. Sequencial (Diário): \"%1\"",
     "Módulo Diário > Lcto Inicial > Obras - Saldo Inicial"},
    {Ocorrencia::NumeroContratoZerado, CC_ARQ ".0016", "Número de Contrato Zerado", "E", true,
     "Não relacionado o Número do Contrato, que pertence o Lançamento no Diario (N.Controle): \"%1\"",
     "Módulo Dadire > Diario > Conta Contabil: %2"},
    {Ocorrencia::TipoContratoZerado, CC_ARQ ".0016", "Tipo do Contrato Zerado", "E", true,
     "Não relacionado o Tipo de Contrato, que pertence o Lançamento no Diario (N.Controle): \"%1\"",
     "Módulo Dadire > Diario > Conta Contabil: %2"},
    {Ocorrencia::CodigoTceEmBranco, "CODIGO DO TCE EM BRANCO",
     "Verificar código do tce no lançamento de doação de patrimônio", "A", false,
     "Em Lancamento Manual > 25-Patrimônio > 25.02-Doações  : \"%1\" ",
     "Registrar o CÓDIGO DO TCE que efetuou a doação do bem"},
    // An act number the court's "number/year" form cannot be made of: the line
    // goes with "00000/0000" and the user is told which act to correct.
    {Ocorrencia::NumeroAtoInvalido, CC_ARQ ".0009", "Número do Ato", "A", true,
     "Número do ato \"%2\" fora do formato número/ano. Lançto. Sequencial (Diário): \"%1\"",
     "Corrigir o número do ato do lançamento para o formato número/ano (ex.: 123/2026)."},
    // A chart row whose tag is not a number or has no rule: the line goes with an
    // empty current account and the run goes on.
    {Ocorrencia::TagSemFormatacao, CC_ARQ ".0010", "Formatação da ContaCorrente", "A", true,
     "Verificar formatação da ContaCorrente para a tag: %1",
     "Verificar a tag da conta contábil %2 no plano de contas do TCE (CONPLA_TCE)."},
};

#undef CC_ARQ
#undef CC_RECEITA_NAO_INFORMADA
#undef CC_COMPLETAR_RECEITA
#undef CC_CAD_OBRAS
#undef CC_QUELMAR

// %1..%9 replaced in one pass (a value holding "%1" stays as it is).
QString preencher(const char* modelo, const QStringList& valores)
{
    // The texts hold accented letters, so the bytes are read as UTF-8 before single characters are
    // compared.
    const QString m = QString::fromUtf8(modelo);
    QString r;
    r.reserve(m.size() + 32);
    for (qsizetype i = 0; i < m.size(); ++i) {
        // A "%" at the end of the text, or followed by something other than 1 to 9, fails this
        // test and is copied as it is.
        if (m.at(i) == u'%' && i + 1 < m.size() && m.at(i + 1) >= u'1' && m.at(i + 1) <= u'9') {
            const int n = m.at(i + 1).unicode() - u'1';
            // QStringList::value gives an empty string past the end, so a marker without a value
            // disappears: "%4" with two values adds nothing.
            r += valores.value(n);
            // Skips the digit; the loop's own step then passes the "%".
            ++i;
        } else {
            r += m.at(i);
        }
    }
    return r;
}

// ---- Small pieces -------------------------------------------------------------

bool semValor(const QString& s)
{
    // Blanks alone count as no value. Where the code tests isEmpty() instead, a text of blanks
    // passes as filled.
    return s.trimmed().isEmpty();
}

// 1-based positions, as the layouts count them.
QString caracteres(const QString& s, int de, int ate)
{
    // A range that is reversed or starts before 1 gives an empty text instead of reaching mid()
    // with a negative start, which would count differently.
    if (ate < de || de < 1)
        return QString();
    // Both ends are included: positions 3 to 5 of "12345678" give "345". A range that runs past
    // the end gives what is there, possibly nothing, so callers need no length check.
    return s.mid(de - 1, ate - de + 1);
}

// Empty past the end of the text, so a test such as "is position 7 a slash" is simply false for
// short values.
QString caractere(const QString& s, int posicao)
{
    return caracteres(s, posicao, posicao);
}

// An amount text above zero (exact: no conversion through a double).
bool acimaDeZero(const QString& valor)
{
    // Looks for one digit from 1 to 9, whatever the decimal sign: "0,00" and an empty text are not
    // above zero, "0.05" is. A leading minus settles it first, so "-3" is not.
    const QString v = valor.trimmed();
    if (v.startsWith(u'-'))
        return false;
    for (QChar c : v)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

// Tags for which executar prepares m_receitaBase. A tag whose rule uses receitaCurta or
// receitaLonga must be listed here, or those parts would work on an empty base. Tag 44 reads the
// line's code itself and is listed for the origin lookup and its finding.
const QSet<int> TagsReceita = {9, 13, 14, 38, 41, 42, 43, 44, 51, 52, 53, 54, 58, 59, 60, 61, 78, 79};
// Tags whose line needs a supplier kind that is neither blank nor "3". A line that fails is
// reported and still composed.
const QSet<int> TagsFornecedor = {3, 4, 5, 24, 25, 26, 27, 74, 75, 82};
// Tags for which montarAlocacao does not ask for the commitment's sub-element, even when the
// budget goes by element and the code shows "00".
const QSet<int> TagsSemDesdobroDoEmpenho = {10, 83, 11, 71, 40, 70};

// ---- The composition of one line ------------------------------------------------

class Composicao;
using Parte = QString (Composicao::*)();

// A row of the tag table: the tags, the revenue check of group G9 (Nenhuma when
// the tag has none), the parts in order and a check of the result.
struct TRegraTag {
    // A tag belongs in one row: regraDaTag fills a hash from these lists, where a later row would
    // replace an earlier one.
    QList<int> tags;
    Ocorrencia receita;
    QList<Parte> partes;
    // Called with the joined text once the parts have run. It can report but not change the text,
    // and null means no check.
    void (Composicao::*verificar)(const QString& resultado) = nullptr;
};

// Works on one line and is then dropped. The parts take no arguments so that the table can hold
// them as member pointers; what they need is in the line, the context or the m_ blocks, which
// executar must have filled before a part runs.
class Composicao {
public:
    Composicao(const TContextoContaCorrente& ctx, IConsultasContaCorrente& consultas, const TSinkOcorrencia& sink,
               const TLinhaContaCorrente& linha)
        : c(ctx), q(consultas), sink(sink), l(linha)
    {
    }

    QString executar();

    // Parts of the tag table.
    QString banco() { return m_banco; }
    QString pessoa() { return m_pessoa; }
    QString fonte() { return m_fonte; }
    QString alocacao() { return m_alocacao; }
    QString documento() { return m_documento; }
    // The year and month of the run, from the context, unlike anoDoc and bimestre, which read the
    // line.
    QString ano() { return c.Ano; }
    QString mes() { return c.Mes; }
    QString orgao() { return l.ORG_CODIGO; }
    QString unidade() { return UnidadeTce(l.UNOR_CODIGO, c.CkZeroADireitaNaUnidade); }
    QString codTce() { return l.COD_TCE; }
    QString ndesp() { return l.NDESP_CODIGO; }
    QString ndesp2() { return l.NDESP_CODIGO2; }
    QString ctec() { return l.CTEC_CODIGO; }
    QString mdap() { return l.MDAP_CODIGO; }
    QString elde() { return l.ELDE_CODIGO; }
    QString funcao() { return l.FN_CODIGO; }
    QString subfuncao() { return l.SFN_CODIGO; }
    QString programa() { return l.PRG_CODIGO; }
    QString ppaExercicio() { return l.PPA_EXERCICIO; }
    QString mdeAsps() { return l.DESPESA_MDE_ASPS; }
    QString tipoMov() { return l.TIPO_MOV; }
    QString anoDoc() { return l.ANO_DOC; }
    QString ndocTipo() { return l.NDOC_TIPO; }
    QString codDividaFundada() { return l.CODDIVIDA_FUNDADA; }
    QString pgtoDocumento() { return l.PGTODOC_NUMDOCUMENTO; }
    QString pgtoTipoDocumento() { return l.PGTODOC_TIPODOCUMENTO; }
    QString pgtoNumero() { return l.PGTO_NUMERO; }
    QString zeroZero() { return QStringLiteral("00"); }
    // Gives tag 14 a third, empty field, so its text ends with a separator.
    QString vazio() { return QString(); }
    QString cauda46() { return CaudaTag46; }
    // Taken from the line's month, not from the run's month that mes() returns.
    QString bimestre() { return BimestreDoMes(l.MES); }
    // An empty base does not give an empty text: the fixed dots remain, "." here and "...." in the
    // long form. verificarReceita has reported the line by then.
    QString receitaCurta() { return ReceitaCurta(m_receitaBase); }
    QString receitaLonga() { return ReceitaLonga(m_receitaBase); }
    // Month and year of competence as one field, for example "05/2024".
    QString mesExercCompet() { return l.MES + QStringLiteral("/") + l.EXERC_COMPET; }
    QString exercCompetOu2016() { return semValor(l.EXERC_COMPET) ? QStringLiteral("2016") : l.EXERC_COMPET; }
    QString modalidadeBaixaOu4()
    {
        return semValor(l.MODALIDADE_BAIXA_DIVIDA_ATIVA) ? QStringLiteral("4") : l.MODALIDADE_BAIXA_DIVIDA_ATIVA;
    }
    // Serves tag 7 directly and most "35" accounts through orgaoContrapartida.
    QString recebedorOuCodTce() { return semValor(l.ORGAORECEBEDOR) ? l.COD_TCE : l.ORGAORECEBEDOR; }
    QString flagDivida()
    {
        // One match is enough for "0": element "71" or the consolidated-debt mark "S". Blank
        // fields therefore give "1".
        return (l.ELDE_CODIGO == QLatin1String("71") || l.DIVIDACONSOLIDADA == QLatin1String("S"))
                   ? QStringLiteral("0")
                   : QStringLiteral("1");
    }
    QString orgaoContrapartida();   // G1
    QString tipoAlteracao10();      // G2
    QString tipoAlteracao83();
    QString atoAlteracao3040();
    QString atoAlteracao70();
    QString numeroContrato();       // G3
    QString aditivoContrato();
    // The "00" put in for a blank type is also what verificarContrato looks for, so a line that
    // holds "00" itself is reported in the same way.
    QString tipoContrato() { return semValor(l.CONT_TIPO) ? QStringLiteral("00") : l.CONT_TIPO; }
    QString convenio();             // G4
    QString bemImovel();            // G5
    QString bemMovel();
    QString obra();                 // G6
    QString pessoaMovimento();      // G7
    QString movimentoBancarioLongo(); // G8
    QString movimentoBancarioCurto();
    QString orgaoUnidadeEmpenho48();
    QString receitaTag44();
    QString ato();

    void verificarContrato(const QString& resultado);

private:
    void registrar(Ocorrencia o, const QStringList& valores);
    // Entity used in the commitment and transfer lookups. The fallback matters because a blank
    // entity would make those lookups answer with nothing.
    QString entidade() const { return semValor(l.ENT_CODIGO) ? l.EMPRESA : l.ENT_CODIGO; }
    void montarAlocacao(int tag);
    void montarReceitaBase();
    void verificarReceita(Ocorrencia o, int tag);
    QString pessoaOuCnpjEntidade();
    // Organ and unit of the commitment in `organ|unit` form; NDOC digits per caller.
    QString orgaoUnidadeDoEmpenho(const QString& numeroEmpenho);
    QString atoAlteracao(bool tag70);

    // References, not copies: the context, the lookups, the sink and the line must outlive this
    // object. Montar meets this by creating it and finishing with it in one call.
    const TContextoContaCorrente& c;
    IConsultasContaCorrente& q;
    const TSinkOcorrencia& sink;
    const TLinhaContaCorrente& l;

    // Tag whose rule applies, set by executar after tag 2 has become 45. atoAlteracao uses it to
    // pick the mapping of change types.
    int m_tag = 0;
    // Blocks shared by the parts, empty until executar fills them. m_receitaBase stays empty for
    // tags that have no use for it.
    QString m_destino, m_alocacao, m_fonte, m_documento, m_banco, m_pessoa, m_receitaBase;
};

// Built on first use and kept for the life of the program. regraDaTag stores pointers to these
// rows, so the list must not be changed afterwards.
const QList<TRegraTag>& TabelaTags()
{
    using C = Composicao;
    // Tag 67 has a row without parts, so it gives an empty text and no finding, unlike a tag
    // without a row. Tag 2 has no row because executar turns it into 45. Parts are not fields: tag
    // 17 has one part that writes two fields.
    const Ocorrencia N = Ocorrencia::Nenhuma;
    static const QList<TRegraTag> tabela = {
        {{1}, N, {&C::banco}},
        {{3}, N, {&C::pessoa}},
        {{4}, N, {&C::pessoa, &C::fonte}},
        {{5}, N, {&C::pessoa, &C::ano, &C::mes}},
        {{6, 69}, N, {&C::orgaoContrapartida, &C::fonte}},
        {{7}, N, {&C::recebedorOuCodTce, &C::fonte, &C::ndesp, &C::ano, &C::mes}},
        {{8, 68}, N, {&C::fonte}},
        {{9}, Ocorrencia::ReceitaVazia, {&C::receitaCurta, &C::fonte}},
        {{10}, N, {&C::alocacao, &C::tipoAlteracao10}},
        {{11, 31, 71}, N, {&C::alocacao}},
        {{12, 19, 33, 65}, N, {&C::orgao, &C::unidade, &C::documento}},
        {{13}, Ocorrencia::ReceitaTag13, {&C::receitaCurta}},
        {{14}, Ocorrencia::ReceitaTag14, {&C::receitaCurta, &C::fonte, &C::vazio}},
        {{15}, N, {&C::bemImovel}},
        {{16}, N, {&C::numeroContrato, &C::aditivoContrato, &C::tipoContrato}, &C::verificarContrato},
        {{17}, N, {&C::convenio}},
        {{18}, N, {&C::pgtoDocumento, &C::pgtoTipoDocumento, &C::pgtoNumero}},
        {{20}, N, {&C::orgao, &C::unidade, &C::documento, &C::ano, &C::mes}},
        {{21}, N, {&C::bemMovel}},
        {{22}, N, {&C::funcao, &C::subfuncao, &C::programa, &C::ppaExercicio}},
        {{23}, N, {&C::obra}},
        {{24, 25, 32}, N, {&C::orgao, &C::unidade, &C::documento, &C::alocacao, &C::pessoa, &C::mdeAsps}},
        {{26},
         N,
         {&C::pessoa, &C::mesExercCompet, &C::funcao, &C::subfuncao, &C::ctec, &C::ndesp2, &C::mdap, &C::elde,
          &C::fonte}},
        {{27, 74}, N, {&C::pessoa, &C::fonte}},
        {{29}, N, {&C::codDividaFundada}},
        {{30, 40}, N, {&C::alocacao, &C::atoAlteracao3040}},
        {{36}, N, {&C::exercCompetOu2016}},
        {{37}, N, {&C::codTce}},
        {{38}, Ocorrencia::ReceitaTag38, {&C::codTce, &C::receitaCurta}},
        {{39}, N, {&C::codTce, &C::orgao, &C::unidade, &C::documento}},
        {{41}, Ocorrencia::ReceitaVazia, {&C::receitaLonga, &C::fonte, &C::bimestre, &C::ndocTipo}},
        {{42, 79}, Ocorrencia::ReceitaVazia, {&C::receitaLonga, &C::fonte}},
        {{43}, Ocorrencia::ReceitaVazia, {&C::receitaLonga}},
        {{58}, Ocorrencia::ReceitaVaziaDividaTributaria, {&C::receitaLonga}},
        {{59}, Ocorrencia::ReceitaVaziaDividaNaoTributaria, {&C::receitaLonga}},
        {{44}, N, {&C::codTce, &C::receitaTag44}},
        {{45}, N, {&C::movimentoBancarioLongo}},
        {{46}, N, {&C::fonte, &C::tipoMov, &C::pessoaMovimento, &C::cauda46}},
        {{47}, N, {&C::codTce, &C::fonte}},
        {{48}, N, {&C::orgaoUnidadeEmpenho48, &C::documento, &C::fonte}},
        {{49}, N, {&C::codTce, &C::orgao, &C::unidade, &C::documento, &C::fonte}},
        {{50}, N, {&C::funcao, &C::subfuncao, &C::programa, &C::ppaExercicio, &C::ato}},
        {{51}, Ocorrencia::ReceitaVaziaDividaTributaria, {&C::receitaLonga, &C::anoDoc}},
        {{52}, Ocorrencia::ReceitaVaziaDividaNaoTributaria, {&C::receitaLonga, &C::anoDoc}},
        {{53}, Ocorrencia::ReceitaVaziaBaixaTributaria, {&C::receitaLonga, &C::anoDoc, &C::modalidadeBaixaOu4}},
        {{54}, Ocorrencia::ReceitaVaziaBaixaNaoTributaria, {&C::receitaLonga, &C::anoDoc, &C::modalidadeBaixaOu4}},
        {{55, 80}, N, {&C::movimentoBancarioCurto}},
        {{56, 76}, N, {&C::fonte, &C::tipoMov, &C::pessoaMovimento}},
        {{57, 77}, N, {&C::orgao, &C::unidade, &C::documento, &C::fonte}},
        {{60}, Ocorrencia::ReceitaVaziaBaixaTributaria, {&C::receitaLonga, &C::modalidadeBaixaOu4}},
        {{61}, Ocorrencia::ReceitaVaziaBaixaNaoTributaria, {&C::receitaLonga, &C::modalidadeBaixaOu4}},
        {{62},
         N,
         {&C::funcao, &C::subfuncao, &C::ctec, &C::ndesp2, &C::mdap, &C::elde, &C::zeroZero, &C::fonte,
          &C::mdeAsps}},
        {{63, 73}, N, {&C::fonte, &C::flagDivida}},
        {{64}, N, {&C::flagDivida}},
        {{66},
         N,
         {&C::tipoContrato, &C::numeroContrato, &C::aditivoContrato, &C::pessoa, &C::funcao, &C::subfuncao, &C::ctec,
          &C::ndesp2, &C::mdap, &C::elde, &C::zeroZero, &C::fonte, &C::mdeAsps}},
        {{67}, N, {}},
        {{70}, N, {&C::alocacao, &C::atoAlteracao70}},
        {{72, 75, 82}, N, {&C::orgao, &C::unidade, &C::documento, &C::alocacao, &C::pessoa}},
        {{78}, Ocorrencia::ReceitaVazia, {&C::receitaLonga, &C::fonte, &C::bimestre}},
        {{81},
         N,
         {&C::tipoContrato, &C::numeroContrato, &C::aditivoContrato, &C::pessoa, &C::funcao, &C::subfuncao, &C::ctec,
          &C::ndesp2, &C::mdap, &C::elde, &C::zeroZero, &C::fonte}},
        {{83}, N, {&C::alocacao, &C::tipoAlteracao83}},
    };
    return tabela;
}

// Returns null both for a tag beyond the year's last one and for a number without a row, such as
// 28; executar reports the two in the same way.
const TRegraTag* regraDaTag(int tag, int ultimaTag)
{
    // The table holds the tags of all years together, so the limit hides the later ones: with a
    // last tag of 77, the rows of 78 to 83 exist but are not used.
    if (tag > ultimaTag)
        return nullptr;
    // Filled once by a lambda called on the spot, so finding a rule costs one hash lookup per line
    // instead of a walk through the table.
    static const QHash<int, const TRegraTag*> porTag = [] {
        QHash<int, const TRegraTag*> h;
        // Taken by reference on purpose: the address stored below must be that of the row in the
        // table, not of a loop copy.
        for (const TRegraTag& r : TabelaTags())
            for (int t : r.tags)
                h.insert(t, &r);
        return h;
    }();
    return porTag.value(tag, nullptr);
}

// Turns an id into the finished texts and hands them to the sink. The caller's value list must
// follow the marker numbers of the finding's row.
void Composicao::registrar(Ocorrencia o, const QStringList& valores)
{
    // Without a sink the checks still run and the composed text is the same; the findings are just
    // not delivered.
    if (!sink)
        return;
    for (const TDefinicaoOcorrencia& d : Ocorrencias) {
        if (d.id != o)
            continue;
        // The problem and the hint take their values from the same list.
        sink(QString::fromUtf8(d.codigo), QString::fromUtf8(d.titulo), QString::fromLatin1(d.tipo),
             preencher(d.problema, valores), preencher(d.solucao, valores), d.registroDaLinha ? l.registro : 0);
        // Stops at the first match, so a call delivers one finding at most.
        return;
    }
}

// The order is fixed: blocks, rule lookup, supplier check, revenue base, revenue check, parts,
// final check. Moving the parts ahead of the blocks or the revenue base would join empty values.
QString Composicao::executar()
{
    bool numero = false;
    // A tag such as " 45 " is accepted; "4A" is not a number and ends the line here with a finding
    // and an empty text, before a lookup is made.
    const int tag = l.TAG.trimmed().toInt(&numero);
    if (!numero) {
        registrar(Ocorrencia::TagSemFormatacao, {l.TAG.trimmed(), l.BALCO});
        return QString();
    }

    // 1. The blocks every rule may take.
    m_destino = DestinoRecurso(l, c.fonte);
    // Needs m_destino, set just above, because the destination is appended to the allocation code.
    // This is the one block here that may read the database.
    montarAlocacao(tag);
    m_fonte = FonteRecurso(l, c.fonte);
    m_documento = DocumentoLinha(l);
    m_banco = BancoLinha({l.BCO_CODIGO, l.AGN_CODIGO, l.AGENCIA_XML, l.CCBCO_NUMERO, l.CCBCO_DIG, l.CCBCO_TIPO},
                         c.CkZeroAEsquerdaNaContaBancaria);
    m_pessoa = PessoaLinha(l);

    // Tag 2 follows tag 45. The checks and reads below are those of the tags the
    // year's table has a rule for.
    m_tag = tag == 2 ? 45 : tag;
    // Looked up before the checks below, so a tag without a rule raises a single finding and
    // spends no revenue lookup.
    const TRegraTag* regra = regraDaTag(m_tag, c.parametros.ultimaTagComRegra);

    // 2. Supplier kind of the supplier tags.
    if (regra && TagsFornecedor.contains(tag) && (l.forn_tipo == QLatin1String("3") || EmBranco(l.forn_tipo)))
        registrar(Ocorrencia::TipoFornecedor, {l.SEQUENCIA});

    // 3. The revenue code of the revenue tags.
    if (regra && TagsReceita.contains(m_tag) && (m_tag != 44 || c.parametros.tag44ConsultaOrigemReceita))
        montarReceitaBase();

    // 4. The tag's rule.
    if (!regra) {
        // Quotes the tag as it stands on the line: a tag 2 without a rule is reported as 2, not as
        // 45.
        registrar(Ocorrencia::TagSemFormatacao, {QString::number(tag), l.BALCO});
        return QString();
    }
    // Reports only; the parts run afterwards whatever it finds. Tag 44 has no check in its row
    // because receitaTag44 makes its own.
    if (regra->receita != Ocorrencia::Nenhuma)
        verificarReceita(regra->receita, m_tag);
    QString r;
    // The separator depends on the index, not on the text so far, so an empty part still holds its
    // place.
    for (int i = 0; i < regra->partes.size(); ++i) {
        if (i > 0)
            r += Separador;
        r += (this->*(regra->partes.at(i)))();
    }
    // The year's switch applies to the contract check alone. Another check added to the table
    // would run without it.
    if (regra->verificar && (regra->verificar != &Composicao::verificarContrato || c.parametros.tag16VerificaContrato))
        (this->*(regra->verificar))(r);
    return r;
}

// The allocation is the budget code followed by the resource destination. In two cases positions
// 36 and 37 of the code, the sub-element, are replaced by a value found for the commitment; when
// the lookup gives nothing, the code stays as it is.
void Composicao::montarAlocacao(int tag)
{
    const QString codigo = l.DOT_CODIGORESUMIDO;
    m_alocacao = codigo + m_destino;
    const QString subelemento = caracteres(codigo, 36, 37);
    // Rebuilds the text from the original code: 1 to 35, the new sub-element, 38 to 45, then the
    // destination. Since it starts from the code and not from m_alocacao, a second replacement
    // overrides the first instead of adding to it.
    const auto trocarSubelemento = [&](const QString& novo) -> QString {
        return caracteres(codigo, 1, 35) + novo + caracteres(codigo, 38, 45) + m_destino;
    };
    // A commitment carried over from an earlier year keeps that year's sub-element.
    if ((c.FlagCategoriasAnteriores || !c.parametros.atalhosDaCarga) && !subelemento.isEmpty() && !l.ANO_DOC.isEmpty() && l.ANO_DOC < c.Ano) {
        // Reached for a document year before the run's year, compared as text, which works for
        // four-digit years. The number is cut at a slash in position 7: "000123/23" gives
        // "000123". Without that slash the whole text is passed, and the lookup answers with
        // nothing unless it is a whole number.
        const QString numero = caractere(l.NDOC, 7) != QLatin1String("/") ? l.NDOC : caracteres(l.NDOC, 1, 6);
        const std::optional<QString> catec = q.CategoriaAnterior(entidade(), numero, l.ANO_DOC);
        // Positions 11 and 12 of the earlier category hold the sub-element to keep.
        if (catec && !catec->isEmpty())
            m_alocacao = trocarSubelemento(caracteres(*catec, 11, 12));
    }
    // Budgets by element: the commitment's own sub-element where the category has none.
    if (l.ZOVEV_NIVELDETALHA == QLatin1String("E") && !TagsSemDesdobroDoEmpenho.contains(tag)
        && subelemento == QLatin1String("00") && !semValor(l.PKEMP)) {
        // The test above looks at the sub-element of the original code, so this answer wins when a
        // carried-over commitment has just been handled too.
        const std::optional<QString> desdobro = q.Desdobramento(entidade(), l.PKEMP);
        if (desdobro && !desdobro->isEmpty())
            m_alocacao = trocarSubelemento(*desdobro);
    }
}

// Produces a dotted revenue code that ReceitaCurta and ReceitaLonga then cut by position. The base
// comes straight from the line's code or, when revenues must be translated, from the origin code
// found in the database.
void Composicao::montarReceitaBase()
{
    m_receitaBase.clear();
    const QString& e = l.ESPRC_CODIGO;
    // Leaves the base empty and makes no lookup; verificarReceita or receitaTag44 reports the
    // missing code.
    if (e.isEmpty())
        return;
    const auto p = [&](int de, int ate) { return caracteres(e, de, ate); };
    if (!c.FlagReceitasATraduzir && c.parametros.atalhosDaCarga) {
        // Fourteen digits become ten groups: "12345678901234" gives "1.2.3.4.56.7.8.90.12.34". The
        // positions used by ReceitaCurta and ReceitaLonga count on this form.
        m_receitaBase = QStringList{p(1, 1), p(2, 2), p(3, 3), p(4, 4), p(5, 6), p(7, 7), p(8, 8), p(9, 10), p(11, 12),
                                    p(13, 14)}
                            .join(u'.');
        return;
    }
    // Stays in place when the lookup below finds nothing. The base is then not empty, so
    // verificarReceita does not add a second finding to the one raised here.
    m_receitaBase = e;
    // The lookup key groups the digits differently from the base: the first four stay together and
    // positions 15 and 16 are added. "1234567890123456" gives "1234.56.7.8.90.12.34.56".
    const QString chave = QStringList{p(1, 4), p(5, 6), p(7, 7), p(8, 8), p(9, 10), p(11, 12), p(13, 14),
                                      ZerosAEsquerda(p(15, 16), 2)}
                              .join(u'.');
    const std::optional<QString> origem = q.CodigoOrigemReceita(chave);
    if (origem && !origem->isEmpty()) {
        // The context's function is used when there is one; otherwise the origin code is only
        // formatted.
        m_receitaBase = c.LocalizarReceita ? c.LocalizarReceita(*origem) : FormatarCodigoReceita(*origem);
        return;
    }
    // One list serves both wordings: %1 is the account, %2 the key looked up, %3 the line's
    // sequence and %4 the event.
    registrar(c.parametros.receitaSemOrigemEmBranco ? Ocorrencia::ReceitaEmBranco : Ocorrencia::ReceitaInvalida,
              {l.BALCO, chave, l.SEQUENCIA, l.EVENTO});
}

// Adds a finding when the line has no revenue code or no base came out of it. It returns nothing
// and changes no block, so the line is composed either way.
void Composicao::verificarReceita(Ocorrencia o, int tag)
{
    // Both are tested because a filled code can still end with an empty base, when the translation
    // of its origin code returns nothing.
    if (!l.ESPRC_CODIGO.isEmpty() && !m_receitaBase.isEmpty())
        return;
    // The texts of tags 13, 14 and 38 quote the line's control number; the others quote the tag
    // and the account, so the value lists differ.
    switch (o) {
    case Ocorrencia::ReceitaTag13:
    case Ocorrencia::ReceitaTag14:
    case Ocorrencia::ReceitaTag38:
        registrar(o, {l.SEQUENCIA});
        break;
    default:
        // Changes the number shown to the user and nothing else: under this parameter 78 is
        // reported as 41 and 79 as 42, while the rule already chosen stays.
        if (c.parametros.receitaTags7879ComoTags4142 && (tag == 78 || tag == 79))
            tag = tag == 78 ? 41 : 42;
        registrar(o, {QString::number(tag), l.ECTCE_CODIGO});
        break;
    }
}

// Reads the line's own code and not m_receitaBase. For this tag montarReceitaBase, if the year
// asks for it, contributes just its lookup and possible finding.
QString Composicao::receitaTag44()
{
    if (l.ESPRC_CODIGO.isEmpty()) {
        // The row of tag 44 names no revenue check, so this is the one place where its empty code
        // is reported.
        registrar(Ocorrencia::ReceitaVazia, {QStringLiteral("44"), l.ECTCE_CODIGO});
        return QString();
    }
    return c.LocalizarReceita ? c.LocalizarReceita(l.ESPRC_CODIGO) : FormatarCodigoReceita(l.ESPRC_CODIGO);
}

// Picks the other organ from the account's prefix. Accounts "35" take the receiver and accounts
// "45" the grantor, with the court code when that is blank; the two 11209 groups swap the roles;
// other accounts give the court code.
QString Composicao::orgaoContrapartida()
{
    const QString& conta = l.BALCO;
    if (conta.startsWith(QLatin1String("35"))) {
        // For example, "35122010000" gives the receiver or the court code, while "35112090000"
        // gives the grantor as it is, even when blank.
        if (caracteres(conta, 1, 7) != QLatin1String("3511209"))
            return recebedorOuCodTce();
        return l.ORGAOCONCESSOR;
    }
    if (conta.startsWith(QLatin1String("45"))) {
        // Compared over the full account and before the group test below, which would otherwise
        // send these two accounts to the grantor.
        if (conta == QLatin1String("45122020200") || conta == QLatin1String("45122020400")) {
            // Asset donations: the donor's court code.
            if (semValor(l.COD_TCE))
                registrar(Ocorrencia::CodigoTceEmBranco, {l.CODIGO_PAT});
            return l.COD_TCE;
        }
        // The mirror of the "35" branch: here 4511209 is the group that takes the receiver,
        // without falling back to the court code.
        if (caracteres(conta, 1, 7) != QLatin1String("4511209"))
            return semValor(l.ORGAOCONCESSOR) ? l.COD_TCE : l.ORGAOCONCESSOR;
        return l.ORGAORECEBEDOR;
    }
    return l.COD_TCE;
}

// Gives "0" both when the line names no budget change and when the change is not found, so the
// field is filled in either case.
QString Composicao::tipoAlteracao10()
{
    if (semValor(l.DESALD))
        return QStringLiteral("0");
    const std::optional<TAlteracaoOrcamentaria> r1 = q.AlteracaoR1(l.DESALD);
    // The year's parameters may set a mapping for this tag; without an entry, types up to 12 keep
    // their two digits.
    return r1 ? MapearTipoAlteracao(c.parametros.tiposAlteracao.value(10, TMapeamentoTipoAlteracao::AteDoze),
                                    r1->TIPOALTERACAO)
              : QStringLiteral("0");
}

// Like tipoAlteracao10, with two differences: the line's own type may come first, and the default
// mapping keeps two digits for "10" alone. A stored type "11" thus gives "1" here and "11" for tag
// 10.
QString Composicao::tipoAlteracao83()
{
    // The line's type goes out unmapped and spares the lookup.
    if (c.parametros.tag83TipoDaLinhaPrimeiro && !semValor(l.TIPO_ALTERACAO_LOA))
        return l.TIPO_ALTERACAO_LOA;
    if (semValor(l.DESALD))
        return QStringLiteral("0");
    const std::optional<TAlteracaoOrcamentaria> r1 = q.AlteracaoR1(l.DESALD);
    return r1 ? MapearTipoAlteracao(c.parametros.tiposAlteracao.value(83, TMapeamentoTipoAlteracao::SoDez),
                                    r1->TIPOALTERACAO)
              : QStringLiteral("0");
}

// Wrappers without arguments, here and below, because the tag table cannot store a call with a
// parameter.
QString Composicao::atoAlteracao3040()
{
    return atoAlteracao(false);
}

QString Composicao::atoAlteracao70()
{
    return atoAlteracao(true);
}

// Four fields: law, decree, type of change and type of resource. They come from the line when it
// carries a complete act, otherwise from the budget change it points to; with neither, the zeroed
// values set first remain.
QString Composicao::atoAlteracao(bool tag70)
{
    QString lei = QStringLiteral("00000/0000");
    QString decreto = QStringLiteral("00000/0000");
    QString tipo = QStringLiteral("0");
    QString recurso = QStringLiteral("0");
    // Positions 7 to 10 are the year of a dd/mm/yyyy date: law "123" of "15/12/2023" gives
    // "00123/2023".
    const QString leiOrcamento =
        ZerosAEsquerda(c.LeiOrcamento, 5) + QStringLiteral("/") + caracteres(c.DtLeiOrcamento, 7, 10);
    // Types 5 to 8 are tied to the budget law itself, so for them its number replaces the law
    // found with the change.
    const auto alteracaoDaLoa = [](const QString& t) {
        return t == QLatin1String("5") || t == QLatin1String("6") || t == QLatin1String("7") || t == QLatin1String("8");
    };
    // Tags 30 and 40 of the years that read the act from the budget change alone.
    const bool atoDaLinha = tag70 || !c.parametros.tags3040AtoSoDaAlteracao;
    // All five fields must be filled. One blank among them drops the line's act as a whole and
    // turns to the budget change, so values of two sources are not mixed.
    if (atoDaLinha && !semValor(l.NUMEROATO) && !semValor(l.DECRETO) && !semValor(l.DECRETO_DATA)
        && !semValor(l.TIPO_ALTERACAO_LOA) && !semValor(l.TIPO_RECURSO)) {
        // The line carries its own act.
        lei = ZerosAEsquerdaTexto(l.NUMEROATO, 10);
        // The decree's year is cut from its date in the same dd/mm/yyyy form as that of the budget
        // law.
        decreto = ZerosAEsquerda(l.DECRETO, 5) + QStringLiteral("/") + caracteres(l.DECRETO_DATA, 7, 10);
        tipo = l.TIPO_ALTERACAO_LOA;
        // The decree's type is settled before the law is chosen, and the order matters: a line of
        // type "5" whose decree has type "9" becomes "9" and keeps its own law.
        if (tag70 && c.parametros.tag70TipoDoDecretoELeiDaLoa) {
            if (l.DECRETO_TIPOALT == QLatin1String("9") || l.DECRETO_TIPOALT == QLatin1String("10"))
                tipo = l.DECRETO_TIPOALT;
            if (alteracaoDaLoa(tipo))
                lei = leiOrcamento;
        }
        recurso = l.TIPO_RECURSO;
    } else if (!semValor(l.DESALD)) {
        // When the change is not found, or has no budget line, there is no value here and the four
        // zeroed fields go out.
        if (const std::optional<TAlteracaoOrcamentaria> r2 = q.AlteracaoR2(l.DESALD)) {
            lei = ZerosAEsquerda(r2->LEI, 5) + QStringLiteral("/") + ZerosAEsquerda(r2->ANOLEI, 4);
            decreto = ZerosAEsquerda(r2->DECRETO, 5) + QStringLiteral("/") + ZerosAEsquerda(r2->ANODECRETO, 4);
            // m_tag is 30, 40 or 70 here, so the parameters can map each of them in its own way.
            tipo = MapearTipoAlteracao(c.parametros.tiposAlteracao.value(m_tag, TMapeamentoTipoAlteracao::AteDoze),
                                       r2->TIPOALTERACAO);
            // Tests the mapped type. Under the narrower mapping a stored type can change its first
            // digits, so testing the raw value could pick another law.
            if (alteracaoDaLoa(tipo))
                lei = leiOrcamento;
            QString primeiro;
            FormatarCampo(QStringLiteral("S"), r2->ALTLOA_TipoRecursos, primeiro, 1);
            recurso = primeiro;
        }
    }
    return juntar({lei, decreto, tipo, recurso});
}

// The forms built here are meant to be 16 characters wide: the contract text padded to 16, the
// zeroed contract, or number and year.
QString Composicao::numeroContrato()
{
    if (c.vsZOVEV_Contrato == QLatin1String("D"))
        return ZerosAEsquerdaTexto(l.CONTRATO_XML, 16);
    if (semValor(l.CONT_NUMERO))
        return ContratoZerado;
    // Seven zeros, up to four digits, a slash and the year: "1234" of 2024 gives
    // "00000001234/2024".
    return QStringLiteral("0000000") + caracteres(l.CONT_NUMERO, 1, 4) + QStringLiteral("/") + l.ANO_CONTRATO;
}

// Unlike the zeroed contract, a blank amendment keeps the contract's year: "00000000000/2024".
QString Composicao::aditivoContrato()
{
    if (!semValor(l.CONT_NUMADITIVO))
        return QStringLiteral("000") + l.CONT_NUMADITIVO;
    return QStringLiteral("00000000000/") + l.ANO_CONTRATO;
}

// The parameter has no name because the text is not used; it is there to fit the pointer type in
// TRegraTag. Calling the parts a second time is harmless, as they read the line and the context
// and report nothing.
void Composicao::verificarContrato(const QString&)
{
    // The parts themselves, not fixed positions of the text: an amendment of
    // another length would move the type away from characters 35-36.
    if (numeroContrato().left(16) == ContratoZerado)
        registrar(Ocorrencia::NumeroContratoZerado, {l.SEQUENCIA, l.BALCO});
    // Independent of the check above, so a line without number and type raises two findings.
    if (tipoContrato() == QLatin1String("00"))
        registrar(Ocorrencia::TipoContratoZerado, {l.SEQUENCIA, l.BALCO});
}

// Two fields, agreement and amendment, both as number/year with 11 and 4 digits.
QString Composicao::convenio()
{
    const QString anoConvenio = ZerosAEsquerda(l.ANO_CONV, 4);
    const QString aditivo = ZerosAEsquerda(l.CONV_NUMADITIVO, 11);
    // A zero amendment takes the agreement's year: agreement 12 of 2023 with amendment "0" gives
    // "00000000012/2023|00000000000/2023".
    const QString anoAditivo =
        aditivo != QLatin1String("00000000000") ? ZerosAEsquerda(l.CONVENIO_ADIT_ANO, 4) : anoConvenio;
    return ZerosAEsquerda(l.CONV_NUMERO, 11) + QStringLiteral("/") + anoConvenio + Separador + aditivo
           + QStringLiteral("/") + anoAditivo;
}

// The asset's sequence is looked up when both group and plate are filled; if one is blank or no
// asset is found, the property registration stands in.
QString Composicao::bemImovel()
{
    if (!semValor(l.GRUPO_PAT) && !semValor(l.CHAPA_PAT))
        if (const std::optional<QString> seq = q.SequenciaBemTce(l.GRUPO_PAT, l.CHAPA_PAT))
            return *seq;
    return l.IMOV_MATRICULA;
}

// Two schemes, chosen by the context's flag: the asset's sequence found by group and plate, or a
// code rebuilt from the digits of the asset number.
QString Composicao::bemMovel()
{
    if (c.CkNumeroBemMovelDiferenciado != QLatin1String("S")) {
        // Without a full key there is nothing to look up, and the parameters say whether the
        // line's asset number or an empty text goes out.
        if (semValor(l.GRUPO_PAT) || semValor(l.CHAPA_PAT))
            return c.parametros.bemMovelSemGrupoUsaNumRp ? l.MOV_NUMRP : QString();
        const std::optional<QString> seq = q.SequenciaBemTce(l.GRUPO_PAT, l.CHAPA_PAT);
        // A key that finds no asset falls back to the line's number whatever the parameters say.
        return seq ? *seq : l.MOV_NUMRP;
    }
    // Padding to 20 fixes the positions read next: "3000123" becomes thirteen zeros and "3000123",
    // so position 14 is "3" and positions 15 to 20 are "000123".
    const QString n = ZerosAEsquerda(l.MOV_NUMRP, 20);
    static const QHash<QString, QString> codigos = {{QStringLiteral("1"), QStringLiteral("103")},
                                                    {QStringLiteral("2"), QStringLiteral("104")},
                                                    {QStringLiteral("3"), QStringLiteral("101")},
                                                    {QStringLiteral("4"), QStringLiteral("102")}};
    const auto codigo = codigos.constFind(caractere(n, 14));
    // A digit outside 1 to 4 has no code, so the field stays empty instead of carrying a wrong
    // one.
    if (codigo == codigos.constEnd())
        return QString();
    // Ten zeros, three digits of code and seven of number make 20 characters: "3000123" gives
    // "00000000001010000123".
    return QStringLiteral("0000000000") + *codigo + ZerosAEsquerda(caracteres(n, 15, 20), 7);
}

// Tells three situations apart, with a finding for each: no work on the line, a work that is not
// registered, and a registered work without its code.
QString Composicao::obra()
{
    if (semValor(l.EMPOP_CODIGO) || semValor(l.EMPOP_ANO)) {
        registrar(Ocorrencia::ObraNaoInformada, {l.SEQUENCIA});
        // The leading separator keeps the code's field, empty, in front of the year.
        return QStringLiteral("|") + l.EMPOP_ANO;
    }
    const std::optional<QString> geo = q.CodigoGeoObra(l.EMPOP_CODIGO, l.EMPOP_ANO);
    // Also true when the number or year is not a whole number, since the lookup then answers
    // without a query.
    if (!geo) {
        registrar(Ocorrencia::ObraInvalida, {l.SEQUENCIA, l.EMPOP_CODIGO, l.EMPOP_ANO});
        return QString();
    }
    // The work exists but its code is blank: the finding is raised and the field still goes out as
    // it was read.
    if (EmBranco(*geo))
        registrar(Ocorrencia::GeoObra, {l.SEQUENCIA, l.EMPOP_CODIGO, l.EMPOP_ANO});
    return *geo + Separador + l.EMPOP_ANO;
}

// Used by the tags that carry a person after the movement type. Four movement types name the
// person; for the rest, or when the line has none, the zeroed registration number fills the field.
QString Composicao::pessoaMovimento()
{
    static const QSet<QString> comPessoa = {QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("201"),
                                            QStringLiteral("202")};
    if (m_pessoa.isEmpty() || !comPessoa.contains(l.TIPO_MOV))
        return PessoaZerada;
    return m_pessoa;
}

// The last case of both bank movement parts. Types 201 and 151 have been dealt with before the
// call, so only 152 and 202 are tested here.
QString Composicao::pessoaOuCnpjEntidade()
{
    if (l.TIPO_MOV != QLatin1String("152") && l.TIPO_MOV != QLatin1String("202"))
        return PessoaZerada;
    // A zeroed person counts as missing as well, and the entity's own registration number takes
    // its place.
    if (m_pessoa.isEmpty() || m_pessoa == PessoaZerada)
        return c.CnpjEntidade;
    return m_pessoa;
}

// Prefers the commitment's key and uses number and year when the line has no key, so numeroEmpenho
// matters only in the second case. The result has two fields even when nothing is found.
QString Composicao::orgaoUnidadeDoEmpenho(const QString& numeroEmpenho)
{
    std::optional<TOrgaoUnidade> ou;
    if (!semValor(l.PKEMP))
        ou = q.OrgaoEmpenhoPorChave(entidade(), l.PKEMP, c.parametros.localEmpenho);
    else
        ou = q.OrgaoEmpenhoPorNumero(entidade(), numeroEmpenho, l.ANO_DOC, c.parametros.localEmpenho);
    if (!ou)
        return QStringLiteral("00|000");
    return ou->ORG_CODIGO + Separador + UnidadeTce(ou->UNOR_CODIGO, c.CkZeroADireitaNaUnidade);
}

// Writes bank, source, movement type, the other bank account, then the six fields of
// CaudaMovimento. The branches differ in which of the last two blocks they fill; the fields left
// out are zeroed, so the order is the same on each path.
QString Composicao::movimentoBancarioLongo()
{
    // toInt gives 0 for a blank or non-numeric text, so such a line takes the first branch.
    const int ie = l.IE.trimmed().toInt();
    const QString& tipo = l.TIPO_MOV;
    // ContrapartidaZerada with a separator on both sides, for the branches that name no other
    // account.
    const QString abertura = QStringLiteral("|000|0000000000|0000000000000000|0|");
    // With the parameter on, a line whose value is 1 takes the fixed code of the parameters in
    // place of its own movement type; 0, 2 and 3 keep theirs.
    if (ie <= 3)
        return juntar({m_banco, m_fonte, ie == 1 && c.parametros.movimentoIe1Tipo102 ? c.parametros.movimentoIe1Codigo : tipo})
               + abertura + CaudaMovimento;
    // The type alone is not enough: the document must also start with "TR", otherwise the line
    // goes on to the general case at the end.
    const bool transferencia = (tipo == QLatin1String("104") || tipo == QLatin1String("204"))
                               && l.NDOC.startsWith(QLatin1String("TR"));
    if (transferencia) {
        // The side asked for is the opposite of the line's own: a debit of "150.00" looks for the
        // credited account of the same document, a debit of "0" for the debited one.
        const std::optional<TContaBancariaLinha> outra =
            q.ContrapartidaTransferencia(entidade(), l.NDOC, acimaDeZero(l.MCC_VALORDEBITO));
        const QString contrapartida =
            outra ? BancoLinha(*outra, c.CkZeroAEsquerdaNaContaBancaria) : ContrapartidaZerada;
        return juntar({m_banco, m_fonte, tipo, contrapartida, CaudaMovimento});
    }
    if (tipo == QLatin1String("201") || tipo == QLatin1String("151")) {
        QString orgaoUnidade, liquidacao, pagamento;
        // The two branches differ in source: here organ and unit come from the commitment and the
        // last two fields are zeroed; in the other the line supplies them all.
        if (l.ANO_DOC != QLatin1String("2019")) {
            orgaoUnidade = orgaoUnidadeDoEmpenho(SomenteNumeros(l.NDOC));
            liquidacao = QStringLiteral("000000/0000");
            pagamento = ContratoZerado;
        } else {
            orgaoUnidade = l.ORG_CODIGO + Separador + UnidadeTce(l.UNOR_CODIGO, c.CkZeroADireitaNaUnidade);
            // A blank number gives the zeroed form, without the document's year; number "45" of
            // 2019 gives "000045/2019".
            liquidacao = semValor(l.NUMLIQ) ? QStringLiteral("000000/0000")
                                            : ZerosAEsquerda(l.NUMLIQ, 6) + QStringLiteral("/") + l.ANO_DOC;
            pagamento = semValor(l.PGTO_NUMERO) ? ContratoZerado
                                                : ZerosAEsquerda(l.PGTO_NUMERO, 11) + QStringLiteral("/") + l.ANO_DOC;
        }
        return juntar({m_banco, m_fonte, tipo}) + abertura
               + juntar({m_pessoa, orgaoUnidade, m_documento, liquidacao, pagamento});
    }
    // The closing text equals CaudaTag46 with a separator in front; the person before it comes
    // from pessoaOuCnpjEntidade.
    return juntar({m_banco, m_fonte, tipo}) + abertura + pessoaOuCnpjEntidade()
           + QStringLiteral("|00|000|000000/0000|000000/0000|00000000000/0000");
}

// The short form: bank, source, movement type and person, with the branches in the same order as
// in movimentoBancarioLongo. It needs no lookup.
QString Composicao::movimentoBancarioCurto()
{
    const int ie = l.IE.trimmed().toInt();
    const QString& tipo = l.TIPO_MOV;
    if (ie <= 3) {
        // Unlike the long form, an empty movement type is not written out here: it falls through
        // to the code of the parameters.
        if (!tipo.isEmpty() && (ie != 1 || !c.parametros.movimentoIe1Tipo102))
            return juntar({m_banco, m_fonte, tipo, PessoaZerada});
        return juntar({m_banco, m_fonte, c.parametros.movimentoIe1Codigo, PessoaZerada});
    }
    // Transfers carry no person, so they must be caught before the general case, which is the one
    // that may put in the person or the entity's number.
    if ((tipo == QLatin1String("104") || tipo == QLatin1String("204")) && l.NDOC.startsWith(QLatin1String("TR")))
        return juntar({m_banco, m_fonte, tipo, PessoaZerada});
    if (tipo == QLatin1String("201") || tipo == QLatin1String("151"))
        return juntar({m_banco, m_fonte, tipo, m_pessoa});
    return juntar({m_banco, m_fonte, tipo, pessoaOuCnpjEntidade()});
}

// The line's own organ and unit are used as soon as one of them is filled. The commitment is
// looked up when both are blank and the document year is not "2019".
QString Composicao::orgaoUnidadeEmpenho48()
{
    if (l.ANO_DOC != QLatin1String("2019") && semValor(l.ORG_CODIGO) && semValor(l.UNOR_CODIGO))
        return orgaoUnidadeDoEmpenho(SomenteNumeros(caracteres(l.NDOC, 1, 6)));
    return l.ORG_CODIGO + Separador + UnidadeTce(l.UNOR_CODIGO, c.CkZeroADireitaNaUnidade);
}

// Law or act of tag 50 as number/year.
QString Composicao::ato()
{
    // An absent act, or one that starts with the slash, is zeroed without a finding. Other texts
    // that do not fit the form are zeroed with one, below.
    if (l.NUMEROATO.isEmpty() || l.NUMEROATO.startsWith(u'/'))
        return QStringLiteral("00000/0000");
    bool valido = true;
    const QString r = FormatarNumeroAno(l.NUMEROATO, &valido);
    if (!valido)
        registrar(Ocorrencia::NumeroAtoInvalido, {l.SEQUENCIA, l.NUMEROATO});
    return r;
}

// ---- Reading the line ------------------------------------------------------------

struct TColunaLinha {
    // Name of the column in the journal's query; it is matched by name, so the order of the
    // columns in the query is free.
    const char* nome;
    // A pointer to member lets one loop fill the fields of a line without naming them.
    QString TLinhaContaCorrente::*campo;
};

// The single list that ties columns to fields. ColunasLinhaContaCorrente and LinhaContaCorrente
// both walk it, so a new column needs its field and one row here.
const QList<TColunaLinha>& ColunasLinha()
{
    using L = TLinhaContaCorrente;
    static const QList<TColunaLinha> colunas = {
        {"SEQUENCIA", &L::SEQUENCIA},
        {"IE", &L::IE},
        {"EMPRESA", &L::EMPRESA},
        {"SEQ_SAGRES", &L::SEQ_SAGRES},
        {"MCC_VALORDEBITO", &L::MCC_VALORDEBITO},
        {"MCC_VALORCREDITO", &L::MCC_VALORCREDITO},
        {"ECTCE_CODIGO", &L::ECTCE_CODIGO},
        {"TAG", &L::TAG},
        {"especific", &L::especific},
        {"ENT_CODIGO", &L::ENT_CODIGO},
        {"DOT_CODIGORESUMIDO", &L::DOT_CODIGORESUMIDO},
        {"DESTREC_CODIGO", &L::DESTREC_CODIGO},
        {"NDESP_CODIGO", &L::NDESP_CODIGO},
        {"CTEC_CODIGO", &L::CTEC_CODIGO},
        {"NDESP_CODIGO2", &L::NDESP_CODIGO2},
        {"MDAP_CODIGO", &L::MDAP_CODIGO},
        {"ELDE_CODIGO", &L::ELDE_CODIGO},
        {"ESPRC_CODIGO", &L::ESPRC_CODIGO},
        {"FICHA_REC", &L::FICHA_REC},
        {"FN_CODIGO", &L::FN_CODIGO},
        {"SFN_CODIGO", &L::SFN_CODIGO},
        {"PRG_CODIGO", &L::PRG_CODIGO},
        {"PRAT_NUMERO", &L::PRAT_NUMERO},
        {"PPA_EXERCICIO", &L::PPA_EXERCICIO},
        {"EXERC_COMPET", &L::EXERC_COMPET},
        {"DRGRP_CODIGO", &L::DRGRP_CODIGO},
        {"DRESP_CODIGO", &L::DRESP_CODIGO},
        {"forn_tipo", &L::forn_tipo},
        {"CG_IDENTIFICACAO", &L::CG_IDENTIFICACAO},
        {"BCO_CODIGO", &L::BCO_CODIGO},
        {"AGN_CODIGO", &L::AGN_CODIGO},
        {"AGENCIA_XML", &L::AGENCIA_XML},
        {"CCBCO_NUMERO", &L::CCBCO_NUMERO},
        {"CCBCO_DIG", &L::CCBCO_DIG},
        {"CCBCO_TIPO", &L::CCBCO_TIPO},
        {"NDOC", &L::NDOC},
        {"ANO_DOC", &L::ANO_DOC},
        {"ORG_CODIGO", &L::ORG_CODIGO},
        {"UNOR_CODIGO", &L::UNOR_CODIGO},
        {"IMOV_MATRICULA", &L::IMOV_MATRICULA},
        {"MOV_NUMRP", &L::MOV_NUMRP},
        {"GRUPO_PAT", &L::GRUPO_PAT},
        {"CHAPA_PAT", &L::CHAPA_PAT},
        {"ANO_CONTRATO", &L::ANO_CONTRATO},
        {"CONT_NUMERO", &L::CONT_NUMERO},
        {"CONTRATO_XML", &L::CONTRATO_XML},
        {"CONT_NUMADITIVO", &L::CONT_NUMADITIVO},
        {"ANO_CONTRATO_ADIT", &L::ANO_CONTRATO_ADIT},
        {"CONT_TIPO", &L::CONT_TIPO},
        {"CONV_NUMERO", &L::CONV_NUMERO},
        {"ANO_CONV", &L::ANO_CONV},
        {"CONV_NUMADITIVO", &L::CONV_NUMADITIVO},
        {"CONVENIO_ADIT_ANO", &L::CONVENIO_ADIT_ANO},
        {"PGTODOC_NUMDOCUMENTO", &L::PGTODOC_NUMDOCUMENTO},
        {"PGTODOC_TIPODOCUMENTO", &L::PGTODOC_TIPODOCUMENTO},
        {"PGTO_NUMERO", &L::PGTO_NUMERO},
        {"EMPOP_CODIGO", &L::EMPOP_CODIGO},
        {"EMPOP_ANO", &L::EMPOP_ANO},
        {"COD_TCE", &L::COD_TCE},
        {"CODIGO_PAT", &L::CODIGO_PAT},
        {"ORGAORECEBEDOR", &L::ORGAORECEBEDOR},
        {"ORGAOCONCESSOR", &L::ORGAOCONCESSOR},
        {"BALCO", &L::BALCO},
        {"DESALD", &L::DESALD},
        {"CODDIVIDA_FUNDADA", &L::CODDIVIDA_FUNDADA},
        {"PKEMP", &L::PKEMP},
        {"MES", &L::MES},
        {"NDOC_TIPO", &L::NDOC_TIPO},
        {"TIPO_MOV", &L::TIPO_MOV},
        {"NUMLIQ", &L::NUMLIQ},
        {"EVENTO", &L::EVENTO},
        {"NUMEROATO", &L::NUMEROATO},
        {"DECRETO", &L::DECRETO},
        {"DECRETO_DATA", &L::DECRETO_DATA},
        {"TIPO_ALTERACAO_LOA", &L::TIPO_ALTERACAO_LOA},
        {"TIPO_RECURSO", &L::TIPO_RECURSO},
        {"DECRETO_TIPOALT", &L::DECRETO_TIPOALT},
        {"ZOVEV_NIVELDETALHA", &L::ZOVEV_NIVELDETALHA},
        {"DESPESA_MDE_ASPS", &L::DESPESA_MDE_ASPS},
        {"DIVIDACONSOLIDADA", &L::DIVIDACONSOLIDADA},
        {"MODALIDADE_BAIXA_DIVIDA_ATIVA", &L::MODALIDADE_BAIXA_DIVIDA_ATIVA},
        {"DRIDS_CODIGO", &L::DRIDS_CODIGO},
    };
    return colunas;
}

} // namespace

// ---- Line -------------------------------------------------------------------------

const QStringList& ColunasLinhaContaCorrente()
{
    // Built from the same list on first use, so the published names cannot drift from what is
    // read.
    static const QStringList nomes = [] {
        QStringList l;
        for (const TColunaLinha& c : ColunasLinha())
            l << QString::fromLatin1(c.nome);
        return l;
    }();
    return nomes;
}

// Reads the record the query stands on and does not move it.
TLinhaContaCorrente LinhaContaCorrente(const TConsultaGeral& cds)
{
    TLinhaContaCorrente l;
    for (const TColunaLinha& c : ColunasLinha()) {
        const QString nome = QString::fromLatin1(c.nome);
        // A column the query lacks leaves its field empty, which the parts treat as no value, so
        // queries with fewer columns still give a usable line.
        if (cds.PossuiCampo(nome))
            l.*(c.campo) = cds.Texto(nome);
    }
    // Findings marked registroDaLinha pass this number to the sink, which lets them point back to
    // the record.
    l.registro = cds.RecNo();
    return l;
}

// ---- Blocks -------------------------------------------------------------------------

QString DestinoRecurso(const TLinhaContaCorrente& l, const TFonteRecurso& fonte)
{
    // Used on its own at the end of the allocation and again inside the source key, so both get
    // the same width.
    return ZerosAEsquerda(l.DESTREC_CODIGO, fonte.larguraDestinacao);
}

// The group and the indicator as the line has them (an empty group stays empty).
QString FonteRecurso(const TLinhaContaCorrente& l, const TFonteRecurso& fonte)
{
    return fonterecurso::Chave(fonte, l.DRIDS_CODIGO, l.DRGRP_CODIGO,
                               ZerosAEsquerda(l.DRESP_CODIGO, fonte.larguraEspecificacao), DestinoRecurso(l, fonte));
}

// Commitment number and year as "number/year".
QString DocumentoLinha(const TLinhaContaCorrente& l)
{
    // With a slash in position 7 the first six characters are the number: "000123/24" and year
    // 2024 give "000123/2024". Otherwise the text is padded to six, and the year comes from
    // ANO_DOC in both cases.
    const QString numero =
        caractere(l.NDOC, 7) != QLatin1String("/") ? ZerosAEsquerda(l.NDOC, 6) : caracteres(l.NDOC, 1, 6);
    return numero + QStringLiteral("/") + l.ANO_DOC;
}

// Returns four fields: bank, branch, account with check digit, and type. It serves the line's own
// account as well as the other side of a transfer, so the two are written alike.
QString BancoLinha(const TContaBancariaLinha& conta, const QString& ckZeroAEsquerdaNaContaBancaria)
{
    // digito stays empty in the padded branch, where the check digit is already part of numero;
    // the test near the end therefore adds nothing there.
    QString agencia, numero, digito;
    if (ckZeroAEsquerdaNaContaBancaria == QLatin1String("S")) {
        agencia = ZerosAEsquerdaAlfanumerico(conta.AGN_CODIGO, 10);
        const QString cheia = ZerosAEsquerdaAlfanumerico(conta.CCBCO_NUMERO, 16);
        // The last character is the check digit, and the first is given up to make room for the
        // hyphen. Account "123456", padded to 16, gives "00000000012345-6", again 16 characters.
        numero = caracteres(cheia, 2, 15) + QStringLiteral("-") + caractere(cheia, 16);
    } else {
        // The branch written for the XML goes first; the registered one is used when it is empty.
        agencia = conta.AGENCIA_XML.isEmpty() ? conta.AGN_CODIGO : conta.AGENCIA_XML;
        numero = conta.CCBCO_NUMERO;
        digito = conta.CCBCO_DIG;
    }
    if (!digito.isEmpty())
        numero += QStringLiteral("-") + digito;
    return juntar({conta.BCO_CODIGO, agencia, numero, conta.CCBCO_TIPO});
}

QString PessoaLinha(const TLinhaContaCorrente& l)
{
    return FormatarCnpjCpf(l.CG_IDENTIFICACAO);
}


// Cuts a dotted code by position and joins the sixth and seventh groups: "1.2.3.4.56.7.8.90.12.34"
// gives "1.2.3.4.56.78.90". The last two groups are dropped.
QString ReceitaCurta(const QString& b)
{
    return caracteres(b, 1, 11) + caractere(b, 12) + caractere(b, 14) + QStringLiteral(".") + caracteres(b, 16, 17);
}

// Keeps the ten groups: a base already in the form "1.2.3.4.56.7.8.90.12.34" comes out unchanged,
// and a longer one is cut after position 23.
QString ReceitaLonga(const QString& b)
{
    return caracteres(b, 1, 11) + caractere(b, 12) + QStringLiteral(".") + caractere(b, 14) + QStringLiteral(".")
           + caracteres(b, 16, 17) + QStringLiteral(".") + caracteres(b, 19, 20) + QStringLiteral(".")
           + caracteres(b, 22, 23);
}

// Two months to a period: "05" and "06" give "03".
QString BimestreDoMes(const QString& mes)
{
    static const QHash<QString, QString> bimestres = {
        {QStringLiteral("01"), QStringLiteral("01")}, {QStringLiteral("02"), QStringLiteral("01")},
        {QStringLiteral("03"), QStringLiteral("02")}, {QStringLiteral("04"), QStringLiteral("02")},
        {QStringLiteral("05"), QStringLiteral("03")}, {QStringLiteral("06"), QStringLiteral("03")},
        {QStringLiteral("07"), QStringLiteral("04")}, {QStringLiteral("08"), QStringLiteral("04")},
        {QStringLiteral("09"), QStringLiteral("05")}, {QStringLiteral("10"), QStringLiteral("05")},
        {QStringLiteral("11"), QStringLiteral("06")}, {QStringLiteral("12"), QStringLiteral("06")}};
    // Padding first lets "5" match as "05"; a text that is no month gives an empty field.
    return bimestres.value(ZerosAEsquerda(mes, 2));
}

// Brings a free text to five digits, a slash and four digits. With no slash, or no digits on one
// side of it, the result is zeroed and valido, when given, is false.
QString FormatarNumeroAno(const QString& texto, bool* valido)
{
    const QString zerado = QStringLiteral("00000/0000");
    // Set to false first, so the early returns below need not touch it. The caller may pass null.
    if (valido)
        *valido = false;
    const int p = int(texto.lastIndexOf(u'/')) + 1; // 1-based, 0 without "/"
    if (p == 0)
        return zerado;
    // In a text of 11 characters the first one is skipped: "000123/2024" has its slash at 7 and
    // gives "00123/". In other lengths the number runs from the start: "123/2024" gives "123". The
    // slash taken along in the first case is removed by ApenasDigitos.
    const QString parteNumero = texto.size() == 11 ? caracteres(texto, 2, p) : caracteres(texto, 1, p - 1);
    const QString digitosNumero = ApenasDigitos(parteNumero);
    // p counts from 1 and mid from 0, so this starts just after the slash.
    const QString digitosAno = ApenasDigitos(texto.mid(p, 4));
    bool okNumero = false, okAno = false;
    const qint64 numero = digitosNumero.toLongLong(&okNumero);
    const qint64 ano = digitosAno.toLongLong(&okAno);
    // Conversion fails for a side without digits and for one too long for 64 bits.
    if (!okNumero || !okAno)
        return zerado;
    if (valido)
        *valido = true;
    // rightJustified pads but does not cut, so a number of six or more digits stays whole: 123
    // gives "00123" and 123456 stays "123456".
    return QString::number(numero).rightJustified(5, u'0') + QStringLiteral("/")
           + QString::number(ano).rightJustified(4, u'0');
}

// Keeps "10", "11" and "12" whole and otherwise reduces the type to its first character if that is
// 1 to 9: "5A" gives "5", "13" gives "1", and an empty text or "0" gives "0".
QString MapearTipoAlteracaoT1(const QString& tipo)
{
    if (tipo == QLatin1String("10") || tipo == QLatin1String("11") || tipo == QLatin1String("12"))
        return tipo;
    // The empty case is tested first because at(0) must not be called on an empty string; the null
    // character then fails the range test and gives "0".
    const QChar p = tipo.isEmpty() ? QChar() : tipo.at(0);
    return (p >= u'1' && p <= u'9') ? QString(p) : QStringLiteral("0");
}

QString MapearTipoAlteracao(TMapeamentoTipoAlteracao mapeamento, const QString& tipo)
{
    return mapeamento == TMapeamentoTipoAlteracao::AteDoze ? MapearTipoAlteracaoT1(tipo) : MapearTipoAlteracaoT2(tipo);
}

// Differs from the other mapping only for "11" and "12", which become "1" here.
QString MapearTipoAlteracaoT2(const QString& tipo)
{
    if (tipo == QLatin1String("10"))
        return tipo;
    const QChar p = tipo.isEmpty() ? QChar() : tipo.at(0);
    return (p >= u'1' && p <= u'9') ? QString(p) : QStringLiteral("0");
}

// ---- Columns of the journal's main query ----------------------------------------------

QString SqlFonteDotacao(const TFonteRecurso& fonte, const QString& a)
{
    // The alias goes into the SQL as text, so it must come from the code and not from data. The
    // trailing dot leaves room for a last part added by the caller.
    const QString grupoEspecificacao = QStringLiteral("%1.FONGRUPO || '.' || %1.FONCODIGO || '.'").arg(a);
    if (!fonte.indicadorUso)
        return grupoEspecificacao;
    // The indicator goes first, in front of group and specification.
    return SqlIndicadorUsoLinha(a) + QStringLiteral(" || '.' || ") + grupoEspecificacao;
}

QString SqlIndicadorUsoLinha(const QString& a)
{
    return fonterecurso::SqlIndicadorUso(a + QStringLiteral(".FONINDUSO"));
}

// Builds a CASE expression that gives '1', '2' or '0'. The parameters decide whether the type on
// the row is used alone, completed by the source code, or preceded by a rule for other years.
QString SqlDespesaMdeAsps(const TParametrosContaCorrente& p, const QString& a, int exercicio)
{
    if (!p.mdeAspsPelaFonte)
        return QStringLiteral("CASE %1.TIPO_MSC WHEN 'ED' THEN '1' WHEN 'SD' THEN '2' ELSE '0' END").arg(a);
    // Holds the WHEN branches without the opening CASE, so that another branch can be put in
    // front. SQL takes the first match: type 'ED' with source '02' gives '1'.
    const QString pelaFonte = QStringLiteral("WHEN %1.TIPO_MSC = 'ED' THEN '1' WHEN %1.TIPO_MSC = 'SD' THEN '2' "
                                             "WHEN %1.FONCODIGO = '01' THEN '1' WHEN %1.FONCODIGO = '02' THEN '2' "
                                             "ELSE '0' END")
                                  .arg(a);
    // The extra branch below must come before the source tests: in a 2024 run, a row of 2023 with
    // type 'N' and source '01' gives '0' there, while without it the source would give '1'.
    if (!p.mdeAspsOutroAnoSemTipoZero)
        return QStringLiteral("CASE ") + pelaFonte;
    // The year is the run's own number, never outside text.
    return QStringLiteral("CASE WHEN COALESCE(%1.ANO_DOC, '') NOT IN ('', '0', '%2') AND COALESCE(%1.TIPO_MSC, '') IN "
                          "('', 'N') THEN '0' ")
               .arg(a)
               .arg(exercicio)
           + pelaFonte;
}

// ---- Context and sink ------------------------------------------------------------------

TContextoContaCorrente ContextoContaCorrente(TDmArqs& m, const QString& lei, const QString& dtLei,
                                             const QString& cnpjEntidade, bool flagCategoriasAnteriores,
                                             bool flagReceitasATraduzir, const TParametrosContaCorrente& parametros)
{
    // Gathers the settings of a run in one object, so that the composition depends on the context
    // and not on the module.
    TContextoContaCorrente c;
    c.Ano = m.Ano_;
    c.Mes = m.Mes_;
    c.CkZeroADireitaNaUnidade = m.CkZeroADireitaNaUnidade;
    c.CkZeroAEsquerdaNaContaBancaria = m.CkZeroAEsquerdaNaContaBancaria;
    c.CkNumeroBemMovelDiferenciado = m.CkNumeroBemMovelDiferenciado;
    c.vsZOVEV_Contrato = m.vsZOVEV_Contrato;
    c.fonte = m.Politica().fonteRecurso;
    c.CnpjEntidade = cnpjEntidade;
    c.LeiOrcamento = lei;
    c.DtLeiOrcamento = dtLei;
    c.FlagCategoriasAnteriores = flagCategoriasAnteriores;
    c.FlagReceitasATraduzir = flagReceitasATraduzir;
    // Holds the module by reference, so the context must not be used after the module is gone.
    c.LocalizarReceita = [&m](const QString& codigo) { return m.LocalizarReceita(codigo); };
    c.parametros = parametros;
    return c;
}

TSinkOcorrencia SinkDoModulo(TDmArqs& m)
{
    // Refers to the module instead of copying it, so the module must outlive the sink. The output
    // name m.Arq is read when a finding is raised, not when the sink is made.
    return [&m](const QString& codigo, const QString& titulo, const QString& tipo, const QString& problema,
                const QString& solucao, int registro) {
        m.RegistrarOcorrencia(codigo, titulo, tipo, m.Arq, problema, solucao, registro);
    };
}

// ---- Composition ----------------------------------------------------------------------

TContaCorrente::TContaCorrente(TContextoContaCorrente contexto, IConsultasContaCorrente& consultas,
                               TSinkOcorrencia sink)
    : m_contexto(std::move(contexto)), m_consultas(consultas), m_sink(std::move(sink))
{
}

// Entry point for one line. State of the line lives in the Composicao; what is kept between calls
// is in the lookups.
QString TContaCorrente::Montar(const TLinhaContaCorrente& linha)
{
    // A blank tag gives an empty text without a finding, whereas a filled tag that is not a number
    // is reported by executar.
    if (linha.TAG.trimmed().isEmpty())
        return QString();
    Composicao c(m_contexto, m_consultas, m_sink, linha);
    return c.executar();
}

// ---- Database reads ------------------------------------------------------------------

namespace {

// A key for an integer column; std::nullopt when the text is not a whole number
// (the read then has no row, where pasting it would have failed the statement).
std::optional<qint64> inteiro(const QString& texto)
{
    bool ok = false;
    // Surrounding blanks are dropped; an empty text fails the conversion and counts as no number.
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// A control character closes each part, so different splits of the same digits stay apart: {"12",
// "3"} and {"1", "23"} give different keys.
QString chave(std::initializer_list<QString> partes)
{
    QString r;
    for (const QString& p : partes)
        r += p + QChar(0x1f);
    return r;
}

// The answer kept for the key, read once.
template <typename T, typename F>
std::optional<T> lembrar(QHash<QString, std::optional<T>>& cache, const QString& k, F ler)
{
    // The maps grow for as long as the lookup object lives, and a row changed in the database
    // meanwhile is not seen.
    const auto it = cache.constFind(k);
    if (it != cache.constEnd())
        return *it;
    const std::optional<T> v = ler();
    // An absent answer is stored too, so a key that found no row does not cost a query the next
    // time. Nothing is stored if ler throws.
    cache.insert(k, v);
    return v;
}

// The result must have at least one row, as first() has no meaning on an empty list; the callers
// test that before.
QString texto(const TResultadoConsulta& r, int coluna)
{
    return TextoDoValor(r.linhas.first().value(coluna));
}

// The first column of the first row; std::nullopt without rows.
std::optional<QString> primeiroTexto(const TResultadoConsulta& r)
{
    // No row and a row with a blank column are different answers. obra() depends on it to tell an
    // unknown work from one without a code.
    if (r.linhas.isEmpty())
        return std::nullopt;
    return texto(r, 0);
}

std::optional<TAlteracaoOrcamentaria> alteracao(const TResultadoConsulta& r)
{
    if (r.linhas.isEmpty())
        return std::nullopt;
    // The indexes follow the column order of SqlAlteracao; changing one means changing the other.
    TAlteracaoOrcamentaria a;
    a.ANOLEI = texto(r, 0);
    a.LEI = texto(r, 1);
    a.ANODECRETO = texto(r, 2);
    a.DECRETO = texto(r, 3);
    a.TIPOALTERACAO = texto(r, 4);
    // Only the query of AlteracaoR2 has the sixth column.
    if (r.colunas.size() > 5)
        a.ALTLOA_TipoRecursos = texto(r, 5);
    return a;
}

std::optional<TOrgaoUnidade> orgaoUnidade(const TResultadoConsulta& r)
{
    if (r.linhas.isEmpty())
        return std::nullopt;
    return TOrgaoUnidade{texto(r, 0), texto(r, 1)};
}

// Just the column list, so that AlteracaoR2 can add a column before the FROM. The callers must
// name DESALD as A and CADDECRETO as B. Missing laws, decrees and years come back as zeros.
const QString SqlAlteracao = QStringLiteral(
    "SELECT FIRST 1 COALESCE(CAST(EXTRACT(YEAR FROM B.DTLEI) AS VARCHAR(4)), '0000') AS ANOLEI, "
    "COALESCE(B.LEI, '00000') AS LEI, "
    "COALESCE(CAST(EXTRACT(YEAR FROM B.DTLAN) AS VARCHAR(4)), '0000') AS ANODECRETO, "
    "COALESCE(B.DECRETONUM, '00000') AS DECRETO, "
    "COALESCE(SUBSTRING(A.TIPO_MS FROM 1 FOR 2), '0') AS TIPOALTERACAO");

// A commitment (DESPES A) on its budget line (DESDIS C), within the partition.
QString juncaoEmpenhoFicha(bool porChaveNatural)
{
    const QString j = CondicaoJuncao(porChaveNatural, juncao::FichaDespesa, QStringLiteral("A"), QStringLiteral("C"));
    // Without the natural key the join needs the partition as well, or a budget line of another
    // partition could match.
    return porChaveNatural ? j : j + QStringLiteral(" AND C.DB = A.DB");
}

// Ends inside the WHERE clause, so the caller adds its conditions with AND and passes the entity
// as the first parameter.
QString sqlOrgaoEmpenho(bool porChaveNatural, TLocalEmpenho local)
{
    const QString codlo = local == TLocalEmpenho::Anterior ? QStringLiteral("A.CODLO_ANT")
                                                           : QStringLiteral("COALESCE(A.CODLO_TCE, A.CODLO_ANT)");
    // The location code holds the organ in positions 3 and 4 and the unit in 5 and 6: "020513"
    // gives "05" and "13".
    return QStringLiteral("SELECT FIRST 1 SUBSTRING(%1 FROM 3 FOR 2) AS ORG_CODIGO, "
                          "SUBSTRING(%1 FROM 5 FOR 2) AS UNOR_CODIGO "
                          "FROM DESPES A INNER JOIN DESDIS C ON ")
               .arg(codlo)
           + juncaoEmpenhoFicha(porChaveNatural) + QStringLiteral(" WHERE C.EMPRESA = ? ");
}

// Organ and unit of every commitment of an entity (the first parameter), by its key.
QString sqlOrgaosDosEmpenhos(bool porChaveNatural, TLocalEmpenho local)
{
    // The same choice of location column as in sqlOrgaoEmpenho: the earlier code alone, or the
    // court's code with the earlier one as fallback.
    const QString codlo = local == TLocalEmpenho::Anterior ? QStringLiteral("A.CODLO_ANT")
                                                           : QStringLiteral("COALESCE(A.CODLO_TCE, A.CODLO_ANT)");
    // Has no FIRST 1, since it loads the whole entity; PKEMP comes first because the reader uses
    // it as the key of the map.
    return QStringLiteral("SELECT A.PKEMP, SUBSTRING(%1 FROM 3 FOR 2) AS ORG_CODIGO, "
                          "SUBSTRING(%1 FROM 5 FOR 2) AS UNOR_CODIGO "
                          "FROM DESPES A INNER JOIN DESDIS C ON ")
               .arg(codlo)
           + juncaoEmpenhoFicha(porChaveNatural) + QStringLiteral(" WHERE C.EMPRESA = ? AND A.PKEMP IS NOT NULL ");
}

// Part of the cache keys, so answers read from the two location columns are not mixed.
QString chaveLocal(TLocalEmpenho local)
{
    return local == TLocalEmpenho::Anterior ? QStringLiteral("A") : QStringLiteral("T");
}

} // namespace

// filtraDB gives SQL text for an alias, which the queries append to their WHERE clause;
// porChaveNatural selects how the tables are joined.
TConsultasContaCorrenteFb::TConsultasContaCorrenteFb(IBaseGeracao& base, FiltroParticao filtraDB, bool porChaveNatural)
    : m_base(base), m_filtraDB(std::move(filtraDB)), m_porChaveNatural(porChaveNatural)
{
}

// The lambda keeps a reference to the module, which must therefore outlive this object.
TConsultasContaCorrenteFb::TConsultasContaCorrenteFb(TDmArqs& m)
    : TConsultasContaCorrenteFb(m.Base(), [&m](const QString& alias) { return m.FiltraDB(alias); },
                                m.Politica().juncoesPorChaveNatural)
{
}

TResultadoConsulta TConsultasContaCorrenteFb::consultar(const QString& sql, const QVariantList& parametros)
{
    return m_base.Consultar(sql, parametros);
}

// Category that a carried-over commitment had in its earlier year; montarAlocacao takes two
// characters from it.
std::optional<QString> TConsultasContaCorrenteFb::CategoriaAnterior(const QString& entidade, const QString& numero,
                                                                    const QString& anoResto)
{
    return lembrar(m_categorias, chave({entidade, numero, anoResto}), [&]() -> std::optional<QString> {
        // Entity and number are bound as integers, so a text that is neither gives no answer
        // without a query. The year is bound as text.
        const std::optional<qint64> e = inteiro(entidade), n = inteiro(numero);
        if (!e || !n)
            return std::nullopt;
        return primeiroTexto(consultar(
            QStringLiteral("SELECT FIRST 1 DESPES.CATEC_ANT2 FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = "
                           "DESPES.FICHA AND DESDIS.DB = DESPES.DB WHERE DESDIS.EMPRESA = ? AND DESPES.NEMPG = ? "
                           "AND DESPES.ANO_RESTO = ? AND DESPES.TPEM = 'EX' AND DESPES.CATEC_ANT2 IS NOT NULL")
                + m_filtraDB(QStringLiteral("DESPES")),
            {*e, *n, anoResto}));
    });
}

// Sub-element of a commitment found by its key, asked for when the budget goes by element and the
// line's code shows "00".
std::optional<QString> TConsultasContaCorrenteFb::Desdobramento(const QString& entidade, const QString& pkemp)
{
    return lembrar(m_desdobros, chave({entidade, pkemp}), [&]() -> std::optional<QString> {
        const std::optional<qint64> e = inteiro(entidade), k = inteiro(pkemp);
        if (!e || !k)
            return std::nullopt;
        // The line's own entity, as for the commitment's organ and unit.
        return primeiroTexto(consultar(
            QStringLiteral("SELECT FIRST 1 A.DESDOBRO FROM DESPES A INNER JOIN DESDIS C ON ")
                + juncaoEmpenhoFicha(m_porChaveNatural) + QStringLiteral(" WHERE C.EMPRESA = ? AND A.PKEMP = ?")
                + m_filtraDB(QStringLiteral("A")),
            {*e, *k}));
    });
}

// The key must have the dotted form that montarReceitaBase builds, as it is compared with CODRE as
// a whole.
std::optional<QString> TConsultasContaCorrenteFb::CodigoOrigemReceita(const QString& codre)
{
    return lembrar(m_receitas, chave({codre}), [&]() -> std::optional<QString> {
        return primeiroTexto(consultar(
            QStringLiteral("SELECT FIRST 1 R.CODRE_ORIGEM FROM RECTAB R WHERE R.CODRE = ?") + m_filtraDB(QStringLiteral("R")),
            {codre}));
    });
}

// Asks for the change and its decree, without the budget line, so it also answers for changes that
// have none. Tags 10 and 83 need only the type from it.
std::optional<TAlteracaoOrcamentaria> TConsultasContaCorrenteFb::AlteracaoR1(const QString& desald)
{
    return lembrar(m_r1, chave({desald}), [&]() -> std::optional<TAlteracaoOrcamentaria> {
        const std::optional<qint64> n = inteiro(desald);
        if (!n)
            return std::nullopt;
        return alteracao(consultar(SqlAlteracao
                                       + QStringLiteral(" FROM DESALD A INNER JOIN CADDECRETO B ON ")
                                       + CondicaoJuncao(m_porChaveNatural, juncao::DecretoAlteracao,
                                                        QStringLiteral("A"), QStringLiteral("B"))
                                       + QStringLiteral(" WHERE A.NLANC = ?")
                                       + m_filtraDB(QStringLiteral("A")),
                                   {*n}));
    });
}

std::optional<TAlteracaoOrcamentaria> TConsultasContaCorrenteFb::AlteracaoR2(const QString& desald)
{
    // Kept in a map of its own: the same change number can have an answer in R1 and none here,
    // because of the extra join.
    return lembrar(m_r2, chave({desald}), [&]() -> std::optional<TAlteracaoOrcamentaria> {
        const std::optional<qint64> n = inteiro(desald);
        if (!n)
            return std::nullopt;
        // R2 is R1 for changes that belong to a budget line, with the line's resource type.
        return alteracao(consultar(
            SqlAlteracao
                + QStringLiteral(", SUBSTRING(A.TIPO_RECURSO FROM 1 FOR 1) AS ALTLOA_TIPORECURSOS FROM DESALD A "
                                 "INNER JOIN CADDECRETO B ON ")
                + CondicaoJuncao(m_porChaveNatural, juncao::DecretoAlteracao, QStringLiteral("A"), QStringLiteral("B"))
                + QStringLiteral(" INNER JOIN DESDIS C ON ")
                + CondicaoJuncao(m_porChaveNatural, juncao::FichaDespesa, QStringLiteral("A"), QStringLiteral("C"))
                + QStringLiteral(" WHERE A.NLANC = ?")
                + m_filtraDB(QStringLiteral("A")),
            {*n}));
    });
}

// Rows with a blank sequence are left out by the query, so a value returned here can be used
// without another test.
std::optional<QString> TConsultasContaCorrenteFb::SequenciaBemTce(const QString& grupo, const QString& chapa)
{
    return lembrar(m_bens, chave({grupo, chapa}), [&]() -> std::optional<QString> {
        return primeiroTexto(consultar(QStringLiteral("SELECT FIRST 1 P.SEQ_TCE FROM PT_CADPAT P WHERE P.GRUPO_PAT = ? AND "
                                     "P.CHAPA_PAT = ? AND P.SEQ_TCE IS NOT NULL AND TRIM(P.SEQ_TCE) <> ''")
                          + m_filtraDB(QStringLiteral("P")),
                      {grupo, chapa}));
    });
}

std::optional<QString> TConsultasContaCorrenteFb::CodigoGeoObra(const QString& numero, const QString& ano)
{
    return lembrar(m_obras, chave({numero, ano}), [&]() -> std::optional<QString> {
        const std::optional<qint64> n = inteiro(numero), a = inteiro(ano);
        if (!n || !a)
            return std::nullopt;
        // Unlike the asset query, a blank code is not filtered out, because obra() has a separate
        // finding for it.
        return primeiroTexto(consultar(
            QStringLiteral("SELECT FIRST 1 O.COD_GEOOBRA FROM CADOBRA O WHERE O.NUMERO = ? AND O.ANO = ?")
                + m_filtraDB(QStringLiteral("O")),
            {*n, *a}));
    });
}

std::optional<TContaBancariaLinha> TConsultasContaCorrenteFb::ContrapartidaTransferencia(const QString& entidade,
                                                                                         const QString& ndoc,
                                                                                         bool ladoCredito)
{
    // The side belongs to the key, since one document has a credited and a debited account and
    // both may be asked for.
    return lembrar(m_contrapartidas, chave({entidade, ndoc, ladoCredito ? QStringLiteral("C") : QStringLiteral("D")}),
                   [&]() -> std::optional<TContaBancariaLinha> {
                       const std::optional<qint64> e = inteiro(entidade);
                       if (!e)
                           return std::nullopt;
                       // The outer joins keep the entry when the account or its branch is not
                       // registered. Ordering by sequence makes FIRST 1 pick the same entry each
                       // time. The document is the first parameter and the entity the second,
                       // following the order of the question marks.
                       const TResultadoConsulta r = consultar(
                           QStringLiteral("SELECT FIRST 1 A.BANCO, A.AGENCIA, G.AGENCIA_XML, A.CONTA_XML, "
                                          "A.DVCONTA_XML, COALESCE(A.CONTA_TIPO, D.CLASSPI) "
                                          "FROM CONDIA_TCE A "
                                          "LEFT JOIN DESCON D ON D.CONTA = A.CONTA AND D.DB = A.DB "
                                          "LEFT JOIN AGENCIA G ON G.AGENCIA = D.AGENCIA AND G.DB = D.DB "
                                          "WHERE A.NDOC = ? AND A.BALCO LIKE '1%' AND A.UG = ? AND ")
                               + (ladoCredito ? QStringLiteral("A.CREDI > 0") : QStringLiteral("A.DEBIT > 0"))
                               + m_filtraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.SEQUENCIA"),
                           {ndoc, *e});
                       if (r.linhas.isEmpty())
                           return std::nullopt;
                       // Filled in the order of the SELECT list; the result goes through
                       // BancoLinha like the line's own account.
                       TContaBancariaLinha c;
                       c.BCO_CODIGO = texto(r, 0);
                       c.AGN_CODIGO = texto(r, 1);
                       c.AGENCIA_XML = texto(r, 2);
                       c.CCBCO_NUMERO = texto(r, 3);
                       c.CCBCO_DIG = texto(r, 4);
                       c.CCBCO_TIPO = texto(r, 5);
                       return c;
                   });
}

std::optional<TOrgaoUnidade> TConsultasContaCorrenteFb::OrgaoEmpenhoPorChave(const QString& entidade,
                                                                             const QString& pkemp, TLocalEmpenho local)
{
    // Both are tested before the map is consulted, so a key that is not a number does not start
    // the load of a whole entity.
    const std::optional<qint64> e = inteiro(entidade), k = inteiro(pkemp);
    if (!e || !k)
        return std::nullopt;
    // The entity's commitments are read at the first key, in one pass over DESPES: a read
    // per key walks the whole table each time where DESPES keeps no index on PKEMP, and
    // December's journal asks for thousands of them. Of two rows of one key (none is
    // expected) the first read counts, as FIRST 1 of a read per key gave it.
    const QString c = chave({chaveLocal(local), entidade});
    auto orgaos = m_orgaosPorChave.constFind(c);
    if (orgaos == m_orgaosPorChave.constEnd()) {
        QHash<qint64, TOrgaoUnidade> lidos;
        const TResultadoConsulta r =
            consultar(sqlOrgaosDosEmpenhos(m_porChaveNatural, local) + m_filtraDB(QStringLiteral("A")), {*e});
        for (const QList<QVariant>& linha : r.linhas) {
            const qint64 chaveEmpenho = linha.value(0).toLongLong();
            if (!lidos.contains(chaveEmpenho))
                lidos.insert(chaveEmpenho, TOrgaoUnidade{TextoDoValor(linha.value(1)), TextoDoValor(linha.value(2))});
        }
        // insert returns the place of the new entry, so the search below works the same after a
        // load and after a hit. An entity without commitments is stored as an empty map and is not
        // read again.
        orgaos = m_orgaosPorChave.insert(c, lidos);
    }
    const auto o = orgaos->constFind(*k);
    // The map holds the whole entity, so a key missing from it needs no further query.
    if (o == orgaos->constEnd())
        return std::nullopt;
    return *o;
}

// Used for lines without a commitment key. It reads one commitment at a time and keeps the answer,
// rather than loading the entity.
std::optional<TOrgaoUnidade> TConsultasContaCorrenteFb::OrgaoEmpenhoPorNumero(const QString& entidade,
                                                                              const QString& nempg,
                                                                              const QString& ano,
                                                                              TLocalEmpenho local)
{
    return lembrar(m_orgaos, chave({QStringLiteral("N"), chaveLocal(local), entidade, nempg, ano}),
                   [&]() -> std::optional<TOrgaoUnidade> {
                       // The year is compared with the one extracted from the commitment's date,
                       // so it must be a whole number like the other two.
                       const std::optional<qint64> e = inteiro(entidade), n = inteiro(nempg), a = inteiro(ano);
                       if (!e || !n || !a)
                           return std::nullopt;
                       // The entity comes first in the list because its question mark is in the
                       // text made by sqlOrgaoEmpenho, ahead of the conditions added here.
                       return orgaoUnidade(consultar(sqlOrgaoEmpenho(m_porChaveNatural, local)
                                                         + QStringLiteral("AND A.NEMPG = ? AND A.TPEM = 'EX' AND "
                                                                          "EXTRACT(YEAR FROM A.DATAE) = ?")
                                                         + m_filtraDB(QStringLiteral("A")),
                                                     {*e, *n, *a}));
                   });
}
