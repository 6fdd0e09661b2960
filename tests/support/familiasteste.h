#pragma once
// For the tests of the families' files of a layout year (header-only; the libraries do
// not use it): the year's run over a load of its fixture folder, its files against the
// goldens beside the script, and each switch of the year's value turned back as one
// body: a case's expectation holds on the year's run and fails on the altered twin's.
#include "support/caminhosteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/escritores/anolayout.h"
#include "generation/framework/tipocarga.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

#include <functional>

namespace familiasteste {

using Carga = teste2024::CargaFixture;

// The court's tables a run reads from the program's folder: the municipalities', and the
// positions' for the per-diem loads.
inline const QString AplicMunicipios = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/cadastro/aplic/");
inline const QString AplicCargos = ORVEK_FONTE("/src/generation/escritores/testdata/diaria_familia/aplic/");

// The registry loads of a year's cadastro.sql (entity 1): the suppliers of a month, and the
// immediate send of 10 March of the exercise `ano` with the partners.
inline Carga CadastroDoMes(const char* mes)
{
    return {"cadastro.sql", TiposCarga::CargaMensal, mes, "1", {QStringLiteral("CADASTRO_GERAL")}, {}};
}

inline Carga CadastroImediatoDe(int ano)
{
    return {"cadastro.sql",
            TiposCarga::EnvioImediato,
            "00",
            "1",
            {QStringLiteral("CADASTRO_GERAL"), QStringLiteral("CADASTRO_GERAL_SOCIO")},
            {{QStringLiteral("DTEMP"), QStringLiteral("10.03.%1").arg(ano)}}};
}

// The bid files of a year's licitacao.sql in the immediate send of 10 March of the exercise
// `ano` (entity 1), the notices' dates checked ("DtEdital"): the process files every year
// sends and the year's `outros`.
inline Carga LicitacoesImediatasDe(int ano, const QStringList& outros)
{
    return {
        "licitacao.sql",
        TiposCarga::EnvioImediato,
        "00",
        "1",
        QStringList{QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO"),
                    QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), QStringLiteral("PROC_LICIT_PLANEJAMENTO")}
            + outros,
        {{QStringLiteral("DTEMP"), QStringLiteral("10.03.%1").arg(ano)}, {QStringLiteral("DtEdital"), QStringLiteral("S")}}};
}

// One run of the module of the exercise `ano` (or of its altered twin) on a fresh database of a
// load's script in the year's folder `pasta` and the statements `extras`.
class Rodada : public teste2024::RodadaFixture
{
public:
    Rodada(const QString& ano, const QString& pastaCarga, const Carga& c, const QStringList& extras = {})
        : RodadaFixture(ano, pastaCarga + QString::fromLatin1(c.script), extras), pasta(pastaCarga)
    {
        rodada.ambiente.pathAplic = c.script == QLatin1String("diaria.sql") ? AplicCargos : AplicMunicipios;
    }

    QStringList consulta(const QString& sql) const { return fbtest::LinhasDaConsulta(db.params(), sql); }

    const QString pasta;
};

// The run of the exercise `Ano` over the loads of the year's folder `Pasta`.
template <int Ano, const QString& Pasta>
class RodadaDoAno : public Rodada
{
public:
    explicit RodadaDoAno(const Carga& c, const QStringList& extras = {}) : Rodada(QString::number(Ano), Pasta, c, extras) {}
};

template <class Modulo, class R>
void rodar(R& r, const Carga& c, const char* subpasta)
{
    r.template rodar<Modulo>(c, QString::fromLatin1(subpasta));
}

// Runs a load of the year by `Modulo` (through the year's `rodar<M>`): whether the run ended
// well, with its message when it did not.
template <class Modulo, class R, class C>
::testing::AssertionResult rodou(R& r, const C& c, const char* subpasta)
{
    rodar<Modulo>(r, c, subpasta);
    if (r.rodada.resultado)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.erro.toStdString();
}

// The run's file `tag` is, to the byte, the golden of `subpasta` in the year's folder.
inline bool igualAoGabarito(const Rodada& r, const char* subpasta, const char* tag)
{
    const QString arquivo = QString::fromLatin1(tag) + QStringLiteral(".XML");
    return r.rodada.arquivo(arquivo) == teste2024::ler(r.pasta + QString::fromLatin1(subpasta) + QLatin1Char('/') + arquivo);
}

// A switch case's expectation (CasoChave::esperado): the run wrote `tag` as the golden of `subpasta`.
inline std::function<bool(const Rodada&)> EsperaGabarito(const char* subpasta, const char* tag)
{
    return [subpasta, tag](const Rodada& r) { return igualAoGabarito(r, subpasta, tag); };
}

inline void conferirGabarito(const Rodada& r, const char* subpasta, const char* tag)
{
    teste2024::ConferirGabarito(r.rodada, r.pasta, QString::fromLatin1(subpasta), QString::fromLatin1(tag));
}

// Runs a load of the year by `Modulo` into `subpasta`, which must end well, and compares the
// run's files `tags` with the goldens there (call it under ASSERT_NO_FATAL_FAILURE).
template <class Modulo, class R, class C>
void RodarContraGabaritos(R& r, const C& c, const char* subpasta, std::initializer_list<const char*> tags)
{
    ASSERT_TRUE(rodou<Modulo>(r, c, subpasta));
    for (const char* tag : tags)
        conferirGabarito(r, subpasta, tag);
}

// The lines of a list one under the other, for a readable difference of findings.
inline QString junto(const QStringList& l)
{
    return l.join(QLatin1Char('\n'));
}

// The findings of a run are `esperados`, shown line by line when they are not.
inline void ConferirAchados(const QStringList& achados, const QStringList& esperados)
{
    EXPECT_EQ(junto(achados).toStdString(), junto(esperados).toStdString());
}

// The contract texts of a run: their names as the database keeps them ("ID_DOC=name"), the
// counter "Contrato.xml" of partition 3, the counter at 41 to start from, and the texts
// copied to the output folder.
inline const QString NomesDosTextos
    = QStringLiteral("SELECT ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '') FROM DOCUMENTOS_RTF WHERE DB = 3 "
                     "ORDER BY ID_DOC");
inline const QString Contador = QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 3 AND TABELA = 'Contrato.xml'");
inline const QString ContadorDe41 = QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                                                   "VALUES (3, 1, '2021', 'Contrato.xml', '01', '00041')");

inline QStringList TextosCopiados(const Rodada& r)
{
    return QDir(r.rodada.saida).entryList({QStringLiteral("CONT_*")}, QDir::Files, QDir::Name);
}

// The two texts of the March 2021 contract named by the counter from 41 on: copied as 42 and
// 43, so named in the database, and the counter left at 43.
inline void ConferirTextosPeloContador(const Rodada& r)
{
    EXPECT_EQ(TextosCopiados(r), QStringList({"CONT_202103_00042.RTF", "CONT_202103_00043.RTF"}));
    EXPECT_EQ(r.consulta(NomesDosTextos), QStringList({"201=CONT_202103_00042.RTF", "202=CONT_202103_00043.RTF"}));
    EXPECT_EQ(r.consulta(Contador), QStringList{"00043"});
}

// A run that failed over those texts leaves no text copied, no name and the counter at 41.
inline void ConferirTextosComoEstavam(const Rodada& r)
{
    EXPECT_EQ(TextosCopiados(r), QStringList());
    EXPECT_EQ(r.consulta(NomesDosTextos), QStringList({"201=", "202="}));
    EXPECT_EQ(r.consulta(Contador), QStringList{"00041"});
}

// A run of the March 2021 contract's texts over the counter at 41 and the statements `travas`
// (an exception and the trigger that raises it at the step the case stops): the run fails,
// its message holds `trecho`, and the texts are as they were. `R` is the year's run of a `C`.
template <class Modulo, class R, class C>
void ConferirFalhaNosTextos(const C& carga, const QStringList& travas, const QString& trecho)
{
    R r(carga, QStringList{ContadorDe41} + travas);
    rodar<Modulo>(r, carga, "travado");
    EXPECT_FALSE(r.rodada.resultado);
    EXPECT_TRUE(r.erro.contains(trecho)) << r.erro.toStdString();
    ConferirTextosComoEstavam(r);
}

// A switch of the year's value turned back by `mudar`: the load (a `C`) and the run's
// sub-folder, what holds on the year's run (an `R`) and must fail on the altered one, and
// the statements added to the load's script for both runs.
template <class R, class C = Carga>
struct CasoChave
{
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    const C* carga;
    const char* subpasta;
    std::function<bool(const R&)> esperado;
    QStringList extras = {};
};

// Each case on two fresh databases: one run by the year's `Modulo`, one by `Alterado` (the
// module over the year's value with the case's change). `rodar<M>(r, carga, subpasta)` runs a
// load of the year.
template <class Modulo, class Alterado, class R, class C>
void ConferirChaves(const QList<CasoChave<R, C>>& casos)
{
    for (const CasoChave<R, C>& c : casos) {
        SCOPED_TRACE(c.chave);
        R doAno(*c.carga, c.extras);
        rodar<Modulo>(doAno, *c.carga, c.subpasta);
        ASSERT_TRUE(doAno.rodada.resultado) << doAno.erro.toStdString();
        EXPECT_TRUE(c.esperado(doAno));

        Alterado::mudanca = c.mudar;
        R alterada(*c.carga, c.extras);
        rodar<Alterado>(alterada, *c.carga, c.subpasta);
        Alterado::mudanca = nullptr;
        ASSERT_TRUE(alterada.rodada.resultado) << alterada.erro.toStdString();
        EXPECT_FALSE(c.esperado(alterada));
    }
}

} // namespace familiasteste
