// The details of the month's contracts: their apostilles, budget allocations,
// commitments and inspectors.
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/fonterecurso.h"
#include "generation/framework/formatacao.h"

#include <memory>

namespace contratos {

// ---- Contract details ------------------------------------------------------------

namespace {

// The contract columns every detail file reads, the keys of the amendment in force
// of the reference month among them (seven columns); reads the amendments once.
QString colunasContrato(TServicosEscrita& m, TAditivosVigentes& aditivos)
{
    // The load comes before the text because the key columns added below belong to the amendments
    // held in this object, and because the mapear that later runs on the rows asks the same object
    // for the contract's amendment.
    aditivos.CarregarContratos(m);
    // These are result columns 1 to 7: EMPRESA, CONT_NUMERO, CONT_ANO, CONTRATO_XML, CONT_TIPO and
    // the two key columns. Callers append their own first column straight after the returned text
    // and sort by position, so their columns start at 8. Adding or removing a column here shifts
    // the ORDER BY numbers of the apostille, commitment and inspector queries.
    return QStringLiteral("CT.EMPRESA, CT.CODIGO AS CONT_NUMERO, CT.ANO AS CONT_ANO, CT.CONTRATONUM AS CONTRATO_XML, "
                          "CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ")
           + SqlChaveAditivoContrato();
}

// The unit as the allocation and commitment files write it.
QString unidade(TServicosEscrita& m, const QString& codigo)
{
    // With the run's option set, unit "05" becomes "050"; otherwise it becomes "005". Either way a
    // two-character code fills the three characters of UNOR_Codigo. The result also stays in the
    // file context, where it replaces the unit of the previous row.
    m.Arquivo().unorCodigo
        = m.Rodada().zeroADireitaNaUnidade ? QString(codigo + QLatin1Char('0')) : QString(QLatin1Char('0') + codigo);
    return m.Arquivo().unorCodigo;
}

} // namespace

// Joins two things: the writer of the apostille rows, built from a query, an opening check and a
// row mapping, and the rule that numbers and selects the PDF documents which go with them. Both
// use documents whose model has the court's code 10, and both take the month from the apostille's
// DTLAN.
TDescricaoArquivo DescricaoContratoApostilamento()
{
    TEscritorTabela e = escritorTabela(QStringLiteral("CONTRATO_APOSTILAMENTO"), LayoutContratoApostilamento());
    // Shared ownership, because the query and the mapping are separate lambdas that run after this
    // function has returned. The query fills the object and the mapping reads it, so both must
    // hold the same one.
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(e,
                    [aditivos](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& mod,
                               QVariantList& p) -> QString {
                        // One record per apostille and per document of its contract with the
                        // apostilles' model in the month, identical records included.
                        QString sql = QStringLiteral("SELECT ");
                        sql += colunasContrato(mod, *aditivos);
                        // The number is built in SQL: term '00012' launched in 2024 gives '000000'
                        // + '00012' + '/' + '2024' = '00000000012/2024', exactly the 16 characters
                        // of CONTA_Numero. CONTA_NUMERO is result column 8 and CONTA_DATA column
                        // 9, the positions the final ORDER BY names.
                        sql += QStringLiteral(
                            "'000000' || SUBSTRING(A.TERMO FROM 1 FOR 5) || '/' || EXTRACT(YEAR FROM A.DTLAN) AS "
                            "CONTA_NUMERO, A.DTLAN AS CONTA_DATA, A.VALOR AS CONTA_VALOR, "
                            "B.NOME_ARQDIGITAL_TCE AS CONTA_NOMEARQPDF "
                            "FROM CONTRATOSAPOSTILAMENTO A "
                            "INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO AND CT.DB = A.DB "
                            "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = CT.CODIGO AND B.DB = A.DB "
                            // The model by its document's partition (the same): compared with the
                            // apostille's, the engine's hash join of documents and models, where
                            // no index serves, took minutes for a few thousand rows.
                            "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB WHERE C.CODIGO_TCE = '10' AND ");
                        // Parameters are positional, so the conditions must be built in the order
                        // in which they stand in the text: first the apostille's date, then the
                        // document's. The file context keeps only the first of them as its filter.
                        mod.Arquivo().filtro = condicaoMes(rod, QStringLiteral("A.DTLAN"), p);
                        sql += mod.Arquivo().filtro + QStringLiteral(" AND ");
                        sql += condicaoMes(rod, QStringLiteral("B.DATADOC"), p);
                        // By contract, apostille number and date, so that a rerun writes the same file.
                        return sql + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2, 8, 9");
                    });
    e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& mod) {
        // The inner joins drop an apostille whose contract has no document of model code 10 dated
        // in the month, so an empty result can mean missing documents as well as a month without
        // apostilles. That is why the finding asks the user to check the documents and the model,
        // and does not stop the file.
        if (mod.Geral().Vazia())
            RegistrarAchado(mod, Achados(), "CONTRATO_APOSTILAMENTO.00002",
                            QStringLiteral("Certifique: \r1) Relacionar o arquivo PDF ao contrato, referente o Apostilamento, "
                                           "confirmar a data do documento estar no período da geração\r2) Quelmar-MT > "
                                           "Configurações > Lacto Manual > 15-Documentos > 15.02-Parametrização para "
                                           "Contrato\rIndicar ao modelo referente Apostilamento, o Código TCE = "
                                           "10-Apostilamento"),
                            mod.Geral().RecNo());
    };
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& mod, DataPacket& saida) {
        // The number is formatted before linhaContrato, which receives just the services and the
        // packet and so depends on what was prepared there. The other mappings of this namespace
        // keep the same order.
        FormatarNumeroContrato(mod, aditivos->Contrato(mod), true);
        arq.arqPdf = texto(mod, "CONTA_NOMEARQPDF");
        // A PDF that is not in the folder is reported with the contract's number, but the row is
        // still written with the file name, so the finding is the sign that the PDF has to be
        // supplied.
        if (!naPasta(mod, arq.arqPdf))
            RegistrarAchado(mod, Achados(), "CONTRATO_APOSTILAMENTO.00001",
                            QStringLiteral("Indicativo: Crie ou altere Arquivo ") + arq.arqPdf
                                + QStringLiteral(" confome solicitado pelo Aplic"),
                            mod.Geral().RecNo(), QStringLiteral("Contrato n.º ") + texto(mod, "CONT_NUMERO"));
        // The apostille's amount is written without its sign: a text starting with "-150" goes out
        // starting with "150". Just the leading character is tested, so a positive value passes
        // unchanged.
        QString valor = V2(texto(mod, "CONTA_VALOR"));
        if (valor.startsWith(QLatin1Char('-')))
            valor.remove(0, 1);
        const int r = linhaContrato(mod, saida);
        Definir(saida, r, "CONTA_Numero", texto(mod, "CONTA_NUMERO"));
        Definir(saida, r, "CONTA_Data", D(texto(mod, "CONTA_DATA")));
        Definir(saida, r, "CONTA_NomeArqPDF", arq.arqPdf);
        Definir(saida, r, "CONTA_Valor", valor);
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONTA_");
    // A document of a contract with an apostille launched in the month, once
    // however many apostilles it has.
    return DescricaoComDocumentos(e, numeracao, [](TServicosEscrita& mod) {
        // The contracts with an apostille of the month read once, each contract once
        // (an EXISTS per contract read the apostilles whole where they have no index).
        QVariantList p;
        // The month's parameters go into p here and p is then handed on together with this join,
        // so text and values stay in step. The join expects the receiving query to call its
        // contracts A. DISTINCT is what keeps a contract with three apostilles from tripling its
        // documents.
        const QString comApostila
            = QStringLiteral("INNER JOIN (SELECT DISTINCT E.CONTRATO, E.DB FROM CONTRATOSAPOSTILAMENTO E WHERE ")
              + condicaoMes(mod.Rodada(), QStringLiteral("E.DTLAN"), p) + mod.Rodada().FiltraDB(QStringLiteral("E"))
              + QStringLiteral(") E ON E.CONTRATO = A.CODIGO AND E.DB = A.DB");
        return documentosPorContrato(mod, QStringLiteral("'10'"), comApostila, p);
    });
}

// Writes the budget allocations of the contracts signed in the month and of the amendments
// launched in it. The query is a UNION of two selects with the same columns, so the mapping treats
// both kinds of row alike. With comContratoAnulado false, amendments of annulled contracts are
// left out; the select of the contracts themselves has no such test.
TEscritorTabela EscritorContratoDotacao(const TContextoRodada& rodada, bool comContratoAnulado)
{
    // The allocation's source of resources as the year writes it, last in the layout.
    const TFonteRecurso fonte = rodada.Politica().fonteRecurso;
    TEscritorTabela e = escritorTabela(QStringLiteral("CONTRATO_DOTACAO"), LayoutContratoDotacao(fonte));
    definirConsulta(e, [=](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // Builds one half of the UNION and appends its parameters to p. The columns must keep the
        // same number, order and types whichever value aditivo has, since a UNION matches them by
        // position.
        auto parte = [&rod, &arq, &p, &fonte, comContratoAnulado](bool aditivo) -> QString {
            QString sql = QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CODIGO AS CONT_NUMERO, CT.ANO AS CONT_ANO, "
                                         "CT.CONTRATONUM AS CONTRATO_XML, CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, ");
            // The contract's own half has no amendment, so it supplies empty texts and nature '1'
            // in the amendment's three places, cast to VARCHAR so that the halves agree in type.
            // The amendment half takes its nature from the first character of TIPOHIST and turns
            // null keys into empty texts.
            sql += aditivo ? QStringLiteral("COALESCE(CAD.TERMO, '') AS CONT_NUMADITIVO, COALESCE(CAD.CODTCE, '') AS "
                                            "ADITIVO_XML, SUBSTRING(CAD.TIPOHIST FROM 1 FOR 1) AS CONT_NATUREZA, ")
                           : QStringLiteral("CAST('' AS VARCHAR(20)) AS CONT_NUMADITIVO, CAST('' AS VARCHAR(16)) AS "
                                            "ADITIVO_XML, CAST('1' AS VARCHAR(1)) AS CONT_NATUREZA, ");
            // The codes are cut out of fixed positions, stepping over one separator character.
            // CFPRO '04.122.0001.2015' gives function '04', subfunction '122' and program '0001'.
            // Without a court number for it, the project/activity becomes '2' + '0' + '015' =
            // '20015', the five characters of PRAT_Numero.
            sql += QStringLiteral(
                "SUBSTRING(A.CODLO FROM 3 FOR 2) AS ORG_CODIGO, SUBSTRING(A.CODLO FROM 5 FOR 2) AS UNOR_CODIGO, "
                "SUBSTRING(A.CFPRO FROM 1 FOR 2) AS FN_CODIGO, SUBSTRING(A.CFPRO FROM 4 FOR 3) AS SFN_CODIGO, "
                "SUBSTRING(A.CFPRO FROM 8 FOR 4) AS PRG_CODIGO, ");
            // The project/activity: the court's number kept for it, or built by the run's option.
            sql += rod.Politica().projetoAtividadePelaOpcao
                       ? SqlProjetoAtividadePelaOpcao(QStringLiteral("SUBSTRING(A.CFPRO FROM 13 FOR 4)"),
                                                      SimNao(rod.zeroADireitaNoProjetoAtividade))
                       : QStringLiteral("COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(A.CFPRO FROM 13 FOR 1) || '0' || "
                                        "SUBSTRING(A.CFPRO FROM 14 FOR 3))");
            // CATEC '3.3.90.30.01' gives '3', '3', '90', '30' and '01'. The element becomes '00'
            // when the client's register for the year has detail level 'M'. If there is no such
            // register the comparison is null and the ELSE branch keeps the real element.
            sql += QStringLiteral(
                " AS PRAT_NUMERO, "
                "SUBSTRING(A.CATEC FROM 1 FOR 1) AS CTEC_CODIGO, SUBSTRING(A.CATEC FROM 3 FOR 1) AS NDESP_CODIGO, "
                "SUBSTRING(A.CATEC FROM 5 FOR 2) AS MDAP_CODIGO, CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' "
                "ELSE SUBSTRING(A.CATEC FROM 8 FOR 2) END AS ELDE_CODIGO, SUBSTRING(A.CATEC FROM 11 FOR 2) AS "
                "SELDE_CODIGO, C.FONGRUPO AS DRGRP_CODIGO, ");
            // The specification and destination expressions depend on the year's source format,
            // but their aliases stay the same, so the mapping reads the same names in any year. A
            // null amount counts as 0.
            sql += fonterecurso::SqlEspecificacao(fonte, QStringLiteral("C.FONCODIGO"))
                   + QStringLiteral(" AS DRESP_CODIGO, ") + fonterecurso::SqlDestinacao(fonte, QStringLiteral("C.FONRO"))
                   + QStringLiteral(" AS DESTREC_CODIGO, COALESCE(A.VALOR, 0) AS CONTD_VALOR ");
            // After the value, so that the columns before it keep their places in the ordering.
            if (fonte.indicadorUso)
                sql += QStringLiteral(", ") + fonterecurso::SqlIndicadorUso(QStringLiteral("C.FONINDUSO"))
                       + QStringLiteral(" AS DRIDS_CODIGO ");
            if (aditivo)
                sql += QStringLiteral("FROM CONTRATOSADITAMENTO CAD "
                                      "INNER JOIN CONTRATOS_DOTACAO A ON A.CONTRATO = CAD.CONTRATO AND A.DB = CAD.DB "
                                      "INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB ");
            else
                sql += QStringLiteral("FROM CONTRATOS_DOTACAO A "
                                      "INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO AND CT.DB = A.DB ");
            // CADCLI and TABPROJATIV are left joins, so an allocation without a client register or
            // a court project number still comes out, with the fallbacks above. DESDIS is an inner
            // join: an allocation whose FICHA is not found there produces no row.
            sql += QStringLiteral("INNER JOIN DESDIS C ON C.FICHA = A.FICHA AND C.DB = A.DB "
                                  "LEFT JOIN CADCLI CLI ON CLI.MEXER = ? AND CLI.DB = A.DB "
                                  "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = C.PROJATIV AND PRJ.DB = C.DB WHERE ");
            // The year belongs to the "?" in the CADCLI join, which stands before the WHERE, so it
            // must enter p before the dates of condicaoMes. Each half adds its own copy.
            p << rod.anoTexto.trimmed();
            if (aditivo) {
                sql += condicaoMes(rod, QStringLiteral("CAD.DTLAN"), p);
                // The allocations are joined by contract alone, so an amendment would bring those
                // of earlier years too. This keeps the ones whose budget line belongs to the
                // current exercise.
                sql += QStringLiteral(" AND A.ANO_FICHA = ") + exercicio(rod);
                // The contract not annulled, where the year asks it.
                if (!comContratoAnulado)
                    sql += QStringLiteral(" AND COALESCE(CT.TIPOANU, '') = ''");
                sql += rod.FiltraDB(QStringLiteral("CAD"));
            } else {
                // A contract enters by its signature date, while an amendment enters by its launch
                // date. A contract signed in an earlier month therefore appears here solely
                // through an amendment.
                sql += condicaoMes(rod, QStringLiteral("CT.DTASSI"), p) + rod.FiltraDB(QStringLiteral("A"));
            }
            return sql;
        };
        // The halves are built in separate statements because both append to p. In a single
        // expression C++ would not fix which call runs first, and the parameters could end up
        // swapped against the text.
        QString sql = parte(false);
        sql += QStringLiteral(" UNION ");
        sql += parte(true);
        // Positions, not names: 2 is the contract, 6 the amendment, 9 to 19 the codes from
        // ORG_CODIGO to SELDE_CODIGO and 23 the value. Column 24 exists only when the year has the
        // use indicator, so sorting by it in other years would make the query fail. A column
        // inserted before these places requires renumbering the list.
        return sql + QStringLiteral(" ORDER BY 2, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23")
               + (fonte.indicadorUso ? QStringLiteral(", 24") : QString());
    });
    e.mapear = [fonte](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The row already carries its own amendment and nature, so the number is formatted from
        // CONT_NATUREZA and not from the amendment in force that the other writers look up.
        FormatarNumeroContrato(m, texto(m, "CONT_NATUREZA"), true);
        const int r = linhaContrato(m, saida);
        Definir(saida, r, "ORG_Codigo", texto(m, "ORG_CODIGO"));
        Definir(saida, r, "UNOR_Codigo", unidade(m, texto(m, "UNOR_CODIGO")));
        Definir(saida, r, "FN_Codigo", texto(m, "FN_CODIGO"));
        Definir(saida, r, "SFN_Codigo", texto(m, "SFN_CODIGO"));
        Definir(saida, r, "PRG_Codigo", texto(m, "PRG_CODIGO"));
        Definir(saida, r, "PRAT_Numero", texto(m, "PRAT_NUMERO"));
        Definir(saida, r, "CTEC_Codigo", texto(m, "CTEC_CODIGO"));
        Definir(saida, r, "NDESP_Codigo", texto(m, "NDESP_CODIGO"));
        Definir(saida, r, "MDAP_Codigo", texto(m, "MDAP_CODIGO"));
        Definir(saida, r, "ELDE_Codigo", texto(m, "ELDE_CODIGO"));
        Definir(saida, r, "SELDE_Codigo", texto(m, "SELDE_CODIGO"));
        Definir(saida, r, "CONTD_NaturezaValor", QStringLiteral("1"));
        Definir(saida, r, "CONTD_Valor", V2(texto(m, "CONTD_VALOR")));
        // The query selects DRIDS_CODIGO under this same test, so the field is read only when the
        // result has it.
        if (fonte.indicadorUso)
            Definir(saida, r, "DRIDS_Codigo", fonterecurso::Indicador(texto(m, "DRIDS_CODIGO")));
        Definir(saida, r, "DRGRP_Codigo", fonterecurso::Grupo(texto(m, "DRGRP_CODIGO")));
        Definir(saida, r, "DRESP_Codigo", fonterecurso::Especificacao(fonte, texto(m, "DRESP_CODIGO")));
        Definir(saida, r, "DESTREC_CODIGO", fonterecurso::Destinacao(fonte, texto(m, "DESTREC_CODIGO")));
    };
    return e;
}

// Writes the commitments issued in the month for contracts that have at least one budget
// allocation. The parameter decides whether type 'ES' joins 'OR' and 'GL'; nothing else in the
// query changes.
TEscritorTabela EscritorContratoEmpenho(bool comEstimativos)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("CONTRATO_EMPENHO"), LayoutContratoEmpenho());
    auto aditivos = std::make_shared<TAditivosVigentes>();
    // Becomes part of the SQL as a literal IN list and not as parameters, so it takes no place in
    // p. The query lambda copies it because it runs later.
    const QString tipos = comEstimativos ? QStringLiteral("('OR', 'GL', 'ES')") : QStringLiteral("('OR', 'GL')");
    definirConsulta(e,
                    [aditivos, tipos](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                      QVariantList& p) -> QString {
                        QString sql = QStringLiteral("SELECT DISTINCT ");
                        sql += colunasContrato(m, *aditivos);
                        sql += QStringLiteral("DD.ORGAO AS ORG_CODIGO, DD.UNIDADE AS UNOR_CODIGO, DP.NEMPG AS EMP_NUMERO, "
                                              "EXTRACT(YEAR FROM DP.DATAE) AS ANOEMPENHO FROM CONTRATOS CT "
                                              "INNER JOIN DESPES DP ON DP.CONTRATO = CT.CODIGO AND DP.DB = CT.DB "
                                              "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB ");
                        // The contracts with an allocation read once, each contract once (an EXISTS per
                        // row read the allocations whole where they have no index).
                        sql += QStringLiteral("INNER JOIN (SELECT DISTINCT CD.CONTRATO, CD.DB FROM CONTRATOS_DOTACAO CD")
                               + rod.FiltraDB(QStringLiteral("CD"), QStringLiteral("WHERE"))
                               + QStringLiteral(") CD ON CD.CONTRATO = CT.CODIGO AND CD.DB = CT.DB WHERE DP.TPEM IN ")
                               + tipos + QStringLiteral(" AND ");
                        sql += condicaoMes(rod, QStringLiteral("DP.DATAE"), p);
                        // After the seven contract columns come the organ (8), the unit (9), the
                        // commitment number (10) and its year (11), so the rows go by contract,
                        // then number, then year. DISTINCT compares complete rows.
                        return sql + rod.FiltraDB(QStringLiteral("CT")) + QStringLiteral(" ORDER BY 2, 10, 11");
                    });
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        FormatarNumeroContrato(m, aditivos->Contrato(m), true);
        const int r = linhaContrato(m, saida);
        Definir(saida, r, "ORG_Codigo", texto(m, "ORG_CODIGO"));
        Definir(saida, r, "UNOR_Codigo", unidade(m, texto(m, "UNOR_CODIGO")));
        // The number is trimmed first, so that spaces do not count towards the six digits: "123 "
        // of 2024 becomes "000123/2024". The year is that of the commitment's issue date, not of
        // the contract.
        Definir(saida, r, "EMP_Numero",
                ZerosAEsquerda(texto(m, "EMP_NUMERO").trimmed(), 6) + QLatin1Char('/') + texto(m, "ANOEMPENHO"));
    };
    return e;
}

// Two selections share one layout and mapping. With doContratoAssinado, the contracts signed in
// the month bring all their responsible persons, with a starting row dated by the signature.
// Without it, just persons of type 'F' enter, with one row for a start and another for an end. The
// PDF comes from the contract's documents of model code 8.
TDescricaoArquivo DescricaoContratoFiscal(bool doContratoAssinado)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("CONTRATO_FISCAL"), LayoutContratoFiscal());
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(
        e,
        [aditivos, doContratoAssinado](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& mod,
                                       QVariantList& p) -> QString {
            // The inspector (or, for the contracts signed in the month, every responsible
            // person) as "LEFT JOIN DESFOR F ON F.CODIF = CR.CODIF AND F.DB = CR.DB" gives him,
            // the register read once (it has no index on the code).
            const auto inspetor = [&rod, &p](bool soFiscais) {
                // The last flag and the key select go together: inspectors alone ask for the keys
                // of type 'F', while the other case asks for all keys. The "1 = 1" keeps the WHERE
                // valid when the database filter is appended. The call receives p, so it must be
                // made where its text enters the query.
                return JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")},
                                      QStringLiteral("F"), QStringLiteral("CR.CODIF"), QStringLiteral("CR.DB"), soFiscais,
                                      QStringLiteral("SELECT CR0.CODIF AS CH_CODIGO, CR0.DB AS CH_DB "
                                                     "FROM CONTRATOS_RESPONSAVEL CR0 WHERE ")
                                          + (soFiscais ? QStringLiteral("CR0.TIPO = 'F'") : QStringLiteral("1 = 1"))
                                          + rod.FiltraDB(QStringLiteral("CR0"))
                                          // a contract without responsible person: its key of nulls
                                          + (soFiscais ? QString()
                                                       : QStringLiteral(" UNION SELECT CAST(NULL AS INTEGER), CAST(NULL AS "
                                                                        "INTEGER) FROM RDB$DATABASE")),
                                      {}, p);
            };
            if (doContratoAssinado) {
                QString sql = QStringLiteral("SELECT DISTINCT ");
                sql += colunasContrato(mod, *aditivos);
                // CONTRATOS_RESPONSAVEL is a left join, so a contract without a responsible person
                // still gives a row, identified by the contract's CPFLEG. The same fallback serves
                // a person without INSMF in the register.
                sql += QStringLiteral("1 AS CONTF_TIPOPERIODO, CT.DTASSI AS CONTF_DATA, "
                                      "COALESCE(F.INSMF, CT.CPFLEG) AS CG_IDENTIFICACAO, B.NOME_ARQDIGITAL_TCE AS "
                                      "CONTF_NOMEARQPDF FROM CONTRATOS CT "
                                      "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = CT.CODIGO AND B.DB = CT.DB "
                                      "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
                                      "LEFT JOIN CONTRATOS_RESPONSAVEL CR ON CR.NUMERO = CT.CODIGO AND CR.DB = CT.DB");
                sql += inspetor(false);
                // In this case the signature date alone decides the month; the document's date is
                // not tested, unlike in the other selection.
                sql += QStringLiteral(" WHERE C.CODIGO_TCE = '8' AND ") + condicaoMes(rod, QStringLiteral("CT.DTASSI"), p);
                // The positions are contract (2), person (10), period type (8) and date (9), so a
                // person's start comes before the end. The second selection returns the same
                // columns and uses the same list.
                return sql + rod.FiltraDB(QStringLiteral("CT")) + QStringLiteral(" ORDER BY 2, 10, 8, 9");
            }
            auto parte = [&mod, &rod, &p, &aditivos, &inspetor](bool fim) -> QString {
                QString sql = QStringLiteral("SELECT DISTINCT ");
                sql += colunasContrato(mod, *aditivos);
                // Type 2 marks the end of an inspector's period and type 1 its start, dated by the
                // signature when DATAINI is null. An inspector who starts on the 3rd and ends on
                // the 20th of the reference month gives two rows, one from each half.
                sql += fim ? QStringLiteral("2 AS CONTF_TIPOPERIODO, CR.DATAFIM AS CONTF_DATA, ")
                           : QStringLiteral("1 AS CONTF_TIPOPERIODO, COALESCE(CR.DATAINI, CT.DTASSI) AS CONTF_DATA, ");
                sql += QStringLiteral("COALESCE(F.INSMF, CT.CPFLEG) AS CG_IDENTIFICACAO, B.NOME_ARQDIGITAL_TCE AS "
                                      "CONTF_NOMEARQPDF FROM CONTRATOS CT "
                                      "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = CT.CODIGO AND B.DB = CT.DB "
                                      "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
                                      "INNER JOIN CONTRATOS_RESPONSAVEL CR ON CR.NUMERO = CT.CODIGO AND CR.DB = CT.DB");
                sql += inspetor(true);
                sql += QStringLiteral(" WHERE CR.TIPO = 'F' AND C.CODIGO_TCE = '8' AND ");
                // Applies to both halves: even an inspector who started or left in the month is
                // written only if the contract has a model 8 document dated in that month.
                sql += condicaoMes(rod, QStringLiteral("B.DATADOC"), p);
                if (fim) {
                    sql += QStringLiteral(" AND ");
                    sql += condicaoMes(rod, QStringLiteral("CR.DATAFIM"), p);
                } else {
                    // The outer parentheses hold the OR together. AND binds tighter, so without
                    // them a start date in the month would be enough to pass the inspector, model
                    // and document tests. The two dates enter p in the order they are written
                    // here.
                    sql += QStringLiteral(" AND ((");
                    sql += condicaoMes(rod, QStringLiteral("CT.DTASSI"), p);
                    sql += QStringLiteral(") OR (");
                    sql += condicaoMes(rod, QStringLiteral("CR.DATAINI"), p);
                    sql += QStringLiteral("))");
                }
                return sql + rod.FiltraDB(QStringLiteral("CT"));
            };
            // Separate statements again, so that the parameters of the start half enter p before
            // those of the end half.
            QString sql = parte(false);
            sql += QStringLiteral(" UNION ");
            sql += parte(true);
            return sql + QStringLiteral(" ORDER BY 2, 10, 8, 9");
        });
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& mod, DataPacket& saida) {
        arq.arqPdf = texto(mod, "CONTF_NOMEARQPDF");
        FormatarNumeroContrato(mod, aditivos->Contrato(mod), true);
        const QString cpf = texto(mod, "CG_IDENTIFICACAO");
        // A missing identification is reported but does not drop the row, which goes out with
        // whatever formatting an empty text gives.
        if (EmBranco(cpf))
            RegistrarAchado(mod, Achados(), "CONTRATO_FISCAL.0001", QStringLiteral("CPF do Fiscal do Contrato não informado."),
                            mod.Geral().RecNo(), QStringLiteral("Complete para o contrato: ") + texto(mod, "CONT_NUMERO"));
        const int r = linhaContrato(mod, saida);
        // Punctuation is removed before formatting, so numbers typed with and without dots come
        // out the same.
        Definir(saida, r, "CG_Identificacao", FormatarCnpjCpf(ApenasDigitos(cpf)));
        Definir(saida, r, "CONTF_TipoPeriodo", InteiroDoCampo(texto(mod, "CONTF_TIPOPERIODO")));
        // DD/MM/YYYY whatever the machine's settings; empty without a date.
        Definir(saida, r, "CONTF_Data", texto(mod, "CONTF_DATA"));
        Definir(saida, r, "CONTF_NOMEARQPDF", arq.arqPdf);
    };
    TNumeracaoDocumentos numeracao;
    numeracao.prefixo = QStringLiteral("CONTF_");
    numeracao.tabelaContador = QStringLiteral("Contrato_Fiscal.xml");
    // For the contracts signed in the month the sequence is the document's own number. In the
    // other case no function is set and the numbering keeps its default way.
    if (doContratoAssinado)
        numeracao.sequenciaDerivada
            = [](const TServicosEscrita&, const TDocumentoContrato& d) -> QString { return d.numeroDocumento; };
    return DescricaoComDocumentos(e, numeracao, [](TServicosEscrita& mod) {
        // No extra join and no parameters: unlike the apostilles, the documents are not narrowed
        // to contracts with an event in the month.
        return documentosPorContrato(mod, QStringLiteral("'8'"), QString(), {});
    });
}

} // namespace contratos
