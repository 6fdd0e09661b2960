// A file's description run by the framework on the cycle stand-in, with no
// module: the file's name and selection, the hooks before and after its
// queries, the queries in order with their values and entity filter, the rows
// they map, and the hooks that end a file early.
#include "generation/framework/descricaoarquivo.h"
#include "generation/framework/leiaute.h"
#include "support/cicloarquivoteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_descricaoarquivo {

namespace {

using fbtest::TCicloArquivoTeste;

// A March 2026 run. The entity matters to queries opened with the entity filter: "2" keeps that
// entity's rows, while "0" keeps them all.
TContextoRodada rodada(const QString& entidade = QStringLiteral("2"))
{
    TContextoRodada r;
    r.mesTexto = QStringLiteral("03");
    r.anoTexto = QStringLiteral("2026");
    r.entidadeTexto = entidade;
    return r;
}

// The values of a row follow the order of `colunas`, since the cursor finds them by column name.
TResultadoConsulta resultado(const QStringList& colunas, const QList<QList<QVariant>>& linhas)
{
    return {colunas, linhas};
}

// A revenue file in the shape of the schedule's: the revenues, then the
// deductions summed into the revenue row of the same code or added after them;
// the catalogue's checks before the queries, a closing row counted after them.
TDescricaoArquivo receitasEDeducoes(QStringList& vistos)
{
    // The hooks keep a reference to `vistos`, so the caller's list must outlive the returned
    // description.
    TDescricaoArquivo d;
    d.tag = QStringLiteral("RECEITA_TESTE");
    d.campos = {{QStringLiteral("REC_Codigo"), PacketFieldType::String, 6}, CampoValor("REC_Valor")};
    // Needed by the deductions' mapping, which searches and changes rows made by the first query;
    // rows already handed to the file could not be found again.
    d.revisaLinhasGravadas = true;
    d.antes = [&vistos](const TContextoRodada&, TContextoArquivo& arq, TServicosEscrita& s, DataPacket& saida) {
        // The tag is read from the file's context, not from the description, which shows that the
        // selection filled the context before this hook ran.
        vistos << QStringLiteral("antes ") + arq.tag;
        s.AnalisarDeducoesReceita();
        EXPECT_EQ(saida.rowCount(), 0);
        // Adds a second placeholder to the first query, so its value list must hold the month as
        // well as the year.
        arq.filtro = QStringLiteral(" AND R.MES = ? ");
        return TSeguimentoArquivo::Seguir;
    };
    TConsultaArquivo receitas;
    receitas.sql = [](const TContextoRodada&, const TContextoArquivo& arq) -> QString {
        return QStringLiteral("SELECT EMPRESA, CODIGO, VALOR FROM RECEITA R WHERE R.ANO = ?") + arq.filtro;
    };
    receitas.parametros = [](const TContextoRodada& rod, const TContextoArquivo&) {
        // Same order as the placeholders: the year for R.ANO in the fixed text, then the month for
        // R.MES in the condition the hook added.
        return QVariantList{rod.anoTexto, rod.mesTexto};
    };
    receitas.aoAbrir = [&vistos](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& s, DataPacket&) {
        // Counts the rows left after the entity filter: three are supplied and one belongs to
        // entity 5, so the expected text is "receitas: 2".
        vistos << QStringLiteral("receitas: %1").arg(s.Geral().Quantidade());
        return TSeguimentoArquivo::Seguir;
    };
    receitas.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& s, DataPacket& saida) {
        const int r = saida.appendRow();
        // Stores the translated code, for example "R111" for "111". The deductions' mapping has to
        // translate its own code the same way for the two to match.
        Definir(saida, r, "REC_Codigo", s.LocalizarReceita(s.Geral().Texto(QStringLiteral("CODIGO"))));
        Definir(saida, r, "REC_Valor", s.Geral().Texto(QStringLiteral("VALOR")));
    };
    TConsultaArquivo deducoes;
    deducoes.sql = [](const TContextoRodada&, const TContextoArquivo&) -> QString {
        return QStringLiteral("SELECT CODIGO, VALOR FROM DEDUCAO");
    };
    // Without the entity filter the deductions of all entities are read; the table supplied for
    // them has no EMPRESA column.
    deducoes.filtroEntidade = false;
    deducoes.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& s, DataPacket& saida) {
        const QString codigo = s.LocalizarReceita(s.Geral().Texto(QStringLiteral("CODIGO")));
        const double valor = s.Geral().Valor(QStringLiteral("VALOR")).toDouble();
        // Looks for a revenue row with the same code. Deduction 111 becomes "R111" and finds the
        // first row, where 100.00 - 10.25 gives "89.75".
        for (int r = 0; r < saida.rowCount(); ++r)
            if (saida.value(r, QStringLiteral("REC_Codigo")).toString() == codigo) {
                saida.setValue(r, QStringLiteral("REC_Valor"),
                               QString::number(saida.value(r, QStringLiteral("REC_Valor")).toDouble() - valor, 'f', 2));
                // Leaves the mapping for this deduction, so that it is neither subtracted twice
                // nor added again as a row below.
                return;
            }
        // No revenue row has this code, so the deduction becomes a negative row of its own: code
        // 951 with value 3 gives "-3.00".
        const int r = saida.appendRow();
        Definir(saida, r, "REC_Codigo", codigo);
        Definir(saida, r, "REC_Valor", QString::number(-valor, 'f', 2));
    };
    d.consultas = {receitas, deducoes};
    // Sees the rows of both queries, two revenues and one unmatched deduction, because they are
    // held in the packet until the file is saved.
    d.depois = [&vistos](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket& saida) {
        vistos << QStringLiteral("depois: %1 linhas").arg(saida.rowCount());
        return TSeguimentoArquivo::Seguir;
    };
    return d;
}

TEST(FileDescription, SeveralQueriesWriteOneFileInTheirOrderWithTheHooksAroundThem)
{
    TCicloArquivoTeste c(rodada());
    // Entity 2's revenues (entity 5's is left out by the entity filter), and
    // deductions of every entity: one of a revenue code, one of its own code.
    c.base.Responder(QStringLiteral("FROM RECEITA"),
                     resultado({QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"), QStringLiteral("VALOR")},
                               {{2, QStringLiteral("111"), QStringLiteral("100.00")},
                                {5, QStringLiteral("111"), QStringLiteral("999.00")},
                                {2, QStringLiteral("112"), QStringLiteral("40.50")}}));
    c.base.Responder(QStringLiteral("FROM DEDUCAO"), resultado({QStringLiteral("CODIGO"), QStringLiteral("VALOR")},
                                                               {{QStringLiteral("111"), 10.25}, {QStringLiteral("951"), 3}}));
    // Code 951 is left out of the catalogue on purpose; the expected rows show it coming back
    // unchanged from the look-up.
    c.receitas.insert(QStringLiteral("111"), QStringLiteral("R111"));
    c.receitas.insert(QStringLiteral("112"), QStringLiteral("R112"));
    QStringList vistos;

    GerarArquivo(c, receitasEDeducoes(vistos));

    // There is no "aos poucos" step, since the description holds its rows. The suffix "+entidade"
    // marks a query opened with the entity filter, which the second one lacks.
    EXPECT_EQ(c.passos,
              (QStringList{QStringLiteral("preparar RECEITA_TESTE RECEITA_TESTE.XML"), QStringLiteral("deducoes"),
                           QStringLiteral("abrir 1+entidade"), QStringLiteral("abrir 2"), QStringLiteral("concluir 3")}));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("antes RECEITA_TESTE"), QStringLiteral("receitas: 2"),
                                   QStringLiteral("depois: 3 linhas")}));
    ASSERT_EQ(c.consultas.size(), 2);
    // the file's condition the hook before the queries set reaches the first query
    EXPECT_EQ(c.consultas.at(0).sql,
              QStringLiteral("SELECT EMPRESA, CODIGO, VALOR FROM RECEITA R WHERE R.ANO = ? AND R.MES = ? "));
    EXPECT_EQ(c.consultas.at(0).parametros, (QVariantList{QStringLiteral("2026"), QStringLiteral("03")}));
    // The second query sets no `parametros`, and the framework then passes an empty list.
    EXPECT_EQ(c.consultas.at(1).parametros, QVariantList());
    ASSERT_TRUE(c.gravado);
    ASSERT_EQ(c.gravado->rowCount(), 3);
    const struct
    {
        const char* codigo;
        const char* valor;
    } linhas[] = {{"R111", "89.75"}, {"R112", "40.50"}, {"951", "-3.00"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.gravado->value(i, QStringLiteral("REC_Codigo")).toString(), QString::fromLatin1(linhas[i].codigo)) << i;
        EXPECT_EQ(c.gravado->value(i, QStringLiteral("REC_Valor")).toString(), QString::fromLatin1(linhas[i].valor)) << i;
    }
}

// Where a hook ends the file, what the cycle does, and that nothing after it runs.
TEST(FileDescription, AHookEndsTheFileAsItSays)
{
    // The first three name the hook that ends the file. NaoSelecionado matches no hook: it makes
    // the selection answer no, so the description's hooks must not run.
    enum Onde { Antes, AoAbrirPrimeira, Depois, NaoSelecionado };
    const struct
    {
        const char* caso;
        Onde onde;
        TSeguimentoArquivo seguimento;
        QStringList passos;
    } casos[] = {
        {"a load that writes the file empty",
         Antes,
         TSeguimentoArquivo::Concluir,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("concluir 0")}},
        {"a file the run has no place for",
         Antes,
         TSeguimentoArquivo::SemLugar,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("sem lugar")}},
        {"a file refused before its queries",
         Antes,
         TSeguimentoArquivo::Descartar,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("descartar")}},
        {"a file refused on its first query's rows",
         AoAbrirPrimeira,
         TSeguimentoArquivo::Descartar,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("abrir 1+entidade"), QStringLiteral("descartar")}},
        {"a file saved with the first query's rows alone",
         AoAbrirPrimeira,
         TSeguimentoArquivo::Concluir,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("abrir 1+entidade"), QStringLiteral("concluir 0")}},
        {"a file refused after its queries",
         Depois,
         TSeguimentoArquivo::Descartar,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("abrir 1+entidade"), QStringLiteral("aos poucos"),
          QStringLiteral("abrir 2+entidade"), QStringLiteral("descartar")}},
        {"a file saved after its queries",
         Depois,
         TSeguimentoArquivo::Concluir,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("abrir 1+entidade"), QStringLiteral("aos poucos"),
          QStringLiteral("abrir 2+entidade"), QStringLiteral("concluir 2")}},
        {"a file the load type does not select",
         NaoSelecionado,
         TSeguimentoArquivo::Seguir,
         {QStringLiteral("preparar T T.XML")}},
    };
    for (const auto& caso : casos) {
        // With entity "0" the filter drops nothing, so the rows need no EMPRESA column. The steps
        // still say "+entidade" because the queries keep the filter's default of true.
        TCicloArquivoTeste c(rodada(QStringLiteral("0")));
        c.selecionado = caso.onde != NaoSelecionado;
        // Both queries have the same SQL, so this one answer serves them both with the rows 1 and
        // 2.
        c.base.Responder(QStringLiteral("FROM A"), resultado({QStringLiteral("N")}, {{1}, {2}}));
        int mapeadas = 0;
        int ganchos = 0;
        // Makes the hook for one place. It counts its call and returns the case's result if it
        // stands where the case ends the file, otherwise Seguir.
        auto gancho = [&](Onde aqui) {
            // `aqui` is captured by value because it is a parameter of the outer lambda and is
            // gone by the time the hook runs; the locals captured by reference live until the end
            // of the iteration.
            return [&, aqui](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&) {
                ++ganchos;
                return aqui == caso.onde ? caso.seguimento : TSeguimentoArquivo::Seguir;
            };
        };
        TDescricaoArquivo d;
        d.tag = QStringLiteral("T");
        d.campos = {{QStringLiteral("N"), PacketFieldType::Integer}};
        d.antes = gancho(Antes);
        TConsultaArquivo q;
        q.sql = [](const TContextoRodada&, const TContextoArquivo&) -> QString { return QStringLiteral("SELECT N FROM A"); };
        q.mapear = [&mapeadas](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& s, DataPacket& saida) {
            ++mapeadas;
            // One of the two rows is written, which tells mapped rows from output rows: two
            // queries give four mapping calls but "concluir 2".
            if (s.Geral().Valor(QStringLiteral("N")).toInt() == 2)
                saida.setValue(saida.appendRow(), 0, 2);
        };
        // Copied before the opening hook is set, so the second query has none and at most three
        // hooks run: before the queries, on the first opening and after the queries.
        TConsultaArquivo primeira = q;
        primeira.aoAbrir = gancho(AoAbrirPrimeira);
        d.consultas = {primeira, q};
        d.depois = gancho(Depois);

        GerarArquivo(c, d);

        EXPECT_EQ(c.passos, caso.passos) << caso.caso;
        const int abertas = int(c.consultas.size());
        // A file ended by the first opening hook has one query open and no row mapped, hence 0;
        // when both queries open, two rows each give 4.
        EXPECT_EQ(mapeadas, abertas == 2 ? 4 : 0) << caso.caso;
        // every hook up to the one that ended the file ran, none after it
        const int esperados = caso.onde == NaoSelecionado ? 0 : caso.onde == Antes ? 1 : caso.onde == Depois ? 3 : 2;
        EXPECT_EQ(ganchos, esperados) << caso.caso;
    }
}

// The one-query form keeps the table writers' cycle: the look-ups before the
// query is built, the hook on opening, the rows handed to the file as they are
// made, the notice after the last row; a name of its own and a layout from the
// policy.
TEST(FileDescription, TheTableWriterAndTheLayoutOfTheYear)
{
    QStringList ordem;
    TEscritorTabela e;
    e.tag = QStringLiteral("ORGAO");
    e.campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2}};
    // Sets the condition that `sql` reads from the context, so the expected query text holds only
    // if this look-up step runs first.
    e.preparar = [&ordem](const TContextoRodada&, TContextoArquivo& arq, TServicosEscrita&) {
        ordem << QStringLiteral("preparar");
        arq.filtro = QStringLiteral("WHERE ORG.DB = 3");
    };
    e.sql = [&ordem](const TContextoRodada&, const TContextoArquivo& arq) -> QString {
        ordem << QStringLiteral("sql");
        return QStringLiteral("SELECT EMPRESA, CODIGO FROM ORGAO ORG ") + arq.filtro;
    };
    e.aoAbrir = [&ordem](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&) { ordem << QStringLiteral("aberta"); };
    // Logs the code of the row it maps, which puts the rows in the same ordered list as the hooks.
    e.mapear = [&ordem](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& s, DataPacket& saida) {
        ordem << s.Geral().Texto(QStringLiteral("CODIGO"));
        Definir(saida, saida.appendRow(), "ORG_Codigo", s.Geral().Texto(QStringLiteral("CODIGO")));
    };
    e.aoTerminar = [&ordem](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&) { ordem << QStringLiteral("fim"); };

    TCicloArquivoTeste c(rodada());
    // The middle row belongs to entity 3, so the run for entity 2 maps "01" and "03" and ends with
    // two records.
    c.base.Responder(QStringLiteral("FROM ORGAO"),
                     resultado({QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")},
                               {{2, QStringLiteral("01")}, {3, QStringLiteral("02")}, {2, QStringLiteral("03")}}));
    GerarArquivoTabela(c, e);
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("preparar"), QStringLiteral("sql"), QStringLiteral("aberta"),
                                  QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("fim")}));
    // "aos poucos" comes after the query is opened and before the save, since
    // `revisaLinhasGravadas` keeps its default of false.
    EXPECT_EQ(c.passos, (QStringList{QStringLiteral("preparar ORGAO ORGAO.XML"), QStringLiteral("abrir 1+entidade"),
                                     QStringLiteral("aos poucos"), QStringLiteral("concluir 2")}));
    EXPECT_EQ(c.consultas.at(0).sql, QStringLiteral("SELECT EMPRESA, CODIGO FROM ORGAO ORG WHERE ORG.DB = 3"));

    // A name of its own; the layout built from the year's policy.
    TPoliticaAno politica;
    // Differs from the run's 2026 on purpose: the year in the field name must come from the
    // policy, and the month from the run.
    politica.ano = 2024;
    TContextoRodada r = rodada();
    // The run keeps a pointer, so `politica` has to outlive both `r` and the cycle made from it.
    r.politica = &politica;
    TCicloArquivoTeste outro(r);
    TDescricaoArquivo d;
    d.tag = QStringLiteral("ANEXO");
    d.nomeXml = QStringLiteral("ANEXO_2026.XML");
    // Set alongside `leiaute` to show which one wins: the saved packet must have the built field
    // alone, without FIXO.
    d.campos = {{QStringLiteral("FIXO"), PacketFieldType::Integer}};
    d.leiaute = [](const TContextoRodada& rod, const TPoliticaAno& p) {
        return QList<PacketField>{{QStringLiteral("ANO_%1_%2").arg(p.ano).arg(rod.mesTexto), PacketFieldType::Integer}};
    };
    // With no queries, nothing is opened and writing row by row never starts, yet the file still
    // reaches the save with 0 records.
    GerarArquivo(outro, d);
    EXPECT_EQ(outro.passos, (QStringList{QStringLiteral("preparar ANEXO ANEXO_2026.XML"), QStringLiteral("concluir 0")}));
    ASSERT_TRUE(outro.gravado);
    ASSERT_EQ(outro.gravado->fieldCount(), 1);
    EXPECT_EQ(outro.gravado->field(0).name, QStringLiteral("ANO_2024_03"));
}

// What a file's cycle runs inside (a transaction): only for a selected file,
// around the whole cycle to the file saved, and told when the cycle fails.
TEST(FileDescription, TheWrapperHoldsTheWholeCycleOfASelectedFile)
{
    const struct
    {
        const char* caso;
        bool selecionado;
        bool falhar;
        QStringList passos;
    } casos[] = {
        {"saved",
         true,
         false,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("inicio"), QStringLiteral("antes"), QStringLiteral("abrir 1"),
          QStringLiteral("aos poucos"), QStringLiteral("concluir 1"), QStringLiteral("confirma")}},
        {"a row that fails",
         true,
         true,
         {QStringLiteral("preparar T T.XML"), QStringLiteral("inicio"), QStringLiteral("antes"), QStringLiteral("abrir 1"),
          QStringLiteral("aos poucos"), QStringLiteral("desfaz")}},
        {"not selected", false, false, {QStringLiteral("preparar T T.XML")}},
    };
    for (const auto& caso : casos) {
        TCicloArquivoTeste c(rodada());
        c.selecionado = caso.selecionado;
        c.base.Responder(QStringLiteral("FROM A"), resultado({QStringLiteral("N")}, {{7}}));
        TDescricaoArquivo d;
        d.tag = QStringLiteral("T");
        d.campos = {{QStringLiteral("N"), PacketFieldType::Integer}};
        // Stands for a transaction: it logs the start, runs the rest of the cycle through
        // `arquivo`, then logs the commit or the rollback.
        d.envoltorio = [&c](TServicosEscrita&, const std::function<void()>& arquivo) {
            c.passos << QStringLiteral("inicio");
            try {
                arquivo();
            } catch (...) {
                c.passos << QStringLiteral("desfaz");
                // Passed on so that the caller learns of the failure. If it were swallowed here,
                // "confirma" would follow "desfaz" and GerarArquivo would return normally.
                throw;
            }
            c.passos << QStringLiteral("confirma");
        };
        d.antes = [&c](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&) {
            // Logged between "inicio" and the first "abrir", which proves that the hook before the
            // queries already runs inside the wrapper.
            c.passos << QStringLiteral("antes");
            return TSeguimentoArquivo::Seguir;
        };
        TConsultaArquivo q;
        q.sql = [](const TContextoRodada&, const TContextoArquivo&) -> QString { return QStringLiteral("SELECT N FROM A"); };
        q.filtroEntidade = false;
        q.mapear = [&caso](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket& saida) {
            // Fails while a row is mapped, when the file is already being written as its rows are
            // made, so the steps hold "aos poucos" but no "concluir".
            if (caso.falhar)
                throw ErroGeracao(QStringLiteral("falha de teste"));
            saida.setValue(saida.appendRow(), 0, 7);
        };
        d.consultas = {q};
        if (caso.falhar)
            EXPECT_THROW(GerarArquivo(c, d), ErroGeracao) << caso.caso;
        else
            GerarArquivo(c, d);
        EXPECT_EQ(c.passos, caso.passos) << caso.caso;
    }
}

} // namespace

} // namespace teste_descricaoarquivo
