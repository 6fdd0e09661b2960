// Answer of the facade's folder operations: the virtual folder and the register of the file
// service; -1 when not produced, and below 1 means "none" for every caller.
#pragma once

#include <QtGlobal>

struct RecordCadPasta
{
    qint64 IdPasta = -1;
    qint64 IdCad = -1;
};
