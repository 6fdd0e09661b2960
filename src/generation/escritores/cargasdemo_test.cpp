// Every load type of the 2026 layout on the demo exercise, for each of its entities,
// with every file ticked and the demo's court folder (db/demo/aplic) and data folder
// (db/demo/dados): the checks the generation form makes before a run pass on the demo
// (no message), each dispatched file is written (or, a placeholder, only advances the
// progress), none is reported "not produced"; the run's findings are exactly those the
// demo holds on purpose; the files are read back by our reader and by the independent
// one, the run log is saved and read back, and the hash file lists each file with its MD5.
// Each case is a test of its own, so that ctest runs them side by side.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "support/mensagensteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "generation/partidageracao.h"
#include "support/cargasdemoteste.h"
#include "generation/y2026/dmarqs2026.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasdemo {

namespace {

// Files of the layout without a writer: the run reports them "not produced" (and the
// test fails once one is written, so that its line leaves the table). Every file of the
// 2026 layout has its writer now, so the table is empty.
const QSet<QString>& AindaNaoGerados()
{
    static const QSet<QString> tabela;
    return tabela;
}

struct Carga
{
    QString tipo;
    const char* mes;
    int entidade;
};

void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.tipo.toStdString() << " " << c.mes << " entidade " << c.entidade;
}

// The demo's entities (TABEMPRESA of partition 1): the city hall, the city council and
// the pension fund institute. Each load runs for each of them.
const int EntidadesDaDemo[] = {1, 2, 3};

// The name of a load's case: the load's prefix, the month of the monthly load (it runs
// in several months), the entity.
std::string NomeDoCaso(const Carga& c)
{
    const std::string prefixo = TiposCarga::Prefixo(c.tipo).chopped(1).toStdString();
    return (c.tipo == TiposCarga::CargaMensal ? prefixo + "_" + c.mes : prefixo) + "_E" + std::to_string(c.entidade);
}

// The checks of the generation form before a run of the load's entity, in the form's
// order and for the same load types (TFrmGeraAplic::verificar): false at the first that
// stops. The form passes the entity's code as its list shows it ("0002") to some checks
// and as a number to others.
bool PassaNasVerificacoesDoFormulario(IBaseGeracao& base, const Carga& carga)
{
    using namespace PartidaGeracao;
    const TAmbientePartida amb{&base, [](const QString& alias, const QString& conectivo) -> QString {
                                   return QStringLiteral(" %1 %2.DB = 1 ").arg(conectivo, alias);
                               }};
    const QString codigo = QStringLiteral("%1").arg(carga.entidade, 4, 10, QLatin1Char('0'));
    const QString entidade = QString::number(carga.entidade);
    const TParametrosCliente cliente = LerParametrosCliente(amb);
    if (!cliente.encontrado || cliente.nivelDetalha.isEmpty())
        return false;
    const QString ano = cliente.mexer;
    if (!VerificarDeducoes(amb, codigo))
        return false;
    if (carga.tipo == TiposCarga::CargaMensal && !VerificarRestosAPagar(amb, codigo))
        return false;
    if ((carga.tipo == TiposCarga::PecasPlanejamento || carga.tipo == TiposCarga::CargaInicial)
        && cliente.verificaReceitaDespesa == QLatin1String("N")) {
        const QString primeiroDia = QStringLiteral("01.01.") + ano;
        if (!ConferirReceitasDiario(amb, entidade, primeiroDia, primeiroDia)
            || !ConferirDespesasDiario(amb, entidade, primeiroDia, primeiroDia))
            return false;
    }
    if (TipoMensal(carga.tipo)) {
        const QString mes = QString::fromLatin1(carga.mes);
        return VerificarPagamentos(amb, codigo, QStringLiteral("01.") + mes + QLatin1Char('.') + ano,
                                   UltimoDiaMesTexto(mes, ano) + QLatin1Char('.') + mes + QLatin1Char('.') + ano);
    }
    return true;
}

// The findings the demo holds on purpose, by case (NomeDoCaso): code, file, row of the
// file's query (0 for the file as a whole). Any other finding of a run is a fault of the
// demo's rows, of its court folder (db/demo/aplic) or of a writer.
struct TAchadoEsperado
{
    const char* caso;
    const char* codigo;
    const char* arquivo;
    int linha;
};

const TAchadoEsperado AchadosEsperados[] = {
    // The opening journal line 1003 (the tax credits, an account of the person tag) names
    // no taxpayer: the line goes, with its error.
    {"Ini_E1", "LANCAMENTO_CONTABIL_DIARIO_TCE.0001", "LANCAMENTO_CONTABIL_DIARIO_TCE", 3},
    // March: decree 15 (the supplementary credit of the new paving line) is registered
    // without its law; commitments 101 and 102 carry invoices without a date.
    {"Mes_03_E1", "ALTERACAO_LOA.00005", "ALTERACAO_LOA", 1},
    {"Mes_03_E1", "ALTERACAO_LOA.00003", "ALTERACAO_LOA", 1},
    {"Mes_03_E1", "NOTA_FISCAL.00005", "NOTA_FISCAL", 1},
    {"Mes_03_E1", "NOTA_FISCAL.00005", "NOTA_FISCAL", 2},
    // The immediate send of 10/03 takes bids 2, 4, 5 and 6 of the city hall. Bid 2 (the
    // tomada de preços) lacks the opening documents of its kind; bids 4, 5 and 6 (rows 2
    // to 4) are past their opening and carry no opening or rectification situation, nor
    // 5 and 6 a proposal deadline, nor a commission's ordinance; bid 4 lacks the documents
    // of its homologation; the first document is of type 7, not in the court's list.
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00001", "PROC_LICIT_ABERTURA_RETIFIC", 0},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00003", "PROC_LICIT_ABERTURA_RETIFIC", 0},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00005", "PROC_LICIT_ABERTURA_RETIFIC", 0},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00008", "PROC_LICIT_ABERTURA_RETIFIC", 0},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00028", "PROC_LICIT_ABERTURA_RETIFIC", 0},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00029", "PROC_LICIT_ABERTURA_RETIFIC", 0},
    {"Ime_E1", "ACHA_SITUACAO_PUBLIC.00001", "PROC_LICIT_ABERTURA_RETIFIC", 2},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00001", "PROC_LICIT_ABERTURA_RETIFIC", 2},
    {"Ime_E1", "VALIDA_CHAVE.00002", "PROC_LICIT_ABERTURA_RETIFIC", 2},
    {"Ime_E1", "ACHA_SITUACAO_PUBLIC.00001", "PROC_LICIT_ABERTURA_RETIFIC", 3},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00001", "PROC_LICIT_ABERTURA_RETIFIC", 3},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00002", "PROC_LICIT_ABERTURA_RETIFIC", 3},
    {"Ime_E1", "VALIDA_CHAVE.00002", "PROC_LICIT_ABERTURA_RETIFIC", 3},
    {"Ime_E1", "ACHA_SITUACAO_PUBLIC.00001", "PROC_LICIT_ABERTURA_RETIFIC", 4},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00001", "PROC_LICIT_ABERTURA_RETIFIC", 4},
    {"Ime_E1", "PROC_LICIT_ABERTURA_RETIFIC.00002", "PROC_LICIT_ABERTURA_RETIFIC", 4},
    {"Ime_E1", "VALIDA_CHAVE.00002", "PROC_LICIT_ABERTURA_RETIFIC", 4},
    {"Ime_E1", "ACHA_SITUACAO_PUBLIC.00001", "PROC_LICIT_LOTE", 2},
    {"Ime_E1", "ACHA_SITUACAO_PUBLIC.00001", "CANCELAMENTO_ITEM_PROC_LICIT", 1},
    {"Ime_E1", "ACHA_SITUACAO_PUBLIC.00001", "CANCELAMENTO_PROC_LICIT_LOTE", 1},
    {"Ime_E1", "PROCESSO_LICITATORIO_SITUACAO.00011", "PROCESSO_LICITATORIO_SITUACAO", 0},
    {"Ime_E1", "PROCESSO_LICITATORIO_SITUACAO.00012", "PROCESSO_LICITATORIO_SITUACAO", 0},
    {"Ime_E1", "PROCESSO_LICITATORIO_SITUACAO.00013", "PROCESSO_LICITATORIO_SITUACAO", 0},
    {"Ime_E1", "PROCESSO_LICITATORIO_SITUACAO.00014", "PROCESSO_LICITATORIO_SITUACAO", 0},
    {"Ime_E1", "PROCESSO_LICITATORIO_SITUACAO.00015", "PROCESSO_LICITATORIO_SITUACAO", 0},
    {"Ime_E1", "PROCESSO_LICITATORIO_DOCUMENTO.00004", "PROCESSO_LICITATORIO_DOCUMENTO", 1},
    {"Ime_E1", "VALIDA_CHAVE.00002", "PROCESSO_LICITATORIO_DOCUMENTO", 1},
    // ... and so two item rows find no opening row of their bid; the parent files of the
    // guests and of the lot participation are not in this send.
    {"Ime_E1", "VALIDA_CHAVE.00002", "ITEM_PROC_LICIT", 2},
    {"Ime_E1", "VALIDA_CHAVE.00002", "ITEM_PROC_LICIT", 3},
    {"Ime_E1", "VALIDA_CHAVE.00001", "CONVIDADO_PROC_LICIT", 1},
    {"Ime_E1", "VALIDA_CHAVE.00001", "PARTICIPACAO_PROC_LICIT_LOTE", 1},
    // The servant 1002 quoted in the bid's released price survey: he is sent among the
    // suppliers (so the bidders' file finds him) with what his registration lacks.
    {"Ime_E1", "CADASTRO_GERAL.00002", "CADASTRO_GERAL", 2},
    {"Ime_E1", "CADASTRO_GERAL.00008", "CADASTRO_GERAL", 2},
    {"Ime_E1", "CADASTRO_GERAL.00009", "CADASTRO_GERAL", 2},
    {"Ime_E1", "CADASTRO_GERAL.00010", "CADASTRO_GERAL", 2},
    {"Ime_E1", "CADASTRO_GERAL.00011", "CADASTRO_GERAL", 2},
    {"Ime_E1", "CADASTRO_GERAL.00013", "CADASTRO_GERAL", 2},
    {"Ime_E1", "CADASTRO_GERAL.00015", "CADASTRO_GERAL", 2},

    // The council and the institute hold no bids: their immediate send is empty, with
    // the notices of an empty send.
    {"Ime_E2", "CONVIDADO_PROC_LICIT.00002", "CONVIDADO_PROC_LICIT", 0},
    {"Ime_E2", "PROC_LICIT_LOTE.00001", "PROC_LICIT_LOTE", 0},
    {"Ime_E2", "ITEM_PROC_LICIT.00003", "ITEM_PROC_LICIT", 0},
    {"Ime_E3", "CONVIDADO_PROC_LICIT.00002", "CONVIDADO_PROC_LICIT", 0},
    {"Ime_E3", "PROC_LICIT_LOTE.00001", "PROC_LICIT_LOTE", 0},
    {"Ime_E3", "ITEM_PROC_LICIT.00003", "ITEM_PROC_LICIT", 0},
    // Nor a budget, a planning law or an action of their own in the planning pieces: the
    // guidelines law 1262/2025 is registered under the city hall, so each LDO file of the
    // council and the institute warns of it (and the monthly LDO file too).
    {"Pla_E2", "VERIF.LEI.00011", "LDO", 0},
    {"Pla_E2", "VERIF.LEI.00011", "LDO_AMF_META_FISCAL", 0},
    {"Pla_E2", "VERIF.LEI.00011", "LDO_AMF_RENUNCIA_REC_AUMEN_DES", 0},
    {"Pla_E2", "VERIF.LEI.00011", "LDO_AMF_COMPENSACAO", 0},
    {"Pla_E2", "VERIF.LEI.00011", "LDO_ARF_PASSIVO_RISCOS", 0},
    {"Pla_E2", "LEI.00002", "LEI", 0},
    {"Pla_E2", "PREVISAO_RECEITA.00001", "PREVISAO_RECEITA", 0},
    {"Pla_E2", "PROJETO_ATIVIDADE.00001", "PROJETO_ATIVIDADE", 0},
    {"Pla_E3", "VERIF.LEI.00011", "LDO", 0},
    {"Pla_E3", "VERIF.LEI.00011", "LDO_AMF_META_FISCAL", 0},
    {"Pla_E3", "VERIF.LEI.00011", "LDO_AMF_RENUNCIA_REC_AUMEN_DES", 0},
    {"Pla_E3", "VERIF.LEI.00011", "LDO_AMF_COMPENSACAO", 0},
    {"Pla_E3", "VERIF.LEI.00011", "LDO_ARF_PASSIVO_RISCOS", 0},
    {"Pla_E3", "LEI.00002", "LEI", 0},
    {"Pla_E3", "PREVISAO_RECEITA.00001", "PREVISAO_RECEITA", 0},
    {"Pla_E3", "PROJETO_ATIVIDADE.00001", "PROJETO_ATIVIDADE", 0},
    {"Mes_01_E2", "VERIF.LEI.00011", "LDO", 0},
    {"Mes_03_E2", "VERIF.LEI.00011", "LDO", 0},
    {"Mes_06_E2", "VERIF.LEI.00011", "LDO", 0},
    {"Mes_12_E2", "VERIF.LEI.00011", "LDO", 0},
    {"Mes_01_E3", "VERIF.LEI.00011", "LDO", 0},
    {"Mes_03_E3", "VERIF.LEI.00011", "LDO", 0},
    {"Mes_06_E3", "VERIF.LEI.00011", "LDO", 0},
    {"Mes_12_E3", "VERIF.LEI.00011", "LDO", 0},
    // The council's municipal council rests on law 00045, registered under the city hall.
    {"Pat_E2", "VERIF.LEI.00011", "CONSELHO_MUNICIPAL", 0},
    // The March apostille is the city hall's: the files of the council and the institute
    // have no row and warn to relate the apostille's PDF.
    {"Con_E2", "CONTRATO_APOSTILAMENTO.00002", "CONTRATO_APOSTILAMENTO", 0},
    {"Con_E3", "CONTRATO_APOSTILAMENTO.00002", "CONTRATO_APOSTILAMENTO", 0},
    // The closing entries of the exercise are the city hall's alone.
    {"Enc_E2", "MOVIMENTO_CONTA_CONTABIL_ZOVEV.00001", "MOVIMENTO_CONTA_CONTABIL_ZOVEV", 0},
    {"Enc_E3", "MOVIMENTO_CONTA_CONTABIL_ZOVEV.00001", "MOVIMENTO_CONTA_CONTABIL_ZOVEV", 0},
};

QStringList AchadosEsperadosDoCaso(const std::string& caso)
{
    QStringList r;
    for (const TAchadoEsperado& a : AchadosEsperados)
        if (caso == a.caso)
            r << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(a.codigo), QString::fromUtf8(a.arquivo)).arg(a.linha);
    r.sort();
    return r;
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CargasDemo2026 : public ::testing::TestWithParam<Carga>
{
protected:
    // Loads run one after the other on one demo database, as an accountant would.
    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fb::Attachment att(db->params());
        fbtest::applyDemoScripts(att, 2026);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static fbtest::TempDatabase* db;
};

fbtest::TempDatabase* CargasDemo2026::db = nullptr;

TEST_P(CargasDemo2026, EveryTickedFileIsWrittenAndReadBack)
{
    const Carga carga = GetParam();
    {
        // the cases run for every entity of the demo, and for no other
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        QStringList daDemo, dosCasos;
        for (const QVariantList& l :
             base.Consultar(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE DB = 1 ORDER BY EMPRESA")).linhas)
            daDemo << TextoDoValor(l.value(0));
        for (int e : EntidadesDaDemo)
            dosCasos << QString::number(e);
        ASSERT_EQ(daDemo, dosCasos);
    }
    const QList<TItemDespacho> itens = Ano2026().despacho.value(carga.tipo);
    ASSERT_FALSE(itens.isEmpty());
    QStringList tags;
    for (const TItemDespacho& i : itens)
        tags << i.tag;

    {
        // the form would stop before the run, with its message
        MensagemRecorder mensagens;
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        EXPECT_TRUE(PassaNasVerificacoesDoFormulario(base, carga));
        EXPECT_EQ(mensagens.textos().join(QStringLiteral("\n---\n")).toStdString(), "");
    }

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    // The court's reference tables, as the installation keeps them beside the program.
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    // The exercise's data folder as the demo installation fills it (scripts/demo-db.sh).
    QTemporaryDir dados;
    ASSERT_TRUE(dados.isValid());
    const QDir modelos(ORVEK_FONTE("/db/demo/dados"));
    for (const QString& n : modelos.entryList({QStringLiteral("*.XML")}, QDir::Files)) {
        QFile f(dados.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ler(modelos.filePath(n)).replace("@ANO@", "2026"));
    }
    ASSERT_TRUE(QDir(dados.path()).mkdir(QStringLiteral("Notas")));
    for (const QString& n : QDir(modelos.filePath(QStringLiteral("Notas"))).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(modelos.filePath(QStringLiteral("Notas/") + n), dados.filePath(QStringLiteral("Notas/") + n)));
    rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{carga.tipo, QString::number(carga.entidade), QString::fromLatin1(carga.mes), tags};
    p.particao = 1;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    p.valores.insert(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
    if (carga.tipo == TiposCarga::EnvioImediato)
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
    rodada.rodar<TAnoDoValor<Ano2026>>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    // The checks every year's load passes (tests/support/cargasdemoteste.h); in 2026 no file of
    // a load's list is left out but those the run has no place for, even with files without
    // records asked for: the goals' and objectives' follow-ups outside December, the PPA
    // execution outside April, August and December, and the units' budget breakdown in a run
    // of the city council (the demo's entity 2).
    const cargasdemo::TArquivosDaCarga arquivos = cargasdemo::ConferirCarga(rodada, itens, AindaNaoGerados().values());
    QStringList semLugar;
    const QString mes = QString::fromLatin1(carga.mes);
    if (carga.tipo == TiposCarga::PecasPlanejamento && carga.entidade == 2)
        semLugar << QStringLiteral("LOA_UG_DETALHE");
    if ((carga.tipo == TiposCarga::PecasPlanejamento || carga.tipo == TiposCarga::CargaMensal) && mes != QLatin1String("12"))
        semLugar << QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM") << QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM");
    if (carga.tipo == TiposCarga::CargaMensal
        && !QStringList({QStringLiteral("04"), QStringLiteral("08"), QStringLiteral("12")}).contains(mes))
        semLugar << QStringLiteral("PPA_EXECUCAO");
    QStringList deixados = arquivos.semArquivo;
    deixados.sort();
    semLugar.sort();
    EXPECT_EQ(deixados.join(QLatin1Char(' ')).toStdString(), semLugar.join(QLatin1Char(' ')).toStdString());
    // December of the city hall has movements of its own (db/demo/exercicio/390_dezembro.sql):
    // three commitments, an annulment, four liquidations, a reversal, four payments and two
    // invoices, whose PDFs the run leaves beside its files as the data folder holds them.
    if (carga.tipo == TiposCarga::CargaMensal && QByteArray(carga.mes) == "12" && carga.entidade == 1) {
        const struct
        {
            const char* arquivo;
            int linhas;
        } movimentos[] = {{"EMPENHO.XML", 3},
                          {"ANULACAO_EMPENHO.XML", 1},
                          {"LIQUIDACAO_EMPENHO.XML", 4},
                          {"ANULACAO_LIQUIDACAO_EMPENHO.XML", 1},
                          {"PAGAMENTO_EMPENHO.XML", 4},
                          {"NOTA_FISCAL.XML", 2}};
        for (const auto& mv : movimentos)
            EXPECT_EQ(ler(rodada.saida + QString::fromLatin1(mv.arquivo)).count("<ROW "), mv.linhas) << mv.arquivo;
        for (const char* pdf : {"NTFS3901.pdf", "NTFS3902.pdf"}) {
            const QByteArray original = ler(ORVEK_FONTE("/db/demo/dados/Notas/") + QString::fromLatin1(pdf));
            EXPECT_FALSE(original.isEmpty()) << pdf;
            EXPECT_EQ(ler(rodada.saida + QString::fromLatin1(pdf)), original) << pdf;
        }
    }
    // The run log, saved and read back record by record.
    const QString caminhoLog = pasta.filePath(QStringLiteral("log.json"));
    rodada.log.Salvar(caminhoLog);
    const QJsonArray lidos = QJsonDocument::fromJson(ler(caminhoLog)).array();
    const QList<TRegistroLog>& registros = rodada.log.Registros();
    ASSERT_EQ(lidos.size(), registros.size());
    for (int i = 0; i < registros.size(); ++i) {
        const QJsonObject o = lidos.at(i).toObject();
        EXPECT_EQ(o.value(QStringLiteral("erro")).toString(), registros.at(i).erro);
        EXPECT_EQ(o.value(QStringLiteral("Arquivo")).toString(), registros.at(i).Arquivo);
        EXPECT_EQ(o.value(QStringLiteral("linha")).toInt(), registros.at(i).linha);
        EXPECT_EQ(o.value(QStringLiteral("problema")).toString(), registros.at(i).problema);
    }

    // Only the findings the demo holds on purpose.
    QStringList achados;
    QString textos;
    for (const TRegistroLog& r : registros) {
        achados << QStringLiteral("%1 %2 %3").arg(r.erro, r.Arquivo).arg(r.linha);
        textos += QStringLiteral("%1 %2 %3 %4: %5\n").arg(r.erro, r.Arquivo).arg(r.linha).arg(r.tipo, r.problema);
    }
    achados.sort();
    EXPECT_EQ(achados.join(QLatin1Char('\n')).toStdString(),
              AchadosEsperadosDoCaso(NomeDoCaso(carga)).join(QLatin1Char('\n')).toStdString())
        << textos.toStdString();
}

// Every load of the layout, each for every entity of the demo.
std::vector<Carga> CargasDaDemo()
{
    const Carga cargas[] = {{TiposCarga::PecasPlanejamento, "00", 0},  {TiposCarga::CargaInicial, "01", 0},
                            {TiposCarga::CargaMensal, "01", 0},        {TiposCarga::CargaMensal, "03", 0},
                            {TiposCarga::CargaMensal, "06", 0},        {TiposCarga::CargaMensal, "12", 0},
                            {TiposCarga::DecretoLegislativo, "00", 0}, {TiposCarga::EspecialGoverno, "00", 0},
                            {TiposCarga::EspecialPpa, "00", 0},        {TiposCarga::EspecialLdo, "00", 0},
                            {TiposCarga::EspecialLoa, "00", 0},        {TiposCarga::EnvioImediato, "03", 0},
                            {TiposCarga::ContratoConvenio, "03", 0},   {TiposCarga::Patrimonio, "04", 0},
                            {TiposCarga::Encerramento, "13", 0}};
    std::vector<Carga> todas;
    for (const Carga& c : cargas)
        for (int e : EntidadesDaDemo)
            todas.push_back({c.tipo, c.mes, e});
    return todas;
}

INSTANTIATE_TEST_SUITE_P(TodasAsCargas, CargasDemo2026, ::testing::ValuesIn(CargasDaDemo()),
                         [](const ::testing::TestParamInfo<Carga>& i) { return NomeDoCaso(i.param); });

} // namespace

} // namespace teste_cargasdemo
