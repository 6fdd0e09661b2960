#pragma once
// The program as a user has it installed and starts it: an installation folder laid out as
// scripts/demo-db.sh and scripts/run.sh lay it out (the executable's folder with ZEVA.INI,
// ORVEK9.INI, the suite's auxiliary program and the court-module parameter file; the suite's
// folder with the exercise, the previous exercise and the chart-of-accounts databases and the
// court program's folder), and a session of the whole program over it, started through
// executaPrograma with every start-up object main() registers, in developer mode or through the
// launcher's hand-over. Header only: the test executables that include it link the program.
//
//   fbtest::InstalacaoPrograma inst;                    // partitions 1 (the demo) and 2
//   inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) { ...screens, generation... });
#include "programa/programa.h"

#include "app/basedados.h"
#include "app/inicio.h"
#include "app/ordemcriacao.h"
#include "app/settings/configgeral.h"
#include "app/shared/ini_programa.h"
#include "app/shared/pastas.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/lancadorfalsoteste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace fbtest {

struct OpcoesInstalacao
{
    // A partitioned database (script level above 15343) with the demo in partition 1 and the
    // rows of testdata's second partition; otherwise the demo with script level 15343, where
    // no partition condition applies.
    bool particionada = true;
    // [ZEVA] DebugDB of ZEVA.INI: developer mode's partition.
    QString debugDB = QStringLiteral("2");
    // The databases through the test server (ZEVA.INI's Servidor, the login in ORVEK9.INI),
    // as an office with a Firebird server has them; else the embedded engine.
    bool servidor = false;
    // Usuario_Banco of ORVEK9.INI for the embedded engine (which checks that user's SQL rights
    // and no password); through the server, a login other than SYSDBA logs in with `senha`
    // (SYSDBA there is the test server's own login).
    QString usuario = QStringLiteral("SYSDBA");
    QString senha{};
    // The folder the installation is laid out in (empty: a temporary folder of its own); a
    // folder given here is the caller's to empty.
    QString raiz{};
};

class InstalacaoPrograma
{
public:
    explicit InstalacaoPrograma(const OpcoesInstalacao& opcoes = {}) : m_opcoes(opcoes)
    {
        if (!m_tmp.isValid())
            throw std::runtime_error("no temporary folder");
        const QString raiz = opcoes.raiz.isEmpty() ? m_tmp.path() : opcoes.raiz;
        exe = raiz + QStringLiteral("/bin/");
        base = raiz + QStringLiteral("/ZEVA_8/");
        aplic = base + QStringLiteral("TABDEF/MT/");
        saida = raiz + QStringLiteral("/TCE/");
        for (const QString& p : QStringList{exe, aplic, saida, base + QStringLiteral("ARQ2025/")})
            QDir().mkpath(p);
        exercicio = base + QStringLiteral("ARQ2026/ZEVA2026.FDB");
        copia(modeloExercicio(opcoes.particionada), exercicio);
        copia(m_anterior.file(), base + QStringLiteral("ARQ2025/ZEVA2025.FDB"));
        copia(modeloPlano(), base + QStringLiteral("TABDEF/TCE_PCASP.FDB"));
        for (const QString& f : QDir(ORVEK_FONTE("/db/demo/aplic")).entryList({QStringLiteral("*.XML")}, QDir::Files))
            QFile::copy(ORVEK_FONTE("/db/demo/aplic/") + f, aplic + f);
        for (const QString& f : QDir(ORVEK_FONTE("/db/demo/tabdef")).entryList({QStringLiteral("*.XML")}, QDir::Files))
            QFile::copy(ORVEK_FONTE("/db/demo/tabdef/") + f, base + QStringLiteral("TABDEF/") + f);
        const QString servidor
            = opcoes.servidor ? QStringLiteral("127.0.0.1/%1").arg(TestServer::instance().port()) : QString();
        escreve(exe + QStringLiteral("ZEVA.INI"),
                QStringLiteral("[ZEVA]\r\nAno=2026\r\nServidor=%3\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=%1\r\n"
                               "Diretorio_Servidor=%4\r\nDebugDB=%2\r\n")
                    .arg(base, opcoes.debugDB, servidor, opcoes.servidor ? base : QString())
                    .toUtf8());
        const bool loginDoServidor = opcoes.usuario.compare(QStringLiteral("SYSDBA"), Qt::CaseInsensitive) == 0;
        const QString login = opcoes.servidor ? QStringLiteral("Usuario_Banco=%1\r\nSenha_Banco=%2\r\n")
                                                    .arg(loginDoServidor ? TestServer::instance().user() : opcoes.usuario,
                                                         loginDoServidor ? TestServer::instance().password() : opcoes.senha)
                                              : QStringLiteral("Usuario_Banco=%1\r\n").arg(opcoes.usuario);
        escreve(exe + QStringLiteral("ORVEK9.INI"),
                QStringLiteral("[ORVEK9]\r\nPalavraDesenvolvedor=%1\r\n%3ClasseLancador=%2\r\n"
                               "TextoAutenticacao=ABCDEFGHIJ12345678\r\n")
                    .arg(kPalavra, classeLancador(), login)
                    .toUtf8());
        // the suite's auxiliary program: only its version resource (8.50.16.4489) is read
        QByteArray aux("MZ");
        aux += QByteArray(62, '\0');
        aux += QByteArray("\xbd\x04\xef\xfe\x00\x00\x01\x00\x32\x00\x08\x00\x89\x11\x10\x00", 16);
        aux += QByteArray(32, '\0');
        escreve(exe + QStringLiteral("ZEVAAUX.EXE"), aux);
        orvek::app::GravaLocalAplic(exe + QStringLiteral("PARAM_ZOVEV_PCASP.XML"), aplic);
    }

    // SQL on the exercise database while no session holds it (the embedded engine opens a file
    // for one process at a time; this process's own attachment is fine between sessions).
    void executa(const QString& sql, const QList<fb::Value>& parametros = {}) const
    {
        fb::Attachment att(parametros_());
        fb::Transaction tr(att);
        tr.execute(sql, parametros);
        tr.commit();
    }
    // Every row of a query, each row's values joined by "|" (NULL as "-"), over every partition.
    QStringList linhas(const QString& sql) const
    {
        fb::Attachment att(parametros_());
        fb::Transaction tr(att);
        fb::Statement st(tr, sql);
        st.execute();
        QStringList r;
        while (st.fetch()) {
            QStringList v;
            for (const fb::Value& x : st.row())
                v << (x.isNull() ? QStringLiteral("-") : x.toString());
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }
    fb::Value valor(const QString& sql, const QList<fb::Value>& parametros = {}) const
    {
        fb::Attachment att(parametros_());
        fb::Transaction tr(att);
        return tr.queryValue(sql, parametros);
    }
    fb::ConnectParams parametros_() const
    {
        if (m_opcoes.servidor)
            return TestServer::instance().params(exercicio);
        fb::ConnectParams p;
        p.database = exercicio;
        p.user = QStringLiteral("SYSDBA");
        return p;
    }

    using Jornada = std::function<void(orvek::app::TFrmPrincipalOV8& principal)>;

    // The program started as the developer starts it: ORVEK9 "" <developer word>.
    int sessaoDesenvolvedor(const Jornada& jornada) { return sessao({QString(), kPalavra}, jornada); }

    // The same start in developer mode for a program that may end before its main window is
    // through its checks: its exit code, and in `chegou` whether the window got that far.
    int inicioDesenvolvedor(bool* chegou)
    {
        return sessao(
            {QString(), kPalavra}, [](orvek::app::TFrmPrincipalOV8&) {}, chegou);
    }

    // The program started by the suite's main module, whose stand-in answers the hand-over
    // for this user with the given partition.
    int sessaoLancador(const QString& particao, const Jornada& jornada)
    {
        RespostaLancador r;
        r.particao = particao;
        LancadorFalso lancador(classeLancador(), r);
        return sessao({QString()}, jornada);
    }

    QString exe, base, aplic, saida, exercicio;

private:
    static constexpr const char16_t* kPalavraU = u"tatu";
    const QString kPalavra = QString::fromUtf16(kPalavraU);

    static QString classeLancador() { return QStringLiteral("LancadorSessao_%1").arg(QCoreApplication::applicationPid()); }

    // Runs the program until the main window's start-up checks are through, then the journey
    // inside its message loop, then ends it as closing the window does.
    int sessao(const QStringList& parametros, const Jornada& jornada, bool* chegou = nullptr)
    {
        namespace app = orvek::app;
        orvek::pastas::Ambiente a;
        a.pastaExecutavel = exe;
        a.separadorEstacao = QStringLiteral("/");
        a.arquivoExecutavel = exe + QStringLiteral("ORVEK9");
        a.variavel = [](const QString&) { return QString(); };
        a.dominioFabricante = [] { return QString(); };
        orvek::pastas::defineAmbiente(a);
        orvek::ini::recarregaConfiguracaoPrograma();
        app::OrdemCriacao::instancia().limpaRegistro();
        orvek::programa::RegistraPrograma();

        bool percorrida = false;
        std::exception_ptr falha;
        QTimer espera;
        espera.setInterval(10);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (app::terminoSolicitado()) {
                espera.stop();
                return;
            }
            auto* principal = qobject_cast<app::TFrmPrincipalOV8*>(
                app::OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
            // the show handler's checks ran in one handler: once the exercise is read they are through
            if (!principal || principal->exercicio().isEmpty())
                return;
            espera.stop();
            percorrida = true;
            try {
                jornada(*principal);
            } catch (...) {
                falha = std::current_exception();
            }
            QCoreApplication::exit(0);
        });
        espera.start();
        QStringList argumentos{exe + QStringLiteral("ORVEK9")};
        argumentos += parametros;
        const int codigo = app::executaPrograma(argumentos);
        espera.stop();
        app::OrdemCriacao::instancia().limpaRegistro();
        orvek::pastas::restauraAmbiente();
        orvek::ini::recarregaConfiguracaoPrograma();
        app::limpaTermino();
        if (falha)
            std::rethrow_exception(falha);
        if (chegou)
            *chegou = percorrida;
        else
            EXPECT_TRUE(percorrida) << "the program ended before its main window was through its checks";
        return codigo;
    }

    static void copia(const QString& de, const QString& para)
    {
        QDir().mkpath(QFileInfo(para).absolutePath());
        QFile::remove(para);
        if (!QFile::copy(de, para))
            throw std::runtime_error(
                QString(QStringLiteral("cannot copy ") + de + QStringLiteral(" to ") + para).toStdString());
        QFile(para).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    static void escreve(const QString& caminho, const QByteArray& conteudo)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(QString(QStringLiteral("cannot write ") + caminho).toStdString());
        f.write(conteudo);
    }

    // The exercise database, built once per test process and copied per session: the schema,
    // the demo (partition 1) and the second partition, or the demo without partitions.
    static QString modeloExercicio(bool particionada)
    {
        static std::unique_ptr<TempDatabase> modelos[2];
        std::unique_ptr<TempDatabase>& m = modelos[particionada ? 1 : 0];
        if (!m) {
            m = std::make_unique<TempDatabase>();
            fb::Attachment att(m->params());
            applyDemoScripts(att, 2026);
            fb::runScriptFile(att, raizFonte()
                                       + (particionada ? QStringLiteral("/tests/support/sessaoprograma/segunda_particao.sql")
                                                       : QStringLiteral("/tests/support/sessaoprograma/sem_particao.sql")));
        }
        return m->file();
    }
    static QString modeloPlano()
    {
        static std::unique_ptr<TempDatabase> m;
        if (!m) {
            m = std::make_unique<TempDatabase>();
            fb::Attachment att(m->params());
            QFile f(ORVEK_FONTE("/db/demo/pcasp.sql"));
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read db/demo/pcasp.sql");
            fb::runScript(att, QString::fromUtf8(f.readAll()).replace(QStringLiteral("@ANO@"), QStringLiteral("2026")),
                          QStringLiteral("pcasp.sql"));
        }
        return m->file();
    }

    OpcoesInstalacao m_opcoes;
    QTemporaryDir m_tmp;
    TempDatabase m_anterior;
};

// The screen of a class as the manual-entry list makes it, owned by the main window, shown and
// active (a field's exit runs when the focus leaves it, which needs the window active).
inline std::unique_ptr<QDialog> TelaDoLancamentoManual(QWidget& principal, const char* classe)
{
    const orvek::app::ui::FabricaTela fabrica = orvek::app::ui::FabricaTelaManual(QLatin1String(classe));
    EXPECT_TRUE(fabrica) << classe;
    if (!fabrica)
        return nullptr;
    std::unique_ptr<QDialog> t(qobject_cast<QDialog*>(fabrica(&principal)));
    EXPECT_TRUE(t) << classe;
    if (t) {
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get())) << classe;
    }
    return t;
}

} // namespace fbtest
