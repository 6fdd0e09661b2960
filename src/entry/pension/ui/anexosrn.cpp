/*
 * Ties the PDF attachments of a registration screen to the saving and deleting of its row.
 * adiciona joins each attachment to its edit and buttons, and instalaNaTela hands the save and
 * delete steps to the screen. Files go up in envia before the row is posted, so a refusal or an
 * exception there or in grava takes them back through desfaz, and a successful save closes them
 * with ConcluiGravacao. For a deletion the file ids are collected beforehand and the files removed
 * afterwards.
 */
#include "entry/pension/ui/anexosrn.h"

#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmvisualizaanexo.h"
#include "app/ui/modoformulario.h"
#include "app/ui/visualizadorpdf.h"
#include "docflow/udmintegra.h"
#include "docflow/ui/anexoui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace orvek::entry {

using namespace orvek::app;

AnexosRN::AnexosRN(TFrmCadastroPrev* tela, TClientDataSet& cds, TFDConnection& conn, TdmIntegra* integra)
    : QObject(tela), m_tela(tela), m_cds(cds), m_conn(conn), m_integra(integra)
{
    // the screen's creation starts the file-service integration
    if (m_integra)
        m_integra->Integrar_File_Server();
}

AnexosRN::~AnexosRN() = default;

TAnexoDigital& AnexosRN::adiciona(const TAnexoConfig& config, QLineEdit* nome, QPushButton* escolhe, QPushButton* ver,
                                  std::function<QString()> formaNome)
{
    auto item = std::make_shared<Item>();
    item->anexo = std::make_unique<TAnexoDigital>(m_cds, m_conn, m_integra, config);
    item->nome = nome;
    // The reference outlives this call because the item that owns the attachment is kept in
    // m_itens. The callbacks and the button connections rely on that, so items must not be removed
    // while the screen is in use.
    TAnexoDigital& a = *item->anexo;
    a.exibeMensagem = [](const QString& t) { ExibeMensagem(t, MsgTipo::Informacao); };
    a.escolheArquivo = [this] { return anexoEscolheArquivo ? anexoEscolheArquivo(m_tela) : QString(); };
    // The result is true whether or not the focus moved; the edit may be null or disabled.
    a.focaCampoNome = [nome] {
        if (nome && nome->isEnabled())
            nome->setFocus();
        return true;
    };
    a.textoCampoNome = [nome] { return nome ? nome->text() : QString(); };
    a.formaNome = std::move(formaNome);
    // The viewer is shown only when the file loads, unlike the one below, which is handed the path
    // and shown at once.
    a.mostraPdf = [this](const QString& caminho) {
        TfrmVisualizarArquivo v(m_tela);
        if (v.carrega(caminho))
            v.exec();
    };
    a.mostraAnexo = [this](const QString& caminho) {
        TfrmVisualizarAnexo v(m_tela);
        v.URL = caminho;
        v.exec();
    };
    // the file is chosen while the row is being added or changed
    if (escolhe) {
        escolhe->setProperty("tag", kTagInverso);
        connect(escolhe, &QPushButton::clicked, this, [this, &a] { m_tela->protegido([&a] { a.EscolherArquivo(); }); });
    }
    if (ver)
        connect(ver, &QPushButton::clicked, this, [this, &a] { m_tela->protegido([&a] { a.Visualizar(); }); });
    m_itens.append(item);
    return a;
}

QString AnexosRN::defineIntegracao()
{
    QString sufixo;
    // Only the first attachment determines the integration; the others follow its answer, where a
    // suffix that is not empty means the API is in use. With no attachments the suffix stays
    // empty.
    for (int i = 0; i < m_itens.size(); ++i) {
        if (i == 0)
            sufixo = m_itens.at(i)->anexo->DefineIntegracao();
        else
            m_itens.at(i)->anexo->setAnexosAPI(!sufixo.isEmpty());
    }
    return sufixo;
}

void AnexosRN::mostraIntegracao()
{
    // The title is remembered before the first suffix is added, so a second call builds on the
    // plain title and does not append the suffix twice.
    if (m_legenda.isEmpty())
        m_legenda = m_tela->windowTitle();
    const QString sufixo = defineIntegracao();
    m_tela->setWindowTitle(sufixo.isEmpty() ? m_legenda : m_legenda + QStringLiteral(" ") + sufixo);
}

bool AnexosRN::anexosAPI() const
{
    // The first attachment speaks for all, as defineIntegracao gives the others the same mode.
    return !m_itens.isEmpty() && m_itens.first()->anexo->anexosAPI();
}

void AnexosRN::iniciaEdicao()
{
    for (const auto& i : m_itens)
        i->anexo->IniciaEdicao();
}

bool AnexosRN::envia()
{
    // The columns the dataset requires are checked before anything goes up: a post they refuse
    // afterwards would leave the uploads behind. Same words as the post's own refusal. What the
    // edits hold and have not written yet (a date typed, its edit not left) counts, as for the post.
    if (m_cds.state() == DsState::Insert || m_cds.state() == DsState::Edit)
        m_cds.updateRecord();
    // Only stored fields are tested: a null lookup field is no missing value, since nothing is
    // written from it. Outside insert and edit there is no pending row to check.
    if (m_cds.state() == DsState::Insert || m_cds.state() == DsState::Edit)
        for (const DsField& f : m_cds.fields())
            if (f.required && f.kind == DsFieldKind::Data && m_cds.value(f.name).isNull())
                throw ErroBancoDados(QStringLiteral("Field '%1' must have a value").arg(f.title()));
    qint64 pasta = 0; // the folder is made once per save, by the first attachment that needs it
    try {
        for (const auto& i : m_itens) {
            TAnexoDigital& a = *i->anexo;
            if (!a.temEnvio())
                continue;
            if (a.arquivoEscolhido().trimmed().isEmpty()) {
                ExibeMensagem(QStringLiteral("Arquivo PDF Obrigatório !"), MsgTipo::Informacao);
                if (i->nome && i->nome->isEnabled())
                    i->nome->setFocus();
                // An earlier attachment of this loop may already be up: with two, when the second
                // has no file, the first one's upload is undone before the save is refused.
                desfaz();
                return false;
            }
            a.EnviaArquivo(&pasta);
        }
    } catch (...) {
        // The uploads are undone first and the same exception then goes on to the caller, so the
        // cause is not lost.
        desfaz();
        throw;
    }
    return true;
}

void AnexosRN::desfaz()
{
    for (const auto& i : m_itens)
        i->anexo->DesfazEnvio();
}

bool AnexosRN::grava(const std::function<bool()>& salva)
{
    // salva can fail in two ways, by returning false or by throwing, and both undo the uploads.
    // The attachments are concluded only once it has returned true, since after that the row
    // refers to the files.
    bool ok = false;
    try {
        ok = salva();
    } catch (...) {
        desfaz();
        throw;
    }
    if (!ok) {
        desfaz();
        return false;
    }
    for (const auto& i : m_itens)
        i->anexo->ConcluiGravacao();
    return true;
}

QList<qint64> AnexosRN::idsDoRegistro() const
{
    QList<qint64> ids;
    for (const auto& i : m_itens) {
        const qint64 id = i->anexo->idArquivo();
        // An id of 0 or less stands for no file and is left out, so the list may be shorter than
        // the attachments or empty.
        if (id > 0)
            ids.append(id);
    }
    return ids;
}

void AnexosRN::removeAposExclusao(const QList<qint64>& ids)
{
    if (m_itens.isEmpty())
        return;
    // The ids were read earlier and no longer depend on the current row, so the first attachment
    // can remove the files of all of them.
    for (qint64 id : ids)
        m_itens.first()->anexo->RemoveAposExclusao(id);
}

void AnexosRN::instalaNaTela(std::function<bool()> antesExcluir)
{
    m_tela->gravacao = [this](const std::function<bool()>& salva) { return grava(salva); };
    // antesExcluir is captured by value because it runs long after this function returns. When it
    // refuses, the ids are not read and m_idsExcluidos keeps its earlier content.
    m_tela->antesExcluir = [this, antesExcluir] {
        if (antesExcluir && !antesExcluir())
            return false;
        m_idsExcluidos = idsDoRegistro(); // read before the row leaves the list
        return true;
    };
    // m_idsExcluidos carries the ids from the step before the deletion to this one, when the row
    // can no longer supply them.
    m_tela->aposExcluir = [this] { removeAposExclusao(m_idsExcluidos); };
}

void AnexosRN::setPastaTemporaria(const QString& pasta)
{
    // Reaches only the attachments already added, so it has to be called after adiciona.
    for (const auto& i : m_itens)
        i->anexo->pastaTemporariaBase = pasta;
}

} // namespace orvek::entry
