/*
 * Supplies the procurement planning screens with their code lists, PDF names, duplicate checks,
 * search statement and data modules. The lists are built once from their display texts, and a
 * stored code is turned back into its text through them. A plan is identified by six columns,
 * which ChavePlano reads from the current row and the duplicate checks bind to one shared WHERE
 * clause; a phase adds two more, and the same eight link the documents to their phase. The modules
 * are not created here but registered with OrdemCriacao, whose calls to the registered functions
 * fill the global pointers.
 */
#include "entry/acts/proclicitplan.h"

#include "entry/acts/aplicacao.h"

#include "app/basedados.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/ordemcriacao.h"
#include "app/shared/funcoes.h"

#include <QDate>

namespace orvek::entry {

using namespace orvek::app;

// Null until OrdemCriacao runs the function registered for it, as are the two pointers below; code
// that runs earlier has no module to use.
TdmProcLicitPlan* dmProcLicitPlan = nullptr;
TdmProcLicitPlanSituacao* dmProcLicitPlanSituacao = nullptr;
TdmProcLicitPlanCadLic* dmProcLicitPlanCadLic = nullptr;

namespace {

// The value of an item that begins with its code: the leading digits without leading zeros.
QString codigoDoItem(const QString& item)
{
    // "07- Leilão eletrônico" gives "07", then 7, then "7"; "00- ..." gives "0" and not an empty
    // text. Reading stops at the first character that is no digit, so numbers later in the text,
    // such as the "10/2020" of the first modality, play no part.
    QString digitos;
    for (QChar c : item) {
        if (!c.isDigit())
            break;
        digitos += c;
    }
    // The round trip through int drops the leading zeros. An item that does not begin with a digit
    // has an empty value.
    return digitos.isEmpty() ? QString() : QString::number(digitos.toInt());
}

// Adds one value for each item in the same order, so an index found in one list is valid in the
// other. TextoSituacaoPlano relies on that.
ListaCodigos pelosItens(const QStringList& itens)
{
    ListaCodigos l{itens, {}};
    for (const QString& i : itens)
        l.valores.append(codigoDoItem(i));
    return l;
}

} // namespace

// The codes have gaps (11, 16 and 18 are absent), so an item's position is not its code: "12-"
// stands at index 11. The code has to be taken from `valores`, where it has no leading zero.
const ListaCodigos& ModalidadesPlanejamento()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and callers share one list.
    static const ListaCodigos l = pelosItens(QStringList{
        QStringLiteral("00- Planejamento de PPP/Concessão Comum (RN TCE/MT 10/2020, Art. 3º, §3º)"),
        QStringLiteral("01- Convite para compras e serviços"),
        QStringLiteral("02- Convite para obras, serviços de engenharia ou materiais para obras/manutenção"),
        QStringLiteral("03- Tomada de preço para compras e serviços"),
        QStringLiteral("04- Tomada de preço para obras, serviços de engenharia ou materiais para obras/manutenção"),
        QStringLiteral("05- Concorrência para compras e serviços"),
        QStringLiteral("06- Concorrência para obras, serviços de engenharia ou materiais para obras/manutenção"),
        QStringLiteral("07- Leilão eletrônico"),
        QStringLiteral("08- Dispensa de licitação"),
        QStringLiteral("09- Inexigibilidade de Licitação"),
        QStringLiteral("10- Concurso"),
        QStringLiteral("12- Pregão presencial (Bens e serviços comuns)"),
        QStringLiteral("13- Pregão eletrônico (Bens e serviços comuns)"),
        QStringLiteral("14- Concorrência para Vendas/Concessão"),
        QStringLiteral("15- Credenciamento"),
        QStringLiteral(
            "17- Adesão a registro de preços (não participante) ou participação em registro e preços de outros órgãos"),
        QStringLiteral("19- Dispensa para Desincorporação de Bens"),
        QStringLiteral("20- Dispensa de Licitação para Vendas/Concessão"),
        QStringLiteral("21- Pregão para Vendas"),
        QStringLiteral("22- Participação(carona) em Leilão de Outros Órgãos"),
        QStringLiteral("23- Adesão à ata de registro de preço(carona) ou participação em pregões eletrônicos de outros órgãos"),
        QStringLiteral("24- RDC - Regime diferenciado de Contratação"),
        QStringLiteral("25- Adesão à ata de registro de preço(carona) ou participação em concorrência pública de outros órgãos"),
        QStringLiteral("26- Pregão presencial para obras, serviços de engenharia ou materiais para obras/manutenção"),
        QStringLiteral("27- Pregão eletrônico para obras, serviços de engenharia ou materiais para obras/manutenção"),
        QStringLiteral("28- Chamamento público para parceria com organização da sociedade civil"),
        QStringLiteral("29- Concurso de projetos para parceria com OSCIP"),
        QStringLiteral("30- Manifestação de interesse"),
        QStringLiteral("31- Concorrência para celebração de PPP - concessão patrocinada ou administrativa"),
        QStringLiteral("32- Dispensa de licitação para obras, serviços de engenharia ou materiais para obras/manutenção"),
        QStringLiteral("33- Licitação pública internacional para serviços e bens(BID/BIRD)"),
        QStringLiteral("34- Licitação pública internacional para obras(BID/BIRD)"),
        QStringLiteral("35- Licitação pública nacional para serviços e bens(BID/BIRD)"),
        QStringLiteral("36- Licitação pública nacional para obras(BID/BIRD)"),
        QStringLiteral("37- Comparação de preços para serviços e bens(BID/BIRD)"),
        QStringLiteral("38- Comparação de preços para obras(BID/BIRD)"),
        QStringLiteral("39- Contratação direta(BID/BIRD)"),
        QStringLiteral("40- Seleção e contratação de consultoria(BID/BIRD)"),
        QStringLiteral("41- Dispensa de chamamento público para parceria com organização da sociedade civil"),
        QStringLiteral("42- Inexigibilidade de chamamento público para parceria com organização da sociedade civil"),
        QStringLiteral("43- Dispensa de licitação para obras, serviços, bens e insumos para enfrentamento do COVID19"),
        QStringLiteral("44- Inexigibilidade para obras, serviços, bens e insumos para enfrentamento do COVID19"),
        QStringLiteral("45- Pregão eletrônico para obras, serviços, bens e insumos para enfrentamento do COVID19"),
        QStringLiteral("46- Pregão presencial para obras, serviços, bens e insumos para enfrentamento do COVID19"),
        QStringLiteral("47- Chamamento Público para obras, serviços, bens e insumos para enfrentamento do COVID19"),
        QStringLiteral(
            "48- Adesão à ata de registro de preço (carona) decorrente de licitação disciplinada pelo Regime Diferenciado de Contratação"),
        QStringLiteral("49- Concorrência para Concessão Comum"),
        QStringLiteral("50- Diálogo Competitivo para Concessão Comum"),
        QStringLiteral("51- Diálogo competitivo (Contratação de PPP) Lei n. 11079/2004"),
        QStringLiteral("52- Diálogo competitivo (Concessão de serviço público) Lei n. 8987/1995"),
        QStringLiteral("53- Pregão presencial (Serviços comuns de engenharia)"),
        QStringLiteral("54- Pregão eletrônico (Serviços comuns de engenharia)"),
        QStringLiteral("55- Concorrência presencial (Obra)"),
        QStringLiteral("56- Concorrência presencial (Serviços de engenharia)"),
        QStringLiteral("57- Concorrência presencial (Concessão de serviço público) Lei n. 8987/1995"),
        QStringLiteral("58- Concorrência presencial (Contratação de PPP) Lei n. 11079/2004"),
        QStringLiteral("59- Concorrência eletrônica (Bens e serviços especiais)"),
        QStringLiteral("60- Concorrência eletrônica (Obra)"),
        QStringLiteral("61- Concorrência eletrônica (Serviços de engenharia)"),
        QStringLiteral("62- Concorrência eletrônica (Concessão de serviço público) Lei n. 8987/1995"),
        QStringLiteral("63- Concorrência eletrônica (Contratação de PPP) Lei n. 11079/2004"),
        QStringLiteral("64- Concorrência presencial (Bens e serviços especiais)"),
        QStringLiteral("65- Leilão presencial"),
        QStringLiteral("66- Licitação Pública Presencial (Lei 13303/2016-Art 17)"),
        QStringLiteral("67- Pré-qualificação permanente (Lei 13303/2016-Art 63)"),
        QStringLiteral("68- Cadastramento (Lei 13303/2016-Art 63)"),
        QStringLiteral("69- Sistema de registro de preços (Lei 13303/2016-Art 63)"),
        QStringLiteral("70- Catálogo eletrônico de padronização (Lei 13303/2016-Art 63)"),
    });
    return l;
}

// The values are "0" and "14". A stored "00" therefore has to be brought to the same form before
// it is looked up, as TextoSituacaoPlano does.
const ListaCodigos& SituacoesPlanejamento()
{
    static const ListaCodigos l
        = pelosItens({QStringLiteral("00 - PLANEJAMENTO"), QStringLiteral("14 - RETIFICAÇÃO DO EXTRATO DE PLANEJAMENTO")});
    return l;
}

// The values are "1" and "2".
const ListaCodigos& TiposPlanejamento()
{
    static const ListaCodigos l
        = pelosItens({QStringLiteral("1 - Contratação de PPP"), QStringLiteral("2 - Concessão Comum")});
    return l;
}

// The values run from "15" to "20", so none of them is also a code of SituacoesPlanejamento.
const ListaCodigos& SituacoesFase()
{
    static const ListaCodigos l = pelosItens(
        {QStringLiteral("15 - DELIBERAÇÃO DA CONTRATAÇÃO DE PPP/CONCESSÃO"), QStringLiteral("16 - CONTRATAÇÃO DE PPP"),
         QStringLiteral("17 - CONTRATAÇÃO PARA CONCESSÃO COMUM"), QStringLiteral("18 - EVENTOS EXCEPCIONAIS"),
         QStringLiteral("19 - PRORROGAÇÃO CONTRATUAL"), QStringLiteral("20 - EXTINÇÃO DA CONCESSÃO/PPP")});
    return l;
}

// Takes the stored code with or without zeros or blanks: "00", "0" and " 0 " all give "00 -
// PLANEJAMENTO". Null, text that is no number and a code outside the list give an empty text.
QString TextoSituacaoPlano(const fb::Value& situacao)
{
    if (situacao.isNull())
        return QString();
    const QString s = situacao.toString().trimmed();
    // Without this flag a text that is no number would count as 0 and be shown as "00 -
    // PLANEJAMENTO".
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        return QString();
    const ListaCodigos& l = SituacoesPlanejamento();
    // Turning the number back into text gives the form of the list's values, so "014" is found as
    // "14".
    const int i = int(l.valores.indexOf(QString::number(n)));
    return i < 0 ? QString() : l.itens.at(i);
}

// Only the exact code "00" is spelled out, in a shorter form than the list's item. Another code is
// returned as it is, just trimmed, and null gives an empty text.
QString TextoModalidadePlano(const fb::Value& modalidade)
{
    const QString m = modalidade.toStringOrEmpty().trimmed();
    return m == QLatin1String("00") ? QStringLiteral("00 - Planejamento de PPP/Concessão Comum") : m;
}

// Puts together prefix, year, month, underscore and number. With prefix "P_", year "2026", date
// "15/03/2026" and number "12" the result is "P_202603_00012.PDF". A missing part is filled with
// zeros, so the name keeps its shape while the user is still typing: with nothing entered it is
// "P_000000_00000.PDF".
QString NomeArquivoPlano(const QString& prefixo, const QString& ano, const QString& dataTexto, const QString& numero)
{
    const QString a = ano.trimmed();
    // the date edit shows its mask's blanks when no date is typed
    const QString mes = ApenasDigitos(dataTexto.mid(3, 2));
    // The year comes from its own field and only the month from the date, so the two need not
    // belong to the same date.
    const QString n = numero.trimmed();
    return prefixo + (a.isEmpty() ? QStringLiteral("0000") : ZerosAEsquerda(a, 4))
           + (mes.isEmpty() ? QStringLiteral("00") : ZerosAEsquerda(mes, 2))
           + (n.isEmpty() ? QStringLiteral("_00000") : QStringLiteral("_") + ZerosAEsquerda(n, 5)) + QStringLiteral(".PDF");
}

// Year and month come from the plan's publication date, with zeros when it is invalid. For March
// 2026 and the number "2/2026" the name is "PLICPDOC_202603_22026.PDF".
QString NomeArquivoDocumentoPlano(const QDate& publicacaoPlano, const QString& numeroDocumento)
{
    const bool semData = !publicacaoPlano.isValid();
    // The characters are removed before the cut, so a slash takes none of the five places:
    // "123/2026" becomes "1232026" and then "12320". Numbers that agree in those five characters
    // get the same name, and this function does not look at the names already used.
    const QString n = SemCaracteresDeArquivo(numeroDocumento).trimmed().left(5);
    return QStringLiteral("PLICPDOC_")
           + (semData ? QStringLiteral("0000") : ZerosAEsquerda(QString::number(publicacaoPlano.year()), 4))
           + (semData ? QStringLiteral("00") : ZerosAEsquerda(QString::number(publicacaoPlano.month()), 2))
           + (n.isEmpty() ? QStringLiteral("_00000") : QStringLiteral("_") + ZerosAEsquerda(n, 5)) + QStringLiteral(".PDF");
}

// The scope is left empty, so a name is compared with the rows of the whole partition and not only
// with those of one entity.
OrigemNomePdf OrigemNomePlano(const QString& tabela, const QString& chave)
{
    return {tabela, chave, {QStringLiteral("NOMEARQ")}, {}, QStringLiteral("outro registro do planejamento de licitações")};
}

// A column that is null or holds only blanks is enough. The null test comes first, so toString
// runs on real values only.
bool ChavePlano::incompleta() const
{
    for (const fb::Value& v : valores())
        if (v.isNull() || v.toString().trimmed().isEmpty())
            return true;
    return false;
}

// Reads the dataset's current row. The order is that of the question marks in the WHERE clause
// below; two values swapped here would be compared with the wrong columns.
ChavePlano ChavePlano::daLinha(const TClientDataSet& cds)
{
    return {cds.value(QStringLiteral("EMPRESA")),  cds.value(QStringLiteral("NUMERO")),
            cds.value(QStringLiteral("ANO")),      cds.value(QStringLiteral("MODALIDADE")),
            cds.value(QStringLiteral("DTPUBLIC")), cds.value(QStringLiteral("SITUACAO"))};
}

namespace {

// Begins with a space because it is appended directly to a table name. It serves both the plan and
// the phase table, which carry the same six columns, and SituacaoExiste adds its own two
// conditions after it.
const char* const kCondicaoChave = " WHERE EMPRESA = ? AND NUMERO = ? AND ANO = ? AND MODALIDADE = ? "
                                   "AND DTPUBLIC = ? AND SITUACAO = ?";

} // namespace

// False for an incomplete key means only that no duplicate was found, not that the row can be
// saved; missing columns have to be reported elsewhere. The query would find nothing for a null
// anyway, since `=` never matches null in SQL.
bool PlanoExiste(TFDConnection& conn, const ChavePlano& chave)
{
    if (chave.incompleta())
        return false;
    // the session's partition's plans (the unit keeps the read to them): a plan of another
    // municipality of the same database is no duplicate
    return !LinhasConsulta(
                conn, QStringLiteral("SELECT FIRST 1 1 FROM ZOVEV_PROC_LICIT_PLANEJAMENTO") + QLatin1String(kCondicaoChave),
                chave.valores())
                .isEmpty();
}

// A phase is a duplicate only when the plan's six columns, its own publication date and its code
// all match, so one plan can have the same phase on different dates.
bool SituacaoExiste(TFDConnection& conn, const ChavePlano& chave, const fb::Value& dtPublicSit, const fb::Value& situacaoFase)
{
    if (chave.incompleta() || dtPublicSit.isNull() || situacaoFase.isNull() || situacaoFase.toString().trimmed().isEmpty())
        return false;
    // The date goes before the phase code, as in the two conditions added to the SQL below.
    QList<fb::Value> v = chave.valores();
    v << dtPublicSit << situacaoFase;
    return !LinhasConsulta(conn,
                           QStringLiteral("SELECT FIRST 1 1 FROM ZOVEV_PROC_LICIT_PLAN_SITUACAO")
                               + QLatin1String(kCondicaoChave) + QStringLiteral(" AND DTPUBLICSIT = ? AND SITUACAOFASE = ?"),
                           v)
                .isEmpty();
}

// An empty entity searches all plans, a number those of that entity, and other text gives a
// statement without rows, so a typing error does not list everything. The caller has to bind what
// comes back in `parametros` before opening the query.
QString SqlPesquisaPlanejamento(const QString& entidade, QHash<QString, fb::Value>& parametros)
{
    // Drops the values of an earlier search, which would have no matching parameter when this one
    // has no entity.
    parametros.clear();
    QString sql
        = QStringLiteral("SELECT EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO FROM ZOVEV_PROC_LICIT_PLANEJAMENTO");
    const QString e = entidade.trimmed();
    if (!e.isEmpty()) {
        bool ok = false;
        const qlonglong n = e.toLongLong(&ok);
        if (ok) {
            // The number travels as a named parameter, so the text typed by the user does not
            // become part of the SQL.
            sql += QStringLiteral(" WHERE EMPRESA = :EMPRESA");
            parametros.insert(QStringLiteral("EMPRESA"), fb::Value(n));
        } else {
            sql += QStringLiteral(" WHERE 1 = 0");
        }
    }
    // The positions stand for entity, number and year, and change meaning if the selected columns
    // are reordered.
    return sql + QStringLiteral(" ORDER BY 1,2,3");
}

// Ties a query to the client dataset it feeds. The dataset is handed the address of the query
// beside it, so the two have to stay together in one object that does not move.
CadeiaPlano::CadeiaPlano(TFDConnection* conn, const QString& nomeCds, const QString& sql) : query(conn), cds(nomeCds)
{
    query.setSQL(sql);
    cds.setProvider(&query);
}

// The main chain starts with a statement that reads the whole table; the auxiliary one has no SQL
// yet and needs a text before it can be opened.
TdmProcLicitPlan::TdmProcLicitPlan(TFDConnection* conn, QObject* parent)
    : QObject(parent),
      ProcLicPlan(conn, QStringLiteral("CdsProcLicPlan"), QStringLiteral("Select * from ZOVEV_PROC_LICIT_PLANEJAMENTO")),
      PLPAux(conn, QStringLiteral("cdsPLPAux"), QString())
{
    setObjectName(QStringLiteral("dmProcLicitPlan"));
}

// The phases and their documents sit in one module because the documents follow the current phase
// row. The link is made in the body, when both chains already exist.
TdmProcLicitPlanSituacao::TdmProcLicitPlanSituacao(TFDConnection* conn, QObject* parent)
    : QObject(parent), ProcLicPlanSit(conn, QStringLiteral("CdsProcLicPlanSit"),
                                      QStringLiteral("Select * from ZOVEV_PROC_LICIT_PLAN_SITUACAO")),
      PLPSAux(conn, QStringLiteral("cdsPLPSAux"), QString()),
      ProcLicPlanDoc(conn, QStringLiteral("CdsProcLicPlanDoc"),
                     QStringLiteral("Select * from ZOVEV_PROC_LICIT_PLAN_DOCUMENTO"))
{
    setObjectName(QStringLiteral("dmProcLicitPlanSituacao"));
    QList<QPair<QString, QString>> ligacoes;
    // The six columns of the plan plus the phase's date and code, the same eight that
    // SituacaoExiste compares. Both tables use the same names, so each pair is one name twice.
    for (const char* c : {"EMPRESA", "NUMERO", "ANO", "MODALIDADE", "DTPUBLIC", "SITUACAO", "DTPUBLICSIT", "SITUACAOFASE"})
        ligacoes.append({QLatin1String(c), QLatin1String(c)});
    // With fewer columns in the link, the documents of another phase of the same plan would appear
    // under the current one.
    CdsProcLicPlanDoc.setMaster(&CdsProcLicPlanSit, ligacoes, MasterMode::FieldLink);
}

// Has a chain of its own and sets no master here, so its rows do not follow the current plan by
// themselves.
TdmProcLicitPlanCadLic::TdmProcLicitPlanCadLic(TFDConnection* conn, QObject* parent)
    : QObject(parent), ProcLicPlanCadLic(conn, QStringLiteral("CdsProcLicPlanCadLic"),
                                         QStringLiteral("Select * from ZOVEV_PROC_LICIT_PLAN_CADLIC")),
      PLPAux(conn, QStringLiteral("cdsPLPAux"), QString())
{
    setObjectName(QStringLiteral("dmProcLicitPlanCadLic"));
}

// Creates nothing itself: it stores one function for each class name. `DM` is read only when such
// a function runs, so the main data module has to exist by then but not yet at registration.
void registraModulosProcLicitPlan()
{
    OrdemCriacao& o = OrdemCriacao::instancia();
    o.registra(QStringLiteral("TdmProcLicitPlan"), [] {
        // Stores the module in the global pointer and also returns it, so the screens and
        // OrdemCriacao work with the same object. No parent is passed, so Qt's parent ownership
        // will not delete it.
        dmProcLicitPlan = new TdmProcLicitPlan(&DM->Conexao);
        return dmProcLicitPlan;
    });
    o.registra(QStringLiteral("TdmProcLicitPlanCadLic"), [] {
        dmProcLicitPlanCadLic = new TdmProcLicitPlanCadLic(&DM->Conexao);
        return dmProcLicitPlanCadLic;
    });
    o.registra(QStringLiteral("TdmProcLicitPlanSituacao"), [] {
        dmProcLicitPlanSituacao = new TdmProcLicitPlanSituacao(&DM->Conexao);
        return dmProcLicitPlanSituacao;
    });
}

} // namespace orvek::entry
