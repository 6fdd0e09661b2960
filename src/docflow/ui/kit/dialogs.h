// The program's own dialogs for the file-manager layer and the response handler. Callers use
// TDialogs; each entry builds the dialog object, calls it and returns its answer.
#pragma once

#include "dialogcheck.h"
#include "dialogselect.h"
#include "dialogtimer.h"
#include "dialogtypes.h"

#include <QFileDialog>
#include <QString>

#include <memory>

// Shared by the error, info and warning messages: each New returns this type, so the caller picks
// the kind by class and then sees one interface.
class IDialogModalContract
{
public:
    virtual ~IDialogModalContract() = default;
    // InException is accepted and has no effect.
    virtual void Show(const QString& AContent, bool InException) = 0;
};
using IDialogModal = std::shared_ptr<IDialogModalContract>;

class IDialogModalConfirmContract
{
public:
    virtual ~IDialogModalConfirmContract() = default;
    // Waits for the answer; true if the user chose Sim.
    virtual bool Show(const QString& AContent) = 0;
};
using IDialogModalConfirm = std::shared_ptr<IDialogModalConfirmContract>;

// Modal message boxes: the main form stays blocked while they are open; caption = application
// title. They go through the program's message routines.
class TDialogModalConfirm final : public IDialogModalConfirmContract
{
public:
    static IDialogModalConfirm New() { return std::make_shared<TDialogModalConfirm>(); }
    bool Show(const QString& AContent) override;
};

// Holds the one Show that the three kinds share. A subclass supplies just its message type through
// Tipo, which Show reads while opening the box.
class TDialogModalMessage : public IDialogModalContract
{
public:
    void Show(const QString& AContent, bool InException) override;

protected:
    // Must return a valid MsgTipo value, since Show casts it back without a check.
    virtual int Tipo() const = 0; // MsgTipo
};

class TDialogModalError final : public TDialogModalMessage
{
public:
    static IDialogModal New() { return std::make_shared<TDialogModalError>(); }

protected:
    int Tipo() const override;
};

class TDialogModalInfo final : public TDialogModalMessage
{
public:
    static IDialogModal New() { return std::make_shared<TDialogModalInfo>(); }

protected:
    int Tipo() const override;
};

class TDialogModalWarning final : public TDialogModalMessage
{
public:
    static IDialogModal New() { return std::make_shared<TDialogModalWarning>(); }

protected:
    int Tipo() const override;
};

class IDialogInputBoxContract
{
public:
    virtual ~IDialogInputBoxContract() = default;
    // Returns the typed text on OK and ADefault on cancel, so a cancel cannot be told from
    // accepting the default; use the query when that matters.
    virtual QString Show(const QString& ADescription, const QString& ADefault) = 0;
};
using IDialogInputBox = std::shared_ptr<IDialogInputBoxContract>;

// Does not block the main form itself; the TDialogInputQuery it runs inside does.
class TDialogInputBox final : public IDialogInputBoxContract
{
public:
    static IDialogInputBox New() { return std::make_shared<TDialogInputBox>(); }
    QString Show(const QString& ADescription, const QString& ADefault) override;
};

class IDialogInputQueryContract
{
public:
    virtual ~IDialogInputQueryContract() = default;
    // ANewString goes in as the starting text and is overwritten on OK; false leaves it unchanged.
    // An empty entry confirmed with OK still gives true.
    virtual bool Show(const QString& ADescription, QString& ANewString) = 0;
};
using IDialogInputQuery = std::shared_ptr<IDialogInputQueryContract>;

class TDialogInputQuery final : public IDialogInputQueryContract
{
public:
    static IDialogInputQuery New() { return std::make_shared<TDialogInputQuery>(); }
    bool Show(const QString& ADescription, QString& ANewString) override;
};

class IDialogFilesContract
{
public:
    virtual ~IDialogFilesContract() = default;
    // An empty result means nothing was chosen. The types are offered as filters in list order.
    virtual QString Show(const TFilesTypes& AFilesTypes, const QString& ATitle) = 0;
};
using IDialogFiles = std::shared_ptr<IDialogFilesContract>;

class TDialogFileOpen final : public IDialogFilesContract
{
public:
    static IDialogFiles New() { return std::make_shared<TDialogFileOpen>(); }
    QString Show(const TFilesTypes& AFilesTypes, const QString& ATitle) override;
};

// Returns the chosen path without creating or writing the file, which may not exist yet.
class TDialogFileSave final : public IDialogFilesContract
{
public:
    static IDialogFiles New() { return std::make_shared<TDialogFileSave>(); }
    QString Show(const TFilesTypes& AFilesTypes, const QString& ATitle) override;
};

class IDialogDirectoryContract
{
public:
    virtual ~IDialogDirectoryContract() = default;
    // A blank AInitialDirectory starts in the program's directory. AOptions adds to the fixed
    // choice of Qt's own dialog and folders only.
    virtual QString Show(const QString& ADescription, const QString& AInitialDirectory, QFileDialog::Options AOptions) = 0;
};
using IDialogDirectory = std::shared_ptr<IDialogDirectoryContract>;

class TDialogSelectDirectory final : public IDialogDirectoryContract
{
public:
    static IDialogDirectory New() { return std::make_shared<TDialogSelectDirectory>(); }
    QString Show(const QString& ADescription, const QString& AInitialDirectory, QFileDialog::Options AOptions) override;
};

// Static entry point with no state: a call gets its own dialog object, so no answer carries over
// from one prompt to the next.
class TDialogs
{
public:
    TDialogs() = delete;

    static bool Confirm(const QString& AContent);
    static void Error(const QString& AContent, bool InException = false);
    static void Info(const QString& AContent, bool InException = false);
    static void Warning(const QString& AContent, bool InException = false);
    // Shows a toast and returns without waiting for it to close.
    static void TimerInfo(const QString& AContent);
    static void TimerWarning(const QString& AContent);
    static bool ConfirmCheck(const QString& AContent);
    // Returns an object still to be set up: add columns and a DataSet, then call Show, which
    // throws std::runtime_error if no DataSet was given.
    static IDialogSelect Select();
    static QString InputBox(const QString& ADescription, const QString& ADefault);
    static bool InputQuery(const QString& ADescription, QString& ANewString);
    // Short form for a single type; it wraps the type in a list.
    static QString OpenFile(TFileTypes AFileType, const QString& ATitle);
    static QString OpenFile(const TFilesTypes& AFilesTypes, const QString& ATitle);
    static QString SaveFile(const TFilesTypes& AFilesTypes, const QString& ATitle);
    static QString SelectDirectory(const QString& ADescription, const QString& AInitialDirectory = QString(),
                                   QFileDialog::Options AOptions = {});
};
