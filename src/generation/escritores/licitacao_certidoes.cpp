// The registration certificates the participants of the run's bids presented,
// and the suppliers invited to them. Both put the document's PDF beside the file
// under a court name numbered by an attachment counter of PR_SEQGERENCIA; the
// invitations also keep that name in the document. Counters, names and the file
// land together, or none of them does.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

using namespace licitacao;

namespace {

// Describes two output files through layouts, queries and callbacks, which are stored in a
// description and run later. Certificates take one pass: each row with a stored file draws a
// number, exports its PDF and writes its record with the name just made. Invitations take two: the
// first exports the PDFs and stores their names in the documents, the second reads the rows again
// and writes records from the stored names. Both share the helpers that number an attachment and
// set up the transaction wrapper, and their callbacks add each exported PDF to a list they reach
// through that wrapper's shared pointer.
const QString ArquivoCertidao = QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID");
const QString ArquivoConvidado = QStringLiteral("CONVIDADO_PROC_LICIT");
// The counters' names as the accounting product keeps them.
const QString ContadorCertidao = QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML");
// The counter rows carry exactly this spelling in TABELA, mixed case and extension included,
// unlike the capitals of the certificates' counter.
const QString ContadorConvidado = QStringLiteral("Convidado_Proc_Licit.xml");

// The two models named here are the ones consultaConvites selects by court code, so the hint and
// that condition have to change together. The carriage returns are part of the logged text.
const QString DicaModelosConvite = QStringLiteral("Certifique do pdf relacionado na licitação, com os modelos de "
                                                  "documento do tce: \r6-Abertura do Certame; ou\r7-Edital de Abertura;");

// What CONVIDADO_PROC_LICIT.00002's hint adds after the invitation models.
const QString DicaProponenteConvite
    = QStringLiteral(" \rCertifique que esteja indicado o proponente ( fornecedor ) relacionado ao documento "
                     "\rPara relacionar o proponente, no modelo do documento deve estar configurado a opção: "
                     "Listar por Proponente ");

// Findings are looked up here by code, each with its title, its severity (E for an error, A for a
// warning) and the hint shown as the solution. The two 00003 codes are not passed to
// RegistrarAchado below; they travel to ExportarAnexo in codigoErro.
const QList<TAchadoEscritor>& Achados()
{
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00001"), QStringLiteral("Número da Certidão"), QStringLiteral("A"),
         QStringLiteral("Compras > 04 - Licitações > 04.04 - Fases da Licitação > 04.04.06 - Documento dos Proponentes")},
        {QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00002"), QStringLiteral("Tipo CRC da Certidão"), QStringLiteral("A"),
         QStringLiteral("Compras > 05 - Cadastros Auxiliares > 05.02 - Fases da Licitação > 05.02.02 - Certidão de "
                        "Registro Cadastral dos Fornecedores")},
        // The PDF of a certificate could not be put beside the file.
        {QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00003"), QStringLiteral("Arquivo da Certidão"), QStringLiteral("E"),
         QStringLiteral("Compras > 05 - Cadastros Auxiliares > 05.02 - Fases da Licitação > 05.02.02 - Certidão de "
                        "Registro Cadastral dos Fornecedores")},
        {QStringLiteral("CONVIDADO_PROC_LICIT.00001"), QStringLiteral("Sem Dados"), QStringLiteral("E"), DicaModelosConvite},
        // The models, then (%1) what the layout adds on the bidder the document names.
        {QStringLiteral("CONVIDADO_PROC_LICIT.00002"), QStringLiteral("Informação"), QStringLiteral("A"),
         DicaModelosConvite + QStringLiteral("%1")},
        // The PDF of an invitation could not be put beside the file.
        {QStringLiteral("CONVIDADO_PROC_LICIT.00003"), QStringLiteral("Arquivo do Convite"), QStringLiteral("E"),
         DicaModelosConvite},
    };
    return tabela;
}

// The court name of an exported PDF: prefix, year, month, "_", sequence, ".", type.
QString nomeTce(const TContextoRodada& rod, const QString& prefixo, const QString& sequencia, const QString& tipo)
{
    // With prefix CERTP_, year 2026, month 03, sequence 00001 and type PDF this gives
    // CERTP_202603_00001.PDF. That is 6 + 6 + 1 + 5 + 1 + 3 = 22 characters, the full width of the
    // name fields, so a longer prefix or a four-letter type would no longer fit.
    return prefixo + rod.anoTexto.trimmed() + MesDoEnvio(rod) + QLatin1Char('_') + sequencia + QLatin1Char('.')
           + tipo.trimmed();
}

// The row's PDF, kept in `tabela`, under the court name of the next number of the send
// month in the counter `contador` (by month with `porMes`) and the row's file type.
TAnexo anexoNumerado(TServicosEscrita& m, const QString& prefixo, const QString& contador, bool porMes, const QString& tabela)
{
    // Reads the file type from the current row, so the cursor must stand on the row being
    // exported. The caller still has to fill in the key that finds the PDF and the texts for a
    // failure. The number is drawn here, before the export is tried, so call this only for a row
    // that has a file.
    TAnexo anexo;
    anexo.nomeArquivo = nomeTce(m.Rodada(), prefixo, ProximaSequenciaAnexo(m, contador, MesDoEnvio(m.Rodada()), porMes),
                                texto(m, "TPARQDIGITAL"));
    // Same width as CERTP_NomeArqPDF and CVLIC_NomeArqPDF in the layouts; change them together.
    anexo.tamanhoMaximo = 22;
    anexo.tabela = tabela;
    return anexo;
}

// A file that puts its PDFs beside it: its written rows checked, its counters, names
// and PDFs in the run's transaction. `exportados` points to the list of the files it
// exported, for the transaction to take back when the file fails.
TDescricaoArquivo descricaoComAnexos(const QString& tag, const QList<PacketField>& campos,
                                     std::shared_ptr<QStringList*>& exportados)
{
    // The inner pointer starts null and the callbacks dereference it without a check. They can
    // therefore run only inside the wrapper made from the same shared pointer, once it points to a
    // live list.
    TDescricaoArquivo d;
    d.tag = tag;
    d.campos = campos;
    d.revisaLinhasGravadas = true;
    exportados = std::make_shared<QStringList*>(nullptr);
    d.envoltorio = NaTransacaoDaRodada(exportados);
    return d;
}

} // namespace

// ---- PARTICIPANTE_PROC_LICIT_CERTID ----------------------------------------------

const QList<PacketField>& LayoutParticipanteProcLicitCertid()
{
    // The widths are tied to the mapping below: the certificate number is padded to the 25 of
    // CERTP_Numero, and a PDF name fills the 22 of CERTP_NomeArqPDF.
    static const QList<PacketField> campos = Compor({licitacao::CamposIdentificacao(),
                                                     {
                                                         {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                                                         {QStringLiteral("CERTP_Numero"), PacketFieldType::String, 25},
                                                         {QStringLiteral("TCERT_Codigo"), PacketFieldType::String, 2},
                                                         CampoData("CERTP_DataEmissao"),
                                                         CampoData("CERTP_DataValidade"),
                                                         {QStringLiteral("CERTP_NomeArqPDF"), PacketFieldType::String, 22},
                                                     }});
    return campos;
}

// One query is enough here because the PDF name goes straight from the export into the record and
// is not stored in the certificate's row. Rows are numbered in the order they are read, so the
// query's ORDER BY decides which certificate gets which number.
TDescricaoArquivo DescricaoParticipanteProcLicitCertid(const TParametrosLicitacao& parametros)
{
    // Copied into a local so that the callback captures a plain value and the returned description
    // holds no reference to parametros. When the parameter asks for no file, no number is drawn
    // and the records are written with an empty PDF name.
    const bool comArquivo = !parametros.certidaoParticipanteSemArquivo;
    std::shared_ptr<QStringList*> exportadosDoArquivo;
    // Must come before the callback is created: this call fills exportadosDoArquivo, and the
    // lambda copies the pointer as it is at that moment.
    TDescricaoArquivo d = descricaoComAnexos(ArquivoCertidao, LayoutParticipanteProcLicitCertid(), exportadosDoArquivo);
    // The ORDER BY counts columns, including those ColunasNumeroLicitacao adds: if it yields two,
    // position 8 is INSMF and 13 is PK_DESFORCRC, and a column put before them shifts both. The
    // joins use IS NOT DISTINCT FROM so that rows whose DB is null still match each other. A bid
    // without sessions has a null MAX and yields no rows. The PDF itself is not selected, only a
    // flag telling whether there is one.
    TConsultaArquivo q = ConsultaMontada(
        [](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m, QVariantList& p) -> QString {
            // The certificates the suppliers of each bid's latest session presented in it.
            return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.NUMLIC, A.EMPRESA, ")
                   + ColunasNumeroLicitacao(m, QStringLiteral("A"))
                   + QStringLiteral(", A.ESPECIETCE, A.LICIT, F.INSMF, M.DOCNUMCRC, M.TIPOCERT_TCE, M.DATAEMICRC, M.DATAFIM, "
                                    "M.PK_DESFORCRC, M.TPARQDIGITAL, CASE WHEN M.ARQDIGITAL IS NULL THEN 'N' ELSE 'S' END "
                                    "AS TEM_ARQUIVO FROM PROLICS P "
                                    "INNER JOIN CADLIC A ON A.NUMLIC = P.NUMLIC AND A.DB IS NOT DISTINCT FROM P.DB "
                                    "INNER JOIN DESFOR F ON F.CODIF = P.CODIF AND F.DB IS NOT DISTINCT FROM P.DB "
                                    "INNER JOIN DESFORCRC_LIC N ON N.NUMLIC = P.NUMLIC AND N.SESSAO = P.SESSAO "
                                    "AND N.CODIF = P.CODIF AND N.DB IS NOT DISTINCT FROM P.DB "
                                    "INNER JOIN DESFORCRC M ON M.CODCRC = N.CODCRC AND M.DB IS NOT DISTINCT FROM N.DB "
                                    "WHERE P.SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC "
                                    "AND S.DB IS NOT DISTINCT FROM A.DB) AND ")
                   + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), p)
                   + m.Rodada().FiltraDB(QStringLiteral("P")) + QStringLiteral(" ORDER BY 1, 2, 8, 13");
        },
        false);
    q.mapear = [comArquivo, exportadosDoArquivo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m,
                                                 DataPacket& saida) {
        QStringList& exportados = **exportadosDoArquivo;
        const QString cpfCnpj = FormatarCnpjCpf(texto(m, "INSMF"));
        const QString numero = NumeroDaLinha(m);
        const QString modalidade = ModalidadeDaLinha(m);
        // Stays empty when files are turned off, when none is stored or when the export does not
        // end in Gravado; the record is written all the same.
        QString arquivoPdf;
        // Only a certificate with a stored file takes a number of the counter.
        if (comArquivo && texto(m, "TEM_ARQUIVO") == QLatin1String("S")) {
            TAnexo anexo = anexoNumerado(m, QStringLiteral("CERTP_"), ContadorCertidao, false, QStringLiteral("DESFORCRC"));
            anexo.condicaoChave = QStringLiteral("PK_DESFORCRC = ?");
            // The key is bound as a parameter to the condition above, so the export reads the PDF
            // of this very certificate.
            anexo.chave = {m.Geral().Valor(QStringLiteral("PK_DESFORCRC"))};
            anexo.codigoErro = QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00003");
            anexo.titulo = QStringLiteral("Arquivo da Certidão");
            anexo.sufixo = QStringLiteral(" Licitação n.º ") + numero;
            anexo.textoFalha = QStringLiteral("Falha ao gravar o arquivo da certidão: \"%1\"!");
            if (ExportarAnexo(m, anexo) == TResultadoAnexo::Gravado) {
                // Listed as soon as it is written, so that a failure in a later row can still take
                // this PDF back.
                exportados << anexo.nomeArquivo;
                arquivoPdf = anexo.nomeArquivo;
            }
        }
        QString certidao = texto(m, "DOCNUMCRC");
        // Shared ending of both warnings, built once so that they name the participant and the bid
        // in the same words.
        const QString sobre = QStringLiteral("do Participante com CNPJ \"") + cpfCnpj + QStringLiteral("\" da Licitação Nº.: ")
                              + numero + QStringLiteral(" não Informado e é obrigatório conforme Layout do APLIC.");
        if (EmBranco(certidao)) {
            RegistrarAchado(m, Achados(), QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00001"),
                            QStringLiteral("Número da Certidão ") + sobre, 0);
            // A blank number is emptied and skips the padding, so the field does not come out as
            // spaces or as a row of zeros that looks like a number.
            certidao.clear();
        } else
            certidao = ZerosAEsquerda(certidao, 25);
        if (EmBranco(texto(m, "TIPOCERT_TCE")))
            RegistrarAchado(m, Achados(), QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.00002"),
                            QStringLiteral("Tipo CRC da Certidão ") + sobre, 0);
        // The parent is checked only with a complete key. The values must follow the order of the
        // field names, which are separated by semicolons while the values use a bar, as in
        // 00000000010/2026, then the modality, then 99.888.777/0001-66.
        if (!EmBranco(numero) && !EmBranco(modalidade) && !EmBranco(cpfCnpj))
            m.ValidarChaveXmlPai(QStringLiteral("PARTICIPANTE_PROC_LICIT"),
                                 QStringLiteral("PLIC_Numero;MLIC_Codigo;CG_Identificacao"),
                                 numero + QLatin1Char('|') + modalidade + QLatin1Char('|') + cpfCnpj);
        // The findings above do not stop the row: a certificate without number or type still gets
        // its record.
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "CG_Identificacao", cpfCnpj);
        Definir(saida, r, "CERTP_Numero", certidao);
        Definir(saida, r, "TCERT_Codigo", texto(m, "TIPOCERT_TCE"));
        Definir(saida, r, "CERTP_DataEmissao", formatado(QStringLiteral("D"), texto(m, "DATAEMICRC"), 10));
        Definir(saida, r, "CERTP_DataValidade", formatado(QStringLiteral("D"), texto(m, "DATAFIM"), 10));
        Definir(saida, r, "CERTP_NomeArqPDF", arquivoPdf);
    };
    d.consultas = {q};
    return d;
}

// ---- CONVIDADO_PROC_LICIT ----------------------------------------------------------

const QList<PacketField>& LayoutConvidadoProcLicit()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposIdentificacao(),
                                                     {
                                                         {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                                                         CampoData("CVLIC_DataRecConvite"),
                                                         {QStringLiteral("CVLIC_NomeArqPDF"), PacketFieldType::String, 22},
                                                     }});
    return campos;
}

namespace {

// The invitations of the run's bids: documents addressed to a supplier whose model
// is the opening of the contest (court code 6) or its notice (7).
QString consultaConvites(TServicosEscrita& m, QVariantList& p)
{
    // The positions in the ORDER BY depend on how many columns ColunasNumeroLicitacao adds: with
    // two, 2, 7 and 11 are NUMLIC, CODIF and ID_DOC. That order also decides the numbers the PDFs
    // receive. The court code is trimmed and accepted with or without a leading zero.
    return QStringLiteral("SELECT DISTINCT B.EMPRESA, B.NUMLIC, ") + ColunasNumeroLicitacao(m, QStringLiteral("B"))
           + QStringLiteral(", B.ESPECIETCE, B.LICIT, C.CODIF, C.INSMF, A.DATADOC, A.NOME_ARQDIGITAL_TCE, A.ID_DOC, "
                            "A.DB AS DB_DOC, A.TPARQDIGITAL, CASE WHEN A.ARQDIGITAL IS NULL THEN 'N' ELSE 'S' END "
                            "AS TEM_ARQUIVO FROM DOCUMENTOS_RTF A "
                            "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC AND B.DB IS NOT DISTINCT FROM A.DB "
                            "INNER JOIN MODELO_RTF M ON M.CODIGO = A.TIPO AND M.DB IS NOT DISTINCT FROM A.DB "
                            "INNER JOIN DESFOR C ON C.CODIF = A.CODIF AND C.DB IS NOT DISTINCT FROM A.DB "
                            "WHERE TRIM(M.CODIGO_TCE) IN ('6', '06', '7', '07') AND ")
           + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("B"), p) + m.Rodada().FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" ORDER BY 2, 7, 11");
}

} // namespace

// Both passes start as copies of one query, so they select by the same conditions. The hint is
// chosen here and captured by value, which leaves the description independent of parametros.
TDescricaoArquivo DescricaoConvidadoProcLicit(const TParametrosLicitacao& parametros)
{
    const QString dicaProponente = parametros.convidadoSemDadosDicaDoProponente ? DicaProponenteConvite : QString();
    std::shared_ptr<QStringList*> exportadosDoArquivo;
    TDescricaoArquivo d = descricaoComAnexos(ArquivoConvidado, LayoutConvidadoProcLicit(), exportadosDoArquivo);
    const TConsultaArquivo convites = ConsultaMontada([](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m,
                                                         QVariantList& p) -> QString { return consultaConvites(m, p); },
                                                      false);
    // Each invitation with a stored file is exported under a new number of the
    // month and keeps that name; the records then carry the stored names.
    TConsultaArquivo exportacao = convites;
    // Walks the whole result itself and adds no record to the packet, so every export and name
    // update is done before the second pass reads the documents.
    exportacao.aoAbrir = [exportadosDoArquivo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        QStringList& exportados = **exportadosDoArquivo;
        TDocumentosRtf linhasDocumentos(m);
        for (; !m.Geral().Eof(); m.Geral().Proximo()) {
            if (texto(m, "TEM_ARQUIVO") != QLatin1String("S"))
                continue;
            const QVariant idDoc = m.Geral().Valor(QStringLiteral("ID_DOC"));
            // Numbered by month, unlike the certificates: with February's row at 00009, the first
            // invitation of March is still 00001. A document that already has a name gets a new
            // one, so sending it again in the same month moves it from 00001 to 00002.
            TAnexo anexo
                = anexoNumerado(m, QStringLiteral("CVLIC_"), ContadorConvidado, true, QStringLiteral("DOCUMENTOS_RTF"));
            // ID_DOC repeats across partitions: a document 301 may exist in both 3 and 4. The
            // partition must go along in the search and in the update, or the name could land on
            // the other one's document.
            const QVariant dbDoc = m.Geral().Valor(QStringLiteral("DB_DOC"));
            LocalizarDocumento(anexo, linhasDocumentos, dbDoc, idDoc);
            anexo.codigoErro = QStringLiteral("CONVIDADO_PROC_LICIT.00003");
            anexo.titulo = QStringLiteral("Arquivo do Convite");
            anexo.sufixo = QStringLiteral(" Documento: ") + TextoDoValor(idDoc);
            anexo.textoFalha = QStringLiteral("Falha ao gravar o arquivo do convite: \"%1\"!");
            // Without a written PDF the stored name is left alone, so the second pass uses the
            // earlier name or, if there is none, reports the missing one.
            if (ExportarAnexo(m, anexo) != TResultadoAnexo::Gravado)
                continue;
            // Has to precede the updates: if storing the name fails, the PDF is already on the
            // list and is removed with the rest.
            exportados << anexo.nomeArquivo;
            for (const auto& [sql, valores] :
                 linhasDocumentos.Atualizacoes(QStringLiteral("NOME_ARQDIGITAL_TCE"), anexo.nomeArquivo, dbDoc, idDoc))
                GravarNaRodada(m.Base(), sql, valores,
                               QStringLiteral("o nome do arquivo do convite %1 da licitação").arg(TextoDoValor(idDoc)));
        }
        return TSeguimentoArquivo::Seguir;
    };
    // Read again, as it was built: the rows now carry the stored names.
    TConsultaArquivo registros = convites;
    // Changes this copy only; exportacao was copied earlier and keeps its own preparar.
    registros.preparar = nullptr;
    registros.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const QString cpfCnpj = FormatarCnpjCpf(texto(m, "INSMF"));
        const QString numero = NumeroDaLinha(m);
        const QString modalidade = ModalidadeDaLinha(m);
        // Taken from the document and not from the first pass, so a document with no stored file
        // but an earlier name, such as CVLIC_202602_00004.PDF, is listed with that name.
        const QString arquivoPdf = texto(m, "NOME_ARQDIGITAL_TCE");
        if (arquivoPdf.trimmed().isEmpty())
            RegistrarAchado(m, Achados(), QStringLiteral("CONVIDADO_PROC_LICIT.00001"),
                            QStringLiteral("O conteúdo do campo CVLIC_NomeArqPDF é obrigatório"), 0);
        // The supplier is checked only inside this condition, so a row without bid number or
        // modality gets neither parent check.
        if (!EmBranco(numero) && !EmBranco(modalidade)) {
            m.ValidarChaveXmlPai(QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PLIC_Numero;MLIC_Codigo"),
                                 numero + QLatin1Char('|') + modalidade);
            if (!EmBranco(cpfCnpj))
                m.ValidarChaveXmlPai(QStringLiteral("CADASTRO_GERAL"), QStringLiteral("CG_Identificacao"), cpfCnpj);
        }
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "CG_Identificacao", cpfCnpj);
        Definir(saida, r, "CVLIC_DataRecConvite", formatado(QStringLiteral("D"), texto(m, "DATADOC"), 10));
        Definir(saida, r, "CVLIC_NomeArqPDF", arquivoPdf);
    };
    // The order matters: run the other way round, the records would be written before the new
    // names exist.
    d.consultas = {exportacao, registros};
    // An empty file only earns a warning and the run goes on. dicaProponente is handed over for
    // the %1 in that finding's hint.
    d.depois = [dicaProponente](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        if (saida.rowCount() == 0)
            RegistrarAchado(m, Achados(), QStringLiteral("CONVIDADO_PROC_LICIT.00002"),
                            QStringLiteral("Arquivo gerado sem dados ! "), 0, dicaProponente);
        return TSeguimentoArquivo::Seguir;
    };
    return d;
}
