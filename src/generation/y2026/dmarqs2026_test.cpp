// The 2026 module: its dispatch table against the layout's calling order, the
// selection flags behind it, and whole runs of each load type.
#include "generation/framework/basememoria.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

void PrintTo(const TTipoCarga& t, std::ostream* os)
{
    *os << t.texto.toStdString();
}

namespace {

// "CARGA MENSAL: 1 AGENCIA, 2 ALTERACAO_LDO, ... 20 DESCONTO_RECIBO_PAGTO *, ..."
// (* marks a placeholder), one load type a line.
QHash<QString, QList<TItemDespacho>> ordemEsperada()
{
    QFile f(QStringLiteral(ORVEK_TESTDATA_DIR "/ordem_arquivos_2026.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QList<TItemDespacho>> ordem;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype dois = linha.indexOf(QStringLiteral(": "));
        const QString tipo = linha.left(dois);
        QList<TItemDespacho> itens;
        int n = 0;
        for (const QString& item : linha.mid(dois + 2).split(QStringLiteral(", "))) {
            const QStringList partes = item.split(QLatin1Char(' '));
            EXPECT_EQ(partes.at(0).toInt(), ++n) << item.toStdString();
            itens.append({partes.at(1), partes.size() > 2 && partes.at(2) == QLatin1String("*")});
        }
        ordem.insert(tipo, itens);
    }
    return ordem;
}

TEST(Dispatch2026, EveryLoadTypeCallsItsFilesInTheLayoutsOrder)
{
    const auto esperado = ordemEsperada();
    const TTabelaDespacho& tabela = TDmArqs_2026::Despacho2026();
    ASSERT_EQ(esperado.size(), 12);
    EXPECT_EQ(tabela.size(), 12);
    const QHash<QString, int> quantidades = {
        {TiposCarga::PecasPlanejamento, 36}, {TiposCarga::CargaInicial, 21}, {TiposCarga::CargaMensal, 98},
        {TiposCarga::EspecialPpa, 1}, {TiposCarga::EspecialLdo, 1}, {TiposCarga::EspecialLoa, 1},
        {TiposCarga::EspecialGoverno, 1}, {TiposCarga::DecretoLegislativo, 2}, {TiposCarga::EnvioImediato, 32},
        {TiposCarga::ContratoConvenio, 18}, {TiposCarga::Patrimonio, 21}, {TiposCarga::Encerramento, 28}};
    for (const TTipoCarga& t : TiposCarga::Todos()) {
        SCOPED_TRACE(t.texto.toStdString());
        ASSERT_TRUE(tabela.contains(t.texto));
        EXPECT_EQ(tabela.value(t.texto).size(), quantidades.value(t.texto));
        const QList<TItemDespacho>& obtido = tabela.value(t.texto);
        const QList<TItemDespacho>& lista = esperado.value(t.texto);
        ASSERT_EQ(obtido.size(), lista.size());
        for (int i = 0; i < obtido.size(); ++i) {
            EXPECT_EQ(obtido.at(i).tag, lista.at(i).tag) << "position " << i + 1;
            EXPECT_EQ(obtido.at(i).marcador, lista.at(i).marcador) << lista.at(i).tag.toStdString();
        }
    }
}

TEST(Dispatch2026, FilesAndSelectionFlagsMatch)
{
    // Flags that no 2026 writer reads.
    const QSet<QString> semArquivo = {QStringLiteral("Mes-RPPS_APORTE_PERIODICO"),
                                      QStringLiteral("Con-BAIXA_CAUCAO_CONTRATO"),
                                      QStringLiteral("Con-CAUCAO_CONTRATO"),
                                      QStringLiteral("Con-CONTRATADO_CERTIDAO"),
                                      QStringLiteral("Con-PARTICIPANTE_CONVENIO_CERTIDAO"),
                                      QStringLiteral("Con-PRESTACAO_ZIDUZE_CONVENIO")};
    QSet<QString> flagsDespachadas;
    for (const TTipoCarga& t : TiposCarga::Todos())
        for (const TItemDespacho& item : TDmArqs_2026::Despacho2026().value(t.texto)) {
            const QString flag = t.prefixo + item.tag;
            EXPECT_TRUE(TOpcoesGeracao::DefineCampo(flag)) << flag.toStdString();
            flagsDespachadas.insert(flag);
        }
    for (const QString& flag : TOpcoesGeracao::NomesFlags())
        EXPECT_NE(flagsDespachadas.contains(flag), semArquivo.contains(flag)) << flag.toStdString();
}

TEST(Policy2026, Values)
{
    const TPoliticaAno& p = TDmArqs_2026::Politica2026();
    EXPECT_EQ(p.ano, 2026);
    EXPECT_EQ(p.anoMinimoDbAnexos, QStringLiteral("2026"));
    EXPECT_EQ(p.anoMinimoFluxo, QStringLiteral("2025"));
    EXPECT_TRUE(p.filtraParticao);
    EXPECT_EQ(p.janelaDatas(QStringLiteral("02"), QStringLiteral("2026")).fim, QStringLiteral("28.02.2026"));
}

// Whole runs with every file of the load type selected: each selected file has
// its list row in calling order; those still without a writer show as not
// produced, with one error each; placeholders only move the overall bar.
class Run2026Test : public ::testing::TestWithParam<TTipoCarga> {};

TEST_P(Run2026Test, EverySelectedFileIsAccountedForInCallingOrder)
{
    const TTipoCarga tipo = GetParam();
    QTemporaryDir pasta;
    TBaseMemoria base;
    // every query answers with no rows (with the entity column the filter needs)
    base.Responder(QString(), {{QStringLiteral("EMPRESA")}, {}});
    TGravadorProgresso progresso;
    TLogGeracao log;
    TListaHash hash;
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    ambiente.base = &base;
    ambiente.progresso = &progresso;
    ambiente.log = &log;
    ambiente.hash = &hash;
    ambiente.registro = &registro;

    TOpcoesGeracao o;
    o.SetValor(QStringLiteral("TIPOARQ"), tipo.texto);
    o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    o.SetValor(QStringLiteral("PATHXML"), QDir(pasta.path()).absolutePath() + QLatin1Char('/'));
    o.SetValor(QStringLiteral("DIA"), QStringLiteral("00"));
    o.SetValor(QStringLiteral("MES"), QStringLiteral("03"));
    o.SetValor(QStringLiteral("ANO"), QStringLiteral("2026"));
    o.SetValor(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
    o.SetValor(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
    for (const QString& f : TOpcoesGeracao::NomesFlags())
        if (f.startsWith(tipo.prefixo))
            o.SetFlag(f, true);

    TDmArqs_2026 modulo(ambiente);
    modulo.Gera_Arquivos(o);

    QStringList esperado, naoGerados;
    int marcadores = 0;
    for (const TItemDespacho& item : TDmArqs_2026::Despacho2026().value(tipo.texto)) {
        if (item.marcador) {
            ++marcadores;
            continue;
        }
        esperado << item.tag + QStringLiteral(".XML");
        if (!registro.Contem(2026, item.tag))
            naoGerados << item.tag + QStringLiteral(".XML");
    }
    QStringList obtido, obtidosNaoGerados;
    for (const auto& l : progresso.linhas) {
        obtido << l.arquivo;
        EXPECT_TRUE(l.concluida) << l.arquivo.toStdString();
        if (l.dados.status == TDmArqs::StatusArquivoNaoGerado)
            obtidosNaoGerados << l.arquivo;
    }
    EXPECT_EQ(obtido, esperado);
    EXPECT_EQ(obtidosNaoGerados, naoGerados);
    int errosNaoGerado = 0;
    for (const TRegistroLog& r : log.Registros())
        if (r.erro == TDmArqs::CodigoArquivoNaoGerado)
            ++errosNaoGerado;
    EXPECT_EQ(errosNaoGerado, naoGerados.size());
    EXPECT_EQ(progresso.totalFeito, esperado.size() + marcadores);
    EXPECT_TRUE(progresso.totalConcluido);
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))));
    // the bid sent-marking belongs to the immediate-send load alone
    EXPECT_EQ(base.execucoes.isEmpty(), tipo.texto != TiposCarga::EnvioImediato);
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, Run2026Test, ::testing::ValuesIn(TiposCarga::Todos().toVector()),
                         [](const ::testing::TestParamInfo<TTipoCarga>& info) {
                             return info.param.prefixo.chopped(1).toStdString();
                         });

} // namespace
