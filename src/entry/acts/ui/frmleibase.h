#pragma once
// What the laws and decrees screens share: the two-page frame with locking over the screen's
// own chain of one ZOVEV_* table keyed by CODIGO (saved and deleted by it; the database
// assigns it and RETURNING brings it back), the number filter with "Localizar", "Importar",
// the record's PDF (row or file service), the portal box, and the save: the screen's checks in
// order, the upload, the apply with no limit on refused rows, the commit, then the publication.
#include "entry/acts/lei.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class VinculoCampos;

struct ConfigAtoManual
{
    QString classe;        // TFrmLeiManual2
    QString titulo;        // the title band
    QString tabela;        // ZOVEV_LEI
    QString colunaFiltro;  // LEI_NUMERO: what "Localizar" filters on
    QString ordem;         // " ORDER BY EMPRESA, LEI_ANO, LEI_NUMERO"
    QString rotuloFiltro;  // "Lei:"
    QString pastaAnexo;    // the file-service folder, ZOVEV_LEI
    QString exemploNome;   // LEI_AAAAMM_99999.PDF
    QString erroGravar;    // the save's failure message
    QString campoCadastro; // the registration date, where Alterar puts the focus
    QStringList exigidos;  // columns the record dataset itself requires (posting fails without them)
    QList<app::DataSetColumn> colunas;
};

// The screen's record chain, built before the frame that binds to it.
struct CadeiaAtoManual
{
    explicit CadeiaAtoManual(app::TFDConnection& conn) : Qr(&conn) {}
    app::TFDQuery Qr;
    app::TClientDataSet Cds;
};

class TFrmLeiDecretoBase : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    ~TFrmLeiDecretoBase() override;

    // The session user for the portal (TDM.GET_USUARIO by default).
    std::function<QString()> usuario;
    // The file service's download (the integration's facade by default).
    BaixaArquivo baixaArquivo;

    QWidget* controle(const QString& campo) const;
    QLineEdit* edCodigo() const { return m_edCodigo; }
    QPushButton* btnPesquisa() const { return m_btnPesquisa; }
    QPushButton* btnImportar() const { return m_btnImportar; }
    QCheckBox* cbPublicar() const { return m_publicar; }
    AnexosRN& anexos() { return *m_anexos; }

    void btnPesquisaClick();

protected:
    TFrmLeiDecretoBase(const ConfigAtoManual& config, app::TFDConnection& conn, QWidget* parent, TdmIntegra* integra);

    void showEvent(QShowEvent* e) override;

    // Builders of the record page, in screen order.
    QLineEdit* texto(const QString& rotulo, const QString& campo);
    QLineEdit* data(const QString& rotulo, const QString& campo);
    QComboBox* lista(const QString& rotulo, const QString& campo, const QStringList& itens, const QStringList& valores);
    QLineEdit* entidade();
    // A number edit whose exit keeps only the digits.
    QLineEdit* numero(const QString& rotulo, const QString& campo);
    // Leaving `ano` pads the altered act's year edit to four digits ("0000" when empty).
    void completaAno(QLineEdit* ano, const QString& campoAlt);
    // The PDF row (name edit, choose and view buttons) with its court-name rule.
    void adicionaAnexo(std::function<QString()> formaNome);
    // The portal box.
    QCheckBox* adicionaPublicar();
    // Puts a control of the screen's own (not bound) under a field name for controle().
    void registraExtra(const QString& campo, QWidget* w);
    QFormLayout* formulario() const { return m_form; }
    VinculoCampos& vinculo() { return *m_vinculo; }

    // The screen's checks of Confirmar, in order.
    std::function<std::optional<FaltaCadastro>()> verifica;
    // Before the post (the row is still in edit): what the checks leave to write.
    std::function<void()> antesDoPost;
    // After the commit.
    std::function<void()> aposCommit;
    // Incluir / Alterar, after the frame's part.
    std::function<void(bool novo)> aoEditar;

    app::TFDQuery& Qr;
    app::TClientDataSet& Cds;
    app::TFDConnection& m_conn;

private:
    void liberaPesquisa();
    TFrmLeiDecretoBase(const ConfigAtoManual& config, app::TFDConnection& conn, QWidget* parent, TdmIntegra* integra,
                       std::unique_ptr<CadeiaAtoManual> cadeia);
    void chavePorCodigo();
    bool salvaAto();

    ConfigAtoManual m_config;
    std::unique_ptr<CadeiaAtoManual> m_cadeia;
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QFormLayout* m_form = nullptr;
    QLineEdit* m_edCodigo = nullptr;
    QPushButton* m_btnPesquisa = nullptr;
    QPushButton* m_btnImportar = nullptr;
    QCheckBox* m_publicar = nullptr;
    QLineEdit* m_empresa = nullptr;
    QHash<QString, QWidget*> m_extras;
};

} // namespace orvek::entry
