// The attachment of a record: one PDF under its court file name, kept in the record's BLOB
// column or in the file service (the record then keeps only the file's id). Every data-entry
// screen with an attachment field embeds one TAnexoDigital over its edit dataset; the screen
// supplies the widgets through the hooks (file dialog, focus, viewers) and the court-name rule.
//
//   TAnexoDigital anexo(cds, DM->Conexao, dmIntegra, {.pasta = "ZOVEV_PDF"});
//   anexo.DefineIntegracao();          // on show: AnexosAPI and the caption suffix
//   anexo.IniciaEdicao();              // when the record goes into edit
//   anexo.EscolherArquivo();           // choose button
//   anexo.Salvar();                    // confirm button
//   anexo.Visualizar();                // view button
//
// Replacing or clearing a stored file never loses it early: the new file is uploaded first,
// the record is applied and committed, and only then is the old file removed from the service.
#pragma once

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"

#include <QString>

#include <functional>
#include <memory>

class TdmIntegra;
class QTemporaryDir;

struct TAnexoConfig
{
    QString pasta = QStringLiteral("ZOVEV_PDF"); // the family's virtual folder (and temporary sub-folder)
    bool usaServico = true;                      // false: this record keeps its PDF in the database only
    bool limitaTamanho = true;                   // the 20,000,000-byte limit
    bool tipoPelaExtensao = false;               // TPARQDIGITAL from the chosen file's extension, not "PDF"
    QString sufixo;                              // second attachment of a record: column suffix
    QString msgSemAnexo;                         // viewing an empty BLOB ("Não existe anexo para visualizar!")
    // Tables whose attachment columns do not follow the NOME_ARQDIGITAL_TCE/ARQDIGITAL/... names
    // (CRP_NOMEARQPDF, ARQDIGITAL__CRP, TPARQDIGITAL_CRP, ID_FX_ARQUIVO_CRP): each column by its
    // own name; an empty one keeps the usual name with the suffix.
    QString colunaNome;
    QString colunaArquivo;
    QString colunaTipo;
    QString colunaId;
    // Choosing a file for a record that already names one asks before replacing it.
    bool perguntaSubstituir = true;
};

class TAnexoDigital
{
public:
    TAnexoDigital(orvek::app::TClientDataSet& cds, orvek::app::TFDConnection& conn, TdmIntegra* integra,
                  TAnexoConfig config = {});
    ~TAnexoDigital();
    TAnexoDigital(const TAnexoDigital&) = delete;
    TAnexoDigital& operator=(const TAnexoDigital&) = delete;

    // Column names (with the configured suffix).
    QString campoNome() const
    {
        return FConfig.colunaNome.isEmpty() ? QStringLiteral("NOME_ARQDIGITAL_TCE") + FConfig.sufixo : FConfig.colunaNome;
    }
    QString campoTipo() const
    {
        return FConfig.colunaTipo.isEmpty() ? QStringLiteral("TPARQDIGITAL") + FConfig.sufixo : FConfig.colunaTipo;
    }
    QString campoArquivo() const
    {
        return FConfig.colunaArquivo.isEmpty() ? QStringLiteral("ARQDIGITAL") + FConfig.sufixo : FConfig.colunaArquivo;
    }
    QString campoId() const
    {
        return FConfig.colunaId.isEmpty() ? QStringLiteral("ID_FX_ARQUIVO") + FConfig.sufixo : FConfig.colunaId;
    }

    // --- hooks the screen fills -------------------------------------------------------------
    // The open-file dialog ("PDF|*.PDF"); an empty answer is a cancel.
    std::function<QString()> escolheArquivo;
    // Gives the court-name field the focus; false ends the choice.
    std::function<bool()> focaCampoNome;
    // The text the court-name field shows (the dataset's value when not set).
    std::function<QString()> textoCampoNome;
    // The screen's own checks before the name is formed (message shown by the hook).
    std::function<bool()> validaEscolha;
    // The court file name of the record; empty: no name can be formed (the hook said why).
    std::function<QString()> formaNome;
    // After the name is set (warnings about the source fields).
    std::function<void()> aposNome;
    // The PDF viewer window (downloaded copy) and the attachment viewer (database copy); both
    // modal: the copy is removed when they return.
    std::function<void(const QString& caminho)> mostraPdf;
    std::function<void(const QString& caminho)> mostraAnexo;
    // Asks the screen to show the record's values again (after a choice or a clear).
    std::function<void()> atualizaTela;
    // Where the temporary folders are made (the system's temporary folder when empty).
    QString pastaTemporariaBase;
    // The screen's message routine for the notes of choosing and viewing (a plain message when
    // not set).
    std::function<void(const QString& texto)> exibeMensagem;

    // --- state --------------------------------------------------------------------------------
    // Whether this record's documents go to the file service (decided on show).
    bool anexosAPI() const { return FAnexosAPI && FConfig.usaServico; }
    void setAnexosAPI(bool v) { FAnexosAPI = v; }
    bool Alterou_PDF() const { return FAlterouPDF; }
    qint64 ID_FX_ARQUIVO_ANTERIOR() const { return FIdAnterior; }
    QString arquivoEscolhido() const { return FArquivoEscolhido; }
    const TAnexoConfig& config() const { return FConfig; }
    orvek::app::TClientDataSet& dataSet() { return FCds; }

    // --- operations ---------------------------------------------------------------------------
    // On show: AnexosAPI (also the main data module's flag) and the caption suffix (empty when
    // not integrated).
    QString DefineIntegracao();
    // When the record goes into edit.
    void IniciaEdicao();
    // The choose button. True when a file was taken.
    bool EscolherArquivo();
    // Empties the court name: the save removes the attachment.
    void LimparArquivo();
    // The user typed in the court-name field.
    void NomeEditado(const QString& texto);

    enum class Resultado { Gravado, Falhou, Interrompido };
    // The confirm button. Interrompido: stopped before anything was applied, the record stays
    // in edit. Service failures raise ETramova (the record stays in edit, nothing applied).
    Resultado Salvar();
    // The view button.
    void Visualizar();
    // Deletes the current record (after the question) and then its stored file.
    bool ExcluirRegistro();

    // The record's file id (0 when none).
    qint64 idArquivo() const;

    // --- several attachments of one record, saved by one apply ------------------------------
    // The screen checks the record, then sends each changed attachment (EnviaArquivo), applies
    // the record once and, after the commit, ends each attachment (ConcluiGravacao); a save that
    // fails takes each one back (DesfazEnvio). Replaced files leave the service only after the
    // commit, and a failed save leaves nothing it uploaded behind.
    //
    // Whether this attachment has a file to send at the save (file-service mode, a file chosen).
    bool temEnvio() const { return anexosAPI() && FAlterouPDF; }
    // Sends the chosen file into the folder (made on first need: *pasta below 1) and puts its
    // id into the record. ETramova on a folder or upload failure (nothing sent then).
    qint64 EnviaArquivo(qint64* pasta);
    // After a failed save: the record keeps the id it had and the file sent is removed.
    void DesfazEnvio();
    // After the commit: the replaced file is removed from the service.
    void ConcluiGravacao();
    // After a deletion is committed: the deleted record's file leaves the service, whatever the
    // mode the screen is in (a record saved in file-service mode keeps its id).
    void RemoveAposExclusao(qint64 id);

    // Whether the file's first bytes are those of a PDF ("%PDF"); false when it cannot be read.
    static bool ConteudoPdf(const QString& caminho);
    // The refusal of a chosen file that is not a PDF, naming it.
    static QString MensagemNaoPdf(const QString& caminho);

private:
    bool tamanhoPermitido(const QString& caminho) const;
    void mostra(const QString& texto) const;
    void removeDoServico(qint64 id, const QString& aviso); // empty aviso: silent
    void visualizaDoServico(qint64 id);
    void visualizaDoBanco();
    std::unique_ptr<QTemporaryDir> pastaPrivada() const;

    orvek::app::TClientDataSet& FCds;
    orvek::app::TFDConnection& FConn;
    TdmIntegra* FIntegra;
    TAnexoConfig FConfig;
    bool FAnexosAPI = false;
    bool FAlterouPDF = false;
    qint64 FIdAnterior = 0;
    QString FArquivoEscolhido;
    qint64 FIdEnviado = 0; // sent by the save under way
    qint64 FIdRemover = 0; // to remove once that save is committed
};

// A name usable as a file name inside our temporary folder (no folders, no "..").
QString NomeArquivoSeguro(const QString& nome);
