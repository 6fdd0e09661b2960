// The planning load and December's monthly load of the 2025 layout on the demo
// built for the 2025 exercise, with every planning and accounting file of the
// load ticked: each file 2025 writes is saved, read back by our reader and by
// the independent one, and hashed; the files whose 2025 writer is still to be
// built are reported as not generated, and nothing else is.
#include "support/fbtestdb.h"
#include "support/leitorindependente.h"
#include "support/rodadageracao.h"
#include "app/packet/packetreader.h"
#include "generation/framework/hasharquivos.h"
#include "generation/y2025/demo2025_test.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The planning and accounting files of the two loads (the expenditure,
// contract, bid, registry and pension files are another family's).
const QStringList& ArquivosPlanejamentoContabeis()
{
    static const QStringList tags = {
        QStringLiteral("LDO"), QStringLiteral("LDO_AMF_META_FISCAL"), QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
        QStringLiteral("LDO_AMF_COMPENSACAO"), QStringLiteral("LDO_ARF_PASSIVO_RISCOS"), QStringLiteral("ALTERACAO_LDO"),
        QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"),
        QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV"), QStringLiteral("PPA"), QStringLiteral("PRODUTO_UNIDADE_MEDIDA"),
        QStringLiteral("PROGRAMA"), QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"), QStringLiteral("PROJETO_ATIVIDADE"),
        QStringLiteral("ORGAO"), QStringLiteral("ORGAO_TIPO"), QStringLiteral("UNIDADE_ORCAMENTARIA"),
        QStringLiteral("PLANO_ESTRATEGICO_PPA"), QStringLiteral("PLANO_ESTRATEGICO_OBJETIVO"),
        QStringLiteral("PLANO_ESTRAT_OBJET_ORGAO"), QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"),
        QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"), QStringLiteral("PLANO_ESTRATEGICO_META"),
        QStringLiteral("PLANO_ESTRATEGICO_INDICADOR"), QStringLiteral("PLANO_ESTRAT_INDIC_INIC"),
        QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
        QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"), QStringLiteral("LEI"), QStringLiteral("LEI_ALTERADA"),
        QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("DECRETO"), QStringLiteral("LOA"),
        QStringLiteral("LOA_UG_DETALHE"), QStringLiteral("DOTACAO"), QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST"),
        QStringLiteral("PREVISAO_RECEITA"), QStringLiteral("ALTERACAO_LOA"), QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"),
        QStringLiteral("LRF_META_ARRECADACAO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA_BANCARIA"),
        QStringLiteral("CONTA_BANCARIA_INATIVA"), QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"),
        QStringLiteral("CONCILIACAO_BANCARIA"), QStringLiteral("DIVIDA_PUBLICA"), QStringLiteral("DIVIDA_PUBLICA_SALDO"),
        QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA"), QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"),
        QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA"), QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
        QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"), QStringLiteral("ALTERACAO_PPA"), QStringLiteral("PPA_EXECUCAO"),
    };
    return tags;
}

// Files of these loads whose 2025 writer reads the plan tables of the
// exercises before 2026 and is still to be built: the run reports them "not
// generated" (and the test fails once one is written, so its line leaves here).
const QSet<QString>& AindaNaoGerados()
{
    static const QSet<QString> tabela = {
        QStringLiteral("ALTERACAO_LDO"),
        QStringLiteral("PRODUTO_UNIDADE_MEDIDA"), QStringLiteral("PROGRAMA"), QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"),
        QStringLiteral("PROJETO_ATIVIDADE"), QStringLiteral("PLANO_ESTRATEGICO_PPA"),
        QStringLiteral("PLANO_ESTRATEGICO_OBJETIVO"), QStringLiteral("PLANO_ESTRAT_OBJET_ORGAO"),
        QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"), QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"),
        QStringLiteral("PLANO_ESTRATEGICO_META"), QStringLiteral("PLANO_ESTRATEGICO_INDICADOR"),
        QStringLiteral("PLANO_ESTRAT_INDIC_INIC"), QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"),
        QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"), QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"),
        QStringLiteral("ALTERACAO_PPA"), QStringLiteral("PPA_EXECUCAO"),
    };
    return tabela;
}

using demo2025::Carga;
using demo2025::ler;

class CargasDemo2025 : public demo2025::TesteDemo {};

TEST_P(CargasDemo2025, EveryTickedFileIsWrittenAndReadBack)
{
    const Carga carga = GetParam();
    const QStringList tags = ArquivosDaCarga(carga, ArquivosPlanejamentoContabeis());
    ASSERT_FALSE(tags.isEmpty());

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    Rodar(rodada, carga, tags, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    QSet<QString> escritos, naoGerados, esperadosNaoGerados;
    for (const QString& tag : tags) {
        SCOPED_TRACE(tag.toStdString());
        if (AindaNaoGerados().contains(tag))
            esperadosNaoGerados << tag;
        const QString arquivo = tag + QStringLiteral(".XML");
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(arquivo);
        ASSERT_NE(linha, nullptr);
        EXPECT_TRUE(linha->concluida);
        if (linha->dados.status == TDmArqs::StatusArquivoNaoGerado) {
            naoGerados << tag;
            EXPECT_FALSE(QFile::exists(rodada.saida + arquivo));
            continue;
        }
        const QByteArray bytes = ler(rodada.saida + arquivo);
        ASSERT_FALSE(bytes.isEmpty());
        escritos << arquivo;
        demo2025::ConferirLeitura(rodada.saida + arquivo);
    }
    EXPECT_EQ(naoGerados, esperadosNaoGerados);
    EXPECT_FALSE(escritos.isEmpty());

    // The hash file: one line per written file, the MD5 of its bytes.
    QSet<QString> comHash;
    for (const QByteArray& bruta : ler(rodada.saida + NomeArquivoHash).split('\n')) {
        if (bruta.isEmpty())
            continue;
        ASSERT_TRUE(bruta.endsWith('\r'));
        const QList<QByteArray> partes = bruta.chopped(1).split(';');
        ASSERT_EQ(partes.size(), 2) << bruta.toStdString();
        const QString nome = QString::fromUtf8(partes.at(0));
        EXPECT_EQ(partes.at(1),
                  QCryptographicHash::hash(ler(rodada.saida + nome), QCryptographicHash::Md5).toHex().toUpper())
            << nome.toStdString();
        comHash << nome;
    }
    EXPECT_EQ(comHash, escritos);
}

INSTANTIATE_TEST_SUITE_P(PlanejamentoEDezembro, CargasDemo2025,
                         ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"},
                                           Carga{TiposCarga::CargaMensal, "12"}),
                         [](const ::testing::TestParamInfo<Carga>& i) {
                             return TiposCarga::Prefixo(i.param.tipo).chopped(1).toStdString();
                         });

} // namespace
