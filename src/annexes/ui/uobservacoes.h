#pragma once
// "Observações": a titled block of free text. The caller sets the title, fills the text and
// either names the layout file (Opcao) whose criteria text "Alterar" rewrites, or hides
// "Alterar" so that the text is only read. The window never reads the table itself.
#include "generation/framework/criterios.h"

#include <QDialog>
#include <QString>

#include <memory>

class IBaseGeracao;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFrmObservacoes : public QDialog
{
    Q_OBJECT
public:
    // `base`: where the text is saved (not owned); without one, the exercise connection of the
    // main data module.
    explicit TFrmObservacoes(QWidget* parent = nullptr, IBaseGeracao* base = nullptr);
    ~TFrmObservacoes() override;

    QLabel* LbTitulo = nullptr;
    QPlainTextEdit* MmObservacoes = nullptr;
    QLabel* LbCaracter = nullptr;
    QPushButton* Button1 = nullptr; // "Fechar"
    QPushButton* Button2 = nullptr; // "Alterar"
    // The ARQUIVO of the criteria row that "Alterar" rewrites.
    QString Opcao;

    // Adds one line to the text (the callers' Lines.Add).
    void AdicionaLinha(const QString& linha);
    void Button2Click();

private:
    void MmObservacoesChange();
    IBaseGeracao& base();

    IBaseGeracao* m_base = nullptr;
    std::unique_ptr<IBaseGeracao> m_baseTDM;
};

// The criteria of a layout file in the window: its title, its text and the file "Alterar"
// rewrites, or "Alterar" hidden when the text is only read.
void PreencherCriterios(TFrmObservacoes& janela, const criterios::TJanela& criterio);
// The same, shown modally over `dono` and freed when it closes.
void MostrarCriterios(const criterios::TJanela& criterio, QWidget* dono = nullptr);
