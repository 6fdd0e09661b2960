// Pictures of the file manager: the file kinds (by the index of TDMImagens), the folder and the
// small action icons. Drawn once and kept.
#pragma once

#include <QPixmap>
#include <QString>

namespace fileicons {

QPixmap TipoArquivo(const QString& nomeArquivo, int lado);
QPixmap Pasta(int lado);
QPixmap Editar(int lado);
QPixmap Excluir(int lado);
QPixmap Remover(int lado);
QPixmap Ok(int lado);
QPixmap Voltar(int lado);
QPixmap SoltarArquivos(int largura, int altura);

} // namespace fileicons
