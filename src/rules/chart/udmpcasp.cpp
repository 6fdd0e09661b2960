/*
 * Answers questions about the client's state, exercise and chart settings, and keeps the rules
 * object and two datasets over the accounting database. The free functions ask the client object
 * of the main data module on each call and raise when it is absent. CarregaRegras must run before
 * RETORNA_FILTRO_PCASP, which needs the rules for state and code length; the main module gets a
 * plain pointer to a copy of them. Work on the chart connection releases it afterwards, unless a
 * transaction is pending.
 */
#include "rules/chart/udmpcasp.h"

#include "rules/chart/tpcasp.h"
#include "rules/chart/tpcaspdatazeva.h"
#include "rules/chart/valorespcasp.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/ordemcriacao.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"

namespace orvek::rules {

namespace {

app::TDM& dm()
{
    if (!app::DM)
        throw ErroBancoDados(QStringLiteral("O módulo de dados principal não foi criado."));
    return *app::DM;
}

app::TCadCli& cadCli()
{
    app::TCadCli* c = dm().CadCli();
    if (!c)
        throw ErroBancoDados(QStringLiteral("Os parâmetros do cliente não foram carregados."));
    return *c;
}

// A column of the client row of the open partition; empty when there is no row.
QString campoCliente(const QString& campo)
{
    return cadCli().GetCampo(campo);
}

// Ignores the case of the stored text, so "mt" matches MT; uf itself must be given in capitals.
// EstadoMA and EstadoMG compare the text as stored instead.
bool estadoMaiusculo(const char* uf)
{
    return campoCliente(QStringLiteral("EST")).toUpper() == QLatin1String(uf);
}

// The chart connection is closed only when nothing is pending on it.
void desconectaPCASP()
{
    app::TFDConnection& c = dm().ConexaoPCASP;
    if (c.connected() && !c.inTransaction())
        c.close();
}

} // namespace

bool EstadoMT()
{
    return estadoMaiusculo("MT");
}
bool EstadoMA()
{
    return campoCliente(QStringLiteral("EST")) == QLatin1String("MA");
}
bool EstadoMG()
{
    return campoCliente(QStringLiteral("EST")) == QLatin1String("MG");
}
bool EstadoRR()
{
    return estadoMaiusculo("RR");
}
bool EstadoPB()
{
    return estadoMaiusculo("PB");
}
bool EstadoPE()
{
    return estadoMaiusculo("PE");
}
bool EstadoPI()
{
    return estadoMaiusculo("PI");
}
bool EstadoSE()
{
    return estadoMaiusculo("SE");
}
bool EstadoCE()
{
    return estadoMaiusculo("CE");
}
bool EstadoTO()
{
    return estadoMaiusculo("TO");
}
bool EstadoAL()
{
    return estadoMaiusculo("AL");
}
bool EstadoRO()
{
    return estadoMaiusculo("RO");
}
bool EstadoRS()
{
    return estadoMaiusculo("RS");
}
bool EstadoPA()
{
    return estadoMaiusculo("PA");
}

// True only from exercise 2012 on: a PR client of 2011 counts as another state wherever this
// function is asked.
bool EstadoPR()
{
    if (AnoNumerico(campoCliente(QStringLiteral("MEXER"))) < 2012)
        return false;
    return estadoMaiusculo("PR");
}

bool UsaPCASP()
{
    return campoCliente(QStringLiteral("PCASP")) == QLatin1String("S");
}

TdmPCASP::TdmPCASP(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dmPCASP"));
    preparaConsultas();
}

// The main module holds a bare pointer into m_copiaDM. It is cleared before the copy dies, but
// only while it still points there, so that a pointer set by another object survives.
TdmPCASP::~TdmPCASP()
{
    if (app::DM && m_copiaDM && app::DM->PCASP_OBJ == m_copiaDM.get())
        app::DM->PCASP_OBJ = nullptr;
}

app::TCadCli* TdmPCASP::_CadCli() const
{
    return app::DM ? app::DM->CadCli() : nullptr;
}

void TdmPCASP::preparaConsultas()
{
    if (app::DM) {
        QrValidaCatec.setConnection(&app::DM->Conexao);
        SQLCDSCONPLA_TCE.setConnection(&app::DM->Conexao);
    }
    QrValidaCatec.setSQL(QStringLiteral("select catec, nome, TIPO_CAT from tabcatec where valido = 'S' and "
                                        "coalesce(excluido, 'N') <> 'S'"));
    SQLCDSCONPLA_TCE.setSQL(QStringLiteral("SELECT * FROM CONPLA_TCE"));
    CdsValidaCatec.setProvider(&QrValidaCatec);
    CDSCONPLA_TCE.setProvider(&SQLCDSCONPLA_TCE);
    auto reconcilia = [](app::TClientDataSet&, const app::ApplyError& e) {
        TrataErroGravacao(e.message);
        // The row stays pending, so the user can correct it or give it up.
        return app::ReconcileAction::Skip;
    };
    CdsValidaCatec.onReconcileError = reconcilia;
    CDSCONPLA_TCE.onReconcileError = reconcilia;
}

// Sets the text back to the standard selection, so a command text put there earlier does not
// survive the next AbreValidaCatec.
void TdmPCASP::QrValidaCatecBeforeOpen()
{
    CdsValidaCatec.setCommandText(QStringLiteral("select catec, nome, TIPO_CAT from tabcatec where valido = 'S' and "
                                                 "coalesce(excluido, 'N') <> 'S'"));
}

void TdmPCASP::SQLCDSCONPLA_TCEBeforeOpen()
{
    CDSCONPLA_TCE.setCommandText(QStringLiteral("SELECT * FROM CONPLA_TCE"));
}

void TdmPCASP::AbreValidaCatec()
{
    CdsValidaCatec.close();
    QrValidaCatecBeforeOpen();
    CdsValidaCatec.open();
}

void TdmPCASP::AbreCONPLA_TCE()
{
    CDSCONPLA_TCE.close();
    SQLCDSCONPLA_TCEBeforeOpen();
    CDSCONPLA_TCE.open();
}

// The rules are built from state, exercise and partition as they are now, so a change of client
// calls for another run. cadCli() raises before anything is replaced.
void TdmPCASP::CarregaRegras()
{
    app::TCadCli& cli = cadCli();
    const QString est = cli.GetCampo(QStringLiteral("EST"));
    const QString mexer = cli.GetCampo(QStringLiteral("MEXER"));
    PCASP_OBJ = TPCASP::Create(est, mexer, std::make_shared<TPCASPDataZEVA>(), cli.DB());
    PCASP_OBJ->Assign(m_copiaDM);
    // Taken after Assign, which may put a new object into m_copiaDM; earlier it would be null or
    // the previous copy.
    dm().PCASP_OBJ = m_copiaDM.get();
}

// The first rule that applies wins, and none can switch the answer off. State and exercise decide,
// for instance PI from 2020: PI in 2019 gets True only through the HABIL_FONRO parameter.
bool TdmPCASP::Usa_Fonro()
{
    if (EstadoMT() && (UsaPCASP() || campoCliente(QStringLiteral("MEXER")) == QLatin1String("2013")))
        return true;
    if (dm().RETORNA_PARAMETRO(QStringLiteral("DADIRE"), QStringLiteral("HABIL_FONRO")) == QLatin1String("S"))
        return true;
    if (EstadoRO() || EstadoPA() || EstadoRS())
        return true;
    if (EstadoPI() && AnoNumerico(campoCliente(QStringLiteral("MEXER"))) >= 2020)
        return true;
    if (EstadoPE() && AnoNumerico(campoCliente(QStringLiteral("MEXER"))) >= 2021)
        return true;
    if (EstadoSE() || EstadoCE())
        return true;
    if (EstadoAL() && AnoNumerico(cadCli().Exercicio()) >= 2022)
        return true;
    if (EstadoMG() && AnoNumerico(cadCli().Exercicio()) >= 2023)
        return true;
    return false;
}

// The level must be M in both outcomes; a zero appropriation also asks for credit OR. With M,
// 100.00 gives True, 0.00 with OR True, 0.00 with another credit False.
bool TdmPCASP::AtivaNivelDetalha(const QString& varFicha)
{
    if (!EstadoMT())
        return false;
    // the client row and the card of the session's partition
    app::TFDConnection& conexao = dm().Conexao;
    const DadosConsulta nivelDados = TPCASPDataZEVA::ConsultaNaParticao(
        conexao, QStringLiteral("SELECT ZOVEV_NIVELDETALHA as nivel FROM CADCLI"), {}, conexao.particao());
    const QString nivel = nivelDados.texto(0, QStringLiteral("NIVEL"));
    const DadosConsulta ficha = TPCASPDataZEVA::ConsultaNaParticao(
        conexao, QStringLiteral("SELECT Coalesce(dotac, 0) dotac, credito FROM desdis where ficha = ?"),
        {fb::Value(varFicha)}, conexao.particao());
    const QString dotac = ficha.texto(0, QStringLiteral("DOTAC"));
    const QString credito = ficha.texto(0, QStringLiteral("CREDITO"));
    // The appropriation is a decimal: "0.00" is zero as much as "0".
    bool numero = false;
    const double valor = dotac.toDouble(&numero);
    // Text that is not a number leaves numero false and counts as not zero, so the level alone
    // decides.
    const bool dotacaoZero = numero && valor == 0.0;
    if (!dotacaoZero)
        return nivel == QLatin1String("M");
    return credito == QLatin1String("OR") && nivel == QLatin1String("M");
}

// True when the databases are recent enough: script 18618 in the accounting one and, if the client
// uses the PCASP, 2623 in the chart one. Text that is not a number reads as 0 and fails.
bool TdmPCASP::TABDEF_OK_PCASP(bool MSG)
{
    const QChar CR(13);
    const DadosConsulta versao = TPCASPDataZEVA::Consulta(dm().Conexao, QStringLiteral("SELECT NROSCRIPT FROM VERSAO"), {});
    const QString script = versao.texto(0, QStringLiteral("NROSCRIPT"));
    if (script.toInt() < 18618) {
        if (MSG)
            MensagemOK(QStringLiteral("Para utilizar essa versão do ziduze será necessário ATUALIZAR O TABDEF no mínimo "
                                      "para o script ")
                           + QStringLiteral("18618") + QStringLiteral(" !") + CR
                           + QStringLiteral("O script atual do seu banco de dados é ") + script + QStringLiteral(".") + CR
                           + QStringLiteral("O módulo será finalizado."),
                       MsgTipo::Aviso);
        return false;
    }
    if (!UsaPCASP())
        return true;
    bool ok = true;
    try {
        // A connection left open is dropped first, so that open() shows whether the database can
        // be reached now.
        desconectaPCASP();
        dm().ConexaoPCASP.open();
        const DadosConsulta v = TPCASPDataZEVA::Consulta(dm().ConexaoPCASP, QStringLiteral("select * from versao"), {});
        const QString nro = v.texto(0, QStringLiteral("NROVERSAO"));
        if (nro.toInt() < 2623) {
            ok = false;
            if (MSG)
                MensagemOK(QStringLiteral("Para utilizar esse módulo! É necessário ATUALIZAR OS \"Eventos Contábeis\" no "
                                          "mínimo para a Versão 8.21.0.")
                               + QStringLiteral("2623") + QStringLiteral(" !") + CR + QStringLiteral("A versão atual é 8.21.0.")
                               + nro + QStringLiteral(".") + CR + QStringLiteral("O módulo será finalizado!"),
                           MsgTipo::Aviso);
        }
        desconectaPCASP();
    } catch (const std::exception&) {
        try {
            desconectaPCASP();
        } catch (const std::exception&) {
        }
        MensagemOK(QStringLiteral("Para utilizar a versão desse módulo! É necessário ATUALIZAR O \"Eventos Contábeis\" no "
                                  "mínimo para a Versão 8.21.0. ")
                       + QStringLiteral("2623") + QStringLiteral(" !") + CR + QStringLiteral("O módulo será finalizado!"),
                   MsgTipo::Informacao);
        ok = false;
    }
    return ok;
}

// Builds the account condition for a revenue (R) or expense (D) code. tpfiltro picks the column: V
// or C for R; ED, EC, DD or CD for D. A blank code, an unknown type or a failure gives an empty
// filter, so the caller must expect one.
FiltroPCASP TdmPCASP::RETORNA_FILTRO_PCASP(const QString& Tipo, const QString& tpfiltro, const QString& Codigo,
                                           const QString& _FichaReceitaDedutora)
{
    FiltroPCASP resultado;
    // the account pattern of a chart row, bound
    auto conta = [&resultado](const QString& padrao) {
        // The text then holds one question mark and the list one value: they have to travel
        // together. The other branches give text without parameters.
        resultado.texto = QStringLiteral("/*CONTA*/ LIKE ? ");
        resultado.parametros = {fb::Value(padrao)};
    };
    try {
        desconectaPCASP();
        if (!PCASP_OBJ)
            throw ErroBancoDados(QStringLiteral("As regras do plano de contas ainda não foram carregadas."));
        const int t = PCASP_OBJ->TamanhoCodigoReceita();
        const bool msc = PCASP_OBJ->UtilizaMSC();
        // L is the number of digits of a revenue code kept for the lookup. It grows by two per
        // step of t and is two shorter with MSC: t = 11 gives 14 or 16, t = 8 gives 8 or 10.
        int L = 8;
        switch (t) {
        case 11:
            L = msc ? 14 : 16;
            break;
        case 10:
            L = msc ? 12 : 14;
            break;
        case 9:
            L = msc ? 10 : 12;
            break;
        case 8:
            L = msc ? 8 : 10;
            break;
        default:
            L = 8;
            break;
        }
        app::TCadCli& cli = cadCli();
        const QString mexer = cli.GetCampo(QStringLiteral("MEXER"));
        app::TFDConnection& pcasp = dm().ConexaoPCASP;
        pcasp.attachment();
        QString codigo = Codigo;
        if (Tipo == QLatin1String("R") && !Codigo.trimmed().isEmpty()) {
            // L counts digits: the dots go first.
            QString chave = Codigo;
            chave.remove(QLatin1Char('.'));
            // With L = 14, 1112.50.01.1.1.00.00.99 becomes 11125001110000.
            chave = chave.left(L);
            const DadosConsulta d = TPCASPDataZEVA::Consulta(
                pcasp, QStringLiteral("select * from tabreceita where codre = ? and uf = ? and ano = ? "),
                {fb::Value(chave), fb::Value(PCASP_OBJ->GetUfReceita()), fb::Value(mexer)});
            if (tpfiltro == QLatin1String("V")) {
                // This exception goes before the filter stored in the table. It tests Codigo as
                // received, with its dots, not chave.
                if (AnoNumerico(cli.Exercicio()) >= 2023 && Codigo.startsWith(QLatin1String("1321.04"))
                    && _FichaReceitaDedutora.startsWith(QLatin1String("9910")))
                    resultado.texto = QStringLiteral(" /*CONTA*/ LIKE '46511%' ");
                else if (!d.texto(0, QStringLiteral("FILTRO_VARIACAO")).trimmed().isEmpty())
                    resultado.texto = d.texto(0, QStringLiteral("FILTRO_VARIACAO"));
                else if (!d.texto(0, QStringLiteral("CONTA_VARIACAO")).trimmed().isEmpty())
                    conta(d.texto(0, QStringLiteral("CONTA_VARIACAO")));
            } else if (tpfiltro == QLatin1String("C")) {
                if (!d.texto(0, QStringLiteral("FILTRO_COMPETEN")).trimmed().isEmpty())
                    resultado.texto = d.texto(0, QStringLiteral("FILTRO_COMPETEN"));
                else if (!d.texto(0, QStringLiteral("CONTA_COMPETEN")).trimmed().isEmpty())
                    conta(d.texto(0, QStringLiteral("CONTA_COMPETEN")));
            }
        } else if (Tipo == QLatin1String("D") && !Codigo.trimmed().isEmpty()) {
            codigo.remove(QLatin1Char('.'));
            // These states keep the full detail. For the others the code is cut to eight digits
            // and closed with 00: 3.3.90.39.05.01 becomes 3390390500.
            if (!(EstadoRO() || EstadoPR() || EstadoTO() || EstadoMT() || EstadoAL() || EstadoRS()))
                codigo = codigo.left(8) + QStringLiteral("00");
            const DadosConsulta d = TPCASPDataZEVA::Consulta(
                pcasp, QStringLiteral("select * from TABCATEC where CATEC = ? and uf = ? and ano = ? "),
                {fb::Value(codigo), fb::Value(PCASP_OBJ->GetUfDespesa()), fb::Value(mexer)});
            // An unknown tpfiltro leaves coluna empty and the filter with it. DD and CD return the
            // bare account, not a LIKE condition as conta() builds for revenue.
            QString coluna;
            if (tpfiltro == QLatin1String("ED"))
                coluna = QStringLiteral("EMPENHO_DEBITO");
            else if (tpfiltro == QLatin1String("EC"))
                coluna = QStringLiteral("EMPENHO_CREDITO");
            else if (tpfiltro == QLatin1String("DD"))
                coluna = QStringLiteral("CONTA_VARIACAO");
            else if (tpfiltro == QLatin1String("CD"))
                coluna = QStringLiteral("CONTA_COMPETEN");
            if (!coluna.isEmpty())
                resultado.texto = d.texto(0, coluna);
        }
    } catch (const std::exception&) {
        // Drops what was filled in before the failure, so that no half-built filter reaches the
        // caller.
        resultado = FiltroPCASP();
        MensagemOK(QStringLiteral("Não foi possível retornar o filtro do PCASP."), MsgTipo::Informacao);
    }
    try {
        // In a try of its own: a failure to close must not cost the caller the filter already
        // found.
        desconectaPCASP();
    } catch (const std::exception&) {
    }
    return resultado;
}

// Registers a function that makes the object under its class name; nothing is built by this call
// itself.
void registraTdmPCASP()
{
    app::OrdemCriacao::instancia().registra(QStringLiteral("TdmPCASP"), [] { return new TdmPCASP; });
}

} // namespace orvek::rules
