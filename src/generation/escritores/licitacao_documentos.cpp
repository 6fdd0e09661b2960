// The published documents of the run's bids, with the court numbers and file
// names this file gives them, and the budget allocations and demanding organs
// of the bids' items.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/fonterecurso.h"
#include "generation/framework/formatacao.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

using namespace licitacao;

namespace {

const QString ArquivoDocumento = QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO");
const QString TabelaContadorDocumento = QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.XML");
const QString DicaDocumentos = QStringLiteral("Módulo Compras > 04-Licitações > 04.09-Documentos Personalizados > "
                                              "04.09.01-Imprimir Documentos para Licitação");

const QList<TAchadoEscritor>& AchadosDocumentos()
{
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.0000"),
         QStringLiteral("Tabela de Processos Licitatório/Tipo de Documento"), QStringLiteral("A"),
         QStringLiteral("Verificar se respectivo arquivo está na pasta de geração")},
        {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00001"), QStringLiteral("Documentos para Licitação"),
         QStringLiteral("A"),
         QStringLiteral("Em Lcto Manual > 15-Documentos > 01-Parametrização, complete a situação da publicação.")},
        {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00002"), QStringLiteral("Documentos para Licitação"),
         QStringLiteral("A"), DicaDocumentos},
        {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00003"), QStringLiteral("Tipo de Documento do TCE"),
         QStringLiteral("E"),
         QStringLiteral("Inclua o Código do TCE nos Lançamentos Manuais deste Sistema. Lanç. Manual > 15-Documentos > "
                        "Parametrização dos Documentos")},
        {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00004"), QStringLiteral("Tipo de Documento"), QStringLiteral("E"),
         QString()},
        // The document's file could not be put beside the XML files.
        {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00005"), QStringLiteral("Arquivo do Documento"), QStringLiteral("E"),
         DicaDocumentos},
        {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.00001"), QStringLiteral("Dotação"), QStringLiteral("E"),
         QStringLiteral("%1")},
    };
    return tabela;
}

// The send date of the run ("dd.mm.yyyy").
QDate dataEnvio(const TServicosEscrita& m)
{
    const QDate data = QDate::fromString(m.Rodada().dataEnvioTexto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!data.isValid())
        throw ErroGeracao(
            QStringLiteral("Data de envio \"%1\" inválida para a Carga de Envio Imediato.").arg(m.Rodada().dataEnvioTexto));
    return data;
}

// The documents of the run's bids with their first publication, in the order
// they are numbered: by bid, document date and document key.
QString consultaDocumentos(TServicosEscrita& m, QVariantList& p)
{
    return QStringLiteral("SELECT A.DB, A.NUMLIC, A.EMPRESA, ") + ColunasNumeroLicitacao(m, QStringLiteral("A"))
           + QStringLiteral(
               ", EXTRACT(YEAR FROM A.DATAE) AS ANO_DATAE, A.ESPECIETCE, A.LICIT, C.SITUACAOTCE, P.DTPUB, P.NOMPUBL, "
               "C.CODIGO_TCE, C.CODIGO AS CODIGO_ZEVA, B.ID_DOC, B.DATADOC, "
               "COALESCE(B.NUMERODOCUMENTO_TCE, 'INEXISTENTE') AS NUMERODOCUMENTO_TCE, B.NOME_ARQDIGITAL_TCE, "
               "B.TPARQDIGITAL, CASE WHEN B.ARQDIGITAL IS NULL THEN 'N' ELSE 'S' END AS TEM_ARQUIVO, "
               "A.HOUVE_RETIF, A.DTRETIF "
               "FROM CADLIC A "
               "INNER JOIN DOCUMENTOS_RTF B ON B.NUMLIC = A.NUMLIC AND B.DB = A.DB ")
           + PublicacaoDoDocumento() + QStringLiteral("WHERE ")
           + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("A"), p) + m.Rodada().condicaoSituacoes
           + QStringLiteral(" ORDER BY A.NUMLIC, B.DATADOC, B.ID_DOC");
}

// The counter of the document numbers: the last number given up to the day
// before the send date, in the run's partition.
int inicioNumeracao(TServicosEscrita& m, const QDate& envio)
{
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT X.IDPESSOA, X.MES, X.ANO, X.ULTSEQ FROM PR_SEQGERENCIA X WHERE X.TABELA = ?")
            + m.Rodada().FiltraDB(QStringLiteral("X")),
        {TabelaContadorDocumento});
    QDate ultima;
    QString ultimo;
    for (const QList<QVariant>& linha : r.linhas) {
        const QDate data(TextoDoValor(linha.value(2)).trimmed().toInt(), TextoDoValor(linha.value(1)).trimmed().toInt(),
                         TextoDoValor(linha.value(0)).trimmed().toInt());
        if (!data.isValid() || data >= envio || (ultima.isValid() && data <= ultima))
            continue;
        ultima = data;
        ultimo = TextoDoValor(linha.value(3)).trimmed();
    }
    if (!ultima.isValid())
        return 0;
    bool ok = false;
    const int valor = ultimo.isEmpty() ? 0 : ultimo.toInt(&ok);
    if (!ultimo.isEmpty() && (!ok || valor < 0))
        throw ErroGeracao(QStringLiteral("O contador dos documentos de licitação de %1 guarda \"%2\", que não é um "
                                         "número; corrija-o antes de gerar a carga.")
                              .arg(ultima.toString(QStringLiteral("dd/MM/yyyy")), ultimo));
    return valor;
}

struct TDocumentoNumerado
{
    QVariant db;
    QVariant idDoc;
    int numero = 0;
};

// Gives every document of the run its court number, exports the files of those
// that have one under their court name (of the bid's year, or of the run's
// exercise with `anoDaRodada`) and keeps the counter of the send date.
// Everything is written inside the writer's transaction.
void numerarDocumentos(TServicosEscrita& m, const QDate& envio, QStringList& exportados, bool anoDaRodada)
{
    IBaseGeracao& base = m.Base();
    int numero = inicioNumeracao(m, envio);
    QList<TDocumentoNumerado> documentos;
    QSet<QString> vistos;
    QHash<QString, QString> anoDoDocumento, tipoDoDocumento;
    QSet<QString> comArquivo;
    for (m.Geral().Primeiro(); !m.Geral().Eof(); m.Geral().Proximo()) {
        const QVariant db = m.Geral().Valor(QStringLiteral("DB"));
        const QVariant idDoc = m.Geral().Valor(QStringLiteral("ID_DOC"));
        const QString chave = TextoDoValor(db) + QLatin1Char('|') + TextoDoValor(idDoc);
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        if (numero >= 99999)
            throw ErroGeracao(QStringLiteral("A numeração dos documentos de licitação passou de 99999 na data de envio "
                                             "%1; nenhum documento foi numerado.")
                                  .arg(envio.toString(QStringLiteral("dd/MM/yyyy"))));
        ++numero;
        documentos.append({db, idDoc, numero});
        anoDoDocumento.insert(chave, texto(m, "ANO_DATAE"));
        tipoDoDocumento.insert(chave, texto(m, "TPARQDIGITAL").trimmed());
        if (texto(m, "TEM_ARQUIVO") == QLatin1String("S"))
            comArquivo.insert(chave);
    }
    TDocumentosRtf linhasDocumentos(m);
    for (const TDocumentoNumerado& d : documentos)
        for (const auto& [sql, valores] :
             linhasDocumentos.Atualizacoes(QStringLiteral("NUMERODOCUMENTO_TCE"), QString::number(d.numero), d.db, d.idDoc))
            GravarNaRodada(base, sql, valores,
                           QStringLiteral("o número do documento %1 da licitação").arg(TextoDoValor(d.idDoc)));

    // The file of each numbered document that has one, named by its new number.
    const QString mesEnvio = envio.toString(QStringLiteral("MM"));
    for (const TDocumentoNumerado& d : documentos) {
        const QString chave = TextoDoValor(d.db) + QLatin1Char('|') + TextoDoValor(d.idDoc);
        if (!comArquivo.contains(chave))
            continue;
        TAnexo anexo;
        anexo.nomeArquivo = QStringLiteral("PLICDOC_")
                            + (anoDaRodada ? m.Rodada().anoTexto.trimmed() : anoDoDocumento.value(chave)) + mesEnvio
                            + QLatin1Char('_') + ZerosAEsquerda(QString::number(d.numero), 5) + QLatin1Char('.')
                            + tipoDoDocumento.value(chave);
        anexo.tamanhoMaximo = 24;
        anexo.tabela = QStringLiteral("DOCUMENTOS_RTF");
        LocalizarDocumento(anexo, linhasDocumentos, d.db, d.idDoc);
        anexo.codigoErro = QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00005");
        anexo.titulo = QStringLiteral("Arquivo do Documento");
        anexo.sufixo = QStringLiteral(" Documento: ") + TextoDoValor(d.idDoc);
        anexo.textoFalha = QStringLiteral("Falha ao gravar o arquivo do documento: \"%1\"!");
        if (ExportarAnexo(m, anexo) != TResultadoAnexo::Gravado)
            continue;
        exportados << anexo.nomeArquivo;
        for (const auto& [sql, valores] :
             linhasDocumentos.Atualizacoes(QStringLiteral("NOME_ARQDIGITAL_TCE"), anexo.nomeArquivo, d.db, d.idDoc))
            GravarNaRodada(base, sql, valores,
                           QStringLiteral("o nome do arquivo do documento %1 da licitação").arg(TextoDoValor(d.idDoc)));
    }

    // The counter row of the send date holds the last number given.
    const QVariantList chaveContador = {envio.day(), envio.toString(QStringLiteral("yyyy")), TabelaContadorDocumento,
                                        envio.toString(QStringLiteral("MM"))};
    GravarNaRodada(
        base,
        QStringLiteral("DELETE FROM PR_SEQGERENCIA X WHERE X.IDPESSOA = ? AND X.ANO = ? AND X.TABELA = ? AND X.MES = ?")
            + m.Rodada().FiltraDB(QStringLiteral("X")),
        chaveContador, QStringLiteral("o contador dos documentos de licitação"));
    GravarNaRodada(
        base, QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (?, ?, ?, ?, ?, ?)"),
        QVariantList{ParticaoDaRodada(m)} + chaveContador + QVariantList{QString::number(numero)},
        QStringLiteral("o contador dos documentos de licitação"));
}

// Court document types: the code and whether its publication is required,
// read once from the court's table.
QHash<int, bool> tiposDocumento(const TTabelaReferencia& tabela)
{
    QHash<int, bool> tipos;
    const DataPacket& dados = tabela.Dados();
    const int codigo = dados.fieldIndex(QStringLiteral("PLICTDOC_CODIGO"));
    const int publicacao = dados.fieldIndex(QStringLiteral("PLICTDOC_PUBLICACAOOBRIGATORIA"));
    if (codigo < 0)
        throw ErroGeracao(QStringLiteral("Campo 'PLICTDOC_CODIGO' não encontrado no arquivo %1.").arg(tabela.Arquivo()));
    for (int r = 0; r < dados.rowCount(); ++r) {
        bool ok = false;
        const int c = dados.value(r, codigo).toString().trimmed().toInt(&ok);
        if (ok)
            tipos.insert(c,
                         publicacao >= 0 && dados.value(r, publicacao).toString().trimmed().toUpper() == QLatin1String("S"));
    }
    return tipos;
}

void mapearDocumento(TServicosEscrita& m, DataPacket& saida, const std::optional<QHash<int, bool>>& tipos)
{
    const int linha = m.Geral().RecNo();
    QString situacao = texto(m, "SITUACAOTCE").trimmed();
    if (situacao.isEmpty())
        RegistrarAchado(m, AchadosDocumentos(), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00001"),
                        QStringLiteral("Parametrização dos Documentos para Licitação incompleto! Código: ")
                            + texto(m, "CODIGO_ZEVA"),
                        linha);
    const QString nomeArquivo = texto(m, "NOME_ARQDIGITAL_TCE").trimmed();
    const bool rtf = texto(m, "TPARQDIGITAL").trimmed().toUpper() == QLatin1String("RTF");
    const QString numeroCompleto = ZerosAEsquerda(texto(m, "NUMERO_LIC"), 11) + QLatin1Char('/') + texto(m, "ANO_DATAE");
    const QString numero = formatado(QStringLiteral("S"), numeroCompleto, 16);
    const QString modalidade
        = formatado(QStringLiteral("S"), ModalidadeFormatada(CodigoModalidade(texto(m, "ESPECIETCE"), texto(m, "LICIT"))), 2);
    QString data = formatado(QStringLiteral("D"), texto(m, "DTPUB"), 10);
    if (texto(m, "HOUVE_RETIF") == QLatin1String("S") && situacao == QLatin1String("1")) {
        situacao = QStringLiteral("2");
        data = formatado(QStringLiteral("D"), texto(m, "DTRETIF"), 10);
    }
    if (!nomeArquivo.isEmpty()
        && (!ProblemaNomeArquivo(nomeArquivo).isEmpty()
            || !m.ExisteNaSaida(CaminhoNaPasta(m.Rodada().pastaSaida, nomeArquivo))))
        RegistrarAchado(m, AchadosDocumentos(), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00002"),
                        QStringLiteral("Arquivo ") + m.Rodada().pastaSaida + nomeArquivo
                            + QStringLiteral(" referente ao texto de Processo Licitatório não encontrado (Licitação n.º ")
                            + numeroCompleto + QLatin1Char(')'),
                        linha);

    const QString codigoTce = texto(m, "CODIGO_TCE").trimmed();
    QString veiculo;
    bool codigoOk = false;
    const int tipo = codigoTce.toInt(&codigoOk);
    if (codigoTce.isEmpty() || (codigoOk && tipo == 0)) {
        RegistrarAchado(m, AchadosDocumentos(), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00003"),
                        QStringLiteral("Tipo de Documento do TCE não informado no código do Documento do ZEVA Nº.: ")
                            + texto(m, "CODIGO_ZEVA") + QStringLiteral(" e é necessário."),
                        linha);
    } else if (tipos) {
        if (!codigoOk || !tipos->contains(tipo))
            RegistrarAchado(m, AchadosDocumentos(), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00004"),
                            QStringLiteral("Código do Tipo de Documento não encontrado nas Tabela de Bancos do Aplic - Tipo do "
                                           "Documento: ")
                                + codigoTce,
                            linha);
        else if (tipos->value(tipo))
            veiculo = texto(m, "NOMPUBL");
    }

    if (!EmBranco(numero) && !EmBranco(modalidade) && !EmBranco(situacao)) {
        const bool abertura = situacao == QLatin1String("1") || situacao == QLatin1String("2");
        m.ValidarChaveXmlPai(abertura ? QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")
                                      : QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"),
                             abertura ? QStringLiteral("PLIC_Numero;MLIC_Codigo;PLIC_Situacao;PLIC_Data")
                                      : QStringLiteral("PLIC_Numero;MLIC_Codigo;PLIC_Situacao;PLIC_DataSituacao"),
                             numero + QLatin1Char('|') + modalidade + QLatin1Char('|')
                                 + formatado(QStringLiteral("I"), situacao, 0) + QLatin1Char('|') + data);
    }

    const int r = saida.appendRow();
    Definir(saida, r, "MLIC_Codigo", modalidade);
    Definir(saida, r, "PLIC_DataSituacao", data);
    Definir(saida, r, "PLIC_Numero", numero);
    Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(situacao));
    Definir(saida, r, "PLICDOC_TipoDocumento", InteiroDoCampo(codigoOk ? QString::number(tipo) : QString()));
    Definir(saida, r, "PLICDOC_NumeroDocumento", texto(m, "NUMERODOCUMENTO_TCE"));
    Definir(saida, r, rtf ? "PLICDOC_NOMEARQRTF" : "PLICDOC_NomeArqPDF", nomeArquivo);
    Definir(saida, r, "PLICDOC_VeicComunicacao", veiculo);
}

} // namespace

const QList<PacketField>& LayoutProcessoLicitatorioDocumento()
{
    static const QList<PacketField> campos = {
        {QStringLiteral("MLIC_Codigo"), PacketFieldType::String, 2},
        CampoData("PLIC_DataSituacao"),
        {QStringLiteral("PLIC_Numero"), PacketFieldType::String, 16},
        {QStringLiteral("PLIC_Situacao"), PacketFieldType::Integer},
        {QStringLiteral("PLICDOC_TipoDocumento"), PacketFieldType::Integer},
        {QStringLiteral("PLICDOC_NumeroDocumento"), PacketFieldType::String, 20},
        {QStringLiteral("PLICDOC_NomeArqPDF"), PacketFieldType::String, 24},
        {QStringLiteral("PLICDOC_NOMEARQRTF"), PacketFieldType::String, 24},
        {QStringLiteral("PLICDOC_VeicComunicacao"), PacketFieldType::String, 255},
    };
    return campos;
}

// ---- PROCESSO_LICITATORIO_DOCUMENTO ---------------------------------------------------

namespace {

// What the document file's steps share: the send date, the files exported and the
// court's document types.
struct TDocumentosDoArquivo
{
    QDate envio;
    QStringList* exportados = nullptr;
    std::optional<QHash<int, bool>> tipos;
};

} // namespace

TDescricaoArquivo DescricaoProcessoLicitatorioDocumento(const TParametrosLicitacao& parametrosFamilia)
{
    TDescricaoArquivo d;
    d.tag = ArquivoDocumento;
    d.campos = LayoutProcessoLicitatorioDocumento();
    d.revisaLinhasGravadas = true;
    auto arquivo = std::make_shared<TDocumentosDoArquivo>();
    d.envoltorio = [arquivo](TServicosEscrita& m, const std::function<void()>& ciclo) {
        *arquivo = TDocumentosDoArquivo();
        arquivo->envio = dataEnvio(m);
        // Numbers, names and the counter land together with the file, or not at all.
        QStringList exportados;
        arquivo->exportados = &exportados;
        try {
            TTransacaoGeracao transacao(m.Base());
            ciclo();
            try {
                transacao.Confirmar();
            } catch (const std::exception& e) {
                m.RemoverDaSaida(m.Rodada().pastaSaida + m.Arquivo().nomeXml);
                throw ErroGeracao(QStringLiteral("Não foi possível gravar na base de dados a numeração dos documentos de "
                                                 "licitação; o arquivo %1 foi descartado: %2")
                                      .arg(m.Arquivo().nomeXml, MensagemDoErro(e)));
            }
        } catch (...) {
            // Files named by numbers the database does not keep must not be sent.
            for (const QString& nome : exportados)
                m.RemoverDaSaida(CaminhoNaPasta(m.Rodada().pastaSaida, nome));
            throw;
        }
    };
    TConsultaArquivo numeracao
        = ConsultaMontada([](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m,
                             QVariantList& parametros) -> QString { return consultaDocumentos(m, parametros); },
                          false);
    const bool anoDaRodada = parametrosFamilia.anexosPeloAnoDaRodada;
    numeracao.aoAbrir = [arquivo, anoDaRodada](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        numerarDocumentos(m, arquivo->envio, *arquivo->exportados, anoDaRodada);
        return TSeguimentoArquivo::Seguir;
    };
    // Read again, as it was built: the rows now carry their numbers and names.
    TConsultaArquivo documentos = numeracao;
    documentos.preparar = nullptr;
    documentos.aoAbrir = [arquivo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        std::optional<QHash<int, bool>>& tipos = arquivo->tipos;
        const auto carregar = [&] {
            m.CarregarTabelaAplic(TabelasAplic::ProcLicitTipoDocumento);
            tipos = tiposDocumento(m.Referencia(TabelasAplic::ProcLicitTipoDocumento));
        };
        if (const auto erro = CarregarReferenciaOuMotivo(carregar, m.Referencia(TabelasAplic::ProcLicitTipoDocumento),
                                                         m.Politica().tabelaAusenteEncerraRodada))
            RegistrarAchado(
                m, AchadosDocumentos(), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.0000"),
                QStringLiteral("Falha ao carregar/arquivo não encontrado: \"PROC_LICIT_TIPO_DOCUMENTO.XML\", erro: \"")
                    + *erro + QLatin1Char('"'),
                0);
        return TSeguimentoArquivo::Seguir;
    };
    documentos.mapear = [arquivo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        mapearDocumento(m, saida, arquivo->tipos);
    };
    d.consultas = {numeracao, documentos};
    return d;
}

// ---- PROCESSO_LICITATORIO_DOTACAO and PROC_LICIT_ORGAO_DEMANDANTE ------------------

namespace {

// The distinct `colunas` of the detail lines of the run's bids' items with the
// allocation their budget request gives them (aliases X line, L bid, F item allocation, D expenditure line).
// CADORC keeps no index on NUMORC and ICADORC_FIC none on ID_CADORC, and Firebird 3
// runs an outer join only as a nested loop: joined to the lines as outer joins, the
// requests would be read whole per line. So the run's lines (R, distinct, so that the
// engine keeps them apart and hashes them) are inner-joined to their requests (PO)
// and the requests' allocations (PF), each read once; a line without a request, or
// with a request without the line's item, takes one allocation of nulls, as the outer
// joins gave it (the line and request pairs counted with and without a partner).
QString linhasDosItens(const TContextoRodada& rod, QVariantList& p, const QString& colunas)
{
    const QString linhasDaRodada
        = QStringLiteral("WITH R AS (SELECT DISTINCT X1.PK_CADPROLIC_DETALHE AS LINHA, X1.NUMORC, X1.ITEMORC, X1.DB, "
                         "L1.EMPRESA FROM CADPROLIC_DETALHE X1 INNER JOIN CADLIC L1 ON L1.NUMLIC = X1.NUMLIC "
                         "AND L1.DB = X1.DB WHERE ")
          + CondicaoLicitacoesDaRodada(rod, QStringLiteral("L1"), p) + rod.FiltraDB(QStringLiteral("X1"))
          + QStringLiteral("), "
                           "PO AS (SELECT R.LINHA, O1.ID_CADORC, R.ITEMORC, R.DB FROM R INNER JOIN CADORC O1 "
                           "ON O1.NUMORC = R.NUMORC AND O1.EMPRESA = R.EMPRESA AND O1.DB = R.DB), "
                           "PF AS (SELECT PO.LINHA, PO.ID_CADORC, F1.FICHA, F1.DESDOBRO FROM PO INNER JOIN ICADORC_FIC F1 "
                           "ON F1.ID_CADORC = PO.ID_CADORC AND F1.ITEM = PO.ITEMORC AND F1.DB = PO.DB) ");
    const QString alocacoes
        = QStringLiteral("(SELECT LINHA, FICHA, DESDOBRO FROM PF UNION ALL "
                         "SELECT K.LINHA, NULL, NULL FROM (SELECT LINHA, CAST(NULL AS INTEGER) AS ORC, 0 AS PAR FROM R "
                         "UNION ALL SELECT LINHA, NULL, 1 FROM PO UNION ALL SELECT LINHA, ID_CADORC, 0 FROM PO "
                         "UNION ALL SELECT LINHA, ID_CADORC, 1 FROM PF) K GROUP BY K.LINHA, K.ORC HAVING MAX(K.PAR) = 0) F");
    return linhasDaRodada + QStringLiteral("SELECT DISTINCT ") + colunas
           + QStringLiteral(" FROM CADPROLIC_DETALHE X "
                            "INNER JOIN CADEST E ON E.CADPRO = X.CADPRO AND E.DB = X.DB "
                            "INNER JOIN CADLIC L ON L.NUMLIC = X.NUMLIC AND L.DB = X.DB "
                            "INNER JOIN ")
           + alocacoes
           + QStringLiteral(" ON F.LINHA = X.PK_CADPROLIC_DETALHE "
                            "LEFT JOIN DESDIS D ON D.FICHA = F.FICHA AND D.DB = X.DB "
                            "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = D.PROJATIV AND PRJ.DB = D.DB "
                            "WHERE ")
           + CondicaoLicitacoesDaRodada(rod, QStringLiteral("L"), p) + rod.FiltraDB(QStringLiteral("X"));
}

QString numeroDaLinha(const TServicosEscrita& m)
{
    return formatado(QStringLiteral("S"), NumeroLicitacao(texto(m, "NUMERO_LIC"), texto(m, "ANOLICITACAO")), 16);
}

QString modalidadeDaLinha(const TServicosEscrita& m)
{
    return formatado(QStringLiteral("S"), ModalidadeFormatada(CodigoModalidade(texto(m, "ESPECIETCE"), texto(m, "LICIT"))), 2);
}

} // namespace

const QList<PacketField>& LayoutProcessoLicitatorioDotacao()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposIdentificacao(),
                                                     {
                                                         {QStringLiteral("DOT_CodigoResumido"), PacketFieldType::String, 51},
                                                     }});
    return campos;
}

const QList<PacketField>& LayoutProcLicitOrgaoDemandante()
{
    static const QList<PacketField> campos = {
        {QStringLiteral("ORG_CODIGO"), PacketFieldType::String, 2},
        {QStringLiteral("MLIC_Codigo"), PacketFieldType::String, 2},
        {QStringLiteral("PLIC_Numero"), PacketFieldType::String, 16},
    };
    return campos;
}

TEscritorTabela EscritorProcessoLicitatorioDotacao(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"), LayoutProcessoLicitatorioDotacao());
    const bool projetoAtividadeTce = parametros.dotacaoProjetoAtividadeTce;
    const bool verificaSoAFicha = parametros.dotacaoVerificaSoAFicha;
    definirConsulta(
        e,
        [projetoAtividadeTce, verificaSoAFicha](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                                QVariantList& p) -> QString {
            // The source of resources with the year's widths (and its use indicator).
            const TFonteRecurso& fonte = rod.Politica().fonteRecurso;
            // Under the year's option policy the number is built from the line's own code when the row is read.
            const QString projetoAtividade
                = projetoAtividadeTce && !rod.Politica().projetoAtividadePelaOpcao
                      ? QStringLiteral("COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(D.PROJATIV FROM 1 FOR 1) || '0' || "
                                       "SUBSTRING(D.PROJATIV FROM 2 FOR 3))")
                      : QStringLiteral("D.PROJATIV");
            const QString colunas
                = QStringLiteral("L.NUMLIC, L.EMPRESA, ") + ColunasNumeroLicitacao(m, QStringLiteral("L"))
                  + QStringLiteral(", L.ESPECIETCE, L.LICIT, ")
                  // What tells an incomplete allocation: the item's allocation (FICHA) alone, or
                  // every part of its code (null when one is).
                  + (verificaSoAFicha
                         ? QStringLiteral("CAST(F.FICHA AS VARCHAR(20))")
                         : QStringLiteral("D.ORGAO || D.UNIDADE || D.FUNCAO || D.SUBFUNCAO || D.PROGRAMA || D.PROJATIV || "
                                          "D.CATEGORIA || D.GRUPO || D.MODALIDADE || D.ELEMENTO || F.DESDOBRO || "
                                          "D.FONINDUSO || D.FONGRUPO || D.FONCODIGO || D.FONRO"))
                  + QStringLiteral(" AS VERIFICA, D.ORGAO, D.UNIDADE, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, ") + projetoAtividade
                  + QStringLiteral(" AS PROJATIV, D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, "
                                   "F.DESDOBRO, D.FONINDUSO, D.FONGRUPO, ")
                  + fonterecurso::SqlEspecificacao(fonte, QStringLiteral("D.FONCODIGO")) + QStringLiteral(" AS FONCODIGO, ")
                  + fonterecurso::SqlDestinacao(fonte, QStringLiteral("D.FONRO")) + QStringLiteral(" AS FONRO");
            return linhasDosItens(rod, p, colunas) + QStringLiteral(" ORDER BY 1, 7");
        });
    // The level of detail of the client's budget, read once; the codes written, per file.
    auto porModalidade = std::make_shared<bool>(false);
    auto vistos = std::make_shared<QSet<QString>>();
    const bool detalhePeloCadastro = parametros.dotacaoDetalhePeloCadastro;
    e.aoAbrir = [porModalidade, vistos, detalhePeloCadastro](const TContextoRodada& rod, TContextoArquivo& arq,
                                                             TServicosEscrita& m) {
        vistos->clear();
        if (!detalhePeloCadastro) {
            *porModalidade = rod.orcamentoPorModalidadeDeAplicacao;
            return;
        }
        const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 ZOVEV_NIVELDETALHA FROM CADCLI")
                                                        + rod.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
        *porModalidade = !r.linhas.isEmpty() && TextoDoValor(r.linhas.first().value(0)).trimmed() == QLatin1String("M");
    };
    e.mapear = [porModalidade, vistos, detalhePeloCadastro](const TContextoRodada& rod, TContextoArquivo& arq,
                                                            TServicosEscrita& m, DataPacket& saida) {
        const QString numero = numeroDaLinha(m);
        const QString modalidade = modalidadeDaLinha(m);
        // Sales and disposals have no budget allocation.
        static const QSet<QString> semDotacao
            = {QStringLiteral("07"), QStringLiteral("14"), QStringLiteral("20"), QStringLiteral("21")};
        if (semDotacao.contains(modalidade))
            return;
        if (!EmBranco(numero) && !EmBranco(modalidade))
            m.ValidarChaveXmlPai(QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PLIC_Numero;MLIC_Codigo"),
                                 numero + QLatin1Char('|') + modalidade);
        if (EmBranco(texto(m, "VERIFICA")))
            RegistrarAchado(
                m, AchadosDocumentos(), QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.00001"),
                QStringLiteral("Dotação do processo licitatório precisa ser preenchido por completo."), m.Geral().RecNo(),
                QStringLiteral("Licitação: '") + numero + QStringLiteral("' - Modalidade: '") + modalidade
                    + QStringLiteral("'. Verifique a Ficha (Compras > Processo de Compra > Classif. Fichas) em que o "
                                     "item da licitação esta vinculado e analise as dotações que é composta por "
                                     "ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, "
                                     "MODALIDADE, ELEMENTO, DESDOBRO, FONINDUSO, FONGRUPO, FONCODIGO e FONRO"));
        const QString unidade = texto(m, "UNIDADE");
        QStringList partes = {
            texto(m, "ORGAO"),
            rod.zeroADireitaNaUnidade ? QString(unidade + QLatin1Char('0')) : QString(QLatin1Char('0') + unidade),
            texto(m, "FUNCAO"),
            texto(m, "SUBFUNCAO"),
            texto(m, "PROGRAMA"),
            rod.Politica().projetoAtividadePelaOpcao
                ? ProjetoAtividadePelaOpcao(texto(m, "PROJATIV"), SimNao(rod.zeroADireitaNoProjetoAtividade))
                : texto(m, "PROJATIV"),
            texto(m, "CATEGORIA"),
            texto(m, "GRUPO"),
            texto(m, "MODALIDADE"),
            *porModalidade && detalhePeloCadastro ? QStringLiteral("00") : texto(m, "ELEMENTO"),
            *porModalidade ? QStringLiteral("00") : texto(m, "DESDOBRO"),
        };
        if (rod.Politica().fonteRecurso.indicadorUso)
            partes << texto(m, "FONINDUSO");
        partes << texto(m, "FONGRUPO") << texto(m, "FONCODIGO") << texto(m, "FONRO");
        const QString codigo = formatado(QStringLiteral("S"), partes.join(QLatin1Char('.')), 51);
        const QString chave = numero + QLatin1Char('|') + modalidade + QLatin1Char('|') + ZerosAEsquerda(codigo, 51);
        if (vistos->contains(chave))
            return;
        vistos->insert(chave);
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "DOT_CodigoResumido", codigo);
    };
    return e;
}

TEscritorTabela EscritorProcLicitOrgaoDemandante(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"), LayoutProcLicitOrgaoDemandante());
    // The expenditure line is joined within the partition, as the allocation file does.
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            return linhasDosItens(rod, p,
                                  QStringLiteral("L.NUMLIC, L.EMPRESA, ") + ColunasNumeroLicitacao(m, QStringLiteral("L"))
                                      + QStringLiteral(", L.ESPECIETCE, L.LICIT, D.ORGAO"))
                   + QStringLiteral(" ORDER BY 1, 7");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "ORG_CODIGO", texto(m, "ORGAO"));
        Definir(saida, r, "MLIC_Codigo", modalidadeDaLinha(m));
        Definir(saida, r, "PLIC_Numero", numeroDaLinha(m));
    };
    return e;
}
