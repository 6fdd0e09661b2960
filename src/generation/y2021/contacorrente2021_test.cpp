// The current account of the 2021 journal, tag by tag where the 2021 layout
// differs or where its rules are easy to get wrong: each line built with the
// 2021 value (its parameters and its source of resources) and with the 2022
// value, against keys and findings typed from the 2021 layout's rules (the
// database reads answered by the stand-in).
#include "support/casopelonometeste.h"
#include "support/contacorrenteteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/loggeracao.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "platform/fb/script.h"
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/rodadagabaritoteste.h"
#include "app/packet/packetreader.h"
#include "generation/framework/tipocarga.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contacorrente2021 {

namespace {

using casopelonome::PrintTo;

using namespace testecontacorrente;

struct Caso
{
    const char* nome;
    std::function<void(Cenario&)> preparar;
    QString chave2021;
    QStringList achados2021;
    QString chave2022;
    QStringList achados2022;
};

const QString ArqJ = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");

QString achado(const QString& codigo, const QString& tipo, int registro, const QString& titulo, const QString& problema,
               const QString& dica)
{
    return QStringList{codigo, tipo, QString::number(registro), titulo, problema, dica}.join('|');
}

QString tagSemRegra(const char* tag)
{
    return achado(ArqJ + ".0010", "A", 7, "Formatação da ContaCorrente",
                  QStringLiteral("Verificar formatação da ContaCorrente para a tag: ") + tag,
                  "Verificar a tag da conta contábil 11111190100 no plano de contas do TCE (CONPLA_TCE).");
}

// The allocation code of the 2021 line.
const QString Dot = QStringLiteral("02.001.04.122.0001.20001.3.3.90.39.00.1.1.01.");

// A 2021 line: use indicator 1, group 1, source code 01, destination 100; its
// allocation code with FONINDUSO between the nature and the group.
void linha2021(Cenario& s)
{
    s.l.DRIDS_CODIGO = "1";
    s.l.DRGRP_CODIGO = "1";
    s.l.DRESP_CODIGO = "01";
    s.l.DESTREC_CODIGO = "100";
    s.l.DOT_CODIGORESUMIDO = Dot;
    s.l.ANO_DOC = "2021";
    s.l.PPA_EXERCICIO = "2021";
    s.c.Ano = "2021";
    s.c.LeiOrcamento = "1500";
    s.c.DtLeiOrcamento = "20/12/2020";
}

// The source and the allocation as 2021 writes them (DRIDS|DRGRP|DRESP of 2|DESTREC of 6)...
const QString F21 = QStringLiteral("1|1|01|000100");
const QString A21 = Dot + "000100";
// ...and as 2022 would (DRGRP|DRESP of 3|DESTREC of 7).
const QString F22 = QStringLiteral("1|001|0000100");
const QString A22 = Dot + "0000100";
const QString Doc = QStringLiteral("000123/2021");
const QString Abertura = QStringLiteral("|000|0000000000|0000000000000000|0|");

// A transfer between own accounts (NDOC "TR...") at IE 5.
void transferencia(Cenario& s, const char* tag)
{
    s.l.TAG = QString::fromLatin1(tag);
    s.l.TIPO_MOV = "104";
    s.l.NDOC = "TR77";
}

// A payment of an earlier year's commitment 900 (not the "2019" rule): its organ and unit
// are read; the stand-in holds other answers for the court location and the former one.
void pagamentoEmpenho(Cenario& s)
{
    s.l.TAG = "45";
    s.l.TIPO_MOV = "201";
    s.l.ANO_DOC = "2020";
    s.l.PKEMP = "900";
    s.q.orgaos["KA|1|900"] = TOrgaoUnidade{"03", "02"};
    s.q.orgaos["K|1|900"] = TOrgaoUnidade{"07", "09"};
}

// Tags 30 and 40 with the line's own act (all five columns set).
void atoNaLinha(Cenario& s, const char* tag)
{
    s.l.TAG = QString::fromLatin1(tag);
    s.l.NUMEROATO = "12/2021";
    s.l.DECRETO = "7";
    s.l.DECRETO_DATA = "15/03/2021";
    s.l.TIPO_ALTERACAO_LOA = "1";
    s.l.TIPO_RECURSO = "2";
    s.l.DESALD = "60";
    s.q.r2["60"].LEI = "999";
}

// Tags 30 and 40 from the DESALD entry 60 of change type `tipoMs`.
void alteracaoDesald(Cenario& s, const char* tag, const char* tipoMs)
{
    s.l.TAG = QString::fromLatin1(tag);
    s.l.DESALD = "60";
    TAlteracaoOrcamentaria& a = s.q.r2["60"];
    a.LEI = "800";
    a.ANOLEI = "2021";
    a.DECRETO = "12";
    a.ANODECRETO = "2021";
    a.TIPOALTERACAO = QString::fromLatin1(tipoMs);
    a.ALTLOA_TipoRecursos = "2X";
}

const QString FornecedorInvalido = achado(
    ArqJ + ".0001", "E", 7, "Tipo de Fornecedor",
    "Tipo de Fornecedor invalido ou não informado. Lançto Sequencial (Diário): \"101\"",
    "Módulo Dadire > Fornecedores > Tipo de Fornecedor > Informe. (Obs.: Se for Carga Inicial, será preciso corrigir o "
    "fornecedor no ziduze e no diário informar o cnpj correto na geração dos lançamentos iniciais)");

const QString ReceitaEmBranco = achado("RECEITA EM BRANCO", "A", 0, "Verificar Receita",
                                       "Cód. Receita em branco envolvendo a conta contábil: \"11111190100\" ",
                                       "Analisar evento 2.R.001 ou de..para da receita: 1112.50.0.1.00.00.00.00");
const QString ReceitaInvalida = achado("RECEITA INVÁLIDA", "A", 0, "Verificar Receita",
                                       "Cód. Receita inválida envolvendo a conta contábil: \"11111190100\" ",
                                       "Alterar sequencia 101 alterar receita: 1112.50.0.1.00.00.00.00 para código válido !");

#define T(...)                                                                                                              \
    [](Cenario& s) {                                                                                                        \
        linha2021(s);                                                                                                       \
        __VA_ARGS__;                                                                                                        \
    }

const Caso Casos[] = {
    // The source key and the allocation key.
    {"Tag8SourceKey", T(s.l.TAG = "8"), F21, {}, F22, {}},
    // The source code as the line keeps it (a one-character FONCODIGO is not filled to two).
    {"Tag8SourceCodeAsStored", T(s.l.TAG = "8"; s.l.DRESP_CODIGO = "1"), "1|1|1|000100", {}, "1|001|0000100", {}},
    {"Tag4SupplierAndSource", T(s.l.TAG = "4"), Pessoa + "|" + F21, {}, Pessoa + "|" + F22, {}},
    {"Tag11Allocation", T(s.l.TAG = "11"), A21, {}, A22, {}},
    {"Tag57CommitmentAndSource", T(s.l.TAG = "57"), "02|001|" + Doc + "|" + F21, {}, "02|001|" + Doc + "|" + F22, {}},
    // Tag 10: "10" as it is, else the first digit.
    {"Tag10Type11", T(s.l.TAG = "10"; s.l.DESALD = "55"; s.q.r1["55"].TIPOALTERACAO = "11"), A21 + "|1", {}, A22 + "|1", {}},
    {"Tag10Type10", T(s.l.TAG = "10"; s.l.DESALD = "55"; s.q.r1["55"].TIPOALTERACAO = "10"), A21 + "|10", {}, A22 + "|10", {}},
    // Tags 30/40: the line's own act when its five columns are set, else the DESALD entry.
    {"Tag30OwnAct", T(atoNaLinha(s, "30")), A21 + "|00012/2021|00007/2021|1|2", {}, A22 + "|00012/2021|00007/2021|1|2", {}},
    {"Tag40OwnActIncompleteReadsDesald",
     T(atoNaLinha(s, "40"); s.l.TIPO_RECURSO = ""; alteracaoDesald(s, "40", "3-")),
     A21 + "|00800/2021|00012/2021|3|2",
     {},
     A22 + "|00800/2021|00012/2021|3|2",
     {}},
    {"Tag40DesaldBudgetLawType",
     T(alteracaoDesald(s, "40", "6")),
     A21 + "|01500/2020|00012/2021|6|2",
     {},
     A22 + "|01500/2020|00012/2021|6|2",
     {}},
    // Tag 45 (and 2): below IE 4 the line's TIPO_MOV, IE 1 included.
    {"Tag45Ie1KeepsTipoMov",
     T(s.l.TAG = "45"; s.l.IE = "1"; s.l.TIPO_MOV = "201"),
     Banco + "|" + F21 + "|201" + Abertura + CaudaZero,
     {},
     Banco + "|" + F22 + "|102" + Abertura + CaudaZero,
     {}},
    {"Tag2Ie1AsTag45",
     T(s.l.TAG = "2"; s.l.IE = "1"; s.l.TIPO_MOV = "201"),
     Banco + "|" + F21 + "|201" + Abertura + CaudaZero,
     {},
     Banco + "|" + F22 + "|102" + Abertura + CaudaZero,
     {}},
    {"Tag2Ie3AsTag45",
     T(s.l.TAG = "2"; s.l.IE = "3"; s.l.TIPO_MOV = "152"),
     Banco + "|" + F21 + "|152" + Abertura + CaudaZero,
     {},
     Banco + "|" + F22 + "|152" + Abertura + CaudaZero,
     {}},
    // A transfer without its counterpart line.
    {"Tag45TransferWithoutCounterpart",
     T(transferencia(s, "45")),
     Banco + "|" + F21 + "|104|000|0000000000|0000000000000000|0|" + CaudaZero,
     {},
     Banco + "|" + F22 + "|104|000|0000000000|0000000000000000|0|" + CaudaZero,
     {}},
    {"Tag45TransferCounterpart",
     T(transferencia(s, "45"); s.q.contrapartidas["1|TR77|C"] = TContaBancariaLinha{"104", "99", "", "555", "2", "1"}),
     Banco + "|" + F21 + "|104|104|99|555-2|1|" + CaudaZero,
     {},
     Banco + "|" + F22 + "|104|104|99|555-2|1|" + CaudaZero,
     {}},
    // The organ and unit of an earlier commitment: its former location.
    {"Tag45PaymentFormerOrganAndUnit",
     T(pagamentoEmpenho(s)),
     Banco + "|" + F21 + "|201" + Abertura + Pessoa + "|03|002|000123/2020|000000/0000|00000000000/0000",
     {},
     Banco + "|" + F22 + "|201" + Abertura + Pessoa + "|07|009|000123/2020|000000/0000|00000000000/0000",
     {}},
    {"Tag48FormerOrganAndUnitByNumber",
     T(s.l.TAG = "48"; s.l.ORG_CODIGO = ""; s.l.UNOR_CODIGO = ""; s.l.ANO_DOC = "2020"; s.l.NDOC = "45";
       s.q.orgaos["NA|1|45|2020"] = TOrgaoUnidade{"03", "02"}; s.q.orgaos["N|1|45|2020"] = TOrgaoUnidade{"07", "09"}),
     "03|002|000045/2020|" + F21,
     {},
     "07|009|000045/2020|" + F22,
     {}},
    {"Tag48Year2019KeepsTheLines",
     T(s.l.TAG = "48"; s.l.ANO_DOC = "2019"; s.q.orgaos["KA|1|900"] = {"03", "02"}; s.l.PKEMP = "900"),
     "02|001|000123/2019|" + F21,
     {},
     "02|001|000123/2019|" + F22,
     {}},
    // Tag 55: "102" only for an empty TIPO_MOV below IE 4.
    {"Tag55EmptyTipoMov",
     T(s.l.TAG = "55"; s.l.IE = "2"; s.l.TIPO_MOV = ""),
     Banco + "|" + F21 + "|102|" + Zerada,
     {},
     Banco + "|" + F22 + "|102|" + Zerada,
     {}},
    {"Tag55Ie1KeepsTipoMov",
     T(s.l.TAG = "55"; s.l.IE = "1"; s.l.TIPO_MOV = "202"),
     Banco + "|" + F21 + "|202|" + Zerada,
     {},
     Banco + "|" + F22 + "|102|" + Zerada,
     {}},
    // The zero-filled bank key: agency to 10, account to 16 cut as 2-15 "-" 16, no digit.
    {"Tag1ZeroFilledBankKey",
     T(s.l.TAG = "1"; s.c.CkZeroAEsquerdaNaContaBancaria = "S"; s.l.AGN_CODIGO = "123"; s.l.CCBCO_NUMERO = "4567-8";
       s.l.CCBCO_DIG = "9"),
     "001|0000000123|00000000004567-8|1",
     {},
     "001|0000000123|00000000004567-8|1",
     {}},
    {"Tag36EmptyExercise", T(s.l.TAG = "36"; s.l.EXERC_COMPET = ""), "2016", {}, "2016", {}},
    {"Tag21WithoutGroup", T(s.l.TAG = "21"; s.l.GRUPO_PAT = ""; s.l.CHAPA_PAT = "8"; s.l.MOV_NUMRP = "8"), "", {}, "", {}},
    {"Tag14EndsEmpty",
     T(s.l.TAG = "14"; s.l.ESPRC_CODIGO = "11125001000000"; s.q.receitas["1112.50.0.1.00.00.00.00"] = "1112.50.0.1.00.00.00"),
     Curta + "|" + F21 + "|",
     {},
     Curta + "|" + F22 + "|",
     {}},
    // A revenue code without origin in the revenue table.
    {"Tag9RevenueWithoutOrigin",
     T(s.l.TAG = "9"; s.l.EVENTO = "2.R.001"),
     "1112500100000.|" + F21,
     {ReceitaEmBranco},
     "1112500100000.|" + F22,
     {ReceitaInvalida}},
    // Tag 44 sends the court form of its stored code and looks nothing up.
    {"Tag44NoRevenueLookUp",
     T(s.l.TAG = "44"; s.l.EVENTO = "2.R.001"),
     "1111111|" + Longa,
     {},
     "1111111|" + Longa,
     {ReceitaInvalida}},
    // Tag 16 without contract: no .0016 checks in 2021.
    {"Tag16WithoutContract",
     T(s.l.TAG = "16"; s.l.ANO_CONTRATO = "0000"),
     "00000000000/0000|00000000000/0000|00",
     {},
     "00000000000/0000|00000000000/0000|00",
     {achado(ArqJ + ".0016", "E", 7, "Número de Contrato Zerado",
             "Não relacionado o Número do Contrato, que pertence o Lançamento no Diario (N.Controle): \"101\"",
             "Módulo Dadire > Diario > Conta Contabil: 11111190100"),
      achado(ArqJ + ".0016", "E", 7, "Tipo do Contrato Zerado",
             "Não relacionado o Tipo de Contrato, que pertence o Lançamento no Diario (N.Controle): \"101\"",
             "Módulo Dadire > Diario > Conta Contabil: 11111190100")}},
    // The supplier check on its seven tags.
    {"Tag27SupplierCheck",
     T(s.l.TAG = "27"; s.l.forn_tipo = "3"),
     Pessoa + "|" + F21,
     {FornecedorInvalido},
     Pessoa + "|" + F22,
     {FornecedorInvalido}},
    // Tags 67 and above: an empty account with the tag warning, no other check.
    {"Tag67", T(s.l.TAG = "67"), "", {tagSemRegra("67")}, "", {}},
    {"Tag69", T(s.l.TAG = "69"), "", {tagSemRegra("69")}, "1111111|" + F22, {}},
    {"Tag74SupplierTagWithoutRule",
     T(s.l.TAG = "74"; s.l.forn_tipo = "3"),
     "",
     {tagSemRegra("74")},
     Pessoa + "|" + F22,
     {FornecedorInvalido}},
    {"Tag79RevenueTagWithoutRule",
     T(s.l.TAG = "79"; s.l.EVENTO = "2.R.001"),
     "",
     {tagSemRegra("79")},
     "111250010000.0...|" + F22,
     {ReceitaInvalida}},
    {"Tag28", T(s.l.TAG = "28"), "", {tagSemRegra("28")}, "", {tagSemRegra("28")}},
    // An act without digits: "00000/0000" and the family's warning, the run goes on.
    {"Tag50ActWithoutDigits",
     T(s.l.TAG = "50"; s.l.NUMEROATO = "ABC/XYZ"),
     "04|122|0001|2021|00000/0000",
     {achado(ArqJ + ".0009", "A", 7, "Número do Ato",
             "Número do ato \"ABC/XYZ\" fora do formato número/ano. Lançto. Sequencial (Diário): \"101\"",
             "Corrigir o número do ato do lançamento para o formato número/ano (ex.: 123/2026).")},
     "04|122|0001|2021|00000/0000",
     {achado(ArqJ + ".0009", "A", 7, "Número do Ato",
             "Número do ato \"ABC/XYZ\" fora do formato número/ano. Lançto. Sequencial (Diário): \"101\"",
             "Corrigir o número do ato do lançamento para o formato número/ano (ex.: 123/2026).")}},
};

#undef T

QString montar(const Caso& c, const TAnoLayout& ano, QStringList& achados)
{
    return MontarChave(c.preparar, ano.familias.contabil.contaCorrente, achados,
                       [&ano](TContextoContaCorrente& contexto) { contexto.fonte = ano.politica.fonteRecurso; });
}

class ContaCorrente2021 : public ::testing::TestWithParam<Caso>
{};

TEST_P(ContaCorrente2021, KeyAndFindingsOfThe2021LayoutBesideThe2022Ones)
{
    const Caso& c = GetParam();
    QStringList achados;
    EXPECT_EQ(montar(c, Ano2021(), achados).toStdString(), c.chave2021.toStdString());
    EXPECT_EQ(achados.join('\n').toStdString(), c.achados2021.join('\n').toStdString());
    EXPECT_EQ(montar(c, Ano2022(), achados).toStdString(), c.chave2022.toStdString());
    EXPECT_EQ(achados.join('\n').toStdString(), c.achados2022.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Tags, ContaCorrente2021, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Each 2021 switch turned back to the 2022 setting alone changes its case.
TEST(ContaCorrente2021, EachSwitchOffFailsItsCase)
{
    struct Chave
    {
        const char* caso;
        std::function<void(TAnoLayout&)> desligar;
    };
    const Chave chaves[] = {
        {"Tag67", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.ultimaTagComRegra = 83; }},
        {"Tag45Ie1KeepsTipoMov", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.movimentoIe1Tipo102 = true; }},
        {"Tag55Ie1KeepsTipoMov", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.movimentoIe1Tipo102 = true; }},
        {"Tag45PaymentFormerOrganAndUnit",
         [](TAnoLayout& v) { v.familias.contabil.contaCorrente.localEmpenho = TLocalEmpenho::TceSenaoAnterior; }},
        {"Tag48FormerOrganAndUnitByNumber",
         [](TAnoLayout& v) { v.familias.contabil.contaCorrente.localEmpenho = TLocalEmpenho::TceSenaoAnterior; }},
        {"Tag9RevenueWithoutOrigin", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.receitaSemOrigemEmBranco = false; }},
        {"Tag44NoRevenueLookUp", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.tag44ConsultaOrigemReceita = true; }},
        {"Tag16WithoutContract", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.tag16VerificaContrato = true; }},
        {"Tag8SourceKey", [](TAnoLayout& v) { v.politica.fonteRecurso = TFonteRecurso(); }},
        {"Tag8SourceCodeAsStored", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.codigoFonteComoGravado = false; }},
    };
    for (const Chave& k : chaves) {
        const Caso* caso = nullptr;
        for (const Caso& c : Casos)
            if (QLatin1String(c.nome) == QLatin1String(k.caso))
                caso = &c;
        ASSERT_TRUE(caso) << k.caso;
        TAnoLayout v = Ano2021();
        k.desligar(v);
        QStringList achados;
        const QString chave = montar(*caso, v, achados);
        EXPECT_TRUE(chave != caso->chave2021 || achados != caso->achados2021) << k.caso;
    }
}

// Tag 44 makes no revenue-table read at all; tag 9 reads it once.
TEST(ContaCorrente2021, Tag44ReadsNoRevenueOrigin)
{
    for (const char* tag : {"44", "9"}) {
        Cenario s;
        s.l.TAG = QString::fromLatin1(tag);
        s.c.parametros = Ano2021().familias.contabil.contaCorrente;
        s.c.fonte = Ano2021().politica.fonteRecurso;
        Achados a;
        TContaCorrente(s.c, s.q, a.sink()).Montar(s.l);
        EXPECT_EQ(s.q.chamadas.filter(QStringLiteral("receita:")).size(), QLatin1String(tag) == QLatin1String("9") ? 1 : 0)
            << tag;
    }
}

// The module's context carries the year's source of resources: a 2021 module builds the
// 2021 source key, and a revenue code without origin reaches the run log as a warning.
TEST(ContaCorrente2021, TheModulesContextCarriesTheYearsSource)
{
    TLogGeracao log;
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    ambiente.log = &log;
    ambiente.registro = &registro;
    TDmArqs m(Ano2021().politica, TTabelaDespacho{}, ambiente);
    m.Arquivo().tag = ArqJ;
    m.RodadaParaTestes().anoTexto = "2021";
    m.RodadaParaTestes().mesTexto = "03";
    TConsultasFalsas q;
    TContaCorrente cc(ContextoContaCorrente(m, "1500", "20/12/2020", "15.024.018/0001-09", false, false,
                                            Ano2021().familias.contabil.contaCorrente),
                      q, SinkDoModulo(m));
    Cenario s;
    linha2021(s);
    s.l.TAG = "8";
    EXPECT_EQ(cc.Montar(s.l), F21);
    s.l.TAG = "9";
    s.l.EVENTO = "2.R.001";
    cc.Montar(s.l);
    ASSERT_EQ(log.Quantidade(), 1);
    EXPECT_EQ(log.Registros().first().erro, QStringLiteral("RECEITA EM BRANCO"));
    EXPECT_EQ(log.Registros().first().linha, 0);
    EXPECT_EQ(m.GetQuantidadeAdvertenciasGeral(), 1);
}

// ---- On a real database -------------------------------------------------------------

QString lerTeste(const char* arquivo)
{
    QFile f(ORVEK_DADOS_TESTE("/contacorrente2021/") + QString::fromLatin1(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << arquivo;
    return QString::fromUtf8(f.readAll());
}

// Each line of the fixture as "SEQUENCIA<TAB>DESPESA_MDE_ASPS<TAB>current account": the
// journal's columns of the year (the allocation's source, the use indicator and the
// MDE/ASPS type as the year's value builds them) and the reads on partition 3.
QStringList contasCorrentes(fb::Attachment& att, const TAnoLayout& ano, Achados& achados)
{
    const TParametrosContaCorrente& p = ano.familias.contabil.contaCorrente;
    QString sql = lerTeste("diario2021_consulta.sql");
    sql.replace(QStringLiteral("@FONTE_DOTACAO@"), SqlFonteDotacao(ano.politica.fonteRecurso, QStringLiteral("A")));
    sql.replace(QStringLiteral("@INDICADOR@"), SqlIndicadorUsoLinha(QStringLiteral("A")));
    sql.replace(QStringLiteral("@MDE_ASPS@"), SqlDespesaMdeAsps(p, QStringLiteral("A"), 2021));
    TBaseGeracaoFb base(att);
    TConsultaGeral cds;
    cds.Carregar(base.Consultar(sql));
    TConsultasContaCorrenteFb consultas(
        base, [](const QString& alias) { return QStringLiteral(" AND %1.DB = 3 ").arg(alias); },
        ano.politica.juncoesPorChaveNatural);
    TContextoContaCorrente c = contextoBase();
    c.Ano = QStringLiteral("2021");
    c.parametros = p;
    c.fonte = ano.politica.fonteRecurso;
    TContaCorrente cc(c, consultas, achados.sink());
    QStringList obtido;
    while (!cds.Eof()) {
        const TLinhaContaCorrente l = LinhaContaCorrente(cds);
        obtido << l.SEQUENCIA + '\t' + l.DESPESA_MDE_ASPS + '\t' + cc.Montar(l);
        cds.Proximo();
    }
    return obtido;
}

class ContaCorrente2021Firebird : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_DADOS_TESTE("/contacorrente2021/diario2021.sql"));
    }
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
};

TEST_F(ContaCorrente2021Firebird, FixtureLinesGiveTheirHandWrittenTypesAndCurrentAccounts)
{
    QStringList esperado;
    for (const QString& linha : lerTeste("diario2021_contacorrente.txt").split('\n'))
        if (!linha.isEmpty() && !linha.startsWith('#'))
            esperado << linha;
    Achados a;
    EXPECT_EQ(contasCorrentes(*att, Ano2021(), a).join('\n').toStdString(), esperado.join('\n').toStdString());
    EXPECT_EQ(a.lista, QStringList());
}

// The commitment's former location is a read of its own, for the line's entity and the
// partition, kept apart from the court location's answer for the same commitment.
TEST_F(ContaCorrente2021Firebird, TheFormerLocationOfACommitmentIsReadApart)
{
    TBaseGeracaoFb base(*att);
    TConsultasContaCorrenteFb q(
        base, [](const QString& alias) { return QStringLiteral(" AND %1.DB = 3 ").arg(alias); }, true);
    const auto texto = [](const std::optional<TOrgaoUnidade>& o) {
        return o ? o->ORG_CODIGO + '|' + o->UNOR_CODIGO : QStringLiteral("none");
    };
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorChave("1", "900", TLocalEmpenho::Anterior)), "05|03");
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorChave("1", "900")), "09|09");
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorChave("1", "900", TLocalEmpenho::Anterior)), "05|03");
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorChave("2", "900", TLocalEmpenho::Anterior)), "07|07");
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorNumero("1", "77", "2020", TLocalEmpenho::Anterior)), "05|03");
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorNumero("1", "77", "2020")), "09|09");
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorNumero("1", "77", "2021", TLocalEmpenho::Anterior)), "none");
}

// The 2022 value on the same lines: the type alone, no use indicator in the allocation, the
// source without it and the commitment's court location.
TEST_F(ContaCorrente2021Firebird, The2022ValueReadsTheLinesOtherwise)
{
    Achados a;
    const QStringList obtido = contasCorrentes(*att, Ano2022(), a);
    ASSERT_EQ(obtido.size(), 10);
    EXPECT_EQ(obtido.at(0).toStdString(),
              "2001\t0\t02|001|000045/2021|02.001.04.122.0001.20001.3.3.90.39.05.1.01.0000100|12.345.678/0001-95|0");
    EXPECT_EQ(obtido.at(1).section('\t', 1, 1), "0");
    EXPECT_EQ(obtido.at(4).section('\t', 1, 1), "0");
    EXPECT_EQ(obtido.at(7).toStdString(), "2008\t0\t09|009|000077/2020|1|001|0000100");
}

} // namespace

namespace {

// The real 2021 journal over the same ledger lines: its own query (the allocation code
// with FONINDUSO, the use indicator, the MDE/ASPS type of the fund code) gives
// the monthly lines of March the current accounts worked out by hand.
TEST(ContaCorrente2021Diario, TheJournalsQueryGivesTheHandWrittenCurrentAccounts)
{
    fbtest::RodadaGabarito r{ORVEK_DADOS_TESTE("/contacorrente2021/diario2021.sql"),
                             ORVEK_DADOS_TESTE("/contacorrente2021/"), 2021};
    r.rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    r.rodar<TAnoDoValor<Ano2021>>(TiposCarga::CargaMensal, "03", {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE")});
    const DataPacket p = loadPacketFile(r.rodada.saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
    QStringList obtido;
    for (int i = 0; i < p.rowCount(); ++i)
        obtido << p.value(i, "LCDTCE_ContaCorrente").toString();
    QStringList esperado;
    for (const QString& linha : lerTeste("diario2021_contacorrente.txt").split('\n'))
        // Line 2009 is of class IE 1, an opening balance, which no monthly load sends.
        if (!linha.isEmpty() && !linha.startsWith('#') && !linha.startsWith(QStringLiteral("2009\t")))
            esperado << linha.section(QLatin1Char('\t'), 2);
    obtido.sort();
    esperado.sort();
    EXPECT_EQ(obtido.join('\n').toStdString(), esperado.join('\n').toStdString());
}

} // namespace

} // namespace teste_contacorrente2021
