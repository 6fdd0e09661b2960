// The acts files of the 2026 layout end to end on a real database: each load
// that writes them (planning, initial, monthly, assets and the special loads)
// runs on the family's fixture; its files equal hand-written goldens, its PDFs
// lie beside them byte for byte (from the BLOBs or the stand-in file service),
// its findings are as listed, and the independent reader reads every file.
#include "support/ambienteteste.h"
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "support/servicoarquivosteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_atos {

namespace {

using familiabase::Ler;

// The fixture's PDFs: "%PDF-1.4", a line naming the act, "%%EOF".
QByteArray pdf(const char* ato)
{
    return QByteArray("%PDF-1.4\n% ") + ato + "\n%%EOF\n";
}

struct Pdf
{
    const char* nome;
    QByteArray bytes;
};

struct Carga
{
    const char* nome; // test name and golden folder
    QString tipo;     // TIPOARQ
    const char* entidade;
    const char* mes;
    const char* dia;
    QStringList arquivos;  // selected files (each has a golden)
    bool servidorArquivos; // the run takes attachments from the file service
    QList<Pdf> pdfs;       // every PDF the run writes
    QStringList achados;   // "code|kind|file|line|problem", in run order
};

void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.nome;
}

const QString Servico = QStringLiteral("LEI.XML - Utilizando Servidor de Arquivos");

const QList<Carga>& Cargas()
{
    static const QList<Carga> cargas = {
        {"planejamento",
         TiposCarga::PecasPlanejamento,
         "0",
         "00",
         "00",
         {"DOCUMENTO_DIVERSO", "LEI", "LEI_ALTERADA"},
         false,
         {{"DOC_PLAN_001.PDF", pdf("PLANEJAMENTO 001")},
          {"LEI_202600_00001.PDF", pdf("LEI 10/2026")},
          {"LDO_2026.PDF", pdf("LDO 2026")},
          // the law registered twice: the PDF of its first row
          {"LEI_202600_00003.PDF", pdf("LOA 2026 primeira")}},
         {"LEI.00001|E|LEI|0|Existe mais de uma Lei com essa natureza ('06') em seus Registros. '3' Registros "
          "Duplicados, verifique!",
          "LEI.00003|E|LEI|5|Data da Aprovação da Lei n.º 00003 não informado",
          "LEI.00004|E|LEI|5|Data da Publicação da Lei n.º 00003 não informado",
          "LEI.00005|E|LEI|5|Veiculo de Comunicação n.º 00003 não informado"}},
        {"inicial",
         TiposCarga::CargaInicial,
         "1",
         "00",
         "00",
         {"DOCUMENTO_DIVERSO", "LEI"},
         false,
         {{"DOC_INI_01.PDF", pdf("CARGA INICIAL 01")}, {"LEI_5_2024.PDF", pdf("LEI 5/2024")}},
         {}},
        {"mensal",
         TiposCarga::CargaMensal,
         "1",
         "03",
         "31",
         {"DECRETO", "DOCUMENTO_DIVERSO", "DOCUMENTO_DIVERSO_PUBLICACAO", "LEI", "LEI_ALTERADA", "PROCESSO_LICITATORIO_LIMITES"},
         true,
         {{"DECRETO_8_2026.PDF", pdf("DECRETO 8/2026")},
          {"REL_BIM_1_2026.PDF", pdf("RELATORIO 108")},
          {"PUB_REL_108.PDF", pdf("PUBLICACAO 108")},
          {"PUB_ATA_05.PDF", pdf("PUBLICACAO ATA 05 (servico)")},
          {"LEI_202603_00001.PDF", pdf("LEI 20/2026")},
          {"LEI_202603_00002.PDF", pdf("LEI 21/2026 (servico)")}},
         {"VERIF.LEI.00011|A|DECRETO|0|Lei Não Registrada: 12 Ano: 2025 Tipo: ",
          "DECRETO.00001|E|DECRETO|1|O conteúdo do campo \"DECR_VeicComunicacao\" (\"\") é obrigatório e deve estar "
          "preenchido com um valor válido",
          "LEI.00006|E|LEI|3|API. Não retornou o pdf da lei n.º 00022 Lei n.º 00022",
          "LEI.00006|E|LEI|4|API. Falha ao recuperar o pdf: \"tempo esgotado\"! Lei n.º 00023", "LEI.00007|A|LEI|4|" + Servico,
          "DOCUMENTO_DIVERSO.00001|E|DOCUMENTO_DIVERSO|2|API. Não retornou o pdf do documento n.º ATA-05 Documento "
          "n.º ATA-05",
          "DOCUMENTO_DIVERSO.00002|A|DOCUMENTO_DIVERSO|2|DOCUMENTO_DIVERSO.XML - Utilizando Servidor de Arquivos",
          "DOCUMENTO_DIVERSO_PUBLICACAO.00002|A|DOCUMENTO_DIVERSO_PUBLICACAO|2|DOCUMENTO_DIVERSO_PUBLICACAO.XML - "
          "Utilizando Servidor de Arquivos"}},
        {"patrimonio",
         TiposCarga::Patrimonio,
         "1",
         "03",
         "31",
         {"CONSELHO_MUNICIPAL", "DECRETO", "DOCUMENTO_DIVERSO"},
         true,
         {{"DECR_15_2026.PDF", pdf("DECRETO 15/2026")}, {"INVENTARIO_2026.PDF", pdf("INVENTARIO 2026")}},
         {"VERIF.LEI.00011|A|CONSELHO_MUNICIPAL|0|Lei Não Registrada: 14 Ano: 2026 Tipo: ",
          "VERIF.LEI.00005|E|CONSELHO_MUNICIPAL|3|Lei/Ano não pode ser vazio",
          "DECRETO.00001|E|DECRETO|2|O conteúdo do campo \"DECR_VeicComunicacao\" (\"\") é obrigatório e deve estar "
          "preenchido com um valor válido",
          "DECRETO.00004|E|DECRETO|2|O nome do arquivo PDF \"DECRETO_16_2026_REMANEJAMENTO.PDF\" tem mais de 21 "
          "caracteres e não cabe no arquivo. Decreto n.º 16",
          "DECRETO.00003|A|DECRETO|2|DECRETO.XML - Utilizando Servidor de Arquivos"}},
        {"ppa",
         TiposCarga::EspecialPpa,
         "1",
         "00",
         "00",
         {"DOCUMENTO_DIVERSO"},
         false,
         {{"PPA_2026_2029.PDF", pdf("PPA 2026-2029")}},
         {}},
        {"ldo", TiposCarga::EspecialLdo, "1", "00", "00", {"DOCUMENTO_DIVERSO"}, false, {{"LDO_2027.PDF", pdf("LDO 2027")}}, {}},
        {"loa", TiposCarga::EspecialLoa, "1", "00", "00", {"DOCUMENTO_DIVERSO"}, false, {{"LOA_2027.PDF", pdf("LOA 2027")}}, {}},
        {"governo",
         TiposCarga::EspecialGoverno,
         "1",
         "00",
         "00",
         {"DOCUMENTO_DIVERSO"},
         false,
         {{"CONTAS_GOV_2025.PDF", pdf("CONTAS DE GOVERNO 2025")}},
         {}},
        {"decreto_legislativo",
         TiposCarga::DecretoLegislativo,
         "1",
         "00",
         "00",
         {"DECRETO_LEGISLATIVO", "DOCUMENTO_DIVERSO"},
         false,
         {{"DECLEG_01_2025.PDF", pdf("DECRETO LEGISLATIVO 1/2025")}},
         {}},
    };
    return cargas;
}

class Atos2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(ORVEK_DADOS_TESTE("/atos/atos.sql"));
        servico.Arquivo(900, pdf("LDO 2026 (servico)"));
        servico.Arquivo(901, pdf("LEI 21/2026 (servico)"));
        servico.SemArquivo(902);
        servico.Falha(903, QStringLiteral("tempo esgotado"));
        servico.Arquivo(904, pdf("DECRETO 16/2026 (servico)"));
        servico.SemArquivo(906);
        servico.Arquivo(907, pdf("PUBLICACAO ATA 05 (servico)"));
    }

    // One run of the 2026 module on partition 3 with the given files selected.
    void rodar(const Carga& c)
    {
        if (c.servidorArquivos)
            executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) "
                                    "VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
        rodada.ambiente.baixarArquivo = servico.Baixar();
        fbtest::PedidoGeracao p{c.tipo, QString::fromLatin1(c.entidade), QString::fromLatin1(c.mes), c.arquivos};
        p.dia = QString::fromLatin1(c.dia);
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(c.nome));
        saida = rodada.saida;
    }

    QStringList achados() const { return rodada.achados(); }

    TLogGeracao& log = rodada.log;
    TServicoArquivosTeste servico;
};

class Atos2026Carga : public Atos2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(Atos2026Carga, WritesTheGoldenFilesAndPdfs)
{
    const Carga& c = GetParam();
    rodar(c);
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(), c.achados.join(QLatin1Char('\n')).toStdString());

    QStringList esperados;
    for (const QString& a : c.arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray gabarito
            = Ler(ORVEK_DADOS_TESTE("/atos/") + QString::fromLatin1(c.nome) + QLatin1Char('/') + a + QStringLiteral(".XML"));
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(Ler(saida + a + QStringLiteral(".XML")).toStdString(), gabarito.toStdString());
        esperados << a + QStringLiteral(".XML");
    }
    QMap<QString, QByteArray> pdfs;
    for (const Pdf& p : c.pdfs)
        pdfs.insert(QString::fromLatin1(p.nome), p.bytes);
    // Nothing else in the folder: no PDF of another row, partition or entity, no temporary file.
    familiabase::ConferirPasta(saida, pdfs, esperados);
}

INSTANTIATE_TEST_SUITE_P(Cargas, Atos2026Carga, ::testing::ValuesIn(Cargas()), familiabase::PeloNome());

// Variants of the fixture, each run for one file: what the file holds (rows
// counted, rows it must hold) and the codes of the findings.
using familiabase::Variante;

class Atos2026Variante : public Atos2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(Atos2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    alterar(v.sql);
    const Carga c{v.nome, v.tipo, v.entidade, v.mes, "31", {QString::fromLatin1(v.arquivo)}, false, {}, {}};
    rodar(c);
    conferirArquivo(QString::fromLatin1(v.arquivo), v.linhas, v.contem);
    conferirCodigos(v.codigos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Atos2026Variante,
    ::testing::Values(
        // Level E lists the council's decree 9, whose only movement is a "5-" with
        // indicator 7 (level M leaves it out: decree 7 alone).
        Variante{"decreeLevelE",
                 "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'E' WHERE DB = 3",
                 TiposCarga::CargaMensal,
                 "2",
                 "03",
                 "DECRETO",
                 2,
                 {R"(<ROW DECR_Numero="00009/2026" LEI_Numero="00012/2025" DECR_Data="20/03/2026" )"
                  R"(DECR_NomeArqPDF="DECR_202603_00009.PDF" DECR_DataPublicacao="20/03/2026" )"
                  R"(DECR_AdicionaCreditoOrcamento="N"/>)"},
                 {"VERIF.LEI.00011", "DECRETO.00001", "VERIF.LEI.00011", "DECRETO.00001"}},
        Variante{"decreeLevelM",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "2",
                 "03",
                 "DECRETO",
                 1,
                 {R"(<ROW DECR_Numero="00007/2026" LEI_Numero="00012/2025" DECR_Data="05/03/2026" )"
                  R"(DECR_NomeArqPDF="DECR_202603_00007.PDF" DECR_DataPublicacao="05/03/2026" )"
                  R"(DECR_AdicionaCreditoOrcamento="S" DECR_ValorCreditoAdicional="1500.50"/>)"},
                 {"VERIF.LEI.00011", "DECRETO.00001"}},
        // Every entity: decree 7 once per entity whose lines it moves.
        Variante{"decreeTwoEntities",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "0",
                 "03",
                 "DECRETO",
                 3,
                 {R"(<ROW DECR_Numero="00007/2026" LEI_Numero="00012/2025" DECR_Data="05/03/2026" )"
                  R"(DECR_NomeArqPDF="DECR_202603_00007.PDF")"},
                 {"VERIF.LEI.00011", "DECRETO.00001", "VERIF.LEI.00011", "DECRETO.00001"}},
        // A decree without any budget law: an empty law reference and its finding.
        Variante{"decreeWithoutLaw",
                 "UPDATE PARAMORC SET LEI = NULL WHERE DB = 3",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "DECRETO",
                 2,
                 {R"(<ROW DECR_Numero="00007/2026" DECR_Data="05/03/2026" )"},
                 {"VERIF.LEI.00001", "DECRETO.00001"}},
        // The council's laws alone: its nature 06 law registered twice is one row of
        // the file, while the duplicate-nature check counts the nature's rows of
        // every entity of the partition (the mayor's law 11 and the council's two).
        Variante{"planningOneEntity",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "2",
                 "00",
                 "LEI",
                 1,
                 {R"(LEI_NomeArqPDF="LEI_202600_00001.PDF")"},
                 {"LEI.00001", "LEI.00003", "LEI.00004", "LEI.00005"}},
        // A law whose court PDF name leads out of the run's folder: an error of its row,
        // and the row names no PDF (the run wrote none under that name).
        Variante{"lawPdfNameRefused",
                 "UPDATE ZOVEV_LEI SET NOME_ARQDIGITAL_TCE = '../LEI_20.PDF' WHERE LEI_NUMERO = '00020'",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "LEI",
                 4,
                 {R"(<ROW LEI_Numero="00020/2026" LEI_EsferaOrigem="3" LEI_Natureza="5" LEI_DataAprovacao="02/03/2026" )"
                  R"(LEI_Altera="N" LEI_DataPublicacao="04/03/2026" LEI_VeicComunicacao="DIÁRIO OFICIAL DE CONTAS"/>)"},
                 // without the file service the other laws of the month raise nothing: the refusal alone,
                 // under the refused name's own code (LEI.00006 is a download the service did not give)
                 {"LEI.00008"}},
        // A court PDF name longer than the 20 characters of LEI_NomeArqPDF: refused alike, the
        // row without a name (a cut one would name a file the folder does not hold).
        Variante{"lawPdfNameTooLong",
                 "UPDATE ZOVEV_LEI SET NOME_ARQDIGITAL_TCE = 'LEI_00020_2026_ORCAMENTO.PDF' WHERE LEI_NUMERO = '00020'",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "LEI",
                 4,
                 {R"(<ROW LEI_Numero="00020/2026" LEI_EsferaOrigem="3" LEI_Natureza="5" LEI_DataAprovacao="02/03/2026" )"
                  R"(LEI_Altera="N" LEI_DataPublicacao="04/03/2026" LEI_VeicComunicacao="DIÁRIO OFICIAL DE CONTAS"/>)"},
                 {"LEI.00008"}},
        // No law registered in January: LEI.00002 and no file.
        Variante{
            "planningWithoutLaws", "DELETE FROM ZOVEV_LEI", TiposCarga::PecasPlanejamento, "1", "00", "LEI", -1, {}, {"LEI.00002"}},
        // The council's bid limits: its own law, which the first row of every entity would hide.
        Variante{"bidLimitsOfTheEntity",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "2",
                 "03",
                 "PROCESSO_LICITATORIO_LIMITES",
                 1,
                 {R"(<ROW Lei_Numero="00010/2026" PLICLIM_ObraConvite="660000.00")"},
                 {}},
        // No law with limits: no record.
        Variante{"noBidLimits",
                 "UPDATE ZOVEV_LEI SET LIMLIC_COD = NULL",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "PROCESSO_LICITATORIO_LIMITES",
                 -1,
                 {},
                 {}},
        // The closing load's document has competence 13; a publication dated only in the
        // second date column carries that date.
        Variante{"closingPublication",
                 nullptr,
                 TiposCarga::Encerramento,
                 "1",
                 "13",
                 "DOCUMENTO_DIVERSO_PUBLICACAO",
                 1,
                 {R"(<ROW DD_Exercicio="2026" DD_MesCompetencia="13" DD_Numero="BAL-2026" LCPUBL_Codigo="2" )"
                  R"(DDP_TipoPublicacao="1" DDP_DataPublicacao="30/01/2027" DDP_LocalPublicacao="JORNAL A GAZETA" )"
                  R"(DDP_NomeArqPDF="PUB_BALANCO.PDF"/>)"},
                 {}},
        // The assets load of March lists
        // only its own documents' publications.
        Variante{"assetsPublications", nullptr, TiposCarga::Patrimonio, "1", "03", "DOCUMENTO_DIVERSO_PUBLICACAO", -1, {}, {}}),
    familiabase::PeloNome());

// The demo exercise: every load that writes acts files writes each of them with rows.
using Atos2026Demo = familiabase::Demo2026;

TEST_F(Atos2026Demo, EveryLoadWritesItsActsFilesWithRows)
{
    struct
    {
        QString tipo;
        const char* mes;
        QStringList arquivos;
    } cargas[] = {
        {TiposCarga::PecasPlanejamento, "00", {"LEI", "DOCUMENTO_DIVERSO"}},
        {TiposCarga::CargaInicial, "00", {"DOCUMENTO_DIVERSO"}},
        {TiposCarga::CargaMensal, "03", {"LEI", "LEI_ALTERADA", "DECRETO", "DOCUMENTO_DIVERSO", "DOCUMENTO_DIVERSO_PUBLICACAO"}},
        {TiposCarga::CargaMensal, "02", {"PROCESSO_LICITATORIO_LIMITES"}},
        {TiposCarga::Patrimonio, "03", {"LEI", "DECRETO", "CONSELHO_MUNICIPAL", "DOCUMENTO_DIVERSO"}},
        {TiposCarga::EspecialPpa, "00", {"DOCUMENTO_DIVERSO"}},
        {TiposCarga::EspecialLdo, "00", {"DOCUMENTO_DIVERSO"}},
        {TiposCarga::EspecialLoa, "00", {"DOCUMENTO_DIVERSO"}},
        {TiposCarga::EspecialGoverno, "00", {"DOCUMENTO_DIVERSO"}},
        {TiposCarga::DecretoLegislativo, "00", {"DECRETO_LEGISLATIVO", "DOCUMENTO_DIVERSO"}},
    };
    int n = 0;
    for (const auto& c : cargas) {
        SCOPED_TRACE(c.tipo.toStdString());
        fbtest::RodadaGeracao rodadaCarga;
        fbtest::PedidoGeracao p{c.tipo, QStringLiteral("1"), QString::fromLatin1(c.mes), c.arquivos};
        p.particao = 1;
        rodadaCarga.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::number(++n));
        const QString saidaCarga = rodadaCarga.saida;
        for (const QString& a : c.arquivos) {
            SCOPED_TRACE(a.toStdString());
            EXPECT_GE(Ler(saidaCarga + a + QStringLiteral(".XML")).count("<ROW "), 1);
        }
        // Every PDF the files name from a stored name is beside them, a PDF from its first bytes.
        for (const QString& f : QDir(saidaCarga).entryList({QStringLiteral("*.PDF")}, QDir::Files))
            EXPECT_TRUE(Ler(saidaCarga + f).startsWith("%PDF-1.4")) << f.toStdString();
    }
}

// A law's refused PDF name: its text names the name and the law, under the title and hint of
// its own code, and no PDF is written for it.
TEST_F(Atos2026, ALawsRefusedPdfNameIsItsOwnFinding)
{
    alterar("UPDATE ZOVEV_LEI SET NOME_ARQDIGITAL_TCE = 'LEI_00020_2026_ORCAMENTO.PDF' WHERE LEI_NUMERO = '00020'");
    const Carga c{"leiNomeLongo", TiposCarga::CargaMensal, "1", "03", "31", {QStringLiteral("LEI")}, false, {}, {}};
    rodar(c);
    EXPECT_EQ(achados(), QStringList({QStringLiteral("LEI.00008|E|LEI|1|O nome do arquivo PDF \"LEI_00020_2026_ORCAMENTO.PDF\" "
                                                     "tem mais de 20 caracteres e não cabe no arquivo. Lei n.º 00020")}));
    QStringList titulos;
    for (const TRegistroLog& r : log.Registros())
        titulos << r.descricao + QLatin1Char('|') + r.solucao;
    EXPECT_EQ(titulos,
              QStringList({QStringLiteral("Nome do Arquivo PDF|Corrija o nome do arquivo PDF no cadastro do registro.")}));
    EXPECT_FALSE(QFileInfo::exists(saida + QStringLiteral("LEI_00020_2026_ORCAMENTO.PDF")));
}

// Every finding of the family carries its title and hint.
TEST_F(Atos2026, FindingsCarryTheirTitlesAndHints)
{
    const QMap<QString, QString> esperado = {
        {"LEI.00001", "Lei|Configurações > 01.00 LEI > Natureza da Lei "},
        {"LEI.00003", "Lei|Configurações > 01.00 LEI > Data da LEI"},
        {"LEI.00004", "Lei|Configurações > 01.00 LEI > Data da Publicação"},
        {"LEI.00005", "Lei|Configurações > 01.00 LEI > Local da Publicação"},
        {"LEI.00006", "Lei|Configurações de Integrações"},
        {"LEI.00007", "Lei|Informativo"},
        {"DECRETO.00001", "Local da Publicação|Módulo Orçamento > Parâmetros > Orçamentário > Campo Local da Publicação"},
        {"DECRETO.00003", "Decreto|Informativo"},
        // the over-long name, a code of its own: where the name is kept
        {"DECRETO.00004", "Nome do Arquivo PDF|Corrija o nome do arquivo PDF no cadastro do registro."},
        {"DOCUMENTO_DIVERSO.00001", "DOCUMENTO_DIVERSO|Configurações de Integrações"},
        {"DOCUMENTO_DIVERSO.00002", "DOCUMENTO_DIVERSO|Informativo"},
        {"DOCUMENTO_DIVERSO_PUBLICACAO.00002", "DOCUMENTO_DIVERSO_PUBLICACAO|Informativo"},
        {"VERIF.LEI.00005", "Verificar Lei|LANÇTO MANUAL > 05.00 - Conselho Municipal > 05.01 Cadastro > Campo Lei e Ano"},
    };
    QMap<QString, QString> obtido;
    for (const Carga& c : Cargas()) {
        if (QByteArray(c.nome) != "planejamento" && QByteArray(c.nome) != "mensal" && QByteArray(c.nome) != "patrimonio")
            continue;
        rodar(c);
        for (const TRegistroLog& r : log.Registros())
            if (r.erro != QLatin1String("VERIF.LEI.00011"))
                obtido.insert(r.erro, r.descricao + QLatin1Char('|') + r.solucao);
    }
    EXPECT_EQ(obtido, esperado);
}

// The packets are read back by the independent reader when it is at hand
// (the one the build compiled, or ORVEK_PKTDUMP).
TEST_F(Atos2026, IndependentReaderReadsEveryFile)
{
    const QString leitor = fbtest::leitorIndependente();
    if (leitor.isEmpty() || !QFile::exists(leitor))
        ORVEK_FALTA_NO_AMBIENTE("independent packet reader not built");
    for (const Carga& c : Cargas()) {
        rodar(c);
        for (const QString& a : c.arquivos) {
            SCOPED_TRACE(std::string(c.nome) + "/" + a.toStdString());
            QProcess p;
            p.start(leitor, {saida + a + QStringLiteral(".XML")});
            ASSERT_TRUE(p.waitForFinished(30000));
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            EXPECT_TRUE(p.readAllStandardOutput().contains("ROWS ")) << "no rows read";
        }
        if (c.servidorArquivos)
            executar(QStringLiteral("DELETE FROM INTEGRACAO"));
    }
}

} // namespace

} // namespace teste_atos
