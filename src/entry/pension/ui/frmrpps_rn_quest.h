#pragma once
// 30.12: the RN 12/2020 questionnaire. One row per answer to one of the eighteen questions,
// for an entity and exercise, with five texts and seven PDF attachments saved by one apply.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class TDMRN;
class VinculoCampos;

class TFrmRPPS_RN_Quest : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPS_RN_Quest(TDMRN& rn, app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);

    // The seven attachments, in their save order.
    static const QStringList& Anexos();
    static const QStringList& Perguntas();
    static const QStringList& Respostas();

    AnexosRN& anexos() const { return *m_anexos; }
    QComboBox* cbPergunta() const { return m_pergunta; }
    QComboBox* cbResposta() const { return m_resposta; }
    QLineEdit* edEmpresa() const { return m_empresa; }
    QLineEdit* edExercicio() const { return m_exercicio; }
    QLineEdit* edNome(int anexo) const { return m_nomes.value(anexo); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMRN& m_rn;
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QLineEdit* m_empresa = nullptr;
    QLineEdit* m_exercicio = nullptr;
    QComboBox* m_pergunta = nullptr;
    QComboBox* m_resposta = nullptr;
    QList<QLineEdit*> m_nomes;
};

} // namespace orvek::entry
