# Precompiled headers of the standard, Qt and GoogleTest headers most units include (the test
# command's build turns them on, -DORVEK_PCH=ON; a user's build and the sanitizer's, which checks
# that each source includes what it uses, parse every header themselves). Parsing them is a third
# to a half of a batch's compile time at the test command's flags; loading the precompiled form
# takes a fraction of that. Two headers serve every target: one for the libraries, built by
# orvek_pch_bibliotecas with the libraries' flags, one for the test executables, built by the
# test support library (tests/support/CMakeLists.txt) with the test units' flags. The compiler
# uses a precompiled header only when the unit's flags agree with those it was built with
# (-Winvalid-pch says when not); otherwise it parses the header list as text, with the same result.
option(ORVEK_PCH "Precompile the common standard, Qt and GoogleTest headers" OFF)

set(ORVEK_PCH_BIBLIOTECAS
  <algorithm> <functional> <memory> <optional> <stdexcept> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
  <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QMap> <QObject> <QRegularExpression>
  <QSet> <QString> <QStringList> <QVariant>)
set(ORVEK_PCH_TESTES ${ORVEK_PCH_BIBLIOTECAS}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QHBoxLayout> <QHeaderView>
  <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton> <QTableView> <QTemporaryDir> <QTest>
  <QTimer> <QVBoxLayout> <QWidget> <gmock/gmock.h> <gtest/gtest.h>)

if(ORVEK_PCH)
  add_library(orvek_pch_bibliotecas OBJECT "${CMAKE_SOURCE_DIR}/cmake/pch/pch.cpp")
  set_target_properties(orvek_pch_bibliotecas PROPERTIES AUTOMOC OFF)
  target_link_libraries(orvek_pch_bibliotecas PRIVATE Qt6::Core)
  if(ORVEK_OTIMIZACAO_BIBLIOTECAS)
    target_compile_options(orvek_pch_bibliotecas PRIVATE
                           $<$<CONFIG:RelWithDebInfo,Release>:${ORVEK_OTIMIZACAO_BIBLIOTECAS}>)
  endif()
  target_precompile_headers(orvek_pch_bibliotecas PRIVATE ${ORVEK_PCH_BIBLIOTECAS})
endif()

# orvek_pch(<target> BIBLIOTECAS|TESTES): the target's units take that precompiled header.
function(orvek_pch target tipo)
  if(NOT ORVEK_PCH)
    return()
  endif()
  if(tipo STREQUAL "BIBLIOTECAS")
    target_precompile_headers(${target} REUSE_FROM orvek_pch_bibliotecas)
  else()
    target_precompile_headers(${target} REUSE_FROM orvek_testsupport)
  endif()
endfunction()
