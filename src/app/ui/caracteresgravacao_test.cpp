// The check of the screens with a save of their own: a character the database cannot store is
// found in the record being edited and in the rows posted and not yet applied, named with its
// field, and nothing reaches the database.
#include "app/ui/caracteresgravacao.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "support/bancofbteste.h"
#include "support/mensagensteste.h"
#include "support/qstringprintteste.h"
#include "app/dataset/datasetmodel.h"
#include "app/ui/modoformulario.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_caracteresgravacao {

using namespace orvek::app;

TEST(CaracteresGravacao, NomeiaOPrimeiroCaractereDoRegistroOuDasLinhasPendentes)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    TFDConnection conn(att);
    TFDQuery q(&conn);
    q.execSQL("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
    q.execSQL("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')");
    const struct
    {
        const char* caso;
        int linha;
        QString nome;
        bool postado;     // posted (pending) or still in the edit buffer
        QString esperado; // the start of the message; empty: nothing to say
    } casos[] = {
        {"emoji no registro em edição", 0, QStringLiteral("PREFEITURA \U0001F600"), false,
         QStringLiteral("O caractere \"\U0001F600\" (U+1F600) do campo \"Entidade\"")},
        {"ideograma numa linha postada", 1, QStringLiteral("CAMARA \u5E02"), true,
         QStringLiteral("O caractere \"\u5E02\" (U+5E02) do campo \"Entidade\"")},
        {"acento combinado", 1, QStringLiteral("CAMARA MUNICIPAL DE NOBRE\u0301S"), true,
         QStringLiteral("O caractere \"\u25CC\u0301\" (U+0301) do campo \"Entidade\"")},
        {"acentos do conjunto da base", 0, QStringLiteral("PREFEITURA DE SÃO JOSÉ – AÇÃO"), false, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFDQuery prov(&conn);
        prov.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
        TClientDataSet cds(QStringLiteral("CdsEntidades"));
        cds.setProvider(&prov);
        cds.open();
        cds.setRecNo(c.linha);
        cds.edit();
        cds.setValue(QStringLiteral("NOME"), c.nome);
        if (c.postado) {
            cds.post();
            cds.first(); // another row is current: the pending one is found all the same
        }
        MensagemRecorder rec;
        const bool recusou = RecusaCaractereNaoGravavel(cds, [](const QString& campo) {
            return campo == QLatin1String("NOME") ? QStringLiteral("Entidade") : QString();
        });
        EXPECT_EQ(recusou, !c.esperado.isEmpty());
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(rec.vazio());
            continue;
        }
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_TRUE(rec.ultima().texto.startsWith(c.esperado)) << rec.ultima().texto.toStdString();
        EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("não pode ser gravado")));
        EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
        // what was typed stays
        if (!c.postado) {
            EXPECT_EQ(cds.value(QStringLiteral("NOME")).toString(), c.nome);
        }
        EXPECT_TRUE(c.postado ? cds.hasChanges() : cds.state() == DsState::Edit);
    }
}

// The name a window gives a field: its form row's label (the row may hold the field inside a
// container), the label it is the buddy of, a grid column's title; accelerator marks, a closing
// colon and the optional mark left out; nothing for a field the window does not show.
TEST(CaracteresGravacao, RotuloDoCampoNaJanela)
{
    QDialog janela;
    auto* form = new QFormLayout(&janela);
    const auto ligado = [&janela](const char* campo) {
        auto* ed = new QLineEdit(&janela);
        ed->setProperty(kPropriedadeCampo, QLatin1String(campo));
        return ed;
    };
    form->addRow(QStringLiteral("Nome do Conselho (*)"), ligado("NOME_CONSELHO"));
    auto* linha = new QWidget(&janela);
    auto* h = new QHBoxLayout(linha);
    h->addWidget(ligado("ANOLEI"));
    form->addRow(QStringLiteral("Ano &Lei:"), linha);
    auto* rotulo = new QLabel(QStringLiteral("E-mail"), &janela);
    QLineEdit* email = ligado("EMAIL");
    rotulo->setBuddy(email);
    form->addRow(rotulo);
    form->addRow(email);
    TClientDataSet cds(QStringLiteral("CdsRotulos"));
    DsField f;
    f.name = QStringLiteral("AGENCIA_XML");
    cds.createDataSet({f});
    DataSetModel modelo(&cds);
    modelo.setColumns({{QStringLiteral("AGENCIA_XML"), QStringLiteral("Agência XML"), {}, false}});
    auto* grade = new QTableView(&janela);
    grade->setModel(&modelo);
    form->addRow(grade);

    const struct
    {
        const char* campo;
        const char* rotulo;
    } casos[] = {{"NOME_CONSELHO", "Nome do Conselho"},
                 {"anolei", "Ano Lei"},
                 {"EMAIL", "E-mail"},
                 {"AGENCIA_XML", "Agência XML"},
                 {"TELEFONE", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(RotuloNaJanela(&janela, QLatin1String(c.campo)), QString::fromUtf8(c.rotulo)) << c.campo;
}

} // namespace teste_caracteresgravacao
