#pragma once
// For the planning tests of a layout year on a real database (header-only; the libraries
// do not use it): a load as a request, and the run over the year's fixture
// (testdata/plano<year>/plano.sql, a case's changes applied on top) as entity 1 of
// partition 3 (or the request's entity), by the year's module or by the module over the
// year's value with one change.
//
//   class Rodada : public planoteste::Rodada<TAnoDoValor<Ano2022>> {
//   public:
//       explicit Rodada(const QStringList& mudancas = {})
//           : planoteste::Rodada<TAnoDoValor<Ano2022>>(ORVEK_DADOS_TESTE("/plano2022/"), 2022, mudancas) {}
//   };
#include "support/moduloalteradoteste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/framework/tipocarga.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

// The court's names of the planning files the years' cases name.
namespace tagsplano {
inline const QString Ldo = QStringLiteral("LDO");
inline const QString MetaFiscal = QStringLiteral("LDO_AMF_META_FISCAL");
inline const QString Renuncia = QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES");
inline const QString Compensacao = QStringLiteral("LDO_AMF_COMPENSACAO");
inline const QString Categorias = QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA");
inline const QString Meta = QStringLiteral("PLANO_ESTRATEGICO_META");
inline const QString Indicador = QStringLiteral("PLANO_ESTRATEGICO_INDICADOR");
inline const QString MetaAcompanhamento = QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM");
inline const QString IndicadorAcompanhamento = QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM");
inline const QString ObjetivoAcompanhamento = QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM");
inline const QString Decreto = QStringLiteral("DECRETO");
} // namespace tagsplano

namespace planoteste {

struct Pedido
{
    QString tipo;
    const char* mes;
    QStringList arquivos;
    const char* entidade = "1";
};

inline Pedido planejamento(const QStringList& arquivos)
{
    return {TiposCarga::PecasPlanejamento, "00", arquivos};
}

inline Pedido mensal(const char* mes, const QStringList& arquivos)
{
    return {TiposCarga::CargaMensal, mes, arquivos};
}

// A fresh database with the fixture of `pasta` (".../plano<year>/") and the case's changes.
template <class ModuloAno>
class Rodada : public fbtest::RodadaGabarito
{
public:
    // The year's module with one change of its value.
    using Alterado = TModuloAlteradoTeste<&ModuloAno::Ano>;

    Rodada(const QString& pastaDados, int ano, const QStringList& mudancas)
        : RodadaGabarito(pastaDados + QStringLiteral("plano.sql"), pastaDados, ano, mudancas)
    {
    }

    template <class Modulo = ModuloAno>
    void rodar(const Pedido& pedido)
    {
        RodadaGabarito::rodar<Modulo>(pedido.tipo, pedido.mes, pedido.arquivos, QString(),
                                      QString::fromLatin1(pedido.entidade));
    }

    // The request by the year's module over its value changed by `troca`.
    void rodarTrocado(const Pedido& pedido, const std::function<void(TAnoLayout&)>& troca)
    {
        Alterado::mudanca = troca;
        rodar<Alterado>(pedido);
        Alterado::mudanca = nullptr;
    }

    // An older file `tag`.XML in the run's output folder, for a case whose file must be
    // rewritten or removed.
    void deixarArquivoAntigo(const QString& tag)
    {
        QFile antigo(pasta.path() + QLatin1Char('/') + tag + QStringLiteral(".XML"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }

    // The planning load of `arquivos` over an older file of the first left in the output folder.
    void rodarSobreArquivoAntigo(const QStringList& arquivos)
    {
        deixarArquivoAntigo(arquivos.first());
        rodar(planejamento(arquivos));
    }

    // The same, which must end well (call it under ASSERT_NO_FATAL_FAILURE).
    void rodarBemSobreArquivoAntigo(const QStringList& arquivos)
    {
        rodarSobreArquivoAntigo(arquivos);
        ASSERT_TRUE(rodada.resultado);
    }

    // The run's findings of the file `tag` as "code|kind|file|line|problem", in run order;
    // with `soDoArquivo` only those whose code is the file's own.
    QStringList achadosDoArquivo(const QString& tag, bool soDoArquivo = false) const
    {
        QStringList l;
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.Arquivo == tag && (!soDoArquivo || r.erro.startsWith(tag + QLatin1Char('.'))))
                l << QStringLiteral("%1|%2|%3|%4|%5").arg(r.erro, r.tipo, r.Arquivo).arg(r.linha).arg(r.problema);
        return l;
    }
};

// A guidelines (LDO) case: the request over the fixture with `mudancas`, its file against
// the golden of `subpasta`; with `semAChave` (the year's switch that makes the case turned
// back) the same request must differ from it.
struct CasoLdo
{
    const char* nome;
    QStringList mudancas;
    Pedido pedido;
    const char* subpasta;
    std::function<void(TAnoLayout&)> semAChave; // nullptr: no switch makes the case
};

// Each case of `casos` on a fresh database of `R`; `achados` checks the year's findings of
// the case's run.
template <class R>
void ConferirLdo(const QList<CasoLdo>& casos, const std::function<void(const CasoLdo&, R&)>& achados)
{
    const QString ldo = QStringLiteral("LDO");
    for (const CasoLdo& c : casos) {
        SCOPED_TRACE(c.nome);
        R r(c.mudancas);
        r.rodar(c.pedido);
        ASSERT_TRUE(r.rodada.resultado);
        r.conferir(QString::fromLatin1(c.subpasta), ldo);
        achados(c, r);
        if (c.semAChave) {
            R s(c.mudancas);
            s.rodarTrocado(c.pedido, c.semAChave);
            ASSERT_TRUE(s.rodada.resultado);
            EXPECT_FALSE(s.igualAoGabarito(QString::fromLatin1(c.subpasta), ldo));
        }
    }
}

// One of the year's switches set back: `esperadoNoAno` holds on the run of the year's value
// (over the fixture with `mudancas`) and must fail once `mudar` sets the switch back.
template <class R>
struct CasoChave
{
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    QStringList mudancas;
    Pedido pedido;
    std::function<bool(const R&)> esperadoNoAno;
};

// Each case of `casos` run as the year `ano` and with its switch set back, each on a fresh
// database of `R`.
template <class R>
void ConferirChaves(const QList<CasoChave<R>>& casos, const char* ano)
{
    for (const CasoChave<R>& c : casos) {
        SCOPED_TRACE(c.chave);
        for (const bool alterado : {false, true}) {
            R r(c.mudancas);
            if (alterado)
                r.rodarTrocado(c.pedido, c.mudar);
            else
                r.rodar(c.pedido);
            ASSERT_TRUE(r.rodada.resultado);
            EXPECT_EQ(c.esperadoNoAno(r), !alterado) << (alterado ? "altered" : ano);
        }
    }
}

// A waiver (LDO_RENUNCIA, sequence 3, of the exercise `ano`) sent in a waiver file of the LDO
// law 1110, whose number then becomes `outraLei` (PPA_CADASTRO of CODLEI 10): the compensation
// file, run alone over the waiver file left in the folder, finds the waiver under no law of it.
// The run's findings of LDO_AMF_COMPENSACAO, "code|kind|file|line|problem".
template <class R>
QStringList AchadosCompensacaoDeOutraLei(const QString& ano, const QString& outraLei)
{
    R r({QStringLiteral("INSERT INTO LDO_RENUNCIA (DB, ANO, COD, TRIBUTO, VANO1, VALCOMPE, COMPE) "
                        "VALUES (3, '%1', 3, 'IPTU - REMISSÃO', 150, 150, 'AUMENTO DA BASE DE CÁLCULO')")
             .arg(ano)});
    r.rodar(planejamento({tagsplano::Renuncia}));
    EXPECT_TRUE(r.rodada.resultado);
    EXPECT_TRUE(r.rodada.arquivo(tagsplano::Renuncia + QStringLiteral(".XML")).contains("IPTU - REMISSÃO"));
    {
        fb::Attachment att(r.db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '%1' WHERE CODLEI = 10 AND DB = 3").arg(outraLei));
        tr.commit();
    }
    r.rodar(planejamento({tagsplano::Compensacao}));
    EXPECT_TRUE(r.rodada.resultado);
    EXPECT_FALSE(r.rodada.arquivo(tagsplano::Compensacao + QStringLiteral(".XML")).contains("<ROW "));
    return r.achadosDoArquivo(tagsplano::Compensacao);
}

// The bytes of the objective's report the years' plan fixtures keep (PPA_PROGRAMA.ARQDIGITAL).
inline const QByteArray RelatorioGuardado = QByteArray::fromHex("255044462D312E340A2520524541444F0A2525454F460A");

// December's follow-ups `arquivos` of the run `r` (a fbtest::RodadaGabarito) against the goldens of
// "dezembro", and the one objective's report the fixture keeps sent as `pdf`, its bytes as kept.
template <class R>
void ConferirAcompanhamentosComRelatorio(const R& r, const QStringList& arquivos, const QString& pdf)
{
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : arquivos)
        r.conferir(QStringLiteral("dezembro"), tag);
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files), QStringList{pdf});
    EXPECT_EQ(r.rodada.arquivo(pdf), RelatorioGuardado);
}

} // namespace planoteste
