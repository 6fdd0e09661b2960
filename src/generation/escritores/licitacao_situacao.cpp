// Where each bid of the run stands once it is past its opening: its situation
// and date from its documents, and for homologations the adjudication date and
// the homologated total.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/consultaunica.h"
#include "generation/framework/formatacao.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <memory>

using namespace licitacao;

namespace {

const QString DicaDocumentosModelo
    = QStringLiteral("Compras > 04 - Licitações > Doctos > Imprimir, Criar o Modelo de Documento correspondente");

QString tituloDocumentoHomologacao(int codigo, const QString& grupo)
{
    return QStringLiteral("Documento ") + (codigo == 13 ? QStringLiteral("RTF") : QStringLiteral("PDF"))
           + QStringLiteral(" obrigatório na ") + grupo + QStringLiteral(" não encontrado!");
}

TAchadoEscritor documentoHomologacao(int codigo, const char* grupo)
{
    return {QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.%1").arg(codigo, 5, 10, QLatin1Char('0')),
            tituloDocumentoHomologacao(codigo, QString::fromUtf8(grupo)), QStringLiteral("A"), DicaDocumentosModelo};
}

const QList<TAchadoEscritor>& AchadosSituacao()
{
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.00001"), QStringLiteral("Data do Julgamento"), QStringLiteral("E"),
         QStringLiteral("Entre no Módulo Compras > Menu Licitações > Fases da Licitações e altere a licitação: %1")},
        // A document the homologation must have published, by group of modality
        // (GruposHomologacao): the court code of the document, titled by the group.
        documentoHomologacao(11, "Homologação de Pregão"),
        documentoHomologacao(12, "Homologação de Pregão"),
        documentoHomologacao(13, "Homologação de Pregão"),
        documentoHomologacao(14, "Homologação de Pregão"),
        documentoHomologacao(15, "Homologação de Pregão"),
        documentoHomologacao(11, "Dispensa/Inexigibilidade"),
        documentoHomologacao(13, "Dispensa/Inexigibilidade"),
        documentoHomologacao(11, "Concorrência"),
        documentoHomologacao(12, "Concorrência"),
        documentoHomologacao(13, "Concorrência"),
        documentoHomologacao(14, "Concorrência"),
        documentoHomologacao(15, "Concorrência"),
    };
    return tabela;
}

// Documents required at homologation, by group of modality: the court codes and
// their problem texts.
struct TDocumentoHomologacao
{
    int codigo;
    QString texto;
};

const QList<TDocumentoHomologacao>& DocumentosHomologacao()
{
    static const QList<TDocumentoHomologacao> lista = {
        {11, QStringLiteral("Não existe o documento do tipo 11-Original das propostas e dos documentos da licitante (PDF); "
                            "da Licitação Nº.: ")},
        {12, QStringLiteral("Não existe o documento do tipo 12-Atas, relatórios e deliberações da Comissão Julgadora "
                            "(PDF); da Licitação Nº.: ")},
        {13, QStringLiteral("Não existe o documento do tipo 13-Ato de homologação do processo licitatório (RTF); da "
                            "Licitação Nº.: ")},
        {14, QStringLiteral("Não existe o documento do tipo 14-Ato de adjudicação do objeto da licitação (PDF); da "
                            "Licitação Nº.: ")},
        {15, QStringLiteral("Não existe o documento do tipo 15-Recursos eventualmente apresentados pelos licitantes e "
                            "respectivas manifestações (PDF); da Licitação Nº.: ")},
    };
    return lista;
}

struct TGrupoHomologacao
{
    QSet<QString> modalidades;
    QList<int> codigos;
    QString nome; // ends the titles: "... obrigatório na <nome> não encontrado!"
};

const QList<TGrupoHomologacao>& GruposHomologacao()
{
    static const QList<TGrupoHomologacao> grupos = {
        {{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("21"), QStringLiteral("26"), QStringLiteral("27"),
          QStringLiteral("45"), QStringLiteral("46"), QStringLiteral("53"), QStringLiteral("54")},
         {11, 12, 13, 14, 15},
         QStringLiteral("Homologação de Pregão")},
        {{QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("20"), QStringLiteral("32"), QStringLiteral("42"),
          QStringLiteral("43"), QStringLiteral("44")},
         {11, 13},
         QStringLiteral("Dispensa/Inexigibilidade")},
        {{QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("14"), QStringLiteral("31"), QStringLiteral("49"),
          QStringLiteral("55"), QStringLiteral("56"), QStringLiteral("57"), QStringLiteral("58"), QStringLiteral("59"),
          QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("62"), QStringLiteral("63"), QStringLiteral("64")},
         {11, 12, 13, 14, 15},
         QStringLiteral("Concorrência")},
    };
    return grupos;
}

// A database amount as its exact text ("0" when null).
QString valorTexto(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("0") : TextoDoValor(v);
}

bool naoZero(const QVariant& v)
{
    return FormatarDecimalTexto(valorTexto(v), 4) != QLatin1String("0.0000");
}

// An amount taken with 2 decimals (exactly, half away from zero), in cents.
qint64 centavos(const QVariant& v)
{
    const QString t = FormatarDecimalTexto(valorTexto(v), 2);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    QString digitos = t;
    digitos.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    const qint64 c = digitos.toLongLong();
    return negativo ? -c : c;
}

QString textoCentavos(qint64 c)
{
    const qint64 a = c < 0 ? -c : c;
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// What the run reads once for every bid of the file: the court codes of each
// bid's published documents and, for public calls, the quoted total.
struct TDadosSituacao
{
    QHash<QString, QSet<int>> documentos; // "DB|NUMLIC" -> court codes
    QHash<QString, qint64> totalCotado;   // "DB|NUMLIC" -> quoted total, in cents
};

void lerDadosSituacao(TServicosEscrita& m, TDadosSituacao& d)
{
    d.documentos = DocumentosPublicados(m);
    d.totalCotado.clear();

    // The final results of the bid's last session that the homologation covers, with
    // the item's decision in that session as an outer join gave it, read once for the
    // run's bids (CADPRO_STATUS keeps no index on the bid).
    QVariantList q, pl, pc;
    const QStringList chaves
        = {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_SESSAO"), QStringLiteral("CH_ITEMP"), QStringLiteral("CH_DB")};
    const QString linhas
        = QStringLiteral("SELECT S0.NUMLIC AS CH_NUMLIC, S0.SESSAO AS CH_SESSAO, S0.ITEMP AS CH_ITEMP, S0.DB AS CH_DB, "
                         "S0.ACEITO FROM CADPRO_STATUS S0 INNER JOIN CADLIC A0 ON A0.NUMLIC = S0.NUMLIC AND A0.DB = S0.DB "
                         "WHERE S0.SESSAO IS NOT NULL AND S0.ITEMP IS NOT NULL AND ")
          + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A0"), pl);
    const QString resultados
        = QStringLiteral("SELECT F0.NUMLIC AS CH_NUMLIC, F0.ULT_SESSAO AS CH_SESSAO, F0.ITEMP AS CH_ITEMP, F0.DB AS CH_DB "
                         "FROM CADPRO_FINAL F0 INNER JOIN CADLIC A0 ON A0.NUMLIC = F0.NUMLIC AND A0.DB = F0.DB WHERE ")
          + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A0"), pc);
    // The proposal's bid item (its product and cost centre), read once for the run's bids:
    // a look-up of CADPROLIC per quota row reads the table whole where it has no index on
    // the bid. Its parameters come first, as its join stands before the decisions'.
    const QString item
        = JuncaoItensDaRodada(m.Rodada(), q, {QStringLiteral("CADPRO"), QStringLiteral("CODCCUSTO")},
                              QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ITEM AS CH_ITEM, T0.DB AS CH_DB"),
                              QStringLiteral("CADPRO_PROPOSTA"), QStringLiteral("A0.NUMLIC, NULL, A0.DB"),
                              {QStringLiteral("F.NUMLIC"), QStringLiteral("PP.ITEM"), QStringLiteral("F.DB")});
    const QString decisoes = LinhasOuNulas(chaves, {QStringLiteral("ACEITO")}, linhas, pl, resultados, pc, q);
    // The supplier's quota rows of the proposal's bid item: its product, cost centre and
    // item (a line of another cost centre is another item's quota; an item and a line
    // without cost centre are one).
    const QString quotaDoItem
        = QStringLiteral("WHERE Q.NUMLIC = F.NUMLIC AND Q.CODIF = F.CODIF AND Q.ITEM = PP.ITEM AND Q.CADPRO = I.CADPRO "
                         "AND Q.CODCCUSTO IS NOT DISTINCT FROM I.CODCCUSTO AND Q.DB = F.DB "
                         "AND (Q.SUBEM = 1 OR Q.STATUS = 'C')");
    const QString finais
        = QStringLiteral("SELECT F.DB, F.NUMLIC, PP.LOTELIC, F.ITEMP, F.CODIF, F.VATOF, "
                         "SUM(COALESCE(PP.COTA_QTD_FORNECIMENTO, 0)) AS QTD_CHAMADA, "
                         "SUM(COALESCE(PP.COTA_VALOR_FORNECIMENTO, 0)) AS VALOR_CHAMADA, "
                         "(SELECT COALESCE(SUM(Q.COTA_QTD), 0) FROM CADPRO Q ")
          + quotaDoItem
          + QStringLiteral(") AS COTA_QTD, "
                           "(SELECT COALESCE(SUM(Q.COTA_VALOR), 0) FROM CADPRO Q ")
          + quotaDoItem
          + QStringLiteral(") AS COTA_VALOR "
                           "FROM CADPRO_FINAL F "
                           "INNER JOIN CADLIC A ON A.NUMLIC = F.NUMLIC AND A.DB = F.DB "
                           "LEFT JOIN CADPRO_PROPOSTA PP ON PP.NUMLIC = F.NUMLIC AND PP.SESSAO = F.ULT_SESSAO "
                           "AND PP.CODIF = F.CODIF AND PP.ITEMP = F.ITEMP AND PP.DB = F.DB")
          + item + QStringLiteral(" INNER JOIN ") + decisoes + QStringLiteral(" S ON ")
          + JuncaoLinhasOuNulas(QStringLiteral("S"), chaves,
                                {QStringLiteral("F.NUMLIC"), QStringLiteral("F.ULT_SESSAO"), QStringLiteral("F.ITEMP"),
                                 QStringLiteral("F.DB")})
          + QStringLiteral(" WHERE F.ULT_SESSAO = (SELECT MAX(X.SESSAO) FROM CADLIC_SESSAO X WHERE X.NUMLIC = F.NUMLIC "
                           "AND X.DB = F.DB) AND A.CHAMADAPUB = 'S' AND F.STATUS = 'C' "
                           "AND A.MODLIC IN ('DIS1', 'INE9', 'IE01') "
                           "AND UPPER(TRIM(COALESCE(A.DISCR7, ''))) NOT CONTAINING 'GLOBAL' "
                           "AND COALESCE(S.ACEITO, '') <> 'F' AND ")
          + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), q) + m.Rodada().FiltraDB(QStringLiteral("F"))
          + QStringLiteral(" GROUP BY F.DB, F.NUMLIC, PP.LOTELIC, PP.ITEM, F.ITEMP, F.CODIF, F.VATOF, I.CADPRO, I.CODCCUSTO");
    for (const QList<QVariant>& linha : m.Base().Consultar(finais, q).linhas) {
        QVariant valor = linha.value(5);
        if (naoZero(linha.value(7)) && naoZero(linha.value(6)))
            valor = linha.value(7);
        else if (naoZero(linha.value(9)) && naoZero(linha.value(8)))
            valor = linha.value(9);
        d.totalCotado[chaveLicitacao(linha.value(0), linha.value(1))] += centavos(valor);
    }
}

} // namespace

namespace licitacao {

QString DataPublicacaoModelo(TServicosEscrita& m, const QVariant& numlic, const QString& codigoTce)
{
    QString codigo = codigoTce.trimmed();
    while (codigo.size() > 1 && codigo.startsWith(QLatin1Char('0')))
        codigo.remove(0, 1);
    // DOCUMENTOS_RTF has no index on NUMLIC: the latest published document of each bid
    // and court code is read once per run (which writes no document, model or
    // publication), not the table once per bid.
    const TConsultaUnica& publicacoes = ConsultaUnicaDaRodada(
        m, QStringLiteral("DataPublicacaoModelo"),
        [&m]() -> QString {
            return QStringLiteral("SELECT B.NUMLIC, TRIM(LEADING '0' FROM TRIM(C.CODIGO_TCE)), P.DTPUB FROM DOCUMENTOS_RTF B ")
                   + PublicacaoDoDocumento()
                   + QStringLiteral("WHERE B.NUMLIC IS NOT NULL AND COALESCE(TRIM(C.SITUACAOTCE), '') <> ''")
                   + m.Rodada().FiltraDB(QStringLiteral("B"))
                   + QStringLiteral(" ORDER BY B.DATADOC DESC, B.ID_DOC DESC, B.PK_DOCUMENTOS_RTF");
        },
        2);
    return TextoDoValor(publicacoes.Valor({numlic, codigo}, 2));
}

QString DataPublicacaoModelo07(TServicosEscrita& m, const QVariant& numlic)
{
    return DataPublicacaoModelo(m, numlic, QStringLiteral("07"));
}

QString DataPublicacaoModelo13(TServicosEscrita& m, const QVariant& numlic)
{
    return DataPublicacaoModelo(m, numlic, QStringLiteral("13"));
}

} // namespace licitacao

const QList<PacketField>& LayoutProcessoLicitatorioSituacao()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposChaveSituacao(),
                                                     {
                                                         CampoData("PLIC_DataJulgamentoProposta"),
                                                         CampoData("PLIC_DataAdjudicacao"),
                                                         CampoValor("PLIC_ValTotalHomologado"),
                                                     }});
    return campos;
}

TEscritorTabela EscritorProcessoLicitatorioSituacao(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e
        = EscritorLicitacao(QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"), LayoutProcessoLicitatorioSituacao());
    // A bid's situation is that of its latest document with one (published or not);
    // its date, the first publication of its latest published document with one.
    // Both looked up in memory from the partition's documents read once; a bid without a
    // situation, or still in its opening one, is no row of the file.
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            m.CompletarConsultaGeral([&m, &rod, &arq](std::unique_ptr<ICursorConsulta> cursor) {
                return CursorCompletado(std::move(cursor), {QStringLiteral("SITUACAO"), QStringLiteral("DATA_SITUACAO")},
                                        [&m, &rod, &arq](const QStringList& colunas, QList<QVariant>& linha) {
                                            const QVariant& numlic = linha.at(ColunaDe(colunas, QStringLiteral("NUMLIC")));
                                            const QVariant& db = linha.at(ColunaDe(colunas, QStringLiteral("DB")));
                                            const QVariant situacao = SituacaoUltimoDocumento(m, numlic, db);
                                            const QString s = TextoDoValor(situacao);
                                            if (situacao.isNull() || s == QLatin1String("1") || s == QLatin1String("2")
                                                || s == QLatin1String("01") || s == QLatin1String("02"))
                                                return false;
                                            linha[linha.size() - 2] = situacao;
                                            linha.last() = DataPublicacaoUltimoDocumento(m, numlic, db);
                                            return true;
                                        });
            });
            return QStringLiteral("SELECT * FROM (SELECT A.NUMLIC, A.DB, A.EMPRESA, A.PROCLIC, ")
                   + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                   + QStringLiteral(
                       ", A.ESPECIETCE, A.LICIT, A.CHAMADAPUB, A.DTADJ, COALESCE(A.DTENC, A.DTREAL) AS DTJULGAMENTO, "
                       "A.VALOR1, A.DISCR7 FROM CADLIC A WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + QStringLiteral(") T ORDER BY T.NUMLIC");
        });
    auto dados = std::make_shared<TDadosSituacao>();
    e.aoAbrir
        = [dados](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { lerDadosSituacao(m, *dados); };
    const bool documentosObrigatorios = parametros.documentosObrigatorios;
    const bool totalDaChamadaPublica = parametros.totalHomologadoDaChamadaPublica;
    const QList<int> modalidadesJulgamento = parametros.modalidadesDataJulgamento;
    e.mapear = [dados, documentosObrigatorios, totalDaChamadaPublica, modalidadesJulgamento](
                   const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString numero = NumeroLicitacao(texto(m, "NUMERO_LIC"), texto(m, "ANOLICITACAO"));
        const QString modalidade = ModalidadeFormatada(CodigoModalidade(texto(m, "ESPECIETCE"), texto(m, "LICIT")));
        const QString situacao = texto(m, "SITUACAO");
        const QString situacao2 = FormataNumeroZeros(situacao, 2);
        const bool homologada = situacao2 == QLatin1String("05") || situacao2 == QLatin1String("06");
        const QString chave = chaveLicitacao(m.Geral().Valor(QStringLiteral("DB")), m.Geral().Valor(QStringLiteral("NUMLIC")));

        QString total = homologada ? formatado(QStringLiteral("V"), texto(m, "VALOR1"), 2) : QString();
        if (totalDaChamadaPublica && texto(m, "CHAMADAPUB") == QLatin1String("S")
            && !texto(m, "DISCR7").toUpper().contains(QLatin1String("GLOBAL")))
            total = formatado(QStringLiteral("V"), textoCentavos(dados->totalCotado.value(chave)), 2);

        QString julgamento;
        if (modalidadesJulgamento.contains(modalidade.toInt())) {
            julgamento = formatado(QStringLiteral("D"), texto(m, "DTJULGAMENTO"), 10);
            if (EmBranco(texto(m, "DTJULGAMENTO")))
                RegistrarAchado(m, AchadosSituacao(), QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.00001"),
                                QStringLiteral("Data do Julgamento da Proposta não pode ser vazio"), m.Geral().RecNo(),
                                texto(m, "NUMERO_LIC"));
        }

        m.ValidarChaveXmlPai(QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PLIC_Numero;MLIC_Codigo"),
                             numero.left(16) + QLatin1Char('|') + modalidade);
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "PLIC_Situacao", modalidade == QLatin1String("17") ? 12 : InteiroDoCampo(situacao));
        Definir(saida, r, "PLIC_DataSituacao", formatado(QStringLiteral("D"), texto(m, "DATA_SITUACAO"), 10));
        Definir(saida, r, "PLIC_DataJulgamentoProposta", julgamento);
        Definir(saida, r, "PLIC_DataAdjudicacao",
                homologada ? formatado(QStringLiteral("D"), texto(m, "DTADJ"), 10) : QString());
        Definir(saida, r, "PLIC_ValTotalHomologado", total);

        // The documents a homologation must have published, by group of modality.
        if (!documentosObrigatorios || situacao != QLatin1String("5"))
            return;
        const QSet<int> publicados = dados->documentos.value(chave);
        for (const TGrupoHomologacao& g : GruposHomologacao()) {
            if (!g.modalidades.contains(modalidade))
                continue;
            for (const TDocumentoHomologacao& d : DocumentosHomologacao()) {
                if (!g.codigos.contains(d.codigo) || publicados.contains(d.codigo))
                    continue;
                RegistrarAchadoDeTitulo(
                    m, AchadosSituacao(),
                    QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.%1").arg(d.codigo, 5, 10, QLatin1Char('0')),
                    tituloDocumentoHomologacao(d.codigo, g.nome), d.texto + texto(m, "PROCLIC"), 0);
            }
        }
    };
    return e;
}
