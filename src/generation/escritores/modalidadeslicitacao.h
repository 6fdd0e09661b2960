#pragma once
// The court's bidding-modality codes by the modality text of the accounting
// product, in one table. The bid files and the contract file each match a text
// against it by their own rule (see CodigoModalidade and ModalidadeContrato).
#include <QString>

#include <initializer_list>

struct TModalidadeLicitacao
{
    const char* codigo;
    // The modality's text as stored; `inicio` the beginning the bid files take
    // it by where they match a beginning (the text itself unless shorter).
    const char* texto;
    const char* inicio;
};

inline constexpr TModalidadeLicitacao ModalidadesLicitacao[] = {
    {"01", "MAT / SERV - CONVITE", "MAT / SERV - CONVITE"},
    {"02", "OBRA CONVITE", "OBRA CONVITE"},
    {"03", "MAT / SERV - TOMADA", "MAT / SERV - TOMADA"},
    {"04", "OBRA TOMADA", "OBRA TOMADA"},
    {"05", "MAT / SERV - CONCORRENCIA", "MAT / SERV - CONCORRENCIA"},
    {"06", "OBRA CONCORRENCIA", "OBRA CONCORRENCIA"},
    {"07", "LEILÃO", "LEIL"},
    {"08", "DISPENSA", "DISPENSA"},
    {"09", "INEXIGIBILIDADE", "INEX"},
    {"12", "PREGÃO PRESENCIAL", "PREGÃO PRESENCIAL"},
    {"13", "PREGÃO ELETRÔNICO", "PREGÃO ELETRÔNICO"},
};

// The first of `codigos` whose text (or, with `peloInicio`, its beginning)
// `valor` begins with, or contains when `contido`; empty when none.
inline QString CodigoModalidadePor(const QString& valor, std::initializer_list<const char*> codigos, bool contido,
                                   bool peloInicio)
{
    for (const char* c : codigos)
        for (const TModalidadeLicitacao& m : ModalidadesLicitacao)
            if (QLatin1String(m.codigo) == QLatin1String(c)) {
                const QString t = QString::fromUtf8(peloInicio ? m.inicio : m.texto);
                if (contido ? valor.contains(t) : valor.startsWith(t))
                    return QString::fromLatin1(m.codigo);
            }
    return QString();
}
