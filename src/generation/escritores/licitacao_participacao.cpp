// What each supplier offered in the latest session of the run's bids: per item
// for bids judged item by item, per lot for those judged by global price, and
// the homologated items of the closed bids judged by global price.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"
#include "generation/framework/contratos.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"

using namespace licitacao;

namespace {

// Judged by global price: the criterion's text holds "GLOBAL" in any case.
const QString PorPrecoGlobal = QStringLiteral("UPPER(TRIM(COALESCE(A.DISCR7, ''))) CONTAINING 'GLOBAL'");

QString decimal(const QString& valor, int casas)
{
    return formatado(QStringLiteral("V"), valor, casas);
}

double numero(const TServicosEscrita& m, const char* coluna)
{
    return texto(m, coluna).trimmed().toDouble();
}

// A decimal of the record read back (its point is the decimal separator).
double lido(const QString& valor)
{
    return valor.trimmed().toDouble();
}

QString textoNumero(double valor)
{
    return QString::number(valor, 'f', 10);
}

// The run's bids (alias A0), with the run's parameters in `p`.
QString licitacoesDaRodada(const TContextoRodada& rod, QVariantList& p)
{
    return CondicaoLicitacoesDaRodada(rod, QStringLiteral("A0"), p);
}

// The rows of `tabela` (alias T0) of the run's bids.
QString daRodada(const TContextoRodada& rod, const QString& tabela, QVariantList& p)
{
    return QStringLiteral(" FROM ") + tabela
           + QStringLiteral(" T0 INNER JOIN CADLIC A0 ON A0.NUMLIC = T0.NUMLIC "
                            "AND A0.DB IS NOT DISTINCT FROM T0.DB WHERE ")
           + licitacoesDaRodada(rod, p);
}

// `selecao` (on T0) of the rows of `tabela` of the run's bids and, after UNION ALL, the
// run's bids themselves with `dasLicitacoes` (on A0): the parameters in text order.
QString daRodadaEDasLicitacoes(const TContextoRodada& rod, const QString& selecao, const QString& tabela,
                               const QString& dasLicitacoes, QVariantList& p)
{
    const QString linhas = selecao + daRodada(rod, tabela, p);
    return linhas + QStringLiteral(" UNION ALL SELECT ") + dasLicitacoes + QStringLiteral(" FROM CADLIC A0 WHERE ")
           + licitacoesDaRodada(rod, p);
}

// " INNER JOIN ... I ON ...": the run's bid items (CADPROLIC) with `colunas`, as an
// outer join on the bid, item and partition `expressoes` gave them; `chaves` selects
// (on T0 of `tabela`, and after it on the run's bids A0 with `dasLicitacoes`) the keys
// the query's rows can present.
QString juncaoItens(const TContextoRodada& rod, QVariantList& p, const QStringList& colunas, const QString& chaves,
                    const QString& tabela, const QString& dasLicitacoes, const QStringList& expressoes)
{
    const QStringList nomes = {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_ITEM"), QStringLiteral("CH_DB")};
    QVariantList pl, pc;
    const QString linhas = QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ITEM AS CH_ITEM, T0.DB AS CH_DB, T0.")
                           + colunas.join(QStringLiteral(", T0.")) + daRodada(rod, QStringLiteral("CADPROLIC"), pl)
                           + QStringLiteral(" AND T0.ITEM IS NOT NULL");
    const QString dasChaves = daRodadaEDasLicitacoes(rod, chaves, tabela, dasLicitacoes, pc);
    const QString itens = LinhasOuNulas(nomes, colunas, linhas, pl, dasChaves, pc, p);
    return QStringLiteral(" INNER JOIN ") + itens + QStringLiteral(" I ON ")
           + JuncaoLinhasOuNulas(QStringLiteral("I"), nomes, expressoes);
}

// A session's row of a bid's result (`tabela`: PROLICS for its bidder, CADPRO_STATUS for its
// item), read once for the run's bids and joined by the bid, the session, the row's own key
// (`chave`) and the partition, with its `valores`; a final result without a proposal, whose
// session and key are the results' own, gets nulls. `distinto`: rows repeated with the same
// values are one.
QString juncaoDaSessao(const TContextoRodada& rod, QVariantList& p, const QString& tabela, const QString& chave,
                       const QStringList& valores, bool distinto, const QString& alias, const QString& sessao,
                       const QString& alvo)
{
    const QString ch = QStringLiteral("CH_") + chave;
    const QStringList chaves = {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_SESSAO"), ch, QStringLiteral("CH_DB")};
    QVariantList pl, pc;
    const QString linhas
        = QStringLiteral("SELECT ") + (distinto ? QStringLiteral("DISTINCT ") : QString())
          + QStringLiteral("T0.NUMLIC AS CH_NUMLIC, T0.SESSAO AS CH_SESSAO, T0.%1 AS %2, T0.DB AS CH_DB, T0.").arg(chave, ch)
          + valores.join(QStringLiteral(", T0.")) + daRodada(rod, tabela, pl)
          + QStringLiteral(" AND T0.SESSAO IS NOT NULL AND T0.%1 IS NOT NULL").arg(chave);
    const QString dosResultados = daRodadaEDasLicitacoes(
        rod,
        QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ULT_SESSAO AS CH_SESSAO, T0.%1 AS %2, T0.DB AS CH_DB").arg(chave, ch),
        QStringLiteral("CADPRO_FINAL"), QStringLiteral("A0.NUMLIC, NULL, NULL, A0.DB"), pc);
    return QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, valores, linhas, pl, dosResultados, pc, p)
           + QStringLiteral(" ") + alias + QStringLiteral(" ON ")
           + JuncaoLinhasOuNulas(alias, chaves, {QStringLiteral("F.NUMLIC"), sessao, alvo, QStringLiteral("F.DB")});
}

// The item (I: CADPRO, CODCCUSTO, ITEM) of each proposal, the first item of each proposal's lot
// with a product (I2: TIPOPRO), the result's supplier (D: CODIF, INSMF), the item's
// product (E: TIPOPRO) and the decision (S: ACEITO) on each final result's item in the
// session `sessao` for the item `itemp`, as outer joins on CADPROLIC, DESFOR, CADEST
// and CADPRO_STATUS gave them, but read once for the run's bids (none of these tables
// has an index on the bid or code we can count on).
QString juncoesParticipacao(const TContextoRodada& rod, QVariantList& p, const QString& sessao, const QString& itemp)
{
    QString juncoes = juncaoItens(rod, p, {QStringLiteral("CADPRO"), QStringLiteral("CODCCUSTO"), QStringLiteral("ITEM")},
                                  QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ITEM AS CH_ITEM, T0.DB AS CH_DB"),
                                  QStringLiteral("CADPRO_PROPOSTA"), QStringLiteral("A0.NUMLIC, NULL, A0.DB"),
                                  {QStringLiteral("F.NUMLIC"), QStringLiteral("PP.ITEM"), QStringLiteral("F.DB")});
    {
        const QStringList chaves = {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_DB"), QStringLiteral("CH_LOTE")};
        QVariantList pl, pc;
        const QString lote = QStringLiteral("COALESCE(CAST(T0.LOTELIC AS VARCHAR(20)), '')");
        // The lot's first item in item order (nulls first, as ORDER BY reads them).
        const QString linhas = PrimeiroDeCada(
            {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_DB"), QStringLiteral("CH_LOTE"), QStringLiteral("TIPOPRO")},
            QStringLiteral("T0.NUMLIC AS CH_NUMLIC, T0.DB AS CH_DB, ") + lote + QStringLiteral(" AS CH_LOTE, E0.TIPOPRO"),
            QStringLiteral("T0.NUMLIC, T0.DB, ") + lote, QStringLiteral("T0.ITEM"),
            QStringLiteral("FROM CADPROLIC T0 "
                           "INNER JOIN CADEST E0 ON E0.CADPRO = T0.CADPRO AND E0.DB IS NOT DISTINCT FROM T0.DB "
                           "INNER JOIN CADLIC A0 ON A0.NUMLIC = T0.NUMLIC AND A0.DB IS NOT DISTINCT FROM T0.DB WHERE ")
                + licitacoesDaRodada(rod, pl));
        const QString daProposta = daRodadaEDasLicitacoes(
            rod, QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.DB AS CH_DB, COALESCE(T0.LOTELIC, '') AS CH_LOTE"),
            QStringLiteral("CADPRO_PROPOSTA"), QStringLiteral("A0.NUMLIC, A0.DB, ''"), pc);
        juncoes += QStringLiteral(" INNER JOIN ")
                   + LinhasOuNulas(chaves, {QStringLiteral("TIPOPRO")}, linhas, pl, daProposta, pc, p)
                   + QStringLiteral(" I2 ON ")
                   + JuncaoLinhasOuNulas(
                       QStringLiteral("I2"), chaves,
                       {QStringLiteral("F.NUMLIC"), QStringLiteral("F.DB"), QStringLiteral("COALESCE(PP.LOTELIC, '')")});
    }
    // The result's supplier and the item's product, each register read once; a supplier
    // registered twice under one code with one tax number is one participant (its sums once).
    {
        QVariantList pc;
        const QString codigos = CodigosDaRodada(rod, QStringLiteral("CADPRO_FINAL"), QStringLiteral("CODIF"), pc);
        juncoes += JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"),
                                  {QStringLiteral("CODIF"), QStringLiteral("INSMF")}, QStringLiteral("D"),
                                  QStringLiteral("F.CODIF"), QStringLiteral("F.DB"), false, codigos, pc, p, true);
    }
    {
        // An item's product, or none where the proposal has no item; registered twice with
        // the same flag, one product.
        QVariantList pc;
        const QString codigos = CodigosDaRodada(rod, QStringLiteral("CADPROLIC"), QStringLiteral("CADPRO"), pc)
                                + QStringLiteral(" UNION ALL SELECT NULL, A0.DB FROM CADLIC A0 WHERE ")
                                + licitacoesDaRodada(rod, pc);
        juncoes += JuncaoCadastro(QStringLiteral("CADEST"), QStringLiteral("CADPRO"), {QStringLiteral("TIPOPRO")},
                                  QStringLiteral("E"), QStringLiteral("I.CADPRO"), QStringLiteral("F.DB"), false, codigos,
                                  pc, p, true);
    }
    // The result's bidder row of the session, read once for the run's bids: a bidder listed
    // twice in the session with the same status and qualification is one (its sums once), as
    // the outer join gave it otherwise.
    juncoes += juncaoDaSessao(rod, p, QStringLiteral("PROLICS"), QStringLiteral("CODIF"),
                              {QStringLiteral("STATUS"), QStringLiteral("HABILITADO")}, true, QStringLiteral("PL"),
                              QStringLiteral("F.ULT_SESSAO"), QStringLiteral("F.CODIF"));
    // The item's status of the session.
    juncoes += juncaoDaSessao(rod, p, QStringLiteral("CADPRO_STATUS"), QStringLiteral("ITEMP"), {QStringLiteral("ACEITO")},
                              false, QStringLiteral("S"), sessao, itemp);
    return juncoes;
}

// The grouped final results of the latest session of the run's bids, with the
// columns both participation files share. `colunas` adds the file's own plain
// columns, `somas` its summed ones ("expr AS NOME"), `condicao` its filter; the
// item decision is the one of the session `sessao` on the item `itemp`. The rows are
// read from a derived table so that every plain column, sub-selects included, can
// be grouped by name.
QString consultaParticipacao(TServicosEscrita& m, QVariantList& p, const QStringList& colunas, const QStringList& somas,
                             const QString& sessao, const QString& itemp, const QString& condicao, const QString& ordem)
{
    const QStringList comuns = {
        QStringLiteral("A.NUMLIC"),
        QStringLiteral("A.PROCLIC"),
        QStringLiteral("A.EMPRESA"),
        QStringLiteral("A.ESPECIETCE"),
        QStringLiteral("A.LICIT"),
        QStringLiteral("A.DATAE"),
        QStringLiteral("PP.LOTELIC"),
        QStringLiteral("D.CODIF"),
        QStringLiteral("D.INSMF"),
        QStringLiteral("A.DTHOM"),
        QStringLiteral("A.DTENV"),
        QStringLiteral("CASE WHEN ") + FaseEntre(QStringLiteral("A"), 0, 3)
            + QStringLiteral(" THEN '5' ELSE '6' END AS SITUACAOPLS"),
        // Participation reserved to small businesses: the product's, or that of the
        // first item of the same lot.
        QStringLiteral("CASE WHEN E.TIPOPRO = 'S' OR I2.TIPOPRO = 'S' THEN '1' ELSE '2' END AS TIPOPARTICIPACAO"),
        QStringLiteral("CASE TRIM(COALESCE(A.MICROEMPRESA, '')) WHEN '0' THEN 'A' WHEN '1' THEN 'N' ELSE 'S' END "
                       "AS SANEAMENTO"),
        QStringLiteral("CASE WHEN A.TLANCE = '%' THEN '2' ELSE '1' END AS TIPOVALOR"),
    };
    const QStringList todas = comuns + colunas;
    QStringList nomes;
    for (const QString& c : todas) {
        const int as = c.lastIndexOf(QStringLiteral(" AS "));
        nomes << (as >= 0 ? c.mid(as + 4) : c.mid(c.indexOf(QLatin1Char('.')) + 1));
    }
    QStringList externas, somadas;
    for (const QString& n : nomes)
        externas << QStringLiteral("X.") + n;
    QStringList internas = todas;
    for (const QString& s : somas) {
        const int as = s.lastIndexOf(QStringLiteral(" AS "));
        const QString nome = s.mid(as + 4);
        internas << s.left(as) + QStringLiteral(" AS S_") + nome;
        somadas << QStringLiteral("SUM(COALESCE(X.S_") + nome + QStringLiteral(", 0)) AS ") + nome;
    }
    const QString juncoes = juncoesParticipacao(m.Rodada(), p, sessao, itemp);
    const QString interna
        = QStringLiteral("SELECT ") + internas.join(QStringLiteral(", ")) + QStringLiteral(", ")
          + ColunasNumeroLicitacao(m, QStringLiteral("A"))
          + QStringLiteral(" FROM CADPRO_FINAL F "
                           "INNER JOIN CADLIC A ON A.NUMLIC = F.NUMLIC AND A.DB IS NOT DISTINCT FROM F.DB "
                           "LEFT JOIN CADPRO_PROPOSTA PP ON PP.NUMLIC = F.NUMLIC AND PP.CODIF = F.CODIF "
                           "AND PP.SESSAO = F.ULT_SESSAO AND PP.ITEMP = F.ITEMP AND PP.DB IS NOT DISTINCT FROM F.DB")
          + juncoes
          + QStringLiteral(" WHERE F.ULT_SESSAO = (SELECT MAX(SS.SESSAO) FROM CADLIC_SESSAO SS WHERE SS.NUMLIC = A.NUMLIC "
                           "AND SS.DB IS NOT DISTINCT FROM A.DB) AND ")
          + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), p) + m.Rodada().FiltraDB(QStringLiteral("F"))
          + condicao;
    return QStringLiteral("SELECT ") + externas.join(QStringLiteral(", ")) + QStringLiteral(", X.NUMERO_LIC, X.ANOLICITACAO, ")
           + somadas.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + interna + QStringLiteral(") X GROUP BY ")
           + externas.join(QStringLiteral(", ")) + QStringLiteral(", X.NUMERO_LIC, X.ANOLICITACAO ORDER BY ") + ordem;
}

// The supplier's CNPJ or CPF, checked against the participants file.
QString participanteVerificado(TServicosEscrita& m)
{
    const QString cpfCnpj = FormatarCnpjCpf(texto(m, "INSMF"));
    if (!EmBranco(cpfCnpj))
        m.ValidarChaveXmlPai(QStringLiteral("PARTICIPANTE_PROC_LICIT"), QStringLiteral("CG_Identificacao"), cpfCnpj);
    return cpfCnpj;
}

} // namespace

QString licitacao::JuncaoItensDaRodada(const TContextoRodada& rod, QVariantList& p, const QStringList& colunas,
                                       const QString& chaves, const QString& tabela, const QString& dasLicitacoes,
                                       const QStringList& expressoes)
{
    return juncaoItens(rod, p, colunas, chaves, tabela, dasLicitacoes, expressoes);
}

// ---- PARTICIPACAO_PROC_LICIT_ITEM ----------------------------------------------------

const QList<PacketField>& LayoutParticipacaoProcLicitItem()
{
    static const QList<PacketField> campos
        = Compor({licitacao::CamposChave(),
                  {
                      {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                      {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                      {QStringLiteral("PLIC_SituacaoPLS"), PacketFieldType::Integer},
                      CampoData("PLIC_DataSituacaoPLS"),
                      {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                      {QStringLiteral("PCPLIC_Vencedor"), PacketFieldType::String, 1},
                      {QStringLiteral("PCPLIC_Habilitado"), PacketFieldType::String, 1},
                      {QStringLiteral("PCPLIC_TipoParticipacao"), PacketFieldType::String, 1},
                      CampoData("PCPLIC_DataProposta"),
                      CampoValor("PCPLIC_QuantidadeCotada", 13),
                      {QStringLiteral("PCPLIC_TipoValor"), PacketFieldType::String, 1},
                      CampoValor("PCPLIC_ValorUnitarioCotado", 19),
                      CampoValor("PCPLIC_ValorCotado"),
                      CampoValor("PCPLIC_ValorPropostaOriginal"),
                      CampoValor("PCPLIC_PercentualPropostaOrig", 6),
                      CampoValor("PCPLIC_Percentual", 6),
                      {QStringLiteral("PCPLIC_PrefereMicroempresa"), PacketFieldType::String, 1},
                      {QStringLiteral("PCPLIC_SaneamMicroempresa"), PacketFieldType::String, 1},
                  }});
    return campos;
}

TEscritorTabela EscritorParticipacaoProcLicitItem(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"), LayoutParticipacaoProcLicitItem());
    const bool originalDaProposta = parametros.participacaoValorOriginalDaProposta;
    const bool habilitadoPeloVencedor = parametros.participacaoHabilitadoPeloVencedor;
    const QString modalidadesChamada
        = parametros.chamadaPublicaComIE01 ? QStringLiteral("('DIS1', 'INE9', 'IE01')") : QStringLiteral("('DIS1', 'INE9')");
    definirConsulta(
        e,
        [originalDaProposta, habilitadoPeloVencedor, modalidadesChamada](
            const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            QStringList colunas = {
                QStringLiteral("CASE WHEN A.CHAMADAPUB = 'S' AND A.MODLIC IN ") + modalidadesChamada
                    + QStringLiteral(" THEN 'S' ELSE 'N' END AS CHAMADAPUBLICA"),
                QStringLiteral("F.ITEMP"),
                QStringLiteral("CASE WHEN F.SUBEM = '1' THEN 'S' ELSE 'N' END AS VENCEDOR"),
                QStringLiteral("CASE WHEN F.SUBEM = '1' AND COALESCE(PL.STATUS, 'A') = 'A' AND COALESCE(PL.HABILITADO, 'S') = 'S' "
                               "THEN 'S' ELSE 'N' END AS HABILITADO_PROPOSTA"),
                QStringLiteral("F.VATOF"),
                QStringLiteral("A.HOUVE_RETIF"),
                QStringLiteral("A.DTRETIF"),
                QStringLiteral("S.ACEITO"),
            };
            // The supplier's initial proposal for the item, once per bid, supplier and item.
            if (originalDaProposta)
                colunas << QStringLiteral("(SELECT SUM(Q.VATO1) FROM CADPRO Q WHERE Q.NUMLIC = F.NUMLIC "
                                          "AND Q.ULT_SESSAO = F.ULT_SESSAO AND Q.CODIF = F.CODIF AND Q.ITEMP = F.ITEMP "
                                          "AND Q.DB IS NOT DISTINCT FROM F.DB) AS VALOR_ORIGINAL");
            // The winner with an active, not disqualified bidder row of the session.
            if (habilitadoPeloVencedor)
                colunas << QStringLiteral("CASE WHEN F.SUBEM = '1' AND COALESCE(PL.STATUS, 'A') = 'A' "
                                          "AND COALESCE(PL.HABILITADO, 'S') = 'S' THEN 'S' ELSE 'N' END AS HABILITADO");
            const QStringList somas = {
                QStringLiteral("PP.QUAN1 AS QUANTIDADE"),
                QStringLiteral("PP.COTA_QTD_FORNECIMENTO AS QTD_CHAMADA"),
                QStringLiteral("PP.COTA_VALOR_FORNECIMENTO AS VALOR_CHAMADA"),
                QStringLiteral("F.PERCF AS PERCENTUAL"),
                QStringLiteral("CASE WHEN COALESCE(PP.PERC, 0) = 0 THEN F.PERCF ELSE PP.PERC END AS PERCENTUAL_ORIGINAL"),
                // The supplier's quota rows of the bid item: its product, cost centre and item
                // (a line of another cost centre is another item's; an item and a line without
                // cost centre are one).
                QStringLiteral("(SELECT SUM(Q.COTA_QTD) FROM CADPRO Q WHERE Q.NUMLIC = F.NUMLIC AND Q.CODIF = F.CODIF "
                               "AND Q.CADPRO = I.CADPRO AND Q.CODCCUSTO IS NOT DISTINCT FROM I.CODCCUSTO AND Q.ITEM = I.ITEM "
                               "AND Q.DB IS NOT DISTINCT FROM F.DB "
                               "AND (Q.SUBEM = 1 OR Q.STATUS = 'C')) AS COTA_QTD"),
                QStringLiteral("(SELECT SUM(Q.COTA_VALOR) FROM CADPRO Q WHERE Q.NUMLIC = F.NUMLIC AND Q.CODIF = F.CODIF "
                               "AND Q.CADPRO = I.CADPRO AND Q.CODCCUSTO IS NOT DISTINCT FROM I.CODCCUSTO AND Q.ITEM = I.ITEM "
                               "AND Q.DB IS NOT DISTINCT FROM F.DB "
                               "AND (Q.SUBEM = 1 OR Q.STATUS = 'C')) AS COTA_VALOR"),
            };
            const QString condicao = QStringLiteral(" AND NOT ") + PorPrecoGlobal
                                     + QStringLiteral(" AND (S.ACEITO IS NULL OR S.ACEITO <> 'F') "
                                                      "AND (COALESCE(A.CHAMADAPUB, '') <> 'S' OR (F.STATUS = 'C' "
                                                      "AND A.MODLIC IN ")
                                     + modalidadesChamada + QStringLiteral("))");
            return consultaParticipacao(m, p, colunas, somas, QStringLiteral("PP.SESSAO"), QStringLiteral("PP.ITEMP"),
                                        condicao, QStringLiteral("X.PROCLIC, X.ITEMP, X.INSMF"));
        });
    const bool semRetificacao = parametros.participacaoItemSemRetificacao;
    const bool marcasDaProposta = parametros.participacaoItemMarcasDaProposta;
    const bool chamadaHabilitada = parametros.chamadaPublicaHabilitada;
    e.mapear = [originalDaProposta, habilitadoPeloVencedor, semRetificacao, marcasDaProposta, chamadaHabilitada](
                   const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
        BuscaLoteLicitacao(m, numlic, texto(m, "PROCLIC"), texto(m, "LOTELIC"));
        QString situacao = QStringLiteral("1");
        QString dataLicitacao = DataLicitacaoDaLinha(m);
        const QString dataHomologacao = DataHomologacaoDaLinha(m);
        // A rectified notice: the court reads the rectification's date, always DD/MM/YYYY,
        // and none when the bid has none (as the bid's item files write it).
        if (!semRetificacao && texto(m, "HOUVE_RETIF") == QLatin1String("S")) {
            situacao = QStringLiteral("2");
            const QString retificacao = texto(m, "DTRETIF");
            dataLicitacao = EmBranco(retificacao) ? QString() : formatado(QStringLiteral("D"), retificacao, 10);
        }
        const bool chamadaPublica = texto(m, "CHAMADAPUBLICA") == QLatin1String("S");
        QString vencedor = chamadaPublica ? QStringLiteral("S") : texto(m, "VENCEDOR");
        QString habilitado;
        if (marcasDaProposta)
            habilitado = texto(m, "HABILITADO_PROPOSTA");
        else if (habilitadoPeloVencedor)
            habilitado = texto(m, "HABILITADO");
        else
            habilitado = ExisteLanceItem(m, numlic, m.Geral().Valor(QStringLiteral("ITEMP"))) ? QStringLiteral("S")
                                                                                              : QStringLiteral("N");
        if (chamadaHabilitada && chamadaPublica)
            habilitado = QStringLiteral("S");
        static const QStringList semResultado
            = {QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("F")};
        if (!marcasDaProposta && semResultado.contains(texto(m, "ACEITO").trimmed())) {
            vencedor = QStringLiteral("N");
            habilitado = QStringLiteral("N");
        }
        const QString tipoValor = texto(m, "TIPOVALOR");
        const bool concorre = vencedor == QLatin1String("S") || habilitado == QLatin1String("S");
        QString percentual, percentualOriginal;
        if (QStringLiteral("2,3").contains(tipoValor) && concorre) {
            percentual = decimal(texto(m, "PERCENTUAL"), 2);
            percentualOriginal = decimal(texto(m, "PERCENTUAL_ORIGINAL"), 2);
        }
        QString valor, valorOriginal, quantidade;
        if (tipoValor == QLatin1String("1") && concorre) {
            valor = decimal(texto(m, "VATOF"), 2);
            valorOriginal = originalDaProposta ? decimal(texto(m, "VALOR_ORIGINAL"), 2) : valor;
            quantidade = decimal(texto(m, "QUANTIDADE"), 2);
        }
        // A public call is quoted by what each supplier is to deliver.
        if (chamadaPublica) {
            if (numero(m, "VALOR_CHAMADA") != 0 && numero(m, "QTD_CHAMADA") != 0) {
                valor = decimal(texto(m, "VALOR_CHAMADA"), 2);
                quantidade = decimal(texto(m, "QTD_CHAMADA"), 2);
            } else if (numero(m, "COTA_VALOR") != 0 && numero(m, "COTA_QTD") != 0) {
                valor = decimal(texto(m, "COTA_VALOR"), 2);
                quantidade = decimal(texto(m, "COTA_QTD"), 2);
            }
        }
        // Qualified without a price is not a standing offer.
        if (tipoValor == QLatin1String("1") && vencedor == QLatin1String("N") && habilitado == QLatin1String("S")
            && (valor == QLatin1String("0.00") || valorOriginal == QLatin1String("0.00"))) {
            habilitado = QStringLiteral("N");
            valor.clear();
            valorOriginal.clear();
        }
        const QString prefere = vencedor == QLatin1String("S") ? QStringLiteral("N") : QString();
        const QString cpfCnpj = participanteVerificado(m);
        QString unitario;
        if (tipoValor == QLatin1String("1") && (vencedor == QLatin1String("S") || habilitado == QLatin1String("S"))) {
            const double q = lido(quantidade);
            unitario
                = (q == 0 || valor.isEmpty()) ? decimal(QStringLiteral("0"), 4) : decimal(textoNumero(lido(valor) / q), 4);
        }

        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", NumeroDaLinha(m));
        Definir(saida, r, "MLIC_Codigo", ModalidadeDaLinha(m));
        Definir(saida, r, "PLIC_Data", dataLicitacao);
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(situacao));
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(arq.loteNumeroLote));
        Definir(saida, r, "IPLIC_NumeroItem", InteiroDoCampo(texto(m, "ITEMP")));
        Definir(saida, r, "PLIC_SituacaoPLS", InteiroDoCampo(texto(m, "SITUACAOPLS")));
        Definir(saida, r, "PLIC_DataSituacaoPLS", dataHomologacao);
        Definir(saida, r, "CG_Identificacao", cpfCnpj);
        Definir(saida, r, "PCPLIC_Vencedor", vencedor);
        Definir(saida, r, "PCPLIC_Habilitado", habilitado);
        Definir(saida, r, "PCPLIC_TipoParticipacao", texto(m, "TIPOPARTICIPACAO"));
        Definir(saida, r, "PCPLIC_DataProposta", formatado(QStringLiteral("D"), texto(m, "DTENV"), 10));
        Definir(saida, r, "PCPLIC_QuantidadeCotada", quantidade);
        Definir(saida, r, "PCPLIC_TipoValor", tipoValor);
        Definir(saida, r, "PCPLIC_ValorUnitarioCotado", unitario);
        Definir(saida, r, "PCPLIC_ValorCotado", valor);
        Definir(saida, r, "PCPLIC_ValorPropostaOriginal", valorOriginal);
        Definir(saida, r, "PCPLIC_PercentualPropostaOrig", percentualOriginal);
        Definir(saida, r, "PCPLIC_Percentual", percentual);
        Definir(saida, r, "PCPLIC_PrefereMicroempresa", prefere);
        Definir(saida, r, "PCPLIC_SaneamMicroempresa", texto(m, "SANEAMENTO"));
    };
    return e;
}

// ---- PARTICIPACAO_PROC_LICIT_LOTE ----------------------------------------------------

const QList<PacketField>& LayoutParticipacaoProcLicitLote()
{
    static const QList<PacketField> campos
        = Compor({licitacao::CamposChave(),
                  {
                      {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                      {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                      {QStringLiteral("PCPLICLOTE_Vencedor"), PacketFieldType::String, 1},
                      CampoData("PLIC_DataSituacaoPLS"),
                      {QStringLiteral("PLIC_SituacaoPLS"), PacketFieldType::Integer},
                      CampoData("PCPLICLOTE_DataProposta"),
                      {QStringLiteral("PCPLICLOTE_TipoValor"), PacketFieldType::String, 1},
                      CampoValor("PCPLICLOTE_Percentual", 6),
                      CampoValor("PCPLICLOTE_ValorCotado"),
                      {QStringLiteral("PCPLICLOTE_TipoParticipacao"), PacketFieldType::String, 1},
                      {QStringLiteral("PCPLICLOTE_Habilitado"), PacketFieldType::String, 1},
                      {QStringLiteral("PCPLICLOTE_SaneamMicroEmpresa"), PacketFieldType::String, 1},
                      {QStringLiteral("PCPLICLOTE_PrefereMicroEmpresa"), PacketFieldType::String, 1},
                      CampoValor("PCPLICLOTE_ValorPropostaOrig"),
                      CampoValor("PCPLICLOTE_PercPropostaOrig", 6),
                  }});
    return campos;
}

TEscritorTabela EscritorParticipacaoProcLicitLote(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"), LayoutParticipacaoProcLicitLote());
    const bool chamadaPublica = parametros.lotesComChamadaPublica;
    definirConsulta(e,
                    [chamadaPublica](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                     QVariantList& p) -> QString {
                        const QStringList colunas = {
                            QStringLiteral("CASE WHEN (F.SUBEM = '1' AND COALESCE(S.ACEITO, 'S') = 'S')")
                                + (chamadaPublica ? QStringLiteral(" OR A.CHAMADAPUB = 'S'") : QString())
                                + QStringLiteral(" THEN 'S' ELSE 'N' END AS VENCEDOR"),
                            QStringLiteral("CASE WHEN PL.STATUS = 'A' AND COALESCE(S.ACEITO, 'S') = 'S' THEN 'S' ELSE 'N' END "
                                           "AS HABILITADO"),
                        };
                        // A supplier's lot is grouped by its record's own fields: items of another
                        // product type or decision split it only where the participation type, the
                        // winner or the qualified mark they give differs, never into two records of
                        // one lot and supplier that differ only by their share of the lot's sums.
                        const QStringList somas = {
                            QStringLiteral("F.PERCF AS PERCENTUAL"),
                            QStringLiteral("F.PERCF AS PERCENTUAL_ORIGINAL"),
                            QStringLiteral("F.VATOF AS VALOR"),
                            QStringLiteral("F.VATOF AS VALOR_ORIGINAL"),
                        };
                        return consultaParticipacao(m, p, colunas, somas, QStringLiteral("F.ULT_SESSAO"),
                                                    QStringLiteral("F.ITEMP"), QStringLiteral(" AND ") + PorPrecoGlobal,
                                                    QStringLiteral("X.PROCLIC, X.LOTELIC, X.INSMF"));
                    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
        BuscaLoteLicitacao(m, numlic, texto(m, "PROCLIC"), texto(m, "LOTELIC"));
        const QString lote = arq.loteNumeroLote;
        const QString numeroLic = formatado(QStringLiteral("S"), NumeroDaLinha(m), 16);
        const QString modalidade = ModalidadeDaLinha(m);
        const QString dataLicitacao = DataLicitacaoDaLinha(m);
        const QString dataHomologacao = DataHomologacaoDaLinha(m);
        const QString vencedor = texto(m, "VENCEDOR");
        QString habilitado = texto(m, "HABILITADO");
        if (habilitado == QLatin1String("S")
            && (numero(m, "VALOR") == 0 || numero(m, "PERCENTUAL") == 0 || numero(m, "VALOR_ORIGINAL") == 0))
            habilitado = QStringLiteral("N");
        const bool concorre = vencedor == QLatin1String("S") || habilitado == QLatin1String("S");
        const QString tipoValor = texto(m, "TIPOVALOR");
        QString percentual, percentualOriginal, valor, valorOriginal;
        if (QStringLiteral("2,3").contains(tipoValor) && concorre) {
            percentual = decimal(texto(m, "PERCENTUAL"), 2);
            percentualOriginal = decimal(texto(m, "PERCENTUAL_ORIGINAL"), 2);
        }
        if (tipoValor == QLatin1String("1") && concorre) {
            valor = decimal(texto(m, "VALOR"), 2);
            valorOriginal = decimal(texto(m, "VALOR_ORIGINAL"), 2);
        }
        if (!EmBranco(numeroLic) && !EmBranco(modalidade))
            m.ValidarChaveXmlPai(QStringLiteral("PROC_LICIT_LOTE"),
                                 QStringLiteral("PLIC_Numero;MLIC_Codigo;PLIC_Data;PLIC_Situacao;PLICLOTE_NumeroLote"),
                                 numeroLic + QLatin1Char('|') + modalidade + QLatin1Char('|') + dataLicitacao
                                     + QStringLiteral("|1|") + lote);
        const QString cpfCnpj = participanteVerificado(m);

        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numeroLic);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "PLIC_Data", dataLicitacao);
        Definir(saida, r, "PLIC_Situacao", 1);
        Definir(saida, r, "CG_Identificacao", cpfCnpj);
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(lote));
        Definir(saida, r, "PCPLICLOTE_Vencedor", vencedor);
        Definir(saida, r, "PLIC_DataSituacaoPLS", dataHomologacao);
        Definir(saida, r, "PLIC_SituacaoPLS", InteiroDoCampo(texto(m, "SITUACAOPLS")));
        Definir(saida, r, "PCPLICLOTE_DataProposta", formatado(QStringLiteral("D"), texto(m, "DTENV"), 10));
        Definir(saida, r, "PCPLICLOTE_TipoValor", tipoValor);
        Definir(saida, r, "PCPLICLOTE_Percentual", percentual);
        Definir(saida, r, "PCPLICLOTE_ValorCotado", valor);
        Definir(saida, r, "PCPLICLOTE_TipoParticipacao", texto(m, "TIPOPARTICIPACAO"));
        Definir(saida, r, "PCPLICLOTE_Habilitado", habilitado);
        Definir(saida, r, "PCPLICLOTE_SaneamMicroEmpresa", texto(m, "SANEAMENTO"));
        Definir(saida, r, "PCPLICLOTE_PrefereMicroEmpresa", vencedor == QLatin1String("S") ? QStringLiteral("N") : QString());
        Definir(saida, r, "PCPLICLOTE_ValorPropostaOrig", valorOriginal);
        Definir(saida, r, "PCPLICLOTE_PercPropostaOrig", percentualOriginal);
    };
    return e;
}

// ---- PROC_LICIT_LOTE_ITEM_HOMOLOG ----------------------------------------------------

const QList<PacketField>& LayoutProcLicitLoteItemHomolog()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposChave(),
                                                     {
                                                         {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                                                         {QStringLiteral("PLIC_SituacaoPLS"), PacketFieldType::Integer},
                                                         CampoData("PLIC_DataSituacaoPLS"),
                                                         {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                                                         {QStringLiteral("PCPLICLOTE_Vencedor"), PacketFieldType::String, 1},
                                                         {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                                                         CampoValor("PLICLOTEIH_Quantidade", 13),
                                                         CampoValor("PLICLOTEIH_ValorUnitario", 19),
                                                         CampoValor("PLICLOTEIH_ValorTotal"),
                                                     }});
    return campos;
}

const QList<TAchadoEscritor>& AchadosHomologacao()
{
    static const QList<TAchadoEscritor> tabela = {
        // A lot keyed with more than digits cannot be the record's lot number.
        {QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG.00001"), QStringLiteral("Lote do Item"), QStringLiteral("E"),
         QStringLiteral("Compras > 04 - Licitações: informe o número do lote do item somente com algarismos.")},
    };
    return tabela;
}

TEscritorTabela EscritorProcLicitLoteItemHomolog(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"), LayoutProcLicitLoteItemHomolog());
    const bool chamadaPublica = parametros.lotesComChamadaPublica;
    const bool itemDoLote = parametros.homologacaoItemDoLote;
    definirConsulta(
        e,
        [chamadaPublica, itemDoLote](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                     QVariantList& p) -> QString {
            // The homologated quotas of the closed bids judged by global price, per lot,
            // item and supplier; a public call's shared quotas are priced at the estimate.
            // The bid item of each quota's budget line as an outer join gave it, read once
            // for the run's bids (CADPROLIC has no index on the bid we can count on).
            const QString itens
                = juncaoItens(rod, p,
                              {QStringLiteral("LOTELIC"), itemDoLote ? QStringLiteral("ITEM_AG") : QStringLiteral("ITEM"),
                               QStringLiteral("VAMED1")},
                              QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ITEM_CADPROLIC AS CH_ITEM, T0.DB AS CH_DB"),
                              QStringLiteral("CADPROLIC_DETALHE"), QStringLiteral("NULL, NULL, A0.DB"),
                              {QStringLiteral("X.NUMLIC"), QStringLiteral("X.ITEM_CADPROLIC"), QStringLiteral("Q.DB")});
            // The quota's supplier, the register read once; registered twice with one tax
            // number, one supplier (its quantities and totals once).
            QVariantList pc;
            const QString codigos = CodigosDaRodada(rod, QStringLiteral("CADPRO"), QStringLiteral("CODIF"), pc);
            const QString fornecedores = JuncaoCadastro(
                QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")}, QStringLiteral("D"),
                QStringLiteral("Q.CODIF"), QStringLiteral("Q.DB"), false, codigos, pc, p, true);
            return QStringLiteral("SELECT A.NUMLIC, A.PROCLIC, A.EMPRESA, A.ESPECIETCE, A.DATAE, A.DTHOM, "
                                  "CASE WHEN ")
                   + FaseEntre(QStringLiteral("A"), 0, 3)
                   + QStringLiteral(" THEN '5' ELSE '6' END AS SITUACAOPLS, I.LOTELIC, ")
                   // The item by its number within its lot, or by the bid's.
                   + (itemDoLote ? QStringLiteral("I.ITEM_AG AS ITEM") : QStringLiteral("I.ITEM"))
                   + QStringLiteral(", D.INSMF, ") + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                   + QStringLiteral(", SUM(COALESCE(Q.QTDADT, 0)) AS QUANTIDADE, "
                                    "SUM(CASE WHEN Q.CADPRO IS NULL THEN 0 ELSE COALESCE(Q.QTDADT, 0) * COALESCE(CASE "
                                    "WHEN A.CHAMADAPUB = 'S' AND Q.SUBEM > 1 THEN I.VAMED1 ELSE Q.VAUNADT END, 0) END) "
                                    "AS TOTAL FROM CADPRO Q "
                                    "INNER JOIN CADLIC A ON A.NUMLIC = Q.NUMLIC AND A.DB IS NOT DISTINCT FROM Q.DB "
                                    "LEFT JOIN CADPROLIC_DETALHE X ON X.NUMLIC = Q.NUMLIC AND X.ITEM = Q.ITEM "
                                    "AND X.CADPRO = Q.CADPRO AND X.DB IS NOT DISTINCT FROM Q.DB")
                   + itens + fornecedores + QStringLiteral(" WHERE ") + FaseEntre(QStringLiteral("A"), 3, 3)
                   + (chamadaPublica ? QStringLiteral(" AND A.LIBERACOMPRA = 'S' AND (Q.SUBEM = 1 OR A.CHAMADAPUB = 'S') ")
                                     : QStringLiteral(" AND A.LIBERACOMPRA = 'S' AND Q.SUBEM = 1 "))
                   + QStringLiteral("AND (Q.STATUS = 'C' OR Q.STATUS IS NULL) AND ") + PorPrecoGlobal + QStringLiteral(" AND ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + rod.FiltraDB(QStringLiteral("Q"))
                   + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 ORDER BY 8, 9, 10");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
        const QString lote = texto(m, "LOTELIC").trimmed();
        BuscaLoteLicitacao(m, numlic, texto(m, "PROCLIC"), lote);
        bool loteInteiro = false;
        const int numeroLote = lote.isEmpty() ? 0 : lote.toInt(&loteInteiro);
        const QString numeroLic = formatado(QStringLiteral("S"), NumeroDaLinha(m), 16);
        if (!lote.isEmpty() && !loteInteiro) {
            RegistrarAchado(m, AchadosHomologacao(), QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG.00001"),
                            QStringLiteral("Lote \"") + lote + QStringLiteral("\" do item ") + texto(m, "ITEM")
                                + QStringLiteral(" da Licitação Nº.: ") + numeroLic
                                + QStringLiteral(" não é um número; o item não foi gerado."),
                            m.Geral().RecNo());
            return;
        }
        const double q = ArredondarDecimais(2, numero(m, "QUANTIDADE"));
        const double t = ArredondarDecimais(2, numero(m, "TOTAL"));
        const double u = q > 0 ? ArredondarDecimais(4, t / q) : 0;
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numeroLic);
        Definir(saida, r, "MLIC_Codigo", ZerosAEsquerda(texto(m, "ESPECIETCE").trimmed(), 2));
        Definir(saida, r, "PLIC_Data", DataLicitacaoDaLinha(m));
        Definir(saida, r, "PLIC_Situacao", 1);
        Definir(saida, r, "PLICLOTE_NumeroLote", numeroLote);
        Definir(saida, r, "PLIC_SituacaoPLS", InteiroDoCampo(texto(m, "SITUACAOPLS")));
        Definir(saida, r, "PLIC_DataSituacaoPLS", DataHomologacaoDaLinha(m));
        Definir(saida, r, "CG_Identificacao", FormatarCnpjCpf(texto(m, "INSMF")));
        Definir(saida, r, "PCPLICLOTE_Vencedor", QStringLiteral("S"));
        Definir(saida, r, "IPLIC_NumeroItem", InteiroDoCampo(texto(m, "ITEM")));
        Definir(saida, r, "PLICLOTEIH_Quantidade", decimal(textoNumero(q), 2));
        Definir(saida, r, "PLICLOTEIH_ValorUnitario", decimal(textoNumero(u), 4));
        Definir(saida, r, "PLICLOTEIH_ValorTotal", decimal(textoNumero(t), 2));
    };
    return e;
}
