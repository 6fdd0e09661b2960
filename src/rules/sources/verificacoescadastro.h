#pragma once
// TVerificacoesCadastro: the rule object of the registration data of the accounting database
// (fund sources, application codes, federal STN codes). One instance serves the whole program:
// the main data module makes it on the first read of TDM::clVerificacoesCadastro through the
// maker that InstalaVerificacoesCadastro installs.
//
// It keeps connections of its own to the exercise, chart-of-accounts and previous-exercise
// databases. Every connect of the exercise connection sets the session context '_DB' (the
// partition) and 'SESSION_LOG' 'N' before any query of the object runs on it.

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvek::rules {

struct ContextoRegra;

class TVerificacoesCadastro : public QObject
{
    Q_OBJECT
public:
    // Connects to the exercise database at once and reads the partition's CADCLI row. A
    // negative partition in a database with more than one CADCLI row is refused with
    // ErroBancoDados; connection errors propagate (no object is left behind).
    TVerificacoesCadastro(QObject* AOwner, const QString& CodEmpresa, const QString& StrConn,
                          const QString& StrConnPCASP, bool UtilizaPlanoPadrao, int _DB);
    ~TVerificacoesCadastro() override;

    // Closes the exercise, chart-of-accounts and previous-exercise connections, in this order.
    // The next operation reconnects and sets the session context again.
    void FechaConexoes();
    // Failure text of the catalogue-seeding operations.
    QString Erros() const { return VErros; }

    // The partition condition: empty for a negative partition, else
    // " [ WORD ][alias.]DB = n " (see the callers: appended right after a table list or condition).
    QString FiltraDB(const QString& alias, const QString& filtro) const;

    // The exercise connection, connected and with its session context set (reconnects after
    // FechaConexoes). Every query of the rule operations runs through it.
    app::TFDConnection& ConexaoExercicio();

    // Federal (STN) source codes of the exercise; no database is read. A non-numeric exercise
    // raises ErroConversao.
    bool VALIDA_FONTESTN(const QString& F) const;
    bool VALIDA_COMPL_FONTESTN(const QString& F) const;
    // The exercise's codes for an SQL IN list: "'1.500', '1.501', ...".
    QString RETORNA_LISTA_FONTE_STN() const;

    // The extra-budget fund source of São Paulo from 2021 on. TipoValidacao is "FICHA",
    // "RECEITA" or "PAGAMENTO" (any case); another word refuses with an empty message where a
    // message would be due. A non-numeric exercise raises ErroConversao.
    bool Existe_Fonte_Extra() const;
    // Whether the accounting product's parameter DADIRE/CONTROLE_EXTRA is "S" (read once while
    // not empty, then kept for the object's life).
    bool Obriga_fonte_extra_tce();
    QString Retorna_Fonte_Extra(const QString& AtpFonte) const;
    bool Fonte_Extra_Valida(const QString& AtpFonte, const QString& AFonte);
    bool Valida_Fonte_Extra(const QString& Foninduso, const QString& FONGRUPO, const QString& Foncodigo,
                            const QString& FONRO, const QString& VINGRUPO, const QString& VINCODIGO,
                            const QString& TipoValidacao, QString& MsgErro);
    bool Valida_Fonte_Orcam(const QString& Foninduso, const QString& FONGRUPO, const QString& Foncodigo,
                            const QString& FONRO, const QString& VINGRUPO, const QString& VINCODIGO,
                            const QString& TipoValidacao, QString& MsgErro) const;
    // The court's rules for the parts of a fund source, the budget function and sub-function and
    // the earmark group, by state and exercise (tables held as data, no database is read). A code
    // that cannot be read as the number a rule needs is refused, never an exception; an exercise
    // that is not a number raises ErroConversao where the state's rows depend on it.
    bool VALIDA_GRUPO_FR(const QString& X) const;
    bool VALIDA_CODIGO_FR(const QString& X) const;
    bool VALIDA_IDUSO_FR(const QString& X) const;
    bool VALIDA_FONRO_FR(const QString& X) const;
    // Digits only; nothing left is refused.
    bool VALIDA_FUNCAO(const QString& X) const;
    // ANO, when not empty, is the exercise to apply in place of the object's.
    bool VALIDA_SUBFUNCAO(const QString& X, const QString& ANO) const;
    bool VERIFICA_GRUPO_VINCULO(const QString& X) const;
    // A blank group is refused without consulting the tables.
    bool VALIDA_VINGRUPO(const QString& VINGRUPO) const;
    // A customer of Minas Gerais whose CNPJ is the setting CNPJExcecaoMG of ORVEK9.INI, up to 2017.
    bool Verifica_ExcecaoClienteMG() const;

    // Every pair is accepted.
    bool VALIDA_FUNCAOSUBFUNCAO(const QString& F, const QString& S) const;

    // The fund-source compositions of Maranhão (listed from 2018, checked for 2018 to 2020).
    // The argument, not the object's state, chooses the list.
    QStringList Composicoes(const QString& UF) const;
    // Pads the caller's parts for the checked years and answers whether the joined text is listed.
    bool Composicao_valida(QString& Foniduso, QString& FONGRUPO, QString& Foncodigo, QString& FONRO) const;
    // The listed compositions that contain Desdobro (all when empty), five a line.
    QString Composicao_valida_string(const QString& Desdobro) const;

    // What was read from CADCLI at construction.
    QString GetMexer() const { return Mexer; }
    QString GetUF() const { return UF; }
    QString GetCGC() const { return CGC; }
    QString GetCORR_EXTRA() const { return CORR_EXTRA; }
    QString GetPCASP() const { return PCASP; }
    QString GetEmpresa() const { return Empresa; }
    int GetDB() const { return FDB; }
    bool GetUtilizaPlanoPadrao() const { return VUtilizaPlanoPadrao; }

    app::TFDConnection Conexao;
    app::TFDConnection ConexaoPCASP;
    // Its database is set by the operation that uses it.
    app::TFDConnection ConexaoAnt;

private:
    void afterconection();
    ContextoRegra contextoRegra() const;
    int ano() const;
    QString LeParametroConfig(const QString& modulo, const QString& parametro);

    QObject* _Owner;
    QString Empresa;
    QString Mexer;
    QString UF;
    QString CGC;
    QString CORR_EXTRA;
    QString PCASP;
    QString VErros;
    int FDB;
    bool VUtilizaPlanoPadrao;
    QString _PARAMETRO_CONTROLE_EXTRA;
};

// The maker TDM::clVerificacoesCadastro uses (arguments in the order of FabricaVerificacoesCadastro).
app::FabricaVerificacoesCadastro FabricaVerificacoes();
// Installs FabricaVerificacoes in the main data module (once at start-up).
void InstalaVerificacoesCadastro();

} // namespace orvek::rules
