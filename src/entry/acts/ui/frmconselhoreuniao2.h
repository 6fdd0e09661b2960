#pragma once
// "Lançamento de Reunião de Conselho" (05.03): the meetings of one council at a time, chosen by
// entity and council above two pages (the list and the record), with the PDF of the minutes.
// The screen owns its datasets: the list of the chosen council and the one meeting edited.
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TAnexoDigital;
class TdmIntegra;

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

class VinculoCampos;

class TFrmConselhoReuniao2 : public QDialog
{
    Q_OBJECT
    // the queries outlive the datasets they feed
    app::TFDConnection& m_conn;
    app::TFDQuery QrListaReu;
    app::TFDQuery QrReuniao;

public:
    TFrmConselhoReuniao2(app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);
    ~TFrmConselhoReuniao2() override;

    app::TClientDataSet CdsListaReu;
    app::TClientDataSet CdsReuniao;

    QComboBox* cbent() const { return m_cbent; }
    QLineEdit* EdCodConselho() const { return m_codConselho; }
    QLabel* LabTipoConselho() const { return m_labConselho; }
    QTabWidget* paginas() const { return m_paginas; }
    QTableView* grade() const { return m_grade; }
    QPushButton* spGeraSequencial() const { return m_sequencial; }
    QPushButton* BtnConfirma() const { return m_confirma; }
    QPushButton* BtnFechar() const { return m_fechar; }
    QWidget* controle(const QString& campo) const;
    TAnexoDigital& anexo() { return *m_anexo; }

    void btBuscarClick();
    void EdCodConselhoExit();
    void LoctipoClick();
    void btIncluirClick();
    void btAlterarClick();
    void btExcluirClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void spGeraSequencialClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool protegido(const std::function<void()>& f);
    void modoLista();
    void modoRegistro();
    void abreRegistro(const fb::Value& chave);
    QString entidade() const; // the entity part of the list (its first four characters)
    QString nomeArquivo() const;
    bool falta(const QString& texto, QWidget* foco);

    std::unique_ptr<TAnexoDigital> m_anexo;
    VinculoCampos* m_vinculo = nullptr;
    QComboBox* m_cbent = nullptr;
    QLineEdit* m_codConselho = nullptr;
    QLabel* m_labConselho = nullptr;
    QList<QWidget*> m_paineis; // entity, council and operations panels
    QTabWidget* m_paginas = nullptr;
    QWidget* m_pgLista = nullptr;
    QWidget* m_pgCadastro = nullptr;
    QTableView* m_grade = nullptr;
    QPushButton* m_sequencial = nullptr;
    QPushButton* m_confirma = nullptr;
    QPushButton* m_fechar = nullptr;
    QString m_legenda;
};

} // namespace orvek::entry
