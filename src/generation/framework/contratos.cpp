/*
 * Works out the contract, agreement, amendment and lot numbers of a generated file, finds bid
 * situations, and copies contract documents to the output folder under sequence names. For
 * amendments, the Sql... functions put key columns into a file's general query, TAditivosVigentes
 * loads the amendments beforehand, and its lookups match the current row by those columns; the
 * result goes to the FormatarNumero... functions, which fill fields of m.Arquivo(). For documents,
 * DescricaoComDocumentos wraps the writing of a file in a transaction, and TExportacaoDocumentos
 * stores names, advances the counter and writes the copies, undoing the copies on failure.
 */
#include "generation/framework/contratos.h"
#include "generation/framework/documentosrtf.h"

#include "generation/framework/consultaunica.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "platform/gravacaoarquivo.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QMap>

#include <memory>
#include <optional>

namespace {

// Number parts are padded to this width before they are compared with it, so a blank, "0" and
// "000" all meet the same test.
const QString Zeros11 = QStringLiteral("00000000000");

// The part before the first "/" (of "0/0" when the text is blank).
QString parteAntesDaBarra(const QString& texto)
{
    // "123/2026" gives "123", and a text without a bar comes back whole. The "0/0" makes a blank
    // text give "0", which pads to the same zeros as a missing number.
    const QString t = EmBranco(texto) ? QStringLiteral("0/0") : texto;
    return t.section(QLatin1Char('/'), 0, 0);
}

// A number part counts as zero when it is made of zeros only. Letters or signs in
// it make it non-zero, so a comparison never fails on them, whatever its length.
bool valorZero(const QString& parte)
{
    // An empty part runs no turn of this loop and counts as zero too.
    for (const QChar c : parte)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// A column the general query does not have reads as an empty text, so files with different queries
// can share the formatting functions below.
QString texto(const TServicosEscrita& m, const QString& campo)
{
    return m.Geral().PossuiCampo(campo) ? m.Geral().Texto(campo) : QString();
}

// An amendment row X is in force in the reference month: launched not after it,
// closed not before it (year and month compared, as dates of the month's bounds).
QString emVigor(const QString& alias, QVariantList& parametros, int referencia)
{
    // The reference is year * 100 + month: 202602 gives 01.02.2026.
    const QDate inicio(referencia / 100, referencia % 100, 1);
    // The order follows the two question marks. For 202602 they get 01.03.2026 and 01.02.2026: a
    // launch on 28.02 still counts, and so does a closing on 01.02. A NULL date makes the
    // condition unknown, so the CASE around it gives 0. The caller must not place other parameters
    // ahead of these without adding them to the list first.
    parametros << inicio.addMonths(1) << inicio;
    return QStringLiteral("(%1.DTLAN < ? AND %1.DATAENCERRAMENTO >= ?)").arg(alias);
}

} // namespace

// Gives the month as one number, such as 202605 for May 2026. The initial load takes January
// whatever month the record holds, so the same record gives 202601 there.
int MesReferenciaAditivos(const TContextoRodada& rod)
{
    const int ano = rod.Ano();
    const int mes = rod.tipoCarga == TiposCarga::CargaInicial ? 1 : rod.Mes();
    return ano * 100 + mes;
}

namespace {

// These aliases are written into the SQL by the functions below and read back by Contrato() and
// Convenio(). Both sides have to use the same constants, or the lookup sees a missing column and
// takes the row for one without an amendment.
const QString ChaveContrato = QStringLiteral("ADITIVO_CT_CODIGO");
const QString AnoContrato = QStringLiteral("ADITIVO_CT_ANO");
const QString ChaveConvenio = QStringLiteral("ADITIVO_CV_CONVENIO");
const QString AnoConvenio = QStringLiteral("ADITIVO_CV_ANO");
const QString VencimentoConvenio = QStringLiteral("ADITIVO_CV_DTVENC");

// A missing column and a NULL value both come back as a null QVariant, so the lookups treat them
// alike.
QVariant valorDaLinha(const TServicosEscrita& m, const QString& campo)
{
    return m.Geral().PossuiCampo(campo) ? m.Geral().Valor(campo) : QVariant();
}

// "00000000000/" and the instrument's year: the principal instrument (no text when
// the year is missing, as the concatenation with NULL gives).
QString principal(const QVariant& ano)
{
    return ano.isNull() ? QString() : Zeros11 + QLatin1Char('/') + TextoDoValor(ano);
}

} // namespace

// The order by primary key fixes which row comes first when a code is repeated. CODIGO and DB must
// stay the first two columns, as the last argument counts them: 2 with the partition, 1 for the
// code alone.
void CarregarContratosPorCodigo(TServicosEscrita& m, TConsultaUnica& destino, bool porParticao)
{
    destino.Carregar(m.Base(),
                     QStringLiteral("SELECT CT.CODIGO, CT.DB, CT.CONTRATONUM, CT.ANO, CT.TIPOCO "
                                    "FROM CONTRATOS CT WHERE CT.CODIGO IS NOT NULL")
                         + m.Rodada().FiltraDB(QStringLiteral("CT")) + QStringLiteral(" ORDER BY CT.PK_CONTRATOS"),
                     {}, porParticao ? 2 : 1);
}

// The text ends in a comma and a blank, so it has to stand before another column of the select
// list. For "CT" it begins with "CT.CODIGO AS ADITIVO_CT_CODIGO".
QString SqlChaveAditivoContrato(const QString& ct)
{
    return QStringLiteral("%1.CODIGO AS %2, %1.ANO AS %3, ").arg(ct, ChaveContrato, AnoContrato);
}

// The due date travels with the key because Convenio() compares it with the amendment's closing
// date to find the nature.
QString SqlChaveAditivoConvenio(const QString& cv)
{
    return QStringLiteral("%1.CONVENIO AS %2, %1.ANO AS %3, %1.DTVENC AS %4, ")
        .arg(cv, ChaveConvenio, AnoConvenio, VencimentoConvenio);
}

// Gives the same three columns as SqlChaveAditivoConvenio, in the same order and with typed NULLs,
// so the two can meet in one union. The NULL key makes Convenio() answer with the principal
// instrument, for which the year is enough.
QString SqlChaveConvenioPrincipal(const QString& cv)
{
    return QStringLiteral("CAST(NULL AS INTEGER) AS %2, %1.ANO AS %3, CAST(NULL AS DATE) AS %4, ")
        .arg(cv, ChaveConvenio, AnoConvenio, VencimentoConvenio);
}

// Names the bare aliases and, unlike SqlChaveAditivoContrato, ends without a comma, so it can
// close a column list.
QString ColunasChaveAditivoContrato()
{
    return ChaveContrato + QStringLiteral(", ") + AnoContrato;
}

QString ColunasChaveAditivoConvenio()
{
    return ChaveConvenio + QStringLiteral(", ") + AnoConvenio + QStringLiteral(", ") + VencimentoConvenio;
}

// Fills one entry per contract code with the latest amendment in force in the reference month. It
// has to run before Contrato() is called, and a second call starts again from an empty table.
void TAditivosVigentes::CarregarContratos(TServicosEscrita& m)
{
    m_contratos.clear();
    QVariantList p;
    const QString vigor = emVigor(QStringLiteral("CA"), p, MesReferenciaAditivos(m.Rodada()));
    // Keyed by the contract row's own code, as the general query gives it: the match
    // is the database's, whatever blanks or case the codes carry. Only the run's
    // partition's amendments count, also for another partition's contract of that code.
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT CT.CODIGO, CASE WHEN ") + vigor
            + QStringLiteral(" THEN 1 ELSE 0 END AS VIGENTE, SUBSTRING(COALESCE(CA.TERMO, '') FROM 1 FOR 8) AS NUMERO, "
                             "COALESCE(CA.CODTCE, '') AS XML, CASE WHEN SUBSTRING(CA.TIPOHIST FROM 1 FOR 1) "
                             "IN ('2', '3', '4', '5', '6', '7') THEN SUBSTRING(CA.TIPOHIST FROM 1 FOR 1) ELSE '99' END "
                             "AS NATUREZA FROM CONTRATOS CT INNER JOIN CONTRATOSADITAMENTO CA ON CA.CONTRATO = CT.CODIGO")
            + m.Rodada().FiltraDB(QStringLiteral("CA"))
            + QStringLiteral(" ORDER BY CA.DTLAN DESC, CA.PK_CONTRATOSADITAMENTO DESC"),
        p);
    for (const QList<QVariant>& l : r.linhas) {
        // The entry is made before the row is known to be in force. Contrato() needs that to tell
        // a contract whose amendments are all out of force from one with no amendment.
        auto it = m_contratos.find(TextoDoValor(l.at(0)));
        if (it == m_contratos.end())
            it = m_contratos.insert(TextoDoValor(l.at(0)), {});
        // The rows come by launch date, latest first, and by highest key on the same date. The
        // first one in force therefore wins and later ones are passed over.
        if (it->vigente || l.at(1).toInt() != 1)
            continue;
        it->vigente = true;
        it->numero = TextoDoValor(l.at(2));
        it->xml = TextoDoValor(l.at(3));
        // The query has already reduced the type to its first character when that is 2 to 7, and
        // to "99" for anything else, NULL included.
        it->natureza = TextoDoValor(l.at(4));
    }
}

// Does for agreements what CarregarContratos does for contracts, but keyed by the agreement's
// number as an integer and without a join. It also works out, by the year's rule, whether the
// agreement counts as having no amendment.
void TAditivosVigentes::CarregarConvenios(TServicosEscrita& m)
{
    m_convenios.clear();
    QVariantList p;
    const QString vigor = emVigor(QStringLiteral("CVA"), p, MesReferenciaAditivos(m.Rodada()));
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT CVA.CONVENIO, CASE WHEN CVA.TERMO IS NULL THEN 0 ELSE 1 END AS COM_TERMO, "
                       "CVA.PK_CADCONVADITAMENTO, CASE WHEN ")
            + vigor
            + QStringLiteral(" THEN 1 ELSE 0 END AS VIGENTE, SUBSTRING(CVA.TERMO FROM 1 FOR 8) AS NUMERO, "
                             "CASE WHEN CVA.TIPOHIST IS NULL THEN 0 ELSE 1 END AS COM_TIPO, "
                             "SUBSTRING(CVA.TIPOHIST FROM 1 FOR 1) AS TIPO, "
                             "CASE WHEN CVA.VALOR <> 0 THEN 1 WHEN CVA.VALOR = 0 THEN 0 END AS COM_VALOR, "
                             "CVA.DATAENCERRAMENTO FROM CADCONVADITAMENTO CVA WHERE CVA.CONVENIO IS NOT NULL")
            + m.Rodada().FiltraDB(QStringLiteral("CVA"))
            + QStringLiteral(" ORDER BY CVA.DTLAN DESC, CVA.PK_CADCONVADITAMENTO DESC"),
        p);
    const TConvenioSemAditivo regra = m.Politica().convenioSemAditivo;
    for (const QList<QVariant>& l : r.linhas) {
        // Has to be asked before the next line, since operator[] creates the entry and the answer
        // would then be false for every row.
        const bool novo = !m_convenios.contains(l.at(0).toLongLong());
        AditivoConvenio& c = m_convenios[l.at(0).toLongLong()];
        const bool comTermo = l.at(1).toInt() == 1;
        const qint64 chave = l.at(2).toLongLong();
        // Under this rule a single row is enough, with or without a term, in force or not.
        if (regra == TConvenioSemAditivo::SemLinha) {
            c.semAditivos = false;
        } else if (regra == TConvenioSemAditivo::NenhumaLinhaComTermo) {
            // One row with a term turns the flag off for good. This works on a flag that starts as
            // true, since it can go from true to false but not back.
            c.semAditivos = c.semAditivos && !comTermo;
        } else if (novo || chave < c.primeiraChave) {
            // The rows come latest first: the first entered decides.
            c.primeiraChave = chave;
            // With keys 12 and 9 coming in that order, 12 decides at first as the entry is new,
            // then 9 replaces it because it is lower. The term of row 9 gives the final answer.
            c.semAditivos = !comTermo;
        }
        // Comes after the rule above on purpose: that one has to see all the rows, while the
        // details below are taken from the first row in force.
        if (c.vigente || l.at(3).toInt() != 1)
            continue;
        c.vigente = true;
        // A NULL term is kept as a null QString, which Convenio() looks for when it falls back to
        // the principal number.
        c.numero = l.at(4).isNull() ? QString() : TextoDoValor(l.at(4));
        c.comTipo = l.at(5).toInt() == 1;
        c.tipo = TextoDoValor(l.at(6));
        // Kept as a QVariant because it has three states: 1 for a value other than zero, 0 for
        // zero, and NULL when the amendment has no value.
        c.comValor = l.at(7);
        c.encerramento = l.at(8).toDate();
    }
}

// Answers for the current row of the general query, which must carry the columns of
// SqlChaveAditivoContrato. There are three outcomes: the principal contract, amendments of which
// none is in force, and the amendment in force with its own nature.
TAditivoVigente TAditivosVigentes::Contrato(const TServicosEscrita& m) const
{
    const QVariant chave = valorDaLinha(m, ChaveContrato);
    const auto it = chave.isNull() ? m_contratos.cend() : m_contratos.constFind(TextoDoValor(chave));
    if (it == m_contratos.cend()) {
        // No amendment at all (nor a contract row): the principal contract.
        return {chave.isNull() ? QString() : principal(valorDaLinha(m, AnoContrato)), QString(), QStringLiteral("1")};
    }
    // Amendments exist but none is in force: the nature is still "1", yet the number is empty
    // instead of the zeros and year of a contract without amendments.
    if (!it->vigente)
        return {QStringLiteral(""), QString(), QStringLiteral("1")};
    return {it->numero, it->xml, it->natureza};
}

// Answers for the current row like Contrato(), but no amendment and none in force give the same
// result here: the zeros with the agreement's year, and nature "1".
TAditivoVigente TAditivosVigentes::Convenio(const TServicosEscrita& m) const
{
    const QVariant chave = valorDaLinha(m, ChaveConvenio);
    const QString semAditivo = principal(valorDaLinha(m, AnoConvenio));
    const auto it = chave.isNull() ? m_convenios.cend() : m_convenios.constFind(chave.toLongLong());
    // "No amendment" as the year reads it (TConvenioSemAditivo).
    if (it == m_convenios.cend() || it->semAditivos || !it->vigente)
        return {semAditivo, QString(), QStringLiteral("1")};
    QString natureza;
    if (it->comTipo) {
        natureza = it->tipo;
    } else {
        // By the amendment's value and how its end compares with the agreement's
        // due date; anything unknown is "5".
        const QDate vencimento = valorDaLinha(m, VencimentoConvenio).toDate();
        // With a due date of 30.06.2026, a closing on 31.12.2026 gives "4" with a value and "3"
        // without. A closing on 30.06.2026 with a value gives "2"; the same day without a value,
        // or an earlier day, gives "5". A NULL value or a missing date also ends in "5".
        const bool comparaveis = !it->comValor.isNull() && it->encerramento.isValid() && vencimento.isValid();
        const bool comValor = it->comValor.toInt() == 1;
        if (comparaveis && it->encerramento > vencimento)
            natureza = comValor ? QStringLiteral("4") : QStringLiteral("3");
        else if (comparaveis && comValor && it->encerramento == vencimento)
            natureza = QStringLiteral("2");
        else
            natureza = QStringLiteral("5");
    }
    // An amendment in force without a term keeps its nature but shows the principal number.
    return {it->numero.isNull() ? semAditivo : it->numero, QString(), natureza};
}

// For files whose general query brings the amendment in its own columns: packs them into a
// TAditivoVigente and hands over to the function below.
void FormatarNumeroContrato(TServicosEscrita& m, const QString& natureza, bool registrar)
{
    FormatarNumeroContrato(
        m, {texto(m, QStringLiteral("CONT_NUMADITIVO")), texto(m, QStringLiteral("ADITIVO_XML")), natureza}, registrar);
}

// Fills contNumero and contNumAdit of the file from the current row and the given amendment.
// Nature "1" reports nothing and may leave the number empty; other natures need both numbers, and
// a missing one is reported if registrar is set. Without registrar the fields come out the same,
// in silence.
void FormatarNumeroContrato(TServicosEscrita& m, const TAditivoVigente& a, bool registrar)
{
    const QString& natureza = a.natureza;
    const QString numero = texto(m, QStringLiteral("CONT_NUMERO"));
    const QString& aditivo = a.numero;
    const QString ano = texto(m, QStringLiteral("CONT_ANO")).trimmed();
    const QString contratoXml = texto(m, QStringLiteral("CONTRATO_XML"));
    const QString& aditivoXml = a.xml;
    const bool numeracaoPropria = m.Rodada().numeracaoContrato == QLatin1String("D");
    // "123/2026" becomes "00000000123". The year after the bar is dropped here, as the one written
    // comes from CONT_ANO.
    const QString parteNumero = ZerosAEsquerda(RemoveEspacos(parteAntesDaBarra(numero)), 11);
    const QString parteAditivo = ZerosAEsquerda(RemoveEspacos(parteAntesDaBarra(aditivo)), 11);
    // Cleared first, because the early returns below would otherwise leave the numbers of the
    // previous row in the file's fields.
    m.Arquivo().contNumero.clear();
    m.Arquivo().contNumAdit.clear();
    const QString numeroComAno
        = numeracaoPropria ? ZerosAEsquerdaTexto(contratoXml, 16) : QString(parteNumero + QLatin1Char('/') + ano);
    auto aviso = [&m](const QString& problema) {
        m.RegistrarOcorrencia(QStringLiteral("CONTRATO.ADITIVO.00001"), QStringLiteral("Natureza de Contrato"),
                              QStringLiteral("A"), m.Arquivo().tag, problema,
                              QStringLiteral("Módulo Dadire > Cadastros Auxiliares > 12 - Contratos"), m.Geral().RecNo());
    };
    if (natureza.trimmed() == QLatin1String("1")) {
        // The court's own number ("D") stands whatever the contract's number part; the formed
        // one is left empty for a zero part.
        if (numeracaoPropria || parteNumero != Zeros11)
            m.Arquivo().contNumero = numeroComAno;
        // A blank amendment gives "00000000000/2026" for the year 2026. The run's year fills in
        // when the contract has none.
        m.Arquivo().contNumAdit = parteAditivo + QLatin1Char('/') + (ano.isEmpty() ? m.Rodada().anoTexto : ano);
        return;
    }
    // A number that is not one (letters in it, or beyond the 32-bit integer the older
    // layouts read it into) is no number, where the year asks for digits.
    auto semNumero = [&m](const QString& parte) {
        // Zero is refused in every year. Where the policy does not ask for digits, a part such as
        // "12A" passes from here on.
        if (valorZero(parte))
            return true;
        if (!m.Politica().numeroContratoSoDigitos)
            return false;
        bool ok = false;
        const qint64 valor = parte.toLongLong(&ok);
        // The comparison with the digits alone catches signs and blanks that toLongLong might
        // accept. 2147483647 is still a number, 2147483648 is not; the leading zeros of the
        // padding do not matter.
        return ApenasDigitos(parte) != parte || !ok || valor > 2147483647;
    };
    // Without a contract number nothing is written: both fields stay empty, even if the
    // amendment's number is good.
    if (semNumero(parteNumero)) {
        if (registrar)
            aviso(QStringLiteral("Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado."));
        return;
    }
    // Set before the amendment is checked, so a missing amendment number leaves the contract's
    // number in place and contNumAdit empty.
    m.Arquivo().contNumero = numeroComAno;
    if (semNumero(parteAditivo)) {
        if (registrar)
            aviso(QStringLiteral("Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado (Contrato: ")
                  + numero + QStringLiteral(") não pode ser vazio"));
        return;
    }
    // Under "D" the amendment's own code is used if there is one. Otherwise "00002/26" has the
    // digits "0000226", whose sixth and seventh are "26", giving "00000000002/2026". That count
    // relies on five digits before the bar.
    if (numeracaoPropria && !EmBranco(aditivoXml))
        m.Arquivo().contNumAdit = ZerosAEsquerdaTexto(aditivoXml, 16);
    else
        m.Arquivo().contNumAdit = parteAditivo + QStringLiteral("/20") + ApenasDigitos(aditivo).mid(5, 2);
}

// For queries that bring the amendment's number as a column. Agreements have no code of their own
// for the amendment, so that member is left empty.
QString FormatarNumeroConvenio(TServicosEscrita& m, const QString& natureza, bool registrar)
{
    return FormatarNumeroConvenio(m, {texto(m, QStringLiteral("CONV_NUMADITIVO")), QString(), natureza}, registrar);
}

// Writes the agreement's number to convNumero but returns the amendment's number, which the caller
// has to place itself. An empty result means that there is no usable amendment number.
QString FormatarNumeroConvenio(TServicosEscrita& m, const TAditivoVigente& a, bool registrar)
{
    const QString& natureza = a.natureza;
    const QString numero = texto(m, QStringLiteral("CONV_NUMERO"));
    const QString& aditivo = a.numero;
    const QString ano = texto(m, QStringLiteral("ANOCONVENIO")).trimmed();
    // Letters and signs are dropped from the agreement's number, while the amendment's part below
    // loses just its blanks, so a letter in it survives to the checks.
    const QString parteNumero = ZerosAEsquerda(ApenasDigitos(parteAntesDaBarra(numero)), 11);
    const QString parteAditivo = ZerosAEsquerda(RemoveEspacos(parteAntesDaBarra(aditivo)), 11);
    m.Arquivo().convNumero.clear();
    QString resultado;
    auto aviso = [&m](const QString& problema, const QString& dica) {
        m.RegistrarOcorrencia(QStringLiteral("CONVÊNIO.ADITIVO.00001"), QStringLiteral("Natureza de Convênio"),
                              QStringLiteral("A"), m.Arquivo().tag, problema, dica, m.Geral().RecNo());
    };
    if (natureza.trimmed() == QLatin1String("1")) {
        if (parteNumero != Zeros11)
            m.Arquivo().convNumero = parteNumero + QLatin1Char('/') + ano;
        // A zero part gives the text back as received. The "00000000000/2026" that Convenio()
        // builds for a principal agreement thus passes through unchanged.
        resultado = parteAditivo == Zeros11 ? aditivo : QString(parteAditivo + QLatin1Char('/') + ano);
        return resultado;
    }
    const QString faltaNumero
        = QStringLiteral("Para Natureza de Convênio diferente de 1, o Numero do Convênio precisa ser informado.");
    const QString faltaAditivo
        = QStringLiteral("Para Natureza de Convênio diferente de 1, o Numero do Aditivo do Convênio (Convênio: ") + numero
          + QStringLiteral(") não pode ser vazio");
    // Two ways of reading the parts follow. This one judges them by value and returns inside the
    // block; the years without the policy go on to the check by length below.
    if (m.Politica().numeroConvenioSoDigitos) {
        // Where the year reads both parts as numbers, a part with other characters or beyond the
        // 32-bit integer the layout reads it into is no number, as a zero one: reported, left empty.
        auto semNumero = [](const QString& parte) {
            bool ok = false;
            const qint64 valor = parte.toLongLong(&ok);
            return valorZero(parte) || ApenasDigitos(parte) != parte || !ok || valor > 2147483647;
        };
        if (semNumero(parteNumero)) {
            if (registrar)
                aviso(faltaNumero, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênios"));
            return resultado;
        }
        // As with contracts, the agreement's number is kept even when the amendment's turns out to
        // be missing.
        m.Arquivo().convNumero = parteNumero + QLatin1Char('/') + ano;
        if (semNumero(parteAditivo)) {
            if (registrar)
                aviso(faltaAditivo, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênio"));
            return resultado;
        }
        // The year is the last two digits of the amendment's text: "00002/26" gives
        // "00000000002/2026".
        return parteAditivo + QStringLiteral("/20") + ApenasDigitos(aditivo).right(2);
    }
    // Here the length decides, not the value: a part of exactly eleven characters is written,
    // zeros included. Any other length leaves its number empty and is reported if it consists of
    // zeros.
    if (parteNumero.size() == 11) {
        m.Arquivo().convNumero = parteNumero + QLatin1Char('/') + ano;
        if (parteAditivo.size() == 11)
            resultado = parteAditivo + QStringLiteral("/20") + ApenasDigitos(aditivo).right(2);
        else if (valorZero(parteAditivo) && registrar)
            aviso(faltaAditivo, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênio"));
    } else if (valorZero(parteNumero) && registrar) {
        aviso(faltaNumero, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênios"));
    }
    return resultado;
}

namespace {

void semSituacaoLicitacao(TServicosEscrita& m, const QString& numero)
{
    m.RegistrarOcorrencia(
        QStringLiteral("ACHA_SITUACAO_PUBLIC.00001"), QStringLiteral("Situação da Licitação"), QStringLiteral("E"),
        m.Arquivo().tag,
        QStringLiteral("Situação da Licitação Nº.: \"") + numero + QStringLiteral("\" não Informado e é necessário."),
        QStringLiteral("Complete informação em Lcto Manual > Documentos > Parametrização"), m.Geral().RecNo());
}

// The situations of the partition's bids from their documents, by bid number: of
// each bid and partition the latest document with a situation (and the latest with
// an opening one); of several partitions (no partition filter) the document of the
// lowest key.
struct TSituacoesLicitacao
{
    // The key is the document's primary key. It serves to choose between partitions, not to find
    // the latest document.
    struct Documento
    {
        qint64 chave = 0;
        QVariant situacao;
    };
    bool carregado = false;
    // Both are keyed by bid number. A bid may be in the first and not in the second, when none of
    // its documents has an opening situation.
    QHash<qint64, Documento> qualquer, abertura;

    void Carregar(TServicosEscrita& m)
    {
        carregado = true;
        // The order is what the loop below depends on: the rows of one bid and partition must
        // stand together, newest document first. The two keys at the end settle ties, so repeated
        // runs choose the same row.
        const TResultadoConsulta r = m.Base().Consultar(
            QStringLiteral("SELECT D.NUMLIC, D.DB, D.PK_DOCUMENTOS_RTF, M.SITUACAOTCE FROM DOCUMENTOS_RTF D "
                           "INNER JOIN MODELO_RTF M ON M.CODIGO = D.TIPO AND M.DB = D.DB "
                           "WHERE D.NUMLIC IS NOT NULL AND COALESCE(TRIM(M.SITUACAOTCE), '') <> ''")
            + m.Rodada().FiltraDB(QStringLiteral("M"))
            + QStringLiteral(" ORDER BY D.NUMLIC, D.DB, D.DATADOC DESC, D.ID_DOC DESC, D.PK_DOCUMENTOS_RTF, "
                             "M.PK_MODELO_RTF"));
        QVariant numlicAnterior, dbAnterior;
        bool primeiro = true, comAbertura = false;
        // Keeps one document per bid across partitions. If bid 40 has document 900 in one
        // partition and 350 in another, 350 stays, whichever is met first.
        auto guardar = [](QHash<qint64, Documento>& onde, qint64 numlic, const Documento& d) {
            const auto it = onde.find(numlic);
            if (it == onde.end())
                onde.insert(numlic, d);
            else if (d.chave < it->chave)
                *it = d;
        };
        for (const QList<QVariant>& linha : r.linhas) {
            const QVariant& numlic = linha.at(0);
            const QVariant& db = linha.at(1);
            // The first row has no earlier one to compare with, so the flag opens its group.
            const bool novoGrupo = primeiro || numlic != numlicAnterior || db != dbAnterior;
            primeiro = false;
            numlicAnterior = numlic;
            dbAnterior = db;
            if (novoGrupo)
                comAbertura = false;
            const Documento d{linha.at(2).toLongLong(), linha.at(3)};
            // The first row of a group is its newest document, whatever its situation.
            if (novoGrupo)
                guardar(qualquer, numlic.toLongLong(), d);
            // Goes on down the group until an opening situation turns up, then ignores the older
            // documents of that group.
            if (!comAbertura) {
                // The blanks are removed from a copy used for the comparison; the stored situation
                // keeps its text as read.
                QString s = TextoDoValor(d.situacao);
                while (s.startsWith(QLatin1Char(' ')))
                    s.remove(0, 1);
                while (s.endsWith(QLatin1Char(' ')))
                    s.chop(1);
                if (s == QLatin1String("1") || s == QLatin1String("2") || s == QLatin1String("01")
                    || s == QLatin1String("02")) {
                    comAbertura = true;
                    guardar(abertura, numlic.toLongLong(), d);
                }
            }
        }
    }
};

} // namespace

// Looks the bid up in the table loaded for the run and returns its situation, from any document or
// from those with an opening one. A bid that is not found is reported at each call and gives an
// empty text.
QString SituacaoUltimoDocumentoLicitacao(TServicosEscrita& m, const QVariant& chave, const QString& numero,
                                         bool somenteAbertura)
{
    // Read once per run: the run adds no document or model and writes none of the columns read.
    const TSituacoesLicitacao& situacoes = m.LidaDaRodada<TSituacoesLicitacao>(
        QStringLiteral("SituacoesLicitacao"), [&m](TSituacoesLicitacao& lidas) { lidas.Carregar(m); });
    bool ok = false;
    // For a null key ok stays false, and it becomes false for a key that is not a number. Both
    // then take the path of a bid not found, so 0 is not looked up by mistake.
    const qint64 numlic = chave.isNull() ? 0 : chave.toLongLong(&ok);
    const QHash<qint64, TSituacoesLicitacao::Documento>& onde = somenteAbertura ? situacoes.abertura : situacoes.qualquer;
    const auto it = ok ? onde.constFind(numlic) : onde.constEnd();
    if (it == onde.constEnd()) {
        semSituacaoLicitacao(m, numero);
        return QString();
    }
    return TextoDoValor(it->situacao);
}

// Asks the database at each call, since the extra condition varies, and takes the document with
// the lowest key rather than the latest. The condition is pasted in after the bid's test, so it
// must begin with its own connective and bring no question mark: one parameter is bound.
QString BuscarSituacaoLicitacao(TServicosEscrita& m, const QVariant& chave, const QString& numero, const QString& condicaoExtra)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 MODELO_RTF.SITUACAOTCE FROM MODELO_RTF "
                                            "INNER JOIN DOCUMENTOS_RTF ON DOCUMENTOS_RTF.TIPO = MODELO_RTF.CODIGO "
                                            "AND DOCUMENTOS_RTF.DB = MODELO_RTF.DB "
                                            "WHERE COALESCE(MODELO_RTF.SITUACAOTCE, '') <> '' AND DOCUMENTOS_RTF.NUMLIC = ? ")
                                 + condicaoExtra + m.Rodada().FiltraDB(QStringLiteral("MODELO_RTF"))
                                 + QStringLiteral(" ORDER BY DOCUMENTOS_RTF.PK_DOCUMENTOS_RTF"),
                             {chave});
    if (r.linhas.isEmpty()) {
        semSituacaoLicitacao(m, numero);
        return QString();
    }
    return TextoDoValor(r.linhas.first().value(0));
}

// Decides whether the bid is judged by lot or by item and fills two fields: plicLoteItem gets "1"
// for lots and "2" for items, and loteNumeroLote gets the number. The bid's first item decides the
// kind, while the number comes from the lote argument.
void BuscaLoteLicitacao(TServicosEscrita& m, const QVariant& chave, const QString& numero, const QString& lote,
                        bool semItensPorLote)
{
    // The first item of each bid of the partition, read once per run (the run writes no item).
    const TConsultaUnica& itens = ConsultaUnicaDaRodada(m, QStringLiteral("PrimeiroItemLicitacao"), [&m]() -> QString {
        return QStringLiteral("SELECT H.NUMLIC, H.LOTELIC FROM CADPROLIC H WHERE H.NUMLIC IS NOT NULL")
               + m.Rodada().FiltraDB(QStringLiteral("H")) + QStringLiteral(" ORDER BY H.PK_CADPROLIC");
    });
    const QList<QVariant>* primeiro = itens.Linha({chave});
    const bool semItens = primeiro == nullptr;
    // A lot text that is blank or not a number becomes 0, the same as an item without a lot.
    const qint64 loteItem = semItens ? 0 : TextoDoValor(primeiro->value(1)).trimmed().toLongLong();
    // A first item in lot 0 means judging by item. A bid with no items does too, unless the caller
    // or the year's policy asks for such bids to go by lot.
    if (loteItem == 0 && !(semItens && (semItensPorLote || m.Politica().loteSemItensPorLote))) {
        m.Arquivo().loteNumeroLote = QStringLiteral("0");
        m.Arquivo().plicLoteItem = QStringLiteral("2");
        return;
    }
    m.Arquivo().plicLoteItem = QStringLiteral("1");
    // "007" is batch 7; digits beyond a 64-bit number keep their text without leading zeros.
    const auto numeroDosDigitos = [&lote] {
        QString digitos = ApenasDigitos(lote);
        while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0')))
            digitos.remove(0, 1);
        return digitos.isEmpty() ? QStringLiteral("0") : digitos;
    };
    // Such years report nothing: "7A" becomes "7" and a blank lot becomes "0".
    if (m.Politica().loteSomenteDigitos) {
        m.Arquivo().loteNumeroLote = numeroDosDigitos();
        return;
    }
    const QString dicaFim = QStringLiteral(" nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote "
                                           "(Caso não tenha lote cadastrado, será necessário cadastrar um antes)");
    // Clears the lot number after reporting, so a value meant to stand in spite of the error has
    // to be set after this call.
    auto erro = [&m](const QString& codigo, const QString& problema, const QString& dica) {
        m.RegistrarOcorrencia(codigo, QStringLiteral("Número do Lote"), QStringLiteral("E"), m.Arquivo().tag, problema, dica,
                              m.Geral().RecNo());
        m.Arquivo().loteNumeroLote.clear();
    };
    // Letters alone make a lot invalid. Other signs are dropped with the digits' extraction, so
    // "1-2" is written as "12".
    bool temLetra = false;
    for (const QChar c : lote)
        temLetra = temLetra || c.isLetter();
    if (EmBranco(lote)) {
        erro(QStringLiteral("BuscaLoteLicitacao.00001"),
             QStringLiteral("Número do Lote da Licitação Nº.: ") + numero + QStringLiteral(" não Informado e é necessário."),
             QStringLiteral("Inclua o Lote") + dicaFim);
        // The error is still reported; the year just wants "0" in the field instead of an empty
        // text.
        if (m.Politica().loteEmBrancoZero)
            m.Arquivo().loteNumeroLote = QStringLiteral("0");
    } else if (temLetra)
        erro(QStringLiteral("BuscaLoteLicitacao.00002"),
             QStringLiteral("Número do Lote da Licitação Nº.: ") + numero + QStringLiteral(" com caracteres inválidos."),
             QStringLiteral("Informar somente Números no Lote") + dicaFim);
    else
        m.Arquivo().loteNumeroLote = numeroDosDigitos();
}

// ---- Contract documents ------------------------------------------------------

namespace {

const QString CodigoContador = QStringLiteral("SEQUENCIA_DOCUMENTOS.00001");
const QString CodigoNomeDocumento = QStringLiteral("SEQUENCIA_DOCUMENTOS.00002");
const QString CodigoNomeRepetido = QStringLiteral("SEQUENCIA_DOCUMENTOS.00003");
const QString DicaContador
    = QStringLiteral("Configurações > Parâmetros Gerais > Numeração sequencial dos documentos de contratos");

// ErroGeracao carries its message as a QString; for other exceptions what() is read as UTF-8.
QString motivo(const std::exception& e)
{
    const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
    return eg ? eg->mensagem() : QString::fromUtf8(e.what());
}

// The last number of the counter rows of the exercise (the highest when the
// table keeps one row per month); nothing when there is no row. `invalido`
// gets the text of a row that is not a number.
std::optional<qint64> lerContador(TServicosEscrita& m, const QString& tabela, QString* invalido)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE IDPESSOA = 1 AND ANO = ? AND TABELA = ?")
                                 + m.Rodada().FiltraDB(QStringLiteral("PR_SEQGERENCIA")),
                             {m.Rodada().anoTexto.trimmed(), tabela});
    // No row and an invalid row both return nothing. The caller tells them apart by `invalido`,
    // which stays null here.
    if (r.linhas.isEmpty())
        return std::nullopt;
    qint64 maior = 0;
    for (const QList<QVariant>& linha : r.linhas) {
        const QString t = TextoDoValor(linha.value(0)).trimmed();
        // A blank number counts as 0, so a counter with blank rows alone starts its first document
        // at 1.
        if (t.isEmpty())
            continue;
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        // One bad or negative row stops the reading, even if other rows are good, as the highest
        // number could not be relied on.
        if (!ok || v < 0) {
            *invalido = t;
            return std::nullopt;
        }
        maior = qMax(maior, v);
    }
    return maior;
}

} // namespace

// Builds a sequence from the document's own number where no counter exists. In the run's year,
// "42" gives "00042". A document of year "25" in a 2026 run gives "25" and three digits: "0042"
// loses its first character and becomes "25042". Different documents can end in the same sequence,
// which Exportar checks for.
QString SequenciaDerivadaDocumento(const TServicosEscrita& m, const TDocumentoContrato& d)
{
    if (d.anoDocumento == m.Rodada().anoTexto.trimmed().right(2))
        return ZerosAEsquerda(d.numeroDocumento, 5);
    return d.anoDocumento + ZerosAEsquerda(d.numeroDocumento.mid(1, 3), 3);
}

TExportacaoDocumentos::TExportacaoDocumentos(TServicosEscrita& modulo, TNumeracaoDocumentos numeracao)
    : m_modulo(modulo), m_numeracao(std::move(numeracao))
{
}

// Works in stages: reads the stored bytes, reads the counter, settles the names, updates the
// database and writes the files last. The database can be rolled back by the caller's transaction,
// whereas files need Desfazer, so they are touched once everything else has succeeded.
void TExportacaoDocumentos::Exportar(const QList<TDocumentoContrato>& documentos)
{
    TServicosEscrita& m = m_modulo;
    IBaseGeracao& base = m.Base();
    // Without a transaction a failure halfway would leave names and counter changed, against what
    // the error messages below promise.
    if (!base.EmTransacao())
        throw ErroGeracao(QStringLiteral("Os documentos do arquivo %1 só podem ser copiados dentro de uma transação.")
                              .arg(m.Arquivo().nomeXml));
    if (m_numeracao.mostrarProgresso) {
        m.Progresso().LabParcial(QStringLiteral("Copiando os Contratos => ") + m.Arquivo().nomeXml);
        m.Progresso().ProgParcialIniciar(documentos.size() + 1);
    }

    // The stored files, read by the document's own id in the run's partition.
    struct Copia
    {
        TDocumentoContrato documento;
        QByteArray bytes;
        QString nome;
    };
    QList<Copia> copias;
    TDocumentosRtf linhasDocumentos(m);
    for (const TDocumentoContrato& d : documentos) {
        // An id can stand for several rows; the bytes are taken from the first. An id without rows
        // skips the query and, like a NULL content, leaves the document out without a report.
        const QVariantList chaves = linhasDocumentos.ChavesDoId(d.idDoc);
        const TResultadoConsulta r
            = chaves.isEmpty()
                  ? TResultadoConsulta{}
                  : base.Consultar(QStringLiteral("SELECT ARQDIGITAL FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = ?"),
                                   {chaves.first()});
        if (!r.linhas.isEmpty() && !r.linhas.first().value(0).isNull())
            copias.append({d, r.linhas.first().value(0).toByteArray(), QString()});
        if (m_numeracao.mostrarProgresso) {
            m.Progresso().ProcessarEventos();
            m.Progresso().ProgParcialAvancar();
        }
    }
    if (copias.isEmpty())
        return;

    // Stays empty when no counter is configured and also when the exercise has no row for it. In
    // both cases the names use the derived sequence.
    std::optional<qint64> contador;
    if (!m_numeracao.tabelaContador.isEmpty()) {
        QString invalido;
        contador = lerContador(m, m_numeracao.tabelaContador, &invalido);
        // Stops before anything is changed: going on with derived sequences could give names that
        // clash with those already counted.
        if (!invalido.isNull()) {
            m.RegistrarOcorrencia(
                CodigoContador, QStringLiteral("Contador de Documentos"), QStringLiteral("E"), m.Arquivo().tag,
                QStringLiteral("O último número do contador \"%1\" do exercício %2 é \"%3\", que não "
                               "é um número: nenhum documento do arquivo %4 foi copiado nem renomeado.")
                    .arg(m_numeracao.tabelaContador, m.Rodada().anoTexto.trimmed(), invalido, m.Arquivo().nomeXml),
                DicaContador, 0);
            return;
        }
    }

    // Names first, so that a document left out takes no number.
    QList<Copia> nomeadas;
    // A copy that starts with the names given by earlier files of the run and grows with this
    // call's. The shared table is updated further down, once a file is really written.
    QMap<QString, QByteArray> nomesDaRodada = m.Anexos().gravados;
    for (Copia& c : copias) {
        const QString tipo = c.documento.tipoArquivo.trimmed();
        // Tries the type in a name with sequence 00000, so an unfit type is found before a number
        // is spent on it.
        const QString provisorio
            = m_numeracao.prefixo + m.Rodada().anoTexto + m.Rodada().mesTexto + QStringLiteral("_00000.") + tipo;
        if (tipo.isEmpty() || !ProblemaNomeArquivo(provisorio).isEmpty()) {
            m.RegistrarOcorrencia(CodigoNomeDocumento, QStringLiteral("Tipo do Documento"), QStringLiteral("E"),
                                  m.Arquivo().tag,
                                  QStringLiteral("O documento %1 não foi copiado: o tipo de arquivo \"%2\" não serve "
                                                 "para nome de arquivo.")
                                      .arg(TextoDoValor(c.documento.idDoc), tipo),
                                  QStringLiteral("Lcto Manual > Documentos: informe o tipo do arquivo (RTF ou PDF)"), 0);
            continue;
        }
        QString sequencia;
        // With 41 in the database the first document gets "00042" and the next "00043". The new
        // value is written back after all names are settled.
        if (contador) {
            *contador += 1;
            sequencia = ZerosAEsquerda(QString::number(*contador), 5);
        } else {
            sequencia = ZerosAEsquerda(m_numeracao.sequenciaDerivada(m, c.documento), 5);
        }
        c.nome = m_numeracao.prefixo + m.Rodada().anoTexto + m.Rodada().mesTexto + QLatin1Char('_') + sequencia
                 + QLatin1Char('.') + tipo;
        // A name the run already gave to another file (without a counter, two documents
        // of one contract, number and type): the first keeps it, this one is not
        // written over it nor named after it.
        const QString chave = c.nome.toUpper();
        // The hash tells a true clash from a repetition: the same name with the same bytes is let
        // through, and with other bytes it is refused. Names are compared in upper case, so
        // "A.pdf" and "A.PDF" clash.
        const QByteArray resumo = QCryptographicHash::hash(c.bytes, QCryptographicHash::Md5);
        const auto anterior = nomesDaRodada.constFind(chave);
        if (anterior != nomesDaRodada.constEnd() && *anterior != resumo) {
            m.RegistrarOcorrencia(
                CodigoNomeRepetido, QStringLiteral("Contador de Documentos"), QStringLiteral("E"), m.Arquivo().tag,
                QStringLiteral("O documento %1 não foi copiado: o nome \"%2\" já foi dado nesta geração a outro "
                               "documento. Cadastre o contador \"%3\" do exercício %4 para que cada documento receba "
                               "o seu número.")
                    .arg(TextoDoValor(c.documento.idDoc), c.nome,
                         m_numeracao.tabelaContador.isEmpty() ? m_numeracao.prefixo : m_numeracao.tabelaContador,
                         m.Rodada().anoTexto.trimmed()),
                DicaContador, 0);
            continue;
        }
        nomesDaRodada.insert(chave, resumo);
        nomeadas.append(c);
    }
    // Every document was refused, so the counter stays as it was.
    if (nomeadas.isEmpty())
        return;

    // The database: each document's name by its id, then the counter.
    for (const Copia& c : nomeadas) {
        // All rows of the id get the name, not just the one the bytes came from. The exception
        // passed on makes the caller leave its transaction unconfirmed.
        try {
            for (const QVariant& pk : linhasDocumentos.ChavesDoId(c.documento.idDoc))
                base.Executar(QStringLiteral("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = ? WHERE PK_DOCUMENTOS_RTF = ?"),
                              {c.nome, pk});
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível gravar o nome %1 no documento %2 do arquivo %3: %4. "
                                             "Nenhum nome, contador ou documento foi alterado.")
                                  .arg(c.nome, TextoDoValor(c.documento.idDoc), m.Arquivo().nomeXml, motivo(e)));
        }
    }
    // Written once with the last number used. All rows of the exercise and table get it, which
    // agrees with lerContador taking the highest of them.
    if (contador) {
        const QString ultimo = ZerosAEsquerda(QString::number(*contador), 5);
        try {
            base.Executar(QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = 1 AND ANO = ? AND TABELA = ?")
                              + m.Rodada().FiltraDB(QStringLiteral("PR_SEQGERENCIA")),
                          {ultimo, m.Rodada().anoTexto.trimmed(), m_numeracao.tabelaContador});
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível avançar o contador \"%1\" para %2 no arquivo %3: %4. "
                                             "Nenhum nome, contador ou documento foi alterado.")
                                  .arg(m_numeracao.tabelaContador, ultimo, m.Arquivo().nomeXml, motivo(e)));
        }
    }

    // The files, each whole; an older file of the name is kept to put back.
    for (const Copia& c : nomeadas) {
        const QString caminho = CaminhoNaPasta(m.Rodada().pastaSaida.trimmed(), c.nome);
        Gravado g;
        g.caminho = caminho;
        // The old content is read into memory before the new one is written, as Desfazer has
        // nothing else to restore it from.
        if (QFile f(m.AtualNaSaida(caminho)); m.ExisteNaSaida(caminho)) {
            g.existia = true;
            // Files written earlier in this loop are put back before the exception leaves.
            if (!f.open(QIODevice::ReadOnly)) {
                Desfazer();
                throw ErroGeracao(QStringLiteral("Não foi possível ler o arquivo %1 antes de substituí-lo: %2. "
                                                 "Nenhum nome, contador ou documento foi alterado.")
                                      .arg(caminho, f.errorString()));
            }
            g.anterior = f.readAll();
        }
        QString erro;
        // The current file is not yet in m_gravados when writing fails, so Desfazer deals with the
        // earlier ones.
        if (!m.GravarNaSaida(caminho, c.bytes, &erro)) {
            Desfazer();
            throw ErroGeracao(erro + QStringLiteral(". Nenhum nome, contador ou documento foi alterado."));
        }
        m_gravados.append(g);
        m_nomes.append(c.nome);
        // Lets later files of the same run see the name and refuse it for other content.
        m.Anexos().gravados.insert(c.nome.toUpper(), QCryptographicHash::hash(c.bytes, QCryptographicHash::Md5));
    }
}

void TExportacaoDocumentos::Desfazer()
{
    // Newest first, so a name written twice gets its first older content back.
    for (qsizetype i = m_gravados.size() - 1; i >= 0; --i) {
        const Gravado& g = m_gravados.at(i);
        // A file that was there before gets its old bytes back; one that is new is removed.
        if (g.existia)
            m_modulo.GravarNaSaida(g.caminho, g.anterior);
        else
            m_modulo.RemoverDaSaida(g.caminho);
    }
    // Emptying the lists makes a second call harmless. That happens when Exportar fails: it undoes
    // its own work and throws, and the wrapper's catch calls this again.
    m_gravados.clear();
    m_nomes.clear();
}

// Returns a description whose wrapper exports the documents and then writes the file, in one
// transaction. The numbering and the function are captured by value, because the wrapper runs
// after this call has returned.
TDescricaoArquivo DescricaoComDocumentos(TEscritorTabela e, const TNumeracaoDocumentos& numeracao,
                                         std::function<QList<TDocumentoContrato>(TServicosEscrita&)> documentos)
{
    TDescricaoArquivo d(e);
    d.envoltorio = [numeracao, documentos](TServicosEscrita& m, const std::function<void()>& arquivo) {
        // Created before the export, which refuses to run outside a transaction. It is confirmed
        // at the end, so an exception on the way leaves it unconfirmed.
        TTransacaoGeracao transacao(m.Base());
        TExportacaoDocumentos exportacao(m, numeracao);
        try {
            // The export runs once the file is known to be selected, before its
            // query, so that the query reads the names stored.
            exportacao.Exportar(documentos(m));
            arquivo();
        } catch (...) {
            // Covers failures in writing the file too, after all copies have been made; the
            // exception then goes on unchanged.
            exportacao.Desfazer();
            throw;
        }
        // Confirmed last, when the file and its copies are already written. A failure here
        // therefore has to take back both, which the catch above does not do for the file.
        try {
            transacao.Confirmar();
        } catch (const std::exception& erro) {
            // The file would name documents the database does not keep: it goes too.
            exportacao.Desfazer();
            m.RemoverDaSaida(m.Rodada().pastaSaida + m.Arquivo().nomeXml);
            throw ErroGeracao(QStringLiteral("Não foi possível gravar na base de dados os nomes dos documentos do arquivo "
                                             "%1; o arquivo e os documentos copiados foram descartados: %2")
                                  .arg(m.Arquivo().nomeXml, motivo(erro)));
        }
    };
    return d;
}
