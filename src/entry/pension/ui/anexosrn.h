#pragma once
// The PDF attachments of one record of a pension-fund screen (one or several per row), over
// TAnexoDigital: the choose and view buttons, the file-service mode decided on show, and a
// save in which every changed attachment goes up before the record is applied once. A save
// that fails removes what it sent and the record keeps its old ids; replaced files, and the
// files of a deleted record, leave the service only after the commit.
//
//   AnexosRN anexos(tela, cds, conn, integra);
//   anexos.adiciona({.pasta = "ZOVEV_INFO", .colunaNome = "CRP_NOMEARQPDF", ...}, edNome, sbEscolhe, sbVer, formaNome);
//   tela.gravacao = [&](auto salva) { return anexos.grava(salva); };
#include "docflow/anexodigital.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QWidget;
class TdmIntegra;

namespace orvek::entry {

class TFrmCadastroPrev;

class AnexosRN : public QObject
{
    Q_OBJECT
public:
    AnexosRN(TFrmCadastroPrev* tela, app::TClientDataSet& cds, app::TFDConnection& conn, TdmIntegra* integra);
    ~AnexosRN() override;

    // One attachment: its columns and folder, its name edit, its buttons and how its court
    // file name is formed.
    TAnexoDigital& adiciona(const TAnexoConfig& config, QLineEdit* nome, QPushButton* escolhe, QPushButton* ver,
                            std::function<QString()> formaNome);
    int quantidade() const { return int(m_itens.size()); }
    TAnexoDigital& anexo(int i) { return *m_itens.at(i)->anexo; }

    // On show: the mode (TDM.AnexosAPI) and the caption suffix, empty when not integrated.
    QString defineIntegracao();
    // The same, with the suffix appended to the screen's caption after a blank.
    void mostraIntegracao();
    bool anexosAPI() const;
    // Incluir and Alterar.
    void iniciaEdicao();
    // Sends every changed attachment (file-service mode); false when one has no file chosen
    // ("Arquivo PDF Obrigatório !"). What a failure already sent is taken back before it raises.
    bool envia();
    // The save: envia() is expected inside salva (after the screen's checks, before the post).
    bool grava(const std::function<bool()>& salva);
    // The file ids of the current record (read before it is deleted) and their removal after
    // the deletion is committed.
    QList<qint64> idsDoRegistro() const;
    void removeAposExclusao(const QList<qint64>& ids);

    // Joins the screen's save and delete: the attachments go up inside its save and are taken
    // back when it fails; a deleted record's files go after the deletion. antesExcluir: the
    // screen's own refusal of a deletion, before anything else (false stops).
    void instalaNaTela(std::function<bool()> antesExcluir = {});

    // Where the screens' temporary copies go (tests).
    void setPastaTemporaria(const QString& pasta);

private:
    struct Item
    {
        std::unique_ptr<TAnexoDigital> anexo;
        QLineEdit* nome = nullptr;
    };
    void desfaz();

    TFrmCadastroPrev* m_tela;
    app::TClientDataSet& m_cds;
    app::TFDConnection& m_conn;
    TdmIntegra* m_integra;
    QString m_legenda; // the caption without the suffix
    QList<qint64> m_idsExcluidos;
    QList<std::shared_ptr<Item>> m_itens;
};

} // namespace orvek::entry
