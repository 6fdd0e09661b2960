// The bid family's rules of the 2026 layout as tables of cases: numbering,
// modality, commission members, item amounts, price registration, minutes and
// the national portal's control number.
#include "generation/escritores/contratos_comum.h"
#include "generation/escritores/licitacao.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao_regras {

// ---- The family's rules ----------------------------------------------------------

TEST(LicitacaoRegras, ModalityCodeFromTheCourtModalityOrTheText)
{
    struct Caso
    {
        const char* especie;
        const char* licit;
        const char* codigo;
    };
    const Caso casos[] = {
        {"17", "DISPENSA DE LICITAÇÃO", "17"}, // the court modality wins over the text
        {"5", "", "5"},                        // given unfilled; the files fill it
        {nullptr, "MAT / SERV - CONVITE", "01"},
        {nullptr, "OBRA CONVITE", "02"},
        {nullptr, "MAT / SERV - TOMADA DE PREÇOS", "03"},
        {nullptr, "OBRA TOMADA DE PREÇOS", "04"},
        {nullptr, "MAT / SERV - CONCORRENCIA", "05"},
        {nullptr, "OBRA CONCORRENCIA", "06"},
        {nullptr, "LEILÃO", "07"},
        {nullptr, "DISPENSA DE LICITAÇÃO", "08"},
        {nullptr, "INEXIGIBILIDADE", "09"},
        {nullptr, "PREGÃO PRESENCIAL", "12"},
        {nullptr, "PREGÃO ELETRÔNICO", "13"},
        {nullptr, "CONCURSO", "08"},     // anything else
        {"", "pregão presencial", "08"}, // the texts are compared as stored
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.licit);
        EXPECT_EQ(licitacao::CodigoModalidade(c.especie ? QString::fromUtf8(c.especie) : QString(), QString::fromUtf8(c.licit))
                      .toStdString(),
                  c.codigo);
    }
    EXPECT_EQ(licitacao::ModalidadeFormatada(QStringLiteral("5")).toStdString(), "05");
    EXPECT_EQ(licitacao::ModalidadeFormatada(QStringLiteral("13")).toStdString(), "13");
}

// The bid files and the contract file read the same modality table, each by its
// own rule: the bids take the material/works and trading texts anywhere and the
// auction, dispensation and non-applicability by a beginning; the contract takes
// the legal basis first, then the modality text, by beginnings only.
TEST(LicitacaoRegras, BidAndContractModalityCodesShareOneTable)
{
    struct Caso
    {
        const char* texto;
        const char* licitacao;      // CodigoModalidade(no court modality, texto)
        const char* peloFundamento; // ModalidadeContrato: texto as the legal basis
        const char* pelaModalidade; // ModalidadeContrato: texto as the modality text
    };
    const Caso casos[] = {
        {"MAT / SERV - CONVITE", "01", "08", "01"},
        {"OBRA CONVITE", "02", "08", "02"},
        {"MAT / SERV - TOMADA DE PREÇOS", "03", "08", "03"},
        {"OBRA TOMADA DE PREÇOS", "04", "08", "04"},
        {"MAT / SERV - CONCORRENCIA", "05", "08", "05"},
        {"COMPRA OBRA CONCORRENCIA", "06", "08", "08"}, // contained: the bids only
        {"LEILÃO", "07", "08", "08"},                   // no auction in the contract
        {"DISPENSA DE LICITAÇÃO", "08", "08", "08"},
        {"INEXIGIBILIDADE", "09", "09", "08"},
        {"INEXIGÍVEL", "09", "08", "08"}, // the bids take "INEX", the contract the whole word
        {"PREGÃO PRESENCIAL", "12", "08", "12"},
        {"PREGÃO ELETRÔNICO", "13", "08", "13"},
        {"SRP PREGÃO ELETRÔNICO", "13", "08", "08"},
        {"LEIL MAT / SERV - CONVITE", "01", "08", "08"},         // the bids: contained before beginnings
        {"INEXIGIBILIDADE PREGÃO PRESENCIAL", "09", "09", "08"}, // the bids: beginnings before the trading texts
        {" INEXIGIBILIDADE", "08", "08", "08"},                  // a leading blank begins with none
        {"dispensa", "08", "08", "08"},
        {"pregão eletrônico", "08", "08", "08"}, // compared as stored
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(licitacao::CodigoModalidade(QString(), t).toStdString(), c.licitacao);
        EXPECT_EQ(contratos::ModalidadeContrato(QString(), t, QString()).toStdString(), c.peloFundamento);
        EXPECT_EQ(contratos::ModalidadeContrato(QString(), QString(), t).toStdString(), c.pelaModalidade);
    }
    // The legal basis before the modality text; the court modality before both.
    EXPECT_EQ(contratos::ModalidadeContrato(QString(), QStringLiteral("INEXIGIBILIDADE"), QStringLiteral("PREGÃO ELETRÔNICO"))
                  .toStdString(),
              "09");
    EXPECT_EQ(contratos::ModalidadeContrato(QStringLiteral(" 10 "), QStringLiteral("DISPENSA"), QStringLiteral("OBRA CONVITE"))
                  .toStdString(),
              "10");
}

TEST(LicitacaoRegras, BidNumberIsElevenDigitsSlashYear)
{
    struct Caso
    {
        const char* bruto;
        const char* ano;
        const char* numero;
    };
    const Caso casos[] = {
        {"000010", "2026", "00000000010/2026"},
        {"77", "2026", "00000000077/2026"},
        {"", "2026", "00000000000/2026"},             // no number at all
        {"123456789012", "2026", "123456789012/202"}, // never shortened: the whole is cut to 16
    };
    for (const Caso& c : casos)
        EXPECT_EQ(licitacao::NumeroLicitacao(QString::fromLatin1(c.bruto), QString::fromLatin1(c.ano)).toStdString(),
                  c.numero);
}

TEST(LicitacaoRegras, ActNumberKeepsTheDigitsAsAnInteger)
{
    struct Caso
    {
        const char* portaria;
        const char* numero;
        bool semDigitos;
    };
    const Caso casos[] = {
        {"Port. 012/2026", "00000122026/2026", false}, // the act's own year joins the digits
        {"15", "00000000015/2026", false},
        {"000", "00000000000/2026", false},
        {"1234567890123", "34567890123/2026", false},           // the last 11 digits
        {"99999999999999999999999", "99999999999/2026", false}, // beyond 64 bits: no overflow
        {"S/N", "00000000000/2026", true},
        {"", "00000000000/2026", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.portaria);
        bool semDigitos = !c.semDigitos;
        EXPECT_EQ(licitacao::NumeroPortaria(QString::fromLatin1(c.portaria), QStringLiteral("2026"), &semDigitos).toStdString(),
                  c.numero);
        EXPECT_EQ(semDigitos, c.semDigitos);
    }
}

TEST(LicitacaoRegras, MemberRoleAndCpf)
{
    const std::pair<const char*, const char*> funcoes[]
        = {{"PRESIDENTE", "2"}, {"PREGOEIRO", "2"}, {"PRESIDENTE DA CPL", "2"}, {"SECRETÁRIO", "3"},     {"SECRETARIA", "3"},
           {"MEMBRO", "1"},     {"", "1"},          {"presidente", "1"},        {"VICE-PRESIDENTE", "1"}};
    for (const auto& [cargo, funcao] : funcoes)
        EXPECT_EQ(licitacao::FuncaoMembro(QString::fromUtf8(cargo)).toStdString(), funcao) << cargo;

    const std::pair<const char*, const char*> cpfs[] = {{"123.456.789-09", "123.456.789-09"},
                                                        {"12345678909", "123.456.789-09"},
                                                        {"123456789-09", "123.456.789-09"},
                                                        {"1234567890", "1234567890"}, // not a CPF: digits alone
                                                        {"", ""}};
    for (const auto& [cpf, formatado] : cpfs)
        EXPECT_EQ(licitacao::CpfMembro(QString::fromLatin1(cpf)).toStdString(), formatado) << cpf;
}

TEST(LicitacaoRegras, ItemAmountsRoundTheUnitPriceThenRecomputeTheTotal)
{
    struct Caso
    {
        const char *quantidade, *estimativa;
        const char *q, *u, *t;
    };
    const Caso casos[] = {
        {"3.0000", "100.00000", "3.00", "33.3333", "100.00"},
        {"7000", "1.00", "7000.00", "0.0001", "0.70"}, // the total follows the rounded price
        {"0", "55.00", "0.00", "0.0000", "0.00"},      // no quantity: nothing estimated
        {"", "", "0.00", "0.0000", "0.00"},
        {"2.0050", "10", "2.01", "4.9751", "10.00"}, // the quantity rounds half away from zero first
        {"1", "0.00499", "1.00", "0.0000", "0.00"},
        {"1.0000", "0.00500", "1.00", "0.0100", "0.01"},
        {"8", "0.04", "8.00", "0.0050", "0.04"}, // 8 x 0.0050 = 0.0400
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        const licitacao::TValoresItem v
            = licitacao::ValoresItem(QString::fromLatin1(c.quantidade), QString::fromLatin1(c.estimativa));
        EXPECT_EQ(v.quantidade.toStdString(), c.q);
        EXPECT_EQ(v.unitario.toStdString(), c.u);
        EXPECT_EQ(v.total.toStdString(), c.t);
    }
    const std::pair<const char*, const char*> motivos[]
        = {{"4", "ANULADA"}, {"5", "DESERTA"}, {"06", "FRACASSADA"}, {"7", "REVOGADA"}, {"3", ""}, {"8", ""}, {"", ""}};
    for (const auto& [fase, motivo] : motivos)
        EXPECT_EQ(licitacao::MotivoCancelamento(QString::fromLatin1(fase)).toStdString(), motivo) << fase;
}

// An adhesion item's unit value over all its rows: their total over their quantity.
TEST(LicitacaoRegras, AdhesionUnitValueIsTheTotalOverTheQuantity)
{
    const struct
    {
        const char *quantidade, *total, *unitario;
    } casos[] = {
        {"10.000", "28.0000", "2.8000"}, // 4 at 2.50 and 6 at 3.00, not 5.50
        {"4", "10", "2.5000"},           // one row: its own unit value
        {"3", "10.00", "3.3333"},
        {"3", "20.00", "6.6667"}, // half away from zero
        {"0", "5.00", "0.0000"},  // no quantity: no price
        {"", "", "0.0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(licitacao::ValorUnitarioAdesao(QString::fromLatin1(c.quantidade), QString::fromLatin1(c.total)).toStdString(),
                  c.unitario)
            << c.quantidade << " " << c.total;
}

TEST(LicitacaoRegras, PriceRegistrationValidityInMonths)
{
    const QDate marco(2026, 3, 15);
    struct Caso
    {
        const char* fim;
        QDate homologacao;
        const char* unidade;
        const char* prazo;
        const char* meses;
        bool invalida, fora;
    };
    const Caso casos[] = {
        {"30/11/2026", marco, "", "", "08", false, false},
        {"28/02/2027", marco, "", "", "11", false, false}, // into the next year
        {"31/03/2027", marco, "", "", "12", false, false},
        {"30/04/2027", marco, "", "", "13", false, true},
        {"31/03/2028", marco, "", "", "", false, false},  // two years on: no validity, no finding
        {"10/01/2026", marco, "", "", "-2", false, true}, // before the homologation
        {"10/10/20a6", marco, "", "", "", true, false},   // a year that is not a number
        {"10/xx/2026", marco, "", "", "", true, false},
        {"10/10/    ", marco, "", "", "", true, false},
        {"", marco, "M", "6", "06", false, false}, // the term in months
        {"", marco, "D", "6", "12", false, false},
        {"", marco, "M", "", "12", false, false},
        {"30/11/2026", QDate(), "M", "4", "04", false, false}, // not homologated: the term
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fim) + " " + c.unidade + c.prazo);
        const licitacao::TValidadeRegistro v = licitacao::ValidadeRegistroPreco(
            QString::fromLatin1(c.fim), c.homologacao, QString::fromLatin1(c.unidade), QString::fromLatin1(c.prazo));
        EXPECT_EQ(v.meses.toStdString(), c.meses);
        EXPECT_EQ(v.invalida, c.invalida);
        EXPECT_EQ(v.foraDoIntervalo, c.fora);
    }
}

// One item's estimate as the opening adds it up, in thousandths: straight to three places, half
// away from zero, or first to four places with a half to the even neighbour.
TEST(LicitacaoRegras, EachItemsEstimateInThousandths)
{
    struct Caso
    {
        const char* valor;
        qint64 direto, quatroAntes;
    };
    const Caso casos[] = {
        {"0.00046000", 0, 1}, // 0.0005, then 0.001
        {"0.00045000", 0, 0}, // a half to the even 0.0004
        {"0.00135000", 1, 1}, // a half to the even 0.0014
        {"0.00149000", 1, 2}, // 0.0015, then 0.002
        {"0.00150000", 2, 2}, {"99.99990000", 100000, 100000}, {"2", 2000, 2000}, {"-0.00149000", -1, -2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(licitacao::MilesimosDaEstimativa(QString::fromLatin1(c.valor), false), c.direto);
        EXPECT_EQ(licitacao::MilesimosDaEstimativa(QString::fromLatin1(c.valor), true), c.quatroAntes);
    }
}

TEST(LicitacaoRegras, DisputeModeAndJudgingCriterion)
{
    struct Modo
    {
        const char *amparo, *modalidade, *modo;
        int codigo;
    };
    const Modo modos[] = {
        {"ART. 28, LEI 14.133/2021", "06", "0", 1},
        {"14133", "06", "1", 3},
        {"14.133", "06", "", 0},
        {"14.133", "08", "0", 4},
        {"14.133", "43", "1", 4},
        {"14.133", "09", "0", 0},
        {"14.133", "44", "1", 0},
        {"LEI 8.666/93", "06", "0", 0},
        {"", "08", "", 0},
    };
    for (const Modo& c : modos)
        EXPECT_EQ(licitacao::ModoDisputa(QString::fromLatin1(c.amparo), QString::fromLatin1(c.modalidade),
                                         QString::fromLatin1(c.modo)),
                  c.codigo)
            << c.amparo << " " << c.modalidade << " " << c.modo;

    const std::tuple<const char*, const char*, const char*> criterios[] = {
        {"MELHOR TECNICA", "05", "2"},
        {"melhor tecnica", "05", "2"},
        {"TECNICA E PRECO", "05", "3"},
        {"MENOR PREÇO", "05", "1"},
        {"", "05", "1"},
        {"MELHOR TECNICA", "08", "0"},
        {"TECNICA E PRECO", "09", "0"},
        {"", "10", "2"},
        {"TECNICA E PRECO", "29", "2"},
        // Only the whole text counts: a longer one that holds either name is neither.
        {"MELHOR TECNICA OU CONTEUDO ARTISTICO", "05", "1"},
        {"MELHOR TECNICA E PRECO", "05", "1"},
        {"MENOR TECNICA E PRECO", "05", "1"},
    };
    for (const auto& [descricao, modalidade, criterio] : criterios)
        EXPECT_EQ(licitacao::CriterioJulgamento(QString::fromUtf8(descricao), QString::fromLatin1(modalidade)).toStdString(),
                  criterio)
            << descricao << " " << modalidade;
}

TEST(LicitacaoRegras, MinuteNumberAndEndOfValidity)
{
    struct Numero
    {
        const char* ata;
        const char* esperado;
    };
    const Numero numeros[] = {
        {"00000000123/2026", "00000000123/2026"},
        // Twelfth character not "/": the digits of the first eleven, year part empty.
        {"123/2026", "00001232026/0000"},
        {"7/26", "00000000726/0000"},
        {"AB000000012/2025", "00000000012/2025"},
    };
    for (const Numero& n : numeros)
        EXPECT_EQ(licitacao::NumeroAtaRegistro(QString::fromLatin1(n.ata)).toStdString(), n.esperado) << n.ata;
    struct Fim
    {
        const char* fim;
        const char* assinatura;
        const char* esperado;
    };
    const Fim fins[] = {
        {"20/01/2027", "15/03/2026", "20/01/2027"},
        {"", "15/03/2026", "15/03/2027"},
        // One year after 29/02 is 28/02, a date, not "29/02" of a common year.
        {"", "29/02/2024", "28/02/2025"},
        // No signature date: no end, and the run goes on.
        {"", "", ""},
        {"", "00/00/0000", ""},
    };
    for (const Fim& f : fins)
        EXPECT_EQ(licitacao::FimVigenciaAta(QString::fromLatin1(f.fim), QString::fromLatin1(f.assinatura)).toStdString(), f.esperado)
            << f.assinatura;
}

TEST(LicitacaoRegras, PortalControlNumberKind)
{
    struct Caso
    {
        const char* licit;
        const char* chamada;
        const char* descmod;
        const char* portal;
        const char* tipo;
    };
    const Caso casos[] = {
        {"DISPENSA DE LICITAÇÃO", "S", "", "", "1"},
        {"DISPENSA DE LICITAÇÃO", "s", "", "", "1"},
        {"Dispensa por valor", "", "", "", "3"},
        {"INEXIGIBILIDADE", "", "", "", "3"},
        {"INEXIGIBILIDADE", "S", "", "", "1"},
        {"PREGÃO ELETRÔNICO", "", "DISPENSA ELETRÔNICA", "S", "2"},
        {"PREGÃO ELETRÔNICO", "", "Dispensa Eletrônica", "S", "2"},
        {"PREGÃO ELETRÔNICO", "", "DISPENSA ELETRÔNICA", "N", "1"},
        {"PREGÃO PRESENCIAL", "", "DISPENSA ELETRÔNICA", "S", "1"},
        {"PREGÃO ELETRÔNICO", "", "PREGÃO ELETRÔNICO", "S", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.licit) + " / " + c.descmod);
        EXPECT_EQ(licitacao::TipoIdPncp(QString::fromUtf8(c.licit), QString::fromUtf8(c.chamada),
                                        QString::fromUtf8(c.descmod), QString::fromUtf8(c.portal))
                      .toStdString(),
                  c.tipo);
    }
}

} // namespace teste_licitacao_regras
