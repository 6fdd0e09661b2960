#pragma once
// The annex data module: every annex report with its dataset, the print flags the annex screen
// sets before printing and the frame every annex print follows: stored default layout, the
// signature blocks by the entity's flags, the "Mês/Ano: " label, the entity and partition
// conditions, today's date or the month's last day written out, the report header of the
// entity, and the preview.
//
// Created at start-up and alive until the program ends; the annex screen uses it in place.
// What it needs of the main data module and of the screens comes in ContextoAnexos, so tests
// print over a database of their own.
#include "app/relatorio/motor.h"
#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class TdmRelatorios;

namespace orvek::anexos {

struct ContextoAnexos
{
    app::TFDConnection* conexao = nullptr;
    // The court option ZOVEV_CONTRATO of the client row ("D": contracts by their court number).
    std::function<QString()> opcaoContrato;
    // The client row's city (CADCLI.CID), for the closing line of the term.
    std::function<QString()> cidade;
    // The court program's folder (TFrmPrincipalOV8.VerSeTemProgAplic), for the court's lists.
    std::function<QString()> pastaAplic;
    // The exercise (CADCLI.MEXER), read again for every print.
    std::function<QString()> exercicio;
    // The report header of an entity (TDM.Retorna_Entidade); 0 is the consolidated header.
    std::function<app::CabecalhoEntidade(int entidade)> retornaEntidade;
    // The signature packet, filtered to the entity by the check before printing (not owned).
    app::TClientDataSet* assinatura = nullptr;
    TdmRelatorios* relatorios = nullptr;
    // The annex screen's "Imprimir Data do Ultimo Dia do Período".
    std::function<bool()> imprimirUltimoDia = [] { return false; };
    std::function<QDateTime()> agora = [] { return QDateTime::currentDateTime(); };
    // Shows the prepared report (the preview window); without one nothing is shown.
    std::function<void(relatorio::TRelatorio&)> visualizar;
};

// The context over the main data module (DM) and the report-layout module.
ContextoAnexos ContextoDoTDM(TdmRelatorios* relatorios);

} // namespace orvek::anexos

class TdmAnexos : public QObject
{
    Q_OBJECT
public:
    explicit TdmAnexos(orvek::anexos::ContextoAnexos contexto, QObject* parent = nullptr);
    ~TdmAnexos() override;

    // Signature blocks to show, set by the annex screen from the entity's signature row.
    bool MostraAssinaturaESQ = false;
    bool MostraAssinaturaCEN = false;
    bool MostraAssinaturaDIR = false;
    // Month being printed (the term's text) and the last day of the closing-date label.
    QString IMPRIMIR_MES;
    int viDia = 0;
    int Contagem = 0;
    // Annex II running totals.
    double TotAntDeb = 0, TotAntCre = 0, TotMovDebMes = 0, TotMovDebAte = 0, TotMovCreAte = 0, TotMovCreMes = 0,
           TotSalCre = 0, TotSalDeb = 0;

    // "Janeiro" .. "Dezembro", "Dec.Terc." for "1".."13" or "01".."13" ("Marco" as written).
    static QString MesExtenso(const QString& Mes);

    // Annex XX, agreements of the month (MesAtual "01".."12"; Entidade the decimal code, "0" all).
    void ImprimirAnexoXX(const QString& MesAtual, const QString& Entidade);

    // Annexes VII and VIII ("VII", else VIII): fills the entity's month from the ledger (employer
    // values 2 and 3, employees' values 6 and 7 from the configured accounts), creating the row
    // when missing, and recomputes the balances of all the entity's rows. One unit of work: a
    // refused write rolls everything back and the error reaches the caller.
    void MontaDadosAnexos(const QString& TipoAnexo, const QString& Entidade, const QString& Mes);
    // Carries the balances of the entity's rows of one year forward from its January row (from 0
    // when the year has none) after a row was saved by hand. "VII" or "VIII"; anything else does
    // nothing.
    void AtualizarSaldoAnterior_Atual(const QString& TipoAnexo, const QString& Entidade, const QString& Ano);

    // The annexes printed from the entry tables (VII and VIII: the month's sums per group; XXIII, XXIV, XXV, XXIX, XXX, XXXII, XXXIII,
    // XXXIV, XLI) and the justifications of XLV, with each type's description from the court's
    // list: the month's rows (MesAtual "01".."12"; Entidade the decimal code, "0" all).
    void ImprimirAnexoDigitado(const QString& romano, const QString& MesAtual, const QString& Entidade);
    // The report of such an annex (created on first use).
    orvek::relatorio::TRelatorio& RelAnexoDigitado(const QString& romano);

    // The entry chain of an annex data-entry table (CdsXXIII, ...: the whole table in the
    // member's order), created on first use; EEvError for an annex without one.
    orvek::app::TClientDataSet& CdsDigitacao(const QString& romano);

    // "Termo de Verificação de Saldo": the cash and bank balances up to the month's last day, in
    // figures and in words (Entidade "0": every entity).
    void ImprimirTermo(const QString& MesAtual, const QString& Entidade);
    orvek::relatorio::TRelatorio& RelTermo() { return *m_relTermo; }

    // Annex XXXI: budgeted and collected revenue of the month's bimester and of the exercise to
    // its end. Printed consolidated: Entidade only chooses the report header.
    void ImprimirAnexo10(const QString& MesAtual, const QString& Entidade);
    orvek::relatorio::TRelatorio& RelAnexo10() { return *m_relAnexo10; }

    // Annex I: the responsible persons of the entity (or of every entity) of the open partition.
    void ImprimirAnexoI(const QString& MesAtual, const QString& Entidade);
    orvek::relatorio::TRelatorio& RelAnexoI() { return *m_relAnexoI; }

    // "Detalhamento da Conta Corrente" of an entity (four digits), load type and month (empty is
    // January) over the account codes ContaDe..ContaAte (eleven digits).
    void ImprimirDetalhamento(const QString& TipoCarga, const QString& MesAtual, const QString& Entidade,
                              const QString& ContaDe, const QString& ContaAte);
    orvek::relatorio::TRelatorio& RelDetalha() { return *m_relDetalha; }
    orvek::app::TClientDataSet& CdsDetalha() { return m_cdsDetalha; }
    orvek::app::TClientDataSet& CdsAnexo10() { return m_cdsAnexo10; }

    orvek::relatorio::TRelatorio& RelAnexoXX() { return *m_relAnexoXX; }
    orvek::app::TClientDataSet& cdsAnexoXX() { return m_cdsAnexoXX; }
    orvek::anexos::ContextoAnexos& contexto() { return m_ctx; }

private:
    struct Moldura;
    // A report over one dataset with the entity header and the signature pipelines.
    std::unique_ptr<orvek::relatorio::TRelatorio> relatorioComCabecalho(const QString& nome,
                                                                        orvek::relatorio::LayoutRelatorio layout,
                                                                        const QString& pipeline,
                                                                        orvek::app::TClientDataSet* dados);
    // The frame around one annex's query; `wrap` re-words errors with the annex number.
    void imprime(const Moldura& m, const QString& MesAtual, const QString& Entidade);

    orvek::anexos::ContextoAnexos m_ctx;
    orvek::app::TFDQuery m_qrAnexoXX;
    orvek::app::TClientDataSet m_cdsAnexoXX{QStringLiteral("cdsAnexoXX")};
    orvek::app::TClientDataSet m_cabecalho{QStringLiteral("Cabecalho")};
    std::unique_ptr<orvek::relatorio::TRelatorio> m_relAnexoXX;
    orvek::app::TClientDataSet m_cdsTermo{QStringLiteral("cdsTermo")};
    std::unique_ptr<orvek::relatorio::TRelatorio> m_relTermo;
    orvek::app::TClientDataSet m_cdsAnexo10{QStringLiteral("CdsTemp")};
    std::unique_ptr<orvek::relatorio::TRelatorio> m_relAnexo10;
    orvek::app::TClientDataSet m_cdsDetalha{QStringLiteral("CdsDetalha")};
    std::unique_ptr<orvek::relatorio::TRelatorio> m_relDetalha;
    orvek::app::TFDQuery m_qrAnexoI;
    orvek::app::TClientDataSet m_cdsAnexoI{QStringLiteral("cdsAnexoI")};
    std::unique_ptr<orvek::relatorio::TRelatorio> m_relAnexoI;
    struct DadosTermo;
    std::unique_ptr<DadosTermo> m_termo;
    struct CadeiaDigitacao;
    struct ImpressaoDigitada;
    std::map<QString, std::unique_ptr<ImpressaoDigitada>> m_impressoes;
    ImpressaoDigitada& impressaoDigitada(const QString& romano);
    std::map<QString, std::unique_ptr<CadeiaDigitacao>> m_digitacao;

public:
    // The annexes over the accounting tables (MesAtual "01".."12"; Entidade the decimal code, "0"
    // all): the trial balances of the financial system (Analiticas: only its financial accounts)
    // and of the budget system, transfers granted and received, extra-budgetary withholdings,
    // advances, per diems, agreement amendments and agreement transfers.
    void ImprimirAnexoII(const QString& MesAtual, const QString& Entidade, bool Analiticas);
    void ImprimirAnexoIII(const QString& MesAtual, const QString& Entidade);
    void ImprimirAnexoIV(const QString& MesAtual, const QString& Entidade);
    void ImprimirAnexoV(const QString& MesAtual, const QString& Entidade);
    void ImprimirAnexoVI(const QString& MesAtual, const QString& Entidade);
    void ImprimirAnexoIX(const QString& MesAtual, const QString& Entidade);
    void ImprimirAnexoX(const QString& MesAtual, const QString& Entidade);
    void ImprimirAnexoXXI(const QString& MesAtual, const QString& Entidade);
    void ImprimirAnexoXXII(const QString& MesAtual, const QString& Entidade);
    // The report and the dataset of one of them ("II", ...), created on first use.
    orvek::relatorio::TRelatorio& RelAnexoContabil(const QString& romano);
    orvek::app::TClientDataSet& cdsAnexoContabil(const QString& romano);

    // "Declaração de Veracidade" of the pension contributions up to MesAtual ("01".."13", empty
    // is "01"); Decimo includes the thirteenth-salary month. The texts print as given.
    void ImprimirVeracidade(const QString& MesAtual, const QString& DataAssinatura, const QString& Nome, const QString& Cpf,
                            const QString& Gestao, bool Decimo);
    orvek::relatorio::TRelatorio& RelVeracidade();
    orvek::app::TClientDataSet& cdsVeracidadeNew();
    orvek::app::TClientDataSet& CdsVeracidade2();

private:
    struct ImpressaoVeracidade;
    std::unique_ptr<ImpressaoVeracidade> m_veracidade;
    ImpressaoVeracidade& impressaoVeracidade();
    struct ImpressaoContabil;
    std::map<QString, std::unique_ptr<ImpressaoContabil>> m_contabeis;
    ImpressaoContabil& impressaoContabil(const QString& romano);
    void imprimeContabil(const QString& romano, const QString& MesAtual, const QString& Entidade, bool analiticas);

public:
    // --- bids, contracts, assets and bank accounts (annexes XVI to XIX, XXVI to XXVIII) -------
    // Span annexes: MesAtual to MesAte ("01".."12") of the exercise; Entidade "0" for all.
    void ImprimirAnexoXVI(const QString& MesAtual, const QString& MesAte, const QString& Entidade);
    void ImprimirAnexoXVII(const QString& MesAtual, const QString& MesAte, const QString& Entidade);
    void ImprimirAnexoXVIII(const QString& MesAtual, const QString& MesAte, const QString& Entidade);
    void ImprimirAnexoXIX(const QString& MesAtual, const QString& MesAte, const QString& Entidade);
    // Assets acquired in the month whose origin is one of the letters ticked in the dialog
    // ("C", "D", ...; none: every origin), of the entity's departments.
    void ImprimirAnexoXXVI(const QString& MesAtual, const QString& Entidade, const QStringList& Origens);
    void ImprimirAnexoXXVII(const QString& MesAtual, const QString& MesAte, const QString& Entidade);
    // Bank accounts at the month's last day with their breakdown per funding source.
    void ImprimirAnexoXXVIII(const QString& MesAtual, const QString& Entidade);
    // The member's report and dataset ("XVI" .. "XXVIII"); EEvError for any other.
    orvek::relatorio::TRelatorio& RelAnexoPeriodo(const QString& romano);
    orvek::app::TClientDataSet& cdsAnexoPeriodo(const QString& romano);
    orvek::app::TClientDataSet& cdsAnexoXXVIII_Det();
    orvek::app::TClientDataSet& cdsFR();
    orvek::app::TClientDataSet& cdsFR_TOT();

private:
    struct MembrosPeriodo;
    std::unique_ptr<MembrosPeriodo> m_membrosPeriodo;
    MembrosPeriodo& membrosPeriodo();
    // The print frame for a member kept outside this file.
    void imprimeMembro(orvek::relatorio::TRelatorio* relatorio, const QString& romano, int numero, bool envolveErros,
                       std::function<void(int mes, int ano, int entidade)> consulta, const QString& MesAtual,
                       const QString& Entidade);
};

// Registers the module (and the report-layout module it uses) in the start-up creation order;
// `visualizar` is the preview of the screens layer.
void RegistraModulosAnexos(std::function<void(orvek::relatorio::TRelatorio&)> visualizar);
