#pragma once
// For the bid tests of a layout year on a real database (header-only; the libraries do
// not use it): a fresh database with the year's fixture (testdata/licitacao<year>/
// licitacao.sql), the immediate-send load of the year's send date for entity 1 with the
// court's document types of the family's tests, the goldens of envio/ beside the
// fixture, and the cases the years share, each year's expected values passed in by its
// own suite.
//
//   class Licitacao2022 : public licitacaoteste::Fixture<TAnoDoValor<Ano2022>> {
//   protected:
//       Licitacao2022() : Fixture(ORVEK_DADOS_TESTE("/licitacao2022/"), 2022, "10.03.2022") {}
//   };
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadagabaritoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/licitacao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace licitacaoteste {

// The files of a bid's process: its committee and members, the process and its opening.
inline const QStringList ArquivosProcesso
    = {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT"),
       QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")};

// A bid value of the year turned back to the next newer year's: the text `trecho` of
// the file `arquivo` (of the findings when none) the run of `arquivos` writes is there
// in the year only (`soNoAno`) or with the newer value only. `script` is added to
// licitacao.sql (once for all the cases that name it), or none. Without `mudanca` the case
// copies the newer value's field its name starts with ("lotesComChamadaPublica, participation").
struct CasoValor
{
    const char* nome;
    std::function<void(TParametrosLicitacao&, const TParametrosLicitacao&)> mudanca;
    const char* script;
    QStringList arquivos;
    const char* arquivo;
    const char* trecho;
    bool soNoAno;
};

template <class Modulo>
class Fixture : public ::testing::Test
{
public:
    // The year's module with one change of its value (none when `mudanca` is empty).
    using Alterado = TModuloAlteradoTeste<&Modulo::Ano>;

protected:
    // `pastaDados`: the year's data folder (ending in "/"); `dtEnvio`: the load's DTEMP.
    Fixture(QString pastaDados, int ano, const char* dtEnvio)
        : dados(std::move(pastaDados)), exercicio(ano), dataEnvio(QString::fromLatin1(dtEnvio))
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        aplicar(QStringLiteral("licitacao.sql"));
    }
    void TearDown() override { Alterado::mudanca = nullptr; }

    // Runs one more script of the data folder.
    void aplicar(const QString& script)
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, dados + script);
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        base.Executar(sql, {});
    }

    // The immediate-send load of the year's send date for entity 1 into `subpasta` of the
    // case's folder, with the run's options `opcoes` besides "GerarSemRegistros".
    template <class M = Modulo>
    void rodar(fbtest::RodadaGeracao& rodada, const QStringList& arquivos, const QString& subpasta,
               const QMap<QString, QString>& opcoes = {})
    {
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"), arquivos};
        p.ano = QString::number(exercicio);
        p.valores.insert(QStringLiteral("DTEMP"), dataEnvio);
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        for (auto it = opcoes.cbegin(); it != opcoes.cend(); ++it)
            p.valores.insert(it.key(), it.value());
        rodada.ambiente.pathAplic = ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/aplic/");
        const QString saida = QDir(pasta.path()).filePath(subpasta);
        QDir().mkpath(saida);
        rodada.rodar<M>(db.params(), p, saida);
    }

    // The same load by the year's module, which must end well (call it under
    // ASSERT_NO_FATAL_FAILURE).
    void rodarBem(fbtest::RodadaGeracao& rodada, const QStringList& arquivos, const QString& subpasta)
    {
        rodar(rodada, arquivos, subpasta);
        ASSERT_TRUE(rodada.resultado);
    }

    // The data folder's script `script` applied, then the load as rodarBem runs it (call it
    // under ASSERT_NO_FATAL_FAILURE).
    void rodarBemSobre(const QString& script, fbtest::RodadaGeracao& rodada, const QStringList& arquivos,
                       const QString& subpasta)
    {
        aplicar(script);
        rodarBem(rodada, arquivos, subpasta);
    }

    // The file `tag`.XML of the run against its golden in envio/.
    void conferirGabarito(const fbtest::RodadaGeracao& rodada, const QString& tag) const
    {
        QFile f(dados + QStringLiteral("envio/") + tag + QStringLiteral(".XML"));
        fbtest::ConferirComGabarito(rodada, tag, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }

    QStringList coluna(const QString& sql) const { return fbtest::LinhasDaConsulta(db.params(), sql); }

    // The participants' certificates of certidoes.sql in a layout whose certificates name no
    // file: `conferirArquivo` checks the year's certificate file, no certificate is put
    // beside the packet and the attachment counter is not touched. The same bids sent
    // again by the value changed by `comExportacao` write the certificate's PDF `pdf`.
    void conferirCertidoesSemArquivo(const std::function<void(const fbtest::RodadaGeracao&)>& conferirArquivo,
                                     const std::function<void(TAnoLayout&)>& comExportacao, const char* pdf)
    {
        aplicar(QStringLiteral("certidoes.sql"));
        const QStringList arquivos
            = {QStringLiteral("PARTICIPANTE_PROC_LICIT"), QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID")};
        const QString contador = QStringLiteral("SELECT COUNT(*) FROM PR_SEQGERENCIA "
                                                "WHERE TABELA = 'PARTICIPANTE_PROC_LICIT_CERTID.XML'");
        fbtest::RodadaGeracao rodada;
        rodar(rodada, arquivos, QStringLiteral("certidoes"));
        ASSERT_TRUE(rodada.resultado);
        conferirArquivo(rodada);
        EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("CERTP_*")}, QDir::Files), QStringList());
        EXPECT_EQ(coluna(contador), QStringList({"0"}));

        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
        Alterado::mudanca = comExportacao;
        fbtest::RodadaGeracao exportando;
        rodar<Alterado>(exportando, arquivos, QStringLiteral("exportando"));
        ASSERT_TRUE(exportando.resultado);
        EXPECT_EQ(QDir(exportando.saida).entryList({QStringLiteral("CERTP_*")}, QDir::Files),
                  QStringList({QString::fromLatin1(pdf)}));
    }

    // Each case of `casos` run with the year's value and with its value turned back to
    // `Novo`'s (the next newer year), the sent marks cleared after each run.
    template <class Novo>
    void conferirValoresDoAno(const std::vector<CasoValor>& casos)
    {
        QSet<QString> scripts;
        for (const CasoValor& c : casos) {
            SCOPED_TRACE(c.nome);
            if (c.script && !scripts.contains(QString::fromLatin1(c.script))) {
                aplicar(QString::fromLatin1(c.script));
                scripts.insert(QString::fromLatin1(c.script));
            }
            auto texto = [&c](const fbtest::RodadaGeracao& r) {
                return c.arquivo ? r.arquivo(QString::fromLatin1(c.arquivo)) : r.achados().join(QLatin1Char('\n')).toUtf8();
            };
            fbtest::RodadaGeracao doAno;
            rodar(doAno, c.arquivos, QString::fromLatin1(c.nome) + QLatin1Char('-') + QString::number(exercicio));
            ASSERT_TRUE(doAno.resultado);
            executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
            const QString campo = QString::fromLatin1(c.nome).section(QLatin1Char(','), 0, 0);
            if (!c.mudanca) {
                TParametrosLicitacao p;
                ASSERT_TRUE(CopiarCampo(p, p, campo)) << "no bid parameter " << campo.toStdString();
            }
            Alterado::mudanca = [&c, campo](TAnoLayout& v) {
                if (c.mudanca)
                    c.mudanca(v.familias.licitacao, Novo::Ano().familias.licitacao);
                else
                    CopiarCampo(v.familias.licitacao, Novo::Ano().familias.licitacao, campo);
            };
            fbtest::RodadaGeracao comValorNovo;
            rodar<Alterado>(comValorNovo, c.arquivos,
                            QString::fromLatin1(c.nome) + QLatin1Char('-') + QString::number(exercicio + 1));
            Alterado::mudanca = nullptr;
            ASSERT_TRUE(comValorNovo.resultado);
            executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
            EXPECT_EQ(texto(doAno).contains(c.trecho), c.soNoAno) << texto(doAno).toStdString();
            EXPECT_EQ(texto(comValorNovo).contains(c.trecho), !c.soNoAno) << texto(comValorNovo).toStdString();
        }
    }

    const QString dados;
    const int exercicio;
    const QString dataEnvio;
    fbtest::TempDatabase db;
    QTemporaryDir pasta;
};

} // namespace licitacaoteste
