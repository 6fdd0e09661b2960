/*
 * Opens the program's modal prompts and returns the user's answer as a bool, a string or a path.
 * TDialogs forwards each call to a dialog object made on the spot, which is dropped once its Show
 * returns; Select instead hands the object back for the caller to set up. Message boxes and text
 * prompts hold a TBlockUI on the main form while they run, and the file and folder dialogs do not.
 * Cancelling gives false, the default text or an empty path.
 */
#include "dialogs.h"

#include "blockui.h"
#include "kitbase.h"

#include "app/shared/mensagens.h"

#include <QCoreApplication>
#include <QInputDialog>

bool TDialogModalConfirm::Show(const QString& AContent)
{
    // Held in a local so the main form is released on the way out, also when an exception leaves
    // Show.
    IBlockUI bloqueio = TBlockUI::New();
    // Any result other than Sim gives false.
    return MostraCaixa(AContent, kit::TituloAplicacao(), MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao)
           == MsgResultado::Sim;
}

void TDialogModalMessage::Show(const QString& AContent, bool)
{
    IBlockUI bloqueio = TBlockUI::New();
    // Each subclass's Tipo returns a MsgTipo value as int, and the cast restores it.
    MostraCaixa(AContent, kit::TituloAplicacao(), static_cast<MsgTipo>(Tipo()), MsgBotao::OK);
}

int TDialogModalError::Tipo() const
{
    return int(MsgTipo::Erro);
}
int TDialogModalInfo::Tipo() const
{
    return int(MsgTipo::Informacao);
}
int TDialogModalWarning::Tipo() const
{
    return int(MsgTipo::Aviso);
}

// The same prompt as the query; a cancel gives the default back.
QString TDialogInputBox::Show(const QString& ADescription, const QString& ADefault)
{
    // A copy, because the query writes the entered text into its argument.
    QString texto = ADefault;
    return TDialogInputQuery().Show(ADescription, texto) ? texto : ADefault;
}

bool TDialogInputQuery::Show(const QString& ADescription, QString& ANewString)
{
    IBlockUI bloqueio = TBlockUI::New();
    QInputDialog d(kit::FormPrincipal());
    d.setWindowTitle(kit::TituloAplicacao());
    d.setLabelText(ADescription);
    // The caller's string is both the starting text and, on OK, the result; on cancel it stays as
    // it was.
    d.setTextValue(ANewString);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Cancelar"));
    if (d.exec() != QDialog::Accepted)
        return false;
    ANewString = d.textValue();
    return true;
}

namespace {

// Shared by open and save, which differ in mode alone: open demands an existing file, save accepts
// a name that does not exist yet.
QString executaArquivo(const TFilesTypes& tipos, const QString& titulo, QFileDialog::AcceptMode modo)
{
    QFileDialog d(kit::FormPrincipal(), titulo);
    d.setObjectName(QStringLiteral("DialogoArquivo"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(modo);
    d.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d.setProperty("filtro", FiltroDosTipos(tipos));
    // The filter string pairs labels and patterns with bars: XML|*.xml|CSV|*.csv| becomes the two
    // Qt filters XML (*.xml) and CSV (*.csv).
    d.setNameFilters(FiltrosQt(FiltroDosTipos(tipos)));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().first();
}

} // namespace

QString TDialogFileOpen::Show(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    return executaArquivo(AFilesTypes, ATitle, QFileDialog::AcceptOpen);
}

QString TDialogFileSave::Show(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    return executaArquivo(AFilesTypes, ATitle, QFileDialog::AcceptSave);
}

QString TDialogSelectDirectory::Show(const QString& ADescription, const QString& AInitialDirectory,
                                     QFileDialog::Options AOptions)
{
    // A blank or all-space folder falls back to the program's own directory.
    const QString inicio = AInitialDirectory.trimmed().isEmpty() ? QCoreApplication::applicationDirPath() : AInitialDirectory;
    QFileDialog d(kit::FormPrincipal(), ADescription, inicio);
    d.setObjectName(QStringLiteral("DialogoPasta"));
    // setOptions replaces the whole set, so the two fixed flags are joined to the caller's instead
    // of being set before.
    d.setOptions(AOptions | QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    d.setFileMode(QFileDialog::Directory);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().first();
}

bool TDialogs::Confirm(const QString& AContent)
{
    return TDialogModalConfirm::New()->Show(AContent);
}
void TDialogs::Error(const QString& AContent, bool InException)
{
    TDialogModalError::New()->Show(AContent, InException);
}
void TDialogs::Info(const QString& AContent, bool InException)
{
    TDialogModalInfo::New()->Show(AContent, InException);
}
void TDialogs::Warning(const QString& AContent, bool InException)
{
    TDialogModalWarning::New()->Show(AContent, InException);
}
void TDialogs::TimerInfo(const QString& AContent)
{
    // Unlike the modal messages, this returns while its toast is still showing.
    TDialogTimerInfo::New()->Show(AContent);
}
void TDialogs::TimerWarning(const QString& AContent)
{
    TDialogTimerWarning::New()->Show(AContent);
}
bool TDialogs::ConfirmCheck(const QString& AContent)
{
    return TDialogCheckConfirm::New()->Show(AContent);
}
IDialogSelect TDialogs::Select()
{
    return TDialogSelect::New();
}
QString TDialogs::InputBox(const QString& ADescription, const QString& ADefault)
{
    return TDialogInputBox::New()->Show(ADescription, ADefault);
}
bool TDialogs::InputQuery(const QString& ADescription, QString& ANewString)
{
    return TDialogInputQuery::New()->Show(ADescription, ANewString);
}
QString TDialogs::OpenFile(TFileTypes AFileType, const QString& ATitle)
{
    // Braces make a one-entry list, so both overloads take the same path.
    return TDialogFileOpen::New()->Show(TFilesTypes{AFileType}, ATitle);
}
QString TDialogs::OpenFile(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    return TDialogFileOpen::New()->Show(AFilesTypes, ATitle);
}
QString TDialogs::SaveFile(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    return TDialogFileSave::New()->Show(AFilesTypes, ATitle);
}
QString TDialogs::SelectDirectory(const QString& ADescription, const QString& AInitialDirectory, QFileDialog::Options AOptions)
{
    return TDialogSelectDirectory::New()->Show(ADescription, AInitialDirectory, AOptions);
}
