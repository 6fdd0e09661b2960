// A grid editor's cell whose kind the screen names, in a user's table that keeps the column as a
// text of its own width: 26.02's contract year is a year of four digits and 25.02's donor unit a
// whole number, however the accounting product's table declares them. Each screen opened from the
// program's start and its manual-entry list on the demo's partition (1), given one row to list.
#include "support/acoesjornadateste.h"
#include "support/sessaoprogramateste.h"

#include "support/mensagensteste.h"
#include "support/qstringprintteste.h"

#include "app/dataset/datasetmodel.h"
#include "tools/ui/editorgrade.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadascelulasdeclaradas {

using namespace orvek::app;

// One cell whose kind the screen declares, over a user's column that holds text.
struct CasoCelula
{
    const char* nome;
    const char* classe;
    const char* preparo[2]; // the user's column as text of its own width, and the row the grid lists
    const char* linha;      // the cell's stored value
    const char* titulo;     // the column's title
    const char* certo;      // a value of the kind, stored by Gravar
    struct Errado
    {
        const char* texto;
        const char* mensagem;
    } errados[3];
};

void PrintTo(const CasoCelula& c, std::ostream* os)
{
    *os << c.nome;
}

const CasoCelula kCelulas[] = {
    // 26.02: the contract year is a year of four digits
    {"AnoDoContrato",
     "TFrmContratoInicial",
     {"ALTER TABLE CONDIA_TCE ALTER COLUMN ANO_CONTRATO TYPE VARCHAR(10)",
      "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, DATAE, IE, BALCO, DEBIT, CREDI, CONTRATO, ANO_CONTRATO) "
      "VALUES (1, 1, 9901, '2026-01-01', '1', '81110010000', 1500.00, 0, '0012/25', '2025')"},
     "SELECT ANO_CONTRATO FROM CONDIA_TCE WHERE DB = 1 AND SEQUENCIA = 9901",
     "Ano Contrato *",
     "2026",
     {{"2O26", "Campo Ano Contrato *: 2O26 não é um ano de quatro dígitos!"},
      {"226", "Campo Ano Contrato *: 226 não é um ano de quatro dígitos!"},
      {"20a", "Campo Ano Contrato *: 20a não é um ano de quatro dígitos!"}}},
    // 25.02: the donor's court unit code is a whole number
    {"UnidadeDaDoacao",
     "TFrmCadastroDoacao",
     {"ALTER TABLE PT_CADPAT ALTER COLUMN CODIGOUG_DOACAO_PAT TYPE VARCHAR(20)",
      "INSERT INTO PT_CADPAT (DB, CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, ORIG_PAT, DATAE_PAT, EMPRESA_PAT, "
      "CODIGOUG_DOACAO_PAT) VALUES (1, 9901, '1', '9901', 'MESA RECEBIDA EM DOAÇÃO', 'D', '2026-02-01', 1, '1100101')"},
     "SELECT CODIGOUG_DOACAO_PAT FROM PT_CADPAT WHERE DB = 1 AND CODIGO_PAT = 9901",
     "Código da UG Origem",
     "1100102",
     {{"11OO101", "Campo Código da UG Origem: 11OO101 não é um número inteiro!"},
      {"ab26", "Campo Código da UG Origem: ab26 não é um número inteiro!"},
      {"1100,5", "Campo Código da UG Origem: 1100,5 não é um número inteiro!"}}},
};

class JornadaCelulaDeclarada : public ::testing::TestWithParam<CasoCelula>, protected fbtest::AcoesDeJornada
{};

TEST_P(JornadaCelulaDeclarada, RecusaComUmaPalavraOQueNaoEDoTipoEGravaOQueE)
{
    const CasoCelula& c = GetParam();
    fbtest::OpcoesInstalacao o;
    o.debugDB = QStringLiteral("1");
    fbtest::InstalacaoPrograma inst(o);
    for (const char* sql : c.preparo)
        inst.executa(QString::fromUtf8(sql));
    const QString daLinha = QString::fromUtf8(c.linha);
    const QStringList antes = inst.linhas(daLinha);
    ASSERT_EQ(antes.size(), 1);
    MensagemRecorder rec;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, c.classe);
        ASSERT_TRUE(t);
        auto* g = qobject_cast<orvek::tools::TFrmEditorGrade*>(t.get());
        ASSERT_TRUE(g && g->Dbxml && g->Cds());
        QTableView* v = g->Dbxml;
        int coluna = -1;
        for (int k = 0; k < v->model()->columnCount(); ++k)
            if (v->model()->headerData(k, Qt::Horizontal).toString() == QString::fromUtf8(c.titulo))
                coluna = k;
        ASSERT_GE(coluna, 0);
        // the row given, by the value it holds
        const QString lido = antes.value(0);
        QModelIndex i;
        for (int r = 0; r < v->model()->rowCount() && !i.isValid(); ++r)
            if (v->model()->data(v->model()->index(r, coluna), Qt::EditRole).toString() == lido)
                i = v->model()->index(r, coluna);
        ASSERT_TRUE(i.isValid()) << lido.toStdString();
        const auto digitaNaCelula = [&](const QString& texto) {
            t->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
            v->setCurrentIndex(i);
            v->edit(i);
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(e && v->viewport()->isAncestorOf(e));
            e->selectAll();
            QTest::keyClicks(e, texto);
            QTest::keyClick(e, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !v->indexWidget(i); }));
        };
        for (const auto& e : c.errados) {
            SCOPED_TRACE(e.texto);
            rec.limpa();
            digitaNaCelula(QString::fromUtf8(e.texto));
            ASSERT_FALSE(rec.vazio()) << "dropped without a word";
            EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(e.mensagem));
            EXPECT_EQ(v->model()->data(i, Qt::EditRole).toString(), lido) << "the cell keeps its value";
        }
        QTest::mouseClick(g->BtnConfirma, Qt::LeftButton);
        EXPECT_EQ(inst.linhas(daLinha), antes);
        digitaNaCelula(QString::fromUtf8(c.certo));
        EXPECT_EQ(v->model()->data(i, Qt::EditRole).toString(), QString::fromUtf8(c.certo));
        QTest::mouseClick(g->BtnConfirma, Qt::LeftButton);
        t->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
        QTest::mouseClick(g->BtnFechar, Qt::LeftButton);
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst.linhas(daLinha), QStringList{QString::fromUtf8(c.certo)});
}

INSTANTIATE_TEST_SUITE_P(Demo, JornadaCelulaDeclarada, ::testing::ValuesIn(kCelulas),
                         [](const ::testing::TestParamInfo<CasoCelula>& i) { return std::string(i.param.nome); });

} // namespace teste_jornadascelulasdeclaradas
