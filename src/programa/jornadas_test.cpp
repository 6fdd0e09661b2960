// What a user types reaches the court's files: each journey starts the whole program as a user
// does (developer mode with DebugDB, or the suite's main module handing over the partition),
// types on the screens the manual-entry list opens, runs the generation from the main menu's
// "Gerar XML" and reads the file back with our reader and the independent one. The database
// holds two partitions whose rows look alike: the demo's (1) and Nobres' (2); the session
// works in partition 2.
#include "support/acoesjornadateste.h"
#include "support/sessaoprogramateste.h"

#include "support/ambienteteste.h"
#include "support/anexosteste.h"
#include "support/bancodousuarioteste.h"
#include "support/loginsemddlteste.h"
#include "support/programateste.h"
#include "app/objetosproprios.h"
#include "annexes/ui/uanexos.h"
#include "annexes/ui/udiganexo.h"
#include "annexes/ui/udigprev.h"
#include "annexes/ui/ujustificativanaoenvio.h"
#include "support/modalteste.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/classecadcli.h"
#include "app/dataset/datasetcontext.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetreader.h"
#include "support/mensagensteste.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/frmlancmanual.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmpesquisar.h"
#include "app/ui/iconeprograma.h"
#include "docflow/ui/anexoui.h"
#include "entry/acts/ui/frmconselho.h"
#include "entry/acts/ui/frmconselhomembro.h"
#include "entry/acts/ui/frmconselhoreuniao2.h"
#include "entry/acts/ui/frmdividapublica.h"
#include "entry/acts/ui/frmdividasaldo.h"
#include "entry/acts/ui/frmdocumentosdiversos.h"
#include "entry/acts/ui/frmleimanual2.h"
#include "entry/acts/ui/frmproclicitplan.h"
#include "entry/pension/ui/frmrppsdevidopago.h"
#include "entry/pension/ui/frmrppsparc.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmgeraaplic.h"
#include "generation/ui/frmlicittemp.h"
#include "support/leitorindependenteteste.h"
#include "tools/ui/editoresmodo.h"
#include "tools/ui/editorgrade.h"
#include "app/ui/frmlocinterno.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTreeWidget>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadas {

using namespace orvek::app;
using namespace orvek::entry;
namespace tools = orvek::tools;

// The grids, lists and labels of a window that show a row key or the partition.
QStringList colunasInternas(QWidget* janela);

namespace {

// A one-page PDF naming the act (the court accepts any PDF; its bytes must arrive unchanged).
QByteArray pdf(const QByteArray& texto)
{
    return "%PDF-1.4\n% " + texto + "\n%%EOF\n";
}

class Jornada : public ::testing::Test, protected fbtest::AcoesDeJornada
{
protected:
    void SetUp() override
    {
        escolhaSalva = anexoEscolheArquivo;
        anexoEscolheArquivo = [this](QWidget*) { return arquivoEscolhido; };
    }
    void TearDown() override { anexoEscolheArquivo = escolhaSalva; }

    // A radio button clicked on its circle: it takes a click on its circle and text only, and
    // the window may open wider than its text (as wide as its grid asks).
    static void clicaOpcao(QAbstractButton* b)
    {
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(qMin(8, b->width() / 2), b->height() / 2));
    }
    // Leaving a field as Tab does: its exit checks run.
    static void sai(QWidget* w)
    {
        ASSERT_TRUE(w);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // A grid cell as the user changes it: the cell chosen, F2, the text typed over, Enter (the
    // grid takes the text once the events queued by Enter are through).
    static void digitaNaGrade(QTableView* v, int linha, int coluna, const QString& texto)
    {
        ASSERT_TRUE(v);
        const QModelIndex i = v->model()->index(linha, coluna);
        ASSERT_TRUE(i.isValid());
        v->setFocus();
        v->setCurrentIndex(i);
        QTest::keyClick(v, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(ed) << "the cell opens no text editor";
        ed->selectAll();
        // a character outside the keyboard's keys arrives as an input method sends it: a key
        // event that carries only its text
        for (const char32_t c : texto.toUcs4()) {
            const QString t = QString::fromUcs4(&c, 1);
            if (c < 0x80) {
                QTest::keyClicks(ed, t);
                continue;
            }
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, t);
            QApplication::sendEvent(ed, &tecla);
        }
        QTest::keyClick(ed, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(v->model()->data(i).toString(), texto);
    }
    // The attachment's choose button of the record page ("sb...", not the view button).
    static QPushButton* escolheAnexo(QWidget& t)
    {
        for (QPushButton* b : t.findChildren<QPushButton*>()) {
            const QString n = b->objectName();
            if (n.startsWith(QLatin1String("sb")) && !n.startsWith(QLatin1String("sbVer")) && b->isVisibleTo(&t))
                return b;
        }
        return nullptr;
    }
    // A PDF the user picks in the file chooser.
    void escolheraPdf(const QByteArray& bytes)
    {
        arquivoEscolhido = pasta.filePath(QStringLiteral("escolhido.pdf"));
        QFile f(arquivoEscolhido);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // The generation form from the main menu, filled as the user fills it, run with its button.
    // Returns the run's folder; the outcome is the last message.
    QString gera(TFrmPrincipalOV8& principal, const QString& tipo, const QString& entidade, int mes,
                 const QStringList& arquivos, const QString& dataEnvio = QString())
    {
        principal.executaItem(QStringLiteral("Gerar XML"));
        auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
        EXPECT_TRUE(f);
        if (!f)
            return QString();
        f->escolherPasta = [](const QString&) { return QString(); };
        f->ComboTIPO->setCurrentText(tipo);
        EXPECT_EQ(f->ComboTIPO->currentText(), tipo);
        if (mes > 0)
            f->CbMes->setCurrentIndex(mes - 1);
        const int e = f->Cbent->findText(entidade + QStringLiteral(" - "), Qt::MatchStartsWith);
        EXPECT_GE(e, 0) << entidade.toStdString();
        f->Cbent->setCurrentIndex(e);
        f->EdtLocal->setText(inst->saida);
        if (!dataEnvio.isEmpty()) {
            // the bids of the send date, as the bid picker gives it
            f->escolherLicitacao = [dataEnvio] { return dataEnvio; };
            f->BtnLicitacaoClick();
        }
        QStringList faltam = arquivos;
        for (int i = 0; i < f->lstOpcoes->count(); ++i) {
            const bool marca = arquivos.contains(f->lstOpcoes->item(i)->text());
            f->lstOpcoes->item(i)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
            if (marca)
                faltam.removeAll(f->lstOpcoes->item(i)->text());
        }
        EXPECT_EQ(faltam, QStringList()) << "files the form does not offer";
        rec.limpa();
        f->BtnConfirmaClick();
        EXPECT_FALSE(rec.vazio());
        if (!rec.vazio()) {
            // the outcome names the run's own folder, the load's sub-folder of the chosen one
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("Arquivos Gerados com Sucesso!\r\rArquivos gravados na pasta:\r")
                                              + QDir::toNativeSeparators(f->Pasta))
                << rec.textos().join(" | ").toStdString();
            EXPECT_TRUE(f->Pasta.startsWith(inst->saida)) << f->Pasta.toStdString();
        }
        return f->Pasta;
    }

    // 01.01: a municipal ordinary law of the city hall, 2026, not altering another, with the PDF
    // the chooser gives; saved with Confirmar.
    struct Lei
    {
        const char* numero;
        const char* aprovacao;
        const char* publicacao;
        const char* veiculo;
        const char* cadastro;
    };
    void digitaLei(TFrmPrincipalOV8& principal, const Lei& l, const std::function<void(TFrmLeiManual2&)>& antes = {})
    {
        auto t = tela(principal, "TFrmLeiManual2");
        ASSERT_TRUE(t);
        auto& lei = static_cast<TFrmLeiManual2&>(*t);
        clica(lei.btnIncluir());
        const struct
        {
            const char* campo;
            QString texto;
            bool lista;
        } campos[] = {
            {"EMPRESA", QStringLiteral("1"), false},
            {"LEI_NUMERO", QLatin1String(l.numero), false},
            {"LEI_ANO", QStringLiteral("2026"), false},
            {"ESFERA", QStringLiteral("3"), true},
            {"NATUREZA", QStringLiteral("01"), true},
            {"DATAAPROVACAO", QLatin1String(l.aprovacao), false},
            {"LEI_ALTERA", QStringLiteral("N"), true},
            {"LEI_DATAPUBLICACAO", QLatin1String(l.publicacao), false},
            {"LEI_VEICCOMUNICACAO", QLatin1String(l.veiculo), false},
            {"DATACADASTRO", QLatin1String(l.cadastro), false},
        };
        for (const auto& c : campos)
            (c.lista ? escolhe : digita)(lei.controle(QLatin1String(c.campo)), c.texto);
        clica(escolheAnexo(lei));
        // what happens before the law is confirmed (a save that fails first)
        if (antes)
            antes(lei);
        rec.limpa();
        clica(lei.btnConfirma());
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
    }
    // The header of a justification of entity 1, 2026, the month given, confirmed on 15.04: the
    // messages it showed.
    QStringList gravaJustificativa(TFrmJustificativaNaoEnvio& t, const QString& mes)
    {
        clica(t.BtnIncluir);
        digita(t.DbEmpresa, QStringLiteral("1"));
        digita(t.DbAno, QStringLiteral("2026"));
        digita(t.dbMes, mes);
        rec.limpa();
        clica(t.BtnConfirmar);
        return rec.textos();
    }
    // The reason of the item being typed, confirmed: the messages it showed.
    QStringList confirmaMotivo(TFrmJustificativaNaoEnvio& t, const QString& motivo)
    {
        digita(t.DbMotivo, motivo);
        rec.limpa();
        clica(t.BtnConfirmarItem);
        return rec.textos();
    }

    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    MensagemRecorder rec;
    QTemporaryDir pasta;
    QString arquivoEscolhido;
    std::function<QString(QWidget*)> escolhaSalva;
};

// The rows of a court file as both readers see them: for each expected row, the fields named
// hold the values given (texts as the packet carries them), and there are no other rows.
using Linha = QList<QPair<QString, QString>>;

void confereArquivo(const QString& arquivo, const QList<Linha>& esperado)
{
    SCOPED_TRACE(arquivo.toStdString());
    ASSERT_TRUE(QFileInfo(arquivo).isFile());
    const DataPacket p = loadPacketFile(arquivo);
    ASSERT_EQ(p.rowCount(), esperado.size());
    for (int r = 0; r < esperado.size(); ++r)
        for (const auto& [campo, valor] : esperado.at(r))
            EXPECT_EQ(p.value(r, campo).toString(), valor) << "row " << r << " " << campo.toStdString();

    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(arquivo);
    ASSERT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(esperado.size()))) << l.saida.toStdString();
    // the independent reader's rows in order: "ROW n" then "  FIELD=value" lines
    const QStringList linhas = l.saida.split(QLatin1Char('\n'));
    for (int r = 0; r < esperado.size(); ++r) {
        const int inicio = linhas.indexOf(QStringLiteral("ROW %1").arg(r + 1));
        ASSERT_GE(inicio, 0) << "row " << r + 1;
        int fim = inicio + 1;
        while (fim < linhas.size() && linhas.at(fim).startsWith(QLatin1String("  ")))
            ++fim;
        const QStringList campos = linhas.mid(inicio + 1, fim - inicio - 1);
        for (const auto& [campo, valor] : esperado.at(r))
            EXPECT_TRUE(campos.contains(QStringLiteral("  ") + campo + QLatin1Char('=') + valor))
                << "row " << r + 1 << ": " << campo.toStdString() << "=" << valor.toStdString() << " in\n"
                << campos.join(QLatin1Char('\n')).toStdString();
    }
}

// The grids of a shown window whose columns do not all fit, unless the window is as wide as the
// screen lets it be.
QStringList gradesCortadas(QWidget* janela)
{
    QStringList cortadas;
    const int livre = janela->screen()->availableGeometry().width() - 16;
    for (QTableView* v : janela->findChildren<QTableView*>()) {
        if (!v->isVisible() || !v->model() || v->window() != janela)
            continue;
        int colunas = 0;
        for (int c = 0; c < v->model()->columnCount(); ++c)
            if (!v->isColumnHidden(c))
                colunas += v->columnWidth(c);
        if (colunas > v->viewport()->width() && janela->width() < livre - 8)
            cortadas << QStringLiteral("%1 (%2 > %3)").arg(v->objectName()).arg(colunas).arg(v->viewport()->width());
    }
    return cortadas;
}

// Whether a control of a shown window lies inside it: inside its window, or inside the content
// of a scroll area of the window (reached by scrolling) that lies inside the window.
bool aoAlcance(QWidget* w)
{
    QWidget* janela = w->window();
    for (QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(w))
            continue;
        QWidget* conteudo = area->widget();
        return conteudo->rect().contains(QRect(w->mapTo(conteudo, QPoint(0, 0)), w->size())) && aoAlcance(area);
    }
    return janela->rect().contains(QRect(w->mapTo(janela, QPoint(0, 0)), w->size()));
}

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How the session starts: developer mode with DebugDB=2, or the hand-over naming partition 2.
struct Inicio
{
    const char* nome;
    bool lancador;
};
void PrintTo(const Inicio& i, std::ostream* os)
{
    *os << i.nome;
}

class JornadaInicio : public Jornada, public ::testing::WithParamInterface<Inicio>
{
protected:
    int sessao(const fbtest::InstalacaoPrograma::Jornada& j)
    {
        return GetParam().lancador ? inst->sessaoLancador(QStringLiteral("2"), j) : inst->sessaoDesenvolvedor(j);
    }
    void anexosDigitadosSaemNaImpressao(bool semParticaoNosAnexos);
};

// 01.01: a law of March with its PDF, in partition 2, whose twin (the same entity, number and
// month) the demo holds in partition 1 with a PDF of its own.
TEST_P(JornadaInicio, LeiDigitadaChegaAoLeiXmlComSeuPdf)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const QByteArray bytes = pdf("Lei Municipal n. 45 de Nobres");
    escolheraPdf(bytes);
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        ASSERT_EQ(DM->CadCli()->DB(), 2);
        digitaLei(principal, {"45", "09032026", "10032026", "Jornal de Nobres", "11032026"});
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3, {QStringLiteral("LEI")});
    });
    EXPECT_EQ(codigo, 0);
    // March's monthly load has a folder of its own inside the chosen one
    EXPECT_EQ(pastaRodada, inst->saida + QStringLiteral("CARGA MENSAL (03)") + QDir::separator());
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE DB = 2 AND LEI_NUMERO = '45'")).toInt64(), 1);
    // one law: Nobres' 45 of March, registered on the 11th, its PDF named for the court by its row
    confereArquivo(pastaRodada + QStringLiteral("LEI.XML"), {{{"LEI_Numero", "00045/2026"},
                                                              {"LEI_EsferaOrigem", "3"},
                                                              {"LEI_Natureza", "1"},
                                                              {"LEI_DataAprovacao", "09/03/2026"},
                                                              {"LEI_Altera", "N"},
                                                              {"LEI_NomeArqPDF", "LEI_202603_00045.PDF"},
                                                              {"LEI_DataPublicacao", "10/03/2026"},
                                                              {"LEI_VeicComunicacao", "Jornal de Nobres"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("LEI_202603_00045.PDF")), bytes);
}

// 01.01 on the demo (partition 1): the new unit's law 31, altered and confirmed with nothing
// changed, stays as the demo holds it and goes in May's load, the month it was registered in,
// with the PDF the demo keeps in the row under the name the screen proposed.
TEST_F(Jornada, LeiDaDemoGravadaSemMudarVaiNaCargaDoMesDoCadastro)
{
    fbtest::OpcoesInstalacao o;
    o.debugDB = QStringLiteral("1");
    inst = std::make_unique<fbtest::InstalacaoPrograma>(o);
    const QString lei = QStringLiteral("SELECT * FROM ZOVEV_LEI WHERE DB = 1 AND LEI_NUMERO = '00031'");
    const QStringList antes = inst->linhas(lei);
    ASSERT_EQ(antes.size(), 1);
    QString pastaRodada;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        {
            auto t = tela(principal, "TFrmLeiManual2");
            ASSERT_TRUE(t);
            auto& tl = static_cast<TFrmLeiManual2&>(*t);
            ASSERT_TRUE(tl.dataSet()->locate(QStringLiteral("LEI_NUMERO"), QStringLiteral("00031")));
            rec.limpa();
            clica(tl.btnAlterar());
            clica(tl.btnConfirma());
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            EXPECT_FALSE(tl.btnConfirma()->isEnabled());
        }
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 5, {QStringLiteral("LEI")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->linhas(lei), antes);
    confereArquivo(pastaRodada + QStringLiteral("LEI.XML"),
                   {{{"LEI_Numero", "00031/2026"},
                     {"LEI_EsferaOrigem", "3"},
                     {"LEI_Natureza", "5"},
                     {"LEI_DataAprovacao", "05/03/2026"},
                     {"LEI_Altera", "N"},
                     {"LEI_NomeArqPDF", "LEI_202603_00031.PDF"},
                     {"LEI_DataPublicacao", "06/03/2026"},
                     {"LEI_VeicComunicacao", QStringLiteral("DIÁRIO OFICIAL DE CONTAS DO TCE-MT")}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("LEI_202603_00031.PDF")),
              QByteArray("%PDF-1.4 Lei 00031/2026 - departamento de pavimentacao"));
}

// A login that may not read the exercise's tables (Usuario_Banco of ORVEK9.INI): the program says
// so in the one Portuguese message the headless tool gives, and ends with code 1, no main window,
// no uncaught exception.
TEST_F(Jornada, UmLoginSemDireitoDeLerAsTabelasOuveUmaMensagemEOProgramaTermina)
{
    fbtest::OpcoesInstalacao opcoes;
    opcoes.usuario = QStringLiteral("sem_leitura");
    inst = std::make_unique<fbtest::InstalacaoPrograma>(opcoes);
    bool chegou = true;
    const int codigo = inst->inicioDesenvolvedor(&chegou);
    EXPECT_FALSE(chegou);
    EXPECT_EQ(codigo, 1);
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("O usuário SEM_LEITURA não tem permissão para ler a tabela VERSAO desta "
                                                 "base de dados.\r\rPeça ao administrador da base de dados que conceda "
                                                 "a esse usuário os direitos de leitura e gravação (SELECT, INSERT, UPDATE "
                                                 "e DELETE) nas tabelas do exercício e abra o programa novamente."));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
}

// The form puts every immediate send into one folder: the send of 24/03 into the folder that holds
// the vouched packet of 10/03 asks first. "Não" writes nothing (the folder byte for byte, the bid
// of 24/03 unsent); "Sim" writes the send of 24/03 there, whose packet is then the folder's, and
// the record of 10/03 no longer vouches for it.
TEST_F(Jornada, UmEnvioImediatoNaPastaDoPacoteDeOutraDataPerguntaAntesDeGravar)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->executa(QStringLiteral("UPDATE CADCLI SET ZOVEV_COM_ASSINATURA = 'S' WHERE DB = 2"));
    inst->executa(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DISCR, DATAE, DTPUB, COMP, "
                                 "DTENVIO_TCE) VALUES (22, 2, 1, '000002/26', 'CONVITE', 'MATERIAL ESCOLAR', '2026-03-16', "
                                 "'2026-03-18', '1', '2026-03-24')"));
    inst->executa(QStringLiteral("INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, LICITACAO, DTENVIO_TCE) VALUES "
                                 "(22, 2, 1, 'CV 002/2026', '2026-03-24')"));
    const QString pastaEnvio = inst->saida + TiposCarga::EnvioImediato + QDir::separator();
    auto bytes = [&pastaEnvio] {
        QStringList r;
        for (const QFileInfo& i : QDir(pastaEnvio).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile a(i.filePath());
            r << i.fileName() + u'=' + QString::fromLatin1(a.open(QIODevice::ReadOnly) ? a.readAll().toHex() : "?");
        }
        return r;
    };
    auto enviada = [this](int numlic) {
        return inst->valor(QStringLiteral("SELECT COALESCE(ENVIOTCE, '-') FROM CADLIC WHERE NUMLIC = ?"), {fb::Value(numlic)})
            .toString();
    };
    QStringList depoisDe1003, depoisDoNao, perguntas;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        // the send of a date with ORGAO and PROCESSO_LICITATORIO ticked, answering the questions with `resposta`
        auto envia = [&](const QString& data, MsgResultado resposta) {
            principal.executaItem(QStringLiteral("Gerar XML"));
            auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
            ASSERT_TRUE(f);
            f->escolherPasta = [](const QString&) { return QString(); };
            f->ComboTIPO->setCurrentText(TiposCarga::EnvioImediato);
            f->Cbent->setCurrentIndex(f->Cbent->findText(QStringLiteral("0001 - "), Qt::MatchStartsWith));
            f->EdtLocal->setText(inst->saida);
            f->escolherLicitacao = [data] { return data; };
            f->BtnLicitacaoClick();
            for (int i = 0; i < f->lstOpcoes->count(); ++i) {
                const QString t = f->lstOpcoes->item(i)->text();
                f->lstOpcoes->item(i)->setCheckState(
                    t == QLatin1String("ORGAO") || t == QLatin1String("PROCESSO_LICITATORIO") ? Qt::Checked : Qt::Unchecked);
            }
            rec.limpa();
            rec.responde(resposta);
            f->BtnConfirmaClick();
            for (const Mensagem& m : rec.mensagens())
                if (m.botoes.testFlag(MsgBotao::Sim))
                    perguntas << m.texto;
        };
        envia(QStringLiteral("10/03/2026"), MsgResultado::Sim);
        ASSERT_EQ(enviada(21), QStringLiteral("S")) << rec.textos().join(" | ").toStdString();
        depoisDe1003 = bytes();
        ASSERT_EQ(perguntas, QStringList()) << "a folder without a packet: no question";
        envia(QStringLiteral("24/03/2026"), MsgResultado::Nao);
        depoisDoNao = bytes();
        EXPECT_EQ(rec.quantidade(), 1) << "the question alone: " << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(enviada(22), QStringLiteral("-"));
        envia(QStringLiteral("24/03/2026"), MsgResultado::Sim);
    });
    EXPECT_EQ(codigo, 0);
    ASSERT_TRUE(depoisDe1003.filter(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT=")).size() == 1)
        << depoisDe1003.join(u' ').toStdString();
    EXPECT_EQ(depoisDoNao, depoisDe1003) << "\"Não\" writes nothing";
    const QString pergunta = QStringLiteral("A pasta %1 guarda o pacote de outra carga (CARGA DE ENVIO IMEDIATO da entidade "
                                            "1, data de envio 10.03.2026), validado pelo arquivo HASH_ARQUIVOS_XMLS.TXT: "
                                            "gerar os arquivos desta carga nela substituiria esse arquivo e os arquivos dos "
                                            "leiautes gerados, ou acrescentaria outros ao pacote, e a pasta deixaria de poder "
                                            "ser enviada ao TCE com ele.\r\rDeseja gerar os arquivos desta carga nessa pasta "
                                            "mesmo assim?")
                                 .arg(QDir::toNativeSeparators(pastaEnvio));
    EXPECT_EQ(perguntas, (QStringList{pergunta, pergunta}));
    // "Sim": the send of 24/03 written and vouched for there, its bid sent; 10/03's record vouches for nothing now
    EXPECT_EQ(enviada(22), QStringLiteral("S"));
    EXPECT_NE(bytes(), depoisDe1003);
    fb::Attachment att(inst->parametros_());
    TBaseGeracaoFb base(att);
    const std::optional<TPacoteRegistrado> de2403
        = base.PacoteDaPasta(pastaEnvio, QStringLiteral("CARGA DE ENVIO IMEDIATO|1|00|2026|24.03.2026|AND P.DB = 2"));
    ASSERT_TRUE(de2403.has_value());
    EXPECT_EQ(DiferencasDoPacote(pastaEnvio, *de2403), QStringList());
    const std::optional<TPacoteRegistrado> de1003
        = base.PacoteDaPasta(pastaEnvio, QStringLiteral("CARGA DE ENVIO IMEDIATO|1|00|2026|10.03.2026|AND P.DB = 2"));
    ASSERT_TRUE(de1003.has_value());
    EXPECT_TRUE(DiferencasDoPacote(pastaEnvio, *de1003).contains(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT foi alterado")));
}

// The README's pictures, by hand only (skipped unless ORVEK_CAPTURA_PROGRAMA names the folder
// they go to): the program started on an installation laid out under ORVEK_CAPTURA_RAIZ (by
// default /home/contabilidade, a user's folder, so that no folder of the machine that takes them
// shows), in the demo's partition; the main window, then the generation form after a January
// load of the city council with every file ticked.
TEST(CapturaPrograma, JanelaPrincipalEFormularioDeGeracao)
{
    const QString fotos = qEnvironmentVariable("ORVEK_CAPTURA_PROGRAMA");
    if (fotos.isEmpty())
        GTEST_SKIP() << "ORVEK_CAPTURA_PROGRAMA not set";
    fbtest::OpcoesInstalacao opcoes;
    opcoes.raiz = qEnvironmentVariable("ORVEK_CAPTURA_RAIZ", QStringLiteral("/home/contabilidade"));
    opcoes.debugDB = QStringLiteral("1");
    fbtest::InstalacaoPrograma inst(opcoes);
    MensagemRecorder rec;
    // the version the program shows, as its main sets it (ORVEK_CAPTURA_VERSAO)
    const QString versaoAntes = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(qEnvironmentVariable("ORVEK_CAPTURA_VERSAO", versaoAntes));
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        principal.resize(1366, 768);
        // the menu's group "Geração" open, as a user opens it
        principal.abreGrupo(0);
        QCoreApplication::processEvents();
        ASSERT_TRUE(principal.grab().save(fotos + QStringLiteral("/janela-principal.png")));
        principal.executaItem(QStringLiteral("Gerar XML"));
        auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
        ASSERT_TRUE(f);
        f->escolherPasta = [](const QString&) { return QString(); };
        f->ComboTIPO->setCurrentText(TiposCarga::CargaMensal);
        f->CbMes->setCurrentIndex(0);
        f->Cbent->setCurrentIndex(f->Cbent->findText(QStringLiteral("0002 - "), Qt::MatchStartsWith));
        const QString local = opcoes.raiz + QStringLiteral("/TCE-MT");
        ASSERT_TRUE(QDir().mkpath(local));
        f->EdtLocal->setText(local);
        for (int i = 0; i < f->lstOpcoes->count(); ++i)
            f->lstOpcoes->item(i)->setCheckState(Qt::Checked);
        f->BtnConfirmaClick();
        f->LstArqs->scrollToTop();
        f->LstArqs->setCurrentItem(f->LstArqs->topLevelItem(0));
        QCoreApplication::processEvents();
        ASSERT_TRUE(principal.grab().save(fotos + QStringLiteral("/formulario-geracao.png")));
    });
    QCoreApplication::setApplicationVersion(versaoAntes);
    EXPECT_EQ(codigo, 0);
}

// An office with a Firebird server: the server stops as the law is confirmed and is started
// again. The save fails, said in the program's words alone (no engine text in any box), the law
// stays on the screen as typed and nothing of it is stored; Confirmar again saves it over a
// connection the program makes anew by itself, and the law reaches LEI.XML with its PDF.
TEST_F(Jornada, ServidorParadoAoConfirmarAVoltaSemPerderALeiDigitada)
{
    fbtest::OpcoesInstalacao opcoes;
    opcoes.servidor = true;
    try {
        inst = std::make_unique<fbtest::InstalacaoPrograma>(opcoes);
    } catch (const std::exception& e) {
        ORVEK_FALTA_NO_AMBIENTE(std::string("sem o servidor Firebird de teste: ") + e.what());
    }
    const QByteArray bytes = pdf("Lei Municipal n. 47 de Nobres");
    escolheraPdf(bytes);
    QString pastaRodada;
    QStringList caixasDaFalha;
    qint64 gravadasNaFalha = -1;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ASSERT_EQ(DM->CadCli()->DB(), 2);
        ASSERT_TRUE(DM->Conexao.params().isRemote());
        digitaLei(principal, {"47", "09032026", "10032026", "Jornal de Nobres", "11032026"}, [&](TFrmLeiManual2& lei) {
            fbtest::TestServer::instance().stop();
            rec.limpa();
            clica(lei.btnConfirma());
            caixasDaFalha = rec.textos();
            fbtest::TestServer::startAgain();
            gravadasNaFalha = inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = '47'")).toInt64();
            // the law as typed, still on the screen for the next Confirmar
            EXPECT_EQ(qobject_cast<QLineEdit*>(lei.controle(QStringLiteral("LEI_NUMERO")))->text().trimmed(),
                      QStringLiteral("47"));
        });
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3, {QStringLiteral("LEI")});
    });
    EXPECT_EQ(codigo, 0);
    // The program's words alone: the engine's text goes to the log.
    EXPECT_EQ(caixasDaFalha, QStringList{QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!")});
    EXPECT_EQ(gravadasNaFalha, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE DB = 2 AND LEI_NUMERO = '47'")).toInt64(), 1);
    confereArquivo(pastaRodada + QStringLiteral("LEI.XML"), {{{"LEI_Numero", "00047/2026"},
                                                              {"LEI_EsferaOrigem", "3"},
                                                              {"LEI_Natureza", "1"},
                                                              {"LEI_DataAprovacao", "09/03/2026"},
                                                              {"LEI_Altera", "N"},
                                                              {"LEI_NomeArqPDF", "LEI_202603_00047.PDF"},
                                                              {"LEI_DataPublicacao", "10/03/2026"},
                                                              {"LEI_VeicComunicacao", "Jornal de Nobres"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("LEI_202603_00047.PDF")), bytes);
}

// 01.01 as a user meets it: a text file named ".pdf" is refused when chosen, an emoji pasted
// into "Local de Publicação" is named on Confirmar with the law kept on the screen; corrected,
// the law and its real PDF reach LEI.XML.
TEST_F(Jornada, LeiComArquivoQueNaoEPdfEComEmojiEhCorrigidaEChegaAoLeiXml)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QString pastaRodada;
    const QByteArray bytes = pdf("Lei Municipal n. 45 de Nobres");
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmLeiManual2");
        ASSERT_TRUE(t);
        auto& lei = static_cast<TFrmLeiManual2&>(*t);
        clica(lei.btnIncluir());
        digita(lei.controle(QStringLiteral("EMPRESA")), QStringLiteral("1"));
        digita(lei.controle(QStringLiteral("LEI_NUMERO")), QStringLiteral("45"));
        digita(lei.controle(QStringLiteral("LEI_ANO")), QStringLiteral("2026"));
        escolhe(lei.controle(QStringLiteral("ESFERA")), QStringLiteral("3"));
        escolhe(lei.controle(QStringLiteral("NATUREZA")), QStringLiteral("01"));
        digita(lei.controle(QStringLiteral("DATAAPROVACAO")), QStringLiteral("09032026"));
        escolhe(lei.controle(QStringLiteral("LEI_ALTERA")), QStringLiteral("N"));
        digita(lei.controle(QStringLiteral("LEI_DATAPUBLICACAO")), QStringLiteral("10032026"));
        digita(lei.controle(QStringLiteral("DATACADASTRO")), QStringLiteral("11032026"));
        auto* local = qobject_cast<QLineEdit*>(lei.controle(QStringLiteral("LEI_VEICCOMUNICACAO")));
        ASSERT_TRUE(local);
        local->setFocus();
        local->insert(QStringLiteral("Jornal de Nobres \U0001F4F0"));

        escolheraPdf("Lei Municipal n. 45, texto digitado\n");
        rec.limpa();
        clica(escolheAnexo(lei));
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("O arquivo \"escolhido.pdf\" não é um arquivo PDF: o seu conteúdo "
                                                     "não começa como o de um PDF.\rEscolha o arquivo PDF do documento."));
        escolheraPdf(bytes);
        rec.limpa();
        clica(escolheAnexo(lei));
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();

        clica(lei.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("O caractere \"\U0001F4F0\" (U+1F4F0) do campo \"Local "
                                                                 "de Publicação\" não pode ser gravado na base de dados")))
            << rec.ultima().texto.toStdString();
        EXPECT_EQ(local->text(), QStringLiteral("Jornal de Nobres \U0001F4F0"));
        local->setFocus();
        local->selectAll();
        local->insert(QStringLiteral("Jornal de Nobres"));
        rec.limpa();
        clica(lei.btnConfirma());
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        t.reset();
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3, {QStringLiteral("LEI")});
    });
    EXPECT_EQ(codigo, 0);
    confereArquivo(pastaRodada + QStringLiteral("LEI.XML"), {{{"LEI_Numero", "00045/2026"},
                                                              {"LEI_NomeArqPDF", "LEI_202603_00045.PDF"},
                                                              {"LEI_VeicComunicacao", "Jornal de Nobres"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("LEI_202603_00045.PDF")), bytes);
}

// 18.17 as a user meets it: the agreement's document goes to the court as PARC_….PDF, so a
// word-processor file or a text named ".pdf" is refused when chosen and the row names no file;
// the agreement's PDF is then taken under the court's name.
TEST_F(Jornada, ParcelamentoRecusaDocumentoQueNaoEPdfAoEscolher)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmRPPSParc");
        ASSERT_TRUE(t);
        auto& parc = static_cast<TFrmRPPSParc&>(*t);
        clica(parc.btnIncluir());
        digita(parc.ed(QStringLiteral("PARC_DATAINICIO")), QStringLiteral("15032026"));
        auto* nome = parc.ed(QStringLiteral("NOMEARQ"));
        ASSERT_TRUE(nome);
        // the file's own button beside the court name (the law's lookup is an "sb" button too)
        auto* escolheDocumento = parc.findChild<QPushButton*>(QStringLiteral("sbArqDigital"));
        for (const QByteArray& conteudo :
             {QByteArray("PK\x03\x04word/document.xml", 22), QByteArray("Termo de parcelamento\n")}) {
            escolheraPdf(conteudo);
            rec.limpa();
            clica(escolheDocumento);
            ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("O arquivo \"escolhido.pdf\" não é um arquivo PDF: o seu conteúdo "
                                                         "não começa como o de um PDF.\rEscolha o arquivo PDF do documento."));
            EXPECT_TRUE(nome->text().trimmed().isEmpty()) << nome->text().toStdString();
        }
        escolheraPdf(pdf("Termo de parcelamento de Nobres"));
        rec.limpa();
        clica(escolheDocumento);
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        EXPECT_TRUE(nome->text().startsWith(QStringLiteral("PARC_"))) << nome->text().toStdString();
        EXPECT_TRUE(nome->text().endsWith(QStringLiteral(".PDF"))) << nome->text().toStdString();
    });
    EXPECT_EQ(codigo, 0);
}

// 15.03: a monthly document of March with its publication, in partition 2; the demo's March
// documents (partition 1) stay out of Nobres' files.
TEST_P(JornadaInicio, DocumentoDiversoChegaComSuaPublicacao)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const QByteArray bytes = pdf("RGF do 1o semestre de Nobres");
    escolheraPdf(bytes);
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmDocumentosDiversos");
        ASSERT_TRUE(t);
        auto& doc = static_cast<TFrmDocumentosDiversos&>(*t);
        clica(doc.btnIncluir());
        escolhe(doc.combo(QStringLiteral("TIPO")), QStringLiteral("CARGA MENSAL"));
        digita(doc.edit(QStringLiteral("DD_MESCOMPETENCIA")), QStringLiteral("3"));
        digita(doc.edit(QStringLiteral("DD_EXERCICIO")), QStringLiteral("2026"));
        escolhe(doc.TipoDocumento(), QStringLiteral("108 - "));
        digita(doc.edit(QStringLiteral("DD_NUMERO")), QStringLiteral("1/2026"));
        escolhe(doc.TipoLocalPublicacao(), QStringLiteral("1 - "));
        escolhe(doc.TipoPublicacao(), QStringLiteral("2 - "));
        digita(doc.edit(QStringLiteral("DDP_DATAPUBLIC")), QStringLiteral("12032026"));
        escolhe(doc.combo(QStringLiteral("TIPO_PERIODO")), QStringLiteral("Sem"));
        escolhe(doc.combo(QStringLiteral("NRO_PERIODO")), QStringLiteral("1"));
        for (QPushButton* b : doc.findChildren<QPushButton*>())
            if (b->objectName().startsWith(QLatin1String("sb")) && !b->objectName().startsWith(QLatin1String("sbVer"))
                && b->isVisibleTo(&doc))
                clica(b);
        rec.limpa();
        clica(doc.btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        t.reset();
        // the documents are every entity's: the run for entity 0, which Nobres' TABEMPRESA holds
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0000"), 3,
                           {QStringLiteral("DOCUMENTO_DIVERSO"), QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")});
    });
    EXPECT_EQ(codigo, 0);
    confereArquivo(pastaRodada + QStringLiteral("DOCUMENTO_DIVERSO.XML"),
                   {{{"DD_Exercicio", "2026"},
                     // a period report's competence is its period: the first semester
                     {"DD_MesCompetencia", "1"},
                     {"DD_Numero", "00000000001/2026"},
                     {"DD_NomeArqPDF", "DD_202603_00108.PDF"},
                     {"DD_TipoPeriodo", "2"},
                     {"TDD_Codigo", "108"}}});
    confereArquivo(pastaRodada + QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO.XML"),
                   {{{"DD_Exercicio", "2026"},
                     {"DD_MesCompetencia", "1"},
                     {"DD_Numero", "00000000001/2026"},
                     {"LCPUBL_Codigo", "1"},
                     {"DDP_TipoPublicacao", "2"},
                     {"DDP_DataPublicacao", "12/03/2026"},
                     {"DDP_NomeArqPDF", "DDP_202603_00108.PDF"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("DD_202603_00108.PDF")), bytes);
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("DDP_202603_00108.PDF")), bytes);
}

// 05.01-05.03: a council of March with a member and a meeting, in partition 2; the demo's
// health council of March (partition 1, the same type and law number) stays out.
TEST_P(JornadaInicio, ConselhoComMembroEReuniaoChegamAosTresArquivos)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const QByteArray ata = pdf("Ata da 1a reuniao do conselho de saude de Nobres");
    const QByteArray ataEducacao = pdf("Ata da 1a reuniao do conselho de educacao de Nobres");
    escolheraPdf(ata);
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        qint64 conselho = 0;
        qint64 educacao = 0;
        // the health council, and the education council whose first meeting is in the same month
        for (const char* tipo : {"03", "05"}) {
            auto t = tela(principal, "TFrmConselho");
            ASSERT_TRUE(t);
            auto& c = static_cast<TFrmConselho&>(*t);
            clica(c.btnIncluir());
            digita(c.controle(QStringLiteral("EMPRESA")), QStringLiteral("1"));
            digita(c.controle(QStringLiteral("TIPO_CONSELHO")), QLatin1String(tipo));
            escolhe(c.controle(QStringLiteral("NATUREZA")), QStringLiteral("04"));
            digita(c.controle(QStringLiteral("DATAINICIO")), QStringLiteral("02032026"));
            digita(c.controle(QStringLiteral("LEI_NUMERO")), QStringLiteral("31"));
            digita(c.controle(QStringLiteral("ANOLEI")), QStringLiteral("2026"));
            rec.limpa();
            clica(c.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
            (conselho ? educacao : conselho)
                = inst->valor(QStringLiteral("SELECT MAX(CODIGO) FROM ZOVEV_CONSMUNIC WHERE DB = 2")).toInt64();
        }
        ASSERT_GT(conselho, 0);
        ASSERT_GT(educacao, conselho);
        {
            auto t = tela(principal, "TFrmConselhoMembro");
            ASSERT_TRUE(t);
            auto& m = static_cast<TFrmConselhoMembro&>(*t);
            clica(m.btnIncluir());
            digita(m.controle(QStringLiteral("EMPRESA")), QStringLiteral("1"));
            digita(m.controle(QStringLiteral("COD_CONSELHO")), QString::number(conselho));
            digita(m.controle(QStringLiteral("NUMDOCUMENTO")), QStringLiteral("12/2026"));
            m.CbServidor()->setCurrentIndex(1);
            Q_EMIT m.CbServidor()->activated(1);
            m.CbServidorExit();
            digita(m.DbCPF(), QStringLiteral("52998224725"));
            digita(m.controle(QStringLiteral("NOME")), QStringLiteral("Ana Reis"));
            escolhe(m.controle(QStringLiteral("TIPO_MEMBRO")), QStringLiteral("3"));
            digita(m.controle(QStringLiteral("DATAVIGENCIAINICIO")), QStringLiteral("01032026"));
            digita(m.controle(QStringLiteral("DATAVIGENCIA")), QStringLiteral("31122026"));
            digita(m.controle(QStringLiteral("REPRESENTATIVIDADE")), QStringLiteral("Sociedade civil"));
            escolhe(m.controle(QStringLiteral("TIPODOCUMENTO")), QStringLiteral("2"));
            digita(m.controle(QStringLiteral("DATADOCUMENTO")), QStringLiteral("15022026"));
            digita(m.controle(QStringLiteral("DATACADASTRO")), QStringLiteral("05032026"));
            rec.limpa();
            clica(m.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        // each council's first meeting of March, with minutes of its own
        for (const auto& [cod, dia, ataReuniao] :
             {std::tuple{conselho, "16032026", ata}, std::tuple{educacao, "20032026", ataEducacao}}) {
            escolheraPdf(ataReuniao);
            auto t = tela(principal, "TFrmConselhoReuniao2");
            ASSERT_TRUE(t);
            auto& r = static_cast<TFrmConselhoReuniao2&>(*t);
            escolhe(r.cbent(), QStringLiteral("0001 - PREFEITURA MUNICIPAL DE NOBRES"));
            r.EdCodConselho()->setText(QString::number(cod));
            r.btBuscarClick();
            r.btIncluirClick();
            digita(r.controle(QStringLiteral("DATAREUNIAO")), QLatin1String(dia));
            r.spGeraSequencialClick();
            escolhe(r.controle(QStringLiteral("TIPOREUNIAO")), QStringLiteral("2"));
            ASSERT_TRUE(r.anexo().EscolherArquivo());
            rec.limpa();
            r.BtnConfirmaClick();
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        // the councils' files belong to the month's assets load
        pastaRodada = gera(principal, TiposCarga::Patrimonio, QStringLiteral("0001"), 3,
                           {QStringLiteral("CONSELHO_MUNICIPAL"), QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL"),
                            QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL")});
    });
    EXPECT_EQ(codigo, 0);
    confereArquivo(pastaRodada + QStringLiteral("CONSELHO_MUNICIPAL.XML"),
                   {{{"TCMUNIC_Codigo", "03"},
                     {"CMUNIC_NaturezaCodigo", "04"},
                     {"CMUNIC_DataInicio", "02/03/2026"},
                     {"LEI_Numero", "00031/2026"}},
                    {{"TCMUNIC_Codigo", "05"}, {"CMUNIC_DataInicio", "02/03/2026"}}});
    confereArquivo(pastaRodada + QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL.XML"),
                   {{{"TCMUNIC_Codigo", "03"},
                     // the layout sends the member's registration date here
                     {"CMUNIC_DataInicio", "05/03/2026"},
                     {"MCMUNIC_NumDocumento", "00000000012/2026"},
                     {"MCMUNIC_DataDocumento", "15/02/2026"}}});
    confereArquivo(pastaRodada + QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL.XML"),
                   {{{"TCMUNIC_Codigo", "03"},
                     {"CMUNIC_DataInicio", "02/03/2026"},
                     {"RCMUNIC_Data", "16/03/2026"},
                     {"RCMUNIC_NomeArqPDF", "RCMUNIC_202603_00001.PDF"},
                     {"RCMUNIC_NumSequencial", "1"}},
                    // the education council's first meeting keeps its sequence; its minutes take the month's next name
                    {{"TCMUNIC_Codigo", "05"},
                     {"RCMUNIC_Data", "20/03/2026"},
                     {"RCMUNIC_NomeArqPDF", "RCMUNIC_202603_00002.PDF"},
                     {"RCMUNIC_NumSequencial", "1"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("RCMUNIC_202603_00001.PDF")), ata);
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("RCMUNIC_202603_00002.PDF")), ataEducacao);
}

// 18.10: the city hall's March contribution of its insured, owed to Nobres' fund and paid on the
// 10th, sent by the fund; the demo's March dues and payments (partition 1, the same entities and
// the same fund code) stay out.
TEST_P(JornadaInicio, ContribuicaoDevidaEPagaChegaAosDoisArquivos)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        {
            auto t = tela(principal, "TFrmRPPSDevidoPago");
            ASSERT_TRUE(t);
            auto& d = static_cast<TFrmRPPSDevidoPago&>(*t);
            escolhe(d.cbEntidade(), QStringLiteral("0001 - PREFEITURA MUNICIPAL DE NOBRES"));
            clica(d.btnIncluir());
            digita(d.ed(QStringLiteral("EXERCICIO")), QStringLiteral("2026"));
            digita(d.ed(QStringLiteral("MES")), QStringLiteral("3"));
            digita(d.ed(QStringLiteral("SEQ")), QStringLiteral("1"));
            clicaOpcao(d.tipoContribuicao()->button(1));
            digita(d.ed(QStringLiteral("VALOR_BASE_CALCULO")), QStringLiteral("10716,79"));
            digita(d.ed(QStringLiteral("VALOR")), QStringLiteral("1500,25"));
            escolhe(d.findChild<QComboBox*>(QStringLiteral("dbMESANTERIOR")), QStringLiteral("Não"));
            rec.limpa();
            clica(d.btnConfirma());
            ASSERT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            clica(d.botao(QStringLiteral("INCPgto")));
            digita(d.ed(QStringLiteral("DATAPAGTO")), QStringLiteral("10032026"));
            digita(d.ed(QStringLiteral("VALORPRINCIPAL")), QStringLiteral("1500,25"));
            digita(d.ed(QStringLiteral("VALORJUROS")), QStringLiteral("3,10"));
            digita(d.ed(QStringLiteral("VALORMULTA")), QStringLiteral("1,50"));
            clica(d.botao(QStringLiteral("OKPgto")));
            ASSERT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        }
        // the contributions are sent by the fund, for every body that owes to it
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0003"), 3,
                           {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), QStringLiteral("RPPS_CONTRIB_PREVID_PAGO")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_PAGO WHERE DB = 2 AND MESPAGTO = 3")).toInt64(), 1);
    // the city hall under its court code, March of 2026, the insured's contribution
    confereArquivo(pastaRodada + QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO.XML"), {{{"TCONTRIB_CODIGO", "1"},
                                                                                     {"UG_CODIGO", "3333333"},
                                                                                     {"CPD_ExercicioContribuicao", "2026"},
                                                                                     {"CPD_MESCOMPETENCIA", "03"},
                                                                                     {"CPD_VALOR", "1500.25"},
                                                                                     {"CPD_ContribuicaoComplementar", "N"}}});
    confereArquivo(pastaRodada + QStringLiteral("RPPS_CONTRIB_PREVID_PAGO.XML"), {{{"TCONTRIB_CODIGO", "1"},
                                                                                   {"UG_CODIGO", "3333333"},
                                                                                   {"CPD_EXERCICIOCONTRIBUICAO", "2026"},
                                                                                   {"CPD_MESCOMPETENCIA", "03"},
                                                                                   {"CPP_VALORMULTA", "1.50"},
                                                                                   {"CPP_VALORJUROS", "3.10"},
                                                                                   {"CPP_VALORPRINCIPAL", "1500.25"},
                                                                                   {"CPP_DataPagamento", "10/03/2026"}}});
}

// Configurações > "Tipo de Órgão" in the demo's partition: Alterar, the fifth row (organ 05)
// clicked, F3 on it, type 3 picked in the court's list and confirmed: organ 05 has type 3, the
// other organs keep theirs, and March's ORGAO_TIPO sends them so.
TEST_F(Jornada, TipoDeOrgaoEscolhidoNaQuintaLinhaChegaAoOrgaoTipo)
{
    fbtest::OpcoesInstalacao opcoes;
    opcoes.debugDB = QStringLiteral("1");
    inst = std::make_unique<fbtest::InstalacaoPrograma>(opcoes);
    const auto tipos = [this] {
        return inst
            ->valor(QStringLiteral("SELECT LIST(ORGAO || ':' || CODAUDESP, ' ') FROM "
                                   "(SELECT ORGAO, CODAUDESP FROM TABORGAO WHERE DB = 1 ORDER BY ORGAO)"))
            .toStringOrEmpty();
    };
    ASSERT_EQ(tipos(), QStringLiteral("01:10 02:12 03:12 04:24 05:15"));
    QString pastaRodada;
    bool editado = false;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        QuandoAbrirModal(
            [&](QWidget* w) {
                auto* f = qobject_cast<tools::TFrmTipoOrgao*>(w);
                EXPECT_TRUE(f) << (w ? w->objectName().toStdString() : std::string("(none)"));
                if (!f) {
                    if (w)
                        w->close();
                    return;
                }
                clica(f->BtnAltera);
                QTableView* g = f->DBGrid1;
                int linha = -1;
                for (int r = 0; r < g->model()->rowCount(); ++r)
                    if (g->model()->index(r, 1).data().toString() == QStringLiteral("05"))
                        linha = r;
                EXPECT_EQ(linha, 4);
                if (linha >= 0) {
                    const QModelIndex i = g->model()->index(linha, 0);
                    g->scrollTo(i);
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                    // the court's list as F3 opens it: its third row (type 3) clicked, Confirmar
                    QuandoAbrirModal(
                        [&](QWidget* m) {
                            auto* loc = qobject_cast<TFrmLocInterno*>(m);
                            EXPECT_TRUE(loc);
                            if (!loc) {
                                if (m)
                                    m->close();
                                return;
                            }
                            EXPECT_EQ(loc->LTitulo->text(), QStringLiteral("T.I. TIPO DE ORGÃO"));
                            QTableView* lg = loc->grade();
                            const QModelIndex t = lg->model()->index(2, 0);
                            QTest::mouseClick(lg->viewport(), Qt::LeftButton, {}, lg->visualRect(t).center());
                            EXPECT_EQ(loc->CdsXml->value(QStringLiteral("TORG_CODIGO")).toInt64(), 3);
                            loc->botaoConfirmar()->click();
                        },
                        f);
                    g->setFocus();
                    QTest::keyClick(g, Qt::Key_F3);
                    EXPECT_EQ(g->model()->index(linha, 3).data().toString(), QStringLiteral("3"));
                    rec.limpa();
                    clica(f->BtnConfirma);
                    EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Alteração efetuada com Sucesso!!!")});
                    editado = true;
                }
                f->BtnFecharClick();
                if (f->isVisible())
                    f->BtnFecharClick();
            },
            &principal);
        principal.executaItem(QStringLiteral("Tipo de Órgão"));
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3, {QStringLiteral("ORGAO_TIPO")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(editado);
    EXPECT_EQ(tipos(), QStringLiteral("01:10 02:12 03:12 04:24 05:3"));
    // the month's organ outside the initial budget: organ 05, moved on 10 March
    confereArquivo(pastaRodada + QStringLiteral("ORGAO_TIPO.XML"), {{{"ORG_Codigo", "05"}, {"ORG_Tipo", "3"}}});
}

// 05.01 on councils whose rows hold a nature written outside the list ("01 - DELIBERATIVO", as
// the demo's) and the list's own entry written another way: each box shows its row's value. An
// emoji typed into "Nome do Conselho" is named by that label; corrected, the record is saved
// with its nature as it was.
TEST_F(Jornada, ConselhoMostraSuaNaturezaENomeiaOCampoPeloRotulo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    for (const char* c : {"(2, 901, 1, '03', '01 - DELIBERATIVO', DATE '2026-03-02', '31', '2026', 'CONSELHO A')",
                          "(2, 902, 1, '03', '04 - DELIBERATIVO', DATE '2026-03-03', '31', '2026', 'CONSELHO B')"})
        inst->executa(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, "
                                     "DATAINICIO, LEI_NUMERO, ANOLEI, NOME_CONSELHO) VALUES ")
                      + QLatin1String(c));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmConselho");
        ASSERT_TRUE(t);
        auto& c = static_cast<TFrmConselho&>(*t);
        auto* natureza = qobject_cast<QComboBox*>(c.controle(QStringLiteral("NATUREZA")));
        ASSERT_TRUE(natureza);
        auto* g = t->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(g);
        const auto linhaDe = [g](const QString& valor) {
            for (int r = 0; r < g->model()->rowCount(); ++r)
                for (int col = 0; col < g->model()->columnCount(); ++col)
                    if (g->model()->index(r, col).data().toString() == valor)
                        return r;
            return -1;
        };
        const auto escolheLinha = [g](int r) {
            const QModelIndex i = g->model()->index(r, 0);
            g->scrollTo(i);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        };
        const int a = linhaDe(QStringLiteral("01 - DELIBERATIVO"));
        const int b = linhaDe(QStringLiteral("04 - DELIBERATIVO"));
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        escolheLinha(b);
        EXPECT_EQ(natureza->currentText(), QStringLiteral("04-Deliberativo"));
        escolheLinha(a);
        EXPECT_EQ(natureza->currentText(), QStringLiteral("01 - DELIBERATIVO"));

        clica(c.btnAlterar());
        auto* nome = qobject_cast<QLineEdit*>(c.controle(QStringLiteral("NOME_CONSELHO")));
        ASSERT_TRUE(nome);
        nome->setFocus();
        nome->selectAll();
        QTest::keyClicks(nome, QStringLiteral("CONSELHO A "));
        QKeyEvent emoji(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(U"\U0001F3E5"));
        QApplication::sendEvent(nome, &emoji);
        QTest::keyClick(nome, Qt::Key_Tab);
        rec.limpa();
        clica(c.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
        EXPECT_TRUE(rec.ultima().texto.startsWith(
            QStringLiteral("O caractere \"\U0001F3E5\" (U+1F3E5) do campo \"Nome do Conselho\" não pode ser gravado")))
            << rec.ultima().texto.toStdString();
        EXPECT_EQ(nome->text(), QStringLiteral("CONSELHO A \U0001F3E5"));
        digita(nome, QStringLiteral("CONSELHO A DE NOBRES"));
        rec.limpa();
        clica(c.btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT NOME_CONSELHO || '|' || NATUREZA FROM ZOVEV_CONSMUNIC WHERE CODIGO = 901"))
                  .toStringOrEmpty(),
              QStringLiteral("CONSELHO A DE NOBRES|01 - DELIBERATIVO"));
}

// 12.01/12.02: a court-ordered payment of the city hall inscribed in March and its March
// balance, in partition 2; the demo's instalment agreement inscribed in March, with its March
// balance (partition 1), stays out, and a balance typed with its code (or with a code of no
// debt) is refused, not stored for a file that would never carry it.
TEST_P(JornadaInicio, DividaPublicaComSeuSaldoChegaAosDoisArquivos)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QString pastaRodada;
    qint64 divida = 0;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        {
            auto t = tela(principal, "TFrmDividaPublica");
            ASSERT_TRUE(t);
            auto& d = static_cast<TFrmDividaPublica&>(*t);
            clica(d.btnIncluir());
            const std::pair<const char*, const char*> campos[] = {
                {"EMPRESA", "1"},     {"TIPO", "11"},           {"NUMDOCUMENTO", "PREC-7/2026"},
                {"TIPOMOEDA", "1"},   {"SEQPRECATORIO", "4"},   {"VALORCONTRATADO", "50000"},
                {"QTDPARCELA", "10"}, {"VALORPARCELA", "5000"}, {"DTPRIMEIRAPARCELA", "10042026"},
                {"CODIF", "10"},
            };
            for (const auto& [campo, texto] : campos)
                digita(d.edit(QLatin1String(campo)), QLatin1String(texto));
            clicaOpcao(d.opcaoContrato(QStringLiteral("2")));
            digita(d.edit(QStringLiteral("NUMINICIAL")), QStringLiteral("100"));
            digita(d.edit(QStringLiteral("DATAINSC")), QStringLiteral("16032026"));
            rec.limpa();
            clica(d.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
            divida = inst->valor(QStringLiteral("SELECT CODIGO FROM ZOVEV_DIVIDAPUBLICA WHERE DB = 2")).toInt64();
            ASSERT_GT(divida, 0);
        }
        {
            auto t = tela(principal, "TFrmDividaSaldo");
            ASSERT_TRUE(t);
            auto& s = static_cast<TFrmDividaSaldo&>(*t);
            clica(s.btnIncluir());
            // the demo's agreement (partition 1 only) and a code of no debt: leaving the field opens
            // the lookup, which lists the partition's one debt and is cancelled; Confirmar refuses
            // the code naming the field, leaves it typed and writes nothing
            for (const QString& alheio : {QStringLiteral("3522"), QStringLiteral("999999")}) {
                SCOPED_TRACE(alheio.toStdString());
                bool listou = false;
                QuandoAbrirModal([&](QWidget* w) {
                    auto* p = qobject_cast<TFrmPesquisar*>(w);
                    listou = p != nullptr;
                    if (!p) {
                        if (w)
                            w->close();
                        return;
                    }
                    EXPECT_EQ(p->CdsPesquisa->recordCount(), 1);
                    p->botaoCancelar()->click();
                });
                digita(s.edDivida(), alheio);
                EXPECT_TRUE(listou);
                // the screen active again once the lookup is gone, as the window manager leaves it
                s.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
                EXPECT_EQ(QApplication::focusWidget(), s.edDivida()) << "the focus back in the field after the lookup";
                EXPECT_EQ(s.edDivida()->text(), alheio);
                digita(s.edData(), QStringLiteral("31032026"));
                digita(s.edValor(), QStringLiteral("45000,00"));
                digita(s.edParcelas(), QStringLiteral("9"));
                rec.limpa();
                clica(s.btnConfirma());
                EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Campo Dívida: código %1 não cadastrado!!!").arg(alheio)});
                EXPECT_EQ(s.edDivida()->text(), alheio);
                EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DIVIDASALDO WHERE DB = 2")).toInt64(), 0);
            }
            digita(s.edDivida(), QString::number(divida));
            rec.limpa();
            clica(s.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3,
                           {QStringLiteral("DIVIDA_PUBLICA"), QStringLiteral("DIVIDA_PUBLICA_SALDO")});
    });
    EXPECT_EQ(codigo, 0);
    const QString numero = QString::number(divida);
    // a court-ordered payment: no law, its creditor by CPF, a title with its document
    confereArquivo(pastaRodada + QStringLiteral("DIVIDA_PUBLICA.XML"), {{{"DVPB_NumSequencial", numero},
                                                                         {"TDVPB_Codigo", "11"},
                                                                         {"DVPB_Data", "16/03/2026"},
                                                                         {"DVPB_DataPrimeiraParcela", "10/04/2026"},
                                                                         {"DVPB_QtdeParcela", "10"},
                                                                         {"TMO_Codigo", "1"},
                                                                         {"DVPB_ValorContratado", "50000.00"},
                                                                         {"DVPB_ValorParcela", "5000.00"},
                                                                         {"DVPB_NumDocumento", "PREC-7/2026"},
                                                                         {"DVPB_SeqInscricao", "4"},
                                                                         {"DVPB_ContratoTitulo", "2"},
                                                                         {"CG_Identificacao", "529.982.247-25"}}});
    confereArquivo(pastaRodada + QStringLiteral("DIVIDA_PUBLICA_SALDO.XML"),
                   {{{"DVPB_NumSequencial", numero}, {"DVPBS_Saldo", "45000.00"}, {"DVPBS_QtdeParcelasRestantes", "9"}}});
}

// Court code of a bank branch (23.00): Nobres' branch 3401 of the federal savings bank came in
// March without the court's code; the user gives it in the branch editor, which lists the
// partition's branches only (an emoji typed with it is named and nothing is written until it is
// taken out), and the March file carries it. The demo's branch 3401 of March
// (partition 1, without a court code) stays out of the list and keeps no code.
TEST_P(JornadaInicio, CodigoDaAgenciaCorrigidoChegaAoArquivo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        {
            auto t = tela(principal, "TFrmCadAgencia");
            ASSERT_TRUE(t);
            auto& f = static_cast<tools::TFrmEditorGrade&>(*t);
            QAbstractItemModel* m = f.Dbxml->model();
            int linha = -1;
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->data(m->index(r, 2)).toString() == QStringLiteral("AGÊNCIA NOBRES"))
                    linha = r;
            ASSERT_GE(linha, 0);
            // a character the database cannot store is named, and nothing is written
            digitaNaGrade(f.Dbxml, linha, 5, QStringLiteral("3401-7🏦"));
            rec.limpa();
            clica(f.BtnConfirma);
            ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
            EXPECT_TRUE(rec.ultima().texto.startsWith(
                QStringLiteral("O caractere \"🏦\" (U+1F3E6) do campo \"AGENCIA_XML\" não pode ser gravado")))
                << rec.ultima().texto.toStdString();
            EXPECT_EQ(
                inst->valor(QStringLiteral("SELECT COUNT(*) FROM AGENCIA WHERE AGENCIA_XML IS NOT NULL AND AGENCIA = '3401'"))
                    .toInt64(),
                0);
            EXPECT_EQ(m->data(m->index(linha, 5)).toString(), QStringLiteral("3401-7🏦"));
            digitaNaGrade(f.Dbxml, linha, 5, QStringLiteral("3401-7"));
            rec.limpa();
            clica(f.BtnConfirma);
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Salvo com sucesso!")});
        }
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3, {QStringLiteral("AGENCIA")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(
        inst->valor(QStringLiteral("SELECT COUNT(*) FROM AGENCIA WHERE AGENCIA_XML IS NOT NULL AND AGENCIA = '3401'")).toInt64(),
        1);
    EXPECT_EQ(
        inst->valor(QStringLiteral("SELECT COUNT(*) FROM AGENCIA WHERE AGENCIA_XML IS NULL AND AGENCIA = '3401' AND DB = 1"))
            .toInt64(),
        1);
    confereArquivo(pastaRodada + QStringLiteral("AGENCIA.XML"),
                   {{{"BCO_Codigo", "104"}, {"AGN_Codigo", "3401-7"}, {"AGN_Nome", "AGÊNCIA NOBRES"}}});
}

// 14.03-14.06: a plan of the city hall with its situation, the situation's document and the
// bid that resulted from it, sent with the immediate-send load of its bid's send date. The
// demo's city hall holds a plan with the same key, its situation and document, linked to its
// own bid of the same send date (partition 1): none of it reaches Nobres' files, and only
// Nobres' bid is marked sent. The database names the plan tables' long keys as none of our
// files does (cut otherwise): the screens and the load find their rows all the same.
TEST_P(JornadaInicio, PlanejamentoDaLicitacaoChegaAoEnvioImediato)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    ASSERT_EQ(bancodousuario::CortaChavesLongasDeOutroModo(inst->parametros_()).size(), 4);
    const QByteArray pdfDemo = pdf("Planejamento da Chapada");
    inst->executa(
        QStringLiteral(
            "INSERT INTO ZOVEV_PROC_LICIT_PLANEJAMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, TPPLANEJAMENTO, "
            "OBJETO, VALOR, NOMEARQ, ARQDIGITAL) VALUES (1, 1, 2, 2026, 5, '2026-03-02', 0, 2, "
            "'REFORMA DA ESCOLA MUNICIPAL DA CHAPADA', 98000, 'PLICP_202603_00002.PDF', ?)"),
        {fb::Value(pdfDemo)});
    inst->executa(
        QStringLiteral(
            "INSERT INTO ZOVEV_PROC_LICIT_PLAN_SITUACAO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, DTPUBLICSIT, "
            "SITUACAOFASE, NOMEARQ, ARQDIGITAL) VALUES (1, 1, 2, 2026, 5, '2026-03-02', 0, '2026-03-04', 16, "
            "'PLICPS_202603_00002.PDF', ?)"),
        {fb::Value(pdfDemo)});
    inst->executa(
        QStringLiteral(
            "INSERT INTO ZOVEV_PROC_LICIT_PLAN_DOCUMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, DTPUBLICSIT, "
            "SITUACAOFASE, TIPODOCUMENTO, NRODOCUMENTO, VEICCOUMUNIC, NOMEARQ, ARQDIGITAL) VALUES (1, 1, 2, 2026, 5, '2026-03-02', "
            "0, '2026-03-04', 16, 2, '9', 'DIÁRIO DA CHAPADA', 'PLICPDOC_202603_00009.PDF', ?)"),
        {fb::Value(pdfDemo)});
    inst->executa(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLAN_CADLIC (DB, EMPRESA, NUMLIC, NUMERO, ANO, MODALIDADE, "
                                 "DTPUBLIC, SITUACAO) VALUES (1, 1, 2, 2, 2026, 5, '2026-03-02', 0)"));
    const QByteArray extrato = pdf("Extrato do planejamento 2 de Nobres");
    const QByteArray estudo = pdf("Situacao do planejamento 2 de Nobres");
    const QByteArray parecer = pdf("Parecer do planejamento 2 de Nobres");
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        // the plan's six key fields, on each of the four screens
        const auto chave = [](TFrmCadastroCampos& t) {
            digita(t.edit(QStringLiteral("EMPRESA")), QStringLiteral("1"));
            digita(t.edit(QStringLiteral("NUMERO")), QStringLiteral("2"));
            digita(t.edit(QStringLiteral("ANO")), QStringLiteral("2026"));
            escolhe(t.combo(QStringLiteral("MODALIDADE")), QStringLiteral("05- "));
            digita(t.edit(QStringLiteral("DTPUBLIC")), QStringLiteral("02032026"));
            escolhe(t.combo(QStringLiteral("SITUACAO")), QStringLiteral("00 - "));
            sai(t.combo(QStringLiteral("SITUACAO")));
        };
        {
            auto t = tela(principal, "TfrmProcLicitPlan");
            ASSERT_TRUE(t);
            auto& p = static_cast<TfrmProcLicitPlan&>(*t);
            clica(p.btnIncluir());
            rec.limpa();
            chave(p);
            // the demo's plan of the same key is no duplicate here
            ASSERT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            escolhe(p.combo(QStringLiteral("TPPLANEJAMENTO")), QStringLiteral("1 - "));
            digita(p.edit(QStringLiteral("VALOR")), QStringLiteral("150000,00"));
            digita(p.edit(QStringLiteral("OBJETO")), QStringLiteral("CONSTRUÇÃO DA QUADRA DA ESCOLA DE NOBRES"));
            escolheraPdf(extrato);
            clica(qobject_cast<QPushButton*>(p.botao(QStringLiteral("sbArqDigital"))));
            rec.limpa();
            clica(p.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        {
            auto t = tela(principal, "TfrmProcLicitPlanSituacao");
            ASSERT_TRUE(t);
            auto& s = static_cast<TfrmProcLicitPlanSituacao&>(*t);
            clica(s.btnIncluir());
            rec.limpa();
            chave(s);
            ASSERT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            digita(s.edit(QStringLiteral("DTPUBLICSIT")), QStringLiteral("03032026"));
            escolhe(s.combo(QStringLiteral("SITUACAOFASE")), QStringLiteral("16 - "));
            sai(s.combo(QStringLiteral("SITUACAOFASE")));
            escolheraPdf(estudo);
            clica(qobject_cast<QPushButton*>(s.botao(QStringLiteral("sbArqDigital"))));
            rec.limpa();
            clica(s.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        {
            auto t = tela(principal, "TfrmProcLicitPlanDocumento");
            ASSERT_TRUE(t);
            auto& d = static_cast<TfrmProcLicitPlanDocumento&>(*t);
            // the situations of every municipality are listed: Nobres' is the one of the 3rd
            QTableView* g = d.GradeSituacoes();
            int linha = -1;
            for (int r = 0; r < g->model()->rowCount(); ++r)
                if (g->model()->data(g->model()->index(r, 7)).toString().startsWith(QLatin1String("03/03/2026")))
                    linha = r;
            ASSERT_GE(linha, 0);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(linha, 0)).center());
            clica(d.btnIncluir());
            escolhe(d.TipoDocumento(), QStringLiteral("01 - "));
            // a number written as the act's number and year, as publications number them
            digita(d.edit(QStringLiteral("NRODOCUMENTO")), QStringLiteral("2/2026"));
            digita(d.edit(QStringLiteral("VEICCOUMUNIC")), QStringLiteral("DIÁRIO OFICIAL DE NOBRES"));
            escolheraPdf(parecer);
            clica(qobject_cast<QPushButton*>(d.botao(QStringLiteral("sbArqDigital"))));
            rec.limpa();
            clica(d.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        {
            auto t = tela(principal, "TfrmProcLicitPlanCadLic");
            ASSERT_TRUE(t);
            auto& c = static_cast<TfrmProcLicitPlanCadLic&>(*t);
            clica(c.btnIncluir());
            rec.limpa();
            chave(c);
            ASSERT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            digita(c.edit(QStringLiteral("NUMLIC")), QStringLiteral("21"));
            EXPECT_EQ(c.TextoLicitacao()->text().trimmed(), QStringLiteral("000001/26 - CONSTRUÇÃO DA QUADRA DA ESCOLA"));
            rec.limpa();
            clica(c.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        pastaRodada = gera(principal, TiposCarga::EnvioImediato, QStringLiteral("0001"), 0,
                           {QStringLiteral("PROC_LICIT_PLANEJAMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"),
                            QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO")},
                           QStringLiteral("10/03/2026"));
    });
    EXPECT_EQ(codigo, 0);
    // each row typed went in with the session's partition
    for (const char* tabela : {"ZOVEV_PROC_LICIT_PLANEJAMENTO", "ZOVEV_PROC_LICIT_PLAN_SITUACAO",
                               "ZOVEV_PROC_LICIT_PLAN_DOCUMENTO", "ZOVEV_PROC_LICIT_PLAN_CADLIC"})
        EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = 2").arg(QLatin1String(tabela))).toInt64(), 1)
            << tabela;
    // Nobres' bid of the day is sent; the demo's bids of the same day are not
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 21")).toStringOrEmpty(),
              QStringLiteral("S"));
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE DB = 1 AND DTENVIO_TCE = '2026-03-10' "
                                         "AND ENVIOTCE = 'S'"))
                  .toInt64(),
              0);
    confereArquivo(pastaRodada + QStringLiteral("PROC_LICIT_PLANEJAMENTO.XML"),
                   {{{"PLIC_NUMERO", "00000000002/2026"},
                     {"MLIC_CODIGO", "5"},
                     {"PLICP_DATA", "02/03/2026"},
                     {"PLIC_SITUACAO", "0"},
                     {"PLICP_TIPO", "1"},
                     {"PLICP_OBJETO", "CONSTRUÇÃO DA QUADRA DA ESCOLA DE NOBRES"},
                     {"PLICP_VALOR", "150000.00"},
                     {"PLICP_NOMEARQPDF", "PLICP_202603_00002.PDF"}}});
    confereArquivo(pastaRodada + QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO.XML"),
                   {{{"PLIC_Numero", "00000000002/2026"},
                     {"MLIC_Codigo", "5"},
                     {"PLICP_Data", "02/03/2026"},
                     {"PLIC_Situacao", "0"},
                     {"PLICPS_DataSituacao", "03/03/2026"},
                     {"PLICPS_Situacao", "16"},
                     {"PLICPS_NomeArqPDF", "PLICPS_202603_00002.PDF"}}});
    confereArquivo(pastaRodada + QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO.XML"),
                   {{{"PLIC_Numero", "00000000002/2026"},
                     {"PLICPS_DataSituacao", "03/03/2026"},
                     {"PLICPS_Situacao", "16"},
                     {"PLICPDOC_TipoDocumento", "1"},
                     {"PLICPDOC_NumeroDocumento", "2/2026"},
                     {"PLICPDOC_VeicComunicacao", "DIÁRIO OFICIAL DE NOBRES"},
                     {"PLICPDOC_NomeArqPDF", "PLICPDOC_202603_22026.PDF"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("PLICP_202603_00002.PDF")), extrato);
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("PLICPS_202603_00002.PDF")), estudo);
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("PLICPDOC_202603_22026.PDF")), parecer);
}

// 14.06 again: Nobres sent its bid of 10/03 before and sends it once more; the demo's bids of
// the same entity and send date (partition 1) went to the court too. The bid picker lists
// Nobres' bids alone, the form asks because Nobres' own bid is marked sent, and answering Sim
// clears that mark alone: the demo's bids stay sent, and Nobres' plan of the bid goes again.
TEST_P(JornadaInicio, ReenvioImediatoLimpaSoAsMarcasDaParticao)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    for (const char* marca : {"UPDATE CADLIC SET ENVIOTCE = 'S' WHERE DTENVIO_TCE = '2026-03-10' AND EMPRESA = 1",
                              "UPDATE CADLICITACAO SET ENVIOU_TCE = 'S' WHERE DTENVIO_TCE = '2026-03-10' AND EMPRESA = 1"})
        inst->executa(QLatin1String(marca));
    const auto enviadasDemo = [this](const char* tabela, const char* coluna) {
        return inst
            ->valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = 1 AND EMPRESA = 1 AND DTENVIO_TCE = '2026-03-10' "
                                   "AND %2 = 'S'")
                        .arg(QLatin1String(tabela), QLatin1String(coluna)))
            .toInt64();
    };
    const qint64 demoCadlic = enviadasDemo("CADLIC", "ENVIOTCE");
    const qint64 demoCadlicitacao = enviadasDemo("CADLICITACAO", "ENVIOU_TCE");
    ASSERT_GT(demoCadlic, 0);
    ASSERT_GT(demoCadlicitacao, 0);
    const QByteArray extrato = pdf("Extrato do planejamento 2 de Nobres");
    inst->executa(
        QStringLiteral(
            "INSERT INTO ZOVEV_PROC_LICIT_PLANEJAMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, TPPLANEJAMENTO, "
            "OBJETO, VALOR, NOMEARQ, ARQDIGITAL) VALUES (2, 1, 2, 2026, 5, '2026-03-02', 0, 1, "
            "'CONSTRUÇÃO DA QUADRA DA ESCOLA DE NOBRES', 150000, 'PLICP_202603_00002.PDF', ?)"),
        {fb::Value(extrato)});
    inst->executa(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLAN_CADLIC (DB, EMPRESA, NUMLIC, NUMERO, ANO, MODALIDADE, "
                                 "DTPUBLIC, SITUACAO) VALUES (2, 1, 21, 2, 2026, 5, '2026-03-02', 0)"));
    QList<qint64> listadas;
    QString situacao;
    QStringList mensagens;
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        principal.executaItem(QStringLiteral("Gerar XML"));
        auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
        ASSERT_TRUE(f);
        f->escolherPasta = [](const QString&) { return QString(); };
        f->ComboTIPO->setCurrentText(TiposCarga::EnvioImediato);
        ASSERT_EQ(f->ComboTIPO->currentText(), TiposCarga::EnvioImediato);
        const int e = f->Cbent->findText(QStringLiteral("0001 - "), Qt::MatchStartsWith);
        ASSERT_GE(e, 0);
        f->Cbent->setCurrentIndex(e);
        f->EdtLocal->setText(inst->saida);
        // "Licitações": the picker lists the bids; Nobres' of 10/03 is chosen with "Selecionar"
        bool aberto = false;
        QuandoAbrirModal([&](QWidget* w) {
            auto* p = qobject_cast<TFrmLicitTemp*>(w);
            aberto = p != nullptr;
            if (!p) {
                if (w)
                    w->close();
                return;
            }
            for (int r = 0; r < p->DBGrid1->rowCount(); ++r) {
                const TLicitacaoTemp& l = p->licitacoes().at(p->DBGrid1->item(r, 0)->data(Qt::UserRole + 1).toInt());
                listadas << l.NUMLIC;
                if (l.NUMLIC == 21)
                    p->DBGrid1->setCurrentCell(r, 1);
            }
            p->accept();
        });
        clica(f->BtnLicitacao);
        EXPECT_TRUE(aberto);
        situacao = f->LbEnvioTCE->text();
        for (int i = 0; i < f->lstOpcoes->count(); ++i)
            f->lstOpcoes->item(i)->setCheckState(
                f->lstOpcoes->item(i)->text() == QLatin1String("PROC_LICIT_PLANEJAMENTO") ? Qt::Checked : Qt::Unchecked);
        rec.limpa();
        rec.responde(MsgResultado::Sim); // "processar novamente"
        f->BtnConfirmaClick();
        mensagens = rec.textos();
        pastaRodada = f->Pasta;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(listadas, QList<qint64>{21});
    EXPECT_EQ(situacao, QStringLiteral("SIM"));
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_EQ(mensagens.first(), QStringLiteral("A Licitação indicada já foi processada! Deseja processar novamente ?"));
    EXPECT_TRUE(mensagens.last().startsWith(QStringLiteral("Arquivos Gerados com Sucesso!\r\rArquivos gravados na pasta:\r")))
        << mensagens.join(" | ").toStdString();
    // the demo's bids of the day are still sent, in both tables; Nobres' is sent again
    EXPECT_EQ(enviadasDemo("CADLIC", "ENVIOTCE"), demoCadlic);
    EXPECT_EQ(enviadasDemo("CADLICITACAO", "ENVIOU_TCE"), demoCadlicitacao);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 21")).toStringOrEmpty(),
              QStringLiteral("S"));
    confereArquivo(pastaRodada + QStringLiteral("PROC_LICIT_PLANEJAMENTO.XML"),
                   {{{"PLIC_NUMERO", "00000000002/2026"},
                     {"PLICP_OBJETO", "CONSTRUÇÃO DA QUADRA DA ESCOLA DE NOBRES"},
                     {"PLICP_NOMEARQPDF", "PLICP_202603_00002.PDF"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("PLICP_202603_00002.PDF")), extrato);
}

// The user types a fiscal execution of March (annex XXIII) and the March contributions of the
// education staff (annex VII) on the entry screens the annex screen's "Digitação" opens, and a
// justification of a document not sent in March (annex XLV) on 15.04, then prints the three for
// the city hall. The demo's city hall (partition 1, the same entity code) has March rows in each
// of those tables: none of them is in Nobres' entry lists nor on Nobres' pages.
//
// Without the partition column in the annex tables (the user's tables as the accounting product
// made them), the start adds it; the demo's rows of an entity code both partitions hold stay
// without partition (the start's question about them answered with its default, Não), in no
// list and on no page, and are kept; the justification deleted at the
// end takes its item with it and leaves the demo's.
void JornadaInicio::anexosDigitadosSaemNaImpressao(bool semParticaoNosAnexos)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QStringList tabelasAnexo;
    for (const orvek::app::TabelaAnexoComParticao& t : orvek::app::TabelasAnexoComParticao())
        tabelasAnexo << QString::fromLatin1(t.tabela);
    qint64 linhasDaDemo = 0;
    if (semParticaoNosAnexos) {
        for (const QString& sql :
             bancodousuario::RetiraColunasDoPrograma(QStringLiteral("950_programa_colunas.sql"), tabelasAnexo))
            inst->executa(sql);
        ASSERT_TRUE(inst->valor(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'ZOVEV_ANX_XXIII' "
                                               "AND RDB$FIELD_NAME = 'DB'"))
                        .isNull());
        linhasDaDemo = inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XXIII")).toInt64();
        ASSERT_GT(linhasDaDemo, 0);
    }
    QHash<QString, QStringList> paginas;
    // each print's pages as text, by report, where the user would see the preview
    orvek::programa::DestinoDasImpressoes() = [&paginas](orvek::relatorio::TRelatorio& r) {
        paginas.insert(r.nome(), orvek::anexos::teste::PaginasPdf(r.pdf(QStringLiteral("ORVEK9"), r.nome())));
    };
    struct Devolve
    {
        ~Devolve() { orvek::programa::DestinoDasImpressoes() = nullptr; }
    } devolve;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        principal.executaItem(QStringLiteral("Anexos"));
        auto* anexos = qobject_cast<TFrmAnexos*>(principal.filhoAtual());
        ASSERT_TRUE(anexos);
        const auto item = [anexos](const char* inicio) {
            for (int i = 0; i < anexos->CheckAnexos->count(); ++i)
                if (anexos->CheckAnexos->item(i)->text().startsWith(QLatin1String(inicio)))
                    return i;
            return -1;
        };
        // rows of a list that are not Nobres' (partition 2)
        const auto deOutraParticao = [](orvek::app::TClientDataSet& cds) {
            int n = 0;
            for (cds.first(); !cds.eof(); cds.next())
                n += cds.value(QStringLiteral("DB")).toInt() != 2;
            return n;
        };
        // the entry screen of the item, modal: typed on, then closed
        const auto digitaNoAnexo = [&](int i, const std::function<void(QWidget*)>& preenche) {
            anexos->SelecionaItem(i);
            ASSERT_TRUE(anexos->btnDigita->isVisibleTo(anexos));
            bool aberta = false;
            QuandoAbrirModal([&](QWidget* w) {
                aberta = w != nullptr;
                if (!w)
                    return;
                // opened wide enough for the annex's columns
                QCoreApplication::processEvents();
                EXPECT_EQ(gradesCortadas(w), QStringList()) << w->width();
                // nor the partition or a row key among its columns (the rows of partition 2 read "2")
                EXPECT_EQ(colunasInternas(w), QStringList());
                preenche(w);
                w->close();
            });
            clica(anexos->btnDigita);
            EXPECT_TRUE(aberta);
        };
        digitaNoAnexo(item("Anexo XXIII -"), [&](QWidget* w) {
            auto* t = qobject_cast<TFrmDigAnexo*>(w);
            ASSERT_TRUE(t);
            clica(t->btnIncluir());
            const std::pair<const char*, const char*> campos[] = {
                {"MES", "03"},
                {"ENTIDADE", "1"},
                {"PROCESSO", "1000123-45.2026"},
                {"EXCECUTADO", "MERCEARIA BOA VISTA DE NOBRES LTDA"},
                {"VALOR", "7250,80"},
                {"SITUACAO", "JUDICIAL - PETIÇÃO INICIAL"},
            };
            for (const auto& [campo, texto] : campos)
                digita(t->edit(QLatin1String(campo)), QString::fromUtf8(texto));
            rec.limpa();
            clica(t->btnConfirma());
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            EXPECT_EQ(t->dataSet()->recordCount(), 1);
            EXPECT_EQ(deOutraParticao(*t->dataSet()), 0);
        });
        digitaNoAnexo(item("Anexo VII -"), [&](QWidget* w) {
            auto* t = qobject_cast<TFrmDigPrev*>(w);
            ASSERT_TRUE(t);
            clica(t->btnIncluir());
            digita(t->DBMES, QStringLiteral("3"));
            digita(t->DBEdit2, QStringLiteral("1"));
            const std::pair<const char*, const char*> valores[]
                = {{"ED_VALOR2", "5000"}, {"ED_VALOR3", "4800"}, {"ED_VALOR6", "2500"}, {"ED_VALOR7", "2400"}};
            for (const auto& [campo, texto] : valores)
                digita(t->valor(QLatin1String(campo)), QLatin1String(texto));
            rec.limpa();
            clica(t->btnConfirma());
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            EXPECT_EQ(t->dataSet()->recordCount(), 1);
            EXPECT_EQ(deOutraParticao(*t->dataSet()), 0);
        });
        // 15.04: March's justification of a document not sent (annex XLV), header and item; the
        // demo's March justification of its city hall is not listed
        {
            auto j = tela(principal, "TFrmJustificativaNaoEnvio");
            ASSERT_TRUE(j);
            auto& t = static_cast<TFrmJustificativaNaoEnvio&>(*j);
            ASSERT_EQ(gravaJustificativa(t, QStringLiteral("3")),
                      QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
            // the header just saved, alone in the list
            orvek::app::TClientDataSet& cabecalhos = DM->Cadeias().cds(QStringLiteral("CdsNaoEnvio"));
            EXPECT_EQ(cabecalhos.recordCount(), 1);
            EXPECT_EQ(deOutraParticao(cabecalhos), 0);
            ASSERT_TRUE(cabecalhos.locate({QStringLiteral("DB")}, {fb::Value(2)}));
            clica(t.BtnIncluirItem);
            escolhe(t.ComboTipoDoc, QStringLiteral("007 - "));
            // an emoji in the reason is named on Confirmar, and the item stays as typed
            t.DbMotivo->setFocus();
            t.DbMotivo->insert(QStringLiteral("EXTRATO \U0001F3E6"));
            rec.limpa();
            clica(t.BtnConfirmarItem);
            ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
            EXPECT_TRUE(rec.ultima().texto.startsWith(
                QStringLiteral("O caractere \"\U0001F3E6\" (U+1F3E6) do campo \"Motivo\" não pode ser gravado")))
                << rec.ultima().texto.toStdString();
            EXPECT_EQ(t.DbMotivo->text(), QStringLiteral("EXTRATO \U0001F3E6"));
            ASSERT_EQ(confirmaMotivo(t, QStringLiteral("EXTRATO DE NOBRES NAO EMITIDO PELO BANCO")),
                      QStringList{QStringLiteral("Item Gravado com Sucesso!!!")});
        }
        // printed for the city hall, March
        for (const char* inicio : {"Anexo XXIII -", "Anexo VII -", "Anexo XLV -"}) {
            anexos->SelecionaItem(item(inicio));
            anexos->EdtMes->setCurrentIndex(2);
            QTest::mouseClick(anexos->RbEntidade, Qt::LeftButton);
            digita(anexos->EdtEmpresa, QStringLiteral("1"));
            clica(anexos->btnImprimir);
        }
        if (semParticaoNosAnexos) {
            // the justification deleted again: its item goes with it, the demo's stay
            auto j = tela(principal, "TFrmJustificativaNaoEnvio");
            ASSERT_TRUE(j);
            auto& t = static_cast<TFrmJustificativaNaoEnvio&>(*j);
            ASSERT_EQ(DM->Cadeias().cds(QStringLiteral("CdsNaoEnvio")).recordCount(), 1);
            rec.limpa();
            rec.responde(MsgResultado::Sim);
            clica(t.BtnExcluir);
            EXPECT_EQ(rec.textos().value(1), QStringLiteral("Registro Excluído com Sucesso!!!"))
                << rec.textos().join(" | ").toStdString();
        }
    });
    EXPECT_EQ(codigo, 0);
    for (const char* tabela : {"ZOVEV_ANX_XXIII", "ZOVEV_ANX_VII", "ZOVEV_NAOENVIO", "ZOVEV_NAOENVIO_ITEM"}) {
        const bool excluida = semParticaoNosAnexos && QByteArray(tabela).startsWith("ZOVEV_NAOENVIO");
        EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = 2").arg(QLatin1String(tabela))).toInt64(),
                  excluida ? 0 : 1)
            << tabela;
    }
    if (semParticaoNosAnexos) {
        EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XXIII WHERE DB IS NULL")).toInt64(),
                  linhasDaDemo);
        EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE DB IS NULL")).toInt64(), 2);
    }
    const struct
    {
        const char* relatorio;
        QStringList presentes;
        QStringList ausentes; // the demo's March rows of its city hall
    } casos[] = {
        {"RelAnexoXXIII",
         {QStringLiteral("ANEXO XXIII"), QStringLiteral("Mês/Ano: 03/2026"), QStringLiteral("MUNICÍPIO DE NOBRES"),
          QStringLiteral("1000123-45.2026"), QStringLiteral("MERCEARIA BOA VISTA DE NOBRES LTDA"),
          QStringLiteral("7.250,80"), QStringLiteral("JUDICIAL - PETIÇÃO INICIAL")},
         {QStringLiteral("COMERCIAL SERRA AZUL LTDA"), QStringLiteral("18.450,32"), QStringLiteral("JOSÉ RIBAMAR FONTES")}},
        // Educação: nothing carried into March, 5.000,00 liquidated, 4.800,00 transferred, 200,00 due;
        // the staff's 2.500,00 withheld, 2.400,00 collected, 100,00 due
        {"RelAnexoVII",
         {QStringLiteral("ANEXO VII"), QStringLiteral("MUNICÍPIO DE NOBRES"), QStringLiteral("Mês/Ano: 03/2026"),
          QStringLiteral("Educação"), QStringLiteral("5.000,00"), QStringLiteral("4.800,00"), QStringLiteral("200,00"),
          QStringLiteral("2.500,00"), QStringLiteral("2.400,00"), QStringLiteral("100,00")},
         {QStringLiteral("48.410,00"), QStringLiteral("25.430,00"), QStringLiteral("38.930,55")}},
        // the type's description from the court's list, and the reason typed
        {"RelAnexoXLV",
         {QStringLiteral("ANEXO XLV"), QStringLiteral("MUNICÍPIO DE NOBRES"),
          QStringLiteral("Extrato Bancário de Conta Vinculada"), QStringLiteral("EXTRATO DE NOBRES NAO EMITIDO PELO BANCO")},
         {QStringLiteral("Ata de Audiência Pública"), QStringLiteral("adiada para abril"),
          QStringLiteral("não teve movimento")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.relatorio);
        ASSERT_TRUE(paginas.contains(QLatin1String(c.relatorio))) << paginas.keys().join(u' ').toStdString();
        const QString texto = paginas.value(QLatin1String(c.relatorio)).join(u'\n');
        for (const QString& e : c.presentes)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
        for (const QString& e : c.ausentes)
            EXPECT_FALSE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    }
}

TEST_P(JornadaInicio, AnexosDigitadosSaemNaImpressao)
{
    anexosDigitadosSaemNaImpressao(false);
}

TEST_P(JornadaInicio, AnexosDigitadosSaemNaImpressaoSemParticaoNasTabelas)
{
    anexosDigitadosSaemNaImpressao(true);
}

INSTANTIATE_TEST_SUITE_P(Sessao, JornadaInicio, ::testing::Values(Inicio{"desenvolvedor", false}, Inicio{"lancador", true}),
                         [](const ::testing::TestParamInfo<Inicio>& i) { return std::string(i.param.nome); });

// The annexes of a session of partition `particao` in developer mode (DebugDB of ZEVA.INI).
class JornadaAnexosParticoes : public Jornada
{
protected:
    void particaoDaSessao(int particao)
    {
        const QString ini = inst->exe + QStringLiteral("ZEVA.INI");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString texto = QString::fromUtf8(f.readAll());
        f.close();
        static const QRegularExpression debug(QStringLiteral("DebugDB=\\d+"));
        texto.replace(debug, QStringLiteral("DebugDB=%1").arg(particao));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
    }
    // The annex screen of the main menu, and the index of its item that starts with `inicio`.
    static TFrmAnexos* anexos(TFrmPrincipalOV8& principal)
    {
        principal.executaItem(QStringLiteral("Anexos"));
        return qobject_cast<TFrmAnexos*>(principal.filhoAtual());
    }
    static int item(TFrmAnexos* a, const char* inicio)
    {
        for (int i = 0; i < a->CheckAnexos->count(); ++i)
            if (a->CheckAnexos->item(i)->text().startsWith(QLatin1String(inicio)))
                return i;
        return -1;
    }
    // "Preencher Valores Automaticamente" of annex VII for March of entity 1, on the entry screen
    // the annex screen's "Digitação" opens; returns the entity's rows the list then holds.
    int preencheMarcoVII(TFrmPrincipalOV8& principal)
    {
        TFrmAnexos* a = anexos(principal);
        EXPECT_TRUE(a);
        if (!a)
            return -1;
        a->SelecionaItem(item(a, "Anexo VII -"));
        int linhas = -1;
        bool aberta = false;
        QuandoAbrirModal([&](QWidget* w) {
            auto* t = qobject_cast<TFrmDigPrev*>(w);
            aberta = t != nullptr;
            if (!t)
                return;
            clica(t->btnIncluir());
            digita(t->DBMES, QStringLiteral("3"));
            digita(t->DBEdit2, QStringLiteral("1"));
            rec.limpa();
            clica(t->btnPreencheAuto);
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            linhas = t->dataSet()->recordCount();
            w->close();
        });
        clica(a->btnDigita);
        EXPECT_TRUE(aberta);
        return linhas;
    }
    // Annex VII of March printed for entity 1: the text of its pages.
    QString imprimeMarcoVII(TFrmPrincipalOV8& principal)
    {
        QString texto;
        orvek::programa::DestinoDasImpressoes() = [&texto](orvek::relatorio::TRelatorio& r) {
            texto = orvek::anexos::teste::PaginasPdf(r.pdf(QStringLiteral("ORVEK9"), r.nome())).join(u'\n');
        };
        TFrmAnexos* a = anexos(principal);
        EXPECT_TRUE(a);
        if (a) {
            a->SelecionaItem(item(a, "Anexo VII -"));
            a->EdtMes->setCurrentIndex(2);
            QTest::mouseClick(a->RbEntidade, Qt::LeftButton);
            digita(a->EdtEmpresa, QStringLiteral("1"));
            clica(a->btnImprimir);
        }
        orvek::programa::DestinoDasImpressoes() = nullptr;
        EXPECT_TRUE(texto.contains(QStringLiteral("ANEXO VII"))) << texto.toStdString();
        return texto;
    }
};

// Answers Sim to the start's question about annex rows no partition owns, and as the recorder
// does to every other message.
class TomaLinhasSemDono : public MensagemRecorder
{
public:
    MsgResultado apresenta(const Mensagem& m) override
    {
        const MsgResultado r = MensagemRecorder::apresenta(m);
        return m.texto.startsWith(QLatin1String("Os anexos desta base de dados")) ? MsgResultado::Sim : r;
    }
};

// Annex VII of entity 1, which both municipalities hold, on a database whose annex tables never
// had the partition column: February's row and the demo's withholding accounts (9101 Educação,
// 9102 Saúde) are left without partition by the start. A session of partition 2 is asked about
// them, answers Não, and neither fills nor prints with them; a session of partition 1 takes them,
// and its March fill rolls February's balances forward and counts the accounts' March
// withholdings (25.430,00 withheld and 25.000,00 collected in Educação), which its print shows;
// partition 2, asked no more, still prints its own March only.
TEST_F(JornadaAnexosParticoes, LinhasDeEntidadeDeDuasParticoesSaoTomadasPorUmaEPreenchidasEImpressas)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QStringList tabelasAnexo;
    for (const orvek::app::TabelaAnexoComParticao& t : orvek::app::TabelasAnexoComParticao())
        tabelasAnexo << QString::fromLatin1(t.tabela);
    for (const QString& sql :
         bancodousuario::RetiraColunasDoPrograma(QStringLiteral("950_programa_colunas.sql"), tabelasAnexo))
        inst->executa(sql);
    inst->executa(QStringLiteral("DELETE FROM ZOVEV_ANX_VII WHERE ENTIDADE = 1"));
    // February: employer 1.000,00 + 200,00 - 150,00 = 1.050,00 due in Demais Segurados; the
    // Educação staff 80,00 + 40,00 - 30,00 = 90,00 not collected
    inst->executa(QStringLiteral("INSERT INTO ZOVEV_ANX_VII (CODIGO, ENTIDADE, MES, ANO, DE_VALOR1, DE_VALOR2, DE_VALOR3, "
                                 "ED_VALOR5, ED_VALOR6, ED_VALOR7) VALUES (0, 1, '02', '2026', 1000, 200, 150, 80, 40, 30)"));
    const QString pergunta2 = QStringLiteral("Os anexos desta base de dados têm registros sem partição de entidades que esta "
                                             "partição (2) e outras têm com o mesmo código.");
    const auto semDono = [this](const char* tabela) {
        return inst->valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB IS NULL").arg(QLatin1String(tabela))).toInt64();
    };

    // partition 2: asked, Não (the default), nothing taken
    QStringList inicio;
    QString impresso2;
    int linhas2 = -1;
    EXPECT_EQ(inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        inicio = rec.textos();
        linhas2 = preencheMarcoVII(principal);
        impresso2 = imprimeMarcoVII(principal);
    }),
              0);
    const auto pergunta
        = std::find_if(inicio.cbegin(), inicio.cend(), [&](const QString& t) { return t.startsWith(pergunta2); });
    ASSERT_NE(pergunta, inicio.cend()) << inicio.join(" | ").toStdString();
    EXPECT_TRUE(pergunta->contains(QStringLiteral("\rZOVEV_ANX_VII, entidade 1: 1 registro\r"))) << pergunta->toStdString();
    EXPECT_TRUE(pergunta->contains(QStringLiteral("\rZOVEV_ANX_VII_CONFIG, entidade 1: 2 registros\r")))
        << pergunta->toStdString();
    EXPECT_TRUE(pergunta->contains(QStringLiteral("\rZOVEV_NAOENVIO_ITEM, entidade 1: 2 registros\r")))
        << pergunta->toStdString();
    EXPECT_EQ(linhas2, 1); // its own March alone
    EXPECT_EQ(semDono("ZOVEV_ANX_VII"), 1);
    EXPECT_EQ(semDono("ZOVEV_ANX_VII_CONFIG"), 2);
    for (const char* valor : {"1.050,00", "25.430,00", "25.000,00"})
        EXPECT_FALSE(impresso2.contains(QLatin1String(valor))) << valor << "\n" << impresso2.toStdString();

    // partition 1: takes them
    particaoDaSessao(1);
    QString impresso1;
    int linhas1 = -1;
    QStringList inicio1;
    {
        TomaLinhasSemDono toma;
        EXPECT_EQ(inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
            inicio1 = toma.textos();
            EXPECT_EQ(DM->CadCli()->DB(), 1);
            linhas1 = preencheMarcoVII(principal);
            impresso1 = imprimeMarcoVII(principal);
        }),
                  0);
    }
    EXPECT_TRUE(std::any_of(inicio1.cbegin(), inicio1.cend(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Os anexos desta base de dados têm registros sem partição de entidades que esta "
                                           "partição (1)"));
    })) << inicio1.join(" | ").toStdString();
    EXPECT_TRUE(std::any_of(inicio1.cbegin(), inicio1.cend(), [](const QString& t) {
        return t.endsWith(QStringLiteral(" dos anexos trazidos para a partição 1."));
    })) << inicio1.join(" | ").toStdString();
    for (const char* tabela :
         {"ZOVEV_ANX_VII", "ZOVEV_ANX_VII_CONFIG", "ZOVEV_NAOENVIO", "ZOVEV_NAOENVIO_ITEM", "ZOVEV_ANX_XXIII"})
        EXPECT_EQ(semDono(tabela), 0) << tabela;
    EXPECT_EQ(linhas1, 2); // February, taken, and March
    const auto valorMarco = [this](const char* coluna, int particao) {
        return inst
            ->valor(QStringLiteral("SELECT %1 FROM ZOVEV_ANX_VII WHERE ENTIDADE = 1 AND MES = '03' AND DB = ?")
                        .arg(QLatin1String(coluna)),
                    {fb::Value(particao)})
            .toStringOrEmpty();
    };
    EXPECT_EQ(valorMarco("DE_VALOR1", 1), QStringLiteral("1050.00"));
    EXPECT_EQ(valorMarco("ED_VALOR5", 1), QStringLiteral("90.00"));
    EXPECT_EQ(valorMarco("ED_VALOR6", 1), QStringLiteral("25430.00"));
    EXPECT_EQ(valorMarco("ED_VALOR7", 1), QStringLiteral("25000.00"));
    EXPECT_EQ(valorMarco("ED_VALOR8", 1), QStringLiteral("520.00"));
    EXPECT_EQ(valorMarco("DE_VALOR1", 2), QStringLiteral("0.00"));
    for (const char* valor : {"1.050,00", "25.430,00", "25.000,00", "520,00"})
        EXPECT_TRUE(impresso1.contains(QLatin1String(valor))) << valor << "\n" << impresso1.toStdString();

    // partition 2 again: asked nothing, its print as before
    particaoDaSessao(2);
    rec.limpa();
    QString impressoDepois;
    EXPECT_EQ(inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        inicio = rec.textos();
        impressoDepois = imprimeMarcoVII(principal);
    }),
              0);
    EXPECT_FALSE(std::any_of(inicio.cbegin(), inicio.cend(), [](const QString& t) {
        return t.startsWith(QLatin1String("Os anexos desta base de dados"));
    })) << inicio.join(" | ").toStdString();
    for (const char* valor : {"1.050,00", "25.430,00", "25.000,00", "520,00"})
        EXPECT_FALSE(impressoDepois.contains(QLatin1String(valor))) << valor << "\n" << impressoDepois.toStdString();
}

// Each municipality's settings: a session of partition 2 reads partition 2's CONFIG_ZEVA rows,
// never partition 1's (inserted first), and a parameter only partition 1 has is empty for it;
// the debt screen's notice of the integrated debt follows partition 2's "N".
TEST_F(Jornada, ParametrosDoConfigZevaSaoDaParticaoDaSessao)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->executa(
        QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'DADIRE', 'DIVIDA_INTEG', 'S')"));
    inst->executa(
        QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'DADIRE', 'CONTROLERPPS', 'S')"));
    inst->executa(
        QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'DADIRE', 'DIVIDA_INTEG', 'N')"));
    QStringList aoAbrir;
    EXPECT_EQ(inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ASSERT_EQ(DM->CadCli()->DB(), 2);
        EXPECT_EQ(DM->RETORNA_PARAMETRO(QStringLiteral("DADIRE"), QStringLiteral("DIVIDA_INTEG")), QStringLiteral("N"));
        EXPECT_EQ(DM->RETORNA_PARAMETRO(QStringLiteral("DADIRE"), QStringLiteral("CONTROLERPPS")), QString());
        EXPECT_EQ(DM->RETORNA_PARAMETRO(QStringLiteral("DADIRE"), QStringLiteral("HABIL_FONRO")), QStringLiteral("S"));
        rec.limpa();
        auto t = tela(principal, "TFrmDividaPublica");
        ASSERT_TRUE(t);
        t->show();
        QCoreApplication::processEvents();
        aoAbrir = rec.textos();
        t->close();
    }),
              0);
    EXPECT_EQ(aoAbrir, QStringList()) << aoAbrir.join(" | ").toStdString();
}

// A login that may read and write every table but not create or change one, on a database that
// never ran (no run lock, none of the program's columns): the start says once what is missing and
// what an administrator runs; a run is refused with that message before it writes anything; the
// annex VII fill and print and the annex XLV justification work on the tables as they are.
TEST_F(JornadaAnexosParticoes, LoginSemDireitoDeAlterarTabelasRecebeUmaMensagemEOsAnexosFuncionam)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    for (const QString& sql : bancodousuario::RetiraColunasDoPrograma(QStringLiteral("950_programa_colunas.sql")))
        inst->executa(sql);
    inst->executa(QStringLiteral("DROP TABLE ZOVEV_GERACAO_TRAVA"));
    for (const QString& base : QStringList{inst->exercicio, inst->base + QStringLiteral("ARQ2025/ZEVA2025.FDB"),
                                           inst->base + QStringLiteral("TABDEF/TCE_PCASP.FDB")}) {
        fb::ConnectParams p = inst->parametros_();
        p.database = base;
        fb::Attachment att(p);
        fbtest::ConcedeSoDados(att);
    }
    {
        QFile f(inst->exe + QStringLiteral("ORVEK9.INI"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString ini = QString::fromUtf8(f.readAll());
        f.close();
        ini.replace(QStringLiteral("Usuario_Banco=SYSDBA"), QStringLiteral("Usuario_Banco=") + fbtest::kLoginSoDados);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini.toUtf8());
    }
    const QString esquema = inst->exe + QStringLiteral("esquema/");
    const QString administrador = QStringLiteral("\r\rPeça ao administrador da base de dados que execute uma vez, com o "
                                                 "usuário dono da base (ou SYSDBA), os arquivos de esquema do programa, "
                                                 "nesta ordem:\r\r")
                                  + esquema + QStringLiteral("910_programa_trava.sql\r") + esquema
                                  + QStringLiteral("950_programa_colunas.sql\r\re que conceda ao usuário CONTADOR_DML na "
                                                   "tabela ZOVEV_GERACAO_TRAVA, que o primeiro deles cria, os direitos que "
                                                   "ele tem nas demais (SELECT, INSERT, UPDATE e DELETE). Os comandos de um "
                                                   "objeto que a base já tiver terminam em erro sem alterar nada.\r\rDepois "
                                                   "disso, abra o programa novamente.");
    QStringList inicio, rodada;
    QString pastaRodada, impressoVII;
    int linhasVII = -1;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        inicio = rec.textos();
        EXPECT_EQ(DM->Conexao.params().user, fbtest::kLoginSoDados);
        // the run: refused before it writes anything
        principal.executaItem(QStringLiteral("Gerar XML"));
        auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
        ASSERT_TRUE(f);
        f->escolherPasta = [](const QString&) { return QString(); };
        f->ComboTIPO->setCurrentText(TiposCarga::CargaMensal);
        f->CbMes->setCurrentIndex(2);
        f->Cbent->setCurrentIndex(f->Cbent->findText(QStringLiteral("0001 - "), Qt::MatchStartsWith));
        f->EdtLocal->setText(inst->saida);
        for (int i = 0; i < f->lstOpcoes->count(); ++i)
            f->lstOpcoes->item(i)->setCheckState(f->lstOpcoes->item(i)->text() == QLatin1String("LEI") ? Qt::Checked
                                                                                                       : Qt::Unchecked);
        rec.limpa();
        f->BtnConfirmaClick();
        rodada = rec.textos();
        pastaRodada = f->Pasta;
        // annex VII's fill of March, entity 1, and its print
        linhasVII = preencheMarcoVII(principal);
        impressoVII = imprimeMarcoVII(principal);
        // 15.04: a justification of May, header and item
        auto j = tela(principal, "TFrmJustificativaNaoEnvio");
        ASSERT_TRUE(j);
        auto& t = static_cast<TFrmJustificativaNaoEnvio&>(*j);
        EXPECT_EQ(gravaJustificativa(t, QStringLiteral("5")), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        clica(t.BtnIncluirItem);
        escolhe(t.ComboTipoDoc, QStringLiteral("007 - "));
        EXPECT_EQ(confirmaMotivo(t, QStringLiteral("EXTRATO DE MAIO NAO EMITIDO")),
                  QStringList{QStringLiteral("Item Gravado com Sucesso!!!")});
    });
    EXPECT_EQ(codigo, 0);
    const QString mensagemInicio = QStringLiteral("O usuário desta base de dados não tem permissão para criar ou alterar "
                                                  "tabelas, e faltam nela objetos próprios do ORVEK9:\r\r- a coluna DB "
                                                  "(partição) das tabelas ")
                                   +
                                   [] {
                                       QStringList t;
                                       for (const auto& a : orvek::app::TabelasAnexoComParticao())
                                           t << QString::fromLatin1(a.tabela);
                                       return t.join(QStringLiteral(", "));
                                   }()
                                   + QStringLiteral(": até lá, as telas, o preenchimento e a impressão desses anexos leem os "
                                                    "registros de todas as partições, pela entidade")
                                   + administrador;
    EXPECT_EQ(inicio.count(mensagemInicio), 1) << inicio.join(" | ").toStdString();
    const QString mensagemRodada = QStringLiteral("O usuário desta base de dados não tem permissão para criar ou alterar "
                                                  "tabelas, e faltam nela objetos próprios do ORVEK9:\r\r- a tabela "
                                                  "ZOVEV_GERACAO_TRAVA, que deixa uma só geração de arquivos por vez nesta "
                                                  "base de dados: até lá, nenhuma geração é feita")
                                   + administrador;
    EXPECT_TRUE(std::any_of(rodada.cbegin(), rodada.cend(), [&](const QString& m) { return m.contains(mensagemRodada); }))
        << rodada.join(" | ").toStdString();
    EXPECT_FALSE(rodada.join(u' ').contains(QLatin1String("CREATE TABLE"))) << rodada.join(" | ").toStdString();
    // nothing written: no file, no lock table, the ledger as it was
    EXPECT_TRUE(pastaRodada.isEmpty() || QDir(pastaRodada).entryList({QStringLiteral("*.XML")}, QDir::Files).isEmpty())
        << pastaRodada.toStdString();
    EXPECT_TRUE(
        inst->valor(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ZOVEV_GERACAO_TRAVA'")).isNull());
    // the fill's March row among the entity's rows (every partition's: the table has no partition)
    EXPECT_EQ(linhasVII, inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_VII WHERE ENTIDADE = 1")).toInt64());
    EXPECT_EQ(
        inst->valor(QStringLiteral("SELECT ED_VALOR6 FROM ZOVEV_ANX_VII WHERE ENTIDADE = 1 AND MES = '03'")).toStringOrEmpty(),
        QStringLiteral("25430.00"));
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE MES = 5 AND MOTIVO = "
                                         "'EXTRATO DE MAIO NAO EMITIDO'"))
                  .toInt64(),
              1);

    // The administrator does as told, with the files the build put beside the program: the same
    // login then starts without the message and runs the load.
    {
        fb::Attachment dono(inst->parametros_());
        const QString entregues = QFileInfo(fbtest::programaCompilado()).absolutePath() + QStringLiteral("/esquema/");
        for (const char* arquivo : {"910_programa_trava.sql", "950_programa_colunas.sql"})
            fb::runScriptFile(dono, entregues + QLatin1String(arquivo));
        fb::Transaction tr(dono);
        tr.execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ZOVEV_GERACAO_TRAVA TO ") + fbtest::kLoginSoDados);
        tr.commit();
    }
    inicio.clear();
    QString pastaDepois;
    EXPECT_EQ(inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        inicio = rec.textos();
        pastaDepois = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3, {QStringLiteral("LEI")});
    }),
              0);
    EXPECT_FALSE(std::any_of(inicio.cbegin(), inicio.cend(), [](const QString& t) {
        return t.startsWith(QStringLiteral("O usuário desta base de dados não tem permissão"));
    })) << inicio.join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo(pastaDepois + QStringLiteral("LEI.XML")).isFile()) << pastaDepois.toStdString();
}

// The rows of a court file, each row's fields joined by "|".
QStringList linhasArquivo(const QString& arquivo)
{
    const DataPacket p = loadPacketFile(arquivo);
    QStringList r;
    for (int i = 0; i < p.rowCount(); ++i) {
        QStringList v;
        for (int f = 0; f < p.fieldCount(); ++f)
            v << p.value(i, f).toString();
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

// 01.01 in partition 2 lists only Nobres' laws: the twin of the demo's law 45 of March (the
// same entity, number, dates and PDF) is deleted there, and partition 1's March file is the
// same before and after, its PDFs too.
TEST_F(Jornada, ALeiExcluidaNaParticao2NaoMexeNoArquivoDaParticao1)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->executa(QStringLiteral(
        "INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATAAPROVACAO, DATACADASTRO, LEI_ALTERA, "
        "LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, ARQDIGITAL) SELECT 2, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, "
        "DATAAPROVACAO, DATACADASTRO, LEI_ALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, ARQDIGITAL FROM ZOVEV_LEI "
        "WHERE DB = 1 AND LEI_NUMERO = '00045'"));
    auto arquivoDaParticao1 = [this](QStringList& linhas, QByteArray& pdfs) {
        QString pastaRodada;
        const int codigo = inst->sessaoLancador(QStringLiteral("1"), [&](TFrmPrincipalOV8& principal) {
            ASSERT_EQ(DM->CadCli()->DB(), 1);
            pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3, {QStringLiteral("LEI")});
        });
        EXPECT_EQ(codigo, 0);
        linhas = linhasArquivo(pastaRodada + QStringLiteral("LEI.XML"));
        // the PDFs that go with the file, by name
        for (const QString& f : QDir(pastaRodada).entryList({QStringLiteral("*.PDF")}, QDir::Files, QDir::Name))
            pdfs += f.toUtf8() + '\n' + conteudo(pastaRodada + f);
    };
    QStringList antes;
    QByteArray pdfAntes;
    arquivoDaParticao1(antes, pdfAntes);
    ASSERT_EQ(antes.size(), 2); // the demo's 45 and 46
    ASSERT_FALSE(pdfAntes.isEmpty());

    const qint64 leisDe2 = inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE DB = 2")).toInt64();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ASSERT_EQ(DM->CadCli()->DB(), 2);
        auto t = tela(principal, "TFrmLeiManual2");
        ASSERT_TRUE(t);
        auto& lei = static_cast<TFrmLeiManual2&>(*t);
        TClientDataSet* lista = lei.modelo()->dataSet();
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->recordCount(), leisDe2);
        int linha45 = -1;
        for (int r = 0; r < lista->recordCount(); ++r) {
            EXPECT_EQ(lista->valueAt(r, lista->fieldIndex(QStringLiteral("DB"))).toInt64(), 2);
            if (lista->valueAt(r, lista->fieldIndex(QStringLiteral("LEI_NUMERO"))).toString() == QStringLiteral("00045"))
                linha45 = r;
        }
        ASSERT_GE(linha45, 0);
        lei.grade()->setCurrentIndex(lei.modelo()->index(linha45, 0));
        rec.responde(MsgResultado::Sim);
        clica(lei.btnExcluir());
        EXPECT_EQ(lista->recordCount(), leisDe2 - 1);
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = '00045' AND DB = 2")).toInt64(),
              0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = '00045' AND DB = 1")).toInt64(),
              1);

    QStringList depois;
    QByteArray pdfDepois;
    arquivoDaParticao1(depois, pdfDepois);
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(pdfDepois, pdfAntes);
}

// A database without partitions: the law typed goes in with DB = -1 and the generation reads
// every row, the demo's March laws of the city hall among them.
TEST_F(Jornada, SemParticaoALeiDigitadaEntraComAsDemais)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>(fbtest::OpcoesInstalacao{false, QStringLiteral("1")});
    escolheraPdf(pdf("Lei Municipal n. 47"));
    QString pastaRodada;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ASSERT_EQ(DM->CadCli()->DB(), -1);
        ASSERT_EQ(DM->CadCli()->FiltraDB(QStringLiteral("A"), QStringLiteral("AND")), QString());
        digitaLei(principal, {"47", "23032026", "24032026", "Diario Oficial", "25032026"});
        // every entity's laws: entity 0, which this TABEMPRESA holds
        pastaRodada = gera(principal, TiposCarga::CargaMensal, QStringLiteral("0000"), 3, {QStringLiteral("LEI")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT DB FROM ZOVEV_LEI WHERE LEI_NUMERO = '47'")).toInt64(), -1);
    // the laws registered in March, all of the city hall: the demo's 45 and 46, then the one typed
    confereArquivo(pastaRodada + QStringLiteral("LEI.XML"), {{{"LEI_Numero", "00045/2026"}},
                                                             {{"LEI_Numero", "00046/2026"}},
                                                             {{"LEI_Numero", "00047/2026"},
                                                              {"LEI_DataAprovacao", "23/03/2026"},
                                                              {"LEI_NomeArqPDF", "LEI_202603_00047.PDF"},
                                                              {"LEI_VeicComunicacao", "Diario Oficial"}}});
}

} // namespace

} // namespace teste_jornadas

namespace teste_jornadas {

// The row keys and the partition are the program's own: the grids of a window (one on another
// page too, not one the window keeps hidden) name none among their shown columns, nor does a
// drop-down or a label of the window offer one (a filter or a search box).
QStringList colunasInternas(QWidget* janela)
{
    const auto interna = [](const QString& texto) {
        const QString n = texto.trimmed().toUpper();
        return n == QLatin1String("DB") || n.startsWith(QLatin1String("PK_")) || n.startsWith(QLatin1String("FK_"))
               || n.contains(QLatin1String(" PK_")) || n.contains(QLatin1String(" FK_")) || n.endsWith(QLatin1String(" DB"));
    };
    QStringList r;
    for (QTableView* v : janela->findChildren<QTableView*>()) {
        if (!v->model() || v->window() != janela->window() || v->isHidden())
            continue;
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            const QString titulo = v->model()->headerData(c, Qt::Horizontal).toString();
            if (!v->isColumnHidden(c) && interna(titulo))
                r << v->objectName() + QLatin1Char(':') + titulo;
        }
    }
    for (QComboBox* cb : janela->findChildren<QComboBox*>()) {
        if (cb->window() != janela->window() || cb->isHidden())
            continue;
        for (int i = 0; i < cb->count(); ++i)
            if (interna(cb->itemText(i)))
                r << cb->objectName() + QLatin1Char(':') + cb->itemText(i);
    }
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (l->window() == janela->window() && !l->isHidden() && interna(l->text()))
            r << l->objectName() + QLatin1Char(':') + l->text();
    return r;
}

// Every screen of the manual-entry list opens, through the list's own opening, at a size that
// shows its fields inside its window (or inside its scroll area, where the screen is smaller than
// the content) and each grid with all its columns (as far as the screen is wide), no row key or
// partition among a grid's columns, with a caption and the program's own icon.
TEST_F(Jornada, CadaTelaDaListaAbreMostrandoSeusCamposEGrades)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        const QStringList telas = ui::TelasManuaisRegistradas();
        ASSERT_GT(telas.size(), 50);
        for (const QString& classe : telas) {
            SCOPED_TRACE(classe.toStdString());
            QPointer<QWidget> t = ui::FabricaTelaManual(classe)(&principal);
            ASSERT_TRUE(t);
            QStringList fora;
            QStringList cortadas;
            QSize tamanho;
            // once the screen is up (its opening may run the event loop before it shows)
            QTimer espera;
            espera.setInterval(10);
            int voltas = 0;
            bool naoAbriu = false;
            bool iconeProprio = false;
            QString legenda;
            QStringList internas;
            QObject::connect(&espera, &QTimer::timeout, t, [&] {
                if (!t->isVisible() || QApplication::activeModalWidget() != t.data()) {
                    // a window that never comes up, or another one over it, ends the case
                    if (++voltas < 300)
                        return;
                    naoAbriu = true;
                    espera.stop();
                    if (QWidget* m = QApplication::activeModalWidget(); m && m != t.data())
                        m->close();
                    t->close();
                    return;
                }
                espera.stop();
                QCoreApplication::processEvents();
                tamanho = t->size();
                iconeProprio = t->windowIcon().pixmap(32).toImage() == IconePrograma().pixmap(32).toImage();
                legenda = t->windowTitle();
                for (QWidget* w : t->findChildren<QWidget*>()) {
                    if (!w->isVisible() || w->window() != t.data())
                        continue;
                    if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QTableView*>(w)
                          || qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w)))
                        continue;
                    if (!aoAlcance(w))
                        fora << w->objectName();
                }
                cortadas = gradesCortadas(t);
                internas = colunasInternas(t.data());
                t->close();
            });
            espera.start();
            ui::TFrmListaManual::ExibeModalPadrao(t);
            espera.stop();
            EXPECT_FALSE(naoAbriu) << "the screen did not come up on its own"
                                   << (QApplication::activeModalWidget()
                                           ? QApplication::activeModalWidget()->objectName().toStdString()
                                           : std::string());
            EXPECT_TRUE(fora.isEmpty()) << fora.join(u',').toStdString();
            EXPECT_TRUE(iconeProprio) << "the toolkit's icon";
            EXPECT_TRUE(internas.isEmpty()) << internas.join(u',').toStdString();
            EXPECT_FALSE(legenda.trimmed().isEmpty());
            EXPECT_TRUE(cortadas.isEmpty())
                << tamanho.width() << "x" << tamanho.height() << " " << cortadas.join(u',').toStdString();
            delete t.data();
        }
    });
}

// Every screen of the manual-entry list with its lookups: the screen opened, Incluir where it
// has one, then each lookup button (the "..." and the magnifier buttons) clicked; no window that
// comes up (the lookup, the picker a screen opens on its own) shows a row key or the partition,
// and each shows its grids' columns whole.
TEST_F(Jornada, CadaPesquisaDasTelasSemChavesNemParticao)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        MensagemRecorder mensagens;
        QPointer<QWidget> tela;
        QStringList achados;
        QList<QPointer<QWidget>> vistas;
        int pesquisas = 0;
        // each modal window over the screen, inspected once it is up and closed
        QTimer guarda;
        guarda.setInterval(10);
        QObject::connect(&guarda, &QTimer::timeout, &principal, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == tela.data())
                return;
            QCoreApplication::processEvents();
            if (!vistas.contains(m)) {
                vistas << m;
                ++pesquisas;
                const QString nome = (tela ? tela->objectName() : QString()) + QLatin1Char('>') + m->objectName();
                for (const QString& i : colunasInternas(m))
                    achados << nome + QLatin1Char('/') + i;
                for (const QString& c : gradesCortadas(m))
                    achados << nome + QStringLiteral(" cortada ") + c;
            }
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        });
        guarda.start();
        for (const QString& classe : ui::TelasManuaisRegistradas()) {
            SCOPED_TRACE(classe.toStdString());
            tela = ui::FabricaTelaManual(classe)(&principal);
            if (!tela)
                continue;
            tela->show();
            QCoreApplication::processEvents();
            if (!tela)
                continue;
            const auto visivel = [&](QAbstractButton* b) { return b && b->isVisibleTo(tela) && b->isEnabled(); };
            for (QPushButton* b : tela->findChildren<QPushButton*>())
                if (visivel(b) && (b->objectName() == QLatin1String("BtnIncluir") || b->text() == QLatin1String("Incluir"))) {
                    b->click();
                    break;
                }
            const auto clicaLupas = [&] {
                for (QAbstractButton* b : tela->findChildren<QAbstractButton*>()) {
                    if (!tela)
                        return;
                    const bool lupa = qobject_cast<QToolButton*>(b) || b->text() == QLatin1String("...");
                    if (lupa && visivel(b) && b->window() == tela.data())
                        b->click();
                }
            };
            clicaLupas();
            // an option may open a lookup of its own (12.01's contract)
            for (QRadioButton* r : tela ? tela->findChildren<QRadioButton*>() : QList<QRadioButton*>()) {
                if (!tela)
                    break;
                if (visivel(r) && !r->isChecked()) {
                    r->click();
                    clicaLupas();
                }
            }
            QCoreApplication::processEvents();
            delete tela.data();
        }
        guarda.stop();
        EXPECT_GT(pesquisas, 10);
        EXPECT_TRUE(achados.isEmpty()) << achados.join(QLatin1Char('\n')).toStdString();
    });
}

// Every item of the main menu's groups that opens a screen, clicked as the user clicks it: no
// window it opens (the screen itself, a child in the frame or a modal over it) shows a row key
// or the partition in a grid, a drop-down or a label.
TEST_F(Jornada, CadaTelaDoMenuSemChavesNemParticao)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        MensagemRecorder mensagens;
        // items that leave the program (a web page, another program) open no screen of its own
        const QStringList fora = {QStringLiteral("Site Aplic PUG"), QStringLiteral("Diário Razão")};
        QList<QToolButton*> itens;
        for (QToolButton* b : principal.findChildren<QToolButton*>())
            if (b->objectName().contains(QLatin1String("Items")) && !fora.contains(b->text()))
                itens << b;
        ASSERT_GT(itens.size(), 10);
        int janelas = 0;
        for (QToolButton* b : itens) {
            const QString item = b->text();
            SCOPED_TRACE(item.toStdString());
            QStringList internas;
            // each modal window as it comes up, inspected and closed (a screen's own modal too)
            QList<QPointer<QWidget>> vistas;
            QTimer espera;
            espera.setInterval(10);
            QObject::connect(&espera, &QTimer::timeout, &principal, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m)
                    return;
                QCoreApplication::processEvents();
                if (!vistas.contains(m)) {
                    vistas << m;
                    ++janelas;
                    for (const QString& i : colunasInternas(m))
                        internas << m->objectName() + QLatin1Char('/') + i;
                }
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            });
            espera.start();
            b->click();
            espera.stop();
            // a child screen of the frame
            if (auto* mdi = principal.findChild<QMdiArea*>()) {
                for (QMdiSubWindow* s : mdi->subWindowList()) {
                    if (!s->widget())
                        continue;
                    ++janelas;
                    QCoreApplication::processEvents();
                    for (const QString& i : colunasInternas(s))
                        internas << s->widget()->objectName() + QLatin1Char('/') + i;
                }
                mdi->closeAllSubWindows();
                QCoreApplication::processEvents();
            }
            EXPECT_TRUE(internas.isEmpty()) << internas.join(u',').toStdString();
        }
        EXPECT_GT(janelas, 10);
    });
}

} // namespace teste_jornadas
