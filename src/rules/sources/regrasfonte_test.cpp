// The court's code rules by state and exercise. Every expected answer below was worked out by
// hand from the court's tables; the validators run over a real exercise database whose CADCLI
// holds one partition per state and exercise asked.
#include "rules/sources/tabeladecisao.h"
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/erros.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QMap>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_regrasfonte {

using namespace orvek;
using namespace orvek::rules;

namespace {

// One database for the whole program of cases; a partition per (state, exercise, chart flag).
TVerificacoesCadastro& validador(const QString& uf, const QString& ano, bool planoPadrao = false)
{
    // A static object, not a leaked pointer: its folder goes with the process,
    // and every case of this program runs as a process of its own.
    static fbtest::TempDatabase banco;
    static QMap<QString, TVerificacoesCadastro*> feitos;
    static int proximo = 0;
    const QString chave = uf + QLatin1Char('/') + ano + (planoPadrao ? QStringLiteral("/PP") : QString());
    if (!feitos.contains(chave)) {
        const int db = proximo++;
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER, CGC) VALUES (?, ?, ?, '01.234.567/0001-89')", {db, uf, ano});
        tr.commit();
        feitos.insert(chave,
                      new TVerificacoesCadastro(nullptr, QStringLiteral("1"), banco.file(), QString(), planoPadrao, db));
    }
    return *feitos.value(chave);
}

using Metodo = bool (TVerificacoesCadastro::*)(const QString&) const;

struct Caso
{
    const char* nome;
    Metodo metodo;
    QString uf;
    QString ano;
    QString codigo;
    bool aceito;
    bool planoPadrao = false;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome << " " << c.uf.toStdString() << " " << c.ano.toStdString() << " '" << c.codigo.toStdString() << "'"
        << (c.planoPadrao ? " plano padrão" : "");
}

template <std::size_t N>
void confere(const Caso (&casos)[N])
{
    for (const Caso& c : casos) {
        std::ostringstream nome;
        PrintTo(c, &nome);
        SCOPED_TRACE(nome.str());
        TVerificacoesCadastro& v = validador(c.uf, c.ano, c.planoPadrao);
        bool r = !c.aceito;
        EXPECT_NO_THROW(r = (v.*c.metodo)(c.codigo));
        EXPECT_EQ(r, c.aceito);
        EXPECT_EQ(v.Erros(), QString()) << "the rules leave no message";
    }
}

const Metodo codigo = &TVerificacoesCadastro::VALIDA_CODIGO_FR;
const Metodo iduso = &TVerificacoesCadastro::VALIDA_IDUSO_FR;
const Metodo grupo = &TVerificacoesCadastro::VALIDA_GRUPO_FR;
const Metodo fonro = &TVerificacoesCadastro::VALIDA_FONRO_FR;
const Metodo funcao = &TVerificacoesCadastro::VALIDA_FUNCAO;
const Metodo vinculo = &TVerificacoesCadastro::VERIFICA_GRUPO_VINCULO;
const Metodo vingrupo = &TVerificacoesCadastro::VALIDA_VINGRUPO;

const Caso CodigoMT[]
    = {Caso{"codigo", codigo, "MT", "2021", "12", true},           Caso{"codigo", codigo, "MT", "2021", "13", false},
       Caso{"codigo", codigo, "MT", "2021", "70", true},           Caso{"codigo", codigo, "MT", "2019", "70", false},
       Caso{"codigo", codigo, "MT", "2022", "12", false},          Caso{"codigo", codigo, "MT", "2022", "500", true},
       Caso{"codigo", codigo, "MT", "2022", "662", true},          Caso{"codigo", codigo, "MT", "2022", "605", false},
       Caso{"codigo", codigo, "MT", "2023", "500", true},          Caso{"codigo", codigo, "MT", "2023", "0500", true},
       Caso{"codigo", codigo, "MT", "2023", "899", true},          Caso{"codigo", codigo, "MT", "2023", "503", false},
       Caso{"codigo", codigo, "MT", "2023", "0", false},           Caso{"codigo", codigo, "MT", "2023", "", false},
       Caso{"codigo", codigo, "MT", "2023", "   ", false}, // blanks: no exception, a refusal
       Caso{"codigo", codigo, "MT", "2023", "5A0", false},         Caso{"codigo", codigo, "MT", "2023", "500 ", false},
       Caso{"codigo", codigo, "MT", "2023", "99999999999", false}, Caso{"codigo", codigo, "MT", "2024", "503", false},
       Caso{"codigo", codigo, "MT", "2024", "721", true},          Caso{"codigo", codigo, "MT", "2025", "503", true},
       Caso{"codigo", codigo, "MT", "2025", "546", true},          Caso{"codigo", codigo, "MT", "2025", "762", true},
       Caso{"codigo", codigo, "MT", "2025", "5A0", false},         Caso{"codigo", codigo, "MT", "2025", "722", false},
       Caso{"codigo", codigo, "MT", "2031", "804", true}};

const Caso UsoEGrupoMT[] = {Caso{"iduso", iduso, "MT", "2021", "9", true},  Caso{"iduso", iduso, "MT", "2022", "9", true},
                            Caso{"iduso", iduso, "MT", "2021", "0", true},  Caso{"iduso", iduso, "MT", "2022", "0", false},
                            Caso{"iduso", iduso, "MT", "2015", "6", false}, Caso{"iduso", iduso, "MT", "2014", "6", true},
                            Caso{"iduso", iduso, "MT", "2016", "6", true},  Caso{"iduso", iduso, "MT", "2021", "7", false},
                            Caso{"iduso", iduso, "MT", "2022", "", false},  Caso{"iduso", iduso, "MT", "2022", " ", false},
                            Caso{"iduso", iduso, "MT", "2022", "X", false}, Caso{"grupo", grupo, "MT", "2017", "", true},
                            Caso{"grupo", grupo, "MT", "2021", "", true},   Caso{"grupo", grupo, "MT", "2025", "", true},
                            Caso{"grupo", grupo, "MT", "2021", "3", true},  Caso{"grupo", grupo, "MT", "2022", "3", false},
                            Caso{"grupo", grupo, "MT", "2021", "2", false}, Caso{"grupo", grupo, "MT", "2022", "2", true},
                            Caso{"grupo", grupo, "MT", "2017", "9", true},  Caso{"grupo", grupo, "MT", "2018", "9", false},
                            Caso{"grupo", grupo, "MT", "2021", "9", false}, Caso{"grupo", grupo, "MT", "2022", "9", true},
                            Caso{"grupo", grupo, "MT", "2022", "G", false}};

const Caso DetalheMT[]
    = {Caso{"fonro", fonro, "MT", "2023", "600", true},     Caso{"fonro", fonro, "MT", "2023", "0600", true},
       Caso{"fonro", fonro, "MT", "2023", "3110800", true}, Caso{"fonro", fonro, "MT", "2023", "606", false},
       Caso{"fonro", fonro, "MT", "2023", "699", false},    Caso{"fonro", fonro, "MT", "2023", "", false},
       Caso{"fonro", fonro, "MT", "2024", "699", true},     Caso{"fonro", fonro, "MT", "2024", "702", false},
       Caso{"fonro", fonro, "MT", "2025", "702", true},     Caso{"fonro", fonro, "MT", "2025", "5001000", true},
       Caso{"fonro", fonro, "MT", "2016", "21000", true},   Caso{"fonro", fonro, "MT", "2017", "21000", false},
       Caso{"fonro", fonro, "MT", "2018", "21000", false},  Caso{"fonro", fonro, "MT", "2019", "21000", true},
       Caso{"fonro", fonro, "MT", "2021", "21000", true},   Caso{"fonro", fonro, "MT", "2022", "21000", false},
       Caso{"fonro", fonro, "MT", "2017", "70000", true},   Caso{"fonro", fonro, "MT", "2016", "70000", false},
       Caso{"fonro", fonro, "MT", "2021", "112000", true},  Caso{"fonro", fonro, "MT", "2021", "24000", true},
       Caso{"fonro", fonro, "MT", "2020", "24000", false},  Caso{"fonro", fonro, "MT", "2023", "1A000", false}};

// Other states, sampled: the forms of row the tables use (exact texts, lengths, composite values,
// part-wise rules, flags) and a state that no table names.
const Caso OutrosEstados[] = {Caso{"iduso", iduso, "SC", "2025", "", true},
                              Caso{"grupo", grupo, "SC", "2025", "xyz", true},
                              Caso{"codigo", codigo, "SC", "2025", "", true},
                              Caso{"fonro", fonro, "SC", "2025", "A", true},
                              Caso{"codigo", codigo, "RN", "2021", "0040", true},
                              Caso{"codigo", codigo, "RN", "2021", "40", false},
                              Caso{"codigo", codigo, "RN", "2021", "   ", true},
                              Caso{"grupo", grupo, "RN", "2021", "090", true},
                              Caso{"grupo", grupo, "RN", "2021", "091", false},
                              Caso{"grupo", grupo, "RN", "2021", "ABCD", true},
                              Caso{"grupo", grupo, "RS", "2023", "1", true},
                              Caso{"grupo", grupo, "RS", "2023", "01", false},
                              Caso{"codigo", codigo, "MG", "2023", "001", true},
                              Caso{"codigo", codigo, "MG", "2023", "1", false},
                              Caso{"codigo", codigo, "MS", "2023", "0000", true},
                              Caso{"codigo", codigo, "MS", "2023", "0", false},
                              Caso{"iduso", iduso, "RO", "2024", "ABCD", true},
                              Caso{"iduso", iduso, "RO", "2024", "ABCDE", false},
                              Caso{"fonro", fonro, "AL", "2022", "15000000", true},
                              Caso{"fonro", fonro, "AL", "2022", "15000", true},
                              Caso{"fonro", fonro, "AL", "2022", "35000000", false},
                              Caso{"fonro", fonro, "AL", "2022", "1500", false},
                              Caso{"fonro", fonro, "AL", "2022", "150000001", true},
                              Caso{"fonro", fonro, "AL", "2022", "X5000000", false},
                              Caso{"fonro", fonro, "PA", "2018", "21112015", true},
                              Caso{"fonro", fonro, "PA", "2018", "21112018", false},
                              Caso{"fonro", fonro, "PA", "2018", "11112030", true},
                              Caso{"fonro", fonro, "PA", "2018", "2111", false},
                              Caso{"fonro", fonro, "PA", "2018", "1111", true},
                              Caso{"fonro", fonro, "PA", "2019", "10010000", true},
                              Caso{"fonro", fonro, "PA", "2020", "14100111", false},
                              Caso{"fonro", fonro, "PA", "2020", "11111121", true},
                              Caso{"fonro", fonro, "PE", "2022", "95000000", true},
                              Caso{"fonro", fonro, "PE", "2022", "35000000", false},
                              Caso{"fonro", fonro, "CE", "2022", "1500000000", true},
                              Caso{"fonro", fonro, "CE", "2022", "2500000000", true},
                              Caso{"fonro", fonro, "CE", "2022", "4294967296", false},
                              Caso{"fonro", fonro, "MG", "2025", "5001", true},
                              Caso{"fonro", fonro, "MG", "2024", "5001", false},
                              Caso{"grupo", grupo, "RR", "2020", "abc", false},
                              Caso{"grupo", grupo, "RR", "2020", "abc", true, true},
                              Caso{"grupo", grupo, "RR", "2020", "", false, true},
                              Caso{"grupo", grupo, "RR", "2013", "abc", true, true}};

const Caso FuncaoEGrupoDeVinculo[] = {
    Caso{"funcao", funcao, "MT", "2025", "77", true},           Caso{"funcao", funcao, "MT", "2025", "099", true},
    Caso{"funcao", funcao, "MT", "2025", "29", false},          Caso{"funcao", funcao, "MT", "2025", "0", false},
    Caso{"funcao", funcao, "MT", "2025", "1a", true},           Caso{"funcao", funcao, "MT", "2025", "abc", false},
    Caso{"funcao", funcao, "MT", "2025", "99999999999", false}, Caso{"funcao", funcao, "PA", "2025", "77", false},
    Caso{"funcao", funcao, "RR", "2015", "77", false},          Caso{"funcao", funcao, "RR", "2015", "77", true, true},
    Caso{"funcao", funcao, "RR", "2012", "500", true},          Caso{"vinculo", vinculo, "MT", "2025", "", true},
    Caso{"vinculo", vinculo, "MT", "2025", "qualquer", true},   Caso{"vinculo", vinculo, "GO", "2022", "90", false},
    Caso{"vinculo", vinculo, "GO", "2022", "91", true},         Caso{"vinculo", vinculo, "GO", "2022", "750", true},
    Caso{"vinculo", vinculo, "GO", "2022", "9X", false},        Caso{"vinculo", vinculo, "GO", "2022", "  ", false},
    Caso{"vinculo", vinculo, "GO", "2022", "", false},          Caso{"vinculo", vinculo, "GO", "2022", "3000000000", false},
    Caso{"vinculo", vinculo, "RR", "2022", "999", false},       Caso{"vinculo", vinculo, "RR", "2022", "999", true, true},
    Caso{"vingrupo", vingrupo, "MT", "2025", "100", true},      Caso{"vingrupo", vingrupo, "MT", "2025", "   ", false},
    Caso{"vingrupo", vingrupo, "GO", "2022", "91", true},       Caso{"vingrupo", vingrupo, "GO", "2022", "90", false}};

struct CasoSubfuncao
{
    QString uf;
    QString ano;       // the object's exercise
    QString anoPedido; // the ANO argument
    QString codigo;
    bool aceito;
};

void PrintTo(const CasoSubfuncao& c, std::ostream* os)
{
    *os << c.uf.toStdString() << " " << c.ano.toStdString() << "/" << c.anoPedido.toStdString() << " '"
        << c.codigo.toStdString() << "'";
}

const CasoSubfuncao Casos[]
    = {CasoSubfuncao{"MT", "2015", "", "779", true},  CasoSubfuncao{"MT", "2020", "", "779", true},
       CasoSubfuncao{"MT", "2025", "", "779", true},  CasoSubfuncao{"MT", "2015", "", "368", true},
       CasoSubfuncao{"MT", "2016", "", "368", false}, CasoSubfuncao{"MT", "2024", "", "245", false},
       CasoSubfuncao{"MT", "2025", "", "245", true},  CasoSubfuncao{"MT", "2015", "", "847", false},
       CasoSubfuncao{"MT", "2025", "", "847", false}, CasoSubfuncao{"MT", "2015", "", "608", false},
       CasoSubfuncao{"MT", "2016", "", "608", true},  CasoSubfuncao{"MT", "2024", "2025", "245", true},
       CasoSubfuncao{"MT", "2025", "", "", false},    CasoSubfuncao{"MT", "2025", "", "a", false},
       CasoSubfuncao{"MT", "2025", "", "12a2", true}, CasoSubfuncao{"SC", "2013", "", "603", true},
       CasoSubfuncao{"SC", "2014", "", "603", false}};

TEST(RegrasDeCodigo, CodigoDaFonteMT)
{
    confere(CodigoMT);
}
TEST(RegrasDeCodigo, UsoEGrupoMT)
{
    confere(UsoEGrupoMT);
}
TEST(RegrasDeCodigo, DetalheMT)
{
    confere(DetalheMT);
}
TEST(RegrasDeCodigo, OutrosEstados)
{
    confere(OutrosEstados);
}
TEST(RegrasDeCodigo, FuncaoEGrupoDeVinculo)
{
    confere(FuncaoEGrupoDeVinculo);
}

TEST(RegrasDeCodigo, Subfuncao)
{
    for (const CasoSubfuncao& c : Casos) {
        std::ostringstream nome;
        PrintTo(c, &nome);
        SCOPED_TRACE(nome.str());
        EXPECT_EQ(validador(c.uf, c.ano).VALIDA_SUBFUNCAO(c.codigo, c.anoPedido), c.aceito);
    }
}

TEST(RegrasDeCodigo, ExercicioQueNaoEUmNumero)
{
    // MT's rows depend on the exercise: its conversion error reaches the caller. A state that no
    // table names never reads it.
    TVerificacoesCadastro& mt = validador("MT", "");
    EXPECT_THROW(mt.VALIDA_CODIGO_FR("500"), ErroConversao);
    EXPECT_THROW(mt.VALIDA_SUBFUNCAO("779", ""), ErroConversao);
    EXPECT_THROW(validador("MT", "2025").VALIDA_SUBFUNCAO("779", "20X5"), ErroConversao);
    TVerificacoesCadastro& sc = validador("SC", "");
    EXPECT_TRUE(sc.VALIDA_CODIGO_FR("X"));
    EXPECT_TRUE(sc.VERIFICA_GRUPO_VINCULO(""));
    EXPECT_TRUE(mt.VALIDA_FUNCAO("77")) << "MT's functions hold for every exercise";
}

TEST(RegrasDeCodigo, FaixasSomamETiram)
{
    Faixas f = Faixas::ler(QStringLiteral("0-10,20,500-"));
    f.tirar(Faixas::ler(QStringLiteral("3-4,20")));
    f.somar(Faixas::ler(QStringLiteral("11")));
    for (qint64 v : {0LL, 2LL, 5LL, 10LL, 11LL, 500LL, 2147483647LL})
        EXPECT_TRUE(f.contem(v)) << v;
    for (qint64 v : {3LL, 4LL, 12LL, 20LL, 499LL, 2147483648LL, -1LL})
        EXPECT_FALSE(f.contem(v)) << v;
}

} // namespace

namespace {

TEST(RegrasDeCodigo, CodigoDeAplicacao)
{
    struct CasoAplicacao
    {
        const char* uf;
        const char* ano;
        const char* grupo;
        const char* codigo;
        bool zeroInvalido;
        bool aceito;
    };
    const CasoAplicacao casos[] = {
        {"MT", "2025", "", "", false, true},          {"MT", "2025", "abc", "x", true, true},
        {"SP", "2026", "800", "0000", true, false},   {"SP", "2026", "800", "0000", false, true},
        {"SP", "2025", "800", "0000", true, true},    {"SP", "2025", "261", "0004", false, true},
        {"SP", "2024", "261", "0004", false, false},  {"SP", "2024", "271", "0002", false, true},
        {"SP", "2024", " 271", "0002", false, false}, {"SP", "2024", "271 ", "0002", false, false},
        {"SP", "2022", "113", "0000", false, false},  {"SP", "2025", "113", "0000", false, true},
        {"SP", "2018", "212", "0001", false, true},   {"SP", "2018", "211", "0001", false, false},
        {"SP", "2024", "", "000", false, false},      {"SP", "2021", "274", "0003", false, false},
        {"SP", "2021", "12A", "0000", false, false},  {"ES", "2025", "151", "030", false, true},
        {"ES", "2025", "151", "050", false, false},   {"ES", "2025", "151", "000", false, false},
        {"ES", "2025", "111", "000", false, true},    {"ES", "2025", "12A", "000", false, false},
        {"RN", "2020", "001", "040", false, true},    {"RN", "2020", "001", "050", false, false},
        {"RN", "2020", "560", "000", false, true},    {"RN", "2019", "560", "000", false, false},
        {"RN", "2021", "ab", "cd", false, true},      {"RN", "2021", " ", "cd", false, false},
        {"RR", "2021", "100", "000", false, false},   {"RR", "2022", "135", "9999", false, true},
        {"RR", "2022", "136", "0000", false, false},
    };
    for (const CasoAplicacao& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + " '" + c.grupo + "' '" + c.codigo + "'");
        bool r = !c.aceito;
        EXPECT_NO_THROW(r = validador(c.uf, c.ano).VALIDA_APLICACAO(c.grupo, c.codigo, c.zeroInvalido));
        EXPECT_EQ(r, c.aceito);
    }
}

} // namespace

namespace {

// The PI court's combination tables. Lists and messages are copied from the court's tables by
// hand; "lista" is what the message must end with after its fixed part.
TEST(RegrasDeCodigo, ComplementoDeFonteDoSagresPI)
{
    struct CasoPI
    {
        const char* ano;
        const char* fonte;
        const char* complemento;
        const char* tipo;
        bool aceito;
        const char* mostrado; // the complement as the message shows it
        const char* lista;
    };
    const char* const livres = "Todas as fontes, exceto: \"500, 501, 749, 755, 756, 799, 899\"";
    const char* const rpps = "Todas as fontes, exceto: \"800, 801\"";
    const CasoPI casos[] = {
        {"2025", "", "", "1", true, "", ""},
        {"2019", "500", "1111", "1", false, "1111", ""},
        {"2019", "500", " ", "1", false, "0000", ""},
        {"2025", "500", "3101", "8", false, "3101", livres},
        {"2025", "500", "3101", "1", true, "", ""},
        {"2025", "801", "3101", "1", false, "3101", rpps},
        {"2025", "800", "3202", "8", true, "", ""},
        {"2022", "604", "3111", "1", true, "", ""},
        {"2022", "605", "3111", "1", false, "3111", "\"600, 601, 602, 603, 631 ou 659\""},
        {"2022", "604", "3120", "1", true, "", ""},
        {"2022", "801", "9999", "1", false, "9999", "\"800 e 801\""},
        {"2021", "410", "9999", "1", false, "9999", "\"410,420\""},
        {"2021", "500", "9999", "1", true, "", ""},
        {"2023", "410", "9999", "1", true, "", ""},
        {"2021", "214", "2100", "1", true, "", ""},
        {"2020", "214", "2100", "1", false, "2100", ""},
        {"2020", "1", "1111", "1", true, "", ""},
        {"2020", "090", "0", "1", true, "", ""},
        {"2023", "705", "9120", "1", false, "9120", "\"704\""},
        {"2024", "705", "9120", "1", true, "", ""},
        {"2023", "500", "3111", "1", false, "3111", ""},
        {"2025", "500", "1010", "1", false, "1010", ""},
        {"2026", "500", "1010", "8", false, "1010", livres},
        {"2026", "500", "1010", "1", true, "", ""},
        {"2030", "545", "7005", "1", true, "", ""},
        // unreadable texts are refused, never an exception
        {"2025", "5A0", "1111", "1", false, "1111", "\"500, 501, 749, 755, 756, 799, 800, 899\""},
        {"2025", "500", "11A1", "1", false, "11A1", ""},
        {"2025", "500", "3101", "X", false, "3101", ""},
    };
    for (const CasoPI& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " fonte '" + c.fonte + "' complemento '" + c.complemento + "' tipo " + c.tipo);
        QString msg = QStringLiteral("antiga");
        bool r = !c.aceito;
        EXPECT_NO_THROW(r = validador("PI", c.ano).VALIDA_COMPL_FONTE_SAGRES_PI(c.fonte, c.complemento, msg, c.tipo));
        EXPECT_EQ(r, c.aceito);
        const QString esperado
            = c.aceito ? QString()
                       : QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o "
                                        "complemento de fonte \"")
                             + QString::fromUtf8(c.mostrado) + QStringLiteral("\" seriam apenas as Fontes ")
                             + QString::fromUtf8(c.lista);
        EXPECT_EQ(msg, esperado);
    }
}

TEST(RegrasDeCodigo, GrupoDeAplicacaoDoSagresPI)
{
    struct CasoPI
    {
        const char* ano;
        const char* fonte;
        const char* grupo;
        bool aceito;
        const char* lista;
    };
    const CasoPI casos[] = {
        {"2017", "8", "230", true, ""},
        {"2017", "908", "230", false, "\"200,210,220\""},
        {"2018", "970", "0", true, ""},
        {"2019", "970", "000", true, ""},
        {"2019", "970", "100", false, "\"000\""},
        {"2019", "90", "200", false, "\"100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400\""},
        {"2020", "118", "230", false, ""},
        {"2021", "118", "230", true, ""},
        {"2022", "898", "ABC", true, ""},
        {"2022", "500", "1501", true, ""},
        {"2022", "500", "150", false, "\"120, 1501, 200, 215, 220, 300, 315,999\""},
        {"2023", "503", "999", false, ""},
        {"2025", "503", "999", true, ""},
        {"2025", "503", "120", false, "\"999\""},
        {"2023", "720", "999", false, ""},
        {"2024", "720", "999", true, ""},
        {"2023", "804", "999", true, ""},
        {"2024", "804", "999", false, ""},
        {"2025", "540", "231", false, "\"215, 220, 230, 999\""},
        {"2026", "540", "231", true, ""},
        {"2026", "546", "230", false, "\"215, 220, 999\""},
        {"2025", "546", "230", true, ""},
        {"2025", "863", "1", false, ""},
        {"2026", "863", "1", true, ""},
        {"2026", "722", "999", true, ""},
        // unreadable texts are refused, never an exception
        {"2025", "500", "12A", false, "\"120, 150, 200, 215, 220, 300, 315, 999\""},
        {"2025", "5x0", "999", false, ""},
        {"2025", "  ", "120", false, ""},
    };
    for (const CasoPI& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " fonte '" + c.fonte + "' grupo '" + c.grupo + "'");
        QString msg = QStringLiteral("antiga");
        bool r = !c.aceito;
        EXPECT_NO_THROW(r = validador("PI", c.ano).VALIDA_VINGRUPO_SAGRES_PI(c.fonte, c.grupo, msg));
        EXPECT_EQ(r, c.aceito);
        const QString esperado
            = c.aceito
                  ? QString()
                  : QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte "
                                   "\"")
                        + QString::fromUtf8(c.fonte) + QStringLiteral("\" seriam apenas os grupos de código de aplicação ")
                        + QString::fromUtf8(c.lista);
        EXPECT_EQ(msg, esperado);
    }
    QString msg;
    EXPECT_FALSE(validador("PI", "2025").VALIDA_VINGRUPO_SAGRES_PI("500", " ", msg));
    EXPECT_EQ(msg, QStringLiteral("Fonte de recurso \"500\" inválido para o SAGRES!"));
    EXPECT_THROW(validador("PI", "20X5").VALIDA_VINGRUPO_SAGRES_PI("500", "120", msg), ErroConversao)
        << "an exercise that is no number is the caller's fault";
}

} // namespace

} // namespace teste_regrasfonte
