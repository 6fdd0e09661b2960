// The registry, contract and agreement files of the 2025 layout on a real
// database (testdata/contratos2025/contratos.sql, March 2025): the files whose
// 2025 bytes differ from 2026 against hand-written goldens, the 2025-only
// findings, and the contracts load of the 2025 demo with every file ticked.
#include "support/bancodasuiteteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "support/rodadafixtureteste.h"
#include "support/servicoarquivosteste.h"
#include "support/demo2025teste.h"
#include "generation/framework/errogeracao.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contratos2025 {

namespace {

// The fixture database, created once for the tests that only read it (the
// contract file gives its document the same derived name on every run).
// The fixture the suite's cases read.
QString FixturaContratos2025()
{
    return ORVEK_DADOS_TESTE("/contratos2025/contratos.sql");
}

class Contratos2025 : public fbtest::BancoDaSuite<&FixturaContratos2025>
{
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    void rodar(const fb::ConnectParams& params, const char* nome, const QStringList& arquivos,
               const QString& tipo = TiposCarga::ContratoConvenio)
    {
        fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), QStringLiteral("03"), arquivos};
        p.ano = QStringLiteral("2025");
        rodada.rodar<TAnoDoValor<Ano2025>>(params, p, pasta.path(), QString::fromLatin1(nome));
    }

    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(Contratos2025, MarchWritesTheFilesOfTheLayout)
{
    const QStringList arquivos
        = {QStringLiteral("CONTRATO"), QStringLiteral("CONTRATADO_CERTIDAO"),
           QStringLiteral("PARTICIPANTE_CONVENIO_CERTIDAO"), QStringLiteral("PRESTACAO_ZIDUZE_CONVENIO")};
    rodar(db->params(), "marco", arquivos);
    ASSERT_TRUE(rodada.resultado);
    // Findings in the load's order: the contractors' certificates come before the contracts.
    const QString certidao = QStringLiteral("|E|CONTRATADO_CERTIDAO|");
    EXPECT_EQ(
        rodada.achados().join(QLatin1Char('\n')).toStdString(),
        QStringList(
            {
                "CONTRATADO_CERTIDAO.00001" + certidao + "2|O Código da Certidão do Contratado (Código: 10) não pode ser vazio",
                "CONTRATADO_CERTIDAO.00003" + certidao + "2|Tipo de Certidão do Contratado (Código: 10) não pode ser vazio",
                "CONTRATADO_CERTIDAO.00005" + certidao
                    + "2|Data da Emissão da Certidão do Contratado (Código: 10) não pode ser vazio",
                "CONTRATADO_CERTIDAO.00006" + certidao + "2|Data de Validade do Contratado (Código: 10) não pode ser vazio",
                "CONTRATADO_CERTIDAO.00007" + certidao
                    + "3|A Data de Validade \"01/02/2025\" não pode ser Menor qua a Data de Emissão \"01/03/2025\" do "
                      "Contratado (Código: 10)",
                "CONTRATADO_CERTIDAO.00008|A|CONTRATADO_CERTIDAO|4|Número do Documento \"CRF-123\" duplicado para o CNPJ "
                "\"12.345.678/0001-95\". Observação: O registro foi considerado somente os Numeros, portanto procure o "
                "Código parecido com o citado ignorando letras e outros caracteres. (Contratado: 10)",
                "CONTRATO.00004|A|CONTRATO|1|Arquivo Fundamento Técnico/Jurídico Não Definido.",
                "CONTRATO.00005|A|CONTRATO|1|Para Contratos e Aditivos: Certifique de ter relacionado arquivo do tipo RTF\r"
                "Para Fundamento Legal: Certifique de ter relacionado arquivo do tipo PDF",
                "PRESTACAO_ZIDUZE_CONVENIO.00001|E|PRESTACAO_ZIDUZE_CONVENIO|2|Origem do Recurso do da Prestação do "
                "Convênio não pode ser vazia (Convênio n.º 3)",
            })
            .join(QLatin1Char('\n'))
            .toStdString());
    for (const QString& a : arquivos)
        teste2024::ConferirGabarito(rodada, ORVEK_DADOS_TESTE("/contratos2025/"), QStringLiteral("marco"), a);
    EXPECT_EQ(rodada.arquivo(QStringLiteral("CONT_202503_00012.RTF")), QByteArray("{\\rtf1 contrato 0012/25}"));
}

// The 2025 registry also asks a natural person for a mobile number.
TEST_F(Contratos2025, RegistryAsksANaturalPersonForAMobile)
{
    rodar(db->params(), "cadastro", {QStringLiteral("CADASTRO_GERAL")}, TiposCarga::CargaMensal);
    QStringList achados;
    for (const QString& a : rodada.achados())
        if (!a.startsWith(QLatin1String("CADASTRO_GERAL.0000|"))) // no municipality table in the run
            achados << a;
    EXPECT_EQ(achados, QStringList({"CADASTRO_GERAL.00018|E|CADASTRO_GERAL|1|Para pessoa física, o Celular do "
                                    "Fornecedor n.º 20 não pode ser vazio"}));
    const QByteArray cadastro = rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML"));
    EXPECT_TRUE(cadastro.contains(R"(CG_Identificacao="529.982.247-25" CG_TipoPessoa="1")")) << cadastro.toStdString();
    EXPECT_TRUE(cadastro.contains(R"(CG_Fone="(65)3321-1234" CG_CodMunicipio="510340")")) << cadastro.toStdString();
}

// Cases that change the fixture, on a database of their own each: the contract's
// legal-opinion author without supplier or bar number, the agreement's required
// publication date, and a PDF the file service did not give, which is not named.
class Contratos2025Alterado : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contratos2025/contratos.sql"));
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    QByteArray rodarArquivo(const char* nome, const QString& tag = QStringLiteral("CONVENIO"))
    {
        fbtest::PedidoGeracao p{TiposCarga::ContratoConvenio, QStringLiteral("1"), QStringLiteral("03"), {tag}};
        p.ano = QStringLiteral("2025");
        rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
        return rodada.arquivo(tag + QStringLiteral(".XML"));
    }
    QByteArray rodarConvenio(const char* nome) { return rodarArquivo(nome); }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

// Contractor 10 registered a second time under its code with the same CNPJ: it is one
// contractor and one participant, and each certificate goes once, as the golden of the
// fixture without the second registration has them.
TEST_F(Contratos2025Alterado, ASupplierRegisteredTwiceSendsEachCertificateOnce)
{
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 10, 'AUTO PEÇAS RIO (2º CADASTRO)', "
                            "'12345678000195')"));
    for (const QString& tag : {QStringLiteral("CONTRATADO_CERTIDAO"), QStringLiteral("PARTICIPANTE_CONVENIO_CERTIDAO")}) {
        SCOPED_TRACE(tag.toStdString());
        rodarArquivo("duas_vezes", tag);
        ASSERT_TRUE(rodada.resultado);
        teste2024::ConferirGabarito(rodada, ORVEK_DADOS_TESTE("/contratos2025/"), QStringLiteral("marco"), tag);
    }
}

// Agreement 3/2025 registered a second time under its code 1: one agreement, each rendering
// document once, as the golden of the fixture without the second registration has them (the
// join by the code alone sent each record, and its amount, twice). Another agreement sharing
// the code, 4/2025, gets a row of each document too, as the commitment files give it one.
TEST_F(Contratos2025Alterado, AnAgreementRegisteredTwiceSendsEachRenderingOnce)
{
    const QString tag = QStringLiteral("PRESTACAO_ZIDUZE_CONVENIO");
    executar(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTVENC, DTPUB, VALOR, "
                            "MODALIDADE, TIPOFAVOREC, PARTICFAVOR, CODIF) VALUES (3, 1, 1, '3', 2025, DATE '2025-03-01', "
                            "DATE '2025-12-31', DATE '2025-03-04', 10000.00, '1 - REPASSE', '3 - MUNICIPAL', 40, 10)"));
    rodarArquivo("duas_vezes", tag);
    ASSERT_TRUE(rodada.resultado);
    teste2024::ConferirGabarito(rodada, ORVEK_DADOS_TESTE("/contratos2025/"), QStringLiteral("marco"), tag);

    executar(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTVENC, VALOR, MODALIDADE, "
                            "TIPOFAVOREC, PARTICFAVOR, CODIF) VALUES (3, 1, 1, '4', 2025, DATE '2025-03-01', "
                            "DATE '2025-12-31', 5000.00, '1 - REPASSE', '3 - MUNICIPAL', 100, 10)"));
    const QByteArray pacote = rodarArquivo("outro_convenio", tag);
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(pacote.count("<ROW "), 4) << pacote.toStdString();
    EXPECT_EQ(pacote.count(R"(CONV_Numero="00000000004/2025")"), 2) << pacote.toStdString();
}

// Agreement 3/2025 with two amendment rows: the first entered (05/03) has no term, the
// second (10/03, term 00001/25, in force in March) has one. The first row decides: the
// agreement counts as without amendments and its rendering goes under the principal's
// number, as the fixture's golden has it. Without the first row the term in force counts.
TEST_F(Contratos2025Alterado, AnAgreementsFirstAmendmentRowDecidesWhetherItHasAmendments)
{
    const QString tag = QStringLiteral("PRESTACAO_ZIDUZE_CONVENIO");
    executar(QStringLiteral("INSERT INTO CADCONVADITAMENTO (DB, CONVENIO, DTLAN, DATAENCERRAMENTO, VALOR) "
                            "VALUES (3, 1, DATE '2025-03-05', DATE '2025-12-31', 0)"));
    executar(QStringLiteral("INSERT INTO CADCONVADITAMENTO (DB, CONVENIO, DTLAN, DATAENCERRAMENTO, TERMO, VALOR) "
                            "VALUES (3, 1, DATE '2025-03-10', DATE '2025-12-31', '00001/25', 0)"));
    rodarArquivo("primeira_sem_termo", tag);
    ASSERT_TRUE(rodada.resultado);
    teste2024::ConferirGabarito(rodada, ORVEK_DADOS_TESTE("/contratos2025/"), QStringLiteral("marco"), tag);

    executar(QStringLiteral("DELETE FROM CADCONVADITAMENTO WHERE DB = 3 AND TERMO IS NULL"));
    const QByteArray pacote = rodarArquivo("com_termo", tag);
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(pacote.count(R"(CONV_Numero="00000000003/2025" CONV_NumAditivo="00000000001/2025")"), 2) << pacote.toStdString();
}

// A CPFLEG no supplier holds, and a bid whose opinion author has no bar number:
// the author named with the contract and his document.
TEST_F(Contratos2025Alterado, ContractAuthorFallsBackToTheOneNamedWithTheContract)
{
    executar(QStringLiteral("UPDATE CONTRATOS SET CPFLEG = '999.888.777-66' WHERE DB = 3 AND CODIGO = '0012/25'"));
    executar(QStringLiteral("UPDATE CADLIC SET PARECERRESPTPDOC = 'C' WHERE DB = 3 AND NUMLIC = 1"));
    const QByteArray contrato = rodarArquivo("responsavel", QStringLiteral("CONTRATO"));
    for (const char* linha : {R"(CONT_NumAditivo="00000000005/2025" CONT_Natureza="6" )",
                              R"(CONT_DataVencimento="31/12/2025" CONT_NomeRespJuridico="NÃO É ELE" CONT_NumOAB="0000000555" )",
                              R"(CONT_NomeRespJuridico="PARECERISTA EXTERNO" CONT_NumOAB="0000012345" )"})
        EXPECT_TRUE(contrato.contains(linha)) << linha << "\n" << contrato.toStdString();
}

// The opinion author found by the contract's CPFLEG among the partition's suppliers
// (0012/25, CPFLEG 111.222.333-44, supplier 12 JOSÉ DA SILVA; the one named with the
// contract PARECERISTA EXTERNO, his document 12.345), each step on the last one's data.
TEST_F(Contratos2025Alterado, ContractAuthorIsTheFirstSupplierOfTheTaxNumberByCode)
{
    const struct
    {
        const char* nome;
        QStringList comandos;
        const char* autor;
    } passos[] = {
        {"a tax number held by three suppliers: the lowest code",
         {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 40, 'DEPOIS DO DOZE', '11122233344')"),
          QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 5, 'ANTES DO DOZE', '11122233344')")},
         "ANTES DO DOZE"},
        {"the CPF typed with blanks and a slash, the register's number with trailing blanks",
         {QStringLiteral("DELETE FROM DESFOR WHERE DB = 3 AND CODIF IN (5, 40)"),
          QStringLiteral("UPDATE DESFOR SET INSMF = '11122233344   ' WHERE DB = 3 AND CODIF = 12"),
          QStringLiteral("UPDATE CONTRATOS SET CPFLEG = ' 111 222 333/44 ' WHERE DB = 3 AND CODIGO = '0012/25'")},
         "JOSÉ DA SILVA"},
        {"a supplier of the number without a code comes before the codes",
         {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, NULL, 'SEM CÓDIGO', '11122233344')")},
         "SEM CÓDIGO"},
        {"the first supplier without a name: the one named with the contract, not the next supplier",
         {QStringLiteral("UPDATE DESFOR SET NOME = NULL WHERE DB = 3 AND CODIF IS NULL")},
         "PARECERISTA EXTERNO"},
        {"the number held only in another partition",
         {QStringLiteral("DELETE FROM DESFOR WHERE DB = 3 AND (CODIF IS NULL OR CODIF = 12)"),
          QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (4, 1, 'DA OUTRA BASE', '11122233344')")},
         "PARECERISTA EXTERNO"},
        {"a leading blank in the register's number matches nothing",
         {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 7, 'COM BRANCO NA FRENTE', ' 11122233344')")},
         "PARECERISTA EXTERNO"},
    };
    int passo = 0;
    for (const auto& c : passos) {
        SCOPED_TRACE(c.nome);
        for (const QString& comando : c.comandos)
            executar(comando);
        const QByteArray contrato
            = rodarArquivo(QByteArray("autor").append(QByteArray::number(++passo)).constData(), QStringLiteral("CONTRATO"));
        // 0012/25's row, the only one with that document number.
        const QByteArray autor = QByteArray(R"(CONT_NomeRespJuridico=")") + c.autor + R"(" CONT_NumOAB="0000012345" )";
        EXPECT_TRUE(contrato.contains(autor)) << autor.toStdString() << "\n" << contrato.toStdString();
    }
}

TEST_F(Contratos2025Alterado, PublicationDateIsRequired)
{
    executar(QStringLiteral("UPDATE CADCONV SET DTPUB = NULL WHERE DB = 3"));
    const QByteArray convenio = rodarConvenio("semPublicacao");
    EXPECT_EQ(convenio.count("<ROW "), 1) << convenio.toStdString();
    EXPECT_EQ(rodada.achados(),
              QStringList({"CONVENIO.0002|E|CONVENIO|1|Data de Publicação  ou de Assinatura ( Data Início ) 01/03/2025 "
                           "inválida. (Convênio n.º 3/2025)"}));
}

TEST_F(Contratos2025Alterado, FileServicePdfIsNamedOnlyWhenGiven)
{
    executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
    executar(QStringLiteral("UPDATE CADCONV SET NOME_ARQDIGITAL_TCE = 'CONV_202503_00001.PDF', ID_FX_ARQUIVO = 501 "
                            "WHERE DB = 3"));
    executar(QStringLiteral(
        "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTVENC, DTPUB, VALOR, MODALIDADE, "
        "NOME_ARQDIGITAL_TCE, ID_FX_ARQUIVO) VALUES (3, 1, 2, '8', 2025, DATE '2025-03-06', DATE '2025-12-31', "
        "DATE '2025-03-06', 10.00, '1', 'CONV_202503_00002.PDF', 502)"));
    TServicoArquivosTeste servico;
    servico.Arquivo(501, "%PDF-1.4 do servico");
    servico.Falha(502, QStringLiteral("tempo esgotado"));
    rodada.ambiente.baixarArquivo = servico.Baixar();
    const QByteArray convenio = rodarConvenio("servico");
    EXPECT_EQ(rodada.achados(),
              QStringList({"CONVENIO.00003|E|CONVENIO|2|API. Falha ao recuperar o pdf: \"tempo esgotado\"! Convênio n.º 8",
                           "CONVENIO.00007|A|CONVENIO|2|CONVENIO.XML - Utilizando Servidor de Arquivos"}));
    EXPECT_EQ(rodada.arquivo(QStringLiteral("CONV_202503_00001.PDF")), QByteArray("%PDF-1.4 do servico"));
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("CONV_202503_00002.PDF")));
    EXPECT_EQ(convenio.count("CONV_NomeArqPDF="), 1) << convenio.toStdString();
    EXPECT_TRUE(convenio.contains(R"(CONV_NomeArqPDF="CONV_202503_00001.PDF")")) << convenio.toStdString();
}

// Agreement 3/2025 keeps its signed PDF, and the run's folder holds a folder of the
// PDF's name: the PDF cannot be written, so the run ends there with the reason, which
// names the file and the agreement, and the agreement file is not written.
TEST_F(Contratos2025Alterado, AnAgreementPdfThatCannotBeWrittenEndsTheRun)
{
    executar(QStringLiteral("UPDATE CADCONV SET NOME_ARQDIGITAL_TCE = 'CONV_202503_00001.PDF', "
                            "ARQDIGITAL = '%PDF-1.4 convenio 3' WHERE DB = 3"));
    const QString saida = QDir(pasta.path()).absoluteFilePath(QStringLiteral("bloqueada"));
    ASSERT_TRUE(QDir().mkpath(saida + QStringLiteral("/CONV_202503_00001.PDF")));
    try {
        rodarConvenio("bloqueada");
        FAIL() << "the run should have ended";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("CONV_202503_00001.PDF"))) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Convênio n.º 3"))) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("/CONVENIO.XML")));
    EXPECT_TRUE(QFileInfo(saida + QStringLiteral("/CONV_202503_00001.PDF")).isDir());
}

// The same PDF from the file service, with the folder in the way: a PDF the service gave
// that cannot be written is reported like a failed download, and the run goes on.
TEST_F(Contratos2025Alterado, AFileServicePdfThatCannotBeWrittenIsTheRecordsError)
{
    executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
    executar(QStringLiteral("UPDATE CADCONV SET NOME_ARQDIGITAL_TCE = 'CONV_202503_00001.PDF', ID_FX_ARQUIVO = 501 "
                            "WHERE DB = 3"));
    TServicoArquivosTeste servico;
    servico.Arquivo(501, "%PDF-1.4 do servico");
    rodada.ambiente.baixarArquivo = servico.Baixar();
    const QString saida = QDir(pasta.path()).absoluteFilePath(QStringLiteral("bloqueada"));
    ASSERT_TRUE(QDir().mkpath(saida + QStringLiteral("/CONV_202503_00001.PDF")));
    const QByteArray convenio = rodarConvenio("bloqueada");
    const QStringList achados = rodada.achados();
    ASSERT_EQ(achados.size(), 2) << achados.join(QLatin1Char('\n')).toStdString();
    // The system's reason follows the path: the error is compared around it.
    EXPECT_TRUE(achados.at(0).startsWith(
        QStringLiteral("CONVENIO.00003|E|CONVENIO|1|API. Falha ao recuperar o pdf: \"Não foi possível gravar o arquivo ")))
        << achados.at(0).toStdString();
    EXPECT_TRUE(achados.at(0).endsWith(QStringLiteral(" Convênio n.º 3"))) << achados.at(0).toStdString();
    EXPECT_EQ(achados.at(1), QStringLiteral("CONVENIO.00007|A|CONVENIO|1|CONVENIO.XML - Utilizando Servidor de Arquivos"));
    EXPECT_EQ(convenio.count("<ROW "), 1) << convenio.toStdString();
}

// The contracts load of March on the 2025 demo with every file of the load
// ticked: each is written (none "not generated"), read back by both readers; the
// files only 2025 has carry rows; the demo's contract documents take the counters.
TEST(Contratos2025Demo, MarchWritesEveryFileOfTheLoad)
{
    fbtest::TempDatabase db;
    fbtest::AplicarDemo2025(db);
    QStringList tags;
    for (const TItemDespacho& i : Ano2025().despacho.value(TiposCarga::ContratoConvenio))
        tags << i.tag;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    const fbtest::PedidoGeracao p = fbtest::PedidoDemo2025(rodada, TiposCarga::ContratoConvenio, "03", tags);
    rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path(), QStringLiteral("demo"));
    ASSERT_TRUE(rodada.resultado);
    QStringList erros;
    for (const QString& a : rodada.achados())
        if (a.section(QLatin1Char('|'), 1, 1) == QLatin1String("E"))
            erros << a;
    EXPECT_EQ(erros.join(QLatin1Char('\n')).toStdString(), "");
    const QStringList soDe2025
        = {QStringLiteral("CONTRATADO_CERTIDAO.XML"), QStringLiteral("PARTICIPANTE_CONVENIO_CERTIDAO.XML"),
           QStringLiteral("PRESTACAO_ZIDUZE_CONVENIO.XML"), QStringLiteral("CONTRATO.XML")};
    int escritos = 0;
    for (const auto& l : rodada.progresso.linhas) {
        SCOPED_TRACE(l.arquivo.toStdString());
        EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado);
        if (!QFile::exists(rodada.saida + l.arquivo))
            continue; // the deposits, which the layout lists and nobody produces
        ++escritos;
        if (soDe2025.contains(l.arquivo)) {
            EXPECT_GT(l.dados.registros.toInt(), 0);
        }
        const fbtest::LeituraIndependente leitura = fbtest::lerComLeitorIndependente(rodada.saida + l.arquivo);
        EXPECT_TRUE(leitura.ok) << leitura.erro.toStdString();
        EXPECT_TRUE(leitura.saida.contains(QStringLiteral("ROWS ") + l.dados.registros)) << leitura.saida.toStdString();
    }
    EXPECT_EQ(escritos, tags.size() - 2);
    EXPECT_TRUE(QFile::exists(rodada.saida + QStringLiteral("CONT_202503_00001.RTF")));
}

} // namespace

} // namespace teste_contratos2025
