# Precompiled headers: most units of this program parse the same Qt (and, in the tests, GoogleTest)
# headers, which cost about as much as the units themselves. Libraries take the Qt headers their kind
# of unit uses (widgets for the ui folders, core for the others); test executables the test units'
# common headers. The compiler cache keeps them too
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
set(ORVEK_PCH_TESTS ${ORVEK_PCH_WIDGETS} <QTemporaryDir> <gtest/gtest.h>)

# Three precompiled headers serve every target: orvek_pch_core (Qt Core), orvek_pch_widgets (Qt
# Widgets) and orvek_pch_tests (the test units). Each is compiled once, by a target whose compile
# line has only the defines that every target using it has too (the engine refuses a precompiled
# header when a define it was built with is missing or different), and reused by the others.
function(orvek_pch_providers)
  if(NOT ORVEK_PCH)
    return()
  endif()
  set(unit "${CMAKE_SOURCE_DIR}/cmake/pch/pch.cpp")
  add_library(orvek_pch_core OBJECT "${unit}")
  target_link_libraries(orvek_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(orvek_pch_core PRIVATE ${ORVEK_PCH_CORE})
  add_library(orvek_pch_widgets OBJECT "${unit}")
  target_link_libraries(orvek_pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(orvek_pch_widgets PRIVATE ${ORVEK_PCH_WIDGETS})
endfunction()

# orvek_pch_library(<target> <kind>): kind WIDGETS or CORE.
function(orvek_pch_library target kind)
  if(ORVEK_PCH)
    string(TOLOWER "${kind}" k)
    target_precompile_headers(${target} REUSE_FROM orvek_pch_${k})
  endif()
endfunction()

# orvek_pch_test(<target>): the test units' precompiled header (orvek_pch_tests, tests/support).
function(orvek_pch_test target)
  if(ORVEK_PCH AND TARGET orvek_pch_tests)
    target_precompile_headers(${target} REUSE_FROM orvek_pch_tests)
  endif()
endfunction()
