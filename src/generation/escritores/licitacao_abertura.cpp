// The opening notice of each bid of the run (or its rectification): judging
// criterion, deadlines, price-registration terms, legal opinion, estimated value,
// commission and national-portal flags, and the documents an opening must have
// published.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"
#include "generation/framework/contratos.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"

#include <QDate>

#include <algorithm>
#include <memory>

using namespace licitacao;

namespace {

// Shared by findings 00003 and 00004, so both validity problems give the same directions; the %1
// is left in the text here and no argument is put in at this point.
const QString DicaPrazo
    = QStringLiteral("Entre no Módulo Compras > Menu Licitação, aba Prazo/Condição, campo Prazo de Validade. Licitação: %1");

const QString TituloDocumentoAbertura = QStringLiteral("Documento PDF ou RTF obrigatório na Abertura não encontrado!");

// Builds the row for one missing-document check. The title comes from the same constant the writer
// passes when it records the finding, so the two match; changing the title in one place only would
// leave the lookup without its row.
TAchadoEscritor documentoAbertura(const char* verificacao)
{
    return {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.") + QLatin1String(verificacao), TituloDocumentoAbertura,
            QStringLiteral("A"),
            QStringLiteral("Compras > 04 - Licitações > Doctos > Imprimir, Criar o Modelo de Documento correspondente")};
}

// Codes 00001 and 00003 each occur twice: once for a field of the bid and once for a missing
// document. The code alone therefore does not identify a row, and the document rows are told apart
// by their common title.
const QList<TAchadoEscritor>& AchadosAbertura()
{
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00001"), QStringLiteral("Tipo de Situação"), QStringLiteral("E"),
         QStringLiteral("Entre no Módulo Compras > Menu Licitação > Abrir licitação > Botão Fases > Publicações > "
                        "Verifique as datas das publicações. Licitação: %1")},
        {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00002"), QStringLiteral("Data de Limite"), QStringLiteral("E"),
         QStringLiteral("Entre no Módulo Compras > Menu Licitação > Abrir licitação por Solicitação. Licitação: %1")},
        {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00003"), QStringLiteral("Prazo do Registro de Preço"),
         QStringLiteral("E"), DicaPrazo},
        {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00004"), QStringLiteral("Prazo do Registro de Preço"),
         QStringLiteral("E"), DicaPrazo},
        {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00030"), QStringLiteral("LIC052"), QStringLiteral("A"),
         QStringLiteral("Compras > 04 - Licitações > Aba Enquadramento > Critério de Julgamento.")},
        // A document the opening must have published (DocumentosAbertura), by its check.
        documentoAbertura("00001"),
        documentoAbertura("00003"),
        documentoAbertura("00005"),
        documentoAbertura("00007"),
        documentoAbertura("00008"),
        documentoAbertura("00028"),
        documentoAbertura("00029"),
    };
    return tabela;
}

// The preliminary technical study, which only some layouts require at opening.
constexpr int CodigoEstudoTecnico = 142;

// Documents an opening must have published: court code, check and problem text.
struct TDocumentoAbertura
{
    // Looked up in the set of codes that the bid has published, filled from DocumentosPublicados
    // when the file opens.
    int codigo;
    // The last part of the finding code. Each value used here needs a documentoAbertura row in
    // AchadosAbertura.
    const char* verificacao;
    // Ends in a space because the writer appends the bid's PROCLIC directly to it.
    QString texto;
};

// The check number repeats the document code, except for the technical study: document 142 is
// reported as check 00029. The writer goes through this list in order, so missing documents are
// reported in this order too.
const QList<TDocumentoAbertura>& DocumentosAbertura()
{
    static const QList<TDocumentoAbertura> lista = {
        {1, "00001",
         QStringLiteral("Não existe o documento do tipo 1-(PDF) Requisição do Setor demandante da Licitação Nº.: ")},
        {3, "00003",
         QStringLiteral("Não existe o documento do tipo 3-(RTF) Termo de Referência ou Projeto Básico da Licitação Nº.: ")},
        {5, "00005",
         QStringLiteral("Não existe o documento do tipo 5-(PDF) Pareceres técnicos ou jurídicos da Licitação Nº.: ")},
        {7, "00007",
         QStringLiteral("Não existe o documento do tipo 7-(RTF) Edital ou Aviso de Contratação da Licitação Nº.: ")},
        {8, "00008",
         QStringLiteral("Não existe o documento do tipo 8-(PDF) Comprovante das publicações do edital de "
                        "abertura da Licitação Nº.: ")},
        {28, "00028", QStringLiteral("Não existe o documento do tipo 28-(PDF) Formação do Preço Estimado da Licitação Nº.: ")},
        {CodigoEstudoTecnico, "00029",
         QStringLiteral("Não existe o documento do tipo 142-(PDF) Estudo Técnico Preliminar - ETP, da "
                        "Licitação Nº.: ")},
    };
    return lista;
}

// A blank date stays an empty string instead of going through the date formatting.
QString dataTexto(const QString& valor)
{
    return EmBranco(valor) ? QString() : formatado(QStringLiteral("D"), valor, 10);
}

} // namespace

namespace licitacao {

// Works out the validity in months, from the end date if there is one and the homologation date is
// valid, otherwise from the keyed term, otherwise 12. The result has three shapes the caller must
// tell apart: invalida with no months, months with foraDoIntervalo telling whether they fall
// outside 1 to 12, or no months at all, in which case no validity is written.
TValidadeRegistro ValidadeRegistroPreco(const QString& fimValidade, const QDate& homologacao, const QString& unidadePrazo,
                                        const QString& prazo, bool prazoPreenchidoAntesDosDigitos)
{
    TValidadeRegistro v;
    if (!EmBranco(fimValidade) && homologacao.isValid()) {
        // The end is keyed as "dd/mm/yyyy"; a year or month that is not a number
        // cannot be compared and is reported instead of stopping the run.
        const QString ano = fimValidade.mid(6, 4).trimmed();
        // Fixed positions: in "10/02/2025" the month "02" starts at index 3 and the year "2025" at
        // index 6. The day is never read, so only whole calendar months count.
        const QString mes = fimValidade.mid(3, 2).trimmed();
        bool anoOk = false, mesOk = false;
        const int a = ano.toInt(&anoOk);
        const int mm = mes.toInt(&mesOk);
        // The digits comparison is needed besides toInt, which also accepts a sign: "+5" converts
        // without error but is not a month as keyed.
        if (!anoOk || !mesOk || ApenasDigitos(ano) != ano || ApenasDigitos(mes) != mes) {
            v.invalida = true;
            return v;
        }
        // Only an end in the homologation year or the next one is counted. Homologated in November
        // 2024 and ending in March 2025 gives 3 - 11 + 12 = 4, sent as "04". Any other year
        // returns with the months empty and without marking the date invalid.
        int meses = 0;
        if (a == homologacao.year())
            meses = mm - homologacao.month();
        else if (a == homologacao.year() + 1)
            meses = mm - homologacao.month() + 12;
        else
            return v;
        // An out-of-range count is kept as well as flagged, because the caller both writes it and
        // quotes it in the finding. The same month a year later gives 12 and is accepted; the same
        // month of the same year gives 0 and is flagged.
        v.meses = ZerosAEsquerda(QString::number(meses), 2);
        v.foraDoIntervalo = meses < 1 || meses > 12;
        return v;
    }
    // The term counts only when its unit is "M"; another unit, a blank unit or a blank term ends
    // in the default of 12. The flag sets the order of padding and digit filtering, which matters
    // when the term has other characters: "6M" gives "6" when padded first, as it already has two
    // characters, and "06" when filtered first.
    if (unidadePrazo.trimmed() == QLatin1String("M") && !EmBranco(prazo))
        v.meses = prazoPreenchidoAntesDosDigitos ? ApenasDigitos(ZerosAEsquerda(prazo, 2))
                                                 : ZerosAEsquerda(ApenasDigitos(prazo), 2);
    else
        v.meses = QStringLiteral("12");
    return v;
}

// A plain substring test on the legal basis, with and without the thousands dot. An empty text
// gives false, which makes ModoDisputa return 0.
bool Lei14133(const QString& amparo)
{
    return amparo.contains(QLatin1String("14.133")) || amparo.contains(QLatin1String("14133"));
}

// The tests run from the strongest to the weakest: the law, then the modality, then the electronic
// mode. With a basis under the law, modality "08" gives 4 even if the mode is "0", while a
// modality in neither list gives 1 for mode "0", 3 for mode "1" and 0 for a blank or other mode.
// Modalities are compared as two-character texts, so pass the formatted code: "8" would match
// nothing.
int ModoDisputa(const QString& amparo, const QString& modalidade, const QString& modoPregaoEletronico)
{
    if (!Lei14133(amparo))
        return 0;
    static const QSet<QString> semDisputa = {QStringLiteral("09"), QStringLiteral("42"), QStringLiteral("44")};
    static const QSet<QString> dispensa = {QStringLiteral("08"), QStringLiteral("19"), QStringLiteral("20"),
                                           QStringLiteral("32"), QStringLiteral("41"), QStringLiteral("43")};
    if (semDisputa.contains(modalidade))
        return 0;
    if (dispensa.contains(modalidade))
        return 4;
    const QString modo = modoPregaoEletronico.trimmed();
    return modo == QLatin1String("0") ? 1 : modo == QLatin1String("1") ? 3 : 0;
}

// The modality decides before the judgement text is looked at: "08" and "09" give "0" whatever the
// text says, and "10" and "29" give "2" when the option is on. With the option off, those two are
// judged by their text like the others.
QString CriterioJulgamento(const QString& descricao, const QString& modalidade, bool tecnicaModalidades10e29)
{
    if (modalidade == QLatin1String("08") || modalidade == QLatin1String("09"))
        return QStringLiteral("0");
    if (tecnicaModalidades10e29 && (modalidade == QLatin1String("10") || modalidade == QLatin1String("29")))
        return QStringLiteral("2");
    // The judgement's whole text, upper-cased, names the criterion (LIKE without a
    // wildcard): "MELHOR TECNICA OU CONTEUDO ARTISTICO" or "MELHOR TECNICA E PRECO"
    // is neither and is sent as "1".
    const QString d = descricao.toUpper();
    if (d == QLatin1String("MELHOR TECNICA"))
        return QStringLiteral("2");
    if (d == QLatin1String("TECNICA E PRECO"))
        return QStringLiteral("3");
    return QStringLiteral("1");
}

} // namespace licitacao

// The current layout is the base, and the older ones are derived from it by calling this function
// again with fewer flags, so a field changed in the base list reaches all four combinations. Each
// call inside drops a flag, which ends the recursion. The lists are static, so the references
// returned stay valid after the call.
const QList<PacketField>& LayoutProcLicitAberturaRetific(bool comValorCustoCopia, bool comMotivo)
{
    if (comMotivo) {
        // The older layouts: a one-character criterion, the reason of a dispensation
        // after the object, none of the national portal's fields.
        auto semPortal = [](const QList<PacketField>& base) -> QList<PacketField> {
            // The criterion can shrink to one character because CriterioJulgamento returns a
            // single digit. The fields added or removed here are the ones the writer must set with
            // DefinirSeHouver, since they are not in every layout.
            return TDerivacaoLeiaute(base)
                .Alterar(CampoTexto("PLIC_Tipo", 1))
                .InserirApos(QStringLiteral("PLIC_Objeto"), {CampoTexto("PLIC_Motivo", 120)})
                .Remover(QStringLiteral("PLIC_DivulgadaNoPNCP"))
                .Remover(QStringLiteral("PLIC_Internacional"))
                .Remover(QStringLiteral("MD_Codigo"))
                .Remover(QStringLiteral("RE_Codigo"));
        };
        // Both variants are built on the first call that asks for the reason, whichever of them is
        // returned.
        static const QList<PacketField> comCusto = semPortal(LayoutProcLicitAberturaRetific(true));
        static const QList<PacketField> semCusto = semPortal(LayoutProcLicitAberturaRetific(false));
        return comValorCustoCopia ? comCusto : semCusto;
    }
    if (comValorCustoCopia) {
        // The older layouts have the cost of the notice's copy after the estimated value.
        static const QList<PacketField> comCusto
            = TDerivacaoLeiaute(LayoutProcLicitAberturaRetific(false))
                  .InserirApos(QStringLiteral("PLIC_ValorEstimado"), {CampoValor("PLIC_ValorCustoCopia")});
        return comCusto;
    }
    // The key fields come first. The writer also fills PLIC_Numero, MLIC_Codigo, PLIC_Data and
    // PLIC_Situacao, which are not in the list below and are expected from CamposChave.
    static const QList<PacketField> campos
        = Compor({licitacao::CamposChave(),
                  {
                      {QStringLiteral("PLIC_Tipo"), PacketFieldType::String, 2},
                      {QStringLiteral("PLIC_LoteItem"), PacketFieldType::String, 1},
                      CampoData("PLIC_DataAberturaSessaoPublica"),
                      CampoData("PLIC_DataLimEntrProposta"),
                      {QStringLiteral("PLIC_RegistroPreco"), PacketFieldType::String, 1},
                      {QStringLiteral("PLIC_NomeRespJuridico"), PacketFieldType::String, 50},
                      {QStringLiteral("PLIC_NumOAB"), PacketFieldType::String, 10},
                      CampoValor("PLIC_ValorEstimado"),
                      {QStringLiteral("PLIC_Objeto"), PacketFieldType::String, 255},
                      {QStringLiteral("CMPLIC_NumPortaria"), PacketFieldType::String, 16},
                      {QStringLiteral("PLIC_ParaMicroEmpresa"), PacketFieldType::Integer},
                      {QStringLiteral("PLIC_ExistePrevisaoAdesao"), PacketFieldType::String, 1},
                      {QStringLiteral("PLIC_ExistePrevisaoParticipant"), PacketFieldType::String, 1},
                      {QStringLiteral("PLIC_ValidadeRegistroPreco"), PacketFieldType::String, 3},
                      {QStringLiteral("PLIC_DivulgadaNoPNCP"), PacketFieldType::String, 1},
                      {QStringLiteral("PLIC_Internacional"), PacketFieldType::String, 1},
                      {QStringLiteral("MD_Codigo"), PacketFieldType::Integer},
                      {QStringLiteral("RE_Codigo"), PacketFieldType::Integer},
                  }});
    return campos;
}

// Assembles the writer from three hooks: the query gives one row per bid, the opening hook loads
// the published documents, and the mapping turns each row into one record and records its
// findings. The hooks run after this function has returned, so the mapping holds its own copy of
// the parameters.
TEscritorTabela EscritorProcLicitAberturaRetific(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    // A layout given in the parameters replaces the default one, so the fields that vary by year
    // may or may not be there when the row is filled.
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"),
                                          parametros.layoutAbertura.isEmpty() ? LayoutProcLicitAberturaRetific()
                                                                              : parametros.layoutAbertura);
    // The ORDER BY names columns by position: 3 is PROCLIC and 1 is NUMLIC, and positions 26 and
    // 27 also count the columns that ColunasNumeroLicitacao adds. Adding or moving a selected
    // column changes the sort without any error, so recount them after such a change.
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
        // DB is compared with IS NOT DISTINCT FROM because it may be null: a plain equality would
        // never match two nulls, and those bids would lose their sessions.
        const QString ultimaSessao = QStringLiteral("(SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC "
                                                    "AND S.DB IS NOT DISTINCT FROM A.DB)");
        // The first legal opinion (not a technical one) of the last session.
        auto parecer = [&ultimaSessao](const char* coluna) -> QString {
            // Used three times with the same filter and order, so the name, document type and
            // document number come from the same opinion, the one with the lowest CODPARECER.
            // COALESCE keeps opinions whose PARECER is null, which a bare comparison with 'T'
            // would drop.
            return QStringLiteral("(SELECT FIRST 1 PL.") + QString::fromLatin1(coluna)
                   + QStringLiteral(" FROM PARECERLIC PL WHERE PL.NUMLIC = A.NUMLIC AND PL.DB IS NOT DISTINCT FROM A.DB "
                                    "AND PL.SESSAO = ")
                   + ultimaSessao + QStringLiteral(" AND COALESCE(PL.PARECER, '') <> 'T' ORDER BY PL.CODPARECER) AS ")
                   + QString::fromLatin1(coluna);
        };
        // Only the phases 0 to 7: a bid whose phase was never set (null) is in none of them.
        return QStringLiteral("SELECT DISTINCT A.NUMLIC, A.DB, A.PROCLIC, A.EMPRESA, ")
               + ColunasNumeroLicitacao(m, QStringLiteral("A"))
               + QStringLiteral(", A.ESPECIETCE, A.LICIT, A.DATAE, A.DISCR7, A.DTENV, A.REGISTROPRECO, A.DTHOM, "
                                "A.DISCR10, A.PRAZOEXTP, A.PRAZOEX, A.DISCR, A.MICROEMPRESA, A.HOUVE_RETIF, A.DTRETIF, "
                                "A.EXISTEPREVISAOADESAO, A.EXISTEPREVISAOPARTICIPANT, A.MODO_DISPUTA_PE, "
                                "A.EXECUCAO_OBRA, A.ARTIGO_INCISO, CM.PORTARIA, EXTRACT(YEAR FROM CM.DATA) AS ANO, "
                                "(SELECT MAX(S.DTREAL) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC "
                                "AND S.DB IS NOT DISTINCT FROM A.DB) AS DT_SESSAO, "
                                "(SELECT FIRST 1 N.SEQUENCIAL FROM CADLIC_PNCP N WHERE N.NUMLIC = A.NUMLIC "
                                "AND N.DB IS NOT DISTINCT FROM A.DB) AS SEQUENCIAL, ")
               + parecer("PARECERRESP") + QStringLiteral(", ") + parecer("PARECERRESPTPDOC") + QStringLiteral(", ")
               + parecer("PARECERRESPDOC")
               // One commission per bid, the one of the latest act (by its date, then the highest
               // code): a record per commission would send the opening's key, and its estimate,
               // once per commission.
               + QStringLiteral(" FROM CADLIC A "
                                "LEFT JOIN LICITCOMISS LC ON LC.NUMLIC = A.NUMLIC AND LC.DB IS NOT DISTINCT FROM A.DB "
                                "AND LC.CODCOMISS = (SELECT FIRST 1 L2.CODCOMISS FROM LICITCOMISS L2 "
                                "LEFT JOIN COMISSAO C2 ON C2.CODCOMISS = L2.CODCOMISS AND C2.DB IS NOT DISTINCT FROM L2.DB "
                                "WHERE L2.NUMLIC = A.NUMLIC AND L2.DB IS NOT DISTINCT FROM A.DB "
                                "ORDER BY C2.DATA DESC NULLS LAST, L2.CODCOMISS DESC) "
                                "LEFT JOIN COMISSAO CM ON CM.CODCOMISS = LC.CODCOMISS AND CM.DB IS NOT DISTINCT FROM LC.DB "
                                "WHERE ")
               + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + QStringLiteral(" AND ")
               + FaseEntre(QStringLiteral("A"), 0, 7) + QStringLiteral(" ORDER BY 3, 1, 26, 27");
    });
    // Held by a shared pointer because two hooks need the same table: the opening hook fills it
    // and the mapping reads it. It is replaced at each opening, so nothing carries over from a
    // file written earlier.
    auto documentos = std::make_shared<QHash<QString, QSet<int>>>();
    e.aoAbrir = [documentos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        *documentos = DocumentosPublicados(m);
    };
    // Findings do not hold back the record: a bid with problems is still appended and filled. The
    // only early return comes after the fields are set and skips just the document check.
    e.mapear = [documentos, parametros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                        DataPacket& saida) {
        const QVariant numlic = m.Geral().Valor(QStringLiteral("NUMLIC"));
        // This padded number/year form is only for the findings; the record and the parent check
        // use the number from NumeroLicitacao.
        const QString numeroAno = ZerosAEsquerda(texto(m, "NUMERO_LIC"), 11) + QLatin1Char('/') + texto(m, "ANOLICITACAO");
        const QString numero = NumeroLicitacao(texto(m, "NUMERO_LIC"), texto(m, "ANOLICITACAO"));
        const QString modalidade = ModalidadeFormatada(CodigoModalidade(texto(m, "ESPECIETCE"), texto(m, "LICIT")));
        // Adds the table prefix, so the calls below give only the five digits. It captures by
        // reference and must not outlive this row.
        auto registrar = [&m, &rod, &arq](const char* codigo, const QString& problema, int linha, const QString& detalhe) {
            RegistrarAchado(m, AchadosAbertura(), QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.") + QLatin1String(codigo),
                            problema, linha, detalhe);
        };
        const int linha = m.Geral().RecNo();

        const QString valorEstimado = ValorEstimadoLicitacao(m, numlic, parametros.estimativaSoProdutosCadastrados,
                                                             parametros.estimativaQuatroCasasAntes);

        // The opening date is settled in steps, each overriding the one before: DATAE, then the
        // notice's publication date if the run asks for it and there is one, then the
        // rectification date. A rectified bid thus gets situation "2" and DTRETIF even where a
        // publication date was found.
        QString situacao = SituacaoLicitacao(m, numlic, texto(m, "NUMERO_LIC"), true);
        QString dataLic = texto(m, "DATAE");
        if (rod.dataEdital) {
            const QString edital = DataPublicacaoModelo07(m, numlic);
            if (!edital.isEmpty())
                dataLic = edital;
        }
        if (texto(m, "HOUVE_RETIF") == QLatin1String("S")) {
            situacao = QStringLiteral("2");
            dataLic = texto(m, "DTRETIF");
        }

        // Keep this call before the next line: its return value is not used, and the lot or item
        // mark is read from arq.plicLoteItem right after it.
        BuscaLoteLicitacao(m, numlic, texto(m, "PROCLIC"), QStringLiteral("1"), parametros.aberturaSemItensPorLote);
        const QString loteItem = arq.plicLoteItem;

        // Padded only for the comparison, so that "1" and "01" both pass; the message shows the
        // situation as it was found.
        const QString situacao2 = FormataNumeroZeros(situacao, 2);
        if (situacao2 != QLatin1String("01") && situacao2 != QLatin1String("02"))
            registrar("00001",
                      QStringLiteral("Tipo de Situação inválida para este XML. (Valido somente Situações: 1-Abertura e "
                                     "2-Retificação) Situação Atual: \"")
                          + situacao + QLatin1Char('"'),
                      linha, numeroAno);
        // Testing the digits alone makes a date mask without numbers, such as "  /  /    ", count
        // as empty.
        if (EmBranco(ApenasDigitos(texto(m, "DTENV"))))
            registrar("00002", QStringLiteral("Data de Limite das Propostas não pode ser vazio"), linha, numeroAno);

        // The act number as the commission file writes it, so that the two agree.
        const QString portaria = NumeroPortaria(texto(m, "PORTARIA"), texto(m, "ANO"));
        // The key parts are joined by "|" in the order of the names given, and the check is
        // skipped if either is blank. The commission check after it has no such condition and also
        // runs for a bid without a commission.
        if (!EmBranco(numero) && !EmBranco(modalidade))
            m.ValidarChaveXmlPai(QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PLIC_Numero;MLIC_Codigo"),
                                 numero.left(16) + QLatin1Char('|') + modalidade);
        m.ValidarChaveXmlPai(QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("CMPLIC_NumPortaria"), portaria);

        const QString criterio
            = CriterioJulgamento(texto(m, "DISCR7"), modalidade, parametros.criterioTecnicaModalidades10e29);
        // The same condition as in CriterioJulgamento, so keep the two in step: this finding tells
        // the user that "2" was sent because of the modality and not because of the judgement
        // text.
        if (parametros.criterioTecnicaModalidades10e29
            && (modalidade == QLatin1String("10") || modalidade == QLatin1String("29")))
            registrar("00030",
                      QStringLiteral("Quando a modalidade de licitação é 10 ou 29, o critério(PLIC_Tipo) é enviado igual "
                                     "a 2-Melhor técnica. Ocorre na Licitação Nº.: ")
                          + texto(m, "PROCLIC"),
                      0, QString());

        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "PLIC_Data", formatado(QStringLiteral("D"), dataLic, 10));
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(situacao));
        Definir(saida, r, "PLIC_Tipo", criterio);
        Definir(saida, r, "PLIC_LoteItem", loteItem);
        // The latest session date wins. Without a session the fallback is DATAE itself, not the
        // date chosen above, so a publication or rectification date never ends up here.
        const QString sessao = texto(m, "DT_SESSAO");
        Definir(saida, r, "PLIC_DataAberturaSessaoPublica", dataTexto(EmBranco(sessao) ? texto(m, "DATAE") : sessao));
        // Decides three things below: whether the proposal deadline and the price-registration
        // mark are sent, when the option is on, and whether the reason is filled.
        const bool dispensa = modalidade == QLatin1String("08") || modalidade == QLatin1String("09");
        // With the option on, every modality but "08" and "09" sends the deadline; with it off,
        // only those in the configured list do. Otherwise the field is left unset. The
        // price-registration mark follows the same pattern with its own list.
        if (parametros.aberturaPrazoSalvoDispensa ? !dispensa
                                                  : ModalidadeNaLista(modalidade, parametros.modalidadesPrazoProposta))
            Definir(saida, r, "PLIC_DataLimEntrProposta", dataTexto(texto(m, "DTENV")));
        if (parametros.aberturaPrazoSalvoDispensa ? !dispensa
                                                  : ModalidadeNaLista(modalidade, parametros.modalidadesRegistroPreco))
            Definir(saida, r, "PLIC_RegistroPreco", texto(m, "REGISTROPRECO"));
        // Case and spaces are evened out first, so " o " counts as "O". With any other type the
        // name and the number both stay unset. The number is cut to its digits and padded to ten:
        // "12.345" becomes "0000012345".
        QString tipoDocumento = MaiusculasAscii(texto(m, "PARECERRESPTPDOC"));
        tipoDocumento.remove(QLatin1Char(' '));
        if (tipoDocumento == QLatin1String("O")) {
            Definir(saida, r, "PLIC_NomeRespJuridico", texto(m, "PARECERRESP"));
            Definir(saida, r, "PLIC_NumOAB", ZerosAEsquerda(ApenasDigitos(texto(m, "PARECERRESPDOC")), 10));
        }
        Definir(saida, r, "PLIC_ValorEstimado", formatado(QStringLiteral("V"), valorEstimado, 2));
        DefinirSeHouver(saida, r, "PLIC_ValorCustoCopia", QStringLiteral("0.00"));
        Definir(saida, r, "PLIC_Objeto", texto(m, "DISCR"));
        // The reason repeats the object's text, in the layouts that have the field.
        if (dispensa)
            DefinirSeHouver(saida, r, "PLIC_Motivo", texto(m, "DISCR"));
        Definir(saida, r, "CMPLIC_NumPortaria", portaria);
        Definir(saida, r, "PLIC_ParaMicroEmpresa", InteiroDoCampo(texto(m, "MICROEMPRESA")));

        // Tests the bid's own column, not the field set above. A blank adhesion forecast is sent
        // as "S" and a blank participant forecast as "N". When validadeRegistroPeloPrazo is off,
        // an empty unit is passed on, so the keyed term is ignored and a bid without an end date
        // gets 12 months.
        if (texto(m, "REGISTROPRECO") == QLatin1String("S")) {
            const QString adesao = texto(m, "EXISTEPREVISAOADESAO").trimmed();
            const QString participante = texto(m, "EXISTEPREVISAOPARTICIPANT").trimmed();
            Definir(saida, r, "PLIC_ExistePrevisaoAdesao", adesao.isEmpty() ? QStringLiteral("S") : adesao);
            Definir(saida, r, "PLIC_ExistePrevisaoParticipant", participante.isEmpty() ? QStringLiteral("N") : participante);
            // Without the bid's term the validity defaults to 12 months.
            TValidadeRegistro v
                = ValidadeRegistroPreco(texto(m, "DISCR10"), m.Geral().Valor(QStringLiteral("DTHOM")).toDate(),
                                        parametros.validadeRegistroPeloPrazo ? texto(m, "PRAZOEXTP") : QString(),
                                        texto(m, "PRAZOEX"), parametros.validadePrazoPreenchidoAntesDosDigitos);
            // Drops the leading zero, "06" becoming "6". Empty months are left alone, since
            // converting them would give "0" and send a validity that was never worked out.
            if (!parametros.validadeRegistroDoisDigitos && !v.meses.isEmpty())
                v.meses = QString::number(v.meses.toInt());
            // An invalid end date comes back with no months, so the block below is skipped and
            // 00004 is never joined by 00003 for the same bid.
            if (v.invalida)
                registrar("00004",
                          QStringLiteral("Quando licitação for de Registro de Preço, o prazo na licitação deve ser "
                                         "informado!"),
                          linha, numeroAno);
            if (!v.meses.isEmpty()) {
                Definir(saida, r, "PLIC_ValidadeRegistroPreco", v.meses);
                if (v.foraDoIntervalo)
                    registrar("00003",
                              QStringLiteral("Quando licitação for de Registro de Preço, o prazo deverá estar preenchido "
                                             "com \"01...12\" Prazo em meses calculado: ")
                                  + v.meses,
                              linha, numeroAno);
            }
        }
        // The national portal's fields, which the older layout lacks.
        const QString sequencial = texto(m, "SEQUENCIAL").trimmed();
        // A missing portal record and a sequence of "0" both count as not published.
        DefinirSeHouver(saida, r, "PLIC_DivulgadaNoPNCP",
                        sequencial.isEmpty() || sequencial == QLatin1String("0") ? QStringLiteral("N") : QStringLiteral("S"));
        DefinirSeHouver(saida, r, "PLIC_Internacional", QStringLiteral("N"));
        DefinirSeHouver(saida, r, "MD_Codigo",
                        [&] { return ModoDisputa(texto(m, "ARTIGO_INCISO"), modalidade, texto(m, "MODO_DISPUTA_PE")); });
        // A blank regime leaves the field unset rather than sending 0.
        const QString regime = texto(m, "EXECUCAO_OBRA").trimmed();
        if (!regime.isEmpty())
            DefinirSeHouver(saida, r, "RE_Codigo", regime.toInt());

        // The documents an opening must have published, whatever the modality.
        if (!parametros.documentosObrigatorios || (situacao != QLatin1String("1") && situacao != QLatin1String("2")))
            return;
        // A bid with no entry gets an empty set, so all its required documents are reported. The
        // key needs DB as well as NUMLIC, as in the query's joins.
        const QSet<int> publicados = documentos->value(chaveLicitacao(m.Geral().Valor(QStringLiteral("DB")), numlic));
        // A bid that published 1, 3, 5, 7 and 8 gets a finding for 28, and one for 142 only if the
        // layout requires the study. These are recorded by title as well as code because 00001 and
        // 00003 also belong to other findings.
        for (const TDocumentoAbertura& d : DocumentosAbertura())
            if (!publicados.contains(d.codigo) && (d.codigo != CodigoEstudoTecnico || parametros.aberturaExigeEstudoTecnico))
                RegistrarAchadoDeTitulo(m, AchadosAbertura(),
                                        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.") + QLatin1String(d.verificacao),
                                        TituloDocumentoAbertura, d.texto + texto(m, "PROCLIC"), 0);
    };
    return e;
}
