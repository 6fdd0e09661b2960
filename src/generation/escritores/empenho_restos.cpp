// The outstanding commitments: inscribed (the initial load and December's), the
// unprocessed ones by element, and the month's movements of them.
#include "generation/escritores/empenho.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/empenho_comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/contratos.h"
#include "generation/framework/fonterecurso.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <memory>

using namespace empenho;

// ---- INSCRICAO_RESTO_PAGAR and ITEM_RESTO_PAGAR_NAO_PROCESSAD ------------------------

namespace {

// The parent `pai` of the commitment `e` by its surrogate key, hash-joined ("+ 0" on the
// parent's key): looked up by its primary key, the engine reads it for every commitment of
// the partition before the commitments meet the few rows that select them.
QString juntarPaiPorHash(const TChaveJuncao& chave, const QString& e, const QString& pai)
{
    return QStringLiteral("%1.%2 + 0 = %3.%4").arg(pai, QLatin1String(chave.pkPai), e, QLatin1String(chave.fkFilho));
}

// The budget line `d`, the creditor `f` and the agreement `cv` of the commitment `e`.
// By the surrogate key the agreement is looked up by its primary key; by its number,
// the register is read once (juntarConvenio). With `pelosSaldos` the commitments are
// those of the year-end balances, a few of the partition's: by the surrogate key the
// budget line and the creditor are hash-joined to them (juntarPaiPorHash).
QString juntarDotacaoCredorConvenio(const TContextoRodada& rod, const QString& e, const QString& d, const QString& f,
                                    const QString& cv, QVariantList& p, bool pelosSaldos = false)
{
    const bool porHash = pelosSaldos && !rod.Politica().juncoesPorChaveNatural;
    const QString dotacaoCredor
        = QStringLiteral(" INNER JOIN DESDIS %1 ON ").arg(d)
          + (porHash ? juntarPaiPorHash(juncao::FichaDespesa, e, d) : juntar(rod, juncao::FichaDespesa, e, d))
          + QStringLiteral(" INNER JOIN DESFOR %1 ON ").arg(f)
          + (porHash ? juntarPaiPorHash(juncao::CredorEmpenho, e, f) : juntar(rod, juncao::CredorEmpenho, e, f));
    if (rod.Politica().juncoesPorChaveNatural)
        return dotacaoCredor + juntarConvenio(rod, e, cv, p);
    return dotacaoCredor + QStringLiteral(" LEFT JOIN CADCONV %1 ON ").arg(cv) + juntar(rod, juncao::ConvenioEmpenho, e, cv);
}

// The description of the destination of all nines, read once for a file: FONRO's
// own ("OUTROS" when it has none or is not there).
QString descricaoDestinacaoOutra(TServicosEscrita& m)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 DESCRICAO FROM FONRO WHERE FONRO = ?")
                                 + m.Rodada().FiltraDB(QStringLiteral("FONRO")) + QStringLiteral(" ORDER BY PK_FONRO"),
                             {m.Politica().fonteRecurso.DestinacaoOutra().toLongLong()});
    const QVariant v = r.linhas.isEmpty() ? QVariant() : r.linhas.first().value(0);
    return v.isNull() ? QStringLiteral("OUTROS") : TextoDoValor(v);
}

// Organ and unit from a court location code: characters 3-4 and 5-6.
QString orgaoUnidadeLocal(const QString& codigo)
{
    return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 2) AS ORG_CODIGO, SUBSTRING(%1 FROM 5 FOR 2) AS UNOR_CODIGO, ").arg(codigo);
}

// The economic classification "3.3.90.30.01": category, group, modality, element
// and sub-element.
QString classificacao(const QString& codigo)
{
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR 1) AS CTEC_CODIGO, SUBSTRING(%1 FROM 3 FOR 1) AS NDESP_CODIGO, "
                          "SUBSTRING(%1 FROM 5 FOR 2) AS MDAP_CODIGO, SUBSTRING(%1 FROM 8 FOR 2) AS ELDE_CODIGO, "
                          "SUBSTRING(%1 FROM 11 FOR 2) AS SELDE_CODIGO, ")
        .arg(codigo);
}

// Function and sub-function from the functional code "08.244".
QString funcional(const QString& codigo)
{
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR 2) AS FN_CODIGO, SUBSTRING(%1 FROM 4 FOR 3) AS SFN_CODIGO, ").arg(codigo);
}

// 31 December of the run's exercise.
QDate fimDoExercicio(const TContextoRodada& rod)
{
    bool ok = false;
    const int ano = rod.anoTexto.trimmed().toInt(&ok);
    if (!ok || ano < 1900)
        throw ErroGeracao(QStringLiteral("'%1' não é um ano de exercício válido.").arg(rod.anoTexto));
    return QDate(ano, 12, 31);
}

// The year before which a carried commitment keeps its own date as the inscription
// date (CADCLI.ZOVEV_ANOINSCRICAO of the partition; empty: `padrao` when set, the
// exercise's year with `vazioExercicio`, else none).
int anoInscricao(TServicosEscrita& m, bool vazioExercicio, int padrao)
{
    const QString t = primeiroValor(m, QStringLiteral("SELECT FIRST 1 ZOVEV_ANOINSCRICAO FROM CADCLI")
                                           + m.Rodada().FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")))
                          .trimmed();
    if (t.isEmpty() && padrao > 0)
        return padrao;
    if (t.isEmpty())
        return vazioExercicio ? fimDoExercicio(m.Rodada()).year() : 0;
    bool ok = false;
    const int ano = t.toInt(&ok);
    if (!ok || t.size() != 4)
        throw ErroGeracao(QStringLiteral("O ano de inscrição dos restos a pagar (ZOVEV_ANOINSCRICAO) \"%1\" não é um "
                                         "ano de quatro dígitos. Corrija-o nos parâmetros do módulo do TCE.")
                              .arg(t));
    return ano;
}

// The latest (or, with `maisAntiga`, the earliest) liquidation date of each
// commitment with liquidated amounts still to pay at the end of the exercise, read
// once for the file (PKEMP -> date).
QHash<QString, QDate> datasExigibilidade(TServicosEscrita& m, bool maisAntiga)
{
    QVariantList p;
    p << fimDoExercicio(m.Rodada());
    QString sql = QStringLiteral("SELECT APG.PKEMP, APG.NEMPG, L.DATAE AS VENCI FROM CALCULA_LIQ_APAGAR(?) APG "
                                 "INNER JOIN DESPES D ON D.PKEMP = APG.PKEMP AND D.DB = APG.DB INNER JOIN DESDIS DD ON ")
                  + juntar(m.Rodada(), juncao::FichaDespesa, QStringLiteral("D"), QStringLiteral("DD"))
                  + QStringLiteral(" INNER JOIN DESFOR F ON ")
                  + juntar(m.Rodada(), juncao::CredorEmpenho, QStringLiteral("D"), QStringLiteral("F"))
                  // An inner join, which the engine joins in one pass: a commitment without a
                  // liquidation has no due date either way.
                  + QStringLiteral(" INNER JOIN VIEWLIQ L ON ")
                  + juntar(m.Rodada(), juncao::EmpenhoLiquidacao, QStringLiteral("L"), QStringLiteral("D"))
                  + QStringLiteral(" AND L.DB = D.DB "
                                   "WHERE DD.EXTRA = 'N' AND D.TPEM IN ('OR', 'ES', 'GL', 'AD') AND APG.VALOR_APAGAR <> 0");
    // Entity 0 is every entity of the run: no entity condition then.
    const qint64 entidade = EntidadeDaRodada(m.Rodada());
    if (entidade != 0) {
        sql += QStringLiteral(" AND DD.EMPRESA = ?");
        p << entidade;
    }
    sql += m.Rodada().FiltraDB(QStringLiteral("APG")) + QStringLiteral(" ORDER BY APG.PKEMP, L.DATAE");
    QHash<QString, QDate> datas;
    for (const auto& l : m.Base().Consultar(sql, p).linhas) {
        const QDate d = l.value(2).toDate();
        if (!d.isValid())
            continue;
        const QString k = TextoDoValor(l.value(0)).trimmed();
        if (!datas.contains(k) || (maisAntiga ? d < datas.value(k) : datas.value(k) < d))
            datas.insert(k, d);
    }
    return datas;
}

// The due date of each commitment of earlier exercises carried into the initial load:
// the one its first liquidation's first payment holds (by liquidation date and number,
// then the payment's key; none when that payment has none), read once for the file in
// one join over the carried commitments (PKEMP and partition -> date).
QHash<QString, QDate> vencimentosDaPrimeiraLiquidacao(TServicosEscrita& m)
{
    const QString sql = QStringLiteral("SELECT L.PKEMP, L.DB, S.VENCI FROM DESPES A "
                                       "INNER JOIN VIEWLIQ L ON L.PKEMP = A.PKEMP AND L.DB = A.DB "
                                       "INNER JOIN DESSUB S ON S.PKEMP = L.PKEMP AND S.NUMLIQ = L.NUMSUB AND S.DB = L.DB "
                                       "WHERE EXTRACT(YEAR FROM A.DATAE) < ")
                        + exercicio(m.Rodada()) + QStringLiteral(" AND A.VADEM > 0") + m.Rodada().FiltraDB(QStringLiteral("A"))
                        + QStringLiteral(" ORDER BY L.PKEMP, L.DB, L.DATAE, L.NUMSUB, S.PK_DESSUB");
    QHash<QString, QDate> datas;
    QSet<QString> vistos;
    for (const auto& l : m.Base().Consultar(sql, {}).linhas) {
        const QString k = chave({TextoDoValor(l.value(0)).trimmed(), TextoDoValor(l.value(1)).trimmed()});
        if (vistos.contains(k))
            continue;
        vistos.insert(k);
        const QDate d = l.value(2).toDate();
        if (d.isValid())
            datas.insert(k, d);
    }
    return datas;
}

// An outstanding commitment without the court's organ (finding .00001 of the file)
// or unit (.00002); the commitment is named with five digits here.
void verificarUnidadeResto(TServicosEscrita& m, const QString& arquivo)
{
    const int linha = m.Geral().RecNo();
    const QString empenho
        = QString(ZerosAEsquerda(texto(m, "EMP_NUMERO").trimmed(), 5) + QLatin1Char('/') + texto(m, "ANOEMPENHO").trimmed())
              .left(11);
    const QString problema = QStringLiteral("Unidade Orçamentária Inválido (Empenho n.º ") + empenho + QLatin1Char(')');
    if (EmBranco(texto(m, "ORG_CODIGO")))
        RegistrarAchado(m, AchadosEmpenho(), arquivo + QStringLiteral(".00001"), problema, linha);
    if (EmBranco(texto(m, "UNOR_CODIGO")))
        RegistrarAchado(m, AchadosEmpenho(), arquivo + QStringLiteral(".00002"), problema, linha);
}

// The year-end balances read by `uma` (the file's columns, then IRP_NPROCESSADO and whether each
// balance is above zero, COM_PROCESSADO and COM_NPROCESSADO), one row per commitment, handed to
// the file as its two parts give them: the processed balance (type "2") and then the unprocessed
// one (type "1"), each where it is above zero. Only where no two neighbours may tie on the
// commitment's year, number and key (PodemEmpatarNaOrdem): a commitment's two rows are then
// neighbours in the file's order too. Returns whether they were handed over; where they were
// not (none read, or two that may tie), the file's query reads them.
bool lerSaldosDeUmaVez(TServicosEscrita& m, const QString& uma, const QVariantList& p)
{
    TResultadoConsulta lidas = m.Base().Consultar(uma, p);
    if (lidas.linhas.isEmpty()
        || PodemEmpatarNaOrdem(lidas, {QStringLiteral("ANOEMPENHO"), QStringLiteral("EMP_NUMERO"), QStringLiteral("PKEMP")}))
        return false;
    const int valor = lidas.Indice(QStringLiteral("IRP_VALOR"));
    const int tipo = lidas.Indice(QStringLiteral("IRP_TIPO"));
    const int naoProcessado = lidas.Indice(QStringLiteral("IRP_NPROCESSADO"));
    const int comProcessado = lidas.Indice(QStringLiteral("COM_PROCESSADO"));
    const int comNaoProcessado = lidas.Indice(QStringLiteral("COM_NPROCESSADO"));
    TResultadoConsulta partes;
    partes.colunas = lidas.colunas.mid(0, naoProcessado);
    partes.linhas.reserve(lidas.linhas.size() * 2);
    for (QList<QVariant>& l : lidas.linhas) {
        const bool processado = l.at(comProcessado).toInt() == 1;
        const bool comNao = l.at(comNaoProcessado).toInt() == 1;
        QList<QVariant> nao;
        if (comNao) {
            nao = l.mid(0, naoProcessado);
            nao[valor] = l.at(naoProcessado);
            nao[tipo] = QVariant(QStringLiteral("1"));
        }
        if (processado) {
            l.resize(naoProcessado);
            partes.linhas.append(std::move(l));
        }
        if (comNao)
            partes.linhas.append(std::move(nao));
    }
    lidas = {};
    entregarLinhas(m, std::move(partes));
    return true;
}

} // namespace

TEscritorTabela EscritorInscricaoRestoPagar(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("INSCRICAO_RESTO_PAGAR");
    const TFonteRecurso fonte = modulo.Politica().fonteRecurso;
    fonterecurso::TNomesFonte nomesFonte;
    nomesFonte.destinacao = "DESTREC_Codigo";
    nomesFonte.outro = "DESTREC_OUTRO";
    e.campos = comFonteDoAno(parametros.layoutInscricaoRestoPagar.isEmpty() ? LayoutInscricaoRestoPagar()
                                                                            : parametros.layoutInscricaoRestoPagar,
                             fonte, nomesFonte);
    const bool mdeAsps = temCampo(e.campos, QStringLiteral("EMP_MDE_ASPS"));
    const bool outro = temCampo(e.campos, QStringLiteral("DESTREC_OUTRO"));
    const bool inicial = modulo.Rodada().tipoCarga != TiposCarga::CargaMensal;
    // Without the liquidation's own due date the initial load reads the year-end table too.
    const bool vencimentoDaTabela = !inicial || !parametros.vencimentoInicialPelaLiquidacao;
    auto exigibilidade = std::make_shared<QHash<QString, QDate>>();
    auto descricaoOutra = std::make_shared<QString>();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(
        e,
        [inicial, exigibilidade, descricaoOutra, aditivos, mdeAsps, outro, fonte, vencimentoDaTabela,
         tce = parametros.restosPelaCodificacaoTce, vazioExercicio = parametros.anoInscricaoVazioExercicio,
         anoPadrao = parametros.anoInscricaoPadrao, maisAntiga = parametros.vencimentoMaisAntigo](
            const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            exigibilidade->clear();
            aditivos->CarregarConvenios(m);
            *descricaoOutra = outro ? descricaoDestinacaoOutra(m) : QString();
            const QString colunasComuns = QStringLiteral("CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ");
            if (inicial) {
                // The commitments of earlier exercises carried into the extra-budgetary
                // lines of the outstanding-commitment accounts; processed ones due at
                // their first liquidation's due date, or by the year-end table.
                const int ano = anoInscricao(m, vazioExercicio, anoPadrao);
                *exigibilidade = vencimentoDaTabela ? datasExigibilidade(m, maisAntiga) : vencimentosDaPrimeiraLiquidacao(m);
                QStringList blocos;
                for (const bool processado : {true, false}) {
                    QString bloco
                        = QStringLiteral("SELECT DISTINCT C.EMPRESA, ")
                          + orgaoUnidadeLocal(localResto(tce, QStringLiteral("A")))
                          + QStringLiteral("A.NEMPG AS EMP_NUMERO, A.PKEMP, EXTRACT(YEAR FROM A.DATAE) AS "
                                           "ANOEMPENHO, A.DB AS IRP_DB, CASE WHEN EXTRACT(YEAR FROM A.DATAE) < ? THEN A.DATAE "
                                           "ELSE CAST(EXTRACT(YEAR FROM A.DATAE) || '-12-31' AS DATE) END AS "
                                           "IRP_DATA, A.VADEM AS IRP_VALOR, B.INSMF AS CG_IDENTIFICACAO, ")
                          + funcional(QStringLiteral("A.CFPRO_ANT")) + colunasComuns;
                    p << ano;
                    bloco += SqlChaveAditivoConvenio();
                    bloco += QStringLiteral("A.FRI AS DRIDS_CODIGO, A.FRG AS DRGRP_CODIGO, ")
                             + fonterecurso::SqlEspecificacao(fonte, QStringLiteral("A.FRC"))
                             + QStringLiteral(" AS DRESP_CODIGO, ")
                             + fonterecurso::SqlDestinacao(fonte, QStringLiteral("A.FONRO"))
                             + QStringLiteral(" AS DESTREC_CODIGO, ");
                    bloco += QStringLiteral("CAST(NULL AS DATE) AS IRP_DATAEXIGIBILIDADE, ")
                             + classificacao(tce ? QStringLiteral("COALESCE(A.CATEC_ANT2, A.CATEC_ANT)")
                                                 : QStringLiteral("A.CATEC_ANT"));
                    if (mdeAsps)
                        bloco += SqlMdeAsps(QStringLiteral("A"), false) + QStringLiteral(", ");
                    bloco += (processado ? QStringLiteral("'2'") : QStringLiteral("'1'"))
                             + QStringLiteral(" AS IRP_TIPO FROM DESPES A")
                             + juntarDotacaoCredorConvenio(rod, QStringLiteral("A"), QStringLiteral("C"),
                                                           QStringLiteral("B"), QStringLiteral("CV"), p)
                             + QStringLiteral(" WHERE EXTRACT(YEAR FROM A.DATAE) < ") + exercicio(rod)
                             + QStringLiteral(" AND A.VADEM > 0 AND C.EXTRA = 'S' AND C.BALCO LIKE '3211%' AND ")
                             + (processado ? QStringLiteral("C.RPROC = 'S'")
                                           : QStringLiteral("(C.RPROC = 'N' OR C.RPROC IS NULL)"))
                             + rod.FiltraDB(QStringLiteral("A"));
                    blocos << bloco;
                }
                const QString grupo
                    = QStringLiteral(
                          "EMPRESA, ORG_CODIGO, UNOR_CODIGO, EMP_NUMERO, PKEMP, ANOEMPENHO, IRP_DB, IRP_DATA, CG_IDENTIFICACAO, "
                          "FN_CODIGO, SFN_CODIGO, CONV_NUMERO, ANOCONVENIO, ")
                      + ColunasChaveAditivoConvenio()
                      + QStringLiteral(
                          ", DRIDS_CODIGO, "
                          "DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, IRP_DATAEXIGIBILIDADE, CTEC_CODIGO, NDESP_CODIGO, "
                          "MDAP_CODIGO, ELDE_CODIGO, SELDE_CODIGO, ")
                      + (mdeAsps ? QStringLiteral("EMP_MDE_ASPS, ") : QString()) + QStringLiteral("IRP_TIPO");
                return QStringLiteral("WITH TABAUX AS (") + blocos.join(QStringLiteral(" UNION ALL "))
                       + QStringLiteral(") SELECT ") + grupo
                       + QStringLiteral(", SUM(IRP_VALOR) AS IRP_VALOR FROM TABAUX GROUP BY ") + grupo
                       + QStringLiteral(" ORDER BY ANOEMPENHO, EMP_NUMERO, PKEMP, IRP_TIPO DESC, ORG_CODIGO, UNOR_CODIGO");
            }
            // The monthly load writes the balances still to pay only at the end of the
            // exercise, in December.
            if (rod.mesTexto.trimmed() != QLatin1String("12"))
                return QStringLiteral("SELECT CAST(NULL AS INTEGER) AS EMPRESA FROM RDB$DATABASE WHERE 1 = 0");
            *exigibilidade = datasExigibilidade(m, maisAntiga);
            const QDate fim = fimDoExercicio(rod);
            // By the agreement's number the agreements are hash-joined (juntarConvenio); were
            // the commitment reached from the procedure's row by its index, the engine would
            // read them again for every balance, so the commitments are hash-joined too ("+ 0").
            const QString pkemp
                = rod.Politica().juncoesPorChaveNatural ? QStringLiteral("C.PKEMP + 0") : QStringLiteral("C.PKEMP");
            // A part of the balances: its amount `valor`, its type `tipo`, the columns `mais` after the
            // file's own and the balances it reads (`condicao`), its values bound in `q`.
            const auto bloco = [&](const QString& distinto, const QString& valor, const QString& tipo, const QString& mais,
                                   const QString& condicao, QVariantList& q) {
                q << fim;
                QString b = QStringLiteral("SELECT ") + distinto + QStringLiteral("DD.EMPRESA, ")
                            + orgaoUnidadeLocal(QStringLiteral("COALESCE(C.CODLO_ANT, DD.CODLO)"))
                            + QStringLiteral("C.NEMPG AS EMP_NUMERO, C.PKEMP, EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, "
                                             "CAST(? AS DATE) AS IRP_DATA, ")
                            + valor + QStringLiteral(" AS IRP_VALOR, B.INSMF AS CG_IDENTIFICACAO, ")
                            + funcional(QStringLiteral("COALESCE(C.CFPRO_ANT, DD.CFPRO)")) + colunasComuns;
                b += SqlChaveAditivoConvenio();
                q << fim;
                b += QStringLiteral("COALESCE(C.FRI, DD.FONINDUSO) AS DRIDS_CODIGO, "
                                    "COALESCE(C.FRG, DD.FONGRUPO) AS DRGRP_CODIGO, ")
                     + fonterecurso::SqlEspecificacao(fonte, QStringLiteral("COALESCE(C.FRC, DD.FONCODIGO)"))
                     + QStringLiteral(" AS DRESP_CODIGO, ")
                     + fonterecurso::SqlDestinacao(fonte, QStringLiteral("COALESCE(C.FONRO, DD.FONRO)"))
                     + QStringLiteral(" AS DESTREC_CODIGO, ")
                     + classificacao(QStringLiteral("COALESCE(C.CATEC, C.CATEC_ANT)"));
                if (mdeAsps)
                    b += SqlMdeAsps(QStringLiteral("DD"), true) + QStringLiteral(", ");
                b += tipo + QStringLiteral(" AS IRP_TIPO") + mais
                     + QStringLiteral(" FROM CALCULA_APAGAR(?) A INNER JOIN DESPES C ON ") + pkemp
                     + QStringLiteral(" = A.PKEMP AND C.DB = A.DB")
                     + juntarDotacaoCredorConvenio(rod, QStringLiteral("C"), QStringLiteral("DD"), QStringLiteral("B"),
                                                   QStringLiteral("CV"), q, true)
                     + QStringLiteral(" WHERE EXTRACT(YEAR FROM C.DATAE) = ") + exercicio(rod)
                     + QStringLiteral(" AND DD.EXTRA = 'N' AND C.TPEM IN ('OR', 'GL', 'ES', 'AD') AND ") + condicao
                     + rod.FiltraDB(QStringLiteral("A"));
                return b;
            };
            QStringList blocos;
            for (const bool processado : {true, false}) {
                const QString saldo = processado ? QStringLiteral("A.PROCESSADO") : QStringLiteral("A.NPROCESSADO");
                blocos << bloco(QStringLiteral("DISTINCT "), saldo, processado ? QStringLiteral("'2'") : QStringLiteral("'1'"),
                                QString(), saldo + QStringLiteral(" > 0"), p);
            }
            const QString sql = QStringLiteral("SELECT * FROM (") + blocos.join(QStringLiteral(" UNION ALL "))
                                + QStringLiteral(") X ORDER BY X.ANOEMPENHO, X.EMP_NUMERO, X.PKEMP, X.IRP_TIPO DESC, "
                                                 "X.ORG_CODIGO, X.UNOR_CODIGO");
            // Each commitment's processed and unprocessed balances are one row of the procedure, which
            // the two parts read, with the commitment and its registers, once each: read once, a row
            // gives the processed part's row (type 2) and then the unprocessed one's (type 1), the
            // order of the two parts where no two commitments' rows tie on the order before the type
            // (each part's rows then their own, none a duplicate of another). The amounts are of the
            // type the two parts' union gives them (the CASE's, made from both alike).
            QVariantList pUma;
            const QString uma
                = QStringLiteral("SELECT * FROM (")
                  + bloco(QString(), QStringLiteral("CASE WHEN 0 = 0 THEN A.PROCESSADO ELSE A.NPROCESSADO END"),
                          QStringLiteral("'2'"),
                          QStringLiteral(", CASE WHEN 0 = 0 THEN A.NPROCESSADO ELSE A.PROCESSADO END AS IRP_NPROCESSADO, "
                                         "CASE WHEN A.PROCESSADO > 0 THEN 1 ELSE 0 END AS COM_PROCESSADO, "
                                         "CASE WHEN A.NPROCESSADO > 0 THEN 1 ELSE 0 END AS COM_NPROCESSADO"),
                          QStringLiteral("(A.PROCESSADO > 0 OR A.NPROCESSADO > 0)"), pUma)
                  + QStringLiteral(") X ORDER BY X.ANOEMPENHO, X.EMP_NUMERO, X.PKEMP, X.ORG_CODIGO, X.UNOR_CODIGO");
            if (!lerSaldosDeUmaVez(m, uma, pUma))
                // The balances without the DISTINCT of each part where no two tie on the order (the
                // parts differ in IRP_TIPO): its sort of every column is a third of the read.
                lerSemAgruparOndeNaoEmpatam(
                    m, QString(sql).replace(QStringLiteral("SELECT DISTINCT DD."), QStringLiteral("SELECT DD.")), p,
                    {QStringLiteral("ANOEMPENHO"), QStringLiteral("EMP_NUMERO"), QStringLiteral("PKEMP"),
                     QStringLiteral("IRP_TIPO"), QStringLiteral("ORG_CODIGO"), QStringLiteral("UNOR_CODIGO")});
            return sql;
        });
    e.mapear = [vencimentoDaTabela, exigibilidade, descricaoOutra, aditivos, fonte,
                outro](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        arq.convNumAditivo = FormatarNumeroConvenio(m, aditivos->Convenio(m), false);
        const QString tipo = texto(m, "IRP_TIPO").trimmed();
        // Only a processed commitment is due at a date.
        QString vencimento;
        if (tipo == QLatin1String("2")) {
            const QString pkemp = texto(m, "PKEMP").trimmed();
            const QDate d = exigibilidade->value(vencimentoDaTabela ? pkemp : chave({pkemp, texto(m, "IRP_DB").trimmed()}));
            vencimento = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        }
        const int r = saida.appendRow();
        definirOrgaoUnidadeEmpenho(m, saida, r, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"));
        Definir(saida, r, QStringLiteral("IRP_Tipo"), tipo);
        Definir(saida, r, QStringLiteral("CG_Identificacao"), arq.cpfCnpj);
        Definir(saida, r, QStringLiteral("FN_Codigo"), texto(m, "FN_CODIGO"));
        Definir(saida, r, QStringLiteral("SFN_Codigo"), texto(m, "SFN_CODIGO"));
        Definir(saida, r, QStringLiteral("CTEC_CODIGO"), texto(m, "CTEC_CODIGO"));
        Definir(saida, r, QStringLiteral("NDESP_CODIGO"), ZerosAEsquerda(texto(m, "NDESP_CODIGO"), 1));
        Definir(saida, r, QStringLiteral("MDAP_CODIGO"), ZerosAEsquerda(texto(m, "MDAP_CODIGO"), 2));
        Definir(saida, r, QStringLiteral("ELDE_CODIGO"), ZerosAEsquerda(texto(m, "ELDE_CODIGO"), 2));
        DefinirSeHouver(saida, r, "SELDE_Codigo", ZerosAEsquerda(texto(m, "SELDE_CODIGO"), 2));
        if (fonte.indicadorUso)
            Definir(saida, r, QStringLiteral("DRIDS_Codigo"), fonterecurso::Indicador(texto(m, "DRIDS_CODIGO")));
        Definir(saida, r, QStringLiteral("DRGRP_Codigo"), fonterecurso::Grupo(texto(m, "DRGRP_CODIGO")));
        Definir(saida, r, QStringLiteral("DRESP_Codigo"), fonterecurso::Especificacao(fonte, texto(m, "DRESP_CODIGO")));
        const QString destinacao = fonterecurso::Destinacao(fonte, texto(m, "DESTREC_CODIGO"));
        Definir(saida, r, QStringLiteral("DESTREC_Codigo"), destinacao);
        if (outro && destinacao == fonte.DestinacaoOutra())
            Definir(saida, r, QStringLiteral("DESTREC_OUTRO"), fonterecurso::DestinacaoOutro(*descricaoOutra));
        Definir(saida, r, QStringLiteral("IRP_Data"), formatado(m, QStringLiteral("D"), texto(m, "IRP_DATA"), 0, "IRP_Data"));
        Definir(saida, r, QStringLiteral("IRP_DataExigibilidade"), vencimento);
        Definir(saida, r, QStringLiteral("IRP_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "IRP_VALOR"), 2, "IRP_Valor"));
        Definir(saida, r, QStringLiteral("CONV_Numero"), arq.convNumero);
        Definir(saida, r, QStringLiteral("CONV_NumAditivo"), arq.convNumAditivo);
        DefinirSeHouver(saida, r, "EMP_MDE_ASPS", [&] { return I(m, texto(m, "EMP_MDE_ASPS"), "EMP_MDE_ASPS"); });
    };
    return e;
}

TEscritorTabela EscritorItemRestoPagarNaoProcessad(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("ITEM_RESTO_PAGAR_NAO_PROCESSAD"), LayoutItemRestoPagarNaoProcessad());
    definirConsulta(e,
                    [tce = parametros.restosPelaCodificacaoTce](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                                QVariantList& p) -> QString {
                        // Every liquidation movement of the month of an outstanding commitment,
                        // processed or not, summed per day, element and sub-element.
                        return QStringLiteral("SELECT C.EMPRESA, ") + orgaoUnidadeLocal(localResto(tce, QStringLiteral("B")))
                               + QStringLiteral("B.NEMPG AS EMP_NUMERO, SUBSTRING(B.CATEC_ANT FROM 8 FOR 2) AS ELDE_CODIGO, "
                                                "SUBSTRING(B.CATEC_ANT FROM 11 FOR 2) AS SELDE_CODIGO, A.DATAE AS MOVRP_DATA, "
                                                "EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO, "
                                                "CASE WHEN C.RPROC = 'S' THEN '2' ELSE '1' END AS IRP_TIPO, "
                                                "ABS(SUM(A.VADEM)) AS IRP_VALOR FROM VIEWLIQ A "
                                                "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP AND B.DB = A.DB "
                                                "INNER JOIN DESDIS C ON C.FICHA = B.FICHA + 0 AND C.DB = B.DB "
                                                "WHERE C.BALCO LIKE '3211%' AND ")
                               + mesDoExercicio(rod, QStringLiteral("A.DATAE"), p) + rod.FiltraDB(QStringLiteral("A"))
                               + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 7, 8, 4, 2, 3, 5, 6, 9");
                    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        verificarUnidadeResto(m, QStringLiteral("ITEM_RESTO_PAGAR_NAO_PROCESSAD"));
        const int r = saida.appendRow();
        definirOrgaoUnidadeEmpenho(m, saida, r, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"));
        Definir(saida, r, QStringLiteral("IRP_Tipo"), texto(m, "IRP_TIPO"));
        Definir(saida, r, QStringLiteral("MOVRP_Data"),
                formatado(m, QStringLiteral("D"), texto(m, "MOVRP_DATA"), 0, "MOVRP_Data"));
        Definir(saida, r, QStringLiteral("TMOVRP_ModalidadeMovimento"), 4);
        Definir(saida, r, QStringLiteral("ELDE_Codigo"), texto(m, "ELDE_CODIGO"));
        Definir(saida, r, QStringLiteral("SELDE_Codigo"), texto(m, "SELDE_CODIGO"));
        Definir(saida, r, QStringLiteral("DELDE_Codigo"), QStringLiteral("00"));
        Definir(saida, r, QStringLiteral("IRP_UnidadeMedida"), QStringLiteral("99"));
        Definir(saida, r, QStringLiteral("IRP_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "IRP_VALOR"), 2, "IRP_Valor"));
    };
    return e;
}

// ---- MOVIMENTO_RESTO_PAGAR -------------------------------------------------------------

namespace {

// Whether the month moves an outstanding commitment (of an extra-budgetary 3211 line) at
// all: a cancellation, an apportioned payment or a liquidation of one, the rows each part
// of the file's query starts from. Many months move none, and that query reads the
// month's apportionments twice and their sub-commitments and commitments by key before it
// finds that out; this joins each kind of movement to the lines once.
bool haMovimentoDeResto(TServicosEscrita& m)
{
    const TContextoRodada& rod = m.Rodada();
    QVariantList p;
    const QString restos = QStringLiteral(" INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB "
                                          "WHERE D.EXTRA = 'S' AND D.BALCO LIKE '3211%' AND ");
    const QString doEmpenho = QStringLiteral(" INNER JOIN DESPES C ON C.PKEMP = A.PKEMP AND C.DB = A.DB");
    const QString sql
        = QStringLiteral("SELECT FIRST 1 1 FROM (SELECT C.PKEMP FROM DESPES C") + restos + QStringLiteral("C.VADEM < 0 AND ")
          + entreDatasDoMes(rod, QStringLiteral("C.DATAE"), p) + rod.FiltraDB(QStringLiteral("C"))
          + QStringLiteral(" UNION ALL SELECT C.PKEMP FROM RATEIO_PAGAMENTO A") + doEmpenho + restos
          + entreDatasDoMes(rod, QStringLiteral("A.DTLAN"), p) + rod.FiltraDB(QStringLiteral("A"))
          + QStringLiteral(" UNION ALL SELECT C.PKEMP FROM VIEWLIQ A") + doEmpenho + restos
          + entreDatasDoMes(rod, QStringLiteral("A.DATAE"), p) + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(") X");
    return !primeiroValor(m, sql, p).isEmpty();
}

} // namespace

TEscritorTabela EscritorMovimentoRestoPagar(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("MOVIMENTO_RESTO_PAGAR"), LayoutMovimentoRestoPagar());
    definirConsulta(
        e,
        [tce = parametros.restosPelaCodificacaoTce, retencoes = parametros.movimentoRestoComRetencoes,
         descontos = parametros.movimentoRestoDescontosDaLiquidacao](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                                     TServicosEscrita& m, QVariantList& p) -> QString {
            // The outstanding commitments: extra-budgetary lines of the 3211 accounts.
            const auto restos = [](const QString& d) -> QString {
                return QStringLiteral(" AND ") + d + QStringLiteral(".EXTRA = 'S' AND ") + d
                       + QStringLiteral(".BALCO LIKE '3211%'");
            };
            const auto processado = [](const QString& d) -> QString {
                return QStringLiteral("CASE WHEN ") + d + QStringLiteral(".RPROC = 'S' THEN '2' ELSE '1' END AS IRP_TIPO, ");
            };
            // Cancellations of carried commitments (modality 1).
            QString sql
                = QStringLiteral("WITH TABAUX AS (SELECT B.EMPRESA, ")
                  + orgaoUnidadeLocal(localResto(tce, QStringLiteral("A")))
                  + QStringLiteral("A.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM D.DATAE) AS ANOEMPENHO, ")
                  + processado(QStringLiteral("B"))
                  + QStringLiteral("A.DATAE AS MOVRP_DATA, '1' AS TMOVRP_MODALIDADEMOVIMENTO, "
                                   "CAST(SUBSTRING(A.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO, "
                                   "CAST(NULL AS VARCHAR(255)) AS MOVRP_JUSTIFICATIVAFORAORDEM, "
                                   "SUM(COALESCE(A.VADEM, 0) * -1) AS MOVRP_VALOR FROM DESPES A "
                                   "INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 AND B.DB = A.DB "
                                   "INNER JOIN DESPES D ON D.PKEMP = A.PKEMPA AND D.DB = A.DB "
                                   "WHERE A.VADEM < 0")
                  + restos(QStringLiteral("B")) + QStringLiteral(" AND ") + entreDatasDoMes(rod, QStringLiteral("A.DATAE"), p)
                  + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
            // Payments and their annulments by apportionment, each under the entity of its
            // apportionment row; a payment without cheque text is no discount, and the cash
            // accounts (3111) pay in cash: an account without ledger code is no cash account,
            // so its payments go by bank.
            struct Pagamento
            {
                const char* modalidade;
                const char* condicao;
                const char* sinal;
                bool conta;
            };
            static const Pagamento pagamentos[] = {
                {"2", "A.VALOR > 0 AND COALESCE(A.CHEQN, '') <> 'DESCONTO' AND COALESCE(E.BALCO, '') NOT LIKE '3111%'", "",
                 true},
                {"3", "A.VALOR > 0 AND COALESCE(A.CHEQN, '') <> 'DESCONTO' AND E.BALCO LIKE '3111%'", "", true},
                {"5", "A.VALOR < 0 AND COALESCE(A.CHEQN, '') <> 'DESCONTO'", " * -1", false},
                {"7", "A.VALOR > 0 AND A.CHEQN = 'DESCONTO'", "", false},
                {"11", "A.VALOR < 0 AND A.CHEQN = 'DESCONTO'", " * -1", false},
            };
            // The parts that read the same rows are one branch, each row under the part whose
            // condition it meets (a branch's conditions exclude each other): the month's
            // apportionments were read once per part.
            for (const bool conta : {true, false}) {
                QStringList modalidades, valores, condicoes;
                for (const Pagamento& g : pagamentos) {
                    if (g.conta != conta || (!retencoes && QLatin1String(g.modalidade) == QLatin1String("7")))
                        continue;
                    const QString condicao = QStringLiteral("(") + QString::fromLatin1(g.condicao) + QLatin1Char(')');
                    modalidades << QStringLiteral("WHEN ") + condicao + QStringLiteral(" THEN '")
                                       + QString::fromLatin1(g.modalidade) + QLatin1Char('\'');
                    valores << QStringLiteral("WHEN ") + condicao + QStringLiteral(" THEN COALESCE(A.VALOR, 0)")
                                   + QString::fromLatin1(g.sinal);
                    condicoes << condicao;
                }
                sql += QStringLiteral(" UNION ALL SELECT A.EMPRESA, ")
                       + orgaoUnidadeLocal(localResto(tce, QStringLiteral("C")))
                       + QStringLiteral("C.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, ")
                       + processado(QStringLiteral("D")) + QStringLiteral("A.DTLAN AS MOVRP_DATA, CASE ")
                       + modalidades.join(QLatin1Char(' '))
                       + QStringLiteral(" END AS TMOVRP_MODALIDADEMOVIMENTO, CAST(NULL AS VARCHAR(255)) AS "
                                        "MOVRP_MOTIVOCANCELAMENTO, CAST(SUBSTRING(C.PRODU FROM 1 FOR 255) AS VARCHAR(255)) "
                                        "AS MOVRP_JUSTIFICATIVAFORAORDEM, SUM(CASE ")
                       + valores.join(QLatin1Char(' '))
                       // The month's RATEIO_PAGAMENTO rows read once, each one's DESSUB row
                       // found by key ("+ 0": without it the engine reads DESSUB whole and
                       // looks the payments up by key).
                       + QStringLiteral(" END) AS MOVRP_VALOR FROM RATEIO_PAGAMENTO A "
                                        "INNER JOIN DESSUB B ON B.PKEMP = A.PKEMP + 0 AND B.NUMSUB = A.NUMSUB AND B.DB = A.DB "
                                        "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP AND C.DB = A.DB "
                                        "INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB ")
                       + (conta ? QStringLiteral("INNER JOIN DESCON E ON E.CONTA = A.CONTA AND E.DB = A.DB ") : QString())
                       + QStringLiteral("WHERE (") + condicoes.join(QStringLiteral(" OR ")) + QLatin1Char(')')
                       + restos(QStringLiteral("D")) + QStringLiteral(" AND ")
                       + entreDatasDoMes(rod, QStringLiteral("A.DTLAN"), p) + rod.FiltraDB(QStringLiteral("A"))
                       + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
            }
            // Liquidations of unprocessed ones and their annulments; a line without the
            // processed flag is unprocessed. Where the year nets them of their discounts,
            // every outstanding commitment's, each liquidation's discounts summed apart (a
            // join to them would count the liquidation once per discount) and taken off in a
            // record of their own that the outer sum adds to the liquidation's; the discounts
            // (6) and their reversals (10) beside them. An inner join to the sums is read
            // once by hash: an outer one would sum the discounts again for every liquidation.
            struct ParteLiquidacao
            {
                QString modalidade, valor, juncao, condicao;
            };
            const QString naoProcessado = descontos ? QString() : QStringLiteral("COALESCE(C.RPROC, 'N') <> 'S' AND ");
            // `valor` is each row's amount, summed in the branch.
            QList<ParteLiquidacao> partes
                = {{QStringLiteral("4"), QStringLiteral("A.VADEM"), QString(), naoProcessado + QStringLiteral("A.VADEM > 0")},
                   {QStringLiteral("9"), QStringLiteral("A.VADEM * -1"), QString(),
                    naoProcessado + QStringLiteral("A.VADEM < 0")}};
            if (descontos) {
                const QString somaDescontos
                    = QStringLiteral("INNER JOIN (SELECT S.DB, S.PKEMP, S.NUMSUB, SUM(S.VALOR) AS VALOR FROM DESCSUB S")
                      + rod.FiltraDB(QStringLiteral("S"), QStringLiteral("WHERE"))
                      + QStringLiteral(" GROUP BY 1, 2, 3) S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB "
                                       "AND S.DB = A.DB ");
                partes.append(
                    {QStringLiteral("4"), QStringLiteral("S.VALOR * -1"), somaDescontos, QStringLiteral("A.VADEM > 0")});
                partes.append({QStringLiteral("9"), QStringLiteral("S.VALOR"), somaDescontos, QStringLiteral("A.VADEM < 0")});
                const QString cadaDesconto
                    = QStringLiteral("INNER JOIN DESCSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB AND S.DB = A.DB ");
                partes.append({QStringLiteral("6"), QStringLiteral("S.VALOR"), cadaDesconto, QStringLiteral("S.VALOR > 0")});
                partes.append(
                    {QStringLiteral("10"), QStringLiteral("S.VALOR * -1"), cadaDesconto, QStringLiteral("S.VALOR < 0")});
            }
            // The parts of one join are one branch, as the apportionments' above.
            QStringList juncoes;
            for (const ParteLiquidacao& t : partes)
                if (!juncoes.contains(t.juncao))
                    juncoes << t.juncao;
            for (const QString& juncao : juncoes) {
                QStringList modalidades, valores, condicoes;
                for (const ParteLiquidacao& t : partes) {
                    if (t.juncao != juncao)
                        continue;
                    const QString condicao = QStringLiteral("(") + t.condicao + QLatin1Char(')');
                    modalidades << QStringLiteral("WHEN ") + condicao + QStringLiteral(" THEN '") + t.modalidade
                                       + QLatin1Char('\'');
                    valores << QStringLiteral("WHEN ") + condicao + QStringLiteral(" THEN ") + t.valor;
                    condicoes << condicao;
                }
                sql += QStringLiteral(" UNION ALL SELECT C.EMPRESA, ")
                       + orgaoUnidadeLocal(localResto(tce, QStringLiteral("B")))
                       + QStringLiteral("B.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO, ")
                       + processado(QStringLiteral("C")) + QStringLiteral("A.DATAE AS MOVRP_DATA, CASE ")
                       + modalidades.join(QLatin1Char(' '))
                       + QStringLiteral(" END AS TMOVRP_MODALIDADEMOVIMENTO, CAST(NULL AS VARCHAR(255)) AS "
                                        "MOVRP_MOTIVOCANCELAMENTO, CAST(NULL AS VARCHAR(255)) AS "
                                        "MOVRP_JUSTIFICATIVAFORAORDEM, SUM(CASE ")
                       + valores.join(QLatin1Char(' '))
                       + QStringLiteral(" END) AS MOVRP_VALOR FROM VIEWLIQ A "
                                        "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP AND B.DB = A.DB "
                                        "INNER JOIN DESDIS C ON C.FICHA = B.FICHA + 0 AND C.DB = B.DB ")
                       + juncao + QStringLiteral("WHERE (") + condicoes.join(QStringLiteral(" OR ")) + QLatin1Char(')')
                       + restos(QStringLiteral("C")) + QStringLiteral(" AND ")
                       + entreDatasDoMes(rod, QStringLiteral("A.DATAE"), p) + rod.FiltraDB(QStringLiteral("A"))
                       + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
            }
            // One record per commitment, modality and day; its reason and justification
            // are that day's. A month without a movement of an outstanding commitment gives
            // no row and reads none (FIRST 0): its file is written without sending the query.
            return sql + QStringLiteral(") SELECT ") + semLinhas(semLinhasNoMes(m, !haMovimentoDeResto(m)))
                   + QStringLiteral(
                       "EMPRESA, ORG_CODIGO, UNOR_CODIGO, EMP_NUMERO, ANOEMPENHO, IRP_TIPO, MOVRP_DATA, "
                       "TMOVRP_MODALIDADEMOVIMENTO, SUM(MOVRP_VALOR) AS MOVRP_VALOR, "
                       "MIN(MOVRP_MOTIVOCANCELAMENTO) AS MOVRP_MOTIVOCANCELAMENTO, "
                       "MIN(MOVRP_JUSTIFICATIVAFORAORDEM) AS MOVRP_JUSTIFICATIVAFORAORDEM FROM TABAUX "
                       "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 7, 5, 4, CAST(TMOVRP_MODALIDADEMOVIMENTO AS INTEGER), "
                       "2, 3, 6, 1");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.dataLanc = texto(m, "MOVRP_DATA");
        verificarUnidadeResto(m, QStringLiteral("MOVIMENTO_RESTO_PAGAR"));
        const QString modalidade = texto(m, "TMOVRP_MODALIDADEMOVIMENTO").trimmed();
        const int r = saida.appendRow();
        definirOrgaoUnidadeEmpenho(m, saida, r, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"));
        Definir(saida, r, QStringLiteral("IRP_Tipo"), texto(m, "IRP_TIPO"));
        Definir(saida, r, QStringLiteral("MOVRP_Data"), formatado(m, QStringLiteral("D"), arq.dataLanc, 0, "MOVRP_Data"));
        Definir(saida, r, QStringLiteral("TMOVRP_ModalidadeMovimento"),
                I(m, formatado(m, QStringLiteral("I"), modalidade, 0), "TMOVRP_ModalidadeMovimento"));
        Definir(saida, r, QStringLiteral("MOVRP_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "MOVRP_VALOR"), 2, "MOVRP_Valor"));
        Definir(saida, r, QStringLiteral("MOVRP_MotivoCancelamento"), texto(m, "MOVRP_MOTIVOCANCELAMENTO").left(120));
        if (modalidade == QLatin1String("2") || modalidade == QLatin1String("3"))
            Definir(saida, r, QStringLiteral("MOVRP_JustificativaForaOrdem"), texto(m, "MOVRP_JUSTIFICATIVAFORAORDEM"));
    };
    return e;
}
