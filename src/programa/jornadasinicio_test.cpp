// The program's start that cannot go on, through its real start path: each failing object of the
// start (a login that may not read the exercise's tables through a Firebird server, a missing chart
// database, a settings file that cannot be read) ends in its one Portuguese message box and an exit
// code of its own, no main window and no exception out of the start.
#include "support/sessaoprogramateste.h"

#include "support/mensagensteste.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadasinicio {

struct FalhaDeInicio
{
    const char* nome;
    bool servidor;
    QString usuario;
    // What the case breaks in the installation before the start.
    std::function<void(fbtest::InstalacaoPrograma&)> estraga;
    // The messages the start shows (given the installation's folders), the last one an error
    // titled "Erro na Base de Dados".
    std::function<QStringList(const fbtest::InstalacaoPrograma&)> mensagens;
};

// The login that may log in to the server and read nothing (no grant on any table).
const QString kSemLeitura = QStringLiteral("sem_leitura");

void criaLoginSemLeitura(fbtest::InstalacaoPrograma& inst, const QString& senha)
{
    fb::Attachment att(fbtest::TestServer::instance().params(inst.exercicio));
    fb::Transaction tr(att);
    tr.execute(QStringLiteral("CREATE OR ALTER USER %1 PASSWORD '%2' USING PLUGIN Srp").arg(kSemLeitura, senha));
    tr.commit();
}

// A folder in place of a file: a settings file no user can read, the superuser too.
void pastaNoLugarDe(const QString& arquivo)
{
    ASSERT_TRUE(QFile::remove(arquivo));
    ASSERT_TRUE(QDir().mkpath(arquivo));
}

TEST(JornadaFalhaNoInicio, CadaFalhaTerminaNaSuaMensagemSemExcecao)
{
    const FalhaDeInicio casos[] = {
        {"login sem direito de ler, pelo servidor", true, kSemLeitura, nullptr,
         [](const fbtest::InstalacaoPrograma&) -> QStringList {
             return {QStringLiteral("O usuário SEM_LEITURA não tem permissão para ler a tabela VERSAO desta base de "
                                    "dados.\r\rPeça ao administrador da base de dados que conceda a esse usuário os "
                                    "direitos de leitura e gravação (SELECT, INSERT, UPDATE e DELETE) nas tabelas do "
                                    "exercício e abra o programa novamente.")};
         }},
        {"base do plano de contas ausente", false, QStringLiteral("SYSDBA"),
         [](fbtest::InstalacaoPrograma& i) { ASSERT_TRUE(QFile::remove(i.base + QStringLiteral("TABDEF/TCE_PCASP.FDB"))); },
         [](const fbtest::InstalacaoPrograma&) -> QStringList {
             return {QStringLiteral("Base de Dados do sistema não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado.")};
         }},
        // A settings file that cannot be read.
        {"ZEVA.INI ilegível", false, QStringLiteral("SYSDBA"),
         [](fbtest::InstalacaoPrograma& i) { pastaNoLugarDe(i.exe + QStringLiteral("ZEVA.INI")); },
         [](const fbtest::InstalacaoPrograma& i) -> QStringList {
             return {QStringLiteral("Não foi possível ler o arquivo de configuração ZEVA.INI: %1ZEVA.INI !!!\r\rO "
                                    "Sistema será finalizado.")
                         .arg(i.exe)};
         }},
        {"ORVEK9.INI ilegível", false, QStringLiteral("SYSDBA"),
         [](fbtest::InstalacaoPrograma& i) { pastaNoLugarDe(i.exe + QStringLiteral("ORVEK9.INI")); },
         // read as empty it would start without its login and developer word, telling another reason
         [](const fbtest::InstalacaoPrograma& i) -> QStringList {
             return {QStringLiteral("Não foi possível ler o arquivo de configuração ORVEK9.INI: %1ORVEK9.INI !!!\r\rO "
                                    "Sistema será finalizado.")
                         .arg(i.exe)};
         }},
    };
    for (const FalhaDeInicio& c : casos) {
        SCOPED_TRACE(c.nome);
        fbtest::OpcoesInstalacao opcoes;
        opcoes.servidor = c.servidor;
        opcoes.usuario = c.usuario;
        opcoes.senha = QUuid::createUuid().toString(QUuid::Id128).left(20);
        auto inst = std::make_unique<fbtest::InstalacaoPrograma>(opcoes);
        if (c.servidor && c.usuario != QLatin1String("SYSDBA")) {
            ASSERT_NO_FATAL_FAILURE(criaLoginSemLeitura(*inst, opcoes.senha));
        }
        if (c.estraga) {
            ASSERT_NO_FATAL_FAILURE(c.estraga(*inst));
        }
        MensagemRecorder rec;
        bool chegou = true;
        int codigo = -1;
        std::exception_ptr falha;
        try {
            codigo = inst->inicioDesenvolvedor(&chegou);
        } catch (...) {
            falha = std::current_exception();
        }
        EXPECT_FALSE(falha) << "an exception left the start";
        EXPECT_FALSE(chegou);
        EXPECT_EQ(codigo, 1);
        ASSERT_EQ(rec.textos(), c.mensagens(*inst));
        EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro na Base de Dados"));
        EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    }
}

} // namespace teste_jornadasinicio
