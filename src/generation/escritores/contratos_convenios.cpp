// The agreements (convênios) signed or amended in the month, and their participants,
// publications and rescissions.
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

#include <functional>
#include <memory>

namespace contratos {

// ---- CONVENIO ------------------------------------------------------------------------

namespace {

// Builds one SELECT for the agreements and one for their amendments, joined by UNION ALL. The
// ORDER BY goes by position: 4 is the year, 3 the number, 5 TIPO, 6 the signing date. TIPO sorts
// descending because 'CONVENIO PRINCIPAL' comes after 'ADITIVOS' in the alphabet, which puts the
// agreement first. A column inserted before the seventh shifts these positions.
QString consultaConvenio(const TContextoRodada& rod, QVariantList& p)
{
    // UNION ALL matches columns by position, so whatever one branch selects the other must select
    // too, in the same place and with a compatible type. DISTINCT works inside each half only; the
    // differing TIPO keeps an agreement and its amendment apart.
    auto parte = [&rod, &p](bool aditivo) -> QString {
        QString sql = QStringLiteral("SELECT DISTINCT CV.CONVENIO, CV.EMPRESA, CV.NUMCONV AS CONV_NUMERO, "
                                     "CV.ANO AS ANOCONVENIO, ");
        if (aditivo) {
            // mapearConvenio tells the two kinds of row apart by the start of this text, so the
            // prefix must change there as well.
            sql += QStringLiteral("'ADITIVOS DO CONVENIO ' || CV.CONVENIO AS TIPO, ");
            // An amendment without a publication date takes its own DTLAN. The CASE has no ELSE: a
            // value of zero or null leaves the amendment value type null, while 500 gives '1' and
            // -500 gives '2'.
            sql += QStringLiteral("C.DTLAN AS CONV_DATAASSINATURA, C.DATAENCERRAMENTO AS CONV_DATAVENCIMENTO, "
                                  "SUBSTRING(C.DESCRICAO FROM 1 FOR 255) AS CONV_OBJETIVO, COALESCE(C.DTPUBL, C.DTLAN) AS "
                                  "CONV_DATAPUBLICACAO, CASE WHEN C.VALOR > 0 THEN '1' WHEN C.VALOR < 0 THEN '2' END AS "
                                  "CONV_TIPOADITIVOVALOR, C.VALOR AS CONV_VALOR, C.PK_CADCONVADITAMENTO AS PK_ADITIVO, "
                                  "C.NOME_ARQDIGITAL_TCE, CAST(NULL AS BIGINT) AS ID_FX_ARQUIVO, ");
        } else {
            // The typed NULLs hold the places of the columns that only an amendment has, just as
            // the other branch holds the place of ID_FX_ARQUIVO.
            sql += QStringLiteral(
                "'CONVENIO PRINCIPAL ' || CV.CONVENIO AS TIPO, CV.DATA AS CONV_DATAASSINATURA, CV.DTVENC AS "
                "CONV_DATAVENCIMENTO, SUBSTRING(CV.ESPECIF FROM 1 FOR 255) AS CONV_OBJETIVO, CV.DTPUB AS "
                "CONV_DATAPUBLICACAO, CAST(NULL AS VARCHAR(1)) AS CONV_TIPOADITIVOVALOR, CV.VALOR AS CONV_VALOR, "
                "CAST(NULL AS INTEGER) AS PK_ADITIVO, CV.NOME_ARQDIGITAL_TCE, CV.ID_FX_ARQUIVO, ");
        }
        // A null TIPO falls to the ELSE and gives '1'. The COALESCE on MODALIDADE matters for
        // nulls: NULL <> '2' is not true in SQL, so without it an agreement with no modality would
        // lose its number of instalments.
        sql += QStringLiteral(
            "CASE WHEN SUBSTRING(CV.TIPO FROM 1 FOR 1) IN ('1', '2', '3') THEN '2' ELSE '1' END AS CONV_TIPO, "
            "SUBSTRING(CV.MODALIDADE FROM 1 FOR 1) AS CONV_MODALIDADE, CV.TIPOFAVOREC, CV.TIPOCONC, CV.PARTICFAVOR, "
            "CV.PARTICCONC, CASE WHEN COALESCE(SUBSTRING(CV.MODALIDADE FROM 1 FOR 1), '') <> '2' THEN CV.NUMPARCELA "
            "END AS CONV_NUMPARCELA, SUBSTRING(CV.TIPOPRES FROM 1 FOR 2) AS CONV_TIPOPRESTACAOZIDUZE, "
            "B.BANCO AS BCO_CODIGO, B.AGENCIA AS AGN_CODIGO, G.AGENCIA_XML, B.CONTAC AS CCBCO_NUMERO, "
            "COALESCE(B.CLASSPI, '0') || '-' || SUBSTRING(B.BALCO FROM 1 FOR 4) AS CCBCO_TIPO, "
            "CV.LEGISLACAONUM AS LEI_NUMERO, CASE WHEN CV.NUMOBRA IS NULL THEN 'N' ELSE 'S' END AS CONV_OBRA, "
            "CV.FUNCAO AS CONV_AREAAPLICACAO, ");
        // The amendment's keys last; the agreement itself has no amendment, the
        // principal's number and nature.
        if (aditivo)
            sql += SqlChaveAditivoConvenio();
        else
            sql += SqlChaveConvenioPrincipal();
        // The key fragments end in a comma and a space, ready for another column; here they close
        // the list, so those two characters are cut before FROM.
        sql.chop(2);
        sql += QStringLiteral(" FROM CADCONV CV ");
        // One row per amendment, whatever the month in which the agreement itself was signed: in
        // this half the month is tested on C.DTLAN alone.
        if (aditivo)
            sql += QStringLiteral("INNER JOIN CADCONVADITAMENTO C ON C.CONVENIO = CV.CONVENIO AND C.DB = CV.DB ");
        // Left joins, so that an agreement with no bank account, or whose account is not
        // registered, still gives a row, with the bank columns null.
        sql += QStringLiteral("LEFT JOIN DESCON B ON B.CONTA = CV.CONTA AND B.DB = CV.DB")
               + JuncaoAgenciaDaConta(QStringLiteral("G"), QStringLiteral("B")) + QStringLiteral("WHERE ");
        // The month's values go into p as the text is built. Placeholders are bound by position,
        // so the halves must be built in the order in which they stand in the final SQL.
        sql += condicaoMes(rod, aditivo ? QStringLiteral("C.DTLAN") : QStringLiteral("CV.DATA"), p);
        return sql + rod.FiltraDB(QStringLiteral("CV"));
    };
    QString sql = parte(false);
    sql += QStringLiteral(" UNION ALL ");
    sql += parte(true);
    // Agreement by agreement, the agreement itself before its amendments.
    return sql + QStringLiteral(" ORDER BY 4, 3, 5 DESC, 6");
}

// An amount in ten-thousandths, exactly (an empty value is zero).
qint64 decimosMilesimos(const QString& valor)
{
    // Tested apart, so that an absent share counts as zero in the sum instead of going through the
    // formatter.
    if (valor.trimmed().isEmpty())
        return 0;
    // Four decimals and then no point give a whole number: "12.5" becomes "12.5000" and then
    // 125000. The sum in participacao is thus done on integers, with no binary rounding. Text that
    // does not convert gives 0.
    QString t = FormatarDecimalTexto(valor, 4);
    t.remove(QLatin1Char('.'));
    return t.toLongLong();
}

// The share of a party kind: the shares of the parties whose kind begins with it.
QString participacao(const TServicosEscrita& m, QChar tipo)
{
    // Only the first character of the kind is compared. An empty kind begins with nothing, so its
    // share is left out.
    auto parte = [&m, tipo](const char* genero, const char* valor) -> qint64 {
        return texto(m, genero).trimmed().startsWith(tipo) ? decimosMilesimos(texto(m, valor)) : 0;
    };
    // Both parties may be of the same kind, and then their shares add up: 30 and 70 give 300000 +
    // 700000 = 1000000, written as 100.0000.
    const qint64 soma = parte("TIPOFAVOREC", "PARTICFAVOR") + parte("TIPOCONC", "PARTICCONC");
    // The sign is set aside because the integer division would lose it: -5000 / 10000 is 0, and
    // the text would read 0.5000 instead of -0.5000.
    const qint64 absoluto = soma < 0 ? -soma : soma;
    // The remainder is padded to four digits: 1000050 gives 100 and 50, which must read 100.0050
    // and not 100.50.
    const QString texto4 = (soma < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 10000)
                           + QLatin1Char('.') + QStringLiteral("%1").arg(absoluto % 10000, 4, 10, QLatin1Char('0'));
    return V2(texto4);
}

// The agreement row whose stored PDF an agreement of the file exports: the first of
// the run's partition with its agreement key (CONVENIO), by the register's key. Read
// once for the file: the register has no index on CONVENIO, and a look-up by it per
// agreement read it whole each time.
class TPrimeiroConvenio
{
public:
    // Must run before Chave is asked for anything. The rows are grouped by the text of CONVENIO,
    // and the ORDER BY on PK_CADCONV is what makes the first row of each group the one with the
    // lowest key.
    void Carregar(TServicosEscrita& m)
    {
        m_porConvenio = LerLinhasPorChave(
            m.Base(),
            QStringLiteral("SELECT CV.CONVENIO, CV.PK_CADCONV FROM CADCONV CV WHERE CV.CONVENIO IS NOT NULL")
                + m.Rodada().FiltraDB(QStringLiteral("CV")) + QStringLiteral(" ORDER BY CV.PK_CADCONV"),
            {}, [](const QList<QVariant>& l) { return TextoDoValor(l.value(0)); });
    }

    // The key (PK_CADCONV) of that row; null when there is none.
    QVariant Chave(const QVariant& convenio) const
    {
        if (!m_porConvenio || convenio.isNull())
            return {};
        // The look-up turns the value into text the same way as the loading did, so a difference
        // of numeric type between the two queries does not matter. Value 1 of the row is
        // PK_CADCONV, second in the SELECT.
        const auto it = m_porConvenio->constFind(TextoDoValor(convenio));
        return it == m_porConvenio->cend() ? QVariant() : it->first().value(1);
    }

private:
    // Null until Carregar has run; Chave then answers null, as it does for an unknown agreement.
    std::shared_ptr<const TLinhasPorChave> m_porConvenio;
};

// Turns one row of consultaConvenio into one record. It needs aditivos and primeiros already
// loaded. The checks on law and dates register findings and carry on, with no return, so the
// record goes out with the values it has.
void mapearConvenio(TServicosEscrita& m, DataPacket& saida, const TParametrosContratos& parametros,
                    const TAditivosVigentes& aditivos, const TPrimeiroConvenio& primeiros)
{
    const QString numero = texto(m, "CONV_NUMERO");
    const QString numeroConvenio = numero + QLatin1Char('/') + texto(m, "ANOCONVENIO");
    m.Arquivo().ccbcoTipo = TipoContaBancaria(texto(m, "CCBCO_TIPO"));

    // A blank law becomes "0-0", which has both a number and a dash and so raises neither finding
    // below. "1234-2010" splits into 1234 and 2010; the year is everything after the first dash.
    const QString lei = EmBranco(texto(m, "LEI_NUMERO")) ? QStringLiteral("0-0") : texto(m, "LEI_NUMERO");
    const QString leiNumero = lei.section(QLatin1Char('-'), 0, 0);
    const QString leiAno = lei.contains(QLatin1Char('-')) ? lei.section(QLatin1Char('-'), 1) : QString();
    // The number is blank only when the text starts with the dash, as in "-2010", since a blank
    // law was replaced above.
    if (parametros.leiConvenioSemNumeroRecusada && EmBranco(leiNumero))
        RegistrarAchado(m, Achados(), "CONVENIO.0001",
                        QStringLiteral("Numero da lei está inválida. (Convênio n.º ") + numeroConvenio + QLatin1Char(')'),
                        m.Geral().RecNo());
    // Without a dash the whole text was taken as the number and leiAno stayed empty.
    if (!lei.contains(QLatin1Char('-')))
        RegistrarAchado(m, Achados(), "CONVENIO.0001",
                        QStringLiteral("Ano da lei está inválida. (Convênio n.º ") + numeroConvenio + QLatin1Char(')'),
                        m.Geral().RecNo());

    const bool principal = texto(m, "TIPO").startsWith(QLatin1String("CONVENIO PRINCIPAL"));
    const QVariant publicacao = m.Geral().Valor(QStringLiteral("CONV_DATAPUBLICACAO"));
    const QVariant assinatura = m.Geral().Valor(QStringLiteral("CONV_DATAASSINATURA"));
    // Publication on the day of signing is accepted; only an earlier day counts. A null
    // publication is left to semPublicacao, which depends on the parameters.
    const bool publicacaoAntes = !publicacao.isNull() && publicacao.toDate() < assinatura.toDate();
    const bool semPublicacao = parametros.publicacaoConvenioObrigatoria && publicacao.isNull();
    // Amendments are not checked: their publication date may be just a copy of DTLAN made by the
    // query. With no signing date there is nothing to compare with.
    if (principal && !assinatura.isNull() && (publicacaoAntes || semPublicacao))
        RegistrarAchado(m, Achados(), "CONVENIO.0002",
                        QStringLiteral("Data de Publicação ") + TextoDoValor(publicacao)
                            + QStringLiteral(" ou de Assinatura ( Data Início ) ") + TextoDoValor(assinatura)
                            + QStringLiteral(" inválida. (Convênio n.º ") + numeroConvenio + QLatin1Char(')'),
                        m.Geral().RecNo());

    TAditivoVigente aditivo = aditivos.Convenio(m);
    // Trimmed inside the structure too, before the number is formatted from it, so that the
    // amendment number and the CONV_Natureza column work from the same value.
    aditivo.natureza = aditivo.natureza.trimmed();
    const QString natureza = aditivo.natureza;
    m.Arquivo().convNumAditivo = FormatarNumeroConvenio(m, aditivo, true);

    // The PDF: the agreement's from the file service or its row; an amendment's
    // from its own row, found by its key.
    m.Arquivo().arqPdf = texto(m, "NOME_ARQDIGITAL_TCE").trimmed();
    TAnexo anexo;
    anexo.nomeArquivo = m.Arquivo().arqPdf;
    anexo.tamanhoMaximo = 21;
    anexo.codigoErro = QStringLiteral("CONVENIO.00003");
    anexo.titulo = QStringLiteral("Convenio");
    anexo.textoSemArquivo = QStringLiteral("API. Não retornou o pdf do convênio n.º ") + numero;
    anexo.sufixo = QStringLiteral(" Convênio n.º ") + numero;
    // A stored PDF that cannot be written ends the run; the file service's stays an error of the record.
    anexo.falhaAoGravarEncerra = true;
    if (principal) {
        anexo.tabela = QStringLiteral("CADCONV");
        const QVariant convenio = m.Geral().Valor(QStringLiteral("CONVENIO"));
        // The key found may belong to another row than the one in hand: where several rows share a
        // CONVENIO, they all export the PDF of the one with the lowest PK_CADCONV.
        if (const QVariant chave = primeiros.Chave(convenio); !chave.isNull()) {
            anexo.condicaoChave = QStringLiteral("PK_CADCONV = ?");
            anexo.chave = {chave};
        } else {
            // No row of that agreement key (a NULL key matches none): the look-up finds nothing.
            anexo.condicaoChave = QStringLiteral("CONVENIO = ?");
            anexo.chave = {convenio};
        }
        // Set for the agreement only; the amendment half of the query selects a null here, and its
        // PDF is looked up by PK_ADITIVO.
        anexo.idArquivo = m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO"));
    } else {
        anexo.tabela = QStringLiteral("CADCONVADITAMENTO");
        anexo.condicaoChave = QStringLiteral("PK_CADCONVADITAMENTO = ?");
        anexo.chave = {m.Geral().Valor(QStringLiteral("PK_ADITIVO"))};
    }
    // A PDF the file service did not give is not named in the file.
    if (ExportarAnexo(m, anexo) == TResultadoAnexo::Falha && parametros.semNomeDoAnexoQueFalhou)
        m.Arquivo().arqPdf.clear();

    // Padded to nine digits, then the last five are kept: "1234" becomes "000001234" and gives
    // "01234"; "123456" gives "23456", without its leading digit.
    const QString numeroLei = ZerosAEsquerda(leiNumero.trimmed(), 9).mid(4, 5);
    m.Arquivo().leiNumero
        = m.VerificarLei(QStringLiteral("LEI"), numeroLei, leiAno, texto(m, "EMPRESA"), QStringLiteral("23"), false);

    const bool modalidade2 = texto(m, "CONV_MODALIDADE").trimmed() == QLatin1String("2");
    QString agencia, conta;
    // Without padding, the agency's AGENCIA_XML goes before the code of the account, which serves
    // when the former is blank. With padding, AGENCIA_XML is not consulted.
    if (!m.Rodada().zeroAEsquerdaNaContaBancaria) {
        agencia = EmBranco(texto(m, "AGENCIA_XML")) ? texto(m, "AGN_CODIGO") : texto(m, "AGENCIA_XML");
        conta = texto(m, "CCBCO_NUMERO");
    } else {
        agencia = ZerosAEsquerdaAlfanumerico(texto(m, "AGN_CODIGO"), 10);
        const QString c = ZerosAEsquerdaAlfanumerico(texto(m, "CCBCO_NUMERO"), 16);
        // Of the 16 characters the first is dropped and the last goes after a dash as the check
        // digit: "123456" is padded to "0000000000123456" and comes out as "00000000012345-6".
        conta = c.mid(1, 14) + QLatin1Char('-') + c.mid(15, 1);
    }

    const int r = saida.appendRow();
    Definir(saida, r, "CONV_Numero", m.Arquivo().convNumero);
    Definir(saida, r, "CONV_NumAditivo", m.Arquivo().convNumAditivo);
    Definir(saida, r, "CONV_Natureza", natureza);
    Definir(saida, r, "CONV_Tipo", texto(m, "CONV_TIPO"));
    Definir(saida, r, "CONV_Modalidade", texto(m, "CONV_MODALIDADE"));
    // The four shares come from the same two parties, each counted under the kind its code begins
    // with. A party whose kind begins with another character appears in none of them.
    Definir(saida, r, "CONV_ParticFederal", participacao(m, QLatin1Char('1')));
    Definir(saida, r, "CONV_ParticEstadual", participacao(m, QLatin1Char('2')));
    Definir(saida, r, "CONV_ParticMunicipal", participacao(m, QLatin1Char('3')));
    Definir(saida, r, "CONV_ParticNaoGovernamental", participacao(m, QLatin1Char('4')));
    Definir(saida, r, "TMO_Codigo", QStringLiteral("1"));
    Definir(saida, r, "CONV_DataAssinatura", D(texto(m, "CONV_DATAASSINATURA")));
    // The empty test is needed because every string contains the empty one, so a row without a
    // nature would pass. A nature such as "2" leaves the due date unset.
    if (!natureza.isEmpty() && QStringLiteral("1,3,4").contains(natureza))
        Definir(saida, r, "CONV_DataVencimento", D(texto(m, "CONV_DATAVENCIMENTO")));
    Definir(saida, r, "CONV_Objetivo", texto(m, "CONV_OBJETIVO"));
    Definir(saida, r, "CONV_DataPublicacao", D(texto(m, "CONV_DATAPUBLICACAO")));
    Definir(saida, r, "CONV_TipoAditivoValor", texto(m, "CONV_TIPOADITIVOVALOR"));
    Definir(saida, r, "CONV_Valor", V2(texto(m, "CONV_VALOR")));
    if (!modalidade2)
        Definir(saida, r, "CONV_NumParcela", InteiroDoCampo(texto(m, "CONV_NUMPARCELA")));
    Definir(saida, r, "CONV_TipoPrestacaoZiduze", texto(m, "CONV_TIPOPRESTACAOZIDUZE"));
    Definir(saida, r, "CONV_NomeArqPDF", m.Arquivo().arqPdf);
    Definir(saida, r, "BCO_Codigo", texto(m, "BCO_CODIGO"));
    Definir(saida, r, "AGN_Codigo", agencia);
    Definir(saida, r, "CCBCO_Numero", conta);
    Definir(saida, r, "CCBCO_Tipo", m.Arquivo().ccbcoTipo);
    Definir(saida, r, "LEI_Numero", m.Arquivo().leiNumero);
    Definir(saida, r, "CONV_Obra", texto(m, "CONV_OBRA"));
    Definir(saida, r, "CONV_AreaAplicacao", texto(m, "CONV_AREAAPLICACAO"));
}

} // namespace

// The two look-ups are shared by the query and mapping functions, which run after this one has
// returned; the shared pointers keep them alive and give each writer its own.
TEscritorTabela EscritorConvenio(const TParametrosContratos& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("CONVENIO"), LayoutConvenio());
    auto aditivos = std::make_shared<TAditivosVigentes>();
    auto primeiros = std::make_shared<TPrimeiroConvenio>();
    definirConsulta(e, [aditivos, primeiros](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                             QVariantList& p) {
        // Loaded here because the query is made before any row is mapped, and mapearConvenio
        // relies on both.
        aditivos->CarregarConvenios(m);
        primeiros->Carregar(m);
        return consultaConvenio(rod, p);
    });
    // Emptied at the opening, so that messages left in the log by an earlier file do not mix with
    // those of this one.
    e.aoAbrir
        = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { arq.logServidorArquivos.clear(); };
    e.mapear = [parametros, aditivos, primeiros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                                 DataPacket& saida) {
        mapearConvenio(m, saida, parametros, *aditivos, *primeiros);
    };
    e.aoTerminar = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        InformarServidorArquivos(m, QStringLiteral("CONVENIO.00007"), QStringLiteral("Convenio"));
    };
    return e;
}

// ---- Agreement follow-up ----------------------------------------------------------

namespace {

// The agreement's numbers of the row in hand (no finding of the writer's own).
void numerosConvenio(TServicosEscrita& m, const TAditivosVigentes& aditivos)
{
    // Works from the amendments loaded by the writer's query function. Callers must call it before
    // they copy the numbers into the row.
    m.Arquivo().convNumAditivo = FormatarNumeroConvenio(m, aditivos.Convenio(m), true);
}

} // namespace

// Gives up to two rows per agreement, one for each party. The inner join with DESFOR means that a
// party code with no match there gives no row.
TEscritorTabela EscritorParticipanteConvenio()
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PARTICIPANTE_CONVENIO"), LayoutParticipanteConvenio());
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(
        e, [aditivos](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            aditivos->CarregarConvenios(m);
            // The ORDER BY goes by position here too: 8 is the tax number and 11 is PARTE, which
            // counts on the key fragment bringing exactly three columns. The arg call applies only
            // to the literal it follows, not to that fragment. An agreement of 1000 with a share
            // of 12.5 gives a value of 125.
            auto parte = [&m, &rod, &arq, &p](const char* codif, const char* particip, int ordem) -> QString {
                QString sql = QStringLiteral("SELECT DISTINCT CV.EMPRESA, SUBSTRING(CV.MODALIDADE FROM 1 FOR 1) AS MODALIDADE, "
                                             "CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ")
                              + SqlChaveAditivoConvenio()
                              + QStringLiteral("DF.INSMF AS CG_IDENTIFICACAO, COALESCE(CV.%2, 0) AS PCONV_PERCPARTICIP, "
                                               "CASE WHEN COALESCE(CV.VALOR, 0) <> 0 THEN CAST(CV.VALOR * CV.%2 / 100 AS "
                                               "NUMERIC(18, 4)) ELSE 0 END AS PCONV_VALORPARTICIP, %3 AS PARTE "
                                               "FROM CADCONV CV "
                                               "INNER JOIN DESFOR DF ON DF.CODIF = CV.%1 AND DF.DB = CV.DB")
                                    .arg(QLatin1String(codif), QLatin1String(particip), QString::number(ordem));
                // Signed in the month, or with an amendment of the partition dated in it: the
                // agreements with an amendment of the month read once (an EXISTS per
                // agreement read the amendments whole where they have no index).
                const QStringList chaves = {QStringLiteral("CH_CONVENIO"), QStringLiteral("CH_DB")};
                // Kept apart from p, because the values of this subquery must enter p where
                // LinhasOuNulas places its text, ahead of those of the CV.DATA condition.
                QVariantList pl;
                // DISTINCT leaves one row per agreement however many amendments it has in the
                // month; otherwise the join would multiply the rows.
                const QString comAditivo
                    = QStringLiteral("SELECT DISTINCT C.CONVENIO AS CH_CONVENIO, C.DB AS CH_DB, 1 AS COM_ADITIVO "
                                     "FROM CADCONVADITAMENTO C WHERE C.CONVENIO IS NOT NULL AND C.DB IS NOT NULL AND ")
                      + condicaoMes(rod, QStringLiteral("C.DTLAN"), pl) + rod.FiltraDB(QStringLiteral("C"));
                // All the agreements of the partition, so that those with no amendment in the
                // month also have a row, with COM_ADITIVO null. The inner join would otherwise
                // drop agreements that qualify by their signing date alone.
                const QString convenios
                    = QStringLiteral("SELECT CV0.CONVENIO AS CH_CONVENIO, CV0.DB AS CH_DB FROM CADCONV CV0")
                      + rod.FiltraDB(QStringLiteral("CV0"), QStringLiteral("WHERE"));
                sql += QStringLiteral(" INNER JOIN ")
                       + LinhasOuNulas(chaves, {QStringLiteral("COM_ADITIVO")}, comAditivo, pl, convenios, {}, p)
                       + QStringLiteral(" CA ON ")
                       + JuncaoLinhasOuNulas(QStringLiteral("CA"), chaves,
                                             {QStringLiteral("CV.CONVENIO"), QStringLiteral("CV.DB")})
                       + QStringLiteral(" WHERE (");
                sql += condicaoMes(rod, QStringLiteral("CV.DATA"), p);
                // The parentheses must close before the partition filter: AND binds tighter than
                // OR, and without them the filter would apply to the amendment test only.
                sql += QStringLiteral(" OR CA.COM_ADITIVO = 1)") + rod.FiltraDB(QStringLiteral("CV"));
                return sql;
            };
            // Agreement by agreement, its grantor before its beneficiary (the order of the two
            // parts), then by tax number, so that a rerun writes the same file.
            return parte("CODIF_CONC", "PARTICCONC", 1) + QStringLiteral(" UNION ALL ") + parte("CODIF", "PARTICFAVOR", 2)
                   + QStringLiteral(" ORDER BY 4, 3, 11, 8");
        });
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        // Writes through m.Arquivo(), and the row below reads the numbers through arq, so it has
        // to come before them.
        numerosConvenio(m, *aditivos);
        const bool modalidade2 = texto(m, "MODALIDADE").trimmed() == QLatin1String("2");
        const int r = saida.appendRow();
        Definir(saida, r, "CONV_Numero", arq.convNumero);
        Definir(saida, r, "CONV_NumAditivo", arq.convNumAditivo);
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
        // Under modality 2 both fields are written as empty text, even when the register holds a
        // share.
        Definir(saida, r, "PCONV_PercParticip", modalidade2 ? QString() : V2(texto(m, "PCONV_PERCPARTICIP")));
        Definir(saida, r, "PCONV_ValorParticip", modalidade2 ? QString() : V2(texto(m, "PCONV_VALORPARTICIP")));
    };
    return e;
}

namespace {

// A file of one row per agreement whose date column falls in the month: the
// agreement's numbers, then the file's own fields.
TEscritorTabela escritorDoConvenio(
    const char* tag, const QList<PacketField>& campos, const char* colunas, const char* colunaMes,
    std::function<void(const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&, int)> preencher)
{
    TEscritorTabela e = escritorTabela(QString::fromLatin1(tag), campos);
    auto aditivos = std::make_shared<TAditivosVigentes>();
    // The lambda keeps the bare pointers colunas and colunaMes and reads them when the query is
    // made, so callers must pass string literals or other text that lives as long as the writer.
    definirConsulta(e,
                    [colunas, colunaMes, aditivos](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                   TServicosEscrita& m, QVariantList& p) -> QString {
                        aditivos->CarregarConvenios(m);
                        QString sql = QStringLiteral("SELECT CV.EMPRESA, CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ");
                        // The fragment ends in a comma, so colunas must start directly with a
                        // column and end without a comma, as FROM comes next.
                        sql += SqlChaveAditivoConvenio();
                        // Read as UTF-8 because the list may hold accented text, such as 'NÃO
                        // CONSTA'; as Latin-1 it would come out garbled.
                        sql += QString::fromUtf8(colunas) + QStringLiteral(" FROM CADCONV CV WHERE ");
                        return sql + condicaoMes(rod, QString::fromLatin1(colunaMes), p) + rod.FiltraDB(QStringLiteral("CV"))
                               + QStringLiteral(" ORDER BY CV.ANO, CV.NUMCONV");
                    });
    e.mapear
        = [preencher, aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
              numerosConvenio(m, *aditivos);
              const int r = saida.appendRow();
              Definir(saida, r, "CONV_Numero", arq.convNumero);
              Definir(saida, r, "CONV_NumAditivo", arq.convNumAditivo);
              // The row already exists and has its numbers; preencher only fills the remaining
              // fields of row r and must not append another.
              preencher(rod, arq, m, saida, r);
          };
    return e;
}

} // namespace

TEscritorTabela EscritorPublicacaoConvenio(const TParametrosContratos& parametros)
{
    // The parameter is used only here, to choose the column list, so nothing keeps a reference to
    // parametros. The COALESCE replaces a null vehicle; one stored as an empty string goes through
    // as it is.
    return escritorDoConvenio(
        "PUBLICACAO_CONVENIO", LayoutPublicacaoConvenio(),
        parametros.publicacaoConvenioSemVeiculo ? "CV.DTPUB AS PCONV_DATA, 'NÃO CONSTA' AS PCONV_VEICCOMUNICACAO"
                                                : "CV.DTPUB AS PCONV_DATA, COALESCE(CV.NOMEVEICPUB, 'NÃO CONSTA') AS "
                                                  "PCONV_VEICCOMUNICACAO",
        "CV.DTPUB", [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida, int r) {
            Definir(saida, r, "PCONV_Data", D(texto(m, "PCONV_DATA")));
            // A fixed value, the same for each publication; no column of the register feeds it.
            Definir(saida, r, "PCONV_Tipo", QStringLiteral("1"));
            Definir(saida, r, "PCONV_VeicComunicacao", texto(m, "PCONV_VEICCOMUNICACAO"));
        });
}

TEscritorTabela EscritorRescisaoConvenio()
{
    // The month is that of DATA_ANU. The publication date of the rescission plays no part in the
    // choice, so it may fall in another month or be blank.
    return escritorDoConvenio(
        "RESCISAO_CONVENIO", LayoutRescisaoConvenio(),
        "CV.DATA_ANU AS RCONV_DATA, CV.MOTIVO_ANU AS RCONV_MOTIVO, "
        "CV.DATA_PUBL_ANU AS RCONV_DATAPUBLICACAO",
        "CV.DATA_ANU", [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida, int r) {
            Definir(saida, r, "RCONV_DATA", D(texto(m, "RCONV_DATA")));
            Definir(saida, r, "RCONV_MOTIVO", texto(m, "RCONV_MOTIVO"));
            Definir(saida, r, "RCONV_DATAPUBLICACAO", D(texto(m, "RCONV_DATAPUBLICACAO")));
        });
}

} // namespace contratos
