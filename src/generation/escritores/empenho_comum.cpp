// The commitment family's findings table with the codes its files raise, and the helpers
// the family's writers share: the fields formatted with their findings, numbers with
// their year, the month's conditions, the joins and the bid columns of a commitment.
#include "generation/escritores/empenho_comum.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/empenho.h"

#include "app/shared/funcoes.h"
#include "generation/framework/contratos.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <QDate>
#include <QHash>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace empenho;

// ---- findings -------------------------------------------------------------------

namespace {

const QString DicaEmpenho = QStringLiteral("Módulo Dadire > Despesa > 1 - Empenho");
const QString DicaNota = QStringLiteral("Módulo Dadire > Despesa > Liquidação > Numero das Notas Fiscais");

// Numbers joined with their year keep six digits; a longer number would not fit the
// court's field whole, so every file reports it the same way.
const QString CodigoNumeroLongo = QStringLiteral("NUMERO_DOCUMENTO.00001");

} // namespace

namespace empenho {

// A value read from the database that is not a date, amount or integer where the
// layout needs one: the row is written without it and the run goes on.
const QString CodigoConversao = QStringLiteral("CONVERSAO_CAMPO.00001");
// The invoice's two warnings under one code: the missing date and the refused NF-e
// key (their titles tell them apart); a PDF that could not be copied.
const QString CodigoChaveNfe = QStringLiteral("NOTA_FISCAL.00005");
const QString TituloChaveNfe = QStringLiteral("Número da NF-e");
const QString CodigoCopiaPdf = QStringLiteral("NOTA_FISCAL.00006");
// A PDF name that is no plain file name (a folder, "..", a drive): refused, and the
// record carries no name, since the run copies no file under it.
const QString CodigoNomePdfRecusado = QStringLiteral("NOTA_FISCAL.00007");
// EMPENHO.00004 is one finding or the other, by the layout (TParametrosEmpenho::achadoDes35).
const QString TituloValorEmpenho = QStringLiteral("Valor do Empenho");
const QString TituloDes35 = QStringLiteral("Validação DES35");

} // namespace empenho

const TTabelaAchados& AchadosEmpenho()
{
    static const TTabelaAchados tabela = {
        {QStringLiteral("EMPENHO.00001"), QStringLiteral("Histórico do Empenho"), QStringLiteral("E"), DicaEmpenho},
        {QStringLiteral("EMPENHO.00002"), QStringLiteral("Tipo do Fundamento"), QStringLiteral("E"), DicaEmpenho},
        {QStringLiteral("EMPENHO.00003"), QStringLiteral("Tipo do Fundamento"), QStringLiteral("E"),
         // %1: the blank the year's hint keeps before the rule, or none
         DicaEmpenho
             + QStringLiteral("%1\r\rREGRA: O conteúdo do campo deverá estar preenchido com \"1...3\", quando o "
                              "conteúdo do campo \"FN_Codigo\" for \"08\"")},
        {QStringLiteral("EMPENHO.00004"), TituloValorEmpenho, QStringLiteral("E"), DicaEmpenho},
        {QStringLiteral("EMPENHO.00004"), TituloDes35, QStringLiteral("A"),
         QStringLiteral("É obrigatório informar os campos PLIC_Numero e MLIC_Codigo ( Campos referente a Licitação no "
                        "Empenho )\r( Verificar Empenho: %1) ")},
        {QStringLiteral("ANULACAO_EMPENHO.00001"), QStringLiteral("Histórico do Empenho"), QStringLiteral("E"), DicaEmpenho},
        {QStringLiteral("EMPENHO_OBRA_PROJETO.00001"), QStringLiteral("Conteúdo do Campo"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Obras, indique Aba Inicio e complete o código GeoObras.")},
        {QStringLiteral("LIQUIDACAO_EMPENHO.00001"), QStringLiteral("Tipo da Liquidação"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesas > Liquidação > Campo Tipo de Documento.")},
        {QStringLiteral("LIQUIDACAO_EMPENHO.00002"), QStringLiteral("Tipo da Liquidação"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesas > Liquidação > Campo Tipo de Documento ou insira uma Nota no botão ao "
                        "lado deste campo.")},
        {QStringLiteral("LIQUIDACAO_EMPENHO.00003"), QStringLiteral("Responsável pela Liquidação"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Cadastro Auxiliares > 10 - Autorizador de Despesa da Unidade Orçamentária")},
        {QStringLiteral("LIQUIDACAO_EMPENHO.00005"), QStringLiteral("Responsável pela Liquidação"), QStringLiteral("E"),
         QStringLiteral("No Cadastro Auxiliar, Cargos por Período, está indicado o código: %1 para responsável da "
                        "Liquidação!\rMas o código da matrícula, não foi registrado para esse CPF !\r\rMódulo Dadire > "
                        "Cadastro Auxiliares > Fornecedores, complete a matrícula do funcionário para o CPF indicado! ( "
                        "Em Outras Opções ). ")},
        {QStringLiteral("LIQUIDACAO_EMPENHO.00004"), QStringLiteral("Responsável pelo Atesto"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Cadastro Auxiliares > 3 - Fornecedores, informar Matricula do fornecedor: %1")},
        {QStringLiteral("ITEM_LIQUIDACAO_EMPENHO.0000"), QStringLiteral("Tabela de Suplementos Despesas"),
         QStringLiteral("A"), QStringLiteral("Verificar se respectivo arquivo está na pasta de geração")},
        {QStringLiteral("ITEM_LIQUIDACAO_EMPENHO.00001"), QStringLiteral("ILIQ_TipoServicoEngenharia"), QStringLiteral("E"),
         QStringLiteral("%1")},
        {QStringLiteral("ITEM_LIQUIDACAO_EMPENHO.00002"), QStringLiteral("Elemento e SubElemento"), QStringLiteral("E"),
         QStringLiteral("%1")},
        {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00001"), QStringLiteral("Código do Material no TCE"),
         QStringLiteral("A"), QStringLiteral("Completar em Configurações > Materiais.")},
        {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00002"), QStringLiteral("Unidade de Medida no TCE"), QStringLiteral("A"),
         QStringLiteral("Completar em Configurações > Materiais.")},
        {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00003"), QStringLiteral("Unidade de Medida no TCE"), QStringLiteral("A"),
         QStringLiteral("Atualizar em Configurações > Materiais.")},
        {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00005"), QStringLiteral("Licitação não importada"), QStringLiteral("A"),
         QStringLiteral("Acesse Módulo Compras > 08.Utilitários > 08.01. Importação / Atualização > Cotações / "
                        "Licitações")},
        {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00004"), QStringLiteral("Número do Item em branco"), QStringLiteral("A"),
         QStringLiteral("Código do Produto não encontrado na licitação: %1")},
        {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00006"), QStringLiteral("Número do Lote"), QStringLiteral("E"),
         QStringLiteral("Inclua o Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote (Caso "
                        "não tenha lote cadastrado, será necessário cadastrar um antes)")},
        {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00007"), QStringLiteral("Número do Lote"), QStringLiteral("E"),
         QStringLiteral("Informar somente Números no Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > "
                        "Coluna Lote (Caso não tenha lote cadastrado, será necessário cadastrar um antes)")},
        {QStringLiteral("ANULACAO_LIQUIDACAO_EMPENHO.00001"), QStringLiteral("Histórico da Anulação"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesa > 2 - Liquidação")},
        {QStringLiteral("ITEM_RESTO_PAGAR_NAO_PROCESSAD.00001"), QStringLiteral("Unidade Orçamentária"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesa > Empenho")},
        {QStringLiteral("ITEM_RESTO_PAGAR_NAO_PROCESSAD.00002"), QStringLiteral("Unidade Orçamentária"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesa > Empenho")},
        {QStringLiteral("MOVIMENTO_RESTO_PAGAR.00001"), QStringLiteral("Unidade Orçamentária"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesa > Empenho")},
        {QStringLiteral("MOVIMENTO_RESTO_PAGAR.00002"), QStringLiteral("Unidade Orçamentária"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesa > Empenho")},
        {QStringLiteral("NOTA_FISCAL.00005"), QStringLiteral("Data da Nota Fiscal"), QStringLiteral("A"), DicaNota},
        {QStringLiteral("NOTA_FISCAL.00002"), QStringLiteral("Arquivo PDF"), QStringLiteral("A"), DicaNota},
        {QStringLiteral("NOTA_FISCAL.00003"), QStringLiteral("Arquivo PDF"), QStringLiteral("A"), DicaNota},
        {QStringLiteral("NOTA_FISCAL.00004"), QStringLiteral("Arquivo PDF"), QStringLiteral("A"), DicaNota},
        {CodigoCopiaPdf, QStringLiteral("Arquivo PDF"), QStringLiteral("E"),
         QStringLiteral("Verifique o acesso à pasta NOTAS e à pasta de geração e gere o arquivo novamente.")},
        {CodigoNomePdfRecusado, QStringLiteral("Arquivo PDF"), QStringLiteral("E"),
         QStringLiteral("Informe no cadastro da nota somente o nome do arquivo PDF que está na pasta NOTAS, sem pasta "
                        "nem caminho: Módulo Dadire > Despesa > Liquidação > Numero das Notas Fiscais")},
        {QStringLiteral("NOTA_FISCAL.00001"), TituloChaveNfe, QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Liquidação ")},
        {CodigoChaveNfe, TituloChaveNfe, QStringLiteral("A"), QStringLiteral("Módulo Dadire > Liquidação ")},
        {QStringLiteral("RECIBO_PAGTO_EVENTUAL.00001"), QStringLiteral("Data de Emissão do Recibo"), QStringLiteral("A"),
         QStringLiteral("Módulo Dadire > Liquidação > Notas Fiscais")},
        {QStringLiteral("RECIBO_PAGTO_EVENTUAL.00002"), QStringLiteral("Data de Emissão do Recibo"), QStringLiteral("A"),
         QStringLiteral("Módulo Dadire > Liquidação > Notas Fiscais")},
        {CodigoNumeroLongo, QStringLiteral("Número com mais de 6 dígitos"), QStringLiteral("E"),
         QStringLiteral("O leiaute do TCE-MT reserva 6 dígitos ao número, seguidos de \"/\" e do ano. Verifique a "
                        "numeração do lançamento no Módulo Dadire.")},
        {CodigoConversao, QStringLiteral("Valor inválido"), QStringLiteral("E"),
         QStringLiteral("Corrija o valor no lançamento de origem no Módulo Dadire.")},
    };
    return tabela;
}

// ---- what the writers share --------------------------------------------------------

namespace {

QDate dataSql(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw ErroGeracao(QStringLiteral("Data inválida para a consulta: '%1'.").arg(texto));
    return d;
}

} // namespace

namespace empenho {

// The field in the court's format; a value that does not convert becomes a finding
// of the row and an empty field.
QString formatado(TServicosEscrita& m, const QString& tipo, const QString& valor, int tamanho, const char* campo)
{
    QString r;
    try {
        FormatarCampo(tipo, valor, r, tamanho);
    } catch (const ErroGeracao&) {
        RegistrarAchado(
            m, AchadosEmpenho(), CodigoConversao,
            QStringLiteral("O valor \"%1\" do campo %2 não pôde ser convertido.").arg(valor, QString::fromLatin1(campo)),
            m.Geral().RecNo());
        r.clear();
    }
    return r;
}

// An integer field: empty gives no value; text that is not an integer a finding.
QVariant I(TServicosEscrita& m, const QString& valor, const char* campo)
{
    const QString v = valor.trimmed();
    if (v.isEmpty())
        return QVariant();
    bool ok = false;
    const int n = v.toInt(&ok);
    if (ok)
        return n;
    RegistrarAchado(
        m, AchadosEmpenho(), CodigoConversao,
        QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.").arg(valor, QString::fromLatin1(campo)),
        m.Geral().RecNo());
    return QVariant();
}

// "0" completes the two-character unit code on the left, or on the right when the
// option says so; the court's field keeps three characters.
QString unidade(TServicosEscrita& m, const QString& codigo)
{
    m.Arquivo().unorCodigo = UnidadeTce(codigo, SimNao(m.Rodada().zeroADireitaNaUnidade)).left(3);
    return m.Arquivo().unorCodigo;
}

// A commitment, liquidation or note number with its year ("000015/2026"). A number of
// more than six digits is an error of the row; its first six digits are written so
// the year stays whole and every file names the document the same way.
QString numeroAno(TServicosEscrita& m, const QString& numero, const QString& ano, const QString& oque)
{
    QString n = ZerosAEsquerda(numero.trimmed(), 6);
    if (n.size() > 6) {
        RegistrarAchado(m, AchadosEmpenho(), CodigoNumeroLongo,
                        QStringLiteral("O número %1 do %2 tem mais de 6 dígitos (ano %3).").arg(numero.trimmed(), oque, ano),
                        m.Geral().RecNo());
        n = n.left(6);
    }
    return n + QLatin1Char('/') + ano;
}

void definirOrgaoUnidadeEmpenho(TServicosEscrita& m, DataPacket& saida, int r, const QString& numero, const QString& ano)
{
    Definir(saida, r, QStringLiteral("ORG_Codigo"), texto(m, "ORG_CODIGO"));
    Definir(saida, r, QStringLiteral("UNOR_Codigo"), unidade(m, texto(m, "UNOR_CODIGO")));
    Definir(saida, r, QStringLiteral("EMP_Numero"), numeroAno(m, numero, ano, QStringLiteral("empenho")));
}

// The date column falls in the run's month of the exercise.
QString mesDoExercicio(const TContextoRodada& rod, const QString& coluna, QVariantList& p)
{
    return condicaoMes(rod, coluna, p);
}

// The date column between the first and the last day of the run's month.
QString entreDatasDoMes(const TContextoRodada& rod, const QString& coluna, QVariantList& p)
{
    p << dataSql(rod.janela.inicio) << dataSql(rod.janela.fim);
    return coluna + QStringLiteral(" BETWEEN ? AND ?");
}

QString documentoNomeia(const QString& coluna, const QString& texto, bool comCaixa)
{
    if (comCaixa)
        return coluna + QStringLiteral(" LIKE '%") + texto + QStringLiteral("%'");
    return coluna + QStringLiteral(" CONTAINING '") + texto + QStringLiteral("'");
}

QString primeiroValor(TServicosEscrita& m, const QString& sql, const QVariantList& p)
{
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    return r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0));
}

QString semLinhas(bool nenhuma)
{
    return nenhuma ? QStringLiteral("FIRST 0 ") : QString();
}

bool semLinhasNoMes(TServicosEscrita& m, bool nenhuma)
{
    if (nenhuma)
        m.LinhasDaConsultaGeral([] { return CursorDoResultado(TResultadoConsulta()); });
    return nenhuma;
}

QString chave(std::initializer_list<QString> partes)
{
    QStringList l;
    for (const QString& p : partes)
        l << p.trimmed();
    return l.join(QLatin1Char('|'));
}

// The court location code of a carried commitment (alias `b`): the court's code when
// set and the year asks for it, else the one it was inscribed with.
QString localResto(bool codificacaoTce, const QString& b)
{
    return codificacaoTce ? QStringLiteral("COALESCE(%1.CODLO_TCE, %1.CODLO_ANT)").arg(b)
                          : QStringLiteral("%1.CODLO_ANT").arg(b);
}

TContaBancaria contaBancaria(const TContextoRodada& rod, const QString& banco, const QString& agencia,
                             const QString& agenciaXml, const QString& conta, const QString& tipoConta)
{
    TContaBancaria c;
    c.banco = S(banco, 3);
    if (!rod.zeroAEsquerdaNaContaBancaria) {
        c.agencia = (EmBranco(agenciaXml) ? agencia : agenciaXml).left(10);
        c.conta = conta.left(16);
    } else {
        c.agencia = ZerosAEsquerdaAlfanumerico(agencia, 10);
        const QString conta16 = ZerosAEsquerdaAlfanumerico(conta, 16);
        c.conta = conta16.mid(1, 14) + QLatin1Char('-') + conta16.mid(15, 1);
    }
    c.tipo = S(tipoConta, 1);
    return c;
}

// Exact decimal of a query value (NUMERIC text with a point).
std::optional<Decimal> decimal(const QString& texto)
{
    return Decimal::parse(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto.trimmed());
}

const QString FiltroTiposPagos = QStringLiteral("('RD', 'AN', 'DA')");

bool temCampo(const QList<PacketField>& campos, const QString& nome)
{
    for (const PacketField& c : campos)
        if (c.name == nome)
            return true;
    return false;
}

// The join of child alias `filho` to its parent `pai` as the year's policy joins them.
QString juntar(const TContextoRodada& rod, const TChaveJuncao& chave, const QString& filho, const QString& pai)
{
    return CondicaoJuncao(rod.Politica(), chave, filho, pai);
}

QString contasComAgencia(const QString& alias)
{
    return QStringLiteral("(SELECT C0.CONTA, C0.DB, C0.BALCO, C0.BANCO, C0.AGENCIA, C0.CONTAC, C0.CLASSPI, G0.AGENCIA_XML "
                          "FROM DESCON C0")
           + JuncaoAgenciaDaConta(QStringLiteral("G0"), QStringLiteral("C0")) + QStringLiteral(") ") + alias;
}

int anoDoExercicio(TServicosEscrita& m)
{
    bool ok = false;
    const int ano
        = primeiroValor(m, QStringLiteral("SELECT ") + exercicio(m.Rodada()) + QStringLiteral(" FROM RDB$DATABASE")).toInt(&ok);
    return ok && ano >= 1000 && ano <= 9999 ? ano : 0;
}

namespace {

// " FROM DESPES <d> WHERE ...": the commitments whose codes a join to a register needs, those
// of the run's month of `anoDoMes` alone where it is given (a year of four digits and the run's
// month), the whole partition otherwise. The month's dates are bound as values: without an
// index on DATAE every commitment of the year is tested, and two comparisons with bound dates
// cost less than sorting the year's codes, where the date arithmetic condicaoMes writes would
// cost more.
QString empenhosComCodigos(const TContextoRodada& rod, const QString& d, int anoDoMes, QVariantList& p)
{
    const QString de = QStringLiteral(" FROM DESPES ") + d;
    if (anoDoMes <= 0 || rod.Mes() < 1 || rod.Mes() > 12)
        return de + rod.FiltraDB(d, QStringLiteral("WHERE"));
    return de + QStringLiteral(" WHERE ") + DentroDoMes(d + QStringLiteral(".DATAE"), anoDoMes, rod.Mes(), p)
           + rod.FiltraDB(d);
}

} // namespace

// The agreement of a commitment by its code: an agreement registered twice under one code with
// the same number, year and end is one agreement (the register's rows read DISTINCT), so its
// commitment, liquidation or payment is not sent twice; two agreements that share a code with
// different numbers still give a row each, as the outer join does. With the month's codes
// (`anoDosCodigos`) only the agreements of those codes are sorted for their DISTINCT, found by
// hash from the codes: an agreement whose code no commitment of the month holds joins no row,
// and the rows left come out of the DISTINCT in the order they had. The month's commitments are
// read by their date's index, so the three reads of their codes cost less than sorting the
// whole register twice; the year's would cost more.
QString juntarConvenio(const TContextoRodada& rod, const QString& e, const QString& cv, QVariantList& p, int anoDosCodigos)
{
    QVariantList pCodigos;
    const QString codigos = QStringLiteral("SELECT DISTINCT CV0.CONVENIO AS CH_CODIGO, CV0.DB AS CH_DB")
                            + empenhosComCodigos(rod, QStringLiteral("CV0"), anoDosCodigos, pCodigos);
    const bool doMes = anoDosCodigos > 0 && rod.Mes() >= 1 && rod.Mes() <= 12;
    const QString tabela
        = doMes ? QStringLiteral("(SELECT DISTINCT Q0.DB, Q0.CONVENIO, Q0.NUMCONV, Q0.ANO, Q0.DTVENC FROM CADCONV Q0 "
                                 "INNER JOIN (")
                      + codigos + QStringLiteral(") K0 ON K0.CH_CODIGO = Q0.CONVENIO AND K0.CH_DB = Q0.DB)")
                : QStringLiteral("(SELECT DISTINCT DB, CONVENIO, NUMCONV, ANO, DTVENC FROM CADCONV)");
    return JuncaoCadastro(
        tabela, QStringLiteral("CONVENIO"),
        {QStringLiteral("NUMCONV"), QStringLiteral("ANO"), QStringLiteral("CONVENIO"), QStringLiteral("DTVENC")}, cv,
        e + QStringLiteral(".CONVENIO"), e + QStringLiteral(".DB"), true, codigos, pCodigos, p, false,
        doMes ? pCodigos : QVariantList());
}

namespace {

// What a file held in memory for its rows goes back to the system once they are freed, before
// the run's next files: the allocator keeps the freed blocks of a few thousand rows otherwise,
// and they stay resident under the run's peak.
void devolverMemoria()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The rows of `cursor`, whose values (and what its reader holds) are freed with its last row.
class TCursorQueDevolveAMemoria final : public ICursorConsulta
{
public:
    explicit TCursorQueDevolveAMemoria(std::unique_ptr<ICursorConsulta> cursor)
        : m_cursor(std::move(cursor)), m_colunas(m_cursor->Colunas())
    {
    }
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        if (m_cursor && m_cursor->Proxima(linha))
            return true;
        if (m_cursor) {
            m_cursor.reset();
            devolverMemoria();
        }
        return false;
    }

private:
    std::unique_ptr<ICursorConsulta> m_cursor;
    QStringList m_colunas;
};

} // namespace

namespace {

QString chaveDoConvenio(const QVariant& codigo, const QVariant& db)
{
    return TextoDoValor(codigo) + QLatin1Char('|') + TextoDoValor(db);
}

} // namespace

QList<QList<QVariant>> lerFornecedores(TServicosEscrita& m)
{
    return m.Base()
        .Consultar(QStringLiteral("SELECT F.CODIF, F.INSMF, F.DB, F.MATRICULA FROM DESFOR F WHERE F.DB IS NOT NULL")
                       + m.Rodada().FiltraDB(QStringLiteral("F")) + QStringLiteral(" ORDER BY F.PK_DESFOR"),
                   {})
        .linhas;
}

bool TConveniosPorCodigo::Ler(TServicosEscrita& m)
{
    m_porCodigo.clear();
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT R0.CONVENIO, R0.DB, R0.NUMCONV, R0.ANO, R0.DTVENC FROM (SELECT DISTINCT DB, CONVENIO, "
                       "NUMCONV, ANO, DTVENC FROM CADCONV) R0 WHERE R0.CONVENIO IS NOT NULL AND R0.DB IS NOT NULL")
        + m.Rodada().FiltraDB(QStringLiteral("R0")));
    for (const QList<QVariant>& l : r.linhas) {
        const QString k = chaveDoConvenio(l.at(0), l.at(1));
        if (m_porCodigo.contains(k)) {
            m_porCodigo.clear();
            return false;
        }
        m_porCodigo.insert(k, {l.at(2), l.at(3), l.at(0), l.at(4)});
    }
    return true;
}

void TConveniosPorCodigo::Completar(TServicosEscrita& m, std::shared_ptr<const TConveniosPorCodigo> lidos,
                                    const QString& codigo, const QString& db)
{
    m.CompletarConsultaGeral([lidos, codigo, db](std::unique_ptr<ICursorConsulta> cursor) {
        return std::make_unique<TCursorQueDevolveAMemoria>(CursorCompletado(
            std::move(cursor),
            QStringList{QStringLiteral("CONV_NUMERO"), QStringLiteral("ANOCONVENIO")}
                + ColunasChaveAditivoConvenio().split(QStringLiteral(", ")),
            [lidos, codigo, db, colunaCodigo = -1, colunaDb = -1](const QStringList& colunas, QList<QVariant>& linha) mutable {
                // The query's columns found with its first row (a query without rows
                // may come without them).
                if (colunaCodigo < 0) {
                    colunaCodigo = colunaDaConsulta(colunas, codigo);
                    colunaDb = colunaDaConsulta(colunas, db);
                }
                const QList<QVariant>* convenio = lidos->DoCodigo(linha.at(colunaCodigo), linha.at(colunaDb));
                if (!convenio)
                    return true;
                const qsizetype novas = linha.size() - 5;
                linha[novas] = convenio->at(0);
                linha[novas + 1] = convenio->at(1);
                linha[novas + 2] = convenio->at(2);
                linha[novas + 3] = convenio->at(1);
                linha[novas + 4] = convenio->at(3);
                return true;
            }));
    });
}

const QList<QVariant>* TConveniosPorCodigo::DoCodigo(const QVariant& codigo, const QVariant& db) const
{
    // A commitment without a code matches none, as the join's NULL did.
    if (codigo.isNull() || !codigo.isValid())
        return nullptr;
    const auto it = m_porCodigo.constFind(chaveDoConvenio(codigo, db));
    return it == m_porCodigo.cend() ? nullptr : &*it;
}

std::shared_ptr<const TConsultaUnica> lerObras(TServicosEscrita& m)
{
    auto obras = std::make_shared<TConsultaUnica>();
    obras->Carregar(m.Base(),
                    QStringLiteral("SELECT O.NUMERO, O.DB, O.ZOVEV_TIPOENG FROM CADOBRA O WHERE O.NUMERO IS NOT NULL "
                                   "AND O.DB IS NOT NULL")
                        + m.Rodada().FiltraDB(QStringLiteral("O")) + QStringLiteral(" ORDER BY O.PK_CADOBRA"),
                    {}, 2);
    return obras;
}

QVariant tipoEngenhariaDaObra(const TConsultaUnica& obras, const QVariant& obra, const QVariant& db, const QVariant& doEmpenho)
{
    const QVariant daObra = obras.Valor({obra, db}, 2);
    const auto nulo = [](const QVariant& v) { return v.isNull() || !v.isValid(); };
    return !nulo(daObra) ? daObra : !nulo(doEmpenho) ? doEmpenho : QVariant(QStringLiteral("0"));
}

QString juntarPrimeiroDoCadastro(const TContextoRodada& rod, const QString& tabela, const QString& r, const QString& codigo,
                                 const QString& coluna, const QString& d, const QString& colunaEmpenho, const QString& alias,
                                 const QString& expressao, const QString& expressaoDb, const QString& codigosDe,
                                 int anoDosCodigos, QVariantList* p)
{
    const QStringList chaves = {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB")};
    const QString linhas = PrimeiroDeCada(
        {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB"), coluna},
        r + QLatin1Char('.') + codigo + QStringLiteral(" AS CH_CODIGO, ") + r + QStringLiteral(".DB AS CH_DB, ") + r
            + QLatin1Char('.') + coluna,
        r + QLatin1Char('.') + codigo + QStringLiteral(", ") + r + QStringLiteral(".DB"), r + QStringLiteral(".PK_") + tabela,
        QStringLiteral("FROM ") + tabela + QLatin1Char(' ') + r + QStringLiteral(" WHERE ") + r + QLatin1Char('.') + codigo
            + QStringLiteral(" IS NOT NULL AND ") + r + QStringLiteral(".DB IS NOT NULL") + rod.FiltraDB(r));
    QString codigos = QStringLiteral("SELECT DISTINCT ") + d + QLatin1Char('.') + colunaEmpenho
                      + QStringLiteral(" AS CH_CODIGO, ") + d + QStringLiteral(".DB AS CH_DB");
    QVariantList pCodigos, semParametros;
    if (p && codigosDe == QLatin1String("DESPES"))
        codigos += empenhosComCodigos(rod, d, anoDosCodigos, pCodigos);
    else
        codigos += QStringLiteral(" FROM ") + codigosDe + QLatin1Char(' ') + d + rod.FiltraDB(d, QStringLiteral("WHERE"));
    return QStringLiteral(" INNER JOIN ")
           + LinhasOuNulas(chaves, {coluna}, linhas, {}, codigos, pCodigos, p ? *p : semParametros) + QLatin1Char(' ')
           + alias + QStringLiteral(" ON ") + JuncaoLinhasOuNulas(alias, chaves, {expressao, expressaoDb});
}

QString juntarObra(const TContextoRodada& rod, const QString& e, const QString& o, int anoDosCodigos, QVariantList* p)
{
    return juntarPrimeiroDoCadastro(rod, QStringLiteral("CADOBRA"), QStringLiteral("O0"), QStringLiteral("NUMERO"),
                                    QStringLiteral("ZOVEV_TIPOENG"), QStringLiteral("E0"), QStringLiteral("CODOBRA"), o,
                                    e + QStringLiteral(".CODOBRA"), e + QStringLiteral(".DB"), QStringLiteral("DESPES"),
                                    anoDosCodigos, p)
           + QLatin1Char(' ');
}

// " INNER JOIN DESPES e ... INNER JOIN DESDIS d ...": the commitment of the
// liquidation `l` and its budget line, as the year's policy joins them (by their
// surrogate keys whatever the policy, `substitutas`).
QString juntarEmpenhoEDotacao(const TContextoRodada& rod, const QString& l, const QString& e, const QString& d,
                              bool substitutas)
{
    const bool natural = rod.Politica().juncoesPorChaveNatural && !substitutas;
    // By natural key the month's liquidations (or payments) lead, each finding its commitment
    // by PKEMP and that its budget line by FICHA: with the keys indexed on both sides the
    // engine began at the budget lines and, for each commitment, read the month's liquidations
    // by date again (a second or more at the capital's size, against a tenth). "+ 0" on the
    // child's key (both integers) leaves the engine no index to walk from the parent to the child.
    return QStringLiteral(" INNER JOIN DESPES %1 ON ").arg(e)
           + CondicaoJuncaoPeloFilho(natural, juncao::EmpenhoLiquidacao, l, e)
           + QStringLiteral(" AND %1.DB = %2.DB INNER JOIN DESDIS %3 ON ").arg(e, l, d)
           + CondicaoJuncaoPeloFilho(natural, juncao::FichaDespesa, e, d) + QStringLiteral(" AND %1.DB = %2.DB ").arg(d, e);
}

// The layout with its source-of-resources fields as the year writes them: the block
// from the indicator (or the group) to the destination's description, wherever the
// layout has it, gives way to the year's fields under the same names.
QList<PacketField> comFonteDoAno(const QList<PacketField>& campos, const TFonteRecurso& fonte,
                                 const fonterecurso::TNomesFonte& nomes)
{
    const QStringList doBloco
        = {QString::fromLatin1(nomes.indicador), QString::fromLatin1(nomes.grupo), QString::fromLatin1(nomes.especificacao),
           QString::fromLatin1(nomes.destinacao), nomes.outro ? QString::fromLatin1(nomes.outro) : QString()};
    // A layout that lists every field of the year's block keeps them where it has
    // them, each with the year's width.
    const QList<PacketField> doAno = fonterecurso::Campos(fonte, nomes);
    const bool todosNoLeiaute
        = std::all_of(doAno.begin(), doAno.end(), [&campos](const PacketField& f) { return temCampo(campos, f.name); });
    if (todosNoLeiaute) {
        QList<PacketField> resultado;
        for (const PacketField& c : campos) {
            if (!doBloco.contains(c.name)) {
                resultado << c;
                continue;
            }
            for (const PacketField& f : doAno)
                if (f.name == c.name)
                    resultado << f;
        }
        return resultado;
    }
    QList<PacketField> resultado;
    bool posto = false;
    for (const PacketField& c : campos) {
        if (!doBloco.contains(c.name)) {
            resultado << c;
            continue;
        }
        if (!posto)
            resultado << fonterecurso::Campos(fonte, nomes);
        posto = true;
    }
    return resultado;
}

// The bid number in two parts (PLIC_NUMERO1, PLIC_NUMERO2) and the modality
// (MLIC_CODIGO) of a commitment (alias `d`) and its bid (CADLIC alias `l`). A
// client that numbers its bids by hand (CADCLI.ZOVEV_NUMLIC 'M', given back in
// `manual`) writes the bid's court number; the others the process number. No
// process, no number. Without `l` the columns are those of a commitment without a
// bid (TLicitacoesDosEmpenhos gives the bid's values afterwards).
QString colunasLicitacaoEmpenho(TServicosEscrita& m, const QString& d, const QString& l, bool* manual)
{
    const bool numeracaoManual = primeiroValor(m, QStringLiteral("SELECT FIRST 1 ZOVEV_NUMLIC FROM CADCLI")
                                                      + m.Rodada().FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")))
                                     .trimmed()
                                 == QLatin1String("M");
    if (manual)
        *manual = numeracaoManual;
    const QString numeroTce = l.isEmpty() ? QStringLiteral("CAST(NULL AS VARCHAR(6))") : l + QStringLiteral(".ESPECIETCE_NRO");
    const QString especieTce = l.isEmpty() ? QStringLiteral("CAST(NULL AS VARCHAR(2))") : l + QStringLiteral(".ESPECIETCE");
    const QString procLicValido
        = QStringLiteral("%1.PROCLIC IS NOT NULL AND %1.PROCLIC <> '' AND %1.PROCLIC <> '      /'").arg(d);
    const QString numero1 = numeracaoManual
                                ? QStringLiteral("COALESCE(%2, SUBSTRING(%1.NUMLICMOD FROM 1 FOR 4))").arg(d, numeroTce)
                                : QStringLiteral("SUBSTRING(%1.PROCLIC FROM 1 FOR 6)").arg(d);
    const QString anoProc = QStringLiteral("SUBSTRING(%1.PROCLIC FROM 8 FOR 2)").arg(d);
    const QString anoMod
        = QStringLiteral("COALESCE(SUBSTRING(%1.NUMLICMOD FROM 6 FOR 2), ").arg(d) + anoProc + QLatin1Char(')');
    const QString numero2 = numeracaoManual ? QString(QStringLiteral("CASE WHEN CHAR_LENGTH('20' || ") + anoMod
                                                      + QStringLiteral(") < 4 THEN '20' || ") + anoProc
                                                      + QStringLiteral(" ELSE '20' || ") + anoMod + QStringLiteral(" END"))
                                            : QString(QStringLiteral("'20' || ") + anoProc);
    return QStringLiteral("CASE WHEN ") + procLicValido + QStringLiteral(" THEN ") + numero1
           + QStringLiteral(" END AS PLIC_NUMERO1, CASE WHEN ") + procLicValido + QStringLiteral(" THEN ") + numero2
           + QStringLiteral(" END AS PLIC_NUMERO2, COALESCE(%2, CASE "
                            "WHEN %1.LICIT = 'MAT / SERV - CONVITE' THEN '01' WHEN %1.LICIT = 'OBRA CONVITE' THEN '02' "
                            "WHEN %1.LICIT = 'MAT / SERV - TOMADA' THEN '03' WHEN %1.LICIT = 'OBRA TOMADA' THEN '04' "
                            "WHEN %1.LICIT = 'MAT / SERV - CONCORRENCIA' THEN '05' "
                            "WHEN %1.LICIT = 'OBRA CONCORRENCIA' THEN '06' WHEN %1.LICIT STARTING WITH 'LEIL' THEN '07' "
                            "WHEN %1.LICIT STARTING WITH 'DISPENSA' THEN '08' WHEN %1.LICIT STARTING WITH 'INEX' THEN '09' "
                            "WHEN %1.LICIT IN ('PREGÃO PRESENCIAL', 'PREGAO PRESENCIAL') THEN '12' "
                            "WHEN %1.LICIT IN ('PREGÃO ELETRÔNICO', 'PREGAO ELETRONICO') THEN '13' ELSE '08' END) "
                            "AS MLIC_CODIGO")
                 .arg(d, especieTce);
}

int colunaDaConsulta(const QStringList& colunas, const QString& nome)
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    throw ErroGeracao(QStringLiteral("Campo '%1' não encontrado na consulta do arquivo.").arg(nome));
}

QString empenhoDesconto(TServicosEscrita& m)
{
    return S(numeroAno(m, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"), QStringLiteral("empenho")), 11);
}

QString liquidacaoDesconto(TServicosEscrita& m)
{
    return S(numeroAno(m, texto(m, "LIQ_NUMERO"), texto(m, "ANOLIQUIDACAO"), QStringLiteral("liquidação")), 11);
}

// ---- grouping in memory ------------------------------------------------------------

namespace {

// A text's order as the exercise database (WIN1252) sorts it: by its bytes, the
// shorter padded with blanks. The 27 characters of 0x80..0x9F are looked up; every
// other character the database can hold has its code point as its byte.
int byteWin1252(char16_t c)
{
    static const char16_t altos[32]
        = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
           0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (altos[i] == c)
            return 0x80 + i;
    return c; // not a character of the database's set: after all of them
}

int compararTextos(const QString& a, const QString& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ca = i < a.size() ? byteWin1252(a.at(i).unicode()) : 0x20;
        const int cb = i < b.size() ? byteWin1252(b.at(i).unicode()) : 0x20;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

// Two values of one column in the engine's ascending order, NULL first.
int compararValores(const QVariant& a, const QVariant& b)
{
    const bool na = a.isNull() || !a.isValid(), nb = b.isNull() || !b.isValid();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (a.typeId()) {
    case QMetaType::QString:
        return compararTextos(a.toString(), b.toString());
    case QMetaType::QDate:
        return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    default:
        return a.toLongLong() < b.toLongLong() ? -1 : (b.toLongLong() < a.toLongLong() ? 1 : 0);
    }
}

} // namespace

bool PodemEmpatarNaOrdem(const TResultadoConsulta& linhas, const QStringList& ordem)
{
    if (linhas.linhas.size() < 2)
        return false;
    QList<int> colunas;
    for (const QString& nome : ordem)
        colunas << colunaDaConsulta(linhas.colunas, nome);
    const auto iguais = [](const QVariant& a, const QVariant& b) {
        const bool na = a.isNull() || !a.isValid(), nb = b.isNull() || !b.isValid();
        if (na || nb)
            return na == nb;
        return TextoDoValor(a).trimmed().compare(TextoDoValor(b).trimmed(), Qt::CaseInsensitive) == 0;
    };
    for (qsizetype i = 1; i < linhas.linhas.size(); ++i) {
        const QList<QVariant>& antes = linhas.linhas.at(i - 1);
        const QList<QVariant>& esta = linhas.linhas.at(i);
        if (std::all_of(colunas.begin(), colunas.end(), [&](int c) { return iguais(antes.at(c), esta.at(c)); }))
            return true;
    }
    return false;
}

bool lerSemAgruparOndeNaoEmpatam(TServicosEscrita& m, const QString& semAgrupar, const QVariantList& p,
                                 const QStringList& ordem)
{
    auto lidas = std::make_shared<TResultadoConsulta>(m.Base().Consultar(semAgrupar, p));
    // Without rows the query runs as written, which costs as little and gives its columns.
    if (lidas->linhas.isEmpty() || PodemEmpatarNaOrdem(*lidas, ordem)) {
        lidas.reset();
        devolverMemoria();
        return false;
    }
    entregarLinhas(m, std::move(*lidas));
    return true;
}

std::unique_ptr<ICursorConsulta> devolvendoAMemoria(std::unique_ptr<ICursorConsulta> cursor)
{
    return std::make_unique<TCursorQueDevolveAMemoria>(std::move(cursor));
}

void entregarLinhas(TServicosEscrita& m, TResultadoConsulta linhas)
{
    auto lidas = std::make_shared<TResultadoConsulta>(std::move(linhas));
    m.LinhasDaConsultaGeral(
        [lidas] { return std::make_unique<TCursorQueDevolveAMemoria>(CursorDoResultado(std::move(*lidas))); });
}

QList<QList<QVariant>> AgruparComoAConsulta(const QList<QList<QVariant>>& linhas, int soma, const QList<int>& ordem,
                                            int fator, int escala)
{
    struct Grupo
    {
        QList<QVariant> colunas;
        Decimal total;
    };
    QHash<QString, int> indice;
    QList<Grupo> grupos;
    for (const QList<QVariant>& l : linhas) {
        const std::optional<Decimal> valor = decimal(TextoDoValor(l.at(soma)));
        if (!valor)
            throw ErroGeracao(QStringLiteral("O valor \"%1\" não pôde ser convertido.").arg(TextoDoValor(l.at(soma))));
        QString k;
        for (int i = 0; i < l.size(); ++i) {
            if (i == soma)
                continue;
            const QVariant& v = l.at(i);
            QString t = v.isNull() || !v.isValid() ? QStringLiteral("\x01") : TextoDoValor(v);
            if (v.typeId() == QMetaType::QString)
                while (t.endsWith(QLatin1Char(' ')))
                    t.chop(1);
            k += t + QChar(0x1f);
        }
        if (const auto it = indice.constFind(k); it != indice.cend()) {
            grupos[*it].total += *valor;
        } else {
            indice.insert(k, int(grupos.size()));
            grupos.append({l, *valor});
        }
    }
    std::sort(grupos.begin(), grupos.end(), [&ordem](const Grupo& x, const Grupo& y) {
        for (const int c : ordem)
            if (const int r = compararValores(x.colunas.at(c), y.colunas.at(c)); r != 0)
                return r < 0;
        return false;
    });
    QList<QList<QVariant>> r;
    r.reserve(grupos.size());
    for (Grupo& g : grupos) {
        g.colunas[soma] = (g.total * fator).toString(escala);
        r.append(std::move(g.colunas));
    }
    return r;
}

} // namespace empenho
