// The bidding process (the parent of every other bid file), the commissions
// that run the run's bids and their members.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"

#include <QSet>

#include <memory>

using namespace licitacao;

namespace {

// Shared by the commission and member findings, since both files take the act number through
// numeroPortariaDaLinha and the correction is made in the same register.
const QString DicaPortaria
    = QStringLiteral("Corrija o número da Portaria no cadastro da Comissão de Licitação (somente os dígitos são enviados).");

// RegistrarAchado receives this table with a code, so a code used by the writers below has to
// match the first field of an entry exactly. The entry supplies the title, the type and the hint,
// while the caller supplies the problem text and the record number.
const QList<TAchadoEscritor>& AchadosProcesso()
{
    static const QList<TAchadoEscritor> tabela = {
        // The hint names the bid and the supplier (%1), filled per row.
        {QStringLiteral("PROCESSO_LICITATORIO.00001"), QStringLiteral("Licitação"), QStringLiteral("E"), QStringLiteral("%1")},
        {QStringLiteral("COMISSAO_PROC_LICIT.00001"), QStringLiteral("Número da Portaria"), QStringLiteral("E"), DicaPortaria},
        {QStringLiteral("COMISSAO_PROC_LICIT.00002"), QStringLiteral("Arquivo da Portaria"), QStringLiteral("E"),
         QStringLiteral("Verifique o arquivo digital da Portaria no cadastro da Comissão de Licitação.")},
        {QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.00001"), QStringLiteral("Número da Portaria"), QStringLiteral("E"),
         DicaPortaria},
    };
    return tabela;
}

// The act number of the row's commission, with its error when it holds no digit.
QString numeroPortariaDaLinha(TServicosEscrita& m, const QString& codigoAchado)
{
    bool semDigitos = false;
    const QString portaria = texto(m, "PORTARIA");
    // The row's query must select PORTARIA and the act's year under the name ANO, as the
    // commission and member queries both do.
    const QString numero = NumeroPortaria(portaria, texto(m, "ANO"), &semDigitos);
    // The error is recorded per row read, so a commission whose act has no digit is reported once
    // in its own file and again for each of its member rows. Nothing is stopped here: the number
    // is still returned and the caller writes its record.
    if (semDigitos)
        RegistrarAchado(m, AchadosProcesso(), codigoAchado,
                        QStringLiteral("Número da Portaria \"") + portaria
                            + QStringLiteral("\" da Comissão de Licitação não contém dígitos e é necessário."),
                        m.Geral().RecNo());
    return numero;
}

} // namespace

// Both variants are built on the first call, whichever is asked for, and the second is derived
// from the first, so a field added to the base list appears in both. The mapper writes the fields
// that can be missing from a layout with DefinirSeHouver, which is why one mapper serves the two.
const QList<PacketField>& LayoutProcessoLicitatorio(bool comLei14133)
{
    static const QList<PacketField> campos
        = Compor({licitacao::CamposIdentificacao(),
                  {
                      {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                      {QStringLiteral("CG_IdentificAutorProjeto"), PacketFieldType::String, 20},
                      {QStringLiteral("PLIC_NUMPMIMPI"), PacketFieldType::String, 16},
                      {QStringLiteral("PLIC_NUMLICITACAO"), PacketFieldType::String, 16},
                      {QStringLiteral("PLIC_MODALIDADE"), PacketFieldType::String, 2},
                      {QStringLiteral("PLIC_NUMATA"), PacketFieldType::String, 16},
                      {QStringLiteral("PLIC_TipoParticipacao"), PacketFieldType::Integer},
                      {QStringLiteral("PLIC_CodigoTCEUGCarona"), PacketFieldType::String, 7},
                      {QStringLiteral("PLIC_NumeroPlanejamento"), PacketFieldType::String, 16},
                      {QStringLiteral("MLIC_CodigoPlanejamento"), PacketFieldType::String, 2},
                      CampoData("PLICP_Data"),
                      {QStringLiteral("PLIC_SituacaoPlanejamento"), PacketFieldType::Integer},
                      {QStringLiteral("PLIC_IdPNCP"), PacketFieldType::String, 28},
                      {QStringLiteral("PLIC_AmparoLegal"), PacketFieldType::Integer},
                  }});
    // The same with the Law 14.133 flag after the planning situation.
    static const QList<PacketField> comLei
        = TDerivacaoLeiaute(campos).InserirApos("PLIC_SituacaoPlanejamento", {CampoTexto("PLIC_Lei14133", 1)});
    return comLei14133 ? comLei : campos;
}

// The 23 characters of the PDF name are also the maximum size EscritorComissaoProcLicit gives the
// attachment; the two have to change together.
const QList<PacketField>& LayoutComissaoProcLicit()
{
    static const QList<PacketField> campos = {
        {QStringLiteral("CMPLIC_NumPortaria"), PacketFieldType::String, 16},
        CampoData("CMPLIC_DataPortaria"),
        {QStringLiteral("CMPLIC_NomeArqPDF"), PacketFieldType::String, 23},
    };
    return campos;
}

// CMPLIC_NumPortaria ties a member to its commission and has the same type and width as in
// LayoutComissaoProcLicit, since the mapper checks it against that file.
const QList<PacketField>& LayoutMembroComissaoProcLicit()
{
    static const QList<PacketField> campos = {
        {QStringLiteral("CMPLIC_NumPortaria"), PacketFieldType::String, 16},
        {QStringLiteral("MCMPLIC_Tipo"), PacketFieldType::String, 1},
        {QStringLiteral("MCMPLIC_NumSequencial"), PacketFieldType::Integer},
        {QStringLiteral("MCMPLIC_Funcao"), PacketFieldType::String, 1},
        {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
    };
    return campos;
}

// ---- PROCESSO_LICITATORIO -------------------------------------------------------

TEscritorTabela EscritorProcessoLicitatorio(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    // A layout in the parameters replaces the default as a whole. It may lack the fields set with
    // DefinirSeHouver below, but those set with Definir are taken to be there.
    TEscritorTabela e
        = EscritorLicitacao(QStringLiteral("PROCESSO_LICITATORIO"),
                            parametros.layoutProcesso.isEmpty() ? LayoutProcessoLicitatorio() : parametros.layoutProcesso);
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The managing organ of the minute a bid joins, the supplier register read once.
            QVariantList pc;
            // The subquery lists the organ codes of the run's bids under the names CH_CODIGO and
            // CH_DB, with its own alias A0 and its own parameters in pc. This call has to precede
            // the outer condition, which adds to p, because the join comes before the WHERE in the
            // text and the values are bound by position.
            const QString orgaos = JuncaoCadastro(
                QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF"), QStringLiteral("CODIGO_SAE")},
                QStringLiteral("F"), QStringLiteral("A.CODIF_ORGAO_CARONA"), QStringLiteral("A.DB"), true,
                QStringLiteral("SELECT A0.CODIF_ORGAO_CARONA AS CH_CODIGO, A0.DB AS CH_DB FROM CADLIC A0 WHERE ")
                    + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A0"), pc),
                pc, p);
            // The LEFT JOINs keep a bid that has no plan, PNCP record or modality row; its columns
            // are then null and the mapper fills in defaults. P.NUMLIC is selected again as
            // PLANO_NUMLIC so that the mapper can tell a missing plan from a plan with empty
            // fields. The bid's own NATUREZATCE wins over the legal basis of the PNCP record,
            // which is used when the former is null.
            return QStringLiteral("SELECT A.NUMLIC, A.EMPRESA, ") + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                   + QStringLiteral(
                       ", A.ESPECIETCE, A.LICIT, F.INSMF, F.CODIGO_SAE, E.CGC, A.ESPECIETCE_NRO_ORGAO_CARONA, "
                       "A.PROCLIC_ORGAO_CARONA, A.ESPECIETCE_ORGAO_CARONA, A.CONTROLE_ATA_ORGAO_CARONA, "
                       "A.CODIF_ORGAO_CARONA, A.CARONA, P.NUMLIC AS PLANO_NUMLIC, P.NUMERO AS PLANO_NUMERO, "
                       "P.ANO AS PLANO_ANO, P.MODALIDADE AS PLANO_MODALIDADE, P.DTPUBLIC AS PLANO_DTPUBLIC, "
                       "P.SITUACAO AS PLANO_SITUACAO, N.SEQUENCIAL, COALESCE(A.NATUREZATCE, N.AMPARO_LEGAL) AS AMPARO_LEGAL, "
                       "A.CHAMADAPUB, M.PORTALCOMPRAS, M.DESCMOD, A.DATAE, A.ARTIGO_INCISO "
                       "FROM CADLIC A")
                   + orgaos
                   + QStringLiteral(" LEFT JOIN CADCLI E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB "
                                    "LEFT JOIN ZOVEV_PROC_LICIT_PLAN_CADLIC P ON P.EMPRESA = A.EMPRESA AND P.NUMLIC = A.NUMLIC "
                                    "AND P.DB = A.DB "
                                    "LEFT JOIN CADLIC_PNCP N ON N.NUMLIC = A.NUMLIC AND N.DB = A.DB "
                                    "LEFT JOIN MODLICANO MA ON MA.PK_MODLICANO = A.FK_MODLICANO "
                                    "LEFT JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC "
                                    "WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + QStringLiteral(" ORDER BY A.NUMLIC");
        });
    // One record per bid number and modality: the first bid read (lowest NUMLIC) keeps it.
    auto vistos = std::make_shared<QSet<QString>>();
    // The set is held by a shared pointer because this function has returned by the time the two
    // lambdas run, and both must see the same one. Clearing it at opening keeps the keys of an
    // earlier file from suppressing records in the next.
    e.aoAbrir = [vistos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita&) { vistos->clear(); };
    // The settings are copied and captured by value, since the mapper runs after the reference to
    // parametros may have ended.
    const QList<int> planejadas = parametros.modalidadesPlanejadas;
    // Modalities of an adhesion to another organ's price-registration minute.
    const QList<int> modalidadesCarona = parametros.modalidadesOrgaoGerenciador;
    const bool participacaoPelaCarona = parametros.participacaoPelaCarona;
    e.mapear = [vistos, planejadas, modalidadesCarona, participacaoPelaCarona](
                   const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString bruto = texto(m, "NUMERO_LIC");
        const QString ano = texto(m, "ANOLICITACAO");
        const QString codigo = CodigoModalidade(texto(m, "ESPECIETCE"), texto(m, "LICIT"));
        // The number and modality are put in the file's context in the very form the record
        // carries, and the duplicate key is made from them. Two bids whose stored numbers differ
        // but format alike therefore count as one, as they would share a key in the file.
        arq.plicNumero = formatado(QStringLiteral("S"), NumeroLicitacao(bruto, ano), 16);
        arq.mlicCodigo = formatado(QStringLiteral("S"), ModalidadeFormatada(codigo), 2);
        const QString chave = arq.plicNumero + QLatin1Char('|') + arq.mlicCodigo;
        // The check comes before appendRow and before any finding, so a repeated key leaves
        // neither a record nor a message. It also reduces to one record a bid that the joins
        // return in several rows.
        if (vistos->contains(chave))
            return;
        vistos->insert(chave);

        const int linha = m.Geral().RecNo();
        const QString cnpj = texto(m, "CGC");
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", arq.plicNumero);
        Definir(saida, r, "MLIC_Codigo", arq.mlicCodigo);
        Definir(saida, r, "CG_IdentificAutorProjeto", FormatarCnpjCpf(cnpj));
        // The fields after the planning situation, as far as the layout goes.
        bool numerica = false;
        // toInt gives 0 for a blank or non-numeric code, so numerica is tested with each list;
        // otherwise such a code would pass for modality 0.
        const int numeroModalidade = codigo.toInt(&numerica);
        // This test and the one for modalidadesCarona are independent: a modality in both lists
        // gets both groups of fields, and one in neither leaves them unset.
        if (numerica && planejadas.contains(numeroModalidade)) {
            Definir(saida, r, "PLIC_NUMPMIMPI", ZerosAEsquerdaTexto(texto(m, "ESPECIETCE_NRO_ORGAO_CARONA"), 16));
            const bool comPlano = !m.Geral().Valor(QStringLiteral("PLANO_NUMLIC")).isNull();
            const QString numeroPlano = texto(m, "PLANO_NUMERO");
            // Plan 12 of 2025 gives 000000012/2025, the form the planning file uses with its
            // nine-digit option. A plan without a number gives nine zeros before the slash, and a
            // bid without a plan gives an empty text rather than a lone slash.
            const QString numeroPlanejamento
                = comPlano ? QString(ZerosAEsquerda(numeroPlano.isEmpty() ? QStringLiteral("0") : numeroPlano, 9)
                                     + QLatin1Char('/') + texto(m, "PLANO_ANO"))
                           : QString();
            const QString modalidadePlano = texto(m, "PLANO_MODALIDADE");
            DefinirSeHouver(saida, r, "PLIC_NumeroPlanejamento", numeroPlanejamento);
            // Unlike the number, the modality falls back to "00" both when the plan has none and
            // when there is no plan.
            DefinirSeHouver(saida, r, "MLIC_CodigoPlanejamento",
                            ZerosAEsquerda(modalidadePlano.isEmpty() ? QStringLiteral("0") : modalidadePlano, 2));
            DefinirSeHouver(saida, r, "PLICP_Data", formatado(QStringLiteral("D"), texto(m, "PLANO_DTPUBLIC"), 10));
            DefinirSeHouver(saida, r, "PLIC_SituacaoPlanejamento", InteiroDoCampo(texto(m, "PLANO_SITUACAO")));
        }
        if (numerica && modalidadesCarona.contains(numeroModalidade)) {
            // With participacaoPelaCarona off, a bid of these modalities counts as an adhesion
            // whatever CARONA holds. With it on, CARONA must be exactly "S"; a null or another
            // letter gives participation 1 and no unit code.
            const bool carona = !participacaoPelaCarona || texto(m, "CARONA") == QLatin1String("S");
            Definir(saida, r, "CG_Identificacao", FormatarCnpjCpf(texto(m, "INSMF")));
            Definir(saida, r, "PLIC_NUMLICITACAO", ZerosAEsquerdaTexto(texto(m, "PROCLIC_ORGAO_CARONA"), 16));
            Definir(saida, r, "PLIC_MODALIDADE", ZerosAEsquerda(texto(m, "ESPECIETCE_ORGAO_CARONA"), 2));
            Definir(saida, r, "PLIC_NUMATA", ZerosAEsquerdaTexto(texto(m, "CONTROLE_ATA_ORGAO_CARONA"), 16));
            Definir(saida, r, "PLIC_TipoParticipacao", carona ? 2 : 1);
            if (carona) {
                const QString unidade = texto(m, "CODIGO_SAE");
                Definir(saida, r, "PLIC_CodigoTCEUGCarona", unidade);
                // A missing unit code is an error in the log but does not hold back the record,
                // which is already appended and goes out with the field blank. The last argument
                // fills the %1 of the hint with the bid, its modality and the supplier whose
                // register needs the code.
                if (EmBranco(unidade))
                    RegistrarAchado(m, AchadosProcesso(), QStringLiteral("PROCESSO_LICITATORIO.00001"),
                                    QStringLiteral("Cód. da Unidade Gestora \"carona\" não informado."), linha,
                                    QStringLiteral("Licitação: ") + bruto + QLatin1Char('/') + ano
                                        + QStringLiteral(" - Modalidade: ") + codigo
                                        + QStringLiteral(" Complete em Quelmar > Configurações > Lançamento Manual > "
                                                         "14.Licitação > 14.02 - Código TCE para Carona, para o fornecedor: ")
                                        + texto(m, "CODIF_ORGAO_CARONA"));
            }
        }
        const QString digitosCnpj = SomenteNumeros(cnpj);
        const QString sequencial = texto(m, "SEQUENCIAL");
        const QString dataAbertura = texto(m, "DATAE");
        // The identifier is built as CNPJ digits, type, six-digit sequence and year. With a
        // one-character type it measures 14+1+1+1+6+1+4 = 28, the width of PLIC_IdPNCP. A missing
        // part becomes zeros of its own length, so the shape holds: sequence 45 of a bid dated
        // 15/03/2026 ends in 000045/2026. The year is cut from position 6, which relies on the
        // date reading day/month/year.
        const QString idPncp
            = (digitosCnpj.isEmpty() ? QStringLiteral("00000000000000") : digitosCnpj) + QLatin1Char('-')
              + TipoIdPncp(texto(m, "LICIT"), texto(m, "CHAMADAPUB"), texto(m, "DESCMOD"), texto(m, "PORTALCOMPRAS"))
              + QLatin1Char('-') + (sequencial.isEmpty() ? QStringLiteral("000000") : ZerosAEsquerda(sequencial, 6))
              + QLatin1Char('/') + (dataAbertura.isEmpty() ? QStringLiteral("0000") : dataAbertura.mid(6, 4));
        // From here on the fields apply to any modality, so they stay outside the two blocks
        // above. The flag goes only into a layout that has it, and a bid not recognised by its
        // ARTIGO_INCISO is sent as "N".
        DefinirSeHouver(saida, r, "PLIC_Lei14133",
                        Lei14133(texto(m, "ARTIGO_INCISO")) ? QStringLiteral("S") : QStringLiteral("N"));
        DefinirSeHouver(saida, r, "PLIC_IdPNCP", idPncp);
        DefinirSeHouver(saida, r, "PLIC_AmparoLegal", InteiroDoCampo(texto(m, "AMPARO_LEGAL")));
    };
    return e;
}

// ---- COMISSAO_PROC_LICIT ----------------------------------------------------------

TEscritorTabela EscritorComissaoProcLicit(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("COMISSAO_PROC_LICIT"), LayoutComissaoProcLicit());
    // A commission running several bids of the run is one record.
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // No column of the bid is selected, otherwise DISTINCT would give one row per bid.
        // CODCOMISS is, so two commissions with the same act number and date remain two records. A
        // commission tied to none of the run's bids is dropped by the inner joins.
        return QStringLiteral("SELECT DISTINCT A.PORTARIA, EXTRACT(YEAR FROM A.DATA) AS ANO, A.DATA, A.CODCOMISS, "
                              "A.NOME_ARQDIGITAL_TCE FROM COMISSAO A "
                              "INNER JOIN LICITCOMISS B ON B.CODCOMISS = A.CODCOMISS AND B.DB = A.DB "
                              "INNER JOIN CADLIC C ON C.NUMLIC = B.NUMLIC AND C.DB = B.DB WHERE ")
               + CondicaoLicitacoesDaRodada(rod, QStringLiteral("C"), p) + rod.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.DATA, A.CODCOMISS, A.PORTARIA");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString numero = numeroPortariaDaLinha(m, QStringLiteral("COMISSAO_PROC_LICIT.00001"));
        // The name goes to the record as stored, while the attachment below gets it trimmed.
        arq.arqPdf = texto(m, "NOME_ARQDIGITAL_TCE");
        const QVariant codigo = m.Geral().Valor(QStringLiteral("CODCOMISS"));

        TAnexo anexo;
        anexo.nomeArquivo = arq.arqPdf.trimmed();
        anexo.tamanhoMaximo = 23;
        anexo.tabela = QStringLiteral("COMISSAO");
        anexo.condicaoChave = QStringLiteral("CODCOMISS = ?");
        anexo.chave = {codigo};
        // A null code could not match the key condition, so the guard is off for that row and no
        // PDF is sought by it.
        anexo.guarda = !codigo.isNull();
        anexo.codigoErro = QStringLiteral("COMISSAO_PROC_LICIT.00002");
        anexo.titulo = QStringLiteral("Arquivo da Portaria");
        anexo.sufixo = QStringLiteral(" Portaria: ") + texto(m, "PORTARIA");
        anexo.textoFalha = QStringLiteral("Falha ao gravar o pdf da Portaria: \"%1\"!");
        // The export reports its own problems under the code set above and its outcome is not
        // consulted here: the record is written with the PDF's name either way.
        ExportarAnexo(m, anexo);

        const int r = saida.appendRow();
        Definir(saida, r, "CMPLIC_NumPortaria", numero);
        Definir(saida, r, "CMPLIC_DataPortaria", formatado(QStringLiteral("D"), texto(m, "DATA"), 10));
        Definir(saida, r, "CMPLIC_NomeArqPDF", arq.arqPdf);
    };
    return e;
}

// ---- MEMBRO_COMISSAO_PROC_LICIT ---------------------------------------------------

TEscritorTabela EscritorMembroComissaoProcLicit(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT"), LayoutMembroComissaoProcLicit());
    const bool substituta = parametros.membrosComissaoPelaChaveSubstituta;
    const bool doExercicio = parametros.membroComissaoSoPortariaDoExercicio;
    definirConsulta(
        e, [substituta, doExercicio](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            // The natural key joins LICITCOMISS to the commission only when the run's policy asks
            // for it and the parameters do not insist on the substitute key; the parameter wins
            // when both are set.
            const bool natural = rod.Politica().juncoesPorChaveNatural && !substituta;
            // A member of a commission that runs three of the run's bids comes once, as no bid
            // column is selected. One who sits under two acts comes once per act, because PORTARIA
            // and its year are part of the row.
            QString sql = QStringLiteral("SELECT DISTINCT A.CODIGO, A.NOME, A.CARGO, A.CPF, B.PORTARIA, "
                                         "EXTRACT(YEAR FROM B.DATA) AS ANO FROM MEMBROS A "
                                         "INNER JOIN COMISSAO B ON B.CODCOMISS = A.CODCOMISS AND B.DB = A.DB "
                                         "INNER JOIN LICITCOMISS C ON ")
                          + CondicaoJuncao(natural, juncao::ComissaoLicitacao, QStringLiteral("C"), QStringLiteral("B"))
                          + QStringLiteral(" INNER JOIN CADLIC D ON D.NUMLIC = C.NUMLIC AND D.DB = C.DB WHERE ")
                          + CondicaoLicitacoesDaRodada(rod, QStringLiteral("D"), p);
            if (doExercicio) {
                // The year is added after CondicaoLicitacoesDaRodada has put its values in p,
                // matching the place of its placeholder at the end of the WHERE. Moving either one
                // alone would bind the values to the wrong conditions.
                p << rod.anoTexto.toInt();
                sql += QStringLiteral(" AND EXTRACT(YEAR FROM B.DATA) = ?");
            }
            return sql + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.CODIGO, B.PORTARIA");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.cpfCnpj = CpfMembro(texto(m, "CPF"));
        // Formatted to the field's 16 characters before the check, so that the value looked up in
        // the commission file is the one written here.
        const QString numero = formatado(QStringLiteral("S"),
                                         numeroPortariaDaLinha(m, QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.00001")), 16);
        // The check runs for a blank number too, and the member's record is appended whatever it
        // finds.
        m.ValidarChaveXmlPai(QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("CMPLIC_NumPortaria"), numero);
        const int r = saida.appendRow();
        Definir(saida, r, "CMPLIC_NumPortaria", numero);
        Definir(saida, r, "MCMPLIC_Tipo", QStringLiteral("1"));
        Definir(saida, r, "MCMPLIC_NumSequencial", InteiroDoCampo(texto(m, "CODIGO")));
        Definir(saida, r, "MCMPLIC_Funcao", FuncaoMembro(texto(m, "CARGO")));
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
    };
    return e;
}
