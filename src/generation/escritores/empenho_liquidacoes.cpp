// The month's liquidations of commitments with their items, the items bought under a
// bid (with the bid, batch and bid item), and the annulments of liquidations.
#include "generation/escritores/empenho.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/empenho_comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/consultaunica.h"
#include "generation/framework/contratos.h"
#include "platform/decimal.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>

using namespace empenho;

// ---- LIQUIDACAO_EMPENHO ---------------------------------------------------------------

namespace {

// The partition's suppliers, read once for a file (DESFOR has no index on the code or
// the tax number, so an outer join to it reads it whole for every row): the
// registration number of each supplier with a code, in key order, and of the first
// supplier with a tax number.
struct TMatriculasFornecedores
{
    QHash<QString, QStringList> porCodigo; // CODIF|DB
    QHash<QString, QString> porCpf;        // INSMF|DB

    void Ler(TServicosEscrita& m)
    {
        porCodigo.clear();
        porCpf.clear();
        for (const auto& l : lerFornecedores(m)) {
            const QString matricula = TextoDoValor(l.value(3));
            // A supplier registered twice under one code with one registration is one
            // person: the liquidation once, not once per register row with the same values.
            if (const QString k = ChaveDeJuncao(l.value(0), l.value(2)); !k.isEmpty() && !porCodigo[k].contains(matricula))
                porCodigo[k].append(matricula);
            if (const QString k = ChaveDeJuncao(l.value(1), l.value(2)); !k.isEmpty() && !porCpf.contains(k))
                porCpf.insert(k, matricula);
        }
    }

    // Each registration of the code's suppliers, or one empty one when none matches (as the
    // outer join gives them, a registration the code's rows repeat once).
    QStringList DoCodigo(const QVariant& codigo, const QVariant& db) const
    {
        const QStringList l = porCodigo.value(ChaveDeJuncao(codigo, db));
        return l.isEmpty() ? QStringList{QString()} : l;
    }
};

// What LIQUIDACAO_EMPENHO reads once per run of the file: the registration
// parameter and the month's receipts with payment, invoices and period posts.
struct TConsultasLiquidacao
{
    QString matrRespLiq;
    // "L" where the year reads it: the official by period's CPF.
    bool responsavelPeloCpf = false;
    TMatriculasFornecedores fornecedores;
    QSet<QString> recibosPagos; // entity|organ|unit|commitment|liquidation
    QSet<QString> notasFiscais; // the same key
    struct Periodo
    {
        QString port, cpf, matricula;
    };
    QHash<QString, Periodo> periodos; // PKEMP|NUMSUB -> first period post
    // The unit's authoriser by power, organ, unit and partition (TABAUTORIZADOR): of a unit's
    // rows the first with a registration, else its first row.
    TConsultaUnica autorizadores;
};

void lerConsultasLiquidacao(TServicosEscrita& m, TConsultasLiquidacao& c, bool lePeloCpf, bool comCaixa)
{
    c = TConsultasLiquidacao();
    c.matrRespLiq = primeiroValor(m, QStringLiteral("SELECT FIRST 1 VALOR FROM CONFIG_ZEVA WHERE "
                                                    "UPPER(PARAMETRO) = 'MATR_RESP_LIQ'")
                                         + m.Rodada().FiltraDB(QStringLiteral("CONFIG_ZEVA"))
                                         + QStringLiteral(" ORDER BY PK_CONFIG_ZEVA"))
                        .trimmed();
    c.responsavelPeloCpf = lePeloCpf && c.matrRespLiq == QLatin1String("L");
    if (c.matrRespLiq != QLatin1String("U"))
        c.autorizadores.Carregar(m.Base(),
                                 QStringLiteral("SELECT I.PODER, I.ORGAO, I.UNIDADE, I.DB, I.MATRICULA_TCE FROM TABAUTORIZADOR I "
                                                "WHERE I.DB IS NOT NULL")
                                     + m.Rodada().FiltraDB(QStringLiteral("I"))
                                     + QStringLiteral(" ORDER BY CASE WHEN TRIM(COALESCE(I.MATRICULA_TCE, '')) = '' THEN 1 "
                                                      "ELSE 0 END, I.PK_TABAUTORIZADOR"),
                                 {}, 4);
    QVariantList p;
    // A receipt needs a payment of the liquidation: the row's own entity, never the run's.
    // The budget line joined as an inner join (the WHERE keeps only a line's rows), so that
    // the engine reads the budget lines once, not once per row. The keys go into a set, which
    // holds each once: no DISTINCT sorts them first (nor the invoices' below).
    QString sql = QStringLiteral("SELECT DD.EMPRESA, DD.ORGAO, DD.UNIDADE, DP.NEMPG, VL.NUMSUB FROM VIEWVAPAG VP "
                                 "INNER JOIN DESPES DP ON DP.PKEMP = VP.PKEMP AND DP.DB = VP.DB "
                                 "INNER JOIN DESSUB DS ON DS.PKEMP = VP.PKEMP AND DS.NUMSUB = VP.NUMSUB AND DS.DB = VP.DB "
                                 "INNER JOIN VIEWLIQ VL ON VL.PKEMP = DS.PKEMP AND VL.NUMSUB = DS.NUMLIQ AND VL.DB = DS.DB "
                                 "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA + 0 AND DD.DB = DP.DB WHERE ")
                  + entreDatasDoMes(m.Rodada(), QStringLiteral("VL.DATAE"), p) + QStringLiteral(" AND DD.EXTRA = 'N' AND ")
                  + documentoNomeia(QStringLiteral("VL.DOC"), QStringLiteral("RECIBO"), comCaixa)
                  + m.Rodada().FiltraDB(QStringLiteral("VP"));
    for (const auto& l : m.Base().Consultar(sql, p).linhas)
        c.recibosPagos.insert(chave({TextoDoValor(l.at(0)), TextoDoValor(l.at(1)), TextoDoValor(l.at(2)),
                                     TextoDoValor(l.at(3)), TextoDoValor(l.at(4))}));
    p.clear();
    sql = QStringLiteral("SELECT D.EMPRESA, D.ORGAO, D.UNIDADE, C.NEMPG, B.NUMSUB FROM NOTA A "
                         "INNER JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB AND B.DB = A.DB "
                         "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP AND C.DB = A.DB "
                         "INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB "
                         "WHERE A.NOTA <> '000000000000' AND D.EXTRA = 'N' AND B.VADEM > 0 AND ")
          + documentoNomeia(QStringLiteral("B.DOC"), QStringLiteral("NOTA FISCAL"), comCaixa) + QStringLiteral(" AND ")
          + entreDatasDoMes(m.Rodada(), QStringLiteral("B.DATAE"), p) + m.Rodada().FiltraDB(QStringLiteral("A"));
    for (const auto& l : m.Base().Consultar(sql, p).linhas)
        c.notasFiscais.insert(chave({TextoDoValor(l.at(0)), TextoDoValor(l.at(1)), TextoDoValor(l.at(2)),
                                     TextoDoValor(l.at(3)), TextoDoValor(l.at(4))}));
    c.fornecedores.Ler(m);
    if (!c.responsavelPeloCpf && !m.Rodada().autorizacaoDaLiquidacaoPorPeriodo)
        return;
    p.clear();
    // The first post of each liquidation, with the supplier of its holder's tax number.
    sql = QStringLiteral("SELECT A.PKEMP, A.NUMSUB, B.PORT, B.CPF, B.DB FROM VIEWLIQ A "
                         "INNER JOIN ORDENPER B ON B.CODPER = A.CODPER AND B.DB = A.DB WHERE ")
          + entreDatasDoMes(m.Rodada(), QStringLiteral("A.DATAE"), p) + m.Rodada().FiltraDB(QStringLiteral("A"))
          + QStringLiteral(" ORDER BY A.PKEMP, A.NUMSUB, B.PK_ORDENPER");
    for (const auto& l : m.Base().Consultar(sql, p).linhas) {
        const QString k = chave({TextoDoValor(l.at(0)), TextoDoValor(l.at(1))});
        if (!c.periodos.contains(k))
            c.periodos.insert(k, {TextoDoValor(l.at(2)), TextoDoValor(l.at(3)),
                                  c.fornecedores.porCpf.value(ChaveDeJuncao(l.at(3), l.at(4)))});
    }
}

// One row of LIQUIDACAO_EMPENHO with the registrations of the attesting official
// and of the user that DESFOR gave for the cursor's row.
void escreverLiquidacao(const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida,
                        const TConsultasLiquidacao& consultas, TAditivosVigentes& aditivos, const QString& atesto,
                        const QString& matriculaUsuario);

} // namespace

TEscritorTabela EscritorLiquidacaoEmpenho(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("LIQUIDACAO_EMPENHO"), LayoutLiquidacaoEmpenho());
    auto consultas = std::make_shared<TConsultasLiquidacao>();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    const QString outroDocumento = parametros.tipoDocumentoHabilOutro;
    const QString elementosComDocumento
        = parametros.tipoDocumentoHabilComElemento34
              ? QStringLiteral("'30', '32', '34', '35', '36', '37', '38', '39', '40', '51', '52', '62'")
              : QStringLiteral("'30', '32', '35', '36', '37', '38', '39', '40', '51', '52', '62'");
    const bool lePeloCpf = parametros.matriculaResponsavelPeloCpf;
    const bool comCaixa = parametros.documentoComCaixa;
    definirConsulta(
        e,
        [consultas, aditivos, outroDocumento, elementosComDocumento, lePeloCpf,
         comCaixa](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            lerConsultasLiquidacao(m, *consultas, lePeloCpf, comCaixa);
            aditivos->CarregarConvenios(m);
            // Each liquidation's agreement found in memory where no code has two (each liquidation
            // one row, in the order the month's read gives them either way), else joined. The
            // agreements read are the file's query's alone, gone with its last row.
            auto convenios = std::make_shared<TConveniosPorCodigo>();
            const bool conveniosEmMemoria = convenios->Ler(m);
            // The user's registration comes from the supplier table, read once (TMatriculasFornecedores),
            // and the unit's authoriser from TABAUTORIZADOR, read once (a sub-query per liquidation
            // read it again for every row). The unit's authoriser is one: a unit kept in more rows than
            // one answers by its first row with a registration (a join to them all wrote the
            // liquidation once per row).
            QString sql
                = QStringLiteral("SELECT C.EMPRESA, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO, B.NEMPG AS EMP_NUMERO, "
                                 "EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO, A.NUMSUB AS LIQ_NUMERO, "
                                 "EXTRACT(YEAR FROM A.DATAE) AS ANOLIQUIDACAO, A.DATAE AS LIQ_DATA, A.VADEM AS LIQ_VALOR, "
                                 "C.PODER, ");
            sql += conveniosEmMemoria
                       ? QStringLiteral("B.CONVENIO AS CONVENIO_EMPENHO, ")
                       : QStringLiteral("CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ") + SqlChaveAditivoConvenio();
            p << outroDocumento;
            sql += QStringLiteral("CASE WHEN B.ELEMENTO IN (") + elementosComDocumento + QStringLiteral(") THEN CASE WHEN ")
                   + documentoNomeia(QStringLiteral("A.DOC"), QStringLiteral("NOTA FISCAL"), comCaixa)
                   + QStringLiteral(" THEN '1' WHEN ")
                   + documentoNomeia(QStringLiteral("A.DOC"), QStringLiteral("RECIBO"), comCaixa)
                   + QStringLiteral(" THEN '2' ELSE CAST(? AS VARCHAR(1)) END END "
                                    "AS LIQ_TIPODOCUMENTOHABIL, A.PKEMP, A.NUMSUB, B.CATEC, A.DTATESTO AS LIQ_DATAATESTO, "
                                    "A.CODIF_RESPATESTO, A.CODIF_LOGIN, A.DB AS LIQ_DB, A.CODPER FROM VIEWLIQ A")
                   + juntarEmpenhoEDotacao(rod, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"))
                   // The entity found by its key once the budget line is known ("+ 0": without it
                   // the engine pairs each liquidation with every entity of the partition and
                   // finds its commitment and budget line once per entity).
                   + QStringLiteral("INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA AND D.DB = C.DB + 0")
                   + (conveniosEmMemoria ? QString() : juntarConvenio(rod, QStringLiteral("B"), QStringLiteral("CV"), p))
                   + QStringLiteral(" WHERE C.EXTRA = 'N' AND B.TPEM NOT IN ") + FiltroTiposPagos
                   + QStringLiteral(" AND A.VADEM > 0 AND ");
            sql += entreDatasDoMes(rod, QStringLiteral("A.DATAE"), p) + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(" ORDER BY A.DATAE, B.NEMPG, A.NUMSUB");
            if (conveniosEmMemoria)
                TConveniosPorCodigo::Completar(m, convenios, QStringLiteral("CONVENIO_EMPENHO"), QStringLiteral("LIQ_DB"));
            return sql;
        });
    e.mapear = [consultas, aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                     DataPacket& saida) {
        // One row for each supplier of the attesting official's code and of the user's
        // (one when none matches), as the outer joins to DESFOR gave them.
        const QVariant db = m.Geral().Valor(QStringLiteral("LIQ_DB"));
        const QStringList atestos = consultas->fornecedores.DoCodigo(m.Geral().Valor(QStringLiteral("CODIF_RESPATESTO")), db);
        const QStringList usuarios = consultas->fornecedores.DoCodigo(m.Geral().Valor(QStringLiteral("CODIF_LOGIN")), db);
        for (const QString& atestoFornecedor : atestos)
            for (const QString& usuario : usuarios)
                escreverLiquidacao(rod, arq, m, saida, *consultas, *aditivos, atestoFornecedor.left(10), usuario);
    };
    return e;
}

namespace {

void escreverLiquidacao(const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida,
                        const TConsultasLiquidacao& consultas, TAditivosVigentes& aditivos, const QString& atesto,
                        const QString& matriculaUsuario)
{
    const int linha = m.Geral().RecNo();
    const QString empresa = texto(m, "EMPRESA"), orgao = texto(m, "ORG_CODIGO"), unid = texto(m, "UNOR_CODIGO");
    const QString empenho = texto(m, "EMP_NUMERO"), liquidacao = texto(m, "LIQ_NUMERO");
    arq.convNumAditivo = FormatarNumeroConvenio(m, aditivos.Convenio(m), false);
    // supporting document
    const QString tipoDocumento = texto(m, "LIQ_TIPODOCUMENTOHABIL").trimmed();
    const QString k = chave({empresa, orgao, unid, empenho, liquidacao});
    const QString empLiq = QLatin1Char('"') + empenho + QLatin1Char('/') + liquidacao + QLatin1Char('"');
    if (tipoDocumento == QLatin1String("2") && !consultas.recibosPagos.contains(k))
        RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("LIQUIDACAO_EMPENHO.00001"),
                        QStringLiteral("Para Liquidação do Tipo \"Recibo\" será necessário ter um Lançamento de Pagamento "
                                       "Efetuado. Caso o lançamento não tenha Pagamento, altere o tipo de documento para "
                                       "outro. Empenho/Liquidação: ")
                            + empLiq,
                        linha);
    else if (tipoDocumento == QLatin1String("1") && !consultas.notasFiscais.contains(k))
        RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("LIQUIDACAO_EMPENHO.00002"),
                        QStringLiteral("Para Liquidação do Tipo \"Nota Fiscal\" será necessário ter uma Nota Fiscal "
                                       "Cadastrada. Caso o lançamento não tenha Nota Fiscal, altere o tipo de documento "
                                       "para outro. Empenho/Liquidação: ")
                            + empLiq,
                        linha);
    // responsible official
    const TConsultasLiquidacao::Periodo periodo = consultas.periodos.value(chave({texto(m, "PKEMP"), texto(m, "NUMSUB")}));
    QString matricula;
    if (consultas.responsavelPeloCpf)
        matricula = periodo.matricula;
    else if (rod.autorizacaoDaLiquidacaoPorPeriodo)
        matricula = periodo.port;
    else if (consultas.matrRespLiq == QLatin1String("U"))
        matricula = matriculaUsuario;
    else
        matricula = TextoDoValor(consultas.autorizadores.Valor(
            {m.Geral().Valor(QStringLiteral("PODER")), m.Geral().Valor(QStringLiteral("ORG_CODIGO")),
             m.Geral().Valor(QStringLiteral("UNOR_CODIGO")), m.Geral().Valor(QStringLiteral("LIQ_DB"))},
            4));
    if (EmBranco(matricula)) {
        if (consultas.responsavelPeloCpf)
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("LIQUIDACAO_EMPENHO.00005"),
                            QStringLiteral("Matrícula do Responsável pela Liquidação não Informado para o CPF: ")
                                + periodo.cpf + QStringLiteral(" - Empenho: ") + empenho,
                            linha, texto(m, "CODPER"));
        else
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("LIQUIDACAO_EMPENHO.00003"),
                            QStringLiteral("Matrícula do Responsável pela Liquidação não Informado. "
                                           "Empresa/Orgao/Unidade: ")
                                + empresa + QLatin1Char('/') + orgao + QLatin1Char('/') + unid + QStringLiteral(" EMP: ")
                                + empenho,
                            linha);
    }
    if (EmBranco(atesto))
        RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("LIQUIDACAO_EMPENHO.00004"),
                        QStringLiteral("Matrícula do Responsável pelo Atesto da Liquidação não Informado. "
                                       "Empresa/Orgao/Unidade: ")
                            + empresa + QLatin1Char('/') + orgao + QLatin1Char('/') + unid + QStringLiteral(" EMP: ") + empenho,
                        linha, texto(m, "CODIF_RESPATESTO"));
    const int r = saida.appendRow();
    Definir(saida, r, QStringLiteral("EMP_Numero"), numeroAno(m, empenho, texto(m, "ANOEMPENHO"), QStringLiteral("empenho")));
    Definir(saida, r, QStringLiteral("ORG_Codigo"), orgao);
    Definir(saida, r, QStringLiteral("UNOR_Codigo"), unidade(m, unid));
    Definir(saida, r, QStringLiteral("LIQ_Numero"),
            numeroAno(m, liquidacao, texto(m, "ANOLIQUIDACAO"), QStringLiteral("liquidação")));
    Definir(saida, r, QStringLiteral("PESS_Matricula"), ZerosAEsquerda(matricula.trimmed(), 10));
    Definir(saida, r, QStringLiteral("LIQ_Data"), formatado(m, QStringLiteral("D"), texto(m, "LIQ_DATA"), 0, "LIQ_Data"));
    Definir(saida, r, QStringLiteral("LIQ_DataAtesto"),
            formatado(m, QStringLiteral("D"), texto(m, "LIQ_DATAATESTO"), 0, "LIQ_DataAtesto"));
    Definir(saida, r, QStringLiteral("LIQ_Valor"), formatado(m, QStringLiteral("V"), texto(m, "LIQ_VALOR"), 2, "LIQ_Valor"));
    Definir(saida, r, QStringLiteral("PESS_MatriculaRespAtesto"), ZerosAEsquerda(atesto.trimmed(), 10));
    Definir(saida, r, QStringLiteral("CONV_NumAditivo"), arq.convNumAditivo);
    Definir(saida, r, QStringLiteral("CONV_Numero"), arq.convNumero);
    Definir(saida, r, QStringLiteral("LIQ_TipoDocumentoHabil"), I(m, S(tipoDocumento, 1), "LIQ_TipoDocumentoHabil"));
}

} // namespace

// ---- ITEM_LIQUIDACAO_EMPENHO ----------------------------------------------------------

namespace {

const QString TextoEngenharia = QStringLiteral(
    "O Campo ILIQ_TipoServicoEngenharia é Obrigatório informar quando o Elemento for 51, independentemente do "
    "SubElemento ou  o Elemento for 36 e SubElementos for 06 ou 22 ou o Elemento for 39 e SubElementos for 05 ou 16 "
    "ou 21.");

} // namespace

namespace {

// The next opening of the file's query completed with EMP_OBRATIPO, the engineering type of
// each row's work (OBRA_EMPENHO, OBRA_DB: its number's first registered row, as juntarObra
// takes it), else its commitment's (TIPOENG_EMPENHO), else "0", as the query's COALESCE gave it.
void completarTipoDaObra(TServicosEscrita& m)
{
    std::shared_ptr<const TConsultaUnica> obras = lerObras(m);
    m.CompletarConsultaGeral([obras](std::unique_ptr<ICursorConsulta> cursor) {
        return CursorCompletado(
            std::move(cursor), {QStringLiteral("EMP_OBRATIPO")},
            [obras, obra = -1, db = -1, tipo = -1](const QStringList& colunas, QList<QVariant>& linha) mutable {
                if (obra < 0) {
                    obra = colunaDaConsulta(colunas, QStringLiteral("OBRA_EMPENHO"));
                    db = colunaDaConsulta(colunas, QStringLiteral("OBRA_DB"));
                    tipo = colunaDaConsulta(colunas, QStringLiteral("TIPOENG_EMPENHO"));
                }
                linha.last() = tipoEngenhariaDaObra(*obras, linha.at(obra), linha.at(db), linha.at(tipo));
                return true;
            });
    });
}

} // namespace

TEscritorTabela EscritorItemLiquidacaoEmpenho(const TServicosEscrita&)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("ITEM_LIQUIDACAO_EMPENHO"), LayoutItemLiquidacaoEmpenho());
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The month's liquidations (type 2), each a record of its own, and its annulments
            // (negative, type 1) summed by the liquidation they annul, in one read of the month:
            // a liquidation is grouped by its own key (PK_VIEWLIQ), the annulments by the
            // record's fields. As two selections joined by a union, each read the month's
            // liquidations, their commitments and the works again.
            const QString liquidacao = QStringLiteral("C.VADEM > 0");
            const QString colunas
                = QStringLiteral("SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, B.NEMPG AS EMP_NUMERO, "
                                 "EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO, CASE WHEN %1 THEN C.NUMSUB "
                                 "ELSE COALESCE(C.NUMSUBA, 1) END AS LIQ_NUMERO, EXTRACT(YEAR FROM C.DATAE) AS "
                                 "ANOLIQUIDACAO, B.ELEMENTO AS ELDE_CODIGO, B.DESDOBRO AS SELDE_CODIGO, "
                                 "COALESCE(B.SUBDESDOBRO, '00') AS DELDE_CODIGO, CASE WHEN %1 THEN '2' ELSE '1' END AS "
                                 "ILIQ_TIPOLANCAMENTO, '1' AS ILIQ_QUANTIDADE, '09' AS ILIQ_UNIDADEMEDIDA, C.DATAE AS "
                                 "ILIQ_DATA, ")
                      .arg(liquidacao);
            const QString valor = QStringLiteral("CASE WHEN %1 THEN C.VADEM ELSE C.VADEM * -1 END").arg(liquidacao);
            const QString de
                = QStringLiteral(" AS ILIQ_VALOR FROM VIEWLIQ C INNER JOIN DESPES B ON B.PKEMP = C.PKEMP AND B.DB = C.DB "
                                 "INNER JOIN DESDIS D ON D.FICHA = B.FICHA + 0 AND D.DB = B.DB");
            const QString onde = QStringLiteral("WHERE D.EXTRA = 'N' AND ") + mesDoExercicio(rod, QStringLiteral("C.DATAE"), p)
                                 + QStringLiteral(" AND (") + liquidacao + QStringLiteral(" AND B.TPEM NOT IN ")
                                 + FiltroTiposPagos + QStringLiteral(" OR C.VADEM < 0)") + rod.FiltraDB(QStringLiteral("C"));
            const QString ordenado = QStringLiteral(" ORDER BY 5, 4, 7, 6, 11 DESC, 14, 8, 9, 10");
            // Each liquidation and annulment its own row where no two tie on the order (the amount of
            // the type of its sum): the grouping by sixteen columns is most of the read. Each row then
            // one commitment's, whose work (its number's first) is found in memory, as the join to
            // the works, their codes read from the year's commitments, gave it.
            const bool semAgrupar = lerSemAgruparOndeNaoEmpatam(
                m,
                colunas + QStringLiteral("B.CODOBRA AS OBRA_EMPENHO, B.DB AS OBRA_DB, B.ZOVEV_TIPOENG AS TIPOENG_EMPENHO, ")
                    + valor + de + QLatin1Char(' ') + onde + ordenado,
                p,
                {QStringLiteral("ANOEMPENHO"), QStringLiteral("EMP_NUMERO"), QStringLiteral("ANOLIQUIDACAO"),
                 QStringLiteral("LIQ_NUMERO"), QStringLiteral("ILIQ_TIPOLANCAMENTO"), QStringLiteral("ILIQ_DATA"),
                 QStringLiteral("ELDE_CODIGO"), QStringLiteral("SELDE_CODIGO"), QStringLiteral("DELDE_CODIGO")});
            if (semAgrupar)
                completarTipoDaObra(m);
            return colunas + QStringLiteral("COALESCE(O.ZOVEV_TIPOENG, B.ZOVEV_TIPOENG, '0') AS EMP_OBRATIPO, SUM(") + valor
                   + QLatin1Char(')') + de + juntarObra(rod, QStringLiteral("B"), QStringLiteral("O")) + onde
                   + QStringLiteral(
                         " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, CASE WHEN %1 THEN C.PK_VIEWLIQ END")
                         .arg(liquidacao)
                   + ordenado;
        });
    e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        if (const auto erro = CarregarTabelaOuMotivo(m, TabelasAplic::SubelementoDespesa))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("ITEM_LIQUIDACAO_EMPENHO.0000"),
                            QStringLiteral("Falha ao carregar/arquivo não encontrado: \"SUBELEMENTO_DESPESA.XML\", erro: \"")
                                + *erro + QLatin1Char('"'),
                            0);
    };
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        const QString empenho = S(numeroAno(m, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"), QStringLiteral("empenho")), 11);
        const QString elemento = S(texto(m, "ELDE_CODIGO"), 2);
        const QString subelemento = S(texto(m, "SELDE_CODIGO"), 2);
        const QString detalhe = S(texto(m, "DELDE_CODIGO"), 2);
        Definir(saida, r, QStringLiteral("ORG_Codigo"), texto(m, "ORG_CODIGO"));
        Definir(saida, r, QStringLiteral("UNOR_Codigo"), unidade(m, texto(m, "UNOR_CODIGO")));
        Definir(saida, r, QStringLiteral("EMP_Numero"), empenho);
        Definir(saida, r, QStringLiteral("LIQ_Numero"),
                numeroAno(m, texto(m, "LIQ_NUMERO"), texto(m, "ANOLIQUIDACAO"), QStringLiteral("liquidação")));
        Definir(saida, r, QStringLiteral("ELDE_Codigo"), elemento);
        Definir(saida, r, QStringLiteral("SELDE_Codigo"), subelemento);
        Definir(saida, r, QStringLiteral("DELDE_Codigo"), detalhe);
        Definir(saida, r, QStringLiteral("ILIQ_TipoLancamento"), texto(m, "ILIQ_TIPOLANCAMENTO"));
        Definir(saida, r, QStringLiteral("ILIQ_Data"),
                formatado(m, QStringLiteral("D"), texto(m, "ILIQ_DATA"), 0, "ILIQ_Data"));
        if (detalhe == QLatin1String("00")) {
            Definir(saida, r, QStringLiteral("ILIQ_UnidadeMedida"), QStringLiteral("99"));
        } else {
            Definir(saida, r, QStringLiteral("ILIQ_Quantidade"),
                    formatado(m, QStringLiteral("V"), texto(m, "ILIQ_QUANTIDADE"), 2, "ILIQ_Quantidade"));
            Definir(saida, r, QStringLiteral("ILIQ_UnidadeMedida"), texto(m, "ILIQ_UNIDADEMEDIDA"));
        }
        Definir(saida, r, QStringLiteral("ILIQ_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "ILIQ_VALOR"), 2, "ILIQ_Valor"));
        static const QSet<QString> engenharia = {QStringLiteral("3606"), QStringLiteral("3622"), QStringLiteral("3905"),
                                                 QStringLiteral("3916"), QStringLiteral("3921")};
        const QString par = elemento + subelemento;
        if (elemento != QLatin1String("51") && !engenharia.contains(par))
            return;
        const QString tipoObra = texto(m, "EMP_OBRATIPO");
        const QString dica = QStringLiteral(" => Empenho: ") + empenho + QStringLiteral(" - Elemento: ") + elemento
                             + QStringLiteral(" - SubElemento: ") + subelemento + QStringLiteral(" - Tipo de Obra: ")
                             + tipoObra;
        if (EmBranco(tipoObra)) {
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("ITEM_LIQUIDACAO_EMPENHO.00001"), TextoEngenharia,
                            m.Geral().RecNo(), dica);
            return;
        }
        const QVariant tipo = I(m, formatado(m, QStringLiteral("I"), tipoObra, 0), "ILIQ_TipoServicoEngenharia");
        Definir(saida, r, QStringLiteral("ILIQ_TipoServicoEngenharia"), tipo);
        if (tipo.isValid() && tipo.toInt() == 4 && par != QLatin1String("3622") && par != QLatin1String("3916"))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("ITEM_LIQUIDACAO_EMPENHO.00002"),
                            QStringLiteral("Para o Elemento e SubElemento Escolhido o Campo ILIQ_TipoServicoEngenharia (Tipo "
                                           "de Serviço Engenharia) não pode ser 04. OBSERVAÇÃO IMPORTANTE: Somente preencher "
                                           "este campo com o tipo 04 (Outros Serviços) quando o Elemento for 36 e o "
                                           "SubElemento for 22 ou  o Elemento for 39 e o SubElemento for 16. (vide layout "
                                           "Aplic)"),
                            m.Geral().RecNo(), dica);
    };
    return e;
}

// ---- ANULACAO_LIQUIDACAO_EMPENHO ------------------------------------------------------

TEscritorTabela EscritorAnulacaoLiquidacaoEmpenho(const TServicosEscrita&)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("ANULACAO_LIQUIDACAO_EMPENHO"), LayoutAnulacaoLiquidacaoEmpenho());
    // The year of each annulled liquidation, read once: the month's annulments'
    // liquidations of the partition by commitment, number and partition.
    auto liquidacoes = std::make_shared<TConsultaUnica>();
    definirConsulta(
        e,
        [liquidacoes](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            QVariantList q;
            const QString anulacoes
                = QStringLiteral("SELECT DISTINCT X.PKEMP, X.NUMSUBA, X.DB FROM VIEWLIQ X WHERE X.VADEM < 0 AND ")
                  + mesDoExercicio(rod, QStringLiteral("X.DATAE"), q) + rod.FiltraDB(QStringLiteral("X"));
            liquidacoes->Carregar(m.Base(),
                                  QStringLiteral("SELECT E.PKEMP, E.NUMSUB, E.DB, EXTRACT(YEAR FROM E.DATAE) FROM VIEWLIQ E "
                                                 "INNER JOIN (")
                                      + anulacoes
                                      + QStringLiteral(") K ON K.PKEMP = E.PKEMP AND K.NUMSUBA = E.NUMSUB AND K.DB = E.DB "
                                                       "ORDER BY E.PK_VIEWLIQ"),
                                  q, 3);
            const QString colunas
                = QStringLiteral("SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, B.NEMPG AS EMP_NUMERO, "
                                 "EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO, COALESCE(A.NUMSUBA, 1) AS LIQ_NUMERO, "
                                 "A.PKEMP AS LIQ_PKEMP, A.NUMSUBA AS LIQ_NUMSUBA, A.DB AS LIQ_DB, "
                                 "A.NUMSUB AS ANUL_NUMNOTAANULACAO, A.DATAE AS ANUL_DATA, "
                                 "SUBSTRING(A.PRODU FROM 1 FOR 120) AS ANUL_MOTIVO, ");
            const QString de = QStringLiteral(" * -1 AS ANUL_VALOR "
                                              "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP AND B.DB = A.DB "
                                              "INNER JOIN DESDIS D ON D.FICHA = B.FICHA + 0 AND D.DB = B.DB "
                                              "WHERE A.VADEM < 0 AND ")
                               + mesDoExercicio(rod, QStringLiteral("A.DATAE"), p) + QStringLiteral(" AND D.EXTRA = 'N'")
                               + rod.FiltraDB(QStringLiteral("A"));
            const QString ordenado = QStringLiteral(" ORDER BY 11, 5, 4, 10, 6, 7, 8, 9, 1, 2, 3, 12");
            // Each annulment its own row where no two tie on the order, which holds every column
            // of the grouping (the amount of the type of its sum).
            lerSemAgruparOndeNaoEmpatam(
                m, colunas + QStringLiteral("A.VADEM") + de + ordenado, p,
                {QStringLiteral("ANUL_DATA"), QStringLiteral("ANOEMPENHO"), QStringLiteral("EMP_NUMERO"),
                 QStringLiteral("ANUL_NUMNOTAANULACAO"), QStringLiteral("LIQ_NUMERO"), QStringLiteral("LIQ_PKEMP"),
                 QStringLiteral("LIQ_NUMSUBA"), QStringLiteral("LIQ_DB"), QStringLiteral("EMPRESA"),
                 QStringLiteral("ORG_CODIGO"), QStringLiteral("UNOR_CODIGO"), QStringLiteral("ANUL_MOTIVO")});
            return colunas + QStringLiteral("SUM(A.VADEM)") + de
                   + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12") + ordenado;
        });
    e.mapear = [liquidacoes](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString empenho = numeroAno(m, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"), QStringLiteral("empenho"));
        const QString anoLiquidacao = TextoDoValor(
            liquidacoes->Valor({m.Geral().Valor(QStringLiteral("LIQ_PKEMP")), m.Geral().Valor(QStringLiteral("LIQ_NUMSUBA")),
                                m.Geral().Valor(QStringLiteral("LIQ_DB"))},
                               3));
        const QString nota
            = numeroAno(m, texto(m, "ANUL_NUMNOTAANULACAO"), rod.anoTexto, QStringLiteral("anulação de liquidação"));
        const QString motivo = texto(m, "ANUL_MOTIVO");
        if (EmBranco(motivo))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("ANULACAO_LIQUIDACAO_EMPENHO.00001"),
                            QStringLiteral("Histórico da Anulação de Liquidação do Empenho não pode ser vazio (Empenho: ")
                                + empenho + QStringLiteral(", Liquidação de Anulação: ") + nota + QLatin1Char(')'),
                            0);
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("ORG_Codigo"), texto(m, "ORG_CODIGO"));
        Definir(saida, r, QStringLiteral("UNOR_Codigo"), unidade(m, texto(m, "UNOR_CODIGO")));
        Definir(saida, r, QStringLiteral("EMP_Numero"), empenho);
        Definir(saida, r, QStringLiteral("LIQ_Numero"),
                numeroAno(m, texto(m, "LIQ_NUMERO"), EmBranco(anoLiquidacao) ? rod.anoTexto : anoLiquidacao,
                          QStringLiteral("liquidação")));
        Definir(saida, r, QStringLiteral("ANUL_NumNotaAnulacao"), nota);
        Definir(saida, r, QStringLiteral("ANUL_Data"),
                formatado(m, QStringLiteral("D"), texto(m, "ANUL_DATA"), 0, "ANUL_Data"));
        Definir(saida, r, QStringLiteral("ANUL_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "ANUL_VALOR"), 2, "ANUL_Valor"));
        Definir(saida, r, QStringLiteral("ANUL_Motivo"), motivo);
    };
    return e;
}

// ---- ITEM_LIQUIDACAO_PROC_LICIT --------------------------------------------------------

namespace {

const QString TagProcLicit = QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT");

// The unit value t / q of exact decimals (t with two decimals, q with four),
// rounded half away from zero to four decimals; zero when q is not above zero.
Decimal valorUnitario(const Decimal& total, const Decimal& quantidade)
{
    const Decimal t = total.rescaled(2);
    const Decimal q = quantidade.rescaled(4);
    if (q.sign() <= 0)
        return Decimal(0, 4);
    // t/q = (T/100) / (Q/10^4) = T * 100 / Q; in units of 10^-4: T * 10^6 / Q.
    const __int128 n = static_cast<__int128>(t.unscaled()) * 1000000;
    const __int128 d = q.unscaled();
    __int128 u = n / d;
    const __int128 resto = n % d;
    if ((resto < 0 ? -resto : resto) * 2 >= d)
        u += n < 0 ? -1 : 1;
    return Decimal(static_cast<std::int64_t>(u), 4);
}

// The batch of a bid item as the court reads it: "0" (no batch), the number of
// the digits typed, or empty with the row's error.
QString numeroLote(TServicosEscrita& m, const QString& lote, const QString& processo, int linha, bool soDigitos)
{
    if (lote == QLatin1String("0")) {
        m.Arquivo().plicLoteItem = QStringLiteral("2");
        return QStringLiteral("0");
    }
    m.Arquivo().plicLoteItem = QStringLiteral("1");
    if (EmBranco(lote)) {
        RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00006"),
                        QStringLiteral("Número do Lote da Licitação Nº.: ") + processo
                            + QStringLiteral(" não Informado e é necessário."),
                        linha);
        return QString();
    }
    static const QRegularExpression letra(QStringLiteral("[A-Za-z]"));
    if (lote.contains(letra) && !(soDigitos && !SomenteNumeros(lote).isEmpty())) {
        RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00007"),
                        QStringLiteral("Número do Lote da Licitação Nº.: ") + processo
                            + QStringLiteral(" com caracteres inválidos."),
                        linha);
        return QString();
    }
    // The batch is an integer field: digits beyond its range are refused as the
    // letters are, instead of ending the run.
    const QString digitos = FormataNumeroZeros(SomenteNumeros(lote), 20);
    bool ok = false;
    const qint32 n = digitos.toInt(&ok);
    if (!ok) {
        RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00007"),
                        QStringLiteral("Número do Lote da Licitação Nº.: ") + processo
                            + QStringLiteral(" maior que o número aceito pelo TCE-MT (") + lote.trimmed()
                            + QStringLiteral(")."),
                        linha);
        return QString();
    }
    return QString::number(n);
}

} // namespace

namespace {

// The bid item of a liquidated product, read once per file by bid, product and
// partition: the joined minute's number (ITEM_CARONA), the bid's item register
// (ITEM3), the purchase order's item for bids bought by reference table (ITEM2) and
// the published number of the bid's item (ITEM1), each the first by its key.
class TItensLicitacao
{
public:
    void Carregar(TServicosEscrita& m)
    {
        const QString itemValido = QStringLiteral("P.ITEMP IS NOT NULL AND COALESCE(P.SUBEM, 0) > 0");
        m_item1.Carregar(m.Base(),
                         QStringLiteral("SELECT P.NUMLIC, P.CADPRO, P.DB, P.ITEMP FROM CADPRO P WHERE ") + itemValido
                             + m.Rodada().FiltraDB(QStringLiteral("P")) + QStringLiteral(" ORDER BY P.PK_CADPRO"),
                         {}, 3);
        m_item2.Carregar(m.Base(),
                         QStringLiteral("SELECT Q.ID_CADPED, Q.CADPRO, Q.DB, P.NUMLIC, P.ITEMP FROM ICADPED Q "
                                        "INNER JOIN CADPRO P ON P.CADPRO = Q.CADPRO AND P.ITEM = Q.ITEM_LICIT "
                                        "AND P.DB = Q.DB WHERE ")
                             + itemValido + m.Rodada().FiltraDB(QStringLiteral("Q"))
                             + QStringLiteral(" ORDER BY Q.PK_ICADPED, P.PK_CADPRO"),
                         {}, 4);
        // The register's items that the bid has a valid published item for.
        m_item3.Carregar(m.Base(),
                         QStringLiteral("SELECT L.NUMLIC, L.CADPRO, L.DB, L.ITEM FROM CADPROLIC L INNER JOIN "
                                        "(SELECT DISTINCT P.NUMLIC, P.CADPRO, P.DB FROM CADPRO P WHERE ")
                             + itemValido + QStringLiteral(") V ON V.NUMLIC = L.NUMLIC AND V.CADPRO = L.CADPRO AND V.DB = L.DB")
                             + m.Rodada().FiltraDB(QStringLiteral("L"), QStringLiteral("WHERE"))
                             + QStringLiteral(" ORDER BY L.PK_CADPROLIC"),
                         {}, 3);
        m_carona.Carregar(m.Base(),
                          QStringLiteral("SELECT L.NUMLIC, L.CADPRO, L.DB, L.ITEM_CARONA FROM CADPROLIC L")
                              + m.Rodada().FiltraDB(QStringLiteral("L"), QStringLiteral("WHERE"))
                              + QStringLiteral(" ORDER BY L.PK_CADPROLIC"),
                          {}, 3);
    }

    // The four numbers of the row in hand, in the order they count.
    QList<QPair<const char*, QString>> Do(const TServicosEscrita& m) const
    {
        const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
        const QVariant cadpro = m.Geral().Valor(QStringLiteral("CADPRO"));
        const QVariant db = m.Geral().Valor(QStringLiteral("ITEM_DB"));
        const QVariantList produto = {numlic, cadpro, db};
        return {{"ITEM_CARONA", TextoDoValor(m_carona.Valor(produto, 3))},
                {"ITEM3", TextoDoValor(m_item3.Valor(produto, 3))},
                {"ITEM2",
                 TextoDoValor(m_item2.Valor({m.Geral().Valor(QStringLiteral("ID_CADPED_REF")), cadpro, db, numlic}, 4))},
                {"ITEM1", TextoDoValor(m_item1.Valor(produto, 3))}};
    }

private:
    TConsultaUnica m_item1, m_item2, m_item3, m_carona;
};

} // namespace

namespace {

// The bid of each liquidated item's commitment, read once for the file and joined to
// the file's rows in memory (CADLICITACAO has no index on the commitment's bid number
// that every database keeps; an outer join on it read the bids whole once per item).
// The query gives the commitment's bid number and purchase order (NUMLIC_EMPENHO,
// ID_CADPED_EMPENHO) and the bid columns of a commitment without a bid; the bid's
// NUMLIC and the reference-table purchase order (ID_CADPED_REF) come after the query's
// own, NULL without a bid, and a bid's court modality and number replace the others
// as the join's COALESCE did. Of the bids of one number the first by its key counts.
void completarLicitacaoDosItens(TServicosEscrita& m, bool numeracaoManual)
{
    auto licitacoes = std::make_shared<TConsultaUnica>();
    licitacoes->Carregar(m.Base(),
                         QStringLiteral("SELECT I.NLICITACAO, I.DB, G.ESPECIETCE, G.ESPECIETCE_NRO, G.FLG_TABELA_REF, G.NUMLIC "
                                        "FROM CADLICITACAO I INNER JOIN CADLIC G ON G.NUMLIC = I.NUMLIC AND G.DB = I.DB "
                                        "WHERE I.NLICITACAO IS NOT NULL")
                             + m.Rodada().FiltraDB(QStringLiteral("I")) + QStringLiteral(" ORDER BY I.NUMLIC"),
                         {}, 2);
    m.CompletarConsultaGeral([licitacoes, numeracaoManual](std::unique_ptr<ICursorConsulta> cursor) {
        return CursorCompletado(
            std::move(cursor), {QStringLiteral("NUMLIC"), QStringLiteral("ID_CADPED_REF")},
            [licitacoes, numeracaoManual](const QStringList& colunas, QList<QVariant>& linha) {
                const QList<QVariant>* lic
                    = licitacoes->Linha({linha.at(colunaDaConsulta(colunas, QStringLiteral("NUMLIC_EMPENHO"))),
                                         linha.at(colunaDaConsulta(colunas, QStringLiteral("ITEM_DB")))});
                if (!lic)
                    return true;
                const qsizetype novas = linha.size() - 2;
                linha[novas] = lic->value(5);
                if (TextoDoValor(lic->value(4)) == QLatin1String("S"))
                    linha[novas + 1] = linha.at(colunaDaConsulta(colunas, QStringLiteral("ID_CADPED_EMPENHO")));
                if (!lic->value(2).isNull())
                    linha[colunaDaConsulta(colunas, QStringLiteral("MLIC_CODIGO"))] = lic->value(2);
                // The court number only where the commitment has a process (its second
                // part is never NULL then).
                if (numeracaoManual && !linha.at(colunaDaConsulta(colunas, QStringLiteral("PLIC_NUMERO2"))).isNull()
                    && !lic->value(3).isNull())
                    linha[colunaDaConsulta(colunas, QStringLiteral("PLIC_NUMERO1"))] = lic->value(3);
                return true;
            });
    });
}

} // namespace

namespace {

// The products' court codes (CADEST has no index on the product code, so an outer join
// to it reads it whole for every item line), read once for a file: for each product
// of the partition the distinct pairs of material code and supply unit its register
// rows give, in key order. A product registered twice with the same codes is one
// product: its pair once, so its items' amounts are not multiplied by the rows.
struct TProdutosTce
{
    struct Codigos
    {
        QString tipl, unidade;
        QString grupo;
    };
    QHash<QString, QList<Codigos>> porProduto; // CADPRO|DB

    void Ler(TServicosEscrita& m)
    {
        porProduto.clear();
        const QString sql = QStringLiteral("SELECT G.CADPRO, G.DB, G.CADPROTCE, G.UNIDTCEFORNEC FROM CADEST G "
                                           "WHERE G.DB IS NOT NULL")
                            + m.Rodada().FiltraDB(QStringLiteral("G")) + QStringLiteral(" ORDER BY G.PK_CADEST");
        for (const auto& l : m.Base().Consultar(sql, {}).linhas) {
            const QString k = ChaveDeJuncao(l.value(0), l.value(1));
            if (k.isEmpty())
                continue;
            QList<Codigos>& pares = porProduto[k];
            // Grouped as the query grouped them: by value, ignoring trailing blanks, no value apart.
            const QString grupo = ChaveDeJuncao(l.value(2), 0) + QLatin1Char('#') + ChaveDeJuncao(l.value(3), 0);
            const bool visto = std::any_of(pares.cbegin(), pares.cend(), [&](const Codigos& c) { return c.grupo == grupo; });
            if (!visto)
                pares.append({TextoDoValor(l.value(2)), TextoDoValor(l.value(3)), grupo});
        }
    }

    QList<Codigos> Do(const QVariant& produto, const QVariant& db) const
    {
        const QList<Codigos> l = porProduto.value(ChaveDeJuncao(produto, db));
        return l.isEmpty() ? QList<Codigos>{Codigos{}} : l;
    }
};

} // namespace

TEscritorTabela EscritorItemLiquidacaoProcLicit(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e;
    e.tag = TagProcLicit;
    e.campos = parametros.layoutItemLiquidacaoProcLicit.isEmpty() ? LayoutItemLiquidacaoProcLicit()
                                                                  : parametros.layoutItemLiquidacaoProcLicit;
    const bool sequencial = temCampo(e.campos, QStringLiteral("ILIQPLIC_NumSequencial"));
    auto itens = std::make_shared<TItensLicitacao>();
    auto produtos = std::make_shared<TProdutosTce>();
    definirConsulta(
        e,
        [sequencial, itens, produtos](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                      QVariantList& p) -> QString {
            itens->Carregar(m);
            produtos->Ler(m);
            bool numeracaoManual = false;
            QString sql
                = QStringLiteral("WITH TABAUX AS (SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, "
                                 "C.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, "
                                 "CASE WHEN A.VLTOTAL < 0 THEN B.NUMSUBA ELSE B.NUMSUB END AS LIQ_NUMERO, "
                                 "EXTRACT(YEAR FROM B.DATAE) AS ANOLIQUIDACAO, B.DATAE AS ILIQ_DATA, "
                                 "C.ELEMENTO AS ELDE_CODIGO, C.DESDOBRO AS SELDE_CODIGO, "
                                 "COALESCE(C.SUBDESDOBRO, '00') AS DELDE_CODIGO, "
                                 "CASE WHEN A.VLTOTAL < 0 THEN '1' ELSE '2' END AS ILIQ_TIPOLANCAMENTO, ")
                  + colunasLicitacaoEmpenho(m, QStringLiteral("C"), QString(), &numeracaoManual)
                  + QStringLiteral(", COALESCE(A.LOTELIC, '0') AS PLICLOTE_NUMEROLOTE, ")
                  // Without the item's sequence in the layout the items of one product add up.
                  + (sequencial ? QStringLiteral("A.ITEM") : QStringLiteral("CAST(NULL AS INTEGER)"))
                  + QStringLiteral(" AS ILIQPLIC_NUMSEQUENCIAL, "
                                   "C.ID_CADPED AS ID_CADPED_EMPENHO, C.NUMLIC AS NUMLIC_EMPENHO, C.PROCLIC, A.CADPRO, "
                                   // the product's court codes from the register, read once (TProdutosTce)
                                   "CAST(NULL AS VARCHAR(50)) AS TIPL_CODIGO, CAST(NULL AS VARCHAR(10)) AS UNDFRN_CODIGO, A.DB, "
                                   "ABS(A.QTD) AS QUANTIDADE, ABS(A.VLTOTAL) AS TOTAL "
                                   "FROM VIEWLIQ_ITEM A "
                                   "INNER JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMLIQ AND B.DB = A.DB "
                                   // the month's liquidations first, each commitment looked up from its liquidation
                                   "INNER JOIN DESPES C ON C.PKEMP = B.PKEMP + 0 AND C.DB = B.DB "
                                   "INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB "
                                   "WHERE D.EXTRA = 'N' AND C.TPEM NOT IN ")
                  + FiltroTiposPagos + QStringLiteral(" AND C.VADEM > 0 AND ")
                  + entreDatasDoMes(rod, QStringLiteral("B.DATAE"), p) + rod.FiltraDB(QStringLiteral("A"))
                  + QStringLiteral(") SELECT T.EMPRESA, T.ORG_CODIGO, T.UNOR_CODIGO, T.EMP_NUMERO, T.ANOEMPENHO, T.LIQ_NUMERO, "
                                   "T.ANOLIQUIDACAO, T.ILIQ_DATA, T.ELDE_CODIGO, T.SELDE_CODIGO, T.DELDE_CODIGO, "
                                   "T.ILIQ_TIPOLANCAMENTO, T.PLIC_NUMERO1, T.PLIC_NUMERO2, T.MLIC_CODIGO, "
                                   "T.PLICLOTE_NUMEROLOTE, T.ILIQPLIC_NUMSEQUENCIAL, T.ID_CADPED_EMPENHO, T.DB AS ITEM_DB, "
                                   "T.NUMLIC_EMPENHO, T.PROCLIC, T.CADPRO, T.TIPL_CODIGO, T.UNDFRN_CODIGO, ");
            static const QStringList ordem
                = {QStringLiteral("EMP_NUMERO"), QStringLiteral("LIQ_NUMERO"), QStringLiteral("ILIQPLIC_NUMSEQUENCIAL"),
                   QStringLiteral("ILIQ_DATA"), QStringLiteral("CADPRO")};
            const QString ordenado = QStringLiteral(" ORDER BY T.") + ordem.join(QStringLiteral(", T."));
            // Each item of the month its own row where no two tie on the order (the amounts of the
            // same types as their sums): the grouping by twenty-odd columns is most of the read.
            lerSemAgruparOndeNaoEmpatam(m,
                                        sql
                                            + QStringLiteral("T.QUANTIDADE AS ILIQPLIC_QUANTIDADE, T.TOTAL AS "
                                                             "ILIQPLIC_VALORTOTAL FROM TABAUX T")
                                            + ordenado,
                                        p, ordem);
            sql += QStringLiteral("SUM(T.QUANTIDADE) AS ILIQPLIC_QUANTIDADE, SUM(T.TOTAL) AS ILIQPLIC_VALORTOTAL "
                                  "FROM TABAUX T GROUP BY T.EMPRESA, T.ORG_CODIGO, T.UNOR_CODIGO, T.EMP_NUMERO, "
                                  "T.ANOEMPENHO, T.LIQ_NUMERO, T.ANOLIQUIDACAO, T.ILIQ_DATA, T.ELDE_CODIGO, T.SELDE_CODIGO, "
                                  "T.DELDE_CODIGO, T.ILIQ_TIPOLANCAMENTO, T.PLIC_NUMERO1, T.PLIC_NUMERO2, T.MLIC_CODIGO, "
                                  "T.PLICLOTE_NUMEROLOTE, T.ILIQPLIC_NUMSEQUENCIAL, T.ID_CADPED_EMPENHO, T.NUMLIC_EMPENHO, "
                                  "T.PROCLIC, T.CADPRO, T.TIPL_CODIGO, T.UNDFRN_CODIGO, T.DB")
                   + ordenado;
            completarLicitacaoDosItens(m, numeracaoManual);
            return sql;
        });
    e.mapear = [estornos = parametros.procLicitComEstornos, lotePelaLicitacao = parametros.loteProcLicitPelaLicitacao,
                soDigitos = parametros.loteProcLicitSoDigitos, itens,
                produtos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        // 1: bids of processes before 2018 are not sent, nor annulments unless the layout lists them
        const QString processo = texto(m, "PROCLIC");
        const QString lancamento = texto(m, "ILIQ_TIPOLANCAMENTO");
        if (processo.mid(7, 2).compare(QLatin1String("18")) < 0 || (!estornos && lancamento != QLatin1String("2")))
            return;
        // One row for each pair of court codes the product's register rows give (none: one
        // row without them), each with the item's own amounts.
        for (const TProdutosTce::Codigos& produtoTce :
             produtos->Do(m.Geral().Valor(QStringLiteral("CADPRO")), m.Geral().Valor(QStringLiteral("ITEM_DB")))) {
            const QString& tipl = produtoTce.tipl;
            const QString& unidadeMedida = produtoTce.unidade;
            const QString produto = texto(m, "CADPRO");
            const QString empenho = texto(m, "EMP_NUMERO");
            const QString numLic = texto(m, "NUMLIC");
            // 2: warnings of the product and the bid
            const QString doProduto = QStringLiteral(" para o produto ") + produto + QStringLiteral(" Emp: ") + empenho;
            if (EmBranco(tipl))
                RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00001"),
                                QStringLiteral("Código do Material ou Serviço do TCE não informado") + doProduto, 0);
            if (EmBranco(unidadeMedida))
                RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00002"),
                                QStringLiteral("Unidade de Medida do TCE não informado") + doProduto, 0);
            if (unidadeMedida != SomenteNumeros(unidadeMedida))
                RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00003"),
                                QStringLiteral("Unidade de Medida do TCE deve ser somente numérico") + doProduto
                                    + QStringLiteral("\rCódigo atualmente relacionado: ") + unidadeMedida,
                                0);
            if (EmBranco(numLic))
                RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00005"),
                                QStringLiteral("Não foi importada a Licitação : ") + processo
                                    + QStringLiteral(" no Empenho: ") + empenho,
                                0);
            // 3: batch, looked up for every item (a bid not imported has none: "0")
            if (EmBranco(numLic))
                arq.loteNumeroLote = QStringLiteral("0");
            else if (lotePelaLicitacao)
                BuscaLoteLicitacao(m, m.Geral().Valor(QStringLiteral("NUMLIC")), processo, texto(m, "PLICLOTE_NUMEROLOTE"));
            else
                arq.loteNumeroLote = numeroLote(m, texto(m, "PLICLOTE_NUMEROLOTE"), processo, linha, soDigitos);
            // 4: bid number and modality
            const QString licitacao = ZerosAEsquerda(texto(m, "PLIC_NUMERO1"), 11) + QLatin1Char('/')
                                      + ZerosAEsquerda(texto(m, "PLIC_NUMERO2"), 4);
            arq.mlicCodigo = ZerosAEsquerda(texto(m, "MLIC_CODIGO"), 2);
            // 5: bid item number: the joined minute's, the register's, the purchase
            // order's, the bid's; "0" looks the commitment's bid up once more
            QString item;
            for (const auto& [c, valor] : itens->Do(m))
                if (!EmBranco(valor)) {
                    item = formatado(m, QStringLiteral("I"), valor, 0, c);
                    break;
                }
            if (item.isEmpty())
                RegistrarAchado(m, AchadosEmpenho(), TagProcLicit + QStringLiteral(".00004"),
                                QStringLiteral("Verifique o Item Liquidado: ") + produto + QStringLiteral(" no Empenho: ")
                                    + empenho,
                                0, licitacao);
            if (item == QLatin1String("0") && !EmBranco(produto) && !EmBranco(empenho) && !EmBranco(texto(m, "ANOEMPENHO"))) {
                // The commitment of the row's own entity (the number repeats between entities).
                const TResultadoConsulta r = m.Base().Consultar(
                    QStringLiteral("SELECT FIRST 1 (SELECT FIRST 1 P.ITEMP FROM CADPRO P WHERE P.CADPRO = ? "
                                   "AND P.CODIF = DESPES.CODIF AND P.NUMLIC = E.NUMLIC AND P.DB = DESPES.DB "
                                   "ORDER BY P.PK_CADPRO + 0) AS NOVOITEM FROM DESPES "
                                   "INNER JOIN DESDIS D ON D.FICHA = DESPES.FICHA + 0 AND D.DB = DESPES.DB "
                                   "INNER JOIN CADLICITACAO E ON E.NLICITACAO = DESPES.NUMLIC AND E.DB = DESPES.DB "
                                   "WHERE DESPES.NEMPG = ? AND EXTRACT(YEAR FROM DESPES.DATAE) = ? AND D.EMPRESA = ? "
                                   "AND DESPES.TPEM NOT IN ")
                        + FiltroTiposPagos + QStringLiteral(" AND D.EXTRA = 'N'") + rod.FiltraDB(QStringLiteral("DESPES"))
                        + QStringLiteral(" ORDER BY DESPES.PK_DESPES"),
                    QVariantList{produto, empenho.trimmed().toLongLong(), texto(m, "ANOEMPENHO").trimmed().toInt(),
                                 texto(m, "EMPRESA").trimmed().toLongLong()});
                if (!r.linhas.isEmpty())
                    item = formatado(m, QStringLiteral("I"), TextoDoValor(r.linhas.first().value(0)), 0, "NOVOITEM");
            }
            // 6: amounts in exact decimals
            const std::optional<Decimal> qtd = decimal(texto(m, "ILIQPLIC_QUANTIDADE"));
            const std::optional<Decimal> tot = decimal(texto(m, "ILIQPLIC_VALORTOTAL"));
            if (!qtd || !tot)
                RegistrarAchado(m, AchadosEmpenho(), CodigoConversao,
                                QStringLiteral("A quantidade \"%1\" ou o valor \"%2\" do produto %3 não é um número (Emp: %4).")
                                    .arg(texto(m, "ILIQPLIC_QUANTIDADE"), texto(m, "ILIQPLIC_VALORTOTAL"), produto, empenho),
                                linha);
            const Decimal q = qtd ? qtd->rescaled(4) : Decimal(0, 4);
            const Decimal t = tot ? tot->rescaled(2) : Decimal(0, 2);
            // 7: the row
            const int r = saida.appendRow();
            definirOrgaoUnidadeEmpenho(m, saida, r, empenho, texto(m, "ANOEMPENHO"));
            Definir(saida, r, QStringLiteral("LIQ_Numero"),
                    numeroAno(m, texto(m, "LIQ_NUMERO"), texto(m, "ANOLIQUIDACAO"), QStringLiteral("liquidação")));
            Definir(saida, r, QStringLiteral("ELDE_Codigo"), texto(m, "ELDE_CODIGO"));
            Definir(saida, r, QStringLiteral("SELDE_Codigo"), texto(m, "SELDE_CODIGO"));
            Definir(saida, r, QStringLiteral("DELDE_Codigo"), texto(m, "DELDE_CODIGO"));
            Definir(saida, r, QStringLiteral("ILIQ_Data"),
                    formatado(m, QStringLiteral("D"), texto(m, "ILIQ_DATA"), 0, "ILIQ_Data"));
            Definir(saida, r, QStringLiteral("ILIQ_TipoLancamento"), lancamento.left(1));
            DefinirSeHouver(saida, r, "ILIQPLIC_NumSequencial", [&] {
                return I(m, formatado(m, QStringLiteral("I"), texto(m, "ILIQPLIC_NUMSEQUENCIAL"), 0),
                         "ILIQPLIC_NumSequencial");
            });
            Definir(saida, r, QStringLiteral("PLIC_Numero"), licitacao);
            Definir(saida, r, QStringLiteral("MLIC_Codigo"), arq.mlicCodigo);
            Definir(saida, r, QStringLiteral("PLICLOTE_NumeroLote"),
                    I(m, formatado(m, QStringLiteral("I"), arq.loteNumeroLote, 0), "PLICLOTE_NumeroLote"));
            Definir(saida, r, QStringLiteral("IPLIC_NumeroItem"), I(m, item, "IPLIC_NumeroItem"));
            Definir(saida, r, QStringLiteral("TIPL_Codigo"), tipl);
            Definir(saida, r, QStringLiteral("UNDFRN_Codigo"), I(m, SomenteNumeros(unidadeMedida), "UNDFRN_Codigo"));
            Definir(saida, r, QStringLiteral("ILIQPLIC_Quantidade"), q.toString(4));
            Definir(saida, r, QStringLiteral("ILIQPLIC_ValorUnitario"), valorUnitario(t, q).toString(4));
            Definir(saida, r, QStringLiteral("ILIQPLIC_ValorTotal"), t.toString(2));
        }
    };
    return e;
}
