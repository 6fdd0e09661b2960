/*
 * Produces the monthly member and meeting tables of the municipal councils, one TEscritorTabela
 * each, and enrols both in the registry under their tags. Each writer carries a tag, a field list,
 * a query for the month and a mapear step that turns one query row into one output row. Inside
 * mapear the PDFs are exported before the row is appended, and a missing or failed PDF becomes a
 * finding without dropping the row. Members have nothing but attachment findings, while meetings
 * also have their sequence number and PDF name checked. The meeting writer adds steps for when the
 * file opens and ends.
 */
#include "generation/escritores/conselhos.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/exportaranexo.h"

namespace {

using T = PacketFieldType;

// The tag is at once the registry key, the writer's tag, the title of the attachments and the
// prefix of each finding code, so changing it changes all four.
const QString TagMembro = QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL");
const QString TagReuniao = QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL");
// Ends in a blank on purpose, because the hints append their text to it directly.
const QString CaminhoReuniao = QStringLiteral("Lançto Manual > 05.00 Conselho Municipal > 05.03 Reunião. ");

// The meetings' own checks; the download errors (.00006 and the members'
// .00001/.00002) are the attachment export's, with their titles below.
const QList<TAchadoEscritor>& achados()
{
    // Each entry holds code, title, severity and hint; %1 takes the location text that mapear
    // hands to RegistrarAchado. The hints of .00002 and .00003 differ by one colon after
    // "Verifique em", and the tests compare them to the letter.
    static const QList<TAchadoEscritor> tabela = {
        {TagReuniao + QStringLiteral(".00001"), QStringLiteral("Número Sequencial"), QStringLiteral("E"),
         QString(CaminhoReuniao) + QStringLiteral("Tipo Conselho n.º: %1")},
        {TagReuniao + QStringLiteral(".00002"), QStringLiteral("Arquivo PDF"), QStringLiteral("E"),
         QStringLiteral("Verifique em ") + CaminhoReuniao + QStringLiteral("%1")},
        {TagReuniao + QStringLiteral(".00003"), QStringLiteral("Arquivo PDF"), QStringLiteral("E"),
         QStringLiteral("Verifique em: ") + CaminhoReuniao + QStringLiteral("%1")},
    };
    return tabela;
}

// A PDF name as the record holds it: a single blank when there is none.
QString nomePdf(const QString& nome)
{
    // Only a null QString becomes the blank; an empty but non-null name passes through as it is.
    // That is why callers test the column for NULL and pass QString() themselves.
    return nome.isNull() ? QStringLiteral(" ") : nome;
}

// Fills what the member and meeting attachments have in common. The caller must still set the
// name, table, key condition, key and file identifier before ExportarAnexo.
TAnexo anexoDe(const QString& codigo, const QString& titulo, const QString& semArquivo, const QString& sufixo)
{
    TAnexo a;
    a.codigoErro = codigo;
    a.titulo = titulo;
    a.textoSemArquivo = semArquivo;
    a.sufixo = sufixo;
    // The same 24 as the width of the PDF name fields in both layouts; look at them together when
    // either changes.
    a.tamanhoMaximo = 24;
    return a;
}

} // namespace

QString IdentificacaoMembroConselho(const QString& tipo, const QString& cpf)
{
    // A type "1" value is only trimmed and padded, so punctuation in it would stay: "4321" gives
    // "0000004321", and a value longer than 10 is kept whole.
    if (tipo.trimmed() == QLatin1String("1"))
        return ZerosAEsquerda(cpf.trimmed(), 10);
    // Stripping before padding lets bare and punctuated CPFs meet in one form, and restores a lost
    // leading zero: "1234567890" becomes "01234567890", then "012.345.678-90". The slices stop at
    // the eleventh digit, so further digits would not appear.
    const QString d = ZerosAEsquerda(SomenteNumeros(cpf), 11);
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
}

const QList<PacketField>& LayoutMembroConselhoMunicipal(bool comAnexos)
{
    // The order counts: the short layout is cut by position, as the first 12 of these 16 fields. A
    // field inserted before MCMUNIC_NomeArqPDF or removed there means changing that 12 as well.
    // The 14 of MCMUNIC_CPF is exactly a punctuated CPF, 11 digits and three marks.
    static const QList<PacketField> c = {{QStringLiteral("TCMUNIC_Codigo"), T::String, 2},
                                         CampoData("CMUNIC_DataInicio"),
                                         {QStringLiteral("CMUNIC_NaturezaCodigo"), T::String, 2},
                                         {QStringLiteral("MCMUNIC_CPF"), T::String, 14},
                                         {QStringLiteral("MCMUNIC_NumDocumento"), T::String, 16},
                                         {QStringLiteral("MCMUNIC_TipoDocumento"), T::String, 1},
                                         CampoData("MCMUNIC_DataDocumento"),
                                         CampoData("MCMUNIC_DataVigencia"),
                                         {QStringLiteral("MCMUNIC_IdentificTipo"), T::Integer},
                                         {QStringLiteral("MCMUNIC_Tipo"), T::String, 1},
                                         {QStringLiteral("MCMUNIC_Representatividade"), T::String, 120},
                                         {QStringLiteral("MCMUNIC_NomeArqPDF"), T::String, 24},
                                         {QStringLiteral("MCMUNIC_PossuiCertificacao"), T::String, 1},
                                         {QStringLiteral("MCMUNIC_CNPJEntidadeCertifica"), T::String, 20},
                                         CampoData("MCMUNIC_DataValidadeCertifica"),
                                         {QStringLiteral("MCMUNIC_NomeArqPDFCertificado"), T::String, 24}};
    // Without the attachments the record ends at the member's PDF name.
    static const QList<PacketField> semAnexos = c.mid(0, 12);
    // Both lists are static, so the returned reference stays valid after the call.
    return comAnexos ? c : semAnexos;
}

const QList<PacketField>& LayoutReuniaoConselhoMunicipal()
{
    // Here the nature comes before the start date, the reverse of the member layout. A name such
    // as RCMUNIC_202603_00001.PDF fills the 24 characters of its field exactly.
    static const QList<PacketField> c = {{QStringLiteral("TCMUNIC_Codigo"), T::String, 2},
                                         {QStringLiteral("CMUNIC_NaturezaCodigo"), T::String, 2},
                                         CampoData("CMUNIC_DataInicio"),
                                         CampoData("RCMUNIC_Data"),
                                         {QStringLiteral("RCMUNIC_TipoReuniao"), T::String, 1},
                                         {QStringLiteral("RCMUNIC_NomeArqPDF"), T::String, 24},
                                         {QStringLiteral("RCMUNIC_NumSequencial"), T::Integer}};
    return c;
}

TEscritorTabela EscritorMembroConselhoMunicipal(const TContextoRodada& rodada, const TParametrosConselhos& parametros)
{
    TEscritorTabela e;
    e.tag = TagMembro;
    // Copied to a local because mapear runs after this function has returned, when the parametros
    // reference, possibly to the default temporary, may be gone.
    const bool comAnexos = parametros.membroComAnexos;
    // The field list is chosen apart from membroComAnexos: a caller that wants the shorter record
    // passes it in layoutMembro, and an empty list means the full layout.
    e.campos = parametros.layoutMembro.isEmpty() ? LayoutMembroConselhoMunicipal() : parametros.layoutMembro;
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // DATACADASTRO serves twice, as the month filter and as the CMUNIC_DataInicio written out.
        // The LEFT JOIN keeps a member whose council is not found, with null council columns;
        // matching DB too stops a council of another partition with the same code from joining.
        // Ordering by the key keeps row numbers, which the findings quote, stable between runs.
        return QStringLiteral(
                   "SELECT A.PK_ZOVEV_CONSMEMBRO, A.EMPRESA, SUBSTRING(B.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, "
                   "SUBSTRING(B.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO, A.DATACADASTRO AS CMUNIC_DATAINICIO, "
                   "A.NUMDOCUMENTO AS MCMUNIC_NUMDOCUMENTO, A.CPF, A.NOME, A.SERVIDOR AS MCMUNIC_IDENTIFICTIPO, "
                   "SUBSTRING(A.TIPO_MEMBRO FROM 1 FOR 1) AS MCMUNIC_TIPO, "
                   "SUBSTRING(A.TIPODOCUMENTO FROM 1 FOR 1) AS MCMUNIC_TIPODOCUMENTO, A.DATAVIGENCIA, "
                   "A.REPRESENTATIVIDADE, A.DATADOCUMENTO, A.POSSUICERTIFICACAO, A.CNPJENTIDADECERTIFICA, "
                   "A.DATAVALIDADECERTIFICA, A.NOMEARQPDFMEMBRO, A.ID_FX_ARQUIVO_MEMB, A.NOMEARQPDFCERTIFICADO, "
                   "A.ID_FX_ARQUIVO_CERT FROM ZOVEV_CONSMEMBRO A "
                   "LEFT JOIN ZOVEV_CONSMUNIC B ON B.CODIGO = A.COD_CONSELHO AND B.DB = A.DB WHERE ")
               + condicaoMes(rod, QStringLiteral("A.DATACADASTRO"), p) + rod.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.PK_ZOVEV_CONSMEMBRO");
    });
    e.mapear = [comAnexos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QVariant chave = m.Geral().Valor(QStringLiteral("PK_ZOVEV_CONSMEMBRO"));
        const QString documento = texto(m, "MCMUNIC_NUMDOCUMENTO");
        // NULL is tested on the column itself, so that nomePdf receives a null string and writes
        // the blank.
        const QString nomeMembro
            = nomePdf(m.Geral().Valor(QStringLiteral("NOMEARQPDFMEMBRO")).isNull() ? QString() : texto(m, "NOMEARQPDFMEMBRO"));
        const QString nomeCertificado
            = nomePdf(m.Geral().Valor(QStringLiteral("NOMEARQPDFCERTIFICADO")).isNull() ? QString()
                                                                                        : texto(m, "NOMEARQPDFCERTIFICADO"));
        // 1: the member's document and certificate, each from its own column of the row
        if (comAnexos && !EmBranco(TextoDoValor(chave))) {
            // The document number tells the user which member failed. The suffix also follows the
            // export's own failure text, as in "API. Falha ao recuperar o pdf: ... Membro n.º
            // 40/2026".
            const QString semArquivo = QStringLiteral("API. Não retornou o pdf do membro n.º ") + documento;
            const QString sufixo = QStringLiteral(" Membro n.º ") + documento;
            // The code follows the attachment and not the kind of error: whatever goes wrong with
            // the member's document is .00001, with the certificate .00002. Both are tried for
            // each member, so a certificate with a name is exported even when the member is not
            // marked as certified.
            const struct
            {
                const char* codigo;
                const char* coluna;
                const char* id;
                QString nome;
            } anexos[] = {{".00001", "ARQDIGITAL_MEMB", "ID_FX_ARQUIVO_MEMB", nomeMembro},
                          {".00002", "ARQDIGITAL_CERT", "ID_FX_ARQUIVO_CERT", nomeCertificado}};
            for (const auto& x : anexos) {
                TAnexo a = anexoDe(TagMembro + QString::fromLatin1(x.codigo), TagMembro, semArquivo, sufixo);
                a.nomeArquivo = x.nome;
                a.tabela = QStringLiteral("ZOVEV_CONSMEMBRO");
                a.colunaBlob = QString::fromLatin1(x.coluna);
                a.condicaoChave = QStringLiteral("PK_ZOVEV_CONSMEMBRO = ?");
                a.chave = {chave};
                // With the file service switched on, a row with an identifier is downloaded; one
                // without it still takes its PDF from the database column.
                a.idArquivo = m.Geral().Valor(QString::fromLatin1(x.id));
                ExportarAnexo(m, a);
            }
        }
        // 2-3: the row; the certificate's fields only for a certified member
        const bool certificado = texto(m, "POSSUICERTIFICACAO") == QLatin1String("S");
        const int r = saida.appendRow();
        Definir(saida, r, "TCMUNIC_Codigo", texto(m, "TCMUNIC_CODIGO"));
        Definir(saida, r, "CMUNIC_DataInicio", D(texto(m, "CMUNIC_DATAINICIO")));
        Definir(saida, r, "CMUNIC_NaturezaCodigo", texto(m, "CMUNIC_NATUREZACODIGO"));
        Definir(saida, r, "MCMUNIC_CPF", IdentificacaoMembroConselho(texto(m, "MCMUNIC_IDENTIFICTIPO"), texto(m, "CPF")));
        Definir(saida, r, "MCMUNIC_NumDocumento", documento);
        Definir(saida, r, "MCMUNIC_TipoDocumento", texto(m, "MCMUNIC_TIPODOCUMENTO"));
        Definir(saida, r, "MCMUNIC_DataDocumento", D(texto(m, "DATADOCUMENTO")));
        // Dates written as text: day/month/year whatever the workstation's locale.
        Definir(saida, r, "MCMUNIC_DataVigencia", texto(m, "DATAVIGENCIA"));
        Definir(saida, r, "MCMUNIC_IdentificTipo", I(texto(m, "MCMUNIC_IDENTIFICTIPO")));
        Definir(saida, r, "MCMUNIC_Tipo", texto(m, "MCMUNIC_TIPO"));
        Definir(saida, r, "MCMUNIC_Representatividade", texto(m, "REPRESENTATIVIDADE"));
        // Without attachments the name is left empty, not the single blank that stands for a
        // missing name.
        Definir(saida, r, "MCMUNIC_NomeArqPDF", comAnexos ? nomeMembro : QString());
        // The certificate's fields, which the older layout lacks.
        DefinirSeHouver(saida, r, "MCMUNIC_PossuiCertificacao", certificado ? QStringLiteral("S") : QStringLiteral("N"));
        // For anyone else these three fields stay unset, even if the certificate's PDF was
        // exported above.
        if (certificado) {
            DefinirSeHouver(saida, r, "MCMUNIC_CNPJEntidadeCertifica", texto(m, "CNPJENTIDADECERTIFICA"));
            DefinirSeHouver(saida, r, "MCMUNIC_DataValidadeCertifica", texto(m, "DATAVALIDADECERTIFICA"));
            DefinirSeHouver(saida, r, "MCMUNIC_NomeArqPDFCertificado", nomeCertificado);
        }
    };
    return e;
}

TEscritorTabela EscritorReuniaoConselhoMunicipal(const TContextoRodada& rodada)
{
    TEscritorTabela e;
    e.tag = TagReuniao;
    e.campos = LayoutReuniaoConselhoMunicipal();
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // COALESCE makes a NULL sequence number a 0, so one comparison in mapear catches both.
        // Here CMUNIC_DATAINICIO is the council's own start date. Two meetings can share a day, so
        // the key settles their order.
        return QStringLiteral("SELECT A.PK_ZOVEV_CONSREUNIAO, A.EMPRESA, A.COD_CONSELHO, "
                              "SUBSTRING(B.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, "
                              "SUBSTRING(B.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO, "
                              "COALESCE(A.NUMSEQUENCIAL, 0) AS RCMUNIC_NUMSEQUENCIAL, B.DATAINICIO AS CMUNIC_DATAINICIO, "
                              "A.DATAREUNIAO AS RCMUNIC_DATA, SUBSTRING(A.TIPOREUNIAO FROM 1 FOR 1) AS RCMUNIC_TIPOREUNIAO, "
                              "A.NOME_ARQDIGITAL_TCE, A.ID_FX_ARQUIVO FROM ZOVEV_CONSREUNIAO A "
                              "LEFT JOIN ZOVEV_CONSMUNIC B ON B.CODIGO = A.COD_CONSELHO AND B.DB = A.DB WHERE ")
               + condicaoMes(rod, QStringLiteral("A.DATAREUNIAO"), p) + rod.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.DATAREUNIAO, A.PK_ZOVEV_CONSREUNIAO");
    });
    // Empties the list before the first row, so that entries from before this opening do not carry
    // over.
    e.aoAbrir
        = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { arq.logServidorArquivos.clear(); };
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        const QString sequencia = texto(m, "RCMUNIC_NUMSEQUENCIAL").trimmed();
        const QString conselho = texto(m, "COD_CONSELHO");
        const QString data = texto(m, "RCMUNIC_DATA");
        // Kept apart from the text because NULL and empty differ: NULL is reported as .00002,
        // while an empty name fails the prefix test and is reported as .00003.
        const bool semNome = m.Geral().Valor(QStringLiteral("NOME_ARQDIGITAL_TCE")).isNull();
        const QString nome = texto(m, "NOME_ARQDIGITAL_TCE");
        // Fills %1 in the hints of .00002 and .00003; each \r starts a new line in the message.
        const QString ondeReuniao
            = QStringLiteral("\rCódigo Conselho n.º: ") + conselho + QStringLiteral("\rData da Reunião: ") + data;
        // 1-2: sequence number and the minutes' name
        if (sequencia == QLatin1String("0"))
            RegistrarAchado(
                m, achados(), TagReuniao + QStringLiteral(".00001"), QStringLiteral("Número Sequencial não informado"), linha,
                texto(m, "TCMUNIC_CODIGO") + QStringLiteral(" - Natureza Conselho n.º: ") + texto(m, "CMUNIC_NATUREZACODIGO")
                    + QStringLiteral(" - Data Inicio Conselho n.º: ") + texto(m, "CMUNIC_DATAINICIO"));
        // The two name findings exclude each other but are independent of the sequence check, so
        // one row can carry .00001 and .00002. Only the prefix is compared, case included. None of
        // them stops the row: ATA_MARCO.PDF is reported and still exported.
        if (semNome)
            RegistrarAchado(m, achados(), TagReuniao + QStringLiteral(".00002"), QStringLiteral("Arquivo PDF não informado"),
                            linha, ondeReuniao);
        else if (!nome.startsWith(QLatin1String("RCMUNIC")))
            RegistrarAchado(m, achados(), TagReuniao + QStringLiteral(".00003"),
                            QStringLiteral("Nome do Arquivo PDF fora do padrão do APLIC ( \"RCMUNIC_AAAAMM_99999.PDF\" )"),
                            linha, ondeReuniao);
        // 3-4: the minutes of this very meeting (its own key, not its date)
        arq.arqPdf = semNome ? QStringLiteral(" ") : nome;
        // Unlike the members, colunaBlob is not set here and keeps the value a new TAnexo has.
        TAnexo a = anexoDe(TagReuniao + QStringLiteral(".00006"), TagReuniao,
                           QStringLiteral("API. Não retornou o pdf da sequencia n.º ") + sequencia,
                           QStringLiteral(" Sequencia n.º ") + sequencia);
        a.nomeArquivo = arq.arqPdf;
        a.tabela = QStringLiteral("ZOVEV_CONSREUNIAO");
        a.condicaoChave = QStringLiteral("PK_ZOVEV_CONSREUNIAO = ?");
        a.chave = {m.Geral().Valor(QStringLiteral("PK_ZOVEV_CONSREUNIAO"))};
        // True only when company, council code and date are all filled in. The council code is the
        // meeting's own column, so a council missing from the join does not affect it. The row
        // below is written either way.
        a.guarda = !EmBranco(texto(m, "EMPRESA")) && !EmBranco(conselho) && !EmBranco(data);
        a.idArquivo = m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO"));
        ExportarAnexo(m, a);
        // 5: the row
        const int r = saida.appendRow();
        Definir(saida, r, "TCMUNIC_Codigo", texto(m, "TCMUNIC_CODIGO"));
        Definir(saida, r, "CMUNIC_NaturezaCodigo", texto(m, "CMUNIC_NATUREZACODIGO"));
        Definir(saida, r, "CMUNIC_DataInicio", D(texto(m, "CMUNIC_DATAINICIO")));
        Definir(saida, r, "RCMUNIC_Data", D(data));
        Definir(saida, r, "RCMUNIC_TipoReuniao", texto(m, "RCMUNIC_TIPOREUNIAO"));
        Definir(saida, r, "RCMUNIC_NomeArqPDF", arq.arqPdf);
        // A meeting without a number goes out with 0, alongside its .00001 finding.
        Definir(saida, r, "RCMUNIC_NumSequencial", I(sequencia));
    };
    // Gives the file service notice once for the whole file, after the rows. The member writer has
    // no such step and so gives none.
    e.aoTerminar = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        InformarServidorArquivos(m, TagReuniao + QStringLiteral(".00007"), TagReuniao);
    };
    return e;
}

void RegistrarEscritoresConselhos(TRegistroEscritores& registro, const TParametrosConselhos& parametros)
{
    // parametros is captured by value because the factory is called later, when the reference
    // received here may no longer be valid.
    registro.Registrar(TagMembro,
                       [parametros](TServicosEscrita& m) { return EscritorMembroConselhoMunicipal(m.Rodada(), parametros); });
    registro.Registrar(TagReuniao, [](TServicosEscrita& m) { return EscritorReuniaoConselhoMunicipal(m.Rodada()); });
}
