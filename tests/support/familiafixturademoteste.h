#pragma once
// What several families' tests (banks, debts, the general register) do alike on their 2026
// databases (header-only): the family's fixture loaded with the court's tables beside it, the
// titles and hints of a run's findings, and a load of the demo exercise that writes each of its
// files with rows.
#include "support/familiabaseteste.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace familiabase {

// A family's case on its own fixture: the scripts of the folder `dados`, run in order, and the
// court's tables of `dados` + "aplic/".
class FamiliaComFixtura : public Familia2026
{
protected:
    void carregarFixtura(const QString& dados, std::initializer_list<const char*> scripts)
    {
        ASSERT_TRUE(pasta.isValid());
        for (const char* script : scripts)
            carregar(dados + QString::fromLatin1(script));
        rodada.ambiente.pathAplic = dados + QStringLiteral("aplic/");
    }
};

// "code|title|hint" of each finding of a run that `filtro` keeps (every one without it), a line each.
inline std::string TitulosDosAchados(const fbtest::RodadaGeracao& r,
                                     const std::function<bool(const TRegistroLog&)>& filtro = {})
{
    QStringList obtido;
    for (const TRegistroLog& registro : r.log.Registros())
        if (!filtro || filtro(registro))
            obtido << registro.erro + QLatin1Char('|') + registro.descricao + QLatin1Char('|') + registro.solucao;
    return obtido.join(QLatin1Char('\n')).toStdString();
}

// The codes of a run's findings on the file's row `linha`, in run order, separated by blanks.
inline std::string CodigosDaLinha(const fbtest::RodadaGeracao& r, int linha)
{
    QStringList codigos;
    for (const TRegistroLog& registro : r.log.Registros())
        if (registro.linha == linha)
            codigos << registro.erro;
    return codigos.join(QLatin1Char(' ')).toStdString();
}

// A load of the demo's partition.
struct CargaDemo
{
    const char* nome; // the run's subfolder
    fbtest::PedidoGeracao pedido;
};

// Runs `c` with `r` (its environment as the case set it) on the demo database `db` into `pasta`:
// each file it asks for is written with one row at least, and no finding says that a file was not
// written.
inline void RodarCargaDemoComLinhas(fbtest::RodadaGeracao& r, const fbtest::TempDatabase& db, const QString& pasta,
                                    const CargaDemo& c)
{
    r.rodar<TAnoDoValor<Ano2026>>(db.params(), c.pedido, pasta, QString::fromLatin1(c.nome));
    for (const QString& a : c.pedido.arquivos) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_GE(r.arquivo(a + QStringLiteral(".XML")).count("<ROW "), 1);
    }
    const QString achados = r.achados().join(QLatin1Char('\n'));
    EXPECT_FALSE(achados.contains(TDmArqs::CodigoArquivoNaoGerado)) << achados.toStdString();
}

} // namespace familiabase
