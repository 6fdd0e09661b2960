// The generation form on a real exercise database: inputs and saved choices,
// the checks before a run in their order, a run through the form, the file
// list, the run-log tab and the bid picker's send date.
#include "generation/ui/frmgeraaplic.h"
#include "support/ambienteteste.h"
#include "support/caminhosteste.h"

#include "app/shared/ini.h"
#include "support/mensagensteste.h"
#include "components/ui/edateed.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/criterios.h"
#include "generation/framework/hasharquivos.h"
#include "generation/framework/tipocarga.h"
#include "generation/geracaolinhacomando.h"
#include "generation/framework/opcoesgeracao.h"
#include "generation/ui/frmlicittemp.h"
#include "generation/ui/testdata/basecontabil.h"
#include "support/despachoteste.h"
#include "support/pastacheiateste.h"
#include "platform/gravacaoarquivo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <algorithm>

namespace {

class FormGeracaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        geracaotest::aplicarContabil(*att);
        geracaotest::inserirCliente(*att);
        base = std::make_unique<TBaseGeracaoFb>(*att);
        saida = dir.filePath(QStringLiteral("saida/"));
        QDir().mkpath(saida);
        geracaotest::contextoNaPasta(ctx, base.get(), dir);
        ctx.verSeTemProgAplic = [this]() -> QString { return dir.path() + QLatin1Char('/'); };
        ctx.logAuditoria = [this](bool ligado) { auditoria << (ligado ? "on" : "off"); };
        ctx.demonstrarCriterio = [this](const QString& a) { criterios << a; };
    }

    std::unique_ptr<TFrmGeraAplic> abrir()
    {
        auto f = std::make_unique<TFrmGeraAplic>(ctx);
        f->escolherPasta = [this](const QString&) {
            ++dialogosPasta;
            return QString();
        };
        f->FormShow();
        return f;
    }

    void sql(const QString& s)
    {
        fb::Transaction tr(*att);
        tr.execute(s);
        tr.commit();
    }

    static int marcados(const TFrmGeraAplic& f)
    {
        int n = 0;
        for (int i = 0; i < f.lstOpcoes->count(); ++i)
            n += f.lstOpcoes->item(i)->checkState() == Qt::Checked;
        return n;
    }
    static void marcarSomente(TFrmGeraAplic& f, const QStringList& nomes)
    {
        for (int i = 0; i < f.lstOpcoes->count(); ++i)
            f.lstOpcoes->item(i)->setCheckState(nomes.contains(f.lstOpcoes->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    QTemporaryDir dir;
    QString saida;
    TContextoFormGeracao ctx;
    QStringList auditoria;
    QStringList criterios;
    int dialogosPasta = 0;
    MensagemRecorder rec;
};

// Another municipality's entities of the same database (partition 2) are not offered: the
// session's are, by name.
TEST_F(FormGeracaoTest, EntitiesOfferedAreTheSessionsPartitions)
{
    sql("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (2, 1, 'PREFEITURA DA OUTRA BASE', 1)");
    sql("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (2, 7, 'AUTARQUIA DA OUTRA BASE', 4)");
    auto f = abrir();
    QStringList itens;
    for (int i = 0; i < f->Cbent->count(); ++i)
        itens << f->Cbent->itemText(i);
    EXPECT_EQ(itens, (QStringList{QStringLiteral("0002 - CÂMARA MUNICIPAL"), QStringLiteral("0001 - PREFEITURA MUNICIPAL")}));
}

TEST_F(FormGeracaoTest, FirstShowWithoutSettingsAndLoadTypeChanges)
{
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gerador XML (Aplic)"));
    EXPECT_EQ(f->ComboTIPO->currentText(), QStringLiteral("CARGA MENSAL"));
    EXPECT_EQ(f->CbMes->currentText(), QStringLiteral("01 - JANEIRO"));
    // entities by name, code in four digits, the absorbed one left out
    ASSERT_EQ(f->Cbent->count(), 2);
    EXPECT_EQ(f->Cbent->currentText(), QStringLiteral("0002 - CÂMARA MUNICIPAL"));
    EXPECT_EQ(f->Cbent->itemText(1), QStringLiteral("0001 - PREFEITURA MUNICIPAL"));
    EXPECT_TRUE(f->EdtLocal->text().isEmpty());
    EXPECT_EQ(f->lstOpcoes->count(), 99);
    EXPECT_EQ(marcados(*f), 99);
    EXPECT_FALSE(f->PageGeral->isTabVisible(1));
    EXPECT_FALSE(f->PageGeral->isTabVisible(3));

    f->ComboTIPO->setCurrentIndex(0);
    EXPECT_EQ(f->CbMes->currentIndex(), -1);
    EXPECT_FALSE(f->CbMes->isEnabled());
    EXPECT_EQ(marcados(*f), 36);
    f->ComboTIPO->setCurrentIndex(2);
    EXPECT_EQ(f->CbMes->currentText(), QStringLiteral("01 - JANEIRO"));

    // two unchecked, then "Marcar/Desmarcar Todos." leaves exactly those two marked
    f->lstOpcoes->item(3)->setCheckState(Qt::Unchecked);
    f->lstOpcoes->item(7)->setCheckState(Qt::Unchecked);
    f->CheckBoxXMLClick();
    EXPECT_EQ(marcados(*f), 2);
    EXPECT_EQ(f->lstOpcoes->item(3)->checkState(), Qt::Checked);

    f->ComboTIPO->setCurrentIndex(8);
    EXPECT_EQ(f->LbMesRef->text(), QStringLiteral("Data de Referência"));
    EXPECT_TRUE(f->BtnLicitacao->isEnabled());
    EXPECT_FALSE(f->ComboOpcoes->isHidden());
    f->ComboOpcoes->setCurrentText(QStringLiteral("Prorrogação"));
    f->ComboOpcoesChange();
    EXPECT_EQ(marcados(*f), 2);
    f->ComboOpcoes->setCurrentText(QStringLiteral("Todos"));
    f->ComboOpcoesChange();
    EXPECT_EQ(marcados(*f), 32);
}

// On a 2025 exercise every load type offers the files of the 2025 layout's
// lists (the layout's calling lists, sorted as the form shows them), all ticked.
TEST_F(FormGeracaoTest, The2025ExerciseOffersThe2025LayoutsFiles)
{
    sql(QStringLiteral("UPDATE CADCLI SET MEXER = '2025'"));
    const QHash<QString, QList<TItemDespacho>> layout
        = fbtest::LerOrdemDespacho(ORVEK_FONTE("/src/generation/y2025/testdata/ordem_arquivos_2025.txt"));
    auto f = abrir();
    ASSERT_EQ(f->ComboTIPO->count(), 12);
    for (int t = 0; t < f->ComboTIPO->count(); ++t) {
        f->ComboTIPO->setCurrentIndex(t);
        const QString tipo = f->ComboTIPO->currentText();
        SCOPED_TRACE(tipo.toStdString());
        ASSERT_TRUE(layout.contains(tipo));
        QStringList esperados;
        for (const TItemDespacho& i : layout.value(tipo))
            esperados << i.tag;
        std::sort(esperados.begin(), esperados.end());
        QStringList oferecidos;
        for (int i = 0; i < f->lstOpcoes->count(); ++i)
            oferecidos << f->lstOpcoes->item(i)->text();
        EXPECT_EQ(oferecidos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(marcados(*f), esperados.size());
    }
}

TEST_F(FormGeracaoTest, ChoicesKeptInTheSettingsFile)
{
    {
        auto f = abrir();
        f->ComboTIPO->setCurrentIndex(2);
        f->CbMes->setCurrentIndex(2);
        f->Cbent->setCurrentIndex(1);
        f->EdtLocal->setText(saida);
        f->close(); // saves the choices
    }
    orvek::ini::IniFile ini(ctx.arquivoIni);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("ZOVEV", "CAMINHO"), saida);
    EXPECT_EQ(ini.readString("ZOVEV", "TIPOARQUIVO"), "2");
    EXPECT_EQ(ini.readString("ZOVEV", "REFERENCIA"), "2");
    EXPECT_EQ(ini.readString("ZOVEV", "ENTIDADE"), "1");
    EXPECT_EQ(ini.readString("ZOVEV", "CAMINHOVISUAL"), saida + "CARGA MENSAL (03)" + QDir::separator());
    auto g = abrir();
    EXPECT_EQ(g->EdtLocal->text(), saida);
    EXPECT_EQ(g->CbMes->currentText(), QStringLiteral("03 - MARÇO"));
    EXPECT_EQ(g->Cbent->currentText(), QStringLiteral("0001 - PREFEITURA MUNICIPAL"));
}

TEST_F(FormGeracaoTest, ChecksBeforeARunInTheirOrder)
{
    struct Caso
    {
        const char* nome;
        std::function<void(TFrmGeraAplic&)> preparar;
        QString mensagem;
        QStringList auditoria;
    };
    const QList<Caso> casos = {
        {"sem tipo",
         [](TFrmGeraAplic& f) { f.ComboTIPO->setCurrentIndex(-1); },
         QStringLiteral("Informe o \"Tipo de Geração\" !"),
         {}},
        {"mensal sem mês",
         [](TFrmGeraAplic& f) { f.CbMes->setCurrentIndex(-1); },
         QStringLiteral("Informe o \"Mês de Referência\" !"),
         {}},
        {"envio imediato sem data",
         [](TFrmGeraAplic& f) { f.ComboTIPO->setCurrentIndex(8); },
         QStringLiteral("Para Carga de Envio Imediato, necessário indicar a licitação !"),
         {"off", "on"}},
        {"sem entidade",
         [](TFrmGeraAplic& f) { f.Cbent->setCurrentIndex(-1); },
         QStringLiteral("Selecione a Entidade!"),
         {"off", "on"}},
        {"prefeitura sem deduções",
         [](TFrmGeraAplic& f) { f.Cbent->setCurrentIndex(1); },
         QStringLiteral("Receitas de Dedução não configurados no Orçamento.\rConfigurar em: Módulo Orçamento > "
                        "Receita > Orçamento,\rLocalizar códigos de receita iniciados com 95 e alterar Receitas "
                        "Deduzidas."),
         {"off", "on"}},
        {"pasta inexistente",
         [this](TFrmGeraAplic& f) { f.EdtLocal->setText(saida + "naoexiste/"); },
         QStringLiteral("Local onde o Arquivo será gerado Inexistente!"),
         {"off", "on"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto f = abrir();
        f->EdtLocal->setText(saida);
        c.preparar(*f);
        rec.limpa();
        auditoria.clear();
        f->BtnConfirmaClick();
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_EQ(rec.ultima().texto, c.mensagem);
        EXPECT_EQ(auditoria, c.auditoria);
        EXPECT_EQ(f->LstArqs->topLevelItemCount(), 0);
    }
    EXPECT_EQ(dialogosPasta, 1); // the folder dialog follows the missing-folder message

    sql("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = NULL");
    auto f = abrir();
    f->EdtLocal->setText(saida);
    rec.limpa();
    f->BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Nivel de Detalhamento não informado!\rEntre no menu "
                                                 "\"Configurações > Gerais\" e informe !"));
}

TEST_F(FormGeracaoTest, PlanningRunThroughTheForm)
{
    sql("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA) VALUES (1, 2, '5', '2026', '01')");
    sql("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA) VALUES (1, 2, '5', '2026', '01')");
    sql("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA) VALUES (1, 1, '5', '2026', '01')");
    // another municipality's duplicate is not this run's to remove
    sql("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA) VALUES (2, 2, '5', '2026', '01')");
    sql("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA) VALUES (2, 2, '5', '2026', '01')");
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(0);
    f->EdtLocal->setText(saida);
    marcarSomente(*f, {"ORGAO", "ORGAO_TIPO", "PPA"});
    f->BtnConfirmaClick();

    EXPECT_EQ(auditoria, (QStringList{"off", "on"}));
    EXPECT_TRUE(QDir(saida + QStringLiteral("PEÇAS DE PLANEJAMENTO")).exists());
    EXPECT_EQ(f->Pasta, saida + QStringLiteral("PEÇAS DE PLANEJAMENTO") + QDir::separator());
    ASSERT_GE(f->LstArqs->topLevelItemCount(), 1);
    QStringList arquivos;
    for (int i = 0; i < f->LstArqs->topLevelItemCount(); ++i) {
        arquivos << f->LstArqs->topLevelItem(i)->text(0);
        EXPECT_EQ(f->LstArqs->topLevelItem(i)->text(1), QStringLiteral("PEÇAS DE PLANEJAMENTO"));
    }
    EXPECT_TRUE(arquivos.contains(QStringLiteral("ORGAO.XML"))) << arquivos.join(",").toStdString();
    EXPECT_FALSE(arquivos.contains(QStringLiteral("LEI.XML")));
    EXPECT_EQ(f->BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(f->BtnConfirma->isEnabled());
    EXPECT_EQ(f->ProgTotal->value(), f->ProgTotal->maximum());
    // one outcome message, as the counts say
    ASSERT_GE(rec.quantidade(), 1);
    const Mensagem& m = rec.ultima();
    const TLogGeracao& log = f->logGeracao();
    int erros = 0, avisos = 0;
    for (const TRegistroLog& r : log.Registros())
        (r.tipo == QLatin1String("A") ? avisos : erros)++;
    // the outcome and the form name the load's own sub-folder, where the files are
    const QString pasta = QStringLiteral("\r\rArquivos gravados na pasta:\r")
                          + QDir::toNativeSeparators(saida + QStringLiteral("PEÇAS DE PLANEJAMENTO/"));
    EXPECT_TRUE(m.texto.endsWith(pasta)) << m.texto.toStdString();
    EXPECT_FALSE(f->LabPastaArquivos->isHidden());
    EXPECT_EQ(f->LabPastaArquivos->text(), QStringLiteral("Arquivos gravados na pasta: ")
                                               + QDir::toNativeSeparators(saida + QStringLiteral("PEÇAS DE PLANEJAMENTO/")));
    if (erros > 0) {
        EXPECT_EQ(m.titulo, QStringLiteral("ERRO"));
        EXPECT_EQ(m.texto, QStringLiteral("Existem Arquivos Gerados com Erro!") + pasta);
        EXPECT_TRUE(f->PageGeral->isTabVisible(1));
        EXPECT_EQ(f->PageGeral->currentIndex(), 1);
    } else if (avisos > 0) {
        EXPECT_EQ(m.titulo, QStringLiteral("Advertências"));
        EXPECT_EQ(f->PageGeral->currentIndex(), 0);
    } else {
        EXPECT_EQ(m.titulo, QStringLiteral("OK"));
        EXPECT_EQ(m.texto, QStringLiteral("Arquivos Gerados com Sucesso!") + pasta);
    }
    // the duplicate of entity 2 went, entity 1's row stayed; partition 2's pair is untouched
    const TResultadoConsulta r
        = base->Consultar("SELECT DB, EMPRESA, COUNT(*) FROM ZOVEV_DOCDIVERSOS GROUP BY 1, 2 ORDER BY 1, 2");
    ASSERT_EQ(r.linhas.size(), 3);
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(2)), "1");
    EXPECT_EQ(TextoDoValor(r.linhas.at(1).at(2)), "1");
    EXPECT_EQ(TextoDoValor(r.linhas.at(2).at(0)) + "/" + TextoDoValor(r.linhas.at(2).at(2)), "2/2");
    orvek::ini::IniFile ini(ctx.arquivoIni);
    ini.load();
    EXPECT_EQ(ini.readString("ZOVEV", "ULTIMOCAMINHOGERADO"),
              saida + QStringLiteral("PEÇAS DE PLANEJAMENTO") + QDir::separator());
}

TEST_F(FormGeracaoTest, FailedRunShowsItsMessageAndSwitchesLoggingOn)
{
    sql("UPDATE CADCLI SET MEXER = '2030'");
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(3);
    f->EdtLocal->setText(saida);
    f->BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: Não há gerador "
                                                 "de arquivos para o exercício 2030.\r\rNenhum arquivo desta geração foi "
                                                 "gravado na pasta:\r")
                                      + QDir::toNativeSeparators(f->Pasta)
                                      + QStringLiteral("\rEla ficou como estava antes da geração, sem um pacote validado "
                                                       "pelo arquivo HASH_ARQUIVOS_XMLS.TXT para enviar ao TCE."));
    EXPECT_EQ(auditoria, (QStringList{"off", "on"}));
    EXPECT_EQ(f->BtnFechar->text(), QStringLiteral("Fechar"));
}

// Into a folder of a full small file system where the first file fits and the second
// does not: the run fails with the system's reason in the second file's row, the first
// file's row says it is not in the folder, the folder is as the run found it (empty),
// and the box and the form say so, never that files were written.
TEST_F(FormGeracaoTest, AFileThatCannotBeSavedFailsTheRunAndShowsItsError)
{
    fbtest::PastaCheia cheia;
    if (!cheia.disponivel())
        ORVEK_FALTA_NO_AMBIENTE(std::string("sem tmpfs cheio para esta prova: ") + cheia.motivo().toStdString());
    const QString local = cheia.path() + QLatin1Char('/');
    const QString sub = local + QStringLiteral("PEÇAS DE PLANEJAMENTO/");
    ASSERT_TRUE(QDir().mkpath(sub));
    ASSERT_TRUE(cheia.Encher(1));                      // room for one small file
    sql("UPDATE CADCLI SET ZOVEV_COM_REGISTRO = 'N'"); // empty files are saved too
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(0);
    f->EdtLocal->setText(local);
    marcarSomente(*f, {"ORGAO", "ORGAO_TIPO"});
    f->BtnConfirmaClick();

    // the box and the file's row say the reason in Portuguese; the run log keeps the system's words
    const QString arquivo = QStringLiteral("Não foi possível gravar o arquivo ") + sub + QStringLiteral("ORGAO_TIPO.XML: ");
    const QString erro = arquivo + QStringLiteral("não há espaço livre no disco");
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ") + erro
                                      + QStringLiteral("\r\rNenhum arquivo desta geração foi gravado na pasta:\r")
                                      + QDir::toNativeSeparators(sub)
                                      + QStringLiteral("\rEla ficou como estava antes da geração, sem um pacote validado "
                                                       "pelo arquivo HASH_ARQUIVOS_XMLS.TXT para enviar ao TCE."));
    EXPECT_EQ(f->LabPastaArquivos->text(),
              QStringLiteral("Nenhum arquivo desta geração foi gravado na pasta: ") + QDir::toNativeSeparators(sub));
    ASSERT_EQ(f->LstArqs->topLevelItemCount(), 2) << "the run stops at the file that failed";
    const struct
    {
        const char* arquivo;
        QString status;
    } linhas[] = {{"ORGAO.XML", QStringLiteral("NÃO GRAVADO NA PASTA: a geração falhou")}, {"ORGAO_TIPO.XML", erro}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(linhas[i].arquivo);
        QTreeWidgetItem* linha = f->LstArqs->topLevelItem(i);
        EXPECT_EQ(linha->text(0), QLatin1String(linhas[i].arquivo));
        EXPECT_EQ(linha->text(5), linhas[i].status);
        EXPECT_EQ(linha->data(0, Qt::UserRole).toInt(), int(IProgressoGeracao::ImagemErro)) << "no green dot";
    }
    ASSERT_FALSE(f->logGeracao().Registros().isEmpty());
    EXPECT_EQ(f->logGeracao().Registros().last().problema, arquivo + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_TRUE(QDir(sub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(auditoria, (QStringList{"off", "on"}));
}

// A file whose name is taken by a folder: the run fails at that file, its row shows the error
// (not the finished look), the rows before it stay as they were, the bars do not stand as if
// the run were done and the run log holds the failure.
// The folder holds the complete packet of an earlier run, vouched for by its hash file;
// the next run finishes ORGAO.XML and then meets a file it cannot write (a folder in
// the way): the folder stays byte for byte as the earlier run left it, and the box says
// that none of this run's files is there and the earlier packet still is.
TEST_F(FormGeracaoTest, AFileThatCannotBePutInPlaceShowsInItsRowTheBarsAndTheLog)
{
    const QString sub = saida + QStringLiteral("PEÇAS DE PLANEJAMENTO/");
    sql("UPDATE CADCLI SET ZOVEV_COM_REGISTRO = 'N', ZOVEV_COM_ASSINATURA = 'S'"); // empty files are saved too
    auto conteudo = [&sub] {
        QStringList r;
        for (const QFileInfo& i : QDir(sub).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile a(i.filePath());
            r << i.fileName() + QLatin1Char('=')
                     + (i.isDir() ? QStringLiteral("pasta")
                                  : QString::fromLatin1(a.open(QIODevice::ReadOnly) ? a.readAll().toHex() : "?"));
        }
        return r;
    };
    {
        auto anterior = abrir();
        anterior->ComboTIPO->setCurrentIndex(0);
        anterior->EdtLocal->setText(saida);
        marcarSomente(*anterior, {"ORGAO", "PPA"});
        anterior->BtnConfirmaClick();
    }
    ASSERT_EQ(DiferencasDoPacote(sub, base->PacotesDaPasta(sub).value(0)), QStringList());
    ASSERT_TRUE(QDir().mkpath(sub + QStringLiteral("ORGAO_TIPO.XML")));
    QFile dentro(sub + QStringLiteral("ORGAO_TIPO.XML/ocupa"));
    ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
    dentro.close();
    const QStringList antes = conteudo();
    ASSERT_EQ(antes.size(), 4) << antes.join(u' ').toStdString(); // HASH, ORGAO, ORGAO_TIPO (a folder), PPA
    rec.limpa();
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(0);
    f->EdtLocal->setText(saida);
    marcarSomente(*f, {"ORGAO", "ORGAO_TIPO", "PPA"});
    f->BtnConfirmaClick();

    const QString erro = QStringLiteral("Não foi possível gravar o arquivo ") + sub
                         + QStringLiteral("ORGAO_TIPO.XML: já existe uma pasta com esse nome");
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ") + erro
                                      + QStringLiteral("\r\rNenhum arquivo desta geração foi gravado na pasta:\r")
                                      + QDir::toNativeSeparators(sub)
                                      + QStringLiteral("\rEla continua com o pacote anterior, completo e validado pelo "
                                                       "arquivo HASH_ARQUIVOS_XMLS.TXT."));
    EXPECT_EQ(conteudo(), antes) << "the folder as the run found it";
    EXPECT_EQ(DiferencasDoPacote(sub, base->PacotesDaPasta(sub).value(0)), QStringList());
    ASSERT_EQ(f->LstArqs->topLevelItemCount(), 2) << "the run stops at the file that failed";
    struct Linha
    {
        const char* arquivo;
        bool erro;
    };
    const Linha linhas[] = {{"ORGAO.XML", false}, {"ORGAO_TIPO.XML", true}};
    for (int i = 0; i < 2; ++i) {
        const Linha& l = linhas[i];
        SCOPED_TRACE(l.arquivo);
        QTreeWidgetItem* item = f->LstArqs->topLevelItem(i);
        EXPECT_EQ(item->text(0), QLatin1String(l.arquivo));
        // Neither row looks written: the one finished before the failure is not in the folder.
        EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), int(IProgressoGeracao::ImagemErro));
        EXPECT_EQ(item->background(0).color(), QColor(255, 230, 230));
        EXPECT_EQ(item->text(5), l.erro ? erro : QStringLiteral("NÃO GRAVADO NA PASTA: a geração falhou"));
    }
    // No percentage as if the run were nearly done.
    EXPECT_TRUE(f->ProgTotal->text().isEmpty()) << f->ProgTotal->text().toStdString();
    EXPECT_TRUE(f->ProgParcial->text().isEmpty()) << f->ProgParcial->text().toStdString();
    // The log tab shows the failure; the file list stays in front.
    EXPECT_TRUE(f->PageGeral->isTabVisible(f->PageGeral->indexOf(f->TabErros)));
    EXPECT_EQ(f->PageGeral->currentIndex(), 0);
    const QList<TRegistroLog>& log = f->logGeracao().Registros();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last().erro, QStringLiteral("GERACAO.00003"));
    EXPECT_EQ(log.last().tipo, QStringLiteral("E"));
    EXPECT_EQ(log.last().Arquivo, QStringLiteral("ORGAO_TIPO"));
    EXPECT_EQ(log.last().problema, erro);
    EXPECT_EQ(f->BtnFechar->text(), QStringLiteral("Fechar"));

    // The same failure with an XML of no run of its beside the earlier packet: the folder is not
    // the packet, and the box never calls it complete.
    ASSERT_TRUE(gravacao::GravarArquivo(sub + QStringLiteral("EXTRA.XML"), "<ROW/>"));
    const QStringList comExtra = conteudo();
    rec.limpa();
    auto g = abrir();
    g->ComboTIPO->setCurrentIndex(0);
    g->EdtLocal->setText(saida);
    marcarSomente(*g, {"ORGAO", "ORGAO_TIPO", "PPA"});
    g->BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ") + erro
                                      + QStringLiteral("\r\rNenhum arquivo desta geração foi gravado na pasta:\r")
                                      + QDir::toNativeSeparators(sub)
                                      + QStringLiteral("\rEla ficou como estava antes da geração, sem um pacote validado "
                                                       "pelo arquivo HASH_ARQUIVOS_XMLS.TXT para enviar ao TCE."));
    EXPECT_EQ(conteudo(), comExtra);
}

TEST_F(FormGeracaoTest, FileRowsStatesAndColours)
{
    auto f = abrir();
    IProgressoGeracao& p = *f;
    const int a = p.AdicionarArquivo("ORGAO.XML", "CARGA MENSAL", IProgressoGeracao::ImagemGravando);
    const int b = p.AdicionarArquivo("LEI.XML", "CARGA MENSAL", IProgressoGeracao::ImagemGravando);
    const int c = p.AdicionarArquivo("PPA.XML", "CARGA MENSAL", IProgressoGeracao::ImagemGravando);
    p.ConcluirArquivo(a, {"5", "15/03/2026", "0,391 Kb", "3 REGISTROS COM ERROS!", 0, "00:00:01"});
    p.ConcluirArquivo(b, {"2", "15/03/2026", "0,100 Kb", "COM ADVERTÊNCIA!", 4, "00:00:00"});
    p.ConcluirArquivo(c, {"0", "15/03/2026", "0,000 Kb", "", 2, "00:00:00"});
    QTreeWidgetItem* ia = f->LstArqs->topLevelItem(0);
    EXPECT_EQ(ia->text(5), QStringLiteral("3 REGISTROS COM ERROS!"));
    EXPECT_EQ(ia->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(ia->background(0).color(), QColor(255, 230, 230));
    EXPECT_EQ(f->LstArqs->topLevelItem(1)->background(0).color(), QApplication::palette().button().color());
    EXPECT_EQ(f->LstArqs->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(f->LstArqs->topLevelItem(2)->background(0).style(), Qt::NoBrush);
    EXPECT_EQ(f->LstArqs->headerItem()->text(4), QStringLiteral("Tamanho"));
    p.LabContaErros("3");
    p.AnexarSql("SELECT 1 FROM RDB$DATABASE");
    EXPECT_EQ(f->LabContaErrosW->text(), "3");
    EXPECT_TRUE(f->Memo1->toPlainText().contains("RDB$DATABASE"));

    // criteria of a finished file and of a layout to choose
    f->LstArqs->setCurrentItem(ia);
    f->lstArqsDblClick();
    f->lstOpcoes->setCurrentItem(nullptr);
    f->lstOpcoes->clearSelection();
    f->lstOpcoesDblClick(); // no item selected: nothing
    f->lstOpcoes->setCurrentRow(0);
    f->lstOpcoesDblClick();
    EXPECT_EQ(criterios, (QStringList{"ORGAO.XML", "AGENCIA.XML"}));
}

// Without the program's hook the double-click runs the criteria steps over the form's database;
// a database error is said and no window opens.
TEST_F(FormGeracaoTest, CriteriaDoubleClickSaysTheDatabaseErrorAndOpensNoWindow)
{
    ctx.demonstrarCriterio = nullptr;
    QList<criterios::TJanela> janelas;
    criterios::InstalarJanela([&](const criterios::TJanela& j) { janelas.append(j); });
    const auto semJanela = qScopeGuard([] { criterios::InstalarJanela({}); });
    auto f = abrir();
    f->lstOpcoes->setCurrentRow(0);
    const QString arquivo = f->lstOpcoes->item(0)->text() + QStringLiteral(".XML");
    rec.limpa();
    f->lstOpcoesDblClick();
    ASSERT_EQ(janelas.size(), 1);
    EXPECT_EQ(janelas.at(0).titulo, QStringLiteral("Critérios para ") + arquivo);
    EXPECT_EQ(janelas.at(0).opcao, arquivo);
    EXPECT_TRUE(rec.vazio());

    sql(QStringLiteral("DROP TABLE TCE_AJUDA"));
    f->lstOpcoesDblClick();
    EXPECT_EQ(janelas.size(), 1);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("Não foi possível mostrar os critérios de ") + arquivo))
        << rec.ultima().texto.toStdString();
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
}

// SQL mode: the SQL tab appears and the output folder is made from the 4th part of the data folder
// from its 6th character on and the 5th part's characters 4 to 7, with every missing level (the
// test's temporary folder has no "MT - APLIC" yet).
TEST_F(FormGeracaoTest, SqlModeMakesTheOutputFolderFromTheDataFoldersParts)
{
    ctx.pastaDados = QStringLiteral("C:\\ZOVEV\\DADOS\\PREF_ARAGUAIA\\EX_2026\\");
    QTemporaryDir temporaria;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    const auto volta = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
    auto f = abrir();
    f->AtivarModoSql();
    EXPECT_TRUE(f->PageGeral->isTabVisible(3));
    const QString esperada = QDir::tempPath() + QStringLiteral("/MT - APLIC/ARAGUAIA") + QDir::separator()
                             + QStringLiteral("2026") + QDir::separator();
    EXPECT_EQ(f->EdtLocal->text(), esperada);
    EXPECT_TRUE(QDir(esperada).exists());
}

// The writers report every row. The window handles its events and moves the file's bar at
// most every 25 ms, so a large file does not pay a repaint per row; the bar still shows the
// file's last row, and events wait at most that long.
TEST_F(FormGeracaoTest, RowsInQuickSuccessionPumpEventsAndMoveTheBarSparingly)
{
    auto f = abrir();
    IProgressoGeracao& p = *f;
    int eventos = 0;
    QTimer contador;
    QObject::connect(&contador, &QTimer::timeout, [&] { ++eventos; });
    contador.start(0); // runs once per event round
    p.ProcessarEventos();
    const int primeira = eventos;
    EXPECT_GT(primeira, 0);
    p.ProgParcialIniciar(5000);
    QElapsedTimer relogio;
    relogio.start();
    int valoresVistos = 0, anterior = -1;
    for (int i = 0; i < 4999; ++i) {
        p.ProgParcialAvancar();
        p.ProcessarEventos();
        if (f->ProgParcial->value() != anterior) {
            anterior = f->ProgParcial->value();
            ++valoresVistos;
        }
    }
    const qint64 decorrido = relogio.elapsed();
    // one event round and one bar value per 25 ms at most (plus the first of each)
    EXPECT_LE(eventos - primeira, decorrido / 25 + 2) << decorrido;
    EXPECT_LE(valoresVistos, decorrido / 25 + 2) << decorrido;
    EXPECT_LT(f->ProgParcial->value(), 5000);
    p.ProgParcialAvancar(); // the file's last row: shown at once
    EXPECT_EQ(f->ProgParcial->value(), 5000);
    // A file read as it is written has no count: the bar shows it is busy, whatever the rows.
    p.ProgParcialIniciar(-1);
    for (int i = 0; i < 10; ++i)
        p.ProgParcialAvancar();
    EXPECT_EQ(f->ProgParcial->minimum(), 0);
    EXPECT_EQ(f->ProgParcial->maximum(), 0);
    p.ProgParcialIniciar(3);
    EXPECT_EQ(f->ProgParcial->value(), 0);
    EXPECT_EQ(f->ProgParcial->maximum(), 3);
    // past the interval the next call handles what is waiting
    QTest::qWait(30);
    const int antes = eventos;
    p.ProcessarEventos();
    EXPECT_GT(eventos, antes);
}

TEST_F(FormGeracaoTest, RunLogFilterSortDetailAndPrint)
{
    TLogGeracao log;
    ctx.log = &log;
    auto f = abrir();
    log.Adicionar({"ORGAO.00001", "Órgão sem código", "E", "ORGAO", 7, "Problema 7", "Solução 7"});
    log.Adicionar({"LEI.00002", "Lei sem data", "E", "LEI", 2, "Problema 2", "Solução 2"});
    log.Adicionar({"LEI.00003", "Lei sem ementa", "E", "LEI", 10, "Problema 10", "Solução 10"});
    f->RecarregarLog();
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);

    f->DBGrid1TitleClick(3);
    EXPECT_EQ(f->DBGrid1->model()->index(0, 3).data().toInt(), 2);
    EXPECT_EQ(f->DBGrid1->model()->index(2, 3).data().toInt(), 10);
    EXPECT_EQ(f->MemoProblema->toPlainText(), QStringLiteral("Problema 2"));
    EXPECT_EQ(f->MemoSolucao->toPlainText(), QStringLiteral("Solução 2"));
    f->DBGrid1TitleClick(3);
    EXPECT_EQ(f->DBGrid1->model()->index(0, 3).data().toInt(), 10);

    const QString pdf = dir.filePath("log.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    f->ImprimirLog(printer);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    f->ComboFiltroErro->setCurrentText(QStringLiteral("Advertências"));
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
    rec.limpa();
    f->RzBitBtn1Click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não há registros para Imprimir!!!"));
    f->ComboFiltroErro->setCurrentText(QStringLiteral("Erros"));
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);
    f->ComboFiltroErro->setCurrentIndex(3);
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);
}

TEST(FormGeracaoMenu, WithoutTheMainDataModuleTheMenuSaysWhyAndOpensNothing)
{
    MensagemRecorder rec;
    EXPECT_EQ(CriaGeracaoAplicDoPrograma(nullptr, {}, nullptr), nullptr);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
    EXPECT_TRUE(rec.ultima().texto.startsWith(
        QStringLiteral("Não é possível gerar os arquivos: a base de dados do exercício não está aberta.")));
}

// Choices that cannot be written to the settings file are reported when the form closes.
TEST_F(FormGeracaoTest, ChoicesThatCannotBeSavedAreReported)
{
    // the settings file's place is a folder: nothing can be written there
    ctx.arquivoIni = dir.filePath(QStringLiteral("TCEMTPARAM.INI"));
    ASSERT_TRUE(QDir().mkpath(ctx.arquivoIni));
    auto f = abrir();
    f->EdtLocal->setText(saida);
    rec.limpa();
    f->close();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
    EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("Não foi possível gravar as escolhas da geração em ")))
        << rec.ultima().texto.toStdString();
}

// A folder typed without its final separator still gets the run's subfolder inside it.
TEST_F(FormGeracaoTest, ATypedFolderWithoutSeparatorHoldsTheRunsSubfolder)
{
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(0);
    QString digitada = saida;
    digitada.chop(1); // ".../saida" as typed
    f->EdtLocal->setText(digitada);
    marcarSomente(*f, {"ORGAO"});
    f->BtnConfirmaClick();
    EXPECT_EQ(f->Pasta, saida + QStringLiteral("PEÇAS DE PLANEJAMENTO") + QDir::separator());
    EXPECT_TRUE(QDir(saida + QStringLiteral("PEÇAS DE PLANEJAMENTO")).exists());
    EXPECT_FALSE(QDir(digitada + QStringLiteral("PEÇAS DE PLANEJAMENTO")).exists());
}

// A run already going on the database (another machine, the command line): the
// form's start is refused at once, before its own writes, and says who holds it.
TEST_F(FormGeracaoTest, ARunWhileAnotherHoldsTheDatabaseIsRefusedBeforeTheStartsWrites)
{
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOTCE) VALUES (1, 2, 1, '2026-03-15', 'S')");
    fb::Attachment outra(db.params());
    TBaseGeracaoFb outraRodada(outra);
    outraRodada.TravarRodada();
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(8);
    f->EdtLocal->setText(saida);
    f->escolherLicitacao = [] { return QStringLiteral("15/03/2026"); };
    f->BtnLicitacaoClick();
    ASSERT_EQ(f->LbEnvioTCE->text(), QStringLiteral("SIM"));
    rec.limpa();
    f->BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(rec.ultima().texto.startsWith(
        QStringLiteral("Já existe uma geração de arquivos em andamento nesta base de dados (usuário SYSDBA, ")))
        << rec.ultima().texto.toStdString();
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT ENVIOTCE FROM CADLIC").linhas.at(0).at(0)), "S");
    EXPECT_EQ(f->LstArqs->topLevelItemCount(), 0);
    EXPECT_EQ(auditoria, (QStringList{"off", "on"}));
    EXPECT_TRUE(f->BtnConfirma->isEnabled());

    // Once the other run ends, the form's run starts.
    outraRodada.LiberarRodada();
    rec.limpa();
    f->BtnConfirmaClick();
    ASSERT_GE(rec.quantidade(), 1);
    EXPECT_EQ(rec.textos().first(), QStringLiteral("A Licitação indicada já foi processada! Deseja processar novamente ?"));
}

// One option builder for both ways a run starts: for every load type of the form's list, the
// same choices made on the form and given to the headless tool send the same record, every
// text field and every file's flag (those of the other load types left empty by both).
TEST_F(FormGeracaoTest, TheFormAndTheHeadlessToolSendTheSameRecordForEveryLoadType)
{
    struct Caso
    {
        const char* tipo;
        const char* mes;      // --mes, and MES of the record; the form's month item starts with it
        const char* subpasta; // the run's subfolder under the output folder
        const char* dia;      // DIA of the record
        const char* entidade; // --entidade; the form's entity item starts with it zero-padded
        const char* data;     // send date on the form, "" for none
        const char* situacoes;
        bool semRegistros, assinatura, dtEdital;
        QStringList arquivos; // ticked; {"*"}: every file (--todos)
    };
    const Caso casos[] = {
        {"PEÇAS DE PLANEJAMENTO", "00", "PEÇAS DE PLANEJAMENTO/", "00", "0001", "", "0000000000000", true, false, false, {"ORGAO", "PPA"}},
        {"CARGA INICIAL", "00", "CARGA INICIAL/", "00", "2", "", "0000000000000", false, true, false, {"*"}},
        {"CARGA MENSAL",
         "02",
         "CARGA MENSAL (02)/",
         "28",
         "1",
         "",
         "0000000000000",
         false,
         false,
         false,
         {"EMPENHO", "LIQUIDACAO_EMPENHO", "NOTA_FISCAL"}},
        // a send date left on the form goes with any load, as the form sends it
        {"DECRETO LEGISLATIVO",
         "00",
         "DECRETO LEGISLATIVO/",
         "00",
         "1",
         "05/01/2026",
         "0000000000000",
         true,
         true,
         false,
         {"DECRETO_LEGISLATIVO"}},
        {"CARGA ESPECIAL DE DADIRE DE GOVERNO",
         "00",
         "CARGA ESPECIAL DE DADIRE DE GOVERNO/",
         "00",
         "2",
         "",
         "0000000000000",
         false,
         false,
         false,
         {}},
        {"CARGA ESPECIAL DO PPA", "00", "CARGA ESPECIAL DO PPA/", "00", "1", "", "0000000000000", false, false, false, {"*"}},
        {"CARGA ESPECIAL DA LDO", "00", "CARGA ESPECIAL DA LDO/", "00", "1", "", "0000000000000", true, false, false, {"DOCUMENTO_DIVERSO"}},
        {"CARGA ESPECIAL DA LOA", "00", "CARGA ESPECIAL DA LOA/", "00", "1", "", "0000000000000", true, true, false, {}},
        {"CARGA DE ENVIO IMEDIATO",
         "00",
         "CARGA DE ENVIO IMEDIATO/",
         "00",
         "0002",
         "10/03/2026",
         "1000100000001",
         false,
         true,
         true,
         {"PROCESSO_LICITATORIO", "ITEM_PROC_LICIT"}},
        {"CONTRATO E CONVENIO", "12", "CONTRATO E CONVENIO (12)/", "31", "1", "", "1111111111111", false, false, false, {"*"}},
        {"PATRIMONIO", "04", "PATRIMONIO (04)/", "30", "1", "", "0000000000000", true, false, false, {"DIARIA"}},
        // the notice-date box goes whatever the load type
        {"ENCERRAMENTO", "13", "ENCERRAMENTO/", "00", "1", "", "0000000000000", false, true, true, {"*"}},
    };
    QStringList tipos;
    for (const Caso& c : casos)
        tipos << QString::fromUtf8(c.tipo);
    ASSERT_EQ(tipos, PartidaGeracao::TiposDeGeracao());

    const QString local = dir.filePath(QStringLiteral("xml"));
    auto f = abrir();
    for (const Caso& c : casos) {
        const QString tipo = QString::fromUtf8(c.tipo);
        SCOPED_TRACE(c.tipo);
        const bool todos = c.arquivos == QStringList{QStringLiteral("*")};
        const QString sn = QStringLiteral("S");

        // On the form.
        f->ComboTIPO->setCurrentText(tipo);
        ASSERT_EQ(f->ComboTIPO->currentText(), tipo);
        // the month list holds a month for every load; only the monthly ones read it
        const int mes = QString::fromLatin1(c.mes).toInt();
        f->CbMes->setCurrentIndex(mes >= 1 && mes <= 12 ? mes - 1 : 5);
        const QString codigo = QString::fromLatin1(c.entidade).rightJustified(4, QLatin1Char('0'));
        f->Cbent->setCurrentIndex(f->Cbent->findText(codigo, Qt::MatchStartsWith));
        ASSERT_TRUE(f->Cbent->currentText().startsWith(codigo));
        f->EdtLocal->setText(local);
        if (*c.data)
            f->EdDtTemp->setDateText(QString::fromLatin1(c.data));
        else
            f->EdDtTemp->setDateValue(TEvDateEdit::EmptyDate);
        ASSERT_EQ(f->EdDtTemp->DateEmpty(), !*c.data);
        for (int i = 0; i < f->CkSit.size(); ++i)
            f->CkSit.at(i)->setChecked(c.situacoes[i] == '1');
        f->CheckDtEdital->setChecked(c.dtEdital);
        for (int i = 0; i < f->lstOpcoes->count(); ++i)
            f->lstOpcoes->item(i)->setCheckState(todos || c.arquivos.contains(f->lstOpcoes->item(i)->text()) ? Qt::Checked
                                                                                                             : Qt::Unchecked);
        PartidaGeracao::TParametrosCliente cliente;
        cliente.mexer = QStringLiteral("2026");
        cliente.comRegistro = c.semRegistros ? QStringLiteral("N") : sn;
        cliente.comAssinatura = c.assinatura ? sn : QStringLiteral("N");
        const TOpcoesGeracao doForm = PartidaGeracao::PreencherOpcoes(f->EntradaOpcoes(cliente));

        // The same choices as arguments (the database is not opened to build the record).
        QStringList args = {"--banco",    dir.filePath(QStringLiteral("nao-aberta.fdb")),
                            "--ano",      "2026",
                            "--tipo",     tipo,
                            "--entidade", c.entidade,
                            "--mes",      c.mes,
                            "--saida",    local + QLatin1Char('/') + c.subpasta};
        if (*c.data)
            args << "--dtemp" << QString::fromLatin1(c.data).replace(QLatin1Char('/'), QLatin1Char('.'));
        if (QString::fromLatin1(c.situacoes) != QLatin1String("0000000000000"))
            args << "--situacoes" << c.situacoes;
        // an option left out and one given as N are the same choice
        if (c.semRegistros)
            args << "--opcao"
                 << "GerarSemRegistros=S";
        args << "--opcao" << (c.assinatura ? "GerarAssinatura=S" : "GerarAssinatura=N");
        if (c.dtEdital)
            args << "--opcao"
                 << "DtEdital=S";
        if (todos)
            args << "--todos";
        else
            for (const QString& a : c.arquivos)
                args << "--arquivo" << a;
        const TOpcoesGeracao daLinha = OpcoesDaLinhaComando(args);

        for (const TOpcoesGeracao::CampoTexto& campo : TOpcoesGeracao::CamposTexto()) {
            const QString nome = QString::fromLatin1(campo.nome);
            EXPECT_EQ(daLinha.Valor(nome), doForm.Valor(nome)) << campo.nome;
        }
        int marcadas = 0, definidas = 0;
        for (const QString& nome : TOpcoesGeracao::NomesFlags()) {
            EXPECT_EQ(daLinha.Flag(nome), doForm.Flag(nome)) << nome.toStdString();
            definidas += doForm.Flag(nome).has_value();
            marcadas += doForm.Flag(nome).value_or(false);
        }

        // And what both send, as the form's rules give it.
        EXPECT_EQ(doForm.Valor("TIPOARQ"), tipo);
        EXPECT_EQ(doForm.Valor("ENTIDADE"), QString::number(QString::fromLatin1(c.entidade).toInt()));
        EXPECT_EQ(doForm.Valor("PATHXML"), QDir::toNativeSeparators(local + QLatin1Char('/') + c.subpasta));
        EXPECT_EQ(doForm.Valor("ANO"), "2026");
        EXPECT_EQ(doForm.Valor("MES"), c.mes);
        EXPECT_EQ(doForm.Valor("DIA"), c.dia);
        EXPECT_EQ(doForm.Valor("DTEMP"),
                  *c.data ? QString::fromLatin1(c.data).replace(QLatin1Char('/'), QLatin1Char('.')) : QStringLiteral(".."));
        EXPECT_EQ(doForm.Valor("GerarSemRegistros"), c.semRegistros ? "S" : "N");
        EXPECT_EQ(doForm.Valor("GerarAssinatura"), c.assinatura ? "S" : "N");
        EXPECT_EQ(doForm.Valor("DtEdital"), c.dtEdital ? "S" : "N");
        EXPECT_EQ(doForm.Valor("Situacoes"), c.situacoes);
        EXPECT_EQ(doForm.Valor("ZeroADireitaNoProjetoAtividade"), "S");
        EXPECT_EQ(doForm.Valor("TratarEmpenhoGlobal"), "N");
        EXPECT_EQ(definidas, f->lstOpcoes->count());
        EXPECT_EQ(marcadas, todos ? f->lstOpcoes->count() : c.arquivos.size());
        if (!todos) {
            for (const QString& a : c.arquivos)
                EXPECT_EQ(doForm.Flag(TiposCarga::Prefixo(tipo) + a), std::optional<bool>(true)) << a.toStdString();
        }
    }
}

// The bids marked sent after the date was picked (by a run of this form or of another
// program): the form reads them again when a run starts and when it ends, so it says
// "SIM" and asks before sending them again, never writing them empty unasked.
TEST_F(FormGeracaoTest, TheSentMarkIsReadAgainWhenARunStarts)
{
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, DTENVIO_TCE) VALUES (1, 2, 1, '2026-03-15')");
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(8);
    f->EdtLocal->setText(saida);
    f->escolherLicitacao = [] { return QStringLiteral("15/03/2026"); };
    f->BtnLicitacaoClick();
    ASSERT_EQ(f->LbEnvioTCE->text(), QStringLiteral("NÃO"));
    sql("UPDATE CADLIC SET ENVIOTCE = 'S'");
    rec.limpa();
    rec.responde(MsgResultado::Nao);
    f->BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("A Licitação indicada já foi processada! Deseja processar novamente ?"));
    EXPECT_EQ(f->LbEnvioTCE->text(), QStringLiteral("SIM"));
    EXPECT_EQ(f->LstArqs->topLevelItemCount(), 0);
}

TEST_F(FormGeracaoTest, SendDateFromTheBidPickerAndAlreadyProcessedQuestion)
{
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, DTENVIO_TCE, ENVIOTCE) VALUES (1, 2, 1, '2026-03-15', 'S')");
    auto f = abrir();
    f->ComboTIPO->setCurrentIndex(8);
    f->EdtLocal->setText(saida);
    f->escolherLicitacao = [] { return QStringLiteral("15/03/2026"); };
    f->BtnLicitacaoClick();
    EXPECT_EQ(f->EdDtTemp->DateText(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(f->LbEnvioTCE->text(), QStringLiteral("SIM"));
    EXPECT_FALSE(f->pnSituacao_Licitacao->isHidden());
    for (QCheckBox* c : f->CkSit)
        EXPECT_TRUE(c->isChecked());

    rec.responde(MsgResultado::Nao);
    f->BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("A Licitação indicada já foi processada! Deseja processar novamente ?"));
    EXPECT_EQ(rec.ultima().botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(auditoria, (QStringList{"off", "on"}));
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT ENVIOTCE FROM CADLIC").linhas.at(0).at(0)), "S");
    EXPECT_EQ(f->LstArqs->topLevelItemCount(), 0);
}

} // namespace

// ---- Pictures of the form for a look under a real display ----
// ORVEK_CAPTURA=<folder> xvfb-run -a env QT_QPA_PLATFORM=xcb orvek_generation_ui_main_tests
//     --gtest_filter='*Capturas*'
#include "components/ui/expstyle.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmgeraaplic {

namespace {

void grava(QWidget* w, const QString& nome)
{
    QTest::qWait(150);
    w->grab().save(qEnvironmentVariable("ORVEK_CAPTURA") + QLatin1Char('/') + nome);
}

TEST_F(FormGeracaoTest, Capturas)
{
    if (qEnvironmentVariableIsEmpty("ORVEK_CAPTURA"))
        GTEST_SKIP() << "ORVEK_CAPTURA not set";
    TEvXPStyle::install();
    QMainWindow janela;
    auto* area = new QMdiArea;
    janela.setCentralWidget(area);
    janela.resize(1280, 860);
    janela.show();
    QMdiSubWindow* sub = AbrirGeracaoAplic(area, ctx);
    auto* f = qobject_cast<TFrmGeraAplic*>(sub->widget());
    ASSERT_TRUE(f);
    f->escolherPasta = [](const QString&) { return QString(); };
    grava(&janela, "01_mensal.png");
    f->ComboTIPO->setCurrentIndex(0);
    f->EdtLocal->setText(saida);
    f->PageGeral->setCurrentIndex(2);
    grava(&janela, "02_escolha.png");
    f->PageGeral->setCurrentIndex(0);
    f->BtnConfirmaClick();
    grava(&janela, "03_planejamento_executado.png");
    f->PageGeral->setCurrentIndex(1);
    f->DBGrid1->selectRow(0);
    grava(&janela, "04_log.png");
    f->PageGeral->setCurrentIndex(0);
    f->ComboTIPO->setCurrentIndex(8);
    f->escolherLicitacao = [] { return QStringLiteral("15/03/2026"); };
    f->BtnLicitacaoClick();
    grava(&janela, "05_envio_imediato.png");

    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP, DTENVIO_TCE, ENVIOTCE) VALUES "
        "(1, 2, 1, '000123/26', 'obra da praça central', '2026-02-01', '1', '2026-03-15', 'S')");
    sql("INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP) VALUES "
        "(1, 2, 2, '000124/26', 'material de limpeza', '2026-02-05', '3')");
    TFrmLicitTemp picker(*base, {}, "2");
    picker.show();
    grava(&picker, "06_licitacoes.png");
}

} // namespace

} // namespace teste_frmgeraaplic
