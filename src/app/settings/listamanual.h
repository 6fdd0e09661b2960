#pragma once
// The manual-entry list: the fixed tree of the supplementary data the court asks for, each item
// led by its menu code, and what a double click on a leaf does (open a screen, or a message for
// the retired items). Screens are named by class; ui/frmlancmanualtelas.h maps the names to the
// screens that exist.
#include <QList>
#include <QString>

namespace orvek::app {

struct ItemListaManual
{
    QString texto;  // as shown, menu code first
    QString classe; // screen class of a leaf; empty for a group or a message
    QList<ItemListaManual> filhos;
    bool grupo() const { return !filhos.isEmpty(); }
};

// The 30 top-level items in tree order.
const QList<ItemListaManual>& ItensListaManual();

// The menu code of an item text: its first six characters, blanks at both ends removed.
QString CodigoMenu(const QString& texto);

// What a leaf's code does.
struct AcaoListaManual
{
    enum class Tipo { Tela, Mensagem, NaoEncontrado } tipo = Tipo::NaoEncontrado;
    QString classe;                  // Tela
    QString texto;                   // Mensagem / NaoEncontrado: the text shown
    bool mensagemPlataforma = false; // the platform's plain dialog (application title) in place of "Atenção"
};
AcaoListaManual AcaoDoCodigo(const QString& codigo);

// Image of an item in the list's picture set: 0 for leaves and the groups 01.00, 18.03, 25.00,
// 26.00 and 30.00; the other groups 2, and 4 while selected.
int ImagemItem(const ItemListaManual& item, bool selecionado);

inline constexpr char16_t kMensagemSemSelecao[] = u"Clique duas vezes para abrir o item escolhido!";
inline constexpr char16_t kMensagemNaoEncontrado[] = u"Item de Menu não Encontrado. Contate o Suporte!";
// A code whose screen this version of the program does not have yet.
QString MensagemTelaIndisponivel(const QString& textoItem);

} // namespace orvek::app
