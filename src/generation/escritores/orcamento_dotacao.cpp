// The budget's allocations: the approved lines and those created during the year
// (DOTACAO), and January's schedule of monthly disbursements of each allocation
// (LRF_CRONOGRAMA_DESEMBOLSO).
#include "generation/escritores/orcamento.h"

#include "generation/escritores/orcamento_comum.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"
#include "platform/decimal.h"

using orcamento::cargaMensal;
using orcamento::decimalDoTexto;
using orcamento::fonteDaLinha;
using orcamento::juncoesClienteProjeto;
using orcamento::numeroAcaoDaLinha;
using orcamento::posicoes;

namespace {

// The fourteen codes of an allocation as DOTACAO writes them (organ to
// sub-element, then the fund source), from the columns of the row in hand;
// `unidade` is the unit in the court's form.
TCamposLinha codigosDaDotacao(const TServicosEscrita& m, const QString& unidade)
{
    // The eleven codes are read by the column aliases that the queries of both writers below
    // share, so an alias renamed there has to be renamed here. The sub-element comes from
    // DESDOBRO, and fonteDaLinha appends the fields of the source. The organ is the one code
    // trimmed here; the unit must arrive already converted by UnidadeTce.
    return TCamposLinha{{QStringLiteral("ORG_Codigo"), texto(m, "ORG_CODIGO").trimmed()},
                        {QStringLiteral("UNOR_Codigo"), unidade},
                        {QStringLiteral("FN_Codigo"), texto(m, "FN_CODIGO")},
                        {QStringLiteral("SFN_Codigo"), texto(m, "SFN_CODIGO")},
                        {QStringLiteral("PRG_Codigo"), texto(m, "PRG_CODIGO")},
                        {QStringLiteral("PRAT_Numero"), texto(m, "PRAT_NUMERO")},
                        {QStringLiteral("CTEC_Codigo"), texto(m, "CTEC_CODIGO")},
                        {QStringLiteral("NDESP_Codigo"), texto(m, "NDESP_CODIGO")},
                        {QStringLiteral("MDAP_Codigo"), texto(m, "MDAP_CODIGO")},
                        {QStringLiteral("ELDE_Codigo"), texto(m, "ELDE_CODIGO")},
                        {QStringLiteral("SELDE_Codigo"), texto(m, "DESDOBRO")}}
           + fonteDaLinha(m);
}

} // namespace

// ---- DOTACAO --------------------------------------------------------------------

TEscritorTabela EscritorDotacao(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    // The layout and the select below both follow the source of resources in the run's policy. The
    // flags are copied into locals because the lambdas stay in the returned writer and run after
    // this function has ended.
    TEscritorTabela e = escritorTabela(QStringLiteral("DOTACAO"), LayoutDotacao(rodada.Politica().fonteRecurso));
    const bool mensal = cargaMensal(rodada);
    const bool comValorZero = parametros.dotacaoComValorZero;
    // Without the sub-element the select gives a constant '00', so lines that differ only in
    // DESDOBRO fall into one group and go out as one record with their sum.
    const bool resumoComDesdobro = mensal || parametros.dotacaoResumoComDesdobro;
    const bool soComProjeto = mensal && parametros.dotacaoMensalSoComProjetoCadastrado;
    const bool fonteComoGuardada = parametros.dotacaoResumoFonteComoGuardada;
    definirConsulta(
        e,
        [mensal, comValorZero, resumoComDesdobro, soComProjeto,
         fonteComoGuardada](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            // The planning load lists the approved budget's lines (DESORC); the monthly
            // load the lines created in the month outside it (DESDIS), at value zero.
            const TFonteRecurso& f = rod.Politica().fonteRecurso;
            // The query's marks are positional. This call binds the exercise for the joins, which
            // stand before the WHERE clause, so it has to run before the month is added to `p`.
            QString juncoes = juncoesClienteProjeto(rod, QStringLiteral("A"), p);
            if (f.destinacaoOutro)
                // A destination registered twice is described by its first row: the line counts once.
                juncoes += QStringLiteral("LEFT JOIN FONRO FO ON FO.PK_FONRO = (SELECT FIRST 1 X.PK_FONRO FROM FONRO X "
                                          "WHERE X.FONRO = A.FONRO AND X.DB = A.DB ORDER BY X.PK_FONRO) ");
            // GROUP BY and ORDER BY name the columns by position: 1 to 18 are EMPRESA to
            // DESTREC_OUTRO, 19 is the sum and 20 the stored source when asked for. A column added
            // before the sum moves these numbers. Where the client's ZOVEV_NIVELDETALHA is 'M',
            // the element becomes '00' and the level 1, so elements 30 and 39 of otherwise equal
            // lines add up into one. Any other value, or no client row, keeps the element and
            // gives level 2.
            QString sql
                = QStringLiteral("SELECT A.EMPRESA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, "
                                 "A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, ")
                  + numeroAcaoDaLinha(rod, QStringLiteral("A"))
                  + QStringLiteral(" AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, "
                                   "A.MODALIDADE AS MDAP_CODIGO, "
                                   "CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' ELSE A.ELEMENTO END AS ELDE_CODIGO, ")
                  + (resumoComDesdobro ? QStringLiteral("A.DESDOBRO") : QStringLiteral("'00'"))
                  + QStringLiteral(" AS DESDOBRO, A.FONGRUPO AS DRGRP_CODIGO, ")
                  + fonterecurso::SqlEspecificacao(f, QStringLiteral("A.FONCODIGO")) + QStringLiteral(" AS DRESP_CODIGO, ")
                  + fonterecurso::SqlDestinacao(f, QStringLiteral("A.FONRO"))
                  + QStringLiteral(" AS DESTREC_CODIGO, "
                                   "CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN 1 ELSE 2 END AS DOT_NIVELDETALHAMENTO, "
                                   "A.FONINDUSO AS DRIDS_CODIGO, ")
                  + fonterecurso::SqlDestinacaoOutro(f, QStringLiteral("A.FONRO"), QStringLiteral("FO.DESCRICAO"))
                  + QStringLiteral(" AS DESTREC_OUTRO, SUM(A.DOTAC) AS DOT_VALORORCADO")
                  + (fonteComoGuardada ? QStringLiteral(", TRIM(A.FONCODIGO) AS FONCODIGO_GUARDADO") : QString())
                  + QStringLiteral(" FROM ") + (mensal ? QStringLiteral("DESDIS A") : QStringLiteral("DESORC A")) + juncoes;
            if (!mensal) {
                // The 1 = 1 gives the partition filter a condition to continue. Zero is tested on
                // each budget line before the sum, so lines of 100.00 and -100.00 with equal codes
                // still give a record of 0.00.
                sql += (comValorZero ? QStringLiteral("WHERE 1 = 1") : QStringLiteral("WHERE A.DOTAC <> 0"))
                       + rod.FiltraDB(QStringLiteral("A"));
            } else {
                // This fills the mark in the WHERE clause, after the one the joins use.
                p << rod.Mes();
                // A line belongs to the month of its earliest DESALD entry: with entries in March
                // and May it goes with March's load and not again with May's. A line without
                // entries has a null minimum, which equals no month, and stays out. WHERE opens
                // without a blank, so the join text before it must end in one.
                sql += QStringLiteral("WHERE A.EXTRA = 'N' AND A.DOTAC = 0 AND NOT EXISTS (SELECT 1 FROM DESORC O "
                                      "WHERE O.FICHA = A.FICHA")
                       + rod.FiltraDB(QStringLiteral("O"))
                       + QStringLiteral(") AND (SELECT MIN(EXTRACT(MONTH FROM Y.DTLAN)) FROM DESALD Y WHERE Y.FICHA = A.FICHA")
                       + rod.FiltraDB(QStringLiteral("Y")) + QStringLiteral(") = ?") + rod.FiltraDB(QStringLiteral("A"));
                // The project is a LEFT JOIN, so a line whose project/activity is not registered
                // arrives with PRJ.PROJATIV null, and this test drops it.
                if (soComProjeto)
                    sql += QStringLiteral(" AND PRJ.PROJATIV IS NOT NULL");
            }
            // Lines alike in every code and in the source-use indicator add up.
            return sql + QStringLiteral(" GROUP BY ") + posicoes(1, 18)
                   + (fonteComoGuardada ? QStringLiteral(", 20") : QString()) + QStringLiteral(" ORDER BY ")
                   + posicoes(2, 18) + QStringLiteral(", 1");
        });
    e.mapear = [mensal, fonteComoGuardada](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                           DataPacket& saida) {
        const TFonteRecurso& f = rod.Politica().fonteRecurso;
        const QString orgao = texto(m, "ORG_CODIGO").trimmed();
        const QString unidade = UnidadeTce(texto(m, "UNOR_CODIGO").trimmed(), SimNao(rod.zeroADireitaNaUnidade));
        // The record, the summary code and the file's context take the same converted unit.
        arq.unorCodigo = unidade;
        const QString fonte = texto(m, "DRESP_CODIGO");
        const QString destinacao = texto(m, "DESTREC_CODIGO");
        // Eleven parts in the order of the record's codes. DESDOBRO goes in as the query gave it,
        // although SELDE_Codigo is written as "00", so the summary code still tells apart two
        // records that differ only in the sub-element.
        const QStringList partes = {orgao,
                                    unidade,
                                    texto(m, "FN_CODIGO").trimmed(),
                                    texto(m, "SFN_CODIGO").trimmed(),
                                    texto(m, "PRG_CODIGO").trimmed(),
                                    texto(m, "PRAT_NUMERO").trimmed(),
                                    texto(m, "CTEC_CODIGO").trimmed(),
                                    texto(m, "NDESP_CODIGO").trimmed(),
                                    texto(m, "MDAP_CODIGO").trimmed(),
                                    texto(m, "ELDE_CODIGO").trimmed(),
                                    texto(m, "DESDOBRO").trimmed()};
        // The source closes the code: the use indicator (when the year has it), group, source code, destination.
        QStringList fonteResumo;
        if (f.indicadorUso)
            fonteResumo << fonterecurso::Indicador(texto(m, "DRIDS_CODIGO"));
        // The column is in the select only under this same flag, so it is not read otherwise. When
        // the stored source is empty, the code DRESP_CODIGO takes its place in the summary.
        const QString fonteGuardada = fonteComoGuardada ? texto(m, "FONCODIGO_GUARDADO") : QString();
        fonteResumo << texto(m, "DRGRP_CODIGO").trimmed() << (fonteGuardada.isEmpty() ? fonte : fonteGuardada) << destinacao;
        // The sub-element goes as "00": the allocation is sent at element level.
        const int r = saida.appendRow();
        // This also writes SELDE_Codigo from DESDOBRO, so the "00" has to be set after it to
        // prevail.
        DefinirCampos(saida, r, codigosDaDotacao(m, unidade));
        Definir(saida, r, "SELDE_Codigo", QStringLiteral("00"));
        Definir(saida, r, "DOT_MesCriacao", mensal ? rod.mesTexto.trimmed() : QStringLiteral("00"));
        Definir(saida, r, "DOT_ValorOrcado", formatado(QStringLiteral("V"), texto(m, "DOT_VALORORCADO"), 2));
        // An empty part remains as an empty place between two dots, so the parts after it keep
        // their position in the code.
        Definir(saida, r, "DOT_CodigoResumido", (partes + fonteResumo).join(QLatin1Char('.')));
        // The description comes from the FONRO join, which the query adds under this same flag.
        if (f.destinacaoOutro)
            Definir(saida, r, "DESTREC_OUTRO", fonterecurso::DestinacaoOutro(texto(m, "DESTREC_OUTRO")));
        Definir(saida, r, "DOT_NivelDetalhamento", formatado(QStringLiteral("I"), texto(m, "DOT_NIVELDETALHAMENTO"), 0));
    };
    return e;
}

// ---- LRF_CRONOGRAMA_DESEMBOLSO ------------------------------------------------------

const QList<PacketField>& LayoutLrfCronogramaDesembolso()
{
    // Built once, on first use, with a default source. The writer below takes the overload with
    // the year's source instead.
    static const QList<PacketField> campos = LayoutLrfCronogramaDesembolso(TFonteRecurso{});
    return campos;
}

QList<PacketField> LayoutLrfCronogramaDesembolso(const TFonteRecurso& fonte)
{
    // DOTACAO's codes up to the sub-element, then its source, and the month with its share.
    const QList<PacketField> dotacao = LayoutDotacao();
    // The cut counts on the first eleven fields of LayoutDotacao being ORG_Codigo to SELDE_Codigo,
    // with DOT_MesCriacao as the twelfth. A field inserted among them would push SELDE_Codigo out
    // of this file.
    const QList<PacketField> codigos = dotacao.mid(0, 11);
    const QList<PacketField> fonteCampos = fonterecurso::Campos(fonte);
    const QList<PacketField> mes
        = {PacketField{QStringLiteral("LRFCD_MesReferencia"), PacketFieldType::String, 2}, CampoValor("LRFCD_Valor")};
    return codigos + fonteCampos + mes;
}

TEscritorTabela EscritorLrfCronogramaDesembolso(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    // A layout given in the parameters replaces the year's as a whole; the mapper writes the same
    // field names with either.
    TEscritorTabela e = escritorTabela(QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"),
                                       parametros.layoutCronogramaDesembolso.isEmpty()
                                           ? LayoutLrfCronogramaDesembolso(rodada.Politica().fonteRecurso)
                                           : parametros.layoutCronogramaDesembolso);
    // Only the group of the source has this choice. The source code, the destination and the use
    // indicator are taken from DESDIS (C) in both cases.
    const QString grupo
        = parametros.cronogramaGrupoDaDotacaoAtual ? QStringLiteral("C.FONGRUPO") : QStringLiteral("A.FONGRUPO");
    definirConsulta(e, [grupo](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // The schedule is the budget's, sent once, with January's load.
        const bool janeiro = rod.mesTexto.trimmed() == QLatin1String("01");
        const TFonteRecurso& f = rod.Politica().fonteRecurso;
        const QString juncoes = juncoesClienteProjeto(rod, QStringLiteral("A"), p);
        // Positions 1 to 16 are the codes and 17 the total. Outside January the condition 1 = 0
        // keeps the same statement and returns no rows. A budget line without a DESDIS row still
        // counts, through the LEFT JOIN, while the sum relies on at most one such row per FICHA
        // and DB. Each amount is cast to two decimals before the sum, so the total is in whole
        // cents.
        return QStringLiteral("SELECT A.EMPRESA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, "
                              "A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, ")
               + numeroAcaoDaLinha(rod, QStringLiteral("A"))
               + QStringLiteral(" AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, "
                                "A.MODALIDADE AS MDAP_CODIGO, "
                                "CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' ELSE A.ELEMENTO END AS ELDE_CODIGO, "
                                "A.DESDOBRO AS DESDOBRO, ")
               + grupo + QStringLiteral(" AS DRGRP_CODIGO, ")
               + fonterecurso::SqlEspecificacao(f, QStringLiteral("C.FONCODIGO")) + QStringLiteral(" AS DRESP_CODIGO, ")
               + fonterecurso::SqlDestinacao(f, QStringLiteral("C.FONRO"))
               + QStringLiteral(" AS DESTREC_CODIGO, C.FONINDUSO AS DRIDS_CODIGO, "
                                "SUM(CAST(A.DOTAC AS NUMERIC(18, 2))) AS TOTAL FROM DESORC A "
                                "LEFT JOIN DESDIS C ON C.FICHA = A.FICHA AND C.DB = A.DB")
               + juncoes + QStringLiteral("WHERE ") + (janeiro ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"))
               + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY ") + posicoes(1, 16)
               + QStringLiteral(" ORDER BY ") + posicoes(2, 16) + QStringLiteral(", 1");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The total in cents spread evenly: each month the twelfth cut to the
        // cent, December the rest, so that the twelve add up to the total.
        const QString total = decimalDoTexto(texto(m, "TOTAL")).toString(2);
        // Dropping the point from the two-decimal text gives whole cents: "1000.00" becomes
        // 100000. An empty total is zero and gives twelve records of zero.
        const qint64 centavos = QString(total).remove(QLatin1Char('.')).toLongLong();
        // Integer division cuts toward zero: 100000 / 12 is 8333, so eleven months get 83.33 and
        // December gets 100000 - 91663 = 8337, or 83.37. A total of 0.05 leaves eleven months at
        // zero and puts the 5 cents in December.
        const qint64 mensal = centavos / 12;
        auto emReais = [](qint64 c) -> QString {
            // The sign is taken apart first, because -5 / 100 is 0 and would lose it; this way -5
            // cents gives "-0.05".
            const qint64 a = c < 0 ? -c : c;
            // The cents are padded to two digits, so 8305 gives "83.05" and not "83.5".
            return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
        };
        for (int mes = 1; mes <= 12; ++mes) {
            arq.unorCodigo = UnidadeTce(texto(m, "UNOR_CODIGO").trimmed(), SimNao(rod.zeroADireitaNaUnidade));
            const int r = saida.appendRow();
            // Unlike DOTACAO, this file keeps the sub-element as the query gives it.
            DefinirCampos(saida, r, codigosDaDotacao(m, arq.unorCodigo));
            Definir(saida, r, "LRFCD_MesReferencia", ZerosAEsquerdaNumero(2, mes));
            // The text already has its two decimals, so it is written without going through
            // `formatado`.
            Definir(saida, r, "LRFCD_Valor", emReais(mes == 12 ? centavos - 11 * mensal : mensal));
        }
    };
    return e;
}
