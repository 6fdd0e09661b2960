/*
 * Reads and writes one entity's signature row, three blocks of texts, in a packet shared by all
 * entities. Both directions build the column names from a prefix and the suffix of the side, so a
 * block's index decides its columns. Storing works on a freshly loaded copy inside the
 * transaction: lock, load, bring to the current form, change one row, save. The caller's data set
 * is refreshed from that copy after the save has gone through.
 */
#include "annexes/assinaturas.h"

#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/xmldb.h"

namespace orvek::anexos {

using app::TClientDataSet;

const char* SufixoLado(int lado)
{
    static const char* const s[] = {"ESQUERDA", "CENTRO", "DIREITA"};
    // An index outside 0 to 2 gives an empty suffix instead of reading past the array.
    return lado >= 0 && lado < kLadosAssinatura ? s[lado] : "";
}

QStringList PapeisAssinatura()
{
    // The position in this list is what a block stores in tipo and what ColunasDoPapel switches
    // on, so a role moved here must move there too, and rows already stored would point to another
    // role.
    return {QString(),
            QStringLiteral("AUTORIDADE"),
            QStringLiteral("CONTADOR"),
            QStringLiteral("TESOUREIRO"),
            QStringLiteral("AUTORIZADOR DE DESPESA"),
            QStringLiteral("SECRETÁRIO DE FINANÇAS")};
}

ColunasPapel ColunasDoPapel(int papel)
{
    switch (papel) {
    case 1:
        return {QStringLiteral("NOME_AUTORID"), QStringLiteral("CARGO_AUTORID"), QStringLiteral("CPF_AUTORID")};
    case 2:
        return {QStringLiteral("NOME_CONT"), QStringLiteral("CARGO_CONTADOR"), QStringLiteral("CPF_CONT")};
    case 3:
        return {QStringLiteral("NOME_TESOU"), QStringLiteral("CARGO_TESOU"), QStringLiteral("CPF_TESOU")};
    case 4:
        return {QStringLiteral("NOME_ORDENA"), QStringLiteral("CARGO_ORDENA"), QStringLiteral("CPF_ORDENA")};
    case 5:
        return {QStringLiteral("NOME_FINAN"), QStringLiteral("CARGO_FINAN"), QStringLiteral("CPF_FINAN")};
    default:
        return {};
    }
}

QString CodigoEmpresaAssinatura(const QString& codigo)
{
    QString digitos;
    for (QChar c : codigo)
        if (c.isDigit())
            digitos += c;
    return QString::number(digitos.isEmpty() ? 0 : digitos.toLongLong());
}

QString NomePacoteAssinatura(const QString& pastaD)
{
    // Nothing is put between the two parts, so pastaD must already end with its separator.
    return pastaD + QStringLiteral("ASSINATURA_RELATORIO.XML");
}

bool LeAssinaturaEntidade(TClientDataSet& cds, const QString& codEmpresa, LinhaAssinatura& linha)
{
    // On false, linha is left as it was. On success the data set stays positioned on the entity's
    // row, which the reads below depend on.
    if (!cds.active() || !cds.locate(QStringLiteral("COD_EMPRESA"), fb::Value(codEmpresa)))
        return false;
    linha.codEmpresa = codEmpresa;
    for (int l = 0; l < kLadosAssinatura; ++l) {
        const QString s = QString::fromLatin1(SufixoLado(l));
        BlocoAssinatura& b = linha.blocos[l];
        // A null flag is read as not signing, although a new BlocoAssinatura starts with faz true.
        const fb::Value faz = cds.value(QStringLiteral("FAZ_") + s);
        b.faz = faz.isNull() ? false : faz.toBool();
        b.nome = cds.value(QStringLiteral("NOME_") + s).toStringOrEmpty();
        b.cargo = cds.value(QStringLiteral("CARGO_") + s).toStringOrEmpty();
        b.cpf = cds.value(QStringLiteral("CPF_") + s).toStringOrEmpty();
        const fb::Value tipo = cds.value(QStringLiteral("TIPO_") + s);
        b.tipo = tipo.isNull() ? -1 : tipo.toInt();
    }
    return true;
}

int GravaAssinaturaEntidade(app::TFDConnection& conexao, const QString& pathAss, const LinhaAssinatura& linha,
                            TClientDataSet* memoria)
{
    const QString nome = app::XmlDb::nomeArquivo(pathAss);
    // Declared outside the transaction's callback because its content is still needed afterwards
    // to refresh memoria.
    TClientDataSet atual(QStringLiteral("cdsAssinaturaGravar"));
    int erros = 0;
    const app::ResultadoGravacao r = app::Grava(
        conexao, {}, {.antes = [&](orvek::app::UnidadeTrabalho& u) {
            // the row stays locked until the store ends: two workstations confirming at once take
            // turns, and each one changes the packet the other left
            u.valor(QStringLiteral("SELECT NOMEARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ? WITH LOCK"), {fb::Value(nome)});
            // Loading has to follow the lock; a packet read earlier could lack a row that another
            // workstation was just saving, and storing it would lose that row.
            app::XmlDb store(&conexao);
            if (store.XML_DB_EXISTE(pathAss))
                store.LOAD_XML_DB(atual, pathAss);
            // The CODLO column marks the current form. Rows of an older packet are copied into the
            // new structure before the edit, so the other entities keep their signatures.
            if (!atual.active() || atual.fieldIndex(QStringLiteral("CODLO")) < 0) {
                // nothing stored yet, or an older packet: written in the current form
                TClientDataSet nova(QStringLiteral("cdsassinaturaNova"));
                nova.createDataSet(app::camposAssinatura(true));
                if (atual.active()) {
                    atual.first();
                    app::copia_dataset(atual, nova);
                }
                atual.close();
                atual.loadFromPacket(nova.toPacket());
            }
            // Editing the row found, and appending when there is none, keeps one row per entity.
            if (atual.locate(QStringLiteral("COD_EMPRESA"), fb::Value(linha.codEmpresa)))
                atual.edit();
            else
                atual.append();
            atual.setValue(QStringLiteral("COD_EMPRESA"), fb::Value(linha.codEmpresa));
            for (int l = 0; l < kLadosAssinatura; ++l) {
                const QString s = QString::fromLatin1(SufixoLado(l));
                const BlocoAssinatura& b = linha.blocos[l];
                atual.setValue(QStringLiteral("FAZ_") + s, fb::Value(b.faz));
                atual.setValue(QStringLiteral("NOME_") + s, fb::Value(b.nome));
                atual.setValue(QStringLiteral("CARGO_") + s, fb::Value(b.cargo));
                atual.setValue(QStringLiteral("CPF_") + s, fb::Value(b.cpf));
                atual.setValue(QStringLiteral("TIPO_") + s, fb::Value(b.tipo));
            }
            atual.post();
            erros = store.SAVE_XML_DB(atual, pathAss);
            // A refused row makes the callback return false, which gives up the transaction.
            return erros == 0;
        }});
    // An exception raised before the save leaves erros at 0, which would read as success, so it is
    // passed on before erros is looked at.
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    if (erros == 0 && memoria) {
        // memoria takes the whole packet, other entities' rows included. Its filter is switched
        // off so that it does not hide part of what is loaded.
        memoria->setFileName(QString());
        memoria->close();
        memoria->setFiltered(false);
        memoria->loadFromPacket(atual.toPacket());
    }
    return erros;
}

} // namespace orvek::anexos
