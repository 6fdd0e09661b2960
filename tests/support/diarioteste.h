#pragma once
// For the journal tests of a layout year on a real database (header-only; the libraries do
// not use it): a fresh database of the year's fixture, the March journal of entity 1 by the
// year's module (or by its altered twin) without a court folder, so that the revenue
// catalogue's warning names the year.
//
//   class Diario2025 : public diarioteste::Fixture<TAnoDoValor<Ano2025>> {
//   protected:
//       Diario2025() : Fixture(ORVEK_DADOS_TESTE("/diario2025/diario.sql"), 2025) {}
//   };
#include "support/bancofbteste.h"
#include "support/fixturasqlteste.h"
#include "support/leitorindependenteteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

namespace diarioteste {

inline const QString Diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");

// A switch of the year's value turned back to the rule of another layout: the case's name, the
// change, and a fragment of the journal that rule writes in place of the golden's.
struct Volta
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    QByteArray linha;
};

inline void PrintTo(const Volta& v, std::ostream* os)
{
    *os << v.nome;
}

template <class ModuloAno>
class Fixture : public ::testing::Test
{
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
        fbtest::AplicarFixtura(att, m_script, m_ano);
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

    // The March golden (mensal/ beside the fixture).
    QByteArray gabaritoMensal() const
    {
        QFile f(QFileInfo(m_script).absolutePath() + QStringLiteral("/mensal/") + Diario + QStringLiteral(".XML"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The run's journal is the March golden to the byte, and the independent reader reads its
    // `linhas` rows.
    void conferirGabaritoMensal(int linhas) const
    {
        const QByteArray esperado = gabaritoMensal();
        ASSERT_FALSE(esperado.isEmpty());
        EXPECT_EQ(rodada.arquivo(Diario + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + Diario + QStringLiteral(".XML"));
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(linhas))) << l.saida.toStdString();
    }

    // The March journal by the year's module with `mudanca` into `subpasta`: it ends well and
    // is not the golden (call it under ASSERT_NO_FATAL_FAILURE).
    void rodarAlterado(const std::function<void(TAnoLayout&)>& mudanca, const char* subpasta)
    {
        Alterado::mudanca = mudanca;
        rodar<Alterado>(subpasta);
        EXPECT_NE(rodada.arquivo(Diario + QStringLiteral(".XML")), gabaritoMensal());
    }

    // The March journal with the switch turned back (`mudanca`, into `nome`) holds `linha`, the
    // fragment the other rule writes.
    void conferirVolta(const std::function<void(TAnoLayout&)>& mudanca, const char* nome, const QByteArray& linha)
    {
        ASSERT_NO_FATAL_FAILURE(rodarAlterado(mudanca, nome));
        const QByteArray arquivo = rodada.arquivo(Diario + QStringLiteral(".XML"));
        EXPECT_TRUE(arquivo.contains(linha)) << arquivo.toStdString();
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta, aplicVazia;
    fbtest::RodadaGeracao rodada;

private:
    QString m_script;
    int m_ano;
};

} // namespace diarioteste
