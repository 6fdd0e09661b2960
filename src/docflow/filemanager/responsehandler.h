// Presents a response on a screen: the message in the dialog of its kind, the control to correct
// brought into view and focused; answers whether the outcome was a success.
#pragma once

#include "response.h"

#include <QString>

#include <memory>

// What a screen offers the handler (implemented by the file-manager window and the forms).
class IResponseOwner
{
public:
    virtual ~IResponseOwner() = default;
    // Name of the data-aware control bound to the field (ignoring case), depth first; empty
    // when none.
    virtual QString componenteDoCampo(const QString& campo) = 0;
    // Opens the tab pages around the named control and focuses it; absent or unfocusable
    // controls are skipped.
    virtual void focaComponente(const QString& nome) = 0;
    // Focuses the editable child with the lowest tab order.
    virtual void focaPrimeiroEditavel() = 0;
};

class IResponseHandlerContract
{
public:
    virtual ~IResponseHandlerContract() = default;
    virtual bool HandleResponse(const IResponse& AResponse) = 0;
};
using IResponseHandler = std::shared_ptr<IResponseHandlerContract>;

class TResponseHandler final : public IResponseHandlerContract
{
public:
    // AOwner may be null (messages only); not owned.
    static IResponseHandler New(IResponseOwner* AOwner);
    explicit TResponseHandler(IResponseOwner* AOwner) : FOwner(AOwner) {}
    ~TResponseHandler() override { FOwner = nullptr; }

    bool HandleResponse(const IResponse& AResponse) override;

private:
    IResponseOwner* FOwner;
};
