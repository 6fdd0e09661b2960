#pragma once
// The members registered and the meetings held in the month by the municipal
// councils (the council screens' tables), each with its PDFs beside the files:
// the member's document and certificate, the meeting's minutes.
#include "generation/framework/dmarqs.h"

// What a year's layout takes for the members' file.
struct TParametrosConselhos {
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

const QList<PacketField>& LayoutMembroConselhoMunicipal(bool comAnexos = true);
const QList<PacketField>& LayoutReuniaoConselhoMunicipal();

// The member's identification as the court reads it: a servant (type "1") by
// the payroll number kept in the CPF column, zero-filled to 10; anyone else by
// the CPF's digits, zero-filled to 11 and punctuated.
QString IdentificacaoMembroConselho(const QString& tipo, const QString& cpf);

TEscritorTabela EscritorMembroConselhoMunicipal(const TDmArqs& modulo, const TParametrosConselhos& parametros = {});
TEscritorTabela EscritorReuniaoConselhoMunicipal(const TDmArqs& modulo);

void RegistrarEscritoresConselhos(TRegistroEscritores& registro, int ano, const TParametrosConselhos& parametros = {});
