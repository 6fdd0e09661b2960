#pragma once
// The report-layout module: a site may replace the built-in layout of any report by a layout
// kept in RB_RELATORIOS (folder 0, owner and report in upper case, PADRAO 'S'), so that a
// changed layout reaches every workstation without a new program. Looked up right before a
// report prints.
//
// Stored layouts are in this program's form (relatorio/modelo.h). A row in any other form (a
// template of an older program) cannot be read here: the report prints with its built-in layout
// and the session log says so once. A row in our form that fails its checks stops the print
// with a message naming the report.
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::relatorio {
class TRelatorio;
}

class TdmRelatorios : public QObject
{
    Q_OBJECT
public:
    explicit TdmRelatorios(orvek::app::TFDConnection* conexao, QObject* parent = nullptr);

    // The report prints with the stored default of (FORMULARIO, report name), both upper-cased
    // before the look-up, or with its built-in layout when there is none. Of several defaults
    // the one changed last wins.
    void CarregarLayoutPadrao(const QString& FORMULARIO, orvek::relatorio::TRelatorio& RELATORIO);

    // Stores the layout file ARQUIVO of the report-layout folder as the new default of the
    // report, in one transaction (the old defaults lose their mark), then renames the file to
    // "_IMPORTADO_" + ARQUIVO. A missing file does nothing; a file that is not a valid layout of
    // this program is refused with its reason and nothing changes.
    void ImportarArquivoLayout(const QString& FORMULARIO, const QString& ARQUIVO, orvek::relatorio::TRelatorio& RELATORIO);

    // The report-layout folder ("RTM", ending in a separator); replaceable in tests.
    std::function<QString()> pastaRTM;
    // Where the one-time notes go (the session log); replaceable in tests.
    std::function<void(const QString&)> registraAviso;

private:
    orvek::app::TFDConnection* m_conexao;
    QSet<QString> m_avisados;
};

// The current date and time as the layouts' date-time columns keep it (days since 30/12/1899).
double DataHoraComoDias(const QDateTime& momento);
