#pragma once
// The program's own deployment settings: file ORVEK9.INI beside the executable, section
// [ORVEK9]. The suite's ZEVA.INI is only read; what belongs to this program (the developer
// word, the suite's database login as this installation uses it, the maker's Windows domain)
// lives here, each with its default in this one place.

#include <QString>

namespace orvek::ini {

inline constexpr char16_t kArquivoConfiguracao[] = u"ORVEK9.INI";
inline constexpr char16_t kSecaoConfiguracao[] = u"ORVEK9";

struct ConfiguracaoPrograma
{
    // Second command-line parameter that switches developer mode on; empty: never.
    QString palavraDesenvolvedor;
    // The suite's database login. An empty password is not sent, so that the Firebird
    // client's own ISC_PASSWORD (and ISC_USER for an empty user) applies.
    QString usuarioBanco;
    QString senhaBanco;
    // The maker's Windows domain: users of that domain get a per-city settings folder.
    QString dominioFabricante;
};

// Path of the settings file (in the folder the resolver takes for the executable's).
QString arquivoConfiguracaoPrograma();
// The settings, read on first use. A missing file gives the defaults.
const ConfiguracaoPrograma& configuracaoPrograma();
// Any key of [ORVEK9] (later settings use this with their default).
QString valorConfiguracao(const QString& chave, const QString& padrao = QString());
// Drops the cached settings (tests, or after the file changed).
void recarregaConfiguracaoPrograma();

} // namespace orvek::ini
