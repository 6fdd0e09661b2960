#include "tools/ajustesdiario.h"

#include "generation/framework/errogeracao.h"
#include "generation/escritores/contabil.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/formatacao.h"

#include <exception>

namespace orvek::tools {

namespace {

const QString Eventos81322 = QStringLiteral("('8.13-22', '8.13-23', '8.13-24')");

// The accounts of the fund-source control (72111, 72112, ... 82114).
QString contasControleFonte(const QString& alias)
{
    static const QStringList prefixos
        = {QStringLiteral("72111"),   QStringLiteral("72112"), QStringLiteral("72113"),   QStringLiteral("8211101"),
           QStringLiteral("8211102"), QStringLiteral("82112"), QStringLiteral("8211301"), QStringLiteral("8211302"),
           QStringLiteral("8211303"), QStringLiteral("82114")};
    QStringList partes;
    for (const QString& p : prefixos)
        partes << QStringLiteral("%1.BALCO STARTING WITH '%2'").arg(alias, p);
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString semNumero(const QString& alias)
{
    return QStringLiteral("(%1.SEQ_SAGRES IS NULL OR TRIM(%1.SEQ_SAGRES) = '' OR TRIM(%1.SEQ_SAGRES) = '0')").arg(alias);
}

const QString Desequilibrio = QStringLiteral(" HAVING CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) <> "
                                             "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2))");

QString erroPasso(const QString& numero)
{
    return QStringLiteral("Erro(%1) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!").arg(numero);
}

bool inteiro(const QString& texto, qint64* valor = nullptr)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (ok && valor)
        *valor = v;
    return ok;
}

bool zero(const QVariant& v)
{
    return v.isNull() || FormatarDecimalTexto(TextoDoValor(v), 2) == QLatin1String("0.00");
}

} // namespace

QString VerificarOpcoesAjuste(const OpcoesAjuste& o)
{
    if (o.entidade <= 0)
        return QStringLiteral("Informe o Tipo de Entidade!");
    if (!TiposCargaAjuste.contains(o.tipoCarga))
        return QStringLiteral("Escolha o Tipo de Geração: PEÇAS DE PLANEJAMENTO, CARGA INICIAL, CARGA MENSAL ou "
                              "ENCERRAMENTO!");
    if (o.tipoCarga == QLatin1String("CARGA MENSAL") && (o.mes < 1 || o.mes > 12))
        return QStringLiteral("Escolha o Mês de Referência!");
    if (o.exercicio < 1900)
        return QStringLiteral("O exercício da base de dados (CADCLI.MEXER) não foi encontrado.");
    if (o.con70 && !o.numero.trimmed().isEmpty() && !inteiro(o.numero))
        return QStringLiteral("O número informado no TCE deve ser um número inteiro!");
    if (o.con71 && !inteiro(o.sequencia))
        return QStringLiteral("A Sequência Atual deve ser um número inteiro!");
    return QString();
}

PeriodoAjuste PeriodoDoAjuste(const OpcoesAjuste& o)
{
    int mes = 1;
    if (o.tipoCarga == QLatin1String("CARGA MENSAL"))
        mes = o.mes;
    else if (o.tipoCarga == QLatin1String("ENCERRAMENTO"))
        mes = 12;
    const QDate inicio(o.exercicio, mes, 1);
    return {inicio, QDate(o.exercicio, mes, inicio.daysInMonth())};
}

qint64 SeqSagresAtual(IBaseGeracao& base)
{
    return SeqSagresAtualDoGerador(base);
}

TAjustesDiario::TAjustesDiario(IBaseGeracao& base, std::function<QString(const QString&)> particao)
    : m_base(base), m_particao(std::move(particao))
{
}

// One run: the options, the period and the entity's lock.
class TAjustesDiario::Execucao
{
public:
    Execucao(TAjustesDiario& dono, const OpcoesAjuste& opcoes)
        : d(dono), o(opcoes), periodo(PeriodoDoAjuste(opcoes)),
          trava(dono.m_base, opcoes.entidade, dono.m_particao ? dono.m_particao(QStringLiteral("TABEMPRESA")) : QString())
    {
    }

    void executar()
    {
        const QString& t = o.tipoCarga;
        const bool inicial = t == QLatin1String("CARGA INICIAL");
        const bool mensal = t == QLatin1String("CARGA MENSAL");
        const bool encerramento = t == QLatin1String("ENCERRAMENTO");
        if (o.con70)
            con70();
        if (o.con90)
            con90();
        if (o.evento5R006)
            evento5R006();
        if (o.independentes)
            independentes();
        if (o.divergentes && (inicial || mensal))
            divergentes();
        if (o.divergentes && encerramento)
            encerramentoPorChaves();
        if (o.inscricao && mensal)
            anosDividaAtiva();
        if (o.tipoContrato && (inicial || mensal))
            contratos(inicial);
        if (o.controleDividaAtiva && inicial)
            controleDividaAtiva();
        if (o.decreto)
            decretos();
        if (o.con71)
            con71();
    }

private:
    IBaseGeracao& base() { return d.m_base; }
    QString p(const QString& alias) const { return d.m_particao ? d.m_particao(alias) : QString(); }

    // The step in one transaction: all its changes and lock movements, or none.
    template <typename F>
    void passo(const QString& mensagem, F&& corpo)
    {
        try {
            TTransacaoGeracao tr(base());
            corpo();
            tr.Confirmar();
        } catch (const std::exception& e) {
            const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
            const QString motivo = eg ? eg->mensagem() : QString::fromUtf8(e.what());
            throw ErroGeracao(mensagem.isEmpty() ? motivo : mensagem + QLatin1Char('\r') + motivo);
        }
    }

    // The entity's rows of the period (alias A).
    TComandoSql doPeriodo() const
    {
        TComandoSql c;
        c << QStringLiteral(" A.UG = ") << ValorSql{o.entidade} << QStringLiteral(" AND A.DATAE BETWEEN ")
          << ValorSql{periodo.inicio} << QStringLiteral(" AND ") << ValorSql{periodo.fim} << p(QStringLiteral("A"));
        return c;
    }

    // Period rows: the entity's rows of the period that belong to the load.
    TComandoSql linhasPeriodo() const
    {
        TComandoSql c = doPeriodo();
        const QString& t = o.tipoCarga;
        if (t == QLatin1String("PEÇAS DE PLANEJAMENTO"))
            c << QStringLiteral(" AND A.IE = '2'");
        else if (t == QLatin1String("CARGA INICIAL"))
            c << QStringLiteral(" AND A.IE IN ('0', '1')");
        else if (t == QLatin1String("CARGA MENSAL"))
            c << (o.mes == 12 ? QStringLiteral(" AND ((CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30) "
                                               "OR A.EVENTO IN ")
                                    + Eventos81322 + QStringLiteral(")")
                              : QStringLiteral(" AND (CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30)"));
        else
            c << QStringLiteral(" AND CAST(A.IE AS INTEGER) >= 30 AND COALESCE(A.EVENTO, '') NOT IN ") + Eventos81322;
        return c;
    }

    TResultadoConsulta consultar(const TComandoSql& c) { return base().Consultar(c.sql, c.parametros); }
    void executarSql(const TComandoSql& c) { base().Executar(c.sql, c.parametros); }

    void renumerar(const TComandoSql& onde, qint64 numero)
    {
        TComandoSql u;
        u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{QString::number(numero)}
          << QStringLiteral(" WHERE ") << onde;
        trava.Liberar();
        executarSql(u);
        trava.Restaurar();
    }

    // ---- CON70: the generator set to the court's number ----
    void con70()
    {
        qint64 numero = 0;
        if (!inteiro(o.numero, &numero))
            return;
        DefinirSeqSagres(base(), numero);
        if (d.mensagem)
            d.mensagem(QStringLiteral("Instrução para nova sequência de lancamentos efetuada !\r"
                                      "Efetuar a geração do diário do período envolvido novamente !"));
    }

    // ---- CON90: unnumbered rows and unbalanced entries, outside and inside the source control ----
    void con90()
    {
        passo(erroPasso(QStringLiteral("1")), [this] {
            const QString fora = QStringLiteral(" AND NOT ") + contasControleFonte(QStringLiteral("A"));
            const QString dentro = QStringLiteral(" AND ") + contasControleFonte(QStringLiteral("A"));
            const QString semNumeroA = QStringLiteral(" AND ") + semNumero(QStringLiteral("A"));
            // Pass 1: the unnumbered rows of each date take a number per date.
            numerarGrupos(contasDe(fora + semNumeroA), {QStringLiteral("DATAE")}, QStringLiteral("G.DATAE"), QString());
            // Pass 2: the same per date and fund group in the control accounts.
            numerarGrupos(contasDe(dentro + semNumeroA), {QStringLiteral("DATAE"), QStringLiteral("FONGRUPO")},
                          QStringLiteral("G.DATAE, G.FONGRUPO"), QString());
            // Pass 3: the unbalanced entries of a date become one entry.
            numerarGrupos(contasDe(fora), {QStringLiteral("DATAE"), QStringLiteral("SEQ_SAGRES")}, QStringLiteral("G.DATAE"),
                          Desequilibrio);
            // Pass 4: the same per date and fund group in the control accounts (a fund group
            // without value and an empty one are the same group here).
            numerarGrupos(contasDe(dentro),
                          {QStringLiteral("DATAE"), QStringLiteral("SEQ_SAGRES"), QStringLiteral("FONGRUPO")},
                          QStringLiteral("G.DATAE, COALESCE(G.FONGRUPO, '')"), Desequilibrio);
        });
    }

    // The period's rows of the load (alias A) with `condicao` (" AND ...").
    TComandoSql contasDe(const QString& condicao) const
    {
        TComandoSql c = linhasPeriodo();
        c << condicao;
        return c;
    }

    // The groups of `linhas` by `colunas` (those with `ter`, a HAVING, when given) take new
    // entry numbers in one statement: one number per value of `numeracao` (over the group
    // columns, alias G), drawn from the generator in that order, and every row of a group
    // gets its group's number. The same numbers, in the same order, as one statement per
    // group would give; the generator advances once by as many numbers as it hands out.
    void numerarGrupos(const TComandoSql& linhas, const QStringList& colunas, const QString& numeracao, const QString& ter)
    {
        QStringList selecao, liga;
        for (const QString& c : colunas) {
            selecao << QStringLiteral("A.") + c;
            liga << QStringLiteral(" AND A.%1 IS NOT DISTINCT FROM S.%1").arg(c);
        }
        TComandoSql grupos;
        grupos << QStringLiteral("SELECT G.*, DENSE_RANK() OVER (ORDER BY ") + numeracao
                      + QStringLiteral(") AS N FROM (SELECT ") + selecao.join(QStringLiteral(", "))
                      + QStringLiteral(", CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) AS DEBITO, "
                                       "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) AS CREDITO "
                                       "FROM CONDIA_TCE A WHERE ")
               << linhas << QStringLiteral(" GROUP BY ") + selecao.join(QStringLiteral(", ")) + ter << QStringLiteral(") G");
        TComandoSql total;
        total << QStringLiteral("SELECT MAX(S.N), SUM(S.DEBITO), SUM(S.CREDITO) FROM (") << grupos << QStringLiteral(") S");
        const TResultadoConsulta t = consultar(total);
        if (t.linhas.isEmpty() || t.linhas.first().value(0).isNull())
            return;
        // Unbalanced entries that move nothing: nothing to join.
        if (!ter.isEmpty() && zero(t.linhas.first().value(1)) && zero(t.linhas.first().value(2)))
            return;
        const qint64 quantos = t.linhas.first().value(0).toLongLong();
        const TResultadoConsulta r = base().Consultar(
            QStringLiteral("SELECT CAST(GEN_ID(GEN_CONPLA_SAGRES_ID, %1) AS BIGINT) FROM RDB$DATABASE").arg(quantos));
        const qint64 antesDoPrimeiro = r.linhas.first().value(0).toLongLong() - quantos;
        TComandoSql u;
        u << QStringLiteral("MERGE INTO CONDIA_TCE A USING (") << grupos << QStringLiteral(") S ON ") << linhas
          << liga.join(QString()) << QStringLiteral(" WHEN MATCHED THEN UPDATE SET A.SEQ_SAGRES = CAST(CAST(")
          << ValorSql{QVariant(antesDoPrimeiro)} << QStringLiteral(" AS BIGINT) + S.N AS VARCHAR(10))");
        trava.Liberar();
        executarSql(u);
        trava.Restaurar();
    }

    // ---- Event 5.R.006: its unbalanced entries of a date become one entry ----
    void evento5R006()
    {
        passo(erroPasso(QStringLiteral("2")), [this] {
            TComandoSql filtro;
            filtro << QStringLiteral(" FROM CONDIA_TCE A WHERE ") << linhasPeriodo()
                   << QStringLiteral(" AND A.EVENTO = '5.R.006'");
            TComandoSql somas;
            somas << QStringLiteral("SELECT SUM(S.DEBITO), SUM(S.CREDITO) FROM (SELECT A.SEQ_SAGRES, "
                                    "CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) AS DEBITO, "
                                    "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) AS CREDITO")
                  << filtro << QStringLiteral(" GROUP BY 1") << Desequilibrio << QStringLiteral(") S");
            const TResultadoConsulta t = consultar(somas);
            if (t.linhas.isEmpty() || (zero(t.linhas.first().value(0)) && zero(t.linhas.first().value(1))))
                return;
            TComandoSql g;
            g << QStringLiteral("SELECT A.DATAE, A.SEQ_SAGRES") << filtro << QStringLiteral(" GROUP BY 1, 2")
              << Desequilibrio << QStringLiteral(" ORDER BY 1, 2");
            QVariant anterior;
            qint64 numero = 0;
            for (const QList<QVariant>& l : consultar(g).linhas) {
                if (!anterior.isValid() || l.value(0) != anterior)
                    numero = ProximoSeqSagres(base());
                anterior = l.value(0);
                // Every row of the entry on that date, whatever its event; the entity's
                // own (an unnumbered entry would otherwise take in other entities' rows).
                TComandoSql onde;
                onde << QStringLiteral(" A.UG = ") << ValorSql{o.entidade}
                     << QStringLiteral(" AND A.SEQ_SAGRES IS NOT DISTINCT FROM ") << ValorSql{l.value(1)}
                     << QStringLiteral(" AND A.DATAE = ") << ValorSql{l.value(0)} << p(QStringLiteral("A"));
                renumerar(onde, numero);
            }
        });
    }

    // ---- Independent and miscellaneous entries (kinds 10 and 17) ----
    void independentes()
    {
        // Part 1: automatic postings sharing one number get a number per posting.
        TComandoSql contagem;
        contagem << QStringLiteral("SELECT FIRST 1 A.SEQ_SAGRES FROM CONDIA_TCE A WHERE ") << doPeriodo()
                 << QStringLiteral(" AND A.IE IN ('10', '17') AND COALESCE(A.AUTOMA, '') <> '' "
                                   "GROUP BY 1 HAVING COUNT(*) >= 2");
        TResultadoConsulta automas;
        passo(erroPasso(QStringLiteral("3")), [&] {
            if (consultar(contagem).linhas.isEmpty())
                return;
            TComandoSql lista;
            lista << QStringLiteral("SELECT DISTINCT A.AUTOMA FROM CONDIA_TCE A WHERE ") << doPeriodo()
                  << QStringLiteral(" AND A.IE = '10' AND COALESCE(A.AUTOMA, '') <> '' ORDER BY 1");
            automas = consultar(lista);
        });
        for (int i = 0; i < automas.linhas.size(); ++i) {
            const QVariant automa = automas.linhas.at(i).value(0);
            const bool ultimo = i + 1 == automas.linhas.size();
            passo(erroPasso(QString::fromLatin1(ultimo ? "4" : "3")), [&] {
                TComandoSql onde;
                if (ultimo)
                    // The posting's rows of every kind and date (within the entity).
                    onde << QStringLiteral(" A.UG = ") << ValorSql{o.entidade} << p(QStringLiteral("A"));
                else
                    onde << doPeriodo() << QStringLiteral(" AND A.IE = '10'");
                onde << QStringLiteral(" AND A.AUTOMA = ") << ValorSql{automa};
                renumerar(onde, ProximoSeqSagres(base()));
            });
        }
        // Part 2: the unnumbered rows of kinds '10' to '30' (compared as texts) under one number.
        passo(erroPasso(QStringLiteral("3b")), [this] {
            TComandoSql criterio = doPeriodo();
            criterio << QStringLiteral(" AND A.IE >= '10' AND A.IE <= '30' AND ") + semNumero(QStringLiteral("A"));
            TComandoSql contagem2;
            contagem2 << QStringLiteral("SELECT FIRST 1 A.SEQ_SAGRES FROM CONDIA_TCE A WHERE ") << criterio
                      << QStringLiteral(" GROUP BY 1 HAVING COUNT(*) > 2");
            if (consultar(contagem2).linhas.isEmpty())
                return;
            TComandoSql lista;
            lista << QStringLiteral("SELECT DISTINCT A.SEQUENCIA FROM CONDIA_TCE A WHERE ") << criterio
                  << QStringLiteral(" ORDER BY 1");
            const TResultadoConsulta sequencias = consultar(lista);
            if (sequencias.linhas.isEmpty())
                return;
            const QString numero = QString::number(ProximoSeqSagres(base()));
            trava.Liberar();
            for (const QList<QVariant>& l : sequencias.linhas) {
                TComandoSql u;
                u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{numero}
                  << QStringLiteral(" WHERE ") << doPeriodo() << QStringLiteral(" AND A.SEQUENCIA = ")
                  << ValorSql{l.value(0)};
                executarSql(u);
            }
            trava.Restaurar();
        });
    }

    // ---- Divergent groups: unbalanced entries that balance together become one ----
    void divergentes()
    {
        passo(erroPasso(QStringLiteral("7")), [this] {
            TComandoSql c;
            c << QStringLiteral("SELECT A.SEQ_SAGRES, CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) AS DEBITO, "
                                "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) AS CREDITO FROM CONDIA_TCE A "
                                "INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB IS NOT DISTINCT FROM A.DB WHERE ")
              << linhasPeriodo() << QStringLiteral(" GROUP BY 1") << Desequilibrio;
            TComandoSql ordenada = c;
            ordenada << QStringLiteral(" ORDER BY 1");
            const TResultadoConsulta r = consultar(ordenada);
            if (r.linhas.isEmpty())
                return;
            TComandoSql soma;
            soma << QStringLiteral("SELECT SUM(S.DEBITO), SUM(S.CREDITO) FROM (") << c << QStringLiteral(") S");
            const TResultadoConsulta t = consultar(soma);
            if (FormatarDecimalTexto(TextoDoValor(t.linhas.first().value(0)), 2)
                != FormatarDecimalTexto(TextoDoValor(t.linhas.first().value(1)), 2))
                return;
            const QString numero = QString::number(ProximoSeqSagres(base()));
            trava.Liberar();
            for (const QList<QVariant>& l : r.linhas) {
                TComandoSql u;
                u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{numero}
                  << QStringLiteral(" WHERE ") << linhasPeriodo()
                  << QStringLiteral(" AND A.SEQ_SAGRES IS NOT DISTINCT FROM ") << ValorSql{l.value(0)};
                executarSql(u);
            }
            trava.Restaurar();
        });
    }

    // ---- Closing load: one entry per reversal, class, kind, date, event and key ----
    void encerramentoPorChaves()
    {
        // No message of its own: the database's reason alone.
        passo(QString(), [this] {
            TComandoSql c;
            c << QStringLiteral("SELECT COALESCE(NULLIF(A.ESTORNO, ''), 'N') AS K1, "
                                "CASE WHEN SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('1', '2', '3', '4') THEN 'P' "
                                "WHEN SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('5', '6') THEN 'O' "
                                "WHEN SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('7', '8') THEN 'C' END AS K2, "
                                "CASE WHEN A.IE IN ('0', '1') THEN '0' WHEN A.IE = '2' THEN '1' "
                                "WHEN CAST(A.IE AS INTEGER) BETWEEN 4 AND 29 THEN '2' "
                                "WHEN CAST(A.IE AS INTEGER) >= 30 THEN '3' ELSE '0' END AS K3, "
                                "A.DATAE, A.EVENTO, A.CHAVE, A.SEQUENCIA FROM CONDIA_TCE A WHERE ")
              << doPeriodo()
              << QStringLiteral(" AND CAST(A.IE AS INTEGER) >= 30 AND COALESCE(A.BALCO, '') <> '' "
                                "AND EXISTS (SELECT 1 FROM CONPLA_TCE B WHERE B.BALCO = A.BALCO "
                                "AND B.DB IS NOT DISTINCT FROM A.DB) "
                                "AND EXISTS (SELECT 1 FROM TABEMPRESA C WHERE C.EMPRESA = A.UG "
                                "AND C.DB IS NOT DISTINCT FROM A.DB) ORDER BY 1, 2, 3, 4, 5, 6, 7");
            const TResultadoConsulta r = consultar(c);
            trava.Liberar();
            QStringList anterior;
            QString numero;
            for (const QList<QVariant>& l : r.linhas) {
                QStringList chaves;
                for (int i = 0; i < 6; ++i)
                    chaves << TextoDoValor(l.value(i));
                if (numero.isEmpty() || chaves != anterior)
                    numero = QString::number(ProximoSeqSagres(base()));
                anterior = chaves;
                TComandoSql u;
                u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{numero}
                  << QStringLiteral(" WHERE A.SEQUENCIA = ") << ValorSql{l.value(6)} << QStringLiteral(" AND A.UG = ")
                  << ValorSql{o.entidade} << p(QStringLiteral("A"));
                executarSql(u);
            }
            trava.Restaurar();
        });
    }

    // ---- Active-debt years of the inscriptions (non-tax, then tax) ----
    void anosDividaAtiva()
    {
        const QDate inicioMes(o.exercicio, o.mes, 1);
        const QDate fimMes(o.exercicio, o.mes, inicioMes.daysInMonth());
        const struct
        {
            const char* tabela;
            const char* erro;
        } tabelas[] = {{"ZOVEV_INSCDIVNTRIB", "8"}, {"ZOVEV_INSCDIVTRIB", "9"}};
        for (const auto& t : tabelas) {
            passo(erroPasso(QString::fromLatin1(t.erro)), [&] {
                const QString tabela = QString::fromLatin1(t.tabela);
                TComandoSql lista;
                lista << QStringLiteral("SELECT DISTINCT SUBSTRING(I.CODRE FROM 1 FOR 20) FROM ") + tabela
                             + QStringLiteral(" I WHERE I.DATAINSCRICAO <= ")
                      << ValorSql{periodo.fim} << QStringLiteral(" AND I.CODRE IS NOT NULL") << p(QStringLiteral("I"))
                      << QStringLiteral(" ORDER BY 1");
                for (const QList<QVariant>& l : consultar(lista).linhas) {
                    const QString codigo = TextoDoValor(l.value(0));
                    TComandoSql ano;
                    ano << QStringLiteral("SELECT MAX(EXTRACT(YEAR FROM J.DATAINSCRICAO)) FROM ") + tabela
                               + QStringLiteral(" J WHERE J.CODRE STARTING WITH ")
                        << ValorSql{codigo} << p(QStringLiteral("J"));
                    const QString anoDoc = TextoDoValor(consultar(ano).linhas.value(0).value(0));
                    QString digitos;
                    for (const QChar ch : codigo)
                        if (ch.isDigit())
                            digitos += ch;
                    if (anoDoc.isEmpty() || digitos.isEmpty())
                        continue;
                    TComandoSql u;
                    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.ANO_DOC = ") << ValorSql{anoDoc}
                      << QStringLiteral(" WHERE A.UG = ") << ValorSql{o.entidade}
                      << QStringLiteral(" AND A.BALCO IN (SELECT B.BALCO FROM CONPLA_TCE B WHERE B.TAG IN "
                                        "('51', '52', '53', '54')")
                      << p(QStringLiteral("B")) << QStringLiteral(") AND A.DATAE BETWEEN ") << ValorSql{inicioMes}
                      << QStringLiteral(" AND ") << ValorSql{fimMes} << QStringLiteral(" AND A.CODRE STARTING WITH ")
                      << ValorSql{digitos.left(8)} << QStringLiteral(" AND (COALESCE(A.ANO_DOC, '') = '' OR A.ANO_DOC <> ")
                      << ValorSql{anoDoc} << QStringLiteral(") AND A.IE > '2'") << p(QStringLiteral("A"));
                    trava.Liberar();
                    executarSql(u);
                    trava.Restaurar();
                }
            });
        }
    }

    // ---- Contract type and detailed number from the contracts ----
    void contratos(bool inicial)
    {
        passo(erroPasso(QStringLiteral("10")), [&] {
            TComandoSql restricao;
            restricao << QStringLiteral(" A.UG = ") << ValorSql{o.entidade}
                      << QStringLiteral(" AND COALESCE(A.CONTRATO, '') <> ''") << p(QStringLiteral("A"));
            if (inicial) {
                restricao << QStringLiteral(" AND A.IE = '1'");
            } else {
                const QDate inicioMes(o.exercicio, o.mes, 1);
                restricao << QStringLiteral(" AND A.DATAE BETWEEN ") << ValorSql{inicioMes} << QStringLiteral(" AND ")
                          << ValorSql{QDate(o.exercicio, o.mes, inicioMes.daysInMonth())};
            }
            const QString contrato = QStringLiteral(" FROM CONTRATOS C WHERE C.CODIGO = A.CONTRATO") + p(QStringLiteral("C"));
            trava.Liberar();
            TComandoSql tipo;
            tipo << QStringLiteral("UPDATE CONDIA_TCE A SET A.CONTRATO_TIPO = (SELECT FIRST 1 C.TIPOCO") + contrato
                        + QStringLiteral(") WHERE ")
                 << restricao
                 << QStringLiteral(" AND COALESCE(A.CONTRATO_TIPO, '') = '' AND EXISTS (SELECT 1") + contrato
                        + QStringLiteral(")");
            executarSql(tipo);
            TComandoSql numero;
            numero << QStringLiteral("UPDATE CONDIA_TCE A SET A.CONTRATO_XML = (SELECT FIRST 1 C.CONTRATONUM") + contrato
                          + QStringLiteral(") WHERE ")
                   << restricao
                   << QStringLiteral(" AND COALESCE(A.CONTRATO_XML, '') = '' AND EXISTS (SELECT 1") + contrato
                          + QStringLiteral(")");
            executarSql(numero);
            trava.Restaurar();
        });
    }

    // ---- Active-debt control accounts of the initial load rebuilt from the 83 accounts ----
    void controleDividaAtiva()
    {
        passo(erroPasso(QStringLiteral("11")), [this] {
            const struct
            {
                const char* conta;
                const char* raiz;
                QStringList origens;
            } pares[] = {
                {"73211000000", "73211", {"83211", "83221", "8323101", "8323102", "8324101", "8324102", "8325101", "8325102"}},
                {"73212000000", "73212", {"83212", "83222", "8323201", "8323202", "8324201", "8324202", "8325201", "8325202"}},
            };
            trava.Liberar();
            for (const auto& par : pares) {
                TComandoSql apaga;
                apaga << QStringLiteral("DELETE FROM CONDIA_TCE A WHERE A.UG = ") << ValorSql{o.entidade}
                      << QStringLiteral(" AND A.IE = '1' AND A.BALCO STARTING WITH '%1'").arg(QLatin1String(par.raiz))
                      << p(QStringLiteral("A"));
                executarSql(apaga);
                QStringList origens;
                for (const QString& o_ : par.origens)
                    origens << QStringLiteral("A.BALCO STARTING WITH '%1'").arg(o_);
                TComandoSql copia;
                copia << QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, DATAE, IE, DISCRI, GRUPO, CODRE, FONTE_STN, "
                                        "SEQ_SAGRES, BALCO, DEBIT, CREDI) "
                                        "SELECT A.DB, A.UG, A.DATAE, A.IE, A.DISCRI, A.GRUPO, A.CODRE, A.FONTE_STN, "
                                        "A.SEQ_SAGRES, '%1', A.CREDI, A.DEBIT FROM CONDIA_TCE A WHERE A.UG = ")
                             .arg(QLatin1String(par.conta))
                      << ValorSql{o.entidade}
                      << QStringLiteral(" AND A.IE = '1' AND (") + origens.join(QStringLiteral(" OR ")) + QStringLiteral(")")
                      << p(QStringLiteral("A"));
                executarSql(copia);
            }
            trava.Restaurar();
        });
    }

    // ---- Decree data of the closing load's budget changes ----
    void decretos()
    {
        passo(erroPasso(QStringLiteral("18")), [this] {
            TComandoSql lista;
            lista << QStringLiteral("SELECT A.SEQUENCIA, A.DESALD FROM CONDIA_TCE A WHERE A.UG = ") << ValorSql{o.entidade}
                  << QStringLiteral(" AND CAST(A.IE AS INTEGER) > 30 AND A.DESALD IS NOT NULL "
                                    "AND A.BALCO IN (SELECT B.BALCO FROM CONPLA_TCE B WHERE B.TAG IN ('30', '40')")
                  << p(QStringLiteral("B")) << QStringLiteral(")") << p(QStringLiteral("A"))
                  << QStringLiteral(" ORDER BY A.SEQUENCIA");
            const TResultadoConsulta linhas = consultar(lista);
            TComandoSql parametros;
            parametros << QStringLiteral("SELECT FIRST 1 P.LEI, P.DTLEI FROM PARAMORC P WHERE 1 = 1")
                       << p(QStringLiteral("P"));
            const TResultadoConsulta orc = consultar(parametros);
            trava.Liberar();
            for (const QList<QVariant>& l : linhas.linhas) {
                TComandoSql mov;
                mov << QStringLiteral("SELECT FIRST 1 D.TIPO_MS, D.TIPO_RECURSO, C.LEI, C.DTLEI, C.DECRETONUM, C.DTLAN "
                                      "FROM DESALD D INNER JOIN CADDECRETO C ON C.DECRETO = D.DECRETO")
                    << p(QStringLiteral("C")) << QStringLiteral(" INNER JOIN DESDIS F ON F.FICHA = D.FICHA")
                    << p(QStringLiteral("F")) << QStringLiteral(" WHERE D.NLANC = ") << ValorSql{l.value(1)}
                    << p(QStringLiteral("D"));
                const TResultadoConsulta r = consultar(mov);
                if (r.linhas.isEmpty())
                    continue;
                const QList<QVariant>& m = r.linhas.first();
                const QString lei = TextoDoValor(m.value(2)).trimmed();
                QString numeroAto;
                if (!lei.isEmpty()) {
                    numeroAto = lei + QLatin1Char('/')
                                + (m.value(3).isNull() ? QString() : QString::number(m.value(3).toDate().year()));
                } else {
                    const QList<QVariant> po = orc.linhas.value(0);
                    const QString leiOrc = TextoDoValor(po.value(0)).trimmed();
                    numeroAto = (leiOrc.isEmpty() ? QStringLiteral("0") : leiOrc) + QLatin1Char('/')
                                + (po.value(1).isNull() ? QString() : QString::number(po.value(1).toDate().year()));
                }
                QString decreto = TextoDoValor(m.value(4)).trimmed();
                if (decreto.isEmpty())
                    decreto = QStringLiteral("00000");
                const QDate dataDecreto = m.value(5).toDate();
                const QString tipoMs = TextoDoValor(m.value(0));
                QString tipoAlteracao;
                if (tipoMs.startsWith(QLatin1String("10")))
                    tipoAlteracao = QStringLiteral("10");
                else if (!tipoMs.isEmpty() && tipoMs.at(0) >= QLatin1Char('1') && tipoMs.at(0) <= QLatin1Char('9'))
                    tipoAlteracao = tipoMs.left(1);
                const QString tipoRecurso = TextoDoValor(m.value(1)).left(1);
                if (numeroAto.isEmpty() || !dataDecreto.isValid() || tipoAlteracao.isEmpty() || tipoRecurso.isEmpty())
                    continue;
                TComandoSql u;
                u << QStringLiteral("UPDATE CONDIA_TCE A SET A.NUMEROATO = ") << ValorSql{numeroAto}
                  << QStringLiteral(", A.DECRETO = ") << ValorSql{decreto} << QStringLiteral(", A.DECRETO_DATA = ")
                  << ValorSql{dataDecreto} << QStringLiteral(", A.TIPO_ALTERACAO_LOA = ") << ValorSql{tipoAlteracao}
                  << QStringLiteral(", A.TIPO_RECURSO = ") << ValorSql{tipoRecurso} << QStringLiteral(" WHERE A.SEQUENCIA = ")
                  << ValorSql{l.value(0)} << QStringLiteral(" AND A.UG = ") << ValorSql{o.entidade} << p(QStringLiteral("A"));
                executarSql(u);
            }
            trava.Restaurar();
        });
    }

    // ---- CON71: the period's entries numbered consecutively from a start value ----
    void con71()
    {
        qint64 inicio = 0;
        inteiro(o.sequencia, &inicio);
        qint64 corrente = inicio;
        bool houveLinhas = false;
        passo(QStringLiteral("Erro(CON71-2) durante a renumeração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"), [&] {
            trava.Liberar();
            TComandoSql lista;
            // Entries in numeric order of their numbers ("10" after "9").
            lista << QStringLiteral("SELECT ") + SeqSagresNumerico(QStringLiteral("A"))
                         + QStringLiteral(", A.SEQUENCIA FROM CONDIA_TCE A WHERE ")
                  << linhasPeriodo() << QStringLiteral(" ORDER BY 1, 2");
            const TResultadoConsulta r = consultar(lista);
            qint64 lembrado = inicio;
            for (const QList<QVariant>& l : r.linhas) {
                const qint64 seq = l.value(0).toLongLong();
                if (seq != lembrado) {
                    ++corrente;
                    lembrado = seq;
                }
                TComandoSql u;
                u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{QString::number(corrente)}
                  << QStringLiteral(" WHERE ") << linhasPeriodo() << QStringLiteral(" AND A.SEQUENCIA = ")
                  << ValorSql{l.value(1)};
                executarSql(u);
            }
            trava.Restaurar();
            houveLinhas = !r.linhas.isEmpty();
            if (houveLinhas)
                DefinirSeqSagres(base(), corrente);
        });
        if (houveLinhas && d.mensagem)
            d.mensagem(QStringLiteral("Nova sequência de lancamentos calculada: ") + QString::number(corrente));
    }

    TAjustesDiario& d;
    const OpcoesAjuste& o;
    PeriodoAjuste periodo;
    TTravaDiario trava;
};

void TAjustesDiario::Executar(const OpcoesAjuste& o)
{
    const QString erro = VerificarOpcoesAjuste(o);
    if (!erro.isEmpty())
        throw ErroGeracao(erro);
    Execucao(*this, o).executar();
}

} // namespace orvek::tools
