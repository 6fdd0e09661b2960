/*
 * Describes each message as a Mensagem and hands it to a single presenter, which shows it and
 * returns the answer. The entry routines differ in how they choose the caption, captions of
 * buttons and default button, but they meet in Apresenta. HTML text with OK alone takes a detour
 * through TZEVAMsgDlgHTMLUtil and comes back to the same point. The installed presenter is shared
 * by the whole program; while it is null, a log writer answers in its place.
 */
#include "app/shared/mensagens.h"

#include "app/shared/mensagemhtml.h"

#include <QCoreApplication>
#include <QDebug>

MessagePresenter::~MessagePresenter() = default;

namespace {

// Used while no presenter is installed (start-up before the widgets exist,
// tools without a display): the message is not lost, it goes to the log.
class LogPresenter final : public MessagePresenter
{
public:
    // Answers without a user: the default button if one is set, else OK if present, else the first
    // button in layout order. Sim | Nao with no default gives Sim; an empty set gives Nenhum.
    MsgResultado apresenta(const Mensagem& m) override
    {
        // The replacement works on a copy, so the Mensagem keeps its "\r" characters.
        qWarning().noquote() << "[" + m.titulo + "]" << QString(m.texto).replace(u'\r', u'\n');
        if (m.botaoPadrao != MsgResultado::Nenhum)
            return m.botaoPadrao;
        if (m.botoes.testFlag(MsgBotao::OK))
            return MsgResultado::OK;
        const auto botoes = BotoesEmOrdem(m.botoes);
        return botoes.isEmpty() ? MsgResultado::Nenhum : ResultadoDoBotao(botoes.first());
    }
};

LogPresenter g_logPresenter;
MessagePresenter* g_presenter = nullptr;

QString tituloAplicacao()
{
    // Read on each call, so a name set later during start-up is picked up.
    const QString nome = QCoreApplication::applicationName();
    return nome.isEmpty() ? QStringLiteral("ORVEK9") : nome;
}

} // namespace

QList<MsgBotao> BotoesEmOrdem(MsgBotoes botoes)
{
    // This table fixes the layout order, however the caller combined the flags: OK | Sim yields
    // Sim, then OK. A button without an entry here would never be listed.
    static const MsgBotao ordem[] = {
        MsgBotao::Sim,          MsgBotao::Nao,          MsgBotao::OK,      MsgBotao::Cancelar,
        MsgBotao::Abortar,      MsgBotao::Repetir,      MsgBotao::Ignorar, MsgBotao::Todos,
        MsgBotao::NaoParaTodos, MsgBotao::SimParaTodos, MsgBotao::Ajuda,   MsgBotao::Fechar,
    };
    QList<MsgBotao> lista;
    for (MsgBotao b : ordem)
        if (botoes.testFlag(b))
            lista.append(b);
    return lista;
}

MsgResultado ResultadoDoBotao(MsgBotao botao)
{
    // Without a default label, compilers that check enum switches can report a button that has no
    // case. A value matching no single button, such as two flags combined, falls through to
    // Nenhum.
    switch (botao) {
    case MsgBotao::Sim:
        return MsgResultado::Sim;
    case MsgBotao::Nao:
        return MsgResultado::Nao;
    case MsgBotao::OK:
        return MsgResultado::OK;
    case MsgBotao::Cancelar:
        return MsgResultado::Cancelar;
    case MsgBotao::Abortar:
        return MsgResultado::Abortar;
    case MsgBotao::Repetir:
        return MsgResultado::Repetir;
    case MsgBotao::Ignorar:
        return MsgResultado::Ignorar;
    case MsgBotao::Todos:
        return MsgResultado::Todos;
    case MsgBotao::NaoParaTodos:
        return MsgResultado::NaoParaTodos;
    case MsgBotao::SimParaTodos:
        return MsgResultado::SimParaTodos;
    case MsgBotao::Ajuda:
        return MsgResultado::Ajuda;
    case MsgBotao::Fechar:
        return MsgResultado::Fechar;
    }
    return MsgResultado::Nenhum;
}

// Returns null when the log fallback was in force. Passing the returned pointer back restores the
// earlier state in either case.
MessagePresenter* setPresenter(MessagePresenter* p)
{
    MessagePresenter* anterior = g_presenter;
    g_presenter = p;
    return anterior;
}

MessagePresenter* presenter()
{
    return g_presenter ? g_presenter : &g_logPresenter;
}

bool presenterInstalado()
{
    return g_presenter != nullptr;
}

MsgResultado Apresenta(const Mensagem& mensagem)
{
    // The presenter is looked up for each message, so a swap takes effect from the next one.
    return presenter()->apresenta(mensagem);
}

QString TituloPadraoDoTipo(MsgTipo tipo)
{
    switch (tipo) {
    case MsgTipo::Aviso:
        return QStringLiteral("Aviso");
    case MsgTipo::Erro:
        return QStringLiteral("Erro");
    case MsgTipo::Informacao:
        return QStringLiteral("Informação");
    case MsgTipo::Confirmacao:
        return QStringLiteral("Confirmação");
    case MsgTipo::Personalizado:
        break;
    }
    return tituloAplicacao();
}

QString TituloCaixaMensagem(MsgTipo tipo)
{
    // Differs from TituloPadraoDoTipo only for Aviso, which reads "Atenção" here and "Aviso"
    // there.
    switch (tipo) {
    case MsgTipo::Aviso:
        return QStringLiteral("Atenção");
    case MsgTipo::Erro:
        return QStringLiteral("Erro");
    case MsgTipo::Informacao:
        return QStringLiteral("Informação");
    case MsgTipo::Confirmacao:
        return QStringLiteral("Confirmação");
    case MsgTipo::Personalizado:
        break;
    }
    return tituloAplicacao();
}

bool TemMarcacaoHtml(const QString& texto)
{
    // A purely textual test: "a<br/>b" passes, while "valor < 10" and "a<br>b" do not. The check
    // for "<" matters for text such as "a/>", which stays plain.
    return texto.contains(u'<') && (texto.contains(QLatin1String("</")) || texto.contains(QLatin1String("/>")));
}

void ExibeMensagem(const QString& texto, MsgTipo tipo, MsgBotoes botoes)
{
    // Equality rather than testFlag: OK | Cancelar must reach the standard dialog, since the HTML
    // one offers OK alone.
    if (botoes == MsgBotoes(MsgBotao::OK) && TemMarcacaoHtml(texto)) {
        TZEVAMsgDlgHTMLUtil::Show(texto, tipo);
        return;
    }
    Mensagem m;
    m.texto = texto;
    m.tipo = tipo;
    m.botoes = botoes;
    m.titulo = TituloPadraoDoTipo(tipo);
    Apresenta(m);
}

void MensagemOK(const QString& texto, MsgTipo tipo)
{
    // There is no markup test on this path, so tags reach the standard dialog as text.
    Mensagem m;
    m.texto = texto;
    m.tipo = tipo;
    m.botoes = MsgBotao::OK;
    m.titulo = TituloPadraoDoTipo(tipo);
    Apresenta(m);
}

MsgResultado CaixaMensagem(const QString& texto, MsgTipo tipo, MsgBotoes botoes, const QString& titulo,
                           const QStringList& legendas, int contextoAjuda, MsgResultado botaoPadrao)
{
    Mensagem m;
    m.texto = texto;
    m.tipo = tipo;
    m.botoes = botoes;
    // An empty title counts as not given, so a blank caption can't be requested here.
    m.titulo = titulo.isEmpty() ? TituloCaixaMensagem(tipo) : titulo;
    // Captions are handed to the buttons in layout order; extra ones are unused.
    const qsizetype n = qMin(legendas.size(), BotoesEmOrdem(botoes).size());
    m.legendas = legendas.mid(0, n);
    m.contextoAjuda = contextoAjuda;
    m.botaoPadrao = botaoPadrao;
    m.tocaSom = true;
    return Apresenta(m);
}

MsgResultado MostraCaixa(const QString& texto, const QString& titulo, MsgTipo tipo, MsgBotoes botoes, bool semDono,
                         MsgResultado botaoPadrao)
{
    // The caption is used as given, even when empty, and tocaSom stays false.
    Mensagem m;
    m.texto = texto;
    m.titulo = titulo;
    m.tipo = tipo;
    m.botoes = botoes;
    m.semDono = semDono;
    m.botaoPadrao = botaoPadrao;
    return Apresenta(m);
}

bool Confirma(const QString& texto, bool padraoSim)
{
    // The captions must follow the layout order, Sim before Nao. Any result other than Sim,
    // including Nenhum, counts as no. With the log fallback the answer is padraoSim itself.
    return CaixaMensagem(texto, MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"),
                         {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0,
                         padraoSim ? MsgResultado::Sim : MsgResultado::Nao)
           == MsgResultado::Sim;
}
