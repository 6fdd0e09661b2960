#include "generation/escritores/comum.h"

#include "generation/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <memory>

void definirConsulta(TEscritorTabela& e, std::function<QString(TDmArqs&, QVariantList&)> montar)
{
    auto parametros = std::make_shared<QVariantList>();
    e.sql = [montar, parametros](TDmArqs& m) -> QString {
        parametros->clear();
        return montar(m, *parametros);
    };
    e.parametros = [parametros](TDmArqs&) -> QVariantList { return *parametros; };
}

QString formatado(const QString& tipo, const QString& valor, int tamanho)
{
    QString r;
    FormatarCampo(tipo, valor, r, tamanho);
    return r;
}

QString texto(const TDmArqs& m, const char* campo)
{
    return m.CdsGeral.Texto(QString::fromLatin1(campo));
}

QString exercicio(const TDmArqs& m)
{
    return QStringLiteral("(SELECT FIRST 1 CAST(CLI.MEXER AS INTEGER) FROM CADCLI CLI")
           + m.FiltraDB(QStringLiteral("CLI"), QStringLiteral("WHERE")) + QLatin1Char(')');
}

QString condicaoMes(const TDmArqs& m, const QString& coluna, QVariantList& parametros)
{
    parametros << m.Mes_.trimmed().toInt();
    return QStringLiteral("EXTRACT(MONTH FROM %1) = ? AND EXTRACT(YEAR FROM %1) = %2").arg(coluna, exercicio(m));
}

std::optional<QString> CarregarTabelaOuMotivo(TDmArqs& m, const QString& tabela, TTabelaReferencia& destino)
{
    try {
        m.CarregarTabelaAplic(tabela, destino);
        return std::nullopt;
    } catch (const std::exception& e) {
        destino.Fechar();
        const auto* g = dynamic_cast<const ErroGeracao*>(&e);
        return g ? g->mensagem() : QString::fromUtf8(e.what());
    }
}
