// The two reads of the client row that once took whichever partition's row came first, through
// the program's real start path in partition 2 of a database whose partition 1 holds a
// look-alike row: the previous exercise's database (from the exercise of the client row) and
// the database lock the save-error translation reports are partition 2's.
#include "support/sessaoprogramateste.h"

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/excecao.h"
#include "tools/exercicioanterior.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadasclientedaparticao {

using namespace orvek::app;

namespace {

// Partition 1's client row is of another exercise: the previous exercise's database is the
// one of partition 2's year, 2025, which the installation has.
TEST(JornadaClienteDaParticao, ExercicioAnteriorDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    inst.executa(QStringLiteral("UPDATE CADCLI SET MEXER = '2031' WHERE DB = 1"));
    QString caminho;
    bool conectou = false;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        TFDConnection anterior;
        orvek::tools::InstalaConexaoExercicioAnterior(anterior, DM->Conexao);
        anterior.open();
        caminho = anterior.params().database;
        conectou = anterior.connected();
        anterior.close();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(caminho, inst.base + QStringLiteral("ARQ2025/ZEVA2025.FDB"));
    EXPECT_TRUE(conectou);
}

// The database lock of each partition: a lock of partition 1 is not partition 2's session's,
// and partition 2's own lock names its own user and message.
struct CasoBloqueio
{
    const char* nome;
    const char* particao1; // BLOQBANCO, BLOQNOME, BLOQMSG
    const char* particao2;
    const char* caixa; // the box the failed save shows, after "Atenção!!! \r\r" when locked
};

void PrintTo(const CasoBloqueio& c, std::ostream* os)
{
    *os << c.nome;
}

class JornadaBloqueio : public ::testing::TestWithParam<CasoBloqueio>
{};

const QString kFalha = QStringLiteral("Operação não permitida, banco de dados bloqueado!");

TEST_P(JornadaBloqueio, ABoxDaGravacaoEhDaParticaoDaSessao)
{
    const CasoBloqueio& c = GetParam();
    fbtest::InstalacaoPrograma inst;
    for (const auto& [db, valores] : {std::pair{1, c.particao1}, std::pair{2, c.particao2}}) {
        const QStringList v = QString::fromUtf8(valores).split(u'|');
        inst.executa(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = ?, BLOQNOME = ?, BLOQMSG = ? WHERE DB = ?"),
                     {v.value(0), v.value(1), v.value(2), db});
    }
    QList<CaixaErro> caixas;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) { caixas = DecideErroGravacao(kFalha); });
    EXPECT_EQ(codigo, 0);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas.first().texto, QString::fromUtf8(c.caixa));
}

const CasoBloqueio kBloqueios[] = {
    {"SoAOutraBloqueada", "S|MARIA|Virada do exercício", "N||", "Operação não permitida, banco de dados bloqueado!"},
    {"AsDuasBloqueadas", "S|MARIA|Virada do exercício", "S|JOÃO|Fechamento de março",
     "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\rA Operação será cancelada.\r\r"
     "Usuário responsável pelo bloqueio: JOÃO\rMensagem do usuário: Fechamento de março\r\r"
     "Erro:Operação não permitida, banco de dados bloqueado!"},
};

INSTANTIATE_TEST_SUITE_P(Particoes, JornadaBloqueio, ::testing::ValuesIn(kBloqueios),
                         [](const ::testing::TestParamInfo<CasoBloqueio>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace teste_jornadasclientedaparticao
