// File kinds the kit's file dialogs offer, with their filter texts ("description|pattern").
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class TFileTypes { ALL, TEXT, IMAGE_ALL, DATA_BASE, EXECUTABLE, DLL, XML, TXT_ZIP, EXCEL, CSV };
using TFilesTypes = QList<TFileTypes>;

// Filter text of one kind.
QString FiltroDoTipo(TFileTypes tipo);
// Filter texts of the kinds in order, each followed by "|".
QString FiltroDosTipos(const TFilesTypes& tipos);
// The same filter as the name filters of a Qt file dialog ("XML (*.xml)", ...).
QStringList FiltrosQt(const QString& filtro);
