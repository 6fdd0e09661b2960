// The generation form's lists and log tab: the criteria shown from a file or
// an option, the run log's filter, order and detail, and its printing.
#include "generation/ui/frmgeraaplic.h"

#include "app/shared/mensagens.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/criterios.h"
#include "generation/ui/modelologgeracao.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QTextDocument>
#include <QTreeWidget>

// ---------------------------------------------------------------- lists and log tab

// A database error (a missing TCE_AJUDA, a lost connection) is said, and no window shows.
void TFrmGeraAplic::demonstrarCriterio(const QString& arquivo)
{
    try {
        // A hook set in the context replaces the built-in criteria window. Without one, the
        // criteria are read through the form's own database with today's date.
        if (m_ctx.demonstrarCriterio)
            m_ctx.demonstrarCriterio(arquivo);
        else
            criterios::Demonstrar(base(), arquivo, QDate::currentDate());
    } catch (const std::exception& e) {
        // ErroGeracao carries its text as a QString. The what() bytes of any other exception are
        // read as UTF-8.
        const auto* eg = dynamic_cast<const ErroGeracao*>(&e);
        // Both values go into one arg call, so a percent marker inside the error text is not taken
        // for a placeholder.
        MostraCaixa(QStringLiteral("Não foi possível mostrar os critérios de %1.\r\r%2")
                        .arg(arquivo, eg ? eg->mensagem() : QString::fromUtf8(e.what())),
                    QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

void TFrmGeraAplic::lstArqsDblClick()
{
    QTreeWidgetItem* item = LstArqs->currentItem();
    // An item can stay current after the selection is cleared, so both are checked.
    if (!item || !item->isSelected())
        return;
    demonstrarCriterio(item->text(0).trimmed());
}

void TFrmGeraAplic::lstOpcoesDblClick()
{
    QListWidgetItem* item = lstOpcoes->currentItem();
    if (!item || !item->isSelected())
        return;
    // The options hold bare names while the criteria are looked up by file name: AGENCIA becomes
    // AGENCIA.XML. Column 0 of LstArqs already has the extension.
    demonstrarCriterio(item->text().trimmed() + QStringLiteral(".XML"));
}

void TFrmGeraAplic::RecarregarLog()
{
    m_modeloLog->recarregar();
    // A negative column means no title has been clicked yet, so the rows keep the model's order.
    if (m_colunaOrdem >= 0)
        m_filtroLog->sort(m_colunaOrdem, m_ordem);
}

void TFrmGeraAplic::ComboFiltroErroChange()
{
    const QString t = ComboFiltroErro->currentText();
    if (t == QLatin1String("Erros"))
        m_filtroLog->setTipo(QStringLiteral("E"));
    else if (t == QStringLiteral("Advertências"))
        m_filtroLog->setTipo(QStringLiteral("A"));
    else
        m_filtroLog->setTipo(QString());
    // The new filter can hide the current row, so the memos are filled again.
    atualizarDetalhe();
}

void TFrmGeraAplic::DBGrid1TitleClick(int coluna)
{
    // A second click on the same title reverses the order and a third restores it; another title
    // starts ascending. The test needs the previous column, so m_colunaOrdem is updated only
    // afterwards.
    m_ordem = (coluna == m_colunaOrdem && m_ordem == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_colunaOrdem = coluna;
    m_filtroLog->sort(coluna, m_ordem);
    if (m_filtroLog->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_filtroLog->index(0, 0));
    atualizarDetalhe();
}

void TFrmGeraAplic::atualizarDetalhe()
{
    const QModelIndex atual = DBGrid1->currentIndex();
    // The grid's index belongs to the filter and must be mapped to the source row before the
    // record is looked up. With no current row, both memos are emptied.
    const TRegistroLog* r = atual.isValid() ? m_modeloLog->registro(m_filtroLog->mapToSource(atual).row()) : nullptr;
    MemoProblema->setPlainText(r ? r->problema : QString());
    MemoSolucao->setPlainText(r ? r->solucao : QString());
}

// Prints what the grid shows: only the rows that pass the filter, in their current order.
void TFrmGeraAplic::ImprimirLog(QPrinter& printer)
{
    QString cliente, endereco, cnpj;
    // The client heading is optional: if the query fails or finds no row, the three fields stay
    // empty and the log is still printed.
    try {
        // WHERE 1 = 1 lets the optional partition condition be appended with AND.
        const TResultadoConsulta r = base().Consultar(
            QStringLiteral("SELECT FIRST 1 CLNT1, ENDERE, CGC FROM CADCLI WHERE 1 = 1 ")
            + (m_ctx.filtraDB ? m_ctx.filtraDB(QStringLiteral("CADCLI"), QStringLiteral("AND")) : QString()));
        if (!r.linhas.isEmpty()) {
            cliente = TextoDoValor(r.linhas.first().at(0)).trimmed();
            endereco = TextoDoValor(r.linhas.first().at(1)).trimmed();
            cnpj = TextoDoValor(r.linhas.first().at(2)).trimmed();
        }
    } catch (const std::exception&) {
    }
    // Escaping comes first; done after the replacement, it would turn the br tags into visible
    // text.
    const auto esc = [](const QString& s) { return s.toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("<br>")); };
    QString html = QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 9pt\">");
    html += QStringLiteral("<p><b>%1</b><br>%2<br>CNPJ: %3</p>").arg(esc(cliente), esc(endereco), esc(cnpj));
    html += QStringLiteral("<h3 align=\"center\">ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS</h3>");
    QString arquivoAtual;
    bool primeiro = true;
    for (int i = 0; i < m_filtroLog->rowCount(); ++i) {
        const TRegistroLog* r = m_modeloLog->registro(m_filtroLog->mapToSource(m_filtroLog->index(i, 0)).row());
        if (!r)
            continue;
        // A heading starts whenever the file differs from the previous row's, so rows ordered
        // ORGAO, LEI, ORGAO give three headings. The flag gives the first row its heading even
        // when its file name is empty.
        if (primeiro || r->Arquivo != arquivoAtual) {
            html += QStringLiteral("<hr><p><b>Arquivo: %1</b></p>").arg(esc(r->Arquivo));
            arquivoAtual = r->Arquivo;
            primeiro = false;
        }
        // The line number fills %1 first, then one call fills %2 to %5, so percent signs in the
        // log texts are left alone.
        html += QStringLiteral("<p><b>Linha:</b> %1 &nbsp; %2 &nbsp; <i>%3</i><br><b>Problema:</b> %4<br>"
                               "<b>Solução:</b> %5</p>")
                    .arg(r->linha)
                    .arg(esc(r->erro), esc(r->descricao), esc(r->problema), esc(r->solucao));
    }
    html += QStringLiteral("</body></html>");
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(&printer);
}

void TFrmGeraAplic::RzBitBtn1Click()
{
    // This counts filtered rows, so a filter that hides everything gives the notice even when the
    // log has records.
    if (m_filtroLog->rowCount() == 0) {
        MostraCaixa(QStringLiteral("Não há registros para Imprimir!!!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"));
    // The preview can ask for painting more than once, and each request builds the whole document
    // again from the current rows.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { ImprimirLog(*p); });
    preview.exec();
}
