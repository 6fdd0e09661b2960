// The contracts-load files of the layouts that also ask for the registration
// certificates of the contractors (CONTRATADO_CERTIDAO) and of the agreement
// participants (PARTICIPANTE_CONVENIO_CERTIDAO), and for the rendering of
// accounts of the agreements' transfers (PRESTACAO_ZIDUZE_CONVENIO).
#include "generation/escritores/comum.h"
#include "generation/escritores/contratos.h"

#include "app/shared/funcoes.h"
#include "generation/framework/contratos.h"
#include "generation/framework/formatacao.h"

#include <QDate>
#include <QSet>

#include <memory>

namespace {

using T = PacketFieldType;

// These names serve twice: as the keys under which the writers are registered at the end of the
// file, and, for CONTRATADO_CERTIDAO and PRESTACAO_ZIDUZE_CONVENIO, as the prefix of the finding
// codes. Changing one of those two therefore changes its finding codes as well.
const QString TagContratado = QStringLiteral("CONTRATADO_CERTIDAO");
const QString TagParticipante = QStringLiteral("PARTICIPANTE_CONVENIO_CERTIDAO");
const QString TagPrestacao = QStringLiteral("PRESTACAO_ZIDUZE_CONVENIO");

// The table handed to RegistrarAchado with each finding. A row holds the code, a short title, a
// one-letter class and the menu path where the user corrects the data. The codes are spelled out
// again in the mapear functions below, so a finding added there needs its row here, under the same
// suffix.
const QList<TAchadoEscritor>& achados()
{
    const QString contratos = QStringLiteral("Módulo Dadire > Cadastros Auxiliares > 12 - Contratos");
    const QString certidao = QStringLiteral(
        "Módulo Dadire > Cadastros Auxiliares > 3 - Fornecedores > Certidão de Registro Cadastral do Fornecedor");
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<TAchadoEscritor> tabela = {
        {TagContratado + QStringLiteral(".00001"), QStringLiteral("Certidão do Contratado"), QStringLiteral("E"), contratos},
        {TagContratado + QStringLiteral(".00002"), QStringLiteral("CPF/CNPJ"), QStringLiteral("E"), contratos},
        {TagContratado + QStringLiteral(".00003"), QStringLiteral("Certidão do Contratado"), QStringLiteral("E"), certidao},
        {TagContratado + QStringLiteral(".00004"), QStringLiteral("Tipo do Contrato"), QStringLiteral("E"), contratos},
        {TagContratado + QStringLiteral(".00005"), QStringLiteral("Emissão da Certidão"), QStringLiteral("E"), certidao},
        {TagContratado + QStringLiteral(".00006"), QStringLiteral("Validade do Contratado"), QStringLiteral("E"), certidao},
        {TagContratado + QStringLiteral(".00007"), QStringLiteral("Data de Validade"), QStringLiteral("E"), certidao},
        {TagContratado + QStringLiteral(".00008"), QStringLiteral("Número do Documento"), QStringLiteral("A"), certidao},
        {TagPrestacao + QStringLiteral(".00001"), QStringLiteral("Origem do Recurso"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Prestação de Dadire > AUX/SUBVENÇÃO/CONTRIBUIÇÕES - CONCEDIDOS > "
                        "Prestação de Dadire ")},
    };
    return tabela;
}

// Reads a column of the current row as a date that can be compared, unlike the text D() yields for
// the output. A timestamp loses its time of day, so two moments of one day compare equal. A null
// or a value that does not convert gives an invalid QDate, which callers must test with isValid().
QDate data(const TServicosEscrita& m, const char* coluna)
{
    const QVariant v = m.Geral().Valor(QString::fromLatin1(coluna));
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// A writer of the file `tag` whose query reads first, with `carregar`, the amendments in
// force (the contracts' or the agreements') into `aditivos`, for its records to ask.
TEscritorTabela escritorComAditivos(const QString& tag, const QList<PacketField>& campos,
                                    const std::shared_ptr<TAditivosVigentes>& aditivos,
                                    void (TAditivosVigentes::*carregar)(TServicosEscrita&),
                                    QString (*consulta)(const TContextoRodada&, TContextoArquivo&, QVariantList&))
{
    TEscritorTabela e = escritorTabela(tag, campos);
    // The lambda holds its own reference to aditivos, and so does the mapear of each caller. The
    // object thus outlives the function that created it, and what is loaded here is what the
    // records read later.
    definirConsulta(e, [aditivos, carregar, consulta](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                      TServicosEscrita& m, QVariantList& p) {
        ((*aditivos).*carregar)(m);
        // The run and file contexts come from m and not from the parameters, because consulta
        // takes a modifiable TContextoArquivo and the arq received here is const.
        return consulta(m.Rodada(), m.Arquivo(), p);
    });
    return e;
}

// ---- CONTRATADO_CERTIDAO --------------------------------------------------------

// The certificates registered with the court in the month (DATA_TCE) of the
// contractors of the contracts signed in the month or amended (registered) in it.
QString consultaContratado(const TContextoRodada& rod, TContextoArquivo& arq, QVariantList& p)
{
    // The join to the amendments yields a row per amendment of a contract; DISTINCT merges those
    // whose selected values are all the same.
    QString sql = QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CONTRATONUM AS CONTRATO_XML, CT.CODIGO AS CONT_NUMERO, "
                                 "CT.ANO AS CONT_ANO, ");
    // The fragment is spliced between two columns, so it has to bring its own trailing comma. The
    // columns it adds also move the positions used in ORDER BY.
    sql += SqlChaveAditivoContrato();
    // Each join repeats the DB column, so equal codes held in different databases are not paired,
    // and the FiltraDB restriction on CT reaches the other tables too. The amendments come by LEFT
    // JOIN, as an inner one would drop the contracts that have none.
    sql += QStringLiteral("CAST(CT.TIPOCO AS INTEGER) AS CONT_TIPO, CT.CODIF, B.INSMF AS CG_IDENTIFICACAO, "
                          "D.DOCNUMCRC AS CCERT_NUMERO, D.TIPOCERT_TCE AS TCERT_CODIGO, "
                          "D.DATAEMICRC AS CCERT_DATAEMISSAO, D.DATAFIM AS CCERT_DATAVALIDADE "
                          "FROM CONTRATOS CT INNER JOIN DESFOR B ON B.CODIF = CT.CODIF AND B.DB = CT.DB "
                          "INNER JOIN DESFORCRC D ON D.CODIF = B.CODIF AND D.DB = B.DB "
                          "LEFT JOIN CONTRATOSADITAMENTO CAD ON CAD.CONTRATO = CT.CODIGO AND CAD.DB = CT.DB WHERE ");
    // The conditions are built in separate statements on purpose: C++ does not fix the order in
    // which the operands of + are evaluated, and p must receive its values in the order the
    // conditions have in the text. The outer parentheses keep the OR from escaping the
    // certificate's month. For a run of March, a March certificate of a contract signed in January
    // enters if an amendment was registered in March, and stays out if the contract has no
    // amendment.
    arq.filtro = condicaoMes(rod, QStringLiteral("D.DATA_TCE"), p) + QStringLiteral(" AND ((");
    arq.filtro += condicaoMes(rod, QStringLiteral("CT.DTASSI"), p) + QStringLiteral(") OR (");
    arq.filtro += condicaoMes(rod, QStringLiteral("CAD.DATAINSC"), p) + QStringLiteral("))");
    // Positions 1 to 4 are the entity and the contract's number, code and year; what 5 to 7 mean
    // depends on the columns SqlChaveAditivoContrato adds. The issue date comes last, which
    // decides which of two rows with a repeated number is met first.
    return sql + arq.filtro + rod.FiltraDB(QStringLiteral("CT"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, CCERT_NUMERO, CCERT_DATAEMISSAO");
}

// The writer keeps two pieces of state between records: the amendments, filled when the query is
// composed, and the keys already written. Both are created anew on each call, so two writers never
// share them.
TEscritorTabela EscritorContratadoCertidao()
{
    auto aditivos = std::make_shared<TAditivosVigentes>();
    TEscritorTabela e = escritorComAditivos(TagContratado, LayoutContratadoCertidao(), aditivos,
                                            &TAditivosVigentes::CarregarContratos, consultaContratado);
    // The keys written so far, as the court's importer would refuse a repeated one.
    auto escritos = std::make_shared<QSet<QString>>();
    // Emptied at each opening, so that keys of a file written earlier by the same writer do not
    // make rows of the next one look repeated. The set sits behind a shared pointer because this
    // lambda and mapear must see the same one, even if the writer is copied.
    e.aoAbrir = [escritos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita&) { escritos->clear(); };
    // Missing or inconsistent data is reported and the row is still written, so one record can
    // raise several findings. Only a repeated key keeps the row out of the file.
    e.mapear = [escritos, aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString x = texto(m, "CODIF").trimmed();
        const QString codigo = QStringLiteral(" (Código: ") + x + QLatin1Char(')');
        const QString vazio = QStringLiteral(" não pode ser vazio");
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        // The result is not used, but the call must stay ahead of the lines below: they read
        // contNumero and contNumAdit from arq, and nothing else in this function sets them.
        FormatarNumeroContrato(m, aditivos->Contrato(m), true);
        // A blank number is reduced to an empty string once, so the finding, the key and the
        // written column all work on the same value.
        const QString certidao = EmBranco(texto(m, "CCERT_NUMERO")) ? QString() : texto(m, "CCERT_NUMERO");
        if (certidao.isEmpty())
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00001"),
                            QStringLiteral("O Código da Certidão do Contratado") + codigo + vazio, m.Geral().RecNo());
        if (EmBranco(arq.cpfCnpj))
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00002"),
                            QStringLiteral("CPF/CNPJ do Contratado") + codigo + vazio, m.Geral().RecNo());
        if (EmBranco(texto(m, "TCERT_CODIGO")))
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00003"),
                            QStringLiteral("Tipo de Certidão do Contratado") + codigo + vazio, m.Geral().RecNo());
        if (EmBranco(texto(m, "CONT_TIPO")))
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00004"),
                            QStringLiteral("Tipo do Contrato n.º ") + arq.contNumero + vazio, m.Geral().RecNo());
        // The dates are taken as QDate for the checks and again as text for the file, since text
        // dates do not compare reliably.
        const QDate emissao = data(m, "CCERT_DATAEMISSAO");
        const QDate validade = data(m, "CCERT_DATAVALIDADE");
        if (!emissao.isValid())
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00005"),
                            QStringLiteral("Data da Emissão da Certidão do Contratado") + codigo + vazio, m.Geral().RecNo());
        if (!validade.isValid())
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00006"),
                            QStringLiteral("Data de Validade do Contratado") + codigo + vazio, m.Geral().RecNo());
        const QString textoEmissao = D(texto(m, "CCERT_DATAEMISSAO"));
        const QString textoValidade = D(texto(m, "CCERT_DATAVALIDADE"));
        // Both dates must be valid because Qt orders an invalid QDate before any valid one:
        // without the test, a missing validity would be reported here as well as under .00006.
        // Issue on 10 March with validity on 9 March is reported; the same day for both is
        // accepted.
        if (emissao.isValid() && validade.isValid() && validade < emissao)
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00007"),
                            QStringLiteral("A Data de Validade \"") + textoValidade
                                + QStringLiteral("\" não pode ser Menor qua a Data de Emissão \"") + textoEmissao
                                + QStringLiteral("\" do Contratado") + codigo,
                            m.Geral().RecNo());
        const QString tipo = formatado(QStringLiteral("I"), texto(m, "CONT_TIPO").trimmed(), 0);
        // The widths given to S repeat those of LayoutContratadoCertidao and must change along
        // with them. The separator keeps neighbouring parts from running together: "12" and "3"
        // would otherwise equal "1" and "23". The certificate's type and dates are not part of the
        // key, so two certificates of different types with the same number, for the same contract,
        // amendment and contractor, count as repeated.
        const QString chave
            = QStringList{S(arq.contNumero, 16), S(arq.contNumAdit, 16), tipo, S(arq.cpfCnpj, 20), S(certidao, 25)}.join(
                QLatin1Char('\x1f'));
        // The first row met is the one kept. Among rows alike in the earlier sort columns that is
        // the one with the earliest issue date; the later ones are only reported.
        if (escritos->contains(chave)) {
            RegistrarAchado(m, achados(), TagContratado + QStringLiteral(".00008"),
                            QStringLiteral("Número do Documento \"") + certidao
                                + QStringLiteral("\" duplicado para o CNPJ \"") + arq.cpfCnpj
                                + QStringLiteral("\". Observação: O registro foi considerado somente os Numeros, portanto "
                                                 "procure o Código parecido com o citado ignorando letras e outros "
                                                 "caracteres. (Contratado: ")
                                + x + QLatin1Char(')'),
                            m.Geral().RecNo());
            // Leaves before appendRow, so no empty row remains in the output.
            return;
        }
        escritos->insert(chave);
        const int r = saida.appendRow();
        Definir(saida, r, "CONT_Numero", arq.contNumero);
        Definir(saida, r, "CONT_NumAditivo", arq.contNumAdit);
        // The same text that entered the key is converted here; toInt gives 0 when it is not a
        // number.
        Definir(saida, r, "CONT_Tipo", tipo.toInt());
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
        Definir(saida, r, "CCERT_Numero", certidao);
        Definir(saida, r, "TCERT_Codigo", texto(m, "TCERT_CODIGO"));
        Definir(saida, r, "CCERT_DataEmissao", textoEmissao);
        Definir(saida, r, "CCERT_DataValidade", textoValidade);
    };
    return e;
}

// ---- PARTICIPANTE_CONVENIO_CERTIDAO ---------------------------------------------

// Every certificate of the grantor, then of the beneficiary, of the agreements
// signed in the month.
QString consultaParticipante(const TContextoRodada& rod, TContextoArquivo& arq, QVariantList& p)
{
    // Builds one half of the union. ordem becomes the constant column PARTE, which sorts the
    // grantor before the beneficiary and tells the two halves apart when both are the same
    // participant. participante is a column name, which SQL cannot take as a bound value, so it is
    // spliced into the text; it only receives the two literals below.
    auto parte = [&rod, &arq, &p](int ordem, const char* participante) -> QString {
        // DISTINCT: a participant registered twice under one code with one tax number would
        // send each of its certificates twice.
        QString sql
            = QStringLiteral("SELECT DISTINCT CV.EMPRESA, CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, %1 AS PARTE, ")
                  .arg(ordem);
        sql += SqlChaveAditivoConvenio();
        // arg() acts on this literal alone, before it is appended, so a percent sign in the text
        // already gathered in sql is not touched.
        sql += QStringLiteral("C.INSMF AS CG_IDENTIFICACAO, D.DOCNUMCRC AS PCONVC_NUMERO, D.TIPOCERT_TCE AS "
                              "TCERT_CODIGO, D.DATAEMICRC AS PCONVC_DATAEMISSAO, D.DATAFIM AS PCONVC_DATAVALIDADE "
                              "FROM CADCONV CV INNER JOIN DESFOR C ON C.CODIF = CV.%1 AND C.DB = CV.DB "
                              "INNER JOIN DESFORCRC D ON D.CODIF = C.CODIF AND D.DB = C.DB WHERE ")
                   .arg(QLatin1String(participante));
        // Assigned, not appended: after both calls arq.filtro holds the condition of one half,
        // while p has gone through both.
        arq.filtro = condicaoMes(rod, QStringLiteral("CV.DATA"), p);
        return sql + arq.filtro + rod.FiltraDB(QStringLiteral("CV"));
    };
    // The halves are built in separate statements so that p is filled for the grantor first,
    // matching their order in the text.
    QString sql = parte(1, "CODIF_CONC");
    sql += QStringLiteral(" UNION ALL ");
    sql += parte(2, "CODIF");
    // A union is sorted by column position: year, number and part come first. Positions 9 and 11
    // lie beyond the columns of SqlChaveAditivoConvenio; with three such columns they are the
    // certificate's number and issue date. Adding or removing a column in either place shifts
    // them.
    return sql + QStringLiteral(" ORDER BY 3, 2, 4, 9, 11");
}

TEscritorTabela EscritorParticipanteConvenioCertidao()
{
    auto aditivos = std::make_shared<TAditivosVigentes>();
    TEscritorTabela e = escritorComAditivos(TagParticipante, LayoutParticipanteConvenioCertidao(), aditivos,
                                            &TAditivosVigentes::CarregarConvenios, consultaParticipante);
    // Writes a row for every record of the query, with no findings and no check for repeated keys;
    // repetition is handled only by the DISTINCT of each half.
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        // Must come before the row is filled: convNumero is read from arq below and is not
        // assigned in this function.
        arq.convNumAditivo = FormatarNumeroConvenio(m, aditivos->Convenio(m), true);
        const int r = saida.appendRow();
        Definir(saida, r, "CONV_Numero", arq.convNumero);
        Definir(saida, r, "CONV_NumAditivo", arq.convNumAditivo);
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
        Definir(saida, r, "PCONVC_Numero", texto(m, "PCONVC_NUMERO"));
        Definir(saida, r, "TCERT_Codigo", texto(m, "TCERT_CODIGO"));
        Definir(saida, r, "PCONVC_DataEmissao", D(texto(m, "PCONVC_DATAEMISSAO")));
        Definir(saida, r, "PCONVC_DataValidade", D(texto(m, "PCONVC_DATAVALIDADE")));
    };
    return e;
}

// ---- PRESTACAO_ZIDUZE_CONVENIO ---------------------------------------------------

// The documents of the renderings of accounts dated in the month of the
// instalments of the commitments made under an agreement. The agreement is
// joined by its code: an agreement registered twice under one code (same
// entity, number, year and end) gives each document once, not its record and
// amount twice; two agreements that share a code give a row each, as the
// commitment files do.
QString consultaPrestacao(const TContextoRodada& rod, TContextoArquivo& arq, QVariantList& p)
{
    QString sql = QStringLiteral("SELECT DISTINCT CV.EMPRESA, CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ");
    sql += SqlChaveAditivoConvenio();
    // The document's key is selected though no output field uses it: it keeps two documents with
    // equal number, date and amount as two rows under DISTINCT. A null origin becomes '3' already
    // in the query.
    sql += QStringLiteral("DS.NUMSUB AS PCCONV_NUMPARCELA, DPP.DTPRESTACAO AS PCCONV_DATA, "
                          "COALESCE(DPPD.ORIGEM, '3') AS PCCONV_ORIGEMRECURSO, DPPD.DOCUM, DPPD.TOTAL AS PCCONV_VALOR, "
                          "DPPD.PK_DESPESPRESTACAODOC "
                          "FROM CADCONV CV "
                          "INNER JOIN DESPES DP ON DP.CONVENIO = CV.CONVENIO AND DP.DB = CV.DB "
                          "INNER JOIN DESSUB DS ON DS.PKEMP = DP.PKEMP AND DS.DB = DP.DB "
                          "INNER JOIN DESPESPRESTACAO DPP ON DPP.PKEMP = DS.PKEMP AND DPP.NUMSUB = DS.NUMSUB "
                          "AND DPP.DB = DS.DB "
                          "INNER JOIN DESPESPRESTACAODOC DPPD ON DPPD.PRESTACAO = DPP.PRESTACAO AND DPPD.DB = DPP.DB "
                          "WHERE ");
    sql += condicaoMes(rod, QStringLiteral("DPP.DTPRESTACAO"), p);
    // Every sort column is also in the select list, as SQL asks of a DISTINCT query. The
    // document's key comes last and gives documents of the same instalment and date a fixed order.
    return sql + rod.FiltraDB(QStringLiteral("CV"))
           + QStringLiteral(" ORDER BY CV.ANO, CV.NUMCONV, DS.NUMSUB, DPP.DTPRESTACAO, DPPD.PK_DESPESPRESTACAODOC");
}

TEscritorTabela EscritorPrestacaoZiduzeConvenio()
{
    auto aditivos = std::make_shared<TAditivosVigentes>();
    TEscritorTabela e = escritorComAditivos(TagPrestacao, LayoutPrestacaoZiduzeConvenio(), aditivos,
                                            &TAditivosVigentes::CarregarConvenios, consultaPrestacao);
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.convNumAditivo = FormatarNumeroConvenio(m, aditivos->Convenio(m), true);
        const QString origem = texto(m, "PCCONV_ORIGEMRECURSO");
        // Nulls were replaced in the query, so this catches only an origin that is stored but
        // blank. The row is written all the same.
        if (EmBranco(origem))
            RegistrarAchado(m, achados(), TagPrestacao + QStringLiteral(".00001"),
                            QStringLiteral("Origem do Recurso do da Prestação do Convênio não pode ser vazia (Convênio n.º ")
                                + texto(m, "CONV_NUMERO") + QLatin1Char(')'),
                            m.Geral().RecNo());
        // The digits of the document number, filled with zeros on the left to 11, then a slash and
        // the agreement's year. "NF 1234-5" of 2024 gives "00000012345/2024": 11 + 1 + 4 = 16
        // characters, exactly the width of PCCONV_NumProtocolo.
        const QString protocolo
            = ZerosAEsquerda(SomenteNumeros(texto(m, "DOCUM")), 11) + QLatin1Char('/') + texto(m, "ANOCONVENIO");
        const int r = saida.appendRow();
        Definir(saida, r, "CONV_Numero", arq.convNumero);
        Definir(saida, r, "CONV_NumAditivo", arq.convNumAditivo);
        Definir(saida, r, "PCCONV_NumParcela", formatado(QStringLiteral("I"), texto(m, "PCCONV_NUMPARCELA"), 0).toInt());
        Definir(saida, r, "PCCONV_Data", D(texto(m, "PCCONV_DATA")));
        Definir(saida, r, "PCCONV_OrigemRecurso", origem);
        Definir(saida, r, "PCCONV_NumProtocolo", protocolo);
        // From here on only the amount comes from the query; the other fields are constants, the
        // same in every row. The empty date still passes through D(), so it takes the same form as
        // any other missing date.
        Definir(saida, r, "PCCONV_NumOficioEncamin", QString());
        Definir(saida, r, "PCCONV_DataOficioEncamin", D(QString()));
        Definir(saida, r, "PCCONV_Valor", formatado(QStringLiteral("V"), texto(m, "PCCONV_VALOR"), 2));
        Definir(saida, r, "PCCONV_Aprovada", QStringLiteral("S"));
        Definir(saida, r, "PCCONV_MotivoNaoAprovacao", QString());
        Definir(saida, r, "PCCONV_Providencias", QString());
        Definir(saida, r, "PCCONV_RendimentoAplicacao", QStringLiteral("0.00"));
    };
    return e;
}

} // namespace

// The field names must match those given to Definir in the writer's mapear. The list is a local
// static, built on first use, so callers may keep the reference and do not depend on the
// initialization order of other globals.
const QList<PacketField>& LayoutContratadoCertidao()
{
    static const QList<PacketField> c = {{QStringLiteral("CONT_Numero"), T::String, 16},
                                         {QStringLiteral("CONT_NumAditivo"), T::String, 16},
                                         {QStringLiteral("CONT_Tipo"), T::Integer},
                                         {QStringLiteral("CG_Identificacao"), T::String, 20},
                                         {QStringLiteral("CCERT_Numero"), T::String, 25},
                                         {QStringLiteral("TCERT_Codigo"), T::String, 2},
                                         CampoData("CCERT_DataEmissao"),
                                         CampoData("CCERT_DataValidade")};
    return c;
}

// The certificate fields have the same widths as in the contractors' layout, but here they are not
// repeated in any key.
const QList<PacketField>& LayoutParticipanteConvenioCertidao()
{
    static const QList<PacketField> c = {{QStringLiteral("CONV_Numero"), T::String, 16},
                                         {QStringLiteral("CONV_NumAditivo"), T::String, 16},
                                         {QStringLiteral("CG_Identificacao"), T::String, 20},
                                         {QStringLiteral("PCONVC_Numero"), T::String, 25},
                                         {QStringLiteral("TCERT_Codigo"), T::String, 2},
                                         CampoData("PCONVC_DataEmissao"),
                                         CampoData("PCONVC_DataValidade")};
    return c;
}

const QList<PacketField>& LayoutPrestacaoZiduzeConvenio()
{
    // The origin and the approval hold a single character, which fits the '3' supplied by the
    // query and the "S" written by the writer.
    static const QList<PacketField> c = {{QStringLiteral("CONV_Numero"), T::String, 16},
                                         {QStringLiteral("CONV_NumAditivo"), T::String, 16},
                                         {QStringLiteral("PCCONV_NumParcela"), T::Integer},
                                         CampoData("PCCONV_Data"),
                                         {QStringLiteral("PCCONV_OrigemRecurso"), T::String, 1},
                                         {QStringLiteral("PCCONV_NumProtocolo"), T::String, 16},
                                         {QStringLiteral("PCCONV_NumOficioEncamin"), T::String, 16},
                                         CampoData("PCCONV_DataOficioEncamin"),
                                         CampoValor("PCCONV_Valor"),
                                         {QStringLiteral("PCCONV_Aprovada"), T::String, 1},
                                         {QStringLiteral("PCCONV_MotivoNaoAprovacao"), T::String, 250},
                                         {QStringLiteral("PCCONV_Providencias"), T::String, 250},
                                         CampoValor("PCCONV_RendimentoAplicacao")};
    return c;
}

// Ties each tag to a function that creates its writer. The creation is deferred to the moment the
// registry calls it, and each call gives a new writer with its own amendments and keys. The
// lambdas need no capture, as the tags and the creating functions belong to the file's scope.
void RegistrarCertidoesEPrestacaoConvenio(TRegistroEscritores& registro)
{
    registro.Registrar(TagContratado, [](TServicosEscrita&) { return EscritorContratadoCertidao(); });
    registro.Registrar(TagParticipante, [](TServicosEscrita&) { return EscritorParticipanteConvenioCertidao(); });
    registro.Registrar(TagPrestacao, [](TServicosEscrita&) { return EscritorPrestacaoZiduzeConvenio(); });
}
