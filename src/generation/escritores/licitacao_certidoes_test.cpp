// The participants' certificates and the invitations of the 2026 layout on the
// family's fixture, with their counters and what a failed run leaves.
#include "support/licitacaofamiliateste.h"
#include "generation/framework/errogeracao.h"

#include <QDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao_certidoes {

using licitacaofamilia::Licitacao2026;

// ---- Certificates and invitations, with their counters -----------------------------

namespace {

const QString TabelaCertidao = QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML");
const QString TabelaConvidado = QStringLiteral("Convidado_Proc_Licit.xml");
const QStringList ArquivosCertidoes
    = {QStringLiteral("CONVIDADO_PROC_LICIT"), QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID")};

class Licitacao2026Certidoes : public Licitacao2026
{
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("itens.sql");
        carregar("participantes.sql");
        carregar("certidoes.sql");
    }

    // Every counter row: partition, year, month and last sequence, by table.
    QString contadores(const QString& tabela)
    {
        return coluna(QStringLiteral("SELECT COALESCE(DB, -1) || '/' || ANO || '/' || MES || '=' || ULTSEQ "
                                     "FROM PR_SEQGERENCIA WHERE TABELA = '")
                      + tabela + QStringLiteral("' ORDER BY DB, ANO, MES"))
            .join(QLatin1Char(' '));
    }

    QString nomesConvites()
    {
        return coluna(QStringLiteral("SELECT DB || ':' || ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '-') "
                                     "FROM DOCUMENTOS_RTF WHERE ID_DOC BETWEEN 301 AND 305 ORDER BY DB, ID_DOC"))
            .join(QLatin1Char(' '));
    }

    QStringList pdfs(const char* prefixo) const
    {
        return QDir(saida).entryList({QString::fromLatin1(prefixo) + QLatin1Char('*')}, QDir::Files, QDir::Name);
    }

    // The four triggers that guard the bids, each with its active mark (0 active).
    QString gatilhos()
    {
        return coluna(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) || '=' || RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                                     "WHERE RDB$TRIGGER_NAME IN ('TBU_CADLIC_BLOQUEIO', 'TBU_CADLIC_BLOQUEIO_ENTIDADE', "
                                     "'TBU_CADLICITACAO_BLOQUEIO', 'TBU_CADLICITACAO') ORDER BY 1"))
            .join(QLatin1Char(' '));
    }
};

TEST_F(Licitacao2026Certidoes, CertificatesAndInvitationsMatchTheGoldens)
{
    rodar("certidoes", ArquivosCertidoes);
    const QString v = QStringLiteral("VALIDA_CHAVE.00001");
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    // Invitations first (the load's order): 800's has no name (error, then its two
    // parent checks), then 802's and 801's; the certificates: a parent check per
    // record, and the two warnings of the certificate without number and type.
    const QStringList esperados = {QStringLiteral("CONVIDADO_PROC_LICIT.00001"),
                                   v,
                                   v,
                                   v,
                                   v,
                                   v,
                                   v,
                                   v,
                                   QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00001"),
                                   QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00002"),
                                   v,
                                   v};
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
    const QStringList textos = {
        QStringLiteral("CONVIDADO_PROC_LICIT.00001|E|CONVIDADO_PROC_LICIT|0|O conteúdo do campo CVLIC_NomeArqPDF é obrigatório"),
        QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00001|A|PARTICIPANTE_PROC_LICIT_CERTID|0|Número da Certidão do "
                       "Participante com CNPJ \"99.888.777/0001-66\" da Licitação Nº.: 00000000010/2026 não Informado e é "
                       "obrigatório conforme Layout do APLIC."),
        QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00002|A|PARTICIPANTE_PROC_LICIT_CERTID|0|Tipo CRC da Certidão do "
                       "Participante com CNPJ \"99.888.777/0001-66\" da Licitação Nº.: 00000000010/2026 não Informado e é "
                       "obrigatório conforme Layout do APLIC."),
    };
    QStringList proprios;
    for (const QString& a : rodada.achados())
        if (!a.startsWith(v))
            proprios << a;
    EXPECT_EQ(proprios.join(QLatin1Char('\n')).toStdString(), textos.join(QLatin1Char('\n')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("CONVIDADO_PROC_LICIT.00001")) {
            EXPECT_EQ(r.solucao.toStdString(), "Certifique do pdf relacionado na licitação, com os modelos de documento "
                                               "do tce: \r6-Abertura do Certame; ou\r7-Edital de Abertura;");
        }
    for (const QString& tag : ArquivosCertidoes)
        conferirGabarito(tag);

    // The PDFs beside the files are the stored ones; only the invitation keeps its name.
    EXPECT_EQ(pdfs("CERTP_").join(' ').toStdString(), "CERTP_202603_00001.PDF CERTP_202603_00002.PDF");
    EXPECT_EQ(pdfs("CVLIC_").join(' ').toStdString(), "CVLIC_202603_00001.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("CVLIC_202603_00001.PDF")), QByteArray("%PDF-1.4\nconvite"));
    EXPECT_EQ(ler(saida + QStringLiteral("CERTP_202603_00002.PDF")), QByteArray("%PDF-1.4\ncrc"));
    EXPECT_EQ(nomesConvites().toStdString(),
              "3:301=CVLIC_202603_00001.PDF 3:302=CVLIC_202602_00004.PDF 3:303=- 3:304=- 3:305=- 4:301=-");
}

// A run for every entity (entity "0") exports and names the invitations of every entity's
// bids, as the file lists them (entity 1's 301 on bid 10, then entity 2's 304 on bid 17):
// not left without their PDF.
TEST_F(Licitacao2026Certidoes, ARunForEveryEntityExportsTheInvitations)
{
    rodar("todasEntidades", {QStringLiteral("CONVIDADO_PROC_LICIT")}, "0");
    EXPECT_EQ(pdfs("CVLIC_").join(' ').toStdString(), "CVLIC_202603_00001.PDF CVLIC_202603_00002.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("CVLIC_202603_00001.PDF")), QByteArray("%PDF-1.4\nconvite"));
    EXPECT_EQ(nomesConvites().toStdString(), "3:301=CVLIC_202603_00001.PDF 3:302=CVLIC_202602_00004.PDF 3:303=- "
                                             "3:304=CVLIC_202603_00002.PDF 3:305=- 4:301=-");
    const QByteArray conteudo = arquivo("CONVIDADO_PROC_LICIT");
    EXPECT_TRUE(conteudo.contains(R"(CVLIC_NomeArqPDF="CVLIC_202603_00001.PDF")")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains(R"(CVLIC_NomeArqPDF="CVLIC_202603_00002.PDF")")) << conteudo.toStdString();
}

// The counters across runs and partitions: each case prepares the counters, runs
// the two files once or twice and reads back the names and the counter rows.
TEST_F(Licitacao2026Certidoes, CountersNumberWithinTheYearMonthAndPartition)
{
    struct Caso
    {
        const char* nome;
        QStringList preparar;
        int rodadas;
        const char* certidoes; // names of the last run's certificate PDFs
        const char* convites;  // name of the invitation PDF of the last run
        const char* contadorCertidao;
        const char* contadorConvite;
    };
    const Caso casos[] = {
        // No row of the year: the first certificate is 00001 and the row is created
        // in the run's partition with the run's month; February's invitation row is
        // not March's; partition 4's rows stay as they are.
        {"primeiraDoAno",
         {},
         1,
         "CERTP_202603_00001.PDF CERTP_202603_00002.PDF",
         "CVLIC_202603_00001.PDF",
         "3/2026/03=00002 4/2026/03=00007",
         "3/2026/02=00009 3/2026/03=00001 4/2026/03=00005"},
        // A second run finds the rows the first created: no name repeats.
        {"segundaRodada",
         {},
         2,
         "CERTP_202603_00003.PDF CERTP_202603_00004.PDF",
         "CVLIC_202603_00002.PDF",
         "3/2026/03=00004 4/2026/03=00007",
         "3/2026/02=00009 3/2026/03=00002 4/2026/03=00005"},
        // The certificates run on through the year, whatever month made the row;
        // another year's row is not touched.
        {"anoCorrente",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '01', '00041')"),
          QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2025', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '03', '00090')")},
         1,
         "CERTP_202603_00042.PDF CERTP_202603_00043.PDF",
         "CVLIC_202603_00001.PDF",
         "3/2025/03=00090 3/2026/01=00043 4/2026/03=00007",
         "3/2026/02=00009 3/2026/03=00001 4/2026/03=00005"},
        // A counter of the month with a null sequence starts again at 00001.
        {"sequenciaNula",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'Convidado_Proc_Licit.xml', '03', NULL)")},
         1,
         "CERTP_202603_00001.PDF CERTP_202603_00002.PDF",
         "CVLIC_202603_00001.PDF",
         "3/2026/03=00002 4/2026/03=00007",
         "3/2026/02=00009 3/2026/03=00001 4/2026/03=00005"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE DB = 3"));
        executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                                "(3, 1, '2026', 'Convidado_Proc_Licit.xml', '02', '00009')"));
        for (const QString& comando : c.preparar)
            executar(comando);
        for (int i = 1; i <= c.rodadas; ++i) {
            // Each run marks its bids sent; the next run sends them again.
            executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
            rodar((std::string(c.nome) + std::to_string(i)).c_str(), ArquivosCertidoes);
        }
        EXPECT_EQ(pdfs("CERTP_").join(' ').toStdString(), c.certidoes);
        EXPECT_EQ(pdfs("CVLIC_").join(' ').toStdString(), c.convites);
        EXPECT_EQ(contadores(TabelaCertidao).toStdString(), c.contadorCertidao);
        EXPECT_EQ(contadores(TabelaConvidado).toStdString(), c.contadorConvite);
    }
}

// A run that fails after the counters moved and a name was stored keeps none of
// it: counters, names and sent marks as they were, no PDF left, the triggers on.
TEST_F(Licitacao2026Certidoes, AFailedRunLeavesTheDatabaseAsItWas)
{
    struct Falha
    {
        const char* nome;
        QStringList sql;
        QStringList desfazer;
        QStringList arquivos;
        const char* mensagem;
    };
    const QStringList soCertidoes = {QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID")};
    const Falha falhas[] = {
        {"nomeRecusado",
         {QStringLiteral("CREATE EXCEPTION E_TESTE_NOME 'nome recusado'"),
          QStringLiteral("CREATE TRIGGER TBU_TESTE_NOME FOR DOCUMENTOS_RTF BEFORE UPDATE AS "
                         "BEGIN IF (NEW.NOME_ARQDIGITAL_TCE IS DISTINCT FROM OLD.NOME_ARQDIGITAL_TCE) THEN "
                         "EXCEPTION E_TESTE_NOME; END")},
         {QStringLiteral("DROP TRIGGER TBU_TESTE_NOME"), QStringLiteral("DROP EXCEPTION E_TESTE_NOME")},
         ArquivosCertidoes,
         "Não foi possível gravar o nome do arquivo do convite 301 da licitação"},
        {"contadorIlegivel",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '01', '7A')")},
         {QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE ULTSEQ = '7A'")},
         soCertidoes,
         "Não foi possível numerar o arquivo pelo contador \"PARTICIPANTE_PROC_LICIT_CERTID.XML\" de 2026"},
        {"contadorEsgotado",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '01', '99999')")},
         {QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE ULTSEQ = '99999'")},
         soCertidoes,
         "o contador chegou a 99999"},
    };
    const QString enviadas = QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC ORDER BY NUMLIC");
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.nome);
        for (const QString& comando : f.sql)
            executar(comando);
        const QString antesCertidao = contadores(TabelaCertidao);
        const QString antesConvite = contadores(TabelaConvidado);
        const QString antesNomes = nomesConvites();
        const QStringList antesEnviadas = coluna(enviadas);
        try {
            rodar(f.nome, f.arquivos);
            ADD_FAILURE() << "the run did not fail";
        } catch (const ErroGeracao& e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(f.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(contadores(TabelaCertidao).toStdString(), antesCertidao.toStdString());
        EXPECT_EQ(contadores(TabelaConvidado).toStdString(), antesConvite.toStdString());
        EXPECT_EQ(nomesConvites().toStdString(), antesNomes.toStdString());
        EXPECT_EQ(coluna(enviadas), antesEnviadas);
        EXPECT_EQ(gatilhos().toStdString(), "TBU_CADLICITACAO=0 TBU_CADLICITACAO_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO=0 "
                                            "TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
        const QDir pastaRodada(QDir(pasta.path()).absoluteFilePath(QString::fromLatin1(f.nome)));
        EXPECT_TRUE(pastaRodada.entryList({QStringLiteral("C*_2026*")}, QDir::Files).isEmpty())
            << pastaRodada.entryList(QDir::Files).join(' ').toStdString();
        EXPECT_FALSE(pastaRodada.exists(QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML")));
        for (const QString& comando : f.desfazer)
            executar(comando);
    }
}

} // namespace

} // namespace teste_licitacao_certidoes
