// The fund's administration: its administrative expenses, the limit of its
// administration fee and the payroll the fee is reckoned on.
#include "generation/escritores/previdencia_comum.h"

#include "generation/escritores/comum.h"
#include "generation/framework/tipocarga.h"

namespace previdencia {

// Three things vary with the parameters: the layout, whether entity "0" takes the rows of every
// entity, and whether the records export a PDF. The order matters, as the PDF choice at the end
// looks for DA_NomeArqPDF in the layout set here.
TEscritorTabela escritorDespesasAdministrativas(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), true);
    // novo has already put in the newest layout; this replaces it with the one the parameters ask
    // for.
    e.campos = LayoutPrevidencia(e.tag, par);
    // Copied out because the query runs after this function has returned, when the reference `par`
    // may no longer be valid.
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(
        e, [todas](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // Must come before the exercise is bound: values are matched to the question marks by
            // position. Entity 12 in a monthly load of March 2026 binds 12, 2026, 3. With `todas`
            // and entity "0" the condition is "1 = 1", nothing is bound for it, and the list is
            // 2026, 3.
            const QString daRodada = daEntidade(m, p, QStringLiteral("A.EMPRESA"), todas);
            p << anoNumero(rod);
            // CODIGO and ID_FX_ARQUIVO are not used by the row below but by the PDF export, which
            // finds the document through them; they must stay in the list under these names.
            QString sql
                = QStringLiteral("SELECT A.EMPRESA, A.PK_ZOVEV_RPPS_DESPESAS_ADM AS CODIGO, A.BASE_CALCULO, A.EXERCICIO, "
                                 "A.VALOR, A.MES, A.TAXAADM, A.NOMEARQ, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_DESPESAS_ADM A "
                                 "WHERE ")
                  + daRodada + QStringLiteral(" AND A.EXERCICIO = ?");
            // The monthly load sends the month's expenses; the initial load the exercise's.
            if (rod.tipoCarga == TiposCarga::CargaMensal) {
                sql += QStringLiteral(" AND A.MES = ?");
                p << mesNumero(rod);
            }
            // The 2 is the second column selected, the primary key, which settles the order of
            // expenses with the same month and base. A column put in before it would change the
            // order without an error.
            return sql + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.MES, A.BASE_CALCULO, 2");
        });
    // The fee is a floating value: its shortest text, with a point whatever the locale.
    const auto registro = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // When PDFs are exported, comDocumentos calls this function first and then exports the
        // document of the same record, so it must leave the query on its current row.
        const int r = saida.appendRow();
        // An empty base goes out as 0; a text that is no integer is recorded as an error and the
        // field stays empty, but the row is still sent.
        Definir(saida, r, "BCDA_CODIGO", I(m, "BASE_CALCULO"));
        Definir(saida, r, "DA_EXERCICIO", texto(m, "EXERCICIO"));
        Definir(saida, r, "DA_VALOR", V(texto(m, "VALOR")));
        DefinirSeHouver(saida, r, "DA_MESCOMPETENCIA", texto(m, "MES"));
        DefinirSeHouver(saida, r, "DA_PercentualTaxaAdministracao", texto(m, "TAXAADM"));
        DefinirSeHouver(saida, r, "DA_NomeArqPDF", texto(m, "NOMEARQ"));
    };
    // A layout that names no PDF exports none.
    if (par.despesasSemAnexo || !TemCampo(e.campos, QStringLiteral("DA_NomeArqPDF")))
        e.mapear = registro;
    else
        comDocumentos(e,
                      {QStringLiteral("ZOVEV_RPPS_DESPESAS_ADM"), "NOMEARQ", "BASE_CALCULO",
                       QStringLiteral("API. Não retornou o pdf do codigo n.º "), QStringLiteral(" Codigo n.º "), 19,
                       QStringLiteral("PK_ZOVEV_RPPS_DESPESAS_ADM")},
                      registro);
    return e;
}

// The limits are not filtered by exercise or month: a pension-fund run sends all those of its
// partition, each row telling its own exercise in LTA_Exercicio.
TEscritorTabela escritorLimiteTaxa()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), false);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            QString sql = QStringLiteral("SELECT A.LTA_EXERCICIO, A.TBTA_CODIGO, A.PTA_CODIGO, L.LEI_NUMERO, L.LEI_ANO, "
                                         "A.LTA_PERCENTUALTAXAPREVISTA, A.LTA_VALORBASEDECALCULO, "
                                         "A.LTA_VALORRESERVASCONSTITUIDAS FROM ZOVEV_RPPS_LIM_TAXA_ADM A "
                                         "INNER JOIN ZOVEV_LEI L ON L.PK_ZOVEV_LEI = A.FK_ZOVEV_LEI WHERE ");
            // This tests the run and not the row, so the file has either all the rows or none. It
            // binds the only value of the query.
            sql += somenteFundo(m, p);
            return sql + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(" ORDER BY A.LTA_EXERCICIO, A.PK_ZOVEV_RPPS_LIM_TAXA_ADM");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The row gets what VerificarLei returns, not the stored number and year, so the call has
        // to come before LEI_Numero is filled.
        arq.leiNumero
            = m.VerificarLei(QStringLiteral("LEI"), texto(m, "LEI_NUMERO"), texto(m, "LEI_ANO"), QString(), QString(), true);
        const int r = saida.appendRow();
        Definir(saida, r, "LTA_Exercicio", texto(m, "LTA_EXERCICIO"));
        Definir(saida, r, "TBTA_Codigo", I(m, "TBTA_CODIGO"));
        Definir(saida, r, "PTA_Codigo", I(m, "PTA_CODIGO"));
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
        Definir(saida, r, "LTA_PercentualTaxaPrevista", V(texto(m, "LTA_PERCENTUALTAXAPREVISTA")));
        Definir(saida, r, "LTA_ValorBaseDeCalculo", V(texto(m, "LTA_VALORBASEDECALCULO")));
        Definir(saida, r, "LTA_ValorReservasConstituidas", V(texto(m, "LTA_VALORRESERVASCONSTITUIDAS")));
    };
    return e;
}

TEscritorTabela escritorFolha()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"), false);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The payroll is that of the exercise before the run's: a 2026 run reads 2025. It is
            // bound first because its question mark precedes the one somenteFundo adds.
            p << QString::number(anoNumero(rod) - 1);
            QString sql
                = QStringLiteral("SELECT A.EXERCICIO, A.DAFP_VALORSERVIDORESESTADUAIS, A.DAFP_VALORSERVIDORESPREFEITURA, "
                                 "A.DAFP_VALORSERVIDORESCAMARA, A.DAFP_VALORSERVIDORESRPPSATIVOS, "
                                 "A.DAFP_VALORDEMAISSERVIDORES, A.DAFP_VALORAPOSENTAREFORMAPENSAO "
                                 "FROM ZOVEV_FOLHAPAGAMENTO A WHERE A.EXERCICIO = ?")
                  + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
            // The " AND " that joins this condition is already at the end of the text above, while
            // FiltraDB is appended without one and has to bring its own.
            sql += somenteFundo(m, p);
            return sql + QStringLiteral(" ORDER BY A.PK_ZOVEV_FOLHAPAGAMENTO");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "DAFP_ExercicioReferencia", texto(m, "EXERCICIO"));
        Definir(saida, r, "DAFP_ValorServidoresEstaduais", V(texto(m, "DAFP_VALORSERVIDORESESTADUAIS")));
        Definir(saida, r, "DAFP_ValorServidoresPrefeitura", V(texto(m, "DAFP_VALORSERVIDORESPREFEITURA")));
        Definir(saida, r, "DAFP_ValorServidoresCamara", V(texto(m, "DAFP_VALORSERVIDORESCAMARA")));
        Definir(saida, r, "DAFP_ValorServidoresRPPSAtivos", V(texto(m, "DAFP_VALORSERVIDORESRPPSATIVOS")));
        Definir(saida, r, "DAFP_ValorDemaisServidores", V(texto(m, "DAFP_VALORDEMAISSERVIDORES")));
        Definir(saida, r, "DAFP_ValorAposentaReformaPensao", V(texto(m, "DAFP_VALORAPOSENTAREFORMAPENSAO")));
    };
    return e;
}

} // namespace previdencia
