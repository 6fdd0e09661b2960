/*
 * Builds the writers of the laws, decrees, councils, miscellaneous documents and bidding limits.
 * Each writer is a table description: a query with its bound values, a mapear step that turns the
 * current row into one output row and, where there are PDFs, hooks around the rows.
 * RegistrarEscritoresAtos wraps the builders in factories, so a description is shaped by the load
 * type of the run it serves. The mappers read columns by their query aliases, so the two change
 * together. The file's context carries the law number and PDF name between steps. A missing date
 * or place of publication becomes a finding and its row is still written.
 */
#include "generation/escritores/atos.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"

#include <functional>
#include <memory>

namespace {

// ---- Findings of the family ---------------------------------------------------

const QString DicaIntegracoes = QStringLiteral("Configurações de Integrações");

// Every finding of the family is declared here by code, title, kind and hint. A code passed to
// achadoDe must have an entry, or building the writer or recording the finding ends in an
// exception.
const TTabelaAchados& Achados()
{
    static const TTabelaAchados tabela = {
        {"LEI.00001", "Lei", "E", "Configurações > 01.00 LEI > Natureza da Lei "},
        {"LEI.00002", "Lei", "E", "Configurações > 01.00 LEI > Campo data de Cadastro. Precisa estar no exercicio atual."},
        {"LEI.00003", "Lei", "E", "Configurações > 01.00 LEI > Data da LEI"},
        {"LEI.00004", "Lei", "E", "Configurações > 01.00 LEI > Data da Publicação"},
        {"LEI.00005", "Lei", "E", "Configurações > 01.00 LEI > Local da Publicação"},
        {"LEI.00006", "Lei", "E", "Configurações de Integrações"},
        {"LEI.00007", "Lei", "A", "Informativo"},
        {"LEI.00008", "Nome do Arquivo PDF", "E", "Corrija o nome do arquivo PDF no cadastro do registro."},
        {"DECRETO.00001", "Local da Publicação", "E",
         "Módulo Orçamento > Parâmetros > Orçamentário > Campo Local da Publicação"},
        {"DECRETO.00002", "Decreto", "E", "Configurações de Integrações"},
        {"DECRETO.00003", "Decreto", "A", "Informativo"},
        {"DECRETO.00004", "Nome do Arquivo PDF", "E", "Corrija o nome do arquivo PDF no cadastro do registro."},
        {"DOCUMENTO_DIVERSO.00001", "DOCUMENTO_DIVERSO", "E", "Configurações de Integrações"},
        {"DOCUMENTO_DIVERSO.00002", "DOCUMENTO_DIVERSO", "A", "Informativo"},
        {"DOCUMENTO_DIVERSO_PUBLICACAO.00001", "DOCUMENTO_DIVERSO_PUBLICACAO", "E", "Configurações de Integrações"},
        {"DOCUMENTO_DIVERSO_PUBLICACAO.00002", "DOCUMENTO_DIVERSO_PUBLICACAO", "A", "Informativo"},
    };
    return tabela;
}

// Looks the code up by a linear scan. The reference it returns stays valid because the table is a
// function-local static that lives until the program ends.
const TAchadoEscritor& achadoDe(const char* codigo)
{
    for (const TAchadoEscritor& a : Achados())
        if (a.codigo == QLatin1String(codigo))
            return a;
    // An undeclared code is a programming slip, so it stops the generation with the code in the
    // message and does not yield an empty title.
    throw ErroGeracao(QStringLiteral("Ocorrência %1 não declarada.").arg(QLatin1String(codigo)));
}
QString titulo(const char* codigo)
{
    return achadoDe(codigo).titulo;
}

// The attachment's findings: the writer's download error (title, hint of the table).
TAnexo anexoDe(const char* codigoErro, const QString& semArquivo, const QString& sufixo)
{
    // Only the parts common to laws, decrees and documents are filled here. The caller still has
    // to give the file name, its maximum length, the table, the key and the file identifier before
    // ExportarAnexo is called.
    TAnexo a;
    a.codigoErro = QString::fromLatin1(codigoErro);
    a.titulo = titulo(codigoErro);
    a.textoSemArquivo = semArquivo;
    a.sufixo = sufixo;
    return a;
}

// The file-service notice after the last row, and the notice cleared before the first.
void comAvisoServidorArquivos(TEscritorTabela& e, const char* codigo)
{
    // The hook already set is copied and called after the clearing, so a writer with an opening
    // hook of its own must set it before calling this function. Set afterwards, it would replace
    // this one and the previous file's notice would not be cleared. The closing hook is simply
    // overwritten.
    const TGanchoEscritor antes = e.aoAbrir;
    e.aoAbrir = [antes](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        arq.logServidorArquivos.clear();
        if (antes)
            antes(rod, arq, m);
    };
    // The code is captured as a bare pointer and used after the last row, long after this function
    // has returned. The callers pass string literals, which live for the whole program; a pointer
    // into a temporary string would dangle here.
    e.aoTerminar = [codigo](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        InformarServidorArquivos(m, QString::fromLatin1(codigo), titulo(codigo));
    };
}

// An integer field: the value as "I" gives it ("0" when empty).
QVariant inteiro(const QString& valor)
{
    // The formatted text is turned into a number so that the field receives an integer and not a
    // string. Blanks are trimmed first, so " 7 " gives 7.
    return formatado(QStringLiteral("I"), valor.trimmed(), 0).toLongLong();
}

// A number and year as the court writes acts: "00012/2026".
QString numeroAno(const QString& numero, const QString& ano)
{
    // Five digits, the slash and a four-digit year make exactly the 10 characters that the law and
    // decree number fields hold.
    return ZerosAEsquerda(numero.trimmed(), 5) + QLatin1Char('/') + ano.trimmed();
}

// A column of the client row of the open partition.
QString valorCadCli(TServicosEscrita& m, const QString& coluna)
{
    // The column's name is joined into the SQL text and not bound, because a name cannot be a
    // parameter; the callers pass fixed names. FIRST 1 takes a single row of the partition, and a
    // partition without a client row gives an empty text.
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 ") + coluna + QStringLiteral(" FROM CADCLI")
                             + m.Rodada().FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
    return r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0)).trimmed();
}

// The exercise: CADCLI.MEXER of the partition; the run's year when the client
// row does not give it.
int exercicio(TServicosEscrita& m)
{
    // The flag tells whether a conversion worked, since toInt also returns 0 on failure. An empty
    // MEXER with a run year of "2026" gives 2026; when neither text is a number the run ends, as
    // no date window could be built.
    bool ok = false;
    int ano = valorCadCli(m, QStringLiteral("MEXER")).toInt(&ok);
    if (!ok)
        ano = m.Rodada().anoTexto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("O exercício da base de dados (CADCLI.MEXER) não está informado."));
    return ano;
}

// The month of the run as a number; a month that is not one ends the run.
int mesDaCarga(const TContextoRodada& rod)
{
    // "03" and "3" both give 3. The failure is raised here because every month window and
    // competence filter depends on this number.
    bool ok = false;
    const int mes = rod.mesTexto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Mês de referência inválido para a carga: %1.").arg(rod.mesTexto));
    return mes;
}

// A date column in the run's month of the exercise.
QString noMesDoExercicio(TServicosEscrita& m, const QString& coluna, QVariantList& p)
{
    // The year comes from the client row through exercicio, not straight from the run's year text;
    // the month comes from the run. The window's values go into p, so the condition must stand in
    // the SQL in the same order in which p is filled.
    return DentroDoMes(coluna, exercicio(m), mesDaCarga(m.Rodada()), p);
}

// The competence month as the documents screen may have stored it: "3" or "03".
QString competenciaDoMes(const TContextoRodada& rod, QVariantList& p)
{
    // For March the values bound are "3" and "03"; for December both are "12", which does no harm
    // in an IN list. Two values are added in either case, matching the two placeholders, so the
    // caller must place this condition where those values fall in p.
    const int mes = mesDaCarga(rod);
    p << QString::number(mes) << ZerosAEsquerda(QString::number(mes), 2);
    return QStringLiteral("DD_MESCOMPETENCIA IN (?, ?)");
}

// The court's competence of a document: the period number for the period documents.
QString competenciaDocumento(const TServicosEscrita& m)
{
    // For these document codes the record's month field carries the period number. A document of
    // code 107 for period 2, filed under month 6, is sent with 2; one with a code outside the list
    // is sent with 6. The query still selects by the stored month.
    static const QStringList porPeriodo
        = {QStringLiteral("107"), QStringLiteral("108"), QStringLiteral("109"), QStringLiteral("124")};
    return porPeriodo.contains(texto(m, "TDD_CODIGO").trimmed()) ? texto(m, "NRO_PERIODO") : texto(m, "DD_MESCOMPETENCIA");
}

// The run's entity as a bound condition, when one is chosen.
QString daEntidade(const TServicosEscrita& m, const QString& coluna, QVariantList& p)
{
    // A blank, non-numeric or zero entity means no restriction. In that case neither the condition
    // nor a value is added, which keeps the placeholders and p in step.
    bool ok = false;
    const qint64 entidade = m.Rodada().entidadeTexto.trimmed().toLongLong(&ok);
    if (!ok || entidade == 0)
        return QString();
    p << entidade;
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" = ?");
}

// ---- LEI and LEI_ALTERADA -----------------------------------------------------

enum class JanelaLei { Planejamento, Inicial, Mensal };

// Reduces the load type to the three ways of choosing laws. Every load other than the planning and
// initial ones falls into the monthly window.
JanelaLei janelaLei(const TContextoRodada& rod)
{
    if (rod.tipoCarga == TiposCarga::PecasPlanejamento)
        return JanelaLei::Planejamento;
    if (rod.tipoCarga == TiposCarga::CargaInicial)
        return JanelaLei::Inicial;
    return JanelaLei::Mensal;
}

// The laws of the load (alias A). The altered-laws file takes the whole
// exercise in the planning load.
QString condicaoJanelaLei(TServicosEscrita& m, JanelaLei janela, bool alteradas, QVariantList& p)
{
    // Returns only a condition, without WHERE or AND, and adds its values to p. It names the
    // columns through the alias A, so a query using it must call the law table A.
    switch (janela) {
    case JanelaLei::Inicial:
        // The initial load looks at the approval date, not the registration date. With exercise
        // 2026 it takes laws approved up to the end of 2025, leaving out natures 05, 06 and 07.
        p << exercicio(m);
        return QStringLiteral("EXTRACT(YEAR FROM A.DATAAPROVACAO) < ? "
                              "AND LPAD(SUBSTRING(A.NATUREZA FROM 1 FOR 2), 2, ' ') NOT IN ('05', '06', '07')");
    case JanelaLei::Planejamento:
        // The same load has two windows: with exercise 2026, the altered-laws file takes laws
        // registered at any time in 2026, while the law file and the duplicates check take only
        // those registered in January.
        if (alteradas) {
            p << exercicio(m);
            return QStringLiteral("EXTRACT(YEAR FROM A.DATACADASTRO) = ?");
        }
        return DentroDoMes(QStringLiteral("A.DATACADASTRO"), exercicio(m), 1, p);
    case JanelaLei::Mensal:
        break;
    }
    // Reached by the monthly case, which only breaks out of the switch. The registration date
    // decides, so a law approved in February but registered in March belongs to March.
    return noMesDoExercicio(m, QStringLiteral("A.DATACADASTRO"), p);
}

// A value in SQL quotes, as the law check's text shows it: ('06').
QString citado(QString valor)
{
    // Quotes inside the value are doubled as SQL does, so O'X is shown as 'O''X'. The result goes
    // into the text of a finding, not into a query.
    return QLatin1Char('\'') + valor.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Planning load: a nature with more than one law in the window. The check
// counts the rows of every entity of the partition, whatever entity the run is
// for: two entities' budget laws, or one law registered twice, are rows the
// accountant must look at.
void verificarNaturezasDuplicadas(TServicosEscrita& m)
{
    QVariantList p;
    // The window is the one the planning load uses for the LEI file, so the check looks at the
    // same month as the rows to be sent. It counts rows of the table, whereas the file's query
    // first folds rows of the same law together.
    const QString janela = condicaoJanelaLei(m, JanelaLei::Planejamento, false, p);
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT A.NATUREZA, COUNT(*) FROM ZOVEV_LEI A WHERE ") + janela
                                 + m.Rodada().FiltraDB(QStringLiteral("A"))
                                 + QStringLiteral(" GROUP BY A.NATUREZA HAVING COUNT(*) > 1 ORDER BY 1"),
                             p);
    // One finding per repeated nature: three laws of nature 06 give a single message with '06' and
    // '3'. Row 0 is passed because the finding concerns the whole file and not one of its rows.
    for (const QList<QVariant>& linha : r.linhas)
        RegistrarAchado(m, Achados(), "LEI.00001",
                        QStringLiteral("Existe mais de uma Lei com essa natureza (") + citado(TextoDoValor(linha.value(0)))
                            + QStringLiteral(") em seus Registros. ") + citado(TextoDoValor(linha.value(1)))
                            + QStringLiteral(" Registros Duplicados, verifique!"),
                        0);
}

// The court's nature number: "05" and "5-" are 5, an empty nature 0.
QString naturezaLei(const QString& natureza)
{
    // The hyphen goes first, because a text such as "5-" would not convert to a number. The
    // padding to two digits lets the empty text convert as well.
    QString n = natureza;
    n.remove(QLatin1Char('-'));
    return QString::number(FormataNumeroZeros(n, 2).toInt());
}

} // namespace

// The order here is the order of the fields in the file, and the names are those that the mapper
// passes to Definir, so a rename must be made in both. The 20 characters of the PDF name are
// repeated as the attachment's maximum length in EscritorLei.
const QList<PacketField>& LayoutLei()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("LEI_EsferaOrigem"), PacketFieldType::String, 1},
                                              {QStringLiteral("LEI_Natureza"), PacketFieldType::Integer},
                                              CampoData("LEI_DataAprovacao"),
                                              {QStringLiteral("LEI_Altera"), PacketFieldType::String, 1},
                                              {QStringLiteral("LEI_NomeArqPDF"), PacketFieldType::String, 20},
                                              CampoData("LEI_DataPublicacao"),
                                              {QStringLiteral("LEI_VeicComunicacao"), PacketFieldType::String, 255}};
    return campos;
}

// Lei_Numero is the law that was altered and Lei_NumeroAltera the law that alters it. Both are 10
// characters wide, the exact length of a number such as 00012/2026.
const QList<PacketField>& LayoutLeiAlterada()
{
    static const QList<PacketField> campos = {{QStringLiteral("Lei_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("Lei_NumeroAltera"), PacketFieldType::String, 10},
                                              {QStringLiteral("Lei_Tipo"), PacketFieldType::String, 1}};
    return campos;
}

// One layout serves two mappers that fill different fields: the type and the altered decree's
// numbers come only from the patrimony load, the credit amount only from the budget query. The PDF
// name has 21 characters, one more than a law's, and exportarPdfDecreto repeats that limit.
const QList<PacketField>& LayoutDecreto()
{
    static const QList<PacketField> campos = {{QStringLiteral("DECR_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              CampoData("DECR_Data"),
                                              {QStringLiteral("DECR_Tipo"), PacketFieldType::String, 1},
                                              {QStringLiteral("DECR_NomeArqPDF"), PacketFieldType::String, 21},
                                              {QStringLiteral("LEI_NumeroDecrAlterado"), PacketFieldType::String, 10},
                                              {QStringLiteral("DECR_NumeroAlterado"), PacketFieldType::String, 10},
                                              CampoData("DECR_DataPublicacao"),
                                              {QStringLiteral("DECR_VeicComunicacao"), PacketFieldType::String, 255},
                                              {QStringLiteral("DECR_AdicionaCreditoOrcamento"), PacketFieldType::String, 1},
                                              CampoValor("DECR_ValorCreditoAdicional")};
    return campos;
}

// The exercise is text while the two decision codes are integers, so the mapper converts the codes
// with inteiro and passes the year as it is.
const QList<PacketField>& LayoutDecretoLegislativo()
{
    static const QList<PacketField> campos = {{QStringLiteral("DECRL_Exercicio"), PacketFieldType::String, 4},
                                              CampoData("DECRL_Data"),
                                              {QStringLiteral("DECRL_DecisaoCamara"), PacketFieldType::Integer},
                                              {QStringLiteral("DECRL_JulgamentoLegislativo"), PacketFieldType::Integer}};
    return campos;
}

// Type and nature are two-character codes; the query cuts them from longer stored texts so that
// they fit.
const QList<PacketField>& LayoutConselhoMunicipal()
{
    static const QList<PacketField> campos = {{QStringLiteral("TCMUNIC_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("CMUNIC_NaturezaCodigo"), PacketFieldType::String, 2},
                                              CampoData("CMUNIC_DataInicio"),
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10}};
    return campos;
}

// The PDF name's 19 characters must agree with the size EscritorDocumentoDiverso passes to
// exportarPdfDocumento. DD_TipoPeriodo is left unset for documents without a recognised period.
const QList<PacketField>& LayoutDocumentoDiverso()
{
    static const QList<PacketField> campos = {{QStringLiteral("DD_Exercicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("DD_MesCompetencia"), PacketFieldType::Integer},
                                              {QStringLiteral("DD_Numero"), PacketFieldType::String, 16},
                                              {QStringLiteral("DD_NomeArqPDF"), PacketFieldType::String, 19},
                                              {QStringLiteral("DD_TipoPeriodo"), PacketFieldType::Integer},
                                              {QStringLiteral("TDD_Codigo"), PacketFieldType::Integer}};
    return campos;
}

// The first three fields identify the document and are filled as in DOCUMENTO_DIVERSO, so that a
// publication can be matched to its document. The PDF name has 20 characters here, not 19, and the
// writer passes the same number when it exports the file.
const QList<PacketField>& LayoutDocumentoDiversoPublicacao()
{
    static const QList<PacketField> campos = {{QStringLiteral("DD_Exercicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("DD_MesCompetencia"), PacketFieldType::Integer},
                                              {QStringLiteral("DD_Numero"), PacketFieldType::String, 16},
                                              {QStringLiteral("LCPUBL_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("DDP_TipoPublicacao"), PacketFieldType::Integer},
                                              CampoData("DDP_DataPublicacao"),
                                              {QStringLiteral("DDP_LocalPublicacao"), PacketFieldType::String, 255},
                                              {QStringLiteral("DDP_NumDiario"), PacketFieldType::String, 10},
                                              {QStringLiteral("DDP_Pagina"), PacketFieldType::Integer},
                                              {QStringLiteral("DDP_PaginaFinal"), PacketFieldType::Integer},
                                              {QStringLiteral("DDP_NomeArqPDF"), PacketFieldType::String, 20}};
    return campos;
}

// Three limits for works and three for purchases; the mapper pairs each one with a column of the
// limit set.
const QList<PacketField>& LayoutProcessoLicitatorioLimites()
{
    static const QList<PacketField> campos = {{QStringLiteral("Lei_Numero"), PacketFieldType::String, 10},
                                              CampoValor("PLICLIM_ObraConvite"),
                                              CampoValor("PLICLIM_ObraTomadaPreco"),
                                              CampoValor("PLICLIM_ObraConcorrencia"),
                                              CampoValor("PLICLIM_ComprasConvite"),
                                              CampoValor("PLICLIM_ComprasTomadaPreco"),
                                              CampoValor("PLICLIM_ComprasConcorrencia")};
    return campos;
}

// ---- LEI ------------------------------------------------------------------------

TEscritorTabela EscritorLei(const TServicosEscrita& modulo)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("LEI"), LayoutLei());
    // The window is settled once from the run and captured by value, so the query and the opening
    // check cannot disagree about it.
    const JanelaLei janela = janelaLei(modulo.Rodada());
    // The inner SELECT DISTINCT finds the laws of the window, and the join fetches one full row
    // for each. IS NOT DISTINCT FROM is used in place of = because it also matches null with null;
    // with =, a law lacking a year or an entity would vanish. The fetched row may itself lie
    // outside the window: if CODIGO 10 was registered in January and CODIGO 15 of the same law in
    // March, March sends the values of row 10.
    definirConsulta(
        e, [janela](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // One row per law of the window, with the values of the law's first row
            // (its lowest CODIGO, whatever its registration date); laws in a fixed
            // order, so the row-numbered PDF names stay the same from run to run.
            return QStringLiteral("SELECT F.EMPRESA, F.CODIGO, F.LEI_NUMERO, F.LEI_ANO AS ANOLEI, "
                                  "SUBSTRING(F.ESFERA FROM 1 FOR 1) AS LEI_ESFERAORIGEM, "
                                  "LPAD(SUBSTRING(F.NATUREZA FROM 1 FOR 2), 2, ' ') AS LEI_NATUREZA, "
                                  "F.DATAAPROVACAO AS LEI_DATAAPROVACAO, F.LEI_ALTERA, F.LEI_DATAPUBLICACAO, "
                                  "F.LEI_VEICCOMUNICACAO, F.NOME_ARQDIGITAL_TCE, F.ID_FX_ARQUIVO "
                                  "FROM (SELECT DISTINCT A.DB, A.EMPRESA, A.LEI_NUMERO, A.LEI_ANO FROM ZOVEV_LEI A WHERE ")
                   + condicaoJanelaLei(m, janela, false, p) + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(") K INNER JOIN ZOVEV_LEI F ON F.CODIGO = (SELECT MIN(G.CODIGO) FROM ZOVEV_LEI G "
                                    "WHERE G.DB IS NOT DISTINCT FROM K.DB AND G.EMPRESA IS NOT DISTINCT FROM K.EMPRESA "
                                    "AND G.LEI_NUMERO IS NOT DISTINCT FROM K.LEI_NUMERO "
                                    "AND G.LEI_ANO IS NOT DISTINCT FROM K.LEI_ANO) "
                                    "AND F.DB IS NOT DISTINCT FROM K.DB AND F.EMPRESA IS NOT DISTINCT FROM K.EMPRESA "
                                    "AND F.LEI_NUMERO IS NOT DISTINCT FROM K.LEI_NUMERO "
                                    "AND F.LEI_ANO IS NOT DISTINCT FROM K.LEI_ANO "
                                    "ORDER BY F.EMPRESA, F.LEI_ANO, F.LEI_NUMERO, F.CODIGO");
        });
    // Only the planning load needs these checks. The hook has to be in place before
    // comAvisoServidorArquivos is called below, since that function wraps whatever hook it finds.
    if (janela == JanelaLei::Planejamento)
        e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
            verificarNaturezasDuplicadas(m);
            // This asks whether the writer's own query returned a row, so it also fires when the
            // window holds laws of other entities only and the run is filtered by entity.
            if (m.Geral().Vazia())
                RegistrarAchado(m, Achados(), "LEI.00002",
                                QStringLiteral("Não existe nenhum cadastro de LEI com natureza \"05\", \"06\" ou \"07\" em "
                                               "seus Registros, verifique!"),
                                0);
        };
    // Wraps the planning hook, if one was set, and adds the notice after the last row.
    comAvisoServidorArquivos(e, "LEI.00007");
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The row number serves both as the position reported in findings and as the counter in
        // the default PDF name. This is why the query needs a fixed order.
        const int linha = m.Geral().RecNo();
        const QString numero = texto(m, "LEI_NUMERO");
        const QString ano = texto(m, "ANOLEI");
        const QString empresa = texto(m, "EMPRESA");
        // Origin 3 governs two things: the dates and the place of publication are checked only for
        // these laws, and the detail fields further down are filled only for them.
        const bool esfera3 = texto(m, "LEI_ESFERAORIGEM") == QLatin1String("3");
        // The file's context outlives the row, so the name of the previous law is cleared before a
        // new one is settled.
        arq.arqPdf.clear();
        if (esfera3) {
            if (EmBranco(texto(m, "LEI_DATAAPROVACAO")))
                RegistrarAchado(m, Achados(), "LEI.00003",
                                QStringLiteral("Data da Aprovação da Lei n.º ") + numero + QStringLiteral(" não informado"),
                                linha);
            if (EmBranco(texto(m, "LEI_DATAPUBLICACAO")))
                RegistrarAchado(m, Achados(), "LEI.00004",
                                QStringLiteral("Data da Publicação da Lei n.º ") + numero + QStringLiteral(" não informado"),
                                linha);
            if (EmBranco(texto(m, "LEI_VEICCOMUNICACAO")))
                RegistrarAchado(m, Achados(), "LEI.00005",
                                QStringLiteral("Veiculo de Comunicação n.º ") + numero + QStringLiteral(" não informado"),
                                linha);
        }
        const QString nomeGuardado = texto(m, "NOME_ARQDIGITAL_TCE");
        // A stored name wins as it stands. Otherwise the name is built from the run and the row:
        // year 2026, month 03 and row 7 give LEI_202603_00007.PDF, which is exactly the 20
        // characters the field allows. The name is needed before the export, because the PDF is
        // saved under it.
        arq.arqPdf = !nomeGuardado.trimmed().isEmpty()
                         ? nomeGuardado
                         : QString(QStringLiteral("LEI_") + rod.anoTexto + rod.mesTexto + QLatin1Char('_')
                                   + ZerosAEsquerdaNumero(5, linha) + QStringLiteral(".PDF"));

        // The PDF of the very row whose values are sent.
        TAnexo anexo = anexoDe("LEI.00006", QStringLiteral("API. Não retornou o pdf da lei n.º ") + numero,
                               QStringLiteral(" Lei n.º ") + numero);
        // A refused name (longer than the 20 characters of LEI_NomeArqPDF, not a plain file
        // name, or another law's PDF of the run) has a code of its own, as the decree's:
        // LEI.00006 is a download the file service did not give.
        anexo.codigoNome = QStringLiteral("LEI.00008");
        anexo.tituloNome = titulo("LEI.00008");
        anexo.nomeArquivo = arq.arqPdf;
        anexo.tamanhoMaximo = 20;
        anexo.tabela = QStringLiteral("ZOVEV_LEI");
        anexo.condicaoChave = QStringLiteral("CODIGO = ? AND EMPRESA = ? AND LEI_ANO = ? AND LEI_NUMERO = ?");
        // The values follow the order of the placeholders in condicaoChave: code, entity, year,
        // number. A change to one line must be made in the other.
        anexo.chave = {m.Geral().Valor(QStringLiteral("CODIGO")), m.Geral().Valor(QStringLiteral("EMPRESA")), ano, numero};
        // Entity, year and number must all be present for the key to count as complete, since a
        // comparison with = finds nothing for a missing part.
        anexo.guarda = !empresa.isEmpty() && !ano.isEmpty() && !numero.isEmpty();
        anexo.idArquivo = m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO"));
        // A refused name (its error recorded) is not sent: no file of the run has it.
        bool nomeRecusado = false;
        // The export runs before the output row is filled because it may refuse the name, and the
        // record must then go out with an empty one.
        ExportarAnexo(m, anexo, &nomeRecusado);
        if (nomeRecusado)
            arq.arqPdf.clear();

        const int r = saida.appendRow();
        Definir(saida, r, "LEI_Numero", numeroAno(numero, ano));
        Definir(saida, r, "LEI_EsferaOrigem", texto(m, "LEI_ESFERAORIGEM"));
        // For the other origins nature, dates and place of publication stay unset, even when the
        // database has values for them. Number, origin, the alteration mark and the PDF name are
        // sent for every law.
        if (esfera3) {
            Definir(saida, r, "LEI_Natureza", inteiro(naturezaLei(texto(m, "LEI_NATUREZA"))));
            Definir(saida, r, "LEI_DataAprovacao", formatado(QStringLiteral("D"), texto(m, "LEI_DATAAPROVACAO"), 10));
            Definir(saida, r, "LEI_DataPublicacao", formatado(QStringLiteral("D"), texto(m, "LEI_DATAPUBLICACAO"), 10));
            Definir(saida, r, "LEI_VeicComunicacao", texto(m, "LEI_VEICCOMUNICACAO"));
        }
        Definir(saida, r, "LEI_Altera", texto(m, "LEI_ALTERA"));
        Definir(saida, r, "LEI_NomeArqPDF", arq.arqPdf);
    };
    return e;
}

// ---- LEI_ALTERADA ---------------------------------------------------------------------

TEscritorTabela EscritorLeiAlterada(const TServicosEscrita& modulo)
{
    // A is the altering law, which the window selects, and B the altered one, found by number and
    // year inside the same partition. If law 30 of 2026 alters law 12 of 2024, the row carries
    // 00012/2024 as Lei_Numero and 00030/2026 as Lei_NumeroAltera. The inner join drops an
    // alteration whose target is not registered.
    TEscritorTabela e = escritorTabela(QStringLiteral("LEI_ALTERADA"), LayoutLeiAlterada());
    // Uses the same three windows as the law file, but passes true for the altered laws, so the
    // planning load covers the whole exercise.
    const JanelaLei janela = janelaLei(modulo.Rodada());
    definirConsulta(
        e, [janela](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The altered law may be of any entity of the partition; a pair is sent once
            // however many laws of that number and year there are.
            return QStringLiteral("SELECT DISTINCT A.EMPRESA, B.LEI_ANO AS ANOLEI, B.LEI_NUMERO, "
                                  "A.LEI_ANO AS ANOLEIALTERA, A.LEI_NUMERO AS LEI_NUMEROALTERA, "
                                  "A.LEI_TIPOALTERA AS LEI_TIPO FROM ZOVEV_LEI A "
                                  "INNER JOIN ZOVEV_LEI B ON B.LEI_NUMERO = A.LEI_NUMEROALT AND B.LEI_ANO = A.LEI_ANOALT "
                                  "AND B.DB IS NOT DISTINCT FROM A.DB WHERE A.LEI_ALTERA = 'S' AND ")
                   + condicaoJanelaLei(m, janela, true, p) + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
        });
    // No findings and no attachment here: every row the query returns becomes one record.
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "Lei_Numero", numeroAno(texto(m, "LEI_NUMERO"), texto(m, "ANOLEI")));
        Definir(saida, r, "Lei_NumeroAltera", numeroAno(texto(m, "LEI_NUMEROALTERA"), texto(m, "ANOLEIALTERA")));
        Definir(saida, r, "Lei_Tipo", texto(m, "LEI_TIPO"));
    };
    return e;
}

// ---- DECRETO -----------------------------------------------------------------------------

namespace {

// The additional-credit movements of the decrees sharing A's DECRETO key (aliases X, Y, Z).
QString movimentosCreditoAdicional(const TContextoRodada& rod, const QString& selecao, const QString& particao)
{
    const TPoliticaAno& politica = rod.Politica();
    // A correlated subquery: it refers to A.DECRETO, so the outer query must call CADDECRETO A.
    // The argument selecao makes it a test of existence or a sum, and particao names the alias
    // that takes the partition filter. Movements without CREDITO or with 'OR' are left out, and so
    // are those whose IE is not 2, 3 or 4. Keeping the conditions in one place makes the S/N mark
    // and the amount follow the same rule.
    return QStringLiteral("SELECT ") + selecao + QStringLiteral(" FROM DESDIS X INNER JOIN DESALD Y ON ")
           + CondicaoJuncao(politica, juncao::FichaDespesa, QStringLiteral("Y"), QStringLiteral("X"))
           + QStringLiteral(" INNER JOIN CADDECRETO Z ON ")
           + CondicaoJuncao(politica, juncao::DecretoAlteracao, QStringLiteral("Y"), QStringLiteral("Z"))
           + QStringLiteral(" WHERE Z.DECRETO = A.DECRETO AND X.CREDITO IS NOT NULL AND X.CREDITO <> 'OR' "
                            "AND Y.IE IN ('2', '3', '4')")
           + rod.FiltraDB(particao);
}

// Selects the decrees behind the month's budget changes. The joins to DESALD and DESDIS repeat a
// decree for each of its movements, and DISTINCT folds them again: a decree with five movements of
// one entity gives one record. Any column added to the SELECT that varies by movement would break
// this.
QString consultaDecretoOrcamento(TServicosEscrita& m, QVariantList& p, const TParametrosAtos& parametros)
{
    // Stays empty when the client's detail level is not "M", and then a decree with any joined
    // movement is taken. At level M, a movement of type '5-' with IE '9' counts only while
    // decretoModalidadeSoCreditos is off; with it on, only types '1-' to '4-' count.
    QString movimentos;
    // At the level of the modality only the movements that change the credits count.
    if (valorCadCli(m, QStringLiteral("ZOVEV_NIVELDETALHA")) == QLatin1String("M"))
        movimentos = parametros.decretoModalidadeSoCreditos
                         ? QStringLiteral(" AND SUBSTRING(B.TIPO_MS FROM 1 FOR 2) IN ('1-', '2-', '3-', '4-')")
                         : QStringLiteral(" AND ((SUBSTRING(B.TIPO_MS FROM 1 FOR 2) IN ('1-', '2-', '3-', '4-', '9-', '10')) "
                                          "OR (SUBSTRING(B.TIPO_MS FROM 1 FOR 2) IN ('5-', '6-') AND B.IE = '9') "
                                          "OR (SUBSTRING(B.TIPO_MS FROM 1 FOR 2) IN ('7-', '8-') AND B.IE = '7'))");
    // The window holds the only placeholders of this query, so p needs nothing else. A new bound
    // condition would have to be added to p in the order of its place in the text.
    const QString janela = noMesDoExercicio(m, QStringLiteral("A.DTLAN"), p);
    // Without the court-module decree the place of publication is the budget parameters'.
    const bool semDecretoDoModulo = parametros.pdfDecretoMensal == TPdfDecretoMensal::SemDecretoDoModulo;
    // The linked row's key, name and PDF only where they name the decree's file: by number
    // and law they are looked up per record, and two court-module rows linked to one decree
    // (two entities' rows, say) would otherwise make it two records with its amount twice.
    // Where they do, the key is the lowest of the linked rows that share the record's name,
    // identifier and place of publication, so such rows still make one record.
    const bool semPdfDoVinculado = parametros.pdfDecretoMensal != TPdfDecretoMensal::DecretoVinculado;
    // Cut to 255 characters, the width of DECR_VeicComunicacao. The expression refers to P, the
    // one-row table of budget parameters joined at the end of the query.
    const QString localParametros = QStringLiteral("CAST(SUBSTRING(P.LOCAL_PUBLICACAO FROM 1 FOR 255) AS VARCHAR(255))");
    // ORDER BY goes by position: 9 is the decree's date, then number, entity and linked key. Both
    // forms of the PDF part supply three columns, real or typed nulls, so the positions and the
    // aliases read by the mapper hold in either case. P is a left join on 1 = 1 over FIRST 1: it
    // multiplies no row, and decrees survive when the partition has no budget parameters. The sum
    // is null without movements, hence the COALESCE to 0.
    return QStringLiteral("SELECT DISTINCT C.EMPRESA, A.DECRETONUM AS DECR_NUMERO, "
                          "EXTRACT(YEAR FROM A.DTLAN) AS ANODECRETO, ")
           + (semPdfDoVinculado ? QStringLiteral("CAST(NULL AS INTEGER) AS CODIGO_DECRETO, "
                                                 "CAST(NULL AS INTEGER) AS ID_FX_ARQUIVO, "
                                                 "CAST(NULL AS VARCHAR(21)) AS NOME_ARQDIGITAL_TCE, ")
                                : QStringLiteral("(SELECT MIN(E.CODIGO) FROM ZOVEV_DECRETO E WHERE E.DECRETO = A.DECRETO "
                                                 "AND E.DB = A.DB "
                                                 "AND E.NOME_ARQDIGITAL_TCE IS NOT DISTINCT FROM D.NOME_ARQDIGITAL_TCE "
                                                 "AND E.ID_FX_ARQUIVO IS NOT DISTINCT FROM D.ID_FX_ARQUIVO "
                                                 "AND E.DECR_VEICCOMUNICACAO IS NOT DISTINCT FROM D.DECR_VEICCOMUNICACAO) "
                                                 "AS CODIGO_DECRETO, D.ID_FX_ARQUIVO, D.NOME_ARQDIGITAL_TCE, "))
           + QStringLiteral("COALESCE(A.LEI, P.LEI) AS LEI_NUMERO, "
                            "COALESCE(EXTRACT(YEAR FROM A.DTLEI), EXTRACT(YEAR FROM P.DTLEI)) AS ANOLEI, "
                            "A.DTLAN AS DECR_DATA, A.DTLAN AS DTPUBLICACAO, ")
           + (semDecretoDoModulo ? localParametros
                                 : QStringLiteral("COALESCE(D.DECR_VEICCOMUNICACAO, ") + localParametros + QLatin1Char(')'))
           + QStringLiteral(" AS DECR_VEICCOMUNICACAO, "
                            "CASE WHEN EXISTS(")
           + movimentosCreditoAdicional(m.Rodada(), QStringLiteral("1"), QStringLiteral("X"))
           + QStringLiteral(") THEN 'S' ELSE 'N' END AS DECR_ADICIONACREDITOORCAMENTO, "
                            "CAST(COALESCE((")
           + movimentosCreditoAdicional(m.Rodada(), QStringLiteral("SUM(Y.VALOR)"), QStringLiteral("Y"))
           + QStringLiteral("), 0) AS NUMERIC(14, 2)) AS DECR_VALORCREDITOADICIONAL "
                            "FROM CADDECRETO A INNER JOIN DESALD B ON ")
           + CondicaoJuncao(m.Politica(), juncao::DecretoAlteracao, QStringLiteral("B"), QStringLiteral("A"))
           + QStringLiteral(" INNER JOIN DESDIS C ON ")
           + CondicaoJuncao(m.Politica(), juncao::FichaDespesa, QStringLiteral("B"), QStringLiteral("C"))
           + (semDecretoDoModulo ? QString()
                                 : QStringLiteral(" LEFT JOIN ZOVEV_DECRETO D ON D.DECRETO = A.DECRETO AND D.DB = A.DB"))
           // the budget parameters of the partition: the budget law and the place of publication
           + QStringLiteral(" LEFT JOIN (SELECT FIRST 1 Q.LEI, Q.DTLEI, Q.LOCAL_PUBLICACAO FROM PARAMORC Q")
           + m.Rodada().FiltraDB(QStringLiteral("Q"), QStringLiteral("WHERE"))
           + QStringLiteral(" ORDER BY Q.PK_PARAMORC) P ON 1 = 1 WHERE ") + janela + movimentos
           + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 9, 2, 1, 4");
}

// Reads the court-module decrees directly, without the budget tables. The registration date
// selects the month, while the decree's own date only orders the rows; CODIGO settles ties so that
// the order is repeatable. The aliases shared with the budget query let both mappers use the same
// checks and PDF export.
QString consultaDecretoPatrimonio(const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p)
{
    return QStringLiteral("SELECT A.CODIGO, A.EMPRESA, A.DECR_NUMERO, A.DECR_ANO AS ANODECRETO, A.LEI_NUMERO, "
                          "A.LEI_ANO AS ANOLEI, A.DECR_DATA, A.DECR_DATAPUBLICACAO AS DTPUBLICACAO, "
                          "A.DECR_VEICCOMUNICACAO, A.DECR_ALTERA, A.DECR_TIPO, A.LEI_NUMEROALT AS LEI_NUMERO_ALT, "
                          "A.LEI_ANOALT AS ANOLEI_ALT, A.DECR_NUMEROALT AS DECR_NUMERO_ALT, "
                          "A.DECR_ANOALT AS ANODECRETO_ALT, A.NOME_ARQDIGITAL_TCE, A.ID_FX_ARQUIVO "
                          "FROM ZOVEV_DECRETO A WHERE ")
           + noMesDoExercicio(m, QStringLiteral("A.DECR_DATACADASTRO"), p) + rod.FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" ORDER BY A.DECR_DATA, A.CODIGO");
}

// The decree's PDF from the court-module decree row, by its key (CODIGO, or the row's
// own key when `colunaChave` names it) and its file-service identifier. The name the
// record carries: `nome`, or empty when the name was refused, since no file of the run
// has it: longer than the 21 characters of DECR_NomeArqPDF (a cut name would name a file
// the folder does not hold), not a plain file name, or another decree's PDF of the run.
// Every load and layout year refuses it alike, under DECRETO.00004 (the layout's
// DECRETO.00002 is a download the file service did not give).
QString exportarPdfDecreto(TServicosEscrita& m, const QString& nome, const QVariant& codigo, const QVariant& idArquivo,
                           const QString& colunaChave = QStringLiteral("CODIGO"))
{
    const QString numero = texto(m, "DECR_NUMERO");
    // The messages take the decree's number from the current row, so this function has to be
    // called while that row is still the open one.
    TAnexo anexo = anexoDe("DECRETO.00002", QStringLiteral("API. Não retornou o pdf do decreto n.º ") + numero,
                           QStringLiteral(" Decreto n.º ") + numero);
    // A refused name is reported under a code apart from a failed download, because the remedy
    // differs: one is corrected in the decree's record, the other in the integration settings.
    anexo.codigoNome = QStringLiteral("DECRETO.00004");
    anexo.tituloNome = titulo("DECRETO.00004");
    anexo.nomeArquivo = nome;
    // The default name fits exactly: DECR_202603_00012.PDF has 21 characters.
    anexo.tamanhoMaximo = 21;
    anexo.tabela = QStringLiteral("ZOVEV_DECRETO");
    // The column must match the kind of key in codigo: CODIGO for a linked or patrimony decree,
    // PK_ZOVEV_DECRETO for a row found by number and law.
    anexo.condicaoChave = colunaChave + QStringLiteral(" = ?");
    anexo.chave = {codigo};
    // A null key identifies no row of the table, so the guard is lowered for it.
    anexo.guarda = !codigo.isNull();
    anexo.idArquivo = idArquivo;
    bool nomeRecusado = false;
    ExportarAnexo(m, anexo, &nomeRecusado);
    return nomeRecusado ? QString() : nome;
}

// Shorter form for rows that bring the identifier themselves. The open query must have an
// ID_FX_ARQUIVO column; the lookup by number and law does not use this form, because its
// identifier comes from a separate query.
QString exportarPdfDecreto(TServicosEscrita& m, const QString& nome, const QVariant& codigo)
{
    return exportarPdfDecreto(m, nome, codigo, m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO")));
}

// A monthly decree's name and PDF from the first court-module decree row of its number and
// year and its law's (the four compared as the texts they are, none of them empty): the
// row's name, when it has one, replaces the default `padrao`, and the row's PDF goes beside
// the files under the name the record carries.
void nomeEPdfDoDecretoPorNumeroELei(TServicosEscrita& m, const QString& padrao)
{
    // The default is set first, so each early return below leaves a name in the context and not
    // the previous decree's.
    m.Arquivo().arqPdf = padrao;
    const QVariantList chave = {texto(m, "DECR_NUMERO"), texto(m, "ANODECRETO"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI")};
    // With any of the four parts blank the lookup is skipped. For example, a decree without a law
    // keeps the default name and no PDF is looked for.
    for (const QVariant& v : chave)
        if (v.toString().trimmed().isEmpty())
            return;
    // The four values are bound in the order of chave. Several rows may share number, year and
    // law; ordering by the primary key makes FIRST 1 pick the same one in every run.
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 PK_ZOVEV_DECRETO, NOME_ARQDIGITAL_TCE, ID_FX_ARQUIVO FROM ZOVEV_DECRETO "
                       "WHERE DECR_NUMERO = ? AND DECR_ANO = ? AND LEI_NUMERO = ? AND LEI_ANO = ?")
            + m.Rodada().FiltraDB(QStringLiteral("ZOVEV_DECRETO")) + QStringLiteral(" ORDER BY PK_ZOVEV_DECRETO"),
        chave);
    if (r.linhas.isEmpty())
        return;
    const QList<QVariant>& linha = r.linhas.first();
    // A null name becomes an empty text and a blank one is ignored, so in both cases the default
    // set above stays.
    const QString nome = linha.value(1).isNull() ? QString() : TextoDoValor(linha.value(1));
    if (!nome.trimmed().isEmpty())
        m.Arquivo().arqPdf = nome;
    // The PDF goes under the name the record carries, its own or the default one, so that the
    // record never names a file that is not there; a row without PDF writes nothing (ExportarAnexo).
    m.Arquivo().arqPdf
        = exportarPdfDecreto(m, m.Arquivo().arqPdf, linha.value(0), linha.value(2), QStringLiteral("PK_ZOVEV_DECRETO"));
}

// Records the missing place of publication but does not stop the row, which is still written with
// the field empty. Both decree mappers call it.
void verificarVeiculoDecreto(TServicosEscrita& m)
{
    if (EmBranco(texto(m, "DECR_VEICCOMUNICACAO")))
        RegistrarAchado(m, Achados(), "DECRETO.00001",
                        QStringLiteral("O conteúdo do campo \"DECR_VeicComunicacao\" (\"\") é obrigatório e deve estar "
                                       "preenchido com um valor válido"),
                        m.Geral().RecNo());
}

// Fills a record from the budget query. The law number and the PDF name are settled first and left
// in the file's context, then the output row is added from there. The PDF comes before the row
// because a refused name must reach the record as empty.
void mapearDecretoOrcamento(TServicosEscrita& m, DataPacket& saida, const TParametrosAtos& parametros)
{
    const QString numero = texto(m, "DECR_NUMERO");
    // The record carries the number VerificarLei returns, not the raw column; the arguments are
    // the number, year and entity of the open row.
    m.Arquivo().leiNumero = m.VerificarLei(QStringLiteral("ORCAMENTO"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                           texto(m, "EMPRESA"), QString(), true);
    // Chooses where the PDF and its name come from. With number and law as the rule, the default
    // name counts rows; with a linked decree, it uses the decree's number. For the 3rd row holding
    // decree 12 in March 2026, the first gives DECR_202603_00003.PDF and the second
    // DECR_202603_00012.PDF.
    if (parametros.pdfDecretoMensal == TPdfDecretoMensal::NumeroEAnoDoDecretoEDaLei) {
        nomeEPdfDoDecretoPorNumeroELei(m, QStringLiteral("DECR_") + m.Rodada().anoTexto + m.Rodada().mesTexto + QLatin1Char('_')
                                              + ZerosAEsquerdaNumero(5, m.Geral().RecNo()) + QStringLiteral(".PDF"));
    } else if (parametros.pdfDecretoMensal == TPdfDecretoMensal::DecretoVinculado
               && m.Geral().Valor(QStringLiteral("CODIGO_DECRETO")).isNull()) {
        // No court-module row linked to the decree (one typed by hand): the row of its number
        // and law, as far as one matches, names it and gives its PDF.
        nomeEPdfDoDecretoPorNumeroELei(m, QStringLiteral("DECR_") + m.Rodada().anoTexto + m.Rodada().mesTexto
                                              + QLatin1Char('_') + ZerosAEsquerda(numero, 5) + QStringLiteral(".PDF"));
    } else if (parametros.pdfDecretoMensal == TPdfDecretoMensal::SemDecretoDoModulo) {
        // In this mode the name is built and sent but no export is called, since the query brings
        // no court-module row.
        m.Arquivo().arqPdf = QStringLiteral("DECR_") + m.Rodada().anoTexto + m.Rodada().mesTexto + QLatin1Char('_')
                             + ZerosAEsquerdaNumero(5, m.Geral().RecNo()) + QStringLiteral(".PDF");
    } else {
        // The linked row exists here: its stored name is used or, when that is blank, one built
        // from the decree's number. The export then has the last word, as it returns an empty text
        // for a refused name.
        const QString nomeGuardado = texto(m, "NOME_ARQDIGITAL_TCE");
        m.Arquivo().arqPdf = !nomeGuardado.trimmed().isEmpty()
                                 ? nomeGuardado
                                 : QString(QStringLiteral("DECR_") + m.Rodada().anoTexto + m.Rodada().mesTexto
                                           + QLatin1Char('_') + ZerosAEsquerda(numero, 5) + QStringLiteral(".PDF"));
        m.Arquivo().arqPdf = exportarPdfDecreto(m, m.Arquivo().arqPdf, m.Geral().Valor(QStringLiteral("CODIGO_DECRETO")));
    }
    verificarVeiculoDecreto(m);

    // The mark comes from the EXISTS in the query, so the amount is written only when at least one
    // additional-credit movement was found. With 'N' the amount field stays unset and does not
    // become zero.
    const bool adicional = texto(m, "DECR_ADICIONACREDITOORCAMENTO") == QLatin1String("S");
    const int r = saida.appendRow();
    Definir(saida, r, "DECR_Numero", numeroAno(numero, texto(m, "ANODECRETO")));
    Definir(saida, r, "LEI_Numero", m.Arquivo().leiNumero);
    Definir(saida, r, "DECR_Data", formatado(QStringLiteral("D"), texto(m, "DECR_DATA"), 10));
    Definir(saida, r, "DECR_NomeArqPDF", m.Arquivo().arqPdf);
    Definir(saida, r, "DECR_DataPublicacao", formatado(QStringLiteral("D"), texto(m, "DTPUBLICACAO"), 10));
    Definir(saida, r, "DECR_VeicComunicacao", texto(m, "DECR_VEICCOMUNICACAO"));
    Definir(saida, r, "DECR_AdicionaCreditoOrcamento", texto(m, "DECR_ADICIONACREDITOORCAMENTO"));
    if (adicional)
        Definir(saida, r, "DECR_ValorCreditoAdicional",
                formatado(QStringLiteral("V"), texto(m, "DECR_VALORCREDITOADICIONAL"), 2));
}

// Fills a record straight from the court module's row. Unlike the budget mapper, it takes the
// law's number as stored, without VerificarLei, and it invents no PDF name: a decree without a
// stored name is sent without one.
void mapearDecretoPatrimonio(const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida)
{
    verificarVeiculoDecreto(m);
    const int r = saida.appendRow();
    // Differs from numeroAno in padding the year too, to four digits, so number 12 of 2026 gives
    // 00012/2026 and the text keeps a length of 10 when the year is shorter.
    auto numeroAnoCompleto = [&m, &rod, &arq](const char* numero, const char* ano) -> QString {
        return ZerosAEsquerda(texto(m, numero).trimmed(), 5) + QLatin1Char('/') + ZerosAEsquerda(texto(m, ano).trimmed(), 4);
    };
    Definir(saida, r, "DECR_Numero", numeroAnoCompleto("DECR_NUMERO", "ANODECRETO"));
    Definir(saida, r, "LEI_Numero", numeroAnoCompleto("LEI_NUMERO", "ANOLEI"));
    Definir(saida, r, "DECR_Data", formatado(QStringLiteral("D"), texto(m, "DECR_DATA"), 10));
    Definir(saida, r, "DECR_Tipo", texto(m, "DECR_TIPO"));
    // The altered decree and its law are sent only when the row is marked 'S'. Values left in
    // those columns by an unmarked decree are ignored.
    if (texto(m, "DECR_ALTERA") == QLatin1String("S")) {
        Definir(saida, r, "LEI_NumeroDecrAlterado", numeroAnoCompleto("LEI_NUMERO_ALT", "ANOLEI_ALT"));
        Definir(saida, r, "DECR_NumeroAlterado", numeroAnoCompleto("DECR_NUMERO_ALT", "ANODECRETO_ALT"));
    }
    Definir(saida, r, "DECR_DataPublicacao", formatado(QStringLiteral("D"), texto(m, "DTPUBLICACAO"), 10));
    Definir(saida, r, "DECR_VeicComunicacao", texto(m, "DECR_VEICCOMUNICACAO"));
    // Fixed at 'N' for this load, and the credit amount is accordingly left unset; the query reads
    // no budget movements.
    Definir(saida, r, "DECR_AdicionaCreditoOrcamento", QStringLiteral("N"));
    // The PDF under the name the file carries; a longer stored name is refused
    // (DECRETO.00004), and then the record carries none.
    Definir(saida, r, "DECR_NomeArqPDF",
            exportarPdfDecreto(m, texto(m, "NOME_ARQDIGITAL_TCE"), m.Geral().Valor(QStringLiteral("CODIGO"))));
}

} // namespace

// Chooses one of two query and mapper pairs by the load type. The pairs must not be mixed, since
// each mapper reads aliases that only its own query supplies, such as CODIGO_DECRETO for the
// budget and DECR_ALTERA for the patrimony. The lambdas copy the parameters, because they run
// after this function has returned.
TEscritorTabela EscritorDecreto(const TContextoRodada& rodada, const TParametrosAtos& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("DECRETO"), LayoutDecreto());
    const bool patrimonio = rodada.tipoCarga == TiposCarga::Patrimonio;
    if (patrimonio)
        definirConsulta(e, consultaDecretoPatrimonio);
    else
        definirConsulta(e,
                        [parametros](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                     QVariantList& p) -> QString { return consultaDecretoOrcamento(m, p, parametros); });
    if (patrimonio)
        e.mapear = mapearDecretoPatrimonio;
    else
        e.mapear = [parametros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
            mapearDecretoOrcamento(m, saida, parametros);
        };
    // Applies to both loads, as both may fetch PDFs from the file service.
    comAvisoServidorArquivos(e, "DECRETO.00003");
    return e;
}

// ---- DECRETO_LEGISLATIVO -----------------------------------------------------------------------

TEscritorTabela EscritorDecretoLegislativo(const TServicosEscrita&)
{
    // Nothing is bound, so the plain sql member is enough here. The partition filter is asked for
    // with WHERE because no other condition precedes it, and the primary key makes the order
    // complete when year and date coincide.
    TEscritorTabela e = escritorTabela(QStringLiteral("DECRETO_LEGISLATIVO"), LayoutDecretoLegislativo());
    // Every legislative decree of the entity, whatever its year.
    e.sql = [](const TContextoRodada& rod, const TContextoArquivo& arq) -> QString {
        return QStringLiteral("SELECT TE.ENTIDADE AS EMPRESA, TE.ANO, TE.DATA, TE.COD_DECISAO, TE.COD_JULGAMENTO "
                              "FROM ZOVEV_DECRETO_LEGISLATIVO TE")
               + rod.FiltraDB(QStringLiteral("TE"), QStringLiteral("WHERE"))
               + QStringLiteral(" ORDER BY TE.ANO, TE.DATA, TE.PK_ZOVEV_DECRETO_LEGISLATIVO");
    };
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "DECRL_Exercicio", texto(m, "ANO"));
        Definir(saida, r, "DECRL_Data", formatado(QStringLiteral("D"), texto(m, "DATA"), 10));
        // The codes go through inteiro because the layout declares them as integers; an empty code
        // is sent as 0.
        Definir(saida, r, "DECRL_DecisaoCamara", inteiro(texto(m, "COD_DECISAO")));
        Definir(saida, r, "DECRL_JulgamentoLegislativo", inteiro(texto(m, "COD_JULGAMENTO")));
    };
    return e;
}

// ---- CONSELHO_MUNICIPAL ---------------------------------------------------------------------------

TEscritorTabela EscritorConselhoMunicipal(const TServicosEscrita&)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("CONSELHO_MUNICIPAL"), LayoutConselhoMunicipal());
    // The start date selects the month, so a council appears only in the load of the month in
    // which it began. The join to TABEMPRESA adds no column but drops a council whose entity is
    // not registered in the same partition; IS NOT DISTINCT FROM lets null partitions match.
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The entity of the council's own partition: one row per council.
            return QStringLiteral("SELECT A.EMPRESA, SUBSTRING(A.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, "
                                  "SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO, "
                                  "A.DATAINICIO AS CMUNIC_DATAINICIO, A.LEI_NUMERO, A.ANOLEI "
                                  "FROM ZOVEV_CONSMUNIC A INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA "
                                  "AND T.DB IS NOT DISTINCT FROM A.DB WHERE ")
                   + noMesDoExercicio(m, QStringLiteral("A.DATAINICIO"), p) + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(" ORDER BY A.DATAINICIO, A.CODIGO");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The law that created the council is resolved before the row is added, and the number
        // returned is the one sent.
        arq.leiNumero = m.VerificarLei(QStringLiteral("CONSELHO"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                       texto(m, "EMPRESA"), QString(), true);
        const int r = saida.appendRow();
        Definir(saida, r, "TCMUNIC_Codigo", texto(m, "TCMUNIC_CODIGO"));
        Definir(saida, r, "CMUNIC_NaturezaCodigo", texto(m, "CMUNIC_NATUREZACODIGO"));
        Definir(saida, r, "CMUNIC_DataInicio", formatado(QStringLiteral("D"), texto(m, "CMUNIC_DATAINICIO"), 10));
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
    };
    return e;
}

// ---- DOCUMENTO_DIVERSO -------------------------------------------------------------------------------

namespace {

// A document's PDF (first or publication BLOB and identifier of the same row).
void exportarPdfDocumento(TServicosEscrita& m, const char* codigoErro, const QString& nome, int tamanho,
                          const QString& colunaBlob, const char* colunaId)
{
    // Shared by the document file and the publication file, which keep their PDFs in different
    // columns of the same row. The caller must pass a BLOB column, identifier column and size that
    // belong together: ARQDIGITAL with ID_FX_ARQUIVO1 and 19, ARQDIGITAL2 with ID_FX_ARQUIVO2 and
    // 20.
    const QString numero = texto(m, "DD_NUMERO");
    TAnexo anexo = anexoDe(codigoErro, QStringLiteral("API. Não retornou o pdf do documento n.º ") + numero,
                           QStringLiteral(" Documento n.º ") + numero);
    anexo.textoFalha = QStringLiteral("API. Falha ao recuperar o pdf do documento: \"%1\"!");
    anexo.nomeArquivo = nome;
    anexo.tamanhoMaximo = tamanho;
    anexo.tabela = QStringLiteral("ZOVEV_DOCDIVERSOS");
    anexo.colunaBlob = colunaBlob;
    anexo.condicaoChave = QStringLiteral("CODIGO = ?");
    // CODIGO is read from the open row, so both document queries select it although no output
    // field uses it.
    anexo.chave = {m.Geral().Valor(QStringLiteral("CODIGO"))};
    anexo.idArquivo = m.Geral().Valor(QString::fromLatin1(colunaId));
    ExportarAnexo(m, anexo);
}

} // namespace

TEscritorTabela EscritorDocumentoDiverso(const TContextoRodada& rodada, const TParametrosAtos& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("DOCUMENTO_DIVERSO"), LayoutDocumentoDiverso());
    // Every entity's documents of the load.
    e.filtroEntidade = false;
    // Copied to a local so that the lambda captures one flag by value and not a reference to the
    // parameters, which may be gone when the query runs.
    const bool decretoDoExercicio = parametros.documentoDecretoLegislativoDoExercicio;
    definirConsulta(
        e, [decretoDoExercicio](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            // TIPO = ? comes first in the SQL, so its value must go into p before any value of the
            // period. The documents are matched by the load type's own text.
            p << rod.tipoCarga;
            QString periodo;
            // These two loads take the whole year: with 2026, every document of the load whose
            // exercise is 2026, whatever its month.
            if (rod.tipoCarga == TiposCarga::CargaInicial || rod.tipoCarga == TiposCarga::EspecialGoverno) {
                p << rod.anoTexto;
                periodo = QStringLiteral(" AND DD_EXERCICIO = ?");
            } else if (rod.tipoCarga == TiposCarga::DecretoLegislativo && !decretoDoExercicio) {
                // With the parameter off, legislative decrees are chosen by month alone, so a
                // document of March 2025 also enters the load of March 2026.
                periodo = QStringLiteral(" AND ") + competenciaDoMes(rod, p);
            } else {
                // The month's two values go into p before the year, following the order of the
                // conditions in the text. For March 2026 p holds the load type, "3", "03" and
                // "2026". Each step is a statement of its own, so the order does not depend on how
                // an expression is evaluated.
                periodo = QStringLiteral(" AND ") + competenciaDoMes(rod, p);
                p << rod.anoTexto;
                periodo += QStringLiteral(" AND DD_EXERCICIO = ?");
            }
            return QStringLiteral("SELECT DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, TDD_CODIGO, DD_NOMEARQPDF, "
                                  "TIPO_PERIODO, NRO_PERIODO, CODIGO, ID_FX_ARQUIVO1 FROM ZOVEV_DOCDIVERSOS "
                                  "WHERE TIPO = ?")
                   + periodo + rod.FiltraDB(QStringLiteral("ZOVEV_DOCDIVERSOS")) + QStringLiteral(" ORDER BY CODIGO");
        });
    comAvisoServidorArquivos(e, "DOCUMENTO_DIVERSO.00002");
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString tipoPeriodo = texto(m, "TIPO_PERIODO").trimmed();
        const QString nome = texto(m, "DD_NOMEARQPDF");
        const int r = saida.appendRow();
        Definir(saida, r, "DD_Exercicio", texto(m, "DD_EXERCICIO"));
        // The period columns are in the query for this call: for the period documents the number
        // sent is NRO_PERIODO and not the month.
        Definir(saida, r, "DD_MesCompetencia", inteiro(competenciaDocumento(m)));
        Definir(saida, r, "DD_Numero", texto(m, "DD_NUMERO"));
        Definir(saida, r, "DD_NomeArqPDF", nome);
        // "Qua" gives 1 and "Sem" gives 2, compared exactly, including capitals. For any other
        // text the field is left unset.
        if (tipoPeriodo == QLatin1String("Qua"))
            Definir(saida, r, "DD_TipoPeriodo", 1);
        else if (tipoPeriodo == QLatin1String("Sem"))
            Definir(saida, r, "DD_TipoPeriodo", 2);
        Definir(saida, r, "TDD_Codigo", inteiro(texto(m, "TDD_CODIGO")));
        // Uses the same name that the record has just received, so that the saved PDF and the
        // record agree.
        exportarPdfDocumento(m, "DOCUMENTO_DIVERSO.00001", nome, 19, QStringLiteral("ARQDIGITAL"), "ID_FX_ARQUIVO1");
    };
    return e;
}

// ---- DOCUMENTO_DIVERSO_PUBLICACAO ------------------------------------------------------------------------

TEscritorTabela EscritorDocumentoDiversoPublicacao(const TContextoRodada& rodada, const TParametrosAtos& parametros)
{
    TEscritorTabela e
        = escritorTabela(QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO"), LayoutDocumentoDiversoPublicacao(), false);
    // The parameter decides about local code 0. With it on, only a null code means that there is
    // no publication; with it off, null and 0 are both left out. The text has no placeholder, so
    // it can stand between the bound conditions without disturbing p.
    const QString comPublicacao = parametros.publicacaoLocalZero ? QStringLiteral("LCPUBL_CODIGO IS NOT NULL")
                                                                 : QStringLiteral("COALESCE(LCPUBL_CODIGO, 0) <> 0");
    const bool pelaDataPublic = parametros.publicacaoPelaDataPublic;
    definirConsulta(
        e, [comPublicacao, pelaDataPublic](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            // The values go in as the SQL asks for them: load type, the two forms of the month,
            // then the year. The month's condition is built here, between the two other additions,
            // and only placed in the text later.
            p << rod.tipoCarga;
            // The month in both forms the documents screen may store, as the document file takes it:
            // a publication of a document stored "03" is not left out of March's file while its
            // document is sent (the record's integer month is 3 either way).
            const QString competencia = competenciaDoMes(rod, p);
            p << rod.anoTexto;
            // DDP_DATAPUBLIC is selected only when the year uses it. The mapper tests the same
            // flag before reading it, so the two uses must stay together.
            return QStringLiteral("SELECT DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, LCPUBL_CODIGO, DDP_LOCALPUBLICACAO, ")
                   + (pelaDataPublic ? QStringLiteral("DDP_DATAPUBLIC, ") : QString())
                   + QStringLiteral("DDP_DATAPUBLICACAO, DDP_TIPOPUBLICACAO, DDP_NUMDIARIO, DDP_PAGINA, "
                                    "DDP_NOMEARQPDF, TDD_CODIGO, TIPO_PERIODO, NRO_PERIODO, CODIGO, ID_FX_ARQUIVO2 "
                                    "FROM ZOVEV_DOCDIVERSOS WHERE TIPO = ? AND ")
                   + comPublicacao + QStringLiteral(" AND ") + competencia + QStringLiteral(" AND DD_EXERCICIO = ?")
                   + rod.FiltraDB(QStringLiteral("ZOVEV_DOCDIVERSOS")) + QStringLiteral(" ORDER BY CODIGO");
        });
    comAvisoServidorArquivos(e, "DOCUMENTO_DIVERSO_PUBLICACAO.00002");
    e.mapear = [pelaDataPublic](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString local = texto(m, "LCPUBL_CODIGO").trimmed();
        const QString nome = texto(m, "DDP_NOMEARQPDF");
        const QString dataPublic = pelaDataPublic ? texto(m, "DDP_DATAPUBLIC") : QString();
        // The preferred date wins only when it is filled in. With DDP_DATAPUBLIC blank and
        // DDP_DATAPUBLICACAO on 10 March, the 10th is sent; with the flag off the first is not
        // looked at.
        const QString data = !dataPublic.trimmed().isEmpty() ? dataPublic : texto(m, "DDP_DATAPUBLICACAO");
        const int r = saida.appendRow();
        Definir(saida, r, "DD_Exercicio", texto(m, "DD_EXERCICIO"));
        Definir(saida, r, "DD_MesCompetencia", inteiro(competenciaDocumento(m)));
        Definir(saida, r, "DD_Numero", texto(m, "DD_NUMERO"));
        Definir(saida, r, "LCPUBL_Codigo", inteiro(local));
        Definir(saida, r, "DDP_TipoPublicacao", inteiro(texto(m, "DDP_TIPOPUBLICACAO")));
        // Without either date the field is left unset and no empty text is formatted.
        if (!data.trimmed().isEmpty())
            Definir(saida, r, "DDP_DataPublicacao", formatado(QStringLiteral("D"), data, 10));
        Definir(saida, r, "DDP_LocalPublicacao", texto(m, "DDP_LOCALPUBLICACAO"));
        // The gazette's number and pages belong to a publication in the official gazette.
        if (local == QLatin1String("3")) {
            Definir(saida, r, "DDP_NumDiario", texto(m, "DDP_NUMDIARIO"));
            Definir(saida, r, "DDP_Pagina", inteiro(texto(m, "DDP_PAGINA")));
            Definir(saida, r, "DDP_PaginaFinal", inteiro(texto(m, "DDP_PAGINA")));
        }
        Definir(saida, r, "DDP_NomeArqPDF", nome);
        // The second PDF of the document's row, saved under the publication's own name; the
        // document's PDF belongs to the other file.
        exportarPdfDocumento(m, "DOCUMENTO_DIVERSO_PUBLICACAO.00001", nome, 20, QStringLiteral("ARQDIGITAL2"),
                             "ID_FX_ARQUIVO2");
    };
    return e;
}

// ---- PROCESSO_LICITATORIO_LIMITES ---------------------------------------------------------------------------

TEscritorTabela EscritorProcessoLicitatorioLimites(const TServicosEscrita&)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PROCESSO_LICITATORIO_LIMITES"), LayoutProcessoLicitatorioLimites());
    // Yields at most one row. The order takes the highest law year first, then the latest
    // approval, with undated laws last, then the number and the code: between a law of 2024 and
    // one of 2025, that of 2025 is used. The inner join leaves out laws that name no limit set.
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The latest law of the run's entity that adopts a limit set.
            const QString entidade = daEntidade(m, QStringLiteral("A.EMPRESA"), p);
            // The partition filter lands in the join's ON clause, which for an inner join
            // restricts the rows as a WHERE would. WHERE 1 = 1 is there so that the entity's
            // condition, which starts with AND or is empty, can follow in both cases.
            return QStringLiteral("SELECT FIRST 1 A.EMPRESA, A.LEI_NUMERO, A.LEI_ANO AS ANOLEI, L.CNVOBR, L.TMDOBR, "
                                  "L.CNCOBR, L.CNVCOM, L.TMDCOM, L.CNCCOM FROM ZOVEV_LEI A "
                                  "INNER JOIN LIMLIC L ON L.COD = A.LIMLIC_COD")
                   + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" WHERE 1 = 1") + entidade
                   + QStringLiteral(" ORDER BY A.LEI_ANO DESC, A.DATAAPROVACAO DESC NULLS LAST, A.LEI_NUMERO DESC, "
                                    "A.CODIGO DESC");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.leiNumero = m.VerificarLei(QStringLiteral("LEI"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                       texto(m, "EMPRESA"), QString(), true);
        const int r = saida.appendRow();
        Definir(saida, r, "Lei_Numero", arq.leiNumero);
        // Each limit of the law's limit set, in the column that keeps it.
        static const QPair<const char*, const char*> limites[]
            = {{"PLICLIM_ObraConvite", "CNVOBR"},        {"PLICLIM_ObraTomadaPreco", "TMDOBR"},
               {"PLICLIM_ObraConcorrencia", "CNCOBR"},   {"PLICLIM_ComprasConvite", "CNVCOM"},
               {"PLICLIM_ComprasTomadaPreco", "TMDCOM"}, {"PLICLIM_ComprasConcorrencia", "CNCCOM"}};
        // One loop fills the six amounts from the table of pairs above, each formatted with two
        // decimals. A new limit needs a field in the layout, a pair here and a column in the
        // query.
        for (const auto& [campo, coluna] : limites)
            Definir(saida, r, campo, formatado(QStringLiteral("V"), texto(m, coluna), 2));
    };
    return e;
}

// Registers a factory for each tag, not a finished writer, because the query and mapper depend on
// the load type, known only when a run asks for the file. Builders that also need the year's
// parameters are wrapped in lambdas that copy them, so the registry does not depend on the
// caller's object.
void RegistrarEscritoresAtos(TRegistroEscritores& registro, const TParametrosAtos& parametros)
{
    const QList<QPair<QString, std::function<TEscritorTabela(const TServicosEscrita&)>>> escritores = {
        {QStringLiteral("LEI"), &EscritorLei},
        {QStringLiteral("LEI_ALTERADA"), &EscritorLeiAlterada},
        {QStringLiteral("DECRETO"),
         [parametros](const TServicosEscrita& m) { return EscritorDecreto(m.Rodada(), parametros); }},
        {QStringLiteral("DECRETO_LEGISLATIVO"), &EscritorDecretoLegislativo},
        {QStringLiteral("CONSELHO_MUNICIPAL"), &EscritorConselhoMunicipal},
        {QStringLiteral("DOCUMENTO_DIVERSO"),
         [parametros](const TServicosEscrita& m) { return EscritorDocumentoDiverso(m.Rodada(), parametros); }},
        {QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO"),
         [parametros](const TServicosEscrita& m) { return EscritorDocumentoDiversoPublicacao(m.Rodada(), parametros); }},
        {QStringLiteral("PROCESSO_LICITATORIO_LIMITES"), &EscritorProcessoLicitatorioLimites},
    };
    // The factory is captured by value since the list is local to this function and gone when the
    // registry calls it.
    for (const auto& [tag, fabrica] : escritores)
        registro.Registrar(tag, [fabrica](TServicosEscrita& m) { return fabrica(m); });
    // Comes after the loop on purpose: registering the tag again puts this factory in place of the
    // general one. Before the loop, it would be replaced in turn.
    if (!parametros.documentoDiversoNaCargaInicial)
        registro.Registrar(QStringLiteral("DOCUMENTO_DIVERSO"), [parametros](TServicosEscrita& m) -> TDescricaoArquivo {
            // The initial load gets a file with the layout and no records, while every other load
            // still goes through the normal writer.
            if (m.Rodada().tipoCarga == TiposCarga::CargaInicial)
                return DescricaoSemRegistros(QStringLiteral("DOCUMENTO_DIVERSO"), LayoutDocumentoDiverso());
            return EscritorDocumentoDiverso(m.Rodada(), parametros);
        });
}
