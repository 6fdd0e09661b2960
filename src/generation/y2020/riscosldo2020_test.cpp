// The required risk types of LDO_ARF_PASSIVO_RISCOS in every layout from 2026 to 2020: the check
// runs after the risks were walked, so each missing type names the last row read (the number of
// the partition's risks), and a table without risks names row 0 in both errors. The planning
// family's fixture (escritores/testdata/planejamento_familia) with its risks replaced.
#include "support/caminhosteste.h"
#include "support/rodadaporanoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_riscosldo2020 {

namespace {

const QString Fixture = ORVEK_FONTE("/src/generation/escritores/testdata/planejamento_familia/planejamento.sql");
const QString Tag = QStringLiteral("LDO_ARF_PASSIVO_RISCOS");

using teste2024::CasoAno;
using teste2024::rodarAno;

const QString Insercao
    = QStringLiteral("INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES ");

QString semTipo(const char* linha, const char* tipo)
{
    return QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002|E|LDO_ARF_PASSIVO_RISCOS|%1|LDO Passivo Riscos esta sem "
                          "lançamento de TIPO \"%2\" e é necessário.")
        .arg(QLatin1String(linha), QLatin1String(tipo));
}

class RiscosPorAno : public ::testing::TestWithParam<CasoAno>
{
protected:
    // The planning load of entity 1 over the fixture with the risks `riscos` in place of its own.
    QStringList achadosComRiscos(const QStringList& riscos, QByteArray& arquivo)
    {
        const CasoAno& c = GetParam();
        QStringList sql = {QStringLiteral("DELETE FROM ZOVEV_LDORISCO")};
        for (const QString& r : riscos)
            sql << Insercao + r;
        teste2024::RodadaFixture r(QString::number(c.ano), Fixture, sql);
        const teste2024::CargaFixture carga{"", TiposCarga::PecasPlanejamento, "00", "1", {Tag}, {}};
        c.rodar(r, carga, QStringLiteral("planejamento"));
        EXPECT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        arquivo = r.rodada.arquivo(Tag + QStringLiteral(".XML"));
        return r.achados(Tag);
    }
};

// Three risks of partition 3 (types 1, 2 and 99, of two entities) and one of partition 4 of type
// 3, which is neither a row nor a type present: the six missing types name row 3.
TEST_P(RiscosPorAno, EachMissingTypeNamesTheLastRiskRead)
{
    QByteArray arquivo;
    const QStringList achados
        = achadosComRiscos({QStringLiteral("(3, 1, 1, 1, 'DEMANDAS JUDICIAIS', 1000, 'RESERVA')"),
                            QStringLiteral("(3, 2, 2, 2, 'DÍVIDAS EM RECONHECIMENTO', 200, 'RESERVA')"),
                            QStringLiteral("(3, 1, 3, 99, 'OUTROS RISCOS', 30, 'LIMITAÇÃO DE EMPENHO')"),
                            QStringLiteral("(4, 1, 4, 3, 'OUTRA BASE', 400, 'NENHUMA')")},
                           arquivo);
    EXPECT_EQ(achados, (QStringList{semTipo("3", "3"), semTipo("3", "4"), semTipo("3", "5"), semTipo("3", "6"),
                                    semTipo("3", "7"), semTipo("3", "8")}));
    EXPECT_EQ(arquivo.count("<ROW "), 3);
}

// No risk in partition 3 (partition 4's is not the run's): the table's error and the nine
// missing types, all on row 0, and a file without rows.
TEST_P(RiscosPorAno, WithoutRisksEveryErrorNamesRowZero)
{
    QByteArray arquivo;
    const QStringList achados = achadosComRiscos({QStringLiteral("(4, 1, 4, 3, 'OUTRA BASE', 400, 'NENHUMA')")}, arquivo);
    QStringList esperado = {QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00001|E|LDO_ARF_PASSIVO_RISCOS|0|LDO Passivo Riscos "
                                           "esta sem lançamento e é necessário.")};
    for (const char* tipo : {"1", "2", "3", "4", "5", "6", "7", "8", "99"})
        esperado << semTipo("0", tipo);
    EXPECT_EQ(achados, esperado);
    EXPECT_EQ(arquivo.count("<ROW "), 0);
}

INSTANTIATE_TEST_SUITE_P(Anos, RiscosPorAno,
                         ::testing::Values(CasoAno{2026, &rodarAno<Ano2026>}, CasoAno{2025, &rodarAno<Ano2025>},
                                           CasoAno{2024, &rodarAno<Ano2024>}, CasoAno{2023, &rodarAno<Ano2023>},
                                           CasoAno{2022, &rodarAno<Ano2022>}, CasoAno{2021, &rodarAno<Ano2021>},
                                           CasoAno{2020, &rodarAno<Ano2020>}),
                         teste2024::NomeDoAno);

} // namespace

} // namespace teste_riscosldo2020
