// The parts of the other tags of a line: contracts and agreements, fixed and movable
// assets, public works, the people and the bank movements (with the other side of a
// transfer and the commitment's organ and unit), and the act of a programme.
#include "generation/escritores/contacorrente_comum.h"

#include "app/shared/funcoes.h"
#include "generation/escritores/comum.h"
#include "generation/framework/formatacao.h"

#include <QSet>

namespace contacorrente {
namespace {

// An amount text above zero (exact: no conversion through a double).
bool acimaDeZero(const QString& valor)
{
    // One digit from 1 to 9 is enough, whatever the decimal separator: "0,01" is above zero, while
    // "0,00", an empty text and any text starting with "-" are not.
    const QString v = valor.trimmed();
    if (v.startsWith(u'-'))
        return false;
    for (QChar c : v)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

// Both an output and a marker: pessoaOuCnpjEntidade compares the line's person with it to tell
// that there is none.
const QString PessoaZerada = QStringLiteral("00.000.000/0000-00");
// The same four parts as BancoLinha gives: bank, agency, account and type.
const QString ContrapartidaZerada = QStringLiteral("000|0000000000|0000000000000000|0");
// Six parts: person, organ, unit, document, settlement and payment. It has no bar at its start, so
// whatever precedes it must supply one.
const QString CaudaMovimento = QStringLiteral("00.000.000/0000-00|00|000|000000/0000|000000/0000|00000000000/0000");
// Sixteen characters, the length that verificarContrato compares. It also serves as the zeroed
// payment, which has the same layout.
const QString ContratoZerado = QStringLiteral("00000000000/0000");

} // namespace

// With "D" the number comes ready from CONTRATO_XML. Otherwise seven zeros and four characters of
// the number make the eleven before the slash: "0012" of 2020 gives "00000000012/2020".
QString Composicao::numeroContrato()
{
    if (c.vsZOVEV_Contrato == QLatin1String("D"))
        return ZerosAEsquerdaTexto(l.CONTRATO_XML, 16);
    if (semValor(l.CONT_NUMERO))
        return ContratoZerado;
    return QStringLiteral("0000000") + caracteres(l.CONT_NUMERO, 1, 4) + QStringLiteral("/") + l.ANO_CONTRATO;
}

// Without an amendment the zeros still carry the contract's year.
QString Composicao::aditivoContrato()
{
    if (!semValor(l.CONT_NUMADITIVO))
        return QStringLiteral("000") + l.CONT_NUMADITIVO;
    return QStringLiteral("00000000000/") + l.ANO_CONTRATO;
}

void Composicao::verificarContrato(const QString&)
{
    // The parts themselves, not fixed positions of the text: an amendment of
    // another length would move the type away from characters 35-36.
    if (numeroContrato().left(16) == ContratoZerado)
        registrar(Ocorrencia::NumeroContratoZerado, {l.SEQUENCIA, l.BALCO});
    // Independent of the check above: one line can register both findings.
    if (tipoContrato() == QLatin1String("00"))
        registrar(Ocorrencia::TipoContratoZerado, {l.SEQUENCIA, l.BALCO});
}

QString Composicao::convenio()
{
    const QString anoConvenio = ZerosAEsquerda(l.ANO_CONV, 4);
    const QString aditivo = ZerosAEsquerda(l.CONV_NUMADITIVO, 11);
    // Without an amendment the eleven zeros take the agreement's own year, and CONVENIO_ADIT_ANO
    // is not read. The test works on the padded text, so "0" counts as no amendment too.
    const QString anoAditivo = aditivo != QLatin1String("00000000000") ? ZerosAEsquerda(l.CONVENIO_ADIT_ANO, 4) : anoConvenio;
    return ZerosAEsquerda(l.CONV_NUMERO, 11) + QStringLiteral("/") + anoConvenio + Separador + aditivo + QStringLiteral("/")
           + anoAditivo;
}

// The lookup needs both group and plate. When either has no value, or the lookup finds nothing,
// the registration number is used.
QString Composicao::bemImovel()
{
    if (!semValor(l.GRUPO_PAT) && !semValor(l.CHAPA_PAT))
        if (const std::optional<QString> seq = q.SequenciaBemTce(l.GRUPO_PAT, l.CHAPA_PAT))
            return *seq;
    return l.IMOV_MATRICULA;
}

// Two numberings. Without "S" the asset is looked up by group and plate, with MOV_NUMRP as the
// fallback; when group or plate is missing, a parameter decides between MOV_NUMRP and an empty
// text. With "S" the number is built from MOV_NUMRP alone.
QString Composicao::bemMovel()
{
    if (c.CkNumeroBemMovelDiferenciado != QLatin1String("S")) {
        if (semValor(l.GRUPO_PAT) || semValor(l.CHAPA_PAT))
            return c.parametros.bemMovelSemGrupoUsaNumRp ? l.MOV_NUMRP : QString();
        const std::optional<QString> seq = q.SequenciaBemTce(l.GRUPO_PAT, l.CHAPA_PAT);
        return seq ? *seq : l.MOV_NUMRP;
    }
    const QString n = ZerosAEsquerda(l.MOV_NUMRP, 20);
    // Keyed by character 14 of the padded number; a character not listed here gives an empty text.
    static const QHash<QString, QString> codigos = {{QStringLiteral("1"), QStringLiteral("103")},
                                                    {QStringLiteral("2"), QStringLiteral("104")},
                                                    {QStringLiteral("3"), QStringLiteral("101")},
                                                    {QStringLiteral("4"), QStringLiteral("102")}};
    const auto codigo = codigos.constFind(caractere(n, 14));
    if (codigo == codigos.constEnd())
        return QString();
    // Ten zeros, the three-digit code and seven digits make 20 again: "2000045" has "2" in place
    // 14 once padded and gives "00000000001040000045".
    return QStringLiteral("0000000000") + *codigo + ZerosAEsquerda(caracteres(n, 15, 20), 7);
}

// Gives the geographic code and the year of the work, with a finding for each way it can fail.
// Missing keys keep the bar and whatever year there is, an unknown work gives an empty text, and a
// blank code is reported but still written.
QString Composicao::obra()
{
    if (semValor(l.EMPOP_CODIGO) || semValor(l.EMPOP_ANO)) {
        registrar(Ocorrencia::ObraNaoInformada, {l.SEQUENCIA});
        return QStringLiteral("|") + l.EMPOP_ANO;
    }
    const std::optional<QString> geo = q.CodigoGeoObra(l.EMPOP_CODIGO, l.EMPOP_ANO);
    if (!geo) {
        registrar(Ocorrencia::ObraInvalida, {l.SEQUENCIA, l.EMPOP_CODIGO, l.EMPOP_ANO});
        return QString();
    }
    if (EmBranco(*geo))
        registrar(Ocorrencia::GeoObra, {l.SEQUENCIA, l.EMPOP_CODIGO, l.EMPOP_ANO});
    return *geo + Separador + l.EMPOP_ANO;
}

// Only these four movement types carry the person; the others, and a line without a person, get
// the zeroed one.
QString Composicao::pessoaMovimento()
{
    static const QSet<QString> comPessoa
        = {QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("201"), QStringLiteral("202")};
    if (m_pessoa.isEmpty() || !comPessoa.contains(l.TIPO_MOV))
        return PessoaZerada;
    return m_pessoa;
}

// Narrower than pessoaMovimento: only types 152 and 202 name somebody, and for them the entity's
// own CNPJ stands in for a missing person.
QString Composicao::pessoaOuCnpjEntidade()
{
    if (l.TIPO_MOV != QLatin1String("152") && l.TIPO_MOV != QLatin1String("202"))
        return PessoaZerada;
    if (m_pessoa.isEmpty() || m_pessoa == PessoaZerada)
        return c.CnpjEntidade;
    return m_pessoa;
}

// The commitment's key is preferred; number and year are used only when the line has no key. When
// no commitment is found the result is "00|000", so the two parts are still there.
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

// Every branch writes the same sequence: bank, fund source, type, the four parts of the other
// account, then the six parts of CaudaMovimento. A change to one branch must keep that count.
QString Composicao::movimentoBancarioLongo()
{
    // A text that is not a number converts to 0 and so takes the first branch.
    const int ie = l.IE.trimmed().toInt();
    const QString& tipo = l.TIPO_MOV;
    // The zeroed other account with a bar at both ends, which is why it is added with + and not
    // passed to juntar.
    const QString abertura = QStringLiteral("|000|0000000000|0000000000000000|0|");
    if (ie <= 3)
        return juntar({m_banco, m_fonte, ie == 1 && c.parametros.movimentoIe1Tipo102 ? c.parametros.movimentoIe1Codigo : tipo})
               + abertura + CaudaMovimento;
    // The type is not enough: the document must also start with "TR". Without it the line goes on
    // to the last return, with the other account zeroed.
    const bool transferencia
        = (tipo == QLatin1String("104") || tipo == QLatin1String("204")) && l.NDOC.startsWith(QLatin1String("TR"));
    if (transferencia) {
        // The flag tells the lookup whether this line has a debit amount, which places it on one
        // side of the transfer.
        const std::optional<TContaBancariaLinha> outra
            = q.ContrapartidaTransferencia(entidade(), l.NDOC, acimaDeZero(l.MCC_VALORDEBITO));
        const QString contrapartida = outra ? BancoLinha(*outra, c.CkZeroAEsquerdaNaContaBancaria) : ContrapartidaZerada;
        return juntar({m_banco, m_fonte, tipo, contrapartida, CaudaMovimento});
    }
    if (tipo == QLatin1String("201") || tipo == QLatin1String("151")) {
        QString orgaoUnidade, liquidacao, pagamento;
        // For years other than 2019 the organ and unit come from the commitment and the last two
        // parts are zeroed. For 2019 all of them come from the line's own columns.
        if (l.ANO_DOC != QLatin1String("2019")) {
            orgaoUnidade = orgaoUnidadeDoEmpenho(SomenteNumeros(l.NDOC));
            liquidacao = QStringLiteral("000000/0000");
            pagamento = ContratoZerado;
        } else {
            orgaoUnidade = l.ORG_CODIGO + Separador + UnidadeTce(l.UNOR_CODIGO, c.CkZeroADireitaNaUnidade);
            liquidacao = semValor(l.NUMLIQ) ? QStringLiteral("000000/0000")
                                            : ZerosAEsquerda(l.NUMLIQ, 6) + QStringLiteral("/") + l.ANO_DOC;
            pagamento = semValor(l.PGTO_NUMERO) ? ContratoZerado
                                                : ZerosAEsquerda(l.PGTO_NUMERO, 11) + QStringLiteral("/") + l.ANO_DOC;
        }
        return juntar({m_banco, m_fonte, tipo}) + abertura
               + juntar({m_pessoa, orgaoUnidade, m_documento, liquidacao, pagamento});
    }
    return juntar({m_banco, m_fonte, tipo}) + abertura + pessoaOuCnpjEntidade()
           + QStringLiteral("|00|000|000000/0000|000000/0000|00000000000/0000");
}

// The short layout: bank, fund source, type and person, under the same conditions as the long one,
// but with no other account or commitment.
QString Composicao::movimentoBancarioCurto()
{
    const int ie = l.IE.trimmed().toInt();
    const QString& tipo = l.TIPO_MOV;
    if (ie <= 3) {
        // Unlike the long form, an empty type also falls back to movimentoIe1Codigo, whichever of
        // the low IE values the line has.
        if (!tipo.isEmpty() && (ie != 1 || !c.parametros.movimentoIe1Tipo102))
            return juntar({m_banco, m_fonte, tipo, PessoaZerada});
        return juntar({m_banco, m_fonte, c.parametros.movimentoIe1Codigo, PessoaZerada});
    }
    if ((tipo == QLatin1String("104") || tipo == QLatin1String("204")) && l.NDOC.startsWith(QLatin1String("TR")))
        return juntar({m_banco, m_fonte, tipo, PessoaZerada});
    if (tipo == QLatin1String("201") || tipo == QLatin1String("151"))
        return juntar({m_banco, m_fonte, tipo, m_pessoa});
    return juntar({m_banco, m_fonte, tipo, pessoaOuCnpjEntidade()});
}

QString Composicao::orgaoUnidadeEmpenho48()
{
    // The commitment is read only when organ and unit are both without a value; one of them filled
    // is enough to use the line's own columns.
    if (l.ANO_DOC != QLatin1String("2019") && semValor(l.ORG_CODIGO) && semValor(l.UNOR_CODIGO))
        return orgaoUnidadeDoEmpenho(SomenteNumeros(caracteres(l.NDOC, 1, 6)));
    return l.ORG_CODIGO + Separador + UnidadeTce(l.UNOR_CODIGO, c.CkZeroADireitaNaUnidade);
}

QString Composicao::ato()
{
    // A missing number is not an error, so it gives zeros without a finding. A text that
    // FormatarNumeroAno refuses gives the same zeros, but is registered.
    if (l.NUMEROATO.isEmpty() || l.NUMEROATO.startsWith(u'/'))
        return QStringLiteral("00000/0000");
    bool valido = true;
    const QString r = FormatarNumeroAno(l.NUMEROATO, &valido);
    if (!valido)
        registrar(Ocorrencia::NumeroAtoInvalido, {l.SEQUENCIA, l.NUMEROATO});
    return r;
}

} // namespace contacorrente

// Tag 2 follows rule 45, and only rules 45 and 48 read the commitment by key. Zero means no such
// rule: for another tag, a text that is not a number, or a rule past the last one in force. With
// ultimaTagComRegra at 47, "2" gives 45 and "48" gives 0.
int RegraDoEmpenhoPorChave(const QString& tag, const TParametrosContaCorrente& p)
{
    bool numero = false;
    const int t = tag.trimmed().toInt(&numero);
    const int regra = t == 2 ? 45 : t;
    return numero && (regra == 45 || regra == 48) && regra <= p.ultimaTagComRegra ? regra : 0;
}

// The conditions of movimentoBancarioLongo and orgaoUnidadeEmpenho48 under which they read
// the commitment by its key, for the tags whose rule is theirs.
std::optional<QString> EntidadeDoEmpenhoPorChave(const TLinhaDoEmpenho& l, const TParametrosContaCorrente& p)
{
    using contacorrente::semValor;
    const int regra = RegraDoEmpenhoPorChave(l.TAG, p);
    if (regra == 0 || semValor(l.PKEMP) || l.ANO_DOC == QLatin1String("2019"))
        return std::nullopt;
    // Must change together with those two methods. Rule 45 needs no test for transfers, since
    // their types 104 and 204 are already excluded here.
    const bool pede = regra == 45 ? l.IE.trimmed().toInt() > 3
                                        && (l.TIPO_MOV == QLatin1String("201") || l.TIPO_MOV == QLatin1String("151"))
                                  : regra == 48 && semValor(l.ORG_CODIGO) && semValor(l.UNOR_CODIGO);
    if (!pede)
        return std::nullopt;
    return semValor(l.ENT_CODIGO) ? l.EMPRESA : l.ENT_CODIGO;
}
