#pragma once
// The bid picker of the immediate-send load ("Licitações (Tempestivos)"): the
// bids of the entity, where the user sets each bid's send date and sent mark
// (written at once) and picks the send date the generation form takes over.
#include "generation/licitacoestemp.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TEvDateEdit;

class TFrmLicitTemp : public QDialog
{
    Q_OBJECT
public:
    // filtraDB: the session's partition condition (TCadCli.FiltraDB); unset without partitions.
    TFrmLicitTemp(IBaseGeracao& base, LicitacoesTemp::FiltroParticaoLicitacoes filtraDB, const QString& entidade,
                  QWidget* parent = nullptr, bool numLicManual = false, qint64 empresaCliente = 0);

    void FormShow();
    void ComboColunaChange();
    void BtPesqClick();
    void DBGrid1TitleClick(int coluna);
    // The user edited the send date ("DD/MM/YYYY" or empty) or the sent mark of a row.
    void EditarLinha(int linha, const QString& dataEnvio, const QString& enviado);

    // Send date of the current row ("DD/MM/YYYY"), empty when it has none; a null
    // text when there is no current row.
    QString dataEnvioAtual() const;
    const QList<TLicitacaoTemp>& licitacoes() const { return m_linhas; }
    // Rows shown after the search (indexes into licitacoes()).
    QList<int> linhasVisiveis() const;

    QTableWidget* DBGrid1 = nullptr;
    QComboBox* ComboColuna = nullptr;
    QLineEdit* CampoPesq = nullptr;
    TEvDateEdit* EdDataPesq = nullptr;
    QPushButton* BtPesq = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void recarregar();
    void preencherGrade();

    IBaseGeracao& m_base;
    LicitacoesTemp::FiltroParticaoLicitacoes m_filtraDB;
    QString m_entidade;
    bool m_numLicManual;
    qint64 m_empresaCliente;
    QList<TLicitacaoTemp> m_linhas;
    bool m_carregado = false;
    bool m_preenchendo = false;
    int m_colunaOrdem = -1;
    Qt::SortOrder m_ordem = Qt::AscendingOrder;
};
