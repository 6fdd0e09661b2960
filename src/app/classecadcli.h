#pragma once
// The client parameters: the CADCLI row of the partition in use, the partition itself and the
// CONFIG_ZEVA parameters.
//
// A database is partitioned when its script level (VERSAO.NROSCRIPT) is above 15343: every
// shared table row then carries the partition number in column DB and every query must be
// restricted to the current partition. The object's own statements are kept to it by the
// dataset layer's rewriter; FiltraDB gives the condition the writers put where their
// layout's query names it. In an older database DB reads -1 and FiltraDB returns an empty
// text.

#include "app/dataset/fdconnection.h"

#include <QHash>
#include <QString>

#include <optional>

namespace orvek::app {

class TCadCli
{
public:
    // Partition -1: none chosen yet. Loads nothing while the connection is closed.
    TCadCli(TFDConnection* Conexao, int DB);
    ~TCadCli();
    TCadCli(const TCadCli&) = delete;
    TCadCli& operator=(const TCadCli&) = delete;

    // Selects the partition: announces it to the session and (re)loads the client row.
    void refreshConnection(int DB);
    // The partition condition for a table alias, introduced by TpFiltro ("WHERE", "AND", "").
    QString FiltraDB(const QString& Alias, const QString& TpFiltro);
    // The same text for a given partition (empty below 0): the one place it is built, for a
    // tool that runs the writers' layer for the partition it was given.
    static QString CondicaoDaParticao(int db, const QString& Alias, const QString& TpFiltro);
    // Announces the partition to the database session (errors ignored).
    void setContextoDB(TFDConnection* Conexao);

    QString RETORNA_PARAMETRO(const QString& modulo, const QString& parametro);
    void FECHA_CDS_PARAMETRO();

    // Any CADCLI column of the partition's row as text; an error when CADCLI lacks it.
    QString GetCampo(const QString& campo);
    // Writes a CADCLI column of the partition's row (empty value: NULL).
    void SetCampo(const QString& campo, const QString& valor);

    // From the loaded row.
    QString Exercicio() const { return FExercicio; }
    QString Estado() const { return FEstado; }
    QString CNPJ() const { return FCNPJ; }
    bool SEMXML() const { return FSEMXML; }
    bool CARREGAXML() const { return FCarregaXML; }
    QString CLNT1() const { return FCLNT1; }
    int CICLO_PPA() const { return FCicloPPA; }
    bool CONTROLE_RESERVA() const { return FCONTROLE_RESERVA; }
    QString CIDADE() const { return FCidade; }
    QString ENDERECO() const { return FENDERECO; }
    bool PCASP() const { return FPCASP; }
    QString Cidade_IBGE() const { return FCidade_IBGE; }
    bool GeraOrdemCreditoAutomatico() const { return FOrdcre; }

    int NROSCRIPT() const { return vNROSCRIPT; }
    // Whether a database of this script level (VERSAO.NROSCRIPT) has partitions.
    static bool ScriptComParticoes(int nroScript);
    TFDConnection* GetConnection() const { return FConexao; }
    bool EstruturaDB();
    int DB();

    // Read from the database on each call (empty / false while the connection is closed).
    QString Empresa();
    QString EmpresaTipo();
    QString CHAVE();
    bool Implantado();
    QString PKLeiPPAInicial();
    QString PKLeiLDOInicial();
    QString LeiPPAInicial();
    QString LeiLDOInicial();
    QString LeiLOAInicial();
    QString TRAVA();
    void setTRAVA(const QString& valor);
    QString TRAVADIARIO();
    void setTRAVADIARIO(const QString& valor);

private:
    bool conectada() const;
    void carregaCliente();
    void adicionaColunas();
    // The statement kept to the partition (the dataset layer's rewriter), bound as :DB.
    // Runs f(unit) on the connection in this object's partition (DB(): the session's, which the
    // connection's units keep to once the session follows it).
    template <typename F>
    decltype(auto) naSessao(F&& f)
    {
        return FConexao->emTrabalhoNaParticao(DB(), std::forward<F>(f));
    }
    // First column of the first row of sql, kept to the partition (empty when no row).
    QString primeiroValor(const QString& sql);
    QString leiInicial(const QString& coluna, const QString& condicaoTipo);

    TFDConnection* FConexao;
    int FDB;
    int vNROSCRIPT = -1;
    bool FEstruturaDB = false;
    bool FAtualizado = false;

    QString FExercicio, FEstado, FCNPJ, FCLNT1, FCidade, FENDERECO, FCidade_IBGE;
    bool FSEMXML = false, FCONTROLE_RESERVA = false, FPCASP = false, FCarregaXML = false, FOrdcre = false;
    int FCicloPPA = 0;
    QString FTRAVA, FTRAVADIARIO;

    // The parameter lookups, read once until FECHA_CDS_PARAMETRO.
    struct Parametro
    {
        std::optional<qint64> pk;
        QString valor;
    };
    bool FParametrosAbertos = false;
    bool FPorEmpresa = false;
    QHash<QString, Parametro> FCdsConfig_ZEVA;       // MODULO \x1f PARAMETRO
    QHash<QString, QString> FCdsConfig_ZEVA_Empresa; // FK_CONFIG_ZEVA \x1f EMPRESA
};

} // namespace orvek::app
