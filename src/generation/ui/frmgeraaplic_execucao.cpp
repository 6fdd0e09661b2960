// The generation form's run: the audit switch, the checks before a run, the
// option record, the run itself and its result, and the form as the run's
// progress display.
#include "generation/ui/frmgeraaplic.h"
#include "generation/ui/falhasistema.h"

#include "app/logging/logdbclasse.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "components/ui/edateed.h"
#include "generation/baixaarquivofluxo.h"
#include "generation/dmgeracaofactory.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmgeraaplic_comum.h"
#include "generation/ui/modelologgeracao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <exception>
#include <functional>
#include <optional>

using namespace PartidaGeracao;

namespace {

// The run log's row of a run that failed: the failure's text, and the file it concerns.
const QString CodigoFalhaGeracao = QStringLiteral("GERACAO.00003");

// The hourglass for the run: the hourglass for the run, the default cursor back however it ends.
struct CursorEspera
{
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { restaurar(); }
    void restaurar()
    {
        if (ativo) {
            QApplication::restoreOverrideCursor();
            ativo = false;
        }
    }
    void retomar()
    {
        if (!ativo) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ativo = true;
        }
    }
    bool ativo = true;
};

// The vouched packet of another load that the run's folder holds (none when it holds none, or
// when the database cannot tell yet: the run checks it again before it writes).
std::optional<TPacoteRegistrado> pacoteDeOutraCarga(IBaseGeracao& base, const QString& pasta, const TOpcoesGeracao& opcoes,
                                                    const std::function<QString(const QString&, const QString&)>& filtraDB)
{
    try {
        return PacoteDeOutraCargaNaPasta(base, pasta, CargaDoPacote(opcoes, filtraDB));
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
        return std::nullopt;
    }
}

} // namespace

// ---------------------------------------------------------------- run

void TFrmGeraAplic::logLigado(bool ligado)
{
    if (m_ctx.logAuditoria)
        m_ctx.logAuditoria(ligado);
    else if (m_ctx.conexao)
        ligado ? CriaLogDB(m_ctx.conexao)->logLigado() : CriaLogDB(m_ctx.conexao)->logDesligado();
    m_logDesligado = !ligado;
}

void TFrmGeraAplic::esconderAbaErros()
{
    PageGeral->setTabVisible(PageGeral->indexOf(TabErros), false);
}

void TFrmGeraAplic::mostrarAbaErros(bool ativar)
{
    PageGeral->setTabVisible(PageGeral->indexOf(TabErros), true);
    if (ativar)
        PageGeral->setCurrentWidget(TabErros);
}

void TFrmGeraAplic::BtnConfirmaClick()
{
    if (m_emExecucao)
        return; // messages are pumped during a run: a second press is ignored
    const QString tipo = ComboTIPO->currentIndex() < 0 ? QString() : ComboTIPO->currentText();
    if (tipo.isEmpty()) {
        MensagemOK(QStringLiteral("Informe o \"Tipo de Geração\" !"), MsgTipo::Personalizado);
        ComboTIPO->setFocus();
        return;
    }
    if (tipo == TiposCarga::CargaMensal && CbMes->currentIndex() < 0) {
        MensagemOK(QStringLiteral("Informe o \"Mês de Referência\" !"), MsgTipo::Personalizado);
        CbMes->setFocus();
        return;
    }
    m_emExecucao = true;
    BtnConfirma->setEnabled(false);
    // From here on every way out switches the audit logging on again.
    struct Saida
    {
        TFrmGeraAplic* f;
        ~Saida()
        {
            try {
                f->logLigado(true);
            } catch (const std::exception& e) {
                qWarning("log: %s", e.what());
            }
            f->m_emExecucao = false;
            f->BtnConfirma->setEnabled(true);
            // What the run (or a stop before it) left of the bids' sent marks, shown again.
            try {
                f->atualizarSituacaoEnvio();
            } catch (const std::exception& e) {
                qWarning("%s", e.what());
            }
        }
    } saida{this};
    try {
        logLigado(false);
        // One run at a time on the exercise database, from any machine: refused
        // here, before the start's own writes, while another run goes on.
        TTravaRodada trava(base());
        if (tipo == TiposCarga::EnvioImediato) {
            if (EdDtTemp->DateEmpty()) {
                MensagemOK(QStringLiteral("Para Carga de Envio Imediato, necessário indicar a licitação !"),
                           MsgTipo::Personalizado);
                BtnLicitacao->setFocus();
                return;
            }
            // As the database holds them now, not as the bid was picked: an earlier run may have marked them.
            atualizarSituacaoEnvio();
            if (LbEnvioTCE->text() == QLatin1String("SIM")) {
                const MsgResultado r = MostraCaixa(
                    QStringLiteral("A Licitação indicada já foi processada! Deseja processar novamente ?"),
                    QStringLiteral("Atenção"), MsgTipo::Aviso, MsgBotao::Sim | MsgBotao::Nao, false, MsgResultado::Nao);
                if (r != MsgResultado::Sim)
                    return;
                LimparEnvioLicitacoes({&base(), m_ctx.filtraDB}, codigoEntidade(), DataParaSql(EdDtTemp->DateText()));
            }
        }
        esconderAbaErros();
        PageGeral->setCurrentWidget(TabGeracao);
        LabContaErrosW->setText(QStringLiteral("..."));
        Memo1->clear();
        PartidaGeracao::TParametrosCliente cliente;
        if (!verificar(cliente))
            return;
        executarGeracao(cliente);
    } catch (const std::exception& e) {
        // A failing check query: the run does not start; the message says why.
        QApplication::restoreOverrideCursor();
        BtnFechar->setText(QStringLiteral("Fechar"));
        MostraCaixa(TextoFalhaGeracao(e), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

bool TFrmGeraAplic::verificar(PartidaGeracao::TParametrosCliente& cliente)
{
    const QString tipo = ComboTIPO->currentText();
    const QString codigo = codigoEntidade();
    if (codigo.isEmpty()) {
        MostraCaixa(QStringLiteral("Selecione a Entidade!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    Entidade = QString::number(codigo.toInt());
    const TAmbientePartida amb{m_ctx.base, m_ctx.filtraDB};
    cliente = LerParametrosCliente(amb);
    if (cliente.nivelDetalha.isEmpty()) {
        MostraCaixa(QStringLiteral("Nivel de Detalhamento não informado!\rEntre no menu \"Configurações > Gerais\" "
                                   "e informe !"),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    Ano = cliente.mexer;
    // The rules every start of a run follows (the command line's too).
    TPedidoRodada pedido;
    pedido.tipo = tipo;
    pedido.mes = MesDiaDaExecucao(tipo, itemMes(), Ano).first;
    pedido.entidade = Entidade;
    pedido.ano = Ano;
    pedido.dataEnvio = EdDtTemp->DateEmpty() ? QString() : DataParaSql(EdDtTemp->DateText());
    pedido.filtraDB = m_ctx.filtraDB;
    if (const QString recusa = VerificarPedido(base(), pedido); !recusa.isEmpty()) {
        MostraCaixa(recusa, QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    if (!VerificarDeducoes(amb, codigo))
        return false;
    if (tipo == TiposCarga::CargaMensal && !VerificarRestosAPagar(amb, codigo))
        return false;
    if ((tipo == TiposCarga::PecasPlanejamento || tipo == TiposCarga::CargaInicial)
        && cliente.verificaReceitaDespesa == QLatin1String("N")) {
        const QString primeiroDia = QStringLiteral("01.01.") + Ano;
        if (!ConferirReceitasDiario(amb, Entidade, primeiroDia, primeiroDia)
            || !ConferirDespesasDiario(amb, Entidade, primeiroDia, primeiroDia))
            return false;
    }
    Caminho = EdtLocal->text();
    LimparArquivos();
    PathAplic = m_ctx.verSeTemProgAplic ? m_ctx.verSeTemProgAplic() : QString();
    if (PathAplic.isEmpty())
        return false;
    if (Caminho.trimmed().isEmpty() || !QDir(Caminho).exists()) {
        MostraCaixa(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), QStringLiteral("Atenção"),
                    MsgTipo::Aviso);
        BtnAbreClick();
        return false;
    }
    if (TipoMensal(tipo)) {
        const QString mes = itemMes().left(2);
        const QString ini = QStringLiteral("01.") + mes + QLatin1Char('.') + Ano;
        const QString fim = UltimoDiaMesTexto(mes, Ano) + QLatin1Char('.') + mes + QLatin1Char('.') + Ano;
        if (!VerificarPagamentos(amb, codigo, ini, fim))
            return false;
    }
    return true;
}

PartidaGeracao::TEntradaOpcoes TFrmGeraAplic::EntradaOpcoes(const PartidaGeracao::TParametrosCliente& cliente) const
{
    TEntradaOpcoes entrada;
    entrada.tipo = ComboTIPO->currentText();
    entrada.entidade = QString::number(codigoEntidade().toInt());
    entrada.pathXml = PastaExecucao(EdtLocal->text(), entrada.tipo, itemMes());
    entrada.ano = cliente.mexer;
    entrada.itemMes = itemMes();
    entrada.dataEnvio = EdDtTemp->DateEmpty() ? QString() : EdDtTemp->DateText();
    entrada.comAssinatura = cliente.comAssinatura;
    entrada.comRegistro = cliente.comRegistro;
    for (QCheckBox* c : CkSit)
        entrada.situacoes += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    entrada.dtEdital = CheckDtEdital->isChecked();
    for (int i = 0; i < lstOpcoes->count(); ++i)
        entrada.arquivos.append({lstOpcoes->item(i)->text(), lstOpcoes->item(i)->checkState() == Qt::Checked});
    return entrada;
}

void TFrmGeraAplic::executarGeracao(PartidaGeracao::TParametrosCliente& cliente)
{
    GravarParametros();
    RemoverDuplicadosDocDiversos({&base(), m_ctx.filtraDB});
    QFile::remove(pastaExecutavel() + QStringLiteral("LOG_ERROS.XML"));
    if (cliente.comAssinatura == QLatin1String("S"))
        m_hash->Recriar();
    int marcados = 0;
    for (int i = 0; i < lstOpcoes->count(); ++i)
        if (lstOpcoes->item(i)->checkState() == Qt::Checked)
            ++marcados;
    ProgTotal->setRange(0, qMax(1, marcados));
    ProgTotal->setValue(0);
    ProgParcial->setRange(0, 1);
    ProgParcial->setValue(0);
    m_parcial = 0;
    CursorEspera cursor;
    BtnFechar->setText(QStringLiteral("Cancelar"));
    BtnFechar->setEnabled(true);
    QCoreApplication::processEvents();

    int erros = 0;
    int advertencias = 0;
    QString pastaGerada; // known once this run's folder is there
    m_arquivosDaFalha.clear();
    LabPastaArquivos->setVisible(false);
    _dmarqs = nullptr; // the module of this run, once there (an earlier run's stays its owner's)
    try {
        const TEntradaOpcoes entrada = EntradaOpcoes(cliente);
        TipoArq = entrada.tipo;
        Pasta = entrada.pathXml;
        if (!QDir(Pasta).exists() && !QDir().mkdir(Pasta))
            throw ErroGeracao(QStringLiteral("Não foi possível criar a pasta %1.").arg(Pasta));
        // the files go into the load's own sub-folder of the chosen one: the form says which
        pastaGerada = Pasta;
        LabPastaArquivos->setText(QStringLiteral("Arquivos gravados na pasta: ") + QDir::toNativeSeparators(Pasta));
        LabPastaArquivos->setVisible(true);
        const TOpcoesGeracao opcoes = PreencherOpcoes(entrada);
        // A folder that holds the vouched packet of another load (every immediate send goes to
        // one folder, and every entity's load of a month to one) is written over only when the
        // user says so; otherwise nothing is written.
        bool substituirOutroPacote = false;
        if (const std::optional<TPacoteRegistrado> outro = pacoteDeOutraCarga(base(), Pasta, opcoes, m_ctx.filtraDB)) {
            cursor.restaurar();
            const MsgResultado r = MostraCaixa(
                TextoPacoteDeOutraCarga(Pasta, *outro)
                    + QStringLiteral("\r\rDeseja gerar os arquivos desta carga nessa pasta mesmo assim?"),
                QStringLiteral("Atenção"), MsgTipo::Aviso, MsgBotao::Sim | MsgBotao::Nao, false, MsgResultado::Nao);
            if (r != MsgResultado::Sim) {
                ProgTotal->reset();
                ProgParcial->reset();
                LabPastaArquivos->setVisible(false);
                BtnFechar->setText(QStringLiteral("Fechar"));
                return;
            }
            cursor.retomar();
            substituirOutroPacote = true;
        }

        TAmbienteGeracao amb;
        amb.base = m_ctx.base;
        amb.progresso = this;
        amb.log = m_log;
        amb.hash = m_hash;
        amb.filtraDB = m_ctx.filtraDB;
        amb.integrarFileServer = m_ctx.integrarFileServer;
        amb.baixarArquivo = BaixarArquivoFluxo;
        // The court folder found by the checks above, and the initial load's cut-off setting.
        amb.pathAplic = PathAplic;
        amb.dataMovDiario = m_dataMovDiario;
        amb.pastaDados = m_ctx.pastaDados;
        amb.substituirPacoteDeOutraCarga = substituirOutroPacote;
        const int exercicio = Ano.toInt();
        _dmarqs = TDmGeracaoFactory::GetInstanciaDmGeracao(exercicio, this, amb);
        if (!_dmarqs)
            throw ErroGeracao(QStringLiteral("Não há gerador de arquivos para o exercício %1.").arg(Ano));
        _dmarqs->Gera_Arquivos(opcoes);
        erros = _dmarqs->GetQuantidadeErrosGeral();
        advertencias = _dmarqs->GetQuantidadeAdvertenciasGeral();
    } catch (const std::exception& e) {
        cursor.restaurar();
        const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
        const QString motivo = eg ? eg->mensagem() : QString::fromUtf8(e.what());
        QString arquivo;
        if (m_linhaEmMaos) {
            m_linhaEmMaos->setIcon(0, iconeEstado(IProgressoGeracao::ImagemErro));
            m_linhaEmMaos->setData(0, Qt::UserRole, int(IProgressoGeracao::ImagemErro));
            arquivo = m_linhaEmMaos->text(0);
            m_linhaEmMaos = nullptr;
        }
        for (const QTreeWidgetItem* item : std::as_const(m_linhas))
            if (arquivo.isEmpty() && item->text(5) == TraduzFalhaSistema(motivo))
                arquivo = item->text(0);
        // A failed run does not look finished: the bars empty, the failure in the run log.
        ProgTotal->reset();
        ProgParcial->reset();
        if (arquivo.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive))
            arquivo.chop(4);
        m_log->Adicionar({CodigoFalhaGeracao, QStringLiteral("Erro na Geração dos Arquivos!"), QStringLiteral("E"), arquivo,
                          0, motivo, QString()});
        RecarregarLog();
        // the run log keeps the system's own words; the box says them in Portuguese
        // A failed run's box and form say what its folder holds, never "gravados".
        if (!pastaGerada.isEmpty())
            LabPastaArquivos->setText(rotuloPastaAposFalha(pastaGerada));
        MostraCaixa(QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ")
                        + TraduzFalhaSistema(TextoFalhaGeracao(e)) + textoPastaAposFalha(pastaGerada),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        BtnFechar->setText(QStringLiteral("Fechar"));
        mostrarAbaErros(false);
        DBGrid1->setEnabled(true);
        return;
    }
    ProgTotal->setValue(qMin(ProgTotal->maximum(), ProgTotal->value() + 1));
    cursor.restaurar();
    BtnFechar->setText(QStringLiteral("Fechar"));
    RecarregarLog();
    QCoreApplication::processEvents();
    if (erros > 0) {
        MostraCaixa(QStringLiteral("Existem Arquivos Gerados com Erro!") + textoPasta(pastaGerada), QStringLiteral("ERRO"),
                    MsgTipo::Erro);
        mostrarAbaErros(true);
    } else if (advertencias > 0) {
        MostraCaixa(QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!")
                        + textoPasta(pastaGerada),
                    QStringLiteral("Advertências"), MsgTipo::Aviso);
        mostrarAbaErros(false);
    } else {
        MostraCaixa(QStringLiteral("Arquivos Gerados com Sucesso!") + textoPasta(pastaGerada), QStringLiteral("OK"),
                    MsgTipo::Informacao);
    }
    DBGrid1->setEnabled(true);
    if (m_filtroLog->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_filtroLog->index(0, 0));
}

QString TFrmGeraAplic::textoPastaAposFalha(const QString& pasta) const
{
    if (pasta.isEmpty())
        return QString();
    const QString nomePasta = QDir::toNativeSeparators(pasta);
    if (m_arquivosDaFalha.isEmpty())
        return QStringLiteral("\r\rNenhum arquivo desta geração foi gravado na pasta:\r") + nomePasta + QLatin1Char('\r')
               + (_dmarqs && _dmarqs->PastaProntaParaEnvio()
                      ? QStringLiteral("Ela continua com o pacote anterior, completo e validado pelo arquivo %1.")
                      : QStringLiteral("Ela ficou como estava antes da geração, sem um pacote validado pelo arquivo %1 "
                                       "para enviar ao TCE."))
                     .arg(NomeArquivoHash);
    QStringList nomes;
    for (const QString& a : m_arquivosDaFalha)
        nomes << QFileInfo(a).fileName();
    constexpr int Mostrados = 10;
    QString lista = QStringList(nomes.mid(0, Mostrados)).join(QStringLiteral(", "));
    if (nomes.size() > Mostrados)
        lista += QStringLiteral(" e mais %1").arg(nomes.size() - Mostrados);
    return QStringLiteral("\r\rArquivos desta geração que ficaram na pasta:\r") + nomePasta + QLatin1Char('\r') + lista
           + QStringLiteral("\rEles não foram validados pelo arquivo %1 e não formam um pacote para enviar ao TCE.")
                 .arg(NomeArquivoHash);
}

QString TFrmGeraAplic::rotuloPastaAposFalha(const QString& pasta) const
{
    return (m_arquivosDaFalha.isEmpty() ? QStringLiteral("Nenhum arquivo desta geração foi gravado na pasta: ")
                                        : QStringLiteral("Arquivos desta geração não validados na pasta: "))
           + QDir::toNativeSeparators(pasta);
}

QString TFrmGeraAplic::textoPasta(const QString& pasta)
{
    if (pasta.isEmpty())
        return QString();
    return QStringLiteral("\r\rArquivos gravados na pasta:\r") + QDir::toNativeSeparators(pasta);
}

// ---------------------------------------------------------------- progress display

void TFrmGeraAplic::LimparArquivos()
{
    LstArqs->clear();
    m_linhas.clear();
    m_linhaEmMaos = nullptr;
}

int TFrmGeraAplic::AdicionarArquivo(const QString& arquivo, const QString& tipoArquivo, int imagem)
{
    auto* item = new QTreeWidgetItem(LstArqs);
    item->setText(0, arquivo);
    item->setText(1, tipoArquivo);
    item->setIcon(0, iconeEstado(imagem));
    item->setData(0, Qt::UserRole, imagem);
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
                                          Qt::AlignRight, Qt::AlignLeft,    Qt::AlignLeft};
    for (int c = 0; c < 7; ++c)
        item->setTextAlignment(c, alinhamentos[c] | Qt::AlignVCenter);
    LstArqs->scrollToItem(item);
    m_linhas << item;
    m_linhaEmMaos = item;
    return int(m_linhas.size() - 1);
}

void TFrmGeraAplic::ConcluirArquivo(int linha, const TLinhaArquivoConcluido& dados)
{
    if (linha < 0 || linha >= m_linhas.size())
        return;
    QTreeWidgetItem* item = m_linhas.at(linha);
    // A file finished earlier that the end of a failed run did not put in place comes back
    // with its status and image only: the other columns keep what they showed.
    if (!dados.registros.isEmpty()) {
        item->setText(2, dados.registros);
        item->setText(3, dados.data);
        item->setText(4, dados.tamanho);
        item->setText(6, dados.tempo);
    }
    item->setText(5, TraduzFalhaSistema(dados.status));
    item->setIcon(0, iconeEstado(dados.imagem));
    item->setData(0, Qt::UserRole, dados.imagem);
    // Row colour by status, as the list's legend reads.
    QBrush fundo;
    if (dados.status.endsWith(QStringLiteral("COM ERROS!")) || dados.imagem == IProgressoGeracao::ImagemErro)
        fundo = QBrush(QColor(255, 230, 230));
    else if (dados.status.endsWith(QStringLiteral("COM ADVERTÊNCIA!")))
        fundo = QApplication::palette().button();
    for (int c = 0; c < 7; ++c)
        item->setBackground(c, fundo);
    if (item == m_linhaEmMaos)
        m_linhaEmMaos = nullptr;
}

void TFrmGeraAplic::LabTotal(const QString& texto)
{
    LabTotalW->setText(texto);
}

void TFrmGeraAplic::LabParcial(const QString& texto)
{
    LabParcialW->setText(texto);
}

void TFrmGeraAplic::LabContaErros(const QString& texto)
{
    LabContaErrosW->setText(texto);
    LabContaErrosW->repaint();
}

void TFrmGeraAplic::ProgParcialIniciar(int total)
{
    // A negative total: rows whose count is not known yet; the bar shows it is busy.
    ProgParcial->setRange(0, total < 0 ? 0 : qMax(1, total));
    ProgParcial->setValue(0);
    m_parcial = 0;
}

// One step per row written. The bar repaints at once whenever its percentage changes, so it
// is given the count at most every 25 ms, and always when the file's last row is reached.
void TFrmGeraAplic::ProgParcialAvancar()
{
    if (ProgParcial->maximum() == 0)
        return; // busy: no count to show
    m_parcial = qMin(ProgParcial->maximum(), m_parcial + 1);
    constexpr qint64 intervaloMs = 25;
    if (m_parcial < ProgParcial->maximum() && m_ultimaBarra.isValid() && m_ultimaBarra.elapsed() < intervaloMs)
        return;
    ProgParcial->setValue(m_parcial);
    m_ultimaBarra.start();
}

void TFrmGeraAplic::ProgTotalAvancar()
{
    ProgTotal->setValue(qMin(ProgTotal->maximum(), ProgTotal->value() + 1));
}

void TFrmGeraAplic::ProgTotalConcluir()
{
    ProgTotal->setValue(ProgTotal->maximum());
}

void TFrmGeraAplic::AnexarSql(const QString& texto)
{
    Memo1->appendPlainText(texto);
}

// The writers call this for every row they write. The window handles its events (the
// repaints of the list and bars, a click on "Cancelar") at most every 25 ms: often enough
// to look continuous and answer at once, without paying an event round per row of a
// large exercise.
void TFrmGeraAplic::ProcessarEventos()
{
    constexpr qint64 intervaloMs = 25;
    if (m_ultimosEventos.isValid() && m_ultimosEventos.elapsed() < intervaloMs)
        return;
    QCoreApplication::processEvents();
    m_ultimosEventos.start();
}
