#pragma once
// Exception families the application's exception handler tells apart. Each carries
// the text it shows (or translates).
#include "components/everror.h"

#include <QString>

// A text that should have been a number or a date (month, year, day...).
class ErroConversao : public EEvConvertError {
public:
    using EEvConvertError::EEvConvertError;
};

// A refusal of the dataset layer (field not found, dataset closed, required
// value, key violation...). The handler reads its message through the
// database-message table.
class ErroBancoDados : public EEvError {
public:
    using EEvError::EEvError;
};
