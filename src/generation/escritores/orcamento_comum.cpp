// The pieces the budget files share (orcamento_comum.h): the action number and
// joins of a budget line, the positions of a select, an amount of the query and
// the row's source of resources.
#include "generation/escritores/orcamento_comum.h"

#include "generation/escritores/comum.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/tipocarga.h"

#include <optional>

namespace orcamento {

bool cargaMensal(const TContextoRodada& rod)
{
    return rod.tipoCarga == TiposCarga::CargaMensal;
}

// The court's action number of a budget line: the project/activity's own court
// number when it has one, else 1001 becomes 10001 (PRJ: TABPROJATIV, `linha`: the line).
// A year whose number follows the run's option builds it from the line's code alone.
QString numeroAcaoDaLinha(const TContextoRodada& rod, const QString& linha)
{
    if (rod.Politica().projetoAtividadePelaOpcao)
        return SqlProjetoAtividadePelaOpcao(linha + QStringLiteral(".PROJATIV"), SimNao(rod.zeroADireitaNoProjetoAtividade));
    return QStringLiteral("COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(%1.PROJATIV FROM 1 FOR 1) || '0' || "
                          "SUBSTRING(%1.PROJATIV FROM 2 FOR 3))")
        .arg(linha);
}

// The client row of the exercise (CLI) and the line's project/activity (PRJ),
// both of the line's own partition. A project/activity registered twice under
// one code is read by its first row, so that the line counts once.
QString juncoesClienteProjeto(const TContextoRodada& rod, const QString& linha, QVariantList& p)
{
    p << rod.anoTexto.trimmed();
    return QStringLiteral(" LEFT JOIN CADCLI CLI ON CLI.MEXER = ? AND CLI.DB = %1.DB "
                          "LEFT JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = (SELECT FIRST 1 X.PK_TABPROJATIV "
                          "FROM TABPROJATIV X WHERE X.PROJATIV = %1.PROJATIV AND X.DB = %1.DB ORDER BY X.PK_TABPROJATIV) ")
        .arg(linha);
}

// The positions 1..n of a select, for GROUP BY and ORDER BY.
QString posicoes(int de, int ate)
{
    QStringList l;
    for (int i = de; i <= ate; ++i)
        l << QString::number(i);
    return l.join(QStringLiteral(", "));
}

// An amount of the query as an exact decimal ("" is zero).
Decimal decimalDoTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    const std::optional<Decimal> d = Decimal::parse(t.isEmpty() ? QStringLiteral("0") : t);
    if (!d)
        throw ErroGeracao(QStringLiteral("Valor \"%1\" não é um número válido.").arg(texto));
    return *d;
}

// The source of resources of the row in hand as the year writes it (the use
// indicator when the year has it, group, source code, destination), under
// the file's names.
TCamposLinha fonteDaLinha(const TServicosEscrita& m, const fonterecurso::TNomesFonte& nomes)
{
    const TFonteRecurso& f = m.Politica().fonteRecurso;
    TCamposLinha c;
    if (f.indicadorUso)
        c.append({QString::fromLatin1(nomes.indicador), fonterecurso::Indicador(texto(m, "DRIDS_CODIGO"))});
    c.append({QString::fromLatin1(nomes.grupo), fonterecurso::Grupo(texto(m, "DRGRP_CODIGO"))});
    c.append({QString::fromLatin1(nomes.especificacao), fonterecurso::Especificacao(f, texto(m, "DRESP_CODIGO"))});
    c.append({QString::fromLatin1(nomes.destinacao), fonterecurso::Destinacao(f, texto(m, "DESTREC_CODIGO"))});
    return c;
}

// The names the alteration file gives the source's fields.
const fonterecurso::TNomesFonte NomesFonteAlteracao
    = {.indicador = "DRIDS_CODIGO", .grupo = "DRGRP_CODIGO", .especificacao = "DRESP_CODIGO", .destinacao = "DESTREC_CODIGO"};

} // namespace orcamento
