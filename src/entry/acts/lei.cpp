/*
 * Checks a law before it is saved, names its PDF, imports laws from other tables and copies acts
 * to the transparency portal. The checks return the first failure as a message and a field and
 * write nothing, so the caller decides what to show and when to save. Publication runs in steps:
 * the current row becomes an AtoPublicacao, the portal row is written from it, and the outcome is
 * turned into a message. Import and publication both fill an in-memory dataset opened on a key
 * meant to match no row, then apply it to the database.
 */
#include "entry/acts/lei.h"

#include "entry/acts/aplicacao.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/salvar.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/shared/mensagens.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QSet>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// NULL, an empty text and a text of blanks all count as not filled in.
bool vazio(const TClientDataSet& cds, const QString& campo)
{
    return cds.value(campo).toStringOrEmpty().trimmed().isEmpty();
}

// NULL becomes an empty text, so two NULLs compare as equal where this is used for comparing.
QString textoDe(const fb::Value& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

// Stops at the first rule that fails, so the order of the tables and of the blocks between them
// decides which warning the user sees. Moving a rule changes the message shown when several fields
// are empty.
std::optional<FaltaCadastro> VerificaLei(const TClientDataSet& cds, bool publicar)
{
    // Dates are empty when NULL: the date edit writes NULL for "  /  /    ".
    struct Regra
    {
        const char* campo;
        // Holds accented text as UTF-8 bytes, hence fromUtf8 where it is shown; the field names
        // are plain ASCII and go through QLatin1String.
        const char* mensagem;
    };
    static const Regra antes[] = {
        {"DATACADASTRO", "Campo Data de Cadastro Obrigatório !!! ( Registro no Sistema )"},
        {"EMPRESA", "Campo Entidade Obrigatório!!!"},
        {"LEI_NUMERO", "Campo Lei Obrigatório!!!"},
        {"LEI_ANO", "Campo Ano da Lei Obrigatório!!!"},
        {"ESFERA", "Campo Esfera Obrigatório!!!"},
    };
    for (const Regra& r : antes)
        if (vazio(cds, QLatin1String(r.campo)))
            return FaltaCadastro{QString::fromUtf8(r.mensagem), QLatin1String(r.campo)};
    // The sphere is stored as code and description ("3-Municipal"), so its first character is
    // enough to tell. This check sits between the two tables so that its warning comes after the
    // sphere's and before the nature's.
    if (cds.value(QStringLiteral("ESFERA")).toStringOrEmpty().trimmed().startsWith(QLatin1Char('3'))
        && vazio(cds, QStringLiteral("LEI_VEICCOMUNICACAO")))
        return FaltaCadastro{QStringLiteral("Local de Publicação Obrigatório!!!"), QStringLiteral("LEI_VEICCOMUNICACAO")};
    static const Regra depois[] = {
        {"NATUREZA", "Campo Natureza Obrigatório!!!"},
        // this wording, though the field is the publication date
        {"LEI_DATAPUBLICACAO", "Campo Data de Aprovação Obrigatório!!!"},
        {"LEI_ALTERA", "Campo Altera Lei Obrigatório!!!"},
    };
    for (const Regra& r : depois)
        if (vazio(cds, QLatin1String(r.campo)))
            return FaltaCadastro{QString::fromUtf8(r.mensagem), QLatin1String(r.campo)};
    // The three altered-law fields are required just for "S"; with "N" they may stay empty.
    // LEI_ALTERA itself is known to be filled here, since the table above has already refused an
    // empty one.
    if (cds.value(QStringLiteral("LEI_ALTERA")).toStringOrEmpty().trimmed() == QLatin1String("S")) {
        static const Regra altera[] = {
            {"LEI_NUMEROALT", "Campo Lei Alterada Obrigatório!!!"},
            {"LEI_ANOALT", "Campo Ano da Lei Alterada Obrigatório!!!"},
            {"LEI_TIPOALTERA", "Campo Tipo de Alteração Obrigatório!!!"},
        };
        for (const Regra& r : altera)
            if (vazio(cds, QLatin1String(r.campo)))
                return FaltaCadastro{QString::fromUtf8(r.mensagem), QLatin1String(r.campo)};
    }
    // The summary becomes the description of the portal row (see PublicarLei), so it is demanded
    // when the law is going to be published.
    if (publicar && vazio(cds, QStringLiteral("RESUMO_PUBLICACAO")))
        return FaltaCadastro{QStringLiteral("Campo Resumo de Publicação é Obrigatório!!!"),
                             QStringLiteral("RESUMO_PUBLICACAO")};
    return std::nullopt;
}

// Works in two steps: a stored row is first compared with what the database holds for its own
// code, and the search for another law runs when it is new or its entity, number or year has
// changed.
std::optional<FaltaCadastro> VerificaLeiRepetida(TFDConnection& conn, const TClientDataSet& cds)
{
    const fb::Value empresa = cds.value(QStringLiteral("EMPRESA"));
    const fb::Value numero = cds.value(QStringLiteral("LEI_NUMERO"));
    const fb::Value ano = cds.value(QStringLiteral("LEI_ANO"));
    // Without all three parts there is no key to compare; reporting the empty field is the work of
    // VerificaLei.
    if (empresa.isNull() || numero.isNull() || ano.isNull())
        return std::nullopt;
    const fb::Value codigo = cds.value(QStringLiteral("CODIGO"));
    // A stored row saved with the entity, number and year it has adds no law: a law registered
    // once per nature (as the plan's law checks look it up by nature) stays savable.
    if (!codigo.isNull()) {
        const QList<QList<fb::Value>> lida = LinhasConsulta(
            conn, QStringLiteral("SELECT EMPRESA, LEI_NUMERO, LEI_ANO FROM ZOVEV_LEI WHERE CODIGO = ?"), {codigo});
        // Compared as trimmed text, so the edited and the stored value need not have the same
        // type. Example: code 7 stored as entity 1, law 39/2024 and saved again with another
        // nature leaves here, even if code 5 holds the same law.
        if (!lida.isEmpty() && textoDe(lida.first().value(0)) == textoDe(empresa)
            && textoDe(lida.first().value(1)) == textoDe(numero) && textoDe(lida.first().value(2)) == textoDe(ano))
            return std::nullopt;
    }
    // The code is bound as 0 when NULL, because in SQL "CODIGO <> NULL" is never true and the
    // search would then find no law at all.
    QList<fb::Value> params{empresa, numero, ano, codigo.isNull() ? fb::Value(0) : codigo};
    const QString sql = QStringLiteral("SELECT FIRST 1 L.CODIGO FROM ZOVEV_LEI L WHERE L.EMPRESA = ? AND L.LEI_NUMERO = ? "
                                       "AND L.LEI_ANO = ? AND L.CODIGO <> ? ORDER BY L.CODIGO");
    const QList<QList<fb::Value>> linhas = LinhasConsulta(conn, sql, params);
    if (linhas.isEmpty())
        return std::nullopt;
    // The number is padded to five digits for the message: 39 of 2024 reads "00039/2024". The code
    // shown is the lowest one that has the same key, from the ORDER BY above.
    return FaltaCadastro{QStringLiteral("A Lei %1/%2 da Entidade %3 já está cadastrada (código %4)!!!\r"
                                        "O Tribunal recebe uma só lei por entidade, número e ano: altere a lei já cadastrada.")
                             .arg(textoDe(numero).rightJustified(5, QLatin1Char('0')), textoDe(ano), textoDe(empresa),
                                  textoDe(linhas.first().value(0))),
                         QStringLiteral("LEI_NUMERO")};
}

// Law 39 of 2024 approved on 15/03/2024 gives "LEI_202403_00039.PDF". The year comes from the law
// and the month from the approval date, so the two may belong to different years.
QString NomeArquivoLei(const QString& anoLei, const QString& dataAprovacao, const QString& numero)
{
    return NomeArquivoAto(QStringLiteral("LEI_"), anoLei, dataAprovacao, numero);
}

QString NomeArquivoAto(const QString& prefixo, const QString& ano, const QString& data, const QString& numero)
{
    // Pads and never cuts: "39" with width 5 gives "00039", an empty text gives "00000", and a
    // text longer than the width stays whole and makes the name longer.
    auto zeros = [](const QString& t, int n) -> QString {
        const QString s = t.trimmed();
        return s.isEmpty() ? QString(n, QLatin1Char('0')) : s.rightJustified(n, QLatin1Char('0'));
    };
    // day/month/year: characters 4 and 5 are the month
    const QString mes = data.mid(3, 2).trimmed();
    return prefixo + zeros(ano, 4) + zeros(mes, 2) + QStringLiteral("_") + zeros(numero, 5) + QStringLiteral(".PDF");
}

// The comparison with the law itself comes before the search, because a law already stored would
// be found by its own number and year and pass as a valid altered law.
std::optional<QString> VerificaLeiAlterada(TFDConnection& conn, const QString& numero, const QString& ano,
                                           const QString& numeroAlt, const QString& anoAlt)
{
    if (anoAlt.trimmed().isEmpty())
        return std::nullopt;
    if (numero.trimmed() == numeroAlt.trimmed() && ano.trimmed() == anoAlt.trimmed())
        return QStringLiteral(
            "Conforme regra do Aplic !\rER121 - O número da lei alterado e o número da lei principal não podem ser iguais");
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 CODIGO FROM ZOVEV_LEI WHERE LEI_NUMERO = :NUMERO AND LEI_ANO = :ANO"));
    q.setParam(QStringLiteral("NUMERO"), numeroAlt.trimmed());
    q.setParam(QStringLiteral("ANO"), anoAlt.trimmed());
    q.open();
    // One match on number and year is enough; the entity takes no part in the search.
    if (q.isEmpty())
        return QStringLiteral("Nº e Ano da Lei Alterada não encontrado!");
    return std::nullopt;
}

// Reads four source tables in one query, asks the user, skips the laws already known and stores
// the rest in one apply at the end. Returns 0 when there is nothing to import, when the user
// declines and when the apply fails, so the result alone does not tell these cases apart.
int ImportarLeis(TFDConnection& conn, const QString& naturezaOutros)
{
    // The number before the first "/" of a law text ("12/2024" -> 12), else the whole text.
    auto numero = [](const QString& c) -> QString {
        // The single arg() fills every %1, so the column expression is repeated in the test, the
        // cut and the ELSE. The cast makes each source deliver an integer, as the branches of the
        // union need matching types.
        return QStringLiteral("CAST(CASE WHEN POSITION('/' IN %1) > 0 THEN SUBSTRING(%1 FROM 1 FOR POSITION('/' IN %1) - 1) "
                              "ELSE %1 END AS INTEGER)")
            .arg(c);
    };
    // Each source de-duplicated by itself, then appended one after the other. The entity is the
    // client's (CADCLI) of the open partition; every value is bound.
    QString sql;
    QList<fb::Value> params;
    // Adds one SELECT to the union. DISTINCT works inside one source, so a law named by both the
    // plan and a decree still comes twice and is dropped later by the key set.
    auto fonte = [&](const QString& colunas, const QString& tabela, const QString& filtro) {
        if (!sql.isEmpty())
            sql += QStringLiteral(" UNION ALL ");
        // one piece after another: the bound values follow the text's order
        sql += QStringLiteral("SELECT * FROM (SELECT DISTINCT (SELECT FIRST 1 C.EMPRESA FROM CADCLI C WHERE 1 = 1");
        sql += QStringLiteral(") AS EMPRESA, ") + colunas + QStringLiteral(" FROM ") + tabela + QStringLiteral(" A WHERE ")
               + filtro;
        sql += QStringLiteral(")");
    };
    // Fixes the column order that the import loop reads by index: 0 entity, 1 number, 2 approval
    // date, 3 year. The year is taken from the date, not from the law text, so a NULL date also
    // gives a NULL year.
    auto porData = [](const QString& numeroSql, const QString& data) -> QString {
        return numeroSql + QStringLiteral(" AS LEI_NUMERO, ") + data
               + QStringLiteral(" AS DATAAPROVACAO, EXTRACT(YEAR FROM ") + data + QStringLiteral(") AS LEI_ANO");
    };
    // The plan has an approval date of its own; the law's date stands in when that one is NULL.
    fonte(porData(numero(QStringLiteral("TRIM(A.LEI)")), QStringLiteral("COALESCE(A.DTAPROV, A.DTLEI)")),
          QStringLiteral("PPA_CADASTRO"), QStringLiteral("TRIM(COALESCE(A.LEI, '')) <> ''"));
    // Here the text is cast whole, without cutting at "/", so this source counts on LEI holding a
    // plain number.
    fonte(porData(QStringLiteral("CAST(TRIM(A.LEI) AS INTEGER)"), QStringLiteral("A.DTLEI")), QStringLiteral("CADDECRETO"),
          QStringLiteral("A.DTLEI IS NOT NULL"));
    // No filter here, so rows without a law or a date also come through, with NULLs that the loop
    // below turns into 0.
    fonte(porData(numero(QStringLiteral("TRIM(A.LEI)")), QStringLiteral("A.DTLEI")), QStringLiteral("PARAMORC"),
          QStringLiteral("1 = 1"));
    fonte(porData(QStringLiteral("CAST(TRIM(A.LEI_NUMERO) AS INTEGER)"), QStringLiteral("A.DT_LEI")),
          QStringLiteral("TABUNIDADE"), QStringLiteral("A.LEI_NUMERO IS NOT NULL AND A.DT_LEI IS NOT NULL"));

    // Read before the question is asked, so the user is not asked to confirm an import that has no
    // rows.
    const QList<QList<fb::Value>> linhas = LinhasConsulta(conn, sql, params);
    if (linhas.isEmpty()) {
        MostraCaixa(QStringLiteral("Não há registros para importar!!!"), QStringLiteral("Informação"), MsgTipo::Informacao);
        return 0;
    }
    // Any answer other than Sim leaves the register untouched.
    if (CaixaMensagem(QStringLiteral("Confirma a importação das Leis ?"), MsgTipo::Confirmacao,
                      MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"), {}, 0, MsgResultado::Nao)
        != MsgResultado::Sim)
        return 0;

    // The laws already in the register (any entity): a second import stores none of them again.
    // Numbers and years compare as integers when they are ("00039" stored, 39 imported).
    auto normal = [](const QString& t) -> QString {
        // A text that is not an integer is compared as it stands, without its outer blanks.
        bool ok = false;
        const qlonglong n = t.trimmed().toLongLong(&ok);
        return ok ? QString::number(n) : t.trimmed();
    };
    // "00039" and "2024" give "39/2024", the same key as the integers 39 and 2024. Entity and date
    // are left out, so equal numbers and years count as one law.
    auto chaveDe = [&](const QString& numeroLei, const QString& ano) -> QString {
        return normal(numeroLei) + QLatin1Char('/') + normal(ano);
    };
    // Serves two purposes: it starts with the laws of the register and grows with those taken in
    // this run.
    QSet<QString> existentes;
    {
        TFDQuery q(&conn);
        q.setSQL(QStringLiteral("SELECT LEI_NUMERO, LEI_ANO FROM ZOVEV_LEI"));
        q.open();
        for (const auto& r : q.rows())
            existentes.insert(chaveDe(textoDe(r.value(0)), textoDe(r.value(1))));
    }

    TFDQuery qr(&conn);
    qr.setSQL(QStringLiteral("SELECT * FROM ZOVEV_LEI WHERE CODIGO = :CODIGO"));
    TClientDataSet cds(QStringLiteral("CdsLei"));
    cds.setProvider(&qr);
    // Code -1 is meant to match no law: the dataset opens for its columns and holds just the rows
    // appended below.
    cds.setParam(QStringLiteral("CODIGO"), fb::Value(-1));
    cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("CODIGO"), fb::Value(0)); };
    cds.open();
    // The same text ItemNaturezaOutros falls back to, so imported laws carry one nature whether or
    // not the court table was read.
    const QString natureza = naturezaOutros.isEmpty() ? QStringLiteral("05-Outros") : naturezaOutros;
    int novos = 0;
    for (const auto& r : std::as_const(linhas)) {
        // a NULL number or year becomes 0
        const QString num = r.value(1).isNull() ? QStringLiteral("0") : textoDe(r.value(1));
        const QString ano = r.value(3).isNull() ? QStringLiteral("0") : textoDe(r.value(3));
        const QString chave = chaveDe(num, ano);
        if (existentes.contains(chave))
            continue;
        // Marked as taken before the row is filled, so the same law from a later source row is
        // skipped. With 39/2024 in both the plan and a decree, one row is stored, with the date of
        // whichever was read first.
        existentes.insert(chave);
        cds.append();
        cds.setValue(QStringLiteral("LEI_NUMERO"), num);
        cds.setValue(QStringLiteral("LEI_ANO"), ano);
        cds.setValue(QStringLiteral("EMPRESA"), r.value(0));
        cds.setValue(QStringLiteral("ESFERA"), QStringLiteral("3-Municipal"));
        cds.setValue(QStringLiteral("NATUREZA"), natureza);
        cds.setValue(QStringLiteral("LEI_ALTERA"), QStringLiteral("N"));
        // A NULL approval date is left unset; the law is imported all the same, with year 0.
        if (!r.value(2).isNull())
            cds.setValue(QStringLiteral("DATAAPROVACAO"), r.value(2));
        cds.post();
        ++novos;
    }
    // Nothing has reached the database until here: the loop just posts rows in memory. On failure
    // 0 is returned, whatever novos has counted.
    if (!AplicaPendentes(conn, cds)) {
        MensagemOK(QStringLiteral("Erro ao Efetuar a Importação!!!"), MsgTipo::Erro);
        return 0;
    }
    MostraCaixa(QStringLiteral("Importação Efetuada com Sucesso!!!"), QStringLiteral("Informação"), MsgTipo::Informacao);
    return novos;
}

// Brings the generator in line with the codes in the table, for instance after rows came in with
// codes of their own; otherwise the next generated code could already be taken.
void AtualizarSequenciaLeis(TFDConnection& conn)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) AS CODIGO FROM ZOVEV_LEI"));
    q.setTodasParticoes(EntreParticoes::CodigoUnico); // one generator numbers every partition's laws
    q.open();
    // COALESCE gives 0 for an empty table, which makes the next generated code 1.
    const qint64 maior = q.isEmpty() ? 0 : q.row(0).value(0).toInt64();
    try {
        // a generator takes no parameter: the value is our own integer, never outside text
        TFDQuery s(&conn);
        // SET GENERATOR stores the current value, not the next one: with 57 as the highest code,
        // the following GEN_ID(..., 1) returns 58.
        s.execSQL(QStringLiteral("SET GENERATOR GEN_ZOVEV_LEI TO %1").arg(maior));
    } catch (const std::exception& e) {
        MensagemOK(QStringLiteral("Atualização não realizada! Contate suporte técnico com o erro: ")
                       + QString::fromUtf8(e.what()),
                   MsgTipo::Personalizado);
        return;
    }
    MensagemOK(QStringLiteral("Atualização Efetuada!"), MsgTipo::Personalizado);
}

// This text is also what AtoJaPublicado searches for. A change of form, such as padding the
// number, would keep acts already on the portal from being recognised.
QString NumeroAto(const QString& numero, const QString& ano)
{
    const QString n = numero.trimmed();
    const QString a = ano.trimmed();
    return a.isEmpty() ? n : n + QLatin1Char('/') + a;
}

// Matches the exact text, so numero must be in the form NumeroAto gives: "12/2024" does not find
// an act stored as "12".
bool AtoJaPublicado(TFDConnection& conn, const QString& tipo, const QString& numero)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 ID_ATO FROM TRANSP_ATOS_PUBLICACOES WHERE TIPO = :TIPO AND NUMERO = :NUMERO"));
    q.setParam(QStringLiteral("TIPO"), tipo);
    q.setParam(QStringLiteral("NUMERO"), numero);
    q.open();
    return !q.isEmpty();
}

// The order matters: the check for an earlier publication comes first, so a refused act costs no
// download, and the file is obtained before the dataset is opened, so a download that throws
// leaves nothing half written.
ResultadoPublicacao GravaPublicacao(TFDConnection& conn, const AtoPublicacao& ato, const BaixaArquivo& baixa, bool umaVez)
{
    if (umaVez && AtoJaPublicado(conn, ato.tipo, ato.numero))
        return ResultadoPublicacao::JaPublicado;
    // A copy, since the act is const and the downloaded bytes may have to take its place. Bytes
    // kept in the row win over the file service's id.
    QByteArray arquivo = ato.arquivo;
    // A PDF kept in the file service is not in the row: the portal gets the service's copy.
    if (ato.idArquivo > 0 && arquivo.isEmpty()) {
        // An empty std::function would throw a bad_function_call with no useful text; this message
        // is the one PublicaAto shows to the user.
        if (!baixa)
            throw std::runtime_error("A integração com o servidor de arquivos não foi iniciada.");
        // No value means an empty file, not a failure: the act is then published without ARQUIVO.
        if (const std::optional<QByteArray> b = baixa(ato.idArquivo))
            arquivo = *b;
    }
    TFDQuery qr(&conn);
    qr.setSQL(QStringLiteral("SELECT * FROM TRANSP_ATOS_PUBLICACOES WHERE ID_ATO = :ID"));
    TClientDataSet cds(QStringLiteral("CdsTransp"));
    cds.setProvider(&qr);
    // As in the import, -1 is meant to match no row, so the dataset starts empty and the append
    // below adds the one row to be written.
    cds.setParam(QStringLiteral("ID"), fb::Value(-1));
    cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("ID_ATO"), fb::Value(0)); };
    cds.open();
    cds.append();
    cds.setValue(QStringLiteral("TIPO"), ato.tipo);
    cds.setValue(QStringLiteral("NUMERO"), ato.numero);
    cds.setValue(QStringLiteral("DESCRICAO"), ato.descricao);
    cds.setValue(QStringLiteral("DATA_PUBLICACAO"), fb::Value(ato.dataPublicacao));
    if (!arquivo.isEmpty())
        cds.setValue(QStringLiteral("ARQUIVO"), fb::Value(arquivo));
    if (!ato.arquivoTipo.isEmpty())
        cds.setValue(QStringLiteral("ARQUIVO_TIPO"), ato.arquivoTipo);
    cds.setValue(QStringLiteral("EMPRESA"), ato.empresa);
    cds.setValue(QStringLiteral("USUARIO"), ato.usuario.left(60));
    // The key comes from the act sequence, read inside the apply's transaction: our dataset
    // layer sends the values as posted, so the new ID_ATO is set right before the apply.
    const auto chave = [&cds](UnidadeTrabalho& u) {
        // RDB$DATABASE has exactly one row, so the generator advances once. Generators stand
        // outside transaction control: if the apply fails, the number is used up and leaves a gap.
        const qint64 id = u.valor(QStringLiteral("SELECT GEN_ID(GEN_TRANSP_ATOS_PUBLICACOES, 1) FROM RDB$DATABASE")).toInt64();
        cds.setValue(QStringLiteral("ID_ATO"), fb::Value(id));
        // The row's one post: the append above leaves it open until now, so the key and the other
        // fields are posted together. Without it the apply would have no posted row to send.
        cds.post();
        return true;
    };
    return MostraMotivoGravacao(Grava(conn, {&cds}, {.tolerancia = -1, .antes = chave})) ? ResultadoPublicacao::Publicado
                                                                                         : ResultadoPublicacao::Falhou;
}

// Reads the current row of cds, so the caller must leave the dataset on the law just saved.
ResultadoPublicacao PublicarLei(TFDConnection& conn, const TClientDataSet& cds, const QString& usuario,
                                const BaixaArquivo& baixa)
{
    const AtoPublicacao ato = AtoDoRegistro(
        cds, QStringLiteral("LEI"), QStringLiteral("LEI_NUMERO"), QStringLiteral("LEI_ANO"),
        cds.value(QStringLiteral("RESUMO_PUBLICACAO")).toStringOrEmpty(), QStringLiteral("LEI_DATAPUBLICACAO"), usuario);
    // The text given here is not empty, which makes PublicaAto refuse a second publication: a
    // summary changed later does not replace the one on the portal, and the message says so.
    return PublicaAto(
        conn, ato, baixa,
        QStringLiteral("Lei Já Publicada no Módulo Transparência ! \rAtualização do Resumo da Lei ignorada! Verifique: ")
            + ato.numero);
}

// The text jaPublicado has two roles: it is the message of a refusal, and being non-empty is what
// turns the refusal on.
ResultadoPublicacao PublicaAto(TFDConnection& conn, const AtoPublicacao& ato, const BaixaArquivo& baixa,
                               const QString& jaPublicado)
{
    ResultadoPublicacao r = ResultadoPublicacao::Falhou;
    try {
        r = GravaPublicacao(conn, ato, baixa, !jaPublicado.isEmpty());
    } catch (const std::exception& e) {
        // a failed download: nothing was written to the portal
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro para o Portal Transparência !!!\r") + QString::fromUtf8(e.what()),
                   MsgTipo::Erro);
        return ResultadoPublicacao::Falhou;
    }
    // Each outcome shows one message. JaPublicado can come just when jaPublicado has a text, so
    // the box is not empty.
    switch (r) {
    case ResultadoPublicacao::JaPublicado:
        MensagemOK(jaPublicado, MsgTipo::Erro);
        break;
    case ResultadoPublicacao::Falhou:
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro para o Portal Transparência !!!"), MsgTipo::Erro);
        break;
    case ResultadoPublicacao::Publicado:
        MensagemOK(QStringLiteral("Portal de Transparência Atualizado com Sucesso!!!"), MsgTipo::Informacao);
        break;
    }
    return r;
}

// Gathers the act from column names given by the caller, so laws and decrees share it; the PDF and
// entity columns have fixed names that both datasets must have.
AtoPublicacao AtoDoRegistro(const TClientDataSet& cds, const QString& tipo, const QString& numero, const QString& ano,
                            const QString& descricao, const QString& dataPublicacao, const QString& usuario)
{
    // NULL becomes 0, which GravaPublicacao takes as no file in the file service.
    auto inteiro = [&](const char* c) -> qint64 {
        const fb::Value v = cds.value(QLatin1String(c));
        return v.isNull() ? 0 : v.toInt64();
    };
    AtoPublicacao ato;
    ato.tipo = tipo;
    ato.numero = NumeroAto(textoDe(cds.value(numero)), textoDe(cds.value(ano)));
    ato.descricao = descricao;
    ato.dataPublicacao = cds.value(dataPublicacao).toDate();
    // A NULL column gives an empty array, the sign for GravaPublicacao to look at idArquivo.
    ato.arquivo = cds.value(QStringLiteral("ARQDIGITAL")).isNull() ? QByteArray()
                                                                   : cds.value(QStringLiteral("ARQDIGITAL")).toBytes();
    ato.idArquivo = inteiro("ID_FX_ARQUIVO");
    ato.arquivoTipo = cds.value(QStringLiteral("TPARQDIGITAL")).toStringOrEmpty();
    // Kept as a database value, so a NULL entity goes to the portal row as NULL and not as 0 or an
    // empty text.
    ato.empresa = cds.value(QStringLiteral("EMPRESA"));
    ato.usuario = usuario;
    return ato;
}

} // namespace orvek::entry

namespace orvek::entry {

QStringList ItensNatureza(const QString& pastaAplic)
{
    TClientDataSet xml(QStringLiteral("CDSXML"));
    // a missing or unreadable file raises the packet reader's error, as the court tables do
    xml.loadFromPacket(loadPacketFile(pastaAplic + QStringLiteral("NATUREZA_LEI.XML")));
    QStringList itens;
    for (xml.first(); !xml.eof(); xml.next()) {
        const QString codigo = xml.value(QStringLiteral("NLEI_CODIGO")).toStringOrEmpty().trimmed();
        // The cut comes before the trim: blanks at the start count among the 27 characters, and a
        // blank left at the end by the cut is removed.
        const QString descricao = xml.value(QStringLiteral("NLEI_DESCRICAO")).toStringOrEmpty().left(27).trimmed();
        // Code "5" with description "Outros" gives "05-Outros". ItemNaturezaOutros relies on the
        // two digits and the dash to find it.
        itens << codigo.rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') + descricao;
    }
    return itens;
}

// Searches by code, so the description may be worded differently in the court table and still be
// used as it stands there.
QString ItemNaturezaOutros(const QStringList& itens)
{
    for (const QString& i : itens)
        if (i.startsWith(QLatin1String("05-")))
            return i;
    return QStringLiteral("05-Outros");
}

} // namespace orvek::entry
