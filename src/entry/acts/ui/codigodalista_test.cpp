// A code field whose lookup lists the valid codes, on three screens of a partitioned database
// (the session in partition 4, decoys in partition 5): a code the partition lacks opens the
// lookup when the field is left, the lookup cancelled leaves it typed, and Confirmar refuses
// it naming the field, keeps it on the screen and writes nothing; the partition's own code
// saves. And where the focus goes after a confirmed lookup.
#include "entry/acts/ui/frmconsorcio.h"
#include "entry/acts/ui/frmdividapublica.h"
#include "entry/acts/ui/frmdividasaldo.h"
#include "entry/acts/ui/frminscdiv.h"
#include "support/ambienteteste.h"
#include "support/basedividateste.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_codigodalista {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

class CodigoDaListaTest : public BaseDivida
{
protected:
    void SetUp() override
    {
        BaseDivida::SetUp();
        if (HasFatalFailure())
            return;
        tabela("TIPO_DIVIDA_PUBLICA.XML", "TDVPB_CODIGO", {"01", "02", "11"});
        tabela("TIPO_MOEDA.XML", "TMO_CODIGO", {"1"});
        tabela("BANCO.XML", "BCO_CODIGO", {"001"});
        for (const char* sql : {
                 "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')",
                 "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (5, 3, 'CAMARA DA OUTRA')",
                 "INSERT INTO ZOVEV_DIVIDAPUBLICA (DB, CODIGO, EMPRESA) VALUES (4, 7, 1)",
                 "INSERT INTO ZOVEV_DIVIDAPUBLICA (DB, CODIGO, EMPRESA) VALUES (5, 8, 1)",
                 "INSERT INTO DESFOR (DB, CODIF, NOME) VALUES (4, 5, 'BANCO DE FOMENTO')",
                 "INSERT INTO DESFOR (DB, CODIF, NOME) VALUES (5, 6, 'CREDOR DA OUTRA')",
                 "INSERT INTO CONTRATOS (DB, CODIGO) VALUES (4, '2026/01')",
             })
            exec(QLatin1String(sql));
        PesquisaInternaDivida() = [](const QString&, const QString&, QWidget*) -> LinhaPesquisa { return std::nullopt; };
    }
    // A field as the user leaves it: typed, then Tab (its exit check runs).
    static void sai(QLineEdit* ed, const QString& texto)
    {
        digita(ed, texto);
        Q_EMIT ed->editingFinished();
    }
    std::unique_ptr<TFrmDividaSaldo> saldo()
    {
        auto t
            = std::make_unique<TFrmDividaSaldo>(cadeias->cds(QStringLiteral("CdsSaldoDivida")), *conn, [] { return false; });
        t->show();
        return t;
    }
    std::unique_ptr<TFrmDividaPublica> divida() { return abreDivida(); }
};

// One screen of the table: how it opens, the field, its label, how the rest of the record is
// filled, the rows its save writes, and its codes.
struct Tela
{
    const char* nome;
    std::function<std::unique_ptr<TFrmCadastroPrev>()> abre;
    std::function<QLineEdit*(TFrmCadastroPrev&)> campo;
    const char* rotulo;
    std::function<void(TFrmCadastroPrev&)> preenche;
    const char* linhas;
    const char* daOutraParticao;
    const char* deNenhuma;
    const char* daParticao;
};

} // namespace

TEST_F(CodigoDaListaTest, CodigoQueAParticaoNaoTemEhRecusadoNoConfirmar)
{
    // the rest of a type-02 debt (law, creditor, no counterpart), as 12.01's checks want it
    auto preencheDivida = [](TFrmCadastroPrev& tela) {
        auto& t = static_cast<TFrmDividaPublica&>(tela);
        const std::pair<const char*, const char*> campos[] = {
            {"EMPRESA", "1"},
            {"TIPO", "02"},
            {"LEI", "12"},
            {"DTLEI", "10012026"},
            {"TIPOMOEDA", "1"},
            {"VALORAUTORIZADO", "1000"},
            {"VALORCONTRATADO", "900"},
            {"QTDPARCELA", "10"},
            {"VALORPARCELA", "90"},
            {"DTPRIMEIRAPARCELA", "10022026"},
            {"DATAINSC", "15012026"},
        };
        for (const auto& [campo, texto] : campos)
            digita(t.edit(QLatin1String(campo)), QLatin1String(texto));
        t.opcaoContrato(QStringLiteral("0"))->click();
    };
    const Tela telas[] = {
        {"12.02", [this]() -> std::unique_ptr<TFrmCadastroPrev> { return saldo(); },
         [](TFrmCadastroPrev& t) { return static_cast<TFrmDividaSaldo&>(t).edDivida(); }, "Dívida",
         [](TFrmCadastroPrev& tela) {
             auto& t = static_cast<TFrmDividaSaldo&>(tela);
             digita(t.edData(), QStringLiteral("31032026"));
             digita(t.edValor(), QStringLiteral("850,00"));
             digita(t.edParcelas(), QStringLiteral("9"));
         },
         "SELECT COUNT(*) FROM ZOVEV_DIVIDASALDO", "8", "99", "7"},
        {"12.01", [this]() -> std::unique_ptr<TFrmCadastroPrev> { return divida(); },
         [](TFrmCadastroPrev& t) { return static_cast<TFrmDividaPublica&>(t).edit(QStringLiteral("CODIF")); }, "Credor",
         preencheDivida, "SELECT COUNT(*) FROM ZOVEV_DIVIDAPUBLICA WHERE DB = 4", "6", "77", "5"},
        {"04.00",
         [this]() -> std::unique_ptr<TFrmCadastroPrev> {
             auto t = std::make_unique<TFrmConsorcio>(cadeias->cds(QStringLiteral("CdsConsorcio")), *conn);
             t->show();
             return t;
         },
         [](TFrmCadastroPrev& t) {
             return static_cast<QLineEdit*>(static_cast<TFrmConsorcio&>(t).controle(QStringLiteral("EMPRESA")));
         },
         "Entidade",
         [](TFrmCadastroPrev& tela) {
             auto& t = static_cast<TFrmConsorcio&>(tela);
             digita(static_cast<QLineEdit*>(t.controle(QStringLiteral("CODIGOMUNICIPIO"))), QStringLiteral("510340"));
             digita(static_cast<QLineEdit*>(t.controle(QStringLiteral("DATAINICIO"))), QStringLiteral("01012026"));
             digita(static_cast<QLineEdit*>(t.controle(QStringLiteral("DATAFIM"))), QStringLiteral("31122026"));
         },
         "SELECT COUNT(*) FROM ZOVEV_CONSORCIO", "3", "9", "1"},
    };
    for (const Tela& tela : telas) {
        for (const char* codigo : {tela.daOutraParticao, tela.deNenhuma}) {
            SCOPED_TRACE(std::string(tela.nome) + " " + codigo);
            MensagemRecorder rec;
            auto t = tela.abre();
            const qint64 antes = conta(QLatin1String(tela.linhas));
            clica(t->btnIncluir());
            tela.preenche(*t);
            QLineEdit* ed = tela.campo(*t);
            pedidos.clear();
            resposta.reset(); // the lookup cancelled
            sai(ed, QLatin1String(codigo));
            EXPECT_EQ(pedidos.size(), 1) << "leaving the field opens its lookup";
            EXPECT_EQ(ed->text(), QLatin1String(codigo));
            rec.limpa();
            clica(t->btnConfirma());
            EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Campo %1: código %2 não cadastrado!!!")
                                                    .arg(QString::fromUtf8(tela.rotulo), QLatin1String(codigo))});
            EXPECT_EQ(ed->text(), QLatin1String(codigo));
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget() : t->focusWidget(), ed);
            EXPECT_TRUE(t->btnConfirma()->isEnabled()) << "the screen stays in its edit";
            EXPECT_EQ(conta(QLatin1String(tela.linhas)), antes);
        }
        SCOPED_TRACE(std::string(tela.nome) + " " + tela.daParticao);
        MensagemRecorder rec;
        auto t = tela.abre();
        const qint64 antes = conta(QLatin1String(tela.linhas));
        clica(t->btnIncluir());
        tela.preenche(*t);
        pedidos.clear();
        sai(tela.campo(*t), QLatin1String(tela.daParticao));
        EXPECT_TRUE(pedidos.isEmpty());
        rec.limpa();
        clica(t->btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        EXPECT_EQ(conta(QLatin1String(tela.linhas)), antes + 1);
    }
}

namespace {

// The lookup as a modal window the user confirms with its button.
LinhaPesquisa ConfirmaModal(QWidget* dono, const QHash<QString, fb::Value>& linha)
{
    QDialog d(dono);
    auto* b = new QPushButton(QStringLiteral("Confirmar"), &d);
    QObject::connect(b, &QPushButton::clicked, &d, &QDialog::accept);
    QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return linha;
}

// The window active, as the user has it; the key goes to whatever has the focus.
void Ativa(QWidget* w)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    fbtest::DrenarEventos();
}

QString Foco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// 12.02: Tab leaves "Dívida" with a code of no debt, the lookup is confirmed: the chosen code is
// in the field, the focus is back in it, and the next Tab reaches the date, not a button.
TEST_F(CodigoDaListaTest, FocoDepoisDaPesquisaDoSaldo)
{
    PesquisaCadastro() = [](const PedidoPesquisa&, QWidget* dono) {
        return ConfirmaModal(dono, {{QStringLiteral("CODIGO"), fb::Value(qint64(7))}});
    };
    MensagemRecorder rec;
    auto t = saldo();
    Ativa(t.get());
    clica(t->btnIncluir());
    t->edDivida()->setFocus();
    QTest::keyClicks(t->edDivida(), QStringLiteral("99"));
    QTest::keyClick(t->edDivida(), Qt::Key_Tab);
    Ativa(t.get());
    EXPECT_EQ(t->edDivida()->text(), QStringLiteral("7"));
    EXPECT_EQ(Foco(), QStringLiteral("DBEdit4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Foco(), QStringLiteral("DataRef"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31032026"));
    EXPECT_EQ(t->edData()->text(), QStringLiteral("31/03/2026"));
}

// 12.01: the contract lookup confirmed from the contract field; Tab then goes to the date of
// inscription (the initial number, disabled for a contract, is passed over).
TEST_F(CodigoDaListaTest, FocoDepoisDaPesquisaDoContrato)
{
    const FuncaoPesquisaContrato salva = PesquisaContratoDivida();
    PesquisaContratoDivida() = [](QWidget* dono) {
        return ConfirmaModal(dono, {{QStringLiteral("CODIGO"), fb::Value(QStringLiteral("2026/01"))}});
    };
    MensagemRecorder rec;
    auto t = divida();
    Ativa(t.get());
    clica(t->btnIncluir());
    t->opcaoContrato(QStringLiteral("1"))->click();
    QLineEdit* contrato = t->edit(QStringLiteral("CONTRATO"));
    ASSERT_TRUE(contrato->isEnabled());
    contrato->setFocus();
    contrato->selectAll();
    QTest::keyClicks(contrato, QStringLiteral("999999"));
    QTest::keyClick(contrato, Qt::Key_Tab);
    Ativa(t.get());
    EXPECT_EQ(contrato->text(), QStringLiteral("2026/01"));
    EXPECT_EQ(Foco(), QStringLiteral("dbCONTRATO"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Foco(), QStringLiteral("dbDATAINSC"));
    PesquisaContratoDivida() = salva;
}

} // namespace teste_codigodalista
