/*
 * Decides whether the session may publish to the transparency portal and stores a report's PDF as
 * a row of TAB_TRANSP_WEB. PublicaPortalTransparencia either takes a finished file or has the
 * report exported into a temporary folder, then finds or creates the row, loads the file into it
 * and writes it through Grava. Errors inside that sequence are thrown as exceptions and meet in
 * one handler, which cleans up, shows the message and returns false. It does not check the right
 * itself; callers ask PortalTransparenciaLiberado for that.
 */
#include "app/portal.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/linhacomando.h"
#include "app/permissoes.h"
#include "app/shared/ini_programa.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <exception>
#include <optional>

namespace orvek::app {

// This is the interface's only virtual function that is not pure, so it needs a definition even
// though it does nothing of its own.
RelatorioExportavel::~RelatorioExportavel() = default;

QString AutorPDF()
{
    return ini::valorConfiguracao(QStringLiteral("AutorPDF"), QStringLiteral("Norvalis Sistemas"));
}

QString TituloPDF()
{
    return ini::valorConfiguracao(QStringLiteral("TituloPDF"), QStringLiteral("ZEVA"));
}

namespace {

// Only %20 is decoded, so 00%2042 becomes the code 00 42; other percent sequences stay as they
// are.
QString parametroUsuario()
{
    return ParamStr(2).replace(QStringLiteral("%20"), QStringLiteral(" "));
}

// Gives the connection the dataset reads through, so that Grava writes over the same one.
TFDConnection& conexaoDe(TClientDataSet& DataSet)
{
    if (!DataSet.provider() || !DataSet.provider()->connection())
        throw std::runtime_error("A consulta não tem uma conexão com a base de dados.");
    return *DataSet.provider()->connection();
}

// Text that parses as a whole number is bound as an integer, blanks around it ignored: " 1 "
// becomes 1. Anything else is passed on unchanged.
fb::Value valorNumerico(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? fb::Value(n) : fb::Value(texto);
}

} // namespace

void ExportaRelatorioArquivo(RelatorioExportavel& Relatorio, const QString& Dispositivo, const QString& Arquivo, bool GerarPDF)
{
    Relatorio.exporta(Dispositivo, Arquivo, AutorPDF(), TituloPDF());
    if (GerarPDF)
        Relatorio.exporta(QStringLiteral("PDF"), Arquivo, AutorPDF(), TituloPDF());
}

bool PermissaoPortalTransparencia(TFDConnection& Conexao)
{
    const QString permissao = TextoPermissaoUsuario(Conexao, parametroUsuario());
    // Index 19 is the twentieth character. The length test must come first, since a missing user
    // gives an empty text and at() needs a valid index.
    return permissao.size() >= 20 && permissao.at(19) == u'S';
}

bool PortalTransparenciaLiberado(TFDConnection& Conexao)
{
    // Without the test for an empty word, an empty parameter would equal it and open the portal to
    // everyone.
    if (!palavraDesenvolvedor().isEmpty() && parametroUsuario() == palavraDesenvolvedor())
        return true;
    // A database error counts as no permission, so a caller gets false instead of an exception.
    try {
        TFDQuery q(&Conexao);
        q.setSQL(QStringLiteral("SELECT TRANSP_WEB FROM CADCLI"));
        q.open();
        const bool liberado
            = !q.isEmpty() && q.value(QStringLiteral("TRANSP_WEB")).toStringOrEmpty().trimmed() == QLatin1String("S");
        // The user's right is queried only once CADCLI allows publication.
        return liberado && PermissaoPortalTransparencia(Conexao);
    } catch (const std::exception&) {
        return false;
    }
}

bool PublicaPortalTransparencia(const QString& Exercicio, const QString& Entidade, const QString& Grupo, const QString& Item,
                                TClientDataSet& DataSet, RelatorioExportavel* Relatorio, const QString& Arquivo,
                                const QString& Periodo, const QString& Titulo, const QString& CodigoRel,
                                const QString& Subgrupo)
{
    QString arquivo = Arquivo;
    bool produzido = false;
    // The report is printed into a folder of its own: two publications at the same time (two users of one
    // installation) cannot overwrite each other's PDF, and a read-only program folder does not stop it.
    std::optional<QTemporaryDir> pastaTemporaria;
    // The path, the flag and the folder are declared outside the try because the handler still
    // needs them. The folder itself disappears when the function returns.
    try {
        if (arquivo.isEmpty()) {
            pastaTemporaria.emplace();
            if (!pastaTemporaria->isValid())
                throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta temporária do relatório (%1).")
                                             .arg(pastaTemporaria->errorString())
                                             .toStdString());
            // The program's file name keeps its extension, so prog.exe with report code ANEXO1
            // gives prog.exeANEXO1.PDF.
            arquivo = pastaTemporaria->filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + CodigoRel
                                                + QStringLiteral(".PDF"));
            if (Relatorio)
                ExportaRelatorioArquivo(*Relatorio, QStringLiteral("PDF"), arquivo, false);
            // Set only for a file made here. A file passed in by the caller is never deleted,
            // neither on success nor on failure.
            produzido = true;
        }
        // Without the report's file there is nothing to publish: that is a failure the user must see,
        // not a success with nothing stored.
        if (!QFileInfo(arquivo).isFile())
            throw std::runtime_error(QStringLiteral("O arquivo do relatório não foi encontrado: %1")
                                         .arg(QDir::toNativeSeparators(arquivo))
                                         .toStdString());
        {
            // the session's rows only, and a new row in its partition (the dataset layer's rules)
            DataSet.close();
            DataSet.setCommandText(
                QStringLiteral("SELECT * FROM TAB_TRANSP_WEB WHERE EXERCICIO = :EXERCICIO AND ENTIDADE = :ENTIDADE "
                               "AND GRUPO = :GRUPO AND SUBGRUPO = :SUBGRUPO AND CODIGOREL = :CODIGOREL "
                               "AND (PERIODO = :PERIODO OR PERIODO IS NULL)"));
            DataSet.setParam(QStringLiteral("EXERCICIO"), Exercicio);
            DataSet.setParam(QStringLiteral("ENTIDADE"), Entidade.trimmed().isEmpty() ? fb::Value() : valorNumerico(Entidade));
            DataSet.setParam(QStringLiteral("GRUPO"), Grupo);
            DataSet.setParam(QStringLiteral("SUBGRUPO"), Subgrupo);
            DataSet.setParam(QStringLiteral("CODIGOREL"), CodigoRel);
            // An empty period is bound as null, which equals nothing in SQL, so then only rows
            // without a period match.
            DataSet.setParam(QStringLiteral("PERIODO"), Periodo.isEmpty() ? fb::Value() : fb::Value(Periodo));
            DataSet.open();
            if (!DataSet.isEmpty()) {
                DataSet.first();
                DataSet.edit();
            } else {
                DataSet.append();
                DataSet.setValue(QStringLiteral("CODIGO"), 0);
            }
            DataSet.setValue(QStringLiteral("EXERCICIO"), Exercicio);
            DataSet.setValue(QStringLiteral("GRUPO"), Grupo);
            DataSet.setValue(QStringLiteral("SUBGRUPO"), Subgrupo);
            DataSet.setValue(QStringLiteral("RELATORIO"), Titulo);
            DataSet.setValue(QStringLiteral("CODIGOREL"), CodigoRel);
            if (!Item.isEmpty())
                DataSet.setValue(QStringLiteral("ITEM"), Item);
            // Republishing a row without a period under 05 stamps it with 05. A later publication
            // for 06 no longer matches that row and appends a new one.
            if (!Periodo.isEmpty())
                DataSet.setValue(QStringLiteral("PERIODO"), Periodo);
            if (!Entidade.trimmed().isEmpty())
                DataSet.setValue(QStringLiteral("ENTIDADE"), valorNumerico(Entidade));
            // The file must be loaded while the row is in edit or insert state, so this stays
            // between edit or append and post.
            DataSet.loadBlobFromFile(QStringLiteral("PDF"), arquivo);
            // Posting completes the row in the client dataset; whether the publication succeeded
            // depends on the result of Grava below.
            DataSet.post();
            // A refused row is a failed publication, not a success.
            if (const ResultadoGravacao r = Grava(conexaoDe(DataSet), {&DataSet}, {.tolerancia = -1}); !r.ok)
                throw std::runtime_error(r.motivo.toStdString());
        }
        if (produzido && QFile::exists(arquivo))
            QFile::remove(arquivo);
        return true;
    } catch (const std::exception& e) {
        if (produzido && QFile::exists(arquivo))
            QFile::remove(arquivo);
        // The messages thrown above were converted to UTF-8 by toStdString, so accents survive
        // only if they are read back as UTF-8.
        MensagemOK(QStringLiteral("O seguinte erro ocorreu:") + QString::fromUtf8(e.what()), MsgTipo::Personalizado);
        return false;
    }
}

} // namespace orvek::app
