// The writers of the strategic plan's eight files and of its three December
// follow-ups: each its layout, the plan source's query and its mapping, the
// objectives' evaluation reports put beside the files.
#include "generation/escritores/planoestrategico_comum.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/consultasplano.h"
#include "generation/framework/exportaranexo.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <QStringList>

#include <memory>
#include <utility>

namespace planoestrategico {

namespace {

// Picks one query builder of the plan source through a pointer to member and installs it as the
// writer's query. The builder returns the SQL text and puts its bound values in p. Each writer
// below names its own member here, so the same writer code serves whichever plan source the caller
// passes.
void consultaDaFonte(TEscritorTabela& e, TConsultaEstrategica TFonteEstrategica::*consulta, const TFonteEstrategica& fonte,
                     bool mensal, const TPlanoEstrategicoDoAno& parametros)
{
    // The builder is copied out of fonte, and parametros is captured by value, because the lambda
    // runs after this function has returned. Capturing either by reference would tie the query to
    // the lifetime of the caller's objects.
    const TConsultaEstrategica montar = fonte.*consulta;
    definirConsulta(e,
                    [montar, mensal, parametros](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m,
                                                 QVariantList& p) -> QString { return montar(m, mensal, parametros, p); });
}

// Goal and indicator codes: the last four characters of the key.
QString ultimos4(const TServicosEscrita& m, const char* campo)
{
    // Trimming comes first, since trailing padding would otherwise take up some of the four
    // places: "00120007  " gives "0007". A key shorter than four characters is returned whole.
    // Each file that carries a goal or indicator code must cut it through here, or the follow-ups
    // would no longer match the records they refer to.
    return texto(m, campo).trimmed().right(4);
}

// Common format for quantities and indices. escritorMetaAcompanhamento compares the result with
// the text "0.00", so changing the format here would also stop its zero warning.
QString v(const TServicosEscrita& m, const char* campo)
{
    return formatado(QStringLiteral("V"), texto(m, campo), 2);
}

// A column the query of the plan source may not have (the warnings' texts).
QString textoSeHouver(const TServicosEscrita& m, const char* campo)
{
    // The field is tested before it is read, so a source whose query lacks the column yields an
    // empty text and the warning is still recorded.
    return m.Geral().PossuiCampo(QString::fromLatin1(campo)) ? texto(m, campo).trimmed() : QString();
}

} // namespace

// ---- The strategic plan -----------------------------------------------------

TEscritorTabela escritorPlanoPpa(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRATEGICO_PPA"), LayoutPlanoEstrategicoPpa());
    consultaDaFonte(e, &TFonteEstrategica::planoPpa, fonte, mensal, parametros);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The number that VerificarLei returns is kept in the file context as well as written to
        // the record, so it must be set before the record is filled.
        arq.leiNumero = m.VerificarLei(QStringLiteral("PPA"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                       texto(m, "EMPRESA"), QStringLiteral("07"), true);
        // The type is a constant for every record and is not read from the query.
        preencher(saida, {{"LEI_Numero", arq.leiNumero}, {"PLNEPPA_Tipo", QStringLiteral("2")}});
    };
    return e;
}

TEscritorTabela escritorObjetivo(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRATEGICO_OBJETIVO"), LayoutPlanoEstrategicoObjetivo());
    consultaDaFonte(e, &TFonteEstrategica::objetivo, fonte, mensal, parametros);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The description comes from the column NOME, whereas goals and indicators take theirs
        // from DESCRICAO.
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")},
                          {"OBJ_Descricao", texto(m, "NOME")},
                          {"PRG_Codigo", texto(m, "PROGRAMA")}});
    };
    return e;
}

TEscritorTabela escritorObjetivoOrgao(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRAT_OBJET_ORGAO"), LayoutPlanoEstratObjetOrgao());
    consultaDaFonte(e, &TFonteEstrategica::objetivoOrgao, fonte, mensal, parametros);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // A pure link record: the objective's code is written exactly as escritorObjetivo writes
        // it, so that the two files join.
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"ORG_Codigo", texto(m, "ORGAO")}});
    };
    return e;
}

TEscritorTabela escritorIniciativa(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"), LayoutPlanoEstrategicoIniciativa());
    consultaDaFonte(e, &TFonteEstrategica::iniciativa, fonte, mensal, parametros);
    // Copied to a local so that the mapping holds just this flag and no reference to parametros,
    // which may be gone when records are mapped.
    const bool semQuebras = parametros.planoEstrategico.iniciativaSemQuebrasDeLinha;
    e.mapear = [semQuebras](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // With the flag off the text passes through unchanged. Description and name both go
        // through this, so the fallback obeys the same rule.
        const auto limpo = [semQuebras](const QString& t) { return semQuebras ? RemoveQuebrasLinha(t) : t; };
        QString descricao = limpo(texto(m, "DESCRICAO"));
        // The test looks at the cleaned text. A record without a description is sent with its name
        // instead of an empty field.
        if (descricao.isEmpty())
            descricao = limpo(texto(m, "NOME"));
        // The registration number is sent empty on purpose of layout: the field is filled
        // explicitly, with no column behind it.
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")},
                          {"INIC_Codigo", texto(m, "INIC_CODIGO")},
                          {"INIC_Descricao", descricao},
                          {"PESS_Matricula", QString()}});
    };
    return e;
}

TEscritorTabela escritorIniciativaProjeto(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"), LayoutIniciativaProjetoAtividade());
    consultaDaFonte(e, &TFonteEstrategica::iniciativaProjeto, fonte, mensal, parametros);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The objective and initiative codes are written whole, as in escritorIniciativa, and are
        // not cut to four characters like those of goals and indicators.
        preencher(saida, {{"PRAT_Numero", texto(m, "PRAT_NUMERO")},
                          {"PRG_Codigo", texto(m, "PROGRAMA")},
                          {"OBJ_Codigo", texto(m, "OBJ_CODIGO")},
                          {"INIC_Codigo", texto(m, "INIC_CODIGO")}});
    };
    return e;
}

TEscritorTabela escritorMeta(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRATEGICO_META"), LayoutPlanoEstrategicoMeta());
    consultaDaFonte(e, &TFonteEstrategica::meta, fonte, mensal, parametros);
    // The plan's last day: of the layout year's plan, or of the plan law the partition registered.
    auto fim
        = std::make_shared<QString>(QStringLiteral("31/12/") + parametros.anosPlano.value(parametros.anosPlano.size() - 1));
    // With this option the date computed above is replaced when the file is opened. The text sits
    // behind a shared pointer because two lambdas need the same value: this one writes it and the
    // mapping reads it. A plain copy in each would leave the mapping with the earlier date.
    if (parametros.planoEstrategico.metaDataFinalPelaLeiDoPlano)
        e.aoAbrir = [fim](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m) {
            // A plan covers four years, so its last year is the first plus three: 2022 gives
            // 31/12/2025. When no starting year is found (zero or less), the date becomes empty
            // and the one taken from anosPlano is not kept.
            const int inicio = AnoInicialDoPlano(m);
            *fim = inicio > 0 ? QStringLiteral("31/12/") + QString::number(inicio + 3) : QString();
        };
    // Reads the date at mapping time, so aoAbrir has to run before the first record.
    e.mapear = [fim](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")},
                          {"META_Codigo", ultimos4(m, "META_CODIGO")},
                          {"META_Descricao", texto(m, "DESCRICAO")},
                          {"META_DataFinal", formatado(QStringLiteral("D"), *fim, 10)},
                          {"META_UnidadeMedida", texto(m, "SIGLA")},
                          {"META_Quantidade", v(m, "QUANTIDADE")},
                          {"PESS_Matricula", QString()}});
    };
    return e;
}

TEscritorTabela escritorIndicador(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRATEGICO_INDICADOR"), LayoutPlanoEstrategicoIndicador());
    consultaDaFonte(e, &TFonteEstrategica::indicador, fonte, mensal, parametros);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The two index columns differ by one letter in the middle: INDICER_INI is the starting
        // index and INDICEF_INI the desired one. Swapping them would still produce a valid-looking
        // record.
        preencher(saida, {{"PRG_Codigo", texto(m, "PROGRAMA")},
                          {"IND_Codigo", ultimos4(m, "IND_CODIGO")},
                          {"IND_Descricao", texto(m, "DESCRICAO")},
                          {"IND_UnidadeMedida", texto(m, "SIGLA")},
                          {"IND_IndiceInicial", v(m, "INDICER_INI")},
                          {"IND_IndiceDesejado", v(m, "INDICEF_INI")}});
    };
    return e;
}

TEscritorTabela escritorIndicadorIniciativa(bool mensal, const TFonteEstrategica& fonte,
                                            const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRAT_INDIC_INIC"), LayoutPlanoEstratIndicInic());
    consultaDaFonte(e, &TFonteEstrategica::indicadorIniciativa, fonte, mensal, parametros);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The indicator's code is shortened as in escritorIndicador and the initiative's is left
        // whole as in escritorIniciativa, so that each side of the link matches its own file.
        preencher(saida, {{"PRG_Codigo", texto(m, "PROGRAMA")},
                          {"IND_Codigo", ultimos4(m, "IND_CODIGO")},
                          {"OBJ_Codigo", texto(m, "OBJ_CODIGO")},
                          {"INIC_Codigo", texto(m, "INIC_CODIGO")}});
    };
    return e;
}

TEscritorTabela escritorMetaAcompanhamento(bool mensal, const TFonteEstrategica& fonte,
                                           const TPlanoEstrategicoDoAno& parametros)
{
    const QString& colunaMeta = parametros.planoEstrategico.colunaMetaAcompanhamento;
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), LayoutPlanoEstratMetaAcompanham());
    // Only an empty name or exactly ANO1 to ANO4 is accepted. The comparison is case-sensitive, so
    // "ano1" or "ANO5" throws while the writer is being built, before any query is set. The name
    // itself reaches the query inside parametros.
    if (!colunaMeta.isEmpty()
        && !QStringList({QStringLiteral("ANO1"), QStringLiteral("ANO2"), QStringLiteral("ANO3"), QStringLiteral("ANO4")})
                .contains(colunaMeta))
        throw ErroGeracao(QStringLiteral("Coluna de meta do PPA desconhecida: %1.").arg(colunaMeta));
    consultaDaFonte(e, &TFonteEstrategica::metaAcompanhamento, fonte, mensal, parametros);
    const bool avisoZero = parametros.planoEstrategico.avisoMetaAcompanhamentoZero;
    e.mapear = [avisoZero](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // Formatted once, so the value tested for the warning is the very text written to the
        // record. The column is December's, which agrees with the fixed month 12 below.
        const QString quantidade = v(m, "INDICEDEZ");
        // A goal that reached nothing is still sent: the warning asks for its quantity.
        if (avisoZero && quantidade == QLatin1String("0.00"))
            RegistrarAchadoDeTitulo(
                m, AchadosPlano(), QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM.00001"), QStringLiteral("Quantidade no mês"),
                QStringLiteral("A Quantidade no acompanhamento das metas de cada objetivo não pode ser zero!"),
                m.Geral().RecNo(), QStringList{textoSeHouver(m, "PRG_NUMERO"), textoSeHouver(m, "DESCRICAO")});
        // The month is fixed here, while the objective and indicator follow-ups take theirs from
        // mesAcompanhamento.
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")},
                          {"META_Codigo", ultimos4(m, "META_CODIGO")},
                          {"PEMA_MesCompetencia", QStringLiteral("12")},
                          {"PEMA_QtdeAtual", quantidade}});
    };
    return e;
}

TEscritorTabela escritorObjetivoAcompanhamento(bool mensal, const TFonteEstrategica& fonte,
                                               const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"), LayoutPlanoEstratObjetAcompanham());
    consultaDaFonte(e, &TFonteEstrategica::objetivoAcompanhamento, fonte, mensal, parametros);
    // The objective's code: the programme's (from 2026), or the plan programme's
    // own (before), whose row keeps the document.
    const bool pelaPosicao = parametros.planoEstrategico.relatorioObjetivoPelaPosicao;
    const bool semNomeAvisado = parametros.planoEstrategico.relatorioSemNomeAvisado;
    // fonte is captured by reference, because the mapping reads its report table and key for each
    // record. The caller must therefore keep the plan source alive for as long as this writer is
    // used, unlike the other writers here, which hold copies.
    e.mapear = [&fonte, pelaPosicao, semNomeAvisado](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                                     DataPacket& saida) {
        // Trimmed once and reused for the objective's code, the generated file name, the lookup
        // key and the messages, so all of them agree.
        const QString programa = texto(m, "PROGRAMA").trimmed();
        // When names go by position the stored name is not read at all and the text starts empty,
        // which sends the record into one of the two branches below.
        QString nome = pelaPosicao ? QString() : texto(m, "NOME_ARQDIGITAL_TCE").trimmed();
        // An empty name has two outcomes. With the warning option it is reported and stays empty;
        // otherwise a name is built from year, month and a five-digit number. For December 2025,
        // programme 42 gives PEOA_202512_00042.PDF; by position, the third record gives
        // PEOA_202512_00003.PDF. A stored name skips both branches.
        if (nome.isEmpty() && semNomeAvisado)
            RegistrarAchado(
                m, AchadosPlano(), QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001"),
                QStringLiteral("Não há Arquivo PDF relacionado ao acompanhamento do programa ")
                    + (m.Geral().PossuiCampo(QStringLiteral("PRG_NUMERO")) ? textoSeHouver(m, "PRG_NUMERO") : programa),
                m.Geral().RecNo());
        else if (nome.isEmpty())
            nome = QStringLiteral("PEOA_") + rod.anoTexto + rod.mesTexto + QLatin1Char('_')
                   + ZerosAEsquerdaNumero(5, pelaPosicao ? qint64(m.Geral().RecNo()) : programa.toLongLong())
                   + QStringLiteral(".PDF");
        // Set after the branches, so the file context receives the final name, which is empty when
        // the missing report was only warned about.
        arq.arqPdf = nome;
        preencher(saida,
                  {{"OBJ_Codigo", programa}, {"PEOA_MesCompetencia", mesAcompanhamento(rod)}, {"PEOA_NomeArqPDF", nome}});
        // The evaluation report goes beside the files under the name written;
        // a name the field cannot hold is the record's error.
        TAnexo anexo;
        // The same text goes into PEOA_NomeArqPDF, so the record points to the exported file.
        anexo.nomeArquivo = nome;
        // Exactly the length of a generated name: PEOA_ (5), year and month (6), underscore (1),
        // number (5) and .PDF (4). A longer prefix or number would no longer fit.
        anexo.tamanhoMaximo = 21;
        // The plan source says where the report is stored and by which condition it is found; the
        // programme below supplies the value for that condition.
        anexo.tabela = QString::fromLatin1(fonte.tabelaRelatorio);
        anexo.condicaoChave = QString::fromLatin1(fonte.chaveRelatorio);
        anexo.chave = {programa};
        // Without a programme there is no key to look the report up by.
        anexo.guarda = !programa.isEmpty();
        // The same code as the missing-name warning above, so both kinds of finding fall under one
        // entry.
        anexo.codigoErro = QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001");
        anexo.titulo = QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM");
        anexo.sufixo = QStringLiteral(" Programa: ") + programa;
        ExportarAnexo(m, anexo);
    };
    return e;
}

TEscritorTabela escritorIndicadorAcompanhamento(bool mensal, const TFonteEstrategica& fonte,
                                                const TPlanoEstrategicoDoAno& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"), LayoutPlanoEstratIndicAcompanham());
    consultaDaFonte(e, &TFonteEstrategica::indicadorAcompanhamento, fonte, mensal, parametros);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The code is cut as in escritorIndicador, so the follow-up meets its indicator. The index
        // is the current one, INDICER_ATU, not the starting INDICER_INI sent with the plan.
        preencher(saida, {{"PRG_Codigo", texto(m, "PROGRAMA")},
                          {"IND_Codigo", ultimos4(m, "IND_CODIGO")},
                          {"PEIA_MesCompetencia", mesAcompanhamento(rod)},
                          {"PEIA_IndiceAtual", v(m, "INDICER_ATU")}});
    };
    return e;
}

} // namespace planoestrategico
