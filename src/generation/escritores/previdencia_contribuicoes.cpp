// The contributions every entity owes the fund and the fund sends: those due, their
// updates with fines and interest, their annulments and their payments; and the
// instalment agreements of contributions owed, their annulments and instalments paid.
#include "generation/escritores/previdencia_comum.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

#include <algorithm>

namespace previdencia {

namespace {

// Exercise and month of competence as the files write them ("2026", "03").
QString ano4(const TServicosEscrita& m, const char* coluna)
{
    return ZerosAEsquerda(texto(m, coluna).trimmed(), 4);
}

QString mes2(const TServicosEscrita& m, const char* coluna)
{
    return ZerosAEsquerda(texto(m, coluna).trimmed(), 2);
}

// The unit code of a record: the entity's court code, or its own code without one.
QString ug(const QString& empresa, const QString& registro)
{
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.COD_TCE), ''), CAST(%2.EMPRESA AS VARCHAR(10)))").arg(empresa, registro);
}

// The fund's rows of a table dated in the run's month of the exercise, in the
// partition, each with its entity's unit code (UG_CODIGO, the alias B of TABEMPRESA).
QString doFundoNoMes(TServicosEscrita& m, QVariantList& p, const QString& colunas, const QString& tabela,
                     const QString& data, const QString& ordem)
{
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela
                  + QStringLiteral(" A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB WHERE ")
                  + noMes(QStringLiteral("A.") + data, mesNumero(m.Rodada()), m.Rodada(), p)
                  + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
    sql += somenteFundo(m, p);
    return sql + QStringLiteral(" ORDER BY ") + ordem;
}

// The contribution's and the agreement's keys from the row's columns (a field named as any
// of the files spells it).
void escreverChaveContribuicao(TServicosEscrita& m, DataPacket& saida, int r)
{
    Definir(saida, r, "TCONTRIB_Codigo", I(m, "TIPO_CONTRIBUICAO"));
    Definir(saida, r, "UG_Codigo", texto(m, "UG_CODIGO"));
    Definir(saida, r, "CPD_ExercicioContribuicao", ano4(m, "EXERCICIO"));
    Definir(saida, r, "CPD_MesCompetencia", mes2(m, "MES"));
}

void escreverChaveParcelamento(TServicosEscrita& m, DataPacket& saida, int r)
{
    Definir(saida, r, "LEI_Numero", lei(m, "LEI_NUMERO", "LEI_ANO"));
    Definir(saida, r, "PARC_Numero", texto(m, "PARC_NUMERO"));
    Definir(saida, r, "UG_Codigo", texto(m, "UG_CODIGO"));
}

const QString TagDevido = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO");

// The contributions due of the month: recorded for it or accounted in it (only
// recorded for it with `soMes`).
QString condicaoDevido(TServicosEscrita& m, QVariantList& p, bool soMes)
{
    p << anoNumero(m.Rodada()) << mesNumero(m.Rodada());
    QString c = QStringLiteral(" WHERE A.EXERCICIO = ? AND ");
    if (soMes) {
        c += QStringLiteral("A.MES = ?");
    } else {
        c += QStringLiteral("(A.MES = ? OR A.MESCONTABILIZACAO = ?)");
        p << mesNumero(m.Rodada());
    }
    c += m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
    c += somenteFundo(m, p);
    return c;
}

// The first row of the contribution (by entity, exercise, type and month, in
// the order the rows were keyed) gives the group's flag and text: the first with a
// justification, or (`qualquerLinha`) the first whatever it holds.
QString doPrimeiroJustificado(const TContextoRodada& rod, const char* coluna, bool qualquerLinha)
{
    return QStringLiteral("(SELECT FIRST 1 J.%1 FROM ZOVEV_RPPS_DEVIDO J WHERE J.EMPRESA = A.EMPRESA AND "
                          "J.EXERCICIO = A.EXERCICIO AND J.TIPO_CONTRIBUICAO = A.TIPO_CONTRIBUICAO AND J.MES = A.MES")
               .arg(QString::fromLatin1(coluna))
           + (qualquerLinha ? QString() : QStringLiteral(" AND J.JUSTIFICATIVA IS NOT NULL"))
           + rod.FiltraDB(QStringLiteral("J")) + QStringLiteral(" ORDER BY J.PK_ZOVEV_RPPS_DEVIDO)");
}

// The same for a group of one unit code (G, summed over the entities under it): the first row,
// in key order, of any entity whose unit code is the group's, in the partition.
QString doPrimeiroJustificadoDaUnidade(const TContextoRodada& rod, const char* coluna, bool qualquerLinha)
{
    return QStringLiteral("(SELECT FIRST 1 J.%1 FROM ZOVEV_RPPS_DEVIDO J "
                          "INNER JOIN TABEMPRESA K ON K.EMPRESA = J.EMPRESA AND K.DB = J.DB WHERE ")
               .arg(QString::fromLatin1(coluna))
           + ug(QStringLiteral("K"), QStringLiteral("J"))
           + QStringLiteral(" = G.UG_CODIGO AND J.EXERCICIO = G.EXERCICIO AND "
                            "J.TIPO_CONTRIBUICAO = G.TIPO_CONTRIBUICAO AND J.MES = G.MES")
           + (qualquerLinha ? QString() : QStringLiteral(" AND J.JUSTIFICATIVA IS NOT NULL"))
           + rod.FiltraDB(QStringLiteral("J")) + QStringLiteral(" ORDER BY J.PK_ZOVEV_RPPS_DEVIDO)");
}

// The dues of the month summed by unit code, exercise, type and month: the entities under one
// court code are one record of the court's key.
QString devidoPorUnidade(const TContextoRodada& rod, TServicosEscrita& m, QVariantList& p, bool soMes, bool primeiraLinha)
{
    return QStringLiteral("SELECT G.EMPRESA, G.UG_CODIGO, G.EXERCICIO, G.TIPO_CONTRIBUICAO, G.MES, G.VALOR, ")
           + doPrimeiroJustificadoDaUnidade(rod, "MESANTERIOR", primeiraLinha) + QStringLiteral(" AS MESANTERIOR, ")
           + doPrimeiroJustificadoDaUnidade(rod, "JUSTIFICATIVA", primeiraLinha)
           + QStringLiteral(" AS JUSTIFICATIVA FROM (SELECT MIN(A.EMPRESA) AS EMPRESA, ")
           + ug(QStringLiteral("B"), QStringLiteral("A"))
           + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.TIPO_CONTRIBUICAO, A.MES, SUM(A.VALOR) AS VALOR "
                            "FROM ZOVEV_RPPS_DEVIDO A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB")
           + condicaoDevido(m, p, soMes)
           + QStringLiteral(" GROUP BY 2, 3, 4, 5) G ORDER BY G.UG_CODIGO, G.EXERCICIO, G.TIPO_CONTRIBUICAO, G.MES");
}

} // namespace

TEscritorTabela escritorDevido(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(TagDevido, false);
    e.campos = LayoutPrevidencia(e.tag, par);
    const bool primeiraLinha = par.complementoDaPrimeiraLinha;
    const bool soMes = par.devidoSemMesContabilizacao;
    // Each complement flag and justification a sum of its own, where the record tells them apart.
    const bool porComplemento
        = par.devidoPorComplemento && std::any_of(e.campos.cbegin(), e.campos.cend(), [](const PacketField& f) {
              return f.name == QLatin1String("CPD_ContribuicaoComplementar");
          });
    // The sums apart per complement are each entity's.
    const bool porEntidade = par.devidoPorEntidade || porComplemento;
    definirConsulta(
        e,
        [primeiraLinha, soMes, porComplemento, porEntidade](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                            TServicosEscrita& m, QVariantList& p) -> QString {
            if (!porEntidade)
                return devidoPorUnidade(rod, m, p, soMes, primeiraLinha);
            const QString complemento
                = porComplemento
                      ? QStringLiteral("A.MESANTERIOR AS MESANTERIOR, A.JUSTIFICATIVA AS JUSTIFICATIVA")
                      : doPrimeiroJustificado(rod, "MESANTERIOR", primeiraLinha) + QStringLiteral(" AS MESANTERIOR, ")
                            + doPrimeiroJustificado(rod, "JUSTIFICATIVA", primeiraLinha) + QStringLiteral(" AS JUSTIFICATIVA");
            return QStringLiteral("SELECT A.EMPRESA, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                   + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.TIPO_CONTRIBUICAO, A.MES, SUM(A.VALOR) AS VALOR, ")
                   + complemento
                   + QStringLiteral(" FROM ZOVEV_RPPS_DEVIDO A "
                                    "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB")
                   + condicaoDevido(m, p, soMes)
                   + QStringLiteral(" GROUP BY A.EMPRESA, 2, A.EXERCICIO, A.TIPO_CONTRIBUICAO, A.MES")
                   + (porComplemento ? QStringLiteral(", A.MESANTERIOR, A.JUSTIFICATIVA") : QString())
                   + QStringLiteral(" ORDER BY 2, A.EXERCICIO, A.TIPO_CONTRIBUICAO, A.MES")
                   + (porComplemento ? QStringLiteral(", A.MESANTERIOR, A.JUSTIFICATIVA") : QString());
        });
    // Before the rows: every entity of the month without a court code, once (without
    // the notice such rows go under the entity's code without a word).
    const bool semAviso = par.devidoSemAvisoCodigoTce;
    const bool avisoPorRegistro = !semAviso && par.avisoCodigoTcePorRegistro;
    if (!semAviso && !avisoPorRegistro) {
        e.aoAbrir = [soMes](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
            QVariantList p;
            const QString sql = QStringLiteral("SELECT DISTINCT A.EMPRESA FROM ZOVEV_RPPS_DEVIDO A "
                                               "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB")
                                + condicaoDevido(m, p, soMes)
                                + QStringLiteral(" AND (B.COD_TCE IS NULL OR TRIM(B.COD_TCE) = '') ORDER BY A.EMPRESA");
            for (const QVariantList& r : m.Base().Consultar(sql, p).linhas)
                RegistrarAchado(
                    m, achados(), CodigoCodigoTce,
                    QStringLiteral("O Código TCE/MT não está configurado para a Entidade: ") + TextoDoValor(r.value(0)), 0);
        };
    }
    const bool soComplementar = par.justificativaSoComplementar;
    e.mapear = [primeiraLinha, soComplementar, avisoPorRegistro](const TContextoRodada& rod, TContextoArquivo& arq,
                                                                 TServicosEscrita& m, DataPacket& saida) {
        // The entity without a court code of its own goes under its entity code, each record warned.
        const QString unidade = texto(m, "UG_CODIGO").trimmed();
        const QString entidade = texto(m, "EMPRESA").trimmed();
        if (avisoPorRegistro && (unidade.isEmpty() || unidade == entidade))
            RegistrarAchado(m, achados(), CodigoCodigoTce,
                            QStringLiteral("O Código TCE/MT não está configurado para a Entidade: ") + entidade, 0);
        const QString complementar = texto(m, "MESANTERIOR").trimmed();
        const QString flag = primeiraLinha || !complementar.isEmpty() ? texto(m, "MESANTERIOR") : QStringLiteral("N");
        const bool comJustificativa = !soComplementar || flag.trimmed() == QLatin1String("S");
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        Definir(saida, r, "CPD_VALOR", V(texto(m, "VALOR")));
        DefinirSeHouver(saida, r, "CPD_ContribuicaoComplementar", flag);
        DefinirSeHouver(saida, r, "CPD_Justificativa", comJustificativa ? texto(m, "JUSTIFICATIVA") : QString());
    };
    return e;
}

TEscritorTabela escritorAtualMulta(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // Each update once, whatever number of due rows its contribution has.
            p << mesNumero(rod);
            QString sql = QStringLiteral("SELECT A.TIPO_CONTRIBUICAO, ") + ug(QStringLiteral("C"), QStringLiteral("A"))
                          + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.MES, A.MES_ATUALIZACAO, "
                                           "SUM(A.VALOR_MULTA) AS VALOR_MULTA, SUM(A.VALOR_JUROS) AS VALOR_JUROS "
                                           "FROM ZOVEV_RPPS_DEVIDO_ATUAL A "
                                           "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA AND C.DB = A.DB "
                                           "WHERE A.MES_ATUALIZACAO = ? AND EXISTS (SELECT 1 FROM ZOVEV_RPPS_DEVIDO B "
                                           "WHERE B.EMPRESA = A.EMPRESA AND B.EXERCICIO = A.EXERCICIO AND B.MES = A.MES "
                                           "AND B.TIPO_CONTRIBUICAO = A.TIPO_CONTRIBUICAO AND B.DB = A.DB)")
                          + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
            sql += somenteFundo(m, p);
            return sql + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 1, 3, 4, 5");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        // The update month under the name the year's layout gives it.
        DefinirSeHouver(saida, r, CampoMesAtualizacao, mes2(m, "MES_ATUALIZACAO"));
        DefinirSeHouver(saida, r, CampoMesAtualizacaoContribuicao, mes2(m, "MES_ATUALIZACAO"));
        Definir(saida, r, "CPAM_ValorMulta", V(texto(m, "VALOR_MULTA")));
        Definir(saida, r, "CPAM_ValorJuros", V(texto(m, "VALOR_JUROS")));
    };
    return e;
}

namespace {

// The annulment kept on the due row: its date and reason, each contribution once
// (no amount is sent, so equal rows are one annulment).
TEscritorTabela escritorAnulacaoNoDevido(TEscritorTabela e)
{
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            return doFundoNoMes(m, p,
                                QStringLiteral("DISTINCT A.TIPO_CONTRIBUICAO, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                    + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.MES, A.DATAANULACAO, A.MOTIVOANULACAO"),
                                QStringLiteral("ZOVEV_RPPS_DEVIDO"), QStringLiteral("DATAANULACAO"),
                                QStringLiteral("2, 1, 3, 4, 5, 6"));
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        Definir(saida, r, "CPDA_Data", D(texto(m, "DATAANULACAO")));
        Definir(saida, r, "CPDA_Motivo", texto(m, "MOTIVOANULACAO"));
    };
    return e;
}

} // namespace

TEscritorTabela escritorAnulacaoDevido(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    if (par.anulacaoNoProprioDevido)
        return escritorAnulacaoNoDevido(e);
    // Each entity's annulment once: two entities under one court code that annul alike are two
    // records, so neither amount is lost.
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            return doFundoNoMes(m, p,
                                QStringLiteral("DISTINCT A.TIPO_CONTRIBUICAO, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                    + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.MES, A.LEI_NUMERO_PARC, A.LEI_ANO_PARC, "
                                                     "A.NUMERO_PARC, A.DATAANULADO, A.MOTIVO, A.VALORANULADO, A.EMPRESA"),
                                QStringLiteral("ZOVEV_RPPS_DEVIDO_ANUL"), QStringLiteral("DATAANULADO"),
                                QStringLiteral("2, 1, 3, 4, 8, 10, 11"));
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString parcela = texto(m, "NUMERO_PARC").trimmed();
        const QString unidade = texto(m, "UG_CODIGO").trimmed();
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        // The agreement and the amount, which an older layout lacks. The agreement's law and
        // number are zero-filled even when the annulment moved to no agreement ("00000/", "0000").
        DefinirSeHouver(saida, r, "LEI_Numero", [&m]() -> QString {
            return ZerosAEsquerda(texto(m, "LEI_NUMERO_PARC").trimmed(), 5) + QLatin1Char('/')
                   + texto(m, "LEI_ANO_PARC").trimmed();
        });
        DefinirSeHouver(saida, r, "PARC_Numero", ZerosAEsquerda(parcela, 4));
        DefinirSeHouver(saida, r, "UG_Codigo_Parcelamento", ZerosAEsquerda(unidade, 4));
        Definir(saida, r, "CPDA_Data", D(texto(m, "DATAANULADO")));
        Definir(saida, r, "CPDA_Motivo", texto(m, "MOTIVO"));
        DefinirSeHouver(saida, r, "CPDA_Valor", V(texto(m, "VALORANULADO")));
    };
    return e;
}

TEscritorTabela escritorPago(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    // By month of payment (a layout without the date) the payments of a contribution
    // in that month are one row; by date, one row a day.
    const bool porMes = !TemCampo(e.campos, QStringLiteral("CPP_DataPagamento"));
    definirConsulta(
        e, [porMes](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            p << mesNumero(rod) << anoNumero(rod);
            QString sql = QStringLiteral("SELECT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                          + QStringLiteral(" AS UG_CODIGO, A.TIPO_CONTRIBUICAO, A.EXERCICIO, A.MES, A.MESPAGTO, ")
                          + (porMes ? QString() : QStringLiteral("A.DATAPAGTO, "))
                          + QStringLiteral("SUM(A.VALORJUROS) AS VALORJUROS, SUM(A.VALORMULTA) AS VALORMULTA, "
                                           "SUM(A.VALORPRINCIPAL) AS VALORPRINCIPAL FROM ZOVEV_RPPS_PAGO A "
                                           "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                           "WHERE A.MESPAGTO = ? AND EXTRACT(YEAR FROM A.DATAPAGTO) = ?")
                          + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
            sql += somenteFundo(m, p);
            return sql
                   + (porMes ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4")
                             : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 6"));
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        DefinirSeHouver(saida, r, "CPP_MESPAGAMENTO", [&m, &rod, &arq] { return mes2(m, "MESPAGTO"); });
        Definir(saida, r, "CPP_VALORMULTA", V(texto(m, "VALORMULTA")));
        Definir(saida, r, "CPP_VALORJUROS", V(texto(m, "VALORJUROS")));
        Definir(saida, r, "CPP_VALORPRINCIPAL", V(texto(m, "VALORPRINCIPAL")));
        DefinirSeHouver(saida, r, "CPP_DataPagamento", [&m, &rod, &arq] { return D(texto(m, "DATAPAGTO")); });
    };
    return e;
}

// ---- instalment agreements -----------------------------------------------------

TEscritorTabela escritorParcelamento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO"), true);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            return doFundoNoMes(
                m, p,
                QStringLiteral("A.PK_ZOVEV_RPPS_PARC AS CODIGO, A.EMPRESA, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                    + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.PARC_DATAINICIO, "
                                     "A.PARC_DATAFIM, A.PARC_VALPRINCIPALDEVIDO, A.PARC_VALENCARGOSDEVIDO, "
                                     "A.PARC_TOTALDEVIDO, A.PARC_QTDEPARCELAS, A.NOMEARQ"),
                QStringLiteral("ZOVEV_RPPS_PARC"), QStringLiteral("PARC_DATAINICIO"),
                QStringLiteral("A.PARC_DATAINICIO, A.LEI_ANO, A.LEI_NUMERO, A.PARC_NUMERO, 1"));
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveParcelamento(m, saida, r);
        Definir(saida, r, "PARC_DataInicio", D(texto(m, "PARC_DATAINICIO")));
        Definir(saida, r, "PARC_DataFim", D(texto(m, "PARC_DATAFIM")));
        Definir(saida, r, "PARC_ValPrincipalDevido", V(texto(m, "PARC_VALPRINCIPALDEVIDO")));
        Definir(saida, r, "PARC_ValEncargosDevido", V(texto(m, "PARC_VALENCARGOSDEVIDO")));
        Definir(saida, r, "PARC_TotalDevido", V(texto(m, "PARC_TOTALDEVIDO")));
        Definir(saida, r, "PARC_QtdeParcelas", I(m, "PARC_QTDEPARCELAS"));
        Definir(saida, r, "PARC_NomeArqPDF", texto(m, "NOMEARQ"));
        // The agreement's PDF is kept only in the database (the file service is not asked).
        TAnexo a;
        a.nomeArquivo = texto(m, "NOMEARQ");
        a.tamanhoMaximo = 21;
        a.tabela = QStringLiteral("ZOVEV_RPPS_PARC");
        a.condicaoChave = QStringLiteral("PK_ZOVEV_RPPS_PARC = ?");
        a.chave = {m.Geral().Valor(QStringLiteral("CODIGO"))};
        a.codigoErro = QStringLiteral("RPPS_PARCELAMENTO.00001");
        a.titulo = QStringLiteral("RPPS_PARCELAMENTO");
        a.sufixo = QStringLiteral(" Parcelamento n.º ") + texto(m, "PARC_NUMERO");
        ExportarAnexo(m, a);
    };
    return e;
}

TEscritorTabela escritorParcelamentoAnulacao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    // The fund sends the annulments of every entity's agreements, each distinct record once: the
    // columns a layout lacks (an older one has no amount, no replacing agreement) tell none apart.
    QString colunas = QStringLiteral("DISTINCT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                      + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.DATAANULACAO, "
                                       "A.MOTIVOANULACAO");
    if (TemCampo(e.campos, QStringLiteral("PARCA_Valor")))
        colunas += QStringLiteral(", A.VALORANULACAO");
    if (TemCampo(e.campos, QStringLiteral("Lei_Numero_Parcelamento")))
        colunas += QStringLiteral(", A.LEI_NUMERO_PARC, A.LEI_ANO_PARC");
    if (TemCampo(e.campos, QStringLiteral("PARC_Numero_Parcelamento")))
        colunas += QStringLiteral(", A.PARC_NUMERO_PARC");
    definirConsulta(
        e, [colunas](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            return doFundoNoMes(m, p, colunas, QStringLiteral("ZOVEV_RPPS_PARC"), QStringLiteral("DATAANULACAO"),
                                QStringLiteral("1, 5, 3, 2, 4"));
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveParcelamento(m, saida, r);
        Definir(saida, r, "PARCA_Data", D(texto(m, "DATAANULACAO")));
        Definir(saida, r, "PARCA_Motivo", texto(m, "MOTIVOANULACAO"));
        // The amount and the replacing agreement, which an older layout lacks.
        DefinirSeHouver(saida, r, "PARCA_Valor", [&m] { return V(texto(m, "VALORANULACAO")); });
        DefinirSeHouver(saida, r, "Lei_Numero_Parcelamento",
                        [&m, &rod, &arq] { return lei(m, "LEI_NUMERO_PARC", "LEI_ANO_PARC"); });
        DefinirSeHouver(saida, r, "PARC_Numero_Parcelamento", [&m] { return texto(m, "PARC_NUMERO_PARC"); });
    };
    return e;
}

TEscritorTabela escritorParcelamentoMovimentacao()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"), false);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            return doFundoNoMes(
                m, p,
                QStringLiteral("DISTINCT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                    + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.NUMPARCELA, "
                                     "A.DATAPAGAMENTO, A.VALPARCELADEVIDA, A.VALATUALIZACAODEVIDA, "
                                     "A.VALMULTAJUROSDEVIDO, A.VALPAGO, A.VALATUALIZACAOPAGO, A.VALMULTAJUROSPAGO"),
                QStringLiteral("ZOVEV_RPPS_PARC_MOV"), QStringLiteral("DATAPAGAMENTO"), QStringLiteral("1, 3, 2, 4, 5, 6"));
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveParcelamento(m, saida, r);
        Definir(saida, r, "PARCMOV_NumParcela", I(m, "NUMPARCELA"));
        Definir(saida, r, "PARCMOV_DataPagamento", D(texto(m, "DATAPAGAMENTO")));
        Definir(saida, r, "PARCMOV_ValParcelaDevida", V(texto(m, "VALPARCELADEVIDA")));
        Definir(saida, r, "PARCMOV_ValAtualizacaoDevida", V(texto(m, "VALATUALIZACAODEVIDA")));
        Definir(saida, r, "PARCMOV_ValMultaJurosDevido", V(texto(m, "VALMULTAJUROSDEVIDO")));
        Definir(saida, r, "PARCMOV_ValPago", V(texto(m, "VALPAGO")));
        Definir(saida, r, "PARCMOV_ValAtualizacaoPago", V(texto(m, "VALATUALIZACAOPAGO")));
        Definir(saida, r, "PARCMOV_ValMultaJurosPago", V(texto(m, "VALMULTAJUROSPAGO")));
    };
    return e;
}

} // namespace previdencia
