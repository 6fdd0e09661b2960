// Files, folders and registers of the file service as the file-manager layer exchanges them.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Folder permissions (a set of flags).
enum class TFolderPermission { UPDATE = 0x01, DELETE = 0x02, CREATE = 0x04, OPEN = 0x08, UPLOAD = 0x10 };
using TFolderPermissions = unsigned;
inline constexpr TFolderPermissions todasPermissoesPasta = 0x1F;
inline bool tem(TFolderPermissions s, TFolderPermission p)
{
    return (s & unsigned(p)) != 0;
}
inline TFolderPermissions com(TFolderPermissions s, TFolderPermission p)
{
    return s | unsigned(p);
}

// File permissions of the file-manager window.
enum class TFilePermission { DOWNLOAD = 0x01, UPDATE = 0x02, DELETE = 0x04 };
using TFilePermissions = unsigned;
inline constexpr TFilePermissions todasPermissoesArquivo = 0x07;
inline bool tem(TFilePermissions s, TFilePermission p)
{
    return (s & unsigned(p)) != 0;
}

class TGrArquivo
{
public:
    TGrArquivo() = default;
    // Only Id and Nome (the name as given, without the name rules).
    TGrArquivo(qint64 AId, const QString& ANome) : Id(AId), FNome(ANome) {}

    // Lower case, plain ASCII (accents dropped, anything else "?"), and "_" for
    // blank \ / : , % + -.
    static QString FormatFileName(const QString& AName);

    qint64 Id = 0;
    qint64 IdPasta = 0;
    QString ContentType;
    QString Descricao;
    qint64 Tamanho = 0;
    QString Download = QStringLiteral("S");
    QString Alterar = QStringLiteral("S");
    QString Excluir = QStringLiteral("S");
    QDateTime DataInclusao;
    int Status = 0;
    QString Ocerizar = QStringLiteral("N");
    QString Ocerizado = QStringLiteral("N");
    QString Assinar = QStringLiteral("N");
    bool ValidarDuplicado = true;
    QString Oculto = QStringLiteral("N");
    qint64 Processo = 0;
    int Ordem = 0;
    QString Temporario;
    QDateTime DataExpiracao;
    QString Path;
    QString AssinarVertical = QStringLiteral("S");
    QString EhPades = QStringLiteral("N");

    QString Nome() const { return FNome; }
    // The formatted name, ending in the extension (see FormatFileName).
    void setNome(const QString& valor);
    QString Extension() const { return FExtension; }
    void setExtension(const QString& e) { FExtension = e; }
    // The file's bytes in memory, created on first use.
    QByteArray& Content() { return FContent; }

    QJsonObject toJson() const;
    static TGrArquivo fromJson(const QJsonObject& o);

private:
    QString FNome;
    QString FExtension;
    QByteArray FContent;
};

class TGrPasta
{
public:
    qint64 Id = 0;
    QString Descricao;
    qint64 IdCadastro = 0;
    QString Raiz = QStringLiteral("N");
    QString Alterar = QStringLiteral("S");
    QString Excluir = QStringLiteral("S");
    QString Abrir = QStringLiteral("S");
    QString Criar = QStringLiteral("S");
    QString Upload = QStringLiteral("S");
    int MaxFileSize = 0;
    QDateTime DataInclusao;
    QString Oculto = QStringLiteral("N");

    QJsonObject toJson() const;
    static TGrPasta fromJson(const QJsonObject& o);
};

class TGrCadastro
{
public:
    qint64 Id = 0;
    QString Tabela;
    QString Sistema;
    QString Origem;
    QString DescricaoPasta;
    TGrPasta MainFolder;
    QStringList FatherRegisters;

    TGrCadastro& AddFatherId(const QString& id)
    {
        FatherRegisters.append(id);
        return *this;
    }

    // The register with its main folder under "pasta" and its parents under "pais" when any.
    QJsonObject toJson() const;
    static TGrCadastro fromJson(const QJsonObject& o);
};
