#pragma once
// TPCASP: the chart-of-accounts rules for one state and exercise (see ipcasp.h).

#include "rules/chart/ipcasp.h"

#include <QString>

#include <functional>
#include <optional>

namespace orvek::rules {

class TPCASP : public IPCASP
{
public:
    // An empty object (what Assign fills when its target is empty).
    TPCASP();
    // Reads the entity's PCASP switch (and, for MG, its CNPJ) from CADCLI of the partition and
    // the state's standard-table flags from ESTADOS_PCASP. A negative partition on a database
    // with several CADCLI rows is refused.
    TPCASP(const QString& Estado, const QString& Exercicio, IPCASPDataAccessPtr DataAccess, int _DB);
    static IPCASPPtr Create(const QString& Estado, const QString& Exercicio, IPCASPDataAccessPtr DataAccess, int _DB);

    int VersaoEvento() override;
    bool VersaoEventoMinima(int Value) override;
    void ZiduzeDespesa(const QString& Categoria, std::shared_ptr<IPCASPDespesaResult>& Result) override;
    void ZiduzeReceita(const QString& CodigoReceita, std::shared_ptr<IPCASPReceitaResult>& Result) override;
    bool GetUtilizaPcasp() override;
    bool UtilizaPcaspEstado() override;
    bool GetUtilizaPlanoPadrao() override { return FUtilizaPlanoPadrao; }
    QString GetUfReceita() const override { return F_UF_RECEITA; }
    QString GetUfDespesa() const override { return F_UF_DESPESA; }
    QString GetUfPlano() const override { return F_UF_PLANO; }
    bool UtilizaMSC() override;
    int TamanhoCodigoReceita() override;
    QString MascaraCodigoReceita() override;
    QString MascaraFonteRecurso() override;
    int TamanhoSubdesdobro(const QString& Uf) override;
    void ContaContrapartidaEvento(const QString& Conta, QString& ContaCredito) override;
    QVariant CamposContaCorrente(int TipoInformacao, const QString& Tipo) override;
    QVariant CamposMSC(int TipoInformacao, const QString& Tipo) override;
    QVariant CamposMSCDesde2022(int TipoInformacao, const QString& Tipo) override;
    QVariant DadosArquivoAuxiliar(const QString& NomeArquivo) override;
    void FiltroRecursoNaoVinculado(const QString& Alias, QString& Filtro) override;
    bool CategoriaValida(const QString& Categoria, bool SomenteAnalitica) override;
    void FiltroCategoria(const QString& Categoria, const QString& Desdobro, QString& Filtro) override;
    void FiltroCovidEmendas(const QString& Alias, int Opcao, QString& Filtro, ListaMarcavel* Lista) override;
    void FiltroFonteAplicacao(const QString& Alias, int Opcao, QString& Filtro, ListaMarcavel* Lista) override;
    void FiltroAplicacaoVinculada(const QString& Alias, const QString& AliasAnterior, QString& Filtro, ListaMarcavel* Lista,
                                  int Opcao) override;
    void FiltroAplicacaoVinculada(const QString& Alias, const QString& AliasAnterior, QString& Filtro,
                                  const QList<int>& Lista, int Opcao) override;
    bool MesComMovimento(int Mes, const QString& Empresa) override;
    bool CarregarComplementoFonte(AlvoComplemento* Alvo, const QString& Fonte, const QString& Tipo, const QString& Funcao,
                                  const QString& Natureza, int TipoEntidade) override;
    bool CarregarComplementoFonteGeral(AlvoComplemento* Alvo, const QString& Fonte, int TipoEntidade) override;
    void ListaCategoriasPadrao(DadosConsulta& Dados) override;
    bool ElementoDeMaterial(const QString& Categoria) override;
    bool EstadoComRegra2022() override;
    void Assign(IPCASPPtr& pObj) override;

    // Read-only views of the settings (tests and the data module).
    QString Estado() const { return FEstado; }
    QString Exercicio() const { return FExercicio; }
    int DB() const { return FDB; }
    bool PCASPAtivo() const { return FPCASPAtivo; }
    QString FiltroFonte() const { return FFiltroFonte; }
    const IPCASPDataAccessPtr& DataAccess() const { return FDataAccess; }

    // The CNPJ (as CADCLI keeps it) of the MG customer that keeps its old fund-source coding
    // up to 2017; a deployment setting, empty by default.
    static void DefineCnpjFonteAntigaMG(const QString& cnpj);

private:
    void CarregarEstadosPcasp();
    bool ConsultaUtilizaPcasp();
    int ano() const;
    // The standard category table of the exercise, loaded once.
    const DadosConsulta& categoriasPadrao();
    void filtroOpcoes(int modoPreencher, int modoMarcados, const QStringList& legendas, int Opcao, QString& Filtro,
                      ListaMarcavel* Lista, const QList<int>* numeros, const std::function<QString(int)>& condicao);
    QString condicaoCovidEmendas(const QString& A, int opcao);
    QString condicaoFonteAplicacao(const QString& A, int opcao);
    QString condicaoAplicacaoVinculada(const QString& A1, const QString& A2, int opcao);

    IPCASPDataAccessPtr FDataAccess;
    bool FPCASPAtivo = false;
    QString FExercicio;
    int FDB = -1;
    std::optional<DadosConsulta> _CdsNMSC;
    QString FEstado;
    QString FFiltroFonte;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = false;
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};

} // namespace orvek::rules
