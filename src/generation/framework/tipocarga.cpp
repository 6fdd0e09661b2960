#include "generation/framework/tipocarga.h"

namespace TiposCarga {

const QList<TTipoCarga>& Todos()
{
    // Built on the first call and constant afterwards, so the pointers Buscar hands out stay valid
    // and callers must not delete them.
    static const QList<TTipoCarga> tipos = {
        {PecasPlanejamento, QStringLiteral("Pla-"), {}, {}},
        {CargaInicial, QStringLiteral("Ini-"), {}, {}},
        {CargaMensal, QStringLiteral("Mes-"), {}, {}},
        {DecretoLegislativo, QStringLiteral("Dec-"), QStringLiteral("99"), QStringLiteral("24")},
        {EspecialGoverno, QStringLiteral("Gov-"), QStringLiteral("99"), QStringLiteral("20")},
        {EspecialPpa, QStringLiteral("Ppa-"), QStringLiteral("99"), QStringLiteral("21")},
        {EspecialLdo, QStringLiteral("Ldo-"), QStringLiteral("99"), QStringLiteral("22")},
        {EspecialLoa, QStringLiteral("Loa-"), QStringLiteral("99"), QStringLiteral("23")},
        {EnvioImediato, QStringLiteral("Ime-"), {}, {}},
        {ContratoConvenio, QStringLiteral("Con-"), {}, {}},
        {Patrimonio, QStringLiteral("Pat-"), {}, {}},
        {Encerramento, QStringLiteral("Enc-"), {}, {}},
    };
    return tipos;
}

const TTipoCarga* Buscar(const QString& texto)
{
    // Bound by reference: a copy would leave the returned pointer dangling. The match is exact,
    // accents and case included, so "Carga Mensal" finds nothing.
    for (const TTipoCarga& t : Todos())
        if (t.texto == texto)
            return &t;
    return nullptr;
}

QString Prefixo(const QString& texto)
{
    const TTipoCarga* t = Buscar(texto);
    return t ? t->prefixo : QString();
}

} // namespace TiposCarga
