#pragma once
// The main window "TCE-MT": an MDI frame with the group bar of menu items, a title strip and a
// status bar. Its creation runs the launcher hand-over and selects the partition; its first
// show runs the start-up checks that may end the program. Screens of later layers (the
// generation form, annexes, tools) are reached through the menu's action registry, which
// main.cpp fills, so that this layer never depends on them.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMdiArea;
class QToolButton;
class QVBoxLayout;

namespace orvek::app {

class TCadCli;
class TDmPermissao;
class TFDConnection;
class TfrmQTRModulo;
class TMarqueeStatus;

// What a menu item does when a later layer provides its screen.
struct AcaoMenu
{
    enum class Tipo { Filho, Modal };
    Tipo tipo = Tipo::Modal;
    // Filho: the screen to show as the frame's maximised child (the frame takes it over).
    std::function<QWidget*(QWidget* pai)> criaFilho;
    // Modal: creates, shows modally and frees the screen.
    std::function<void(QWidget* pai)> executaModal;
    // Shows the wait window while the screen is created.
    bool aguarde = false;
};

// Menu item caption -> action. Items without an action say they are not available.
class AcoesMenuPrincipal
{
public:
    static void registraFilho(const QString& item, std::function<QWidget*(QWidget*)> cria, bool aguarde = false);
    static void registraModal(const QString& item, std::function<void(QWidget*)> executa);
    static const AcaoMenu* acao(const QString& item);
    static void limpa();
};

// The action name under which a later layer gives the latest-changes window (no menu item).
inline constexpr const char* kTelaNoticias = "TFrmNoticias";

// Settings of the main form (ORVEK9.INI [ORVEK9]).
struct ConfiguracaoPrincipal
{
    QString arquivoAuxiliar; // ArquivoAuxiliar: the suite's auxiliary program beside this one
    QString nomeAuxiliar;    // NomeAuxiliar: its short name in the texts
    QString arquivoRazao;    // ArquivoRazao: the suite's ledger program
    QString siteAplic;       // SiteAplic: the court's APLIC web page
    QString nomeFabricante;  // NomeFabricante
    QString siteFabricante;  // SiteFabricante
    static ConfiguracaoPrincipal doPrograma();
};

inline constexpr qint64 kVersaoMinimaAuxiliar = 800478;
inline constexpr int kNroScriptMinimo = 14090;

// What the form reaches outside itself; empty members take the program's own.
struct ContextoPrincipal
{
    TFDConnection* conexao = nullptr; // exercise connection (default: the main data module's)
    TCadCli* cadCli = nullptr;        // client parameters (default: the main data module's)
    QString pastaExecutavel;          // with a final separator; default: the resolver's
    std::function<std::unique_ptr<TfrmQTRModulo>()> criaPassagem;
    std::function<void()> verificaNivelCODRE;              // default TDM::VerificaNivelCODRE
    std::function<void(QWidget* pai)> configuracoesGerais; // the general settings screen, modal
    // Starts a program without a shell: file, arguments, working folder.
    std::function<bool(const QString&, const QStringList&, const QString&)> iniciaProcesso;
    // Opens an address in the browser: false when it could not (no browser on the machine).
    std::function<bool(const QString& url)> abreEndereco;
    bool verificaAoMostrar = true; // run the checks on the first show
    std::optional<ConfiguracaoPrincipal> configuracao;
};

class TFrmPrincipalOV8 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmPrincipalOV8(ContextoPrincipal contexto = {}, QWidget* parent = nullptr);
    ~TFrmPrincipalOV8() override;

    // The start-up checks of the first show, in order. False when one of them ended the session
    // (its message shown, termination asked); the checks after it do not run.
    bool FormShow();
    // Loads the court-module parameter file and returns the court program's folder (empty when
    // there is none), with its messages, rewrite and deletions.
    QString VerSeTemProgAplic();

    // Runs a menu item by its caption.
    void executaItem(const QString& item);
    // "Sair": closes the child when there is one, else asks and ends.
    void SpeedButton1Click();
    // Shows a screen as the single maximised child (the previous one closed first).
    void abreFilho(QWidget* tela);
    // Closes the active child and opens the latest-changes window in its place; no menu item
    // or button calls it.
    void Noticias1Click();

    TDmPermissao* permissao() const { return _DmPermissao; }
    QMdiArea* mdi() const { return m_mdi; }
    QWidget* filhoAtual() const;
    QString exercicio() const { return m_exercicio; }
    // Status panes and labels by name (tests, and the screens that read them).
    QString textoPainel(const QString& nome) const;
    QStringList itensGrupo(int grupo) const;
    bool grupoAberto(int grupo) const;
    void abreGrupo(int grupo);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void montaTela();
    void termina();
    TFDConnection* conexao() const;
    TCadCli* cadCli() const;
    QString pastaExecutavel() const;
    void DiarioRazao();
    void naoDisponivel(const QString& item);
    void fechaGrupos();
    void abreEndereco(const QString& url);

    ContextoPrincipal m_ctx;
    ConfiguracaoPrincipal m_cfg;
    TDmPermissao* _DmPermissao = nullptr;
    QMdiArea* m_mdi = nullptr;
    QLabel* TIT = nullptr;
    QLabel* LabANO1 = nullptr;
    QLabel* LabANO2 = nullptr;
    QLabel* Exerc = nullptr;
    QLabel* Vrs = nullptr;
    QLabel* RzUsuario = nullptr;
    QLabel* NomeCliente = nullptr;
    QLabel* SCliente = nullptr;
    QLabel* Relogio = nullptr;
    TMarqueeStatus* Marquee = nullptr;
    struct Grupo
    {
        QToolButton* cabecalho = nullptr;
        QWidget* itens = nullptr;
        QStringList legendas;
    };
    QList<Grupo> m_grupos;
    QString m_exercicio;
    bool m_mostrado = false;
};

// Registers the main form and the start-up permission module in the creation order.
void registraTFrmPrincipalOV8();

// How the menu's links open an address when the context gives no way of its own: the system's
// browser by default (false when none could be started). Program-wide so that tests answer it.
std::function<bool(const QString& url)>& AbridorDeEnderecos();
// What the menu says when a link could not be opened.
QString TextoEnderecoNaoAberto(const QString& url);

// Program-wide exercise text read at show time (CADCLI mexer).
extern QString vExercicio;

} // namespace orvek::app
