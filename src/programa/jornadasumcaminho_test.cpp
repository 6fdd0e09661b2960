// The statements the program writes outside the screens' datasets and the writers, each family
// run through the program's real start path in partition 2 of a database whose partition 1
// holds look-alike rows: the client parameters, the consistency report, the transparency
// portal, the document-flow login, the annex prints, the chart rules, the import of the debt
// collections and the LRF export read only partition 2's rows and write only there.
#include "support/sessaoprogramateste.h"

#include "annexes/udmanexos.h"
#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/portal.h"
#include "docflow/classefluxozeva.h"
#include "entry/acts/ui/frmimportarqor.h"
#include "docflow/udmintegra.h"
#include "platform/fb/statement.h"
#include "rules/chart/tpcasp.h"
#include "rules/chart/udmpcasp.h"
#include "rules/sources/verificacoescadastro.h"
#include "support/anexosteste.h"
#include "support/configfluxoteste.h"
#include "support/mensagensteste.h"
#include "support/servidorhttpteste.h"
#include "tools/ui/frmlrf2020.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadasumcaminho {

using namespace orvek::app;

namespace {

// The client parameters: the parameter, the entity's type and the lock date of partition 2's
// rows; the lock date written into partition 2's client row only.
TEST(JornadaUmCaminho, ParametrosDoClienteDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    // partition 1's city hall of the same code, of another type
    inst.executa(QStringLiteral("UPDATE TABEMPRESA SET TIPO = 5 WHERE DB = 1 AND EMPRESA = 1"));
    inst.executa(QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'TESTE', 'GEMEO', 'UM')"));
    inst.executa(QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'TESTE', 'GEMEO', 'DOIS')"));
    inst.executa(QStringLiteral("UPDATE CADCLI SET TRAVA = '01/01/2020'"));
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        TCadCli& cli = *DM->CadCli();
        ASSERT_EQ(cli.DB(), 2);
        EXPECT_EQ(cli.CIDADE(), QStringLiteral("NOBRES"));
        EXPECT_EQ(cli.RETORNA_PARAMETRO(QStringLiteral("TESTE"), QStringLiteral("GEMEO")), QStringLiteral("DOIS"));
        EXPECT_EQ(cli.EmpresaTipo(), QStringLiteral("1"));
        EXPECT_EQ(cli.TRAVA(), QStringLiteral("01/01/2020"));
        cli.setTRAVA(QStringLiteral("31/03/2026"));
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst.linhas(QStringLiteral("SELECT DB, TRAVA FROM CADCLI ORDER BY DB")),
              (QStringList{"1|01/01/2020", "2|31/03/2026"}));
}

// The consistency report names partition 2's card with a negative allotment balance, never
// partition 1's.
TEST(JornadaUmCaminho, RelatorioDeConsistenciaDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    inst.executa(QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, SATUA) VALUES (1, 1, 9901, 'N', -10)"));
    inst.executa(QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, SATUA) VALUES (2, 1, 9902, 'N', -20)"));
    QStringList relatorio;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        // the chart rules loaded as the screens that need the validator load them
        auto* pcasp = qobject_cast<orvek::rules::TdmPCASP*>(OrdemCriacao::instancia().objeto(QStringLiteral("TdmPCASP")));
        ASSERT_TRUE(pcasp);
        pcasp->CarregaRegras();
        auto* v = qobject_cast<orvek::rules::TVerificacoesCadastro*>(DM->clVerificacoesCadastro());
        ASSERT_TRUE(v);
        relatorio = v->VERIFICACOES_COM_ERRO();
    });
    EXPECT_EQ(codigo, 0);
    const QStringList fichas = relatorio.filter(QStringLiteral("Ficha n.º 990"));
    ASSERT_EQ(fichas.size(), 1) << relatorio.join(u'\n').toStdString();
    EXPECT_TRUE(fichas.first().startsWith(QStringLiteral("Ficha n.º 9902 --- Entidade: 1 --SALDO DE DOTAÇÃO ")))
        << fichas.first().toStdString();
}

// A report published on the portal: partition 1's row of the same report stays as it was, and
// the row stored is partition 2's.
TEST(JornadaUmCaminho, PortalDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    inst.executa(QStringLiteral("INSERT INTO TAB_TRANSP_WEB (DB, CODIGO, EXERCICIO, ENTIDADE, GRUPO, SUBGRUPO, CODIGOREL, "
                                "PERIODO, RELATORIO, PDF) VALUES (1, 7, '2026', 1, 'LAI12527', 'Mensal', 'ANEXO1', '01', "
                                "'Anexo 1', '%PDF-1 UM')"));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("anexo1.pdf"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1 DOIS");
    }
    MensagemRecorder rec;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        TFDQuery q(&DM->Conexao);
        TClientDataSet cds(QStringLiteral("CdsTranspWeb"));
        cds.setProvider(&q);
        EXPECT_TRUE(PublicaPortalTransparencia(QStringLiteral("2026"), QStringLiteral("1"), QStringLiteral("LAI12527"),
                                               QString(), cds, nullptr, arquivo, QStringLiteral("01"),
                                               QStringLiteral("Anexo 1"), QStringLiteral("ANEXO1"), QStringLiteral("Mensal")))
            << rec.textos().join(u'\n').toStdString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst.linhas(QStringLiteral("SELECT DB, ENTIDADE, PERIODO, CAST(PDF AS VARCHAR(20)) FROM TAB_TRANSP_WEB "
                                         "ORDER BY DB")),
              (QStringList{"1|1|01|%PDF-1 UM", "2|1|01|%PDF-1 DOIS"}));
}

QJsonObject comDados(const QJsonArray& d)
{
    return QJsonObject{{"data", d}};
}

// The document-flow login of the session: the flow settings and the user's CPF are partition
// 2's (partition 1 has the flow off and another CPF for the same login).
TEST(JornadaUmCaminho, LoginNoFluxoDaParticao)
{
    ReiniciaConfigFluxo();
    HttpStub stub;
    stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{}));
    stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 900}, {"cod_pas", 901}}));
    stub.on("GET", "/api/auth/anonymous", HttpStubResponse::json(200, QJsonObject{}));
    stub.on("GET", "/api/fluxo/pessoas",
            HttpStubResponse::json(200, comDados({QJsonObject{{"id_pes", 7}, {"documento_pes", "12345678909"}}})));
    stub.on("GET", "/api/auth/users",
            HttpStubResponse::json(200, comDados({QJsonObject{{"id_usr", 70}, {"login_usr", "maria.flow"}}})));
    stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"bearer", "chave"}}));
    stub.on("GET", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"access", "AAA"}, {"refresh", "RRR"}}));

    fbtest::InstalacaoPrograma inst;
    const auto config = [&](int db, const char* campo, const QString& valor) {
        inst.executa(
            QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES (?, 'FLUXO', ?, ?, -1)"),
            {db, QString::fromLatin1(campo), valor});
    };
    config(1, "INTEGRADO", QStringLiteral("N"));
    config(2, "INTEGRADO", QStringLiteral("S"));
    config(2, "URLAPI", stub.baseUrl());
    config(2, "URLBASE", QStringLiteral("https://web.tramova.test/"));
    inst.executa(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES "
                                "(1, '1', 'maria', 'MARIA', '111.111.111-11', 'F')"));
    inst.executa(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES "
                                "(2, '2', 'maria', 'MARIA', '123.456.789-09', 'F')"));
    bool integrado = false, logado = false;
    QString erro;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        ASSERT_TRUE(dmIntegra);
        vZEVA_Login = QStringLiteral("maria");
        vZEVA_Senha = QStringLiteral("segredo");
        dmIntegra->Integrar_File_Server();
        dmIntegra->aguardaSegundoPlano();
        const std::shared_ptr<TFluxoZEVA> f = dmIntegra->FluxoZEVA();
        ASSERT_TRUE(f);
        integrado = f->Integrado();
        logado = f->LoginEfetuado();
        erro = f->MsgErroLogin();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(integrado);
    EXPECT_TRUE(logado) << erro.toStdString();
    const QList<HttpStubRequest> pessoas = stub.requestsTo("GET", "/api/fluxo/pessoas");
    ASSERT_FALSE(pessoas.isEmpty());
    for (const HttpStubRequest& p : pessoas) {
        EXPECT_TRUE(p.rawTarget.contains("12345678909")) << p.rawTarget.toStdString();
        EXPECT_FALSE(p.rawTarget.contains("11111111111")) << p.rawTarget.toStdString();
    }
    ReiniciaConfigFluxo();
}

// The chart rules the program loads: the client row that says whether the chart is in use and
// the detail level, and the card whose appropriation decides it, are partition 2's (partition 1
// says the opposite of each).
TEST(JornadaUmCaminho, RegrasDoPlanoDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    inst.executa(QStringLiteral("UPDATE CADCLI SET EST = 'MT', PCASP = 'N', ZOVEV_NIVELDETALHA = 'N' WHERE DB = 1"));
    inst.executa(QStringLiteral("UPDATE CADCLI SET EST = 'MT', PCASP = 'S', ZOVEV_NIVELDETALHA = 'M' WHERE DB = 2"));
    inst.executa(QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, DOTAC) VALUES (1, 1, 9903, 'N', 0)"));
    inst.executa(QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, DOTAC) VALUES (2, 1, 9903, 'N', 100)"));
    bool ativo = false, detalha = false;
    int particao = -1;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        auto* pcasp = qobject_cast<orvek::rules::TdmPCASP*>(OrdemCriacao::instancia().objeto(QStringLiteral("TdmPCASP")));
        ASSERT_TRUE(pcasp);
        pcasp->CarregaRegras();
        const auto regras = std::dynamic_pointer_cast<orvek::rules::TPCASP>(pcasp->PCASP_OBJ);
        ASSERT_TRUE(regras);
        particao = regras->DB();
        ativo = regras->PCASPAtivo();
        detalha = pcasp->AtivaNivelDetalha(QStringLiteral("9903"));
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(particao, 2);
    EXPECT_TRUE(ativo);
    EXPECT_TRUE(detalha);
}

// The import of the collections of a debt (the tax screen): partition 1 has a collection of the
// same card, revenue and debt year; the search lists partition 2's only, and the collection
// imported is written into partition 2.
TEST(JornadaUmCaminho, ImportacaoDeBaixasDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    for (int db : {1, 2}) {
        inst.executa(QStringLiteral("INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, DATAINSCRICAO, ANOREF, CODRE, "
                                    "VALOR, TIPO) VALUES (?, 1, ?, DATE '2024-12-31', '2024', '1112.50.0.3.99', 1000.00, '1')"),
                     {db, 9900 + db});
        inst.executa(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (?, '1112.50.0.3.99', 'IPTU DIVIDA')"),
                     {db});
        inst.executa(QStringLiteral(
                         "INSERT INTO RECDIS (DB, EMPRESA, FICHA, CODRE, EXTRA) VALUES (?, 1, 9911, '1112.50.0.3.99', 'N')"),
                     {db});
        inst.executa(QStringLiteral("INSERT INTO RECEIT (DB, FICHA, DTLAN, ANO_DIVIDA, VAREC, CONTA) VALUES "
                                    "(?, 9911, '2026-03-05', '2024', ?, '1001')"),
                     {db, db * 111});
    }
    QStringList valores;
    bool importou = false;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        std::unique_ptr<QDialog> tela = fbtest::TelaDoLancamentoManual(principal, "TFrmImportarQORTrib");
        auto* f = qobject_cast<orvek::entry::TFrmImportarQOR*>(tela.get());
        ASSERT_TRUE(f);
        TClientDataSet& insc = *f->CdsInscricao();
        ASSERT_TRUE(insc.locate({QStringLiteral("CODIGO")}, {fb::Value(9902)}));
        f->btnPesquisarClick();
        TClientDataSet& grade = *f->CdsGrade();
        int linha = -1;
        for (int i = 0; i < grade.recordCount(); ++i)
            if (grade.valueAt(i, grade.fieldIndex(QStringLiteral("FICHA"))).toStringOrEmpty() == QLatin1String("9911")) {
                linha = i;
                valores << grade.valueAt(i, grade.fieldIndex(QStringLiteral("TOTALBRUTO"))).toDecimal().toString(2);
            }
        ASSERT_GE(linha, 0);
        f->GradeCellClick(linha);
        f->EdModalidade->setText(QStringLiteral("4"));
        importou = f->btnImportarClick();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(valores, QStringList{QStringLiteral("222.00")});
    EXPECT_TRUE(importou);
    EXPECT_EQ(inst.linhas(QStringLiteral("SELECT DB, CODINSC, CAST(VLRPRINCIPAL AS INTEGER) FROM ZOVEV_BXDIVTRIB "
                                         "WHERE CODINSC IN (9901, 9902)")),
              QStringList{QStringLiteral("2|9902|222")});
}

// The LRF export from the program's window: the entity list and the deductions file hold
// partition 2's rows; partition 1's entity and budget line of the same code stay out.
TEST(JornadaUmCaminho, ExportacaoLrfDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    inst.executa(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 77, 'ENTIDADE DA BASE UM')"));
    inst.executa(QStringLiteral("INSERT INTO RECORC (DB, EMPRESA, FICHA, CODRE, TOTOR) VALUES (1, 1, 9901, '9721.09.00', "
                                "-111.00)"));
    inst.executa(QStringLiteral("INSERT INTO RECORC (DB, EMPRESA, FICHA, CODRE, TOTOR) VALUES (2, 1, 9902, '9721.09.00', "
                                "-222.00)"));
    QTemporaryDir saida;
    QStringList entidades;
    MensagemRecorder rec;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        std::unique_ptr<orvek::tools::TFrmLRF2020> f(orvek::tools::CriaLRFCidadaoDoPrograma(DM, &principal));
        ASSERT_TRUE(f);
        f->show();
        for (int i = 0; i < f->entidades()->count(); ++i)
            entidades << f->entidades()->item(i)->text();
        f->bimestre()->setCurrentIndex(0);
        f->pasta()->setText(saida.path());
        f->Iniciar();
        f->close();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_FALSE(entidades.isEmpty());
    EXPECT_TRUE(entidades.filter(QStringLiteral("BASE UM")).isEmpty()) << entidades.join(u'|').toStdString();
    QFile f(QDir(saida.path()).filePath(QStringLiteral("DED_ORCD.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_TRUE(texto.contains("9.7.2.1.09.00;222")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("111")) << texto.toStdString();
}

// The annex prints of the module the program registers: partition 1 has a row of the same
// month, entity and kind as partition 2's, and only partition 2's is printed.
struct CasoAnexo
{
    const char* nome;
    const char* linha; // the row of a partition: %1 the partition, %2 its name in the text
    void (*imprime)(TdmAnexos&);
};

void PrintTo(const CasoAnexo& c, std::ostream* os)
{
    *os << c.nome;
}

class JornadaAnexo : public ::testing::TestWithParam<CasoAnexo>
{};

TEST_P(JornadaAnexo, ImprimeSoAsLinhasDaParticao)
{
    const CasoAnexo& c = GetParam();
    fbtest::InstalacaoPrograma inst;
    inst.executa(QString::fromLatin1(c.linha).arg(1).arg(QStringLiteral("UM")));
    inst.executa(QString::fromLatin1(c.linha).arg(2).arg(QStringLiteral("DOIS")));
    QStringList paginas;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        auto* anexos = qobject_cast<TdmAnexos*>(OrdemCriacao::instancia().objeto(QStringLiteral("TdmAnexos")));
        ASSERT_TRUE(anexos);
        anexos->contexto().visualizar = [&](orvek::relatorio::TRelatorio& r) {
            paginas = orvek::anexos::teste::PaginasPdf(r.pdf(QStringLiteral("ORVEK9"), r.nome()));
        };
        c.imprime(*anexos);
    });
    EXPECT_EQ(codigo, 0);
    const QString texto = paginas.join(u' ');
    EXPECT_TRUE(texto.contains(QStringLiteral("BASE DOIS"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("BASE UM"))) << texto.toStdString();
}

const CasoAnexo kAnexos[] = {
    {"Convenios",
     "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, DATA, NOME) VALUES (%1, 1, 90%1, '00090%1', '2026-03-10', "
     "'BASE %2')",
     [](TdmAnexos& a) { a.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("1")); }},
    {"Licitacoes",
     "INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, LICIT, PROCLIC, DATAE, DTREAL, DISCR) VALUES (90%1, %1, 1, 'PREGAO', "
     "'90%1/2026', '2026-03-10', '2026-03-20', 'BASE %2')",
     [](TdmAnexos& a) { a.ImprimirAnexoXVI(QStringLiteral("03"), QStringLiteral("03"), QStringLiteral("1")); }},
};

INSTANTIATE_TEST_SUITE_P(Anexos, JornadaAnexo, ::testing::ValuesIn(kAnexos),
                         [](const ::testing::TestParamInfo<CasoAnexo>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace teste_jornadasumcaminho
