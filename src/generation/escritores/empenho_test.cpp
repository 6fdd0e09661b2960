// The expenditure files of the monthly load on a real database: a fixture month
// (March 2026, partition 3, with a council entity and a second partition sharing
// its keys) writes the fourteen files byte for byte as the court's layouts give
// them, raises its findings, and every option changes what it must.
#include "support/ambienteteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/linhaspacoteteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/empenho_comum.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/script.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_empenho {

namespace {

// In the order the monthly load calls them.
const QStringList Arquivos = {"ANULACAO_EMPENHO",
                              "ANULACAO_ESTORNO_DESC_LIQ_PAGO",
                              "ANULACAO_ESTORNO_DESC_LIQUIDAD",
                              "ANULACAO_LIQUIDACAO_EMPENHO",
                              "ANULACAO_PAGAMENTO_EMPENHO",
                              "EMPENHO",
                              "DESCONTO_LIQUIDADO",
                              "DESCONTO_LIQUIDADO_PAGO",
                              "EMPENHO_OBRA_PROJETO",
                              "ITEM_LIQUIDACAO_EMPENHO",
                              "LIQUIDACAO_EMPENHO",
                              "PAGAMENTO_EMPENHO",
                              "PAGAMENTO_EMPENHO_DOCUMENTO",
                              "PAGAMENTO_EMPENHO_LIQUIDACAO"};

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TPoliticaAno politica()
{
    TPoliticaAno p;
    p.ano = 2026;
    p.filtraParticao = true;
    return p;
}

TTabelaDespacho despacho()
{
    QList<TItemDespacho> itens;
    for (const QString& a : Arquivos)
        itens << TItemDespacho{a, false};
    // The invoices and the receipts, run only where a case selects them.
    itens << TItemDespacho{QStringLiteral("NOTA_FISCAL"), false};
    itens << TItemDespacho{QStringLiteral("RECIBO_PAGTO_EVENTUAL"), false};
    itens << TItemDespacho{QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL"), false};
    return {{TiposCarga::CargaMensal, itens}};
}

// The program's database, keeping the text of every query read whole (the look-ups) and of
// every query read row by row (the files' own).
class TBaseQueAnota : public TBaseGeracaoFb
{
public:
    TBaseQueAnota(fb::Attachment& conexao, QStringList& consultas, QStringList& percorridas)
        : TBaseGeracaoFb(conexao), m_consultas(consultas), m_percorridas(percorridas)
    {
    }
    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        m_consultas << sql;
        return TBaseGeracaoFb::Consultar(sql, parametros);
    }
    std::unique_ptr<ICursorConsulta> Percorrer(const QString& sql, const QVariantList& parametros = {}) override
    {
        m_percorridas << sql;
        return TBaseGeracaoFb::Percorrer(sql, parametros);
    }

private:
    QStringList& m_consultas;
    QStringList& m_percorridas;
};

class ExpenditureFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    void carregar(const QString& script)
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/empenho/") + script);
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    // The commitments' file after the statements `sql`; with `empatam` the month's supplier (100)
    // registered again, alike, so that every commitment's rows tie (the query's joins and
    // DISTINCT read them).
    void rodarEmpenhos(const QStringList& sql, bool empatam, const QString& subpasta)
    {
        for (const QString& s : sql)
            executar(s);
        if (empatam)
            executar(QStringLiteral(
                "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 100, 'SEGUNDO CADASTRO', '12345678000195')"));
        rodar(QStringLiteral("1"), {"EMPENHO"}, subpasta);
    }

    // One monthly run of March 2026 with the given files selected.
    void rodar(const QString& entidade, const QStringList& arquivos, const QString& subpasta)
    {
        fb::Attachment att(db.params());
        consultas.clear();
        percorridas.clear();
        TBaseQueAnota base(att, consultas, percorridas);
        log.Recriar();
        progresso = TGravadorProgresso();
        TRegistroEscritores registro;
        RegistrarEscritoresEmpenho(registro, parametrosEmpenho);
        TAmbienteGeracao ambiente;
        ambiente.base = &base;
        ambiente.progresso = &progresso;
        ambiente.log = &log;
        ambiente.registro = &registro;
        ambiente.pathAplic = pathAplic;
        ambiente.filtraDB = [this](const QString& alias, const QString& conectivo) {
            return QStringLiteral(" %1 %2.DB = %3 ").arg(conectivo, alias).arg(particao);
        };
        saida = QDir(pasta.path()).absoluteFilePath(subpasta) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(saida));
        TOpcoesGeracao o;
        o.SetValor(QStringLiteral("TIPOARQ"), TiposCarga::CargaMensal);
        o.SetValor(QStringLiteral("ENTIDADE"), entidade);
        o.SetValor(QStringLiteral("PATHXML"), saida);
        o.SetValor(QStringLiteral("DIA"), QStringLiteral("31"));
        o.SetValor(QStringLiteral("MES"), QStringLiteral("03"));
        o.SetValor(QStringLiteral("ANO"), QStringLiteral("2026"));
        for (const TOpcoesGeracao::CampoTexto& c : TOpcoesGeracao::CamposTexto())
            if (c.tamanho == 1)
                o.SetValor(QString::fromLatin1(c.nome), QStringLiteral("N"));
        for (auto it = opcoes.cbegin(); it != opcoes.cend(); ++it)
            o.SetValor(it.key(), it.value());
        const QString prefixo = TiposCarga::Prefixo(TiposCarga::CargaMensal);
        for (const QString& f : TOpcoesGeracao::NomesFlags())
            if (f.startsWith(prefixo))
                o.SetFlag(f, arquivos.contains(f.mid(prefixo.size())));
        TDmArqs modulo(politica(), despacho(), ambiente);
        try {
            modulo.Gera_Arquivos(o);
        } catch (...) {
            if (!falhaEsperada)
                ADD_FAILURE() << "run failed at " << modulo.Arquivo().nomeXml.toStdString() << ": "
                              << (progresso.sql.isEmpty() ? std::string() : progresso.sql.last().toStdString());
            throw;
        }
    }

    QByteArray arquivo(const QString& tag) const { return ler(saida + tag + QStringLiteral(".XML")); }

    // Rows of a written file, as its text between ROWDATA tags.
    QString linhas(const QString& tag) const
    {
        const QString t = QString::fromUtf8(arquivo(tag));
        const int i = t.indexOf(QLatin1String("<ROWDATA>"));
        const int f = t.indexOf(QLatin1String("</ROWDATA>"));
        return i < 0 || f < 0 ? QString() : t.mid(i + 9, f - i - 9);
    }

    // The last LIQUIDACAO_EMPENHO row of that commitment and liquidation ("" when none).
    QString linhaDaLiquidacao(const QString& empenho, const QString& liquidacao) const
    {
        QString linha;
        for (const QString& l :
             linhas(QStringLiteral("LIQUIDACAO_EMPENHO")).split(QStringLiteral("<ROW "), Qt::SkipEmptyParts))
            if (l.contains(QStringLiteral("EMP_Numero=\"%1\"").arg(empenho))
                && l.contains(QStringLiteral("LIQ_Numero=\"%1\"").arg(liquidacao)))
                linha = l;
        return linha;
    }

    QStringList achados(const QString& arquivoTag = QString()) const
    {
        QStringList l;
        for (const TRegistroLog& r : log.Registros())
            if (arquivoTag.isEmpty() || r.Arquivo == arquivoTag)
                l << QStringLiteral("%1|%2|%3|%4|%5").arg(r.erro, r.tipo, r.Arquivo).arg(r.linha).arg(r.problema);
        return l;
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    QString saida;
    QString pathAplic = ORVEK_DADOS_TESTE("/empenho/aplic/");
    int particao = 3;
    QHash<QString, QString> opcoes;
    TParametrosEmpenho parametrosEmpenho;
    // The case expects the run to stop: its error is the test's to check.
    bool falhaEsperada = false;
    TLogGeracao log;
    TGravadorProgresso progresso;
    // The queries the last run read whole, and those it read row by row.
    QStringList consultas, percorridas;
};

TEST_F(ExpenditureFiles, MonthWritesTheFourteenFilesAsTheLayoutsGiveThem)
{
    carregar(QStringLiteral("mes.sql"));
    rodar(QStringLiteral("1"), Arquivos, QStringLiteral("MENSAL"));
    for (const QString& a : Arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray esperado = ler(ORVEK_DADOS_TESTE("/empenho/mensal/") + a + QStringLiteral(".XML"));
        ASSERT_FALSE(esperado.isEmpty());
        EXPECT_EQ(arquivo(a).toStdString(), esperado.toStdString());
    }
    // the list rows in calling order
    QStringList lista;
    for (const auto& l : progresso.linhas)
        lista << l.arquivo + QLatin1Char('=') + l.dados.registros;
    EXPECT_EQ(lista, (QStringList{"ANULACAO_EMPENHO.XML=2", "ANULACAO_ESTORNO_DESC_LIQ_PAGO.XML=1",
                                  "ANULACAO_ESTORNO_DESC_LIQUIDAD.XML=1", "ANULACAO_LIQUIDACAO_EMPENHO.XML=2",
                                  "ANULACAO_PAGAMENTO_EMPENHO.XML=1", "EMPENHO.XML=5", "DESCONTO_LIQUIDADO.XML=2",
                                  "DESCONTO_LIQUIDADO_PAGO.XML=2", "EMPENHO_OBRA_PROJETO.XML=2",
                                  "ITEM_LIQUIDACAO_EMPENHO.XML=7", "LIQUIDACAO_EMPENHO.XML=5", "PAGAMENTO_EMPENHO.XML=3",
                                  "PAGAMENTO_EMPENHO_DOCUMENTO.XML=3", "PAGAMENTO_EMPENHO_LIQUIDACAO.XML=3"}));
}

// Every finding of the fixture month: code, kind, file, record number and text.
// A commitment's amount too long for its field is not cut into another amount:
// the run stops naming the file and the field, and writes no commitment file.
// A payment from an account detail without ledger code is no cash payment: it is still
// written as a bank payment, not lost from both.
TEST_F(ExpenditureFiles, APaymentFromAnAccountWithoutLedgerCodeIsABankPayment)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, CONTA, CONTAD, BALCO_ZEVA) VALUES (3, '1001', 3, NULL)"));
    executar(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CONTAD = 3 WHERE DB = 3 AND ORDPG = 502"));
    rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO_DOCUMENTO"}, QStringLiteral("SEM_BALCO"));
    const QString l = linhas("PAGAMENTO_EMPENHO_DOCUMENTO");
    EXPECT_TRUE(l.contains(QStringLiteral("<ROW PGTODOC_NumDocumento=\"502\" PGTODOC_TipoDocumento=\"5\" "
                                          "PGTO_Numero=\"00000000032/2026\" PGTODOC_Valor=\"200.00\" "
                                          "BCO_Codigo=\"001\" AGN_Codigo=\"0012\" CCBCO_Numero=\"12345-6\"")))
        << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("PGTO_Numero=\"00000000032/2026\"")), 1) << l.toStdString();
}

// A payment from a cash account (detail 31110000 of account 2001) is the document
// "DINHEIRO" of type 3, without a bank, whatever its cheque number; beside a bank share of
// the same payment it is a record of its own, and with the zero record of a payment
// discounted in full (order 503) it is one record of its amount.
TEST_F(ExpenditureFiles, ACashPaymentIsTheMoneyDocumentBesideTheBankOnes)
{
    const struct
    {
        const char* nome;
        const char* rateio;
        int linhas;
        const char* esperada;
        const char* primeira;
    } casos[] = {
        {"CAIXA_SO", "(3, 505, 35, 1, 13, '2026-03-25', 70.00, 0, NULL, '2001', 1, 1)", 4,
         "<ROW PGTODOC_NumDocumento=\"DINHEIRO\" PGTODOC_TipoDocumento=\"3\" PGTO_Numero=\"00000000035/2026\" "
         "PGTODOC_Valor=\"70.00\"/>",
         "<ROW PGTODOC_NumDocumento=\"000123\" PGTODOC_TipoDocumento=\"1\" PGTO_Numero=\"00000000031/2026\" "
         "PGTODOC_Valor=\"600.05\" "},
        {"CAIXA_E_BANCO", "(3, 501, 31, 1, 10, '2026-03-08', 25.00, 0, '000123', '2001', 1, 1)", 4,
         "<ROW PGTODOC_NumDocumento=\"000123\" PGTODOC_TipoDocumento=\"1\" PGTO_Numero=\"00000000031/2026\" "
         "PGTODOC_Valor=\"600.05\" BCO_Codigo=\"001\" AGN_Codigo=\"0012\" CCBCO_Numero=\"12345-6\" CCBCO_Tipo=\"3\"/>"
         "<ROW PGTODOC_NumDocumento=\"DINHEIRO\" PGTODOC_TipoDocumento=\"3\" PGTO_Numero=\"00000000031/2026\" "
         "PGTODOC_Valor=\"25.00\"/>",
         "<ROW PGTODOC_NumDocumento=\"000123\" PGTODOC_TipoDocumento=\"1\" PGTO_Numero=\"00000000031/2026\" "},
        {"CAIXA_DESCONTADO", "(3, 503, 33, 4, 10, '2026-03-14', 15.00, 0, NULL, '2001', 1, 1)", 3,
         "<ROW PGTODOC_NumDocumento=\"DINHEIRO\" PGTODOC_TipoDocumento=\"3\" PGTO_Numero=\"00000000033/2026\" "
         "PGTODOC_Valor=\"15.00\"/>",
         "<ROW PGTODOC_NumDocumento=\"000123\" PGTODOC_TipoDocumento=\"1\" PGTO_Numero=\"00000000031/2026\" "},
    };
    carregar(QStringLiteral("mes.sql"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE DB = 3 AND CONTA = '2001' AND DESCO = 0"));
        executar(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, "
                                "CHEQN, CONTA, CONTAD, EMPRESA) VALUES ")
                 + QString::fromLatin1(c.rateio));
        rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO_DOCUMENTO"}, QString::fromLatin1(c.nome));
        const QString l = linhas("PAGAMENTO_EMPENHO_DOCUMENTO");
        EXPECT_EQ(l.count(QStringLiteral("<ROW ")), c.linhas) << l.toStdString();
        EXPECT_TRUE(l.contains(QString::fromUtf8(c.esperada))) << l.toStdString();
        EXPECT_TRUE(l.startsWith(QString::fromUtf8(c.primeira))) << l.toStdString();
    }
}

// A payment's document goes with the entity of each apportionment row, not with the
// commitment's allocation: order 501's share of 199.95 apportioned to the council leaves
// the prefecture's cheque with 400.10 and makes the council's own record of 199.95.
TEST_F(ExpenditureFiles, APaymentDocumentGoesWithTheEntityOfItsApportionment)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET EMPRESA = 2 WHERE DB = 3 AND ORDPG = 501 AND CONTAD = 2"));
    rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO_DOCUMENTO"}, QStringLiteral("RATEIO_PREFEITURA"));
    const QString prefeitura = linhas("PAGAMENTO_EMPENHO_DOCUMENTO");
    EXPECT_EQ(prefeitura.count(QStringLiteral("<ROW ")), 3) << prefeitura.toStdString();
    EXPECT_TRUE(prefeitura.contains(QStringLiteral("<ROW PGTODOC_NumDocumento=\"000123\" PGTODOC_TipoDocumento=\"1\" "
                                                   "PGTO_Numero=\"00000000031/2026\" PGTODOC_Valor=\"400.10\" ")))
        << prefeitura.toStdString();
    rodar(QStringLiteral("2"), {"PAGAMENTO_EMPENHO_DOCUMENTO"}, QStringLiteral("RATEIO_CAMARA"));
    const QString camara = linhas("PAGAMENTO_EMPENHO_DOCUMENTO");
    EXPECT_EQ(camara.count(QStringLiteral("<ROW ")), 1) << camara.toStdString();
    EXPECT_TRUE(camara.contains(QStringLiteral("<ROW PGTODOC_NumDocumento=\"000123\" PGTODOC_TipoDocumento=\"1\" "
                                               "PGTO_Numero=\"00000000031/2026\" PGTODOC_Valor=\"199.95\" ")))
        << camara.toStdString();
}

TEST_F(ExpenditureFiles, ACommitmentAmountTooLongForItsFieldStopsTheRun)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("UPDATE DESPES SET VADEM = 1234567890123456.78 WHERE PK_DESPES = 1"));
    falhaEsperada = true;
    try {
        rodar(QStringLiteral("1"), {QStringLiteral("EMPENHO")}, QStringLiteral("VALOR_LONGO"));
        ADD_FAILURE() << "no error";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem().toStdString(),
                  "O valor \"1234567890123456.78\" do campo EMP_Valor do arquivo EMPENHO.XML tem 19 caracteres e "
                  "não cabe nos 17 do leiaute; um valor não pode ser cortado.");
    }
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("EMPENHO.XML")));
}

TEST_F(ExpenditureFiles, FindingsOfTheMonth)
{
    carregar(QStringLiteral("mes.sql"));
    rodar(QStringLiteral("1"), Arquivos, QStringLiteral("MENSAL"));
    const QString engenharia = QStringLiteral(
        "O Campo ILIQ_TipoServicoEngenharia é Obrigatório informar quando o Elemento for 51, independentemente do "
        "SubElemento ou  o Elemento for 36 e SubElementos for 06 ou 22 ou o Elemento for 39 e SubElementos for 05 ou "
        "16 ou 21.");
    const QStringList esperado = {
        "ANULACAO_EMPENHO.00001|E|ANULACAO_EMPENHO|2|Histórico do Empenho de Anulação não pode ser vazio (Empenho: "
        "000016/2026)",
        "ANULACAO_LIQUIDACAO_EMPENHO.00001|E|ANULACAO_LIQUIDACAO_EMPENHO|0|Histórico da Anulação de Liquidação do "
        "Empenho não pode ser vazio (Empenho: 000016/2026, Liquidação de Anulação: 000002/2026)",
        "EMPENHO.00001|E|EMPENHO|3|Histórico do Empenho não Informado (Empenho: 16)",
        "EMPENHO.00002|E|EMPENHO|4|Tipo do Fundamento de Compra Direta \"0\" do Empenho não Informado ou esta "
        "inválida. (Empenho: 17)",
        "EMPENHO.00003|E|EMPENHO|4|Tipo de Assistência Social \"\" do Empenho não Informado ou esta inválida. "
        "(Empenho: 17)",
        "NUMERO_DOCUMENTO.00001|E|EMPENHO|5|O número 1234567 do empenho tem mais de 6 dígitos (ano 2026).",
        "EMPENHO_OBRA_PROJETO.00001|E|EMPENHO_OBRA_PROJETO|2|O conteúdo do GEOOBRAS está em branco para o código "
        "da obra: 2",
        "ITEM_LIQUIDACAO_EMPENHO.00002|E|ITEM_LIQUIDACAO_EMPENHO|6|Para o Elemento e SubElemento Escolhido o Campo "
        "ILIQ_TipoServicoEngenharia (Tipo de Serviço Engenharia) não pode ser 04. OBSERVAÇÃO IMPORTANTE: Somente "
        "preencher este campo com o tipo 04 (Outros Serviços) quando o Elemento for 36 e o SubElemento for 22 ou  o "
        "Elemento for 39 e o SubElemento for 16. (vide layout Aplic)",
        "NUMERO_DOCUMENTO.00001|E|ITEM_LIQUIDACAO_EMPENHO|7|O número 1234567 do empenho tem mais de 6 dígitos (ano "
        "2026).",
        "ITEM_LIQUIDACAO_EMPENHO.00001|E|ITEM_LIQUIDACAO_EMPENHO|7|" + engenharia,
        "LIQUIDACAO_EMPENHO.00001|E|LIQUIDACAO_EMPENHO|2|Para Liquidação do Tipo \"Recibo\" será necessário ter um "
        "Lançamento de Pagamento Efetuado. Caso o lançamento não tenha Pagamento, altere o tipo de documento para "
        "outro. Empenho/Liquidação: \"16/1\"",
        "LIQUIDACAO_EMPENHO.00003|E|LIQUIDACAO_EMPENHO|2|Matrícula do Responsável pela Liquidação não Informado. "
        "Empresa/Orgao/Unidade: 1/03/02 EMP: 16",
        "LIQUIDACAO_EMPENHO.00004|E|LIQUIDACAO_EMPENHO|2|Matrícula do Responsável pelo Atesto da Liquidação não "
        "Informado. Empresa/Orgao/Unidade: 1/03/02 EMP: 16",
        "LIQUIDACAO_EMPENHO.00002|E|LIQUIDACAO_EMPENHO|3|Para Liquidação do Tipo \"Nota Fiscal\" será necessário "
        "ter uma Nota Fiscal Cadastrada. Caso o lançamento não tenha Nota Fiscal, altere o tipo de documento para "
        "outro. Empenho/Liquidação: \"17/1\"",
        "LIQUIDACAO_EMPENHO.00002|E|LIQUIDACAO_EMPENHO|4|Para Liquidação do Tipo \"Nota Fiscal\" será necessário "
        "ter uma Nota Fiscal Cadastrada. Caso o lançamento não tenha Nota Fiscal, altere o tipo de documento para "
        "outro. Empenho/Liquidação: \"1234567/1\"",
        "LIQUIDACAO_EMPENHO.00003|E|LIQUIDACAO_EMPENHO|4|Matrícula do Responsável pela Liquidação não Informado. "
        "Empresa/Orgao/Unidade: 1/03/02 EMP: 1234567",
        "NUMERO_DOCUMENTO.00001|E|LIQUIDACAO_EMPENHO|4|O número 1234567 do empenho tem mais de 6 dígitos (ano "
        "2026).",
    };
    EXPECT_EQ(achados(), esperado);
    // titles and hints come from the family's table
    for (const TRegistroLog& r : log.Registros()) {
        if (r.erro == QLatin1String("LIQUIDACAO_EMPENHO.00004")) {
            EXPECT_EQ(r.descricao, QStringLiteral("Responsável pelo Atesto"));
            EXPECT_EQ(r.solucao, QStringLiteral("Módulo Dadire > Cadastro Auxiliares > 3 - Fornecedores, informar "
                                                "Matricula do fornecedor: 202"));
        }
        if (r.erro == QLatin1String("ITEM_LIQUIDACAO_EMPENHO.00001")) {
            EXPECT_EQ(r.solucao, QStringLiteral(" => Empenho: 123456/2026 - Elemento: 36 - SubElemento: 06 - Tipo de Obra: "));
        }
        if (r.erro == QLatin1String("EMPENHO.00003")) {
            EXPECT_EQ(r.solucao, QStringLiteral("Módulo Dadire > Despesa > 1 - Empenho \r\rREGRA: O conteúdo do campo "
                                                "deverá estar preenchido com \"1...3\", quando o conteúdo do campo "
                                                "\"FN_Codigo\" for \"08\""));
        }
    }
}

// Each option, and the entity of the run, changes what it must and nothing else.
TEST_F(ExpenditureFiles, OptionsChangeTheirFields)
{
    carregar(QStringLiteral("mes.sql"));
    const QString linha15 = QStringLiteral("EMP_Data=\"%1\" EMP_Descricao=\"AQUISIÇÃO DE CESTAS BÁSICAS\" EMP_Tipo=\"3\" "
                                           "EMP_Valor=\"%2\"");
    // every event of commitment 15 of the month carries the sum of its number and type,
    // in the row's entity and partition
    opcoes[QStringLiteral("TratarEmpenhoGlobal")] = QStringLiteral("S");
    rodar(QStringLiteral("1"), {"EMPENHO"}, QStringLiteral("GLOBAL"));
    EXPECT_TRUE(linhas("EMPENHO").contains(linha15.arg(QStringLiteral("05/03/2026"), QStringLiteral("1500.00"))));
    EXPECT_TRUE(linhas("EMPENHO").contains(linha15.arg(QStringLiteral("20/03/2026"), QStringLiteral("1500.00"))));
    EXPECT_TRUE(linhas("EMPENHO").contains(QStringLiteral("EMP_Valor=\"250.50\"")));
    // a run over every entity sums each row in its own entity
    rodar(QStringLiteral("0"), {"EMPENHO"}, QStringLiteral("GLOBAL_TODAS"));
    EXPECT_TRUE(linhas("EMPENHO").startsWith(
        QStringLiteral("<ROW ORG_Codigo=\"01\" UNOR_Codigo=\"001\" EMP_Numero=\"000001/2026\"")));
    EXPECT_TRUE(linhas("EMPENHO").contains(QStringLiteral("EMP_Valor=\"300.00\"")));
    EXPECT_TRUE(linhas("EMPENHO").contains(linha15.arg(QStringLiteral("05/03/2026"), QStringLiteral("1500.00"))));
    for (const QString& a : achados())
        EXPECT_FALSE(a.startsWith(QLatin1String("EMPENHO.00004"))) << a.toStdString();
    opcoes.clear();

    // the unit completed on the right
    opcoes[QStringLiteral("ZeroADireitaNaUnidade")] = QStringLiteral("S");
    rodar(QStringLiteral("1"), {"EMPENHO", "PAGAMENTO_EMPENHO_LIQUIDACAO"}, QStringLiteral("UNIDADE"));
    EXPECT_EQ(linhas("EMPENHO").count(QStringLiteral("UNOR_Codigo=\"010\"")), 3);
    EXPECT_EQ(linhas("EMPENHO").count(QStringLiteral("UNOR_Codigo=\"020\"")), 2);
    EXPECT_EQ(linhas("PAGAMENTO_EMPENHO_LIQUIDACAO").count(QStringLiteral("UNOR_Codigo=\"010\"")), 3);
    opcoes.clear();

    // branch and account zero-filled, the branch's court code not used
    opcoes[QStringLiteral("ZeroAEsquerdaNaContaBancaria")] = QStringLiteral("S");
    rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO_DOCUMENTO", "DESCONTO_LIQUIDADO_PAGO"}, QStringLiteral("CONTA"));
    EXPECT_TRUE(linhas("PAGAMENTO_EMPENHO_DOCUMENTO")
                    .startsWith(QStringLiteral("<ROW PGTODOC_NumDocumento=\"000123\" PGTODOC_TipoDocumento=\"1\" "
                                               "PGTO_Numero=\"00000000031/2026\" PGTODOC_Valor=\"600.05\" "
                                               "BCO_Codigo=\"001\" AGN_Codigo=\"000000012X\" "
                                               "CCBCO_Numero=\"00000000012345-6\" CCBCO_Tipo=\"3\"/>")))
        << linhas("PAGAMENTO_EMPENHO_DOCUMENTO").toStdString();
    EXPECT_TRUE(linhas("DESCONTO_LIQUIDADO_PAGO")
                    .endsWith(QStringLiteral("DLP_Valor=\"30.00\" AGN_Codigo=\"000000012X\" BCO_Codigo=\"001\" "
                                             "CCBCO_Numero=\"00000000012345-6\" CCBCO_Tipo=\"3\"/>")))
        << linhas("DESCONTO_LIQUIDADO_PAGO").toStdString();
    opcoes.clear();

    // bids numbered by hand: the bid's own number, else the modality's, with its year
    executar(QStringLiteral("UPDATE CADCLI SET ZOVEV_NUMLIC = 'M' WHERE DB = 3"));
    executar(QStringLiteral("UPDATE CADLIC SET ESPECIETCE_NRO = '0042' WHERE NUMLIC = 7"));
    executar(QStringLiteral("UPDATE DESPES SET NUMLICMOD = '0099/25' WHERE NEMPG = 15 AND DB = 3"));
    rodar(QStringLiteral("1"), {"EMPENHO"}, QStringLiteral("NUMLIC"));
    EXPECT_EQ(linhas("EMPENHO").count(QStringLiteral("PLIC_Numero=\"00000000042/2025\" MLIC_Codigo=\"13\"")), 2);
    executar(QStringLiteral("UPDATE CADLIC SET ESPECIETCE_NRO = NULL WHERE NUMLIC = 7"));
    rodar(QStringLiteral("1"), {"EMPENHO"}, QStringLiteral("NUMLIC_MODALIDADE"));
    EXPECT_EQ(linhas("EMPENHO").count(QStringLiteral("PLIC_Numero=\"00000000099/2025\" MLIC_Codigo=\"13\"")), 2);
}

// Who answers for a liquidation: the unit's authoriser, the user who entered it
// ("U"), the period post's CPF ("L"), or the period post itself with the option.
TEST_F(ExpenditureFiles, LiquidationRegistrationByParameterAndOption)
{
    carregar(QStringLiteral("mes.sql"));
    struct Caso
    {
        const char *parametro, *porPeriodo, *matricula;
        int semMatricula; // rows with .00003/.00005
    } casos[] = {
        {nullptr, "S", "0000000888", 0}, {"U", "N", "0000004567", 0}, {"U", "S", "0000000888", 0},
        {"L", "N", "0000000123", 0},     {"L", "S", "0000000123", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.parametro ? c.parametro : "-") + c.porPeriodo);
        executar(QStringLiteral("DELETE FROM CONFIG_ZEVA"));
        if (c.parametro)
            executar(QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (3, 'DADIRE', "
                                    "'matr_resp_liq', '%1')")
                         .arg(QString::fromLatin1(c.parametro)));
        opcoes[QStringLiteral("AutorizacaoDaLiquidacaoPorPeriodo")] = QString::fromLatin1(c.porPeriodo);
        rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("MATR"));
        EXPECT_EQ(
            linhas("LIQUIDACAO_EMPENHO").count(QStringLiteral("PESS_Matricula=\"%1\"").arg(QString::fromLatin1(c.matricula))),
            5);
        for (const QString& a : achados())
            EXPECT_FALSE(a.startsWith(QLatin1String("LIQUIDACAO_EMPENHO.00003"))
                         || a.startsWith(QLatin1String("LIQUIDACAO_EMPENHO.00005")))
                << a.toStdString();
    }
    // "L" without a supplier record for the post's CPF
    executar(QStringLiteral("UPDATE ORDENPER SET CPF = '00000000000'"));
    opcoes[QStringLiteral("AutorizacaoDaLiquidacaoPorPeriodo")] = QStringLiteral("N");
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("MATR_L"));
    EXPECT_EQ(linhas("LIQUIDACAO_EMPENHO").count(QStringLiteral("PESS_Matricula=\"0000000000\"")), 5);
    const QStringList l = achados();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first(), QStringLiteral("LIQUIDACAO_EMPENHO.00005|E|LIQUIDACAO_EMPENHO|1|Matrícula do Responsável pela "
                                        "Liquidação não Informado para o CPF: 00000000000 - Empenho: 15"));
    EXPECT_EQ(log.Registros().first().solucao,
              QStringLiteral("No Cadastro Auxiliar, Cargos por Período, está indicado o código: 1 para responsável da "
                             "Liquidação!\rMas o código da matrícula, não foi registrado para esse CPF !\r\rMódulo "
                             "Dadire > Cadastro Auxiliares > Fornecedores, complete a matrícula do funcionário para o "
                             "CPF indicado! ( Em Outras Opções ). "));
}

// A unit's authoriser registered in more rows than one: the liquidation is written once (its
// court key is the liquidation), answered for by the unit's first row with a registration; a
// row of another unit or partition is not the unit's.
TEST_F(ExpenditureFiles, AUnitWithTwoAuthoriserRowsSendsEachLiquidationOnce)
{
    carregar(QStringLiteral("mes.sql"));
    opcoes[QStringLiteral("AutorizacaoDaLiquidacaoPorPeriodo")] = QStringLiteral("N");
    // unit 02/01 (allocation 10, three of the five liquidations): a blank row before the
    // row of 777 and a later row of 999; unit 03/02 (allocation 11, two): 555 and 666, and
    // another partition's 444 before them
    executar(QStringLiteral("DELETE FROM TABAUTORIZADOR"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (1, 3, 1, '02', '01', '  ')"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (2, 3, 1, '02', '01', '777')"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (3, 3, 1, '02', '01', '999')"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (4, 4, 1, '03', '02', '444')"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (5, 3, 1, '03', '02', '555')"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (6, 3, 1, '03', '02', '666')"));
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("AUTORIZADORES"));
    const QString l = linhas("LIQUIDACAO_EMPENHO");
    EXPECT_EQ(l.count(QStringLiteral("<ROW ")), 5) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("PESS_Matricula=\"0000000777\"")), 3) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("PESS_Matricula=\"0000000555\"")), 2) << l.toStdString();
    EXPECT_TRUE(achados().filter(QStringLiteral("LIQUIDACAO_EMPENHO.00003")).isEmpty());
}

// A unit's authoriser is found by the allocation's power, organ and unit in the liquidation's
// partition, codes compared as the engine compares texts (trailing blanks aside): a row of another
// power is not the unit's; a unit whose rows have no registration, or that has no row in the
// partition, sends a blank registration and is reported.
TEST_F(ExpenditureFiles, TheAuthoriserOfALiquidationIsItsUnitsInItsPowerAndPartition)
{
    carregar(QStringLiteral("mes.sql"));
    opcoes[QStringLiteral("AutorizacaoDaLiquidacaoPorPeriodo")] = QStringLiteral("N");
    // unit 02/01 of power 1 (allocation 10, three liquidations): power 2's 111, then a row with
    // no registration and a trailing blank in its organ, then 888 with a trailing blank in its
    // unit; unit 03/02 (allocation 11, two liquidations): only a row of power 1 in partition 4
    executar(QStringLiteral("DELETE FROM TABAUTORIZADOR"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (1, 3, 2, '02', '01', '111')"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (2, 3, 1, '02 ', '01', NULL)"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (3, 3, 1, '02', '01 ', '888')"));
    executar(QStringLiteral("INSERT INTO TABAUTORIZADOR (PK_TABAUTORIZADOR, DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                            "VALUES (4, 4, 1, '03', '02', '444')"));
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("AUTORIZADOR_DA_UNIDADE"));
    const QString l = linhas("LIQUIDACAO_EMPENHO");
    EXPECT_EQ(l.count(QStringLiteral("<ROW ")), 5) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("PESS_Matricula=\"0000000888\"")), 3) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("PESS_Matricula=\"0000000000\"")), 2) << l.toStdString();
    const QStringList semMatricula = achados().filter(QStringLiteral("LIQUIDACAO_EMPENHO.00003"));
    ASSERT_EQ(semMatricula.size(), 2) << semMatricula.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(semMatricula.at(0).endsWith(QStringLiteral("Empresa/Orgao/Unidade: 1/03/02 EMP: 16")))
        << semMatricula.at(0).toStdString();
    EXPECT_TRUE(semMatricula.at(1).endsWith(QStringLiteral("Empresa/Orgao/Unidade: 1/03/02 EMP: 1234567")))
        << semMatricula.at(1).toStdString();
}

// The attesting official's and the user's supplier records: a code two suppliers share
// gives a row for each (as the outer joins to DESFOR gave them), the attesting
// registration cut to ten characters; a supplier registered twice under one code with
// one registration is one person (the liquidation once, its amount not doubled); another
// partition's supplier is not this one's; a tax number with trailing blanks is the
// post's CPF still.
TEST_F(ExpenditureFiles, TheSupplierRecordsOfEachLiquidationAreThoseTheJoinsGave)
{
    carregar(QStringLiteral("mes.sql"));
    executar(
        QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (3, 'DADIRE', 'matr_resp_liq', 'U')"));
    // the attesting official 200 and the user 201 registered again, each with the same registration
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, MATRICULA) VALUES (3, 200, 'FISCAL ATESTO', "
                            "'11144477735', '123')"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, MATRICULA) VALUES (3, 201, 'USUARIO LIQUIDANTE', "
                            "'52998224725', '4567')"));
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("REPETIDOS"));
    EXPECT_EQ(linhas("LIQUIDACAO_EMPENHO").count(QStringLiteral("<ROW ")), 5) << linhas("LIQUIDACAO_EMPENHO").toStdString();
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, MATRICULA) VALUES (3, 202, 'OUTRO FISCAL', NULL, "
                            "'12345678901')"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, MATRICULA) VALUES (3, 201, 'OUTRO USUARIO', NULL, "
                            "'7777')"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, MATRICULA) VALUES (4, 200, 'OUTRA PARTICAO', NULL, "
                            "'555')"));
    opcoes[QStringLiteral("AutorizacaoDaLiquidacaoPorPeriodo")] = QStringLiteral("N");
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("DUPLOS"));
    // four liquidations attested by 200 and one by 202, each entered by 201: 4 x 2 + 1 x 2 x 2
    const QString l = linhas("LIQUIDACAO_EMPENHO");
    EXPECT_EQ(l.count(QStringLiteral("<ROW ")), 12) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("PESS_Matricula=\"0000004567\"")), 6);
    EXPECT_EQ(l.count(QStringLiteral("PESS_Matricula=\"0000007777\"")), 6);
    EXPECT_EQ(l.count(QStringLiteral("PESS_MatriculaRespAtesto=\"0000000123\"")), 8);
    EXPECT_EQ(l.count(QStringLiteral("PESS_MatriculaRespAtesto=\"1234567890\"")), 2);
    EXPECT_EQ(l.count(QStringLiteral("555")), 0);
    // the attesting official without a registration: the finding of each of that liquidation's rows
    EXPECT_EQ(achados().filter(QStringLiteral("LIQUIDACAO_EMPENHO.00004")).size(), 2);

    executar(QStringLiteral("DELETE FROM CONFIG_ZEVA"));
    executar(
        QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (3, 'DADIRE', 'matr_resp_liq', 'L')"));
    executar(QStringLiteral("UPDATE DESFOR SET INSMF = '11144477735  ' WHERE DB = 3 AND CODIF = 200"));
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("CPF"));
    EXPECT_EQ(linhas("LIQUIDACAO_EMPENHO").count(QStringLiteral("PESS_Matricula=\"0000000123\"")), 12);
}

// The commitment's agreement in each liquidation, as the outer join to CADCONV gave it:
// two agreements of one code give the liquidation twice (their order the query leaves open);
// another partition's agreement, one without a partition and a code no agreement has
// give none, as the commitments without an agreement.
TEST_F(ExpenditureFiles, TheAgreementOfEachLiquidationIsTheOneTheJoinGave)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DTVENC) "
                            "VALUES (3, 1, 5, '0099/2024', 2024, '2026-06-30')"));
    executar(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DTVENC) "
                            "VALUES (4, 1, 6, '0066/2025', 2025, '2026-06-30')"));
    executar(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DTVENC) "
                            "VALUES (NULL, 1, 7, '0077/2025', 2025, '2026-06-30')"));
    executar(QStringLiteral("UPDATE DESPES SET CONVENIO = 6 WHERE PK_DESPES = 4"));
    executar(QStringLiteral("UPDATE DESPES SET CONVENIO = 7 WHERE PK_DESPES = 5"));
    executar(QStringLiteral("UPDATE DESPES SET CONVENIO = 8 WHERE PK_DESPES = 2"));
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("CONVENIOS"));
    const QString l = linhas("LIQUIDACAO_EMPENHO");
    // the five liquidations, commitment 16's once for each of agreement 5's two rows
    EXPECT_EQ(l.count(QStringLiteral("<ROW ")), 6) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("CONV_Numero=")), 2) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("CONV_Numero=\"00000000042/2025\"")), 1) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("CONV_Numero=\"00000000099/2024\"")), 1) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("EMP_Numero=\"000016/2026\"")), 2);
}

// A commitment of the month whose agreement and work codes have no register row, codes no
// other commitment holds, is sent once as a commitment without them; the others of the month
// keep theirs. The same with the index on the commitments' dates and without it.
TEST_F(ExpenditureFiles, ACommitmentWithUnregisteredAgreementAndWorkIsSentOnce)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("UPDATE DESPES SET CONVENIO = 8, CODOBRA = 9 WHERE PK_DESPES = 4"));
    for (const bool comIndice : {true, false}) {
        SCOPED_TRACE(comIndice ? "with the index on DESPES.DATAE" : "without it");
        if (!comIndice)
            executar(QStringLiteral("DROP INDEX IX_DESPES_DATAE"));
        rodar(QStringLiteral("1"), {"EMPENHO"}, comIndice ? QStringLiteral("SEM_CADASTRO") : QStringLiteral("SEM_INDICE"));
        const QString l = linhas("EMPENHO");
        EXPECT_EQ(l.count(QStringLiteral("<ROW ")), 5) << l.toStdString();
        EXPECT_EQ(l.count(QStringLiteral("EMP_Numero=\"000017/2026\"")), 1) << l.toStdString();
        EXPECT_EQ(l.count(QStringLiteral("EMP_Numero=\"000016/2026\"")), 1) << l.toStdString();
    }
}

// A run over every entity: each receipt is tested in its own entity; the paid-over
// deductions are every entity's (here the city hall's two of March), as the other
// files of the run.
TEST_F(ExpenditureFiles, RunOverEveryEntity)
{
    carregar(QStringLiteral("mes.sql"));
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("UMA"));
    const QStringList umaEntidade = achados();
    rodar(QStringLiteral("0"), Arquivos, QStringLiteral("TODAS"));
    EXPECT_EQ(achados(QStringLiteral("LIQUIDACAO_EMPENHO")), umaEntidade);
    EXPECT_EQ(linhas("EMPENHO").count(QStringLiteral("<ROW ")), 6);
    const QString pagos = linhas("DESCONTO_LIQUIDADO_PAGO");
    EXPECT_EQ(pagos.count(QStringLiteral("<ROW ")), 2) << pagos.toStdString();
    EXPECT_TRUE(pagos.contains(QStringLiteral("DLP_Valor=\"20.00\"")) && pagos.contains(QStringLiteral("DLP_Valor=\"30.00\"")))
        << pagos.toStdString();
    EXPECT_EQ(linhas("DESCONTO_LIQUIDADO").count(QStringLiteral("<ROW ")), 2);
}

// A missing reference table and a value that is no number are findings; the files
// are still written.
TEST_F(ExpenditureFiles, BadInputBecomesFindings)
{
    carregar(QStringLiteral("mes.sql"));
    QTemporaryDir vazia;
    pathAplic = vazia.path() + QLatin1Char('/');
    executar(QStringLiteral("UPDATE CADOBRA SET ZOVEV_TIPOENG = 'X4' WHERE NUMERO = 2"));
    rodar(QStringLiteral("1"), {"ITEM_LIQUIDACAO_EMPENHO", "EMPENHO"}, QStringLiteral("FALHAS"));
    EXPECT_EQ(linhas("ITEM_LIQUIDACAO_EMPENHO").count(QStringLiteral("<ROW ")), 7);
    EXPECT_EQ(linhas("EMPENHO").count(QStringLiteral("<ROW ")), 5);
    const QStringList item = achados(QStringLiteral("ITEM_LIQUIDACAO_EMPENHO"));
    ASSERT_GE(item.size(), 2);
    EXPECT_TRUE(item.at(0).startsWith(QStringLiteral("ITEM_LIQUIDACAO_EMPENHO.0000|A|ITEM_LIQUIDACAO_EMPENHO|0|Falha ao "
                                                     "carregar/arquivo não encontrado: \"SUBELEMENTO_DESPESA.XML\", erro: \"")))
        << item.at(0).toStdString();
    EXPECT_EQ(item.at(1), QStringLiteral("CONVERSAO_CAMPO.00001|E|ITEM_LIQUIDACAO_EMPENHO|6|O valor \"X4\" do campo "
                                         "ILIQ_TipoServicoEngenharia não é um número inteiro."));
    EXPECT_TRUE(achados(QStringLiteral("EMPENHO"))
                    .contains(QStringLiteral("CONVERSAO_CAMPO.00001|E|EMPENHO|4|O valor \"X4\" do campo "
                                             "EMP_TipoServicoEngenharia não é um número inteiro.")));
}

// The files are read back by the independent reader when it is at hand
// (the one the build compiled, or ORVEK_PKTDUMP).
TEST_F(ExpenditureFiles, IndependentReaderReadsEveryFile)
{
    const QString leitor = fbtest::leitorIndependente();
    if (leitor.isEmpty() || !QFile::exists(leitor))
        ORVEK_FALTA_NO_AMBIENTE("independent packet reader not built");
    carregar(QStringLiteral("mes.sql"));
    rodar(QStringLiteral("1"), Arquivos, QStringLiteral("MENSAL"));
    for (const auto& l : progresso.linhas) {
        SCOPED_TRACE(l.arquivo.toStdString());
        QProcess p;
        p.start(leitor, {saida + l.arquivo});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QString texto = QString::fromLatin1(p.readAllStandardOutput());
        EXPECT_TRUE(texto.contains(QStringLiteral("ROWS ") + l.dados.registros)) << texto.toStdString();
    }
}

// The demo exercise's March: each of the fourteen files is written with rows and
// without findings.
TEST_F(ExpenditureFiles, DemoMonthWritesEveryFile)
{
    {
        fb::Attachment att(db.params());
        fbtest::applyDemoScripts(att, 2026);
    }
    particao = 1;
    rodar(QStringLiteral("1"), Arquivos, QStringLiteral("DEMO"));
    ASSERT_EQ(progresso.linhas.size(), Arquivos.size());
    for (const auto& l : progresso.linhas) {
        SCOPED_TRACE(l.arquivo.toStdString());
        EXPECT_GT(l.dados.registros.toInt(), 0);
        EXPECT_TRUE(QFile::exists(saida + l.arquivo));
    }
    EXPECT_EQ(achados(), QStringList());
}

// The family registers every file of the monthly load.
TEST(ExpenditureRegistration, EveryFileUnderItsYear)
{
    TRegistroEscritores registro;
    RegistrarEscritoresEmpenho(registro, TParametrosEmpenho());
    for (const QString& a : Arquivos) {
        EXPECT_NE(registro.Buscar(a), nullptr) << a.toStdString();
    }
}

// The run's partition alone is read: partition 4's commitment 15, its amendments and
// its withholdings stay out of partition 3 (the goldens), and partition 4 sees only its own.
TEST_F(ExpenditureFiles, OtherPartitionReadsOnlyItsOwnRows)
{
    carregar(QStringLiteral("mes.sql"));
    particao = 4;
    rodar(QStringLiteral("1"), {"EMPENHO", "LIQUIDACAO_EMPENHO"}, QStringLiteral("P4"));
    const QString empenho = linhas("EMPENHO");
    EXPECT_EQ(empenho.count(QStringLiteral("<ROW ")), 1);
    EXPECT_TRUE(empenho.contains(QStringLiteral("EMP_Numero=\"000015/2026\"")));
    EXPECT_TRUE(empenho.contains(QStringLiteral("EMP_Valor=\"999.00\"")));
    EXPECT_EQ(linhas("LIQUIDACAO_EMPENHO").count(QStringLiteral("<ROW ")), 1);
}

// A work number registered twice in the partition (works numbered by year: 1 and 2 again in
// 2025, the first with another engineering type) is one work, its first row: each commitment
// and each liquidation is sent once, with the type of the work registered first, so both files
// equal the month's goldens.
TEST_F(ExpenditureFiles, AWorkNumberRegisteredTwiceSendsEachCommitmentAndLiquidationOnce)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO CADOBRA (DB, NUMERO, ANO, ZOVEV_TIPOENG, COD_GEOOBRA) "
                            "VALUES (3, 1, 2025, '01', 'GEO-0099')"));
    executar(QStringLiteral("INSERT INTO CADOBRA (DB, NUMERO, ANO, ZOVEV_TIPOENG, COD_GEOOBRA) "
                            "VALUES (3, 2, 2025, '4', NULL)"));
    rodar(QStringLiteral("1"), {"EMPENHO", "ITEM_LIQUIDACAO_EMPENHO"}, QStringLiteral("OBRA2X"));
    for (const QString& a : {QStringLiteral("EMPENHO"), QStringLiteral("ITEM_LIQUIDACAO_EMPENHO")}) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_EQ(arquivo(a).toStdString(),
                  ler(ORVEK_DADOS_TESTE("/empenho/mensal/") + a + QStringLiteral(".XML")).toStdString());
    }
}

// A project/activity code registered twice in the partition ("1002" again, with another court
// number) is one project, its first row: each commitment of it is sent once, with the court
// number of the row registered first, so the file equals the month's golden.
TEST_F(ExpenditureFiles, AProjectCodeRegisteredTwiceSendsEachCommitmentOnce)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO TABPROJATIV (DB, PROJATIV, PROJATIV_TCE, NOME) "
                            "VALUES (3, '1002', '10099', 'SAUDE DE NOVO')"));
    rodar(QStringLiteral("1"), {"EMPENHO"}, QStringLiteral("PROJETO2X"));
    EXPECT_EQ(arquivo(QStringLiteral("EMPENHO")).toStdString(),
              ler(ORVEK_DADOS_TESTE("/empenho/mensal/EMPENHO.XML")).toStdString());
}

// The commitments' rows are read without their DISTINCT where no two of them tie on the file's
// order, and with it where two may: the supplier of the month's five commitments (code 100)
// registered a second time gives every commitment twice, alike with the same tax number (each
// sent once, so the file equals the month's golden), one row per tax number with another.
TEST_F(ExpenditureFiles, CommitmentsThatMayTieAreReadWithTheirDistinct)
{
    const QStringList doMes = {"000015/2026|05/03/2026", "000015/2026|20/03/2026", "000016/2026|10/03/2026",
                               "000017/2026|12/03/2026", "123456/2026|15/03/2026"};
    QStringList comOutroCnpj;
    for (const QString& l : doMes)
        comOutroCnpj << l + QStringLiteral("|12.345.678/0001-95") << l + QStringLiteral("|11.222.333/0001-81");
    const struct
    {
        const char* nome;
        const char* cnpj; // of the second registration
        bool comoOGabarito;
        QStringList esperado; // EMP_Numero|EMP_Data|CG_Identificacao, in any order
    } casos[] = {
        {"the supplier again, alike", "12345678000195", true, {}},
        {"the supplier again, another tax number", "11222333000181", false, comOutroCnpj},
    };
    carregar(QStringLiteral("mes.sql"));
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM DESFOR WHERE NOME = 'SEGUNDO CADASTRO'"));
        executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 100, 'SEGUNDO CADASTRO', '%1')")
                     .arg(QString::fromLatin1(c.cnpj)));
        rodar(QStringLiteral("1"), {"EMPENHO"}, QStringLiteral("EMPATE%1").arg(++n));
        if (c.comoOGabarito)
            EXPECT_EQ(arquivo(QStringLiteral("EMPENHO")).toStdString(),
                      ler(ORVEK_DADOS_TESTE("/empenho/mensal/EMPENHO.XML")).toStdString());
        else {
            QStringList lidas
                = fbtest::CamposDasLinhas(linhas(QStringLiteral("EMPENHO")), {"EMP_Numero", "EMP_Data", "CG_Identificacao"});
            QStringList esperado = c.esperado;
            lidas.sort();
            esperado.sort();
            EXPECT_EQ(lidas, esperado);
        }
    }
}

// An amendment in force without its term is reported on the commitment's row; a
// number of seven digits is reported the same way in the annulment files.
TEST_F(ExpenditureFiles, AmendmentWithoutTermAndLongNumbersInAnnulments)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (DB, CONTRATO, DTLAN, DATAENCERRAMENTO, TERMO, TIPOHIST) "
                            "VALUES (3, '15/2026', '2026-03-01', '2026-12-31', NULL, '2 - VALOR')"));
    executar(QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, "
                            "EXTRA, VADEM, PRODU, CODIF, ELEMENTO) VALUES (13, 13, 5, 3, 11, 11, 1234567, 'AN', "
                            "'2026-03-30', 'N', -1.00, 'ANULAÇÃO', 100, '36')"));
    rodar(QStringLiteral("1"), {"EMPENHO", "ANULACAO_EMPENHO"}, QStringLiteral("ADITIVO"));
    const QString aviso = QStringLiteral("CONTRATO.ADITIVO.00001|A|EMPENHO|%1|Para Natureza de Contrato diferente de 1, o "
                                         "Numero do Aditivo do Contratado (Contrato: 15/2026) não pode ser vazio");
    const QStringList emp = achados(QStringLiteral("EMPENHO"));
    EXPECT_TRUE(emp.contains(aviso.arg(1))) << emp.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(emp.contains(aviso.arg(2)));
    // the contract is still the commitment's instrument
    EXPECT_EQ(linhas("EMPENHO").count(QStringLiteral("EMP_InstrumentoContrato=\"1\"")), 2);
    EXPECT_TRUE(linhas("ANULACAO_EMPENHO")
                    .endsWith(QStringLiteral("<ROW ORG_Codigo=\"03\" UNOR_Codigo=\"002\" EMP_Numero=\"123456/2026\" "
                                             "ANUL_NumNotaAnulacao=\"000013/2026\" ANUL_Data=\"30/03/2026\" "
                                             "ANUL_Valor=\"1.00\" ANUL_Motivo=\"ANULAÇÃO\" ANUL_CodigoMotivo=\"5\"/>")))
        << linhas("ANULACAO_EMPENHO").toStdString();
    EXPECT_TRUE(achados(QStringLiteral("ANULACAO_EMPENHO"))
                    .contains(QStringLiteral("NUMERO_DOCUMENTO.00001|E|ANULACAO_EMPENHO|3|O número 1234567 do empenho "
                                             "tem mais de 6 dígitos (ano 2026).")));
}

// A payment's amount is that of its apportionment rows not marked as a discount; one
// discounted in full (DESCO = VALOR) still sends the payment, with 0 when it has no other
// row; a row marked as a discount but not in full, or a negative one, sends nothing. Each
// case is one payment order of 25 March on commitment 15, its rows (value, discount,
// cheque) and the amount sent ("" for none), after the fixture's orders 31 to 33.
TEST_F(ExpenditureFiles, APaymentsAmountLeavesItsDiscountsOut)
{
    struct Linha
    {
        const char* valor;
        const char* desconto;
        const char* cheque;
    };
    const struct
    {
        int sequencia;
        QList<Linha> linhas;
        const char* enviado;
    } casos[] = {
        {35, {{"30.00", "30.00", "'DESCONTO'"}, {"12.34", "0", "NULL"}}, "12.34"},
        {36, {{"30.00", "10.00", "'DESCONTO'"}}, ""},
        {37, {{"12.34", "12.34", "NULL"}}, "12.34"},
        {38, {{"30.00", "30.00", "'DESCONTO'"}, {"20.00", "20.00", "'DESCONTO'"}}, "0.00"},
        {39, {{"0.00", "0", "NULL"}}, "0.00"},
        {40, {{"-3.00", "0", "NULL"}}, ""},
    };
    carregar(QStringLiteral("mes.sql"));
    QStringList esperado
        = {QStringLiteral("00000000031/2026|08/03/2026|600.05"), QStringLiteral("00000000032/2026|23/03/2026|200.00"),
           QStringLiteral("00000000033/2026|14/03/2026|0.00")};
    for (const auto& c : casos) {
        for (const Linha& l : c.linhas)
            executar(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, "
                                    "CHEQN, CONTA, CONTAD, EMPRESA) VALUES (3, %1, %2, 1, 11, '2026-03-25', %3, %4, %5, "
                                    "'1001', 1, 1)")
                         .arg(470 + c.sequencia)
                         .arg(c.sequencia)
                         .arg(QString::fromLatin1(l.valor), QString::fromLatin1(l.desconto), QString::fromLatin1(l.cheque)));
        if (*c.enviado)
            esperado << QStringLiteral("000000000%1/2026|25/03/2026|%2").arg(c.sequencia).arg(QString::fromLatin1(c.enviado));
    }
    rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO"}, QStringLiteral("DESCONTOS"));
    EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("PAGAMENTO_EMPENHO")), {"PGTO_Numero", "PGTO_Data", "PGTO_Valor"}),
              esperado);
}

// A paid sub-commitment takes the first justification registered for it in the partition:
// one registered later, one of another partition, and one of a sub-commitment the month
// pays no row of (order 504's annulment, sub-commitment 4) reach no row.
TEST_F(ExpenditureFiles, APaidSubCommitmentTakesItsFirstJustification)
{
    carregar(QStringLiteral("mes.sql"));
    for (const char* sql : {"INSERT INTO DESSUB_JUST (PK_DESSUB_JUST, DB, JUSTIFICATIVA) VALUES (2, 3, 'SEGUNDA')",
                            "INSERT INTO DESSUB_JUST (PK_DESSUB_JUST, DB, JUSTIFICATIVA) VALUES (3, 4, 'OUTRA PARTICAO')",
                            "INSERT INTO DESSUB_JUST_EMP (DB, FK_DESSUB, FK_DESSUB_JUST) VALUES (3, 2, 2)",
                            "INSERT INTO DESSUB_JUST_EMP (DB, FK_DESSUB, FK_DESSUB_JUST) VALUES (4, 1, 3)",
                            "INSERT INTO DESSUB_JUST_EMP (DB, FK_DESSUB, FK_DESSUB_JUST) VALUES (3, 4, 2)"})
        executar(QString::fromLatin1(sql));
    rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO_LIQUIDACAO"}, QStringLiteral("JUSTIFICATIVAS"));
    EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO")),
                                      {"EMP_Numero", "LIQ_Numero", "PGTO_Numero", "PGTO_JustificativaForaOrdem"}),
              (QStringList{QStringLiteral("000015/2026|000001/2026|00000000031/2026|"),
                           QStringLiteral("000015/2026|000002/2026|00000000032/2026|PAGAMENTO FORA DA ORDEM POR URGÊNCIA"),
                           QStringLiteral("000017/2026|000001/2026|00000000033/2026|")}));
}

// Each liquidation of the month is an item of its own, two alike included; its annulments
// are one item per liquidation annulled and date, summed; a commitment of a type the month's
// liquidations leave out (18, "RD") sends its annulment and not its liquidation.
TEST_F(ExpenditureFiles, EachLiquidationIsAnItemAndItsAnnulmentsAreSummed)
{
    carregar(QStringLiteral("mes.sql"));
    for (const char* sql :
         {"INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, NUMSUBA, DATAE, VADEM, DOC) "
          "VALUES (3, 3, 3, 1, NULL, '2026-03-11', 250.50, 'RECIBO')",
          "INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, NUMSUBA, DATAE, VADEM, DOC) "
          "VALUES (3, 6, 6, 1, NULL, '2026-03-18', 40.00, 'RECIBO')",
          "INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (3, 6, 6, 2, 1, '2026-03-19', -4.00)"})
        executar(QString::fromLatin1(sql));
    rodar(QStringLiteral("1"), {"ITEM_LIQUIDACAO_EMPENHO"}, QStringLiteral("ITENS"));
    EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("ITEM_LIQUIDACAO_EMPENHO")),
                                      {"EMP_Numero", "LIQ_Numero", "ILIQ_TipoLancamento", "ILIQ_Data", "ILIQ_Valor"}),
              (QStringList{QStringLiteral("000015/2026|000001/2026|2|06/03/2026|600.00"),
                           QStringLiteral("000015/2026|000001/2026|1|22/03/2026|50.00"),
                           QStringLiteral("000015/2026|000002/2026|2|21/03/2026|200.00"),
                           QStringLiteral("000016/2026|000001/2026|2|11/03/2026|250.50"),
                           QStringLiteral("000016/2026|000001/2026|2|11/03/2026|250.50"),
                           QStringLiteral("000016/2026|000001/2026|1|27/03/2026|10.00"),
                           QStringLiteral("000017/2026|000001/2026|2|13/03/2026|80.00"),
                           QStringLiteral("000018/2026|000001/2026|1|19/03/2026|4.00"),
                           QStringLiteral("123456/2026|000001/2026|2|16/03/2026|10.00")}));
}

// Without two annulments of one liquidation on one day (the fixture's second of 22 March
// gone) no two items tie and each is read as it stands, its work found in memory as the
// join gave it: commitment 17's work 2 is of type 4, its number's first registration (the
// second, of type 01, and another partition's, of type 03, not); the others have none. The
// annulments' file, read as it stands too, has the one of 22 March alone.
TEST_F(ExpenditureFiles, ItemsThatDoNotTieFindTheirWorkInMemory)
{
    carregar(QStringLiteral("mes.sql"));
    for (const char* sql : {"DELETE FROM VIEWLIQ WHERE DB = 3 AND VADEM = -20.00",
                            "INSERT INTO CADOBRA (DB, NUMERO, ANO, ZOVEV_TIPOENG) VALUES (3, 2, 2025, '01')",
                            "INSERT INTO CADOBRA (DB, NUMERO, ANO, ZOVEV_TIPOENG) VALUES (4, 2, 2026, '03')"})
        executar(QString::fromLatin1(sql));
    rodar(QStringLiteral("1"), {"ITEM_LIQUIDACAO_EMPENHO", "ANULACAO_LIQUIDACAO_EMPENHO"}, QStringLiteral("ITENS_SEM_EMPATE"));
    EXPECT_EQ(fbtest::CamposDasLinhas(
                  linhas(QStringLiteral("ANULACAO_LIQUIDACAO_EMPENHO")),
                  {"EMP_Numero", "LIQ_Numero", "ANUL_NumNotaAnulacao", "ANUL_Data", "ANUL_Valor", "ANUL_Motivo"}),
              (QStringList{QStringLiteral("000015/2026|000001/2026|000003/2026|22/03/2026|30.00|ESTORNO"),
                           QStringLiteral("000016/2026|000001/2026|000002/2026|27/03/2026|10.00|")}));
    EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("ITEM_LIQUIDACAO_EMPENHO")),
                                      {"EMP_Numero", "LIQ_Numero", "ILIQ_TipoLancamento", "ILIQ_Data", "ILIQ_Valor",
                                       "ILIQ_TipoServicoEngenharia"}),
              (QStringList{QStringLiteral("000015/2026|000001/2026|2|06/03/2026|600.00|"),
                           QStringLiteral("000015/2026|000001/2026|1|22/03/2026|30.00|"),
                           QStringLiteral("000015/2026|000002/2026|2|21/03/2026|200.00|"),
                           QStringLiteral("000016/2026|000001/2026|2|11/03/2026|250.50|"),
                           QStringLiteral("000016/2026|000001/2026|1|27/03/2026|10.00|"),
                           QStringLiteral("000017/2026|000001/2026|2|13/03/2026|80.00|4"),
                           QStringLiteral("123456/2026|000001/2026|2|16/03/2026|10.00|")}));
}

namespace {

// The fields `campos` of each row of a file and the rows they must make.
struct CamposDoArquivo
{
    const char* arquivo;
    QStringList campos;
    QStringList esperado;
};

} // namespace

// The agreements' decoys of the two tests below: code 8 of the partition (twice, with two
// numbers, where `oitoDuasVezes`), 9 of another partition, 12 without a partition and one
// without a code; 15 of 5 March on code 8, 17 on the other partition's, 123456 on the one
// without a partition; 15 of 20 March keeps none, 16 keeps agreement 5.
void conveniosDeEngano(const std::function<void(const QString&)>& executar, bool oitoDuasVezes)
{
    executar(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (3, 1, 8, '0101/2024', 2024)"));
    if (oitoDuasVezes)
        executar(
            QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (3, 1, 8, '0102/2025', 2025)"));
    for (const char* sql :
         {"INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (4, 1, 9, '0900/2026', 2026)",
          "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (NULL, 1, 12, '0120/2026', 2026)",
          "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (3, 1, NULL, '0777/2026', 2026)",
          "UPDATE DESPES SET CONVENIO = 8 WHERE PK_DESPES = 1", "UPDATE DESPES SET CONVENIO = 9 WHERE PK_DESPES = 4",
          "UPDATE DESPES SET CONVENIO = 12 WHERE PK_DESPES = 5"})
        executar(QString::fromLatin1(sql));
}

// The agreement of each commitment by its number within the partition, as the outer
// join to CADCONV gave it, in the commitment, liquidation and payment files: a number
// two agreements of the partition share gives a row for each (a payment's amount once
// in each, not doubled); another partition's agreement, one without a partition and
// one without a number match nothing; a commitment without an agreement has none.
TEST_F(ExpenditureFiles, TheAgreementsOfEachCommitmentAreThoseTheJoinGave)
{
    carregar(QStringLiteral("mes.sql"));
    conveniosDeEngano([this](const QString& sql) { executar(sql); }, true);
    rodar(QStringLiteral("1"), {"EMPENHO", "LIQUIDACAO_EMPENHO", "PAGAMENTO_EMPENHO"}, QStringLiteral("CONVENIOS"));
    const QString de2024 = QStringLiteral("00000000101/2024|00000000000/2024");
    const QString de2025 = QStringLiteral("00000000102/2025|00000000000/2025");
    const QString doCinco = QStringLiteral("00000000042/2025|00000000001/2026");
    const CamposDoArquivo casos[] = {
        {"EMPENHO",
         {"EMP_Numero", "EMP_Data", "CONV_Numero", "CONV_NumAditivo"},
         {"000015/2026|05/03/2026|" + de2024, "000015/2026|05/03/2026|" + de2025, "000015/2026|20/03/2026||",
          "000016/2026|10/03/2026|" + doCinco, "000017/2026|12/03/2026||", "123456/2026|15/03/2026||"}},
        {"LIQUIDACAO_EMPENHO",
         {"EMP_Numero", "LIQ_Numero", "LIQ_Valor", "CONV_Numero", "CONV_NumAditivo"},
         {"000015/2026|000001/2026|600.00|" + de2024, "000015/2026|000001/2026|600.00|" + de2025,
          "000015/2026|000002/2026|200.00|" + de2024, "000015/2026|000002/2026|200.00|" + de2025,
          "000016/2026|000001/2026|250.50|" + doCinco, "000017/2026|000001/2026|80.00||", "123456/2026|000001/2026|10.00||"}},
        {"PAGAMENTO_EMPENHO",
         {"PGTO_Numero", "PGTO_Valor", "CONV_Numero", "CONV_NumAditivo"},
         {"00000000031/2026|600.05|" + de2024, "00000000031/2026|600.05|" + de2025, "00000000032/2026|200.00|" + de2024,
          "00000000032/2026|200.00|" + de2025, "00000000033/2026|0.00||"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // The rows of one commitment and agreement number come in no order the file defines.
        QStringList linhasDoArquivo = fbtest::CamposDasLinhas(linhas(QString::fromLatin1(c.arquivo)), c.campos);
        QStringList esperado = c.esperado;
        linhasDoArquivo.sort();
        esperado.sort();
        EXPECT_EQ(linhasDoArquivo, esperado);
    }
}

// Where no code has two agreements the commitments, the liquidations and the payments find theirs
// in memory, with what the join gave: the same decoys as above but one agreement under code 8
// (15 of 5 March keeps it, in its commitment, in both its liquidations and in their payments 31
// and 32), another partition's (17), one without a partition (123456) and one without a code
// match nothing; 16 keeps agreement 5. The rows in each file's order: the commitments by number
// and date, the liquidations by their date (6, 11, 13, 16 and 21 March), the payments by number.
TEST_F(ExpenditureFiles, TheAgreementsFoundInMemoryAreThoseTheJoinGave)
{
    carregar(QStringLiteral("mes.sql"));
    conveniosDeEngano([this](const QString& sql) { executar(sql); }, false);
    rodar(QStringLiteral("1"), {"EMPENHO", "LIQUIDACAO_EMPENHO", "PAGAMENTO_EMPENHO"}, QStringLiteral("CONVENIOS_EM_MEMORIA"));
    const QString de2024 = QStringLiteral("00000000101/2024|00000000000/2024");
    const QString doCinco = QStringLiteral("00000000042/2025|00000000001/2026");
    const CamposDoArquivo casos[] = {
        {"EMPENHO",
         {"EMP_Numero", "EMP_Data", "CONV_Numero", "CONV_NumAditivo"},
         {"000015/2026|05/03/2026|" + de2024, "000015/2026|20/03/2026||", "000016/2026|10/03/2026|" + doCinco,
          "000017/2026|12/03/2026||", "123456/2026|15/03/2026||"}},
        {"LIQUIDACAO_EMPENHO",
         {"EMP_Numero", "LIQ_Numero", "LIQ_Valor", "CONV_Numero", "CONV_NumAditivo"},
         {"000015/2026|000001/2026|600.00|" + de2024, "000016/2026|000001/2026|250.50|" + doCinco,
          "000017/2026|000001/2026|80.00||", "123456/2026|000001/2026|10.00||", "000015/2026|000002/2026|200.00|" + de2024}},
        {"PAGAMENTO_EMPENHO",
         {"PGTO_Numero", "PGTO_Valor", "CONV_Numero", "CONV_NumAditivo"},
         {"00000000031/2026|600.05|" + de2024, "00000000032/2026|200.00|" + de2024, "00000000033/2026|0.00||"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QString::fromLatin1(c.arquivo)), c.campos), c.esperado);
    }
}

// The supplier of each commitment, as the inner join to DESFOR by its code in the partition gave
// it: another supplier's code gives that one's tax number; a code without a supplier in the
// partition (none at all, or another partition's alone) and a commitment without a code leave
// the commitment out. Alike where the rows are read as they stand (the suppliers found in
// memory) and where they may tie (supplier 100 registered again, alike: the query's join and
// DISTINCT).
TEST_F(ExpenditureFiles, TheCommitmentsSupplierIsTheOneTheJoinGave)
{
    const QString cnpj = QStringLiteral("|12.345.678/0001-95");
    const QStringList semO17 = {"000015/2026" + cnpj, "000015/2026" + cnpj, "000016/2026" + cnpj, "123456/2026" + cnpj};
    const struct
    {
        const char* nome;
        QStringList sql;
        QStringList esperado; // EMP_Numero|CG_Identificacao, in the file's order
    } casos[] = {
        {"another supplier of the partition",
         {"UPDATE DESPES SET CODIF = 200 WHERE PK_DESPES = 4"},
         {"000015/2026" + cnpj, "000015/2026" + cnpj, "000016/2026" + cnpj, "000017/2026|111.444.777-35",
          "123456/2026" + cnpj}},
        {"a code without a supplier", {"UPDATE DESPES SET CODIF = 555 WHERE PK_DESPES = 4"}, semO17},
        {"a code of another partition's supplier alone",
         {"INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (4, 555, 'SO NA OUTRA', '52998224725')",
          "UPDATE DESPES SET CODIF = 555 WHERE PK_DESPES = 4"},
         semO17},
        {"no code", {"UPDATE DESPES SET CODIF = NULL WHERE PK_DESPES = 4"}, semO17},
    };
    carregar(QStringLiteral("mes.sql"));
    int n = 0;
    for (const auto& c : casos)
        for (const bool empatam : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (empatam ? ", rows that may tie" : ", rows as they stand"));
            for (const char* sql : {"UPDATE DESPES SET CODIF = 100 WHERE PK_DESPES = 4",
                                    "DELETE FROM DESFOR WHERE NOME IN ('SEGUNDO CADASTRO', 'SO NA OUTRA')"})
                executar(QString::fromLatin1(sql));
            rodarEmpenhos(c.sql, empatam, QStringLiteral("CREDOR%1").arg(++n));
            EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("EMPENHO")), {"EMP_Numero", "CG_Identificacao"}),
                      c.esperado);
        }
}

// The engineering type of a commitment's work (17, of element 51, sends it), as the join to the
// works' first registrations and the COALESCE with the commitment's own type gave it, alike where
// its rows are read as they stand (the work found in memory) and where they may tie (the
// supplier registered again, alike: each commitment read twice and made one by the DISTINCT).
TEST_F(ExpenditureFiles, TheCommitmentsWorkTypeIsTheOneTheJoinGave)
{
    const struct
    {
        const char* nome;
        QStringList sql;
        const char* tipo;
    } casos[] = {
        {"work 2 registered again in the partition and in another",
         {"INSERT INTO CADOBRA (DB, NUMERO, ANO, ZOVEV_TIPOENG) VALUES (3, 2, 2025, '01')",
          "INSERT INTO CADOBRA (DB, NUMERO, ANO, ZOVEV_TIPOENG) VALUES (4, 2, 2026, '03')"},
         "4"},
        {"a work number without a registration: the commitment's own type",
         {"UPDATE DESPES SET CODOBRA = 9, ZOVEV_TIPOENG = '7' WHERE PK_DESPES = 4"},
         "7"},
        {"another partition's work of that number: the commitment's own type",
         {"INSERT INTO CADOBRA (DB, NUMERO, ANO, ZOVEV_TIPOENG) VALUES (4, 9, 2026, '03')",
          "UPDATE DESPES SET CODOBRA = 9, ZOVEV_TIPOENG = '7' WHERE PK_DESPES = 4"},
         "7"},
        {"a work without a type: the commitment's own",
         {"UPDATE CADOBRA SET ZOVEV_TIPOENG = NULL WHERE DB = 3 AND NUMERO = 2",
          "UPDATE DESPES SET ZOVEV_TIPOENG = '5' WHERE PK_DESPES = 4"},
         "5"},
        {"neither a work nor a type of its own", {"UPDATE DESPES SET CODOBRA = NULL WHERE PK_DESPES = 4"}, "0"},
    };
    carregar(QStringLiteral("mes.sql"));
    int n = 0;
    for (const auto& c : casos)
        for (const bool empatam : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (empatam ? ", rows that may tie" : ", rows as they stand"));
            // The fixture's works and commitment 17 as they were (the fixture's works have no year).
            for (const char* sql : {"DELETE FROM CADOBRA WHERE ANO IS NOT NULL",
                                    "UPDATE CADOBRA SET ZOVEV_TIPOENG = '4' WHERE DB = 3 AND NUMERO = 2",
                                    "UPDATE DESPES SET CODOBRA = 2, ZOVEV_TIPOENG = NULL WHERE PK_DESPES = 4",
                                    "DELETE FROM DESFOR WHERE NOME = 'SEGUNDO CADASTRO'"})
                executar(QString::fromLatin1(sql));
            rodarEmpenhos(c.sql, empatam, QStringLiteral("OBRA%1").arg(++n));
            const QStringList l
                = fbtest::CamposDasLinhas(linhas(QStringLiteral("EMPENHO")), {"EMP_Numero", "EMP_TipoServicoEngenharia"});
            EXPECT_EQ(l.size(), 5);
            EXPECT_TRUE(l.contains(QStringLiteral("000017/2026|") + QString::fromLatin1(c.tipo))) << l.join(' ').toStdString();
        }
}

// Each payment's agreement where no code has two, as the join and the grouping by it gave them:
// the decoys above with one agreement under code 8 (commitment 15 keeps it), order 35 on
// commitment 16 (agreement 5), and two orders of the same number 35 that are not the month's
// partition's or month's. With `empatam` an order pays two commitments of two agreements (36:
// a row for each, by the agreement's number) and one pays two commitments of no agreement in
// the partition (37: their amounts in one row), so rows of one payment tie on its number and
// date; the rows in the file's order, by the payment's number.
TEST_F(ExpenditureFiles, TheAgreementOfEachPaymentIsTheOneTheJoinGave)
{
    const QString de2024 = QStringLiteral("00000000101/2024|00000000000/2024");
    const QString doCinco = QStringLiteral("00000000042/2025|00000000001/2026");
    const QString rateio = QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, "
                                          "DESCO, CHEQN, CONTA, CONTAD, EMPRESA) VALUES (%1, %2, %3, %4, 1, '%5', %6, 0, "
                                          "'000900', '1001', 1, 1)");
    const QStringList antes = {"00000000031/2026|600.05|" + de2024, "00000000032/2026|200.00|" + de2024,
                               QStringLiteral("00000000033/2026|0.00||"), "00000000035/2026|40.00|" + doCinco};
    const struct
    {
        bool empatam;
        QStringList esperado;
    } casos[] = {
        {false, antes},
        {true, antes
                   + QStringList{"00000000036/2026|15.00|" + doCinco, "00000000036/2026|10.00|" + de2024,
                                 QStringLiteral("00000000037/2026|12.00||")}},
    };
    carregar(QStringLiteral("mes.sql"));
    conveniosDeEngano([this](const QString& sql) { executar(sql); }, false);
    executar(rateio.arg(3).arg(601).arg(35).arg(3).arg(QStringLiteral("2026-03-25")).arg(QStringLiteral("40.00")));
    executar(rateio.arg(3).arg(602).arg(35).arg(3).arg(QStringLiteral("2026-04-02")).arg(QStringLiteral("41.00")));
    executar(rateio.arg(4).arg(601).arg(35).arg(100).arg(QStringLiteral("2026-03-25")).arg(QStringLiteral("42.00")));
    // The second case adds its orders to the first's.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empatam ? "rows of one payment tie" : "none tie");
        if (c.empatam) {
            executar(rateio.arg(3).arg(603).arg(36).arg(1).arg(QStringLiteral("2026-03-26")).arg(QStringLiteral("10.00")));
            executar(rateio.arg(3).arg(603).arg(36).arg(3).arg(QStringLiteral("2026-03-26")).arg(QStringLiteral("15.00")));
            executar(rateio.arg(3).arg(604).arg(37).arg(4).arg(QStringLiteral("2026-03-27")).arg(QStringLiteral("5.00")));
            executar(rateio.arg(3).arg(604).arg(37).arg(5).arg(QStringLiteral("2026-03-27")).arg(QStringLiteral("7.00")));
        }
        rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO"},
              c.empatam ? QStringLiteral("PAGAMENTOS_EMPATAM") : QStringLiteral("PAGAMENTOS_EM_MEMORIA"));
        EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("PAGAMENTO_EMPENHO")),
                                          {"PGTO_Numero", "PGTO_Valor", "CONV_Numero", "CONV_NumAditivo"}),
                  c.esperado);
    }
}

// Agreement 5 registered a second time under its code, with the same number, year and end:
// one agreement, so commitment 16 and its liquidation are sent once each, as without the
// second registration (the join by the code alone sent them, and their amounts, twice).
TEST_F(ExpenditureFiles, AnAgreementRegisteredTwiceSendsItsCommitmentOnce)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DTVENC) "
                            "VALUES (3, 1, 5, '0042/2025', 2025, '2026-06-30')"));
    rodar(QStringLiteral("1"), {"EMPENHO", "LIQUIDACAO_EMPENHO"}, QStringLiteral("CONVENIO_DUAS_VEZES"));
    const QString doCinco = QStringLiteral("00000000042/2025|00000000001/2026");
    EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("EMPENHO")), {"EMP_Numero", "CONV_Numero", "CONV_NumAditivo"})
                  .filter(QStringLiteral("000016/2026|")),
              QStringList{QStringLiteral("000016/2026|") + doCinco});
    EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("LIQUIDACAO_EMPENHO")),
                                      {"EMP_Numero", "LIQ_Valor", "CONV_Numero", "CONV_NumAditivo"})
                  .filter(QStringLiteral("000016/2026|")),
              QStringList{QStringLiteral("000016/2026|250.50|") + doCinco});
}

} // namespace

// The reversal of a deduction: the negative deductions of the month's payments
// (DESCSUB), or, by the parameter, the reversed withholdings of the month's payment
// annulments, as the sequenced twin file gives them. The fixture's reversal is 5.00 on
// DESCSUB and, made 7.00 here, on the withholdings; the twin file is the same either way.
TEST_F(ExpenditureFiles, DeductionReversalFromTheDeductionsOrFromTheWithholdings)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("UPDATE DESSUB_RETENCAO SET VALOR = -7.00 WHERE DB = 3 AND CODRETPAGO = 3"));
    const QString chave = QStringLiteral("DLIQ_OrigemDesconto=\"5\" EMP_Numero=\"000015/2026\" "
                                         "LIQ_Numero=\"000001/2026\" ORG_Codigo=\"02\" ");
    struct Caso
    {
        bool pelasRetencoes;
        const char* entidade;
        const char* valor;
    } casos[] = {{false, "1", "5.00"}, {true, "1", "7.00"}, {true, "0", "7.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pelasRetencoes ? "withholdings " : "deductions ") + c.entidade);
        parametrosEmpenho.estornoDescontoPelasRetencoes = c.pelasRetencoes;
        rodar(QString::fromLatin1(c.entidade), {"ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DESC_LIQ_PAGO"},
              QStringLiteral("EST%1%2").arg(c.pelasRetencoes).arg(QString::fromLatin1(c.entidade)));
        EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQUIDAD"),
                  QStringLiteral("<ROW ") + chave
                      + QStringLiteral("TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" AEDLIQ_Motivo=\"ANULAÇÃO DE PAGAMENTO\" "
                                       "AEDLIQ_Valor=\"%1\"/>")
                            .arg(QString::fromLatin1(c.valor)));
        EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQ_PAGO"),
                  QStringLiteral("<ROW DLIQ_OrigemDesconto=\"5\" DLP_NumSequencial=\"2\" EMP_Numero=\"000015/2026\" "
                                 "LIQ_Numero=\"000001/2026\" ORG_Codigo=\"02\" TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" "
                                 "AEDLP_Motivo=\"ANULAÇÃO DE PAGAMENTO\" AEDLP_Valor=\"7.00\"/>"));
    }
}

// A reversal is found by the date its own query reads, whatever the other payment date
// says: the deductions' by the paying order's date (ORDPAG), the withholdings' by the
// payment's (DESSUB); a month without a reversal sends none. The fixture's payment of
// commitment 15 (order 501) is on 8 March on both; a case moves one of its dates to
// April. The reversal is 5.00 on DESCSUB, 7.00 on the withholdings.
TEST_F(ExpenditureFiles, AReversalIsFoundByTheDateItsQueryReads)
{
    const QString chave = QStringLiteral("DLIQ_OrigemDesconto=\"5\" EMP_Numero=\"000015/2026\" "
                                         "LIQ_Numero=\"000001/2026\" ORG_Codigo=\"02\" ");
    const auto liquidad = [&chave](const char* valor) -> QString {
        return QStringLiteral("<ROW ") + chave
               + QStringLiteral("TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" AEDLIQ_Motivo=\"ANULAÇÃO DE PAGAMENTO\" "
                                "AEDLIQ_Valor=\"%1\"/>")
                     .arg(QString::fromLatin1(valor));
    };
    const QString pago = QStringLiteral("<ROW DLIQ_OrigemDesconto=\"5\" DLP_NumSequencial=\"2\" EMP_Numero=\"000015/2026\" "
                                        "LIQ_Numero=\"000001/2026\" ORG_Codigo=\"02\" TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" "
                                        "AEDLP_Motivo=\"ANULAÇÃO DE PAGAMENTO\" AEDLP_Valor=\"7.00\"/>");
    struct Caso
    {
        const char* nome;
        bool pelasRetencoes;
        const char* dataOrdem;     // ORDPAG 501
        const char* dataPagamento; // DESSUB of commitment 1, payment 10
        bool comEstorno;           // the reversals kept (else made positive)
        QString liquidad, liqPago;
    } casos[] = {
        {"deductions, payment in April", false, "2026-03-08", "2026-04-08", true, liquidad("5.00"), QString()},
        {"deductions, order in April", false, "2026-04-08", "2026-03-08", true, QString(), pago},
        {"withholdings, order in April", true, "2026-04-08", "2026-03-08", true, liquidad("7.00"), pago},
        {"withholdings, payment in April", true, "2026-03-08", "2026-04-08", true, QString(), QString()},
        {"deductions, none reversed", false, "2026-03-08", "2026-03-08", false, QString(), QString()},
        {"withholdings, none reversed", true, "2026-03-08", "2026-03-08", false, QString(), QString()},
    };
    carregar(QStringLiteral("mes.sql"));
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(
            QStringLiteral("UPDATE ORDPAG SET DTPAG = '%1' WHERE DB = 3 AND ORDPG = 501").arg(QString::fromLatin1(c.dataOrdem)));
        executar(QStringLiteral("UPDATE DESSUB SET DTPAG = '%1' WHERE DB = 3 AND PKEMP = 1 AND NUMSUB = 10")
                     .arg(QString::fromLatin1(c.dataPagamento)));
        executar(QStringLiteral("UPDATE DESCSUB SET VALOR = %1 WHERE DB = 3 AND FICHA = 52")
                     .arg(QLatin1String(c.comEstorno ? "-5.00" : "5.00")));
        executar(QStringLiteral("UPDATE DESSUB_RETENCAO SET VALOR = %1 WHERE DB = 3 AND CODRETPAGO = 3")
                     .arg(QLatin1String(c.comEstorno ? "-7.00" : "7.00")));
        parametrosEmpenho.estornoDescontoPelasRetencoes = c.pelasRetencoes;
        rodar(QStringLiteral("1"), {"ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DESC_LIQ_PAGO"},
              QStringLiteral("DATA%1").arg(++n));
        EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQUIDAD"), c.liquidad);
        EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQ_PAGO"), c.liqPago);
    }
}

// Two withholdings alike (same revenue entry, amount and sequence) are two withholdings, each
// summed, in the paid-over file and in both annulment files; a deduction line holding a
// second deduction row (50: 30.00 and 10.00; 51: 20.00 and its reversal of 2.00) still
// counts each withholding once: 30 + 30 on entry 9001, the reversal of 5 + 5 on entry 9002.
TEST_F(ExpenditureFiles, TwoWithholdingsAlikeAreSummedOnceEach)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO DESSUB_RETENCAO (DB, PKEMP, NUMSUB, RECEIT, VALOR, CODRETPAGO) "
                            "VALUES (3, 1, 10, 9001, 30.00, 1)"));
    executar(QStringLiteral("INSERT INTO DESSUB_RETENCAO (DB, PKEMP, NUMSUB, RECEIT, VALOR, CODRETPAGO) "
                            "VALUES (3, 1, 10, 9002, -5.00, 3)"));
    executar(QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 1, 10, 50, 10.00)"));
    executar(QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 1, 10, 51, -2.00)"));
    parametrosEmpenho.estornoDescontoPelasRetencoes = true;
    rodar(QStringLiteral("1"), {"DESCONTO_LIQUIDADO_PAGO", "ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DESC_LIQ_PAGO"},
          QStringLiteral("IGUAIS"));
    const QString d15 = QStringLiteral("DLIQ_OrigemDesconto=\"5\" EMP_Numero=\"000015/2026\" LIQ_Numero=\"000001/2026\" "
                                       "ORG_Codigo=\"02\" ");
    EXPECT_EQ(linhas("DESCONTO_LIQUIDADO_PAGO"),
              QStringLiteral("<ROW ") + d15
                  + QStringLiteral("TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" DLP_NumSequencial=\"2\" DLP_Data=\"08/03/2026\" "
                                   "DLP_ExercicioReferencia=\"2026\" DLP_MesReferencia=\"03\" DLP_TipoDocumento=\"3\" "
                                   "DLP_Valor=\"20.00\"/><ROW ")
                  + d15
                  + QStringLiteral("TDBG_Codigo=\"98\" UNOR_Codigo=\"001\" DLP_NumSequencial=\"1\" DLP_Data=\"08/03/2026\" "
                                   "DLP_ExercicioReferencia=\"2026\" DLP_MesReferencia=\"03\" DLP_TipoDocumento=\"5\" "
                                   "DLP_Valor=\"60.00\" AGN_Codigo=\"0012\" BCO_Codigo=\"001\" CCBCO_Numero=\"12345-6\" "
                                   "CCBCO_Tipo=\"3\"/>"));
    EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQUIDAD"),
              QStringLiteral("<ROW ") + d15
                  + QStringLiteral("TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" AEDLIQ_Motivo=\"ANULAÇÃO DE PAGAMENTO\" "
                                   "AEDLIQ_Valor=\"10.00\"/>"));
    EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQ_PAGO"),
              QStringLiteral("<ROW DLIQ_OrigemDesconto=\"5\" DLP_NumSequencial=\"2\" EMP_Numero=\"000015/2026\" "
                             "LIQ_Numero=\"000001/2026\" ORG_Codigo=\"02\" TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" "
                             "AEDLP_Motivo=\"ANULAÇÃO DE PAGAMENTO\" AEDLP_Valor=\"10.00\"/>"));
}

// The withholdings paid over, each its own row where none tie on the file's order (every column
// but the amount): the fixture's (sequence 2 on entry 9002 in cash, 1 on entry 9001 by bank;
// partition 4's sequence 99 not the run's) with a third, sequence 4 of 7.00 on entry 9001, and
// sequence 5 paid over in April, not the month's. With `empatam` a second withholding alike to
// sequence 4 ties with it on every column of the order: the two are one row of 14.00.
TEST_F(ExpenditureFiles, WithholdingsPaidOverAreSummedOnlyWhereTheyTie)
{
    const QString retencao = QStringLiteral("INSERT INTO DESSUB_RETENCAO (DB, PKEMP, NUMSUB, RECEIT, VALOR, CODRETPAGO) "
                                            "VALUES (3, 1, %1, 9001, %2, %3)");
    const struct
    {
        bool empatam;
        QStringList esperado;
    } casos[] = {
        {false, {"5|2|08/03/2026|3|20.00", "98|1|08/03/2026|5|30.00", "98|4|08/03/2026|5|7.00"}},
        {true, {"5|2|08/03/2026|3|20.00", "98|1|08/03/2026|5|30.00", "98|4|08/03/2026|5|14.00"}},
    };
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ, DTPAG) "
                            "VALUES (5, 3, 1, 13, NULL, 1, '2026-04-03')"));
    executar(QStringLiteral("INSERT INTO SUBORD (DB, PKEMP, NUMSUB, ORDPG) VALUES (3, 1, 13, 501)"));
    executar(retencao.arg(13).arg(QStringLiteral("9.00")).arg(5));
    executar(retencao.arg(10).arg(QStringLiteral("7.00")).arg(4));
    // The second case adds its withholding to the first's.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empatam ? "two withholdings tie" : "none tie");
        if (c.empatam)
            executar(retencao.arg(10).arg(QStringLiteral("7.00")).arg(4));
        rodar(QStringLiteral("1"), {"DESCONTO_LIQUIDADO_PAGO"},
              c.empatam ? QStringLiteral("RETENCOES_EMPATAM") : QStringLiteral("RETENCOES_SEM_AGRUPAR"));
        EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("DESCONTO_LIQUIDADO_PAGO")),
                                          {"TDBG_Codigo", "DLP_NumSequencial", "DLP_Data", "DLP_TipoDocumento", "DLP_Valor"}),
                  c.esperado);
    }
}

// The reversed withholding of the fixture (commitment 15's line 10, budgetary; revenue line 51,
// whose EXTRA the case sets) in the two annulment files, by which lines must be budgetary:
// none, the commitment's, or the commitment's and the revenue line's. A line without EXTRA is
// not budgetary.
TEST_F(ExpenditureFiles, ReversedWithholdingsOnlyOnTheBudgetaryLinesTheParameterNames)
{
    using O = TEstornoRetencoesOrcamentarias;
    struct Caso
    {
        const char* nome;
        O orcamentarias;
        const char* extraReceita; // RECDIS 51
        const char* extraDespesa; // DESDIS 10
        bool enviado;
    } casos[] = {
        {"todas, receita extra", O::Todas, "'S'", "'N'", true},
        {"todas, despesa extra", O::Todas, "'N'", "'S'", true},
        {"despesa, receita extra", O::DaDespesa, "'S'", "'N'", true},
        {"despesa, despesa extra", O::DaDespesa, "'N'", "'S'", false},
        {"ambas, receita extra", O::DaDespesaEDaReceita, "'S'", "'N'", false},
        {"ambas, receita sem EXTRA", O::DaDespesaEDaReceita, "NULL", "'N'", false},
        {"ambas, orcamentarias", O::DaDespesaEDaReceita, "'N'", "'N'", true},
        {"ambas, despesa extra", O::DaDespesaEDaReceita, "'N'", "'S'", false},
    };
    carregar(QStringLiteral("mes.sql"));
    parametrosEmpenho.estornoDescontoPelasRetencoes = true;
    const QString liquidad = QStringLiteral("<ROW DLIQ_OrigemDesconto=\"5\" EMP_Numero=\"000015/2026\" "
                                            "LIQ_Numero=\"000001/2026\" ORG_Codigo=\"02\" TDBG_Codigo=\"5\" "
                                            "UNOR_Codigo=\"001\" AEDLIQ_Motivo=\"ANULAÇÃO DE PAGAMENTO\" "
                                            "AEDLIQ_Valor=\"5.00\"/>");
    const QString pago = QStringLiteral("<ROW DLIQ_OrigemDesconto=\"5\" DLP_NumSequencial=\"2\" EMP_Numero=\"000015/2026\" "
                                        "LIQ_Numero=\"000001/2026\" ORG_Codigo=\"02\" TDBG_Codigo=\"5\" UNOR_Codigo=\"001\" "
                                        "AEDLP_Motivo=\"ANULAÇÃO DE PAGAMENTO\" AEDLP_Valor=\"5.00\"/>");
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(
            QStringLiteral("UPDATE RECDIS SET EXTRA = %1 WHERE DB = 3 AND FICHA = 51").arg(QString::fromLatin1(c.extraReceita)));
        executar(
            QStringLiteral("UPDATE DESDIS SET EXTRA = %1 WHERE DB = 3 AND FICHA = 10").arg(QString::fromLatin1(c.extraDespesa)));
        parametrosEmpenho.estornoRetencoesOrcamentarias = c.orcamentarias;
        rodar(QStringLiteral("1"), {"ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DESC_LIQ_PAGO"},
              QStringLiteral("EXTRA%1").arg(++n));
        EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQUIDAD"), c.enviado ? liquidad : QString());
        EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQ_PAGO"), c.enviado ? pago : QString());
    }
}

// The supporting document's kind is read from the liquidation's DOC whatever its letter
// case, and the invoice file selects by the same reading: a liquidation sent as of an
// invoice (type 1) sends its invoice, one typed "Nota Fiscal" as one typed "NOTA FISCAL".
// A receipt stays a receipt and sends none.
TEST_F(ExpenditureFiles, TheInvoiceFileReadsTheDocumentAsTheLiquidationDoes)
{
    struct Caso
    {
        const char* doc;
        const char* tipo;
        int notas;
    };
    const Caso casos[] = {
        {"NOTA FISCAL", "1", 1},
        {"Nota Fiscal", "1", 1},
        {"nota fiscal de serviço", "1", 1},
        {"RECIBO", "2", 0},
    };
    carregar(QStringLiteral("mes.sql"));
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doc);
        executar(QStringLiteral("UPDATE VIEWLIQ SET DOC = '%1' WHERE DB = 3 AND PKEMP = 1 AND NUMSUB = 1")
                     .arg(QString::fromUtf8(c.doc)));
        rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO", "NOTA_FISCAL"}, QStringLiteral("DOC%1").arg(++n));
        const QString liquidacao = linhaDaLiquidacao(QStringLiteral("000015/2026"), QStringLiteral("000001/2026"));
        EXPECT_TRUE(liquidacao.contains(QStringLiteral("LIQ_TipoDocumentoHabil=\"%1\"").arg(QString::fromLatin1(c.tipo))))
            << liquidacao.toStdString();
        const QString notas = linhas("NOTA_FISCAL");
        EXPECT_EQ(notas.count(QStringLiteral("<ROW ")), c.notas) << notas.toStdString();
        if (c.notas == 1) {
            EXPECT_TRUE(notas.contains(QStringLiteral("EMP_Numero=\"000015/2026\" LIQ_Numero=\"000001/2026\" "
                                                      "NTFSC_Numero=\"0000000000123\"")))
                << notas.toStdString();
        }
        // Type 1 finds its invoice: no finding that it has none.
        for (const QString& a : achados(QStringLiteral("LIQUIDACAO_EMPENHO")))
            EXPECT_FALSE(a.startsWith(QStringLiteral("LIQUIDACAO_EMPENHO.00002|E|LIQUIDACAO_EMPENHO|1|"))) << a.toStdString();
    }
    // The creditor 100 registered again with its tax number: the invoice once, its value not doubled.
    executar(QStringLiteral("UPDATE VIEWLIQ SET DOC = 'NOTA FISCAL' WHERE DB = 3 AND PKEMP = 1 AND NUMSUB = 1"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, MATRICULA) "
                            "VALUES (3, 100, 'COMERCIAL LTDA', '12345678000195', NULL)"));
    rodar(QStringLiteral("1"), {"NOTA_FISCAL"}, QStringLiteral("CREDOR_REPETIDO"));
    EXPECT_EQ(linhas("NOTA_FISCAL").count(QStringLiteral("<ROW ")), 1) << linhas("NOTA_FISCAL").toStdString();
}

// A liquidation typed as invoiced is documented by an invoice of its own entity's
// commitment: the council's commitment 1234567, in an organ and unit numbered as the city
// hall's 03/02 and with an invoice of its first liquidation in March, leaves the city
// hall's liquidation 1234567/1, which has none, with its finding, and the council's own
// run finds its invoice.
TEST_F(ExpenditureFiles, AnotherEntitysInvoiceDoesNotDocumentALiquidation)
{
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, FUNCAO, "
                            "SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO) "
                            "VALUES (14, 3, 2, 14, 2, '03', '02', '01', '031', '0001', '2002', 'N', '522110000')"));
    executar(QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, "
                            "VADEM, PRODU, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, LICIT, "
                            "TIPO_FUNDMT) VALUES (13, 13, 3, 14, 14, 1234567, 'OR', '2026-03-15', 'N', 40.00, "
                            "'MATERIAL', 100, '3.3.90.30', '3', '3', '90', '30', '01', 'OUTRO NÃO APLICAVEL', '2')"));
    executar(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU, "
                            "DTATESTO, CODIF_RESPATESTO, CODIF_LOGIN, CODPER) VALUES (3, 13, 13, 1, NULL, "
                            "'2026-03-16', 40.00, 'NOTA FISCAL', 'LIQUIDAÇÃO', '2026-03-16', 200, 201, 1)"));
    executar(QStringLiteral("INSERT INTO NOTA (DB, PKEMP, NUMSUB, NOTA) VALUES (3, 13, 1, '000000000777')"));
    const QString semNota = QStringLiteral("LIQUIDACAO_EMPENHO.00002|E|LIQUIDACAO_EMPENHO|");
    const QString daLiquidacao = QStringLiteral("Empenho/Liquidação: \"1234567/1\"");
    rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("PREFEITURA"));
    EXPECT_EQ(achados(QStringLiteral("LIQUIDACAO_EMPENHO")).filter(semNota).filter(daLiquidacao).size(), 1)
        << achados().join(QLatin1Char('\n')).toStdString();
    rodar(QStringLiteral("2"), {"LIQUIDACAO_EMPENHO"}, QStringLiteral("CAMARA"));
    EXPECT_TRUE(linhas("LIQUIDACAO_EMPENHO").contains(QStringLiteral("EMP_Numero=\"123456/2026\"")))
        << linhas("LIQUIDACAO_EMPENHO").toStdString();
    EXPECT_TRUE(achados(QStringLiteral("LIQUIDACAO_EMPENHO")).filter(semNota).isEmpty())
        << achados().join(QLatin1Char('\n')).toStdString();
}

// Where the layout matches the document in capitals only (documentoComCaixa), the liquidation
// file types it and the invoice file selects it alike: "Nota Fiscal" or "Recibo" in small
// letters name no kind, so the liquidation is of the other type (3) with no invoice sent and
// no finding that it lacks one; "NOTA FISCAL" still sends its invoice.
TEST_F(ExpenditureFiles, ALayoutOfCapitalsTypesAndSelectsTheDocumentAlike)
{
    struct Caso
    {
        const char* doc;
        const char* tipo;
        int notas;
    };
    const Caso casos[] = {
        {"NOTA FISCAL", "1", 1}, {"Nota Fiscal", "3", 0}, {"nota fiscal de serviço", "3", 0},
        {"RECIBO", "2", 0},      {"Recibo", "3", 0},
    };
    carregar(QStringLiteral("mes.sql"));
    parametrosEmpenho.documentoComCaixa = true;
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doc);
        executar(QStringLiteral("UPDATE VIEWLIQ SET DOC = '%1' WHERE DB = 3 AND PKEMP = 1 AND NUMSUB = 1")
                     .arg(QString::fromUtf8(c.doc)));
        rodar(QStringLiteral("1"), {"LIQUIDACAO_EMPENHO", "NOTA_FISCAL"}, QStringLiteral("CAIXA%1").arg(++n));
        const QString liquidacao = linhaDaLiquidacao(QStringLiteral("000015/2026"), QStringLiteral("000001/2026"));
        EXPECT_TRUE(liquidacao.contains(QStringLiteral("LIQ_TipoDocumentoHabil=\"%1\"").arg(QString::fromLatin1(c.tipo))))
            << liquidacao.toStdString();
        EXPECT_EQ(linhas("NOTA_FISCAL").count(QStringLiteral("<ROW ")), c.notas) << linhas("NOTA_FISCAL").toStdString();
        for (const QString& a : achados(QStringLiteral("LIQUIDACAO_EMPENHO")))
            EXPECT_FALSE(a.startsWith(QStringLiteral("LIQUIDACAO_EMPENHO.00002|E|LIQUIDACAO_EMPENHO|1|"))) << a.toStdString();
    }
}

// The deduction files take the allocation's unit as the year gives it: its first two
// characters or its whole code, then the unit's "0". The allocation of commitment 15
// with the three-character unit 012 and the zero on the right: 01 + 0 = 010 by its
// first two characters, 012 + 0 cut to three = 012 whole; with the zero on the left
// both give 001. The allocation of an earlier exercise's commitment (3211) keeps its
// own rule either way (none in this month).
TEST_F(ExpenditureFiles, TheDeductionFilesTakeTheAllocationsUnitAsTheYearGivesIt)
{
    struct Caso
    {
        bool inteira;
        const char* zeroADireita;
        const char* unidade;
    };
    const Caso casos[] = {
        {false, "S", "010"},
        {true, "S", "012"},
        {false, "N", "001"},
        {true, "N", "001"},
    };
    struct Arquivo
    {
        const char* tag;
        int linhas;
    };
    const Arquivo arquivos[] = {
        {"DESCONTO_LIQUIDADO", 2},
        {"DESCONTO_LIQUIDADO_PAGO", 2},
        {"ANULACAO_ESTORNO_DESC_LIQUIDAD", 1},
        {"ANULACAO_ESTORNO_DESC_LIQ_PAGO", 1},
    };
    QStringList tags;
    for (const Arquivo& a : arquivos)
        tags << QString::fromLatin1(a.tag);
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("UPDATE DESDIS SET UNIDADE = '012' WHERE DB = 3 AND FICHA = 10"));
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.inteira ? "whole " : "two characters ") + c.zeroADireita);
        parametrosEmpenho.descontoUnidadeInteira = c.inteira;
        opcoes[QStringLiteral("ZeroADireitaNaUnidade")] = QString::fromLatin1(c.zeroADireita);
        rodar(QStringLiteral("1"), tags, QStringLiteral("UNIDADE%1").arg(++n));
        for (const Arquivo& a : arquivos) {
            SCOPED_TRACE(a.tag);
            const QString l = linhas(QString::fromLatin1(a.tag));
            EXPECT_EQ(l.count(QStringLiteral("<ROW ")), a.linhas) << l.toStdString();
            EXPECT_EQ(l.count(QStringLiteral("ORG_Codigo=\"02\"")), a.linhas) << l.toStdString();
            EXPECT_EQ(l.count(QStringLiteral("UNOR_Codigo=\"%1\"").arg(QString::fromLatin1(c.unidade))), a.linhas)
                << l.toStdString();
        }
    }
}

// The two annulment files read their partners (the partition's payment orders,
// sub-commitments, liquidations, commitments and allocations; the withholdings and the
// orders) once, and only in a month that annuls something: March annuls payment 504 and
// withholding 3; with those amounts made positive it annuls nothing, reads none of them
// and writes both files without rows.
TEST_F(ExpenditureFiles, TheAnnulmentsPartnersAreReadOnlyInAMonthThatAnnuls)
{
    carregar(QStringLiteral("mes.sql"));
    const QStringList anulacoes = {"ANULACAO_ESTORNO_DESC_LIQ_PAGO", "ANULACAO_PAGAMENTO_EMPENHO"};
    const QRegularExpression parceiro(
        QStringLiteral("\\bFROM (ORDPAG O|DESSUB C|SUBORD D|DESPES F|DESDIS G|DESSUB_RETENCAO r2|ORDPAG p2) "));
    const auto lidos = [&] {
        QStringList r;
        for (const QString& c : consultas)
            if (const QRegularExpressionMatch m = parceiro.match(c); m.hasMatch())
                r << m.captured(1);
        r.sort();
        return r;
    };

    rodar(QStringLiteral("1"), anulacoes, QStringLiteral("COM"));
    EXPECT_EQ(lidos(), (QStringList{"DESDIS G", "DESPES F", "DESSUB C", "DESSUB_RETENCAO r2", "ORDPAG O", "ORDPAG O",
                                    "ORDPAG p2", "SUBORD D", "SUBORD D"}));
    for (const QString& a : anulacoes) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_EQ(arquivo(a).toStdString(),
                  ler(ORVEK_DADOS_TESTE("/empenho/mensal/") + a + QStringLiteral(".XML")).toStdString());
    }

    executar(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = -VALOR WHERE VALOR < 0"));
    executar(QStringLiteral("UPDATE DESSUB_RETENCAO SET VALOR = -VALOR WHERE VALOR < 0"));
    rodar(QStringLiteral("1"), anulacoes, QStringLiteral("SEM"));
    EXPECT_EQ(lidos(), QStringList());
    QStringList lista;
    for (const auto& l : progresso.linhas)
        lista << l.arquivo + QLatin1Char('=') + l.dados.registros;
    EXPECT_EQ(lista, (QStringList{"ANULACAO_ESTORNO_DESC_LIQ_PAGO.XML=0", "ANULACAO_PAGAMENTO_EMPENHO.XML=0"}));
}

// Commitment 15 (PKEMP 1) was paid by two orders, 501 (sequence 31, 08/03) and 502 (32,
// 23/03); its annulment 9 (PKEMPA 1) has a reversal of 70.00 by order 505, apportioned
// as 40.00 and 30.00, found only through the annulled commitment. The court gets the
// reversal once, with its whole amount, against one payment of that commitment: the latest
// paid on or before the reversal's date (the highest order of that date), or, when none
// was paid by then, the latest one. Found through the annulled sub-commitment too
// (order 503, sequence 33), the reversal still counts once.
struct CasoEstornoDeDuasOrdens
{
    const char* nome;
    const char* data;      // of the reversal, ISO
    const char* pagamento; // PGTO_Numero expected
    QStringList extras;    // statements of the case
};

void PrintTo(const CasoEstornoDeDuasOrdens& c, std::ostream* os)
{
    *os << c.nome;
}

class AReversalOfACommitmentPaidByTwoOrders : public ExpenditureFiles,
                                              public ::testing::WithParamInterface<CasoEstornoDeDuasOrdens>
{};

TEST_P(AReversalOfACommitmentPaidByTwoOrders, IsSentOnceWithItsWholeAmount)
{
    const CasoEstornoDeDuasOrdens& c = GetParam();
    const QString data = QString::fromLatin1(c.data);
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE, PRODU, VALOR) "
                            "VALUES (3, 1, 505, 35, 'S', '%1', '%1', 'ESTORNO DA ANULAÇÃO', -70.00)")
                 .arg(data));
    for (const char* parte : {"-40.00, 0, '000200', '1001', 1", "-30.00, 0, '000200', '1001', 2"})
        executar(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, "
                                "CHEQN, CONTA, CONTAD, EMPRESA) VALUES (3, 505, 35, 9, 1, '%1', %2, 1)")
                     .arg(data, QString::fromLatin1(parte)));
    for (const QString& sql : c.extras)
        executar(sql);
    rodar(QStringLiteral("1"), {"ANULACAO_PAGAMENTO_EMPENHO"}, QString::fromLatin1(c.nome));
    const QString l = linhas("ANULACAO_PAGAMENTO_EMPENHO");
    const QString esperada = QStringLiteral("<ROW PGTO_Numero=\"%1\" ANUL_NumNotaAnulacao=\"000505/2026\" "
                                            "ANUL_Data=\"%2\" ANUL_Valor=\"70.00\" "
                                            "ANUL_Motivo=\"ANULAÇÃO DE PAGAMENTO\"/>")
                                 .arg(QString::fromLatin1(c.pagamento),
                                      QDate::fromString(data, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(l.count(QStringLiteral("ANUL_NumNotaAnulacao=\"000505/2026\"")), 1) << l.toStdString();
    EXPECT_TRUE(l.contains(esperada)) << l.toStdString();
    // the month's other reversal (504 of payment 32) as it was
    EXPECT_TRUE(l.contains(QStringLiteral("<ROW PGTO_Numero=\"00000000032/2026\" ANUL_NumNotaAnulacao=\"000504/2026\" "
                                          "ANUL_Data=\"24/03/2026\" ANUL_Valor=\"50.00\"")))
        << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("<ROW ")), 2) << l.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AReversalOfACommitmentPaidByTwoOrders,
    ::testing::Values(
        CasoEstornoDeDuasOrdens{"depoisDasDuas", "2026-03-26", "00000000032/2026", {}},
        CasoEstornoDeDuasOrdens{"entreAsDuas", "2026-03-20", "00000000031/2026", {}},
        CasoEstornoDeDuasOrdens{"antesDasDuas", "2026-03-05", "00000000032/2026", {}},
        // order 500 (sequence 30) paid on 23/03 as 502, registered after it
        CasoEstornoDeDuasOrdens{
            "mesmaData",
            "2026-03-26",
            "00000000032/2026",
            {QStringLiteral("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE, PRODU, VALOR) "
                            "VALUES (3, 1, 500, 30, 'S', '2026-03-23', '2026-03-23', 'PAGAMENTO', 10.00)"),
             QStringLiteral("INSERT INTO SUBORD (DB, PKEMP, NUMSUB, ORDPG) VALUES (3, 1, 13, 500)")}},
        // the reversal's own sub-commitment annuls number 2, paid by order 503
        CasoEstornoDeDuasOrdens{
            "peloSubempenho",
            "2026-03-26",
            "00000000033/2026",
            {QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ) VALUES (5, 3, 9, 1, 2, 1)"),
             QStringLiteral("INSERT INTO SUBORD (DB, PKEMP, NUMSUB, ORDPG) VALUES (3, 9, 2, 503)")}}),
    [](const ::testing::TestParamInfo<CasoEstornoDeDuasOrdens>& i) { return std::string(i.param.nome); });

// Rows joined in memory are grouped and sorted as the engine groups and sorts them on the
// exercise database: texts equal without their trailing blanks, compared padded with
// blanks by their WIN1252 bytes (the euro sign, 0x80, between "z" and "é"), NULL first,
// the amounts added exactly and multiplied by the factor.
TEST(GroupingInMemory, GroupsAndSortsAsTheQueryOnTheExerciseDatabase)
{
    using L = QList<QVariant>;
    const QVariant nulo;
    const QList<L> linhas = {
        L{QStringLiteral("z"), qint64(2), QStringLiteral("-1.50")},
        L{QStringLiteral("\u00e9"), qint64(1), QStringLiteral("-0.10")},
        L{QStringLiteral("\u20ac"), qint64(1), QStringLiteral("-0.20")},
        L{QStringLiteral("z  "), qint64(2), QStringLiteral("-2.25")},
        L{QStringLiteral("ab"), qint64(1), QStringLiteral("-1.00")},
        L{QStringLiteral("ab\t"), qint64(1), QStringLiteral("-3.00")},
        L{nulo, qint64(9), QStringLiteral("-4.00")},
        L{QStringLiteral("z"), nulo, QStringLiteral("-5.00")},
    };
    const QList<L> r = empenho::AgruparComoAConsulta(linhas, 2, {0, 1}, -1, 2);
    QStringList vistos;
    for (const L& l : r)
        vistos << (l.at(0).isNull() ? QStringLiteral("NULL") : l.at(0).toString()) + QLatin1Char('|')
                      + (l.at(1).isNull() ? QStringLiteral("NULL") : l.at(1).toString()) + QLatin1Char('|')
                      + l.at(2).toString();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("NULL|9|4.00"), QStringLiteral("ab\t|1|3.00"), QStringLiteral("ab|1|1.00"),
                                   QStringLiteral("z|NULL|5.00"), QStringLiteral("z|2|3.75"),
                                   QStringLiteral("\u20ac|1|0.20"), QStringLiteral("\u00e9|1|0.10")}));
    EXPECT_THROW(empenho::AgruparComoAConsulta({L{QStringLiteral("a"), QStringLiteral("x")}}, 1, {0}, 1, 2), ErroGeracao);
}

// Two neighbouring rows may tie on the order's columns (N and T; X is no column of the order)
// wherever the engine could find them equal: nulls together, texts without their blanks and
// in either case; a null and an empty text, or rows equal only apart, do not.
TEST(TiesInTheOrder, NeighboursEqualOnEveryColumnOfTheOrder)
{
    using L = QList<QVariant>;
    const QVariant nulo;
    const QDate dia(2026, 12, 1);
    const struct
    {
        const char* nome;
        QList<L> linhas; // N, X, T
        bool empatam;
    } casos[] = {
        {"every value apart", {L{1, 1, QStringLiteral("a")}, L{2, 1, QStringLiteral("a")}}, false},
        {"apart only on another column", {L{1, 1, QStringLiteral("a")}, L{1, 2, QStringLiteral("a")}}, true},
        {"blanks after a text", {L{1, 0, QStringLiteral("02")}, L{1, 0, QStringLiteral("02  ")}}, true},
        {"another letter case", {L{1, 0, QStringLiteral("ab")}, L{1, 0, QStringLiteral("AB")}}, true},
        {"two nulls", {L{nulo, 0, nulo}, L{nulo, 1, nulo}}, true},
        {"a null and an empty text", {L{1, 0, nulo}, L{1, 0, QStringLiteral("")}}, false},
        {"equal dates", {L{dia, 0, QStringLiteral("a")}, L{dia, 0, QStringLiteral("a")}}, true},
        {"equal rows that are no neighbours",
         {L{1, 0, QStringLiteral("a")}, L{2, 0, QStringLiteral("a")}, L{1, 0, QStringLiteral("a")}},
         false},
        {"one row", {L{1, 0, QStringLiteral("a")}}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TResultadoConsulta r;
        r.colunas = {QStringLiteral("N"), QStringLiteral("X"), QStringLiteral("T")};
        r.linhas = c.linhas;
        EXPECT_EQ(empenho::PodemEmpatarNaOrdem(r, {QStringLiteral("n"), QStringLiteral("T")}), c.empatam);
    }
}

// The payments' liquidations, read row by row and grouped by the program: the fixture's three
// payments (31 on sub-commitment 10 by two account lines, 32 on 11 with its justification, 33 on
// commitment 17) with a payment 30 on sub-commitment 11, paid on the 25th, which the order puts
// first by its number; a payment of April and one of partition 4 (its commitment 15 there, with
// its liquidation) are not the month's. Without 31's second account line no two rows are alike;
// with it, its two rows are one record as the query's grouping makes them.
TEST_F(ExpenditureFiles, PaymentsLiquidationsAreGroupedByTheProgramAsByTheQuery)
{
    const QString rateio = QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, "
                                          "DESCO, CHEQN, CONTA, CONTAD, EMPRESA) VALUES ");
    const struct
    {
        bool empatam;
        QStringList esperado;
    } casos[] = {
        {false,
         {"000015/2026|000002/2026|00000000030/2026|PAGAMENTO FORA DA ORDEM POR URGÊNCIA",
          "000015/2026|000001/2026|00000000031/2026|",
          "000015/2026|000002/2026|00000000032/2026|PAGAMENTO FORA DA ORDEM POR URGÊNCIA",
          "000017/2026|000001/2026|00000000033/2026|"}},
        {true,
         {"000015/2026|000002/2026|00000000030/2026|PAGAMENTO FORA DA ORDEM POR URGÊNCIA",
          "000015/2026|000001/2026|00000000031/2026|",
          "000015/2026|000002/2026|00000000032/2026|PAGAMENTO FORA DA ORDEM POR URGÊNCIA",
          "000017/2026|000001/2026|00000000033/2026|"}},
    };
    carregar(QStringLiteral("mes.sql"));
    executar(rateio + QStringLiteral("(3, 505, 30, 1, 11, '2026-03-25', 15.00, 0, '000200', '1001', 1, 1)"));
    executar(rateio + QStringLiteral("(3, 506, 29, 1, 11, '2026-04-02', 15.00, 0, '000201', '1001', 1, 1)"));
    executar(QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ, DTPAG) "
                            "VALUES (101, 4, 100, 10, NULL, 1, '2026-03-08')"));
    executar(rateio + QStringLiteral("(4, 501, 28, 100, 10, '2026-03-08', 15.00, 0, '000123', '1001', 1, 1)"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empatam ? "two rows tie" : "none tie");
        executar(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE DB = 3 AND ORDPG = 501 AND CONTAD = 2"));
        if (c.empatam)
            executar(rateio + QStringLiteral("(3, 501, 31, 1, 10, '2026-03-08', 199.95, 0, '000123', '1001', 2, 1)"));
        rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO_LIQUIDACAO"},
              c.empatam ? QStringLiteral("LIQUIDACOES_EMPATAM") : QStringLiteral("LIQUIDACOES_SEM_AGRUPAR"));
        EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO")),
                                          {"EMP_Numero", "LIQ_Numero", "PGTO_Numero", "PGTO_JustificativaForaOrdem"}),
                  c.esperado);
    }
}

// The payment documents, read row by row and grouped by the program: order 501's cheque 000123
// on account lines 1 (400.10) and 2 (199.95) is one document of 600.05 with the bank account of
// line 2, the first in the file's order (type 3113 before 3114); a second cheque 000124 of 10.00
// on line 1 is a document of its own after it. A third row of cheque 000123 on line 1 (10.00) is
// alike to the first in every column but the amount: the two are one row of 410.10, and the
// document is 610.05.
TEST_F(ExpenditureFiles, PaymentDocumentsAreGroupedByTheProgramAsByTheQuery)
{
    const QString rateio = QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, "
                                          "DESCO, CHEQN, CONTA, CONTAD, EMPRESA) VALUES ");
    const struct
    {
        const char* nome;
        const char* linha;
        QStringList esperado;
    } casos[] = {
        {"NENHUMA_EMPATA",
         "(3, 501, 31, 1, 10, '2026-03-08', 10.00, 0, '000124', '1001', 1, 1)",
         {"000123|1|00000000031/2026|600.05|3", "000124|1|00000000031/2026|10.00|1", "502|5|00000000032/2026|200.00|1",
          "DINHEIRO|3|00000000033/2026|0.00|"}},
        {"DUAS_EMPATAM",
         "(3, 501, 31, 1, 10, '2026-03-08', 10.00, 0, '000123', '1001', 1, 1)",
         {"000123|1|00000000031/2026|610.05|3", "502|5|00000000032/2026|200.00|1", "DINHEIRO|3|00000000033/2026|0.00|"}},
    };
    carregar(QStringLiteral("mes.sql"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE DB = 3 AND ORDPG = 501 AND VALOR = 10.00"));
        executar(rateio + QString::fromLatin1(c.linha));
        rodar(QStringLiteral("1"), {"PAGAMENTO_EMPENHO_DOCUMENTO"}, QString::fromLatin1(c.nome));
        EXPECT_EQ(fbtest::CamposDasLinhas(
                      linhas(QStringLiteral("PAGAMENTO_EMPENHO_DOCUMENTO")),
                      {"PGTODOC_NumDocumento", "PGTODOC_TipoDocumento", "PGTO_Numero", "PGTODOC_Valor", "CCBCO_Tipo"}),
                  c.esperado);
    }
}

// The deductions of the month's payments, read row by row and grouped by the program: the
// fixture's two on sub-commitment 10 (line 50 without a type, 98, 30.00; line 51 of type 5,
// 20.00) with one of 4.00 on a line 53 of type 3, which the order puts first. A second deduction
// of type 5 (line 52, 7.00) is one record with line 51's, of 27.00; with its type written "5 "
// (a blank after it) the engine still takes the two for one group, and so does the file.
TEST_F(ExpenditureFiles, DeductionsAreGroupedByTheProgramAsByTheQuery)
{
    const struct
    {
        const char* nome;
        const char* sql; // added to the case before
        QStringList esperado;
    } casos[] = {
        {"NENHUMA_EMPATA", nullptr, {"000015/2026|3|4.00", "000015/2026|5|20.00", "000015/2026|98|30.00"}},
        {"DUAS_DO_TIPO_5",
         "INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 1, 10, 52, 7.00)",
         {"000015/2026|3|4.00", "000015/2026|5|27.00", "000015/2026|98|30.00"}},
        {"TIPO_COM_BRANCO",
         "UPDATE RECDIS SET TIPO_DESC_MT = '5 ' WHERE DB = 3 AND FICHA = 52",
         {"000015/2026|3|4.00", "000015/2026|5|27.00", "000015/2026|98|30.00"}},
    };
    carregar(QStringLiteral("mes.sql"));
    executar(QStringLiteral("INSERT INTO RECDIS (DB, FICHA, EMPRESA, CODRE, TIPO_DESC_MT) VALUES (3, 53, 1, '11130314', '3')"));
    executar(QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 1, 10, 53, 4.00)"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql)
            executar(QString::fromLatin1(c.sql));
        rodar(QStringLiteral("1"), {"DESCONTO_LIQUIDADO"}, QString::fromLatin1(c.nome));
        EXPECT_EQ(fbtest::CamposDasLinhas(linhas(QStringLiteral("DESCONTO_LIQUIDADO")),
                                          {"EMP_Numero", "TDBG_Codigo", "DLIQ_Valor"}),
                  c.esperado);
    }
}

// Both receipt files ask whether the month has a receipt (a liquidation whose document names one,
// with a receipt row of its payment): a run of both asks it once. The fixture's receipt liquidation
// (commitment 3's liquidation 1) has no receipt row, so neither file reads its rows (FIRST 0);
// with one added the next run asks again and both files read theirs.
TEST_F(ExpenditureFiles, BothReceiptFilesOfARunAskForTheMonthsReceiptsOnce)
{
    const QStringList recibos = {QStringLiteral("RECIBO_PAGTO_EVENTUAL"), QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL")};
    carregar(QStringLiteral("mes.sql"));
    for (const bool comRecibo : {false, true}) {
        SCOPED_TRACE(comRecibo ? "with a receipt" : "without a receipt");
        if (comRecibo) {
            executar(QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ, DTPAG) "
                                    "VALUES (6, 3, 3, 20, NULL, 1, '2026-03-12')"));
            executar(QStringLiteral("INSERT INTO NOTA (DB, PKEMP, NUMSUB, NOTA) VALUES (3, 3, 20, 'RP0000000777')"));
        }
        rodar(QStringLiteral("1"), recibos, comRecibo ? QStringLiteral("COM_RECIBO") : QStringLiteral("SEM_RECIBO"));
        EXPECT_EQ(consultas.filter(QStringLiteral("SELECT FIRST 1 1 FROM VIEWLIQ L")).size(), 1);
        QStringList abertas;
        for (const QString& sql : std::as_const(progresso.sql))
            if (sql.contains(QLatin1String("RPGPS_NUMERO")))
                abertas << (sql.startsWith(QLatin1String("SELECT FIRST 0 ")) ? QStringLiteral("sem linhas")
                                                                             : QStringLiteral("lidas"));
        EXPECT_EQ(abertas, QStringList(2, comRecibo ? QStringLiteral("lidas") : QStringLiteral("sem linhas")));
    }
}

// A file whose month is known to hold none of its rows (the fixture's month has no receipt: each
// receipt file asks first) is written without rows and without sending its query to the
// database, the query still shown with the run's queries as it stands ("SELECT FIRST 0 ..."); a
// month that holds them (the annulled and reversed deductions of the fixture, after the same
// question) sends it and writes its rows, and so do the receipt files once a receipt is there.
TEST_F(ExpenditureFiles, AFileOfAMonthWithoutItsRowsSendsNoQuery)
{
    const struct
    {
        const char* tag;
        bool semLinhas; // the month holds none of the file's rows
    } casos[] = {
        {"RECIBO_PAGTO_EVENTUAL", true},
        {"DESCONTO_RECIBO_PAGTO_EVENTUAL", true},
        {"ANULACAO_ESTORNO_DESC_LIQ_PAGO", false},
        {"ANULACAO_ESTORNO_DESC_LIQUIDAD", false},
    };
    QStringList arquivos;
    for (const auto& c : casos)
        arquivos << QString::fromLatin1(c.tag);
    opcoes.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    carregar(QStringLiteral("mes.sql"));
    rodar(QStringLiteral("1"), arquivos, QStringLiteral("SEM_RECIBO"));
    // The query shown with the run's for each file, after the file's heading.
    QHash<QString, QString> mostradas;
    QString arquivoAtual;
    for (const QString& sql : std::as_const(progresso.sql)) {
        if (sql.startsWith(QLatin1String("--############ ")))
            arquivoAtual = sql.section(QLatin1Char(' '), 1, 1);
        else if (!arquivoAtual.isEmpty() && !sql.trimmed().isEmpty() && !mostradas.contains(arquivoAtual))
            mostradas.insert(arquivoAtual, sql);
    }
    for (const QString& enviada : std::as_const(percorridas))
        EXPECT_FALSE(enviada.contains(QLatin1String("SELECT FIRST 0 "))) << enviada.left(200).toStdString();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tag);
        const QString tag = QString::fromLatin1(c.tag);
        const QString mostrada = mostradas.value(tag + QStringLiteral(".XML"));
        EXPECT_EQ(mostrada.contains(QLatin1String("SELECT FIRST 0 ")), c.semLinhas) << mostrada.left(200).toStdString();
        EXPECT_FALSE(arquivo(tag).isEmpty());
        EXPECT_EQ(linhas(tag).isEmpty(), c.semLinhas);
    }
    EXPECT_TRUE(percorridas.filter(QStringLiteral("RPGPS_NUMERO")).isEmpty());
    // With a receipt the two receipt files send their queries and write their rows.
    executar(QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ, DTPAG) "
                            "VALUES (6, 3, 3, 20, NULL, 1, '2026-03-12')"));
    executar(QStringLiteral("INSERT INTO NOTA (DB, PKEMP, NUMSUB, NOTA) VALUES (3, 3, 20, 'RP0000000777')"));
    rodar(QStringLiteral("1"), arquivos.mid(0, 2), QStringLiteral("COM_RECIBO"));
    EXPECT_EQ(percorridas.filter(QStringLiteral("RPGPS_NUMERO")).size(), 2);
    EXPECT_FALSE(linhas(QStringLiteral("RECIBO_PAGTO_EVENTUAL")).isEmpty());
}

// An invoice takes its commitment's creditor's tax number from the partition's creditors of its
// code, as the query's join to their distinct numbers gives it: one number (registered once, twice
// alike, or again with a blank after it) makes one invoice row; two numbers make one row of each;
// a code without a creditor in the partition makes none (partition 4's creditor 100 is not the
// run's).
TEST_F(ExpenditureFiles, AnInvoiceTakesEachTaxNumberOfItsCreditorsCode)
{
    const struct
    {
        const char* nome;
        QStringList numeros; // creditor 100's numbers in partition 3
        QStringList esperado;
    } casos[] = {
        {"UM_NUMERO", {"12345678000195"}, {"12.345.678/0001-95"}},
        {"DUAS_VEZES", {"12345678000195", "12345678000195"}, {"12.345.678/0001-95"}},
        {"COM_BRANCO", {"12345678000195", "12345678000195 "}, {"12.345.678/0001-95"}},
        {"DOIS_NUMEROS", {"12345678000195", "11222333000181"}, {"11.222.333/0001-81", "12.345.678/0001-95"}},
        {"SEM_CREDOR", {}, {}},
    };
    carregar(QStringLiteral("mes.sql"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM DESFOR WHERE DB = 3 AND CODIF = 100"));
        for (const QString& n : c.numeros)
            executar(
                QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 100, 'COMERCIAL LTDA', '%1')").arg(n));
        rodar(QStringLiteral("1"), {"NOTA_FISCAL"}, QString::fromLatin1(c.nome));
        QStringList numeros = fbtest::CamposDasLinhas(linhas(QStringLiteral("NOTA_FISCAL")), {"CG_Identificacao"});
        numeros.sort();
        EXPECT_EQ(numeros, c.esperado);
    }
}

} // namespace teste_empenho
