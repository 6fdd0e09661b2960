// Rows and callbacks the file-manager operations work with. The upload rows are frames of the
// file-manager window; this is what the operations need of them.
#pragma once

#include "models.h"
#include "response.h"

#include <functional>

class IFrameFileUpload
{
public:
    virtual ~IFrameFileUpload() = default;
    // The file this row uploads (owned by the row).
    virtual TGrArquivo& File() = 0;
    // The name shown on the row.
    virtual QString NomeExibido() const = 0;
    // Sending starts (the row hides its remove and edit icons) and ends.
    virtual void StartUpload() = 0;
    virtual void EndUpload(bool ASucesso) = 0;
    virtual void SetErro(const QString& AMensagem) = 0;
    virtual bool Comprimido() const = 0;
    virtual void SetComprimido(bool AValor) = 0;
    virtual void SetTamanho(const QString& ATexto) = 0;
    // The row's delete callback: takes it off the list (and frees it).
    virtual void Remover() = 0;
};

using TUploadCallBack = std::function<void(const IResponse&, IFrameFileUpload*)>;
using TResponseCallBack = std::function<void(const IResponse&)>;
using TBooleanCallBack = std::function<void(bool)>;
