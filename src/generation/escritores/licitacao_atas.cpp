// The price-registration side of the run's bids: the minutes of the homologated
// price-registration bids with their items and winning suppliers, the items a bid
// takes from another organ's minute (adhesion), and the suppliers consulted in
// the released price surveys.
//
// A bid's minute number ("99999999999/AAAA") comes from the bid itself, else
// from the supplier rows of the bid (one minute per supplier, paired with the
// minute document addressed to that supplier), else from the minute documents
// addressed to suppliers.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/contratos.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <memory>

using namespace licitacao;

namespace {

const QString DicaNumeroAta = QStringLiteral("Compras > 04 - Licitações, formatação exigida pelo APLIC: "
                                             "99999999999/AAAA (NRO/ANO)");

const QList<TAchadoEscritor>& Achados()
{
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00001"), QStringLiteral("Número da Ata do Registro de Preco"),
         QStringLiteral("A"), DicaNumeroAta},
        {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00002"), QStringLiteral("Número da Ata do Registro de Preco"),
         QStringLiteral("A"), DicaNumeroAta},
        {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00003"), QStringLiteral("Data Final da Vigência"),
         QStringLiteral("A"), QStringLiteral("Compras > 04 - Licitações > 04.08 - Atualização do Registro de Preços")},
        // The minute's document could not be put beside the file.
        {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00004"), QStringLiteral("Arquivo da Ata"), QStringLiteral("E"),
         QStringLiteral("Compras > 04 - Licitações > 04.09 - Documentos Personalizados")},
        {QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM.00001"), QStringLiteral("Número da Ata do Registro de Preco"),
         QStringLiteral("A"), DicaNumeroAta},
        {QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM.00002"), QStringLiteral("Número da Ata do Registro de Preco"),
         QStringLiteral("A"), DicaNumeroAta},
        {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00000"),
         QStringLiteral("Relacionamentos dos Modelos de Documento faltando informações"), QStringLiteral("A"),
         QStringLiteral("Lançamento Manual > 15 - Documentos > Parametrização para licitação, completar "
                        "SITUACAOTCE,CODIGO_TCE")},
        {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00001"), QStringLiteral("Número da Ata do Registro de Preco"),
         QStringLiteral("A"), QStringLiteral("Compras > 04 - Licitações")},
    };
    return tabela;
}

QString semNumeroAta(const QString& numero)
{
    return QStringLiteral("Número da Ata do Registro de Preco não informado na Licitação Nº.: ") + numero;
}

QString numeroAtaMalFormado(const QString& numero)
{
    return QStringLiteral("Número da Ata do Registro de Preco não informado na formatação correta, na Licitação Nº.: ")
           + numero;
}

// A minute number counts as set when, trimmed, it is neither empty nor "/".
QString definido(const QString& coluna)
{
    return QStringLiteral("(%1 IS NOT NULL AND TRIM(%1) NOT IN ('', '/'))").arg(coluna);
}

// A minute document: the bid's document whose model is the court's minute (code 20).
QString documentoAta(const QString& documento, const QString& modelo)
{
    return QStringLiteral("TRIM(%2.CODIGO_TCE) = '20' AND %2.CODIGO = %1.TIPO AND %2.DB IS NOT DISTINCT FROM %1.DB")
        .arg(documento, modelo);
}

// The bid's court situation (B5): that of the model of its latest document with a
// situation (SITUACAO), with `comItem` also the latest with an opening one, 1 or 2
// (SITUACAO_ITEM); and the first publication date of its latest published document
// with a situation (DATA_SITUACAO): columns after the query's, for the bid of each row
// (NUMLIC, and `colunaDb` its partition), from the partition's documents read once.
// With `somenteComSituacao` a bid without a situation, or in its opening one, is no row.
// `antes`, when given, completes the query's cursor first (its columns come before these).
using TEtapaCursor = std::function<std::unique_ptr<ICursorConsulta>(std::unique_ptr<ICursorConsulta>)>;
void completarSituacoes(TServicosEscrita& m, bool comItem, const QString& colunaDb, bool somenteComSituacao,
                        TEtapaCursor antes = {})
{
    QStringList novas = {QStringLiteral("SITUACAO")};
    if (comItem)
        novas << QStringLiteral("SITUACAO_ITEM");
    novas << QStringLiteral("DATA_SITUACAO");
    m.CompletarConsultaGeral([&m, comItem, colunaDb, somenteComSituacao, novas, antes](std::unique_ptr<ICursorConsulta> cursor) {
        if (antes)
            cursor = antes(std::move(cursor));
        return CursorCompletado(
            std::move(cursor), novas,
            [&m, comItem, colunaDb, somenteComSituacao](const QStringList& colunas, QList<QVariant>& linha) {
                const QVariant numlic = linha.at(ColunaDe(colunas, QStringLiteral("NUMLIC")));
                const QVariant db = linha.at(ColunaDe(colunas, colunaDb));
                // The document's model of its own partition, or of none when it has none.
                const QString modelo = QStringLiteral("INNER JOIN MODELO_RTF MS ON MS.CODIGO = B.TIPO "
                                                      "AND MS.DB IS NOT DISTINCT FROM B.DB ");
                const QString comSituacao = QStringLiteral("COALESCE(TRIM(MS.SITUACAOTCE), '') <> ''");
                const QVariant situacao
                    = UltimoDocumentoLicitacao(m, QStringLiteral("SituacaoAta"), QStringLiteral("TRIM(MS.SITUACAOTCE)"),
                                               modelo, comSituacao, true, numlic, db);
                if (somenteComSituacao) {
                    const QString s = TextoDoValor(situacao);
                    if (situacao.isNull() || s == QLatin1String("1") || s == QLatin1String("2") || s == QLatin1String("01")
                        || s == QLatin1String("02"))
                        return false;
                }
                qsizetype i = linha.size() - (comItem ? 3 : 2);
                linha[i++] = situacao;
                if (comItem)
                    linha[i++] = UltimoDocumentoLicitacao(
                        m, QStringLiteral("SituacaoAtaAbertura"), QStringLiteral("TRIM(MS.SITUACAOTCE)"), modelo,
                        comSituacao + QStringLiteral(" AND TRIM(MS.SITUACAOTCE) IN ('1', '2', '01', '02')"), true, numlic, db);
                linha[i] = DataPublicacaoUltimoDocumento(m, numlic, db);
                return true;
            });
    });
}

// The minute number of a bid item or minute under bid alias A: the bid's, the
// supplier row's (D, when `dosFornecedores`), or the supplier document's (B), in
// that order. The selections share the select list `colunas` (its "%1" the minute
// number), the tables `de` (bid alias A) and the conditions `onde`; `selecoes`
// gets their number (the conditions' parameters are repeated in each). The supplier
// documents are the minute documents (court code 20), or with `qualquerModelo` the
// bid's documents of any model: the minute's own record comes from a supplier's
// number through whatever document is addressed to that supplier.
QString origensDaAta(const QString& colunas, const QString& de, const QString& onde, bool dosFornecedores, int* selecoes,
                     bool qualquerModelo = false)
{
    const QString semAtaNaLicitacao = QStringLiteral("NOT ") + definido(QStringLiteral("A.CONTROLE_ATA_RP"));
    // The bids none of whose supplier rows has a minute number: each bid counted with its
    // supplier rows that have one, in one pass over PROLIC joined to the bid (PROLIC keeps
    // no index on the bid, and a NOT EXISTS per bid row read it whole each time).
    const QString semAtaNosFornecedores
        = QStringLiteral(" INNER JOIN (SELECT K.NUMLIC, K.DB FROM (SELECT A0.NUMLIC, A0.DB, 0 AS COM_ATA FROM CADLIC A0 "
                         "UNION ALL SELECT PX.NUMLIC, PX.DB, 1 FROM PROLIC PX WHERE ")
          + definido(QStringLiteral("PX.CONTROLE_ATA_RP"))
          + QStringLiteral(") K GROUP BY K.NUMLIC, K.DB HAVING MAX(K.COM_ATA) = 0) SF ON SF.NUMLIC = A.NUMLIC "
                           "AND SF.DB IS NOT DISTINCT FROM A.DB");
    auto selecao = [&](const QString& ata, const QString& juncoes, const QString& condicao) -> QString {
        return QStringLiteral("SELECT ") + colunas.arg(ata) + QStringLiteral(" FROM ") + de + juncoes
               + QStringLiteral(" WHERE ") + onde + QStringLiteral(" AND ") + condicao;
    };
    const QString documento = QStringLiteral(" INNER JOIN DOCUMENTOS_RTF B ON B.NUMLIC = A.NUMLIC "
                                             "AND B.DB IS NOT DISTINCT FROM A.DB AND B.CODIF IS NOT NULL "
                                             "INNER JOIN MODELO_RTF MB ON ")
                              + (qualquerModelo ? QStringLiteral("MB.CODIGO = B.TIPO AND MB.DB IS NOT DISTINCT FROM B.DB")
                                                : documentoAta(QStringLiteral("B"), QStringLiteral("MB")));
    const QString daLicitacaoOuDoDocumento
        = selecao(QStringLiteral("A.CONTROLE_ATA_RP"), QString(), definido(QStringLiteral("A.CONTROLE_ATA_RP")))
          + QStringLiteral(" UNION ")
          + selecao(QStringLiteral("B.CONTROLE_ATA_RP"), documento + (dosFornecedores ? semAtaNosFornecedores : QString()),
                    definido(QStringLiteral("B.CONTROLE_ATA_RP")) + QStringLiteral(" AND ") + semAtaNaLicitacao);
    *selecoes = dosFornecedores ? 3 : 2;
    if (!dosFornecedores)
        return daLicitacaoOuDoDocumento;
    return daLicitacaoOuDoDocumento + QStringLiteral(" UNION ")
           + selecao(QStringLiteral("D.CONTROLE_ATA_RP"),
                     documento
                         + QStringLiteral(" INNER JOIN PROLIC D ON D.NUMLIC = A.NUMLIC AND D.CODIF = B.CODIF "
                                          "AND D.DB IS NOT DISTINCT FROM A.DB"),
                     definido(QStringLiteral("D.CONTROLE_ATA_RP")) + QStringLiteral(" AND ") + semAtaNaLicitacao);
}

// The five-digit sequence of a minute: characters 7 to 11 of the digits of its
// number's first 11 characters, left-filled to 11; "00000" with the finding of an
// empty or malformed number.
QString sequenciaAta(const QString& ata, bool* vazia, bool* malFormada)
{
    *vazia = ata.trimmed().isEmpty();
    *malFormada = !*vazia && ata.mid(11, 1) != QLatin1String("/");
    if (*vazia || *malFormada)
        return QStringLiteral("00000");
    return ZerosAEsquerda(ApenasDigitos(ata.left(11)), 11).mid(6, 5);
}

} // namespace

// ---- PROC_LICIT_ATA_REGISTRO_PRECO -----------------------------------------------

namespace licitacao {

QString NumeroAtaRegistro(const QString& ata)
{
    return ZerosAEsquerda(ApenasDigitos(ata.left(11)), 11) + QLatin1Char('/')
           + ZerosAEsquerda(ApenasDigitos(ata.mid(12, 4)), 4);
}

QString FimVigenciaAta(const QString& fim, const QString& assinatura)
{
    if (!fim.trimmed().isEmpty())
        return fim;
    const QDate data = QDate::fromString(assinatura.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? data.addYears(1).toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace licitacao

const QList<PacketField>& LayoutProcLicitAtaRegistroPreco()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposChaveSituacao(),
                                                     {
                                                         {QStringLiteral("PLICATA_NumAta"), PacketFieldType::String, 16},
                                                         CampoData("PLICATA_DataAssinatura"),
                                                         CampoData("PLICATA_DataInicialVigencia"),
                                                         CampoData("PLICATA_DataFimVigencia"),
                                                         {QStringLiteral("PLICATA_NomeArqPDF"), PacketFieldType::String, 24},
                                                     }});
    return campos;
}

namespace {

// The key of a minute's file among the exported ones: the bid and the minute's
// five-digit number.
QString chaveArquivoAta(const QVariant& numlic, const QString& sequencia)
{
    return TextoDoValor(numlic) + QLatin1Char('|') + sequencia;
}

// Exports each minute document of the run's bids under the name its minute
// number gives it (of the bid's year, or of the run's exercise with
// `anoDaRodada`) and keeps that name in the document. Gives the names exported,
// by chaveArquivoAta, so that the minute's record names the file sent.
QHash<QString, QString> exportarAtas(TServicosEscrita& m, QStringList& exportados, bool anoDaRodada, bool dosFornecedores)
{
    QHash<QString, QString> nomes;
    // The supplier rows with a minute number of the run's bids, read once (PROLIC keeps
    // no index on the bid): per bid the count, per bid and supplier the first number.
    QHash<QString, int> fornecedoresComAta;  // bid|partition
    QHash<QString, QString> ataDoFornecedor; // bid|partition|supplier
    {
        QVariantList pf;
        const QString sqlFornecedores
            = QStringLiteral("SELECT D.NUMLIC, D.DB, D.CODIF, D.CONTROLE_ATA_RP FROM PROLIC D "
                             "INNER JOIN CADLIC A ON A.NUMLIC = D.NUMLIC AND A.DB IS NOT DISTINCT FROM D.DB WHERE ")
              + definido(QStringLiteral("D.CONTROLE_ATA_RP")) + QStringLiteral(" AND ")
              + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), pf) + QStringLiteral(" ORDER BY D.PK_PROLIC");
        for (const QList<QVariant>& l : m.Base().Consultar(sqlFornecedores, pf).linhas) {
            const QString lic = TextoDoValor(l.value(0)) + QLatin1Char('|') + TextoDoValor(l.value(1));
            ++fornecedoresComAta[lic];
            if (!l.value(2).isNull()) {
                const QString k = lic + QLatin1Char('|') + TextoDoValor(l.value(2));
                if (!ataDoFornecedor.contains(k))
                    ataDoFornecedor.insert(k, TextoDoValor(l.value(3)));
            }
        }
    }
    QVariantList p;
    const QString consulta
        = QStringLiteral("SELECT A.CONTROLE_ATA_RP AS ATA_LICITACAO, B.CONTROLE_ATA_RP AS ATA_DOCUMENTO, B.CODIF, "
                         "B.NUMERODOCUMENTO_TCE, EXTRACT(YEAR FROM A.DATAE) AS ANO_DATAE, "
                         "A.NUMLIC AS NUMLIC_ATA, B.ID_DOC, B.DB AS DB_DOC, B.TPARQDIGITAL FROM DOCUMENTOS_RTF B "
                         "INNER JOIN CADLIC A ON A.NUMLIC = B.NUMLIC AND A.DB IS NOT DISTINCT FROM B.DB "
                         "INNER JOIN MODELO_RTF C ON ")
          + documentoAta(QStringLiteral("B"), QStringLiteral("C")) + QStringLiteral(" WHERE B.ARQDIGITAL IS NOT NULL AND ")
          + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), p) + QStringLiteral(" ORDER BY A.NUMLIC, B.ID_DOC");
    const TResultadoConsulta r = m.Base().Consultar(consulta, p);
    TDocumentosRtf linhasDocumentos(m);
    for (const QList<QVariant>& linha : r.linhas) {
        auto valor
            = [&](const char* coluna) -> QString { return TextoDoValor(linha.value(r.Indice(QString::fromLatin1(coluna)))); };
        const QString lic = valor("NUMLIC_ATA") + QLatin1Char('|') + valor("DB_DOC");
        const QString ataFornecedor
            = valor("CODIF").isEmpty() ? QString() : ataDoFornecedor.value(lic + QLatin1Char('|') + valor("CODIF"));
        auto setado = [](const QString& ata) { return !ata.trimmed().isEmpty() && ata.trimmed() != QLatin1String("/"); };
        // The minute the document belongs to, by the precedence of the minute numbers.
        QString ata;
        if (setado(valor("ATA_LICITACAO")))
            ata = valor("ATA_LICITACAO");
        else if (dosFornecedores && setado(ataFornecedor))
            ata = ataFornecedor;
        else if (setado(valor("ATA_DOCUMENTO")) && !valor("CODIF").isEmpty()
                 && (!dosFornecedores || fornecedoresComAta.value(lic) == 0))
            ata = valor("ATA_DOCUMENTO");
        else
            continue;
        // The minute's record and its file take one sequence ("00000" for a
        // malformed number), so that the record names the file sent.
        bool vazia = false, malFormada = false;
        const QString sequencia = sequenciaAta(ata, &vazia, &malFormada);
        const QVariant idDoc = linha.value(r.Indice(QStringLiteral("ID_DOC")));
        TAnexo anexo;
        anexo.nomeArquivo = QStringLiteral("PLICATA_") + (anoDaRodada ? m.Rodada().anoTexto.trimmed() : valor("ANO_DATAE"))
                            + MesDoEnvio(m.Rodada()) + QLatin1Char('_') + sequencia + QLatin1Char('.')
                            + valor("TPARQDIGITAL").trimmed();
        anexo.tamanhoMaximo = 24;
        anexo.tabela = QStringLiteral("DOCUMENTOS_RTF");
        const QVariant dbDoc = linha.value(r.Indice(QStringLiteral("DB_DOC")));
        LocalizarDocumento(anexo, linhasDocumentos, dbDoc, idDoc);
        anexo.codigoErro = QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00004");
        anexo.titulo = QStringLiteral("Arquivo da Ata");
        anexo.sufixo = QStringLiteral(" Documento: ") + TextoDoValor(idDoc);
        anexo.textoFalha = QStringLiteral("Falha ao gravar o arquivo da ata: \"%1\"!");
        if (ExportarAnexo(m, anexo) != TResultadoAnexo::Gravado)
            continue;
        exportados << anexo.nomeArquivo;
        nomes.insert(chaveArquivoAta(linha.value(r.Indice(QStringLiteral("NUMLIC_ATA"))), sequencia), anexo.nomeArquivo);
        for (const auto& [sql, valores] :
             linhasDocumentos.Atualizacoes(QStringLiteral("NOME_ARQDIGITAL_TCE"), anexo.nomeArquivo, dbDoc, idDoc))
            GravarNaRodada(m.Base(), sql, valores,
                           QStringLiteral("o nome do arquivo da ata %1 da licitação").arg(TextoDoValor(idDoc)));
    }
    return nomes;
}

} // namespace

TDescricaoArquivo DescricaoProcLicitAtaRegistroPreco(const TParametrosLicitacao& parametros)
{
    const bool dosFornecedores = parametros.ataDosFornecedores;
    TDescricaoArquivo d;
    d.tag = QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO");
    d.campos = LayoutProcLicitAtaRegistroPreco();
    d.revisaLinhasGravadas = true;
    const bool anoDaRodada = parametros.anexosPeloAnoDaRodada;
    const bool ataComoLida = parametros.ataNumeroComoLido;
    const bool qualquerModelo = parametros.ataPorDocumentoDeQualquerModelo;
    // The names of the minutes exported, by chaveArquivoAta.
    auto exportadasDoArquivo = std::make_shared<QHash<QString, QString>>();
    d.envoltorio
        = [exportadasDoArquivo, anoDaRodada, dosFornecedores](TServicosEscrita& m, const std::function<void()>& arquivo) {
              ComTransacaoDaRodada(m, [&](QStringList& exportados) {
                  *exportadasDoArquivo = exportarAtas(m, exportados, anoDaRodada, dosFornecedores);
                  arquivo();
              });
          };
    TConsultaArquivo q = ConsultaMontada(
        [dosFornecedores, qualquerModelo](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m,
                                          QVariantList& p) -> QString {
            // One record per minute: its latest end of validity; the bid's commission
            // acts add nothing the file writes.
            const QString colunas = QStringLiteral("A.NUMLIC, A.EMPRESA, A.ESPECIETCE, A.LICIT, A.DTENC, ")
                                    + ColunasNumeroLicitacao(m, QStringLiteral("A")) + QStringLiteral(", ")
                                    + QStringLiteral("%1 AS ATA, (SELECT MAX(RP.DTPRAZO) FROM REGPRECO RP "
                                                     "WHERE RP.NUMLIC = A.NUMLIC AND RP.DB IS NOT DISTINCT FROM A.DB) AS FIM, "
                                                     "A.DB AS DB_SITUACAO");
            QString onde = FaseEntre(QStringLiteral("A"), 0, 7)
                           + QStringLiteral(" AND A.REGISTROPRECO = 'S' AND A.DTHOM IS NOT NULL AND ");
            onde += CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), p);
            // The condition is repeated in each of the selections.
            int selecoes = 0;
            const QString sql
                = QStringLiteral("SELECT DISTINCT * FROM (")
                  + origensDaAta(colunas, QStringLiteral("CADLIC A"), onde, dosFornecedores, &selecoes, qualquerModelo)
                  + QStringLiteral(") X ORDER BY X.NUMLIC, X.ATA");
            const QVariantList um = p;
            for (int i = 1; i < selecoes; ++i)
                p += um;
            completarSituacoes(m, false, QStringLiteral("DB_SITUACAO"), false);
            return sql;
        },
        false);
    q.mapear = [exportadasDoArquivo, anoDaRodada, ataComoLida](const TContextoRodada&, TContextoArquivo&,
                                                               TServicosEscrita& m, DataPacket& saida) {
        const QHash<QString, QString>& exportadas = *exportadasDoArquivo;
        const QString numero = formatado(QStringLiteral("S"), NumeroDaLinha(m), 16);
        const QString ata = texto(m, "ATA");
        bool vazia = false, malFormada = false;
        const QString sequencia = sequenciaAta(ata, &vazia, &malFormada);
        if (vazia)
            RegistrarAchado(m, Achados(), QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00001"), semNumeroAta(numero), 0);
        else if (malFormada)
            RegistrarAchado(m, Achados(), QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00002"), numeroAtaMalFormado(numero),
                            0);
        const QString assinatura = formatado(QStringLiteral("D"), texto(m, "DTENC"), 10);
        QString fim = texto(m, "FIM");
        if (fim.trimmed().isEmpty()) {
            RegistrarAchado(m, Achados(), QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00003"),
                            QStringLiteral("Data Final da Vigência não identificado no registro de preco, na Licitação Nº.: ")
                                + numero
                                + QStringLiteral("\rPara essa geração será implementado uma vigência de 12 meses a partir "
                                                 "da data da Assinatura."),
                            0);
            // Without a signature date there is no year to add: the end stays empty.
            fim = FimVigenciaAta(QString(), texto(m, "DTENC"));
        }
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", ModalidadeDaLinha(m));
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(texto(m, "SITUACAO")));
        Definir(saida, r, "PLIC_DataSituacao", formatado(QStringLiteral("D"), texto(m, "DATA_SITUACAO"), 10));
        Definir(saida, r, "PLICATA_NumAta",
                vazia         ? QString()
                : ataComoLida ? formatado(QStringLiteral("S"), ata, 16)
                              : NumeroAtaRegistro(ata));
        Definir(saida, r, "PLICATA_DataAssinatura", assinatura);
        Definir(saida, r, "PLICATA_DataInicialVigencia", assinatura);
        Definir(saida, r, "PLICATA_DataFimVigencia", fim.isEmpty() ? QString() : formatado(QStringLiteral("D"), fim, 10));
        // The name of the minute's file sent beside the packet; without one, the
        // name a PDF of the minute would have.
        const QString nomePadrao = QStringLiteral("PLICATA_")
                                   + (anoDaRodada ? m.Rodada().anoTexto.trimmed() : texto(m, "ANOLICITACAO"))
                                   + MesDoEnvio(m.Rodada()) + QLatin1Char('_') + sequencia + QStringLiteral(".PDF");
        Definir(saida, r, "PLICATA_NomeArqPDF",
                exportadas.value(chaveArquivoAta(m.Geral().Valor(QStringLiteral("NUMLIC")), sequencia), nomePadrao));
    };
    d.consultas = {q};
    return d;
}

// ---- PROC_LICIT_ATA_REG_PRECO_ITEM -------------------------------------------------

const QList<PacketField>& LayoutProcLicitAtaRegPrecoItem()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposChaveSituacao(),
                                                     {
                                                         {QStringLiteral("PLICATA_NumAta"), PacketFieldType::String, 16},
                                                         {QStringLiteral("PLIC_SituacaoItem"), PacketFieldType::Integer},
                                                         CampoData("PLIC_DataSituacaoItem"),
                                                         {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                                                         {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                                                         CampoValor("PLICATAI_QtdeGerencParticip"),
                                                         CampoValor("PLICATAI_QtdeMaxAdesoes"),
                                                     }});
    return campos;
}

namespace {

// The supplier rows, minute documents and final results of the run's bids, read
// once for the per-item supplier test.
struct TAtasDaRodada
{
    QHash<QString, QSet<QString>> atasDosFornecedores; // bid → minute numbers of its supplier rows
    QHash<QString, QString> fornecedorDaAta;           // bid|minute → supplier (supplier rows first)
    QHash<QString, QString> vencedorDoItem;            // bid|supplier|item → SUBEM
    // The winner test only for a bid whose supplier rows hold several minute numbers
    // (`ataVencedorSoComVariasAtas`), kept across the readings.
    bool vencedorSoComVariasAtas = true;
};

QString chave(const QStringList& partes)
{
    return partes.join(QLatin1Char('|'));
}

// A text as the engine compares it: trailing spaces do not count.
QString comoComparado(const QVariant& v)
{
    QString t = TextoDoValor(v);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

void lerAtasDaRodada(TServicosEscrita& m, TAtasDaRodada& a)
{
    const bool soComVariasAtas = a.vencedorSoComVariasAtas;
    a = TAtasDaRodada();
    a.vencedorSoComVariasAtas = soComVariasAtas;
    for (const QList<QVariant>& l :
         m.Base()
             .Consultar(QStringLiteral("SELECT DISTINCT NUMLIC, DB, CONTROLE_ATA_RP, CODIF FROM PROLIC X WHERE 1 = 1")
                        + m.Rodada().FiltraDB(QStringLiteral("X")))
             .linhas) {
        const QString lic = chave({TextoDoValor(l.value(1)), TextoDoValor(l.value(0))});
        // The distinct minute values of the bid's supplier rows, as the engine tells them apart: a
        // null one and an empty one are two, trailing blanks make none.
        a.atasDosFornecedores[lic].insert(l.value(2).isNull() ? QStringLiteral("\x01") : comoComparado(l.value(2)));
        const QString k = chave({lic, TextoDoValor(l.value(2))});
        if (!a.fornecedorDaAta.contains(k))
            a.fornecedorDaAta.insert(k, TextoDoValor(l.value(3)));
    }
    for (const QList<QVariant>& l :
         m.Base()
             .Consultar(QStringLiteral("SELECT DISTINCT X.NUMLIC, X.DB, X.CONTROLE_ATA_RP, X.CODIF FROM DOCUMENTOS_RTF X "
                                       "INNER JOIN MODELO_RTF C ON ")
                        + documentoAta(QStringLiteral("X"), QStringLiteral("C")) + m.Rodada().FiltraDB(QStringLiteral("X")))
             .linhas) {
        const QString k = chave({TextoDoValor(l.value(1)), TextoDoValor(l.value(0)), TextoDoValor(l.value(2))});
        if (!a.fornecedorDaAta.contains(k))
            a.fornecedorDaAta.insert(k, TextoDoValor(l.value(3)));
    }
    for (const QList<QVariant>& l :
         m.Base()
             .Consultar(QStringLiteral("SELECT DISTINCT NUMLIC, DB, CODIF, ITEMP, SUBEM FROM CADPRO_FINAL X WHERE 1 = 1")
                        + m.Rodada().FiltraDB(QStringLiteral("X")))
             .linhas)
        a.vencedorDoItem.insert(
            chave({TextoDoValor(l.value(1)), TextoDoValor(l.value(0)), TextoDoValor(l.value(2)), TextoDoValor(l.value(3))}),
            TextoDoValor(l.value(4)).trimmed());
}

// The item and lot decisions of the latest session of the run's bids, read once per file
// (CADPRO_STATUS keeps no index on the bid), in key order.
struct TDecisoesDaSessao
{
    struct Decisao
    {
        QVariant item; // null: a decision on a lot, or on the whole bid
        QVariant lote;
        QVariant itemp;
        QVariant aceito;
    };
    bool lidas = false;
    QHash<QString, QList<Decisao>> porLicitacao; // partition|bid
};

// The item row's decision (ITEMP, ACEITO): its own, else (`doLoteOuDaLicitacao`) its lot's or the
// whole bid's; false for an item of a lot the session failed or (`loteDesertoFora`) deserted,
// which no minute holds.
TEtapaCursor decisoesDaSessao(TServicosEscrita& m, bool doLoteOuDaLicitacao, bool loteDesertoFora)
{
    return [&m, doLoteOuDaLicitacao, loteDesertoFora](std::unique_ptr<ICursorConsulta> cursor) {
        const QStringList novas = {QStringLiteral("ITEMP"), QStringLiteral("ACEITO")};
        return CursorCompletado(
            std::move(cursor), novas,
            [&m, doLoteOuDaLicitacao, loteDesertoFora](const QStringList& colunas, QList<QVariant>& linha) {
                TDecisoesDaSessao& d = m.ConsultaDoArquivo<TDecisoesDaSessao>(QStringLiteral("DecisoesDaSessao"));
                if (!d.lidas) {
                    d.lidas = true;
                    QVariantList p;
                    const QString sql
                        = QStringLiteral(
                              "SELECT S.DB, S.NUMLIC, S.ITEM, S.LOTELIC, S.ITEMP, S.ACEITO FROM CADPRO_STATUS S "
                              "INNER JOIN CADLIC A ON A.NUMLIC = S.NUMLIC AND A.DB IS NOT DISTINCT FROM S.DB "
                              "WHERE S.SESSAO = (SELECT MAX(SS.SESSAO) FROM CADLIC_SESSAO SS WHERE SS.NUMLIC = A.NUMLIC "
                              "AND SS.DB IS NOT DISTINCT FROM A.DB) AND ")
                          + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), p)
                          + QStringLiteral(" ORDER BY S.PK_CADPRO_STATUS");
                    for (const QList<QVariant>& l : m.Base().Consultar(sql, p).linhas)
                        d.porLicitacao[chave({TextoDoValor(l.value(0)), TextoDoValor(l.value(1))})].append(
                            {l.value(2), l.value(3), l.value(4), l.value(5)});
                }
                const QVariant item = linha.at(ColunaDe(colunas, QStringLiteral("ITEM")));
                const QVariant lote = linha.at(ColunaDe(colunas, QStringLiteral("LOTELIC")));
                const QString loteDaLinha = lote.isNull() ? QString() : comoComparado(lote);
                const QList<TDecisoesDaSessao::Decisao> decisoes
                    = d.porLicitacao.value(chave({TextoDoValor(linha.at(ColunaDe(colunas, QStringLiteral("DB")))),
                                                  TextoDoValor(linha.at(ColunaDe(colunas, QStringLiteral("NUMLIC"))))}));
                const TDecisoesDaSessao::Decisao* doItem = nullptr;
                const TDecisoesDaSessao::Decisao* doLote = nullptr;
                for (const TDecisoesDaSessao::Decisao& s : decisoes) {
                    if (!s.item.isNull() && !doItem && !item.isNull() && s.item.toLongLong() == item.toLongLong())
                        doItem = &s;
                    // A lot's own decision has no item, or the item -1; an item's decision carries its
                    // lot too, and takes out that item alone.
                    if (!s.item.isNull() && s.item.toLongLong() != -1)
                        continue;
                    const QString loteDecidido = comoComparado(s.lote);
                    // The lot failed or deserted: the item is in no minute.
                    if (!s.lote.isNull() && !lote.isNull() && loteDecidido == loteDaLinha) {
                        const QString aceito = comoComparado(s.aceito);
                        if (aceito == QLatin1String("F") || (loteDesertoFora && aceito == QLatin1String("D")))
                            return false;
                    }
                    if (!s.item.isNull())
                        continue;
                    if (doLoteOuDaLicitacao && !doLote
                        && (loteDecidido.isEmpty() || (!lote.isNull() && loteDecidido == loteDaLinha)))
                        doLote = &s;
                }
                const TDecisoesDaSessao::Decisao* decisao = doItem ? doItem : doLote;
                if (decisao) {
                    linha[linha.size() - 2] = decisao->itemp;
                    linha[linha.size() - 1] = decisao->aceito;
                }
                return true;
            });
    };
}

// An item the bid's latest session deserted or failed (its own status or its lot's)
// is in no minute.
bool itemDecididoNaSessao(TServicosEscrita& m)
{
    const QString aceito = texto(m, "ACEITO").trimmed();
    return aceito == QLatin1String("D") || aceito == QLatin1String("F");
}

// Whether an item row of the minutes' selection stays in the minute `ata`: an item of a
// bid without lots needs a bid of its own, and with minutes per supplier an item
// belongs only to the minute of the supplier that won it. Sets the row's lot: the
// item's own, or with `pelaBusca` the lot lookup's for a row that stays. Without
// `peloLance` an item not in a lot stays whatever its bids. The winner is tested on the item
// number of the row's column `itemDoVencedor`.
bool itemDaAta(TServicosEscrita& m, const TAtasDaRodada& atas, bool dosFornecedores, bool pelaBusca, bool peloLance,
               const QString& ata, const char* itemDoVencedor = "ITEMP")
{
    const QString loteLinha = texto(m, "LOTELIC").trimmed();
    const bool porLote = !loteLinha.isEmpty() && loteLinha != QLatin1String("0");
    m.Arquivo().plicLoteItem = porLote ? QStringLiteral("1") : QStringLiteral("2");
    m.Arquivo().loteNumeroLote = porLote ? loteLinha : QStringLiteral("0");
    const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
    if (peloLance && !porLote && !ExisteLanceItem(m, numlic, m.Geral().Valor(QStringLiteral("ITEM"))))
        return false;
    const QString lic = chave({texto(m, "DB"), texto(m, "NUMLIC")});
    if (dosFornecedores && (!atas.vencedorSoComVariasAtas || atas.atasDosFornecedores.value(lic).size() > 1)
        && !texto(m, "ITEM").isEmpty()) {
        const QString fornecedor = atas.fornecedorDaAta.value(chave({lic, ata}));
        if (!fornecedor.isEmpty()) {
            const QString k = chave({lic, fornecedor, texto(m, itemDoVencedor)});
            if (atas.vencedorDoItem.contains(k) && atas.vencedorDoItem.value(k) != QLatin1String("1"))
                return false;
        }
    }
    if (pelaBusca)
        BuscaLoteLicitacao(m, numlic, texto(m, "PROCLIC"), loteLinha);
    return true;
}

// A new record of the minutes' item files with the columns both files share: the bid,
// its situation, the minute, the item's situation, its lot and number.
int linhaDoItemDaAta(TServicosEscrita& m, DataPacket& saida, const QString& numero, const QString& ata)
{
    const QString situacaoItem = texto(m, "SITUACAO_ITEM").trimmed();
    const int r = saida.appendRow();
    Definir(saida, r, "PLIC_Numero", numero);
    Definir(saida, r, "MLIC_Codigo", ModalidadeDaLinha(m));
    Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(texto(m, "SITUACAO")));
    Definir(saida, r, "PLIC_DataSituacao", formatado(QStringLiteral("D"), texto(m, "DATA_SITUACAO"), 10));
    Definir(saida, r, "PLICATA_NumAta", ata);
    Definir(saida, r, "PLIC_SituacaoItem", InteiroDoCampo(situacaoItem.isEmpty() ? QStringLiteral("1") : situacaoItem));
    Definir(saida, r, "PLIC_DataSituacaoItem", formatado(QStringLiteral("D"), texto(m, "DATAE"), 10));
    Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(m.Arquivo().loteNumeroLote));
    Definir(saida, r, "IPLIC_NumeroItem", InteiroDoCampo(texto(m, "ITEM")));
    return r;
}

} // namespace

TEscritorTabela EscritorProcLicitAtaRegPrecoItem(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    const bool dosFornecedores = parametros.ataDosFornecedores;
    const bool pelaBusca = parametros.lotesAtaPelaBusca;
    const bool peloLance = parametros.ataItemPeloLance;
    const bool semCadastroProduto = parametros.ataItemSemCadastroProduto;
    const bool decisaoDoLote = parametros.ataDecisaoDoLoteOuDaLicitacao;
    const bool loteDesertoFora = parametros.ataLoteDesertoForaDaAta;
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), LayoutProcLicitAtaRegPrecoItem());
    auto atas = std::make_shared<TAtasDaRodada>();
    atas->vencedorSoComVariasAtas = parametros.ataVencedorSoComVariasAtas;
    definirConsulta(
        e,
        [dosFornecedores, semCadastroProduto, decisaoDoLote, loteDesertoFora](
            const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The item's decision in the bid's latest session (its own, else its lot's) is
            // found in memory for each row of the result (decisoesDaSessao). Each item row is
            // taken once whatever the joins repeat (its key in the union), and all its rows
            // are summed, two of the same quantity too.
            const QString colunas
                = QStringLiteral("A.NUMLIC, A.PROCLIC, I.ITEM, A.EMPRESA, A.ESPECIETCE, A.LICIT, A.DATAE, A.DB, ")
                  + ColunasNumeroLicitacao(m, QStringLiteral("A")) + QStringLiteral(", I.LOTELIC, ")
                  + QStringLiteral("%1 AS ATA, COALESCE(A.QTDEMAXADESOES, 5) AS FATOR, I.QUAN1, "
                                   "I.PK_CADPROLIC");
            QString onde = QStringLiteral("A.REGISTROPRECO = 'S' AND A.DTHOM IS NOT NULL AND ");
            onde += CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p);
            const QString de = QStringLiteral("CADPROLIC I INNER JOIN CADLIC A ON A.NUMLIC = I.NUMLIC "
                                              "AND A.DB IS NOT DISTINCT FROM I.DB")
                               + (semCadastroProduto ? QString()
                                                     : QStringLiteral(" INNER JOIN CADEST E ON E.CADPRO = I.CADPRO "
                                                                      "AND E.DB IS NOT DISTINCT FROM I.DB"));
            int selecoes = 0;
            const QString origens = origensDaAta(colunas, de, onde, dosFornecedores, &selecoes);
            const QVariantList um = p;
            for (int i = 1; i < selecoes; ++i)
                p += um;
            completarSituacoes(m, true, QStringLiteral("DB"), false, decisoesDaSessao(m, decisaoDoLote, loteDesertoFora));
            return QStringLiteral("SELECT X.NUMLIC, X.PROCLIC, X.ITEM, X.EMPRESA, X.ESPECIETCE, X.LICIT, X.DATAE, "
                                  "X.DB, X.NUMERO_LIC, X.ANOLICITACAO, "
                                  "X.LOTELIC, X.ATA, X.FATOR, SUM(COALESCE(X.QUAN1, 0)) AS QUANTIDADE FROM (")
                   + origens
                   + QStringLiteral(") X GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 "
                                    "ORDER BY 1, 2, 3, 12");
        });
    e.aoAbrir = [atas](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { lerAtasDaRodada(m, *atas); };
    e.mapear = [atas, dosFornecedores, pelaBusca, peloLance](const TContextoRodada& rod, TContextoArquivo& arq,
                                                             TServicosEscrita& m, DataPacket& saida) {
        if (itemDecididoNaSessao(m))
            return;
        const QString numero = formatado(QStringLiteral("S"), NumeroDaLinha(m), 16);
        const QString ata = texto(m, "ATA");
        bool vazia = false, malFormada = false;
        sequenciaAta(ata, &vazia, &malFormada);
        if (vazia)
            RegistrarAchado(m, Achados(), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM.00001"), semNumeroAta(numero), 0);
        else if (malFormada)
            RegistrarAchado(m, Achados(), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM.00002"), numeroAtaMalFormado(numero),
                            0);
        // A minute number out of the court's form names no supplier: "00000" is looked up in
        // its place (the record still carries the number as read).
        if (!itemDaAta(m, *atas, dosFornecedores, pelaBusca, peloLance, vazia || malFormada ? QStringLiteral("00000") : ata))
            return;
        const double quantidade = texto(m, "QUANTIDADE").toDouble();
        const double fator = texto(m, "FATOR").toDouble();
        const int r = linhaDoItemDaAta(m, saida, numero, ata);
        Definir(saida, r, "PLICATAI_QtdeGerencParticip",
                formatado(QStringLiteral("V"), QString::number(quantidade, 'f', 4), 2));
        Definir(saida, r, "PLICATAI_QtdeMaxAdesoes",
                formatado(QStringLiteral("V"), QString::number(quantidade * fator, 'f', 4), 2));
    };
    return e;
}

// ---- PARTICIP_ATA_REG_PRECO_ITEM ---------------------------------------------------

const QList<PacketField>& LayoutParticipAtaRegPrecoItem()
{
    static const QList<PacketField> campos
        = Compor({licitacao::CamposChaveSituacao(),
                  {
                      {QStringLiteral("PLICATA_NumAta"), PacketFieldType::String, 16},
                      {QStringLiteral("PLIC_SituacaoItem"), PacketFieldType::Integer},
                      CampoData("PLIC_DataSituacaoItem"),
                      {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                      {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                      {QStringLiteral("PLICATAI_TipoParticipacao"), PacketFieldType::Integer},
                      {QStringLiteral("PLICATAI_CNPJParticipante"), PacketFieldType::String, 20},
                      CampoValor("PLICATAI_Quantidade"),
                  }});
    return campos;
}

namespace {

// The models without a court situation of the documents of the send date's bids, of every
// entity (the bids' selection alone, as the run reads the shared models; the records keep the
// run's entity), one per document, in one warning.
void verificarModelosSemSituacao(TServicosEscrita& m)
{
    TContextoRodada rodada = m.Rodada();
    rodada.entidadeTexto = QStringLiteral("0");
    QVariantList p;
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT C.CODIGO FROM DOCUMENTOS_RTF B INNER JOIN CADLIC A ON A.NUMLIC = B.NUMLIC "
                       "AND A.DB IS NOT DISTINCT FROM B.DB INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO "
                       "AND C.DB IS NOT DISTINCT FROM B.DB WHERE COALESCE(TRIM(C.SITUACAOTCE), '') = '' AND ")
            + CondicaoLicitacoesDaRodada(rodada, QStringLiteral("A"), p) + m.Rodada().FiltraDB(QStringLiteral("B"))
            + QStringLiteral(" ORDER BY B.NUMLIC, B.ID_DOC"),
        p);
    QStringList modelos;
    for (const QList<QVariant>& l : r.linhas)
        modelos << TextoDoValor(l.value(0));
    if (!modelos.isEmpty())
        RegistrarAchado(m, Achados(), QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00000"),
                        QStringLiteral("Verifique os Modelos: ") + modelos.join(QStringLiteral(" / ")), 0);
}

// The client entity as participant of every item its minutes register: the item file's
// rows (its selection and the items it leaves out), each with the client's CNPJ and the
// item's registered quantity.
TEscritorTabela participantesPelosItens(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TParametrosLicitacao daSelecao = parametros;
    if (parametros.participanteAtaPeloProprioItem)
        daSelecao.ataDecisaoDoLoteOuDaLicitacao = false;
    TEscritorTabela e = EscritorProcLicitAtaRegPrecoItem(rodada, daSelecao);
    e.tag = QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM");
    e.campos = LayoutParticipAtaRegPrecoItem();
    // The client row of the bid's entity, else the partition's first.
    auto clientes = std::make_shared<QHash<QString, QString>>();
    auto cnpjPadrao = std::make_shared<QString>();
    auto atas = std::make_shared<TAtasDaRodada>();
    atas->vencedorSoComVariasAtas = parametros.ataVencedorSoComVariasAtas;
    e.aoAbrir = [clientes, cnpjPadrao, atas](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        lerAtasDaRodada(m, *atas);
        clientes->clear();
        cnpjPadrao->clear();
        const TResultadoConsulta c = m.Base().Consultar(QStringLiteral("SELECT EMPRESA, CGC FROM CADCLI")
                                                        + rod.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE"))
                                                        + QStringLiteral(" ORDER BY PK_CADCLI"));
        for (const QList<QVariant>& l : c.linhas) {
            if (cnpjPadrao->isEmpty())
                *cnpjPadrao = TextoDoValor(l.value(1));
            const QString empresa = TextoDoValor(l.value(0)).trimmed();
            if (!empresa.isEmpty() && !clientes->contains(empresa))
                clientes->insert(empresa, TextoDoValor(l.value(1)));
        }
        verificarModelosSemSituacao(m);
    };
    const bool dosFornecedores = parametros.ataDosFornecedores;
    const bool pelaBusca = parametros.lotesAtaPelaBusca;
    const bool peloLance = parametros.ataItemPeloLance;
    const char* itemDoVencedor = parametros.participanteAtaPeloProprioItem ? "ITEM" : "ITEMP";
    e.mapear = [clientes, cnpjPadrao, atas, dosFornecedores, pelaBusca, peloLance,
                itemDoVencedor](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        if (itemDecididoNaSessao(m))
            return;
        const QString numero = formatado(QStringLiteral("S"), NumeroDaLinha(m), 16);
        QString ata = texto(m, "ATA");
        if (ata.trimmed().isEmpty()) {
            RegistrarAchado(m, Achados(), QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00001"), semNumeroAta(numero), 0);
            ata = QStringLiteral("00000");
        }
        if (!itemDaAta(m, *atas, dosFornecedores, pelaBusca, peloLance, texto(m, "ATA"), itemDoVencedor))
            return;
        const QString cgc = clientes->value(texto(m, "EMPRESA").trimmed());
        arq.cpfCnpj = FormatarCnpjCpf(cgc.trimmed().isEmpty() ? *cnpjPadrao : cgc);
        const double quantidade = texto(m, "QUANTIDADE").toDouble();
        const int r = linhaDoItemDaAta(m, saida, numero, ata);
        Definir(saida, r, "PLICATAI_TipoParticipacao", 1);
        Definir(saida, r, "PLICATAI_CNPJParticipante", formatado(QStringLiteral("S"), arq.cpfCnpj, 20));
        Definir(saida, r, "PLICATAI_Quantidade", formatado(QStringLiteral("V"), QString::number(quantidade, 'f', 4), 2));
    };
    return e;
}

} // namespace

TEscritorTabela EscritorParticipAtaRegPrecoItem(const TContextoRodada& contextoRodada, const TParametrosLicitacao& parametros)
{
    if (parametros.participanteAtaPelosItens)
        return participantesPelosItens(contextoRodada, parametros);
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), LayoutParticipAtaRegPrecoItem());
    const bool peloCliente = parametros.participanteAtaPeloCliente;
    const bool pelaBusca = parametros.lotesAtaPelaBusca;
    definirConsulta(
        e,
        [peloCliente](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            const QString ultimaSessao
                = QStringLiteral("(SELECT MAX(SS.SESSAO) FROM CADLIC_SESSAO SS WHERE SS.NUMLIC = A.NUMLIC "
                                 "AND SS.DB IS NOT DISTINCT FROM A.DB)");
            const QString colunas
                = QStringLiteral("'%1' AS TIPO, A.NUMLIC, A.ANO, A.EMPRESA, A.ESPECIETCE, A.DATAE, I.ITEM, I.QUAN1, F.INSMF, ")
                  + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                  + QStringLiteral(", A.DB AS DB_SITUACAO, %2 AS LOTELIC, "
                                   "CASE WHEN ")
                  + definido(QStringLiteral("A.CONTROLE_ATA_RP"))
                  + QStringLiteral(" THEN A.CONTROLE_ATA_RP ELSE PL.CONTROLE_ATA_RP END AS ATA")
                  // The client entity as participant: the bid's entity's own client row.
                  + (peloCliente ? QStringLiteral(", (SELECT FIRST 1 E.CGC FROM CADCLI E WHERE E.EMPRESA = A.EMPRESA "
                                                  "AND E.DB IS NOT DISTINCT FROM A.DB ORDER BY E.PK_CADCLI) AS CGC_CLIENTE")
                                 : QString());
            // The winner of the item (or of its lot) in the latest session, and its supplier
            // row (the register read once).
            const QString ate
                = QStringLiteral(
                      " FROM CADPROLIC I INNER JOIN CADLIC A ON A.NUMLIC = I.NUMLIC AND A.DB IS NOT DISTINCT FROM I.DB "
                      "INNER JOIN CADEST PR ON PR.CADPRO = I.CADPRO AND PR.DB IS NOT DISTINCT FROM I.DB "
                      "INNER JOIN CADPRO_STATUS S ON S.NUMLIC = I.NUMLIC AND S.DB IS NOT DISTINCT FROM I.DB AND S.SESSAO = ")
                  + ultimaSessao
                  + QStringLiteral(" AND %1 INNER JOIN CADPRO_FINAL CF ON CF.NUMLIC = I.NUMLIC "
                                   "AND CF.DB IS NOT DISTINCT FROM I.DB AND CF.ULT_SESSAO = S.SESSAO AND CF.ITEMP = %2 "
                                   "AND CF.SUBEM = '1'");
            QVariantList pf, pc;
            const QString fornecedores
                = JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")},
                                 QStringLiteral("F"), QStringLiteral("CF.CODIF"), QStringLiteral("CF.DB"), false,
                                 CodigosDaRodada(rod, QStringLiteral("CADPRO_FINAL"), QStringLiteral("CODIF"), pc), pc, pf);
            const QString depois = QStringLiteral(" INNER JOIN PROLIC PL ON PL.NUMLIC = I.NUMLIC AND PL.CODIF = CF.CODIF "
                                                  "AND PL.DB IS NOT DISTINCT FROM I.DB "
                                                  "WHERE A.REGISTROPRECO = 'S' AND A.DTHOM IS NOT NULL "
                                                  "AND COALESCE(TRIM(S.ACEITO), '') IN ('', 'S') AND ");
            const auto de = [&](const QString& decisao, const QString& item) -> QString {
                return ate.arg(decisao, item) + fornecedores + depois;
            };
            QVariantList um;
            const QString rodada = CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), um);
            p = pf + um + pf + um;
            const QString global = QStringLiteral("UPPER(TRIM(COALESCE(A.DISCR7, ''))) CONTAINING 'GLOBAL'");
            completarSituacoes(m, true, QStringLiteral("DB_SITUACAO"), false);
            return QStringLiteral("SELECT DISTINCT * FROM (SELECT ")
                   + colunas.arg(QStringLiteral("LOTE"), QStringLiteral("CAST(I.LOTELIC AS VARCHAR(20))"))
                   + de(QStringLiteral("S.ITEM IS NULL AND COALESCE(S.LOTELIC, '') <> '' "
                                       "AND S.LOTELIC = CAST(I.LOTELIC AS VARCHAR(20))"),
                        QStringLiteral("I.ITEM"))
                   + rodada + QStringLiteral(" AND ") + global + QStringLiteral(" UNION SELECT ")
                   + colunas.arg(QStringLiteral("ITEM"), QStringLiteral("COALESCE(CAST(I.LOTELIC AS VARCHAR(20)), '0')"))
                   + de(QStringLiteral("S.ITEM = I.ITEM"), QStringLiteral("S.ITEMP")) + rodada + QStringLiteral(" AND NOT ")
                   + global + QStringLiteral(") X ORDER BY X.NUMLIC, X.ITEM, X.INSMF");
        });
    // The partition's first client row, for a bid whose entity has none; the records
    // already written (the client is one participant, whatever the item's winners).
    auto cnpjPadrao = std::make_shared<QString>();
    auto escritos = std::make_shared<QSet<QString>>();
    // The models of the run's bids' documents without a court situation, one per document.
    e.aoAbrir = [peloCliente, cnpjPadrao, escritos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        escritos->clear();
        cnpjPadrao->clear();
        if (peloCliente) {
            const TResultadoConsulta c = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 CGC FROM CADCLI")
                                                            + rod.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE"))
                                                            + QStringLiteral(" ORDER BY PK_CADCLI"));
            if (!c.linhas.isEmpty())
                *cnpjPadrao = TextoDoValor(c.linhas.first().value(0));
        }
        verificarModelosSemSituacao(m);
    };
    const bool peloLance = parametros.ataItemPeloLance;
    e.mapear = [peloCliente, pelaBusca, peloLance, cnpjPadrao, escritos](const TContextoRodada& rod, TContextoArquivo& arq,
                                                                         TServicosEscrita& m, DataPacket& saida) {
        const QString numero = formatado(QStringLiteral("S"), NumeroLicitacao(texto(m, "NUMERO_LIC"), texto(m, "ANO")), 16);
        QString ata = texto(m, "ATA");
        if (ata.trimmed().isEmpty()) {
            RegistrarAchado(m, Achados(), QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00001"), semNumeroAta(numero), 0);
            ata = QStringLiteral("00000");
        }
        const bool porLote = texto(m, "TIPO") == QLatin1String("LOTE");
        arq.plicLoteItem = porLote ? QStringLiteral("1") : QStringLiteral("2");
        arq.loteNumeroLote = porLote ? texto(m, "LOTELIC").trimmed() : QStringLiteral("0");
        if (peloLance && !porLote
            && !ExisteLanceItem(m, m.Geral().Valor(QStringLiteral("NUMLIC")), m.Geral().Valor(QStringLiteral("ITEM"))))
            return;
        if (peloCliente) {
            const QString chave
                = QStringList{texto(m, "NUMLIC"), ata, arq.loteNumeroLote, texto(m, "ITEM")}.join(QLatin1Char('|'));
            if (escritos->contains(chave))
                return;
            escritos->insert(chave);
            const QString cgc = texto(m, "CGC_CLIENTE");
            arq.cpfCnpj = FormatarCnpjCpf(cgc.trimmed().isEmpty() ? *cnpjPadrao : cgc);
        } else {
            arq.cpfCnpj = texto(m, "INSMF");
        }
        if (pelaBusca)
            BuscaLoteLicitacao(m, m.Geral().Valor(QStringLiteral("NUMLIC")), numero, texto(m, "LOTELIC"));
        const QString situacaoItem = texto(m, "SITUACAO_ITEM").trimmed();
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", ZerosAEsquerda(texto(m, "ESPECIETCE").trimmed(), 2));
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(texto(m, "SITUACAO")));
        Definir(saida, r, "PLIC_DataSituacao", formatado(QStringLiteral("D"), texto(m, "DATA_SITUACAO"), 10));
        Definir(saida, r, "PLICATA_NumAta", ata);
        Definir(saida, r, "PLIC_SituacaoItem", InteiroDoCampo(situacaoItem.isEmpty() ? QStringLiteral("1") : situacaoItem));
        Definir(saida, r, "PLIC_DataSituacaoItem", formatado(QStringLiteral("D"), texto(m, "DATAE"), 10));
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(arq.loteNumeroLote));
        Definir(saida, r, "IPLIC_NumeroItem", InteiroDoCampo(texto(m, "ITEM")));
        Definir(saida, r, "PLICATAI_TipoParticipacao", 1);
        Definir(saida, r, "PLICATAI_CNPJParticipante", formatado(QStringLiteral("S"), arq.cpfCnpj, 20));
        const double quantidade = texto(m, "QUAN1").toDouble();
        Definir(saida, r, "PLICATAI_Quantidade",
                formatado(QStringLiteral("V"), quantidade == 0 ? QStringLiteral("0") : texto(m, "QUAN1"), 2));
    };
    return e;
}

// ---- ITEM_PROC_LICIT_ADESAO --------------------------------------------------------

const QList<PacketField>& LayoutItemProcLicitAdesao()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposChaveSituacao(),
                                                     {
                                                         {QStringLiteral("IPLA_NumeroItem"), PacketFieldType::Integer},
                                                         {QStringLiteral("TIPL_Codigo"), PacketFieldType::String, 12},
                                                         {QStringLiteral("UNDFRN_Codigo"), PacketFieldType::Integer},
                                                         CampoValor("IPLA_Quantidade", 13),
                                                         CampoValor("IPLA_ValorUnitario", 19),
                                                         CampoValor("IPLA_ValorTotal"),
                                                         {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                                                     }});
    return campos;
}

TEscritorTabela EscritorItemProcLicitAdesao(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("ITEM_PROC_LICIT_ADESAO"), LayoutItemProcLicitAdesao());
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The situation is read within the bid's own partition; a bid without one, or in
            // its opening one, is no row.
            completarSituacoes(m, false, QStringLiteral("DB_SITUACAO"), true);
            return QStringLiteral("SELECT X.NUMLIC, X.EMPRESA, X.ESPECIETCE, X.LICIT, X.ITEM, X.CADPROTCE, X.UNIDTCEFORNEC, "
                                  "X.INSMF, X.NUMERO_LIC, X.ANOLICITACAO, X.DB_SITUACAO, SUM(X.QTD) AS QTD, "
                                  "SUM(X.VALOR) AS VALOR, SUM(X.QTD * X.VALOR) AS TOTAL FROM (SELECT A.NUMLIC, A.EMPRESA, "
                                  "A.ESPECIETCE, A.LICIT, B.ITEM, C.CADPROTCE, C.UNIDTCEFORNEC, D.INSMF, B.QTD, B.VALOR, ")
                   + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                   + QStringLiteral(", A.DB AS DB_SITUACAO FROM CADLIC A "
                                    "INNER JOIN CADLIC_CARONA_ITEM B ON B.NUMLIC = A.NUMLIC AND B.DB IS NOT DISTINCT FROM A.DB "
                                    // A product or supplier registered twice with the same data is one:
                                    // the item's quantity and total are summed once.
                                    "INNER JOIN (SELECT DISTINCT C0.CADPRO, C0.DB, C0.CADPROTCE, C0.UNIDTCEFORNEC "
                                    "FROM CADEST C0) C ON C.CADPRO = B.CADPRO AND C.DB IS NOT DISTINCT FROM B.DB "
                                    "INNER JOIN (SELECT DISTINCT D0.CODIF, D0.DB, D0.INSMF FROM DESFOR D0) D "
                                    "ON D.CODIF = B.CODIF AND D.DB IS NOT DISTINCT FROM B.DB WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p)
                   + QStringLiteral(") X GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ORDER BY 1, 5, 8");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString numero = formatado(QStringLiteral("S"), NumeroDaLinha(m), 16);
        const QString modalidade = ModalidadeDaLinha(m);
        const QString situacao = modalidade == QLatin1String("17") ? QStringLiteral("12") : texto(m, "SITUACAO");
        const QString cpfCnpj = FormatarCnpjCpf(texto(m, "INSMF"));
        if (!EmBranco(numero) && !EmBranco(modalidade))
            m.ValidarChaveXmlPai(QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PLIC_Numero;MLIC_Codigo"),
                                 numero + QLatin1Char('|') + modalidade);
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(situacao));
        Definir(saida, r, "PLIC_DataSituacao", formatado(QStringLiteral("D"), texto(m, "DATA_SITUACAO"), 10));
        Definir(saida, r, "IPLA_NumeroItem", InteiroDoCampo(texto(m, "ITEM")));
        Definir(saida, r, "TIPL_Codigo", texto(m, "CADPROTCE"));
        Definir(saida, r, "UNDFRN_Codigo", InteiroDoCampo(texto(m, "UNIDTCEFORNEC")));
        Definir(saida, r, "IPLA_Quantidade", formatado(QStringLiteral("V"), texto(m, "QTD"), 2));
        // An item in several rows of the adhesion adds up its quantities and totals; its unit value is
        // the total over the quantity (the sum of the rows' unit values would be no price at all).
        Definir(saida, r, "IPLA_ValorUnitario", ValorUnitarioAdesao(texto(m, "QTD"), texto(m, "TOTAL")));
        Definir(saida, r, "IPLA_ValorTotal", formatado(QStringLiteral("V"), texto(m, "TOTAL"), 2));
        Definir(saida, r, "CG_Identificacao", cpfCnpj);
    };
    return e;
}

// ---- PROC_LICIT_FORNECEDOR_COTACAO -------------------------------------------------

const QList<PacketField>& LayoutProcLicitFornecedorCotacao()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposIdentificacao(),
                                                     {
                                                         {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                                                     }});
    return campos;
}

TEscritorTabela EscritorProcLicitFornecedorCotacao(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"), LayoutProcLicitFornecedorCotacao());
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
        // The suppliers consulted in the released price surveys of the run's bids. The
        // surveys' supplier rows (no index on their survey) and the supplier register are
        // each read once: "LEFT JOIN FCADORC F ON F.ID_CADORC = C.ID_CADORC AND F.DB IS NOT
        // DISTINCT FROM C.DB", a survey without suppliers one row of nulls.
        const QStringList pesquisa = {QStringLiteral("CH_PESQUISA"), QStringLiteral("CH_DB")};
        const QString consultados
            = QStringLiteral(" INNER JOIN ")
              + LinhasOuNulas(pesquisa, {QStringLiteral("CODIF")},
                              QStringLiteral("SELECT F0.ID_CADORC AS CH_PESQUISA, F0.DB AS CH_DB, F0.CODIF FROM FCADORC F0 "
                                             "WHERE F0.ID_CADORC IS NOT NULL"),
                              {}, QStringLiteral("SELECT C1.ID_CADORC AS CH_PESQUISA, C1.DB AS CH_DB FROM CADORC C1"), {}, p)
              + QStringLiteral(" F ON ")
              + JuncaoLinhasOuNulas(QStringLiteral("F"), pesquisa, {QStringLiteral("C.ID_CADORC"), QStringLiteral("C.DB")});
        // Every code a row can present: a survey's supplier under the survey's partition,
        // or none.
        const QString codigos = QStringLiteral("SELECT F0.CODIF AS CH_CODIGO, F0.DB AS CH_DB FROM FCADORC F0 "
                                               "UNION ALL SELECT CAST(NULL AS INTEGER), C0.DB FROM CADORC C0");
        const QString fornecedores
            = JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")},
                             QStringLiteral("D"), QStringLiteral("F.CODIF"), QStringLiteral("C.DB"), false, codigos, {}, p);
        return QStringLiteral("SELECT DISTINCT C.EMPRESA, L.NUMLIC, L.ESPECIETCE, L.LICIT, D.INSMF, ")
               + ColunasNumeroLicitacao(m, QStringLiteral("L"))
               + QStringLiteral(" FROM CADORC C "
                                "INNER JOIN CADLIC L ON L.NUMLIC = C.NUMLIC AND L.DB IS NOT DISTINCT FROM C.DB")
               + consultados + fornecedores + QStringLiteral(" WHERE COALESCE(C.LIBERADO_TELA, '') = 'L' AND ")
               + CondicaoLicitacoesDaRodada(rod, QStringLiteral("L"), p) + rod.FiltraDB(QStringLiteral("C"))
               + QStringLiteral(" ORDER BY 2, 5");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", NumeroDaLinha(m));
        Definir(saida, r, "MLIC_Codigo", ModalidadeDaLinha(m));
        Definir(saida, r, "CG_Identificacao", FormatarCnpjCpf(SomenteNumeros(texto(m, "INSMF"))));
    };
    return e;
}
