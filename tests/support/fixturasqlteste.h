#pragma once
// A test's SQL fixture the way the suites load it. A fixture may load a shared base first
// with a line of its own, as isql reads one,
//
//   INPUT 'tests/support/testdata/orcamento/orcamento.sql';
//
// (a path below the source root; the base is read the same way, so it may load another), and
// the rows that differ only by the exercise carry placeholders the loader fills in:
//
//   @ANO@            the exercise                    DATE '@ANO@-03-10'
//   @ANO_ANTERIOR@   the year before it              DATE '@ANO_ANTERIOR@-12-10'
//
// Each file runs as a script of its own (fb::runScript), so an error names the file and its
// line.
#include <QString>

namespace fb {
class Attachment;
}

namespace fbtest {

// The placeholders of `texto` filled in for the exercise `ano`.
QString PreencherAno(QString texto, int ano);

// Runs the fixture `caminho` (an absolute path) for the exercise `ano`.
void AplicarFixtura(fb::Attachment& att, const QString& caminho, int ano);

} // namespace fbtest
