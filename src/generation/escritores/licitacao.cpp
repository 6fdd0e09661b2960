/*
 * Turns the raw columns of a tender into the values its files carry (number, modality, dates,
 * identification), finds the documents that give its situation, and numbers the annexes sent with
 * it. Some functions return pieces of SQL and others read the current row, so a query has to
 * select the columns, under the aliases, that the row functions look up. The lookups of the last
 * document go through queries kept for the run under a name, and the numbering writes to the
 * database. Code that takes such numbers belongs inside the transaction wrapper, which removes the
 * files if the numbers are not kept.
 */
#include "generation/escritores/licitacao_comum.h"
#include "generation/escritores/modalidadeslicitacao.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/consultaunica.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

#include <QDate>
#include <QFile>

namespace licitacao {

// Returns two columns for a SELECT list, read later by NumeroDaLinha. A PROCLIC of "000123/26"
// gives NUMERO_LIC "000123" (characters 1 to 6) and ANOLICITACAO "2026" (characters 8 and 9 after
// a fixed "20"). The setting changes only where the number comes from; the year is taken from
// PROCLIC in both cases.
QString ColunasNumeroLicitacao(TServicosEscrita& m, const QString& alias)
{
    const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 ZOVEV_NUMLIC FROM CADCLI")
                                                    + m.Rodada().FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
    // Only "M" selects the manual number; no CADCLI row, a null or another value leaves the number
    // to PROCLIC.
    const bool manual = !r.linhas.isEmpty() && TextoDoValor(r.linhas.first().value(0)).trimmed() == QLatin1String("M");
    const QString numero = manual ? QStringLiteral("COALESCE(%1.ESPECIETCE_NRO, CAST(%1.NUMPRO AS VARCHAR(11)))")
                                  : QStringLiteral("SUBSTRING(%1.PROCLIC FROM 1 FOR 6)");
    return numero.arg(alias)
           + QStringLiteral(" AS NUMERO_LIC, '20' || SUBSTRING(%1.PROCLIC FROM 8 FOR 2) AS ANOLICITACAO").arg(alias);
}

QString NumeroLicitacao(const QString& numeroBruto, const QString& ano)
{
    // "123" and "2026" give "00000000123/2026": 11 digits, the slash and 4 digits of year fill
    // exactly the 16 of PLIC_Numero. The cut keeps longer parts within the field.
    QString numero = ZerosAEsquerda(numeroBruto, 11) + QLatin1Char('/') + ano;
    return numero.left(16);
}

QString CodigoModalidade(const QString& especieTce, const QString& licit)
{
    // A filled ESPECIETCE decides by itself, whatever LICIT says; the texts are tried only when it
    // is null or blank.
    if (!especieTce.isNull() && !especieTce.trimmed().isEmpty())
        return especieTce.trimmed();
    // The material/works texts anywhere in the text, the auction, dispensation and
    // non-applicability by their beginnings, then the two trading texts anywhere.
    for (const QString& codigo : {CodigoModalidadePor(licit, {"01", "02", "03", "04", "05", "06"}, true, false),
                                  CodigoModalidadePor(licit, {"07", "08", "09"}, false, true),
                                  CodigoModalidadePor(licit, {"12", "13"}, true, false)})
        if (!codigo.isEmpty())
            return codigo;
    // A text that none of the three lists recognises ends here, so the caller never receives an
    // empty code from the text search.
    return QStringLiteral("08");
}

QString ModalidadeFormatada(const QString& codigo)
{
    return ZerosAEsquerda(codigo, 2).left(2);
}

QString NumeroPortaria(const QString& portaria, const QString& ano, bool* semDigitos)
{
    // The digits are taken as the integer they spell; its last 11 digits are the
    // same as those of the digit text without its leading zeros, whatever its length.
    QString digitos = ApenasDigitos(portaria);
    // Set before the placeholder "0" is put in below, so the caller can tell a text without digits
    // from a real number zero. The pointer may be null.
    if (semDigitos)
        *semDigitos = digitos.isEmpty();
    // Stops at the last digit, so "000" becomes "0" and not an empty text.
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1);
    if (digitos.isEmpty())
        digitos = QStringLiteral("0");
    // With year 2026, "0123" becomes "00000000123/2026", and the 12 digits "123456789012" keep
    // their last 11: "23456789012/2026".
    return Direita(ZerosAEsquerda(digitos, 11), 11) + QLatin1Char('/') + ano;
}

// Goes by the beginning of the text and is case-sensitive: "PREGOEIRO" gives 2, "SECRETARIO" gives
// 3, while "Pregoeiro", an empty text or another post gives 1.
QString FuncaoMembro(const QString& cargo)
{
    if (cargo.startsWith(QLatin1String("PREG")) || cargo.startsWith(QLatin1String("PRESID")))
        return QStringLiteral("2");
    if (cargo.startsWith(QLatin1String("SECRET")))
        return QStringLiteral("3");
    return QStringLiteral("1");
}

QString CpfMembro(const QString& cpf)
{
    QString s = cpf;
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char('-'));
    // Regroups the characters by position: "11122233344" becomes "111.222.333-44". Only dots and
    // hyphens were removed, so another character left inside would shift the groups, and a short
    // text leaves groups short or empty.
    const QString reagrupado
        = s.mid(0, 3) + QLatin1Char('.') + s.mid(3, 3) + QLatin1Char('.') + s.mid(6, 3) + QLatin1Char('-') + s.mid(9, 2);
    return FormatarCnpjCpf(reagrupado);
}

QString TipoIdPncp(const QString& licit, const QString& chamadaPublica, const QString& descricaoModalidade,
                   const QString& portalCompras)
{
    // Comes first, so a dispensation or non-applicability never reaches the test below: the public
    // call flag alone chooses between 1 and 3. "DISPENSA" is looked for anywhere in any case,
    // "INEXIGIBILIDADE" must match exactly.
    if (licit.toUpper().contains(QLatin1String("DISPENSA")) || licit == QLatin1String("INEXIGIBILIDADE"))
        return chamadaPublica.trimmed().toUpper() == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("3");
    // All three conditions must hold: an electronic dispensation recorded under the electronic
    // trading text and run on the purchasing portal. If one is missing the answer is 1.
    if (descricaoModalidade.toUpper().contains(QStringLiteral("DISPENSA ELETRÔNICA"))
        && licit == QStringLiteral("PREGÃO ELETRÔNICO") && portalCompras == QLatin1String("S"))
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// COMP is text and may be stored with or without the leading zero, so phases below 10 are listed
// both ways: from 9 to 10 gives IN ('9', '09', '10'). primeira must not be greater than ultima, or
// the list is empty and the SQL invalid.
QString FaseEntre(const QString& alias, int primeira, int ultima)
{
    QStringList fases;
    for (int f = primeira; f <= ultima; ++f) {
        fases << QStringLiteral("'%1'").arg(f);
        if (f < 10)
            fases << QStringLiteral("'0%1'").arg(f);
    }
    return QStringLiteral("TRIM(%1.COMP) IN (%2)").arg(alias, fases.join(QStringLiteral(", ")));
}

QString CodigosDaRodada(const TContextoRodada& rod, const QString& tabela, const QString& coluna, QVariantList& p)
{
    // The parameters of the condition go into p, so the text must be placed in the full statement
    // at the point that matches their order. IS NOT DISTINCT FROM also pairs rows whose DB is null
    // on both sides, which a plain equality would drop.
    return QStringLiteral("SELECT T0.") + coluna + QStringLiteral(" AS CH_CODIGO, T0.DB AS CH_DB FROM ") + tabela
           + QStringLiteral(" T0 INNER JOIN CADLIC A0 ON A0.NUMLIC = T0.NUMLIC AND A0.DB IS NOT DISTINCT FROM T0.DB WHERE ")
           + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A0"), p);
}

QString PublicacaoDoDocumento()
{
    // Expects the document under alias B and adds L, C and P. The MIN keeps a single publication
    // link per document, so one published several times does not multiply its rows. The inner
    // joins drop documents without a link, a model or a publication.
    return QStringLiteral("INNER JOIN DOCUMENTOS_RTF_PUBLICLIC L ON L.ID_DOC = B.ID_DOC AND L.DB = B.DB "
                          "AND L.CODIGO = (SELECT MIN(L2.CODIGO) FROM DOCUMENTOS_RTF_PUBLICLIC L2 "
                          "WHERE L2.ID_DOC = B.ID_DOC AND L2.DB = B.DB) "
                          "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
                          "INNER JOIN PUBLICLIC P ON P.NUMLIC = B.NUMLIC AND P.CODPUBL = L.CODPUBL AND P.DB = B.DB ");
}

QVariant UltimoDocumentoLicitacao(TServicosEscrita& m, const QString& nome, const QString& valor, const QString& juncoes,
                                  const QString& condicao, bool dbNuloCasa, const QVariant& numlic, const QVariant& db)
{
    // The run adds no document, model or publication and writes none of the columns read.
    const TConsultaUnica& documentos = ConsultaUnicaDaRodada(
        m, QStringLiteral("UltimoDocumento:") + nome,
        [&]() -> QString {
            // The first two columns are the lookup key and the third the value. The newest
            // document of a tender comes first, and ID_DOC and the primary key settle equal dates,
            // so the choice does not vary between runs. nome identifies the query: another valor,
            // juncoes or condicao needs another nome. condicao is joined with AND, so an OR inside
            // it needs its own parentheses.
            return QStringLiteral("SELECT B.NUMLIC, ")
                   + (dbNuloCasa ? QStringLiteral("COALESCE(CAST(B.DB AS VARCHAR(20)), '-')") : QStringLiteral("B.DB"))
                   + QStringLiteral(", ") + valor + QStringLiteral(" FROM DOCUMENTOS_RTF B ") + juncoes
                   + QStringLiteral("WHERE B.NUMLIC IS NOT NULL AND ") + condicao + m.Rodada().FiltraDB(QStringLiteral("B"))
                   + QStringLiteral(" ORDER BY B.DATADOC DESC, B.ID_DOC DESC, B.PK_DOCUMENTOS_RTF");
        },
        2);
    // Must be the same mark that the COALESCE above writes, or a null DB would not find its rows
    // when dbNuloCasa is set.
    const QString semParticao = QStringLiteral("-");
    return documentos.Valor({numlic, dbNuloCasa && db.isNull() ? QVariant(semParticao) : db}, 2);
}

namespace {

const QString ModeloDoDocumento = QStringLiteral("INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ");
// Documents whose model has no situation are passed over, so the "last" document is the last one
// that carries a situation.
const QString ComSituacao = QStringLiteral("COALESCE(TRIM(C.SITUACAOTCE), '') <> ''");

} // namespace

// Does not ask for a publication, unlike DataPublicacaoUltimoDocumento. If the newest document is
// not yet published, the situation comes from it while the date comes from an older one.
QVariant SituacaoUltimoDocumento(TServicosEscrita& m, const QVariant& numlic, const QVariant& db)
{
    return UltimoDocumentoLicitacao(m, QStringLiteral("Situacao"), QStringLiteral("TRIM(C.SITUACAOTCE)"), ModeloDoDocumento,
                                    ComSituacao, false, numlic, db);
}

QVariant DataPublicacaoUltimoDocumento(TServicosEscrita& m, const QVariant& numlic, const QVariant& db)
{
    return UltimoDocumentoLicitacao(m, QStringLiteral("DataPublicacao"), QStringLiteral("P.DTPUB"), PublicacaoDoDocumento(),
                                    ComSituacao, false, numlic, db);
}

QVariant SituacaoAberturaPublicada(TServicosEscrita& m, const QVariant& numlic, const QVariant& db)
{
    // Both spellings of the two codes are accepted, and the value returns as stored, so a caller
    // may receive "1" or "01".
    return UltimoDocumentoLicitacao(m, QStringLiteral("AberturaPublicada"), QStringLiteral("TRIM(C.SITUACAOTCE)"),
                                    PublicacaoDoDocumento(), QStringLiteral("TRIM(C.SITUACAOTCE) IN ('1', '2', '01', '02')"),
                                    false, numlic, db);
}

int ColunaDe(const QStringList& colunas, const QString& nome)
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString chaveLicitacao(const QVariant& db, const QVariant& numlic)
{
    // The separator keeps pairs apart that would otherwise join into the same text: "1|23" and
    // "12|3". Lookups in the result of DocumentosPublicados need a key built here, with DB first.
    return TextoDoValor(db) + QLatin1Char('|') + TextoDoValor(numlic);
}

QHash<QString, QSet<int>> DocumentosPublicados(TServicosEscrita& m)
{
    QHash<QString, QSet<int>> documentos;
    QVariantList p;
    const QString sql = QStringLiteral("SELECT A.DB, A.NUMLIC, C.CODIGO_TCE FROM CADLIC A "
                                       "INNER JOIN DOCUMENTOS_RTF B ON B.NUMLIC = A.NUMLIC AND B.DB = A.DB ")
                        + PublicacaoDoDocumento() + QStringLiteral("WHERE ")
                        + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), p) + m.Rodada().condicaoSituacoes;
    for (const QList<QVariant>& linha : m.Base().Consultar(sql, p).linhas) {
        // A null or non-numeric CODIGO_TCE is skipped, and "07" and "7" become the same 7. A
        // tender with no usable code has no entry at all, so a missing key means no published
        // document was found.
        bool ok = false;
        const int codigo = TextoDoValor(linha.value(2)).trimmed().toInt(&ok);
        if (ok)
            documentos[chaveLicitacao(linha.value(0), linha.value(1))].insert(codigo);
    }
    return documentos;
}

QString NumeroDaLinha(const TServicosEscrita& m)
{
    // Works only on a query that selected the two aliases made by ColunasNumeroLicitacao.
    return NumeroLicitacao(TextoDoValor(m.Geral().Valor(QStringLiteral("NUMERO_LIC"))),
                           TextoDoValor(m.Geral().Valor(QStringLiteral("ANOLICITACAO"))));
}

QString ModalidadeDaLinha(const TServicosEscrita& m)
{
    return ModalidadeFormatada(CodigoModalidade(TextoDoValor(m.Geral().Valor(QStringLiteral("ESPECIETCE"))),
                                                TextoDoValor(m.Geral().Valor(QStringLiteral("LICIT")))));
}

namespace {

QString dataPublicadaOu(TServicosEscrita& m, const char* coluna, const QString& codigoTce)
{
    const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
    // The publication date is used only when the run asks for it and the row has a tender number;
    // without a publication found, the row's own column is the fallback.
    if (m.Rodada().dataEdital && !TextoDoValor(numlic).isEmpty()) {
        const QString publicada = DataPublicacaoModelo(m, numlic, codigoTce);
        if (!publicada.isEmpty())
            return formatado(QStringLiteral("D"), publicada, 10);
    }
    return formatado(QStringLiteral("D"), TextoDoValor(m.Geral().Valor(QString::fromLatin1(coluna))), 10);
}

} // namespace

QString DataLicitacaoDaLinha(TServicosEscrita& m)
{
    return dataPublicadaOu(m, "DATAE", QStringLiteral("07"));
}

QString DataHomologacaoDaLinha(TServicosEscrita& m)
{
    return dataPublicadaOu(m, "DTHOM", QStringLiteral("13"));
}

QVariant ParticaoDaRodada(TServicosEscrita& m)
{
    const QString condicao = m.Rodada().FiltraDB(QStringLiteral("CLI"), QStringLiteral("WHERE"));
    // No filter means the run is not limited to a partition, and the null result says so.
    if (condicao.trimmed().isEmpty())
        return QVariant();
    const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 CLI.DB FROM CADCLI CLI") + condicao);
    // With a filter in force a missing client stops the run; returning null here would let rows be
    // stored without their partition, where the filter would not find them again.
    if (r.linhas.isEmpty() || r.linhas.first().value(0).isNull())
        throw ErroGeracao(QStringLiteral("A base de dados aberta não tem o cliente da partição da geração (CADCLI)."));
    return r.linhas.first().value(0);
}

QString MensagemDoErro(const std::exception& e)
{
    const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
    return eg ? eg->mensagem() : QString::fromUtf8(e.what());
}

void GravarNaRodada(IBaseGeracao& base, const QString& sql, const QVariantList& parametros, const QString& oQue)
{
    try {
        base.Executar(sql, parametros);
    } catch (const std::exception& e) {
        // Both texts go in with a single arg call, so a "%2" or similar inside a database message
        // is not taken for a placeholder.
        throw ErroGeracao(QStringLiteral("Não foi possível gravar %1: %2").arg(oQue, MensagemDoErro(e)));
    }
}

void LocalizarDocumento(TAnexo& anexo, TDocumentosRtf& documentos, const QVariant& db, const QVariant& idDoc)
{
    const QVariantList chaves = documentos.Chaves(db, idDoc);
    // The primary key, when found, points to a single row; ID_DOC is the fallback. Condition and
    // parameter are set together because each condition has exactly one placeholder.
    if (chaves.isEmpty()) {
        anexo.condicaoChave = QStringLiteral("ID_DOC = ?");
        anexo.chave = {idDoc};
    } else {
        anexo.condicaoChave = QStringLiteral("PK_DOCUMENTOS_RTF = ?");
        anexo.chave = {chaves.first()};
    }
}

QString MesDoEnvio(const TContextoRodada& rod)
{
    // Takes the month by position from a day/month/year text: "05/03/2026" gives "03".
    return rod.dataEnvioTexto.trimmed().mid(3, 2);
}

QString ProximaSequenciaAnexo(TServicosEscrita& m, const QString& tabela, const QString& mes, bool porMes)
{
    IBaseGeracao& base = m.Base();
    const QString ano = m.Rodada().anoTexto.trimmed();
    QVariantList chave = {ano, tabela};
    QString condicao = QStringLiteral("X.IDPESSOA = 1 AND X.ANO = ? AND X.TABELA = ?");
    // The month is the last placeholder, so its value is appended last. Without porMes the counter
    // runs through the whole year, and mes is merely stored when the counter is created.
    if (porMes) {
        condicao += QStringLiteral(" AND X.MES = ?");
        chave << mes;
    }
    condicao += m.Rodada().FiltraDB(QStringLiteral("X"));
    const QString falha = QStringLiteral("Não foi possível numerar o arquivo pelo contador \"%1\" de %2: %3");
    // "00041" becomes "00042", and a blank ULTSEQ counts as 0. At 99999 the sum has six digits and
    // LPAD would cut it to five, which is why the limit is checked on the old value that RETURNING
    // brings back.
    try {
        // One statement takes the number and keeps it (the first row of the
        // counter, should the table hold two).
        const TResultadoConsulta r = base.Consultar(
            QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = LPAD(CAST(CAST(COALESCE(NULLIF(TRIM(ULTSEQ), ''), '0') "
                           "AS INTEGER) + 1 AS VARCHAR(6)), 5, '0') WHERE PK_PR_SEQGERENCIA = (SELECT FIRST 1 "
                           "X.PK_PR_SEQGERENCIA FROM PR_SEQGERENCIA X WHERE ")
                + condicao
                + QStringLiteral(" ORDER BY X.PK_PR_SEQGERENCIA) RETURNING NEW.PK_PR_SEQGERENCIA, OLD.ULTSEQ, NEW.ULTSEQ"),
            chave);
        // No counter yet may show as no row or as a row of nulls, since Firebird versions differ
        // in what RETURNING gives when nothing was updated.
        if (r.linhas.isEmpty() || r.linhas.first().value(0).isNull()) {
            // Stored with the same IDPESSOA, year, table and partition that the search uses, so
            // the next call finds this row and goes on to 00002.
            base.Executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                                         "VALUES (?, 1, ?, ?, ?, '00001')"),
                          {ParticaoDaRodada(m), ano, tabela, mes});
            return QStringLiteral("00001");
        }
        // A counter at 99999 has no five-digit number left; the transaction gives
        // back what this statement stored.
        if (TextoDoValor(r.linhas.first().value(1)).trimmed().toInt() >= 99999)
            throw ErroGeracao(QStringLiteral("o contador chegou a 99999"));
        return TextoDoValor(r.linhas.first().value(2)).trimmed();
    } catch (const std::exception& e) {
        // Also catches the error thrown above for a full counter, which so gains the table and the
        // year in its text.
        throw ErroGeracao(falha.arg(tabela, ano, MensagemDoErro(e)));
    }
}

void ComTransacaoDaRodada(TServicosEscrita& m, const std::function<void(QStringList& exportados)>& corpo)
{
    // Declared outside the try so that the handler can still read it. The body must add the name
    // of each file it exports, or a failure leaves that file in the output folder.
    QStringList exportados;
    try {
        // Lives inside the try, so it is already destroyed when the handler starts to remove
        // files.
        TTransacaoGeracao transacao(m.Base());
        corpo(exportados);
        // A failed commit gets a message naming the XML file and then goes through the outer
        // handler too, since by then the files are written but their numbers are not stored.
        try {
            transacao.Confirmar();
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível gravar na base de dados o que o arquivo %1 numerou; "
                                             "o arquivo foi descartado: %2")
                                  .arg(m.Arquivo().nomeXml, MensagemDoErro(e)));
        }
    } catch (...) {
        // Files named by numbers the database does not keep must not be sent.
        for (const QString& nome : exportados)
            m.RemoverDaSaida(CaminhoNaPasta(m.Rodada().pastaSaida, nome));
        if (!m.Arquivo().nomeXml.isEmpty())
            m.RemoverDaSaida(CaminhoNaPasta(m.Rodada().pastaSaida, m.Arquivo().nomeXml));
        // Passes on the same exception with its type, so callers still see the original failure
        // after the cleanup.
        throw;
    }
}

TEnvoltorioArquivo NaTransacaoDaRodada(std::shared_ptr<QStringList*> exportados)
{
    // The list is a local of ComTransacaoDaRodada, and the shared pointer gives the mapping, built
    // earlier, a way to reach it. The address is valid only while arquivo() runs; each file gets a
    // new list.
    return [exportados](TServicosEscrita& m, const std::function<void()>& arquivo) {
        ComTransacaoDaRodada(m, [&](QStringList& lista) {
            *exportados = &lista;
            arquivo();
        });
    };
}

const QList<PacketField>& CamposIdentificacao()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<PacketField> campos = {CampoTexto("PLIC_Numero", 16), CampoTexto("MLIC_Codigo", 2)};
    return campos;
}

const QList<PacketField>& CamposChave()
{
    static const QList<PacketField> campos
        = Compor({CamposIdentificacao(), {CampoData("PLIC_Data"), CampoInteiro("PLIC_Situacao")}});
    return campos;
}

const QList<PacketField>& CamposChaveSituacao()
{
    // Not interchangeable with CamposChave: here the situation comes before the date, and the date
    // is PLIC_DataSituacao, not PLIC_Data.
    static const QList<PacketField> campos
        = Compor({CamposIdentificacao(), {CampoInteiro("PLIC_Situacao"), CampoData("PLIC_DataSituacao")}});
    return campos;
}

} // namespace licitacao
