// The loads of the 2023 layout on the demo built for the 2023 exercise
// (scripts/demo-db.sh --ano 2023: the exercise's rows, then db/demo/exercicio2023
// with the scripts its incluir.txt names), one database for the suite and the
// loads one after the other, every file of the load ticked: each file is
// written, read back by both readers and hashed, the hash file names exactly the
// files written, nothing is "not generated", and the journal, account, bank and
// debt files have rows where the demo gives them, and so do the guidelines,
// budget, revenue and plan files, the expenditure, bid, contract and
// pension-fund files. In March the closed account whose two documents share the
// default name sends the first one's PDF and reports the second; December names
// only the statement whose PDF is stored.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "generation/y2023/dmarqs2023.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasdemo2023 {

namespace {

using demo2025::Carga;

class CargasDemo2023 : public cargasdemo::TesteDemoDoAno<2023>
{};

// The files that the demo gives rows in each load: the guidelines, budget, revenue and plan
// files, the journal, account, bank and debt files, and those of the expenditure, bids,
// contracts and the pension fund.
const std::vector<cargasdemo::TLinhasDaCarga> Linhas2023 = {
    // The pension fund's own runs (entity 3).
    {"Ini00/3 Mes03/3", "RPPS_CONTRIB_PREVID_DEVIDO"},
    {"Ini00/3", "RPPS_APORTE_PERIODICO_INSCRIC"},
    {"Pla", "LDO LDO_AMF_META_FISCAL LDO_AMF_RENUNCIA_REC_AUMEN_DES LDO_AMF_COMPENSACAO LDO_ARF_PASSIVO_RISCOS "
            "DOTACAO LRF_ESTIMATIVA_IMPACTO LEI LEI_ALTERADA LOA LOA_UG_DETALHE ORGAO ORGAO_TIPO "
            "UNIDADE_ORCAMENTARIA PREVISAO_RECEITA TRANSFERENCIA_FINANCEIRA_PRVST PPA PROGRAMA "
            "PROGRAMA_CATEGORIA_ECONOMICA PLANO_ESTRATEGICO_PPA PLANO_ESTRATEGICO_OBJETIVO "
            "PLANO_ESTRAT_OBJET_ORGAO PLANO_ESTRATEGICO_META PLANO_ESTRATEGICO_INDICADOR "
            "PLANO_ESTRATEGICO_INICIATIVA PLANO_ESTRAT_INDIC_INIC"},
    {"Ime", "PROCESSO_LICITATORIO PROC_LICIT_ABERTURA_RETIFIC PROC_LICIT_PLANEJAMENTO "
            "PROC_LICIT_PLANEJAMENTO_SITUACAO PROC_LICIT_PLANEJAMENTO_DOCUMENTO CADASTRO_GERAL"},
    {"Con", "CONTRATO CONTRATADO"},
    // The demo's journal has entries in the initial load, January, March, December and the closing.
    {"Ini Mes01 Mes03 Mes12 Enc", "LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV"},
    {"Mes", "LDO"},
    {"Mes12 Enc", "SALDO_CONTA_CONTABIL_ZOVEV"},
    {"Ini", "CONCILIACAO_BANCARIA DIVIDA_PUBLICA DIVIDA_PUBLICA_SALDO INSCRICAO_DIV_ATIVA_NAO_TRIBUT "
            "INSCRICAO_DIV_ATIVA_TRIBUT"},
    {"Mes01", "ALTERACAO_LDO ALTERACAO_PPA LEI LRF_CRONOGRAMA_DESEMBOLSO LRF_META_ARRECADACAO PPA "
              "PROGRAMA_CATEGORIA_ECONOMICA PLANO_ESTRATEGICO_OBJETIVO PLANO_ESTRAT_OBJET_ORGAO "
              "PLANO_ESTRATEGICO_INICIATIVA"},
    {"Mes03", "ALTERACAO_LDO ALTERACAO_PPA ALTERACAO_LOA DOTACAO LRF_ESTIMATIVA_IMPACTO LEI LEI_ALTERADA ORGAO "
              "ORGAO_TIPO UNIDADE_ORCAMENTARIA AGENCIA CONTA_BANCARIA CONTA_BANCARIA_INATIVA "
              "CONTA_BANCARIA_INAT_DOCUMENTO CONCILIACAO_BANCARIA DIVIDA_PUBLICA INSCRICAO_DIV_ATIVA_NAO_TRIBUT "
              "INSCRICAO_DIV_ATIVA_TRIBUT EXECUCAO_DIV_ATIVA_NAO_TRIBUT EXECUCAO_DIV_ATIVA_TRIBUTARIA DECRETO "
              "EMPENHO CADASTRO_GERAL"},
    {"Mes12", "PLANO_ESTRAT_META_ACOMPANHAM PLANO_ESTRAT_OBJET_ACOMPANHAM PLANO_ESTRAT_INDIC_ACOMPANHAM PPA_EXECUCAO "
              "CONCILIACAO_BANCARIA DIVIDA_PUBLICA MOVIMENTO_DIVIDA_PUBLICA"},
};

TEST_P(CargasDemo2023, EveryTickedFileIsWrittenReadBackAndHashed)
{
    const Carga carga = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(cargasdemo::RodarCargaDoAno<TAnoDoValor<Ano2023>>(
        rodada, pasta.path(), db->params(), 2023, carga, cargasdemo::ComLinhasDaTabela(Linhas2023, carga)));

    const bool prefeitura = QLatin1String(carga.entidade) == QLatin1String("1");
    // The planning load's impact estimate of 2022 sends its own PDF under the run's name.
    if (carga.tipo == TiposCarga::PecasPlanejamento) {
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("LRFEI_202300_00007.PDF")).contains("ESTIMATIVA 07"));
    }
    if (prefeitura && carga.tipo == TiposCarga::CargaInicial) {
        // No account is opened in month "00"; debt 3521's balance at the end of 2022 is the
        // only one dated before the exercise.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("CONTA_BANCARIA")), 0);
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("DIVIDA_PUBLICA_SALDO")), 1);
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("DIVIDA_PUBLICA_SALDO.XML"))
                        .contains(R"(DVPB_NumSequencial="3521" DVPBS_Saldo="1750000.00" DVPBS_QtdeParcelasRestantes="70")"));
    } else if (prefeitura && carga.tipo == TiposCarga::CargaMensal) {
        // The monthly loads send no debt balance.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("DIVIDA_PUBLICA_SALDO")), 0);
    }
    if (prefeitura && carga.tipo == TiposCarga::CargaMensal && QLatin1String(carga.mes) == QLatin1String("12")) {
        // The precatory of December; debt 3521's liquidation of the month, not the one of
        // December 2022; account 2001's statement named and beside the file, its
        // reconciliation report (no PDF stored) not named.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("DIVIDA_PUBLICA")), 1);
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")), 1);
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML")).contains(R"(MDVPB_Data="11/12/2023")"));
        const QByteArray conciliacao = rodada.arquivo(QStringLiteral("CONCILIACAO_BANCARIA.XML"));
        EXPECT_TRUE(conciliacao.contains(R"(CNBCO_NomeArqPDFExtrato="EXTRATO_2001_1223.PDF")")) << conciliacao.toStdString();
        EXPECT_FALSE(conciliacao.contains("CONCIL_2001_1223")) << conciliacao.toStdString();
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("EXTRATO_2001_1223.PDF")).contains("DEZEMBRO 2023"));
    }
    if (carga.tipo == TiposCarga::EnvioImediato) {
        // The retified bid at situation 2 on its retification date; the run's bids marked sent.
        const QByteArray abertura = demo2025::ler(rodada.saida + QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.XML"));
        EXPECT_TRUE(abertura.contains(R"(PLIC_Numero="00000000023/2023" MLIC_Codigo="13" PLIC_Data="08/03/2023" )"
                                      R"(PLIC_Situacao="2")"))
            << abertura.toStdString();
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO.XML"))
                        .contains(R"(PLIC_Numero="000000012/2023")"));
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        const TResultadoConsulta r
            = base.Consultar(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE DB = 1 AND NUMLIC = 23 AND ENVIOTCE = 'S'"));
        EXPECT_EQ(r.linhas.value(0).value(0).toInt(), 1);
    }
    if (carga.tipo == TiposCarga::ContratoConvenio) {
        // Without a counter of the contract documents the two texts of 0007/23 take one name:
        // the first is in the folder, the second is reported.
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("CONT_202303_00007.RTF")).contains("Contrato 0007}"));
        EXPECT_EQ(rodada.achados().filter(QStringLiteral("SEQUENCIA_DOCUMENTOS.00003|E|CONTRATO|")).size(), 1)
            << rodada.achados().join(QLatin1Char('\n')).toStdString();
    }
    if (prefeitura && carga.tipo == TiposCarga::CargaMensal && QLatin1String(carga.mes) == QLatin1String("03")) {
        // The commitment bought without bid on ground 1 gets the warning DES35, and the person
        // without a mobile number is reported.
        QStringList des35;
        for (const TRegistroLog& l : rodada.log.Registros())
            if (l.erro == QLatin1String("EMPENHO.00004") && l.solucao.contains(QLatin1String("Verificar Empenho: 231/2023)")))
                des35 << l.descricao;
        EXPECT_EQ(des35, QStringList{QStringLiteral("Validação DES35")})
            << rodada.achados().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rodada.achados().filter(QStringLiteral("CADASTRO_GERAL.00018|E|")).size(), 1);
        // The account opened in March is sent; the one registered on 01.01.2009 never is.
        EXPECT_EQ(cargasdemo::LinhasDoArquivo(rodada, QStringLiteral("CONTA_BANCARIA")), 1);
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("CONTA_BANCARIA.XML")).contains(R"(CCBCO_DataAbertura="04/03/2023")"));
        // Account 2306: its request (131) and statement (132) both take the default name;
        // the request's PDF is the one in the folder, the statement is reported.
        const QString padrao = QStringLiteral("CCBCOID_202303_02306.PDF");
        EXPECT_TRUE(demo2025::ler(rodada.saida + padrao).contains("CONTA 2306 - SOLICITACAO"));
        EXPECT_TRUE(demo2025::ler(rodada.saida + QStringLiteral("CCBCOID_2306_TERMO.PDF")).contains("TERMO"));
        const QStringList repetido = rodada.achados().filter(QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00005|E|"));
        ASSERT_EQ(repetido.size(), 1) << rodada.achados().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(repetido.first().contains(padrao)) << repetido.first().toStdString();
        const QByteArray inat = demo2025::ler(rodada.saida + QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.XML"));
        EXPECT_EQ(inat.count(padrao.toUtf8()), 2) << inat.toStdString();
        // Entry 0 of March, by SEQUENCIA: the daily fees of the routine ARREC-0315 (lines
        // 1 and 2), the adjustment (3 and 4) and the routine 88 (5 and 6); both routines'
        // lines keep their missing number in the ledger.
        const QByteArray diario = demo2025::ler(rodada.saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
        for (const char* n : {"1", "2", "5", "6"}) {
            const QByteArray linha = QByteArray(R"(LCDTCE_NUMLANCAMENTO="0" LCDTCE_NumSequencial=")") + n
                                     + QByteArray(R"(" MCC_Data="15/03/2023")");
            EXPECT_TRUE(diario.contains(linha)) << n;
        }
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        const TResultadoConsulta r = base.Consultar(QStringLiteral(
            "SELECT COALESCE(SEQ_SAGRES, '0') FROM CONDIA_TCE WHERE DB = 1 AND SEQUENCIA IN (1014, 1015, 7303, 7304)"));
        ASSERT_EQ(r.linhas.size(), 4);
        for (const QVariantList& l : r.linhas)
            EXPECT_EQ(l.value(0).toString().trimmed(), QStringLiteral("0"));
    }
}

// Every load type of the layout for the city hall (the monthly load in January, March,
// April, June and December), and the initial and March loads of the pension institute.
INSTANTIATE_TEST_SUITE_P(
    Cargas2023, CargasDemo2023,
    ::testing::ValuesIn(cargasdemo::Cargas("Pla00 Ini00 Mes01 Mes03 Mes04 Mes06 Mes12 Dec00 "
                                           "Ppa00 Ldo00 Loa00 Gov00 Ime00 Con03 Pat04 Enc13 Ini00/3 Mes03/3")),
    cargasdemo::NomeDaCarga);

} // namespace

} // namespace teste_cargasdemo2023
