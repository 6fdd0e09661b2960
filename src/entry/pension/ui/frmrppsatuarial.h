#pragma once
// 18.25: the actuarial result of the pension fund per entity and load exercise (the exercise and
// the two before it) with its four documents: evaluation, technical note, viability statement
// and actuarial valuation. The documents are always kept in the row's BLOB columns, whatever
// mode an earlier screen left the attachments in.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <memory>
#include <vector>

class TAnexoDigital;
class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

// "RATUA_" + exercise (4) + month (2) + "_00000.PDF".
QString NomeArquivoAtuarial(const QString& exercicio, const QString& mes);

class TFrmRPPSAtuarial : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPSAtuarial(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);
    ~TFrmRPPSAtuarial() override;

    QLineEdit* ed(const QString& campo) const;
    int quantidadeAnexos() const { return int(m_anexos.size()); }
    TAnexoDigital& anexo(int i) const { return *m_anexos.at(i); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    VinculoCampos* m_vinculo = nullptr;
    std::vector<std::unique_ptr<TAnexoDigital>> m_anexos;
};

} // namespace orvek::entry
