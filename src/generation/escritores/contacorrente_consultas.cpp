// The current account's reads on the exercise database (TConsultasContaCorrenteFb):
// earlier categories, sub-elements, revenue origins, budget changes with their decrees,
// assets, public works, the other side of a transfer and a commitment's organ and unit,
// each key read once a run with its values bound.
#include "generation/escritores/contacorrente.h"

#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"

#include <QSet>

#include <future>

// ---- Database reads ------------------------------------------------------------------

namespace {

// A key for an integer column; std::nullopt when the text is not a whole number
// (the read then has no row, where pasting it would have failed the statement).
std::optional<qint64> inteiro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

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
    const auto it = cache.constFind(k);
    if (it != cache.constEnd())
        return *it;
    const std::optional<T> v = ler();
    cache.insert(k, v);
    return v;
}

QString texto(const TResultadoConsulta& r, int coluna)
{
    return TextoDoValor(r.linhas.first().value(coluna));
}

// The first column of the first row; std::nullopt without rows.
std::optional<QString> primeiroTexto(const TResultadoConsulta& r)
{
    if (r.linhas.isEmpty())
        return std::nullopt;
    return texto(r, 0);
}

std::optional<TAlteracaoOrcamentaria> alteracao(const TResultadoConsulta& r)
{
    if (r.linhas.isEmpty())
        return std::nullopt;
    TAlteracaoOrcamentaria a;
    a.ANOLEI = texto(r, 0);
    a.LEI = texto(r, 1);
    a.ANODECRETO = texto(r, 2);
    a.DECRETO = texto(r, 3);
    a.TIPOALTERACAO = texto(r, 4);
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

const QString SqlAlteracao
    = QStringLiteral("SELECT FIRST 1 COALESCE(CAST(EXTRACT(YEAR FROM B.DTLEI) AS VARCHAR(4)), '0000') AS ANOLEI, "
                     "COALESCE(B.LEI, '00000') AS LEI, "
                     "COALESCE(CAST(EXTRACT(YEAR FROM B.DTLAN) AS VARCHAR(4)), '0000') AS ANODECRETO, "
                     "COALESCE(B.DECRETONUM, '00000') AS DECRETO, "
                     "COALESCE(SUBSTRING(A.TIPO_MS FROM 1 FOR 2), '0') AS TIPOALTERACAO");

// A commitment (DESPES A) on its budget line (DESDIS C), within the partition.
QString juncaoEmpenhoFicha(bool porChaveNatural)
{
    const QString j = CondicaoJuncao(porChaveNatural, juncao::FichaDespesa, QStringLiteral("A"), QStringLiteral("C"));
    return porChaveNatural ? j : j + QStringLiteral(" AND C.DB = A.DB");
}

// The organ and unit a commitment's local code gives (the code `local` names), from the
// commitment on its budget line: the columns and the FROM of the two queries below.
QString orgaoEUnidadeDoEmpenho(bool porChaveNatural, TLocalEmpenho local)
{
    const QString codlo = local == TLocalEmpenho::Anterior ? QStringLiteral("A.CODLO_ANT")
                                                           : QStringLiteral("COALESCE(A.CODLO_TCE, A.CODLO_ANT)");
    return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 2) AS ORG_CODIGO, "
                          "SUBSTRING(%1 FROM 5 FOR 2) AS UNOR_CODIGO "
                          "FROM DESPES A INNER JOIN DESDIS C ON ")
               .arg(codlo)
           + juncaoEmpenhoFicha(porChaveNatural);
}

QString sqlOrgaoEmpenho(bool porChaveNatural, TLocalEmpenho local)
{
    return QStringLiteral("SELECT FIRST 1 ") + orgaoEUnidadeDoEmpenho(porChaveNatural, local)
           + QStringLiteral(" WHERE C.EMPRESA = ? ");
}

// Organ and unit of every commitment of an entity (the first parameter), by its key.
QString sqlOrgaosDosEmpenhos(bool porChaveNatural, TLocalEmpenho local)
{
    return QStringLiteral("SELECT A.PKEMP, ") + orgaoEUnidadeDoEmpenho(porChaveNatural, local)
           + QStringLiteral(" WHERE C.EMPRESA = ? AND A.PKEMP IS NOT NULL ");
}

QString chaveLocal(TLocalEmpenho local)
{
    return local == TLocalEmpenho::Anterior ? QStringLiteral("A") : QStringLiteral("T");
}

// Organ and unit of each of an entity's commitments by PKEMP.
using TOrgaosDeUmaEntidade = QHash<qint64, TOrgaoUnidade>;
// Those read beside the file's lines, by location and entity, as each read ends (none: it failed).
using TOrgaosDosEmpenhos = QHash<QString, std::shared_future<std::optional<TOrgaosDeUmaEntidade>>>;
// Where the file in hand keeps them.
const QString OrgaosLidosNoArquivo = QStringLiteral("contacorrente:orgaosDosEmpenhos");

// The entity's commitments in one pass over DESPES: a read per key walks the whole table
// each time where DESPES keeps no index on PKEMP, and December's journal asks for
// thousands of them. Of two rows of one key (none is expected) the first read counts, as
// FIRST 1 of a read per key gave it. The rows are taken one at a time and each code is
// kept once: the capital's tens of thousands of commitments share a few organs and units,
// and the journal asks while it holds its own rows.
// `sql`: sqlOrgaosDosEmpenhos with the partition's condition.
TOrgaosDeUmaEntidade orgaosDosEmpenhos(IBaseGeracao& base, const QString& sql, qint64 entidade)
{
    TOrgaosDeUmaEntidade lidos;
    QSet<QString> codigos;
    const auto umaVez = [&codigos](const QVariant& v) { return v.isNull() ? QString() : *codigos.insert(TextoDoValor(v)); };
    const std::unique_ptr<ICursorConsulta> cursor = base.Percorrer(sql, {entidade});
    for (QList<QVariant> linha; cursor->Proxima(linha); linha = {}) {
        const qint64 chaveEmpenho = linha.value(0).toLongLong();
        if (!lidos.contains(chaveEmpenho))
            lidos.insert(chaveEmpenho, TOrgaoUnidade{umaVez(linha.value(1)), umaVez(linha.value(2))});
    }
    return lidos;
}

} // namespace

TConsultasContaCorrenteFb::TConsultasContaCorrenteFb(IBaseGeracao& base, FiltroParticao filtraDB, bool porChaveNatural)
    : m_base(base), m_filtraDB(std::move(filtraDB)), m_porChaveNatural(porChaveNatural)
{
}

TConsultasContaCorrenteFb::TConsultasContaCorrenteFb(TServicosEscrita& m)
    : TConsultasContaCorrenteFb(
        m.Base(), [&m](const QString& alias) { return m.Rodada().FiltraDB(alias); }, m.Politica().juncoesPorChaveNatural)
{
    m_servicos = &m;
}

TResultadoConsulta TConsultasContaCorrenteFb::consultar(const QString& sql, const QVariantList& parametros)
{
    return m_base.Consultar(sql, parametros);
}

std::optional<QString> TConsultasContaCorrenteFb::CategoriaAnterior(const QString& entidade, const QString& numero,
                                                                    const QString& anoResto)
{
    return lembrar(m_categorias, chave({entidade, numero, anoResto}), [&]() -> std::optional<QString> {
        const std::optional<qint64> e = inteiro(entidade), n = inteiro(numero);
        if (!e || !n)
            return std::nullopt;
        return primeiroTexto(
            consultar(QStringLiteral("SELECT FIRST 1 DESPES.CATEC_ANT2 FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = "
                                     "DESPES.FICHA AND DESDIS.DB = DESPES.DB WHERE DESDIS.EMPRESA = ? AND DESPES.NEMPG = ? "
                                     "AND DESPES.ANO_RESTO = ? AND DESPES.TPEM = 'EX' AND DESPES.CATEC_ANT2 IS NOT NULL")
                          + m_filtraDB(QStringLiteral("DESPES")),
                      {*e, *n, anoResto}));
    });
}

std::optional<QString> TConsultasContaCorrenteFb::Desdobramento(const QString& entidade, const QString& pkemp)
{
    return lembrar(m_desdobros, chave({entidade, pkemp}), [&]() -> std::optional<QString> {
        const std::optional<qint64> e = inteiro(entidade), k = inteiro(pkemp);
        if (!e || !k)
            return std::nullopt;
        // The line's own entity, as for the commitment's organ and unit.
        return primeiroTexto(consultar(QStringLiteral("SELECT FIRST 1 A.DESDOBRO FROM DESPES A INNER JOIN DESDIS C ON ")
                                           + juncaoEmpenhoFicha(m_porChaveNatural)
                                           + QStringLiteral(" WHERE C.EMPRESA = ? AND A.PKEMP = ?")
                                           + m_filtraDB(QStringLiteral("A")),
                                       {*e, *k}));
    });
}

std::optional<QString> TConsultasContaCorrenteFb::CodigoOrigemReceita(const QString& codre)
{
    return lembrar(m_receitas, chave({codre}), [&]() -> std::optional<QString> {
        return primeiroTexto(consultar(QStringLiteral("SELECT FIRST 1 R.CODRE_ORIGEM FROM RECTAB R WHERE R.CODRE = ?")
                                           + m_filtraDB(QStringLiteral("R")),
                                       {codre}));
    });
}

std::optional<TAlteracaoOrcamentaria> TConsultasContaCorrenteFb::AlteracaoR1(const QString& desald)
{
    return lembrar(m_r1, chave({desald}), [&]() -> std::optional<TAlteracaoOrcamentaria> {
        const std::optional<qint64> n = inteiro(desald);
        if (!n)
            return std::nullopt;
        return alteracao(consultar(
            SqlAlteracao + QStringLiteral(" FROM DESALD A INNER JOIN CADDECRETO B ON ")
                + CondicaoJuncao(m_porChaveNatural, juncao::DecretoAlteracao, QStringLiteral("A"), QStringLiteral("B"))
                + QStringLiteral(" WHERE A.NLANC = ?") + m_filtraDB(QStringLiteral("A")),
            {*n}));
    });
}

std::optional<TAlteracaoOrcamentaria> TConsultasContaCorrenteFb::AlteracaoR2(const QString& desald)
{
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
                + QStringLiteral(" WHERE A.NLANC = ?") + m_filtraDB(QStringLiteral("A")),
            {*n}));
    });
}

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
        return primeiroTexto(
            consultar(QStringLiteral("SELECT FIRST 1 O.COD_GEOOBRA FROM CADOBRA O WHERE O.NUMERO = ? AND O.ANO = ?")
                          + m_filtraDB(QStringLiteral("O")),
                      {*n, *a}));
    });
}

std::optional<TContaBancariaLinha> TConsultasContaCorrenteFb::ContrapartidaTransferencia(const QString& entidade,
                                                                                         const QString& ndoc, bool ladoCredito)
{
    return lembrar(m_contrapartidas, chave({entidade, ndoc, ladoCredito ? QStringLiteral("C") : QStringLiteral("D")}),
                   [&]() -> std::optional<TContaBancariaLinha> {
                       const std::optional<qint64> e = inteiro(entidade);
                       if (!e)
                           return std::nullopt;
                       const TResultadoConsulta r
                           = consultar(QStringLiteral("SELECT FIRST 1 A.BANCO, A.AGENCIA, G.AGENCIA_XML, A.CONTA_XML, "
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

std::optional<TOrgaoUnidade> TConsultasContaCorrenteFb::OrgaoEmpenhoPorChave(const QString& entidade, const QString& pkemp,
                                                                             TLocalEmpenho local)
{
    const std::optional<qint64> e = inteiro(entidade), k = inteiro(pkemp);
    if (!e || !k)
        return std::nullopt;
    // The entity's commitments are read at the first key, or taken from the read beside the
    // file's lines (EmpenhosDaContaCorrenteAoLado) once it ends.
    const QString c = chave({chaveLocal(local), entidade});
    auto orgaos = m_orgaosPorChave.constFind(c);
    if (orgaos == m_orgaosPorChave.constEnd()) {
        std::optional<TOrgaosDeUmaEntidade> lidos;
        if (m_servicos) {
            TOrgaosDosEmpenhos& aoLado = m_servicos->ConsultaDoArquivo<TOrgaosDosEmpenhos>(OrgaosLidosNoArquivo);
            if (const auto lendo = aoLado.find(c); lendo != aoLado.end()) {
                try {
                    lidos = lendo->get();
                } catch (const std::future_error&) {
                    // Never ran: read here.
                }
                aoLado.erase(lendo);
            }
        }
        if (!lidos)
            lidos = orgaosDosEmpenhos(m_base,
                                      sqlOrgaosDosEmpenhos(m_porChaveNatural, local) + m_filtraDB(QStringLiteral("A")), *e);
        orgaos = m_orgaosPorChave.insert(c, std::move(*lidos));
    }
    const auto o = orgaos->constFind(*k);
    if (o == orgaos->constEnd())
        return std::nullopt;
    return *o;
}

std::function<void()> EmpenhosDaContaCorrenteAoLado(TServicosEscrita& m, const QString& entidade, TLocalEmpenho local)
{
    const std::optional<qint64> e = inteiro(entidade);
    TOrgaosDosEmpenhos& aoLado = m.ConsultaDoArquivo<TOrgaosDosEmpenhos>(OrgaosLidosNoArquivo);
    const QString c = chave({chaveLocal(local), entidade});
    if (!e || aoLado.contains(c))
        return {};
    // The statement made here; the read, where the writes beside run. A read that never runs
    // leaves its promise broken, one that fails leaves none: the line that asks reads again.
    const auto lido = std::make_shared<std::promise<std::optional<TOrgaosDeUmaEntidade>>>();
    aoLado.insert(c, lido->get_future().share());
    const QString sql
        = sqlOrgaosDosEmpenhos(m.Politica().juncoesPorChaveNatural, local) + m.Rodada().FiltraDB(QStringLiteral("A"));
    return [&base = m.Base(), lido, entidade = *e, sql] {
        std::optional<TOrgaosDeUmaEntidade> r;
        try {
            r = orgaosDosEmpenhos(base, sql, entidade);
        } catch (const std::exception&) {
        }
        lido->set_value(std::move(r));
    };
}

std::optional<TOrgaoUnidade> TConsultasContaCorrenteFb::OrgaoEmpenhoPorNumero(const QString& entidade, const QString& nempg,
                                                                              const QString& ano, TLocalEmpenho local)
{
    return lembrar(m_orgaos, chave({QStringLiteral("N"), chaveLocal(local), entidade, nempg, ano}),
                   [&]() -> std::optional<TOrgaoUnidade> {
                       const std::optional<qint64> e = inteiro(entidade), n = inteiro(nempg), a = inteiro(ano);
                       if (!e || !n || !a)
                           return std::nullopt;
                       return orgaoUnidade(consultar(sqlOrgaoEmpenho(m_porChaveNatural, local)
                                                         + QStringLiteral("AND A.NEMPG = ? AND A.TPEM = 'EX' AND "
                                                                          "EXTRACT(YEAR FROM A.DATAE) = ?")
                                                         + m_filtraDB(QStringLiteral("A")),
                                                     {*e, *n, *a}));
                   });
}
