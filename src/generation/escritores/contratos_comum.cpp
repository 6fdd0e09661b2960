// The helpers the contracts-load files share: the family's findings, the amounts,
// the contract numbering option and the queries of the contracts' documents.
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

namespace contratos {

// ---- Findings of the family ---------------------------------------------------

namespace {

const char* const DicaContratos = "Módulo Dadire > Cadastros Auxiliares > 12 - Contratos";
const char* const DicaConvenios = "Módulo Dadire > Cadastros Auxiliares > 8 - Convênios";
const char* const DicaAnula = "Módulo Dadire > Cadastros Auxiliares > 12 - Contratos > Botão Anula";

} // namespace

// A hint "%1" is the row's own text.
const TTabelaAchados& Achados()
{
    static const TTabelaAchados tabela = {
        {"CONTRATADO.00001", "Tipo do Contrato", "E", DicaContratos},
        {"CONTRATADO.00002", "CPF/CNPJ", "E", DicaContratos},
        {"CONTRATO.00001", "ARQUIVO RTF", "A", "%1"},
        {"CONTRATO.00003", "ARQUIVO PDF", "A", "%1"},
        {"CONTRATO.00004", "ADITIVO DE CONTRATO", "A", "%1"},
        {"CONTRATO.00005", "ARQUIVOS RTF E PDF EM BRANCO", "A", "%1"},
        {"CONTRATO_APOSTILAMENTO.00001", "Criar ou Alterar Arquivo", "A", "%1"},
        {"CONTRATO_APOSTILAMENTO.00002", "Sem dados para a geração!", "A", ""},
        {"CONTRATO_FISCAL.0001", "CPF do Fiscal", "E", "%1"},
        {"CONVENIO.0001", "Ano da Lei", "E", DicaConvenios},
        {"CONVENIO.0002", "Data de Publicação Menor que Data da Assinatura do Convênio", "E", DicaConvenios},
        {"CONVENIO.00003", "Convenio", "E", "Configurações de Integrações"},
        {"CONVENIO.00007", "Convenio", "A", "Informativo"},
        {"PARALISACAO_RESCISAO_CONTRATO.00002", "Prazo do Contrato", "E", DicaAnula},
        {"PARALISACAO_RESCISAO_CONTRATO.00003", "Motivo de Rescisão", "E", DicaAnula},
    };
    return tabela;
}

// ---- Small pieces ---------------------------------------------------------------

QString V2(const QString& valor)
{
    return formatado(QStringLiteral("V"), valor, 2);
}

// A file of the run's folder.
bool naPasta(const TServicosEscrita& m, const QString& nome)
{
    return !nome.trimmed().isEmpty() && ProblemaNomeArquivo(nome).isEmpty()
           && m.ExisteNaSaida(CaminhoNaPasta(m.Rodada().pastaSaida.trimmed(), nome.trimmed()));
}

bool numeracaoPropria(const TContextoRodada& rod)
{
    return rod.numeracaoContrato.trimmed() == QLatin1String("D");
}

// The contract-document query of a writer: ID_DOC, TPARQDIGITAL, NUMDOC, ANODOC.
QList<TDocumentoContrato> lerDocumentos(TServicosEscrita& m, const QString& sql, const QVariantList& p)
{
    QList<TDocumentoContrato> l;
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    const int id = r.Indice(QStringLiteral("ID_DOC"));
    const int tipo = r.Indice(QStringLiteral("TPARQDIGITAL"));
    const int numero = r.Indice(QStringLiteral("NUMDOC"));
    const int ano = r.Indice(QStringLiteral("ANODOC"));
    for (const QList<QVariant>& linha : r.linhas)
        l.append({linha.value(id), TextoDoValor(linha.value(tipo)), TextoDoValor(linha.value(numero)),
                  TextoDoValor(linha.value(ano))});
    return l;
}

// The common joins of the document queries: contract A of the run's entity, its
// documents B of the month and their model C, all of the contract's partition.
QString documentosDoMes(const TContextoRodada& rod, QVariantList& p, const QString& codigosTce, const QString& extraJoin)
{
    QString sql = QStringLiteral("FROM CONTRATOS A "
                                 "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
                                 "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ")
                  + extraJoin + QStringLiteral(" WHERE C.CODIGO_TCE IN (") + codigosTce + QStringLiteral(") AND ")
                  + condicaoMes(rod, QStringLiteral("B.DATADOC"), p);
    // A run for every entity ("0") takes the documents of each entity's contracts,
    // as its contract file lists them.
    sql += CondicaoEntidadeDaRodada(rod, QStringLiteral("A.EMPRESA"), p) + rod.FiltraDB(QStringLiteral("A"));
    return sql;
}

// The contract fields that open every detail row.
int linhaContrato(TServicosEscrita& m, DataPacket& saida)
{
    const int r = saida.appendRow();
    Definir(saida, r, "CONT_Numero", m.Arquivo().contNumero);
    Definir(saida, r, "CONT_NumAditivo", m.Arquivo().contNumAdit);
    Definir(saida, r, "CONT_Tipo", InteiroDoCampo(texto(m, "CONT_TIPO")));
    return r;
}

// Documents of the month whose number is the contract's ("nnnn") and whose year
// is the code's: apostilles, inspector appointments, follow-up reports.
QString aditivosDosDocumentos(const TContextoRodada& rod, const QStringList& colunas, QVariantList& p)
{
    const QStringList chaves = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_TERMO"), QStringLiteral("CH_DB")};
    const QString linhas = QStringLiteral("SELECT X.CONTRATO AS CH_CONTRATO, X.TERMO AS CH_TERMO, X.DB AS CH_DB, X.")
                           + colunas.join(QStringLiteral(", X."))
                           + QStringLiteral(" FROM CONTRATOSADITAMENTO X WHERE X.CONTRATO IS NOT NULL "
                                            "AND X.TERMO IS NOT NULL AND X.DB IS NOT NULL")
                           + rod.FiltraDB(QStringLiteral("X"));
    const QString documentos
        = QStringLiteral("SELECT B0.CHAVE AS CH_CONTRATO, B0.TERMO AS CH_TERMO, B0.DB AS CH_DB FROM DOCUMENTOS_RTF B0")
          + rod.FiltraDB(QStringLiteral("B0"), QStringLiteral("WHERE"));
    return QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, colunas, linhas, {}, documentos, {}, p)
           + QStringLiteral(" D ON ")
           + JuncaoLinhasOuNulas(QStringLiteral("D"), chaves,
                                 {QStringLiteral("B.CHAVE"), QStringLiteral("B.TERMO"), QStringLiteral("B.DB")});
}

QList<TDocumentoContrato> documentosPorContrato(TServicosEscrita& m, const QString& codigosTce, const QString& juncaoExtra,
                                                QVariantList p)
{
    QString sql = QStringLiteral("SELECT DISTINCT B.ID_DOC, B.TPARQDIGITAL, "
                                 "COALESCE(SUBSTRING(A.CODIGO FROM 1 FOR 4), 'INEXISTENTE') AS NUMDOC, "
                                 "SUBSTRING(A.CODIGO FROM 6 FOR 2) AS ANODOC, B.CHAVE ");
    sql += documentosDoMes(m.Rodada(), p, codigosTce, juncaoExtra);
    sql += QStringLiteral(" ORDER BY B.CHAVE, B.ID_DOC");
    return lerDocumentos(m, sql, p);
}

} // namespace contratos
