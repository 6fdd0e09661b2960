// The boxes users met that took what they are not: each screen opened from the program's start
// and its manual-entry list on the demo's partition (1), the value typed as a user types it, and
// what Confirmar says and the table holds afterwards, written here from the screens' layouts and
// the demo's rows.
#include "support/acoesjornadateste.h"
#include "support/inscricaodividateste.h"
#include "support/sessaoprogramateste.h"

#include "support/mensagensteste.h"
#include "support/qstringprintteste.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/frmpesquisarbase.h"
#include "app/ui/modoformulario.h"
#include "entry/acts/ui/frminscdiv.h"
#include "entry/pension/ui/anexosrn.h"
#include "tools/ui/editorgrade.h"
#include "entry/pension/ui/frmrppsdocumento.h"
#include "docflow/anexodigital.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadascasos {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// The lookups the screens ask for, cancelled and counted; the program's own dialog again at the end.
class CancelaPesquisas
{
public:
    CancelaPesquisas() : m_anterior(PesquisaCadastro())
    {
        PesquisaCadastro() = [this](const PedidoPesquisa& p, QWidget*) -> LinhaPesquisa {
            pedidos << p.titulo;
            return std::nullopt;
        };
    }
    ~CancelaPesquisas() { PesquisaCadastro() = m_anterior; }
    QStringList pedidos;

private:
    FuncaoPesquisa m_anterior;
};

// The revenue lookups the screen asks for, cancelled and counted; the program's own at the end.
class ContaPesquisasReceita
{
public:
    ContaPesquisasReceita() : m_anterior(PesquisaReceitaDivida())
    {
        PesquisaReceitaDivida() = [this](QWidget*) -> LinhaPesquisa {
            ++pedidas;
            return std::nullopt;
        };
    }
    ~ContaPesquisasReceita() { PesquisaReceitaDivida() = m_anterior; }
    int pedidas = 0;

private:
    FuncaoPesquisaReceita m_anterior;
};

class JornadaCasos : public ::testing::Test, protected fbtest::AcoesDeJornada
{
protected:
    JornadaCasos()
    {
        fbtest::OpcoesInstalacao o;
        o.debugDB = QStringLiteral("1");
        inst = std::make_unique<fbtest::InstalacaoPrograma>(o);
    }
    static TFrmCadastroPrev* cadastro(QDialog& t) { return qobject_cast<TFrmCadastroPrev*>(&t); }
    // The edit of the window bound to the field.
    static QLineEdit* campo(QWidget& t, const char* nome)
    {
        for (QLineEdit* ed : t.findChildren<QLineEdit*>())
            if (ed->property(kPropriedadeCampo).toString() == QLatin1String(nome))
                return ed;
        return nullptr;
    }
    QStringList linhas(const QString& tabela) const { return inst->linhas(QStringLiteral("SELECT * FROM ") + tabela); }
    // A PDF file of the user's, to attach.
    QString pdf(const QString& nome)
    {
        const QString caminho = m_pdfs.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 " + nome.toUtf8());
        return caminho;
    }

    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    QTemporaryDir m_pdfs;
    MensagemRecorder rec;
};

} // namespace

// 18.07: a month 13 and a year with a letter O are refused by name; no PDF name is proposed from
// them; the row is stored only with a real month and year, under the name they give.
TEST_F(JornadaCasos, ReservaRecusaMesEAnoQueNaoSaoEONomeDoPdfSoComValoresAceitos)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_RPPS_RESERVA"));
    const QString pdf = this->pdf(QStringLiteral("reserva.pdf"));
    QStringList depoisDasRecusas;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmRPPSReserva");
        ASSERT_TRUE(t);
        auto* p = qobject_cast<TFrmRPPSDocumento*>(t.get());
        ASSERT_TRUE(p);
        p->anexos().anexo(0).escolheArquivo = [pdf] { return pdf; };
        clica(p->btnAlterar());
        digita(campo(*t, "MES"), QStringLiteral("13"));
        EXPECT_EQ(campo(*t, "MES")->text(), QStringLiteral("13"));
        rec.limpa();
        EXPECT_FALSE(p->anexos().anexo(0).EscolherArquivo()) << "no name from a month 13";
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Mês: 13 não é um mês de 01 a 12!"));
        EXPECT_EQ(campo(*t, "NOMEARQ")->text(), QStringLiteral("RESC_202601_00001.PDF"));
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Mês: 13 não é um mês de 01 a 12!"));
        digita(campo(*t, "MES"), QStringLiteral("07"));
        digita(campo(*t, "ANO"), QStringLiteral("2O26"));
        EXPECT_EQ(campo(*t, "ANO")->text(), QStringLiteral("2O26")) << "the letter stays, to be refused by name";
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Ano: 2O26 não é um ano de quatro dígitos!"));
        EXPECT_EQ(QApplication::focusWidget(), campo(*t, "ANO"));
        depoisDasRecusas = linhas(QStringLiteral("ZOVEV_RPPS_RESERVA"));
        digita(campo(*t, "ANO"), QStringLiteral("2026"));
        rec.limpa();
        ASSERT_TRUE(p->anexos().anexo(0).EscolherArquivo()) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(campo(*t, "NOMEARQ")->text(), QStringLiteral("RESC_202607_00001.PDF"));
        rec.limpa();
        clica(p->btnConfirma());
        EXPECT_FALSE(p->btnConfirma()->isEnabled()) << rec.textos().join(" | ").toStdString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(depoisDasRecusas, antes);
    EXPECT_EQ(inst->linhas(QStringLiteral("SELECT MES, ANO, NOMEARQ FROM ZOVEV_RPPS_RESERVA WHERE CODIGO = 3601")),
              QStringList{QStringLiteral("07|2026|RESC_202607_00001.PDF")});
}

// 19.02: a bond code no bond has is refused by name after Tab, and "ab26" as the year stays as
// typed to be refused, never stored as 26.
TEST_F(JornadaCasos, CustodianteRecusaTituloInexistenteEAnoComLetras)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_RPPS_TITULO_CUSTO"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        CancelaPesquisas pesquisas;
        auto t = tela(principal, "TFrmRPPSTitulo_Custodiante");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        clica(p->btnIncluir());
        digita(campo(*t, "CODIGOTITULO"), QStringLiteral("9999"));
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_FALSE(rec.vazio());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Título Público: código 9999 não cadastrado!"));
        digita(campo(*t, "CODIGOTITULO"), QStringLiteral("3601"));
        digita(campo(*t, "ANO"), QStringLiteral("ab26"));
        EXPECT_EQ(campo(*t, "ANO")->text(), QStringLiteral("ab26"));
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_FALSE(rec.vazio());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Ano: ab26 não é um ano de quatro dígitos!"));
        clica(p->btnFechar());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_RPPS_TITULO_CUSTO")), antes);
}

// 15.04: the header's month 13 is refused by name with the screen's "!!!"; nothing is stored.
TEST_F(JornadaCasos, JustificativaRecusaMes13)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_NAOENVIO"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmJustificativaNaoEnvio");
        ASSERT_TRUE(t);
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnIncluir")));
        digita(campo(*t, "EMPRESA"), QStringLiteral("1"));
        digita(campo(*t, "ANO"), QStringLiteral("2026"));
        digita(campo(*t, "MES"), QStringLiteral("13"));
        rec.limpa();
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnConfirmar")));
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Mês: 13 não é um mês de 01 a 12!!!"));
        EXPECT_TRUE(t->findChild<QPushButton*>(QStringLiteral("BtnConfirmar"))->isEnabled());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_NAOENVIO")), antes);
}

// 03.00: a month and year typed in part is refused as incomplete; the law's number and year,
// typed one after the other, open no lookup when the law exists.
TEST_F(JornadaCasos, BancoNaoOficialMesAnoIncompletoELeiDeDuasCaixas)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_BCONOF"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        CancelaPesquisas pesquisas;
        auto t = tela(principal, "TFrmBcoNOficial");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        clica(p->btnIncluir());
        digita(campo(*t, "MESANO"), QStringLiteral("03"));
        digita(campo(*t, "CODIGO_BANCO"), QStringLiteral("001"));
        // Enter goes from the law's number to its year, whose typing then waits for the user; the
        // law is looked for once both are typed
        campo(*t, "LEI_NUMERO")->setFocus();
        QTest::keyClicks(campo(*t, "LEI_NUMERO"), QStringLiteral("00045"));
        QTest::keyClick(campo(*t, "LEI_NUMERO"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), campo(*t, "ANOLEI"));
        EXPECT_TRUE(pesquisas.pedidos.isEmpty()) << pesquisas.pedidos.join(" | ").toStdString();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2026"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(campo(*t, "ANOLEI")->text(), QStringLiteral("2026"));
        digita(campo(*t, "EMPRESA"), QStringLiteral("1"));
        EXPECT_TRUE(pesquisas.pedidos.isEmpty()) << pesquisas.pedidos.join(" | ").toStdString();
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Mês/Ano incompleto!!!"));
        EXPECT_EQ(QApplication::focusWidget(), campo(*t, "MESANO"));
        clica(p->btnFechar());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_BCONOF")), antes);
}

// 18.15: Incluir puts the cursor in the investment; a row without one is refused by name.
TEST_F(JornadaCasos, RentabilidadeComecaNoInvestimentoENaoGravaSemEle)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_INVEST_RENTAB"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        CancelaPesquisas pesquisas;
        auto t = tela(principal, "TFrmRPPSInvestRentab");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        // the focus left in the percentage by an earlier record is no choice of the screen's
        clica(p->btnIncluir());
        EXPECT_EQ(QApplication::focusWidget(), campo(*t, "CODIGO"))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        digita(campo(*t, "PERCRENTAB"), QStringLiteral("3602"));
        clica(p->btnFechar());
        clica(p->btnIncluir());
        EXPECT_EQ(QApplication::focusWidget(), campo(*t, "CODIGO"));
        digita(campo(*t, "PERCRENTAB"), QStringLiteral("3602"));
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Investimento Obrigatório!"));
        EXPECT_EQ(QApplication::focusWidget(), campo(*t, "CODIGO"));
        clica(p->btnFechar());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_INVEST_RENTAB")), antes);
}

// 13.00: while the value box holds "12a3" the list shows the row's value as read, never a part
// of the text; Confirmar refuses it and nothing changes.
TEST_F(JornadaCasos, RiscoNaoMostraNaListaParteDoValorRecusado)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_LDORISCO"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmLdoRisco");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        // the demo's first risk, of 120.000,00
        ASSERT_TRUE(p->dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(1)));
        clica(p->btnAlterar());
        digita(campo(*t, "VALOR"), QStringLiteral("12a3"));
        EXPECT_EQ(campo(*t, "VALOR")->text(), QStringLiteral("12a3"));
        EXPECT_EQ(p->dataSet()->value(QStringLiteral("VALOR")).toString(), QStringLiteral("120000.00"))
            << "the list shows the row as read";
        rec.limpa();
        clica(p->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_TRUE(rec.ultima().texto.endsWith(QStringLiteral(": 12a3 não é um número válido!!!")))
            << rec.ultima().texto.toStdString();
        EXPECT_EQ(campo(*t, "VALOR")->text(), QStringLiteral("12a3"));
        clica(p->btnFechar());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_LDORISCO")), antes);
}

// 18.18: the demo's payment, altered and confirmed with nothing changed, is saved as it was: its
// agreement and law are in the demo.
TEST_F(JornadaCasos, PagamentoDoParcelamentoDoDemoGravadoSemMudar)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_RPPS_PARC_MOV"));
    ASSERT_EQ(antes.size(), 1);
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        CancelaPesquisas pesquisas;
        auto t = tela(principal, "TFrmRPPSParcMov");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        clica(p->btnAlterar());
        EXPECT_EQ(campo(*t, "PARC_NUMERO")->text(), QStringLiteral("00004/2026"));
        // through every box of the record, as a user checks them
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        rec.limpa();
        clica(p->btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        EXPECT_TRUE(pesquisas.pedidos.isEmpty()) << pesquisas.pedidos.join(" | ").toStdString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_RPPS_PARC_MOV")), antes);
}

// 02.03: an estimate is saved without a type of impact, as its layout allows.
TEST_F(JornadaCasos, EstimativaGravadaSemTipoDeImpacto)
{
    const QString pdf = this->pdf(QStringLiteral("estimativa.pdf"));
    const qint64 antes = inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LRF_ESTIMATIVA")).toInt64();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        CancelaPesquisas pesquisas;
        auto t = tela(principal, "TFrmEstimativa");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        auto* anexos = t->findChild<AnexosRN*>();
        ASSERT_TRUE(anexos);
        anexos->anexo(0).escolheArquivo = [pdf] { return pdf; };
        clica(p->btnIncluir());
        digita(campo(*t, "EMPRESA"), QStringLiteral("1"));
        digita(campo(*t, "DATA"), QStringLiteral("05032026"));
        digita(campo(*t, "ATO"), QStringLiteral("Portaria 12"));
        ASSERT_TRUE(anexos->anexo(0).EscolherArquivo());
        rec.limpa();
        clica(p->btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LRF_ESTIMATIVA")).toInt64(), antes + 1);
    EXPECT_EQ(inst->linhas(QStringLiteral("SELECT ATO, TIPO FROM ZOVEV_LRF_ESTIMATIVA WHERE ATO = 'Portaria 12'")),
              QStringList{QStringLiteral("Portaria 12|-")});
}

// 14.05: the planning document highlighted when the screen opens, then the one reached by the
// arrow key, shows its own type; Alterar and Confirmar with nothing changed keep the row's type.
TEST_F(JornadaCasos, DocumentoDoPlanoMostraEGuardaOTipoDaLinhaAtual)
{
    inst->executa(QStringLiteral(
        "INSERT INTO ZOVEV_PROC_LICIT_PLAN_DOCUMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, "
        "DTPUBLICSIT, SITUACAOFASE, TIPODOCUMENTO, NRODOCUMENTO, VEICCOUMUNIC, NOMEARQ) VALUES (1, 1, 1, 2026, 13, "
        "'2026-01-20', 1, '2026-01-25', 15, 0, '2/2026', 'DIÁRIO OFICIAL DE CONTAS', 'PLICPDOC_202603_00002.PDF')"));
    const QStringList antes = linhas(QStringLiteral("ZOVEV_PROC_LICIT_PLAN_DOCUMENTO"));
    ASSERT_EQ(antes.size(), 2);
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TfrmProcLicitPlanDocumento");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        auto* tipo = t->findChild<QComboBox*>(QStringLiteral("ComboTipoDoc"));
        ASSERT_TRUE(tipo);
        const auto tipoDaLinha = [&] {
            return p->dataSet()->value(QStringLiteral("TIPODOCUMENTO")).toInt() == 0 ? QStringLiteral("00 - ")
                                                                                     : QStringLiteral("01 - ");
        };
        EXPECT_TRUE(tipo->currentText().startsWith(tipoDaLinha())) << tipo->currentText().toStdString();
        p->grade()->setFocus();
        QTest::keyClick(p->grade(), Qt::Key_Down);
        ASSERT_EQ(p->dataSet()->recNo(), 1);
        EXPECT_TRUE(tipo->currentText().startsWith(tipoDaLinha())) << tipo->currentText().toStdString();
        clica(p->btnAlterar());
        rec.limpa();
        clica(p->btnConfirma());
        EXPECT_FALSE(p->btnConfirma()->isEnabled()) << rec.textos().join(" | ").toStdString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_PROC_LICIT_PLAN_DOCUMENTO")), antes);
}

// 18.17: Incluir puts the cursor in the entity, the record's first field.
TEST_F(JornadaCasos, ParcelamentoComecaNaEntidade)
{
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmRPPSParc");
        ASSERT_TRUE(t);
        TFrmCadastroPrev* p = cadastro(*t);
        ASSERT_TRUE(p);
        clica(p->btnIncluir());
        EXPECT_EQ(QApplication::focusWidget(), campo(*t, "EMPRESA"))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        clica(p->btnFechar());
    });
    EXPECT_EQ(codigo, 0);
}

// 09.01: while a write-off is added, no box of its inscription takes typing.
TEST_F(JornadaCasos, BaixaIncluidaSemCaixasDaInscricaoAbertas)
{
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmInscDivTrib");
        ASSERT_TRUE(t);
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnIncluirBaixa")));
        // the inscription's boxes, as the tax screen names them
        for (const char* c : {"DbEntidade", "DataCadastro", "DataInsc", "AnoRef", "CodRec", "DbValor"}) {
            auto* ed = t->findChild<QLineEdit*>(QLatin1String(c));
            ASSERT_TRUE(ed) << c;
            EXPECT_FALSE(ed->isEnabled() && !ed->isReadOnly()) << c;
        }
        EXPECT_FALSE(QApplication::focusWidget() == t->findChild<QLineEdit*>(QStringLiteral("DataCadastro")));
    });
    EXPECT_EQ(codigo, 0);
}

// 14.01: a quantity typed into its cell is stored by "Gravar"; "Fechar" then closes the screen,
// and reopened, a cell typed into takes what is typed.
TEST_F(JornadaCasos, QuantidadeDeAdesoesGravadaFechadaEDigitadaDeNovo)
{
    const auto quantidade = [&] {
        return inst->linhas(QStringLiteral("SELECT QTDEMAXADESOES FROM CADLIC WHERE DB = 1 AND REGISTROPRECO = 'S' "
                                           "ORDER BY EMPRESA, NUMLIC"));
    };
    ASSERT_FALSE(quantidade().isEmpty());
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        for (const char* valor : {"7", "9"}) {
            SCOPED_TRACE(valor);
            auto t = tela(principal, "TFrmCadastroLicitacao");
            ASSERT_TRUE(t);
            auto* g = qobject_cast<orvek::tools::TFrmEditorGrade*>(t.get());
            ASSERT_TRUE(g);
            QTableView* v = g->Dbxml;
            int coluna = -1;
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (v->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Qtde Max Adesões"))
                    coluna = c;
            ASSERT_GE(coluna, 0);
            const QModelIndex i = v->model()->index(0, coluna);
            v->setFocus();
            v->setCurrentIndex(i);
            // typing into the current cell opens its editor with the key, as a grid does
            QTest::keyClicks(v, QLatin1String(valor));
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(e && v->viewport()->isAncestorOf(e)) << "the key went nowhere";
            QTest::keyClick(e, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !v->indexWidget(i); }));
            EXPECT_EQ(v->model()->data(i, Qt::EditRole).toString(), QLatin1String(valor));
            rec.limpa();
            clica(g->BtnConfirma);
            EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Salvo com sucesso!")});
            t->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
            clica(g->BtnFechar);
            EXPECT_FALSE(t->isVisible()) << "Fechar closes the screen after Gravar";
            EXPECT_EQ(quantidade().value(0), QLatin1String(valor));
        }
    });
    EXPECT_EQ(codigo, 0);
}

// 09.01: the inscription's reference year and amount typed as none are named by Gravar with what
// the boxes hold, and nothing is stored.
TEST_F(JornadaCasos, InscricaoRecusaAnoEValorQueNaoSao)
{
    const QStringList antes = linhas(QStringLiteral("ZOVEV_INSCDIVTRIB"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmInscDivTrib");
        ASSERT_TRUE(t);
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnIncluir")));
        const struct
        {
            const char* caixa;
            const char* errado;
            const char* certo;
            const char* mensagem;
        } casos[] = {
            {"AnoRef", "2O26", "2026", "Campo Ano Ref.: 2O26 não é um ano de quatro dígitos!!!"},
            {"DbValor", "12a34,56", "1.234,56", "Campo Valor: 12a34,56 não é um número válido!!!"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caixa);
            auto* ed = t->findChild<QLineEdit*>(QLatin1String(c.caixa));
            ASSERT_TRUE(ed);
            digita(ed, QString::fromUtf8(c.errado));
            EXPECT_EQ(ed->text(), QString::fromUtf8(c.errado));
            rec.limpa();
            clica(t->findChild<QPushButton*>(QStringLiteral("BtnGrava")));
            ASSERT_FALSE(rec.vazio());
            EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.mensagem));
            digita(ed, QString::fromUtf8(c.certo));
        }
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(linhas(QStringLiteral("ZOVEV_INSCDIVTRIB")), antes);
}

// 09.02: the revenue typed as the demo's fines are kept (1.9.1.1.01.1.1, typed "19110111" in the
// box's mask) is found in the revenue table: leaving the box opens no lookup, the next keys go to
// the amount, and the inscription is stored with that revenue.
TEST_F(JornadaCasos, ReceitaDoDemoDigitadaNaoAbrePesquisaEAsTeclasSeguintesVaoAoValor)
{
    using fbtest::InscricaoNaoTributariaDigitada;
    ASSERT_TRUE(InscricaoNaoTributariaDigitada::novas(*inst).isEmpty());
    int pedidas = -1;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ContaPesquisasReceita pesquisas;
        auto t = tela(principal, "TFrmInscDivNTrib");
        ASSERT_TRUE(t);
        auto* insc = qobject_cast<TFrmInscDiv*>(t.get());
        ASSERT_TRUE(insc);
        InscricaoNaoTributariaDigitada::ateAReceita(*insc);
        // the revenue typed as the demo keeps its fines, left by Tab as a user leaves it
        QLineEdit* receita = insc->edit(QStringLiteral("CodRec"));
        ASSERT_TRUE(receita);
        receita->setFocus();
        QTest::keyClicks(receita, QStringLiteral("19110111"));
        QTest::keyClick(receita, Qt::Key_Tab);
        EXPECT_EQ(receita->text(), QStringLiteral("1911.01.1.1.00.00.00.00"));
        EXPECT_EQ(pesquisas.pedidas, 0);
        // the next keys are the amount's
        QLineEdit* valor = insc->edit(QStringLiteral("Valor"));
        ASSERT_TRUE(valor);
        EXPECT_EQ(QApplication::focusWidget(), valor);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500,00"));
        EXPECT_EQ(valor->text(), QStringLiteral("500,00"));
        InscricaoNaoTributariaDigitada::depoisDoValor(*insc);
        rec.limpa();
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnGravar")));
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        pedidas = pesquisas.pedidas;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(pedidas, 0);
    EXPECT_EQ(InscricaoNaoTributariaDigitada::novas(*inst),
              QStringList{QStringLiteral("1|2026-03-09|2026|1911.01.1.1.00.00.00.00|50000|MULTA DE TESTE|3501")});
}

} // namespace teste_jornadascasos
