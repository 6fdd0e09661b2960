// The bid files of the 2026 layout: the family's numbering, modality and
// member rules as tables of cases, and the immediate-send load end to end on a
// real database (two partitions, two entities) against hand-written goldens
// that the independent reader reads back.
#include "support/modulogeracaoteste.h"
#include "support/fbtestdb.h"
#include "support/caminhos.h"
#include "support/leitorindependente.h"
#include "support/rodadageracao.h"
#include "generation/errogeracao.h"
#include "generation/escritores/licitacao.h"
#include "generation/framework/basegeracaofb.h"
#include "support/servicoarquivosteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- The family's rules ----------------------------------------------------------

TEST(LicitacaoRegras, ModalityCodeFromTheCourtModalityOrTheText)
{
    struct Caso {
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
        {nullptr, "CONCURSO", "08"},  // anything else
        {"", "pregão presencial", "08"}, // the texts are compared as stored
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.licit);
        EXPECT_EQ(licitacao::CodigoModalidade(c.especie ? QString::fromUtf8(c.especie) : QString(),
                                              QString::fromUtf8(c.licit))
                      .toStdString(),
                  c.codigo);
    }
    EXPECT_EQ(licitacao::ModalidadeFormatada(QStringLiteral("5")).toStdString(), "05");
    EXPECT_EQ(licitacao::ModalidadeFormatada(QStringLiteral("13")).toStdString(), "13");
}

TEST(LicitacaoRegras, BidNumberIsElevenDigitsSlashYear)
{
    struct Caso {
        const char* bruto;
        const char* ano;
        const char* numero;
    };
    const Caso casos[] = {
        {"000010", "2026", "00000000010/2026"},
        {"77", "2026", "00000000077/2026"},
        {"", "2026", "00000000000/2026"},                 // no number at all
        {"123456789012", "2026", "123456789012/202"},    // never shortened: the whole is cut to 16
    };
    for (const Caso& c : casos)
        EXPECT_EQ(licitacao::NumeroLicitacao(QString::fromLatin1(c.bruto), QString::fromLatin1(c.ano)).toStdString(),
                  c.numero);
}

TEST(LicitacaoRegras, ActNumberKeepsTheDigitsAsAnInteger)
{
    struct Caso {
        const char* portaria;
        const char* numero;
        bool semDigitos;
    };
    const Caso casos[] = {
        {"Port. 012/2026", "00000122026/2026", false}, // the act's own year joins the digits
        {"15", "00000000015/2026", false},
        {"000", "00000000000/2026", false},
        {"1234567890123", "34567890123/2026", false},         // the last 11 digits
        {"99999999999999999999999", "99999999999/2026", false}, // beyond 64 bits: no overflow
        {"S/N", "00000000000/2026", true},
        {"", "00000000000/2026", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.portaria);
        bool semDigitos = !c.semDigitos;
        EXPECT_EQ(licitacao::NumeroPortaria(QString::fromLatin1(c.portaria), QStringLiteral("2026"), &semDigitos)
                      .toStdString(),
                  c.numero);
        EXPECT_EQ(semDigitos, c.semDigitos);
    }
}

TEST(LicitacaoRegras, MemberRoleAndCpf)
{
    const std::pair<const char*, const char*> funcoes[] = {
        {"PRESIDENTE", "2"}, {"PREGOEIRO", "2"}, {"PRESIDENTE DA CPL", "2"}, {"SECRETÁRIO", "3"},
        {"SECRETARIA", "3"}, {"MEMBRO", "1"},    {"", "1"},                  {"presidente", "1"},
        {"VICE-PRESIDENTE", "1"}};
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
    struct Caso {
        const char *quantidade, *estimativa;
        const char *q, *u, *t;
    };
    const Caso casos[] = {
        {"3.0000", "100.00000", "3.00", "33.3333", "100.00"},
        {"7000", "1.00", "7000.00", "0.0001", "0.70"}, // the total follows the rounded price
        {"0", "55.00", "0.00", "0.0000", "0.00"},      // no quantity: nothing estimated
        {"", "", "0.00", "0.0000", "0.00"},
        {"2.0050", "10", "2.01", "4.9751", "10.00"},   // the quantity rounds half away from zero first
        {"1", "0.00499", "1.00", "0.0000", "0.00"},
        {"1.0000", "0.00500", "1.00", "0.0100", "0.01"},
        {"8", "0.04", "8.00", "0.0050", "0.04"},       // 8 x 0.0050 = 0.0400
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        const licitacao::TValoresItem v =
            licitacao::ValoresItem(QString::fromLatin1(c.quantidade), QString::fromLatin1(c.estimativa));
        EXPECT_EQ(v.quantidade.toStdString(), c.q);
        EXPECT_EQ(v.unitario.toStdString(), c.u);
        EXPECT_EQ(v.total.toStdString(), c.t);
    }
    const std::pair<const char*, const char*> motivos[] = {{"4", "ANULADA"}, {"5", "DESERTA"},  {"06", "FRACASSADA"},
                                                           {"7", "REVOGADA"}, {"3", ""},        {"8", ""},
                                                           {"", ""}};
    for (const auto& [fase, motivo] : motivos)
        EXPECT_EQ(licitacao::MotivoCancelamento(QString::fromLatin1(fase)).toStdString(), motivo) << fase;
}

// An adhesion item's unit value over all its rows: their total over their quantity.
TEST(LicitacaoRegras, AdhesionUnitValueIsTheTotalOverTheQuantity)
{
    const struct {
        const char *quantidade, *total, *unitario;
    } casos[] = {
        {"10.000", "28.0000", "2.8000"}, // 4 at 2.50 and 6 at 3.00, not 5.50
        {"4", "10", "2.5000"},           // one row: its own unit value
        {"3", "10.00", "3.3333"},
        {"3", "20.00", "6.6667"},        // half away from zero
        {"0", "5.00", "0.0000"},         // no quantity: no price
        {"", "", "0.0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(licitacao::ValorUnitarioAdesao(QString::fromLatin1(c.quantidade), QString::fromLatin1(c.total))
                      .toStdString(),
                  c.unitario)
            << c.quantidade << " " << c.total;
}

TEST(LicitacaoRegras, PriceRegistrationValidityInMonths)
{
    const QDate marco(2026, 3, 15);
    struct Caso {
        const char* fim;
        QDate homologacao;
        const char* unidade;
        const char* prazo;
        const char* meses;
        bool invalida, fora;
    };
    const Caso casos[] = {
        {"30/11/2026", marco, "", "", "08", false, false},
        {"28/02/2027", marco, "", "", "11", false, false},  // into the next year
        {"31/03/2027", marco, "", "", "12", false, false},
        {"30/04/2027", marco, "", "", "13", false, true},
        {"31/03/2028", marco, "", "", "", false, false},    // two years on: no validity, no finding
        {"10/01/2026", marco, "", "", "-2", false, true},   // before the homologation
        {"10/10/20a6", marco, "", "", "", true, false},     // a year that is not a number
        {"10/xx/2026", marco, "", "", "", true, false},
        {"10/10/    ", marco, "", "", "", true, false},
        {"", marco, "M", "6", "06", false, false},           // the term in months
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

TEST(LicitacaoRegras, DisputeModeAndJudgingCriterion)
{
    struct Modo {
        const char *amparo, *modalidade, *modo;
        int codigo;
    };
    const Modo modos[] = {
        {"ART. 28, LEI 14.133/2021", "06", "0", 1}, {"14133", "06", "1", 3}, {"14.133", "06", "", 0},
        {"14.133", "08", "0", 4},                   {"14.133", "43", "1", 4}, {"14.133", "09", "0", 0},
        {"14.133", "44", "1", 0},                   {"LEI 8.666/93", "06", "0", 0}, {"", "08", "", 0},
    };
    for (const Modo& c : modos)
        EXPECT_EQ(licitacao::ModoDisputa(QString::fromLatin1(c.amparo), QString::fromLatin1(c.modalidade),
                                         QString::fromLatin1(c.modo)),
                  c.codigo)
            << c.amparo << " " << c.modalidade << " " << c.modo;

    const std::tuple<const char*, const char*, const char*> criterios[] = {
        {"MELHOR TECNICA", "05", "2"}, {"melhor tecnica", "05", "2"}, {"TECNICA E PRECO", "05", "3"},
        {"MENOR PREÇO", "05", "1"},     {"", "05", "1"},               {"MELHOR TECNICA", "08", "0"},
        {"TECNICA E PRECO", "09", "0"}, {"", "10", "2"},               {"TECNICA E PRECO", "29", "2"},
    };
    for (const auto& [descricao, modalidade, criterio] : criterios)
        EXPECT_EQ(licitacao::CriterioJulgamento(QString::fromUtf8(descricao), QString::fromLatin1(modalidade))
                      .toStdString(),
                  criterio)
            << descricao << " " << modalidade;
}

TEST(LicitacaoRegras, MinuteNumberAndEndOfValidity)
{
    struct Numero {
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
    struct Fim {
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
        EXPECT_EQ(licitacao::FimVigenciaAta(QString::fromLatin1(f.fim), QString::fromLatin1(f.assinatura)).toStdString(),
                  f.esperado)
            << f.assinatura;
}

TEST(LicitacaoRegras, PortalControlNumberKind)
{
    struct Caso {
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

// ---- The immediate-send load on the family's fixture -----------------------------

const QStringList ArquivosProcesso = {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("COMISSAO_PROC_LICIT"),
                                      QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT")};

class Licitacao2026 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/licitacao_familia/licitacao.sql"));
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    QStringList coluna(const QString& sql)
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        QStringList l;
        for (const QList<QVariant>& linha : base.Consultar(sql).linhas)
            l << TextoDoValor(linha.value(0));
        return l;
    }

    // The immediate-send load of 10/03/2026 on partition 3.
    void rodar(const char* nome, const QStringList& arquivos, const char* entidade = "1",
               const char* dataEnvio = "10.03.2026")
    {
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QString::fromLatin1(entidade), QStringLiteral("03"), arquivos};
        p.valores.insert(QStringLiteral("DTEMP"), QString::fromLatin1(dataEnvio));
        p.particao = 3;
        rodada.rodar<TDmArqs_2026>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
        saida = rodada.saida;
    }

    // Loads one more fixture of the family's folder.
    void carregar(const char* script)
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/licitacao_familia/") + QString::fromLatin1(script));
    }

    // The run's file is its hand-written golden byte for byte, and the independent
    // reader reads every record of it.
    void conferirGabarito(const QString& tag) const
    {
        SCOPED_TRACE(tag.toStdString());
        const QString nome = tag + QStringLiteral(".XML");
        const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao_familia/envio/") + nome);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + nome);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }

    QByteArray arquivo(const char* tag) const
    {
        return ler(saida + QString::fromLatin1(tag) + QStringLiteral(".XML"));
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    QString saida;
    fbtest::RodadaGeracao rodada;
};

TEST_F(Licitacao2026, ProcessCommissionAndMembersMatchTheGoldens)
{
    rodar("envio", ArquivosProcesso);
    const QStringList esperados = {
        QStringLiteral("COMISSAO_PROC_LICIT.00001|E|COMISSAO_PROC_LICIT|2|Número da Portaria \"S/N\" da Comissão de "
                       "Licitação não contém dígitos e é necessário."),
        QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.00001|E|MEMBRO_COMISSAO_PROC_LICIT|4|Número da Portaria \"S/N\" da "
                       "Comissão de Licitação não contém dígitos e é necessário."),
        QStringLiteral("PROCESSO_LICITATORIO.00001|E|PROCESSO_LICITATORIO|2|Cód. da Unidade Gestora \"carona\" não "
                       "informado."),
    };
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("PROCESSO_LICITATORIO.00001")) {
            EXPECT_EQ(r.solucao.toStdString(),
                      "Licitação: 000011/2026 - Modalidade: 17 Complete em Quelmar > Configurações > Lançamento Manual "
                      "> 14.Licitação > 14.02 - Código TCE para Carona, para o fornecedor: 500");
        }

    for (const QString& tag : ArquivosProcesso) {
        SCOPED_TRACE(tag.toStdString());
        const QString nome = tag + QStringLiteral(".XML");
        const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao_familia/envio/") + nome);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + nome);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }
    // The act's PDF beside the files, byte for byte; partition 4's is not exported.
    EXPECT_EQ(ler(saida + QStringLiteral("CMPLIC_202603_00001.PDF")), QByteArray("%PDF-1.4\ncomissao"));
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("CMPLIC_202603_00009.PDF")));

    // The load marks sent exactly the bids its files reported (and the one sent before).
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE ENVIOTCE = 'S' ORDER BY NUMLIC")).join(QLatin1Char(' '))
                  .toStdString(),
              "10 11 12 13 14 15 19");
}

// Variants of the fixture, each for one file: rows, lines the file must hold
// and the codes of the findings in run order.
struct Variante {
    const char* nome;
    const char* sql; // change before the run (or nullptr)
    const char* entidade;
    const char* arquivo;
    int linhas;
    QStringList contem;
    QStringList codigos;
    const char* script = nullptr; // fixtures of the family's folder loaded first, in order
};

void PrintTo(const Variante& v, std::ostream* os) { *os << v.nome; }

class Licitacao2026Variante : public Licitacao2026, public ::testing::WithParamInterface<Variante> {};

TEST_P(Licitacao2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    if (v.script)
        for (const QString& script : QString::fromLatin1(v.script).split(QLatin1Char(' ')))
            carregar(script.toLatin1().constData());
    if (v.sql)
        for (const QString& comando : QString::fromUtf8(v.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            executar(comando);
    rodar(v.nome, {QString::fromLatin1(v.arquivo)}, v.entidade);
    const QByteArray conteudo = arquivo(v.arquivo);
    EXPECT_EQ(conteudo.count("<ROW "), v.linhas) << conteudo.toStdString();
    for (const QString& linha : v.contem)
        EXPECT_TRUE(conteudo.contains(linha.toUtf8())) << linha.toStdString() << "\n" << conteudo.toStdString();
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), v.codigos.join(QLatin1Char(' ')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Licitacao2026Variante,
    ::testing::Values(
        // Bids numbered by hand: the court number, else the process's own number.
        Variante{"numeroManual",
                 "UPDATE CADCLI SET ZOVEV_NUMLIC = 'M' WHERE DB = 3;"
                 "UPDATE CADLIC SET ESPECIETCE_NRO = '77' WHERE NUMLIC = 10;"
                 "UPDATE CADLIC SET NUMPRO = 5 WHERE NUMLIC = 13",
                 "1", "PROCESSO_LICITATORIO", 6,
                 {R"(<ROW PLIC_Numero="00000000077/2026" MLIC_Codigo="13" )",
                  R"(<ROW PLIC_Numero="00000000005/2026" MLIC_Codigo="06" )",
                  R"(<ROW PLIC_Numero="00000000000/2026" MLIC_Codigo="17" )"},
                 {"PROCESSO_LICITATORIO.00001"}},
        // Every entity: entity 2's bid joins, with its own CNPJ; partition 4's does not.
        Variante{"todasEntidades", nullptr, "0", "PROCESSO_LICITATORIO", 6,
                 {R"(<ROW PLIC_Numero="00000000017/2026" MLIC_Codigo="12" CG_IdentificAutorProjeto="22.222.222/0001-22" )"
                  R"(PLIC_IdPNCP="22222222000122-1-000000/2026" PLIC_AmparoLegal="0"/>)"},
                 {"PROCESSO_LICITATORIO.00001"}},
        // Entity 2's bid runs commission 3: every entity reports it, once.
        Variante{"comissaoTodasEntidades", nullptr, "0", "COMISSAO_PROC_LICIT", 3,
                 {R"(<ROW CMPLIC_NumPortaria="00000000077/2026" CMPLIC_DataPortaria="11/02/2026"/>)"},
                 {"COMISSAO_PROC_LICIT.00001"}},
        // An entity without CNPJ: zeros in the control number, no author CNPJ.
        Variante{"semCnpj", "UPDATE CADCLI SET CGC = NULL WHERE DB = 3 AND EMPRESA = 1", "1", "PROCESSO_LICITATORIO", 5,
                 {R"(<ROW PLIC_Numero="00000000010/2026" MLIC_Codigo="13" PLIC_IdPNCP="00000000000000-1-000015/2026" )"},
                 {"PROCESSO_LICITATORIO.00001"}},
        // The managing organ with its court unit code: written, no finding. Not an
        // adhesion: participation 1 and no unit code.
        Variante{"caronaComUnidade", "UPDATE DESFOR SET CODIGO_SAE = '1110001' WHERE DB = 3 AND CODIF = 500", "1",
                 "PROCESSO_LICITATORIO", 5,
                 {R"(PLIC_TipoParticipacao="2" PLIC_CodigoTCEUGCarona="1110001" PLIC_IdPNCP=)"}, {}},
        Variante{"caronaParticipante", "UPDATE CADLIC SET CARONA = 'N' WHERE NUMLIC = 11", "1", "PROCESSO_LICITATORIO",
                 5, {R"(PLIC_NUMATA="00000000007/2025" PLIC_TipoParticipacao="1" PLIC_IdPNCP=)"}, {}},
        // The members alone: the commission file is not in the folder.
        Variante{"membrosSemComissao", nullptr, "1", "MEMBRO_COMISSAO_PROC_LICIT", 4, {},
                 {"VALIDA_CHAVE.00001", "VALIDA_CHAVE.00001", "VALIDA_CHAVE.00001", "MEMBRO_COMISSAO_PROC_LICIT.00001",
                  "VALIDA_CHAVE.00001"}},
        // A PDF name that is not a plain file name of the folder is refused, the record kept.
        Variante{"pdfNomeInseguro", "UPDATE COMISSAO SET NOME_ARQDIGITAL_TCE = '../CMPLIC_00001.PDF' WHERE PK_COMISSAO = 1",
                 "1", "COMISSAO_PROC_LICIT", 2, {R"(CMPLIC_NomeArqPDF="../CMPLIC_00001.PDF"/>)"},
                 {"COMISSAO_PROC_LICIT.00002", "COMISSAO_PROC_LICIT.00001"}},
        // Every bid of the date already sent: no rows.
        Variante{"tudoEnviado", "UPDATE CADLIC SET ENVIOTCE = 'S' WHERE DB = 3", "1", "PROCESSO_LICITATORIO", 0, {}, {}}),
    [](const ::testing::TestParamInfo<Variante>& i) { return std::string(i.param.nome); });

// The findings of the item file written alone: its unit warnings on bid 10's item
// 2, and a missing parent file for every record (and for the lot of each item of
// bid 13): `depois` parent warnings follow the unit warnings.
QStringList achadosItens(int depois)
{
    QStringList l = {QStringLiteral("VALIDA_CHAVE.00001"), QStringLiteral("ITEM_PROC_LICIT.00001"),
                     QStringLiteral("ITEM_PROC_LICIT.00002")};
    for (int i = 0; i < depois; ++i)
        l << QStringLiteral("VALIDA_CHAVE.00001");
    return l;
}

// The items, lots and decisions on the items fixture, one file per case.
INSTANTIATE_TEST_SUITE_P(
    Itens, Licitacao2026Variante,
    ::testing::Values(
        Variante{"semLicitacaoPorLote", "UPDATE CADLIC SET DISCR7 = NULL WHERE NUMLIC = 13", "1", "PROC_LICIT_LOTE", 0,
                 {}, {"PROC_LICIT_LOTE.00001"}, "itens.sql"},
        Variante{"semItens", "DELETE FROM CADPROLIC", "1", "ITEM_PROC_LICIT", 0, {}, {"ITEM_PROC_LICIT.00003"},
                 "itens.sql"},
        // Not a price registration: neither adhesion quantity; a keyed maximum of 2.
        Variante{"semRegistroPreco", "UPDATE CADLIC SET REGISTROPRECO = 'N' WHERE NUMLIC = 10", "1", "ITEM_PROC_LICIT",
                 8, {R"(IPLIC_ValEstimado="100.00" IPLIC_ItemMicroEmpresa="S" UNDFRN_CODIGO="12"/>)"}, achadosItens(10), "itens.sql"},
        Variante{"maximoAdesoes", "UPDATE CADLIC SET QTDEMAXADESOES = 2 WHERE NUMLIC = 10", "1", "ITEM_PROC_LICIT", 8,
                 {R"(IPLIC_ValEstimado="100.00" IPLIC_QtdeGerenciadorParticip="7" IPLIC_QtdeCarona="6" )"}, achadosItens(10),
                 "itens.sql"},
        // Rectified without a date: situation 2 and no date.
        Variante{"retificadaSemData", "UPDATE CADLIC SET DTRETIF = NULL WHERE NUMLIC = 12", "1", "ITEM_PROC_LICIT", 8,
                 {R"(<ROW PLIC_Numero="00000000012/2026" MLIC_Codigo="50" PLIC_Situacao="2" PLICLOTE_NumeroLote="0" )"},
                 achadosItens(10), "itens.sql"},
        // Every entity: entity 2's bid joins; partition 4's does not.
        Variante{"todasEntidades", nullptr, "0", "ITEM_PROC_LICIT", 9,
                 {R"(<ROW PLIC_Numero="00000000017/2026" MLIC_Codigo="12" PLIC_Data="01/03/2026" PLIC_Situacao="1" )"
                  R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" TIPL_CODIGO="123456" IPLIC_Quantidade="9.00" )"
                  R"(IPLIC_ValorUnitarioEstimado="9.0000" IPLIC_ValEstimado="81.00" IPLIC_ItemMicroEmpresa="N" )"
                  R"(UNDFRN_CODIGO="12"/>)"},
                 achadosItens(11), "itens.sql"},
        // Rectified and then homologated: homologation is the later situation.
        Variante{"retificadaHomologada", "UPDATE CADLIC SET HOUVE_HOM = 'S', DTHOM = '2026-03-09' WHERE NUMLIC = 12", "1",
                 "ITEM_PROC_LICIT_SITUACAO", 6,
                 {R"(<ROW PLIC_Numero="00000000012/2026" MLIC_Codigo="50" PLIC_Data="07/03/2026" PLIC_Situacao="2" )"
                  R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" MFRAC_Codigo="2" PLIC_SituacaoPLS="5" )"
                  R"(PLIC_DataSituacaoPLS="09/03/2026"/>)"},
                 {}, "itens.sql"},
        // The supplier qualified: its dispute bid settles the undecided item 2, no record.
        Variante{"lanceValido", "UPDATE PROLICS SET HABILITADO = NULL WHERE DB = 3", "1", "ITEM_PROC_LICIT_SITUACAO", 5,
                 {}, {}, "itens.sql"},
        // Only the written proposal (round 0): the item is not settled, decision 2.
        Variante{"somentePropostaEscrita",
                 "UPDATE PROLICS SET HABILITADO = NULL WHERE DB = 3; UPDATE CADPRO_LANCE SET RODADA = 0 WHERE DB = 3", "1",
                 "ITEM_PROC_LICIT_SITUACAO", 6,
                 {R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="2" MFRAC_Codigo="2" )"}, {}, "itens.sql"},
        // A supplier disqualified in the session: its bid never counts.
        // Every entity: entity 2's awarded item is subcontracted too.
        Variante{"subcontratacaoTodasEntidades", nullptr, "0", "SUBCONTRATACAO_PROC_LICIT", 3,
                 {R"(<ROW PLIC_Numero="00000000017/2026" MLIC_Codigo="12" PLIC_Data="01/03/2026" PLIC_Situacao="1" )"
                  R"(PLICLOTE_NumeroLote="0" CG_Identificacao="99.888.777/0001-66" IPLIC_NumeroItem="1" )"
                  R"(SPLI_IdentifSubcontratado="99888777000166" SPLI_ValorSubcontratacao="99.00" )"
                  R"(SPLI_PercentualSubcontratacao="0.00"/>)"},
                 QStringList(4, QStringLiteral("VALIDA_CHAVE.00001")), "itens.sql participantes.sql"},
        Variante{"fornecedorInabilitadoNaSessao",
                 "UPDATE PROLICS SET HABILITADO = NULL WHERE DB = 3;"
                 "INSERT INTO PROLICS (DB, NUMLIC, SESSAO, CODIF, HABILITADO) VALUES (3, 10, 2, 800, 'N')",
                 "1", "ITEM_PROC_LICIT_SITUACAO", 6, {}, {}, "itens.sql"}),
    [](const ::testing::TestParamInfo<Variante>& i) { return std::string(i.param.nome); });

TEST_F(Licitacao2026, MissingSendDateStopsTheRunWithTheFormsMessage)
{
    try {
        rodar("semData", {QStringLiteral("PROCESSO_LICITATORIO")}, "1", "");
        FAIL() << "the run went on without a send date";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem().toStdString(), "Para Carga de Envio Imediato, necessário indicar a licitação !");
    }
    EXPECT_TRUE(coluna(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE ENVIOTCE = 'S' AND NUMLIC <> 15")).isEmpty());
}

// ---- Allocations and demanding organs of the bids' items -------------------------

TEST_F(Licitacao2026, AllocationsAndOrgansMatchTheGoldens)
{
    const QStringList arquivos = {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"),
                                  QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")};
    rodar("orcamento", arquivos);
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro + QLatin1Char('|') + QString::number(r.linha);
    // The parent file is written first in the load: no parent warnings.
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(),
              "PROCESSO_LICITATORIO.00001|2 PROCESSO_LICITATORIO_DOTACAO.00001|3");
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("PROCESSO_LICITATORIO_DOTACAO.00001")) {
            EXPECT_TRUE(r.solucao.startsWith(QStringLiteral("Licitação: '00000000011/2026' - Modalidade: '17'. Verifique")))
                << r.solucao.toStdString();
        }
    for (const char* a : {"PROC_LICIT_ORGAO_DEMANDANTE", "PROCESSO_LICITATORIO_DOTACAO"}) {
        SCOPED_TRACE(a);
        const QString nome = QString::fromLatin1(a) + QStringLiteral(".XML");
        const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao_familia/envio/") + nome);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + nome);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }
}

TEST_F(Licitacao2026, AllocationCodeFollowsTheUnitAndDetailOptions)
{
    struct Caso {
        const char* nome;
        const char* sql;
        QMap<QString, QString> valores;
        int linhas;
        const char* contem;
    };
    const Caso casos[] = {
        {"unidadeADireita", nullptr, {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}}, 4,
         R"(DOT_CodigoResumido="02.010.04.122.0001.20001.3.3.90.30.01.1.500.1001000")"},
        {"nivelModalidade", "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3", {}, 4,
         R"(DOT_CodigoResumido="02.001.04.122.0001.20001.3.3.90.00.00.1.500.1001000")"},
        // A sale has no allocation record.
        {"leilao", "UPDATE CADLIC SET ESPECIETCE = '07' WHERE NUMLIC = 13", {}, 3,
         R"(DOT_CodigoResumido="03.002.12.361.0002.20099.4.4.90.52.00.1.540.1500000")"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql)
            executar(QString::fromLatin1(c.sql));
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"),
                                {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")}};
        p.valores = c.valores;
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        rodada.rodar<TDmArqs_2026>(db.params(), p, pasta.path(), QString::fromLatin1(c.nome));
        const QByteArray conteudo = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"));
        EXPECT_EQ(conteudo.count("<ROW "), c.linhas) << conteudo.toStdString();
        EXPECT_TRUE(conteudo.contains(c.contem)) << conteudo.toStdString();
        // Each run marks the bids sent; the next case starts from them unsent and
        // from the fixture's level of detail.
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
        executar(QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = NULL WHERE DB = 3"));
    }
}

// An item line takes no allocation when no request of its number, or one of the
// requests of its number, lacks the line's item: the bid is reported, with a record
// of an empty allocation, beside the allocations its other lines have.
TEST_F(Licitacao2026, ItemLinesWithoutTheirItemInARequestHaveNoAllocation)
{
    const QString vazia = QStringLiteral(".0...........000.0000000");
    const QString ficha1 = QStringLiteral("02.001.04.122.0001.20001.3.3.90.30.01.1.500.1001000");
    const QString ficha2 = QStringLiteral("03.002.12.361.0002.20099.4.4.90.52.00.1.540.1500000");
    const QString lic10 = QStringLiteral("00000000010/2026|13|");
    const QString lic11 = QStringLiteral("00000000011/2026|17|");
    const QString lic13 = QStringLiteral("00000000010/2026|06|");
    struct Caso {
        const char* nome;
        const char* sql;
        QStringList registros;
        const char* achados;
    };
    const Caso casos[] = {
        // Bid 13's line asks its request for an item the request does not have.
        {"itemForaDoPedido", "UPDATE CADPROLIC_DETALHE SET ITEMORC = 7 WHERE NUMLIC = 13 AND DB = 3",
         {lic10 + ficha1, lic10 + ficha2, lic11 + vazia, lic13 + vazia},
         "PROCESSO_LICITATORIO_DOTACAO.00001|3 PROCESSO_LICITATORIO_DOTACAO.00001|4"},
        // A second request 1/2026 of the entity, without items: every line of that
        // number also has no allocation from it.
        {"numeroRepetido", "INSERT INTO CADORC (ID_CADORC, DB, EMPRESA, NUMORC) VALUES (4, 3, 1, '1/2026')",
         {lic10 + vazia, lic10 + ficha1, lic10 + ficha2, lic11 + vazia, lic13 + vazia, lic13 + ficha2},
         "PROCESSO_LICITATORIO_DOTACAO.00001|1 PROCESSO_LICITATORIO_DOTACAO.00001|4 "
         "PROCESSO_LICITATORIO_DOTACAO.00001|5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QString::fromLatin1(c.sql));
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"),
                                {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")}};
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        rodada.rodar<TDmArqs_2026>(db.params(), p, pasta.path(), QString::fromLatin1(c.nome));
        const QByteArray conteudo = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"));
        QStringList registros;
        static const QRegularExpression linha(QStringLiteral(
            "<ROW PLIC_Numero=\"([^\"]*)\" MLIC_Codigo=\"([^\"]*)\" DOT_CodigoResumido=\"([^\"]*)\"/>"));
        for (auto it = linha.globalMatch(QString::fromUtf8(conteudo)); it.hasNext();) {
            const QRegularExpressionMatch r = it.next();
            registros << r.captured(1) + QLatin1Char('|') + r.captured(2) + QLatin1Char('|') + r.captured(3);
        }
        EXPECT_EQ(registros, c.registros) << conteudo.toStdString();
        // (the parent file is not in the run: its key warnings are left aside)
        QStringList codigos;
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.erro.startsWith(QLatin1String("PROCESSO_LICITATORIO_DOTACAO.")))
                codigos << r.erro + QLatin1Char('|') + QString::number(r.linha);
        EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), c.achados);
        // Each run marks the bids sent; the next case starts from the fixture's rows.
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
        executar(QStringLiteral("UPDATE CADPROLIC_DETALHE SET ITEMORC = 3 WHERE NUMLIC = 13 AND DB = 3"));
    }
}

// ---- Situation of the bids past their opening ------------------------------------

class Licitacao2026Situacao : public Licitacao2026 {
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("situacao.sql");
    }
};

TEST_F(Licitacao2026Situacao, SituationsDatesAndTotalsMatchTheGolden)
{
    rodar("situacao", {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")});
    QStringList esperados = {QStringLiteral("PROCESSO_LICITATORIO.00001|E|PROCESSO_LICITATORIO|2|Cód. da Unidade Gestora "
                                            "\"carona\" não informado.")};
    const auto documentos = [&esperados](const QString& grupo, const char* proclic) {
        const std::pair<int, const char*> faltam[] = {
            {11, "11-Original das propostas e dos documentos da licitante (PDF)"},
            {12, "12-Atas, relatórios e deliberações da Comissão Julgadora (PDF)"},
            {14, "14-Ato de adjudicação do objeto da licitação (PDF)"},
            {15, "15-Recursos eventualmente apresentados pelos licitantes e respectivas manifestações (PDF)"}};
        for (const auto& [codigo, texto] : faltam)
            esperados << QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.000%1|A|PROCESSO_LICITATORIO_SITUACAO|0|Não existe "
                                        "o documento do tipo %2; da Licitação Nº.: %3")
                             .arg(codigo)
                             .arg(QString::fromUtf8(texto), QString::fromLatin1(proclic));
        (void)grupo;
    };
    documentos(QStringLiteral("P"), "000010/26");
    esperados << QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.00001|E|PROCESSO_LICITATORIO_SITUACAO|3|Data do "
                                "Julgamento da Proposta não pode ser vazio");
    documentos(QStringLiteral("C"), "000010/26");
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());

    // Titles by group of modality: trading sessions and competitions.
    QStringList titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.startsWith(QLatin1String("PROCESSO_LICITATORIO_SITUACAO.0001")))
            titulos << r.descricao;
    EXPECT_EQ(titulos.value(0).toStdString(), "Documento PDF obrigatório na Homologação de Pregão não encontrado!");
    EXPECT_EQ(titulos.value(4).toStdString(), "Documento PDF obrigatório na Concorrência não encontrado!");

    const QString nome = QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.XML");
    const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao_familia/envio/") + nome);
    ASSERT_FALSE(gabarito.isEmpty());
    EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + nome);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS 4"))) << l.saida.toStdString();
}

TEST_F(Licitacao2026Situacao, HomologationWithoutDocumentsOfItsGroup)
{
    // A dispensation homologated with only its homologation act missing: codes 11 and 13
    // are its group's, the act's title says RTF.
    executar(QStringLiteral("UPDATE CADLIC SET ESPECIETCE = '08', CHAMADAPUB = NULL WHERE NUMLIC = 13"));
    executar(QStringLiteral("UPDATE MODELO_RTF SET CODIGO_TCE = '11' WHERE DB = 3 AND CODIGO = 2"));
    rodar("dispensa", {QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")});
    QStringList achados;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.startsWith(QLatin1String("PROCESSO_LICITATORIO_SITUACAO.0001")))
            achados << r.erro + QLatin1Char('|') + r.descricao;
    EXPECT_EQ(achados.join(QLatin1Char('\n')).toStdString(),
              // bid 10 (trading session) misses 12 to 15, bid 13 (dispensation) only 13
              "PROCESSO_LICITATORIO_SITUACAO.00012|Documento PDF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00013|Documento RTF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00014|Documento PDF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00015|Documento PDF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00013|Documento RTF obrigatório na Dispensa/Inexigibilidade não encontrado!");
    // Without the parent file: a warning per record.
    int semPai = 0;
    for (const TRegistroLog& r : rodada.log.Registros())
        semPai += r.erro == QLatin1String("VALIDA_CHAVE.00001");
    EXPECT_EQ(semPai, 4);
    // Not a public call any more: its own homologated total.
    EXPECT_TRUE(arquivo("PROCESSO_LICITATORIO_SITUACAO").contains(R"(MLIC_Codigo="08" PLIC_Situacao="5" )"
                                                                 R"(PLIC_DataSituacao="07/03/2026" )"
                                                                 R"(PLIC_DataAdjudicacao="07/03/2026" )"
                                                                 R"(PLIC_ValTotalHomologado="999.00"/>)"))
        << arquivo("PROCESSO_LICITATORIO_SITUACAO").toStdString();
}

namespace {

// Counts the reads of DOCUMENTOS_RTF on their way to the database.
class BaseContaDocumentos : public IBaseGeracao {
public:
    explicit BaseContaDocumentos(IBaseGeracao& base) : m_base(base) {}
    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        leiturasDocumentos += sql.contains(QLatin1String("FROM DOCUMENTOS_RTF"));
        return m_base.Consultar(sql, parametros);
    }
    void Executar(const QString& sql, const QVariantList& parametros = {}) override { m_base.Executar(sql, parametros); }
    int leiturasDocumentos = 0;

private:
    IBaseGeracao& m_base;
};

} // namespace

TEST_F(Licitacao2026Situacao, PublicationDateOfTheLatestDocumentOfACourtType)
{
    fb::Attachment att(db.params());
    TBaseGeracaoFb baseFb(att);
    BaseContaDocumentos base(baseFb);
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    ambiente.base = &base;
    ambiente.registro = &registro;
    ambiente.filtraDB = [](const QString& alias, const QString& conectivo) -> QString {
        return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
    };
    const auto modulo = fbtest::NovoModulo<TDmArqs_2026>(ambiente);
    TDmArqs& m = *modulo;
    // Notice: 101 (published 04/03); 108 is later but never published.
    EXPECT_EQ(licitacao::DataPublicacaoModelo07(m, 10).toStdString(), "04/03/2026");
    // Homologation acts 102 (02/03) and 110 (09/03): the latest document.
    EXPECT_EQ(licitacao::DataPublicacaoModelo13(m, 10).toStdString(), "09/03/2026");
    EXPECT_EQ(licitacao::DataPublicacaoModelo07(m, 12).toStdString(), "");
    // Partition 4's notice of bid 18 is not this partition's.
    EXPECT_EQ(licitacao::DataPublicacaoModelo07(m, 18).toStdString(), "");
    // A court code given with its leading zero or without it is the same code.
    EXPECT_EQ(licitacao::DataPublicacaoModelo(m, 10, QStringLiteral("013")).toStdString(), "09/03/2026");
    EXPECT_EQ(licitacao::DataPublicacaoModelo(m, 10, QStringLiteral("7")).toStdString(), "04/03/2026");
    // The table has no index on NUMLIC: every bid and code of the file is answered from one read.
    EXPECT_EQ(base.leiturasDocumentos, 1);
}

// ---- Bid documents: court numbers, names and the counter -------------------------

class Licitacao2026Documentos : public Licitacao2026 {
protected:
    void rodarDocumentos(const char* nome)
    {
        rodada.ambiente.pathAplic = ORVEK_DADOS_TESTE("/licitacao_familia/aplic/");
        rodar(nome, {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO")});
    }

    // Number and court file name of every document, by partition and key.
    QString documentos()
    {
        return coluna(QStringLiteral("SELECT DB || ':' || ID_DOC || '=' || COALESCE(NUMERODOCUMENTO_TCE, '-') || ',' || "
                                     "COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF ORDER BY DB, ID_DOC"))
            .join(QLatin1Char(' '));
    }

    QString contadores()
    {
        return coluna(QStringLiteral("SELECT DB || ':' || IDPESSOA || '/' || MES || '/' || ANO || '=' || ULTSEQ "
                                     "FROM PR_SEQGERENCIA WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML' "
                                     "ORDER BY DB, ANO, MES, IDPESSOA"))
            .join(QLatin1Char(' '));
    }

    QStringList arquivosPlicdoc() const
    {
        return QDir(saida).entryList({QStringLiteral("PLICDOC_*")}, QDir::Files, QDir::Name);
    }
};

TEST_F(Licitacao2026Documentos, NumbersRenamesAndCountsOnlyTheRunsDocuments)
{
    rodarDocumentos("documentos");
    const QString pastaSaida = saida;
    const QStringList esperados = {
        QStringLiteral("VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|1|Arquivo XML \"PROCESSO_LICITATORIO_SITUACAO\" "
                       "não encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\""),
        QStringLiteral("VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|2|Arquivo XML \"PROC_LICIT_ABERTURA_RETIFIC\" "
                       "não encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\""),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|3|Parametrização dos "
                       "Documentos para Licitação incompleto! Código: 3"),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00002|A|PROCESSO_LICITATORIO_DOCUMENTO|3|Arquivo ") + pastaSaida
            + QStringLiteral("PLICDOC_202602_00001.PDF referente ao texto de Processo Licitatório não encontrado "
                             "(Licitação n.º 00000000011/2026)"),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00003|E|PROCESSO_LICITATORIO_DOCUMENTO|3|Tipo de Documento do TCE "
                       "não informado no código do Documento do ZEVA Nº.: 3 e é necessário."),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00004|E|PROCESSO_LICITATORIO_DOCUMENTO|4|Código do Tipo de "
                       "Documento não encontrado nas Tabela de Bancos do Aplic - Tipo do Documento: 99"),
        QStringLiteral("VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|4|Arquivo XML \"PROC_LICIT_ABERTURA_RETIFIC\" "
                       "não encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\""),
    };
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());

    const QString nome = QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.XML");
    const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao_familia/envio/") + nome);
    ASSERT_FALSE(gabarito.isEmpty());
    EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + nome);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS 4"))) << l.saida.toStdString();

    // Only the run's documents with a file are exported, under their new names.
    EXPECT_EQ(arquivosPlicdoc().join(QLatin1Char(' ')).toStdString(), "PLICDOC_202603_00008.RTF PLICDOC_202603_00009.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("PLICDOC_202603_00008.RTF")), QByteArray("{\\rtf1}"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICDOC_202603_00009.PDF")), QByteArray("%PDF-1.4\nedital"));

    // Entity 2's, the sent bid's, the unpublished and partition 4's documents keep what they had.
    const std::string esperadoDocumentos =
        "3:101=9,PLICDOC_202603_00009.PDF 3:102=8,PLICDOC_202603_00008.RTF 3:103=10,PLICDOC_202602_00001.PDF "
        "3:104=11,- 3:105=C5,- 3:106=E6,- 3:108=-,- 4:101=P4,ANTIGO.PDF";
    EXPECT_EQ(documentos().toStdString(), esperadoDocumentos);
    const std::string esperadoContadores = "3:5/03/2026=00007 3:10/03/2026=11 3:12/03/2026=00050 4:9/03/2026=00090";
    EXPECT_EQ(contadores().toStdString(), esperadoContadores);

    // A second run of the same send date (the bids set back to not sent, as the
    // form does when the user asks to process them again) gives the same numbers,
    // names and counter.
    executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'N' WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
    rodarDocumentos("documentosDeNovo");
    EXPECT_EQ(arquivosPlicdoc().join(QLatin1Char(' ')).toStdString(), "PLICDOC_202603_00008.RTF PLICDOC_202603_00009.PDF");
    EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
    EXPECT_EQ(documentos().toStdString(), esperadoDocumentos);
    EXPECT_EQ(contadores().toStdString(), esperadoContadores);
}

struct Numeracao {
    const char* nome;
    const char* sql; // statements separated by ";"
    const char* documentos; // numbers of the run's documents 101 102 103 104
    const char* contador;   // the send date's counter afterwards
};

void PrintTo(const Numeracao& n, std::ostream* os) { *os << n.nome; }

class Licitacao2026Numeracao : public Licitacao2026Documentos, public ::testing::WithParamInterface<Numeracao> {};

TEST_P(Licitacao2026Numeracao, StartsFromTheLastCounterBeforeTheSendDate)
{
    const Numeracao& n = GetParam();
    for (const QString& comando : QString::fromUtf8(n.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        executar(comando);
    rodarDocumentos(n.nome);
    EXPECT_EQ(coluna(QStringLiteral("SELECT COALESCE(NUMERODOCUMENTO_TCE, '-') FROM DOCUMENTOS_RTF WHERE DB = 3 AND ID_DOC <= 104 "
                                    "ORDER BY ID_DOC"))
                  .join(QLatin1Char(' '))
                  .toStdString(),
              n.documentos);
    EXPECT_EQ(coluna(QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 3 AND IDPESSOA = 10 AND MES = '03' "
                                    "AND ANO = '2026' AND TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'"))
                  .join(QLatin1Char(' '))
                  .toStdString(),
              n.contador);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Licitacao2026Numeracao,
    ::testing::Values(
        Numeracao{"semContador", "DELETE FROM PR_SEQGERENCIA", "2 1 3 4", "4"},
        // Partition 4's counter is not this partition's.
        Numeracao{"soOutraParticao", "DELETE FROM PR_SEQGERENCIA WHERE DB = 3", "2 1 3 4", "4"},
        // The latest earlier day counts, also in an earlier month.
        Numeracao{"mesAnterior",
                  "UPDATE PR_SEQGERENCIA SET MES = '02', IDPESSOA = 28, ULTSEQ = '00020' WHERE DB = 3 AND IDPESSOA = 5;"
                  "INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                  "(3, 2, '2026', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '02', '00015')",
                  "22 21 23 24", "24"},
        // No document published: nothing numbered, the counter keeps the start.
        Numeracao{"nadaPublicado", "DELETE FROM DOCUMENTOS_RTF_PUBLICLIC", "- - - -", "7"}),
    [](const ::testing::TestParamInfo<Numeracao>& i) { return std::string(i.param.nome); });

// A failure after the numbering keeps nothing of it: no number, name, counter,
// exported file or XML file.
TEST_F(Licitacao2026Documentos, AFailureAfterNumberingLeavesTheDatabaseAsItWas)
{
    struct Falha {
        const char* nome;
        QStringList sql;
        const char* mensagem;
    };
    const Falha falhas[] = {
        {"contadorRecusado",
         {QStringLiteral("CREATE EXCEPTION E_TESTE_CONTADOR 'contador recusado'"),
          QStringLiteral("CREATE TRIGGER TBI_TESTE_CONTADOR FOR PR_SEQGERENCIA BEFORE INSERT AS "
                         "BEGIN EXCEPTION E_TESTE_CONTADOR; END")},
         "Não foi possível gravar o contador dos documentos de licitação"},
        {"acimaDe99999", {QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = '99997' WHERE DB = 3 AND IDPESSOA = 5")},
         "A numeração dos documentos de licitação passou de 99999"},
        {"contadorIlegivel", {QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = '7A' WHERE DB = 3 AND IDPESSOA = 5")},
         "O contador dos documentos de licitação de 05/03/2026 guarda \"7A\""},
    };
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.nome);
        for (const QString& comando : f.sql)
            executar(comando);
        const QString antesDocumentos = documentos();
        const QString antesContadores = contadores();
        try {
            rodarDocumentos(f.nome);
            ADD_FAILURE() << "the run did not fail";
        } catch (const ErroGeracao& e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(f.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(documentos().toStdString(), antesDocumentos.toStdString());
        EXPECT_EQ(contadores().toStdString(), antesContadores.toStdString());
        const QDir pastaRodada(QDir(pasta.path()).absoluteFilePath(QString::fromLatin1(f.nome)));
        EXPECT_TRUE(pastaRodada.entryList(QDir::Files).isEmpty()) << pastaRodada.entryList(QDir::Files).join(' ').toStdString();
        if (QString::fromLatin1(f.nome) == QLatin1String("contadorRecusado")) {
            executar(QStringLiteral("DROP TRIGGER TBI_TESTE_CONTADOR"));
            executar(QStringLiteral("DROP EXCEPTION E_TESTE_CONTADOR"));
        }
        executar(QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = '00007' WHERE DB = 3 AND IDPESSOA = 5"));
    }
}

// Without the court's document-type table: its warning, no outlet, the file written.
TEST_F(Licitacao2026Documentos, MissingCourtTableLeavesTheOutletsEmpty)
{
    rodada.ambiente.pathAplic = pasta.path() + QStringLiteral("/semTabela/");
    rodar("semTabela", {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO")});
    ASSERT_FALSE(rodada.log.Registros().isEmpty());
    const TRegistroLog& primeiro = rodada.log.Registros().first();
    EXPECT_EQ(primeiro.erro.toStdString(), "PROCESSO_LICITATORIO_DOCUMENTO.0000");
    EXPECT_EQ(primeiro.tipo.toStdString(), "A");
    EXPECT_TRUE(primeiro.problema.startsWith(
        QStringLiteral("Falha ao carregar/arquivo não encontrado: \"PROC_LICIT_TIPO_DOCUMENTO.XML\", erro: \"")))
        << primeiro.problema.toStdString();
    const QByteArray conteudo = arquivo("PROCESSO_LICITATORIO_DOCUMENTO");
    EXPECT_EQ(conteudo.count("<ROW "), 4);
    EXPECT_FALSE(conteudo.contains("PLICDOC_VeicComunicacao=")) << conteudo.toStdString();
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    EXPECT_FALSE(codigos.contains(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00004")));
}

// The demo exercise: the tomada de preços of 10/03 with its commission and members,
// no finding; the trading session already sent stays out.
// The immediate-send load of 10/03/2026 of the city hall on the demo exercise.
class Licitacao2026Demo : public ::testing::Test {
protected:
    void SetUp() override
    {
        fb::Attachment att(db.params());
        fbtest::applyDemoScripts(att, 2026);
    }

    // Only the tomada de preços (bid 2) of the send date: the other bids of that
    // date marked sent.
    void somenteATomadaDePrecos()
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S' WHERE DB = 1 AND NUMLIC IN (4, 5, 6)"));
        tr.commit();
    }

    void rodar(const QStringList& arquivos)
    {
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"), arquivos};
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        p.particao = 1;
        rodada.rodar<TDmArqs_2026>(db.params(), p, pasta.path());
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(Licitacao2026Demo, TheSendDateOfMarchWritesTheBidAndItsCommission)
{
    somenteATomadaDePrecos();
    rodada.ambiente.pathAplic = ORVEK_DADOS_TESTE("/licitacao_familia/aplic/");
    rodar(ArquivosProcesso + QStringList{QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
                                         QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"),
                                         QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE")});
    // The notice is checked against the opening file, which this run does not write.
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(),
              "VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|1|Arquivo XML \"PROC_LICIT_ABERTURA_RETIFIC\" não "
              "encontrado e é necessário para validar a integridade dos dados deste XML Filho "
              "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\"");
    const QByteArray processo = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO.XML"));
    EXPECT_EQ(processo.count("<ROW "), 1) << processo.toStdString();
    EXPECT_TRUE(processo.contains(R"(<ROW PLIC_Numero="00000000002/2026" MLIC_Codigo="03" )"
                                  R"(CG_IdentificAutorProjeto="15.024.018/0001-09" )"
                                  R"(PLIC_IdPNCP="15024018000109-1-000042/2026" PLIC_AmparoLegal="1"/>)"))
        << processo.toStdString();
    const QByteArray comissao = rodada.arquivo(QStringLiteral("COMISSAO_PROC_LICIT.XML"));
    EXPECT_TRUE(comissao.contains(R"(<ROW CMPLIC_NumPortaria="00000152026/2026" CMPLIC_DataPortaria="02/01/2026" )"
                                  R"(CMPLIC_NomeArqPDF="CMPLIC_202603_00001.PDF"/>)"))
        << comissao.toStdString();
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("CMPLIC_202603_00001.PDF")).startsWith("%PDF-1.4"));
    EXPECT_EQ(rodada.arquivo(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.XML")).count("<ROW "), 3);
    const QByteArray documento = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.XML"));
    EXPECT_TRUE(documento.contains(
        R"(<ROW MLIC_Codigo="03" PLIC_DataSituacao="04/03/2026" PLIC_Numero="00000000002/2026" PLIC_Situacao="1" )"
        R"(PLICDOC_TipoDocumento="7" PLICDOC_NumeroDocumento="1" PLICDOC_NomeArqPDF="PLICDOC_202603_00001.PDF" )"
        R"(PLICDOC_VeicComunicacao="DIÁRIO OFICIAL DO ESTADO DE MATO GROSSO"/>)"))
        << documento.toStdString();
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("PLICDOC_202603_00001.PDF")).startsWith("%PDF-1.4"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"))
                    .contains(R"(DOT_CodigoResumido="01.001.04.122.0001.20001.3.3.90.30.16.1.500.0000000")"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE.XML"))
                    .contains(R"(<ROW ORG_CODIGO="01" MLIC_Codigo="03" PLIC_Numero="00000000002/2026"/>)"));
}

TEST_F(Licitacao2026Demo, TheSendDateOfMarchWritesTheOpeningNoticeAndTheItem)
{
    somenteATomadaDePrecos();
    rodar(ArquivosProcesso + QStringList{QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), QStringLiteral("PROC_LICIT_LOTE"),
                                         QStringLiteral("ITEM_PROC_LICIT")});
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    // Only the notice is published of the documents an opening asks for; no bid is by
    // lot. The public session opened on 20/03, the day of the bid's only session.
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(),
              "PROC_LICIT_ABERTURA_RETIFIC.00001 PROC_LICIT_ABERTURA_RETIFIC.00003 PROC_LICIT_ABERTURA_RETIFIC.00005 "
              "PROC_LICIT_ABERTURA_RETIFIC.00008 PROC_LICIT_ABERTURA_RETIFIC.00028 PROC_LICIT_ABERTURA_RETIFIC.00029 "
              "PROC_LICIT_LOTE.00001");
    const QByteArray abertura = rodada.arquivo(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.XML"));
    EXPECT_TRUE(abertura.contains(
        R"(<ROW PLIC_Numero="00000000002/2026" MLIC_Codigo="03" PLIC_Data="02/03/2026" PLIC_Situacao="1" PLIC_Tipo="1" )"
        R"(PLIC_LoteItem="2" PLIC_DataAberturaSessaoPublica="20/03/2026" PLIC_DataLimEntrProposta="20/03/2026" )"
        R"(PLIC_ValorEstimado="4980.00" PLIC_Objeto="AQUISIÇÃO DE PAPEL SULFITE PARA AS SECRETARIAS" )"
        R"(CMPLIC_NumPortaria="00000152026/2026" PLIC_ParaMicroEmpresa="0" PLIC_DivulgadaNoPNCP="S" )"
        R"(PLIC_Internacional="N" MD_Codigo="0"/>)"))
        << abertura.toStdString();
    const QByteArray itens = rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT.XML"));
    EXPECT_TRUE(itens.contains(
        R"(<ROW PLIC_Numero="00000000002/2026" MLIC_Codigo="03" PLIC_Data="02/03/2026" PLIC_Situacao="1" )"
        R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" TIPL_CODIGO="000000123456" IPLIC_Quantidade="200.00" )"
        R"(IPLIC_ValorUnitarioEstimado="24.9000" IPLIC_ValEstimado="4980.00" IPLIC_ItemMicroEmpresa="N" )"
        R"(UNDFRN_CODIGO="12"/>)"))
        << itens.toStdString();
}

} // namespace

// ---- Items, lots and the last session's decisions --------------------------------

namespace {

class Licitacao2026Itens : public Licitacao2026 {
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("itens.sql");
    }
};

TEST_F(Licitacao2026Itens, ItemsLotsDecisionsAndCancellationsMatchTheGoldens)
{
    const QStringList arquivos = {QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"),
                                  QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"), QStringLiteral("PROC_LICIT_LOTE"),
                                  QStringLiteral("ITEM_PROC_LICIT"), QStringLiteral("ITEM_PROC_LICIT_SITUACAO")};
    rodar("itens", arquivos);
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    // In the load's order: the two cancellation files come before their parents
    // (no parent file in a new folder), the lot file before the opening file, which
    // this run does not write; the items find their lots in the lot file.
    const QString v = QStringLiteral("VALIDA_CHAVE.00001");
    const QStringList esperados = {v, v, v, QStringLiteral("ACHA_SITUACAO_PUBLIC.00001"), v, v,
                                   v, QStringLiteral("PROC_LICIT_LOTE.00002"), v,
                                   v, QStringLiteral("ITEM_PROC_LICIT.00001"), QStringLiteral("ITEM_PROC_LICIT.00002"), v,
                                   v, v, v, v, v, v};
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
            EXPECT_EQ(r.problema.toStdString(),
                      "Descrição do Lote da Licitação Nº.: 000010/26 não Informado e é necessário.");
        }
    }
    for (const QString& tag : arquivos)
        conferirGabarito(tag);
}

TEST_F(Licitacao2026Itens, OpeningNoticesMatchTheGolden)
{
    carregar("abertura.sql");
    rodar("abertura", {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO"),
                       QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")});
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro.section(QLatin1Char('.'), 0, 0).replace(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"),
                                                                   QStringLiteral("A"))
                       + QLatin1Char('.') + r.erro.section(QLatin1Char('.'), 1) + QLatin1Char('|') + r.tipo;
    // By bid, in the file's order (10, 13, 14, 11, 12, 19): the lookup of the
    // opening situation, the situation and deadline errors, the parent checks,
    // then the opening documents that are missing (10 and 13 have their notice, 12
    // only a document of a type the court does not ask for).
    const QStringList esperados = {
        "COMISSAO_PROC_LICIT.00001|E", "PROCESSO_LICITATORIO.00001|E",
        // 10
        "A.00001|A", "A.00003|A", "A.00005|A", "A.00008|A", "A.00028|A", "A.00029|A",
        // 13
        "A.00002|E", "VALIDA_CHAVE.00002|A", "A.00001|A", "A.00003|A", "A.00005|A", "A.00008|A", "A.00028|A",
        "A.00029|A",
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
        if (r.erro == QLatin1String("PROC_LICIT_ABERTURA_RETIFIC.00001") && r.tipo == QLatin1String("E")
            && r.linha == 3) {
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
    struct Caso {
        const char* nome;
        const char* sql;
        const char* contem;
        const char* codigo; // a finding the case must record (or nullptr)
        int linhas;         // rows of the file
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
         R"(MLIC_Codigo="10" PLIC_Data="02/03/2026" PLIC_Situacao="1" PLIC_Tipo="2" )",
         "PROC_LICIT_ABERTURA_RETIFIC.00030", 6},
        // A phase past 7 leaves the bid out, and so does a phase never set (no
        // situation or proposal-date error for it either); an act number beyond 11
        // digits is the commission file's.
        {"faseOito", "UPDATE CADLIC SET COMP = '8' WHERE NUMLIC = 19", nullptr, nullptr, 5, "00000000019/2026"},
        {"faseNula", "UPDATE CADLIC SET COMP = NULL WHERE NUMLIC = 11", nullptr, nullptr, 5, "00000000011/2026"},
        {"faseEmBranco", "UPDATE CADLIC SET COMP = ' ' WHERE NUMLIC = 14", nullptr, nullptr, 5},
        {"portariaLonga", "UPDATE COMISSAO SET PORTARIA = '1234567890123' WHERE PK_COMISSAO = 1",
         R"(CMPLIC_NumPortaria="34567890123/2026")", nullptr, 6},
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
        QStringList codigos;
        for (const TRegistroLog& r : rodada.log.Registros())
            codigos << r.erro;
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
    }
}

TEST_F(Licitacao2026Itens, ParticipantsAndSubcontractingMatchTheGoldens)
{
    carregar("participantes.sql");
    const QStringList arquivos = {QStringLiteral("PARTICIPANTE_PROC_LICIT"), QStringLiteral("SUBCONTRATACAO_PROC_LICIT")};
    rodar("participantes", arquivos);
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    // Neither the registry nor the process file is in the folder: two parent
    // warnings per participant, one per awarded result (the one without value too).
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), QStringList(9, QStringLiteral("VALIDA_CHAVE.00001"))
                                                                .join(QLatin1Char(' '))
                                                                .toStdString());
    for (const QString& tag : arquivos)
        conferirGabarito(tag);
}

} // namespace

// ---- Certificates and invitations, with their counters -----------------------------

namespace {

const QString TabelaCertidao = QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML");
const QString TabelaConvidado = QStringLiteral("Convidado_Proc_Licit.xml");
const QStringList ArquivosCertidoes = {QStringLiteral("CONVIDADO_PROC_LICIT"),
                                       QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID")};

class Licitacao2026Certidoes : public Licitacao2026 {
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("itens.sql");
        carregar("participantes.sql");
        carregar("certidoes.sql");
    }

    // Every counter row: partition, year, month and last sequence, by table.
    QString contadores(const QString& tabela)
    {
        return coluna(QStringLiteral("SELECT COALESCE(DB, -1) || '/' || ANO || '/' || MES || '=' || ULTSEQ "
                                     "FROM PR_SEQGERENCIA WHERE TABELA = '")
                      + tabela + QStringLiteral("' ORDER BY DB, ANO, MES"))
            .join(QLatin1Char(' '));
    }

    QString nomesConvites()
    {
        return coluna(QStringLiteral("SELECT DB || ':' || ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '-') "
                                     "FROM DOCUMENTOS_RTF WHERE ID_DOC BETWEEN 301 AND 305 ORDER BY DB, ID_DOC"))
            .join(QLatin1Char(' '));
    }

    QStringList pdfs(const char* prefixo) const
    {
        return QDir(saida).entryList({QString::fromLatin1(prefixo) + QLatin1Char('*')}, QDir::Files, QDir::Name);
    }

    // The four triggers that guard the bids, each with its active mark (0 active).
    QString gatilhos()
    {
        return coluna(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) || '=' || RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                                     "WHERE RDB$TRIGGER_NAME IN ('TBU_CADLIC_BLOQUEIO', 'TBU_CADLIC_BLOQUEIO_ENTIDADE', "
                                     "'TBU_CADLICITACAO_BLOQUEIO', 'TBU_CADLICITACAO') ORDER BY 1"))
            .join(QLatin1Char(' '));
    }
};

TEST_F(Licitacao2026Certidoes, CertificatesAndInvitationsMatchTheGoldens)
{
    rodar("certidoes", ArquivosCertidoes);
    const QString v = QStringLiteral("VALIDA_CHAVE.00001");
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    // Invitations first (the load's order): 800's has no name (error, then its two
    // parent checks), then 802's and 801's; the certificates: a parent check per
    // record, and the two warnings of the certificate without number and type.
    const QStringList esperados = {QStringLiteral("CONVIDADO_PROC_LICIT.00001"), v, v, v, v, v, v,
                                   v, QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00001"),
                                   QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00002"), v, v};
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
    const QStringList textos = {
        QStringLiteral("CONVIDADO_PROC_LICIT.00001|E|CONVIDADO_PROC_LICIT|0|O conteúdo do campo CVLIC_NomeArqPDF é obrigatório"),
        QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00001|A|PARTICIPANTE_PROC_LICIT_CERTID|0|Número da Certidão do "
                       "Participante com CNPJ \"99.888.777/0001-66\" da Licitação Nº.: 00000000010/2026 não Informado e é "
                       "obrigatório conforme Layout do APLIC."),
        QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00002|A|PARTICIPANTE_PROC_LICIT_CERTID|0|Tipo CRC da Certidão do "
                       "Participante com CNPJ \"99.888.777/0001-66\" da Licitação Nº.: 00000000010/2026 não Informado e é "
                       "obrigatório conforme Layout do APLIC."),
    };
    QStringList proprios;
    for (const QString& a : rodada.achados())
        if (!a.startsWith(v))
            proprios << a;
    EXPECT_EQ(proprios.join(QLatin1Char('\n')).toStdString(), textos.join(QLatin1Char('\n')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("CONVIDADO_PROC_LICIT.00001")) {
            EXPECT_EQ(r.solucao.toStdString(), "Certifique do pdf relacionado na licitação, com os modelos de documento "
                                               "do tce: \r6-Abertura do Certame; ou\r7-Edital de Abertura;");
        }
    for (const QString& tag : ArquivosCertidoes)
        conferirGabarito(tag);

    // The PDFs beside the files are the stored ones; only the invitation keeps its name.
    EXPECT_EQ(pdfs("CERTP_").join(' ').toStdString(), "CERTP_202603_00001.PDF CERTP_202603_00002.PDF");
    EXPECT_EQ(pdfs("CVLIC_").join(' ').toStdString(), "CVLIC_202603_00001.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("CVLIC_202603_00001.PDF")), QByteArray("%PDF-1.4\nconvite"));
    EXPECT_EQ(ler(saida + QStringLiteral("CERTP_202603_00002.PDF")), QByteArray("%PDF-1.4\ncrc"));
    EXPECT_EQ(nomesConvites().toStdString(),
              "3:301=CVLIC_202603_00001.PDF 3:302=CVLIC_202602_00004.PDF 3:303=- 3:304=- 3:305=- 4:301=-");
}

// The counters across runs and partitions: each case prepares the counters, runs
// the two files once or twice and reads back the names and the counter rows.
TEST_F(Licitacao2026Certidoes, CountersNumberWithinTheYearMonthAndPartition)
{
    struct Caso {
        const char* nome;
        QStringList preparar;
        int rodadas;
        const char* certidoes;   // names of the last run's certificate PDFs
        const char* convites;    // name of the invitation PDF of the last run
        const char* contadorCertidao;
        const char* contadorConvite;
    };
    const Caso casos[] = {
        // No row of the year: the first certificate is 00001 and the row is created
        // in the run's partition with the run's month; February's invitation row is
        // not March's; partition 4's rows stay as they are.
        {"primeiraDoAno", {}, 1, "CERTP_202603_00001.PDF CERTP_202603_00002.PDF", "CVLIC_202603_00001.PDF",
         "3/2026/03=00002 4/2026/03=00007", "3/2026/02=00009 3/2026/03=00001 4/2026/03=00005"},
        // A second run finds the rows the first created: no name repeats.
        {"segundaRodada", {}, 2, "CERTP_202603_00003.PDF CERTP_202603_00004.PDF", "CVLIC_202603_00002.PDF",
         "3/2026/03=00004 4/2026/03=00007", "3/2026/02=00009 3/2026/03=00002 4/2026/03=00005"},
        // The certificates run on through the year, whatever month made the row;
        // another year's row is not touched.
        {"anoCorrente",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '01', '00041')"),
          QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2025', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '03', '00090')")},
         1, "CERTP_202603_00042.PDF CERTP_202603_00043.PDF", "CVLIC_202603_00001.PDF",
         "3/2025/03=00090 3/2026/01=00043 4/2026/03=00007", "3/2026/02=00009 3/2026/03=00001 4/2026/03=00005"},
        // A counter of the month with a null sequence starts again at 00001.
        {"sequenciaNula",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'Convidado_Proc_Licit.xml', '03', NULL)")},
         1, "CERTP_202603_00001.PDF CERTP_202603_00002.PDF", "CVLIC_202603_00001.PDF",
         "3/2026/03=00002 4/2026/03=00007", "3/2026/02=00009 3/2026/03=00001 4/2026/03=00005"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE DB = 3"));
        executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                                "(3, 1, '2026', 'Convidado_Proc_Licit.xml', '02', '00009')"));
        for (const QString& comando : c.preparar)
            executar(comando);
        for (int i = 1; i <= c.rodadas; ++i) {
            // Each run marks its bids sent; the next run sends them again.
            executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
            rodar((std::string(c.nome) + std::to_string(i)).c_str(), ArquivosCertidoes);
        }
        EXPECT_EQ(pdfs("CERTP_").join(' ').toStdString(), c.certidoes);
        EXPECT_EQ(pdfs("CVLIC_").join(' ').toStdString(), c.convites);
        EXPECT_EQ(contadores(TabelaCertidao).toStdString(), c.contadorCertidao);
        EXPECT_EQ(contadores(TabelaConvidado).toStdString(), c.contadorConvite);
    }
}

// A run that fails after the counters moved and a name was stored keeps none of
// it: counters, names and sent marks as they were, no PDF left, the triggers on.
TEST_F(Licitacao2026Certidoes, AFailedRunLeavesTheDatabaseAsItWas)
{
    struct Falha {
        const char* nome;
        QStringList sql;
        QStringList desfazer;
        QStringList arquivos;
        const char* mensagem;
    };
    const QStringList soCertidoes = {QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID")};
    const Falha falhas[] = {
        {"nomeRecusado",
         {QStringLiteral("CREATE EXCEPTION E_TESTE_NOME 'nome recusado'"),
          QStringLiteral("CREATE TRIGGER TBU_TESTE_NOME FOR DOCUMENTOS_RTF BEFORE UPDATE AS "
                         "BEGIN IF (NEW.NOME_ARQDIGITAL_TCE IS DISTINCT FROM OLD.NOME_ARQDIGITAL_TCE) THEN "
                         "EXCEPTION E_TESTE_NOME; END")},
         {QStringLiteral("DROP TRIGGER TBU_TESTE_NOME"), QStringLiteral("DROP EXCEPTION E_TESTE_NOME")},
         ArquivosCertidoes, "Não foi possível gravar o nome do arquivo do convite 301 da licitação"},
        {"contadorIlegivel",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '01', '7A')")},
         {QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE ULTSEQ = '7A'")}, soCertidoes, "Não foi possível numerar o arquivo pelo contador \"PARTICIPANTE_PROC_LICIT_CERTID.XML\" de 2026"},
        {"contadorEsgotado",
         {QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                         "(3, 1, '2026', 'PARTICIPANTE_PROC_LICIT_CERTID.XML', '01', '99999')")},
         {QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE ULTSEQ = '99999'")}, soCertidoes,
         "o contador chegou a 99999"},
    };
    const QString enviadas = QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC ORDER BY NUMLIC");
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.nome);
        for (const QString& comando : f.sql)
            executar(comando);
        const QString antesCertidao = contadores(TabelaCertidao);
        const QString antesConvite = contadores(TabelaConvidado);
        const QString antesNomes = nomesConvites();
        const QStringList antesEnviadas = coluna(enviadas);
        try {
            rodar(f.nome, f.arquivos);
            ADD_FAILURE() << "the run did not fail";
        } catch (const ErroGeracao& e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(f.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(contadores(TabelaCertidao).toStdString(), antesCertidao.toStdString());
        EXPECT_EQ(contadores(TabelaConvidado).toStdString(), antesConvite.toStdString());
        EXPECT_EQ(nomesConvites().toStdString(), antesNomes.toStdString());
        EXPECT_EQ(coluna(enviadas), antesEnviadas);
        EXPECT_EQ(gatilhos().toStdString(), "TBU_CADLICITACAO=0 TBU_CADLICITACAO_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO=0 "
                                            "TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
        const QDir pastaRodada(QDir(pasta.path()).absoluteFilePath(QString::fromLatin1(f.nome)));
        EXPECT_TRUE(pastaRodada.entryList({QStringLiteral("C*_2026*")}, QDir::Files).isEmpty())
            << pastaRodada.entryList(QDir::Files).join(' ').toStdString();
        EXPECT_FALSE(pastaRodada.exists(QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML")));
        for (const QString& comando : f.desfazer)
            executar(comando);
    }
}

} // namespace

// ---- Bids by item and lot, and the homologated items -------------------------------

namespace {

class Licitacao2026Participacao : public Licitacao2026 {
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
    const QStringList arquivos = {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"),
                                  QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"),
                                  QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG")};
    rodar("participacao", arquivos);
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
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
    struct Caso {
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

} // namespace

// ---- Price-registration minutes, adhesions and quotations --------------------------

namespace {

class Licitacao2026Atas : public Licitacao2026 {
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("atas.sql");
    }
};

const QStringList ArquivosAtas = {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"),
                                  QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"),
                                  QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"),
                                  QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"),
                                  QStringLiteral("ITEM_PROC_LICIT_ADESAO")};

TEST_F(Licitacao2026Atas, MinutesAdhesionsAndQuotationsMatchTheGoldens)
{
    rodar("atas", ArquivosAtas);
    const QStringList esperados = {
        QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00000|A|PARTICIP_ATA_REG_PRECO_ITEM|0|Verifique os Modelos: 3"),
        QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00002|A|PROC_LICIT_ATA_REGISTRO_PRECO|0|Número da Ata do Registro "
                       "de Preco não informado na formatação correta, na Licitação Nº.: 00000000041/2026"),
        QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00003|A|PROC_LICIT_ATA_REGISTRO_PRECO|0|Data Final da Vigência não "
                       "identificado no registro de preco, na Licitação Nº.: 00000000041/2026\rPara essa geração será "
                       "implementado uma vigência de 12 meses a partir da data da Assinatura."),
        QStringLiteral("VALIDA_CHAVE.00001|A|ITEM_PROC_LICIT_ADESAO|1|Arquivo XML \"PROCESSO_LICITATORIO\" não "
                       "encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"ITEM_PROC_LICIT_ADESAO.XML\""),
    };
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    for (const QString& tag : ArquivosAtas)
        conferirGabarito(tag);
    // The minute documents with a PDF, under their minute's sequence, and their names kept.
    EXPECT_EQ(QDir(saida).entryList({QStringLiteral("PLICATA_*")}, QDir::Files, QDir::Name).join(' ').toStdString(),
              "PLICATA_202603_00123.PDF PLICATA_202603_00201.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("PLICATA_202603_00201.PDF")), QByteArray("%PDF-1.4\nata"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF "
                                    "WHERE ID_DOC > 400 ORDER BY ID_DOC"))
                  .join(' ')
                  .toStdString(),
              "401=PLICATA_202603_00123.PDF 421=PLICATA_202603_00201.PDF 422=- 431=-");
}

// An item's decision is that of the bid's latest session: the item's own, else the
// whole bid's; an item it deserted or failed, or of a lot it failed, is in no minute;
// with minutes per supplier, the decision's item number picks the winner.
TEST_F(Licitacao2026Atas, TheItemsOfAMinuteFollowTheLatestSessionsDecisions)
{
    const QString lic40 = QStringLiteral("00000000040/2026|00000000123/2026|1");
    const QString lic42item1 = QStringLiteral("00000000042/2026|00000000201/2026|1");
    const QString lic42item2 = QStringLiteral("00000000042/2026|00000000202/2026|2");
    struct Caso {
        const char* nome;
        QStringList sql;
        QStringList desfazer;
        QStringList registros;
    };
    const QString segundaSessao = QStringLiteral("INSERT INTO CADLIC_SESSAO (DB, NUMLIC, SESSAO, DTREAL) "
                                                 "VALUES (3, 40, 2, '2026-03-06')");
    const QStringList semSegundaSessao = {QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 40 AND SESSAO = 2"),
                                          QStringLiteral("DELETE FROM CADLIC_SESSAO WHERE NUMLIC = 40 AND SESSAO = 2")};
    const QString semDecisoesDaLicitacao =
        QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 40 AND ITEM IS NULL");
    const Caso casos[] = {
        {"comoOFixture", {}, {}, {lic40, lic42item1, lic42item2}},
        {"desertoNaUltimaSessao",
         {segundaSessao, QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) "
                                        "VALUES (3, 40, 2, 1, 1, 'D')")},
         semSegundaSessao,
         {lic42item1, lic42item2}},
        {"aSessaoAnteriorNaoConta",
         {segundaSessao,
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (3, 40, 2, 1, 1, 'S')"),
          QStringLiteral("UPDATE CADPRO_STATUS SET ACEITO = 'F' WHERE NUMLIC = 40 AND SESSAO = 1")},
         semSegundaSessao + QStringList{QStringLiteral("UPDATE CADPRO_STATUS SET ACEITO = 'S' WHERE NUMLIC = 40")},
         {lic40, lic42item1, lic42item2}},
        {"fracassadoNaLicitacaoInteira",
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = NULL, ACEITO = 'F' WHERE NUMLIC = 40")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = 1, ACEITO = 'S' WHERE NUMLIC = 40")},
         {lic42item1, lic42item2}},
        {"oDoItemAntesDoDaLicitacao",
         {QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, 1, NULL, '', 'F')")},
         {semDecisoesDaLicitacao},
         {lic40, lic42item1, lic42item2}},
        {"loteFracassado",
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 5 WHERE NUMLIC = 40"),
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, NULL, NULL, '5 ', 'F')")},
         {semDecisoesDaLicitacao, QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE NUMLIC = 40")},
         {lic42item1, lic42item2}},
        {"outroLoteFracassado",
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 5 WHERE NUMLIC = 40"),
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, NULL, NULL, '6', 'F')")},
         {semDecisoesDaLicitacao, QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE NUMLIC = 40")},
         {QStringLiteral("00000000040/2026|00000000123/2026|1"), lic42item1, lic42item2}},
        // Item 2's decision names item 1: 900 won it, so it goes under 900's minute.
        {"numeroDoItemNaDecisao",
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEMP = 1 WHERE NUMLIC = 42 AND ITEM = 2")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEMP = 2 WHERE NUMLIC = 42 AND ITEM = 2")},
         {lic40, lic42item1, QStringLiteral("00000000042/2026|00000000201/2026|2")}},
    };
    static const QRegularExpression linha(QStringLiteral(
        "<ROW PLIC_Numero=\"([^\"]*)\".* PLICATA_NumAta=\"([^\"]*)\".* IPLIC_NumeroItem=\"([^\"]*)\""));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& sql : c.sql)
            executar(sql);
        rodar(c.nome, {QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM")});
        const QByteArray conteudo = arquivo("PROC_LICIT_ATA_REG_PRECO_ITEM");
        QStringList registros;
        for (const QByteArray& r : conteudo.split('>')) {
            const QRegularExpressionMatch m = linha.match(QString::fromUtf8(r));
            if (m.hasMatch())
                registros << m.captured(1) + QLatin1Char('|') + m.captured(2) + QLatin1Char('|') + m.captured(3);
        }
        EXPECT_EQ(registros, c.registros) << conteudo.toStdString();
        for (const QString& sql : c.desfazer)
            executar(sql);
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC BETWEEN 40 AND 43"));
    }
}

// A price-registration bid in phase "03" is in phase 3: its minute is sent.
TEST_F(Licitacao2026Atas, AMinuteOfAPhaseWithItsZero)
{
    executar(QStringLiteral("UPDATE CADLIC SET COMP = '03' WHERE NUMLIC = 40"));
    rodar("faseComZero", {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")});
    const QByteArray conteudo = arquivo("PROC_LICIT_ATA_REGISTRO_PRECO");
    EXPECT_EQ(conteudo.count("<ROW "), 4) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains(R"(<ROW PLIC_Numero="00000000040/2026" MLIC_Codigo="13" PLIC_Situacao="5" )"
                                  R"(PLIC_DataSituacao="10/03/2026" PLICATA_NumAta="00000000123/2026" )"))
        << conteudo.toStdString();
}

// A minute document whose name cannot be kept stops the run with nothing kept.
TEST_F(Licitacao2026Atas, ARefusedNameLeavesTheDocumentsAsTheyWere)
{
    executar(QStringLiteral("CREATE EXCEPTION E_TESTE_ATA 'nome recusado'"));
    executar(QStringLiteral("CREATE TRIGGER TBU_TESTE_ATA FOR DOCUMENTOS_RTF BEFORE UPDATE AS BEGIN "
                            "IF (NEW.ID_DOC = 421) THEN EXCEPTION E_TESTE_ATA; END"));
    try {
        rodar("ataRecusada", {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")});
        ADD_FAILURE() << "the run did not fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Não foi possível gravar o nome do arquivo da ata 421")))
            << e.mensagem().toStdString();
    }
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE NOME_ARQDIGITAL_TCE LIKE 'PLICATA%'"))
                  .join(' ')
                  .toStdString(),
              "0");
    const QDir pastaRodada(QDir(pasta.path()).absoluteFilePath(QStringLiteral("ataRecusada")));
    EXPECT_TRUE(pastaRodada.entryList(QDir::Files).isEmpty()) << pastaRodada.entryList(QDir::Files).join(' ').toStdString();
}

} // namespace

// ---- Bidding plans ----------------------------------------------------------------

namespace {

class Licitacao2026Planejamento : public Licitacao2026 {
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("planejamento.sql");
    }
    TServicoArquivosTeste servico;
};

TEST_F(Licitacao2026Planejamento, PlansSituationsAndDocumentsWithTheirPdfs)
{
    executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
    servico.Arquivo(7001, QByteArray("%PDF-1.4\nservico"));
    servico.Falha(7002, QStringLiteral("servidor fora do ar"));
    rodada.ambiente.baixarArquivo = servico.Baixar();
    const QStringList arquivos = {QStringLiteral("PROC_LICIT_PLANEJAMENTO"),
                                  QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
                                  QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO")};
    rodar("planejamento", arquivos);
    QStringList achados;
    for (const TRegistroLog& r : rodada.log.Registros())
        achados << r.erro + QLatin1Char('|') + r.tipo + QLatin1Char('|') + r.problema;
    const QStringList esperados = {
        QStringLiteral("PROC_LICT_PLANEJAMENTO|A|Em Lancamento Manual > 14-Licitação > 14.03-Planejamento  : "
                       "\"00000000007/2026\" "),
        QStringLiteral("PROC_LICIT_PLANEJAMENTO.00002|A|PROC_LICIT_PLANEJAMENTO.XML - Utilizando Servidor de Arquivos"),
        QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO.00001|E|API. Falha ao recuperar o pdf: \"servidor fora do ar\"! "
                       "Licitação n.º 00000000004/2026"),
        QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO.00002|A|PROC_LICIT_PLANEJAMENTO_SITUACAO.XML - Utilizando "
                       "Servidor de Arquivos"),
    };
    EXPECT_EQ(achados.join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    for (const QString& tag : arquivos)
        conferirGabarito(tag);
    // The plan's PDF from the service, the others from the database; the document
    // writer never asks the service; the failed download leaves its PDF out.
    EXPECT_EQ(servico.Pedidos(), (QList<qint64>{7001, 7002}));
    EXPECT_EQ(QDir(saida).entryList({QStringLiteral("PLICP*")}, QDir::Files, QDir::Name).join(' ').toStdString(),
              "PLICPDOC_202603_00001.PDF PLICPS_202603_00002.PDF PLICP_202603_00001.PDF PLICP_202603_00002.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("PLICP_202603_00001.PDF")), QByteArray("%PDF-1.4\nservico"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICP_202603_00002.PDF")), QByteArray("%PDF-1.4\nplano7"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICPS_202603_00002.PDF")), QByteArray("%PDF-1.4\nsit2"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICPDOC_202603_00001.PDF")), QByteArray("%PDF-1.4\ndoc1"));
}

} // namespace

// ---- The demo's whole immediate-send load ------------------------------------------

namespace {

// Every file of the load, as the form ticks them.
const QStringList ArquivosEnvioImediato = {
    QStringLiteral("CADASTRO_GERAL"), QStringLiteral("CADASTRO_GERAL_SOCIO"),
    QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"), QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"),
    QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("CONVIDADO_PROC_LICIT"),
    QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT"), QStringLiteral("ORGAO"), QStringLiteral("ORGAO_TIPO"),
    QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), QStringLiteral("PROCESSO_LICITATORIO"),
    QStringLiteral("PARTICIPANTE_PROC_LICIT"), QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"),
    QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"), QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID"),
    QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"),
    QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"), QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"),
    QStringLiteral("PROC_LICIT_LOTE"), QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"),
    QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"), QStringLiteral("PROC_LICIT_PLANEJAMENTO"),
    QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"),
    QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
    QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"), QStringLiteral("SUBCONTRATACAO_PROC_LICIT"),
    QStringLiteral("ITEM_PROC_LICIT_ADESAO"), QStringLiteral("ITEM_PROC_LICIT"), QStringLiteral("ITEM_PROC_LICIT_SITUACAO"),
};

// The demo's send date of March with every file ticked: every file is written
// with records and read back by the independent reader, the run's bids end
// marked sent and the bid triggers are active again.
TEST_F(Licitacao2026Demo, TheWholeImmediateSendLoadWritesEveryFile)
{
    ASSERT_EQ(ArquivosEnvioImediato.size(), 32);
    rodada.ambiente.pathAplic = ORVEK_DADOS_TESTE("/licitacao_familia/aplic/");
    rodar(ArquivosEnvioImediato);
    EXPECT_FALSE(rodada.achados().join(QLatin1Char('\n')).contains(TDmArqs::CodigoArquivoNaoGerado));
    ASSERT_EQ(rodada.progresso.linhas.size(), ArquivosEnvioImediato.size());
    for (const auto& l : rodada.progresso.linhas) {
        SCOPED_TRACE(l.arquivo.toStdString());
        EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado);
        EXPECT_GT(l.dados.registros.toInt(), 0);
        const fbtest::LeituraIndependente leitura = fbtest::lerComLeitorIndependente(rodada.saida + l.arquivo);
        EXPECT_TRUE(leitura.ok) << leitura.erro.toStdString();
        EXPECT_TRUE(leitura.saida.contains(QStringLiteral("ROWS ") + l.dados.registros)) << leitura.saida.toStdString();
    }
    // The attachments of the new files, named by their counters and minute.
    for (const char* pdf : {"CERTP_202603_00001.PDF", "CVLIC_202603_00001.PDF", "PLICATA_202603_00004.PDF",
                            "PLICP_202603_00001.PDF", "PLICPS_202603_00001.PDF", "PLICPDOC_202603_00001.PDF"})
        EXPECT_TRUE(rodada.arquivo(QString::fromLatin1(pdf)).startsWith("%PDF-1.4")) << pdf;

    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    auto coluna = [&base](const QString& sql) -> QString {
        QStringList l;
        for (const QList<QVariant>& linha : base.Consultar(sql).linhas)
            l << TextoDoValor(linha.value(0));
        return l.join(QLatin1Char(' '));
    };
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC WHERE DB = 1 "
                                    "ORDER BY NUMLIC"))
                  .toStdString(),
              "1=S 2=S 3=- 4=S 5=S 6=S");
    EXPECT_EQ(coluna(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) || '=' || RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                                    "WHERE RDB$TRIGGER_NAME IN ('TBU_CADLIC_BLOQUEIO', 'TBU_CADLIC_BLOQUEIO_ENTIDADE', "
                                    "'TBU_CADLICITACAO_BLOQUEIO', 'TBU_CADLICITACAO') ORDER BY 1"))
                  .toStdString(),
              "TBU_CADLICITACAO=0 TBU_CADLICITACAO_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
    EXPECT_EQ(coluna(QStringLiteral("SELECT ID_DOC || '=' || NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE DB = 1 "
                                    "AND ID_DOC IN (21, 41) ORDER BY ID_DOC"))
                  .toStdString(),
              "21=CVLIC_202603_00001.PDF 41=PLICATA_202603_00004.PDF");
    EXPECT_EQ(coluna(QStringLiteral("SELECT TRIM(TABELA) || '/' || MES || '=' || ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 1 "
                                    "AND TABELA IN ('Convidado_Proc_Licit.xml', 'PARTICIPANTE_PROC_LICIT_CERTID.XML') "
                                    "ORDER BY 1"))
                  .toStdString(),
              "Convidado_Proc_Licit.xml/03=00001 PARTICIPANTE_PROC_LICIT_CERTID.XML/03=00001");
}

} // namespace
