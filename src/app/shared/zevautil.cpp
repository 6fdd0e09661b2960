#include "app/shared/zevautil.h"

#include "app/dataset/clientdataset.h"
#include "platform/gravacaoarquivo.h"

#include <QAbstractItemModel>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

FonteCSV::~FonteCSV() = default;

FonteCSVModelo::FonteCSVModelo(const QAbstractItemModel* modelo, int registroAtual)
    : m_modelo(modelo), m_atual(registroAtual)
{
}

int FonteCSVModelo::quantidadeCampos() const
{
    return m_modelo ? m_modelo->columnCount() : 0;
}

QString FonteCSVModelo::nomeCampo(int campo) const
{
    const QVariant nome = m_modelo->headerData(campo, Qt::Horizontal, Qt::UserRole);
    if (nome.isValid() && !nome.toString().isEmpty())
        return nome.toString();
    return m_modelo->headerData(campo, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool FonteCSVModelo::campoVisivel(int) const
{
    return true;
}

int FonteCSVModelo::quantidadeRegistros() const
{
    return m_modelo ? m_modelo->rowCount() : 0;
}

int FonteCSVModelo::registroAtual() const
{
    return m_atual;
}

QString FonteCSVModelo::texto(int registro, int campo) const
{
    return m_modelo->data(m_modelo->index(registro, campo), Qt::DisplayRole).toString();
}

FonteCSVDataSet::FonteCSVDataSet(const orvek::app::TClientDataSet* dataSet) : m_ds(dataSet) {}

int FonteCSVDataSet::quantidadeCampos() const
{
    return m_ds && m_ds->active() ? m_ds->fieldCount() : 0;
}

QString FonteCSVDataSet::nomeCampo(int campo) const
{
    return m_ds->field(campo).name;
}

bool FonteCSVDataSet::campoVisivel(int campo) const
{
    return m_ds->field(campo).visible;
}

int FonteCSVDataSet::quantidadeRegistros() const
{
    return m_ds && m_ds->active() ? m_ds->recordCount() : 0;
}

int FonteCSVDataSet::registroAtual() const
{
    return qMax(m_ds->recNo(), 0);
}

QString FonteCSVDataSet::texto(int registro, int campo) const
{
    const fb::Value v = m_ds->valueAt(registro, campo);
    switch (v.kind()) {
    case fb::Value::Kind::Null:
        return QString();
    case fb::Value::Kind::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case fb::Value::Kind::Timestamp:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case fb::Value::Kind::Decimal:
    case fb::Value::Kind::Double:
        return v.toString().replace(u'.', u',');
    case fb::Value::Kind::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

QString TZEVAUtil::FormatarUnitMetodoErro(const QString& AUnitName, const QString& AMetodo, const QString& AErro)
{
    QString r;
    if (!AUnitName.trimmed().isEmpty())
        r += u'[' + AUnitName + QStringLiteral("] ");
    if (!AMetodo.trimmed().isEmpty()) {
        r += AMetodo;
        if (!AErro.trimmed().isEmpty())
            r += QStringLiteral(": ");
    }
    if (!AErro.trimmed().isEmpty())
        r += AErro;
    return r;
}

QString TZEVAUtil::RemoverZerosEsquerda(const QString& ANumeroStr)
{
    qsizetype i = 0;
    while (i < ANumeroStr.size() && ANumeroStr.at(i) == u'0')
        ++i;
    return ANumeroStr.mid(i);
}

QString TZEVAUtil::GerarGUID(bool ARemoverChaves)
{
    return QUuid::createUuid().toString(ARemoverChaves ? QUuid::WithoutBraces : QUuid::WithBraces).toUpper();
}

QString TZEVAUtil::NormalizarNomeArquivo(const QString& ANomeArquivo)
{
    static const QString proibidos = QStringLiteral("\t\n\r \"*+/:<>?\\|");
    QString r = ANomeArquivo;
    for (QChar& c : r)
        if (proibidos.contains(c))
            c = u'_';
    return r.trimmed();
}

QString TZEVAUtil::AnalisarCodigoRetornoShellExecute(int ACodigoRetorno)
{
    if (ACodigoRetorno > 32)
        return QString();
    QString texto;
    switch (ACodigoRetorno) {
    case 0:
        texto = QStringLiteral("Sistema operacional com falta de memória ou recursos");
        break;
    case 2:
        texto = QStringLiteral("Arquivo especificado não foi encontrado");
        break;
    case 3:
        texto = QStringLiteral("Caminho do arquivo/diretório especificado não foi encontrado");
        break;
    case 5:
        texto = QStringLiteral("Windows 95: sistema operacional negou acesso ao arquivo especificado");
        break;
    case 8:
        texto = QStringLiteral("Windows 95: não há memória suficiente para completar operação");
        break;
    case 10:
        texto = QStringLiteral("Versão incorreta do sistema operacional Windows");
        break;
    case 11:
        texto = QStringLiteral("O arquivo .EXE é inválido (não-Win32 .EXE ou .EXE corrompido)");
        break;
    case 12:
        texto = QStringLiteral("Aplicação foi desenvolvida para um sistema operacional diferente");
        break;
    case 13:
        texto = QStringLiteral("Aplicação foi desenvolvida para MS-DOS 4.0");
        break;
    case 15:
        texto = QStringLiteral("Tentativa de carregar um programa \"real-mode\"");
        break;
    case 16:
        texto = QStringLiteral(
            "Tentativa de carregar uma segunda instância da aplicação com segmentos de dados \"non-readonly\"");
        break;
    case 19:
        texto = QStringLiteral("Tentativa de carregar um arquivo de aplicativo compactado");
        break;
    case 20:
        texto = QStringLiteral("Falha em alguma DLL requerida");
        break;
    case 26:
        texto = QStringLiteral("Uma violação de compartilhamento ocorreu");
        break;
    case 27:
        texto = QStringLiteral("A associação do nome do arquivo está incompleta ou inválida");
        break;
    case 28:
        texto = QStringLiteral("The DDE transaction could not be completed because the request timed out");
        break;
    case 29:
        texto = QStringLiteral("The DDE transaction failed");
        break;
    case 30:
        texto
            = QStringLiteral("The DDE transaction could not be completed because other DDE transactions were being processed");
        break;
    case 31:
        texto = QStringLiteral("Nenhuma aplicação associada à extensão no nome do arquivo fornecido");
        break;
    case 32:
        texto = QStringLiteral("Windows 95: DLL especificada não encontrada");
        break;
    default:
        texto = QStringLiteral("não documentado");
        break;
    }
    return QStringLiteral("Código do erro (%1): %2").arg(ACodigoRetorno).arg(texto);
}

QDate TZEVAUtil::StrToDateTimeFmt(const QString& ADataStr, const QString& AFormato)
{
    if (ADataStr.size() != AFormato.size())
        return QDate();
    const QString f = AFormato.toUpper();
    const qsizetype pd = f.indexOf(u'D');
    const qsizetype pm = f.indexOf(u'M');
    const qsizetype py = f.indexOf(u'Y');
    if (pd < 0 || pm < 0 || py < 0)
        return QDate();
    bool okD = false, okM = false, okA = false;
    const QString sd = ADataStr.mid(pd, 2);
    const QString sm = ADataStr.mid(pm, 2);
    const int dia = sd.size() == 2 ? sd.toInt(&okD) : 0;
    const int mes = sm.size() == 2 ? sm.toInt(&okM) : 0;
    int ano = 0;
    if (ADataStr.size() == 6) {
        const QString sa = ADataStr.mid(py, 2);
        ano = sa.size() == 2 ? sa.toInt(&okA) : 0;
        ano += ano < 51 ? 2000 : 1900;
    } else {
        const QString sa = ADataStr.mid(py, 4);
        ano = sa.size() == 4 ? sa.toInt(&okA) : 0;
    }
    if (!okD || !okM || !okA)
        return QDate();
    const QDate d(ano, mes, dia);
    return d.isValid() ? d : QDate();
}

QString TZEVAUtil::MemoryStreamToString(const QByteArray& MS)
{
    return QString::fromLocal8Bit(MS);
}

QString TZEVAUtil::MemoryStreamToString(QIODevice* MS)
{
    if (!MS)
        return QString();
    if (!MS->isOpen())
        MS->open(QIODevice::ReadOnly);
    MS->seek(0);
    return MemoryStreamToString(MS->readAll());
}

QString TZEVAUtil::MD5(const QString& AFileName)
{
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return MD5(&f);
}

QString TZEVAUtil::MD5(QIODevice* AStream)
{
    if (!AStream)
        return QString();
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(AStream);
    return QString::fromLatin1(h.result().toHex().toUpper());
}

namespace {

bool pulaCampo(const FonteCSV* ds, const QHash<QString, QString>* dic, int campo, int registro)
{
    const QString nome = ds->nomeCampo(campo);
    if (dic ? !dic->contains(nome.toUpper()) : !ds->campoVisivel(campo))
        return true;
    if (nome.toLower() == QLatin1String("iconx"))
        return true;
    return ds->texto(registro, campo).startsWith(QLatin1String("<img "));
}

} // namespace

QString TZEVAUtil::DataSetToCSV(const FonteCSV* ds, const QHash<QString, QString>* dic)
{
    if (!ds || ds->quantidadeRegistros() == 0)
        return QString();
    const QLatin1String fimLinha("\r\n");
    QString r;
    const int atual = ds->registroAtual();
    for (int c = 0; c < ds->quantidadeCampos(); ++c) {
        if (pulaCampo(ds, dic, c, atual))
            continue;
        const QString nome = ds->nomeCampo(c);
        r += (dic ? dic->value(nome.toUpper()) : nome).toUpper() + u';';
    }
    r += fimLinha;
    for (int l = 0; l < ds->quantidadeRegistros(); ++l) {
        for (int c = 0; c < ds->quantidadeCampos(); ++c) {
            if (pulaCampo(ds, dic, c, l))
                continue;
            QString v = ds->texto(l, c);
            v.replace(QLatin1String("\r\n"), QLatin1String(" "));
            v.remove(u';');
            r += v + u';';
        }
        r += fimLinha;
    }
    return r;
}

bool TZEVAUtil::ExportarDataSetToCSV(const FonteCSV* ds, const QString& caminho, const QHash<QString, QString>* dic)
{
    if (!ds || ds->quantidadeRegistros() == 0)
        return true;
    const QString texto = DataSetToCSV(ds, dic);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // UTF-8 with its byte-order mark, so spreadsheet programs read the accents.
    return gravacao::GravarArquivo(caminho, QByteArray("\xEF\xBB\xBF") + texto.toUtf8());
}
