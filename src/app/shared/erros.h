#pragma once
// Exception families the application's exception handler tells apart. Each carries
// the text it shows (or translates).
#include "components/everror.h"

#include <QString>

#include <exception>

// A text that should have been a number or a date (month, year, day...).
class ErroConversao : public EEvConvertError
{
public:
    using EEvConvertError::EEvConvertError;
};

// A refusal of the dataset layer (field not found, dataset closed, required
// value, key violation...). The handler reads its message through the
// database-message table.
class ErroBancoDados : public EEvError
{
public:
    using EEvError::EEvError;
};

// Whether a database error says only that a table, column or procedure does not exist
// (an older exercise database). The start-up corrections that do without such an object
// ignore this error alone: a lock conflict, a refused right or a lost connection is no
// missing object and goes on to the caller.
bool ErroObjetoAusente(const std::exception& e);
// Whether a database error is a lock or update conflict or a lost connection: never a
// condition a start-up correction may pass over.
bool ErroConflitoOuConexao(const std::exception& e);
