#pragma once
// An open attachment to a case's fresh exercise database holding the accounting tables the
// generation form reads and the client row of partition 1 (generation/ui/testdata/basecontabil.h).
#include "generation/ui/testdata/basecontabil.h"
#include "platform/fb/attachment.h"
#include "support/bancofbteste.h"

#include <memory>

namespace geracaotest {

inline std::unique_ptr<fb::Attachment> AnexoContabilComCliente(const fbtest::TempDatabase& db)
{
    auto att = std::make_unique<fb::Attachment>(db.params());
    aplicarContabil(*att);
    inserirCliente(*att);
    return att;
}

} // namespace geracaotest
