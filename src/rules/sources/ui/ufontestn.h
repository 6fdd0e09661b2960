#pragma once
// TFrmFonteSTN: the modal search of the federal (STN) fund-source codes of the partition, each
// marked valid or invalid for the entity's exercise, valid ones only by default, coloured by the
// kind of resource. The caller copies FONTE_STN of CDSFonteSTN's current row on OK.
#include "app/ui/frmpesquisarbase.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::rules {

class TVerificacoesCadastro;

class TFrmFonteSTN : public app::TFrmPesquisarBase
{
    Q_OBJECT
public:
    // conexao and validador: nullptr for the main data module's exercise connection and its
    // fund-source validator.
    explicit TFrmFonteSTN(QWidget* parent = nullptr, app::TFDConnection* conexao = nullptr,
                          TVerificacoesCadastro* validador = nullptr);
    ~TFrmFonteSTN() override;

    QLabel* PnTitulo = nullptr;
    QLineEdit* editcodigo = nullptr;
    QLineEdit* Editnome = nullptr;
    QPushButton* Btnlocaliza = nullptr;
    QCheckBox* ckValido = nullptr;
    QPlainTextEdit* MemoFonteSTN = nullptr;
    QWidget* pnlegenda = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* btncancel = nullptr;
    app::TClientDataSet* CDSFonteSTN = nullptr;

    QString filtroOpcional;
    // An extra SQL condition set by the calling code before showing (never typed text).
    QString filtro_complementar;

    void BtnlocalizaClick();
    void AplicaFiltroValidas();
    // Whether a code is valid for the exercise (what the grid and the filter show).
    bool valido(const QString& fonteStn) const;
    int exercicio() const { return m_ano; }

    // The code mask of an exercise when no chart rules object is loaded: "9.999;1;" up to 2018
    // and from 2022, "9.999.9999;1;" in 2019 to 2021.
    static QString MascaraDoExercicio(int ano);

protected:
    void showEvent(QShowEvent* e) override;
    void celulaAtual(const QModelIndex& atual) override;

private:
    void mostraFuncao();
    void aplicaMascara(const QString& mascara);

    std::unique_ptr<app::TFDQuery> qrFonteSTN;
    TVerificacoesCadastro* m_validador = nullptr;
    int m_ano = 0;
    bool FExtra = false;
    bool m_mostrado = false;
};

// The SQL LIKE test of a text ('%' any run, '_' one character; case-sensitive).
bool ComoLike(const QString& texto, const QString& padrao);

} // namespace orvek::rules
