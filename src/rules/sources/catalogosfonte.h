#pragma once
// The fund-source catalogues of the states as data: per state, its exercise branches, each an
// ordered list of steps (probes, direct statements, catalogue sets with their rows). One engine
// (TVerificacoesCadastro::ATUALIZA_FONTES) runs them within the validator's partition.

#include "app/shared/mensagens.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace orvek::rules::catalogos {

enum class Catalogo { Foninduso, Fongrupo, Foncodigo, Fonro, Vingrupo, Vincodigo };

struct Linha
{
    QString chave;     // the key; of an earmark row, its group
    QString tipo;      // FONTIPO of a group, TIPO of a code; of an earmark code row, the code
    QString descricao; // empty: the court's text is not held by the program (written as NULL)
    QString vinculado; // VINCULADO of a code
};

struct Conjunto
{
    Catalogo catalogo;
    QList<Linha> linhas;
};

// A direct statement of a branch. {CONDICAO} stands for the partition condition of the alias F,
// {MESMA} for "the same partition as F" inside a sub-query of alias X. With `seExiste`, the
// statement runs when that query finds a row and `senao` runs otherwise.
struct Comando
{
    Comando(const QString& s) : sql(s) {}
    Comando(const char* s) : sql(QString::fromUtf8(s)) {}
    Comando(const QString& s, bool ignora) : sql(s), ignoraErro(ignora) {}
    QString sql;
    bool ignoraErro = false;
    QString seExiste;
    QString senao;
};

enum class Reescrita {
    Nenhuma,
    ComoNumero,  // the group keys as plain numbers ("001" is "1"), an empty FONTIPO becoming "1"
    TresDigitos, // the group keys as numbers written with at least three digits ("1" is "001")
};

// One step of a state's exercise branch: the probes that decide whether it runs, then its
// statements and its catalogue sets. A branch of several steps lists them one after the other
// with the same exercises; each step tests its own probes when its turn comes.
struct Ramo
{
    Ramo(int primeiro, int ultimo) : de(primeiro), ate(ultimo) {}
    int de;
    int ate;
    // Probes: the step runs when one of them finds no row (count probes: when a count is not 0
    // the step does not run); no probe, it always runs. Each is completed with the partition
    // condition ("AND").
    QStringList sondas;
    bool contagemVazia = false; // the probe is a count that must be 0
    QList<Comando> comandos;
    Reescrita reescreveGrupos = Reescrita::Nenhuma;
    QList<Conjunto> conjuntos;
    // The note shown once the step's rows are written.
    QString aviso;
    MsgTipo avisoTipo = MsgTipo::Informacao;
};

struct Bloco
{
    Bloco(const QString& estado, const QString& texto, const QList<Ramo>& lista = {})
        : uf(estado), protecao(texto), ramos(lista)
    {
    }
    QString uf;
    // The text before the error of a failure outside the row operations ({MEXER} stands for the
    // exercise). Empty: the failure ends the whole run with the run's own text.
    QString protecao;
    QList<Ramo> ramos;
};

// Keys of a value list ("500-502,540") written with at least `largura` digits.
inline QStringList chaves(const QString& lista, int largura)
{
    QStringList r;
    for (const QString& item : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = item.trimmed();
        const int h = t.indexOf(QLatin1Char('-'));
        const qint64 a = t.left(h < 0 ? t.size() : h).toLongLong();
        const qint64 b = h < 0 ? a : t.mid(h + 1).toLongLong();
        for (qint64 v = a; v <= b; ++v)
            r << QStringLiteral("%1").arg(v, largura, 10, QLatin1Char('0'));
    }
    return r;
}

inline QList<Linha> linhas(const QStringList& keys, const QMap<QString, QString>& textos, const QString& tipo = QString(),
                           const QString& vinculado = QString(), const QStringList& tipoS = {})
{
    QList<Linha> r;
    for (const QString& k : keys)
        r.append({k, tipoS.contains(k) ? QStringLiteral("S") : tipo, textos.value(k), vinculado});
    return r;
}

// The keys sorted as texts of one width, without repeats.
inline QStringList ordenadas(QStringList k)
{
    k.sort();
    k.removeDuplicates();
    return k;
}

// A clean-up statement: the rows of `tabela` in the partition that no row of the same partition
// of the referring tables names through the same columns. NOT EXISTS, since a NULL in a
// referring column would make a NOT IN keep every row.
inline QString semUso(const QString& tabela, const QStringList& colunas, const QStringList& referentes)
{
    QString sql = QStringLiteral("DELETE FROM %1 F WHERE 1 = 1{CONDICAO}").arg(tabela);
    for (const QString& t : referentes) {
        QStringList iguais;
        for (const QString& c : colunas)
            iguais << QStringLiteral("X.%1 = F.%1").arg(c);
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 X WHERE %2{MESMA})")
                   .arg(t, iguais.join(QStringLiteral(" AND ")));
    }
    return sql;
}

// The blocks of every state but Mato Grosso, in the order they are tested.
const QList<Bloco>& blocosDosEstados();

} // namespace orvek::rules::catalogos
