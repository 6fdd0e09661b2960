#pragma once
// "Gerador de Arquivos da LRF Cidadão": the window of the LRF Cidadão text export
// (bimester, entities, the thirteen file boxes, the destination folder, the message
// log and the SQL log that Ctrl+F10 shows). The main form hosts it as its single
// maximised child. Its folder and bimester are kept in TCEMTPARAM.INI [ZOVEV]
// (CAMINHOLRF, BIMESTRELRF), read on show and written on close.
#include "tools/lrfcidadao.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace orvek::app {
class TDM;
class TFDConnection;
} // namespace orvek::app

namespace orvek::tools {

struct ContextoLRF
{
    app::TFDConnection* conexao = nullptr; // the exercise database
    // The exercise year (CADCLI MEXER, re-read on show).
    std::function<QString()> exercicio;
    QString arquivoIni; // TCEMTPARAM.INI; empty: the data folder "D"
    // The folder dialog ("Selecione onde o Arquivo será Gerado"); the chosen folder or empty.
    std::function<QString(QWidget* pai)> escolhePasta;
};

class TFrmLRF2020 : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmLRF2020(ContextoLRF contexto, QWidget* parent = nullptr);
    ~TFrmLRF2020() override;

    // Show: the exercise, the entity list and the saved folder and bimester.
    void FormShow();
    // "Iniciar Geração".
    void Iniciar();
    // "...": the folder dialog.
    void EscolherPasta();
    // Writes CAMINHOLRF and BIMESTRELRF (also when the window closes).
    void GravarConfiguracao();

    // For the tests and the main form.
    QComboBox* bimestre() const { return m_bimestre; }
    QListWidget* entidades() const { return m_entidades; }
    QLineEdit* pasta() const { return m_pasta; }
    QCheckBox* caixa(const QString& legenda) const;
    QCheckBox* marcaTodos() const { return m_todos; }
    QPlainTextEdit* log() const { return m_log; }
    QPlainTextEdit* logSql() const { return m_sql; }
    QProgressBar* barraArquivos() const { return m_barraArquivos; }
    QString exercicioLido() const { return m_exercicio; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString arquivoIni() const;
    QList<int> entidadesMarcadas() const;

    ContextoLRF m_ctx;
    QString m_exercicio;
    int m_larguraCodigo = 0;
    bool m_mostrado = false;
    QComboBox* m_bimestre = nullptr;
    QListWidget* m_entidades = nullptr;
    QCheckBox* m_todos = nullptr;
    QList<QCheckBox*> m_caixas;
    QLineEdit* m_pasta = nullptr;
    QProgressBar* m_barraRegistros = nullptr;
    QProgressBar* m_barraArquivos = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QPlainTextEdit* m_sql = nullptr;
    QPushButton* m_iniciar = nullptr;
    QPushButton* m_fechar = nullptr;
};

// The window over the program's main data module (its connection, client row and
// partition).
TFrmLRF2020* CriaLRFCidadaoDoPrograma(app::TDM* dm, QWidget* pai);

} // namespace orvek::tools
