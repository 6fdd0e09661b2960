#pragma once
// The chart-of-accounts rules: one object answers, for one state and exercise, which tables,
// code lengths, masks, fund-source rules and balance-matrix (MSC) layouts apply. It reads the
// accounting and chart-of-accounts databases through IPCASPDataAccess and never writes.

#include "app/basedados.h"
#include "platform/fb/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace orvek::rules {

// The rows of one query, fetched whole: what the data access hands back.
struct DadosConsulta
{
    QStringList colunas; // names as the result gives them (aliases), upper case
    QList<QList<fb::Value>> linhas;

    bool vazio() const { return linhas.isEmpty(); }
    int coluna(const QString& nome) const { return colunas.indexOf(nome.toUpper()); }
    // Text of a cell; empty for NULL, for a missing row or column.
    QString texto(int linha, const QString& nome) const;
    QString texto(int linha, int coluna) const;
    const fb::Value& valor(int linha, const QString& nome) const;
};

// How the rules object reaches the databases. Values go as bound parameters ('?', in order).
class IPCASPDataAccess
{
public:
    virtual ~IPCASPDataAccess() = default;
    // On the chart-of-accounts database.
    virtual DadosConsulta ExecutaConsultaPCASP(const QString& sql, const QList<fb::Value>& parametros = {}) = 0;
    // On the accounting (exercise) database.
    virtual DadosConsulta ExecutaConsulta(const QString& sql, const QList<fb::Value>& parametros = {}) = 0;
    // The same kept to a partition by the dataset layer (every table with DB to it; below 0:
    // none).
    virtual DadosConsulta ExecutaConsultaNaParticao(const QString& sql, int particao, const QList<fb::Value>& parametros = {})
        = 0;
    // Releases what the access may close; the shared exercise connection stays open.
    virtual void FechaConexoes() = 0;
};
using IPCASPDataAccessPtr = std::shared_ptr<IPCASPDataAccess>;

class IPCASPDespesaResult
{
public:
    virtual ~IPCASPDespesaResult() = default;
    virtual QString GetContaDebito() const = 0;
    virtual QString GetFiltroDebito() const = 0;
    virtual QString GetContaCredito() const = 0;
    virtual QString GetFiltroCredito() const = 0;
    virtual void SetContaDebito(const QString& v) = 0;
    virtual void SetContaCredito(const QString& v) = 0;
    virtual void SetFiltroDebito(const QString& v) = 0;
    virtual void SetFiltroCredito(const QString& v) = 0;
};

class IPCASPReceitaResult
{
public:
    virtual ~IPCASPReceitaResult() = default;
    virtual QString GetCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString GetCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetCONTA_BALCO_PATRIM_V(const QString& v) = 0;
    virtual void SetCONTA_BALCO_PATRIM_C(const QString& v) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_V(const QString& v) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_C(const QString& v) = 0;
};

class ListaMarcavel;
class AlvoComplemento;
class IPCASP;
using IPCASPPtr = std::shared_ptr<IPCASP>;

// The full interface. It extends the one the main data module knows, so TDM::PCASP_OBJ and the
// shared UtilizaMSC question keep working on the same object.
class IPCASP : public app::IPCASP
{
public:
    virtual int VersaoEvento() = 0;
    virtual bool VersaoEventoMinima(int Value) = 0;
    virtual void ZiduzeDespesa(const QString& Categoria, std::shared_ptr<IPCASPDespesaResult>& Result) = 0;
    virtual void ZiduzeReceita(const QString& CodigoReceita, std::shared_ptr<IPCASPReceitaResult>& Result) = 0;
    virtual bool GetUtilizaPcasp() = 0;
    virtual bool UtilizaPcaspEstado() = 0;
    bool GetUtilizaPlanoPadrao() override = 0;
    virtual QString GetUfReceita() const = 0;
    virtual QString GetUfDespesa() const = 0;
    virtual QString GetUfPlano() const = 0;
    bool UtilizaMSC() override = 0;
    virtual int TamanhoCodigoReceita() = 0;
    virtual QString MascaraCodigoReceita() = 0;
    virtual QString MascaraFonteRecurso() = 0;
    // The name other callers know the fund-source mask by.
    QString MascaraFonteSTN() { return MascaraFonteRecurso(); }
    virtual int TamanhoSubdesdobro(const QString& Uf) = 0;
    virtual void ContaContrapartidaEvento(const QString& Conta, QString& ContaCredito) = 0;
    // Descriptors: an invalid QVariant when there is no answer; a text, or a QStringList for
    // the key-name kinds.
    virtual QVariant CamposContaCorrente(int TipoInformacao, const QString& Tipo) = 0;
    virtual QVariant CamposMSC(int TipoInformacao, const QString& Tipo) = 0;
    virtual QVariant CamposMSCDesde2022(int TipoInformacao, const QString& Tipo) = 0;
    // The stored data (bytes), or an invalid QVariant when there is no row.
    virtual QVariant DadosArquivoAuxiliar(const QString& NomeArquivo) = 0;
    virtual void FiltroRecursoNaoVinculado(const QString& Alias, QString& Filtro) = 0;
    virtual bool CategoriaValida(const QString& Categoria, bool SomenteAnalitica) = 0;
    virtual void FiltroCategoria(const QString& Categoria, const QString& Desdobro, QString& Filtro) = 0;
    virtual void FiltroCovidEmendas(const QString& Alias, int Opcao, QString& Filtro, ListaMarcavel* Lista) = 0;
    virtual void FiltroFonteAplicacao(const QString& Alias, int Opcao, QString& Filtro, ListaMarcavel* Lista) = 0;
    virtual void FiltroAplicacaoVinculada(const QString& Alias, const QString& AliasAnterior, QString& Filtro,
                                          ListaMarcavel* Lista, int Opcao)
        = 0;
    // The same with the options given as numbers (condition mode only).
    virtual void FiltroAplicacaoVinculada(const QString& Alias, const QString& AliasAnterior, QString& Filtro,
                                          const QList<int>& Lista, int Opcao)
        = 0;
    virtual bool MesComMovimento(int Mes, const QString& Empresa) = 0;
    virtual bool CarregarComplementoFonte(AlvoComplemento* Alvo, const QString& Fonte, const QString& Tipo,
                                          const QString& Funcao, const QString& Natureza, int TipoEntidade)
        = 0;
    virtual bool CarregarComplementoFonteGeral(AlvoComplemento* Alvo, const QString& Fonte, int TipoEntidade) = 0;
    virtual void ListaCategoriasPadrao(DadosConsulta& Dados) = 0;
    virtual bool ElementoDeMaterial(const QString& Categoria) = 0;
    virtual bool EstadoComRegra2022() = 0;
    // Copies this object's settings into pObj (a new object when it is empty).
    virtual void Assign(IPCASPPtr& pObj) = 0;
};

// The 27 states in alphabetical order (AC = 0, RS = 22, TO = 26).
enum TPCASPUF {
    UfAC,
    UfAL,
    UfAM,
    UfAP,
    UfBA,
    UfCE,
    UfDF,
    UfES,
    UfGO,
    UfMA,
    UfMG,
    UfMS,
    UfMT,
    UfPA,
    UfPB,
    UfPE,
    UfPI,
    UfPR,
    UfRJ,
    UfRN,
    UfRO,
    UfRR,
    UfRS,
    UfSC,
    UfSE,
    UfSP,
    UfTO
};
// The ordinal of a two-letter code (case ignored); -1 for anything else.
int StrToPCASPUF(const QString& uf);
// The digits of a text, in order.
QString ExtrairDigitos(const QString& texto);

} // namespace orvek::rules
