#pragma once
// For the tests of the 2024 layout (header-only; the library does not use it):
// the 2024 module over the 2024 value with one change, so that a test shows what
// a part of the value does by setting it back to 2025's
// (`Modulo2024Alterado::mudanca = [](TAnoLayout& v) { ... }`), the bytes of a
// kept file, a written file against its golden and a run's findings by code.
#include "support/leitorindependente.h"
#include "support/rodadageracao.h"
#include "app/shared/funcoes.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2024/dmarqs2024.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace teste2024 {

// The 2024 module with one part of its value changed (a switch set back to 2025's).
class Modulo2024Alterado : public TDmArqs {
public:
    static inline std::function<void(TAnoLayout&)> mudanca;

    explicit Modulo2024Alterado(const TAmbienteGeracao& ambiente)
        : TDmArqs(valor().politica, valor().despacho, ambiente)
    {
        RegistrarAnoLayout(*ambiente.registro, valor());
    }
    static TAnoLayout valor()
    {
        TAnoLayout v = TDmArqs_2024::Ano();
        if (mudanca)
            mudanca(v);
        return v;
    }
};

// The bytes of a file (empty when missing).
inline QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The request of one entity-1 run of the exercise `ano`: the month's last day in the
// monthly load ("00" otherwise), files without rows written.
inline fbtest::PedidoGeracao PedidoDoExercicio(const QString& tipo, const char* mes, const QStringList& arquivos,
                                               const QString& ano)
{
    fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), QString::fromLatin1(mes), arquivos};
    p.ano = ano;
    p.dia = tipo == TiposCarga::CargaMensal ? UltimoDiaMesTexto(p.mes, p.ano) : QStringLiteral("00");
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    return p;
}

// The run's file `tag` equals the golden kept in `pasta` + `subpasta`, and the
// independent reader reads as many rows.
inline void ConferirGabarito(const fbtest::RodadaGeracao& rodada, const QString& pasta, const QString& subpasta,
                             const QString& tag)
{
    SCOPED_TRACE(tag.toStdString());
    const QString arquivo = tag + QStringLiteral(".XML");
    const QByteArray gabarito = ler(pasta + subpasta + QLatin1Char('/') + arquivo);
    ASSERT_FALSE(gabarito.isEmpty());
    EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
}

// The run's findings whose code starts with `prefixo`.
inline QStringList AchadosComPrefixo(const fbtest::RodadaGeracao& rodada, const QString& prefixo)
{
    QStringList l;
    for (const QString& a : rodada.achados())
        if (a.startsWith(prefixo))
            l << a;
    return l;
}

} // namespace teste2024
