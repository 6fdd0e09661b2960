// The "Fonte de Recurso" page of 18.10 and 18.17 with the RPPS control on, over a real database
// (MT): the STN complement offered from 2022 by the chart rules (for the agreement's own entity
// type on 18.17), kept in COMPFR_STN, and the searches of the rules layer behind the buttons.
#include "support/baserppsteste.h"
#include "entry/pension/devido.h"
#include "entry/pension/ui/fonterecursorpps.h"
#include "entry/pension/ui/frmrppsdevidopago.h"
#include "entry/pension/ui/frmrppsparc.h"

#include "app/dataset/cadeias.h"
#include "support/qstringprintteste.h"
#include "app/dataset/datasetmodel.h"
#include "app/ui/frmpesquisarbase.h"
#include "rules/chart/tpcasp.h"
#include "rules/sources/ui/localizavinculo.h"
#include "rules/sources/ui/ufontestn.h"
#include "rules/sources/ui/upesquisafon.h"
#include "rules/sources/verificacoescadastro.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QTableView>
#include <QTimer>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_fonterecursorpps {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// The chart rules read nothing from the databases for the complements.
class AcessoVazio : public orvek::rules::IPCASPDataAccess
{
public:
    orvek::rules::DadosConsulta ExecutaConsultaPCASP(const QString&, const QList<fb::Value>&) override { return {}; }
    orvek::rules::DadosConsulta ExecutaConsulta(const QString&, const QList<fb::Value>&) override { return {}; }
    orvek::rules::DadosConsulta ExecutaConsultaNaParticao(const QString&, int, const QList<fb::Value>&) override
    {
        return {};
    }
    void FechaConexoes() override {}
};

class FonteRecursoTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        BaseRpps::SetUp();
        exec(QStringLiteral("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (4, 'MT', '2024')"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (4, 1, 'PREFEITURA MUNICIPAL', '1')"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (4, 8, 'INSTITUTO DE PREVIDENCIA', '8')"));
        exec(QStringLiteral(
            "INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (4, 'DADIRE', 'CONTROLERPPS', 'S')"));
        exec(QStringLiteral("INSERT INTO RECDIS (DB, EMPRESA, CONTR_VARIACAO) VALUES (4, 8, 'C')"));
        exec(QStringLiteral(
            "INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME) VALUES (1, 4, '1.500', 'Recursos não Vinculados de Impostos')"));
        exec(QStringLiteral(
            "INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONGRUPODESC) VALUES (1, 4, '1', 'EXERCICIO CORRENTE')"));
        exec(QStringLiteral("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONGRUPODESC) VALUES (2, 4, '5', 'NENHUM')"));
        cadeias = std::make_unique<CadeiasTDM>(conn.get());

        fontesSalvas = ValidacaoFontes();
        ValidacaoFontesRPPS& v = ValidacaoFontes();
        v.carregaRegras = [] {};
        v.codigoFR = [](const QString&) { return true; };
        v.fonteSTN = [](const QString& c) { return c == QLatin1String("1.500"); };
        v.listaFonteSTN = [] { return QStringLiteral("'1.500'"); };
        v.exercicio = [this] { return ano; };
        v.complementoSTN = [this](orvek::rules::AlvoComplemento* alvo, const QString& fonte, int tipo) {
            ++perguntas;
            tipos.append(tipo);
            return orvek::rules::TPCASP::Create(QStringLiteral("MT"), QString::number(ano), std::make_shared<AcessoVazio>(), 4)
                ->CarregarComplementoFonteGeral(alvo, fonte, tipo);
        };
        v.validador = [this] {
            if (!verificacoes)
                verificacoes = std::make_unique<orvek::rules::TVerificacoesCadastro>(nullptr, QStringLiteral("1"), db.file(),
                                                                                     QString(), false, 4);
            return verificacoes.get();
        };
    }
    void TearDown() override
    {
        devido.reset();
        parc.reset();
        cadeias.reset();
        ValidacaoFontes() = fontesSalvas;
        verificacoes.reset();
        BaseRpps::TearDown();
    }
    void abreDevido()
    {
        devido = std::make_unique<TFrmRPPSDevidoPago>(cadeias->cds(QStringLiteral("CDSRPPSDevido")),
                                                      cadeias->cds(QStringLiteral("CDSRPPSPago")),
                                                      cadeias->cds(QStringLiteral("CDSRPPSDevidoAtual")), *conn);
        devido->show();
        devido->cbEntidade()->setCurrentIndex(devido->cbEntidade()->findText(QStringLiteral("0001 - PREFEITURA MUNICIPAL")));
    }
    void abreParc()
    {
        parc = std::make_unique<TFrmRPPSParc>(cadeias->cds(QStringLiteral("CdsRppsParc")), *conn);
        parc->show();
    }
    // The STN code typed and left, as the user does on the fund-source page.
    static void fonteSTN(FonteRecursoRPPS& f, const QString& codigo)
    {
        digita(f.ed(QStringLiteral("FONTE_STN")), codigo);
        QTest::keyClick(f.ed(QStringLiteral("FONTE_STN")), Qt::Key_Return);
    }
    // Each item's code, the part before its dash.
    static QStringList codigos(QComboBox* cb)
    {
        QStringList r;
        for (int i = 0; i < cb->count(); ++i)
            r << cb->itemText(i).section(QLatin1Char('-'), 0, 0);
        return r;
    }

    int ano = 2024;
    int perguntas = 0;
    QList<int> tipos;
    ValidacaoFontesRPPS fontesSalvas;
    std::unique_ptr<orvek::rules::TVerificacoesCadastro> verificacoes;
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmRPPSDevidoPago> devido;
    std::unique_ptr<TFrmRPPSParc> parc;
};

} // namespace

// 18.10 in 2024: source 1.500 of a body that is not the fund offers "0000" and the complements
// 1010, 1001 and 1002; the one chosen is saved with the due and shown again on Alterar.
TEST_F(FonteRecursoTest, DevidoOfereceGravaEMostraOComplemento)
{
    abreDevido();
    MensagemRecorder rec;
    devido->btnIncluir()->click();
    FonteRecursoRPPS& f = devido->fonte();
    EXPECT_FALSE(f.complementoVisivel()) << "no STN source yet";
    digita(devido->ed(QStringLiteral("EXERCICIO")), QStringLiteral("2026"));
    digita(devido->ed(QStringLiteral("MES")), QStringLiteral("3"));
    digita(devido->ed(QStringLiteral("SEQ")), QStringLiteral("1"));
    devido->tipoContribuicao()->button(2)->click();
    devido->paginas()->setCurrentIndex(2);
    fonteSTN(f, QStringLiteral("1.500"));
    ASSERT_TRUE(f.complementoVisivel()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(tipos, QList<int>{0}) << "the due screen asks for entity type 0";
    EXPECT_EQ(f.complemento()->itemText(0), QStringLiteral("0000-Não se Aplica"));
    EXPECT_EQ(codigos(f.complemento()), (QStringList{"0000", "1010", "1001", "1002"}));
    escolhe(f.complemento(), 2);
    devido->btnConfirma()->click();
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO WHERE EMPRESA = 1 AND TIPO_CONTRIBUICAO = 2 "
                                   "AND FONTE_STN = '1.500' AND COMPFR_STN = 1001")),
              1);

    // back to the list, then Alterar: the complement step runs with the stored source
    while (devido->paginas()->isTabVisible(1))
        devido->btnFechar()->click();
    devido->btnAlterar()->click();
    EXPECT_TRUE(f.complementoVisivel());
    EXPECT_TRUE(f.complemento()->currentText().startsWith(QStringLiteral("1001-")))
        << f.complemento()->currentText().toStdString();
}

// Before 2022 the rules are not asked and the complement stays hidden, on both screens; an STN
// source the exercise refuses runs no complement step either.
TEST_F(FonteRecursoTest, AntesDe2022ComplementoOculto)
{
    ano = 2021;
    abreDevido();
    MensagemRecorder rec;
    devido->btnIncluir()->click();
    fonteSTN(devido->fonte(), QStringLiteral("1.500"));
    EXPECT_FALSE(devido->fonte().complementoVisivel());
    devido.reset();

    abreParc();
    parc->btnIncluir()->click();
    digita(parc->ed(QStringLiteral("EMPRESA")), QStringLiteral("8"));
    fonteSTN(parc->fonte(), QStringLiteral("1.500"));
    EXPECT_FALSE(parc->fonte().complementoVisivel());
    EXPECT_EQ(perguntas, 0);

    ano = 2024;
    exec(QStringLiteral("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME) VALUES (2, 4, '1.999', 'Fora da lista')"));
    fonteSTN(parc->fonte(), QStringLiteral("1.999"));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Fonte STN inválida!"));
    EXPECT_EQ(perguntas, 0);
}

// 18.17 asks for the type of the agreement's own entity: the fund's agreement (type 8) is
// offered the fund's complements (1111 ...), the city hall's (type 1) only the general ones.
TEST_F(FonteRecursoTest, AcordoPedeOTipoDaSuaEntidade)
{
    abreParc();
    MensagemRecorder rec;
    parc->btnIncluir()->click();
    ASSERT_TRUE(parc->paginasRegistro()->isTabVisible(1));
    FonteRecursoRPPS& f = parc->fonte();
    struct Caso
    {
        const char* empresa;
        int tipo;
        QStringList codigos;
    } casos[] = {
        {"8", 8, {"0000", "1010", "1001", "1002", "1111", "1121", "1122", "1123", "1124", "1125", "1131", "1132",
                  "1141", "1151", "2111", "2121", "2122", "2123", "2124", "2125", "2131", "2132", "2141", "2151"}},
        {"1", 1, {"0000", "1010", "1001", "1002"}},
    };
    for (const Caso& c : casos) {
        tipos.clear();
        digita(parc->ed(QStringLiteral("EMPRESA")), QString::fromLatin1(c.empresa));
        fonteSTN(f, QStringLiteral("1.500"));
        EXPECT_EQ(tipos, QList<int>{c.tipo}) << c.empresa;
        EXPECT_EQ(codigos(f.complemento()), c.codigos) << c.empresa;
        EXPECT_TRUE(f.complementoVisivel()) << c.empresa;
    }
    escolhe(f.complemento(), 1);
    EXPECT_EQ(parc->dataSet()->value(QStringLiteral("COMPFR_STN")).toInt64(), 1010);
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
}

// Leaving a field reads its description by the typed value; on 18.17 a value its catalogue
// lacks opens that catalogue's search.
TEST_F(FonteRecursoTest, SaidaDosCamposLeADescricao)
{
    abreParc();
    MensagemRecorder rec;
    parc->btnIncluir()->click();
    FonteRecursoRPPS& f = parc->fonte();
    auto sai = [&f](const QString& campo, const QString& valor) {
        digita(f.ed(campo), valor);
        QTest::keyClick(f.ed(campo), Qt::Key_Return);
    };
    sai(QStringLiteral("FONGRUPO"), QStringLiteral("1"));
    EXPECT_EQ(f.descricao(QStringLiteral("FONGRUPO"))->text(), QStringLiteral("EXERCICIO CORRENTE"));
    EXPECT_TRUE(pedidos.isEmpty());
    sai(QStringLiteral("FONGRUPO"), QStringLiteral("7"));
    EXPECT_TRUE(f.descricao(QStringLiteral("FONGRUPO"))->text().isEmpty());
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().sql, QStringLiteral("select * from fongrupo"));
    sai(QStringLiteral("FONTE_STN"), QStringLiteral("1.500"));
    EXPECT_EQ(f.descricao(QStringLiteral("FONTE_STN"))->text(), QStringLiteral("Recursos não Vinculados de Impostos"));
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
}

// The buttons open the searches of the rules layer over the caller's SQL: the catalogue search
// (only the codes valid for MT confirmable) and the STN search; the chosen row fills the field.
TEST_F(FonteRecursoTest, PesquisasSaoAsDoValidador)
{
    PesquisaCadastro() = pesquisaSalva; // the real dialogs
    abreParc();
    MensagemRecorder rec;
    parc->btnIncluir()->click();
    FonteRecursoRPPS& f = parc->fonte();
    QStringList abertos;
    auto confirmaPrimeira = [&abertos] {
        QTimer::singleShot(0, [&abertos] {
            auto* d = qobject_cast<TFrmPesquisarBase*>(QApplication::activeModalWidget());
            if (!d)
                return;
            abertos << QString::fromLatin1(d->metaObject()->className());
            if (auto* p = qobject_cast<orvek::rules::Tfrmpesquisa*>(d))
                abertos << (p->TABELA + QLatin1Char('/') + p->CAMPO).toUpper();
            if (qobject_cast<orvek::rules::TFrmPesquisaVinculo*>(d)) {
                d->reject();
                return;
            }
            d->grade()->setCurrentIndex(d->modelo()->index(0, 0));
            d->botaoConfirmar()->click();
        });
    };
    confirmaPrimeira();
    f.pesquisa(QStringLiteral("FONGRUPO"));
    EXPECT_EQ(parc->dataSet()->value(QStringLiteral("FONGRUPO")).toStringOrEmpty(), QStringLiteral("1"));
    confirmaPrimeira();
    f.pesquisa(QStringLiteral("FONTE_STN"));
    EXPECT_EQ(parc->dataSet()->value(QStringLiteral("FONTE_STN")).toStringOrEmpty(), QStringLiteral("1.500"));
    confirmaPrimeira();
    f.pesquisa(QStringLiteral("VINGRUPO"));
    EXPECT_TRUE(parc->dataSet()->value(QStringLiteral("VINGRUPO")).isNull()) << "cancelled: nothing copied";
    EXPECT_EQ(abertos, (QStringList{"orvek::rules::Tfrmpesquisa", "FONGRUPO/FONGRUPODESC", "orvek::rules::TFrmFonteSTN",
                                    "orvek::rules::TFrmPesquisaVinculo"}));
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
}

} // namespace teste_fonterecursorpps
