#pragma once
// The main data module: the connections to the exercise, previous-exercise and
// chart-of-accounts databases, the client parameters and the shared operations every part of
// the program reaches through the global DM. It is the first start-up object: it connects to
// the exercise and chart-of-accounts databases while it is created, and a failure there ends
// the program with its message.

#include "app/dataset/fdconnection.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orvek::app {

class TCadCli;

// The report header of an entity (Retorna_Entidade).
struct CabecalhoEntidade
{
    QString CNPJ_ENTIDADE;
    QString NOME_ENTIDADE;
    QString ENDERECO_ENTIDADE;
};

class TDM : public QObject
{
    Q_OBJECT
public:
    explicit TDM(QObject* parent = nullptr);
    ~TDM() override;

    // The exercise, previous-exercise and chart-of-accounts databases; plano is a second
    // connection to the chart database. The database path is built by each connection's
    // before-connect handler, from ZEVA.INI as it is at that moment.
    TFDConnection Conexao;
    TFDConnection ConexaoAnt;
    TFDConnection ConexaoPCASP;
    TFDConnection plano;

    // Client parameters on the exercise connection (partition -1 until the hand-over).
    TCadCli* CadCli() const { return m_cadCli.get(); }

    bool AbreDesenv = false;
    bool AnexosAPI = false;
    QString ZEVA_EXERCICIO;

    // VALOR of CONFIG_ZEVA for (modulo, parametro), trimmed; empty when absent.
    QString RETORNA_PARAMETRO(const QString& modulo, const QString& parametro);
    // Whether the file fits the attachment limit of 20,000,000 bytes (a missing file is an error).
    bool TamanhoMaximo(const QString& vArquivo);
    // Completes the level columns N1..N7 of the revenue accounts whose N1 is empty from the
    // parents in the court's revenue catalogue, then applies the fixed level corrections.
    // Errors reading the parameter file or the catalogue, or applying, propagate.
    void VerificaNivelCODRE();
    // Fills the report header of an entity.
    void Retorna_Entidade(int Entidade);
    const CabecalhoEntidade& Cabecalho() const { return m_cabecalho; }

    QString GET_USUARIO() const;
    QString GET_MODULO() const { return QStringLiteral("DADIRE"); }
    // Screens call it from their show handlers; there is nothing to do.
    void CaptionForm(const QString& NameForm) {}

    // The paths the connections use (built from ZEVA.INI; errors as the before-connect handlers).
    static QString caminhoExercicio();
    static QString caminhoExercicioAnterior();
    static QString caminhoPCASP();

private:
    void preparaExercicio(TFDConnection& c, int anosAntes);
    void preparaPCASP(TFDConnection& c, bool testaBiblioteca, const QString& mensagemAusente);
    void conecta(TFDConnection& c);
    void instalaServicos();

    std::unique_ptr<TCadCli> m_cadCli;
    CabecalhoEntidade m_cabecalho;
    bool m_servicosInstalados = false;
};

// The module's global instance (set while it exists).
extern TDM* DM;

// Program-wide session values of the main data module.
extern QString vZEVA_Login;
extern QString vZEVA_Usuario;
extern QString vZEVA_Senha;
extern QString vZEVA_CodUsuario;
extern QString vSistemaTCE;
// Error count of the last apply of pending changes.
extern int vErroApply;

// True when the client's state is "MS" (then the court system is "SICOM").
bool EstadoMS();

// The name of the Firebird driver library the start-up requires, when it cannot be found;
// empty when it is there. The setting BibliotecaDriver names a file that must be beside the
// executable; without it the Firebird client library itself must load.
QString BibliotecaDriverAusente();

// Registers the main data module as the first object of the creation order.
void registraTDM();

} // namespace orvek::app
