// The contracts-and-agreements and the assets loads of March on the 2021 demo
// (scripts/demo-db.sh --ano 2021), every file of the load ticked, through the years'
// one body of checks (tests/support/cargasdemoteste.h): every file written, none "not
// generated", read back and hashed. The demo's contract 0021/21 sends its two
// allocation lines with the 2021 source of resources, and its per diem of element
// 36/46 is a per diem and a request of type 1.
#include "support/bancofbteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2021/dmarqs2021.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_outros2021demo {

namespace {

using demo2025::Carga;

class OutrosDemo2021 : public cargasdemo::TesteDemoDoAno<2021>
{};

struct Esperado
{
    const char* tag;
    QByteArray trecho;
};

QList<Esperado> EsperadosDaCarga(const Carga& c)
{
    if (c.tipo == TiposCarga::ContratoConvenio)
        return {
            {"CONTRATO_DOTACAO", "<FIELD attrname=\"DRIDS_Codigo\" fieldtype=\"string\" WIDTH=\"1\"/>"
                                 "<FIELD attrname=\"DRGRP_Codigo\" fieldtype=\"string\" WIDTH=\"1\"/>"
                                 "<FIELD attrname=\"DRESP_Codigo\" fieldtype=\"string\" WIDTH=\"2\"/>"
                                 "<FIELD attrname=\"DESTREC_CODIGO\" fieldtype=\"string\" WIDTH=\"6\"/>"},
            {"CONTRATO_DOTACAO", "CONT_Numero=\"00000000021/2021\""},
            {"CONTRATO", "CONT_Numero=\"00000000021/2021\""},
        };
    return {
        {"DIARIA", "SOLIC_NumProcesso=\"00000000650/2021\""},
        {"SOLICITACAO", "SOLIC_NumProcesso=\"00000000650/2021\" SOLIC_Tipo=\"1\""},
    };
}

TEST_P(OutrosDemo2021, EveryFileIsWrittenAndTheDemosContractAndPerDiemAreThere)
{
    const Carga carga = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(
        cargasdemo::RodarCargaDoAno<TAnoDoValor<Ano2021>>(rodada, pasta.path(), db->params(), 2021, carga, {}));
    for (const Esperado& e : EsperadosDaCarga(carga))
        EXPECT_TRUE(rodada.arquivo(QString::fromLatin1(e.tag) + QStringLiteral(".XML")).contains(e.trecho))
            << e.tag << ": " << e.trecho.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cargas2021, OutrosDemo2021,
                         ::testing::Values(Carga{TiposCarga::ContratoConvenio, "03"}, Carga{TiposCarga::Patrimonio, "03"}));

} // namespace

} // namespace teste_outros2021demo
