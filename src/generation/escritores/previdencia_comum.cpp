// The helpers the pension-fund files share: the family's findings, the values and
// query fragments of the run, the export of a record's PDF and a new writer of a file.
#include "generation/escritores/previdencia_comum.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

#include <limits>

namespace previdencia {

// ---- findings -----------------------------------------------------------------
// The family's own findings; the PDF errors and the file-service notice of each
// file with attachments are "<file>.00001" (E) and "<file>.00002" (A), with the
// actuarial result's "RESULTADO_ATUARIAL.0000n" by document (exportaranexo.h).

const QString CodigoCodigoTce = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO");

namespace {

const QString CodigoConversao = QStringLiteral("CONVERSAO_CAMPO.00001");

} // namespace

const TTabelaAchados& achados()
{
    static const TTabelaAchados t = {
        {CodigoCodigoTce, QStringLiteral("Código TCE/MT"), QStringLiteral("A"),
         QStringLiteral("Indicar em Quelmar MT > Configurações > Entidades !")},
        {CodigoConversao, QStringLiteral("Valor inválido"), QStringLiteral("E"),
         QStringLiteral("Corrija o valor no cadastro do RPPS.")},
    };
    return t;
}

// ---- values -----------------------------------------------------------------

// An integer field ("I": "0" when empty). A stored text that is no integer is
// the row's error and leaves the field empty, as the other files do.
QVariant inteiro(TServicosEscrita& m, const QString& valor, const char* coluna)
{
    const QString v = formatado(QStringLiteral("I"), valor.trimmed(), 0);
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return int(n);
    RegistrarAchado(
        m, achados(), CodigoConversao,
        QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.").arg(valor, QString::fromLatin1(coluna)),
        m.Geral().RecNo());
    return QVariant();
}

QVariant I(TServicosEscrita& m, const char* coluna)
{
    return inteiro(m, texto(m, coluna), coluna);
}

// A law as "NNNNN/AAAA" (the field cuts it to its width); no law, no value
// (a lone "00000/" would name a law that does not exist).
QString lei(const TServicosEscrita& m, const char* numero, const char* ano)
{
    const QString n = texto(m, numero).trimmed();
    const QString a = texto(m, ano).trimmed();
    if (n.isEmpty() && a.isEmpty())
        return QString();
    return ZerosAEsquerda(n, 5) + QLatin1Char('/') + a;
}

// ---- query fragments ----------------------------------------------------------

QVariant entidade(const TServicosEscrita& m)
{
    return QVariant(EntidadeDaRodada(m.Rodada()));
}

int mesNumero(const TContextoRodada& rod)
{
    return rod.Mes();
}

// The run's month as the entry screens keep it in text columns ("03").
QString mesTexto(const TContextoRodada& rod)
{
    return ZerosAEsquerda(QString::number(mesNumero(rod)), 2);
}

QString anoTexto(const TContextoRodada& rod)
{
    return rod.anoTexto.trimmed();
}

int anoNumero(const TContextoRodada& rod)
{
    return rod.Ano();
}

// Rows only for a pension-fund run: the run's entity is of type 8 in the
// partition (entity "0" has no row, so no rows either).
QString somenteFundo(TServicosEscrita& m, QVariantList& p)
{
    p << entidade(m);
    return QStringLiteral("EXISTS (SELECT 1 FROM TABEMPRESA G WHERE G.EMPRESA = ? AND G.TIPO = 8")
           + m.Rodada().FiltraDB(QStringLiteral("G")) + QLatin1Char(')');
}

// The run's entity in `coluna` ("coluna = ?", the entity bound in `p`); with
// `todas`, a run for every entity ("0") takes the rows of each.
QString daEntidade(const TServicosEscrita& m, QVariantList& p, const QString& coluna, bool todas)
{
    const QVariant e = entidade(m);
    if (todas && e.toLongLong() == 0)
        return QStringLiteral("1 = 1");
    p << e;
    return coluna + QStringLiteral(" = ?");
}

// A date column in the given month of the run's exercise.
QString noMes(const QString& coluna, int mes, const TContextoRodada& rod, QVariantList& p)
{
    return DentroDoMes(coluna, anoNumero(rod), mes, p);
}

// ---- attachments --------------------------------------------------------------

namespace {

void exportarDocumento(TServicosEscrita& m, const QString& tag, const TDocumentoPdf& d)
{
    const QString rotulo = texto(m, d.rotulo);
    TAnexo a;
    a.nomeArquivo = texto(m, d.nome);
    a.tamanhoMaximo = d.tamanho;
    a.tabela = d.tabela;
    a.condicaoChave = d.chave + QStringLiteral(" = ?");
    a.chave = {m.Geral().Valor(QStringLiteral("CODIGO"))};
    a.idArquivo = m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO"));
    a.codigoErro = tag + QStringLiteral(".00001");
    a.titulo = tag;
    a.textoSemArquivo = d.semArquivo + rotulo;
    a.sufixo = d.sufixo + rotulo;
    ExportarAnexo(m, a);
}

} // namespace

// A file whose records carry a PDF: the notice is the file's own, once.
void comDocumentos(TEscritorTabela& e, const TDocumentoPdf& d, TMapeamentoEscritor registro)
{
    const QString tag = e.tag;
    e.aoAbrir
        = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { arq.logServidorArquivos.clear(); };
    e.mapear = [tag, d, registro](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        registro(rod, arq, m, saida);
        exportarDocumento(m, tag, d);
    };
    e.aoTerminar = [tag](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        InformarServidorArquivos(m, tag + QStringLiteral(".00002"), tag);
    };
}

// ---- layouts ------------------------------------------------------------------

// The periodic contributions in one file, the court's layout without data behind it.
const QString TagAporteUnico = QStringLiteral("RPPS_APORTE_PERIODICO");

// The updating file's month of the update, and its name after the contribution's fields.
const char* const CampoMesAtualizacao = "CPAM_MesAtualizacao";
const char* const CampoMesAtualizacaoContribuicao = "CPD_MesAtualizacao";

TEscritorTabela novo(const QString& tag, bool filtroEntidade)
{
    TEscritorTabela e;
    e.tag = tag;
    e.campos = LayoutPrevidencia(tag);
    e.filtroEntidade = filtroEntidade;
    return e;
}

} // namespace previdencia
