#pragma once
// Binds plain Qt editors to the fields of a client dataset, as the screens' data-aware edits
// are: each control shows the current row's value and writes what the user types or picks
// back into the row (which goes into edit when it was browsing).
//
//   VinculoCampos v(cds);
//   v.texto(edExercicio, "EXERCICIO");
//   v.lista(cbTipo, "TIPO_APORTE", {"P - Previsto", "R - Realizado"}, {"P", "R"});
//   v.data(edData, "DT_APORTE");
//   v.memo(mmServico, "CONSULT_SERVICO", 255);
//   v.exibe(edFornecedor, "INSMF");            // a lookup field, shown only
//
// A masked edit (a mask set before or after binding) takes the digits typed wherever the cursor
// is, as a date edit does. Filled to its mask it writes its text; emptied or filled in part it
// empties the field, and filled in part mascaraIncompleta() names it, so that the save refuses it.
// A stored value the mask cannot show (a code kept in another form) is shown as the row holds it,
// without the mask, until the user types into the edit, which then takes the mask again.
//
// A combo box of an integer column selects the item whose value is the same number ("05" for
// a stored 5) and writes only when the user picks an item, so an opened row keeps its value.
//
// A date edit writes its field only when the user leaves it or the row is confirmed
// (confirmaDatas), and only from a complete, real date: the texts a date passes through while
// it is typed are never stored. An impossible date (31/02, 29/02 of a common year) is refused
// through the error translation ("Data inválida, favor redigitá-la.") and the focus stays in
// the edit; an emptied edit empties the field.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class ErroBancoDados;

namespace orvek::app {
class TClientDataSet;
}

namespace orvek::entry {

enum class RegraValor;

// Whether every position of a masked edit's mask, the optional ones too, is filled, or none is;
// an edit without a mask answers true.
bool MascaraCompleta(const QLineEdit& ed);

class VinculoCampos : public QObject
{
    Q_OBJECT
public:
    explicit VinculoCampos(app::TClientDataSet& cds, QObject* parent = nullptr);

    void texto(QLineEdit* ed, const QString& campo);
    // A text edit of the kind declared here (valoresdigitados.h); an edit bound without one takes
    // its column's kind.
    void texto(QLineEdit* ed, const QString& campo, RegraValor regra, const QStringList& especiais = {},
               const QString& mensagem = QString());
    void data(QLineEdit* ed, const QString& campo); // dd/mm/yyyy with the mask 99/99/9999
    // Binding a bound combo again to its field gives it the new items and values.
    void lista(QComboBox* cb, const QString& campo, const QStringList& itens, const QStringList& valores);
    // New items and values of a bound combo; it then shows the row's value among them.
    void trocaItens(QComboBox* cb, const QStringList& itens, const QStringList& valores);
    void memo(QPlainTextEdit* mm, const QString& campo, int maximo);
    void exibe(QLineEdit* ed, const QString& campo); // read-only (lookup fields)

    // Shows the current row again in every control.
    void atualiza();
    // The control bound to a field (nullptr when none).
    QWidget* controle(const QString& campo) const;

    // A masked edit bound with texto() whose positions left blank take zeros when the user leaves
    // it (a code typed in part, "1112.50" of a revenue code, is the code it stands for).
    void completaComZeros(QLineEdit* ed);

    // The enabled masked edit the user filled in part, whose text no field took (nullptr when
    // none): the save names it.
    QWidget* mascaraIncompleta() const;

    // Writes the dates typed and not yet written (the dataset's post and the save flow call it
    // first); throws, with the focus on the edit, when one of them is not a real date.
    void gravaDatas();
    // Throws the refusal naming the first bound edit that holds no value of its kind, with the
    // focus on it (the dataset's post runs it after gravaDatas).
    void confereValores();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Tipo { Texto, Data, Lista, Memo, Exibe };
    struct Vinculo
    {
        QPointer<QWidget> w;
        QString campo;
        Tipo tipo = Tipo::Texto;
        QStringList valores;
        bool configurado = false;
        bool digitado = false;      // a date typed and not yet written
        bool textoDigitado = false; // a text typed since the row was last shown
        bool textoRecusado = false; // a text of none of its kind typed, the field left as read
        QString valorAoRecusar;     // what the field held then (while it holds it, the text stays)
        bool aguardaSaida = false;  // a refusal on leaving the edit is still to be shown
        bool incompleto = false;    // a masked edit filled in part (its field emptied)
        bool completaZeros = false; // its blanks take zeros when it is left
        QString mascaraGuardada;    // the mask set aside while a stored value it cannot show is shown
    };
    void adiciona(QWidget* w, const QString& campo, Tipo tipo, const QStringList& valores = {});
    void grava(const QString& campo, const QString& texto);
    void mostra(Vinculo& v);
    // Shows t in a text edit; a masked one that cannot show it as it is shows it without the mask.
    void mostraTexto(Vinculo& v, const QString& t);
    // A key that edits a masked edit shown without its mask gives the mask back (its text gone).
    void devolveMascara(Vinculo& v, const QKeyEvent& tecla);
    void configura(Vinculo& v);
    Vinculo* vinculoDe(const QObject* w);
    // Writes the typed date of v; false when it is no real date (nothing written).
    bool gravaData(Vinculo& v);
    ErroBancoDados recusa(Vinculo& v);
    // The user leaves a date edit (focus out, Enter): its date is written, or refused.
    void saiDaData(QObject* ed);
    // Leaving a masked edit that takes zeros in its blanks: completed and written.
    void completaMascara(QObject* ed);

    app::TClientDataSet& m_cds;
    QList<Vinculo> m_vinculos;
    bool m_gravando = false;
};

} // namespace orvek::entry
