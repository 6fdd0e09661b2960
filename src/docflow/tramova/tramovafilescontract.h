// The document-flow file service: registers, virtual folders, folder relations and files.
#pragma once

#include "tramovafilesarquivo.h"
#include "tramovafilescadastro.h"
#include "tramovafilespasta.h"

#include <QByteArray>
#include <QString>

#include <memory>

class ITramovaFilesContract
{
public:
    virtual ~ITramovaFilesContract() = default;

    virtual bool SubstituirArquivo(const TTramovaFilesArquivo& AArquivo) = 0;
    virtual bool AlterarCadastro(const TTramovaFilesCadastro& ACadastro) = 0;
    // The stored file's bytes (empty when the service sent an empty file); raises on error status.
    virtual QByteArray Download(qint64 AIdArquivo) = 0;
    virtual QByteArray DownloadPades(qint64 AIdArquivo) = 0;
    virtual qint64 CriarCadastro(const TTramovaFilesCadastro& ACadastro) = 0;
    virtual bool RelacionarPastas(const QString& APastaPai, const QString& APastaFilha) = 0;
    virtual qint64 CriarPastaNaRaiz(const TTramovaFilesPasta& APasta) = 0;
    virtual qint64 CriarPasta(const TTramovaFilesPasta& APasta, qint64 APastaPai) = 0;
    virtual qint64 EnviarArquivo(const TTramovaFilesArquivo& AArquivo) = 0;
    virtual qint64 BuscarCadastro(const TTramovaFilesCadastro& ACadastro) = 0;
    virtual qint64 GetPastaRaiz(qint64 AIdCadastro) = 0;
    virtual qint64 GetPastaPorDescricao(const QString& ADescricao, qint64 AIdCadastro) = 0;
    virtual void AssinarArquivo(const QByteArray& ACertificado, const QString& ASenha, qint64 AIdArquivo) = 0;
    virtual void SolicitarAssinatura(qint64 AIdArquivo) = 0;
    virtual void OcultarArquivo(qint64 AIdArquivo) = 0;
    virtual void MoverArquivo(qint64 AIdArquivo, qint64 AIdPasta) = 0;
    virtual void ExcluirArquivo(qint64 AIdArquivo) = 0;
    virtual void ExcluirPasta(qint64 AIdPasta) = 0;
    virtual void ExcluirCadastro(qint64 AIdCadastro) = 0;
    virtual void ExcluirRelacionamento(qint64 APastaPai, qint64 APastaFilha) = 0;
};

using ITramovaFiles = std::shared_ptr<ITramovaFilesContract>;
