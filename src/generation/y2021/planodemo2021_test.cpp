// The plan, strategic-plan, guidelines, law, decree and organ files of the 2021 layout on
// the demo built for the 2021 exercise (scripts/demo-db.sh --ano 2021: the exercise's rows,
// then db/demo/exercicio2021 with the plan 2018-2021 in its fourth year and the LDO of
// 2021): the planning, January and December loads with these files ticked write each of
// them, none "not generated", each read back by both readers and named in the hash file, and
// the plan's and budget's files have rows.
#include "support/bancofbteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2021/dmarqs2021.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_planodemo2021 {

namespace {

using demo2025::Carga;

class PlanoDemo2021 : public cargasdemo::TesteDemoDoAno<2021>
{};

// The files of these families a load of the 2021 dispatch calls.
QStringList ArquivosDoPlano(const QString& tipo)
{
    static const QStringList familias
        = QStringLiteral(
              "PPA PROGRAMA PROJETO_ATIVIDADE PROGRAMA_CATEGORIA_ECONOMICA ALTERACAO_PPA PPA_EXECUCAO PLANO_ESTRATEGICO_PPA "
              "PLANO_ESTRATEGICO_INICIATIVA PLANO_ESTRATEGICO_META PLANO_ESTRATEGICO_OBJETIVO PLANO_ESTRAT_OBJET_ORGAO "
              "INICIATIVA_PROJETO_ATIVIDADE PLANO_ESTRATEGICO_INDICADOR PLANO_ESTRAT_INDIC_INIC PLANO_ESTRAT_META_ACOMPANHAM "
              "PLANO_ESTRAT_OBJET_ACOMPANHAM PLANO_ESTRAT_INDIC_ACOMPANHAM LDO LDO_AMF_META_FISCAL "
              "LDO_AMF_RENUNCIA_REC_AUMEN_DES LDO_AMF_COMPENSACAO LDO_ARF_PASSIVO_RISCOS ALTERACAO_LDO LRF_ESTIMATIVA_IMPACTO "
              "LEI LEI_ALTERADA DECRETO ORGAO ORGAO_TIPO UNIDADE_ORCAMENTARIA PRODUTO_UNIDADE_MEDIDA")
              .split(QLatin1Char(' '));
    QStringList tags;
    for (const TItemDespacho& i : Ano2021().despacho.value(tipo))
        if (familias.contains(i.tag) && !tags.contains(i.tag))
            tags << i.tag;
    return tags;
}

// The files the demo gives rows in the load: the plan 2018-2021 and its goals, the LDO
// of 2021 and its annexes, the budget's organs and programmes; December's follow-ups.
QStringList ComLinhas(const Carga& c)
{
    const auto lista = [](const char* nomes) { return QString::fromLatin1(nomes).split(QLatin1Char(' ')); };
    if (c.tipo == TiposCarga::PecasPlanejamento)
        return lista("PPA PROGRAMA PROJETO_ATIVIDADE PROGRAMA_CATEGORIA_ECONOMICA PLANO_ESTRATEGICO_PPA "
                     "PLANO_ESTRATEGICO_META PLANO_ESTRATEGICO_INDICADOR PLANO_ESTRATEGICO_OBJETIVO LDO "
                     "LDO_AMF_META_FISCAL LDO_AMF_RENUNCIA_REC_AUMEN_DES LDO_ARF_PASSIVO_RISCOS ORGAO "
                     "UNIDADE_ORCAMENTARIA");
    if (c.tipo == TiposCarga::CargaMensal && QLatin1String(c.mes) == QLatin1String("12"))
        return lista("PLANO_ESTRAT_META_ACOMPANHAM PLANO_ESTRAT_INDIC_ACOMPANHAM PLANO_ESTRAT_OBJET_ACOMPANHAM");
    return {};
}

TEST_P(PlanoDemo2021, EveryFileOfThePlanAndTheGuidelinesIsWrittenAndReadBack)
{
    const Carga carga = GetParam();
    const QStringList tags = ArquivosDoPlano(carga.tipo);
    ASSERT_FALSE(tags.isEmpty());
    QTemporaryDir pasta, dados;
    ASSERT_TRUE(pasta.isValid() && dados.isValid());
    {
        QFile execucao(dados.path() + QStringLiteral("/PPAExecucao.XML"));
        ASSERT_TRUE(execucao.open(QIODevice::WriteOnly));
        execucao.write(demo2025::ler(ORVEK_FONTE("/db/demo/dados/PPAExecucao.XML")).replace("@ANO@", "2021"));
    }
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
    ASSERT_TRUE(cargasdemo::RodarCarga<TAnoDoValor<Ano2021>>(rodada, db->params(), carga, tags, {2021}, pasta.path()));
    for (const QString& tag : tags) {
        SCOPED_TRACE(tag.toStdString());
        const QString arquivo = tag + QStringLiteral(".XML");
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
        ASSERT_NE(linha, nullptr);
        EXPECT_TRUE(linha->concluida);
        EXPECT_NE(linha->dados.status, TDmArqs::StatusArquivoNaoGerado);
        // The execution has a place in the four-month periods' runs only: none
        // in another month, not even an empty one.
        if (tag == QLatin1String("PPA_EXECUCAO")
            && !QStringList({QStringLiteral("04"), QStringLiteral("08"), QStringLiteral("12")})
                    .contains(QString::fromLatin1(carga.mes))) {
            EXPECT_FALSE(QFileInfo::exists(rodada.saida + arquivo));
            continue;
        }
        ASSERT_TRUE(QFileInfo::exists(rodada.saida + arquivo));
        demo2025::ConferirLeitura(rodada.saida + arquivo);
    }
    for (const QString& tag : ComLinhas(carga))
        EXPECT_GT(cargasdemo::LinhasDoArquivo(rodada, tag), 0) << tag.toStdString();
    if (carga.tipo == TiposCarga::CargaMensal && QLatin1String(carga.mes) == QLatin1String("12")) {
        // The administration programme's stored report beside the files, under its place's name.
        EXPECT_FALSE(demo2025::ler(rodada.saida + QStringLiteral("PEOA_202112_00001.PDF")).isEmpty());
    }
    // The signed run's hash file names exactly the XML files of the folder, each with its MD5.
    QStringList xmls = QDir(rodada.saida).entryList({QStringLiteral("*.XML")}, QDir::Files);
    xmls.sort();
    EXPECT_EQ(cargasdemo::NomesDoHash(rodada.saida), xmls);
    EXPECT_TRUE(rodada.achados().filter(QStringLiteral("GERACAO.")).isEmpty()) << rodada.achados().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Plano2021, PlanoDemo2021,
    ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"}, Carga{TiposCarga::CargaMensal, "01"},
                      Carga{TiposCarga::CargaMensal, "12"}),
    [](const ::testing::TestParamInfo<Carga>& i) {
        return QString(TiposCarga::Prefixo(i.param.tipo) + QLatin1String(i.param.mes)).remove(QLatin1Char('-')).toStdString();
    });

} // namespace

} // namespace teste_planodemo2021
