#pragma once
// For the journal tests of a layout year on a real database (header-only; the libraries do
// not use it): a fresh database of the year's fixture, the March journal of entity 1 by the
// year's module (or by its altered twin) without a court folder, so that the revenue
// catalogue's warning names the year.
//
//   class Diario2025 : public diarioteste::Fixture<TDmArqs_2025> {
//   protected:
//       Diario2025() : Fixture(ORVEK_DADOS_TESTE("/diario2025/diario.sql"), 2025) {}
//   };
#include "support/fbtestdb.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadageracao.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace diarioteste {

inline const QString Diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");

template <class ModuloAno>
class Fixture : public ::testing::Test {
public:
    // The year's module with one change of its value.
    using Alterado = TModuloAlteradoTeste<&ModuloAno::Ano>;

protected:
    // `script`: the year's fixture (an absolute path); `ano`: the exercise.
    Fixture(QString script, int ano) : m_script(std::move(script)), m_ano(ano) {}

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid() && aplicVazia.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, m_script);
    }
    void TearDown() override { Alterado::mudanca = nullptr; }

    // The March journal into `subpasta` of the case's folder; the run must end well (a run that
    // raises throws).
    template <class Modulo = ModuloAno>
    void rodar(const char* subpasta)
    {
        rodada.ambiente.pathAplic = aplicVazia.path() + QLatin1Char('/');
        fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {Diario}};
        p.ano = QString::number(m_ano);
        p.dia = QStringLiteral("31");
        rodada.rodar<Modulo>(db.params(), p, pasta.path(), QString::fromLatin1(subpasta));
        ASSERT_TRUE(rodada.resultado);
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta, aplicVazia;
    fbtest::RodadaGeracao rodada;

private:
    QString m_script;
    int m_ano;
};

} // namespace diarioteste
