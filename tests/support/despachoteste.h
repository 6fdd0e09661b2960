#pragma once
// Checks every layout year's module shares: its dispatch table against the
// layout's calling order (a text file written from the layout), and a whole run
// of a load type with every file selected on a database without rows.
// Header-only, for the tests of the generation layers.
#include "support/basememoriateste.h"
#include "support/modulogeracaoteste.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace fbtest {

// "CARGA MENSAL: 1 AGENCIA, 2 ALTERACAO_LDO, ... 20 DESCONTO_RECIBO_PAGTO *, ..."
// (* marks a placeholder), one load type a line.
inline QHash<QString, QList<TItemDespacho>> LerOrdemDespacho(const QString& arquivo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << arquivo.toStdString();
    QHash<QString, QList<TItemDespacho>> ordem;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype dois = linha.indexOf(QStringLiteral(": "));
        QList<TItemDespacho> itens;
        int n = 0;
        for (const QString& item : linha.mid(dois + 2).split(QStringLiteral(", "))) {
            const QStringList partes = item.split(QLatin1Char(' '));
            EXPECT_EQ(partes.at(0).toInt(), ++n) << item.toStdString();
            itens.append({partes.at(1), partes.size() > 2 && partes.at(2) == QLatin1String("*")});
        }
        ordem.insert(linha.left(dois), itens);
    }
    return ordem;
}

// The table holds the twelve load types, each with the files of the layout's
// list in its order and with its count.
inline void ConferirDespacho(const TTabelaDespacho& tabela, const QHash<QString, QList<TItemDespacho>>& esperado,
                             const QHash<QString, int>& quantidades)
{
    ASSERT_EQ(esperado.size(), 12);
    EXPECT_EQ(tabela.size(), 12);
    for (const TTipoCarga& t : TiposCarga::Todos()) {
        SCOPED_TRACE(t.texto.toStdString());
        ASSERT_TRUE(tabela.contains(t.texto));
        const QList<TItemDespacho>& obtido = tabela.value(t.texto);
        const QList<TItemDespacho>& lista = esperado.value(t.texto);
        EXPECT_EQ(obtido.size(), quantidades.value(t.texto));
        ASSERT_EQ(obtido.size(), lista.size());
        for (int i = 0; i < obtido.size(); ++i) {
            EXPECT_EQ(obtido.at(i).tag, lista.at(i).tag) << "position " << i + 1;
            EXPECT_EQ(obtido.at(i).marcador, lista.at(i).marcador) << lista.at(i).tag.toStdString();
        }
    }
}

// A whole run of the load type with every file selected, every query answering
// no rows: each selected file has its list row in calling order; those without
// a writer of the year show as not produced, with one error each; placeholders
// only move the overall bar; the hash file is written; only the immediate-send
// load writes to the database.
inline void ConferirRodadaCompleta(const TAnoLayout& valor, const TTipoCarga& tipo, const QString& ano)
{
    const TTabelaDespacho& despacho = valor.despacho;
    QTemporaryDir pasta;
    TBaseMemoria base;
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
    o.SetValor(QStringLiteral("ANO"), ano);
    o.SetValor(QStringLiteral("DTEMP"), QStringLiteral("10.03.") + ano);
    o.SetValor(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
    for (const QString& f : TOpcoesGeracao::NomesFlags())
        if (f.startsWith(tipo.prefixo))
            o.SetFlag(f, true);

    const std::unique_ptr<TDmArqs> modulo = ModuloDoValor(valor, ambiente);
    modulo->Gera_Arquivos(o);

    QStringList esperado, naoGerados;
    int marcadores = 0;
    for (const TItemDespacho& item : despacho.value(tipo.texto)) {
        if (item.marcador) {
            ++marcadores;
            continue;
        }
        esperado << item.tag + QStringLiteral(".XML");
        if (!registro.Contem(item.tag) && !modulo->Escritores().Contem(item.tag))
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
    EXPECT_EQ(base.execucoes.isEmpty(), tipo.texto != TiposCarga::EnvioImediato);
}

} // namespace fbtest
