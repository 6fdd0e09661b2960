#pragma once
// Message routines of the program. Screens never call a dialog class directly:
// every message goes through ExibeMensagem / CaixaMensagem / MensagemOK / MostraCaixa,
// which describe the message (a Mensagem) and hand it to the one installed
// MessagePresenter. The widgets target installs the presenter that shows real
// dialogs; tests install a recorder (tests/support/mensagensteste.h).
#include <QFlags>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Message kind; the values are the ones stored and passed around by callers.
enum class MsgTipo : int {
    Aviso = 0,        // warning
    Erro = 1,         // error
    Informacao = 2,   // information
    Confirmacao = 3,  // confirmation
    Personalizado = 4 // custom (no icon; captioned with the application title)
};

// Buttons of a message, in the order the dialog lays them out (captions of
// CaixaMensagem are handed out in this order).
enum class MsgBotao : unsigned {
    Sim = 0x001,
    Nao = 0x002,
    OK = 0x004,
    Cancelar = 0x008,
    Abortar = 0x010,
    Repetir = 0x020,
    Ignorar = 0x040,
    Todos = 0x080,
    NaoParaTodos = 0x100,
    SimParaTodos = 0x200,
    Ajuda = 0x400,
    Fechar = 0x800,
};
Q_DECLARE_FLAGS(MsgBotoes, MsgBotao)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgBotoes)

// The modal result of the button pressed (values kept as the program knows them).
enum class MsgResultado : int {
    Nenhum = 0,
    OK = 1,
    Cancelar = 2,
    Abortar = 3,
    Repetir = 4,
    Ignorar = 5,
    Sim = 6,
    Nao = 7,
    Fechar = 8,
    Ajuda = 9,
    Todos = 12,
    NaoParaTodos = 13,
    SimParaTodos = 14,
};

// Every button of the set, in layout order.
QList<MsgBotao> BotoesEmOrdem(MsgBotoes botoes);
// The modal result a button gives.
MsgResultado ResultadoDoBotao(MsgBotao botao);

// One message as it must reach the user.
struct Mensagem
{
    enum class Forma {
        Padrao, // the standard message dialog (text, icon, buttons)
        Html    // the HTML message dialog (browser + OK button)
    };
    Forma forma = Forma::Padrao;
    QString texto;                      // as the caller wrote it ("\r" = line break)
    QString titulo;                     // window caption, already resolved
    MsgTipo tipo = MsgTipo::Informacao; // icon and kind
    MsgBotoes botoes = MsgBotao::OK;
    QStringList legendas;                            // own button captions, in layout order (may be fewer than buttons)
    MsgResultado botaoPadrao = MsgResultado::Nenhum; // button that starts focused (Nenhum: the dialog's own choice)
    int contextoAjuda = 0;
    bool semDono = false; // shown without an owner window
    bool tocaSom = false; // CaixaMensagem plays the kind's sound
    // HTML dialog only:
    QString documentoHtml; // the document loaded into the browser
    int linhas = 0;        // line estimate taken from the markup
    QSize tamanhoCliente;  // client size before fitting to the screen
};

// The one seam between the program's logic and its dialogs.
class MessagePresenter
{
public:
    virtual ~MessagePresenter();
    // Shows the message modally and returns the button pressed.
    virtual MsgResultado apresenta(const Mensagem& mensagem) = 0;
};

// Installs the presenter used from now on (not owned; nullptr restores the
// fallback, which writes the message to the log and answers with the default
// button, OK, or the first button). Returns the previous one.
MessagePresenter* setPresenter(MessagePresenter* presenter);
MessagePresenter* presenter();
// Whether a presenter other than the fallback is installed.
bool presenterInstalado();

// Hands a fully described message to the installed presenter.
MsgResultado Apresenta(const Mensagem& mensagem);

// Standard caption of the platform's message dialog for a kind
// ("Aviso", "Erro", "Informação", "Confirmação", application title).
QString TituloPadraoDoTipo(MsgTipo tipo);

// Text with HTML markup: has "<" and also "</" or "/>".
bool TemMarcacaoHtml(const QString& texto);

// Common message: HTML text with only OK goes to the HTML dialog, anything else
// to the standard dialog.
void ExibeMensagem(const QString& texto, MsgTipo tipo, MsgBotoes botoes = MsgBotao::OK);

// Standard dialog with the OK button alone.
void MensagemOK(const QString& texto, MsgTipo tipo);

// Standard dialog with a title by kind (unless given), own captions on the
// buttons and a chosen default button; returns the button pressed.
MsgResultado CaixaMensagem(const QString& texto, MsgTipo tipo, MsgBotoes botoes, const QString& titulo = QString(),
                           const QStringList& legendas = QStringList(), int contextoAjuda = 0,
                           MsgResultado botaoPadrao = MsgResultado::Nenhum);

// Title of CaixaMensagem by kind when none is given: "Atenção", "Erro",
// "Informação", "Confirmação", the application title.
QString TituloCaixaMensagem(MsgTipo tipo);

// A message box with its own caption and icon (the program's "Atenção"/"Erro"
// boxes). semDono: not owned by the main window.
MsgResultado MostraCaixa(const QString& texto, const QString& titulo, MsgTipo tipo, MsgBotoes botoes = MsgBotao::OK,
                         bool semDono = false, MsgResultado botaoPadrao = MsgResultado::Nenhum);

// Usual question of the screens: "Atenção", Sim/Não with "&Sim"/"&Não";
// true when the user answers Sim.
bool Confirma(const QString& texto, bool padraoSim = true);
