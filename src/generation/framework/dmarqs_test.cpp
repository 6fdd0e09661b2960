// The run of the shared generator module: unpacking, dispatch, the per-file
// cycle, the run log and counters, the file-service decision, the sent-marking
// of an immediate-send load and the hash file, on a database stand-in.
#include "app/packet/packetreader.h"
#include "generation/framework/errogeracao.h"
#include "support/ambienteteste.h"
#include "support/caminhosteste.h"
#include "support/basememoriateste.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "support/processofilhoteste.h"
#include "support/opcoesrodadateste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dmarqs {

namespace {

constexpr int AnoTeste = 9999;

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray golden(const char* nome)
{
    return lerArquivo(ORVEK_DADOS_TESTE("/") + QString::fromLatin1(nome));
}

TResultadoConsulta resultado(const QStringList& colunas, const QList<QList<QVariant>>& linhas)
{
    return {colunas, linhas};
}

// ORGAO through the table writer: the layout, its query, its row mapping.
TEscritorTabela escritorOrgao()
{
    TEscritorTabela e;
    e.tag = QStringLiteral("ORGAO");
    e.campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                {QStringLiteral("ORG_Nome"), PacketFieldType::String, 60},
                {QStringLiteral("ORG_Valor"), PacketFieldType::String, 16},
                {QStringLiteral("ORG_Qtde"), PacketFieldType::Integer}};
    e.sql = [](const TContextoRodada& rod, const TContextoArquivo& arq) -> QString {
        return QStringLiteral("SELECT EMPRESA, CODIGO, NOME, VALOR, QTDE FROM ORGAO_TESTE WHERE 1 = 1")
               + rod.FiltraDB(QStringLiteral("ORGAO_TESTE"));
    };
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        QString v;
        FormatarCampo(QStringLiteral("S"), ZerosAEsquerdaTexto(m.Geral().Texto(QStringLiteral("CODIGO")), 2), v, 2);
        saida.setValue(r, QStringLiteral("ORG_Codigo"), v);
        FormatarCampo(QStringLiteral("S"), m.Geral().Texto(QStringLiteral("NOME")), v, 60);
        saida.setValue(r, QStringLiteral("ORG_Nome"), v);
        FormatarCampo(QStringLiteral("V"), m.Geral().Texto(QStringLiteral("VALOR")), v, 2);
        saida.setValue(r, QStringLiteral("ORG_Valor"), v);
        FormatarCampo(QStringLiteral("I"), m.Geral().Texto(QStringLiteral("QTDE")), v, 0);
        saida.setValue(r, QStringLiteral("ORG_Qtde"), v.toInt());
    };
    return e;
}

// A file that writes the rows it is given and records the findings it is told to.
struct EscritorRoteiro
{
    QString tag;
    int linhas = 0;
    int erros = 0;
    int advertencias = 0;
};

TDescricaoArquivo descricaoRoteiro(const EscritorRoteiro& r)
{
    TDescricaoArquivo d;
    d.tag = r.tag;
    d.campos = {{QStringLiteral("OTP_Codigo"), PacketFieldType::String, 2},
                {QStringLiteral("OTP_Descricao"), PacketFieldType::String, 20}};
    TConsultaArquivo q;
    q.sql = [tag = r.tag](const TContextoRodada&, const TContextoArquivo&) -> QString {
        return QStringLiteral("SELECT EMPRESA, CODIGO FROM ") + tag;
    };
    q.filtroEntidade = false;
    q.aoAbrir = [r](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        for (int i = 0; i < r.erros; ++i)
            m.RegistrarOcorrencia(r.tag + QStringLiteral(".%1").arg(i + 1, 5, 10, QLatin1Char('0')),
                                  QStringLiteral("Erro de teste"), QStringLiteral("E"), m.Arquivo().tag,
                                  QStringLiteral("problema %1").arg(i + 1), QStringLiteral("solução"), i + 1);
        for (int i = 0; i < r.advertencias; ++i)
            m.RegistrarOcorrencia(r.tag + QStringLiteral(".9%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                                  QStringLiteral("Advertência de teste"), QStringLiteral("A"), m.Arquivo().tag,
                                  QStringLiteral("aviso"), QString(), 0);
        return TSeguimentoArquivo::Seguir;
    };
    q.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const int row = saida.appendRow();
        saida.setValue(row, 0, m.Geral().Texto(QStringLiteral("CODIGO")));
    };
    d.consultas = {q};
    return d;
}

class RunTest : public ::testing::Test
{
protected:
    // the screens' regional format, as the program sets it, for this fixture's cases only
    const fbtest::LocalPadraoTeste local{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        rodadateste::LigarAmbiente(ambiente, base, progresso, log, hash, registro);
        ambiente.filtraDB = rodadateste::FiltroDaParticao3;
        ambiente.integrarFileServer = [this] { ++integracoes; };
        politica.ano = AnoTeste;
        politica.anoMinimoDbAnexos = QStringLiteral("2026");
        politica.anoMinimoFluxo = QStringLiteral("2025");
        despacho.insert(TiposCarga::CargaMensal, {escritor("ORGAO"), escritor("ORGAO_TIPO"), marcador("PESSOAL"),
                                                  escritor("LEI"), escritor("UNIDADE_ORCAMENTARIA"), escritor("PROGRAMA")});
        for (const TTipoCarga& t : TiposCarga::Todos())
            if (t.texto != TiposCarga::CargaMensal
                && TOpcoesGeracao::DefineCampo(t.prefixo + QStringLiteral("DOCUMENTO_DIVERSO")))
                despacho.insert(t.texto, {escritor("DOCUMENTO_DIVERSO")});
        registro.Registrar(QStringLiteral("ORGAO"), [](TServicosEscrita&) { return escritorOrgao(); });
        base.Responder(QStringLiteral("FROM ORGAO_TESTE"),
                       resultado({QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"), QStringLiteral("NOME"),
                                  QStringLiteral("VALOR"), QStringLiteral("QTDE")},
                                 {{1, QStringLiteral("1"), QStringLiteral("SECRETARIA DE SAÚDE & <BEM>"),
                                   QStringLiteral("1234.5"), qint64(5)},
                                  {2, QStringLiteral("2"), QStringLiteral("OUTRA"), QStringLiteral("10"), qint64(1)},
                                  {1, QStringLiteral("3"), QString(), QVariant(), QVariant()}}));
    }

    TOpcoesGeracao opcoes(const QString& tipo = TiposCarga::CargaMensal)
    {
        return rodadateste::OpcoesSemArquivos(tipo, QDir(pasta.path()).absolutePath() + QLatin1Char('/'),
                                              QStringLiteral("31"), QStringLiteral("03"), QStringLiteral("N"));
    }

    QString caminho(const QString& arquivo) const { return QDir(pasta.path()).absoluteFilePath(arquivo); }

    // A file `arquivo` that an earlier run left in the folder, holding `conteudo`.
    void arquivoAnterior(const QString& arquivo, const QByteArray& conteudo)
    {
        QFile antigo(caminho(arquivo));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(conteudo);
        antigo.close();
    }

    // Whether the run's last read of CADCLI kept to partition 3.
    bool leuCadcliDaParticao3() const
    {
        bool consultouCadcli = false;
        for (const auto& c : base.consultas)
            if (c.sql.contains(QStringLiteral("FROM CADCLI")))
                consultouCadcli = c.sql.endsWith(QStringLiteral(" WHERE CADCLI.DB = 3 "));
        return consultouCadcli;
    }

    void roteiro(const EscritorRoteiro& r)
    {
        QList<QList<QVariant>> linhas;
        for (int i = 0; i < r.linhas; ++i)
            linhas.append({1, QString::number(i + 1)});
        base.Responder(QStringLiteral("FROM ") + r.tag,
                       resultado({QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")}, linhas));
        registro.Registrar(r.tag, descricaoRoteiro(r));
    }

    QTemporaryDir pasta;
    TBaseMemoria base;
    TGravadorProgresso progresso;
    TLogGeracao log;
    TListaHash hash;
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    TPoliticaAno politica;
    TTabelaDespacho despacho;
    int integracoes = 0;
};

TEST_F(RunTest, PacketSavedThroughTheCycleEqualsTheHandWrittenFile)
{
    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    const QDate antes = QDate::currentDate();
    ASSERT_TRUE(modulo.Gera_Arquivos(o));
    const QDate depois = QDate::currentDate();

    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("ORGAO.XML"))), golden("ORGAO.XML"));
    // the rows of entity 1 only; the partition condition reached the query
    ASSERT_EQ(progresso.linhas.size(), 1);
    const TGravadorProgresso::Linha& l = progresso.linhas.first();
    EXPECT_EQ(l.arquivo, QStringLiteral("ORGAO.XML"));
    EXPECT_EQ(l.tipoArquivo, QStringLiteral("CARGA MENSAL"));
    EXPECT_TRUE(l.concluida);
    EXPECT_EQ(l.dados.registros, QStringLiteral("2"));
    EXPECT_EQ(l.dados.tamanho, QStringLiteral("0,525 Kb")); // 538 bytes
    EXPECT_EQ(l.dados.status, QString());
    EXPECT_EQ(l.imagem, IProgressoGeracao::ImagemOk);
    // the run's day as the screens write it (a run across midnight shows either day)
    EXPECT_TRUE(l.dados.data == antes.toString(QStringLiteral("dd/MM/yyyy"))
                || l.dados.data == depois.toString(QStringLiteral("dd/MM/yyyy")))
        << l.dados.data.toStdString();
    EXPECT_EQ(l.dados.tempo.size(), 8);
    EXPECT_TRUE(progresso.sql.contains(QStringLiteral("--############ ORGAO.XML ############")));
    EXPECT_TRUE(progresso.sql.last().contains(QStringLiteral(" AND ORGAO_TESTE.DB = 3 ")));
    EXPECT_EQ(progresso.labParcial.last(), QStringLiteral("Finalizado o Arquivo => ORGAO.XML"));
    EXPECT_TRUE(progresso.labParcial.contains(QStringLiteral("Preparando o Arquivo => ORGAO.XML")));
    EXPECT_TRUE(progresso.labParcial.contains(QStringLiteral("Gravando o Arquivo => ORGAO.XML")));
    EXPECT_TRUE(progresso.parciaisIniciados.contains(3)); // two rows + 1
    EXPECT_TRUE(progresso.totalConcluido);

    // hash file: the MD5 of the bytes on disk, upper case, CRLF
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))),
              QByteArray("ORGAO.XML;7D63D91521D020E0305643153339D3D9\r\n"));
    EXPECT_EQ(modulo.GetQuantidadeErrosGeral(), 0);
    EXPECT_EQ(modulo.GetQuantidadeAdvertenciasGeral(), 0);
}

// LEI through the table writer over a query of 12,000 rows of two entities: more rows than the
// general query reads ahead and a file of more than one block, so the rows go to the file as they
// are made. The file is the hand-written one row for row; the bar is told the count is unknown.
// Under a file-size limit that the first block fits and the whole file does not, the run ends
// failed naming the file and the system's reason, and neither the file nor a temporary is left.
class LargeFileRunTest : public RunTest
{
protected:
    static constexpr int Linhas = 12000;

    void SetUp() override
    {
        RunTest::SetUp();
        QList<QList<QVariant>> linhas;
        for (int i = 1; i <= Linhas; ++i)
            linhas.append({i % 2 == 0 ? 1 : 2, qint64(i), QStringLiteral("LEI %1 & <%2>").arg(i).arg(QString(200, u'x'))});
        base.Responder(QStringLiteral("FROM LEI_LONGA"),
                       resultado({QStringLiteral("EMPRESA"), QStringLiteral("NUMERO"), QStringLiteral("TEXTO")}, linhas));
        TEscritorTabela e;
        e.tag = QStringLiteral("LEI");
        e.campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::Integer},
                    {QStringLiteral("LEI_Texto"), PacketFieldType::String, 220}};
        e.sql = [](const TContextoRodada& rod, const TContextoArquivo& arq) {
            return QStringLiteral("SELECT EMPRESA, NUMERO, TEXTO FROM LEI_LONGA");
        };
        e.mapear = [matar = &matarNaLinha](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                           DataPacket& saida) {
            if (m.Geral().RecNo() == *matar)
                std::raise(SIGKILL);
            const int r = saida.appendRow();
            saida.setValue(r, 0, m.Geral().Valor(QStringLiteral("NUMERO")));
            saida.setValue(r, 1, m.Geral().Texto(QStringLiteral("TEXTO")));
        };
        registro.Registrar(QStringLiteral("LEI"), TDescricaoArquivo(e));
    }

    // The file as the court reads it, typed from the packet format: entity 1's rows, the even numbers.
    static QByteArray esperado()
    {
        QByteArray b("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                     "<METADATA><FIELDS><FIELD attrname=\"LEI_Numero\" fieldtype=\"i4\"/>"
                     "<FIELD attrname=\"LEI_Texto\" fieldtype=\"string\" WIDTH=\"220\"/></FIELDS><PARAMS/>"
                     "</METADATA><ROWDATA>");
        for (int i = 2; i <= Linhas; i += 2)
            b += "<ROW LEI_Numero=\"" + QByteArray::number(i) + "\" LEI_Texto=\"LEI " + QByteArray::number(i) + " &amp; &lt;"
                 + QByteArray(200, 'x') + "&gt;\"/>";
        b += "</ROWDATA></DATAPACKET>";
        return b;
    }

    int matarNaLinha = 0; // the row at which the run's process is killed (0: none)
};

TEST_F(LargeFileRunTest, ALargeFileGoesToDiskAsItsRowsAreMadeAndStaysWholeOrAbsent)
{
    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-LEI"), true);
    const QByteArray bytes = esperado();
    ASSERT_GT(bytes.size(), 1 << 20); // more than one block
    {
        TDmArqs modulo(politica, despacho, ambiente);
        ASSERT_TRUE(modulo.Gera_Arquivos(o));
    }
    const QByteArray gravado = lerArquivo(caminho(QStringLiteral("LEI.XML")));
    EXPECT_EQ(gravado.size(), bytes.size());
    EXPECT_TRUE(gravado == bytes);
    ASSERT_EQ(progresso.linhas.size(), 1);
    EXPECT_EQ(progresso.linhas.first().dados.registros, QStringLiteral("6000"));
    EXPECT_TRUE(progresso.parciaisIniciados.contains(-1));
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))),
              "LEI.XML;" + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper() + "\r\n");

    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("LEI.XML"))));
    progresso.linhas.clear();
    const fbtest::ResultadoFilho r = fbtest::RodarEmFilho([&]() -> QByteArray {
        const rlimit limite{(1 << 20) + 4096, (1 << 20) + 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            return "setrlimit";
        std::signal(SIGXFSZ, SIG_IGN);
        TDmArqs modulo(politica, despacho, ambiente);
        try {
            modulo.Gera_Arquivos(o);
            return "terminou";
        } catch (const ErroGeracao& e) {
            return e.mensagem().toUtf8();
        }
    });
    ASSERT_TRUE(r.iniciado);
    ASSERT_EQ(r.codigo, 0) << "signal " << r.sinal;
    EXPECT_EQ(QString::fromUtf8(r.saida), QStringLiteral("Não foi possível gravar o arquivo ")
                                              + caminho(QStringLiteral("LEI.XML")) + QStringLiteral(": ")
                                              + QString::fromLocal8Bit(std::strerror(EFBIG)));
    // The folder as the failed run found it: the earlier run's hash file, no LEI.XML.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("HASH_ARQUIVOS_XMLS.TXT")});

    // Killed after the first block went to disk: the file of the run before stays whole.
    ASSERT_NO_FATAL_FAILURE(arquivoAnterior(QStringLiteral("LEI.XML"), "de uma geração anterior"));
    matarNaLinha = 5000;
    const fbtest::ResultadoFilho morto = fbtest::RodarEmFilho([&]() -> QByteArray {
        TDmArqs modulo(politica, despacho, ambiente);
        modulo.Gera_Arquivos(o);
        return "terminou";
    });
    ASSERT_TRUE(morto.iniciado);
    EXPECT_EQ(morto.sinal, SIGKILL);
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("LEI.XML"))), QByteArray("de uma geração anterior"));
    const QStringList restos = QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden);
    // the old file, the earlier hash file and the half-written temporary
    ASSERT_EQ(restos.size(), 3) << restos.join(u' ').toStdString();
    EXPECT_GT(QFileInfo(QDir(pasta.path()).filePath(restos.filter(QStringLiteral(".tmp")).value(0))).size(), 1 << 20);
    EXPECT_EQ(gravacao::RemoverTemporarios(pasta.path()), 1);
}

// A file-size limit that ORGAO.XML (538 bytes) fits under and ORGAO_TIPO.XML
// does not, in a child process: the run ends failed at the second file, whose
// row shows the system's reason, and leaves the folder as it found it: neither
// ORGAO.XML, whose row says it is not there, nor anything in place of the older
// ORGAO_TIPO.XML, nor a temporary or hash file.
TEST_F(RunTest, ASaveThatFailsEndsTheRunAndListsTheFileWithItsError)
{
    roteiro({QStringLiteral("ORGAO_TIPO"), 40, 0, 0});
    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    o.SetFlag(QStringLiteral("Mes-ORGAO_TIPO"), true);
    ASSERT_NO_FATAL_FAILURE(arquivoAnterior(QStringLiteral("ORGAO_TIPO.XML"), "de uma geração anterior"));

    const fbtest::ResultadoFilho r = fbtest::RodarEmFilho([&]() -> QByteArray {
        const rlimit limite{600, 600};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            return "setrlimit";
        std::signal(SIGXFSZ, SIG_IGN);
        QStringList relato;
        TDmArqs modulo(politica, despacho, ambiente);
        try {
            modulo.Gera_Arquivos(o);
            relato << QStringLiteral("terminou");
        } catch (const ErroGeracao& e) {
            relato << QStringLiteral("falhou: ") + e.mensagem();
        }
        for (const TGravadorProgresso::Linha& l : progresso.linhas)
            relato << l.arquivo + QLatin1Char('|') + l.dados.registros + QLatin1Char('|') + l.dados.status + QLatin1Char('|')
                          + QString::number(l.imagem) + QLatin1Char('|') + QString::number(l.concluida);
        relato << hash.Linhas();
        return relato.join(u'\n').toUtf8();
    });
    ASSERT_TRUE(r.iniciado);
    ASSERT_EQ(r.codigo, 0) << "signal " << r.sinal;
    const QString erro = QStringLiteral("Não foi possível gravar o arquivo ") + caminho(QStringLiteral("ORGAO_TIPO.XML"))
                         + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EFBIG));
    EXPECT_EQ(QString::fromUtf8(r.saida).split(u'\n'),
              (QStringList{QStringLiteral("falhou: ") + erro,
                           QStringLiteral("ORGAO.XML||") + TDmArqs::StatusArquivoNaoGravado + QStringLiteral("|0|1"),
                           QStringLiteral("ORGAO_TIPO.XML|40|") + erro + QStringLiteral("|0|1"),
                           QStringLiteral("ORGAO.XML;7D63D91521D020E0305643153339D3D9")}));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ORGAO_TIPO.XML")})
        << "no ORGAO.XML, no temporary file, no hash file of a failed run";
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("ORGAO_TIPO.XML"))), QByteArray("de uma geração anterior"));
}

TEST_F(RunTest, EntityZeroWritesEveryEntitysRows)
{
    TOpcoesGeracao o = opcoes();
    o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("0"));
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);
    EXPECT_EQ(progresso.linhas.first().dados.registros, QStringLiteral("3"));
}

TEST_F(RunTest, EmptyFilesWithAndWithoutGerarSemRegistros)
{
    roteiro({QStringLiteral("ORGAO_TIPO"), 0, 0, 0});
    struct
    {
        const char* gerarSemRegistros;
        bool salva;
    } casos[] = {{"N", false}, {"s", false}, {"S", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gerarSemRegistros);
        ASSERT_NO_FATAL_FAILURE(arquivoAnterior(QStringLiteral("ORGAO_TIPO.XML"), "arquivo de uma geração anterior"));

        TOpcoesGeracao o = opcoes();
        o.SetValor(QStringLiteral("GerarSemRegistros"), QString::fromLatin1(c.gerarSemRegistros));
        o.SetFlag(QStringLiteral("Mes-ORGAO_TIPO"), true);
        TDmArqs modulo(politica, despacho, ambiente);
        modulo.Gera_Arquivos(o);

        ASSERT_EQ(progresso.linhas.size(), 1);
        const TGravadorProgresso::Linha& l = progresso.linhas.first();
        EXPECT_EQ(l.dados.registros, QStringLiteral("0"));
        EXPECT_EQ(l.imagem, IProgressoGeracao::ImagemSemRegistros);
        const QByteArray hashes = lerArquivo(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT")));
        if (c.salva) {
            EXPECT_EQ(lerArquivo(caminho(QStringLiteral("ORGAO_TIPO.XML"))), golden("ORGAO_TIPO_VAZIO.XML"));
            EXPECT_EQ(l.dados.tamanho, QStringLiteral("0,277 Kb")); // 284 bytes
            EXPECT_EQ(hashes, QByteArray("ORGAO_TIPO.XML;08C18E5635E1DDA9FC97B637E0831EFF\r\n"));
        } else {
            EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("ORGAO_TIPO.XML"))));
            EXPECT_EQ(l.dados.tamanho, QStringLiteral("0,000 Kb"));
            EXPECT_EQ(hashes, QByteArray()); // written, and empty
            EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))));
        }
    }
}

TEST_F(RunTest, ErrorAndWarningCountersAndTexts)
{
    roteiro({QStringLiteral("ORGAO_TIPO"), 2, 3, 0});           // file A: three errors
    roteiro({QStringLiteral("UNIDADE_ORCAMENTARIA"), 1, 1, 2}); // file B: a first error, then warnings
    roteiro({QStringLiteral("PROGRAMA"), 1, 0, 1});             // warnings only
    TOpcoesGeracao o = opcoes();
    for (const char* f : {"Mes-ORGAO_TIPO", "Mes-UNIDADE_ORCAMENTARIA", "Mes-PROGRAMA"})
        o.SetFlag(QString::fromLatin1(f), true);
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);

    EXPECT_EQ(modulo.GetQuantidadeErrosGeral(), 4);
    EXPECT_EQ(modulo.GetQuantidadeAdvertenciasGeral(), 3);
    ASSERT_EQ(progresso.labContaErros.size(), 4);
    EXPECT_EQ(progresso.labContaErros.first(), QStringLiteral("1 Erro Encontrado."));
    EXPECT_EQ(progresso.labContaErros.last(), QStringLiteral("4 Erros Encontrados."));

    const auto* a = progresso.Buscar(QStringLiteral("ORGAO_TIPO.XML"));
    const auto* b = progresso.Buscar(QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    const auto* c = progresso.Buscar(QStringLiteral("PROGRAMA.XML"));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->dados.status, QStringLiteral("3 REGISTROS COM ERROS!"));
    EXPECT_EQ(a->imagem, IProgressoGeracao::ImagemErro);
    // the last finding of B is a warning, yet its error decides
    EXPECT_EQ(b->dados.status, QStringLiteral("1 REGISTROS COM ERROS!"));
    EXPECT_EQ(b->imagem, IProgressoGeracao::ImagemErro);
    EXPECT_EQ(c->dados.status, QStringLiteral("COM ADVERTÊNCIA!"));
    EXPECT_EQ(c->imagem, IProgressoGeracao::ImagemAdvertencia);

    ASSERT_EQ(log.Quantidade(), 7);
    const TRegistroLog& r = log.Registros().first();
    EXPECT_EQ(r.erro, QStringLiteral("ORGAO_TIPO.00001"));
    EXPECT_EQ(r.descricao, QStringLiteral("Erro de teste"));
    EXPECT_EQ(r.tipo, QStringLiteral("E"));
    EXPECT_EQ(r.Arquivo, QStringLiteral("ORGAO_TIPO"));
    EXPECT_EQ(r.linha, 1);
    EXPECT_EQ(r.problema, QStringLiteral("problema 1"));
    EXPECT_EQ(r.solucao, QStringLiteral("solução"));
    EXPECT_EQ(log.Registros().at(4).tipo, QStringLiteral("A"));
}

TEST_F(RunTest, WarningsOnAFileWithoutRowsShowTheNoRowsImage)
{
    roteiro({QStringLiteral("PROGRAMA"), 0, 0, 1});
    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-PROGRAMA"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);
    const auto* c = progresso.Buscar(QStringLiteral("PROGRAMA.XML"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->dados.status, QStringLiteral("COM ADVERTÊNCIA!"));
    EXPECT_EQ(c->imagem, IProgressoGeracao::ImagemSemRegistros);
    EXPECT_TRUE(progresso.labContaErros.isEmpty());
}

TEST_F(RunTest, SelectedFileWithoutWriterIsReportedNotProduced)
{
    ASSERT_NO_FATAL_FAILURE(arquivoAnterior(QStringLiteral("LEI.XML"), "de outra geração"));

    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-LEI"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);

    ASSERT_EQ(progresso.linhas.size(), 1);
    const TGravadorProgresso::Linha& l = progresso.linhas.first();
    EXPECT_EQ(l.arquivo, QStringLiteral("LEI.XML"));
    EXPECT_EQ(l.dados.status, QStringLiteral("ARQUIVO NÃO GERADO!"));
    EXPECT_EQ(l.imagem, IProgressoGeracao::ImagemErro);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("LEI.XML"))));
    EXPECT_EQ(modulo.GetQuantidadeErrosGeral(), 1);
    ASSERT_EQ(log.Quantidade(), 1);
    EXPECT_EQ(log.Registros().first().erro, QStringLiteral("GERACAO.00001"));
    EXPECT_EQ(log.Registros().first().Arquivo, QStringLiteral("LEI"));
    EXPECT_TRUE(log.Registros().first().problema.contains(QStringLiteral("LEI.XML")));
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))), QByteArray());
}

TEST_F(RunTest, UnselectedFilesAndPlaceholdersLeaveNoRow)
{
    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-PESSOAL"), true); // a placeholder: skipped even when selected
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);
    EXPECT_TRUE(progresso.linhas.isEmpty());
    EXPECT_EQ(progresso.totalFeito, 1); // the placeholder still counts as a file of the run
    EXPECT_EQ(modulo.GetQuantidadeErrosGeral(), 0);
    EXPECT_EQ(log.Quantidade(), 0);
}

TEST_F(RunTest, UnknownLoadTypeRunsNoWriterButFinishes)
{
    TOpcoesGeracao o = opcoes();
    o.SetValor(QStringLiteral("TIPOARQ"), QStringLiteral("CARGA QUALQUER"));
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    EXPECT_TRUE(modulo.Gera_Arquivos(o));
    EXPECT_TRUE(progresso.linhas.isEmpty());
    EXPECT_EQ(modulo.Rodada().prefixo, QString());
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))));
    EXPECT_TRUE(progresso.totalConcluido);
}

// A run without signing writes no hash file and leaves the older one as it is, byte for byte.
TEST_F(RunTest, WithoutSigningNoHashFileIsWrittenAndAnOlderOneStays)
{
    ASSERT_NO_FATAL_FAILURE(arquivoAnterior(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), "antigo\r\n"));
    TOpcoesGeracao o = opcoes();
    o.SetValor(QStringLiteral("GerarAssinatura"), QStringLiteral("N"));
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    hash.Adicionar(QStringLiteral("de uma geração anterior"));
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("ORGAO.XML"))));
    QFile antigo(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT")));
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), QByteArray("antigo\r\n"));
}

// A file of two queries through the module: one list row, one file with the
// rows of both in their order (the first query's of the run's entity alone),
// each query in the SQL tab.
TEST_F(RunTest, AFileOfSeveralQueriesIsOneFileOfTheRun)
{
    base.Responder(QStringLiteral("FROM ORGAO_UM"), resultado({QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")},
                                                              {{1, QStringLiteral("01")}, {2, QStringLiteral("02")}}));
    base.Responder(QStringLiteral("FROM ORGAO_DOIS"), resultado({QStringLiteral("CODIGO")}, {{QStringLiteral("03")}}));
    TDescricaoArquivo d;
    d.tag = QStringLiteral("ORGAO");
    d.campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2}};
    const auto consulta = [](const char* tabela, bool filtroEntidade) {
        TConsultaArquivo q;
        q.sql = [tabela](const TContextoRodada&, const TContextoArquivo&) -> QString {
            return QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabela) + QStringLiteral(" WHERE X = ?");
        };
        q.parametros = [](const TContextoRodada& rod, const TContextoArquivo&) { return QVariantList{rod.mesTexto}; };
        q.filtroEntidade = filtroEntidade;
        q.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
            saida.setValue(saida.appendRow(), 0, m.Geral().Texto(QStringLiteral("CODIGO")));
        };
        return q;
    };
    d.consultas = {consulta("ORGAO_UM", true), consulta("ORGAO_DOIS", false)};
    registro.Registrar(QStringLiteral("ORGAO"), d);
    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    ASSERT_TRUE(modulo.Gera_Arquivos(o));

    ASSERT_EQ(progresso.linhas.size(), 1);
    EXPECT_EQ(progresso.linhas.first().arquivo, QStringLiteral("ORGAO.XML"));
    EXPECT_EQ(progresso.linhas.first().dados.registros, QStringLiteral("2"));
    const DataPacket p = loadPacketFile(caminho(QStringLiteral("ORGAO.XML")));
    ASSERT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.value(0, QStringLiteral("ORG_Codigo")).toString(), QStringLiteral("01"));
    EXPECT_EQ(p.value(1, QStringLiteral("ORG_Codigo")).toString(), QStringLiteral("03"));
    const QString valores = QStringLiteral("\n-- valores dos parâmetros (?), na ordem:\n--   1: '03'");
    const qsizetype um = progresso.sql.indexOf(QStringLiteral("SELECT * FROM ORGAO_UM WHERE X = ?") + valores);
    const qsizetype dois = progresso.sql.indexOf(QStringLiteral("SELECT * FROM ORGAO_DOIS WHERE X = ?") + valores);
    EXPECT_GE(um, 0) << progresso.sql.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(dois, um);
}

// The folder as the run found it: nothing of the failed run in it, no hash file.
TEST_F(RunTest, AFailingWriterStopsTheRunWithItsMessageAndNoHashFile)
{
    registro.Registrar(QStringLiteral("ORGAO_TIPO"), [](TServicosEscrita&) -> TDescricaoArquivo {
        throw ErroGeracao(QStringLiteral("Tabela ORGAO_TIPO inexistente"));
    });
    TOpcoesGeracao o = opcoes();
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    try {
        modulo.Gera_Arquivos(o);
        FAIL() << "the run must fail";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Tabela ORGAO_TIPO inexistente"));
    }
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("ORGAO.XML")))) << "finished before the failure, not put in place";
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))));
    EXPECT_FALSE(progresso.totalConcluido);
    ASSERT_EQ(progresso.linhas.size(), 1);
    EXPECT_EQ(progresso.linhas.first().dados.status, TDmArqs::StatusArquivoNaoGravado);
    EXPECT_EQ(progresso.linhas.first().dados.imagem, int(IProgressoGeracao::ImagemErro));
    EXPECT_TRUE(progresso.arquivosDaFalha.isEmpty());
}

TEST_F(RunTest, UnpacksTheRecordAndRunsSpecialLoadsWithTheirDayAndMonth)
{
    struct Visto
    {
        QString dia, mes, datIni, datFim, prefixo;
    } visto;
    // What the run gives the file's writer when the file's turn comes.
    registro.Registrar(QStringLiteral("DOCUMENTO_DIVERSO"), [&visto](TServicosEscrita& m) {
        visto
            = {m.Rodada().diaTexto, m.Rodada().mesTexto, m.Rodada().janela.inicio, m.Rodada().janela.fim, m.Rodada().prefixo};
        TDescricaoArquivo d;
        d.tag = QStringLiteral("DOCUMENTO_DIVERSO");
        return d;
    });
    struct
    {
        QString tipo;
        const char* mes;
        Visto esperado;
    } casos[] = {
        {TiposCarga::EspecialLoa, "00", {"99", "23", "01.00.2026", "31.00.2026", "Loa-"}},
        {TiposCarga::EspecialPpa, "00", {"99", "21", "01.00.2026", "31.00.2026", "Ppa-"}},
        {TiposCarga::EspecialLdo, "00", {"99", "22", "01.00.2026", "31.00.2026", "Ldo-"}},
        {TiposCarga::DecretoLegislativo, "00", {"99", "24", "01.00.2026", "31.00.2026", "Dec-"}},
        {TiposCarga::EspecialGoverno, "00", {"99", "20", "01.00.2026", "31.00.2026", "Gov-"}},
        {TiposCarga::Encerramento, "13", {"00", "13", "01.13.2026", "31.13.2026", "Enc-"}},
        {TiposCarga::Patrimonio, "02", {"00", "02", "01.02.2026", "28.02.2026", "Pat-"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        TOpcoesGeracao o = opcoes(c.tipo);
        o.SetValor(QStringLiteral("DIA"), QStringLiteral("00"));
        o.SetValor(QStringLiteral("MES"), QString::fromLatin1(c.mes));
        TDmArqs modulo(politica, despacho, ambiente);
        modulo.Gera_Arquivos(o);
        EXPECT_EQ(visto.dia, c.esperado.dia);
        EXPECT_EQ(visto.mes, c.esperado.mes);
        EXPECT_EQ(visto.datIni, c.esperado.datIni);
        EXPECT_EQ(visto.datFim, c.esperado.datFim);
        EXPECT_EQ(visto.prefixo, c.esperado.prefixo);
    }
}

TEST_F(RunTest, OptionsSituationsAndContractNumbering)
{
    base.Responder(QStringLiteral("FROM CADCLI"), resultado({QStringLiteral("ZOVEV_CONTRATO")}, {{QStringLiteral("D")}}));
    TOpcoesGeracao o = opcoes();
    o.SetValor(QStringLiteral("Situacoes"), QStringLiteral("1000000000001"));
    o.SetValor(QStringLiteral("DtEdital"), QStringLiteral("S"));
    o.SetValor(QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S"));
    o.SetValor(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);
    EXPECT_EQ(modulo.Rodada().condicaoSituacoes, QStringLiteral("AND (C.SITUACAOTCE IN ( '1','13') ) "));
    EXPECT_EQ(SimNao(modulo.Rodada().dataEdital), QStringLiteral("S"));
    EXPECT_EQ(SimNao(modulo.Rodada().zeroADireitaNaUnidade), QStringLiteral("S"));
    EXPECT_TRUE(modulo.Rodada().gerarSemRegistros);
    EXPECT_TRUE(modulo.Rodada().gerarAssinatura);
    EXPECT_EQ(modulo.Rodada().numeracaoContrato, QStringLiteral("D"));
    EXPECT_EQ(modulo.Rodada().codigoDeducao1, QStringLiteral("9"));
    EXPECT_EQ(modulo.Rodada().janela.fim, QStringLiteral("31.03.2026"));
    EXPECT_TRUE(leuCadcliDaParticao3());
}

// What a file's writer keeps in the file's context ends with the file: the next file,
// of the dispatch or of the same writer, starts from its own name and nothing else.
TEST_F(RunTest, EachFileStartsFromAFreshFileContext)
{
    auto deixar = [](TContextoArquivo& a) {
        a.chavePrimaria = QStringLiteral("1|2");
        a.cpfCnpj = QStringLiteral("12345678901");
        a.loteNumeroLote = QStringLiteral("3");
        a.filtro = QStringLiteral(" AND 1 = 1");
        a.logServidorArquivos = QStringLiteral("ORGAO.XML - Utilizando Servidor de Arquivos");
    };
    auto vazio = [](const TContextoArquivo& a) {
        return a.chavePrimaria.isEmpty() && a.cpfCnpj.isEmpty() && a.loteNumeroLote.isEmpty() && a.filtro.isEmpty()
               && a.logServidorArquivos.isEmpty();
    };
    QList<TContextoArquivo> vistos;
    // The file's context as its hook before the queries sees it, left full; the file is saved empty.
    auto descricao = [&](const QString& tag, const QString& nome) {
        TDescricaoArquivo d;
        d.tag = tag;
        d.nomeXml = nome;
        d.campos = {{QStringLiteral("X"), PacketFieldType::String, 1}};
        d.antes = [&](const TContextoRodada&, TContextoArquivo& a, TServicosEscrita&, DataPacket&) {
            vistos << a;
            deixar(a);
            return TSeguimentoArquivo::Concluir;
        };
        return d;
    };
    QString nomeDadoPeloDespacho;
    registro.Registrar(QStringLiteral("ORGAO_TIPO"), descricao(QStringLiteral("ORGAO_TIPO"), QString()));
    // A file under a tag and name of its writer's own, whose writer leaves values in the
    // context before the file is prepared.
    registro.Registrar(QStringLiteral("LEI"), [&](TServicosEscrita& m) {
        deixar(m.Arquivo());
        return descricao(QStringLiteral("PPA"), QStringLiteral("PPA.XML"));
    });
    registro.Registrar(QStringLiteral("UNIDADE_ORCAMENTARIA"), [&](TServicosEscrita& m) {
        nomeDadoPeloDespacho = m.Arquivo().nomeXml;
        EXPECT_TRUE(vazio(m.Arquivo()));
        return descricao(QStringLiteral("UNIDADE_ORCAMENTARIA"), QString());
    });
    TOpcoesGeracao o = opcoes();
    for (const char* f : {"Mes-ORGAO_TIPO", "Mes-PPA", "Mes-UNIDADE_ORCAMENTARIA"})
        o.SetFlag(QString::fromLatin1(f), true);
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(o);
    EXPECT_EQ(nomeDadoPeloDespacho, QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    ASSERT_EQ(vistos.size(), 3);
    const char* const esperados[][2]
        = {{"ORGAO_TIPO", "ORGAO_TIPO.XML"}, {"PPA", "PPA.XML"}, {"UNIDADE_ORCAMENTARIA", "UNIDADE_ORCAMENTARIA.XML"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vistos.at(i).tag, QString::fromLatin1(esperados[i][0]));
        EXPECT_EQ(vistos.at(i).nomeXml, QString::fromLatin1(esperados[i][1]));
        EXPECT_TRUE(vazio(vistos.at(i))) << esperados[i][0];
    }
}

TEST_F(RunTest, AYearWithoutPartitionConditionsStillReadsThePartitionsClientRow)
{
    politica.filtraParticao = false;
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(opcoes());
    EXPECT_EQ(modulo.Rodada().FiltraDB(QStringLiteral("C")), QString());
    ASSERT_FALSE(base.consultas.isEmpty());
    EXPECT_TRUE(leuCadcliDaParticao3());
}

TEST_F(RunTest, AMonthThatIsNoNumberFailsBeforeAnyWriter)
{
    TOpcoesGeracao o = opcoes();
    o.SetValor(QStringLiteral("MES"), QStringLiteral("XX"));
    o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
    TDmArqs modulo(politica, despacho, ambiente);
    EXPECT_THROW(modulo.Gera_Arquivos(o), ErroGeracao);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("ORGAO.XML"))));
}

TEST_F(RunTest, FileServiceDecision)
{
    struct
    {
        const char* ano;
        const char* dbAnexos; // nullptr: no row
        const char* fluxo;
        const char* esperado;
    } casos[] = {
        {"2026", "S", nullptr, "S"}, {"2026", "N", "S", "S"},
        {"2026", "N", nullptr, "N"}, {"2025", "S", nullptr, "N"}, // DB_ANEXOS counts from 2026 only
        {"2025", "S", "S", "S"},     {"2025", nullptr, "N", "N"},
        {"2024", "S", "S", "N"},     {"2026", nullptr, nullptr, "N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + (c.dbAnexos ? c.dbAnexos : "-") + " " + (c.fluxo ? c.fluxo : "-"));
        TBaseMemoria b;
        auto linha = [](const char* v) {
            return v ? resultado({QStringLiteral("VALOR")}, {{QString::fromLatin1(v)}}) : TResultadoConsulta{};
        };
        // the stand-in answers by SQL; the two reads differ only in their parameter
        struct BaseIntegracao : TBaseMemoria
        {
            TResultadoConsulta dbAnexos, fluxo;
            TResultadoConsulta Consultar(const QString& sql, const QVariantList& p) override
            {
                if (sql.contains(QStringLiteral("INTEGRACAO")))
                    return p.value(0).toString() == QLatin1String("DB_ANEXOS") ? dbAnexos : fluxo;
                return {};
            }
        } bi;
        bi.dbAnexos = linha(c.dbAnexos);
        bi.fluxo = linha(c.fluxo);
        TAmbienteGeracao amb = ambiente;
        amb.base = &bi;
        integracoes = 0;
        TOpcoesGeracao o = opcoes();
        o.SetValor(QStringLiteral("ANO"), QString::fromLatin1(c.ano));
        TDmArqs modulo(politica, despacho, amb);
        modulo.Gera_Arquivos(o);
        EXPECT_EQ(SimNao(modulo.Rodada().servidorArquivos), QString::fromLatin1(c.esperado));
        EXPECT_EQ(integracoes, QString::fromLatin1(c.esperado) == QLatin1String("S") ? 1 : 0);
    }
}

// The bids are marked by a run that wrote a file holding rows: ORGAO.XML here.
class EnvioImediatoTest : public RunTest
{
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        despacho.insert(TiposCarga::EnvioImediato, {escritor("ORGAO")});
    }
    TOpcoesGeracao opcoesEnvio()
    {
        TOpcoesGeracao o = opcoes(TiposCarga::EnvioImediato);
        o.SetValor(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        o.SetFlag(TiposCarga::Prefixo(TiposCarga::EnvioImediato) + QStringLiteral("ORGAO"), true);
        return o;
    }

    // The message of a run of the load that must fail.
    QString falhaDoEnvio()
    {
        TDmArqs modulo(politica, despacho, ambiente);
        try {
            modulo.Gera_Arquivos(opcoesEnvio());
        } catch (const ErroGeracao& e) {
            return e.mensagem();
        }
        ADD_FAILURE() << "the run must fail";
        return QString();
    }
};

TEST_F(EnvioImediatoTest, MarksTheBidsSentWithTheTriggersOffAndOnAgain)
{
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(opcoesEnvio());
    const QStringList sql = base.SqlExecutados();
    ASSERT_EQ(sql.size(), 5);
    EXPECT_EQ(sql.at(0), QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO INACTIVE"));
    EXPECT_EQ(sql.at(1), QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO_ENTIDADE INACTIVE"));
    EXPECT_TRUE(sql.at(2).startsWith(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S'")));
    EXPECT_TRUE(sql.at(2).endsWith(QStringLiteral(" AND CADLIC.DB = 3 ")));
    EXPECT_EQ(base.execucoes.at(2).parametros, (QVariantList{QStringLiteral("1"), QDate(2026, 3, 10)}));
    EXPECT_EQ(sql.at(3), QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO ACTIVE"));
    EXPECT_EQ(sql.at(4), QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO_ENTIDADE ACTIVE"));
}

TEST_F(EnvioImediatoTest, OtherLoadsMarkNothing)
{
    TDmArqs modulo(politica, despacho, ambiente);
    modulo.Gera_Arquivos(opcoes(TiposCarga::ContratoConvenio));
    EXPECT_TRUE(base.execucoes.isEmpty());
}

TEST_F(EnvioImediatoTest, AFailedUpdateSwitchesTheTriggersOnAgainAndFailsTheRun)
{
    base.falharAoExecutar = {QStringLiteral("UPDATE CADLIC")};
    TDmArqs modulo(politica, despacho, ambiente);
    EXPECT_THROW(modulo.Gera_Arquivos(opcoesEnvio()), ErroGeracao);
    const QStringList sql = base.SqlExecutados();
    ASSERT_EQ(sql.size(), 5);
    EXPECT_EQ(sql.at(3), QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO ACTIVE"));
    EXPECT_EQ(sql.at(4), QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO_ENTIDADE ACTIVE"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))));
}

TEST_F(EnvioImediatoTest, ATriggerThatCannotBeSwitchedOffIsSwitchedOnAgain)
{
    base.falharAoExecutar = {QStringLiteral("TBU_CADLIC_BLOQUEIO_ENTIDADE INACTIVE")};
    const QString falha = falhaDoEnvio();
    // the user reads which trigger and the engine's reason
    EXPECT_TRUE(falha.startsWith(
        QStringLiteral("Não foi possível desativar o gatilho TBU_CADLIC_BLOQUEIO_ENTIDADE da tabela CADLIC")))
        << falha.toStdString();
    EXPECT_TRUE(falha.contains(QStringLiteral("falha simulada"))) << falha.toStdString();
    const QStringList sql = base.SqlExecutados();
    ASSERT_EQ(sql.size(), 3); // no update
    EXPECT_EQ(sql.at(2), QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO ACTIVE"));
}

TEST_F(EnvioImediatoTest, ATriggerLeftInactiveIsReported)
{
    base.falharAoExecutar = {QStringLiteral("TBU_CADLIC_BLOQUEIO ACTIVE")};
    const QString falha = falhaDoEnvio();
    EXPECT_TRUE(falha.contains(QStringLiteral("TBU_CADLIC_BLOQUEIO"))) << falha.toStdString();
    // the second trigger was still switched on
    EXPECT_TRUE(base.SqlExecutados().contains(QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO_ENTIDADE ACTIVE")));
}

TEST_F(EnvioImediatoTest, ABadSendDateFailsWithoutTouchingTheTriggers)
{
    TOpcoesGeracao o = opcoesEnvio();
    o.SetValor(QStringLiteral("DTEMP"), QString());
    TDmArqs modulo(politica, despacho, ambiente);
    EXPECT_THROW(modulo.Gera_Arquivos(o), ErroGeracao);
    EXPECT_TRUE(base.execucoes.isEmpty());
}

} // namespace

namespace {

TEST(SqlTab, AQueryIsShownWithTheValuesBoundToIt)
{
    EXPECT_EQ(TextoSqlComParametros(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), {}),
              QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_EQ(TextoSqlComParametros(QStringLiteral("SELECT ? , ?, ?, ?"),
                                    {qint64(3), QDate(2026, 3, 31), QStringLiteral("D'Ávila"), QVariant()}),
              QStringLiteral("SELECT ? , ?, ?, ?\n-- valores dos parâmetros (?), na ordem:\n--   1: 3\n"
                             "--   2: '31.03.2026'\n--   3: 'D''Ávila'\n--   4: NULL"));
}

} // namespace

} // namespace teste_dmarqs
