/*
 * Reads the program's settings from its INI file. configuracaoPrograma fills a process-wide cache
 * on first use and answers from it until recarregaConfiguracaoPrograma drops it, while
 * valorConfiguracao goes to the file on each call.
 */
#include "app/shared/ini_programa.h"

#include "app/shared/ini.h"
#include "app/shared/pastas.h"

#include <optional>

namespace orvek::ini {

namespace {

std::optional<ConfiguracaoPrograma>& cache()
{
    static std::optional<ConfiguracaoPrograma> c;
    return c;
}

IniFile carrega()
{
    IniFile ini(arquivoConfiguracaoPrograma());
    // The result is ignored: a file that cannot be read leaves no lines, so lookups fall back to
    // their defaults.
    ini.load();
    return ini;
}

} // namespace

QString arquivoConfiguracaoPrograma()
{
    return pastas::arquivoNaPasta(pastas::ambiente().pastaExecutavel, QString::fromUtf16(kArquivoConfiguracao));
}

// The returned reference points into the cache and must not be kept across
// recarregaConfiguracaoPrograma, which destroys the object.
const ConfiguracaoPrograma& configuracaoPrograma()
{
    auto& c = cache();
    if (!c) {
        const IniFile ini = carrega();
        const QString s = QString::fromUtf16(kSecaoConfiguracao);
        ConfiguracaoPrograma cfg;
        cfg.palavraDesenvolvedor = ini.readString(s, QStringLiteral("PalavraDesenvolvedor"));
        cfg.usuarioBanco = ini.readString(s, QStringLiteral("Usuario_Banco"));
        cfg.senhaBanco = ini.readString(s, QStringLiteral("Senha_Banco"));
        cfg.dominioFabricante = ini.readString(s, QStringLiteral("DominioFabricante"));
        c = cfg;
    }
    return *c;
}

QString valorConfiguracao(const QString& chave, const QString& padrao)
{
    return carrega().readString(QString::fromUtf16(kSecaoConfiguracao), chave, padrao);
}

void recarregaConfiguracaoPrograma()
{
    cache().reset();
}

} // namespace orvek::ini
