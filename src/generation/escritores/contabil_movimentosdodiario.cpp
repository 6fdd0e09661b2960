// The account movements of a monthly load summed from the lines its journal sent: the
// journal keeps each line once (by its key) summed by entity, account, partition, date and
// movement type; the movements give each sum the level codes of the account's chart rows
// and sum it by the code of each of their passes, as their query does in the engine.
#include "generation/escritores/contabil_movimentosdodiario.h"

#include "generation/framework/tipocarga.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

const QString GuardaLinhasDoDiario = QStringLiteral("contabil.linhasDoDiario");

// The lines of one entity, account, partition, date and movement type: the texts without
// their blanks at the end, as the engine groups them.
struct TChaveSoma
{
    bool empresaNula;
    qint64 empresa;
    QString balco;
    bool dbNulo;
    qint64 db;
    qint64 dia;
    QString tipo;

    bool operator==(const TChaveSoma&) const = default;
};

size_t qHash(const TChaveSoma& c, size_t semente = 0)
{
    return qHashMulti(semente, c.empresaNula, c.empresa, c.balco, c.dbNulo, c.db, c.dia, c.tipo);
}

struct TLinhasDoDiario
{
    // While the journal's file is written; its lines count once it is saved (completas).
    bool colhendo = false;
    bool completas = false;
    // The load, month, entity and partition of the run whose journal kept them.
    QString carga;
    contabil::TChavesContadas chaves;
    // Their amounts in cents, debit and credit.
    QHash<TChaveSoma, std::pair<qint64, qint64>> somas;
    // The columns of the journal's query, found once it is opened.
    quint64 abertura = 0;
    int cChave = -1, cEmpresa = -1, cBalco = -1, cDb = -1, cData = -1, cTipo = -1, cDebito = -1, cCredito = -1;

    void limpar() { *this = TLinhasDoDiario(); }
};

QString cargaDaRodada(const TContextoRodada& r)
{
    return r.tipoCarga + QLatin1Char('|') + r.mesTexto.trimmed() + QLatin1Char('|') + r.entidadeTexto.trimmed()
           + QLatin1Char('|') + r.FiltraDB(QStringLiteral("A"));
}

// A text as the engine compares VARCHAR: without its trailing blanks.
QString semBrancosAoFim(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// The engine's order of texts is the one of their characters only for printable ASCII.
bool textoDeOrdemConhecida(const QString& t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

// Cents as the engine writes a NUMERIC(18,2): "-12.50", "0.00".
QString textoDosCentavos(qint64 c)
{
    const qint64 absoluto = c < 0 ? -c : c;
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

void colherLinha(TLinhasDoDiario& l, const TConsultaGeral& g)
{
    if (l.abertura != g.Abertura() || l.cChave < 0) {
        l.abertura = g.Abertura();
        l.cChave = g.Coluna(QStringLiteral("PK_LINHA"));
        l.cEmpresa = g.Coluna(QStringLiteral("EMPRESA"));
        l.cBalco = g.Coluna(QStringLiteral("ECTCE_CODIGO"));
        l.cDb = g.Coluna(QStringLiteral("DB_LINHA"));
        l.cData = g.Coluna(QStringLiteral("MCC_DATA"));
        l.cTipo = g.Coluna(QStringLiteral("TMC_CODIGO"));
        l.cDebito = g.Coluna(QStringLiteral("MCC_VALORDEBITO"));
        l.cCredito = g.Coluna(QStringLiteral("MCC_VALORCREDITO"));
        for (const int c : {l.cChave, l.cEmpresa, l.cBalco, l.cDb, l.cData, l.cTipo, l.cDebito, l.cCredito})
            if (c < 0) {
                // A query without the columns: the movements read their own lines.
                l.colhendo = false;
                return;
            }
    }
    // The row's values where the query holds them, none copied.
    const QList<QVariant>* linha = g.LinhaAtual();
    if (!linha || ColunaDe(*linha, l.cChave).isNull()) {
        l.colhendo = false;
        return;
    }
    // A line the joins of the journal give more than once counts once.
    const qint64 k = ColunaDe(*linha, l.cChave).toLongLong();
    if (!l.chaves.Marcar(k))
        return;
    const QVariant &empresa = ColunaDe(*linha, l.cEmpresa), &balco = ColunaDe(*linha, l.cBalco),
                   &db = ColunaDe(*linha, l.cDb), &data = ColunaDe(*linha, l.cData), &tipo = ColunaDe(*linha, l.cTipo);
    // The engine's INTEGER and DATE; anything else (a stand-in of the database) is read by
    // the movements themselves.
    const auto inteiro = [](const QVariant& v) { return v.isNull() || v.typeId() == QMetaType::LongLong; };
    if (!inteiro(empresa) || !inteiro(db) || data.isNull() || data.typeId() != QMetaType::QDate) {
        l.colhendo = false;
        return;
    }
    const TChaveSoma grupo{empresa.isNull(), empresa.toLongLong(),        semBrancosAoFim(TextoDaColuna(balco)), db.isNull(),
                           db.toLongLong(),  data.toDate().toJulianDay(), semBrancosAoFim(TextoDaColuna(tipo))};
    std::pair<qint64, qint64>& soma = l.somas[grupo];
    soma.first += contabil::centavos(TextoDaColuna(ColunaDe(*linha, l.cDebito)));
    soma.second += contabil::centavos(TextoDaColuna(ColunaDe(*linha, l.cCredito)));
}

// SUBSTRING(t FROM inicio FOR tamanho) of a column; none for null.
std::optional<QString> trecho(const QVariant& v, int inicio, int tamanho)
{
    if (v.isNull())
        return std::nullopt;
    return TextoDaColuna(v).mid(inicio - 1, tamanho);
}

// a = b and a <> b as the engine tells texts (blanks at the end do not count); null: false.
bool iguais(const std::optional<QString>& a, const QString& b)
{
    return a && semBrancosAoFim(*a) == semBrancosAoFim(b);
}
bool diferentes(const std::optional<QString>& a, const QString& b)
{
    return a && semBrancosAoFim(*a) != semBrancosAoFim(b);
}
bool diferentes(const QVariant& a, const QVariant& b)
{
    return !a.isNull() && !b.isNull() && semBrancosAoFim(TextoDaColuna(a)) != semBrancosAoFim(TextoDaColuna(b));
}

// The level conditions of the passes of the accounts outside classes 3 and 4 (the years
// that join the passes by UNION): the level's code is one of its level, other than the
// level above it.
bool condicaoDoNivel(int k, const QList<QVariant>& n)
{
    static const int inicio[] = {2, 3, 4, 5, 6, 8, 10};
    static const int tamanho[] = {10, 9, 8, 7, 6, 4, 2};
    if (k == 8)
        return diferentes(trecho(n.at(7), 10, 2), QStringLiteral("00"));
    const bool codigoDoNivel
        = iguais(trecho(n.at(k - 1), inicio[k - 1], tamanho[k - 1]), QString(tamanho[k - 1], QLatin1Char('0')));
    return codigoDoNivel && (k == 1 || diferentes(n.at(k - 2), n.at(k - 1)));
}

struct TLinhaMovimento
{
    QVariant empresa, codigo, data, tipo;
    qint64 debito = 0, credito = 0;
};

// The query's order: entity, date, account, type (nulls first).
int compararMovimentos(const TLinhaMovimento& a, const TLinhaMovimento& b)
{
    const auto nulos = [](const QVariant& x, const QVariant& y) { return int(!x.isNull()) - int(!y.isNull()); };
    if (const int n = nulos(a.empresa, b.empresa); n != 0)
        return n;
    if (!a.empresa.isNull()) {
        const qint64 x = a.empresa.toLongLong(), y = b.empresa.toLongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (const int n = nulos(a.data, b.data); n != 0)
        return n;
    if (!a.data.isNull() && a.data.toDate() != b.data.toDate())
        return a.data.toDate() < b.data.toDate() ? -1 : 1;
    for (const auto& [x, y] : {std::pair{&a.codigo, &b.codigo}, std::pair{&a.tipo, &b.tipo}}) {
        if (const int n = nulos(*x, *y); n != 0)
            return n;
        const int c = semBrancosAoFim(TextoDaColuna(*x)).compare(semBrancosAoFim(TextoDaColuna(*y)));
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

} // namespace

namespace contabil {

void AcompanharLinhasDoDiario(TDescricaoArquivo& diario)
{
    if (diario.consultas.isEmpty())
        return;
    // The run's lines while the file is written (found once, not on every row).
    const auto emCurso = std::make_shared<TLinhasDoDiario*>(nullptr);
    const TEnvoltorioArquivo envoltorio = diario.envoltorio;
    diario.envoltorio = [envoltorio, emCurso](TServicosEscrita& m, const std::function<void()>& arquivo) {
        TLinhasDoDiario& l = m.GuardaDaRodada<TLinhasDoDiario>(GuardaLinhasDoDiario);
        l.limpar();
        l.colhendo = m.Rodada().tipoCarga == TiposCarga::CargaMensal || m.Rodada().tipoCarga == TiposCarga::CargaInicial;
        l.carga = cargaDaRodada(m.Rodada());
        *emCurso = &l;
        // A file that fails leaves nothing for the movements (its ledger changes are undone).
        auto esquecer = qScopeGuard([&l, emCurso] {
            l.limpar();
            *emCurso = nullptr;
        });
        if (envoltorio)
            envoltorio(m, arquivo);
        else
            arquivo();
        esquecer.dismiss();
        *emCurso = nullptr;
        l.completas = l.colhendo;
        l.colhendo = false;
        // The keys served the journal's rows alone.
        l.chaves = contabil::TChavesContadas();
        if (!l.completas)
            l.limpar();
    };
    TConsultaArquivo& principal = diario.consultas.first();
    const TMapeamentoEscritor mapear = principal.mapear;
    principal.mapear = [mapear, emCurso](const TContextoRodada& rodada, TContextoArquivo& arquivo, TServicosEscrita& m,
                                         DataPacket& saida) {
        if (TLinhasDoDiario* l = *emCurso; l && l->colhendo)
            colherLinha(*l, m.Geral());
        if (mapear)
            mapear(rodada, arquivo, m, saida);
    };
}

std::optional<TResultadoConsulta> MovimentosDoDiario(TServicosEscrita& m, const TParametrosDiarioTce& par)
{
    TLinhasDoDiario& l = m.GuardaDaRodada<TLinhasDoDiario>(GuardaLinhasDoDiario);
    // Taken once: what is left goes with the movements.
    const auto esquecer = qScopeGuard([&l] { l.limpar(); });
    const TContextoRodada& rodada = m.Rodada();
    // The monthly load: its journal and its movements select the month's lines of classes
    // 3 to 29 (the closing events in class '4' in December, while both are written), at
    // detail level "M" without the reallocations, of the run's entity. The initial load:
    // both select the opening classes of the run's entity, whatever the line's date.
    const bool inicial = rodada.tipoCarga == TiposCarga::CargaInicial;
    if (!l.completas || (!inicial && rodada.tipoCarga != TiposCarga::CargaMensal) || l.carga != cargaDaRodada(rodada))
        return std::nullopt;
    // The opening balances go on the load's cut-off date with the movement type '1'.
    QVariant dataInicial;
    if (inicial) {
        m.DefinirDataCorteCarga();
        dataInicial = QVariant(dataDoTexto(m.DataMovimento()));
    }
    IBaseGeracao& base = m.Base();
    const qint64 entidade = entidadeDaCarga(rodada);

    // The chart's level codes by account and partition, read once.
    const TResultadoConsulta plano = base.Consultar(
        QStringLiteral("SELECT B.BALCO, B.DB, B.N1, B.N2, B.N3, B.N4, B.N5, B.N6, B.N7, B.N8 FROM CONPLA_TCE B")
        + rodada.FiltraDB(QStringLiteral("B"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY B.PK_CONPLA_TCE"));
    QHash<QString, QList<int>> linhasDoPlano;
    QSet<QString> particoesDoPlano;
    for (int i = 0; i < plano.linhas.size(); ++i) {
        const QList<QVariant>& b = plano.linhas.at(i);
        if (b.size() < 10 || b.value(0).isNull() || b.value(1).isNull())
            continue;
        linhasDoPlano[semBrancosAoFim(TextoDaColuna(b.value(0))) + QChar(0x1f) + TextoDaColuna(b.value(1))].append(i);
        particoesDoPlano.insert(TextoDaColuna(b.value(1)));
    }
    // The journal of one entity sends only the lines of a partition where the entity has its
    // row (TABEMPRESA); the movements have no such join: where a partition of the chart has
    // none, the movements may count lines the journal left out.
    if (entidade != 0) {
        TComandoSql c;
        c << QStringLiteral("SELECT DISTINCT C.DB FROM TABEMPRESA C WHERE C.EMPRESA = ") << ValorSql{entidade}
          << rodada.FiltraDB(QStringLiteral("C"));
        QSet<QString> comEntidade;
        for (const QList<QVariant>& r : base.Consultar(c.sql, c.parametros).linhas)
            comEntidade.insert(TextoDaColuna(r.value(0)));
        for (const QString& p : std::as_const(particoesDoPlano))
            if (!comEntidade.contains(p))
                return std::nullopt;
    }
    // Entity 0 stands for every entity, or for the lines of entity 0 where the year says so.
    const bool soEntidadeZero = entidade == 0 && !par.entidadeZeroTodasNoMovimentoESaldo;

    // Each pass (level k of a class group) sums its groups by the level's code; the key
    // holds the pass, the entity, the code, the date and the type.
    const bool porChave = par.movimentoPrimeiraLinhaPorChave;
    QHash<QString, int> indice;
    QList<TLinhaMovimento> linhas;
    const QChar s(0x1f);
    for (auto soma = l.somas.cbegin(); soma != l.somas.cend(); ++soma) {
        const TChaveSoma& g = soma.key();
        if (g.dbNulo || (soEntidadeZero && (g.empresaNula || g.empresa != 0)))
            continue;
        const QString& balco = g.balco;
        const auto doPlano = linhasDoPlano.constFind(balco + s + QString::number(g.db));
        if (doPlano == linhasDoPlano.constEnd())
            continue;
        const QVariant empresa = g.empresaNula ? QVariant() : QVariant(g.empresa);
        // The month's passes are the eight levels of each class group (outside 3 and 4, 3,
        // 4); the initial load's the eight levels, every class under the level conditions.
        const QChar primeiro = balco.isEmpty() ? QChar() : balco.at(0);
        const int classe = inicial ? 0 : primeiro == QLatin1Char('3') ? 3 : primeiro == QLatin1Char('4') ? 4 : 0;
        const QVariant data = inicial ? dataInicial : QVariant(QDate::fromJulianDay(g.dia));
        const QVariant tipo = QVariant(inicial ? QStringLiteral("1") : g.tipo);
        const QString chaveDoGrupo = TextoDaColuna(empresa) + s + TextoDaColuna(data) + s + TextoDaColuna(tipo);
        for (const int i : *doPlano) {
            const QList<QVariant> n = plano.linhas.at(i).mid(2, 8);
            for (int k = 1; k <= 8; ++k) {
                if (porChave && n.at(k - 1).isNull())
                    continue;
                if (!porChave && classe == 0 && !condicaoDoNivel(k, n))
                    continue;
                if (!inicial && k == 4 && !diferentes(trecho(QVariant(balco), 4, 1), QStringLiteral("0")))
                    continue;
                const QVariant& codigo = n.at(k - 1);
                const QString chave
                    = QString::number(classe * 10 + k) + s + chaveDoGrupo + s
                      + (codigo.isNull() ? QStringLiteral("-") : QLatin1Char('+') + semBrancosAoFim(TextoDaColuna(codigo)));
                auto it = indice.constFind(chave);
                if (it == indice.constEnd()) {
                    it = indice.insert(chave, int(linhas.size()));
                    linhas.append({empresa, codigo, data, tipo, 0, 0});
                }
                linhas[*it].debito += soma->first;
                linhas[*it].credito += soma->second;
            }
        }
    }
    for (const TLinhaMovimento& r : std::as_const(linhas))
        if (!textoDeOrdemConhecida(TextoDaColuna(r.codigo)) || !textoDeOrdemConhecida(TextoDaColuna(r.tipo))
            || (!r.empresa.isNull() && r.empresa.typeId() != QMetaType::LongLong)
            || (!r.data.isNull() && r.data.typeId() != QMetaType::QDate))
            return std::nullopt;
    std::sort(linhas.begin(), linhas.end(), [](const TLinhaMovimento& a, const TLinhaMovimento& b) {
        const int c = compararMovimentos(a, b);
        return c != 0 ? c < 0 : (a.debito != b.debito ? a.debito < b.debito : a.credito < b.credito);
    });
    TResultadoConsulta r;
    r.colunas
        = QStringList{QStringLiteral("EMPRESA"),    QStringLiteral("ECTCE_CODIGO"),    QStringLiteral("MCC_DATA"),
                      QStringLiteral("TMC_CODIGO"), QStringLiteral("MCC_VALORDEBITO"), QStringLiteral("MCC_VALORCREDITO")};
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaMovimento& x = linhas.at(i);
        if (i > 0 && compararMovimentos(linhas.at(i - 1), x) == 0) {
            const bool iguaisValores = linhas.at(i - 1).debito == x.debito && linhas.at(i - 1).credito == x.credito;
            // By UNION the same row of two passes is one; two rows of one key that differ
            // in their amounts come in an order the engine alone decides: they are read.
            if (!iguaisValores)
                return std::nullopt;
            if (!porChave)
                continue;
        }
        r.linhas.append({x.empresa, x.codigo, x.data, x.tipo, QVariant(textoDosCentavos(x.debito)),
                         QVariant(textoDosCentavos(x.credito))});
    }
    return r;
}

} // namespace contabil
