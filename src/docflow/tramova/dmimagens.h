// File kinds of the file service's files: the index of the picture the file-manager frames show
// beside a file name (the pictures themselves belong to the screens).
#pragma once

#include <QString>

class TDMImagens
{
public:
    // Kind of a file name by its extension (case does not matter); 20 for any other or none.
    static int TipoArquivo(const QString& nomeArquivo);
};
