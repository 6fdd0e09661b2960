// The NF-e key dialog: the answer and its colour, the check's own message, a cleared answer
// after an edit.
#include "tools/ui/frmvalidachavenfe.h"

#include "support/mensagensteste.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmvalidachavenfe {

using orvek::tools::TFrmValidaChaveNFe;

TEST(ValidaChaveNFeTela, AnswersInBlueOrRedAndForgetsTheAnswerOnEdit)
{
    MensagemRecorder rec;
    TFrmValidaChaveNFe f;
    EXPECT_EQ(f.LabResposta->text(), QStringLiteral("..."));
    // State 51, January 2023, CNPJ 11.222.333/0001-81, model 55, check digit 2 by modulo 11.
    const QString chave = QStringLiteral("51230111222333000181550010000001231123456782");
    f.EditChave->setText(chave);
    f.BtnConfirmaClick();
    EXPECT_EQ(f.LabResposta->text(), QStringLiteral("Chave Validada com Sucesso!"));
    EXPECT_EQ(f.LabResposta->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(rec.vazio());
    // The same key again: the same answer.
    f.BtnConfirmaClick();
    EXPECT_EQ(f.LabResposta->text(), QStringLiteral("Chave Validada com Sucesso!"));

    f.EditChave->setText(chave.left(43));
    EXPECT_TRUE(f.LabResposta->text().isEmpty());
    f.BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Chave da NF-e precisa conter 44 caracteres. \rEsta Contem: '43'"));
    EXPECT_EQ(f.LabResposta->text(), QStringLiteral("Chave Inválida!"));
    EXPECT_EQ(f.LabResposta->palette().color(QPalette::WindowText), QColor(Qt::red));

    // A wrong check digit.
    f.EditChave->setText(chave.left(43) + QLatin1Char('3'));
    f.BtnConfirmaClick();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("O Digito Verificador da Chave NF-e é inválido."));
    EXPECT_EQ(f.LabResposta->text(), QStringLiteral("Chave Inválida!"));
}

} // namespace teste_frmvalidachavenfe
