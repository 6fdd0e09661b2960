// The budget law's files: its totals (LOA) and those of each managing unit
// (LOA_UG_DETALHE), the LRF impact estimates with their PDF
// (LRF_ESTIMATIVA_IMPACTO) and the planned transfers between the entities
// (TRANSFERENCIA_FINANCEIRA_PRVST).
#include "generation/escritores/orcamento.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <memory>

// ---- LOA --------------------------------------------------------------------

TEscritorTabela EscritorLoa(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("LOA"), LayoutLoa(), false);
    // The budget's totals are those of the exercise database in hand (its partition),
    // all entities together, as the law approves them.
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList&) -> QString {
        // Both totals are subselects of their own, filtered by partition and not by entity. Each
        // PARAMORC row gives one record, so a partition without one yields no LOA at all. FiltraDB
        // is told to open with WHERE here because none of the three parts has a condition before
        // it.
        return QStringLiteral("SELECT ") + exercicio(rod)
               + QStringLiteral(" AS LOA_ANOEXERCICIO, A.PERCE AS LOA_PERCCREDSUP, A.LEI AS LEI_NUMERO, "
                                "EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, "
                                "(SELECT SUM(D.DOTAC) FROM DESORC D")
               + rod.FiltraDB(QStringLiteral("D"), QStringLiteral("WHERE"))
               + QStringLiteral(") AS LOA_TOTALDESPESA, (SELECT SUM(R.TOTOR) FROM RECORC R")
               + rod.FiltraDB(QStringLiteral("R"), QStringLiteral("WHERE"))
               + QStringLiteral(") AS LOA_TOTALRECEITA FROM PARAMORC A")
               + rod.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY A.PK_PARAMORC");
    });
    const bool receitaZeroEscrita = parametros.loaReceitaZeroEscrita;
    e.mapear
        = [receitaZeroEscrita](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
              // The record takes the number VerificarLei returns, not the raw LEI_NUMERO of the
              // row, and the file's context keeps the same one.
              arq.leiNumero = m.VerificarLei(QStringLiteral("ORCAMENTO"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                             QString(), QStringLiteral("05"), true);
              // Formatted once and compared as text further down, so the test for zero sees
              // exactly what the record would hold.
              const QString receita = formatado(QStringLiteral("V"), texto(m, "LOA_TOTALRECEITA"), 2);
              const int r = saida.appendRow();
              Definir(saida, r, "LOA_AnoExercicio", texto(m, "LOA_ANOEXERCICIO"));
              Definir(saida, r, "LEI_Numero", arq.leiNumero);
              // The query has no column for this percentage; the record gets a fixed zero.
              Definir(saida, r, "LOA_PercARO", formatado(QStringLiteral("V"), QStringLiteral("0"), 2));
              Definir(saida, r, "LOA_PercCredSup", formatado(QStringLiteral("V"), texto(m, "LOA_PERCCREDSUP"), 2));
              Definir(saida, r, "LOA_TOTALDESPESA", formatado(QStringLiteral("V"), texto(m, "LOA_TOTALDESPESA"), 2));
              // A budget without revenue leaves the total out, unless the year writes its zero.
              if (receitaZeroEscrita || receita != QLatin1String("0.00"))
                  Definir(saida, r, "LOA_TOTALRECEITA", receita);
          };
    return e;
}

// ---- LOA_UG_DETALHE -----------------------------------------------------------

TEscritorTabela EscritorLoaUgDetalhe(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("LOA_UG_DETALHE"), LayoutLoaUgDetalhe(), false);
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList&) -> QString {
        // One row for each entity of the partition, including those with no budget lines. The sums
        // are subselects because joining DESORC and RECORC to the same entity would multiply them:
        // with 3 expense and 2 revenue lines, each expense would count twice and each revenue
        // three times.
        return QStringLiteral("SELECT E.EMPRESA, ") + exercicio(rod)
               + QStringLiteral(" AS ANO, E.COD_TCE, (SELECT SUM(D.DOTAC) FROM DESORC D WHERE D.EMPRESA = E.EMPRESA")
               + rod.FiltraDB(QStringLiteral("D"))
               + QStringLiteral(") AS DESPESA, (SELECT SUM(R.TOTOR) FROM RECORC R WHERE R.EMPRESA = E.EMPRESA")
               + rod.FiltraDB(QStringLiteral("R")) + QStringLiteral(") AS RECEITA FROM TABEMPRESA E")
               + rod.FiltraDB(QStringLiteral("E"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY E.EMPRESA");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "LOA_AnoExercicio", texto(m, "ANO"));
        // The unit goes by its COD_TCE; EMPRESA serves only to match the sums and to order the
        // rows.
        Definir(saida, r, "UG_CODIGO", texto(m, "COD_TCE"));
        Definir(saida, r, "ORCINI_VALORDESPESA", formatado(QStringLiteral("V"), texto(m, "DESPESA"), 2));
        // The revenue is written even at zero here; the option that leaves it out belongs to LOA
        // alone.
        Definir(saida, r, "ORCINI_VALORRECEITA", formatado(QStringLiteral("V"), texto(m, "RECEITA"), 2));
    };
    return e;
}

// ---- LRF_ESTIMATIVA_IMPACTO -------------------------------------------------------

TEscritorTabela EscritorLrfEstimativaImpacto(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), LayoutLrfEstimativaImpacto());
    const bool planejamento = rodada.tipoCarga == TiposCarga::PecasPlanejamento;
    // For exercise 2025 the planning window takes the estimates of 2024 and of all years before
    // it. That branch writes the exercise into the text and binds nothing, while condicaoMes
    // receives `p` for the values of its own condition. Both windows test A.DATA, so an estimate
    // without a date is in neither.
    definirConsulta(e, [planejamento](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // The planning load sends the estimates made before the exercise; any
        // other load those of its month.
        const QString janela = planejamento ? QStringLiteral("EXTRACT(YEAR FROM A.DATA) < ") + exercicio(rod)
                                            : condicaoMes(rod, QStringLiteral("A.DATA"), p);
        // The entity as the estimates screen keeps it (ENTIDADE); a row without it
        // is taken by its EMPRESA.
        return QStringLiteral("SELECT A.CODIGO, A.DATA, COALESCE(A.ENTIDADE, A.EMPRESA) AS EMPRESA, A.TIPO, "
                              "A.DECLARACAO, A.ATO, "
                              "A.NOMEARQ AS LRFEI_NOMEARQPDF, A.ID_FX_ARQUIVO FROM ZOVEV_LRF_ESTIMATIVA A WHERE ")
               + janela + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.DATA, A.CODIGO");
    });
    // A name made from the run, such as LRFEI_202503_00012.PDF, has 22 characters, which is
    // exactly what the field holds. It fits with a four-digit year, a two-digit month and a code
    // of up to five digits.
    const bool nomeDaRodada = parametros.estimativaNomeDaRodada;
    const bool pdfPeloUsuario = parametros.estimativaPdfPeloUsuario;
    // The log of the file server is emptied at opening only where this writer exports the PDFs
    // itself, the same case in which the closing step is installed at the end.
    if (!pdfPeloUsuario)
        e.aoAbrir
            = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { arq.logServidorArquivos.clear(); };
    e.mapear = [nomeDaRodada, pdfPeloUsuario](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                              DataPacket& saida) {
        // The trimmed code goes into the name, the sequence number and the messages; the key of
        // the export is read again from the row as a raw value.
        const QString codigo = texto(m, "CODIGO").trimmed();
        // The name the estimate keeps, or one after the run and the estimate.
        arq.arqPdf = nomeDaRodada ? QStringLiteral("LRFEI_") + rod.anoTexto.trimmed() + rod.mesTexto.trimmed()
                                        + QLatin1Char('_') + ZerosAEsquerda(codigo, 5) + QStringLiteral(".PDF")
                                  : texto(m, "LRFEI_NOMEARQPDF").trimmed();
        // The record is appended before the PDF is dealt with, so a name too long adds a finding
        // and does not take the record back.
        const int r = saida.appendRow();
        Definir(saida, r, "LRFEI_NumSequencial", formatado(QStringLiteral("I"), codigo, 0));
        Definir(saida, r, "LRFEI_Data", formatado(QStringLiteral("D"), texto(m, "DATA"), 10));
        Definir(saida, r, "TIMPLRF_Codigo", formatado(QStringLiteral("I"), texto(m, "TIPO").trimmed(), 0));
        Definir(saida, r, "LRFEI_ExisteDeclaracao", texto(m, "DECLARACAO"));
        // The record and the attachment both take the name from arq.arqPdf, so the two cannot
        // differ.
        Definir(saida, r, "LRFEI_NomeArqPDF", arq.arqPdf);
        Definir(saida, r, "LRFEI_Ato", texto(m, "ATO"));
        // In this mode nothing is exported: the row ends with one finding, either the error about
        // its name or the notice to add the file, never both.
        if (pdfPeloUsuario) {
            // A name longer than the record holds names no file the user could add:
            // the record's error, as when the PDF goes beside the files.
            if (const QString problema = ProblemaTamanhoNomeArquivo(arq.arqPdf, 22); !problema.isEmpty()) {
                // Raised by code alone, so it takes the first of the two rows AchadosOrcamento has
                // for this code, the one with the hint about file names.
                RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001"),
                                problema + QStringLiteral(" Sequencial n.º ") + codigo, m.Geral().RecNo());
                return;
            }
            // Titled by the load, as the other notices of a file to add by hand.
            RegistrarAchadoDeTitulo(m, AchadosOrcamento(), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), rod.tipoCarga,
                                    QStringLiteral("Indicativo: Incluir manualmente no pacote, o arquivo ") + arq.arqPdf
                                        + QStringLiteral(" confome solicitado pelo Aplic"),
                                    m.Geral().RecNo());
            return;
        }
        // The PDF goes under the very name the record gives; a longer name than the
        // field holds is the record's error, never a file of another name.
        TAnexo anexo;
        // The description of the attachment has to be complete before ExportarAnexo receives it at
        // the end.
        anexo.nomeArquivo = arq.arqPdf;
        // The same 22 is the width of LRFEI_NomeArqPDF in the layout and the limit tested in the
        // branch above; the three have to change together.
        anexo.tamanhoMaximo = 22;
        anexo.tabela = QStringLiteral("ZOVEV_LRF_ESTIMATIVA");
        anexo.condicaoChave = QStringLiteral("CODIGO = ?");
        // The value as the query holds it, not its text, fills the mark of condicaoChave, so the
        // comparison is made with the column's own type.
        anexo.chave = {m.Geral().Valor(QStringLiteral("CODIGO"))};
        // The condition holds only for a row that has a code; without one there is no key to find
        // the PDF by.
        anexo.guarda = !codigo.isEmpty();
        anexo.idArquivo = m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO"));
        anexo.codigoErro = QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001");
        anexo.titulo = QStringLiteral("LRF_ESTIMATIVA_IMPACTO");
        anexo.textoSemArquivo = QStringLiteral("API. Não retornou o pdf da seq do doc n.º ") + codigo;
        // The same ending as the error in the branch above, so both ways of working name the
        // estimate alike.
        anexo.sufixo = QStringLiteral(" Sequencial n.º ") + codigo;
        ExportarAnexo(m, anexo);
    };
    // With the PDFs left to the user there was no export to report on, so the writer goes back
    // without a closing step.
    if (pdfPeloUsuario)
        return e;
    e.aoTerminar = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        InformarServidorArquivos(m, QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00002"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"));
    };
    return e;
}

// ---- TRANSFERENCIA_FINANCEIRA_PRVST -------------------------------------------------

TEscritorTabela EscritorTransferenciaFinanceiraPrvst(const TContextoRodada&)
{
    TEscritorTabela e
        = escritorTabela(QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST"), LayoutTransferenciaFinanceiraPrvst(), false);
    // The opening step fills this text and the mapper reads it for each row. Both lambdas stay in
    // the returned writer, so they share ownership of it; a reference to a local would be dead by
    // then.
    auto codigoEntidade = std::make_shared<QString>();
    // A status other than exactly 'À REPASSAR', a null one included, becomes type 2. The test on
    // TOTAL drops zero, negative and null amounts, and the INNER JOIN drops a transfer whose
    // entity is not in TABEMPRESA under the same DB.
    definirConsulta(e, [](const TContextoRodada& rodada, const TContextoArquivo&, QVariantList&) -> QString {
        return QStringLiteral("SELECT CASE WHEN A.STATUS = 'À REPASSAR' THEN '1' ELSE '2' END AS TTRF_TIPO, "
                              "B.COD_TCE AS TRFPREV_COD_ENTIDADE, COALESCE(A.TOTAL, 0) AS TRFPREV_VALOR FROM CROTRAN A "
                              "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB WHERE A.TOTAL > 0")
               + rodada.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_CROTRAN");
    });
    e.aoAbrir = [codigoEntidade](const TContextoRodada& rodada, TContextoArquivo&, TServicosEscrita& m) {
        // Emptied at each opening, so that a lookup that finds nothing does not leave the code of
        // an earlier run behind.
        codigoEntidade->clear();
        bool ok = false;
        const qint64 entidade = rodada.entidadeTexto.trimmed().toLongLong(&ok);
        // An entity text that is not a number skips the lookup and the code stays empty. The
        // mapper then leaves out no row, because a blank code has already taken its first branch
        // and any other differs from the empty one.
        if (ok) {
            const TResultadoConsulta r
                = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 COALESCE(COD_TCE, '0') FROM TABEMPRESA WHERE EMPRESA = ?")
                                         + rodada.FiltraDB(QStringLiteral("TABEMPRESA")),
                                     {entidade});
            // An entity without a code gives '0' through the COALESCE; an entity that is not found
            // leaves the text empty.
            if (!r.linhas.isEmpty())
                *codigoEntidade = TextoDoValor(r.linhas.first().value(0)).trimmed();
        }
        // The opening step already sees the rows of the query. With none the mapper has nothing to
        // work on, so the absence is reported here, with 0 as the record number.
        if (m.Geral().Vazia())
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00001"),
                            QStringLiteral("Transferencia Financeira Prevista esta sem lançamento e é necessário."), 0);
    };
    e.mapear = [codigoEntidade](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const QString codigo = texto(m, "TRFPREV_COD_ENTIDADE").trimmed();
        const QString tipo = texto(m, "TTRF_TIPO").trimmed();
        // A missing code is reported and the record is still written. Only the other branch leaves
        // a row out, and it needs both conditions: the run entity's type 2 rows and the type 1
        // rows of other entities go through.
        if (EmBranco(codigo))
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00002"),
                            QStringLiteral("Necessário parametrizar o Código de Entidade de Acordo com o APLIC."),
                            m.Geral().RecNo());
        // The run entity's own transfers still to be passed on are not listed.
        else if (codigo == *codigoEntidade && tipo == QLatin1String("1"))
            return;
        const int r = saida.appendRow();
        Definir(saida, r, "TTRF_Tipo", tipo);
        Definir(saida, r, "TRFPREV_Cod_Entidade", codigo);
        Definir(saida, r, "TRFPREV_Valor", formatado(QStringLiteral("V"), texto(m, "TRFPREV_VALOR"), 2));
    };
    return e;
}
