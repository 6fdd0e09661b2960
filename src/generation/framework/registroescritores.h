#pragma once
// Writers by (layout year, file tag): a year module's writer table, which it
// builds from its value when it is made (each family registers its files with
// the value's parameters). A file whose behaviour is the same in several years
// is written once and registered by each of them.
#include <QHash>
#include <QPair>
#include <QString>

#include <functional>

class TDmArqs;
using TEscritor = std::function<void(TDmArqs&)>;

class TRegistroEscritores
{
public:
    void Registrar(int ano, const QString& tag, TEscritor escritor);
    // The writer of the file, or nullptr when that year has none yet.
    const TEscritor* Buscar(int ano, const QString& tag) const;
    bool Contem(int ano, const QString& tag) const { return Buscar(ano, tag) != nullptr; }
    // Takes the file's writer out (a file the year does not write yet).
    void Remover(int ano, const QString& tag);

private:
    QHash<QPair<int, QString>, TEscritor> m_escritores;
};
