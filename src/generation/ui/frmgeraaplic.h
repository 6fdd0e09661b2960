#pragma once
// The generation form "Gerador XML (Aplic)": load type, month or send date,
// entity, output folder and the files to produce; starts a run, shows its
// progress (it is the run's progress display) and its log.
#include "generation/framework/hasharquivos.h"
#include "generation/framework/loggeracao.h"
#include "generation/framework/progressogeracao.h"
#include "generation/framework/idmgeracao.h"
#include "generation/partidageracao.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class TEvDateEdit;
class TModeloLogGeracao;
class TFiltroLogGeracao;

namespace fb {
class Attachment;
}

// What the form reaches outside itself; the shell fills it from the main data module.
struct TContextoFormGeracao
{
    fb::Attachment* conexao = nullptr; // exercise connection (queries, audit switch)
    IBaseGeracao* base = nullptr;      // the run's database; made over conexao when null
    // Partition condition of a table alias (TCadCli.FiltraDB).
    std::function<QString(const QString& alias, const QString& conectivo)> filtraDB;
    QString arquivoIni;      // TCEMTPARAM.INI; empty: the data folder "D"
    QString pastaExecutavel; // where LOG_ERROS.XML lives; empty: the program's folder
    QString pastaDados;      // folder "D" for the SQL mode; empty: the resolver's
    // The court program's folder (shows its own message when missing).
    std::function<QString()> verSeTemProgAplic;
    // Session audit logging on (true) or off; default: CriaLogDB(conexao).
    std::function<void(bool ligado)> logAuditoria;
    // Criteria of a layout file ("ORGAO.XML"); the program hands over its start-up generator
    // module's. Default: the criteria steps over the form's database, in the window the
    // program installed (criterios::InstalarJanela). It may raise: the form says why.
    std::function<void(const QString& arquivo)> demonstrarCriterio;
    std::function<void()> integrarFileServer;
    TLogGeracao* log = nullptr; // the main data module's run log; the form's own when null
    TListaHash* hash = nullptr; // the main data module's hash list; the form's own when null
};

class TFrmGeraAplic : public QWidget, public IProgressoGeracao
{
    Q_OBJECT
public:
    explicit TFrmGeraAplic(const TContextoFormGeracao& contexto, QWidget* parent = nullptr);
    ~TFrmGeraAplic() override;

    // ---- IProgressoGeracao ----
    void LimparArquivos() override;
    int AdicionarArquivo(const QString& arquivo, const QString& tipoArquivo, int imagem) override;
    void ConcluirArquivo(int linha, const TLinhaArquivoConcluido& dados) override;
    void LabTotal(const QString& texto) override;
    void LabParcial(const QString& texto) override;
    void LabContaErros(const QString& texto) override;
    void ProgParcialIniciar(int total) override;
    void ProgParcialAvancar() override;
    void ProgTotalAvancar() override;
    void ProgTotalConcluir() override;
    void AnexarSql(const QString& texto) override;
    void ProcessarEventos() override;
    void ArquivosDaFalhaNaPasta(const QStringList& arquivos) override { m_arquivosDaFalha = arquivos; }

    // ---- Handlers (public for the shell and the tests) ----
    void FormShow();
    void ComboTIPOChange();
    void CheckBoxXMLClick();
    void ComboOpcoesChange();
    void CkTodasClick();
    void BtnAbreClick();
    void BtnLicitacaoClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void AtivarModoSql();
    void GravarParametros();
    void lstOpcoesDblClick();
    void lstArqsDblClick();
    void ComboFiltroErroChange();
    void DBGrid1TitleClick(int coluna);
    // Prints the run log (preview dialog); "Não há registros..." when empty.
    void RzBitBtn1Click();
    // The run log changed (rebuilt by a run, or filled by the caller).
    void RecarregarLog();
    // Renders the run log's visible rows on a printer (a PDF printer in tests).
    void ImprimirLog(QPrinter& printer);

    // The run's choices on the form as the option record takes them (PartidaGeracao::PreencherOpcoes);
    // the exercise and the client's options come from the client parameters.
    PartidaGeracao::TEntradaOpcoes EntradaOpcoes(const PartidaGeracao::TParametrosCliente& cliente) const;

    // Run state.
    QString TipoArq, Caminho, Pasta, Entidade, Ano, PathAplic;
    IDmGeracao* _dmarqs = nullptr;
    bool emExecucao() const { return m_emExecucao; }
    const TLogGeracao& logGeracao() const { return *m_log; }
    // Hook for the folder dialog (tests answer it): returns the chosen folder or empty.
    std::function<QString(const QString& inicio)> escolherPasta;
    // Hook for the bid picker (tests answer it): the chosen send date "DD/MM/YYYY", empty on cancel.
    std::function<QString()> escolherLicitacao;

    // Controls, named as the screen's.
    QTabWidget* PageGeral = nullptr;
    QWidget *TabGeracao = nullptr, *TabErros = nullptr, *TabEscolha = nullptr, *TabSQL = nullptr;
    QComboBox* ComboTIPO = nullptr;
    QComboBox* CbMes = nullptr;
    QLabel* LbMesRef = nullptr;
    TEvDateEdit* EdDtTemp = nullptr;
    QPushButton* BtnLicitacao = nullptr;
    QLabel* LbJaProc = nullptr;
    QLabel* LbEnvioTCE = nullptr;
    QComboBox* Cbent = nullptr;
    QLineEdit* EdtLocal = nullptr;
    QPushButton* BtnAbre = nullptr;
    QTreeWidget* LstArqs = nullptr;
    QLabel* LabParcialW = nullptr;
    QProgressBar* ProgParcial = nullptr;
    QLabel* LabTotalW = nullptr;
    QProgressBar* ProgTotal = nullptr;
    QLabel* LabContaErrosW = nullptr;
    // the run's own folder (the load's sub-folder of EdtLocal), once a run has started
    QLabel* LabPastaArquivos = nullptr;
    QListWidget* lstOpcoes = nullptr;
    QCheckBox* CheckBoxXML = nullptr;
    QComboBox* ComboOpcoes = nullptr;
    QLabel* LbComboOpcoes = nullptr;
    QCheckBox* CheckDtEdital = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* pnSituacao_Licitacao = nullptr;
    QCheckBox* CkTodas = nullptr;
    QList<QCheckBox*> CkSit;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;
    QComboBox* ComboFiltroErro = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPlainTextEdit* MemoProblema = nullptr;
    QPlainTextEdit* MemoSolucao = nullptr;
    QPushButton* RzBitBtn1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // An opener that only shows the form (the main menu) gets FormShow once, at the first show.
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // LbEnvioTCE from the bids of the send date as the database holds them.
    void atualizarSituacaoEnvio();
    // "Arquivos gravados na pasta: ..." after an outcome message (nothing before a run's folder is known)
    static QString textoPasta(const QString& pasta);
    // What the run's folder holds after a failed run: none of its files (and whether the
    // earlier packet there is still vouched for), or the files it left without a hash file.
    QString textoPastaAposFalha(const QString& pasta) const;
    QString rotuloPastaAposFalha(const QString& pasta) const;
    QStringList m_arquivosDaFalha; // the failed run's files left in the folder (ArquivosDaFalhaNaPasta)
    void montarTela();
    QWidget* montarAbaGeracao();
    QWidget* montarAbaErros();
    QWidget* montarAbaEscolha();
    void carregarEntidades();
    void SqlArquivosDoTipo();
    QString codigoEntidade() const; // first four characters of the entity item
    QString itemMes() const;
    void logLigado(bool ligado);
    void mostrarAbaErros(bool ativar);
    void esconderAbaErros();
    void atualizarDetalhe();
    void executarGeracao(PartidaGeracao::TParametrosCliente& cliente);
    bool verificar(PartidaGeracao::TParametrosCliente& cliente);
    QString arquivoIni() const;
    QString pastaExecutavel() const;
    void demonstrarCriterio(const QString& arquivo);
    IBaseGeracao& base();

    TContextoFormGeracao m_ctx;
    std::unique_ptr<IBaseGeracao> m_baseProprio;
    TLogGeracao m_logProprio;
    TListaHash m_hashProprio;
    TLogGeracao* m_log = nullptr;
    TListaHash* m_hash = nullptr;
    TModeloLogGeracao* m_modeloLog = nullptr;
    TFiltroLogGeracao* m_filtroLog = nullptr;
    QTreeWidgetItem* m_linhaEmMaos = nullptr;
    // When the window last handled its events during a run (ProcessarEventos), and when the
    // file's bar last took the count of rows written (m_parcial).
    QElapsedTimer m_ultimosEventos;
    QElapsedTimer m_ultimaBarra;
    int m_parcial = 0;
    QString m_dataMovDiario = QStringLiteral("INICIAL"); // TCEMTPARAM.INI, read at show
    bool m_formShowFeito = false;
    bool m_emExecucao = false;
    bool m_modoSql = false;
    bool m_logDesligado = false;
    int m_colunaOrdem = -1;
    Qt::SortOrder m_ordem = Qt::AscendingOrder;
    QList<QTreeWidgetItem*> m_linhas;
};

// The main menu's entry: the form as the single maximised child of the MDI area.
QMdiSubWindow* AbrirGeracaoAplic(QMdiArea* area, const TContextoFormGeracao& contexto);

namespace orvek::app {
class TDM;
}
// The menu's "Gerar XML": the form over the main data module's exercise connection. Without a
// data module (no open exercise database) it says why and makes no form (nullptr).
// `demonstrarCriterio`: the criteria display the double-clicks call.
TFrmGeraAplic* CriaGeracaoAplicDoPrograma(orvek::app::TDM* dm, std::function<QString()> verSeTemProgAplic, QWidget* pai,
                                          std::function<void(const QString& arquivo)> demonstrarCriterio = {});
