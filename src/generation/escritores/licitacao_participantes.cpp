// Who took part in the run's bids: the suppliers of each bid's latest session,
// and the awarded items that a supplier subcontracts.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"
#include "generation/framework/contratos.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"

using namespace licitacao;

namespace {

// NUMERO_LIC and ANOLICITACAO are not named in the queries below: ColunasNumeroLicitacao puts them
// in the select list, so a query that uses this helper has to include those columns.
QString numeroDaLinha(const TServicosEscrita& m)
{
    return NumeroLicitacao(texto(m, "NUMERO_LIC"), texto(m, "ANOLICITACAO"));
}

QString modalidadeDaLinha(const TServicosEscrita& m)
{
    return ModalidadeFormatada(CodigoModalidade(texto(m, "ESPECIETCE"), texto(m, "LICIT")));
}

// The supplier's CNPJ or CPF as the registry file has it, checked against it.
QString identificacaoVerificada(TServicosEscrita& m)
{
    const QString cpfCnpj = FormatarCnpjCpf(texto(m, "INSMF"));
    // A blank tax number skips the check but is still returned, so the caller writes its row with
    // an empty identification instead of dropping it.
    if (!EmBranco(cpfCnpj))
        m.ValidarChaveXmlPai(QStringLiteral("CADASTRO_GERAL"), QStringLiteral("CG_Identificacao"), cpfCnpj);
    return cpfCnpj;
}

} // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// writer sets its values by these names, so a renamed field has to change in both places.
const QList<PacketField>& LayoutParticipanteProcLicit()
{
    static const QList<PacketField> campos
        = Compor({licitacao::CamposIdentificacao(),
                  {
                      {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                      {QStringLiteral("PTPLIC_Tipo"), PacketFieldType::String, 1},
                      {QStringLiteral("PPLIC_NumDAMCustoCopiaEdital"), PacketFieldType::String, 16},
                  }});
    return campos;
}

// A supplier with five items proposed in the latest session gives five PROLICS rows but one
// record, because no item column is selected and DISTINCT folds them; two supplier codes with the
// same INSMF fold too. The latest session comes from CADLIC_SESSAO, not from the proposals, so a
// bid whose last session has no proposal, or that has no session, yields nothing. IS NOT DISTINCT
// FROM lets rows with a null DB match each other.
TEscritorTabela EscritorParticipanteProcLicit(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PARTICIPANTE_PROC_LICIT"), LayoutParticipanteProcLicit());
    // ORDER BY goes by position: with the two columns of ColunasNumeroLicitacao in places 4 and 5,
    // column 8 is F.INSMF. Adding or moving a column before it changes the order of the file.
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // One row per supplier of the bid's latest session, whatever its proposals.
            return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.NUMLIC, A.EMPRESA, ")
                   + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                   + QStringLiteral(", A.ESPECIETCE, A.LICIT, F.INSMF FROM PROLICS P "
                                    "INNER JOIN CADLIC A ON A.NUMLIC = P.NUMLIC AND A.DB IS NOT DISTINCT FROM P.DB "
                                    "INNER JOIN DESFOR F ON F.CODIF = P.CODIF AND F.DB IS NOT DISTINCT FROM P.DB "
                                    "WHERE P.SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC "
                                    "AND S.DB IS NOT DISTINCT FROM A.DB) AND ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + rod.FiltraDB(QStringLiteral("P"))
                   + QStringLiteral(" ORDER BY 1, 2, 8");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString cpfCnpj = identificacaoVerificada(m);
        const QString numero = numeroDaLinha(m);
        const QString modalidade = modalidadeDaLinha(m);
        // The bid is looked up in the parent file by number and modality together, the values
        // joined by a bar in the order of the field names. The number is cut to 16 because
        // EscritorProcessoLicitatorio formats its own to that width; an incomplete key is not
        // looked up.
        if (!EmBranco(numero) && !EmBranco(modalidade))
            m.ValidarChaveXmlPai(QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PLIC_Numero;MLIC_Codigo"),
                                 numero.left(16) + QLatin1Char('|') + modalidade);
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "CG_Identificacao", cpfCnpj);
        Definir(saida, r, "PTPLIC_Tipo", QStringLiteral("2"));
    };
    return e;
}

// PLIC_Data and PLIC_Situacao, which the mapper also fills, are not listed here and come with
// CamposChave.
const QList<PacketField>& LayoutSubcontratacaoProcLicit()
{
    static const QList<PacketField> campos
        = Compor({licitacao::CamposChave(),
                  {
                      {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                      {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                      {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                      {QStringLiteral("SPLI_IdentifSubcontratado"), PacketFieldType::String, 20},
                      CampoValor("SPLI_ValorSubcontratacao"),
                      CampoValor("SPLI_PercentualSubcontratacao", 6),
                  }});
    return campos;
}

TEscritorTabela EscritorSubcontratacaoProcLicit(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("SUBCONTRATACAO_PROC_LICIT"), LayoutSubcontratacaoProcLicit());
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The awarded final results of the run's entity's bids, in the run's
            // partition, summed per bid, lot, item and supplier; the supplier register
            // read once, a supplier registered twice with one tax number once.
            QVariantList pc;
            // The parameters of this subquery gather in pc, apart from p. JuncaoCadastro then
            // receives both lists, and it runs before the WHERE condition adds its own values to
            // p, as the join stands before the WHERE in the text and the placeholders are bound by
            // position.
            const QString codigos = CodigosDaRodada(rod, QStringLiteral("CADPRO_FINAL"), QStringLiteral("CODIF"), pc);
            const QString fornecedores = JuncaoCadastro(
                QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")}, QStringLiteral("D"),
                QStringLiteral("F.CODIF"), QStringLiteral("F.DB"), false, codigos, pc, p, true);
            // A SUBEM that is null, blank or '0' means the item is left out. The proposal only
            // lends its lot, so the LEFT JOIN keeps a result without one, with a null LOTELIC. Two
            // results of 60 and 40 for one bid, lot, item and tax number come out as one row of
            // 100. ORDER BY 2, 1, 11, 10 is PROCLIC, NUMLIC, ITEMP, INSMF.
            return QStringLiteral("SELECT A.NUMLIC, A.PROCLIC, A.EMPRESA, ") + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                   + QStringLiteral(", A.ESPECIETCE, A.LICIT, A.DATAE, PP.LOTELIC, D.INSMF, F.ITEMP, "
                                    "SUM(F.VATOF) AS VALOR, SUM(F.PERCF) AS PERCENTUAL FROM CADPRO_FINAL F "
                                    "INNER JOIN CADLIC A ON A.NUMLIC = F.NUMLIC AND A.DB IS NOT DISTINCT FROM F.DB "
                                    "LEFT JOIN CADPRO_PROPOSTA PP ON PP.NUMLIC = F.NUMLIC AND PP.SESSAO = F.ULT_SESSAO "
                                    "AND PP.CODIF = F.CODIF AND PP.ITEMP = F.ITEMP AND PP.DB IS NOT DISTINCT FROM F.DB")
                   + fornecedores + QStringLiteral(" WHERE COALESCE(TRIM(F.SUBEM), '') NOT IN ('', '0') AND ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + rod.FiltraDB(QStringLiteral("F"))
                   + QStringLiteral(" GROUP BY A.NUMLIC, A.PROCLIC, A.EMPRESA, A.ESPECIETCE_NRO, A.NUMPRO, A.ESPECIETCE, "
                                    "A.LICIT, A.DATAE, PP.LOTELIC, D.INSMF, F.ITEMP ORDER BY 2, 1, 11, 10");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
        // The lot found is read from arq.loteNumeroLote on the next line, so this lookup has to
        // come first.
        BuscaLoteLicitacao(m, numlic, texto(m, "PROCLIC"), texto(m, "LOTELIC"));
        const QString lote = arq.loteNumeroLote;
        const QString cpfCnpj = FormatarCnpjCpf(texto(m, "INSMF"));
        const QString situacao = SituacaoLicitacao(m, numlic, texto(m, "NUMERO_LIC"));
        if (!EmBranco(cpfCnpj))
            m.ValidarChaveXmlPai(QStringLiteral("CADASTRO_GERAL"), QStringLiteral("CG_Identificacao"), cpfCnpj);
        // Nothing subcontracted, nothing to report; any amount is at least a cent.
        const QString valor = FormatarDecimalTexto(EmBranco(texto(m, "VALOR")) ? QStringLiteral("0") : texto(m, "VALOR"), 4);
        // Dropping the point from the four-decimal text gives whole ten-thousandths, compared
        // without rounding: 12.5 becomes 12.5000 and then 125000. A null sum was replaced by 0
        // above, and text that is no number also converts to 0.
        const qint64 decimilesimos = QString(valor).remove(QLatin1Char('.')).toLongLong();
        // Leaving before appendRow keeps an empty record out of the file.
        if (decimilesimos == 0)
            return;
        // 100 ten-thousandths are one cent: 0.0050 gives 50 and is sent as 0.01 instead of
        // rounding on its own, while 0.0100 gives 100 and goes out as it is.
        const bool abaixoDeUmCentavo = decimilesimos < 100;
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numeroDaLinha(m));
        Definir(saida, r, "MLIC_Codigo", modalidadeDaLinha(m));
        Definir(saida, r, "PLIC_Data", formatado(QStringLiteral("D"), texto(m, "DATAE"), 10));
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(situacao));
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(lote));
        Definir(saida, r, "CG_Identificacao", cpfCnpj);
        Definir(saida, r, "IPLIC_NumeroItem", InteiroDoCampo(texto(m, "ITEMP")));
        Definir(saida, r, "SPLI_IdentifSubcontratado", texto(m, "INSMF"));
        Definir(saida, r, "SPLI_ValorSubcontratacao",
                formatado(QStringLiteral("V"), abaixoDeUmCentavo ? QStringLiteral("0.01") : valor, 2));
        // The summed percentage is sent for a lot other than "0"; under lot "0" the field is a
        // fixed 0.00. The comparison is on the text, before the lot is turned into a number.
        Definir(saida, r, "SPLI_PercentualSubcontratacao",
                lote != QLatin1String("0") ? formatado(QStringLiteral("V"), texto(m, "PERCENTUAL"), 2)
                                           : QStringLiteral("0.00"));
    };
    return e;
}
