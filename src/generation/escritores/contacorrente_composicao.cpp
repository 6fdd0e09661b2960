// The composition of one line's current account: the findings it records, the tag
// table (the parts of each tag in order, the revenue check, the result's check) and
// the steps of a line, for TContaCorrente.
#include "generation/escritores/contacorrente_comum.h"

#include "app/shared/funcoes.h"
#include "generation/escritores/comum.h"
#include "generation/framework/formatacao.h"

#include <QSet>

namespace contacorrente {
namespace {

// ---- Findings ---------------------------------------------------------------

struct TDefinicaoOcorrencia
{
    // The key registrar searches by. An Ocorrencia without a row in the table below records
    // nothing and raises no error, so a new value needs its row here.
    Ocorrencia id;
    // Not a unique key: the two zeroed contract findings share ".0016", and the empty revenue
    // findings of several tags share "RECEITA". Only id tells them apart.
    const char* codigo;
    const char* titulo;
    const char* tipo;
    bool registroDaLinha; // false: record number 0
    // %1, %2 ... are the values given when the finding is raised.
    const char* problema;
    // May use placeholders the problem text leaves out. For ReceitaInvalida the problem takes %1
    // and the hint takes %3 and %2, so the caller has to pass three values in that order.
    const char* solucao;
};

// A macro rather than a constant because adjacent string literals join at compile time: CC_ARQ
// ".0001" becomes "LANCAMENTO_CONTABIL_DIARIO_TCE.0001". A const char* variable could not be
// joined this way.
#define CC_ARQ "LANCAMENTO_CONTABIL_DIARIO_TCE"
#define CC_RECEITA_NAO_INFORMADA "Cód. Receita Não Informada para Nro de Controle: %1"
#define CC_COMPLETAR_RECEITA                                                                                                \
    "Completar categoria de receita no Diário > Manutenção de Lançamentos ou Lançamentos Independentes"
#define CC_CAD_OBRAS "Módulo Dadire > Cad.Auxiliar > Cad de Obras"
// Ends in "> " because each use continues with the name of the menu entry, so the blank has to
// stay.
#define CC_QUELMAR "Verifique no Quelmar > Configurações > Lancto Manual > "

// The numbers in the texts are a contract with the code that raises each finding: GeoObra, for
// instance, expects the line's sequence, then the work's number, then its year. Changing the
// numbering of a text means changing the value list at its call, and the compiler does not notice
// a mismatch.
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
    {Ocorrencia::ReceitaVaziaDividaTributaria, "RECEITA", "Localizar Receita", "A", false, "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Tributária, ou nos lançamentos contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaVaziaDividaNaoTributaria, "RECEITA", "Localizar Receita", "A", false,
     "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Não Tributária, ou no Diario > Manut. de Dadire Iniciais ou nos lançamentos "
                "contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaVaziaBaixaTributaria, "RECEITA", "Localizar Receita", "A", false, "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Tributária (Baixa), ou nos lançamentos contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaVaziaBaixaNaoTributaria, "RECEITA", "Localizar Receita", "A", false,
     "Cód. Receita está vazio (tag %1).",
     CC_QUELMAR "Dívida Ativa Não Tributária (Baixa), ou nos lançamentos contábeis envolvendo a conta : %2"},
    {Ocorrencia::ReceitaTag13, CC_ARQ ".0002", "Cód. Receita Não Informada (tag 13)", "A", true, CC_RECEITA_NAO_INFORMADA,
     CC_COMPLETAR_RECEITA},
    {Ocorrencia::ReceitaTag14, CC_ARQ ".0003", "Cód. Receita Não Informada (tag 14)", "A", true, CC_RECEITA_NAO_INFORMADA,
     CC_COMPLETAR_RECEITA},
    {Ocorrencia::ReceitaTag38, CC_ARQ ".0007", "Cód. Receita", "E", true, CC_RECEITA_NAO_INFORMADA, CC_COMPLETAR_RECEITA},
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
    {Ocorrencia::CodigoTceEmBranco, "CODIGO DO TCE EM BRANCO", "Verificar código do tce no lançamento de doação de patrimônio",
     "A", false, "Em Lancamento Manual > 25-Patrimônio > 25.02-Doações  : \"%1\" ",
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
    // Decoded before scanning, so an accented letter is one character in the loop and not two
    // bytes.
    const QString m = QString::fromUtf8(modelo);
    QString r;
    r.reserve(m.size() + 32);
    for (qsizetype i = 0; i < m.size(); ++i) {
        // A "%" that ends the text or is followed by anything but 1 to 9 is copied as it stands.
        // Only one digit is read, so "%10" would be the first value followed by "0".
        if (m.at(i) == u'%' && i + 1 < m.size() && m.at(i + 1) >= u'1' && m.at(i + 1) <= u'9') {
            const int n = m.at(i + 1).unicode() - u'1';
            // value() gives an empty string when the list is shorter than the placeholder asks
            // for: with two values given, "%3" disappears from the text, where at() would be out
            // of range.
            r += valores.value(n);
            // Steps over the digit; the loop's own increment then passes to the character after
            // it.
            ++i;
        } else {
            r += m.at(i);
        }
    }
    return r;
}

// Tags for which executar calls montarReceitaBase before the parts run. Each table row with a
// revenue check has its tags here, and a new one must be added in both places. Tag 44 is the
// exception: it has no check in the table, and its base is built only when
// tag44ConsultaOrigemReceita is on.
const QSet<int> TagsReceita = {9, 13, 14, 38, 41, 42, 43, 44, 51, 52, 53, 54, 58, 59, 60, 61, 78, 79};
// Tags whose line is checked for the supplier kind. Membership goes by tag and not by the pessoa
// part: 32, 66, 72 and 81 take that part too but do not get this check.
const QSet<int> TagsFornecedor = {3, 4, 5, 24, 25, 26, 27, 74, 75, 82};

using Parte = QString (Composicao::*)();

// A row of the tag table: the tags, the revenue check of group G9 (Nenhuma when
// the tag has none), the parts in order and a check of the result.
struct TRegraTag
{
    // A tag may stand in one row only. The index in regraDaTag is filled by insert, so a repeated
    // tag would silently take the later row.
    QList<int> tags;
    Ocorrencia receita;
    // Order here is order in the result. An empty list is a valid rule: tag 67 gives "" without a
    // finding, unlike a tag that has no row.
    QList<Parte> partes;
    // Runs on the finished text and returns nothing, so it can record findings but cannot change
    // the result.
    void (Composicao::*verificar)(const QString& resultado) = nullptr;
};

// Returns a reference to one shared table that is not modified after it is built. regraDaTag keeps
// the addresses of its rows, so the table must not become a copy or a list that changes at run
// time.
const QList<TRegraTag>& TabelaTags()
{
    using C = Composicao;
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
         {&C::pessoa, &C::mesExercCompet, &C::funcao, &C::subfuncao, &C::ctec, &C::ndesp2, &C::mdap, &C::elde, &C::fonte}},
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
        {{62}, N, {&C::funcao, &C::subfuncao, &C::ctec, &C::ndesp2, &C::mdap, &C::elde, &C::zeroZero, &C::fonte, &C::mdeAsps}},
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

// Gives the row of a tag, or nullptr when the tag has no row or lies beyond the last one the year
// accepts.
const TRegraTag* regraDaTag(int tag, int ultimaTag)
{
    // The year's limit wins over the table: with a limit of 80, tag 82 counts as having no rule
    // although its row exists.
    if (tag > ultimaTag)
        return nullptr;
    // Built once, on the first call that passes the limit, with one entry per tag: the row {6, 69}
    // is reached from both 6 and 69.
    static const QHash<int, const TRegraTag*> porTag = [] {
        QHash<int, const TRegraTag*> h;
        for (const TRegraTag& r : TabelaTags())
            for (int t : r.tags)
                h.insert(t, &r);
        return h;
    }();
    return porTag.value(tag, nullptr);
}

} // namespace

// Finds the definition by id, fills its two texts and hands the finding to the sink. It returns
// nothing and does not stop the line; the caller decides how to go on.
void Composicao::registrar(Ocorrencia o, const QStringList& valores)
{
    // Calling an empty std::function throws, so without a sink the findings are dropped and the
    // line is still composed.
    if (!sink)
        return;
    for (const TDefinicaoOcorrencia& d : Ocorrencias) {
        if (d.id != o)
            continue;
        // The problem and the hint take their values from the same list.
        sink(QString::fromUtf8(d.codigo), QString::fromUtf8(d.titulo), QString::fromLatin1(d.tipo),
             preencher(d.problema, valores), preencher(d.solucao, valores), d.registroDaLinha ? l.registro : 0);
        return;
    }
}

// Fills the member blocks first, then runs the parts of the tag's rule. The parts take no
// arguments, so whatever they need of the line has to be in the members before the loop starts.
QString Composicao::executar()
{
    bool numero = false;
    // Blanks around the tag and leading zeros do no harm: " 07 " is 7. A text such as "7A" fails
    // the conversion and leaves numero false.
    const int tag = l.TAG.trimmed().toInt(&numero);
    if (!numero) {
        registrar(Ocorrencia::TagSemFormatacao, {l.TAG.trimmed(), l.BALCO});
        // Leaves before any block is built, so a tag that is not a number costs no further work.
        return QString();
    }

    // 1. The blocks every rule may take.
    m_destino = DestinoRecurso(l, c.fonte);
    // Receives the tag as an argument because m_tag is not set yet. It therefore sees the chart's
    // own number: a line of tag 2 arrives here as 2, not 45.
    montarAlocacao(tag);
    m_fonte = FonteRecurso(l, c.fonte, c.parametros.codigoFonteComoGravado);
    m_documento = DocumentoLinha(l);
    // The braces fill TContaBancariaLinha by position. All six fields are QString, so two swapped
    // columns would still compile and put the wrong values in the bank part.
    m_banco = BancoLinha({l.BCO_CODIGO, l.AGN_CODIGO, l.AGENCIA_XML, l.CCBCO_NUMERO, l.CCBCO_DIG, l.CCBCO_TIPO},
                         c.CkZeroAEsquerdaNaContaBancaria);
    m_pessoa = PessoaLinha(l);

    // Tag 2 follows tag 45. The checks and reads below are those of the tags the
    // year's table has a rule for.
    m_tag = tag == 2 ? 45 : tag;
    // Looked up after the change from 2 to 45, so the year's limit is tested on 45: a limit below
    // 45 leaves tag 2 without a rule as well.
    const TRegraTag* regra = regraDaTag(m_tag, c.parametros.ultimaTagComRegra);

    // 2. Supplier kind of the supplier tags.
    if (regra && TagsFornecedor.contains(tag) && (l.forn_tipo == QLatin1String("3") || EmBranco(l.forn_tipo)))
        registrar(Ocorrencia::TipoFornecedor, {l.SEQUENCIA});

    // 3. The revenue code of the revenue tags.
    if (regra && TagsReceita.contains(m_tag) && (m_tag != 44 || c.parametros.tag44ConsultaOrigemReceita))
        montarReceitaBase();

    // 4. The tag's rule.
    if (!regra) {
        // Reports the number found in the chart and not m_tag, so a line of tag 2 is announced as
        // 2, which is what the user has to look for.
        registrar(Ocorrencia::TagSemFormatacao, {QString::number(tag), l.BALCO});
        return QString();
    }
    // Comes after montarReceitaBase and before the parts. Its outcome is not tested here, so the
    // line is composed even when the revenue code is missing.
    if (regra->receita != Ocorrencia::Nenhuma)
        verificarReceita(regra->receita, m_tag);
    QString r;
    for (int i = 0; i < regra->partes.size(); ++i) {
        // The separator goes in even when a part is empty, so each part keeps its position: tag 9
        // without a revenue code gives "|" followed by the source. Skipping empty parts would
        // shift the ones after them.
        if (i > 0)
            r += Separador;
        // The inner parentheses are required, since a call binds tighter than ->*.
        r += (this->*(regra->partes.at(i)))();
    }
    // The tag16VerificaContrato parameter switches off verificarContrato alone; any other check
    // put in the table would run regardless of it.
    if (regra->verificar && (regra->verificar != &Composicao::verificarContrato || c.parametros.tag16VerificaContrato))
        (this->*(regra->verificar))(r);
    return r;
}

} // namespace contacorrente
using contacorrente::Composicao;
// ---- Composition ----------------------------------------------------------------------

TContaCorrente::TContaCorrente(TContextoContaCorrente contexto, IConsultasContaCorrente& consultas, TSinkOcorrencia sink)
    : m_contexto(std::move(contexto)), m_consultas(consultas), m_sink(std::move(sink))
{
}

// Composes one line from the settings and reads kept for the run. Nothing from one line's
// composition is stored in this object's own fields.
QString TContaCorrente::Montar(const TLinhaContaCorrente& linha)
{
    // A blank tag is an ordinary case and returns "" without a finding, whereas a tag that is not
    // a number goes on to executar and is reported.
    if (linha.TAG.trimmed().isEmpty())
        return QString();
    // A new Composicao for each line, so no block built for one row can remain for the next.
    Composicao c(m_contexto, m_consultas, m_sink, linha);
    return c.executar();
}
