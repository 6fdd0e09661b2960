#pragma once
// Where the rules object puts its option lists: check lists of filter options and the targets
// of the fund-source complement lists. Screens adapt their widgets to these (ui/); code without
// a screen uses the plain holders below.

#include <QList>
#include <QString>
#include <QStringList>

namespace orvek::rules {

// A list of captions that the user ticks.
class ListaMarcavel
{
public:
    virtual ~ListaMarcavel() = default;
    virtual void limpa() = 0;
    virtual void adiciona(const QString& legenda) = 0;
    // The positions of the ticked items, in list order.
    virtual QList<int> marcados() const = 0;
};

class ListaMarcavelMemoria : public ListaMarcavel
{
public:
    void limpa() override
    {
        legendas.clear();
        marcas.clear();
    }
    void adiciona(const QString& legenda) override
    {
        legendas.append(legenda);
        marcas.append(false);
    }
    QList<int> marcados() const override
    {
        QList<int> r;
        for (int i = 0; i < marcas.size(); ++i) {
            if (marcas.at(i))
                r.append(i);
        }
        return r;
    }
    QStringList legendas;
    QList<bool> marcas;
};

// A target of the complement lists. Its kind decides what it receives: a combo with values
// gets the descriptions as items and the codes as values; a plain combo the descriptions (only
// from the general rules); a grid the descriptions as the pick list of its complement column;
// a string list the codes (only from the detailed rules).
class AlvoComplemento
{
public:
    enum class Tipo { ComboValores, Combo, Grade, ListaTexto };
    virtual ~AlvoComplemento() = default;
    virtual Tipo tipo() const = 0;
    // Combos: items (and values for ComboValores), replacing what they held.
    virtual void defineItens(const QStringList& itens, const QStringList& valores) {}
    // Grid: the field names of its columns in column order, and a column's new pick list.
    virtual QStringList campos() const { return {}; }
    virtual void definePickList(int coluna, const QStringList& itens) {}
    // String list: its new lines.
    virtual void defineLinhas(const QStringList& linhas) {}
};

// Plain holders of each kind.
class ComboComplemento : public AlvoComplemento
{
public:
    explicit ComboComplemento(bool comValores = true) : m_comValores(comValores) {}
    Tipo tipo() const override { return m_comValores ? Tipo::ComboValores : Tipo::Combo; }
    void defineItens(const QStringList& i, const QStringList& v) override
    {
        itens = i;
        valores = v;
    }
    QStringList itens;
    QStringList valores;

private:
    bool m_comValores;
};

class GradeComplemento : public AlvoComplemento
{
public:
    struct Coluna
    {
        QString campo;
        QStringList pickList;
    };
    Tipo tipo() const override { return Tipo::Grade; }
    QStringList campos() const override
    {
        QStringList r;
        for (const Coluna& c : colunas)
            r.append(c.campo);
        return r;
    }
    void definePickList(int coluna, const QStringList& itens) override { colunas[coluna].pickList = itens; }
    QList<Coluna> colunas;
};

class ListaTextoComplemento : public AlvoComplemento
{
public:
    Tipo tipo() const override { return Tipo::ListaTexto; }
    void defineLinhas(const QStringList& l) override { linhas = l; }
    QStringList linhas;
};

} // namespace orvek::rules
