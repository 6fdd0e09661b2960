#pragma once
// Writing a whole file so that it is either complete or not changed at all.
//
// The bytes go to a temporary file in the target's folder; the write, the
// flush to disk and the close are each checked, the temporary file's size
// must equal the bytes given, and only then is it renamed over the target
// (an atomic replace on the same file system). On any failure the target keeps
// its old content (or stays absent) and the temporary file is removed, so a
// full disk, a file-size limit or a killed process never leaves a short file
// under the final name. (QSaveFile is not enough here: Qt 6.4's commit()
// answers true after a write that failed with "No space left on device".)
#include <QByteArray>
#include <QString>

namespace gravacao {

// Writes `dados` as the whole content of `caminho`. On failure returns false
// and, when `erro` is given, sets it to
// "Não foi possível gravar o arquivo <caminho>: <the system's reason>".
bool GravarArquivo(const QString& caminho, const QByteArray& dados, QString* erro = nullptr);

// The message of a failed write of `caminho` for `motivo`.
QString MensagemFalhaGravacao(const QString& caminho, const QString& motivo);

} // namespace gravacao
