#pragma once
// The "Fonte de Recurso" page of the due (18.10) and agreement (18.17) screens, shown only with
// the RPPS control on: fund source (Iduso, Grupo, Código, Detalh. RO), application code (group
// and code) and STN source, each with its lookup and description. Leaving a field looks its
// value up (a bound parameter); the code and the STN source are checked by the rules layer,
// and from 2022 the STN source offers the complements the chart rules allow for it.
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

namespace orvek::entry {

class TFrmCadastroPrev;
class VinculoCampos;

class FonteRecursoRPPS : public QObject
{
    Q_OBJECT
public:
    // abreLookupSemLinha: a value the catalogue lacks opens its lookup (the agreement screen).
    FonteRecursoRPPS(TFrmCadastroPrev* tela, app::TClientDataSet& cds, app::TFDConnection& conn, VinculoCampos& vinculo,
                     bool abreLookupSemLinha);

    QWidget* pagina() const { return m_pagina; }
    QLineEdit* ed(const QString& campo) const { return m_eds.value(campo); }
    QLabel* descricao(const QString& campo) const { return m_desc.value(campo); }
    void limpaDescricoes();
    QComboBox* complemento() const { return m_complemento; }
    bool complementoVisivel() const;
    // The entity type the complements are asked for (0 unless the screen says otherwise).
    std::function<int()> tipoEntidade;
    // GetComplementoFonteSTN: before 2022 the complement stays hidden; from 2022 the combo gets
    // the complements of the row's STN source and shows when one beyond "0000" applies.
    void passoComplemento();

    // Exit of a field and its lookup button (public for the tests, as the user runs them).
    void sai(const QString& campo);
    void pesquisa(const QString& campo);

private:
    void saiSTN();
    void gravaCampo(const QString& campo, const QString& valor);

    TFrmCadastroPrev* m_tela;
    app::TClientDataSet& m_cds;
    app::TFDConnection& m_conn;
    VinculoCampos& m_vinculo;
    bool m_abreLookup;
    QWidget* m_pagina = nullptr;
    QHash<QString, QLineEdit*> m_eds;
    QHash<QString, QLabel*> m_desc;
    QLabel* m_rotComplemento = nullptr;
    QComboBox* m_complemento = nullptr;
};

} // namespace orvek::entry
