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
    q.setTodasParticoes(EntreParticoes::CodigoUnico); // the code is unique over every partition
    q.open();
    const int maior = q.isEmpty() ? 0 : q.row(0).value(0).toInt();
    return maior > 0 ? maior + 1 : 1;
}

QHash<QString, QString> TiposConselho(const QString& pastaAplic)
{
    return TabelaTribunal(pastaAplic, QStringLiteral("TIPO_CONSELHO_MUNICIPAL.XML"), QStringLiteral("TCMUNIC_CODIGO"),
                          QStringLiteral("TCMUNIC_DESCRICAO"));
}

QString CodigoTipoConselho(const QString& tipo)
{
    return tipo.trimmed().left(2);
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

int ProximaSequenciaReuniao(TFDConnection& conn, const QString& empresa, const QString& conselho, const QDate& data,
                            int semDados, bool semNumeroContaUm)
{
    bool okEmpresa = false, okConselho = false;
    const int e = empresa.trimmed().toInt(&okEmpresa);
    const int c = conselho.trimmed().toInt(&okConselho);
    if (!okEmpresa || !okConselho || !data.isValid())
        return semDados;
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT MAX(")
             + (semNumeroContaUm ? QStringLiteral("COALESCE(NUMSEQUENCIAL, 1)") : QStringLiteral("NUMSEQUENCIAL"))
             + QStringLiteral(") FROM ZOVEV_CONSREUNIAO "
                              "WHERE EMPRESA = :EMPRESA AND COD_CONSELHO = :COD_CONSELHO AND DATAREUNIAO = :DATAREUNIAO"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(e));
    q.setParam(QStringLiteral("COD_CONSELHO"), fb::Value(c));
    q.setParam(QStringLiteral("DATAREUNIAO"), fb::Value(data));
    q.open();
    const fb::Value maior = q.isEmpty() ? fb::Value() : q.row(0).value(0);
    return maior.isNull() ? 1 : maior.toInt() + 1;
}

QStringList TiposMembro()
{
    return {QStringLiteral("1-Membro Designado"), QStringLiteral("2-Membro Representante"), QStringLiteral("3-Presidente")};
}

QStringList TiposDocumentoMembro()
{
    return {QStringLiteral("1-Decreto"), QStringLiteral("2-Portaria"), QStringLiteral("3- Ata de Reunião")};
}

QStringList TiposReuniao()
{
    return {QStringLiteral("1-Extraordinária"), QStringLiteral("2-Ordinárias")};
}

bool CpfVazio(const QString& texto)
{
    for (const QChar c : texto)
        if (c.isDigit())
            return false;
    return true;
}

std::optional<FalhaCampo> VerificaMembro(const TClientDataSet& c, TFDConnection& conn, bool naoServidorNaLista)
{
    auto texto = [&c](const char* campo) { return c.value(QLatin1String(campo)).toStringOrEmpty().trimmed(); };
    auto falha = [](const char* t, const char* campo, MsgTipo tipo = MsgTipo::Aviso) {
        return std::optional<FalhaCampo>(FalhaCampo{QString::fromUtf8(t), QLatin1String(campo), tipo});
    };
    if (texto("SERVIDOR") == QLatin1String("2") && CpfVazio(texto("CPF")))
        return falha("Campo CPF Obrigatório!!!", "CPF");
    if (texto("NOME").isEmpty())
        return falha("Campo Nome Obrigatório!!!", "NOME");
    if (texto("TIPO_MEMBRO").isEmpty())
        return falha("Campo Tipo de Membro Obrigatório!!!", "TIPO_MEMBRO");
    const fb::Value fim = c.value(QStringLiteral("DATAVIGENCIA"));
    if (fim.isNull())
        return falha("Campo Data de Vigência Final Obrigatório!!!", "DATAVIGENCIA");
    const fb::Value inicio = c.value(QStringLiteral("DATAVIGENCIAINICIO"));
    if (!inicio.isNull() && inicio.toDate() > fim.toDate())
        return falha("Período de Vigência Inválido !", "DATAVIGENCIAINICIO");
    if (texto("REPRESENTATIVIDADE").isEmpty())
        return falha("Campo Representatividade Obrigatório!!!", "REPRESENTATIVIDADE");
    if (texto("TIPODOCUMENTO").isEmpty())
        return falha("Campo Tipo de Documento Obrigatório!!!", "TIPODOCUMENTO");
    if (c.value(QStringLiteral("DATADOCUMENTO")).isNull())
        return falha("Campo Data do Documento Obrigatório!!!", "DATADOCUMENTO");
    // the person is looked up by the CPF as typed, mask characters included
    const QString cpf = c.value(QStringLiteral("CPF")).toStringOrEmpty();
    if (naoServidorNaLista && !cpf.trimmed().isEmpty() && !PessoaCadastrada(conn, cpf))
        return falha("Pessoa Não Cadastrada !!!", "CPF", MsgTipo::Informacao);
    return std::nullopt;
}

QString NomeArquivoConselho(const QString& prefixo, const QString& dataTexto, const QString& sequencia)
{
    const QString ano = dataTexto.mid(6, 4).trimmed();
    const QString mes = dataTexto.mid(3, 2).trimmed();
    const QString seq = sequencia.trimmed();
    return prefixo + (ano.isEmpty() ? QStringLiteral("0000") : ano.rightJustified(4, QLatin1Char('0')))
           + (mes.isEmpty() ? QStringLiteral("00") : mes.rightJustified(2, QLatin1Char('0'))) + QStringLiteral("_")
           + (seq.isEmpty() ? QStringLiteral("00000") : seq.rightJustified(5, QLatin1Char('0'))) + QStringLiteral(".PDF");
}

OrigemNomePdf OrigemNomeReuniao(const fb::Value& empresa)
{
    return {QStringLiteral("ZOVEV_CONSREUNIAO"),
            QStringLiteral("PK_ZOVEV_CONSREUNIAO"),
            {QStringLiteral("NOME_ARQDIGITAL_TCE")},
            {{QStringLiteral("EMPRESA"), empresa}},
            QStringLiteral("outra reunião de conselho desta entidade")};
}

OrigemNomePdf OrigemNomeMembro(const fb::Value& empresa)
{
    return {QStringLiteral("ZOVEV_CONSMEMBRO"),
            QStringLiteral("PK_ZOVEV_CONSMEMBRO"),
            {QStringLiteral("NOMEARQPDFMEMBRO"), QStringLiteral("NOMEARQPDFCERTIFICADO")},
            {{QStringLiteral("EMPRESA"), empresa}},
            QStringLiteral("outro documento de membro de conselho desta entidade")};
}

QString NomeArquivoConselhoLivre(TFDConnection& conn, const OrigemNomePdf& origem, const fb::Value& chavePropria,
                                 const QString& prefixo, const QString& dataTexto, const QString& sequencia,
                                 const QString& outroNome)
{
    const QString nome = NomeArquivoConselho(prefixo, dataTexto, sequencia);
    bool numero = false;
    const int preferido = sequencia.trimmed().isEmpty() ? 0 : sequencia.trimmed().toInt(&numero);
    // prefix, year and month: "RCMUNIC_202603_"
    const QString mes = nome.left(prefixo.size() + 7);
    if ((!numero && !sequencia.trimmed().isEmpty()) || !nome.endsWith(QLatin1String(".PDF")))
        return nome;
    QSet<QString> usados = NomesPdfUsados(conn, origem, chavePropria);
    if (!outroNome.trimmed().isEmpty())
        usados.insert(outroNome.trimmed().toUpper());
    return NomePdfLivre(mes, preferido, usados);
}

bool ReuniaoDuplicada(TFDConnection& conn, int empresa, int conselho, const QDate& data, int sequencia,
                      const fb::Value& chavePropria)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 1 FROM ZOVEV_CONSREUNIAO WHERE EMPRESA = :EMPRESA AND COD_CONSELHO = :COD_CONSELHO "
                            "AND DATAREUNIAO = :DATAREUNIAO AND NUMSEQUENCIAL = :NUMSEQUENCIAL "
                            "AND PK_ZOVEV_CONSREUNIAO <> :PK"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(empresa));
    q.setParam(QStringLiteral("COD_CONSELHO"), fb::Value(conselho));
    q.setParam(QStringLiteral("DATAREUNIAO"), fb::Value(data));
    q.setParam(QStringLiteral("NUMSEQUENCIAL"), fb::Value(sequencia));
    // a new row's key is the dataset's temporary one, which names no stored meeting
    q.setParam(QStringLiteral("PK"), fb::Value(chavePropria.isNull() ? qint64(0) : chavePropria.toInt64()));
    q.open();
    return !q.isEmpty();
}

} // namespace orvek::entry
