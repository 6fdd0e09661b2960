// The printout of an exercise's layout year (orvek_gerar --valor-ano): the value whole, what
// two neighbouring years' printouts differ in is what their values differ in, and an exercise
// the build does not generate is refused.
#include "generation/valorano.h"

#include "generation/escritores/anolayout.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_valorano {

namespace {

struct Impressao
{
    int codigo = -1;
    QStringList linhas;
};

Impressao imprimir(const QStringList& argumentos)
{
    QString texto;
    QTextStream saida(&texto);
    Impressao r;
    r.codigo = ImprimirValorAno(argumentos, saida);
    saida.flush();
    r.linhas = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return r;
}

// The path of a line ("familias.empenho.layoutEmpenho" of "familias.empenho.layoutEmpenho[3] = ..."),
// the load type kept for a list per load type ("despacho[CARGA MENSAL]").
QString caminho(const QString& linha)
{
    QString c = linha.left(linha.indexOf(QLatin1String(" = ")));
    static const QRegularExpression indice(QStringLiteral("\\[[0-9]+\\]$"));
    return c.remove(indice);
}

} // namespace

TEST(ValorAno, PrintsTheExercisesLayoutYear)
{
    // The facts below are the layouts', typed from them, not read from the values.
    const struct
    {
        const char* exercicio;
        QStringList linhas;
    } casos[] = {
        {"2026", {"politica.ano = 2026", "anoInicialPlano = 2026"}},
        {"2022", {"politica.ano = 2022", "anoInicialPlano = 2022", "politica.dataCorteCarga = DataCorteCarga"}},
        // The plan 2018-2021 in its fourth year; DRIDS before the group, a source code of two
        // and a destination of six characters with the description of 999999.
        {"2021",
         {"politica.ano = 2021", "anoInicialPlano = 2018",
          "politica.fonteRecurso = {indicadorUso: true, larguraEspecificacao: 2, larguraDestinacao: 6, "
          "destinacaoOutro: true}"}},
        // 2019 is generated with the 2020 layout, whose initial load stops on the last day of
        // the year before.
        {"2019", {"politica.ano = 2020", "politica.dataCorteCarga = DataCorteCargaFimAnoAnterior"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exercicio);
        const Impressao r = imprimir({QString::fromLatin1(c.exercicio)});
        EXPECT_EQ(r.codigo, 0);
        for (const QString& l : c.linhas)
            EXPECT_TRUE(r.linhas.contains(l)) << l.toStdString();
        for (const QString& l : r.linhas)
            EXPECT_FALSE(l.contains(QLatin1String("(valor sem texto)"))) << l.toStdString();
    }
}

TEST(ValorAno, RefusesAnExerciseWithoutLayout)
{
    const struct
    {
        QStringList argumentos;
        const char* mensagem;
    } casos[] = {
        {{QStringLiteral("2018")}, "ERRO: o exercício 2018 não tem leiaute de geração nesta versão."},
        {{QStringLiteral("2027")}, "ERRO: o exercício 2027 não tem leiaute de geração nesta versão."},
        {{}, "ERRO: informe o exercício com quatro dígitos: --valor-ano AAAA"},
        {{QStringLiteral("dois mil")}, "ERRO: informe o exercício com quatro dígitos: --valor-ano AAAA"},
        {{QStringLiteral("2026"), QStringLiteral("2025")}, "ERRO: informe o exercício com quatro dígitos: --valor-ano AAAA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const Impressao r = imprimir(c.argumentos);
        EXPECT_EQ(r.codigo, 3);
        EXPECT_EQ(r.linhas, QStringList{QString::fromUtf8(c.mensagem)});
    }
}

// Two neighbouring years' printouts differ on the lines of the fields their values differ in,
// and on no other: the printout shows each year's differences as its value holds them.
TEST(ValorAno, NeighbouringYearsDifferOnTheLinesOfTheirDifferences)
{
    const QList<const TAnoLayout*> anos
        = {&Ano2026(), &Ano2025(), &Ano2024(), &Ano2023(), &Ano2022(), &Ano2021(), &Ano2020()};
    for (int i = 0; i + 1 < anos.size(); ++i) {
        const TAnoLayout& novo = *anos.at(i);
        const TAnoLayout& velho = *anos.at(i + 1);
        SCOPED_TRACE(velho.politica.ano);
        const QStringList a = TextoAnoLayout(novo);
        const QStringList b = TextoAnoLayout(velho);
        const QSet<QString> sa(a.begin(), a.end()), sb(b.begin(), b.end());
        QSet<QString> caminhos;
        for (const QString& l : a)
            if (!sb.contains(l))
                caminhos.insert(caminho(l));
        for (const QString& l : b)
            if (!sa.contains(l))
                caminhos.insert(caminho(l));
        const QStringList diferencas = DiferencasAnoLayout(novo, velho);
        const QSet<QString> esperados(diferencas.begin(), diferencas.end());
        QStringList sobram(QStringList(caminhos.begin(), caminhos.end())), faltam;
        for (const QString& c : esperados)
            if (!sobram.removeOne(c))
                faltam << c;
        EXPECT_EQ(sobram.join(QLatin1String(", ")).toStdString(), "") << "lines that differ for no difference";
        EXPECT_EQ(faltam.join(QLatin1String(", ")).toStdString(), "") << "differences the printout does not show";
    }
}

} // namespace teste_valorano
