// The bidding plans of the 2026 layout on the family's fixture: plans, their
// situations and documents, with their PDFs from the database or the file service.
#include "support/licitacaofamiliateste.h"
#include "support/bancodousuarioteste.h"
#include "support/servicoarquivosteste.h"

#include <QDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao_planejamento {

using licitacaofamilia::Licitacao2026;

// ---- Bidding plans ----------------------------------------------------------------

namespace {

class Licitacao2026Planejamento : public Licitacao2026
{
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("planejamento.sql");
    }
    // The three files of the send date with their findings and PDFs.
    void confereArquivosEPdfs();
    TServicoArquivosTeste servico;
};

TEST_F(Licitacao2026Planejamento, PlansSituationsAndDocumentsWithTheirPdfs)
{
    confereArquivosEPdfs();
}

// The surrogate keys of the three tables named as db/schema does not name them: each row, and
// its PDF, is found by its own key all the same.
TEST_F(Licitacao2026Planejamento, TheSameOnADatabaseThatCutsTheLongKeysOtherwise)
{
    ASSERT_EQ(bancodousuario::CortaChavesLongasDeOutroModo(db.params()).size(), 4);
    confereArquivosEPdfs();
}

void Licitacao2026Planejamento::confereArquivosEPdfs()
{
    executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
    servico.Arquivo(7001, QByteArray("%PDF-1.4\nservico"));
    servico.Falha(7002, QStringLiteral("servidor fora do ar"));
    rodada.ambiente.baixarArquivo = servico.Baixar();
    const QStringList arquivos
        = {QStringLiteral("PROC_LICIT_PLANEJAMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
           QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO")};
    rodar("planejamento", arquivos);
    QStringList achados;
    for (const TRegistroLog& r : rodada.log.Registros())
        achados << r.erro + QLatin1Char('|') + r.tipo + QLatin1Char('|') + r.problema;
    const QStringList esperados = {
        QStringLiteral("PROC_LICT_PLANEJAMENTO|A|Em Lancamento Manual > 14-Licitação > 14.03-Planejamento  : "
                       "\"00000000007/2026\" "),
        QStringLiteral("PROC_LICIT_PLANEJAMENTO.00002|A|PROC_LICIT_PLANEJAMENTO.XML - Utilizando Servidor de Arquivos"),
        QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO.00001|E|API. Falha ao recuperar o pdf: \"servidor fora do ar\"! "
                       "Licitação n.º 00000000004/2026"),
        QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO.00002|A|PROC_LICIT_PLANEJAMENTO_SITUACAO.XML - Utilizando "
                       "Servidor de Arquivos"),
    };
    EXPECT_EQ(achados.join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    for (const QString& tag : arquivos)
        conferirGabarito(tag);
    // The plan's PDF from the service, the others from the database; the document
    // writer never asks the service; the failed download leaves its PDF out.
    EXPECT_EQ(servico.Pedidos(), (QList<qint64>{7001, 7002}));
    EXPECT_EQ(QDir(saida).entryList({QStringLiteral("PLICP*")}, QDir::Files, QDir::Name).join(' ').toStdString(),
              "PLICPDOC_202603_00001.PDF PLICPS_202603_00002.PDF PLICP_202603_00001.PDF PLICP_202603_00002.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("PLICP_202603_00001.PDF")), QByteArray("%PDF-1.4\nservico"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICP_202603_00002.PDF")), QByteArray("%PDF-1.4\nplano7"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICPS_202603_00002.PDF")), QByteArray("%PDF-1.4\nsit2"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICPDOC_202603_00001.PDF")), QByteArray("%PDF-1.4\ndoc1"));
}

// A run for every entity (entity "0") sends the plans of every entity's bids of the send date:
// entity 1's plans 4 and 7 and entity 2's plan 9 (bid 17), not none.
TEST_F(Licitacao2026Planejamento, ARunForEveryEntitySendsEveryEntitysPlans)
{
    rodar("todasEntidades", {QStringLiteral("PROC_LICIT_PLANEJAMENTO")}, "0");
    const QByteArray conteudo = arquivo("PROC_LICIT_PLANEJAMENTO");
    EXPECT_EQ(conteudo.count("<ROW "), 3) << conteudo.toStdString();
    for (const char* numero : {"00000000004/2026", "00000000007/2026", "00000000009/2026"}) {
        const QByteArray linha = QByteArray("<ROW PLIC_NUMERO=\"") + QByteArray(numero) + QByteArray("\"");
        EXPECT_TRUE(conteudo.contains(linha)) << numero << conteudo.toStdString();
    }
}

} // namespace

} // namespace teste_licitacao_planejamento
