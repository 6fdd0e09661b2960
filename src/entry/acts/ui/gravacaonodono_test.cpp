// A screen's save that fails mid-way inside work its caller has open on the connection (a
// transaction with a row of its own): the screen shows the engine's reason, writes nothing and
// keeps what was typed; cancelling the screen afterwards leaves the caller's transaction and
// its row alone, for the caller to commit.
#include "entry/acts/ui/frmconselhomunicipal.h"
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frminscdiv_locreceita.h"
#include "entry/acts/ui/frmldorisco.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"

#include <QTemporaryDir>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_gravacaonodono {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

class GravacaoNoDono;

struct CasoDono
{
    const char* nome;
    const char* tabela; // where the save is made to fail
    const char* evento; // "INSERT" or "UPDATE"
    // the screen opened and its save tried; the dataset whose rows must stay as typed
    std::function<TClientDataSet*(GravacaoNoDono&)> grava;
    std::function<void(GravacaoNoDono&)> cancela;
    const char* conferencia; // the screen's rows as the database has them afterwards
    const char* esperado;
    bool mantem = true;             // what was typed stays pending (an import drops what it could not store)
    const char* palavras = nullptr; // the screen's own words after the reason
};

void PrintTo(const CasoDono& c, std::ostream* os)
{
    *os << c.nome;
}

class GravacaoNoDono : public BaseCadastro, public ::testing::WithParamInterface<CasoDono>
{
public:
    using BaseCadastro::clica;
    using BaseCadastro::conn;
    using BaseCadastro::digita;
    using BaseCadastro::escolhe;

    void SetUp() override
    {
        BaseCadastro::SetUp();
        ASSERT_TRUE(pasta.isValid());
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')"));
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 1, 1, '21', '2026')"));
        // the active debt: the court's modality table and one inscription with its revenue
        DataPacket p({PacketField("MBDA_CODIGO", PacketFieldType::String, 2),
                      PacketField("MBDA_DESCRICAO", PacketFieldType::String, 60)});
        p.setValue(p.appendRow(), "MBDA_CODIGO", QStringLiteral("5"));
        savePacketFile(p, pasta.path() + QStringLiteral("/MODALIDADE_BAIXA_DIVIDA_ATIVA.XML"));
        exec(QStringLiteral(
            "INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, NOMRE, TIPO) VALUES (4, '1112.50.0.1.00.00.00.00', '11125001', 'IPTU', 'A')"));
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_INSCDIVTRIB (DB, CODIGO, EMPRESA, DATACADASTRO, DATAINSCRICAO, ANOREF, CODRE, VALOR, TIPO) "
            "VALUES (4, 10, 1, DATE '2026-01-10', DATE '2026-01-10', '2025', '1112.50.0.1.00.00.00.00', 500.00, '2')"));
        receitaSalva = PesquisaReceitaDivida();
        PesquisaReceitaDivida() = [](QWidget*) -> LinhaPesquisa { return std::nullopt; };
        // the council and its chains
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI, "
            "NOME_CONSELHO) VALUES (4, 2, 1, '05', '04-Deliberativo', DATE '2026-02-01', '21', '2026', 'B')"));
        // the budget guidelines' fiscal risks the import reads
        exec(QStringLiteral("INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (4, 1, 'DEMANDAS JUDICIAIS', "
                            "1000.00, 'ACOMPANHAR OS PROCESSOS')"));
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        inscricao.reset();
        conselho.reset();
        riscos.reset();
        cadeias.reset();
        PesquisaReceitaDivida() = receitaSalva;
        BaseCadastro::TearDown();
    }

    std::unique_ptr<TFrmInscDiv> inscricao;
    std::unique_ptr<TFrmConselhoMunicipal> conselho;
    std::unique_ptr<TFrmLdoRisco> riscos;
    MensagemRecorder rec;
    std::unique_ptr<CadeiasTDM> cadeias;
    QTemporaryDir pasta;
    FuncaoPesquisaReceita receitaSalva;

    QPushButton* botao(QWidget& t, const char* nome) { return t.findChild<QPushButton*>(QString::fromLatin1(nome)); }
    QLineEdit* membro(const char* campo) { return qobject_cast<QLineEdit*>(conselho->controleMembro(QLatin1String(campo))); }
    QComboBox* comboMembro(const char* campo)
    {
        return qobject_cast<QComboBox*>(conselho->controleMembro(QLatin1String(campo)));
    }

    // Every row of the query, seen from a connection of its own (only what was committed).
    QString linhas(const QString& sql)
    {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        fb::Statement st(tr, sql);
        st.execute();
        QStringList r;
        while (st.fetch()) {
            QStringList v;
            for (const fb::Value& x : st.row())
                v << (x.isNull() ? QStringLiteral("-") : x.toString());
            r << v.join(u'|');
        }
        return r.join(u';');
    }
};

const CasoDono kCasos[] = {
    {"InscricaoDaDivida", "ZOVEV_INSCDIVTRIB", "UPDATE",
     [](GravacaoNoDono& f) -> TClientDataSet* {
         const QString p = f.pasta.path() + QLatin1Char('/');
         f.inscricao = std::make_unique<TFrmInscDiv>(TipoDivida::Tributaria, *f.conn, [p] { return p; });
         f.inscricao->show();
         f.clica(f.botao(*f.inscricao, "BtnAlterar"));
         f.digita(f.inscricao->edit(QStringLiteral("DbValor")), QStringLiteral("777,00"));
         f.clica(f.botao(*f.inscricao, "BtnGrava"));
         return &f.inscricao->inscricoes();
     },
     [](GravacaoNoDono& f) { f.clica(f.inscricao->btnFechar()); }, "SELECT CODIGO, VALOR FROM ZOVEV_INSCDIVTRIB", "10|500.00"},
    {"MembroDoConselho", "ZOVEV_CONSMEMBRO", "INSERT",
     [](GravacaoNoDono& f) -> TClientDataSet* {
         f.conselho = std::make_unique<TFrmConselhoMunicipal>(f.cadeias->cds(QStringLiteral("CdsConselho")),
                                                              f.cadeias->cds(QStringLiteral("CdsMembro")),
                                                              f.cadeias->cds(QStringLiteral("CdsReuniao")), *f.conn);
         f.conselho->show();
         f.conselho->setPastaTemporaria(f.pasta.path());
         EXPECT_TRUE(f.conselho->dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(2)));
         f.conselho->DBGrid1CellClick();
         f.conselho->BtnIncluirMembroClick();
         f.digita(f.membro("NUMDOCUMENTO"), QStringLiteral("12/2019"));
         f.escolhe(f.conselho->CbServidor(), 0);
         f.digita(f.membro("CPF"), QStringLiteral("2044"));
         f.digita(f.membro("NOME"), QStringLiteral("Carlos"));
         f.escolhe(f.comboMembro("TIPO_MEMBRO"), 2);
         f.digita(f.membro("DATAVIGENCIA"), QStringLiteral("31122026"));
         f.digita(f.membro("REPRESENTATIVIDADE"), QStringLiteral("Secretaria"));
         f.escolhe(f.comboMembro("TIPODOCUMENTO"), 1);
         f.digita(f.membro("DATADOCUMENTO"), QStringLiteral("03042026"));
         EXPECT_FALSE(f.conselho->BtnConfirmaMembroClick());
         return &f.conselho->CdsMembro();
     },
     [](GravacaoNoDono& f) { f.conselho->BtnCancelarMembroClick(); }, "SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO", "0"},
    {"ImportacaoDosRiscosFiscais", "ZOVEV_LDORISCO", "INSERT",
     [](GravacaoNoDono& f) -> TClientDataSet* {
         f.riscos
             = std::make_unique<TFrmLdoRisco>(f.cadeias->cds(QStringLiteral("CdsRisco")), *f.conn, [] { return QString(); });
         f.riscos->show();
         f.rec.responde(MsgResultado::Sim);
         f.clica(f.riscos->btnImportar());
         return f.riscos->dataSet();
     },
     [](GravacaoNoDono&) {}, "SELECT COUNT(*) FROM ZOVEV_LDORISCO", "0", false, "Erro ao Importar Dados !!!"},
};

TEST_P(GravacaoNoDono, FalhaNoMeioNaoDesfazOTrabalhoDoDono)
{
    const CasoDono& c = GetParam();
    exec(QStringLiteral("CREATE EXCEPTION E_GRAVACAO_TESTE 'Falha provocada no meio da gravação'"));
    exec(QStringLiteral("CREATE TRIGGER T_GRAVACAO_TESTE FOR %1 BEFORE %2 AS BEGIN EXCEPTION E_GRAVACAO_TESTE; END")
             .arg(QLatin1String(c.tabela), QLatin1String(c.evento)));
    // the caller's work: its own transaction on the connection, with a row of its own
    conn->startTransaction();
    TFDQuery dono(conn.get());
    dono.execSQL(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) "
                                "VALUES (4, 77, 1, '77', '2026')"));

    TClientDataSet* ds = c.grava(*this);
    ASSERT_TRUE(ds);
    EXPECT_TRUE(rec.textos().join(u'|').contains(QStringLiteral("Falha provocada no meio da gravação")))
        << rec.textos().join(u'|').toStdString();
    if (c.palavras) {
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.palavras));
    }
    if (c.mantem) {
        EXPECT_TRUE(ds->state() != DsState::Browse || ds->hasChanges()) << "what was typed stays on the screen";
    }
    EXPECT_EQ(linhas(QString::fromLatin1(c.conferencia)).toStdString(), std::string(c.esperado));

    c.cancela(*this);
    ASSERT_TRUE(conn->inTransaction()) << "the caller's transaction is the caller's to end";
    conn->commit();
    EXPECT_EQ(linhas(QStringLiteral("SELECT LEI_NUMERO FROM ZOVEV_LEI WHERE CODIGO = 77")), QStringLiteral("77"));
    EXPECT_EQ(linhas(QString::fromLatin1(c.conferencia)).toStdString(), std::string(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Telas, GravacaoNoDono, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoDono>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace teste_gravacaonodono
