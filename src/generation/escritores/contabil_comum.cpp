// What the accounting files share (contabil_comum.h): the files' names and findings,
// the load's entity, exercise and detail level, the ledger conditions of the loads,
// and the commit of a writer's ledger changes with its file.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_linhasguardadas.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <exception>
#include <limits>

namespace {

// A reference table that cannot be read: the warning of its file ("%1" the table, "%2" the reason).
QString falhaTabela(const QString& tabela, const QString& motivo)
{
    return QStringLiteral("Falha ao carregar/arquivo não encontrado: \"%1.XML\", erro: \"%2\"").arg(tabela, motivo);
}

} // namespace

namespace contabil {
const QString ArquivoDiario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");
const QString ArquivoMovimento = QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV");
const QString ArquivoSaldo = QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV");

const QString JuncaoPlanoDaLinha = LeituraDiario().plano.Interna();
const QString JuncaoEntidadeDaLinha = LeituraDiario().entidade.Interna();

// The closing events as an SQL list of texts: "('8.13-22','8.13-23')".
QString listaSql(const QStringList& textos)
{
    QStringList citados;
    for (QString t : textos)
        citados << QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QLatin1Char('(') + citados.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The accounts the closing load leaves out.
const QString ContasForaEncerramento = QStringLiteral("('62213010000','62213020000','62213030000')");
// Element changes of the budget (detail level "M" sends the element, not the change).
const QString ForaAlteracaoElemento
    = QStringLiteral(" AND NOT ((A.EVENTO = '10.R.009') AND (SUBSTRING(UPPER(A.DISCRI) FROM 1 FOR 15) = 'ALTER. ELEMENTO')) ");
// Every budget reallocation out; a line without event is no reallocation and stays.
const QString ForaRemanejamentos = QStringLiteral(" AND ((A.EVENTO IS NULL) OR (A.EVENTO <> '10.R.009')) ");

// The reallocations the detail level "M" leaves out of the journal and the movements.
const QString& foraRemanejamentos(const TParametrosDiarioTce& par)
{
    return par.remanejamentosPorMes ? ForaRemanejamentos : ForaAlteracaoElemento;
}

// The initial load's classes: the opening lines, with the class-'2' opening event where the year sends it.
QString classesCargaInicial(const TParametrosDiarioTce& par)
{
    return par.inicialComAberturaClasse2
               ? QStringLiteral(" ( (A.IE IN ('0','1')) OR ((A.IE = '2') AND (A.EVENTO = '0.I.0001')) ) ")
               : QStringLiteral(" (A.IE IN ('0','1')) ");
}

// The closing load's accounts left out ("" where the year keeps them).
QString foraContasEncerramento(const TParametrosDiarioTce& par)
{
    return par.encerramentoComContas62213
               ? QString()
               : QStringLiteral(" AND NOT (A.BALCO IN ") + ContasForaEncerramento + QStringLiteral(") ");
}

// ---- Findings ----------------------------------------------------------------
// Every finding of the family once; the journal's ".0000" and ".0001" codes each
// serve two findings, told apart by their titles.
const QString TituloOrc6710 = QStringLiteral("Validacao ORC67-10");
const QString TituloRec1703 = QStringLiteral("Validacao REC17-03");
const QString TituloRec1701 = QStringLiteral("Validacao REC17-01");

TTabelaAchados achados(const TParametrosContabil& par)
{
    const QString dicaTabela = QStringLiteral("Verificar se respectivo arquivo está na pasta de geração");
    const QString dicaFicha = QStringLiteral("Verifique a ficha de receita: %1");
    return {
        {ArquivoDiario + QStringLiteral(".0000"), TituloOrc6710, QStringLiteral("E"),
         QStringLiteral("O Saldo Acumulado do programa %1 nas ziduze 511 %2 difere do acumulado nas ziduze 611 %3 "
                        "Revisar informações no PPA e relançar diário! ")},
        {ArquivoDiario + QStringLiteral(".0000"), par.tituloEspecificacaoReceita, QStringLiteral("A"), dicaTabela},
        {ArquivoDiario + QStringLiteral(".0001"), TituloRec1703, QStringLiteral("E"), dicaFicha},
        {ArquivoDiario + QStringLiteral(".0001"), TituloRec1701, QStringLiteral("E"), dicaFicha},
        {ArquivoDiario + QStringLiteral(".0008"), QStringLiteral("Cód. Receita"), QStringLiteral("E"),
         QStringLiteral("Módulo Diario > Lançamento de Rotina > Manutenção > Procure o lançamento e insira uma "
                        "descrição.")},
        {ArquivoMovimento + QStringLiteral(".0000"), par.tituloElenco, QStringLiteral("A"), dicaTabela},
        {ArquivoMovimento + QStringLiteral(".00001"), QStringLiteral("Encerramento"), QStringLiteral("E"),
         QStringLiteral("Módulo Diário > Lançto Final > Encerramento")},
    };
}

qint64 centavos(const QString& valor)
{
    // An amount as the engine writes a NUMERIC(18,2) ("-12.50", "0.00"), the form almost
    // every amount read has, is counted digit by digit; any other form is rounded first.
    const qsizetype n = valor.size();
    const bool menos = n > 0 && valor.at(0) == QLatin1Char('-');
    if (n - (menos ? 1 : 0) >= 4 && valor.at(n - 3) == QLatin1Char('.')) {
        qint64 c = 0;
        bool digitos = true;
        for (qsizetype i = menos ? 1 : 0; i < n && digitos; ++i) {
            if (i == n - 3)
                continue;
            const char16_t d = valor.at(i).unicode();
            digitos = d >= u'0' && d <= u'9' && c <= (std::numeric_limits<qint64>::max() - 9) / 10;
            if (digitos)
                c = c * 10 + (d - u'0');
        }
        if (digitos)
            return menos ? -c : c;
    }
    QString t = FormatarDecimalTexto(valor, 2);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo)
        t.remove(0, 1);
    const qint64 c = t.remove(QLatin1Char('.')).toLongLong();
    return negativo ? -c : c;
}

QString primeiroTexto(IBaseGeracao& base, const TComandoSql& c)
{
    const TResultadoConsulta r = base.Consultar(c.sql, c.parametros);
    return r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0));
}

// The run's entity as a number: blank counts 0 (all entities); anything else
// that is not a number stops the run.
qint64 entidadeDaCarga(const TContextoRodada& rod)
{
    const QString texto = rod.entidadeTexto.trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const qint64 e = texto.toLongLong(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("'%1' não é um código de entidade válido.").arg(rod.entidadeTexto));
    return e;
}

int exercicioDaCarga(const TContextoRodada& rod)
{
    bool ok = false;
    const int ano = rod.anoTexto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Ano de referência inválido: '%1'.").arg(rod.anoTexto));
    return ano;
}

QDate dataDoTexto(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('\''));
    const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw ErroGeracao(QStringLiteral("Data inválida para a geração: '%1'.").arg(texto));
    return d;
}

bool mesDeEncerramento(const TContextoRodada& rod)
{
    return rod.mesTexto == QLatin1String("12") || rod.mesTexto == QLatin1String("13");
}

// CADCLI.ZOVEV_NIVELDETALHA of the open partition.
QString nivelDetalha(TServicosEscrita& m)
{
    TComandoSql c;
    c << QStringLiteral("SELECT FIRST 1 ZOVEV_NIVELDETALHA FROM CADCLI")
      << m.Rodada().FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")) << QStringLiteral(" ORDER BY PK_CADCLI");
    return primeiroTexto(m.Base(), c).trimmed();
}

// A reference table of the court, or the warning of the file (titled `titulo`)
// that it cannot be read; the file goes on without it.
void carregarOuAvisar(TServicosEscrita& m, const TParametrosContabil& par, const QString& tabela, const QString& codigo,
                      const QString& titulo)
{
    if (const auto erro = CarregarTabelaOuMotivo(m, tabela))
        RegistrarAchadoDeTitulo(m, achados(par), codigo, titulo, falhaTabela(tabela, *erro), 0);
}

// Commits the writer's ledger changes once its file is saved. When the commit
// fails the file goes too: it would show numbers the ledger does not have.
void confirmarComArquivo(TServicosEscrita& m, TTransacaoGeracao& transacao)
{
    try {
        transacao.Confirmar();
    } catch (const std::exception& e) {
        m.RemoverDaSaida(m.Rodada().pastaSaida + m.Arquivo().nomeXml);
        const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
        throw ErroGeracao(QStringLiteral("Não foi possível gravar na base de dados as alterações do diário feitas "
                                         "para o arquivo %1; o arquivo foi descartado: %2")
                              .arg(m.Arquivo().nomeXml, eg ? eg->mensagem() : QString::fromUtf8(e.what())));
    }
}

TEnvoltorioArquivo naTransacaoDoArquivo()
{
    return [](TServicosEscrita& m, const std::function<void()>& arquivo) {
        TTransacaoGeracao transacao(m.Base());
        arquivo();
        confirmarComArquivo(m, transacao);
    };
}

QString erroDiario(int numero)
{
    return QStringLiteral("Erro(%1) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!").arg(numero);
}

bool leituraUnicaDoMes()
{
    return qEnvironmentVariableIntValue("ORVEK_DIARIO_SO_CONSULTAS") != 1;
}

} // namespace contabil
