// The parts of the budget tags of a line: the allocation (with the sub-element of an
// earlier year's commitment or of the commitment itself), the revenue code and its
// checks, the other side of a transfer and the budget changes with their acts.
#include "generation/escritores/contacorrente_comum.h"

#include "app/shared/funcoes.h"
#include "generation/escritores/comum.h"
#include "generation/framework/formatacao.h"

#include <QSet>

namespace contacorrente {
namespace {

// For these tags montarAlocacao does not look up the commitment's own sub-element.
const QSet<int> TagsSemDesdobroDoEmpenho = {10, 83, 11, 71, 40, 70};

} // namespace

// Starts from the budget code plus the destination and replaces characters 36 and 37 when a better
// sub-element is found. It reads m_destino, which must be set before.
void Composicao::montarAlocacao(int tag)
{
    const QString codigo = l.DOT_CODIGORESUMIDO;
    m_alocacao = codigo + m_destino;
    const QString subelemento = caracteres(codigo, 36, 37);
    // Rebuilds from the original code and not from m_alocacao, so a second replacement overrides
    // the first instead of adding to it.
    const auto trocarSubelemento = [&](const QString& novo) -> QString {
        return caracteres(codigo, 1, 35) + novo + caracteres(codigo, 38, 45) + m_destino;
    };
    // A commitment carried over from an earlier year keeps that year's sub-element.
    if ((c.FlagCategoriasAnteriores || !c.parametros.atalhosDaCarga) && !subelemento.isEmpty() && !l.ANO_DOC.isEmpty()
        && l.ANO_DOC < c.Ano) {
        // The years above are compared as texts, which orders four-digit years correctly; an empty
        // year would sort before them all, hence its own test. Here a number such as "000123/2019"
        // is reduced to "000123" for the lookup.
        const QString numero = caractere(l.NDOC, 7) != QLatin1String("/") ? l.NDOC : caracteres(l.NDOC, 1, 6);
        const std::optional<QString> catec = q.CategoriaAnterior(entidade(), numero, l.ANO_DOC);
        if (catec && !catec->isEmpty())
            m_alocacao = trocarSubelemento(caracteres(*catec, 11, 12));
    }
    // Budgets by element: the commitment's own sub-element where the category has none.
    if (l.ZOVEV_NIVELDETALHA == QLatin1String("E") && !TagsSemDesdobroDoEmpenho.contains(tag)
        && subelemento == QLatin1String("00") && !semValor(l.PKEMP)) {
        // The "00" tested is that of the original code, so this lookup can still run, and win,
        // after the earlier year's one has replaced it.
        const std::optional<QString> desdobro = q.Desdobramento(entidade(), l.PKEMP);
        if (desdobro && !desdobro->isEmpty())
            m_alocacao = trocarSubelemento(*desdobro);
    }
}

// Leaves the dotted revenue code in m_receitaBase, or an empty text when the line has none.
// verificarReceita reads the result, so this has to run first.
void Composicao::montarReceitaBase()
{
    m_receitaBase.clear();
    const QString& e = l.ESPRC_CODIGO;
    if (e.isEmpty())
        return;
    const auto p = [&](int de, int ate) { return caracteres(e, de, ate); };
    // With nothing to translate the lookup is skipped and the code is only split: "17180121030405"
    // gives "1.7.1.8.01.2.1.03.04.05", the layout whose positions ReceitaCurta and ReceitaLonga
    // pick.
    if (!c.FlagReceitasATraduzir && c.parametros.atalhosDaCarga) {
        m_receitaBase
            = QStringList{p(1, 1), p(2, 2), p(3, 3), p(4, 4), p(5, 6), p(7, 7), p(8, 8), p(9, 10), p(11, 12), p(13, 14)}.join(
                u'.');
        return;
    }
    // Set before the lookup, so the code as stored remains when no origin is found.
    m_receitaBase = e;
    // The lookup key keeps the first four digits together and adds an eighth group:
    // "1718012103040506" gives "1718.01.2.1.03.04.05.06".
    const QString chave
        = QStringList{p(1, 4), p(5, 6), p(7, 7), p(8, 8), p(9, 10), p(11, 12), p(13, 14), ZerosAEsquerda(p(15, 16), 2)}.join(
            u'.');
    const std::optional<QString> origem = q.CodigoOrigemReceita(chave);
    if (origem && !origem->isEmpty()) {
        m_receitaBase = c.LocalizarReceita ? c.LocalizarReceita(*origem) : FormatarCodigoReceita(*origem);
        return;
    }
    // The base still holds the stored code at this point, so verificarReceita stays silent and the
    // line is not reported twice for the same cause.
    registrar(c.parametros.receitaSemOrigemEmBranco ? Ocorrencia::ReceitaEmBranco : Ocorrencia::ReceitaInvalida,
              {l.BALCO, chave, l.SEQUENCIA, l.EVENTO});
}

void Composicao::verificarReceita(Ocorrencia o, int tag)
{
    if (!l.ESPRC_CODIGO.isEmpty() && !m_receitaBase.isEmpty())
        return;
    // Three findings take the line's sequence as their argument; the rest take the tag and the
    // account.
    switch (o) {
    case Ocorrencia::ReceitaTag13:
    case Ocorrencia::ReceitaTag14:
    case Ocorrencia::ReceitaTag38:
        registrar(o, {l.SEQUENCIA});
        break;
    default:
        // Changes only the tag number shown in the finding: 78 is reported as 41 and 79 as 42.
        if (c.parametros.receitaTags7879ComoTags4142 && (tag == 78 || tag == 79))
            tag = tag == 78 ? 41 : 42;
        registrar(o, {QString::number(tag), l.ECTCE_CODIGO});
        break;
    }
}

// Works from the stored code and not from m_receitaBase, so the origin lookup plays no part here.
QString Composicao::receitaTag44()
{
    if (l.ESPRC_CODIGO.isEmpty()) {
        registrar(Ocorrencia::ReceitaVazia, {QStringLiteral("44"), l.ECTCE_CODIGO});
        return QString();
    }
    return c.LocalizarReceita ? c.LocalizarReceita(l.ESPRC_CODIGO) : FormatarCodigoReceita(l.ESPRC_CODIGO);
}

// The account's prefix decides whose code is given. Groups 35 and 45 mirror each other: 3511209
// gives the granting organ and 4511209 the receiving one.
QString Composicao::orgaoContrapartida()
{
    const QString& conta = l.BALCO;
    if (conta.startsWith(QLatin1String("35"))) {
        if (caracteres(conta, 1, 7) != QLatin1String("3511209"))
            return recebedorOuCodTce();
        return l.ORGAOCONCESSOR;
    }
    if (conta.startsWith(QLatin1String("45"))) {
        // Compared as whole accounts and before the prefix test below, which would otherwise send
        // them to the granting organ.
        if (conta == QLatin1String("45122020200") || conta == QLatin1String("45122020400")) {
            // Asset donations: the donor's court code.
            if (semValor(l.COD_TCE))
                registrar(Ocorrencia::CodigoTceEmBranco, {l.CODIGO_PAT});
            return l.COD_TCE;
        }
        if (caracteres(conta, 1, 7) != QLatin1String("4511209"))
            return semValor(l.ORGAOCONCESSOR) ? l.COD_TCE : l.ORGAOCONCESSOR;
        return l.ORGAORECEBEDOR;
    }
    return l.COD_TCE;
}

// "0" covers both a line without DESALD and one whose change is not found. The parameters may set
// another mapping for the tag; padrao applies only where they have none.
QString Composicao::tipoAlteracaoDoSaldo(int tag, TMapeamentoTipoAlteracao padrao)
{
    if (semValor(l.DESALD))
        return QStringLiteral("0");
    const std::optional<TAlteracaoOrcamentaria> r1 = q.AlteracaoR1(l.DESALD);
    return r1 ? MapearTipoAlteracao(c.parametros.tiposAlteracao.value(tag, padrao), r1->TIPOALTERACAO) : QStringLiteral("0");
}

QString Composicao::tipoAlteracao10()
{
    return tipoAlteracaoDoSaldo(10, TMapeamentoTipoAlteracao::AteDoze);
}

QString Composicao::tipoAlteracao83()
{
    // The line's own type goes out as stored, without the mapping that the other route applies.
    if (c.parametros.tag83TipoDaLinhaPrimeiro && !semValor(l.TIPO_ALTERACAO_LOA))
        return l.TIPO_ALTERACAO_LOA;
    return tipoAlteracaoDoSaldo(83, TMapeamentoTipoAlteracao::SoDez);
}

QString Composicao::atoAlteracao3040()
{
    return atoAlteracao(false);
}

QString Composicao::atoAlteracao70()
{
    return atoAlteracao(true);
}

// Gives law, decree, type and resource from a single source: the line when it has the whole act,
// otherwise the budget change. When neither answers, the four zeroed parts remain.
QString Composicao::atoAlteracao(bool tag70)
{
    QString lei = QStringLiteral("00000/0000");
    QString decreto = QStringLiteral("00000/0000");
    QString tipo = QStringLiteral("0");
    QString recurso = QStringLiteral("0");
    // Characters 7 to 10 are the year of a date written dd/mm/yyyy, so law "123" becomes "00123/"
    // and that year.
    const QString leiOrcamento = ZerosAEsquerda(c.LeiOrcamento, 5) + QStringLiteral("/") + caracteres(c.DtLeiOrcamento, 7, 10);
    const auto alteracaoDaLoa = [](const QString& t) {
        return t == QLatin1String("5") || t == QLatin1String("6") || t == QLatin1String("7") || t == QLatin1String("8");
    };
    // Tags 30 and 40 of the years that read the act from the budget change alone.
    const bool atoDaLinha = tag70 || !c.parametros.tags3040AtoSoDaAlteracao;
    // All five fields are needed. With one missing the others are ignored too, so an act is never
    // mixed from two sources.
    if (atoDaLinha && !semValor(l.NUMEROATO) && !semValor(l.DECRETO) && !semValor(l.DECRETO_DATA)
        && !semValor(l.TIPO_ALTERACAO_LOA) && !semValor(l.TIPO_RECURSO)) {
        // The line carries its own act.
        lei = ZerosAEsquerdaTexto(l.NUMEROATO, 10);
        decreto = ZerosAEsquerda(l.DECRETO, 5) + QStringLiteral("/") + caracteres(l.DECRETO_DATA, 7, 10);
        tipo = l.TIPO_ALTERACAO_LOA;
        if (tag70 && c.parametros.tag70TipoDoDecretoELeiDaLoa) {
            // This comes before the law is chosen, and the order matters: a line of type "5" whose
            // decree has type "9" leaves with "9" and keeps its own law, because 9 is not among
            // the types that take the budget law.
            if (l.DECRETO_TIPOALT == QLatin1String("9") || l.DECRETO_TIPOALT == QLatin1String("10"))
                tipo = l.DECRETO_TIPOALT;
            if (alteracaoDaLoa(tipo))
                lei = leiOrcamento;
        }
        recurso = l.TIPO_RECURSO;
    } else if (!semValor(l.DESALD)) {
        if (const std::optional<TAlteracaoOrcamentaria> r2 = q.AlteracaoR2(l.DESALD)) {
            lei = ZerosAEsquerda(r2->LEI, 5) + QStringLiteral("/") + ZerosAEsquerda(r2->ANOLEI, 4);
            decreto = ZerosAEsquerda(r2->DECRETO, 5) + QStringLiteral("/") + ZerosAEsquerda(r2->ANODECRETO, 4);
            // Looked up by m_tag, so each tag served by this method can have its own mapping;
            // AteDoze is the default for them.
            tipo = MapearTipoAlteracao(c.parametros.tiposAlteracao.value(m_tag, TMapeamentoTipoAlteracao::AteDoze),
                                       r2->TIPOALTERACAO);
            if (alteracaoDaLoa(tipo))
                lei = leiOrcamento;
            QString primeiro;
            FormatarCampo(QStringLiteral("S"), r2->ALTLOA_TipoRecursos, primeiro, 1);
            recurso = primeiro;
        }
    }
    return juntar({lei, decreto, tipo, recurso});
}

} // namespace contacorrente
