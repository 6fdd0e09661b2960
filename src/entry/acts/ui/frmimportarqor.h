#pragma once
// "09.03"/"09.04": one write-off of a chosen active-debt inscription from the movements the
// user marks — collections of the accounting product's own revenue tables ("Baixada") or
// cancellations that the tax product's data server offers ("Cancelada").
#include "entry/acts/ui/frminscdiv.h"

#include "platform/decimal.h"
#include "platform/servidormetodos.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvek::app {
class DataSetModel;
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

class DataPacket;

namespace orvek::entry {

class TFrmImportarQOR : public QDialog
{
    Q_OBJECT
public:
    TFrmImportarQOR(TipoDivida tipo, app::TFDConnection& conn, std::function<QString()> pastaAplic,
                    platform::ConfiguracaoServidorMetodos servidor, QWidget* parent = nullptr);
    ~TFrmImportarQOR() override;

    bool tributaria() const { return m_tipo == TipoDivida::Tributaria; }

    void FormShow();
    void btnPesquisarClick();
    void GradeCellClick(int linha); // a click on the "IMPORTAR ?" cell of a row
    void btMarcarClick();
    void btDesmarcarClick();
    void GradeDblClick(int linha);
    void PesquisaModClick();
    bool btnImportarClick();

    app::TClientDataSet* CdsInscricao() const { return m_cdsInsc.get(); }
    app::TClientDataSet* CdsBaixa() const { return m_cdsBx.get(); }
    app::TClientDataSet* CdsGrade() const { return m_cdsGrade.get(); }
    Decimal totalBruto() const { return m_bruto; }
    Decimal totalEncargos() const { return m_encargos; }
    QDate dataBaixa() const { return m_dataBaixa; }
    // The wait window of the last search was closed (a failed search closes it too).
    bool esperaAberta() const { return m_esperaAberta; }

    // Where a "Cancelada" search connects; the connection stays open until the screen closes.
    platform::ClienteServidorMetodos* conexaoServidor() const { return m_servidor.get(); }

    QTableView* GridInscricao = nullptr;
    QLineEdit* mkMovimento1 = nullptr;
    QLineEdit* mkMovimento2 = nullptr;
    QComboBox* comboSituacao = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableView* Grade = nullptr;
    QLabel* LabTotalBruto = nullptr;
    QLabel* LabTotalEncargos = nullptr;
    QLineEdit* EdModalidade = nullptr;
    QLineEdit* EdLei = nullptr;
    QLineEdit* EdMotivo = nullptr;
    QLineEdit* EdAnoLei = nullptr;
    QLineEdit* EdFicha = nullptr;
    QLineEdit* EdDataMovim = nullptr;
    QLineEdit* EdCodRec = nullptr;
    QPushButton* btnImportar = nullptr;
    QPushButton* btMarcar = nullptr;
    QPushButton* btDesmarcar = nullptr;
    QPushButton* BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carregaGrade(const DataPacket& origem);
    void marca(int linha, bool marcar);
    void marcaFicha(bool marcar);
    void mostraTotais();
    void zeraTotais();
    bool aviso(const QString& texto, QWidget* foco);

    TipoDivida m_tipo;
    app::TFDConnection& m_conn;
    std::function<QString()> m_pastaAplic;
    QString m_pasta;
    platform::ConfiguracaoServidorMetodos m_cfgServidor;
    std::unique_ptr<platform::ClienteServidorMetodos> m_servidor;
    std::unique_ptr<app::TFDQuery> m_qInsc, m_qBx;
    std::unique_ptr<app::TClientDataSet> m_cdsInsc, m_cdsBx, m_cdsGrade;
    std::unique_ptr<app::DataSetModel> m_modeloGrade;
    Decimal m_bruto, m_encargos;
    QDate m_dataBaixa;
    QString m_anoRef, m_codRec; // the non-tax write-off's reference year and revenue code
    bool m_mostrado = false;
    bool m_esperaAberta = false;
};

class TFrmImportarQORTrib : public TFrmImportarQOR
{
    Q_OBJECT
public:
    TFrmImportarQORTrib(app::TFDConnection& conn, std::function<QString()> pastaAplic,
                        platform::ConfiguracaoServidorMetodos servidor, QWidget* parent = nullptr);
};

class TFrmImportarQORNaoTrib : public TFrmImportarQOR
{
    Q_OBJECT
public:
    TFrmImportarQORNaoTrib(app::TFDConnection& conn, std::function<QString()> pastaAplic,
                           platform::ConfiguracaoServidorMetodos servidor, QWidget* parent = nullptr);
};

// The tax product's data server as this installation's settings give it (ORVEK9.INI:
// ServidorQOR_Host, ServidorQOR_Porta, ServidorQOR_TempoLimite in seconds, DSAutentica).
platform::ConfiguracaoServidorMetodos ServidorQORDasConfiguracoes();

void RegistraTelasImportarQOR();

} // namespace orvek::entry
