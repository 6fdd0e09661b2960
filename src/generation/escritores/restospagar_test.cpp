// The outstanding-commitment files of the 2026 layout end to end on a real
// database: the initial load and the monthly loads of January and December on a
// two-partition fixture give hand-written goldens that the independent reader
// reads; variants of the fixture and of the form's choices change what they must.
#include "support/despesafixturateste.h"
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_restospagar {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/empenho/restos/");

class RestosPagar2026 : public despesateste::FamiliaDaFixtura
{
protected:
    RestosPagar2026() : FamiliaDaFixtura(Pasta + QStringLiteral("restos.sql")) {}
};

using familiabase::Carga;

class RestosPagar2026Carga : public RestosPagar2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(RestosPagar2026Carga, WritesTheGoldenFiles)
{
    const Carga& c = GetParam();
    rodar(c.nome, c.tipo, "1", c.mes, c.arquivos);
    EXPECT_TRUE(rodada.resultado);
    conferirCarga(c, Pasta);
}

INSTANTIATE_TEST_SUITE_P(
    Cargas, RestosPagar2026Carga,
    ::testing::Values(
        // 45/2019 and 46/2021 processed, 47/2020 unprocessed; 48/2018 at zero, the
        // council's 60/2022 and partition 4's rows stay out.
        Carga{"inicial", TiposCarga::CargaInicial, "00", {"INSCRICAO_RESTO_PAGAR"}, {}},
        // 30/2026 with both balances (only the processed one is due, at its latest
        // liquidation), 31/2026 processed with an undated liquidation, 32/2026 paid off.
        Carga{"dezembro", TiposCarga::CargaMensal, "12", {"INSCRICAO_RESTO_PAGAR"}, {}},
        // Two liquidations of one day summed, an annulment written positive, a
        // commitment without location code; the council's and February's stay out.
        Carga{"janeiro",
              TiposCarga::CargaMensal,
              "01",
              {"ITEM_RESTO_PAGAR_NAO_PROCESSAD"},
              {"ITEM_RESTO_PAGAR_NAO_PROCESSAD.00001|E|ITEM_RESTO_PAGAR_NAO_PROCESSAD|3|Unidade Orçamentária Inválido "
               "(Empenho n.º 00049/2024)",
               "ITEM_RESTO_PAGAR_NAO_PROCESSAD.00002|E|ITEM_RESTO_PAGAR_NAO_PROCESSAD|3|Unidade Orçamentária Inválido "
               "(Empenho n.º 00049/2024)"}},
        // Cancellations on two days with that day's reason; payments by bank (the
        // one without cheque text too), in cash, annulled, by discount and its
        // annulment; liquidations of an unprocessed commitment whose line has no
        // processed flag, and of one without location code.
        Carga{"marco",
              TiposCarga::CargaMensal,
              "03",
              {"MOVIMENTO_RESTO_PAGAR"},
              {"MOVIMENTO_RESTO_PAGAR.00001|E|MOVIMENTO_RESTO_PAGAR|10|Unidade Orçamentária Inválido (Empenho n.º "
               "00049/2024)",
               "MOVIMENTO_RESTO_PAGAR.00002|E|MOVIMENTO_RESTO_PAGAR|10|Unidade Orçamentária Inválido (Empenho n.º "
               "00049/2024)"}}),
    familiabase::PeloNome());

// Variants of the fixture or of the form's choices, each run for one file: the
// rows the file has and the row texts it must hold.
struct Variante : familiabase::VarianteArquivo
{
    QMap<QString, QString> valores;
};

class RestosPagar2026Variante : public RestosPagar2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(RestosPagar2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    alterar(v.sql);
    rodar(v.nome, v.tipo, v.entidade, v.mes, {QString::fromLatin1(v.arquivo)}, v.valores);
    EXPECT_TRUE(rodada.resultado);
    conferirArquivo(QString::fromLatin1(v.arquivo), v.linhas, v.contem);
}

const QMap<QString, QString> SemRegistros = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")}};

INSTANTIATE_TEST_SUITE_P(
    Casos, RestosPagar2026Variante,
    ::testing::Values(
        // Before 2020 a commitment keeps its own date; from 2020 on, 31/12 of its year.
        Variante{"anoInscricao2020",
                 "UPDATE CADCLI SET ZOVEV_ANOINSCRICAO = '2020' WHERE DB = 3",
                 TiposCarga::CargaInicial,
                 "1",
                 "00",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"EMP_Numero=\"000045/2019\" IRP_Tipo=\"2\"", "IRP_Data=\"15/03/2019\"", "IRP_Data=\"31/12/2020\"",
                  "IRP_Data=\"31/12/2021\""},
                 {}},
        // The unit's "0" goes on the right.
        Variante{"zeroADireita",
                 nullptr,
                 TiposCarga::CargaInicial,
                 "1",
                 "00",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"ORG_Codigo=\"02\" UNOR_Codigo=\"030\" EMP_Numero=\"000045/2019\"",
                  "UNOR_Codigo=\"040\" EMP_Numero=\"000047/2020\""},
                 {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}}},
        // The due date is the first liquidation's first payment's (by its key), not the
        // earliest of that liquidation's payments.
        Variante{"vencimentoDoPrimeiroPagamento",
                 "INSERT INTO DESSUB (DB, PKEMP, NUMSUB, NUMLIQ, VENCI) VALUES (3, 101, 12, 1, '2019-04-02')",
                 TiposCarga::CargaInicial,
                 "1",
                 "00",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"EMP_Numero=\"000045/2019\" IRP_Tipo=\"2\"", "IRP_Data=\"31/12/2019\" IRP_DataExigibilidade=\"30/04/2019\""},
                 {}},
        // That payment without a due date: none, though the later payments have one.
        Variante{"primeiroPagamentoSemVencimento",
                 "UPDATE DESSUB SET VENCI = NULL WHERE DB = 3 AND PKEMP = 101 AND NUMSUB = 11",
                 TiposCarga::CargaInicial,
                 "1",
                 "00",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"DESTREC_Codigo=\"0015000\" IRP_Data=\"31/12/2019\" IRP_Valor=\"300.00\""},
                 {}},
        // Every entity: the council's unprocessed 60/2022 joins.
        Variante{"todasEntidades",
                 nullptr,
                 TiposCarga::CargaInicial,
                 "0",
                 "00",
                 "INSCRICAO_RESTO_PAGAR",
                 4,
                 {"ORG_Codigo=\"01\" UNOR_Codigo=\"001\" EMP_Numero=\"000060/2022\" IRP_Tipo=\"1\""},
                 {}},
        // Every entity in December keeps the due dates of the processed balances.
        Variante{"dezembroTodasEntidades",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "0",
                 "12",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"IRP_DataExigibilidade=\"15/09/2026\""},
                 {}},
        // Any month but December: the file has no rows.
        Variante{
            "novembro", nullptr, TiposCarga::CargaMensal, "1", "11", "INSCRICAO_RESTO_PAGAR", 0, {"<ROWDATA></ROWDATA>"}, SemRegistros},
        // A commitment's processed balance without liquidations still to pay has no due date.
        Variante{"semLiquidacaoAPagar",
                 "UPDATE VIEWLIQ SET DATAE = NULL WHERE DB = 3 AND PKEMP = 201",
                 TiposCarga::CargaMensal,
                 "1",
                 "12",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"EMP_Numero=\"000030/2026\" IRP_Tipo=\"2\" CG_Identificacao=\"12.345.678/0001-95\" FN_Codigo=\"10\" "
                  "SFN_Codigo=\"301\" CTEC_CODIGO=\"3\" NDESP_CODIGO=\"3\" MDAP_CODIGO=\"90\" ELDE_CODIGO=\"30\" "
                  "SELDE_Codigo=\"02\" DRGRP_Codigo=\"1\" DRESP_Codigo=\"600\" DESTREC_Codigo=\"1600000\" "
                  "IRP_Data=\"31/12/2026\" IRP_Valor=\"120.00\""},
                 {}},
        // The balance of 31/2026 kept twice alike on its date is one balance: the file keeps
        // its three rows, that commitment's once.
        Variante{"saldoDuasVezes",
                 "INSERT INTO APAGAR_SALDO (DB, PKEMP, NEMPG, DATA, PROCESSADO, NPROCESSADO) "
                 "VALUES (3, 202, 31, '2026-12-31', 50.00, 0)",
                 TiposCarga::CargaMensal,
                 "1",
                 "12",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"ORG_Codigo=\"04\" UNOR_Codigo=\"002\" EMP_Numero=\"000031/2026\" IRP_Tipo=\"2\" "
                  "CG_Identificacao=\"111.444.777-35\""},
                 {}},
        // A balance not above zero has no row of its part: 31/2026 with a negative processed
        // balance and an unprocessed one sends that one alone, after 30/2026's two rows.
        Variante{"soNaoProcessado",
                 "UPDATE APAGAR_SALDO SET PROCESSADO = -5.00, NPROCESSADO = 70.00 "
                 "WHERE DB = 3 AND PKEMP = 202 AND DATA = '2026-12-31'",
                 TiposCarga::CargaMensal,
                 "1",
                 "12",
                 "INSCRICAO_RESTO_PAGAR",
                 3,
                 {"EMP_Numero=\"000030/2026\" IRP_Tipo=\"1\"",
                  "ORG_Codigo=\"04\" UNOR_Codigo=\"002\" EMP_Numero=\"000031/2026\" IRP_Tipo=\"1\" "
                  "CG_Identificacao=\"111.444.777-35\"",
                  "IRP_Data=\"31/12/2026\" IRP_Valor=\"70.00\""},
                 {}},
        // A month without movements: no rows.
        Variante{
            "semMovimento", nullptr, TiposCarga::CargaMensal, "1", "04", "MOVIMENTO_RESTO_PAGAR", 0, {"<ROWDATA></ROWDATA>"}, SemRegistros},
        // A month whose only movements of outstanding commitments are of one kind still sends
        // them: March with its payments and liquidations moved to April keeps the two
        // cancellations; with the cancellations and liquidations moved, the five payments;
        // with the cancellations and payments moved, the three liquidations.
        Variante{"soCancelamentos",
                 "EXECUTE BLOCK AS BEGIN "
                 "UPDATE RATEIO_PAGAMENTO SET DTLAN = DATEADD(1 MONTH TO DTLAN) WHERE DB = 3 AND DTLAN >= '2026-03-01'; "
                 "UPDATE VIEWLIQ SET DATAE = DATEADD(1 MONTH TO DATAE) WHERE DB = 3 AND DATAE >= '2026-03-01'; END",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "MOVIMENTO_RESTO_PAGAR",
                 2,
                 {"MOVRP_Data=\"05/03/2026\" TMOVRP_ModalidadeMovimento=\"1\" MOVRP_Valor=\"20.00\"",
                  "MOVRP_Data=\"25/03/2026\" TMOVRP_ModalidadeMovimento=\"1\" MOVRP_Valor=\"5.00\""},
                 {}},
        Variante{"soPagamentos",
                 "EXECUTE BLOCK AS BEGIN "
                 "UPDATE DESPES SET DATAE = DATEADD(1 MONTH TO DATAE) WHERE DB = 3 AND PK_DESPES IN (301, 302); "
                 "UPDATE VIEWLIQ SET DATAE = DATEADD(1 MONTH TO DATAE) WHERE DB = 3 AND DATAE >= '2026-03-01'; END",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "MOVIMENTO_RESTO_PAGAR",
                 5,
                 {"MOVRP_Data=\"10/03/2026\" TMOVRP_ModalidadeMovimento=\"2\" MOVRP_Valor=\"50.00\"",
                  "MOVRP_Data=\"12/03/2026\" TMOVRP_ModalidadeMovimento=\"3\" MOVRP_Valor=\"10.00\"",
                  "MOVRP_Data=\"15/03/2026\" TMOVRP_ModalidadeMovimento=\"5\" MOVRP_Valor=\"5.00\"",
                  "MOVRP_Data=\"18/03/2026\" TMOVRP_ModalidadeMovimento=\"7\" MOVRP_Valor=\"8.00\"",
                  "MOVRP_Data=\"19/03/2026\" TMOVRP_ModalidadeMovimento=\"11\" MOVRP_Valor=\"2.00\""},
                 {}},
        Variante{"soLiquidacoes",
                 "EXECUTE BLOCK AS BEGIN "
                 "UPDATE DESPES SET DATAE = DATEADD(1 MONTH TO DATAE) WHERE DB = 3 AND PK_DESPES IN (301, 302); "
                 "UPDATE RATEIO_PAGAMENTO SET DTLAN = DATEADD(1 MONTH TO DTLAN) WHERE DB = 3 AND DTLAN >= '2026-03-01'; END",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "MOVIMENTO_RESTO_PAGAR",
                 3,
                 {"MOVRP_Data=\"20/03/2026\" TMOVRP_ModalidadeMovimento=\"4\" MOVRP_Valor=\"40.00\"",
                  "MOVRP_Data=\"22/03/2026\" TMOVRP_ModalidadeMovimento=\"9\" MOVRP_Valor=\"10.00\"",
                  "EMP_Numero=\"000049/2024\" IRP_Tipo=\"1\" MOVRP_Data=\"28/03/2026\" TMOVRP_ModalidadeMovimento=\"4\" "
                  "MOVRP_Valor=\"12.00\""},
                 {}},
        // The unit's "0" on the right in the movements too.
        Variante{"movimentoZeroADireita",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "MOVIMENTO_RESTO_PAGAR",
                 10,
                 {"UNOR_Codigo=\"030\" EMP_Numero=\"000045/2019\"", "UNOR_Codigo=\"0\" EMP_Numero=\"000049/2024\""},
                 {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}}},
        // The bank account without ledger code is no cash account: its payments of 10/03 are
        // still a bank payment (modality 2, 30 + 20).
        Variante{"contaSemBalco",
                 "UPDATE DESCON SET BALCO = NULL WHERE DB = 3 AND CONTA = '1'",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "MOVIMENTO_RESTO_PAGAR",
                 10,
                 {"EMP_Numero=\"000045/2019\" IRP_Tipo=\"2\" MOVRP_Data=\"10/03/2026\" "
                  "TMOVRP_ModalidadeMovimento=\"2\" MOVRP_Valor=\"50.00\""},
                 {}},
        // A payment apportioned to another entity than its commitment's allocation goes
        // with the apportionment's: the council's cash payment of 12/03 leaves the
        // prefecture's file, the other nine rows stay.
        Variante{"pagamentoDeOutraEntidade",
                 "UPDATE RATEIO_PAGAMENTO SET EMPRESA = 2 WHERE DB = 3 AND PKEMP = 101 AND DTLAN = '2026-03-12'",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "MOVIMENTO_RESTO_PAGAR",
                 9,
                 {"EMP_Numero=\"000045/2019\" IRP_Tipo=\"2\" MOVRP_Data=\"10/03/2026\" "
                  "TMOVRP_ModalidadeMovimento=\"2\" MOVRP_Valor=\"50.00\""},
                 {}},
        // February's liquidation only.
        Variante{"fevereiro",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "02",
                 "ITEM_RESTO_PAGAR_NAO_PROCESSAD",
                 1,
                 {"EMP_Numero=\"000045/2019\" IRP_Tipo=\"2\" MOVRP_Data=\"03/02/2026\"", "IRP_Valor=\"25.00\""},
                 {}}),
    familiabase::PeloNome());

TEST_F(RestosPagar2026, AYearOfInscriptionThatIsNotAYearStopsTheRunWithItsReason)
{
    executar(QStringLiteral("UPDATE CADCLI SET ZOVEV_ANOINSCRICAO = '20A0' WHERE DB = 3"));
    try {
        rodar("anoInvalido", TiposCarga::CargaInicial, "1", "00", {QStringLiteral("INSCRICAO_RESTO_PAGAR")});
        ADD_FAILURE() << "the run went on";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem().toStdString(),
                  "O ano de inscrição dos restos a pagar (ZOVEV_ANOINSCRICAO) \"20A0\" não é um ano de quatro dígitos. "
                  "Corrija-o nos parâmetros do módulo do TCE.");
    }
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("INSCRICAO_RESTO_PAGAR.XML")));
}

// The demo exercise writes each of these files with rows: the initial load, the
// monthly load of December, and April's movements, invoice and receipt.
using RestosPagar2026Demo = familiabase::Demo2026;

TEST_F(RestosPagar2026Demo, WritesEachFileWithRows)
{
    ASSERT_TRUE(pasta.isValid());
    const struct
    {
        QString tipo;
        const char* mes;
        QStringList arquivos;
    } cargas[] = {
        {TiposCarga::CargaInicial, "00", {"INSCRICAO_RESTO_PAGAR"}},
        {TiposCarga::CargaMensal, "12", {"INSCRICAO_RESTO_PAGAR"}},
        {TiposCarga::CargaMensal,
         "04",
         {"ITEM_RESTO_PAGAR_NAO_PROCESSAD", "MOVIMENTO_RESTO_PAGAR", "NOTA_FISCAL", "RECIBO_PAGTO_EVENTUAL",
          "DESCONTO_RECIBO_PAGTO_EVENTUAL"}},
    };
    for (const auto& c : cargas) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.mes);
        fbtest::RodadaGeracao rodadaCarga;
        rodadaCarga.ambiente.pastaDados = pasta.path() + QStringLiteral("/dados/");
        fbtest::PedidoGeracao p{c.tipo, QStringLiteral("1"), QString::fromLatin1(c.mes), c.arquivos};
        p.particao = 1;
        rodadaCarga.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(),
                                                QString(c.tipo.left(5) + QString::fromLatin1(c.mes)));
        EXPECT_EQ(rodadaCarga.achados().join(QLatin1Char('\n')).toStdString(), "");
        ASSERT_EQ(rodadaCarga.progresso.linhas.size(), c.arquivos.size());
        for (const auto& l : rodadaCarga.progresso.linhas) {
            SCOPED_TRACE(l.arquivo.toStdString());
            EXPECT_GT(l.dados.registros.toInt(), 0);
            const fbtest::LeituraIndependente leitura = fbtest::lerComLeitorIndependente(rodadaCarga.saida + l.arquivo);
            EXPECT_TRUE(leitura.ok) << leitura.erro.toStdString();
        }
    }
}

} // namespace

} // namespace teste_restospagar
