// Pieces of the plan's queries that several plan files share (consultasplano.h):
// the court number of an action, the plan's approved laws, and the LDO law of
// the partition from each plan source.
#include "generation/escritores/consultasplano.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/fonteplano.h"

#include "app/shared/funcoes.h"

// The court's action number of a TABPROJATIV row (alias).
QString NumeroAcaoTce(const QString& alias)
{
    return QStringLiteral("COALESCE(%1.PROJATIV_TCE, SUBSTRING(%1.PROJATIV FROM 1 FOR 1) || '0' || "
                          "SUBSTRING(%1.PROJATIV FROM 2 FOR 3))")
        .arg(alias);
}

QString NumeroProjetoAtividadePlano(const TContextoRodada& rod, const QString& cadastro, const QString& acao)
{
    if (rod.Politica().projetoAtividadePelaOpcao)
        return SqlProjetoAtividadePelaOpcao(acao + QStringLiteral(".PROJATIV"), SimNao(rod.zeroADireitaNoProjetoAtividade));
    return QStringLiteral("COALESCE(%1.PROJATIV_TCE, SUBSTRING(%2.PROJATIV FROM 1 FOR 1) || '0' || "
                          "SUBSTRING(%2.PROJATIV FROM 2 FOR 3))")
        .arg(cadastro, acao);
}

// The first approved law of a kind ('PPA', 'LDO') of the partition, as a column
// value: its number or the year of its date.
QString LeiAprovada(const TContextoRodada& rod, const QString& tipo, const QString& coluna, QVariantList& parametros)
{
    parametros << tipo;
    return QStringLiteral("(SELECT FIRST 1 %1 FROM AUTORCAM L WHERE L.TIPOLEI = ? AND L.FASE = 'Aprovada'").arg(coluna)
           + rod.FiltraDB(QStringLiteral("L")) + QStringLiteral(" ORDER BY L.PK_AUTORCAM)");
}

// " AND <coluna> NOT IN (...)": the programme was not brought by the plan's own
// laws (PPA or LDO) of the partition, so an alteration law included it.
QString ProgramaForaDoPlano(const TContextoRodada& rod, const QString& coluna)
{
    return QStringLiteral(" AND %1 NOT IN (SELECT X.PROGRAMA FROM PLA_PPAPROG Y "
                          "INNER JOIN TABPROGRAMA X ON X.PK_TABPROGRAMA = Y.FK_TABPROGRAMA "
                          "INNER JOIN AUTORCAM Z ON Z.PK_AUTORCAM = Y.FK_AUTORCAM_LEIPPA "
                          "WHERE Z.TIPOLEI IN ('PPA', 'LDO') AND X.PROGRAMA IS NOT NULL")
               .arg(coluna)
           + rod.FiltraDB(QStringLiteral("Y")) + QStringLiteral(")");
}

namespace {

// The approved LDO law of the partition: its number and the year of its date as
// the query's two columns.
using TConsultaLeiLdo
    = QString (*)(const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p);

QString consultaLeiLdoTabelas(const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p)
{
    return QStringLiteral("SELECT ") + LeiAprovada(rod, QStringLiteral("LDO"), QStringLiteral("L.LEI"), p)
           + QStringLiteral(", ") + LeiAprovada(rod, QStringLiteral("LDO"), QStringLiteral("EXTRACT(YEAR FROM L.DTLEI)"), p)
           + QStringLiteral(" FROM RDB$DATABASE");
}

QString consultaLeiLdoCadastro(const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList&)
{
    return QStringLiteral("SELECT FIRST 1 LEI, EXTRACT(YEAR FROM DTLEI) FROM PPA_CADASTRO "
                          "WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV'")
           + rod.FiltraDB(QStringLiteral("PPA_CADASTRO")) + QStringLiteral(" ORDER BY PK_PPA_CADASTRO");
}

const TPorFontePlano<TConsultaLeiLdo>& consultasLeiLdo()
{
    static const TPorFontePlano<TConsultaLeiLdo> f{.tabelasPlano = consultaLeiLdoTabelas,
                                                   .cadastroPpa = consultaLeiLdoCadastro};
    return f;
}

} // namespace

std::optional<TLeiLdo> LeiLdoAprovada(TServicosEscrita& m)
{
    QVariantList p;
    const QString sql = consultasLeiLdo().DaRodada(m.Rodada())(m.Rodada(), m.Arquivo(), m, p);
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    if (r.linhas.isEmpty())
        return std::nullopt;
    return TLeiLdo{TextoDoValor(r.linhas.first().value(0)), TextoDoValor(r.linhas.first().value(1))};
}

QString LeiLdoVerificada(TServicosEscrita& m)
{
    const TLeiLdo lei = LeiLdoAprovada(m).value_or(TLeiLdo{});
    return m.VerificarLei(QStringLiteral("LDO"), SomenteNumeros(lei.lei), lei.ano, m.Rodada().entidadeTexto,
                          QStringLiteral("06"), true);
}
