/*
 * Builds from one TFonteRecurso both the Firebird expressions that read a source of resources and
 * the fields, values and key that write it. The same widths drive the two sides, so a code filled
 * in a query and one filled here come out alike. Campos and Chave test the same indicator flag,
 * which keeps the record and the journal key in step.
 */
#include "generation/framework/fonterecurso.h"

#include "app/shared/funcoes.h"

namespace fonterecurso {

QString SqlEspecificacao(const TFonteRecurso& f, const QString& expr)
{
    return QStringLiteral("LPAD(COALESCE(%1, '0'), %2, '0')").arg(expr).arg(f.larguraEspecificacao);
}

QString SqlDestinacao(const TFonteRecurso& f, const QString& expr)
{
    // Both %2 marks take the same width, so the code is filled and typed alike: with a width of
    // six, '100' becomes '000100'.
    return QStringLiteral("CAST(LPAD(COALESCE(%1, '0'), %2, '0') AS VARCHAR(%2))").arg(expr).arg(f.larguraDestinacao);
}

QString SqlIndicadorUso(const QString& expr)
{
    return QStringLiteral("COALESCE(%1, '')").arg(expr);
}

QString SqlDestinacaoOutro(const TFonteRecurso& f, const QString& fonro, const QString& descricao)
{
    if (!f.destinacaoOutro)
        return QStringLiteral("CAST('' AS VARCHAR(60))");
    // The filled form is compared, so with a width of six a null `fonro` reads as '000000' and
    // gives ''.
    return QStringLiteral("CAST(CASE WHEN %1 = '%2' THEN COALESCE(%3, 'OUTROS') ELSE '' END AS VARCHAR(60))")
        .arg(SqlDestinacao(f, fonro), f.DestinacaoOutra(), descricao);
}

// Left-filled with "0" to the width, then its first `largura` characters, as the
// field's text form takes it (and as LPAD cuts a longer code in the queries).
static QString preenchidoNaLargura(const QString& valor, int largura)
{
    return ZerosAEsquerda(valor.trimmed(), largura).left(largura);
}

QString Indicador(const QString& valor)
{
    return preenchidoNaLargura(valor, 1);
}

QString Grupo(const QString& valor)
{
    return preenchidoNaLargura(valor, 1);
}

QString Especificacao(const TFonteRecurso& f, const QString& valor)
{
    return preenchidoNaLargura(valor, f.larguraEspecificacao);
}

QString Destinacao(const TFonteRecurso& f, const QString& valor)
{
    return preenchidoNaLargura(valor, f.larguraDestinacao);
}

QString DestinacaoOutro(const QString& valor)
{
    return valor.left(60);
}

QList<PacketField> Campos(const TFonteRecurso& f, const TNomesFonte& nomes)
{
    QList<PacketField> campos;
    if (f.indicadorUso)
        campos << CampoTexto(nomes.indicador, 1);
    campos << CampoTexto(nomes.grupo, 1) << CampoTexto(nomes.especificacao, f.larguraEspecificacao)
           << CampoTexto(nomes.destinacao, f.larguraDestinacao);
    if (f.destinacaoOutro && nomes.outro)
        campos << CampoTexto(nomes.outro, 60);
    return campos;
}

QString Chave(const TFonteRecurso& f, const QString& indicador, const QString& grupo, const QString& especificacao,
              const QString& destinacao)
{
    QStringList partes;
    if (f.indicadorUso)
        partes << indicador;
    // The parts are joined as received: "5" and "05" would give two different keys, so the caller
    // must fill them first.
    partes << grupo << especificacao << destinacao;
    return partes.join(QLatin1Char('|'));
}

} // namespace fonterecurso
