// What the court ledger's steps share: texts compared and read as the engine does, the lines
// written by their keys, and the fund-group accounts.
#include "generation/escritores/contabil_livrocomum.h"

#include "generation/escritores/comum.h"

#include "generation/framework/formatacao.h"

#include <algorithm>
#include <limits>

namespace contabil::livro {

namespace {

// The accounts of the fund groups, numbered per date and fund group: their first digits...
constexpr const char* PrefixosGrupoFonte[]
    = {"72111", "72112", "72113", "8211101", "8211102", "82112", "8211301", "8211302", "8211303", "82114"};

} // namespace

// ...as a condition on the line.
const QString ContasGrupoFonte = QStringLiteral(
    " (A.BALCO LIKE '72111%' OR A.BALCO LIKE '72112%' OR A.BALCO LIKE '72113%' OR A.BALCO LIKE '8211101%' "
    "OR A.BALCO LIKE '8211102%' OR A.BALCO LIKE '82112%' OR A.BALCO LIKE '8211301%' OR A.BALCO LIKE '8211302%' "
    "OR A.BALCO LIKE '8211303%' OR A.BALCO LIKE '82114%') ");

QString semBrancosFinais(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    return texto.left(n);
}

int compararTexto(const QString& a, const QString& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = i < a.size() ? a.at(i).unicode() : u' ';
        const char16_t y = i < b.size() ? b.at(i).unicode() : u' ';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool semOrdemPropria(const QString& t)
{
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E; });
}

// An UPDATE of the journal lines of `chaves` (their keys): `comando` (up to the SET, its
// values bound) and `condicao` (further conditions after the key), each line found by its
// key. The keys go to a block as one text and the lines are written one at a time: as a list
// of values ("A.PK_CONDIA_TCE IN (...)") the engine compared every line it found with every
// value of the list, and a statement of 1500 keys took several times what the block takes.
// A statement for as many keys as the text holds (the engine takes at most 32765 bytes).
void escreverPorChaves(IBaseGeracao& base, const TComandoSql& comando, const QList<qint64>& chaves, const TComandoSql& condicao)
{
    constexpr qsizetype PorComando = 1500;
    TComandoSql linha = comando;
    linha << QStringLiteral(" WHERE A.PK_CONDIA_TCE = :CHAVE_DA_LINHA") << condicao;
    const TBlocoSql bloco = BlocoComParametros(linha);
    for (qsizetype inicio = 0; inicio < chaves.size(); inicio += PorComando) {
        const qsizetype fim = std::min(chaves.size(), inicio + PorComando);
        QString lista;
        for (qsizetype i = inicio; i < fim; ++i)
            lista += (i > inicio ? QStringLiteral(",") : QString()) + QString::number(chaves.at(i));
        // Digits, signs and commas: one byte each in the block's own character set.
        const QString declaracao = QStringLiteral("CHAVES VARCHAR(%1) CHARACTER SET NONE = ?").arg(lista.size());
        const QString sql
            = QStringLiteral("EXECUTE BLOCK (") + declaracao
              + (bloco.parametros.isEmpty() ? QStringLiteral(")") : QStringLiteral(", ") + bloco.parametros.mid(1))
              + QStringLiteral(" AS DECLARE INICIO INTEGER = 1; DECLARE FIM INTEGER; "
                               "DECLARE CHAVE_DA_LINHA TYPE OF COLUMN CONDIA_TCE.PK_CONDIA_TCE; "
                               "BEGIN WHILE (:INICIO <= CHAR_LENGTH(:CHAVES)) DO BEGIN "
                               "FIM = POSITION(',', :CHAVES, :INICIO); "
                               "IF (:FIM = 0) THEN FIM = CHAR_LENGTH(:CHAVES) + 1; "
                               "CHAVE_DA_LINHA = SUBSTRING(:CHAVES FROM :INICIO FOR :FIM - :INICIO); ")
              + bloco.sql + QStringLiteral("; INICIO = :FIM + 1; END END");
        QVariantList valores{lista};
        valores << linha.parametros;
        base.Executar(sql, valores);
    }
}

void numerarLinhas(IBaseGeracao& base, const QString& particao, const QString& numero, const QList<qint64>& linhas)
{
    TComandoSql u;
    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{numero};
    TComandoSql p;
    p << particao;
    escreverPorChaves(base, u, linhas, p);
}

std::optional<qint64> numeroDeDigitos(const QVariant& valor)
{
    if (valor.isNull())
        return 0;
    const QString texto = TextoDaColuna(valor);
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == QLatin1Char(' '))
        --fim;
    if (fim - inicio > 18)
        return std::nullopt;
    qint64 n = 0;
    for (qsizetype i = inicio; i < fim; ++i) {
        const QChar c = texto.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

std::optional<TSelecaoPassagem> selecaoDaPassagem(const QVariant& classe, const QVariant& grupo)
{
    if (classe.isNull())
        return TSelecaoPassagem::Fora;
    const std::optional<qint64> n = numeroDeDigitos(classe);
    if (!n || *n > std::numeric_limits<qint32>::max() || semBrancosFinais(TextoDaColuna(classe)).trimmed().isEmpty())
        return std::nullopt;
    if (*n <= 2 || *n >= 30)
        return TSelecaoPassagem::Fora;
    if (*n == 13 && !grupo.isNull()) {
        const QString g = semBrancosFinais(TextoDaColuna(grupo));
        if (g == QLatin1String("1") || g == QLatin1String("3"))
            return TSelecaoPassagem::SelecaoEClasse13;
    }
    return TSelecaoPassagem::Selecao;
}

QVariant contaDeGrupoFonte(const QVariant& conta)
{
    if (conta.isNull())
        return {};
    const QString texto = TextoDaColuna(conta);
    for (const char* p : PrefixosGrupoFonte)
        if (texto.startsWith(QLatin1String(p)))
            return 1;
    return 0;
}

} // namespace contabil::livro
