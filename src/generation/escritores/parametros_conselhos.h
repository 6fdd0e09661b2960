#pragma once
// What a layout year sets of the municipal councils' files (TParametrosConselhos): the
// members' field list and whether their PDFs go beside the file (conselhos.h); the
// year's value keeps it (anolayout.h).
#include "app/packet/datapacket.h"

#include <QList>

// What a year's layout takes for the members' file.
struct TParametrosConselhos
{
    // The MEMBRO_CONSELHO_MUNICIPAL fields in file order; empty gives the current
    // layout. The older LayoutMembroConselhoMunicipal(false) ends at the member's PDF
    // name, without the certificate's fields.
    QList<PacketField> layoutMembro;
    // The member's document and certificate go beside the file, named in the record;
    // off, the PDF name is left empty and nothing is exported.
    bool membroComAnexos = true;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("layoutMembro", &TParametrosConselhos::layoutMembro);
        v("membroComAnexos", &TParametrosConselhos::membroComAnexos);
    }

    bool operator==(const TParametrosConselhos&) const = default;
};
