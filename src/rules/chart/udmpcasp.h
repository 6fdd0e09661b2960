#pragma once
// The chart-of-accounts data module: created second at start-up, it holds the program-wide
// rules object, the state predicates over the client row, four questions on the accounting
// configuration and two dataset chains (valid expense categories, the court chart).

#include "rules/chart/ipcasp.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QList>
#include <QObject>
#include <QString>

namespace orvek::app {
class TCadCli;
}

namespace orvek::rules {

// An account filter of the chart rules: an SQL condition with "/*CONTA*/" where the caller puts
// its account column and, for an account pattern of the chart's rows, a "?" whose value is
// bound (a quote in the chart's data cannot change the statement).
struct FiltroPCASP
{
    QString texto;
    QList<fb::Value> parametros; // the values of the "?" of texto, in order
};

class TdmPCASP : public QObject
{
    Q_OBJECT
public:
    explicit TdmPCASP(QObject* parent = nullptr);
    ~TdmPCASP() override;

    // Valid expense categories (exercise connection).
    app::TFDQuery QrValidaCatec;
    app::TClientDataSet CdsValidaCatec{QStringLiteral("CdsValidaCatec")};
    // The court chart of accounts (exercise connection).
    app::TFDQuery SQLCDSCONPLA_TCE;
    app::TClientDataSet CDSCONPLA_TCE{QStringLiteral("CDSCONPLA_TCE")};

    // The program-wide rules object; empty until CarregaRegras runs.
    IPCASPPtr PCASP_OBJ;
    app::TCadCli* _CadCli() const;

    // What a pension-fund screen does when it is created: builds the rules object for the
    // client row's state and exercise over the program's connections and the open partition,
    // keeps it here and copies it into the main data module's holder.
    void CarregaRegras();

    bool Usa_Fonro();
    bool AtivaNivelDetalha(const QString& varFicha);
    bool TABDEF_OK_PCASP(bool MSG);
    FiltroPCASP RETORNA_FILTRO_PCASP(const QString& Tipo, const QString& tpfiltro, const QString& Codigo,
                                     const QString& _FichaReceitaDedutora);

    // Open the two chains on the open partition (their queries' before-open step, then open).
    void QrValidaCatecBeforeOpen();
    void SQLCDSCONPLA_TCEBeforeOpen();
    void AbreValidaCatec();
    void AbreCONPLA_TCE();

private:
    void preparaConsultas();
    IPCASPPtr m_copiaDM; // what TDM::PCASP_OBJ points at
};

// State predicates over the client row of the open partition (EST compared in upper case,
// except MA and MG, compared exactly).
bool EstadoMT();
bool EstadoMA();
bool EstadoMG();
bool EstadoRR();
bool EstadoPB();
bool EstadoPE();
bool EstadoPI();
bool EstadoSE();
bool EstadoCE();
bool EstadoTO();
bool EstadoAL();
bool EstadoRO();
bool EstadoRS();
bool EstadoPA();
bool EstadoPR();
bool UsaPCASP();

// Registers the module as the second object of the start-up order.
void registraTdmPCASP();

} // namespace orvek::rules
