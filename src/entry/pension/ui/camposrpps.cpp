#include "entry/pension/ui/camposrpps.h"

#include "entry/pension/ui/frmcadastroprev.h"
#include "entry/pension/ui/vinculocampos.h"

#include "app/shared/mensagens.h"
#include "app/ui/modoformulario.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orvek::entry {

using namespace orvek::app;

bool EmBrancoRPPS(QLineEdit* ed)
{
    QString t = ed->text();
    if (ed->inputMask().startsWith(QLatin1String("99/99")))
        t.remove(QLatin1Char('/')); // the empty date mask shows only its separators
    return t.trimmed().isEmpty();
}

bool PedeCampoRPPS(const QString& mensagem, QWidget* foco)
{
    MensagemOK(mensagem, MsgTipo::Aviso);
    if (foco && foco->isEnabled())
        foco->setFocus();
    return false;
}

QPushButton* BotaoRPPS(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setProperty("tag", kTagInverso); // usable while the row is edited
    return b;
}

QLineEdit* CampoRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, const QString& rotulo,
                     const QString& nome, bool data, QWidget* linha)
{
    auto* ed = new QLineEdit(linha ? linha : pai);
    ed->setObjectName(QStringLiteral("db") + nome);
    if (data)
        v.data(ed, nome);
    else
        v.texto(ed, nome);
    tela->registraControle(ed);
    if (f)
        f->addRow(rotulo, linha ? linha : ed);
    return ed;
}

QLineEdit* CampoComBotaoRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, const QString& rotulo,
                             const QString& nome, QPushButton** b, const QString& nomeBotao)
{
    auto* linha = new QWidget(pai);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    QLineEdit* ed = CampoRPPS(tela, v, nullptr, pai, rotulo, nome, false, linha);
    *b = BotaoRPPS(nomeBotao, QStringLiteral("..."), linha);
    h->addWidget(ed);
    h->addWidget(*b);
    f->addRow(rotulo, linha);
    return ed;
}

} // namespace orvek::entry
