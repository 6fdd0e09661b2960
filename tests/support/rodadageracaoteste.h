#pragma once
// One run of a layout year's module over a test database, as the generation
// form starts it: load type, entity, period and the files ticked; every other
// choice of the form off. Header-only, as only the tests of the generation
// layers include it (the shared test library does not link them).
//
//   fbtest::RodadaGeracao r;
//   r.ambiente.pathAplic = ...;              // what the family needs
//   fbtest::PedidoGeracao p{TiposCarga::CargaMensal, "1", "03", {"EMPENHO"}};
//   r.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta);
//   EXPECT_EQ(r.achados(), ...);
#include "support/baseespiateste.h"
#include "support/modulogeracaoteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/loggeracao.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/tipocarga.h"
#include "generation/framework/opcoesgeracao.h"
#include "platform/fb/attachment.h"

#include <QScopeGuard>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace fbtest {

struct PedidoGeracao
{
    PedidoGeracao(QString tipo_, QString entidade_, QString mes_, QStringList arquivos_)
        : tipo(std::move(tipo_)), entidade(std::move(entidade_)), mes(std::move(mes_)), arquivos(std::move(arquivos_))
    {
    }
    QString tipo; // TiposCarga::...
    QString entidade;
    QString mes;          // "00" for the loads without a month
    QStringList arquivos; // file tags without the load's prefix ("EMPENHO")
    QString dia = QStringLiteral("00");
    QString ano = QStringLiteral("2026");
    // Further choices of the form ("ZeroADireitaNaUnidade" = "S", ...).
    QMap<QString, QString> valores;
    // Partition of every query (" AND X.DB = 3 "); none when empty.
    std::optional<int> particao = 3;
};

// The rows of a query on the database of `params` as "a|b|c" lines (NULL for a null).
inline QStringList LinhasDaConsulta(const fb::ConnectParams& params, const QString& sql)
{
    fb::Attachment att(params);
    TBaseGeracaoFb base(att);
    QStringList l;
    for (const QList<QVariant>& linha : base.Consultar(sql).linhas) {
        QStringList campos;
        for (const QVariant& v : linha)
            campos << (v.isNull() ? QStringLiteral("NULL") : TextoDoValor(v));
        l << campos.join(QLatin1Char('|'));
    }
    return l;
}

// The options the form would hand the module for the request.
inline TOpcoesGeracao OpcoesDoPedido(const PedidoGeracao& p, const QString& saida)
{
    TOpcoesGeracao o;
    o.SetValor(QStringLiteral("TIPOARQ"), p.tipo);
    o.SetValor(QStringLiteral("ENTIDADE"), p.entidade);
    o.SetValor(QStringLiteral("PATHXML"), saida);
    o.SetValor(QStringLiteral("DIA"), p.dia);
    o.SetValor(QStringLiteral("MES"), p.mes);
    o.SetValor(QStringLiteral("ANO"), p.ano);
    for (const TOpcoesGeracao::CampoTexto& campo : TOpcoesGeracao::CamposTexto())
        if (campo.tamanho == 1)
            o.SetValor(QString::fromLatin1(campo.nome), QStringLiteral("N"));
    for (auto it = p.valores.cbegin(); it != p.valores.cend(); ++it)
        o.SetValor(it.key(), it.value());
    const QString prefixo = TiposCarga::Prefixo(p.tipo);
    for (const QString& f : TOpcoesGeracao::NomesFlags())
        if (f.startsWith(prefixo))
            o.SetFlag(f, p.arquivos.contains(f.mid(prefixo.size())));
    return o;
}

class RodadaGeracao
{
public:
    // Set what the family needs before rodar (pathAplic, dataMovDiario,
    // baixarArquivo, ...); base, progress, log, registry and partition are the run's own.
    TAmbienteGeracao ambiente;
    TLogGeracao log;
    TGravadorProgresso progresso;
    TRegistroEscritores registro;
    QString saida; // the run's output folder, with a trailing separator
    // With `espiar`, the statements the run sent (TBaseEspia), reads and writes apart.
    bool espiar = false;
    QStringList leituras, escritas;
    QStringList ordem; // both, in the order sent
    bool resultado = false;
    int erros = 0; // the module's error and warning counts after the run
    int advertencias = 0;

    // Runs the module into <pasta>/<subpasta>/ (created); the log starts empty.
    template <class Modulo>
    void rodar(const fb::ConnectParams& params, const PedidoGeracao& p, const QString& pasta,
               const QString& subpasta = QString())
    {
        fb::Attachment att(params);
        rodar<Modulo>(att, p, pasta, subpasta);
    }

    // The same on an open attachment (a test that set session context on it first).
    template <class Modulo>
    void rodar(fb::Attachment& att, const PedidoGeracao& p, const QString& pasta, const QString& subpasta = QString())
    {
        TBaseGeracaoFb base(att);
        TBaseEspia espia(base);
        log.Recriar();
        progresso = TGravadorProgresso();
        ambiente.base = espiar ? static_cast<IBaseGeracao*>(&espia) : &base;
        // What the run sent, also when it fails.
        const auto anotar = qScopeGuard([&] {
            leituras = espia.leituras;
            escritas = espia.escritas;
            ordem = espia.ordem;
        });
        ambiente.progresso = &progresso;
        ambiente.log = &log;
        ambiente.registro = &registro;
        const std::optional<int> particao = p.particao;
        ambiente.filtraDB = [particao](const QString& alias, const QString& conectivo) -> QString {
            if (!particao)
                return QString();
            return QStringLiteral(" %1 %2.DB = %3 ").arg(conectivo, alias).arg(*particao);
        };
        saida = subpasta.isEmpty() ? QDir(pasta).absolutePath() + QLatin1Char('/')
                                   : QDir(pasta).absoluteFilePath(subpasta) + QLatin1Char('/');
        QDir().mkpath(saida);
        const std::unique_ptr<TDmArqs> modulo = NovoModulo<Modulo>(ambiente);
        resultado = modulo->Gera_Arquivos(OpcoesDoPedido(p, saida));
        erros = modulo->GetQuantidadeErrosGeral();
        advertencias = modulo->GetQuantidadeAdvertenciasGeral();
        ambiente.base = nullptr;
    }

    // The run's findings as "code|kind|file|line|problem", in run order.
    QStringList achados() const
    {
        QStringList l;
        for (const TRegistroLog& r : log.Registros())
            l << QStringLiteral("%1|%2|%3|%4|%5").arg(r.erro, r.tipo, r.Arquivo).arg(r.linha).arg(r.problema);
        return l;
    }

    // The bytes of a written file (empty when missing).
    QByteArray arquivo(const QString& nome) const
    {
        QFile f(saida + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace fbtest
