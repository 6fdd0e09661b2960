// Record picker over a table model with a search box that looks in every column.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QMap>
#include <QSortFilterProxyModel>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QFrame;

// Display text of a column's value.
using TGetDisplayText = std::function<QString(const QVariant& valor)>;

// Rows whose text in any column contains the search (case and accents as typed, compared in
// upper case); the tick column of multi-selection shows the model's Boolean column as a check box.
class TFiltroPesquisa final : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetPesquisa(const QString& texto);
    QString Pesquisa() const { return FPesquisa; }
    // Assigns without telling the views, so montaGrade() calls it before attaching the proxy to
    // the grid.
    void SetColunaMarca(int coluna) { FColunaMarca = coluna; }
    void SetTitulo(int coluna, const QString& titulo) { FTitulos[coluna] = titulo; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    // The row number and parent belong to the source model, not to the filtered one.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QString FPesquisa;
    // -1 means there is no tick column.
    int FColunaMarca = -1;
    // Keyed by source column; a column without an entry shows the model's own header.
    QMap<int, QString> FTitulos;
};

// The form side of the picker. TDialogSelect fills the public settings, then calls montaGrade()
// and exec(); changing a setting afterwards has no effect on the grid until montaGrade() runs
// again.
class TFrmDialogSelect final : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmDialogSelect(QWidget* parent = nullptr);

    QLabel* lblPesquisa = nullptr;
    QLineEdit* edtPesquisa = nullptr;
    QPushButton* btnAplicarFiltro = nullptr;
    QTableView* DBGridVisualizar = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblVazio = nullptr;
    QFrame* pnlFooterPesquisa = nullptr;
    QPushButton* btnPrimeiroPesquisa = nullptr;
    QPushButton* btnPesquisaAnterior = nullptr;
    QPushButton* btnProximoPesquisa = nullptr;
    QPushButton* btnUltimoPesquisa = nullptr;
    QPushButton* btnConfirmarPesquisa = nullptr;
    QPushButton* btnCancelarPesquisa = nullptr;
    TFiltroPesquisa* Filtro = nullptr;

    // One requested column. AddColumn() fills it by position in a braced list, so the order of
    // these members matters.
    struct Coluna
    {
        QString campo;
        QString titulo;
        TGetDisplayText texto;
        // In pixels; 0 or less leaves the default width.
        int largura = 0;
    };
    // In display order. When empty, all of the model's columns are shown.
    QList<Coluna> Colunas;
    // Not owned: the form never deletes it, and it must stay alive while the dialog is in use.
    QAbstractItemModel* DataSet = nullptr;
    bool MultiSelect = false;
    // Compared with the model's header text. If it is empty or matches nothing, no tick column
    // appears even with MultiSelect on.
    QString MultiSelectField;
    bool AutoLargura = false;

    void AplicarFiltro();
    // The current row of the model (-1 when none).
    int RegistroAtual() const;
    // Takes a zero-based row of the filtered grid, unlike RegistroAtual(), which returns a row of
    // the model.
    void VaiPara(int linhaVisivel);
    void montaGrade();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    // Returns a source column, or -1 when the field is not found.
    int colunaDoCampo(const QString& campo) const;
    void atualizaInfo();
};

class IDialogSelectContract;
using IDialogSelect = std::shared_ptr<IDialogSelectContract>;

// Setters return the object itself so calls can be chained, with Show() as the last link because
// it returns the answer.
class IDialogSelectContract
{
public:
    virtual ~IDialogSelectContract() = default;
    virtual IDialogSelectContract& AddColumn(const QString& AFieldName, const QString& ATitle) = 0;
    virtual IDialogSelectContract& AddColumn(const QString& AFieldName, const QString& ATitle,
                                             TGetDisplayText AOnGetDisplayText, int AWidth)
        = 0;
    virtual IDialogSelectContract& Width(int Value) = 0;
    virtual IDialogSelectContract& MultiSelect(bool Value) = 0;
    virtual IDialogSelectContract& MultiSelectField(const QString& Field) = 0;
    // Raises std::runtime_error "DataSet not assigned!" without a model.
    virtual bool Show(const QString& ACaption, bool AColumnAutoWidth) = 0;
    virtual IDialogSelectContract& DataSet(QAbstractItemModel* DataSet) = 0;
};

class TDialogSelect final : public IDialogSelectContract
{
public:
    // The chained references do not keep the object alive. Hold this pointer for as long as Form()
    // is used, since the destructor deletes the form.
    static IDialogSelect New() { return std::make_shared<TDialogSelect>(); }
    TDialogSelect();
    ~TDialogSelect() override;

    IDialogSelectContract& AddColumn(const QString& AFieldName, const QString& ATitle) override;
    IDialogSelectContract& AddColumn(const QString& AFieldName, const QString& ATitle, TGetDisplayText AOnGetDisplayText,
                                     int AWidth) override;
    IDialogSelectContract& Width(int Value) override;
    IDialogSelectContract& MultiSelect(bool Value) override;
    IDialogSelectContract& MultiSelectField(const QString& Field) override;
    bool Show(const QString& ACaption, bool AColumnAutoWidth) override;
    IDialogSelectContract& DataSet(QAbstractItemModel* DataSet) override;

    // Null once the form has been destroyed, for instance together with its parent.
    TFrmDialogSelect* Form() const { return FForm; }

private:
    // A QPointer because the form can be deleted by its parent as well as by this object.
    QPointer<TFrmDialogSelect> FForm;
};
