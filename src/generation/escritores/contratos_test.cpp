// The contracts-and-agreements files of the 2026 layout on a real database: the
// family's fixture (two partitions, two entities) run for March gives
// hand-written goldens that the independent reader reads; the documents copied
// beside them, their stored names and the counters are checked row by row.
#include "support/familiabaseteste.h"
#include "support/modulogeracaoteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/contratos.h"
#include "support/servicoarquivosteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contratos {

namespace {

using familiabase::Ler;

void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QStringList ArquivosFixture = {QStringLiteral("CONTRATADO"),
                                     QStringLiteral("CONTRATO"),
                                     QStringLiteral("CONTRATO_ACOMPANHAMENTO"),
                                     QStringLiteral("CONTRATO_APOSTILAMENTO"),
                                     QStringLiteral("CONTRATO_DOTACAO"),
                                     QStringLiteral("CONTRATO_EMPENHO"),
                                     QStringLiteral("CONTRATO_FISCAL"),
                                     QStringLiteral("CONVENIO"),
                                     QStringLiteral("PARALISACAO_RESCISAO_CONTRATO"),
                                     QStringLiteral("PARTICIPANTE_CONVENIO"),
                                     QStringLiteral("PUBLICACAO_CONTRATO"),
                                     QStringLiteral("PUBLICACAO_CONVENIO"),
                                     QStringLiteral("RESCISAO_CONVENIO")};

class Contratos2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(ORVEK_DADOS_TESTE("/contratos_familia/contratos.sql"));
    }

    // The rows of a query as "a|b|c" lines.
    QStringList linhas(const QString& sql) { return fbtest::LinhasDaConsulta(db.params(), sql); }

    QStringList nomesDocumentos()
    {
        return linhas(QStringLiteral("SELECT DB, ID_DOC, NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF ORDER BY DB, ID_DOC"));
    }

    // The counters of both partitions (of one table when given).
    QStringList contadores(const char* tabela = nullptr)
    {
        const QString onde = tabela ? QStringLiteral(" WHERE TABELA = '%1'").arg(QLatin1String(tabela)) : QString();
        return linhas(QStringLiteral("SELECT DB, TABELA, ULTSEQ FROM PR_SEQGERENCIA") + onde
                      + QStringLiteral(" ORDER BY DB, TABELA"));
    }

    // The documents copied beside the packets, by name.
    QStringList copiados() const
    {
        QStringList l;
        for (const QString& n : QDir(saida).entryList(QDir::Files))
            if (!n.endsWith(QLatin1String(".XML")))
                l << n;
        l.sort();
        return l;
    }

    void rodar(const char* nome, const QStringList& arquivos, const char* entidade = "1", const char* mes = "03")
    {
        fbtest::PedidoGeracao p{TiposCarga::ContratoConvenio, QString::fromLatin1(entidade), QString::fromLatin1(mes),
                                arquivos};
        rodarPedido(nome, p);
    }

    // The file `tag` written by a run named `nome`: each row the groups `linha` captures
    // joined by "|", in the file's order.
    QStringList linhasDoArquivo(const QString& nome, const QString& tag, const QRegularExpression& linha)
    {
        rodar(nome.toUtf8().constData(), {tag});
        const QString xml = QString::fromUtf8(Ler(saida + tag + QStringLiteral(".XML")));
        QStringList linhas;
        for (const QRegularExpressionMatch& l : linha.globalMatch(xml)) {
            QStringList grupos;
            for (int g = 1; g <= linha.captureCount(); ++g)
                grupos << l.captured(g); // "" where an optional group is absent
            linhas << grupos.join(QLatin1Char('|'));
        }
        return linhas;
    }

    // A step of a case, on the data the one before left: its statements, then a run
    // named `nome` of the file `tag` alone.
    void rodarPasso(const std::string& nome, const QStringList& comandos, const QString& tag)
    {
        for (const QString& comando : comandos)
            executar(comando);
        rodar(nome.c_str(), {tag});
    }

    // Steps of a case, each on the data the one before left: its statements, then the
    // file `tag` written again, whose rows (sorted, with `ordenar`) are the step's.
    struct Passo
    {
        const char* nome;
        QStringList comandos;
        QStringList esperado;
    };
    void conferirPassos(const QList<Passo>& passos, const QString& tag, const QRegularExpression& linha, bool ordenar = false)
    {
        int n = 0;
        for (const Passo& c : passos) {
            SCOPED_TRACE(c.nome);
            for (const QString& comando : c.comandos)
                executar(comando);
            QStringList linhas = linhasDoArquivo(tag + QString::number(++n), tag, linha);
            if (ordenar)
                linhas.sort();
            EXPECT_EQ(linhas, c.esperado);
        }
    }
    // conferirPassos over the CONTRATO rows of contract 0012/26, each
    // "contract|amendment|process|modality", sorted.
    void conferirProcessoEModalidade(const QList<Passo>& passos)
    {
        static const QRegularExpression linha(QStringLiteral(
            R"re(<ROW [^>]*?CONT_Numero="(00000000012/2026)" CONT_NumAditivo="([^"]*)"[^>]*?(?: PLIC_Numero="([^"]*)")? MLIC_Codigo="([^"]*)")re"));
        conferirPassos(passos, QStringLiteral("CONTRATO"), linha, true);
    }
};

TEST_F(Contratos2026, MarchWritesTheGoldenFilesAndNamesTheDocuments)
{
    rodar("mensal", ArquivosFixture);
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(),
              QStringList(
                  {
                      "CONTRATADO.00001|E|CONTRATADO|3|Tipo do Contrato n.º 00000000020/2026 não pode ser vazio",
                      "CONTRATADO.00002|E|CONTRATADO|3|CPF/CNPJ do Contratado Contrato n.º 00000000020/2026 não pode ser "
                      "vazio",
                      "CONTRATO.00005|A|CONTRATO|3|Para Contratos e Aditivos: Certifique de ter relacionado arquivo do tipo "
                      "RTF\rPara Fundamento Legal: Certifique de ter relacionado arquivo do tipo PDF",
                      "CONTRATO.00004|A|CONTRATO|4|Arquivo Fundamento Técnico/Jurídico Não Definido.",
                      "CONTRATO.00005|A|CONTRATO|4|Para Contratos e Aditivos: Certifique de ter relacionado arquivo do tipo "
                      "RTF\rPara Fundamento Legal: Certifique de ter relacionado arquivo do tipo PDF",
                      "CONTRATO.00001|A|CONTRATO|5|Arquivo RTF Não Encontrado\rCriar e relacionar ao Contrato, o Arquivo "
                      "CONT_202603_99999.RTF confome solicitado pelo Aplic",
                      "CONTRATO.00004|A|CONTRATO|5|Arquivo Fundamento Técnico/Jurídico Não Definido.",
                      "CONTRATO_APOSTILAMENTO.00001|A|CONTRATO_APOSTILAMENTO|2|Indicativo: Crie ou altere Arquivo  "
                      "confome solicitado pelo Aplic",
                      "CONTRATO_FISCAL.0001|E|CONTRATO_FISCAL|3|CPF do Fiscal do Contrato não informado.",
                      "CONVENIO.0001|E|CONVENIO|1|Ano da lei está inválida. (Convênio n.º 3/2026)",
                      "PARALISACAO_RESCISAO_CONTRATO.00003|E|PARALISACAO_RESCISAO_CONTRATO|1|Motivo de Rescisão/Paralisação "
                      "do Contrato não pode ser vazio (Contrato: 00000000020/2026)",
                      "PARALISACAO_RESCISAO_CONTRATO.00002|E|PARALISACAO_RESCISAO_CONTRATO|2|Prazo do Contrato não pode ser "
                      "vazia (Contrato: 00000001234/2025)",
                  })
                  .join(QLatin1Char('\n'))
                  .toStdString());
    familiabase::ConferirGabaritos(saida, ORVEK_DADOS_TESTE("/contratos_familia/mensal/"), ArquivosFixture);
    // Derived names where partition 3 has no counter row: the text of 0012/26,
    // the opinion of its amendment 00001/26 and the text of 1234/25, the
    // apostille, the publications and the follow-up reports. The inspector
    // appointments take the inspector counter on from 00007. A document without
    // stored file keeps its name; entity 2's and partition 4's documents and
    // partition 4's counters are untouched.
    EXPECT_EQ(nomesDocumentos(),
              QStringList({"3|101|CONT_202603_00012.RTF", "3|102|CONT_202603_01201.PDF", "3|103|CONT_202603_25234.RTF",
                           "3|104|CONT_202603_99999.RTF", "3|105|NULL", "3|106|CONTA_202603_00012.PDF", "3|107|NULL",
                           "3|108|CONTF_202603_00008.PDF", "3|109|CONTF_202603_00009.PDF", "3|110|PCONT_202603_25234.PDF",
                           "3|111|PCONT_202603_01201.PDF", "3|112|CONTAC_202603_25234.PDF", "3|113|CONTAC_202603_00012.PDF",
                           "4|101|ORIGINAL_4.RTF", "4|108|ORIGINAL_4.PDF"}));
    EXPECT_EQ(contadores(),
              QStringList({"3|Contrato_Fiscal.xml|00009", "4|Contrato.xml|00500", "4|Contrato_Fiscal.xml|00700"}));
    EXPECT_EQ(copiados(), QStringList({"CONTAC_202603_00012.PDF", "CONTAC_202603_25234.PDF", "CONTA_202603_00012.PDF",
                                       "CONTF_202603_00008.PDF", "CONTF_202603_00009.PDF", "CONT_202603_00012.RTF",
                                       "CONT_202603_01201.PDF", "CONT_202603_25234.RTF", "CONV_202603_00001.PDF",
                                       "PCONT_202603_01201.PDF", "PCONT_202603_25234.PDF"}));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONT_202603_00012.RTF")), QByteArray("{\\rtf1 contrato 0012/26}"));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONT_202603_01201.PDF")), QByteArray("%PDF-1.4 parecer"));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONV_202603_00001.PDF")), QByteArray("%PDF-1.4 convenio 3"));
}

// Variants of the fixture, each run for one file: rows it must hold and the
// findings in order.
struct Variante
{
    const char* nome;
    const char* sql; // change to the fixture before the run (or nullptr)
    const char* mes;
    const char* arquivo;
    QMap<QString, QString> valores; // choices of the form
    int linhas;                     // -1: no file
    QStringList contem;
    QStringList achados; // "code|kind|file|line|problem"
};

void PrintTo(const Variante& v, std::ostream* os)
{
    *os << v.nome;
}

class Contratos2026Variante : public Contratos2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(Contratos2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    if (v.sql)
        for (const QString& comando : QString::fromUtf8(v.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            executar(comando);
    fbtest::PedidoGeracao p{
        TiposCarga::ContratoConvenio, QStringLiteral("1"), QString::fromLatin1(v.mes), {QString::fromLatin1(v.arquivo)}};
    p.valores = v.valores;
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(v.nome));
    saida = rodada.saida;
    const QString caminho = saida + QString::fromLatin1(v.arquivo) + QStringLiteral(".XML");
    const QByteArray conteudo = Ler(caminho);
    if (v.linhas < 0)
        EXPECT_FALSE(QFile::exists(caminho));
    else
        EXPECT_EQ(conteudo.count("<ROW "), v.linhas) << conteudo.toStdString();
    for (const QString& linha : v.contem)
        EXPECT_TRUE(conteudo.contains(linha.toUtf8())) << linha.toStdString() << "\n" << conteudo.toStdString();
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), v.achados.join(QLatin1Char('\n')).toStdString());
}

const QString AvisoLei = QStringLiteral("CONVENIO.0001|E|CONVENIO|1|Ano da lei está inválida. (Convênio n.º 3/2026)");

INSTANTIATE_TEST_SUITE_P(
    Casos, Contratos2026Variante,
    ::testing::Values(
        // The unit completed on the right: 01 is 010, 05 is 050.
        Variante{"dotacaoUnidadeADireita",
                 nullptr,
                 "03",
                 "CONTRATO_DOTACAO",
                 {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}},
                 2,
                 {"UNOR_Codigo=\"010\""},
                 {}},
        Variante{"empenhoUnidadeADireita",
                 nullptr,
                 "03",
                 "CONTRATO_EMPENHO",
                 {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}},
                 2,
                 {"UNOR_Codigo=\"010\"", "ORG_Codigo=\"03\" UNOR_Codigo=\"050\""},
                 {}},
        // The allocations of the exercise, detailed to the element unless the
        // client details only by modality.
        Variante{"dotacaoNivelModalidade",
                 "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3",
                 "03",
                 "CONTRATO_DOTACAO",
                 {},
                 2,
                 {"ELDE_Codigo=\"00\" SELDE_Codigo=\"00\""},
                 {}},
        // An apostille month without apostilles: the warning, no file.
        Variante{"apostilamentoSemDados",
                 nullptr,
                 "04",
                 "CONTRATO_APOSTILAMENTO",
                 {},
                 -1,
                 {},
                 {"CONTRATO_APOSTILAMENTO.00002|A|CONTRATO_APOSTILAMENTO|0|Certifique: \r1) Relacionar o arquivo PDF ao "
                  "contrato, referente o Apostilamento, confirmar a data do documento estar no período da geração\r2) "
                  "Quelmar-MT > Configurações > Lacto Manual > 15-Documentos > 15.02-Parametrização para Contrato\r"
                  "Indicar ao modelo referente Apostilamento, o Código TCE = 10-Apostilamento"}},
        // Branch and account zero-filled.
        Variante{"convenioContaComZeros",
                 nullptr,
                 "03",
                 "CONVENIO",
                 {{QStringLiteral("ZeroAEsquerdaNaContaBancaria"), QStringLiteral("S")}},
                 2,
                 {"AGN_Codigo=\"0000001234\" CCBCO_Numero=\"00000000056789-0\""},
                 {AvisoLei}},
        // The account's branch code kept by another bank too: the agreement once, with its own bank's branch.
        Variante{"convenioAgenciaDeOutroBanco",
                 "INSERT INTO AGENCIA (DB, AGENCIA, BANCO, NOME, AGENCIA_XML) VALUES (3, '1234', '104', 'OUTRO', '9999-9')",
                 "03",
                 "CONVENIO",
                 {},
                 2,
                 {"AGN_Codigo=\"1234-5\""},
                 {AvisoLei}},
        // Publication before the signing is refused; on the same day it is not.
        Variante{"convenioPublicadoAntes",
                 "UPDATE CADCONV SET DTPUB = DATE '2026-02-28' WHERE DB = 3 AND CONVENIO = 1",
                 "03",
                 "CONVENIO",
                 {},
                 2,
                 {"CONV_DataPublicacao=\"28/02/2026\""},
                 {AvisoLei, "CONVENIO.0002|E|CONVENIO|1|Data de Publicação 28/02/2026 ou de Assinatura ( Data Início ) "
                            "01/03/2026 inválida. (Convênio n.º 3/2026)"}},
        Variante{"convenioPublicadoNoDia",
                 "UPDATE CADCONV SET DTPUB = DATA WHERE DB = 3 AND CONVENIO = 1",
                 "03",
                 "CONVENIO",
                 {},
                 2,
                 {},
                 {AvisoLei}},
        // A law with its year is checked and written; without law, no finding.
        Variante{"convenioComLei",
                 "UPDATE CADCONV SET LEGISLACAONUM = '123-2026' WHERE DB = 3 AND CONVENIO = 1",
                 "03",
                 "CONVENIO",
                 {},
                 2,
                 {"LEI_Numero=\"00123/2026\""},
                 {}},
        Variante{"convenioSemLei",
                 "UPDATE CADCONV SET LEGISLACAONUM = NULL WHERE DB = 3 AND CONVENIO = 1",
                 "03",
                 "CONVENIO",
                 {},
                 2,
                 {},
                 {}},
        // A contract annulled by rescission ('1'): type 2, no deadline asked.
        Variante{"rescisaoSemPrazo",
                 "UPDATE CONTRATOS SET TIPOANU = '2' WHERE DB = 3 AND CODIGO = '1234/25'",
                 "03",
                 "PARALISACAO_RESCISAO_CONTRATO",
                 {},
                 2,
                 {"CONT_Tipo=\"2\" PRCONT_Data=\"15/03/2026\" PRCONT_Tipo=\"2\" PRCONT_Motivo=\"PARALISAÇÃO POR "
                  "FALTA DE RECURSOS\"/>"},
                 {"PARALISACAO_RESCISAO_CONTRATO.00003|E|PARALISACAO_RESCISAO_CONTRATO|1|Motivo de Rescisão/Paralisação "
                  "do Contrato não pode ser vazio (Contrato: 00000000020/2026)"}}),
    familiabase::PeloNome());

// The value and due date of an amendment by its natureza (the history type's
// first character): 2 and 4 the value, 6 and 7 the value negated, the others
// none; natureza 2 and 5 without due date.
struct CasoNatureza
{
    const char* tipohist;
    const char* linha; // from CONT_Natureza to CONT_DataVencimento or MLIC_Codigo
};

class Contratos2026Natureza : public Contratos2026, public ::testing::WithParamInterface<CasoNatureza>
{};

TEST_P(Contratos2026Natureza, ValueAndDueDate)
{
    executar(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET TIPOHIST = '%1', VALOR = 1500.50 WHERE PK_CONTRATOSADITAMENTO = 2")
                 .arg(QString::fromUtf8(GetParam().tipohist)));
    rodar("natureza", {QStringLiteral("CONTRATO")});
    const QByteArray contrato = Ler(saida + QStringLiteral("CONTRATO.XML"));
    const QByteArray linha = QByteArray(R"(CONT_NumAditivo="00000000002/2026" CONT_Natureza=")") + GetParam().linha;
    EXPECT_TRUE(contrato.contains(linha)) << linha.toStdString() << "\n" << contrato.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Contratos2026Natureza,
    ::testing::Values(
        CasoNatureza{
            "3 - PRAZO",
            R"(3" CONT_Objetivo="LIMPEZA URBANA" TMO_Codigo="1" CONT_Valor="0.00" CONT_PercCaucao="0.00" CONT_DataAssinatura="02/03/2026" CONT_PossuiDataVencimento="S" CONT_DataVencimento="30/06/2026" MLIC)"},
        CasoNatureza{
            "4 - PRAZO E VALOR",
            R"(4" CONT_Objetivo="LIMPEZA URBANA" TMO_Codigo="1" CONT_Valor="1500.50" CONT_PercCaucao="0.00" CONT_DataAssinatura="02/03/2026" CONT_PossuiDataVencimento="S" CONT_DataVencimento="30/06/2026" MLIC)"},
        CasoNatureza{
            "5 - OUTROS",
            R"(5" CONT_Objetivo="LIMPEZA URBANA" TMO_Codigo="1" CONT_Valor="0.00" CONT_PercCaucao="0.00" CONT_DataAssinatura="02/03/2026" CONT_PossuiDataVencimento="N" MLIC)"},
        CasoNatureza{
            "7 - SUPRESSÃO E PRAZO",
            R"(7" CONT_Objetivo="LIMPEZA URBANA" TMO_Codigo="1" CONT_Valor="-1500.50" CONT_PercCaucao="0.00" CONT_DataAssinatura="02/03/2026" CONT_PossuiDataVencimento="S" CONT_DataVencimento="30/06/2026" MLIC)"},
        CasoNatureza{
            "2 - VALOR",
            R"(2" CONT_Objetivo="LIMPEZA URBANA" TMO_Codigo="1" CONT_Valor="1500.50" CONT_PercCaucao="0.00" CONT_DataAssinatura="02/03/2026" CONT_PossuiDataVencimento="N" MLIC)"}),
    [](const ::testing::TestParamInfo<CasoNatureza>& i) { return "natureza" + std::string(1, i.param.tipohist[0]); });

// An amendment row without a term is no amendment of the file: of the month's three
// amendments only the two with a term go, beside the two contracts.
TEST_F(Contratos2026, AnAmendmentWithoutATermIsLeftOut)
{
    executar(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET TERMO = NULL WHERE PK_CONTRATOSADITAMENTO = 2"));
    rodar("semTermo", {QStringLiteral("CONTRATO")});
    const QByteArray contrato = Ler(saida + QStringLiteral("CONTRATO.XML"));
    EXPECT_EQ(contrato.count("<ROW "), 4) << contrato.toStdString();
    EXPECT_FALSE(contrato.contains(R"(CONT_DataAssinatura="02/03/2026")")) << contrato.toStdString();
}

// Agreement PDFs from the file service: three agreements asked for, one file
// given, one missing, one failing; the notice once for the file. The amendment
// row has no file identifier and keeps to its stored PDF.
TEST_F(Contratos2026, AgreementPdfsFromTheFileService)
{
    executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
    for (const char* sql :
         {"INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTPUB, VALOR, LEGISLACAONUM, "
          "NOME_ARQDIGITAL_TCE, ID_FX_ARQUIVO) VALUES (3, 1, 3, '8', 2026, DATE '2026-03-05', DATE '2026-03-05', 10, "
          "'10-2026', 'CONV_202603_00003.PDF', 502)",
          "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTPUB, VALOR, LEGISLACAONUM, "
          "NOME_ARQDIGITAL_TCE, ID_FX_ARQUIVO) VALUES (3, 1, 4, '9', 2026, DATE '2026-03-06', DATE '2026-03-06', 10, "
          "'11-2026', 'CONV_202603_00004.PDF', 503)"})
        executar(QString::fromLatin1(sql));
    TServicoArquivosTeste servico;
    servico.Arquivo(501, "%PDF-1.4 do servico");
    servico.SemArquivo(502);
    servico.Falha(503, QStringLiteral("tempo esgotado"));
    rodada.ambiente.baixarArquivo = servico.Baixar();
    rodar("servico", {QStringLiteral("CONVENIO")});
    EXPECT_EQ(servico.Pedidos(), QList<qint64>({501, 502, 503}));
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro + QLatin1Char('|') + r.problema;
    EXPECT_EQ(codigos.join(QLatin1Char('\n')).toStdString(),
              QStringList({"CONVENIO.0001|Ano da lei está inválida. (Convênio n.º 3/2026)",
                           "CONVENIO.00003|API. Não retornou o pdf do convênio n.º 8 Convênio n.º 8",
                           "CONVENIO.00003|API. Falha ao recuperar o pdf: \"tempo esgotado\"! Convênio n.º 9",
                           "CONVENIO.00007|CONVENIO.XML - Utilizando Servidor de Arquivos"})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    EXPECT_EQ(Ler(saida + QStringLiteral("CONV_202603_00001.PDF")), QByteArray("%PDF-1.4 do servico"));
    EXPECT_EQ(copiados(), QStringList({"CONV_202603_00001.PDF"}));
    const QByteArray convenio = Ler(saida + QStringLiteral("CONVENIO.XML"));
    EXPECT_EQ(convenio.count("<ROW "), 4);
    EXPECT_TRUE(convenio.contains("CONV_NomeArqPDF=\"CONV_202603_00004.PDF\"")) << convenio.toStdString();
}

// The court's own numbering ("D"): the numbers kept with the contract and the
// amendment, the built ones where they are missing.
TEST_F(Contratos2026, OwnNumberingTakesTheKeptNumbers)
{
    executar(QStringLiteral("UPDATE CADCLI SET ZOVEV_CONTRATO = 'D' WHERE DB = 3"));
    rodar("numeracaoPropria",
          {QStringLiteral("CONTRATADO"), QStringLiteral("CONTRATO"), QStringLiteral("PARALISACAO_RESCISAO_CONTRATO")});
    const QByteArray contratado = Ler(saida + QStringLiteral("CONTRATADO.XML"));
    for (const char* linha : {R"(<ROW CONT_Numero="0000000000000077" CONT_NumAditivo="00000000000/2026" CONT_Tipo="1" )",
                              R"(<ROW CONT_Numero="0000000000000077" CONT_NumAditivo="0000000000000005" CONT_Tipo="1" )",
                              R"(<ROW CONT_Numero="00000000020/2026" CONT_NumAditivo="00000000000/2026" CONT_Tipo="0"/>)",
                              R"(<ROW CONT_Numero="00000001234/2025" CONT_NumAditivo="00000000003/2026" CONT_Tipo="2" )"})
        EXPECT_TRUE(contratado.contains(linha)) << linha << "\n" << contratado.toStdString();
    const QByteArray contrato = Ler(saida + QStringLiteral("CONTRATO.XML"));
    for (const char* linha : {R"(CONT_Numero="0000000000000077" CONT_NumAditivo="00000000000/2026" CONT_Natureza="1")",
                              R"(CONT_Numero="0000000000000077" CONT_NumAditivo="0000000000000005" CONT_Natureza="6")",
                              R"(CONT_Numero="0000000000000000" CONT_NumAditivo="00000000002/2026" CONT_Natureza="9")"})
        EXPECT_TRUE(contrato.contains(linha)) << linha << "\n" << contrato.toStdString();
    const QByteArray paralisacao = Ler(saida + QStringLiteral("PARALISACAO_RESCISAO_CONTRATO.XML"));
    EXPECT_TRUE(paralisacao.contains(R"(<ROW CONT_Numero="0000000000000000" CONT_NumAditivo="00000000000/2026" )"))
        << paralisacao.toStdString();
}

// The counter of the contract documents: the next numbers in document order,
// kept by the row; a rerun numbers again. Without the row a rerun gives the
// same names.
struct CasoContador
{
    const char* nome;
    const char* ultseq;            // nullptr: no counter row
    QStringList primeira, segunda; // names of 101, 102, 103 after each run
    const char* contador;          // ULTSEQ after the second run
};

void PrintTo(const CasoContador& c, std::ostream* os)
{
    *os << c.nome;
}

class Contratos2026Contador : public Contratos2026, public ::testing::WithParamInterface<CasoContador>
{};

TEST_P(Contratos2026Contador, RerunOfTheMonth)
{
    const CasoContador& c = GetParam();
    if (c.ultseq)
        executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                                "VALUES (3, 1, '2026', 'Contrato.xml', '01', '%1')")
                     .arg(QLatin1String(c.ultseq)));
    const QString sql = QStringLiteral("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE DB = 3 AND ID_DOC "
                                       "IN (101, 102, 103) ORDER BY ID_DOC");
    rodar("primeira", {QStringLiteral("CONTRATO")});
    EXPECT_EQ(linhas(sql), c.primeira);
    EXPECT_EQ(copiados().size(), 3);
    const QByteArray contrato = Ler(saida + QStringLiteral("CONTRATO.XML"));
    EXPECT_TRUE(contrato.contains(QStringLiteral("CONT_NomeArqRTF=\"%1\"").arg(c.primeira.at(0)).toUtf8()))
        << contrato.toStdString();
    rodar("segunda", {QStringLiteral("CONTRATO")});
    EXPECT_EQ(linhas(sql), c.segunda);
    const QStringList esperado = c.ultseq ? QStringList{QStringLiteral("3|Contrato.xml|") + QLatin1String(c.contador),
                                                        QStringLiteral("4|Contrato.xml|00500")}
                                          : QStringList{QStringLiteral("4|Contrato.xml|00500")};
    EXPECT_EQ(contadores("Contrato.xml"), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Contratos2026Contador,
    ::testing::Values(CasoContador{"counter41",
                                   "00041",
                                   {"CONT_202603_00042.RTF", "CONT_202603_00043.PDF", "CONT_202603_00044.RTF"},
                                   {"CONT_202603_00045.RTF", "CONT_202603_00046.PDF", "CONT_202603_00047.RTF"},
                                   "00047"},
                      CasoContador{"emptyCounter",
                                   "",
                                   {"CONT_202603_00001.RTF", "CONT_202603_00002.PDF", "CONT_202603_00003.RTF"},
                                   {"CONT_202603_00004.RTF", "CONT_202603_00005.PDF", "CONT_202603_00006.RTF"},
                                   "00006"},
                      CasoContador{"noCounter",
                                   nullptr,
                                   {"CONT_202603_00012.RTF", "CONT_202603_01201.PDF", "CONT_202603_25234.RTF"},
                                   {"CONT_202603_00012.RTF", "CONT_202603_01201.PDF", "CONT_202603_25234.RTF"},
                                   nullptr}),
    familiabase::PeloNome());

// Without a counter row two documents of one contract, number and type would take one
// name: the first keeps it and its file, the second is neither named nor written over it,
// and the run asks for the counter.
TEST_F(Contratos2026, WithoutCounterASecondDocumentOfTheSameNameIsNotWrittenOver)
{
    executar(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMERO, TIPO, CHAVE, TERMO, DATADOC, TPARQDIGITAL, "
                            "ARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (3, 199, 9, 1, '0012/26', NULL, DATE '2026-03-06', "
                            "'RTF', '{\\rtf1 segunda via}', NULL)"));
    rodar("repetido", {QStringLiteral("CONTRATO")});
    EXPECT_EQ(Ler(saida + QStringLiteral("CONT_202603_00012.RTF")), QByteArray("{\\rtf1 contrato 0012/26}"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID_DOC, NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE DB = 3 AND ID_DOC "
                                    "IN (101, 199) ORDER BY ID_DOC")),
              QStringList({"101|CONT_202603_00012.RTF", "199|NULL"}));
    EXPECT_EQ(rodada.achados().filter(QStringLiteral("SEQUENCIA_DOCUMENTOS.")),
              QStringList{QStringLiteral(
                  "SEQUENCIA_DOCUMENTOS.00003|E|CONTRATO|0|O documento 199 não foi copiado: o nome "
                  "\"CONT_202603_00012.RTF\" já foi dado nesta geração a outro documento. Cadastre o contador "
                  "\"Contrato.xml\" do exercício 2026 para que cada documento receba o seu número.")});
}

// The inspectors' tax numbers as the supplier join gave them: 0012/26's inspector 12
// (JOSÉ DA SILVA, 111.222.333-44) on the 5th (period 1) and to the 31st (period 2),
// 1234/25's inspector 99, whom no supplier holds, from the 10th, the contract without
// CPFLEG. Each row "contract|tax number|period", in the file's order (contract, tax
// number, period).
TEST_F(Contratos2026, TheInspectorsTaxNumberIsEachSupplierOfTheCodeInThePartition)
{
    const QList<Passo> passos = {
        {"a code held by two suppliers gives a row for each",
         {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 12, 'JOSÉ OUTRO', '55566677788')")},
         {"00000000012/2026|111.222.333-44|1", "00000000012/2026|111.222.333-44|2", "00000000012/2026|555.666.777-88|1",
          "00000000012/2026|555.666.777-88|2", "00000001234/2025||1"}},
        {"a code only another partition holds, and an inspector without a code: the contract's CPFLEG",
         {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (4, 99, 'DA OUTRA BASE', '99988877766')"),
          QStringLiteral("UPDATE CONTRATOS_RESPONSAVEL SET CODIF = NULL WHERE DB = 3 AND NUMERO = '0012/26'"),
          QStringLiteral("UPDATE CONTRATOS SET CPFLEG = '222.333.444-55' WHERE DB = 3 AND CODIGO = '0012/26'")},
         {"00000000012/2026|222.333.444-55|1", "00000000012/2026|222.333.444-55|2", "00000001234/2025||1"}},
        {"a supplier of the code without a tax number: the contract's CPFLEG",
         {QStringLiteral("UPDATE CONTRATOS_RESPONSAVEL SET CODIF = 13 WHERE DB = 3 AND NUMERO = '0012/26'")},
         {"00000000012/2026|222.333.444-55|1", "00000000012/2026|222.333.444-55|2", "00000001234/2025||1"}},
    };
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW CONT_Numero="([^"]*)"[^>]*?(?: CG_Identificacao="([^"]*)")? CONTF_TipoPeriodo="([^"]*)")re"));
    conferirPassos(passos, QStringLiteral("CONTRATO_FISCAL"), linha);
}

// The names of the month's documents each contract row carries, as stored (documents
// without a stored file, which the run does not rename), for 0012/26 (its document 101
// is named CONT_202603_00012.RTF) and its amendment 00001/26: the contract's text is the
// first document by ID_DOC of model 1 without a term (90, of an empty term and an RTF
// type typed in lower case, before 101; 80 has a term), its legal basis the first of
// model 9 whatever its term (85); the amendment's text the first of model 2 of its term
// in March (75, without a name: no name, not the next one; 70 is of February), its
// legal basis the first of model 9 of its term (95, the term with trailing blanks,
// before 102). Each row "contract|amendment|legal basis|text".
TEST_F(Contratos2026, TheContractsDocumentsAreTheFirstOfTheirKindByDocumentId)
{
    const char* const documentos[] = {
        "(3, 90, 1, '0012/26', '', DATE '2026-03-05', ' rtf ', 'TEXTO_90.RTF')",
        "(3, 80, 1, '0012/26', '00001/26', DATE '2026-03-05', 'RTF', 'COM_TERMO_80.RTF')",
        "(3, 85, 9, '0012/26', NULL, DATE '2026-03-06', 'PDF', 'FUND_85.PDF')",
        "(3, 95, 9, '0012/26', '00001/26   ', DATE '2026-03-20', 'pdf', 'FUND_95.PDF')",
        "(3, 70, 2, '0012/26', '00001/26', DATE '2026-02-27', 'RTF', 'FEVEREIRO_70.RTF')",
        "(3, 75, 2, '0012/26', '00001/26', DATE '2026-03-20', 'RTF', NULL)",
        "(3, 99, 2, '0012/26', '00001/26', DATE '2026-03-21', 'RTF', 'TEXTO_AD_99.RTF')",
    };
    for (const char* d : documentos)
        executar(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, TIPO, CHAVE, TERMO, DATADOC, TPARQDIGITAL, "
                                "NOME_ARQDIGITAL_TCE) VALUES ")
                 + QLatin1String(d));
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW [^>]*?CONT_Numero="([^"]*)" CONT_NumAditivo="([^"]*)"[^>]*?(?: CONT_NomeArqPDFFundamento="([^"]*)")?(?: CONT_NomeArqRTF="([^"]*)")?/>)re"));
    EXPECT_EQ(linhasDoArquivo(QStringLiteral("documentos"), QStringLiteral("CONTRATO"), linha),
              (QStringList{"00000000012/2026|00000000000/2026|FUND_85.PDF|TEXTO_90.RTF",
                           "00000000012/2026|00000000001/2026|FUND_95.PDF|", "00000000020/2026|00000000000/2026||",
                           "00000001234/2025|00000000002/2026||", "00000001234/2025|00000000003/2026||CONT_202603_99999.RTF"}));
}

// The contract's bid as the join to the bid rows gave it: 0012/26's bid number 1 is bid
// 1's, whose presence writes the contract's own process 000004/26 and, without the
// bid's court modality, the modality of its MODALI (12). A second bid row of number 1
// (bid 2, court modality 05) gives its contract and amendment rows once for each bid;
// a number no bid row of the partition holds (7 in partition 4 only), or none, gives
// no process. Each row "contract|amendment|process|modality", sorted.
TEST_F(Contratos2026, TheContractsBidIsEachBidRowOfItsNumberInThePartition)
{
    const QList<Passo> passos = {
        {"a bid number held by two bid rows",
         {QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, ESPECIETCE) VALUES (2, 3, 1, '000009/26', '05')"),
          QStringLiteral("INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, NLICITACAO) VALUES (2, 3, 1, 1)")},
         {"00000000012/2026|00000000000/2026|00000000004/2026|05", "00000000012/2026|00000000000/2026|00000000004/2026|12",
          "00000000012/2026|00000000001/2026|00000000004/2026|05", "00000000012/2026|00000000001/2026|00000000004/2026|12"}},
        {"a bid number only another partition holds",
         {QStringLiteral("INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, NLICITACAO) VALUES (3, 4, 1, 7)"),
          QStringLiteral("UPDATE CONTRATOS SET NUMLIC = 7 WHERE DB = 3 AND CODIGO = '0012/26'")},
         {"00000000012/2026|00000000000/2026||12", "00000000012/2026|00000000001/2026||12"}},
        {"no bid number",
         {QStringLiteral("UPDATE CONTRATOS SET NUMLIC = NULL WHERE DB = 3 AND CODIGO = '0012/26'")},
         {"00000000012/2026|00000000000/2026||12", "00000000012/2026|00000000001/2026||12"}},
    };
    conferirProcessoEModalidade(passos);
}

// The bid's court modality as typed: an empty one, or one of blanks, is no court
// modality, and the contract takes the modality of its MODALI (12) as without one; a
// one-digit modality is filled with "0" to two. Each row "contract|amendment|process|
// modality", sorted.
TEST_F(Contratos2026, TheBidsCourtModalityCountsOnlyWhenTyped)
{
    const QList<Passo> passos = {
        {"an empty court modality",
         {QStringLiteral("UPDATE CADLIC SET ESPECIETCE = '' WHERE DB = 3 AND NUMLIC = 1")},
         {"00000000012/2026|00000000000/2026|00000000004/2026|12", "00000000012/2026|00000000001/2026|00000000004/2026|12"}},
        {"a court modality of blanks",
         {QStringLiteral("UPDATE CADLIC SET ESPECIETCE = '  ' WHERE DB = 3 AND NUMLIC = 1")},
         {"00000000012/2026|00000000000/2026|00000000004/2026|12", "00000000012/2026|00000000001/2026|00000000004/2026|12"}},
        {"a court modality of one digit",
         {QStringLiteral("UPDATE CADLIC SET ESPECIETCE = '6' WHERE DB = 3 AND NUMLIC = 1")},
         {"00000000012/2026|00000000000/2026|00000000004/2026|06", "00000000012/2026|00000000001/2026|00000000004/2026|06"}},
    };
    conferirProcessoEModalidade(passos);
}

// The contract's modality without the bid's court modality: CONTRATOS.FLEGAL beginning
// "DISPENSA" (08) or "INEXIGIBILIDADE" (09), else CONTRATOS.MODALI by its beginning, else
// 08. The beginnings are compared as the text is stored: another case or a leading blank
// does not begin with them. Each row "contract|amendment|process|modality", sorted.
TEST_F(Contratos2026, TheContractsModalityIsTheBeginningOfItsLegalBasisOrModalityAsStored)
{
    auto passo = [](const char* nome, const char* flegal, const char* modali, const char* codigo) {
        auto valor
            = [](const char* t) { return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t)) : QStringLiteral("NULL"); };
        const QString linha = QStringLiteral("|00000000004/2026|") + QLatin1String(codigo);
        return Passo{nome,
                     {QStringLiteral("UPDATE CONTRATOS SET FLEGAL = %1, MODALI = %2 WHERE DB = 3 AND CODIGO = '0012/26'")
                          .arg(valor(flegal), valor(modali))},
                     {QStringLiteral("00000000012/2026|00000000000/2026") + linha,
                      QStringLiteral("00000000012/2026|00000000001/2026") + linha}};
    };
    const QList<Passo> passos = {
        passo("a waiver", "DISPENSA POR VALOR", "PREGÃO PRESENCIAL", "08"),
        passo("an unenforceability", "INEXIGIBILIDADE", "OBRA TOMADA DE PREÇOS", "09"),
        passo("an unenforceability in small letters", "Inexigibilidade", "OBRA TOMADA DE PREÇOS", "04"),
        passo("a waiver after a blank", " DISPENSA", "OBRA CONCORRENCIA", "06"),
        passo("an electronic auction", "LICITAÇÃO", "PREGÃO ELETRÔNICO Nº 3", "13"),
        passo("an auction in small letters", "LICITAÇÃO", "pregão presencial", "08"),
        passo("a modality after a blank", nullptr, " MAT / SERV - CONVITE", "08"),
        passo("an invitation for goods", nullptr, "MAT / SERV - CONVITE", "01"),
        passo("no modality", nullptr, nullptr, "08"),
    };
    conferirProcessoEModalidade(passos);
}

// The contractor of each CONTRATADO row as the per-row look-ups found it. March's rows:
// 0012/26 (supplier 10) and its amendment 1 (opened 20/03, no supplier of its own),
// 0020/26 (supplier 13, without a tax number) and amendment 3 of 1234/25 (supplier 11;
// its own supplier 12). The contract's contractor is its first link without an
// amendment by start (one without a start last, then by the link's key), else the
// contract's supplier; the amendment's its own supplier, else the contract's link in
// force when it opened that is not the amendment's own (latest start first, then the
// highest term of the link's amendment, then the highest link key), else the contract's
// supplier. A code of two suppliers of the partition counts once, the first by key;
// a link whose supplier has no tax number still is the first. Each row
// "contract|amendment|tax number", in the file's order.
TEST_F(Contratos2026, TheContractorIsTheFirstLinkInForceOrTheSupplierFoundOncePerCode)
{
    const QList<Passo> passos = {
        {"a code held by two suppliers: the first by the register's key, once",
         {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 12, 'JOSÉ OUTRO', '55566677788')")},
         {"00000000012/2026|00000000000/2026|111.222.333-44", "00000000012/2026|00000000001/2026|98.765.432/0001-10",
          "00000000020/2026|00000000000/2026|", "00000001234/2025|00000000003/2026|111.222.333-44"}},
        {"a link's contract with trailing blanks, a link without a start",
         {QStringLiteral("UPDATE CONTRATOS_DESFOR SET CONTRATO = '0012/26   ' WHERE PK_CONTRATOS_DESFOR = 2"),
          QStringLiteral("INSERT INTO CONTRATOS_DESFOR (PK_CONTRATOS_DESFOR, DB, CONTRATO, CODIF, IDADITIVO, VIGENCIA) "
                         "VALUES (10, 3, '0012/26', 10, NULL, NULL)")},
         {"00000000012/2026|00000000000/2026|111.222.333-44", "00000000012/2026|00000000001/2026|98.765.432/0001-10",
          "00000000020/2026|00000000000/2026|", "00000001234/2025|00000000003/2026|111.222.333-44"}},
        {"the amendment's own link left out, a start tied by the term of the link's amendment",
         {QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CODIGO, CONTRATO, TERMO, DTLAN, "
                         "DATAINSC, DATAABERTURA) VALUES (7, 3, 7, '0012/26', '00007/26', DATE '2026-01-10', "
                         "DATE '2026-01-10', DATE '2026-01-10')"),
          QStringLiteral("INSERT INTO CONTRATOS_DESFOR (PK_CONTRATOS_DESFOR, DB, CONTRATO, CODIF, IDADITIVO, VIGENCIA) "
                         "VALUES (11, 3, '0012/26', 12, 1, DATE '2026-03-15')"),
          QStringLiteral("INSERT INTO CONTRATOS_DESFOR (PK_CONTRATOS_DESFOR, DB, CONTRATO, CODIF, IDADITIVO, VIGENCIA) "
                         "VALUES (12, 3, '0012/26', 10, 7, DATE '2026-03-10')"),
          QStringLiteral("INSERT INTO CONTRATOS_DESFOR (PK_CONTRATOS_DESFOR, DB, CONTRATO, CODIF, IDADITIVO, VIGENCIA) "
                         "VALUES (13, 3, '0012/26', 12, NULL, DATE '2026-03-10')")},
         {"00000000012/2026|00000000000/2026|111.222.333-44", "00000000012/2026|00000000001/2026|12.345.678/0001-95",
          "00000000020/2026|00000000000/2026|", "00000001234/2025|00000000003/2026|111.222.333-44"}},
        {"suppliers only another partition holds: the contract's supplier",
         {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (4, 77, 'SÓ NA OUTRA BASE', '44455566677')"),
          QStringLiteral("UPDATE CONTRATOS_DESFOR SET CODIF = 77 WHERE PK_CONTRATOS_DESFOR IN (1, 2, 10, 13)"),
          QStringLiteral("UPDATE CONTRATOSADITAMENTO SET CODIF = 77 WHERE PK_CONTRATOSADITAMENTO = 3")},
         {"00000000012/2026|00000000000/2026|12.345.678/0001-95", "00000000012/2026|00000000001/2026|12.345.678/0001-95",
          "00000000020/2026|00000000000/2026|", "00000001234/2025|00000000003/2026|98.765.432/0001-10"}},
        {"the first link's supplier without a tax number: the contract's supplier, not the next link",
         {QStringLiteral("UPDATE CONTRATOS_DESFOR SET CODIF = 13 WHERE PK_CONTRATOS_DESFOR = 12"),
          QStringLiteral("UPDATE CONTRATOS_DESFOR SET CODIF = 12 WHERE PK_CONTRATOS_DESFOR = 1"),
          QStringLiteral("UPDATE CONTRATOS SET CODIF = 11 WHERE DB = 3 AND CODIGO = '0012/26'")},
         {"00000000012/2026|00000000000/2026|111.222.333-44", "00000000012/2026|00000000001/2026|98.765.432/0001-10",
          "00000000020/2026|00000000000/2026|", "00000001234/2025|00000000003/2026|98.765.432/0001-10"}},
    };
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW CONT_Numero="([^"]*)" CONT_NumAditivo="([^"]*)"[^>]*?(?: CG_Identificacao="([^"]*)")?/>)re"));
    conferirPassos(passos, QStringLiteral("CONTRATADO"), linha);
}

// The agreement of each CONTRATO row as the join to the agreements by the contract's
// number gave it: 0012/26 and its amendment 00001/26 carry agreement 3/2026 (CADCONV 1
// of partition 3, NUMERO '0012/26', no amendment). A second agreement of the number,
// stored with trailing blanks (8/2025), gives each row once for each agreement; an
// agreement without a number matches nothing, and one of another partition is not
// the contract's: no agreement numbers. Each row "contract|amendment|agreement|agreement
// amendment" of 0012/26, sorted.
TEST_F(Contratos2026, TheContractsAgreementIsEachAgreementOfItsNumberInThePartition)
{
    const QList<Passo> passos = {
        {"a contract number held by two agreements, one with trailing blanks",
         {QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, NUMERO, DATA) "
                         "VALUES (3, 1, 9, '8', 2025, '0012/26   ', DATE '2025-06-01')")},
         {"00000000012/2026|00000000000/2026|00000000003/2026|00000000000/2026",
          "00000000012/2026|00000000000/2026|00000000008/2025|00000000000/2025",
          "00000000012/2026|00000000001/2026|00000000003/2026|00000000000/2026",
          "00000000012/2026|00000000001/2026|00000000008/2025|00000000000/2025"}},
        {"agreements without a number, the number only in another partition",
         {QStringLiteral("UPDATE CADCONV SET NUMERO = NULL WHERE DB = 3"),
          QStringLiteral("UPDATE CADCONV SET NUMERO = '0012/26' WHERE DB = 4")},
         {"00000000012/2026|00000000000/2026||", "00000000012/2026|00000000001/2026||"}},
    };
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW [^>]*?CONT_Numero="(00000000012/2026)" CONT_NumAditivo="([^"]*)"[^>]*?(?: CONV_Numero="([^"]*)")?(?: CONV_NumAditivo="([^"]*)")? PLIC_Numero)re"));
    conferirPassos(passos, QStringLiteral("CONTRATO"), linha, true);
}

// The vehicle of an amendment's publication: the first publication by its key of the
// amendment (TIPO 'A', CODADIT its key) of the contract in the run's partition, as a
// look-up per row found it. Amendment 00001/26 of 0012/26 (key 1) has "DIÁRIO OFICIAL
// DO MUNICÍPIO"; a later one of the same amendment, a contract publication (TIPO 'C')
// and another partition's of a lower key do not count; one of a lower key whose contract
// code has trailing blanks does. Publications of another amendment only, or without an
// amendment key (the amendment's own key NULL too: NULL matches nothing), give none.
// A contract's own publication (1234/25's) gives a row for each of its vehicles (TIPO
// 'C'), its code with trailing blanks too; another partition's and one without a
// contract do not. Each row "contract|amendment|vehicle", in the file's order.
TEST_F(Contratos2026, TheAmendmentsPublicationVehicleIsItsFirstPublicationByKey)
{
    const QString publicacao = QStringLiteral(
        "INSERT INTO CONTRATOS_PUBLICACOES (PK_CONTRATOS_PUBLICACOES, DB, CONTRATO, TIPO, CODADIT, DESCR) VALUES ");
    const QStringList doContrato
        = {"00000001234/2025|00000000000/2025|COM BRANCOS C", "00000001234/2025|00000000000/2025|DIÁRIO OFICIAL DO ESTADO",
           "00000001234/2025|00000000000/2025|JORNAL DA CIDADE"};
    const QList<Passo> passos = {
        {"a later publication, a contract's and another partition's of a lower key; the contract's own vehicles",
         {publicacao + QStringLiteral("(10, 3, '0012/26', 'A', 1, 'SEGUNDO JORNAL')"),
          publicacao + QStringLiteral("(-5, 3, '0012/26', 'C', 1, 'DO CONTRATO')"),
          publicacao + QStringLiteral("(0, 4, '0012/26', 'A', 1, 'DA OUTRA BASE')"),
          publicacao + QStringLiteral("(20, 4, '1234/25', 'C', NULL, 'DA OUTRA BASE C')"),
          publicacao + QStringLiteral("(21, 3, '1234/25  ', 'C', NULL, 'COM BRANCOS C')"),
          publicacao + QStringLiteral("(22, 3, NULL, 'C', NULL, 'SEM CONTRATO')")},
         QStringList{"00000000012/2026|00000000001/2026|DIÁRIO OFICIAL DO MUNICÍPIO"} + doContrato},
        {"a lower key with the contract code's trailing blanks",
         {publicacao + QStringLiteral("(-1, 3, '0012/26   ', 'A', 1, 'COM BRANCOS')")},
         QStringList{"00000000012/2026|00000000001/2026|COM BRANCOS"} + doContrato},
        {"publications of another amendment only",
         {QStringLiteral("UPDATE CONTRATOS_PUBLICACOES SET CODADIT = 2 WHERE DB = 3 AND TIPO = 'A'")},
         QStringList{"00000000012/2026|00000000001/2026|"} + doContrato},
        {"publications and the amendment without a key",
         {QStringLiteral("UPDATE CONTRATOS_PUBLICACOES SET CODADIT = NULL WHERE DB = 3 AND TIPO = 'A'"),
          QStringLiteral("UPDATE CONTRATOSADITAMENTO SET CODIGO = NULL WHERE PK_CONTRATOSADITAMENTO = 1")},
         QStringList{"00000000012/2026|00000000001/2026|"} + doContrato},
    };
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW CONT_Numero="([^"]*)" CONT_NumAditivo="([^"]*)"[^>]*?(?: PCONT_VeicComunicacao="([^"]*)")? PCONT_NomeArqPDF)re"));
    conferirPassos(passos, QStringLiteral("PUBLICACAO_CONTRATO"), linha);
}

// The stored PDF of an agreement: that of the first row of the partition with its
// agreement key (CONVENIO), by the register's key. Agreement 3/2026 (key 1) stores
// "%PDF-1.4 convenio 3"; a later row of key 1 (not of March, so not in the file) and
// another partition's row of key 1 with a lower key do not give theirs. Without its
// key the agreement's row finds no PDF (NULL matches nothing), not the later row's;
// nor when the first row of the key stores none. Each step: the copied files and the
// bytes of the agreement's PDF.
TEST_F(Contratos2026, TheAgreementsStoredPdfIsTheFirstRowOfItsKey)
{
    const QString convenio
        = QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, ARQDIGITAL) VALUES ");
    const struct
    {
        const char* nome;
        QStringList comandos;
        QStringList copiados;
        QByteArray bytes;
    } passos[] = {
        {"a later row of the key, another partition's of a lower key",
         {convenio + QStringLiteral("(100, 3, 1, 1, '3', 2025, DATE '2025-05-02', '%PDF-1.4 outro')"),
          convenio + QStringLiteral("(0, 4, 1, 1, '3', 2025, DATE '2025-05-02', '%PDF-1.4 da outra base')")},
         {QStringLiteral("CONV_202603_00001.PDF")},
         "%PDF-1.4 convenio 3"},
        {"the agreement without its key",
         {QStringLiteral("UPDATE CADCONV SET CONVENIO = NULL WHERE DB = 3 AND NUMCONV = '3' AND ANO = 2026")},
         {},
         {}},
        {"the first row of the key without a stored PDF",
         {QStringLiteral("UPDATE CADCONV SET CONVENIO = 1, ARQDIGITAL = NULL WHERE DB = 3 AND NUMCONV = '3' "
                         "AND ANO = 2026")},
         {},
         {}},
    };
    int n = 0;
    for (const auto& c : passos) {
        SCOPED_TRACE(c.nome);
        rodarPasso("pdf" + std::to_string(++n), c.comandos, QStringLiteral("CONVENIO"));
        EXPECT_EQ(copiados(), c.copiados);
        EXPECT_EQ(Ler(saida + QStringLiteral("CONV_202603_00001.PDF")), c.bytes);
        EXPECT_TRUE(Ler(saida + QStringLiteral("CONVENIO.XML")).contains("CONV_NomeArqPDF=\"CONV_202603_00001.PDF\""));
    }
}

// A participant's amount is the agreement's value times its share, to the cent:
// 1000.50 at 40 % is 400.20 and at 60 % 600.30 (the value divided by 100 first, as
// exact numbers of two decimals, would lose the half cent: 400.00 and 600.00).
TEST_F(Contratos2026, AParticipantsAmountIsTheValueTimesItsShareToTheCent)
{
    executar(QStringLiteral("UPDATE CADCONV SET VALOR = 1000.50 WHERE DB = 3 AND CONVENIO = 1"));
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW CONV_Numero="00000000003/2026"[^>]*? PCONV_PercParticip="([^"]*)" PCONV_ValorParticip="([^"]*)")re"));
    QStringList linhas = linhasDoArquivo(QStringLiteral("parte"), QStringLiteral("PARTICIPANTE_CONVENIO"), linha);
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"40.00|400.20", "60.00|600.30"}));
}

// Two amendments of 7/2026 launched on the same day: each amendment row names and
// copies its own stored PDF (a look-up by agreement and launch date alone would give
// both rows the first one's).
TEST_F(Contratos2026, TwoAmendmentsOfOneDayEachSendTheirOwnPdf)
{
    executar(QStringLiteral("UPDATE CADCONVADITAMENTO SET ARQDIGITAL = '%PDF-1.4 aditivo 1' WHERE DB = 3 AND CONVENIO = 2"));
    executar(QStringLiteral("INSERT INTO CADCONVADITAMENTO (DB, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, VALOR, DESCRICAO, "
                            "NOME_ARQDIGITAL_TCE, ARQDIGITAL) VALUES (3, 2, '00002/26', DATE '2026-03-10', "
                            "DATE '2026-12-31', 100.00, 'SEGUNDO TERMO', 'CONV_202603_00009.PDF', '%PDF-1.4 aditivo 2')"));
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW CONV_Numero="(00000000007/2026)"[^>]*? CONV_Objetivo="([^"]*)"[^>]*? CONV_NomeArqPDF="([^"]*)")re"));
    QStringList linhas = linhasDoArquivo(QStringLiteral("mesmodia"), QStringLiteral("CONVENIO"), linha);
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"00000000007/2026|PRORROGAÇÃO E ACRÉSCIMO|CONV_202603_00002.PDF",
                                   "00000000007/2026|SEGUNDO TERMO|CONV_202603_00009.PDF"}));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONV_202603_00002.PDF")), QByteArray("%PDF-1.4 aditivo 1"));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONV_202603_00009.PDF")), QByteArray("%PDF-1.4 aditivo 2"));
}

// Amendment 00001/26 of agreement 7/2026 keeps its signed PDF, and the run's folder
// holds a folder of the PDF's name: the PDF cannot be written, so the run ends there
// with the reason naming the file, and the agreement file is not written.
TEST_F(Contratos2026, AnAmendmentPdfThatCannotBeWrittenEndsTheRun)
{
    executar(QStringLiteral("UPDATE CADCONVADITAMENTO SET ARQDIGITAL = '%PDF-1.4 aditivo 1' WHERE DB = 3 AND CONVENIO = 2"));
    const QString subpasta = QDir(pasta.path()).absoluteFilePath(QStringLiteral("bloqueada"));
    ASSERT_TRUE(QDir().mkpath(subpasta + QStringLiteral("/CONV_202603_00002.PDF")));
    try {
        rodar("bloqueada", {QStringLiteral("CONVENIO")});
        FAIL() << "the run should have ended";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("CONV_202603_00002.PDF"))) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(subpasta + QStringLiteral("/CONVENIO.XML")));
}

// What selects the month's rows besides their own dates: a contract's documents of
// apostilles (model 10) are exported when the contract has an apostille of the month
// in the run's partition (0012/26's document 106; 1234/25's 107 stores no file); a
// commitment is written when its contract has an allocation in the partition; an
// agreement not signed in the month is written when it has an amendment of the month
// in the partition (7/2026, amended 10/03). A second match, one through a code with
// trailing blanks, adds nothing; another month's, another partition's, or one without
// its key (NULL matches nothing) selects nothing.
TEST_F(Contratos2026, TheApostillesAllocationsAndAmendmentsThatSelectARowSelectItOnce)
{
    {
        SCOPED_TRACE("apostilles");
        const QString apostila
            = QStringLiteral("INSERT INTO CONTRATOSAPOSTILAMENTO (DB, CONTRATO, TERMO, DTLAN, VALOR) VALUES ");
        const struct
        {
            const char* nome;
            QStringList comandos;
            QStringList copiados;
        } passos[] = {
            {"two apostilles of the month, one with the code's trailing blanks",
             {apostila + QStringLiteral("(3, '0012/26   ', '00002/26', DATE '2026-03-25', 10.00)")},
             {QStringLiteral("CONTA_202603_00012.PDF")}},
            {"the contract's apostilles in February, another partition's in March",
             {QStringLiteral("UPDATE CONTRATOSAPOSTILAMENTO SET DTLAN = DATE '2026-02-18' WHERE DB = 3 "
                             "AND CONTRATO STARTING WITH '0012/26'"),
              apostila + QStringLiteral("(4, '0012/26', '00001/26', DATE '2026-03-18', 1.00)")},
             {}},
            {"an apostille of the month without a contract",
             {apostila + QStringLiteral("(3, NULL, '00003/26', DATE '2026-03-10', 5.00)")},
             {}},
        };
        int n = 0;
        for (const auto& c : passos) {
            SCOPED_TRACE(c.nome);
            rodarPasso("apostila" + std::to_string(++n), c.comandos, QStringLiteral("CONTRATO_APOSTILAMENTO"));
            EXPECT_EQ(copiados(), c.copiados);
        }
    }
    {
        SCOPED_TRACE("allocations");
        const QList<Passo> passos = {
            {"two allocations of a contract, one with the code's trailing blanks",
             {QStringLiteral("INSERT INTO CONTRATOS_DOTACAO (DB, CONTRATO, FICHA, VALOR) VALUES (3, '0012/26   ', 2, 10.00)")},
             {"00000000012/2026|000012/2026", "00000001234/2025|000014/2026"}},
            {"two agreements registered under 1234/25's number (the agreement adds nothing the file writes)",
             {QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, NUMERO) VALUES "
                             "(3, 1, 91, '91', 2026, '1234/25')"),
              QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, NUMERO) VALUES "
                             "(3, 1, 92, '92', 2026, '1234/25')")},
             {"00000000012/2026|000012/2026", "00000001234/2025|000014/2026"}},
            {"a contract's allocation only in another partition",
             {QStringLiteral("UPDATE CONTRATOS_DOTACAO SET DB = 4 WHERE CONTRATO = '1234/25'")},
             {"00000000012/2026|000012/2026"}},
            {"allocations without a contract",
             {QStringLiteral("UPDATE CONTRATOS_DOTACAO SET CONTRATO = NULL WHERE DB = 3")},
             {}},
        };
        static const QRegularExpression linha(QStringLiteral(R"re(<ROW CONT_Numero="([^"]*)"[^>]*? EMP_Numero="([^"]*)")re"));
        conferirPassos(passos, QStringLiteral("CONTRATO_EMPENHO"), linha);
    }
    {
        SCOPED_TRACE("agreement amendments");
        const QString aditivo = QStringLiteral("INSERT INTO CADCONVADITAMENTO (DB, CONVENIO, TERMO, DTLAN, VALOR) VALUES ");
        const QStringList de3 = {"00000000003/2026|12.345.678/0001-95", "00000000003/2026|98.765.432/0001-10"};
        const QList<Passo> passos = {
            {"two amendments of the month of one agreement",
             {aditivo + QStringLiteral("(3, 2, '00002/26', DATE '2026-03-05', 100.00)")},
             de3 + QStringList{"00000000007/2026|111.222.333-44"}},
            {"the amendments in February, another partition's in March",
             {QStringLiteral("UPDATE CADCONVADITAMENTO SET DTLAN = DATE '2026-02-10' WHERE DB = 3 AND CONVENIO = 2"),
              aditivo + QStringLiteral("(4, 2, '00001/26', DATE '2026-03-10', 1.00)")},
             de3},
            {"an amendment of the month without its agreement key",
             {aditivo + QStringLiteral("(3, NULL, '00009/26', DATE '2026-03-11', 1.00)")},
             de3},
        };
        static const QRegularExpression linha(
            QStringLiteral(R"re(<ROW CONV_Numero="([^"]*)"[^>]*? CG_Identificacao="([^"]*)")re"));
        conferirPassos(passos, QStringLiteral("PARTICIPANTE_CONVENIO"), linha, true);
    }
}

// The amendment of a follow-up report as the join on the report's contract, term and
// partition gave it: 1234/25's report 112 of term '00003/26' (stored with trailing
// blanks) is amendment 3's; a second amendment of that term gives a second row; the
// term's amendments only in another partition, or a report without a term, give none
// (the principal contract's number). Each row "contract|amendment".
TEST_F(Contratos2026, TheFollowUpReportsAmendmentIsEachAmendmentOfItsTerm)
{
    const QList<Passo> passos = {
        {"a report of an amendment's term, with trailing blanks",
         {QStringLiteral("UPDATE DOCUMENTOS_RTF SET TERMO = '00003/26   ' WHERE DB = 3 AND ID_DOC = 112")},
         {"00000001234/2025|00000000003/2026"}},
        {"two amendments of the term",
         {QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CODIGO, CONTRATO, TERMO, CODTCE, "
                         "DTLAN, DATAINSC, DATAABERTURA) VALUES (8, 3, 8, '1234/25', '00003/26', '9', "
                         "DATE '2026-01-05', DATE '2026-01-05', DATE '2026-01-05')")},
         {"00000001234/2025|00000000003/2026", "00000001234/2025|00000000003/2026"}},
        {"the term's amendments only in another partition",
         {QStringLiteral("UPDATE CONTRATOSADITAMENTO SET DB = 4 WHERE CONTRATO = '1234/25' AND TERMO = '00003/26'")},
         {"00000001234/2025|00000000000/2025"}},
        {"a report without a term",
         {QStringLiteral("UPDATE CONTRATOSADITAMENTO SET DB = 3 WHERE CONTRATO = '1234/25' AND TERMO = '00003/26'"),
          QStringLiteral("UPDATE DOCUMENTOS_RTF SET TERMO = NULL WHERE DB = 3 AND ID_DOC = 112")},
         {"00000001234/2025|00000000000/2025"}},
    };
    static const QRegularExpression linha(QStringLiteral(R"re(<ROW CONT_Numero="([^"]*)" CONT_NumAditivo="([^"]*)")re"));
    conferirPassos(passos, QStringLiteral("CONTRATO_ACOMPANHAMENTO"), linha);
}

// An apostille gives one record per document of its contract with the apostilles'
// model dated in the month, also when two of them give the same record (two
// documents without stored file), and a second apostille of the same term, date and
// value is a second record. Each row "contract|apostille|PDF", sorted.
TEST_F(Contratos2026, AnApostilleGivesARecordPerDocumentOfItsContract)
{
    const QString vazio = QStringLiteral("00000001234/2025|00000000001/2026|");
    const QString com12 = QStringLiteral("00000000012/2026|00000000001/2026|CONTA_202603_00012.PDF");
    const QList<Passo> passos = {
        {"1234/25 with a second document of the model, dated in the month, without file",
         {QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMERO, TIPO, CHAVE, TERMO, DATADOC, TPARQDIGITAL, "
                         "ARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (3, 150, 50, 10, '1234/25', NULL, DATE '2026-03-25', "
                         "'PDF', NULL, NULL)")},
         {com12, vazio, vazio}},
        {"the second document dated in February",
         {QStringLiteral("UPDATE DOCUMENTOS_RTF SET DATADOC = DATE '2026-02-25' WHERE DB = 3 AND ID_DOC = 150")},
         {com12, vazio}},
        {"0012/26 with a second apostille of the same term, date and value",
         {QStringLiteral("INSERT INTO CONTRATOSAPOSTILAMENTO (DB, CONTRATO, TERMO, DTLAN, VALOR) VALUES "
                         "(3, '0012/26', '00001/26', DATE '2026-03-18', -250.00)")},
         {com12, com12, vazio}},
    };
    static const QRegularExpression linha(QStringLiteral(
        R"re(<ROW CONT_Numero="([^"]*)"[^>]*? CONTA_Numero="([^"]*)" CONTA_Data="[^"]*"(?: CONTA_NomeArqPDF="([^"]*)")?)re"));
    conferirPassos(passos, QStringLiteral("CONTRATO_APOSTILAMENTO"), linha, true);
}
// A counter that does not hold a number names nothing and says so.
TEST_F(Contratos2026, CounterThatIsNotANumberNamesNothing)
{
    executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                            "VALUES (3, 1, '2026', 'Contrato.xml', '01', 'ABC')"));
    const QStringList antes = nomesDocumentos();
    rodar("contadorInvalido", {QStringLiteral("CONTRATO")});
    const QStringList achados = rodada.achados();
    ASSERT_FALSE(achados.isEmpty());
    EXPECT_EQ(achados.first().toStdString(),
              "SEQUENCIA_DOCUMENTOS.00001|E|CONTRATO|0|O último número do contador \"Contrato.xml\" do exercício 2026 é "
              "\"ABC\", que não é um número: nenhum documento do arquivo CONTRATO.XML foi copiado nem renomeado.");
    EXPECT_EQ(nomesDocumentos(), antes);
    EXPECT_TRUE(copiados().isEmpty());
    EXPECT_EQ(contadores("Contrato.xml"), QStringList({"3|Contrato.xml|ABC", "4|Contrato.xml|00500"}));
}

// A name the database refuses (a trigger of the fixture) ends the run with the
// reason, and the database and the folder are as they were: no name, no
// counter step, no copied file, an older file of the same name kept.
TEST_F(Contratos2026, FailedNameUpdateUndoesEverything)
{
    executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                            "VALUES (3, 1, '2026', 'Contrato.xml', '01', '00041')"));
    executar(QStringLiteral("CREATE EXCEPTION E_DOCUMENTO_BLOQUEADO 'documento bloqueado para alteração'"));
    executar(QStringLiteral("CREATE TRIGGER T_DOCUMENTO_BLOQUEADO FOR DOCUMENTOS_RTF BEFORE UPDATE AS BEGIN "
                            "IF (NEW.ID_DOC = 103) THEN EXCEPTION E_DOCUMENTO_BLOQUEADO; END"));
    const QStringList antes = nomesDocumentos();
    const QString subpasta = QDir(pasta.path()).absoluteFilePath(QStringLiteral("falha"));
    QDir().mkpath(subpasta);
    gravar(subpasta + QStringLiteral("/CONT_202603_00042.RTF"), "antigo");
    gravar(subpasta + QStringLiteral("/CONTRATO.XML"), "arquivo anterior");
    try {
        rodar("falha", {QStringLiteral("CONTRATO")});
        FAIL() << "the run should have failed";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("CONT_202603_00044.RTF"))) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("documento bloqueado"))) << e.mensagem().toStdString();
    }
    saida = subpasta + QLatin1Char('/');
    EXPECT_EQ(nomesDocumentos(), antes);
    EXPECT_EQ(contadores("Contrato.xml"), QStringList({"3|Contrato.xml|00041", "4|Contrato.xml|00500"}));
    EXPECT_EQ(copiados(), QStringList({"CONT_202603_00042.RTF"}));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONT_202603_00042.RTF")), QByteArray("antigo"));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONTRATO.XML")), QByteArray("arquivo anterior"));
}

// Two inspector documents of one contract with the same number and model (two rows of
// one document): each row takes the name of its own file, in document order, and the
// first keeps its name when the second is named.
TEST_F(Contratos2026, TwoRowsOfOneDocumentEachKeepTheirOwnName)
{
    executar(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMERO, TIPO, CHAVE, TERMO, DATADOC, TPARQDIGITAL, "
                            "ARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (3, 198, 8, 8, '0012/26', NULL, DATE '2026-03-06', "
                            "'PDF', '%PDF-1.4 portaria segunda', NULL)"));
    rodar("mesmo", {QStringLiteral("CONTRATO_FISCAL")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID_DOC, NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE DB = 3 AND ID_DOC "
                                    "IN (108, 109, 198) ORDER BY ID_DOC")),
              QStringList({"108|CONTF_202603_00008.PDF", "109|CONTF_202603_00010.PDF", "198|CONTF_202603_00009.PDF"}));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONTF_202603_00008.PDF")), QByteArray("%PDF-1.4 portaria 0012"));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONTF_202603_00009.PDF")), QByteArray("%PDF-1.4 portaria segunda"));
    EXPECT_EQ(contadores("Contrato_Fiscal.xml"), QStringList({"3|Contrato_Fiscal.xml|00010", "4|Contrato_Fiscal.xml|00700"}));
}

// A counter at 99999 cannot keep the next number: the counter holds five characters, so
// the run stops with the reason and no name, counter, document or file changes.
TEST_F(Contratos2026, CounterAt99999StopsTheRunAndChangesNothing)
{
    executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                            "VALUES (3, 1, '2026', 'Contrato.xml', '01', '99999')"));
    const QStringList antes = nomesDocumentos();
    QDir().mkpath(QDir(pasta.path()).absoluteFilePath(QStringLiteral("cheio")));
    try {
        rodar("cheio", {QStringLiteral("CONTRATO")});
        FAIL() << "the run should have failed";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Não foi possível avançar o contador \"Contrato.xml\" para "
                                                         "100002 no arquivo CONTRATO.XML")))
            << e.mensagem().toStdString();
    }
    saida = QDir(pasta.path()).absoluteFilePath(QStringLiteral("cheio")) + QLatin1Char('/');
    EXPECT_EQ(nomesDocumentos(), antes);
    EXPECT_EQ(contadores("Contrato.xml"), QStringList({"3|Contrato.xml|99999", "4|Contrato.xml|00500"}));
    EXPECT_EQ(copiados(), QStringList());
}

// A run for every entity lists every entity's contracts and names and copies the
// documents of each: the city hall's as in its own run, and the council's text
// of 0005/26 (its number and year: 00005).
TEST_F(Contratos2026, EveryEntityNamesEveryEntitysDocuments)
{
    QStringList esperados = nomesDocumentos();
    const QStringList nomes = {"3|101|CONT_202603_00012.RTF", "3|102|CONT_202603_01201.PDF", "3|103|CONT_202603_25234.RTF",
                               "3|104|CONT_202603_99999.RTF", "3|105|CONT_202603_00005.RTF"};
    for (int i = 0; i < nomes.size(); ++i)
        esperados[i] = nomes.at(i);
    rodar("todas", {QStringLiteral("CONTRATO")}, "0");
    EXPECT_EQ(nomesDocumentos(), esperados);
    EXPECT_EQ(copiados(), QStringList({"CONT_202603_00005.RTF", "CONT_202603_00012.RTF", "CONT_202603_01201.PDF",
                                       "CONT_202603_25234.RTF"}));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONT_202603_00005.RTF")), QByteArray("{\\rtf1 camara}"));
    const QByteArray contrato = Ler(saida + QStringLiteral("CONTRATO.XML"));
    EXPECT_EQ(contrato.count("<ROW "), 6) << contrato.toStdString();
    EXPECT_TRUE(contrato.contains("CONT_Objetivo=\"CONTRATO DA CÂMARA\"")) << contrato.toStdString();
}

// The derived sequences of documents without counter row.
TEST(SequenciaDerivadaDocumento, NumberAndYearOfTheDocument)
{
    TAmbienteGeracao ambiente;
    const auto modulo = fbtest::NovoModulo<TAnoDoValor<Ano2026>>(ambiente);
    TDmArqs& m = *modulo;
    m.RodadaParaTestes().anoTexto = QStringLiteral("2026");
    struct Caso
    {
        const char* numero;
        const char* ano;
        const char* sequencia;
    };
    for (const Caso& c : {Caso{"0012", "26", "00012"}, Caso{"0012", "25", "25012"}, Caso{"1234", "25", "25234"},
                          Caso{"01201", "26", "01201"}}) {
        SCOPED_TRACE(c.numero);
        TDocumentoContrato d;
        d.numeroDocumento = QString::fromLatin1(c.numero);
        d.anoDocumento = QString::fromLatin1(c.ano);
        EXPECT_EQ(SequenciaDerivadaDocumento(m, d).toStdString(), c.sequencia);
    }
}

} // namespace

namespace {

// The demo exercise's March, every file of the family ticked: each is written
// with rows (the demo has no commitment under a contract, so the commitment
// file alone stays without rows), nothing is reported, the packets read back
// and the document counters advance.
using Contratos2026Demo = familiabase::Demo2026;

TEST_F(Contratos2026Demo, MarchWritesTheFamilyFiles)
{
    const QStringList arquivos = ArquivosFixture;
    rodarPedido("demo", pedido(TiposCarga::ContratoConvenio, "1", "03", arquivos));
    EXPECT_EQ(rodada.achados(), QStringList());
    ASSERT_EQ(rodada.progresso.linhas.size(), arquivos.size());
    for (const auto& l : rodada.progresso.linhas) {
        SCOPED_TRACE(l.arquivo.toStdString());
        EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado);
        if (l.arquivo == QLatin1String("CONTRATO_EMPENHO.XML")) {
            EXPECT_EQ(l.dados.registros, QStringLiteral("0"));
            continue;
        }
        EXPECT_GT(l.dados.registros.toInt(), 0);
        const fbtest::LeituraIndependente leitura = fbtest::lerComLeitorIndependente(rodada.saida + l.arquivo);
        EXPECT_TRUE(leitura.ok) << leitura.erro.toStdString();
        EXPECT_TRUE(leitura.saida.contains(QStringLiteral("ROWS ") + l.dados.registros)) << leitura.saida.toStdString();
    }
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    const TResultadoConsulta r = base.Consultar(QStringLiteral(
        "SELECT TABELA, ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 1 AND TABELA IN ('Contrato.xml', 'Contrato_Fiscal.xml') "
        "ORDER BY TABELA"));
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).value(1)), QStringLiteral("00004"));
    EXPECT_EQ(TextoDoValor(r.linhas.at(1).value(1)), QStringLiteral("00001"));
    EXPECT_TRUE(QFile::exists(rodada.saida + QStringLiteral("CONT_202603_00001.RTF")));
    EXPECT_TRUE(QFile::exists(rodada.saida + QStringLiteral("CONV_202603_00231.PDF")));
}

} // namespace

} // namespace teste_contratos
