// What a user types reaches the court's files: each journey starts the whole program as a user
// does (developer mode with DebugDB, or the suite's main module handing over the partition),
// types on the screens the manual-entry list opens, runs the generation from the main menu's
// "Gerar XML" and reads the file back with our reader and the independent one. The database
// holds two partitions whose rows look alike: the demo's (1) and Nobres' (2); the session
// works in partition 2.
#include "support/sessaoprograma.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/datasetcontext.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetreader.h"
#include "support/mensagensteste.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/frmlancmanualtelas.h"
#include "docflow/ui/anexoui.h"
#include "entry/acts/ui/frmconselho.h"
#include "entry/acts/ui/frmconselhomembro.h"
#include "entry/acts/ui/frmconselhoreuniao2.h"
#include "entry/acts/ui/frmdocumentosdiversos.h"
#include "entry/acts/ui/frmleimanual2.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmgeraaplic.h"
#include "support/leitorindependente.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// A one-page PDF naming the act (the court accepts any PDF; its bytes must arrive unchanged).
QByteArray pdf(const QByteArray& texto)
{
    return "%PDF-1.4\n% " + texto + "\n%%EOF\n";
}

class Jornada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        escolhaSalva = anexoEscolheArquivo;
        anexoEscolheArquivo = [this](QWidget*) { return arquivoEscolhido; };
    }
    void TearDown() override { anexoEscolheArquivo = escolhaSalva; }

    // The screen of a class as the manual-entry list makes it, owned by the main window.
    static std::unique_ptr<QDialog> tela(TFrmPrincipalOV8& principal, const char* classe)
    {
        const ui::FabricaTela fabrica = ui::FabricaTelaManual(QLatin1String(classe));
        EXPECT_TRUE(fabrica) << classe;
        if (!fabrica)
            return nullptr;
        std::unique_ptr<QDialog> t(qobject_cast<QDialog*>(fabrica(&principal)));
        EXPECT_TRUE(t) << classe;
        if (t) {
            t->show();
            // a field's exit runs when the focus leaves it, which needs the window active
            t->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(t.get())) << classe;
        }
        return t;
    }
    static void digita(QWidget* w, const QString& texto)
    {
        auto* ed = qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(ed) << (w ? w->objectName().toStdString() : std::string("(none)"));
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        // leaving the field runs its exit checks, as Tab does
        QTest::keyClick(ed, Qt::Key_Tab);
    }
    static void escolhe(QWidget* w, const QString& inicio)
    {
        auto* cb = qobject_cast<QComboBox*>(w);
        ASSERT_TRUE(cb) << (w ? w->objectName().toStdString() : std::string("(none)"));
        const int i = cb->findText(inicio, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << inicio.toStdString();
        cb->setCurrentIndex(i);
        Q_EMIT cb->activated(i);
    }
    static void clica(QPushButton* b)
    {
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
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
                 const QStringList& arquivos)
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
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("Arquivos Gerados com Sucesso!")) << rec.textos().join(" | ").toStdString();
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
    void digitaLei(TFrmPrincipalOV8& principal, const Lei& l)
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
        rec.limpa();
        clica(lei.btnConfirma());
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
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
void PrintTo(const Inicio& i, std::ostream* os) { *os << i.nome; }

class JornadaInicio : public Jornada, public ::testing::WithParamInterface<Inicio>
{
protected:
    int sessao(const fbtest::InstalacaoPrograma::Jornada& j)
    {
        return GetParam().lancador ? inst->sessaoLancador(QStringLiteral("2"), j) : inst->sessaoDesenvolvedor(j);
    }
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
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE DB = 2 AND LEI_NUMERO = '45'")).toInt64(), 1);
    // one law: Nobres' 45 of March, registered on the 11th, its PDF named for the court by its row
    confereArquivo(pastaRodada + QStringLiteral("LEI.XML"),
                   {{{"LEI_Numero", "00045/2026"},
                     {"LEI_EsferaOrigem", "3"},
                     {"LEI_Natureza", "1"},
                     {"LEI_DataAprovacao", "09/03/2026"},
                     {"LEI_Altera", "N"},
                     {"LEI_NomeArqPDF", "LEI_202603_00045.PDF"},
                     {"LEI_DataPublicacao", "10/03/2026"},
                     {"LEI_VeicComunicacao", "Jornal de Nobres"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("LEI_202603_00045.PDF")), bytes);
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
    escolheraPdf(ata);
    QString pastaRodada;
    const int codigo = sessao([&](TFrmPrincipalOV8& principal) {
        qint64 conselho = 0;
        {
            auto t = tela(principal, "TFrmConselho");
            ASSERT_TRUE(t);
            auto& c = static_cast<TFrmConselho&>(*t);
            clica(c.btnIncluir());
            digita(c.controle(QStringLiteral("EMPRESA")), QStringLiteral("1"));
            digita(c.controle(QStringLiteral("TIPO_CONSELHO")), QStringLiteral("03"));
            escolhe(c.controle(QStringLiteral("NATUREZA")), QStringLiteral("04"));
            digita(c.controle(QStringLiteral("DATAINICIO")), QStringLiteral("02032026"));
            digita(c.controle(QStringLiteral("LEI_NUMERO")), QStringLiteral("31"));
            digita(c.controle(QStringLiteral("ANOLEI")), QStringLiteral("2026"));
            rec.limpa();
            clica(c.btnConfirma());
            ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
            conselho = inst->valor(QStringLiteral("SELECT CODIGO FROM ZOVEV_CONSMUNIC WHERE DB = 2")).toInt64();
            ASSERT_GT(conselho, 0);
        }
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
        {
            auto t = tela(principal, "TFrmConselhoReuniao2");
            ASSERT_TRUE(t);
            auto& r = static_cast<TFrmConselhoReuniao2&>(*t);
            escolhe(r.cbent(), QStringLiteral("0001 - PREFEITURA MUNICIPAL DE NOBRES"));
            r.EdCodConselho()->setText(QString::number(conselho));
            r.btBuscarClick();
            r.btIncluirClick();
            digita(r.controle(QStringLiteral("DATAREUNIAO")), QStringLiteral("16032026"));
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
                     {"LEI_Numero", "00031/2026"}}});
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
                     {"RCMUNIC_NumSequencial", "1"}}});
    EXPECT_EQ(conteudo(pastaRodada + QStringLiteral("RCMUNIC_202603_00001.PDF")), ata);
}

INSTANTIATE_TEST_SUITE_P(Sessao, JornadaInicio,
                         ::testing::Values(Inicio{"desenvolvedor", false}, Inicio{"lancador", true}),
                         [](const ::testing::TestParamInfo<Inicio>& i) { return std::string(i.param.nome); });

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
    confereArquivo(pastaRodada + QStringLiteral("LEI.XML"),
                   {{{"LEI_Numero", "00045/2026"}},
                    {{"LEI_Numero", "00046/2026"}},
                    {{"LEI_Numero", "00047/2026"},
                     {"LEI_DataAprovacao", "23/03/2026"},
                     {"LEI_NomeArqPDF", "LEI_202603_00047.PDF"},
                     {"LEI_VeicComunicacao", "Diario Oficial"}}});
}

} // namespace
