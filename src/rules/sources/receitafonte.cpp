// Small questions about fund sources of particular states: the revenue-earmark rule of Minas
// Gerais and Goiás (table TABRECEITA_FONTE of the chart-of-accounts database), the old MG
// earmark groups in the MG court's terms, the completion of a short 2019 STN code and the
// sub-areas of the children-and-adolescents budget.
#include "rules/sources/tabeladecisao.h"
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/erros.h"
#include "app/shared/funcoes.h"

#include <QRegularExpression>

namespace orvek::rules {

namespace {

// A column name given by the caller enters the statement as a name: letters, digits, "_" and ".".
QString nomeDeColuna(const QString& nome)
{
    // Surrounding blanks are dropped before the match, and a qualified name such as "T.VINGRUPO"
    // passes. A list such as "FRG, FRC" raises ErroBancoDados, because a comma or an inner blank
    // is not accepted.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    const QString t = nome.trimmed();
    if (!identificador.match(t).hasMatch())
        throw ErroBancoDados(QStringLiteral("Nome de coluna inválido: '%1'.").arg(nome));
    return t;
}

} // namespace

// The last exercises with the rule are 2022 for MG and 2023 for GO. For other states, and for the
// MG clients of the exception, the exercise is not read, so an unreadable one raises nothing.
bool TVerificacoesCadastro::UtilizaVinculoReceitaFonte() const
{
    if (UF == QLatin1String("MG"))
        return !Verifica_ExcecaoClienteMG() && ano() < 2023;
    if (UF == QLatin1String("GO"))
        return ano() < 2024;
    return false;
}

// Cuts the revenue code to a prefix whose length depends on the state, looks up the rows of the
// exercise with that prefix, and joins the distinct non-blank values with ", ". An empty text
// means no rule was found: another state, an exception client of MG, a code without digits or no
// matching row.
QString TVerificacoesCadastro::RetornaFiltroVincReceita(const QString& Codre, const QString& CampoSQL,
                                                        const QString& CampoFonteRetorno, const QStringList& Filtros)
{
    // Declared before the query, so it is destroyed after it: the query goes first and the
    // connections close behind it. It also runs on the early returns and when a column name is
    // refused.
    struct Fecha
    {
        TVerificacoesCadastro* v;
        ~Fecha()
        {
            v->ConexaoPCASP.close();
            v->FechaConexoes();
        }
    } fecha{this};

    const QString digitos = ApenasDigitos(Codre);
    QString mantido;
    QString condicoes;
    QList<fb::Value> valores;
    if (UF == QLatin1String("MG") && !Verifica_ExcecaoClienteMG()) {
        // MG keeps 10 digits for codes starting with 9, except those starting with 999, and 8 for
        // the rest: "17180121000" becomes "17180121".
        const bool nove = digitos.startsWith(QLatin1Char('9')) && !digitos.startsWith(QLatin1String("999"));
        mantido = digitos.left(nove ? 10 : 8);
    } else if (UF == QLatin1String("GO")) {
        // GO keeps one digit more only for codes that start with 9 but not with 999: "17180121" is
        // cut to "1718012", while "95171801" keeps all 8.
        const int n = !digitos.startsWith(QLatin1Char('9')) ? 7 : digitos.startsWith(QLatin1String("999")) ? 7 : 8;
        mantido = digitos.left(n);
        for (const QString& f : Filtros) {
            // Splits at the first "=", so the value may contain others. Entries without "=" are
            // ignored, and only GO reads these filters.
            const int igual = f.indexOf(QLatin1Char('='));
            if (igual < 0)
                continue;
            const QString nome = f.left(igual);
            const QString valor = f.mid(igual + 1);
            // The name is concatenated into the statement, so nothing but these two exact names
            // may get through. A blank value is dropped, as its pattern would hardly restrict
            // anything.
            if ((nome != QLatin1String("FRG") && nome != QLatin1String("FRC")) || valor.trimmed().isEmpty())
                continue;
            // The filter values are bound, never pasted.
            const QString param = QStringLiteral("F%1").arg(valores.size());
            // The parameter number is the size of the list before the value is added, so F0
            // belongs to the first value. The binding loop below relies on this numbering.
            condicoes += QStringLiteral(" AND (") + nome + QStringLiteral(" LIKE CAST(:") + param
                         + QStringLiteral(" AS VARCHAR(200))) ");
            valores << fb::Value(valor + QLatin1Char('%'));
        }
    } else
        return QString();
    // Without any digit the pattern would be a bare "%" and every revenue code of the state would
    // match.
    if (mantido.trimmed().isEmpty())
        return QString();

    const QString coluna = nomeDeColuna(CampoSQL);
    app::TFDQuery q(&ConexaoPCASP);
    // Dots are removed from the stored code because the prefix holds digits only. In SQL the test
    // fonte_origem <> 'S' also leaves out rows where that column is NULL.
    q.setSQL(QStringLiteral("select distinct ") + coluna
             + QStringLiteral(" from TABRECEITA_FONTE where (replace (codre, '.', '') like :CODRE) "
                              "  and exercicio = :EXERCICIO  and uf = :UF   and fonte_origem <> 'S' ")
             + condicoes + QStringLiteral("order by exercicio, uf, codre, frg, frc, vingrupo "));
    q.setParam(QStringLiteral("CODRE"), fb::Value(mantido + QLatin1Char('%')));
    q.setParam(QStringLiteral("EXERCICIO"), fb::Value(QString::number(ano())));
    q.setParam(QStringLiteral("UF"), fb::Value(UF));
    for (int i = 0; i < valores.size(); ++i)
        q.setParam(QStringLiteral("F%1").arg(i), valores.at(i));
    q.open();
    QStringList partes;
    // Result columns carry no table qualifier, so "T.VINGRUPO" is looked up as "VINGRUPO". A name
    // absent from the result gives a negative index, and the returned text is then empty.
    const int campo = q.fieldIndex(nomeDeColuna(CampoFonteRetorno).section(QLatin1Char('.'), -1));
    for (int r = 0; r < q.rowCount(); ++r) {
        const QString v = campo < 0 ? QString() : q.row(r).at(campo).toStringOrEmpty();
        if (!v.trimmed().isEmpty())
            partes << v;
    }
    q.close();
    return partes.join(QStringLiteral(", "));
}

// Turns the list into a condition to append to a WHERE. With the column FONTE, "155, 156" becomes
// " AND ((FONTE LIKE '155%') OR (FONTE LIKE '156%')) ". An empty result means no restriction.
QString TVerificacoesCadastro::MontaFiltroVinculoReceitaFonte(const QString& CampoSQL, const QString& Codre,
                                                              const QString& CampoFonteRetorno, const QStringList& Filtros)
{
    if (UF == QLatin1String("GO") && CampoFonteRetorno.trimmed().toUpper() == QLatin1String("VINGRUPO"))
        return QString();
    if (CampoSQL.trimmed().isEmpty() || Codre.trimmed().isEmpty() || CampoFonteRetorno.trimmed().isEmpty())
        return QString();
    // The same name is passed as the selected and as the returned column, so the lookup by name
    // finds what the query selected.
    const QString lista = RetornaFiltroVincReceita(Codre, CampoFonteRetorno, CampoFonteRetorno, Filtros);
    if (lista.trimmed().isEmpty())
        return QString();
    const QString coluna = nomeDeColuna(CampoSQL);
    QString r;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QString d = ApenasDigitos(parte).trimmed();
        // A part without digits would become LIKE '%' and lift the restriction of all the others.
        if (d.isEmpty())
            continue;
        r += r.isEmpty() ? QStringLiteral(" AND (") : QStringLiteral(" OR ");
        // Digits only: the prefix cannot change the statement.
        r += QStringLiteral("(") + coluna + QStringLiteral(" LIKE '") + d + QStringLiteral("%')");
    }
    // The bracket is opened by the first usable part, so it is closed only if there was one.
    if (!r.trimmed().isEmpty())
        r += QStringLiteral(") ");
    return r;
}

// Refuses a source only when a rule exists and none of its prefixes fits. Blank arguments and an
// empty list accept it. With "155, 156", source "1550000" is accepted and "1700000" is refused.
bool TVerificacoesCadastro::ValidaVinculoReceitaFonte(const QString& Codre, const QString& Fonte,
                                                      const QString& CampoFonteRetorno, const QStringList& Filtros)
{
    // Agrees with MontaFiltroVinculoReceitaFonte, which builds no condition for this same
    // combination.
    if (UF == QLatin1String("GO") && CampoFonteRetorno.trimmed().toUpper() == QLatin1String("VINGRUPO"))
        return true;
    if (Codre.trimmed().isEmpty() || Fonte.trimmed().isEmpty() || CampoFonteRetorno.trimmed().isEmpty())
        return true;
    const QString lista = RetornaFiltroVincReceita(Codre, CampoFonteRetorno, CampoFonteRetorno, Filtros);
    if (lista.trimmed().isEmpty())
        return true;
    const QString fonte = Fonte.trimmed();
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        // An empty part would be the prefix of every source: it allows nothing.
        const QString d = ApenasDigitos(parte.trimmed());
        if (!d.isEmpty() && fonte.startsWith(d))
            return true;
    }
    return false;
}

// Applies up to exercise 2022 and returns an empty text later, for a blank group, or for a number
// in no row, such as 9. A group that is no integer raises ErroConversao. Group 50 lies within
// 48-54 and gives "11".
QString TVerificacoesCadastro::RetornaFongrupo_SICOMMG(const QString& VINGRUPO) const
{
    if (ano() > 2022 || VINGRUPO.trimmed().isEmpty())
        return QString();
    const std::optional<qint64> v = valorDoCodigo(VINGRUPO.trimmed());
    if (!v)
        throw ErroConversao(QStringLiteral("'%1' não é um valor inteiro válido.").arg(VINGRUPO));
    // No number stands in two rows, so the order of the rows does not affect the result. A new
    // entry must keep this, because the search stops at the first row that contains the number.
    static const QList<QPair<const char*, const char*>> tabela = {
        {"0,70", "00"},
        {"2", "10"},
        {"21,32,48-54,59", "11"},
        {"55", "12"},
        {"23,76-78", "13"},
        {"12,79,80,88", "14"},
        {"1", "20"},
        {"18,19,66,67", "21"},
        {"43-47", "22"},
        {"6", "23"},
        {"22,71-73", "24"},
        {"7,13,20,74,75,89", "25"},
        {"29", "30"},
        {"56", "31"},
        {"42", "32"},
        {"3,4,5,8,16,17,24,30,31,33-36,57,58,60-65,68,69,81-87,90-93", "40"},
    };
    for (const auto& linha : tabela)
        if (Faixas::ler(QString::fromLatin1(linha.first)).contem(*v))
            return QString::fromLatin1(linha.second);
    return QString();
}

// The first digit of the two-digit code: group 29 gives "30" and so "3". Empty results and the
// conversion error pass through unchanged.
QString TVerificacoesCadastro::RetornaFoniduso_SICOMMG(const QString& VINGRUPO) const
{
    return RetornaFongrupo_SICOMMG(VINGRUPO).left(1);
}

// Outside 2019, or for a blank code, the input comes back untouched. In 2019 a short "1234" is
// looked up as "1234.0000", and a code not in the table gives an empty text, not the input.
QString TVerificacoesCadastro::RETORNA_FONTE_STN(const QString& FONTE_STN)
{
    QString r = FONTE_STN;
    if (FONTE_STN.trimmed().isEmpty() || ano() != 2019)
        return r;
    // A query of its own: a work dataset another operation left open holds some other table.
    app::TFDQuery q(&ConexaoExercicio());
    q.setSQL(QStringLiteral("SELECT FONTE_STN FROM FONTE_STN WHERE FONTE_STN = :CODIGO "));
    q.setParam(QStringLiteral("CODIGO"), fb::Value(FONTE_STN + QStringLiteral(".0000")));
    q.open();
    r = q.isEmpty() ? QString() : q.row(0).at(0).toStringOrEmpty();
    q.close();
    return r;
}

// Area must be the bare code, as Tp "V" of CarregaComboarea_OCA returns it; a full line "2.1 -
// Educação Infantil" finds nothing.
QStringList TVerificacoesCadastro::CarregaComboSubArea_OCA(const QString& Area, const QString& Tp, bool /*LimpaCampos*/) const
{
    static const QList<QPair<QString, QStringList>> subareas = {
        {"1.4",
         {"1.4.1 - Abastecimento de Água", "1.4.2 - Esgotamento Sanitário", "1.4.3 - Coleta de Lixo", "1.4.4 - Saneamento"}},
        {"2.1", {"2.1.1 - Creche", "2.1.2 - Educação Pré-Escolar"}},
        {"2.2", {"2.2.1 - Ensino Fundamental", "2.2.2 - FUNDEF"}},
        {"3.1",
         {"3.1.1 - Defesa dos Direitos das Crianças e Adolescentes", "3.1.2 - Criança/Adolescente em Conflito com a Lei",
          "3.1.3 - Conselhos Tutelares"}},
        {"3.3",
         {"3.3.1 - Erradicação do Trabalho Infantil", "3.3.2 - Qualificação e Capacitação Profissional",
          "3.3.3 - Educação Profissional"}},
        {"3.4",
         {"3.4.1 - Assistência à Criança e ao Adolescente", "3.4.2 - Assistência Comunitária", "3.4.3 - Geração de Renda"}},
    };
    QStringList r;
    if (Area.trimmed().isEmpty() || (Tp != QLatin1String("D") && Tp != QLatin1String("V")))
        return r;
    // Compared for equality and not as a prefix, so "2.10" does not pick up the sub-areas of
    // "2.1". An area without sub-areas gives an empty list.
    for (const auto& a : subareas)
        if (a.first == Area)
            for (const QString& e : a.second)
                r << (Tp == QLatin1String("D") ? e : e.section(QStringLiteral(" - "), 0, 0));
    return r;
}

} // namespace orvek::rules
