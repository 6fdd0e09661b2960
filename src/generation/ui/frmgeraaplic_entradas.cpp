// The generation form's inputs: the first show, the load type and its files,
// the month, entity, send date and output folder, the SQL mode, and the keys
// and closing of the window.
#include "generation/ui/frmgeraaplic.h"

#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "components/ui/edateed.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmlicittemp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

using namespace PartidaGeracao;

// ---------------------------------------------------------------- show and inputs

QString TFrmGeraAplic::arquivoIni() const
{
    if (!m_ctx.arquivoIni.isEmpty())
        return m_ctx.arquivoIni;
    // The context's path wins. The file name is appended with no separator of its own, so the
    // directory text has to end in one.
    return orvek::pastas::RetornaDiretorio(QStringLiteral("D")) + NomeArquivoParametros;
}

QString TFrmGeraAplic::pastaExecutavel() const
{
    if (!m_ctx.pastaExecutavel.isEmpty())
        return m_ctx.pastaExecutavel;
    // The slash is part of the answer because callers append a bare file name, as FormShow does
    // with LOG_ERROS.XML.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// Each entry starts with the code padded to four digits, code 1 giving "0001 - ", because
// codigoEntidade reads the code back from those four characters. A null INCORPORADO counts as not
// incorporated.
void TFrmGeraAplic::carregarEntidades()
{
    Cbent->clear();
    // the session's municipality's entities: another partition's of the same code would run as this one's
    const TResultadoConsulta r
        = base().Consultar(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE COALESCE(INCORPORADO, 'N') <> 'S' ")
                           + (m_ctx.filtraDB ? m_ctx.filtraDB(QStringLiteral("TABEMPRESA"), QStringLiteral("AND")) : QString())
                           + QStringLiteral(" ORDER BY NOME"));
    for (const auto& l : r.linhas)
        Cbent->addItem(
            QStringLiteral("%1 - %2").arg(l.at(0).toLongLong(), 4, 10, QLatin1Char('0')).arg(TextoDoValor(l.at(1)).trimmed()));
    Cbent->setCurrentIndex(Cbent->count() > 0 ? 0 : -1);
}

void TFrmGeraAplic::FormShow()
{
    // Set before anything else, so that a show event arriving while this runs does not start it
    // again.
    m_formShowFeito = true;
    esconderAbaErros();
    PageGeral->setTabVisible(PageGeral->indexOf(TabSQL), m_modoSql);
    PageGeral->setCurrentWidget(TabGeracao);
    carregarEntidades();
    QFile::remove(pastaExecutavel() + QStringLiteral("LOG_ERROS.XML"));
    const TEscolhas e = LerEscolhas(arquivoIni());
    EdtLocal->setText(e.caminho);
    {
        // The combo's signals are held back until the month and entity are restored too;
        // ComboTIPOChange is then called by hand below. A stored position outside the list becomes
        // -1, no choice.
        QSignalBlocker b(ComboTIPO);
        ComboTIPO->setCurrentIndex(e.tipoArquivo >= 0 && e.tipoArquivo < ComboTIPO->count() ? e.tipoArquivo : -1);
    }
    EdDtTemp->setDateText(e.dataTempestivo);
    CbMes->setCurrentIndex(e.referencia >= 0 && e.referencia < CbMes->count() ? e.referencia : -1);
    Cbent->setCurrentIndex(e.entidade >= 0 && e.entidade < Cbent->count() ? e.entidade : -1);
    setProperty("DATAMOVDIARIO", e.dataMovDiario);
    // Handed to the run by executarGeracao as the initial load's cut-off setting.
    m_dataMovDiario = e.dataMovDiario;
    CheckBoxXMLClick();
    // Has to follow the restored month: a monthly type keeps it, or takes the first month when
    // there is none, and any other type clears it. It also rebuilds the file list.
    ComboTIPOChange();
    ComboTIPO->setFocus();
}

void TFrmGeraAplic::ComboTIPOChange()
{
    const QString tipo = ComboTIPO->currentText();
    LbComboOpcoes->hide();
    ComboOpcoes->hide();
    if (TipoMensal(tipo)) {
        CbMes->setEnabled(true);
        if (CbMes->currentIndex() < 0)
            CbMes->setCurrentIndex(0);
    } else {
        CbMes->setCurrentIndex(-1);
        CbMes->setEnabled(false);
    }
    const bool imediato = tipo == TiposCarga::EnvioImediato;
    EdDtTemp->setVisible(imediato);
    LbMesRef->setText(imediato ? QStringLiteral("Data de Referência") : QStringLiteral("Mês de Referência"));
    LbEnvioTCE->clear();
    BtnLicitacao->setEnabled(imediato);
    LbComboOpcoes->setVisible(imediato);
    ComboOpcoes->setVisible(imediato);
    CheckDtEdital->setVisible(imediato);
    // Only hidden here. BtnLicitacaoClick shows it again once a bid's send date is picked.
    if (!imediato)
        LbJaProc->hide();
    SqlArquivosDoTipo();
}

void TFrmGeraAplic::SqlArquivosDoTipo()
{
    const QString tipo = ComboTIPO->currentText();
    QString exercicio = Ano;
    // The exercise is read afresh: the lists are its layout year's.
    try {
        // If this read fails, the list is still built, with the year the form already holds.
        exercicio = LerParametrosCliente({m_ctx.base, m_ctx.filtraDB}).mexer;
    } catch (const std::exception&) {
    }
    lstOpcoes->clear();
    for (const QString& nome : ArquivosDoTipo(tipo, exercicio)) {
        auto* item = new QListWidgetItem(nome, lstOpcoes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The new items are all unticked, so inverting them leaves every file ticked.
    CheckBoxXMLClick();
}

// Inverts each tick instead of setting them all alike: with A ticked and B not, A ends unticked
// and B ticked.
void TFrmGeraAplic::CheckBoxXMLClick()
{
    for (int i = 0; i < lstOpcoes->count(); ++i) {
        QListWidgetItem* it = lstOpcoes->item(i);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TFrmGeraAplic::ComboOpcoesChange()
{
    bool todos = false;
    const QStringList marcar = ArquivosDoPreset(ComboOpcoes->currentText(), &todos);
    for (int i = 0; i < lstOpcoes->count(); ++i) {
        QListWidgetItem* it = lstOpcoes->item(i);
        it->setCheckState(todos || marcar.contains(it->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFrmGeraAplic::CkTodasClick()
{
    for (QCheckBox* c : CkSit)
        c->setChecked(CkTodas->isChecked());
}

void TFrmGeraAplic::BtnAbreClick()
{
    const QString inicio = EdtLocal->text();
    QString escolhida;
    if (escolherPasta)
        escolhida = escolherPasta(inicio);
    else
        escolhida = QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione onde o Arquivo será Gerado"), inicio);
    // An empty answer means the choice was cancelled, and the folder in the box stays.
    if (escolhida.isEmpty())
        return;
    // Converted first, so the test for a final separator looks for the right character. "C:\X"
    // becomes "C:\X\", while "C:\" is left alone.
    escolhida = QDir::toNativeSeparators(escolhida);
    if (!escolhida.endsWith(Separador()))
        escolhida += Separador();
    EdtLocal->setText(escolhida);
}

QString TFrmGeraAplic::codigoEntidade() const
{
    // "0001 - NOME" gives "0001"; with nothing selected the text is empty, which verificar
    // refuses.
    return Cbent->currentIndex() < 0 ? QString() : Cbent->currentText().left(4);
}

QString TFrmGeraAplic::itemMes() const
{
    return CbMes->currentIndex() < 0 ? QString() : CbMes->currentText();
}

// LbJaProc serves as the flag that a bid was picked; while it is hidden the label keeps its text
// and nothing is queried. isHidden looks at the label's own state, so a covered tab does not
// matter.
void TFrmGeraAplic::atualizarSituacaoEnvio()
{
    // "SIM" when the bids of the send date are all marked sent, read from the database each time.
    if (LbJaProc->isHidden() || EdDtTemp->DateEmpty() || codigoEntidade().isEmpty())
        return;
    const QString dataTemp = EdDtTemp->DateText();
    if (dataTemp.left(2).trimmed().isEmpty())
        return;
    // The label is also state: BtnConfirmaClick compares its text with "SIM" before an immediate
    // send.
    LbEnvioTCE->setText(SituacaoEnvio({&base(), m_ctx.filtraDB}, codigoEntidade(), DataParaSql(dataTemp)));
}

// A null date and an empty one differ here. Null means the choice was abandoned and changes
// nothing; empty means it was accepted without a date, so the date stays but the situation panel
// still opens.
void TFrmGeraAplic::BtnLicitacaoClick()
{
    QString dataEnvio;
    if (escolherLicitacao) {
        dataEnvio = escolherLicitacao();
    } else {
        // how bid numbers are formed and the client's entity, from the client row
        bool manual = false;
        qint64 empresaCliente = 0;
        const TResultadoConsulta r = base().Consultar(
            QStringLiteral("SELECT FIRST 1 ZOVEV_NUMLIC, EMPRESA FROM CADCLI WHERE 1 = 1 ")
            + (m_ctx.filtraDB ? m_ctx.filtraDB(QStringLiteral("CADCLI"), QStringLiteral("AND")) : QString()));
        // Without a client row, manual stays false and the client entity 0.
        if (!r.linhas.isEmpty()) {
            manual = TextoDoValor(r.linhas.first().at(0)).trimmed() == QLatin1String("M");
            empresaCliente = r.linhas.first().at(1).toLongLong();
        }
        TFrmLicitTemp picker(base(), m_ctx.filtraDB, QString::number(codigoEntidade().toInt()), this, manual, empresaCliente);
        if (picker.exec() != QDialog::Accepted)
            return;
        dataEnvio = picker.dataEnvioAtual();
        // Keeps an accepted choice from being taken for an abandoned one by the null test below.
        if (dataEnvio.isNull())
            dataEnvio = QStringLiteral("");
    }
    if (dataEnvio.isNull())
        return; // "Fechar": nothing changes here
    if (!dataEnvio.trimmed().isEmpty() && dataEnvio != EdDtTemp->zeroText()) {
        EdDtTemp->setDateText(dataEnvio);
        // Shown before the call below, which returns at once while this label is hidden.
        LbJaProc->show();
        atualizarSituacaoEnvio();
    }
    EdDtTemp->setFocus();
    pnSituacao_Licitacao->show();
    pnSituacao_Licitacao->raise();
    CkTodas->setChecked(true);
    // setChecked emits no clicked signal, and no signal at all if the box was already ticked, so
    // the situation boxes are set by a direct call.
    CkTodasClick();
}

void TFrmGeraAplic::GravarParametros()
{
    const QString tipo = ComboTIPO->currentText();
    // Only the sub-folder for now; executarGeracao later puts the run's full path here.
    Pasta = SubpastaExecucao(tipo, itemMes());
    TEscolhas e;
    e.caminho = EdtLocal->text();
    e.tipoArquivo = ComboTIPO->currentIndex();
    e.dataTempestivo = EdDtTemp->DateEmpty() ? QString() : EdDtTemp->DateText();
    e.referencia = CbMes->currentIndex();
    e.entidade = Cbent->currentIndex();
    QString erro;
    // Takes the folder now in the box and the one verificar last accepted for checking; they can
    // differ when the window closes after an edit.
    if (!GravarEscolhas(arquivoIni(), e, PastaExecucao(EdtLocal->text(), tipo, itemMes()),
                        PastaExecucao(Caminho, tipo, itemMes()), &erro))
        // The run or the closing goes on; the user learns that the choices will not come back.
        MostraCaixa(QStringLiteral("Não foi possível gravar as escolhas da geração em %1.\r\r%2")
                        .arg(QDir::toNativeSeparators(arquivoIni()), erro),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
}

void TFrmGeraAplic::AtivarModoSql()
{
    QString dados = m_ctx.pastaDados;
    if (dados.isEmpty()) {
        try {
            dados = orvek::pastas::RetornaDiretorio(QStringLiteral("D"));
        } catch (...) {
        }
    }
    const QStringList partes = QString(dados).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'));
    // Parts count from 1, and a missing one gives empty text. "C:\a\b\12345XYZ\abc2026" has
    // "12345XYZ" as part 4 and "abc2026" as part 5, so the folder ends in "XYZ\2026\".
    const auto parte = [&](int n) { return n - 1 < partes.size() ? partes.at(n - 1) : QString(); };
    const QString sep = Separador();
#ifdef Q_OS_WIN
    QString pasta = QStringLiteral("C:\\TEMP\\MT - APLIC\\");
#else
    QString pasta = QDir::tempPath() + QStringLiteral("/MT - APLIC/");
#endif
    // Every missing level is made, the temporary folder's "MT - APLIC" too: on a machine where
    // it never existed the run would otherwise fail at its first file.
    pasta += parte(4).mid(5, 200) + sep;
    pasta += parte(5).mid(3, 4) + sep;
    QDir().mkpath(pasta);
    EdtLocal->setText(pasta);
    m_modoSql = true;
    PageGeral->setTabVisible(PageGeral->indexOf(TabSQL), true);
}

void TFrmGeraAplic::BtnFecharClick()
{
    BtnFechar->setEnabled(true);
    BtnConfirma->setEnabled(!m_emExecucao);
    // The button's text tells the two uses apart: during a run it reads "Cancelar", and a press
    // then only restores the text.
    if (BtnFechar->text() != QLatin1String("Fechar")) {
        BtnFechar->setText(QStringLiteral("Fechar")); // a run cannot be interrupted
        return;
    }
    // Inside an MDI area the frame must close as well; it asks the form to close first, so
    // closeEvent can still refuse.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TFrmGeraAplic::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events come again whenever the window is reshown; the flag keeps the user's later
    // choices from being reset.
    if (!m_formShowFeito)
        FormShow();
}

void TFrmGeraAplic::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F11 && (e->modifiers() & Qt::ControlModifier)) {
        AtivarModoSql();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Sees keys before the watched widget does, so Ctrl+F11 works even where that widget would consume
// it. Returning true stops delivery, and keyPressEvent does not handle the same press again.
bool TFrmGeraAplic::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F11 && (k->modifiers() & Qt::ControlModifier)) {
            AtivarModoSql();
            return true;
        }
        if (o == Memo1 && k->key() == Qt::Key_A && (k->modifiers() & Qt::ControlModifier)) {
            Memo1->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TFrmGeraAplic::closeEvent(QCloseEvent* e)
{
    if (m_emExecucao) {
        e->ignore(); // the run goes on to its end
        return;
    }
    // A failed save only warns; the window closes all the same.
    GravarParametros();
    QWidget::closeEvent(e);
}
