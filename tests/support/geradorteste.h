#pragma once
// For the journal tests (header-only; the libraries do not use it): where the journal's
// numbers generator of a test database stands, read as a run reads it.
#include "generation/escritores/contabil.h"
#include "generation/framework/basegeracaofb.h"
#include "platform/fb/attachment.h"

namespace fbtest {

inline qint64 GeradorSeqSagres(const fb::ConnectParams& params)
{
    fb::Attachment att(params);
    TBaseGeracaoFb base(att);
    return SeqSagresAtualDoGerador(base);
}

} // namespace fbtest
