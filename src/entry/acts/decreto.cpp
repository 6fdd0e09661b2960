#include "entry/acts/decreto.h"

#include "entry/acts/aplicacao.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/mensagens.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QSet>

namespace orvek::entry {

using namespace orvek::app;

std::optional<FaltaCadastro> VerificaDecreto(const TClientDataSet& cds)
{
    struct Regra
    {
        const char* campo;
        const char* mensagem;
    };
    auto vazio = [&](const char* c) { return cds.value(QLatin1String(c)).toStringOrEmpty().trimmed().isEmpty(); };
    static const Regra regras[] = {
        {"DECR_DATACADASTRO", "Campo Data de Cadastro Obrigatório !!! ( Registro no Sistema )"},
        {"EMPRESA", "Campo Entidade Obrigatório!!!"},
        {"DECR_NUMERO", "Campo Numero do Decreto Obrigatório!!!"},
        {"DECR_ANO", "Campo Ano do Decreto Obrigatório!!!"},
        // every decree, whatever its sphere
        {"DECR_VEICCOMUNICACAO", "Local de Publicação Obrigatório!!!"},
        // this wording, though the field is the publication date
        {"DECR_DATAPUBLICACAO", "Campo Data de Aprovação Obrigatório!!!"},
        {"DECR_ALTERA", "Campo Altera Decreto (Sim/Não) Obrigatório!!!"},
    };
    for (const Regra& r : regras)
        if (vazio(r.campo))
            return FaltaCadastro{QString::fromUtf8(r.mensagem), QLatin1String(r.campo)};
    if (cds.value(QStringLiteral("DECR_ALTERA")).toStringOrEmpty().trimmed() == QLatin1String("S")) {
        static const Regra altera[] = {
            {"DECR_NUMEROALT", "Campo Decreto Alterado Obrigatório!!!"},
            {"DECR_ANOALT", "Campo Ano do Decreto Alterado Obrigatório!!!"},
            {"DECR_TIPO", "Campo Tipo de Alteração Obrigatório!!!"},
        };
        for (const Regra& r : altera)
            if (vazio(r.campo))
                return FaltaCadastro{QString::fromUtf8(r.mensagem), QLatin1String(r.campo)};
    }
    return std::nullopt;
}

QString NomeArquivoDecreto(const QString& anoDecreto, const QString& dataDecreto, const QString& numero)
{
    return NomeArquivoAto(QStringLiteral("DECR_"), anoDecreto, dataDecreto, numero);
}

std::optional<QString> VerificaDecretoAlterado(TFDConnection& conn, const QString& numeroAlt, const QString& anoAlt)
{
    if (anoAlt.trimmed().isEmpty())
        return std::nullopt;
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 CODIGO FROM ZOVEV_DECRETO WHERE DECR_NUMERO = :NUMERO AND DECR_ANO = :ANO"));
    q.setParam(QStringLiteral("NUMERO"), numeroAlt.trimmed());
    q.setParam(QStringLiteral("ANO"), anoAlt.trimmed());
    q.open();
    if (q.isEmpty())
        return QStringLiteral("Nº e Ano do Decreto não encontrado!");
    return std::nullopt;
}

int ImportarDecretos(TFDConnection& conn)
{
    if (CaixaMensagem(QStringLiteral("Confirma Importação dos Decretos realizados no Dadire ?"), MsgTipo::Confirmacao,
                      MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"), {}, 0, MsgResultado::Nao)
        != MsgResultado::Sim)
        return 0;

    // every table kept to the session's partition by the dataset layer
    QList<fb::Value> params;
    TFDQuery cli(&conn);
    cli.setSQL(QStringLiteral("SELECT FIRST 1 MEXER, ZOVEV_NIVELDETALHA FROM CADCLI"));
    cli.open();
    const QString exercicio = cli.isEmpty() ? QString() : cli.row(0).value(0).toStringOrEmpty().trimmed();
    const bool porModalidade = !cli.isEmpty() && cli.row(0).value(1).toStringOrEmpty().trimmed() == QLatin1String("M");

    // the budget law's parameters of the partition fill what the decree lacks
    auto paramorc = [&](const QString& expr) -> QString {
        return QStringLiteral("(SELECT FIRST 1 ") + expr + QStringLiteral(" FROM PARAMORC P)");
    };
    // built one piece after another: the bound values follow the text's order
    QString sql = QStringLiteral("SELECT DISTINCT A.DECRETO, C.EMPRESA, A.DECRETONUM AS DECR_NUMERO, "
                                 "EXTRACT(YEAR FROM A.DTLAN) AS ANODECRETO, COALESCE(A.LEI, ");
    sql += paramorc(QStringLiteral("P.LEI"));
    sql += QStringLiteral(") AS LEI_NUMERO, COALESCE(EXTRACT(YEAR FROM A.DTLEI), ");
    sql += paramorc(QStringLiteral("EXTRACT(YEAR FROM P.DTLEI)"));
    sql += QStringLiteral(") AS ANOLEI, A.DTLAN AS DECR_DATA, A.DATAPUB AS DTPUBLICACAO, COALESCE(A.VEICPUB, ");
    sql += paramorc(QStringLiteral("CAST(SUBSTRING(P.LOCAL_PUBLICACAO FROM 1 FOR 255) AS VARCHAR(255))"));
    sql += QStringLiteral(") AS DECR_VEICCOMUNICACAO FROM CADDECRETO A INNER JOIN DESALD B ON B.DECRETO = A.DECRETO");
    sql += QStringLiteral(" INNER JOIN DESDIS C ON C.FICHA = B.FICHA");
    sql += QStringLiteral(" LEFT JOIN ZOVEV_DECRETO D ON D.DECRETO = A.DECRETO");
    sql += QStringLiteral(" WHERE EXTRACT(YEAR FROM A.DTLAN) = ? AND D.DECRETO IS NULL");
    params << fb::Value(exercicio.toInt());
    if (porModalidade)
        sql += QStringLiteral(" AND CAST(SUBSTRING(B.TIPO_MS FROM 1 FOR 2) AS VARCHAR(2)) IN ('1-', '2-', '3-', '4-')");
    // the first row of a decree of several entities is the lowest entity of its date
    sql += QStringLiteral(" ORDER BY 7, 2");

    const QList<QList<fb::Value>> linhas = LinhasConsulta(conn, sql, params);
    if (linhas.isEmpty()) {
        MostraCaixa(QStringLiteral("Não há registros para importar!!!"), QStringLiteral("Informação"), MsgTipo::Informacao);
        return 0;
    }

    TFDQuery qr(&conn);
    qr.setSQL(QStringLiteral("SELECT * FROM ZOVEV_DECRETO WHERE CODIGO = :CODIGO"));
    TClientDataSet cds(QStringLiteral("CdsDecreto"));
    cds.setProvider(&qr);
    cds.setParam(QStringLiteral("CODIGO"), fb::Value(-1));
    cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("CODIGO"), fb::Value(0)); };
    cds.open();
    QSet<QString> tomados;
    int n = 0;
    for (const auto& r : std::as_const(linhas)) {
        const QString decreto = r.value(0).toStringOrEmpty().trimmed();
        if (tomados.contains(decreto))
            continue;
        tomados.insert(decreto);
        cds.append();
        cds.setValue(QStringLiteral("EMPRESA"), r.value(1));
        cds.setValue(QStringLiteral("DECR_NUMERO"), r.value(2));
        cds.setValue(QStringLiteral("DECR_ANO"), r.value(3));
        cds.setValue(QStringLiteral("LEI_NUMERO"), r.value(4));
        cds.setValue(QStringLiteral("LEI_ANO"), r.value(5));
        cds.setValue(QStringLiteral("DECR_DATAPUBLICACAO"), r.value(7));
        cds.setValue(QStringLiteral("DECR_VEICCOMUNICACAO"), r.value(8));
        cds.setValue(QStringLiteral("DECR_DATA"), r.value(6));
        cds.setValue(QStringLiteral("DECR_DATACADASTRO"), r.value(6));
        cds.setValue(QStringLiteral("DECR_ALTERA"), QStringLiteral("N"));
        cds.setValue(QStringLiteral("DECRETO"), r.value(0));
        cds.post();
        ++n;
    }
    if (!AplicaPendentes(conn, cds)) {
        MensagemOK(QStringLiteral("Erro ao Efetuar a Importação!!!"), MsgTipo::Erro);
        return 0;
    }
    MensagemOK(QStringLiteral("Importação Efetuada de %1 Decretos !").arg(n), MsgTipo::Personalizado);
    return n;
}

ResultadoPublicacao PublicarDecreto(TFDConnection& conn, const TClientDataSet& cds, const QString& resumo,
                                    const QString& usuario, const BaixaArquivo& baixa)
{
    const AtoPublicacao ato
        = AtoDoRegistro(cds, QStringLiteral("DECRETO"), QStringLiteral("DECR_NUMERO"), QStringLiteral("DECR_ANO"),
                        resumo.left(200), QStringLiteral("DECR_DATAPUBLICACAO"), usuario);
    return PublicaAto(conn, ato, baixa, QString());
}

} // namespace orvek::entry
