/*
 * Builds the SQL pieces, bound values and formatted fields that the file writers put into their
 * queries and rows. The condition builders return text with "?" marks and append the matching
 * values to a list the caller passes in, so text and values must be joined in the same order.
 * definirConsulta hangs such a builder on a writer as callbacks that share state, which makes the
 * order in which they are called matter. The value helpers pass through formatado, and run
 * settings that cannot be read as a number or date raise ErroGeracao in the helpers that need
 * them.
 */
#include "generation/escritores/comum.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include "app/shared/funcoes.h"

#include <memory>

TEscritorTabela escritorTabela(const QString& tag, QList<PacketField> campos, bool filtroEntidade)
{
    TEscritorTabela e;
    e.tag = tag;
    e.campos = std::move(campos);
    e.filtroEntidade = filtroEntidade;
    return e;
}

// Both callbacks hold the same list through a shared pointer, so copies of the writer share it
// too. `sql` must run before `parametros`: the first fills the list, the second only hands out a
// copy. Clearing at the start of `sql` keeps a second selection from adding its values after those
// of the first.
void definirConsulta(TEscritorTabela& e, TMontagemConsulta montar)
{
    auto parametros = std::make_shared<QVariantList>();
    // Drops a preparation step left by the other overload, which would otherwise still run.
    e.preparar = nullptr;
    e.sql = [montar, parametros](const TContextoRodada& rodada, const TContextoArquivo& arquivo) -> QString {
        parametros->clear();
        return montar(rodada, arquivo, *parametros);
    };
    e.parametros = [parametros](const TContextoRodada&, const TContextoArquivo&) -> QVariantList { return *parametros; };
}

// Here `preparar` does all the building, because only it receives the services that can read.
// `sql` and `parametros` return what it stored, so before it has run they give an empty text and
// an empty list.
void definirConsulta(TEscritorTabela& e, TMontagemConsultaComLeitura montar)
{
    auto parametros = std::make_shared<QVariantList>();
    auto sql = std::make_shared<QString>();
    e.preparar
        = [montar, parametros, sql](const TContextoRodada& rodada, TContextoArquivo& arquivo, TServicosEscrita& servicos) {
              parametros->clear();
              *sql = montar(rodada, arquivo, servicos, *parametros);
          };
    e.sql = [sql](const TContextoRodada&, const TContextoArquivo&) -> QString { return *sql; };
    e.parametros = [parametros](const TContextoRodada&, const TContextoArquivo&) -> QVariantList { return *parametros; };
}

QString formatado(const QString& tipo, const QString& valor, int tamanho)
{
    QString r;
    FormatarCampo(tipo, valor, r, tamanho);
    return r;
}

int InteiroDoCampo(const QString& valor)
{
    return formatado(QStringLiteral("I"), valor.trimmed(), 0).toInt();
}

const QList<PacketField>& CamposChaveEmpenho()
{
    static const QList<PacketField> campos
        = {CampoTexto("ORG_Codigo", 2), CampoTexto("UNOR_Codigo", 3), CampoTexto("EMP_Numero", 11)};
    return campos;
}

const QList<PacketField>& CamposChaveLiquidacao()
{
    // Built on the commitment key, so a change of width or order there reaches the liquidation key
    // as well.
    static const QList<PacketField> campos = Compor({CamposChaveEmpenho(), {CampoTexto("LIQ_Numero", 11)}});
    return campos;
}

QString texto(const TServicosEscrita& m, const char* campo)
{
    return m.Geral().Texto(campo);
}

QString S(const QString& valor, int tamanho)
{
    return formatado(QStringLiteral("S"), valor, tamanho);
}

QString D(const QString& valor)
{
    return formatado(QStringLiteral("D"), valor, 0);
}

QString V(const QString& valor)
{
    return formatado(QStringLiteral("V"), valor.trimmed(), 2);
}

QVariant I(const QString& valor)
{
    bool ok = false;
    const qint64 n = formatado(QStringLiteral("I"), valor.trimmed(), 0).toLongLong(&ok);
    // Text that is not a number becomes a null variant, unlike InteiroDoCampo, which gives 0 and
    // so cannot tell the two apart.
    return ok ? QVariant(n) : QVariant();
}

QString exercicio(const TContextoRodada& r)
{
    // The parentheses and FIRST 1 make this a single value usable inside any expression. It has no
    // "?", so it can be repeated in a query without shifting the bound values.
    return QStringLiteral("(SELECT FIRST 1 CAST(CLI.MEXER AS INTEGER) FROM CADCLI CLI")
           + r.FiltraDB(QStringLiteral("CLI"), QStringLiteral("WHERE")) + QLatin1Char(')');
}

QString JuncaoAgenciaDaConta(const QString& g, const QString& conta)
{
    // The sub-select picks one key, so the join never multiplies the account's rows. With branch
    // keys 4 (another bank) and 9 (the account's bank) under the same code, the CASE ranks 9
    // first; without key 9, the lowest key, 4, is taken.
    return QStringLiteral(" LEFT JOIN AGENCIA %1 ON %1.PK_AGENCIA = (SELECT FIRST 1 AGX.PK_AGENCIA FROM AGENCIA AGX "
                          "WHERE AGX.AGENCIA = %2.AGENCIA AND AGX.DB = %2.DB ORDER BY CASE WHEN AGX.BANCO = %2.BANCO "
                          "THEN 0 ELSE 1 END, AGX.PK_AGENCIA) ")
        .arg(g, conta);
}

QString condicaoMes(const TContextoRodada& r, const QString& coluna, QVariantList& parametros)
{
    // A range on the column itself, so an index on it serves; a month outside 1..12
    // binds no value and selects nothing.
    bool ok = false;
    const int mes = r.mesTexto.trimmed().toInt(&ok);
    const QVariant valor = ok && mes >= 1 && mes <= 12 ? QVariant(mes) : QVariant();
    // The month is bound twice because the text below has two "?". For month 3 of 2024 the range
    // runs from 2024-03-01 up to, but not including, 2024-04-01; month 12 ends before 1 January of
    // the next year.
    parametros << valor << valor;
    const QString primeiroDia = QStringLiteral("CAST(%1 || '-01-01' AS DATE)").arg(exercicio(r));
    return QStringLiteral("%1 >= DATEADD(CAST(? AS INTEGER) - 1 MONTH TO %2) AND %1 < DATEADD(CAST(? AS INTEGER) MONTH TO %2)")
        .arg(coluna, primeiroDia);
}

QString DentroDoMes(const QString& coluna, int ano, int mes, QVariantList& parametros)
{
    // An invalid month or year binds two nulls: the comparisons then match no row, and the number
    // of values still agrees with the two "?".
    const QDate inicio = mes >= 1 && mes <= 12 ? QDate(ano, mes, 1) : QDate();
    if (inicio.isValid())
        parametros << inicio << inicio.addMonths(1);
    else
        parametros << QVariant() << QVariant();
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(coluna);
}

std::optional<QString> CarregarTabelaOuMotivo(TServicosEscrita& m, const QString& tabela)
{
    return CarregarReferenciaOuMotivo([&] { m.CarregarTabelaAplic(tabela); }, m.Referencia(tabela),
                                      m.Politica().tabelaAusenteEncerraRodada);
}

qint64 EntidadeDaRodada(const TContextoRodada& r)
{
    bool ok = false;
    // An empty entity counts as "0", so only text that is present and not numeric raises the
    // error.
    const QString e = r.entidadeTexto.trimmed().isEmpty() ? QStringLiteral("0") : r.entidadeTexto.trimmed();
    const qint64 n = e.toLongLong(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("'%1' não é um código de entidade válido.").arg(r.entidadeTexto));
    return n;
}

QPair<QDate, QDate> DiasDoMesDaRodada(const TContextoRodada& r)
{
    bool okMes = false, okAno = false;
    const int mes = r.mesTexto.trimmed().toInt(&okMes);
    const int ano = r.anoTexto.trimmed().toInt(&okAno);
    // A month that could not be read is passed as 0, which QDate rejects.
    const QDate inicio(ano, okMes ? mes : 0, 1);
    if (!okMes || !okAno || !inicio.isValid())
        throw ErroGeracao(QStringLiteral("Mês \"%1\" do ano \"%2\" inválido para esta carga.").arg(r.mesTexto, r.anoTexto));
    // Going to the next month and back one day finds the length of the month: February 2024 gives
    // 1 March, then 29 February. This last day is inclusive, unlike the upper bound in
    // DentroDoMes.
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

QStringList DesdobrosDiariaPadrao()
{
    return {QStringLiteral("02"), QStringLiteral("46")};
}

QString CondicaoEmpenhoDiaria(const QString& d, const QStringList& desdobros36)
{
    // The details are the layout's own two-digit codes, not outside input.
    QStringList lista;
    for (const QString& x : desdobros36)
        lista << QLatin1Char('\'') + x + QLatin1Char('\'');
    // An empty list would write "IN ()", which is not valid SQL, so only element 14 is tested.
    if (lista.isEmpty())
        return QStringLiteral("%1.ELEMENTO = '14'").arg(d);
    // The outer parentheses keep the OR together when the caller joins this with AND.
    return QStringLiteral("(%1.ELEMENTO = '14' OR (%1.ELEMENTO = '36' AND %1.DESDOBRO IN (%2)))")
        .arg(d, lista.join(QStringLiteral(", ")));
}

QString SqlTipoAdiantamento(const QString& categoria)
{
    // A null category fails the test and falls to ELSE, giving '2'.
    return QStringLiteral("CASE WHEN %1 STARTING WITH '3.3.90.30' THEN '1' ELSE '2' END AS ADTO_TIPO").arg(categoria);
}

QString ProcessoSolicitacao(const QString& numero, const QString& ano)
{
    return ZerosAEsquerda(numero.trimmed(), 11) + QLatin1Char('/') + ano.trimmed();
}

QString UnidadeTce(const QString& unorCodigo, const QString& ckZeroADireitaNaUnidade)
{
    return ckZeroADireitaNaUnidade == QLatin1String("S") ? unorCodigo + QStringLiteral("0") : QStringLiteral("0") + unorCodigo;
}

QString ProjetoAtividadePelaOpcao(const QString& codigo, const QString& ckZeroADireitaNoProjetoAtividade)
{
    if (ckZeroADireitaNoProjetoAtividade == QLatin1String("S"))
        return codigo.left(1) + QLatin1Char('0') + codigo.mid(1, 3);
    return codigo.rightJustified(5, QLatin1Char('0'));
}

QString SqlProjetoAtividadePelaOpcao(const QString& coluna, const QString& ckZeroADireitaNoProjetoAtividade)
{
    if (ckZeroADireitaNoProjetoAtividade == QLatin1String("S"))
        return QStringLiteral("(SUBSTRING(%1 FROM 1 FOR 1) || '0' || SUBSTRING(%1 FROM 2 FOR 3))").arg(coluna);
    // LPAD cuts a text longer than the length it is given, so the length grows with the code: six
    // characters give MAXVALUE(5, 6) = 6 and stay whole.
    return QStringLiteral("LPAD(%1, MAXVALUE(5, CHAR_LENGTH(%1)), '0')").arg(coluna);
}

QString UnidadeDaDotacao(const TContextoRodada& r, TContextoArquivo& arquivo, const QString& unidade)
{
    // Unit "05" becomes "050" with the option at "S" and "005" otherwise. The result is also
    // written to the file's context, so calling this changes `arquivo`.
    arquivo.unorCodigo = UnidadeTce(unidade.trimmed(), SimNao(r.zeroADireitaNaUnidade)).left(3);
    return arquivo.unorCodigo;
}

QString CondicaoEntidadeDaRodada(const TContextoRodada& r, const QString& coluna, QVariantList& p)
{
    const qint64 entidade = EntidadeDaRodada(r);
    // For entity 0 neither text nor value is added, which keeps the two in step. Otherwise the
    // text starts with AND and must follow an existing condition.
    if (entidade == 0)
        return QString();
    p << entidade;
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" = ?");
}

// The type starts as 2 and becomes 1 only while the payroll number yields digits. Zero-filling
// waits until the type is settled, so a CPF is never padded: "12-345" ends as type 1 with
// "0000012345".
TBeneficiarioDiaria BeneficiarioDiaria(const QString& matriculaFolha, const QString& cpf, bool cpfSemDigitos)
{
    TBeneficiarioDiaria b;
    if (!matriculaFolha.trimmed().isEmpty()) {
        b.tipo = 1;
        b.identificador = RemoveEspacos(SomenteNumeros(matriculaFolha));
        if (b.identificador.isEmpty()) {
            b.tipo = 2;
            if (cpfSemDigitos)
                b.identificador = FormatarCnpjCpf(cpf);
        }
    } else {
        b.identificador = FormatarCnpjCpf(cpf);
    }
    if (b.tipo == 1)
        b.identificador = ZerosAEsquerda(b.identificador, 10);
    return b;
}

QString CondicaoLicitacoesDaRodada(const TContextoRodada& rodada, const QString& alias, QVariantList& parametros)
{
    if (rodada.dataEnvioTexto.trimmed().isEmpty())
        throw ErroGeracao(QStringLiteral("Para Carga de Envio Imediato, necessário indicar a licitação !"));
    const QDate data = QDate::fromString(rodada.dataEnvioTexto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!data.isValid())
        throw ErroGeracao(
            QStringLiteral("Data de envio \"%1\" inválida para a Carga de Envio Imediato.").arg(rodada.dataEnvioTexto));
    // The date is appended first because its "?" comes first in the text; the entity's value
    // follows at the end, with its own condition.
    parametros << data;
    QString sql = QStringLiteral("%1.DTENVIO_TCE = ? ").arg(alias);
    if (rodada.Politica().licitacoesSoNaoEnviadas)
        sql += QStringLiteral("AND ((%1.ENVIOTCE IS NULL) OR (%1.ENVIOTCE <> 'S'))").arg(alias);
    sql += rodada.FiltraDB(alias);
    const QString entidade = rodada.entidadeTexto.trimmed();
    if (!entidade.isEmpty() && entidade != QLatin1String("0")) {
        bool ok = false;
        const qint64 numero = entidade.toLongLong(&ok);
        if (!ok)
            throw ErroGeracao(QStringLiteral("Entidade \"%1\" inválida para a Carga de Envio Imediato.").arg(entidade));
        sql += QStringLiteral(" AND %1.EMPRESA = ? ").arg(alias);
        parametros << numero;
    }
    return sql;
}

TDescricaoArquivo DescricaoSemRegistros(const QString& tag, const QList<PacketField>& campos)
{
    TDescricaoArquivo d;
    d.tag = tag;
    d.campos = campos;
    return d;
}

TDescricaoArquivo DescricaoSemLugarNaRodada(const QString& tag)
{
    TDescricaoArquivo d;
    d.tag = tag;
    d.antes = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&) {
        return TSeguimentoArquivo::SemLugar;
    };
    return d;
}

QString CondicaoChaveNatural(const TServicosEscrita& m, const QStringList& colunas, QVariantList& valores)
{
    QStringList partes;
    for (const QString& c : colunas) {
        // Unlike "=", this comparison matches null with null, so a row with an empty key column is
        // still found. Each value is appended in the order of its "?", and the general query must
        // be on the wanted row.
        partes << c + QStringLiteral(" IS NOT DISTINCT FROM ?");
        valores << m.Geral().Valor(c);
    }
    return partes.join(QStringLiteral(" AND "));
}
