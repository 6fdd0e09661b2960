#pragma once
// Writers by file tag: a year module's writer table, which it builds from its
// value when it is made (each family registers its files with the value's
// parameters). A module holds one layout year, and so does its table. A file
// whose behaviour is the same in several years is written once and registered
// by each of them.
#include "generation/framework/descricaoarquivo.h"

#include <QHash>
#include <QString>

#include <functional>

// A file's writer: the description of the file, made when the file's turn comes
// in the run, before the file is prepared (it may read the run's inputs, the
// year's policy and the database through the services; it starts no file and
// reads no row of the file's queries).
using TEscritor = std::function<TDescricaoArquivo(TServicosEscrita&)>;

class TRegistroEscritores
{
public:
    void Registrar(const QString& tag, TEscritor escritor);
    // A description that is the same for every run.
    void Registrar(const QString& tag, TDescricaoArquivo descricao);
    // The writer of the file, or nullptr when the table has none.
    const TEscritor* Buscar(const QString& tag) const;
    bool Contem(const QString& tag) const { return Buscar(tag) != nullptr; }
    // Takes the file's writer out (a file the year does not write yet).
    void Remover(const QString& tag);

private:
    QHash<QString, TEscritor> m_escritores;
};
