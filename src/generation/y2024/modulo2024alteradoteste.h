#pragma once
// For the tests of the 2024 layout (header-only; the library does not use it):
// the 2024 module over the 2024 value with one change, so that a test shows what
// a part of the value does by setting it back to 2025's
// (`Modulo2024Alterado::mudanca = [](TAnoLayout& v) { ... }`), and the bytes of
// a kept file.
#include "generation/y2024/dmarqs2024.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

namespace teste2024 {

// The 2024 module with one part of its value changed (a switch set back to 2025's).
class Modulo2024Alterado : public TDmArqs {
public:
    static inline std::function<void(TAnoLayout&)> mudanca;

    explicit Modulo2024Alterado(const TAmbienteGeracao& ambiente)
        : TDmArqs(valor().politica, valor().despacho, ambiente)
    {
        RegistrarAnoLayout(*ambiente.registro, valor());
    }
    static TAnoLayout valor()
    {
        TAnoLayout v = TDmArqs_2024::Ano();
        if (mudanca)
            mudanca(v);
        return v;
    }
};

// The bytes of a file (empty when missing).
inline QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace teste2024
