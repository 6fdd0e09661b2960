#pragma once
// The selection criteria of one layout file ("Critérios para ORGAO.XML"): the
// text kept for the file in TCE_AJUDA (state 'MT', empty type, the file name),
// shown and, after a confirmation, saved back when the user edits it.
#include "generation/framework/basegeracao.h"

#include <QDialog>

class QPlainTextEdit;
class QLabel;

class TFrmCriterio : public QDialog {
    Q_OBJECT
public:
    TFrmCriterio(IBaseGeracao& base, const QString& arquivo, QWidget* parent = nullptr);

    // The stored text of the file; empty when none (or the table is missing).
    static QString LerCriterio(IBaseGeracao& base, const QString& arquivo);
    // Replaces the file's row by the text (GravarTextoAjuda: one transaction, first 2000
    // characters, trimmed); an empty text removes it.
    static void GravarCriterio(IBaseGeracao& base, const QString& arquivo, const QString& texto);

    void Alterar();

    QLabel* LbTitulo = nullptr;
    QPlainTextEdit* MmObservacoes = nullptr;

private:
    IBaseGeracao& m_base;
    QString m_arquivo;
};
