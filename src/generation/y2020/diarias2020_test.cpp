// The per-diem beneficiary of the 2020 layout on a real database (testdata/despesa2020,
// April 2020): a payroll number without a digit leaves the beneficiary of type 2 without
// identification in the three per-diem files, each with its finding, where the 2021
// value names him by the supplier's CPF.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "support/despesateste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diarias2020 {

namespace {

using Modulo2020Mudado = TModuloAlteradoTeste<&Ano2020>;

// Request 1 (124/2020, paid on 16 April) with the payroll number "N/A", reversed by 100.00 on
// 20 April and accounted on 25 April (2 days approved).
const QStringList SemDigitos = {
    QStringLiteral("UPDATE ADIANT_SOLICITACAO SET MATRICULAFOLHA = 'N/A' WHERE DB = 3 AND IDSOLIC = 1"),
    QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, IDSOLIC, PRODU) "
                   "VALUES (3, 41, 2, 1, '2020-04-20', -100.00, 1, 'ESTORNO DA DIÁRIA')"),
    QStringLiteral("INSERT INTO DIARIA_PRESTACAO (DB, IDDIAPREST, IDSOLIC, DATAPREST, SITUACAO) "
                   "VALUES (3, 1, 1, '2020-04-25', 'A')"),
    QStringLiteral("INSERT INTO DIARIA_PRESTDOC (DB, IDDIAPREST, QTDDIARIACOMP) VALUES (3, 1, 2)"),
};

class Rodada : public despesateste::Rodada<TAnoDoValor<Ano2020>>
{
public:
    Rodada()
        : despesateste::Rodada<TAnoDoValor<Ano2020>>(ORVEK_DADOS_TESTE("/despesa2020/despesa2020.sql"),
                                                     ORVEK_DADOS_TESTE("/despesa2020/"), 2020, SemDigitos, 2020)
    {
        rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    }
};

const QStringList Arquivos
    = {QStringLiteral("DIARIA"), QStringLiteral("ANULACAO_ESTORNO_DIARIA"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")};

QString vazio(const char* codigo, const char* tag)
{
    return QStringLiteral("%1|E|%2|1|A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: 11144477735) Nº "
                          "Empenho: 124")
        .arg(QLatin1String(codigo), QLatin1String(tag));
}

TEST(Diarias2020, APayrollNumberWithoutADigitLeavesTheBeneficiaryUnnamed)
{
    Rodada r;
    r.rodar(TiposCarga::Patrimonio, "04", Arquivos, QStringLiteral("semdigitos"));
    EXPECT_TRUE(r.arquivo(QStringLiteral("DIARIA"))
                    .contains(QStringLiteral(R"(<ROW SOLIC_NumProcesso="00000000124/2020" DIAR_IdentificTipo="2" )"
                                             R"(DIAR_DataSaida="13/04/2020" )")))
        << r.arquivo(QStringLiteral("DIARIA")).toStdString();
    EXPECT_TRUE(r.arquivo(QStringLiteral("ANULACAO_ESTORNO_DIARIA"))
                    .contains(QStringLiteral(R"(<ROW SOLIC_NumProcesso="00000000124/2020" AEDIAR_Data="20/04/2020" )"
                                             R"(AEDIAR_Valor="100.00" AEDIAR_Motivo="ESTORNO DA DIÁRIA"/>)")))
        << r.arquivo(QStringLiteral("ANULACAO_ESTORNO_DIARIA")).toStdString();
    EXPECT_TRUE(r.arquivo(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA"))
                    .contains(QStringLiteral(R"(<ROW SOLIC_NumProcesso="00000000124/2020" PCDIARIA_Data="25/04/2020" )")))
        << r.arquivo(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")).toStdString();
    // In the 2020 dispatch's order of the files.
    const QStringList esperados
        = {vazio("ANULACAO_ESTORNO_DIARIA.00002", "ANULACAO_ESTORNO_DIARIA"), vazio("DIARIA.00003", "DIARIA"),
           vazio("PRESTACAO_ZIDUZE_DIARIA.00002", "PRESTACAO_ZIDUZE_DIARIA")};
    EXPECT_EQ(r.rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
}

// Each switch back to 2021's names him by the CPF in its files, without the finding.
TEST(Diarias2020, EachSwitchTurnedBackTo2021NamesTheBeneficiaryByTheCpf)
{
    const TAnoLayout& v2021 = Ano2021();
    const struct
    {
        const char* chave;
        std::function<void(TAnoLayout&)> mudar;
        QStringList tags;
    } casos[] = {
        {"cpfSemDigitos",
         [&v2021](TAnoLayout& v) { v.familias.diaria.cpfSemDigitos = v2021.familias.diaria.cpfSemDigitos; },
         {QStringLiteral("DIARIA"), QStringLiteral("ANULACAO_ESTORNO_DIARIA")}},
        {"prestacaoCpfSemDigitos",
         [&v2021](TAnoLayout& v) { v.familias.diaria.prestacaoCpfSemDigitos = v2021.familias.diaria.prestacaoCpfSemDigitos; },
         {QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        Rodada r;
        Modulo2020Mudado::mudanca = c.mudar;
        r.rodar<Modulo2020Mudado>(TiposCarga::Patrimonio, "04", Arquivos, QStringLiteral("mudado"));
        Modulo2020Mudado::mudanca = nullptr;
        for (const QString& tag : Arquivos) {
            const bool mudou = c.tags.contains(tag);
            EXPECT_EQ(r.arquivo(tag).contains(QStringLiteral(R"(DIAR_IdentificBeneficiado="111.444.777-35")")), mudou)
                << tag.toStdString();
            EXPECT_EQ(r.rodada.achados().filter(QLatin1Char('|') + tag + QLatin1Char('|')).isEmpty(), mudou)
                << tag.toStdString();
        }
    }
}

} // namespace

} // namespace teste_diarias2020
