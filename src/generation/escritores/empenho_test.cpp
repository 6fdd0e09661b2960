// The expenditure files of the monthly load on a real database: a fixture month
// (March 2026, partition 3, with a council entity and a second partition sharing
// its keys) writes the fourteen files byte for byte as the court's layouts give
// them, raises its findings, and every option changes what it must.
#include "support/fbtestdb.h"
#include "generation/escritores/empenho.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    return {{TiposCarga::CargaMensal, itens}};
}

class ExpenditureFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    void carregar(const QString& script)
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, QStringLiteral(ORVEK_TESTDATA_DIR "/empenho/") + script);
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    // One monthly run of March 2026 with the given files selected.
    void rodar(const QString& entidade, const QStringList& arquivos, const QString& subpasta)
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        log.Recriar();
        progresso = TGravadorProgresso();
        TRegistroEscritores registro;
        RegistrarEscritoresEmpenho(registro, 2026, TParametrosEmpenho());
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
            ADD_FAILURE() << "run failed at " << modulo.ArqXML.toStdString() << ": "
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
    QString pathAplic = QStringLiteral(ORVEK_TESTDATA_DIR "/empenho/aplic/");
    int particao = 3;
    QHash<QString, QString> opcoes;
    TLogGeracao log;
    TGravadorProgresso progresso;
};

TEST_F(ExpenditureFiles, MonthWritesTheFourteenFilesAsTheLayoutsGiveThem)
{
    carregar(QStringLiteral("mes.sql"));
    rodar(QStringLiteral("1"), Arquivos, QStringLiteral("MENSAL"));
    for (const QString& a : Arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray esperado = ler(QStringLiteral(ORVEK_TESTDATA_DIR "/empenho/mensal/") + a + QStringLiteral(".XML"));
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
                                  "ITEM_LIQUIDACAO_EMPENHO.XML=7", "LIQUIDACAO_EMPENHO.XML=5",
                                  "PAGAMENTO_EMPENHO.XML=3", "PAGAMENTO_EMPENHO_DOCUMENTO.XML=3",
                                  "PAGAMENTO_EMPENHO_LIQUIDACAO.XML=3"}));
}

// Every finding of the fixture month: code, kind, file, record number and text.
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
        if (r.erro == QLatin1String("ITEM_LIQUIDACAO_EMPENHO.00001"))
            EXPECT_EQ(r.solucao, QStringLiteral(" => Empenho: 123456/2026 - Elemento: 36 - SubElemento: 06 - Tipo de Obra: "));
        if (r.erro == QLatin1String("EMPENHO.00003"))
            EXPECT_EQ(r.solucao, QStringLiteral("Módulo Dadire > Despesa > 1 - Empenho \r\rREGRA: O conteúdo do campo "
                                                "deverá estar preenchido com \"1...3\", quando o conteúdo do campo "
                                                "\"FN_Codigo\" for \"08\""));
    }
}

} // namespace
