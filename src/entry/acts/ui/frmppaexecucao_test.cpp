// The PPA execution screen: the file made on show, a period computed and shown, a corrected
// percent written back (the file keeps the row's prior image), the question of Refazer.
#include "entry/acts/ui/frmppaexecucao.h"
#include "support/basecadastroteste.h"

#include "entry/acts/ppaexecucao.h"

#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmppaexecucao {

using namespace orvek::app;
using namespace orvek::entry;

class PPAExecTelaTest : public BaseCadastro
{
protected:
    QTemporaryDir tmp;
};

TEST_F(PPAExecTelaTest, ComputesShowsAndKeepsTheCorrectedPercent)
{
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (4, 1, '2026')"));
    exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
    exec(QStringLiteral("INSERT INTO TABFUNCAO (PK_TABFUNCAO, DB, FUNCAO) VALUES (1, 4, '04')"));
    exec(QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO) VALUES (1, 4, '122')"));
    exec(QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA) VALUES (1, 4, '0001')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV) VALUES (1, 4, '2001')"));
    exec(QStringLiteral("INSERT INTO PLA_PPAPROG (PK_PLA_PPAPROG, DB, FK_TABPROGRAMA, PPA) VALUES (1, 4, 1, 'S')"));
    exec(QStringLiteral("INSERT INTO PLA_PPAACOES (DB, EMPRESA, FK_PLA_PPAPROG, FK_TABFUNCAO, FK_TABSUBFUNCAO, FK_TABPROJATIV, "
                        "VLR1_ATU, META1_ATU) VALUES (4, 1, 1, 1, 1, 1, 800, 8)"));
    const QString arquivo = tmp.filePath(QStringLiteral("PPAExecucao.XML"));
    MensagemRecorder rec;
    TFrmPPAExecucao t(*conn);
    t.arquivo = [arquivo] { return arquivo; };
    t.show();
    ASSERT_TRUE(QFile::exists(arquivo));

    // no entity: the period asks for one
    t.ComboPERI()->setCurrentIndex(0);
    t.ComboPERIChange();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Escolha a Entidade!"));
    rec.limpa();
    t.Entidade()->setText(QStringLiteral("1"));
    t.ComboPERIChange();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    ASSERT_EQ(t.DBGrid1()->rowCount(), 1);
    EXPECT_EQ(t.DBGrid1()->item(0, 3)->text(), QStringLiteral("2001"));
    EXPECT_EQ(t.DBGrid1()->item(0, 4)->text(), QStringLiteral("800,00"));

    t.BtnAlteraClick();
    EXPECT_TRUE(t.BtnConfirma()->isEnabled());
    EXPECT_EQ(t.BtnFechar()->text(), QStringLiteral("Cancela&r"));
    t.edicao(6)->setText(QStringLiteral("12,5"));
    t.BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Gravação efetuada com Sucesso!"));
    const DataPacket p = loadPacketFile(arquivo);
    ASSERT_EQ(p.rowCount(), 1);
    EXPECT_DOUBLE_EQ(p.value(0, QStringLiteral("PPAEX_PercMetaFinanceira")).toDouble(), 12.5);
    EXPECT_EQ(p.row(0).status, PacketRowStatus::Inserted); // still the row the computation added
    EXPECT_FALSE(t.BtnConfirma()->isEnabled());

    // Refazer empties the whole file before the period is computed again
    t.CheckRefaz()->setEnabled(true);
    t.CheckRefaz()->setChecked(true);
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    t.ComboPERIChange();
    ASSERT_GE(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja Realmente Eliminar \"TODOS\" os Registros deste XML?"));
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    const DataPacket q = loadPacketFile(arquivo);
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_DOUBLE_EQ(q.value(0, QStringLiteral("PPAEX_PercMetaFinanceira")).toDouble(), 0.0);
}

// Rows kept in the file are shown in the file's index order (function, subfunction, programme,
// action) until a column title is clicked, then by that column alone; rows alternate colours.
TEST_F(PPAExecTelaTest, TitleClickOrdersByThatColumnAndRowsAlternateColours)
{
    const QString arquivo = tmp.filePath(QStringLiteral("PPAExecucao.XML"));
    DataPacket p = PacotePPAExecucao();
    struct Linha
    {
        int empresa;
        const char* funcao;
        const char* acao;
        double valor;
    };
    const Linha linhas[]
        = {{1, "10", "2003", 50.0}, {1, "04", "2001", 300.0}, {2, "01", "2009", 1.0}, {1, "08", "2002", 10.0}};
    for (const Linha& l : linhas) {
        const int r = p.insertRowLogged();
        p.setValue(r, QStringLiteral("Empresa"), l.empresa);
        p.setValue(r, QStringLiteral("FN_Codigo"), QString::fromLatin1(l.funcao));
        p.setValue(r, QStringLiteral("PRAT_Numero"), QString::fromLatin1(l.acao));
        p.setValue(r, QStringLiteral("PPA_Competencia"), QStringLiteral("04"));
        p.setValue(r, QStringLiteral("PPA_VALOR"), l.valor);
    }
    savePacketFile(p, arquivo, PacketForm::Utf8);

    MensagemRecorder rec;
    TFrmPPAExecucao t(*conn);
    t.arquivo = [arquivo] { return arquivo; };
    t.show();
    t.Entidade()->setText(QStringLiteral("1"));
    t.ComboPERI()->setCurrentIndex(0);
    t.ComboPERIChange();
    QTableWidget* g = t.DBGrid1();
    auto coluna = [g](int c) {
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l)
            r << g->item(l, c)->text();
        return r;
    };
    EXPECT_EQ(coluna(0), (QStringList{QStringLiteral("04"), QStringLiteral("08"), QStringLiteral("10")}));
    g->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(coluna(4), (QStringList{QStringLiteral("10,00"), QStringLiteral("50,00"), QStringLiteral("300,00")}));
    EXPECT_EQ(coluna(3), (QStringList{QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2001")}));
    EXPECT_EQ(g->currentRow(), 0);
    // the edits follow the first row after the ordering
    EXPECT_EQ(t.edicao(3)->text(), QStringLiteral("2002"));
    // $E6EFEF on the first (odd) record, $EFF7F7 on the second
    EXPECT_EQ(g->item(0, 1)->background().color(), QColor(0xEF, 0xEF, 0xE6));
    EXPECT_EQ(g->item(1, 1)->background().color(), QColor(0xF7, 0xF7, 0xEF));
    EXPECT_EQ(g->item(2, 1)->background().color(), QColor(0xEF, 0xEF, 0xE6));
}

} // namespace teste_frmppaexecucao
