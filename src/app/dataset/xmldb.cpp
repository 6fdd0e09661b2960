/*
 * Keeps client datasets as packets in XMLFORFILES rows, and builds the report-signature check on
 * top of that store. Saving, loading and the existence test share one internal dataset, m_cds,
 * which openFor points at a single stored name through the query's :NOME. Names pass through
 * nomeArquivo first, so the same file name in two folders means the same row. What a caller passes
 * in is a separate dataset, filled from the packet bytes or turned into them.
 */
#include "app/dataset/xmldb.h"

#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"
#include "app/shared/erros.h"

#include <QDir>
#include <QFileInfo>

namespace orvek::app {

XmlDb::XmlDb(TFDConnection* conn) : m_conn(conn), m_query(conn), m_cds(QStringLiteral("cdsXML_DB"))
{
    m_query.setSQL(QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO = :NOME"));
    ProviderOptions o;
    // The key alone locates the row on an update, so the old packet bytes are not part of its
    // condition.
    o.updateMode = UpdateMode::WhereKeyOnly;
    o.quoteIdentifiers = false;
    // m_cds keeps a pointer to m_query; the member order in the class builds the query before the
    // dataset and destroys it after.
    m_cds.setProvider(&m_query, o);
}

QString XmlDb::nomeArquivo(const QString& arquivo)
{
    QString n = arquivo.trimmed();
    // QFileInfo takes a backslash as a separator only on Windows, so it is turned round first: "
    // D:\Zeva\config.xml " becomes CONFIG.XML everywhere.
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(n).fileName().toUpper();
}

void XmlDb::openFor(const QString& nome)
{
    m_cds.close();
    m_cds.setParam(QStringLiteral("NOME"), fb::Value(nome));
    m_cds.open();
}

bool XmlDb::XML_DB_EXISTE(const QString& arquivo)
{
    openFor(nomeArquivo(arquivo));
    // A row whose name is null or empty counts as absent. The value is read before the close drops
    // the row.
    const bool existe = !m_cds.isEmpty() && !m_cds.value(QStringLiteral("NOMEARQUIVO")).toStringOrEmpty().isEmpty();
    m_cds.close();
    return existe;
}

int XmlDb::SAVE_XML_DB(TClientDataSet& cds, const QString& arquivo)
{
    // A closed dataset is skipped as well. The 0 is the same as after a successful save, and a
    // packet already stored under the name stays as it was.
    if (!cds.active() || cds.recordCount() == 0)
        return 0;
    const QString nome = nomeArquivo(arquivo);
    // This changes the caller's dataset and is not put back: a caller that needs the file name
    // sets it again.
    cds.setFileName(QString());
    // A pending edit or insert is posted first, so that it goes into the packet.
    if (cds.state() != DsState::Browse)
        cds.post();
    cds.mergeChangeLog();
    const QByteArray bytes = writePacket(cds.toPacket(), PacketForm::Plain);

    openFor(nome);
    // One row per name: a new name is appended, a known one has its packet replaced. NOMEARQUIVO
    // is set only on the append, since the row found already matched it.
    if (m_cds.isEmpty()) {
        m_cds.append();
        m_cds.setValue(QStringLiteral("NOMEARQUIVO"), fb::Value(nome));
    } else {
        m_cds.edit();
    }
    m_cds.setValue(QStringLiteral("ARQUIVO"), fb::Value(bytes));
    m_cds.post();

    const ResultadoGravacao r = Grava(*m_conn, {&m_cds});
    // Grava hands an exception back instead of throwing it, which lets the shared dataset be
    // closed before it is passed on.
    m_cds.close();
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    return r.erros;
}

void XmlDb::LOAD_XML_DB(TClientDataSet& cds, const QString& arquivo)
{
    const QString nome = nomeArquivo(arquivo);
    openFor(nome);
    if (m_cds.isEmpty()) {
        m_cds.close();
        return;
    }
    const fb::Value v = m_cds.value(QStringLiteral("ARQUIVO"));
    // The bytes are taken out before the close. A null ARQUIVO reaches readPacket as an empty
    // array.
    const QByteArray bytes = v.isNull() ? QByteArray() : v.toBytes();
    m_cds.close();
    cds.setFileName(QString());
    cds.loadFromPacket(readPacket(bytes, nome));
}

void copia_dataset(TClientDataSet& orig, TClientDataSet& dest)
{
    dest.first();
    if (orig.recNo() < 0)
        return;
    // Rows are read by index, so orig's cursor does not move. With the cursor on row 2 of 5, rows
    // 2, 3 and 4 are copied; a caller that wants them all calls first() before.
    for (int r = orig.recNo(); r < orig.recordCount(); ++r) {
        dest.append();
        for (int i = 0; i < orig.fieldCount(); ++i) {
            const int j = dest.fieldIndex(orig.field(i).name);
            if (j < 0 || dest.field(j).kind != DsFieldKind::Data)
                continue;
            const fb::Value v = orig.valueAt(r, i);
            // Null and empty values are left out, so the field keeps what append gave it.
            if (!v.isNull() && !v.toString().isEmpty())
                dest.setValue(j, v);
        }
        dest.post();
    }
}

QList<DsField> camposAssinatura(bool comCodlo)
{
    auto text = [](const char* n, int size) {
        DsField f;
        f.name = QString::fromLatin1(n);
        f.type = fb::SqlType::VarChar;
        f.size = size;
        return f;
    };
    auto boolean = [](const char* n) {
        DsField f;
        f.name = QString::fromLatin1(n);
        f.type = fb::SqlType::Boolean;
        return f;
    };
    auto integer = [](const char* n) {
        DsField f;
        f.name = QString::fromLatin1(n);
        f.type = fb::SqlType::Integer;
        return f;
    };
    QList<DsField> f{text("COD_EMPRESA", 6)};
    // Four fields for each side, in this order: 1 + 3 * 4 + 3 gives 16 fields, or 17 with CODLO.
    for (const char* lado : {"ESQUERDA", "CENTRO", "DIREITA"}) {
        const QByteArray l(lado);
        f << boolean(QByteArray("FAZ_" + l).constData()) << text(QByteArray("NOME_" + l).constData(), 200)
          << text(QByteArray("CARGO_" + l).constData(), 200) << text(QByteArray("CPF_" + l).constData(), 20);
    }
    f << integer("TIPO_ESQUERDA") << integer("TIPO_CENTRO") << integer("TIPO_DIREITA");
    if (comCodlo)
        f << text("CODLO", 6);
    return f;
}

bool VerificaAssinatura(XmlDb& store, TClientDataSet& cdsAssinatura, const QString& codEmp, const QString& pastaD,
                        const std::function<bool(const QString&, const QString&)>& pergunta)
{
    // pastaD is joined as it is and must end in a separator: "D:/ZEVA" would give the stored name
    // ZEVAASSINATURA_RELATORIO.XML.
    const QString nome = pastaD + QStringLiteral("ASSINATURA_RELATORIO.XML");
    if (store.XML_DB_EXISTE(nome)) {
        store.LOAD_XML_DB(cdsAssinatura, nome);
        if (cdsAssinatura.fieldIndex(QStringLiteral("CODLO")) < 0) {
            // an older packet: carried over to the form with CODLO and stored again
            TClientDataSet antigo(QStringLiteral("CDSASSINATURAold"));
            store.LOAD_XML_DB(antigo, nome);
            TClientDataSet nova(QStringLiteral("cdsassinaturaNova"));
            nova.createDataSet(camposAssinatura(true));
            antigo.first();
            copia_dataset(antigo, nova);
            store.SAVE_XML_DB(nova, nome);
            store.LOAD_XML_DB(cdsAssinatura, nome);
            // The copy has no CODLO values to carry over. The caller is sent to the signature
            // screen without the question, and no filter has been set yet.
            return false;
        }
    } else {
        cdsAssinatura.createDataSet(camposAssinatura(true));
        cdsAssinatura.setFileName(nome);
        store.SAVE_XML_DB(cdsAssinatura, nome); // stores nothing for an empty dataset
        cdsAssinatura.setFileName(nome);
    }
    QString digitos;
    for (QChar c : codEmp)
        if (c.isDigit())
            digitos += c;
    // The number drops leading zeros: "01-07" gives "0107" and then "107", and a code without
    // digits gives "0". COD_EMPRESA is only trimmed, so a row matches when it is stored without
    // leading zeros.
    const QString codigo = QString::number(digitos.rightJustified(4, QLatin1Char('0')).toLongLong());
    // codigo is captured by copy because the filter stays on the dataset after this function
    // returns.
    cdsAssinatura.setFilter([codigo](const DsRowView& r) {
        return r.value(QStringLiteral("COD_EMPRESA")).toStringOrEmpty().trimmed() == codigo;
    });
    cdsAssinatura.setFiltered(true);
    if (cdsAssinatura.recordCount() > 0)
        return true;
    const QString texto = QStringLiteral("Relatório sem Assinatura definida para a Entidade: \"") + codEmp
                          + QStringLiteral("\" ") + QStringLiteral("\r")
                          + QStringLiteral("Deseja definir as assinaturas agora?") + QStringLiteral("\r\r")
                          + QStringLiteral("Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.");
    // The answer is turned round: Yes returns false, which opens the signature screen, and No
    // returns true, which prints without signatures.
    return !pergunta(QStringLiteral("Definir Assinaturas?"), texto);
}

} // namespace orvek::app
