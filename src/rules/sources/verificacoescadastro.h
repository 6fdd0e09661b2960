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
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"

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
    TVerificacoesCadastro(QObject* AOwner, const QString& CodEmpresa, const QString& StrConn, const QString& StrConnPCASP,
                          bool UtilizaPlanoPadrao, int _DB);
    ~TVerificacoesCadastro() override;

    // Closes the exercise, chart-of-accounts and previous-exercise connections, in this order.
    // The next operation reconnects and sets the session context again.
    void FechaConexoes();
    // Failure text of the catalogue-seeding operations.
    QString Erros() const { return VErros; }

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
    bool Valida_Fonte_Extra(const QString& Foninduso, const QString& FONGRUPO, const QString& Foncodigo, const QString& FONRO,
                            const QString& VINGRUPO, const QString& VINCODIGO, const QString& TipoValidacao, QString& MsgErro);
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

    // A city's coordinate ranges (TABMUNICIPIO, by IBGE code; Minas Gerais keeps them with the
    // opposite sign). A blank code or value: empty text, allowed. A failure shows its message and
    // answers an empty text, or not allowed. The connections are closed afterwards.
    QString GetIntervaloLatitude(const QString& CodCidade_IBGE);
    QString GetIntervaloLongitude(const QString& CodCidade_IBGE);
    bool LatitudePermitida(const QString& CodCidade_IBGE, const QString& Latitude);
    bool LongitudePermitida(const QString& CodCidade_IBGE, const QString& Longitude);
    // The STN code and complement a fund source implies in the entity's state: the derived value,
    // a question when the recorded one differs, or empty.
    QString RETORNA_FONTE_STN_TCE(const QString& FONIDUSO, const QString& FONGRUPO, const QString& FONCODIGO,
                                  const QString& FONRO, const QString& FONTE_STN) const;
    QString RETORNA_COMPL_STN_TCE(const QString& FONCODIGO, const QString& FONRO, const QString& COMPLEMENTO_STN) const;

    // Whether the earmark pair is an application code of the state's court (SP, ES, RN, RR; any
    // other state accepts every pair). INVALIDAVINCODIGOZERO refuses, from 2026, a zero detail in
    // the São Paulo groups that require one. A text that is not the number a rule reads is refused.
    bool VALIDA_APLICACAO(const QString& VINGRUPO, const QString& VINCODIGO, bool INVALIDAVINCODIGOZERO) const;

    // The revenue-earmark rule of Minas Gerais (up to 2022) and Goiás (up to 2023), read from the
    // chart-of-accounts table TABRECEITA_FONTE: the allowed values of CampoFonteRetorno for a
    // revenue code as "a, b", as a condition " AND ((col LIKE 'a%') OR ...) " for the earmark
    // search, or as an answer for one source. Filtros holds "FRG=value" / "FRC=value" (Goiás),
    // bound as values. Every call closes the validator's connections.
    bool UtilizaVinculoReceitaFonte() const;
    QString RetornaFiltroVincReceita(const QString& Codre, const QString& CampoSQL, const QString& CampoFonteRetorno,
                                     const QStringList& Filtros);
    QString MontaFiltroVinculoReceitaFonte(const QString& CampoSQL, const QString& Codre, const QString& CampoFonteRetorno,
                                           const QStringList& Filtros);
    bool ValidaVinculoReceitaFonte(const QString& Codre, const QString& Fonte, const QString& CampoFonteRetorno,
                                   const QStringList& Filtros);
    // The source group and use an old MG earmark group stands for in the MG court's terms (up to 2022).
    QString RetornaFongrupo_SICOMMG(const QString& VINGRUPO) const;
    QString RetornaFoniduso_SICOMMG(const QString& VINGRUPO) const;
    // In 2019 a short STN code completed from the partition's catalogue ("1.001" is "1.001.0000",
    // empty when the catalogue lacks it); any other exercise answers the code unchanged.
    QString RETORNA_FONTE_STN(const QString& FONTE_STN);
    // Sub-areas of the children-and-adolescents budget: "D" code and description, "V" code alone.
    QStringList CarregaComboSubArea_OCA(const QString& Area, const QString& Tp, bool LimpaCampos) const;

    // The combinations the PI court's auxiliary tables allow, by exercise (the caller applies them
    // to PI entities): the complement FONRO with the source FONGRUPO (some complements depend on
    // the entity type, 8 the pension fund), and the earmark group with the source. A refusal
    // answers False with its message in MSG; a text that is not a whole number is refused.
    bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString& FONGRUPO, const QString& FONRO, QString& MSG,
                                      const QString& TIPO_ENTIDADE) const;
    bool VALIDA_VINGRUPO_SAGRES_PI(const QString& FONGRUPO, const QString& VINGRUPO, QString& MSG) const;
    // The OCA areas of a budget function and sub-function: "D" code and description, "V" code alone.
    QStringList CarregaComboarea_OCA(const QString& Funcao, const QString& SubFuncao, const QString& Tp,
                                     bool LimpaCampos) const;
    // Whether the court chart of accounts in CONPLA_TCE is out of date for the state and exercise
    // (a fixed series of probes). The connections are closed afterwards, also after a failure.
    bool VERIFICA_SE_ATUALIZA_PLANO();

    // The fund-source report: completes the parts of the extra-budget cards from their revenue
    // and expense cards (and keeps FONRO equal for RO or with DADIRE/HABIL_FONRO), then lists
    // cards with missing or divergent parts, missing STN codes and, outside MT and MG from 2023,
    // bank-account details marked "P". Every read and write keeps to the partition; the
    // connections are closed afterwards, also after a failure.
    QStringList VERIFICACOES_DESCON_DETALHE();
    // The consistency report of the exercise database (lines for a person to read). From 2012,
    // while CADCLI.CORR_EXTRA is neither "C" nor "V", it also re-points the extra-budget
    // commitments carried over from the previous exercise to this exercise's extra-budget cards:
    // all of them in one transaction, or none when one is refused (the mark back to NULL and the
    // report says so). The connections are closed afterwards.
    QStringList VERIFICACOES_COM_ERRO();

    // Every pair is accepted.
    bool VALIDA_FUNCAOSUBFUNCAO(const QString& F, const QString& S) const;

    // The fund-source compositions of Maranhão (listed from 2018, checked for 2018 to 2020).
    // The argument, not the object's state, chooses the list.
    QStringList Composicoes(const QString& uf) const;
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

    // Work chains shared by the operations (which never interleave): each a query on a
    // connection and a cached-update client dataset whose command text the caller sets.
    app::TFDQuery QAUX{&Conexao};
    app::TFDQuery QVERIFICA{&Conexao};
    app::TFDQuery QANT{&ConexaoAnt};
    app::TFDQuery QGRAVA{&Conexao};
    app::TClientDataSet CDSAUX{QStringLiteral("CDS_AUX_TEMP")};
    app::TClientDataSet CDSVERIFICA{QStringLiteral("CDS_VERIFICA_TEMP")};
    app::TClientDataSet CDSANT{QStringLiteral("CDS_ANT_TEMP")};
    app::TClientDataSet QrxGrava{QStringLiteral("QRXGRAVA_TEMP")};

    // Catalogue seeding, reachable by name only (QMetaObject::invokeMethod): failures leave
    // their text in Erros(); rows written without a description are counted in Nota().
    Q_INVOKABLE void ATUALIZA_FONTES();
    Q_INVOKABLE void ATUALIZA_FONTE_STN();
    Q_INVOKABLE void ATUALIZA_OBJETIVO_META_ODS();
    QString Nota() const { return VNota; }
    // Row operation of the seeding: the earmark group (zero-filled to three digits) and its code
    // row ("000" when no code is given, PADRAO "S"), each looked up in the partition and written
    // at once; a failure leaves "Erro :" and its reason in Erros().
    void GRAVA_VINGRUPO(const QString& grupo, const QString& nomeGrupo, const QString& nomeCodigo, const QString& codigo,
                        const QString& detalhe);
    // Row operation of the seeding: one earmark code of a group, the pair taken as given; it
    // points at its group's row of the partition.
    void GRAVA_VINCODIGO(const QString& grupo, const QString& codigo, const QString& nomeCodigo);

private:
    void afterconection();
    ContextoRegra contextoRegra() const;
    // Seeding helpers.
    bool existeLinha(const QString& sql, const QList<fb::Value>& valores = {});
    void anotaSemDescricao(const QString& catalogo, int quantos);
    QString condicaoSemUso(bool comChaves) const;
    void atualizaFonteSTN();
    static QString mensagemDe(const std::exception& e);
    // Finds the key in the dataset (or adds a row with a temporary key), sets the columns,
    // posts and applies at once; a failure leaves "Erro :" and its reason in VErros.
    void gravaCatalogo(app::TClientDataSet& cds, int catalogo, const QString& chave, const QString& tipo,
                       const QString& descricao, const QString& vinculado, int& semDescricao);
    void executaBloco(const QString& uf, int ano);
    fb::Value chaveDoGrupo(const QString& grupo);
    QString intervalo(const QString& CodCidade_IBGE, bool latitude);
    bool permitida(const QString& CodCidade_IBGE, const QString& valor, bool latitude);
    bool gravaLinhaCatalogo(app::TClientDataSet& cds, const QString& tabela, const QString& colunaChave,
                            const fb::Value& chave, const QList<QPair<QString, fb::Value>>& colunas);
    int ano() const;
    QString LeParametroConfig(const QString& modulo, const QString& parametro);
    // VALOR of CONFIG_ZEVA in the partition, trimmed, read each time; empty when absent.
    QString LeConfigZeva(const QString& modulo, const QString& parametro);
    QString RETORNA_SOLUCAO_DIVERGENCIA(const QString& FICHA, const QString& FICHA_EXTRA);
    void conciliaExtrasAnteriores(QStringList& r, int exercicio);
    void divergenciasOrcamento(QStringList& r);

    QObject* _Owner;
    QString Empresa;
    QString Mexer;
    QString UF;
    QString CGC;
    QString CORR_EXTRA;
    QString PCASP;
    QString VErros;
    QString VNota;
    int FDB;
    bool VUtilizaPlanoPadrao;
    QString _PARAMETRO_CONTROLE_EXTRA;
};

// A temporary key for a new catalogue row (-1 to -10000); the database gives the final one.
int chaveTemporaria();

// The federal STN codes of an exercise's table, with their points, category by category
// (the table VALIDA_FONTESTN accepts); empty before 2019.
QStringList CodigosFonteSTN(int ano);

// The maker TDM::clVerificacoesCadastro uses (arguments in the order of FabricaVerificacoesCadastro).
app::FabricaVerificacoesCadastro FabricaVerificacoes();
// Installs FabricaVerificacoes in the main data module (once at start-up).
void InstalaVerificacoesCadastro();

} // namespace orvek::rules
