/*
 * Gives each test a temporary database of its own, filled by the contabil scripts, and a temporary
 * folder for the files a run writes. A test usually stores ledger lines, calls rodar, then reads
 * back the ledger, the lock, the recorded changes, the findings or the written files. The database
 * helpers each open their own attachment, so one sees another's work only once it is committed.
 * The run's results stay in rodada, and the output path in saida, which the comparison with the
 * expected files needs and only rodar sets.
 */
#pragma once
// The fixture of the accounting family's tests on a real database (contabil_test.cpp):
// the ledger lines of the partitions 3 and 4, a run of the 2026 module on partition 3,
// and the reads of the ledger, the lock, the changes the test triggers write down and
// the files.
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "support/qstringprintteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/escritores/contabil.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"
#include "app/packet/packetreader.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contabilteste {

const QStringList Arquivos
    = {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV", "SALDO_CONTA_CONTABIL_ZOVEV"};

using fbtest::ler;

// The rows of a written file, each as its fields joined by "|" (none when the file is absent).
inline QStringList LinhasDoArquivo(const QString& caminho)
{
    // An absent file and a file without rows both give an empty list; a test that must tell them
    // apart has to check for the file itself.
    if (!QFile::exists(caminho))
        return {};
    const DataPacket p = loadPacketFile(caminho);
    QStringList l;
    for (int r = 0; r < p.rowCount(); ++r) {
        QStringList campos;
        // Fields join in the packet's own order, and an empty one keeps its place: "a", "" and "c"
        // give "a||c".
        for (int c = 0; c < p.fieldCount(); ++c)
            campos << p.value(r, c).toString();
        l << campos.join(QLatin1Char('|'));
    }
    return l;
}

// A ledger line of entity 1 (or `ug`), written to partition 3 and, unchanged, to partition 4.
struct Linha
{
    // Still has to be filled in when semChave is set, but is then not stored.
    int sequencia;
    const char* seq;  // SEQ_SAGRES; nullptr: none
    const char* data; // 'YYYY-MM-DD'
    // Like balco, bound without a nullptr check, unlike evento, automa and discri, so each line
    // gives a value.
    const char* ie;
    const char* evento;
    const char* balco;
    // Bound as text, as is credito, so an amount such as "100.10" never passes through a double on
    // its way to the statement.
    const char* debito; // nullptr: no amount (NULL)
    const char* credito;
    const char* automa = nullptr;
    const char* discri = "LANCAMENTO DE TESTE";
    int ug = 1;
    bool semChave = false; // stored without SEQUENCIA
};

class ContabilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp before the scripts run, and gtest then skips the test
        // body.
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        prepararBase(att);
    }

    // Virtual so that a derived fixture can replace or extend the scripts; it runs before the test
    // body, on an attachment that closes when SetUp ends.
    virtual void prepararBase(fb::Attachment& att)
    {
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contabil/travas.sql"));
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contabil/base.sql"));
    }

    // "FILE=rows" of the run's file list, in calling order.
    QStringList arquivosGerados() const
    {
        QStringList l;
        for (const auto& linha : progresso.linhas)
            l << linha.arquivo + QLatin1Char('=') + linha.dados.registros;
        return l;
    }

    // A run's environment over `base`, its queries in the partition 3 of the fixture's lines.
    static TAmbienteGeracao ambienteDaParticao3(TBaseGeracaoFb& base, TRegistroEscritores& registro)
    {
        // Holds bare pointers to base and registro, so both must outlive the returned environment
        // and any module built on it.
        TAmbienteGeracao ambiente;
        ambiente.base = &base;
        ambiente.registro = &registro;
        // With alias "C" and connective "AND" this yields " AND C.DB = 3 ". The 3 is fixed here
        // and does not follow the member particao.
        ambiente.filtraDB = [](const QString& alias, const QString& conectivo) {
            return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
        };
        return ambiente;
    }

    // The journal's main query of March 2026, entity 1, partition 3, at detail level
    // `nivel` (the unit's zero on the right where asked), as its completed rows give it.
    TResultadoConsulta linhasDoDiarioDeMarco(const QString& nivel, bool zeroADireitaNaUnidade = false)
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        TRegistroEscritores registro;
        const TAmbienteGeracao ambiente = ambienteDaParticao3(base, registro);
        const auto criado = fbtest::NovoModulo<TAnoDoValor<Ano2026>>(ambiente);
        TDmArqs& modulo = *criado;
        // No run is started here, so the values the query depends on are set straight into the
        // module's run state.
        modulo.RodadaParaTestes().tipoCarga = TiposCarga::CargaMensal;
        modulo.RodadaParaTestes().mesTexto = QStringLiteral("03");
        modulo.RodadaParaTestes().anoTexto = QStringLiteral("2026");
        modulo.RodadaParaTestes().entidadeTexto = QStringLiteral("1");
        modulo.RodadaParaTestes().zeroADireitaNaUnidade = zeroADireitaNaUnidade;
        TDiarioTce diario(modulo);
        // The base conditions come first, and the one for the detail level is then added to them;
        // the cursor is opened only after both.
        diario.DefinirCondicoes();
        TValoresDiario valores;
        valores.nivelDetalha = nivel;
        diario.EstenderCondicao(valores.nivelDetalha);
        const auto cursor = LinhasDoDiario(diario, valores);
        TResultadoConsulta r;
        r.colunas = cursor->Colunas();
        for (QList<QVariant> linha; cursor->Proxima(linha);)
            r.linhas.append(linha);
        return r;
    }

    // Commits before returning, so a run on another attachment sees the change.
    void sql(const QString& texto, const QList<fb::Value>& p = {})
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(texto, p);
        tr.commit();
    }

    void inserir(const QList<Linha>& linhas)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        // Two lines give four rows, two in each partition. All go in one transaction, so if an
        // insert throws, none of them is stored.
        for (int particaoLinha : {3, 4})
            for (const Linha& l : linhas)
                tr.execute(QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, "
                                          "DEBIT, CREDI, AUTOMA, DISCRI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {particaoLinha, l.ug, l.semChave ? fb::Value() : fb::Value(l.sequencia),
                            l.seq ? fb::Value(l.seq) : fb::Value(),
                            fb::Value(QDate::fromString(QString::fromLatin1(l.data), Qt::ISODate)), l.ie,
                            l.evento ? fb::Value(l.evento) : fb::Value(), l.balco,
                            l.debito ? fb::Value(QString::fromLatin1(l.debito)) : fb::Value(),
                            l.credito ? fb::Value(QString::fromLatin1(l.credito)) : fb::Value(),
                            l.automa ? fb::Value(l.automa) : fb::Value(), l.discri ? fb::Value(l.discri) : fb::Value()});
        tr.commit();
    }

    // "SEQUENCIA=SEQ_SAGRES/IE" of a partition's lines, in key order.
    QStringList livro(int particaoLivro)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        // A line whose XML is neither NULL nor zero also gets "/xml" at the end: key 7 without
        // SEQ_SAGRES, IE 5 and XML 1 reads "7=-/5/xml".
        fb::Statement st(tr, QStringLiteral("SELECT SEQUENCIA, COALESCE(SEQ_SAGRES, '-'), IE, COALESCE(XML, 0) "
                                            "FROM CONDIA_TCE WHERE DB = ? ORDER BY SEQUENCIA"));
        st.bind(0, fb::Value(particaoLivro));
        st.execute();
        QStringList l;
        while (st.fetch())
            l << QStringLiteral("%1=%2/%3%4")
                     .arg(st.value(0).toStringOrEmpty(), st.value(1).toStringOrEmpty(), st.value(2).toStringOrEmpty(),
                          st.value(3).toInt() ? QStringLiteral("/xml") : QString());
        return l;
    }

    QString trava(int particaoTrava, int empresa)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        const fb::Value v = tr.queryValue(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE DB = ? AND EMPRESA = ?"),
                                          {particaoTrava, empresa});
        // A NULL lock reads "null"; 31 March 2026 reads "31.03.2026".
        return v.isNull() ? QStringLiteral("null") : v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    }

    // The changes written down by the test triggers: "TABLE:DB:KEY:before>after".
    QStringList alteracoes(const QString& tabela)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        fb::Statement st(tr, QStringLiteral("SELECT DB, CHAVE, COALESCE(ANTES, 'null'), COALESCE(DEPOIS, 'null') "
                                            "FROM ALTERACOES_TESTE WHERE TABELA = ? ORDER BY ID"));
        st.bind(0, fb::Value(tabela));
        st.execute();
        QStringList l;
        while (st.fetch())
            l << QStringLiteral("%1:%2:%3>%4")
                     .arg(st.value(0).toStringOrEmpty(), st.value(1).toStringOrEmpty(), st.value(2).toStringOrEmpty(),
                          st.value(3).toStringOrEmpty());
        return l;
    }

    // Called after a test has stored its lines, it leaves alteracoes to show just what happens
    // from then on.
    void limparAlteracoes() { sql(QStringLiteral("DELETE FROM ALTERACOES_TESTE")); }

    // Not part of SetUp: the script changes the database only for a test that calls this.
    void alteracaoDeElemento()
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contabil/alteracao_elemento.sql"));
    }

    // One run of the 2026 module on partition 3 with the given files selected.
    // `falhar` sets the failure the test triggers inject ("FALHAR_DISCRI", value).
    void rodar(const QString& tipo, const QString& mes, const QStringList& arquivos, const QString& subpasta,
               const QString& entidade = QStringLiteral("1"), const QPair<QString, QString>& falhar = {})
    {
        fb::Attachment att(db.params());
        if (!falhar.first.isEmpty()) {
            fb::Transaction tr(att);
            // USER_SESSION variables belong to the connection and outlive the commit, so the
            // triggers see the value only because the run below uses this same attachment.
            tr.queryValue(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', ?, ?) FROM RDB$DATABASE"),
                          {falhar.first, falhar.second});
            tr.commit();
        }
        rodada.ambiente.pathAplic = aplic;
        rodada.ambiente.dataMovDiario = dataMovDiario;
        // The request takes the entity before the month, the reverse of this method's own
        // parameters.
        fbtest::PedidoGeracao p{tipo, entidade, mes, arquivos};
        p.valores.insert(QStringLiteral("ZeroADireitaNaUnidade"), zeroADireita);
        p.particao = particao;
        rodada.rodar<TAnoDoValor<Ano2026>>(att, p, pasta.path(), subpasta);
        saida = rodada.saida;
    }

    QStringList achados() const
    {
        QStringList l;
        // The later arg calls fill the lowest place marker left, so linha lands in %4 and the last
        // two texts in %5 and %6.
        for (const TRegistroLog& r : log.Registros())
            l << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(r.erro, r.descricao, r.tipo).arg(r.linha).arg(r.problema, r.solucao);
        return l;
    }

    void compararComGabarito(const QString& gabaritos, const QStringList& arquivos)
    {
        for (const QString& a : arquivos) {
            SCOPED_TRACE(a.toStdString());
            // Only the expected text is trimmed, so a written file with blanks or a line break at
            // either end does not match.
            const QByteArray esperado
                = ler(ORVEK_DADOS_TESTE("/contabil/") + gabaritos + QLatin1Char('/') + a + QStringLiteral(".XML")).trimmed();
            // Ends the whole comparison, not just this file, since matching against an empty text
            // would prove nothing.
            ASSERT_FALSE(esperado.isEmpty());
            EXPECT_EQ(ler(saida + a + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
        }
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    // Read by rodar alone; a test changes it before the run.
    int particao = 3; // the partition the runs read and repair
    // Empty until rodar has run; file names are appended to it directly, so it has to end with a
    // separator.
    QString saida;
    QString aplic;
    QString dataMovDiario = QStringLiteral("INICIAL");
    QString zeroADireita = QStringLiteral("N");
    fbtest::RodadaGeracao rodada;
    // Like progresso, a reference into rodada and not a copy, so it shows what the run itself
    // recorded.
    TLogGeracao& log = rodada.log;
    TGravadorProgresso& progresso = rodada.progresso;
};

inline const char* Caixa = "11111010100";
inline const char* Deposito = "21881010100";

} // namespace contabilteste
