// The expenditure files of the 2025 layout. On a fixture month (March 2025,
// testdata/despesa2025/despesa.sql) EMPENHO carries the consortium fields and
// NOTA_FISCAL its own field order, a ten-character number written as stored
// when shorter (its last ten characters when longer, leading blanks or not),
// the municipal service invoice alone as model 2 and a key of blanks as no key: goldens typed by hand from the 2025 field tables and read
// back by the independent reader. On the demo built for 2025 every
// expenditure, outstanding-commitment and receipt file the loads dispatch is
// written and read back, none left "not generated".
#include "support/bancodasuiteteste.h"
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "support/demo2025teste.h"
#include "support/cargademoteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_despesa2025 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/despesa2025/");

using fbtest::ler;

// The fixture the suite's cases read.
QString FixturaDespesa2025()
{
    return Pasta + QStringLiteral("despesa.sql");
}

class Despesa2025 : public fbtest::BancoDaSuite<&FixturaDespesa2025, 2025>
{
protected:
    void rodarMarco(const QStringList& arquivos)
    {
        ASSERT_TRUE(pasta.isValid());
        rodada.ambiente.pastaDados = Pasta + QStringLiteral("dados/");
        fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), arquivos};
        p.ano = QStringLiteral("2025");
        p.dia = QStringLiteral("31");
        rodada.rodar<TAnoDoValor<Ano2025>>(db->params(), p, pasta.path());
        ASSERT_TRUE(rodada.resultado);
    }

    void compararComGabarito(const QString& arquivo)
    {
        SCOPED_TRACE(arquivo.toStdString());
        EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), ler(Pasta + QStringLiteral("marco/") + arquivo).toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
    }

    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(Despesa2025, CommitmentsCarryTheConsortiumFields)
{
    rodarMarco({QStringLiteral("EMPENHO")});
    compararComGabarito(QStringLiteral("EMPENHO.XML"));
    EXPECT_EQ(rodada.achados(), QStringList());
}

TEST_F(Despesa2025, InvoicesFollowThe2025Layout)
{
    rodarMarco({QStringLiteral("NOTA_FISCAL")});
    compararComGabarito(QStringLiteral("NOTA_FISCAL.XML"));
    const QString notas = Pasta + QStringLiteral("dados/Notas/");
    EXPECT_EQ(rodada.achados(),
              (QStringList{QStringLiteral("NOTA_FISCAL.00004|A|NOTA_FISCAL|3|Não foi encontrado no Caminho \"") + notas
                               + QStringLiteral("NTFS0003.pdf\" o Arquivo PDF da Nota Fiscal. (Empenho/Nº da NF: 45/456)"),
                           QStringLiteral("NOTA_FISCAL.00001|E|NOTA_FISCAL|4|Número da NF-e não pode ser vazio "
                                          "(Empenho n.º 45/Liq: 4)")}));
    // The service invoice's PDF goes beside the files, byte for byte; the paper
    // invoice's, not in the notes folder, is not made up.
    const QByteArray pdf = ler(notas + QStringLiteral("NTFS0001.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(ler(rodada.saida + QStringLiteral("NTFS0001.pdf")), pdf);
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("NTFS0003.pdf")));
}

// The expenditure files of each load, on the demo of the 2025 exercise.
const QStringList& ArquivosDespesa()
{
    static const QStringList tags
        = QStringLiteral("EMPENHO ANULACAO_EMPENHO EMPENHO_OBRA_PROJETO LIQUIDACAO_EMPENHO "
                         "ITEM_LIQUIDACAO_EMPENHO ANULACAO_LIQUIDACAO_EMPENHO NOTA_FISCAL "
                         "ITEM_LIQUIDACAO_PROC_LICIT PAGAMENTO_EMPENHO PAGAMENTO_EMPENHO_DOCUMENTO "
                         "PAGAMENTO_EMPENHO_LIQUIDACAO ANULACAO_PAGAMENTO_EMPENHO DESCONTO_LIQUIDADO "
                         "DESCONTO_LIQUIDADO_PAGO ANULACAO_ESTORNO_DESC_LIQUIDAD "
                         "ANULACAO_ESTORNO_DESC_LIQ_PAGO INSCRICAO_RESTO_PAGAR "
                         "ITEM_RESTO_PAGAR_NAO_PROCESSAD MOVIMENTO_RESTO_PAGAR RECIBO_PAGTO_EVENTUAL "
                         "DESCONTO_RECIBO_PAGTO_EVENTUAL")
              .split(QLatin1Char(' '));
    return tags;
}

TEST(CargasDespesaDemo2025, EveryExpenditureFileIsWrittenAndReadBack)
{
    fbtest::TempDatabase db;
    fbtest::AplicarDemo2025(db);
    const struct
    {
        QString tipo;
        const char* mes;
    } cargas[] = {{TiposCarga::CargaInicial, "01"},
                  {TiposCarga::CargaMensal, "03"},
                  {TiposCarga::CargaMensal, "04"},
                  {TiposCarga::CargaMensal, "12"}};
    QSet<QString> comLinhas, despachados;
    for (const auto& carga : cargas) {
        SCOPED_TRACE(carga.tipo.toStdString() + " " + carga.mes);
        const QStringList tags = fbtest::ArquivosDaCarga2025(carga.tipo, ArquivosDespesa());
        ASSERT_FALSE(tags.isEmpty());
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        fbtest::RodadaGeracao rodada;
        fbtest::RodarCargaDemo2025(rodada, db, carga.tipo, carga.mes, tags, pasta.path());
        ASSERT_TRUE(rodada.resultado);
        for (const QString& tag : tags) {
            SCOPED_TRACE(tag.toStdString());
            despachados << tag;
            const QString arquivo = tag + QStringLiteral(".XML");
            ASSERT_NO_FATAL_FAILURE(demo2025::ConferirGerado(rodada, arquivo));
            if (fbtest::LinhasDoPacote(rodada.saida + arquivo) > 0)
                comLinhas << tag;
        }
    }
    // Every file is dispatched by one of the loads, and the demo gives each rows
    // in one of the months.
    EXPECT_EQ(despachados, QSet<QString>(ArquivosDespesa().cbegin(), ArquivosDespesa().cend()));
    EXPECT_EQ(comLinhas, despachados);
}

// The March withholding reversal of the families' expenditure sample (commitment 15 on line 10,
// the withholding of sequence 3 made -7.00 here): ANULACAO_ESTORNO_DESC_LIQ_PAGO takes it on a
// budgetary commitment line only (DESDIS.EXTRA 'N'); with 2026's value on any line.
TEST(Despesa2025Estornos, WithholdingReversalsOnBudgetaryCommitmentLinesOnly)
{
    using Alterado = TModuloAlteradoTeste<&Ano2025>;
    struct Caso
    {
        const char* nome;
        const char* extraDespesa;
        bool em2026;
        bool comPago;
    } casos[] = {
        {"2025, budgetary line", "N", false, true},
        {"2025, extra-budgetary line", "S", false, false},
        {"2026's value, extra-budgetary line", "S", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste2024::RodadaEstornos r(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1' WHERE DB = 3 AND FICHA = 10")
                                        .arg(QString::fromLatin1(c.extraDespesa)));
        const auto mudanca = MudancaSe(c.em2026, [](TAnoLayout& v) {
            v.familias.empenho.estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::Todas;
        });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarMarco<TAnoDoValor<Ano2025>, Alterado>({QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO")}, mudanca)));
        r.conferirPago(c.comPago);
    }
}

} // namespace

} // namespace teste_despesa2025
