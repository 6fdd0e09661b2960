#pragma once
// General-purpose class functions: GUIDs, MD5 digests, CSV export of a table,
// safe file names, the meaning of a shell-execution return code.
#include <QDate>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
namespace orvek::app {
class TClientDataSet;
}

// What the CSV export reads of a dataset: its fields in order (name, visible)
// and the text of each row's value. The dataset layer and item models adapt to it.
class FonteCSV
{
public:
    virtual ~FonteCSV();
    virtual int quantidadeCampos() const = 0;
    virtual QString nomeCampo(int campo) const = 0;
    virtual bool campoVisivel(int campo) const = 0;
    virtual int quantidadeRegistros() const = 0;
    // The record the dataset stands on (the header test reads its values).
    virtual int registroAtual() const = 0;
    virtual QString texto(int registro, int campo) const = 0;
};

// An item model as a CSV source: columns are fields (names from the horizontal
// header, Qt::UserRole when set, else Qt::DisplayRole), rows are records, the
// first row is the current record.
class FonteCSVModelo : public FonteCSV
{
public:
    explicit FonteCSVModelo(const QAbstractItemModel* modelo, int registroAtual = 0);
    int quantidadeCampos() const override;
    QString nomeCampo(int campo) const override;
    bool campoVisivel(int campo) const override;
    int quantidadeRegistros() const override;
    int registroAtual() const override;
    QString texto(int registro, int campo) const override;

private:
    const QAbstractItemModel* m_modelo;
    int m_atual;
};

// A client dataset as a CSV source: its fields (visible flag of each field), its
// rows as they are shown (filter and sort applied), the current record. Dates are
// written dd/MM/yyyy and decimals with a comma, as the screens show them.
class FonteCSVDataSet : public FonteCSV
{
public:
    explicit FonteCSVDataSet(const orvek::app::TClientDataSet* dataSet);
    int quantidadeCampos() const override;
    QString nomeCampo(int campo) const override;
    bool campoVisivel(int campo) const override;
    int quantidadeRegistros() const override;
    int registroAtual() const override;
    QString texto(int registro, int campo) const override;

private:
    const orvek::app::TClientDataSet* m_ds;
};

class TZEVAUtil
{
public:
    TZEVAUtil() = delete;

    // "[unit] metodo: erro", each part only when not blank.
    static QString FormatarUnitMetodoErro(const QString& AUnitName, const QString& AMetodo, const QString& AErro);
    // Leading "0" removed ("000" gives an empty text).
    static QString RemoverZerosEsquerda(const QString& ANumeroStr);
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" upper case; without braces on request.
    static QString GerarGUID(bool ARemoverChaves = false);
    // Characters a file name cannot hold (and blanks, tabs, line breaks) become "_".
    static QString NormalizarNomeArquivo(const QString& ANomeArquivo);
    // Empty above 32; else "Código do erro (n): text".
    static QString AnalisarCodigoRetornoShellExecute(int ACodigoRetorno);
    // Date read by the positions of D, M and Y in the format (DDMMYY, YYYYMMDD...);
    // a null date when the text cannot be read.
    static QDate StrToDateTimeFmt(const QString& ADataStr, const QString& AFormato);
    // Bytes as text in the system code page.
    static QString MemoryStreamToString(const QByteArray& MS);
    static QString MemoryStreamToString(QIODevice* MS);
    // MD5 as 32 upper-case hexadecimal digits (empty when the file cannot be read).
    static QString MD5(const QString& AFileName);
    // MD5 of the stream from its current position to its end.
    static QString MD5(QIODevice* AStream);
    // The table as ";"-separated text. With a caption dictionary (keyed by the
    // upper-cased field name) only its fields are written, under their captions;
    // without one, the visible fields under their names.
    static QString DataSetToCSV(const FonteCSV* ADataSet, const QHash<QString, QString>* ADicFieldNamesCaptionRef = nullptr);
    // DataSetToCSV written to a file in UTF-8 (its folder created when missing);
    // nothing for a missing or empty table. False when the file cannot be written.
    static bool ExportarDataSetToCSV(const FonteCSV* ADataSet, const QString& ACaminhoArquivo,
                                     const QHash<QString, QString>* ADicFieldNamesCaptionRef = nullptr);
};
