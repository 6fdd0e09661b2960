#include "entry/acts/conselho.h"
#include "entry/acts/aplicacao.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

namespace orvek::entry {

using namespace orvek::app;

int ProximoCodigoConselho(TFDConnection& conn)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM ZOVEV_CONSMUNIC"));
    q.open();
    const int maior = q.isEmpty() ? 0 : q.row(0).value(0).toInt();
    return maior > 0 ? maior + 1 : 1;
}

QHash<QString, QString> TiposConselho(const QString& pastaAplic)
{
    return TabelaTribunal(pastaAplic, QStringLiteral("TIPO_CONSELHO_MUNICIPAL.XML"), QStringLiteral("TCMUNIC_CODIGO"),
                          QStringLiteral("TCMUNIC_DESCRICAO"));
}

QString RotuloConselho(TFDConnection& conn, const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 TIPO_CONSELHO, NATUREZA, DATAINICIO FROM ZOVEV_CONSMUNIC WHERE CODIGO = :CODIGO"));
    q.setParam(QStringLiteral("CODIGO"), fb::Value(n));
    q.open();
    if (q.isEmpty())
        return QString();
    const auto& r = q.row(0);
    const QDate inicio = r.value(2).isNull() ? QDate() : r.value(2).toDate();
    return QStringLiteral("Tipo Conselho: ") + r.value(0).toStringOrEmpty().trimmed() + QStringLiteral(" - Natureza: ")
        + r.value(1).toStringOrEmpty().trimmed() + QStringLiteral(" - Data Inicio: ")
        + (inicio.isValid() ? inicio.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

QString NormalizaDocumentoMembro(const QString& texto)
{
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    const QString numero = barra < 0 ? QString() : texto.left(barra);
    const QString ano = barra < 0 ? texto : texto.mid(barra + 1);
    return numero.rightJustified(11, QLatin1Char('0')) + QLatin1Char('/') + ano.rightJustified(4, QLatin1Char('0'));
}

QString SqlFiltroMembros(const FiltroMembros& f, QHash<QString, fb::Value>* params)
{
    QStringList condicoes;
    auto numeroOuTexto = [](const QString& t) {
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok ? fb::Value(n) : fb::Value(t);
    };
    if (!f.empresa.trimmed().isEmpty()) {
        condicoes << QStringLiteral("EMPRESA = :EMPRESA");
        params->insert(QStringLiteral("EMPRESA"), numeroOuTexto(f.empresa.trimmed()));
    }
    if (!f.conselho.trimmed().isEmpty()) {
        condicoes << QStringLiteral("COD_CONSELHO = :COD_CONSELHO");
        params->insert(QStringLiteral("COD_CONSELHO"), numeroOuTexto(f.conselho.trimmed()));
    }
    if (!f.cpf.trimmed().isEmpty()) {
        condicoes << QStringLiteral("CPF = :CPF");
        params->insert(QStringLiteral("CPF"), fb::Value(f.cpf.trimmed()));
    }
    if (!f.tipoMembro.isEmpty()) {
        condicoes << QStringLiteral("TIPO_MEMBRO = :TIPO_MEMBRO");
        params->insert(QStringLiteral("TIPO_MEMBRO"), fb::Value(f.tipoMembro));
    }
    if (!f.nome.isEmpty()) {
        condicoes << QStringLiteral("UPPER(NOME) CONTAINING :NOME");
        params->insert(QStringLiteral("NOME"), fb::Value(f.nome.toUpper()));
    }
    QString sql = QStringLiteral("SELECT EMPRESA, COD_CONSELHO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO FROM ZOVEV_CONSMEMBRO");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" and "));
    return sql;
}

bool PessoaCadastrada(TFDConnection& conn, const QString& insmf)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 1 FROM DESFOR WHERE INSMF = :INSMF"));
    q.setParam(QStringLiteral("INSMF"), fb::Value(insmf));
    q.open();
    return !q.isEmpty();
}

int ProximaSequenciaReuniao(TFDConnection& conn, const QString& empresa, const QString& conselho, const QDate& data, int semDados,
                            bool semNumeroContaUm)
{
    bool okEmpresa = false, okConselho = false;
    const int e = empresa.trimmed().toInt(&okEmpresa);
    const int c = conselho.trimmed().toInt(&okConselho);
    if (!okEmpresa || !okConselho || !data.isValid())
        return semDados;
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT MAX(") + (semNumeroContaUm ? QStringLiteral("COALESCE(NUMSEQUENCIAL, 1)") : QStringLiteral("NUMSEQUENCIAL"))
             + QStringLiteral(") FROM ZOVEV_CONSREUNIAO "
                              "WHERE EMPRESA = :EMPRESA AND COD_CONSELHO = :COD_CONSELHO AND DATAREUNIAO = :DATAREUNIAO"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(e));
    q.setParam(QStringLiteral("COD_CONSELHO"), fb::Value(c));
    q.setParam(QStringLiteral("DATAREUNIAO"), fb::Value(data));
    q.open();
    const fb::Value maior = q.isEmpty() ? fb::Value() : q.row(0).value(0);
    return maior.isNull() ? 1 : maior.toInt() + 1;
}

} // namespace orvek::entry
