#pragma once
// "Vadev UR - Validações": one of the court's rule checks worked out on the court ledger
// for an entity and period, one result per line. The ledger corrections open it once
// per ticked rule, after their steps.
#include <QDialog>

#include <functional>

class IBaseGeracao;
class QLabel;
class QPlainTextEdit;

namespace orvek::tools {

class TFrmValidacoes : public QDialog
{
    Q_OBJECT
public:
    TFrmValidacoes(IBaseGeracao& base, std::function<QString(const QString& alias)> particao, QWidget* parent = nullptr);

    // Set by the caller before showing.
    QString _Regra;
    QString _DtInicial; // "DD.MM.YYYY"
    QString _DtFinal;
    QString _Entidade;
    QString _DescricaoEntidade;

    void FormShow();

    QLabel* LbEntidade = nullptr;
    QLabel* LbPeriodo = nullptr;
    QLabel* LbValidacao = nullptr;
    QPlainTextEdit* mmResultado = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    IBaseGeracao& m_base;
    std::function<QString(const QString&)> m_particao;
    bool m_mostrado = false;
};

} // namespace orvek::tools
