// The accounting journal of the 2023 layout on a real database (testdata/
// diario2023/diario.sql, March 2023, partition 3, entity 1): the file equals the
// golden written by hand (every entry from line 1, entry 0 too; the entry numbers
// in numeric order; the unbalanced '5.R.006' halves under one new number; the
// class-'10' lines of the automatic routine left with their number; an act
// without digits and a tag without rule as warnings); the ledger afterwards; each
// switch set back to the 2024 rule breaks its part; a run that fails leaves the
// ledger and its lock as they were.
#include "support/bancofbteste.h"
#include "support/geradorteste.h"
#include "support/caminhosteste.h"
#include "support/diarioteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/y2023/dmarqs2023.h"
#include "support/moduloalteradoteste.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diario2023 {

namespace {

using diarioteste::Diario;

class Diario2023 : public diarioteste::Fixture<TAnoDoValor<Ano2023>>
{
protected:
    Diario2023() : Fixture(ORVEK_DADOS_TESTE("/diario2023/diario.sql"), 2023) {}

    // "partition:entity:line=entry" of every ledger line, by partition and line.
    QStringList livro()
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        const TResultadoConsulta r
            = base.Consultar(QStringLiteral("SELECT DB, UG, SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE ORDER BY DB, SEQUENCIA"));
        QStringList l;
        for (const QVariantList& x : r.linhas)
            l << QStringLiteral("%1:%2:%3=%4")
                     .arg(x.value(0).toInt())
                     .arg(x.value(1).toInt())
                     .arg(x.value(2).toInt())
                     .arg(x.value(3).toString().trimmed());
        return l;
    }
    QString trava()
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        const TResultadoConsulta r
            = base.Consultar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE DB = 3 AND EMPRESA = 1"));
        return r.linhas.value(0).value(0).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    }
    qint64 gerador() { return fbtest::GeradorSeqSagres(db.params()); }
};

// The ledger of the fixture, as the lines were inserted.
const QStringList LivroInicial = {
    "3:1:2001=0",  "3:1:2002=0",  "3:1:2003=7",  "3:1:2004=7",  "3:1:2005=0",  "3:1:2006=0",  "3:1:2007=12",
    "3:1:2008=12", "3:1:2009=20", "3:1:2010=21", "3:2:2011=20", "3:2:2012=20", "4:1:2009=20",
};

TEST_F(Diario2023, MarchEqualsTheHandWrittenGoldenAndTheLedgerKeepsTheRest)
{
    rodar("mensal");
    ASSERT_TRUE(rodada.resultado);
    // The table's warning with the 2023 title, the act and the tag, as warnings.
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros()) {
        codigos << r.erro + QLatin1Char('|') + r.tipo;
        if (r.erro.endsWith(QLatin1String(".0000"))) {
            EXPECT_EQ(r.descricao, QStringLiteral("Tabela de Especificação Receitas 2023"));
        }
    }
    EXPECT_EQ(codigos, QStringList({"LANCAMENTO_CONTABIL_DIARIO_TCE.0000|A", "LANCAMENTO_CONTABIL_DIARIO_TCE.0009|A",
                                    "LANCAMENTO_CONTABIL_DIARIO_TCE.0010|A"}))
        << rodada.achados().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rodada.achados().filter(QStringLiteral("ABC/XYZ")).size() == 1);
    EXPECT_TRUE(rodada.achados().filter(QStringLiteral("tag: 99")).size() == 1);

    conferirGabaritoMensal(10);

    // In the database: only the entity's '5.R.006' halves of the partition took 501;
    // the routine's lines keep entry 0; the lock is back; one number was drawn.
    QStringList esperadoLivro = LivroInicial;
    esperadoLivro.replace(8, QStringLiteral("3:1:2009=501"));
    esperadoLivro.replace(9, QStringLiteral("3:1:2010=501"));
    EXPECT_EQ(livro(), esperadoLivro);
    EXPECT_EQ(trava(), QStringLiteral("15.03.2023"));
    EXPECT_EQ(gerador(), 501);
}

// Each switch set back to the 2024 rule gives the 2024 line in place of the golden's.
struct Volta
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    QByteArray linha2024; // a piece of the file the 2024 rule writes
    QString livro;        // a ledger line the 2024 rule leaves (empty: as the golden's run)
};

void PrintTo(const Volta& v, std::ostream* os)
{
    *os << v.nome;
}

class Diario2023Volta : public Diario2023, public ::testing::WithParamInterface<Volta>
{};

TEST_P(Diario2023Volta, BreaksItsPart)
{
    ASSERT_NO_FATAL_FAILURE(conferirVolta(GetParam().mudanca, GetParam().nome, GetParam().linha2024));
    if (!GetParam().livro.isEmpty()) {
        EXPECT_TRUE(livro().contains(GetParam().livro)) << livro().join(QLatin1Char(' ')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regras, Diario2023Volta,
    ::testing::Values(
        // Entry 7 counted on from the four lines of entry 0: 5.
        Volta{"contador", [](TAnoLayout& v) { v.familias.contabil.sequencialReiniciaAposLancamentoZero = false; },
              R"(ECTCE_Codigo="52211010000" LCDTCE_NUMLANCAMENTO="7" LCDTCE_NumSequencial="5")", QString()},
        // The routine's group takes a new number after the payroll's (502) and leaves entry 0.
        Volta{"automa", [](TAnoLayout& v) { v.familias.contabil.numeracaoLancamentos = TNumeracaoLancamentos::PorAutoma; },
              R"(LCDTCE_NUMLANCAMENTO="502" LCDTCE_NumSequencial="1" MCC_Data="12/03/2023")", QStringLiteral("3:1:2005=502")}),
    [](const ::testing::TestParamInfo<Volta>& i) { return std::string(i.param.nome); });

// A run whose file cannot be saved (a folder in the way of its name) fails, and the
// ledger, the lock and the generator are as the fixture left them.
TEST_F(Diario2023, AFailedRunLeavesTheLedgerAndTheLockAsFound)
{
    const qint64 antes = gerador();
    ASSERT_TRUE(QDir().mkpath(pasta.path() + QStringLiteral("/falha/") + Diario + QStringLiteral(".XML")));
    EXPECT_ANY_THROW(rodar("falha"));
    EXPECT_FALSE(rodada.resultado);
    EXPECT_EQ(livro(), LivroInicial);
    EXPECT_EQ(trava(), QStringLiteral("15.03.2023"));
    EXPECT_EQ(gerador(), antes);
}

// The closing load's journal takes every line of class 30 and above, whatever its date (2024
// takes December's only): the class-31 entries of 30.11 and 31.12 go, both dated 31.12 with
// type '4'; the closing event 8.13-22 and partition 4's line stay out. With 2024's window (the
// case's change) the November entry stays out.
class Encerramento2023 : public diarioteste::Fixture<TAnoDoValor<Ano2023>>, public ::testing::WithParamInterface<bool>
{
protected:
    Encerramento2023() : Fixture(ORVEK_FONTE("/src/generation/y2024/testdata/contabil2024/encerramento.sql"), 2023) {}
};

TEST_P(Encerramento2023, ClosingJournalTakesItsClassesWhateverTheDate)
{
    const bool janela2024 = GetParam();
    Alterado::mudanca = [janela2024](TAnoLayout& v) { v.familias.contabil.encerramentoSoDezembro = janela2024; };
    rodada.ambiente.pathAplic = aplicVazia.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{TiposCarga::Encerramento, QStringLiteral("1"), QStringLiteral("13"), {Diario}};
    p.ano = QStringLiteral("2023");
    rodada.rodar<Alterado>(db.params(), p, pasta.path(), QStringLiteral("encerramento"));
    ASSERT_TRUE(rodada.resultado);
    const QByteArray arquivo = rodada.arquivo(Diario + QStringLiteral(".XML"));
    EXPECT_EQ(arquivo.count("<ROW "), janela2024 ? 2 : 4) << arquivo.toStdString();
    EXPECT_EQ(arquivo.count(R"(MCC_Data="31/12/2023" TMC_Codigo="4" LCDTCE_Historico="ENCERRAMENTO DE DEZEMBRO")"), 2)
        << arquivo.toStdString();
    EXPECT_EQ(arquivo.count(R"(MCC_Data="31/12/2023" TMC_Codigo="4" LCDTCE_Historico="ENCERRAMENTO DE NOVEMBRO")"),
              janela2024 ? 0 : 2)
        << arquivo.toStdString();
    EXPECT_FALSE(arquivo.contains("APURAÇÃO DO RESULTADO")) << arquivo.toStdString();
    EXPECT_FALSE(arquivo.contains("OUTRA PARTIÇÃO")) << arquivo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Regras, Encerramento2023, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "janela2024" : "regra2023"; });

} // namespace

} // namespace teste_diario2023
