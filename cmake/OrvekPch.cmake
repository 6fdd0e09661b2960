# Precompiled headers: most units of this program parse the same Qt (and, in the tests, GoogleTest)
# headers, which cost more than the units themselves. Each library precompiles the Qt headers its
# kind of unit uses (widgets for the ui folders, core for the others); every test executable reuses
# one precompiled header of the test units' common headers. The compiler cache keeps them too
# (CCACHE_SLOPPINESS in the top CMakeLists.txt). -DORVEK_PCH=OFF builds without them.
option(ORVEK_PCH "Precompile the common Qt and GoogleTest headers" ON)

set(ORVEK_PCH_CORE
  <algorithm> <functional> <memory> <optional> <stdexcept> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject>
  <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>)
set(ORVEK_PCH_WIDGETS ${ORVEK_PCH_CORE}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QMessageBox> <QPlainTextEdit> <QPushButton>
  <QTableView> <QVBoxLayout> <QWidget>)
set(ORVEK_PCH_TESTS ${ORVEK_PCH_WIDGETS} <QTemporaryDir> <QTest> <gtest/gtest.h> <gmock/gmock.h>)

# orvek_pch_library(<target> <kind>): kind WIDGETS or CORE.
function(orvek_pch_library target kind)
  if(ORVEK_PCH)
    target_precompile_headers(${target} PRIVATE ${ORVEK_PCH_${kind}})
  endif()
endfunction()

# orvek_pch_test(<target>): the test units' precompiled header, built once (orvek_pch_tests).
function(orvek_pch_test target)
  if(ORVEK_PCH AND TARGET orvek_pch_tests)
    target_precompile_headers(${target} REUSE_FROM orvek_pch_tests)
  endif()
endfunction()
