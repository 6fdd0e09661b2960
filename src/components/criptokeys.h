#pragma once
// Scrambler keys shared with the suite's other modules. They are configuration, kept here
// only as defaults in one place; the shell overrides them from its settings at start-up.
#include <QString>

namespace CriptoKeys {

// Key of every scrambler that reads or writes the suite's user table (SENHA): the default
// key of TEvCriptografa. Must equal the key of the suite's main module.
QString defaultKey();
void setDefaultKey(const QString& key);

// Key of the launcher hand-over records. Must equal the main module's.
QString handOverKey();
void setHandOverKey(const QString& key);

// The built-in values, for the settings screens and for tests that restore them.
QString builtInDefaultKey();
QString builtInHandOverKey();

} // namespace CriptoKeys
