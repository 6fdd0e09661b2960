// The items of the 2026 layout on the family's fixture: items, lots, the last
// session's decisions, opening notices, participants and subcontracting, and the
// bids by item and lot with the homologated items.
#include "support/licitacaofamiliateste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao_itens {

using licitacaofamilia::Licitacao2026;

// ---- Items, lots and the last session's decisions --------------------------------

namespace {

// The codes of the run's findings, in their order.
QStringList codigosDoLog(const fbtest::RodadaGeracao& rodada)
{
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    return codigos;
}

class Licitacao2026Itens : public Licitacao2026
{
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("itens.sql");
    }
};

TEST_F(Licitacao2026Itens, ItemsLotsDecisionsAndCancellationsMatchTheGoldens)
{
    const QStringList arquivos
        = {QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"), QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"),
           QStringLiteral("PROC_LICIT_LOTE"), QStringLiteral("ITEM_PROC_LICIT"), QStringLiteral("ITEM_PROC_LICIT_SITUACAO")};
    rodar("itens", arquivos);
    const QStringList codigos = codigosDoLog(rodada);
    // In the load's order: the two cancellation files come before their parents
    // (no parent file in a new folder), the lot file before the opening file, which
    // this run does not write; the items find their lots in the lot file.
    const QString v = QStringLiteral("VALIDA_CHAVE.00001");
    const QStringList esperados = {v,
                                   v,
                                   v,
                                   QStringLiteral("ACHA_SITUACAO_PUBLIC.00001"),
                                   v,
                                   v,
                                   v,
                                   QStringLiteral("PROC_LICIT_LOTE.00002"),
                                   v,
                                   v,
                                   QStringLiteral("ITEM_PROC_LICIT.00001"),
                                   QStringLiteral("ITEM_PROC_LICIT.00002"),
                                   v,
                                   v,
                                   v,
                                   v,
                                   v,
                                   v,
                                   v};
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros()) {
        if (r.erro == QLatin1String("ITEM_PROC_LICIT.00001")) {
            EXPECT_EQ(r.problema.toStdString(), "Unidade de Medida do TCE não informado para o item CANETA (Será "
                                                "colocado a Unidade 09-Unidade no campo)");
        }
        if (r.erro == QLatin1String("ITEM_PROC_LICIT.00002")) {
            EXPECT_EQ(r.problema.toStdString(), "Unidade de Medida do TCE deve ser somente numérico para o produto "
                                                "P2\rCódigo atualmente relacionado: 12A");
        }
        if (r.erro == QLatin1String("PROC_LICIT_LOTE.00002")) {
            EXPECT_EQ(r.problema.toStdString(), "Descrição do Lote da Licitação Nº.: 000010/26 não Informado e é necessário.");
        }
    }
    for (const QString& tag : arquivos)
        conferirGabarito(tag);
}

// A product, and its unit of measure, registered twice with the same data are one product: the
// item is sent once with its own quantity, estimate and adhesion counts (not twice or four times
// them).
TEST_F(Licitacao2026Itens, AProductRegisteredTwiceIsItemisedOnce)
{
    executar(QStringLiteral("INSERT INTO CADEST (DB, CADPRO, DISC1, UNID1, CADPROTCE, UNIDTCEFORNEC) "
                            "VALUES (3, 'P1', 'PAPEL A4', 'RESMA', '123456', '12')"));
    executar(QStringLiteral("INSERT INTO CADUNIMEDIDA (DB, SIGLA, DESCRICAO, ZOVEV_COD) VALUES (3, 'RESMA', 'RESMA', '5')"));
    rodar("produtoRepetido", {QStringLiteral("ITEM_PROC_LICIT")});
    const QByteArray conteudo = arquivo("ITEM_PROC_LICIT");
    const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao_familia/envio/ITEM_PROC_LICIT.XML"));
    EXPECT_EQ(conteudo.count("<ROW "), gabarito.count("<ROW ")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains(R"(<ROW PLIC_Numero="00000000010/2026" MLIC_Codigo="13" PLIC_Data="02/03/2026" )"
                                  R"(PLIC_Situacao="1" PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" TIPL_CODIGO="123456" )"
                                  R"(IPLIC_Quantidade="3.00" IPLIC_ValorUnitarioEstimado="33.3333" IPLIC_ValEstimado="100.00" )"
                                  R"(IPLIC_QtdeGerenciadorParticip="16" IPLIC_QtdeCarona="15" )"))
        << conteudo.toStdString();
}

// A fourth item of bid 10 of 0.3333 x 0.0150: its estimate, 0.0049995, is 0.00 to two places, so its
// unit price is 0.0000 and its total 0.00; read to five places first (0.00500) it would go as 0.01
// at 0.0303.
TEST_F(Licitacao2026Itens, AnItemsEstimateIsRoundedOnceFromTheExactProduct)
{
    executar(QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, "
                            "SUBDESDOBRO) VALUES (3, 10, 0, 4, 'P1', 0.3333, 0.0150, '30', '01', '01')"));
    rodar("estimativaExata", {QStringLiteral("ITEM_PROC_LICIT")});
    const QByteArray conteudo = arquivo("ITEM_PROC_LICIT");
    const qsizetype inicio = conteudo.indexOf(R"(MLIC_Codigo="13" PLIC_Data="02/03/2026" PLIC_Situacao="1" )"
                                              R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="4" )");
    ASSERT_GE(inicio, 0) << conteudo.toStdString();
    const QByteArray registro = conteudo.mid(inicio, conteudo.indexOf("/>", inicio) - inicio);
    EXPECT_TRUE(registro.contains(R"(IPLIC_Quantidade="0.33" IPLIC_ValorUnitarioEstimado="0.0000" IPLIC_ValEstimado="0.00")"))
        << registro.toStdString();
}

// Bid 10 of another partition has a later session and a deserted item 3 in session 2: the run's
// partition keeps its own last session (2) and decisions, so the file is the golden, without a
// deserted row for item 3 and with the decisions of items 1 and 2.
TEST_F(Licitacao2026Itens, ItemSituationsReadTheSessionsAndDecisionsOfTheBidsPartition)
{
    executar(QStringLiteral("INSERT INTO CADLIC_SESSAO (DB, NUMLIC, SESSAO, DTREAL) VALUES (4, 10, 3, '2026-03-07')"));
    executar(QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                            "VALUES (4, 10, 2, 3, 3, NULL, 'D')"));
    rodar("outraParticao", {QStringLiteral("ITEM_PROC_LICIT_SITUACAO")});
    conferirGabarito(QStringLiteral("ITEM_PROC_LICIT_SITUACAO"));
}

TEST_F(Licitacao2026Itens, OpeningNoticesMatchTheGolden)
{
    carregar("abertura.sql");
    rodar("abertura", {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO"),
                       QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")});
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro.section(QLatin1Char('.'), 0, 0)
                           .replace(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), QStringLiteral("A"))
                       + QLatin1Char('.') + r.erro.section(QLatin1Char('.'), 1) + QLatin1Char('|') + r.tipo;
    // By bid, in the file's order (10, 13, 14, 11, 12, 19): the lookup of the
    // opening situation, the situation and deadline errors, the parent checks,
    // then the opening documents that are missing (10 and 13 have their notice, 12
    // only a document of a type the court does not ask for).
    const QStringList esperados
        = {"COMISSAO_PROC_LICIT.00001|E", "PROCESSO_LICITATORIO.00001|E",
           // 10
           "A.00001|A", "A.00003|A", "A.00005|A", "A.00008|A", "A.00028|A", "A.00029|A",
           // 13
           "A.00002|E", "VALIDA_CHAVE.00002|A", "A.00001|A", "A.00003|A", "A.00005|A", "A.00008|A", "A.00028|A", "A.00029|A",
           // 14
           "ACHA_SITUACAO_PUBLIC.00001|E", "A.00001|E", "A.00002|E", "VALIDA_CHAVE.00002|A",
           // 11
           "ACHA_SITUACAO_PUBLIC.00001|E", "A.00001|E", "A.00002|E",
           // 12
           "A.00001|A", "A.00003|A", "A.00005|A", "A.00007|A", "A.00008|A", "A.00028|A", "A.00029|A",
           // 19
           "ACHA_SITUACAO_PUBLIC.00001|E", "A.00001|E", "A.00002|E", "VALIDA_CHAVE.00002|A"};
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros()) {
        if (r.erro == QLatin1String("PROC_LICIT_ABERTURA_RETIFIC.00001") && r.tipo == QLatin1String("E") && r.linha == 3) {
            EXPECT_EQ(r.problema.toStdString(), "Tipo de Situação inválida para este XML. (Valido somente Situações: "
                                                "1-Abertura e 2-Retificação) Situação Atual: \"\"");
            EXPECT_EQ(r.solucao.toStdString(), "Entre no Módulo Compras > Menu Licitação > Abrir licitação > Botão Fases "
                                               "> Publicações > Verifique as datas das publicações. Licitação: "
                                               "00000000010/2026");
        }
        if (r.erro == QLatin1String("PROC_LICIT_ABERTURA_RETIFIC.00007")) {
            EXPECT_EQ(r.problema.toStdString(), "Não existe o documento do tipo 7-(RTF) Edital ou Aviso de Contratação "
                                                "da Licitação Nº.: 000012/26");
        }
    }
    conferirGabarito(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"));
}

TEST_F(Licitacao2026Itens, OpeningNoticeVariants)
{
    struct Caso
    {
        const char* nome;
        const char* sql;
        const char* contem;
        const char* codigo;         // a finding the case must record (or nullptr)
        int linhas;                 // rows of the file
        const char* fora = nullptr; // the number of a bid the case leaves out
    };
    carregar("abertura.sql");
    const Caso casos[] = {
        // A validity year that is not a number: reported, no validity, the run goes on.
        {"anoInvalido", "UPDATE CADLIC SET DISCR10 = '30/11/20X6' WHERE NUMLIC = 10",
         R"(PLIC_ExistePrevisaoParticipant="S" PLIC_DivulgadaNoPNCP="S")", "PROC_LICIT_ABERTURA_RETIFIC.00004", 6},
        {"validadeNegativa", "UPDATE CADLIC SET DISCR10 = '10/01/2026' WHERE NUMLIC = 10",
         R"(PLIC_ValidadeRegistroPreco="-2")", "PROC_LICIT_ABERTURA_RETIFIC.00003", 6},
        // Rectified: situation 2 on the rectification date.
        {"retificada", "UPDATE CADLIC SET HOUVE_RETIF = 'S', DTRETIF = '2026-03-08' WHERE NUMLIC = 10",
         R"(<ROW PLIC_Numero="00000000010/2026" MLIC_Codigo="13" PLIC_Data="08/03/2026" PLIC_Situacao="2" )", nullptr, 6},
        // Modality 10: best technique with its warning.
        {"modalidade10", "UPDATE CADLIC SET ESPECIETCE = '10' WHERE NUMLIC = 10",
         R"(MLIC_Codigo="10" PLIC_Data="02/03/2026" PLIC_Situacao="1" PLIC_Tipo="2" )", "PROC_LICIT_ABERTURA_RETIFIC.00030", 6},
        // A phase past 7 leaves the bid out, and so does a phase never set (no
        // situation or proposal-date error for it either); an act number beyond 11
        // digits is the commission file's.
        {"faseOito", "UPDATE CADLIC SET COMP = '8' WHERE NUMLIC = 19", nullptr, nullptr, 5, "00000000019/2026"},
        {"faseNula", "UPDATE CADLIC SET COMP = NULL WHERE NUMLIC = 11", nullptr, nullptr, 5, "00000000011/2026"},
        {"faseEmBranco", "UPDATE CADLIC SET COMP = ' ' WHERE NUMLIC = 14", nullptr, nullptr, 5},
        {"portariaLonga", "UPDATE COMISSAO SET PORTARIA = '1234567890123' WHERE PK_COMISSAO = 1",
         R"(CMPLIC_NumPortaria="34567890123/2026")", nullptr, 6},
        // Bid 10 also judged by commission 3 (act 77 of 11/02, later than commission 1's of 05/01): one
        // opening record under the later act, its estimate once, not one record per commission.
        {"duasComissoes", "INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, FK_COMISSAO) VALUES (3, 10, 3, 3)",
         R"(PLIC_ValorEstimado="101.70" PLIC_Objeto="AQUISIÇÃO DE MATERIAL DE EXPEDIENTE" )"
         R"(CMPLIC_NumPortaria="00000000077/2026")",
         nullptr, 6},
        // A fourth item of bid 10 whose product is not registered (2 x 5.00) is not in the item file
        // and not in the estimate either.
        {"produtoSemCadastro",
         "INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1, ELEMENTO, DESDOBRO, SUBDESDOBRO) "
         "VALUES (3, 10, 0, 4, 'P9', 2, 5, '30', '01', '01')",
         R"(PLIC_ValorEstimado="101.70" PLIC_Objeto="AQUISIÇÃO DE MATERIAL DE EXPEDIENTE" )", nullptr, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QString::fromLatin1(c.sql));
        rodar(c.nome, {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")});
        const QByteArray conteudo = arquivo("PROC_LICIT_ABERTURA_RETIFIC");
        EXPECT_EQ(conteudo.count("<ROW "), c.linhas);
        if (c.contem) {
            EXPECT_TRUE(conteudo.contains(c.contem)) << conteudo.toStdString();
        }
        const QStringList codigos = codigosDoLog(rodada);
        if (c.codigo) {
            EXPECT_TRUE(codigos.contains(QString::fromLatin1(c.codigo))) << codigos.join(QLatin1Char(' ')).toStdString();
        }
        if (c.fora) {
            // The bid left out is neither in the file nor named by a finding.
            const QString numero = QString::fromLatin1(c.fora);
            EXPECT_FALSE(conteudo.contains(numero.toLatin1())) << conteudo.toStdString();
            for (const TRegistroLog& r : rodada.log.Registros())
                EXPECT_FALSE(r.problema.contains(numero) || r.solucao.contains(numero)) << r.erro.toStdString();
        }
        // Each run marks the bids sent; the next case starts from the fixture again.
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
        executar(QStringLiteral("UPDATE CADLIC SET DISCR10 = '30/11/2026', HOUVE_RETIF = NULL, ESPECIETCE = NULL, "
                                "COMP = '1' WHERE NUMLIC = 10"));
        executar(QStringLiteral("UPDATE CADLIC SET COMP = '5' WHERE NUMLIC = 19"));
        executar(QStringLiteral("UPDATE CADLIC SET COMP = '02' WHERE NUMLIC = 11"));
        executar(QStringLiteral("UPDATE CADLIC SET COMP = '0' WHERE NUMLIC = 14"));
        executar(QStringLiteral("UPDATE COMISSAO SET PORTARIA = 'Port. 012/2026' WHERE PK_COMISSAO = 1"));
        executar(QStringLiteral("DELETE FROM LICITCOMISS WHERE DB = 3 AND NUMLIC = 10 AND CODCOMISS = 3"));
    }
}

TEST_F(Licitacao2026Itens, ParticipantsAndSubcontractingMatchTheGoldens)
{
    carregar("participantes.sql");
    const QStringList arquivos = {QStringLiteral("PARTICIPANTE_PROC_LICIT"), QStringLiteral("SUBCONTRATACAO_PROC_LICIT")};
    rodar("participantes", arquivos);
    const QStringList codigos = codigosDoLog(rodada);
    // Neither the registry nor the process file is in the folder: two parent
    // warnings per participant, one per awarded result (the one without value too).
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(),
              QStringList(9, QStringLiteral("VALIDA_CHAVE.00001")).join(QLatin1Char(' ')).toStdString());
    for (const QString& tag : arquivos)
        conferirGabarito(tag);
}

// A supplier registered twice under one code with one tax number is one supplier: its
// awarded item is subcontracted once, with the value the results hold (not twice it).
TEST_F(Licitacao2026Itens, ASupplierRegisteredTwiceSubcontractsItsItemOnce)
{
    carregar("participantes.sql");
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 801, 'JOSE DA SILVA', '12345678901')"));
    rodar("fornecedorRepetido", {QStringLiteral("SUBCONTRATACAO_PROC_LICIT")});
    const QByteArray conteudo = arquivo("SUBCONTRATACAO_PROC_LICIT");
    EXPECT_EQ(conteudo.count("<ROW "), 2) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains(R"(CG_Identificacao="123.456.789-01" IPLIC_NumeroItem="3" )"
                                  R"(SPLI_IdentifSubcontratado="12345678901" SPLI_ValorSubcontratacao="120.50" )"
                                  R"(SPLI_PercentualSubcontratacao="12.50")"))
        << conteudo.toStdString();
}

} // namespace

// ---- Bids by item and lot, and the homologated items -------------------------------

namespace {

// The records of a packet's text that hold every one of `partes`.
QStringList registrosCom(const QString& conteudo, const QStringList& partes)
{
    QStringList achadas;
    for (const QString& r : conteudo.split(QStringLiteral("<ROW "))) {
        bool dela = true;
        for (const QString& parte : partes)
            dela = dela && r.contains(parte);
        if (dela)
            achadas << r;
    }
    return achadas;
}

class Licitacao2026Participacao : public Licitacao2026
{
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("participacao.sql");
    }
};

// The fixture's rows are each a rule of the item file: a winner at 1500 for 3
// (unit 500.0000), a qualified supplier quoting 0 (not qualified, no values), a
// revoked item (neither mark), a failed item (no record), a bid by percentage with
// a rectified notice, a public call valued by the supplier's share and one by its
// quota; the lot file's qualified supplier at 0 % is not qualified; the
// homologation sums the detail lines (3 for 100: 33.3333) and prices a zero
// quantity at 0.0000.
TEST_F(Licitacao2026Participacao, ItemLotAndHomologationFilesMatchTheGoldens)
{
    const QStringList arquivos
        = {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"), QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"),
           QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG")};
    rodar("participacao", arquivos);
    const QStringList codigos = codigosDoLog(rodada);
    // No participants or lots file in the folder: one parent warning per item
    // record, two per lot record; the homologation checks no parent.
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(),
              QStringList(12, QStringLiteral("VALIDA_CHAVE.00001")).join(QLatin1Char(' ')).toStdString());
    for (const QString& tag : arquivos)
        conferirGabarito(tag);
}

// A phase kept with its zero is the same phase: "02" is homologated by item (5),
// "03" still opens the lot homologation.
TEST_F(Licitacao2026Participacao, APhaseWithItsZeroIsThatPhase)
{
    struct Caso
    {
        const char* nome;
        const char* sql;
        const char* arquivo;
        int linhas;
        const char* contem;
        const char* desfazer;
    };
    const Caso casos[] = {
        {"dispensaFase02", "UPDATE CADLIC SET COMP = '02' WHERE NUMLIC = 32", "PARTICIPACAO_PROC_LICIT_ITEM", 6,
         R"(<ROW PLIC_Numero="00000000032/2026" MLIC_Codigo="08" PLIC_Data="03/03/2026" PLIC_Situacao="1" )"
         R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" PLIC_SituacaoPLS="5" PLIC_DataSituacaoPLS="08/03/2026" )",
         "UPDATE CADLIC SET COMP = '2' WHERE NUMLIC = 32"},
        {"loteFase03", "UPDATE CADLIC SET COMP = '03' WHERE NUMLIC = 33", "PROC_LICIT_LOTE_ITEM_HOMOLOG", 2,
         R"(<ROW PLIC_Numero="00000000033/2026" MLIC_Codigo="13" PLIC_Data="02/03/2026" PLIC_Situacao="1" )"
         R"(PLICLOTE_NumeroLote="1" PLIC_SituacaoPLS="5" PLIC_DataSituacaoPLS="09/03/2026" )",
         "UPDATE CADLIC SET COMP = '3' WHERE NUMLIC = 33"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QString::fromLatin1(c.sql));
        rodar(c.nome, {QString::fromLatin1(c.arquivo)});
        const QByteArray conteudo = arquivo(c.arquivo);
        EXPECT_EQ(conteudo.count("<ROW "), c.linhas) << conteudo.toStdString();
        EXPECT_TRUE(conteudo.contains(c.contem)) << conteudo.toStdString();
        // The run marked the bids sent; a sent bid cannot be changed.
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (30, 31, 32, 33)"));
        executar(QString::fromLatin1(c.desfazer));
    }
}

// The homologation takes the court's modality as stored, without the modality text's
// table: bid 33 ("PREGÃO PRESENCIAL") without ESPECIETCE is "00" there, while its lot
// participation, in the same run, takes "12" from the text.
TEST_F(Licitacao2026Participacao, AHomologationWithoutTheCourtsModalityCarriesZeros)
{
    executar(QStringLiteral("UPDATE CADLIC SET ESPECIETCE = NULL WHERE NUMLIC = 33"));
    rodar("semEspecie", {QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"), QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE")});
    const QByteArray homologacao = arquivo("PROC_LICIT_LOTE_ITEM_HOMOLOG");
    EXPECT_EQ(homologacao.count("<ROW "), 2) << homologacao.toStdString();
    EXPECT_EQ(homologacao.count(R"(PLIC_Numero="00000000033/2026" MLIC_Codigo="00" )"), 2) << homologacao.toStdString();
    const QByteArray lote = arquivo("PARTICIPACAO_PROC_LICIT_LOTE");
    EXPECT_TRUE(lote.contains(R"(PLIC_Numero="00000000033/2026" MLIC_Codigo="12" )")) << lote.toStdString();
    EXPECT_FALSE(lote.contains(R"(MLIC_Codigo="00")")) << lote.toStdString();
}

// The item, the lot's first item and the item's decision are read once for the run's
// bids and matched to each result as the outer joins matched them: a result without a
// proposal keeps its record (with no quantity), a proposal on an item the bid no longer
// lists takes no product but its lot's first item (items without a number first), and a
// decision of another session is not the item's.
TEST_F(Licitacao2026Participacao, ItemsAndDecisionsReadOnceMatchEachResultAsTheJoinsDid)
{
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        const char* arquivo;
        int linhas;
        QStringList linha;    // what tells the record apart
        QStringList esperado; // what the record holds
        QStringList desfazer;
    };
    const QString alfa = QStringLiteral("CG_Identificacao=\"11.111.111/0001-11\"");
    const QString beta = QStringLiteral("CG_Identificacao=\"22.222.222/0001-22\"");
    const QString item1 = QStringLiteral("IPLIC_NumeroItem=\"1\"");
    const QString bid30 = QStringLiteral("PLIC_Numero=\"00000000030/2026\"");
    const QString loteZero = QStringLiteral("UPDATE CADPRO_PROPOSTA SET LOTELIC = '0' WHERE NUMLIC = 30");
    const QString semLote = QStringLiteral("UPDATE CADPRO_PROPOSTA SET LOTELIC = NULL WHERE NUMLIC = 30");
    const Caso casos[] = {
        {"resultadoSemProposta",
         {QStringLiteral("DELETE FROM CADPRO_PROPOSTA WHERE NUMLIC = 30 AND CODIF = 900 AND ITEMP = 1")},
         "PARTICIPACAO_PROC_LICIT_ITEM",
         6,
         {bid30, item1, alfa},
         {QStringLiteral("PCPLIC_Vencedor=\"S\""), QStringLiteral("PCPLIC_QuantidadeCotada=\"0.00\""),
          QStringLiteral("PCPLIC_ValorUnitarioCotado=\"0.0000\""), QStringLiteral("PCPLIC_ValorCotado=\"1500.00\"")},
         {QStringLiteral("INSERT INTO CADPRO_PROPOSTA (DB, NUMLIC, SESSAO, CODIF, ITEMP, ITEM, LOTELIC, QUAN1, PERC) "
                         "VALUES (3, 30, 1, 900, 1, 1, NULL, 3, 0)")}},
        {"primeiroItemDoLoteSemMicroempresa",
         {loteZero},
         "PARTICIPACAO_PROC_LICIT_ITEM",
         6,
         {bid30, item1, beta},
         {QStringLiteral("PCPLIC_TipoParticipacao=\"2\"")},
         {semLote}},
        {"itemForaDaLicitacaoPeloPrimeiroDoLote",
         {loteZero, QStringLiteral("UPDATE CADPROLIC SET ITEM = 9 WHERE NUMLIC = 30 AND ITEM = 1")},
         "PARTICIPACAO_PROC_LICIT_ITEM",
         6,
         {bid30, item1, beta},
         {QStringLiteral("PCPLIC_TipoParticipacao=\"1\""), QStringLiteral("PCPLIC_QuantidadeCotada=\"3.00\"")},
         {semLote, QStringLiteral("UPDATE CADPROLIC SET ITEM = 1 WHERE NUMLIC = 30 AND ITEM = 9")}},
        {"itemSemNumeroPrimeiroDoLote",
         {loteZero, QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO) VALUES (3, 30, 0, NULL, 'P31')")},
         "PARTICIPACAO_PROC_LICIT_ITEM",
         6,
         {bid30, item1, beta},
         {QStringLiteral("PCPLIC_TipoParticipacao=\"1\"")},
         {semLote, QStringLiteral("DELETE FROM CADPROLIC WHERE NUMLIC = 30 AND ITEM IS NULL")}},
        {"decisaoDeOutraSessao",
         {QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (3, 30, 2, 1, 1, 'R')")},
         "PARTICIPACAO_PROC_LICIT_ITEM",
         6,
         {bid30, item1, alfa},
         {QStringLiteral("PCPLIC_Vencedor=\"S\""), QStringLiteral("PCPLIC_Habilitado=\"S\""),
          QStringLiteral("PCPLIC_ValorCotado=\"1500.00\"")},
         {QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 30 AND SESSAO = 2")}},
        // 902's quota of item 3 through a budget line whose bid item is gone: no lot (0).
        {"linhaSemItemDaLicitacao",
         {QStringLiteral("UPDATE CADPROLIC SET ITEM = 8 WHERE NUMLIC = 33 AND ITEM = 3")},
         "PROC_LICIT_LOTE_ITEM_HOMOLOG",
         2,
         {QStringLiteral("CG_Identificacao=\"33.333.333/0001-33\"")},
         {QStringLiteral("PLICLOTE_NumeroLote=\"0\"")},
         {QStringLiteral("UPDATE CADPROLIC SET ITEM = 3 WHERE NUMLIC = 33 AND ITEM = 8")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& sql : c.mudancas)
            executar(sql);
        rodar(c.nome, {QString::fromLatin1(c.arquivo)});
        const QString conteudo = QString::fromUtf8(arquivo(c.arquivo));
        EXPECT_EQ(conteudo.count(QStringLiteral("<ROW ")), c.linhas) << conteudo.toStdString();
        const QStringList achadas = registrosCom(conteudo, c.linha);
        ASSERT_EQ(achadas.size(), 1) << conteudo.toStdString();
        for (const QString& e : c.esperado)
            EXPECT_TRUE(achadas.first().contains(e)) << e.toStdString() << " em " << achadas.first().toStdString();
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (30, 31, 32, 33)"));
        for (const QString& sql : c.desfazer)
            executar(sql);
    }
}

// The result's supplier and the item's product come from their registers read once and
// matched to each result as the outer joins matched them: a result whose supplier or
// product is not registered keeps its record, with no identification or, without the
// product's reservation to small businesses (P31's, item 2 of bid 30), as a common
// participation ("2", lot 0's first item not being the proposal's lot).
TEST_F(Licitacao2026Participacao, AResultWhoseSupplierOrProductIsNotRegisteredKeepsItsRecord)
{
    const QString bid30 = QStringLiteral("PLIC_Numero=\"00000000030/2026\"");
    const struct
    {
        const char* nome;
        QString mudanca;
        QStringList linha; // what tells the record apart
        QString esperado;  // what it holds
        QString ausente;   // what no record holds
        QString desfazer;
    } casos[] = {
        {"fornecedorForaDoCadastro",
         QStringLiteral("DELETE FROM DESFOR WHERE CODIF = 901"),
         {bid30, QStringLiteral("IPLIC_NumeroItem=\"1\""), QStringLiteral("PCPLIC_Vencedor=\"N\"")},
         QString(),
         QStringLiteral("22.222.222/0001-22"),
         QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 901, 'BETA LTDA', '22222222000122')")},
        {"produtoForaDoCadastro",
         QStringLiteral("DELETE FROM CADEST WHERE CADPRO = 'P31'"),
         {bid30, QStringLiteral("IPLIC_NumeroItem=\"2\"")},
         QStringLiteral("PCPLIC_TipoParticipacao=\"2\""),
         QString(),
         QStringLiteral("INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO) VALUES (3, 'P31', 'CAFÉ', 'S')")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(c.mudanca);
        rodar(c.nome, {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")});
        const QString conteudo = QString::fromUtf8(arquivo("PARTICIPACAO_PROC_LICIT_ITEM"));
        EXPECT_EQ(conteudo.count(QStringLiteral("<ROW ")), 6) << conteudo.toStdString();
        const QStringList achadas = registrosCom(conteudo, c.linha);
        ASSERT_EQ(achadas.size(), 1) << conteudo.toStdString();
        if (!c.esperado.isEmpty()) {
            EXPECT_TRUE(achadas.first().contains(c.esperado)) << achadas.first().toStdString();
        }
        if (!c.ausente.isEmpty()) {
            EXPECT_FALSE(conteudo.contains(c.ausente)) << conteudo.toStdString();
        }
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (30, 31, 32, 33)"));
        executar(c.desfazer);
    }
}

// A supplier registered twice under one code with one tax number is one supplier, and a
// product registered twice one product: its item and lot participations and its homologated
// items are sent once, with the quantities and values of its results (not twice them); a
// second tax number under the code is another supplier, with a record of its own, as the
// joins by the code give it.
TEST_F(Licitacao2026Participacao, ASupplierRegisteredTwiceTakesPartOnce)
{
    const QString alfa = QStringLiteral("CG_Identificacao=\"11.111.111/0001-11\"");
    const QString bid30 = QStringLiteral("PLIC_Numero=\"00000000030/2026\"");
    const QString bid33 = QStringLiteral("PLIC_Numero=\"00000000033/2026\"");
    const struct
    {
        const char* arquivo;
        QStringList linha; // what tells the record apart
        QStringList esperado;
    } conferencias[] = {
        {"PARTICIPACAO_PROC_LICIT_ITEM",
         {bid30, QStringLiteral("IPLIC_NumeroItem=\"1\""), alfa},
         {QStringLiteral("PCPLIC_QuantidadeCotada=\"3.00\""), QStringLiteral("PCPLIC_ValorUnitarioCotado=\"500.0000\""),
          QStringLiteral("PCPLIC_ValorCotado=\"1500.00\"")}},
        {"PARTICIPACAO_PROC_LICIT_LOTE",
         {bid33, alfa},
         {QStringLiteral("PCPLICLOTE_ValorCotado=\"300.00\""), QStringLiteral("PCPLICLOTE_ValorPropostaOrig=\"300.00\"")}},
        {"PROC_LICIT_LOTE_ITEM_HOMOLOG",
         {bid33, alfa},
         {QStringLiteral("PLICLOTEIH_Quantidade=\"3.00\""), QStringLiteral("PLICLOTEIH_ValorUnitario=\"33.3333\""),
          QStringLiteral("PLICLOTEIH_ValorTotal=\"100.00\"")}},
    };
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 900, 'ALFA LTDA', '11111111000111')"));
    // The product of the items, registered twice with the same data, is one product too, and a
    // bidder listed twice in the session one bidder.
    executar(QStringLiteral("INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO) VALUES (3, 'P30', 'PAPEL A4', NULL)"));
    executar(QStringLiteral("INSERT INTO PROLICS (DB, NUMLIC, SESSAO, CODIF, STATUS) VALUES (3, 33, 1, 900, 'A')"));
    QStringList arquivos;
    for (const auto& c : conferencias)
        arquivos << QString::fromLatin1(c.arquivo);
    rodar("fornecedorRepetido", arquivos);
    for (const auto& c : conferencias) {
        SCOPED_TRACE(c.arquivo);
        const QString conteudo = QString::fromUtf8(arquivo(c.arquivo));
        const QStringList achadas = registrosCom(conteudo, c.linha);
        ASSERT_EQ(achadas.size(), 1) << conteudo.toStdString();
        for (const QString& e : c.esperado)
            EXPECT_TRUE(achadas.first().contains(e)) << e.toStdString() << " em " << achadas.first().toStdString();
    }
    // Another tax number under the same code: a lot participation of its own, with the same results.
    executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (30, 31, 32, 33)"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 900, 'ALFA FILIAL', '11111111000202')"));
    rodar("outroCnpj", {QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE")});
    const QString lote = QString::fromUtf8(arquivo("PARTICIPACAO_PROC_LICIT_LOTE"));
    EXPECT_EQ(registrosCom(lote, {bid33, alfa, QStringLiteral("PCPLICLOTE_ValorCotado=\"300.00\"")}).size(), 1)
        << lote.toStdString();
    EXPECT_EQ(registrosCom(lote, {bid33, QStringLiteral("CG_Identificacao=\"11.111.111/0002-02\""),
                                  QStringLiteral("PCPLICLOTE_ValorCotado=\"300.00\"")})
                  .size(),
              1)
        << lote.toStdString();
}

// A supplier's lot is one record unless a field of the record differs within it: items of
// two product types split the lot where the participation type they give differs (the lot's
// first item reserved to small businesses makes every item's participation "1", one record
// with the lot's sum); items of two decisions split it where the winner or qualified mark
// differs (a revoked and a failed item of a supplier that wins neither are one record, not
// two identical ones).
TEST_F(Licitacao2026Participacao, ASuppliersLotIsSplitOnlyWhereItsRecordDiffers)
{
    const QString inicio = QStringLiteral(R"(PLIC_Numero="00000000033/2026" MLIC_Codigo="13" PLIC_Data="02/03/2026" )"
                                          R"(PLIC_Situacao="1" CG_Identificacao="11.111.111/0001-11" )"
                                          R"(PLICLOTE_NumeroLote="1" )");
    const QString homologacao = QStringLiteral(R"(PLIC_DataSituacaoPLS="09/03/2026" PLIC_SituacaoPLS="5" )"
                                               R"(PCPLICLOTE_DataProposta="03/03/2026" PCPLICLOTE_TipoValor="1" )");
    const auto vence = [&](const char* valor, const char* tipo) -> QString {
        return inicio + QStringLiteral(R"(PCPLICLOTE_Vencedor="S" )") + homologacao
               + QStringLiteral(R"(PCPLICLOTE_ValorCotado="%1" PCPLICLOTE_TipoParticipacao="%2" )"
                                R"(PCPLICLOTE_Habilitado="S" PCPLICLOTE_SaneamMicroEmpresa="S" )"
                                R"(PCPLICLOTE_PrefereMicroEmpresa="N" PCPLICLOTE_ValorPropostaOrig="%1"/>)")
                     .arg(QString::fromLatin1(valor), QString::fromLatin1(tipo));
    };
    const QString perde = inicio + QStringLiteral(R"(PCPLICLOTE_Vencedor="N" )") + homologacao
                          + QStringLiteral(R"(PCPLICLOTE_TipoParticipacao="2" PCPLICLOTE_Habilitado="N" )"
                                           R"(PCPLICLOTE_SaneamMicroEmpresa="S"/>)");
    const struct
    {
        const char* nome;
        QStringList mudancas;
        QStringList registros; // 900's records of lot 1
        QStringList desfazer;
    } casos[] = {
        {"tiposDeParticipacaoDiferentes",
         {QStringLiteral("UPDATE CADPROLIC SET CADPRO = 'P31' WHERE NUMLIC = 33 AND ITEM = 2")},
         {vence("100.00", "2"), vence("200.00", "1")},
         {QStringLiteral("UPDATE CADPROLIC SET CADPRO = 'P30' WHERE NUMLIC = 33 AND ITEM = 2")}},
        {"doisTiposUmaParticipacao",
         {QStringLiteral("UPDATE CADPROLIC SET CADPRO = 'P31' WHERE NUMLIC = 33 AND ITEM = 1")},
         {vence("300.00", "1")},
         {QStringLiteral("UPDATE CADPROLIC SET CADPRO = 'P30' WHERE NUMLIC = 33 AND ITEM = 1")}},
        {"decisoesQueMarcam",
         {QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (3, 33, 1, 2, 2, 'R')")},
         {vence("100.00", "2"), perde},
         {QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 33")}},
        {"duasDecisoesSemMarca",
         {QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (3, 33, 1, 1, 1, 'R')"),
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (3, 33, 1, 2, 2, 'F')")},
         {perde},
         {QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 33")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& sql : c.mudancas)
            executar(sql);
        rodar(c.nome, {QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE")});
        const QString conteudo = QString::fromUtf8(arquivo("PARTICIPACAO_PROC_LICIT_LOTE"));
        EXPECT_EQ(registrosCom(conteudo, {inicio}).size(), c.registros.size()) << conteudo.toStdString();
        for (const QString& r : c.registros)
            EXPECT_EQ(registrosCom(conteudo, {r}).size(), 1) << r.toStdString() << " em " << conteudo.toStdString();
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (30, 31, 32, 33)"));
        for (const QString& sql : c.desfazer)
            executar(sql);
    }
}

} // namespace

} // namespace teste_licitacao_itens
