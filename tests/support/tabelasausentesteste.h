#pragma once
// For the tests of a layout year (header-only; the libraries do not use it): March's monthly
// load of a year run without the court's tables in the program's folder, where each file that
// reads one of them warns once, naming the year's table, and is written all the same.
//
//   anoteste::ConferirTabelasAusentes<TAnoDoValor<Ano2023>>(db.params(), 2023, 3,
//       QStringLiteral("Tabela de Especificação Receitas 2023"), QStringLiteral("Tabela de Dadire TCE-MT 2023"));
#include "support/rodadageracaoteste.h"
#include "generation/framework/tipocarga.h"

#include <QFileInfo>
#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace anoteste {

// The monthly load of March (entity 1, the partition `particao`) by `Modulo` for the exercise `ano`
// on `banco`, the program's folder empty, of the files that read the revenue catalogue (the journal,
// the revenue forecast, the tax inscriptions of active debt) and the list of accounts (the accounts'
// movements): the run ends well, each file gives one warning (kind "A", code "<file>.0000") with the
// title of its table, `receitas` or `contas`, no other file such a warning, and every file is written.
template <class Modulo>
void ConferirTabelasAusentes(const fb::ConnectParams& banco, int ano, int particao, const QString& receitas,
                             const QString& contas)
{
    const QMap<QString, QString> titulos = {{QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), receitas},
                                            {QStringLiteral("PREVISAO_RECEITA"), receitas},
                                            {QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"), contas},
                                            {QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"), receitas}};
    QTemporaryDir pasta, semTabelas;
    ASSERT_TRUE(pasta.isValid() && semTabelas.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = semTabelas.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), titulos.keys()};
    p.ano = QString::number(ano);
    p.dia = QStringLiteral("31");
    p.particao = particao;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    rodada.rodar<Modulo>(banco, p, pasta.path());
    ASSERT_TRUE(rodada.resultado);
    QMultiMap<QString, QString> lidos;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.endsWith(QLatin1String(".0000"))) {
            EXPECT_EQ(r.erro, r.Arquivo + QStringLiteral(".0000"));
            EXPECT_EQ(r.tipo, QStringLiteral("A")) << r.erro.toStdString();
            lidos.insert(r.Arquivo, r.descricao);
        }
    const QMultiMap<QString, QString> esperados(titulos);
    EXPECT_EQ(lidos, esperados);
    for (const QString& a : titulos.keys())
        EXPECT_TRUE(QFileInfo::exists(rodada.saida + a + QStringLiteral(".XML"))) << a.toStdString();
}

} // namespace anoteste
