// What the generation form decides without widgets: file lists, subfolders,
// saved choices, the option record, the checks before a run on a real
// database, duplicate removal and the bids' sent marks.
#include "generation/partidageracao.h"

#include "support/mensagensteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/tipocarga.h"
#include "generation/framework/errogeracao.h"
#include "generation/licitacoestemp.h"
#include "generation/y2025/dmarqs2025.h"
#include "app/shared/ini.h"
#include "support/anexocontabilclienteteste.h"
#include "platform/fb/script.h"

#include <QDir>

#include <algorithm>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_partidageracao {

using namespace PartidaGeracao;

namespace {

// Records the statements and fails the ones that contain a given text.
class BaseGravadora : public IBaseGeracao
{
public:
    // Queries answer with an empty result and leave no trace in the lists, so the code under test
    // sees no rows and `comandos` holds the executed statements alone.
    TResultadoConsulta Consultar(const QString&, const QVariantList& = {}) override { return {}; }
    // The statement is recorded before the failure check, so one that throws still shows in
    // `comandos`. The tests rely on this to count a failed update among the statements tried.
    void Executar(const QString& sql, const QVariantList& p = {}) override
    {
        comandos << sql;
        parametros << p;
        // The empty check has to come first: `contains` is true for an empty text, so without it a
        // recorder with `falhar` unset would fail on its first statement.
        if (!falhar.isEmpty() && sql.contains(falhar))
            throw std::runtime_error("falha");
    }
    // Grows in step with `parametros`: the statement at index i ran with the values at index i.
    QStringList comandos;
    QList<QVariantList> parametros;
    // A case-sensitive piece of the SQL to fail on. It is matched against every statement, so a
    // text that fits several statements fails each of them, not just the first.
    QString falhar;
};

// The count catches a file added or dropped; the flag check catches a name the option record does
// not know. A file without its flag could be offered on the form but not carried into the run.
TEST(ArquivosDoTipoTest, ListsPerLoadTypeAndExercise)
{
    struct Caso
    {
        QString tipo, exercicio;
        int quantidade;
    };
    // The two types listed for both years are there because their lists differ: contracts have 23
    // files in 2025 and 18 in 2026, the closing 5 and 28.
    const QList<Caso> casos = {
        {"PEÇAS DE PLANEJAMENTO", "2026", 36}, {"CARGA INICIAL", "2026", 21},        {"CARGA MENSAL", "2026", 99},
        {"DECRETO LEGISLATIVO", "2026", 2},    {"CARGA ESPECIAL DO PPA", "2026", 1}, {"CARGA DE ENVIO IMEDIATO", "2026", 32},
        {"CONTRATO E CONVENIO", "2025", 23},   {"CONTRATO E CONVENIO", "2026", 18},  {"PATRIMONIO", "2026", 21},
        {"ENCERRAMENTO", "2025", 5},           {"ENCERRAMENTO", "2026", 28},
    };
    for (const Caso& c : casos) {
        const QStringList l = ArquivosDoTipo(c.tipo, c.exercicio);
        EXPECT_EQ(l.size(), c.quantidade) << c.tipo.toStdString() << " " << c.exercicio.toStdString();
        // every offered file has its selection flag in the option record
        for (const QString& n : l)
            EXPECT_TRUE(TOpcoesGeracao::DefineCampo(TiposCarga::Prefixo(c.tipo) + n)) << n.toStdString();
    }
    // An unknown load type gives an empty list, not an exception.
    EXPECT_TRUE(ArquivosDoTipo("OUTRA", "2026").isEmpty());
}

// The 2025 exercise is offered, for each load type, the files its module runs,
// in character order; an exercise without a module of its own the nearest newer
// layout's, and one after the newest the newest's.
TEST(ArquivosDoTipoTest, AnExerciseIsOfferedItsLayoutYearsLists)
{
    // Against the 2026 counts above, the initial load has 16 files instead of 21 and the monthly
    // one 96 instead of 99, so a lookup that ignored the year would fail here.
    const QList<QPair<QString, int>> contagens2025 = {{"PEÇAS DE PLANEJAMENTO", 36},
                                                      {"CARGA INICIAL", 16},
                                                      {"CARGA MENSAL", 96},
                                                      {"DECRETO LEGISLATIVO", 2},
                                                      {"CARGA ESPECIAL DE DADIRE DE GOVERNO", 1},
                                                      {"CARGA ESPECIAL DO PPA", 1},
                                                      {"CARGA ESPECIAL DA LDO", 1},
                                                      {"CARGA ESPECIAL DA LOA", 1},
                                                      {"CARGA DE ENVIO IMEDIATO", 32},
                                                      {"CONTRATO E CONVENIO", 23},
                                                      {"PATRIMONIO", 21},
                                                      {"ENCERRAMENTO", 5}};
    for (const auto& [tipo, quantidade] : contagens2025) {
        // The blanks around the year are deliberate: " 2025 " must find the same layout as "2025".
        const QStringList l = ArquivosDoTipo(tipo, " 2025 ");
        EXPECT_EQ(l.size(), quantidade) << tipo.toStdString();
        EXPECT_TRUE(std::is_sorted(l.begin(), l.end())) << tipo.toStdString();
        // The dispatch table is in the order the module runs its files, while the form's list is
        // in character order, so the tags are sorted before comparing. Comparing whole lists also
        // catches a tag that appears twice. A type missing from the table would give no tags,
        // which the counts above rule out as a match.
        QStringList despachados;
        for (const TItemDespacho& i : Ano2025().despacho.value(tipo))
            despachados << i.tag;
        std::sort(despachados.begin(), despachados.end());
        EXPECT_EQ(l, despachados) << tipo.toStdString();
    }
    EXPECT_EQ(ArquivosDoTipo("ENCERRAMENTO", "2025"),
              QStringList({"DOCUMENTO_DIVERSO", "DOCUMENTO_DIVERSO_PUBLICACAO", "LANCAMENTO_CONTABIL_DIARIO_TCE",
                           "MOVIMENTO_CONTA_CONTABIL_ZOVEV", "SALDO_CONTA_CONTABIL_ZOVEV"}));
    // Names that tell the years apart: RPPS_APORTE_PERIODICO is monthly in 2026 but not in 2025,
    // so serving the newest list for 2025 fails here even if the counts were to agree.
    EXPECT_TRUE(ArquivosDoTipo("CARGA MENSAL", "2025").contains("CONTA_BANCARIA_INATIVA"));
    EXPECT_FALSE(ArquivosDoTipo("CARGA MENSAL", "2025").contains("CONTA_BANCARIA_REATIVADA"));
    EXPECT_FALSE(ArquivosDoTipo("CARGA MENSAL", "2025").contains("RPPS_APORTE_PERIODICO"));
    EXPECT_TRUE(ArquivosDoTipo("CARGA MENSAL", "2026").contains("RPPS_APORTE_PERIODICO"));

    // How a year finds its layout: 2023 goes up to 2024, 2018 and 2019 go up to 2020, and 2027,
    // with nothing newer to go to, falls back to 2026. Each offered type is checked, since the
    // lists are kept per type.
    for (const QString& tipo : TiposDeGeracao()) {
        EXPECT_EQ(ArquivosDoTipo(tipo, "2023"), ArquivosDoTipo(tipo, "2024")) << tipo.toStdString();
        // An exercise older than every built layout is offered the oldest one's lists.
        EXPECT_EQ(ArquivosDoTipo(tipo, "2018"), ArquivosDoTipo(tipo, "2020")) << tipo.toStdString();
        // The exercise 2019 is written in the 2020 layout.
        EXPECT_EQ(ArquivosDoTipo(tipo, "2019"), ArquivosDoTipo(tipo, "2020")) << tipo.toStdString();
        EXPECT_EQ(ArquivosDoTipo(tipo, "2027"), ArquivosDoTipo(tipo, "2026")) << tipo.toStdString();
    }
    // Keeps the equalities above meaningful: they would also hold if the year were ignored and one
    // list served them all.
    EXPECT_NE(ArquivosDoTipo("CARGA INICIAL", "2026"), ArquivosDoTipo("CARGA INICIAL", "2025"));
    // A 2024 exercise is offered the 2024 lists: its initial load sends the contributions due
    // and the periodic contributions' inscriptions, not the restatement.
    const QStringList inicial2024 = ArquivosDoTipo("CARGA INICIAL", "2024");
    // One more than the 16 of 2025, so 2024 is not served by the 2025 initial load, although its
    // monthly list is the same as that of 2025.
    EXPECT_EQ(inicial2024.size(), 17);
    EXPECT_TRUE(inicial2024.contains("RPPS_CONTRIB_PREVID_DEVIDO"));
    EXPECT_TRUE(inicial2024.contains("RPPS_APORTE_PERIODICO_INSCRIC"));
    EXPECT_FALSE(inicial2024.contains("RPPS_CONTRIB_PREVID_ATUAL_MULT"));
    EXPECT_EQ(ArquivosDoTipo("CARGA MENSAL", "2024"), ArquivosDoTipo("CARGA MENSAL", "2025"));
}

TEST(SubpastaTest, MonthlyTypesCarryTheTwoDigitMonth)
{
    // Expected paths are built with the program's own separator, so the test does not depend on
    // the platform. The result ends in a separator, so a file name can be appended directly.
    const QString s = Separador();
    EXPECT_EQ(SubpastaExecucao("CARGA MENSAL", "03 - MARÇO"), "CARGA MENSAL (03)" + s);
    EXPECT_EQ(SubpastaExecucao("CONTRATO E CONVENIO", "12 - DEZEMBRO"), "CONTRATO E CONVENIO (12)" + s);
    EXPECT_EQ(SubpastaExecucao("PATRIMONIO", "01 - JANEIRO"), "PATRIMONIO (01)" + s);
    // A type without a month gets no parentheses at all; an empty month must not leave "()" in the
    // folder name.
    EXPECT_EQ(SubpastaExecucao("ENCERRAMENTO", ""), "ENCERRAMENTO" + s);
    EXPECT_EQ(SubpastaExecucao("PEÇAS DE PLANEJAMENTO", ""), "PEÇAS DE PLANEJAMENTO" + s);
}

TEST(EscolhasTest, DefaultsAndRoundTripKeepOtherKeys)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("TCEMTPARAM.INI");
    // The file does not exist yet, so these are the defaults of a first start: reading a missing
    // file must neither fail nor leave fields unset.
    TEscolhas padrao = LerEscolhas(ini);
    EXPECT_EQ(padrao.tipoArquivo, 2);
    EXPECT_EQ(padrao.referencia, -1);
    EXPECT_EQ(padrao.entidade, 0);
    EXPECT_EQ(padrao.dataMovDiario, "INICIAL");
    EXPECT_TRUE(padrao.caminho.isEmpty());

    {
        // The inner block matters: `f` is closed, and its buffer written to disk, when it ends.
        // Without that, the save below could read an empty or partial file and the check on the
        // kept keys would prove nothing.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[ZOVEV]\r\nDATAMOVDIARIO=FINAL\r\nOUTRA=C:\\X\\Y\r\n");
    }
    // `dataMovDiario` is not set here, yet FINAL is expected back from the file further down:
    // saving the choices must leave that key as it stands.
    TEscolhas e;
    e.caminho = "C:\\ZEVA\\XML\\";
    e.tipoArquivo = 9;
    e.dataTempestivo = "15/03/2026";
    e.referencia = 2;
    e.entidade = 1;
    // The second and third paths are not part of `TEscolhas`. They end up in CAMINHOVISUAL and
    // ULTIMOCAMINHOGERADO, which is why they are read back through the INI class below and not
    // through `LerEscolhas`.
    ASSERT_TRUE(GravarEscolhas(ini, e, "C:\\ZEVA\\XML\\CONTRATO E CONVENIO (03)\\", "C:\\OLD\\X\\"));
    const TEscolhas lido = LerEscolhas(ini);
    EXPECT_EQ(lido.caminho, e.caminho);
    EXPECT_EQ(lido.tipoArquivo, 9);
    EXPECT_EQ(lido.dataTempestivo, "15/03/2026");
    EXPECT_EQ(lido.referencia, 2);
    EXPECT_EQ(lido.entidade, 1);
    EXPECT_EQ(lido.dataMovDiario, "FINAL");
    orvek::ini::IniFile f(ini);
    f.load();
    EXPECT_EQ(f.readString("ZOVEV", "CAMINHOVISUAL"), "C:\\ZEVA\\XML\\CONTRATO E CONVENIO (03)\\");
    EXPECT_EQ(f.readString("ZOVEV", "ULTIMOCAMINHOGERADO"), "C:\\OLD\\X\\");
    // A key the form knows nothing about survives the save, backslashes included, so the file is
    // updated and not rewritten from the form's fields.
    EXPECT_EQ(f.readString("ZOVEV", "OUTRA"), "C:\\X\\Y");
}

TEST(OpcoesTest, RecordAsARunHandsItOver)
{
    struct Caso
    {
        QString tipo, mes, ano, mesEsperado, diaEsperado;
    };
    // A monthly type takes the month's two digits and its last day: February 2024 gives 29 because
    // 2024 is a leap year, April gives 30. The closing uses month 13 with day 00, and a type
    // without a month gives 00 for both.
    const QList<Caso> casos = {
        {"CARGA MENSAL", "02 - FEVEREIRO", "2024", "02", "29"},
        {"PATRIMONIO", "04 - ABRIL", "2026", "04", "30"},
        {"ENCERRAMENTO", "", "2026", "13", "00"},
        {"CARGA ESPECIAL DO PPA", "", "2026", "00", "00"},
    };
    for (const Caso& c : casos) {
        const auto [mes, dia] = MesDiaDaExecucao(c.tipo, c.mes, c.ano);
        EXPECT_EQ(mes, c.mesEsperado) << c.tipo.toStdString();
        EXPECT_EQ(dia, c.diaEsperado) << c.tipo.toStdString();
    }

    TEntradaOpcoes e;
    e.tipo = "CARGA DE ENVIO IMEDIATO";
    e.entidade = "1";
    e.pathXml = "/tmp/x/CARGA DE ENVIO IMEDIATO/";
    e.ano = "2026";
    // Entered with slashes and handed on with dots, "15.03.2026", the day-first form that Firebird
    // reads as a date and that the checks before a run also take.
    e.dataEnvio = "15/03/2026";
    e.comAssinatura = "S";
    // The sense is turned round on the way: the form says whether to write with records, the
    // option says whether to write without them, so "N" here becomes "S" in GerarSemRegistros.
    e.comRegistro = "N";
    e.situacoes = "1000000000001";
    e.dtEdital = true;
    // The blank after ORGAO is deliberate: the name must be trimmed before the "Ime-" prefix is
    // put on, or the flag would be set under a name that nobody looks up.
    e.arquivos = {{"PROCESSO_LICITATORIO", true}, {"ORGAO ", false}};
    const TOpcoesGeracao o = PreencherOpcoes(e);
    EXPECT_EQ(o.Valor("TIPOARQ"), "CARGA DE ENVIO IMEDIATO");
    EXPECT_EQ(o.Valor("MES"), "00");
    EXPECT_EQ(o.Valor("DIA"), "00");
    EXPECT_EQ(o.Valor("DTEMP"), "15.03.2026");
    EXPECT_EQ(o.Valor("GerarSemRegistros"), "S");
    EXPECT_EQ(o.Valor("GerarAssinatura"), "S");
    // This value and the next one are not set in the entry above; the record supplies them itself.
    EXPECT_EQ(o.Valor("ZeroADireitaNoProjetoAtividade"), "S");
    EXPECT_EQ(o.Valor("TratarEmpenhoGlobal"), "N");
    EXPECT_EQ(o.Valor("Situacoes"), "1000000000001");
    EXPECT_EQ(o.Valor("DtEdital"), "S");
    // A flag has three states: chosen, offered but not chosen, and not part of this load type.
    // `Flag` tells the last two apart by returning false for one and no value for the other, so a
    // reader must not treat an empty result as a plain "no".
    EXPECT_EQ(o.Flag("Ime-PROCESSO_LICITATORIO"), std::optional<bool>(true));
    EXPECT_EQ(o.Flag("Ime-ORGAO"), std::optional<bool>(false));
    EXPECT_FALSE(o.Flag("Mes-ORGAO").has_value()); // other load types stay empty
}

// A failure of the system under the run reaches the user in Portuguese, with the
// system's own text kept after it; the run's own messages are already the user's.
TEST(TextoFalhaGeracaoTest, SystemFailuresAreToldInPortugueseWithTheirOwnTextAfter)
{
    // Joins the Portuguese text to the system's own. The lost-connection case below is the one
    // that ends without it: its message is expected to stand alone.
    const QString descricao = QStringLiteral("\r\rDescrição do problema: \r");
    const QString permissao = QStringLiteral("Sem permissão de acesso ao arquivo ou ao banco de dados.\r\r"
                                             "Verifique as permissões ou contate o administrador.");
    // The second row has a path before the known phrase, so the phrase must be looked for inside
    // the message and not compared with the whole of it. The last row matches no known phrase and
    // gets the general text.
    struct Caso
    {
        std::string sistema;
        QString esperado;
    } casos[] = {
        {"Operation not permitted", permissao + descricao + QStringLiteral("Operation not permitted")},
        {"/saida/ORGAO.XML: Permission denied", permissao + descricao + QStringLiteral("/saida/ORGAO.XML: Permission denied")},
        {"No space left on device", QStringLiteral("Não há espaço livre no disco.\r\rLibere espaço no disco e tente novamente.")
                                        + descricao + QStringLiteral("No space left on device")},
        {"Error reading data from the connection.",
         QStringLiteral("A conexão com o banco de dados foi perdida.\r\rVerifique a rede e o servidor e tente novamente.")},
        {"std::bad_alloc",
         QStringLiteral("Falha inesperada na geração dos arquivos.") + descricao + QStringLiteral("std::bad_alloc")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoFalhaGeracao(std::runtime_error(c.sistema)), c.esperado) << c.sistema;
    // The exception's type decides: an `ErroGeracao` passes through unchanged, without the general
    // sentence or the description added to a plain `runtime_error`.
    EXPECT_EQ(TextoFalhaGeracao(ErroGeracao(QStringLiteral("Pasta de destino não informada."))),
              QStringLiteral("Pasta de destino não informada."));
}

// Bid 42 of entity 1, as the bid picker's row hands it to the save.
TLicitacaoTemp licitacao42()
{
    TLicitacaoTemp l;
    l.EMPRESA = 1;
    l.NUMLIC = 42;
    return l;
}

// The expected sequence is four triggers off, the two updates, four triggers on. Switching them on
// again has to happen after a failure too, or the bid tables would stay without their triggers for
// every other user of the database.
TEST(GatilhosTest, TriggersEndActiveAndValuesAreBoundEvenWhenAnUpdateFails)
{
    MensagemRecorder rec;
    BaseGravadora base;
    // The blank after CADLIC picks the second update: "UPDATE CADLICITACAO SET" does not contain
    // this text, so the first update goes through and the failure comes between the two tables.
    base.falhar = "UPDATE CADLIC SET";
    TLicitacaoTemp l = licitacao42();
    l.DTENVIO_TCE = QDate(2026, 3, 15);
    // A value with a quote in it, which would change the statement if it were pasted into the SQL.
    // Below, the text must be missing from the statement and present, unchanged, among its
    // parameters.
    l.ENVIOTCE = "N' OR 1=1 --";
    EXPECT_FALSE(LicitacoesTemp::GravarEnvio(base, l));
    // Asserted, not just expected, because the lines below index up to 9 and `at` past the end
    // would stop the whole test program.
    ASSERT_EQ(base.comandos.size(), 10) << base.comandos.join("\n").toStdString();
    // Trigger i is switched off at position i and on again at 6 + i: four statements off and two
    // updates come before the first one on.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(base.comandos.at(i), QString("ALTER TRIGGER %1 INACTIVE;").arg(GatilhosLicitacao().at(i)));
        EXPECT_EQ(base.comandos.at(6 + i), QString("ALTER TRIGGER %1 ACTIVE;").arg(GatilhosLicitacao().at(i)));
    }
    EXPECT_TRUE(base.comandos.at(4).startsWith("UPDATE CADLICITACAO SET"));
    EXPECT_TRUE(base.comandos.at(5).startsWith("UPDATE CADLIC SET"));
    EXPECT_FALSE(base.comandos.at(5).contains("OR 1=1"));
    // The order follows the statement's markers: send date, mark, bid number, entity. Swapping the
    // last two would still run, but would address another bid.
    EXPECT_EQ(base.parametros.at(5), (QVariantList{QDate(2026, 3, 15), l.ENVIOTCE, qint64(42), qint64(1)}));
    // the engine's reason comes before the request to try again
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_TRUE(rec.at(0).texto.contains("falha")) << rec.at(0).texto.toStdString();
    EXPECT_EQ(rec.ultima().texto, "Erro no processo de gravação do registro.\rTente Novamente!");
}

// The third of the four triggers refuses. The first two are restored, the third is not because it
// never went off, and the fourth is never touched. No update may run with a trigger still active,
// so the save gives up before reaching the tables.
TEST(GatilhosTest, ATriggerThatCannotBeSwitchedOffChangesNothingAndSaysWhy)
{
    MensagemRecorder rec;
    BaseGravadora base;
    // INACTIVE is part of the text so that just the switching off fails; the statement that
    // switches the same trigger on would still pass.
    base.falhar = "TBU_CADLIC_BLOQUEIO INACTIVE";
    TLicitacaoTemp l = licitacao42();
    EXPECT_FALSE(LicitacoesTemp::GravarEnvio(base, l));
    // the two switched off go on again; no update ran
    EXPECT_EQ(base.comandos,
              (QStringList{"ALTER TRIGGER TBU_CADLICITACAO_BLOQUEIO INACTIVE;", "ALTER TRIGGER TBU_CADLICITACAO INACTIVE;",
                           "ALTER TRIGGER TBU_CADLIC_BLOQUEIO INACTIVE;", "ALTER TRIGGER TBU_CADLICITACAO_BLOQUEIO ACTIVE;",
                           "ALTER TRIGGER TBU_CADLICITACAO ACTIVE;"}));
    // One message here, not the two of a failed update: this one already carries the engine's
    // reason.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não foi possível desativar o gatilho TBU_CADLIC_BLOQUEIO das licitações; "
                                                 "nenhuma alteração foi feita.\r\rMotivo: falha"));
}

// Googletest builds a new fixture for each test, so each starts with a new database and an empty
// message recorder. Tests that name generated keys, such as 3 or 5, depend on that.
class PartidaBancoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = geracaotest::AnexoContabilComCliente(db);
        base = std::make_unique<TBaseGeracaoFb>(*att);
        // A borrowed pointer: `base` stays the owner and must live as long as `amb` is used.
        amb.base = base.get();
        // Builds the partition condition from the table alias and the connecting word. Alias "C"
        // with "AND" gives " AND C.DB = 1 ": the word fills the first marker and the alias the
        // second. The blanks at both ends let it be pasted into the middle of a statement.
        amb.filtraDB = [](const QString& alias, const QString& c) { return QStringLiteral(" %1 %2.DB = 1 ").arg(c, alias); };
    }
    // Each statement gets a transaction of its own and is committed at once. The checks read in
    // other transactions, and Firebird does not show them uncommitted rows; changes to tables also
    // take effect at the commit.
    void sql(const QString& s)
    {
        fb::Transaction tr(*att);
        tr.execute(s);
        tr.commit();
    }
    // A bid of partition 1 for the bid picker: its process, object, notice date and kind.
    void licitacao(int empresa, int numlic, const char* proclic, const char* objeto, const char* data, const char* comp)
    {
        // The numbers fill the two lowest markers one after the other, then the four texts go in
        // together, so a "%" inside a text is not taken for a marker. The texts are pasted between
        // quotes and not bound, so they must not contain a quote themselves.
        sql(QStringLiteral("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP) VALUES (1, %1, %2, '%3', "
                           "'%4', '%5', '%6')")
                .arg(empresa)
                .arg(numlic)
                .arg(QString::fromUtf8(proclic), QString::fromUtf8(objeto), QString::fromUtf8(data), QString::fromUtf8(comp)));
    }
    // A publication of bid `numlic`: its date, hour and type.
    void publicacao(int numlic, const char* data, const char* hora, int tipo)
    {
        sql(QStringLiteral("INSERT INTO PUBLICLIC (DB, NUMLIC, DTPUB, HORAPUB, TIPOPUB) VALUES (1, %1, '%2', '%3', %4)")
                .arg(numlic)
                .arg(QString::fromLatin1(data), QString::fromLatin1(hora))
                .arg(tipo));
    }
    // The order of these members matters, because they are destroyed from last to first: the query
    // layer goes before the connection it uses, and the connection before its database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    TAmbientePartida amb;
    MensagemRecorder rec;
};

TEST_F(PartidaBancoTest, DeductionChecksOnlyForACityHall)
{
    // This call must also stay silent: the count of one message after the next call covers both.
    EXPECT_TRUE(VerificarDeducoes(amb, "0002")); // council: no check
    EXPECT_FALSE(VerificarDeducoes(amb, "0001"));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.ultima().texto.startsWith("Receitas de Dedução não configurados no Orçamento."));
    // Three states in turn: no deduction row at all, a row without its court code, and a row with
    // it. The first two stop the run with different messages, so the user knows whether to
    // register the revenue or to complete it.
    sql("INSERT INTO RECORC_DEDUCOES (DB, CODRE, CODRE_REF, COD_TCE) VALUES (1, '9511', '9511', NULL)");
    EXPECT_FALSE(VerificarDeducoes(amb, "0001"));
    EXPECT_TRUE(rec.ultima().texto.startsWith("Receitas de Dedução não relacionadas com o Código do TCE."));
    sql("UPDATE RECORC_DEDUCOES SET COD_TCE = '1'");
    EXPECT_TRUE(VerificarDeducoes(amb, "0001"));
}

TEST_F(PartidaBancoTest, OutstandingCommitmentsListTheSecondMissingClassification)
{
    sql("INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, BALCO) VALUES (10, 1, 1, 1, '32110000')");
    // Of the three classification columns CATEC_ANT alone is empty, so the message has to be the
    // one for the economic category.
    sql("INSERT INTO DESPES (DB, FK_DESDIS, NEMPG, TPEM, CODLO_ANT, CATEC_ANT, CFPRO_ANT) VALUES (1, 10, 12, 'OR', 'X', NULL, 'X')");
    sql("INSERT INTO DESPES (DB, FK_DESDIS, NEMPG, TPEM, CODLO_ANT, CATEC_ANT, CFPRO_ANT) VALUES (1, 10, 45, 'OR', 'X', NULL, 'X')");
    // another partition's commitment is not this run's
    sql("INSERT INTO DESPES (DB, FK_DESDIS, NEMPG, TPEM, CODLO_ANT, CATEC_ANT, CFPRO_ANT) VALUES (2, 10, 99, 'OR', NULL, NULL, NULL)");
    EXPECT_FALSE(VerificarRestosAPagar(amb, "0001"));
    // Two commitments at fault give one message that lists both, not one message each.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, "Atenção");
    EXPECT_TRUE(rec.ultima().texto.startsWith("Existem Empenhos de Restos à Pagar sem a Categoria Econômica"));
    EXPECT_TRUE(rec.ultima().texto.contains("Empenhos => 12, 45\r\rVerifique os Empenhos listados"));
}

TEST_F(PartidaBancoTest, LedgerTotalsCompareRoundedAmounts)
{
    sql("INSERT INTO RECDIS (DB, FICHA, EMPRESA) VALUES (1, 5, 1)");
    sql("INSERT INTO RECEIT (DB, FICHA, DTLAN, EXTRA, VAREC) VALUES (1, 5, '2026-01-01', 'N', 1234.50)");
    // The ledger side is credit minus debit: 1300.00 - 65.50 = 1234.50, equal to the revenue of
    // 1234.50 above, so the comparison passes.
    sql("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, CREDI, DEBIT) VALUES (1, 1, '2026-01-01', '4111', '10', 1300.00, 65.50)");
    EXPECT_TRUE(ConferirReceitasDiario(amb, "1", "01.01.2026", "01.01.2026"));
    // Adds 1000.00 to the ledger side, 1234.50 + 1000.00 = 2234.50, while the budget side stays at
    // 1234.50. Accounts beginning with 4 and with 9 thus both enter the total.
    sql("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, CREDI, DEBIT) VALUES (1, 1, '2026-01-01', '9111', '10', 1000.00, 0)");
    EXPECT_FALSE(ConferirReceitasDiario(amb, "1", "01.01.2026", "01.01.2026"));
    EXPECT_EQ(rec.ultima().texto.toStdString(),
              "Receitas orçamentárias lançadas no periodo não estão atualizadas no diário Razão.\rEfetue novamente no "
              "diário razão os lançamentos de rotina do periodo!\r\r-----------TOTAL ORÇAMENTÁRIO DE "
              "RECEITAS------------------\rMÓDULO DADIRE           = 1.234,50\rMÓDULO DIÁRIO-APLIC = 2.234,50\r"
              "---------------------------------------------------------------------------");
    // Nothing on either side counts as equal, so a period without expenses does not stop the run.
    EXPECT_TRUE(ConferirDespesasDiario(amb, "1", "01.01.2026", "01.01.2026"));
    // commitments the ledger has and the budget has not
    sql("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, CREDI, DEBIT) VALUES (1, 1, '2026-01-01', '822210101', '10', 100.00, 0)");
    // The budget side has no row, and a SQL sum over no rows is null. It must be taken as zero and
    // shown as 0,00; if the null were left in the comparison, the missing 100.00 could go
    // unnoticed.
    EXPECT_FALSE(ConferirDespesasDiario(amb, "1", "01.01.2026", "01.01.2026"));
    EXPECT_EQ(rec.ultima().titulo, "Atenção");
    EXPECT_EQ(rec.ultima().texto.toStdString(),
              "Despesas orçamentárias (OR,GL,ES,AD,AN) lançadas no periodo não estão atualizadas no diário Razão. "
              "\rEfetue novamente no diário razão os lançamentos de rotina do periodo!\r\r-----------TOTAL "
              "ORÇAMENTÁRIO DE DESPESAS EMPENHADAS-------\rMÓDULO DADIRE           = 0,00\rMÓDULO DIÁRIO-APLIC = "
              "100,00\r---------------------------------------------------------------------------");
}

// The checks before a run read the session's municipality (partition 1) alone: another
// partition's deduction revenues neither stand in for missing ones nor stop the run with
// their own missing court code, and its revenues of the same budget line and day do not
// enter the totals compared with the ledger.
TEST_F(PartidaBancoTest, ChecksBeforeARunReadTheSessionsPartitionOnly)
{
    // The row is complete, court code included, but belongs to partition 2, so partition 1 must
    // still be told that it has none.
    sql("INSERT INTO RECORC_DEDUCOES (DB, CODRE, CODRE_REF, COD_TCE) VALUES (2, '9511', '9511', '1.7.1')");
    EXPECT_FALSE(VerificarDeducoes(amb, "0001"));
    EXPECT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.textos().join(" | ").startsWith("Receitas de Dedução não configurados no Orçamento."))
        << rec.textos().join(" | ").toStdString();
    sql("INSERT INTO RECORC_DEDUCOES (DB, CODRE, CODRE_REF, COD_TCE) VALUES (1, '9512', '9512', '1.7.2')");
    sql("INSERT INTO RECORC_DEDUCOES (DB, CODRE, CODRE_REF, COD_TCE) VALUES (2, '9513', '9513', NULL)");
    // Cleared so that the last check of this test covers every call from here on: none of them may
    // show a message.
    rec.limpa();
    EXPECT_TRUE(VerificarDeducoes(amb, "0001"));
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();

    sql("INSERT INTO RECDIS (DB, FICHA, EMPRESA) VALUES (1, 5, 1)");
    sql("INSERT INTO RECEIT (DB, FICHA, DTLAN, EXTRA, VAREC) VALUES (1, 5, '2026-01-01', 'N', 1234.50)");
    sql("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, CREDI, DEBIT) VALUES (1, 1, '2026-01-01', '4111', '10', 1234.50, 0)");
    sql("INSERT INTO RECDIS (DB, FICHA, EMPRESA) VALUES (2, 5, 1)");
    sql("INSERT INTO RECEIT (DB, FICHA, DTLAN, EXTRA, VAREC) VALUES (2, 5, '2026-01-01', 'N', 500.00)");
    sql("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, CREDI, DEBIT) VALUES (2, 1, '2026-01-01', '4111', '10', 700.00, 0)");
    EXPECT_TRUE(ConferirReceitasDiario(amb, "1", "01.01.2026", "01.01.2026"));
    // The same arrangement for expenses: 300.00 on both sides in partition 1, and 40.00 against
    // 90.00 in partition 2, so a leak would compare 340.00 with 390.00.
    sql("INSERT INTO DESDIS (DB, FICHA, EMPRESA) VALUES (1, 8, 1)");
    sql("INSERT INTO DESPES (DB, FICHA, DATAE, EXTRA, TPEM, VADEM) VALUES (1, 8, '2026-01-01', 'N', 'OR', 300.00)");
    sql("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, CREDI, DEBIT) VALUES (1, 1, '2026-01-01', '822210101', '10', 300.00, 0)");
    sql("INSERT INTO DESDIS (DB, FICHA, EMPRESA) VALUES (2, 8, 1)");
    sql("INSERT INTO DESPES (DB, FICHA, DATAE, EXTRA, TPEM, VADEM) VALUES (2, 8, '2026-01-01', 'N', 'OR', 40.00)");
    sql("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE, CREDI, DEBIT) VALUES (2, 1, '2026-01-01', '822210101', '10', 90.00, 0)");
    EXPECT_TRUE(ConferirDespesasDiario(amb, "1", "01.01.2026", "01.01.2026"));
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
}

TEST_F(PartidaBancoTest, PaymentsWithoutApportionmentStopTheRun)
{
    EXPECT_TRUE(VerificarPagamentos(amb, "0001", "01.03.2026", "31.03.2026"));
    // Paid on 10 March and so within the period, but with no apportionment row: the first of the
    // two messages. Entity "0001" and the March dates appear in it as 1 and 3, without leading
    // zeros.
    sql("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE) VALUES (1, 1, 7, 1, 'S', '2026-03-10', '2026-03-09')");
    EXPECT_FALSE(VerificarPagamentos(amb, "0001", "01.03.2026", "31.03.2026"));
    EXPECT_TRUE(rec.ultima().texto.startsWith(
        "Foram encontrados alguns pagamentos sem especificação do empenho!\rEmpresa: 1 e Mês: 3\r"));
    // The order number matches but the sequence does not, 2 against 1. The apportionment exists
    // but no longer fits the payment, so the message changes from missing to outdated. Matching by
    // order number alone would let this through.
    sql("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ) VALUES (1, 7, 2)");
    EXPECT_FALSE(VerificarPagamentos(amb, "0001", "01.03.2026", "31.03.2026"));
    EXPECT_EQ(rec.ultima().texto.toStdString(),
              "Foram encontrados alguns pagamentos desatualizados!\rEmpresa: 1 e Mês: 3\rEntre no módulo ziduze, no "
              "menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"8-Efetuar Rateio dos cheques p/ empenhos\"");
    sql("UPDATE RATEIO_PAGAMENTO SET ORDPGSEQ = 1");
    EXPECT_TRUE(VerificarPagamentos(amb, "0001", "01.03.2026", "31.03.2026"));
}

TEST_F(PartidaBancoTest, DuplicateDocumentsRemovedWithinEntityAndPartitionOnly)
{
    const char* linhas[] = {
        "(1, 1, '10', '2026', '03')", "(1, 1, '10', '2026', '03')", "(1, 1, '10', '2026', '03')",
        "(1, 2, '10', '2026', '03')", // other entity
        "(2, 1, '10', '2026', '03')", // other partition
        "(1, 1, '10', '2026', '04')", // other month
    };
    for (const char* l : linhas)
        sql(QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA) "
                           "VALUES ")
            + QString::fromLatin1(l));
    // No partition condition at all. The rows must then be told apart by their own DB value, or
    // the document of partition 2 would be removed as a copy of partition 1's.
    const TAmbientePartida semParticoes{base.get(), {}};
    // Six rows go in, three of them identical. Two are removed and four remain.
    EXPECT_EQ(RemoverDuplicadosDocDiversos(semParticoes), 2);
    // Ordered by the fourth column, the generated key, so the rows come back in the order they
    // were inserted: 3, 4, 5 and 6.
    const TResultadoConsulta r
        = base->Consultar("SELECT DB, EMPRESA, DD_MESCOMPETENCIA, PK_ZOVEV_DOCDIVERSOS FROM ZOVEV_DOCDIVERSOS ORDER BY 4");
    ASSERT_EQ(r.linhas.size(), 4);
    // the newest of the three duplicates survives; the other entity, partition and month stay
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(3)), "3");
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(2)), "03");
    EXPECT_EQ(TextoDoValor(r.linhas.at(1).at(1)), "2");
    EXPECT_EQ(TextoDoValor(r.linhas.at(2).at(0)), "2");
    EXPECT_EQ(TextoDoValor(r.linhas.at(3).at(2)), "04");
    // A second pass finds nothing: the removal leaves one row of each document and can be repeated
    // before every run.
    EXPECT_EQ(RemoverDuplicadosDocDiversos(semParticoes), 0);
}

TEST_F(PartidaBancoTest, DuplicateDocumentsOfAnotherPartitionAreLeftAsTheyWere)
{
    // Both municipalities hold the same document twice; the run of partition 2
    // cleans its own rows only.
    for (int particao : {1, 1, 2, 2, 2})
        sql(QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA) "
                           "VALUES (%1, 1, '10', '2026', '03')")
                .arg(particao));
    const TAmbientePartida particao2{
        base.get(), [](const QString& alias, const QString& c) { return QStringLiteral(" %1 %2.DB = 2 ").arg(c, alias); }};
    // Keys 1 and 2 belong to partition 1, and 3, 4 and 5 to partition 2. Removing 3 and 4 leaves
    // 5; the pair of partition 1 stays doubled, since this run has no business with it.
    EXPECT_EQ(RemoverDuplicadosDocDiversos(particao2), 2);
    const TResultadoConsulta r = base->Consultar("SELECT DB, PK_ZOVEV_DOCDIVERSOS FROM ZOVEV_DOCDIVERSOS ORDER BY 2");
    ASSERT_EQ(r.linhas.size(), 3);
    // partition 1's two rows as they were, partition 2's newest row
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(0)) + "/" + TextoDoValor(r.linhas.at(0).at(1)), "1/1");
    EXPECT_EQ(TextoDoValor(r.linhas.at(1).at(0)) + "/" + TextoDoValor(r.linhas.at(1).at(1)), "1/2");
    EXPECT_EQ(TextoDoValor(r.linhas.at(2).at(0)) + "/" + TextoDoValor(r.linhas.at(2).at(1)), "2/5");
    EXPECT_EQ(RemoverDuplicadosDocDiversos(particao2), 0);
}

TEST_F(PartidaBancoTest, SentMarksResetForTheEntityAndDateWithTriggersActiveAgain)
{
    // Three sent bids: the one to be cleared, one of another entity on the same day, and one of
    // the same entity a day later. Only the first may change.
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOTCE) VALUES (1, 1, 1, '2026-03-15', 'S')");
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOTCE) VALUES (1, 2, 2, '2026-03-15', 'S')");
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOTCE) VALUES (1, 1, 3, '2026-03-16', 'S')");
    sql("INSERT INTO CADLICITACAO (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOU_TCE) VALUES (1, 1, 1, '2026-03-15', 'S')");
    EXPECT_EQ(SituacaoEnvio(amb, "0001", "15.03.2026"), "SIM");
    EXPECT_TRUE(LimparEnvioLicitacoes(amb, "0001", "15.03.2026"));
    EXPECT_TRUE(rec.vazio());
    const TResultadoConsulta r = base->Consultar("SELECT NUMLIC, ENVIOTCE FROM CADLIC ORDER BY NUMLIC");
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(1)), "N");
    EXPECT_EQ(TextoDoValor(r.linhas.at(1).at(1)), "S");
    EXPECT_EQ(TextoDoValor(r.linhas.at(2).at(1)), "S");
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT ENVIOU_TCE FROM CADLICITACAO").linhas.at(0).at(0)), "N");
    EXPECT_EQ(SituacaoEnvio(amb, "0001", "15.03.2026"), QStringLiteral("NÃO"));
    // Counts the active triggers in Firebird's own catalogue. The prefix also covers the names
    // that begin with TBU_CADLICITACAO, and a null in the inactive column counts as active. Four
    // means that none was left switched off.
    const TResultadoConsulta g
        = base->Consultar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH 'TBU_CADLIC' "
                          "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0");
    EXPECT_EQ(TextoDoValor(g.linhas.at(0).at(0)), "4");
}

// The clearing of an already processed load changes both bid tables or neither.
TEST_F(PartidaBancoTest, AClearingThatFailsHalfWayChangesNeitherTableAndShowsTheEnginesReason)
{
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOTCE) VALUES (1, 1, 1, '2026-03-15', 'S')");
    sql("INSERT INTO CADLICITACAO (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOU_TCE) VALUES (1, 1, 1, '2026-03-15', 'S')");
    // The constraint accepts the existing 'S' and refuses the 'N' that the clearing writes, so the
    // update of this table fails inside the engine. Its name turns up in the engine's message,
    // which is how the test knows that the real reason was shown.
    sql("ALTER TABLE CADLICITACAO ADD CONSTRAINT CK_ENVIOU_TESTE CHECK (ENVIOU_TCE <> 'N')");
    EXPECT_FALSE(LimparEnvioLicitacoes(amb, "0001", "15.03.2026"));
    // Both tables must still read 'S', so the two updates have to share one transaction and be
    // undone together.
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT ENVIOTCE FROM CADLIC").linhas.at(0).at(0)), "S");
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT ENVIOU_TCE FROM CADLICITACAO").linhas.at(0).at(0)), "S");
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_TRUE(rec.at(0).texto.contains("CK_ENVIOU_TESTE")) << rec.at(0).texto.toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"));
    const TResultadoConsulta g
        = base->Consultar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH 'TBU_CADLIC' "
                          "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0");
    EXPECT_EQ(TextoDoValor(g.linhas.at(0).at(0)), "4");
}

// One database, two municipalities (the session's partition 1 and partition 2), the same
// entity code and send date: the sent mark the form shows, the clearing of an already
// processed load and the bid picker's rows are the session's partition's alone. Without
// partitions (no condition) every row counts, as before.
TEST_F(PartidaBancoTest, SentMarksAndPickedBidsKeepToTheSessionsPartition)
{
    // Hides the fixture's method of the same name and writes the bid to both tables. A null mark
    // becomes SQL NULL, meaning not sent yet, which is why the quotes are part of `e` and not of
    // the statement.
    const auto licitacao = [this](int particao, int numlic, const char* enviado) {
        const QString e = enviado ? QStringLiteral("'%1'").arg(QLatin1String(enviado)) : QStringLiteral("NULL");
        // Marker %2 appears three times and takes the bid number in each place: bid 2 gets process
        // 000002/26 and notice date 2026-02-02. The number must therefore be a single digit, or
        // the date would not be valid.
        sql(QStringLiteral("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, DTENVIO_TCE, ENVIOTCE) "
                           "VALUES (%1, 1, %2, '00000%2/26', 'obra', '2026-02-0%2', '2026-03-15', %3)")
                .arg(particao)
                .arg(numlic)
                .arg(e));
        sql(QStringLiteral("INSERT INTO CADLICITACAO (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOU_TCE) "
                           "VALUES (%1, 1, %2, '2026-03-15', %3)")
                .arg(particao)
                .arg(numlic)
                .arg(e));
    };
    // Gives a table's marks in one comparable line, such as "1=N 2=S"; a mark still null shows as
    // "2=". Table and column names cannot be bound as parameters, so they are pasted into the SQL.
    const auto enviados = [this](const char* tabela, const char* coluna) {
        QStringList l;
        for (const auto& r : base->Consultar(QStringLiteral("SELECT NUMLIC, %2 FROM %1 ORDER BY NUMLIC")
                                                 .arg(QLatin1String(tabela), QLatin1String(coluna)))
                                 .linhas)
            l << TextoDoValor(r.at(0)) + QLatin1Char('=') + TextoDoValor(r.at(1)).trimmed();
        return l.join(QLatin1Char(' '));
    };
    const TAmbientePartida semParticao{base.get(), {}};
    struct Caso
    {
        const char* nome;
        const char* sessao; // the mark of the session's bid (partition 1); "-" for no bid that day
        const char* outra;  // the mark of partition 2's look-alike bid
        bool particionada;
        const char* situacao;
        const char* depoisDeLimpar; // NUMLIC=mark of CADLIC and CADLICITACAO after the clearing
        const char* listadas;       // NUMLIC of the picker's rows
    };
    // The last two rows hold the same data: the session's bid is sent and the other is not. With
    // partitions the answer is "SIM", since one bid counts; without them it is "NÃO", since a
    // single unsent bid is enough. A day without bids, as in the second row, is also "NÃO".
    const Caso casos[] = {
        {"both sent", "S", "S", true, "SIM", "1=N 2=S", "1"},
        {"only the other's sent", "-", "S", true, "NÃO", "2=S", ""},
        {"the session's sent, the other's not yet", "S", nullptr, true, "SIM", "1=N 2=", "1"},
        {"without partitions every bid counts", "S", nullptr, false, "NÃO", "1=N 2=N", "1 2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the bids of the previous one have to go first.
        sql("DELETE FROM CADLIC");
        sql("DELETE FROM CADLICITACAO");
        // Wrapped in a QByteArray to compare the characters: `!=` between two `const char*` would
        // compare addresses.
        if (QByteArray(c.sessao ? c.sessao : "") != "-")
            licitacao(1, 1, c.sessao);
        licitacao(2, 2, c.outra);
        const TAmbientePartida& a = c.particionada ? amb : semParticao;
        // The mark and the picker's rows are read before the clearing, which changes the marks
        // they are checked against.
        EXPECT_EQ(SituacaoEnvio(a, "0001", "15.03.2026").toStdString(), c.situacao);
        QStringList listadas;
        for (const TLicitacaoTemp& l : LicitacoesTemp::Carregar(*base, a.filtraDB, "1", false, 1))
            listadas << QString::number(l.NUMLIC);
        // The picker puts the newest notice first, which gives bid 2 before bid 1. Order is not
        // what this test is about, so the numbers are sorted before comparing.
        listadas.sort();
        EXPECT_EQ(listadas.join(QLatin1Char(' ')).toStdString(), c.listadas);
        // True in the second case as well, where the session has no bid that day: finding nothing
        // to clear is not a failure.
        EXPECT_TRUE(LimparEnvioLicitacoes(a, "0001", "15.03.2026"));
        EXPECT_EQ(enviados("CADLIC", "ENVIOTCE").toStdString(), c.depoisDeLimpar);
        EXPECT_EQ(enviados("CADLICITACAO", "ENVIOU_TCE").toStdString(), c.depoisDeLimpar);
    }
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
}

TEST_F(PartidaBancoTest, BidPickerRowsAndWrittenSendDate)
{
    // Bids 1 and 2 belong to entity 1 and bid 3 to entity 2, so the list for entity "1" has two
    // rows.
    licitacao(1, 1, "000123/26", "obra da praça", "2026-02-01", "1");
    licitacao(1, 2, "000124/26", "material", "2026-02-05", "9");
    licitacao(2, 3, "000125/26", "outra", "2026-02-06", "1");
    sql("INSERT INTO CADLICITACAO (DB, EMPRESA, NUMLIC, LICITACAO) VALUES (1, 1, 1, 'PP 12/2026')");
    publicacao(1, "2026-02-01", "08:00", 1);
    publicacao(1, "2026-02-20", "09:00", 5);
    const QList<TLicitacaoTemp> l = LicitacoesTemp::Carregar(*base, amb.filtraDB, "1", false, 1);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).NUMLIC, 2); // newest edital first
    EXPECT_EQ(l.at(0).COMP, "9 - OUTROS");
    EXPECT_EQ(l.at(0).TIPOPUB, QStringLiteral("### SEM PUBLICAÇÃO REGISTRADA ###"));
    EXPECT_EQ(l.at(1).LICIT, QStringLiteral("OBRA DA PRAÇA"));
    // With the flag false, the number is the process number up to the slash: "000123/26" gives
    // "000123". With it true, further down, the number comes from CADLICITACAO.
    EXPECT_EQ(l.at(1).NUMLICIT, "000123");
    EXPECT_EQ(l.at(1).COMP, QStringLiteral("1 - LICITAÇÃO ABERTA"));
    EXPECT_EQ(l.at(1).TIPOPUB, QStringLiteral("05 - HOMOLOGAÇÃO"));
    EXPECT_EQ(LicitacoesTemp::Carregar(*base, amb.filtraDB, "1", true, 1).at(1).NUMLICIT, "PP 12/2026");

    // Only the send date and the mark are changed on the copy; its entity and bid number, as
    // loaded, tell the save which rows to write.
    TLicitacaoTemp editado = l.at(1);
    editado.DTENVIO_TCE = QDate(2026, 3, 15);
    editado.ENVIOTCE = "N";
    EXPECT_TRUE(LicitacoesTemp::GravarEnvio(*base, editado));
    const TResultadoConsulta r = base->Consultar("SELECT NUMLIC, DTENVIO_TCE, ENVIOTCE FROM CADLIC ORDER BY NUMLIC");
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(1)), "15/03/2026");
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(2)), "N");
    // Bids 2 and 3 keep an empty date: the save is limited to the chosen bid, not to the entity or
    // the day.
    EXPECT_TRUE(r.linhas.at(1).at(1).isNull());
    EXPECT_TRUE(r.linhas.at(2).at(1).isNull());
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT DTENVIO_TCE FROM CADLICITACAO").linhas.at(0).at(0)), "15/03/2026");
}

// The latest publication of a bid is the latest by date and hour; a database whose
// publications keep no hour orders them by date alone, and the list still comes.
TEST_F(PartidaBancoTest, BidPickerTakesTheLatestPublicationByHourWhereTheDatabaseKeepsIt)
{
    licitacao(1, 1, "000123/26", "obra", "2026-02-01", "1");
    // The rows are arranged so that no shortcut works. The right one is inserted first, so taking
    // the last inserted fails; 09:00 on the same day needs the hour to be told apart; and 18:00 on
    // an earlier day would win if the hour were compared before the date.
    publicacao(1, "2026-02-20", "16:00", 5);
    publicacao(1, "2026-02-20", "09:00", 2);
    publicacao(1, "2026-02-01", "18:00", 1);
    const QList<TLicitacaoTemp> comHora = LicitacoesTemp::Carregar(*base, amb.filtraDB, "1", false, 1);
    ASSERT_EQ(comHora.size(), 1);
    EXPECT_EQ(comHora.at(0).TIPOPUB, QStringLiteral("05 - HOMOLOGAÇÃO"));

    // Declared before the connections that use it, so it is destroyed after them.
    fbtest::TempDatabase semHora;
    {
        fb::Attachment attSemHora(semHora.params());
        geracaotest::aplicarContabil(attSemHora);
        // The column has to be dropped and committed before the inserts, because Firebird applies
        // a table change at the commit. The two publications fall on different days, so the date
        // alone settles which is the latest.
        fb::runScript(attSemHora,
                      QStringLiteral("ALTER TABLE PUBLICLIC DROP HORAPUB; COMMIT;"
                                     "INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP) "
                                     "VALUES (1, 1, 1, '000123/26', 'obra', '2026-02-01', '1');"
                                     "INSERT INTO PUBLICLIC (DB, NUMLIC, DTPUB, TIPOPUB) VALUES (1, 1, '2026-02-20', 5);"
                                     "INSERT INTO PUBLICLIC (DB, NUMLIC, DTPUB, TIPOPUB) VALUES (1, 1, '2026-02-01', 1);"
                                     "COMMIT;"));
    }
    // A new connection, opened after the one that changed the table has closed with the block
    // above.
    fb::Attachment attBase(semHora.params());
    TBaseGeracaoFb baseSemHora(attBase);
    const QList<TLicitacaoTemp> semColuna = LicitacoesTemp::Carregar(baseSemHora, amb.filtraDB, "1", false, 1);
    ASSERT_EQ(semColuna.size(), 1);
    EXPECT_EQ(semColuna.at(0).TIPOPUB, QStringLiteral("05 - HOMOLOGAÇÃO"));
}

} // namespace

} // namespace teste_partidageracao
