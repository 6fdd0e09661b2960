#pragma once
// 18.17: the instalment agreements of the debts owed to the pension fund (one row per entity,
// law and agreement number), with their annulment, the new agreement of a re-instalment, the
// agreement's document kept in the row and, with the RPPS control on, the accounting
// inscription and the fund source. 18.18: the payments of each instalment, accepted only for a
// registered agreement.
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"

#include <functional>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace orvek::entry {

class FonteRecursoRPPS;
class VinculoCampos;

// The law number, law year and agreement-number edits of a row, with the law lookup: what
// both screens do when these fields are left.
class CamposParcelamento : public QObject
{
    Q_OBJECT
public:
    CamposParcelamento(TFrmCadastroPrev* tela, VinculoCampos& vinculo);
    // The law pair: digits only in the number; the year zero-filled and looked up in ZOVEV_LEI.
    void ligaLei(QLineEdit* numero, QLineEdit* ano, const QString& campoNumero, const QString& campoAno);
    // The agreement number rebuilt as "99999/AAAA".
    void ligaNumero(QLineEdit* ed, const QString& campo);
    void saiAno(QLineEdit* numero, QLineEdit* ano, const QString& campoNumero, const QString& campoAno);
    void saiNumero(QLineEdit* ed, const QString& campo);
    void pesquisaLei(QLineEdit* numero, const QString& campoNumero, const QString& campoAno);
    void grava(const QString& campo, const QString& valor);

private:
    TFrmCadastroPrev* m_tela;
    VinculoCampos& m_vinculo;
};

// What the agreement screen and its payments screen share: the list's four key columns sorted
// by their titles, the entity and law rows with the law lookup, the key fields locked on
// Alterar and their required checks.
class TFrmRPPSParcelamentoBase : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    QLineEdit* ed(const QString& campo) const;
    CamposParcelamento& campos() const { return *m_campos; }

protected:
    TFrmRPPSParcelamentoBase(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent, const QString& nome,
                             const QString& titulo, const QList<app::DataSetColumn>& outrasColunas);
    // "Entidade" with its lookup and "Lei" with sbLei; returns the law number's edit.
    QLineEdit* entidadeELei(QFormLayout* f, QWidget* pai);
    // The entity, law number, law year, law lookup and agreement number: open only on a new row.
    void travaChaves(bool novoRegistro);
    // Entity, law and law year filled, in that order (the first missing one is reported).
    bool testaEntidadeLei();

    VinculoCampos* m_vinculo = nullptr;
    CamposParcelamento* m_campos = nullptr;
};

class TFrmRPPSParc : public TFrmRPPSParcelamentoBase
{
    Q_OBJECT
public:
    TFrmRPPSParc(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);

    QWidget* painelControle() const { return m_pnControle; }
    QTabWidget* paginasRegistro() const { return m_paginas; }
    FonteRecursoRPPS& fonte() const { return *m_fonte; }

    // The document: the file dialog and the viewer (tests answer them).
    std::function<QString()> escolheArquivo;
    std::function<void(const QString& caminho)> mostraAnexo;
    void escolheDocumento();
    void visualizaDocumento();
    // Leaving the new agreement's number.
    void saiNovoNumero();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool testa();

    FonteRecursoRPPS* m_fonte = nullptr;
    QWidget* m_pnControle = nullptr;
    QTabWidget* m_paginas = nullptr;
};

class TFrmRPPSParcMov : public TFrmRPPSParcelamentoBase
{
    Q_OBJECT
public:
    TFrmRPPSParcMov(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool testa();
};

} // namespace orvek::entry
