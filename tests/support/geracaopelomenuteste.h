#pragma once
// A journey's generation: the form from the main menu ("Gerar XML"), filled and confirmed as the
// user does it, for a load, an entity, a month and the files ticked, into the installation's court
// folder. Header only.
#include "support/mensagensteste.h"

#include "app/ui/frmprincipal.h"
#include "generation/ui/frmgeraaplic.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace fbtest {

// The run's folder (empty when the form did not open); its outcome message is the last of `rec`.
inline QString GeraPeloMenu(orvek::app::TFrmPrincipalOV8& principal, const QString& tipo, const QString& entidade, int mes,
                            const QStringList& arquivos, const QString& pasta, MensagemRecorder& rec)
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
    f->EdtLocal->setText(pasta);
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
    EXPECT_FALSE(rec.vazio()) << "the run said nothing";
    return f->Pasta;
}

} // namespace fbtest
