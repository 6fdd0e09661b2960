#pragma once
// The main data module: the connections to the exercise, previous-exercise and
// chart-of-accounts databases, the client parameters and the shared operations every part of
// the program reaches through the global DM. It is the first start-up object: it connects to
// the exercise and chart-of-accounts databases while it is created, and a failure there ends
// the program with its message.

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace orvek::app {

class CadeiasTDM;
class RelatorioExportavel;
class TCadCli;
class XmlDb;

// The chart-of-accounts rules object that the chart data module (rules layer) publishes in
// TDM::PCASP_OBJ when it is created.
class IPCASP
{
public:
    virtual ~IPCASP();
    // Whether the standard chart of accounts applies.
    virtual bool GetUtilizaPlanoPadrao() = 0;
    // Whether the MSC matrix is in force.
    virtual bool UtilizaMSC() = 0;
};

// Makes the fund-source validator (rules layer), owned by AOwner, for the partition, the
// standard-chart flag and the chart-of-accounts and exercise database paths.
using FabricaVerificacoesCadastro
    = std::function<QObject*(QObject* AOwner, int DB, bool UtilizaPlanoPadrao, const QString& StrConnPCASP,
                             const QString& StrConn, const QString& CodEmpresa)>;
// Installed once by the rules layer; nullptr removes it.
void DefineFabricaVerificacoesCadastro(FabricaVerificacoesCadastro fabrica);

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
    // Set by the chart data module; not owned.
    IPCASP* PCASP_OBJ = nullptr;

    // The dataset chains over the supplementary tables, on this module's connections.
    CadeiasTDM& Cadeias() const { return *m_cadeias; }

    // The fund-source validator, made on first read by the rules layer's maker and owned by
    // this module; later reads return the same object. ErroBancoDados when the chart rules or
    // the maker are missing.
    QObject* clVerificacoesCadastro();

    // Settings packets kept in the exercise database (XMLFORFILES), under the upper-case file
    // name without folder. SAVE_XML_DB stores nothing for an empty dataset and leaves the error
    // count of its apply in vErroApply.
    bool XML_DB_EXISTE(const QString& arquivo);
    void SAVE_XML_DB(TClientDataSet& cds, const QString& arquivo);
    void LOAD_XML_DB(TClientDataSet& cds, const QString& arquivo);
    static void copia_dataset(TClientDataSet& orig, TClientDataSet& dest);

    // The report signatures (ASSINATURA_RELATORIO.XML); after VerificaAssinatura it holds the
    // signatures of the entity.
    TClientDataSet CdsAssinatura{QStringLiteral("CdsAssinatura")};
    // Before printing: true to go on, false when the caller should open the signature screen.
    bool VerificaAssinatura(const QString& CodEMP);

    // After printing a report: offers to publish it on the transparency portal (group
    // "LAI12527") when the session may publish; entidade empty or "0" means the client's own.
    void SALVA_WEB(const QString& entidade, const QString& sigla, RelatorioExportavel* ppReport, const QString& periodo,
                   const QString& titulo, const QString& subgrupo);

    // VALOR of the session partition's CONFIG_ZEVA row for (modulo, parametro), trimmed; empty
    // when absent.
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
    void cabecalhoEntidade(UnidadeTrabalho& u, int Entidade);

    std::unique_ptr<TCadCli> m_cadCli;
    std::unique_ptr<CadeiasTDM> m_cadeias;
    std::unique_ptr<XmlDb> m_xmlDb;
    QPointer<QObject> cVCad;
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
