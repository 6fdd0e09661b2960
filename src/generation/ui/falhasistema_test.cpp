// The system's reasons of a failed file operation as the generation form shows them.
#include "generation/ui/falhasistema.h"

#include "support/qstringprintteste.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_falhasistema {

TEST(FalhaSistema, TheCommonFailuresReadInPortuguese)
{
    const QString arquivo = QStringLiteral("Não foi possível gravar o arquivo /tce/CARGA MENSAL (03)/AGENCIA.XML: ");
    const struct
    {
        QString sistema;
        const char* portugues;
    } casos[] = {
        {QString::fromLocal8Bit(std::strerror(EPERM)), "sem permissão para gravar nesta pasta ou neste arquivo"},
        {QString::fromLocal8Bit(std::strerror(EACCES)), "sem permissão para gravar nesta pasta ou neste arquivo"},
        {QString::fromLocal8Bit(std::strerror(ENOSPC)), "não há espaço livre no disco"},
        {QString::fromLocal8Bit(std::strerror(ENOENT)), "a pasta ou o arquivo não existe"},
        {QString::fromLocal8Bit(std::strerror(EBUSY)), "o arquivo está em uso por outro programa"},
        {QStringLiteral("Operation not permitted"), "sem permissão para gravar nesta pasta ou neste arquivo"},
        // a Windows text, without the full stop the sentence around it dropped
        {QStringLiteral("The process cannot access the file because it is being used by another process"),
         "o arquivo está em uso por outro programa"},
        {QStringLiteral("There is not enough space on the disk."), "não há espaço livre no disco"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TraduzFalhaSistema(arquivo + c.sistema), arquivo + QString::fromUtf8(c.portugues))
            << c.sistema.toStdString();
    // what is not a system failure stays as it is
    const QString outro = QStringLiteral("Não foi possível gravar o arquivo X.XML: já existe uma pasta com esse nome");
    EXPECT_EQ(TraduzFalhaSistema(outro), outro);
}

} // namespace teste_falhasistema
