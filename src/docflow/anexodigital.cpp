/*
 * Handles the PDF attached to a dataset record: choosing, saving, showing and removing it. The
 * document lives either in a blob field or in a file service, in which case the record holds the
 * service's id. IniciaEdicao notes the id the record starts with, EscolherArquivo fills the
 * fields, and Salvar uploads, commits and then deletes the file no longer referenced. Callers that
 * commit by themselves use EnviaArquivo, followed by ConcluiGravacao on success or DesfazEnvio on
 * failure. The service is outside the database transaction, so an upload is undone by deleting the
 * file.
 */
#include "anexodigital.h"

#include "docflow/tramova/tramovaerror.h"
#include "docflow/tramova/tramovafilesarquivo.h"
#include "docflow/tramova/tramovafilespasta.h"
#include "docflow/udmintegra.h"

#include "app/basedados.h"
#include "app/dataset/salvar.h"
#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "app/shared/zevautil.h"
#include "platform/gravacaoarquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>

using namespace orvek::app;

namespace {

const QString kSemAnexo = QStringLiteral("Não existe anexo para visualizar!");

void mensagemSimples(const QString& texto)
{
    MensagemOK(texto, MsgTipo::Personalizado);
}

} // namespace

// Reduces a stored name to a single file name: a/b/ata.pdf and C:\docs\ata.pdf both come down to
// ata.pdf before normalisation. An empty name, "..", or one ending in a slash gives an empty
// string, for which the caller needs its own fallback.
QString NomeArquivoSeguro(const QString& nome)
{
    QString n = nome.trimmed();
    // only the last component: a stored name must never point outside our folder
    n = n.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return QString();
    return TZEVAUtil::NormalizarNomeArquivo(n);
}

TAnexoDigital::TAnexoDigital(TClientDataSet& cds, TFDConnection& conn, TdmIntegra* integra, TAnexoConfig config)
    : FCds(cds), FConn(conn), FIntegra(integra), FConfig(std::move(config))
{
}

TAnexoDigital::~TAnexoDigital() = default;

void TAnexoDigital::mostra(const QString& texto) const
{
    if (exibeMensagem)
        exibeMensagem(texto);
    else
        mensagemSimples(texto);
}

// Zero stands for no file in the service, whether the dataset lacks the id field or the field is
// null; callers test for id > 0.
qint64 TAnexoDigital::idArquivo() const
{
    if (FCds.fieldIndex(campoId()) < 0)
        return 0;
    const fb::Value v = FCds.value(campoId());
    return v.isNull() ? 0 : qint64(v.toInt64());
}

// Turns service mode on when the integration reports a non-empty text, and returns that text. The
// flag is cleared first, here and in DM, so a null FIntegra or an empty answer leaves the mode
// off.
QString TAnexoDigital::DefineIntegracao()
{
    FAnexosAPI = false;
    if (DM)
        DM->AnexosAPI = false;
    if (!FIntegra)
        return QString();
    const QString r = FIntegra->DEMONSTRA_INTEGRACAO();
    if (!r.isEmpty()) {
        FAnexosAPI = true;
        if (DM)
            DM->AnexosAPI = true;
    }
    return r;
}

// Call this when editing begins. Salvar and DesfazEnvio rely on FIdAnterior to know which file the
// committed record points at.
void TAnexoDigital::IniciaEdicao()
{
    FAlterouPDF = false;
    FArquivoEscolhido.clear();
    FIdAnterior = idArquivo();
}

bool TAnexoDigital::ConteudoPdf(const QString& caminho)
{
    // Every PDF opens with "%PDF" (and its version).
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(4) == "%PDF";
}

QString TAnexoDigital::MensagemNaoPdf(const QString& caminho)
{
    return QStringLiteral("O arquivo \"%1\" não é um arquivo PDF: o seu conteúdo não começa como o de um PDF.\r"
                          "Escolha o arquivo PDF do documento.")
        .arg(QFileInfo(caminho.trimmed()).fileName());
}

// DM decides when it exists; otherwise the size is read here, and a file exactly at the limit is
// still allowed. A file that cannot be opened raises an exception instead of passing as too large.
bool TAnexoDigital::tamanhoPermitido(const QString& caminho) const
{
    if (DM)
        return DM->TamanhoMaximo(caminho);
    QFile f(caminho.trimmed());
    if (!f.open(QIODevice::ReadOnly))
        throw ErroBancoDados(QStringLiteral("Não foi possível abrir o arquivo \"") + caminho.trimmed()
                             + QStringLiteral("\": ") + f.errorString());
    return f.size() <= TClientDataSet::TamanhoMaximo;
}

// Runs the checks and questions first and writes to the dataset only once a name has been formed,
// so a refusal at any step comes before the fields are changed here.
bool TAnexoDigital::EscolherArquivo()
{
    const QString caminho = escolheArquivo ? escolheArquivo() : QString();
    if (caminho.trimmed().isEmpty())
        return false;
    if (FConfig.limitaTamanho && !tamanhoPermitido(caminho)) {
        mostra(QStringLiteral("Atenção! O tamanho do arquivo é maior do que o permitido!\rRelacionar arquivo até 20 MB"));
        return false;
    }
    // Every attachment is sent to the court under a .PDF name, so it must be a PDF: its first
    // bytes say so, whatever its name or extension.
    if (!ConteudoPdf(caminho.trimmed())) {
        mostra(MensagemNaoPdf(caminho));
        return false;
    }
    if (focaCampoNome && !focaCampoNome())
        return false;
    const QString mostrado = textoCampoNome ? textoCampoNome() : FCds.value(campoNome()).toStringOrEmpty();
    // Asks only when both the text on screen and the stored field hold a name; a blank in either
    // skips the question.
    if (FConfig.perguntaSubstituir && !mostrado.trimmed().isEmpty()
        && !FCds.value(campoNome()).toStringOrEmpty().trimmed().isEmpty()) {
        if (CaixaMensagem(
                QStringLiteral("Atualizar Nome do Arquivo!\rJá existe um nome de arquivo definido! Refazer o processo ?"),
                MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao)
            != MsgResultado::Sim)
            return false;
    }
    if (validaEscolha && !validaEscolha())
        return false;
    const QString nome = formaNome ? formaNome() : QString();
    if (nome.isEmpty())
        return false;

    if (FCds.state() == DsState::Browse)
        FCds.edit();
    FCds.setValue(campoNome(), nome);
    // suffix takes what follows the last dot: ata.v2.pdf gives PDF, and a name without a dot gives
    // an empty type.
    FCds.setValue(campoTipo(), FConfig.tipoPelaExtensao ? QFileInfo(caminho.trimmed()).suffix().toUpper().trimmed()
                                                        : QStringLiteral("PDF"));
    if (aposNome)
        aposNome();
    // In service mode the file is only remembered, and the upload waits for Salvar or
    // EnviaArquivo. Otherwise the content goes into the blob now.
    if (anexosAPI()) {
        mostra(QStringLiteral(
            "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));
    } else {
        FCds.loadBlobFromFile(campoArquivo(), caminho,
                              FConfig.limitaTamanho ? TClientDataSet::TamanhoMaximo : std::numeric_limits<qint64>::max());
    }
    // Set last, so an exception while loading the blob does not leave this file marked as chosen.
    FArquivoEscolhido = caminho.trimmed();
    FAlterouPDF = true;
    if (atualizaTela)
        atualizaTela();
    return true;
}

// Nulls just the name. Salvar sees the blank name and clears the type, the content and, in service
// mode, the id along with it.
void TAnexoDigital::LimparArquivo()
{
    NomeEditado(QString());
    FAlterouPDF = false;
    FArquivoEscolhido.clear();
    if (atualizaTela)
        atualizaTela();
}

void TAnexoDigital::NomeEditado(const QString& texto)
{
    if (FCds.state() == DsState::Browse)
        FCds.edit();
    FCds.setValue(campoNome(), texto.trimmed().isEmpty() ? fb::Value() : fb::Value(texto));
}

// Deletes a file from the service and keeps a standard exception from reaching the caller. Callers
// pass 0 when there is nothing to remove. An empty aviso makes the attempt silent, as when undoing
// an upload; otherwise the user is told what stayed behind.
void TAnexoDigital::removeDoServico(qint64 id, const QString& aviso)
{
    if (id <= 0 || !FIntegra)
        return;
    try {
        FIntegra->ExcluirPdf(id);
    } catch (const std::exception& e) {
        if (aviso.isEmpty())
            return;
        // the record is already committed; the file stays in the service and is only reported
        const QString msg
            = dynamic_cast<const ETramova*>(&e) ? static_cast<const ETramova&>(e).mensagem() : QString::fromUtf8(e.what());
        MostraCaixa(aviso + QStringLiteral("\r") + msg, QStringLiteral("Atenção"), MsgTipo::Aviso);
    }
}

// Suppose an edited record with id 40 gets a new file stored as 57. On success the record holds 57
// and 40 is deleted; if the save fails or throws, the field is set back to 40 and 57 is deleted.
// After a failure the chosen file stays remembered, so a second call uploads it again.
TAnexoDigital::Resultado TAnexoDigital::Salvar()
{
    const bool api = anexosAPI();
    const bool editando = FCds.state() == DsState::Edit;
    qint64 idNovo = 0;
    qint64 idRemover = 0;

    if (FCds.value(campoNome()).toStringOrEmpty().trimmed().isEmpty()) {
        FCds.setValue(campoNome(), fb::Value());
        FCds.setValue(campoTipo(), fb::Value());
        FCds.setValue(campoArquivo(), fb::Value());
        if (api && FIdAnterior > 0) {
            idRemover = FIdAnterior; // removed once the cleared record is committed
            FCds.setValue(campoId(), fb::Value());
        }
    } else if (api && FAlterouPDF) {
        if (FArquivoEscolhido.trimmed().isEmpty()) {
            MostraCaixa(QStringLiteral("Arquivo PDF Obrigatório !"), QStringLiteral("Atenção"), MsgTipo::Aviso);
            if (focaCampoNome)
                focaCampoNome();
            return Resultado::Interrompido;
        }
        std::shared_ptr<TFluxoZEVA> fluxo = FIntegra ? FIntegra->FluxoZEVAObrigatorio() : nullptr;
        if (!fluxo)
            throw ETramova(QStringLiteral("A integração com o servidor de arquivos não foi iniciada."));
        TTramovaFilesPasta pasta;
        pasta.Descricao = FConfig.pasta;
        const RecordCadPasta cad = fluxo->CriarPastaVirtualAnexos(pasta, QStringLiteral("0"), FConfig.pasta, false, QString());
        if (cad.IdPasta < 1)
            throw ETramova(QStringLiteral("API. Erro ao criar pasta arquivos!"));
        TTramovaFilesArquivo arquivo;
        arquivo.setArquivo(FArquivoEscolhido.trimmed());
        arquivo.Pasta = cad.IdPasta;
        arquivo.ContentType = QStringLiteral("application/pdf");
        arquivo.Descricao = fluxo->ConfUrlAPI().toLower().contains(QLatin1String("homologacao"))
                                ? TZEVAUtil::GerarGUID(true)
                                : FCds.value(campoNome()).toStringOrEmpty().trimmed();
        QString msg;
        idNovo = fluxo->UploadArquivo(msg, &arquivo);
        if (idNovo < 1)
            throw ETramova(QStringLiteral("API. Erro ao enviar arquivo!"));
        FCds.setValue(campoId(), idNovo);
        // the old file goes only after the new id is committed
        if (editando && FIdAnterior > 0 && FIdAnterior != idNovo)
            idRemover = FIdAnterior;
    }

    auto desfazEnvio = [&] {
        if (idNovo <= 0)
            return;
        // the record keeps pointing at the file it had; the new upload is not kept
        try {
            // Restoring the id may fail too; that error is swallowed so the upload is still
            // deleted and the first error stays the one reported.
            if (FCds.state() == DsState::Browse)
                FCds.edit();
            FCds.setValue(campoId(), FIdAnterior > 0 ? fb::Value(FIdAnterior) : fb::Value());
            if (FCds.state() != DsState::Browse && !editando)
                FCds.post();
        } catch (...) {
        }
        removeDoServico(idNovo, QString());
    };

    bool ok = false;
    try {
        OpcoesSalvar opcoes;
        opcoes.familia = FamiliaMensagens::ComSucesso;
        ok = SalvaRegistro(FCds, FConn, opcoes, &vErroApply);
    } catch (...) {
        desfazEnvio();
        throw;
    }
    if (!ok) {
        desfazEnvio();
        return Resultado::Falhou;
    }
    removeDoServico(
        idRemover, QStringLiteral("O registro foi gravado, mas o arquivo anterior não foi removido do servidor de arquivos."));
    FAlterouPDF = false;
    FArquivoEscolhido.clear();
    FIdAnterior = idArquivo();
    return Resultado::Gravado;
}

// QTemporaryDir replaces the XXXXXX with random characters and deletes the folder with its content
// when the object is destroyed, so the caller must hold the pointer while the copy is in use. The
// result is null, after a message to the user, when the folder cannot be created.
std::unique_ptr<QTemporaryDir> TAnexoDigital::pastaPrivada() const
{
    const QString base = pastaTemporariaBase.isEmpty() ? QDir::tempPath() : pastaTemporariaBase;
    QDir().mkpath(base);
    auto dir = std::make_unique<QTemporaryDir>(
        QDir(base).filePath(QStringLiteral("PASTA_TEMPORARIA-") + FConfig.pasta + QStringLiteral("-XXXXXX")));
    if (!dir->isValid()) {
        MostraCaixa(QStringLiteral("Não é possível criar o diretório: ") + QDir::toNativeSeparators(base),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return nullptr;
    }
    // only this user may read the copies of the documents
    QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}

void TAnexoDigital::visualizaDoServico(qint64 id)
{
    std::unique_ptr<QTemporaryDir> dir = pastaPrivada();
    if (!dir)
        return;
    QString nome = NomeArquivoSeguro(FCds.value(campoNome()).toStringOrEmpty());
    if (nome.isEmpty())
        nome = QStringLiteral("ANEXO.PDF");
    const QString copia = QDir(dir->path()).filePath(nome);
    bool salvo = false;
    try {
        std::shared_ptr<TFluxoZEVA> fluxo = FIntegra ? FIntegra->FluxoZEVAObrigatorio() : nullptr;
        if (!fluxo)
            throw ETramova(QStringLiteral("A integração com o servidor de arquivos não foi iniciada."));
        const std::optional<QByteArray> bytes = fluxo->DownloadArquivo(id);
        if (!bytes) {
            mostra(QStringLiteral("API. Não retornou o pdf!"));
        } else {
            QString erro;
            if (!gravacao::GravarArquivo(copia, *bytes, &erro))
                throw ETramova(erro);
            salvo = true;
        }
    } catch (const ETramova& e) {
        mostra(QStringLiteral("API. Falha ao recuperar o pdf: \"%1\"!").arg(e.mensagem()));
    } catch (const std::exception& e) {
        mostra(QStringLiteral("API. Falha ao recuperar o pdf: \"%1\"!").arg(QString::fromUtf8(e.what())));
    }
    // The copy is removed as soon as mostraPdf returns, so the viewer must have finished with the
    // file by then.
    if (salvo && copia.contains(QLatin1String(".PDF"), Qt::CaseInsensitive) && mostraPdf)
        mostraPdf(copia);
    QFile::remove(copia);
}

void TAnexoDigital::visualizaDoBanco()
{
    const fb::Value v = FCds.value(campoArquivo());
    const QByteArray bytes = v.isNull() ? QByteArray() : v.toBytes();
    if (bytes.isEmpty()) {
        mostra(FConfig.msgSemAnexo.isEmpty() ? kSemAnexo : FConfig.msgSemAnexo);
        return;
    }
    std::unique_ptr<QTemporaryDir> dir = pastaPrivada();
    if (!dir)
        return;
    // The stored type becomes the extension, so PDF gives a name ending in TEMP.PDF. It goes
    // through NomeArquivoSeguro because a slash in it would change the folder.
    QString tipo = NomeArquivoSeguro(FCds.value(campoTipo()).toStringOrEmpty());
    const QString copia = QDir(dir->path()).filePath(QStringLiteral("ZEVA_ZOVEV_ARQLICDIGITAL_TEMP.") + tipo);
    try {
        FCds.saveBlobToFile(campoArquivo(), copia);
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    if (mostraAnexo)
        mostraAnexo(copia);
    QFile::remove(copia);
}

// A record without a service id is shown from its blob even in service mode, so content kept in
// the record stays viewable.
void TAnexoDigital::Visualizar()
{
    const qint64 id = idArquivo();
    if (anexosAPI() && id > 0)
        visualizaDoServico(id);
    else
        visualizaDoBanco();
}

bool TAnexoDigital::ExcluirRegistro()
{
    // Taken before the deletion, after which the dataset no longer stands on this record.
    const qint64 id = idArquivo();
    if (!ExcluiRegistro(FCds, FConn, FamiliaMensagens::ComSucesso, &vErroApply))
        return false;
    // the stored file goes after the deletion is committed: a refused deletion keeps it
    if (id > 0 && FAnexosAPI)
        removeDoServico(
            id, QStringLiteral("O registro foi excluído, mas o seu arquivo não foi removido do servidor de arquivos."));
    return true;
}

// Uploads for a caller that commits the record itself. pasta carries the folder id between calls:
// 1 or more is reused, while a lower value is replaced by the id obtained here. With a null
// pointer the folder is requested on each call.
qint64 TAnexoDigital::EnviaArquivo(qint64* pasta)
{
    std::shared_ptr<TFluxoZEVA> fluxo = FIntegra ? FIntegra->FluxoZEVAObrigatorio() : nullptr;
    if (!fluxo)
        throw ETramova(QStringLiteral("A integração com o servidor de arquivos não foi iniciada."));
    qint64 idPasta = pasta ? *pasta : 0;
    if (idPasta < 1) {
        TTramovaFilesPasta p;
        p.Descricao = FConfig.pasta;
        const RecordCadPasta cad = fluxo->CriarPastaVirtualAnexos(p, QStringLiteral("0"), FConfig.pasta, false, QString());
        if (cad.IdPasta < 1)
            throw ETramova(QStringLiteral("API. Erro ao criar pasta arquivos!"));
        idPasta = cad.IdPasta;
        if (pasta)
            *pasta = idPasta;
    }
    TTramovaFilesArquivo arquivo;
    arquivo.setArquivo(FArquivoEscolhido.trimmed());
    arquivo.Pasta = idPasta;
    arquivo.ContentType = QStringLiteral("application/pdf");
    arquivo.Descricao = fluxo->ConfUrlAPI().toLower().contains(QLatin1String("homologacao"))
                            ? TZEVAUtil::GerarGUID(true)
                            : FCds.value(campoNome()).toStringOrEmpty().trimmed();
    QString msg;
    const qint64 idNovo = fluxo->UploadArquivo(msg, &arquivo);
    if (idNovo < 1)
        throw ETramova(QStringLiteral("API. Erro ao enviar arquivo!"));
    if (FCds.state() == DsState::Browse)
        FCds.edit();
    FCds.setValue(campoId(), idNovo);
    FIdEnviado = idNovo;
    // With FIdAnterior 40 and idNovo 57 in an edited record this is 40; for an inserted record it
    // is 0, and ConcluiGravacao then removes nothing.
    FIdRemover = FCds.state() == DsState::Edit && FIdAnterior > 0 && FIdAnterior != idNovo ? FIdAnterior : 0;
    return idNovo;
}

// Undoes EnviaArquivo when the caller's save has failed. FIdEnviado goes back to zero, so a second
// call does nothing.
void TAnexoDigital::DesfazEnvio()
{
    if (FIdEnviado <= 0)
        return;
    try {
        if (FCds.state() == DsState::Browse)
            FCds.edit();
        FCds.setValue(campoId(), FIdAnterior > 0 ? fb::Value(FIdAnterior) : fb::Value());
    } catch (...) {
    }
    removeDoServico(FIdEnviado, QString());
    FIdEnviado = 0;
    FIdRemover = 0;
}

// Call this after the commit: it deletes the replaced file, which the record would still need
// after a rollback, and takes the current id as the starting point for the next edit.
void TAnexoDigital::ConcluiGravacao()
{
    removeDoServico(FIdRemover,
                    QStringLiteral("O registro foi gravado, mas o arquivo anterior não foi removido do servidor de arquivos."));
    FIdEnviado = 0;
    FIdRemover = 0;
    FAlterouPDF = false;
    FArquivoEscolhido.clear();
    FIdAnterior = idArquivo();
}

// For callers that delete the record themselves; they must read the id before the deletion, as
// ExcluirRegistro does.
void TAnexoDigital::RemoveAposExclusao(qint64 id)
{
    removeDoServico(id,
                    QStringLiteral("O registro foi excluído, mas o seu arquivo não foi removido do servidor de arquivos."));
}
